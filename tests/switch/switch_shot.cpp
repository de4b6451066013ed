// Writes a picture of the main window showing the switch page, connected to an emulated
// controller, on page 2 with its switch 3 selected:
//     switch_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>
#include <QTest>

#include "app/main_window.h"
#include "support/connected_main.h"
#include "support/shot.h"

int main(int argc, char* argv[])
{
    const char* path = support::shotPath(argc, argv, "switch_shot");
    if (path == nullptr)
        return 2;
    support::ShotApplication app(argc, argv);
    support::ConnectedMain connected;
    Main& window = connected.window;
    window.ActMainBtn(3);
    Ctn_Sw& page = *window.Ctn_Sw1;
    QTest::mouseClick(page.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(page.Ovl_SwSw03, Qt::LeftButton);
    page.Ovl_SwSw03->onMouseEnter();
    return support::saveShot(window, path);
}

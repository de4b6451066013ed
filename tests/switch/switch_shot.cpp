// Writes a picture of the main window showing the switch page, connected to an emulated
// controller, on page 2 with its switch 3 selected:
//     switch_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "link_fakes.h"

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: switch_shot out.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    testsupport::ControllerEmulator emulator;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    Main window(Main::Deps{&emulator, &prompt, &pump});
    window.show();
    for (int t = 0; t < Main::kSpinnerTicks; ++t)
        window.Tmr_Open_Action();
    window.Tmr_Connect_Action();
    window.ActMainBtn(3);
    Ctn_Sw& page = *window.Ctn_Sw1;
    QTest::mouseClick(page.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(page.Ovl_SwSw03, Qt::LeftButton);
    page.Ovl_SwSw03->onMouseEnter();
    const QPixmap shot = window.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

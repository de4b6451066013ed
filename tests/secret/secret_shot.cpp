// Writes a picture of the service data window showing preset 1's bytes, with a row
// selected and an offset and a value chosen:
//     secret_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "dialogs/window_secret.h"
#include "link_fakes.h"
#include "support/shot.h"

int main(int argc, char* argv[])
{
    const char* path = support::shotPath(argc, argv, "secret_shot");
    if (path == nullptr)
        return 2;
    support::ShotApplication app(argc, argv);
    testsupport::ControllerEmulator emulator;
    emulator.setPresent(false);
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    Main main(Main::Deps{&emulator, &prompt, &pump});
    main.showServiceData();
    WindowSecret* w = WindowSecret::current();
    if (!w)
        return 1;
    w->Btn_SdShow->click();
    w->Lbx_ShowData->setSelectedRow(11);
    w->Dcb_SdData1->setSelectedRow(176);
    w->Dcb_SdData2->setSelectedRow(80);
    return support::saveShot(*w, path);
}

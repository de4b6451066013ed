// Writes a picture of the service data window showing preset 1's bytes, with a row
// selected and an offset and a value chosen:
//     secret_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>

#include <cstdio>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "dialogs/window_secret.h"
#include "link_fakes.h"

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: secret_shot out.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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
    const QPixmap shot = w->grab();
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// Writes a picture of the main window on the switch page with an IA switch selected
// (page 2, switch 1 "Loop.1"), whose audio assignments and MIDI messages were set by
// choices in the editor's popups:
//     switch_action_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "link_fakes.h"

namespace {

// The user's choice of row `row` in a popup.
void choose(toolkit::PopupMenu* popup, int row) { popup->setSelectedRow(row); }

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: switch_action_shot out.png\n");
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
    QTest::mouseClick(page.Ovl_SwSw01, Qt::LeftButton);

    // Audio: Loop.1 stays; Loop.2 Reverse, Vol.A, Mute Reverse.
    page.Lbx_SwAud->setSelectedRow(1);
    choose(page.Dcb_SwAud1, 2);
    choose(page.Dcb_SwAud2, 1);
    page.Lbx_SwAud->setSelectedRow(2);
    choose(page.Dcb_SwAud1, 13);
    page.Lbx_SwAud->setSelectedRow(3);
    choose(page.Dcb_SwAud1, 23);
    choose(page.Dcb_SwAud2, 1);
    page.Lbx_SwAud->setSelectedRow(0);

    // MIDI: a CC, a PC, a Note On, a SysRT and a Delay.
    struct Message {
        int type, device, number, on, off;
    };
    const Message messages[] = {{2, 0, 7, 127, 0}, {1, 1, 0, 12, 131}, {3, 2, 60, 100, 128}, {5, 1, 0, 1, 3},
                                {7, 0, 0, 50, 0}};
    int row = 0;
    for (const Message& m : messages) {
        page.Lbx_SwMidi->setSelectedRow(row++);
        choose(page.Dcb_SwMidi1, m.type);
        if (page.Dcb_SwMidi2->isEnabled())
            choose(page.Dcb_SwMidi2, m.device);
        if (page.Dcb_SwMidi3->isEnabled())
            choose(page.Dcb_SwMidi3, m.number);
        choose(page.Dcb_SwMidi4, m.on);
        choose(page.Dcb_SwMidi5, m.off);
    }
    page.Lbx_SwMidi->setSelectedRow(0);
    page.Lbx_SwMidi->onMouseEnter();

    const QPixmap shot = window.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

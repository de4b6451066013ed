// Writes a picture of the main window on the switch page with an IA switch selected
// (page 2, switch 1 "Loop.1"), whose audio assignments and MIDI messages were set by
// choices in the editor's popups:
//     switch_action_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>
#include <QTest>

#include "app/main_window.h"
#include "support/connected_main.h"
#include "support/shot.h"

namespace {

// The user's choice of row `row` in a popup.
void choose(toolkit::PopupMenu* popup, int row) { popup->setSelectedRow(row); }

}  // namespace

int main(int argc, char* argv[])
{
    const char* path = support::shotPath(argc, argv, "switch_action_shot");
    if (path == nullptr)
        return 2;
    support::ShotApplication app(argc, argv);
    support::ConnectedMain connected;
    Main& window = connected.window;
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

    return support::saveShot(window, path);
}

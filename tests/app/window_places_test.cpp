// The main window's header and the copy dialog as made: every control in its parent, at
// its place and size in window coordinates, with its text at creation, as the form's
// drawings give them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "dialogs/window_copy.h"
#include "link_fakes.h"
#include "model/module1.h"
#include "support/form_places.h"

namespace {

using support::Place;

// Moving the map into the closure lets the returned lookup outlive this call. A name that is not a
// key gives a null pointer, not an exception. Both the controls and the parents named in a places
// table go through this lookup, which is why the tests also add keys such as "page 0".
support::FindControl finder(std::map<std::string, QWidget*> controls)
{
    return [controls = std::move(controls)](const std::string& name) -> QWidget* {
        const auto it = controls.find(name);
        return it == controls.end() ? nullptr : it->second;
    };
}

const std::vector<Place>& mainPlaces()
{
    // Each row gives name, parent, x, y, width, height and, where listed, the text. Positions
    // count from the window's corner even for nested controls: Label1 at (51, 25) in Btn_MainPst
    // at (30, 20) sits 21 right and 5 down inside its button. A control that moves therefore needs
    // its children's rows changed too. The containers' heights are their own, not cut to the
    // panel: Ctn_Trn1 ends at 60 + 720 = 780, the panel at 60 + 665 = 725.
    static const std::vector<Place> places = {
        {"Pnl_Main", "", 0, 60, 1200, 665},
        // Each container on its page of the panel, at (20, 60) in the window.
        {"Ctn_Trn1", "page 0", 20, 60, 1160, 720},
        {"Ctn_Pst1", "page 1", 20, 60, 1160, 740},
        {"Ctn_Sw1", "page 3", 20, 60, 1160, 740},
        {"Ctn_Glb1", "page 4", 20, 60, 1160, 740},
        {"Ctn_Ss1", "page 2", 20, 60, 1160, 740},
        {"Ctn_Open1", "page 5", 20, 60, 1160, 740},
        {"Lbl_Status", "", 655, 15, 256, 20, "Not Connected..."},
        {"Lbl_percent", "", 913, 15, 46, 20, ""},
        {"Unit_Logo", "", 979, 20, 191, 30},
        {"Rr_Connect", "", 635, 20, 12, 12},
        {"Rr_Progress", "", 625, 42, 338, 9},
        {"ProgressBar1", "Rr_Progress", 629, 45, 330, 5},
        {"Btn_MainPst", "", 30, 20, 99, 30},
        {"Label1", "Btn_MainPst", 51, 25, 68, 20, "PRESET"},
        {"Btn_MainSs", "", 130, 20, 139, 30},
        {"Label2", "Btn_MainSs", 143, 25, 120, 20, "SONG/SETLIST"},
        {"Btn_MainSw", "", 270, 20, 99, 30},
        {"Label3", "Btn_MainSw", 288, 25, 68, 20, "SWITCH"},
        {"Btn_MainGlb", "", 370, 20, 99, 30},
        {"Label4", "Btn_MainGlb", 390, 25, 68, 20, "GLOBAL"},
        {"Btn_MainTrn", "", 470, 20, 144, 30},
        {"Label5", "Btn_MainTrn", 486, 25, 120, 20, "FILE/TRANSFER"},
        {"Lbl_Help", "", 30, 723, 1140, 20, ""},
        {"Canvas1", "", 963, 20, 16, 30},
    };
    return places;
}

TEST(MainPlaces, EveryControlStandsWhereTheFormDrawsIt)
{
    // Module1 holds static state that outlasts a test, so it is reset before the window is built
    // and again once the window is gone.
    Module1::reset();
    testsupport::ControllerEmulator emulator;
    // The controller must be absent before the window is made, because the table expects
    // Lbl_Status to read "Not Connected...".
    emulator.setPresent(false);
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    // The window gets the addresses of the three locals above, so they must outlive it.
    auto window = std::make_unique<Main>(Main::Deps{&emulator, &prompt, &pump});
    Main& m = *window;
    EXPECT_EQ(m.size(), QSize(1200, 745));

// One token supplies both the key and the member, so the two cannot drift apart. The macro is tied
// to the local m and is undefined after the map, as the dialog's test defines it again for d.
#define AT(name) {#name, m.name}
    const auto find = finder({
        AT(Pnl_Main),    AT(Ctn_Trn1),   AT(Ctn_Pst1),   AT(Ctn_Sw1),     AT(Ctn_Glb1),    AT(Ctn_Ss1),
        AT(Ctn_Open1),   AT(Lbl_Status), AT(Lbl_percent), AT(Unit_Logo),  AT(Rr_Connect),  AT(Rr_Progress),
        AT(ProgressBar1), AT(Btn_MainPst), AT(Label1),   AT(Btn_MainSs),  AT(Label2),      AT(Btn_MainSw),
        AT(Label3),      AT(Btn_MainGlb), AT(Label4),    AT(Btn_MainTrn), AT(Label5),      AT(Lbl_Help),
        AT(Canvas1),
        {"page 0", m.Pnl_Main->page(0)}, {"page 1", m.Pnl_Main->page(1)}, {"page 2", m.Pnl_Main->page(2)},
        {"page 3", m.Pnl_Main->page(3)}, {"page 4", m.Pnl_Main->page(4)}, {"page 5", m.Pnl_Main->page(5)},
    });
#undef AT
    support::expectPlaces(m, mainPlaces(), find);
    // The navigation buttons' captions are bold, whatever size fits them.
    for (const QWidget* caption : {m.Label1, m.Label2, m.Label3, m.Label4, m.Label5}) {
        // All five captions share one assertion, so the object name in the trace tells which one
        // failed.
        SCOPED_TRACE(caption->objectName().toStdString());
        EXPECT_TRUE(caption->font().bold());
    }
    // The pages' own controls have their own tables.
    support::expectEveryControlPlaced(m, mainPlaces(), find, m.Pnl_Main);
    // The window is destroyed by hand so that Module1 is reset only after nothing of the window is
    // left to use it.
    window.reset();
    Module1::reset();
}

const std::vector<Place>& copyPlaces()
{
    // The four choices stand 24 apart, at y 24, 48, 72 and 96, each with its label 26 to the right
    // and 1 higher. They are children of Rr_PstOnly, yet their positions count from the dialog's
    // corner: Rb_All at (258, 24) is (21, 4) inside the frame at (237, 20).
    static const std::vector<Place> places = {
        {"Lbx_Copy", "", 25, 26, 200, 189},
        {"Btn_Copy", "", 254, 140, 75, 25, "COPY"},
        {"Btn_Cancel", "", 254, 182, 75, 25, "CANCEL"},
        {"Rr_PstOnly", "", 237, 20, 100, 99},
        {"Rb_All", "Rr_PstOnly", 258, 24, 20, 20, ""},
        {"Rb_Aud", "Rr_PstOnly", 258, 48, 20, 20, ""},
        {"Rb_Midi", "Rr_PstOnly", 258, 72, 20, 20, ""},
        {"Rb_Ttl", "Rr_PstOnly", 258, 96, 20, 20, ""},
        {"Label1", "Rr_PstOnly", 284, 23, 40, 20, "All"},
        {"Label2", "Rr_PstOnly", 284, 47, 40, 20, "Audio"},
        {"Label3", "Rr_PstOnly", 284, 71, 40, 20, "MIDI"},
        {"Label4", "Rr_PstOnly", 284, 95, 40, 20, "Title"},
    };
    return places;
}

TEST(CopyDialogPlaces, EveryControlStandsWhereTheFormDrawsIt)
{
    // The dialog comes by reference from instance(), so unlike the main window it is neither built
    // nor destroyed here.
    WindowCopy& d = WindowCopy::instance();
    EXPECT_EQ(d.size(), QSize(350, 240));
#define AT(name) {#name, d.name}
    const auto find = finder({AT(Lbx_Copy), AT(Btn_Copy), AT(Btn_Cancel), AT(Rr_PstOnly), AT(Rb_All), AT(Rb_Aud),
                              AT(Rb_Midi), AT(Rb_Ttl), AT(Label1), AT(Label2), AT(Label3), AT(Label4)});
#undef AT
    support::expectPlaces(d, copyPlaces(), find);
    // No panel is passed as an exception here, so a control added to the dialog needs a row in
    // copyPlaces() as well.
    support::expectEveryControlPlaced(d, copyPlaces(), find);
}

}  // namespace

// The transfer page as made: every control in its box, at its place and size in page
// coordinates, with its text at creation, as the form's drawings give them.
#include <QApplication>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controller_emulator.h"
#include "link_fakes.h"
#include "model/module1.h"
#include "support/form_places.h"
#include "transfer/ctn_trn.h"
#include "transfer_fakes.h"

namespace {

using support::Place;

// Compares a freshly built transfer page with a table of its controls. The table gives a control's
// name, the box it sits in (empty for the page itself), its x, y, width and height, and its text
// where it has one. The test builds the page on fakes, maps names to the page's widgets, and hands
// table and lookup to the shared place checks. A control added to the page needs a row in the
// table, an entry in the map and a new count.
const std::vector<Place>& transferPlaces()
{
    // Built on the first call and kept, so the returned reference stays valid for the calls that
    // follow. Positions are measured from the page's corner even for a control inside a box:
    // Btn_TransNew at 430, 55 in Rr_Trans1 at 10, 35 stands at 420, 20 within that box.
    static const std::vector<Place> places = {
        // DATA IN
        {"Llb_TransBg1", "", 40, 10, 100, 20, "DATA IN"},
        {"Rr_Trans1", "", 10, 35, 550, 156},
        {"Llb_TransMd4", "Rr_Trans1", 80, 55, 300, 20, "Start a new edit with default setting."},
        {"Btn_TransNew", "Rr_Trans1", 430, 55, 100, 25, "NEW"},
        {"Llb_TransMd5", "Rr_Trans1", 80, 100, 300, 20, "Open an existing file."},
        {"Btn_TransOpen", "Rr_Trans1", 430, 100, 100, 25, "OPEN"},
        {"Llb_TransMd6", "Rr_Trans1", 80, 145, 300, 22, "Load all data from TRISOR X6."},
        {"Btn_TransLoad", "Rr_Trans1", 430, 145, 100, 25, "LOAD"},
        // DATA OUT
        {"Llb_TransBg2", "", 630, 10, 100, 20, "DATA OUT"},
        {"Rr_Trans2", "", 600, 35, 550, 155},
        {"Llb_TransMd7", "Rr_Trans2", 675, 55, 300, 20, "Save the current edit to a file."},
        {"Btn_TransSave", "Rr_Trans2", 1030, 55, 100, 25, "SAVE"},
        {"Llb_TransMd8", "Rr_Trans2", 675, 102, 300, 20, "Dump data to TRISOR X6."},
        {"Llb_TransSm1", "Rr_Trans2", 627, 124, 100, 20, "Dump Area"},
        {"Llb_TransSm2", "Rr_Trans2", 762, 124, 100, 20, "From"},
        {"Llb_TransSm3", "Rr_Trans2", 898, 124, 100, 20, "To"},
        {"Dcb_Dump1", "Rr_Trans2", 630, 145, 110, 22, ""},
        {"Dcb_Dump2", "Rr_Trans2", 761, 145, 115, 22, ""},
        {"Dcb_Dump3", "Rr_Trans2", 897, 145, 115, 22, ""},
        {"Btn_TransDump", "Rr_Trans2", 1030, 145, 100, 25, "DUMP"},
        // FIRMWARE UPDATE
        {"Llb_TransBg3", "", 40, 250, 200, 20, "FIRMWARE UPDATE"},
        {"Rr_Trans3", "", 10, 275, 550, 130},
        {"Llb_TransMd2", "Rr_Trans3", 80, 305, 300, 20, "Open the new firmware file."},
        {"Btn_TransOpenF", "Rr_Trans3", 430, 305, 100, 25, "OPEN"},
        {"Llb_TransMd3", "Rr_Trans3", 80, 350, 300, 20, "Start updating."},
        {"Btn_TransUpdate", "Rr_Trans3", 430, 350, 100, 25, "UPDATE"},
        // ADMINISTRATOR
        {"Llb_TransBg5", "", 630, 248, 134, 20, "ADMINISTRATOR"},
        {"Rr_Trans5", "", 600, 273, 550, 203},
        {"Llb_TransPass", "Rr_Trans5", 621, 298, 114, 20, "Password"},
        {"Tf_TransPassword", "Rr_Trans5", 757, 296, 195, 24, ""},
        {"Btn_TransLogin", "Rr_Trans5", 1039, 293, 80, 25, "LOGIN"},
        {"Llb_TransSerial", "Rr_Trans5", 617, 351, 96, 20, "Serial Number"},
        {"Dcb_TransSerial1", "Rr_Trans5", 720, 348, 58, 22, ""},
        {"Dcb_TransSerial2", "Rr_Trans5", 790, 348, 58, 22, ""},
        {"Dcb_TransSerial3", "Rr_Trans5", 860, 348, 58, 22, ""},
        {"Dcb_TransSerial4", "Rr_Trans5", 930, 348, 58, 22, ""},
        {"Llb_TransPower", "Rr_Trans5", 624, 391, 88, 20, "Power Ref"},
        {"Dcb_TransPower1", "Rr_Trans5", 720, 388, 58, 22, ""},
        {"Dcb_TransPower2", "Rr_Trans5", 790, 388, 58, 22, ""},
        {"Btn_TransData", "Rr_Trans5", 1039, 387, 80, 25, "DATA"},
        {"Llb_TransData", "Rr_Trans5", 624, 431, 88, 20, "Data Version"},
        {"Dcb_TransData1", "Rr_Trans5", 720, 428, 58, 22, ""},
        {"Llb_TransPower1", "Rr_Trans5", 803, 431, 88, 20, "Power Check"},
        {"Dcb_TransPower3", "Rr_Trans5", 899, 428, 89, 22, ""},
    };
    return places;
}

TEST(TransferPlaces, EveryControlStandsWhereTheFormDrawsIt)
{
    // Widgets cannot be built without a QApplication; the test environment of the executable has
    // to have made it by now.
    ASSERT_NE(QApplication::instance(), nullptr);
    // Module1 holds static state that outlasts a test, so it is reset before the page is built and
    // again at the end.
    Module1::reset();
    testsupport::ControllerEmulator emu;
    transfertest::FakeHub hub;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    testsupport::RecordingDisplay lamp;
    device::OperationGate gate;
    // The page is built after the fakes it refers to and so is destroyed before them.
    // DisplayInitial is not called, because the texts in the table are those the constructor
    // leaves.
    Ctn_Trn p(Ctn_Trn::Deps{hub, emu, gate, lamp, prompt, &pump});

// Takes the map key from the member's own spelling: AT(Btn_TransNew) becomes {"Btn_TransNew",
// p.Btn_TransNew}, so key and widget cannot drift apart.
#define AT(name) {#name, p.name}
    const std::map<std::string, QWidget*> controls = {
        AT(Llb_TransBg3),     AT(Rr_Trans3),        AT(Btn_TransOpenF),   AT(Btn_TransUpdate),
        AT(Llb_TransMd3),     AT(Llb_TransMd2),     AT(Rr_Trans1),        AT(Btn_TransNew),
        AT(Btn_TransOpen),    AT(Llb_TransMd4),     AT(Llb_TransMd5),     AT(Btn_TransLoad),
        AT(Llb_TransMd6),     AT(Rr_Trans2),        AT(Btn_TransDump),    AT(Dcb_Dump1),
        AT(Dcb_Dump3),        AT(Dcb_Dump2),        AT(Btn_TransSave),    AT(Llb_TransMd7),
        AT(Llb_TransMd8),     AT(Llb_TransSm1),     AT(Llb_TransSm2),     AT(Llb_TransSm3),
        AT(Llb_TransBg1),     AT(Llb_TransBg2),     AT(Llb_TransBg5),     AT(Rr_Trans5),
        AT(Btn_TransLogin),   AT(Tf_TransPassword), AT(Btn_TransData),    AT(Dcb_TransSerial1),
        AT(Dcb_TransSerial2), AT(Dcb_TransSerial3), AT(Dcb_TransSerial4), AT(Dcb_TransPower1),
        AT(Dcb_TransPower2),  AT(Llb_TransPass),    AT(Llb_TransSerial),  AT(Llb_TransPower),
        AT(Llb_TransData),    AT(Dcb_TransData1),   AT(Dcb_TransPower3),  AT(Llb_TransPower1),
    };
#undef AT
    // A name that is not in the map gives a null pointer instead of adding an entry, which lets
    // the checks report a mistyped row.
    const auto find = [&controls](const std::string& name) {
        const auto it = controls.find(name);
        return it == controls.end() ? nullptr : it->second;
    };
    // Pins the table's size, so that a row dropped by accident is noticed even when the remaining
    // rows still match.
    EXPECT_EQ(transferPlaces().size(), 44u);  // all 45 controls but the pause timer
    support::expectPlaces(p, transferPlaces(), find);
    support::expectEveryControlPlaced(p, transferPlaces(), find);
    Module1::reset();
}

}  // namespace

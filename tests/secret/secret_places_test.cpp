// The service data window as made: every control in its box, at its place and size in
// window coordinates, with its text once open, as the form's drawings give them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogs/window_secret.h"
#include "model/module1.h"
#include "support/form_places.h"

namespace {

using support::Place;

// A host that is never asked: placing the controls needs none of it.
class IdleHost : public dialogs::SecretHost {
public:
    bool deviceOperationRunning() const override { return false; }
    void resetPageSelections() override {}
    void ReadTtl() override {}
    void displayTransferInitial() override {}
    void displayPresetInitial(int) override {}
    void displaySongsInitial() override {}
    void displaySwitchInitial() override {}
    void displayGlobalInitial() override {}
};

// The table is built on the first call and then shared, so the reference stays valid for both
// checks. A row holds the control's name, the box it sits in (empty for the window itself), x, y,
// width, height and, for some, the text. Positions count from the window even inside a box:
// Lbl_Sd2 at x = 64 stands 14 to the right of its box at 50.
const std::vector<Place>& secretPlaces()
{
    static const std::vector<Place> places = {
        {"RoundRectangle2", "", 50, 33, 570, 50},
        {"Lbl_Sd2", "RoundRectangle2", 64, 47, 40, 20, "Area 1"},
        {"Dcb_SdArea", "RoundRectangle2", 114, 47, 150, 22, "Preset"},
        {"Lbl_Sd3", "RoundRectangle2", 280, 47, 40, 20, "Area2"},
        {"Dcb_SdAddress", "RoundRectangle2", 330, 47, 150, 22, "Preset.001"},
        {"Btn_SdShow", "RoundRectangle2", 510, 48, 80, 22, "Show"},
        {"RoundRectangle4", "", 650, 33, 500, 50},
        {"Lbl_Sd4", "RoundRectangle4", 664, 47, 33, 20, "Add"},
        {"Dcb_SdData1", "RoundRectangle4", 707, 46, 80, 22, ""},
        {"Lbl_Sd5", "RoundRectangle4", 800, 47, 33, 20, "Data"},
        {"Dcb_SdData2", "RoundRectangle4", 843, 46, 80, 22, ""},
        {"Btn_SdEdit", "RoundRectangle4", 953, 48, 80, 22, "Edit"},
        {"Btn_SdApply", "RoundRectangle4", 1052, 48, 80, 22, "Apply"},
        {"RoundRectangle3", "", 50, 110, 1100, 260},
        {"Lbx_ShowData", "RoundRectangle3", 60, 120, 1080, 240},
    };
    return places;
}

TEST(SecretPlaces, EveryControlStandsWhereTheFormDrawsIt)
{
    Module1::reset();
    IdleHost host;
    // The window is a single instance made with this host, a local object, so it has to be
    // destroyed before the test returns.
    WindowSecret& w = WindowSecret::instance(host);
    EXPECT_EQ(w.size(), QSize(1200, 400));
// Makes the map key from the member's own name, so the two cannot drift apart.
#define AT(name) {#name, w.name}
    const std::map<std::string, QWidget*> controls = {
        AT(RoundRectangle2), AT(Dcb_SdArea),  AT(Dcb_SdAddress), AT(Btn_SdShow), AT(Lbl_Sd2),
        AT(Lbl_Sd3),         AT(RoundRectangle3), AT(Lbx_ShowData), AT(RoundRectangle4), AT(Dcb_SdData1),
        AT(Dcb_SdData2),     AT(Btn_SdEdit),  AT(Lbl_Sd4),       AT(Lbl_Sd5),    AT(Btn_SdApply),
    };
#undef AT
    // An unknown name gives a null pointer instead of adding an entry to the map.
    const auto find = [&controls](const std::string& name) {
        const auto it = controls.find(name);
        return it == controls.end() ? nullptr : it->second;
    };
    support::expectPlaces(w, secretPlaces(), find);
    support::expectEveryControlPlaced(w, secretPlaces(), find);
    // After this line `w` refers to a destroyed window and must not be used.
    WindowSecret::destroyInstance();
    EXPECT_EQ(WindowSecret::current(), nullptr);
    Module1::reset();
}

}  // namespace

// The main window's refresh calls on pages that are all away from their first state: each
// call changes what it passes on and leaves every other control, selection, shown page, half
// and scroll position of every page as it was; the full redisplays after NEW and after a
// load start every page afresh and touch nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "busy_editor.h"
#include "model/defaults.h"

namespace refresh {
namespace {

// Controls a call may change, by page; a name ending in '*' stands for every control whose
// name begins with what comes before it. A key "<name>.<aspect>" may change when its
// control is listed, or when the key itself is listed.
using Allowed = std::map<int, std::vector<std::string>>;

bool allows(const Allowed& allowed, int page, const std::string& key)
{
    const auto it = allowed.find(page);
    if (it == allowed.end())
        return false;
    const std::string control = support::controlOf(key);
    for (const std::string& name : it->second) {
        if (!name.empty() && name.back() == '*') {
            if (control.starts_with(name.substr(0, name.size() - 1)))
                return true;
        } else if (name == control || name == key) {
            return true;
        }
    }
    return false;
}

struct RefreshCase {
    const char* name;
    int shownPage;                                // the page that made the change
    std::function<void()> change;                 // what the caller stored before the call
    std::function<void(Main&)> call;
    Allowed mayChange;
    std::function<void(Main&)> changed;        // what the call must have changed
};

class RefreshCalls : public BusyEditor, public testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshCalls, ChangeWhatTheyPassOnAndLeaveTheRest)
{
    const RefreshCase& c = GetParam();
    main().ActMainBtn(c.shownPage);
    if (c.change)
        c.change();
    const Snapshots before = snapshotAll();
    const model::ImageSnapshot image = model::ImageSnapshot::capture();

    c.call(main());

    EXPECT_EQ(model::ImageSnapshot::capture(), image);  // the calls only redraw
    const Snapshots after = snapshotAll();
    expectOnly(before, after, [&c](int page, const std::string& key) { return allows(c.mayChange, page, key); });
    c.changed(main());
}

// A new title of device 4, stored as the device list stores it before it calls ChangeDev.
void renameDevice()
{
    setTitle(devTitleField(kDevice), "Looper");
    Module1::TtlDev[kDevice] = "Looper";
}

const RefreshCase kCases[] = {
    {"ChangeDev", kGlb, renameDevice, [](Main& m) { m.ChangeDev(); },
     {{kPst, {"Lbx_PstMidi", "Dcb_PstMidi*", "Lbl_PstMidi*", "state.RowMidi"}},
      {kSw, {"Lbx_SwMidi", "Dcb_SwMidi*", "Lbl_SwMidi*", "state.RowMidi"}}},
     [](Main& m) {
         Ctn_Pst& p = *m.Ctn_Pst1;
         EXPECT_EQ(p.RowMidi, 0);
         EXPECT_EQ(p.Lbx_PstMidi->selectedRow(), 0);
         EXPECT_EQ(p.Lbx_PstMidi->cell(1, 2), q("Device (Looper)"));
         EXPECT_EQ(p.Dcb_PstMidi2->text(kDevice), q("Looper"));
         Ctn_Sw& s = *m.Ctn_Sw1;
         EXPECT_EQ(s.RowMidi, 0);
         EXPECT_EQ(s.Lbx_SwMidi->selectedRow(), 0);
         EXPECT_EQ(s.Lbx_SwMidi->cell(0, 2), q("Device (Looper)"));
         EXPECT_EQ(s.Lbx_SwMidi->cell(1, 2), q("Device (Looper)"));
         EXPECT_EQ(s.Dcb_SwMidi2->text(kDevice), q("Looper"));
         EXPECT_EQ(s.Dcb_SwMidi2->selectedRow(), kDevice);
     }},
    {"ChangeSwTtl on the preset page's switch page", kSw,
     [] {
         setTitle(model::sw::title(Module1::DataSw[kSwAddress]), "Renamed");
         Module1::TtlSw[kSwPage][kSwitch] = "Renamed";
     },
     [](Main& m) { m.ChangeSwTtl(kSwAddress); },
     {{kPst, {"Lbl_PstSw*", "Ovl_PstSw*", "Lbl_PstPg", "Lbl_PstPgTtl", "Cbx_PstHldSw"}}},
     [](Main& m) {
         Ctn_Pst& p = *m.Ctn_Pst1;
         EXPECT_FALSE(p.Cbx_PstHldSw->isChecked());
         EXPECT_EQ(p.Lbl_PstSw07->text(), q("Renamed"));
     }},
    {"ChangeSwTtl on another switch page", kSw,
     [] { Module1::TtlSw[4][kSwitch] = "Elsewhere"; },
     [](Main& m) { m.ChangeSwTtl(12 * 4 + kSwitch); },
     {},
     [](Main& m) { EXPECT_TRUE(m.Ctn_Pst1->Cbx_PstHldSw->isChecked()); }},
    {"ChangePstTtl", kPst,
     [] {
         setTitle(model::preset::title(Module1::DataPst[kSlotPreset]), "Renamed");
         Module1::TtlPst[kSlotPreset] = "Renamed";
     },
     [](Main& m) { m.ChangePstTtl(kSlotPreset); },
     {{kSs, {"Lbx_SsAvPst.cell(42,1)", "Lbx_SsPstInSng.cell(1,1)", "Lbx_SsPstInSng.cell(3,1)"}}},
     [](Main& m) {
         Ctn_Ss& s = *m.Ctn_Ss1;
         EXPECT_EQ(s.Lbx_SsAvPst->cell(kSlotPreset, 1), q("Renamed"));
         EXPECT_EQ(s.Lbx_SsPstInSng->cell(1, 1), q(" = (P.043)  Renamed"));
         EXPECT_EQ(s.Lbx_SsPstInSng->cell(3, 1), q(" = (P.043)  Renamed"));
     }},
    {"ChangeSetTtl", kSs,
     [] {
         setTitle(std::span(Module1::DataSet[kModeSetlist]).subspan(240, 16), "Renamed");
         Module1::TtlSet[kModeSetlist] = "Renamed";
     },
     [](Main& m) { m.ChangeSetTtl(kModeSetlist); },
     {{kGlb, {"Lbx_GlbOth.cell(0,1)"}}},
     [](Main& m) { EXPECT_EQ(m.Ctn_Glb1->Lbx_GlbOth->cell(0, 1), q("Renamed")); }},
    {"ChangeSetTtl for another setlist", kSs,
     [] {
         setTitle(std::span(Module1::DataSet[kSetlist]).subspan(240, 16), "Renamed");
         Module1::TtlSet[kSetlist] = "Renamed";
     },
     [](Main& m) { m.ChangeSetTtl(kSetlist); }, {}, [](Main&) {}},
    {"ChangeSngPis", kGlb, [] { Module1::DataGlb[29] = 5; }, [](Main& m) { m.ChangeSngPis(0); },
     {{kSs, {"Lbx_SsPstInSng", "Dcb_SngBpm", "Lbx_SsAvPst.selected", "Lbx_SsAvPst.scroll", "state.RowPstInSng"}}},
     [](Main& m) {
         Ctn_Ss& s = *m.Ctn_Ss1;
         EXPECT_EQ(s.Lbx_SsPstInSng->rowCount(), 5);
         EXPECT_EQ(s.Lbx_SsPstInSng->selectedRow(), 0);
         EXPECT_EQ(s.RowPstInSng, 0);
         EXPECT_EQ(s.Lbx_SsAvPst->selectedRow(), static_cast<int>(s.NrPstInSng[0]));
     }},
    {"ChangePstOdr", kGlb, [] { Module1::DataGlb[18] = 1; }, [](Main& m) { m.ChangePstOdr(); },
     {{kPst, {"Cv_*", "Btn_PstRt*", "state.LoopRow", "state.LoopClm"}}},
     [](Main& m) {
         const auto& r = m.Ctn_Pst1->routingView().routing();
         EXPECT_EQ(r.LoopRow, 0);
         EXPECT_EQ(r.LoopClm, 1);
         EXPECT_EQ(r.RealL12Rtn, 1);
     }},
    {"ReadTtl", kPst, [] { setTitle(model::preset::title(Module1::DataPst[kSlotPreset]), "  Stored "); },
     [](Main& m) { m.ReadTtl(); }, {},
     [](Main&) { EXPECT_EQ(Module1::TtlPst[kSlotPreset], "Stored"); }},
};

INSTANTIATE_TEST_SUITE_P(EveryCall, RefreshCalls, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RefreshCase>& p) {
                             std::string name;
                             for (const char* c = p.param.name; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// NEW and a load start every editing page afresh, as the window opened with the image they
// leave, and leave the transfer page, the page shown, the navigation buttons, the status
// line and the connection as they were.
TEST_F(BusyEditor, NewAndLoadStartEveryPageAfresh)
{
    struct Case {
        const char* name;
        std::function<void(Main&)> call;
        const Snapshots& expected;
        bool factoryImage;
    };
    const Case cases[] = {
        {"DisplayLoad", [](Main& m) { m.DisplayLoad(); }, loaded, false},
        {"DisplayNew", [](Main& m) { m.DisplayNew(); }, opened, true},
    };
    main().ActMainBtn(kTrn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main().setStatus("Copy completed");
        const Snapshots before = snapshotAll();
        const model::ImageSnapshot image = model::ImageSnapshot::capture();

        c.call(main());

        EXPECT_EQ(model::ImageSnapshot::capture(), c.factoryImage ? model::factoryImage() : image);
        const Snapshots after = snapshotAll();
        expectOnly(before, after, [](int page, const std::string&) { return page != kTrn && page != kHeader; });
        // Every editing page as the window showed it when it first displayed such an image.
        // ClmSys, the byte of the SysEx cell last edited, is no selection and keeps its value.
        expectOnly(c.expected, after, [](int page, const std::string& key) {
            return page == kTrn || page == kHeader || key == "state.ClmSys";
        });
        EXPECT_EQ(glb().ClmSys, 3);
        goBusy();
    }
}

}  // namespace
}  // namespace refresh

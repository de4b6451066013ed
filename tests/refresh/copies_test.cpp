// Copies onto a record that is not shown, from every page that copies: the image changes
// only in the target's bytes of the part copied, the pages change only where they show the
// target's title, and every copy ends with "Copy completed" and the status redraw request.
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "busy_editor.h"
#include "support/copy_dialog_user.h"

namespace refresh {
namespace {

struct CopyCase {
    const char* name;
    int kind;         // CopyWhat
    int part;         // CopyArea of a preset copy: 0 all, 1 audio, 2 MIDI, 3 title
    size_t first;     // the target's bytes written
    size_t last;
    // The page cells that show the target's title, by page: they take the source's.
    std::map<int, std::set<std::string>> titleCells;
};

class CopyOntoAnotherRecord : public BusyEditor, public testing::WithParamInterface<CopyCase> {
protected:
    // "Copy to" in the menu of the shown record, the dialog answered, the timer's first tick.
    void copy(const CopyCase& c)
    {
        const int row = kCopyTarget[c.kind];
        switch (c.kind) {
        case kCopyPreset:
            pst().showCopyDialog = support::copyPartToRow(c.part, row);
            ASSERT_TRUE(pst().Lbx_PstPst->onContextualMenuAction(q("Copy to")));
            pst().Tmr_CopyPst->onAction();
            EXPECT_FALSE(pst().Tmr_CopyPst->isRunning());
            break;
        case kCopySong:
            ss().showCopyDialog = support::copyToRow(row);
            ASSERT_TRUE(ss().Lbx_SsSng->onContextualMenuAction(q("Copy to")));
            ss().Tmr_CopySng->onAction();
            EXPECT_FALSE(ss().Tmr_CopySng->isRunning());
            break;
        case kCopySetlist:
            ss().showCopyDialog = support::copyToRow(row);
            ASSERT_TRUE(ss().Lbx_SsSet->onContextualMenuAction(q("Copy to")));
            ss().Tmr_CopySet->onAction();
            EXPECT_FALSE(ss().Tmr_CopySet->isRunning());
            break;
        default:
            sw().showCopyDialog = support::copyToRow(row);
            ASSERT_TRUE(sw().Ovl_SwSw07->onContextualMenuAction(q("Copy to")));
            sw().Tmr_CopySw->onAction();
            EXPECT_FALSE(sw().Tmr_CopySw->isRunning());
            break;
        }
    }
};

constexpr int kPageOf[4] = {kPst, kSs, kSs, kSw};

TEST_P(CopyOntoAnotherRecord, ChangesOnlyTheTargetAndAsksForTheRedraw)
{
    const CopyCase& c = GetParam();
    main().ActMainBtn(kPageOf[c.kind]);
    Module1::ConnectDeviceOld = Module1::ConnectDevice;  // the state shown by the last poll
    const Snapshots before = snapshotAll();
    model::ImageSnapshot expected = model::ImageSnapshot::capture();
    {
        const auto source = recordOf(c.kind, kCopySource[c.kind]);
        auto target = expected.record(c.kind, kCopyTarget[c.kind]);  // the areas of the four kinds
        for (size_t i = c.first; i <= c.last; ++i)
            target[i] = source[i];
    }

    copy(c);

    EXPECT_EQ(model::ImageSnapshot::capture(), expected);
    const Snapshots after = snapshotAll();
    expectOnly(before, after, [&c](int page, const std::string& key) {
        const auto cells = c.titleCells.find(page);
        return (cells != c.titleCells.end() && cells->second.contains(key)) ||
               (page == kHeader && (key == "status" || key == "connect"));
    });
    const std::string source = kSourceTitle[c.kind];
    for (const auto& [page, cells] : c.titleCells)
        for (const std::string& key : cells)
            EXPECT_NE(after.at(page).at(key).find(source), std::string::npos) << key << ": " << after.at(page).at(key);
    EXPECT_EQ(main().Lbl_Status->text(), q("Copy completed"));
    EXPECT_EQ(Module1::ConnectDeviceOld, 3);  // the next poll tick redraws the status line
    EXPECT_TRUE(main().Tmr_Connect->isRunning());
    EXPECT_EQ(Module1::CopyDone, 0);
}

const CopyCase kCases[] = {
    {"PresetAll", kCopyPreset, 0, 0, 191,
     {{kPst, {"Lbx_PstPst.cell(300,1)"}}, {kSs, {"Lbx_SsAvPst.cell(300,1)", "Lbx_SsPstInSng.cell(5,1)"}}}},
    {"PresetAudio", kCopyPreset, 1, 0, 103, {}},
    {"PresetMidi", kCopyPreset, 2, 104, 175, {}},
    {"PresetTitle", kCopyPreset, 3, 176, 191,
     {{kPst, {"Lbx_PstPst.cell(300,1)"}}, {kSs, {"Lbx_SsAvPst.cell(300,1)", "Lbx_SsPstInSng.cell(5,1)"}}}},
    {"Song", kCopySong, 0, 0, 63,
     {{kSs, {"Lbx_SsSng.cell(600,1)", "Lbx_SsAvSng.cell(600,1)", "Lbx_SsSngInSet.cell(7,1)"}}}},
    {"Setlist", kCopySetlist, 0, 0, 255, {{kSs, {"Lbx_SsSet.cell(5,1)"}}, {kGlb, {"Lbx_GlbOth.cell(0,1)"}}}},
    {"Switch", kCopySwitch, 0, 0, 127, {}},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, CopyOntoAnotherRecord, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CopyCase>& p) { return std::string(p.param.name); });

// The title field of the record shown keeps what the user typed into it: a copy writes no
// title into it (the copied title is the source's, so only a field whose text differs from
// its stored title shows such a write: "{" is stored as "*").
TEST_P(CopyOntoAnotherRecord, LeavesTheShownTitleFieldAsTyped)
{
    const CopyCase& c = GetParam();
    main().ActMainBtn(kPageOf[c.kind]);
    toolkit::TextField* const fields[] = {pst().Txf_PstPstTtl, ss().Txf_SsSngTtl, ss().Txf_SsSetTtl, sw().Txf_SwSw07};
    toolkit::TextField* field = fields[c.kind];
    field->setFocus();
    QTest::mouseClick(field, Qt::LeftButton);
    field->end(false);
    QTest::keyClicks(field, q("{"));
    const QString typed = field->text();
    ASSERT_TRUE(typed.endsWith(QLatin1Char('{')));

    copy(c);

    EXPECT_EQ(field->text(), typed);
}

// The texts of the cells that show a copied title: the title copied, with the target's number.
TEST_F(BusyEditor, CopiedTitlesShowWithTheTargetsNumber)
{
    pst().showCopyDialog = support::copyPartToRow(3, kCopyTarget[kCopyPreset]);
    pst().Lbx_PstPst->onContextualMenuAction(q("Copy to"));
    pst().Tmr_CopyPst->onAction();
    EXPECT_EQ(ss().Lbx_SsPstInSng->cell(5, 1), q(" = (P.301)  Source.Pst"));
    EXPECT_EQ(Module1::TtlPst[300], "Source.Pst");

    ss().showCopyDialog = support::copyToRow(kCopyTarget[kCopySong]);
    ss().Lbx_SsSng->onContextualMenuAction(q("Copy to"));
    ss().Tmr_CopySng->onAction();
    EXPECT_EQ(ss().Lbx_SsSngInSet->cell(7, 1), q(" = (S.601)  Source.Sng"));
    EXPECT_EQ(Module1::TtlSng[600], "Source.Sng");

    // A switch copied onto another page shows its title there.
    sw().showCopyDialog = support::copyToRow(kCopyTarget[kCopySwitch]);
    sw().Ovl_SwSw07->onContextualMenuAction(q("Copy to"));
    sw().Tmr_CopySw->onAction();
    EXPECT_EQ(Module1::TtlSw[6][3], "Source.Sw");
    for (int k = kSwPage; k < 6; ++k)
        sw().Btn_SwPgUp_Action();
    EXPECT_EQ(sw().Txf_SwSw04->text(), q("Source.Sw"));
}

}  // namespace
}  // namespace refresh

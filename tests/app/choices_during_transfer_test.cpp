// What the user chooses while a page's transfer holds the controller: a record menu opened
// meanwhile shows every entry disabled on every record menu of the page, so no choice is
// dropped unseen; and a preset picked meanwhile, on the preset page or the songs page, is
// recalled once the transfer has ended, so the controller ends on the preset the page shows
// and no recall falls inside the transfer.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

#include "device/frames.h"
#include "model/module1.h"
#include "model/song_record.h"
#include "support/connected_main.h"
#include "support/keyboard_user.h"
#include "support/menu_user.h"

namespace {

QString q(const char* text) { return QString::fromLatin1(text); }

using Entries = std::vector<std::pair<QString, bool>>;

// A control with a record menu, and the right click that opens it.
struct RecordMenu {
    const char* name;
    int page;  // of the page panel
    std::function<void(Main&)> open;
};

void PrintTo(const RecordMenu& r, std::ostream* os) { *os << r.name; }

std::vector<RecordMenu> everyRecordMenu()
{
    return {
        {"Lbx_PstPst", 1, [](Main& m) { support::rightClick(m.Ctn_Pst1->Lbx_PstPst, 3); }},
        {"Lbx_SsSng", 2, [](Main& m) { support::rightClick(m.Ctn_Ss1->Lbx_SsSng, 3); }},
        {"Lbx_SsSet", 2, [](Main& m) { support::rightClick(m.Ctn_Ss1->Lbx_SsSet, 2); }},
        {"Ovl_SwSw06", 3, [](Main& m) { support::rightClick(m.Ctn_Sw1->Ovl_SwSw[5]); }},
        {"Lbx_GlbAud", 4, [](Main& m) { support::rightClick(m.Ctn_Glb1->Lbx_GlbAud, 2); }},
        {"Lbx_GlbOth", 4, [](Main& m) { support::rightClick(m.Ctn_Glb1->Lbx_GlbOth, 2); }},
        {"Lbx_GlbSys", 4, [](Main& m) { support::rightClick(m.Ctn_Glb1->Lbx_GlbSys, 2); }},
        {"Lbx_GlbMidi", 4, [](Main& m) { support::rightClick(m.Ctn_Glb1->Lbx_GlbMidi, 2); }},
        {"Lbx_GlbDev", 4, [](Main& m) { support::rightClick(m.Ctn_Glb1->Lbx_GlbDev, 2); }},
    };
}

std::vector<device::OutReport> withoutRecalls(std::vector<device::OutReport> writes)
{
    std::erase_if(writes, [](const device::OutReport& w) { return w[1] == 0xF4; });
    return writes;
}

class RecordMenuDuringATransfer : public testing::TestWithParam<RecordMenu> {
protected:
    RecordMenuDuringATransfer() { Module1::reset(); }
    ~RecordMenuDuringATransfer() override { Module1::reset(); }
};

// The menu's own write runs; while it waits, this menu and every other record menu of the
// page open with every entry disabled, and each of them chosen does nothing. Once the write
// has ended, the same menus offer their entries again.
TEST_P(RecordMenuDuringATransfer, ShowsEveryEntryDisabled)
{
    const RecordMenu& r = GetParam();
    support::ConnectedMain connected;
    Main& m = connected.window;
    support::activate(&m);
    m.ActMainBtn(r.page);
    support::MenuChoice menu;
    std::vector<RecordMenu> samePage;
    for (const RecordMenu& other : everyRecordMenu())
        if (other.page == r.page)
            samePage.push_back(other);

    r.open(m);
    const Entries offered = menu.shown;
    ASSERT_GE(offered.size(), 2u);
    for (const auto& [text, enabled] : offered)
        EXPECT_TRUE(enabled) << text.toStdString();

    std::vector<Entries> during;
    int events = 0;
    connected.pump.onEvents = [&] {
        // The write's pause is over and the controller is on hold.
        if (++events != 2)
            return;
        ASSERT_TRUE(connected.emulator.onHold());
        for (const RecordMenu& other : samePage) {
            for (const auto& [text, enabled] : offered) {
                (void)enabled;
                menu.choose = text;
                other.open(m);
                during.push_back(menu.shown);
            }
        }
    };
    QString write;
    for (const auto& [text, enabled] : offered)
        if (text.startsWith(q("Write")))
            write = text;
    ASSERT_FALSE(write.isEmpty());
    // The write alone, as the controller gets it.
    const auto hook = std::exchange(connected.pump.onEvents, nullptr);
    menu.choose = write;
    connected.emulator.clearTranscript();
    r.open(m);
    const auto alone = withoutRecalls(connected.emulator.writes());
    connected.pump.onEvents = hook;
    menu.choose = write;
    connected.emulator.clearTranscript();
    r.open(m);
    connected.pump.onEvents = nullptr;

    ASSERT_GE(events, 2);
    ASSERT_FALSE(during.empty());
    for (const Entries& shown : during) {
        EXPECT_FALSE(shown.empty());
        for (const auto& [text, enabled] : shown)
            EXPECT_FALSE(enabled) << text.toStdString();
    }
    // Only the write chosen first went to the controller, and it went through. (A right
    // press selects the row it opens the menu on: a song picked so is recalled once the
    // write has ended.)
    EXPECT_EQ(withoutRecalls(connected.emulator.writes()), alone) << connected.emulator.dump();
    EXPECT_EQ(m.Lbl_Status->text(), q("Writing complete."));
    EXPECT_TRUE(connected.prompt.boxes.empty());
    EXPECT_EQ(m.Pnl_Main->value(), r.page);

    menu.choose.clear();
    for (const RecordMenu& other : samePage) {
        other.open(m);
        EXPECT_FALSE(menu.shown.empty());
        for (const auto& [text, enabled] : menu.shown)
            EXPECT_TRUE(enabled) << other.name << " " << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRecordMenu, RecordMenuDuringATransfer, testing::ValuesIn(everyRecordMenu()),
                         [](const auto& param) { return std::string(param.param.name); });

// The writes after `from` that are preset recalls, with the index each names.
std::vector<int> recallsIn(const std::vector<device::OutReport>& writes)
{
    std::vector<int> out;
    for (const auto& w : writes)
        if (w[1] == 0xF4)
            out.push_back(w[4] * 256 + w[5]);
    return out;
}

class RecallAfterATransfer : public testing::Test {
protected:

    // "Write to TRISOR X6" from the menu of `row` of `list`; `during` runs once while the
    // write holds the controller. The write goes through.
    void writeWhile(toolkit::ListBox* list, int row, const std::function<void()>& during)
    {
        support::MenuChoice menu;
        menu.choose = q("Write to TRISOR X6");
        int events = 0;
        connected.pump.onEvents = [&] {
            if (++events == 2)
                during();
        };
        connected.emulator.clearTranscript();
        support::rightClick(list, row);
        connected.pump.onEvents = nullptr;
        ASSERT_GE(events, 2);
        EXPECT_EQ(m.Lbl_Status->text(), q("Writing complete."));
    }

    // No recall between the hold and the release of the transfer; the recalls after it.
    std::vector<int> recallsAfterTheTransfer() const
    {
        const testsupport::ControllerEmulator& e = connected.emulator;
        const auto writes = e.writes();
        size_t hold = writes.size(), release = writes.size();
        for (size_t k = 0; k < writes.size(); ++k) {
            if (writes[k] == device::holdCommand() && hold == writes.size())
                hold = k;
            if (writes[k] == device::releaseCommand())
                release = k;
        }
        EXPECT_LT(hold, release) << e.dump();
        const std::vector<device::OutReport> inside(writes.begin() + static_cast<long>(hold),
                                                    writes.begin() + static_cast<long>(release));
        EXPECT_TRUE(recallsIn(inside).empty()) << e.dump();
        return recallsIn(std::vector<device::OutReport>(writes.begin() + static_cast<long>(release), writes.end()));
    }

    support::FreshModule fresh;  // before the window, which opens on a fresh image
    support::ConnectedMain connected;
    Main& m = connected.window;
};

// P.002 is written; while the write waits, P.005 is clicked and then Down pressed: the page
// shows P.006 at once, and once the write has ended P.006 alone is recalled.
TEST_F(RecallAfterATransfer, APresetPickedDuringAWriteIsRecalledWhenItEnds)
{
    support::activate(&m);
    m.ActMainBtn(1);
    auto& p = *m.Ctn_Pst1;
    support::clickRow(p.Lbx_PstPst, 1);
    ASSERT_EQ(connected.emulator.recalledPreset(), 1);
    writeWhile(p.Lbx_PstPst, 1, [&] {
        support::clickRow(p.Lbx_PstPst, 4);
        support::pressKey(Qt::Key_Down);
        EXPECT_EQ(p.Lbx_PstPst->selectedRow(), 5);
        EXPECT_EQ(p.Txf_PstPstTtl->text(), q("Preset.006"));
    });
    EXPECT_EQ(recallsAfterTheTransfer(), std::vector<int>{5});
    EXPECT_EQ(connected.emulator.recalledPreset(), 5);
    EXPECT_EQ(p.Lbx_PstPst->selectedRow(), 5);
    EXPECT_EQ(p.RowPst, 5);

    // Without a transfer a pick is recalled at once, as before.
    connected.emulator.clearTranscript();
    support::clickRow(p.Lbx_PstPst, 7);
    EXPECT_EQ(recallsIn(connected.emulator.writes()), std::vector<int>{7});
}

// Song 2 is written; meanwhile song 4 is picked (its first slot holds preset 31) and then
// its third slot (preset 58): once the write has ended, preset 58 alone is recalled.
TEST_F(RecallAfterATransfer, ASongOrSlotPickedDuringAWriteIsRecalledWhenItEnds)
{
    namespace song = model::song;
    song::setSlotPreset(Module1::DataSng[3], 0, 30);
    song::setSlotPreset(Module1::DataSng[3], 2, 57);
    m.DisplayLoad();
    support::activate(&m);
    m.ActMainBtn(2);
    auto& s = *m.Ctn_Ss1;
    support::clickRow(s.Lbx_SsSng, 1);
    writeWhile(s.Lbx_SsSng, 1, [&] {
        support::clickRow(s.Lbx_SsSng, 3);
        support::clickRow(s.Lbx_SsPstInSng, 2);
        EXPECT_EQ(s.Lbx_SsPstInSng->selectedRow(), 2);
    });
    EXPECT_EQ(recallsAfterTheTransfer(), std::vector<int>{57});
    EXPECT_EQ(connected.emulator.recalledPreset(), 57);
    EXPECT_EQ(s.RowSng, 3);
    EXPECT_EQ(s.RowPstInSng, 2);
}

}  // namespace

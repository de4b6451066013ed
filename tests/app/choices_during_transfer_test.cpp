// What the user chooses while a transfer holds the controller, through the real window: a
// record menu opened meanwhile, on the page whose transfer runs or on any other, shows every
// entry disabled, so no choice is dropped unseen, and it never holds the transfer; and a
// preset picked meanwhile, on the preset page or the songs page, is recalled once the
// controller is free, the last pick only, as the editor then shows it, so the controller
// ends on the preset shown and no recall falls inside the transfer or after the window.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

#include "device/frames.h"
#include "dialogs/window_secret.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "model/song_record.h"
#include "support/connected_main.h"
#include "support/keyboard_user.h"
#include "support/menu_user.h"
#include "transfer/access_codes.h"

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
        // The window's event loop runs on: what waited for the controller goes out.
        QCoreApplication::processEvents();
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


// ---------------------------------------------------------------------------------------
// One controller for the whole window: whichever page's transfer holds the controller, a
// preset picked on any page waits for it, the last pick only, as the editor shows it when
// the controller is free; every record menu of every page refuses meanwhile.

// A record write the user starts from a menu: the page, the right click and the entry.
struct WriteFromMenu {
    const char* name;
    int page;
    std::function<void(Main&)> open;
    const char* entry;
};

void PrintTo(const WriteFromMenu& w, std::ostream* os) { *os << w.name; }

WriteFromMenu presetWrite()
{
    return {"PresetWrite", 1, [](Main& m) { support::rightClick(m.Ctn_Pst1->Lbx_PstPst, 1); }, "Write to TRISOR X6"};
}

WriteFromMenu songWrite()
{
    return {"SongWrite", 2, [](Main& m) { support::rightClick(m.Ctn_Ss1->Lbx_SsSng, 1); }, "Write to TRISOR X6"};
}

std::vector<WriteFromMenu> everyKindOfWrite()
{
    return {
        presetWrite(),
        songWrite(),
        // A switch write and a group write take the controller twice or three times.
        {"SwitchWrite", 3, [](Main& m) { support::rightClick(m.Ctn_Sw1->Ovl_SwSw[5]); }, "Write to TRISOR X6"},
        {"SysExWrite", 4, [](Main& m) { support::rightClick(m.Ctn_Glb1->Lbx_GlbSys, 2); },
         "Write MIDI SysEx to TRISOR X6"},
        {"AudioWrite", 4, [](Main& m) { support::rightClick(m.Ctn_Glb1->Lbx_GlbAud, 2); },
         "Write AUDIO to TRISOR X6"},
    };
}

// The presets picked: one on the preset page, one slot of a song on the songs page.
constexpr int kPickedPreset = 7;  // P.008
constexpr int kSong = 3;          // S.004
constexpr int kSlot = 2;
constexpr int kSlotPreset = 57;   // what S.004's third slot holds

void pickOnPresetPage(Main& m)
{
    m.ActMainBtn(1);
    support::clickRow(m.Ctn_Pst1->Lbx_PstPst, kPickedPreset);
}

void pickOnSongsPage(Main& m)
{
    m.ActMainBtn(2);
    support::clickRow(m.Ctn_Ss1->Lbx_SsSng, kSong);
    support::clickRow(m.Ctn_Ss1->Lbx_SsPstInSng, kSlot);
}

class OneControllerForTheWindow : public testing::Test {
protected:
    OneControllerForTheWindow()
    {
        namespace song = model::song;
        song::setSlotPreset(Module1::DataSng[kSong], 0, 30);
        song::setSlotPreset(Module1::DataSng[kSong], kSlot, kSlotPreset);
        m.DisplayLoad();
        support::activate(&m);
    }

    // Runs `write`; `during` runs once while it holds the controller (its second event),
    // and from then on the window's events run at every wait, as in the program. Returns
    // the recalls sent from the hold to the release of the transfer, and after it once the
    // window's loop has run on.
    struct Recalls {
        std::vector<int> inside;
        std::vector<int> after;
    };
    Recalls run(const WriteFromMenu& write, const std::function<void()>& during)
    {
        support::MenuChoice menu;
        menu.choose = q(write.entry);
        m.ActMainBtn(write.page);
        int events = 0;
        connected.pump.onEvents = [&] {
            if (++events == 2 && during)
                during();
            if (events >= 2)
                QCoreApplication::processEvents();
        };
        connected.emulator.clearTranscript();
        write.open(m);
        connected.pump.onEvents = nullptr;
        EXPECT_GE(events, 2) << write.name;
        QCoreApplication::processEvents();
        return split(connected.emulator.writes());
    }

    static Recalls split(const std::vector<device::OutReport>& writes)
    {
        size_t hold = writes.size(), release = writes.size();
        for (size_t k = 0; k < writes.size(); ++k) {
            if (writes[k] == device::holdCommand() && hold == writes.size())
                hold = k;
            if (writes[k] == device::releaseCommand() || writes[k] == device::resetCommand())
                release = k;
        }
        if (hold == writes.size())
            return {{}, recallsIn(writes)};
        const auto at = [&](size_t k) { return writes.begin() + static_cast<long>(std::min(k, writes.size())); };
        return {recallsIn({at(hold), at(release)}), recallsIn({at(release), writes.end()})};
    }

    support::FreshModule fresh;
    support::ConnectedMain connected;
    Main& m = connected.window;
};

struct Picks {
    const char* name;
    std::vector<std::function<void(Main&)>> picks;
    int last;  // the preset the last pick shows
};

void PrintTo(const Picks& p, std::ostream* os) { *os << p.name; }

class PicksDuringAnyWrite : public OneControllerForTheWindow,
                            public testing::WithParamInterface<std::tuple<WriteFromMenu, Picks>> {};

// Whichever page writes, picks on the preset page and on the songs page meanwhile send
// nothing inside the transfer; once it is over the last pick alone is recalled, once.
TEST_P(PicksDuringAnyWrite, TheLastPickIsRecalledOnceWhenTheControllerIsFree)
{
    const WriteFromMenu& write = std::get<0>(GetParam());
    const Picks& picks = std::get<1>(GetParam());
    const Recalls recalls = run(write, [&] {
        for (const auto& pick : picks.picks)
            pick(m);
    });
    EXPECT_TRUE(recalls.inside.empty()) << connected.emulator.dump();
    EXPECT_EQ(recalls.after, std::vector<int>{picks.last}) << connected.emulator.dump();
    EXPECT_EQ(connected.emulator.recalledPreset(), picks.last);
    EXPECT_TRUE(connected.prompt.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    TwoPages, PicksDuringAnyWrite,
    testing::Combine(testing::ValuesIn(everyKindOfWrite()),
                     testing::Values(Picks{"PresetThenSong", {pickOnPresetPage, pickOnSongsPage}, kSlotPreset},
                                     Picks{"SongThenPreset", {pickOnSongsPage, pickOnPresetPage}, kPickedPreset})),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
    });

// A pick waits for the transfer however it ends: after a failed write it goes out; after
// an unplug there is no controller to send it to, and a later write sends none; when the
// window closes, or a wrong access code ends the program, nothing goes out after.
struct Ending {
    const char* name;
    bool songLast;  // the songs page's pick after the preset page's
    std::function<void(testsupport::ControllerEmulator&)> fault;  // before the write
    std::function<void(Main&)> during;                           // after the picks
    const char* status;                                          // after the write, or nullptr
    std::vector<int> after;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class PickThenAnEnding : public OneControllerForTheWindow, public testing::WithParamInterface<Ending> {
protected:
    QTemporaryDir dir;
};

TEST_P(PickThenAnEnding, SendsThePickOnlyWhileTheWindowIsThere)
{
    const Ending& e = GetParam();
    const QString codes = dir.filePath(q("access-codes.ini"));
    ASSERT_TRUE(transfer::saveAccessCodes(codes, transfer::makeDigest("12345678", 1000),
                                          transfer::makeDigest("4321", 1000))
                    .ok());
    m.Ctn_Trn1->setAccessCodesPath(codes);
    if (e.fault)
        e.fault(connected.emulator);
    const Recalls recalls = run(presetWrite(), [&] {
        if (e.songLast) {
            pickOnPresetPage(m);
            pickOnSongsPage(m);
        } else {
            pickOnSongsPage(m);
            pickOnPresetPage(m);
        }
        if (e.during)
            e.during(m);
    });
    if (e.status)
        EXPECT_EQ(m.Lbl_Status->text(), q(e.status));
    else
        EXPECT_FALSE(m.isVisible());
    EXPECT_TRUE(recalls.inside.empty()) << connected.emulator.dump();
    EXPECT_EQ(recalls.after, e.after) << connected.emulator.dump();

    // Nothing is kept for a later transfer: the next write sends no recall of its own.
    if (m.isVisible()) {
        connected.emulator.clearFaults();
        connected.emulator.setPresent(true);
        m.Tmr_Connect_Action();
        ASSERT_EQ(Module1::ConnectDevice, 2);
        EXPECT_EQ(run(presetWrite(), nullptr).after, std::vector<int>{}) << connected.emulator.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    WriteEndings, PickThenAnEnding,
    testing::Values(
        Ending{"FailedWrite", true, [](testsupport::ControllerEmulator& e) { e.withholdReply(4); }, nullptr,
               "Writing failed.", {kSlotPreset}},
        Ending{"Unplugged", false, [](testsupport::ControllerEmulator& e) { e.unplugAfter(6); }, nullptr, "Writing failed.",
               {}},
        Ending{"WindowClosed", false, nullptr, [](Main& m) { m.close(); }, nullptr, {}},
        Ending{"WrongAccessCode", false, nullptr,
               [](Main& m) {
                   m.Ctn_Trn1->Tf_TransPassword->setText(q("0000"));
                   m.Ctn_Trn1->Btn_TransLogin_Action();
               },
               nullptr, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// S.001 is read while its fourth slot is clicked: the read shows the song's first slot
// again, and the recall sent is what that slot holds after the read, not the slot clicked
// nor what the first slot held before.
TEST_F(OneControllerForTheWindow, ASongReadRecallsTheSlotItShowsAfterward)
{
    namespace song = model::song;
    song::setSlotPreset(Module1::DataSng[0], 0, 10);
    song::setSlotPreset(Module1::DataSng[0], 3, 57);
    m.DisplayLoad();
    auto& controllerSong = connected.emulator.record(Module1::AreaSng, 0);
    controllerSong = std::vector<uint8_t>(Module1::DataSng[0].begin(), Module1::DataSng[0].end());
    song::setSlotPreset(controllerSong, 0, 40);
    auto& s = *m.Ctn_Ss1;
    const Recalls recalls = run({"SongRead", 2, [](Main& w) { support::rightClick(w.Ctn_Ss1->Lbx_SsSng, 0); },
                                 "Read from TRISOR X6"},
                                [&] {
                                    support::clickRow(s.Lbx_SsPstInSng, 3);
                                    EXPECT_EQ(s.RowPstInSng, 3);
                                });
    EXPECT_EQ(m.Lbl_Status->text(), q("Reading complete."));
    EXPECT_EQ(s.RowPstInSng, 0);
    EXPECT_TRUE(recalls.inside.empty()) << connected.emulator.dump();
    EXPECT_EQ(recalls.after, std::vector<int>{40}) << connected.emulator.dump();
}

// A pick recalled after one transfer is not recalled again after the next ones, of the
// same page or another.
TEST_F(OneControllerForTheWindow, ARecallThatWaitedIsSentOnce)
{
    EXPECT_EQ(run(presetWrite(), [&] { pickOnPresetPage(m); pickOnSongsPage(m); }).after,
              std::vector<int>{kSlotPreset});
    EXPECT_EQ(run(presetWrite(), nullptr).after, std::vector<int>{}) << connected.emulator.dump();
    EXPECT_EQ(run(songWrite(), nullptr).after, std::vector<int>{}) << connected.emulator.dump();
}

// A record menu of one page opened while another page's write holds the controller shows
// every entry disabled, and none of them does anything; the service data window's Edit
// and Apply are disabled for as long. Once the write is over, all of them are offered
// again.
class RecordMenuDuringAnotherPagesWrite : public OneControllerForTheWindow,
                                         public testing::WithParamInterface<RecordMenu> {};

TEST_P(RecordMenuDuringAnotherPagesWrite, ShowsEveryEntryDisabled)
{
    const RecordMenu& r = GetParam();
    const WriteFromMenu write = r.page == 1 ? songWrite() : presetWrite();
    m.showServiceData();
    WindowSecret* service = WindowSecret::current();
    ASSERT_NE(service, nullptr);
    // What the menu offers with no transfer running.
    const auto offeredNow = [&] {
        m.ActMainBtn(r.page);
        support::MenuChoice menu;
        r.open(m);
        return menu.shown;
    };
    const Entries offered = offeredNow();
    ASSERT_GE(offered.size(), 2u);

    std::vector<Entries> during;
    bool editDuring = true, applyDuring = true;
    // The write alone, as the controller gets it.
    (void)run(write, nullptr);
    const auto writesAlone = withoutRecalls(connected.emulator.writes());
    const auto image = model::ImageSnapshot::capture();
    run(write, [&] {
        m.ActMainBtn(r.page);
        editDuring = service->Btn_SdEdit->isEnabled();
        applyDuring = service->Btn_SdApply->isEnabled();
        support::MenuChoice inner;
        for (const auto& [text, enabled] : offered) {
            (void)enabled;
            // A copy entry chosen would open its dialog, which waits for the user.
            inner.choose = text.startsWith(q("Copy")) ? QString() : text;
            r.open(m);
            during.push_back(inner.shown);
        }
    });
    EXPECT_EQ(withoutRecalls(connected.emulator.writes()), writesAlone) << connected.emulator.dump();
    EXPECT_TRUE(model::ImageSnapshot::capture() == image);
    EXPECT_EQ(m.Lbl_Status->text(), q("Writing complete."));
    EXPECT_TRUE(connected.prompt.boxes.empty());
    EXPECT_FALSE(editDuring);
    EXPECT_FALSE(applyDuring);
    ASSERT_EQ(during.size(), offered.size());
    for (const Entries& shown : during) {
        EXPECT_EQ(shown.size(), offered.size());
        for (const auto& [text, enabled] : shown)
            EXPECT_FALSE(enabled) << text.toStdString();
    }

    EXPECT_TRUE(service->Btn_SdEdit->isEnabled());
    EXPECT_TRUE(service->Btn_SdApply->isEnabled());
    EXPECT_EQ(offeredNow(), offered);
}

INSTANTIATE_TEST_SUITE_P(EveryRecordMenu, RecordMenuDuringAnotherPagesWrite, testing::ValuesIn(everyRecordMenu()),
                         [](const auto& param) { return std::string(param.param.name); });

// The transfer page's load holds the controller as a record write does: the service data
// window's Edit and Apply are disabled at every step of it, whether the window was open
// before or opened meanwhile, and enabled once it is over.
TEST_F(OneControllerForTheWindow, TheServiceWindowRefusesDuringALoad)
{
    for (const bool openedBefore : {true, false}) {
        SCOPED_TRACE(openedBefore ? "opened before" : "opened during the load");
        if (openedBefore)
            m.showServiceData();
        m.ActMainBtn(0);
        connected.prompt.boxes.clear();
        std::vector<bool> enabledDuring;
        connected.pump.onEvents = [&] {
            m.showServiceData();
            const WindowSecret* service = WindowSecret::current();
            enabledDuring.push_back(service->Btn_SdEdit->isEnabled() || service->Btn_SdApply->isEnabled());
        };
        m.Ctn_Trn1->Btn_TransLoad_Action();
        connected.pump.onEvents = nullptr;
        ASSERT_FALSE(connected.prompt.boxes.empty());
        EXPECT_EQ(connected.prompt.boxes.back().text, "Data Load is complete.");
        ASSERT_GT(enabledDuring.size(), 10u);
        EXPECT_EQ(std::count(enabledDuring.begin(), enabledDuring.end(), true), 0);
        WindowSecret* service = WindowSecret::current();
        ASSERT_NE(service, nullptr);
        EXPECT_TRUE(service->Btn_SdEdit->isEnabled());
        EXPECT_TRUE(service->Btn_SdApply->isEnabled());
        WindowSecret::destroyInstance();
    }
}

// The Menu key on the preset list while the list's own read runs, with the menus the user
// sees: the menu opens with its entries disabled and the read goes on to its end while it
// is open. A menu that held the read would leave the controller on hold until it closed.
TEST_F(OneControllerForTheWindow, AMenuOpenedDuringAReadDoesNotHoldIt)
{
    auto& list = *m.Ctn_Pst1->Lbx_PstPst;
    m.ActMainBtn(1);
    support::clickRow(&list, 1);
    // A menu that holds the read is closed after a while, so that the read can end.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    int events = 0;
    connected.pump.onEvents = [&] {
        if (++events != 2)
            return;
        ASSERT_TRUE(connected.emulator.onHold());
        toolkit::setMenuRunner(nullptr);  // the menus the user sees
        guard.start(2000);
        QWidget* view = list.viewport();
        ASSERT_EQ(QApplication::focusWidget(), &list);
        QTest::keyClick(&list, Qt::Key_Menu);
        const QPoint at = list.visualRect(list.model()->index(1, 1)).center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &request);
    };
    {
        support::MenuChoice choice;
        choice.choose = q("Read from TRISOR X6");
        connected.emulator.clearTranscript();
        support::rightClick(&list, 1);
    }
    connected.pump.onEvents = nullptr;
    ASSERT_GE(events, 2);
    EXPECT_EQ(m.Lbl_Status->text(), q("Reading complete."));
    EXPECT_FALSE(connected.emulator.onHold());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "the read waited for the menu to close";
    if (menu) {
        ASSERT_FALSE(menu->actions().isEmpty());
        for (QAction* action : menu->actions())
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        menu->close();
    }
    guard.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// The switch page's logic without a display: the switch defaults table, the title rule
// of both title stores, the page title merges of a read and a write, the switch copy
// and selection page by page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/defaults.h"
#include "model/titles.h"
#include "pages/switch/switch_logic.h"

namespace {

using namespace switchpage;

// The tests write directly to the global tables in Module1, so these are rebuilt before each test;
// otherwise one test's edits would reach the next. The titles are read last, once the default data
// is in place.
class SwitchLogic : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        model::DataDefault();
        model::ReadTtl();
    }
};

// The head of one default, written out by hand from the table of defaults: Normal type,
// second byte, LED and audio assignment 1; Hold type. Everything else is 0, bytes 2 and
// 58 are 128 and the Hold LED is 0.
struct Default {
    const char* title;
    // In field order these land in record bytes 0, 1, 3, 8 and 56.
    int type, second, led, audio, holdType;
};

// Starts from 96 "None" rows and overwrites the assigned addresses, so an address not named here
// is expected to be "None".
std::vector<Default> handTable()
{
    const Default none{"None", 0, 0, 0, 0, 0};
    std::vector<Default> t(96, none);
    // The titles stay null until the next loop fills them; the defaults test builds a std::string
    // from each, which needs a valid pointer.
    for (int a = 0; a < 5; ++a)
        t[static_cast<size_t>(a)] = {nullptr, 1, a, 1, 0, 0};
    const char* presets[] = {"Preset1", "Preset2", "Preset3", "Preset4", "Preset5"};
    for (int a = 0; a < 5; ++a)
        t[static_cast<size_t>(a)].title = presets[a];
    t[5] = {"Tap", 3, 0, 3, 0, 0};
    t[7] = {"Mute", 2, 2, 2, 23, 0};
    t[8] = {"Bank-", 9, 0, 3, 0, 9};
    t[9] = {"Bank+", 8, 0, 3, 0, 8};
    const char* loops[] = {"Loop.1", "Loop.2", "Loop.3", "Loop.4", "Loop.5", "Loop.6",
                           "Loop.7", "Loop.8", "Loop.9", "Loop.10", "Loop.11", "Loop.12"};
    // The addresses skip 18, which the page loop at the end fills with PG+/Store, and 22 and 23,
    // which stay "None". The audio number follows the loop, not the address: k = 6 puts Loop.7 at
    // address 19 with audio 7.
    const int loopAt[] = {12, 13, 14, 15, 16, 17, 19, 20, 21, 24, 25, 26};
    for (int k = 0; k < 12; ++k)
        t[static_cast<size_t>(loopAt[k])] = {loops[k], 2, 0, 2, k + 1, 0};
    t[27] = {"Vol.A", 2, 0, 2, 13, 0};
    t[28] = {"Vol.B", 2, 0, 2, 14, 0};
    t[29] = {"Func.1", 2, 0, 2, 19, 0};
    t[31] = {"Func.2", 2, 0, 2, 20, 0};
    t[32] = {"Func.3", 2, 0, 2, 21, 0};
    t[33] = {"Func.4", 2, 0, 2, 22, 0};
    t[36] = {"Out.L", 2, 0, 2, 17, 0};
    t[37] = {"Out.R", 2, 0, 2, 18, 0};
    t[38] = {"Buf.In", 2, 0, 2, 15, 0};
    t[39] = {"Vol.A-", 13, 0, 3, 0, 13};
    t[40] = {"Vol.B-", 15, 0, 3, 0, 15};
    t[41] = {"Pst.BPM-", 17, 0, 3, 0, 17};
    t[43] = {"Vol.A+", 12, 0, 3, 0, 12};
    t[44] = {"Vol.B+", 14, 0, 3, 0, 14};
    t[45] = {"Pst.BPM+", 16, 0, 3, 0, 16};
    t[48] = {"Buf.Out", 2, 0, 2, 16, 0};
    for (int page = 0; page < 8; ++page)
        t[static_cast<size_t>(model::sw::address(page, 6))] = {"PG+/Store", 6, 0, 3, 0, 4};
    return t;
}

TEST_F(SwitchLogic, DefaultsTableMatchesTheHandWrittenTableAtEveryAddress)
{
    const auto table = handTable();
    for (int a = 0; a < 96; ++a) {
        SCOPED_TRACE(a);
        const Default& d = table[static_cast<size_t>(a)];
        // Starts at zero, so comparing whole records also proves that the bytes not set below are
        // 0.
        std::array<Module1::Byte, 128> want{};
        want[0] = static_cast<Module1::Byte>(d.type);
        want[1] = static_cast<Module1::Byte>(d.second);
        want[2] = 128;
        want[3] = static_cast<Module1::Byte>(d.led);
        want[8] = static_cast<Module1::Byte>(d.audio);
        want[56] = static_cast<Module1::Byte>(d.holdType);
        want[58] = 128;
        std::string title(d.title);
        // Pads with spaces to the fixed title field, bytes 112 to 127; "Tap" gets 13 of them.
        title.resize(16, ' ');
        std::copy(title.begin(), title.end(), want.begin() + 112);
        EXPECT_EQ(defaultSwitchRecord(a), want);

        // The factory image differs only where it lights the Hold LED of Bank- and Bank+.
        std::array<Module1::Byte, 128> factory{};
        model::defaultSwitch(a, factory, model::SwitchDefault::Factory);
        if (a == 8 || a == 9) {
            EXPECT_EQ(factory[59], 3);
            // Once checked, the Hold LED is cleared so that the same expected record serves for
            // both images.
            factory[59] = 0;
        }
        EXPECT_EQ(factory, want);
    }
}

TEST_F(SwitchLogic, MakeDefaultOverwritesTheWholeRecordAndNothingElse)
{
    auto& r = Module1::DataSw[30];
    // A non-zero fill exposes any byte that makeDefault leaves alone, including those whose
    // default is 0.
    std::fill(r.begin(), r.end(), Module1::Byte{0xA5});
    const auto others = Module1::DataSw;
    const auto titles = Module1::DataPgTtl;
    ASSERT_TRUE(makeDefault(30));
    EXPECT_EQ(r, defaultSwitchRecord(30));  // PG+/Store
    EXPECT_EQ(r[0], 6);
    EXPECT_EQ(r[56], 4);
    for (int a = 0; a < 96; ++a) {
        if (a != 30) {
            EXPECT_EQ(Module1::DataSw[static_cast<size_t>(a)], others[static_cast<size_t>(a)]) << a;
        }
    }
    EXPECT_EQ(Module1::DataPgTtl, titles);
    // 96 and -1 lie just outside the valid addresses 0 to 95.
    EXPECT_FALSE(makeDefault(96));
    EXPECT_FALSE(makeDefault(-1));
}

TEST_F(SwitchLogic, TitleRuleStoresSixteenBytesAndTrimsTheCache)
{
    struct Case {
        std::u32string typed;
        std::string stored;  // 16 bytes
        std::string cache;
    };
    // Characters below space or above 'z' become '*', one per code point, so the accented letter
    // gives one star and not one per UTF-8 byte. Text is cut at 16. Leading spaces stay in the
    // stored bytes but are dropped from the cache.
    const Case cases[] = {
        {U"", std::string(16, ' '), ""},
        {U"AB", "AB" + std::string(14, ' '), "AB"},
        {U"  Lead", "  Lead" + std::string(10, ' '), "Lead"},
        {U"0123456789abcdef", "0123456789abcdef", "0123456789abcdef"},
        {U"0123456789abcdefXYZW", "0123456789abcdef", "0123456789abcdef"},
        {U"a\x1F" U" z{|}~\x7F", "a* z*****" + std::string(7, ' '), "a* z*****"},
        {U"caf\u00E9 ok", "caf* ok" + std::string(9, ' '), "caf* ok"},
        {U"\u20AC5", "*5" + std::string(14, ' '), "*5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cache);
        // Taken afresh for each case, because the previous case has already changed the title
        // bytes.
        const auto others = Module1::DataSw;
        EXPECT_EQ(storeSwitchTitle(29, c.typed), c.cache);
        const auto& r = Module1::DataSw[29];
        EXPECT_EQ(std::string(r.begin() + 112, r.end()), c.stored);
        // Address 29 is page 2, switch 5, since a page holds 12 switches: 2 * 12 + 5.
        EXPECT_EQ(Module1::TtlSw[2][5], c.cache);
        EXPECT_TRUE(std::equal(r.begin(), r.begin() + 112, others[29].begin()));

        const auto table = Module1::DataPgTtl;
        EXPECT_EQ(storePageTitle(7, c.typed), c.cache);
        // Page titles lie 16 bytes apart, so page 7 starts at 7 * 16 = 112.
        EXPECT_EQ(std::string(Module1::DataPgTtl.begin() + 112, Module1::DataPgTtl.begin() + 128), c.stored);
        EXPECT_EQ(Module1::TtlPg[7], c.cache);
        EXPECT_TRUE(std::equal(table.begin(), table.begin() + 112, Module1::DataPgTtl.begin()));
        EXPECT_TRUE(std::equal(table.begin() + 128, table.end(), Module1::DataPgTtl.begin() + 128));
    }
}

TEST_F(SwitchLogic, ReadMergeTakesOnlyTheShownPagesSixteenBytesAsTheyCame)
{
    for (int p = 0; p < 8; ++p) {
        SCOPED_TRACE(p);
        model::DataDefault();
        // The first half gets values from 200 to 249, which the typing rule would turn into '*';
        // finding them unchanged shows that a read merges raw bytes. The second half holds 7, so a
        // copy from the wrong half would show.
        for (size_t i = 0; i < 256; ++i)
            Module1::BufferData[i] = static_cast<Module1::Byte>(i < 128 ? 200 + i % 50 : 7);
        const auto before = Module1::DataPgTtl;
        mergeReadPageTitle(p);
        for (size_t i = 0; i < 256; ++i) {
            // Page p owns bytes 16p to 16p + 15; for page 2 these are 32 to 47.
            const bool shown = i >= 16u * p && i < 16u * p + 16;
            ASSERT_EQ(Module1::DataPgTtl[i], shown ? Module1::BufferData[i] : before[i]) << i;
        }
    }
}

TEST_F(SwitchLogic, WriteTableIsTheControllersWithTheShownPagesTitle)
{
    for (size_t i = 0; i < 256; ++i)
        Module1::BufferData[i] = static_cast<Module1::Byte>(65 + i % 26);
    const auto editor = Module1::DataPgTtl;
    const auto buffer = Module1::BufferData;
    const TitleTable sent = pageTitlesToWrite(2);
    // Only bytes 32 to 47, the title of page 2, come from the editor's image; the other pages keep
    // what the buffer holds, so unsent edits to them are not written.
    for (size_t i = 0; i < 256; ++i)
        ASSERT_EQ(sent[i], i >= 32 && i < 48 ? editor[i] : buffer[i]) << i;
    // Building the table changes neither the image nor the buffer.
    EXPECT_EQ(Module1::DataPgTtl, editor);
    EXPECT_EQ(Module1::BufferData, buffer);
}

TEST_F(SwitchLogic, CopyMovesTheWholeRecordAndTheSourcesCacheText)
{
    auto& source = Module1::DataSw[28];
    for (size_t i = 0; i < 128; ++i)
        source[i] = static_cast<Module1::Byte>(i * 3);
    Module1::TtlSw[2][4] = "Typed";  // the cache, not the bytes, names the copy
    const auto before = Module1::DataSw;
    // 28 is page 2, switch 4, and 95 is page 7, switch 11, the last address; the cache indices
    // follow from this.
    ASSERT_TRUE(copySwitch(28, 95));
    EXPECT_EQ(Module1::DataSw[95], source);
    EXPECT_EQ(Module1::TtlSw[7][11], "Typed");
    EXPECT_EQ(Module1::DataSw[28], before[28]);
    for (int a = 0; a < 95; ++a) {
        EXPECT_EQ(Module1::DataSw[static_cast<size_t>(a)], before[static_cast<size_t>(a)]) << a;
    }

    // Copying a switch onto itself succeeds and leaves its record as it was.
    ASSERT_TRUE(copySwitch(28, 28));
    EXPECT_EQ(Module1::DataSw[28], before[28]);

    const auto now = Module1::DataSw;
    const auto caches = Module1::TtlSw;
    // A target outside 0 to 95 is refused before either the records or the cached titles change.
    EXPECT_FALSE(copySwitch(28, 96));
    EXPECT_FALSE(copySwitch(28, -1));
    EXPECT_EQ(Module1::DataSw, now);
    EXPECT_EQ(Module1::TtlSw, caches);
}

TEST_F(SwitchLogic, PagesStepWithoutWrapAndAlwaysSelectTheFirstSwitch)
{
    SwState st;
    resetState(st);
    const auto image = Module1::DataSw;
    EXPECT_FALSE(stepPage(st, -1));
    EXPECT_EQ(st.NrPgOnSw, 0);

    st.NrPgOnSw = 2;
    ASSERT_TRUE(selectSwitch(st, 6));
    // Non-zero values are planted here so that the step to the next page can be seen to clear
    // them.
    st.NorHld = 1;
    st.RowAud = 5;
    st.RowMidi = 3;
    ASSERT_TRUE(stepPage(st, +1));
    EXPECT_EQ(st.NrPgOnSw, 3);
    EXPECT_EQ(st.PressSw, 0);
    // The address is page * 12 + switch, here 3 * 12 + 0.
    EXPECT_EQ(st.AddSw, 36);
    EXPECT_EQ(st.NorHld, 0);
    EXPECT_EQ(st.RowAud, 0);
    EXPECT_EQ(st.RowMidi, 0);
    EXPECT_EQ(st.TypeSw, 2);  // Out.L, an IA switch
    ASSERT_TRUE(stepPage(st, -1));
    EXPECT_EQ(st.AddSw, 24);
    EXPECT_EQ(st.PressSw, 0);

    st.NrPgOnSw = 7;
    ASSERT_TRUE(selectSwitch(st, 11));
    EXPECT_EQ(st.AddSw, 95);
    const SwState atEnd = st;
    // Page 7 is the last, so the step is refused and the selection stays at address 95 instead of
    // jumping to the first switch.
    EXPECT_FALSE(stepPage(st, +1));
    EXPECT_EQ(st.NrPgOnSw, atEnd.NrPgOnSw);
    EXPECT_EQ(st.AddSw, atEnd.AddSw);
    EXPECT_FALSE(selectSwitch(st, 12));
    EXPECT_EQ(st.PressSw, 11);
    // Stepping and selecting only read the records; the image must match the copy taken at the
    // start.
    EXPECT_EQ(Module1::DataSw, image);
}

TEST_F(SwitchLogic, UnpackingSplitsPolarityAndCopiesMessageBytes)
{
    auto& r = Module1::DataSw[40];
    // Bit 7 is the polarity and the low seven bits are the value: 0x8C gives 12 and 1, 0x0C gives
    // 12 and 0, 0x80 gives 0 and 1.
    r[8] = 0x8C;
    r[9] = 0x0C;
    r[10] = 0x80;
    r[56] = 17;
    // The Hold half starts at byte 56 and its audio rows 8 bytes later, so this is Hold row 7;
    // 0xFF unpacks to 127 and 1.
    r[56 + 8 + 7] = 0xFF;
    // Eight MIDI rows of five bytes fill bytes 16 to 55, right up to the Hold half. Row 7 reads
    // offsets 35 to 39, hence 36 to 40, and its sixth column stays 0.
    for (int i = 0; i < 40; ++i)
        r[static_cast<size_t>(16 + i)] = static_cast<Module1::Byte>(i + 1);
    SwState st;
    st.NrPgOnSw = 3;
    // Selecting a switch already unpacks its Normal half, so the checks that follow need no call
    // to unpackHalf.
    ASSERT_TRUE(selectSwitch(st, 4));
    EXPECT_EQ(st.DataSwAud[0], (std::array<int64_t, 3>{12, 1, 0}));
    EXPECT_EQ(st.DataSwAud[1], (std::array<int64_t, 3>{12, 0, 0}));
    EXPECT_EQ(st.DataSwAud[2], (std::array<int64_t, 3>{0, 1, 0}));
    EXPECT_EQ(st.DataSwMidi[7], (std::array<int64_t, 6>{36, 37, 38, 39, 40, 0}));
    unpackHalf(st, 1);
    EXPECT_EQ(st.TypeSw, 17);
    EXPECT_EQ(st.DataSwAud[7], (std::array<int64_t, 3>{127, 1, 0}));
    // Row 0 held 1 to 5 from the Normal half; unpacking the Hold half must replace those values,
    // not leave them behind.
    EXPECT_EQ(st.DataSwMidi[0], (std::array<int64_t, 6>{}));
}

TEST_F(SwitchLogic, MenuEntriesFollowTheConnectionState)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(menuEntries(0), (V{"Set to Default", "Copy to"}));
    EXPECT_EQ(menuEntries(1), (V{"Set to Default", "Copy to"}));
    // Only state 2 adds the read and write entries, ahead of the two that are present in each
    // state tested.
    EXPECT_EQ(menuEntries(2), (V{"Read from TRISOR X6", "Write to TRISOR X6", "Set to Default", "Copy to"}));
    EXPECT_EQ(menuAction("Copy to"), MenuAction::Copy);
    EXPECT_EQ(menuAction("Set to Default"), MenuAction::Default);
    EXPECT_EQ(menuAction("Read from TRISOR X6"), MenuAction::Read);
    EXPECT_EQ(menuAction("Write to TRISOR X6"), MenuAction::Write);
    // Actions are found by exact, case-sensitive text, so a changed menu caption must be changed
    // in menuAction as well or it yields None.
    EXPECT_EQ(menuAction("copy to"), MenuAction::None);
}

}  // namespace

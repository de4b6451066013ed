// The preset page's logic on the device image: unpacking, IA switch bits, drag
// rotation, copy and the factory default record.
#include <gtest/gtest.h>

#include <numeric>

#include "model/switch_record.h"
#include "pages/preset/preset_logic.h"

namespace {

using Module1::DataPst;
using Module1::DataSw;

// Fixture for tests that work on the global device image. The working state st starts fresh
// because gtest builds a new fixture object per test, but DataPst, DataSw and TtlPst outlive it,
// hence the reset in SetUp.
class PresetLogic : public ::testing::Test {
protected:
    void SetUp() override { Module1::reset(); }

    // Preset records whose every byte tells its record (title "Rec.nnn").
    static void markRecords()
    {
        // Byte i of record n becomes (n + i) mod 256. The loop stops at 176, where the 16 title
        // bytes begin.
        for (int n = 0; n < Module1::kPresetCount; ++n) {
            auto& r = DataPst[static_cast<size_t>(n)];
            for (int i = 0; i < 176; ++i)
                r[static_cast<size_t>(i)] = static_cast<uint8_t>(n + i);
            // Four letters, three digits and nine blanks make exactly the 16 characters copied
            // below.
            const std::string title = "Rec." + preset::digits(n, 3) + "         ";
            std::copy(title.begin(), title.begin() + 16, r.begin() + preset::kTitle);
        }
        // The bytes above were written past the title list, so TtlPst has to be rebuilt before a
        // test compares it.
        preset::rebuildPresetTitles();
    }
    // Holds the record number mod 256, so records 0 and 256 share a tag; the title comparison
    // beside it tells them apart.
    static uint8_t tag(int index) { return DataPst[static_cast<size_t>(index)][0]; }

    preset::PstState st;
};

TEST_F(PresetLogic, ConvPstDataUnpacksCombWordsPedalAndMessages)
{
    auto& r = DataPst[7];
    std::iota(r.begin(), r.end(), uint8_t{0});
    // Makes the word 4 + 256 * 255 = 65284, which shows that the high byte is read as unsigned and
    // that the bits above switch 11 are kept.
    r[5] = 0xFF;  // high byte of normal page 2
    preset::ConvPstData(st, 7);
    // Eight words per layer, low byte first: normal pages in bytes 0 to 15, HOLD pages in 16 to
    // 31. Normal page 3 reads bytes 6 and 7, giving 6 + 256 * 7 = 1798.
    for (int p = 0; p < 8; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(st.DataPstComb[0][static_cast<size_t>(p)], r[2 * p] + 256 * r[2 * p + 1]);
        EXPECT_EQ(st.DataPstComb[1][static_cast<size_t>(p)], r[16 + 2 * p] + 256 * r[17 + 2 * p]);
    }
    EXPECT_EQ(st.DataPstComb[0][2], 4 + 256 * 255);
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(st.DataPstXpdl[static_cast<size_t>(j)], 104 + j);
    EXPECT_EQ(st.DataPstMidi[0][0], 112);
    // Message m starts at byte 112 + 4 * m, so the last byte of message 15 is 112 + 60 + 3 = 175,
    // just before the title.
    EXPECT_EQ(st.DataPstMidi[15][3], 175);
    // Cells outside the used ranges stay 0.
    EXPECT_EQ(st.DataPstMidi[16][0], 0);
    EXPECT_EQ(st.DataPstMidi[0][4], 0);
    EXPECT_EQ(st.DataPstComb[2][0], 0);
    EXPECT_EQ(st.DataPstXpdl[6], 0);
}

TEST_F(PresetLogic, ClickTogglesOneBitOfTheShownPageAndLayer)
{
    struct Case { int page; bool hold; int s; int byte; uint8_t mask; };
    // The expected byte is 2 * page + s / 8, plus 16 in the HOLD layer, and the mask is 1 << (s %
    // 8). Page 2, HOLD, switch 9 gives 16 + 4 + 1 = 21 and mask 0x02.
    const Case cases[] = {
        {0, false, 0, 0, 0x01},  {0, false, 7, 0, 0x80},  {0, false, 8, 1, 0x01},
        {0, false, 11, 1, 0x08}, {2, true, 9, 21, 0x02},  {7, false, 11, 15, 0x08},
        {7, true, 0, 30, 0x01},  {7, true, 11, 31, 0x08}, {3, true, 5, 22, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << c.page << " hold " << c.hold << " switch " << c.s);
        Module1::reset();
        st = {};
        st.RowPst = 900;
        st.NrPgOnPst = c.page;
        auto& sw = DataSw[static_cast<size_t>(model::sw::address(c.page, c.s))];
        // The Hold half of a switch record starts 56 bytes after the Normal half. Type 2 with the
        // low flag bits clear makes the switch settable in the layer under test.
        sw[c.hold ? 56 : 0] = 2;
        sw[c.hold ? 57 : 1] = 0x60;  // group bits do not count
        // The high bits start set and the tested bit clear, so a click that overwrote the byte
        // instead of changing one bit would show up.
        DataPst[900][static_cast<size_t>(c.byte)] = 0xF0 & ~c.mask;
        preset::ConvPstData(st, 900);
        const auto view = preset::fillComb(st, c.hold);
        EXPECT_EQ(view.ovals[static_cast<size_t>(c.s)].border, preset::kOvalBorderSettable);
        EXPECT_EQ(view.ovals[static_cast<size_t>(c.s)].fill, preset::kOvalOff);

        // The click returns the oval's new fill and changes both the record and the word in st;
        // the second click below must restore the starting byte exactly.
        EXPECT_EQ(preset::mouseDownSw(st, c.s, c.hold), preset::kOvalOn);
        EXPECT_EQ(DataPst[900][static_cast<size_t>(c.byte)], (0xF0 & ~c.mask) | c.mask);
        EXPECT_EQ((st.DataPstComb[c.hold ? 1 : 0][static_cast<size_t>(c.page)] >> c.s) & 1, 1);
        EXPECT_EQ(preset::mouseDownSw(st, c.s, c.hold), preset::kOvalOff);
        EXPECT_EQ(DataPst[900][static_cast<size_t>(c.byte)], 0xF0 & ~c.mask);
        // Every other byte of the record is untouched.
        for (int b = 0; b < 192; ++b) {
            if (b != c.byte) {
                EXPECT_EQ(DataPst[900][static_cast<size_t>(b)], 0) << b;
            }
        }
    }
}

// A switch is settable when its type byte is 2 and the low four bits of its flag byte are 0: 0x70
// passes, while 0x01, 0x02, 0x04 and 0x08 each block it.
TEST_F(PresetLogic, OnlyLatchedLinkIaSwitchesCanBeSet)
{
    struct Case { uint8_t type; uint8_t flags; bool settable; };
    const Case cases[] = {{2, 0x00, true},  {2, 0x70, true},  {2, 0x01, false}, {2, 0x02, false},
                          {2, 0x04, false}, {2, 0x08, false}, {1, 0x00, false}, {0, 0x00, false},
                          {255, 0x00, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.type) << "/" << int(c.flags));
        DataSw[0][0] = c.type;
        DataSw[0][1] = c.flags;
        DataPst[0][0] = 0x01;  // the bit is on
        preset::ConvPstData(st, 0);
        const auto view = preset::fillComb(st, false);
        EXPECT_EQ(st.PressCanSw[0], c.settable ? 1 : 0);
        EXPECT_EQ(view.ovals[0].border, c.settable ? preset::kOvalBorderSettable : preset::kOvalBorderFixed);
        // The stored bit is on in all these cases, so a switch that cannot be set is drawn off
        // whatever the record says.
        EXPECT_EQ(view.ovals[0].fill, c.settable ? preset::kOvalOn : preset::kOvalOff);
        if (!c.settable) {
            EXPECT_FALSE(preset::mouseDownSw(st, 0, false).has_value());
            EXPECT_EQ(DataPst[0][0], 0x01);
        }
    }
    // The hold half decides in the HOLD layer.
    DataSw[0][0] = 0;
    DataSw[0][56] = 2;
    DataSw[0][57] = 0;
    // fillComb rewrites PressCanSw for the layer it is given, so the same image yields 1 for HOLD
    // and then 0 for the normal layer.
    preset::fillComb(st, true);
    EXPECT_EQ(st.PressCanSw[0], 1);
    preset::fillComb(st, false);
    EXPECT_EQ(st.PressCanSw[0], 0);
}

// The dragged record ends at index "to", and the records in between shift one place to close the
// gap it left.
TEST_F(PresetLogic, DragRotatesTheRecordsBetweenStartAndDrop)
{
    struct Case { int from; int to; };
    for (const Case c : {Case{4, 0}, {0, 3}, {1, 4}, {900, 0}, {0, 900}, {899, 900}, {5, 5}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        markRecords();
        const bool moved = preset::moveRecord(c.from, c.to);
        EXPECT_EQ(moved, c.from != c.to);
        for (int n = 0; n < Module1::kPresetCount; ++n) {
            // For 1 -> 4, records 1, 2 and 3 now hold the old 2, 3 and 4, record 4 holds the old
            // 1, and the rest stay.
            int was = n;  // where record n came from
            if (c.from < c.to && n >= c.from && n < c.to)
                was = n + 1;
            else if (c.from > c.to && n > c.to && n <= c.from)
                was = n - 1;
            if (n == c.to)
                was = c.from;
            ASSERT_EQ(tag(n), static_cast<uint8_t>(was)) << "record " << n;
            ASSERT_EQ(Module1::TtlPst[static_cast<size_t>(n)], "Rec." + preset::digits(was, 3));
        }
    }
    // Valid indexes run from 0 to 900; a move with either end outside them is refused.
    EXPECT_FALSE(preset::moveRecord(-1, 3));
    EXPECT_FALSE(preset::moveRecord(3, 901));
}

TEST_F(PresetLogic, CopyRangesAndTargets)
{
    struct Range { int64_t area; int first; int last; };
    // Parts 1 to 3 adjoin without gaps and together cover the 192 bytes of part 0.
    for (const Range r : {Range{0, 0, 191}, {1, 0, 103}, {2, 104, 175}, {3, 176, 191}}) {
        SCOPED_TRACE(r.area);
        ASSERT_TRUE(preset::copyRange(r.area).has_value());
        EXPECT_EQ(preset::copyRange(r.area)->first, r.first);
        EXPECT_EQ(preset::copyRange(r.area)->last, r.last);
    }
    EXPECT_FALSE(preset::copyRange(4).has_value());
    // Targets 0 to 900 name a single record, 901 stands for all 901 of them, and other values give
    // an empty list.
    EXPECT_EQ(preset::copyTargets(0), std::vector<int>{0});
    EXPECT_EQ(preset::copyTargets(900), std::vector<int>{900});
    EXPECT_EQ(preset::copyTargets(901).size(), 901u);
    EXPECT_TRUE(preset::copyTargets(902).empty());
    EXPECT_TRUE(preset::copyTargets(-1).empty());
}

TEST_F(PresetLogic, CopyWritesOnlyThePartIntoEachTarget)
{
    struct Case { int64_t add; int64_t area; };
    // Target 901 includes the source record 5 itself, and the last case copies record 5 onto
    // itself.
    for (const Case c : {Case{9, 0}, {9, 1}, {9, 2}, {900, 3}, {901, 3}, {901, 0}, {5, 0}}) {
        SCOPED_TRACE(::testing::Message() << "target " << c.add << " part " << c.area);
        markRecords();
        // Expected bytes come from this earlier copy, because the call under test changes DataPst.
        const auto before = DataPst;
        const auto range = *preset::copyRange(c.area);
        const auto retitled = preset::copyPreset(5, c.add, c.area);
        const auto targets = preset::copyTargets(c.add);
        for (int n = 0; n < Module1::kPresetCount; ++n) {
            const bool target = std::find(targets.begin(), targets.end(), n) != targets.end();
            for (int b = 0; b < 192; ++b) {
                const bool inRange = b >= range.first && b <= range.last;
                const auto want = target && inRange ? before[5][static_cast<size_t>(b)]
                                                    : before[static_cast<size_t>(n)][static_cast<size_t>(b)];
                ASSERT_EQ(DataPst[static_cast<size_t>(n)][static_cast<size_t>(b)], want) << n << ":" << b;
            }
            // The title bytes lie in parts 0 and 3, so the title list changes for those alone, and
            // the call returns the records it retitled.
            const bool titled = target && (c.area == 0 || c.area == 3);
            ASSERT_EQ(Module1::TtlPst[static_cast<size_t>(n)], "Rec." + preset::digits(titled ? 5 : n, 3));
        }
        EXPECT_EQ(retitled, (c.area == 0 || c.area == 3) ? targets : std::vector<int>{});
    }
}

TEST_F(PresetLogic, DefaultPresetRecord)
{
    const auto r0 = preset::defaultPreset(0);
    std::array<uint8_t, 192> want{};
    // Low bytes of normal pages 3 and 4, counted from 0: the word 7 turns on switches 0 to 2, the
    // word 1 switch 0.
    want[6] = 7;
    want[8] = 1;
    want[32] = want[33] = 97;
    // The fill has to come first, since the following lines overwrite single bytes inside it.
    std::fill(want.begin() + 40, want.begin() + 104, 31);
    for (int c = 0; c <= 13; ++c)
        want[static_cast<size_t>(56 + c)] = static_cast<uint8_t>(c);
    want[70] = 15;
    want[85] = 14;
    want[86] = 16;
    want[104] = 0;
    want[105] = 0;
    want[106] = 128;
    want[107] = 127;
    want[108] = 0;
    want[109] = 128;
    // The tempo byte is the popup row plus 39, so 39 selects row 0, "Global".
    want[111] = 39;
    want[112] = 1;
    want[114] = 0;
    const std::string title = "Preset.001      ";
    std::copy(title.begin(), title.end(), want.begin() + 176);
    EXPECT_EQ(r0, want);

    struct Case { int index; const char* title; uint8_t type; uint8_t program; };
    // Message 1 is a PC carrying the preset's index while that fits 0 to 127; from index 128 on
    // its type and program are 0.
    for (const Case c : {Case{127, "Preset.128      ", 1, 127}, {128, "Preset.129      ", 0, 0},
                         {899, "Preset.900      ", 0, 0}, {900, "Global.Pst      ", 0, 0}}) {
        SCOPED_TRACE(c.index);
        const auto r = preset::defaultPreset(c.index);
        EXPECT_EQ(std::string(r.begin() + 176, r.end()), c.title);
        EXPECT_EQ(r[112], c.type);
        EXPECT_EQ(r[114], c.program);
        EXPECT_TRUE(std::equal(r.begin(), r.begin() + 112, want.begin()));
    }
}

TEST_F(PresetLogic, TitleRuleKeepsCodes32To122)
{
    struct Case { std::u32string typed; const char* stored; const char* trimmed; };
    // Codes outside 32 to 122 become '*', and the text is cut or padded to 16. The record keeps
    // leading blanks, while the returned title is trimmed at both ends.
    const Case cases[] = {
        {U"", "                ", ""},
        {U"Clean", "Clean           ", "Clean"},
        {U"  lead", "  lead          ", "lead"},
        {U"exactly16chars!!", "exactly16chars!!", "exactly16chars!!"},
        {U"seventeen chars!!", "seventeen chars!", "seventeen chars!"},
        {U"z{\t\u00e9 ", "z***            ", "z***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(preset::storeTitle(42, c.typed), c.trimmed);
        EXPECT_EQ(std::string(DataPst[42].begin() + 176, DataPst[42].end()), c.stored);
    }
}

TEST_F(PresetLogic, EditStoresWriteTheRecordAndTheWorkingCopy)
{
    st.RowPst = 900;
    st.RowMidi = 15;
    DataPst[900][172] = 2;
    DataPst[900][173] = 5;
    DataPst[900][174] = 74;
    DataPst[900][175] = 100;
    preset::ConvPstData(st, 900);
    // A new type clears the other three bytes, so the old CC number 74 and value 100 do not turn
    // into a note and its velocity.
    preset::storeMidiType(st, 3);
    EXPECT_EQ(std::vector<int>(DataPst[900].begin() + 172, DataPst[900].begin() + 176), (std::vector<int>{3, 0, 0, 0}));
    preset::storeMidiField(st, 3, 127);
    EXPECT_EQ(DataPst[900][175], 127);
    EXPECT_EQ(st.DataPstMidi[15][3], 127);

    // Row 171 is stored as 171 + 39 = 210.
    preset::storeBpm(st, 171);
    EXPECT_EQ(DataPst[900][111], 210);
    preset::storeVolume(st, 1, 127);
    EXPECT_EQ(DataPst[900][33], 127);
    DataPst[900][110] = 0x55;  // the reserved byte after the pedal's six
    // A mode change also writes the five other pedal bytes back to 0, 128, 127, 0, 128, and must
    // leave byte 110 and the tempo in byte 111 alone.
    preset::storeXpdlMode(st, 1);
    EXPECT_EQ(std::vector<int>(DataPst[900].begin() + 104, DataPst[900].begin() + 112),
              (std::vector<int>{1, 0, 128, 127, 0, 128, 0x55, 210}));
    preset::storeXpdl(st, 4, 100);
    EXPECT_EQ(DataPst[900][108], 100);
    EXPECT_EQ(st.DataPstXpdl[4], 100);
}

}  // namespace

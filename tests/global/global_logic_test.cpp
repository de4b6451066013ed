// The global settings page's logic without a display: AUDIO and OTHERS texts and popups,
// the OTHERS row-to-byte map, presets per song, Max.BankSong, SysEx cells and the group
// merges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/defaults.h"
#include "model/titles.h"
#include "pages/global/global_logic.h"

namespace {

using Module1::Byte;

// Shared base of the tests that need the model. googletest makes a new fixture for each test, but
// DataGlb, DataSys and TtlSet belong to Module1 and outlive it, so what one test writes there has
// to be replaced before the next one runs.
class GlobalLogic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory data and then the titles are loaded on top of the reset state. The first
        // test compares against exactly this state, and the later ones change single bytes of it.
        Module1::reset();
        model::DataDefault();
        model::ReadTtl();
    }
    // Returns a reference, so a test that assigns through glb() changes the image itself, and the
    // next call given glb() sees the new byte.
    static auto& glb() { return Module1::DataGlb; }
};

TEST_F(GlobalLogic, FactoryImageShowsTheDocumentedAudioAndOthersTexts)
{
    // One text per AUDIO row, in row order. The last one, Out.R, is code 12 of row 6, as the case
    // table of the next test shows.
    const std::vector<std::string> audio = {"Disabled", "Mono", "Latched", "Latched", "Latched", "Latched", "Out.R"};
    for (int r = 0; r < global::kAudioRows; ++r)
        EXPECT_EQ(global::audioCellText(r, glb()), audio[static_cast<size_t>(r)]) << r;
    // Several cells show a number that differs from the stored byte: Max.BankSong reads 180 for a
    // stored 179, while the 5 in row 2, presets per song, is stored as 5.
    const std::vector<std::string> others = {"Preset",  "Global Preset", "5",         "180",
                                             "4",       "5",             "Enabled",   "1000 msec",
                                             "Enabled", "5"};
    for (int r = 0; r < global::kOthersRows; ++r)
        EXPECT_EQ(global::othersCellText(r, glb()), others[static_cast<size_t>(r)]) << r;

    const auto fill = global::audioPopup(0, glb());
    EXPECT_EQ(fill.label, "Clickless");
    EXPECT_EQ(fill.rows, (std::vector<std::string>{"Disabled", "Buf/L1/L2", "Any Change"}));
    EXPECT_EQ(fill.selected, 0);
    const auto mode = global::othersPopup(0, glb());
    EXPECT_EQ(mode.label, "Operation Mode");
    // Row 0 is Preset and the other 64 rows are the setlists. The size is asserted because the
    // lines below index into the rows, and a failed ASSERT leaves the test before that happens.
    ASSERT_EQ(mode.rows.size(), 65u);
    EXPECT_EQ(mode.rows[0], "Preset");
    // Mode n above 0 shows TtlSet[n - 1], so row 5 takes its text from entry 4.
    EXPECT_EQ(mode.rows[5], Module1::TtlSet[4]);
}

TEST_F(GlobalLogic, AudioRowsShowEveryCodeAndAStoredCodeWithoutTextAsItsNumber)
{
    // realRows counts the popup rows that have a text of their own, so codes 0 to realRows - 1 are
    // the regular ones.
    struct Case { int row; int code; const char* cell; int realRows; };
    const Case cases[] = {
        {0, 2, "Any Change", 3}, {1, 1, "Stereo", 2},     {4, 3, "Tempo Sync", 4}, {6, 0, "None", 13},
        {6, 1, "Loop3 Snd", 13}, {6, 10, "Loop12 Snd", 13}, {6, 11, "Out.L", 13},  {6, 12, "Out.R", 13},
        {0, 3, "3", 3},          {1, 200, "200", 2},      {6, 13, "13", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " code " << c.code);
        // The seven AUDIO rows lie in bytes 17 to 23 in row order, so the byte is 17 plus the row;
        // row 6 is byte 23.
        glb()[static_cast<size_t>(17 + c.row)] = static_cast<Byte>(c.code);
        EXPECT_EQ(global::audioByte(c.row), 17 + c.row);
        EXPECT_EQ(global::audioCellText(c.row, glb()), c.cell);
        const auto fill = global::audioPopup(c.row, glb());
        EXPECT_EQ(fill.realRows, c.realRows);
        ASSERT_GE(fill.selected, 0);
        // The selected popup row has to carry the same text as the cell. For row 1 with code 200
        // that is the extra row "200" at index 2, behind the two regular rows.
        EXPECT_EQ(fill.rows[static_cast<size_t>(fill.selected)], c.cell);
        // A code without a row gets one extra row of its own, past the stored rows.
        EXPECT_EQ(fill.selected >= fill.realRows, c.code >= c.realRows);
    }
    // Seven rows end at index 6. Byte 24 is part of the AUDIO group in the merges further down,
    // yet no row shows it, so row 7 gives -1 and not 24.
    EXPECT_EQ(global::audioByte(7), -1);
    EXPECT_EQ(global::audioByte(-1), -1);
    EXPECT_TRUE(global::audioPopup(7, glb()).rows.empty());
}

TEST_F(GlobalLogic, OthersRowsMapToTheirBytesOutOfByteOrder)
{
    // The first seven rows follow the byte order, then it breaks: rows 7, 8 and 9 use bytes 35, 36
    // and 34. A formula such as 27 plus the row would mix up the last three settings.
    const int bytes[] = {27, 28, 29, 30, 31, 32, 33, 35, 36, 34};
    for (int r = 0; r < global::kOthersRows; ++r)
        EXPECT_EQ(global::othersByte(r), bytes[r]) << r;
    EXPECT_EQ(global::othersByte(10), -1);
    EXPECT_EQ(global::othersByte(-1), -1);

    // Each row's popup row stores its own code, the one its cell shows.
    struct Case { int row; int popupRow; int code; const char* cell; };
    // Code 0 does not mean the same in each row: it is Disabled in row 6 but Enabled in row 8.
    // Rows 4 and 5 show the code plus one, row 9 shows it as it is. In row 7 the cases fit 1000 +
    // 100 * code, so 15 gives 2500 msec.
    const Case cases[] = {
        {1, 0, 0, "None"},       {4, 7, 7, "8"},          {5, 0, 0, "1"},           {6, 0, 0, "Disabled"},
        {7, 15, 15, "2500 msec"}, {7, 20, 20, "3000 msec"}, {8, 0, 0, "Enabled"},     {8, 1, 1, "Disabled"},
        {9, 0, 0, "0"},          {9, 9, 9, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " popup row " << c.popupRow);
        // othersCode goes from popup row to stored byte, and the selected row checked below goes
        // the other way. Testing both on the same case shows that choosing a row and reopening the
        // popup lands on the same row.
        EXPECT_EQ(global::othersCode(c.row, c.popupRow), c.code);
        glb()[static_cast<size_t>(bytes[c.row])] = static_cast<Byte>(c.code);
        EXPECT_EQ(global::othersCellText(c.row, glb()), c.cell);
        const auto fill = global::othersPopup(c.row, glb());
        EXPECT_EQ(fill.selected, c.popupRow);
        EXPECT_EQ(fill.rows[static_cast<size_t>(c.popupRow)], c.cell);
    }
}

TEST_F(GlobalLogic, PresetsPerSongStoresThePopupRowPlusThree)
{
    // The popup offers 3 to 9, so row 0 stores 3 and row 6 stores 9.
    EXPECT_EQ(global::othersCode(global::kPresetsPerSongRow, 0), 3);
    EXPECT_EQ(global::othersCode(global::kPresetsPerSongRow, 6), 9);
    struct Case { int code; const char* cell; int selected; bool extra; };
    // Codes on both sides of the range 3 to 9 get the extra row. Code 5 selects row 5 - 3 = 2, but
    // code 2 would give -1, so it is selected at index 7 like code 12.
    const Case cases[] = {{3, "3", 0, false}, {5, "5", 2, false}, {9, "9", 6, false},
                          {2, "2", 7, true},  {12, "12", 7, true}, {0, "0", 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        glb()[29] = static_cast<Byte>(c.code);
        EXPECT_EQ(global::othersCellText(global::kPresetsPerSongRow, glb()), c.cell);
        const auto fill = global::othersPopup(global::kPresetsPerSongRow, glb());
        EXPECT_EQ(fill.realRows, 7);
        ASSERT_FALSE(fill.rows.empty());
        // The extra row goes to the end even for a code below 3, so the rows before it keep their
        // index and their stored value.
        EXPECT_EQ(fill.rows.front(), "3");
        EXPECT_EQ(fill.rows[6], "9");
        EXPECT_EQ(fill.selected, c.selected);
        EXPECT_EQ(fill.rows[static_cast<size_t>(fill.selected)], c.cell);
        EXPECT_EQ(fill.rows.size(), c.extra ? 8u : 7u);
    }
}

TEST_F(GlobalLogic, MaxBankSongRowsAndLimitFollowTheOperationMode)
{
    // mode goes to byte 27 and stored to byte 30. clamps is the expected return value, after is
    // byte 30 once the clamp has run, and extra says that the popup needs a row beyond realRows.
    struct Case {
        int mode;
        int stored;
        bool clamps;
        int after;
        const char* cell;
        int realRows;
        bool extra;
    };
    // Byte 30 holds the number minus one. Any mode but 0 among these cases limits it to 119, shown
    // as 120, even mode 70, which has no setlist. Mode 0 has 255 rows, and a stored 255 is left
    // alone and shown as 256 in an extra row.
    const Case cases[] = {
        {5, 179, true, 119, "120", 120, false}, {5, 120, true, 119, "120", 120, false},
        {5, 119, false, 119, "120", 120, false}, {5, 100, false, 100, "101", 120, false},
        {64, 254, true, 119, "120", 120, false}, {0, 179, false, 179, "180", 255, false},
        {0, 254, false, 254, "255", 255, false}, {0, 255, false, 255, "256", 255, true},
        {0, 0, false, 0, "001", 255, false},     {70, 200, true, 119, "120", 120, false},
        {0, 9, false, 9, "010", 255, false},     {0, 98, false, 98, "099", 255, false},
        {5, 8, false, 8, "009", 120, false},     {5, 41, false, 41, "042", 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " byte 30 " << c.stored);
        glb()[27] = static_cast<Byte>(c.mode);
        glb()[30] = static_cast<Byte>(c.stored);
        // The result reports whether byte 30 was changed. A stored 120 becomes 119 and gives true;
        // a stored 119 is already at the limit and gives false.
        EXPECT_EQ(global::clampMaxBankSong(glb()), c.clamps);
        EXPECT_EQ(glb()[30], c.after);
        // The limit depends on the mode, but clamping must leave the mode byte as it was.
        EXPECT_EQ(glb()[27], c.mode);
        EXPECT_EQ(global::othersCellText(global::kMaxBankSongRow, glb()), c.cell);
        const auto fill = global::othersPopup(global::kMaxBankSongRow, glb());
        EXPECT_EQ(fill.realRows, c.realRows);
        ASSERT_FALSE(fill.rows.empty());
        EXPECT_EQ(fill.rows.front(), "001");
        EXPECT_EQ(fill.rows[static_cast<size_t>(c.realRows - 1)], c.mode == 0 ? "255" : "120");
        EXPECT_EQ(fill.rows[static_cast<size_t>(fill.selected)], c.cell);
        EXPECT_EQ(fill.selected >= fill.realRows, c.extra);
    }

    // A read of the OTHERS group stores the controller's bytes unclamped: a setlist mode
    // with byte 30 above 119 shows its number and has no popup row of its own.
    glb()[27] = 3;
    // clampMaxBankSong is deliberately not called here, so the value above the limit reaches the
    // popup.
    glb()[30] = 180;
    const auto fill = global::othersPopup(global::kMaxBankSongRow, glb());
    EXPECT_EQ(fill.realRows, 120);
    EXPECT_EQ(fill.rows.back(), "181");
    // The 120 regular rows have indexes 0 to 119, so the extra row "181" sits at 120.
    EXPECT_EQ(fill.selected, 120);
    EXPECT_EQ(glb()[30], 180);  // showing it wrote nothing
}

TEST_F(GlobalLogic, OperationModeShowsItsSetlistOrItsNumber)
{
    // Entry 4 belongs to mode 5. Changing it after SetUp shows that the text is taken from TtlSet
    // when the cell is asked for.
    Module1::TtlSet[4] = "Tour";
    struct Case { int code; const char* cell; bool extra; };
    const Case cases[] = {{0, "Preset", false}, {5, "Tour", false}, {64, "", false}, {65, "65", true}, {255, "255", true}};
    // With its title cleared, mode 64 shows a blank cell but is still a regular row. An empty
    // title is not replaced by the number, which codes from 65 up get.
    Module1::TtlSet[63].clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        glb()[27] = static_cast<Byte>(c.code);
        EXPECT_EQ(global::othersCellText(global::kOperationModeRow, glb()), c.cell);
        const auto fill = global::othersPopup(global::kOperationModeRow, glb());
        EXPECT_EQ(fill.realRows, 65);
        EXPECT_EQ(fill.rows[static_cast<size_t>(fill.selected)], c.cell);
        EXPECT_EQ(fill.selected >= 65, c.extra);
    }
}

TEST_F(GlobalLogic, SysExCellsAddressTheirMessageByte)
{
    struct Case { int row; int column; int record; int offset; };
    // Each row shows 16 bytes and 16 rows make one 256-byte record. Columns count from 1, so row
    // 16, column 3 is record 1, offset 2, and row 63, column 16 is record 3, offset 15 * 16 + 15 =
    // 255.
    const Case cases[] = {{0, 1, 0, 0}, {0, 16, 0, 15}, {15, 16, 0, 255}, {16, 1, 1, 0},
                          {16, 3, 1, 2}, {63, 1, 3, 240}, {63, 16, 3, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        const auto cell = global::sysExCell(c.row, c.column);
        // The result is optional, and the lines below dereference it, so a missing value has to
        // end the test here.
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->record, c.record);
        EXPECT_EQ(cell->offset, c.offset);
        global::storeSysEx(c.row, c.column, 0x2A);
        EXPECT_EQ(Module1::DataSys[static_cast<size_t>(c.record)][static_cast<size_t>(c.offset)], 0x2A);
        EXPECT_EQ(global::sysExCellText(c.row, c.column), "2A");
    }
    // One step outside on each side: column 0 lies before the first byte, column 17 after the
    // last, and rows run from 0 to 63.
    for (const auto& [row, column] : {std::pair{0, 0}, {0, 17}, {64, 1}, {-1, 1}}) {
        EXPECT_FALSE(global::sysExCell(row, column));
        global::storeSysEx(row, column, 0x11);  // outside the table: nothing
        EXPECT_EQ(global::sysExCellText(row, column), "");
    }
    // SysEx data bytes have the top bit clear, so each value from 0x80 up stands for an empty
    // cell. That includes 0xF7, the end mark of a SysEx message.
    for (int value : {0x80, 0xC5, 0xF7, 0xFF}) {
        Module1::DataSys[0][0] = static_cast<Byte>(value);
        EXPECT_EQ(global::sysExCellText(0, 1), "--") << value;
    }
    // Small values keep their leading zero, which the entry parser also requires.
    Module1::DataSys[0][0] = 0x05;
    EXPECT_EQ(global::sysExCellText(0, 1), "05");
}

TEST_F(GlobalLogic, SysExEntriesAreTwoDigitsFrom00To7FOrEmpty)
{
    struct Case { const char* typed; int stored; };  // -1: refused
    // Just two characters are accepted, digits or capital A to F, up to 7F. Two dashes empty the
    // cell and store 0x80, the value that is displayed as dashes again. Typing 80 itself is
    // refused, so the dashes are the one entry here that gives it.
    const Case cases[] = {
        {"00", 0x00}, {"7F", 0x7F}, {"0A", 0x0A}, {"5C", 0x5C}, {"--", 0x80},
        {"80", -1},   {"F0", -1},   {"F7", -1},   {"FF", -1},   {"7f", -1},  {"0a", -1},
        {"7", -1},    {"007", -1},  {" 7F", -1},  {"7F ", -1},  {"", -1},    {"-", -1},
        {"7G", -1},   {"--- ", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        const auto parsed = global::parseSysExEntry(c.typed);
        if (c.stored < 0) {
            EXPECT_FALSE(parsed);
        } else {
            ASSERT_TRUE(parsed);
            EXPECT_EQ(*parsed, c.stored);
        }
    }
}

// Two records that differ in every byte: the controller's and the image's.
struct Records {
    // Both records are plain arrays of bytes, zeroed first and then filled by the constructor.
    global::GlobalRecord controller{};
    global::GlobalRecord image{};
    Records()
    {
        // The image holds 0 to 63 and the controller 100 to 163. The ranges do not overlap and fit
        // a byte, so each merged value tells which record it came from and which index it had.
        for (int i = 0; i < 64; ++i) {
            controller[static_cast<size_t>(i)] = static_cast<Byte>(100 + i);
            image[static_cast<size_t>(i)] = static_cast<Byte>(i);
        }
    }
};

// States the group borders independently of the merge code. Both ends are inclusive, and group
// must be 0, 1 or 2 because it indexes the arrays unchecked.
bool inGroup(int group, int i)
{
    // MIDI is 0 to 15, AUDIO 17 to 24 and OTHERS 27 to 36. The bytes between and after them belong
    // to no group.
    const int first[] = {0, 17, 27};
    const int last[] = {15, 24, 36};
    return i >= first[group] && i <= last[group];
}

bool inAnyGroup(int i) { return inGroup(0, i) || inGroup(1, i) || inGroup(2, i); }

TEST(GlobalGroups, ReadTakesOnlyTheGroupsBytesFromTheController)
{
    const Records r;
    for (int group = 0; group < 3; ++group) {
        SCOPED_TRACE(group);
        // Reading group 0 turns byte 5 into 105 and leaves byte 17 at 17, so edits in the other
        // two groups survive the read.
        const auto merged = global::mergeGroupRead(r.controller, r.image, group);
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(merged[static_cast<size_t>(i)], inGroup(group, i) ? 100 + i : i) << "byte " << i;
    }
    // AUDIO takes byte 24 along; no group takes 16, 25, 26 or 37..63.
    EXPECT_EQ(global::mergeGroupRead(r.controller, r.image, 1)[24], 124);
    // An unknown group takes nothing from the controller: the image comes back unchanged.
    for (int64_t group : {-1, 3, 8})
        EXPECT_EQ(global::mergeGroupRead(r.controller, r.image, static_cast<int>(group)), r.image);
    EXPECT_FALSE(global::isGroup(3));
    EXPECT_FALSE(global::isGroup(-1));
}

TEST(GlobalGroups, WriteSendsTheControllersRecordWithTheGroupReplacedAndKeepsEveryEdit)
{
    const Records r;
    for (int group = 0; group < 3; ++group) {
        SCOPED_TRACE(group);
        // One call gives two records: what to send and what to keep. For AUDIO, byte 17 is 17 in
        // both; byte 0 is sent as 100 but kept as 0; byte 16, in no group, is 116 in both.
        const auto w = global::mergeGroupWrite(r.controller, r.image, group);
        for (int i = 0; i < 64; ++i) {
            SCOPED_TRACE(i);
            // Out: this group as edited, everything else as the controller holds it.
            EXPECT_EQ(w.outgoing[static_cast<size_t>(i)], inGroup(group, i) ? i : 100 + i);
            // The image keeps all three groups as edited (sent or not) and takes the
            // controller's bytes of no group, which are what was sent.
            EXPECT_EQ(w.image[static_cast<size_t>(i)], inAnyGroup(i) ? i : 100 + i);
            // For bytes of no group the kept image must match what was sent, or it would differ
            // from the controller after the write.
            if (!inAnyGroup(i)) {
                EXPECT_EQ(w.image[static_cast<size_t>(i)], w.outgoing[static_cast<size_t>(i)]);
            }
        }
    }
    // The documented case: AUDIO written with image byte 17 = 2 and byte 0 = 0 over a
    // controller holding 17 = 0 and 0 = 1.
    global::GlobalRecord controller{};
    global::GlobalRecord image{};
    // Both records start as zeros, so these two assignments are the only differences between them.
    image[17] = 2;
    controller[0] = 1;
    const auto w = global::mergeGroupWrite(controller, image, 1);
    EXPECT_EQ(w.outgoing[17], 2);
    EXPECT_EQ(w.outgoing[0], 1);
    EXPECT_EQ(w.image[0], 0);  // the unsent MIDI edit stays
    // With an unknown group nothing is merged at all. Even the bytes of no group stay as the image
    // had them, unlike in a write of a real group.
    const auto none = global::mergeGroupWrite(r.controller, r.image, 3);
    EXPECT_EQ(none.outgoing, r.controller);
    EXPECT_EQ(none.image, r.image);
}

// The two leading spaces are part of each name. These tests need no fixture, as they read nothing
// from the model themselves.
TEST(GlobalRows, ListsHaveTheirNamedRows)
{
    EXPECT_EQ(global::midiRowNames(),
              (std::vector<std::string>{"  In/OUT/Dup.PC", "  Time Clock", "  XPDL", "  Tempo CC"}));
    ASSERT_EQ(global::devRowNames().size(), 16u);
    EXPECT_EQ(global::devRowNames().front(), "  Dev.01");
    EXPECT_EQ(global::devRowNames().back(), "  Dev.16");
    // 64 names match the rows 0 to 63 that sysExCell accepts. The numbers in the names count from
    // 1, so index 4 is SysEx.05.
    ASSERT_EQ(global::sysRowNames().size(), 64u);
    EXPECT_EQ(global::sysRowNames()[4], "  SysEx.05");
    EXPECT_EQ(global::sysRowNames().back(), "  SysEx.64");
    ASSERT_EQ(global::audioRowNames().size(), 7u);
    EXPECT_EQ(global::audioRowNames()[6], "  Iso-Out");
    ASSERT_EQ(global::othersRowNames().size(), 10u);
    // The names must stay in the row order of othersByte: row 7 is stored in byte 35 and row 9 in
    // byte 34. Swapping names here would label the wrong setting.
    EXPECT_EQ(global::othersRowNames()[7], "  Hold Switch Time");
    EXPECT_EQ(global::othersRowNames()[9], "  LCD Brightness");
}

}  // namespace

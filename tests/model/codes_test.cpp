/*
 * Checks how stored bytes turn into display texts, popup rows and record fields, and how rows and
 * cell texts turn back into codes. The fixture fills Module1's global tables with the defaults
 * before each test and resets them afterwards, so a test may change a table to steer a lookup.
 * Text lookups are tried at the edges of their named codes and then over the whole byte range.
 * Record helpers are checked by byte position, often on a record filled with one value, so that a
 * write outside the intended bytes shows up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <string>

#include "model/codes.h"
#include "model/defaults.h"
#include "model/global_area.h"
#include "model/image_snapshot.h"
#include "model/preset_record.h"
#include "model/song_record.h"
#include "model/switch_record.h"
#include "model/tables.h"
#include "model/titles.h"

namespace {

using Module1::Byte;

class Codes : public ::testing::Test {
protected:
    // The expected texts below, such as Device.01 or Preset.900, are those of the default tables,
    // so both the defaults and the titles have to be loaded first.
    void SetUp() override
    {
        Module1::reset();
        Module1::Version = {3, 71};
        model::DataDefault();
        model::ReadTtl();
    }
    // The tables are global and outlive the fixture, so what a test wrote is cleared for the tests
    // that run after it.
    void TearDown() override { Module1::reset(); }
};

TEST_F(Codes, TextsOfTheValueCodes)
{
    // These must be set before the table below, because its texts are computed while the array is
    // being built. Value 9 then reads 009 for device 5 and 010 for device 6. Device 99 does not
    // exist and counts as offset 0.
    Module1::DevOffSet[5] = 0;
    Module1::DevOffSet[6] = 7;  // any offset byte but 0 counts as offset 1
    struct Case {
        std::string got;
        const char* expected;
    };
    // The tempo codes 40 to 209 show themselves, with Global at 39 and Same and None right above.
    // PC# values get the offset added, 127 with 1 reads 128, but the codes 128 to 131 are names
    // and ignore it. Volume moves in half decibels around code 97: 127 is 30 steps up, so +15.0
    // dB, and 0 is 97 steps down, so -48.5 dB.
    const Case kCases[] = {
        {model::bpmText(39), "Global"}, {model::bpmText(40), "040"}, {model::bpmText(209), "209"},
        {model::bpmText(210), "Same"}, {model::bpmText(211), "None"}, {model::bpmText(38), "38"},
        {model::bpmText(255), "255"},
        {model::messageTypeText(0), "Msg (None)"}, {model::messageTypeText(3), "Msg (Note On)"},
        {model::messageTypeText(7), "Msg (Delay)"}, {model::messageTypeText(8), "Msg (8)"},
        {model::deviceText(0), "Device (Device.01)"}, {model::deviceText(16), "Device (16)"},
        {model::portText(0), "Port (MIDI OUT)"}, {model::portText(1), "Port (USB)"}, {model::portText(2), "Port (2)"},
        {model::channelText(0), "01"}, {model::channelText(15), "16"}, {model::channelText(16), "None"},
        {model::channelText(17), "17"},
        {model::pcValueText(127, 0), "127"}, {model::pcValueText(127, 1), "128"}, {model::pcValueText(0, 1), "001"},
        {model::pcValueText(128, 1), "None"}, {model::pcValueText(129, 0), "Inc+"},
        {model::pcValueText(130, 1), "Dec-"}, {model::pcValueText(131, 0), "Same"},
        {model::pcValueText(132, 1), "132"}, {model::pcText(5, 1), "PC# (006)"}, {model::pcText(128, 0), "PC# (None)"},
        {model::pcValueTextFor(9, 0), "010"}, {model::pcValueTextFor(9, 99), "009"},
        {model::pcValueTextFor(9, 5), "009"}, {model::pcValueTextFor(9, 6), "010"},
        {model::optionalValueText(0), "000"}, {model::optionalValueText(128), "None"},
        {model::optionalValueText(129), "129"}, {model::optionalValueTextOrNone(200), "None"},
        {model::sysRtName(2), "Continue"}, {model::sysRtName(4), "4"},
        {model::sysExName(0), "None"}, {model::sysExName(1), "SysEx.01"}, {model::sysExName(64), "SysEx.64"},
        {model::sysExName(65), "SysEx.65"},
        {model::delayText(0), "00ms"}, {model::delayText(99), "99ms"}, {model::delayText(100), "100ms"},
        {model::delayTimeText(7), "Time (07ms)"},
        {model::volumeText(0), "-48.5 dB"}, {model::volumeText(96), "-0.5 dB"}, {model::volumeText(97), " 0.0 dB"},
        {model::volumeText(98), "+0.5 dB"}, {model::volumeText(127), "+15.0 dB"}, {model::volumeText(128), "128"},
        {model::switchTypeName(0), "None"}, {model::switchTypeName(5), "Goto Page"},
        {model::switchTypeName(17), "Pst.BPM-"}, {model::switchTypeName(18), "18"},
        {model::ledName(3), "Purple"}, {model::ledName(4), "4"},
        {model::audioTargetName(12), "Loop.12"}, {model::audioTargetName(16), "Buf.Out"},
        {model::audioTargetName(23), "Mute"}, {model::audioTargetName(24), "24"},
        {model::pstChangeName(2), "NC/Pst"}, {model::groupName(3), "Group.3"}, {model::swActionName(1), "Momentary"},
        {model::elementName(2), "Loop.1/2"}, {model::elementName(18), "Loop.3 (carry)"}, {model::elementName(17), "17"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.got, c.expected);
}

TEST_F(Codes, GlobalAreaTexts)
{
    struct Case {
        int offset;
        int code;
        const char* expected;
    };
    constexpr Case kCells[] = {
        {1, 16, "In Channel (None)"}, {1, 0, "In Channel (01)"}, {8, 128, "CC# (None)"}, {8, 255, "CC# (None)"},
        {8, 0, "CC# (000)"}, {11, 49, "Rate (49ms)"}, {4, 1, "Send (MIDI Out)"}, {7, 2, "Device (Device.03)"},
        {0, 9, "In Port (9)"}, {15, 127, "Off.Value (127)"},
    };
    for (const Case& c : kCells)
        EXPECT_EQ(model::globalCellText(c.offset, c.code), c.expected);
    // A byte without a grid cell gives an empty text here, whereas globalValueText gives some text
    // for every offset.
    EXPECT_EQ(model::globalCellText(17, 0), "");
    // Several settings show a number derived from the code. For offset 35 it is 1000 plus 100 per
    // step, so code 20 reads 3000 msec and 21, past the last row, is just 21. Offset 30 shows code
    // + 1, so 254 reads 255, and 255 itself has no row and also reads 255.
    constexpr Case kValues[] = {
        {23, 1, "Loop3 Snd"}, {23, 10, "Loop12 Snd"}, {23, 11, "Out.L"}, {23, 12, "Out.R"}, {23, 13, "13"},
        {30, 0, "001"}, {30, 254, "255"}, {30, 255, "255"}, {35, 0, "1000 msec"}, {35, 20, "3000 msec"},
        {35, 21, "21"}, {27, 0, "Preset"}, {27, 5, "Setlist.05"}, {27, 65, "65"}, {29, 3, "3"},
        {31, 7, "8"}, {19, 3, "Tempo Sync"}, {36, 1, "Disabled"}, {28, 1, "Global Preset"},
    };
    for (const Case& c : kValues) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.code);
        EXPECT_EQ(model::globalValueText(c.offset, c.code), c.expected);
    }
    EXPECT_EQ(model::globalSettingRows(4), (std::vector<std::string>{"Disabled", "MIDI OUT", "USB"}));
    const auto presetsPerSong = model::globalSettingRows(29);
    ASSERT_FALSE(presetsPerSong.empty());
    EXPECT_EQ(presetsPerSong.front(), "3");
    EXPECT_EQ(model::globalSettingRows(11).size(), 50u);
    struct RowsCase {
        int offset;
        size_t count;
        const char* first;
        const char* last;
    };
    // Counts include the named rows: offset 27 has Preset and 64 setlists, which makes 65, and
    // offset 35 has 1000 to 3000 in steps of 100, which makes 21. Offsets 16 and 63 have no popup,
    // so their list is empty and the first and last texts are not looked at.
    const RowsCase kRows[] = {
        {1, 17, "01", "None"}, {7, 16, "Device.01", "Device.16"}, {8, 129, "000", "None"},
        {9, 128, "000", "127"}, {23, 13, "None", "Out.R"}, {27, 65, "Preset", "Setlist.64"},
        {30, 255, "001", "255"}, {35, 21, "1000 msec", "3000 msec"}, {34, 10, "0", "9"}, {29, 7, "3", "9"},
        {31, 8, "1", "8"}, {16, 0, "", ""}, {63, 0, "", ""},
    };
    for (const RowsCase& c : kRows) {
        SCOPED_TRACE(c.offset);
        const auto rows = model::globalSettingRows(c.offset);
        ASSERT_EQ(rows.size(), c.count);
        if (!rows.empty()) {
            EXPECT_EQ(rows.front(), c.first);
            EXPECT_EQ(rows.back(), c.last);
        }
    }
    // The rows of setting 30 depend on byte 27: with a setlist chosen there are 120 instead of
    // 255. The change has to come after the table above, which expects 255.
    Module1::DataGlb[27] = 3;
    const auto songRows = model::globalSettingRows(30);
    ASSERT_EQ(songRows.size(), 120u);
    EXPECT_EQ(songRows.back(), "120");
    const auto scrollRows = model::tables::maxScrollRows(1);
    ASSERT_FALSE(scrollRows.empty());
    EXPECT_EQ(scrollRows.back(), "128");
    EXPECT_EQ(model::tables::maxScrollRows(255), scrollRows);  // a stored offset above 1 counts as 1
    // The value comes first and the offset second: 5 with offset 7, which counts as 1, reads 006.
    EXPECT_EQ(model::tables::maxScrollText(5, 7), "006");
    const auto firstScrollRows = model::tables::maxScrollRows(0);
    ASSERT_FALSE(firstScrollRows.empty());
    EXPECT_EQ(firstScrollRows.front(), "001");
    EXPECT_EQ(model::serialNumberText(Module1::DataSec), "P000900");
    const std::array<Byte, 4> serial = {'P', 1, 9, 23};
    // The first byte is shown as a letter and the other three as two digits each, so 1, 9, 23
    // reads 010923.
    EXPECT_EQ(model::serialNumberText(serial), "P010923");
}

// Each global setting at both edges of its popup: the codes of the first and the last row
// show those rows, and the first code past either end shows its number ("None" for the
// values whose last row is "None").
TEST_F(Codes, EachGlobalSettingShowsItsEdgeRowsAndThenTheNumber)
{
    // Counts the settings that were really checked. Without the test at the end, empty lists for
    // all offsets would skip the whole loop and still pass.
    int settings = 0;
    for (int offset = 0; offset < 64; ++offset) {
        const auto rows = model::globalSettingRows(offset);
        if (rows.empty())
            continue;
        ++settings;
        SCOPED_TRACE(offset);
        const int first = offset == 29 ? 3 : 0;  // presets per song: row = code - 3
        // For offset 29 the seven rows start at code 3, so the last code is 3 + 7 - 1 = 9, and 10
        // is the first one that shows as a number.
        const int last = first + static_cast<int>(rows.size()) - 1;
        EXPECT_EQ(model::globalValueText(offset, first), rows.front());
        EXPECT_EQ(model::globalValueText(offset, last), rows.back());
        const bool noneAbove = offset == 8 || (offset >= 13 && offset <= 15);
        EXPECT_EQ(model::globalValueText(offset, last + 1), noneAbove ? "None" : model::numberText(last + 1));
        // Only a list that starts above 0 has a code below its first row that a byte can hold; for
        // offset 29 that is 2.
        if (first > 0) {
            EXPECT_EQ(model::globalValueText(offset, first - 1), model::numberText(first - 1));
        }
    }
    EXPECT_GT(settings, 0);
}

TEST_F(Codes, PopupRowsFollowTheirCodes)
{
    // Row and code differ by 39: row 0 is Global, row 170 is code 209 and row 172 is code 211.
    // Code 38 has no row and gives -1, which a caller must not use as an index.
    const auto bpm = model::bpmRows();
    ASSERT_EQ(bpm.size(), 173u);
    EXPECT_EQ(bpm[0], "Global");
    EXPECT_EQ(bpm[170], "209");
    EXPECT_EQ(bpm[171], "Same");
    EXPECT_EQ(model::bpmCode(172), 211);
    EXPECT_EQ(model::bpmRow(38), -1);
    // 128 numbers are followed by None, Inc+, Dec- and Same, so row and code are equal and Same is
    // row 131.
    EXPECT_EQ(model::pcRows(1).size(), 132u);
    EXPECT_EQ(model::pcRows(1)[131], "Same");
    EXPECT_EQ(model::optionalValueRows().size(), 129u);
    EXPECT_EQ(model::channelRows().size(), 17u);
    EXPECT_EQ(model::sysExRows().size(), 65u);
    EXPECT_EQ(model::delayRows().size(), 100u);
    EXPECT_EQ(model::volumeRows().size(), 128u);
    EXPECT_EQ(model::audioTargetRows().size(), 24u);
    EXPECT_EQ(model::switchTypeRows().size(), 18u);
}

TEST_F(Codes, SysExPlacesAndCells)
{
    // Messages are numbered from 1, sixteen to a record and 16 bytes each. Number 64 is the last
    // of record 3, at 15 * 16 = 240. Number 0 means None and has no place, so the result must be
    // tested before it is read.
    EXPECT_EQ(model::sysExPlace(1)->record, 0);
    EXPECT_EQ(model::sysExPlace(17)->record, 1);
    EXPECT_EQ(model::sysExPlace(17)->offset, 0);
    EXPECT_EQ(model::sysExPlace(64)->record, 3);
    EXPECT_EQ(model::sysExPlace(64)->offset, 240);
    EXPECT_FALSE(model::sysExPlace(0));
    EXPECT_FALSE(model::sysExPlace(65));
    // A data byte goes up to 7F. Any byte above that shows as an empty cell, and parsing that text
    // gives back 80 and not the byte that was there.
    EXPECT_EQ(model::tables::sysExCellText(0x80), "--");
    EXPECT_EQ(model::tables::sysExCellText(0xC5), "--");
    EXPECT_EQ(model::tables::sysExCellText(0x0A), "0A");
    EXPECT_EQ(model::tables::parseSysExCell("7F"), Byte{0x7F});
    EXPECT_EQ(model::tables::parseSysExCell("--"), Byte{0x80});
    // A cell takes exactly two digits up to 7F, with capital letters, or two dashes. Blanks are
    // not skipped and a single digit is not completed.
    for (const char* bad : {"80", "F0", "7f", "5", "", "---", " 5"})
        EXPECT_FALSE(model::tables::parseSysExCell(bad)) << bad;
    model::ImageSnapshot image = model::ImageSnapshot::capture();
    image.sys[2][7] = 0xC5;
    image.sys[3][255] = 0xFF;
    image.sys[0][0] = 0x7F;
    // Bytes above 7F all become 80, the one code for an empty cell, while 7F itself is kept.
    model::tables::cleanSysEx(image);
    EXPECT_EQ(image.sys[2][7], 0x80);
    EXPECT_EQ(image.sys[3][255], 0x80);
    EXPECT_EQ(image.sys[0][0], 0x7F);
    // Here the message index starts at 0, unlike the number sysExPlace takes: index 16 is number
    // 17. Comparing addresses proves that the result is a view into the table and not a copy.
    EXPECT_EQ(model::tables::sysExMessage(16).data(), &Module1::DataSys[1][0]);
    EXPECT_EQ(model::tables::sysExMessage(63).data(), &Module1::DataSys[3][240]);
}

TEST_F(Codes, SwitchFlagsAndTypes)
{
    // Each call must keep the bits set by the ones before it, so that the three choices end up
    // together in one byte.
    int flags = 0;
    flags = model::withSwAction(flags, 1);
    flags = model::withPstChange(flags, 2);
    flags = model::withGroup(flags, 3);
    EXPECT_EQ(flags, 0x65);
    EXPECT_EQ(model::pstChangeRow(0x06), 2);
    EXPECT_EQ(model::groupRow(0x65), 3);
    EXPECT_FALSE(model::isPresetSwitchable(model::SwIa, 0x02));
    EXPECT_TRUE(model::isPresetSwitchable(model::SwIa, 0x60));
    // The index is the switch type, 0 to 17, the same order as the 18 rows of the type popup.
    constexpr int kRows[] = {1, 3, 5, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    for (int t = 0; t < 18; ++t)
        EXPECT_EQ(model::switchTypeRowCount(t), kRows[t]) << t;
}

TEST_F(Codes, RecordLayoutHelpers)
{
    std::array<Byte, 192> pst{};
    // Each layer has eight 16-bit words, low byte first, and the Hold layer follows at byte 16.
    // Word 7 of it is at bytes 30 and 31, so bit 11 appears as 08 in byte 31.
    model::preset::setIaSwitch(pst, model::preset::LayerNormal, 0, 0, true);
    model::preset::setIaSwitch(pst, model::preset::LayerHold, 7, 11, true);
    EXPECT_EQ(pst[0], 1);
    EXPECT_EQ(pst[31], 0x08);
    EXPECT_EQ(model::preset::iaWord(pst, model::preset::LayerHold, 7), 0x800);
    // Cells start at byte 56 with 16 to a row: 56 + 16 + 15 = 87.
    EXPECT_EQ(model::preset::cellOffset(1, 15), 87);
    EXPECT_EQ(model::preset::cellOffset(0, 0), 56);
    // A leftover parameter of the old message type. Changing the type must clear it, or the new
    // type would take it as its own value.
    pst[113] = 5;
    model::preset::setMessageType(pst, 0, model::MsgPc);
    EXPECT_EQ(pst[112], 1);
    EXPECT_EQ(pst[113], 0);
    model::preset::setPedalMode(pst, 1);
    EXPECT_EQ(pst[104], 1);
    EXPECT_EQ(pst[106], 128);
    // Presets are numbered 0 to 899. The index 900, one past them, stands for the global entry.
    EXPECT_EQ(model::preset::listName(0), " P.001");
    EXPECT_EQ(model::preset::listName(900), " P.GLB");

    std::array<Byte, 192> target{};
    std::array<Byte, 192> source{};
    // The target is all zeros and the source all nines, so each byte of the target shows whether
    // it was copied. The MIDI part runs from 104 to 175, and the bytes on both sides stay 0.
    source.fill(9);
    model::preset::copyPart(source, target, model::preset::CopyMidi);
    EXPECT_EQ(target[103], 0);
    EXPECT_EQ(target[104], 9);
    EXPECT_EQ(target[110], 9);
    EXPECT_EQ(target[175], 9);
    EXPECT_EQ(target[176], 0);
    model::preset::copyPart(source, target, 4);  // unknown part copies nothing
    EXPECT_EQ(target[0], 0);

    std::array<Byte, 128> swr{};
    // Filled with a value that setType does not write. Bytes 56 to 111 are the Hold half; 55 and
    // 112 must still be 7 afterwards.
    swr.fill(7);
    model::sw::setType(swr, model::sw::HalfHold, model::SwPreset);
    EXPECT_EQ(swr[56], 1);
    EXPECT_EQ(swr[57], 0);
    EXPECT_EQ(swr[58], 128);
    EXPECT_EQ(swr[111], 0);
    EXPECT_EQ(swr[55], 7);
    EXPECT_EQ(swr[112], 7);
    // Twelve switches to a page: 3 * 12 + 9 = 45.
    EXPECT_EQ(model::sw::address(3, 9), 45);

    std::array<Byte, 64> songRec{};
    // Slots store the high byte first, 300 = 1 * 256 + 44, the opposite of the switch words in a
    // preset.
    model::song::setSlotPreset(songRec, 0, 300);
    EXPECT_EQ(songRec[0], 1);
    EXPECT_EQ(songRec[1], 44);
    std::array<Byte, 256> setRec{};
    model::setlist::setSlotSong(setRec, 0, 899);
    EXPECT_EQ(setRec[0], 3);
    EXPECT_EQ(setRec[1], 131);
    // The text counts from 1, so index 899 reads 900 and is followed by its title. An index past
    // the table still shows its number, but with no title.
    EXPECT_EQ(model::setlist::slotText(899), " = (S.900)  Song.900");
    EXPECT_EQ(model::song::slotText(65535), " = (P.65536)  ");

    std::array<Byte, 64> glbTo{};
    std::array<Byte, 64> glbFrom{};
    // The AUDIO group is bytes 17 to 24; the bytes next to it must stay 0.
    glbFrom.fill(1);
    model::glb::copyGroup(glbFrom, glbTo, model::glb::GroupAudio);
    EXPECT_EQ(glbTo[16], 0);
    EXPECT_EQ(glbTo[17], 1);
    EXPECT_EQ(glbTo[24], 1);
    EXPECT_EQ(glbTo[25], 0);
}

TEST_F(Codes, FieldViewsWorkOnTableRowsAndKeepConstness)
{
    auto title = model::preset::title(Module1::DataPst[899]);
    // A writable row must give a writable view and a const row a read-only one. This is checked
    // when the test is compiled, so a helper that drops const breaks the build.
    static_assert(std::is_same_v<decltype(title), std::span<Byte, 16>>);
    const auto& row = Module1::DataSw[45];
    auto swTitle = model::sw::title(row);
    static_assert(std::is_same_v<decltype(swTitle), std::span<const Byte, 16>>);
    EXPECT_EQ(model::decodeTitle(title), "Preset.900");
    EXPECT_EQ(model::decodeTitle(swTitle), "Pst.BPM+");
    EXPECT_EQ(model::sw::message(Module1::DataSw[0], model::sw::HalfHold, 7).data(), &Module1::DataSw[0][107]);
    // Messages take 4 bytes each from byte 112: 112 + 15 * 4 = 172.
    EXPECT_EQ(model::preset::message(Module1::DataPst[0], 15).data(), &Module1::DataPst[0][172]);
    EXPECT_EQ(model::song::slot(Module1::DataSng[0], 8).data(), &Module1::DataSng[0][32]);
    EXPECT_EQ(model::decodeTitle(model::setlist::title(Module1::DataSet[9])), "Setlist.10");
    // The default page titles end in a single character counted on from '1', so the tenth one ends
    // in the character after '9'.
    EXPECT_EQ(model::decodeTitle(model::tables::titleEntry(Module1::DataPgTtl, 9)), "Page.:");
    std::span<Byte> asSpan(Module1::DataDevTtl);
    EXPECT_EQ(model::decodeTitle(model::tables::titleEntry(asSpan, 9)), "Device.10");
}

// Every lookup must take any stored byte without reading outside its tables; the
// sanitizer build turns an out-of-bounds read into a failure.
TEST_F(Codes, EveryLookupAcceptsAnyByte)
{
    using Lookup = std::function<std::string(int)>;
    // The lambdas fix the extra arguments so that each lookup takes one int. Some scale the code
    // to go past larger tables: c * 257 reaches 65535 at 255, and c * 4 passes the 900 presets.
    const Lookup kLookups[] = {
        model::bpmText, model::messageTypeName, model::messageTypeText, model::deviceTitle, model::deviceText,
        model::portName, model::portText, model::channelText,
        [](int c) { return model::pcValueText(c, 0); }, [](int c) { return model::pcValueText(c, 1); },
        [](int c) { return model::pcValueTextFor(c, c); }, [](int c) { return model::pcText(c, 1); },
        model::optionalValueText, model::optionalValueTextOrNone, model::valueText, model::sysRtName,
        model::sysExName, model::delayText, model::delayTimeText, model::volumeText, model::elementName,
        model::switchTypeName, model::swActionName, model::pstChangeName, model::groupName, model::ledName,
        model::audioTargetName, model::polarityName, model::globalCellName, model::globalSettingName,
        [](int c) { return model::sw::pageName(c) + model::sw::switchName(c); },
        [](int c) { return model::song::slotText(c * 257) + model::setlist::slotText(c * 257); },
        [](int c) { return model::tables::sysExCellText(c) + model::tables::deviceRowName(c); },
        [](int c) { return model::preset::listName(c * 4); },
        [](int c) { return std::to_string(model::switchTypeRowCount(c) + model::deviceOffset(c)); },
        [](int c) { return model::sysExPlace(c) ? std::string("x") : std::string(); },
    };
    // Runs one past the byte range at both ends, because a caller may pass an int such as -1 for
    // no selection.
    for (int code = -1; code <= 256; ++code) {
        for (const Lookup& lookup : kLookups)
            EXPECT_LE(lookup(code).size(), 64u) << code;
        for (int offset = -1; offset <= 64; ++offset) {
            const std::string value = model::globalValueText(offset, code);
            EXPECT_FALSE(value.empty()) << offset << " " << code;
            (void)model::globalCellText(offset, code);
            (void)model::globalSettingRows(offset);
        }
    }
    // A first byte of 0 is no printable letter and shows as a number in brackets, and values above
    // 99 keep all three digits.
    std::array<Byte, 4> serial = {0, 255, 255, 255};
    EXPECT_EQ(model::serialNumberText(serial), "[0]255255255");
}

TEST_F(Codes, UnknownCodesShowTheirNumber)
{
    using Lookup = std::function<std::string(int)>;
    // Each number is the code from which on the lookup has no more names. Delay and SysEx names
    // are not listed, since they keep their form for larger codes, as in 100ms and SysEx.65.
    const std::pair<Lookup, int> kFirstUnknown[] = {
        {model::messageTypeName, 8}, {model::portName, 2}, {model::channelText, 17},
        {[](int c) { return model::pcValueText(c, 1); }, 132}, {model::optionalValueText, 129},
        {model::sysRtName, 4}, {model::volumeText, 128},
        {model::switchTypeName, 18}, {model::ledName, 4}, {model::audioTargetName, 24},
        {model::bpmText, 212}, {model::elementName, 32},
    };
    for (const auto& [lookup, first] : kFirstUnknown) {
        for (int code = first; code <= 255; ++code)
            ASSERT_EQ(lookup(code), std::to_string(code)) << code;
    }
}

}  // namespace

// The MIDI box's logic: grid texts of every setting, popup rows and selections for stored
// bytes of any value, the device list texts with either PC# offset, and the merge that a
// General Setting write sends.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/codes.h"
#include "model/titles.h"
#include "pages/global/midi_logic.h"

namespace {

using glbmidi::Byte;

// Builds the title block the tests share: sixteen titles of 16 bytes each, so device code d has
// its text at byte d * 16. The zero is added up to d = 8, which gives Device.09, and d = 9 gives
// Device.10 without it.
std::array<Byte, 256> titles()
{
    std::array<Byte, 256> t{};
    for (int d = 0; d < 16; ++d)
        model::writeTitle("Device." + std::string(d < 9 ? "0" : "") + std::to_string(d + 1),
                          std::span(t).subspan(static_cast<size_t>(d) * 16, 16));
    return t;
}

TEST(MidiGrid, CellTextOfEverySettingAndOfCodesWithoutAText)
{
    auto devTtl = titles();
    // Bytes 32 to 47 are the title of device code 2, and 48 to 63 that of code 3. The first has
    // blanks on both sides, to show that a cell trims them, and the second is empty, which must
    // give empty brackets and not the number.
    model::writeTitle("  Synth  ", std::span(devTtl).subspan(32, 16));
    model::writeTitle("", std::span(devTtl).subspan(48, 16));
    struct Case {
        int offset;
        int code;
        const char* text;
    };
    // The offset is the setting's byte in the global area and the code is the value stored there.
    // A code past the named ones shows as a plain number, as in port 2 or channel 17, but CC# and
    // Off.Value show None for what lies above 127. Max.Value has no None, so its 200 stays a
    // number. Offset 16 has no cell and gives an empty text.
    const Case cases[] = {
        {0, 0, "In Port (MIDI In)"},     {0, 1, "In Port (USB)"},         {0, 2, "In Port (2)"},
        {1, 0, "In Channel (01)"},       {1, 15, "In Channel (16)"},      {1, 16, "In Channel (None)"},
        {1, 17, "In Channel (17)"},      {2, 1, "Out/Thru (Thru)"},       {3, 1, "Dup PC (Skip)"},
        {3, 255, "Dup PC (255)"},        {4, 1, "Send (MIDI Out)"},       {4, 2, "Send (USB)"},
        {5, 1, "Receive (Enabled)"},     {6, 2, "Source (Switches-NC)"},  {6, 4, "Source (4)"},
        {7, 0, "Device (Device.01)"},    {7, 2, "Device (Synth)"},        {7, 3, "Device ()"},
        {7, 16, "Device (16)"},          {8, 0, "CC# (000)"},             {8, 127, "CC# (127)"},
        {8, 128, "CC# (None)"},          {8, 255, "CC# (None)"},          {9, 200, "Max.Value (200)"},
        {10, 0, "Min.Value (000)"},      {11, 5, "Rate (05ms)"},          {11, 49, "Rate (49ms)"},
        {11, 100, "Rate (100ms)"},       {12, 15, "Device (Device.16)"},  {12, 255, "Device (255)"},
        {13, 128, "CC# (None)"},         {14, 7, "On.Value (007)"},       {15, 200, "Off.Value (None)"},
        {16, 0, ""},
        // Leading zeros at one, two and three digits.
        {8, 42, "CC# (042)"},            {9, 5, "Max.Value (005)"},       {9, 64, "Max.Value (064)"},
        {10, 99, "Min.Value (099)"},     {10, 100, "Min.Value (100)"},    {13, 9, "CC# (009)"},
        {13, 10, "CC# (010)"},           {13, 127, "CC# (127)"},
        {14, 99, "On.Value (099)"},      {14, 100, "On.Value (100)"},     {15, 0, "Off.Value (000)"},
        {15, 10, "Off.Value (010)"},     {15, 127, "Off.Value (127)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + "/" + std::to_string(c.code));
        EXPECT_EQ(glbmidi::midiCellText(c.offset, c.code, devTtl), c.text);
    }
}

TEST(MidiGrid, PedalDetailsShowOnlyForTheExpressionSource)
{
    const auto devTtl = titles();
    // Byte 6, the pedal source, stays 0 here, which is Expression, so the pedal's other cells are
    // filled in at first.
    std::array<Byte, 64> glb{};
    glb[7] = 1;
    glb[8] = 128;
    glb[11] = 10;
    glb[12] = 4;
    // The marker text tells a cell that is missing from the list apart from one that is listed
    // with an empty text. The tests below depend on that difference.
    auto cellAt = [](const std::vector<glbmidi::Cell>& cells, int row, int column) -> std::string {
        for (const auto& c : cells)
            if (c.row == row && c.column == column)
                return c.text;
        return "<not written>";
    };

    auto cells = glbmidi::midiListCells(glb, devTtl);
    EXPECT_EQ(cells.size(), 16u);  // one cell per setting
    EXPECT_EQ(cellAt(cells, 2, 1), "Source (Expression)");
    EXPECT_EQ(cellAt(cells, 2, 2), "Device (Device.02)");
    EXPECT_EQ(cellAt(cells, 2, 3), "CC# (None)");
    EXPECT_EQ(cellAt(cells, 2, 6), "Rate (10ms)");
    // Row 0 ends at column 4 and row 1 at column 2, so these two places belong to no setting and
    // must not appear in the list.
    EXPECT_EQ(cellAt(cells, 0, 5), "<not written>");
    EXPECT_EQ(cellAt(cells, 1, 3), "<not written>");

    // With a source other than Expression the five pedal cells are still listed, but with empty
    // text. If they were left out, cellAt would return its marker and a grid filled from the list
    // would keep the old texts.
    for (const Byte source : {Byte{1}, Byte{2}, Byte{3}, Byte{200}}) {
        SCOPED_TRACE(source);
        glb[6] = source;
        cells = glbmidi::midiListCells(glb, devTtl);
        EXPECT_EQ(cellAt(cells, 2, 1), model::globalCellText(6, source));  // the source itself stays
        for (int column = 2; column <= 6; ++column)
            EXPECT_EQ(cellAt(cells, 2, column), "");
        EXPECT_EQ(cellAt(cells, 3, 1), "Device (Device.05)");  // the tempo row stays whole
    }
}

TEST(MidiPopups, RowsLabelsAndSelectionFollowTheStoredBytes)
{
    const auto devTtl = titles();
    std::array<Byte, 64> glb{};
    // Most of these bytes sit at the end of their range, so the selected row is the last one:
    // channel 16 is None, device 15 is Device.16 and CC# 128 is None.
    glb[1] = 16;
    glb[4] = 1;
    glb[7] = 15;
    glb[8] = 128;
    glb[9] = 127;
    glb[11] = 10;

    const auto row0 = glbmidi::midiPopups(0, glb, devTtl);
    EXPECT_EQ(row0[1].label, "In Channel");
    ASSERT_EQ(row0[1].fill.rows.size(), 17u);
    EXPECT_EQ(row0[1].fill.rows[0], "01");
    EXPECT_EQ(row0[1].fill.selected, 16);
    EXPECT_EQ(row0[1].fill.rows[16], "None");
    // Row 0 has four settings, so the popup with index 4 has nothing to edit. An unused popup is
    // labelled Null and carries no rows.
    EXPECT_FALSE(row0[4].inUse);
    EXPECT_EQ(row0[4].label, "Null");
    EXPECT_TRUE(row0[4].fill.rows.empty());

    const auto row1 = glbmidi::midiPopups(1, glb, devTtl);
    EXPECT_EQ(row1[0].label, "Send");
    // The popup spells the port MIDI OUT, while the grid cell of the same setting reads "Send
    // (MIDI Out)". The two texts are separate and must not be merged.
    EXPECT_EQ(row1[0].fill.rows, (std::vector<std::string>{"Disabled", "MIDI OUT", "USB"}));
    EXPECT_EQ(row1[0].fill.selected, 1);
    EXPECT_EQ(row1[1].fill.rows, (std::vector<std::string>{"Disabled", "Enabled"}));
    EXPECT_FALSE(row1[2].inUse);

    auto row2 = glbmidi::midiPopups(2, glb, devTtl);
    const char* labels[] = {"Source", "Device", "CC#", "Max.Value", "Min.Value", "Rate"};
    // The counts follow from the codes: CC# has 000 to 127 and None, which makes 129, the two
    // value popups have 128, and the rate has 0 to 49 ms, which makes 50.
    const size_t sizes[] = {4, 16, 129, 128, 128, 50};
    const char* shown[] = {"Expression", "Device.16", "None", "127", "000", "10ms"};
    for (size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const auto& p = row2[k];
        EXPECT_TRUE(p.inUse);
        EXPECT_EQ(p.label, labels[k]);
        EXPECT_EQ(p.fill.rows.size(), sizes[k]);
        // realRows counts the rows that stand for valid codes. It equals the size of the list here
        // because each stored byte has a row of its own, so none is added.
        EXPECT_EQ(p.fill.realRows, static_cast<int>(sizes[k]));
        // This must stop the test when it fails: a negative selection cast to size_t would index
        // far outside the rows on the next line.
        ASSERT_GE(p.fill.selected, 0);
        EXPECT_EQ(p.fill.rows[static_cast<size_t>(p.fill.selected)], shown[k]);
    }

    // The popup array is filled anew from the changed byte. Only the source popup stays in use,
    // since without it the user could not get back to Expression.
    glb[6] = 3;
    row2 = glbmidi::midiPopups(2, glb, devTtl);
    EXPECT_EQ(row2[0].fill.selected, 3);
    for (size_t k = 1; k < 6; ++k) {
        EXPECT_FALSE(row2[k].inUse);
        EXPECT_EQ(row2[k].label, "Null");
        EXPECT_TRUE(row2[k].fill.rows.empty());
    }

    // Rows run from 0 to 3. A row number on either side of that is accepted and gives unused
    // popups.
    EXPECT_FALSE(glbmidi::midiPopups(-1, glb, devTtl)[0].inUse);
    EXPECT_FALSE(glbmidi::midiPopups(4, glb, devTtl)[0].inUse);
}

// The popups in use by row, with the pedal source at Expression and at any other code: the
// source narrows the pedal row alone, and each row uses its own popups up to its last one.
TEST(MidiPopups, InUseByRowAndPedalSource)
{
    const auto devTtl = titles();
    struct Case {
        int row;
        int source;
        const char* inUse;  // popup numbers
    };
    // Each digit in the string is the index of a popup in use. Row 1 has just Send and Receive,
    // and on row 2 any source but 0 leaves popup 0 alone.
    const Case cases[] = {
        {0, 0, "0123"}, {0, 1, "0123"}, {1, 0, "01"}, {1, 3, "01"},
        {2, 0, "012345"}, {2, 1, "0"}, {2, 255, "0"}, {3, 0, "0123"}, {3, 2, "0123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " source " << c.source);
        std::array<Byte, 64> glb{};
        // All other bytes stay 0, so a difference between the cases can come only from the row and
        // the source.
        glb[6] = static_cast<Byte>(c.source);
        const auto popups = glbmidi::midiPopups(c.row, glb, devTtl);
        std::string used;
        for (int k = 0; k < glbmidi::kMidiPopups; ++k) {
            // The use of a popup can be asked for alone or read from the full popup list. Both
            // answers must agree for every index, or a caller could treat a popup as live while
            // its rows are empty.
            EXPECT_EQ(glbmidi::midiPopupInUse(c.row, k, glb), popups[static_cast<size_t>(k)].inUse) << k;
            if (popups[static_cast<size_t>(k)].inUse)
                used += static_cast<char>('0' + k);
        }
        EXPECT_EQ(used, c.inUse);
    }
}

TEST(MidiPopups, StoredBytesWithoutARowShowTheirNumberInAnExtraRow)
{
    const auto devTtl = titles();
    // The first value past each popup's rows, and values further on.
    struct Stored {
        Byte inPort;       // two rows
        Byte pedalDevice;  // sixteen devices
        Byte rate;         // up to 49 ms
        Byte tempoDevice;
    };
    // The first set is one past the end of each list: 2 for two ports, 16 for sixteen devices, 50
    // for rates 0 to 49. In the second, device 20 and rate 77 still land on rows 16 and 50,
    // because the extra row goes right behind the real ones whatever the number is.
    for (const Stored v : {Stored{2, 16, 50, 16}, Stored{2, 20, 77, 255}}) {
        SCOPED_TRACE(testing::Message() << int{v.pedalDevice} << " " << int{v.rate});
        std::array<Byte, 64> glb{};
        glb[0] = v.inPort;
        // The source must be Expression, or the pedal's device and rate popups would be unused and
        // have no rows to check.
        glb[6] = 0;
        glb[7] = v.pedalDevice;
        glb[11] = v.rate;
        glb[12] = v.tempoDevice;
        const auto row0 = glbmidi::midiPopups(0, glb, devTtl);
        // realRows stays 2 although the list has 3 entries, which is how the extra row can be told
        // from the ones that stand for valid codes.
        EXPECT_EQ(row0[0].fill.realRows, 2);
        ASSERT_EQ(row0[0].fill.rows.size(), 3u);
        EXPECT_EQ(row0[0].fill.rows.back(), std::to_string(v.inPort));
        EXPECT_EQ(row0[0].fill.selected, 2);
        const auto row2 = glbmidi::midiPopups(2, glb, devTtl);
        ASSERT_EQ(row2[1].fill.rows.size(), 17u);
        EXPECT_EQ(row2[1].fill.rows[16], std::to_string(v.pedalDevice));
        EXPECT_EQ(row2[1].fill.selected, 16);
        ASSERT_EQ(row2[5].fill.rows.size(), 51u);
        EXPECT_EQ(row2[5].fill.rows[50], std::to_string(v.rate));
        EXPECT_EQ(row2[5].fill.selected, 50);
        // The fill is copied here, so it does not depend on the lifetime of the popup list that
        // midiPopups returned.
        const auto tempo = glbmidi::midiPopups(3, glb, devTtl)[0].fill;
        ASSERT_EQ(tempo.rows.size(), 17u);
        EXPECT_EQ(tempo.rows[16], std::to_string(v.tempoDevice));
        EXPECT_EQ(tempo.selected, 16);
    }
}

TEST(MidiPopups, EachPopupEditsTheByteOfItsColumn)
{
    // Row by row, popups 1..6; -1: the popup edits nothing on that row.
    const int bytes[4][6] = {{0, 1, 2, 3, 10, 11}, {4, 5, -1, -1, 10, 11}, {6, 7, 8, 9, 10, 11},
                             {12, 13, 14, 15, 10, 11}};
    // The last two popups map to bytes 10 and 11 on every row, also on rows where they are not in
    // use. A byte number from midiEditByte therefore does not mean that the popup may be edited;
    // midiPopupInUse answers that.
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(k));
            EXPECT_EQ(glbmidi::midiEditByte(row, k).value_or(-1), bytes[row][k]);
        }
    }
    EXPECT_FALSE(glbmidi::midiEditByte(4, 0).has_value());
    EXPECT_FALSE(glbmidi::midiEditByte(0, 6).has_value());
}

TEST(DeviceList, TextsWithOffsetZeroAndOne)
{
    std::array<Byte, 256> info{};
    // Writes the first four bytes of a device's 16-byte record: port, channel, PC# offset and
    // maximum.
    auto set = [&info](int d, Byte port, Byte channel, Byte offset, Byte max) {
        info[static_cast<size_t>(d) * 16] = port;
        info[static_cast<size_t>(d) * 16 + 1] = channel;
        info[static_cast<size_t>(d) * 16 + 2] = offset;
        info[static_cast<size_t>(d) * 16 + 3] = max;
    };
    set(0, 0, 0, 1, 127);
    set(1, 1, 16, 0, 127);
    set(2, 0, 15, 0, 0);
    set(3, 0, 15, 1, 0);
    set(4, 0, 0, 0, 5);
    set(5, 7, 40, 5, 200);  // codes from outside the editor; offset 5 counts as 1
    set(6, 1, 8, 0, 42);
    set(7, 0, 9, 1, 98);
    set(8, 0, 1, 1, 99);
    using Row = std::array<std::string, 5>;
    // The maximum is shown as the stored value plus the offset, in three digits: 127 with offset 1
    // reads 128, and with offset 0 it reads 127.
    EXPECT_EQ(glbmidi::devListCells(info, 0, "Device.01"), (Row{"Device.01", "MIDI OUT", "01", "1", "128"}));
    EXPECT_EQ(glbmidi::devListCells(info, 1, "Amp"), (Row{"Amp", "USB", "None", "0", "127"}));
    EXPECT_EQ(glbmidi::devListCells(info, 2, ""), (Row{"", "MIDI OUT", "16", "0", "000"}));
    EXPECT_EQ(glbmidi::devListCells(info, 3, ""), (Row{"", "MIDI OUT", "16", "1", "001"}));
    EXPECT_EQ(glbmidi::devListCells(info, 4, ""), (Row{"", "MIDI OUT", "01", "0", "005"}));
    // The offset column prints the stored 5 as it is, but the maximum adds only 1, so 200 reads
    // 201.
    EXPECT_EQ(glbmidi::devListCells(info, 5, ""), (Row{"", "7", "40", "5", "201"}));
    EXPECT_EQ(glbmidi::devListCells(info, 6, ""), (Row{"", "USB", "09", "0", "042"}));
    // 98 + 1 gives 099 and, on the next line, 99 + 1 gives 100: the padding is applied after the
    // offset is added.
    EXPECT_EQ(glbmidi::devListCells(info, 7, ""), (Row{"", "MIDI OUT", "10", "1", "099"}));
    EXPECT_EQ(glbmidi::devListCells(info, 8, ""), (Row{"", "MIDI OUT", "02", "1", "100"}));
}

TEST(DeviceList, PopupsNumberTheMaximumWithTheOffset)
{
    std::array<Byte, 256> info{};
    auto devTtl = titles();
    model::writeTitle("   Amp", std::span(devTtl).subspan(16, 16));
    // Bytes 16 to 19 belong to device 1, the one asked for below.
    info[16] = 1;
    info[17] = 16;
    info[18] = 1;
    info[19] = 127;
    auto view = glbmidi::devPopups(info, devTtl, 1);
    EXPECT_EQ(view.title, "Amp");
    EXPECT_EQ(view.fills[0].rows, (std::vector<std::string>{"MIDI OUT", "USB"}));
    EXPECT_EQ(view.fills[0].selected, 1);
    EXPECT_EQ(view.fills[1].selected, 16);
    EXPECT_EQ(view.fills[1].rows[16], "None");
    EXPECT_EQ(view.fills[2].rows, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(view.fills[2].selected, 1);
    // The maximum has no row for 0, so row r stands for a stored r + 1. With offset 1 the first
    // row, stored 1, reads 2, and the last, stored 127, reads 128. The stored 127 is thus selected
    // at row 126.
    ASSERT_EQ(view.fills[3].rows.size(), 127u);
    EXPECT_EQ(view.fills[3].rows.front(), "2");
    EXPECT_EQ(view.fills[3].rows.back(), "128");
    EXPECT_EQ(view.fills[3].selected, 126);

    struct Case {
        int offset;
        int stored;
        int selected;
        const char* shown;
        size_t rows;
    };
    // A stored 0 lies below the first row and 128 or more above the last; both get the extra row
    // at index 127. The number shown there has the offset added as well: offset 9 counts as 1, so
    // 200 reads 201.
    const Case cases[] = {{0, 127, 126, "127", 127}, {0, 5, 4, "5", 127}, {1, 1, 0, "2", 127},
                          {0, 0, 127, "0", 128},     {1, 0, 127, "1", 128}, {9, 200, 127, "201", 128},
                          {0, 128, 127, "128", 128}, {1, 128, 127, "129", 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + "/" + std::to_string(c.stored));
        const auto fill = glbmidi::maxScrollFill(c.offset, c.stored);
        EXPECT_EQ(fill.realRows, 127);
        ASSERT_EQ(fill.rows.size(), c.rows);
        EXPECT_EQ(fill.selected, c.selected);
        EXPECT_EQ(fill.rows[static_cast<size_t>(fill.selected)], c.shown);
    }
    // Each device byte at the first value past its popup's rows: an extra row with the
    // number, the maximum numbered with the offset that a stored 2 counts as.
    info[32] = 2;
    info[33] = 17;
    info[34] = 2;
    info[35] = 128;
    view = glbmidi::devPopups(info, devTtl, 2);
    const char* const pastShown[] = {"2", "17", "2", "129"};
    // In the first three popups the code equals the row, so the first value without a row equals
    // the count. The maximum starts at 1, so there it is 128, one more than its 127 rows.
    const int pastRows[] = {2, 17, 2, 127};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto& fill = view.fills[k];
        EXPECT_EQ(fill.realRows, pastRows[k]);
        ASSERT_EQ(fill.rows.size(), static_cast<size_t>(pastRows[k] + 1));
        EXPECT_EQ(fill.selected, pastRows[k]);
        EXPECT_EQ(fill.rows.back(), pastShown[k]);
    }

    // Row r stores r + 1 in the maximum; the other popups store the row.
    EXPECT_EQ(glbmidi::devEditValue(3, 0), 1);
    EXPECT_EQ(glbmidi::devEditValue(3, 126), 127);
    EXPECT_EQ(glbmidi::devEditValue(1, 16), 16);
}

TEST(DeviceTitle, ShownInThePedalCellOnlyForTheExpressionSource)
{
    // The pedal names device 4 and the tempo device 9: each clause of the pedal rule (the
    // Expression source, the pedal's own device) tried alone, and the tempo rule beside it.
    struct Case {
        int source;
        int device;
        bool pedal;
        bool tempo;
    };
    // The tempo answer depends on the device alone: device 9 is reported with source 0 and with
    // source 1. The pedal answer needs both source 0 and device 4.
    const Case cases[] = {
        {0, 4, true, false}, {0, 9, false, true}, {0, 3, false, false},
        {1, 4, false, false}, {1, 9, false, true}, {200, 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << " device " << c.device);
        std::array<Byte, 64> glb{};
        glb[6] = static_cast<Byte>(c.source);
        glb[7] = 4;
        glb[12] = 9;
        EXPECT_EQ(glbmidi::titleShownIn(glb, c.device).pedal, c.pedal);
        EXPECT_EQ(glbmidi::titleShownIn(glb, c.device).tempo, c.tempo);
    }
}

TEST(GeneralSettingWrite, SendsTheControllersBytesWithTheMidiGroupOfTheImage)
{
    std::array<Byte, 64> controller{};
    std::array<Byte, 64> image{};
    // The two areas share no value, 100 to 163 against 0 to 63, so each byte of the result shows
    // which area it came from.
    for (size_t i = 0; i < 64; ++i) {
        controller[i] = static_cast<Byte>(100 + i);
        image[i] = static_cast<Byte>(i);
    }
    const auto plan = global::mergeGroupWrite(controller, image, 0);
    for (size_t i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        // Group 0 is bytes 0 to 15. Byte 15 goes out as the image's 15 and byte 16 as the
        // controller's 116, so unsent edits in other groups do not reach the controller.
        EXPECT_EQ(plan.outgoing[i], i < 16 ? image[i] : controller[i]);
        // The image keeps its own AUDIO and OTHERS bytes, edited or not.
        if ((i >= 17 && i <= 24) || (i >= 27 && i <= 36) || i < 16) {
            EXPECT_EQ(plan.image[i], image[i]);
        }
    }
}

}  // namespace

// Row texts of the preset page: lists, popups, the MIDI message list and its editor.
#include <gtest/gtest.h>

#include "pages/preset/preset_texts.h"

namespace {

using preset::Devices;
using preset::MidiMessage;

// Sixteen device titles with two special entries: device 3 has an empty title, and device 2 has an
// offset of 1, so its program numbers are shown counting from 1.
Devices testDevices()
{
    Devices d;
    for (size_t n = 0; n < 16; ++n)
        d.titles[n] = "Dev" + std::to_string(n);
    d.titles[3] = "";
    d.offsets[2] = 1;
    return d;
}

TEST(PresetTexts, ListAndPopupRows)
{
    // Labels count from 1 while indexes count from 0. Index 900, the last record, gets a name in
    // place of a number.
    EXPECT_EQ(preset::presetRowLabel(0), " P.001");
    EXPECT_EQ(preset::presetRowLabel(9), " P.010");
    EXPECT_EQ(preset::presetRowLabel(899), " P.900");
    EXPECT_EQ(preset::presetRowLabel(900), " P.GLB");
    EXPECT_EQ(preset::midiRowLabel(0), "MIDI.01");
    EXPECT_EQ(preset::midiRowLabel(15), "MIDI.16");

    // Row 0 is "Global", rows 1 to 170 are the tempos 40 to 209 (row + 39), and two named rows
    // follow: 1 + 170 + 2 = 173.
    const auto bpm = preset::bpmRows();
    ASSERT_EQ(bpm.size(), 173u);
    EXPECT_EQ(bpm[0], "Global");
    EXPECT_EQ(bpm[1], "040");
    EXPECT_EQ(bpm[120 - 39], "120");
    EXPECT_EQ(bpm[170], "209");
    EXPECT_EQ(bpm[171], "Same");
    EXPECT_EQ(bpm[172], "None");

    // Row r stands for (r - 97) / 2 dB: row 0 gives -48.5 and row 127 gives +15.0. Zero carries a
    // blank where the others have a sign, which keeps the texts aligned.
    const auto vol = preset::volumeRows();
    ASSERT_EQ(vol.size(), 128u);
    struct Case { int row; const char* text; };
    for (const Case c : {Case{0, "-48.5 dB"}, {1, "-48.0 dB"}, {95, "-1.0 dB"}, {96, "-0.5 dB"},
                         {97, " 0.0 dB"}, {98, "+0.5 dB"}, {99, "+1.0 dB"}, {126, "+14.5 dB"},
                         {127, "+15.0 dB"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(vol[static_cast<size_t>(c.row)], c.text);
    }
}

TEST(PresetTexts, StoredValueWithoutRowShowsItsNumberInAnExtraRow)
{
    // A value that has a row is selected directly and adds nothing to the list.
    const auto inRange = preset::fillFor(preset::bpmRows(), 171);
    EXPECT_EQ(inRange.selected, 171);
    EXPECT_EQ(inRange.rows.size(), 173u);

    // The rows cover 0 to 127, so 255 is appended as row 128 and selected there. realRows still
    // reports 128, which lets a caller tell the extra row from the real ones.
    const auto outside = preset::fillFor(preset::numberRows(128), 255);
    EXPECT_EQ(outside.realRows, 128);
    ASSERT_EQ(outside.rows.size(), 129u);
    EXPECT_EQ(outside.selected, 128);
    EXPECT_EQ(outside.rows.back(), "255");

    // A tempo byte of 0 becomes row -39. A negative value must not be used as an index, so it
    // takes the extra row too, here row 173 after rows 0 to 172.
    const auto negative = preset::fillFor(preset::bpmRows(), 0 - 39);
    ASSERT_FALSE(negative.rows.empty());
    EXPECT_EQ(negative.rows.back(), "-39");
    EXPECT_EQ(negative.selected, 173);
}

TEST(PresetTexts, MidiListRowForEveryTypeAndBoundary)
{
    // msg holds the type, the device or port, the number and the value. The four cells are the
    // list's columns, and those a type does not use stay empty whatever the stored bytes are: type
    // 0 ignores 5, 9, 9.
    struct Case {
        MidiMessage msg;
        std::array<const char*, 4> cells;
    };
    // PC numbers 0 to 127 are shown with the device's offset added, 128 to 130 are named, and from
    // 131 up the text is "Same". With offset 1 a stored 127 shows as 128, while a stored 128 shows
    // as "None". SysEx and delay numbers are padded to two digits and may grow to three.
    const Case cases[] = {
        {{0, 5, 9, 9}, {"Msg (None)", "", "", ""}},
        {{1, 0, 0, 77}, {"Msg (PC)", "Device (Dev0)", "PC# (000)", ""}},
        {{1, 0, 127, 0}, {"Msg (PC)", "Device (Dev0)", "PC# (127)", ""}},
        {{1, 2, 0, 0}, {"Msg (PC)", "Device (Dev2)", "PC# (001)", ""}},
        {{1, 2, 127, 0}, {"Msg (PC)", "Device (Dev2)", "PC# (128)", ""}},
        {{1, 2, 128, 0}, {"Msg (PC)", "Device (Dev2)", "PC# (None)", ""}},
        {{1, 0, 129, 0}, {"Msg (PC)", "Device (Dev0)", "PC# (Inc+)", ""}},
        {{1, 0, 130, 0}, {"Msg (PC)", "Device (Dev0)", "PC# (Dec-)", ""}},
        {{1, 0, 131, 0}, {"Msg (PC)", "Device (Dev0)", "PC# (Same)", ""}},
        {{1, 0, 200, 0}, {"Msg (PC)", "Device (Dev0)", "PC# (Same)", ""}},
        // Leading zeros at one, two and three digits, with and without the offset.
        {{1, 0, 42, 0}, {"Msg (PC)", "Device (Dev0)", "PC# (042)", ""}},
        {{1, 2, 9, 0}, {"Msg (PC)", "Device (Dev2)", "PC# (010)", ""}},
        {{1, 2, 99, 0}, {"Msg (PC)", "Device (Dev2)", "PC# (100)", ""}},
        {{1, 3, 1, 0}, {"Msg (PC)", "Device ()", "PC# (001)", ""}},
        {{2, 1, 7, 0}, {"Msg (CC)", "Device (Dev1)", "CC# (007)", "Value (000)"}},
        {{2, 1, 200, 255}, {"Msg (CC)", "Device (Dev1)", "CC# (200)", "Value (255)"}},
        {{2, 1, 42, 9}, {"Msg (CC)", "Device (Dev1)", "CC# (042)", "Value (009)"}},
        {{2, 1, 100, 64}, {"Msg (CC)", "Device (Dev1)", "CC# (100)", "Value (064)"}},
        {{3, 4, 60, 127}, {"Msg (Note On)", "Device (Dev4)", "Note# (060)", "Velocity (127)"}},
        {{4, 15, 60, 127}, {"Msg (Note Off)", "Device (Dev15)", "Note# (060)", "Velocity (127)"}},
        {{3, 4, 5, 9}, {"Msg (Note On)", "Device (Dev4)", "Note# (005)", "Velocity (009)"}},
        {{3, 4, 127, 64}, {"Msg (Note On)", "Device (Dev4)", "Note# (127)", "Velocity (064)"}},
        {{4, 15, 0, 99}, {"Msg (Note Off)", "Device (Dev15)", "Note# (000)", "Velocity (099)"}},
        {{4, 15, 100, 5}, {"Msg (Note Off)", "Device (Dev15)", "Note# (100)", "Velocity (005)"}},
        {{5, 1, 2, 9}, {"Msg (SysRT)", "Port (USB)", "Msg (Continue)", ""}},
        {{5, 0, 3, 0}, {"Msg (SysRT)", "Port (MIDI OUT)", "Msg (Stop)", ""}},
        {{6, 9, 0, 0}, {"Msg (SysEx)", "", "Msg (None)", ""}},
        {{6, 0, 5, 0}, {"Msg (SysEx)", "", "Msg (SysEx.05)", ""}},
        {{6, 0, 64, 0}, {"Msg (SysEx)", "", "Msg (SysEx.64)", ""}},
        {{6, 0, 65, 0}, {"Msg (SysEx)", "", "Msg (SysEx.65)", ""}},
        {{6, 0, 100, 0}, {"Msg (SysEx)", "", "Msg (SysEx.100)", ""}},
        {{7, 0, 0, 0}, {"Msg (Delay)", "", "Time (00ms)", ""}},
        {{7, 0, 7, 0}, {"Msg (Delay)", "", "Time (07ms)", ""}},
        {{7, 0, 99, 0}, {"Msg (Delay)", "", "Time (99ms)", ""}},
        {{7, 0, 100, 0}, {"Msg (Delay)", "", "Time (100ms)", ""}},
        // Stored codes that name nothing show as their numbers.
        {{8, 0, 0, 0}, {"Msg (8)", "", "", ""}},
        {{9, 0, 0, 0}, {"Msg (9)", "", "", ""}},
        {{255, 255, 255, 255}, {"Msg (255)", "", "", ""}},
        {{2, 200, 1, 1}, {"Msg (CC)", "Device (200)", "CC# (001)", "Value (001)"}},
        {{1, 200, 5, 0}, {"Msg (PC)", "Device (200)", "PC# (005)", ""}},
        {{5, 7, 9, 0}, {"Msg (SysRT)", "Port (7)", "Msg (9)", ""}},
        // The first code past each table.
        {{2, 16, 1, 1}, {"Msg (CC)", "Device (16)", "CC# (001)", "Value (001)"}},
        {{1, 16, 5, 0}, {"Msg (PC)", "Device (16)", "PC# (005)", ""}},
        {{1, 0, 132, 0}, {"Msg (PC)", "Device (Dev0)", "PC# (Same)", ""}},
        {{5, 2, 4, 0}, {"Msg (SysRT)", "Port (2)", "Msg (4)", ""}},
    };
    const Devices devices = testDevices();
    for (const Case& c : cases) {
        // Prints the four stored bytes with a failure, since the cases have no names of their own.
        SCOPED_TRACE(::testing::Message() << c.msg[0] << "," << c.msg[1] << "," << c.msg[2] << "," << c.msg[3]);
        const auto cells = preset::midiRowTexts(c.msg, devices);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(cells[i], c.cells[i]) << "column " << i + 1;
    }
}

TEST(PresetTexts, MidiEditorLayoutForEachType)
{
    // Expected state of one popup; a row count of 0 stands for an inactive one.
    struct Field { const char* label; size_t rows; const char* first; const char* last; int selected; };
    struct Case { MidiMessage msg; std::array<Field, 3> fields; };
    // What an unused popup must look like: label "Null", no rows and -1 as the selection.
    const Field off{"Null", 0, "", "", -1};
    // The PC list has 128 numbers and 4 named rows, 132 in all. Types 6 and 7 leave the first
    // field inactive but keep their number in the second, so a field's position follows the
    // message byte it edits.
    const Case cases[] = {
        {{0, 0, 0, 0}, {off, off, off}},
        {{1, 0, 5, 0}, {Field{"Device", 16, "Dev0", "Dev15", 0}, {"PC#", 132, "000", "Same", 5}, off}},
        {{1, 2, 131, 0}, {Field{"Device", 16, "Dev0", "Dev15", 2}, {"PC#", 132, "001", "Same", 131}, off}},
        {{2, 5, 74, 100}, {Field{"Device", 16, "Dev0", "Dev15", 5}, {"CC#", 128, "000", "127", 74},
                           {"Value", 128, "000", "127", 100}}},
        {{3, 1, 60, 1}, {Field{"Device", 16, "Dev0", "Dev15", 1}, {"Note#", 128, "000", "127", 60},
                         {"Velocity", 128, "000", "127", 1}}},
        {{4, 1, 60, 1}, {Field{"Device", 16, "Dev0", "Dev15", 1}, {"Note#", 128, "000", "127", 60},
                         {"Velocity", 128, "000", "127", 1}}},
        {{5, 1, 3, 0}, {Field{"Port", 2, "MIDI OUT", "USB", 1}, {"SysRT", 4, "None", "Stop", 3}, off}},
        {{6, 0, 64, 0}, {off, Field{"SysEx", 65, "None", "SysEx.64", 64}, off}},
        {{7, 0, 99, 0}, {off, Field{"Time", 100, "00ms", "99ms", 99}, off}},
        {{9, 0, 0, 0}, {off, off, off}},
        // A value without a row gets one extra row with its number, selected.
        {{2, 16, 128, 255}, {Field{"Device", 17, "Dev0", "16", 16}, {"CC#", 129, "000", "128", 128},
                             {"Value", 129, "000", "255", 128}}},
    };
    const Devices devices = testDevices();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.msg[0] << "," << c.msg[1] << "," << c.msg[2] << "," << c.msg[3]);
        const auto view = preset::midiEditorView(c.msg, devices);
        // Types 0 to 7 have real rows; the extra row for an unknown type is not counted here.
        EXPECT_EQ(view.type.realRows, 8);
        if (c.msg[0] <= 7) {
            EXPECT_EQ(view.type.selected, c.msg[0]);
        } else {
            // Type 9 has no row, so its number is looked up through the selection instead of being
            // used as the row.
            EXPECT_EQ(view.type.rows[static_cast<size_t>(view.type.selected)], std::to_string(c.msg[0]));
        }
        for (size_t i = 0; i < 3; ++i) {
            // The type is popup 1, so field i is reported as popup i + 2.
            SCOPED_TRACE(i + 2);
            const auto& f = view.fields[i];
            const Field& want = c.fields[i];
            EXPECT_EQ(f.label, want.label);
            EXPECT_EQ(f.active, want.rows != 0);
            ASSERT_EQ(f.fill.rows.size(), want.rows);
            EXPECT_EQ(f.fill.selected, want.selected);
            // front() and back() are undefined on an empty vector, so inactive fields must skip
            // them.
            if (want.rows != 0) {
                EXPECT_EQ(f.fill.rows.front(), want.first);
                EXPECT_EQ(f.fill.rows.back(), want.last);
            }
        }
    }
}

// The rows of popups 3 and 4 carry the list's number formats: one, two and three digits.
TEST(PresetTexts, MidiEditorRowsWithLeadingZeros)
{
    // Each case checks the text of a single row, because the layout test above looks at no more
    // than the first and last row of a list.
    struct Case {
        MidiMessage msg;
        size_t field;  // 0: popup 2
        size_t row;
        const char* text;
    };
    // Padding is applied after the offset: for device 2, row 98 shows "099" and row 99 shows
    // "100".
    const Case cases[] = {
        {{1, 0, 0, 0}, 1, 9, "009"},      {{1, 0, 0, 0}, 1, 42, "042"},
        {{1, 2, 0, 0}, 1, 9, "010"},      {{1, 2, 0, 0}, 1, 98, "099"},    {{1, 2, 0, 0}, 1, 99, "100"},
        {{2, 0, 0, 0}, 1, 7, "007"},      {{2, 0, 0, 0}, 1, 64, "064"},
        {{2, 0, 0, 0}, 2, 9, "009"},      {{2, 0, 0, 0}, 2, 99, "099"},
        {{3, 0, 0, 0}, 1, 5, "005"},      {{3, 0, 0, 0}, 1, 60, "060"},
        {{3, 0, 0, 0}, 2, 9, "009"},      {{3, 0, 0, 0}, 2, 64, "064"},
        {{4, 0, 0, 0}, 1, 7, "007"},      {{4, 0, 0, 0}, 1, 99, "099"},
        {{4, 0, 0, 0}, 2, 1, "001"},      {{4, 0, 0, 0}, 2, 10, "010"},
        {{6, 0, 0, 0}, 1, 9, "SysEx.09"},
    };
    const Devices devices = testDevices();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.msg[0] << " popup " << c.field + 2 << " row " << c.row);
        const auto view = preset::midiEditorView(c.msg, devices);
        const auto& rows = view.fields[c.field].fill.rows;
        // Stops the test before a list that is too short is indexed past its end.
        ASSERT_LT(c.row, rows.size());
        EXPECT_EQ(rows[c.row], c.text);
    }
}

TEST(PresetTexts, PcNumbersFollowTheStoredDevicesOffset)
{
    // The offset shifts the 128 numbers but not the named rows: row 127 reads "128", and row 128
    // is still "None".
    const auto withOffset = preset::midiEditorView({1, 2, 0, 0}, testDevices());
    EXPECT_EQ(withOffset.fields[1].fill.rows[127], "128");
    EXPECT_EQ(withOffset.fields[1].fill.rows[128], "None");
    EXPECT_EQ(withOffset.fields[1].fill.rows[129], "Inc+");
    EXPECT_EQ(withOffset.fields[1].fill.rows[130], "Dec-");
    // Device 99 lies outside the 16 stored offsets, so the numbers must start at 000 as with
    // offset 0.
    const auto unknownDevice = preset::midiEditorView({1, 99, 0, 0}, testDevices());
    EXPECT_EQ(unknownDevice.fields[1].fill.rows[0], "000");
}

TEST(PresetTexts, PedalBoxByMode)
{
    std::array<std::string, 16> titles;
    titles[0] = "First";
    // The bytes are mode, device, CC number, maximum, minimum and beginning value. In mode 0 the
    // five fields are inactive although their bytes hold values.
    const auto global = preset::xpdlView({0, 0, 128, 127, 0, 128}, titles);
    EXPECT_EQ(global.mode.selected, 0);
    for (const auto& f : global.fields) {
        EXPECT_FALSE(f.active);
        EXPECT_EQ(f.label, "Null");
        EXPECT_TRUE(f.fill.rows.empty());
    }

    const auto pst = preset::xpdlView({1, 0, 128, 127, 0, 128}, titles);
    const char* labels[] = {"Device", "CC#", "Max. Value", "Min. Value", "Beg. Value"};
    // The CC number and the beginning value have 129 rows because 128 means "None" there; the
    // maximum and minimum stop at 127.
    const size_t rows[] = {16, 129, 128, 128, 129};
    const char* shown[] = {"First", "None", "127", "000", "None"};
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k + 1);
        const auto& f = pst.fields[k];
        EXPECT_TRUE(f.active);
        EXPECT_EQ(f.label, labels[k]);
        EXPECT_EQ(f.fill.rows.size(), rows[k]);
        // Goes through the selection to the text the user would see, so a right row count with a
        // wrong selected row still fails.
        EXPECT_EQ(f.fill.rows[static_cast<size_t>(f.fill.selected)], shown[k]);
    }

    // Every pedal byte at 255, and each at the first code past its rows: the mode counts as
    // "Preset", each value shows as its number in an extra row.
    const std::array<int64_t, 6> firstPast = {2, 16, 129, 128, 128, 129};
    // The first set tests values far outside; in the second each value equals its list's row
    // count, the point where a bounds check that is off by one would pick a row that does not
    // exist.
    for (const auto& bytes : {std::array<int64_t, 6>{255, 255, 255, 255, 255, 255}, firstPast}) {
        SCOPED_TRACE(bytes[1]);
        const auto odd = preset::xpdlView(bytes, titles);
        // The extra row comes directly after the real ones, so its index equals realRows.
        ASSERT_EQ(odd.mode.selected, odd.mode.realRows);
        EXPECT_EQ(odd.mode.rows[static_cast<size_t>(odd.mode.selected)], std::to_string(bytes[0]));
        for (size_t k = 0; k < 5; ++k) {
            const auto& f = odd.fields[k];
            EXPECT_TRUE(f.active);
            ASSERT_EQ(f.fill.selected, f.fill.realRows);
            // Byte 0 is the mode, so field k is filled from byte k + 1.
            EXPECT_EQ(f.fill.rows[static_cast<size_t>(f.fill.selected)], std::to_string(bytes[k + 1]));
        }
    }
}

}  // namespace

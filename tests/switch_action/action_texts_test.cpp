// Texts and popup layouts of the switch MIDI message list and editor and of the audio
// assignments.
#include <gtest/gtest.h>

#include "pages/switch/action_texts.h"

namespace {

using swaction::MidiMessage;

// Devices with three traits the tests depend on: numbered titles, a blank title at 3 and an offset
// of 1 at device 1. Device 0 serves as the one with offset 0.
model::Devices testDevices()
{
    model::Devices d;
    for (size_t n = 0; n < 16; ++n)
        d.titles[n] = "Dev" + std::to_string(n);
    // A blank title must still count as a device: the list shows "Device ()" and the popup keeps
    // its row, so the rows behind it do not move up.
    d.titles[3] = "";
    // The offset is added to the program numbers shown for this device, so a stored 0 reads "001";
    // the stored byte itself does not include it.
    d.offsets[1] = 1;
    return d;
}

// A message holds its type, the device or port, the CC or note number, the On value and the Off
// value, in that order. The cells are the five list columns in the same order.
struct RowCase {
    MidiMessage msg;
    int typeSw;
    std::array<const char*, 5> cells;
};

TEST(SwMidiListTexts, EveryMessageTypeWithItsBoundaries)
{
    // The offset applies to stored numbers up to 127 only: with offset 1, 127 reads "128", while
    // 128 reads "None" and not "129". The CC number column has no such codes, so 128 stays "128"
    // there, though 128 as a value is "None". SysEx and delay numbers are padded to two digits and
    // may grow to three.
    const RowCase cases[] = {
        {{0, 5, 9, 9, 9}, 2, {"Msg (None)", "", "", "", ""}},
        // PC: device offset 0 and 1, the named codes, and everything above 131 as Same.
        {{1, 0, 0, 0, 127}, 2, {"Msg (PC)", "Device (Dev0)", "", "On.PC# (000)", "Off.PC# (127)"}},
        {{1, 1, 0, 0, 127}, 2, {"Msg (PC)", "Device (Dev1)", "", "On.PC# (001)", "Off.PC# (128)"}},
        {{1, 1, 0, 128, 129}, 3, {"Msg (PC)", "Device (Dev1)", "", "On.PC# (None)", "Off.PC# (Inc+)"}},
        {{1, 0, 0, 130, 131}, 2, {"Msg (PC)", "Device (Dev0)", "", "On.PC# (Dec-)", "Off.PC# (Same)"}},
        {{1, 1, 0, 132, 255}, 2, {"Msg (PC)", "Device (Dev1)", "", "On.PC# (Same)", "Off.PC# (Same)"}},
        {{1, 0, 0, 200, 0}, 2, {"Msg (PC)", "Device (Dev0)", "", "On.PC# (Same)", "Off.PC# (000)"}},
        // Leading zeros at one, two and three digits in every padded column.
        {{1, 0, 0, 9, 42}, 2, {"Msg (PC)", "Device (Dev0)", "", "On.PC# (009)", "Off.PC# (042)"}},
        {{1, 1, 0, 9, 99}, 3, {"Msg (PC)", "Device (Dev1)", "", "On.PC# (010)", "Off.PC# (100)"}},
        {{2, 0, 42, 9, 64}, 2, {"Msg (CC)", "Device (Dev0)", "CC# (042)", "On.Value (009)", "Off.Value (064)"}},
        {{2, 0, 100, 99, 100}, 3, {"Msg (CC)", "Device (Dev0)", "CC# (100)", "On.Value (099)", "Off.Value (100)"}},
        {{3, 2, 5, 9, 10}, 2, {"Msg (Note On)", "Device (Dev2)", "Note# (005)", "On.Velocity (009)", "Off.Velocity (010)"}},
        {{3, 2, 127, 64, 127}, 3, {"Msg (Note On)", "Device (Dev2)", "Note# (127)", "On.Velocity (064)", "Off.Velocity (127)"}},
        {{4, 2, 64, 10, 99}, 3, {"Msg (Note Off)", "Device (Dev2)", "Note# (064)", "On.Velocity (010)", "Off.Velocity (099)"}},
        {{4, 2, 100, 127, 5}, 2, {"Msg (Note Off)", "Device (Dev2)", "Note# (100)", "On.Velocity (127)", "Off.Velocity (005)"}},
        {{6, 0, 0, 100, 255}, 3, {"Msg (SysEx)", "", "", "On.Msg (SysEx.100)", "Off.Msg (SysEx.255)"}},
        {{2, 3, 7, 128, 0}, 2, {"Msg (CC)", "Device ()", "CC# (007)", "On.Value (None)", "Off.Value (000)"}},
        {{2, 0, 128, 127, 255}, 3, {"Msg (CC)", "Device (Dev0)", "CC# (128)", "On.Value (127)", "Off.Value (None)"}},
        {{3, 2, 60, 100, 128}, 2, {"Msg (Note On)", "Device (Dev2)", "Note# (060)", "On.Velocity (100)", "Off.Velocity (None)"}},
        {{4, 2, 0, 0, 1}, 2, {"Msg (Note Off)", "Device (Dev2)", "Note# (000)", "On.Velocity (000)", "Off.Velocity (001)"}},
        {{5, 1, 0, 1, 3}, 2, {"Msg (SysRT)", "Port (USB)", "", "On.Msg (Start)", "Off.Msg (Stop)"}},
        {{5, 0, 0, 2, 0}, 2, {"Msg (SysRT)", "Port (MIDI OUT)", "", "On.Msg (Continue)", "Off.Msg (None)"}},
        {{6, 0, 0, 0, 1}, 3, {"Msg (SysEx)", "", "", "On.Msg (None)", "Off.Msg (SysEx.01)"}},
        {{6, 0, 0, 64, 65}, 2, {"Msg (SysEx)", "", "", "On.Msg (SysEx.64)", "Off.Msg (SysEx.65)"}},
        {{7, 0, 0, 0, 99}, 2, {"Msg (Delay)", "", "", "On.Time (00ms)", "Off.Time (99ms)"}},
        {{7, 0, 0, 7, 150}, 2, {"Msg (Delay)", "", "", "On.Time (07ms)", "Off.Time (150ms)"}},
        // Stored codes outside the tables show their numbers.
        {{9, 0, 0, 5, 6}, 2, {"Msg (9)", "", "", "On.Time (05ms)", "Off.Time (06ms)"}},
        {{1, 16, 0, 0, 0}, 2, {"Msg (PC)", "Device (16)", "", "On.PC# (000)", "Off.PC# (000)"}},
        {{2, 255, 0, 0, 0}, 2, {"Msg (CC)", "Device (255)", "CC# (000)", "On.Value (000)", "Off.Value (000)"}},
        {{5, 2, 0, 4, 255}, 2, {"Msg (SysRT)", "Port (2)", "", "On.Msg (4)", "Off.Msg (255)"}},
    };
    const auto devices = testDevices();
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg[0] << " " << c.msg[1] << " " << c.msg[3] << " " << c.msg[4]);
        const auto cells = swaction::midiRowTexts(c.msg, c.typeSw, devices);
        // A message type that does not use a column must leave it empty, so the empty cells are
        // compared like the others.
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(cells[k], c.cells[k]) << "column " << k + 1;
    }
}

// The On column is filled for each switch type tried, even 0 and the unknown 18 and 19; the Off
// column appears for types 2 and 3 alone.
TEST(SwMidiListTexts, OffColumnOnlyForIaAndTapTempo)
{
    const MidiMessage cc{2, 0, 7, 1, 2};
    const auto devices = testDevices();
    for (int typeSw = 0; typeSw < 20; ++typeSw) {
        SCOPED_TRACE(typeSw);
        const auto cells = swaction::midiRowTexts(cc, typeSw, devices);
        EXPECT_EQ(cells[3], "On.Value (001)");
        EXPECT_EQ(cells[4], typeSw == 2 || typeSw == 3 ? "Off.Value (002)" : "");
    }
}

// With the first argument true the text is black, even for a type that is dark grey otherwise.
// With it false, MIDI text turns white from type 0 to type 1, whereas audio text is white for IA,
// type 2, and grey again for type 3.
TEST(SwMidiListTexts, RowColours)
{
    EXPECT_EQ(swaction::midiTextColour(true, 0), 0x000000u);
    EXPECT_EQ(swaction::midiTextColour(false, 0), 0x222222u);
    EXPECT_EQ(swaction::midiTextColour(false, 1), 0xFFFFFFu);
    EXPECT_EQ(swaction::audioTextColour(false, 2), 0xFFFFFFu);
    EXPECT_EQ(swaction::audioTextColour(false, 3), 0x222222u);
    EXPECT_EQ(swaction::audioTextColour(true, 3), 0x000000u);
}

// The expected editor when the Off popup is allowed; the test itself takes popup 5 away for switch
// types without an Off action.
struct LayoutCase {
    int msgType;
    std::array<const char*, 4> labels;  // popups 2..5 with an IA switch
    // A count of 0 marks a popup this message type does not use, which must then be inactive and
    // labelled "Null".
    std::array<size_t, 4> rows;
};

// Combines each message type with two switch types that have an Off action and three that have
// none. The message's other fields are 0, so an active popup must select row 0.
TEST(SwMidiEditor, LayoutOfEveryMessageType)
{
    // The counts follow from the codes: program numbers have 128 rows plus None, Inc+, Dec- and
    // Same, making 132; values have 128 plus None; SysEx has None and 64 messages; delay runs from
    // 00ms to 99ms.
    const LayoutCase cases[] = {
        {0, {"Null", "Null", "Null", "Null"}, {0, 0, 0, 0}},
        {1, {"Device", "Null", "On.PC#", "Off.PC#"}, {16, 0, 132, 132}},
        {2, {"Device", "CC#", "On.Value", "Off.Value"}, {16, 128, 129, 129}},
        {3, {"Device", "Note#", "On.Velocity", "Off.Velocity"}, {16, 128, 129, 129}},
        {4, {"Device", "Note#", "On.Velocity", "Off.Velocity"}, {16, 128, 129, 129}},
        {5, {"Port", "Null", "On.SysRT", "Off.SysRT"}, {2, 0, 4, 4}},
        {6, {"Null", "Null", "On.SysEx", "Off.SysEx"}, {0, 0, 65, 65}},
        {7, {"Null", "Null", "On.Time", "Off.Time"}, {0, 0, 100, 100}},
    };
    const auto devices = testDevices();
    for (const LayoutCase& c : cases) {
        for (int typeSw : {2, 3, 1, 4, 17}) {
            SCOPED_TRACE(testing::Message() << "message type " << c.msgType << " switch type " << typeSw);
            const auto view = swaction::midiEditorView({c.msgType, 0, 0, 0, 0}, typeSw, devices);
            EXPECT_FALSE(view.idle);
            EXPECT_EQ(view.type.rows, (std::vector<std::string>{"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"}));
            EXPECT_EQ(view.type.selected, c.msgType);
            const bool withOff = typeSw == 2 || typeSw == 3;
            for (size_t k = 0; k < 4; ++k) {
                SCOPED_TRACE(k + 2);
                // Index 3 is popup 5, the Off side. A PC message therefore fills it with 132 rows
                // on an IA switch but leaves it idle on a switch of type 1.
                const bool on = c.rows[k] > 0 && (k < 3 || withOff);
                EXPECT_EQ(view.fields[k].active, on);
                EXPECT_EQ(view.fields[k].label, on ? c.labels[k] : "Null");
                EXPECT_EQ(view.fields[k].fill.rows.size(), on ? c.rows[k] : 0u);
                EXPECT_EQ(view.fields[k].fill.selected, on ? 0 : -1);
            }
        }
    }
}

// A CC message would normally fill the popups; without a known switch type even the message type
// popup stays empty, so nothing can be chosen. Types 18 and 255 behave like 0.
TEST(SwMidiEditor, NoSwitchTypeLeavesEveryPopupIdle)
{
    for (int typeSw : {0, 18, 255}) {
        const auto view = swaction::midiEditorView({2, 0, 0, 0, 0}, typeSw, testDevices());
        EXPECT_TRUE(view.idle);
        EXPECT_TRUE(view.type.rows.empty());
        for (const auto& f : view.fields) {
            EXPECT_FALSE(f.active);
            EXPECT_EQ(f.label, "Null");
        }
    }
}

TEST(SwMidiEditor, RowsAndSelectedValues)
{
    const auto devices = testDevices();
    struct Case {
        MidiMessage msg;
        // Counts from the device popup, so field f shows element f + 1 of the message: field 2 is
        // the On value in element 3.
        size_t field;
        // Row index, which equals the stored value unless that value has no row; then it is the
        // index just behind the last real row.
        int selected;
        const char* text;  // text of the selected row
    };
    // An unknown value keeps its number here where the list may use a word for it: program 200
    // reads "Same" in the list but selects the extra row "200" at index 132. In the same way CC
    // number 130 selects index 128, behind rows 0 to 127.
    const Case cases[] = {
        {{1, 1, 0, 0, 0}, 2, 0, "001"},       // offset 1
        {{1, 1, 0, 127, 0}, 2, 127, "128"},
        {{1, 1, 0, 128, 0}, 2, 128, "None"},
        {{1, 0, 0, 0, 131}, 3, 131, "Same"},
        {{1, 0, 0, 127, 0}, 2, 127, "127"},   // offset 0
        {{1, 3, 0, 0, 0}, 0, 3, ""},          // a blank title is a row all the same
        {{2, 0, 0, 128, 0}, 2, 128, "None"},
        {{5, 1, 0, 3, 0}, 0, 1, "USB"},
        {{5, 1, 0, 3, 0}, 2, 3, "Stop"},
        {{6, 0, 0, 0, 64}, 2, 0, "None"},
        {{6, 0, 0, 0, 64}, 3, 64, "SysEx.64"},
        {{7, 0, 0, 0, 99}, 2, 0, "00ms"},
        {{7, 0, 0, 0, 99}, 3, 99, "99ms"},
        // Leading zeros in the rows at one, two and three digits.
        {{1, 0, 0, 9, 0}, 2, 9, "009"},
        {{1, 0, 0, 0, 42}, 3, 42, "042"},
        {{1, 1, 0, 9, 0}, 2, 9, "010"},
        {{1, 1, 0, 0, 98}, 3, 98, "099"},
        {{1, 1, 0, 99, 0}, 2, 99, "100"},
        {{2, 0, 7, 0, 0}, 1, 7, "007"},
        {{2, 0, 42, 0, 0}, 1, 42, "042"},
        {{2, 0, 0, 9, 0}, 2, 9, "009"},
        {{2, 0, 0, 0, 64}, 3, 64, "064"},
        {{3, 0, 5, 0, 0}, 1, 5, "005"},
        {{3, 0, 0, 0, 10}, 3, 10, "010"},
        {{4, 0, 99, 0, 0}, 1, 99, "099"},
        {{4, 0, 0, 1, 0}, 2, 1, "001"},
        {{6, 0, 0, 9, 0}, 2, 9, "SysEx.09"},
        // Stored values without a row: an extra row with the number, selected.
        {{1, 16, 0, 0, 0}, 0, 16, "16"},
        {{1, 0, 0, 200, 0}, 2, 132, "200"},
        {{2, 0, 130, 129, 0}, 1, 128, "130"},
        {{2, 0, 0, 129, 0}, 2, 129, "129"},
        {{5, 2, 0, 4, 0}, 0, 2, "2"},
        {{5, 0, 0, 4, 0}, 2, 4, "4"},
        {{6, 0, 0, 65, 0}, 2, 65, "65"},
        {{7, 0, 0, 100, 0}, 2, 100, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.msg[0] << " field " << c.field << " " << c.text);
        // Switch type 2 keeps the Off popup active, which the cases for field 3 need.
        const auto view = swaction::midiEditorView(c.msg, 2, devices);
        const auto& fill = view.fields[c.field].fill;
        // Must stop the test when it fails, since a selection of -1 would turn into a huge index
        // on the next line.
        ASSERT_EQ(fill.selected, c.selected);
        EXPECT_EQ(fill.rows[static_cast<size_t>(fill.selected)], c.text);
    }
    // There are eight message types, 0 to 7, so type 8 gets an extra row at index 8. The rest of
    // the editor falls back to the delay layout, where the On value 5 selects row 5.
    const auto unknownType = swaction::midiEditorView({8, 0, 0, 5, 6}, 2, devices);
    EXPECT_EQ(unknownType.type.selected, 8);
    EXPECT_EQ(unknownType.type.realRows, 8);
    ASSERT_FALSE(unknownType.type.rows.empty());
    EXPECT_EQ(unknownType.type.rows.back(), "8");
    EXPECT_EQ(unknownType.fields[2].label, "On.Time");  // the Delay layout
    EXPECT_EQ(unknownType.fields[2].fill.selected, 5);
}

TEST(SwAudioTexts, RowsAndPopups)
{
    // A row pairs target and polarity, and the polarity has its own text even when the target is
    // "None". A target without a name, such as 99, shows its number.
    EXPECT_EQ(swaction::audioRowTexts({5, 1}), (std::array<std::string, 2>{"Loop.5", "Reverse"}));
    EXPECT_EQ(swaction::audioRowTexts({0, 0}), (std::array<std::string, 2>{"None", "Normal"}));
    EXPECT_EQ(swaction::audioRowTexts({23, 1}), (std::array<std::string, 2>{"Mute", "Reverse"}));
    EXPECT_EQ(swaction::audioRowTexts({99, 0}), (std::array<std::string, 2>{"99", "Normal"}));

    // Popup rows equal the target numbers, starting with "None" at 0, so Loop.12 is row 12 and
    // target 13 selects row 13.
    const auto ia = swaction::audioEditorView(true, {13, 1});
    EXPECT_TRUE(ia.active);
    EXPECT_EQ(ia.fields[0].label, "Assign");
    EXPECT_EQ(ia.fields[1].label, "Polarity");
    // Stops the test if rows are missing, because the next lines index up to 22.
    ASSERT_EQ(ia.fields[0].fill.rows.size(), 24u);
    EXPECT_EQ(ia.fields[0].fill.rows[12], "Loop.12");
    EXPECT_EQ(ia.fields[0].fill.rows[15], "Buf.In");
    EXPECT_EQ(ia.fields[0].fill.rows[22], "Func.4");
    EXPECT_EQ(ia.fields[0].fill.selected, 13);
    EXPECT_EQ(ia.fields[1].fill.rows, (std::vector<std::string>{"Normal", "Reverse"}));
    EXPECT_EQ(ia.fields[1].fill.selected, 1);

    // Real targets end at 23, so 99 gets an extra row at index 24; realRows stays 24 because that
    // row is not counted.
    const auto unknown = swaction::audioEditorView(true, {99, 0});
    EXPECT_EQ(unknown.fields[0].fill.realRows, 24);
    EXPECT_EQ(unknown.fields[0].fill.selected, 24);
    ASSERT_FALSE(unknown.fields[0].fill.rows.empty());
    EXPECT_EQ(unknown.fields[0].fill.rows.back(), "99");

    // With the first argument false the assignment passed in is ignored: although {5, 1} is valid,
    // both popups are empty and labelled "Null".
    const auto other = swaction::audioEditorView(false, {5, 1});
    EXPECT_FALSE(other.active);
    for (const auto& f : other.fields) {
        EXPECT_EQ(f.label, "Null");
        EXPECT_TRUE(f.fill.rows.empty());
    }
}

}  // namespace

// The switch action editor without widgets: the property area of every switch type, the
// flag codecs, the Type edit, the MIDI and audio edits on record bytes.
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "pages/switch/action_logic.h"
#include "pages/switch/action_texts.h"

namespace {

using swaction::AudioRow;
using swaction::MidiMessage;
using Rec = std::array<Module1::Byte, 128>;

// Every byte different, so a stray write shows.
Rec populated()
{
    Rec rec{};
    // The factor 7 is odd, so the 128 values stay different after the cut to a byte: index 36
    // gives 255 and index 37 gives 262 - 256 = 6. None of them is 0, so a byte cleared by mistake
    // shows too.
    for (size_t i = 0; i < rec.size(); ++i)
        rec[i] = static_cast<Module1::Byte>(i * 7 + 3);
    return rec;
}

TEST(SwActionHalf, AudioByteIsTargetPlus128ForReverseBothWays)
{
    // Goes through every byte value, splitting it into target and polarity and joining it again.
    // 151, for example, is target 23 with polarity 1.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const AudioRow row = swaction::audioRowOf(b);
        EXPECT_EQ(row.target + 128 * row.polarity, b);
        EXPECT_EQ(swaction::assignmentOf(row), b);
    }
    EXPECT_EQ(swaction::assignmentOf({23, 1}), 151);
    EXPECT_EQ(swaction::assignmentOf({0, 1}), 128);
    EXPECT_EQ(swaction::assignmentOf({5, 0}), 5);
}

// ---- Property area ----

struct LayoutCase {
    // Passed to propView as an argument; the record's own type byte stays 0 in this test, so the
    // layout has to follow the argument.
    int type;
    // Counts the Type and press popups, which are in use for every type here, plus the active ones
    // among 3 to 6. An IA switch has 2 + 4 = 6.
    int inUse;
    std::array<const char*, 4> labels;  // props 3..6
    std::array<size_t, 4> rows;         // rows of popups 3..6 (stored values in range)
};

TEST(SwPropertyArea, LayoutAndLabelsOfEverySwitchType)
{
    // The layout shared by the types that have a colour and nothing else; its type is replaced in
    // each copy made below.
    const LayoutCase other = {0, 3, {"LED Color", "Null", "Null", "Null"}, {4, 0, 0, 0}};
    std::vector<LayoutCase> cases = {
        {0, 2, {"Null", "Null", "Null", "Null"}, {0, 0, 0, 0}},
        {1, 4, {"LED Color", "Preset#", "Null", "Null"}, {4, 9, 0, 0}},
        {2, 6, {"LED Color", "SW Action", "Pst Change", "Group"}, {4, 2, 3, 4}},
        {5, 4, {"LED Color", "Page#", "Null", "Null"}, {4, 8, 0, 0}},
        // A type the editor never writes shows like None.
        {18, 2, {"Null", "Null", "Null", "Null"}, {0, 0, 0, 0}},
        {255, 2, {"Null", "Null", "Null", "Null"}, {0, 0, 0, 0}},
    };
    // Together with 0, 1, 2 and 5 above, these fourteen cover the whole range 0 to 17.
    for (int t : {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        LayoutCase c = other;
        c.type = t;
        cases.push_back(c);
    }
    const Rec rec{};  // every stored value 0
    for (const auto& c : cases) {
        for (int norHld : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " half " << norHld);
            const auto view = swaction::propView(rec, norHld, c.type);
            EXPECT_EQ(view.inUse, c.inUse);
            EXPECT_EQ(view.pressRow, norHld);
            // realRows counts the rows that stand for storable values and leaves out an extra row.
            // The check must stop the test, because the next lines index up to row 17.
            ASSERT_EQ(view.type.realRows, 18);
            EXPECT_EQ(view.type.rows[2], "IA");
            EXPECT_EQ(view.type.rows[17], "Pst.BPM-");
            if (c.type < 18) {
                EXPECT_EQ(view.type.selected, c.type);
                EXPECT_EQ(view.type.rows.size(), 18u);
            } else {  // an extra row with the number, never stored back
                // The extra row comes right after rows 0 to 17, so 18 and 255 both select index 18
                // and differ only in its text.
                EXPECT_EQ(view.type.selected, 18);
                ASSERT_FALSE(view.type.rows.empty());
                EXPECT_EQ(view.type.rows.back(), std::to_string(c.type));
            }
            for (size_t s = 0; s < 4; ++s) {
                SCOPED_TRACE(s + 3);
                EXPECT_EQ(view.props[s].label, c.labels[s]);
                EXPECT_EQ(view.props[s].active, c.rows[s] > 0);
                EXPECT_EQ(view.props[s].fill.rows.size(), c.rows[s]);
                // An active popup selects row 0 because the stored values are 0; one without rows
                // has -1, no selection.
                EXPECT_EQ(view.props[s].fill.selected, c.rows[s] > 0 ? 0 : -1);
            }
        }
    }
}

TEST(SwPropertyArea, RowTextsOfTheValuePopups)
{
    Rec rec{};
    // Byte 1 holds the preset number counted from 0, so 4 must select the row that reads "5".
    rec[1] = 4;
    const auto preset = swaction::propView(rec, 0, 1);
    EXPECT_EQ(preset.props[0].fill.rows, (std::vector<std::string>{"None", "Blue", "Red", "Purple"}));
    ASSERT_FALSE(preset.props[1].fill.rows.empty());
    EXPECT_EQ(preset.props[1].fill.rows.front(), "1");
    EXPECT_EQ(preset.props[1].fill.rows.back(), "9");
    EXPECT_EQ(preset.props[1].fill.selected, 4);  // "5"

    // The Hold half starts at byte 56, so its value is in byte 57. Byte 1 still holds 4, and
    // reading the wrong half would select row 4 instead of 7.
    rec[57] = 7;
    rec[56] = 5;
    const auto page = swaction::propView(rec, 1, 5);
    ASSERT_FALSE(page.props[1].fill.rows.empty());
    EXPECT_EQ(page.props[1].fill.rows.back(), "8");
    EXPECT_EQ(page.props[1].fill.selected, 7);  // "8", from byte 57

    const auto ia = swaction::propView(rec, 0, 2);
    EXPECT_EQ(ia.props[1].fill.rows, (std::vector<std::string>{"Latched", "Momentary"}));
    EXPECT_EQ(ia.props[2].fill.rows, (std::vector<std::string>{"Link/Pst", "Clr/Pst", "NC/Pst"}));
    EXPECT_EQ(ia.props[3].fill.rows, (std::vector<std::string>{"None", "Group.1", "Group.2", "Group.3"}));
}

// A stored value outside the popup's range must stay visible and must not be changed by merely
// showing it.
TEST(SwPropertyArea, StoredValuesWithoutARowGetAnExtraRow)
{
    struct Case {
        int type;
        int norHld;
        // Counted from the start of the record, not of the half: 57 and 59 are bytes 1 and 3 of
        // the Hold half.
        int offset;
        int value;
        // Index into props, where 0 is property 3, the LED colour, and 1 is property 4.
        size_t slot;
        // Preset and page numbers are shown one higher than stored, 200 as "201", while a colour
        // shows the stored number itself.
        const char* extra;
    };
    const Case cases[] = {
        {1, 0, 1, 9, 1, "10"},     // preset# 9 has no row "10"
        {1, 1, 57, 200, 1, "201"},
        {5, 0, 1, 8, 1, "9"},      // page# 8
        {3, 0, 3, 4, 0, "4"},      // LED colour 4
        {2, 1, 59, 255, 0, "255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        Rec rec{};
        rec[static_cast<size_t>(swaction::halfStart(c.norHld))] = static_cast<Module1::Byte>(c.type);
        rec[static_cast<size_t>(c.offset)] = static_cast<Module1::Byte>(c.value);
        const Rec before = rec;
        const auto view = swaction::propView(rec, c.norHld, c.type);
        const auto& fill = view.props[c.slot].fill;
        // The extra row stands directly behind the real ones: preset has rows 0 to 8, so a stored
        // 9 selects index 9.
        EXPECT_EQ(fill.selected, fill.realRows);
        ASSERT_FALSE(fill.rows.empty());
        EXPECT_EQ(fill.rows.back(), c.extra);
        EXPECT_EQ(rec, before);
    }
}

// Bit 0 is the action, bits 1 and 2 the preset change and bits 5 and 6 the group. 103 is 64 + 32 +
// 4 + 2 + 1, giving action 1 and group 3; bits 1 and 2 are both set there, and bit 2 wins, giving
// 2.
TEST(SwPropertyArea, FlagsByteDecodes)
{
    struct Case {
        int flags;
        int action, pst, group;
    };
    const Case cases[] = {
        {103, 1, 2, 3}, {34, 0, 1, 1}, {68, 0, 2, 2}, {6, 0, 2, 0}, {0, 0, 0, 0},
        {0x98, 0, 0, 0},  // bits 3, 4 and 7 name no setting
        {0xFF, 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Rec rec{};
        rec[0] = 2;
        rec[1] = static_cast<Module1::Byte>(c.flags);
        rec[57] = 34;  // the Hold half's own byte
        const auto view = swaction::propView(rec, 0, 2);
        EXPECT_EQ(view.props[1].fill.selected, c.action);
        EXPECT_EQ(view.props[2].fill.selected, c.pst);
        EXPECT_EQ(view.props[3].fill.selected, c.group);
    }
    // The same two bytes read from the Hold side: 34 is 32 + 2, so action 0, change 1, group 1.
    // Byte 1 would have given 1, 2, 3.
    Rec rec{};
    rec[1] = 103;
    rec[57] = 34;
    const auto hold = swaction::propView(rec, 1, 2);
    EXPECT_EQ(hold.props[1].fill.selected, 0);
    EXPECT_EQ(hold.props[2].fill.selected, 1);
    EXPECT_EQ(hold.props[3].fill.selected, 1);
}

// A colour on the Normal half rules out one on the Hold half. The rule needs the Hold half, a type
// from 1 to 17 and a Normal colour other than 0; if one of these fails, the record stays as it is.
TEST(SwPropertyArea, HoldLedRule)
{
    struct Case {
        // For the Normal half normalLed and shownLed land in the same byte 3, so that case gives
        // both the same value.
        int norHld, type, normalLed, shownLed;
        bool rule;  // "None" alone and byte h + 3 cleared
    };
    const Case cases[] = {
        {1, 2, 2, 1, true},    // Normal colour Red: Hold loses its Blue
        {1, 17, 3, 0, true},
        {1, 1, 1, 2, true},    // the first type with a colour
        {1, 2, 0, 3, false},   // Normal has no colour: Hold keeps Purple
        {1, 0, 2, 1, false},   // a Hold half without a type is not touched
        {1, 18, 2, 1, false},  // nor one of an unknown type
        {0, 2, 2, 2, false},   // the Normal half always has the four colours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.norHld << " " << c.type << " " << c.normalLed << " " << c.shownLed);
        // The type bytes keep their filler values, so the rule has to work from the type passed
        // in.
        Rec rec = populated();
        const int h = swaction::halfStart(c.norHld);
        rec[3] = static_cast<Module1::Byte>(c.normalLed);
        rec[static_cast<size_t>(h + 3)] = static_cast<Module1::Byte>(c.shownLed);
        Rec expected = rec;
        if (c.rule)
            expected[static_cast<size_t>(h + 3)] = 0;
        // The result says that the rule applies, not that a byte changed: type 17 returns true
        // although its Hold colour was already 0.
        EXPECT_EQ(swaction::applyHoldLedRule(rec, c.norHld, c.type), c.rule);
        EXPECT_EQ(rec, expected);  // byte 3 and everything else untouched
        const auto view = swaction::propView(rec, c.norHld, c.type);
        // Types 0 and 18 have no colour popup at all, so the row counts below do not hold for
        // them.
        if (!swaction::hasAction(c.type)) {
            EXPECT_TRUE(view.props[0].fill.rows.empty());
            continue;
        }
        // Under the rule only "None" is left to choose; otherwise the popup offers its four
        // colours.
        EXPECT_EQ(view.props[0].fill.rows.size(), c.rule ? 1u : 4u);
        EXPECT_EQ(view.props[0].fill.selected, c.rule ? 0 : c.shownLed);
    }
}

// ---- Property edits ----

TEST(SwPropertyEdits, FlagCodecsKeepTheBitsTheyDoNotOwn)
{
    // The slot is the property number, 4 to 6, not the index into props; before and after are the
    // whole flags byte.
    struct Case {
        int slot, before, row, after;
    };
    // Each edit clears its own bits and then sets the new ones. Slot 5 with row 2 turns 6 into 4,
    // dropping bit 1; slot 6 with row 3 adds 3 x 32 = 96, so 0x9F becomes 0xFF.
    const Case cases[] = {
        {4, 68, 1, 69}, {4, 69, 0, 68}, {4, 0x98, 1, 0x99}, {4, 0xFF, 0, 0xFE},
        {5, 6, 0, 0}, {5, 6, 1, 2}, {5, 6, 2, 4}, {5, 0x99, 1, 0x9B}, {5, 0xFF, 0, 0xF9},
        {6, 0, 3, 96}, {6, 0x7F, 0, 0x1F}, {6, 0x0F, 1, 0x2F}, {6, 0x2F, 2, 0x4F}, {6, 0x9F, 3, 0xFF},
    };
    for (const Case& c : cases) {
        for (int norHld : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "slot " << c.slot << " flags " << c.before << " row " << c.row);
            Rec rec = populated();
            const int h = swaction::halfStart(norHld);
            rec[static_cast<size_t>(h)] = 2;
            rec[static_cast<size_t>(h + 1)] = static_cast<Module1::Byte>(c.before);
            Rec expected = rec;
            expected[static_cast<size_t>(h + 1)] = static_cast<Module1::Byte>(c.after);
            const bool tell = swaction::storeProp(rec, norHld, 2, c.slot, c.row);
            EXPECT_EQ(rec, expected);
            // storeProp returns true for the action and the preset change and false for the group,
            // whether or not the byte changed.
            EXPECT_EQ(tell, c.slot != 6);
        }
    }
}

// The type decides how slot 4 is stored: for preset and page switches the row replaces the whole
// of byte 1, whereas an IA switch changes single bits of it. Slot 3 writes the colour to byte 3
// and returns false.
TEST(SwPropertyEdits, ValueSlotsWriteTheirByteOnly)
{
    struct Case {
        // The offset counts from the start of the half, so the colour is at byte 3 or at 56 + 3 =
        // 59.
        int type, slot, row, offset, value;
        bool tell;
    };
    const Case cases[] = {
        {1, 4, 8, 1, 8, true},  // preset "9": the whole byte replaced
        {5, 4, 7, 1, 7, true},  // page "8"
        {3, 3, 3, 3, 3, false}, // LED Purple
        {2, 3, 0, 3, 0, false},
    };
    for (const Case& c : cases) {
        for (int norHld : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " slot " << c.slot << " half " << norHld);
            Rec rec = populated();
            const int h = swaction::halfStart(norHld);
            Rec expected = rec;
            expected[static_cast<size_t>(h + c.offset)] = static_cast<Module1::Byte>(c.value);
            EXPECT_EQ(swaction::storeProp(rec, norHld, c.type, c.slot, c.row), c.tell);
            EXPECT_EQ(rec, expected);
        }
    }
}

// A new type clears the 56 bytes of its half, then puts the type in the first byte and 128 in the
// third, even for type 0. Bytes 112 to 127 belong to neither half and must survive, as must the
// other half.
TEST(SwTypeEdit, ResetsExactlyTheShownHalf)
{
    for (int norHld : {0, 1}) {
        for (int type : {0, 2, 17}) {
            SCOPED_TRACE(testing::Message() << "half " << norHld << " type " << type);
            Rec rec = populated();
            Rec expected = rec;
            const size_t h = norHld == 0 ? 0 : 56;
            for (size_t i = h; i < h + 56; ++i)
                expected[i] = 0;
            expected[h] = static_cast<Module1::Byte>(type);
            expected[h + 2] = 128;
            swaction::storeType(rec, norHld, type);
            EXPECT_EQ(rec, expected);
        }
    }
}

// ---- MIDI and audio edits ----

TEST(SwMidiEdits, TypeEditClearsTheMessageFieldEditWritesOneByte)
{
    // Message j of a half starts at half + 16 + 5 x j. Message 2 of the Normal half is at 16 + 10
    // = 26, and the last one of the Hold half at 56 + 16 + 35 = 107, ending at 111.
    Rec rec = populated();
    MidiMessage copy{2, 4, 5, 6, 7};
    Rec expected = rec;
    for (size_t b = 26; b <= 30; ++b)
        expected[b] = b == 26 ? 1 : 0;
    swaction::storeMessageType(rec, 0, 2, copy, 1);
    EXPECT_EQ(rec, expected);
    // The caller's copy is reset along with the record, so that both still describe the same
    // message.
    EXPECT_EQ(copy, (MidiMessage{1, 0, 0, 0, 0}));

    rec = populated();
    expected = rec;
    for (size_t b = 107; b <= 111; ++b)
        expected[b] = 0;
    swaction::storeMessageType(rec, 1, 7, copy, 0);
    EXPECT_EQ(rec, expected);

    struct Case {
        // j is the message within the half and k the element within the message; byte is half + 16
        // + 5 x j + k, for example 56 + 16 + 35 + 1 = 108.
        int norHld, j, k, value;
        size_t byte;
    };
    const Case cases[] = {{1, 0, 4, 9, 76}, {0, 0, 4, 9, 20}, {0, 2, 2, 7, 28}, {1, 7, 1, 15, 108}, {0, 3, 3, 131, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        rec = populated();
        expected = rec;
        expected[c.byte] = static_cast<Module1::Byte>(c.value);
        // The copy deliberately differs from the record's message. Were the whole message written
        // instead of one field, its other bytes would show up in the comparison.
        MidiMessage m{1, 2, 3, 4, 5};
        MidiMessage mExpected = m;
        mExpected[static_cast<size_t>(c.k)] = c.value;
        swaction::storeMessageField(rec, c.norHld, c.j, m, c.k, c.value);
        EXPECT_EQ(rec, expected);
        EXPECT_EQ(m, mExpected);
    }
}

// Target and polarity share one byte, so each edit has to take the other part from the row copy.
// Target 23 set on {5, 1} must store 23 + 128 = 151.
TEST(SwAudioEdits, EachEditChangesOnlyItsOwnField)
{
    struct Case {
        AudioRow before;
        bool target;  // the Assign popup, else the Polarity popup
        int value;
        int stored;
    };
    const Case cases[] = {
        {{0, 0}, true, 23, 23},
        {{5, 1}, true, 23, 151},   // the target changes, Reverse stays
        {{5, 1}, true, 0, 128},    // "None" keeps the polarity
        {{0, 0}, false, 1, 128},   // "Reverse" on "None"
        {{99, 0}, false, 1, 227},  // a target without a row survives a polarity change
        {{99, 1}, false, 0, 99},
    };
    for (const Case& c : cases) {
        for (int norHld : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.stored << " half " << norHld);
            Rec rec = populated();
            // The eight assignments of a half begin at its byte 8, so row 7 is byte 15, or 71 in
            // the Hold half.
            const size_t byte = static_cast<size_t>(swaction::halfStart(norHld) + 8 + 7);
            rec[byte] = swaction::assignmentOf(c.before);
            Rec expected = rec;
            expected[byte] = static_cast<Module1::Byte>(c.stored);
            AudioRow copy = c.before;
            if (c.target)
                swaction::storeAudioTarget(rec, norHld, 7, copy, c.value);
            else
                swaction::storeAudioPolarity(rec, norHld, 7, copy, c.value);
            EXPECT_EQ(rec, expected);
            // The copy has to follow the edit too, because the next edit joins its byte from it.
            EXPECT_EQ(swaction::assignmentOf(copy), c.stored);
        }
    }
}

// A row past either end would hit a neighbour's bytes: message 8 of the Normal half would begin at
// 16 + 40 = 56, the type byte of the Hold half, and audio row 8 at byte 16, the first message.
TEST(SwEdits, RowsOutsideTheRecordWriteNothing)
{
    Rec rec = populated();
    const Rec before = rec;
    MidiMessage m{};
    AudioRow a{};
    swaction::storeMessageType(rec, 0, 8, m, 1);
    swaction::storeMessageType(rec, 1, -1, m, 1);
    swaction::storeMessageField(rec, 0, 0, m, 5, 1);
    // Element 0 is the message type. It is refused here because changing it must also clear the
    // other four fields, which storeMessageType does.
    swaction::storeMessageField(rec, 0, 0, m, 0, 1);
    swaction::storeAudioTarget(rec, 0, 8, a, 1);
    swaction::storeAudioPolarity(rec, 1, -1, a, 1);
    EXPECT_FALSE(swaction::storeProp(rec, 0, 2, 7, 1));
    // Row -1 stands for no selection. The false returned is no sign of refusal by itself, since
    // valid colour and group edits return it as well.
    EXPECT_FALSE(swaction::storeProp(rec, 0, 2, 4, -1));
    EXPECT_EQ(rec, before);
}

}  // namespace

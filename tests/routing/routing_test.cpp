// The routing editor's display, selection, button enabling and moves on worked grids.
#include <gtest/gtest.h>

#include <ostream>

#include "model/defaults.h"
#include "routing_fixture.h"

namespace routing_test {
namespace {

using routing::Button;

class RoutingTest : public RoutingFixture {};

// --- Display --------------------------------------------------------------------------

TEST_F(RoutingTest, DefaultGridDrawsTheFactoryPicture)
{
    struct Case {
        int loop12Return;
        const char* firstConnectors;
    };
    // Gap 12, between loop 12 and Volume A in column 13, is the one that differs between these
    // rows: nSg05 for a return value of 1, nSg02 for 0 and for 7. The 7 shows that a value other
    // than 1 counts as mono and not as stereo.
    const Case kCases[] = {
        {0, "nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg02 nSg01 nSg06"},
        {1, "nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg05 nSg01 nSg06"},
        {7, "nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg02 nSg01 nSg06"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.loop12Return);
        showDefault(c.loop12Return);
        const auto p = r.picture();
        // The prefix tells the picture set: n is unselected, c is selected, and a leading s is the
        // small set of the carry-over loops. Column 1 reads cBF because the reload selects it.
        EXPECT_EQ(cellsText(p, 0),
                  "nIN cBF nL0102 nL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nL11 nL12 nVA nOL nBnk");
        EXPECT_EQ(cellsText(p, 1),
                  "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nVB nOR nBnk");
        EXPECT_EQ(connectorsText(p, 0), c.firstConnectors);
        EXPECT_EQ(connectorsText(p, 1),
                  "nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg03 nSg01 nSg06");
        // The chain end is the column of Output L: IN stands in column 0, loop 12 in column 12 and
        // Volume A in column 13, which gives 14. Gap 14 behind it and column 15 are blank.
        EXPECT_EQ(r.OrderEnd, 14);
        EXPECT_EQ(r.RealL12Rtn, c.loop12Return == 1 ? 1 : 0);
    }
}

TEST_F(RoutingTest, DisplayOfOtherGrids)
{
    // For a connector, place is the gap between column place and the column to its right, so gap
    // 12 joins columns 12 and 13. For an element cell it is the column itself.
    struct Check {
        bool connector;  // false: element cell
        int line;
        int place;
        const char* picture;
    };
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        int loop12Return;
        std::vector<Check> checks;
    };
    // In the middle-of-the-chain case the second path covers columns 5 and 6. It leaves the first
    // line in gap 4 (nSg02 above nSg03) and rejoins it in gap 6 (nSg02 above nSg04), while gap 5
    // runs straight on both lines and gaps 3 and 7 stay blank below. The grid without Output L
    // still shows cBnk in column 1, since the selection is kept there although the element is not
    // drawn.
    const Case kCases[] = {
        {"carry-over loop 12 keeps the stereo junction", "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VA OL", kDefaultSecond, 1,
         {{false, 0, 12, "snL12"}, {true, 0, 12, "nSg05"}}},
        {"an occupied cell below loop 12 ends the stereo return", kDefaultFirst, ". . . . . . . . . . . . VB - OR", 1,
         {{true, 0, 11, "nSg02"}, {true, 0, 12, "nSg01"}, {true, 1, 11, "nSg03"}}},
        {"an occupied cell in the column before loop 12 ends the stereo return", kDefaultFirst,
         ". . . . . . . . . . . - . VB OR", 1, {{true, 0, 12, "nSg02"}}},
        {"an empty cell after loop 12 ends the stereo return", "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA VB OL",
         ". . . . . . . . . . . . . . . OR", 1, {{true, 0, 12, "nSg01"}, {true, 1, 12, "nSg06"}}},
        {"a second path in the middle of the chain", kDefaultFirst, ". . . . . - VB . . . . . . . OR", 0,
         {{true, 0, 3, "nSg01"}, {true, 0, 4, "nSg02"}, {true, 0, 5, "nSg01"}, {true, 0, 6, "nSg02"},
          {true, 0, 7, "nSg01"}, {true, 1, 3, "nSg06"}, {true, 1, 4, "nSg03"}, {true, 1, 5, "nSg01"},
          {true, 1, 6, "nSg04"}, {true, 1, 7, "nSg06"}, {false, 1, 5, "nDash"}, {false, 1, 6, "nVB"}}},
        {"cells right of the chain end are blank", "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA OL 20", ". . . . . . . . . . . . . VB OR 5",
         0, {{false, 0, 15, "snBnk"}, {false, 1, 15, "nBnk"}, {true, 0, 14, "nSg06"}, {true, 1, 14, "nSg06"}}},
        {"codes that name nothing draw as empty", "IN BF LL #17 #28 #29 #200 7 8 9 10 11 12 VA OL", kDefaultSecond, 0,
         {{false, 0, 3, "nBnk"}, {false, 0, 4, "nBnk"}, {false, 0, 5, "nBnk"}, {false, 0, 6, "nBnk"}}},
        {"no Output L: only column 0 drawn", "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA VB", ". . . . . . . . . . . . . . OR", 0,
         {{false, 0, 0, "nIN"}, {false, 0, 1, "cBnk"}, {false, 0, 2, "nBnk"}, {false, 1, 14, "nBnk"},
          {true, 0, 0, "nSg01"}, {true, 0, 1, "nSg01"}, {true, 0, 2, "nSg06"}, {true, 1, 0, "nSg06"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        show(c.first, c.second, c.loop12Return);
        const auto p = r.picture();
        for (const Check& k : c.checks) {
            SCOPED_TRACE(::testing::Message() << (k.connector ? "gap " : "cell ") << k.line << "," << k.place);
            // Only the listed places are compared, so a case pins the cells and gaps its name
            // speaks of and leaves the rest of the picture open.
            EXPECT_EQ(k.connector ? connectorName(p.connectors[k.line][k.place]) : pictureName(p.cells[k.line][k.place]),
                      k.picture);
        }
    }
}

// --- Selection and button enabling ---------------------------------------------------

// Every cell of the default grid: whether a click selects it and which buttons it enables.
TEST_F(RoutingTest, DefaultGridCellByCell)
{
    struct Case {
        int line;
        int column;
        const char* flags;  // nullptr: the click does not select
    };
    // These rows and the two loops below cover each of the 32 stored cells once: 8 rows plus
    // columns 4 to 11 on the first line, 3 rows plus columns 0 to 12 on the second. The flag
    // letters come in the order L, R, U, D, S, C, M for left, right, up, down, split, carry-over
    // and mix.
    std::vector<Case> cases = {{0, 0, nullptr}, {0, 1, "R"},   {0, 2, "L"},      {0, 3, "RS"},
                               {0, 12, "LRSC"}, {0, 13, "LDS"}, {0, 14, nullptr}, {0, 15, nullptr},
                               {1, 13, "U"},    {1, 14, nullptr}, {1, 15, nullptr}};
    for (int c = 4; c <= 11; ++c)
        cases.push_back({0, c, "LRS"});
    for (int c = 0; c <= 12; ++c)
        cases.push_back({1, c, nullptr});
    // The same flags are expected for both settings, so on the default grid the stereo return
    // changes the drawing but not which buttons can be pressed.
    for (int loop12Return : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "Loop12 Rtn " << loop12Return << " cell " << c.line << "," << c.column);
            showDefault(loop12Return);
            // Without this step a click on column 1 could not be told from a click that did
            // nothing, and a refused click that fell back to the start selection would pass as
            // harmless.
            r.OrderMouseClick(0, 5);  // a selection other than the one after the reload
            const auto before = r.EnBtnOrder;
            const auto picture = r.picture();
            const bool selected = r.OrderMouseClick(c.line, c.column);
            EXPECT_EQ(selected, c.flags != nullptr);
            if (c.flags) {
                EXPECT_EQ(r.LoopRow, c.line);
                EXPECT_EQ(r.LoopClm, c.column);
                EXPECT_EQ(flagText(r.EnBtnOrder), c.flags);
                EXPECT_EQ(r.picture().cells[c.line][c.column].set, routing::PictureSet::Selected);
            } else {
                // A refused click must leave everything from the earlier click on loop 5 in place:
                // selection, flags and picture.
                EXPECT_EQ(r.LoopRow, 0);
                EXPECT_EQ(r.LoopClm, 5);
                EXPECT_EQ(r.EnBtnOrder, before);
                EXPECT_EQ(r.picture(), picture);
            }
        }
    }
}

// Here the neighbours decide. Volume A in column 13 can be selected on the default grid, but not
// when the loop in column 12 is marked carry-over, nor when a second path ends in column 12 just
// in front of it.
TEST_F(RoutingTest, SelectionAndFlagsOnOtherGrids)
{
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        int line;
        int column;
        const char* flags;  // nullptr: the click does not select
    };
    const char* carried = "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VA OL";
    const char* folded = "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA VB OL";
    // The connection stands in column 12, below loop 12, and Output R in column 15, below the
    // Output L of the folded line. Columns 13 and 14 are empty, so the short path rejoins the
    // first line before Volume A.
    const char* foldedMix = ". . . . . . . . . . . . - . . OR";
    const Case kCases[] = {
        {"carry-over loop 12", carried, kDefaultSecond, 0, 12, "SC"},
        {"RIGHT onto a carry-over loop", carried, kDefaultSecond, 0, 11, "LS"},
        {"Volume A behind a carry-over loop", carried, kDefaultSecond, 0, 13, nullptr},
        {"Volume B starting a path behind a carry-over loop", carried, kDefaultSecond, 1, 13, nullptr},
        {"Volume A behind the end of a second path", folded, foldedMix, 0, 13, nullptr},
        {"Volume B after a mix connection", folded, foldedMix, 0, 14, "S"},
        {"a connection", kDefaultFirst, ". . . . . - VB . . . . . . . OR", 1, 5, nullptr},
        {"a carry-over loop on the second line only toggles", "IN BF LL 3 4 6 7 8 9 10 11 12 VA OL",
         ". . . . . *5 VB - - - - - - OR", 1, 5, "C"},
        {"no swap with a connection above a second path", "IN BF LL 3 4 5 6 7 8 9 10 11 12 - OL",
         ". . . . . . . . . . . . VA VB OR", 0, 12, "LDS"},
        {"second-line swap needs an element on the left",
         "IN BF LL 3 4 5 6 7 8 9 11 VA - OL", ". . . . . . . . . . VB 10 12 OR", 1, 10, "RU"},
        {"second-line LEFT next to a connection", "IN BF LL 3 4 5 6 7 8 10 11 12 VA OL",
         ". . . . . . . . VB - 9 . . OR", 1, 10, "U"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        show(c.first, c.second);
        const bool selected = r.OrderMouseClick(c.line, c.column);
        EXPECT_EQ(selected, c.flags != nullptr);
        if (c.flags) {
            EXPECT_EQ(flagText(r.EnBtnOrder), c.flags);
        }
    }
}

// One grid per button rule, chosen so that this rule alone turns its button off. The
// expected buttons are those the rules leave on; a rule written wrongly, or left out,
// changes them. Loop12 Rtn is Mono unless the case says Stereo.
TEST_F(RoutingTest, EachRuleAloneTurnsItsButtonOff)
{
    // The flags alone would not prove a rule, because another rule could have turned the same
    // button off. Each row therefore also names the rule that has to be the sole one holding for
    // its button.
    struct Case {
        routing::Rule rule;
        const char* first;
        const char* second;
        int loop12Return;
        int line;
        int column;
        const char* flags;
    };
    using routing::Rule;
    const char* d1 = kDefaultFirst;
    const char* d2 = kDefaultSecond;
    const char* carried = "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VA OL";
    const char* folded = "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA VB OL";
    const char* foldedEmpty = ". . . . . . . . . . . . . . . OR";
    const char* pulledIn = ". . . . . . . . . . . . VB - OR";            // RIGHT on loop 12
    const char* midPath = ". . . . . - VB . . . . . . . OR";              // a path ending at column 6
    // This grid serves L8 and R4 with the same click. Loop 7 in column 7 has Volume B, which
    // belongs to carry-over loop 5, on its left and a connection on its right, so neither LEFT nor
    // RIGHT is possible and UP is left.
    const char* behindCarry5 = ". . . . . *5 VB 7 - - - - OR";
    // K3 and K4 use this grid with the same cell and the same flags; only Loop12 Rtn differs.
    // Together they show that CARRY-OVER is refused in stereo by one rule and in mono by another.
    const char* twelveFirst = "IN BF LL 3 4 5 6 7 8 9 10 11 12 VB VA OL";  // "- -" below VB and VA
    const char* twelveSecond = ". . . . . . . . . . . . . - - OR";
    // In the L4 row loop 12 is marked carry-over in column 11, Volume A follows in column 12 and
    // loop 5 in column 13. A LEFT on loop 5 would put it between the carry-over loop and its
    // volume, so L is missing while R, S, C and M stay. Several rows may share a grid and a cell,
    // as L1 and R1 do, because rules are looked up for one button at a time.
    const Case kCases[] = {
        {Rule::L1, carried, d2, 0, 0, 12, "SC"},
        {Rule::L2, d1, d2, 0, 0, 1, "R"},
        {Rule::L3, d1, d2, 0, 0, 3, "RS"},
        {Rule::L4, "IN BF LL 3 4 6 7 8 9 10 11 *12 VA 5 VB OL", ". . . . . . . . . . . . . . . OR", 0, 0, 13, "RSCM"},
        {Rule::L5, folded, ". . . . . . . . . . . . . - . OR", 0, 0, 13, "DM"},
        {Rule::L6, d1, midPath, 0, 0, 8, "RS"},
        {Rule::L7, d1, d2, 0, 1, 13, "U"},
        {Rule::L8, "IN BF LL 3 4 6 8 9 10 11 12 VA OL", behindCarry5, 0, 1, 7, "U"},
        {Rule::L9, "IN BF LL 3 4 5 6 7 8 9 11 *12 VA - OL", ". . . . . . . . . . . . VB 10 OR", 1, 1, 13, "U"},
        {Rule::R1, carried, d2, 0, 0, 12, "SC"},
        {Rule::R2, d1, d2, 0, 0, 13, "LDS"},
        {Rule::R3, carried, d2, 0, 0, 11, "LS"},
        {Rule::R4, "IN BF LL 3 4 6 8 9 10 11 12 VA OL", behindCarry5, 0, 1, 7, "U"},
        {Rule::R5, folded, ". . . . . . . . . . . . . - . OR", 0, 0, 13, "DM"},
        {Rule::U2, "IN BF LL 3 4 6 7 8 9 10 11 12 VA OL", ". . . . . *5 VB - - - - - - OR", 0, 1, 5, "C"},
        {Rule::U3, d1, d2, 0, 0, 5, "LRS"},
        {Rule::D2, carried, pulledIn, 0, 0, 12, "SC"},
        {Rule::D3, d1, d2, 0, 0, 5, "LRS"},
        {Rule::D4, d1, d2, 0, 1, 13, "U"},
        {Rule::P1, d1, d2, 0, 1, 13, "U"},
        {Rule::P2, d1, d2, 0, 0, 1, "R"},
        {Rule::P3, d1, pulledIn, 0, 0, 13, "LD"},
        {Rule::P4, folded, ". . . . . . . . . . . . - . . OR", 0, 0, 5, "LR"},
        {Rule::K1, folded, foldedEmpty, 0, 0, 13, "LRSM"},
        {Rule::K2, d1, d2, 0, 0, 5, "LRS"},
        {Rule::K3, twelveFirst, twelveSecond, 1, 0, 12, "LRS"},
        {Rule::K4, twelveFirst, twelveSecond, 0, 0, 12, "LRS"},
        {Rule::K5, folded, ". . . . . . . . . . . . - . . OR", 0, 0, 12, "DM"},
        {Rule::X1, d1, d2, 0, 1, 13, "U"},
        {Rule::X2, "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VA VB OL", foldedEmpty, 0, 0, 12, "SC"},
        {Rule::X3, d1, d2, 0, 0, 5, "LRS"},
        {Rule::X4, d1, d2, 0, 0, 12, "LRSC"},
        {Rule::X5, "IN BF LL 3 4 5 6 7 8 10 11 12 VA VB OL", ". . . . . . . . . . . 9 . . OR", 0, 0, 11, "D"},
        {Rule::X6, "IN BF LL 3 4 5 6 7 8 10 11 12 VA VB OL", ". . . . . . . . . . 9 - . . OR", 0, 0, 11, "LD"},
    };
    for (const Case& c : kCases) {
        const std::string name = routing::ruleName(c.rule);
        SCOPED_TRACE(name);
        // The first letter of a rule name picks the button by its position in this string: K2
        // gives 5, the carry-over button. The string has to follow the numbering of Button, and P,
        // K and X here stand for the flags written S, C and M.
        const int button = static_cast<int>(std::string("LRUDPKX").find(name[0]));
        show(c.first, c.second, c.loop12Return);
        if (c.line != 0 || c.column != 1) {
            ASSERT_TRUE(r.OrderMouseClick(c.line, c.column));
        }
        EXPECT_EQ(flagText(r.EnBtnOrder), c.flags);
        // Comparing the whole list catches a second rule that also holds, which offRule() could
        // hide because it reports a single one.
        EXPECT_EQ(r.holdingRules(button), std::vector<Rule>{c.rule});
        EXPECT_EQ(r.offRule(button), c.rule);
    }
}

// The move tried on a copy is a rule of its own: it turns a button off that no rule of
// the button does, and says so.
TEST_F(RoutingTest, TrialMoveIsTheRuleNamedT1)
{
    using routing::Rule;
    // Loop 12 stands in column 12 with a connection on its right, and Volume A and Volume B lie
    // below the two columns. RIGHT would swap loop 12 into column 13, from where the normalisation
    // brings it back.
    show("IN BF LL 3 4 5 6 7 8 9 10 11 12 - OL", ". . . . . . . . . . . . VA VB OR");
    ASSERT_TRUE(r.OrderMouseClick(0, 12));
    EXPECT_EQ(flagText(r.EnBtnOrder), "LDS");
    // No rule of the button objects, yet the flag is off; the reason comes from trying the move,
    // and offRule() has to report that separately.
    EXPECT_TRUE(r.holdingRules(Button::Right).empty());
    EXPECT_EQ(r.offRule(Button::Right), Rule::T1);
    EXPECT_STREQ(routing::ruleName(Rule::T1), "T1");
    for (int b : {Button::Left, Button::Down, Button::Split})
        EXPECT_EQ(r.offRule(b), Rule::None) << b;
    EXPECT_EQ(r.offRule(Button::Up), Rule::U3);
    EXPECT_EQ(r.offRule(Button::Carry), Rule::K2);
    EXPECT_EQ(r.offRule(Button::Mix), Rule::X3);
    // Numbers just outside the button range answer None and do not index a table.
    EXPECT_EQ(r.offRule(-1), Rule::None);
    EXPECT_EQ(r.offRule(routing::kButtonCount), Rule::None);
}

// The small set and the selected state combine: loop 5 goes from snL05 to scL05 when clicked. BF
// changes back to nBF at the same time, because one cell at most is drawn as selected here.
TEST_F(RoutingTest, SelectedCarryOverLoopUsesTheSmallSelectedSet)
{
    show("IN BF LL 3 4 *5 6 7 8 9 10 11 12 VA OL", kDefaultSecond);
    EXPECT_EQ(pictureName(r.picture().cells[0][5]), "snL05");
    ASSERT_TRUE(r.OrderMouseClick(0, 5));
    EXPECT_EQ(pictureName(r.picture().cells[0][5]), "scL05");
    EXPECT_EQ(pictureName(r.picture().cells[0][1]), "nBF");
}

// Both ends of the chain are probed: column 14, where the outputs of the default grid stand, and
// column 0, which has no left neighbour to look at.
TEST_F(RoutingTest, SearchMixAtTheChainEndReadsNothing)
{
    showDefault();
    EXPECT_EQ(r.SearchMix(r.OrderEnd), 0);
    EXPECT_EQ(r.SearchMix(0), 0);  // the column left of 0 reads as empty
}

// --- Moves ------------------------------------------------------------------------------

struct MoveCase {
    // The name also becomes the test name, with characters other than letters and digits replaced
    // by underscores. Two names that differ only in such characters would clash.
    const char* name;
    const char* first;
    const char* second;
    int loop12Return;
    int line;
    int column;
    Button button;
    // Expected grid and selection; nullptr: the press changes nothing.
    const char* resultFirst;
    // Set to nullptr together with resultFirst, since resultFirst alone decides whether the press
    // is expected to act.
    const char* resultSecond;
    // The selection is checked after a refused press too, so such rows repeat the clicked cell.
    // After a move it follows the element: LEFT on loop 5 ends in column 4.
    int resultLine;
    int resultColumn;
    const char* flagsAfter = nullptr;  // checked when given
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of MoveCase. Without it a failure would print the bytes of the struct, which are mostly
// pointers.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kD1 = kDefaultFirst;
constexpr const char* kD2 = kDefaultSecond;
// SPRIT on loop 5 of the default grid.
constexpr const char* kSplit2 = ". . . . . VB - - - - - - - - OR";
// DOWN on loop 5 of that grid.
constexpr const char* kDown5First = "IN BF LL 3 4 6 7 8 9 10 11 12 VA OL";
// Traced from kSplit2: loop 5 leaves the first line and the columns behind it close up, so Output
// L goes from column 14 to 13. Below, loop 5 takes column 5, Volume B moves to column 6 and
// connections fill columns 7 to 12, so that Output R ends in column 13 under Output L.
constexpr const char* kDown5Second = ". . . . . 5 VB - - - - - - OR";
// SPRIT twice on loop 5 (or once on Volume A): the second path folded into the first line.
constexpr const char* kFoldFirst = "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA VB OL";
// Folding puts Volume B into column 14 of the first line and pushes Output L to column 15. Output
// R has to move there too, which is the last stored column.
constexpr const char* kFoldSecond = ". . . . . . . . . . . . . . . OR";
// A second path Volume B, loop 10, loop 12, Output R.
constexpr const char* kPathFirst = "IN BF LL 3 4 5 6 7 8 9 11 VA - OL";
// Volume B is in column 10 below loop 11, loop 10 in column 11 below Volume A, and loop 12 in
// column 12 below the connection. Both outputs share column 13.
constexpr const char* kPathSecond = ". . . . . . . . . . VB 10 12 OR";
// Loops 1-2 and loop 3 each directly in front of Volume A, Volume B left of Output L.
constexpr const char* kVolAt3First = "IN BF LL VA 3 4 5 6 7 8 9 10 11 12 VB OL";
// This grid and kVolAt3First form a pair at the lower limit of the loop codes: loop 3 in front of
// Volume A accepts MIX, while loops 1-2 in the same position refuse it.
constexpr const char* kVolAt4First = "IN BF LL 3 VA 4 5 6 7 8 9 10 11 12 VB OL";
// Loop 3 moved in front of Volume A.
constexpr const char* kLoop3Last = "IN BF LL 4 5 6 7 8 9 10 11 12 3 VA OL";
// A second path from column 3: SPRIT on loop 3, then DOWN on loop 3.
constexpr const char* kSplit3 = ". . . VB - - - - - - - - - - OR";
constexpr const char* kDown3First = "IN BF LL 4 5 6 7 8 9 10 11 12 VA OL";
// The same steps as for loop 5, at the first column a second path can take: loop 3 stays in column
// 3, Volume B moves to column 4, connections fill columns 5 to 12 and Output R ends in column 13.
constexpr const char* kDown3Second = ". . . 3 VB - - - - - - - - OR";

// A move may shift more than the pressed element. In the row where DOWN lands behind a carry-over
// loop, loop 7 starts in column 6 above Volume B, which belongs to loop 5 in column 5. Loop 7 may
// not come between the two, so it lands in column 7, and the first line closes up until both
// outputs stand in column 12. Many rows come in pairs in which the second press undoes the first;
// a SPRIT pressed twice is different, since it folds the path into the first line.
const MoveCase kMoveCases[] = {
    // LEFT and RIGHT
    {"RIGHT on BF swaps the pair", kD1, kD2, 0, 0, 1, Button::Right, "IN LL BF 3 4 5 6 7 8 9 10 11 12 VA OL", kD2, 0, 2, "L"},
    {"LEFT on loop 5", kD1, kD2, 0, 0, 5, Button::Left, "IN BF LL 3 5 4 6 7 8 9 10 11 12 VA OL", kD2, 0, 4},
    {"RIGHT undoes LEFT", "IN BF LL 3 5 4 6 7 8 9 10 11 12 VA OL", kD2, 0, 0, 4, Button::Right, kD1, kD2, 0, 5},
    {"LEFT on loops 1-2 swaps the pair", kD1, kD2, 0, 0, 2, Button::Left, "IN LL BF 3 4 5 6 7 8 9 10 11 12 VA OL", kD2, 0, 1,
     "R"},
    {"RIGHT on Volume A onto the column before the chain end", kFoldFirst, kFoldSecond, 0, 0, 13, Button::Right,
     "IN BF LL 3 4 5 6 7 8 9 10 11 12 VB VA OL", kFoldSecond, 0, 14},
    {"RIGHT on Volume B next to the chain end", kFoldFirst, kFoldSecond, 0, 0, 14, Button::Right, nullptr, nullptr, 0, 14},
    {"LEFT on Volume A is the push-out", kD1, kD2, 0, 0, 13, Button::Left, "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA - OL",
     ". . . . . . . . . . . . . . VB OR", 0, 13},
    // Output R stands in the last column, one further than Output L: the push-out, DOWN and
    // SPRIT would each move it out of the stored columns.
    {"LEFT on Volume A would push Output R out", kD1, ". . . . . . . . . . . . . VB - OR", 0, 0, 13, Button::Left,
     nullptr, nullptr, 0, 13, ""},
    {"RIGHT after the push-out is the pull-in", "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA - OL",
     ". . . . . . . . . . . . . . VB OR", 0, 0, 13, Button::Right, kD1, kD2, 0, 13},
    {"RIGHT on loop 12 is the pull-in", kD1, kD2, 0, 0, 12, Button::Right, kD1, ". . . . . . . . . . . . VB - OR", 0, 12},
    {"LEFT after the pull-in is the push-out", kD1, ". . . . . . . . . . . . VB - OR", 0, 0, 12, Button::Left, kD1, kD2, 0, 12},
    {"second-line LEFT swaps with loop 10", kPathFirst, kPathSecond, 0, 1, 12, Button::Left, kPathFirst,
     ". . . . . . . . . . VB 12 10 OR", 1, 11},
    {"second-line LEFT swaps with Volume B", kPathFirst, kPathSecond, 0, 1, 11, Button::Left, kPathFirst,
     ". . . . . . . . . . 10 VB 12 OR", 1, 10},
    {"second-line LEFT next to an empty cell", kPathFirst, kPathSecond, 0, 1, 10, Button::Left, nullptr, nullptr, 1, 10},
    {"second-line RIGHT onto the column before Output R", kPathFirst, kPathSecond, 0, 1, 11, Button::Right, kPathFirst,
     ". . . . . . . . . . VB 12 10 OR", 1, 12},
    {"second-line RIGHT next to Output R", kPathFirst, kPathSecond, 0, 1, 12, Button::Right, nullptr, nullptr, 1, 12},
    {"LEFT on loop 3 without a path below", kD1, kD2, 0, 0, 3, Button::Left, nullptr, nullptr, 0, 3},
    {"RIGHT on loops 1-2", kD1, kD2, 0, 0, 2, Button::Right, nullptr, nullptr, 0, 2},
    // The normalisation would move the element straight back and leave the selection on
    // the connection: the press is refused.
    {"RIGHT onto a connection above a second path", "IN BF LL 3 4 5 6 7 8 9 10 11 12 - OL",
     ". . . . . . . . . . . . VA VB OR", 0, 0, 12, Button::Right, nullptr, nullptr, 0, 12},
    {"RIGHT onto the chain end", kD1, kD2, 0, 0, 13, Button::Right, nullptr, nullptr, 0, 13},
    // UP and DOWN
    {"DOWN on a loop without a path below", kD1, kD2, 0, 0, 7, Button::Down, nullptr, nullptr, 0, 7},
    {"UP on the first line", kD1, kD2, 0, 0, 7, Button::Up, nullptr, nullptr, 0, 7},
    {"DOWN on loop 5 above Volume B", kD1, kSplit2, 0, 0, 5, Button::Down, kDown5First, kDown5Second, 1, 5},
    {"DOWN on loop 3 above an empty cell", kD1, kSplit2, 0, 0, 3, Button::Down, nullptr, nullptr, 0, 3},
    {"DOWN on loop 4 above an empty cell", kD1, kSplit2, 0, 0, 4, Button::Down, nullptr, nullptr, 0, 4},
    {"UP on loop 5 undoes DOWN", kDown5First, kDown5Second, 0, 1, 5, Button::Up, kD1, kSplit2, 0, 5},
    {"DOWN on loop 3, the first column it takes", kD1, kSplit3, 0, 0, 3, Button::Down, kDown3First, kDown3Second, 1, 3},
    {"UP on loop 3 undoes DOWN", kDown3First, kDown3Second, 0, 1, 3, Button::Up, kD1, kSplit3, 0, 3},
    {"DOWN on Volume A", kD1, kD2, 0, 0, 13, Button::Down, "IN BF LL 3 4 5 6 7 8 9 10 11 12 - - OL",
     ". . . . . . . . . . . . . VA VB OR", 1, 13},
    {"UP on Volume A undoes DOWN", "IN BF LL 3 4 5 6 7 8 9 10 11 12 - - OL", ". . . . . . . . . . . . . VA VB OR", 0, 1, 13,
     Button::Up, kD1, kD2, 0, 13},
    {"UP on Volume B", kD1, kD2, 0, 1, 13, Button::Up, "IN BF LL 3 4 5 6 7 8 9 10 11 12 VB VA OL",
     ". . . . . . . . . . . . . - - OR", 0, 13},
    {"DOWN lands behind a carry-over loop", kDown5First, ". . . . . *5 VB - - - - - - OR", 0, 0, 6, Button::Down,
     "IN BF LL 3 4 6 8 9 10 11 12 VA OL", ". . . . . *5 VB 7 - - - - OR", 1, 7},
    // SPRIT
    {"SPRIT on loop 5 opens a second path", kD1, kD2, 0, 0, 5, Button::Split, kD1, kSplit2, 0, 5},
    {"SPRIT again folds it back", kD1, kSplit2, 0, 0, 5, Button::Split, kFoldFirst, kFoldSecond, 0, 5},
    {"SPRIT on Volume A folds at once", kD1, kD2, 0, 0, 13, Button::Split, kFoldFirst, kFoldSecond, 0, 13},
    {"SPRIT folds a carry-over loop 12 with its Volume B", "IN BF LL 3 4 5 6 7 8 9 10 11 VA OL",
     ". . . . . . . . . . . *12 VB OR", 0, 0, 11, Button::Split, "IN BF LL 3 4 5 6 7 8 9 10 11 VA *12 VB OL", kFoldSecond,
     0, 11},
    {"SPRIT on loop 12", kD1, kD2, 0, 0, 12, Button::Split, kD1, ". . . . . . . . . . . . VB - OR", 0, 12},
    {"SPRIT on loop 3", kD1, kD2, 0, 0, 3, Button::Split, kD1, ". . . VB - - - - - - - - - - OR", 0, 3},
    {"SPRIT on BF", kD1, kD2, 0, 0, 1, Button::Split, nullptr, nullptr, 0, 1},
    {"SPRIT on loops 1-2", kD1, kD2, 0, 0, 2, Button::Split, nullptr, nullptr, 0, 2},
    {"SPRIT on the second line", kD1, kD2, 0, 1, 13, Button::Split, nullptr, nullptr, 1, 13},
    {"SPRIT with a mix connection before the chain end", kFoldFirst, ". . . . . . . . . . . . - . . OR", 0, 0, 5,
     Button::Split, nullptr, nullptr, 0, 5},
    // MIX
    {"MIX on loop 12 sets a connection", kFoldFirst, kFoldSecond, 0, 0, 12, Button::Mix, kFoldFirst,
     ". . . . . . . . . . . . - . . OR", 0, 12},
    {"MIX again clears it", kFoldFirst, ". . . . . . . . . . . . - . . OR", 0, 0, 12, Button::Mix, kFoldFirst, kFoldSecond, 0,
     12},
    {"MIX on Volume A", kFoldFirst, kFoldSecond, 0, 0, 13, Button::Mix, kFoldFirst, ". . . . . . . . . . . . . - . OR", 0,
     13},
    {"MIX on loop 3, the lowest code it takes", kVolAt4First, kFoldSecond, 0, 0, 3, Button::Mix, kVolAt4First,
     ". . . - . . . . . . . . . . . OR", 0, 3},
    {"MIX on Volume B, the highest code it takes", "IN BF LL 3 4 5 6 7 8 9 10 11 12 VB VA OL", kFoldSecond, 0, 0, 13,
     Button::Mix, "IN BF LL 3 4 5 6 7 8 9 10 11 12 VB VA OL", ". . . . . . . . . . . . . - . OR", 0, 13},
    {"MIX on loops 1-2 in front of Volume A", kVolAt3First, kFoldSecond, 0, 0, 2, Button::Mix, nullptr, nullptr, 0, 2, "L"},
    {"MIX with Volume B below the neighbour", kD1, kD2, 0, 0, 12, Button::Mix, nullptr, nullptr, 0, 12},
    {"MIX keeps a connection of a longer path", "IN BF LL 3 4 5 6 7 8 10 11 12 VA VB OL", ". . . . . . . . . . 9 - . . OR",
     0, 0, 11, Button::Mix, nullptr, nullptr, 0, 11},
    {"MIX keeps an element below", "IN BF LL 3 4 5 6 7 8 10 11 12 VA VB OL", ". . . . . . . . . . . 9 . . OR", 0, 0, 11,
     Button::Mix, nullptr, nullptr, 0, 11},
    // CARRY-OVER
    {"CARRY-OVER on loop 12", kD1, kD2, 0, 0, 12, Button::Carry, "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VA OL", kD2, 0, 12},
    {"CARRY-OVER again restores loop 12", "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VA OL", kD2, 0, 0, 12, Button::Carry, kD1, kD2,
     0, 12},
    {"CARRY-OVER on loop 11", kD1, kD2, 0, 0, 11, Button::Carry, nullptr, nullptr, 0, 11},
    {"CARRY-OVER on loop 3, the lowest loop", kLoop3Last, kD2, 0, 0, 12, Button::Carry,
     "IN BF LL 4 5 6 7 8 9 10 11 12 *3 VA OL", kD2, 0, 12, "SC"},
    {"CARRY-OVER again restores loop 3", "IN BF LL 4 5 6 7 8 9 10 11 12 *3 VA OL", kD2, 0, 0, 12, Button::Carry, kLoop3Last,
     kD2, 0, 12},
    {"CARRY-OVER on loops 1-2 in front of Volume A", kVolAt3First, kFoldSecond, 0, 0, 2, Button::Carry, nullptr, nullptr, 0,
     2, "L"},
    {"CARRY-OVER on loop 12 with stereo return", kD1, kD2, 1, 0, 12, Button::Carry,
     "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VA OL", kD2, 0, 12},
    {"CARRY-OVER on loop 12 with stereo return, Volume B above Volume A", "IN BF LL 3 4 5 6 7 8 9 10 11 12 VB OL",
     ". . . . . . . . . . . . . VA OR", 1, 0, 12, Button::Carry, "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VB OL",
     ". . . . . . . . . . . . . VA OR", 0, 12},
    {"CARRY-OVER on loop 12 of the folded grid, stereo", kFoldFirst, kFoldSecond, 1, 0, 12, Button::Carry,
     "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VA VB OL", kFoldSecond, 0, 12},
    {"CARRY-OVER on a carry-over loop without a volume behind it", "IN BF LL 3 4 *5 6 7 8 9 10 11 12 VA OL", kD2, 0, 0, 5,
     Button::Carry, nullptr, nullptr, 0, 5},
    {"CARRY-OVER on Volume A", kD1, kD2, 0, 0, 13, Button::Carry, nullptr, nullptr, 0, 13},
};

// Each row runs as a test of its own, so a failing row does not stop the others as an ASSERT
// inside one of the table loops above would.
class RoutingMoveTest : public RoutingFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(RoutingMoveTest, PressGivesTheResultGridAndSelection)
{
    const MoveCase& c = GetParam();
    show(c.first, c.second, c.loop12Return);
    if (c.line != 0 || c.column != 1) {
        ASSERT_TRUE(r.OrderMouseClick(c.line, c.column));
    }
    // Taken after the click, so that a difference can only come from the press. It covers the
    // whole preset data, which shows that a refused press writes nothing outside the routing bytes
    // either.
    const auto snapshot = Module1::DataPst;
    const bool acted = r.press(c.button);
    EXPECT_EQ(acted, c.resultFirst != nullptr);
    if (c.resultFirst) {
        // The working copy and the stored record are compared separately: an accepted press has to
        // write its result to the record at once, without a further save step.
        EXPECT_EQ(lineText(r.PresetOrderBf, 0), normalised(c.resultFirst));
        EXPECT_EQ(lineText(r.PresetOrderBf, 1), normalised(c.resultSecond));
        EXPECT_EQ(recordLine(0), normalised(c.resultFirst));
        EXPECT_EQ(recordLine(1), normalised(c.resultSecond));
    } else {
        EXPECT_EQ(lineText(r.PresetOrderBf, 0), normalised(c.first));
        EXPECT_EQ(lineText(r.PresetOrderBf, 1), normalised(c.second));
        EXPECT_EQ(Module1::DataPst, snapshot);
    }
    // These two checks stand outside the branches because a refused press must not move the
    // selection either.
    EXPECT_EQ(r.LoopRow, c.resultLine);
    EXPECT_EQ(r.LoopClm, c.resultColumn);
    if (c.flagsAfter) {
        EXPECT_EQ(flagText(r.EnBtnOrder), c.flagsAfter);
    }
}

// GoogleTest allows no spaces or punctuation in parameter names, so "UP on Volume B" becomes
// UP_on_Volume_B.
INSTANTIATE_TEST_SUITE_P(WorkedGrids, RoutingMoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& param) {
                             std::string name;
                             // The cast is needed because isalnum() is undefined for negative
                             // values, which a plain char may hold.
                             for (const char* p = param.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A second SPRIT does not give the default grid back; DEFAULT does.
TEST_F(RoutingTest, DefaultRestoresTheFactoryGrid)
{
    // Both answers start from the same changed grid, so the cancelled run proves that nothing is
    // written before the answer is known.
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        show(kFoldFirst, ". . . . . . . . . . . . - . . OR");
        // Selecting loop 12 makes the later return to column 1 visible, and shows in the cancelled
        // run that the selection stays.
        ASSERT_TRUE(r.OrderMouseClick(0, 12));
        // The routing occupies bytes 56 to 87, two lines of 16. Marks in bytes 55 and 88 show
        // whether DEFAULT writes one byte too far on either side; they are set before the snapshot
        // so that it contains them.
        record()[55] = 0xA5;
        record()[88] = 0x5A;
        const auto snapshot = Module1::DataPst;
        FakePrompt prompt;
        prompt.answer = confirm;
        EXPECT_EQ(r.Btn_PstRtDefault_Action(prompt), confirm);
        // The question has to be asked exactly once, whichever answer is given.
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.form, model::Prompt::Form::CautionOkCancel);
        EXPECT_EQ(prompt.text, "Routing is changed to default.");
        if (confirm) {
            EXPECT_EQ(recordLine(0), normalised(kD1));
            EXPECT_EQ(recordLine(1), normalised(kD2));
            EXPECT_EQ(lineText(r.PresetOrderBf, 0), normalised(kD1));
            // DEFAULT also starts the selection afresh on BF, where RIGHT is the one button that
            // can be pressed.
            EXPECT_EQ(r.LoopRow, 0);
            EXPECT_EQ(r.LoopClm, 1);
            EXPECT_EQ(flagText(r.EnBtnOrder), "R");
            EXPECT_EQ(pictureName(r.picture().cells[0][1]), "cBF");
            EXPECT_EQ(record()[55], 0xA5);
            EXPECT_EQ(record()[88], 0x5A);
        } else {
            // Cancelling leaves the whole preset data as it was, including the two marks.
            EXPECT_EQ(Module1::DataPst, snapshot);
            EXPECT_EQ(r.LoopClm, 12);
        }
    }
}

// DEFAULT writes the routing bytes of the factory preset record.
TEST_F(RoutingTest, DefaultGridIsTheFactoryRouting)
{
    // The factory grid exists both in the preset record that defaultPreset() fills and in
    // kDefaultGrid. Changing one without the other fails here, with the index of the first
    // differing bytes and of those after it.
    std::array<Module1::Byte, 192> factory{};
    model::defaultPreset(kPreset, factory);
    for (int i = 0; i < routing::kGridBytes; ++i)
        EXPECT_EQ(factory[routing::kGridOffset + i], routing::kDefaultGrid[i]) << i;
}

// --- Column operations and normalisation -----------------------------------------------

TEST_F(RoutingTest, ColumnOperationsAndNormalisation)
{
    showDefault();
    const auto grid = r.PresetOrderBf;
    // The default grid is already in normal form, so arranging it must not change it. A difference
    // here would mean that loading or pressing could alter a grid nobody edited.
    r.OrderArrange();
    EXPECT_EQ(r.PresetOrderBf, grid);
    // PushRight opens an empty column on both lines and PushLeft closes it again, with 31 as the
    // code of an empty cell. The round trip can restore the grid because its last columns are
    // empty: with Output L in column 14, one shift still fits into the 18 working columns.
    for (int c = 0; c <= 16; ++c) {
        SCOPED_TRACE(c);
        r.PushRight(c);
        EXPECT_EQ(r.PresetOrderBf[0][c], 31);
        EXPECT_EQ(r.PresetOrderBf[1][c], 31);
        r.PushLeft(c);
        EXPECT_EQ(r.PresetOrderBf, grid);
    }
    // Columns outside the working grid are ignored.
    r.PushRight(-1);
    // Column 17 exists in the working grid, but 16 is the last column the loop above opens; a
    // shift at 17 has to leave the grid as it is.
    r.PushRight(17);
    r.PushLeft(17);
    EXPECT_EQ(r.PresetOrderBf, grid);
}

TEST_F(RoutingTest, LoadPresetOrderSetsTheSpareColumnsEmpty)
{
    showDefault();
    // The record stores 16 columns per line, so columns 16 and 17 have no bytes to be loaded from.
    // Stale values planted there must be overwritten with 31, or a later column shift could bring
    // them into the visible grid.
    r.PresetOrderBf[0][16] = 5;
    r.PresetOrderBf[1][17] = 5;
    r.LoadPresetOrder();
    for (int line = 0; line < 2; ++line) {
        EXPECT_EQ(r.PresetOrderBf[line][16], 31);
        EXPECT_EQ(r.PresetOrderBf[line][17], 31);
    }
    // The planted values did not reach the record: the reloaded first line is still the default
    // one.
    EXPECT_EQ(lineText(r.PresetOrderBf, 0), normalised(kD1));
}

// A button whose flag is 0 does nothing, even when its move would be allowed.
TEST_F(RoutingTest, PressWithoutFlagDoesNothing)
{
    showDefault();
    ASSERT_TRUE(r.OrderMouseClick(0, 5));
    // LEFT on loop 5 is allowed on this grid, so clearing the flag by hand leaves the flag as the
    // one thing that can stop the press.
    r.EnBtnOrder[Button::Left] = 0;
    EXPECT_FALSE(r.press(Button::Left));
    EXPECT_EQ(r.LoopClm, 5);
    // Button numbers run from 0 to 6. The values just below and above must be refused before they
    // are used as an index into the flags.
    EXPECT_FALSE(r.press(-1));
    EXPECT_FALSE(r.press(7));
}

}  // namespace
}  // namespace routing_test

// Each clause of each button rule on its own: a window in which every clause of the rule
// holds, and beside it windows that change one clause only, so that a clause read from
// the wrong line or column, a bound moved by one or a clause left out turns the result.
// The same for the clauses that keep a volume stage from being selected and for the
// conditions of loop 12's stereo return.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "routing_fixture.h"

namespace routing_test {
namespace {

using routing::Rule;

struct ClauseCase {
    Rule rule;
    bool holds;
    int line;    // line of the selected cell
    int column;  // c
    // The five cells at c - 2 .. c + 2 of the first line (A) and the second line (B), in
    // the grid notation; cells left of column 0 or at and right of the chain end are not
    // written (the chain end keeps Output L and Output R).
    const char* a;
    const char* b;
    int loop12Return = 0;
    int end = 14;  // the column of Output L
};

// Every rule tested against its neighbour window. Outside the window the first
// line holds loop 4 up to the chain end and the second line is empty, so no cell outside
// the window names loop 12 or Output L.
const ClauseCase kClauseCases[] = {
    // L1: S is a carry-over code, both lines.
    {Rule::L1, true, 0, 6, "4 4 *3 VA 4", ". . . . ."},
    {Rule::L1, true, 1, 6, "4 4 - - 4", ". - *5 VB -"},
    {Rule::L1, true, 0, 6, "4 4 *12 VA 4", ". . . . ."},
    {Rule::L1, false, 0, 6, "4 4 5 VA 4", ". . . . ."},
    {Rule::L1, false, 0, 6, "4 4 #17 VA 4", ". . . . ."},
    {Rule::L1, false, 0, 6, "4 4 #28 VA 4", ". . . . ."},
    // L2: c <= 1, or c = E.
    {Rule::L2, true, 0, 1, "4 4 BF LL 3", ". . . . ."},
    {Rule::L2, false, 0, 2, "4 BF LL 3 4", ". . . . ."},
    {Rule::L2, true, 0, 14, "4 4 OL 4 4", ". . OR . ."},
    {Rule::L2, false, 0, 13, "4 4 VA OL 4", ". . . OR ."},
    // L3: first line, c = 3 and B(0) >= 31.
    {Rule::L3, true, 0, 3, "BF LL 3 4 5", ". . . . ."},
    {Rule::L3, false, 0, 3, "BF LL 3 4 5", ". . - . ."},
    {Rule::L3, false, 1, 3, "BF LL - - 5", ". . . . ."},
    {Rule::L3, false, 0, 2, "IN BF LL 3 4", ". . . . ."},
    {Rule::L3, false, 0, 4, "LL 3 4 5 6", ". . . . ."},
    // L4: first line, c >= 5, A(-2) carry-over, and B(-1) <= 30 or B(0) >= 31.
    {Rule::L4, true, 0, 5, "*3 VA 6 4 4", ". - - . ."},
    {Rule::L4, true, 0, 5, "*3 VA 6 4 4", ". . . . ."},
    {Rule::L4, false, 0, 5, "*3 VA 6 4 4", ". . - . ."},
    {Rule::L4, false, 0, 4, "*3 VA 6 4 4", ". - - . ."},
    {Rule::L4, false, 0, 5, "3 VA 6 4 4", ". - - . ."},
    {Rule::L4, false, 1, 5, "*3 VA - 4 4", ". - 6 . ."},
    // L5: first line, B(-1) = 31, B(0) <= 30 and B(+1) = 31.
    {Rule::L5, true, 0, 6, "4 4 5 6 4", ". . - . ."},
    {Rule::L5, false, 0, 6, "4 4 5 6 4", ". - - . ."},
    {Rule::L5, false, 0, 6, "4 4 5 6 4", ". . . . ."},
    {Rule::L5, false, 0, 6, "4 4 5 6 4", ". . - - ."},
    {Rule::L5, false, 1, 6, "4 4 - 6 4", ". . 5 . ."},
    // L6: first line, B(-1) = 31 and B(-2) <= 30.
    {Rule::L6, true, 0, 6, "4 4 5 4 4", "- . . . ."},
    {Rule::L6, false, 0, 6, "4 4 5 4 4", "- - . . ."},
    {Rule::L6, false, 0, 6, "4 4 5 4 4", ". . . . ."},
    {Rule::L6, false, 1, 6, "4 4 - 4 4", "- . 5 . ."},
    // L7: second line, B(-1) >= 30.
    {Rule::L7, true, 1, 6, "4 4 - - 4", "4 - 5 - ."},
    {Rule::L7, true, 1, 6, "4 4 - - 4", "4 . 5 - ."},
    {Rule::L7, false, 1, 6, "4 4 - - 4", "4 #29 5 - ."},
    {Rule::L7, false, 0, 6, "4 4 5 4 4", "4 - - . ."},
    // L8: second line, c >= 5 and B(-2) carry-over.
    {Rule::L8, true, 1, 5, "4 4 - - 4", "*5 VB 7 - ."},
    {Rule::L8, false, 1, 4, "4 4 - - 4", "*5 VB 7 - ."},
    {Rule::L8, false, 1, 5, "4 4 - - 4", "5 VB 7 - ."},
    {Rule::L8, false, 0, 5, "4 4 7 4 4", "*5 VB - - ."},
    // L9: second line, c >= 5, B(-2) = 31, A(-2) = 27 and RealL12Rtn = 1.
    {Rule::L9, true, 1, 6, "*12 VA - 4 4", ". VB 7 . .", 1},
    {Rule::L9, false, 1, 6, "*12 VA - 4 4", ". VB 7 . .", 0},
    {Rule::L9, false, 1, 6, "12 VA - 4 4", ". VB 7 . .", 1},
    {Rule::L9, false, 1, 6, "*12 VA - 4 4", "#200 VB 7 . .", 1},
    {Rule::L9, false, 1, 4, "*12 VA - 4 4", ". VB 7 . .", 1},
    {Rule::L9, false, 0, 6, "*12 VA 7 4 4", ". VB - . .", 1},
    // R1: S is a carry-over code, both lines.
    {Rule::R1, true, 0, 6, "4 4 *5 VA 4", ". . . . ."},
    {Rule::R1, true, 1, 6, "4 4 - - 4", ". - *5 VB -"},
    {Rule::R1, false, 0, 6, "4 4 5 VA 4", ". . . . ."},
    // R2: c = 0, c = 2, or c >= E - 1.
    {Rule::R2, true, 0, 0, "4 4 IN BF LL", ". . . . ."},
    {Rule::R2, false, 0, 1, "4 IN BF LL 3", ". . . . ."},
    {Rule::R2, true, 0, 2, "IN BF LL 3 4", ". . . . ."},
    {Rule::R2, false, 0, 3, "BF LL 3 4 5", ". . . . ."},
    {Rule::R2, false, 0, 12, "4 4 12 VA 4", ". . . . ."},
    {Rule::R2, true, 0, 13, "4 12 VA 4 4", ". . . . ."},
    {Rule::R2, true, 0, 14, "12 VA 4 4 4", ". . . . ."},
    // R3: N(+1) carry-over, and B(0) <= 30 or B(+1) >= 31.
    {Rule::R3, true, 0, 6, "4 4 5 *6 VA", ". . - - ."},
    {Rule::R3, true, 0, 6, "4 4 5 *6 VA", ". . . . ."},
    {Rule::R3, false, 0, 6, "4 4 5 *6 VA", ". . . - ."},
    {Rule::R3, false, 0, 6, "4 4 5 6 VA", ". . - - ."},
    {Rule::R3, true, 1, 6, "4 4 - - -", ". - 5 *6 VB"},
    {Rule::R3, false, 1, 6, "4 4 - *6 VA", ". - 5 6 VB"},
    // R4: second line, B(+1) >= 30.
    {Rule::R4, true, 1, 6, "4 4 - - 4", ". 4 5 - ."},
    {Rule::R4, true, 1, 6, "4 4 - - 4", ". 4 5 . ."},
    {Rule::R4, false, 1, 6, "4 4 - - 4", ". 4 5 #29 ."},
    {Rule::R4, false, 0, 6, "4 4 5 4 4", ". - - - ."},
    // R5: first line, B(0) <= 30 and B(+1) = 31.
    {Rule::R5, true, 0, 6, "4 4 5 4 4", ". . - . ."},
    {Rule::R5, false, 0, 6, "4 4 5 4 4", ". . . . ."},
    {Rule::R5, false, 0, 6, "4 4 5 4 4", ". . - - ."},
    {Rule::R5, false, 1, 6, "4 4 - 4 4", ". . 5 . ."},
    // U1 and D1: c <= 2, or c >= E.
    {Rule::U1, true, 1, 2, "IN BF LL 3 4", ". . 5 . ."},
    {Rule::U1, false, 1, 3, "BF LL - 3 4", ". . 5 . ."},
    {Rule::U1, true, 1, 14, "4 4 OL 4 4", ". . OR . ."},
    {Rule::U1, false, 1, 13, "4 4 - OL 4", ". . 5 OR ."},
    {Rule::D1, true, 0, 2, "IN BF LL 3 4", ". . - . ."},
    {Rule::D1, false, 0, 3, "BF LL 3 4 5", ". . - . ."},
    {Rule::D1, true, 0, 14, "4 4 OL 4 4", ". . OR . ."},
    {Rule::D1, false, 0, 13, "4 4 VA OL 4", ". . - OR ."},
    // U2 and D2: S is a carry-over code.
    {Rule::U2, true, 1, 6, "4 4 - - 4", ". - *5 VB -"},
    {Rule::U2, false, 1, 6, "4 4 - - 4", ". - 5 VB -"},
    {Rule::D2, true, 0, 6, "4 4 *5 VA 4", ". . - . ."},
    {Rule::D2, false, 0, 6, "4 4 5 VA 4", ". . - . ."},
    // U3 and D4: always on the first line and on the second line.
    {Rule::U3, true, 0, 6, "4 4 5 4 4", ". - - - ."},
    {Rule::U3, false, 1, 6, "4 4 - 4 4", ". - 5 - ."},
    {Rule::D4, true, 1, 6, "4 4 - 4 4", ". - 5 - ."},
    {Rule::D4, false, 0, 6, "4 4 5 4 4", ". - - - ."},
    // D3: first line, B(0) >= 31.
    {Rule::D3, true, 0, 6, "4 4 5 4 4", ". . . . ."},
    {Rule::D3, false, 0, 6, "4 4 5 4 4", ". . - . ."},
    {Rule::D3, false, 1, 6, "4 4 - 4 4", ". . . . ."},
    // P1 and X1: always on the second line.
    {Rule::P1, true, 1, 6, "4 4 - 4 4", ". - 5 - ."},
    {Rule::P1, false, 0, 6, "4 4 5 4 4", ". - - - ."},
    {Rule::X1, true, 1, 6, "4 4 - 4 4", ". - 5 - ."},
    {Rule::X1, false, 0, 6, "4 4 5 4 4", ". - - - ."},
    // P2: first line, c <= 2 or c = E.
    {Rule::P2, true, 0, 2, "IN BF LL 3 4", ". . . . ."},
    {Rule::P2, false, 0, 3, "BF LL 3 4 5", ". . . . ."},
    {Rule::P2, true, 0, 14, "4 4 OL 4 4", ". . OR . ."},
    {Rule::P2, false, 0, 13, "4 4 VA OL 4", ". . . OR ."},
    {Rule::P2, false, 1, 2, "IN BF - 3 4", ". . LL . ."},
    // P3: first line, B(-1) <= 30.
    {Rule::P3, true, 0, 6, "4 4 5 4 4", ". - . . ."},
    {Rule::P3, false, 0, 6, "4 4 5 4 4", ". . . . ."},
    {Rule::P3, false, 1, 6, "4 4 - 4 4", ". - 5 . ."},
    // P4: first line, and a second path ends between c and E - 1 (SearchMix).
    {Rule::P4, true, 0, 6, "4 4 5 4 4", ". . - . ."},
    {Rule::P4, true, 0, 6, "4 4 5 4 4", ". - . . ."},
    {Rule::P4, true, 0, 6, "4 4 5 4 OL", ". . - . OR", 0, 8},
    {Rule::P4, false, 0, 6, "4 4 5 4 4", "- . . . ."},
    {Rule::P4, false, 0, 6, "4 4 5 4 4", ". . . . ."},
    {Rule::P4, false, 1, 6, "4 4 - 4 4", ". . 5 . ."},
    // K1: S <= 2, or 13 <= S <= 16, both lines.
    {Rule::K1, true, 0, 6, "4 4 LL 4 4", ". . . . ."},
    {Rule::K1, false, 0, 6, "4 4 3 4 4", ". . . . ."},
    {Rule::K1, false, 0, 6, "4 4 12 4 4", ". . . . ."},
    {Rule::K1, true, 0, 6, "4 4 VA 4 4", ". . . . ."},
    {Rule::K1, true, 1, 6, "4 4 - 4 4", ". . OL . ."},
    {Rule::K1, true, 0, 6, "4 4 OR 4 4", ". . . . ."},
    {Rule::K1, false, 0, 6, "4 4 #17 4 4", ". . . . ."},
    // K2: N(+1) is neither Volume A nor Volume B.
    {Rule::K2, true, 0, 6, "4 4 5 6 4", ". . . . ."},
    {Rule::K2, false, 0, 6, "4 4 5 VA 4", ". . . . ."},
    {Rule::K2, false, 0, 6, "4 4 5 VB 4", ". . . . ."},
    {Rule::K2, true, 1, 6, "4 4 - VA 4", ". - 5 6 -"},
    {Rule::K2, false, 1, 6, "4 4 - 6 4", ". - 5 VB -"},
    // K3: first line, S loop 12 (or carried over) with stereo return, and the next column
    // not Volume A above Volume B or Volume B above Volume A.
    {Rule::K3, true, 0, 6, "4 4 12 VA 4", ". . . - .", 1},
    {Rule::K3, true, 0, 6, "4 4 *12 VA 4", ". . . - .", 1},
    {Rule::K3, true, 0, 6, "4 4 12 VA 4", ". . . VA .", 1},
    {Rule::K3, false, 0, 6, "4 4 12 VA 4", ". . . VB .", 1},
    {Rule::K3, false, 0, 6, "4 4 12 VB 4", ". . . VA .", 1},
    {Rule::K3, false, 0, 6, "4 4 12 VA 4", ". . . - .", 0},
    {Rule::K3, false, 1, 6, "12 4 - 4 4", ". VB *12 . .", 1},
    // K4: first line, not K3's loop 12, B(0) >= 31, B(+1) <= 30 and no volume stage.
    {Rule::K4, true, 0, 6, "4 4 5 VA 4", ". . . - ."},
    {Rule::K4, false, 0, 6, "4 4 5 VA 4", ". . . VA ."},
    {Rule::K4, false, 0, 6, "4 4 5 VA 4", ". . . VB ."},
    {Rule::K4, false, 0, 6, "4 4 5 VA 4", ". . . . ."},
    {Rule::K4, false, 0, 6, "4 4 5 VA 4", ". . - - ."},
    {Rule::K4, false, 1, 6, "4 4 - VA 4", ". . . - ."},
    {Rule::K4, false, 0, 6, "4 4 12 VA 4", ". . . - .", 1},
    {Rule::K4, true, 0, 6, "4 4 12 VA 4", ". . . - .", 0},
    // K5: first line, B(0) <= 30 and B(+1) = 31.
    {Rule::K5, true, 0, 6, "4 4 5 VA 4", ". . - . ."},
    {Rule::K5, false, 0, 6, "4 4 5 VA 4", ". . . . ."},
    {Rule::K5, false, 0, 6, "4 4 5 VA 4", ". . - - ."},
    {Rule::K5, false, 1, 6, "4 4 - VA 4", ". . 5 . ."},
    // X2: first line, S <= 2 or 15 <= S <= 29.
    {Rule::X2, true, 0, 6, "4 4 LL VA 4", ". . . . ."},
    {Rule::X2, false, 0, 6, "4 4 3 VA 4", ". . . . ."},
    {Rule::X2, false, 0, 6, "4 4 VB VA 4", ". . . . ."},
    {Rule::X2, true, 0, 6, "4 4 OL 4 4", ". . OR . .", 0, 6},
    {Rule::X2, true, 0, 6, "4 4 OR VA 4", ". . . . ."},
    {Rule::X2, false, 1, 6, "4 4 - VA 4", ". . LL . ."},
    {Rule::X2, true, 0, 6, "4 4 #29 VA 4", ". . . . ."},
    {Rule::X2, false, 0, 6, "4 4 - VA 4", ". . . . ."},
    // X3: first line, A(+1) neither Volume A nor Volume B.
    {Rule::X3, true, 0, 6, "4 4 5 6 4", ". . . . ."},
    {Rule::X3, false, 0, 6, "4 4 5 VA 4", ". . . . ."},
    {Rule::X3, false, 0, 6, "4 4 5 VB 4", ". . . . ."},
    {Rule::X3, false, 1, 6, "4 4 - 6 4", ". . 5 . ."},
    // X4: first line, B(+1) != 31.
    {Rule::X4, true, 0, 6, "4 4 5 VA 4", ". . . - ."},
    {Rule::X4, false, 0, 6, "4 4 5 VA 4", ". . . . ."},
    {Rule::X4, false, 1, 6, "4 4 - VA 4", ". . 5 - ."},
    // Output R is B(+1) in the column before the chain end, and the window reads it.
    {Rule::X4, true, 0, 13, "4 4 VA OL 4", ". . . OR ."},
    // X5: first line, B(0) <= 29.
    {Rule::X5, true, 0, 6, "4 4 5 VA 4", ". . #29 . ."},
    {Rule::X5, false, 0, 6, "4 4 5 VA 4", ". . - . ."},
    {Rule::X5, false, 1, 6, "4 4 - VA 4", ". . 5 . ."},
    // X6: first line, B(0) = 30 and B(-1) <= 30.
    {Rule::X6, true, 0, 6, "4 4 5 VA 4", ". - - . ."},
    {Rule::X6, false, 0, 6, "4 4 5 VA 4", ". . - . ."},
    {Rule::X6, false, 0, 6, "4 4 5 VA 4", ". - . . ."},
    {Rule::X6, false, 0, 6, "4 4 5 VA 4", ". - #29 . ."},
    {Rule::X6, false, 1, 6, "4 4 - VA 4", ". - - . ."},
};

class RoutingClauseTest : public RoutingFixture {
protected:
    // Builds the grid around column `column` from the five cells of each line.
    void showWindow(int column, const char* aCells, const char* bCells, int loop12Return, int end)
    {
        std::vector<Cell> first(routing::kStoredColumns, 31);
        std::vector<Cell> second(routing::kStoredColumns, 31);
        first[0] = 0;
        for (int c = 1; c < end; ++c)
            first[c] = 4;
        first[end] = 15;
        second[end] = 16;
        const auto a = parseLine(aCells);
        const auto b = parseLine(bCells);
        for (int d = -2; d <= 2; ++d) {
            const int c = column + d;
            if (c < 0 || c >= end)
                continue;
            first[c] = a[d + 2];
            second[c] = b[d + 2];
        }
        std::string firstText;
        std::string secondText;
        for (int c = 0; c < routing::kStoredColumns; ++c) {
            firstText.append(cellText(first[c])).append(" ");
            secondText.append(cellText(second[c])).append(" ");
        }
        show(firstText, secondText, loop12Return);
    }

    // The grid of `k` with its cell selected directly: some windows hold cells a click
    // would not select, and the rules are read for any selected cell.
    void showWindow(const ClauseCase& k)
    {
        showWindow(k.column, k.a, k.b, k.loop12Return, k.end);
        r.LoopRow = k.line;
        r.LoopClm = k.column;
        r.CheckMoveBtn();
    }
};

TEST_F(RoutingClauseTest, EachClauseTurnsItsRuleAlone)
{
    for (size_t i = 0; i < std::size(kClauseCases); ++i) {
        const ClauseCase& k = kClauseCases[i];
        const std::string name = routing::ruleName(k.rule);
        SCOPED_TRACE(::testing::Message() << "case " << i << ": " << name << " line " << k.line << " column "
                                          << k.column << " A [" << k.a << "] B [" << k.b << "] Loop12 Rtn "
                                          << k.loop12Return);
        showWindow(k);
        ASSERT_EQ(r.OrderEnd, k.end);
        const int button = static_cast<int>(std::string("LRUDPKX").find(name[0]));
        const auto rules = r.holdingRules(button);
        EXPECT_EQ(std::find(rules.begin(), rules.end(), k.rule) != rules.end(), k.holds);
        // A rule that holds turns its button off; the flags agree with the rules.
        if (k.holds) {
            EXPECT_EQ(r.EnBtnOrder[button], 0);
            EXPECT_EQ(r.ruleFlags()[button], 0);
        }
    }
}

// A click on a volume stage: each clause that keeps it where it stands tried alone. The
// selected cell is column 6 of the given line.
struct ClickCase {
    const char* name;
    int line;
    const char* a;
    const char* b;
    bool selects;
};

const ClickCase kClickCases[] = {
    {"Volume A behind a carry-over loop", 0, "4 *5 VA 4 4", ". . . . .", false},
    {"Volume A behind a plain loop", 0, "4 5 VA 4 4", ". . . . .", true},
    {"Volume B behind a carry-over loop of its own line", 1, "4 4 - 4 4", ". *5 VB - .", false},
    {"Volume B behind a plain loop of its own line", 1, "4 4 - 4 4", ". 5 VB - .", true},
    {"Volume B starting a path behind a carry-over loop", 1, "4 *5 - 4 4", ". . VB - .", false},
    {"Volume B starting a path behind a plain loop", 1, "4 5 - 4 4", ". . VB - .", true},
    {"Volume B behind a carry-over loop, the path already open", 1, "4 *5 - 4 4", ". - VB - .", true},
    {"Volume A behind the end of a second path", 0, "4 4 VA 4 4", ". - . . .", false},
    {"Volume A behind the end of a path of Volume B", 0, "4 4 VA 4 4", ". VB . . .", false},
    {"Volume A with no second path before it", 0, "4 4 VA 4 4", ". . . . .", true},
    {"Volume A above the path going on", 0, "4 4 VA 4 4", ". - - . .", true},
    {"a loop behind a carry-over loop", 0, "4 *5 6 4 4", ". . . . .", true},
    {"a loop behind the end of a second path", 0, "4 4 6 4 4", ". - . . .", true},
};

TEST_F(RoutingClauseTest, EachClauseKeepsAVolumeStageAlone)
{
    for (const ClickCase& k : kClickCases) {
        SCOPED_TRACE(k.name);
        showWindow(6, k.a, k.b, 0, 14);
        r.OrderMouseClick(0, 3);  // a selection elsewhere
        ASSERT_EQ(r.LoopClm, 3);
        EXPECT_EQ(r.OrderMouseClick(k.line, 6), k.selects);
        EXPECT_EQ(r.LoopRow, k.selects ? k.line : 0);
        EXPECT_EQ(r.LoopClm, k.selects ? 6 : 3);
    }
}

// The stereo return of loop 12: each condition of it tried alone around loop 12 at column 6.
struct StereoCase {
    const char* name;
    const char* a;
    const char* b;
    int loop12Return;
    int stereo;  // RealL12Rtn
};

const StereoCase kStereoCases[] = {
    {"loop 12 in front of a second path", "4 4 12 VA 4", ". . . - .", 1, 1},
    {"loop 12 carried over", "4 4 *12 VA 4", ". . . - .", 1, 1},
    {"a second path starting with Volume B", "4 4 12 VA 4", ". . . VB .", 1, 1},
    {"the setting Mono", "4 4 12 VA 4", ". . . - .", 0, 0},
    {"a setting byte other than Stereo", "4 4 12 VA 4", ". . . - .", 2, 0},
    {"a cell of the second line before loop 12", "4 4 12 VA 4", ". - . - .", 1, 0},
    {"a cell of the second line below loop 12", "4 4 12 VA 4", ". . - - .", 1, 0},
    {"no second path after loop 12", "4 4 12 VA 4", ". . . . .", 1, 0},
    {"loop 12 on the second line", "4 4 - VA 4", ". . 12 VB .", 1, 0},
    {"no loop 12", "4 4 5 VA 4", ". . . - .", 1, 0},
};

TEST_F(RoutingClauseTest, EachConditionOfTheStereoReturnAlone)
{
    for (const StereoCase& k : kStereoCases) {
        SCOPED_TRACE(k.name);
        showWindow(6, k.a, k.b, k.loop12Return, 14);
        EXPECT_EQ(r.RealL12Rtn, k.stereo);
        // The junction in front of the second path shows it.
        if (routing::isCarry(r.PresetOrderBf[0][6]) || r.PresetOrderBf[0][6] == routing::code::kLoop12) {
            EXPECT_EQ(r.picture().connectors[0][6] == routing::connector::kStereoJunction, k.stereo == 1);
        }
    }
}

}  // namespace
}  // namespace routing_test

// Long random sequences of clicks and presses (fixed seeds): the grid rules hold after
// every step, and grids of arbitrary bytes never make a move leave the grid.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "routing_fixture.h"

namespace routing_test {
namespace {

using routing::Cell;
using routing::Routing;

// Loops count the same with or without their carry-over mark.
Cell elementKey(Cell v) { return routing::isCarry(v) ? v - routing::code::kCarryShift : v; }

std::map<Cell, int> elementCounts(const routing::Grid& g)
{
    std::map<Cell, int> counts;
    for (int line = 0; line < 2; ++line)
        for (int c = 0; c < routing::kColumns; ++c)
            if (const Cell v = g[line][c]; (v >= 0 && v <= 16) || routing::isCarry(v))
                ++counts[elementKey(v)];
    return counts;
}

class RoutingRandomTest : public RoutingFixture {
protected:
    // The shown preset but bytes 56..87, the presets around it and the global area.
    struct Outside {
        std::array<std::array<Module1::Byte, 192>, 3> presets;
        std::array<Module1::Byte, 64> global;
    };
    Outside outside()
    {
        Outside o{{Module1::DataPst[kPreset - 1], Module1::DataPst[kPreset], Module1::DataPst[kPreset + 1]},
                  Module1::DataGlb};
        for (int i = 0; i < routing::kGridBytes; ++i)
            o.presets[1][routing::kGridOffset + i] = 0;
        return o;
    }
    void expectOnlyGridBytesWritten(const Outside& before)
    {
        const Outside now = outside();
        ASSERT_EQ(now.presets, before.presets);
        ASSERT_EQ(now.global, before.global);
    }

    // The stored grid equals the working grid and loads back into the same grid.
    void expectStoredAndRoundTrip()
    {
        for (int line = 0; line < 2; ++line)
            for (int c = 0; c < routing::kStoredColumns; ++c)
                ASSERT_EQ(record()[routing::kGridOffset + 16 * line + c], r.PresetOrderBf[line][c] & 0xFF);
        Routing loaded = r;
        loaded.LoadPresetOrder();
        ASSERT_EQ(loaded.PresetOrderBf, r.PresetOrderBf);
    }

    // The rules of a grid that the routing buttons built from the default grid.
    void expectValidGrid()
    {
        const auto& g = r.PresetOrderBf;
        // Every element 0..16 exactly once in the stored columns, nothing but elements,
        // carry-over loops, connections and empty cells.
        std::array<int, 17> seen{};
        for (int line = 0; line < 2; ++line) {
            for (int c = 0; c < routing::kStoredColumns; ++c) {
                const Cell v = g[line][c];
                if (v == 30 || v == 31)
                    continue;
                ASSERT_TRUE((v >= 0 && v <= 16) || routing::isCarry(v)) << v;
                ++seen[elementKey(v)];
            }
        }
        for (int e = 0; e <= 16; ++e)
            ASSERT_EQ(seen[e], 1) << "element " << e;
        // IN, then BF and loops 1-2 as a closed pair.
        ASSERT_EQ(g[0][0], 0);
        ASSERT_TRUE((g[0][1] == 1 && g[0][2] == 2) || (g[0][1] == 2 && g[0][2] == 1));
        // Output L on the first line inside the stored columns, Output R below it.
        r.OrderSearch(15);
        ASSERT_EQ(r.SearchRow, 0);
        const Cell end = r.SearchClm;
        ASSERT_LE(end, 15);
        ASSERT_EQ(g[1][end], 16);
        ASSERT_EQ(r.OrderEnd, end);
        for (Cell c = 0; c <= end; ++c)
            ASSERT_NE(g[0][c], 31) << "first line has a hole at " << c;
        for (int c = 0; c <= 2; ++c)
            ASSERT_EQ(g[1][c], 31);
        for (Cell c = end + 1; c < routing::kColumns; ++c) {
            ASSERT_EQ(g[0][c], 31) << c;
            ASSERT_EQ(g[1][c], 31) << c;
        }
        // A carry-over loop is followed on its line by a volume stage.
        for (int line = 0; line < 2; ++line) {
            for (int c = 0; c < routing::kStoredColumns; ++c) {
                if (routing::isCarry(g[line][c])) {
                    ASSERT_TRUE(g[line][c + 1] == 13 || g[line][c + 1] == 14) << line << "," << c;
                }
            }
        }
        // No connection above a connection.
        for (Cell c = 0; c <= end; ++c)
            ASSERT_FALSE(g[0][c] == 30 && g[1][c] == 30) << c;
        // The grid is normalised.
        Routing arranged = r;
        arranged.OrderArrange();
        ASSERT_EQ(arranged.PresetOrderBf, g);
        // The selection is on an element that a click could select.
        ASSERT_TRUE(r.LoopRow == 0 || r.LoopRow == 1);
        ASSERT_GE(r.LoopClm, 1);
        ASSERT_LE(r.LoopClm, 15);
        const Cell s = g[r.LoopRow][r.LoopClm];
        ASSERT_TRUE((s >= 1 && s <= 14) || routing::isCarry(s)) << s;
        // The display matches the grid, with the selected cell highlighted.
        Routing redrawn = r;
        redrawn.DisplayLoopOrder();
        ASSERT_EQ(redrawn.ArrayLoop, r.ArrayLoop);
        ASSERT_EQ(redrawn.ArrayLine, r.ArrayLine);
        const auto set = r.picture().cells[r.LoopRow][r.LoopClm].set;
        ASSERT_TRUE(set == routing::PictureSet::Selected || set == routing::PictureSet::SmallSelected);
    }

    // The flags follow the rule tables; the only extra refusal is a first-line swap with
    // a connection, which the normalisation would undo.
    void expectFlagsFollowTheRules()
    {
        const auto rules = r.ruleFlags();
        for (int i = 0; i < routing::kButtonCount; ++i) {
            if (r.EnBtnOrder[i] == rules[i])
                continue;
            ASSERT_EQ(r.EnBtnOrder[i], 0) << i;
            ASSERT_TRUE(i == routing::Left || i == routing::Right) << "button " << i;
            ASSERT_EQ(r.LoopRow, 0);
            ASSERT_EQ(r.PresetOrderBf[0][r.LoopClm + (i == routing::Left ? -1 : 1)], 30);
            ++m_swapsRefused;
        }
    }

    // What each kind of selected element can ever enable, whatever the grid around it.
    void expectButtonsOpenToTheSelection()
    {
        const Cell s = r.PresetOrderBf[r.LoopRow][r.LoopClm];
        const auto& f = r.EnBtnOrder;
        using routing::Button;
        if (s == 1 || s == 2) {
            // BF and loops 1-2 only swap with each other in columns 1 and 2.
            ASSERT_EQ(flagText(f), r.LoopClm == 1 ? "R" : "L");
        } else if (s == 13 || s == 14) {
            ASSERT_EQ(f[Button::Carry], 0);
        } else if (routing::isCarry(s)) {
            ASSERT_EQ(f[Button::Left] | f[Button::Right] | f[Button::Up] | f[Button::Down] | f[Button::Mix], 0)
                << flagText(f);
        }
        if (r.LoopRow == 1) {
            ASSERT_EQ(f[Button::Down] | f[Button::Split] | f[Button::Mix], 0) << flagText(f);
        } else {
            ASSERT_EQ(f[Button::Up], 0);
        }
    }

    int m_swapsRefused = 0;
};

TEST_F(RoutingRandomTest, ValidGridsStayValidUnderRandomEdits)
{
    std::mt19937 rng(20261221);
    int pressed = 0;
    int defaults = 0;
    for (int sequence = 0; sequence < 200; ++sequence) {
        showDefault(sequence % 2);
        Outside before = outside();
        for (int step = 0; step < 100; ++step) {
            SCOPED_TRACE(::testing::Message() << "sequence " << sequence << " step " << step << "\n"
                                              << lineText(r.PresetOrderBf, 0) << "\n"
                                              << lineText(r.PresetOrderBf, 1) << "\nselection " << r.LoopRow << ","
                                              << r.LoopClm);
            const int action = static_cast<int>(rng() % 100);
            if (action < 40) {
                r.OrderMouseClick(static_cast<Cell>(rng() % 2), static_cast<Cell>(rng() % 16));
            } else if (action < 95) {
                std::vector<int> enabled;
                for (int i = 0; i < routing::kButtonCount; ++i)
                    if (r.EnBtnOrder[i])
                        enabled.push_back(i);
                if (enabled.empty())
                    continue;
                const int button = enabled[rng() % enabled.size()];
                const auto grid = r.PresetOrderBf;
                ASSERT_TRUE(r.press(button)) << "enabled button " << button << " refused";
                ASSERT_NE(r.PresetOrderBf, grid) << "button " << button << " changed nothing";
                ++pressed;
            } else if (action < 97) {
                // A disabled button does nothing.
                const int button = static_cast<int>(rng() % routing::kButtonCount);
                if (r.EnBtnOrder[button] == 0) {
                    const Routing kept = r;
                    ASSERT_FALSE(r.press(button));
                    ASSERT_EQ(r.PresetOrderBf, kept.PresetOrderBf);
                    ASSERT_EQ(r.LoopClm, kept.LoopClm);
                }
            } else if (action < 98) {
                // Loop12 Rtn changed on the global page.
                Module1::DataGlb[routing::kLoop12ReturnByte] ^= 1;
                r.reload();
                before.global = Module1::DataGlb;
            } else {
                FakePrompt prompt;
                prompt.answer = action == 99;
                const auto grid = r.PresetOrderBf;
                r.Btn_PstRtDefault_Action(prompt);
                if (prompt.answer) {
                    ++defaults;
                    ASSERT_EQ(recordLine(0), normalised(kDefaultFirst));
                    ASSERT_EQ(recordLine(1), normalised(kDefaultSecond));
                    ASSERT_EQ(r.LoopRow, 0);
                    ASSERT_EQ(r.LoopClm, 1);
                } else {
                    ASSERT_EQ(r.PresetOrderBf, grid);
                }
            }
            expectOnlyGridBytesWritten(before);
            expectStoredAndRoundTrip();
            expectValidGrid();
            expectFlagsFollowTheRules();
            expectButtonsOpenToTheSelection();
        }
    }
    // The sequences reached far beyond the first few moves.
    EXPECT_GT(pressed, 5000);
    EXPECT_GT(defaults, 50);
}

TEST_F(RoutingRandomTest, ForeignGridsNeverLeaveTheGrid)
{
    std::mt19937 rng(4711);
    for (int grid = 0; grid < 2000; ++grid) {
        for (auto& b : record())
            b = static_cast<Module1::Byte>(rng());
        Module1::DataGlb[routing::kLoop12ReturnByte] = static_cast<Module1::Byte>(grid % 3 == 2 ? rng() : grid % 2);
        r.RowPst = kPreset;
        r.reload();
        const Outside before = outside();
        const auto elements = elementCounts(r.PresetOrderBf);
        for (int step = 0; step < 25; ++step) {
            SCOPED_TRACE(::testing::Message() << "grid " << grid << " step " << step << "\n"
                                              << lineText(r.PresetOrderBf, 0) << "\n"
                                              << lineText(r.PresetOrderBf, 1) << "\nselection " << r.LoopRow << ","
                                              << r.LoopClm);
            const int action = static_cast<int>(rng() % 10);
            const int button = static_cast<int>(rng() % routing::kButtonCount);
            if (action < 4) {
                r.OrderMouseClick(static_cast<Cell>(rng() % 2), static_cast<Cell>(rng() % 16));
            } else if (action < 7) {
                r.press(button);
            } else {
                // Every move, also one its flag refuses: the rules and the grid check guard it.
                r.EnBtnOrder.fill(1);
                r.press(button);
                r.CheckMoveBtn();
            }
            expectOnlyGridBytesWritten(before);
            expectStoredAndRoundTrip();
            ASSERT_EQ(elementCounts(r.PresetOrderBf), elements) << "an element was lost or doubled";
            ASSERT_GE(r.LoopClm, 0);
            ASSERT_LE(r.LoopClm, 16);
            const auto p = r.picture();
            for (int line = 0; line < 2; ++line) {
                for (const auto& cell : p.cells[line])
                    ASSERT_TRUE(cell.index >= 0 && cell.index <= 18);
                for (int k : p.connectors[line])
                    ASSERT_TRUE(k >= 0 && k <= 5);
            }
        }
        // DEFAULT brings any grid back to the factory grid, and writes nothing else.
        FakePrompt prompt;
        ASSERT_TRUE(r.Btn_PstRtDefault_Action(prompt));
        expectOnlyGridBytesWritten(before);
        ASSERT_EQ(recordLine(0), normalised(kDefaultFirst));
        ASSERT_EQ(recordLine(1), normalised(kDefaultSecond));
        ASSERT_EQ(lineText(r.PresetOrderBf, 0), normalised(kDefaultFirst));
    }
}

}  // namespace
}  // namespace routing_test

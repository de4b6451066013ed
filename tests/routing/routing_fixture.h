// Grids written as text for the routing tests, and a fixture that puts a grid into a
// preset record and shows it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/module1.h"
#include "model/ui_ports.h"
#include "pages/preset/routing.h"

namespace routing_test {

using routing::Cell;

// One line of a grid: tokens separated by blanks, missing columns are empty.
// IN BF LL (loops 1-2) 3..12 (loops) *3..*12 (carry-over) VA VB OL OR - (connection)
// . (empty) #n (any other code n).
inline std::vector<Cell> parseLine(const std::string& text)
{
    std::vector<Cell> cells;
    std::istringstream in(text);
    std::string t;
    while (in >> t) {
        if (t == "IN") cells.push_back(0);
        else if (t == "BF") cells.push_back(1);
        else if (t == "LL") cells.push_back(2);
        else if (t == "VA") cells.push_back(13);
        else if (t == "VB") cells.push_back(14);
        else if (t == "OL") cells.push_back(15);
        else if (t == "OR") cells.push_back(16);
        else if (t == "-") cells.push_back(30);
        else if (t == ".") cells.push_back(31);
        else if (t[0] == '*') cells.push_back(std::stoi(t.substr(1)) + 15);
        else if (t[0] == '#') cells.push_back(std::stoi(t.substr(1)));
        else cells.push_back(std::stoi(t));
    }
    while (cells.size() < routing::kStoredColumns)
        cells.push_back(31);
    return cells;
}

inline std::string cellText(Cell v)
{
    switch (v) {
    case 0: return "IN";
    case 1: return "BF";
    case 2: return "LL";
    case 13: return "VA";
    case 14: return "VB";
    case 15: return "OL";
    case 16: return "OR";
    case 30: return "-";
    case 31: return ".";
    default: break;
    }
    if (v >= 3 && v <= 12) return std::to_string(v);
    // Appending, not operator+ on a literal: GCC 12 warns falsely about the latter at -O2.
    std::string s(1, routing::isCarry(v) ? '*' : '#');
    s.append(std::to_string(routing::isCarry(v) ? v - 15 : v));
    return s;
}

// The 16 stored columns of one line in the notation above.
inline std::string lineText(const routing::Grid& g, int line)
{
    std::string s;
    for (int c = 0; c < routing::kStoredColumns; ++c) {
        if (c)
            s += ' ';
        s += cellText(g[line][c]);
    }
    return s;
}

inline std::string normalised(const std::string& text)
{
    routing::Grid g{};
    const auto cells = parseLine(text);
    for (int c = 0; c < routing::kStoredColumns; ++c)
        g[0][c] = cells[c];
    return lineText(g, 0);
}

constexpr const char* kDefaultFirst = "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA OL";
constexpr const char* kDefaultSecond = ". . . . . . . . . . . . . VB OR";

// Picture names as the application's resources call them.
inline std::string pictureName(routing::CellPicture p)
{
    static const char* const kNames[] = {"IN",  "BF",  "L0102", "L03", "L04", "L05", "L06",
                                         "L07", "L08", "L09",   "L10", "L11", "L12", "VA",
                                         "VB",  "OL",  "OR",    "Dash", "Bnk"};
    static const char* const kSets[] = {"n", "c", "sn", "sc"};
    std::string s(kSets[static_cast<int>(p.set)]);
    s.append(kNames[p.index]);
    return s;
}

inline std::string connectorName(int index)
{
    std::string s("nSg0");
    s.append(std::to_string(index + 1));
    return s;
}

inline std::string cellsText(const routing::GridPicture& p, int line)
{
    std::string s;
    for (int c = 0; c < routing::kStoredColumns; ++c) {
        if (c)
            s += ' ';
        s += pictureName(p.cells[line][c]);
    }
    return s;
}

inline std::string connectorsText(const routing::GridPicture& p, int line)
{
    std::string s;
    for (int k = 0; k < routing::kGaps; ++k) {
        if (k)
            s += ' ';
        s += connectorName(p.connectors[line][k]);
    }
    return s;
}

// Flags as letters: L R U D S (SPRIT) C (CARRY-OVER) M (MIX).
inline std::string flagText(const routing::Flags& f)
{
    static const char kLetters[] = "LRUDSCM";
    std::string s;
    for (int i = 0; i < routing::kButtonCount; ++i)
        if (f[i])
            s += kLetters[i];
    return s;
}

class FakePrompt : public model::Prompt {
public:
    bool answer = true;
    int asked = 0;
    Form form{};
    std::string text;
    bool ask(Form f, const std::string& t) override
    {
        ++asked;
        form = f;
        text = t;
        return answer;
    }
};

class RoutingFixture : public ::testing::Test {
protected:
    static constexpr int kPreset = 7;

    void SetUp() override { Module1::reset(); }

    std::span<Module1::Byte> record() { return Module1::DataPst[kPreset]; }

    // Stores the grid in the record, sets Loop12 Rtn and runs the routing reload.
    void show(const std::string& first, const std::string& second, int loop12Return = 0)
    {
        const auto a = parseLine(first);
        const auto b = parseLine(second);
        for (int c = 0; c < routing::kStoredColumns; ++c) {
            record()[routing::kGridOffset + c] = static_cast<Module1::Byte>(a[c]);
            record()[routing::kGridOffset + 16 + c] = static_cast<Module1::Byte>(b[c]);
        }
        Module1::DataGlb[routing::kLoop12ReturnByte] = static_cast<Module1::Byte>(loop12Return);
        r.RowPst = kPreset;
        r.reload();
    }

    void showDefault(int loop12Return = 0) { show(kDefaultFirst, kDefaultSecond, loop12Return); }

    // The record's grid in text form, line 0 or 1.
    std::string recordLine(int line)
    {
        routing::Grid g{};
        for (int c = 0; c < routing::kStoredColumns; ++c)
            g[0][c] = record()[routing::kGridOffset + 16 * line + c];
        return lineText(g, 0);
    }

    routing::Routing r;
};

}  // namespace routing_test

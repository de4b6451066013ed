// The loop routing editor of the preset page, without widgets: the working grid of the
// shown preset, its picture data, cell selection, the enabling of the seven routing
// buttons and the moves they make. Every edit is written into bytes 56..87 of the preset
// record at once; nothing here talks to the controller.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/codes.h"
#include "model/global_area.h"
#include "model/module1.h"
#include "model/preset_record.h"

namespace model {
class Prompt;
}

namespace routing {

using Cell = int64_t;

constexpr int kLines = 2;
constexpr int kColumns = 18;        // 16 stored columns and two spare ones for insertions
constexpr int kStoredColumns = 16;  // columns 0..15 mirror the preset record
constexpr int kGaps = 15;           // gap k lies between column k and k + 1
// Cell (line, column) is record byte 56 + 16 x line + column.
constexpr int kGridOffset = model::preset::kRouting;
constexpr int kGridBytes = kLines * kStoredColumns;
constexpr int kLoop12ReturnByte = model::glb::kLoop12Return;  // 0 "Mono", 1 "Stereo"

static_assert(model::preset::kRoutingColumns == kStoredColumns && model::preset::kRoutingRows == kLines);

// Element codes of a grid cell.
namespace code {
constexpr Cell kIn = model::ElInput;
constexpr Cell kBuffer = model::ElBuffer;
constexpr Cell kLoop0102 = model::ElLoop12;  // loops 1 and 2, one element
constexpr Cell kLoop3 = model::ElLoop3;
constexpr Cell kLoop12 = model::ElLoop12Last;  // loop 12
constexpr Cell kVolumeA = model::ElVolA;
constexpr Cell kVolumeB = model::ElVolB;
constexpr Cell kOutputL = model::ElOutL;
constexpr Cell kOutputR = model::ElOutR;
constexpr Cell kCarryFirst = model::ElCarryLoop3;  // loop 3 marked carry-over
constexpr Cell kCarryLast = model::ElCarryLoop12;  // loop 12 marked carry-over
constexpr Cell kCarryShift = model::kCarryOffset;  // carry-over code = loop code + 15
constexpr Cell kConnection = model::ElConnection;
constexpr Cell kEmpty = model::ElEmpty;
}  // namespace code

constexpr bool isCarry(Cell v) { return v >= code::kCarryFirst && v <= code::kCarryLast; }

// Picture index of a cell value: 0..16 the element, 3..12 for a carry-over loop,
// 17 the connection, 18 the empty cell (also for every code that names nothing).
constexpr int kPictureDash = 17;
constexpr int kPictureBlank = 18;
constexpr int kPictureCount = 19;
constexpr int pictureIndex(Cell v)
{
    if (v >= 0 && v <= code::kOutputR)
        return static_cast<int>(v);
    if (isCarry(v))
        return static_cast<int>(v - code::kCarryShift);
    if (v == code::kConnection)
        return kPictureDash;
    return kPictureBlank;
}

// Connector picture indexes.
namespace connector {
constexpr int kStraight = 0;
constexpr int kJunction = 1;
constexpr int kBranchStart = 2;
constexpr int kBranchEnd = 3;
constexpr int kStereoJunction = 4;
constexpr int kBlank = 5;
constexpr int kCount = 6;
}  // namespace connector

// The seven buttons with an enable flag, in the order of `EnBtnOrder`.
enum Button : int { Left = 0, Right = 1, Up = 2, Down = 3, Split = 4, Carry = 5, Mix = 6 };
constexpr int kButtonCount = 7;

using Grid = std::array<std::array<Cell, kColumns>, kLines>;
using Flags = std::array<Cell, kButtonCount>;

// The rules that turn a routing button off, named by button: L LEFT, R RIGHT, U UP, D DOWN,
// P SPRIT, K CARRY-OVER, X MIX, each with its number; the condition of each is one case of
// Routing::holds. They read the selected code, its column, the chain end and the neighbour
// window (both lines at the columns c - 2 .. c + 2, read as empty left of column 0 and
// right of the chain end). One more rule is tested for a button that none of its own rules
// turned off:
//   T1 the move, tried on a copy of the grid, would leave a cell in the two spare columns
//      or push one off the last column, or would change no stored cell (a swap that the
//      normalisation undoes).
enum class Rule : uint8_t {
    None,
    L1, L2, L3, L4, L5, L6, L7, L8, L9,
    R1, R2, R3, R4, R5,
    U1, U2, U3,
    D1, D2, D3, D4,
    P1, P2, P3, P4,
    K1, K2, K3, K4, K5,
    X1, X2, X3, X4, X5, X6,
    T1,
};
// "L1" .. "X6", "T1"; "" for None.
const char* ruleName(Rule rule);

// The routing bytes of a preset record after "DEFAULT" and in the factory image:
// IN, BF, loops 1-2, loops 3..12, Volume A, Output L on the first line, Volume B and
// Output R below Volume A and Output L.
constexpr std::array<Module1::Byte, kGridBytes> kDefaultGrid = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 31,
    31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 14, 16, 31,
};

// Which of the four element picture sets a cell shows.
enum class PictureSet : uint8_t { Normal, Selected, Small, SmallSelected };

struct CellPicture {
    PictureSet set = PictureSet::Normal;
    int index = kPictureBlank;  // 0..18
    friend bool operator==(const CellPicture&, const CellPicture&) = default;
};

// What the 32 element canvases and the 30 connector canvases show.
struct GridPicture {
    std::array<std::array<CellPicture, kStoredColumns>, kLines> cells{};
    std::array<std::array<int, kGaps>, kLines> connectors{};  // connector index 0..5
    friend bool operator==(const GridPicture&, const GridPicture&) = default;
};

// The routing state of the preset page and its operations. Member names are the page's
// property and method names. The grid of preset `RowPst` lives in `Module1::DataPst`;
// the Loop12 Rtn setting is read from `Module1::DataGlb`.
//
// Grids read from a file or the controller can hold any byte. Every cell outside the 18
// working columns reads as empty, and a move that would leave a cell in the two spare
// columns (where the write-back cannot keep it) or push one off the last column is
// refused; `CheckMoveBtn` disables such a button, so the user never presses a button
// that would lose part of the grid.
class Routing {
public:
    // Page properties.
    Grid PresetOrderBf{};
    Grid ArrayLoop{};
    Grid ArrayLine{};
    Cell LoopRow = 0;
    Cell LoopClm = 0;
    Cell SearchRow = 0;
    Cell SearchClm = 0;
    Cell OrderEnd = 0;
    Cell RealL12Rtn = 0;
    Flags EnBtnOrder{};
    int RowPst = 0;

    // Routing reload: selection on first-line column 1, then LoadPresetOrder,
    // DisplayLoopOrder and CheckMoveBtn. Run whenever a preset's routing is shown anew
    // and by `Main.ChangePstOdr`.
    void reload();

    void LoadPresetOrder();
    void OrderSearch(Cell code);
    void L12RtnCheck();
    // Computes `RealL12Rtn`, `OrderEnd`, `ArrayLoop` and `ArrayLine`; `picture()` then
    // gives what each canvas shows.
    void DisplayLoopOrder();
    // A click on cell (line, column). Returns whether it selected the cell (then the
    // canvases are repainted from `picture()` and the buttons from `EnBtnOrder`).
    bool OrderMouseClick(Cell line, Cell column);
    void CheckMoveBtn();
    [[nodiscard]] Cell SearchMix(Cell column) const;
    void PushLeft(Cell column);
    void PushRight(Cell column);
    void OrderArrange();

    // A press of routing button `button` (Left .. Mix). Returns whether it changed the grid;
    // a refused press changes nothing at all.
    bool press(int button);
    // Asks "Routing is changed to default." and, on OK, writes the default grid into the
    // record and reloads it with the selection on first-line column 1.
    bool Btn_PstRtDefault_Action(model::Prompt& prompt);

    // What the canvases show, from `ArrayLoop`, `ArrayLine`, the grid and the selection.
    [[nodiscard]] GridPicture picture() const;
    // The disabling rules alone for the current window (without the check that the move
    // keeps the whole grid); `OrderEnd` and `RealL12Rtn` must be current.
    [[nodiscard]] Flags ruleFlags() const;
    // The rules of `button` (L1 .. X6, not T1) that hold for the current window, in order.
    [[nodiscard]] std::vector<Rule> holdingRules(int button) const;
    // The rule that turned `button` off in the last CheckMoveBtn: its first rule that held,
    // T1 when only the trial move refused it, None while it is enabled.
    [[nodiscard]] Rule offRule(int button) const;
    // The grid cell, 31 for any place outside the working columns.
    [[nodiscard]] Cell cell(Cell line, Cell column) const;
    // Columns 0..15 into bytes 56..87 of record `RowPst` (low 8 bits of each cell).
    void writeBack() const;

private:
    struct Window {
        std::array<Cell, 5> a{};  // first line at c - 2 .. c + 2
        std::array<Cell, 5> b{};  // second line
        Cell A(int d) const { return a[static_cast<size_t>(d + 2)]; }
        Cell B(int d) const { return b[static_cast<size_t>(d + 2)]; }
    };

    [[nodiscard]] std::span<Module1::Byte> presetRecord() const;
    [[nodiscard]] Window window() const;
    [[nodiscard]] bool holds(Rule rule, const Window& w) const;
    // The first rule of `button` that holds, None when none does.
    [[nodiscard]] Rule firstHolding(int button, const Window& w) const;
    [[nodiscard]] bool onFirstLine() const { return LoopRow == 0; }
    [[nodiscard]] int selectedLine() const { return LoopRow == 0 ? 0 : 1; }
    [[nodiscard]] Cell selectedCode() const { return cell(selectedLine(), LoopClm); }
    [[nodiscard]] bool storedGridEquals(const Routing& other) const;
    [[nodiscard]] bool spareColumnsEmpty() const;
    void set(int line, Cell column, Cell value);
    void compact(Cell from, Cell to);
    // Steps 2..9 of a press on the working state; false when refused (state restored).
    bool tryMove(int button);
    bool moveSteps(int button);
    void moveLeft(const Window& w);
    void moveRight(const Window& w);
    // UP (to the first line) and DOWN (to the second line) of the selected element.
    void moveAcross(int toLine);
    void split();
    void mix();
    void carry();

    bool m_lostCell = false;  // a PushRight pushed a cell out of the last spare column
    std::array<Rule, kButtonCount> m_offRule{};
};

}  // namespace routing

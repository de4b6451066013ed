// Routing grid rules and moves of the preset page.
#include "pages/preset/routing.h"

#include "model/ui_ports.h"

namespace routing {

namespace {

// Checked on the signed value, before at() casts it: -1 would otherwise become a huge array index.
constexpr bool inColumns(Cell column) { return column >= 0 && column < kColumns; }
constexpr size_t at(Cell column) { return static_cast<size_t>(column); }
constexpr bool isVolume(Cell v) { return v == code::kVolumeA || v == code::kVolumeB; }

}  // namespace

// Reads outside the grid give an empty cell, so callers may look at column - 1 or column + 1 at
// the edges without a check of their own.
Cell Routing::cell(Cell line, Cell column) const
{
    if ((line != 0 && line != 1) || !inColumns(column))
        return code::kEmpty;
    return PresetOrderBf[at(line)][at(column)];
}

void Routing::set(int line, Cell column, Cell value)
{
    // A column outside the grid is ignored. The line is not checked and has to be 0 or 1.
    if (inColumns(column))
        PresetOrderBf[at(line)][at(column)] = value;
}

std::span<Module1::Byte> Routing::presetRecord() const
{
    // A RowPst that names no record gives an empty span instead of being clamped, so no other
    // preset is read or overwritten by mistake.
    if (!Module1::isRecord(Module1::AreaPst, RowPst))
        return {};
    return Module1::DataPst[static_cast<size_t>(RowPst)];
}

// Loading has to come first: the drawing step and the button check both search the grid that it
// fills.
void Routing::reload()
{
    LoopRow = 0;
    LoopClm = 1;
    LoadPresetOrder();
    DisplayLoopOrder();
    CheckMoveBtn();
}

void Routing::LoadPresetOrder()
{
    const auto record = presetRecord();
    for (int line = 0; line < kLines; ++line) {
        for (int column = 0; column < kStoredColumns; ++column)
            PresetOrderBf[at(line)][at(column)] =
                record.empty() ? code::kEmpty : record[at(kGridOffset + kStoredColumns * line + column)];
        // Columns 16 and 17 are not taken from the record. They start empty so that an insertion
        // has room to push into, and so that spareColumnsEmpty can tell when a move has run too
        // far.
        PresetOrderBf[at(line)][16] = code::kEmpty;
        PresetOrderBf[at(line)][17] = code::kEmpty;
    }
}

// Writes the whole stored grid into the device image. Without a valid record it does nothing.
void Routing::writeBack() const
{
    const auto record = presetRecord();
    if (record.empty())
        return;
    for (int line = 0; line < kLines; ++line)
        for (int column = 0; column < kStoredColumns; ++column)
            record[at(kGridOffset + kStoredColumns * line + column)] =
                static_cast<Module1::Byte>(PresetOrderBf[at(line)][at(column)] & 0xFF);
}

// Goes through the first line completely before the second and stops at the first match. Not found
// also ends at (0, 0), so a caller that must tell the difference has to look at the cell itself.
// Each call overwrites SearchRow and SearchClm.
void Routing::OrderSearch(Cell value)
{
    // Column 17 is never searched: it only ever receives what an insertion pushes out.
    for (int line = 0; line < kLines; ++line) {
        for (int column = 0; column <= 16; ++column) {
            if (PresetOrderBf[at(line)][at(column)] == value) {
                SearchRow = line;
                SearchClm = column;
                return;
            }
        }
    }
    SearchRow = 0;
    SearchClm = 0;
}

// Decides whether loop 12 really returns in stereo at its present place. It needs the global
// setting, loop 12 on the first line and a second path that starts in the very next column.
void Routing::L12RtnCheck()
{
    OrderSearch(code::kLoop12);
    // Loop 12 may be in the grid with its carry-over code instead, so that one is tried next.
    if (SearchRow == 0 && SearchClm == 0)
        OrderSearch(code::kLoop12 + code::kCarryShift);
    RealL12Rtn = Module1::DataGlb[kLoop12ReturnByte] == 1 ? 1 : 0;
    if (RealL12Rtn != 1)
        return;
    const Cell row = SearchRow;
    const Cell c = SearchClm;
    const Cell found = cell(row, c);
    // A search that found nothing also ends at (0, 0); without loop 12 there is no
    // stereo return.
    if (found != code::kLoop12 && found != code::kLoop12 + code::kCarryShift) {
        RealL12Rtn = 0;
        return;
    }
    if (row == 1) {
        RealL12Rtn = 0;
        return;
    }
    // On the second line, codes up to 30 belong to a path. Below the loop, the cells left, under
    // and right must be free, free, used: 31, 31, 30 keeps the stereo return, while 31, 30, 30
    // ends it because the path already runs under the loop.
    if (cell(1, c) <= 30 || cell(1, c + 1) >= 31 || cell(1, c - 1) <= 30)
        RealL12Rtn = 0;
}

// Rebuilds the pictures from the codes and changes no code itself. OrderMouseClick and picture()
// read these arrays, so run it after every change of the grid.
void Routing::DisplayLoopOrder()
{
    for (auto& line : ArrayLoop)
        line.fill(kPictureBlank);
    for (auto& line : ArrayLine)
        line.fill(connector::kBlank);
    L12RtnCheck();
    // Searched after L12RtnCheck, which does its own searches, and read at once: OrderEnd must be
    // the column of Output L.
    OrderSearch(code::kOutputL);
    OrderEnd = SearchClm;

    // Stops at Output L; columns behind it keep the blank set above.
    for (Cell c = 0; c <= OrderEnd; ++c)
        for (int line = 0; line < kLines; ++line)
            ArrayLoop[at(line)][at(c)] = pictureIndex(PresetOrderBf[at(line)][at(c)]);

    ArrayLine[0][0] = connector::kStraight;
    ArrayLine[0][1] = connector::kStraight;
    // Gap k lies between columns k and k + 1. The second line on both sides decides it: blank then
    // picture opens a branch, picture then blank closes it, two pictures run straight on, two
    // blanks leave the lower gap empty.
    for (Cell k = 2; k <= OrderEnd - 1; ++k) {
        const bool left = ArrayLoop[1][at(k)] != kPictureBlank;
        const bool right = ArrayLoop[1][at(k + 1)] != kPictureBlank;
        Cell& upper = ArrayLine[0][at(k)];
        Cell& lower = ArrayLine[1][at(k)];
        if (!left && right) {
            // The stereo junction is drawn only where the branch opens right behind loop 12 and
            // L12RtnCheck has confirmed the return.
            upper = ArrayLoop[0][at(k)] == code::kLoop12 && RealL12Rtn == 1 ? connector::kStereoJunction
                                                                            : connector::kJunction;
            lower = connector::kBranchStart;
        } else if (left && !right) {
            upper = connector::kJunction;
            lower = connector::kBranchEnd;
        } else if (left && right) {
            upper = connector::kStraight;
            lower = connector::kStraight;
        } else {
            upper = connector::kStraight;
            lower = connector::kBlank;
        }
    }
}

GridPicture Routing::picture() const
{
    GridPicture p;
    for (int line = 0; line < kLines; ++line) {
        for (int c = 0; c < kStoredColumns; ++c) {
            const Cell index = ArrayLoop[at(line)][at(c)];
            // Carry-over loops use the small picture set. An index outside the set becomes blank,
            // so the widget gets no number it has no picture for.
            p.cells[at(line)][at(c)] = {isCarry(PresetOrderBf[at(line)][at(c)]) ? PictureSet::Small
                                                                                  : PictureSet::Normal,
                                        index >= 0 && index < kPictureCount ? static_cast<int>(index)
                                                                            : kPictureBlank};
        }
        for (int k = 0; k < kGaps; ++k) {
            const Cell index = ArrayLine[at(line)][at(k)];
            p.connectors[at(line)][at(k)] =
                index >= 0 && index < connector::kCount ? static_cast<int>(index) : connector::kBlank;
        }
    }
    // Marked last, because the selected variant depends on whether the cell already uses the small
    // set.
    if (LoopClm >= 0 && LoopClm < kStoredColumns) {
        CellPicture& selected = p.cells[at(selectedLine())][at(LoopClm)];
        selected.set = selected.set == PictureSet::Small ? PictureSet::SmallSelected : PictureSet::Selected;
    }
    return p;
}

// Returns true only when the selection moved to the clicked cell; a refused click leaves the
// selection and the buttons as they were.
bool Routing::OrderMouseClick(Cell line, Cell column)
{
    if ((line != 0 && line != 1) || column < 0 || column >= kStoredColumns)
        return false;
    // Tests the picture index from DisplayLoopOrder, not the stored code, so the display has to be
    // current.
    const Cell v = ArrayLoop[at(line)][at(column)];
    if (v >= kPictureDash)
        return false;
    // Input and outputs are the fixed ends of the routing and cannot be selected.
    if (v == code::kIn || v == code::kOutputL || v == code::kOutputR)
        return false;
    if (isVolume(v)) {
        // A volume stage stays where a carry-over loop or the end of a second path needs it.
        if (isCarry(cell(line, column - 1)))
            return false;
        if (line == 1 && isCarry(cell(0, column - 1)) && cell(1, column - 1) == code::kEmpty)
            return false;
        // On the first line, the second path ends in the column before, so this volume stage is
        // the first cell behind the merge.
        if (line == 0 && cell(1, column - 1) <= 30 && cell(1, column) == code::kEmpty)
            return false;
    }
    LoopRow = line;
    LoopClm = column;
    // The rules look at the cells around the selection, so the buttons must be checked again once
    // it has moved.
    CheckMoveBtn();
    return true;
}

// Tells whether a second path ends at or behind the given column: a used cell followed by an empty
// one. With OrderEnd 10, code 30 in column 7 and an empty column 8, a search from column 5 returns
// 1 at k = 8.
Cell Routing::SearchMix(Cell column) const
{
    for (Cell k = column; k <= OrderEnd - 1; ++k)
        if (cell(1, k - 1) <= 30 && cell(1, k) == code::kEmpty)
            return 1;
    return 0;
}

// Takes a snapshot of both lines from two columns left to two columns right of the selection. The
// move functions rely on it still holding the old neighbours after they have overwritten cells.
Routing::Window Routing::window() const
{
    Window w;
    const Cell c = LoopClm;
    for (int d = -2; d <= 2; ++d) {
        const Cell column = c + d;
        // Columns before 0 or behind Output L count as empty, so leftovers there cannot affect a
        // rule.
        const bool read = d < 0 ? column >= 0 : (d == 0 || column <= OrderEnd);
        w.a[at(d + 2)] = read ? cell(0, column) : code::kEmpty;
        w.b[at(d + 2)] = read ? cell(1, column) : code::kEmpty;
    }
    return w;
}

namespace {

// Both ends are included. The range is walked by adding 1 to the enum value, so a new rule must be
// placed among its button's rules in the enum.
struct ButtonRules {
    Rule first;
    Rule last;
};
// The rules of each button, in the order of `EnBtnOrder`; a button's rules are contiguous.
constexpr std::array<ButtonRules, kButtonCount> kButtonRules = {{
    {Rule::L1, Rule::L9},
    {Rule::R1, Rule::R5},
    {Rule::U1, Rule::U3},
    {Rule::D1, Rule::D4},
    {Rule::P1, Rule::P4},
    {Rule::K1, Rule::K5},
    {Rule::X1, Rule::X6},
}};

// Callers stop at the button's last rule before stepping on, so this is not asked for a successor
// beyond it.
constexpr Rule following(Rule r) { return static_cast<Rule>(static_cast<int>(r) + 1); }

}  // namespace

const char* ruleName(Rule rule)
{
    static const char* const kNames[] = {
        "",   "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "R1", "R2", "R3",
        "R4", "R5", "U1", "U2", "U3", "D1", "D2", "D3", "D4", "P1", "P2", "P3", "P4",
        "K1", "K2", "K3", "K4", "K5", "X1", "X2", "X3", "X4", "X5", "X6", "T1",
    };
    // Guards the number of names only. Their order has to follow the enum by hand, with the empty
    // name for None first.
    static_assert(std::size(kNames) == static_cast<size_t>(Rule::T1) + 1);
    const auto i = static_cast<size_t>(rule);
    return i < std::size(kNames) ? kNames[i] : "";
}

// A(d) and B(d) are the first and second line at column c + d; a rule that applies to one
// line only tests `first` (the selection is on the first line) or `!first`.
bool Routing::holds(Rule rule, const Window& w) const
{
    const Cell c = LoopClm;
    const Cell e = OrderEnd;
    const Cell s = selectedCode();
    const bool first = onFirstLine();
    // The right neighbour on the selection's own line.
    const Cell next = first ? w.A(1) : w.B(1);  // N(+1)
    const bool stereoLoop12 = (s == code::kLoop12 || s == code::kLoop12 + code::kCarryShift) && RealL12Rtn == 1;
    // Both volume stages stand in the next column, one on each line and in either order.
    const bool volumePair = (w.A(1) == code::kVolumeA && w.B(1) == code::kVolumeB)
                            || (w.A(1) == code::kVolumeB && w.B(1) == code::kVolumeA);
    // True means that the rule forbids the move. In the second line's tests, 29 and below is an
    // element, 30 and below is part of a path, and 31 and above is not.
    switch (rule) {
    case Rule::L1: return isCarry(s);
    case Rule::L2: return c <= 1 || c == e;
    // Column 3 may still move left when a second path runs below it.
    case Rule::L3: return first && c == 3 && w.B(0) >= 31;
    case Rule::L4: return first && c >= 5 && isCarry(w.A(-2)) && (w.B(-1) <= 30 || w.B(0) >= 31);
    // The second path is one column long and lies right below the selection, for example 31, 30,
    // 31.
    case Rule::L5: return first && w.B(-1) == 31 && w.B(0) <= 30 && w.B(1) == 31;
    // The second path ended two columns to the left, so the element would trade places with the
    // first cell behind it.
    case Rule::L6: return first && w.B(-1) == 31 && w.B(-2) <= 30;
    // The left neighbour is no element, so there is nothing to swap with; R4 is the same test to
    // the right.
    case Rule::L7: return !first && w.B(-1) >= 30;
    case Rule::L8: return !first && c >= 5 && isCarry(w.B(-2));
    case Rule::L9:
        return !first && c >= 5 && w.B(-2) == 31 && w.A(-2) == code::kLoop12 + code::kCarryShift && RealL12Rtn == 1;
    case Rule::R1: return isCarry(s);
    // At e - 1 the right neighbour is Output L, which must stay at the end.
    case Rule::R2: return c == 0 || c == 2 || c >= e - 1;
    case Rule::R3: return isCarry(next) && (w.B(0) <= 30 || w.B(1) >= 31);
    case Rule::R4: return !first && w.B(1) >= 30;
    case Rule::R5: return first && w.B(0) <= 30 && w.B(1) == 31;
    case Rule::U1: return c <= 2 || c >= e;
    case Rule::U2: return isCarry(s);
    case Rule::U3: return first;
    case Rule::D1: return c <= 2 || c >= e;
    case Rule::D2: return isCarry(s);
    case Rule::D3: return first && w.B(0) >= 31;
    case Rule::D4: return !first;
    case Rule::P1: return !first;
    case Rule::P2: return first && (c <= 2 || c == e);
    case Rule::P3: return first && w.B(-1) <= 30;
    // A second path still ends at or behind the selection, so it cannot be split or folded from
    // here.
    case Rule::P4: return first && c <= e - 1 && SearchMix(c) == 1;
    case Rule::K1: return s <= 2 || (s >= 13 && s <= 16);
    case Rule::K2: return !isVolume(next);
    // A stereo loop 12 needs a volume stage for each of its two paths before it can carry over.
    case Rule::K3: return first && stereoLoop12 && !volumePair;
    case Rule::K4: return first && !stereoLoop12 && w.B(0) >= 31 && w.B(1) <= 30 && !isVolume(w.B(1));
    case Rule::K5: return first && w.B(0) <= 30 && w.B(1) == 31;
    case Rule::X1: return !first;
    case Rule::X2: return first && (s <= 2 || (s >= 15 && s <= 29));
    case Rule::X3: return first && !isVolume(w.A(1));
    // With X5 and X6 this leaves two cases for the mix button: an empty cell that turns into a
    // connection, or a lone one-column connection that is removed.
    case Rule::X4: return first && w.B(1) != 31;
    case Rule::X5: return first && w.B(0) <= 29;
    case Rule::X6: return first && w.B(0) == 30 && w.B(-1) <= 30;
    case Rule::None:
    // T1 cannot be read off the window; CheckMoveBtn assigns it after a trial move.
    case Rule::T1: return false;
    }
    return false;
}

// The last rule is tested before the loop ends. None means that no rule objects, though a trial
// move may still turn the button off.
Rule Routing::firstHolding(int button, const Window& w) const
{
    if (button < 0 || button >= kButtonCount)
        return Rule::None;
    const ButtonRules& rules = kButtonRules[at(button)];
    for (Rule r = rules.first;; r = following(r)) {
        if (holds(r, w))
            return r;
        if (r == rules.last)
            return Rule::None;
    }
}

// Lists each rule that forbids the move, not just the first, and does not include T1.
std::vector<Rule> Routing::holdingRules(int button) const
{
    std::vector<Rule> found;
    if (button < 0 || button >= kButtonCount)
        return found;
    const Window w = window();
    const ButtonRules& rules = kButtonRules[at(button)];
    for (Rule r = rules.first;; r = following(r)) {
        if (holds(r, w))
            found.push_back(r);
        if (r == rules.last)
            return found;
    }
}

Rule Routing::offRule(int button) const
{
    return button >= 0 && button < kButtonCount ? m_offRule[at(button)] : Rule::None;
}

// The result of the rules alone, without trial moves, so a button can be 1 here and 0 in
// EnBtnOrder.
Flags Routing::ruleFlags() const
{
    const Window w = window();
    Flags flags{};
    for (int i = 0; i < kButtonCount; ++i)
        flags[at(i)] = firstHolding(i, w) == Rule::None ? 1 : 0;
    return flags;
}

void Routing::CheckMoveBtn()
{
    OrderSearch(code::kOutputL);
    // Refreshed together with the stereo flag before any rule runs, since the window and many
    // rules read them.
    OrderEnd = SearchClm;
    L12RtnCheck();
    const Window w = window();
    for (int i = 0; i < kButtonCount; ++i)
        m_offRule[at(i)] = firstHolding(i, w);
    // T1: a button that no rule turned off stays enabled only when its move keeps every
    // cell inside the stored columns and changes the grid: a swap that the normalisation
    // undoes (an element swapped with a connection above a second path) would only move
    // the selection off the element.
    for (int i = 0; i < kButtonCount; ++i) {
        if (m_offRule[at(i)] != Rule::None)
            continue;
        // The trial runs on a copy, so grid and selection stay untouched. tryMove must not call
        // this function, or the check would recurse.
        Routing trial = *this;
        if (!trial.tryMove(i) || trial.storedGridEquals(*this))
            m_offRule[at(i)] = Rule::T1;
    }
    for (int i = 0; i < kButtonCount; ++i)
        EnBtnOrder[at(i)] = m_offRule[at(i)] == Rule::None ? 1 : 0;
}

// Compares the grid only; a different selection does not count as a change.
bool Routing::storedGridEquals(const Routing& other) const
{
    for (int line = 0; line < kLines; ++line)
        for (int c = 0; c < kStoredColumns; ++c)
            if (PresetOrderBf[at(line)][at(c)] != other.PresetOrderBf[at(line)][at(c)])
                return false;
    return true;
}

bool Routing::spareColumnsEmpty() const
{
    for (int line = 0; line < kLines; ++line)
        for (int c = kStoredColumns; c < kColumns; ++c)
            if (PresetOrderBf[at(line)][at(c)] != code::kEmpty)
                return false;
    return true;
}

// Removes one column from both lines at once, so elements that stood above each other stay
// aligned.
void Routing::PushLeft(Cell column)
{
    if (column < 0 || column > 16)
        return;
    for (auto& line : PresetOrderBf) {
        for (Cell j = column; j <= 16; ++j)
            line[at(j)] = line[at(j + 1)];
        line[17] = code::kEmpty;
    }
}

void Routing::PushRight(Cell column)
{
    if (column < 0 || column > 16)
        return;
    for (auto& line : PresetOrderBf) {
        // Whatever stands in column 17 falls off the end. The flag lets tryMove undo the whole
        // move instead of losing an element.
        if (line[17] != code::kEmpty)
            m_lostCell = true;
        // Runs from right to left; the other way round, each step would copy the cell just written
        // along the whole line.
        for (Cell j = 16; j >= column; --j)
            line[at(j + 1)] = line[at(j)];
        line[at(column)] = code::kEmpty;
    }
}

// Works like an insertion sort inside one range, on both lines: each element steps left while a
// connection is before it. Connection, 5, connection, 7 becomes 5, 7, connection, connection, so
// the elements keep their order.
void Routing::compact(Cell from, Cell to)
{
    for (auto& line : PresetOrderBf) {
        for (Cell k = from + 1; k <= to; ++k) {
            for (Cell m = k; m >= from + 1; --m) {
                if (line[at(m)] <= 29 && line[at(m - 1)] == code::kConnection) {
                    line[at(m - 1)] = line[at(m)];
                    line[at(m)] = code::kConnection;
                }
            }
        }
    }
}

// Brings the grid into its normal form after a move. The selection is not adjusted here.
void Routing::OrderArrange()
{
    OrderSearch(code::kOutputL);
    Cell end = SearchClm;

    // Inside each second path, elements move left over the connections before them.
    bool started = false;
    bool ended = false;
    Cell s = 0;
    Cell e = 0;
    for (Cell c = 1; c <= end - 1; ++c) {
        if (cell(1, c - 1) == code::kEmpty && cell(1, c) <= 30) {
            s = c;
            started = true;
        }
        if (cell(1, c - 1) <= 30 && cell(1, c) == code::kEmpty) {
            e = c - 1;
            ended = true;
        }
        // A path still open in the last column before Output L has no empty cell to mark its end,
        // so it is closed here.
        if (started && !ended && c == end - 1) {
            compact(s, end - 1);
        } else if (started && ended) {
            // A path in columns 4 to 6 is noticed at c = 7 with s = 4 and e = 6. A single column
            // has nothing to reorder.
            if (e > s)
                compact(s, e);
            started = false;
            ended = false;
            s = 0;
            e = 0;
        }
    }

    // A connection never stands above a connection.
    Cell c = 0;
    while (c <= end && c < kColumns) {
        if (cell(0, c) == code::kConnection && cell(1, c) == code::kConnection) {
            // The next column slides into c, so c does not advance and is tested again. Output L
            // has moved as well, hence the new search.
            PushLeft(c);
            OrderSearch(code::kOutputL);
            end = SearchClm;
        } else {
            ++c;
        }
    }
}

// Only a successful move reaches the device image. EnBtnOrder must be current, because a button
// turned off there is refused without a trial.
bool Routing::press(int button)
{
    if (button < 0 || button >= kButtonCount || EnBtnOrder[at(button)] == 0)
        return false;
    if (!tryMove(button))
        return false;
    DisplayLoopOrder();
    CheckMoveBtn();
    writeBack();
    return true;
}

// All or nothing: if a rule objects, a cell falls off or a spare column is filled, the whole
// object is restored, selection and search results included.
bool Routing::tryMove(int button)
{
    const Routing before = *this;
    m_lostCell = false;
    if (!moveSteps(button) || m_lostCell || !spareColumnsEmpty()) {
        *this = before;
        return false;
    }
    return true;
}

bool Routing::moveSteps(int button)
{
    OrderSearch(code::kOutputL);
    OrderEnd = SearchClm;
    if (button == Left || button == Right)
        L12RtnCheck();
    // Remembered before the move, because Up and Down find the element again by its code.
    const Cell s = selectedCode();
    const Window w = window();
    // The rules are checked again here, so trial and real press run through the same steps.
    if (firstHolding(button, w) != Rule::None)
        return false;
    switch (button) {
    case Left: moveLeft(w); break;
    case Right: moveRight(w); break;
    case Up: moveAcross(0); break;
    case Down: moveAcross(1); break;
    case Split: split(); return true;  // normalises inside its move
    // Carry and mix return without normalising, so a connection that mix has just placed stays
    // where it is.
    case Carry: carry(); return true;
    case Mix: mix(); return true;
    default: return false;
    }
    OrderArrange();
    // Inserting and normalising shift columns, so the selection is set to where the element ended
    // up.
    if (button == Up || button == Down) {
        OrderSearch(s);
        LoopClm = SearchClm;
        LoopRow = SearchRow;
    }
    return true;
}

void Routing::moveLeft(const Window& w)
{
    const Cell c = LoopClm;
    const Cell s = selectedCode();
    if (onFirstLine()) {
        // With the element in column 5, columns 5 and up move to 6 and up. The element goes back
        // to 5 and a connection takes 6, above the start of the path. The selection stays at 5,
        // hence the early return.
        if (w.B(-1) >= 31 && w.B(0) <= 30) {
            // Push-out: the element steps in front of the second path that starts below it.
            PushRight(c);
            set(0, c, s);
            set(0, c + 1, code::kConnection);
            return;
        }
        set(0, c - 1, s);
        set(0, c, w.A(-1));
    } else {
        set(1, c - 1, s);
        set(1, c, w.B(-1));
    }
    LoopClm = c - 1;
}

void Routing::moveRight(const Window& w)
{
    const Cell c = LoopClm;
    const Cell s = selectedCode();
    if (onFirstLine()) {
        // Only the second line changes; the element keeps its column and its selection.
        if (w.B(0) >= 31 && w.B(1) <= 30) {
            // Pull-in: the second path starts one column earlier, below the element.
            set(1, c, code::kConnection);
            return;
        }
        set(0, c + 1, s);
        set(0, c, w.A(1));
    } else {
        set(1, c + 1, s);
        set(1, c, w.B(1));
    }
    LoopClm = c + 1;
}

void Routing::moveAcross(int toLine)
{
    const Cell c = LoopClm;
    const Cell v = selectedCode();
    // The element lands in front of the cell at column c of its new line, or behind it
    // when the cell before that place is a carry-over loop, which keeps the volume stage
    // behind it.
    const Cell insert = isCarry(cell(toLine, c - 1)) ? c + 1 : c;
    // Opens a free column on both lines. Wherever the insertion lands, the element's old cell and
    // the new gap on its old line are columns c and c + 1, so both become connections.
    PushRight(insert);
    set(toLine, insert, v);
    set(1 - toLine, c, code::kConnection);
    set(1 - toLine, c + 1, code::kConnection);
}

void Routing::split()
{
    const Cell c = LoopClm;
    const Cell e = OrderEnd;
    if (cell(1, c) >= 31) {
        // No path below the selection: a new one of connections is opened and runs until it meets
        // an existing path or reaches the column before Output L.
        for (Cell k = c; k <= e - 1 && cell(1, k) >= 31; ++k)
            set(1, k, code::kConnection);
    } else {
        // Fold: the second line's elements from the column on join the end of the first
        // line in front of Output L, in their order.
        Cell end = e;
        for (Cell i = c; i <= end - 1 && i < kColumns; ++i) {
            const Cell v = cell(1, i);
            // Only codes up to 27 are taken over to the first line; any other cell is just
            // emptied.
            if (v <= 27) {
                const Cell oldEnd = end;
                // Makes room right in front of Output L. The connection set below it keeps the
                // second path running to the end while later elements still wait; the loop empties
                // it when i gets there.
                PushRight(oldEnd);
                set(0, oldEnd, v);
                set(1, i, code::kEmpty);
                set(1, oldEnd, code::kConnection);
                OrderArrange();
                // Normalising may have removed columns, so the end is looked up again instead of
                // counting up.
                OrderSearch(code::kOutputL);
                end = SearchClm;
            } else {
                set(1, i, code::kEmpty);
            }
        }
    }
    OrderArrange();
}

// Switches the cell below the selection between empty and connection. An element there would be
// erased, which rule X5 prevents.
void Routing::mix()
{
    const Cell c = LoopClm;
    set(1, c, cell(1, c) == code::kEmpty ? code::kConnection : code::kEmpty);
}

// Adds or removes the carry-over shift, so pressing twice restores the code. Loops outside kLoop3
// to kLoop12 and other elements stay unchanged.
void Routing::carry()
{
    const Cell c = LoopClm;
    const Cell v = selectedCode();
    if (v >= code::kLoop3 && v <= code::kLoop12)
        set(selectedLine(), c, v + code::kCarryShift);
    else if (isCarry(v))
        set(selectedLine(), c, v - code::kCarryShift);
}

// Returns true only when the default was written; a cancelled prompt or a missing record changes
// nothing.
bool Routing::Btn_PstRtDefault_Action(model::Prompt& prompt)
{
    if (!prompt.ask(model::Prompt::Form::CautionOkCancel, "Routing is changed to default."))
        return false;
    const auto record = presetRecord();
    if (record.empty())
        return false;
    // The default goes into the record first and is then loaded like any preset, so grid and
    // record agree without a writeBack.
    for (int i = 0; i < kGridBytes; ++i)
        record[at(kGridOffset + i)] = kDefaultGrid[at(i)];
    LoopRow = 0;
    LoopClm = 1;
    LoadPresetOrder();
    DisplayLoopOrder();
    CheckMoveBtn();
    return true;
}

}  // namespace routing

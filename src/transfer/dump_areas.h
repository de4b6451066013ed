// What the DUMP button sends: the rows of the dump area popup, the rows of the From and
// To popups, and the data areas and record ranges each choice covers.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace transfer {

// Rows of the dump area popup `Dcb_Dump1`; row 6 exists only after a login.
enum DumpRow : int {
    DumpAll = 0,
    DumpPresets = 1,
    DumpSongs = 2,
    DumpSetlist = 3,
    DumpSwitches = 4,
    DumpGlobal = 5,
    DumpAdmin = 6,
};
constexpr int kDumpRowsAtStart = 6;

inline const std::array<std::string, 7> kDumpRowTexts = {
    "All Data", "Presets", "Songs", "Setlist", "Switches", "Global", "Admin"};

// Rows 1 to 3 choose a record range with From and To; every other row has fixed ranges.
constexpr bool hasRange(int dumpRow) { return dumpRow >= DumpPresets && dumpRow <= DumpSetlist; }

// The rows the From and To popups hold for a dump area row: "Preset 001" .. "Preset 900",
// "Global Pst"; "Song 001" .. "Song 900"; "Setlist 01" .. "Setlist 64". Empty for rows
// without a range. Row r stands for record r.
std::vector<std::string> rangeRows(int dumpRow);

// One run of consecutive records of one data area, both ends included.
struct RecordRange {
    int area = 0;
    int first = 0;
    int last = 0;
    bool operator==(const RecordRange&) const = default;
};

// What the DATA OUT box chooses: the dump area row and, for rows 1 to 3, the selected
// rows of From and To.
struct DumpChoice {
    int row = DumpAll;
    int from = 0;
    int to = 0;
};

// The ranges a dump sends, in ascending area order. For rows 1 to 3 `from` and `to`
// are the selected rows of the range popups; they are clamped to the area's records
// and put in order, so any selection gives a valid range. An unknown row gives nothing.
std::vector<RecordRange> dumpPlan(int dumpRow, int from = 0, int to = 0);
// Records in all of a plan (the progress total).
int recordCount(const std::vector<RecordRange>& plan);
// Blocks in all of a plan.
int blockCount(const std::vector<RecordRange>& plan);

// The From/To rule: after the From popup moved to `from`, the row To must show (a To
// without a selection counts as -1); after To moved, the row From must show.
constexpr int toAfterFromMoved(int from, int to) { return to < from ? from : to; }
constexpr int fromAfterToMoved(int from, int to) { return to < from ? to : from; }

}  // namespace transfer

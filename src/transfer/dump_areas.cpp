// Dump area table and range popup rows.
#include "transfer/dump_areas.h"

#include <algorithm>
#include <cstdio>

#include "model/module1.h"

namespace transfer {

namespace {

// Pads n with zeros to at least the given digits, so 7 with 3 digits gives "Preset 007". Text
// beyond 31 characters would be cut off.
std::string numbered(const char* prefix, int n, int digits)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*d", prefix, digits, n);
    return text;
}

// Valid for the three range rows only, because any other row falls into the default and gets
// AreaSet. dumpPlan calls it just for those three.
int rangeArea(int dumpRow)
{
    switch (dumpRow) {
    case DumpPresets: return Module1::AreaPst;
    case DumpSongs: return Module1::AreaSng;
    default: return Module1::AreaSet;
    }
}

}  // namespace

std::vector<std::string> rangeRows(int dumpRow)
{
    std::vector<std::string> rows;
    switch (dumpRow) {
    case DumpPresets:
        for (int n = 1; n <= 900; ++n)
            rows.push_back(numbered("Preset ", n, 3));
        // This row has index 900, right after "Preset 900" at index 899, so selecting it chooses
        // record 900.
        rows.emplace_back("Global Pst");
        break;
    case DumpSongs:
        for (int n = 1; n <= 900; ++n)
            rows.push_back(numbered("Song ", n, 3));
        break;
    case DumpSetlist:
        for (int n = 1; n <= 64; ++n)
            rows.push_back(numbered("Setlist ", n, 2));
        break;
    default:
        break;
    }
    return rows;
}

std::vector<RecordRange> dumpPlan(int dumpRow, int from, int to)
{
    using namespace Module1;
    auto whole = [](int area) { return RecordRange{area, 0, kLastRecord[area]}; };
    switch (dumpRow) {
    case DumpAll:
        return {whole(AreaPst), whole(AreaSng), whole(AreaSet), whole(AreaSw), whole(AreaPgTtl),
                whole(AreaSys), whole(AreaDevTtl), whole(AreaDevInfo), whole(AreaGlb)};
    case DumpPresets:
    case DumpSongs:
    case DumpSetlist: {
        const int area = rangeArea(dumpRow);
        const int last = kLastRecord[area];
        // A popup without a selection (-1) becomes record 0. With both ends clamped and then
        // ordered, from 5 and to 2 give records 2 to 5.
        int a = std::clamp(from, 0, last);
        int b = std::clamp(to, 0, last);
        if (b < a)
            std::swap(a, b);
        return {RecordRange{area, a, b}};
    }
    case DumpSwitches:
        return {whole(AreaSw), whole(AreaPgTtl)};
    case DumpGlobal:
        return {whole(AreaSys), whole(AreaDevTtl), whole(AreaDevInfo), whole(AreaGlb)};
    case DumpAdmin:
        return {whole(AreaSec)};
    default:
        return {};
    }
}

// Both ends of a range count, hence the + 1: records 2 to 5 are four. An empty plan gives 0.
int recordCount(const std::vector<RecordRange>& plan)
{
    int n = 0;
    for (const RecordRange& r : plan)
        n += r.last - r.first + 1;
    return n;
}

// Weights each range by the blocks one record of its area takes, so areas with larger records add
// more here than in recordCount.
int blockCount(const std::vector<RecordRange>& plan)
{
    int n = 0;
    for (const RecordRange& r : plan)
        n += (r.last - r.first + 1) * Module1::blocksPerRecord(r.area);
    return n;
}

}  // namespace transfer

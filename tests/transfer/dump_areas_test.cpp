// Dump areas: the range popup rows, the From/To rule and the records each choice sends.
#include <gtest/gtest.h>

#include "transfer/dump_areas.h"

namespace {

using transfer::RecordRange;

// Labels are the zero-based row index plus one, zero-padded to three digits for presets and songs
// and to two for setlists, so index 41 reads "Song 042".
TEST(DumpAreas, RangeRowsNumberRecordsFromOne)
{
    const auto presets = transfer::rangeRows(transfer::DumpPresets);
    // ASSERT rather than EXPECT: a list of the wrong size ends the test here, before the fixed
    // indexes below read past its end. Row 900 is the extra entry after the 900 numbered presets.
    ASSERT_EQ(presets.size(), 901u);
    EXPECT_EQ(presets[0], "Preset 001");
    EXPECT_EQ(presets[9], "Preset 010");
    EXPECT_EQ(presets[899], "Preset 900");
    EXPECT_EQ(presets[900], "Global Pst");
    const auto songs = transfer::rangeRows(transfer::DumpSongs);
    ASSERT_EQ(songs.size(), 900u);
    EXPECT_EQ(songs[0], "Song 001");
    EXPECT_EQ(songs[41], "Song 042");
    EXPECT_EQ(songs[899], "Song 900");
    const auto setlists = transfer::rangeRows(transfer::DumpSetlist);
    ASSERT_EQ(setlists.size(), 64u);
    EXPECT_EQ(setlists[0], "Setlist 01");
    EXPECT_EQ(setlists[63], "Setlist 64");
    // Rows without a range to pick give an empty list, and so does the negative row.
    for (int row : {0, 4, 5, 6, 7, -1})
        EXPECT_TRUE(transfer::rangeRows(row).empty()) << row;
}

// Both helpers take (from, to) and return the new value of the end that was not moved, which
// changes only if the pair would be reversed.
TEST(DumpAreas, FromNeverEndsAfterTo)
{
    EXPECT_EQ(transfer::toAfterFromMoved(19, 9), 19);    // From past To drags To along
    EXPECT_EQ(transfer::toAfterFromMoved(5, -1), 5);     // To without a selection
    EXPECT_EQ(transfer::fromAfterToMoved(19, 9), 9);     // To before From drags From along
    EXPECT_EQ(transfer::fromAfterToMoved(499, 499), 499);
    EXPECT_EQ(transfer::toAfterFromMoved(3, 8), 8);
}

TEST(DumpAreas, EachRowSendsItsAreasAndRecordCount)
{
    struct Case {
        int row, from, to;
        // Each range is {area, first, last} with both ends included, so {0, 9, 9} is one record
        // and {3, 0, 95} is 96. The comparison below also fixes the order of the areas.
        std::vector<RecordRange> plan;
        int records;
    };
    const Case cases[] = {
        {transfer::DumpAll, 0, 0,
         {{0, 0, 900}, {1, 0, 899}, {2, 0, 63}, {3, 0, 95}, {4, 0, 0}, {5, 0, 3}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}},
         1969},
        {transfer::DumpPresets, 9, 9, {{0, 9, 9}}, 1},
        {transfer::DumpPresets, 0, 900, {{0, 0, 900}}, 901},
        {transfer::DumpPresets, 900, 900, {{0, 900, 900}}, 1},
        {transfer::DumpSongs, 499, 499, {{1, 499, 499}}, 1},
        {transfer::DumpSetlist, 70, -3, {{2, 0, 63}}, 64},  // out-of-range rows are clamped
        {transfer::DumpSwitches, 0, 0, {{3, 0, 95}, {4, 0, 0}}, 97},
        {transfer::DumpGlobal, 0, 0, {{5, 0, 3}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}}, 7},
        {transfer::DumpAdmin, 0, 0, {{9, 0, 0}}, 1},
        {7, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const auto plan = transfer::dumpPlan(c.row, c.from, c.to);
        EXPECT_EQ(plan, c.plan);
        EXPECT_EQ(transfer::recordCount(plan), c.records);
    }
    // Blocks are counted apart from records: the same plan holds 1969 records.
    EXPECT_EQ(transfer::blockCount(transfer::dumpPlan(transfer::DumpAll)), 4080);
}

}  // namespace

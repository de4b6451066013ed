/*
 * Checks the default contents that model::DataDefault writes into the memory image held by
 * Module1. The image is global, so the fixture resets it around each test, and a test that reads
 * it first calls DataDefault and then looks at records by area and index through Module1::record.
 * Expected values sit in constant tables that overlap on purpose: single bytes, fixed-width
 * titles, runs repeated over many records, and one row per group of switch addresses. The later
 * tests need no tables; they compare the image with the separate record builders, with
 * model::factoryImage and with a second run of DataDefault.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/module1.h"

namespace {

using Module1::Byte;

// Module1 keeps its data in globals that outlive a test, so the reset on both sides keeps a test
// that changes the image from affecting the next one.
class Factory : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        // The version has to be in place before DataDefault runs, because bytes 16 and 17 of area
        // 9 are expected to hold 3 and 71. Setting it after the reset means the reset cannot undo
        // it.
        Module1::Version = {3, 71};
    }
    void TearDown() override { Module1::reset(); }
};

// One expected byte: area and index select the record, offset counts from the start of that
// record. The value is an int, so 128 and above are written as plain positive numbers.
struct ByteCase {
    int area;
    int index;
    int offset;
    int expected;
};

// Values the factory image is documented to hold, byte by byte.
constexpr ByteCase kBytes[] = {
    // Presets: IA layers, volumes, reserved, routing grid, pedal, tempo, first message.
    {0, 0, 0, 0}, {0, 0, 5, 0}, {0, 0, 6, 7}, {0, 0, 7, 0}, {0, 0, 8, 1}, {0, 0, 9, 0},
    {0, 0, 16, 0}, {0, 0, 31, 0}, {0, 900, 6, 7}, {0, 900, 8, 1},
    {0, 0, 32, 97}, {0, 0, 33, 97}, {0, 899, 32, 97},
    {0, 0, 34, 0}, {0, 0, 39, 0}, {0, 0, 40, 31}, {0, 0, 55, 31},
    {0, 0, 56, 0}, {0, 0, 57, 1}, {0, 0, 58, 2}, {0, 0, 68, 12}, {0, 0, 69, 13}, {0, 0, 70, 15},
    {0, 0, 71, 31}, {0, 0, 72, 31}, {0, 0, 84, 31}, {0, 0, 85, 14}, {0, 0, 86, 16}, {0, 0, 87, 31},
    {0, 0, 88, 31}, {0, 0, 103, 31}, {0, 450, 86, 16},
    {0, 0, 104, 0}, {0, 0, 105, 0}, {0, 0, 106, 128}, {0, 0, 107, 127}, {0, 0, 108, 0},
    {0, 0, 109, 128}, {0, 0, 110, 0}, {0, 0, 111, 39}, {0, 900, 111, 39},
    {0, 0, 112, 1}, {0, 0, 113, 0}, {0, 0, 114, 0}, {0, 0, 115, 0}, {0, 0, 116, 0},
    {0, 127, 112, 1}, {0, 127, 114, 127}, {0, 127, 175, 0},
    {0, 128, 112, 0}, {0, 128, 114, 0}, {0, 899, 112, 0}, {0, 900, 112, 0},
    // Songs: slots 0, k, 39, 0; reserved bytes 0.
    {1, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 2, 39}, {1, 0, 3, 0}, {1, 0, 5, 1}, {1, 0, 33, 8},
    {1, 0, 34, 39}, {1, 0, 35, 0}, {1, 899, 33, 8}, {1, 899, 34, 39}, {1, 0, 36, 0}, {1, 0, 47, 0},
    // Setlists: slot j = 0, j.
    {2, 0, 0, 0}, {2, 0, 1, 0}, {2, 0, 238, 0}, {2, 0, 239, 119}, {2, 63, 239, 119}, {2, 63, 21, 10},
    // Switches: template bytes.
    {3, 0, 0, 1}, {3, 0, 1, 0}, {3, 0, 2, 128}, {3, 0, 3, 1}, {3, 4, 1, 4}, {3, 0, 58, 128},
    {3, 5, 0, 3}, {3, 5, 3, 3},
    {3, 6, 0, 6}, {3, 6, 3, 3}, {3, 6, 56, 4}, {3, 6, 59, 0}, {3, 90, 0, 6}, {3, 90, 56, 4},
    {3, 7, 0, 2}, {3, 7, 1, 2}, {3, 7, 3, 2}, {3, 7, 8, 23}, {3, 7, 9, 0},
    {3, 8, 0, 9}, {3, 8, 56, 9}, {3, 8, 59, 3}, {3, 9, 0, 8}, {3, 9, 56, 8}, {3, 9, 59, 3},
    {3, 12, 0, 2}, {3, 12, 8, 1}, {3, 17, 8, 6}, {3, 19, 8, 7}, {3, 21, 8, 9}, {3, 24, 8, 10},
    {3, 26, 8, 12}, {3, 27, 8, 13}, {3, 28, 8, 14}, {3, 29, 8, 19}, {3, 31, 8, 20}, {3, 33, 8, 22},
    {3, 36, 8, 17}, {3, 37, 8, 18}, {3, 38, 8, 15}, {3, 38, 56, 0}, {3, 48, 0, 2}, {3, 48, 8, 16},
    {3, 39, 0, 13}, {3, 39, 56, 13}, {3, 40, 0, 15}, {3, 41, 0, 17}, {3, 43, 0, 12}, {3, 44, 0, 14},
    {3, 45, 0, 16}, {3, 45, 56, 16}, {3, 45, 3, 3}, {3, 45, 59, 0},
    {3, 10, 0, 0}, {3, 10, 2, 128}, {3, 95, 0, 0}, {3, 95, 3, 0}, {3, 95, 58, 128},
    {3, 12, 16, 0}, {3, 12, 55, 0}, {3, 12, 111, 0},
    // Global area.
    {8, 0, 0, 0}, {8, 0, 1, 16}, {8, 0, 2, 0}, {8, 0, 3, 0}, {8, 0, 4, 0}, {8, 0, 5, 0},
    {8, 0, 6, 3}, {8, 0, 7, 0}, {8, 0, 8, 128}, {8, 0, 9, 127}, {8, 0, 10, 0}, {8, 0, 11, 10},
    {8, 0, 12, 0}, {8, 0, 13, 128}, {8, 0, 14, 127}, {8, 0, 15, 0}, {8, 0, 16, 0}, {8, 0, 17, 0},
    {8, 0, 18, 0}, {8, 0, 19, 0}, {8, 0, 22, 0}, {8, 0, 23, 12}, {8, 0, 24, 0}, {8, 0, 26, 0},
    {8, 0, 27, 0}, {8, 0, 28, 1}, {8, 0, 29, 5}, {8, 0, 30, 179}, {8, 0, 31, 3}, {8, 0, 32, 4},
    {8, 0, 33, 1}, {8, 0, 34, 5}, {8, 0, 35, 0}, {8, 0, 36, 0}, {8, 0, 37, 0}, {8, 0, 63, 0},
    // Device information: port, channel, PC# offset, Max. Scroll PC#.
    {7, 0, 0, 0}, {7, 0, 1, 0}, {7, 0, 2, 1}, {7, 0, 3, 127}, {7, 0, 4, 0}, {7, 0, 15, 0},
    {7, 0, 17, 16}, {7, 0, 18, 1}, {7, 0, 19, 127}, {7, 0, 50, 1}, {7, 0, 241, 16}, {7, 0, 255, 0},
    // SysEx memory: every position empty.
    {5, 0, 0, 128}, {5, 1, 0, 128}, {5, 3, 255, 128},
    // Security area: serial P000900 and the editor version stamp.
    {9, 0, 0, 80}, {9, 0, 1, 0}, {9, 0, 2, 9}, {9, 0, 3, 0}, {9, 0, 4, 0}, {9, 0, 15, 0},
    {9, 0, 16, 3}, {9, 0, 17, 71}, {9, 0, 18, 0}, {9, 0, 63, 0},
};

// One expected title, always compared over 16 bytes from offset, so the trailing spaces in the
// text are part of the check.
struct TitleCase {
    int area;
    int index;
    int offset;
    const char* title;  // 16 characters
};

// Areas 4 and 6 keep sixteen titles in a single record, 16 bytes apart, so the offset picks the
// title. Page names use one character, 49 plus the page position, rather than a decimal number:
// position 9 at offset 144 gives 58, a colon, and position 15 at offset 240 gives 64, an at sign.
constexpr TitleCase kTitles[] = {
    {0, 0, 176, "Preset.001      "},   {0, 899, 176, "Preset.900      "},
    {0, 900, 176, "Global.Pst      "},  {0, 98, 176, "Preset.099      "},
    {1, 0, 48, "Song.001        "},    {1, 99, 48, "Song.100        "},
    {1, 9, 48, "Song.010        "},
    {1, 899, 48, "Song.900        "},  {2, 0, 240, "Setlist.01      "},
    {2, 9, 240, "Setlist.10      "},   {2, 63, 240, "Setlist.64      "},
    {3, 0, 112, "Preset1         "},   {3, 5, 112, "Tap             "},
    {3, 6, 112, "PG+/Store       "},   {3, 7, 112, "Mute            "},
    {3, 26, 112, "Loop.12         "},  {3, 45, 112, "Pst.BPM+        "},
    {3, 48, 112, "Buf.Out         "},  {3, 95, 112, "None            "},
    {4, 0, 0, "Page.1          "},     {4, 0, 112, "Page.8          "},
    {4, 0, 128, "Page.9          "},   {4, 0, 144, "Page.:          "},
    {4, 0, 240, "Page.@          "},   {6, 0, 0, "Device.01       "},
    {6, 0, 144, "Device.10       "},   {6, 0, 240, "Device.16       "},
};

// Runs of documented bytes over many records: in every record firstRecord..lastRecord,
// `count` repeats `stride` bytes apart, each `width` bytes wide, starting at `offset`.
// Repeat i of record r holds value + i x perRepeat + (r - firstRecord) x perRecord.
struct ByteRun {
    int area;
    int firstRecord;
    int lastRecord;
    // Position of the first byte of repeat 0, counted from the start of the record.
    int offset;
    // Bytes within one repeat share the same expected value; a field whose bytes differ needs a
    // run for each byte.
    int width;
    int count;
    // Distance between the starts of two repeats. It has no effect when count is 1, which is why
    // those rows carry 0.
    int stride;
    int value;
    // In the routing grid run at offset 56, with stride 1 and step 1, repeat 13 expects the value
    // 13 at byte 69.
    int perRepeat;
    // Used by the run at byte 114 of presets 0 to 127: the start value is 0 and the step 1, so
    // preset 127 expects 127 there.
    int perRecord;
};

// Titles of areas 0 to 3 are left out here and checked by the title tests. For switches, bytes 0,
// 1, 3, 8, 56 and 59 are left out too, since they vary by address and belong to kSwitchRows.
// Device titles need two pairs of digit runs because both digits change at the tenth: the first
// pair covers 01 to 09, the second starts at offset 151 and covers 10 to 16.
constexpr ByteRun kRuns[] = {
    // Presets, every record.
    {0, 0, 900, 0, 6, 1, 0, 0, 0, 0}, {0, 0, 900, 6, 1, 1, 0, 7, 0, 0}, {0, 0, 900, 7, 1, 1, 0, 0, 0, 0},
    {0, 0, 900, 8, 1, 1, 0, 1, 0, 0}, {0, 0, 900, 9, 23, 1, 0, 0, 0, 0}, {0, 0, 900, 32, 2, 1, 0, 97, 0, 0},
    {0, 0, 900, 34, 6, 1, 0, 0, 0, 0}, {0, 0, 900, 40, 16, 1, 0, 31, 0, 0},
    {0, 0, 900, 56, 1, 14, 1, 0, 1, 0},  // grid row 0, columns 0..13: code = column
    {0, 0, 900, 70, 1, 1, 0, 15, 0, 0}, {0, 0, 900, 71, 14, 1, 0, 31, 0, 0}, {0, 0, 900, 85, 1, 1, 0, 14, 0, 0},
    {0, 0, 900, 86, 1, 1, 0, 16, 0, 0}, {0, 0, 900, 87, 17, 1, 0, 31, 0, 0}, {0, 0, 900, 104, 2, 1, 0, 0, 0, 0},
    {0, 0, 900, 106, 1, 1, 0, 128, 0, 0}, {0, 0, 900, 107, 1, 1, 0, 127, 0, 0}, {0, 0, 900, 108, 1, 1, 0, 0, 0, 0},
    {0, 0, 900, 109, 1, 1, 0, 128, 0, 0}, {0, 0, 900, 110, 1, 1, 0, 0, 0, 0}, {0, 0, 900, 111, 1, 1, 0, 39, 0, 0},
    {0, 0, 900, 116, 60, 1, 0, 0, 0, 0},
    // Presets 0..127: PC to device 0 with the preset's own index; the others no message.
    {0, 0, 127, 112, 1, 1, 0, 1, 0, 0}, {0, 0, 127, 113, 1, 1, 0, 0, 0, 0}, {0, 0, 127, 114, 1, 1, 0, 0, 0, 1},
    {0, 0, 127, 115, 1, 1, 0, 0, 0, 0}, {0, 128, 900, 112, 4, 1, 0, 0, 0, 0},
    // Songs: slot k = 0, k, 39, 0; reserved 36..47.
    {1, 0, 899, 0, 1, 9, 4, 0, 0, 0}, {1, 0, 899, 1, 1, 9, 4, 0, 1, 0}, {1, 0, 899, 2, 1, 9, 4, 39, 0, 0},
    {1, 0, 899, 3, 1, 9, 4, 0, 0, 0}, {1, 0, 899, 36, 12, 1, 0, 0, 0, 0},
    // Setlists: slot j = 0, j.
    {2, 0, 63, 0, 1, 120, 2, 0, 0, 0}, {2, 0, 63, 1, 1, 120, 2, 0, 1, 0},
    // Switches: everything outside the template bytes and the title.
    {3, 0, 95, 2, 1, 1, 0, 128, 0, 0}, {3, 0, 95, 4, 4, 1, 0, 0, 0, 0}, {3, 0, 95, 9, 47, 1, 0, 0, 0, 0},
    {3, 0, 95, 57, 1, 1, 0, 0, 0, 0}, {3, 0, 95, 58, 1, 1, 0, 128, 0, 0}, {3, 0, 95, 60, 52, 1, 0, 0, 0, 0},
    // Page titles: "Page." and the character 49 + p, then spaces.
    {4, 0, 0, 0, 1, 16, 16, 'P', 0, 0}, {4, 0, 0, 1, 1, 16, 16, 'a', 0, 0}, {4, 0, 0, 2, 1, 16, 16, 'g', 0, 0},
    {4, 0, 0, 3, 1, 16, 16, 'e', 0, 0}, {4, 0, 0, 4, 1, 16, 16, '.', 0, 0}, {4, 0, 0, 5, 1, 16, 16, 49, 1, 0},
    {4, 0, 0, 6, 10, 16, 16, 32, 0, 0},
    // SysEx memory: every position empty.
    {5, 0, 3, 0, 256, 1, 0, 128, 0, 0},
    // Device titles: "Device." and two digits, then spaces.
    {6, 0, 0, 0, 1, 16, 16, 'D', 0, 0}, {6, 0, 0, 1, 1, 16, 16, 'e', 0, 0}, {6, 0, 0, 2, 1, 16, 16, 'v', 0, 0},
    {6, 0, 0, 3, 1, 16, 16, 'i', 0, 0}, {6, 0, 0, 4, 1, 16, 16, 'c', 0, 0}, {6, 0, 0, 5, 1, 16, 16, 'e', 0, 0},
    {6, 0, 0, 6, 1, 16, 16, '.', 0, 0}, {6, 0, 0, 7, 1, 9, 16, 48, 0, 0}, {6, 0, 0, 8, 1, 9, 16, 49, 1, 0},
    {6, 0, 0, 151, 1, 7, 16, 49, 0, 0}, {6, 0, 0, 152, 1, 7, 16, 48, 1, 0}, {6, 0, 0, 9, 7, 16, 16, 32, 0, 0},
    // Device information: MIDI OUT, channel None (device 0: "01"), PC# offset 1, Max. Scroll 127.
    {7, 0, 0, 0, 1, 16, 16, 0, 0, 0}, {7, 0, 0, 1, 1, 1, 0, 0, 0, 0}, {7, 0, 0, 17, 1, 15, 16, 16, 0, 0},
    {7, 0, 0, 2, 1, 16, 16, 1, 0, 0}, {7, 0, 0, 3, 1, 16, 16, 127, 0, 0}, {7, 0, 0, 4, 12, 16, 16, 0, 0, 0},
    // Global area, all 64 bytes.
    {8, 0, 0, 0, 1, 1, 0, 0, 0, 0}, {8, 0, 0, 1, 1, 1, 0, 16, 0, 0}, {8, 0, 0, 2, 4, 1, 0, 0, 0, 0},
    {8, 0, 0, 6, 1, 1, 0, 3, 0, 0}, {8, 0, 0, 7, 1, 1, 0, 0, 0, 0}, {8, 0, 0, 8, 1, 1, 0, 128, 0, 0},
    {8, 0, 0, 9, 1, 1, 0, 127, 0, 0}, {8, 0, 0, 10, 1, 1, 0, 0, 0, 0}, {8, 0, 0, 11, 1, 1, 0, 10, 0, 0},
    {8, 0, 0, 12, 1, 1, 0, 0, 0, 0}, {8, 0, 0, 13, 1, 1, 0, 128, 0, 0}, {8, 0, 0, 14, 1, 1, 0, 127, 0, 0},
    {8, 0, 0, 15, 8, 1, 0, 0, 0, 0}, {8, 0, 0, 23, 1, 1, 0, 12, 0, 0}, {8, 0, 0, 24, 4, 1, 0, 0, 0, 0},
    {8, 0, 0, 28, 1, 1, 0, 1, 0, 0}, {8, 0, 0, 29, 1, 1, 0, 5, 0, 0}, {8, 0, 0, 30, 1, 1, 0, 179, 0, 0},
    {8, 0, 0, 31, 1, 1, 0, 3, 0, 0}, {8, 0, 0, 32, 1, 1, 0, 4, 0, 0}, {8, 0, 0, 33, 1, 1, 0, 1, 0, 0},
    {8, 0, 0, 34, 1, 1, 0, 5, 0, 0}, {8, 0, 0, 35, 29, 1, 0, 0, 0, 0},
    // Security area: serial P000900, zeros, the version stamp 3.71, zeros.
    {9, 0, 0, 0, 1, 1, 0, 80, 0, 0}, {9, 0, 0, 1, 1, 1, 0, 0, 0, 0}, {9, 0, 0, 2, 1, 1, 0, 9, 0, 0},
    {9, 0, 0, 3, 13, 1, 0, 0, 0, 0}, {9, 0, 0, 16, 1, 1, 0, 3, 0, 0}, {9, 0, 0, 17, 1, 1, 0, 71, 0, 0},
    {9, 0, 0, 18, 46, 1, 0, 0, 0, 0},
};

// Expands each run into single byte comparisons. The assertions are fatal, so the first wrong byte
// ends the test with its area, record and offset instead of flooding the log with thousands of
// repeats.
TEST_F(Factory, RunsOfDocumentedBytesHoldInEveryRecord)
{
    model::DataDefault();
    for (const ByteRun& run : kRuns) {
        for (int r = run.firstRecord; r <= run.lastRecord; ++r) {
            const auto rec = Module1::record(run.area, r);
            for (int i = 0; i < run.count; ++i) {
                for (int j = 0; j < run.width; ++j) {
                    // For the second digit of the device titles (offset 152, stride 16, value 48,
                    // step 1), repeat 6 lands on byte 248 and expects 54, the character 6 of
                    // Device.16.
                    const int offset = run.offset + i * run.stride + j;
                    const int expected = run.value + i * run.perRepeat + (r - run.firstRecord) * run.perRecord;
                    // Must come before the indexing below: a table row that runs past the record
                    // stops here instead of reading outside it. The cast turns a negative offset
                    // into a huge value, so that is caught as well.
                    ASSERT_LT(static_cast<size_t>(offset), rec.size());
                    ASSERT_EQ(rec[static_cast<size_t>(offset)], expected)
                        << "area " << run.area << " record " << r << " byte " << offset;
                }
            }
        }
    }
}

// The switch default template, row by row as documented: addresses first..last, the title
// (a prefix numbered from titleNumber when that is not 0), the Normal type, byte 1, the LED,
// audio assignment 1, the Hold type and the Hold LED. Byte 1 and audio 1 grow by
// paramStep / audioStep per address.
struct SwitchRow {
    // Both ends are inclusive; a row for a single address repeats it in first and last.
    int first;
    int last;
    const char* title;
    // Number for the first address of the row, counted up by one per address. The row 24 to 26
    // starts at 10, so address 26 is titled Loop.12. With 0 the title is used as it stands, as in
    // Func.1.
    int titleNumber;
    // Expected in byte 0 of the switch record.
    int type;
    int param;
    // Nonzero only in the Preset row, where addresses 0 to 4 expect 0 to 4 in byte 1.
    int paramStep;
    // Expected in byte 3.
    int led;
    // Expected in byte 8 for the first address of the row.
    int audio;
    // With start 7 and step 1, the row 19 to 21 expects 7, 8 and 9, in line with the numbers in
    // its titles.
    int audioStep;
    // Expected in byte 56.
    int holdType;
    // Expected in byte 59. Only the two bank switches, addresses 8 and 9, have a nonzero value
    // here.
    int holdLed;
};

// The order of rows does not matter, but together they must name each address once. Giving a None
// address a template of its own therefore also means splitting or shortening the None row that
// holds it.
constexpr SwitchRow kSwitchRows[] = {
    {0, 4, "Preset", 1, 1, 0, 1, 1, 0, 0, 0, 0},
    {5, 5, "Tap", 0, 3, 0, 0, 3, 0, 0, 0, 0},
    {6, 6, "PG+/Store", 0, 6, 0, 0, 3, 0, 0, 4, 0},
    {18, 18, "PG+/Store", 0, 6, 0, 0, 3, 0, 0, 4, 0},
    {30, 30, "PG+/Store", 0, 6, 0, 0, 3, 0, 0, 4, 0},
    {42, 42, "PG+/Store", 0, 6, 0, 0, 3, 0, 0, 4, 0},
    {54, 54, "PG+/Store", 0, 6, 0, 0, 3, 0, 0, 4, 0},
    {66, 66, "PG+/Store", 0, 6, 0, 0, 3, 0, 0, 4, 0},
    {78, 78, "PG+/Store", 0, 6, 0, 0, 3, 0, 0, 4, 0},
    {90, 90, "PG+/Store", 0, 6, 0, 0, 3, 0, 0, 4, 0},
    {7, 7, "Mute", 0, 2, 2, 0, 2, 23, 0, 0, 0},
    {8, 8, "Bank-", 0, 9, 0, 0, 3, 0, 0, 9, 3},
    {9, 9, "Bank+", 0, 8, 0, 0, 3, 0, 0, 8, 3},
    {12, 17, "Loop.", 1, 2, 0, 0, 2, 1, 1, 0, 0},
    {19, 21, "Loop.", 7, 2, 0, 0, 2, 7, 1, 0, 0},
    {24, 26, "Loop.", 10, 2, 0, 0, 2, 10, 1, 0, 0},
    {27, 27, "Vol.A", 0, 2, 0, 0, 2, 13, 0, 0, 0},
    {28, 28, "Vol.B", 0, 2, 0, 0, 2, 14, 0, 0, 0},
    {29, 29, "Func.1", 0, 2, 0, 0, 2, 19, 0, 0, 0},
    {31, 33, "Func.", 2, 2, 0, 0, 2, 20, 1, 0, 0},
    {36, 36, "Out.L", 0, 2, 0, 0, 2, 17, 0, 0, 0},
    {37, 37, "Out.R", 0, 2, 0, 0, 2, 18, 0, 0, 0},
    {38, 38, "Buf.In", 0, 2, 0, 0, 2, 15, 0, 0, 0},
    {39, 39, "Vol.A-", 0, 13, 0, 0, 3, 0, 0, 13, 0},
    {40, 40, "Vol.B-", 0, 15, 0, 0, 3, 0, 0, 15, 0},
    {41, 41, "Pst.BPM-", 0, 17, 0, 0, 3, 0, 0, 17, 0},
    {43, 43, "Vol.A+", 0, 12, 0, 0, 3, 0, 0, 12, 0},
    {44, 44, "Vol.B+", 0, 14, 0, 0, 3, 0, 0, 14, 0},
    {45, 45, "Pst.BPM+", 0, 16, 0, 0, 3, 0, 0, 16, 0},
    {48, 48, "Buf.Out", 0, 2, 0, 0, 2, 16, 0, 0, 0},
    {10, 11, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {22, 23, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {34, 35, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {46, 47, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {49, 53, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {55, 65, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {67, 77, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {79, 89, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {91, 95, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Checks the address-dependent bytes and the title of each switch, and counts how often the table
// names an address, so that a gap or an overlap in the table fails the test too.
TEST_F(Factory, EverySwitchCarriesItsTemplateRow)
{
    model::DataDefault();
    // The braces start every counter at zero.
    std::array<int, Module1::kSwitchCount> rowsPerAddress{};
    for (const SwitchRow& row : kSwitchRows) {
        for (int a = row.first; a <= row.last; ++a) {
            SCOPED_TRACE(testing::Message() << "switch address " << a);
            // The array index is not checked, so rows have to stay within 0 to kSwitchCount - 1.
            ++rowsPerAddress[static_cast<size_t>(a)];
            const auto rec = Module1::record(Module1::AreaSw, a);
            // Position within the row; it drives the title number and both stepped bytes.
            const int step = a - row.first;
            std::string title = row.title;
            if (row.titleNumber != 0)
                title += std::to_string(row.titleNumber + step);
            // Pads with spaces to the fixed title width.
            title.resize(16, ' ');
            // Reads to the end of the record, so this also fails unless the record ends exactly 16
            // bytes after offset 112.
            EXPECT_EQ(std::string(rec.begin() + 112, rec.end()), title);
            EXPECT_EQ(rec[0], row.type);
            EXPECT_EQ(rec[1], row.param + step * row.paramStep);
            EXPECT_EQ(rec[3], row.led);
            EXPECT_EQ(rec[8], row.audio + step * row.audioStep);
            EXPECT_EQ(rec[56], row.holdType);
            EXPECT_EQ(rec[59], row.holdLed);
        }
    }
    // The rows above name every switch address exactly once.
    for (int a = 0; a < Module1::kSwitchCount; ++a)
        EXPECT_EQ(rowsPerAddress[static_cast<size_t>(a)], 1) << a;
}

// Rebuilds the numbered titles from prefix and number and compares them over whole areas, where
// kTitles only samples them.
TEST_F(Factory, NumberedTitlesOfEveryRecord)
{
    model::DataDefault();
    // Copies the 16 title bytes, trailing spaces included, into a string of its own.
    auto field = [](int area, int index, int offset) {
        const auto rec = Module1::record(area, index);
        return std::string(rec.begin() + offset, rec.begin() + offset + 16);
    };
    // Builds the expected title: prefix, number with leading zeros, then spaces up to 16
    // characters. Number 7 with three digits and the prefix Song. becomes Song.007 followed by
    // eight spaces.
    auto padded = [](const char* prefix, int number, int digits) {
        std::string text = std::to_string(number);
        // The number must not have more digits than asked for, or the unsigned subtraction wraps
        // round. The callers keep to this: 900 fits three digits, 64 and 16 fit two. At 900 the
        // count is zero and nothing is inserted.
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
        text.insert(0, prefix);
        text.resize(16, ' ');
        return text;
    };
    // Stops at 899 because preset record 900 has a fixed name without a number, checked on its own
    // below. Titles count from 1, records from 0.
    for (int n = 0; n < 900; ++n) {
        ASSERT_EQ(field(0, n, 176), padded("Preset.", n + 1, 3));
        ASSERT_EQ(field(1, n, 48), padded("Song.", n + 1, 3));
    }
    EXPECT_EQ(field(0, 900, 176), "Global.Pst      ");
    for (int n = 0; n < 64; ++n)
        ASSERT_EQ(field(2, n, 240), padded("Setlist.", n + 1, 2));
    // The sixteen device titles share record 0, so the loop moves the offset instead of the record
    // index.
    for (int d = 0; d < 16; ++d)
        ASSERT_EQ(field(6, 0, 16 * d), padded("Device.", d + 1, 2));
}

// Uses non-fatal checks, so one run reports each wrong byte in the table; the trace supplies the
// position that the bare values would not show.
TEST_F(Factory, ImageHoldsTheDocumentedBytes)
{
    model::DataDefault();
    for (const ByteCase& c : kBytes) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " record " << c.index << " byte " << c.offset);
        EXPECT_EQ(Module1::record(c.area, c.index)[static_cast<size_t>(c.offset)], c.expected);
    }
}

// Compares sampled titles, including the fixed names that the numbered test does not build.
TEST_F(Factory, TitlesArePaddedDefaults)
{
    model::DataDefault();
    for (const TitleCase& c : kTitles) {
        SCOPED_TRACE(c.title);
        const auto rec = Module1::record(c.area, c.index);
        EXPECT_EQ(std::string(rec.begin() + c.offset, rec.begin() + c.offset + 16), c.title);
    }
}

// Finds bytes that DataDefault leaves untouched. After a plain reset such a byte could pass
// unnoticed by already holding the expected value, so the whole image is first filled with a
// marker that must be gone afterwards.
TEST_F(Factory, WritesEveryByteOfTheImage)
{
    // If a default ever takes this value, the test would report a written byte as untouched, and
    // another marker has to be chosen.
    constexpr Byte kMarker = 0xEE;  // no default byte holds it
    // The records are views into the image, so assigning through the reference changes the image
    // itself.
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int i = 0; i < Module1::kRecordCount[area]; ++i)
            for (Byte& b : Module1::record(area, i))
                b = kMarker;
    model::DataDefault();
    for (int area = 0; area < Module1::kAreaCount; ++area) {
        for (int i = 0; i < Module1::kRecordCount[area]; ++i) {
            const auto rec = Module1::record(area, i);
            for (size_t off = 0; off < rec.size(); ++off)
                ASSERT_NE(rec[off], kMarker) << "area " << area << " record " << i << " byte " << off;
        }
    }
}

// Checks that the stretches between the template fields stay at their resting values: 0, or 128 in
// bytes 2 and 58 of a switch.
TEST_F(Factory, PresetsOutsideTheTemplateAreZeroAndSwitchesCarryOnlyTheirTemplate)
{
    model::DataDefault();
    // These are the edges: first preset, last one with a message (127), first one without (128),
    // last numbered one (899) and the global preset (900).
    for (int n : {0, 127, 128, 899, 900}) {
        SCOPED_TRACE(n);
        const auto rec = Module1::record(Module1::AreaPst, n);
        // Bytes 116 to 175 lie between the first message and the title at 176.
        for (int off = 116; off < 176; ++off)
            EXPECT_EQ(rec[static_cast<size_t>(off)], 0) << off;
        for (int off = 9; off < 32; ++off)
            EXPECT_EQ(rec[static_cast<size_t>(off)], 0) << off;
    }
    for (int a = 0; a < Module1::kSwitchCount; ++a) {
        SCOPED_TRACE(a);
        const auto rec = Module1::record(Module1::AreaSw, a);
        for (int off = 0; off < 112; ++off) {
            // These six bytes depend on the address and are compared with kSwitchRows in the
            // switch row test.
            if (off == 0 || off == 1 || off == 3 || off == 8 || off == 56 || off == 59)
                continue;
            // The condition groups as a whole before the question mark, so both 2 and 58 expect
            // 128 and the rest 0.
            EXPECT_EQ(rec[static_cast<size_t>(off)], off == 2 || off == 58 ? 128 : 0) << off;
        }
        // Accepts a first character from space (32) to lower-case z (122), which a zero or 128
        // left in the title would fail.
        const int title = rec[112];
        EXPECT_TRUE(title >= 32 && title <= 122);
    }
}

// Runs the single-record builders into a scratch buffer and compares the result with the record
// DataDefault wrote, so the two ways of producing a default cannot drift apart.
TEST_F(Factory, RecordBuildersMatchTheImage)
{
    model::DataDefault();
    // Must be at least as long as the longest record compared, because the comparison below takes
    // its length from the record and does not check the end of this buffer.
    std::array<Byte, 256> scratch{};
    auto same = [&](int area, int index) {
        const auto rec = Module1::record(area, index);
        return std::equal(rec.begin(), rec.end(), scratch.begin());
    };
    for (int n = 0; n < Module1::kPresetCount; ++n) {
        // Refilled for each record, so a byte the builder skips shows up as a mismatch instead of
        // keeping the right value from the previous record.
        scratch.fill(0xEE);
        model::defaultPreset(n, scratch);
        ASSERT_TRUE(same(Module1::AreaPst, n)) << "preset " << n;
    }
    for (int n = 0; n < Module1::kSongCount; ++n) {
        scratch.fill(0xEE);
        model::defaultSong(n, scratch);
        ASSERT_TRUE(same(Module1::AreaSng, n)) << "song " << n;
    }
    for (int n = 0; n < Module1::kSetlistCount; ++n) {
        scratch.fill(0xEE);
        model::defaultSetlist(n, scratch);
        ASSERT_TRUE(same(Module1::AreaSet, n)) << "setlist " << n;
    }
    for (int a = 0; a < Module1::kSwitchCount; ++a) {
        scratch.fill(0xEE);
        // In this mode the builder leaves the Hold LED at 0 for every address, while the full
        // image holds 3 for the bank switches; that is the one accepted difference, and it is
        // evened out before the comparison.
        model::defaultSwitch(a, scratch, model::SwitchDefault::SwitchPage);
        const bool bank = a == 8 || a == 9;
        EXPECT_EQ(scratch[59], 0) << a;
        if (bank)
            scratch[59] = 3;  // only the whole image lights the bank switches' Hold LED
        ASSERT_TRUE(same(Module1::AreaSw, a)) << "switch " << a;
    }
}

// Shows that DataDefault overwrites earlier changes, gives the same image each time and agrees
// with factoryImage. It also pins down the side effects on the shared BcdNum digits and the title
// cache.
TEST_F(Factory, RepeatsExactlyAndMatchesTheSnapshotBuilder)
{
    model::DataDefault();
    const model::ImageSnapshot first = model::ImageSnapshot::capture();
    // Both values differ from their defaults, 39 here and 0 in the security byte, so the later
    // comparison fails unless the second run restores them.
    Module1::DataPst[3][111] = 200;
    Module1::DataSec[20] = 9;
    model::DataDefault();
    EXPECT_TRUE(model::ImageSnapshot::capture() == first);
    EXPECT_TRUE(model::factoryImage() == first);
    // The last numbered title was Setlist.64.
    EXPECT_EQ(Module1::BcdNum[0], 0);
    // BcdNum keeps the digits of the last number as hundreds, tens and ones, so 64 leaves 0, 6, 4.
    // Numbering another title through it after the setlists would change these values.
    EXPECT_EQ(Module1::BcdNum[1], 6);
    EXPECT_EQ(Module1::BcdNum[2], 4);
    // Caches are left for ReadTtl.
    EXPECT_TRUE(Module1::TtlPst[0].empty());
}

// Covers bad arguments to the builders: a span too short for the record is left alone, and an
// index past the end is held to the last record.
TEST_F(Factory, BuildersIgnoreTooShortSpansAndHoldIndexes)
{
    // Ten bytes are far fewer than a preset needs, whose title alone starts at 176. The marker
    // differs from the 0 that a preset and the global area begin with, so a write to the first
    // byte would show.
    std::array<Byte, 10> small{};
    small.fill(0xEE);
    model::defaultPreset(0, small);
    // Here the index is past the last switch address as well as the span being too short.
    model::defaultSwitch(200, small);
    model::defaultGlobal(small);
    EXPECT_EQ(small[0], 0xEE);
    // Exactly one preset long: 176 bytes of data plus the 16-byte title.
    std::array<Byte, 192> rec{};
    // Index 5000 is brought down to 900, which the title shows: the ten characters from 176 read
    // Global.Pst rather than a numbered name.
    model::defaultPreset(5000, rec);
    EXPECT_EQ(std::string(rec.begin() + 176, rec.begin() + 186), "Global.Pst");
}

}  // namespace

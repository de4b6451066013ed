// The service data window without widgets: areas and popup rows, the byte view of the
// factory image, the single-byte edit with its SysEx sub-addressing, and Apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/window_secret_logic.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/module1.h"

namespace {

using namespace dialogs;
using Module1::Byte;

// Stands in for the pages that Apply refreshes. Each refresh appends its own word and a space to
// one string, so a single comparison checks which calls came, how often and in what order. The
// question whether a device operation runs is answered from `busy` and leaves no trace, so a
// refused action must leave the string empty.
class RecordingHost : public SecretHost {
public:
    bool deviceOperationRunning() const override { return busy; }
    void resetPageSelections() override { calls += "select0 "; }
    void ReadTtl() override { calls += "ReadTtl "; }
    void displayTransferInitial() override { calls += "Trn "; }
    void displayPresetInitial(int row) override { calls += "Pst(" + std::to_string(row) + ") "; }
    void displaySongsInitial() override { calls += "Ss "; }
    void displaySwitchInitial() override { calls += "Sw "; }
    void displayGlobalInitial() override { calls += "Glb "; }
    bool busy = false;
    std::string calls;
};

// Bytes of the live image that differ from `before`, as (area, record, offset).
std::vector<std::vector<int>> changes(const model::ImageSnapshot& before)
{
    // Every record of every area is compared, not just the one a test aims at, so a stray write
    // elsewhere shows up as an extra entry. A byte overwritten with the value it already had is
    // not found.
    std::vector<std::vector<int>> found;
    const model::ImageSnapshot now = model::ImageSnapshot::capture();
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int index = 0; index < Module1::kRecordCount[area]; ++index) {
            const auto a = before.record(area, index);
            const auto b = now.record(area, index);
            for (size_t j = 0; j < a.size(); ++j)
                if (a[j] != b[j])
                    found.push_back({area, index, static_cast<int>(j)});
        }
    return found;
}

// The image is global state, so it is reset before the factory data is filled in and again
// afterwards. Tests can then name exact factory bytes whatever ran before them.
class SecretLogic : public testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::Version = {3, 71};
        model::DataDefault();
    }
    void TearDown() override { Module1::reset(); }
    RecordingHost host;
};

// Needs no image, because the row texts and sizes follow from the area number alone. Areas without
// an address choice still give eight "Null" rows, and the numbers -1 and 10 behave like 9, the
// Secret area.
TEST(SecretAreas, PopupRowsOfEveryArea)
{
    struct Case {
        int64_t area;
        const char* text;
        bool enabled;
        size_t records;
        const char* first;
        const char* last;
        int size;
    };
    const Case kCases[] = {
        {0, "Preset", true, 901, "Preset.001", "Preset.GLB", 192},
        {1, "Song", true, 900, "Song.001", "Song.900", 64},
        {2, "Setlist", true, 64, "Setlist.01", "Setlist.64", 256},
        {3, "Switch", true, 96, "Pg.1  Sw.01", "Pg.8  Sw.12", 128},
        {4, "Global", false, 8, "Null", "Null", 64},
        {5, "PageTitle", false, 8, "Null", "Null", 256},
        {6, "Device Title", false, 8, "Null", "Null", 256},
        {7, "Device Info", false, 8, "Null", "Null", 256},
        {8, "SysEx", true, 64, "SysEx.01", "SysEx.64", 16},
        {9, "Secret", false, 8, "Null", "Null", 64},
        {-1, "Secret", false, 8, "Null", "Null", 64},  // no row selected
        {10, "Secret", false, 8, "Null", "Null", 64},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.area);
        EXPECT_STREQ(kSecretAreaTexts[static_cast<size_t>(secretArea(c.area))], c.text);
        EXPECT_EQ(addressEnabled(c.area), c.enabled);
        const std::vector<std::string> rows = addressRows(c.area);
        ASSERT_EQ(rows.size(), c.records);
        EXPECT_EQ(rows.front(), c.first);
        EXPECT_EQ(rows.back(), c.last);
        EXPECT_EQ(viewSize(c.area), c.size);
        const std::vector<std::string> offsets = offsetRows(c.area);
        ASSERT_EQ(offsets.size(), static_cast<size_t>(c.size));
        EXPECT_EQ(offsets.front(), "000");
        // The last offset is the view size less one, padded to three digits: 16 bytes end at
        // "015", 192 at "191".
        EXPECT_EQ(offsets.back(), c.size == 16 ? "015" : c.size == 64 ? "063" : c.size == 128 ? "127"
                                  : c.size == 192 ? "191" : "255");
    }
    const std::vector<std::string> values = numberRows(kValueRows);
    ASSERT_EQ(values.size(), 256u);
    EXPECT_EQ(values[7], "007");
    EXPECT_EQ(values[255], "255");
}

TEST(SecretAreas, AddressRowTextsInTheMiddle)
{
    // Rows count from 0 and texts from 1. A switch row splits into pages of twelve: row 30 is page
    // 30 / 12 + 1 = 3 and switch 30 % 12 + 1 = 7. Presets and songs are padded to three digits,
    // the others here to two.
    struct Case {
        int64_t area;
        size_t row;
        const char* text;
    };
    const Case kCases[] = {
        {0, 0, "Preset.001"},    {0, 98, "Preset.099"},  {0, 899, "Preset.900"},
        {1, 9, "Song.010"},      {2, 9, "Setlist.10"},   {3, 11, "Pg.1  Sw.12"},
        {3, 12, "Pg.2  Sw.01"},  {3, 30, "Pg.3  Sw.07"}, {8, 16, "SysEx.17"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(addressRows(c.area).at(c.row), c.text);
    }
}

TEST_F(SecretLogic, ByteViewLiesWhereEachAreaKeepsItsRecord)
{
    // SysEx is the area where an address is not a record number: sixteen addresses of 16 bytes
    // share one record. Address 17 is record 17 / 16 = 1 from byte 17 % 16 * 16 = 16, and address
    // 63 is record 3 from byte 240.
    struct Case {
        int64_t area;
        int64_t address;
        const Byte* first;  // byte 0 of the view in the image
        size_t size;
    };
    const Case kCases[] = {
        {0, 0, Module1::DataPst[0].data(), 192},
        {0, 900, Module1::DataPst[900].data(), 192},
        {1, 899, Module1::DataSng[899].data(), 64},
        {2, 63, Module1::DataSet[63].data(), 256},
        {3, 30, Module1::DataSw[30].data(), 128},
        {4, 0, Module1::DataGlb.data(), 64},
        {5, 0, Module1::DataPgTtl.data(), 256},
        {6, 0, Module1::DataDevTtl.data(), 256},
        {7, 0, Module1::DataDevInfo.data(), 256},
        {8, 0, Module1::DataSys[0].data(), 16},
        {8, 17, Module1::DataSys[1].data() + 16, 16},
        {8, 63, Module1::DataSys[3].data() + 240, 16},
        {9, 0, Module1::DataSec.data(), 64},
        {-1, 0, Module1::DataSec.data(), 64},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.area << "/" << c.address);
        const auto view = recordView(c.area, c.address);
        // Comparing pointers, not contents, proves that the view looks straight into the live
        // image and is no copy.
        EXPECT_EQ(view.data(), c.first);
        EXPECT_EQ(view.size(), c.size);
        const auto rows = byteRows(c.area, c.address);
        // Sixteen cells make a row, so byte j stands in row j / 16, column j % 16. A preset of 192
        // bytes gives 12 rows.
        ASSERT_EQ(rows.size(), c.size / 16);
        for (size_t j = 0; j < c.size; ++j)
            ASSERT_EQ(rows[j / 16][j % 16], cellText(static_cast<int>(j), c.first[j])) << j;
    }
    // An address that is not a record of the area shows nothing.
    EXPECT_TRUE(recordView(0, 901).empty());
    // Addresses are not clamped: 64 is one past the last SysEx row and gives an empty view,
    // whereas an unknown area number falls back to Secret.
    EXPECT_TRUE(recordView(8, 64).empty());
    EXPECT_TRUE(byteRows(1, -1).empty());
}

TEST_F(SecretLogic, CellsOfTheFactoryImage)
{
    // The number in a cell's text is the offset in the view, row * 16 + column. Device titles take
    // 16 bytes each, so offset 24 is character 8 of the second title, the '2' with code 50. A null
    // text means that just the offset part is compared.
    struct Case {
        int64_t area;
        int64_t address;
        size_t row, column;
        const char* text;
    };
    const Case kCases[] = {
        {0, 900, 11, 15, nullptr},        // checked by prefix below
        {8, 17, 0, 0, "000 : 128"},       // every SysEx byte is 0x80
        {8, 17, 0, 15, "015 : 128"},
        {6, 0, 0, 0, "000 : 068"},        // "Device.01": 'D'
        {6, 0, 0, 8, "008 : 049"},        // '1'
        {6, 0, 1, 8, "024 : 050"},        // "Device.02": '2'
        {7, 0, 0, 1, "001 : 000"},        // device 1 on channel code 0
        {7, 0, 1, 1, "017 : 016"},        // device 2 on no channel
        {7, 0, 1, 2, "018 : 001"},        // PC# offset 1
        {7, 0, 1, 3, "019 : 127"},        // Max. Scroll PC#
        {9, 0, 0, 2, "002 : 009"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.area << "/" << c.address << " " << c.row << "," << c.column);
        const auto rows = byteRows(c.area, c.address);
        // Stops before the row is indexed, since an address without a record would give no rows at
        // all.
        ASSERT_LT(c.row, rows.size());
        if (c.text)
            EXPECT_EQ(rows[c.row][c.column], c.text);
        else
            EXPECT_EQ(rows[c.row][c.column].substr(0, 6), "191 : ");
    }
}

TEST_F(SecretLogic, EditStoresOneByteWhereTheViewPutsIt)
{
    // The expected place is written out by hand and not computed as the code does it. For SysEx,
    // address 63 with offset 15 lands in record 3 at 240 + 15 = 255.
    struct Case {
        int64_t area;
        int64_t address;
        int offset;
        int value;
        std::vector<int> lands;  // area, record, offset in the image
    };
    const Case kCases[] = {
        {1, 2, 5, 255, {Module1::AreaSng, 2, 5}},
        {8, 63, 15, 7, {Module1::AreaSys, 3, 255}},
        {8, 17, 0, 1, {Module1::AreaSys, 1, 16}},
        {3, 12, 112, 65, {Module1::AreaSw, 12, 112}},
        {0, 900, 191, 33, {Module1::AreaPst, 900, 191}},
        {4, 0, 63, 200, {Module1::AreaGlb, 0, 63}},
        {5, 0, 255, 90, {Module1::AreaPgTtl, 0, 255}},
        {6, 0, 0, 0, {Module1::AreaDevTtl, 0, 0}},
        {7, 0, 128, 77, {Module1::AreaDevInfo, 0, 128}},
        {9, 0, 40, 12, {Module1::AreaSec, 0, 40}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.area << "/" << c.address);
        const auto before = model::ImageSnapshot::capture();
        EXPECT_EQ(editByte(host, c.area, c.address, c.offset, c.value), SecretOutcome::Done);
        const auto changed = changes(before);
        // Exactly one byte may differ. A new case therefore needs a value other than the factory
        // byte at that place, or no change is found and it fails.
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0], c.lands);
        EXPECT_EQ(Module1::record(c.lands[0], c.lands[1])[static_cast<size_t>(c.lands[2])], c.value);
        // Puts the factory image back so that the next case starts from it.
        before.restore();
    }
}

TEST_F(SecretLogic, EditWithoutAChoiceOrDuringADeviceOperationChangesNothing)
{
    // -1 stands for a popup without a choice. A song has 64 bytes, so offset 64 is the first one
    // too far, as 256 is for a byte value. The busy case uses a valid offset and value, so the
    // running operation alone refuses it.
    struct Case {
        int offset, value;
        bool busy;
        SecretOutcome outcome;
    };
    const Case kCases[] = {
        {-1, 5, false, SecretOutcome::NoChoice}, {5, -1, false, SecretOutcome::NoChoice},
        {-1, -1, false, SecretOutcome::NoChoice}, {64, 5, false, SecretOutcome::NoChoice},
        {5, 256, false, SecretOutcome::NoChoice}, {5, 9, true, SecretOutcome::Busy},
    };
    // Taken once for the whole loop, so a byte changed by an earlier case would still show in the
    // later ones.
    const auto before = model::ImageSnapshot::capture();
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.offset << "," << c.value << (c.busy ? " busy" : ""));
        host.busy = c.busy;
        EXPECT_EQ(editByte(host, SdSong, 0, c.offset, c.value), c.outcome);
        EXPECT_TRUE(changes(before).empty());
    }
    // Cleared so that the next refusal comes from the address: songs run from 0 to 899, and 900 is
    // one too many.
    host.busy = false;
    EXPECT_EQ(editByte(host, SdSong, 900, 0, 1), SecretOutcome::NoChoice);  // no such song
    EXPECT_TRUE(changes(before).empty());
}

TEST_F(SecretLogic, ApplyResetsSelectionsThenTitlesThenThePagesInOrder)
{
    // Offset 0 and value 0 are real choices, the first row of each popup, and must not be taken
    // for "nothing chosen".
    EXPECT_EQ(applyEdits(host, 0, 0), SecretOutcome::Done);
    EXPECT_EQ(host.calls, "select0 ReadTtl Trn Pst(0) Ss Sw Glb ");

    struct Case {
        int offset, value;
        bool busy;
        SecretOutcome outcome;
    };
    const Case kRefused[] = {
        {-1, 0, false, SecretOutcome::NoChoice},
        {0, -1, false, SecretOutcome::NoChoice},
        {3, 4, true, SecretOutcome::Busy},
    };
    for (const Case& c : kRefused) {
        // The host keeps appending, so the words of the successful Apply have to go before an
        // empty string can prove that nothing was refreshed.
        host.calls.clear();
        host.busy = c.busy;
        EXPECT_EQ(applyEdits(host, c.offset, c.value), c.outcome);
        EXPECT_EQ(host.calls, "");
    }
}

}  // namespace

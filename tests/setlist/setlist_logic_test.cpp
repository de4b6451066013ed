// The songs and setlists page without a display: list texts, the slot rules whatever
// global byte 29 holds, drag moves of the four lists on the bytes, copies, titles and
// the factory records.
#include <gtest/gtest.h>

#include <string>

#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/titles.h"
#include "pages/setlist/setlist_logic.h"

namespace {

using Module1::Byte;

// Every test starts from a reset model holding the factory records, with the title caches read
// from them, and from a fresh st, as the framework builds a new fixture per test. Tests write
// record bytes straight into Module1 and then call the songs functions on them.
class SongsLogic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the caches are read from the records, so ReadTtl comes last.
        Module1::reset();
        model::DataDefault();
        model::ReadTtl();
    }
    songs::SsState st;
};

// Takes the length explicitly because a title field is padded with spaces and has no terminating
// zero; the padding is therefore part of each comparison.
std::string bytesText(const Byte* from, size_t n) { return std::string(reinterpret_cast<const char*>(from), n); }

TEST_F(SongsLogic, ListTexts)
{
    // Only the caches are changed here, not the records, so a match shows that the slot texts take
    // their names from the caches. Entry 900 gets a name on purpose: its text must stay without
    // one all the same.
    Module1::TtlPst[41] = "Lead";
    Module1::TtlPst[900] = "Global.Pst";
    Module1::TtlSng[899] = "Finale";
    struct Case { std::string text; const char* expected; };
    // Arguments count from 0 and texts from 1, so 41 gives P.042. The padding is a minimum width:
    // 1000 gives P.1001 in four digits. Numbers beyond the 900 named records still get a text,
    // with nothing after the two spaces.
    const Case cases[] = {
        {songs::songRow(0), " S.001"},          {songs::songRow(899), " S.900"},
        {songs::songRow(9), " S.010"},          {songs::presetRow(98), " P.099"},
        {songs::presetRow(0), " P.001"},        {songs::presetRow(899), " P.900"},
        {songs::setlistRow(0), " S.01"},        {songs::setlistRow(63), " S.64"},
        {songs::setlistRow(8), " S.09"},
        {songs::presetSlotRow(0), " P.1"},      {songs::presetSlotRow(8), " P.9"},
        {songs::songSlotRow(0), " S.001"},      {songs::songSlotRow(119), " S.120"},
        {songs::songSlotRow(9), " S.010"},
        {songs::presetSlotText(8), " = (P.009)  Preset.009"},
        {songs::songSlotText(9), " = (S.010)  Song.010"},
        {songs::presetSlotText(41), " = (P.042)  Lead"},
        {songs::presetSlotText(900), " = (P.901)  "},   // the global preset is never named
        {songs::presetSlotText(1000), " = (P.1001)  "},
        {songs::presetSlotText(65535), " = (P.65536)  "},
        {songs::songSlotText(899), " = (S.900)  Finale"},
        {songs::songSlotText(900), " = (S.901)  "},
        {songs::songSlotText(65535), " = (S.65536)  "},
        {songs::songSlotTextOfRecord(4), " = (S.005)  Song.005"},
        {songs::presetSlotTextOfRecord(0), " = (P.001)  Preset.001"},
        {songs::presetSlotTextOfRecord(1000), " = (P.1001)  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);

    const auto rows = songs::bpmRows();
    // "Global", the 170 tempos 40 to 209, "Same" and "None" make 173 rows. A tempo t stands in row
    // t - 39, so 120 is in row 81.
    ASSERT_EQ(rows.size(), 173u);
    EXPECT_EQ(rows[0], "Global");
    EXPECT_EQ(rows[1], "040");
    EXPECT_EQ(rows[81], "120");
    EXPECT_EQ(rows[170], "209");
    EXPECT_EQ(rows[171], "Same");
    EXPECT_EQ(rows[172], "None");
    struct Code { int code; int row; };
    // Codes 39 to 211 map to row code - 39, which puts the three words at 39, 210 and 211. The
    // codes just outside, 38 and 212, and the ends of the byte range have no row and give -1.
    for (const Code c : {Code{39, 0}, {40, 1}, {209, 170}, {210, 171}, {211, 172}, {38, -1}, {212, -1}, {0, -1}, {255, -1}})
        EXPECT_EQ(songs::bpmRowOf(c.code), c.row) << c.code;
    // A code without a row is shown as its plain number.
    EXPECT_EQ(songs::unknownBpmText(255), "255");
}

TEST_F(SongsLogic, SongAndSetlistSlotsFromTheRecords)
{
    auto& song = Module1::DataSng[7];
    // A song slot takes four bytes and starts with the preset number, high byte first. Slot 5
    // therefore starts at byte 20, and 3 * 256 + 131 = 899 is shown as 900.
    song[0] = 0;   song[1] = 41;                 // slot 0: preset 42
    song[20] = 3;  song[21] = 131;               // slot 5: preset 900
    auto& set = Module1::DataSet[2];
    set[0] = 3;    set[1] = 131;                  // slot 0: song 900
    // Setlist slots take two bytes each, so slot 119 fills bytes 238 and 239, the last ones before
    // the title at 240.
    set[238] = 0xFF; set[239] = 0xFF;             // slot 119: 65535
    Module1::DataGlb[29] = 9;
    const auto slots = songs::presetSlots(st, 7);
    ASSERT_EQ(slots.size(), 9u);
    EXPECT_EQ(slots[0].label, " P.1");
    EXPECT_EQ(slots[0].text, " = (P.042)  Preset.042");
    EXPECT_EQ(slots[5].text, " = (P.900)  Preset.900");
    // Building the rows also fills the state's number list, which keeps the number counted from 0:
    // 899 where the text says 900.
    EXPECT_EQ(st.NrPstInSng[5], 899);
    const auto texts = songs::songSlots(st, 2);
    ASSERT_EQ(texts.size(), 120u);
    EXPECT_EQ(texts[0], " = (S.900)  Song.900");
    EXPECT_EQ(texts[1], " = (S.002)  Song.002");
    EXPECT_EQ(texts[119], " = (S.65536)  ");
    // A number no song has is kept as stored and not clamped, so showing a setlist loses nothing.
    EXPECT_EQ(st.NrSngInSet[119], 65535);
    // A slot number past the list of available records has no row to select.
    EXPECT_EQ(songs::availableRow(65535, 900), -1);
    EXPECT_EQ(songs::availableRow(899, 900), 899);
}

// Global byte 29 bounds every loop, read and write of the slots, whatever it holds.
TEST_F(SongsLogic, SlotRulesHoldToTheNineSlots)
{
    // The count taken from the byte is held between 3 and 9: 0 is raised to 3 and 255 is cut to 9.
    // The last slot is one less.
    struct Case { Byte byte29; int shown; int lastSlot; };
    for (const Case c : {Case{3, 3, 2}, {9, 9, 8}, {255, 9, 8}, {0, 3, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.byte29));
        Module1::DataGlb[29] = c.byte29;
        EXPECT_EQ(songs::presetsPerSong(), c.shown);
        // No slot number can be -7, so an entry still holding it was not written by presetSlots.
        st.NrPstInSng.fill(-7);
        EXPECT_EQ(songs::presetSlots(st, 3).size(), static_cast<size_t>(c.shown));
        // A factory song has preset k in slot k, so the last shown entry holds its own index. The
        // entry after it must be untouched.
        EXPECT_EQ(st.NrPstInSng[static_cast<size_t>(c.shown) - 1], c.shown - 1);
        EXPECT_EQ(st.NrPstInSng[static_cast<size_t>(c.shown)], -7);
        EXPECT_EQ(st.NrPstInSng[9], -7);

        // A current slot past the shown ones edits the last shown slot, never byte 36 on.
        const auto before = model::ImageSnapshot::capture();
        st.RowSng = 3;
        // Slot 200 lies far past the shown ones; slot() brings it back to the last shown slot, and
        // the two edits below go there.
        st.RowPstInSng = 200;
        EXPECT_EQ(st.slot(), c.lastSlot);
        ASSERT_TRUE(songs::assignPreset(st, 299));
        ASSERT_TRUE(songs::storeBpm(st, 172));
        EXPECT_FALSE(songs::assignPreset(st, 900));  // the global preset is not offered
        // Rows run from 0 to 172, so 173 is the first one refused.
        EXPECT_FALSE(songs::storeBpm(st, 173));
        // The expected image is the old one with three bytes changed, so comparing whole images
        // also proves that no other byte moved.
        auto expected = before;
        const auto k = static_cast<size_t>(4 * c.lastSlot);
        // Preset 299 is 1 * 256 + 43, and BPM row 172 is "None" with code 211. For the last of
        // nine slots k is 32, so bytes 32 to 34 change and the fourth byte, 35, stays.
        expected.sng[3][k] = 1;
        expected.sng[3][k + 1] = 43;
        expected.sng[3][k + 2] = 211;
        EXPECT_EQ(model::ImageSnapshot::capture(), expected);
        EXPECT_EQ(st.NrPstInSng[static_cast<size_t>(c.lastSlot)], 299);

        // Moves reach only the shown slots.
        EXPECT_FALSE(songs::movePresetSlot(3, 0, c.shown));
        // Index 9 is refused even when all nine slots are shown, since they end at 8.
        EXPECT_FALSE(songs::movePresetSlot(3, 9, 0));
        // Puts the factory slots back for the next pass. Without it the pass for byte 0 would find
        // 299 in slot 2, left by the pass for byte 3, where it expects 2.
        before.restore();
    }
}

// The four drag lists: up, down, first row, last row and onto itself, on the bytes.
TEST_F(SongsLogic, DragMovesOfTheFourLists)
{
    // All nine slots must be shown, or the moves of the preset slot list to its last place would
    // be refused.
    Module1::DataGlb[29] = 9;
    // The start value steps by 3 from song to song, so neighbouring records differ in every slot
    // byte. The values wrap at 256 and repeat for songs 256 apart; the numbered titles keep those
    // apart.
    for (int n = 0; n < 900; ++n) {
        auto& r = Module1::DataSng[static_cast<size_t>(n)];
        for (int k = 0; k < 48; ++k)
            r[static_cast<size_t>(k)] = static_cast<Byte>(n * 3 + k);
        model::writeTitle("Song " + std::to_string(n), std::span(r).subspan(48, 16));
    }
    for (int n = 0; n < 64; ++n) {
        auto& r = Module1::DataSet[static_cast<size_t>(n)];
        for (int k = 0; k < 240; ++k)
            r[static_cast<size_t>(k)] = static_cast<Byte>(n * 5 + k);
        model::writeTitle("Set " + std::to_string(n), std::span(r).subspan(240, 16));
    }
    // The titles were written into the record bytes, so the caches are read again before the
    // moves.
    model::ReadTtl();
    const auto image = model::ImageSnapshot::capture();

    // One list described by its move and by a view of one unit in an image, so that a single loop
    // can check all four. The lambdas capture nothing, as plain function pointers require, and so
    // name their song 17 or setlist 5 themselves. The unit size also tells the lists apart further
    // down.
    struct List {
        const char* name;
        int units;
        int unitSize;
        bool (*move)(int64_t, int64_t);
        // The bytes of unit u in an image, and the bytes that must stay.
        std::span<const Byte> (*unit)(const model::ImageSnapshot&, int u);
    };
    const List lists[] = {
        {"songs", 900, 64, &songs::moveSong,
         [](const model::ImageSnapshot& i, int u) { return std::span<const Byte>(i.sng[static_cast<size_t>(u)]); }},
        {"preset slots", 9, 4, [](int64_t a, int64_t b) { return songs::movePresetSlot(17, a, b); },
         [](const model::ImageSnapshot& i, int u) { return std::span<const Byte>(i.sng[17]).subspan(static_cast<size_t>(4 * u), 4); }},
        {"setlists", 64, 256, &songs::moveSetlist,
         [](const model::ImageSnapshot& i, int u) { return std::span<const Byte>(i.set[static_cast<size_t>(u)]); }},
        {"song slots", 120, 2, [](int64_t a, int64_t b) { return songs::moveSongSlot(5, a, b); },
         [](const model::ImageSnapshot& i, int u) { return std::span<const Byte>(i.set[5]).subspan(static_cast<size_t>(2 * u), 2); }},
    };
    for (const List& l : lists) {
        const int last = l.units - 1;
        struct Move { int from; int to; };
        // Covers both directions, both ends, neighbours at the top and bottom, and a unit dropped
        // onto itself, which must return false and change nothing.
        for (const Move m : {Move{2, 6}, {6, 2}, {0, last}, {last, 0}, {0, 1}, {last, last - 1}, {4, 4}}) {
            SCOPED_TRACE(testing::Message() << l.name << ": " << m.from << " -> " << m.to);
            // Each move starts from the same bytes, because the checks compare against image and
            // not against the result of the move before.
            image.restore();
            model::ReadTtl();
            EXPECT_EQ(l.move(m.from, m.to), m.from != m.to);
            const auto now = model::ImageSnapshot::capture();
            // Compares a place after the move with the unit that is expected there, taken from the
            // image before it.
            auto expect = [&](int place, int unit) {
                const auto a = l.unit(now, place);
                const auto b = l.unit(image, unit);
                EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << "place " << place << " unit " << unit;
            };
            expect(m.to, m.from);
            const int low = std::min(m.from, m.to);
            const int high = std::max(m.from, m.to);
            for (int place = 0; place < l.units; ++place) {
                // For 2 -> 6, place 6 holds unit 2 and places 2 to 5 hold units 3 to 6. For 6 ->
                // 2, place 2 holds unit 6 and places 3 to 6 hold units 2 to 5. Places outside the
                // range keep their own unit.
                if (place < low || place > high)
                    expect(place, place);
                else if (place != m.to)
                    expect(place, m.from < m.to ? place + 1 : place - 1);
            }
            // Everything outside the list's store is as it was.
            auto rest = now;
            // The list's own bytes, checked above, are put back from the old image, so the
            // comparison at the end covers the rest. For the slot lists only the 36 or 240 slot
            // bytes are put back, which leaves the remainder of the same record, its title
            // included, under test.
            if (l.unitSize == 64)
                rest.sng = image.sng;
            if (l.unitSize == 256)
                rest.set = image.set;
            if (l.unitSize == 4)
                std::copy(image.sng[17].begin(), image.sng[17].begin() + 36, rest.sng[17].begin());
            if (l.unitSize == 2)
                std::copy(image.set[5].begin(), image.set[5].begin() + 240, rest.set[5].begin());
            EXPECT_EQ(rest, image);
        }
    }
    // The caches follow a record move.
    image.restore();
    // The caches still match the restored records: they were read in the last pass, whose song
    // slot move touched no title. ReadTtl is not called from here on, so the moves themselves must
    // shift the cached titles.
    ASSERT_TRUE(songs::moveSong(2, 6));
    EXPECT_EQ(Module1::TtlSng[6], "Song 2");
    EXPECT_EQ(Module1::TtlSng[2], "Song 3");
    // Works on the result of the move before, which only reordered places 2 to 6, so the songs at
    // both ends are still in their old order.
    ASSERT_TRUE(songs::moveSong(899, 0));
    EXPECT_EQ(Module1::TtlSng[0], "Song 899");
    EXPECT_EQ(Module1::TtlSng[899], "Song 898");
    ASSERT_TRUE(songs::moveSetlist(63, 0));
    EXPECT_EQ(Module1::TtlSet[0], "Set 63");
    EXPECT_EQ(Module1::TtlSet[63], "Set 62");
}

TEST_F(SongsLogic, SlotsHoldingSongsOfAMovedRange)
{
    songs::songSlots(st, 0);  // songs 0..119 in order
    // The range may be given in either direction and includes both ends. The result lists slots,
    // not songs; the two agree here because the factory setlist has song j in slot j.
    EXPECT_EQ(songs::slotsHoldingSongs(st, 6, 2), (std::vector<int>{2, 3, 4, 5, 6}));
    st.NrSngInSet[40] = 4;
    // A song can stand in several slots, and each of them is reported.
    EXPECT_EQ(songs::slotsHoldingSongs(st, 4, 4), (std::vector<int>{4, 40}));
    st.NrSngInSet[119] = 899;  // the last slot, the last song
    // Slots 0 to 118 hold no song above 118, so only the changed last slot falls into 700 to 899.
    EXPECT_EQ(songs::slotsHoldingSongs(st, 899, 700), std::vector<int>{119});
}

TEST_F(SongsLogic, EditsOfTheCurrentSetlist)
{
    st.RowSet = 2;
    st.RowSngInSet = 4;
    ASSERT_TRUE(songs::assignSong(st, 899));
    // Slot 4 starts at byte 8, and 3 * 256 + 131 = 899.
    EXPECT_EQ(Module1::DataSet[2][8], 3);
    EXPECT_EQ(Module1::DataSet[2][9], 131);
    st.RowSngInSet = 119;
    ASSERT_TRUE(songs::assignSong(st, 300));
    EXPECT_EQ(Module1::DataSet[2][238], 1);
    EXPECT_EQ(Module1::DataSet[2][239], 44);
    // The slot just written ends right before the title, which must be unharmed.
    EXPECT_EQ(bytesText(&Module1::DataSet[2][240], 16), "Setlist.03      ");
    const auto before = model::ImageSnapshot::capture();
    // Songs run from 0 to 899; both numbers next to that range are refused and no byte changes.
    EXPECT_FALSE(songs::assignSong(st, 900));
    EXPECT_FALSE(songs::assignSong(st, -1));
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
}

TEST_F(SongsLogic, TitlesByTheTitleRule)
{
    // The typed text, the 16 bytes it becomes in the record, and the cached text. Characters the
    // field cannot hold turn into '*', a 17th character is cut and short texts are padded with
    // spaces. Leading spaces stay in the record but not in the cache.
    struct Case { std::u32string typed; const char* stored; const char* cached; };
    const Case cases[] = {
        {U"Intro", "Intro           ", "Intro"},
        {U"abc\u00e9", "abc*            ", "abc*"},
        {U"{|}~z", "****z           ", "****z"},
        {U"  Lead", "  Lead          ", "Lead"},
        {U"", "                ", ""},
        {U"Seventeen chars!!", "Seventeen chars!", "Seventeen chars!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The store functions return the same text they put into the cache, so a caller can show
        // it directly.
        EXPECT_EQ(songs::storeSongTitle(5, c.typed), c.cached);
        EXPECT_EQ(bytesText(&Module1::DataSng[5][48], 16), c.stored);
        EXPECT_EQ(Module1::TtlSng[5], c.cached);
        EXPECT_EQ(songs::storeSetlistTitle(63, c.typed), c.cached);
        EXPECT_EQ(bytesText(&Module1::DataSet[63][240], 16), c.stored);
        EXPECT_EQ(Module1::TtlSet[63], c.cached);
    }
    // The record before the edited song keeps its factory title.
    EXPECT_EQ(bytesText(&Module1::DataSng[4][48], 16), "Song.005        ");
}

TEST_F(SongsLogic, CopiesWholeRecordsWithinTheTables)
{
    // Source and target differ in their slots, fourth bytes, reserved bytes and titles.
    Module1::DataSng[5][1] = 41;
    Module1::DataSng[5][3] = 0x77;
    Module1::DataSng[5][40] = 0x55;
    model::writeTitle("Five", std::span(Module1::DataSng[5]).subspan(48, 16));
    Module1::DataSng[12][1] = 8;
    Module1::DataSng[12][44] = 0x66;
    Module1::DataSet[2][1] = 100;
    Module1::DataSet[1][3] = 50;
    model::ReadTtl();
    const auto before = model::ImageSnapshot::capture();
    ASSERT_TRUE(songs::copySong(5, 12));
    auto expected = before;
    // A copy takes all 64 bytes: the target's own 0x66 in byte 44 must go and the source's 0x77
    // and 0x55 must arrive.
    expected.sng[12] = before.sng[5];
    EXPECT_EQ(model::ImageSnapshot::capture(), expected);
    EXPECT_EQ(Module1::TtlSng[12], "Five");
    EXPECT_EQ(Module1::TtlSng[5], "Five");
    // Copying a record onto itself counts as done and returns true, unlike a move onto itself.
    ASSERT_TRUE(songs::copySong(12, 12));
    EXPECT_EQ(model::ImageSnapshot::capture(), expected);
    ASSERT_TRUE(songs::copySetlist(2, 1));
    expected.set[1] = before.set[2];
    EXPECT_EQ(model::ImageSnapshot::capture(), expected);
    EXPECT_EQ(Module1::TtlSet[1], "Setlist.03");
    EXPECT_EQ(Module1::TtlSet[2], "Setlist.03");

    // The second number is the target. Each case puts the source or the target one step outside
    // its table, and the image checked after the loop must be unchanged.
    struct Bad { bool (*copy)(int64_t, int64_t); int64_t source; int64_t add; };
    for (const Bad b : {Bad{&songs::copySong, 5, 900}, {&songs::copySong, 5, -1}, {&songs::copySong, 900, 1},
                        {&songs::copySetlist, 2, 64}, {&songs::copySetlist, -1, 0}})
        EXPECT_FALSE(b.copy(b.source, b.add)) << b.source << " -> " << b.add;
    EXPECT_EQ(model::ImageSnapshot::capture(), expected);
}

TEST_F(SongsLogic, FactoryRecordsOfSongsAndSetlists)
{
    const auto factory = model::factoryImage();
    struct SongCase { int n; const char* title; };
    for (const SongCase c : {SongCase{0, "Song.001        "}, {9, "Song.010        "}, {899, "Song.900        "}}) {
        SCOPED_TRACE(c.n);
        auto& r = Module1::DataSng[static_cast<size_t>(c.n)];
        // Fills the record with a value no factory byte tested here has, so a byte that
        // defaultSong leaves out would show.
        r.fill(0xEE);
        songs::defaultSong(c.n);
        for (int k = 0; k < 9; ++k) {
            // Slot k holds preset k, high byte first, then BPM code 39, the one for "Global", and
            // a zero fourth byte.
            EXPECT_EQ(r[static_cast<size_t>(4 * k)], 0);
            EXPECT_EQ(r[static_cast<size_t>(4 * k + 1)], k);
            EXPECT_EQ(r[static_cast<size_t>(4 * k + 2)], 39);
            EXPECT_EQ(r[static_cast<size_t>(4 * k + 3)], 0);
        }
        for (int b = 36; b < 48; ++b)
            EXPECT_EQ(r[static_cast<size_t>(b)], 0);
        EXPECT_EQ(bytesText(&r[48], 16), c.title);
        // The record reset by itself must equal the one in the complete factory image.
        EXPECT_EQ(r, factory.sng[static_cast<size_t>(c.n)]);
    }
    struct SetCase { int n; const char* title; };
    for (const SetCase c : {SetCase{0, "Setlist.01      "}, {9, "Setlist.10      "}, {63, "Setlist.64      "}}) {
        SCOPED_TRACE(c.n);
        auto& r = Module1::DataSet[static_cast<size_t>(c.n)];
        r.fill(0xEE);
        songs::defaultSetlist(c.n);
        for (int j = 0; j < 120; ++j) {
            // Slot j holds song j; the high byte is 0 throughout because 119 still fits into one
            // byte.
            EXPECT_EQ(r[static_cast<size_t>(2 * j)], 0);
            EXPECT_EQ(r[static_cast<size_t>(2 * j + 1)], j);
        }
        EXPECT_EQ(bytesText(&r[240], 16), c.title);
        EXPECT_EQ(r, factory.set[static_cast<size_t>(c.n)]);
    }
}

}  // namespace

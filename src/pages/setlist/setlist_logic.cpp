// The songs and setlists page's working state and every operation on song and setlist
// records.
#include "pages/setlist/setlist_logic.h"

#include <algorithm>

#include "model/codes.h"
#include "model/defaults.h"
#include "model/move_unit.h"
#include "model/preset_record.h"
#include "model/titles.h"

namespace songs {

namespace {

namespace song = model::song;
namespace set = model::setlist;
using Module1::Byte;

// Reads and edits song and setlist records in place in Module1's tables, with the row properties
// of SsState choosing the current record and slot. NrPstInSng and NrSngInSet mirror the slots last
// read: presetSlots and songSlots fill them and the assign functions keep them in step, but a slot
// move does not, so the slots must be read again after it. The title caches are separate copies
// that title edits, record moves and copies update, while the factory defaults leave them alone.
int clampIndex(int64_t value, int last) { return static_cast<int>(std::clamp<int64_t>(value, 0, last)); }

// The span views the live record, so writing through it changes the image. An index outside the
// table lands on the nearest record: -1 gives song 0 and 900 gives song 899.
std::span<Byte> songRecord(int n) { return Module1::DataSng[static_cast<size_t>(clampIndex(n, kSongs - 1))]; }
std::span<Byte> setlistRecord(int n) { return Module1::DataSet[static_cast<size_t>(clampIndex(n, kSetlists - 1))]; }

}  // namespace

int SsState::song() const { return clampIndex(RowSng, kSongs - 1); }
// The limit follows the number of slots shown: with 3 shown, a RowPstInSng of 5 is used as slot 2.
// The property itself keeps its value.
int SsState::slot() const { return clampIndex(RowPstInSng, presetsPerSong() - 1); }
int SsState::setlist() const { return clampIndex(RowSet, kSetlists - 1); }
int SsState::songSlot() const { return clampIndex(RowSngInSet, kSongSlots - 1); }

int presetsPerSong() { return song::slotsShown(Module1::DataGlb[29]); }

std::string songRow(int n) { return " S." + model::digitsText(n + 1, 3); }
std::string presetRow(int n) { return " P." + model::digitsText(n + 1, 3); }
std::string setlistRow(int n) { return " S." + model::digitsText(n + 1, 2); }
std::string presetSlotRow(int k) { return " P." + model::numberText(k + 1); }
std::string songSlotRow(int j) { return " S." + model::digitsText(j + 1, 3); }

// An index outside 0..899 shows a number one higher than itself, so 900 gives 901 and a negative
// one gives 0. Clamping before the cast keeps a large 64-bit value from being cut down to a number
// that looks valid.
std::string presetSlotText(int64_t preset)
{
    // The title cache also holds the global preset, which no slot of this page names.
    if (preset < 0 || preset >= kListedPresets)
        return " = (P." + model::digitsText(static_cast<int>(std::clamp<int64_t>(preset, -1, 65535)) + 1, 3) + ")  ";
    return song::slotText(static_cast<int>(preset));
}

std::string songSlotText(int64_t s)
{
    // The clamp just makes the cast to int exact; values from 900 up still reach slotText, which
    // has to deal with them.
    return set::slotText(static_cast<int>(std::clamp<int64_t>(s, -1, 65535)));
}

// Decodes the title from the preset's bytes, so the text is right even when the title cache lags
// behind the records. Other indexes go to presetSlotText and never index DataPst here.
std::string presetSlotTextOfRecord(int64_t preset)
{
    if (preset < 0 || preset >= kListedPresets)
        return presetSlotText(preset);
    const auto& rec = Module1::DataPst[static_cast<size_t>(preset)];
    return " = (P." + model::digitsText(static_cast<int>(preset) + 1, 3) + ")  " +
           model::decodeTitle(model::preset::title(std::span<const Byte>(rec)));
}

std::string songSlotTextOfRecord(int64_t s)
{
    if (s < 0 || s >= kSongs)
        return songSlotText(s);
    return " = (S." + model::digitsText(static_cast<int>(s) + 1, 3) + ")  " + songTitle(static_cast<int>(s));
}

std::vector<std::string> bpmRows() { return model::bpmRows(); }
int bpmRowOf(int code) { return model::bpmRow(code); }
std::string unknownBpmText(int code) { return model::numberText(code); }

int availableRow(int64_t index, int rows) { return index >= 0 && index < rows ? static_cast<int>(index) : -1; }

// Entries of NrPstInSng past the shown slots keep their old values: with 5 shown, 0..4 are
// refreshed and the rest stay.
std::vector<SlotRow> presetSlots(SsState& st, int n)
{
    const auto rec = songRecord(n);
    std::vector<SlotRow> rows;
    const int count = presetsPerSong();
    for (int k = 0; k < count; ++k) {
        const int p = song::slotPreset(rec, k);
        st.NrPstInSng[static_cast<size_t>(k)] = p;
        rows.push_back({presetSlotRow(k), presetSlotText(p)});
    }
    return rows;
}

int slotBpm(int n, int k)
{
    // The bound is the record's nine slots, not the number shown, so with 5 shown k = 7 still
    // reads slot 7, while 9 or -1 reads slot 0.
    return song::slotTempo(songRecord(n), k >= 0 && k < kPresetSlots ? k : 0);
}

std::vector<std::string> songSlots(SsState& st, int t, bool titlesFromRecords)
{
    const auto rec = setlistRecord(t);
    std::vector<std::string> texts;
    texts.reserve(kSongSlots);
    for (int j = 0; j < kSongSlots; ++j) {
        const int s = set::slotSong(rec, j);
        // slotsHoldingSongs searches this mirror, not the record, so it depends on this loop
        // having run for the shown setlist.
        st.NrSngInSet[static_cast<size_t>(j)] = s;
        texts.push_back(titlesFromRecords ? songSlotTextOfRecord(s) : songSlotText(s));
    }
    return texts;
}

bool assignPreset(SsState& st, int row)
{
    if (row < 0 || row >= kListedPresets)
        return false;
    // Taken once, so the record and its mirror are changed at the same slot.
    const int k = st.slot();
    song::setSlotPreset(songRecord(st.song()), k, row);
    st.NrPstInSng[static_cast<size_t>(k)] = row;
    return true;
}

// Rows are turned into codes before storing: row 1 becomes code 40. SsState holds no copy of the
// tempo, so there is no mirror to update.
bool storeBpm(const SsState& st, int row)
{
    if (row < 0 || row >= kBpmRows)
        return false;
    song::setSlotTempo(songRecord(st.song()), st.slot(), model::bpmCode(row));
    return true;
}

bool assignSong(SsState& st, int row)
{
    if (row < 0 || row >= kSongs)
        return false;
    const int j = st.songSlot();
    set::setSlotSong(setlistRecord(st.setlist()), j, row);
    st.NrSngInSet[static_cast<size_t>(j)] = row;
    return true;
}

std::string storeSongTitle(int n, const std::u32string& typed)
{
    // One clamped index serves both the record and the cache, so the two cannot end up on
    // different songs.
    const int s = clampIndex(n, kSongs - 1);
    std::string title = model::applyTitleRule(std::u32string_view(typed), song::title(songRecord(s)));
    Module1::TtlSng[static_cast<size_t>(s)] = title;
    return title;
}

std::string storeSetlistTitle(int n, const std::u32string& typed)
{
    const int t = clampIndex(n, kSetlists - 1);
    std::string title = model::applyTitleRule(std::u32string_view(typed), set::title(setlistRecord(t)));
    Module1::TtlSet[static_cast<size_t>(t)] = title;
    return title;
}

// Reads the record and not the cache, which is why the moves can use it to rebuild the cache.
std::string songTitle(int n) { return model::decodeTitle(song::title(std::span<const Byte>(songRecord(n)))); }
std::string setlistTitle(int n) { return model::decodeTitle(set::title(std::span<const Byte>(setlistRecord(n)))); }

// Moving song 2 to place 5 changes records 2 to 5, so the titles are decoded afresh afterwards.
// Song numbers stored in setlists are not changed; slotsHoldingSongs(2, 5) finds the slots whose
// text is affected.
bool moveSong(int64_t from, int64_t to)
{
    if (!model::moveUnit(model::tableBytes(Module1::DataSng), song::kSize, from, to))
        return false;
    for (int n = 0; n < kSongs; ++n)
        Module1::TtlSng[static_cast<size_t>(n)] = songTitle(n);
    return true;
}

// With 5 slots shown the span is 20 bytes, and each slot's tempo travels with its preset.
// NrPstInSng is not touched, so presetSlots has to run again.
bool movePresetSlot(int n, int64_t from, int64_t to)
{
    // Only the shown slots take part; the slots after them stay where they are.
    const auto slots = songRecord(n).first(static_cast<size_t>(presetsPerSong() * song::kSlotSize));
    return model::moveUnit(slots, song::kSlotSize, from, to);
}

bool moveSetlist(int64_t from, int64_t to)
{
    if (!model::moveUnit(model::tableBytes(Module1::DataSet), set::kSize, from, to))
        return false;
    for (int n = 0; n < kSetlists; ++n)
        Module1::TtlSet[static_cast<size_t>(n)] = setlistTitle(n);
    return true;
}

bool moveSongSlot(int t, int64_t from, int64_t to)
{
    // Covers 240 of the record's 256 bytes, which keeps the title out of the move.
    const auto slots = setlistRecord(t).first(static_cast<size_t>(kSongSlots * set::kSlotSize));
    return model::moveUnit(slots, set::kSlotSize, from, to);
}

// The ends may come in either order, as a drag can go up or down. With a = 5, b = 2 and slots
// holding 2, 7, 5, the result is slots 0 and 2.
std::vector<int> slotsHoldingSongs(const SsState& st, int64_t a, int64_t b)
{
    const int64_t low = std::min(a, b);
    const int64_t high = std::max(a, b);
    std::vector<int> slots;
    for (int j = 0; j < kSongSlots; ++j) {
        const int64_t s = st.NrSngInSet[static_cast<size_t>(j)];
        if (s >= low && s <= high)
            slots.push_back(j);
    }
    return slots;
}

bool copySong(int64_t source, int64_t add)
{
    // Checked while still signed, because a negative index cast to size_t would become a huge one.
    if (source < 0 || source >= kSongs || add < 0 || add >= kSongs)
        return false;
    const auto s = static_cast<size_t>(source);
    const auto t = static_cast<size_t>(add);
    Module1::DataSng[t] = Module1::DataSng[s];
    Module1::TtlSng[t] = Module1::TtlSng[s];
    return true;
}

bool copySetlist(int64_t source, int64_t add)
{
    if (source < 0 || source >= kSetlists || add < 0 || add >= kSetlists)
        return false;
    const auto s = static_cast<size_t>(source);
    const auto t = static_cast<size_t>(add);
    Module1::DataSet[t] = Module1::DataSet[s];
    Module1::TtlSet[t] = Module1::TtlSet[s];
    return true;
}

// An index outside the table is clamped, not refused as in copySong: 900 resets song 899.
void defaultSong(int n)
{
    const int s = clampIndex(n, kSongs - 1);
    model::defaultSong(s, Module1::DataSng[static_cast<size_t>(s)]);
}

void defaultSetlist(int n)
{
    const int t = clampIndex(n, kSetlists - 1);
    model::defaultSetlist(t, Module1::DataSet[static_cast<size_t>(t)]);
}

}  // namespace songs

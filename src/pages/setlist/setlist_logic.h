// The songs and setlists page without widgets: its working state, the texts of its six
// lists and its tempo popup, and every change it makes to song and setlist records (slot
// choices, tempo, titles, drag moves, copies, factory defaults). Everything reads and
// writes Module1's device image and title caches; nothing here talks to the controller.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/busy_guard.h"
#include "model/module1.h"
#include "model/song_record.h"

namespace songs {

using model::BusyGuard;

constexpr int kSongs = Module1::kSongCount;         // 900 songs, and 900 listed presets
constexpr int kListedPresets = 900;                 // presets 0..899; the global preset is not offered
constexpr int kSetlists = Module1::kSetlistCount;   // 64
constexpr int kPresetSlots = model::song::kSlotCount;   // 9 preset slots in a song record
constexpr int kSongSlots = model::setlist::kSlotCount;  // 120 song slots in a setlist record
constexpr int kBpmRows = 173;                       // "Global", 040..209, "Same", "None"

// The page's working state. Names and shapes are the page's properties; the arrays keep
// their declared inclusive bounds (10 and 121 entries), of which 9 and 120 are used.
struct SsState {
    int64_t RowSng = 0;
    int64_t RowPstInSng = 0;
    int64_t RowAvSng = 0;
    int64_t RowSet = 0;
    int64_t RowSngInSet = 0;
    int64_t RowAvPst = 0;
    std::array<int64_t, 10> NrPstInSng{};
    std::array<int64_t, 121> NrSngInSet{};
    int64_t SsDisplaying = 0;
    int64_t DragPisIng = 0;
    int64_t DragPisRow = 0;
    int64_t DragSetIng = 0;
    int64_t DragSetRow = 0;
    int64_t DragSisIng = 0;
    int64_t DragSisRow = 0;
    int64_t DragSngIng = 0;
    int64_t DragSngRow = 0;
    int64_t DropPisRow = 0;
    int64_t DropSetRow = 0;
    int64_t DropSisRow = 0;
    int64_t DropSngRow = 0;

    // Bounded views of the row properties, which the main window also writes.
    int song() const;      // RowSng within 0..899
    int slot() const;      // RowPstInSng within the shown slots
    int setlist() const;   // RowSet within 0..63
    int songSlot() const;  // RowSngInSet within 0..119
};

// The number of preset slots shown and edited per song: global byte 29 held to 3..9, so
// that no loop, read or write ever reaches past the ninth slot of a record.
int presetsPerSong();

// --- list texts (Latin-1) ---
std::string songRow(int song);          // " S.001" .. " S.900"
std::string presetRow(int preset);      // " P.001" .. " P.900"
std::string setlistRow(int setlist);    // " S.01" .. " S.64"
std::string presetSlotRow(int slot);    // " P.1" .. " P.9"
std::string songSlotRow(int slot);      // " S.001" .. " S.120"
// " = (P.042)  " + the preset's cached title; an index past the listed presets shows its
// number only.
std::string presetSlotText(int64_t preset);
// " = (S.012)  " + the song's cached title; an index past the songs shows its number only.
std::string songSlotText(int64_t song);
// The same with the title read from the preset's or song's record bytes.
std::string presetSlotTextOfRecord(int64_t preset);
std::string songSlotTextOfRecord(int64_t song);
// The 173 rows of the tempo popup, row = BPM code - 39.
std::vector<std::string> bpmRows();
// The popup row of a BPM code, -1 for a code without a row.
int bpmRowOf(int code);
// The text shown for a BPM code without a row: its number.
std::string unknownBpmText(int code);

// A row of an available list for a stored index, -1 when the list has no such row.
int availableRow(int64_t index, int rows);

// --- the slots of a song ---
struct SlotRow {
    std::string label;  // column 0
    std::string text;   // column 1
};
// The shown slots of `song` (presetsPerSong() of them); fills NrPstInSng for each.
std::vector<SlotRow> presetSlots(SsState& st, int song);
// The BPM code of slot `slot` of `song` (a slot past the ninth reads as slot 0).
int slotBpm(int song, int slot);
// Reads the 120 song slots of `setlist` into NrSngInSet and returns their column-1 texts,
// the titles from the cache or read from the song records themselves.
std::vector<std::string> songSlots(SsState& st, int setlist, bool titlesFromRecords = false);

// --- edits of the current song and setlist ---
// Puts preset `row` (0..899) into the current slot of the current song: index bytes
// only, the tempo and the fourth byte stay. Returns false (nothing written) otherwise.
bool assignPreset(SsState& st, int row);
// Stores tempo row `row` (0..172) as the BPM code of the current slot.
bool storeBpm(const SsState& st, int row);
// Puts song `row` (0..899) into the current song slot of the current setlist.
bool assignSong(SsState& st, int row);
// The title rule over typed text into the song's or setlist's title field; the cache
// entry becomes the stored title trimmed, which is returned.
std::string storeSongTitle(int song, const std::u32string& typed);
std::string storeSetlistTitle(int setlist, const std::u32string& typed);
// The trimmed title read from the record's own bytes.
std::string songTitle(int song);
std::string setlistTitle(int setlist);

// --- drag moves (unit `from` to place `to`, the units between shifted one place) ---
// A whole song record (64 bytes); TtlSng is rebuilt.
bool moveSong(int64_t from, int64_t to);
// A preset slot (4 bytes) among the shown slots of `song`.
bool movePresetSlot(int song, int64_t from, int64_t to);
// A whole setlist record (256 bytes); TtlSet is rebuilt.
bool moveSetlist(int64_t from, int64_t to);
// A song slot (2 bytes) among the 120 of `setlist`; the title stays.
bool moveSongSlot(int setlist, int64_t from, int64_t to);
// The song slots of the shown setlist whose song lies between a and b, both included.
std::vector<int> slotsHoldingSongs(const SsState& st, int64_t a, int64_t b);

// --- copy and factory defaults ---
// Copies a whole record onto target `add`, title and cache entry included. Returns false,
// and copies nothing, for a source or target outside the table.
bool copySong(int64_t source, int64_t add);
bool copySetlist(int64_t source, int64_t add);
// The factory record of song n or setlist n, written into the image; the caches follow
// with ReadTtl.
void defaultSong(int song);
void defaultSetlist(int setlist);

}  // namespace songs

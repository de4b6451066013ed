// The preset page's working state and every operation on the preset records.
#include "pages/preset/preset_logic.h"

#include <algorithm>
#include <cstring>

#include "model/defaults.h"
#include "model/move_unit.h"
#include "model/switch_record.h"
#include "model/titles.h"

namespace preset {

namespace {

// Clamps while the value is still 64 bits wide, so a huge index cannot wrap into a valid one when
// narrowed: -5 gives 0, and 5000 with last = 900 gives 900.
int clampIndex(int64_t value, int last) { return static_cast<int>(std::clamp<int64_t>(value, 0, last)); }

}  // namespace

int PstState::preset() const { return clampIndex(RowPst, Module1::kGlobalPreset); }
int PstState::page() const { return clampIndex(NrPgOnPst, kPages - 1); }
int PstState::midiRow() const { return clampIndex(RowMidi, kMessages - 1); }
// The span looks straight into the device image, so a store through it changes the record even
// though the state is const. It follows the RowPst of the moment of the call; fetch it again after
// the row changes.
std::span<Module1::Byte> PstState::record() const { return Module1::DataPst[static_cast<size_t>(preset())]; }

MidiMessage PstState::message(int row) const
{
    // The row is not bounded here; pass midiRow() or a value in 0..15.
    const auto& m = DataPstMidi[static_cast<size_t>(row)];
    return {m[0], m[1], m[2], m[3]};
}

std::array<int64_t, 6> PstState::xpdl() const
{
    return {DataPstXpdl[0], DataPstXpdl[1], DataPstXpdl[2], DataPstXpdl[3], DataPstXpdl[4], DataPstXpdl[5]};
}

// Refreshes only the working copy. Moving and copying records do not touch PstState, so run this
// again when the shown record may have changed.
void ConvPstData(PstState& st, int64_t preset)
{
    const auto& r = Module1::DataPst[static_cast<size_t>(clampIndex(preset, Module1::kGlobalPreset))];
    for (int p = 0; p < kPages; ++p) {
        // Each page's switches form one word, low byte first. Bytes 5 and 2 give 5 + 256 * 2 =
        // 517, which is bits 0, 2 and 9: those switches are on.
        st.DataPstComb[0][static_cast<size_t>(p)] = r[2 * p] + 256 * r[2 * p + 1];
        st.DataPstComb[1][static_cast<size_t>(p)] = r[kCombHold + 2 * p] + 256 * r[kCombHold + 2 * p + 1];
    }
    for (int j = 0; j < 6; ++j)
        st.DataPstXpdl[static_cast<size_t>(j)] = r[kXpdl + j];
    // Message k occupies four consecutive bytes, so message 3 starts at kMidi + 12. The spare
    // cells of the larger working arrays are not filled.
    for (int k = 0; k < kMessages; ++k)
        for (int l = 0; l < 4; ++l)
            st.DataPstMidi[static_cast<size_t>(k)][static_cast<size_t>(l)] = r[kMidi + 4 * k + l];
}

std::string presetTitle(int preset)
{
    return model::decodeTitle(rec::title(std::span<const Module1::Byte>(Module1::DataPst[static_cast<size_t>(preset)])));
}

// Needed after title bytes move between records, because lists and copyPreset read the cached
// titles instead of decoding the bytes.
void rebuildPresetTitles()
{
    for (int n = 0; n < Module1::kPresetCount; ++n)
        Module1::TtlPst[static_cast<size_t>(n)] = presetTitle(n);
}

// Writes the title bytes only; this function does not assign TtlPst, so the caller has to put the
// returned text there.
std::string storeTitle(int preset, const std::u32string& typed)
{
    return model::applyTitleRule(std::u32string_view(typed),
                                 rec::title(std::span<Module1::Byte>(Module1::DataPst[static_cast<size_t>(preset)])));
}

Devices devices() { return model::currentDevices(); }

std::array<std::string, 16> deviceTitleCache() { return Module1::TtlDev; }

// The layer's half must have the IA type and a flags byte whose low four bits are all 0: flags
// 0x30 pass, 0x31 do not. The hold layer reads bytes 56 and 57 of the switch record.
bool settable(int page, int s, bool hold)
{
    const auto& sw = Module1::DataSw[static_cast<size_t>(model::sw::address(page, s))];
    const int half = hold ? kSwHoldHalf : kSwNormalHalf;
    return sw[half] == kSwTypeIa && (sw[half + 1] & 0x0F) == 0;
}

// mouseDownSw relies on the PressCanSw computed here, so call this after every change of page or
// layer and before the next click is handled.
CombView fillComb(PstState& st, bool hold)
{
    const int p = st.page();
    CombView view;
    view.pageText = "PAGE " + std::to_string(p + 1);
    view.pageTitle = Module1::TtlPg[static_cast<size_t>(p)];
    const int64_t word = st.DataPstComb[hold ? 1 : 0][static_cast<size_t>(p)];
    for (int s = 0; s < kSwitches; ++s) {
        const auto i = static_cast<size_t>(s);
        view.labels[i] = Module1::TtlSw[static_cast<size_t>(p)][i];
        st.PressCanSw[i] = settable(p, s, hold) ? 1 : 0;
        // A switch that cannot be set is drawn off even if its bit is set in the word; the stored
        // bit stays as it is.
        if (st.PressCanSw[i] != 0)
            view.ovals[i] = {kOvalBorderSettable, (word >> s) & 1 ? kOvalOn : kOvalOff};
        else
            view.ovals[i] = {kOvalBorderFixed, kOvalOff};
    }
    return view;
}

std::optional<uint32_t> mouseDownSw(PstState& st, int s, bool hold)
{
    if (s < 0 || s >= kSwitches || st.PressCanSw[static_cast<size_t>(s)] != 1)
        return std::nullopt;
    const int p = st.page();
    int64_t& word = st.DataPstComb[hold ? 1 : 0][static_cast<size_t>(p)];
    // Finds the record byte behind the bit. Switch 9 on page 2 of the normal layer is in byte
    // kCombNormal + 5, with mask 1 << 1 = 2.
    const int byte = (hold ? kCombHold : kCombNormal) + 2 * p + (s >= 8 ? 1 : 0);
    const auto mask = static_cast<Module1::Byte>(1u << (s >= 8 ? s - 8 : s));
    const auto r = st.record();
    // The word decides the new state, and the record bit is then set or cleared to match rather
    // than flipped, so both agree afterwards.
    const bool on = ((word >> s) & 1) != 0;
    if (on) {
        word &= ~(int64_t{1} << s);
        r[static_cast<size_t>(byte)] = static_cast<Module1::Byte>(r[static_cast<size_t>(byte)] & ~mask);
    } else {
        word |= int64_t{1} << s;
        r[static_cast<size_t>(byte)] = static_cast<Module1::Byte>(r[static_cast<size_t>(byte)] | mask);
    }
    return on ? kOvalOff : kOvalOn;
}

bool moveRecord(int64_t from, int64_t to)
{
    if (!model::moveUnit(model::tableBytes(Module1::DataPst), kRecordSize, from, to))
        return false;
    // A move shifts each record between the two places, so the whole title cache is rebuilt
    // instead of two entries.
    rebuildPresetTitles();
    return true;
}

std::optional<ByteRange> copyRange(int64_t area)
{
    // Unknown parts become -1 before the narrowing cast, so that a large 64-bit value cannot turn
    // into a valid part number.
    const auto range = rec::copyRange(area >= 0 && area <= 3 ? static_cast<int>(area) : -1);
    if (range.size() <= 0)
        return std::nullopt;
    return ByteRange{range.first, range.last};
}

std::vector<int> copyTargets(int64_t add)
{
    std::vector<int> targets;
    // 0..900 is a single record, 900 being the global preset. 901 means all of them, the global
    // one included, and anything else yields no targets.
    if (add >= 0 && add <= Module1::kGlobalPreset) {
        targets.push_back(static_cast<int>(add));
    } else if (add == Module1::kPresetCount) {
        for (int t = 0; t < Module1::kPresetCount; ++t)
            targets.push_back(t);
    }
    return targets;
}

std::vector<int> copyPreset(int source, int64_t add, int64_t area)
{
    std::vector<int> retitled;
    const auto range = copyRange(area);
    // An empty result does not mean failure: copying part 1 or 2 succeeds and also returns no
    // retitled records.
    if (!range || !Module1::isRecord(Module1::AreaPst, source))
        return retitled;
    const auto src = Module1::DataPst[static_cast<size_t>(source)];  // a copy: the source is a target of 901
    // The title comes from the cache, not from the copied bytes, so TtlPst must be current for the
    // source.
    const std::string title = Module1::TtlPst[static_cast<size_t>(source)];
    for (const int t : copyTargets(add)) {
        auto& dst = Module1::DataPst[static_cast<size_t>(t)];
        // range->last is inclusive, hence the + 1 for the end iterator.
        std::copy(src.begin() + range->first, src.begin() + range->last + 1, dst.begin() + range->first);
        if (area == 0 || area == 3) {
            Module1::TtlPst[static_cast<size_t>(t)] = title;
            retitled.push_back(t);
        }
    }
    return retitled;
}

// Only builds the bytes; the device image stays unchanged until the caller stores them.
std::array<Module1::Byte, kRecordSize> defaultPreset(int index)
{
    std::array<Module1::Byte, kRecordSize> r{};
    model::defaultPreset(index, r);
    return r;
}

// Row 0 stores 39 and the last row, 172, stores 211, so the code fits in a byte.
void storeBpm(const PstState& st, int row) { st.record()[kBpm] = static_cast<Module1::Byte>(row + 39); }

void storeVolume(const PstState& st, int which, int row)
{
    st.record()[which == 0 ? kVolumeA : kVolumeB] = static_cast<Module1::Byte>(row);
}

// Picking a mode also resets the five detail values, even when the same mode is picked again.
// Working copy and record are written together so that xpdlView shows what is stored.
void storeXpdlMode(PstState& st, int row)
{
    const std::array<int64_t, 6> values = {row, 0, 128, 127, 0, 128};
    for (size_t k = 0; k < values.size(); ++k) {
        st.DataPstXpdl[k] = values[k];
        st.record()[kXpdl + k] = static_cast<Module1::Byte>(values[k]);
    }
}

void storeXpdl(PstState& st, int k, int row)
{
    // k = 0 is the mode and is refused, because a mode change has to go through storeXpdlMode and
    // its resets.
    if (k < 1 || k > 5)
        return;
    st.record()[static_cast<size_t>(kXpdl + k)] = static_cast<Module1::Byte>(row);
    st.DataPstXpdl[static_cast<size_t>(k)] = row;
}

void storeMidiType(PstState& st, int row)
{
    const int m = st.midiRow();
    auto& msg = st.DataPstMidi[static_cast<size_t>(m)];
    msg[0] = row;
    // The meaning of the other three values depends on the type, so old ones are cleared; a note
    // number must not live on as a port or a delay time.
    msg[1] = msg[2] = msg[3] = 0;
    for (int f = 0; f < 4; ++f)
        st.record()[static_cast<size_t>(kMidi + 4 * m + f)] = static_cast<Module1::Byte>(msg[static_cast<size_t>(f)] & 0xFF);
}

void storeMidiField(PstState& st, int field, int row)
{
    // Field 0 is the type and belongs to storeMidiType, which clears the rest of the message.
    if (field < 1 || field > 3)
        return;
    const int m = st.midiRow();
    st.DataPstMidi[static_cast<size_t>(m)][static_cast<size_t>(field)] = row;
    st.record()[static_cast<size_t>(kMidi + 4 * m + field)] = static_cast<Module1::Byte>(row & 0xFF);
}

}  // namespace preset

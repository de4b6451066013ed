// The service data window's areas, popup rows, byte view, edit and Apply.
#include "dialogs/window_secret_logic.h"

#include <cstdio>

#include "model/switch_record.h"

namespace dialogs {

namespace {

// One row per area as the window sees it, which for SysEx differs from the image: its 64 records
// are messages of 16 bytes, packed 16 to a table record.
struct AreaSpec {
    int dataArea;     // the device image table
    int records;      // rows of the address popup when it is in use; 1 otherwise
    int size;         // N
    const char* prefix;
    int digits;
};

// Indexed by SecretArea, so the rows must stay in the enum's order. A null prefix is allowed only
// where addressRows() never reaches the prefix branch: switches build their own text and
// single-record areas show "Null".
constexpr std::array<AreaSpec, kSecretAreaCount> kAreas = {{
    {Module1::AreaPst, 901, 192, "Preset.", 3},
    {Module1::AreaSng, 900, 64, "Song.", 3},
    {Module1::AreaSet, 64, 256, "Setlist.", 2},
    {Module1::AreaSw, 96, 128, nullptr, 0},
    {Module1::AreaGlb, 1, 64, nullptr, 0},
    {Module1::AreaPgTtl, 1, 256, nullptr, 0},
    {Module1::AreaDevTtl, 1, 256, nullptr, 0},
    {Module1::AreaDevInfo, 1, 256, nullptr, 0},
    {Module1::AreaSys, 64, kSysExMessageSize, "SysEx.", 2},
    {Module1::AreaSec, 1, 64, nullptr, 0},
}};

// Going through secretArea() keeps the index within 0..9, so -1 (no row selected) reads the Secret
// row.
const AreaSpec& spec(int64_t sdArea) { return kAreas[static_cast<size_t>(secretArea(sdArea))]; }

// Pads with zeros to at least `width` and never cuts: 7 at width 3 gives "007", 1234 stays "1234".
// The buffer holds any 64-bit number with its sign.
std::string digits(int64_t n, int width)
{
    char text[24];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(n));
    return text;
}

}  // namespace

SecretArea secretArea(int64_t sdArea)
{
    return sdArea >= SdPreset && sdArea <= SdSysEx ? static_cast<SecretArea>(sdArea) : SdSecret;
}

bool addressEnabled(int64_t sdArea)
{
    const SecretArea a = secretArea(sdArea);
    // Relies on the enum order: the areas before SdGlobal have many records, and SdSysEx is the
    // one exception after it.
    return a < SdGlobal || a == SdSysEx;
}

int viewSize(int64_t sdArea) { return spec(sdArea).size; }

std::vector<std::string> addressRows(int64_t sdArea)
{
    const SecretArea area = secretArea(sdArea);
    std::vector<std::string> rows;
    if (!addressEnabled(area)) {
        rows.assign(kSingleRecordRows, "Null");
        return rows;
    }
    const AreaSpec& s = spec(area);
    rows.reserve(static_cast<size_t>(s.records));
    for (int r = 0; r < s.records; ++r) {
        // Must be tested before the last branch, which would add the switch area's null prefix to
        // a string.
        if (area == SdSwitch)
            rows.push_back("Pg." + std::to_string(model::sw::pageOf(r) + 1) + "  Sw." + digits(model::sw::switchOf(r) + 1, 2));
        else if (area == SdPreset && r == Module1::kGlobalPreset)
            rows.push_back("Preset.GLB");
        else
            rows.push_back(s.prefix + digits(r + 1, s.digits));
    }
    return rows;
}

std::vector<std::string> numberRows(int count)
{
    std::vector<std::string> rows;
    // A negative count cast to size_t would ask for a huge reserve; here it yields an empty list.
    rows.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int r = 0; r < count; ++r)
        rows.push_back(digits(r, 3));
    return rows;
}

std::vector<std::string> offsetRows(int64_t sdArea) { return numberRows(viewSize(sdArea)); }

std::span<Module1::Byte> recordView(int64_t sdArea, int64_t sdAddress)
{
    const SecretArea area = secretArea(sdArea);
    const AreaSpec& s = spec(area);
    if (!addressEnabled(area))
        return Module1::record(s.dataArea, 0);
    // Checked before the address is narrowed to int. For SysEx the limit counts messages, not
    // table records.
    if (sdAddress < 0 || sdAddress >= s.records)
        return {};
    // Message 35 lies in record 35 / 16 = 2 at offset 16 x (35 mod 16) = 48, so the view is bytes
    // 48..63.
    if (area == SdSysEx) {
        const auto message = static_cast<int>(sdAddress);
        return Module1::record(Module1::AreaSys, message / 16)
            .subspan(static_cast<size_t>(kSysExMessageSize * (message % 16)), kSysExMessageSize);
    }
    return Module1::record(s.dataArea, static_cast<int>(sdAddress));
}

std::string cellText(int offset, Module1::Byte value) { return digits(offset, 3) + " : " + digits(value, 3); }

std::vector<std::vector<std::string>> byteRows(int64_t sdArea, int64_t sdAddress)
{
    const std::span<Module1::Byte> view = recordView(sdArea, sdAddress);
    std::vector<std::vector<std::string>> rows;
    for (size_t j = 0; j < view.size(); ++j) {
        // Each 16th byte opens a row of 16 empty cells, so rows.back() exists before the first
        // cell is written. A 192-byte preset gives 12 rows; an empty view gives none.
        if (j % kCellsPerRow == 0)
            rows.emplace_back(kCellsPerRow);
        rows.back()[j % kCellsPerRow] = cellText(static_cast<int>(j), view[j]);
    }
    return rows;
}

SecretOutcome editByte(const SecretHost& host, int64_t sdArea, int64_t sdAddress, int offset, int value)
{
    if (offset < 0 || value < 0)
        return SecretOutcome::NoChoice;
    if (host.deviceOperationRunning())
        return SecretOutcome::Busy;
    const std::span<Module1::Byte> view = recordView(sdArea, sdAddress);
    // The cast is sound because negative offsets have already returned. An address outside the
    // area gives an empty view, so every offset fails here.
    if (static_cast<size_t>(offset) >= view.size() || value >= kValueRows)
        return SecretOutcome::NoChoice;
    // The span refers to the record itself, so this changes the image at once; the pages are
    // redisplayed only by applyEdits().
    view[static_cast<size_t>(offset)] = static_cast<Module1::Byte>(value);
    return SecretOutcome::Done;
}

SecretOutcome applyEdits(SecretHost& host, int offset, int value)
{
    // Offset and value serve only as a condition here; the bytes were already stored by
    // editByte().
    if (offset < 0 || value < 0)
        return SecretOutcome::NoChoice;
    if (host.deviceOperationRunning())
        return SecretOutcome::Busy;
    host.resetPageSelections();
    host.ReadTtl();
    host.displayTransferInitial();
    // Row 0 agrees with the preset selection that was just reset.
    host.displayPresetInitial(0);
    host.displaySongsInitial();
    host.displaySwitchInitial();
    host.displayGlobalInitial();
    return SecretOutcome::Done;
}

}  // namespace dialogs

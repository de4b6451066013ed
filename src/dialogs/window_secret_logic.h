// The service data window without widgets: the ten areas of its area popup, the rows of
// its address, offset and value popups, the byte view of the chosen record, the single
// byte edit and the Apply sequence that makes the pages take up the changed image.
//
// Nothing here talks to the controller. Edit and Apply ask the host whether a device
// operation runs and do nothing while one does, so no record changes under a transfer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/module1.h"

namespace dialogs {

// Rows of the area popup, in its own order (not the data-area numbers of the link).
enum SecretArea : int {
    SdPreset = 0,
    SdSong = 1,
    SdSetlist = 2,
    SdSwitch = 3,
    SdGlobal = 4,
    SdPageTitle = 5,
    SdDeviceTitle = 6,
    SdDeviceInfo = 7,
    SdSysEx = 8,
    SdSecret = 9,
};
constexpr int kSecretAreaCount = 10;
inline constexpr std::array<const char*, kSecretAreaCount> kSecretAreaTexts = {
    "Preset", "Song", "Setlist", "Switch", "Global", "PageTitle",
    "Device Title", "Device Info", "SysEx", "Secret"};

constexpr int kValueRows = 256;         // "000" .. "255"
constexpr int kCellsPerRow = 16;        // bytes per row of the byte list
constexpr int kSingleRecordRows = 8;    // "Null" rows of an area without an address
constexpr int kSysExMessageSize = 16;   // a SysEx message inside a 256-byte record

// The area a row index of the area popup stands for: 0 .. 8 as they are, any other
// value (none selected included) as "Secret".
SecretArea secretArea(int64_t sdArea);
// Whether the address popup is in use: one row per record (presets, songs, setlists,
// switches, SysEx messages), or eight rows "Null" and disabled.
bool addressEnabled(int64_t sdArea);
// N: the bytes of the view (192, 64, 256, 128, 64, 256, 256, 256, 16, 64).
int viewSize(int64_t sdArea);

// "Preset.001" .. "Preset.900", "Preset.GLB"; "Song.001"; "Setlist.01"; "Pg.1  Sw.01";
// "SysEx.01"; eight "Null" for the single-record areas.
std::vector<std::string> addressRows(int64_t sdArea);
// "000", "001", ... `count` rows.
std::vector<std::string> numberRows(int count);
// The offset rows of the area: "000" .. N - 1.
std::vector<std::string> offsetRows(int64_t sdArea);

// The N bytes of the view: a record of its table, or for SysEx message m the 16 bytes
// 16 x (m mod 16) .. + 15 of record m \ 16. Empty when the address is not a record of
// the area (a single-record area takes any address as its one record).
std::span<Module1::Byte> recordView(int64_t sdArea, int64_t sdAddress);
// One cell of the byte list: "017 : 128".
std::string cellText(int offset, Module1::Byte value);
// The byte list of the view, 16 cells a row.
std::vector<std::vector<std::string>> byteRows(int64_t sdArea, int64_t sdAddress);

// What Apply and Edit need of the main window. The pages are redisplayed through their
// initial displays; `displayPresetInitial` shows preset `row`.
class SecretHost {
public:
    virtual ~SecretHost() = default;
    // A record read or write, a bulk load or dump or a firmware update is running.
    virtual bool deviceOperationRunning() const = 0;
    // The selection indexes of the preset, switch, songs and setlists and global pages to 0.
    virtual void resetPageSelections() = 0;
    virtual void ReadTtl() = 0;
    virtual void displayTransferInitial() = 0;
    virtual void displayPresetInitial(int row) = 0;
    virtual void displaySongsInitial() = 0;
    virtual void displaySwitchInitial() = 0;
    virtual void displayGlobalInitial() = 0;
};

enum class SecretOutcome {
    Done,
    NoChoice,  // no offset or no value chosen: nothing changed
    Busy,      // a device operation runs: refused, nothing changed
};

// Edit: stores `value` as byte `offset` of the view. -1 for either (no row chosen), an
// offset outside the view or a value outside 0..255 change nothing.
SecretOutcome editByte(const SecretHost& host, int64_t sdArea, int64_t sdAddress, int offset,
                       int value);
// Apply: with an offset and a value chosen, sets the pages' selections to 0, rebuilds the
// title caches (before any page fills its lists, since they take their titles from them)
// and redisplays the transfer, preset (row 0), songs and setlists, switch and global
// pages, in this order.
SecretOutcome applyEdits(SecretHost& host, int offset, int value);

}  // namespace dialogs

// Command frames of the controller's HID protocol and the one exchange every
// operation is built from.
//
// Every output report is 65 bytes: byte 0 is the report id (always 0), the frame
// starts at byte 1 and every byte behind it stays 0. A block report carries 64 data
// bytes at report bytes 1..64. Replies are read without a report id: a block reply
// is bytes 0..63, a status reply bytes 0..7 (updater) or 0..12 (normal firmware).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "device/hid_transport.h"
#include "model/result.h"

namespace device {

// Frame bytes.
constexpr uint8_t kFrameFromController = 0xF0;
constexpr uint8_t kFrameCommand = 0xF1;      // status, hold, release, reset, update progress
constexpr uint8_t kFrameRead = 0xF2;         // record request, next block request
constexpr uint8_t kFrameWrite = 0xF3;        // record write header
constexpr uint8_t kFrameRecall = 0xF4;       // preset recall
constexpr uint8_t kFrameEnd = 0xF7;

constexpr uint8_t kCmdStatus = 0x00;
constexpr uint8_t kCmdHold = 0x0A;
constexpr uint8_t kCmdRelease = 0x0B;
constexpr uint8_t kCmdReset = 0x7F;
constexpr uint8_t kCmdUpdateProgress = 0x0F;
constexpr uint8_t kCmdRecord = 0x09;         // after F2, F3, F4 and in the status reply
constexpr uint8_t kCmdNextBlock = 0x06;      // after F2; also the acknowledge F0 06 F7

// Read time-outs after each frame.
constexpr std::chrono::milliseconds kStatusTimeout{100};
constexpr std::chrono::milliseconds kCommandTimeout{200};  // hold, release, preset recall
constexpr std::chrono::milliseconds kBlockTimeout{100};    // requests, write header, block
constexpr std::chrono::milliseconds kUpdaterTimeout{100};  // firmware row, update progress
// The pause before the first report of a record transfer.
constexpr std::chrono::milliseconds kTransferPause{300};

constexpr size_t kBlockBytes = 64;
constexpr size_t kStatusUpdaterSize = 8;   // F0 09 00 s0 s1 s2 s3 F7
constexpr size_t kStatusNormalSize = 13;   // F0 09 01 s0 s1 s2 s3 maj min x x x F7
constexpr size_t kMaxFirmwareRow = 64;     // a row fills at most report bytes 1..64

// Reports, editor to controller.
OutReport statusQuery();                           // F1 00 F7
OutReport holdCommand();                           // F1 0A F7
OutReport releaseCommand();                        // F1 0B F7
OutReport resetCommand();                          // F1 7F F7, nothing is read after it
OutReport recordRequest(int area, int index);      // F2 09 aa hh ll F7
OutReport nextBlockRequest();                      // F2 06 F7
OutReport recordWriteHeader(int area, int index);  // F3 09 aa hh ll F7
OutReport blockReport(std::span<const uint8_t, kBlockBytes> block);
OutReport presetRecall(int index);                 // F4 09 00 hh ll F7
OutReport updateProgress(int percent);             // F1 0F kk F7
// A firmware row as stored (lead byte .. F7) from report byte 1; longer rows are cut
// at 64 bytes (the report has no room for more).
OutReport firmwareRow(std::span<const uint8_t> row);

// The index of a record as it travels: high byte first. Any int maps to 0..65535.
constexpr uint8_t indexHigh(int index) { return static_cast<uint8_t>((index >> 8) & 0xFF); }
constexpr uint8_t indexLow(int index) { return static_cast<uint8_t>(index & 0xFF); }

// Replies, controller to editor.
// The 64 bytes of a block reply, or nullopt when the reply is shorter than a block.
std::optional<std::span<const uint8_t, kBlockBytes>> blockOf(const InReport& reply);
// F0 06 F7 as the first three bytes (the updater's acknowledge).
bool isAcknowledge(const InReport& reply);

// Discards input reports still queued from an earlier request (the kernel keeps up to
// 64 of them), so the next read sees only the reply to the next request.
model::Result<void> drainInput(HidPort& port);

// One exchange: drain, write the report, set the handle non-blocking and read one
// report with `timeout`. Yields the reply, nullopt on a time-out, or an error when the
// write or the read failed (an unplugged controller).
model::Result<std::optional<InReport>> exchange(HidPort& port, const OutReport& report,
                                                std::chrono::milliseconds timeout);
// Drains, then writes a report; nothing is read (the reset command, or the first half of
// an exchange).
model::Result<void> send(HidPort& port, const OutReport& report);
// The second half of an exchange: sets the handle non-blocking and reads one report with
// `timeout`.
model::Result<std::optional<InReport>> awaitReply(HidPort& port, std::chrono::milliseconds timeout);

// The same exchange with the caller's own work done while the controller prepares its
// reply: drain, write, `meanwhile()`, then the read with `timeout`, whose time runs from
// there. The drain comes before the write, so a report left from an earlier request is
// dropped and not taken as this reply. `meanwhile` runs only once the report went out.
template <class Work>
model::Result<std::optional<InReport>> exchange(HidPort& port, const OutReport& report,
                                                std::chrono::milliseconds timeout, Work&& meanwhile)
{
    if (auto sent = send(port, report); !sent) return sent.error();
    meanwhile();
    return awaitReply(port, timeout);
}

}  // namespace device

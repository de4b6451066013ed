/*
 * Builds the output reports for the controller and runs the request and reply step over an open
 * port. The builders touch no port and keep no state, so the order of commands, such as hold,
 * header, blocks, release, is up to the caller. An exchange is a send, which drains old input
 * first, followed by one timed read. Port errors are passed up as errors while silence comes back
 * as an empty optional, so callers can tell a failed device from a quiet one.
 */
#include "device/frames.h"

#include <algorithm>

namespace device {
namespace {

// The copy is unchecked: `bytes` must fit behind the report id, at most 64 bytes.
OutReport frame(std::initializer_list<uint8_t> bytes) {
    OutReport report{};  // byte 0, the report id, stays 0
    std::copy(bytes.begin(), bytes.end(), report.begin() + 1);
    return report;
}

// Keeps the low eight bits, so 300 becomes 44; callers pass values of 0 to 255 if they must arrive
// unchanged.
uint8_t byteOf(int value) { return static_cast<uint8_t>(value & 0xFF); }

// Queued reports the kernel may still hold; draining stops after this many so that a
// device that keeps sending cannot hold the editor.
constexpr int kMaxQueued = 64;

}  // namespace

OutReport statusQuery() { return frame({kFrameCommand, kCmdStatus, kFrameEnd}); }
OutReport holdCommand() { return frame({kFrameCommand, kCmdHold, kFrameEnd}); }
OutReport releaseCommand() { return frame({kFrameCommand, kCmdRelease, kFrameEnd}); }
OutReport resetCommand() { return frame({kFrameCommand, kCmdReset, kFrameEnd}); }
OutReport nextBlockRequest() { return frame({kFrameRead, kCmdNextBlock, kFrameEnd}); }

OutReport recordRequest(int area, int index) {
    return frame({kFrameRead, kCmdRecord, byteOf(area), indexHigh(index), indexLow(index), kFrameEnd});
}

OutReport recordWriteHeader(int area, int index) {
    return frame({kFrameWrite, kCmdRecord, byteOf(area), indexHigh(index), indexLow(index), kFrameEnd});
}

// Preset 900 is 0x0384 and travels as F4 09 00 03 84 F7.
OutReport presetRecall(int index) {
    return frame({kFrameRecall, kCmdRecord, 0x00, indexHigh(index), indexLow(index), kFrameEnd});
}

OutReport updateProgress(int percent) {
    return frame({kFrameCommand, kCmdUpdateProgress, byteOf(percent), kFrameEnd});
}

OutReport blockReport(std::span<const uint8_t, kBlockBytes> block) {
    OutReport report{};
    std::copy(block.begin(), block.end(), report.begin() + 1);
    return report;
}

OutReport firmwareRow(std::span<const uint8_t> row) {
    OutReport report{};
    const size_t n = std::min(row.size(), kMaxFirmwareRow);
    std::copy_n(row.begin(), n, report.begin() + 1);
    return report;
}

std::optional<std::span<const uint8_t, kBlockBytes>> blockOf(const InReport& reply) {
    // The size is tested first because a short reply fills only part of `bytes`.
    if (reply.size < kBlockBytes) return std::nullopt;
    // The span points into `reply` and copies nothing, so the reply must outlive it.
    return std::span<const uint8_t, kBlockBytes>(reply.bytes.data(), kBlockBytes);
}

bool isAcknowledge(const InReport& reply) {
    return reply.size >= 3 && reply.bytes[0] == kFrameFromController &&
           reply.bytes[1] == kCmdNextBlock && reply.bytes[2] == kFrameEnd;
}

model::Result<void> drainInput(HidPort& port) {
    for (int i = 0; i < kMaxQueued; ++i) {
        // The zero time-out takes only what is already queued.
        auto queued = port.read(std::chrono::milliseconds{0});
        if (!queued) return queued.error();
        if (!queued.value()) return model::success();
    }
    // Reaching the limit still counts as success, and the caller's write goes ahead.
    return model::success();
}

model::Result<std::optional<InReport>> exchange(HidPort& port, const OutReport& report,
                                                std::chrono::milliseconds timeout) {
    if (auto sent = send(port, report); !sent) return sent.error();
    return awaitReply(port, timeout);
}

model::Result<void> send(HidPort& port, const OutReport& report) {
    if (auto drained = drainInput(port); !drained) return drained.error();
    return port.write(report);
}

model::Result<std::optional<InReport>> awaitReply(HidPort& port, std::chrono::milliseconds timeout) {
    if (auto nb = port.setNonBlocking(true); !nb) return nb.error();
    return port.read(timeout);
}

}  // namespace device

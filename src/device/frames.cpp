#include "device/frames.h"

#include <algorithm>
#include <cstdio>

namespace device {
namespace {

OutReport frame(std::initializer_list<uint8_t> bytes) {
    OutReport report{};  // byte 0, the report id, stays 0
    std::copy(bytes.begin(), bytes.end(), report.begin() + 1);
    return report;
}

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
    if (reply.size < kBlockBytes) return std::nullopt;
    return std::span<const uint8_t, kBlockBytes>(reply.bytes.data(), kBlockBytes);
}

bool isAcknowledge(const InReport& reply) {
    return reply.size >= 3 && reply.bytes[0] == kFrameFromController &&
           reply.bytes[1] == kCmdNextBlock && reply.bytes[2] == kFrameEnd;
}

std::string describe(std::span<const uint8_t, kReportSize> r) {
    const auto end = [&](size_t at) { return r[at] == kFrameEnd; };
    const auto addr = [&](const char* name) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %d/%d", name, r[3], r[4] * 256 + r[5]);
        return std::string(text);
    };
    if (r[1] == kFrameCommand && end(3)) {
        switch (r[2]) {
        case kCmdStatus: return "status query";
        case kCmdHold: return "hold";
        case kCmdRelease: return "release";
        case kCmdReset: return "reset";
        default: break;
        }
    }
    if (r[1] == kFrameCommand && r[2] == kCmdUpdateProgress && end(4))
        return "update progress " + std::to_string(r[3]);
    if (r[1] == kFrameRead && r[2] == kCmdNextBlock && end(3)) return "next block";
    if (r[1] == kFrameRead && r[2] == kCmdRecord && end(6)) return addr("record request");
    if (r[1] == kFrameWrite && r[2] == kCmdRecord && end(6)) return addr("write header");
    if (r[1] == kFrameRecall && r[2] == kCmdRecord && end(6))
        return "preset recall " + std::to_string(r[4] * 256 + r[5]);
    return "data";
}

model::Result<void> drainInput(HidPort& port) {
    for (int i = 0; i < kMaxQueued; ++i) {
        auto queued = port.read(std::chrono::milliseconds{0});
        if (!queued) return queued.error();
        if (!queued.value()) return model::success();
    }
    return model::success();
}

model::Result<std::optional<InReport>> exchange(HidPort& port, const OutReport& report,
                                                std::chrono::milliseconds timeout) {
    if (auto drained = drainInput(port); !drained) return drained.error();
    if (auto written = port.write(report); !written) return written.error();
    if (auto nb = port.setNonBlocking(true); !nb) return nb.error();
    return port.read(timeout);
}

model::Result<void> send(HidPort& port, const OutReport& report) {
    if (auto drained = drainInput(port); !drained) return drained.error();
    return port.write(report);
}

}  // namespace device

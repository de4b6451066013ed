// The one transport every exchange with the controller goes through. The application
// implements it over hidapi; tests run it over the controller emulator.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/result.h"

namespace device {

constexpr uint16_t kVendorId = 0x04D8;   // 1240
constexpr uint16_t kProductId = 0xEA91;  // 60049
constexpr const char* kProductString = "TRISOR X6 Controller";
constexpr int kReportSize = 65;          // byte 0 is the report id, always 0

using OutReport = std::array<uint8_t, kReportSize>;

// One input report as a read yields it: the controller's data from index 0, no report id.
struct InReport {
    std::array<uint8_t, kReportSize> bytes{};
    size_t size = 0;
};

struct DeviceEntry {
    std::string path;     // opens exactly this device
    std::string product;  // product string, UTF-8
};

// One open controller. The destructor closes it, so every path out closes the handle.
class HidPort {
public:
    virtual ~HidPort() = default;
    virtual model::Result<void> setNonBlocking(bool on) = 0;
    virtual model::Result<void> write(std::span<const uint8_t, kReportSize> report) = 0;
    // A report, nullopt on a time-out (hidapi: 0), or an error such as an unplugged
    // device (hidapi: -1).
    virtual model::Result<std::optional<InReport>> read(std::chrono::milliseconds timeout) = 0;
};

class HidBackend {
public:
    virtual ~HidBackend() = default;
    virtual std::vector<DeviceEntry> enumerate(uint16_t vendor, uint16_t product) = 0;
    // nullptr when the device cannot be opened.
    virtual std::unique_ptr<HidPort> open(const std::string& path) = 0;
};

}  // namespace device

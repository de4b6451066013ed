// The HID transport over hidapi (hidraw backend on Linux).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/hid_transport.h"

namespace device {

// hidapi is initialised once, by the first backend made, and shut down when the last
// one goes. Every port it opens is closed by the port's destructor.
class HidapiBackend : public HidBackend {
public:
    HidapiBackend();
    ~HidapiBackend() override;
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;

    // False when hid_init failed; enumerate() then lists nothing and open() fails.
    bool initialised() const { return m_initialised; }

    std::vector<DeviceEntry> enumerate(uint16_t vendor, uint16_t product) override;
    std::unique_ptr<HidPort> open(const std::string& path) override;

private:
    bool m_initialised = false;
};

// hidapi's wide strings (UTF-32 on Linux and macOS, UTF-16 on Windows) as UTF-8.
std::string toUtf8(const wchar_t* text);

}  // namespace device

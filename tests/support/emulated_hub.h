// The main window as a page sees it in the page tests: record reads and writes and the
// poll pause go through a real device link over the emulated controller, with the link's
// screen side recorded; every other call does nothing. A test derives from it and
// overrides only the calls it looks at.
#pragma once

#include <string>
#include <vector>

#include "controller_emulator.h"
#include "device/device_link.h"
#include "link_fakes.h"
#include "model/titles.h"
#include "support/quiet_hub.h"

namespace support {

class EmulatedHub : public QuietHub {
public:
    EmulatedHub() : link(emulator, display, prompt, pump, poll) {}

    bool DeviceRead(int area, int index) override { return link.DeviceRead(area, index); }
    bool DeviceReadForWrite(int area, int index) override { return link.DeviceReadForWrite(area, index); }
    bool DeviceWrite(int area, int index) override { return link.DeviceWrite(area, index); }
    bool DeviceWriteFrom(int area, int index, std::span<const uint8_t> record) override
    {
        return link.DeviceWriteFrom(area, index, record);
    }
    bool deviceBusy() const override { return link.busy(); }
    void stopPoll() override { poll.stopPoll(); }
    void startPoll() override { poll.startPoll(); }

    // The link holds references to these, so they are declared before it.
    testsupport::ControllerEmulator emulator;
    testsupport::RecordingDisplay display;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    testsupport::RecordingPoll poll;
    device::DeviceLink link;
};

// The same for a page that has the titles caches reread and shows status and help lines:
// the caches are reread, the lines recorded.
class RecordingEmulatedHub : public EmulatedHub {
public:
    void ReadTtl() override { model::ReadTtl(); }
    void setStatus(const std::string& text) override { statuses.push_back(text); }
    void setHelp(const std::string& text) override { help = text; }

    std::vector<std::string> statuses;  // every status line, in order
    std::string help;                   // the last help line
};

}  // namespace support

// A device link over the controller emulator, with recording fakes for the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "device/device_link.h"
#include "device/frames.h"
#include "model/module1.h"
#include "support/controller_emulator.h"
#include "support/link_fakes.h"

namespace devicetest {

using namespace std::chrono_literals;
using testsupport::ControllerEmulator;

// A 65-byte report: report id 0, then `frame` from byte 1, zeros behind.
inline device::OutReport report(std::initializer_list<uint8_t> frame)
{
    device::OutReport r{};
    std::copy(frame.begin(), frame.end(), r.begin() + 1);
    return r;
}

inline device::OutReport blockOfRecord(std::span<const uint8_t> record, int block)
{
    device::OutReport r{};
    std::copy_n(record.begin() + block * 64, 64, r.begin() + 1);
    return r;
}

// Every byte of the device image and the landing buffer, to show that nothing changed.
inline std::vector<uint8_t> imageBytes()
{
    std::vector<uint8_t> all;
    auto add = [&](const auto& table) {
        const auto* p = reinterpret_cast<const uint8_t*>(&table);
        all.insert(all.end(), p, p + sizeof table);
    };
    add(Module1::DataPst);
    add(Module1::DataSng);
    add(Module1::DataSet);
    add(Module1::DataSw);
    add(Module1::DataPgTtl);
    add(Module1::DataSys);
    add(Module1::DataDevTtl);
    add(Module1::DataDevInfo);
    add(Module1::DataGlb);
    add(Module1::DataSec);
    add(Module1::BufferData);
    return all;
}

// Fills the editor's image with bytes unlike the emulator's.
inline void fillImage(uint8_t value)
{
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int i = 0; i < Module1::kRecordCount[area]; ++i)
            for (auto& b : Module1::record(area, i))
                b = value;
    Module1::BufferData.fill(value);
}

class DeviceLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::Version = {3, 71};
        emulator.fillPattern(0x20);
        fillImage(0xEE);
    }
    void TearDown() override { EXPECT_EQ(emulator.openPorts(), 0) << "a handle stayed open"; }

    // A first tick so the link sees the controller in its current state.
    void connect()
    {
        link.Tmr_Connect_Action();
        emulator.clearTranscript();
        display.statuses.clear();
        display.lamps.clear();
    }

    ControllerEmulator emulator;
    testsupport::RecordingDisplay display;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    testsupport::RecordingPoll poll;
    testsupport::FakeTransferPanel panel;
    device::DeviceLink link{emulator, display, prompt, pump, poll, &panel};
};

}  // namespace devicetest

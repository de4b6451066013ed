// Report layouts of every frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "device/frames.h"
#include "link_fixture.h"

namespace devicetest {
namespace {

TEST(DeviceFrames, EveryReportIsSixtyFiveBytesWithTheFrameFromByteOne)
{
    std::array<uint8_t, 64> all7F{};
    all7F.fill(0x7F);
    device::OutReport block7F{};
    std::fill(block7F.begin() + 1, block7F.end(), 0x7F);
    std::vector<uint8_t> row45(45, '0');
    row45.front() = 0x3A;
    row45.back() = 0xF7;
    device::OutReport row45Report{};
    std::copy(row45.begin(), row45.end(), row45Report.begin() + 1);

    struct Case {
        const char* name;
        device::OutReport built;
        device::OutReport expected;
    };
    const Case cases[] = {
        {"status query", device::statusQuery(), report({0xF1, 0x00, 0xF7})},
        {"hold", device::holdCommand(), report({0xF1, 0x0A, 0xF7})},
        {"release", device::releaseCommand(), report({0xF1, 0x0B, 0xF7})},
        {"reset", device::resetCommand(), report({0xF1, 0x7F, 0xF7})},
        {"record request 0/900", device::recordRequest(0, 900), report({0xF2, 0x09, 0x00, 0x03, 0x84, 0xF7})},
        {"record request 1/899", device::recordRequest(1, 899), report({0xF2, 0x09, 0x01, 0x03, 0x83, 0xF7})},
        {"next block", device::nextBlockRequest(), report({0xF2, 0x06, 0xF7})},
        {"write header 0/900", device::recordWriteHeader(0, 900), report({0xF3, 0x09, 0x00, 0x03, 0x84, 0xF7})},
        {"write header 9/0", device::recordWriteHeader(9, 0), report({0xF3, 0x09, 0x09, 0x00, 0x00, 0xF7})},
        {"recall 0", device::presetRecall(0), report({0xF4, 0x09, 0x00, 0x00, 0x00, 0xF7})},
        {"recall 255", device::presetRecall(255), report({0xF4, 0x09, 0x00, 0x00, 0xFF, 0xF7})},
        {"recall 256", device::presetRecall(256), report({0xF4, 0x09, 0x00, 0x01, 0x00, 0xF7})},
        {"recall 899", device::presetRecall(899), report({0xF4, 0x09, 0x00, 0x03, 0x83, 0xF7})},
        {"recall 900", device::presetRecall(900), report({0xF4, 0x09, 0x00, 0x03, 0x84, 0xF7})},
        {"update progress 37", device::updateProgress(37), report({0xF1, 0x0F, 0x25, 0xF7})},
        {"block of 7F", device::blockReport(all7F), block7F},
        {"firmware row of 45 bytes", device::firmwareRow(row45), row45Report},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.built.size(), 65u);
        EXPECT_EQ(c.built, c.expected) << ControllerEmulator::hex({c.built.begin(), c.built.end()});
    }
}

TEST(DeviceFrames, RepliesCountOnlyWithTheBytesTheCallerReads)
{
    device::InReport reply;
    reply.bytes[0] = 0xF0;
    reply.bytes[1] = 0x06;
    reply.bytes[2] = 0xF7;
    for (size_t size : {0u, 2u, 3u, 10u, 63u, 64u, 65u}) {
        SCOPED_TRACE(size);
        reply.size = size;
        EXPECT_EQ(device::blockOf(reply).has_value(), size >= 64);
        EXPECT_EQ(device::isAcknowledge(reply), size >= 3);
    }
    reply.size = 64;
    reply.bytes[2] = 0x00;
    EXPECT_FALSE(device::isAcknowledge(reply));
}

TEST(DeviceExchange, DrainsAStaleReplyBeforeTheNextRequest)
{
    ControllerEmulator emulator;
    emulator.fillPattern(1);
    emulator.delayReply(1, 250ms);  // the hold's answer comes after its read gave up
    auto port = emulator.open(emulator.entry().path);
    ASSERT_TRUE(port);

    auto hold = device::exchange(*port, device::holdCommand(), device::kCommandTimeout);
    ASSERT_TRUE(hold.ok());
    EXPECT_FALSE(hold.value().has_value());
    EXPECT_EQ(emulator.virtualTime(), 200ms);  // the full time-out

    emulator.elapse(100ms);  // the late answer has arrived by now
    auto block = device::exchange(*port, device::recordRequest(0, 7), device::kBlockTimeout);
    ASSERT_TRUE(block.ok());
    ASSERT_TRUE(block.value().has_value());
    const auto data = device::blockOf(*block.value());
    ASSERT_TRUE(data);
    EXPECT_TRUE(std::equal(data->begin(), data->end(), emulator.record(0, 7).begin()));
}

// The input queue holds up to 64 unread reports: a request after 64 stale replies still
// reads its own reply.
TEST(DeviceExchange, DrainsAFullQueueOfStaleReplies)
{
    ControllerEmulator emulator;
    emulator.fillPattern(1);
    auto port = emulator.open(emulator.entry().path);
    ASSERT_TRUE(port);
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(port->write(device::statusQuery()).ok());  // replies left unread

    auto block = device::exchange(*port, device::recordRequest(0, 7), device::kBlockTimeout);
    ASSERT_TRUE(block.ok());
    ASSERT_TRUE(block.value().has_value());
    const auto data = device::blockOf(*block.value());
    ASSERT_TRUE(data);
    EXPECT_TRUE(std::equal(data->begin(), data->end(), emulator.record(0, 7).begin()));
}

// The exchange that works while the controller prepares its reply keeps the same guard:
// the stale report goes before the request is written, the work runs after the write and
// before any read of the reply, and the reply read is this request's.
TEST(DeviceExchange, WithWorkDrainsThenWritesThenWorksThenReads)
{
    using Kind = ControllerEmulator::Event::Kind;
    ControllerEmulator emulator;
    emulator.fillPattern(1);
    emulator.delayReply(1, 250ms);
    auto port = emulator.open(emulator.entry().path);
    ASSERT_TRUE(port);
    auto hold = device::exchange(*port, device::holdCommand(), device::kCommandTimeout, [] {});
    ASSERT_TRUE(hold.ok());
    EXPECT_FALSE(hold.value().has_value());
    EXPECT_EQ(emulator.virtualTime(), 200ms);  // the full time-out
    emulator.elapse(100ms);                    // the late answer to the hold is queued now

    std::vector<ControllerEmulator::Event> before;
    int works = 0;
    auto block = device::exchange(*port, device::recordRequest(0, 7), device::kBlockTimeout, [&] {
        ++works;
        before = emulator.transcript();
    });
    EXPECT_EQ(works, 1);
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(before.back().kind, Kind::Write);  // the request is out, nothing read after it
    EXPECT_EQ(before.back().report, 2);
    // The stale acknowledge was read and dropped after the hold's own read gave up and
    // before the write.
    std::vector<uint8_t> ack(64, 0);
    ack[0] = 0xF0;
    ack[1] = 0x06;
    ack[2] = 0xF7;
    const auto holdRead = std::find_if(before.begin(), before.end(),
                                       [](const auto& e) { return e.kind == Kind::Read && e.timeout == 200ms; });
    ASSERT_NE(holdRead, before.end());
    EXPECT_TRUE(std::any_of(holdRead + 1, before.end() - 1, [&](const auto& e) {
        return e.kind == Kind::Read && e.timeout == 0ms && e.bytes == ack;
    }));
    ASSERT_TRUE(block.ok());
    ASSERT_TRUE(block.value().has_value());
    const auto data = device::blockOf(*block.value());
    ASSERT_TRUE(data);
    EXPECT_TRUE(std::equal(data->begin(), data->end(), emulator.record(0, 7).begin()));

    // A write that fails (the controller is gone) runs no work and reads nothing.
    emulator.unplugBefore(3);
    auto gone = device::exchange(*port, device::nextBlockRequest(), device::kBlockTimeout, [&] { ++works; });
    EXPECT_FALSE(gone.ok());
    EXPECT_EQ(works, 1);
}

TEST(DeviceExchange, KeepsTimeOutAndDeviceErrorApart)
{
    ControllerEmulator emulator;
    emulator.withholdReply(1);
    emulator.unplugAfter(2);
    auto port = emulator.open(emulator.entry().path);
    ASSERT_TRUE(port);
    auto quiet = device::exchange(*port, device::holdCommand(), device::kCommandTimeout);
    ASSERT_TRUE(quiet.ok());
    EXPECT_FALSE(quiet.value().has_value());
    auto gone = device::exchange(*port, device::releaseCommand(), device::kCommandTimeout);
    EXPECT_FALSE(gone.ok());
}

}  // namespace
}  // namespace devicetest

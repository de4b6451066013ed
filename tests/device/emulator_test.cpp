// The emulator's updater side and its transcript dump, which the transfer tests build on.
#include "link_fixture.h"

namespace devicetest {
namespace {

// Sends one report and hands back its reply. A device error fails the test here, while a time-out
// only gives an empty optional. Both reach the caller as nullopt, so callers assert the result
// before they dereference it.
std::optional<device::InReport> ask(device::HidPort& port, const device::OutReport& r)
{
    auto reply = device::exchange(port, r, device::kUpdaterTimeout);
    EXPECT_TRUE(reply.ok());
    return reply.ok() ? reply.value() : std::nullopt;
}

TEST(DeviceEmulator, UpdaterAcknowledgesRowsAndProgressAndAnswersTheStatusQuery)
{
    ControllerEmulator emulator;
    emulator.setMode(ControllerEmulator::Mode::Update);
    auto port = emulator.open(emulator.entry().path);
    ASSERT_TRUE(port);

    auto status = ask(*port, device::statusQuery());
    ASSERT_TRUE(status);
    EXPECT_EQ(device::classifyStatus(status).state, device::kUpdateMode);

    // The row is 13 bytes: 0x3A, the eleven characters ":00000001FF" and the closing 0xF7. The
    // character ':' is itself 0x3A, so that value stands twice at the start.
    const std::vector<uint8_t> row{0x3A, ':', '0', '0', '0', '0', '0', '0', '0', '1', 'F', 'F', 0xF7};
    auto rowReply = ask(*port, device::firmwareRow(row));
    ASSERT_TRUE(rowReply);
    EXPECT_TRUE(device::isAcknowledge(*rowReply));
    auto progress = ask(*port, device::updateProgress(37));
    ASSERT_TRUE(progress);
    EXPECT_TRUE(device::isAcknowledge(*progress));

    // The emulator must keep the row at its own 13 bytes, without the zeros that fill up the
    // 65-byte report.
    ASSERT_EQ(emulator.firmwareRows().size(), 1u);
    EXPECT_EQ(emulator.firmwareRows()[0], row);
    EXPECT_EQ(emulator.progress(), std::vector<int>{37});

    // A wrong acknowledge is one replaced reply away.
    emulator.replaceReply(4, {0xF0, 0x06, 0x00});
    // This is the fourth report on the port, after the status query, the first row and the
    // progress. Its reply does arrive, but with 0x00 in place of the closing 0xF7, so it is no
    // acknowledge.
    auto nack = ask(*port, device::firmwareRow(row));
    ASSERT_TRUE(nack);
    EXPECT_FALSE(device::isAcknowledge(*nack));
}

TEST(DeviceEmulator, TakesTheReportsAfterAWriteHeaderAsBlocksWhateverTheyHold)
{
    ControllerEmulator emulator;
    auto port = emulator.open(emulator.entry().path);
    ASSERT_TRUE(port);
    (void)device::exchange(*port, device::holdCommand(), device::kCommandTimeout);
    (void)device::exchange(*port, device::recordWriteHeader(Module1::AreaSw, 3), device::kBlockTimeout);
    // A switch record has two blocks: a release and a reset sent now are its bytes.
    (void)device::exchange(*port, device::releaseCommand(), device::kCommandTimeout);
    (void)device::send(*port, device::resetCommand());
    // The release was taken as the record's first block and the reset as its second, so neither
    // was carried out.
    EXPECT_TRUE(emulator.onHold());
    EXPECT_EQ(emulator.resets(), 0);
    const auto& rec = emulator.record(Module1::AreaSw, 3);
    EXPECT_EQ(std::vector<uint8_t>(rec.begin(), rec.begin() + 3), (std::vector<uint8_t>{0xF1, 0x0B, 0xF7}));
    // The second block starts at byte 64 of the record, since each block fills 64 bytes.
    EXPECT_EQ(std::vector<uint8_t>(rec.begin() + 64, rec.begin() + 67), (std::vector<uint8_t>{0xF1, 0x7F, 0xF7}));
    // The next report is a command again.
    (void)device::exchange(*port, device::releaseCommand(), device::kCommandTimeout);
    // Two blocks complete the switch record, so this second release is obeyed and ends the hold.
    EXPECT_FALSE(emulator.onHold());
}

TEST(DeviceEmulator, DumpAnnotatesEveryReportAndRead)
{
    ControllerEmulator emulator;
    emulator.withholdReply(2);
    {
        // The inner scope destroys the port before the dump is taken, which is what puts the
        // "close" entry into it.
        auto port = emulator.open(emulator.entry().path);
        ASSERT_TRUE(port);
        (void)device::exchange(*port, device::holdCommand(), device::kCommandTimeout);
        (void)device::exchange(*port, device::recordRequest(0, 900), device::kBlockTimeout);
    }
    const std::string dump = emulator.dump();
    EXPECT_NE(dump.find("write #1 hold: 00 F1 0A F7 .."), std::string::npos) << dump;
    EXPECT_NE(dump.find("  read 200 ms: 64 bytes F0 06 F7 .."), std::string::npos) << dump;
    // Record 900 goes out high byte first as 03 84: 3 * 256 + 132 = 900. The leading 00 is byte 0
    // of the report, ahead of the frame.
    EXPECT_NE(dump.find("write #2 record request 0/900: 00 F2 09 00 03 84 F7 .."), std::string::npos) << dump;
    // Reply 2 is withheld, so this read runs to the 100 ms block time-out, while the hold's read
    // above was given 200 ms.
    EXPECT_NE(dump.find("  read 100 ms: time-out"), std::string::npos) << dump;
    EXPECT_NE(dump.find("close"), std::string::npos) << dump;
}

}  // namespace
}  // namespace devicetest

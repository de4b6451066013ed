// The hidapi transport, linked against a stand-in hidapi over the emulator: the code
// that calls hidapi runs the whole link.
#include <gtest/gtest.h>

#include "device/device_link.h"
#include "device/frames.h"
#include "device/hidapi_backend.h"
#include "model/module1.h"
#include "support/controller_emulator.h"
#include "support/fake_hidapi.h"
#include "support/link_fakes.h"

namespace {

using namespace std::chrono_literals;
using testsupport::ControllerEmulator;
namespace fakehid = testsupport::fakehid;

// The backend under test is the real one; its hidapi calls land in fakehid, which passes them on
// to the emulator attached in SetUp. Module1 and fakehid keep global state that outlives a test,
// so the model is reset before each test and the fake is put back after it. The recording members
// stand for the screen in the tests that build a DeviceLink.
class DeviceHidapi : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::Version = {3, 71};
        emulator.fillPattern(0x40);
        fakehid::attach(&emulator);
    }
    void TearDown() override
    {
        // The test body's locals are gone by now, so a port or enumeration list that the backend
        // did not give back still counts here.
        EXPECT_EQ(fakehid::liveHandles(), 0);
        EXPECT_EQ(fakehid::liveLists(), 0);
        fakehid::attach(nullptr);
        // -1 switches shortening off. The setting is global, and a failed ASSERT can leave a test
        // before its own reset runs.
        fakehid::shortenWrites(-1);
    }
    ControllerEmulator emulator;
    testsupport::RecordingDisplay display;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    testsupport::RecordingPoll poll;
};

TEST_F(DeviceHidapi, InitialisesOnceAndExitsWithTheLastBackend)
{
    // The counters are global and other tests create backends too, so the counts must start from
    // zero here.
    fakehid::resetCounters();
    {
        device::HidapiBackend first;
        // The second backend overlaps the first and has to share its initialisation, so the init
        // count stays at 1.
        device::HidapiBackend second;
        EXPECT_TRUE(first.initialised());
        EXPECT_EQ(fakehid::initCalls(), 1);
    }
    EXPECT_EQ(fakehid::exitCalls(), 1);
}

TEST_F(DeviceHidapi, EnumeratesWithProductStringsAndOpensByPath)
{
    // The foreign entry comes first and passes the vendor and product id filter as well, so just
    // the product string tells the two apart.
    emulator.setOtherEntries({{"other:0", "Foot Pedal Interface"}});
    device::HidapiBackend backend;
    const auto entries = backend.enumerate(device::kVendorId, device::kProductId);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].product, "Foot Pedal Interface");
    EXPECT_EQ(entries[1].product, "TRISOR X6 Controller");
    EXPECT_EQ(entries[1].path, emulator.entry().path);
    EXPECT_EQ(backend.open(entries[0].path), nullptr);
    EXPECT_NE(backend.open(entries[1].path), nullptr);
}

TEST_F(DeviceHidapi, TimeOutAndErrorStayApart)
{
    device::HidapiBackend backend;
    auto port = backend.open(emulator.entry().path);
    ASSERT_TRUE(port);
    // Replies are numbered by the report they answer: the hold below is report 1 and gets none.
    emulator.withholdReply(1);
    auto quiet = device::exchange(*port, device::holdCommand(), device::kCommandTimeout);
    // The result has two layers. Silence is a successful exchange holding an empty optional; a
    // transport error is a failed result.
    ASSERT_TRUE(quiet.ok());
    EXPECT_FALSE(quiet.value().has_value());

    auto answered = device::exchange(*port, device::recordRequest(0, 3), device::kBlockTimeout);
    ASSERT_TRUE(answered.ok() && answered.value());
    EXPECT_EQ(answered.value()->size, 64u);
    EXPECT_EQ(answered.value()->bytes[0], emulator.record(0, 3)[0]);

    // The port is still open when the controller goes, so the next exchange must fail and not pass
    // for a time-out.
    emulator.setPresent(false);
    auto gone = device::exchange(*port, device::releaseCommand(), device::kCommandTimeout);
    ASSERT_FALSE(gone.ok());
    EXPECT_FALSE(gone.error().detail.empty());
}

TEST_F(DeviceHidapi, AShortWriteIsAFailedWrite)
{
    device::HidapiBackend backend;
    device::DeviceLink link(backend, display, prompt, pump, poll);
    link.Tmr_Connect_Action();
    const auto before = emulator.record(0, 12);
    Module1::DataPst[12].fill(0x5A);
    // A report has 65 bytes. 0 and 64 both fall short of that, although neither is the -1 with
    // which hidapi signals an error.
    for (const int bytes : {0, 64}) {
        SCOPED_TRACE(bytes);
        fakehid::shortenWrites(bytes);
        {
            // The port lives in this inner block, so it is closed before DeviceWrite opens the
            // controller for itself.
            auto port = backend.open(emulator.entry().path);
            ASSERT_TRUE(port);
            const auto reply = device::exchange(*port, device::holdCommand(), device::kCommandTimeout);
            ASSERT_FALSE(reply.ok());
            EXPECT_EQ(reply.error().fault, model::Fault::WriteFailed);
        }
        prompt.boxes.clear();
        EXPECT_FALSE(link.DeviceWrite(0, 12));
        EXPECT_EQ(display.status(), "Writing failed.");
        EXPECT_EQ(prompt.boxes.size(), 1u);
    }
    fakehid::shortenWrites(-1);
    EXPECT_EQ(emulator.record(0, 12), before);
}

TEST_F(DeviceHidapi, PollReadWriteAndRecallRunOverHidapi)
{
    device::HidapiBackend backend;
    device::DeviceLink link(backend, display, prompt, pump, poll);
    link.Tmr_Connect_Action();
    EXPECT_EQ(display.status(), "Connected   SN:L050942  FW: 3.71");

    EXPECT_TRUE(link.DeviceRead(5, 0));
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(std::equal(Module1::DataSys[r].begin(), Module1::DataSys[r].end(), emulator.record(5, r).begin()));

    Module1::DataPst[12].fill(0x5A);
    EXPECT_TRUE(link.DeviceWrite(0, 12));
    EXPECT_TRUE(std::all_of(emulator.record(0, 12).begin(), emulator.record(0, 12).end(),
                            [](uint8_t b) { return b == 0x5A; }));
    link.RecallPst(899);
    EXPECT_EQ(emulator.recalledPreset(), 899);

    // Unplugged in the middle of a read: hidapi's -1 ends it, nothing changes.
    const auto before = Module1::DataSys;
    emulator.clearTranscript();
    // A new pattern makes the controller's records differ from those read above; a record taken
    // over before the unplug would show in DataSys.
    emulator.fillPattern(0x41);
    // A full read of this area takes 18 reports: hold, four records of four reports each, release.
    // The first five cover the hold and record 0, so even a finished record must not reach DataSys
    // while the others are missing.
    emulator.unplugAfter(5);
    EXPECT_FALSE(link.DeviceRead(5, 0));
    EXPECT_EQ(Module1::DataSys, before);
    EXPECT_EQ(display.status(), "Reading failed.");
    EXPECT_TRUE(poll.running);
}

}  // namespace

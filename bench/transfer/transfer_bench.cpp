// Bulk load and bulk dump of the whole image against the controller emulator at 1 ms per
// report on the real clock. Prints the wall time over the protocol floor (reports x 1 ms)
// and the CPU time the process spent, which must stay well under the wall time.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

#include <sys/prctl.h>

#include "controller_emulator.h"
#include "link_fakes.h"
#include "model/module1.h"
#include "transfer/dump_areas.h"
#include "transfer/transfer_session.h"
#include "support/quiet_hub.h"

namespace {

using support::QuietHub;

class Boxes : public transfer::TransferBoxes {
public:
    void setBoxesEnabled(bool) override {}
};

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void measure(const char* name, const std::function<transfer::TransferSession::Outcome(transfer::TransferSession&)>& run)
{
    testsupport::ControllerEmulator emu;
    emu.fillPattern(3);
    emu.setLatency(std::chrono::milliseconds(1), testsupport::ControllerEmulator::Clock::Real);
    QuietHub hub;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;  // the 300 ms pause before the first report is not timed
    testsupport::RecordingDisplay lamp;
    testsupport::FakeTransferPanel panel;
    Boxes boxes;
    device::OperationGate gate;
    transfer::TransferSession session({hub, prompt, pump, emu, gate, lamp, panel, boxes});
    Module1::ConnectDevice = 2;

    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    const auto outcome = run(session);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = cpuSeconds() - cpu0;
    const double floor = emu.reportsWritten() * 0.001;
    std::printf("%-10s %s  reports %5d  wall %7.3f s  floor %7.3f s  ratio %.3f  cpu %6.3f s (%.1f %% of wall)\n",
                name, outcome == transfer::TransferSession::Outcome::Complete ? "complete" : "FAILED  ",
                emu.reportsWritten(), wall, floor, wall / floor, cpu, 100.0 * cpu / wall);
}

}  // namespace

int main()
{
    // The emulator sleeps 1 ms per report; the kernel's default timer slack (50 us) would
    // add to every sleep and be counted against the transfer.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    Module1::reset();
    Module1::Version = {3, 71};
    measure("bulk load", [](auto& s) { return s.load(); });
    measure("bulk dump", [](auto& s) { return s.dump(transfer::DumpAll, 0, 0); });
    return 0;
}

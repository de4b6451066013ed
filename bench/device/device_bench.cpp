// Times record reads and writes against the emulator on the real clock at 1 ms per
// report and compares them with the protocol's floor (reports x 1 ms + the 300 ms
// pause); then measures the CPU an idle poll costs per 2,000 ms period.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "device/device_link.h"
#include "model/module1.h"
#include "support/controller_emulator.h"
#include "support/link_fakes.h"

namespace {

using namespace std::chrono;
using testsupport::ControllerEmulator;

// Waits on the clock as the application's nested event loop would, without spinning.
class SleepingPump : public model::EventPump {
public:
    void processEvents() override {}
    void wait(milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

constexpr microseconds kLatency{1000};
constexpr milliseconds kPause{300};

}  // namespace

int main()
{
    ControllerEmulator emulator;
    emulator.fillPattern(7);
    emulator.setLatency(kLatency, ControllerEmulator::Clock::Real);
    testsupport::RecordingDisplay display;
    testsupport::RecordingPrompt prompt;
    SleepingPump pump;
    testsupport::RecordingPoll poll;
    device::DeviceLink link(emulator, display, prompt, pump, poll);
    Module1::Version = {3, 71};

    struct Run {
        const char* name;
        std::function<bool()> op;
    };
    const Run runs[] = {
        {"read preset 5", [&] { return link.DeviceRead(0, 5); }},
        {"write preset 5", [&] { return link.DeviceWrite(0, 5); }},
        {"read SysEx memory", [&] { return link.DeviceRead(5, 0); }},
        {"write SysEx memory", [&] { return link.DeviceWrite(5, 0); }},
    };
    bool allOk = true;
    std::printf("%-20s %8s %10s %10s %7s\n", "operation", "reports", "floor ms", "took ms", "ratio");
    for (const Run& run : runs) {
        emulator.clearTranscript();
        const auto start = steady_clock::now();
        const bool ok = run.op();
        const double took = duration<double, std::milli>(steady_clock::now() - start).count();
        const int reports = emulator.reportsWritten();
        const double floor = reports * duration<double, std::milli>(kLatency).count() +
                             static_cast<double>(kPause.count());
        const double ratio = took / floor;
        allOk = allOk && ok && ratio < 1.1;
        std::printf("%-20s %8d %10.1f %10.1f %7.3f%s\n", run.name, reports, floor, took, ratio,
                    ok ? "" : "  (failed)");
    }

    // Idle poll: ticks against a connected controller; CPU per tick against the period.
    constexpr int kTicks = 200;
    const double cpuStart = cpuSeconds();
    for (int i = 0; i < kTicks; ++i)
        link.Tmr_Connect_Action();
    const double cpuPerTick = (cpuSeconds() - cpuStart) / kTicks;
    const double share = cpuPerTick / 2.0 * 100.0;
    allOk = allOk && share < 1.0;
    std::printf("idle poll: %.3f ms CPU per tick, %.4f %% of a core at one tick per 2000 ms\n",
                cpuPerTick * 1e3, share);
    std::printf("%s\n", allOk ? "within limits" : "OUT OF LIMITS");
    return allOk ? 0 : 1;
}

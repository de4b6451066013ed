// Measures the CPU time and wall time of 300 ms waits of the event pump, idle and with a
// 10 ms repeating timer firing meanwhile. Goal: well under 10 ms of CPU per wait.
// Run: QT_QPA_PLATFORM=offscreen build/bin/toolkit_bench
#include "toolkit/event_pump.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void measure(const char* what, int rounds)
{
    double worstCpu = 0.0;
    double totalCpu = 0.0;
    double totalWall = 0.0;
    for (int i = 0; i < rounds; ++i) {
        const auto wall0 = std::chrono::steady_clock::now();
        const double cpu0 = cpuMs();
        toolkit::eventPump().wait(std::chrono::milliseconds(300));
        const double cpu = cpuMs() - cpu0;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
        worstCpu = cpu > worstCpu ? cpu : worstCpu;
        totalCpu += cpu;
        totalWall += wall;
    }
    std::printf("%-28s rounds %d  cpu mean %.3f ms  cpu worst %.3f ms  wall mean %.1f ms  %s\n",
                what, rounds, totalCpu / rounds, worstCpu, totalWall / rounds,
                worstCpu < 10.0 ? "OK (< 10 ms)" : "TOO MUCH CPU");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    toolkit::eventPump().wait(std::chrono::milliseconds(10));  // warm up the platform plugin
    measure("wait 300 ms, idle", 10);
    QTimer ticker;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    measure("wait 300 ms, 10 ms ticker", 10);
    std::printf("ticks handled during the waits: %d\n", ticks);
    return 0;
}

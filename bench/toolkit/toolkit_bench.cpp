// Measures the CPU time and wall time of 300 ms waits of the event pump, idle and with a
// 10 ms repeating timer firing meanwhile (goal: well under 10 ms of CPU per wait), and the
// time to refill a 901-row, two-column list box and repaint it (part of a page redraw).
// Run: QT_QPA_PLATFORM=offscreen build/bin/toolkit_bench
#include "toolkit/event_pump.h"
#include "toolkit/list_box.h"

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

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void measureListFill(int rounds)
{
    toolkit::ListBox list(nullptr, 2);
    list.resize(228, 194);
    list.setColumnWidths(QStringLiteral("70"));
    list.show();
    QCoreApplication::processEvents();
    double fill = 0.0;
    double paint = 0.0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        list.removeAll();
        for (int i = 0; i < 901; ++i)
            list.addRow(QStringList{QStringLiteral(" P.%1").arg(i + 1, 3, 10, QLatin1Char('0')),
                                    QStringLiteral("Preset %1").arg(i)});
        list.setSelectedRow(round * 100);
        list.scrollToRow(round * 100);
        fill += msSince(start);
        const auto painted = std::chrono::steady_clock::now();
        list.repaint();
        paint += msSince(painted);
    }
    std::printf("%-28s rounds %d  fill mean %.3f ms  repaint mean %.3f ms\n",
                "list box, 901 rows", rounds, fill / rounds, paint / rounds);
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
    ticker.stop();
    measureListFill(9);
    return 0;
}

// Bulk load and bulk dump of the whole image against the controller emulator at 1 ms per
// reply on the real clock, run by the real main window (offscreen) with the application's
// event pump and progress display, beside a bare exchange loop (drain, write, read) that
// sends the same reports to the same emulator in the same run. Prints, per round, the
// editor's time over the loop's, the editor's time over the protocol floor (reports x 1 ms),
// and the main thread's own work per exchange: its CPU time per exchange less the loop's.
//
// The editor's time runs from its confirmation box to its completion box: the hold command,
// every record, the release (and for the dump the reset), nothing of the 300 ms pause or the
// page redisplay after the box.
//
// Usage: transfer_bench [rounds]   (3 when not given)
#include <QApplication>

#include <time.h>

#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "connected_main.h"
#include "controller_emulator.h"
#include "device/frames.h"
#include "model/module1.h"
#include "transfer/dump_areas.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::microseconds kLatency{1000};

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Span {
    double wall = 0;  // seconds
    double cpu = 0;   // seconds of the main thread
    int reports = 0;
};

// Marks the span between a transfer's first box (the confirmation) and its last (the
// completion); answers OK to both.
class TimingPrompt : public model::Prompt {
public:
    bool ask(Form, const std::string& text) override
    {
        const auto now = Clock::now();
        const double cpu = threadCpuSeconds();
        if (m_boxes++ % 2 == 0) {
            m_start = now;
            m_cpuStart = cpu;
        } else {
            last.wall = std::chrono::duration<double>(now - m_start).count();
            last.cpu = cpu - m_cpuStart;
        }
        lastText = text;
        return true;
    }
    Span last;
    std::string lastText;

private:
    int m_boxes = 0;
    Clock::time_point m_start;
    double m_cpuStart = 0;
};

// The same reports as the editor's, each exchanged bare: drain, write, read.
Span bareLoop(testsupport::ControllerEmulator& emu, const std::vector<device::OutReport>& reports,
              const std::vector<std::chrono::milliseconds>& timeouts)
{
    auto port = device::openController(emu);
    const int before = emu.reportsWritten();
    const auto t0 = Clock::now();
    const double cpu0 = threadCpuSeconds();
    for (size_t i = 0; i < reports.size(); ++i) {
        if (timeouts[i].count() == 0)
            (void)device::send(*port, reports[i]);
        else
            (void)device::exchange(*port, reports[i], timeouts[i]);
    }
    Span span;
    span.wall = std::chrono::duration<double>(Clock::now() - t0).count();
    span.cpu = threadCpuSeconds() - cpu0;
    span.reports = emu.reportsWritten() - before;
    return span;
}

struct Plan {
    std::vector<device::OutReport> reports;
    std::vector<std::chrono::milliseconds> timeouts;  // 0: nothing is read (the reset)
    void add(const device::OutReport& r, std::chrono::milliseconds t)
    {
        reports.push_back(r);
        timeouts.push_back(t);
    }
};

Plan loadPlan()
{
    Plan plan;
    plan.add(device::holdCommand(), device::kCommandTimeout);
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int k = 0; k <= Module1::kLastRecord[area]; ++k)
            for (int j = 0; j <= Module1::kLastBlock[area]; ++j)
                plan.add(j == 0 ? device::recordRequest(area, k) : device::nextBlockRequest(), device::kBlockTimeout);
    plan.add(device::releaseCommand(), device::kCommandTimeout);
    return plan;
}

Plan dumpPlan()
{
    Plan plan;
    plan.add(device::holdCommand(), device::kCommandTimeout);
    for (const transfer::RecordRange& r : transfer::dumpPlan(transfer::DumpAll, 0, 0))
        for (int k = r.first; k <= r.last; ++k) {
            plan.add(device::recordWriteHeader(r.area, k), device::kBlockTimeout);
            for (int j = 0; j <= Module1::kLastBlock[r.area]; ++j)
                plan.add(device::blockReport(Module1::block(r.area, k, j)), device::kBlockTimeout);
        }
    plan.add(device::releaseCommand(), device::kCommandTimeout);
    plan.add(device::resetCommand(), std::chrono::milliseconds{0});
    return plan;
}

struct Row {
    double ratio = 0;     // editor over the bare loop
    double floor = 0;     // editor over reports x latency
    double ownWork = 0;   // main thread's CPU per exchange beyond the loop's, microseconds
    double lost = 0;      // editor's wall time per exchange beyond the loop's, microseconds
};

Row compare(const char* name, const Span& bare, const Span& editor, bool ok)
{
    Row row;
    const double exchanges = bare.reports;
    row.ratio = editor.wall / bare.wall;
    row.floor = editor.wall / (exchanges * std::chrono::duration<double>(kLatency).count());
    row.ownWork = (editor.cpu - bare.cpu) / exchanges * 1e6;
    row.lost = (editor.wall - bare.wall) / exchanges * 1e6;
    std::printf("%-5s %s reports %5d  bare %6.3f s  editor %6.3f s  editor/bare %.4f  editor/floor %.4f  "
                "cpu/exchange %5.1f us (bare %5.1f us, own work %5.1f us)  lost/exchange %6.1f us\n",
                name, ok ? "" : "FAILED", bare.reports, bare.wall, editor.wall, row.ratio, row.floor,
                editor.cpu / exchanges * 1e6, bare.cpu / exchanges * 1e6, row.ownWork, row.lost);
    std::fflush(stdout);
    return row;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    // The emulator sleeps until each reply is ready; the kernel's default timer slack
    // (50 us) would add to every sleep, in both loops alike.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    Module1::reset();

    testsupport::ControllerEmulator emu;
    emu.fillPattern(3);
    emu.setLatency(kLatency, testsupport::ControllerEmulator::Clock::Real);
    TimingPrompt prompt;
    Main window(Main::Deps{&emu, &prompt, nullptr});  // the application's own event pump
    support::showConnected(window);
    window.ActMainBtn(0);  // LOAD and DUMP are pressed on the transfer page
    if (Module1::ConnectDevice != 2) {
        std::printf("the emulated controller did not connect\n");
        return 1;
    }

    const Plan load = loadPlan();
    std::vector<Row> loads, dumps;
    for (int round = 0; round < rounds; ++round) {
        const Span bareLoad = bareLoop(emu, load.reports, load.timeouts);
        window.Ctn_Trn1->Btn_TransLoad_Action();
        const bool loaded = prompt.lastText == "Data Load is complete.";
        loads.push_back(compare("LOAD", bareLoad, prompt.last, loaded));

        const Plan dump = dumpPlan();  // the image as the load left it
        const Span bareDump = bareLoop(emu, dump.reports, dump.timeouts);
        (void)window.Ctn_Trn1->session().dump(transfer::DumpAll, 0, 0);
        const bool dumped = prompt.lastText == "Data Dump is complete.";
        dumps.push_back(compare("DUMP", bareDump, prompt.last, dumped));
    }

    auto column = [](const std::vector<Row>& rows, double Row::*field) {
        std::vector<double> v;
        for (const Row& r : rows)
            v.push_back(r.*field);
        return median(v);
    };
    std::printf("median of %d: LOAD editor/bare %.4f (goal at most 1.01), own work %.1f us/exchange; "
                "DUMP editor/bare %.4f, own work %.1f us/exchange\n",
                rounds, column(loads, &Row::ratio), column(loads, &Row::ownWork), column(dumps, &Row::ratio),
                column(dumps, &Row::ownWork));
    return 0;
}

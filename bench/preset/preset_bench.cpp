// Selecting a preset redraws the whole preset page from its record. Measures the mean
// time of a selection over all 901 presets, each holding a pedal set-up and sixteen MIDI
// messages of every type, and prints it.
#include <QApplication>

#include <chrono>
#include <cstdio>

#include "model/defaults.h"
#include "model/main_hub.h"
#include "model/titles.h"
#include "pages/preset/ctn_pst.h"
#include "support/quiet_hub.h"
#include "support/shot.h"

int main(int argc, char* argv[])
{
    support::OffscreenApplication app(argc, argv);
    model::DataDefault();
    for (int n = 0; n < Module1::kPresetCount; ++n) {
        auto& r = Module1::DataPst[static_cast<size_t>(n)];
        r[104] = static_cast<Module1::Byte>(n % 2);  // every other preset: pedal mode Preset
        for (int k = 0; k < 16; ++k) {
            r[static_cast<size_t>(112 + 4 * k)] = static_cast<Module1::Byte>((n + k) % 8);
            r[static_cast<size_t>(113 + 4 * k)] = static_cast<Module1::Byte>(k % 2);
            r[static_cast<size_t>(114 + 4 * k)] = static_cast<Module1::Byte>(k * 3);
        }
    }
    model::ReadTtl();
    // Counts the recalls, so the figure covers the whole selection handler.
    support::RecallCountingHub hub;
    Ctn_Pst page(hub);
    page.Tmr_CopyPst->setRunMode(toolkit::Timer::Off);
    page.DisplayInitial(0);
    page.show();
    QApplication::processEvents();

    using Clock = std::chrono::steady_clock;
    const int rounds = 3;
    double total = 0;
    double worst = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int n = 0; n < Module1::kPresetCount; ++n) {
            const int row = (n + 1) % Module1::kPresetCount;  // never the row already shown
            const auto start = Clock::now();
            page.Lbx_PstPst->setSelectedRow(row);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            total += ms;
            worst = std::max(worst, ms);
        }
    }
    const double mean = total / (rounds * Module1::kPresetCount);
    std::printf("preset selection (full page redraw): mean %.3f ms, worst %.3f ms over %d selections "
                "(goal: mean under 5 ms)\n",
                mean, worst, rounds * Module1::kPresetCount);
    std::printf("recalls asked: %d\n", hub.recalls);
    return mean < 5.0 ? 0 : 1;
}

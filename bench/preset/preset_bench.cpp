// Selecting a preset redraws the whole preset page from its record. Measures the mean
// time of a selection over all 901 presets, each holding a pedal set-up and sixteen MIDI
// messages of every type, with and without the painting of the controls it changed, and
// prints it.
#include <QApplication>

#include <cstdio>

#include "model/defaults.h"
#include "model/main_hub.h"
#include "model/titles.h"
#include "page_timing.h"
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

    const bench::StepTimes t = bench::timeSteps(Module1::kPresetCount, 3, [&](int n) {
        page.Lbx_PstPst->setSelectedRow((n + 1) % Module1::kPresetCount);  // never the row already shown
    });
    const bool met = bench::report("preset selection (full page redraw)", t, "selections");
    std::printf("recalls asked: %d\n", hub.recalls);
    return met ? 0 : 1;
}

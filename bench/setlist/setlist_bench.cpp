// Choosing a song redraws the song's slots, tempo and title (and recalls its first
// preset); choosing a setlist rewrites its 120 song slots. Measures the mean time of each
// choice over all 900 songs and all 64 setlists, with nine slots per song, with and without
// the painting of the controls it changed, and prints them.
#include <QApplication>

#include <cstdio>

#include "model/defaults.h"
#include "model/titles.h"
#include "page_timing.h"
#include "pages/setlist/ctn_ss.h"
#include "support/quiet_hub.h"
#include "support/shot.h"

int main(int argc, char* argv[])
{
    support::OffscreenApplication app(argc, argv);
    model::DataDefault();
    Module1::DataGlb[29] = 9;
    for (int n = 0; n < Module1::kSongCount; ++n)
        for (int k = 0; k < 9; ++k) {
            auto& r = Module1::DataSng[static_cast<size_t>(n)];
            const int p = (n * 9 + k) % 900;
            r[static_cast<size_t>(4 * k)] = static_cast<Module1::Byte>(p / 256);
            r[static_cast<size_t>(4 * k + 1)] = static_cast<Module1::Byte>(p % 256);
            r[static_cast<size_t>(4 * k + 2)] = static_cast<Module1::Byte>(39 + (n + k) % 173);
        }
    for (int t = 0; t < Module1::kSetlistCount; ++t)
        for (int j = 0; j < 120; ++j) {
            const int s = (t * 120 + j) % 900;
            Module1::DataSet[static_cast<size_t>(t)][static_cast<size_t>(2 * j)] = static_cast<Module1::Byte>(s / 256);
            Module1::DataSet[static_cast<size_t>(t)][static_cast<size_t>(2 * j + 1)] = static_cast<Module1::Byte>(s % 256);
        }
    model::ReadTtl();
    // Counts the recalls, so the figure covers the whole selection handler.
    support::RecallCountingHub hub;
    Ctn_Ss page(hub);
    page.Tmr_CopySng->setRunMode(toolkit::Timer::Off);
    page.Tmr_CopySet->setRunMode(toolkit::Timer::Off);
    page.DisplayInitial();
    page.show();
    QApplication::processEvents();

    const int rounds = 3;
    // Each choice is of a row other than the one shown.
    const bench::StepTimes songs = bench::timeSteps(Module1::kSongCount, rounds, [&](int n) {
        page.Lbx_SsSng->setSelectedRow((n + 1) % Module1::kSongCount);
    });
    const bench::StepTimes setlists = bench::timeSteps(Module1::kSetlistCount, rounds * 5, [&](int n) {
        page.Lbx_SsSet->setSelectedRow((n + 1) % Module1::kSetlistCount);
    });
    const bool songsMet = bench::report("song choice (slots, tempo, title)", songs, "choices");
    const bool setlistsMet = bench::report("setlist choice (120 song slots)", setlists, "choices");
    std::printf("recalls asked: %d (one per song choice)\n", hub.recalls);
    return songsMet && setlistsMet ? 0 : 1;
}

// Choosing a song redraws the song's slots, tempo and title (and recalls its first
// preset); choosing a setlist rewrites its 120 song slots. Measures the mean time of each
// choice over all 900 songs and all 64 setlists, the lists painted at once after each,
// with nine slots per song, and prints them.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "model/defaults.h"
#include "model/titles.h"
#include "pages/setlist/ctn_ss.h"
#include "support/quiet_hub.h"
#include "support/shot.h"

namespace {

struct Figure {
    double mean = 0;
    double worst = 0;
    int choices = 0;
};

template <class Choose>
Figure measure(int count, int rounds, Choose choose)
{
    using Clock = std::chrono::steady_clock;
    Figure f;
    double total = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int n = 0; n < count; ++n) {
            const auto start = Clock::now();
            choose((n + 1) % count);  // never the row already shown
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            total += ms;
            f.worst = std::max(f.worst, ms);
            ++f.choices;
        }
    }
    f.mean = total / f.choices;
    return f;
}

}  // namespace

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
    const Figure songs = measure(Module1::kSongCount, rounds, [&](int row) {
        page.Lbx_SsSng->setSelectedRow(row);
        for (QWidget* w : {page.Lbx_SsSng->viewport(), page.Lbx_SsPstInSng->viewport(), page.Lbx_SsAvPst->viewport(),
                           static_cast<QWidget*>(page.Dcb_SngBpm), static_cast<QWidget*>(page.Txf_SsSngTtl)})
            w->repaint();
    });
    const Figure setlists = measure(Module1::kSetlistCount, rounds * 5, [&](int row) {
        page.Lbx_SsSet->setSelectedRow(row);
        for (QWidget* w : {page.Lbx_SsSet->viewport(), page.Lbx_SsSngInSet->viewport(), page.Lbx_SsAvSng->viewport(),
                           static_cast<QWidget*>(page.Txf_SsSetTtl)})
            w->repaint();
    });
    std::printf("song choice (slots, tempo, title, lists painted): mean %.3f ms, worst %.3f ms over %d choices "
                "(goal: mean under 5 ms)\n",
                songs.mean, songs.worst, songs.choices);
    std::printf("setlist choice (120 song slots, lists painted): mean %.3f ms, worst %.3f ms over %d choices "
                "(goal: mean under 5 ms)\n",
                setlists.mean, setlists.worst, setlists.choices);
    std::printf("recalls asked: %d (one per song choice)\n", hub.recalls);
    return songs.mean < 5.0 && setlists.mean < 5.0 ? 0 : 1;
}

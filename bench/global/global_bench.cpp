// Opening the global settings page: `DisplayInitial` empties and names the five lists'
// rows and runs its nine fills (MIDI grid and popups, device list and editors, the 1,024
// SysEx cells, AUDIO and OTHERS lists and popups). Measures the mean time over repeated
// displays of a shown page whose SysEx memory holds data in every byte, and prints it.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "model/defaults.h"
#include "model/titles.h"
#include "pages/global/ctn_glb.h"
#include "support/quiet_hub.h"
#include "support/shot.h"

int main(int argc, char* argv[])
{
    support::OffscreenApplication app(argc, argv);
    model::DataDefault();
    for (size_t r = 0; r < Module1::DataSys.size(); ++r)
        for (size_t i = 0; i < Module1::DataSys[r].size(); ++i)
            Module1::DataSys[r][i] = static_cast<Module1::Byte>((r * 256 + i) % 0x81);
    Module1::DataGlb[27] = 12;  // a setlist mode: the Operation Mode row shows a title
    model::ReadTtl();
    support::QuietHub hub;
    Ctn_Glb page(hub);
    page.DisplayInitial();
    page.show();
    QApplication::processEvents();

    using Clock = std::chrono::steady_clock;
    const int rounds = 200;
    double total = 0;
    double worst = 0;
    for (int n = 0; n < rounds; ++n) {
        const auto start = Clock::now();
        page.DisplayInitial();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += ms;
        worst = std::max(worst, ms);
        QApplication::processEvents();  // the repaint the display asked for, outside the figure
    }
    const double mean = total / rounds;
    std::printf("global page initial display (nine fills): mean %.3f ms, worst %.3f ms over %d displays "
                "(goal: mean under 5 ms)\n",
                mean, worst, rounds);
    return mean < 5.0 ? 0 : 1;
}

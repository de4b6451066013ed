// Opening the global settings page: `DisplayInitial` empties and names the five lists'
// rows and runs its nine fills (MIDI grid and popups, device list and editors, the 1,024
// SysEx cells, AUDIO and OTHERS lists and popups). Measures the mean time over repeated
// displays of a shown page whose SysEx memory holds data in every byte, with and without
// the painting of the controls it changed, and prints it.
#include <QApplication>

#include "model/defaults.h"
#include "model/titles.h"
#include "page_timing.h"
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

    const bench::StepTimes t = bench::timeSteps(200, 1, [&](int) { page.DisplayInitial(); });
    return bench::report("global page initial display (nine fills)", t, "displays") ? 0 : 1;
}

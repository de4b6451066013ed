// Selecting a switch redraws the switch area and the action editor from the switch
// record. Measures the mean time of a selection over all 96 switches (a page step to
// reach each page, then a click on each switch), each switch holding eight audio
// assignments and eight MIDI messages in both halves, with and without the painting
// of the controls it changed, and prints it.
#include <QApplication>

#include "model/defaults.h"
#include "model/titles.h"
#include "page_timing.h"
#include "pages/switch/ctn_sw.h"
#include "support/quiet_hub.h"
#include "support/shot.h"

int main(int argc, char* argv[])
{
    support::OffscreenApplication app(argc, argv);
    model::DataDefault();
    for (int a = 0; a < Module1::kSwitchCount; ++a) {
        auto& r = Module1::DataSw[static_cast<size_t>(a)];
        for (int h : {0, 56}) {
            r[static_cast<size_t>(h)] = static_cast<Module1::Byte>(a % 18);
            for (int j = 0; j < 8; ++j) {
                r[static_cast<size_t>(h + 8 + j)] = static_cast<Module1::Byte>((a + j) % 24 + 128 * (j % 2));
                r[static_cast<size_t>(h + 16 + 5 * j)] = static_cast<Module1::Byte>((a + j) % 8);
                r[static_cast<size_t>(h + 17 + 5 * j)] = static_cast<Module1::Byte>(j % 4);
                r[static_cast<size_t>(h + 18 + 5 * j)] = static_cast<Module1::Byte>(j * 11);
                r[static_cast<size_t>(h + 19 + 5 * j)] = static_cast<Module1::Byte>(j * 13);
            }
        }
    }
    model::ReadTtl();
    support::TitleHub hub;
    Ctn_Sw page(hub);
    page.Tmr_CopySw->setRunMode(toolkit::Timer::Off);
    page.DisplayInitial();
    page.show();
    QApplication::processEvents();

    const bench::StepTimes t = bench::timeSteps(Module1::kSwitchCount, 5, [&](int n) {
        // The first switch of each page comes with the page step, of the first page with
        // the display of the page.
        const int p = model::sw::pageOf(n);
        const int s = model::sw::switchOf(n);
        if (s != 0)
            page.Ovl_SwSw[static_cast<size_t>(s)]->onMouseDown(10, 10);
        else if (p == 0)
            page.DisplayInitial();
        else
            page.Btn_SwPgUp_Action();
    });
    return bench::report("switch selection (full redraw of both halves of the page)", t, "selections") ? 0 : 1;
}

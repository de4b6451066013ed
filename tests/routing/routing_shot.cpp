// Writes a picture of the preset page showing a routing grid with a second path and a
// carry-over loop, built by clicks and button presses from the factory grid:
//     routing_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>
#include <QTest>

#include <cstdio>
#include <string>

#include "app/pictures.h"
#include "model/defaults.h"
#include "model/main_hub.h"
#include "model/titles.h"
#include "pages/preset/ctn_pst.h"
#include "support/quiet_hub.h"
#include "support/shot.h"

namespace {

routing::RoutingPictures namedPictures()
{
    static const char* const kTags[] = {"IN",  "BF",  "L0102", "L03", "L04", "L05", "L06",
                                        "L07", "L08", "L09",   "L10", "L11", "L12", "VA",
                                        "VB",  "OL",  "OR",    "Dash", "Bnk"};
    routing::RoutingPictures p;
    for (size_t i = 0; i < p.normal.size(); ++i) {
        auto named = [&](const char* form) {
            std::string name(form);
            name.append(kTags[i]);
            return pictures::byName(name);
        };
        p.normal[i] = named("n");
        p.selected[i] = named("c");
        p.small[i] = named("sn");
        p.smallSelected[i] = named("sc");
    }
    for (size_t k = 0; k < p.connectors.size(); ++k) {
        std::string name("nSg0");
        name.append(std::to_string(k + 1));
        p.connectors[k] = pictures::byName(name);
    }
    return p;
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* path = support::shotPath(argc, argv, "routing_shot");
    if (path == nullptr)
        return 2;
    support::ShotApplication app(argc, argv);
    model::DataDefault();
    model::ReadTtl();
    support::TitleHub hub;
    Ctn_Pst page(hub);
    page.Tmr_CopyPst->setRunMode(toolkit::Timer::Off);
    page.setRoutingPictures(namedPictures());
    page.DisplayInitial(0);
    page.show();
    // A second path from loop 5 on, loop 5 moved down into it in front of Volume B and
    // marked carry-over; then loop 12 selected.
    QTest::mouseClick(page.Cv_Lp006, Qt::LeftButton);
    QTest::mouseClick(page.Btn_PstRtSplit, Qt::LeftButton);
    QTest::mouseClick(page.Btn_PstRtDown, Qt::LeftButton);
    QTest::mouseClick(page.Btn_PstRtCarry, Qt::LeftButton);
    QTest::mouseClick(page.Cv_Lp012, Qt::LeftButton);
    if (support::saveShot(page, path) != 0)
        return 1;
    for (int line = 0; line < 2; ++line) {
        for (int c = 0; c < 16; ++c)
            std::printf("%3d", Module1::DataPst[0][56 + 16 * line + c]);
        std::printf("\n");
    }
    return 0;
}

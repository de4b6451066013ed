// Writes a picture of the songs and setlists page with a few titled songs, a song with
// its nine slots and a setlist built from them:
//     setlist_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>

#include <string>

#include "model/defaults.h"
#include "model/titles.h"
#include "pages/setlist/ctn_ss.h"
#include "support/quiet_hub.h"
#include "support/shot.h"

namespace {

void title(std::span<Module1::Byte> field, const char* text) { model::writeTitle(text, field); }

}  // namespace

int main(int argc, char* argv[])
{
    const char* path = support::shotPath(argc, argv, "setlist_shot");
    if (path == nullptr)
        return 2;
    support::ShotApplication app(argc, argv);
    model::DataDefault();
    Module1::DataGlb[29] = 6;
    const char* songTitles[] = {"Opener", "Long Road", "Midnight Blue", "Ballad", "Encore"};
    for (int n = 0; n < 5; ++n)
        title(std::span(Module1::DataSng[static_cast<size_t>(n)]).subspan(48, 16), songTitles[n]);
    const char* presetTitles[] = {"Clean", "Crunch", "Lead", "Ambient", "Solo Boost", "Acoustic"};
    for (int n = 0; n < 6; ++n)
        title(std::span(Module1::DataPst[static_cast<size_t>(n + 10)]).subspan(176, 16), presetTitles[n]);
    auto& song = Module1::DataSng[2];
    for (int k = 0; k < 6; ++k) {
        song[static_cast<size_t>(4 * k + 1)] = static_cast<Module1::Byte>(10 + k);
        song[static_cast<size_t>(4 * k + 2)] = static_cast<Module1::Byte>(k == 2 ? 120 : 39);
    }
    title(std::span(Module1::DataSet[0]).subspan(240, 16), "Friday Gig");
    const int order[] = {0, 2, 1, 3, 4};
    for (int j = 0; j < 5; ++j)
        Module1::DataSet[0][static_cast<size_t>(2 * j + 1)] = static_cast<Module1::Byte>(order[j]);
    model::ReadTtl();
    support::TitleHub hub;
    Ctn_Ss page(hub);
    page.Tmr_CopySng->setRunMode(toolkit::Timer::Off);
    page.Tmr_CopySet->setRunMode(toolkit::Timer::Off);
    page.DisplayInitial();
    page.show();
    page.Lbx_SsSng->setSelectedRow(2);
    page.Lbx_SsPstInSng->setSelectedRow(2);
    page.Lbx_SsSngInSet->setSelectedRow(1);
    QApplication::processEvents();
    return support::saveShot(page, path);
}

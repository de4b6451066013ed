// Writes a picture of the global settings page with the factory image, the expression
// pedal in use, a few SysEx messages, the XPDL row of the MIDI grid and device 3 chosen,
// and the OTHERS box editing its Hold Switch Time row:
//     global_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>
#include "model/defaults.h"
#include "model/titles.h"
#include "pages/global/ctn_glb.h"
#include "support/quiet_hub.h"
#include "support/shot.h"

int main(int argc, char* argv[])
{
    const char* path = support::shotPath(argc, argv, "global_shot");
    if (path == nullptr)
        return 2;
    support::ShotApplication app(argc, argv);
    model::DataDefault();
    // A universal non-real-time message and a short manufacturer message.
    const Module1::Byte first[] = {0x7E, 0x7F, 0x06, 0x01};
    const Module1::Byte second[] = {0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00};
    std::copy(std::begin(first), std::end(first), Module1::DataSys[0].begin());
    std::copy(std::begin(second), std::end(second), Module1::DataSys[0].begin() + 16);
    // The pedal as expression pedal on device 3, CC# 011 from 000 to 127.
    Module1::DataGlb[6] = 0;
    Module1::DataGlb[7] = 2;
    Module1::DataGlb[8] = 11;
    Module1::DataGlb[9] = 127;
    Module1::DataGlb[10] = 0;
    Module1::DataGlb[11] = 10;
    model::ReadTtl();
    support::QuietHub hub;
    Ctn_Glb page(hub);
    page.DisplayInitial();
    page.show();
    QApplication::processEvents();
    page.Lbx_GlbMidi_CellClick(2, 1, 0, 0);
    page.Lbx_GlbMidi->setSelectedRow(2);
    page.Lbx_GlbDev_CellClick(2, 1, 0, 0);
    page.Lbx_GlbDev->setSelectedRow(2);
    page.Lbx_GlbAud->setSelectedRow(1);
    page.Lbx_GlbOth->setSelectedRow(7);
    QApplication::processEvents();
    return support::saveShot(page, path);
}

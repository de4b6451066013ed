// Copying the device image as a whole.
#include "model/image_snapshot.h"

namespace model {

ImageSnapshot ImageSnapshot::capture()
{
    ImageSnapshot s;
    s.pst = Module1::DataPst;
    s.sng = Module1::DataSng;
    s.set = Module1::DataSet;
    s.sw = Module1::DataSw;
    s.pgTtl = Module1::DataPgTtl;
    s.sys = Module1::DataSys;
    s.devTtl = Module1::DataDevTtl;
    s.devInfo = Module1::DataDevInfo;
    s.glb = Module1::DataGlb;
    s.sec = Module1::DataSec;
    return s;
}

void ImageSnapshot::restore() const
{
    // Overwrites all ten areas without any check, the security area with its version stamp
    // included.
    Module1::DataPst = pst;
    Module1::DataSng = sng;
    Module1::DataSet = set;
    Module1::DataSw = sw;
    Module1::DataPgTtl = pgTtl;
    Module1::DataSys = sys;
    Module1::DataDevTtl = devTtl;
    Module1::DataDevInfo = devInfo;
    Module1::DataGlb = glb;
    Module1::DataSec = sec;
}

// The span points into this snapshot, so writes through it change the copy, and it must not
// outlive the snapshot.
std::span<Module1::Byte> ImageSnapshot::record(int area, int index)
{
    // Guards the table indexing below. Areas held as a single table ignore the index once it has
    // passed here.
    if (!Module1::isRecord(area, index))
        return {};
    switch (area) {
    case Module1::AreaPst: return pst[index];
    case Module1::AreaSng: return sng[index];
    case Module1::AreaSet: return set[index];
    case Module1::AreaSw: return sw[index];
    case Module1::AreaPgTtl: return pgTtl;
    case Module1::AreaSys: return sys[index];
    case Module1::AreaDevTtl: return devTtl;
    case Module1::AreaDevInfo: return devInfo;
    case Module1::AreaGlb: return glb;
    case Module1::AreaSec: return sec;
    default: return {};
    }
}

std::span<const Module1::Byte> ImageSnapshot::record(int area, int index) const
{
    // Reuses the lookup above. Casting const away is sound because that overload modifies no
    // member, and the result becomes read-only again on return.
    return const_cast<ImageSnapshot*>(this)->record(area, index);
}

}  // namespace model

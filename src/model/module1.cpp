// Addressing of records and blocks, and the program-start state.
#include "model/module1.h"

namespace Module1 {

std::span<Byte> record(int area, int index)
{
    if (!isRecord(area, index))
        return {};
    switch (area) {
    case AreaPst: return DataPst[index];
    case AreaSng: return DataSng[index];
    case AreaSet: return DataSet[index];
    case AreaSw: return DataSw[index];
    case AreaPgTtl: return DataPgTtl;
    case AreaSys: return DataSys[index];
    case AreaDevTtl: return DataDevTtl;
    case AreaDevInfo: return DataDevInfo;
    case AreaGlb: return DataGlb;
    case AreaSec: return DataSec;
    default: return {};
    }
}

std::span<Byte, kBlockSize> block(int area, int index, int blockNo)
{
    const std::span<Byte> rec = record(area, index);
    if (blockNo < 0 || static_cast<size_t>(blockNo + 1) * kBlockSize > rec.size()) {
        // An address outside the image lands in a scratch block: it reads as zeros and
        // keeps nothing, so no table beside the addressed one is ever touched.
        static std::array<Byte, kBlockSize> scratch{};
        scratch.fill(0);
        return scratch;
    }
    return rec.subspan(static_cast<size_t>(blockNo) * kBlockSize).first<kBlockSize>();
}

void reset()
{
    DataPst = {};
    DataSng = {};
    DataSet = {};
    DataSw = {};
    DataPgTtl = {};
    DataSys = {};
    DataDevTtl = {};
    DataDevInfo = {};
    DataGlb = {};
    DataSec = {};
    TtlPst = {};
    TtlSng = {};
    TtlSet = {};
    TtlSw = {};
    TtlPg = {};
    TtlDev = {};
    DevOffSet = {};
    BufferOut.fill(0);
    BufferIn.fill(0);
    BufferData = {};
    Version = {};
    BcdNum = {};
    ForceQuit = OutOfFw = Admin = AddDumpArea = ChkBitError = 0;
    ConnectDevice = ConnectDeviceOld = 0;
    CopyWhat = CopyArea = CopyAdd = CopyDone = 0;
}

}  // namespace Module1

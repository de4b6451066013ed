// The factory default image, record by record. Each builder first fills its record with
// the base value and then writes the fields, so every byte is written.
#include "model/defaults.h"

#include <algorithm>
#include <array>

#include "model/codes.h"
#include "model/global_area.h"
#include "model/image_snapshot.h"
#include "model/preset_record.h"
#include "model/song_record.h"
#include "model/switch_record.h"
#include "model/tables.h"
#include "model/titles.h"

namespace model {

namespace {

using Module1::Byte;

// Does no bounds check of its own, so the caller must have passed fits() first. The array's own
// length sets how many bytes are written from `first` on.
template <size_t N>
void fillFrom(std::span<Byte> rec, int first, const std::array<Byte, N>& values)
{
    std::copy(values.begin(), values.end(), rec.begin() + first);
}

// `last` is inclusive, hence the + 1: the call with 40 and 55 writes 16 bytes.
void fillRange(std::span<Byte> rec, int first, int last, Byte value)
{
    std::fill(rec.begin() + first, rec.begin() + last + 1, value);
}

// 48 is ASCII '0', so the result is a digit only for d in 0..9; nothing checks it.
char digit(int64_t d) { return static_cast<char>(d + 48); }

// Digits of number n + 1 through BcdConv: three or the last two.
std::string numberedTitle(std::string_view prefix, int number, bool threeDigits)
{
    // The digits come back in the shared Module1::BcdNum, so each title overwrites the previous
    // digits and they must be read before another conversion runs.
    Module1::BcdConv(number);
    std::string text(prefix);
    // Setlist numbers end at 64 and drop the leading digit; preset and song numbers reach 900 and
    // need all three.
    if (threeDigits)
        text += digit(Module1::BcdNum[0]);
    text += digit(Module1::BcdNum[1]);
    text += digit(Module1::BcdNum[2]);
    return text;
}

// The switch default template: the values the table gives (h + 2 is always 128, the
// reserved bytes and audio assignment 2 always 0).
struct SwitchTemplate {
    const char* title;
    Byte type;
    Byte param;
    Byte led;
    Byte audio1;
    Byte holdType;
    Byte holdLed;
};

constexpr SwitchTemplate kNone = {"None", 0, 0, 0, 0, 0, 0};

// Maps a switch address to its default. The tests run top down and the first match wins, so the
// switch 7 rule takes its address on every page before a later case can.
SwitchTemplate switchTemplate(int a)
{
    // Switch 7 of every page: page up, IA store on hold.
    if (sw::switchOf(a) == 6)
        return {"PG+/Store", SwPageUp, 0, kLedPurple, 0, SwIaStore, 0};
    static constexpr const char* kPresetTitles[5] = {"Preset1", "Preset2", "Preset3", "Preset4", "Preset5"};
    static constexpr const char* kLoopTitles[12] = {"Loop.1", "Loop.2", "Loop.3", "Loop.4", "Loop.5", "Loop.6",
                                                    "Loop.7", "Loop.8", "Loop.9", "Loop.10", "Loop.11", "Loop.12"};
    static constexpr const char* kFuncTitles[4] = {"Func.1", "Func.2", "Func.3", "Func.4"};
    // The parameter is the zero-based preset index while the title counts from one: address 3
    // gives "Preset4" with parameter 3.
    if (a >= 0 && a <= 4)
        return {kPresetTitles[a], SwPreset, static_cast<Byte>(a), kLedBlue, 0, 0, 0};
    // `n` is the loop number from 1, stored unchanged as the audio assignment; only the title
    // lookup shifts it to a zero-based index.
    auto loop = [&](int n) {
        return SwitchTemplate{kLoopTitles[n - 1], SwIa, 0, kLedRed, static_cast<Byte>(n), 0, 0};
    };
    auto ia = [](const char* title, int target) {
        return SwitchTemplate{title, SwIa, 0, kLedRed, static_cast<Byte>(target), 0, 0};
    };
    // The same type goes to press and hold, so both do the same step, but the hold LED stays 0.
    auto step = [](const char* title, int type) {
        return SwitchTemplate{title, static_cast<Byte>(type), 0, kLedPurple, 0, static_cast<Byte>(type), 0};
    };
    // Loop numbering runs on through three separate address runs, each with its own offset: 12..17
    // give loops 1..6, 19..21 give 7..9 and 24..26 give 10..12.
    if (a >= 12 && a <= 17)
        return loop(a - 11);
    if (a >= 19 && a <= 21)
        return loop(a - 12);
    if (a >= 24 && a <= 26)
        return loop(a - 14);
    // Func.1 sits apart at address 29 with assignment 19. Addresses 31..33 carry on from it: 31
    // takes title index 1, "Func.2", and assignment 20.
    if (a >= 31 && a <= 33)
        return ia(kFuncTitles[a - 30], 20 + (a - 31));
    switch (a) {
    case 5: return {"Tap", SwTapTempo, 0, kLedPurple, 0, 0, 0};
    case 7: return {"Mute", SwIa, kFlagClrPst, kLedRed, 23, 0, 0};
    // The two bank switches are the only templates with a non-zero hold LED, so they are the only
    // ones the SwitchDefault argument of defaultSwitch can change.
    case 8: return {"Bank-", SwBankDown, 0, kLedPurple, 0, SwBankDown, kLedPurple};
    case 9: return {"Bank+", SwBankUp, 0, kLedPurple, 0, SwBankUp, kLedPurple};
    case 27: return ia("Vol.A", 13);
    case 28: return ia("Vol.B", 14);
    case 29: return ia(kFuncTitles[0], 19);
    case 36: return ia("Out.L", 17);
    case 37: return ia("Out.R", 18);
    case 38: return ia("Buf.In", 15);
    case 39: return step("Vol.A-", SwVolADown);
    case 40: return step("Vol.B-", SwVolBDown);
    case 41: return step("Pst.BPM-", SwBpmDown);
    case 43: return step("Vol.A+", SwVolAUp);
    case 44: return step("Vol.B+", SwVolBUp);
    case 45: return step("Pst.BPM+", SwBpmUp);
    case 48: return ia("Buf.Out", 16);
    default: return kNone;
    }
}

// Checks a minimum only: a longer span passes, and the builders that name a record size then write
// just that many bytes from its start.
bool fits(std::span<Byte> rec, int size) { return rec.size() >= static_cast<size_t>(size); }

}  // namespace

void defaultPreset(int index, std::span<Byte> rec)
{
    if (!fits(rec, preset::kSize))
        return;
    // Any index above the range becomes the global preset, so 901 is built as 900.
    const int n = std::clamp(index, 0, preset::kGlobal);
    // Every field not named below keeps this 0, so the fill has to come before the other writes.
    std::fill(rec.begin(), rec.begin() + preset::kSize, Byte{0});
    rec[6] = 7;   // page 3: switches 1..3 (Out.L, Out.R, Buf.In) on
    rec[8] = 1;   // page 4: switch 1 (Buf.Out) on
    rec[preset::kVolumeA] = kVolumeUnity;
    rec[preset::kVolumeB] = kVolumeUnity;
    fillRange(rec, 40, 55, ElEmpty);
    // In row 0 the element code equals the cell's position for cells 0..13; cells 14 and 15 are
    // set apart below.
    for (int c = 0; c <= 13; ++c)
        rec[static_cast<size_t>(preset::cellOffset(0, c))] = static_cast<Byte>(c);
    rec[static_cast<size_t>(preset::cellOffset(0, 14))] = ElOutL;
    rec[static_cast<size_t>(preset::cellOffset(0, 15))] = ElEmpty;
    // Row 1 starts with 13 empty cells; its last three are written singly, so all 16 cells of the
    // row are covered.
    fillRange(rec, preset::cellOffset(1, 0), preset::cellOffset(1, 12), ElEmpty);
    rec[static_cast<size_t>(preset::cellOffset(1, 13))] = ElVolB;
    rec[static_cast<size_t>(preset::cellOffset(1, 14))] = ElOutR;
    rec[static_cast<size_t>(preset::cellOffset(1, 15))] = ElEmpty;
    fillRange(rec, preset::kReserved2, preset::kReserved2End, ElEmpty);
    rec[preset::kPedalMode] = 0;
    // Fills five consecutive bytes from the pedal device on, so the order of the values must
    // follow the record layout.
    fillFrom(rec, preset::kPedalDevice, std::array<Byte, 5>{0, 128, 127, 0, 128});
    rec[preset::kReserved3] = 0;
    rec[preset::kTempo] = kBpmGlobal;
    // MIDI data bytes end at 127, so only presets 0..127 get a message with their own index as its
    // number. Preset 127 sends 127; from 128 on the message bytes stay 0.
    if (n < 128) {
        rec[preset::kMessages] = MsgPc;
        rec[preset::kMessages + 2] = static_cast<Byte>(n);
    }
    // The global preset has a fixed title and skips the conversion, which would otherwise number
    // it 901.
    const std::string title = n == preset::kGlobal ? std::string("Global.Pst") : numberedTitle("Preset.", n + 1, true);
    writeTitle(title, rec.subspan(preset::kTitle, preset::kTitleSize));
}

void defaultSong(int index, std::span<Byte> rec)
{
    if (!fits(rec, song::kSize))
        return;
    const int n = std::clamp(index, 0, song::kCount - 1);
    std::fill(rec.begin(), rec.begin() + song::kSize, Byte{0});
    // Slot k refers to preset k in every song, so default songs differ only in their titles.
    for (int k = 0; k < song::kSlotCount; ++k) {
        song::setSlotPreset(rec, k, k);
        song::setSlotTempo(rec, k, kBpmGlobal);
    }
    writeTitle(numberedTitle("Song.", n + 1, true), rec.subspan(song::kTitle, song::kTitleSize));
}

void defaultSetlist(int index, std::span<Byte> rec)
{
    if (!fits(rec, setlist::kSize))
        return;
    const int n = std::clamp(index, 0, setlist::kCount - 1);
    // There is no base fill in this builder: the slot writes and the title are all that set the
    // record's bytes.
    for (int j = 0; j < setlist::kSlotCount; ++j)
        setlist::setSlotSong(rec, j, j);
    writeTitle(numberedTitle("Setlist.", n + 1, false), rec.subspan(setlist::kTitle, setlist::kTitleSize));
}

void defaultSwitch(int address, std::span<Byte> rec, SwitchDefault kind)
{
    if (!fits(rec, sw::kSize))
        return;
    const int a = std::clamp(address, 0, sw::kCount - 1);
    // The two fills meet at 121 and 122 and cover all 128 bytes, the last six with spaces instead
    // of zeros.
    fillRange(rec, 0, 121, 0);
    fillRange(rec, 122, 127, ' ');
    const SwitchTemplate t = switchTemplate(a);
    rec[sw::kNormal + sw::kType] = t.type;
    rec[sw::kNormal + sw::kParam] = t.param;
    rec[sw::kNormal + sw::kReserved2] = sw::kHalfMark;
    rec[sw::kNormal + sw::kLed] = t.led;
    rec[sw::kNormal + sw::kAudio] = t.audio1;
    rec[sw::kHold + sw::kType] = t.holdType;
    rec[sw::kHold + sw::kParam] = 0;
    rec[sw::kHold + sw::kReserved2] = sw::kHalfMark;
    // The only byte that depends on `kind`; Byte{0} gives both branches the same type.
    rec[sw::kHold + sw::kLed] = kind == SwitchDefault::Factory ? t.holdLed : Byte{0};
    (void)applyTitleRule(std::string_view(t.title), rec.subspan(sw::kTitle, sw::kTitleSize));
}

void defaultPageTitles(std::span<Byte> table)
{
    if (!fits(table, tables::kTableSize))
        return;
    std::fill(table.begin(), table.begin() + tables::kTableSize, Byte{' '});
    for (int p = 0; p < tables::kEntries; ++p) {
        auto entry = tables::titleEntry(table, p);
        std::copy_n("Page.", 5, entry.begin());
        entry[5] = static_cast<Byte>(49 + p);
    }
}

void defaultGlobal(std::span<Byte> g)
{
    if (!fits(g, 64))
        return;
    std::fill(g.begin(), g.begin() + 64, Byte{0});
    // The literal offsets are the ones named in global_area.h, such as 1 for kInChannel and 13 for
    // kTempoCc, so a change of layout there must be repeated here.
    g[1] = kChannelNone;  // In Channel None
    g[6] = 3;             // pedal source disabled
    g[8] = kValueNone;    // pedal CC# None
    g[9] = 127;           // pedal max
    g[11] = 10;           // rate 10 ms
    g[13] = kValueNone;   // tempo CC# None
    g[14] = 127;          // tempo On value
    g[23] = 12;           // Iso-Out Out.R
    g[28] = 1;            // 2nd press: global preset
    g[29] = 5;            // presets per song
    // Byte 27 stays 0, preset mode, which allows codes up to 254; setlist mode would allow only
    // 119.
    g[30] = 179;          // Max.BankSong, shown 180
    g[31] = 3;            // Max.Page Scroll, shown 4
    g[32] = 4;            // Max.Page Execute, shown 5
    g[33] = 1;            // song title display enabled
    g[34] = 5;            // LCD brightness
}

void defaultDeviceTitles(std::span<Byte> table)
{
    if (!fits(table, tables::kTableSize))
        return;
    std::fill(table.begin(), table.begin() + tables::kTableSize, Byte{' '});
    for (int d = 0; d < tables::kEntries; ++d) {
        auto entry = tables::titleEntry(table, d);
        std::copy_n("Device.", 7, entry.begin());
        // Builds two ASCII digits without BcdConv, leaving BcdNum alone. d = 8 gives '0' and 57,
        // "09"; d = 9 gives '1' and 39 + 9 = 48, "10".
        entry[7] = static_cast<Byte>(d < 9 ? 48 : 49);
        entry[8] = static_cast<Byte>(d < 9 ? 49 + d : 39 + d);
    }
}

void defaultDeviceInfo(std::span<Byte> info)
{
    if (!fits(info, tables::kTableSize))
        return;
    std::fill(info.begin(), info.begin() + tables::kTableSize, Byte{0});
    for (int d = 0; d < tables::kEntries; ++d) {
        info[static_cast<size_t>(tables::infoOffset(d, tables::kInfoPort))] = kPortMidiOut;
        info[static_cast<size_t>(tables::infoOffset(d, tables::kInfoChannel))] = kChannelNone;
        info[static_cast<size_t>(tables::infoOffset(d, tables::kInfoOffset))] = 1;
        info[static_cast<size_t>(tables::infoOffset(d, tables::kInfoMaxScroll))] = 127;
    }
    // Must follow the loop, which sets the channel of every device, this one included, to none.
    info[tables::infoOffset(0, tables::kInfoChannel)] = 0;  // device 0 on channel 1
}

void defaultSysEx(std::span<Byte> rec)
{
    // Works on the whole span whatever its length, so it needs no size check.
    std::fill(rec.begin(), rec.end(), tables::kSysExEmpty);
}

void defaultSecurity(std::span<Byte> s)
{
    if (!fits(s, 64))
        return;
    std::fill(s.begin(), s.begin() + 64, Byte{0});
    s[0] = 80;  // serial P000900
    s[1] = 0;
    s[2] = 9;
    s[3] = 0;
    // Comes after the zero fill, which would wipe the stamp, and takes the version as it is at
    // this moment.
    sec::stampVersion(s);
}

namespace {

// Writes the factory image into a set of area tables, in the order of the factory image.
template <class Image>
void writeImage(Image& pst, auto& sng, auto& set, auto& swt, auto& pgTtl, auto& glbArea, auto& devTtl,
                auto& devInfo, auto& sys, auto& secArea)
{
    // The loop bounds come from the tables themselves, so the same code serves the live areas and
    // a snapshot.
    for (size_t n = 0; n < pst.size(); ++n)
        defaultPreset(static_cast<int>(n), pst[n]);
    for (size_t n = 0; n < sng.size(); ++n)
        defaultSong(static_cast<int>(n), sng[n]);
    for (size_t n = 0; n < set.size(); ++n)
        defaultSetlist(static_cast<int>(n), set[n]);
    for (size_t n = 0; n < swt.size(); ++n)
        defaultSwitch(static_cast<int>(n), swt[n]);
    defaultPageTitles(pgTtl);
    defaultGlobal(glbArea);
    defaultDeviceTitles(devTtl);
    defaultDeviceInfo(devInfo);
    for (auto& rec : sys)
        defaultSysEx(rec);
    defaultSecurity(secArea);
}

}  // namespace

void DataDefault()
{
    using namespace Module1;
    // The order of arguments matters: page titles, device titles and device information share one
    // type, as do the global and security areas, so a swap would still compile.
    writeImage(DataPst, DataSng, DataSet, DataSw, DataPgTtl, DataGlb, DataDevTtl, DataDevInfo, DataSys, DataSec);
}

ImageSnapshot factoryImage()
{
    ImageSnapshot image;
    writeImage(image.pst, image.sng, image.set, image.sw, image.pgTtl, image.glb, image.devTtl, image.devInfo,
               image.sys, image.sec);
    return image;
}

}  // namespace model

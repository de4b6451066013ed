// The copy handshake on Module1's globals.
#include "dialogs/copy_handshake.h"

#include "model/module1.h"

namespace dialogs {

namespace {

// Builds the rows and titles of the copy dialog and passes its answer to the page that asked
// through Module1's globals. A request stores the kind and clears the answer, the dialog stores a
// confirmation with its row or a cancel, and the page's timer tick takes the answer and clears it.
// Row numbers are padded with zeros on the left, so 7 at width 3 reads 007, and longer numbers
// stay whole.
std::string number(int n, int width)
{
    std::string text = std::to_string(n);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return text;
}

}  // namespace

std::string copyTitle(int64_t what)
{
    switch (what) {
    case kCopyPreset: return "Copy to Preset";
    case kCopySong: return "Copy to Song";
    case kCopySetlist: return "Copy to Setlist";
    case kCopySwitch: return "Copy to Switch";
    default: return "Copy";
    }
}

// The order of the rows fixes the record index, so rows must not be moved. Preset n is row n - 1,
// GLB row 900 and All Preset row 901. Switches run through twelve per page: PG.3 - SW.5 is row 2 *
// 12 + 4 = 28.
std::vector<std::string> copyRows(int64_t what)
{
    std::vector<std::string> rows;
    switch (what) {
    case kCopyPreset:
        for (int n = 1; n <= 900; ++n)
            rows.push_back("  Preset." + number(n, 3));
        rows.emplace_back("  Preset.GLB");
        rows.emplace_back("  All Preset");
        break;
    case kCopySong:
        for (int n = 1; n <= 900; ++n)
            rows.push_back("  Song." + number(n, 3));
        break;
    case kCopySetlist:
        for (int n = 1; n <= 64; ++n)
            rows.push_back("  Setlist." + number(n, 2));
        break;
    case kCopySwitch:
        for (int p = 1; p <= 8; ++p)
            for (int s = 1; s <= 12; ++s)
                rows.push_back("  PG." + std::to_string(p) + " - SW." + std::to_string(s));
        break;
    default:
        break;
    }
    return rows;
}

bool showsPartSelector(int64_t what) { return what == kCopyPreset; }

void requestCopy(int64_t what)
{
    Module1::CopyWhat = what;
    Module1::CopyDone = kCopyWaiting;
    Module1::CopyArea = kPartAll;
}

// Clears an answer left from an earlier dialog, which the timer would otherwise take as the new
// one.
void openSetup()
{
    Module1::CopyDone = kCopyWaiting;
    if (showsPartSelector(Module1::CopyWhat))
        Module1::CopyArea = kPartAll;
}

void choosePart(int64_t part) { Module1::CopyArea = part; }

void confirmCopy(int64_t row)
{
    Module1::CopyDone = kCopyConfirmed;
    Module1::CopyAdd = row;
}

void cancelCopy() { Module1::CopyDone = kCopyCancelled; }

// Can run several times for one close: a confirmation stays, and a repeated cancel changes
// nothing.
void closing()
{
    if (Module1::CopyDone != kCopyConfirmed)
        Module1::CopyDone = kCopyCancelled;
}

TimerStep copyTimerTick(int64_t kind)
{
    if (Module1::CopyWhat != kind)
        return TimerStep::Stop;
    if (Module1::CopyDone == kCopyCancelled) {
        Module1::CopyDone = kCopyWaiting;
        return TimerStep::Stop;
    }
    if (Module1::CopyDone == kCopyConfirmed) {
        // Clearing the answer makes one confirmation yield one copy. CopyAdd and CopyArea stay as
        // they are for the page to read.
        Module1::CopyDone = kCopyWaiting;
        return TimerStep::Copy;
    }
    return TimerStep::Wait;
}

}  // namespace dialogs

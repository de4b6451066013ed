// The copy handshake between a requesting page and the copy dialog, without widgets:
// the dialog's rows and title for each kind of copy and what each of its actions
// stores in Module1's CopyWhat, CopyArea, CopyAdd and CopyDone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dialogs {

// CopyWhat: the kind of record copied.
constexpr int64_t kCopyPreset = 0;
constexpr int64_t kCopySong = 1;
constexpr int64_t kCopySetlist = 2;
constexpr int64_t kCopySwitch = 3;

// CopyDone: the dialog's answer.
constexpr int64_t kCopyWaiting = 0;
constexpr int64_t kCopyCancelled = 1;
constexpr int64_t kCopyConfirmed = 2;

// CopyArea: the part of a preset.
constexpr int64_t kPartAll = 0;
constexpr int64_t kPartAudio = 1;
constexpr int64_t kPartMidi = 2;
constexpr int64_t kPartTitle = 3;

// The window title for a kind: "Copy to Preset", "Copy to Song", ...; an unknown kind
// gets the form's "Copy".
std::string copyTitle(int64_t what);
// The target rows; row index = target record index (902 rows for presets: the 900
// presets, "  Preset.GLB", "  All Preset"). An unknown kind has no rows.
std::vector<std::string> copyRows(int64_t what);
// Whether the dialog shows its part selector (presets only).
bool showsPartSelector(int64_t what);

// The handshake steps, each on Module1's globals.
void requestCopy(int64_t what);      // the page: CopyWhat, then CopyDone = 0, CopyArea = 0
void openSetup();                    // the dialog opens: CopyDone = 0; presets: CopyArea = 0
void choosePart(int64_t part);       // a radio button or its label
void confirmCopy(int64_t row);       // COPY: CopyDone = 2, then CopyAdd = row
void cancelCopy();                   // CANCEL: CopyDone = 1
void closing();                      // any close: CopyDone = 1 unless it is 2

// What a page's copy timer does on one tick; `kind` is the kind of copy that timer serves.
enum class TimerStep { Wait, Stop, Copy };
// The answer belongs to the request of CopyWhat's kind: a timer of another kind is left
// over from a request that a later one has replaced, so it stops and leaves the answer to
// the timer of that request. For the timer of CopyWhat's kind: CopyDone 0: wait;
// 1: CopyDone = 0 and stop; 2: CopyDone = 0, stop and copy; any other value: wait.
TimerStep copyTimerTick(int64_t kind);

}  // namespace dialogs

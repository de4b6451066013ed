// A stand-in for the hidapi library: hidapi's C functions (as declared by the system's
// <hidapi.h>) implemented over a ControllerEmulator, so that the code calling hidapi
// runs in tests. Link ed_fake_hidapi instead of the real library.
#pragma once

namespace testsupport {

class ControllerEmulator;

namespace fakehid {

// The device the functions reach; nullptr: no device at all. Not owned.
void attach(ControllerEmulator* emulator);
int initCalls();      // hid_init calls since the last resetCounters()
int exitCalls();      // hid_exit calls
int liveHandles();    // hid_device handles not yet closed
int liveLists();      // enumeration lists not yet freed
void resetCounters();
// From now on hid_write writes only the first `bytes` bytes of a report and returns that
// count (the controller gets no whole report); a negative value restores whole writes.
void shortenWrites(int bytes);

}  // namespace fakehid
}  // namespace testsupport

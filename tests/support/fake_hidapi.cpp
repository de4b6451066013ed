// hidapi's C functions over the controller emulator.
#include "fake_hidapi.h"

#include <hidapi.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

#include "controller_emulator.h"

// Each open handle owns one port of the attached emulator together with the text of its last
// failure. The C functions turn hidapi calls into calls on that port and turn its results back
// into hidapi's return codes. The emulator pointer, the counters and the write limit are globals
// shared by every handle, so an emulator has to be attached before anything is enumerated or
// opened.
struct hid_device_ {
    std::unique_ptr<device::HidPort> port;
    std::wstring error;
};

namespace testsupport::fakehid {
namespace {
ControllerEmulator* g_emulator = nullptr;
int g_init = 0;
int g_exit = 0;
int g_handles = 0;
int g_lists = 0;
int g_writeBytes = -1;

// Allocated with calloc because hid_free_enumeration releases it with free; the extra zeroed
// element is the terminator.
wchar_t* wideCopy(const std::string& text)
{
    auto* out = static_cast<wchar_t*>(std::calloc(text.size() + 1, sizeof(wchar_t)));
    // Going through unsigned char keeps a byte such as 0xE9 at 233 where a signed char would widen
    // to a negative value.
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<unsigned char>(text[i]);
    return out;
}
}  // namespace

void attach(ControllerEmulator* emulator) { g_emulator = emulator; }
int initCalls() { return g_init; }
int exitCalls() { return g_exit; }
int liveHandles() { return g_handles; }
int liveLists() { return g_lists; }
// The live handle and list counts stay, since they track objects that are still to be released.
void resetCounters() { g_init = g_exit = 0; }
void shortenWrites(int bytes) { g_writeBytes = bytes; }

}  // namespace testsupport::fakehid

using namespace testsupport::fakehid;

int hid_init(void)
{
    ++g_init;
    return 0;
}

int hid_exit(void)
{
    ++g_exit;
    return 0;
}

struct hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    if (!g_emulator)
        return nullptr;
    hid_device_info* head = nullptr;
    // Points at the link to fill next, first head and then the last node's next, so the list keeps
    // the emulator's order.
    hid_device_info** tail = &head;
    for (const device::DeviceEntry& e : g_emulator->enumerate(vendor_id, product_id)) {
        auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        info->path = strdup(e.path.c_str());
        info->vendor_id = vendor_id;
        info->product_id = product_id;
        info->product_string = wideCopy(e.product);
        info->manufacturer_string = wideCopy("");
        info->serial_number = wideCopy("");
        *tail = info;
        tail = &info->next;
    }
    // An empty result is a null list and is not counted, which matches hid_free_enumeration
    // ignoring null.
    if (head)
        ++g_lists;
    return head;
}

void hid_free_enumeration(struct hid_device_info* devs)
{
    if (devs)
        --g_lists;
    while (devs) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        std::free(devs->product_string);
        std::free(devs->manufacturer_string);
        std::free(devs->serial_number);
        std::free(devs);
        devs = next;
    }
}

hid_device* hid_open_path(const char* path)
{
    if (!g_emulator || !path)
        return nullptr;
    auto port = g_emulator->open(path);
    if (!port)
        return nullptr;
    ++g_handles;
    return new hid_device_{std::move(port), {}};
}

hid_device* hid_open(unsigned short vendor_id, unsigned short product_id, const wchar_t*)
{
    if (!g_emulator)
        return nullptr;
    // Entries that fail to open are passed over and the first that opens wins; the serial number
    // plays no part.
    for (const device::DeviceEntry& e : g_emulator->enumerate(vendor_id, product_id))
        if (hid_device* dev = hid_open_path(e.path.c_str()))
            return dev;
    return nullptr;
}

void hid_close(hid_device* dev)
{
    if (!dev)
        return;
    --g_handles;
    delete dev;
}

int hid_set_nonblocking(hid_device* dev, int nonblock)
{
    auto result = dev->port->setNonBlocking(nonblock != 0);
    if (!result) {
        dev->error = L"set non-blocking failed";
        return -1;
    }
    return 0;
}

int hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    if (length != device::kReportSize) {
        dev->error = L"unexpected report length";
        return -1;
    }
    // Returns before the port is reached, so the emulator neither sees nor numbers this report.
    // With a limit of 10 the caller gets 10; a limit of the full length or more changes nothing.
    if (g_writeBytes >= 0 && static_cast<size_t>(g_writeBytes) < length)
        return g_writeBytes;
    auto result = dev->port->write(std::span<const uint8_t, device::kReportSize>(data, device::kReportSize));
    if (!result) {
        dev->error = L"write failed: device disconnected";
        return -1;
    }
    return static_cast<int>(length);
}

int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
    // A negative time-out, hidapi's endless wait, becomes 0 here.
    auto result = dev->port->read(std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds));
    if (!result) {
        dev->error = L"read failed: device disconnected";
        return -1;
    }
    if (!result.value())
        return 0;
    const device::InReport& in = *result.value();
    // A report longer than the caller's buffer is cut to fit, and a shortened reply of 12 bytes
    // returns 12.
    const size_t n = std::min(length, in.size);
    std::memcpy(data, in.bytes.data(), n);
    return static_cast<int>(n);
}

int hid_read(hid_device* dev, unsigned char* data, size_t length)
{
    return hid_read_timeout(dev, data, length, 0);
}

const wchar_t* hid_error(hid_device* dev)
{
    if (!dev)
        return L"global error";
    // The text belongs to the handle and stays after later successes, until another failure
    // replaces it or the handle is closed.
    return dev->error.empty() ? nullptr : dev->error.c_str();
}

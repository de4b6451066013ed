// hidapi calls behind HidBackend and HidPort.
#include "device/hidapi_backend.h"

#include <hidapi.h>

#include <algorithm>
#include <climits>
#include <string>

namespace device {
namespace {

// Wraps hidapi handles and device lists in owning pointers and turns hidapi's return codes into
// the program's results. The backends share one hidapi initialisation through a user count: the
// constructor and destructor move the count, and enumerate and open do nothing unless
// initialisation succeeded. A caller lists devices, passes a listed path to open and gets a port
// that owns the handle, through which reports are written and read. Text from hidapi passes
// through toUtf8 on its way out.
struct HidClose {
    void operator()(hid_device* handle) const noexcept { hid_close(handle); }
};
using HidHandle = std::unique_ptr<hid_device, HidClose>;

struct EnumerationFree {
    void operator()(hid_device_info* list) const noexcept { hid_free_enumeration(list); }
};
using Enumeration = std::unique_ptr<hid_device_info, EnumerationFree>;

// Shared by the backends and changed without a lock, so backends must not be made or destroyed on
// several threads at once.
int g_users = 0;     // live backends
bool g_init = false; // hid_init succeeded

// The lead byte carries the highest bits and each following byte six more: 0xE9 gives 0xC0 | 3 and
// 0x80 | 0x29, the bytes C3 A9.
void appendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += "\xEF\xBF\xBD";  // replacement character
    }
}

class HidapiPort : public HidPort {
public:
    explicit HidapiPort(HidHandle handle) : m_handle(std::move(handle)) {}

    model::Result<void> setNonBlocking(bool on) override
    {
        if (hid_set_nonblocking(m_handle.get(), on ? 1 : 0) < 0)
            return model::failure(model::Fault::NotConnected, lastError());
        return model::success();
    }

    model::Result<void> write(std::span<const uint8_t, kReportSize> report) override
    {
        const int n = hid_write(m_handle.get(), report.data(), report.size());
        if (n < 0)
            return model::failure(model::Fault::WriteFailed, lastError());
        // A report only counts when all of it went out.
        if (static_cast<size_t>(n) != report.size())
            return model::failure(model::Fault::WriteFailed, "only " + std::to_string(n) + " of " +
                                                                 std::to_string(report.size()) +
                                                                 " bytes of the report were written");
        return model::success();
    }

    model::Result<std::optional<InReport>> read(std::chrono::milliseconds timeout) override
    {
        InReport in;
        // hidapi takes a negative time-out as a wait without end, so negative values become 0,
        // which polls once. The upper bound keeps a long wait from overflowing int.
        const int ms = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INT_MAX));
        const int n = hid_read_timeout(m_handle.get(), in.bytes.data(), in.bytes.size(), ms);
        if (n < 0)  // an error, such as an unplugged device
            return model::failure(model::Fault::NoReply, lastError());
        if (n == 0)  // time-out
            return std::optional<InReport>();
        in.size = std::min(static_cast<size_t>(n), in.bytes.size());
        return std::optional<InReport>(in);
    }

private:
    // The text describes the latest failure on this handle, so call it before any other hidapi
    // call on the port. The result is a copy and doesn't depend on hidapi's buffer.
    std::string lastError() const
    {
        const wchar_t* text = hid_error(m_handle.get());
        return text ? toUtf8(text) : std::string("HID error");
    }

    HidHandle m_handle;
};

}  // namespace

std::string toUtf8(const wchar_t* text)
{
    std::string out;
    if (!text)
        return out;
    for (const wchar_t* p = text; *p; ++p) {
        uint32_t cp = static_cast<uint32_t>(*p);
        if constexpr (sizeof(wchar_t) == 2) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. At
            // the last unit p[1] is the terminator, which fails the range test, so nothing past
            // the end is read.
            if (cp >= 0xD800 && cp < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(p[1]) - 0xDC00);
                ++p;
            }
        }
        appendUtf8(out, cp);
    }
    return out;
}

HidapiBackend::HidapiBackend()
{
    // While other backends live, a new one takes over the result of the first attempt, even a
    // failed one. Another attempt comes once the count has dropped to 0.
    if (g_users++ == 0)
        g_init = hid_init() == 0;
    m_initialised = g_init;
}

HidapiBackend::~HidapiBackend()
{
    if (--g_users == 0 && g_init) {
        hid_exit();
        g_init = false;
    }
}

std::vector<DeviceEntry> HidapiBackend::enumerate(uint16_t vendor, uint16_t product)
{
    std::vector<DeviceEntry> entries;
    if (!m_initialised)
        return entries;
    const Enumeration list(hid_enumerate(vendor, product));
    // hidapi may leave either string null; both then become empty. The strings are copied because
    // the list is freed on return.
    for (const hid_device_info* info = list.get(); info; info = info->next)
        entries.push_back({info->path ? info->path : "", toUtf8(info->product_string)});
    return entries;
}

std::unique_ptr<HidPort> HidapiBackend::open(const std::string& path)
{
    if (!m_initialised || path.empty())
        return nullptr;
    HidHandle handle(hid_open_path(path.c_str()));
    if (!handle)
        return nullptr;
    return std::make_unique<HidapiPort>(std::move(handle));
}

}  // namespace device

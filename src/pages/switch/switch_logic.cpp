// The switch page's state, selection, titles, merges, default and copy.
#include "pages/switch/switch_logic.h"

#include <algorithm>

#include "model/defaults.h"
#include "model/titles.h"
#include "pages/switch/action_logic.h"

namespace switchpage {

using namespace model::record_menu;  // kMenuRead, kMenuWrite, kMenuDefault, kMenuCopy

namespace rec = model::sw;

// Keeps the page's selection as plain numbers and moves switch data between the device image in
// Module1 and that state. Selecting a switch, stepping a page or resetting sets the indices and
// AddSw first and calls unpackHalf last, because unpackHalf takes its address from the state.
// Titles, defaults and copies change Module1 directly and leave SwState as it was, so a caller
// that alters the shown switch has to unpack it again. The index views clamp, so a property out of
// range still gives a usable array index.
int SwState::page() const { return static_cast<int>(std::clamp<int64_t>(NrPgOnSw, 0, kPages - 1)); }
int SwState::pressed() const { return static_cast<int>(std::clamp<int64_t>(PressSw, 0, kPerPage - 1)); }
int SwState::address() const { return static_cast<int>(std::clamp<int64_t>(AddSw, 0, kSwitches - 1)); }
int SwState::half() const { return swaction::halfOf(NorHld); }

// The record is chosen by AddSw, not by PressSw and NrPgOnSw, so AddSw must be up to date before
// the call. Rows 8 and 9 and the third audio column are left alone.
void unpackHalf(SwState& st, int half)
{
    const auto& r = Module1::DataSw[static_cast<size_t>(st.address())];
    const int h = rec::halfOffset(half);
    st.TypeSw = r[static_cast<size_t>(h + rec::kType)];
    for (int i = 0; i < kRows; ++i) {
        const int64_t b = r[static_cast<size_t>(h + rec::kAudio + i)];
        auto& aud = st.DataSwAud[static_cast<size_t>(i)];
        // Bit 7 is the polarity (Reverse), bits 0..6 the audio target.
        if (Module1::BitTest(b, 7)) {
            // With bit 7 set, taking off 128 leaves the low seven bits: 133 gives target 5 with
            // polarity 1.
            aud[0] = b - 128;
            aud[1] = 1;
        } else {
            aud[0] = b;
            aud[1] = 0;
        }
        for (int j = 0; j < rec::kMessageSize; ++j)
            st.DataSwMidi[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                r[static_cast<size_t>(h + rec::kMessages + rec::kMessageSize * i + j)];
    }
}

bool selectSwitch(SwState& st, int n)
{
    if (n < 0 || n >= kPerPage)
        return false;
    st.PressSw = n;
    st.NorHld = 0;
    st.RowAud = 0;
    st.RowMidi = 0;
    // Page 2 with n = 5 gives 12 x 2 + 5 = 29.
    st.AddSw = rec::address(st.page(), n);
    unpackHalf(st, 0);
    return true;
}

bool stepPage(SwState& st, int delta)
{
    // The sum is tested before anything is stored, so a refused step, such as 7 + 1 = 8, leaves
    // the selection and the list rows intact.
    const int64_t to = st.NrPgOnSw + delta;
    if (delta == 0 || to < 0 || to >= kPages)
        return false;
    st.NrPgOnSw = to;
    st.PressSw = 0;
    st.NorHld = 0;
    st.RowAud = 0;
    st.RowMidi = 0;
    st.AddSw = rec::address(st.page(), 0);
    unpackHalf(st, 0);
    return true;
}

void resetState(SwState& st)
{
    st.PressSw = 0;
    st.NrPgOnSw = 0;
    st.NorHld = 0;
    st.RowAud = 0;
    st.RowMidi = 0;
    st.AddSw = 0;
    unpackHalf(st, 0);
}

// A number outside 0..11 leaves all twelve ovals idle.
std::array<uint32_t, 12> ovalFills(int selected)
{
    std::array<uint32_t, 12> fills{};
    fills.fill(kOvalIdle);
    if (selected >= 0 && selected < kPerPage)
        fills[static_cast<size_t>(selected)] = kOvalSelected;
    return fills;
}

std::string pageLabel(int page) { return "PAGE " + std::to_string(page + 1); }
std::string audioRowText(int j) { return "  Audio." + std::to_string(j + 1); }
std::string midiRowText(int j) { return "  MIDI." + std::to_string(j + 1); }

std::string storeSwitchTitle(int address, std::u32string_view typed)
{
    if (address < 0 || address >= kSwitches)
        return {};
    // A reference to the live record, so the title rule works on the image's own bytes and only
    // the cache text is left to store.
    auto& r = Module1::DataSw[static_cast<size_t>(address)];
    const std::string cached =
        model::applyTitleRule(typed, std::span(r).subspan(rec::kTitle, rec::kTitleSize));
    Module1::TtlSw[static_cast<size_t>(rec::pageOf(address))][static_cast<size_t>(rec::switchOf(address))] = cached;
    return cached;
}

std::string storePageTitle(int page, std::u32string_view typed)
{
    if (page < 0 || page >= kPages)
        return {};
    const std::string cached =
        model::applyTitleRule(typed, std::span(Module1::DataPgTtl).subspan(pageTitleOffset(page), 16));
    Module1::TtlPg[static_cast<size_t>(page)] = cached;
    return cached;
}

void mergeReadPageTitle(int page)
{
    if (page < 0 || page >= kPages)
        return;
    // Only bytes move here, 48..63 for page 3; the cached text in TtlPg is not rebuilt.
    const size_t first = pageTitleOffset(page);
    std::copy_n(Module1::BufferData.begin() + static_cast<long>(first), 16,
                Module1::DataPgTtl.begin() + static_cast<long>(first));
}

TitleTable pageTitlesToWrite(int page)
{
    // Works on a copy, so neither BufferData nor DataPgTtl changes. BufferData must already hold
    // the controller's current table, because the other seven titles are sent from it.
    TitleTable table = Module1::BufferData;
    if (page >= 0 && page < kPages) {
        const size_t first = pageTitleOffset(page);
        std::copy_n(Module1::DataPgTtl.begin() + static_cast<long>(first), 16,
                    table.begin() + static_cast<long>(first));
    }
    return table;
}

std::array<Module1::Byte, rec::kSize> defaultSwitchRecord(int address)
{
    // Starts zeroed, so a byte the defaults do not set is 0. The address is not checked here;
    // makeDefault does that before it calls.
    std::array<Module1::Byte, rec::kSize> r{};
    model::defaultSwitch(address, r, model::SwitchDefault::SwitchPage);
    return r;
}

bool makeDefault(int address)
{
    if (address < 0 || address >= kSwitches)
        return false;
    Module1::DataSw[static_cast<size_t>(address)] = defaultSwitchRecord(address);
    return true;
}

bool copySwitch(int source, int64_t target)
{
    // The target is tested at its full 64 bits, before it is narrowed to int, so a huge value
    // cannot wrap into 0..95.
    if (source < 0 || source >= kSwitches || target < 0 || target >= kSwitches)
        return false;
    const auto t = static_cast<size_t>(target);
    Module1::DataSw[t] = Module1::DataSw[static_cast<size_t>(source)];
    // The source's cache text goes over as it is, not rebuilt from the bytes.
    const int to = static_cast<int>(target);
    Module1::TtlSw[static_cast<size_t>(rec::pageOf(to))][static_cast<size_t>(rec::switchOf(to))] =
        Module1::TtlSw[static_cast<size_t>(rec::pageOf(source))][static_cast<size_t>(rec::switchOf(source))];
    return true;
}

std::vector<std::string> menuEntries(int64_t connectDevice) { return model::record_menu::entries(connectDevice); }

// The match is exact; a text that is none of the four entries gives None.
MenuAction menuAction(std::string_view text)
{
    if (text == kMenuCopy)
        return MenuAction::Copy;
    if (text == kMenuDefault)
        return MenuAction::Default;
    if (text == kMenuRead)
        return MenuAction::Read;
    if (text == kMenuWrite)
        return MenuAction::Write;
    return MenuAction::None;
}

}  // namespace switchpage

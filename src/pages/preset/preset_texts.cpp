// Row texts of the preset page and the layouts of its MIDI and pedal editors.
#include "pages/preset/preset_texts.h"

#include "model/codes.h"

#include <algorithm>
#include <utility>

namespace preset {

namespace {

FieldView active(std::string label, std::vector<std::string> rows, int64_t stored)
{
    return model::activeField(std::move(label), std::move(rows), stored);
}

// The order is kept, so a popup's row number is the device index stored in the message.
std::vector<std::string> deviceRows(const Devices& devices)
{
    return {devices.titles.begin(), devices.titles.end()};
}

}  // namespace

// The sign is not counted in the width: -5 with width 3 becomes "-005".
std::string digits(int64_t value, int width)
{
    std::string text = std::to_string(value < 0 ? -value : value);
    // The size is compared as a signed int, so a zero or negative width simply adds no padding.
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

std::string presetRowLabel(int index)
{
    // The index counts from 0: 0 gives " P.001" and 899 gives " P.900". Anything from 900 up reads
    // as the global preset.
    if (index >= 900)
        return " P.GLB";
    return " P." + digits(index + 1, 3);
}

std::string midiRowLabel(int index) { return "MIDI." + digits(index + 1, 2); }

std::vector<std::string> volumeRows() { return model::volumeRows(); }

std::vector<std::string> bpmRows() { return model::bpmRows(); }

std::vector<std::string> xpdlModeRows() { return {"Global", "Preset"}; }

std::vector<std::string> numberRows(int count)
{
    std::vector<std::string> rows;
    // Reserves one place more than the rows made here, so one further row can be appended without
    // reallocating.
    rows.reserve(static_cast<size_t>(count) + 1);
    for (int n = 0; n < count; ++n)
        rows.push_back(digits(n, 3));
    return rows;
}

// Columns that a message type does not use stay empty strings; a type outside 1..7 fills only the
// first column. midiEditorView branches on the same types, so change both together.
std::array<std::string, 4> midiRowTexts(const MidiMessage& message, const Devices& devices)
{
    const auto [type, device, value1, value2] = message;
    std::array<std::string, 4> cells;
    cells[0] = model::messageTypeText(static_cast<int>(type));
    // Built before the type is known, so devices.title also receives values that are not device
    // indexes, such as the port code of type 5.
    const std::string deviceCell = "Device (" + devices.title(device) + ")";
    switch (type) {
    case 1:
        cells[1] = deviceCell;
        // Every value above the named ones reads as "Same" in this list.
        cells[2] = model::pcText(static_cast<int>(std::min<int64_t>(value1, model::kPcSame)),
                                 devices.offset(device) ? 1 : 0);
        break;
    case 2:
        cells[1] = deviceCell;
        cells[2] = "CC# (" + digits(value1, 3) + ")";
        cells[3] = "Value (" + digits(value2, 3) + ")";
        break;
    case 3:
    case 4:
        cells[1] = deviceCell;
        cells[2] = "Note# (" + digits(value1, 3) + ")";
        cells[3] = "Velocity (" + digits(value2, 3) + ")";
        break;
    case 5:
        // Type 5 keeps its port code in the slot that types 1 to 4 use for the device index.
        cells[1] = model::portText(static_cast<int>(device));
        cells[2] = "Msg (" + model::sysRtName(static_cast<int>(value1)) + ")";
        break;
    case 6:
        // Types 6 and 7 have no device or port, so column 1 is left empty and value 1 goes to
        // column 2.
        cells[2] = "Msg (" + model::sysExName(static_cast<int>(value1)) + ")";
        break;
    case 7:
        cells[2] = model::delayTimeText(static_cast<int>(value1));
        break;
    default:
        break;
    }
    return cells;
}

MidiEditorView midiEditorView(const MidiMessage& message, const Devices& devices)
{
    const auto [type, device, value1, value2] = message;
    MidiEditorView view;
    // Filled before the switch, so the type popup has its rows even for an unknown type and the
    // user can pick another one.
    view.type = fillFor(model::messageTypeRows(), type);
    // References into view.fields: assigning p2 to p4 fills the view itself. Popups that a case
    // does not assign keep the default FieldView.
    auto& [p2, p3, p4] = view.fields;
    switch (type) {
    case 1: {
        p2 = active("Device", deviceRows(devices), device);
        p3 = active("PC#", model::pcRows(devices.offset(device) ? 1 : 0), value1);
        break;
    }
    case 2:
    case 3:
    case 4:
        p2 = active("Device", deviceRows(devices), device);
        // Types 2, 3 and 4 share the same value rows; only the labels differ, controller and value
        // against note and velocity.
        p3 = active(type == 2 ? "CC#" : "Note#", model::valueRows(), value1);
        p4 = active(type == 2 ? "Value" : "Velocity", model::valueRows(), value2);
        break;
    case 5:
        p2 = active("Port", model::portRows(), device);
        p3 = active("SysRT", model::sysRtRows(), value1);
        break;
    case 6:
        p3 = active("SysEx", model::sysExRows(), value1);
        break;
    case 7:
        p3 = active("Time", model::delayRows(), value1);
        break;
    default:
        break;
    }
    return view;
}

XpdlView xpdlView(const std::array<int64_t, 6>& xpdl, const std::array<std::string, 16>& deviceTitles)
{
    XpdlView view;
    view.mode = fillFor(xpdlModeRows(), xpdl[0]);
    // Mode 0 is "Global": the preset's own pedal values do not apply, so the five detail popups
    // stay at their default.
    if (xpdl[0] == 0)
        return view;
    const std::vector<std::string> withNone = model::optionalValueRows();
    // Stored value k goes to field k - 1, the same k that storeXpdl takes when the popup is
    // edited. Keep both orders in step.
    view.fields[0] = active("Device", {deviceTitles.begin(), deviceTitles.end()}, xpdl[1]);
    view.fields[1] = active("CC#", withNone, xpdl[2]);
    view.fields[2] = active("Max. Value", model::valueRows(), xpdl[3]);
    view.fields[3] = active("Min. Value", model::valueRows(), xpdl[4]);
    view.fields[4] = active("Beg. Value", withNone, xpdl[5]);
    return view;
}

}  // namespace preset

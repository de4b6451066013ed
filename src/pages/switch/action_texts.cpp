// Texts and popup layouts of the switch action editor.
#include "pages/switch/action_texts.h"

#include <algorithm>
#include <utility>

#include "model/codes.h"
#include "model/switch_record.h"

namespace swaction {

namespace {

namespace sw = model::sw;

// Reads one record byte as an int. An offset outside the span gives 0, so a record shorter than a
// full row shows as if its last bytes were zero.
int at(ConstRecord rec, int offset)
{
    return offset >= 0 && static_cast<size_t>(offset) < rec.size() ? rec[static_cast<size_t>(offset)] : 0;
}

// Rows "1" .. "count": row i stands for the stored value i.
std::vector<std::string> countRows(int count)
{
    std::vector<std::string> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(model::numberText(i));
    return rows;
}

// A value with its number shown one higher, like the rows it did not fit.
FieldView countField(std::string label, int count, int64_t stored)
{
    // The rows start at "1" while stored values start at 0, so a value that fits no row must also
    // be shown one higher. With count 9, a stored 4 selects the row "5", and a stored 12 has no
    // row and is shown as 13.
    FieldView view;
    view.active = true;
    view.label = std::move(label);
    view.fill = model::fillFor(countRows(count), stored, stored + 1);
    return view;
}

// Takes a popup row already worked out from bits of the flags byte, not a stored byte as
// countField does.
FieldView rowField(std::string label, std::vector<std::string> rows, int row)
{
    return model::activeField(std::move(label), std::move(rows), row);
}

std::string in(std::string prefix, const std::string& value) { return prefix + " (" + value + ")"; }

// Byte values 0..255 fit an int; the copies hold int64_t.
int code(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, -1, 0xFFFF)); }

// The range is tested on the full 64-bit value: 127 still gives digits, 128 and every negative
// value give "None".
std::string sevenBit(int64_t value) { return value >= 0 && value <= 127 ? model::digitsText(code(value), 3) : "None"; }

std::string pcValue(int64_t value, bool offset)
{
    // Every code from 131 up reads "Same".
    return model::pcValueText(std::min(code(value), model::kPcSame), offset ? 1 : 0);
}

// The popup and column pattern of a message type. The list texts and the editor popups both switch
// on it, so a new layout needs a case in midiRowTexts and in midiEditorView.
enum Layout { LayoutNone, LayoutPc, LayoutCc, LayoutNote, LayoutSysRt, LayoutSysEx, LayoutDelay };

Layout layoutOf(int64_t type)
{
    switch (type) {
    case model::MsgNone: return LayoutNone;
    case model::MsgPc: return LayoutPc;
    case model::MsgCc: return LayoutCc;
    case model::MsgNoteOn:
    case model::MsgNoteOff: return LayoutNote;
    case model::MsgSysRt: return LayoutSysRt;
    case model::MsgSysEx: return LayoutSysEx;
    default: return LayoutDelay;  // 7 and every unknown type
    }
}

}  // namespace

int slotsInUse(int64_t typeSw)
{
    switch (typeSw) {
    case model::SwPreset:
    case model::SwGotoPage: return 4;
    case model::SwIa: return 6;
    // Press, Type and LED colour make 3; without an action only the first two remain. Type 17
    // gives 3, type 18 gives 2.
    default: return hasAction(typeSw) ? 3 : 2;
    }
}

PropView propView(ConstRecord rec, int64_t norHld, int64_t typeSw)
{
    PropView view;
    view.pressRow = norHld == 0 ? 0 : 1;
    // Filled before the early return, so that a type without an action still shows in the Type
    // popup while slots 3 to 6 keep their defaults.
    view.type = model::fillFor(model::switchTypeRows(), typeSw);
    view.inUse = slotsInUse(typeSw);
    if (!hasAction(typeSw))
        return view;

    // Both halves have the same layout 56 bytes apart, so one start offset serves each read below.
    const int h = halfStart(norHld);
    const int led = at(rec, h + sw::kLed);
    const int param = at(rec, h + sw::kParam);
    // References into view.props: element 0 is slot 3, element 3 is slot 6. Without the & the
    // assignments below would fill a copy.
    auto& [ledSlot, slot4, slot5, slot6] = view.props;
    // Under the Hold LED rule the popup has the single row "None". The caller must have cleared
    // the colour byte first, or the stored colour would have no row here.
    ledSlot = model::activeField("LED Color",
                                 holdLedRuleApplies(rec, norHld, typeSw) ? std::vector<std::string>{"None"}
                                                                         : model::ledRows(),
                                 led);
    // The meaning of the one parameter byte depends on the type: a preset or page number counted
    // from 0, or IA flags. By the bit rules in action_logic.h, flags 36 (bits 2 and 5) mean SW
    // Action row 0, Pst Change row 2 and Group row 1.
    switch (typeSw) {
    case model::SwPreset:
        slot4 = countField("Preset#", 9, param);
        break;
    case model::SwGotoPage:
        slot4 = countField("Page#", 8, param);
        break;
    case model::SwIa:
        slot4 = rowField("SW Action", model::swActionRows(), model::swActionRow(param));
        slot5 = rowField("Pst Change", model::pstChangeRows(), model::pstChangeRow(param));
        slot6 = rowField("Group", model::groupRows(), model::groupRow(param));
        break;
    default:
        break;
    }
    return view;
}

std::array<std::string, 5> midiRowTexts(const MidiMessage& message, int64_t typeSw, const Devices& devices)
{
    const auto [type, device, number, on, off] = message;
    std::array<std::string, 5> cells;
    cells[0] = model::messageTypeText(code(type));
    // Built for every message type, also those that show no device, so devices.title is called
    // with whatever the device field holds.
    const std::string deviceCell = in("Device", devices.title(device));
    switch (layoutOf(type)) {
    case LayoutNone:
        break;
    case LayoutPc:
        cells[1] = deviceCell;
        // The device's offset setting shifts the shown program number. midiEditorView passes the
        // same setting to pcRows, which keeps list and popup in step.
        cells[3] = in("On.PC#", pcValue(on, devices.offset(device)));
        cells[4] = in("Off.PC#", pcValue(off, devices.offset(device)));
        break;
    case LayoutCc:
        cells[1] = deviceCell;
        cells[2] = in("CC#", model::digitsText(code(number), 3));
        cells[3] = in("On.Value", sevenBit(on));
        cells[4] = in("Off.Value", sevenBit(off));
        break;
    case LayoutNote:
        cells[1] = deviceCell;
        cells[2] = in("Note#", model::digitsText(code(number), 3));
        cells[3] = in("On.Velocity", sevenBit(on));
        cells[4] = in("Off.Velocity", sevenBit(off));
        break;
    case LayoutSysRt:
        // For SysRt the device field holds a port, so it is not looked up in the devices.
        cells[1] = model::portText(code(device));
        cells[3] = in("On.Msg", model::sysRtName(code(on)));
        cells[4] = in("Off.Msg", model::sysRtName(code(off)));
        break;
    case LayoutSysEx:
        cells[3] = in("On.Msg", model::sysExName(code(on)));
        cells[4] = in("Off.Msg", model::sysExName(code(off)));
        break;
    case LayoutDelay:
        cells[3] = in("On.Time", model::delayText(code(on)));
        cells[4] = in("Off.Time", model::delayText(code(off)));
        break;
    }
    // Each layout fills the Off cell, and this one test empties it again. The switch type decides
    // here, not the message type.
    if (!model::switchTypeHasOff(code(typeSw)))
        cells[4].clear();
    return cells;
}

MidiEditorView midiEditorView(const MidiMessage& message, int64_t typeSw, const Devices& devices)
{
    MidiEditorView view;
    // Returning here leaves idle true and the type popup unfilled, unlike a message of type None,
    // which still fills popup 1.
    if (!hasAction(typeSw))
        return view;
    view.idle = false;
    const auto [type, device, number, on, off] = message;
    view.type = model::fillFor(model::messageTypeRows(), type);
    auto& [fDevice, fNumber, fOn, fOff] = view.fields;
    const bool withOff = model::switchTypeHasOff(code(typeSw));
    // Popups 4 and 5 share their rows; popup 5 takes part only where Off values exist.
    // The bindings are captured through initialisers: Clang before 16 cannot capture them.
    const auto values = [&, &onField = fOn, &offField = fOff, onValue = on, offValue = off](
                            const std::string& name, const std::vector<std::string>& rows) {
        // Writes through references into view.fields, so calling the lambda is what fills popups 4
        // and 5. Without Off values, popup 5 keeps its default state.
        onField = model::activeField("On." + name, rows, onValue);
        if (withOff)
            offField = model::activeField("Off." + name, rows, offValue);
    };
    switch (layoutOf(type)) {
    case LayoutNone:
        break;
    case LayoutPc:
        fDevice = model::activeField("Device", devices.rows(), device);
        values("PC#", model::pcRows(devices.offset(device) ? 1 : 0));
        break;
    case LayoutCc:
    case LayoutNote: {
        const bool cc = layoutOf(type) == LayoutCc;
        fDevice = model::activeField("Device", devices.rows(), device);
        // The number comes from valueRows, On and Off from optionalValueRows. The list makes the
        // same split: only the On and Off cells go through sevenBit and can read "None".
        fNumber = model::activeField(cc ? "CC#" : "Note#", model::valueRows(), number);
        values(cc ? "Value" : "Velocity", model::optionalValueRows());
        break;
    }
    case LayoutSysRt:
        fDevice = model::activeField("Port", model::portRows(), device);
        values("SysRT", model::sysRtRows());
        break;
    case LayoutSysEx:
        values("SysEx", model::sysExRows());
        break;
    case LayoutDelay:
        values("Time", model::delayRows());
        break;
    }
    return view;
}

std::array<std::string, 2> audioRowTexts(const AudioRow& row)
{
    // Takes the split form, not the stored byte: audioRowOf turns 133 into target 5 and polarity
    // 1, which is Reverse.
    return {model::audioTargetName(code(row.target)), model::polarityName(code(row.polarity))};
}

AudioEditorView audioEditorView(bool ia, const AudioRow& row)
{
    AudioEditorView view;
    view.active = ia;
    // Outside IA the row's values are ignored and only the two labels are set.
    if (!ia) {
        view.fields[0].label = "Null";
        view.fields[1].label = "Null";
        return view;
    }
    view.fields[0] = model::activeField("Assign", model::audioTargetRows(), row.target);
    view.fields[1] = model::activeField("Polarity", model::polarityRows(), row.polarity);
    return view;
}

}  // namespace swaction

// Edits of the shown action half of a switch record.
#include "pages/switch/action_logic.h"

#include "model/codes.h"
#include "model/switch_record.h"

namespace swaction {

namespace {

namespace sw = model::sw;

// Applies edits to one half of a switch record, normal or hold, straight in the record's bytes.
// norHld picks the half, zero meaning normal, and offsets are counted from that half's start. Most
// writes go through put and reads through at, which check the offset against the record's length:
// a write past the end is dropped and a read there gives 0. MIDI and audio edits also update the
// caller's working copy, so that it stays in step with the record.
bool inRecord(ConstRecord rec, int offset) { return offset >= 0 && static_cast<size_t>(offset) < rec.size(); }

// Keeps the low byte only: 300 is stored as 44 and -1 as 255.
void put(Record rec, int offset, int64_t value)
{
    if (inRecord(rec, offset))
        rec[static_cast<size_t>(offset)] = static_cast<Byte>(value & 0xFF);
}

int at(ConstRecord rec, int offset) { return inRecord(rec, offset) ? rec[static_cast<size_t>(offset)] : 0; }

bool isRow(int row, int count) { return row >= 0 && row < count; }

}  // namespace

void storeType(Record rec, int64_t norHld, int type)
{
    // setType does not go through put, so the length is checked here and a short record stays
    // unchanged.
    if (rec.size() < static_cast<size_t>(sw::kSize))
        return;
    sw::setType(rec, norHld == 0 ? sw::HalfNormal : sw::HalfHold, type);
}

int withSwAction(int flags, int row)
{
    return (row == 0 ? flags & ~model::kFlagMomentary : flags | model::kFlagMomentary) & 0xFF;
}

// Rows above 2 count as 2. A negative row would pass through as it is; storeProp turns those away
// first.
int withPstChange(int flags, int row)
{
    return model::withPstChange(flags, row < 2 ? row : 2) & 0xFF;
}

int withGroup(int flags, int row)
{
    return model::withGroup(flags, row < 3 ? row : 3) & 0xFF;
}

// The result does not say whether something was stored: the LED and group cases write and still
// return false.
bool storeProp(Record rec, int64_t norHld, int64_t typeSw, int slot, int row)
{
    if (row < 0)
        return false;
    const int h = halfStart(norHld);
    const int param = h + sw::kParam;
    switch (slot) {
    case SlotLed:
        put(rec, h + sw::kLed, row);
        return false;
    case SlotParam:
        // For these two types the parameter byte is the row itself. For others it holds flags, so
        // it is read first and just the momentary bit changes.
        if (typeSw == model::SwPreset || typeSw == model::SwGotoPage)
            put(rec, param, row);
        else
            put(rec, param, withSwAction(at(rec, param), row));
        return true;
    case SlotPstChange:
        put(rec, param, withPstChange(at(rec, param), row));
        return true;
    case SlotGroup:
        put(rec, param, withGroup(at(rec, param), row));
        return false;
    default:
        return false;
    }
}

bool holdLedRuleApplies(ConstRecord rec, int64_t norHld, int64_t typeSw)
{
    // The LED byte tested is counted from the record's start, whereas applyHoldLedRule clears the
    // one in the half that norHld picks.
    return norHld != 0 && model::switchTypeHasLed(static_cast<int>(typeSw)) && at(rec, sw::kLed) != 0;
}

bool applyHoldLedRule(Record rec, int64_t norHld, int64_t typeSw)
{
    if (!holdLedRuleApplies(rec, norHld, typeSw))
        return false;
    put(rec, halfStart(norHld) + sw::kLed, 0);
    return true;
}

void storeMessageType(Record rec, int64_t norHld, int j, MidiMessage& copy, int type)
{
    if (!isRow(j, kMidiRows))
        return;
    // A new type zeroes the other fields, and the loop writes them all, so no value of the
    // previous type stays behind.
    copy = {type, 0, 0, 0, 0};
    const int start = halfStart(norHld) + sw::kMessages + sw::kMessageSize * j;
    for (int k = 0; k < kMidiFields; ++k)
        put(rec, start + k, copy[static_cast<size_t>(k)]);
}

void storeMessageField(Record rec, int64_t norHld, int j, MidiMessage& copy, int k, int value)
{
    // Field 0 is the type and is refused here, because changing it must also reset the other
    // fields.
    if (!isRow(j, kMidiRows) || k < 1 || k >= kMidiFields)
        return;
    copy[static_cast<size_t>(k)] = value;
    put(rec, halfStart(norHld) + sw::kMessages + sw::kMessageSize * j + k, value);
}

void storeAudioTarget(Record rec, int64_t norHld, int row, AudioRow& copy, int target)
{
    if (!isRow(row, kAudioRows))
        return;
    // Target and polarity share one assignment byte built from the copy, so the copy must already
    // hold the row's current polarity. The target keeps seven bits: 130 becomes 2.
    copy.target = target & 0x7F;
    put(rec, halfStart(norHld) + sw::kAudio + row, assignmentOf(copy));
}

void storeAudioPolarity(Record rec, int64_t norHld, int row, AudioRow& copy, int polarity)
{
    if (!isRow(row, kAudioRows))
        return;
    copy.polarity = polarity & 0x01;
    put(rec, halfStart(norHld) + sw::kAudio + row, assignmentOf(copy));
}

// Goes by the type stored in the record, so after storeType it already sees the new one.
bool isIaHalf(ConstRecord rec, int64_t norHld) { return at(rec, halfStart(norHld) + sw::kType) == model::SwIa; }

}  // namespace swaction

// The switch action editor of the switch page: the property popups of the shown half,
// the audio assignment list with its two popups and the switch MIDI message list with
// its five popups, and their handlers. The decisions live in action_logic.h and
// action_texts.h; this file binds them to the controls.
//
// Every fill runs with SwDisplaying held (by the caller or here): popups and lists report
// selections made by code, and the handlers below take a selection only while the guard
// is 0. A popup may end in one extra row that shows a stored value without a row of its
// own (toolkit::PopupMenu); its handler never stores that row.
#include "pages/switch/ctn_sw.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "model/busy_guard.h"
#include "pages/switch/action_logic.h"
#include "pages/switch/action_texts.h"
#include "toolkit/fonts.h"

namespace {

// The editor's labels are drawn in the form's face at this pixel size; a wider substitute
// face gets the largest size at which the text fits the label's box.
constexpr int kLabelSize = 13;

using toolkit::latin1;

QColor colour(uint32_t rgb) { return toolkit::rgb(rgb); }

int rowWithin(int64_t row, int count) { return static_cast<int>(std::clamp<int64_t>(row, 0, count - 1)); }

// The record of the shown switch (AddSw held within 0..95).
std::span<Module1::Byte> shownRecord(const Ctn_Sw& page)
{
    return Module1::DataSw[static_cast<size_t>(page.address())];
}

int audioRow(const Ctn_Sw& page) { return rowWithin(page.RowAud, swaction::kAudioRows); }
int midiRow(const Ctn_Sw& page) { return rowWithin(page.RowMidi, swaction::kMidiRows); }

swaction::AudioRow audioCopy(const Ctn_Sw& page, int row)
{
    const auto& a = page.DataSwAud[static_cast<size_t>(row)];
    return {a[0], a[1]};
}

swaction::MidiMessage midiCopy(const Ctn_Sw& page, int row)
{
    const auto& m = page.DataSwMidi[static_cast<size_t>(row)];
    return {m[0], m[1], m[2], m[3], m[4]};
}

void setLabel(toolkit::Label* label, const std::string& text, uint32_t rgb)
{
    const QString shown = latin1(text);
    label->setText(shown);
    label->setTextColor(colour(rgb));
    QFont f = label->font();
    int size = kLabelSize;
    f.setPixelSize(size);
    while (size > 8 && QFontMetrics(f).horizontalAdvance(shown) > label->width() - 1)
        f.setPixelSize(--size);
    if (label->font().pixelSize() != size)
        label->setFont(f);
}

// A popup in use gets its rows, its label and white; an idle one is disabled, empty and
// labelled "Null" in grey.
void showField(toolkit::PopupMenu* popup, toolkit::Label* label, const model::FieldView& field)
{
    setLabel(label, field.label, field.active ? model::kLabelOn : model::kLabelOff);
    if (field.active)
        toolkit::showFill(*popup, field.fill);
    popup->setEnabled(field.active);
}

void writeMidiRow(Ctn_Sw& page, int row, const model::Devices& devices)
{
    if (!page.Lbx_SwMidi->isRow(row))
        return;
    const auto cells = swaction::midiRowTexts(midiCopy(page, row), page.TypeSw, devices);
    for (int c = 0; c < 5; ++c)
        page.Lbx_SwMidi->setCell(row, c + 1, latin1(cells[static_cast<size_t>(c)]));
}

}  // namespace

int Ctn_Sw::actingRow(const toolkit::PopupMenu* popup)
{
    const int r = popup->selectedValueRow();
    if (r < 0)
        return -1;
    if (m_device.running()) {
        refuseEditDuringTransfer();
        return -1;
    }
    if (SwDisplaying != 0)
        return -1;
    return r;
}

int Ctn_Sw::actingListRow(const toolkit::ListBox* list, int rows)
{
    if (!list->isEnabled())
        return -1;
    const int r = list->selectedRow();
    if (r < 0 || r >= std::min(list->rowCount(), rows))
        return -1;
    if (m_device.running()) {
        refuseEditDuringTransfer();
        return -1;
    }
    if (SwDisplaying != 0)
        return -1;
    return r;
}

void Ctn_Sw::showStoredAfterTransfer()
{
    // Called once the read or write has returned and the page's device flag is clear:
    // the popups moved now are the page's own, under the busy guard.
    const model::BusyGuard busy(SwDisplaying);
    if (m_refusedHalf) {
        m_refusedHalf = false;
        RowAud = 0;
        RowMidi = 0;
        switchpage::unpackHalf(*this, half());
        DisplayProp();
        DisplayAud();
        DisplayMidi();
    }
    for (int k = 0; k < switchpage::kPerPage; ++k)
        showStoredTitle(k);
    showStoredTitle(kPageTitleField);
}

// ---------------------------------------------------------------------------------------
// Property area

void Ctn_Sw::DisplayProp()
{
    auto rec = shownRecord(*this);
    // The one write of a display: a Hold half loses its LED colour while the Normal half
    // has one.
    swaction::applyHoldLedRule(rec, NorHld, TypeSw);
    const auto view = swaction::propView(rec, NorHld, TypeSw);
    for (size_t i = 1; i < 6; ++i)
        Dcb_SwProp[i]->removeAll();
    toolkit::showFill(*Dcb_SwProp[1], view.type);
    Dcb_SwProp[0]->setSelectedRow(view.pressRow);
    for (size_t s = 0; s < 4; ++s) {
        const model::FieldView& field = view.props[s];
        setLabel(Lbl_SwProp[s + 2], field.label,
                 static_cast<int>(s) + 2 < view.inUse ? model::kLabelOn : model::kLabelOff);
        if (field.active)
            toolkit::showFill(*Dcb_SwProp[s + 2], field.fill);
    }
    for (int slot = 0; slot < 6; ++slot) {
        const bool on = slot < view.inUse;
        Dcb_SwProp[static_cast<size_t>(slot)]->setEnabled(on);
        Lbl_SwProp[static_cast<size_t>(slot)]->setTextColor(colour(on ? model::kLabelOn : model::kLabelOff));
    }
}

void Ctn_Sw::showHalf()
{
    const model::BusyGuard busy(SwDisplaying);
    DisplayProp();
    DisplayAud();
    DisplayMidi();
}

void Ctn_Sw::Dcb_SwProp1_SelectionChanged()
{
    const int r = actingRow(Dcb_SwProp1);
    if (r < 0)
        return;
    NorHld = r == 0 ? 0 : 1;
    RowAud = 0;
    RowMidi = 0;
    AddSw = model::sw::address(page(), pressed());
    switchpage::unpackHalf(*this, half());
    showHalf();
}

void Ctn_Sw::Dcb_SwProp2_SelectionChanged()
{
    const int r = actingRow(Dcb_SwProp2);
    if (r < 0)
        return;
    RowAud = 0;
    RowMidi = 0;
    AddSw = model::sw::address(page(), pressed());
    swaction::storeType(shownRecord(*this), NorHld, r);
    TypeSw = r;
    switchpage::unpackHalf(*this, half());
    const model::BusyGuard busy(SwDisplaying);
    DisplayProp();
    DisplayAud();
    DisplayMidi();
    m_hub.ChangeSwTtl(model::sw::address(page(), pressed()));
}

void Ctn_Sw::storeProperty(int slot)
{
    const int r = actingRow(Dcb_SwProp[static_cast<size_t>(slot - 1)]);
    if (r < 0)
        return;
    if (swaction::storeProp(shownRecord(*this), NorHld, TypeSw, slot, r))
        m_hub.ChangeSwTtl(model::sw::address(page(), pressed()));
}

void Ctn_Sw::Dcb_SwProp3_SelectionChanged() { storeProperty(swaction::SlotLed); }
void Ctn_Sw::Dcb_SwProp4_SelectionChanged() { storeProperty(swaction::SlotParam); }
void Ctn_Sw::Dcb_SwProp5_SelectionChanged() { storeProperty(swaction::SlotPstChange); }
void Ctn_Sw::Dcb_SwProp6_SelectionChanged() { storeProperty(swaction::SlotGroup); }

// ---------------------------------------------------------------------------------------
// Audio assignments

void Ctn_Sw::DisplayAud()
{
    FillAudLbx();
    FillAudDcb();
}

void Ctn_Sw::FillAudLbx()
{
    const bool ia = swaction::isIaHalf(shownRecord(*this), NorHld);
    const int rows = std::min(Lbx_SwAud->rowCount(), swaction::kAudioRows);
    for (int r = 0; r < rows; ++r) {
        const auto cells = swaction::audioRowTexts(audioCopy(*this, r));
        Lbx_SwAud->setCell(r, 1, ia ? latin1(cells[0]) : QString());
        Lbx_SwAud->setCell(r, 2, ia ? latin1(cells[1]) : QString());
    }
    Lbx_SwAud->setEnabled(ia);
    Lbx_SwAud->setSelectedRow(ia ? 0 : -1);
}

void Ctn_Sw::FillAudDcb()
{
    Dcb_SwAud1->removeAll();
    Dcb_SwAud2->removeAll();
    const bool ia = swaction::isIaHalf(shownRecord(*this), NorHld);
    const auto view = swaction::audioEditorView(ia, audioCopy(*this, audioRow(*this)));
    for (size_t i = 0; i < 2; ++i)
        showField(Dcb_SwAud[i], Lbl_SwAud[i], view.fields[i]);
}

void Ctn_Sw::Lbx_SwAud_Open() { Lbx_SwAud->setRequiresSelection(true); }

void Ctn_Sw::Lbx_SwAud_Change()
{
    const int s = actingListRow(Lbx_SwAud, swaction::kAudioRows);
    if (s < 0)
        return;
    RowAud = s;
    // Showing another row's values is no edit: the popups move under the guard, so
    // neither handler rewrites the row from a mix of two rows' values.
    const model::BusyGuard busy(SwDisplaying);
    const auto view = swaction::audioEditorView(true, audioCopy(*this, s));
    toolkit::showFill(*Dcb_SwAud1, view.fields[0].fill);
    toolkit::showFill(*Dcb_SwAud2, view.fields[1].fill);
}

void Ctn_Sw::Dcb_SwAud1_SelectionChanged()
{
    const int t = actingRow(Dcb_SwAud1);
    if (t < 0)
        return;
    const int row = audioRow(*this);
    auto copy = audioCopy(*this, row);
    swaction::storeAudioTarget(shownRecord(*this), NorHld, row, copy, t);
    DataSwAud[static_cast<size_t>(row)][0] = copy.target;
    Lbx_SwAud->setCell(row, 1, latin1(swaction::audioRowTexts(copy)[0]));
}

void Ctn_Sw::Dcb_SwAud2_SelectionChanged()
{
    const int p = actingRow(Dcb_SwAud2);
    if (p < 0)
        return;
    const int row = audioRow(*this);
    auto copy = audioCopy(*this, row);
    swaction::storeAudioPolarity(shownRecord(*this), NorHld, row, copy, p);
    DataSwAud[static_cast<size_t>(row)][1] = copy.polarity;
    Lbx_SwAud->setCell(row, 2, latin1(swaction::audioRowTexts(copy)[1]));
}

bool Ctn_Sw::Lbx_SwAud_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    g.fillRect(cell, colour(row == Lbx_SwAud->selectedRow() ? swaction::kRowSelected : swaction::kRowBackground));
    return false;
}

bool Ctn_Sw::Lbx_SwAud_CellTextPaint(QPainter& g, int row, int, const QRect&)
{
    g.setPen(colour(swaction::audioTextColour(row == Lbx_SwAud->selectedRow(), TypeSw)));
    return false;
}

// ---------------------------------------------------------------------------------------
// Switch MIDI messages

void Ctn_Sw::DisplayMidi()
{
    FillMidiLbx();
    FillMidiDcb();
}

void Ctn_Sw::FillMidiLbx()
{
    const int rows = std::min(Lbx_SwMidi->rowCount(), swaction::kMidiRows);
    if (!swaction::midiListActive(TypeSw)) {
        for (int r = 0; r < rows; ++r)
            for (int c = 1; c <= 5; ++c)
                Lbx_SwMidi->setCell(r, c, QString());
        Lbx_SwMidi->setEnabled(false);
        Lbx_SwMidi->setSelectedRow(-1);
        return;
    }
    const auto devices = model::currentDevices();
    for (int r = 0; r < rows; ++r)
        writeMidiRow(*this, r, devices);
    Lbx_SwMidi->setEnabled(true);
    Lbx_SwMidi->setSelectedRow(0);
}

void Ctn_Sw::FillMidiDcb()
{
    for (toolkit::PopupMenu* popup : Dcb_SwMidi)
        popup->removeAll();
    const auto view = swaction::midiEditorView(midiCopy(*this, midiRow(*this)), TypeSw, model::currentDevices());
    if (view.idle) {
        for (size_t i = 0; i < 5; ++i)
            showField(Dcb_SwMidi[i], Lbl_SwMidi[i], model::FieldView{});
        return;
    }
    model::FieldView type;
    type.active = true;
    type.label = "Msg. Type";
    type.fill = view.type;
    showField(Dcb_SwMidi1, Lbl_SwMidi1, type);
    for (size_t k = 0; k < 4; ++k)
        showField(Dcb_SwMidi[k + 1], Lbl_SwMidi[k + 1], view.fields[k]);
}

void Ctn_Sw::PartMidiLbx(int64_t row)
{
    if (row >= 0 && row < swaction::kMidiRows)
        writeMidiRow(*this, static_cast<int>(row), model::currentDevices());
}

void Ctn_Sw::Lbx_SwMidi_Open() { Lbx_SwMidi->setRequiresSelection(true); }

void Ctn_Sw::Lbx_SwMidi_Change()
{
    const int r = actingListRow(Lbx_SwMidi, swaction::kMidiRows);
    if (r < 0)
        return;
    RowMidi = r;
    const model::BusyGuard busy(SwDisplaying);
    FillMidiDcb();
}

void Ctn_Sw::Dcb_SwMidi1_SelectionChanged()
{
    const int t = actingRow(Dcb_SwMidi1);
    if (t < 0)
        return;
    const int row = midiRow(*this);
    auto copy = midiCopy(*this, row);
    swaction::storeMessageType(shownRecord(*this), NorHld, row, copy, t);
    std::copy(copy.begin(), copy.end(), DataSwMidi[static_cast<size_t>(row)].begin());
    const model::BusyGuard busy(SwDisplaying);
    PartMidiLbx(row);
    FillMidiDcb();
}

void Ctn_Sw::storeMidiField(int k)
{
    const int v = actingRow(Dcb_SwMidi[static_cast<size_t>(k)]);
    if (v < 0)
        return;
    const int row = midiRow(*this);
    auto copy = midiCopy(*this, row);
    swaction::storeMessageField(shownRecord(*this), NorHld, row, copy, k, v);
    DataSwMidi[static_cast<size_t>(row)][static_cast<size_t>(k)] = copy[static_cast<size_t>(k)];
    PartMidiLbx(row);
}

void Ctn_Sw::Dcb_SwMidi2_SelectionChanged() { storeMidiField(1); }
void Ctn_Sw::Dcb_SwMidi3_SelectionChanged() { storeMidiField(2); }
void Ctn_Sw::Dcb_SwMidi4_SelectionChanged() { storeMidiField(3); }
void Ctn_Sw::Dcb_SwMidi5_SelectionChanged() { storeMidiField(4); }

bool Ctn_Sw::Lbx_SwMidi_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    g.fillRect(cell, colour(row == Lbx_SwMidi->selectedRow() ? swaction::kRowSelected : swaction::kRowBackground));
    return false;
}

bool Ctn_Sw::Lbx_SwMidi_CellTextPaint(QPainter& g, int row, int, const QRect&)
{
    g.setPen(colour(swaction::midiTextColour(row == Lbx_SwMidi->selectedRow(), TypeSw)));
    return false;
}

void Ctn_Sw::Lbx_SwMidi_MouseEnter() { help(switchpage::kHelpMidi); }
void Ctn_Sw::Lbx_SwMidi_MouseExit() { help(""); }

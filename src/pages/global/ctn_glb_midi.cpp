// The MIDI box of the global settings page: the general MIDI settings grid and the
// external device list, with their popups, the device title field and their transfer
// menus.
#include "pages/global/ctn_glb.h"

#include <QPainter>

#include "model/module1.h"

namespace {

constexpr const char* kReadGeneral = "Read General Setting from TRISOR X6";
constexpr const char* kWriteGeneral = "Write General Setting to TRISOR X6";

bool paintRow(QPainter& g, const toolkit::ListBox* list, int row, const QRect& cell)
{
    g.fillRect(cell, toolkit::rgb(row == list->selectedRow() ? global::kRowSelected : global::kRowOther));
    return false;
}

bool penRow(QPainter& g, const toolkit::ListBox* list, int row)
{
    g.setPen(toolkit::rgb(row == list->selectedRow() ? global::kTextSelected : global::kTextOther));
    return false;
}

}  // namespace

void Ctn_Glb::bindMidiEvents()
{
    Lbx_GlbMidi->onCellBackgroundPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
        return Lbx_GlbMidi_CellBackgroundPaint(g, row, column, cell);
    };
    Lbx_GlbMidi->onCellTextPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
        return Lbx_GlbMidi_CellTextPaint(g, row, column, cell);
    };
    Lbx_GlbMidi->onOpen = [this] { Lbx_GlbMidi_Open(); };
    Lbx_GlbMidi->onCellClick = [this](int row, int column, int x, int y) { return Lbx_GlbMidi_CellClick(row, column, x, y); };
    Lbx_GlbMidi->onChange = [this] { Lbx_GlbMidi_Change(); };
    Lbx_GlbMidi->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_GlbMidi_ConstructContextualMenu(root, x, y);
    };
    Lbx_GlbMidi->onContextualMenuAction = [this](const QString& text) { return Lbx_GlbMidi_ContextualMenuAction(text); };
    Dcb_GlbMidi1->onSelectionChanged = [this] { Dcb_GlbMidi1_SelectionChanged(); };
    Dcb_GlbMidi2->onSelectionChanged = [this] { Dcb_GlbMidi2_SelectionChanged(); };
    Dcb_GlbMidi3->onSelectionChanged = [this] { Dcb_GlbMidi3_SelectionChanged(); };
    Dcb_GlbMidi4->onSelectionChanged = [this] { Dcb_GlbMidi4_SelectionChanged(); };
    Dcb_GlbMidi5->onSelectionChanged = [this] { Dcb_GlbMidi5_SelectionChanged(); };
    Dcb_GlbMidi6->onSelectionChanged = [this] { Dcb_GlbMidi6_SelectionChanged(); };

    Lbx_GlbDev->onCellBackgroundPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
        return Lbx_GlbDev_CellBackgroundPaint(g, row, column, cell);
    };
    Lbx_GlbDev->onCellTextPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
        return Lbx_GlbDev_CellTextPaint(g, row, column, cell);
    };
    Lbx_GlbDev->onOpen = [this] { Lbx_GlbDev_Open(); };
    Lbx_GlbDev->onCellClick = [this](int row, int column, int x, int y) { return Lbx_GlbDev_CellClick(row, column, x, y); };
    Lbx_GlbDev->onChange = [this] { Lbx_GlbDev_Change(); };
    Lbx_GlbDev->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_GlbDev_ConstructContextualMenu(root, x, y);
    };
    Lbx_GlbDev->onContextualMenuAction = [this](const QString& text) { return Lbx_GlbDev_ContextualMenuAction(text); };
    Dcb_GlbDev1->onSelectionChanged = [this] { Dcb_GlbDev1_SelectionChanged(); };
    Dcb_GlbDev2->onSelectionChanged = [this] { Dcb_GlbDev2_SelectionChanged(); };
    Dcb_GlbDev3->onSelectionChanged = [this] { Dcb_GlbDev3_SelectionChanged(); };
    Dcb_GlbDev4->onSelectionChanged = [this] { Dcb_GlbDev4_SelectionChanged(); };
    Txf_GlbDevTtl->onKeyUp = [this](const QString& key) { Txf_GlbDevTtl_KeyUp(key); };
}

// --- general MIDI settings grid ---

void Ctn_Glb::FillMidiLbx() { Lbx_GlbMidi->setSelectedRow(0); }

void Ctn_Glb::FillMidiDcb(int64_t) {}

bool Ctn_Glb::Lbx_GlbMidi_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return paintRow(g, Lbx_GlbMidi, row, cell);
}

bool Ctn_Glb::Lbx_GlbMidi_CellTextPaint(QPainter& g, int row, int, const QRect&) { return penRow(g, Lbx_GlbMidi, row); }

void Ctn_Glb::Lbx_GlbMidi_Open() { Lbx_GlbMidi->setRequiresSelection(true); }

bool Ctn_Glb::Lbx_GlbMidi_CellClick(int, int, int, int) { return false; }

void Ctn_Glb::Lbx_GlbMidi_Change() {}

bool Ctn_Glb::Lbx_GlbMidi_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    if (Module1::ConnectDevice == 2) {
        root.addRow(QString::fromLatin1(kReadGeneral));
        root.addRow(QString::fromLatin1(kWriteGeneral));
    }
    return false;
}

bool Ctn_Glb::Lbx_GlbMidi_ContextualMenuAction(const QString& text)
{
    if (text == QString::fromLatin1(kReadGeneral))
        ActReadGlb(model::glb::GroupMidi);
    else if (text == QString::fromLatin1(kWriteGeneral))
        ActWriteGlb(model::glb::GroupMidi);
    return true;
}

void Ctn_Glb::Dcb_GlbMidi1_SelectionChanged() {}
void Ctn_Glb::Dcb_GlbMidi2_SelectionChanged() {}
void Ctn_Glb::Dcb_GlbMidi3_SelectionChanged() {}
void Ctn_Glb::Dcb_GlbMidi4_SelectionChanged() {}
void Ctn_Glb::Dcb_GlbMidi5_SelectionChanged() {}
void Ctn_Glb::Dcb_GlbMidi6_SelectionChanged() {}

// --- external device list ---

void Ctn_Glb::FillDevLbx() { Lbx_GlbDev->setSelectedRow(0); }

void Ctn_Glb::FillDevDcb(int64_t) {}

bool Ctn_Glb::Lbx_GlbDev_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return paintRow(g, Lbx_GlbDev, row, cell);
}

bool Ctn_Glb::Lbx_GlbDev_CellTextPaint(QPainter& g, int row, int, const QRect&) { return penRow(g, Lbx_GlbDev, row); }

void Ctn_Glb::Lbx_GlbDev_Open() { Lbx_GlbDev->setRequiresSelection(true); }

bool Ctn_Glb::Lbx_GlbDev_CellClick(int, int, int, int) { return false; }

void Ctn_Glb::Lbx_GlbDev_Change() {}

bool Ctn_Glb::Lbx_GlbDev_ConstructContextualMenu(toolkit::MenuItem&, int, int) { return false; }

bool Ctn_Glb::Lbx_GlbDev_ContextualMenuAction(const QString&) { return true; }

void Ctn_Glb::Dcb_GlbDev1_SelectionChanged() {}
void Ctn_Glb::Dcb_GlbDev2_SelectionChanged() {}
void Ctn_Glb::Dcb_GlbDev3_SelectionChanged() {}
void Ctn_Glb::Dcb_GlbDev4_SelectionChanged() {}

void Ctn_Glb::Txf_GlbDevTtl_KeyUp(const QString&) {}

// The switch action editor: the display routines of the shown half (properties, audio
// assignments, MIDI messages) and the handlers of its popups and lists.
#include "pages/switch/ctn_sw.h"

#include <QPainter>

void Ctn_Sw::DisplayProp() {}
void Ctn_Sw::DisplayAud() {}
void Ctn_Sw::DisplayMidi() {}
void Ctn_Sw::FillAudLbx() {}
void Ctn_Sw::FillAudDcb() {}
void Ctn_Sw::FillMidiLbx() {}
void Ctn_Sw::FillMidiDcb() {}
void Ctn_Sw::PartMidiLbx(int64_t) {}

void Ctn_Sw::Dcb_SwProp1_SelectionChanged() {}
void Ctn_Sw::Dcb_SwProp2_SelectionChanged() {}
void Ctn_Sw::Dcb_SwProp3_SelectionChanged() {}
void Ctn_Sw::Dcb_SwProp4_SelectionChanged() {}
void Ctn_Sw::Dcb_SwProp5_SelectionChanged() {}
void Ctn_Sw::Dcb_SwProp6_SelectionChanged() {}
void Ctn_Sw::Dcb_SwAud1_SelectionChanged() {}
void Ctn_Sw::Dcb_SwAud2_SelectionChanged() {}
void Ctn_Sw::Dcb_SwMidi1_SelectionChanged() {}
void Ctn_Sw::Dcb_SwMidi2_SelectionChanged() {}
void Ctn_Sw::Dcb_SwMidi3_SelectionChanged() {}
void Ctn_Sw::Dcb_SwMidi4_SelectionChanged() {}
void Ctn_Sw::Dcb_SwMidi5_SelectionChanged() {}

void Ctn_Sw::Lbx_SwAud_Change() {}
void Ctn_Sw::Lbx_SwMidi_Change() {}
void Ctn_Sw::Lbx_SwAud_Open() { Lbx_SwAud->setRequiresSelection(true); }
void Ctn_Sw::Lbx_SwMidi_Open() { Lbx_SwMidi->setRequiresSelection(true); }

bool Ctn_Sw::Lbx_SwAud_CellBackgroundPaint(QPainter&, int, int, const QRect&) { return false; }
bool Ctn_Sw::Lbx_SwMidi_CellBackgroundPaint(QPainter&, int, int, const QRect&) { return false; }
bool Ctn_Sw::Lbx_SwAud_CellTextPaint(QPainter&, int, int, const QRect&) { return false; }
bool Ctn_Sw::Lbx_SwMidi_CellTextPaint(QPainter&, int, int, const QRect&) { return false; }

void Ctn_Sw::Lbx_SwMidi_MouseEnter() { m_hub.setHelp(switchpage::kHelpMidi); }
void Ctn_Sw::Lbx_SwMidi_MouseExit() { m_hub.setHelp(""); }

// The control-index arrays of Module1: rows of like controls of the main window and its
// pages, and the routing pictures, reachable by number. The main window fills each array
// once while it opens and never changes it afterwards; until then every array is empty.
// Element i of an array that holds one numbered row is the control numbered i + 1
// (SelOvl_PstSw[0] is Ovl_PstSw01). The arrays do not own what they point at: the
// controls live as long as the main window, the pictures for the whole run.
//
// Header only, so that pages can read the arrays without depending on app/.
#pragma once

#include <vector>

class QPixmap;

namespace toolkit {
class Canvas;
class Label;
class Oval;
class PopupMenu;
class PushButton;
class RoundRect;
class TextField;
}  // namespace toolkit

namespace Module1 {

// Main window: the navigation buttons, element p the button of page p (0 transfer,
// 1 presets, 2 songs and setlists, 3 switches, 4 global settings).
inline std::vector<toolkit::RoundRect*> SelBtn_Mn;

// Transfer page: OpenF, Update, New, Open, Load, Save, Dump (the order of its enable flags).
inline std::vector<toolkit::PushButton*> SelBtn_Tr;

// Preset page.
inline std::vector<toolkit::PopupMenu*> SelDcb_PstAll;   // Bpm, Vol1, Vol2, Xpdl1..6, Midi1..4
inline std::vector<toolkit::PopupMenu*> SelDcb_PstXpdl;  // Dcb_PstXpdl1..6
inline std::vector<toolkit::PopupMenu*> SelDcb_PstMidi;  // Dcb_PstMidi1..4
inline std::vector<toolkit::Label*> SelLbl_PstXpdl;      // Lbl_PstXpdl1..6
inline std::vector<toolkit::Label*> SelLbl_PstMidi;      // Lbl_PstMidi1..4
inline std::vector<toolkit::Label*> SelLbl_PstSw;        // Lbl_PstSw01..12
inline std::vector<toolkit::Oval*> SelOvl_PstSw;         // Ovl_PstSw01..12
// Left, Right, Up, Down, Split, Carry, Mix (the order of the routing move flags).
inline std::vector<toolkit::PushButton*> SelBtn_PstOrder;

// Switch page.
inline std::vector<toolkit::Oval*> SelOvl_SwSw;        // Ovl_SwSw01..12
inline std::vector<toolkit::TextField*> SelTxf_SwSw;   // Txf_SwSw01..12
inline std::vector<toolkit::Label*> SelLbl_SwProp;     // Lbl_SwProp1..6
inline std::vector<toolkit::Label*> SelLbl_SwAud;      // Lbl_SwAud1..2
inline std::vector<toolkit::Label*> SelLbl_SwMidi;     // Lbl_SwMidi1..5
inline std::vector<toolkit::PopupMenu*> SelDcb_SwProp; // Dcb_SwProp1..6
inline std::vector<toolkit::PopupMenu*> SelDcb_SwAud;  // Dcb_SwAud1..2
inline std::vector<toolkit::PopupMenu*> SelDcb_SwMidi; // Dcb_SwMidi1..5

// Global settings page.
inline std::vector<toolkit::Label*> SelLbl_GlbAll;      // GlbMidi1..6, GlbDev1..4, GlbAud, GlbOth
inline std::vector<toolkit::Label*> SelLbl_GlbMidi;     // Lbl_GlbMidi1..6
inline std::vector<toolkit::PopupMenu*> SelDcb_GlbAll;  // GlbMidi1..6, GlbDev1..4, GlbAud, GlbOth
inline std::vector<toolkit::PopupMenu*> SelDcb_GlbMidi; // Dcb_GlbMidi1..6
inline std::vector<toolkit::Label*> SelLbl_GlbDev;      // Lbl_GlbDev1..4
inline std::vector<toolkit::PopupMenu*> SelDcb_GlbDev;  // Dcb_GlbDev1..4

// Routing grid canvases of the preset page: element canvases by column (16), connector
// canvases by gap (15; gap c lies between columns c and c + 1). Hi is the upper row.
inline std::vector<toolkit::Canvas*> SelCv_LpHi;  // Cv_Lp001..016
inline std::vector<toolkit::Canvas*> SelCv_LpLo;  // Cv_Lp101..116
inline std::vector<toolkit::Canvas*> SelCv_SgHi;  // Cv_Sg001..015
inline std::vector<toolkit::Canvas*> SelCv_SgLo;  // Cv_Sg101..115

// Routing pictures by picture index 0..18: element codes 0..16, 17 a connection (code 30),
// 18 an empty cell. N normal, C the selected cell, SN carry-over, SC carry-over selected.
inline std::vector<const QPixmap*> SelPic_LpN;
inline std::vector<const QPixmap*> SelPic_LpC;
inline std::vector<const QPixmap*> SelPic_LpSN;
inline std::vector<const QPixmap*> SelPic_LpSC;
inline std::vector<const QPixmap*> SelPic_SgN;  // connector segments nSg01..nSg06

// The start page's ring of dots, Oval1 (top) .. Oval12, clockwise.
inline std::vector<toolkit::Oval*> SelWheel;

// Empties every array (tests that build a second main window in one process).
inline void clearSelArrays()
{
    SelBtn_Mn.clear();
    SelBtn_Tr.clear();
    SelDcb_PstAll.clear();
    SelDcb_PstXpdl.clear();
    SelDcb_PstMidi.clear();
    SelLbl_PstXpdl.clear();
    SelLbl_PstMidi.clear();
    SelLbl_PstSw.clear();
    SelOvl_PstSw.clear();
    SelBtn_PstOrder.clear();
    SelOvl_SwSw.clear();
    SelTxf_SwSw.clear();
    SelLbl_SwProp.clear();
    SelLbl_SwAud.clear();
    SelLbl_SwMidi.clear();
    SelDcb_SwProp.clear();
    SelDcb_SwAud.clear();
    SelDcb_SwMidi.clear();
    SelLbl_GlbAll.clear();
    SelLbl_GlbMidi.clear();
    SelDcb_GlbAll.clear();
    SelDcb_GlbMidi.clear();
    SelLbl_GlbDev.clear();
    SelDcb_GlbDev.clear();
    SelCv_LpHi.clear();
    SelCv_LpLo.clear();
    SelCv_SgHi.clear();
    SelCv_SgLo.clear();
    SelPic_LpN.clear();
    SelPic_LpC.clear();
    SelPic_LpSN.clear();
    SelPic_LpSC.clear();
    SelPic_SgN.clear();
    SelWheel.clear();
}

}  // namespace Module1

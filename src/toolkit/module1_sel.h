// The control-index arrays of Module1: rows of like controls of the main window and its
// pages, and the routing pictures, reachable by number. The main window fills each array
// once while it opens and never changes it afterwards; until then every array is empty.
// Element i of an array that holds one numbered row is the control numbered i + 1
// (SelOvl_PstSw[0] is Ovl_PstSw01). The arrays do not own what they point at: the
// controls live as long as the main window, the pictures for the whole run.
// An array whose row a page keeps itself (std::span) is a view of that row, so the page
// and the array are one storage; the others (std::vector) hold their elements.
//
// Header only, so that pages can read the arrays without depending on app/.
#pragma once

#include <span>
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
inline std::span<toolkit::PushButton* const> SelBtn_Tr;

// Preset page.
inline std::span<toolkit::PopupMenu* const> SelDcb_PstAll;   // Bpm, Vol1, Vol2, Xpdl1..6, Midi1..4
inline std::span<toolkit::PopupMenu* const> SelDcb_PstXpdl;  // Dcb_PstXpdl1..6
inline std::span<toolkit::PopupMenu* const> SelDcb_PstMidi;  // Dcb_PstMidi1..4
inline std::span<toolkit::Label* const> SelLbl_PstXpdl;      // Lbl_PstXpdl1..6
inline std::span<toolkit::Label* const> SelLbl_PstMidi;      // Lbl_PstMidi1..4
inline std::span<toolkit::Label* const> SelLbl_PstSw;        // Lbl_PstSw01..12
inline std::span<toolkit::Oval* const> SelOvl_PstSw;         // Ovl_PstSw01..12
// Left, Right, Up, Down, Split, Carry, Mix (the order of the routing move flags).
inline std::span<toolkit::PushButton* const> SelBtn_PstOrder;

// Switch page.
inline std::span<toolkit::Oval* const> SelOvl_SwSw;        // Ovl_SwSw01..12
inline std::span<toolkit::TextField* const> SelTxf_SwSw;   // Txf_SwSw01..12
inline std::span<toolkit::Label* const> SelLbl_SwProp;     // Lbl_SwProp1..6
inline std::span<toolkit::Label* const> SelLbl_SwAud;      // Lbl_SwAud1..2
inline std::span<toolkit::Label* const> SelLbl_SwMidi;     // Lbl_SwMidi1..5
inline std::span<toolkit::PopupMenu* const> SelDcb_SwProp; // Dcb_SwProp1..6
inline std::span<toolkit::PopupMenu* const> SelDcb_SwAud;  // Dcb_SwAud1..2
inline std::span<toolkit::PopupMenu* const> SelDcb_SwMidi; // Dcb_SwMidi1..5

// Global settings page.
inline std::vector<toolkit::Label*> SelLbl_GlbAll;      // GlbMidi1..6, GlbDev1..4, GlbAud, GlbOth
inline std::span<toolkit::Label* const> SelLbl_GlbMidi;     // Lbl_GlbMidi1..6
inline std::span<toolkit::PopupMenu* const> SelDcb_GlbAll;  // GlbMidi1..6, GlbDev1..4, GlbAud, GlbOth
inline std::span<toolkit::PopupMenu* const> SelDcb_GlbMidi; // Dcb_GlbMidi1..6

// Routing grid canvases of the preset page: element canvases by column (16), connector
// canvases by gap (15; gap c lies between columns c and c + 1). Hi is the upper row.
inline std::span<toolkit::Canvas* const> SelCv_LpHi;  // Cv_Lp001..016
inline std::span<toolkit::Canvas* const> SelCv_LpLo;  // Cv_Lp101..116
inline std::span<toolkit::Canvas* const> SelCv_SgHi;  // Cv_Sg001..015
inline std::span<toolkit::Canvas* const> SelCv_SgLo;  // Cv_Sg101..115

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
    SelBtn_Tr = {};
    SelDcb_PstAll = {};
    SelDcb_PstXpdl = {};
    SelDcb_PstMidi = {};
    SelLbl_PstXpdl = {};
    SelLbl_PstMidi = {};
    SelLbl_PstSw = {};
    SelOvl_PstSw = {};
    SelBtn_PstOrder = {};
    SelOvl_SwSw = {};
    SelTxf_SwSw = {};
    SelLbl_SwProp = {};
    SelLbl_SwAud = {};
    SelLbl_SwMidi = {};
    SelDcb_SwProp = {};
    SelDcb_SwAud = {};
    SelDcb_SwMidi = {};
    SelLbl_GlbAll.clear();
    SelLbl_GlbMidi = {};
    SelDcb_GlbAll = {};
    SelDcb_GlbMidi = {};
    SelCv_LpHi = {};
    SelCv_LpLo = {};
    SelCv_SgHi = {};
    SelCv_SgLo = {};
    SelPic_LpN.clear();
    SelPic_LpC.clear();
    SelPic_LpSN.clear();
    SelPic_LpSC.clear();
    SelPic_SgN.clear();
    SelWheel.clear();
}

}  // namespace Module1

// The switch page `Ctn_Sw`, as far as the main window relies on it: the container, the
// controls of its control-index arrays at their places with their captions, the copy
// timer and the page state. The page's own lists, boxes and handlers come with the
// switch page itself.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit/container.h"
#include "toolkit/label.h"
#include "toolkit/popup_menu.h"
#include "toolkit/shapes.h"
#include "toolkit/text_field.h"
#include "toolkit/timer.h"

class Ctn_Sw : public toolkit::Container {
public:
    explicit Ctn_Sw(QWidget* parent = nullptr);

    std::array<toolkit::Oval*, 12> Ovl_SwSw{};       // Ovl_SwSw01 .. Ovl_SwSw12
    std::array<toolkit::TextField*, 12> Txf_SwSw{};  // Txf_SwSw01 .. Txf_SwSw12
    std::array<toolkit::Label*, 6> Lbl_SwProp{};     // Lbl_SwProp1 .. Lbl_SwProp6
    std::array<toolkit::PopupMenu*, 6> Dcb_SwProp{}; // Dcb_SwProp1 .. Dcb_SwProp6
    std::array<toolkit::Label*, 2> Lbl_SwAud{};      // Lbl_SwAud1, Lbl_SwAud2
    std::array<toolkit::PopupMenu*, 2> Dcb_SwAud{};  // Dcb_SwAud1, Dcb_SwAud2
    std::array<toolkit::Label*, 5> Lbl_SwMidi{};     // Lbl_SwMidi1 .. Lbl_SwMidi5
    std::array<toolkit::PopupMenu*, 5> Dcb_SwMidi{}; // Dcb_SwMidi1 .. Dcb_SwMidi5
    toolkit::Timer* Tmr_CopySw = nullptr;

    // Page state.
    int64_t NrPgOnSw = 0;
    int64_t RowAud = 0;
    int64_t RowMidi = 0;
    int64_t TypeSw = 0;
    int64_t SwDisplaying = 0;

    // Starts the page at switch page 1, switch 1, Normal half.
    void DisplayInitial();
    void FillMidiLbx() {}
    void FillMidiDcb() {}
};

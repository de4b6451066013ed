// The global settings page `Ctn_Glb`, as far as the main window relies on it: the
// container, the popups and captions of its control-index arrays at their places with
// their captions, and the page state. Lists, frames and handlers come with the page itself.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit/container.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/popup_menu.h"

class Ctn_Glb : public toolkit::Container {
public:
    explicit Ctn_Glb(QWidget* parent = nullptr);

    std::array<toolkit::PopupMenu*, 6> Dcb_GlbMidi{};  // Dcb_GlbMidi1 .. 6
    std::array<toolkit::Label*, 6> Lbl_GlbMidi{};      // Lbl_GlbMidi1 .. 6
    std::array<toolkit::PopupMenu*, 4> Dcb_GlbDev{};   // Dcb_GlbDev1 .. 4
    std::array<toolkit::Label*, 4> Lbl_GlbDev{};       // Lbl_GlbDev1 .. 4
    toolkit::PopupMenu* Dcb_GlbAud = nullptr;
    toolkit::Label* Lbl_GlbAud = nullptr;
    toolkit::PopupMenu* Dcb_GlbOth = nullptr;
    toolkit::Label* Lbl_GlbOth = nullptr;
    // The OTHERS list (created empty; the page's display fills it).
    toolkit::ListBox* Lbx_GlbOth = nullptr;

    int64_t GlbDisplaying = 0;
    int64_t RowAud = 0;
    int64_t RowDev = 0;
    int64_t RowMidi = 0;
    int64_t RowOth = 0;
    int64_t RowSys = 0;
    int64_t ClmSys = 1;

    void DisplayInitial() {}
};

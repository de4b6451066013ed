// The songs and setlists page `Ctn_Ss`, as far as the main window relies on it: the
// container, its copy timers, the page state and the methods the main window calls. The
// page's lists and handlers come with the page itself.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit/container.h"
#include "toolkit/list_box.h"
#include "toolkit/timer.h"

class Ctn_Ss : public toolkit::Container {
public:
    explicit Ctn_Ss(QWidget* parent = nullptr);

    // The lists the main window's refresh calls rewrite (created empty; the page's display
    // fills them).
    toolkit::ListBox* Lbx_SsAvPst = nullptr;
    toolkit::ListBox* Lbx_SsPstInSng = nullptr;
    toolkit::Timer* Tmr_CopySng = nullptr;
    toolkit::Timer* Tmr_CopySet = nullptr;

    int64_t RowSng = 0;
    int64_t RowSet = 0;
    int64_t RowPstInSng = 0;
    int64_t RowSngInSet = 0;
    int64_t RowAvPst = 0;
    int64_t RowAvSng = 0;
    int64_t SsDisplaying = 0;
    std::array<int64_t, 9> NrPstInSng{};  // preset index of each slot of the shown song

    void DisplayInitial() {}
    void DisplayPis(int64_t slot) { RowPstInSng = slot; }
};

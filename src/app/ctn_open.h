// The start page `Ctn_Open`: a black page with a ring of twelve dots, which the start-up
// spinner of the main window shades, and the maker logo under it. The page is passive; the
// main window reaches its dots through Module1::SelWheel.
#pragma once

#include <array>

#include "toolkit/canvas.h"
#include "toolkit/container.h"
#include "toolkit/shapes.h"

class Ctn_Open : public toolkit::Container {
public:
    explicit Ctn_Open(QWidget* parent = nullptr);

    toolkit::Rectangle* Rectangle1 = nullptr;
    // Oval1 at 12 o'clock, then clockwise; created from Oval12 down to Oval1.
    toolkit::Oval* Oval1 = nullptr;
    toolkit::Oval* Oval2 = nullptr;
    toolkit::Oval* Oval3 = nullptr;
    toolkit::Oval* Oval4 = nullptr;
    toolkit::Oval* Oval5 = nullptr;
    toolkit::Oval* Oval6 = nullptr;
    toolkit::Oval* Oval7 = nullptr;
    toolkit::Oval* Oval8 = nullptr;
    toolkit::Oval* Oval9 = nullptr;
    toolkit::Oval* Oval10 = nullptr;
    toolkit::Oval* Oval11 = nullptr;
    toolkit::Oval* Oval12 = nullptr;
    toolkit::Canvas* Varquel_Logo = nullptr;

    // Oval1 .. Oval12 by index 0 .. 11.
    std::array<toolkit::Oval*, 12> ovals() const;
};

/*
 * Builds the start page in its constructor: a black square, the twelve white dots inside it and a
 * canvas that stays empty until the main window sets its backdrop. Nothing moves here; the main
 * window recolours the dots it gets from ovals().
 */
#include "app/ctn_open.h"

#include "toolkit/control.h"
#include "toolkit/form_table.h"

namespace {

using toolkit::form::Corner;

// Dot n (1..12) on a ring of radius about 20 around (580, 233), one every 30 degrees.
constexpr std::array<Corner, 12> kDots{{{577, 210}, {587, 213}, {594, 220}, {597, 230},
                                       {594, 240}, {587, 247}, {577, 250}, {567, 247},
                                       {560, 240}, {557, 230}, {560, 220}, {567, 213}}};

}  // namespace

Ctn_Open::Ctn_Open(QWidget* parent) : toolkit::Container(parent, 1160, 665)
{
    setBackgroundColor(Qt::black);

    Rectangle1 = new toolkit::Rectangle(this);
    Rectangle1->setPageGeometry(548, 200, 64, 64);
    Rectangle1->setFillColor(Qt::black);
    Rectangle1->setBorderColor(Qt::black);
    Rectangle1->setBorderWidth(1.0);

    toolkit::Oval** dots[12] = {&Oval1, &Oval2, &Oval3, &Oval4, &Oval5,  &Oval6,
                                 &Oval7, &Oval8, &Oval9, &Oval10, &Oval11, &Oval12};
    for (int n = 12; n >= 1; --n) {
        auto* dot = new toolkit::Oval(Rectangle1);
        // Corners are page coordinates although the dots are children of Rectangle1: Oval1 at
        // (577, 210) with size 6 has its centre at (580, 213), 20 above the ring's centre.
        const Corner& p = kDots[static_cast<size_t>(n - 1)];
        dot->setPageGeometry(p.x, p.y, 6, 6);
        dot->setFillColor(Qt::white);
        dot->setBorderColor(Qt::white);
        dot->setBorderWidth(1.0);
        *dots[n - 1] = dot;
    }

    Varquel_Logo = new toolkit::Canvas(this);
    Varquel_Logo->setPageGeometry(480, 520, 200, 30);
}

std::array<toolkit::Oval*, 12> Ctn_Open::ovals() const
{
    return {Oval1, Oval2, Oval3, Oval4, Oval5, Oval6, Oval7, Oval8, Oval9, Oval10, Oval11, Oval12};
}

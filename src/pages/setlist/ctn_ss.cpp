#include "pages/setlist/ctn_ss.h"

Ctn_Ss::Ctn_Ss(QWidget* parent) : toolkit::Container(parent, 1160, 665)
{
    setBackgroundColor(Qt::black);
    Tmr_CopySng = new toolkit::Timer(this, 50, toolkit::Timer::Repeating);
    Tmr_CopySet = new toolkit::Timer(this, 50, toolkit::Timer::Repeating);
}

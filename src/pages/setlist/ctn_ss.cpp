#include "pages/setlist/ctn_ss.h"

#include "toolkit/fonts.h"

namespace {

toolkit::ListBox* list(QWidget* page, int x, int y, int w, int h, const char* firstColumn)
{
    auto* l = new toolkit::ListBox(page, 2);
    l->setPageGeometry(x, y, w, h);
    l->setListFont(toolkit::font(QStringLiteral("Apple Braille"), 14));
    l->setColumnWidths(QString::fromLatin1(firstColumn));
    return l;
}

}  // namespace

Ctn_Ss::Ctn_Ss(QWidget* parent) : toolkit::Container(parent, 1160, 665)
{
    setBackgroundColor(Qt::black);
    Lbx_SsPstInSng = list(this, 410, 70, 340, 121, "60");
    Lbx_SsAvPst = list(this, 780, 70, 340, 226, "100");
    Tmr_CopySng = new toolkit::Timer(this, 50, toolkit::Timer::Repeating);
    Tmr_CopySet = new toolkit::Timer(this, 50, toolkit::Timer::Repeating);
    // The page's settings are not built yet: its controls exist for the main window's
    // arrays and refreshes, but the user sees an empty page, not unlabelled boxes.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
}

#include "pages/global/ctn_glb.h"

#include "toolkit/fonts.h"

namespace {

toolkit::Label* caption(QWidget* page, int x, int y, int w, int pixels, const char* text)
{
    auto* l = new toolkit::Label(page, QString::fromLatin1(text));
    l->setPageGeometry(x, y, w, 20);
    l->setFont(toolkit::font(QStringLiteral("System"), pixels));
    l->setTextColor(Qt::white);
    return l;
}

toolkit::PopupMenu* popup(QWidget* page, int x, int y, int w)
{
    auto* p = new toolkit::PopupMenu(page);
    p->setPageGeometry(x, y, w, 22);
    p->setFont(toolkit::font(QStringLiteral("Apple Braille"), 14));
    return p;
}

struct Editor {
    int popupLeft;
    int popupWidth;
    int labelLeft;
    int labelWidth;
};
constexpr std::array<Editor, 6> kMidi{{{173, 184, 176, 130}, {381, 184, 384, 130},
                                       {589, 126, 592, 130}, {735, 128, 738, 130},
                                       {885, 117, 888, 130}, {1020, 90, 1023, 80}}};

}  // namespace

Ctn_Glb::Ctn_Glb(QWidget* parent) : toolkit::Container(parent, 1160, 665)
{
    setBackgroundColor(Qt::black);
    Lbx_GlbOth = new toolkit::ListBox(this, 2);
    Lbx_GlbOth->setPageGeometry(565, 520, 350, 114);
    Lbx_GlbOth->setListFont(toolkit::font(QStringLiteral("Apple Braille"), 14));
    Lbx_GlbOth->setColumnWidths(QStringLiteral("180,170"));
    Dcb_GlbAud = popup(this, 362, 602, 120);
    Lbl_GlbAud = caption(this, 365, 581, 120, 13, "Null");
    Dcb_GlbOth = popup(this, 942, 602, 180);
    Lbl_GlbOth = caption(this, 945, 581, 120, 13, "Null");
    for (size_t i = 0; i < 6; ++i) {
        Lbl_GlbMidi[i] = caption(this, kMidi[i].labelLeft, 140, kMidi[i].labelWidth, 13, "Null");
        Dcb_GlbMidi[i] = popup(this, kMidi[i].popupLeft, 161, kMidi[i].popupWidth);
    }
    const char* devCaptions[4] = {"Port", "Channel", "PC# Offset", "Max. Scroll PC#"};
    for (size_t i = 0; i < 4; ++i) {
        const int left = 402 + 132 * static_cast<int>(i);
        Lbl_GlbDev[i] = caption(this, left + 3, 301, 120, 13, devCaptions[i]);
        Dcb_GlbDev[i] = popup(this, left, 322, 110);
    }
    // The page's settings are not built yet: its controls exist for the main window's
    // arrays and refreshes, but the user sees an empty page, not unlabelled boxes.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
}

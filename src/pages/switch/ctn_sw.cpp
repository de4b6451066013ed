#include "pages/switch/ctn_sw.h"

#include "toolkit/fonts.h"

namespace {

struct Place {
    int left;
    int top;
};
constexpr std::array<Place, 12> kOvals{{{73, 192}, {227, 192}, {381, 192}, {535, 192},
                                       {689, 192}, {843, 192}, {381, 87}, {535, 87},
                                       {689, 87}, {843, 87}, {1043, 192}, {1043, 87}}};
constexpr std::array<Place, 6> kPropLabels{{{25, 315}, {25, 355}, {25, 395}, {244, 315}, {244, 355}, {244, 395}}};
constexpr std::array<Place, 6> kPropPopups{{{108, 315}, {108, 355}, {108, 395}, {330, 315}, {330, 355}, {330, 395}}};
constexpr std::array<int, 5> kMidiLeft{173, 341, 591, 769, 947};
constexpr std::array<int, 5> kMidiWidth{120, 200, 130, 130, 130};

toolkit::Label* caption(QWidget* page, int x, int y, int w, const char* text, Qt::Alignment align)
{
    auto* l = new toolkit::Label(page, QString::fromLatin1(text));
    l->setPageGeometry(x, y, w, 20);
    l->setFont(toolkit::font(QStringLiteral("System"), 13));
    l->setTextColor(Qt::white);
    l->setHorizontalAlignment(align);
    return l;
}

toolkit::PopupMenu* popup(QWidget* page, int x, int y, int w)
{
    auto* p = new toolkit::PopupMenu(page);
    p->setPageGeometry(x, y, w, 22);
    p->setFont(toolkit::font(QStringLiteral("Apple Braille"), 14));
    p->addRow(QStringLiteral("Null"));
    p->setSelectedRow(0);
    return p;
}

}  // namespace

Ctn_Sw::Ctn_Sw(QWidget* parent) : toolkit::Container(parent, 1160, 665)
{
    setBackgroundColor(Qt::black);
    for (size_t n = 0; n < 12; ++n) {
        const Place o = kOvals[n];
        auto* field = new toolkit::TextField(this);
        field->setPageGeometry(o.left - 43, o.top - 32, 130, 22);
        field->setFont(toolkit::font(QStringLiteral("Apple Braille"), 13));
        field->setTextColor(Qt::white);
        field->setBaseColor(Qt::black);
        field->setAlignment(Qt::AlignCenter);
        field->setFrame(false);
        field->setMaximumLength(16);
        field->setTabStop(false);
        Txf_SwSw[n] = field;

        auto* oval = new toolkit::Oval(this);
        oval->setPageGeometry(o.left, o.top, 44, 44);
        oval->setFillColor(Qt::black);
        oval->setBorderColor(toolkit::rgb(0x5A5A5A));
        oval->setBorderWidth(2.0);
        Ovl_SwSw[n] = oval;
    }
    for (size_t i = 0; i < 6; ++i) {
        Lbl_SwProp[i] = caption(this, kPropLabels[i].left, kPropLabels[i].top, 70, "Null", Qt::AlignRight);
        Dcb_SwProp[i] = popup(this, kPropPopups[i].left, kPropPopups[i].top, 100);
    }
    const char* audCaptions[2] = {"Assign", "Polarity"};
    for (size_t i = 0; i < 2; ++i) {
        const int top = i == 0 ? 339 : 380;
        Lbl_SwAud[i] = caption(this, 946, top, 60, audCaptions[i], Qt::AlignRight);
        Dcb_SwAud[i] = popup(this, 1019, top, 100);
    }
    for (size_t i = 0; i < 5; ++i) {
        Lbl_SwMidi[i] = caption(this, kMidiLeft[i] + 3, 599, 130, "Null", Qt::AlignLeft);
        Dcb_SwMidi[i] = popup(this, kMidiLeft[i], 620, kMidiWidth[i]);
    }
    Tmr_CopySw = new toolkit::Timer(this, 50, toolkit::Timer::Repeating);
    // The page's settings are not built yet: its controls exist for the main window's
    // arrays and refreshes, but the user sees an empty page, not unlabelled boxes.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
}

void Ctn_Sw::DisplayInitial()
{
    NrPgOnSw = 0;
    RowAud = 0;
    RowMidi = 0;
}

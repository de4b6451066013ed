/*
 * Turns form entries into Qt fonts, alignments and readable names, and shrinks label text to its
 * box. Placing a widget files it by name in the map that parent lookups read. A box must therefore
 * be placed before the controls standing in it.
 */
#include "toolkit/form_controls.h"

#include <QFontMetrics>
#include <QWidget>

#include "toolkit/control.h"
#include "toolkit/fonts.h"
#include "toolkit/label.h"

namespace toolkit::form {

QFont qtFont(const Font& f) { return toolkit::font(QString::fromLatin1(f.face), f.size, f.bold, f.italic); }

Qt::Alignment qtAlignment(Align align)
{
    switch (align) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

void fitLabel(Label* label, const QString& text, int formSize)
{
    label->setText(text);
    if (formSize <= 0)
        return;
    QFont f = label->font();
    QString measured = text;
    while (measured.endsWith(QLatin1Char('\r')))
        measured.chop(1);
    int size = formSize;
    f.setPixelSize(size);
    // A label 50 pixels wide takes text up to 49. Shrinking stops at 8 even if the text is still
    // too wide, and a form size below 8 stays as it is.
    while (size > 8 && QFontMetrics(f).horizontalAdvance(measured) > label->width() - 1) {
        --size;
        f.setPixelSize(size);
    }
    if (label->font().pixelSize() != size)
        label->setFont(f);
}

QString nameAsRead(const QString& caption, const QString& boxTitle)
{
    const QString title = boxTitle.simplified();
    return title.isEmpty() ? caption.simplified() : caption.simplified() + QStringLiteral(" (") + title + QLatin1Char(')');
}

QWidget* ControlMap::parentOf(const std::string& parent, QWidget* page) const
{
    // A named parent not yet placed gives nullptr, not the page.
    return parent.empty() ? page : control(toolkit::fromLatin1(parent));
}

void ControlMap::place(QWidget* widget, Control* ctl, const QString& name, const Rect& rect)
{
    widget->setObjectName(name);
    ctl->setPageGeometry(rect.x, rect.y, rect.w, rect.h);
    m_byName.insert(name, widget);
}

}  // namespace toolkit::form

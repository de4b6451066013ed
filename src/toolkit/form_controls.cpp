#include "toolkit/form_controls.h"

#include <QWidget>

#include "toolkit/control.h"
#include "toolkit/fonts.h"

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

QWidget* ControlMap::parentOf(const std::string& parent, QWidget* page) const
{
    return parent.empty() ? page : control(toolkit::fromLatin1(parent));
}

void ControlMap::place(QWidget* widget, Control* ctl, const QString& name, const Rect& rect)
{
    widget->setObjectName(name);
    ctl->setPageGeometry(rect.x, rect.y, rect.w, rect.h);
    m_byName.insert(name, widget);
}

}  // namespace toolkit::form

#include "toolkit/form_controls.h"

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

}  // namespace toolkit::form

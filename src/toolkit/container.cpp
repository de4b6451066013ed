// Container page and cursor helper.
#include "toolkit/container.h"

namespace toolkit {

Container::Container(QWidget* parent, int width, int height) : Widget<QWidget>(parent)
{
    if (width > 0 && height > 0)
        setFixedSize(width, height);
}

void Container::setBackgroundColor(const QColor& color)
{
    toolkit::setBackgroundColor(this, color);
}

}  // namespace toolkit

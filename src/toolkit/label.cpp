// Label: colours, alignment, type style.
#include "toolkit/label.h"

namespace toolkit {

Label::Label(QWidget* parent, const QString& text) : Widget<QLabel>(parent)
{
    // Titles come from stored bytes: "<b>" in one must show as typed, never as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(false);
}

void Label::setTextColor(const QColor& color)
{
    toolkit::setTextColor(this, color);
}

void Label::setBackgroundColor(const QColor& color)
{
    toolkit::setBackgroundColor(this, color);
}

void Label::setTransparent()
{
    setAutoFillBackground(false);
}

void Label::setHorizontalAlignment(Qt::Alignment alignment)
{
    setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

}  // namespace toolkit

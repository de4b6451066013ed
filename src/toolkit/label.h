// A static text label: text colour, optional background colour (transparent by default),
// alignment, font, tooltip; mouse enter/exit and press come from Control. The text is plain
// text (no markup). A press the label does not handle goes on to its parent, so a caption
// placed inside a frame lets the frame's onMouseDown see the press.
#pragma once

#include "toolkit/control.h"

#include <QLabel>

namespace toolkit {

class Label : public Widget<QLabel> {
public:
    explicit Label(QWidget* parent = nullptr, const QString& text = QString());

    void setTextColor(const QColor& color);
    void setBackgroundColor(const QColor& color);  // an opaque background
    void setTransparent();                         // back to no background
    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight; vertical centring is kept.
    void setHorizontalAlignment(Qt::Alignment alignment);
};

}  // namespace toolkit

// A container page: a fixed-size area with its own background colour on which a page's
// controls stand. Positions of controls on it are page coordinates; frames (shapes) on it
// convert them for the controls inside them (Control::setPageGeometry).
#pragma once

#include "toolkit/control.h"

#include <QWidget>

namespace toolkit {

class Container : public Widget<QWidget> {
public:
    explicit Container(QWidget* parent = nullptr, int width = 0, int height = 0);
    void setBackgroundColor(const QColor& color);
};

}  // namespace toolkit

// Drawn shapes: Oval, Rectangle and RoundRect, each with a fill colour, a border colour and a
// border width (fractional widths allowed; 0 draws no border). They report mouse events
// through Control (onMouseDown/Up/Enter/Exit, onConstructContextualMenu).
//
// A shape is also a frame: controls created with it as their parent stand inside it, so
// hiding or disabling the frame hides or disables them. Give such controls their positions
// in page coordinates with setPageGeometry(); the frame's offset is taken off.
//     auto* frame = new toolkit::RoundRect(page);
//     frame->setPageGeometry(260, 265, 890, 166);
//     auto* list = new toolkit::ListBox(frame, 5);
//     list->setPageGeometry(280, 282, 850, 82);   // lands at (20, 17) inside the frame
#pragma once

#include "toolkit/control.h"

#include <QWidget>

namespace toolkit {

class Shape : public Widget<QWidget> {
public:
    explicit Shape(QWidget* parent = nullptr);

    void setFillColor(const QColor& color);
    void setBorderColor(const QColor& color);
    void setBorderWidth(double width);
    QColor fillColor() const { return m_fill; }
    QColor borderColor() const { return m_border; }
    double borderWidth() const { return m_borderWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the outline into `rect` (already inset by half the border width).
    virtual void drawShape(QPainter& painter, const QRectF& rect) const = 0;

private:
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    double m_borderWidth = 1.0;
};

class Oval : public Shape {
public:
    using Shape::Shape;

protected:
    void drawShape(QPainter& painter, const QRectF& rect) const override;
};

class Rectangle : public Shape {
public:
    using Shape::Shape;

protected:
    void drawShape(QPainter& painter, const QRectF& rect) const override;
};

class RoundRect : public Shape {
public:
    using Shape::Shape;
    // The corner's full width and height (the radii are half of them).
    void setCorner(double width, double height);

protected:
    void drawShape(QPainter& painter, const QRectF& rect) const override;

private:
    double m_cornerWidth = 10.0;
    double m_cornerHeight = 10.0;
};

}  // namespace toolkit

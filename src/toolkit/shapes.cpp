// Shapes painted with antialiasing; the border is drawn inside the widget's rectangle.
#include "toolkit/shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace toolkit {

// Paints a widget as a filled and bordered outline: the setters store a value and request a
// repaint, and paintEvent prepares pen, brush and area before handing the outline itself to the
// subclass's drawShape.
Shape::Shape(QWidget* parent) : Widget<QWidget>(parent) {}

void Shape::setFillColor(const QColor& color)
{
    m_fill = color;
    update();
}

void Shape::setBorderColor(const QColor& color)
{
    m_border = color;
    update();
}

void Shape::setBorderWidth(double width)
{
    m_borderWidth = std::max(0.0, width);
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double half = m_borderWidth / 2.0;
    // A pen is centred on its outline, so half its width falls outside. With a border of 4 each
    // edge moves in by 2, and a 100 by 50 widget is drawn as 96 by 46.
    const QRectF area = QRectF(rect()).adjusted(half, half, -half, -half);
    // Qt draws a pen of width 0 as a one-pixel line, so a shape without a border needs NoPen.
    if (m_borderWidth > 0.0)
        painter.setPen(QPen(m_border, m_borderWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(m_fill));
    drawShape(painter, area);
}

void Oval::drawShape(QPainter& painter, const QRectF& rect) const
{
    painter.drawEllipse(rect);
}

void Rectangle::drawShape(QPainter& painter, const QRectF& rect) const
{
    painter.drawRect(rect);
}

void RoundRect::setCorner(double width, double height)
{
    m_cornerWidth = std::max(0.0, width);
    m_cornerHeight = std::max(0.0, height);
    update();
}

void RoundRect::drawShape(QPainter& painter, const QRectF& rect) const
{
    // Each radius stops at half the side, where the arcs meet: a corner width of 30 on an area 20
    // wide gives 10, not 15.
    const double rx = std::min(m_cornerWidth / 2.0, rect.width() / 2.0);
    const double ry = std::min(m_cornerHeight / 2.0, rect.height() / 2.0);
    painter.drawRoundedRect(rect, rx, ry);
}

}  // namespace toolkit

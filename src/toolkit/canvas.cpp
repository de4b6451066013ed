// Canvas: backdrop picture, clicks and double clicks.
#include "toolkit/canvas.h"

#include <QPainter>

namespace toolkit {

// Paints a stored picture and turns mouse events into click callbacks. A press records whether it
// was the left button, and the release reports a click only when that flag is set and the pointer
// is still inside. Changing the picture only schedules a repaint.
Canvas::Canvas(QWidget* parent) : Widget<QWidget>(parent) {}

void Canvas::setBackdrop(const QPixmap& picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::setBackdrop(const QPixmap* picture)
{
    if (picture)
        setBackdrop(*picture);
    else
        clearBackdrop();
}

void Canvas::clearBackdrop()
{
    m_backdrop = QPixmap();
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawPixmap(0, 0, m_backdrop);
    if (onPaint)
        onPaint(painter);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    Widget<QWidget>::mousePressEvent(event);
    event->accept();  // keep the press so the release comes here
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    Widget<QWidget>::mouseReleaseEvent(event);
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && onClick) {
        const QPoint p = event->position().toPoint();
        onClick(p.x(), p.y());
    }
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Returning here leaves m_pressed false, so the second release reports no further click.
    // Without a handler, Qt's base class treats the event as a press, and that release counts as a
    // second click.
    if (event->button() == Qt::LeftButton && onDoubleClick) {
        const QPoint p = event->position().toPoint();
        onDoubleClick(p.x(), p.y());
        return;
    }
    Widget<QWidget>::mouseDoubleClickEvent(event);
}

}  // namespace toolkit

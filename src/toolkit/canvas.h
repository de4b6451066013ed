// A canvas showing a backdrop picture scaled to nothing (drawn at its own size from the
// top-left corner), with click and double-click events and an optional paint hook.
//
// Wiring:  Cv_Lp001->onMouseDown = [this](int x, int y) { return Cv_Lp001_MouseDown(x, y); };
//          Cv_Lp001->setBackdrop(pictures.get("Unit"));   // a null pointer shows nothing
#pragma once

#include "toolkit/control.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace toolkit {

class Canvas : public Widget<QWidget> {
public:
    explicit Canvas(QWidget* parent = nullptr);

    void setBackdrop(const QPixmap& picture);
    void setBackdrop(const QPixmap* picture);  // nullptr (or a null pixmap) shows nothing
    void clearBackdrop();
    const QPixmap& backdrop() const { return m_backdrop; }
    bool hasBackdrop() const { return !m_backdrop.isNull(); }

    std::function<void(int x, int y)> onClick;        // left button released over the canvas
    std::function<void(int x, int y)> onDoubleClick;
    std::function<void(QPainter& g)> onPaint;          // after the backdrop

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap m_backdrop;
    bool m_pressed = false;
};

}  // namespace toolkit

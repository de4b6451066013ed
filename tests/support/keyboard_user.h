// The user at the keyboard and the mouse, as the window system delivers both: a click on a
// row of a list (press and release, so a list whose rows drag selects on the release),
// and a key pressed wherever the keyboard focus is.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "toolkit/list_box.h"

namespace support {

// A left click on `row` of the list, in `column`; the row is in view.
inline void clickRow(toolkit::ListBox* list, int row, int column = 0)
{
    QWidget* view = list->viewport();
    const QPoint at = list->visualRect(list->model()->index(row, column)).center();
    ASSERT_TRUE(view->rect().contains(at)) << "row " << row << " is out of view";
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
}

// The key goes to the widget that has the focus; nothing happens when none has it.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    QTest::keyClick(focus, key, modifiers);
}

// Makes `window` the active window, so that the focus and the keys reach it.
inline void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

}  // namespace support

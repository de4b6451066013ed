// The user at a contextual menu in the page tests: the entry chosen by its text, and a
// right click as the window system delivers it (the press, the menu request the press
// raises, the release), on a widget or on a row of a list.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/list_box.h"

namespace support {

// Chooses the entry whose text is `choose`, nothing when no entry has it or it is disabled
// (a user cannot choose it); installed for its lifetime. `shown` keeps the entries of the
// last menu it ran, with whether each was enabled.
class MenuChoice : public toolkit::MenuRunner {
public:
    MenuChoice() { toolkit::setMenuRunner(this); }
    ~MenuChoice() override { toolkit::setMenuRunner(nullptr); }
    MenuChoice(const MenuChoice&) = delete;
    MenuChoice& operator=(const MenuChoice&) = delete;

    const toolkit::MenuItem* run(const toolkit::MenuItem& root, const QPoint&) override
    {
        shown.clear();
        for (const auto& entry : root.children())
            shown.emplace_back(entry.text(), entry.isEnabled());
        for (const auto& entry : root.children())
            if (entry.text() == choose && entry.isEnabled())
                return &entry;
        return nullptr;
    }
    QString choose;
    std::vector<std::pair<QString, bool>> shown;
};

inline void rightClickAt(QWidget* widget, const QPoint& at)
{
    QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
    QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, at);
}

inline void rightClick(QWidget* widget) { rightClickAt(widget, widget->rect().center()); }

inline void rightClick(toolkit::ListBox* list, int row)
{
    QWidget* view = list->viewport();
    const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
    ASSERT_TRUE(view->rect().contains(at));
    rightClickAt(view, at);
}

}  // namespace support

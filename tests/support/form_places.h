// Checks of the made controls against a place table typed from the form's drawings: each
// control's parent, its left, top, width and height measured from the page (or window)
// it stands on, its text at creation and its font's size and style. The tables stay apart from the pages' own form
// tables, so that a wrong number in either shows.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/list_box.h"

namespace support {

// A font as the form gives it: its size in pixels (0: none given), bold, italic.
struct Look {
    int size = 0;
    bool bold = false;
    bool italic = false;
};

struct Place {
    std::string name;
    std::string parent;  // the box or frame it stands in; empty: the page itself
    int x = 0, y = 0, w = 0, h = 0;
    std::optional<std::string> text = std::nullopt;  // its text, caption or shown popup row, where the form gives one
    Look font = {};
};

// The control of a name, nullptr for a name the page lacks.
using FindControl = std::function<QWidget*(const std::string& name)>;

// "left, top, width x height" of `w` measured from `page`, or "not on the page".
// A list that keeps its columns whole has the form's place as its rows' area, with its border
// and scroll bar laid around it (the list columns test checks that the rows fill that area).
inline std::string placeOn(const QWidget& page, const QWidget* w)
{
    if (const auto* list = dynamic_cast<const toolkit::ListBox*>(w); list && list->keepsColumnsWhole()) {
        QPoint at = list->rowsArea().topLeft();
        const QWidget* p = list->parentWidget();
        for (; p && p != &page; p = p->parentWidget())
            at += p->pos();
        if (p != &page)
            return "not on the page";
        return std::to_string(at.x()) + ", " + std::to_string(at.y()) + ", " +
               std::to_string(list->rowsArea().width()) + " x " + std::to_string(list->rowsArea().height());
    }
    QPoint at;
    const QWidget* p = w;
    for (; p && p != &page; p = p->parentWidget())
        at += p->pos();
    if (p != &page)
        return "not on the page";
    return std::to_string(at.x()) + ", " + std::to_string(at.y()) + ", " + std::to_string(w->width()) + " x " +
           std::to_string(w->height());
}

inline std::string placeText(const Place& p)
{
    return std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.w) + " x " +
           std::to_string(p.h);
}

// What a control shows as its text: a label's or field's text, a button's caption, the
// row a popup shows.
inline QString textOf(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(w))
        return field->text();
    if (const auto* popup = qobject_cast<const QComboBox*>(w))
        return popup->currentText();
    return {};
}

// The size a label was made with: a form page keeps it on the label, whose own font may
// have shrunk to fit its text into the box.
inline int madeSize(const QWidget* w)
{
    const QVariant made = w->property("formPixelSize");
    return made.isValid() ? made.toInt() : w->font().pixelSize();
}

inline void expectPlaces(const QWidget& page, const std::vector<Place>& places, const FindControl& find)
{
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        const QWidget* w = find(p.name);
        if (!w) {
            ADD_FAILURE() << "no control " << p.name;
            continue;
        }
        EXPECT_EQ(placeOn(page, w), placeText(p));
        const QWidget* parent = p.parent.empty() ? &page : find(p.parent);
        EXPECT_TRUE(parent && w->parentWidget() == parent) << "not inside " << (p.parent.empty() ? "the page" : p.parent);
        if (p.text) {
            EXPECT_EQ(textOf(w).toStdString(), *p.text);
        }
        if (p.font.size > 0) {
            EXPECT_EQ(madeSize(w), p.font.size) << "font size";
            EXPECT_EQ(w->font().bold(), p.font.bold) << "bold";
            EXPECT_EQ(w->font().italic(), p.font.italic) << "italic";
        }
    }
}

// A list's columns from the left, as wide as the form gives them (the form may leave the
// last ones to share the rest).
struct Columns {
    std::string list;
    std::vector<int> widths;
};

inline void expectColumns(const std::vector<Columns>& lists, const FindControl& find)
{
    for (const Columns& c : lists) {
        SCOPED_TRACE(c.list);
        const auto* view = qobject_cast<const QTableView*>(find(c.list));
        if (!view) {
            ADD_FAILURE() << "no list " << c.list;
            continue;
        }
        std::vector<int> shown;
        for (size_t k = 0; k < c.widths.size(); ++k)
            shown.push_back(view->columnWidth(static_cast<int>(k)));
        EXPECT_EQ(shown, c.widths);
    }
}

// The test file that calls, from its tests/ folder on: where a missing row is to be typed.
// `where` is the caller's file name as __builtin_FILE() gives it in a default argument.
inline std::string testFile(const char* where)
{
    const std::string file = where;
    const auto tests = file.rfind("tests/");
    return tests == std::string::npos ? file : file.substr(tests);
}

// Every control below `root` (toolkit controls only, not the parts Qt builds inside them),
// except those below `skip`, has a row in `places`; a control without one is named with
// the test file whose table takes its row.
inline void expectEveryControlPlaced(const QWidget& root, const std::vector<Place>& places, const FindControl& find,
                                     const QWidget* skip = nullptr,
                                     const char* where = __builtin_FILE())
{
    std::set<const QWidget*> listed;
    for (const Place& p : places)
        listed.insert(find(p.name));
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        if (!dynamic_cast<const toolkit::Control*>(w))
            continue;
        bool skipped = false;
        for (const QWidget* p = w; p && !skipped; p = p->parentWidget())
            skipped = p == skip;
        if (!skipped) {
            EXPECT_TRUE(listed.count(w)) << "no row for " << w->metaObject()->className() << " "
                                         << w->objectName().toStdString() << " at " << placeOn(root, w)
                                         << ": type its row, from the form's drawing, into the place table of "
                                         << testFile(where);
        }
    }
}

}  // namespace support

// What a page shows, control by control: every named control of a page (its form name) with
// what the user sees of it, for a test to compare a page before and after a call. A key is
// "<name>.<aspect>": the text of a label, field or button, a popup's rows and selection, each
// cell, the selection and the scroll position of a list, the colours of a shape, a canvas's
// picture, a check box's tick, and whether the control is shown and enabled.
#pragma once

#include <QAbstractButton>
#include <QPalette>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/buttons.h"
#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/popup_menu.h"
#include "toolkit/shapes.h"
#include "toolkit/text_field.h"

namespace support {

using PageSnapshot = std::map<std::string, std::string>;

inline std::string colourName(const QColor& c) { return c.name(QColor::HexArgb).toStdString(); }

inline PageSnapshot snapshotOf(const QWidget& page)
{
    PageSnapshot s;
    const auto put = [&s](const QString& name, const char* aspect, const QString& value) {
        s[name.toStdString() + "." + aspect] = value.toStdString();
    };
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || dynamic_cast<const toolkit::Control*>(w) == nullptr)
            continue;
        put(name, "shown", w->isVisibleTo(&page) ? QStringLiteral("1") : QStringLiteral("0"));
        put(name, "enabled", w->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
        if (const auto* label = dynamic_cast<const toolkit::Label*>(w)) {
            put(name, "text", label->text());
            put(name, "colour", label->palette().color(QPalette::WindowText).name());
        } else if (const auto* field = dynamic_cast<const toolkit::TextField*>(w)) {
            put(name, "text", field->text());
        } else if (const auto* popup = dynamic_cast<const toolkit::PopupMenu*>(w)) {
            QStringList rows;
            for (int r = 0; r < popup->rowCount(); ++r)
                rows << popup->text(r);
            put(name, "rows", rows.join(QLatin1Char('|')));
            put(name, "selected", QString::number(popup->selectedRow()));
        } else if (const auto* list = dynamic_cast<const toolkit::ListBox*>(w)) {
            put(name, "rowCount", QString::number(list->rowCount()));
            for (int r = 0; r < list->rowCount(); ++r)
                for (int c = 0; c < list->columnCount(); ++c)
                    s[name.toStdString() + ".cell(" + std::to_string(r) + "," + std::to_string(c) + ")"] =
                        list->cell(r, c).toStdString();
            put(name, "selected", QString::number(list->selectedRow()));
            put(name, "scroll", QString::number(list->verticalScrollBar()->value()));
        } else if (const auto* shape = dynamic_cast<const toolkit::Shape*>(w)) {
            put(name, "fill", shape->fillColor().name(QColor::HexArgb));
            put(name, "border", shape->borderColor().name(QColor::HexArgb));
        } else if (const auto* canvas = dynamic_cast<const toolkit::Canvas*>(w)) {
            put(name, "picture", QString::number(canvas->hasBackdrop() ? canvas->backdrop().cacheKey() : 0));
        } else if (const auto* button = dynamic_cast<const QAbstractButton*>(w)) {
            put(name, "text", button->text());
            put(name, "checked", button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return s;
}

// The keys whose value differs between two snapshots of one page (a key in only one of
// them counts).
inline std::vector<std::string> changedKeys(const PageSnapshot& before, const PageSnapshot& after)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : before) {
        const auto it = after.find(key);
        if (it == after.end() || it->second != value)
            keys.push_back(key);
    }
    for (const auto& [key, value] : after)
        if (!before.contains(key))
            keys.push_back(key);
    return keys;
}

// The control name of a key ("Lbx_PstMidi" of "Lbx_PstMidi.cell(3,2)").
inline std::string controlOf(const std::string& key) { return key.substr(0, key.find('.')); }

// Fails for every key that changed although `mayChange` does not allow it, naming the key and
// both values.
inline void expectOnlyChanged(const PageSnapshot& before, const PageSnapshot& after,
                              const std::function<bool(const std::string& key)>& mayChange)
{
    for (const std::string& key : changedKeys(before, after)) {
        if (mayChange(key))
            continue;
        const auto b = before.find(key);
        const auto a = after.find(key);
        ADD_FAILURE() << key << " changed from \"" << (b == before.end() ? "(none)" : b->second) << "\" to \""
                      << (a == after.end() ? "(none)" : a->second) << "\"";
    }
}

}  // namespace support

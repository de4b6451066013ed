// A popup menu (drop-down list of rows) that starts and stays without a selected row until
// code or the user selects one, and reports every change of its selected row.
//
// Wiring:  Dcb_PstBpm->onSelectionChanged = [this] { Dcb_PstBpm_SelectionChanged(); };
// The handler runs at once, inside the call that changed the row (setSelectedRow, removeAll,
// removeRow) or after the user's choice, and reads selectedRow() itself.
// The mouse wheel does not change the row (it goes to the parent): turning the wheel over a
// page must not edit a value unseen.
#pragma once

#include "toolkit/control.h"

#include <QComboBox>

#include <functional>

namespace toolkit {

class PopupMenu : public Widget<QComboBox> {
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    // Adding rows never selects one; a popup without a selection shows no text.
    void addRow(const QString& text);
    void insertRow(int row, const QString& text);
    // Removing rows reports the change when the selected row changes or goes (-1).
    void removeRow(int row);
    void removeAll();
    void setRowText(int row, const QString& text);  // renames in place, selection unchanged

    int rowCount() const { return count(); }
    bool isRow(int row) const { return row >= 0 && row < count(); }
    QString text(int row) const;     // empty for a row that does not exist
    int selectedRow() const;         // -1 while no row is selected
    // Selects `row`; -1 clears the selection. A row that does not exist clears it too.
    void setSelectedRow(int row);
    QString selectedText() const { return text(selectedRow()); }

    void setTextColor(const QColor& color);

    std::function<void()> onSelectionChanged;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void report();

    int m_reported = -1;
    int m_internal = 0;  // > 0 while this class changes rows itself
};

}  // namespace toolkit

// A popup menu (drop-down list of rows) that starts and stays without a selected row until
// code or the user selects one, and reports every change of its selected row.
//
// Wiring:  Dcb_PstBpm->onSelectionChanged = [this] { Dcb_PstBpm_SelectionChanged(); };
// The handler runs at once, inside the call that changed the row (setSelectedRow, removeAll,
// removeRow) or after the user's choice, and reads selectedRow() itself.
// The mouse wheel does not change the row (it goes to the parent): turning the wheel over a
// page must not edit a value unseen.
//
// Rows that stand for values come first. After them the popup may show one row that stands
// for none: the extra row of a stored value without a row of its own (or a form's creation
// row). That row lives only while it is selected: selecting any other row or none, by the
// user or by code, removes it, so a popup never offers a value that is no longer stored.
//
// Assistive technology reads the popup by its name (readName, else its accessible name)
// and its selected row as its value. Qt's own combo box reads its current text as its name
// on Linux, whatever name it was given: a popup would be called by the value it shows.
#pragma once

#include "model/popup_fill.h"
#include "toolkit/control.h"

#include <QComboBox>

#include <functional>

namespace toolkit {

class PopupMenu : public Widget<QComboBox> {
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    // Adding rows never selects one; a popup without a selection shows no text. Added rows
    // stand for values: they go before the extra row.
    void addRow(const QString& text);
    void insertRow(int row, const QString& text);
    // Removing rows reports the change when the selected row changes or goes (-1).
    void removeRow(int row);
    void removeAll();
    void setRowText(int row, const QString& text);  // renames in place, selection unchanged

    // Shows `text` in the extra row after the value rows, in place of one shown before, and
    // selects it.
    void selectExtraRow(const QString& text);
    int valueRows() const { return m_valueRows; }
    // The selected row when it stands for a value; -1 for no row and for the extra row.
    int selectedValueRow() const;

    int rowCount() const { return count(); }
    bool isRow(int row) const { return row >= 0 && row < count(); }
    QString text(int row) const;     // empty for a row that does not exist
    int selectedRow() const;         // -1 while no row is selected
    // Selects `row`; -1 clears the selection. A row that does not exist clears it too.
    void setSelectedRow(int row);
    QString selectedText() const { return text(selectedRow()); }

    std::function<void()> onSelectionChanged;
    // The name assistive technology reads, asked each time it is read, for a popup whose
    // caption changes with what the page shows; unset, the popup's accessible name is read.
    std::function<QString()> readName;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void report();
    // Removes the extra row unless it is the selected one.
    void dropUnselectedExtraRow();

    int m_valueRows = 0;
    int m_reported = -1;
    int m_internal = 0;  // > 0 while this class changes rows itself
};

// Shows a stored value from its fill: the fill's rows below `realRows` become the value rows
// (left as they are when the popup holds them already), and the fill's selected row is
// selected; a selected row past them becomes the extra row. Texts are Latin-1 bytes.
void showFill(PopupMenu& popup, const model::PopupFill& fill);

}  // namespace toolkit

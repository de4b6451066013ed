// Popup menu: no automatic selection, a change report on every change of the selected row.
#include "toolkit/popup_menu.h"

#include <QWheelEvent>

#include <algorithm>

namespace toolkit {

PopupMenu::PopupMenu(QWidget* parent) : Widget<QComboBox>(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setMaxVisibleItems(20);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (m_internal == 0)
            report();
    });
}

void PopupMenu::report()
{
    const int now = selectedRow();
    if (now == m_reported)
        return;
    m_reported = now;
    if (onSelectionChanged)
        onSelectionChanged();
}

void PopupMenu::addRow(const QString& text)
{
    insertRow(count(), text);
}

void PopupMenu::insertRow(int row, const QString& text)
{
    row = std::clamp(row, 0, count());
    {
        const ScopedChange internal(m_internal);
        const int before = currentIndex();
        insertItem(row, text);
        if (before < 0)
            setCurrentIndex(-1);  // QComboBox selects the first row added to an empty box
    }
    report();
}

void PopupMenu::removeRow(int row)
{
    if (!isRow(row))
        return;
    {
        const ScopedChange internal(m_internal);
        const int before = currentIndex();
        removeItem(row);
        if (before == row)
            setCurrentIndex(-1);  // the selected row is gone: no row is selected
        else if (before > row)
            setCurrentIndex(before - 1);
    }
    report();
}

void PopupMenu::removeAll()
{
    {
        const ScopedChange internal(m_internal);
        clear();
    }
    report();
}

void PopupMenu::setRowText(int row, const QString& text)
{
    if (isRow(row))
        setItemText(row, text);
}

QString PopupMenu::text(int row) const
{
    return isRow(row) ? itemText(row) : QString();
}

int PopupMenu::selectedRow() const
{
    const int row = currentIndex();
    return isRow(row) ? row : -1;
}

void PopupMenu::setSelectedRow(int row)
{
    {
        const ScopedChange internal(m_internal);
        setCurrentIndex(isRow(row) ? row : -1);
    }
    report();
}

void PopupMenu::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void PopupMenu::setTextColor(const QColor& color)
{
    toolkit::setTextColor(this, color);
}

}  // namespace toolkit

// Popup menu: no automatic selection, a change report on every change of the selected row.
#include "toolkit/popup_menu.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWheelEvent>

#include <algorithm>

#include "toolkit/fonts.h"

namespace toolkit {

namespace {

// What assistive technology reads of a popup: its name, never its selected row, which is
// its value; its list of rows; showing and hiding that list.
class PopupAccessible : public QAccessibleWidget {
public:
    // The ComboBox role makes assistive technology treat the popup as a drop-down; the pointer is
    // only used, never deleted, here.
    explicit PopupAccessible(PopupMenu* popup) : QAccessibleWidget(popup, QAccessible::ComboBox), m_popup(popup) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        // Asked anew on each read, so a caption that changes needs no notification to this class.
        case QAccessible::Name: return m_popup->readName ? m_popup->readName() : m_popup->accessibleName();
        case QAccessible::Value: return m_popup->selectedText();
        default: return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(m_popup->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares the objects behind the interfaces, so the list is recognised whichever
        // interface stands for it; a null child gives -1.
        return child && child->object() == m_popup->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        // Both actions do the same: they toggle the list. Any other action name is ignored.
        if (action != showMenuAction() && action != pressAction())
            return;
        if (m_popup->view()->isVisible())
            m_popup->hidePopup();
        else
            m_popup->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PopupMenu* m_popup;
};

// Qt offers each object it needs an interface for to this factory; null for anything but a
// PopupMenu leaves that object to the other factories.
QAccessibleInterface* popupAccessible(const QString&, QObject* object)
{
    auto* popup = dynamic_cast<PopupMenu*>(object);
    return popup ? new PopupAccessible(popup) : nullptr;
}

}  // namespace

PopupMenu::PopupMenu(QWidget* parent) : Widget<QComboBox>(parent)
{
    // The static initialiser installs the factory once per process, with the first popup built.
    static const bool readByName = (QAccessible::installFactory(popupAccessible), true);
    (void)readByName;
    setFocusPolicy(Qt::ClickFocus);
    setMaxVisibleItems(20);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        // Changes made by the methods below also raise this signal; they are skipped here because
        // those methods call report() once their rows are settled.
        if (m_internal != 0)
            return;
        {
            const ScopedChange internal(m_internal);
            dropUnselectedExtraRow();
        }
        report();
    });
}

void PopupMenu::dropUnselectedExtraRow()
{
    // The extra row has index m_valueRows, so it stays only while selected. With 3 value rows and
    // the extra row at 3, selecting 1 or -1 removes it.
    if (currentIndex() >= m_valueRows)
        return;
    while (count() > m_valueRows)
        removeItem(count() - 1);
}

void PopupMenu::report()
{
    const int now = selectedRow();
    if (now == m_reported)
        return;
    // Stored before the handler runs, so a handler that selects another row is compared with the
    // current value and does not report the same row twice.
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
    // Keeps new rows before the extra row: with 3 value rows and an extra one, addRow passes 4 and
    // the text goes in at 3.
    row = std::clamp(row, 0, m_valueRows);
    {
        const ScopedChange internal(m_internal);
        const int before = currentIndex();
        insertItem(row, text);
        ++m_valueRows;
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
        // Removing the extra row leaves the number of value rows as it was.
        if (row < m_valueRows)
            --m_valueRows;
        if (before == row)
            setCurrentIndex(-1);  // the selected row is gone: no row is selected
        else if (before > row)
            setCurrentIndex(before - 1);
        // Needs both the lowered m_valueRows and the settled selection: with the extra row
        // selected at 3, removing row 1 leaves both at 2, so it stays.
        dropUnselectedExtraRow();
    }
    report();
}

void PopupMenu::removeAll()
{
    {
        const ScopedChange internal(m_internal);
        clear();
        m_valueRows = 0;
    }
    report();
}

void PopupMenu::selectExtraRow(const QString& text)
{
    {
        const ScopedChange internal(m_internal);
        while (count() > m_valueRows + 1)
            removeItem(count() - 1);
        // An extra row already there is renamed in place, which keeps it the only one.
        if (count() > m_valueRows)
            setItemText(m_valueRows, text);
        else
            insertItem(m_valueRows, text);
        setCurrentIndex(m_valueRows);
    }
    report();
}

int PopupMenu::selectedValueRow() const
{
    const int row = currentIndex();
    return row >= 0 && row < m_valueRows ? row : -1;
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
        dropUnselectedExtraRow();
    }
    // Reported after the block, so the handler sees the final rows and runs only if the index
    // differs from the last one reported.
    report();
}

void PopupMenu::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void showFill(PopupMenu& popup, const model::PopupFill& fill)
{
    // Limits realRows to the rows present: 5 with only 3 texts counts as 3, a negative number as
    // 0.
    const int own = std::clamp(fill.realRows, 0, static_cast<int>(fill.rows.size()));
    bool same = popup.valueRows() == own;
    for (int r = 0; same && r < own; ++r)
        same = popup.text(r) == fromLatin1(fill.rows[static_cast<size_t>(r)]);
    // Refilling clears the selection first, so a popup with a selected row reports -1 before it
    // reports the new row; matching rows avoid that.
    if (!same) {
        popup.removeAll();
        for (int r = 0; r < own; ++r)
            popup.addRow(fromLatin1(fill.rows[static_cast<size_t>(r)]));
    }
    // With 4 value rows among 5 texts, selected 4 shows the fifth text as the extra row, while 2
    // selects a value row and -1 clears.
    if (fill.selected >= own && fill.selected < static_cast<int>(fill.rows.size()))
        popup.selectExtraRow(fromLatin1(fill.rows[static_cast<size_t>(fill.selected)]));
    else
        popup.setSelectedRow(fill.selected);
}

}  // namespace toolkit

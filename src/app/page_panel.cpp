#include "app/page_panel.h"

#include <QApplication>
#include <QResizeEvent>

namespace {

// The first control of `page` that Tab reaches, in the window's focus chain: shown,
// enabled and a Tab stop. nullptr when the page has none (of the editing pages only the
// preset page has Tab stops, its two check boxes).
QWidget* firstTabStop(QWidget* page)
{
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page))
            return w;
    }
    return nullptr;
}

}  // namespace

PagePanel::PagePanel(QWidget* parent) : QWidget(parent)
{
    for (auto& p : m_pages) {
        p = new QWidget(this);
        p->setGeometry(rect());
    }
    setValue(0);
    // Whatever gives the focus to a control of a page that is not shown (code, or Qt
    // moving it on), the focus goes back where it was: keys reach only what is shown.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!now || !isAncestorOf(now) || now->isVisible() || !isVisible())
            return;
        now->clearFocus();
        if (old && old != now && old->isVisible() && old->window() == now->window())
            old->setFocus(Qt::OtherFocusReason);
    });
}

PagePanel::~PagePanel()
{
    // The pages go after this part of the panel: their focus moving on as they go is no
    // longer this panel's to watch.
    disconnect(qApp, nullptr, this, nullptr);
}

void PagePanel::setValue(int page)
{
    if (page < 0 || page >= kPageCount)
        return;
    QWidget* shown = m_pages[static_cast<size_t>(page)];
    // The window's focus child, also while another window is active: hiding a page can
    // leave a focus inside it where it was (Qt finds no shown Tab stop to move it to),
    // and keys would reach the hidden control.
    QWidget* focus = window()->focusWidget();
    const bool leaving = focus && isAncestorOf(focus) && !shown->isAncestorOf(focus);
    m_value = page;
    // The page left goes before the page chosen comes: a box raised while the focus leaves
    // a control (an edited cell that refuses its text) never stands over two pages.
    for (QWidget* p : m_pages)
        if (p != shown)
            p->setVisible(false);
    shown->setVisible(true);
    if (leaving) {
        if (QWidget* first = firstTabStop(shown))
            first->setFocus(Qt::TabFocusReason);
        else if (QWidget* now = window()->focusWidget(); now && isAncestorOf(now) && !now->isVisible())
            now->clearFocus();
    }
}

void PagePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (auto* p : m_pages)
        p->setGeometry(rect());
}

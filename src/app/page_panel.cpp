#include "app/page_panel.h"

#include <QResizeEvent>

PagePanel::PagePanel(QWidget* parent) : QWidget(parent)
{
    for (auto& p : m_pages) {
        p = new QWidget(this);
        p->setGeometry(rect());
    }
    setValue(0);
}

void PagePanel::setValue(int page)
{
    if (page < 0 || page >= kPageCount)
        return;
    m_value = page;
    for (int i = 0; i < kPageCount; ++i)
        m_pages[static_cast<size_t>(i)]->setVisible(i == page);
}

void PagePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (auto* p : m_pages)
        p->setGeometry(rect());
}

// The page panel `Pnl_Main`: six pages without tabs, exactly one shown. Each page holds
// one page container at its own fixed size, which may be taller than the panel; the panel
// clips it (unlike QStackedWidget, it never resizes what stands on its pages).
#pragma once

#include <QWidget>

#include <array>

class PagePanel : public QWidget {
public:
    static constexpr int kPageCount = 6;

    explicit PagePanel(QWidget* parent = nullptr);

    // The page at index `page` (0..5).
    QWidget* page(int page) const { return m_pages[static_cast<size_t>(page)]; }
    // Shows page `page`; a number outside 0..5 changes nothing.
    void setValue(int page);
    int value() const { return m_value; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QWidget*, kPageCount> m_pages{};
    int m_value = 0;
};

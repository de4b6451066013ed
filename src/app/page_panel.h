// The page panel `Pnl_Main`: six pages without tabs, exactly one shown. Each page holds
// one page container at its own fixed size, which may be taller than the panel; the panel
// clips it (unlike QStackedWidget, it never resizes what stands on its pages).
//
// Keys reach only the page that is shown: a focus inside the page that is left moves to
// the new page's first Tab stop, or to no control where the page has none, and a control
// of a hidden page never keeps a focus given to it.
#pragma once

#include <QWidget>

#include <array>

class PagePanel : public QWidget {
public:
    static constexpr int kPageCount = 6;

    explicit PagePanel(QWidget* parent = nullptr);
    ~PagePanel() override;

    // The page at index `page` (0..5).
    QWidget* page(int page) const { return m_pages[static_cast<size_t>(page)]; }
    // Shows page `page`; a number outside 0..5 changes nothing. The page left is hidden
    // before the page chosen is shown, so at no moment are two pages shown. A focus inside
    // the page left goes to the first Tab stop of the page shown, or nowhere.
    void setValue(int page);
    int value() const { return m_value; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QWidget*, kPageCount> m_pages{};
    int m_value = 0;
};

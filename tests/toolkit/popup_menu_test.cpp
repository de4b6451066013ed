// Popup menu: no automatic selection and a change report on every change of the selected row.
#include "toolkit/popup_menu.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class ToolkitPopupMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        popup.onSelectionChanged = [this] { reported.push_back(popup.selectedRow()); };
    }
    void fill(int rows)
    {
        for (int i = 0; i < rows; ++i)
            popup.addRow(QString::number(i));
    }

    toolkit::PopupMenu popup;
    std::vector<int> reported;  // selectedRow() seen by each change report
};

TEST_F(ToolkitPopupMenuTest, RowsAddedToAnEmptyPopupLeaveItUnselected)
{
    fill(3);
    popup.insertRow(0, QStringLiteral("first"));
    EXPECT_EQ(popup.selectedRow(), -1);
    EXPECT_EQ(popup.rowCount(), 4);
    EXPECT_TRUE(popup.currentText().isEmpty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(ToolkitPopupMenuTest, EveryChangeByCodeIsReportedOnceInsideTheCall)
{
    struct Step {
        const char* what;
        std::function<void(toolkit::PopupMenu&)> act;
        std::vector<int> reports;  // what the handler saw during this step
    };
    const std::vector<Step> steps = {
        {"select 1", [](auto& p) { p.setSelectedRow(1); }, {1}},
        {"select 1 again", [](auto& p) { p.setSelectedRow(1); }, {}},
        {"rename keeps it", [](auto& p) { p.setRowText(1, QStringLiteral("one")); }, {}},
        {"add keeps it", [](auto& p) { p.addRow(QStringLiteral("x")); }, {}},
        {"remove a row above", [](auto& p) { p.removeRow(0); }, {0}},
        {"select out of range", [](auto& p) { p.setSelectedRow(99); }, {-1}},
        {"select 2", [](auto& p) { p.setSelectedRow(2); }, {2}},
        {"remove the selected", [](auto& p) { p.removeRow(2); }, {-1}},
        {"select 0", [](auto& p) { p.setSelectedRow(0); }, {0}},
        {"remove all", [](auto& p) { p.removeAll(); }, {-1}},
        {"remove all again", [](auto& p) { p.removeAll(); }, {}},
    };
    fill(4);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        reported.clear();
        step.act(popup);
        EXPECT_EQ(reported, step.reports);
    }
    EXPECT_EQ(popup.text(0), QString());
}

TEST_F(ToolkitPopupMenuTest, RenamingInPlaceKeepsTheSelection)
{
    fill(3);
    popup.setSelectedRow(2);
    reported.clear();
    popup.setRowText(2, QStringLiteral("renamed"));
    EXPECT_EQ(popup.selectedRow(), 2);
    EXPECT_EQ(popup.currentText(), QStringLiteral("renamed"));
    EXPECT_TRUE(reported.empty());
}

TEST_F(ToolkitPopupMenuTest, ChoiceByTheUserIsReported)
{
    fill(3);
    popup.show();
    popup.setFocus();
    QTest::keyClick(&popup, Qt::Key_Down);  // Fusion: moves the current row without opening
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), popup.selectedRow());
    EXPECT_GE(popup.selectedRow(), 0);
}

TEST_F(ToolkitPopupMenuTest, MouseWheelLeavesTheRowAlone)
{
    fill(3);
    popup.setSelectedRow(1);
    reported.clear();
    popup.show();
    for (int delta : {-120, 120}) {
        const QPointF at(5, 5);
        QWheelEvent wheel(at, popup.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&popup, &wheel);
        EXPECT_EQ(popup.selectedRow(), 1);
    }
    EXPECT_TRUE(reported.empty());
}

// ---- The extra row of a stored value without a row of its own ----

TEST_F(ToolkitPopupMenuTest, ExtraRowFollowsTheValueRowsAndStandsForNone)
{
    fill(4);
    popup.selectExtraRow(QStringLiteral("9"));
    EXPECT_EQ(reported, std::vector<int>{4});
    EXPECT_EQ(popup.valueRows(), 4);
    EXPECT_EQ(popup.rowCount(), 5);
    EXPECT_EQ(popup.selectedText(), QStringLiteral("9"));
    EXPECT_EQ(popup.selectedValueRow(), -1);
    // Another stored value without a row takes the same extra row.
    reported.clear();
    popup.selectExtraRow(QStringLiteral("200"));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(popup.rowCount(), 5);
    EXPECT_EQ(popup.selectedText(), QStringLiteral("200"));
    // Rows added meanwhile stand for values and go before it.
    popup.addRow(QStringLiteral("4"));
    popup.insertRow(99, QStringLiteral("5"));
    EXPECT_EQ(popup.valueRows(), 6);
    EXPECT_EQ(popup.text(5), QStringLiteral("5"));
    EXPECT_EQ(popup.selectedRow(), 6);
    EXPECT_EQ(popup.selectedText(), QStringLiteral("200"));
    EXPECT_EQ(popup.selectedValueRow(), -1);
    // Removing a value row keeps the extra row selected and counts one value row less.
    popup.removeRow(1);
    EXPECT_EQ(popup.valueRows(), 5);
    EXPECT_EQ(popup.selectedText(), QStringLiteral("200"));
    popup.removeAll();
    EXPECT_EQ(popup.valueRows(), 0);
    EXPECT_EQ(popup.selectedValueRow(), -1);
}

TEST_F(ToolkitPopupMenuTest, SelectingAnyOtherRowRemovesTheExtraRow)
{
    struct Case {
        const char* how;
        std::function<void(toolkit::PopupMenu&)> act;
        int selected;  // afterwards; -1 none
    };
    const std::vector<Case> cases = {
        {"the user picks row 2", [](auto& p) { p.setCurrentIndex(2); }, 2},
        {"the user steps up", [](auto& p) { QTest::keyClick(&p, Qt::Key_Up); }, 4},
        {"code selects row 1", [](auto& p) { p.setSelectedRow(1); }, 1},
        {"code clears the selection", [](auto& p) { p.setSelectedRow(-1); }, -1},
    };
    popup.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        popup.removeAll();
        fill(5);
        popup.selectExtraRow(QStringLiteral("9"));
        ASSERT_EQ(popup.rowCount(), 6);
        popup.setFocus();
        reported.clear();
        c.act(popup);
        // One report, and the handler already sees the popup without the extra row.
        EXPECT_EQ(reported, std::vector<int>{c.selected});
        EXPECT_EQ(popup.rowCount(), 5);
        EXPECT_EQ(popup.valueRows(), 5);
        EXPECT_EQ(popup.selectedRow(), c.selected);
        EXPECT_EQ(popup.selectedValueRow(), c.selected);
        EXPECT_EQ(popup.findText(QStringLiteral("9")), -1);
    }
}

TEST_F(ToolkitPopupMenuTest, ShowFillKeepsRowsItHoldsAndShowsAValueWithoutARow)
{
    const std::vector<std::string> rows = {"None", "Blue", "Red", "Purple"};
    // Every report sees an extra row only while it is the selected one.
    bool extraOnlyWhileSelected = true;
    popup.onSelectionChanged = [&] {
        reported.push_back(popup.selectedRow());
        const bool extraSelected = popup.selectedRow() >= popup.valueRows();
        extraOnlyWhileSelected &= popup.rowCount() == popup.valueRows() + (extraSelected ? 1 : 0);
    };
    toolkit::showFill(popup, model::fillFor(rows, 9));
    EXPECT_EQ(popup.rowCount(), 5);
    EXPECT_EQ(popup.valueRows(), 4);
    EXPECT_EQ(popup.selectedText(), QStringLiteral("9"));
    // The same rows stay (no report of their removal), the extra row goes.
    reported.clear();
    toolkit::showFill(popup, model::fillFor(rows, 2));
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(popup.rowCount(), 4);
    EXPECT_EQ(popup.selectedText(), QStringLiteral("Red"));
    // Rows that differ in their last one only are rows of another list (a device popup
    // whose sixteenth title changed): the last row shows its new text.
    std::vector<std::string> renamed = rows;
    renamed.back() = "Violet";
    toolkit::showFill(popup, model::fillFor(renamed, 2));
    EXPECT_EQ(popup.rowCount(), 4);
    EXPECT_EQ(popup.text(3), QStringLiteral("Violet"));
    EXPECT_EQ(popup.selectedText(), QStringLiteral("Red"));
    // Other rows replace them; a shown number other than the stored byte goes into the row.
    toolkit::showFill(popup, model::fillFor({"1", "2", "3"}, 7, 8));
    EXPECT_EQ(popup.valueRows(), 3);
    EXPECT_EQ(popup.text(0), QStringLiteral("1"));
    EXPECT_EQ(popup.selectedText(), QStringLiteral("8"));
    // Latin-1 bytes stay the characters they are.
    toolkit::showFill(popup, model::fillFor({"\xB5s", "x"}, 0));
    EXPECT_EQ(popup.selectedText(), QString(QChar(0xB5)) + QLatin1Char('s'));
    // An empty fill leaves an empty popup.
    toolkit::showFill(popup, model::PopupFill{});
    EXPECT_EQ(popup.rowCount(), 0);
    EXPECT_EQ(popup.selectedRow(), -1);
    EXPECT_TRUE(extraOnlyWhileSelected);
}

}  // namespace

// Popup menu: no automatic selection and a change report on every change of the selected row.
#include "toolkit/popup_menu.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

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

}  // namespace

// A title field's own context menu: the focus it takes while open is not leaving the field,
// so its entries act on the text and the selection the user sees, and the title rule stores
// the result, in every title field of every page. The page's own navigation button pressed
// while the field is edited leaves the field, its text and the shown record alone.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/image_snapshot.h"
#include "model/module1.h"
#include "support/connected_main.h"
#include "support/keyboard_user.h"
#include "support/page_snapshot.h"

namespace {

QString q(const char* text) { return QString::fromLatin1(text); }

struct TitleField {
    const char* name;
    int page;                               // of the page panel
    std::function<void(Main&)> show;        // shows a record other than the first
    std::function<toolkit::TextField*(Main&)> field;
    std::function<std::string()> cached;         // the shown record's title cache entry
    std::function<const Module1::Byte*()> bytes;  // its 16 stored characters
    std::function<QString(Main&)> listed;         // its title as its list shows it, if one does
    std::function<std::string()> first;           // the first record's cache entry: untouched
};

void PrintTo(const TitleField& t, std::ostream* os) { *os << t.name; }

// Switch 6 of page 2 (address 17), the page title of page 2.
void secondPageSwitch6(Main& m)
{
    QTest::mouseClick(m.Ctn_Sw1->Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(m.Ctn_Sw1->Ovl_SwSw[5], Qt::LeftButton);
}

std::vector<TitleField> everyTitleField()
{
    return {
        {"Preset", 1, [](Main& m) { support::clickRow(m.Ctn_Pst1->Lbx_PstPst, 4); },
         [](Main& m) { return m.Ctn_Pst1->Txf_PstPstTtl; }, [] { return Module1::TtlPst[4]; },
         [] { return &Module1::DataPst[4][176]; }, [](Main& m) { return m.Ctn_Pst1->Lbx_PstPst->cell(4, 1); },
         [] { return Module1::TtlPst[0]; }},
        {"Song", 2, [](Main& m) { support::clickRow(m.Ctn_Ss1->Lbx_SsSng, 3); },
         [](Main& m) { return m.Ctn_Ss1->Txf_SsSngTtl; }, [] { return Module1::TtlSng[3]; },
         [] { return &Module1::DataSng[3][48]; }, [](Main& m) { return m.Ctn_Ss1->Lbx_SsSng->cell(3, 1); },
         [] { return Module1::TtlSng[0]; }},
        {"Setlist", 2, [](Main& m) { support::clickRow(m.Ctn_Ss1->Lbx_SsSet, 2); },
         [](Main& m) { return m.Ctn_Ss1->Txf_SsSetTtl; }, [] { return Module1::TtlSet[2]; },
         [] { return &Module1::DataSet[2][240]; }, [](Main& m) { return m.Ctn_Ss1->Lbx_SsSet->cell(2, 1); },
         [] { return Module1::TtlSet[0]; }},
        {"Switch", 3, secondPageSwitch6, [](Main& m) { return m.Ctn_Sw1->Txf_SwSw[5]; },
         [] { return Module1::TtlSw[1][5]; }, [] { return &Module1::DataSw[17][112]; }, nullptr,
         [] { return Module1::TtlSw[0][0]; }},
        {"Page", 3, secondPageSwitch6, [](Main& m) { return m.Ctn_Sw1->TxF_SwPgTtl; },
         [] { return Module1::TtlPg[1]; }, [] { return &Module1::DataPgTtl[16]; }, nullptr,
         [] { return Module1::TtlPg[0]; }},
        {"Device", 4, [](Main& m) { support::clickRow(m.Ctn_Glb1->Lbx_GlbDev, 2); },
         [](Main& m) { return m.Ctn_Glb1->Txf_GlbDevTtl; }, [] { return Module1::TtlDev[2]; },
         [] { return &Module1::DataDevTtl[32]; }, [](Main& m) { return m.Ctn_Glb1->Lbx_GlbDev->cell(2, 1); },
         [] { return Module1::TtlDev[0]; }},
    };
}

// Opens the field's context menu as a right click does and chooses the entry whose text,
// without its shortcut and its mnemonic, is `entry`.
void chooseFromMenu(toolkit::TextField* field, const char* entry)
{
    const QPoint at = field->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &request);
    QApplication::processEvents();  // the window system's part of opening it
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == q(entry))
            chosen = action;
    ASSERT_NE(chosen, nullptr) << entry;
    ASSERT_TRUE(chosen->isEnabled()) << entry;
    chosen->trigger();
    menu->close();
    QApplication::processEvents();
}

class TitleFieldMenu : public testing::TestWithParam<TitleField> {
protected:
    TitleFieldMenu() { Module1::reset(); }
    ~TitleFieldMenu() override { Module1::reset(); }
};

// The window with the case's page and record shown and its title field clicked, so that it
// holds the focus; `first` is the first record's title, which no case may change.
struct ClickedTitle {
    explicit ClickedTitle(const TitleField& t) : m(connected.window)
    {
        support::activate(&m);
        m.ActMainBtn(t.page);
        t.show(m);
        first = t.first();
        field = t.field(m);
        QTest::mouseClick(field, Qt::LeftButton);
    }
    support::ConnectedMain connected;
    Main& m;
    std::string first;
    toolkit::TextField* field = nullptr;
};

// "Select All" and then "Delete" empty the field, and the empty title is stored in the shown
// record: sixteen blanks, an empty cache entry, an empty row in its list. A paste from the menu then stores
// the pasted text, '{' as '*' by the title rule, and leaving the field shows what is stored.
TEST_P(TitleFieldMenu, ItsEntriesActAndTheTitleIsStored)
{
    const TitleField& t = GetParam();
    ClickedTitle clicked(t);
    toolkit::TextField* field = clicked.field;
    ASSERT_TRUE(field->hasFocus());
    ASSERT_FALSE(field->text().isEmpty());

    chooseFromMenu(field, "Select All");
    EXPECT_EQ(field->selectedText(), field->text());
    chooseFromMenu(field, "Delete");
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(t.cached(), "");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.bytes()), 16), std::string(16, ' '));
    if (t.listed) {
        EXPECT_EQ(t.listed(clicked.m).trimmed(), QString());
    }

    QApplication::clipboard()->setText(q("Low {Gain}"));
    chooseFromMenu(field, "Paste");
    EXPECT_EQ(t.cached(), "Low *Gain*");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), q("Low {Gain}"));  // as typed, while the field is edited
    field->clearFocus();
    EXPECT_EQ(field->text(), q("Low *Gain*"));
    EXPECT_EQ(t.first(), clicked.first);
}

INSTANTIATE_TEST_SUITE_P(EveryTitleField, TitleFieldMenu, testing::ValuesIn(everyTitleField()),
                         [](const auto& param) { return std::string(param.param.name); });

toolkit::RoundRect* navigationButton(Main& m, int page)
{
    toolkit::RoundRect* const buttons[] = {m.Btn_MainTrn, m.Btn_MainPst, m.Btn_MainSs, m.Btn_MainSw, m.Btn_MainGlb};
    return buttons[page];
}

class TitleFieldOwnPageButton : public TitleFieldMenu {};

// The button of the page already shown, pressed while a title is typed: the typed text is
// stored by the title rule as it was before the press, the field keeps it and the focus,
// the shown record stays shown, nothing else in the image changes, and typing goes on.
TEST_P(TitleFieldOwnPageButton, KeepsTheTypedTitleAndTheShownRecord)
{
    const TitleField& t = GetParam();
    ClickedTitle clicked(t);
    toolkit::TextField* field = clicked.field;
    ASSERT_TRUE(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, q("Lead {x}"));
    ASSERT_EQ(t.cached(), "Lead *x*");
    const auto image = model::ImageSnapshot::capture();

    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        QTest::mouseClick(navigationButton(clicked.m, t.page), Qt::LeftButton);
        EXPECT_EQ(clicked.m.Pnl_Main->value(), t.page);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->text(), q("Lead {x}"));
        EXPECT_EQ(t.cached(), "Lead *x*");
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.bytes()), 16), "Lead *x*        ");
        if (t.listed) {
            EXPECT_EQ(t.listed(clicked.m).trimmed(), q("Lead *x*"));
        }
        EXPECT_EQ(model::ImageSnapshot::capture(), image);
    }
    QTest::keyClicks(QApplication::focusWidget(), q("y"));
    EXPECT_EQ(t.cached(), "Lead *x*y");
    EXPECT_EQ(t.first(), clicked.first);
}

INSTANTIATE_TEST_SUITE_P(EveryTitleField, TitleFieldOwnPageButton, testing::ValuesIn(everyTitleField()),
                         [](const auto& param) { return std::string(param.param.name); });

// The row already chosen in the record's list, clicked while its title is typed: the list
// takes the focus, so the field shows the title as stored, and the record stays chosen with
// nothing stored, reset or sent.
class TitleFieldChosenRow : public TitleFieldMenu {};

TEST_P(TitleFieldChosenRow, ClickedAgainKeepsTheStoredTitleAndTheRecord)
{
    const TitleField& t = GetParam();
    ASSERT_TRUE(t.listed);
    ClickedTitle clicked(t);
    Main& m = clicked.m;
    support::ConnectedMain& connected = clicked.connected;
    toolkit::TextField* field = clicked.field;
    field->selectAll();
    QTest::keyClicks(field, q("Lead {x}"));
    ASSERT_EQ(t.cached(), "Lead *x*");
    const auto image = model::ImageSnapshot::capture();
    QWidget* page = field;  // the field's page, all of whose controls must stay as they are
    while (page && page->parentWidget() != m.Pnl_Main)
        page = page->parentWidget();
    ASSERT_NE(page, nullptr);
    const std::string fieldText = field->objectName().toStdString() + ".text";
    auto shown = support::snapshotOf(*page);
    shown.erase(fieldText);
    connected.emulator.clearTranscript();

    t.show(m);  // the same row again
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->text(), q("Lead *x*"));
    EXPECT_EQ(t.cached(), "Lead *x*");
    EXPECT_EQ(t.listed(m).trimmed(), q("Lead *x*"));
    EXPECT_EQ(model::ImageSnapshot::capture(), image);
    EXPECT_EQ(connected.emulator.reportsWritten(), 0);
    auto now = support::snapshotOf(*page);
    now.erase(fieldText);
    EXPECT_EQ(now, shown);
}

// The title fields whose records a list of the same page shows.
std::vector<TitleField> listedTitleFields()
{
    std::vector<TitleField> listed;
    for (const TitleField& t : everyTitleField())
        if (t.listed)
            listed.push_back(t);
    return listed;
}

INSTANTIATE_TEST_SUITE_P(EveryListedTitleField, TitleFieldChosenRow, testing::ValuesIn(listedTitleFields()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

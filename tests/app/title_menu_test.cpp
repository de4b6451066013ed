// A title field's own context menu: the focus it takes while open is not leaving the field,
// so its entries act on the text and the selection the user sees, and the title rule stores
// the result, in every title field of every page.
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

#include "model/module1.h"
#include "support/connected_main.h"
#include "support/keyboard_user.h"

namespace {

QString q(const char* text) { return QString::fromLatin1(text); }

struct TitleField {
    const char* name;
    int page;  // of the page panel
    std::function<toolkit::TextField*(Main&)> field;
    std::function<std::string()> cached;         // the title cache's entry
    std::function<const Module1::Byte*()> bytes;  // the 16 stored characters
    std::function<QString(Main&)> listed;         // the title as its list shows it, if one does
};

void PrintTo(const TitleField& t, std::ostream* os) { *os << t.name; }

std::vector<TitleField> everyTitleField()
{
    return {
        {"Preset", 1, [](Main& m) { return m.Ctn_Pst1->Txf_PstPstTtl; }, [] { return Module1::TtlPst[0]; },
         [] { return &Module1::DataPst[0][176]; }, [](Main& m) { return m.Ctn_Pst1->Lbx_PstPst->cell(0, 1); }},
        {"Song", 2, [](Main& m) { return m.Ctn_Ss1->Txf_SsSngTtl; }, [] { return Module1::TtlSng[0]; },
         [] { return &Module1::DataSng[0][48]; }, [](Main& m) { return m.Ctn_Ss1->Lbx_SsSng->cell(0, 1); }},
        {"Setlist", 2, [](Main& m) { return m.Ctn_Ss1->Txf_SsSetTtl; }, [] { return Module1::TtlSet[0]; },
         [] { return &Module1::DataSet[0][240]; }, [](Main& m) { return m.Ctn_Ss1->Lbx_SsSet->cell(0, 1); }},
        {"Switch", 3, [](Main& m) { return m.Ctn_Sw1->Txf_SwSw[0]; }, [] { return Module1::TtlSw[0][0]; },
         [] { return &Module1::DataSw[0][112]; }, nullptr},
        {"Page", 3, [](Main& m) { return m.Ctn_Sw1->TxF_SwPgTtl; }, [] { return Module1::TtlPg[0]; },
         [] { return &Module1::DataPgTtl[0]; }, nullptr},
        {"Device", 4, [](Main& m) { return m.Ctn_Glb1->Txf_GlbDevTtl; }, [] { return Module1::TtlDev[0]; },
         [] { return &Module1::DataDevTtl[0]; }, [](Main& m) { return m.Ctn_Glb1->Lbx_GlbDev->cell(0, 1); }},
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

// "Select All" and then "Delete" empty the field, and the empty title is stored: sixteen
// blanks, an empty cache entry, an empty row elsewhere. A paste from the menu then stores
// the pasted text, '{' as '*' by the title rule, and leaving the field shows what is stored.
TEST_P(TitleFieldMenu, ItsEntriesActAndTheTitleIsStored)
{
    const TitleField& t = GetParam();
    support::ConnectedMain connected;
    Main& m = connected.window;
    support::activate(&m);
    m.ActMainBtn(t.page);
    toolkit::TextField* field = t.field(m);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(field->hasFocus());
    ASSERT_FALSE(field->text().isEmpty());

    chooseFromMenu(field, "Select All");
    EXPECT_EQ(field->selectedText(), field->text());
    chooseFromMenu(field, "Delete");
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(t.cached(), "");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.bytes()), 16), std::string(16, ' '));
    if (t.listed) {
        EXPECT_EQ(t.listed(m).trimmed(), QString());
    }

    QApplication::clipboard()->setText(q("Low {Gain}"));
    chooseFromMenu(field, "Paste");
    EXPECT_EQ(t.cached(), "Low *Gain*");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), q("Low {Gain}"));  // as typed, while the field is edited
    field->clearFocus();
    EXPECT_EQ(field->text(), q("Low *Gain*"));
}

INSTANTIATE_TEST_SUITE_P(EveryTitleField, TitleFieldMenu, testing::ValuesIn(everyTitleField()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

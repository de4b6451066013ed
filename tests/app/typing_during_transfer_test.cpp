// Typing into a title field while its page waits for the controller, on every page: what is
// typed, pasted, dropped, undone or composed never shows in the field, nor what the field's
// own menu would paste, cut or delete, and once the read has returned the field shows the
// stored title, which the read itself may have changed.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/module1.h"
#include "pages/global/ctn_glb.h"
#include "pages/preset/ctn_pst.h"
#include "pages/setlist/ctn_ss.h"
#include "pages/switch/ctn_sw.h"
#include "support/case_name.h"
#include "support/connected_main.h"
#include "toolkit/fonts.h"

namespace {

QString q(const char* text) { return QString::fromLatin1(text); }

// A 16-byte title at `offset` of an emulated record.
void putTitle(std::vector<uint8_t>& record, size_t offset, const std::string& title)
{
    std::fill(record.begin() + static_cast<long>(offset), record.begin() + static_cast<long>(offset + 16), uint8_t{' '});
    std::copy(title.begin(), title.end(), record.begin() + static_cast<long>(offset));
}

// Every way the user changes a field's text from the keyboard: characters, a character the
// title rule stores as '*', erasing, a paste and a cut by shortcut, an input method's text.
void typeInto(toolkit::TextField* field)
{
    QTest::keyClicks(field, q("Zq{"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    QInputMethodEvent composed(QString(), {});
    composed.setCommitString(q("ime"));
    QApplication::sendEvent(field, &composed);
}

// The field's own menu opened as a right click opens it, and `entry` chosen in it as the
// menu names it ("&Paste\tCtrl+V"); a menu without the entry is closed unchosen.
void chooseInFieldMenu(toolkit::TextField* field, const QString& entry)
{
    field->selectAll();  // Cut and Delete act on a selection
    const QPoint at = field->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == entry)
            action->trigger();
    menu->close();
    QApplication::processEvents();
}

// Each other way text reaches a field: an undo of what was typed before the transfer (in
// every field whose typing the page has not replaced by the stored title since), a
// drop, the middle button's paste of the selection (where the platform has one) and the
// entries Paste, Cut and Delete of the field's own menu.
struct Way {
    const char* name;
    std::function<void(toolkit::TextField*)> tryOn;
};

const std::vector<Way>& otherWays()
{
    static const std::vector<Way> kWays = {
        {"Ctrl+Z",
         [](toolkit::TextField* field) {
             if (!field->isUndoAvailable())
                 return;
             QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
         }},
        {"a drop",
         [](toolkit::TextField* field) {
             // The application passes on no drop that no drag of its own started: the
             // field's handler gets the events as a drag from another program delivers them.
             QMimeData mime;
             mime.setText(q("Dropped"));
             const QPoint at = field->rect().center();
             QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             static_cast<QObject*>(field)->event(&enter);
             QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             static_cast<QObject*>(field)->event(&drop);
         }},
        {"the middle button",
         [](toolkit::TextField* field) {
             QClipboard* clipboard = QApplication::clipboard();
             if (!clipboard->supportsSelection())
                 return;
             clipboard->setText(q("Selected"), QClipboard::Selection);
             QTest::mouseClick(field, Qt::MiddleButton);
         }},
        {"the menu's Paste", [](toolkit::TextField* field) { chooseInFieldMenu(field, q("&Paste")); }},
        {"the menu's Cut", [](toolkit::TextField* field) { chooseInFieldMenu(field, q("Cu&t")); }},
        {"the menu's Delete", [](toolkit::TextField* field) { chooseInFieldMenu(field, q("Delete")); }},
    };
    return kWays;
}

struct Field {
    toolkit::TextField* field;
    std::function<std::string()> stored;  // the stored title the field shows
};

struct Case {
    const char* name;
    int page;  // of the page panel
    std::function<void(Main&, testsupport::ControllerEmulator&)> prepare;  // what the controller holds
    std::function<bool(Main&)> read;
    std::function<std::vector<Field>(Main&)> fields;
    size_t readField;       // the field whose title the read brings
    const char* readTitle;  // as the controller holds it
};

class TypingDuringATransfer : public testing::TestWithParam<int> {};

const std::vector<Case>& cases()
{
    static const std::vector<Case> kCases = {
        {"preset title", 1,
         [](Main& m, testsupport::ControllerEmulator& e) {
             m.Ctn_Pst1->Lbx_PstPst->setSelectedRow(6);
             putTitle(e.record(Module1::AreaPst, 6), 176, "Preset from dev");
         },
         [](Main& m) { return m.Ctn_Pst1->Lbx_PstPst->onContextualMenuAction(q("Read from TRISOR X6")); },
         [](Main& m) {
             return std::vector<Field>{{m.Ctn_Pst1->Txf_PstPstTtl, [] { return Module1::TtlPst[6]; }}};
         },
         0, "Preset from dev"},
        {"song and setlist titles, a song read", 2,
         [](Main& m, testsupport::ControllerEmulator& e) {
             m.Ctn_Ss1->Lbx_SsSng->setSelectedRow(4);
             m.Ctn_Ss1->Lbx_SsSet->setSelectedRow(3);
             putTitle(e.record(Module1::AreaSng, 4), 48, "Song from dev");
         },
         [](Main& m) { return m.Ctn_Ss1->Lbx_SsSng->onContextualMenuAction(q("Read from TRISOR X6")); },
         [](Main& m) {
             return std::vector<Field>{{m.Ctn_Ss1->Txf_SsSngTtl, [] { return Module1::TtlSng[4]; }},
                                       {m.Ctn_Ss1->Txf_SsSetTtl, [] { return Module1::TtlSet[3]; }}};
         },
         0, "Song from dev"},
        {"song and setlist titles, a setlist read", 2,
         [](Main& m, testsupport::ControllerEmulator& e) {
             m.Ctn_Ss1->Lbx_SsSng->setSelectedRow(4);
             m.Ctn_Ss1->Lbx_SsSet->setSelectedRow(3);
             putTitle(e.record(Module1::AreaSet, 3), 240, "Setlist from dev");
         },
         [](Main& m) { return m.Ctn_Ss1->Lbx_SsSet->onContextualMenuAction(q("Read from TRISOR X6")); },
         [](Main& m) {
             return std::vector<Field>{{m.Ctn_Ss1->Txf_SsSngTtl, [] { return Module1::TtlSng[4]; }},
                                       {m.Ctn_Ss1->Txf_SsSetTtl, [] { return Module1::TtlSet[3]; }}};
         },
         1, "Setlist from dev"},
        {"the twelve switch titles and the page title", 3,
         [](Main& m, testsupport::ControllerEmulator& e) {
             QTest::mouseClick(m.Ctn_Sw1->Btn_SwPgUp, Qt::LeftButton);  // page 2: switches 12 to 23
             QTest::mouseClick(m.Ctn_Sw1->Ovl_SwSw[4], Qt::LeftButton);  // switch 16
             putTitle(e.record(Module1::AreaSw, 16), 112, "Switch from dev");
             putTitle(e.record(Module1::AreaPgTtl, 0), 16, "Page from dev");
         },
         [](Main& m) { return m.Ctn_Sw1->Ovl_SwSw[4]->onContextualMenuAction(q("Read from TRISOR X6")); },
         [](Main& m) {
             std::vector<Field> out;
             for (size_t k = 0; k < 12; ++k)
                 out.push_back({m.Ctn_Sw1->Txf_SwSw[k], [k] { return Module1::TtlSw[1][k]; }});
             out.push_back({m.Ctn_Sw1->TxF_SwPgTtl, [] { return Module1::TtlPg[1]; }});
             return out;
         },
         4, "Switch from dev"},
        {"device title", 4,
         [](Main& m, testsupport::ControllerEmulator& e) {
             // The read shows device 1 afterwards, whichever device was shown before.
             m.Ctn_Glb1->Lbx_GlbDev->setSelectedRow(5);
             putTitle(e.record(Module1::AreaDevTtl, 0), 0, "Synth from dev");
         },
         [](Main& m) {
             return m.Ctn_Glb1->Lbx_GlbDev->onContextualMenuAction(q("Read Device List from TRISOR X6"));
         },
         [](Main& m) {
             return std::vector<Field>{{m.Ctn_Glb1->Txf_GlbDevTtl, [] { return Module1::TtlDev[0]; }}};
         },
         0, "Synth from dev"},
    };
    return kCases;
}

TEST_P(TypingDuringATransfer, NeverShowsAndTheFieldShowsTheStoredTitleAfterIt)
{
    const Case& c = cases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    Module1::reset();
    support::ConnectedMain connected;
    Main& m = connected.window;
    ASSERT_EQ(Module1::ConnectDevice, 2);
    m.ActMainBtn(c.page);
    QApplication::processEvents();
    QApplication::clipboard()->setText(q("Pasted"));
    c.prepare(m, connected.emulator);
    const std::vector<Field> fields = c.fields(m);
    // A title typed before the transfer, for an undo to take back; sent to the field
    // without moving the focus, which would show the stored text and forget the typing.
    for (const Field& f : fields) {
        f.field->end(false);
        QTest::keyClicks(f.field, q("u"));
        ASSERT_TRUE(f.field->text().endsWith(QLatin1Char('u')));
    }

    int tries = 0;
    connected.pump.onEvents = [&] {
        if (tries++ > 0)
            return;
        for (const Field& f : fields) {
            SCOPED_TRACE(f.field->objectName().toStdString());
            const QString before = f.field->text();
            f.field->setFocus();
            f.field->end(false);
            typeInto(f.field);
            EXPECT_EQ(f.field->text(), before);
            for (const Way& way : otherWays()) {
                SCOPED_TRACE(way.name);
                const QString shown = f.field->text();
                way.tryOn(f.field);
                EXPECT_EQ(f.field->text(), shown);
            }
        }
    };
    EXPECT_TRUE(c.read(m));
    connected.pump.onEvents = nullptr;
    ASSERT_GT(tries, 0);
    EXPECT_EQ(m.Lbl_Status->text(), q("Reading complete."));
    for (const Field& f : fields) {
        SCOPED_TRACE(f.field->objectName().toStdString());
        EXPECT_EQ(f.field->text(), toolkit::fromLatin1(f.stored()));
        EXPECT_FALSE(f.field->isReadOnly());
    }
    EXPECT_EQ(fields[c.readField].field->text(), q(c.readTitle));
    // Afterwards typing is taken again.
    ASSERT_FALSE(fields.empty());
    toolkit::TextField* first = fields.front().field;
    first->end(false);
    QTest::keyClicks(first, q("!"));
    EXPECT_TRUE(first->text().endsWith(QLatin1Char('!')));
}

INSTANTIATE_TEST_SUITE_P(EveryPage, TypingDuringATransfer,
                         testing::Range(0, static_cast<int>(cases().size())),
                         [](const testing::TestParamInfo<int>& tried) {
                             return support::caseName(cases()[static_cast<size_t>(tried.param)].name);
                         });

}  // namespace

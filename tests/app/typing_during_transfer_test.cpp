// Typing into a title field while its page waits for the controller, on every page: what is
// typed, pasted or composed never shows in the field, and once the read has returned the
// field shows the stored title, which the read itself may have changed.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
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
    toolkit::TextField* first = fields.front().field;
    first->end(false);
    QTest::keyClicks(first, q("!"));
    EXPECT_TRUE(first->text().endsWith(QLatin1Char('!')));
}

INSTANTIATE_TEST_SUITE_P(EveryPage, TypingDuringATransfer,
                         testing::Range(0, static_cast<int>(cases().size())));

}  // namespace

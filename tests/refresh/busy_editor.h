// The connected main window with every page away from its first state, for the tests of
// what a refresh call, a copy or a device title changes on the pages and what it leaves:
//
// - preset page: preset 8 (row 7) with its switch page 3 and the HOLD switches shown,
//   MIDI message 5 selected, the routing selection on loop 12, the list scrolled;
// - switch page: PAGE 3, switch 7, its Hold half, audio row 3 and MIDI row 4 selected;
// - songs page: song 6 with preset slot 4, setlist 3 with song slot 4;
// - global page: AUDIO row 3, OTHERS row 4, the XPDL row of the MIDI list, device 6, SysEx
//   message 21 byte 4, the SysEx table scrolled.
//
// Device index 3 ("Device.04") is named by preset 8 (its second MIDI message and its pedal),
// by both halves of the selected switch (the Hold half's first two messages, the Normal half's
// first), and by the XPDL and Tempo CC settings. Preset 43 stands in slots 2 and 4 of song 6,
// preset 301 in its slot 6, song 601 in slot 8 of setlist 3; setlist 6 is the operation mode.
// The copies go from the records shown to preset 301, song 601, setlist 6 and switch 4 of
// PAGE 7.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <span>
#include <string>

#include "app/main_window.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "support/connected_main.h"
#include "support/page_snapshot.h"

namespace refresh {

inline QString q(const char* text) { return QString::fromLatin1(text); }

constexpr int kPreset = 7;       // the preset shown
constexpr int kPresetPage = 2;   // its switch page shown
constexpr int kSwPage = 2;       // the switch page shown
constexpr int kSwitch = 6;       // the switch selected there
constexpr int kSwAddress = 12 * kSwPage + kSwitch;
constexpr int kSong = 5;
constexpr int kSongSlot = 3;
constexpr int kSetlist = 2;
constexpr int kSetlistSlot = 3;
constexpr int kDevice = 3;       // the device the shown records name
constexpr int kDeviceRow = 5;    // the device selected on the global page
constexpr int kSlotPreset = 42;  // in slots 1 and 3 of the shown song
constexpr int kModeSetlist = 5;  // the operation mode's setlist

// The copies, by their kind (Module1::CopyWhat): the source is the record shown, the target
// one that is not shown. Every byte of a target but its title differs from its source's, and
// the titles are "Source.*" and "Target.*".
constexpr int kCopyPreset = 0, kCopySong = 1, kCopySetlist = 2, kCopySwitch = 3;
constexpr int kCopySource[4] = {kPreset, kSong, kSetlist, kSwAddress};
constexpr int kCopyTarget[4] = {300, 600, kModeSetlist, 75};
constexpr size_t kTitleAt[4] = {176, 48, 240, 112};
constexpr const char* kSourceTitle[4] = {"Source.Pst", "Source.Sng", "Source.Set", "Source.Sw"};
constexpr const char* kTargetTitle[4] = {"Target.Pst", "Target.Sng", "Target.Set", "Target.Sw"};

inline std::span<Module1::Byte> recordOf(int kind, int index)
{
    const auto i = static_cast<size_t>(index);
    switch (kind) {
    case kCopyPreset: return Module1::DataPst[i];
    case kCopySong: return Module1::DataSng[i];
    case kCopySetlist: return Module1::DataSet[i];
    default: return Module1::DataSw[i];
    }
}

// Pages of the main window by their panel index; -1 is the main window's own header.
constexpr int kHeader = -1;
constexpr int kTrn = 0, kPst = 1, kSs = 2, kSw = 3, kGlb = 4;

using Snapshots = std::map<int, support::PageSnapshot>;

inline void setTitle(std::span<Module1::Byte> field, const std::string& title)
{
    for (size_t j = 0; j < field.size(); ++j)
        field[j] = static_cast<Module1::Byte>(j < title.size() ? title[j] : ' ');
}

inline std::span<Module1::Byte> devTitleField(int d)
{
    return std::span(Module1::DataDevTtl).subspan(static_cast<size_t>(d) * 16, 16);
}

class BusyEditor : public testing::Test {
protected:
    BusyEditor()
    {
        Module1::reset();
        m_app = std::make_unique<support::ConnectedMain>();
        opened = snapshotAll();
        prepareImage();
        main().DisplayLoad();  // as after opening a data file with this image
        loaded = snapshotAll();
        goBusy();
    }
    ~BusyEditor() override { m_app.reset(); }

    Main& main() { return m_app->window; }
    Ctn_Pst& pst() { return *main().Ctn_Pst1; }
    Ctn_Sw& sw() { return *main().Ctn_Sw1; }
    Ctn_Ss& ss() { return *main().Ctn_Ss1; }
    Ctn_Glb& glb() { return *main().Ctn_Glb1; }
    testsupport::ControllerEmulator& emulator() { return m_app->emulator; }

    // Every page as the user sees it, each looked at while it is shown (a list scrolls to
    // its selected row when it is next shown), with the page's state; the page shown before
    // is shown again.
    Snapshots snapshotAll()
    {
        Snapshots s;
        const int shown = main().Pnl_Main->value();
        s[kHeader] = header();
        const std::pair<int, QWidget*> pages[] = {
            {kTrn, main().Ctn_Trn1}, {kPst, &pst()}, {kSs, &ss()}, {kSw, &sw()}, {kGlb, &glb()}};
        for (const auto& [index, page] : pages) {
            main().ActMainBtn(index);
            QApplication::processEvents();
            s[index] = support::snapshotOf(*page);
            addState(index, s[index]);
        }
        main().ActMainBtn(shown);
        QApplication::processEvents();
        return s;
    }

    // Fails for every change between two snapshots that `mayChange(page, key)` does not allow.
    template <class MayChange>
    static void expectOnly(const Snapshots& before, const Snapshots& after, MayChange mayChange)
    {
        for (const auto& entry : before) {
            const auto page = entry.first;
            SCOPED_TRACE(testing::Message() << "page " << page);
            support::expectOnlyChanged(entry.second, after.at(page),
                                       [&](const std::string& key) { return mayChange(page, key); });
        }
    }

    Snapshots opened;  // the pages right after the window opened (factory image)
    Snapshots loaded;  // the pages right after the prepared image was displayed

    // Every page away from its first state (see above); the image prepared already.
    void goBusy();

    static void prepareCopies()
    {
        for (int kind = 0; kind < 4; ++kind) {
            const auto source = recordOf(kind, kCopySource[kind]);
            const auto target = recordOf(kind, kCopyTarget[kind]);
            const size_t title = kTitleAt[kind];
            for (size_t i = 0; i < title; ++i)
                target[i] = source[i] ^ 1;
            setTitle(source.subspan(title, 16), kSourceTitle[kind]);
            setTitle(target.subspan(title, 16), kTargetTitle[kind]);
        }
    }

private:
    support::PageSnapshot header()
    {
        support::PageSnapshot h;
        Main& m = main();
        h["panel"] = std::to_string(m.Pnl_Main->value());
        h["status"] = m.Lbl_Status->text().toStdString();
        h["poll"] = m.Tmr_Connect->isRunning() ? "on" : "off";
        h["connect"] = std::to_string(Module1::ConnectDevice) + "/" + std::to_string(Module1::ConnectDeviceOld);
        const toolkit::RoundRect* buttons[] = {m.Btn_MainTrn, m.Btn_MainPst, m.Btn_MainSs, m.Btn_MainSw, m.Btn_MainGlb};
        for (size_t b = 0; b < 5; ++b)
            h["button" + std::to_string(b)] = buttons[b]->fillColor().name().toStdString() +
                                              (buttons[b]->isEnabled() ? "" : " disabled");
        return h;
    }

    template <size_t N>
    static std::string joined(const std::array<int64_t, N>& values)
    {
        return std::accumulate(values.begin(), values.end(), std::string(),
                               [](std::string a, int64_t v) { return a + std::to_string(v) + ","; });
    }

    void addState(int page, support::PageSnapshot& s)
    {
        const auto put = [&s](const char* name, int64_t value) { s[std::string("state.") + name] = std::to_string(value); };
        switch (page) {
        case kPst:
            put("RowPst", pst().RowPst);
            put("NrPgOnPst", pst().NrPgOnPst);
            put("RowMidi", pst().RowMidi);
            put("PstDisplaying", pst().PstDisplaying);
            put("LoopRow", pst().routingView().routing().LoopRow);
            put("LoopClm", pst().routingView().routing().LoopClm);
            break;
        case kSw:
            put("NrPgOnSw", sw().NrPgOnSw);
            put("PressSw", sw().PressSw);
            put("NorHld", sw().NorHld);
            put("AddSw", sw().AddSw);
            put("TypeSw", sw().TypeSw);
            put("RowAud", sw().RowAud);
            put("RowMidi", sw().RowMidi);
            put("SwDisplaying", sw().SwDisplaying);
            break;
        case kSs:
            put("RowSng", ss().RowSng);
            put("RowPstInSng", ss().RowPstInSng);
            put("RowAvPst", ss().RowAvPst);
            put("RowSet", ss().RowSet);
            put("RowSngInSet", ss().RowSngInSet);
            put("RowAvSng", ss().RowAvSng);
            put("SsDisplaying", ss().SsDisplaying);
            // The presets of the song's shown slots; the entries past them mean nothing.
            {
                std::string& held = s["state.NrPstInSng"];
                for (int k = 0; k < std::min<int>(Module1::DataGlb[29], 9); ++k)
                    held += std::to_string(ss().NrPstInSng[static_cast<size_t>(k)]) + ",";
            }
            s["state.NrSngInSet"] = joined(ss().NrSngInSet);
            break;
        case kGlb:
            put("RowAud", glb().RowAud);
            put("RowOth", glb().RowOth);
            put("RowMidi", glb().RowMidi);
            put("RowDev", glb().RowDev);
            put("RowSys", glb().RowSys);
            put("ClmSys", glb().ClmSys);
            put("GlbDisplaying", glb().GlbDisplaying);
            break;
        default:
            break;
        }
    }

    static void prepareImage()
    {
        namespace pr = model::preset;
        auto& preset = Module1::DataPst[kPreset];
        // Message 1 stays the factory PC to device 1; message 2 is a PC to device 4.
        const Module1::Byte pc[4] = {1, kDevice, 20, 0};
        std::copy(pc, pc + 4, preset.begin() + pr::messageOffset(1));
        preset[pr::kPedalMode] = 1;
        preset[pr::kPedalDevice] = kDevice;

        // The Hold half of the selected switch: an IA action sending a PC and a CC to device 4.
        auto& sw = Module1::DataSw[kSwAddress];
        const int h = model::sw::kHold;
        sw[h + model::sw::kType] = 2;
        const Module1::Byte swPc[5] = {1, kDevice, 0, 5, 128};
        const Module1::Byte swCc[5] = {2, kDevice, 7, 1, 2};
        std::copy(swPc, swPc + 5, sw.begin() + model::sw::messageOffset(1, 0));
        std::copy(swCc, swCc + 5, sw.begin() + model::sw::messageOffset(1, 1));

        // Its Normal half: an IA action with a PC to device 4 as well.
        sw[model::sw::kNormal + model::sw::kType] = 2;
        const Module1::Byte swNormalPc[5] = {1, kDevice, 0, 9, 128};
        std::copy(swNormalPc, swNormalPc + 5, sw.begin() + model::sw::messageOffset(0, 0));

        auto& song = Module1::DataSng[kSong];
        for (const int k : {1, 3}) {
            song[static_cast<size_t>(4 * k)] = 0;
            song[static_cast<size_t>(4 * k + 1)] = kSlotPreset;
        }
        song[4 * 5 + 1] = kCopyTarget[kCopyPreset] % 256;  // slot 6 holds the preset copy's target
        song[4 * 5] = kCopyTarget[kCopyPreset] / 256;
        auto& setlist = Module1::DataSet[kSetlist];
        setlist[2 * 7] = kCopyTarget[kCopySong] / 256;      // song slot 8 holds the song copy's target
        setlist[2 * 7 + 1] = kCopyTarget[kCopySong] % 256;
        prepareCopies();
        Module1::DataGlb[29] = 9;                 // nine presets per song
        Module1::DataGlb[27] = kModeSetlist + 1;  // operation mode: setlist 6
        Module1::DataGlb[6] = 0;                  // XPDL source "Expression"
        Module1::DataGlb[7] = kDevice;            // XPDL device
        Module1::DataGlb[12] = kDevice;           // Tempo CC device
    }

    std::unique_ptr<support::ConnectedMain> m_app;
};

inline void BusyEditor::goBusy()
{
    main().ActMainBtn(kPst);
    pst().Lbx_PstPst->setSelectedRow(kPreset);
    for (int k = 0; k < kPresetPage; ++k)
        pst().Btn_PstPgUp_Action();
    pst().Cbx_PstHldSw->click();
    pst().Lbx_PstMidi->setSelectedRow(4);
    pst().routingView().routing().LoopClm = 12;  // as a click on loop 12 leaves it
    pst().Lbx_PstPst->scrollToRow(300);

    main().ActMainBtn(kSw);
    for (int k = 0; k < kSwPage; ++k)
        sw().Btn_SwPgUp_Action();
    sw().Ovl_SwSw_MouseDown(kSwitch);
    sw().Dcb_SwProp1->setSelectedRow(1);  // "Hold"
    sw().Lbx_SwAud->setSelectedRow(2);
    sw().Lbx_SwMidi->setSelectedRow(3);

    main().ActMainBtn(kSs);
    ss().Lbx_SsSng->setSelectedRow(kSong);
    ss().Lbx_SsPstInSng->setSelectedRow(kSongSlot);
    ss().Lbx_SsSet->setSelectedRow(kSetlist);
    ss().Lbx_SsSngInSet->setSelectedRow(kSetlistSlot);
    ss().Lbx_SsSng->scrollToRow(400);

    main().ActMainBtn(kGlb);
    glb().Lbx_GlbAud->setSelectedRow(2);
    glb().Lbx_GlbOth->setSelectedRow(3);
    glb().Lbx_GlbMidi->setSelectedRow(2);
    glb().Lbx_GlbDev->onCellClick(kDeviceRow, 1, 0, 0);
    glb().Lbx_GlbDev->setSelectedRow(kDeviceRow);
    glb().Lbx_GlbSys->setSelectedRow(20);
    glb().RowSys = 20;  // as a click on byte 4 of message 21 leaves them
    glb().ClmSys = 3;
    glb().Lbx_GlbSys->scrollToRow(40);
    QApplication::processEvents();
}

}  // namespace refresh

// A test over the main window as it stands after its opening, with no controller attached
// and the login's access codes in a file of the test's own: 12345678 for the administrator
// and 4321 for the service login.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "link_fakes.h"
#include "model/module1.h"
#include "transfer/access_codes.h"

namespace support {

class MainWithAccessCodes : public testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        emulator.setPresent(false);
        main = std::make_unique<Main>(Main::Deps{&emulator, &prompt, &pump});
        const QString codes = dir.filePath(QStringLiteral("access-codes.ini"));
        ASSERT_TRUE(transfer::saveAccessCodes(codes, transfer::makeDigest("12345678", 1000),
                                              transfer::makeDigest("4321", 1000))
                        .ok());
        main->Ctn_Trn1->setAccessCodesPath(codes);
        for (int t = 0; t < Main::kSpinnerTicks; ++t)
            main->Tmr_Open_Action();
    }
    void TearDown() override
    {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::reset();
    }

    QTemporaryDir dir;
    testsupport::ControllerEmulator emulator;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    std::unique_ptr<Main> main;
};

}  // namespace support

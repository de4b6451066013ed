// NEW, SAVE and OPEN over recording fakes of the main window, the message boxes and the
// dialogs, on real files in a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

#include "files/data_file.h"
#include "files/file_commands.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/ui_ports.h"
#include "support/quiet_hub.h"

namespace {

using files::Byte;
using Form = model::Prompt::Form;

// Drives FileCommands from the outside and checks what it leaves behind: the recorded calls, the
// boxes shown, the files on disk and the Module1 image. FakeHub notes polling and display calls in
// order, FakePrompt keeps the boxes and gives the scripted answer, and ScriptedDialogs hands out
// the path a test has set. SAVE and OPEN are expected to stop the poll first and restart it last,
// with ConnectDeviceOld already at 0, which FakeHub records as "redraw+start". Module1 is global
// state, so the fixture resets it around each test, and savedFile puts the image back after making
// an input file.
class FakeHub : public support::QuietHub {
public:
    void stopPoll() override
    {
        calls.push_back("stop");
        polling = false;
    }
    void startPoll() override
    {
        // The redraw request comes before the restart.
        calls.push_back(Module1::ConnectDeviceOld == 0 ? "redraw+start" : "start");
        polling = true;
    }
    void DisplayNew() override
    {
        calls.push_back("DisplayNew");
        // The fake window resets the image itself, so a test of NEW sees factory data only if the
        // command really called DisplayNew.
        model::DataDefault();
    }
    void DisplayLoad() override { calls.push_back("DisplayLoad"); }
    void setStatus(const std::string& text) override { status = text; }

    std::vector<std::string> calls;
    std::string status = "Not Connected";
    bool polling = true;
};

// One recorded message box. The defaulted comparison lets a test check a whole sequence of boxes,
// kind and text together, with a single EXPECT_EQ.
struct Box {
    std::optional<Form> form;  // nullopt: the plain box
    std::string text;
    bool operator==(const Box&) const = default;
};

// Boxes of both kinds go into one list, so their order and total number can be checked. Only ask()
// returns something: the value of answer, true unless a test changes it to play Cancel.
class FakePrompt : public model::Prompt {
public:
    bool ask(Form form, const std::string& text) override
    {
        boxes.push_back({form, text});
        return answer;
    }
    void plain(const std::string& text) override { boxes.push_back({std::nullopt, text}); }
    std::vector<Box> boxes;
    bool answer = true;
};

// Both dialogs return the same preset path, and nullopt stands for a cancelled dialog. The filters
// pile up over the whole test, including those from savedFile, so a test that used that helper has
// to look at the last one.
class ScriptedDialogs : public files::FileDialogs {
public:
    std::optional<QString> askOpenPath(const files::FileFilter& f) override
    {
        filters.push_back(f);
        return path;
    }
    std::optional<QString> askSavePath(const files::FileFilter& f) override
    {
        filters.push_back(f);
        return path;
    }
    std::optional<QString> path;
    std::vector<files::FileFilter> filters;
};

// The disk, with a hook that runs between the length check and the read.
class HookedAccess : public files::DiskFileAccess {
public:
    model::Result<QByteArray> read(const QString& path, qint64 maxBytes) override
    {
        // Calling an empty std::function throws, and most tests set no hook.
        if (beforeRead)
            beforeRead(path);
        return DiskFileAccess::read(path, maxBytes);
    }
    std::function<void(const QString&)> beforeRead;
};

std::unique_ptr<model::ImageSnapshot> captured()
{
    return std::make_unique<model::ImageSnapshot>(model::ImageSnapshot::capture());
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file, so a test that
    // must tell them apart needs QFile::exists as well.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Gives a test the factory image at program version 3.71, an empty temporary folder and a
// FileCommands wired to the fakes.
class FilesCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::Version = {3, 71};
        model::DataDefault();
        ASSERT_TRUE(m_dir.isValid());
        // Any value but 0 would do: FakeHub::startPoll reports a redraw request only when it finds
        // 0 here, so the command itself has to have set it.
        Module1::ConnectDeviceOld = 2;
    }
    // The Module1 variables outlive the fixture; without this, the edits, stamps and Admin value
    // of one test would reach the next.
    void TearDown() override { Module1::reset(); }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // A data file of the present image with the given edits, written through SAVE.
    QString savedFile(const char* name, const std::function<void()>& edit = {})
    {
        // Taken before the edit and restored after the save, so the edits, and the stamp SAVE
        // writes into the image, live on only in the file. A later OPEN that shows them must have
        // read them from disk.
        const auto keep = captured();
        if (edit)
            edit();
        m_dialogs.path = path(name);
        m_commands.save();
        keep->restore();
        m_hub.calls.clear();
        m_hub.status = "Not Connected";
        m_prompt.boxes.clear();
        // The save above has left 0 here; put back to 2 so that a redraw request seen later
        // belongs to the command under test.
        Module1::ConnectDeviceOld = 2;
        return path(name);
    }

    // The poll was stopped at the start and restarted last, after the redraw request.
    void expectPollPauseAround() const
    {
        // An ASSERT, because front() and back() on an empty list are undefined. At least two
        // entries also means that the stop and the restart are separate calls.
        ASSERT_GE(m_hub.calls.size(), 2u);
        EXPECT_EQ(m_hub.calls.front(), "stop");
        EXPECT_EQ(m_hub.calls.back(), "redraw+start");
        EXPECT_TRUE(m_hub.polling);
    }

    QTemporaryDir m_dir;
    FakeHub m_hub;
    FakePrompt m_prompt;
    ScriptedDialogs m_dialogs;
    HookedAccess m_access;
    // Members are built in the order of their declaration, so this one stays last: the fakes
    // passed to it exist by then and are destroyed after it.
    files::FileCommands m_commands{m_hub, m_prompt, m_dialogs, m_access};
};

TEST_F(FilesCommandsTest, NewAsksOnceAndRedisplaysOnlyAfterOk)
{
    // A marker in the image: it must survive the Cancel and be gone after the OK.
    Module1::DataPst[3][0] = 99;
    m_prompt.answer = false;
    m_commands.newEdit();
    EXPECT_EQ(m_prompt.boxes, (std::vector<Box>{{Form::CautionOkCancel, files::kNewConfirm}}));
    EXPECT_TRUE(m_hub.calls.empty());
    EXPECT_EQ(Module1::DataPst[3][0], 99);

    m_prompt.answer = true;
    m_commands.newEdit();
    EXPECT_EQ(m_hub.calls, (std::vector<std::string>{"DisplayNew"}));  // no poll pause
    EXPECT_NE(Module1::DataPst[3][0], 99);
    EXPECT_EQ(m_hub.status, "Not Connected");
}

TEST_F(FilesCommandsTest, SaveWritesTheWholeFileImage)
{
    const QString target = path("edit.vqd");
    // 300000 bytes against the 289751 of a data file: writing over the start without cutting the
    // rest would leave the size at 300000.
    writeBytes(target, QByteArray(300000, 'x'));  // a longer file is replaced
    m_dialogs.path = target;
    m_commands.save();
    expectPollPauseAround();
    EXPECT_EQ(m_hub.status, files::kSaved);
    EXPECT_TRUE(m_prompt.boxes.empty());
    ASSERT_EQ(m_dialogs.filters.size(), 1u);
    EXPECT_EQ(m_dialogs.filters[0].name, QStringLiteral("Vqd File (*.vqd)"));
    EXPECT_EQ(m_dialogs.filters[0].extension, QStringLiteral("vqd"));
    EXPECT_EQ(m_dialogs.filters[0].typeCode, QStringLiteral("VQD"));
    const QByteArray bytes = fileBytes(target);
    ASSERT_EQ(bytes.size(), 289751);
    // The version stamp is bytes 16 and 17 of the last chunk's data. That chunk starts at 289680
    // and has 6 header bytes, so the stamp stands at 289680 + 6 + 16 = 289702 and the byte after
    // it.
    EXPECT_EQ(static_cast<Byte>(bytes[289702]), 3);
    EXPECT_EQ(static_cast<Byte>(bytes[289703]), 71);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const char*>(Module1::BufferOut.data())));
}

TEST_F(FilesCommandsTest, SaveCancelledStampsTheImageOnly)
{
    // An older stamp, 2.10, which has to become 3.71 although no path is chosen: the stamping does
    // not depend on the dialog's answer.
    Module1::DataSec[16] = 2;
    Module1::DataSec[17] = 10;
    m_dialogs.path.reset();
    m_commands.save();
    expectPollPauseAround();
    EXPECT_EQ(Module1::DataSec[16], 3);
    EXPECT_EQ(Module1::DataSec[17], 71);
    EXPECT_EQ(m_hub.status, "Not Connected");
    EXPECT_TRUE(m_prompt.boxes.empty());
    // No file of any name was left behind, not even a temporary one.
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

// SAVE under the process's file-size limit, with SIGXFSZ ignored: a write comes back short.
void saveUnderSizeLimit(files::FileCommands& commands, rlim_t limit)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error, so this comes before the limit is lowered, and the old handler returns only after the
    // limit is raised again.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit low = saved;
    // Only the soft limit goes down. An ordinary process may raise that again up to the hard
    // limit, but could not raise a lowered hard limit.
    low.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    commands.save();
    // The limit holds for the whole process, so it is lifted straight after the save, before the
    // checks do any file work of their own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}

TEST_F(FilesCommandsTest, SaveThatFailsKeepsTheOldFileAndSaysSo)
{
    enum class Fault { MissingFolder, ReadOnlyFolder, ShortWrite };
    // With oldFile set, a 1000-byte file already stands at the target and must come through the
    // failed save unchanged; otherwise no file may appear there.
    struct Case { const char* what; Fault fault; const char* folder; bool oldFile; };
    const Case cases[] = {
        {"a folder that does not exist", Fault::MissingFolder, "missing", false},
        {"a folder that cannot be written", Fault::ReadOnlyFolder, "locked", true},
        {"a write that comes back short", Fault::ShortWrite, "short", true},
    };
    const QByteArray old(1000, 'o');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = path(c.folder);
        const QString target = folder + QStringLiteral("/old.vqd");
        if (c.fault != Fault::MissingFolder) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        if (c.oldFile)
            writeBytes(target, old);
        // The fakes keep recording from case to case; cleared here so that the checks below see
        // this case alone.
        m_hub.calls.clear();
        m_prompt.boxes.clear();
        m_dialogs.path = target;
        if (c.fault == Fault::ReadOnlyFolder) {
            const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
            ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            // Root can write in spite of the mode bits, so the system is asked whether the folder
            // is really closed to this process. If it is not, the save would succeed and the case
            // is skipped.
            const bool heldBack = ::access(folder.toLocal8Bit().constData(), W_OK) != 0;
            if (heldBack)
                m_commands.save();
            // Done before the skip as well, since the temporary folder cannot delete what lies in
            // a folder without write permission.
            QFile::setPermissions(folder, writable);
            if (!heldBack)
                continue;  // permissions do not hold back root
        } else if (c.fault == Fault::ShortWrite) {
            // 100000 bytes is well under the 289751 of a data file, so the write breaks off part
            // way, while the 1000-byte old file is not affected.
            saveUnderSizeLimit(m_commands, 100000);
        } else {
            m_commands.save();
        }
        expectPollPauseAround();
        EXPECT_EQ(m_hub.status, "Not Connected");
        ASSERT_EQ(m_prompt.boxes.size(), 1u);
        EXPECT_EQ(m_prompt.boxes[0].form, Form::Caution);
        EXPECT_NE(m_prompt.boxes[0].text.find(target.toStdString()), std::string::npos);
        EXPECT_EQ(QFile::exists(target), c.oldFile);
        if (c.oldFile) {
            EXPECT_EQ(fileBytes(target), old);
            // The old file must be alone in its folder: a failed save leaves no partial or
            // temporary file beside it.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("old.vqd")});
        }
    }
}

// Message texts are UTF-8: a name outside Latin-1 reaches the box as the file system gave it.
TEST_F(FilesCommandsTest, FailureTextsNameTheFileWithAllItsLetters)
{
    // Built with fromUtf8 because the fixture's path() reads its argument as Latin-1 and would
    // garble these letters. The folder is never created, which makes the save fail.
    const QString missing = m_dir.filePath(QString::fromUtf8("папка €/набор.vqd"));
    m_dialogs.path = missing;
    m_commands.save();
    ASSERT_EQ(m_prompt.boxes.size(), 1u);
    // The closing quote is part of the search, so the name must be complete to its last letter.
    EXPECT_NE(m_prompt.boxes[0].text.find("папка €/набор.vqd\""), std::string::npos) << m_prompt.boxes[0].text;

    const QString shortFile = m_dir.filePath(QString::fromUtf8("короткий €.vqd"));
    // Ten bytes cannot be a data file, so OPEN refuses it with the text about its length, which
    // names the path.
    writeBytes(shortFile, QByteArray(10, 'x'));
    m_prompt.boxes.clear();
    m_dialogs.path = shortFile;
    m_commands.open();
    ASSERT_EQ(m_prompt.boxes.size(), 1u);
    // rfind with position 0 can match only at the very start, so this reads as "the text begins
    // with".
    EXPECT_EQ(m_prompt.boxes[0].text.rfind("\"" + shortFile.toStdString() + "\" is not a data file", 0), 0u)
        << m_prompt.boxes[0].text;
}

TEST_F(FilesCommandsTest, OpenTakesAGoodFile)
{
    const QString file = savedFile("good.vqd", [] {
        Module1::DataPst[12][0] = 77;
        Module1::DataPst[12][176] = 5;   // cleaned to a space on the way in
    });
    // savedFile has put the image back, so this snapshot holds the values from before the edits,
    // and the lines below add what reading the file must change.
    const auto expected = captured();
    expected->pst[12][0] = 77;
    expected->pst[12][176] = 32;
    expected->sec[16] = 3;
    expected->sec[17] = 71;
    expected->sw[8][59] = 0;             // one LED colour per switch
    expected->sw[9][59] = 0;
    Module1::DataSec[16] = 1;            // the file's stamp replaces this one
    // Set to 1 beforehand, so that the 0 expected below has to come from this OPEN.
    Module1::ChkBitError = 1;
    m_dialogs.path = file;
    m_commands.open();
    expectPollPauseAround();
    EXPECT_EQ(m_hub.calls, (std::vector<std::string>{"stop", "DisplayLoad", "redraw+start"}));
    EXPECT_EQ(m_hub.status, files::kOpened);
    EXPECT_TRUE(m_prompt.boxes.empty());
    EXPECT_EQ(Module1::ChkBitError, 0);
    EXPECT_TRUE(*captured() == *expected);
    ASSERT_FALSE(m_dialogs.filters.empty());
    EXPECT_EQ(m_dialogs.filters.back().name, QStringLiteral("Vqd File (*.vqd)"));
}

TEST_F(FilesCommandsTest, OpenCancelledChangesNothing)
{
    Module1::ChkBitError = 1;
    const auto before = captured();
    // A path with no file behind it counts as a cancel: no box, no DisplayLoad, image untouched.
    // ChkBitError starts at 1 and still ends at 0.
    for (const std::optional<QString>& choice : {std::optional<QString>(), std::optional(path("gone.vqd"))}) {
        m_hub.calls.clear();
        m_dialogs.path = choice;
        m_commands.open();
        EXPECT_EQ(m_hub.calls, (std::vector<std::string>{"stop", "redraw+start"}));
        EXPECT_EQ(Module1::ChkBitError, 0);
    }
    EXPECT_TRUE(m_prompt.boxes.empty());
    EXPECT_EQ(m_hub.status, "Not Connected");
    EXPECT_TRUE(*captured() == *before);
}

TEST_F(FilesCommandsTest, OpenRefusesABadFileAndKeepsTheImage)
{
    const QString good = savedFile("good.vqd");
    const QByteArray goodBytes = fileBytes(good);
    m_dialogs.path = good;
    m_commands.open();                       // BufferIn holds this file from here
    // A heap copy, as a file image takes 289751 bytes. It tells later whether a refused file got
    // as far as BufferIn.
    const auto goodIn = std::make_unique<files::FileImage>(Module1::BufferIn);
    // Makes the live image differ from the opened file, so a refusal that fell back to the data in
    // BufferIn would show up as a lost edit.
    Module1::DataPst[5][5] = 123;            // an edit after opening
    m_hub.status = "Not Connected";
    const auto before = captured();

    // bufferTaken tells the two stages of refusal apart: a wrong length is found before BufferIn
    // is touched, a bad chunk only after the bytes have been put there. The live image stays as it
    // was in both.
    struct Case { const char* what; QByteArray bytes; bool bufferTaken; std::string text; };
    QByteArray badHeader = goodBytes;
    // Byte 5 of a chunk is its block number, so chunk 2 10 3 now claims to be block 0. The message
    // names the place where the chunk stands, not what its bytes claim.
    badHeader[files::chunkPosition(2, 10, 3) + 5] = 0;
    QByteArray badEnd = goodBytes;
    badEnd[289750] = 0;
    QByteArray badArea = goodBytes;
    badArea[files::chunkPosition(3, 40, 1) + 2] = 4;
    QByteArray badRecord = goodBytes;
    badRecord[files::chunkPosition(0, 300, 0) + 3] = 0;   // record 300 carries high byte 1
    const Case cases[] = {
        {"one byte short", goodBytes.left(289750), false,
         files::wrongLengthText(path("bad.vqd"), 289750)},
        {"one byte long", goodBytes + QByteArray(1, '\0'), false,
         files::wrongLengthText(path("bad.vqd"), 289752)},
        {"empty", QByteArray(), false, files::wrongLengthText(path("bad.vqd"), 0)},
        {"bad chunk header in the middle", badHeader, true, "Invalid Header !!!  2 10 3"},
        {"wrong area number", badArea, true, "Invalid Header !!!  3 40 1"},
        {"wrong record number", badRecord, true, "Invalid Header !!!  0 300 0"},
        {"bad end byte of the last chunk", badEnd, true, "Invalid Header !!!  9 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path("bad.vqd"), c.bytes);
        // The cases with a bad chunk leave their bytes in BufferIn, so it is reset before each one
        // to keep the comparison at the end of the loop meaningful.
        Module1::BufferIn = *goodIn;
        m_hub.calls.clear();
        m_prompt.boxes.clear();
        m_dialogs.path = path("bad.vqd");
        m_commands.open();
        EXPECT_EQ(Module1::ChkBitError, 1);
        EXPECT_EQ(m_prompt.boxes, (std::vector<Box>{{std::nullopt, c.text}}));
        EXPECT_EQ(m_hub.calls, (std::vector<std::string>{"stop", "redraw+start"}));
        EXPECT_EQ(m_hub.status, "Not Connected");
        EXPECT_TRUE(*captured() == *before);
        EXPECT_EQ(Module1::BufferIn == *goodIn, !c.bufferTaken);
    }
    EXPECT_EQ(files::wrongLengthText(QStringLiteral("/a/b.vqd"), 289750),
              "\"/a/b.vqd\" is not a data file: it is 289,750 bytes long, a data file is 289,751 "
              "bytes. Nothing was changed.");
    // A wrong length leaves the reader's last text as it was.
    EXPECT_EQ(m_commands.ErrorString(), "Invalid Header !!!  9 0 0");
}

// The length in the refusal is grouped by thousands, a group at the front included.
TEST(FilesLengthText, LengthsAreGroupedByThousands)
{
    // The values sit around the points where a comma appears: 999 has none, 1000 has one, and
    // 12345678 has two with a front group of two digits.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0"},         {999, "999"},           {1000, "1,000"},         {4096, "4,096"},
        {99999, "99,999"}, {1234567, "1,234,567"}, {12345678, "12,345,678"},
    };
    for (const auto& [length, shown] : cases) {
        SCOPED_TRACE(length);
        const std::string text = files::wrongLengthText(QStringLiteral("/a/b.vqd"), length);
        // The words on both sides pin the whole number; without them "999" would also be found
        // inside "99,999".
        EXPECT_NE(text.find(std::string("it is ") + shown + " bytes long"), std::string::npos) << text;
    }
}

TEST_F(FilesCommandsTest, OpenOfAFileThatChangesBeforeTheRead)
{
    const QString good = savedFile("good.vqd");
    struct Case { const char* what; std::function<void(const QString&)> change; };
    // Each change strikes after the length check has passed. A file removed at this point is
    // therefore a read error with a box, unlike a path that was missing from the start, which
    // counts as a cancel.
    const Case cases[] = {
        {"removed", [](const QString& p) { QFile::remove(p); }},
        {"shrunk", [](const QString& p) { QFile(p).resize(1000); }},
        {"grown", [](const QString& p) { QFile(p).resize(289752); }},
    };
    Module1::DataPst[0][0] = 42;
    const auto before = captured();
    const auto bufferBefore = std::make_unique<files::FileImage>(Module1::BufferIn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // QFile::copy does not overwrite an existing file, and the shrunk or grown one from the
        // case before may still be there.
        QFile::remove(path("moving.vqd"));
        ASSERT_TRUE(QFile::copy(good, path("moving.vqd")));
        m_access.beforeRead = c.change;
        m_hub.calls.clear();
        m_prompt.boxes.clear();
        m_dialogs.path = path("moving.vqd");
        m_commands.open();
        EXPECT_EQ(Module1::ChkBitError, 1);
        ASSERT_EQ(m_prompt.boxes.size(), 1u);
        EXPECT_EQ(m_prompt.boxes[0].form, std::nullopt);
        EXPECT_EQ(m_prompt.boxes[0].text.rfind("\"" + path("moving.vqd").toStdString() + "\" could not be read: ", 0), 0u);
        EXPECT_EQ(m_hub.calls, (std::vector<std::string>{"stop", "redraw+start"}));
        EXPECT_TRUE(*captured() == *before);
        // A failed read must leave BufferIn alone too, not only the live image.
        EXPECT_TRUE(Module1::BufferIn == *bufferBefore);
    }
}

TEST_F(FilesCommandsTest, OpenConvertsAnOlderFileOutsideAdminMode)
{
    // modes go into DataGlb bytes 19 to 22 of the file and after is what OPEN makes of them:
    // outside admin mode a 2 becomes 3 and other values stay. The third case has no 2, so there is
    // no message, yet its stamp still moves to 3.71. In admin mode both modes and stamp stay as in
    // the file.
    struct Case { std::array<Byte, 4> modes; int64_t admin; std::array<Byte, 4> after;
                  bool message; std::array<Byte, 2> stamp; };
    const Case cases[] = {
        {{2, 0, 1, 2}, 0, {3, 0, 1, 3}, true, {3, 71}},
        {{2, 2, 2, 2}, 0, {3, 3, 3, 3}, true, {3, 71}},
        {{0, 1, 3, 255}, 0, {0, 1, 3, 255}, false, {3, 71}},
        {{2, 0, 1, 2}, 1, {2, 0, 1, 2}, false, {2, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.modes[0]) << int(c.modes[3]) << " admin " << c.admin);
        const QString file = savedFile("old.vqd", [&] {
            std::copy(c.modes.begin(), c.modes.end(), Module1::DataGlb.begin() + 19);
            // The bytes on either side hold a 2 too: they are no function switch modes.
            Module1::DataGlb[18] = 2;
            Module1::DataGlb[23] = 2;
        });
        QByteArray bytes = fileBytes(file);
        // SAVE stamps 3.71 into what it writes, so an older file can only be made by patching the
        // stamp to 2.50 on disk.
        bytes[289702] = 2;
        bytes[289703] = 50;
        writeBytes(file, bytes);
        Module1::Admin = c.admin;
        m_dialogs.path = file;
        m_commands.open();
        EXPECT_TRUE(std::equal(c.after.begin(), c.after.end(), Module1::DataGlb.begin() + 19));
        EXPECT_EQ(Module1::DataGlb[18], 2);
        EXPECT_EQ(Module1::DataGlb[23], 2);
        EXPECT_EQ(Module1::DataSec[16], c.stamp[0]);
        EXPECT_EQ(Module1::DataSec[17], c.stamp[1]);
        ASSERT_EQ(m_prompt.boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(m_prompt.boxes[0], (Box{std::nullopt, files::kConverted}));
        }
        EXPECT_EQ(m_hub.calls, (std::vector<std::string>{"stop", "DisplayLoad", "redraw+start"}));
        EXPECT_EQ(m_hub.status, files::kOpened);
    }

    SCOPED_TRACE("a current file keeps its stamp and its modes");
    Module1::Admin = 0;
    const QString file = savedFile("new.vqd", [] { Module1::DataGlb[19] = 2; });
    QByteArray bytes = fileBytes(file);
    // Stamp 3.9 under program version 3.71: a lower minor number alone does not make a file old,
    // so the 2 in byte 19 is kept and the stamp stays 9.
    bytes[289703] = 9;
    writeBytes(file, bytes);
    m_dialogs.path = file;
    m_commands.open();
    EXPECT_EQ(Module1::ChkBitError, 0);
    EXPECT_EQ(Module1::DataGlb[19], 2);
    EXPECT_EQ(Module1::DataSec[17], 9);
    EXPECT_TRUE(m_prompt.boxes.empty());
}

}  // namespace

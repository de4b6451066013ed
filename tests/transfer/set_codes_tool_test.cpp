// The command that writes the access codes: codes from standard input, digests the login
// accepts, malformed codes refused.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "transfer/access_codes.h"

namespace {

// Runs the tool with input as its entire standard input and returns its exit code, or -1 if it
// never started.
int runTool(const QString& file, const QByteArray& input)
{
    QProcess tool;
    tool.start(QString::fromLatin1(ED_SET_CODES_TOOL),
               {QStringLiteral("--file"), file, QStringLiteral("--iterations"), QStringLiteral("1000")});
    if (!tool.waitForStarted())
        return -1;
    tool.write(input);
    // Signals end of input; a tool that reads to the end would otherwise keep waiting until
    // waitForFinished times out.
    tool.closeWriteChannel();
    tool.waitForFinished();
    return tool.exitCode();
}

TEST(SetCodesTool, WritesDigestsTheLoginAcceptsAndRefusesMalformedCodes)
{
    QTemporaryDir dir;
    // The codes directory does not exist yet in the fresh temporary directory, so the tool has to
    // create it.
    const QString file = dir.filePath(QStringLiteral("codes/access-codes.ini"));
    ASSERT_EQ(runTool(file, "87654321\n1234\n"), 0);
    const auto codes = transfer::AccessCodes::load(file);
    EXPECT_EQ(codes.check("87654321"), transfer::Login::Admin);
    EXPECT_EQ(codes.check("1234"), transfer::Login::Service);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_FALSE(text.contains("87654321"));  // only digests are stored
    EXPECT_EQ(written.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    // One fault each: seven digits in the first code, five in the second, a letter in the first,
    // no input.
    for (const QByteArray& input : {QByteArray("1234567\n1234\n"), QByteArray("87654321\n12345\n"),
                                   QByteArray("8765432a\n1234\n"), QByteArray("")}) {
        SCOPED_TRACE(input.toStdString());
        const QString other = dir.filePath(QStringLiteral("other.ini"));
        EXPECT_NE(runTool(other, input), 0);
        // A refused run leaves no file behind, so the next input can reuse the name.
        EXPECT_FALSE(QFile::exists(other));
    }
}

}  // namespace

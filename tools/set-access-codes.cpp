// trisor-x6-set-codes: writes the administrator and service access codes of the editor's
// login as salted PBKDF2-HMAC-SHA256 digests into the settings file. The codes are read
// from standard input (without echo on a terminal), never from the command line.
//
//   trisor-x6-set-codes [--file PATH] [--iterations N]
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

#include "transfer/access_codes.h"

namespace {

// Reads one line from standard input; on a terminal the typed text is not echoed.
QByteArray readSecret(const char* prompt)
{
    // With piped input, no prompt is shown and no terminal settings are touched, so a script can
    // simply supply the two codes as two lines.
    const bool tty = isatty(STDIN_FILENO) == 1;
    termios saved{};
    if (tty) {
        std::fprintf(stderr, "%s", prompt);
        std::fflush(stderr);
        tcgetattr(STDIN_FILENO, &saved);
        // Only the echo bit differs in this copy; the untouched settings stay in saved so they can
        // be put back after the read.
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        // TCSAFLUSH also discards input not yet read, so keys pressed before echo went off do not
        // become part of the code.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The user's Enter was not echoed either, so the cursor is moved to a new line here.
        std::fprintf(stderr, "\n");
    }
    QByteArray code = QByteArray::fromStdString(line);
    // fromStdString made its own copy of the bytes, so overwriting line leaves code intact.
    std::fill(line.begin(), line.end(), '\0');
    // Piped text with CRLF endings keeps its '\r' after getline: "12345678\r" is 9 bytes and
    // becomes 8 here.
    if (code.endsWith('\r'))
        code.chop(1);
    return code;
}

// Returns exit status 2 so that main can return it directly; status 1 means rejected codes or a
// failed write.
int usage()
{
    std::fprintf(stderr,
                 "usage: trisor-x6-set-codes [--file PATH] [--iterations N]\n"
                 "Reads the administrator code (8 digits) and the service code (4 digits)\n"
                 "from standard input, one per line, and writes their digests.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before QCoreApplication::arguments() is called below.
    QCoreApplication app(argc, argv);
    QString path = transfer::defaultAccessCodesPath();
    int iterations = transfer::kDefaultIterations;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        // An option given last without a value fails the i + 1 test and ends in usage().
        if (args[i] == QStringLiteral("--file") && i + 1 < args.size()) {
            path = args[++i];
        } else if (args[i] == QStringLiteral("--iterations") && i + 1 < args.size()) {
            bool ok = false;
            iterations = args[++i].toInt(&ok);
            if (!ok || iterations < 1000 || iterations > transfer::kMaxIterations)
                return usage();
        } else {
            return usage();
        }
    }

    // The order is fixed: piped input must have the administrator code on its first line.
    QByteArray admin = readSecret("Administrator code (8 digits): ");
    QByteArray service = readSecret("Service code (4 digits): ");
    // Both codes are checked before any digest is made, so one bad code leaves the settings file
    // unwritten.
    if (!transfer::isAdminCodeForm(admin) || !transfer::isServiceCodeForm(service)) {
        std::fprintf(stderr, "The administrator code must be 8 digits and the service code 4 digits.\n");
        return 1;
    }
    const transfer::CodeDigest adminDigest = transfer::makeDigest(admin, iterations);
    const transfer::CodeDigest serviceDigest = transfer::makeDigest(service, iterations);
    // Overwriting has to wait until both digests exist, since makeDigest reads these buffers.
    admin.fill('\0');
    service.fill('\0');
    const auto saved = transfer::saveAccessCodes(path, adminDigest, serviceDigest);
    if (!saved) {
        std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path), saved.error().detail.c_str());
        return 1;
    }
    std::fprintf(stderr, "Access codes written to %s\n", qPrintable(path));
    return 0;
}

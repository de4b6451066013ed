// PBKDF2-HMAC-SHA256, the access code settings file and the service popups' bytes.
#include "transfer/access_codes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace transfer {

// Derives, stores and checks the login codes, and translates rows of the service popups into
// security area bytes. A code becomes a salted digest in makeDigest, saveAccessCodes writes two of
// them as INI text, and AccessCodes::load reads them back through readEntry. To check an entered
// text, the derivation is repeated with the stored salt and iteration count and the two digests
// are compared. The popup part does not depend on the codes; there serviceValue uses the row lists
// of serviceRows as its bounds.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length)
{
    QByteArray out;
    if (iterations < 1 || length < 1)
        return out;
    // The password is set once as the HMAC key. reset() drops the message and keeps the key, so
    // each round below starts from a clean message.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    // Each pass adds one block of 32 bytes. Blocks count from 1 and enter the hash with the high
    // byte first, so block 1 is 0, 0, 0, 1. A length of 40 takes two blocks, and truncate() cuts
    // the 64 bytes to 40.
    for (quint32 blockIndex = 1; out.size() < length; ++blockIndex) {
        // U1 = PRF(P, S || INT(i)), Uj = PRF(P, Uj-1); T = U1 xor U2 xor ... xor Uc.
        const char be[4] = {static_cast<char>(blockIndex >> 24), static_cast<char>(blockIndex >> 16),
                            static_cast<char>(blockIndex >> 8), static_cast<char>(blockIndex)};
        mac.reset();
        mac.addData(salt);
        mac.addData(be, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int c = 1; c < iterations; ++c) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype k = 0; k < t.size(); ++k)
                t[k] = static_cast<char>(t[k] ^ u[k]);
        }
        out.append(t);
    }
    out.truncate(length);
    return out;
}

bool equalConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned diff = 0;
    // Differences are gathered with OR and the loop has no early exit, so the time taken does not
    // tell where the first differing byte stands.
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned>(static_cast<uint8_t>(a[i]) ^ static_cast<uint8_t>(b[i]));
    return diff == 0;
}

bool CodeDigest::matches(const QByteArray& text) const
{
    // An empty text is refused before any derivation, so it cannot match even a digest made from
    // an empty code. The upper limit on iterations keeps a damaged entry from holding up the
    // login.
    if (text.isEmpty() || digest.size() != kDigestLength || salt.isEmpty() || iterations < 1 ||
        iterations > kMaxIterations)
        return false;
    return equalConstantTime(pbkdf2Sha256(text, salt, iterations, kDigestLength), digest);
}

QString defaultAccessCodesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/trisor-x6-editor/access-codes.ini");
}

namespace {

// Gives a digest only when all three fields are usable, so a half-filled group counts as no code
// at all.
std::optional<CodeDigest> readEntry(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    CodeDigest d;
    d.salt = QByteArray::fromHex(settings.value(QStringLiteral("salt")).toString().toLatin1());
    bool ok = false;
    d.iterations = settings.value(QStringLiteral("iterations")).toString().toInt(&ok);
    d.digest = QByteArray::fromHex(settings.value(QStringLiteral("digest")).toString().toLatin1());
    settings.endGroup();
    // A missing iteration count reads as an empty string, for which toInt() clears ok. fromHex()
    // skips characters that are not hex digits, so damage shows in the length: 62 digits decode to
    // 31 bytes and the entry is refused.
    if (!ok || d.iterations < 1 || d.iterations > kMaxIterations || d.salt.isEmpty() ||
        d.digest.size() != kDigestLength)
        return std::nullopt;
    return d;
}

// The group is written as plain text. Hex and decimal digits hold nothing that QSettings would
// need escaped, nor a comma, at which it would split the value into a list.
QByteArray entryText(const char* group, const CodeDigest& d)
{
    return QByteArray("[") + group + "]\nsalt=" + d.salt.toHex() +
           "\niterations=" + QByteArray::number(d.iterations) + "\ndigest=" + d.digest.toHex() + "\n";
}

}  // namespace

AccessCodes AccessCodes::load(const QString& path)
{
    AccessCodes codes;
    if (!QFileInfo(path).isFile())
        return codes;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return codes;
    codes.admin = readEntry(settings, QStringLiteral("admin"));
    codes.service = readEntry(settings, QStringLiteral("service"));
    return codes;
}

Login AccessCodes::check(const QByteArray& text) const
{
    if (admin && admin->matches(text))
        return Login::Admin;
    if (service && service->matches(text))
        return Login::Service;
    return Login::Wrong;
}

CodeDigest makeDigest(const QByteArray& code, int iterations)
{
    CodeDigest d;
    d.salt.resize(kSaltLength);
    // With a fresh salt, two digests of the same code differ, so equal codes cannot be told from
    // the file.
    QRandomGenerator::system()->generate(d.salt.begin(), d.salt.end());
    d.iterations = iterations;
    d.digest = pbkdf2Sha256(code, d.salt, iterations, kDigestLength);
    return d;
}

model::Result<void> saveAccessCodes(const QString& path, const CodeDigest& admin,
                                    const CodeDigest& service)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return model::failure(model::Fault::WriteDenied, folder.toStdString());
    // QSaveFile writes to a temporary file that commit() renames to `path`, so a return before
    // that leaves the former file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return model::failure(model::Fault::WriteDenied, file.errorString().toStdString());
    // Only the owner may read the digests.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray text = entryText("admin", admin) + "\n" + entryText("service", service);
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return model::failure(model::Fault::WriteDenied, file.errorString().toStdString());
    }
    if (!file.commit())
        return model::failure(model::Fault::WriteDenied, file.errorString().toStdString());
    return model::success();
}

namespace {

bool allDigits(const QByteArray& code, qsizetype size)
{
    // Leading zeros count as digits: for a size of 4, "0123" passes and "123" does not.
    if (code.size() != size)
        return false;
    for (const char c : code)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The row's index is its number: numbers(100, 2) gives "00" to "99" and numbers(256, 3) gives
// "000" to "255". serviceValue relies on this when it stores the row itself.
std::vector<std::string> numbers(int count, int digits)
{
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        // Room for seven characters and the terminator; the widest rows asked for here have three.
        char text[8];
        std::snprintf(text, sizeof text, "%0*d", digits, r);
        rows.emplace_back(text);
    }
    return rows;
}

// Byte 2 of the security area is a fixed part of the serial number: the one row "09".
constexpr uint8_t kSerialFixedPart = 9;

}  // namespace

bool isAdminCodeForm(const QByteArray& code) { return allDigits(code, 8); }
bool isServiceCodeForm(const QByteArray& code) { return allDigits(code, 4); }

std::vector<std::string> serviceRows(int popup)
{
    switch (popup) {
    case Serial1: return {"L", "M", "N", "O", "P"};
    case Serial2:
    case Serial4: return numbers(100, 2);
    case Serial3: return {"09"};
    case Data1: return numbers(10, 1);
    case Power1:
    case Power2: return numbers(256, 3);
    case Power3: return {"Manual", "Skip"};
    default: return {};
    }
}

std::optional<SecurityByte> serviceValue(int popup, int row)
{
    const auto rows = serviceRows(popup);
    // An unknown popup has an empty row list, so it ends here for every row, as does a row of -1.
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return std::nullopt;
    // The longest list has 256 rows, so the row is at most 255 and fits the byte.
    const auto r = static_cast<uint8_t>(row);
    switch (popup) {
    // The letter is stored as its character code: 'L' is 76, so row 2, "N", gives 78.
    case Serial1: return SecurityByte{0, static_cast<uint8_t>(76 + r)};
    case Serial2: return SecurityByte{1, r};
    case Serial3: return SecurityByte{2, kSerialFixedPart};
    case Serial4: return SecurityByte{3, r};
    case Data1: return SecurityByte{4, r};
    case Power1: return SecurityByte{5, r};
    case Power2: return SecurityByte{6, r};
    case Power3: return SecurityByte{7, r};
    default: return std::nullopt;
    }
}

}  // namespace transfer

// The administrator and service access codes of the login. Neither code is in the
// program: a settings file in the user's configuration folder holds each as a salted
// PBKDF2-HMAC-SHA256 digest with its own salt and iteration count. Without that file
// no text matches.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/result.h"

namespace transfer {

// PBKDF2 (RFC 8018) with HMAC-SHA256 as its pseudo-random function.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length);
// Compares two byte strings in time that depends on their lengths only.
bool equalConstantTime(const QByteArray& a, const QByteArray& b);

// One code as stored.
struct CodeDigest {
    QByteArray salt;
    int iterations = 0;
    QByteArray digest;  // 32 bytes
    bool matches(const QByteArray& text) const;
};

constexpr int kDigestLength = 32;
constexpr int kSaltLength = 16;
constexpr int kDefaultIterations = 200000;
constexpr int kMaxIterations = 10000000;

// The settings file: <generic configuration folder>/trisor-x6-editor/access-codes.ini.
QString defaultAccessCodesPath();

enum class Login { Admin, Service, Wrong };

class AccessCodes {
public:
    // Reads the settings file; a missing file, or a missing or malformed entry, leaves
    // that code unset, and an unset code matches nothing.
    static AccessCodes load(const QString& path);
    // The administrator code is tested first; the text must equal a code exactly.
    Login check(const QByteArray& text) const;

    std::optional<CodeDigest> admin;
    std::optional<CodeDigest> service;
};

// Makes a digest of `code` with a fresh random salt.
CodeDigest makeDigest(const QByteArray& code, int iterations = kDefaultIterations);
// Writes both digests to `path` (the folder is created); the file is replaced whole.
model::Result<void> saveAccessCodes(const QString& path, const CodeDigest& admin,
                                    const CodeDigest& service);
// Forms of the codes: eight decimal digits and four decimal digits.
bool isAdminCodeForm(const QByteArray& code);
bool isServiceCodeForm(const QByteArray& code);

// The eight service popups of the administrator box, in the order of their table.
enum ServicePopup : int {
    Serial1 = 0, Serial2, Serial3, Serial4, Data1, Power1, Power2, Power3,
};
constexpr int kServicePopupCount = 8;
// The rows each popup gets at the login.
std::vector<std::string> serviceRows(int popup);
// The security area byte a popup writes and the value of row `row`; nullopt for a row
// the popup does not have (no selection included).
struct SecurityByte {
    int offset;
    uint8_t value;
    bool operator==(const SecurityByte&) const = default;
};
std::optional<SecurityByte> serviceValue(int popup, int row);

}  // namespace transfer

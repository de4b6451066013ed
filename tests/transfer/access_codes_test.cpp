// Access codes: PBKDF2-HMAC-SHA256 against published vectors, the settings file and the
// exact-match login, and the bytes the service popups write.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "transfer/access_codes.h"

namespace {

// Follows an access code from key derivation to login verdict: makeDigest salts and hashes a code,
// saveAccessCodes writes the two digests to a file, load reads them back as optional entries, and
// check compares typed text with what was loaded. The tests share no state; those that need a
// settings file write it into a temporary directory of their own. The last test leaves codes aside
// and pins how a popup's row number turns into a byte offset and value.
TEST(AccessCodes, Pbkdf2Sha256MatchesPublishedVectors)
{
    struct Case {
        const char* password;
        const char* salt;
        int iterations;
        int length;
        const char* hex;
    };
    const Case cases[] = {
        {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        // RFC 7914, section 11: two blocks of output.
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iterations);
        EXPECT_EQ(transfer::pbkdf2Sha256(c.password, c.salt, c.iterations, c.length).toHex(), QByteArray(c.hex));
    }
}

TEST(AccessCodes, LoginMatchesOnlyTheWholeCode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The directory "config" does not exist yet in the fresh temporary directory, so the save has
    // to create it to succeed.
    const QString path = dir.filePath(QStringLiteral("config/access-codes.ini"));
    ASSERT_TRUE(transfer::saveAccessCodes(path, transfer::makeDigest("12345678", 1000),
                                          transfer::makeDigest("4321", 1000))
                    .ok());
    const auto codes = transfer::AccessCodes::load(path);
    ASSERT_TRUE(codes.admin && codes.service);
    // Digests made separately carry different salts, so equal codes would not show as equal
    // entries in the file.
    EXPECT_NE(codes.admin->salt, codes.service->salt);
    const auto none = transfer::AccessCodes::load(dir.filePath(QStringLiteral("missing.ini")));

    struct Case {
        const char* text;
        transfer::Login withFile;
    };
    const Case cases[] = {
        {"12345678", transfer::Login::Admin},   {"4321", transfer::Login::Service},
        {" 12345678", transfer::Login::Wrong},  {"12345678 ", transfer::Login::Wrong},
        {"123456789", transfer::Login::Wrong},  {"4321 ", transfer::Login::Wrong},
        {"1234567", transfer::Login::Wrong},    {"", transfer::Login::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(codes.check(c.text), c.withFile);
        EXPECT_EQ(none.check(c.text), transfer::Login::Wrong);  // no settings file: nothing matches
    }
}

TEST(AccessCodes, DamagedSettingsEntriesMatchNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("access-codes.ini"));
    const auto good = transfer::makeDigest("12345678", 1000);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The two entries are damaged differently. The admin one has a good salt and digest but an
    // iteration count of 0; the service one has a salt that is not hex and a digest of a single
    // byte. Either way load leaves the entry empty.
    f.write("[admin]\nsalt=" + good.salt.toHex() + "\niterations=0\ndigest=" + good.digest.toHex() +
            "\n[service]\nsalt=zz\niterations=1000\ndigest=00\n");
    f.close();
    const auto codes = transfer::AccessCodes::load(path);
    EXPECT_FALSE(codes.admin);
    EXPECT_FALSE(codes.service);
    EXPECT_EQ(codes.check("12345678"), transfer::Login::Wrong);
    // A digest altered in its last byte only matches nothing, not even the code it was made of.
    transfer::CodeDigest altered = good;
    // Flipping the lowest bit keeps the length right, so the mismatch can come from the comparison
    // of the last byte alone.
    altered.digest[transfer::kDigestLength - 1] = static_cast<char>(altered.digest[transfer::kDigestLength - 1] ^ 1);
    EXPECT_TRUE(good.matches("12345678"));
    EXPECT_FALSE(altered.matches("12345678"));
}

TEST(AccessCodes, ServicePopupsStoreTheRowValueInTheirByte)
{
    using transfer::SecurityByte;
    struct Case {
        int popup, row;
        std::optional<SecurityByte> stored;
    };
    // The stored value is the row's own value, which need not be the row number: Serial1 starts at
    // 76, so row 4 gives 80 and row 5 is past its end. Serial3 starts at 9. Power2 ends at 255,
    // the largest value a byte holds, so row 256 gives nothing.
    const Case cases[] = {
        {transfer::Serial1, 0, SecurityByte{0, 76}}, {transfer::Serial1, 4, SecurityByte{0, 80}},
        {transfer::Serial1, 5, std::nullopt},        {transfer::Serial1, -1, std::nullopt},
        {transfer::Serial2, 99, SecurityByte{1, 99}}, {transfer::Serial3, 0, SecurityByte{2, 9}},
        {transfer::Serial4, 7, SecurityByte{3, 7}},  {transfer::Data1, 9, SecurityByte{4, 9}},
        {transfer::Power1, 0, SecurityByte{5, 0}},   {transfer::Power2, 255, SecurityByte{6, 255}},
        {transfer::Power2, 256, std::nullopt},       {transfer::Power3, 1, SecurityByte{7, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup * 1000 + c.row);
        EXPECT_EQ(transfer::serviceValue(c.popup, c.row), c.stored);
    }
    const auto power = transfer::serviceRows(transfer::Power1);
    ASSERT_FALSE(power.empty());
    EXPECT_EQ(power.back(), "255");
    const auto serial2 = transfer::serviceRows(transfer::Serial2);
    ASSERT_FALSE(serial2.empty());
    EXPECT_EQ(serial2.front(), "00");
    const auto serial4 = transfer::serviceRows(transfer::Serial4);
    // The rows are indexed without a bounds check below, so a short list has to stop the test
    // here.
    ASSERT_GT(serial4.size(), 42u);
    EXPECT_EQ(serial4[9], "09");
    EXPECT_EQ(serial4[42], "42");
    EXPECT_EQ(transfer::serviceRows(transfer::Power2)[7], "007");
    EXPECT_EQ(transfer::serviceRows(transfer::Power2)[42], "042");
    EXPECT_EQ(transfer::serviceRows(transfer::Power3), (std::vector<std::string>{"Manual", "Skip"}));
}

}  // namespace

/*
 * Checks IniFile against real files by comparing values and exact bytes. Each test works in its
 * own temporary folder: put() lays down the starting content, an IniFile reads or writes it, and
 * bytes() fetches the result without going through IniFile. The read tests cover matching,
 * defaults and repeated names; the write tests cover the places where a value can land, the
 * permissions of the file and refused names.
 */
#include "platform/ini/ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ini::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("korvane.ini")); }
    void put(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile f(path());
        // The marker keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
};

using IniFileRead = IniFileTest;
using IniFileWrite = IniFileTest;

// The "eq" line proves that the split is at the first "=", and "empty" that a key without text
// gives an empty string instead of the default.
TEST_F(IniFileRead, ValuesComeBackAsWrittenApartFromSurroundingBlanks)
{
    put("[CALE]\n"
        "useri=C:\\Korvane\\Baze\\USERI.FDB\n"
        "web = a,b , c \n"
        "quoted=\"x\\y\"\n"
        "eq=a=b\n"
        "diacritice=Șold țară\n"
        "empty=\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.readString("CALE", "useri"), QStringLiteral("C:\\Korvane\\Baze\\USERI.FDB"));
    EXPECT_EQ(ini.readString("CALE", "web"), QStringLiteral("a,b , c"));
    EXPECT_EQ(ini.readString("CALE", "quoted"), QStringLiteral("\"x\\y\""));
    EXPECT_EQ(ini.readString("CALE", "eq"), QStringLiteral("a=b"));
    EXPECT_EQ(ini.readString("CALE", "diacritice"), QStringLiteral("Șold țară"));
    EXPECT_EQ(ini.readString("CALE", "empty", "dflt"), QString());
    EXPECT_TRUE(ini.keyExists("CALE", "empty"));
}

// The "\r" belongs to the line break, so it has to be cut off before "12 " can be trimmed to 12.
TEST_F(IniFileRead, LookupIgnoresLetterCaseAndCrLf)
{
    put("[Cale]\r\nUseri=db.fdb\r\nIdFirma = 12 \r\n[Alta]\r\nuseri=other\r\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.readString("CALE", "USERI"), QStringLiteral("db.fdb"));
    EXPECT_EQ(ini.readInteger("cale", "idfirma"), 12);
    EXPECT_EQ(ini.readString("ALTA", "useri"), QStringLiteral("other"));
}

TEST_F(IniFileRead, DefaultsForMissingFileSectionKeyOrBadNumber)
{
    const IniFile missing(path());
    EXPECT_EQ(missing.readString("CALE", "useri", "d"), QStringLiteral("d"));
    EXPECT_EQ(missing.readInteger("CALE", "IdFirma", 7), 7);
    EXPECT_FALSE(QFile::exists(path())) << "reading must not create the file";

    // The "12x", the comment with "=" and the key under [ALTA] are near misses that must give the
    // default.
    put("[CALE]\nIdFirma=12x\nuseri=a\n; note=comment\n[ALTA]\nkey=1\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.readString("NIMIC", "useri", "d"), QStringLiteral("d"));
    EXPECT_EQ(ini.readString("CALE", "key", "d"), QStringLiteral("d")) << "keys of the next section are not ours";
    EXPECT_EQ(ini.readString("CALE", "; note", "d"), QStringLiteral("d"));
    EXPECT_EQ(ini.readInteger("CALE", "IdFirma", 3), 3);
    EXPECT_EQ(ini.readInteger("CALE", "absent", -4), -4);
}

// "web" stands only in the second [CALE], which the lookup does not reach.
TEST_F(IniFileRead, FirstOfRepeatedSectionsAndKeysWins)
{
    put("[CALE]\nuser=first\nuser=second\n[CALE]\nuser=third\nweb=later\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.readString("CALE", "user"), QStringLiteral("first"));
    EXPECT_EQ(ini.readString("CALE", "web", "d"), QStringLiteral("d"));
}

// The blank after "=" is part of what is replaced, while the one before it and the spelling "User"
// stay.
TEST_F(IniFileWrite, ChangesOnlyTheValueOfItsKey)
{
    const QByteArray before = "; korvane\r\n[CALE]\r\nuseri=C:\\a,b\\u.fdb\r\nUser = ana \r\n  web=1\r\n\r\n[ALTA]\r\nuser=x\r\n";
    put(before);
    IniFile ini(path());
    ASSERT_TRUE(ini.writeString("cale", "USER", "D:\\x,\"y\""));
    QByteArray expected = before;
    expected.replace("User = ana ", "User =D:\\x,\"y\"");
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(ini.readString("CALE", "user"), QStringLiteral("D:\\x,\"y\""));
    EXPECT_EQ(ini.readString("ALTA", "user"), QStringLiteral("x"));
}

// IdFirma must land above the blank line that closes [CALE]; "nou" goes to the very end, as [ALTA]
// is the last section.
TEST_F(IniFileWrite, NewKeyGoesAtTheEndOfItsSectionWithTheFilesLineBreaks)
{
    put("[CALE]\r\nuseri=u.fdb\r\n\r\n[ALTA]\r\nk=v\r\n");
    IniFile ini(path());
    ASSERT_TRUE(ini.writeInteger("CALE", "IdFirma", 5));
    EXPECT_EQ(bytes(), QByteArray("[CALE]\r\nuseri=u.fdb\r\nIdFirma=5\r\n\r\n[ALTA]\r\nk=v\r\n"));
    ASSERT_TRUE(ini.writeString("ALTA", "nou", "1"));
    EXPECT_EQ(bytes(), QByteArray("[CALE]\r\nuseri=u.fdb\r\nIdFirma=5\r\n\r\n[ALTA]\r\nk=v\r\nnou=1\r\n"));
}

// The first write has to end the open line before adding its own; the second starts a new section.
TEST_F(IniFileWrite, LastLineWithoutLineBreakAndNewSection)
{
    put("[CALE]\nuseri=u.fdb");
    IniFile ini(path());
    ASSERT_TRUE(ini.writeString("CALE", "web", "0"));
    EXPECT_EQ(bytes(), QByteArray("[CALE]\nuseri=u.fdb\nweb=0\n"));
    ASSERT_TRUE(ini.writeString("DB", "user", "SYSDBA"));
    EXPECT_EQ(bytes(), QByteArray("[CALE]\nuseri=u.fdb\nweb=0\n[DB]\nuser=SYSDBA\n"));
}

// The first write creates the file and the second replaces it, which are separate branches of
// saveFile().
TEST_F(IniFileWrite, CreatesAMissingFileForItsOwnerOnly)
{
    IniFile ini(path());
    ASSERT_TRUE(ini.writeString("CALE", "useri", "C:\\u.fdb"));
    EXPECT_EQ(bytes(), QByteArray("[CALE]\nuseri=C:\\u.fdb\n"));
    const auto perms = QFile::permissions(path());
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther));

    // a rewrite keeps the permissions the file has
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(ini.writeString("CALE", "useri", "x"));
    EXPECT_TRUE(QFile::permissions(path()) & QFileDevice::ReadGroup);
}

// The two characters of "\r\n" become two blanks, and the second "=" stays inside the value of
// "user". The bad names throw before the file is read.
TEST_F(IniFileWrite, LineBreaksInAValueCannotAddKeys)
{
    IniFile ini(path());
    ASSERT_TRUE(ini.writeString("CALE", "user", "ana\r\nuseri=evil.fdb"));
    EXPECT_EQ(ini.readString("CALE", "useri", "none"), QStringLiteral("none"));
    EXPECT_EQ(ini.readString("CALE", "user"), QStringLiteral("ana  useri=evil.fdb"));
    EXPECT_THROW(ini.writeString("CALE]", "k", "v"), std::invalid_argument);
    EXPECT_THROW(ini.writeString("CALE", "k=x", "v"), std::invalid_argument);
}

// The file does not exist, so the write takes the creating branch, where the open fails for lack
// of a folder.
TEST_F(IniFileWrite, FailsWithoutTouchingAnythingWhenTheFolderIsMissing)
{
    IniFile ini(dir.filePath("nu/exista/korvane.ini"));
    EXPECT_FALSE(ini.writeString("CALE", "user", "x"));
}

} // namespace

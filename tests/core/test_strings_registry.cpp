// Registry values on QSettings: user first, machine as fallback, integers read back as text.
#include "core/Registry.h"
#include "core/ToStrings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Registry-style path with backslash separators; KeyMapsToOneSettingsFile shows it maps to
// Quenmark/Polvane/6.conf below either root, with the leading Software segment dropped.
const QString kKey = QStringLiteral("Software\\Quenmark\\Polvane\\6");

class RegistryTest : public ::testing::Test
{
protected:
    // Both temporary directories must exist before Registry's two roots are pointed at them; an
    // ASSERT failure here ends the test before any read or write.
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        ASSERT_TRUE(machine.isValid());
        Registry::setRootPaths(user.path(), machine.path());
    }
    // Empty paths undo the redirection, so no later test reaches these directories, which
    // QTemporaryDir removes when the fixture is destroyed.
    void TearDown() override { Registry::setRootPaths(QString(), QString()); }

    QTemporaryDir user;
    QTemporaryDir machine;
    const ToStrings S;
};

} // namespace

TEST_F(RegistryTest, KeyMapsToOneSettingsFile)
{
    // Example: kKey under the user root gives <user>/Quenmark/Polvane/6.conf. Software is dropped,
    // the remaining separators become slashes and the last segment gets .conf.
    EXPECT_EQ(Registry::keyFile(Registry::Root::CurrentUser, kKey), user.path() + "/Quenmark/Polvane/6.conf");
    EXPECT_EQ(Registry::keyFile(Registry::Root::LocalMachine, kKey), machine.path() + "/Quenmark/Polvane/6.conf");
    EXPECT_EQ(Registry::keyFile(Registry::Root::CurrentUser, "Software\\Quenmark"), user.path() + "/Quenmark.conf");
    // A key with nothing after Software, an empty key and a key with .. segments all map to an
    // empty path.
    EXPECT_EQ(Registry::keyFile(Registry::Root::CurrentUser, "Software"), QString());
    EXPECT_EQ(Registry::keyFile(Registry::Root::CurrentUser, ""), QString());
    EXPECT_EQ(Registry::keyFile(Registry::Root::CurrentUser, "Software\\..\\..\\etc"), QString());
}

TEST_F(RegistryTest, WriteAndReadBack)
{
    EXPECT_TRUE(S.SchreibeRegistryString(kKey, "ldwCall", "1", 0));
    EXPECT_TRUE(S.SchreibeRegistryString(kKey, "ListeDXCC", "10;20;640;480", 0));
    EXPECT_TRUE(S.SchreibeRegistryString(kKey, "Text", QString::fromUtf8("Köln, Süd = \"x\""), 0));
    // A plain write goes to the user root only; no machine file appears.
    EXPECT_TRUE(QFileInfo::exists(user.path() + "/Quenmark/Polvane/6.conf"));
    EXPECT_FALSE(QFileInfo::exists(machine.path() + "/Quenmark/Polvane/6.conf"));

    QString r;
    EXPECT_TRUE(S.LeseRegistryString(kKey, "ldwCall", r));
    EXPECT_EQ(r, QStringLiteral("1"));
    EXPECT_TRUE(S.LeseRegistryString(kKey, "ListeDXCC", r));
    EXPECT_EQ(r, QStringLiteral("10;20;640;480"));
    EXPECT_TRUE(S.LeseRegistryString(kKey, "Text", r));
    EXPECT_EQ(r, QString::fromUtf8("Köln, Süd = \"x\""));
}

TEST_F(RegistryTest, IntegerValuesReadBackAsText)
{
    // iwert 1 or more stores an integer; reading it gives its digits instead of failing.
    EXPECT_TRUE(S.SchreibeRegistryString(kKey, "Zahl", "ignored", 5));
    QString r;
    EXPECT_TRUE(S.LeseRegistryString(kKey, "Zahl", r));
    // The integer 5 from the last argument is what reads back; the text argument was dropped.
    EXPECT_EQ(r, QStringLiteral("5"));
    // iwert 0 stores the text.
    EXPECT_TRUE(S.SchreibeRegistryString(kKey, "Zahl", "abc", 0));
    EXPECT_TRUE(S.LeseRegistryString(kKey, "Zahl", r));
    EXPECT_EQ(r, QStringLiteral("abc"));
}

TEST_F(RegistryTest, MachineScopeIsTheFallback)
{
    ASSERT_TRUE(Registry::writeString(Registry::Root::LocalMachine, kKey, "NurMaschine", "m"));
    ASSERT_TRUE(Registry::writeString(Registry::Root::LocalMachine, kKey, "Beide", "maschine"));
    ASSERT_TRUE(Registry::writeString(Registry::Root::CurrentUser, kKey, "Beide", "benutzer"));
    ASSERT_TRUE(Registry::writeString(Registry::Root::CurrentUser, kKey, "LeerBeimBenutzer", ""));
    ASSERT_TRUE(Registry::writeString(Registry::Root::LocalMachine, kKey, "LeerBeimBenutzer", "m2"));

    QString r;
    EXPECT_TRUE(S.LeseRegistryString(kKey, "NurMaschine", r));
    EXPECT_EQ(r, QStringLiteral("m"));
    EXPECT_TRUE(S.LeseRegistryString(kKey, "Beide", r));
    EXPECT_EQ(r, QStringLiteral("benutzer"));
    // The empty user value counts as absent, so the read falls through to the machine value m2.
    EXPECT_TRUE(S.LeseRegistryString(kKey, "LeerBeimBenutzer", r));
    EXPECT_EQ(r, QStringLiteral("m2"));

    // Missing value in both: empty and false.
    r = "vorher";
    // Here the key files exist but the name does not. The result is cleared, unlike in
    // MissingKeysKeepTheFormerResult.
    EXPECT_FALSE(S.LeseRegistryString(kKey, "Fehlt", r));
    EXPECT_EQ(r, QString());
}

TEST_F(RegistryTest, MissingKeysKeepTheFormerResult)
{
    QString r = "vorher";
    // No file exists for this key in either root, so r keeps its former text.
    EXPECT_FALSE(S.LeseRegistryString("Software\\Niemand\\Nichts", "x", r));
    EXPECT_EQ(r, QStringLiteral("vorher"));
}

TEST_F(RegistryTest, WriteFallsBackWhenTheUserKeyCannotBeCreated)
{
    // The user's root is a plain file: no key can be created below it.
    const QString blocked = user.filePath("blocked");
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Only the user root is blocked; the machine root still points at its temporary directory.
    Registry::setRootPaths(blocked, machine.path());
    EXPECT_TRUE(S.SchreibeRegistryString(kKey, "Wert", "x", 0));
    QString r;
    // The write reported success because it landed in the machine root.
    EXPECT_TRUE(Registry::readString(Registry::Root::LocalMachine, kKey, "Wert", r));
    EXPECT_EQ(r, QStringLiteral("x"));

    // Neither root usable: false.
    Registry::setRootPaths(blocked, blocked);
    EXPECT_FALSE(S.SchreibeRegistryString(kKey, "Wert", "y", 0));
}

// The country file of the hamradio-files package as the source of the prefix tables.
#include "web_fixture.h"

#include "core/ToDates.h"
#include "web/Laenderdatei.h"
#include "web/UpdateDienst.h"

#include <QFileInfo>

namespace {

// The small country file in the test data; the counts checked below (6 entities, 7 exact-call
// rows, more than 25 prefix rows) are what this file yields.
const QString kFixture = QStringLiteral(TAVREL_TESTDATA "/web/cty_klein.csv");
// The path where the hamradio-files package installs its country file; the last test is skipped
// when it is absent.
const QString kInstalliert = QStringLiteral("/usr/share/hamradio-files/cty.csv");

// Returns the semicolon-split fields of the first row whose first field equals erstesFeld, or an
// empty list when no row matches; the size checks below stop a test before it indexes such an
// empty list.
QStringList felderVon(const QStringList& zeilen, const QString& erstesFeld)
{
    for (const QString& z : zeilen)
        if (z.section(QLatin1Char(';'), 0, 0) == erstesFeld) return z.split(QLatin1Char(';'));
    return {};
}

// Adds nothing to WebUmgebung; the tests use its temporary folder, tables, settings and message
// counter.
class Laenderdatei : public WebUmgebung
{
};

TEST_F(Laenderdatei, ConvertsEntitiesPrefixesZonesAndExactCalls)
{
    laenderdatei::Ergebnis e;
    QString fehler;
    // On failure the converter leaves its reason in fehler, which is streamed into the assertion
    // message.
    ASSERT_TRUE(laenderdatei::konvertiereDatei(kFixture, e, fehler)) << fehler.toStdString();
    EXPECT_EQ(e.entitaeten, 6);

    const QStringList dl = felderVon(e.prefixZeilen, QStringLiteral("DA"));
    // A prefix row has 28 fields, which is 27 semicolons, the same count the prefix import
    // expects.
    ASSERT_EQ(dl.size(), 28);
    EXPECT_EQ(dl[1], QStringLiteral("DL")); // the program's code of ADIF 230
    EXPECT_EQ(dl[3], QStringLiteral("14")); // CQ zone
    EXPECT_EQ(dl[4], QStringLiteral("28")); // ITU zone
    EXPECT_EQ(dl[5], QStringLiteral("EU"));
    EXPECT_EQ(dl[6], QStringLiteral("Deutschland"));
    EXPECT_EQ(dl[8], QStringLiteral("JO51AA")); // 51 N 10 E
    EXPECT_EQ(dl[14], QStringLiteral("10.00")); // east positive
    EXPECT_EQ(dl[16], QStringLiteral("51.00"));
    EXPECT_EQ(dl[18], QStringLiteral("230"));
    EXPECT_EQ(dl[21], QStringLiteral("-60")); // UTC = local time - 60 minutes
    EXPECT_EQ(dl[25], QStringLiteral("DL"));  // European entity: its own WAE entity
    EXPECT_EQ(dl[26], QStringLiteral("H"));   // first row of the entity
    // Only the first row of an entity carries the main-row mark "H", so the later DL row of
    // Germany has this field empty.
    EXPECT_EQ(felderVon(e.prefixZeilen, QStringLiteral("DL"))[26], QString());

    // A prefix with its own zones; a WAE-only entity belongs to its DXCC entity.
    const QStringList aa0 = felderVon(e.prefixZeilen, QStringLiteral("AA0"));
    // The AA0 row takes the CQ and ITU zones given for this prefix.
    EXPECT_EQ(aa0[3], QStringLiteral("4"));
    EXPECT_EQ(aa0[4], QStringLiteral("7"));
    EXPECT_EQ(aa0[5], QStringLiteral("NA"));
    EXPECT_EQ(aa0[25], QString()); // not European
    const QStringList it9 = felderVon(e.prefixZeilen, QStringLiteral("IT9"));
    // IT9 is a WAE-only entity: its DXCC code and country name are those of Italy, field 22 keeps
    // the WAE name and field 25 the WAE code.
    EXPECT_EQ(it9[1], QStringLiteral("I"));
    EXPECT_EQ(it9[6], QStringLiteral("Italien"));
    EXPECT_EQ(it9[22], QStringLiteral("Sicily"));
    EXPECT_EQ(it9[25], QStringLiteral("IT9"));
    EXPECT_EQ(it9[26], QString()); // never the main row of Italy
    // The same sign rule as for DL: a local time of UTC + 5.5 hours gives 5.5 × 60 = 330 minutes,
    // stored as -330.
    EXPECT_EQ(felderVon(e.prefixZeilen, QStringLiteral("VU"))[21], QStringLiteral("-330"));

    // An entity of exact calls only gets a main row under its primary prefix.
    const QStringList cr = felderVon(e.prefixZeilen, QStringLiteral("3D2/C"));
    // This entity consists only of exact calls, yet it still gets a full 28-field row that serves
    // as its main row.
    ASSERT_EQ(cr.size(), 28);
    EXPECT_EQ(cr[26], QStringLiteral("H"));

    // Exact calls go to the special prefixes, whole and with their own zones.
    const QStringList lgt = felderVon(e.specialZeilen, QStringLiteral("DA0BHV/LGT"));
    // A special row has 11 fields; the first keeps the whole call, including its suffix.
    ASSERT_EQ(lgt.size(), 11);
    EXPECT_EQ(lgt[1], QStringLiteral("DL"));
    // Field 2 is the CQ zone given for this exact call.
    EXPECT_EQ(felderVon(e.specialZeilen, QStringLiteral("N2NL/MM"))[2], QStringLiteral("7"));
    // Field 10 holds the WAE code, so an exact call of Sicily stays with IT9.
    EXPECT_EQ(felderVon(e.specialZeilen, QStringLiteral("II0OGB"))[10], QStringLiteral("IT9"));
    // Every exact call of the fixture becomes exactly one special row.
    EXPECT_EQ(e.specialZeilen.size(), 7);
}

TEST_F(Laenderdatei, RefusesAMalformedFileAndKeepsTheTable)
{
    laenderdatei::Ergebnis e;
    QString fehler;
    // A valid first row does not save the input: one bad row refuses the whole conversion, and the
    // reason names the 1-based row number.
    EXPECT_FALSE(laenderdatei::konvertiere({QStringLiteral("DL,Germany,230,EU,14,28,51.00,-10.00,-1.0,DL;"),
                                            QStringLiteral("<html><body>gone</body></html>")},
                                           e, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Zeile 2"))) << fehler.toStdString();
    // A non-numeric ADIF number ("zwei") also refuses the row.
    EXPECT_FALSE(
        laenderdatei::konvertiere({QStringLiteral("DL,Germany,zwei,EU,14,28,51.00,-10.00,-1.0,DL;")}, e, fehler));

    // Through the start step: the file is there but unreadable as a country file.
    QFile f(dir.filePath(QStringLiteral("kaputt.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // This row has eight fields where a valid row has ten, and it lacks the prefix list.
    f.write("K,United States,291,NA,5,8,37.60,91.87\n");
    f.close();
    webeinstellungen::setLaenderdatei(f.fileName());
    // A refused file leaves the prefix table empty and is reported exactly once.
    EXPECT_FALSE(webupdate::fuellePrefixTabelleWennLeer());
    EXPECT_EQ(zeilen(ePrefix), 0);
    EXPECT_EQ(fehlerAnzahl(), 1);
}

TEST_F(Laenderdatei, StartFillsAnEmptyPrefixTableOnce)
{
    webeinstellungen::setLaenderdatei(kFixture);
    ASSERT_TRUE(webupdate::fuellePrefixTabelleWennLeer());
    const int n = zeilen(ePrefix);
    // Entities and their prefixes together give more than 25 rows.
    EXPECT_GT(n, 25);
    EXPECT_EQ(zeilen(ePrefixSpecial), 7);
    // The date of the last prefix update is taken from the modification date of the country file,
    // not from today's date.
    EXPECT_EQ(setups.Weitere.Upd.UpdLetztPrefix, ToDates::current().DateTimeToDate(QFileInfo(kFixture).lastModified()));
    EXPECT_EQ(fehlerAnzahl(), 0);

    TdbPrefix db(ePrefix);
    bool mm = false;
    // FindePrefix returns 0 on a match; the full call IT9ABC resolves through the IT9 row to the
    // DXCC code I.
    ASSERT_EQ(db.FindePrefix(QStringLiteral("IT9ABC"), 0, nullptr, mm, nullptr, nullptr, true), 0);
    EXPECT_EQ(db.DXCC(), QStringLiteral("I"));
    ASSERT_EQ(db.FindePrefix(QStringLiteral("DF0WH/LGT"), 0, nullptr, mm, nullptr, nullptr, true), 0);
    EXPECT_EQ(db.DXCC(), QStringLiteral("DL"));

    // A table with rows is left alone; the check stays quiet.
    webeinstellungen::setLaenderdatei(dir.filePath(QStringLiteral("fehlt.csv")));
    // The file named here does not exist, but the table already has rows, so the file is never
    // read and the call still succeeds.
    EXPECT_TRUE(webupdate::fuellePrefixTabelleWennLeer());
    EXPECT_EQ(zeilen(ePrefix), n);
    webupdate::pruefePrefixTabelle();
    EXPECT_EQ(fehlerAnzahl(), 0);
}

TEST_F(Laenderdatei, WithoutAnySourceTheStartCheckReportsTheEmptyTable)
{
    // With no country file set the fill fails, and the start check then reports the empty table
    // exactly once.
    EXPECT_FALSE(webupdate::fuellePrefixTabelleWennLeer());
    webupdate::pruefePrefixTabelle();
    ASSERT_EQ(fehlerAnzahl(), 1);
    EXPECT_TRUE(alleFehler().startsWith(QStringLiteral("Achtung: Die Präfixdatei konnte nicht gefunden werden")));
}

TEST_F(Laenderdatei, InstalledCountryFileResolvesDL1ABCToGermany)
{
    if (!QFileInfo::exists(kInstalliert)) GTEST_SKIP() << "hamradio-files is not installed";
    laenderdatei::Ergebnis e;
    QString fehler;
    ASSERT_TRUE(laenderdatei::konvertiereDatei(kInstalliert, e, fehler)) << fehler.toStdString();
    // The count of entities the installed file must yield.
    EXPECT_EQ(e.entitaeten, 346);

    webeinstellungen::setLaenderdatei(kInstalliert);
    ASSERT_TRUE(webupdate::fuellePrefixTabelleWennLeer()) << alleFehler().toStdString();
    TdbPrefix db(ePrefix);
    bool mm = false;
    ASSERT_EQ(db.FindePrefix(QStringLiteral("DL1ABC"), 0, nullptr, mm, nullptr, nullptr, true), 0);
    EXPECT_EQ(db.DXCC(), QStringLiteral("DL"));
    EXPECT_EQ(db.ADIFNr(), 230);
    EXPECT_EQ(db.Continent(), QStringLiteral("EU"));
    EXPECT_EQ(db.WAZ(), QStringLiteral("14"));
    EXPECT_EQ(db.ITU(), QStringLiteral("28"));
    EXPECT_EQ(db.Country(), QStringLiteral("Deutschland"));
}

} // namespace

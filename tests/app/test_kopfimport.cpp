// Header import from Cabrillo, STF and EDI files, including files cut off before their QSOs or end tags.
#include "app/KopfImport.h"
#include "contest/ContestDienste.h"

#include <gtest/gtest.h>

namespace {
TKopfImportWerte lese(const char* datei)
{
    const QString pfad = QStringLiteral(TAVREL_TESTDATA "/app/") + QString::fromLatin1(datei);
    return leseKopfImport(kopfImportArt(pfad), contestdienste::ladeTextDatei(pfad));
}
} // namespace

TEST(KopfImport, ArtNachDerEndung)
{
    EXPECT_EQ(kopfImportArt(QStringLiteral("/x/log.cbr")), KopfImportArt::Cabrillo);
    EXPECT_EQ(kopfImportArt(QStringLiteral("LOG.STF")), KopfImportArt::STF);
    EXPECT_EQ(kopfImportArt(QStringLiteral("a.Edi")), KopfImportArt::EDI);
    EXPECT_EQ(kopfImportArt(QStringLiteral("a.adi")), KopfImportArt::Keine);
}

TEST(KopfImport, Dateien)
{
    struct Fall
    {
        const char* datei;
        TKopfImportWerte erwartet;
    };
    const Fall faelle[] = {
        {"log1.cbr",
         {"DL1ABC MAREVO-AKTIVITAET", "HANS MUSTER", "HAUPTSTR. 5", "12345", "MUSTERSTADT", "DL1ABC@EXAMPLE.ORG", "A01",
          "02.03.2024", "13:05", "02.03.2024", "14:22"}},
        // Cut off after the first QSO: no end tag, so no period end; the one ADDRESS: line also serves as the second.
        {"kurz.cbr", {"DL1ABC X", "", "WEG 1", "WEG", "1", "", "", "02.03.2024", "13:05", "", ""}},
        // Only the end tag, on the first line.
        {"nurende.cbr", {" ", "", "", "", "", "", "", "", "", "", ""}},
        {"log2.stf",
         {"DL2STF MAREVO", "ERIKA BEISPIEL", "LINDENWEG 7", "54321", "NEUSTADT", "DL2STF@EXAMPLE.ORG", "B12",
          "02.03.2024", "13:05", "02.03.2024", "15:30"}},
        // "QSOList" on the last line: no QSO after it.
        {"kurz.stf", {"DL2STF ", "", "", "", "", "", "", "", "", "", ""}},
        // Without RAdr1= the street comes from PAdr1=; the period end from the last QSO record before [END.
        {"log3.edi",
         {"DL0EDI MAREVO UKW", "OTTO NORMAL", "AM BERG 3", "98765", "BERGDORF", "", "C07", "02.03.2024", "14:00",
          "02.03.2024", "16:45"}},
        {"kurz.edi", {"DL0EDI ", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Fall& f : faelle) {
        const TKopfImportWerte v = lese(f.datei);
        const TKopfImportWerte& e = f.erwartet;
        SCOPED_TRACE(f.datei);
        EXPECT_EQ(v.name, e.name);
        EXPECT_EQ(v.cname, e.cname);
        EXPECT_EQ(v.strasse, e.strasse);
        EXPECT_EQ(v.plz, e.plz);
        EXPECT_EQ(v.ort, e.ort);
        EXPECT_EQ(v.email, e.email);
        EXPECT_EQ(v.dok, e.dok);
        EXPECT_EQ(v.datumvon, e.datumvon);
        EXPECT_EQ(v.zeitvon, e.zeitvon);
        EXPECT_EQ(v.datumbis, e.datumbis);
        EXPECT_EQ(v.zeitbis, e.zeitbis);
    }
}

TEST(KopfImport, WertSchluesselUndNummer)
{
    const QStringList z = {QStringLiteral("ADDRESS: a"), QStringLiteral("x"), QStringLiteral("address: b")};
    EXPECT_EQ(kopfImportWert(z, QStringLiteral("ADDRESS:"), 1), QStringLiteral("A"));
    EXPECT_EQ(kopfImportWert(z, QStringLiteral("ADDRESS:"), 2), QStringLiteral("B"));
    EXPECT_EQ(kopfImportWert(z, QStringLiteral("ADDRESS:"), 3), QStringLiteral("B")); // the last match stays
    EXPECT_EQ(kopfImportWert(z, QStringLiteral("NAME:"), 1), QString());
    EXPECT_EQ(kopfImportWert({}, QStringLiteral("LASTQSO"), 1), QString());
    // Dates that do not exist are not taken.
    EXPECT_EQ(kopfImportWert({QStringLiteral("QSO: 3550 CW 2024-02-31 1305 X")}, QStringLiteral("QSO:"), 1), QString());
}

// Header import from Cabrillo, STF and EDI files, including files cut off before their QSOs or end tags.
#include "app/KopfImport.h"
#include "contest/ContestDienste.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Reads a file from the test data's app directory the way the import does: the parser is chosen
// from the path's ending alone, and the lines come from ladeTextDatei.
TKopfImportWerte lese(const char* datei)
{
    const QString pfad = QStringLiteral(TAVREL_TESTDATA "/app/") + QString::fromLatin1(datei);
    return leseKopfImport(kopfImportArt(pfad), contestdienste::ladeTextDatei(pfad));
}
} // namespace

TEST(KopfImport, ArtNachDerEndung)
{
    // The ending is matched without regard to case (".STF", ".Edi") and the directory part plays
    // no role; an ending the import does not know, here ".adi", gives Keine.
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
    // Each expected value lists name, cname, strasse, plz, ort, email, dok, datumvon, zeitvon,
    // datumbis, zeitbis in that order. The name is call and contest joined by a blank, so
    // "nurende.cbr" gives a lone blank and "kurz.stf" a trailing one. A Cabrillo QSO "2024-03-02
    // 1305" shows as "02.03.2024" and "13:05".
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
        // Names the file in every failure below, since all cases share the same checks.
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

// The key is found regardless of case and the value comes back upper-cased. Number n picks the nth
// matching line, and an n past the last match keeps that last one: "address: b" answers both 2 and
// 3.
TEST(KopfImport, WertSchluesselUndNummer)
{
    const QStringList z = {QStringLiteral("ADDRESS: a"), QStringLiteral("x"), QStringLiteral("address: b")};
    EXPECT_EQ(kopfImportWert(z, QStringLiteral("ADDRESS:"), 1), QStringLiteral("A"));
    EXPECT_EQ(kopfImportWert(z, QStringLiteral("ADDRESS:"), 2), QStringLiteral("B"));
    EXPECT_EQ(kopfImportWert(z, QStringLiteral("ADDRESS:"), 3), QStringLiteral("B")); // the last match stays
    EXPECT_EQ(kopfImportWert(z, QStringLiteral("NAME:"), 1), QString());
    // No match and an empty list both give a null string, not an error.
    EXPECT_EQ(kopfImportWert({}, QStringLiteral("LASTQSO"), 1), QString());
    // Dates that do not exist are not taken.
    EXPECT_EQ(kopfImportWert({QStringLiteral("QSO: 3550 CW 2024-02-31 1305 X")}, QStringLiteral("QSO:"), 1), QString());
}

namespace {
// The bytes of a literal, NUL bytes included.
template <size_t N> QByteArray bytes(const char (&s)[N])
{
    // N counts the literal's closing NUL, so N-1 keeps the embedded NUL bytes but drops that
    // closing one; building from the pointer alone would stop at the first NUL.
    return QByteArray(s, qsizetype(N - 1));
}
} // namespace

// Damaged files: NUL bytes and other control bytes inside the header lines never reach the values; a lone CR
// ends its line.
TEST(KopfImport, SteuerzeichenBeschaedigterDateien)
{
    // Files are written into a temporary directory that is removed with the test; each file's
    // ending picks its parser.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Fall
    {
        const char* name;
        QByteArray inhalt;
        TKopfImportWerte erwartet;
    };
    // Traced from the cases: "NAME: HANS\rMUSTER" gives "HANS", because the lone CR ends the line.
    // "HAUPT\x01STR. 5" gives "HAUPTSTR. 5", the byte dropped without a blank.
    // "12345\tMUSTER\x7FSTADT" splits into plz "12345" and ort "MUSTERSTADT". An escape sequence
    // loses only its ESC byte and keeps "[0M" upper-cased. In EDI, "98\x0B765" becomes "98 765".
    const Fall faelle[] = {
        {"nul.cbr",
         bytes("START-OF-LOG: 3.0\r\nCALLSIGN: DL1ABC\0\0\r\nCONTEST: MAREVO\r\nNAME: HANS\rMUSTER\r\n"
               "ADDRESS: HAUPT\x01STR. 5\r\nADDRESS: 12345\tMUSTER\x7F"
               "STADT\r\nEMAIL: A@B.DE\x1B[0m\r\nCLUB: A\x00"
               "01\r\nQSO: 3550 CW 2024-03-02 1305 DL1ABC 599 001 DK2XY 599 005\r\nEND-OF-LOG:\r\n"),
         {"DL1ABC MAREVO", "HANS", "HAUPTSTR. 5", "12345", "MUSTERSTADT", "A@B.DE[0M", "A01", "02.03.2024", "13:05",
          "02.03.2024", "13:05"}},
        {"cr.stf",
         bytes("STF1\r\nMyCall       DL2STF\r\r\nContest      MAR\x00VO\r\nMailAddress  ERIKA\rBEISPIEL\r\n"
               "MailAddress  LINDEN\x81WEG 7\r\nMailAddress  NEU\x9D"
               "STADT\r\nMailAddress  5432\x00"
               "1\r\nEMail        X@Y.DE\r\nSpecific     B1\r2\r\nQsoList\r\n"
               "20240302 1305 3.5 CW DK2XY 599 599\r\nEndQSOList\r\n"),
         {"DL2STF MARVO", "ERIKA", "LINDENWEG 7", "54321", "NEUSTADT", "X@Y.DE", "B1", "02.03.2024", "13:05",
          "02.03.2024", "13:05"}},
        {"nul.edi",
         bytes("[REG1TEST;1]\r\nTName=MAREVO\x00UKW\r\nRCall=DL0EDI\r\r\nRName=OTTO\rNORMAL\r\n"
               "RAdr1=AM BERG\x00 3\r\nRPoCo=98\x0B"
               "765\r\nRCity=BERG\x08"
               "DORF\r\nPClub=C\x00"
               "07\r\n[QSORecords;1]\r\n240302;1400;DK2XY;1;59;001;59;005;;JO31AB;12;;;;\r\n"),
         {"DL0EDI MAREVOUKW", "OTTO", "AM BERG 3", "98 765", "BERGDORF", "", "C07", "02.03.2024", "14:00", "02.03.2024",
          "14:00"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = dir.filePath(QString::fromLatin1(f.name));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // A short write fails the case rather than letting a cut-off file be parsed.
        ASSERT_EQ(datei.write(f.inhalt), f.inhalt.size());
        datei.close();
        const TKopfImportWerte v = leseKopfImport(kopfImportArt(pfad), contestdienste::ladeTextDatei(pfad));
        const TKopfImportWerte& e = f.erwartet;
        // Each character of each field is checked on its own against Other_Control, so a control
        // character fails even where an expected value would also hold it.
        for (const QString* w : {&v.name, &v.cname, &v.strasse, &v.plz, &v.ort, &v.email, &v.dok, &v.datumvon,
                                 &v.zeitvon, &v.datumbis, &v.zeitbis})
            for (QChar c : *w)
                EXPECT_NE(c.category(), QChar::Other_Control) << w->toStdString();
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

// A key counts at the start of its line only, and CR, LF and CR LF all end a line: lines that carry a key inside
// their text (a soapbox remark, a key of another program) change nothing, and a file with CR-only line ends gives
// the same values as one with CR LF.
TEST(KopfImport, SchluesselNurAmZeilenanfangUndJedesZeilenende)
{
    // One directory serves all cases; each format's file is rewritten with Truncate, so a longer
    // earlier content cannot linger.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The lines of each file; the cases join them with their line end.
    const QList<QByteArray> cabrillo = {"START-OF-LOG: 3.0",
                                        "X-CALLSIGN: DK0OLD",
                                        "CALLSIGN: DL1ABC",
                                        "CONTEST: MAREVO",
                                        "NAME: HANS MUSTER",
                                        "SOAPBOX: CLUB: thanks to all",
                                        "CLUB: A01",
                                        "SOAPBOX: NAME: none given",
                                        "X-QSO: 3550 CW 2023-01-01 0000 DK0OLD 599 001 DK2XY 599 005",
                                        "QSO: 3550 CW 2024-03-02 1305 DL1ABC 599 001 DK2XY 599 005",
                                        "QSO: 3550 CW 2024-03-02 1422 DL1ABC 599 002 DK3ZZ 599 007",
                                        "X-QSO: 3550 CW 2023-01-01 0000 DK0OLD 599 001 DK2XY 599 005",
                                        "END-OF-LOG:"};
    // "Remarks      MyCall DK0OLD" and "Soapbox      Specific thanks" carry keys inside their
    // text; only the lines that start with MyCall and Specific may count.
    const QList<QByteArray> stf = {"STF1",
                                   "Remarks      MyCall DK0OLD",
                                   "MyCall       DL2STF",
                                   "Contest      MAREVO",
                                   "Soapbox      Specific thanks",
                                   "Specific     B12",
                                   "QsoList",
                                   "20240302 1305 3.5 CW DK2XY 599 599",
                                   "20240302 1530 3.5 CW DK3ZZ 599 599",
                                   "EndQSOList"};
    // "MyRCall=" and "XPClub=" hold the keys RCall= and PClub= after their first character. The
    // remark line must not replace C07, and DK0OLD must not become the call.
    const QList<QByteArray> edi = {
        "[REG1TEST;1]", "TName=MAREVO UKW", "MyRCall=DK0OLD",
        "RCall=DL0EDI", "PClub=C07",        "[Remarks]",
        "XPClub=Z99",   "[QSORecords;1]",   "240302;1400;DK2XY;1;59;001;59;005;;JO31AB;12;;;;",
        "[END; TEST]"};
    struct Fall
    {
        const char* name;
        const QList<QByteArray>* zeilen;
        TKopfImportWerte erwartet;
    };
    // The X-QSO lines with 2023 dates stand before and after the real QSOs; the expected 13:05 and
    // 14:22 come from the first and last QSO: lines. The SOAPBOX lines leave dok and cname as
    // CLUB: and NAME: set them.
    const TKopfImportWerte cbr{"DL1ABC MAREVO", "HANS MUSTER", "",      "",           "",     "",
                               "A01",           "02.03.2024",  "13:05", "02.03.2024", "14:22"};
    const TKopfImportWerte stfWerte{"DL2STF MAREVO", "",           "",      "",           "",     "",
                                    "B12",           "02.03.2024", "13:05", "02.03.2024", "15:30"};
    // One QSO record gives the same date and time for start and end, and "[END; TEST]" closes the
    // file.
    const TKopfImportWerte ediWerte{"DL0EDI MAREVO UKW", "",      "",           "",     "", "", "C07",
                                    "02.03.2024",        "14:00", "02.03.2024", "14:00"};
    const Fall faelle[] = {{"log.cbr", &cabrillo, cbr}, {"log.stf", &stf, stfWerte}, {"log.edi", &edi, ediWerte}};
    // The CR-only case checks that a lone CR ends a line for every key; the last line also gets
    // its ending.
    const std::pair<const char*, QByteArray> enden[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const Fall& f : faelle)
        for (const auto& [endeName, ende] : enden) {
            SCOPED_TRACE(std::string(f.name) + " with " + endeName);
            QByteArray inhalt;
            for (const QByteArray& z : *f.zeilen)
                inhalt += z + ende;
            const QString pfad = dir.filePath(QString::fromLatin1(f.name));
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(datei.write(inhalt), inhalt.size());
            datei.close();
            const TKopfImportWerte v = leseKopfImport(kopfImportArt(pfad), contestdienste::ladeTextDatei(pfad));
            const TKopfImportWerte& e = f.erwartet;
            // Only the fields these files set are compared; the address fields stay out, since no
            // file here has address lines.
            EXPECT_EQ(v.name, e.name);
            EXPECT_EQ(v.cname, e.cname);
            EXPECT_EQ(v.dok, e.dok);
            EXPECT_EQ(v.datumvon, e.datumvon);
            EXPECT_EQ(v.zeitvon, e.zeitvon);
            EXPECT_EQ(v.datumbis, e.datumbis);
            EXPECT_EQ(v.zeitbis, e.zeitbis);
        }
}

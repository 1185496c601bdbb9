// Cover sheet layout: the printed sheet of a fixture log in a PDF, the E-Log SUM file without the signature
// words, the English and German declarations with their line breaks, and the sections of some contest types.
#include "ausgabe_fixture.h"

#include "output/AusgabeHilfen.h"
#include "output/LogDeckblatt.h"
#include "output/LogListe.h"
#include "output/ToolsMemo.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

class DeckblattTest : public AusgabeTest
{
protected:
    void SetUp() override
    {
        AusgabeTest::SetUp();
        installiereDeckblattLayout();
        kopf.setNummer(12);
        kopf.settyp(uint8_t('o'));
        kopf.setCall(QStringLiteral("DL1TAV"));
        kopf.setDOK(QStringLiteral("G01"));
        kopf.setNutzeZus(true);
        rec = regeln(QLatin1Char('o'), 1, &kopf);
        kopf.setTeilnahmeart(1);
        zus.setdatzusQSO(1, 15);
        zus.setdatzusPunkte(1, 30);
        zus.setdatzusMulti(1, 7);
        zus.setdatzuscmulti1(1, 3);
    }
    QStringList texte() const
    {
        QStringList l;
        for (const auto& t : vcl::Printer().protokoll)
            l << t.text;
        return l;
    }
    // The sheet written as E-Log SUM file under the given name, as its text.
    QString sumDatei(const QString& name)
    {
        TAlleRout& w = *oAlleRout;
        ui.dateiAntworten.push_back(dir.filePath(name));
        if (!w.InitDrucker(enumDruckContest::eDruckContest_ELogDeckblatt) ||
            !w.InitDatei(enumDruckContest::eDruckContest_ELogDeckblatt, kopf, rec, QChar())) {
            ADD_FAILURE() << "the SUM file " << name.toStdString() << " could not be started";
            return QString();
        }
        stdrout::DruckeDeckblatt(rec, {}, kopf, zus);
        w.Entferne_Drucker();
        w.Entferne_Datei(rec);
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the SUM file " << name.toStdString() << " was not written";
            return QString();
        }
        return QString::fromLatin1(f.readAll());
    }
    TContestKopf kopf;
    TContestRec rec;
    TContestKopfZus zus;
};

} // namespace

TEST_F(DeckblattTest, PrintedSheetAndELogFile)
{
    vcl::Printer().protokolliere = true;
    TAlleRout& w = *oAlleRout;
    ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_PapierDeckblatt));
    ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_PapierDeckblatt, kopf, rec, QChar()));
    w.englisch = false;
    stdrout::DruckeDeckblatt(rec, {}, kopf, zus);
    w.Entferne_Drucker();
    w.Entferne_Datei(rec);
    vcl::Printer().protokolliere = false;
    const QStringList t = texte();
    ASSERT_GT(t.size(), 20);
    EXPECT_EQ(t[3], QStringLiteral("Name:       Jörg Maaß"));
    EXPECT_EQ(t[4], QStringLiteral("Anschrift:  Hauptstraße 5"));
    EXPECT_EQ(t[5], QStringLiteral("Ort:        50667 Köln"));
    EXPECT_TRUE(t.contains(ausgabe::S().Center(rec.Druckcaption, 60)));
    EXPECT_TRUE(t.contains(QStringLiteral("Call: DL1TAV       DOK: G01          Loc: JO31MK   ")));
    EXPECT_TRUE(t.contains(QStringLiteral("Teilnahmeart: ") + rec.Kategorien[0].s));
    // The worked multipliers under the sheet's label.
    EXPECT_TRUE(t.contains(QStringLiteral("Z-DOK: ")));
    // The place line is too long for the signature (52 + 27 reaches 70): the signature gets its own line.
    const int ort = int(t.indexOf(QStringLiteral("Ort: 50667 Köln     Datum: 06.12.2026   Call: DL1TAV")));
    ASSERT_GE(ort, 0);
    EXPECT_EQ(t[ort + 1], QStringLiteral(" "));
    EXPECT_EQ(t[ort + 2], QStringLiteral("Unterschrift _______________"));
    // Every line of the sheet lies one line height below the one before, on one page.
    const auto& p = vcl::Printer().protokoll;
    EXPECT_EQ(p.back().seite, 1);
    for (size_t i = 1; i < p.size(); ++i)
        EXPECT_EQ(p[i].y - p[i - 1].y, w.lineheight());

    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess pr;
        pr.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), dir.filePath(QStringLiteral("druck.pdf")), QStringLiteral("-")});
        pr.waitForFinished(30000);
        const QString pdf = QString::fromUtf8(pr.readAllStandardOutput());
        EXPECT_EQ(pdf.count(QChar('\f')), 1);
        EXPECT_TRUE(pdf.contains(QStringLiteral("Unterschrift _______________")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("Jörg Maaß")));
        EXPECT_TRUE(pdf.contains(QStringLiteral("Dieses ContestLog wurde mit")));
    }

    // The same sheet as E-Log SUM file: five leading blanks, no signature words.
    const QString s = sumDatei(QStringLiteral("deckblatt.sum"));
    ASSERT_FALSE(s.isEmpty());
    EXPECT_FALSE(s.contains(QStringLiteral("Unterschrift")));
    EXPECT_TRUE(s.contains(QStringLiteral("\r\n     Name:       J")));
    EXPECT_TRUE(s.contains(QStringLiteral("\r\n     Ort: 50667 K")));
    EXPECT_TRUE(s.contains(QStringLiteral("\r\n      \r\n     Dieses ContestLog wurde mit ")));
}

TEST_F(DeckblattTest, DeclarationBreaksAndLanguages)
{
    TAlleRout& w = *oAlleRout;
    w.Drucker = enumPrinterContest::ePrinterContest_Papier;
    // A long city: the date goes to its own line after a blank line.
    setups.EigDaten.VOrt = QStringLiteral("12345 ") + QString(60, QLatin1Char('X'));
    QStringList z = TDeckblattLayout::erklaerungZeilen(w, rec, kopf);
    const int i = int(z.indexOf(QStringLiteral("Ort: ") + setups.EigDaten.VOrt));
    ASSERT_GE(i, 0);
    EXPECT_EQ(z[i + 1], QStringLiteral(" "));
    EXPECT_EQ(z[i + 2], QStringLiteral("Datum: 06.12.2026   Call: DL1TAV").leftJustified(43) +
                            QStringLiteral("Unterschrift _______________"));
    // English listener log.
    w.englisch = true;
    rec.SWLMode = true;
    setups.EigDaten.VOrt = QStringLiteral("Bonn");
    z = TDeckblattLayout::erklaerungZeilen(w, rec, kopf);
    EXPECT_TRUE(z.contains(QStringLiteral(" City:Bonn Date 06.12.2026 SWL  DE1234").leftJustified(50) +
                           QStringLiteral("Sign _______________")));
    EXPECT_EQ(z.last(), QStringLiteral("Printed with Polvane ") + TAlleRout::webAdresse());
    EXPECT_TRUE(TDeckblattLayout::kopfZeilen(w, rec, kopf)
                    .contains(QStringLiteral("SWL:      DE1234              Loc: JO31MK   ")));
    // In a file the signature word is absent.
    w.Drucker = enumPrinterContest::ePrinterContest_ELog;
    z = TDeckblattLayout::erklaerungZeilen(w, rec, kopf);
    EXPECT_FALSE(z.join(QString()).contains(QStringLiteral("Sign")));
}

TEST_F(DeckblattTest, SectionsOfSomeContestTypes)
{
    TAlleRout& w = *oAlleRout;
    w.englisch = false;
    kopf.settyp(uint8_t('Y'));
    kopf.setODX(1);
    EXPECT_TRUE(TDeckblattLayout::kopfZeilen(w, rec, kopf).contains(QStringLiteral("Wertungsgruppe: Gäste")));
    kopf.settyp(uint8_t('P'));
    kopf.setODX(-1);
    EXPECT_TRUE(TDeckblattLayout::kopfZeilen(w, rec, kopf).contains(QStringLiteral("Lebensalter: XX")));
    // Type 'b' reads "OQRP    12.STN" from the program folder.
    kopf.settyp(uint8_t('b'));
    kopf.setODX(2);
    ASSERT_TRUE(schreibeAnsiZeilen(dir.filePath(QStringLiteral("OQRP    12.STN")), {QStringLiteral("TRX: FT-817")}));
    IDeckblattLayout::Lauf l;
    l.kopf = &kopf;
    const QStringList z = TDeckblattLayout::zusatzZeilen(l);
    EXPECT_EQ(z, (QStringList{QStringLiteral("Im OQRPC habe ich auf dem 80/40/20m-Band"),
                              QStringLiteral("mit einem von mir selbstgebauten Bausatz teilgenommen."),
                              QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("Angaben zur Station:"),
                              QStringLiteral("TRX: FT-817"), QStringLiteral(" ")}));
    // Type 'o' lists the worked multipliers (DOKs of new DOK and district multipliers alike) under the label
    // "Z-DOK", whatever the contest's multiplier column is called.
    kopf.settyp(uint8_t('o'));
    l.rec = &rec;
    l.sdokk = QStringLiteral("G01 Z11 B05 ");
    EXPECT_EQ(TDeckblattLayout::zusatzZeilen(l),
              (QStringList{QStringLiteral("Z-DOK: G01 Z11 B05 "), QStringLiteral(" ")}));
    // Type '0': no band rows and no sum row, the underlines stay.
    kopf.settyp(uint8_t('0'));
    TContestRec r0 = regeln(QLatin1Char('0'), 0, &kopf);
    l.rec = &r0;
    l.zus = &zus;
    const QStringList t = TDeckblattLayout::tabellenZeilen(w, l);
    EXPECT_EQ(t, (QStringList{TDeckblattLayout::unterstrich(r0), TDeckblattLayout::unterstrich(r0)}));
}

// The paper sheet of an activity-days log ('o') with 35 multipliers, 23 districts and 12 special DOKs (the special
// DOKs kept padded to the field): every multiplier the score line counts is listed, on lines that fit on the page,
// and the E-Log file lists the same values.
TEST_F(DeckblattTest, EveryCountedMultiplierIsListedOnThePage)
{
    QStringList werte;
    for (const char* d : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "K", "L", "M",
                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X"})
        werte << QString::fromLatin1(d) + QStringLiteral("01");
    for (int z = 11; z <= 22; ++z)
        werte << QStringLiteral("Z%1").arg(z);
    ASSERT_EQ(werte.size(), 35);
    for (int i = 0; i < int(werte.size()); ++i) {
        TContLog q;
        q.setDatum(tagNummer(2026, 11, 8));
        q.setZeit(sek(8, i));
        q.setCALL(QStringLiteral("DL%1AA").arg(i % 10));
        q.setBandcode(uint8_t('k'));
        q.setCMulti(werte[i].leftJustified(6));
        q.setPkt(1);
        qsos.push_back(q);
    }
    zus.setdatzusQSO(1, 157);
    zus.setdatzusPunkte(1, 157);
    zus.setdatzusMulti(1, 35);
    vcl::Printer().protokolliere = true;
    TAlleRout& w = *oAlleRout;
    ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_PapierDeckblatt));
    ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_PapierDeckblatt, kopf, rec, QChar()));
    w.englisch = false;
    stdrout::DruckeDeckblatt(rec, {}, kopf, zus);
    // What was drawn, and whether each line ends within the printable width.
    const int breite = vcl::Printer().PageWidth();
    QStringList gedruckt;
    for (const auto& t : vcl::Printer().protokoll) {
        gedruckt << t.text;
        EXPECT_LE(t.x + vcl::Printer().TextWidth(t.text), breite) << t.text.toStdString();
    }
    w.Entferne_Drucker();
    w.Entferne_Datei(rec);
    vcl::Printer().protokolliere = false;
    const QString ordner = qEnvironmentVariable("TAVREL_SCREENSHOTS");
    if (!ordner.isEmpty()) {
        QFile::remove(ordner + QStringLiteral("/deckblatt_o.pdf"));
        QFile::copy(dir.filePath(QStringLiteral("druck.pdf")), ordner + QStringLiteral("/deckblatt_o.pdf"));
    }
    EXPECT_TRUE(gedruckt.join(QLatin1Char('\n')).contains(QStringLiteral("157 Punkte x 35 Multi = 5495 Punkte")));
    // The values of the list's lines (from the line "Z-DOK:" to the next blank line); each line at most 80 wide.
    const auto gelistet = [](const QStringList& zeilen) {
        QStringList l;
        const int erste = int(zeilen.indexOf(QRegularExpression(QStringLiteral("^ *Z-DOK: .*"))));
        for (int i = erste; i >= 0 && i < int(zeilen.size()) && !zeilen[i].trimmed().isEmpty(); ++i) {
            EXPECT_LE(zeilen[i].size(), 80) << zeilen[i].toStdString();
            l << zeilen[i]
                     .trimmed()
                     .remove(QRegularExpression(QStringLiteral("^Z-DOK:")))
                     .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        return l;
    };
    EXPECT_EQ(gelistet(gedruckt), werte);

    const QString sum = sumDatei(QStringLiteral("o.sum"));
    ASSERT_FALSE(sum.isEmpty());
    const QStringList datei = sum.split(QStringLiteral("\r\n"));
    EXPECT_EQ(gelistet(datei), werte);
}

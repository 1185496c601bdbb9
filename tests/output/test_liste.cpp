// QSO list writer: columns of paper, E-Log and CSV lines, the score block, and a printed list of 120 QSOs in a
// PDF with its page heads and page numbers.
#include "ausgabe_fixture.h"

#include "output/LogListe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Builds a CW QSO at 08:00 plus nr minutes on the same day, with a fixed locator; nr 1 gives the
// time "0801" seen in the expected lines below.
TContLog listenQso(int nr, const QString& call, const QString& sent, const QString& rcvd, QChar band, int pkt)
{
    TContLog q;
    q.setNummer(nr);
    q.setDatum(tagNummer(2026, 12, 5));
    q.setZeit(sek(8, 0) + nr * 60);
    q.setCALL(call);
    q.setBandcode(uint8_t(band.unicode()));
    q.setMode(QStringLiteral("CW"));
    TContestFkt::SetRSTs(sent, q);
    TContestFkt::SetRSTr(rcvd, q);
    q.setPkt(uint16_t(pkt));
    q.setLOC_(QStringLiteral("JO31AB"));
    return q;
}

class ListeTest : public AusgabeTest
{
protected:
    void SetUp() override
    {
        AusgabeTest::SetUp();
        installiereListenSchreiber();
    }
};

} // namespace

TEST_F(ListeTest, LineColumnsForPaperELogAndCsv)
{
    TAlleRout& w = *oAlleRout;
    TContestKopf kopf;
    kopf.settyp(uint8_t('0'));
    TContestRec r = regeln(QLatin1Char('0'), 0, &kopf);
    // The expected lines below are written for this rule set with no multiplier names and without
    // SWL mode.
    r.cMultiName.clear();
    r.cmulti2name.clear();
    r.cmulti3name.clear();
    r.SWLMode = false;
    // Column widths the lines pad to: "D0ABC" fills the call column of 8 as "D0ABC   ", and 95
    // fills the points column of 3 as " 95".
    w.MaxCall = 8;
    w.MaxRSTs = 9;
    w.MaxRSTr = 9;
    w.MaxPkt = 3;
    TContLog q =
        listenQso(1, QStringLiteral("DØABC"), QStringLiteral("59912"), QStringLiteral("59"), QLatin1Char('l'), 95);
    w.Drucker = enumPrinterContest::ePrinterContest_ELog;
    // The E-Log line gives the date as day, month and two-digit year ("051226") and band 'l' as
    // "70".
    EXPECT_EQ(TListenSchreiberPapier::zeileText(w, 7, r, kopf, q),
              QStringLiteral("    7  051226 0801 D0ABC    70   CW     599 12    59         95 JO31AB"));
    w.Drucker = enumPrinterContest::ePrinterContest_CSV;
    // The CSV line gives the date as "05.12.2026", separates fields by ";" and pads each one to
    // the same widths as the E-Log line.
    EXPECT_EQ(TListenSchreiberPapier::zeileText(w, 7, r, kopf, q),
              QStringLiteral("05.12.2026;08:01;D0ABC   ;70  ;CW;599 12   ;59       ; 95;JO31AB"));
    EXPECT_EQ(TListenSchreiberPapier::kopfZeilen(w, r, kopf, QChar()),
              QStringList{QStringLiteral("DATE  ;UTC ;CALL    ;BAND;MODE  ;SENT     ;RCVD     ;Pkt;Loc")});
    // A QSO without date, a band in metres.
    q.setDatum(0);
    // With date 0 the date column stays blank, and band 'k' is written as "2".
    q.setBandcode(uint8_t('k'));
    w.Drucker = enumPrinterContest::ePrinterContest_Papier;
    EXPECT_TRUE(TListenSchreiberPapier::zeileText(w, 1, r, kopf, q)
                    .startsWith(QStringLiteral("    1         0801 D0ABC    2    CW")));
}

TEST_F(ListeTest, ScoreBlockRightAlignedToTheLongestLine)
{
    TAlleRout& w = *oAlleRout;
    TContestKopf kopf;
    kopf.settyp(uint8_t('o'));
    TContestRec r = regeln(QLatin1Char('o'), 0, &kopf);
    r.MultiSet = byteSet({1});
    // With these rule flags off, the block gives (multipliers + second multipliers) x points: (12
    // + 5) x 250 = 4250.
    r.nMultiMal = r.MultiMalPunkteProBand = r.MultiSindPunkte = false;
    w.zcmultiges = 12;
    w.zcmulti2ges = 5;
    w.zcmulti3ges = 0;
    w.pktges = 250;
    w.multges = 17;
    // Width 40: each line is padded on the left to 40 characters, e.g. 14 blanks plus the 26
    // characters of the product line, and 26 blanks plus "   4250 Punkte".
    const QStringList l = TListenSchreiberPapier::endeZeilen(w, 40, r, kopf, TContestKopfZus(), {});
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QString(39, QLatin1Char(' ')) + QLatin1Char(' '));
    EXPECT_EQ(l[1], QString(14, QLatin1Char(' ')) + QStringLiteral(" (   12 +     5) x     250"));
    EXPECT_EQ(l[3], QString(26, QLatin1Char(' ')) + QStringLiteral("   4250 Punkte"));
    // No QSO line: no leading blanks.
    EXPECT_EQ(TListenSchreiberPapier::endeZeilen(w, 0, r, kopf, TContestKopfZus(), {})[1],
              QStringLiteral(" (   12 +     5) x     250"));
}

TEST_F(ListeTest, PrintedListPagesAndPageNumbers)
{
    TContestKopf kopf;
    kopf.setNummer(3);
    kopf.settyp(uint8_t('0'));
    kopf.setCall(QStringLiteral("DL1TAV"));
    const TContestRec rec = regeln(QLatin1Char('0'), 0, &kopf);
    // Sent serials are padded to three digits (QSO 7 sends "599007"), and points run 1 to 120.
    for (int i = 1; i <= 120; ++i)
        qsos.push_back(listenQso(i, QStringLiteral("DL%1AA").arg(i), QStringLiteral("599%1").arg(i, 3, 10, QChar('0')),
                                 QStringLiteral("599001"), QLatin1Char('k'), i));
    // protokoll, read below, holds each printed text with its page and x/y position while this is
    // set; it is switched off again after the run.
    vcl::Printer().protokolliere = true;
    TAlleRout& w = *oAlleRout;
    ASSERT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_PapierListe));
    ASSERT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_PapierListe, kopf, rec, QChar()));
    EXPECT_EQ(stdrout::DruckeListe(rec, {}, kopf, TContestKopfZus(), {}, {}, {}, {}, {}, 0, false, QChar()), 0);
    w.Entferne_Drucker();
    w.Entferne_Datei(rec);
    vcl::Printer().protokolliere = false;

    const auto& p = vcl::Printer().protokoll;
    ASSERT_FALSE(p.empty());
    // The page of the last printed text is the page count, 2 for these 120 QSOs.
    const int seiten = p.back().seite;
    EXPECT_EQ(seiten, 2);
    const QString titel = rec.Druckcaption + QStringLiteral("  -  QSO-Liste     CALL: DL1TAV");
    QStringList koepfe;
    int zeilen = 0;
    for (const auto& t : p) {
        if (t.text.contains(QStringLiteral("  -  QSO-Liste"))) koepfe << t.text;
        if (t.text.contains(QStringLiteral(" CW "))) ++zeilen;
    }
    ASSERT_EQ(koepfe.size(), 2);
    // Each page head is the title padded to 77 characters, followed by the page number.
    EXPECT_EQ(koepfe[0], titel.leftJustified(77) + QStringLiteral("Page :1"));
    EXPECT_EQ(koepfe[1], titel.leftJustified(77) + QStringLiteral("Page :2"));
    EXPECT_EQ(zeilen, 120);
    // The first line sits one centimetre below the top, 1.4 cm from the left; lines follow at the line height.
    EXPECT_EQ(p[0].y, 236);
    EXPECT_EQ(p[0].x, 330);
    EXPECT_EQ(p[1].y, 236 + w.lineheight());
    // The score block ends the list.
    EXPECT_TRUE(p.back().text.trimmed().endsWith(QStringLiteral("Punkte")));

    // The PDF is only checked where pdftotext can be found; its pages are split at form feeds, and
    // the empty part after the last one is dropped.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess pr;
        pr.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), dir.filePath(QStringLiteral("druck.pdf")), QStringLiteral("-")});
        pr.waitForFinished(30000);
        QStringList pdf = QString::fromUtf8(pr.readAllStandardOutput()).split(QChar('\f'));
        if (!pdf.isEmpty() && pdf.last().trimmed().isEmpty()) pdf.removeLast();
        ASSERT_EQ(pdf.size(), 2);
        EXPECT_TRUE(pdf[0].contains(QStringLiteral("Page :1")));
        EXPECT_TRUE(pdf[1].contains(QStringLiteral("Page :2")));
        EXPECT_TRUE(pdf[1].contains(QStringLiteral("DL120AA")));
        EXPECT_TRUE(pdf[0].contains(QRegularExpression(QStringLiteral("Nr +DATE +UTC +CALL +BAND +MODE"))));
    }
}

// Totals, scoring windows, cover-sheet statistics, the final score line, and the column rules of the
// Cabrillo, STF, ADIF and semicolon VHF writers that the 30-QSO log does not reach.
#include "ausgabe_fixture.h"

#include "core/Cp1252.h"
#include "logdb/dbContest.h"

#include <QFileInfo>
#include <QPrinter>

namespace {

using WSumme = enumDruckContest;

// Builds one QSO on a fixed day from a time in seconds, a one-character band code and a mode. The
// sent and received texts go through TContestFkt::SetRSTs and SetRSTr, so the record holds them as
// the contest code parses them. pkt defaults to 1 and is stored as uint16_t.
TContLog qsoSumme(const QString& call, int32_t zeit, char band, const QString& mode, const QString& s, const QString& r,
                  int pkt = 1)
{
    TContLog q;
    q.setCALL(call);
    q.setDatum(tagNummer(2026, 12, 5));
    q.setZeit(zeit);
    q.setBandcode(uint8_t(band));
    q.setMode(mode);
    TContestFkt::SetRSTs(s, q);
    TContestFkt::SetRSTr(r, q);
    q.setPkt(uint16_t(pkt));
    return q;
}

// The lines StrOut wrote into a file run of the given kind while f ran.
QStringList zeilen(AusgabeTest* t, QTemporaryDir& dir, TAusgabeUIRecorder& ui, WSumme art,
                   const std::function<void()>& f)
{
    // The counter is static, so every call in the test run gets a new file name (r1, r2, …) and
    // never reads a file that an earlier run left behind.
    static int n = 0;
    // The path is queued as the recorder's next file-dialog answer, which the file setup below
    // uses.
    ui.dateiAntworten.push_back(dir.filePath(QStringLiteral("r%1").arg(++n)));
    TContestKopf k;
    TContestRec r;
    // The printer kind comes first, then the file. englisch is set to true before f runs, so a
    // test that wants German labels has to switch it back inside f.
    oAlleRout->InitDrucker(art);
    oAlleRout->englisch = true;
    oAlleRout->InitDatei(art, k, r, QChar());
    f();
    // The file is closed before it is read back, so everything f wrote is in it.
    oAlleRout->Entferne_Datei(r);
    QFile d(oAlleRout->DateiName());
    d.open(QIODevice::ReadOnly);
    // The output is CP1252 with CRLF line ends. Splitting on CRLF leaves an empty element after
    // the final line end, which removeLast drops; an empty file yields [""] and so an empty list.
    QStringList z = cp1252::decode(d.readAll()).split(QStringLiteral("\r\n"));
    z.removeLast();
    return z;
}

TEST_F(AusgabeTest, TotalsFromOlderHeaderAndFromExtension)
{
    TContestRec rec;
    TContestKopf kopf;
    kopf.settyp('0');
    kopf.setGesKm(850);
    kopf.setPunktepKm(2);
    QByteArray w1(30, 0);
    w1[0] = 5;  // QSOs of band 1
    w1[10] = 3; // multipliers of band 1
    kopf.setwagKopf1(w1);
    kopf.setwagKopf1_6_1(2);
    TContestKopfZus zus;
    // The older header path: 850 km times 2 points per km gives pktges 1700. Byte 0 of wagKopf1 (5
    // QSOs) plus wagKopf1_6_1 (2) gives qsoges 7, and byte 10 gives multges 3.
    oAlleRout->Deckblatt_ZaehleGesamt(rec, kopf, zus);
    EXPECT_EQ(oAlleRout->pktges, 1700);
    EXPECT_EQ(oAlleRout->qsoges, 7);
    EXPECT_EQ(oAlleRout->multges, 3);

    // Type 3 with NutzeZus reads the extension instead: the points come only from the slot set at
    // index 100 (7), and zcmulti3ges from cmulti3 slot 2 (4).
    kopf.settyp(3);
    kopf.setNutzeZus(true);
    const int multi[5] = {10, 8, 5, 5, 5};
    for (int i = 1; i <= 5; ++i)
        zus.setdatzusMulti(i, multi[i - 1]);
    zus.setdatzusPunkte(100, 7);
    zus.setdatzuscmulti3(2, 4);
    oAlleRout->Deckblatt_ZaehleGesamt(rec, kopf, zus);
    // Under the routine's rule for this type, the five per-slot multipliers 10, 8, 5, 5, 5 become
    // 94.
    EXPECT_EQ(oAlleRout->multges, 94);
    EXPECT_EQ(oAlleRout->pktges, 7);
    EXPECT_EQ(oAlleRout->zcmulti3ges, 4);
}

TEST_F(AusgabeTest, ScoringWindows)
{
    // One window, a time and a day number, and whether inzeit must accept them.
    struct Fall
    {
        TZeitraumVonBis z;
        int32_t zeit, datum;
        bool drin;
    };
    TZeitraumVonBis stunde;
    stunde.zv1 = sek(10, 0);
    stunde.zb1 = sek(11, 0);
    TZeitraumVonBis tage;
    tage.zv1 = sek(12, 0);
    // This window runs from 12:00 on day 1 to 12:00 on day 2, and the cases below show that both
    // ends count as inside.
    tage.zb1 = sek(12, 0);
    tage.dv1 = 1;
    tage.db1 = 2;
    // zwei keeps the 10:00–11:00 window and adds a second one from 14:00 to 15:00.
    TZeitraumVonBis zwei = stunde;
    zwei.zv2 = sek(14, 0);
    zwei.zb2 = sek(15, 0);
    // An empty window accepts any time, and a window without days ignores the day number (77). The
    // end second is inside; one second after it is not. An early time of day counts on the last
    // day (03:00 on day 2) but not before the start on the first day (11:59 on day 1). A time
    // between two windows is outside.
    const Fall faelle[] = {
        {{}, 5, 9, true},
        {stunde, sek(10, 30), 77, true},
        {stunde, sek(11, 1), 77, false},
        {tage, sek(12, 0), 2, true},
        {tage, sek(12, 0) + 1, 2, false},
        {tage, sek(11, 59), 1, false},
        {tage, sek(3, 0), 2, true},
        {zwei, sek(14, 30), 1, true},
        {zwei, sek(13, 0), 1, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TAlleRout::inzeit(f.zeit, f.datum, f.z), f.drin) << f.zeit << " " << f.datum;

    // Only QSOs inside 10:00–11:00 count, whatever their band. The 7 points at 10:05 plus the 3 at
    // 10:59 make 10, and the 5 at 11:05 are left out.
    qsos = {qsoSumme("DL1A", sek(10, 5), 'b', "CW", "599", "599", 7),
            qsoSumme("DL1B", sek(11, 5), 'b', "CW", "599", "599", 5),
            qsoSumme("DL1C", sek(10, 59), 'c', "CW", "599", "599", 3)};
    oAlleRout->Deckblatt_ZaehlePunkte_im_Wertungszeitraum(stunde, qsos);
    EXPECT_EQ(oAlleRout->pktges, 10);
}

TEST_F(AusgabeTest, BestDistanceSquaresAndEntitiesSkipEmptyValues)
{
    // The points argument is what comes back as the distance here: a and b tie at 500, and c has 0
    // and neither a locator nor an entity.
    TContLog a = qsoSumme("DL1A", 1, 'k', "FM", "", "", 500), b = qsoSumme("DL1B", 2, 'k', "FM", "", "", 500),
             c = qsoSumme("DL1C", 3, 'k', "FM", "", "", 0);
    a.setLOC_(QStringLiteral("JO31AB"));
    // The lower-case locator names the same square as JO31AB, so the two count once.
    b.setLOC_(QStringLiteral("jo31cd"));
    a.setDXCC(QStringLiteral("DL"));
    b.setDXCC(QStringLiteral("OK"));
    int32_t odx = -1, loc = -1, dxcc = -1;
    QString odxs;
    // On a tie the first QSO keeps the best distance, so the text names a with its locator and
    // 500.
    TAlleRout::Deckblatt_Get_GesODX_Loc_DXCC(odx, loc, dxcc, odxs, {a, b, c});
    EXPECT_EQ(odx, 500);
    EXPECT_EQ(odxs, QStringLiteral("DL1A;JO31AB;500"));
    EXPECT_EQ(loc, 1); // JO31 once, the empty locator is no square
    // Two entities, DL and OK, are counted; c's empty entity is not.
    EXPECT_EQ(dxcc, 2);
    // The outputs are nonzero from the previous call. A log with no distance, locator or entity
    // sets all of them back to zero and clears the text, so nothing carries over between calls.
    TAlleRout::Deckblatt_Get_GesODX_Loc_DXCC(odx, loc, dxcc, odxs, {c});
    EXPECT_EQ(odx, 0);
    EXPECT_TRUE(odxs.isEmpty());
    EXPECT_EQ(loc + dxcc, 0);
}

TEST_F(AusgabeTest, NavalCountsTakeBandCodeZeroSafely)
{
    TContestKopf kopf;
    kopf.settyp('i');
    // b has band code 0 and so counts in slot 0 of the arrays.
    TContLog a = qsoSumme("DL1A", 1, 'b', "CW", "", "", 4), b = qsoSumme("DL1B", 2, 0, "CW", "", "", 2);
    a.setCMulti(QStringLiteral("X"));
    TArrLongint255 q{}, m{}, p{};
    // For type 'i' the list {a, b, a} is counted per band. Band 'b' gets two QSOs, two multiplier
    // counts (a's X once for each of its QSOs) and 4 + 4 = 8 points.
    TAlleRout::Deckblatt_Vorbereitung_Naval(q, m, p, kopf, {a, b, a});
    EXPECT_EQ(q['b'], 2);
    EXPECT_EQ(m['b'], 2);
    EXPECT_EQ(p['b'], 8);
    EXPECT_EQ(q[0], 1);
    kopf.settyp('o');
    q['b'] = 99;
    TAlleRout::Deckblatt_Vorbereitung_Naval(q, m, p, kopf, {a});
    EXPECT_EQ(q['b'], 99); // other contests leave the arrays alone
    QString sdokk = QStringLiteral("alt");
    // The text is rebuilt rather than extended. "alt" is replaced by each CMulti in log order with
    // a trailing space, duplicates are kept, and b's empty CMulti adds nothing.
    TAlleRout::Deckblatt_Vorbereitung_Tavrel(sdokk, kopf, {a, b, a});
    EXPECT_EQ(sdokk, QStringLiteral("X X "));
}

// One score: the final score line, the Cabrillo and STF claims and the log window's rule agree.
TEST_F(AusgabeTest, OneScoreInEveryOutput)
{
    struct Fall
    {
        const char* name;
        std::function<void(TContestRec&)> regel;
        char typ;
        int punkte, multis;
        std::vector<std::pair<int, int>> baender; // (multipliers, points) per extension slot
        // The expected result of contestEndergebnis, which is also the claim expected in the
        // Cabrillo and STF headers.
        long long score;
        // The text expected after the label in the final score line.
        const char* zeile;
    };
    // Without a MultiSet only the points count. With one, 0 multipliers count as 1 (250 × 1), and
    // 340 × 12 = 4080. With nMultiMal the score stays the points, and the line shows them divided
    // by ten with a decimal comma beside the multiplier count. With MultiSindPunkte the score is
    // the 9 multipliers. Per band, each slot is multipliers times points with 0 taken as 1, so 3 ×
    // 100 + 1 × 50 = 350.
    const Fall faelle[] = {
        {"noMulti", [](TContestRec&) {}, 'x', 250, 0, {}, 250, "250 Punkte"},
        {"multiZero",
         [](TContestRec& r) { r.MultiSet = byteSet({4}); },
         'x',
         250,
         0,
         {},
         250,
         "250 Punkte x 1 Multi = 250 Punkte"},
        {"multi",
         [](TContestRec& r) { r.MultiSet = byteSet({4}); },
         'x',
         340,
         12,
         {},
         4080,
         "340 Punkte x 12 Multi = 4080 Punkte"},
        {"nMultiMal",
         [](TContestRec& r) {
             r.MultiSet = byteSet({4});
             r.nMultiMal = true;
         },
         'x',
         234,
         45,
         {},
         234,
         "   23,4 Punkte (45 Multi) = 234 Punkte"},
        {"plz",
         [](TContestRec& r) {
             // With this multiplier kind and type '5', the line names the 3 multipliers as
             // PLZ-Bereiche, and the score stays the 20 points.
             r.MultiSet = byteSet({15});
             r.nMultiMal = true;
         },
         '5',
         20,
         3,
         {},
         20,
         "20 Punkte /  3 PLZ-Bereiche"},
        {"multiSindPunkte",
         [](TContestRec& r) {
             r.MultiSet = byteSet({4});
             r.MultiSindPunkte = true;
         },
         'x',
         20,
         9,
         {},
         9,
         "9 Punkte"},
        {"proBand",
         [](TContestRec& r) {
             r.MultiSet = byteSet({4});
             r.MultiMalPunkteProBand = true;
         },
         'x',
         150,
         3,
         {{3, 100}, {0, 50}},
         350,
         "   350"},
    };
    for (const Fall& f : faelle) {
        TContestRec rec;
        f.regel(rec);
        TContestKopf kopf;
        kopf.settyp(uint8_t(f.typ));
        kopf.setNutzeZus(true); // the log keeps its band counts in the extension
        TContestKopfZus zus;
        for (size_t i = 0; i < f.baender.size(); ++i) {
            zus.setdatzusMulti(int(i) + 1, f.baender[i].first);
            zus.setdatzusPunkte(int(i) + 1, f.baender[i].second);
        }
        // The log window's rule on the same counts.
        std::vector<BandErgebnis> b;
        // Without slots, the totals form a single band. BandErgebnis takes points first, so the
        // (multipliers, points) pairs are swapped when they are copied.
        if (f.baender.empty()) b.push_back({f.punkte, f.multis});
        for (auto [m, p] : f.baender)
            b.push_back({p, m});
        EXPECT_EQ(contestEndergebnis(rec, b), f.score) << f.name;

        // Each output starts from the case's totals, so whatever one writer leaves in pktges and
        // multges cannot reach the next.
        auto setze = [&] {
            oAlleRout->pktges = f.punkte;
            oAlleRout->multges = f.multis;
        };
        setze();
        // zeilen switches englisch on before it runs f, so the German label has to be chosen
        // inside f.
        const QStringList ende = zeilen(this, dir, ui, WSumme::eDruckContest_EListe, [&] {
            oAlleRout->englisch = false;
            oAlleRout->Deckblatt_DruckeEndergebnis(rec, kopf, zus, {});
        });
        // The final score is the second of the two written lines.
        ASSERT_EQ(ende.size(), 2) << f.name;
        EXPECT_EQ(ende[1], QStringLiteral("               Endergebnis:  ") + QString::fromUtf8(f.zeile)) << f.name;
        setze();
        const QStringList cab = zeilen(this, dir, ui, WSumme::eDruckContest_Cabrillo,
                                       [&] { oAlleRout->Liste_DruckeKopf_Cabrillo(QString(), rec, kopf, zus, {}); });
        // Only the presence of the claim line is checked, not its place in the header.
        EXPECT_TRUE(cab.contains(QStringLiteral("CLAIMED-SCORE: %1").arg(f.score))) << f.name;
        setze();
        const QStringList stf = zeilen(this, dir, ui, WSumme::eDruckContest_STF,
                                       [&] { oAlleRout->Liste_DruckeKopf_STF(QString(), rec, kopf, zus, {}); });
        EXPECT_TRUE(stf.contains(QStringLiteral("CLAIMEDSCORE %1").arg(f.score))) << f.name;
    }
    // English label on the cover sheet.
    TContestRec rec;
    TContestKopf kopf;
    TContestKopfZus zus;
    // multges still holds 3 from the last case, but with an empty MultiSet only the points show.
    // englisch stays as zeilen set it, so only the label turns English; the unit stays "Punkte".
    oAlleRout->pktges = 5;
    const QStringList en = zeilen(this, dir, ui, WSumme::eDruckContest_EListe,
                                  [&] { oAlleRout->Deckblatt_DruckeEndergebnis(rec, kopf, zus, {}); });
    EXPECT_EQ(en.value(1), QStringLiteral("               Final Score:  5 Punkte"));
}

TEST_F(AusgabeTest, LargeSquareCategoriesCountNonEmptyLocators)
{
    TContestRec rec;
    TContestKopf kopf;
    // For type 17 with Teilnahmeart 4, Score counts the distinct non-empty locators as
    // multipliers. a and b give 2 (c has none), and 1000 points times 2 makes 2000.
    kopf.settyp(17);
    kopf.setTeilnahmeart(4);
    TContestKopfZus zus;
    TContLog a = qsoSumme("DL1A", 1, 'j', "FT8", "", ""), b = qsoSumme("DL1B", 2, 'j', "FT8", "", ""),
             c = qsoSumme("DL1C", 3, 'j', "FT8", "", "");
    a.setLOC_(QStringLiteral("JO31AB"));
    b.setLOC_(QStringLiteral("JN58CD"));
    oAlleRout->pktges = 1000;
    oAlleRout->multges = 0;
    EXPECT_EQ(oAlleRout->Score(rec, kopf, zus, {a, b, c}), 2000);
    EXPECT_EQ(oAlleRout->multges, 2);
    // With Teilnahmeart 1 the score is the points alone.
    kopf.setTeilnahmeart(1);
    EXPECT_EQ(oAlleRout->Score(rec, kopf, zus, {a, b, c}), 1000);
}

TEST_F(AusgabeTest, WindowsPrintedOnCoverSheet)
{
    // The first window has times only and prints as a time range. The second also has day numbers,
    // so each of its ends prints as a date and a time, on a line indented under the first.
    TZeitraumVonBis z;
    z.zv1 = sek(10, 0);
    z.zb1 = sek(11, 0);
    z.zv2 = sek(14, 0);
    z.zb2 = sek(15, 30);
    z.dv2 = tagNummer(2026, 12, 5);
    z.db2 = tagNummer(2026, 12, 6);
    const QStringList l =
        zeilen(this, dir, ui, WSumme::eDruckContest_EListe, [&] { oAlleRout->Deckblatt_DruckeWertungszeitraum(z); });
    EXPECT_EQ(l, (QStringList{QStringLiteral("     Wertungszeitraum: 10:00:00 - 11:00:00"),
                              QStringLiteral("                       05.12.2026 14:00:00 - 06.12.2026 15:30:00")}));
}

TEST_F(AusgabeTest, CabrilloColumnRules)
{
    TContestRec rec;
    TContestKopf kopf;
    kopf.setCall(QStringLiteral("DL1TAV"));
    // Drucker is set directly because only the line builder is called here and no file is opened.
    oAlleRout->Drucker = enumPrinterContest::ePrinterContest_Cabrillo;
    oAlleRout->MaxCall = 9;
    struct Fall
    {
        char typ;
        QString s, r;
        QString sent, recv;
    };
    // Each sent or received text splits into RST, serial number and DOK, and a missing part prints
    // as "-". For example, "599/B" gives "599 -    B" and "599012" gives "599 012  -".
    const Fall faelle[] = {
        // split form: serial, slash and DOK; serial alone; empty rest
        {'J', "599012/B", "599", "599 012  B", "599 -    -"},
        {'B', "599/B", "599012", "599 -    B", "599 012  -"},
        // a German station's plain serial number is dropped in the Christmas contest
        {'X', "599012", "599034", "599  -", "599  -"},
        {'x', "", "5", " -   -", "5    -"},
    };
    for (const Fall& f : faelle) {
        kopf.settyp(uint8_t(f.typ));
        // The logged call holds a slashed zero, which the line writes as the digit 0.
        TContLog q = qsoSumme("DL1ØAB", sek(8, 0), 'b', "CW", f.s, f.r);
        const QString z = oAlleRout->Liste_GetZeile_Cabrillo(rec, kopf, q);
        // The expected line is made of the frequency of band 'b', the mode group, the date, the
        // time and the own call. Then come the sent columns padded to 21, the logged call padded
        // to ten and the received columns padded to 26.
        EXPECT_EQ(z, QStringLiteral("QSO: 3500  CW 2026-12-05 0800 DL1TAV        ") + f.sent.leftJustified(21) +
                         QStringLiteral(" DL10AB    ") + f.recv.leftJustified(26))
            << f.typ;
    }
    // invalid date, unknown band, no mode group
    kopf.settyp('x');
    // Each unknown field prints "-" in its column, and time 0 prints 0000. The empty call also
    // prints "-".
    TContLog q = qsoSumme("", 0, 'Z', "", "599001", "599002");
    q.setDatum(0);
    EXPECT_EQ(
        oAlleRout->Liste_GetZeile_Cabrillo(rec, kopf, q),
        QStringLiteral(
            "QSO: -     -      -  -   0000 DL1TAV        599 001               -         599 002                   "));
    // listener's form: heard call and its exchange, second call, other exchange; no own call
    rec.SWLMode = true;
    // Band 'c' gives 7000 and SSB gives the mode group PH. The heard call carries the received 57
    // 002, and the second call carries the sent 59 001.
    q = qsoSumme("OK1AB", sek(9, 5), 'c', "SSB", "59 001", "57 002");
    q.setCall2(QStringLiteral("OK2XY"));
    EXPECT_EQ(
        oAlleRout->Liste_GetZeile_Cabrillo(rec, kopf, q),
        QStringLiteral(
            "QSO: 7000  PH 2026-12-05 0905 OK1AB     57  002                    OK2XY     59  001              "));
}

TEST_F(AusgabeTest, CabrilloHeaderDefaultsAndSoapbox)
{
    TContestRec rec;
    rec.MultiSet = byteSet({4});
    TContestKopf kopf;
    kopf.settyp('W');
    kopf.setName(QStringLiteral("  Wag Contest "));
    kopf.setCall(QStringLiteral("DL1TAV/M/P"));
    kopf.setODX(tagNummer(1990, 3, 1));
    TContestKopfZus zus;
    oAlleRout->pktges = 0;
    oAlleRout->multges = 0;
    // The expected defaults: the contest name is trimmed and upper-cased, the own call with its
    // suffixes is both CALLSIGN and OPERATORS, and the station category is PORTABLE. The day
    // number stored through setODX comes back as the licence date in the first SOAPBOX line.
    // Liste_DruckeEnde_Cabrillo adds the empty SOAPBOX line and the end line.
    const QStringList l = zeilen(this, dir, ui, WSumme::eDruckContest_Cabrillo, [&] {
        oAlleRout->Liste_DruckeKopf_Cabrillo(QString(), rec, kopf, zus, {});
        oAlleRout->Liste_DruckeEnde_Cabrillo();
    });
    EXPECT_EQ(l, (QStringList{"START-OF-LOG: 3.0",
                              "CONTEST: WAG CONTEST",
                              "CALLSIGN: DL1TAV/M/P",
                              "CATEGORY-OPERATOR: SINGLE-OP",
                              "CATEGORY-BAND: ALL",
                              "CATEGORY-MODE: MIXED",
                              "CATEGORY-POWER: HIGH",
                              "CATEGORY-STATION: PORTABLE",
                              "CATEGORY-TRANSMITTER: ONE",
                              "CATEGORY-ASSISTED: NON-ASSISTED",
                              "LOCATION: DX",
                              "CLAIMED-SCORE: 0",
                              "CREATED-BY: ",
                              QStringLiteral("NAME: JÖRG MAAß"),
                              QStringLiteral("ADDRESS: HAUPTSTRAßE 5"),
                              QStringLiteral("ADDRESS: 50667 KÖLN"),
                              "ADDRESS: GERMANY",
                              "EMAIL: DL1TAV@EXAMPLE.ORG",
                              "OPERATORS: DL1TAV/M/P",
                              "SOAPBOX: LIC.DATE: 01.03.1990",
                              "SOAPBOX: ",
                              "END-OF-LOG:"}));
}

TEST_F(AusgabeTest, StfColumnRules)
{
    TContestRec rec;
    TContestKopf kopf;
    kopf.settyp('G');
    oAlleRout->Drucker = enumPrinterContest::ePrinterContest_STF;
    oAlleRout->MaxCall = 8;
    struct Fall
    {
        char band;
        QString s;
        QString bandWert, sent;
    };
    const Fall faelle[] = {
        {'p', "599012/B", "5   ", "599 012 B            "}, {'l', "599/B", "70  ", "599 -   B            "},
        {'k', "599012", "2   ", "599 012 -            "},   {'s', "599", "1.2 ", "599 -   -            "},
        {'Z', "", "??  ", " -  -   -            "},         {'r', "599", "2190", "599 -   -            "},
    };
    for (const Fall& f : faelle) {
        // The slashed zero comes out as 0, and the empty received text as three dashes.
        TContLog q = qsoSumme("DLØA", sek(7, 9), f.band, "", f.s, "");
        EXPECT_EQ(oAlleRout->Liste_GetZeile_STF(rec, kopf, q), QStringLiteral("20261205 0709 ") + f.bandWert +
                                                                   QStringLiteral("  -     DL0A     ") + f.sent +
                                                                   QStringLiteral("  -  -   -                 "))
            << f.band;
    }
    TContLog q = qsoSumme("DL1A", 0, 'b', "CW", "599", "599");
    q.setDatum(0);
    // A day number of 0 prints a right-aligned "-" in the eight-character date column, followed by
    // time 0000 and band 80.
    EXPECT_TRUE(oAlleRout->Liste_GetZeile_STF(rec, kopf, q).startsWith(QStringLiteral("    -    0000 80  ")));
}

TEST_F(AusgabeTest, StfEquipmentLineFromStationFile)
{
    TContestRec rec;
    TContestKopf kopf;
    kopf.settyp('b');
    kopf.setODX(2);
    kopf.setNummer(42);
    TContestKopfZus zus;
    // The file name carries the header's number 42, so the second run with 43 finds no file.
    QFile f(dir.filePath(QStringLiteral("OQRP    42.STN")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Rig: QRP 5W\r\nAnt: Dipol\r\n");
    f.close();
    QStringList l = zeilen(this, dir, ui, WSumme::eDruckContest_STF,
                           [&] { oAlleRout->Liste_DruckeKopf_STF(QString(), rec, kopf, zus, {}); });
    // The file's two lines follow the EQUIPMENT sentence, upper-cased and joined by single spaces,
    // with their CRLF dropped.
    EXPECT_TRUE(l.contains(QStringLiteral("EQUIPMENT    IM OQRPC HABE ICH AUF DEM 80/40/20M-BAND MIT EINEM VON MIR "
                                          "SELBSTGEBAUTEN BAUSATZ TEILGENOMMEN.  RIG: QRP 5W ANT: DIPOL")));
    EXPECT_FALSE(l.contains(QStringLiteral("CLAIMEDMULT  0"))); // no multipliers: no multiplier lines
    // Without the file an empty line stands in its place.
    kopf.setNummer(43);
    l = zeilen(this, dir, ui, WSumme::eDruckContest_STF,
               [&] { oAlleRout->Liste_DruckeKopf_STF(QString(), rec, kopf, zus, {}); });
    // The line after SPECIFIC stays empty, and POWER follows it.
    const int club = int(l.indexOf(QStringLiteral("SPECIFIC     ")));
    ASSERT_GT(club, 0);
    EXPECT_EQ(l.value(club + 1), QString());
    EXPECT_EQ(l.value(club + 2), QStringLiteral("POWER"));
}

TEST_F(AusgabeTest, AdifRecordRules)
{
    TContestRec rec;
    rec.Progname = QStringLiteral("P");
    rec.MultiSet = byteSet({17});
    TContestKopf kopf;
    kopf.settyp('A');
    oAlleRout->Drucker = enumPrinterContest::ePrinterContest_ADIF;
    // Band 'b' gives 80m. The sent text mixes RST, serial and DOK; the received text has an RST
    // and a three-letter part.
    TContLog q = qsoSumme("DLØX", sek(12, 34), 'b', "FT8", "599012/B", "599ABC");
    q.setDOK1(QStringLiteral("NRW"));
    const QString tail = QStringLiteral("<STATION_CALLSIGN:6>DL1TAV <MY_GRIDSQUARE:6>JO31MK <EOR>");
    // A digital mode writes the whole exchange and the end date and time; one LDK field only.
    EXPECT_EQ(
        oAlleRout->Liste_GetZeile_ADIF(true, rec, kopf, q),
        QStringLiteral("<QSO_DATE:8>20261205 <QSO_DATE_OFF:8>20261205 <TIME_ON:4>1234 <TIME_OFF:4>1234 <CALL:4>DL0X "
                       "<RST_SENT:8>599012/B <RST_RCVD:6>599ABC <LDK:3>ABC <BAND:3>80m <MODE:3>FT8 <PTS:1>1 "
                       "<GRIDSQUARE:0> ") +
            tail);
    // Mode "P R" is written as PKT. Type 'x' with this multiplier kind splits the exchange into
    // RST, STX and the STX/SRX strings, and writes DOK1 as AREA. There is no end date or time and
    // no LDK.
    q.setMode(QStringLiteral("P R"));
    kopf.settyp('x');
    rec.MultiSet = byteSet({8});
    EXPECT_EQ(
        oAlleRout->Liste_GetZeile_ADIF(true, rec, kopf, q),
        QStringLiteral("<QSO_DATE:8>20261205 <TIME_ON:4>1234 <CALL:4>DL0X <RST_SENT:3>599 <RST_RCVD:3>599 <STX:3>012 "
                       "<STX_STRING:5>012/B <SRX_STRING:3>ABC <BAND:3>80m <MODE:3>PKT <PTS:1>1 <AREA:3>NRW "
                       "<GRIDSQUARE:0> ") +
            tail);
    // With the first argument false, the whole exchange is written again, and MFSK gets the
    // submode FT4.
    q.setMode(QStringLiteral("MFSK"));
    EXPECT_TRUE(oAlleRout->Liste_GetZeile_ADIF(false, rec, kopf, q)
                    .contains(QStringLiteral(
                        "<RST_SENT:8>599012/B <RST_RCVD:6>599ABC <BAND:3>80m <MODE:4>MFSK <SUBMODE:3>FT4 ")));
    // A band the table does not know: the VHF contest takes the band of its header.
    kopf.settyp('0');
    // For type '0' the header band "435 MHz" replaces the unknown band code and is written as
    // 70cm.
    TdbContest::SetKopfBand(kopf, QStringLiteral("435 MHz"));
    q.setBandcode('Z');
    q.setNameQTH(QStringLiteral("Essen"));
    EXPECT_TRUE(oAlleRout->Liste_GetZeile_ADIF(true, rec, kopf, q).contains(QStringLiteral("<BAND:4>70cm ")));
    kopf.settyp('x');
    const QString z = oAlleRout->Liste_GetZeile_ADIF(true, rec, kopf, q);
    EXPECT_TRUE(z.contains(QStringLiteral("<BAND:3>??? ")));
    EXPECT_TRUE(z.contains(QStringLiteral("<QTH:5>Essen ")) && !z.contains(QStringLiteral("<NAME")));
}

// An ADIF reader knows the modes of ADIF's enumeration only: every logged mode is written as one of them (with its
// submode where the logged text is one), never as the text the log keeps. The group entry of the digital modes is
// kept cut to the six characters of the mode field ("DIGITA"); it stands for the contest's concrete digital mode.
TEST_F(AusgabeTest, AdifModeIsAModeOfTheEnumeration)
{
    TContestRec rec;
    TContestKopf kopf;
    kopf.settyp('x');
    oAlleRout->Drucker = enumPrinterContest::ePrinterContest_ADIF;
    struct Fall
    {
        const char* gespeichert;
        const char* digimode;
        const char* mode;    // the MODE field
        const char* submode; // the SUBMODE field; nullptr: none
    };
    const Fall faelle[] = {
        {"DIGITA", "", "<MODE:4>RTTY ", nullptr},
        {"DIGI", "", "<MODE:4>RTTY ", nullptr},
        {"DIGITA", "FT4", "<MODE:4>MFSK ", "<SUBMODE:3>FT4 "},
        {"MGM", "FT8", "<MODE:3>FT8 ", nullptr},
        {"FT4", "", "<MODE:4>MFSK ", "<SUBMODE:3>FT4 "},
        {"MFSK", "", "<MODE:4>MFSK ", "<SUBMODE:3>FT4 "},
        {"FT8", "", "<MODE:3>FT8 ", nullptr},
        {"PSK31", "", "<MODE:3>PSK ", "<SUBMODE:5>PSK31 "},
        {"USB", "", "<MODE:3>SSB ", "<SUBMODE:3>USB "},
        {"SSB", "", "<MODE:3>SSB ", nullptr},
        {"CW", "", "<MODE:2>CW ", nullptr},
        {"RTTY", "", "<MODE:4>RTTY ", nullptr},
        {"JT65", "", "<MODE:4>JT65 ", nullptr},
        {"PR", "", "<MODE:3>PKT ", nullptr},
        {"PACKET", "", "<MODE:3>PKT ", nullptr},
        {"A1A", "", "<MODE:2>CW ", nullptr},
        {"cw", "", "<MODE:2>CW ", nullptr},
        {"sonstige", "", "<MODE:0> ", nullptr},
        {"XYZ", "", "<MODE:0> ", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.gespeichert) + " / " + f.digimode);
        // Digimode changes per case. An empty one leaves the group entry as RTTY; FT4 turns it
        // into MFSK with submode FT4.
        rec.Digimode = QString::fromLatin1(f.digimode);
        const TContLog q = qsoSumme("DL1AB", sek(12, 34), 'b', f.gespeichert, "599012", "599034");
        const QString z = oAlleRout->Liste_GetZeile_ADIF(false, rec, kopf, q);
        EXPECT_TRUE(z.contains(QString::fromLatin1(f.mode))) << z.toStdString();
        // When no submode is expected, no SUBMODE tag may appear at all, so an empty one fails
        // too.
        if (f.submode)
            EXPECT_TRUE(z.contains(QString::fromLatin1(f.submode))) << z.toStdString();
        else
            EXPECT_FALSE(z.contains(QStringLiteral("<SUBMODE:"))) << z.toStdString();
    }
}

TEST_F(AusgabeTest, SemicolonVhfListWithAndWithoutSwitzerland)
{
    TContestRec rec;
    TContestKopf kopf;
    kopf.setCall(QStringLiteral("HB9ABC"));
    kopf.setODXLoc(QStringLiteral("JN47AA"));
    oAlleRout->Drucker = enumPrinterContest::ePrinterContest_CSV_UKW;
    // The call ends with a space and holds a slashed zero; the received text ends with a slash.
    TContLog q = qsoSumme("DLØAB ", sek(9, 7), 'l', "FM", "59001", "59012/X/");
    q.setLOC_(QStringLiteral("JO31AB"));
    q.setkm(321);
    q.setDOK1(QStringLiteral("G01"));
    // With the flag false, RST and number sit in separate columns: "59001" becomes 590 and 01, and
    // "59012/X/" becomes 590 and 12/X; the locator follows. The call is trimmed, and band 'l'
    // reads 435 MHz.
    EXPECT_EQ(oAlleRout->Liste_GetZeile_CSV_UKW(rec, kopf, q, false),
              QStringLiteral("05.12.2026;09:07;DL0AB;435 MHz;FM;590;01;590;12/X;JO31AB;321;G01"));
    // With the flag true, the exchanges stay whole and the locator column is left out; km and DOK
    // stay.
    EXPECT_EQ(oAlleRout->Liste_GetZeile_CSV_UKW(rec, kopf, q, true),
              QStringLiteral("05.12.2026;09:07;DL0AB;435 MHz;FM;59001;59012/X;321;G01"));
    const QStringList l = zeilen(this, dir, ui, WSumme::eDruckContest_CSV_UKW,
                                 [&] { oAlleRout->Liste_DruckeKopf_CSV_UKW(rec, kopf, true); });
    // The header line is the own call padded to nine characters, followed by the header's locator.
    EXPECT_EQ(l, QStringList{QStringLiteral("HB9ABC   JN47AA")});
}

TEST_F(AusgabeTest, ListDriverQuestionWindowsAndEmptyLog)
{
    TContestRec rec;
    TContestKopf kopf;
    kopf.settyp('E');
    TContestKopfZus zus;
    qsos = {qsoSumme("DL1A", sek(9, 59), 'b', "CW", "599001", "599001", 3),
            qsoSumme("DL1B", sek(10, 30), 'b', "CW", "599002", "599002", 5),
            qsoSumme("DL1C", sek(11, 1), 'b', "CW", "599003", "599003", 7)};
    TZeitraumVonBis z;
    z.zv1 = sek(10, 0);
    z.zb1 = sek(11, 0);
    // ADIF: the question; "no" writes the whole exchange. Only the QSO inside the best hour is listed.
    ui.jaNeinAntworten.push_back(false);
    // Only the 10:30 QSO lies in 10:00–11:00, so one record is written and pktges is its 5 points.
    const QString adi = QString::fromLatin1(lauf(WSumme::eDruckContest_ADIF, rec, kopf, zus, z));
    EXPECT_EQ(ui.anzahl(QStringLiteral("janein")), 1);
    EXPECT_EQ(adi.count(QStringLiteral("<EOR>")), 1);
    EXPECT_TRUE(adi.contains(QStringLiteral("<CALL:4>DL1B <RST_SENT:6>599002 ")));
    EXPECT_EQ(oAlleRout->pktges, 5);
    // No question for the contest type 'A'.
    kopf.settyp('A');
    ui.aufrufe.clear();
    lauf(WSumme::eDruckContest_ADIF, rec, kopf, zus);
    EXPECT_EQ(ui.anzahl(QStringLiteral("janein")), 0);
    // An empty log writes the header and the end line, and the file-written notice follows.
    qsos.clear();
    ui.aufrufe.clear();
    const QByteArray cbr = lauf(WSumme::eDruckContest_Cabrillo, rec, kopf, zus);
    EXPECT_TRUE(cbr.startsWith("START-OF-LOG: 3.0\r\n"));
    EXPECT_TRUE(cbr.endsWith("SOAPBOX: \r\nEND-OF-LOG:\r\n"));
    // There are two notices. The second-to-last call carries the file-written text with the file
    // name as its third value, and the last call shows the file.
    ASSERT_EQ(ui.anzahl(QStringLiteral("hinweis")), 2);
    EXPECT_EQ(ui.aufrufe[ui.aufrufe.size() - 2].werte.value(2),
              QStringLiteral("Datei wurde erstellt: ") + oAlleRout->DateiName());
    EXPECT_EQ(ui.aufrufe.back().art, QStringLiteral("zeige"));
    const QByteArray stf = lauf(WSumme::eDruckContest_STF, rec, kopf, zus);
    // STF still writes the QSO list frame, with nothing inside it.
    EXPECT_TRUE(stf.endsWith("QSOLIST\r\nENDQSOLIST\r\n"));
    // The semicolon list writes nothing at all for an empty log.
    EXPECT_TRUE(lauf(WSumme::eDruckContest_CSV_UKW, rec, kopf, zus).isEmpty());
}

TEST_F(AusgabeTest, CheckListGroupsWholeDokTexts)
{
    TContestRec rec;
    // Three multiplier kinds and two band columns: 'b' as 80 m and 'c' as 40 m.
    rec.MultiSet = byteSet({4, 2, 9});
    rec.Druckcaption = QStringLiteral("Test");
    rec.BandArray[0] = QLatin1Char('b');
    rec.BandArray[1] = QLatin1Char('c');
    TContestKopf kopf;
    kopf.setCall(QStringLiteral("DL1TAV"));
    auto mit = [](TContLog q, const char* dok1, const char* dok2, const char* dxcc, const char* cont) {
        q.setDOK1(QString::fromLatin1(dok1));
        q.setDOK2(QString::fromLatin1(dok2));
        q.setDXCC(QString::fromLatin1(dxcc));
        q.setCont(QString::fromLatin1(cont));
        return q;
    };
    // DOK1 and DOK2 together make the group text VERBAND1. The group's second QSO repeats band
    // 'b', and the last QSO has band code 0, outside both columns.
    qsos = {mit(qsoSumme("DL1A", 1, 'b', "CW", "", ""), "VERBAN", "D1", "DL", "EU"),
            mit(qsoSumme("DL1B", 2, 'b', "CW", "", ""), "VERBAN", "D1", "DL", "EU"),
            mit(qsoSumme("DL1C", 3, 'c', "CW", "", ""), "VERBAN", "D1", "DL", "EU"),
            mit(qsoSumme("W1AW", 4, 'c', "CW", "", ""), "", "", "K", "NA"),
            mit(qsoSumme("OK1A", 5, 'b', "CW", "", ""), "", "", "OK", "EU"),
            mit(qsoSumme("OK1B", 6, 0, "CW", "", ""), "", "", "OK", "EU")};
    const QByteArray mul = lauf(WSumme::eDruckContest_EMultiListe, rec, kopf, TContestKopfZus());
    const QString b13 = QString(13, QLatin1Char(' '));
    // The title is padded to 65. The header row has an eight-character group column and two
    // 13-character band columns. Each group gets a blank 34-character row and then a row with the
    // first call per band. The repeated 80 m QSO and band code 0 add nothing, and no row is
    // expected for the entity K.
    const QStringList soll{QStringLiteral("Test Multiplier Check List   DL1TAV").leftJustified(65),
                           " ",
                           " ",
                           QStringLiteral("Multi   80 m         40 m         "),
                           " ",
                           QString(34, QLatin1Char(' ')),
                           QStringLiteral("VERBAND1DL1A         DL1C         "),
                           QString(34, QLatin1Char(' ')),
                           QStringLiteral("OK      OK1A         ") + b13};
    QStringList ist = QString::fromLatin1(mul).split(QStringLiteral("\r\n"));
    ist.removeLast();
    QStringList erwartet;
    // Every line of the list carries a five-space left margin.
    for (const QString& s : soll)
        erwartet << QStringLiteral("     ") + s;
    EXPECT_EQ(ist, erwartet);
}

} // namespace

namespace {
// Notes how large the written file is at the moment the file-written notice is shown.
class GroesseBeimHinweis : public TAusgabeUIRecorder
{
public:
    // -1 until a file-written notice arrives; after that, the size the named file had at that
    // moment.
    qint64 groesse = -1;
    void hinweis(const QString& caption, const QString& ueberschrift, const QString& text) override
    {
        TAusgabeUIRecorder::hinweis(caption, ueberschrift, text);
        const QString kopf = QStringLiteral("Datei wurde erstellt: ");
        // The text after the prefix is the file path.
        if (text.startsWith(kopf)) groesse = QFileInfo(text.mid(kopf.size())).size();
    }
};
} // namespace

// "Datei wurde erstellt" is said when the file is closed and complete: the file then has every byte the writer
// wrote, for each of the file outputs that end with that notice.
TEST_F(AusgabeTest, FileWrittenNoticeComesWhenTheFileIsComplete)
{
    TContestRec rec;
    TContestKopf kopf;
    kopf.settyp('E');
    TContestKopfZus zus;
    // 150 QSOs, so the finished file must exceed 150 × 20 bytes.
    for (int i = 0; i < 150; ++i)
        qsos.push_back(qsoSumme(QStringLiteral("DL%1A").arg(i), sek(10, i % 60), 'b', "CW", "599001", "599001", 3));
    for (const WSumme art : {WSumme::eDruckContest_ADIF, WSumme::eDruckContest_STF, WSumme::eDruckContest_Cabrillo}) {
        SCOPED_TRACE(int(art));
        GroesseBeimHinweis rekorder;
        // Three "no" answers cover any yes/no question the writers ask.
        rekorder.jaNeinAntworten = {false, false, false};
        const QString pfad = dir.filePath(QStringLiteral("voll%1").arg(int(art)));
        rekorder.dateiAntworten.push_back(pfad);
        TAlleRout& w = *oAlleRout;
        ASSERT_TRUE(w.InitDrucker(art));
        ASSERT_TRUE(w.InitDatei(art, kopf, rec, QChar()));
        w.englisch = false;
        // DruckeListe answers 0 on success, which is checked before the file is closed.
        const uint8_t e = stdrout::DruckeListe(rec, {}, kopf, zus, QString(), QString(), QString(), QString(),
                                               QString(), 0, false, QChar());
        ASSERT_EQ(e, 0);
        // FertigMeldung runs while the file is still open and must not show the notice yet.
        w.FertigMeldung();
        EXPECT_EQ(rekorder.groesse, -1) << "no notice while the file is open";
        w.Entferne_Drucker();
        w.Entferne_Datei(rec);
        // The size after closing printer and file must match the size seen at the notice, so the
        // notice comes only once the file is complete.
        const qint64 fertig = QFileInfo(w.DateiName()).size();
        EXPECT_GT(fertig, 150 * 20); // every QSO is in the file
        EXPECT_EQ(rekorder.groesse, fertig);
        // The notices are counted, so a second file-written notice fails the test.
        int erstellt = 0;
        for (const auto& a : rekorder.aufrufe)
            erstellt += a.art == QLatin1String("hinweis") &&
                        a.werte.value(2).startsWith(QStringLiteral("Datei wurde erstellt: "));
        EXPECT_EQ(erstellt, 1);
    }
}

// The search for one multiplier value on its lean look-up of the table answers what the walk of the table object
// answers: for values worked and new, on the band and on other bands, over deleted, moved and duplicate QSOs,
// in mixed case, "NM", DOKs longer than the first key column and values the key text reads otherwise, for every
// kind, counting mode and several contest types.
#include "contest/ContestFkt.h"
#include "contlog_fixture.h"
#include "refdata/ToModi.h"

#include <QRandomGenerator>

namespace {

class WertSucheTest : public ContLogMultiTest
{
protected:
    int suche(uint8_t kind, uint8_t band, const TContestRec& r, const QString& wert, const QString& mode, bool schnell)
    {
        regeln->wertSucheSchnell = schnell;
        uint16_t q = 0;
        int16_t a = 0, b = 0, c = 0;
        const int n = regeln->_prim_Zaehle_Multi_auf_Band(kind, band, q, a, b, c, false, false, r, *multies, wert, mode,
                                                          *kopfDb, *fenster, nullptr);
        regeln->wertSucheSchnell = true;
        return n;
    }

    // Values from small pools: equal values in several cases, "NM", a DOK longer than the key's first column,
    // moved and duplicate QSOs on three bands, and a few deleted rows.
    void fuelle(int anzahl)
    {
        Zufallswerte w;
        w.saat = 20241213;
        w.prefixe = {"DL1", "dl1", "DK5", "OK1", "F5", "DL1$", "S5"};
        w.dxccs = {"DL", "dl", "OK", "F", "ABCDE$", "9A"};
        w.doks = {"A01", "a01", "B12", "NM", "ABCDEFG", "Z30", "K44", "Z"};
        w.wazs = {"14", "15", "1$", "05"};
        w.call2s = {"AB12", "ab12", "NM", "CD34", "EF1$"};
        fuelleZufaellig(w, anzahl);
    }
};

TEST_F(WertSucheTest, TheLeanSearchAnswersAsTheWalkOverTheTable)
{
    fuelle(120);
    // The values searched: those of the log (in the case stored and in the other case), values no QSO holds
    // (a new multiplier) and values whose key text the storage layer reads otherwise.
    const QStringList werte{"DL1",   "dl1", "DK5", "S5",      "DL",     "OK",   "9A",   "ABCDE$", "A01",
                            "a01",   "B12", "NM",  "ABCDEFG", "ABCDEF", "Z30",  "Z",    "K",      "A",
                            "14",    "1$",  "05",  "AB12",    "ab12",   "CD34", "EF1$", "DL1AX",  "dl1bx",
                            "OK1CX", "XX9", "Q77", "77",      "ZZ12",   "DL 1", "A0%",  "[",      "a|b"};
    const uint8_t arten[] = {1, 2, 4, 10, 12, 15, 16, 18, 19, 22};
    const struct
    {
        uint8_t typ;
        uint8_t multiPro;
        uint8_t alt4;
    } faelle[] = {{'o', 0, 4}, {'o', 1, 4}, {'6', 0, 4}, {'L', 0, 4}, {'i', 1, 4}, {15, 0, 1}, {'o', 2, 4}};
    const TContLog eintrag = [] {
        TContLog e;
        e.setCALL(QStringLiteral("DL9ENTRY"));
        e.setBandcode('e');
        return e;
    }();
    int gefunden = 0, neu = 0, schlank = 0;
    for (const auto& f : faelle) {
        typ(f.typ);
        TContestRec r;
        r.MultiSet = byteSet({1, 2, 3, 4, 10, 12, 15, 16, 18, 19, 22});
        r.MultiPro = f.multiPro;
        r.MultiProAbweichendMulti4 = f.alt4;
        QStringList modes{QString()};
        if (f.multiPro == 2)
            modes = {QString(oModi->GetModeCode(QStringLiteral("SSB"))),
                     QString(oModi->GetModeCode(QStringLiteral("CW")))};
        for (uint8_t k : arten)
            for (char b : {'b', 'e', 'g'})
                for (const QString& w : werte)
                    for (const QString& m : modes) {
                        SCOPED_TRACE(testing::Message()
                                     << "type " << int(f.typ) << " MP " << int(f.multiPro) << " kind " << int(k)
                                     << " band " << b << " value " << w.toStdString() << " mode " << m.toStdString());
                        const int alt = suche(k, uint8_t(b), r, w, m, false);
                        fenster->Clear();
                        fenster->setRec(eintrag);
                        const int schnell = suche(k, uint8_t(b), r, w, m, true);
                        EXPECT_EQ(schnell, alt);
                        (alt > 0 ? gefunden : neu) += 1;
                        // The lean look-up leaves the window's table alone; the walk of the table object moves it.
                        if (fenster->neuRecContestQSO.CALL() == eintrag.CALL()) ++schlank;
                    }
    }
    // Both answers must occur often, or the comparison shows little.
    EXPECT_GT(gefunden, 300);
    EXPECT_GT(neu, 300);
    // Most searches take the lean way (patterns, blanks, "[" and "|" and a DOK of one character on a band do not).
    EXPECT_GT(schlank, (gefunden + neu) * 3 / 4);
}

// Asked for several bands at once, the search answers as the searches band by band together (worked on one of
// them), with and without the lean look-up, for every kind and counting mode: over the whole contest it finds
// the value's first QSO once and asks whether its band is one of them.
TEST_F(WertSucheTest, TheSearchOnSeveralBandsAnswersAsTheSearchesBandByBand)
{
    fuelle(120);
    const QStringList werte{"DL1", "dl1", "DK5", "DL", "OK",   "9A", "A01", "B12",  "NM",   "ABCDEFG",
                            "Z30", "Z",   "K",   "14", "AB12", "NM", "XX9", "DL 1", "DL1AX"};
    const uint8_t arten[] = {1, 2, 4, 10, 12, 15, 16, 18, 19, 22};
    const struct
    {
        uint8_t typ;
        uint8_t multiPro;
        uint8_t alt4;
    } faelle[] = {{'o', 1, 4}, {'i', 1, 4}, {15, 0, 1}, {'o', 0, 4}, {'L', 0, 4}};
    const std::vector<std::vector<uint8_t>> baenderListen{{'b', 'e', 'g'}, {'e'}, {'g', 'b'}, {'x', 'g'}, {'x'}, {}};
    int ja = 0, nein = 0;
    for (const auto& f : faelle) {
        typ(f.typ);
        TContestRec r;
        r.MultiSet = byteSet({1, 2, 3, 4, 10, 12, 15, 16, 18, 19, 22});
        r.MultiPro = f.multiPro;
        r.MultiProAbweichendMulti4 = f.alt4;
        for (uint8_t k : arten)
            for (const auto& baender : baenderListen)
                for (const QString& w : werte)
                    for (bool schnell : {false, true}) {
                        SCOPED_TRACE(testing::Message() << "type " << int(f.typ) << " MP " << int(f.multiPro)
                                                        << " kind " << int(k) << " bands " << baender.size()
                                                        << " value " << w.toStdString() << " lean " << schnell);
                        int einzeln = 0;
                        for (uint8_t b : baender)
                            if (suche(k, b, r, w, QString(), schnell) == 1) einzeln = 1;
                        regeln->wertSucheSchnell = schnell;
                        const int zusammen =
                            regeln->_prim_Multi_auf_Baendern(k, baender, r, *multies, w, QString(), *kopfDb, *fenster);
                        regeln->wertSucheSchnell = true;
                        EXPECT_EQ(zusammen, einzeln);
                        (einzeln ? ja : nein) += 1;
                    }
    }
    EXPECT_GT(ja, 300);
    EXPECT_GT(nein, 300);
}

// The lean search reads the log past the window's table: the QSO being entered stays in its buffer.
TEST_F(WertSucheTest, TheEntryStaysInTheWindowsTable)
{
    fuelle(30);
    typ('o');
    TContestRec r;
    r.MultiSet = byteSet({2});
    r.MultiPro = 0;
    fenster->Clear();
    TContLog e;
    e.setCALL(QStringLiteral("DL9ENTRY"));
    e.setDXCC(QStringLiteral("XX"));
    fenster->setRec(e);
    int treffer = 0;
    for (const char* w : {"DL", "OK", "F", "9A"})
        for (char b : {'b', 'e', 'g'})
            treffer += suche(2, uint8_t(b), r, QString::fromLatin1(w), QString(), true);
    EXPECT_GT(treffer, 0);
    EXPECT_EQ(fenster->neuRecContestQSO.CALL(), QStringLiteral("DL9ENTRY"));
    EXPECT_EQ(fenster->neuRecContestQSO.DXCC(), QStringLiteral("XX"));
}

} // namespace

// The multiplier counts over the log read into memory, and over the log searched lean through its indexes,
// give what the walk over the table gives: the result, the QSO count, the three named counters and the
// collected values, for every kind on every band of logs of several contest types, counting modes, district
// lists, mixed-case values, values holding characters below "0", moved, duplicate and deleted QSOs.
#include "contest/ContestFkt.h"
#include "contlog_fixture.h"
#include "logdb/ContestQSOTabelle.h"
#include "refdata/ToModi.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <functional>

namespace {

class ZaehlAbbildTest : public ContLogMultiTest
{
protected:
    struct Ergebnis
    {
        int wert = 0;
        uint16_t qsos = 0;
        int16_t m1 = 0, m2 = 0, m3 = 0;
        QStringList werte;
        bool operator==(const Ergebnis&) const = default;
    };
    Ergebnis zaehle(uint8_t kind, uint8_t band, const TContestRec& r, bool mitZaehlen, const QString& suchmode)
    {
        multies->clear(kind);
        Ergebnis e;
        e.wert = regeln->_prim_Zaehle_Multi_auf_Band(kind, band, e.qsos, e.m1, e.m2, e.m3, mitZaehlen, true, r,
                                                     *multies, QString(), suchmode, *kopfDb, *fenster, nullptr);
        for (int i = 1; i <= TMultiesArray::Werte && !multies->at(kind, i).s.isEmpty(); ++i)
            e.werte << multies->at(kind, i).s;
        return e;
    }

    // Adds a QSO of the 1st of June 2024, 12:00, SSB; with its district letter where the DOK makes one.
    void dokQso(const char* call, char band, const char* dok, bool mitDistrikt)
    {
        log->Clear();
        TContLog& q = log->neuRecContestQSO;
        q.setCALL(QLatin1String(call));
        q.setDatum(20240601);
        q.setZeit(1200);
        q.setBandcode(uint8_t(band));
        q.setMode(QStringLiteral("SSB"));
        q.setDOK1(QLatin1String(dok));
        if (mitDistrikt) {
            const QString d = TContLogAlle::GetDistriktBuchstabe(QLatin1String(dok), TContestRec());
            q.setDistrict(d.isEmpty() ? 0 : uint8_t(d[0].toLatin1()));
        }
        ASSERT_TRUE(log->Add());
    }

    // Every QSO as the table's walk gives it, and as the held log's walk gives it.
    static std::vector<TContLog> alleDerTabelle(ContestQSOTabelle& t)
    {
        std::vector<TContLog> v;
        EXPECT_TRUE(t.alle([&](TContLog& q) {
            v.push_back(q);
            return true;
        }));
        return v;
    }
    static std::vector<TContLog> alleImSpeicher(ContestQSOAbbild& a)
    {
        std::vector<TContLog> v;
        a.alle([&](TContLog& q) {
            v.push_back(q);
            return true;
        });
        return v;
    }

    // A log whose values come from small pools: equal values in several cases, empty values, "NM", a DOK
    // longer than the key's first column, values of a kind's full jump width ending in "$", moved and
    // duplicate QSOs and a few deleted rows.
    void fuelle(int anzahl)
    {
        Zufallswerte w;
        w.saat = 20240601;
        w.prefixe = {"DL1", "dl1", "DK5", "OK1", "OE3", "F5", "DL1$", "I2", "", "S5"};
        w.dxccs = {"DL", "dl", "OK", "OE", "F", "ABCDE$", "9A", "", "HB9", "LA"};
        w.doks = {"A01", "a01", "B12", "C05", "NM", "ABCDEFG", "Z30", "", "K44", "$01"};
        w.locs = {"JO31AB", "jo31ab", "JO42XX", "JN58AA", "JO3$", "KN05AB", "JO30", "", "JP50AA", "JO31"};
        w.wazs = {"14", "15", "1$", "20", "", "05"};
        w.call2s = {"AB12", "ab12", "NM", "CD34", "", "EF1$", "ZZ99"};
        w.buchstaben = 5;
        w.cmulti = w.kontinent = true;
        w.zuBandAltJe = 15;
        w.doppeltJe = 10;
        w.ersterGeloescht = 3;
        w.jeLoeschen = 17;
        fuelleZufaellig(w, anzahl);
    }
};

TEST_F(ZaehlAbbildTest, CountsInMemoryEqualTheWalkOverTheTable)
{
    fuelle(180);
    const uint8_t arten[] = {1, 2, 4, 5, 6, 10, 12, 15, 16, 18, 19, 22};
    const struct
    {
        uint8_t typ;
        uint8_t multiPro;
        uint8_t alt4;
        const char* distrikte = ""; // the letters whose DOKs count as districts
    } faelle[] = {{'o', 0, 4},      {'o', 1, 4},       {'6', 0, 4},          {'L', 0, 4},          {'i', 1, 4},
                  {15, 0, 1},       {'o', 2, 4},       {'o', 0, 4, "ABCKZ"}, {'o', 1, 4, "ABCKZ"}, {'o', 0, 4, "Z"},
                  {'o', 1, 4, "a"}, {'L', 0, 4, "BK"}, {'u', 0, 4},          {'u', 1, 4}};
    for (const auto& f : faelle) {
        typ(f.typ);
        TContestRec r;
        r.MultiSet = byteSet({1, 2, 3, 4, 5, 6, 10, 12, 15, 16, 18, 19, 22});
        r.MultiPro = f.multiPro;
        r.MultiProAbweichendMulti4 = f.alt4;
        for (size_t i = 0; f.distrikte[i]; ++i)
            r.DistriktMultiErlaubtArray[i] = QLatin1Char(f.distrikte[i]);
        QStringList suchmodes{QString()};
        if (f.multiPro == 2)
            suchmodes = {QString(oModi->GetModeCode(QStringLiteral("SSB"))),
                         QString(oModi->GetModeCode(QStringLiteral("CW")))};
        std::vector<Ergebnis> tabelle, abbild;
        auto alle = [&](std::vector<Ergebnis>& ziel) {
            for (uint8_t k : arten)
                for (char b : {'b', 'e', 'g'})
                    for (bool mitZaehlen : {false, true})
                        for (const QString& m : suchmodes)
                            ziel.push_back(zaehle(k, uint8_t(b), r, mitZaehlen, m));
        };
        alle(tabelle);
        {
            const TContLogAlle::ZaehlAbbild z(*regeln);
            ASSERT_TRUE(regeln->zaehltImSpeicher());
            alle(abbild);
        }
        EXPECT_FALSE(regeln->zaehltImSpeicher());
        std::vector<Ergebnis> schlank;
        {
            const TContLogAlle::ZaehlAbbild z(*regeln, true);
            ASSERT_TRUE(regeln->zaehltImSpeicher());
            alle(schlank);
        }
        ASSERT_EQ(tabelle.size(), abbild.size());
        ASSERT_EQ(tabelle.size(), schlank.size());
        size_t i = 0, gezaehlt = 0;
        for (uint8_t k : arten)
            for (char b : {'b', 'e', 'g'})
                for (bool mitZaehlen : {false, true})
                    for (const QString& m : suchmodes) {
                        SCOPED_TRACE(testing::Message()
                                     << "type " << int(f.typ) << " MP " << int(f.multiPro) << " kind " << int(k)
                                     << " band " << b << " counting " << mitZaehlen << " mode " << m.toStdString());
                        EXPECT_EQ(abbild[i].wert, tabelle[i].wert);
                        EXPECT_EQ(abbild[i].qsos, tabelle[i].qsos);
                        EXPECT_EQ(abbild[i].m1, tabelle[i].m1);
                        EXPECT_EQ(abbild[i].m2, tabelle[i].m2);
                        EXPECT_EQ(abbild[i].m3, tabelle[i].m3);
                        EXPECT_EQ(abbild[i].werte, tabelle[i].werte);
                        EXPECT_EQ(schlank[i], tabelle[i]) << "lean";
                        if (tabelle[i].wert > 0) ++gezaehlt;
                        ++i;
                    }
        // The table of logs must count something, or the comparison shows nothing.
        EXPECT_GT(gezaehlt, size_t(20)) << int(f.typ);
        if (f.distrikte[0] != '\0' && std::string(f.distrikte) != "Z") {
            int distrikte = 0;
            for (char b : {'b', 'e', 'g'})
                distrikte += zaehle(18, uint8_t(b), r, false, suchmodes[0]).wert;
            EXPECT_GT(distrikte, 0) << f.distrikte;
        }
    }
}

// The order of a key sorted from the columns read with the log is the order the database gives the key: values
// that differ in case only, empty values, NULLs, letters beyond ASCII in either case, rows of equal values by
// their number. A column holding what that sort cannot judge as the database does (a blob, a text with a zero
// byte) leaves the orders of its keys to their indexes.
TEST_F(ZaehlAbbildTest, OrdersSortedFromTheRowsAreTheDatabasesOrders)
{
    fuelle(180);
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    const char* const werte[] = {"'ÄB'", "'äb'", "'AB'", "'ab'", "'Ab '", "''", "NULL", "'é1'", "'É1'", "'z'", "'~'"};
    for (const char* spalte : {"DOK1", "DOK2", "Call2", "Prefix", "District", "Bandcode", "Loc"})
        for (int i = 0; i < int(std::size(werte)); ++i)
            ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE hrowID % %4 = %5")
                                       .arg(tab, QLatin1String(spalte), QString::fromUtf8(werte[i]))
                                       .arg(int(std::size(werte)) + 2 + i % 3)
                                       .arg(i)));
    const QList<contestdb::KeyDef> keys = contestdb::schluessel(enumContest::eContestQSO);
    std::vector<int> alle;
    for (int k = 1; k <= int(keys.size()); ++k)
        alle.push_back(k);
    auto vergleiche = [&](const std::vector<int>& sortierbar) {
        ContestQSOAbbild imSpeicher(nummer, false, true, alle), ausIndex(nummer);
        ASSERT_TRUE(imSpeicher.geladen());
        ASSERT_TRUE(ausIndex.geladen());
        for (int k = 1; k <= int(keys.size()); ++k) {
            QStringList spalten = keys[k - 1].spalten();
            if (spalten.size() == 1 && spalten[0].endsWith(QLatin1String("AUTOKEY"))) continue;
            SCOPED_TRACE(spalten.join(QLatin1Char(',')).toStdString());
            std::vector<qint64> erwartet;
            for (const QString& n : sql(QStringLiteral("SELECT hrowID FROM %1 ORDER BY %2, hrowID")
                                            .arg(tab, spalten.join(QLatin1Char(',')))))
                erwartet.push_back(n.toLongLong());
            ASSERT_EQ(erwartet.size(), size_t(imSpeicher.anzahl()));
            EXPECT_EQ(imSpeicher.nummernInFolge(k), erwartet);
            EXPECT_EQ(ausIndex.nummernInFolge(k), erwartet);
            const bool soll = std::find(sortierbar.begin(), sortierbar.end(), k) != sortierbar.end();
            EXPECT_EQ(imSpeicher.folgeSortiert(k), soll);
            EXPECT_FALSE(ausIndex.folgeSortiert(k));
        }
    };
    // The keys of text columns alone, each ascending (the band, DXCC, call, mode, district, DOK, second call,
    // prefix, locator and zone, on a band or not).
    const std::vector<int> textSchluessel = {5, 6, 9, 10, 14, 15, 16, 18, 20, 21, 22, 23, 25, 26, 27, 28};
    {
        SCOPED_TRACE("texts");
        vergleiche(textSchluessel);
    }
    // A blob in DOK2 and texts holding a zero byte in Call2 (the database's comparison ends there: the two
    // are equal to it): the keys that name them come from their indexes.
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE %1 SET DOK2 = x'41ff' WHERE hrowID = 5").arg(tab)));
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE %1 SET Call2 = 'a' || char(0) || 'c' WHERE hrowID = 6").arg(tab)));
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE %1 SET Call2 = 'a' || char(0) || 'b' WHERE hrowID = 7").arg(tab)));
    std::vector<int> ohne;
    for (const int k : textSchluessel) {
        const QStringList sp = keys[k - 1].spalten();
        if (!sp.contains(QLatin1String("DOK2")) && !sp.contains(QLatin1String("Call2"))) ohne.push_back(k);
    }
    SCOPED_TRACE("a blob and a zero byte");
    vergleiche(ohne);
}

TEST_F(ZaehlAbbildTest, ReadsEveryStoredRow)
{
    fuelle(40);
    const ContestQSOAbbild a(nummer);
    ASSERT_TRUE(a.geladen());
    EXPECT_EQ(
        a.anzahl(),
        sql(QStringLiteral("SELECT count(*) FROM %1").arg(contestdb::tabellenName(enumContest::eContestQSO, nummer)))[0]
            .toInt());
    EXPECT_EQ(a.anzahl(), 40 - 3); // rows 3, 20 and 37 deleted
}

// The log held whole holds a key text of any length, also one longer than a QSO has (written past the table
// object): its counts give what the table gives and a search finds the row by that text. Searched lean, the
// count that meets the row asks the table.
TEST_F(ZaehlAbbildTest, AKeyTextLongerThanAQsoHasIsHeldInFullOrLeftToTheTable)
{
    fuelle(40);
    TContestRec r;
    r.MultiSet = byteSet({2, 3, 10});
    auto zaehle = [&](uint8_t kind) {
        uint16_t q = 0;
        int16_t a = 0, b = 0, c = 0;
        return regeln->_prim_Zaehle_Multi_auf_Band(kind, 'b', q, a, b, c, false, false, r, *multies, QString(),
                                                   QString(), *kopfDb, *fenster, nullptr);
    };
    const QString lang(300, QLatin1Char('K'));
    sql(QStringLiteral("UPDATE %1 SET Call = '%2' WHERE hrowID = 2")
            .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer), lang));
    const int dxccs = zaehle(2), calls = zaehle(10);
    ASSERT_GT(dxccs, 0);
    ASSERT_GT(calls, 0);
    {
        ContestQSOAbbild a(nummer);
        ASSERT_TRUE(a.geladen());
        ASSERT_TRUE(a.SearchCall(lang, eDBLimitAll, eDBSearchAlle));
        EXPECT_EQ(a.neuRecContestQSO.Nummer(), 2);
        EXPECT_FALSE(a.fehler());
    }
    {
        const TContLogAlle::ZaehlAbbild z(*regeln);
        EXPECT_TRUE(regeln->zaehltImSpeicher());
        EXPECT_EQ(zaehle(2), dxccs);
        EXPECT_EQ(zaehle(10), calls);
    }
    // Searched lean, the row is met on the walk: the count is left to the table there.
    const TContLogAlle::ZaehlAbbild schlank(*regeln, true);
    EXPECT_TRUE(regeln->zaehltImSpeicher());
    EXPECT_EQ(zaehle(2), dxccs);
    EXPECT_EQ(zaehle(10), calls);
}

// The log held whole reads a condition column when a count first needs it: with the order of a key that holds
// it, or on its own where a condition names a column outside the key (the DXCC of a prefix count of DL
// stations, the second call "NM" left out). Each kind counted first in a log of its own, on every band, with
// and without counting, gives what the table gives.
TEST_F(ZaehlAbbildTest, EachKindCountedFirstReadsTheColumnsItNeeds)
{
    fuelle(120);
    typ('o');
    TContestRec r;
    r.MultiSet = byteSet({1, 2, 3, 4, 5, 6, 10, 12, 15, 16, 18, 19, 22});
    r.MultiProAbweichendMulti4 = 4;
    int gezaehlt = 0;
    for (uint8_t multiPro : {uint8_t(0), uint8_t(1)}) {
        r.MultiPro = multiPro;
        for (uint8_t k : {1, 2, 4, 5, 6, 10, 12, 15, 16, 18, 19, 22}) {
            std::vector<Ergebnis> tabelle, abbild;
            auto alle = [&](std::vector<Ergebnis>& ziel) {
                for (char b : {'b', 'e', 'g'})
                    for (bool mitZaehlen : {false, true})
                        ziel.push_back(zaehle(k, uint8_t(b), r, mitZaehlen, QString()));
            };
            alle(tabelle);
            {
                const TContLogAlle::ZaehlAbbild z(*regeln);
                ASSERT_TRUE(regeln->zaehltImSpeicher());
                alle(abbild);
            }
            EXPECT_EQ(abbild, tabelle) << "kind " << int(k) << " MP " << int(multiPro);
            for (const Ergebnis& e : tabelle)
                gezaehlt += e.wert > 0;
        }
    }
    // The log must count something, or the comparison shows nothing.
    EXPECT_GT(gezaehlt, 40);
}

// The memory gives each QSO as the table does, also one whose image lacks its day (it comes from the row's
// date text) and one whose image was rewritten past the walk.
TEST_F(ZaehlAbbildTest, TheMemoryGivesEveryQsoAsTheTableDoes)
{
    fuelle(30);
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    sql(QStringLiteral("UPDATE %1 SET DatumS = '%2' WHERE hrowID IN (2, 9)")
            .arg(tab, contestdb::datumText(tagNr(2024, 6, 3))));
    ContestQSOAbbild a(nummer);
    ASSERT_TRUE(a.geladen());
    TContLog neu;
    ASSERT_TRUE(log->FindByRef(9));
    neu = log->neuRecContestQSO;
    neu.setCALL(QStringLiteral("OE9NEU"));
    neu.setDatum(0);
    a.ersetzeBild(9, neu.bytes());
    ContestQSOTabelle t(nummer);
    t.schreibeBild(9, neu.bytes());
    const std::vector<TContLog> ausTabelle = alleDerTabelle(t), ausSpeicher = alleImSpeicher(a);
    ASSERT_EQ(ausSpeicher.size(), ausTabelle.size());
    for (size_t i = 0; i < ausTabelle.size(); ++i)
        EXPECT_EQ(ausSpeicher[i].bytes(), ausTabelle[i].bytes()) << "row " << i;
    int mitTag = 0;
    for (const TContLog& q : ausSpeicher)
        if (q.Datum() == tagNr(2024, 6, 3)) ++mitTag;
    EXPECT_EQ(mitTag, 2);
    EXPECT_EQ(ausSpeicher[7].CALL(), QStringLiteral("OE9NEU"));
}

// The day of an image without its own comes from the row's date text however many images lack it (one, some
// or all of them: the memory asks the date texts of a few rows each by itself, of many in one pass), with
// date texts that give no day (empty, NULL) among them.
TEST_F(ZaehlAbbildTest, ImagesWithoutTheirDayTakeItFromTheDateTextHoweverManyLackIt)
{
    fuelle(60);
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    sql(QStringLiteral("UPDATE %1 SET DatumS = '%2' WHERE hrowID % 4 = 1")
            .arg(tab, contestdb::datumText(tagNr(2024, 6, 3))));
    sql(QStringLiteral("UPDATE %1 SET DatumS = '' WHERE hrowID % 4 = 2").arg(tab));
    sql(QStringLiteral("UPDATE %1 SET DatumS = NULL WHERE hrowID % 4 = 3").arg(tab));
    // The image's day (4 bytes, little-endian) of every row or of every m-th one.
    const auto setzeTag = [&](int32_t tag, int m) {
        const quint32 le = qToLittleEndian(quint32(tag));
        const QByteArray b(reinterpret_cast<const char*>(&le), 4);
        const int ab = TContLog::Off::Datum;
        sql(QStringLiteral("UPDATE %1 SET Rec = substr(Rec, 1, %2) || x'%3' || substr(Rec, %4) WHERE hrowID % %5 = 0")
                .arg(tab)
                .arg(ab)
                .arg(QString::fromLatin1(b.toHex()))
                .arg(ab + 5)
                .arg(m));
    };
    setzeTag(tagNr(2024, 6, 1), 1);
    // Every m-th row's image loses its day (cumulative: each case adds rows to those of the one before).
    for (const int m : {53, 11, 3, 1}) {
        SCOPED_TRACE(m);
        setzeTag(0, m);
        ContestQSOAbbild a(nummer);
        ASSERT_TRUE(a.geladen());
        ContestQSOTabelle t(nummer);
        const std::vector<TContLog> ausTabelle = alleDerTabelle(t), ausSpeicher = alleImSpeicher(a);
        ASSERT_EQ(ausSpeicher.size(), ausTabelle.size());
        int ohneTag = 0, ausText = 0;
        for (size_t i = 0; i < ausTabelle.size(); ++i) {
            EXPECT_EQ(ausSpeicher[i].bytes(), ausTabelle[i].bytes()) << "row " << ausTabelle[i].Nummer();
            if (ausTabelle[i].Nummer() % m != 0) continue;
            if (ausTabelle[i].Datum() == 0) ++ohneTag;
            if (ausTabelle[i].Datum() == tagNr(2024, 6, 3)) ++ausText;
        }
        // Rows that took their day from the text, and at the end rows left without one: or the comparison shows
        // nothing.
        EXPECT_GT(ausText, 0);
        if (m == 1) EXPECT_GT(ohneTag, 0);
    }
}

// Each image is held as the table gives it whatever its stored length: a short one zero-filled behind its
// bytes, a long one cut, an empty or missing one all zeros. (The log is small enough that the memory it is
// read into comes from the heap, which the sanitizer fills with a pattern: a tail left unwritten shows.)
TEST_F(ZaehlAbbildTest, ImagesOfEveryStoredLengthAreHeldAsTheTableGivesThem)
{
    fuelle(12); // row 4 deleted
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    const struct
    {
        int id;
        const char* rec;
    } faelle[] = {{1, "substr(Rec, 1, 100)"},
                  {2, "substr(Rec, 1, 1)"},
                  {5, "x''"},
                  {6, "NULL"},
                  {7, "Rec || x'FFFEFDFCFBFAF9F8F7F6F5F4F3F2F1F0'"},
                  {9, "substr(Rec, 1, 215)"},
                  {11, "zeroblob(300)"}};
    for (const auto& f : faelle)
        sql(QStringLiteral("UPDATE %1 SET Rec = %2 WHERE hrowID = %3").arg(tab, QLatin1String(f.rec)).arg(f.id));
    ASSERT_EQ(sql(QStringLiteral("SELECT length(Rec) FROM %1 WHERE hrowID = 1").arg(tab)),
              QStringList{QStringLiteral("100")});
    ContestQSOAbbild a(nummer);
    ASSERT_TRUE(a.geladen());
    ContestQSOTabelle t(nummer);
    const std::vector<TContLog> ausTabelle = alleDerTabelle(t), ausSpeicher = alleImSpeicher(a);
    ASSERT_EQ(ausTabelle.size(), size_t(11));
    ASSERT_EQ(ausSpeicher.size(), ausTabelle.size());
    for (size_t i = 0; i < ausTabelle.size(); ++i)
        EXPECT_EQ(ausSpeicher[i].bytes(), ausTabelle[i].bytes()) << "row " << ausTabelle[i].Nummer();
    // The short images are not all zeros, or the comparison above shows nothing for them.
    EXPECT_NE(ausSpeicher[0].bytes(), QByteArray(TContLog::Size, '\0'));
    EXPECT_EQ(ausSpeicher[0].bytes().mid(100), QByteArray(TContLog::Size - 100, '\0'));
}

// An empty log is held as empty; a log that grew between two openings is held with every row of the second;
// texts longer than the room a row is given at first are held in full.
TEST_F(ZaehlAbbildTest, AnEmptyLogALogThatGrewAndLongTextsAreHeldInFull)
{
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    {
        ContestQSOAbbild leer(nummer);
        ASSERT_TRUE(leer.geladen());
        EXPECT_EQ(leer.anzahl(), 0);
        int gesehen = 0;
        leer.alle([&](TContLog&) {
            ++gesehen;
            return true;
        });
        EXPECT_EQ(gesehen, 0);
        EXPECT_FALSE(leer.Erste(2, eDBLimitAll, QString()));
        EXPECT_FALSE(leer.SearchCall(QStringLiteral("DL"), eDBLimitAll, eDBSearchAlle));
        EXPECT_FALSE(leer.einDOK(0, [](const QString&) { return true; }));
    }
    auto gleichDerTabelle = [&](int erwartet) {
        ContestQSOAbbild a(nummer);
        ASSERT_TRUE(a.geladen());
        EXPECT_EQ(a.anzahl(), erwartet);
        ContestQSOTabelle t(nummer);
        const std::vector<TContLog> ausTabelle = alleDerTabelle(t), ausSpeicher = alleImSpeicher(a);
        ASSERT_EQ(ausSpeicher.size(), ausTabelle.size());
        for (size_t i = 0; i < ausTabelle.size(); ++i)
            EXPECT_EQ(ausSpeicher[i].bytes(), ausTabelle[i].bytes()) << "row " << i;
    };
    fuelle(20); // row 4 deleted
    gleichDerTabelle(19);
    fuelle(25); // rows 24 and 41 deleted
    gleichDerTabelle(42);

    // Every call 200 characters long: the texts need more than three times the room a row is given at first.
    sql(QStringLiteral("UPDATE %1 SET Call = '%2' || hrowID").arg(tab, QString(200, QLatin1Char('K'))));
    ContestQSOAbbild a(nummer);
    ASSERT_TRUE(a.geladen());
    for (int id : {1, 17, 45}) {
        const QString call = QString(200, QLatin1Char('K')) + QString::number(id);
        ASSERT_TRUE(a.SearchCall(call, eDBLimitAll, eDBSearchAlle)) << id;
        EXPECT_EQ(a.neuRecContestQSO.Nummer(), id);
    }
    // The walk in call order meets every row once.
    int rows = 0;
    for (bool w = a.Erste(2, eDBLimitAll, QString()); w; w = a.Naechste(false, true))
        ++rows;
    EXPECT_EQ(rows, 42);
}

// Without DXCC multipliers the walk of kind 2 on a band counts only its QSOs (those not moved from another
// band). Held in memory, each band's count is the table's, also where a QSO's band column names another band
// than its image (the walk ends there), where one's band column is empty, and for a band without QSOs, in
// every counting mode of a band, whether the band column is read with the log or when first needed.
TEST_F(ZaehlAbbildTest, TheQsosOfABandWithoutDxccMultipliersAreTheTablesCount)
{
    fuelle(180);
    typ('o');
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    for (int schritt = 0; schritt < 3; ++schritt) {
        SCOPED_TRACE(schritt);
        if (schritt == 1) {
            // A QSO of band "b" whose row says band "e", sorted early among that band's rows by its DXCC.
            sql(QStringLiteral("UPDATE %1 SET Bandcode = 'e', DXCC = 'AA' WHERE hrowID = "
                               "(SELECT min(hrowID) FROM %1 WHERE Bandcode = 'b')")
                    .arg(tab));
        } else if (schritt == 2) {
            sql(QStringLiteral("UPDATE %1 SET Bandcode = NULL WHERE hrowID = (SELECT max(hrowID) FROM %1 WHERE "
                               "Bandcode = 'g')")
                    .arg(tab));
        }
        for (uint8_t multiPro : {uint8_t(0), uint8_t(2)}) {
            TContestRec r;
            r.MultiSet = byteSet({4, 18});
            r.MultiPro = multiPro;
            auto alle = [&] {
                std::vector<Ergebnis> e;
                for (char b : {'b', 'e', 'g', 'x'})
                    e.push_back(zaehle(2, uint8_t(b), r, true, QString()));
                return e;
            };
            const std::vector<Ergebnis> tabelle = alle();
            for (bool mitBand : {false, true}) {
                const TContLogAlle::ZaehlAbbild z(*regeln, false, mitBand);
                ASSERT_TRUE(regeln->zaehltImSpeicher());
                EXPECT_EQ(alle(), tabelle) << "MP " << int(multiPro) << (mitBand ? ", band read with the log" : "");
            }
            // The log must count QSOs on the bands, or the comparison shows nothing; band "e" of the second
            // step on ends at that QSO.
            EXPECT_GT(tabelle[0].qsos, 20);
            EXPECT_EQ(tabelle[1].qsos > 20, schritt == 0);
            EXPECT_GT(tabelle[2].qsos, 20);
            EXPECT_EQ(tabelle[3].qsos, 0);
            for (const Ergebnis& e : tabelle)
                EXPECT_EQ(e.wert, 0);
        }
    }
}

// Every QSO walked gives its own value of a kind, also where it differs from the QSO before it in key order only
// in the last character its fields hold (or, for a prefix of DL stations, only in the DXCC): each distinct
// value counts once, over the table, held in memory and lean.
TEST_F(ZaehlAbbildTest, ValuesThatDifferInTheirLastCharacterCountEach)
{
    typ('o');
    const struct
    {
        uint8_t kind;
        std::function<void(TContLog&, int)> setze;
        int erwartet;
    } faelle[] = {
        {1, [](TContLog& q, int i) { q.setPrefix(QStringLiteral("ABCDE%1").arg(i)); }, 3},
        {2, [](TContLog& q, int i) { q.setDXCC(QStringLiteral("ABCDE%1").arg(i)); }, 3},
        {4,
         [](TContLog& q, int i) {
             q.setDOK1(QStringLiteral("ABCDEF"));
             q.setDOK2(QStringLiteral("G%1").arg(i));
         },
         3},
        {6, [](TContLog& q, int i) { q.setLOC_(QStringLiteral("JO31A%1").arg(QChar(u'A' + i))); }, 3},
        {10, [](TContLog& q, int i) { q.setCALL(QStringLiteral("DL1ABCDEFGH%1").arg(i)); }, 3},
        {15,
         [](TContLog& q, int i) {
             q.setWAZ_USStaat(QStringLiteral("1%1").arg(i));
             q.setCMulti(q.WAZ_USStaat());
         },
         3},
        {16,
         [](TContLog& q, int i) {
             q.setCall2(QStringLiteral("ABCDE%1").arg(i));
             q.setCMulti(q.Call2());
         },
         3},
        {18,
         [](TContLog& q, int i) {
             q.setDOK1(QString(QChar(u'A' + i)) + QStringLiteral("01"));
             q.setDistrict(uint8_t('A' + i));
         },
         3},
        // The first two share their prefix; only the second is a DL station's by its record (the rows all say
        // DL, so that the walk of DL prefixes meets the first one too).
        {22,
         [](TContLog& q, int i) {
             q.setPrefix(i < 2 ? QStringLiteral("ABCDE1") : QStringLiteral("ABCDE2"));
             q.setDXCC(i == 0 ? QStringLiteral("OK") : QStringLiteral("DL"));
         },
         2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.kind));
        sql(QStringLiteral("DELETE FROM %1").arg(contestdb::tabellenName(enumContest::eContestQSO, nummer)));
        for (int i = 0; i < 3; ++i) {
            log->Clear();
            TContLog& q = log->neuRecContestQSO;
            q.setCALL(QStringLiteral("DL%1AA").arg(i));
            q.setDatum(tagNr(2024, 6, 1));
            q.setZeit(1200 + i);
            q.setBandcode('b');
            q.setMode(QStringLiteral("SSB"));
            f.setze(q, i);
            ASSERT_TRUE(log->Add());
        }
        if (f.kind == 22)
            sql(QStringLiteral("UPDATE %1 SET DXCC = 'DL'")
                    .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer)));
        TContestRec r;
        r.MultiSet = byteSet({f.kind});
        r.MultiPro = 0;
        if (f.kind == 18)
            for (size_t i = 0; i < 3; ++i)
                r.DistriktMultiErlaubtArray[i] = QChar(u'A' + int(i));
        const Ergebnis tabelle = zaehle(f.kind, 'b', r, true, QString());
        EXPECT_EQ(tabelle.wert, f.erwartet);
        for (bool schlank : {false, true}) {
            const TContLogAlle::ZaehlAbbild z(*regeln, schlank);
            ASSERT_TRUE(regeln->zaehltImSpeicher());
            EXPECT_EQ(zaehle(f.kind, 'b', r, true, QString()), tabelle) << (schlank ? "lean" : "held");
        }
    }
}

TEST_F(ZaehlAbbildTest, SearchesForOneValueStillAskTheTable)
{
    fuelle(40);
    TContestRec r;
    r.MultiSet = byteSet({2, 3});
    const TContLogAlle::ZaehlAbbild z(*regeln);
    uint16_t q = 0;
    int16_t a = 0, b = 0, c = 0;
    // "OK" is in the pool of DXCC values, "XX" is not.
    int gefunden = 0;
    for (char band : {'b', 'e', 'g'})
        gefunden += regeln->_prim_Zaehle_Multi_auf_Band(2, uint8_t(band), q, a, b, c, false, false, r, *multies,
                                                        QStringLiteral("OK"), QString(), *kopfDb, *fenster, nullptr);
    EXPECT_GT(gefunden, 0);
    EXPECT_EQ(regeln->_prim_Zaehle_Multi_auf_Band(2, 'b', q, a, b, c, false, false, r, *multies, QStringLiteral("XX"),
                                                  QString(), *kopfDb, *fenster, nullptr),
              0);
}

} // namespace

// Where no DOK of a band can make a district, the count of districts on that band is 0 without a walk; a DOK
// that can lies on another band only. Held in memory, lean and over the table, each band's count is the same:
// 0 on the band whose DOKs do not count, the district on the band whose DOK does.
TEST_F(ZaehlAbbildTest, DistrictsCountOnlyOnTheBandWhoseDokCanMakeOne)
{
    auto qso = [&](const char* call, char band, const char* dok) { dokQso(call, band, dok, true); };
    // Type 'o': a DOK of "Z" never makes a district; "K44" does where "K" is listed.
    typ('o');
    for (int i = 0; i < 6; ++i)
        qso("DL1AA", 'b', i % 2 ? "Z30" : "Z31");
    qso("DL2BB", 'e', "Z30");
    qso("DL3CC", 'e', "K44");
    qso("DL4DD", 'g', "Z31");
    TContestRec r;
    r.MultiSet = byteSet({4, 18});
    r.MultiPro = 0;
    r.DistriktMultiErlaubtArray[0] = QLatin1Char('K');
    r.DistriktMultiErlaubtArray[1] = QLatin1Char('Z');
    auto alle = [&] {
        std::vector<Ergebnis> e;
        for (char b : {'b', 'e', 'g'})
            for (bool mitZaehlen : {false, true})
                e.push_back(zaehle(18, uint8_t(b), r, mitZaehlen, QString()));
        return e;
    };
    const std::vector<Ergebnis> tabelle = alle();
    ASSERT_EQ(tabelle.size(), size_t(6));
    EXPECT_EQ(tabelle[0].wert, 0);
    EXPECT_EQ(tabelle[2].wert, 1);
    EXPECT_EQ(tabelle[2].werte, QStringList{QStringLiteral("K")});
    EXPECT_EQ(tabelle[4].wert, 0);
    for (bool schlank : {false, true}) {
        const TContLogAlle::ZaehlAbbild z(*regeln, schlank);
        ASSERT_TRUE(regeln->zaehltImSpeicher());
        EXPECT_EQ(alle(), tabelle) << (schlank ? "lean" : "held");
    }
}

// Held whole, the DOKs asked whether one of them can make a district are the different DOK fields of the QSOs'
// images, of the band each image names (0: of the log), each once in the order of their first QSO; asked again,
// the same. An image rewritten past the walk (the points recount) is asked with its new DOK.
TEST_F(ZaehlAbbildTest, TheDoksAskedForADistrictAreEachDifferentOneOfTheBandOnce)
{
    auto qso = [&](const char* call, char band, const char* dok) { dokQso(call, band, dok, false); };
    typ('o');
    qso("DL1AA", 'b', "Z31");
    qso("DL1AB", 'b', "Z30");
    qso("DL1AC", 'b', "Z31");
    qso("DL2BB", 'e', "Z30");
    qso("DL3CC", 'e', "K44");
    qso("DL4DD", 'g', "Z31");
    qso("DL5EE", 'e', "k44");
    ContestQSOAbbild a(nummer);
    ASSERT_TRUE(a.geladen());
    const auto gefragt = [&](uint8_t bc, const QString& zaehlt) {
        QStringList doks;
        const bool ja = a.einDOK(bc, [&](const QString& d) {
            doks << d;
            return d == zaehlt;
        });
        return std::make_pair(ja, doks);
    };
    const auto liste = [](std::initializer_list<const char*> l) {
        QStringList s;
        for (const char* d : l)
            s << QLatin1String(d);
        return s;
    };
    const struct
    {
        uint8_t band;
        QStringList doks;
    } faelle[] = {{uint8_t('b'), liste({"Z31", "Z30"})},
                  {uint8_t('e'), liste({"Z30", "K44", "k44"})},
                  {uint8_t('g'), liste({"Z31"})},
                  {uint8_t('x'), {}},
                  {0, liste({"Z31", "Z30", "K44", "k44"})}};
    for (int runde = 0; runde < 2; ++runde)
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << "band " << int(f.band) << ", round " << runde);
            EXPECT_EQ(gefragt(f.band, QString()), std::make_pair(false, f.doks));
            // Where one counts, the asking stops there.
            if (!f.doks.isEmpty()) EXPECT_EQ(gefragt(f.band, f.doks.first()), std::make_pair(true, f.doks.mid(0, 1)));
        }
    // DL1AC on band "b" (a DOK met before it there) rewritten to DOK "K46", DL1AB only in its points.
    qint64 dl1ac = 0, dl1ab = 0;
    QByteArray neu3, neu1;
    a.alle([&](TContLog& q) {
        if (q.CALL() == QLatin1String("DL1AC")) {
            dl1ac = q.Nummer();
            q.setDOK1(QStringLiteral("K46"));
            neu3 = q.bytes();
        } else if (q.CALL() == QLatin1String("DL1AB")) {
            dl1ab = q.Nummer();
            q.setPkt(uint16_t(q.Pkt() + 7));
            neu1 = q.bytes();
        }
        return true;
    });
    ASSERT_GT(dl1ac, 0);
    ASSERT_GT(dl1ab, 0);
    a.ersetzeBild(dl1ab, neu1);
    EXPECT_EQ(gefragt(uint8_t('b'), QString()).second, liste({"Z31", "Z30"}));
    a.ersetzeBild(dl1ac, neu3);
    EXPECT_EQ(gefragt(uint8_t('b'), QStringLiteral("K46")), std::make_pair(true, liste({"Z31", "Z30", "K46"})));
    EXPECT_EQ(gefragt(0, QString()).second, liste({"Z31", "Z30", "K46", "K44", "k44"}));
    EXPECT_EQ(gefragt(uint8_t('g'), QString()).second, liste({"Z31"}));
}

// The letters a DOK is not asked for (nie): held and lean, every DOK that begins with one of them in either case is
// passed over, and every other DOK is asked as it is without them (lean in the order of the index, which does not
// tell case apart; DOKs that begin with a digit or another character are asked too). The answer follows.
TEST_F(ZaehlAbbildTest, TheDoksOfALetterNotAskedArePassedOverInEitherCase)
{
    typ('o');
    const struct
    {
        char band;
        const char* dok;
    } qsos[] = {{'b', "Z31"}, {'b', "z30"}, {'b', "123"}, {'b', "K44"}, {'e', "k45"}, {'e', "Y01"},
                {'e', "[1"},  {'e', "a12"}, {'e', "L10"}, {'g', "Z31"}, {'g', "B12"}};
    for (const auto& z : qsos)
        dokQso("DL1AA", z.band, z.dok, false);
    auto bit = [](char c) { return 1u << (c - 'A'); };
    for (bool schlank : {false, true}) {
        ContestQSOAbbild a(nummer, schlank);
        ASSERT_TRUE(a.geladen());
        const auto gefragt = [&](uint8_t bc, uint32_t nie, const QString& zaehlt) {
            QStringList doks;
            const bool ja = a.einDOK(
                bc,
                [&](const QString& d) {
                    doks << d;
                    return d == zaehlt;
                },
                nie);
            return std::make_pair(ja, doks);
        };
        const uint32_t nies[] = {
            0, bit('Z'), bit('K'), bit('K') | bit('Z'), bit('A') | bit('B') | bit('Y'), (1u << 26) - 1};
        for (uint8_t bc : {uint8_t(0), uint8_t('b'), uint8_t('e'), uint8_t('g'), uint8_t('x')})
            for (uint32_t nie : nies) {
                SCOPED_TRACE(testing::Message()
                             << (schlank ? "lean" : "held") << ", band " << int(bc) << ", nie " << nie);
                const QStringList alle = gefragt(bc, 0, QString()).second;
                QStringList soll;
                for (const QString& d : alle) {
                    const char16_t c = d.isEmpty() ? 0 : char16_t(d[0].toUpper().unicode());
                    if (!(c >= 'A' && c <= 'Z' && (nie & bit(char(c))))) soll << d;
                }
                EXPECT_EQ(gefragt(bc, nie, QString()), std::make_pair(false, soll));
                // A DOK asked that holds ends the asking there; one passed over is never found.
                for (const QString& d : alle) {
                    const bool gefragtWird = soll.contains(d);
                    EXPECT_EQ(gefragt(bc, nie, d),
                              std::make_pair(gefragtWird, gefragtWird ? soll.mid(0, soll.indexOf(d) + 1) : soll))
                        << d.toStdString();
                }
            }
        // Without letters left out every DOK of the log is asked, each once ("Z31" is on two bands).
        EXPECT_EQ(gefragt(0, 0, QString()).second.size(), 10) << (schlank ? "lean" : "held");
    }
}

// The QSOs of each band, counted once for all bands of the held log, follow an image rewritten past the walk:
// after each rewrite the held log answers every band as a log read anew from the table that holds the same
// images.
TEST_F(ZaehlAbbildTest, TheQsosOfEachBandFollowARewrittenImage)
{
    auto qso = [&](const char* call, char band) { dokQso(call, band, "Z31", false); };
    typ('o');
    qso("DL1AA", 'b');
    qso("DL1AB", 'b');
    qso("DL1AC", 'b');
    qso("DL2BB", 'e');
    qso("DL3CC", 'e');
    const char baender[] = {'b', 'e', 'g'};
    const auto antworten = [&](ContestQSOAbbild& a) {
        std::vector<std::pair<bool, int>> v;
        for (char b : baender) {
            int n = -1;
            const bool ok = a.qsosAufBand(uint8_t(b), n);
            v.emplace_back(ok, ok ? n : -1);
        }
        return v;
    };
    const struct
    {
        const char* name;
        const char* call;
        std::function<void(TContLog&)> aendere;
        bool andereAntwort; // whether the answer of some band changes
    } faelle[] = {
        {"moved from another band", "DL1AB", [](TContLog& q) { q.setZuBand_alt(1); }, true},
        {"the image names another band", "DL2BB", [](TContLog& q) { q.setBandcode(uint8_t('g')); }, true},
        {"the move taken back", "DL1AB", [](TContLog& q) { q.setZuBand_alt(0); }, true},
        {"only its points", "DL3CC", [](TContLog& q) { q.setPkt(uint16_t(q.Pkt() + 3)); }, false},
    };
    ContestQSOTabelle tab(nummer);
    ContestQSOAbbild gehalten(nummer, false, true);
    ASSERT_TRUE(gehalten.geladen());
    EXPECT_EQ(antworten(gehalten), (std::vector<std::pair<bool, int>>{{true, 3}, {true, 2}, {true, 0}}));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<std::pair<bool, int>> vorher = antworten(gehalten);
        qint64 nr = 0;
        QByteArray bild;
        tab.alle([&](TContLog& q) {
            if (q.CALL() != QLatin1String(f.call)) return true;
            f.aendere(q);
            nr = q.Nummer();
            bild = q.bytes();
            return false;
        });
        ASSERT_GT(nr, 0);
        tab.schreibeBild(nr, bild);
        gehalten.ersetzeBild(nr, bild);
        ContestQSOAbbild neu(nummer, false, true);
        ASSERT_TRUE(neu.geladen());
        const std::vector<std::pair<bool, int>> erwartet = antworten(neu);
        EXPECT_EQ(antworten(gehalten), erwartet);
        EXPECT_EQ(erwartet != vorher, f.andereAntwort);
    }
}

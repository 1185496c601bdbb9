// The renumbering walks the log as a stream and tests for a gap with one query. Over a table of logs it must
// give exactly what the plain walk through the table object gave: the same stored rows, the same QSOs handed to
// the multiplier evaluation in the same order, the same clearing of the tables.
#include "contest/contlog_fixture.h"
#include "contestlog/QSOLoeschen.h"
#include "logdb/ContestQSOTabelle.h"
#include "support/QStringDruck.h"

#include <algorithm>
#include <vector>

namespace {

// ---- the renumbering as first written: both walks through the table object into vectors of whole records ----

std::vector<TContLog> nnAlleQSOs(TdbContest& log, int key)
{
    std::vector<TContLog> r;
    if (!log.Erste(key, eDBLimitAll, QString())) return r;
    do {
        r.push_back(log.neuRecContestQSO);
    } while (log.Naechste(false, true));
    return r;
}

bool nnHatLuecke(const std::vector<TContLog>& qsos)
{
    int32_t vorher = 0;
    for (const TContLog& q : qsos) {
        if (q.Nummer() - 1 > vorher) return true;
        vorher = q.Nummer();
    }
    return false;
}

bool nnLfdGesendet(const TContLog& q)
{
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(TContestFkt::GetRSTs(q), s1, s2, s3, s4);
    const QString n = QString::number(q.lfdNummer()).rightJustified(3, QLatin1Char('0'));
    return q.lfdNummer() > 0 && (s2.trimmed() == n || s3.trimmed() == n);
}

bool nnReferenz(const LogUmgebung& u, bool erzwingen, bool cmultianpassen)
{
    const TContestRec& r = *u.rec;
    if (u.multi.leeren) u.multi.leeren();
    const int nr = u.kopf->neuRecContestKopf.Nummer();
    TdbContest log(enumContest::eContestQSO, nr);
    const bool lfd = qsoloeschen::mitLfdNummer(r);
    if (lfd && log.UsedRecs() == 0) {
        log.LeereTabelle(false);
        return true;
    }
    const uint8_t typ = uint8_t(u.kopf->neuRecContestKopf.typ());
    const bool immerNeu = typ == 'E' || typ == 7;
    const std::vector<TContLog> qsos = nnAlleQSOs(log, lfd ? 4 : 1);
    bool voll = erzwingen || immerNeu;
    if (!voll && !lfd) voll = nnHatLuecke(nnAlleQSOs(log, 4));
    if (!voll) {
        if (typ == 'L' && u.multi.bandZaehlerLeeren) u.multi.bandZaehlerLeeren();
        for (TContLog q : qsos)
            if (u.multi.pruefe) u.multi.pruefe(q);
        return true;
    }
    ContestQSOTabelle tabelle(nr);
    const bool lfdBleibt = lfd || std::any_of(qsos.begin(), qsos.end(), nnLfdGesendet);
    contestdienste::ContestTransaktion t;
    log.LeereTabelle(false);
    int i = 0;
    for (TContLog q : qsos) {
        const int32_t vorherNr = q.Nummer();
        const QString alt = q.CMulti();
        const QString distrikt = TContLogAlle::GetDistriktBuchstabe(q.DOK1(), r);
        q.setDistrict(distrikt.isEmpty() ? uint8_t(0) : uint8_t(distrikt.at(0).toLatin1()));
        if (u.multi.pruefe) u.multi.pruefe(q);
        if (!alt.isEmpty()) {
            if (!cmultianpassen) q.setCMulti(alt);
        } else if (!immerNeu && !cmultianpassen) {
            q.setCMulti(alt);
        }
        if (!lfdBleibt) q.setlfdNummer(i + 1);
        log.Clear();
        log.neuRecContestQSO = q;
        if (!log.Add(eDBAddStd)) return false;
        if (lfd && !tabelle.setzeNummer(log.neuRecContestQSO.Nummer(), vorherNr)) return false;
        ++i;
    }
    return t.commit();
}

// ---- the cases ----

struct NnFall
{
    const char* name;
    char typ; // the header's type
    bool lfd; // a sent field of kind 7
    bool erzwingen, anpassen;
    QList<int> weg;        // record numbers deleted after the log was written (gaps)
    QList<int> verschoben; // QSOs moved to the end of the day (date order differs from the numbers)
    bool gesendet;         // the QSOs sent their serial number in the exchange
};

class NeuNummerierungTest : public ContLogTest
{
protected:
    QString tab() const { return contestdb::tabellenName(enumContest::eContestQSO, nummer); }

    // The same log every time: the table emptied, its numbering restarted, seven QSOs written.
    void baue(const NnFall& f)
    {
        ASSERT_TRUE(ausfuehren(QStringLiteral("DELETE FROM %1").arg(tab())));
        ausfuehren(QStringLiteral("DELETE FROM sqlite_sequence WHERE name='%1'").arg(tab()));
        const QStringList calls{"DL1A", "DL2B", "DL1A", "OK1C", "DL2B", "SP3D", "DL1A"};
        for (int i = 0; i < calls.size(); ++i) {
            log->Clear();
            TContLog& q = log->neuRecContestQSO;
            q.setCALL(calls[i]);
            q.setDatum(tagNr(2026, 6, 6));
            q.setZeit(f.verschoben.contains(i + 1) ? 80000 + i : 100 * (i + 1));
            q.setBandcode(uint8_t(i % 2 ? 'd' : 'e'));
            q.setMode(i % 3 ? QStringLiteral("SSB") : QStringLiteral("CW"));
            q.setlfdNummer(i + 1);
            q.setDOK1(i % 2 ? QStringLiteral("B%1").arg(i) : QStringLiteral("Z1%1").arg(i));
            q.setRSTs(f.gesendet ? QStringLiteral("59 %1").arg(i + 1, 3, 10, QLatin1Char('0')) : QStringLiteral("59"));
            // Some QSOs carry a mark already.
            if (i == 1 || i == 4) q.setCMulti(QStringLiteral("X"));
            ASSERT_TRUE(log->Add());
        }
        for (int n : f.weg)
            ASSERT_TRUE(ausfuehren(QStringLiteral("DELETE FROM %1 WHERE hrowID=%2").arg(tab()).arg(n)));
    }

    // Every column of every stored row, in record order, blobs in hex; then the numbering's next value.
    QStringList rohdaten() const
    {
        QStringList r;
        for (const QString& q : {QStringLiteral("SELECT * FROM %1 ORDER BY hrowID").arg(tab()),
                                 QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='%1'").arg(tab())}) {
            sqlite3_stmt* st = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(db(), q.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
            while (st && sqlite3_step(st) == SQLITE_ROW) {
                QStringList zellen;
                for (int i = 0; i < sqlite3_column_count(st); ++i) {
                    const QByteArray b(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                       sqlite3_column_bytes(st, i));
                    zellen << QString::number(sqlite3_column_type(st, i)) + QLatin1Char(':') +
                                  QString::fromLatin1(b.toHex());
                }
                r << zellen.join(QLatin1Char('|'));
            }
            sqlite3_finalize(st);
        }
        return r;
    }

    // What one renumbering did: its result, the stored rows, and every call of the evaluation (the QSO as it
    // was handed over), the clearing of the tables in between.
    QStringList lauf(const NnFall& f, const std::function<bool(const LogUmgebung&, bool, bool)>& nn)
    {
        baue(f);
        kopfDb->neuRecContestKopf.settyp(uint8_t(f.typ));
        TContestRec rec;
        rec.ZweitRSTs = f.lfd ? 7 : 0;
        QStringList protokoll;
        LogUmgebung u;
        u.rec = &rec;
        u.kopf = kopfDb.get();
        u.mitFortschritt = false;
        // The first QSO of a call in the log (as far as it is written) brings the multiplier "M".
        u.multi.pruefe = [&](TContLog& q) {
            protokoll << QStringLiteral("pruefe ") + QString::fromLatin1(q.bytes().toHex());
            TdbContest such(enumContest::eContestQSO, nummer);
            q.setCMulti(such.FindeCall(q.CALL()) ? QString() : QStringLiteral("M"));
        };
        u.multi.leeren = [&] { protokoll << QStringLiteral("leeren"); };
        u.multi.bandZaehlerLeeren = [&] { protokoll << QStringLiteral("band"); };
        const bool ok = nn(u, f.erzwingen, f.anpassen);
        protokoll << QStringLiteral("ok %1").arg(ok);
        protokoll << rohdaten();
        return protokoll;
    }
};

TEST_F(NeuNummerierungTest, TheStreamedWalkGivesWhatTheWalkOfTheTableObjectGave)
{
    const NnFall faelle[] = {
        {"in order", 'o', false, false, false, {}, {}, false},
        {"in order, moved", 'o', false, false, false, {}, {2, 5}, false},
        {"type L in order", 'L', false, false, false, {}, {3}, false},
        {"gap", 'o', false, false, false, {3}, {}, false},
        {"gap at the start", 'o', false, false, true, {1}, {}, false},
        {"only the last gone", 'o', false, false, false, {7}, {}, false},
        {"gap, moved, marks kept", 'o', false, false, false, {2, 6}, {1, 4}, false},
        {"gap, serial sent", 'o', false, false, false, {4}, {}, true},
        {"forced", 'o', false, true, false, {}, {6}, false},
        {"forced, marks new", 'o', false, true, true, {}, {}, true},
        {"type E", 'E', false, false, false, {}, {2}, false},
        {"type E, marks new", 'E', false, false, true, {5}, {}, false},
        {"type L forced", 'L', false, true, false, {2}, {}, false},
        {"serial number", 'o', true, false, false, {2}, {3}, false},
        {"serial number forced", 'o', true, true, true, {1, 5}, {4}, true},
        {"serial number, type E", 'E', true, false, false, {}, {1}, false},
        {"serial number, empty", 'o', true, false, false, {1, 2, 3, 4, 5, 6, 7}, {}, false},
        {"empty", 'o', false, false, false, {1, 2, 3, 4, 5, 6, 7}, {}, false},
    };
    for (const NnFall& f : faelle) {
        const QStringList alt = lauf(f, nnReferenz);
        const QStringList neu = lauf(f, qsoloeschen::NeuNummerierung);
        EXPECT_EQ(neu, alt) << f.name;
        // The case did something to look at.
        EXPECT_GE(alt.size(), 2) << f.name;
    }
}

// The end of the contest work renumbers as NeuNummerierung with false, false does; a log it does not rebuild it does
// not walk either.
TEST_F(NeuNummerierungTest, TheCloseRebuildsAsTheRenumberingAndLeavesALogInOrderUnwalked)
{
    const NnFall faelle[] = {
        {"in order", 'o', false, false, false, {}, {}, false},
        {"in order, moved", 'o', false, false, false, {}, {2, 5}, false},
        {"type L in order", 'L', false, false, false, {}, {3}, false},
        {"gap", 'o', false, false, false, {3}, {}, false},
        {"gap, moved, marks kept", 'o', false, false, false, {2, 6}, {1, 4}, false},
        {"gap, serial sent", 'o', false, false, false, {4}, {}, true},
        {"type E", 'E', false, false, false, {}, {2}, false},
        {"serial number", 'o', true, false, false, {2}, {3}, false},
        {"serial number, type E", 'E', true, false, false, {}, {1}, false},
        {"empty", 'o', false, false, false, {1, 2, 3, 4, 5, 6, 7}, {}, false},
    };
    for (const NnFall& f : faelle) {
        const QStringList alt = lauf(f, nnReferenz);
        const QStringList neu =
            lauf(f, [](const LogUmgebung& u, bool, bool) { return qsoloeschen::NeuNummerierungZumSchluss(u); });
        const bool umbau = f.typ == 'E' || (!f.lfd && !f.weg.isEmpty() && f.weg.size() < 7);
        if (umbau) {
            EXPECT_EQ(neu, alt) << f.name;
            EXPECT_TRUE(neu.filter(QStringLiteral("pruefe ")).size() > 0) << f.name;
        } else {
            // The same rows, one clearing of the tables and no evaluation at all.
            auto ohneLauf = [](QStringList l) {
                l.erase(std::remove_if(l.begin(), l.end(),
                                       [](const QString& z) {
                                           return z.startsWith(QLatin1String("pruefe ")) || z == QLatin1String("band");
                                       }),
                        l.end());
                return l;
            };
            EXPECT_EQ(neu, ohneLauf(alt)) << f.name;
            EXPECT_EQ(neu.filter(QStringLiteral("pruefe ")).size(), 0) << f.name;
        }
    }
}

} // namespace

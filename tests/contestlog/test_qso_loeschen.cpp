// Deleting a QSO and renumbering the log: the questions, the serial number kept for the next QSO, the
// rebuild in the log's order and its rollback when a write fails.
#include "contest/contlog_fixture.h"
#include "contestlog/QSOLoeschen.h"

#include <QSet>

using namespace qsoloeschen;

namespace {

class QSOLoeschenTest : public ContLogTest
{
protected:
    void SetUp() override
    {
        ContLogTest::SetUp();
        ASSERT_TRUE(kopfDb->FindeNr(nummer));
        u.rec = &rec;
        u.kopf = kopfDb.get();
        u.mitFortschritt = false;
        // A simple multiplier: the first QSO of a call in the log marks it "M". The search sees the log as
        // rebuilt so far.
        u.multi.pruefe = [this](TContLog& q) {
            ++bewertet;
            TdbContest such(enumContest::eContestQSO, nummer);
            q.setCMulti(such.FindeCall(q.CALL()) ? QString() : QStringLiteral("M"));
        };
        u.schreibeNaechsteLfdNr = [this](int n) { naechste = n; };
    }

    // (record number, call) of every QSO in record order.
    QStringList inhalt()
    {
        QStringList r;
        TdbContest t(enumContest::eContestQSO, nummer);
        if (!t.Erste(4, eDBLimitAll, QString())) return r;
        do {
            r << QStringLiteral("%1 %2").arg(t.neuRecContestQSO.Nummer()).arg(t.neuRecContestQSO.CALL());
        } while (t.Naechste(false, true));
        return r;
    }
    // The stored rows as they are on disk: every column of every row, blobs in hex.
    QStringList rohdaten() const
    {
        QStringList r;
        sqlite3_stmt* st = nullptr;
        const QString q = QStringLiteral("SELECT * FROM %1 ORDER BY hrowID")
                              .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer));
        EXPECT_EQ(sqlite3_prepare_v2(db(), q.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            QStringList zellen;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const QByteArray b(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
                zellen << QString::number(sqlite3_column_type(st, i)) + QLatin1Char(':') +
                              QString::fromLatin1(b.toHex());
            }
            r << zellen.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        return r;
    }
    void vierQSOs()
    {
        for (int i = 1; i <= 4; ++i)
            speichere(QStringLiteral("DL%1ABC").arg(i), tagNr(2026, 6, 6), 3600 * i, 'd', QStringLiteral("CW"), i, i,
                      i);
    }

    TContestRec rec;
    LogUmgebung u;
    int bewertet = 0;
    int naechste = -1;
};

TEST_F(QSOLoeschenTest, DeletingTheSecondOfFourClosesTheNumbers)
{
    vierQSOs();
    // The QSO being typed in the window's table is not touched by the delete.
    fenster->Clear();
    eingabe().setCALL(QStringLiteral("OK1NEU"));
    eingabe().setDOK1(QStringLiteral("X01"));
    const QByteArray eintrag = eingabe().bytes();
    meldungen.antworten = {true};
    const LoeschErgebnis e = LoescheQSO(u, 2);
    EXPECT_EQ(eingabe().bytes(), eintrag);
    EXPECT_TRUE(e.geloescht);
    EXPECT_FALSE(e.fehler);
    EXPECT_EQ(e.qso.CALL(), QStringLiteral("DL2ABC"));
    EXPECT_EQ(inhalt(), (QStringList{"1 DL1ABC", "2 DL3ABC", "3 DL4ABC"}));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Eintrag löschen: DL2ABC ?"));
    EXPECT_EQ(naechste, -1);
    EXPECT_EQ(rohdaten().size(), 3);
}

TEST_F(QSOLoeschenTest, AnsweringNoOrNoRowChangesNothing)
{
    vierQSOs();
    const QStringList vorher = rohdaten();
    ASSERT_EQ(vorher.size(), 4);
    meldungen.antworten = {false};
    EXPECT_FALSE(LoescheQSO(u, 2).geloescht);
    EXPECT_FALSE(LoescheQSO(u, 0).geloescht);
    EXPECT_FALSE(LoescheQSO(u, 99).geloescht);
    EXPECT_EQ(rohdaten(), vorher);
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
}

TEST_F(QSOLoeschenTest, AFailedWriteMidWayLeavesTheLogExactlyAsBefore)
{
    vierQSOs();
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    // The write-back of the fourth QSO fails.
    ASSERT_TRUE(ausfuehren(QStringLiteral("CREATE TRIGGER stoerung BEFORE INSERT ON %1 WHEN NEW.Call='DL4ABC' "
                                          "BEGIN SELECT RAISE(ABORT, 'gestoert'); END;")
                               .arg(tab)));
    const QStringList vorher = rohdaten();
    meldungen.antworten = {true};
    const LoeschErgebnis e = LoescheQSO(u, 2);
    EXPECT_FALSE(e.geloescht);
    EXPECT_TRUE(e.fehler);
    EXPECT_EQ(rohdaten(), vorher);
    bool gemeldet = false;
    for (const auto& a : meldungen.aufrufe)
        if (a.art == QLatin1String("fehler") && a.text == QLatin1String("Fehler beim Neuaufbau der Datenbank"))
            gemeldet = true;
    EXPECT_TRUE(gemeldet);
    // Once the fault is gone the same delete goes through.
    ASSERT_TRUE(ausfuehren(QStringLiteral("DROP TRIGGER stoerung;")));
    meldungen.antworten = {true};
    EXPECT_TRUE(LoescheQSO(u, 2).geloescht);
    EXPECT_EQ(inhalt(), (QStringList{"1 DL1ABC", "2 DL3ABC", "3 DL4ABC"}));
}

TEST_F(QSOLoeschenTest, AnExceptionInTheEvaluationRollsBackToo)
{
    vierQSOs();
    const QStringList vorher = rohdaten();
    u.multi.pruefe = [this](TContLog&) {
        if (++bewertet == 2) throw std::runtime_error("kaputt");
    };
    EXPECT_FALSE(NeuNummerierung(u, true, true));
    EXPECT_EQ(rohdaten(), vorher);
}

TEST_F(QSOLoeschenTest, RenumberingRebuildsOnlyOnAGap)
{
    // 1, 2, 4: a gap, rebuilt to 1, 2, 3 in date order.
    speichere(QStringLiteral("DL1A"), tagNr(2026, 6, 6), 100, 'd', QStringLiteral("CW"));
    speichere(QStringLiteral("DL2A"), tagNr(2026, 6, 6), 200, 'd', QStringLiteral("CW"));
    speichere(QStringLiteral("DL3A"), tagNr(2026, 6, 6), 300, 'd', QStringLiteral("CW"));
    speichere(QStringLiteral("DL4A"), tagNr(2026, 6, 6), 400, 'd', QStringLiteral("CW"));
    ASSERT_TRUE(ausfuehren(QStringLiteral("DELETE FROM %1 WHERE hrowID=3")
                               .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer))));
    EXPECT_TRUE(NeuNummerierung(u, false, false));
    EXPECT_EQ(inhalt(), (QStringList{"1 DL1A", "2 DL2A", "3 DL4A"}));
    // Without a gap: evaluated, nothing written.
    const QStringList vorher = rohdaten();
    bewertet = 0;
    EXPECT_TRUE(NeuNummerierung(u, false, false));
    EXPECT_EQ(bewertet, 3);
    EXPECT_EQ(rohdaten(), vorher);
}

TEST_F(QSOLoeschenTest, MultiplierMarksOfTheRebuild)
{
    // The second QSO of a call brings no multiplier; the first one does.
    speichere(QStringLiteral("DL1A"), tagNr(2026, 6, 6), 100, 'd', QStringLiteral("CW"));
    speichere(QStringLiteral("DL1A"), tagNr(2026, 6, 6), 200, 'd', QStringLiteral("CW"));
    struct Fall
    {
        bool anpassen;
        char typ;
        QStringList marken;
    };
    for (const Fall& f : {Fall{true, 'o', {"M", ""}}, Fall{false, 'o', {"", ""}}, Fall{false, 'E', {"M", ""}}}) {
        kopfDb->neuRecContestKopf.settyp(uint8_t(f.typ));
        // Stored marks are empty before each run.
        for (int nr : {1, 2}) {
            ASSERT_TRUE(log->reloadRef(nr));
            log->neuRecContestQSO.setCMulti(QString());
            ASSERT_TRUE(log->Change());
        }
        EXPECT_TRUE(NeuNummerierung(u, true, f.anpassen));
        QStringList marken;
        for (int nr : {1, 2}) {
            ASSERT_TRUE(log->reloadRef(nr));
            marken << log->neuRecContestQSO.CMulti();
        }
        EXPECT_EQ(marken, f.marken) << f.typ << f.anpassen;
    }
}

TEST_F(QSOLoeschenTest, WithASentSerialNumberTheNumbersStay)
{
    rec.ZweitRSTs = 7;
    vierQSOs();
    meldungen.antworten = {true};
    EXPECT_TRUE(LoescheQSO(u, 2).geloescht);
    // Not the newest QSO: no number question, the other QSOs keep their numbers.
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(inhalt(), (QStringList{"1 DL1ABC", "3 DL3ABC", "4 DL4ABC"}));
    // The last QSO deleted: the number question; No keeps the next number above it.
    meldungen.antworten = {true, false};
    EXPECT_TRUE(LoescheQSO(u, 4).geloescht);
    ASSERT_EQ(meldungen.aufrufe.size(), 3u);
    EXPECT_EQ(meldungen.aufrufe[2].caption, QStringLiteral("Contest"));
    EXPECT_EQ(meldungen.aufrufe[2].ueberschrift, QStringLiteral("lfd.Nummer beibehalten?"));
    EXPECT_EQ(naechste, 5);
    EXPECT_EQ(inhalt(), (QStringList{"1 DL1ABC", "3 DL3ABC"}));
    // Yes: nothing kept.
    naechste = -1;
    meldungen.antworten = {true, true};
    EXPECT_TRUE(LoescheQSO(u, 3).geloescht);
    EXPECT_EQ(naechste, -1);
    // An empty log with a serial number field is only emptied.
    meldungen.antworten = {true};
    EXPECT_TRUE(LoescheQSO(u, 1).geloescht);
    EXPECT_TRUE(inhalt().isEmpty());
}

TEST(QSOLoeschenNummer, KeptNumberByFieldKind)
{
    TContLog q;
    q.setlfdNummer(10);
    q.setNrAufBand(20);
    q.setNrAufMode(30);
    struct Fall
    {
        int zweit, dritt;
        bool swl;
        int erwartet;
    };
    for (const Fall& f : {Fall{7, 0, false, 11}, Fall{0, 7, false, 11}, Fall{13, 0, false, 21}, Fall{0, 13, false, 21},
                          Fall{11, 0, false, 31}, Fall{0, 11, false, 31}, Fall{7, 0, true, 0}, Fall{0, 0, false, 0}}) {
        TContestRec r;
        r.ZweitRSTs = f.zweit;
        r.DrittRSTs = f.dritt;
        r.SWLMode = f.swl;
        EXPECT_EQ(naechsteNummerNachLoeschen(r, q), f.erwartet) << f.zweit << ' ' << f.dritt;
    }
}

} // namespace

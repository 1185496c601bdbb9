// Deleting a QSO and renumbering the log: the questions, the serial number kept for the next QSO, the
// rebuild in the log's order and its rollback when a write fails.
#include "contest/contlog_fixture.h"
#include "contestlog/QSOLoeschen.h"
#include "contestlog_fenster/QSOLoeschenFragen.h"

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
    const LoeschErgebnis e = LoescheNachFrage(u, 2);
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
    EXPECT_FALSE(LoescheNachFrage(u, 2).geloescht);
    EXPECT_FALSE(LoescheNachFrage(u, 0).geloescht);
    EXPECT_FALSE(LoescheNachFrage(u, 99).geloescht);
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
    const LoeschErgebnis e = LoescheNachFrage(u, 2);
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
    EXPECT_TRUE(LoescheNachFrage(u, 2).geloescht);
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
    EXPECT_TRUE(LoescheNachFrage(u, 2).geloescht);
    // Not the newest QSO: no number question, the other QSOs keep their numbers.
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(inhalt(), (QStringList{"1 DL1ABC", "3 DL3ABC", "4 DL4ABC"}));
    // The last QSO deleted: the number question; No keeps the next number above it.
    meldungen.antworten = {true, false};
    EXPECT_TRUE(LoescheNachFrage(u, 4).geloescht);
    ASSERT_EQ(meldungen.aufrufe.size(), 3u);
    EXPECT_EQ(meldungen.aufrufe[2].caption, QStringLiteral("Contest"));
    EXPECT_EQ(meldungen.aufrufe[2].ueberschrift, QStringLiteral("lfd.Nummer beibehalten?"));
    EXPECT_EQ(naechste, 5);
    EXPECT_EQ(inhalt(), (QStringList{"1 DL1ABC", "3 DL3ABC"}));
    // Yes: nothing kept.
    naechste = -1;
    meldungen.antworten = {true, true};
    EXPECT_TRUE(LoescheNachFrage(u, 3).geloescht);
    EXPECT_EQ(naechste, -1);
    // An empty log with a serial number field is only emptied.
    meldungen.antworten = {true};
    EXPECT_TRUE(LoescheNachFrage(u, 1).geloescht);
    EXPECT_TRUE(inhalt().isEmpty());
}

// The model says what it would ask and asks nothing itself; it deletes with the answers it is handed.
TEST_F(QSOLoeschenTest, TheModelAsksNothingAndObeysTheAnswers)
{
    rec.ZweitRSTs = 7;
    vierQSOs();
    // The newest QSO: the delete question, then the number question.
    const LoeschFragen f = FragenZumLoeschen(u, 4);
    ASSERT_TRUE(f.gefunden);
    EXPECT_EQ(f.qso.CALL(), QStringLiteral("DL4ABC"));
    EXPECT_EQ(f.loeschen.caption, QString());
    EXPECT_EQ(f.loeschen.ueberschrift, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(f.loeschen.text, QStringLiteral("Eintrag löschen: DL4ABC ?"));
    EXPECT_TRUE(f.loeschen.vorgabe);
    ASSERT_TRUE(f.nummer.has_value());
    EXPECT_EQ(f.nummer->caption, QStringLiteral("Contest"));
    EXPECT_EQ(f.nummer->ueberschrift, QStringLiteral("lfd.Nummer beibehalten?"));
    EXPECT_EQ(f.nummer->text, QStringLiteral("Soll die lfd. Nummer dieses QSOs für das nächste QSO genutzt werden?"));
    EXPECT_FALSE(f.nummer->vorgabe);
    // Not the newest: no number question; no QSO: nothing to ask.
    EXPECT_FALSE(FragenZumLoeschen(u, 2).nummer.has_value());
    EXPECT_FALSE(FragenZumLoeschen(u, 99).gefunden);

    struct Fall
    {
        bool loeschen, nummerWiederVergeben;
        bool geloescht;
        int naechste; // kept for the next QSO; -1: nothing written
    };
    const Fall faelle[] = {
        {false, false, false, -1},
        {true, true, true, -1},
        {true, false, true, 5},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.loeschen << fall.nummerWiederVergeben);
        TdbContest(enumContest::eContestQSO, nummer).LeereTabelle(false);
        vierQSOs();
        ASSERT_EQ(inhalt().size(), 4);
        naechste = -1;
        meldungen.aufrufe.clear();
        const LoeschErgebnis e = LoescheQSO(u, 4, {fall.loeschen, fall.nummerWiederVergeben});
        EXPECT_EQ(e.geloescht, fall.geloescht);
        EXPECT_FALSE(e.fehler);
        EXPECT_EQ(e.qso.CALL(), QStringLiteral("DL4ABC"));
        EXPECT_EQ(inhalt().size(), fall.geloescht ? 3 : 4);
        EXPECT_EQ(naechste, fall.naechste);
        EXPECT_TRUE(meldungen.aufrufe.empty());
    }
}

// A delete the database refuses comes back as the value: the window shows the database's error in the box, then
// the message, after the question; the log stays as it was.
TEST_F(QSOLoeschenTest, ARefusedDeleteComesBackAsAValueAndTheWindowTellsIt)
{
    vierQSOs();
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(ausfuehren(
        QStringLiteral("CREATE TRIGGER nein BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'verweigert'); END;")
            .arg(tab)));
    const QStringList vorher = rohdaten();
    const LoeschErgebnis e = LoescheQSO(u, 2, {true, true});
    EXPECT_FALSE(e.geloescht);
    EXPECT_TRUE(e.fehler);
    EXPECT_EQ(e.speicherFehler.code, TSpeicherErgebnis::Code::Schluessel);
    EXPECT_TRUE(e.speicherFehler.text.startsWith(tab + QLatin1Char(' '))) << e.speicherFehler.text.toStdString();
    EXPECT_TRUE(e.speicherFehler.text.contains(QLatin1String("verweigert")));
    EXPECT_EQ(e.meldung, QStringLiteral("Der Eintrag konnte nicht gelöscht werden."));
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_EQ(rohdaten(), vorher);

    meldungen.antworten = {true};
    EXPECT_TRUE(LoescheNachFrage(u, 2).fehler);
    ASSERT_EQ(meldungen.aufrufe.size(), 3u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("frage"));
    EXPECT_EQ(meldungen.aufrufe[1].art, QStringLiteral("fehlerbox"));
    EXPECT_EQ(meldungen.aufrufe[1].text, e.speicherFehler.text);
    EXPECT_EQ(meldungen.aufrufe[2].art, QStringLiteral("fehler"));
    EXPECT_EQ(meldungen.aufrufe[2].text, e.meldung);
    EXPECT_EQ(rohdaten(), vorher);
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

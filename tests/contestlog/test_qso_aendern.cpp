// The dialog "QSO ändern": nothing is written without an edit, only changed fields are written, the points
// come from the log's points function, Esc cancels and a failed write is reported.
#include "contest/ContestFkt.h"
#include "contest/contlog_fixture.h"
#include "contestlog_fenster/QSOAendern.h"
#include "core/ToSetups.h"
#include "refdata/dbPrefix.h"
#include "refdata/dbPrefixDat.h"
#include "refdata/dbPrefixSql.h"
#include "refdata_fenster/DatenPrefixListe.h"
#include "refdata_fenster/RefdataFenster.h"
#include "support/ScopedGlobal.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The fixture sets a contest with modes CW/SSB and bands d/f, then rewrites its one QSO to carry
// an unlisted mode, reports, a QTH and an odd frequency. The points function returns the call's
// length, so the stored points show which QSO it saw.
class QSOAendernTest : public ContLogTest
{
protected:
    void SetUp() override
    {
        ContLogTest::SetUp();
        ASSERT_TRUE(kopfDb->FindeNr(nummer));
        rec.ModeArray[0] = QStringLiteral("CW");
        rec.ModeArray[1] = QStringLiteral("SSB");
        rec.BandArray[0] = QLatin1Char('d');
        rec.BandArray[1] = QLatin1Char('f');
        rec.ZweitRSTr = 7;
        // A QSO with a mode outside the contest's list, seconds in its time, a received report with a
        // serial part "NM" and a frequency that has no short decimal form.
        speichere(QStringLiteral("DL1ABC"), tagNr(2026, 6, 6), 3600 + 125, 'd', QStringLiteral("RTTY"), 12, 1, 1);
        TContLog q = log->neuRecContestQSO;
        TContestFkt::SetRSTs(QStringLiteral("599012"), q);
        TContestFkt::SetRSTr(QStringLiteral("599NM"), q);
        q.setNameQTH(QStringLiteral("Hans"));
        q.setfreq(3.5259999f);
        q.setPkt(1);
        log->neuRecContestQSO = q;
        // The extra fields are written back with Change before fenster reloads row 1, so the
        // controller reads the full QSO.
        ASSERT_TRUE(log->Change());
        ASSERT_TRUE(fenster->reloadRef(1));
        um.rec = &rec;
        um.kopf = kopfDb.get();
        um.dbQSO = fenster.get();
        um.eRSTr2 = true;
        // Points that show which QSO the function was given: the length of its call.
        um.punkte = [this](const TContestRec&, TdbContest&, TdbContest& qso, TdbPrefix*, TdbPrefix*, TdbPrefix*) {
            ++punkteAufrufe;
            return int(qso.neuRecContestQSO.CALL().size());
        };
    }
    QString roh() const
    {
        // The raw row holds the record blob in hex plus the Call, Mode and RSTr columns, so a
        // comparison catches any byte that changed.
        const QStringList r =
            sql(QStringLiteral(
                    "SELECT hex(Rec)||'|'||quote(Call)||'|'||quote(Mode)||'|'||quote(RSTr) FROM %1 WHERE hrowID=1")
                    .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer)));
        EXPECT_EQ(r.size(), 1);
        // A length over 400 guards against comparing two empty results.
        EXPECT_GT(r.value(0).size(), 400);
        return r.value(0);
    }
    TContLog gespeichert()
    {
        // A separate table object reads the row back, independent of fenster.
        TdbContest t(enumContest::eContestQSO, nummer);
        EXPECT_TRUE(t.reloadRef(1));
        return t.neuRecContestQSO;
    }
    // Runs the controller with an edit applied to the record in place of the form.
    TContestEingabeStd2Ctrl::Ergebnis aendern(const std::function<void(TContestEingabeStd2CtrlRec&)>& edit,
                                              bool bestaetigt = true)
    {
        // The dialog is replaced by the edit. Returning false means the user cancelled.
        um.zeigeDialog = [&](TContestEingabeStd2CtrlRec& r, TContestEingabeStd2Ctrl&) {
            edit(r);
            return bestaetigt;
        };
        TContestEingabeStd2Ctrl c(um);
        const auto e = c.Execute();
        // dosetze is copied out after Execute so that tests can check the recount flag.
        dosetze = c.dosetze;
        return e;
    }

    TContestRec rec;
    TContestEingabeStd2Ctrl::Umgebung um;
    int punkteAufrufe = 0;
    bool dosetze = false;
};

using E = TContestEingabeStd2Ctrl::Ergebnis;

TEST_F(QSOAendernTest, OpeningAndClosingWithoutEditsLeavesTheQSOByteIdentical)
{
    const QString vorher = roh();
    // A cancelled dialog and an unedited confirmed one both leave the row unwritten and the points
    // uncounted.
    EXPECT_EQ(aendern([](auto&) {}, false), E::abgebrochen);
    EXPECT_EQ(aendern([](auto&) {}, true), E::unveraendert);
    EXPECT_EQ(roh(), vorher);
    EXPECT_EQ(punkteAufrufe, 0);
    // The same through the form's edits: what it shows reads back as unchanged.
    um.zeigeDialog = [](TContestEingabeStd2CtrlRec& r, TContestEingabeStd2Ctrl& c) {
        TContestEingabeStd2Form f(&c);
        f.DatenInForm(r);
        f.DatenAusForm(r);
        return true;
    };
    TContestEingabeStd2Ctrl c(um);
    EXPECT_EQ(c.Execute(), E::unveraendert);
    EXPECT_EQ(roh(), vorher);
}

TEST_F(QSOAendernTest, TheRecordShowsTheQSO)
{
    TContestEingabeStd2Ctrl c(um);
    TContestEingabeStd2CtrlRec r;
    c.QSOInRec(r);
    EXPECT_EQ(r.eCall_s, QStringLiteral("DL1ABC"));
    EXPECT_EQ(r.ezeit_s, QStringLiteral("01:02"));
    EXPECT_EQ(r.eDatum_s, QStringLiteral("06.06.2026"));
    // The sent report "599012" shows its first part, 599.
    EXPECT_EQ(r.eRSTs1_s, QStringLiteral("599"));
    // The received report "599NM" shows its first part, 599.
    EXPECT_EQ(r.eRSTr1_s, QStringLiteral("599"));
    EXPECT_EQ(r.eName_s, QString());
    // NameQTH "Hans" has no ';', so it counts as the QTH and the name stays empty.
    EXPECT_EQ(r.eQTH_s, QStringLiteral("Hans"));
    EXPECT_EQ(r.lnummer_s, QStringLiteral("Nummer:   12"));
    EXPECT_EQ(r.lerstr_s, QStringLiteral("RSTr"));
    EXPECT_EQ(r.lemulti_s, QStringLiteral("DXCC"));
    EXPECT_EQ(r.mode_ts, (QStringList{"CW", "SSB"}));
    EXPECT_EQ(r.mode_i, 0); // RTTY is not listed: the first entry shows
}

TEST_F(QSOAendernTest, AnEditWritesOnlyThatFieldWithFreshPoints)
{
    const TContLog vorher = gespeichert();
    EXPECT_EQ(aendern([](auto& r) { r.eCall_s = QStringLiteral("DL1ABCD"); }), E::geschrieben);
    const TContLog q = gespeichert();
    EXPECT_EQ(q.CALL(), QStringLiteral("DL1ABCD"));
    // "DL1ABCD" has 7 characters, while the old call would give 6.
    EXPECT_EQ(q.Pkt(), 7); // the points function saw the changed QSO
    // Everything not edited is as it was: the unlisted mode, the seconds, the exchange, the frequency.
    EXPECT_EQ(q.Mode(), vorher.Mode());
    EXPECT_EQ(q.Zeit(), vorher.Zeit());
    EXPECT_EQ(q.Bandcode(), vorher.Bandcode());
    EXPECT_EQ(TContestFkt::GetRSTr(q), TContestFkt::GetRSTr(vorher));
    EXPECT_EQ(TContestFkt::GetRSTs(q), TContestFkt::GetRSTs(vorher));
    EXPECT_EQ(q.freq(), vorher.freq());
    EXPECT_EQ(q.NameQTH(), vorher.NameQTH());
}

TEST_F(QSOAendernTest, ChangedFieldsAndTheRecountFlag)
{
    struct Fall
    {
        const char* name;
        std::function<void(TContestEingabeStd2CtrlRec&)> edit;
        std::function<void(const TContLog&)> pruefe;
        bool dosetze;
    };
    const Fall faelle[] = {
        {"name", [](auto& r) { r.eName_s = QStringLiteral("Ute"); },
         [](const TContLog& q) { EXPECT_EQ(q.NameQTH(), QStringLiteral("Ute;Hans")); }, false},
        {"time", [](auto& r) { r.ezeit_s = QStringLiteral("02:30"); },
         [](const TContLog& q) { EXPECT_EQ(q.Zeit(), 9000); }, false},
        {"serial padded as on save", [](auto& r) { r.eRSTr2_s = QStringLiteral("7"); },
         [](const TContLog& q) { EXPECT_EQ(TContestFkt::GetRSTr(q), QStringLiteral("599007")); }, true},
        {"band",
         [](auto& r) {
             // Band index 1 is 'f' in BandArray, and band_tss takes the text the form lists at
             // that index.
             r.band_i = 1;
             r.band_tss = r.band_ts.value(1);
         },
         [](const TContLog& q) {
             EXPECT_EQ(q.Bandcode(), uint8_t('f'));
             // Changing the band keeps the unlisted mode RTTY.
             EXPECT_EQ(q.Mode(), QStringLiteral("RTTY"));
         },
         true},
        {"mode",
         [](auto& r) {
             r.mode_i = 1;
             r.mode_tss = QStringLiteral("SSB");
         },
         [](const TContLog& q) { EXPECT_EQ(q.Mode(), QStringLiteral("SSB")); }, true},
    };
    // The cases edit the same QSO in turn; reloadRef(1) gives each one the state the previous case
    // stored.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(fenster->reloadRef(1));
        EXPECT_EQ(aendern(f.edit), E::geschrieben);
        f.pruefe(gespeichert());
        // The recount flag is set for the received serial, the band and the mode, but not for the
        // name or the time.
        EXPECT_EQ(dosetze, f.dosetze);
    }
}

TEST_F(QSOAendernTest, AnUnreadableTimeOrAFailedWriteIsReportedAndNothingStored)
{
    const QString vorher = roh();
    // "25:99" is no valid time, so nothing is written and the result is fehler.
    EXPECT_EQ(aendern([](auto& r) { r.ezeit_s = QStringLiteral("25:99"); }), E::fehler);
    EXPECT_EQ(roh(), vorher);
    // The trigger aborts every UPDATE on the QSO table, so the next write fails in the database.
    ASSERT_TRUE(
        ausfuehren(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;")
                       .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer))));
    ASSERT_TRUE(fenster->reloadRef(1));
    EXPECT_EQ(aendern([](auto& r) { r.eName_s = QStringLiteral("Ute"); }), E::fehler);
    EXPECT_EQ(roh(), vorher);
    bool gemeldet = false;
    // meldungen records each message shown; the failed write must show the save error.
    for (const auto& a : meldungen.aufrufe)
        if (a.art == QLatin1String("fehler") && a.text == QLatin1String("Das QSO konnte nicht gespeichert werden."))
            gemeldet = true;
    EXPECT_TRUE(gemeldet);
}

TEST_F(QSOAendernTest, EscAndTheCancelButtonCancelTheForm)
{
    TContestEingabeStd2Ctrl c(um);
    TContestEingabeStd2CtrlRec r;
    c.QSOInRec(r);
    TContestEingabeStd2Form f(&c);
    f.DatenInForm(r);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("QSO ändern"));
    EXPECT_EQ(f.combomode->currentText(), QStringLiteral("CW"));
    // The second call field is hidden for this contest.
    EXPECT_FALSE(f.eCall2->isVisibleTo(&f));
    f.show();
    QTest::keyClick(&f, Qt::Key_Escape);
    // Esc leaves a modal result other than 1 and hides the form.
    EXPECT_NE(f.ModalResult(), 1);
    EXPECT_FALSE(f.isVisible());
    if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS")) {
        f.show();
        f.grab().save(QStringLiteral("/tmp/h27_qso_aendern.png"));
    }
}

TEST_F(QSOAendernTest, DxccButtonTakesTheDxccPickedFromThePrefixList)
{
    // A prefix table with one entity in the data folder.
    ToSetups setups;
    // The prefix data lives in the test's temporary folder.
    setups.Dirs.DirDaten = dir.path() + QLatin1Char('/');
    ScopedGlobal<ToSetups*> setupsGlobal(oSetups, &setups);
    ToDatPrefix dat;
    ScopedGlobal<ToDatPrefix*> datGlobal(oDatPrefix, &dat);
    verbindePrefixTabellen();
    {
        TdbPrefix p(ePrefix);
        p.Clear();
        p.SetPrefix(QStringLiteral("F"));
        p.SetDXCC(QStringLiteral("F"));
        p.SetCountry(QStringLiteral("France"));
        p.SetSel(QLatin1Char('H'));
        ASSERT_TRUE(p.Add(eDBAddStd));
    }
    erstelleRefdataFenster();

    TContestEingabeStd2Ctrl c(um);
    TContestEingabeStd2CtrlRec r;
    c.QSOInRec(r);
    TContestEingabeStd2Form f(&c);
    // Under any label but "DXCC" the button stays hidden.
    r.lemulti_s = QStringLiteral("Präfix");
    f.DatenInForm(r);
    EXPECT_FALSE(f.btnHoleDXCC->isVisibleTo(&f)); // only beside a DXCC field
    r.lemulti_s = QStringLiteral("DXCC");
    r.eMulti_s = QStringLiteral("DL");
    f.DatenInForm(r);
    EXPECT_TRUE(f.btnHoleDXCC->isVisibleTo(&f));
    // Cancelled: the field stays; taken: the DXCC of the row goes into the field.
    auto liste = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<TDatenListeForm*>(w); l && l->isVisible()) return l;
        return static_cast<TDatenListeForm*>(nullptr);
    };
    // The click blocks while the list is open, so the key press is queued before it and runs
    // inside the list's loop.
    QTimer::singleShot(0, [&] { QTest::keyClick(liste(), Qt::Key_Escape); });
    f.btnHoleDXCC->click();
    EXPECT_EQ(f.eMulti->text(), QStringLiteral("DL"));
    // The end button takes the current row, the only entry, so its DXCC "F" goes into the field.
    QTimer::singleShot(0, [&] { liste()->btnEndepv4->click(); });
    f.btnHoleDXCC->click();
    EXPECT_EQ(f.eMulti->text(), QStringLiteral("F"));

    // The reference data window is removed again after the test.
    entferneRefdataFenster();
}

} // namespace

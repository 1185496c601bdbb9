// The contest log window's actions on the stored log and its keys: deleting and changing a QSO from the list
// (renumbering, recount, the QSO being typed kept), the correction lists, the function and Alt keys, list mode,
// the band-plan notice, the multiplier looks and the layout rules.
#include "browse/BrowDBGridCtrl.h"
#include "browse/hpBrow.h"
#include "contest/ContestFkt.h"
#include "contest/contlog_fixture.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/EingabeHilfen.h"
#include "contestlog/QSOLoeschen.h"
#include "contestlog/contestlog_fenster_fixture.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "contestlog_fenster/KorrekturListe.h"
#include "contestlog_fenster/LogFkt.h"
#include "contestlog_fenster/MultiTafel.h"
#include "contestlog_fenster/QSOAendern.h"
#include "core/ToSetups.h"
#include "refdata/ToModi.h"
#include "support/BrowListe.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ContestLogAktionen : public ContestLogFensterTest
{
protected:
    void SetUp() override
    {
        ContestLogFensterTest::SetUp();
        vorherHilfe = hpHilfeZeigen;
        hpHilfeZeigen = [this](int n) { hilfe << n; };
    }
    void TearDown() override
    {
        hpHilfeZeigen = vorherHilfe;
        ContestLogFensterTest::TearDown();
    }

    // A log of contest 'o' with n stored QSOs DL1ABC, DL2ABC, ... (stored points 2 each), opened in the window.
    void oeffne(int n)
    {
        kopfUndRegeln(QLatin1Char('o'), 1, rec, QDate(2024, 6, 1));
        if (regelnAendern) regelnAendern(rec);
        ASSERT_TRUE(kopfDb->FindeNr(nummer));
        for (int i = 1; i <= n; ++i) {
            speichere(QStringLiteral("DL%1ABC").arg(i), tagNr(2024, 6, 1), 36000 + 60 * i,
                      char(rec.BandArray[0].toLatin1()), QStringLiteral("SSB"), i, i, i);
            log->neuRecContestQSO.setPkt(2);
            ASSERT_TRUE(log->Change());
        }
        if (vorFenster) vorFenster();
        ContestLogUmgebung umg{&rec, kopfDb.get(), zusDb.get(), {}, {}};
        umg.uhrUTC = [this] { return uhr; };
        umg.regelnEinrichten = [](TContLogAlle& r) { testRegelnEinrichten(r); };
        fenster_ = std::make_unique<TContestLogStd>(umg, 0);
        fenster_->dialoge().zeigeKorrektur = [this](TKorrekturstd& w) {
            korrekturen << int(w._was);
            if (inKorrektur) inKorrektur(w);
        };
        fenster_->dialoge().bandWahl = [](QChar vorwahl) { return vorwahl; };
        fenster_->dialoge().sucheKlein = [](TSucheQE_&) { return 1; }; // the small call search confirmed at once
        fenster_->preeingabe(0, false);
        fenster_->resize(1000, 640);
        fenster_->show();
        ed(EntryFeld::eCall)->setFocus();
    }
    // "number call" of every stored QSO in record order.
    QStringList inhalt() const
    {
        QList<TContLog> qsos;
        ladeLogQSOs(nummer, QString(), qsos);
        QStringList r;
        for (const TContLog& q : qsos)
            r << QStringLiteral("%1 %2").arg(q.Nummer()).arg(q.CALL());
        return r;
    }
    // The stored rows as bytes.
    QStringList roh() const
    {
        return sql(QStringLiteral("SELECT hrowID||'|'||hex(Rec)||'|'||quote(Call)||'|'||quote(Mode)||'|'||quote(RSTr) "
                                  "FROM %1 ORDER BY hrowID")
                       .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer)));
    }
    // The calls shown in the window's list.
    QStringList listenCalls() const
    {
        QStringList r;
        for (int i = 0; i < browliste::zeilen(fenster_->controls().BrowLogbuch); ++i)
            r << browliste::zelle(fenster_->controls().BrowLogbuch, i, 3).trimmed();
        return r;
    }
    void waehleZeile(int i) { browliste::waehle(fenster_->controls().BrowLogbuch, i); }
    // Run by oeffne after the QSOs are stored, before the window is made.
    std::function<void()> vorFenster;
    // The window is the active one, as for an operator at the keyboard.
    void aktiv()
    {
        fenster_->activateWindow();
        QApplication::setActiveWindow(fenster_.get());
        QApplication::processEvents();
    }
    QString fokus() const
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    // Types a QSO as an operator does: the call, Enter through the entry line (the DOK, date and time typed where
    // their edits take the cursor), until the list holds one QSO more.
    void tippeQSO(const QString& call, const QString& dok)
    {
        const int vorher = browliste::zeilen(fenster_->controls().BrowLogbuch);
        aktiv();
        ed(EntryFeld::eCall)->setFocus();
        for (int i = 0; i < 25 && browliste::zeilen(fenster_->controls().BrowLogbuch) == vorher; ++i) {
            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(e, nullptr) << fokus().toStdString();
            const QString n = e->objectName();
            QString t;
            if (n == QLatin1String("eCall") && e->text().isEmpty()) t = call;
            if (n == QLatin1String("eRSTr2")) t = dok;
            if (n.startsWith(QLatin1String("eDatum"))) t = uhr.date().toString(QStringLiteral("dd.MM.yyyy"));
            if (n.startsWith(QLatin1String("ezeit")) || n == QLatin1String("eZeitD"))
                t = uhr.time().toString(QStringLiteral("hh:mm"));
            if (!t.isEmpty()) {
                e->clear();
                QTest::keyClicks(e, t);
                if (n == QLatin1String("eCall")) fenster_->callTick();
            }
            QTest::keyClick(e, Qt::Key_Return);
        }
        ASSERT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), vorher + 1)
            << text(fenster_->controls().lhinweis).toStdString();
    }

    std::function<void(int)> vorherHilfe;
    QList<int> hilfe, korrekturen;
    std::function<void(TKorrekturstd&)> inKorrektur;
    std::function<void(TContestRec&)> regelnAendern;
};

// ---- delete ---------------------------------------------------------------------------------------------------

TEST_F(ContestLogAktionen, DeletingTheSecondOfFourRenumbersRecountsAndKeepsTheTypedQSO)
{
    oeffne(4);
    ASSERT_EQ(listenCalls(), (QStringList{"DL1ABC", "DL2ABC", "DL3ABC", "DL4ABC"}));
    // The score counts the points of the contest's rules: one per QSO here.
    EXPECT_EQ(fenster_->model()->ZeigeBandauswertung().Q, 4);
    EXPECT_EQ(fenster_->model()->ZeigeBandauswertung().P, 4);
    // A QSO is being typed while the list's QSO is deleted.
    QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DK9XY"));
    fenster_->callTick();
    QTest::keyClicks(ed(EntryFeld::eRSTr2), QStringLiteral("Z05"));

    // A write of the rebuild fails: the log stays exactly as it was and the error is shown.
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(ausfuehren(QStringLiteral("CREATE TRIGGER stoerung BEFORE INSERT ON %1 WHEN NEW.Call='DL4ABC' "
                                          "BEGIN SELECT RAISE(ABORT, 'gestoert'); END;")
                               .arg(tab)));
    const QStringList vorher = roh();
    waehleZeile(1);
    meldungen.antworten = {true};
    QTest::keyClick(fenster_->listeAnzeige(), Qt::Key_Delete);
    EXPECT_EQ(roh(), vorher);
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().text, QStringLiteral("Fehler beim Neuaufbau der Datenbank"));
    EXPECT_EQ(listenCalls().size(), 4);
    EXPECT_EQ(fenster_->model()->ZeigeBandauswertung().Q, 4);
    ASSERT_TRUE(ausfuehren(QStringLiteral("DROP TRIGGER stoerung;")));

    // The delete goes through: the numbers close up, the score is counted again, the typed QSO stays.
    waehleZeile(1);
    meldungen.aufrufe.clear();
    meldungen.antworten = {true};
    QTest::keyClick(fenster_->listeAnzeige(), Qt::Key_Delete);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Eintrag löschen: DL2ABC ?"));
    EXPECT_EQ(inhalt(), (QStringList{"1 DL1ABC", "2 DL3ABC", "3 DL4ABC"}));
    EXPECT_EQ(listenCalls(), (QStringList{"DL1ABC", "DL3ABC", "DL4ABC"}));
    const ScorePanel p = fenster_->model()->ZeigeBandauswertung();
    EXPECT_EQ(p.Q, 3);
    EXPECT_EQ(p.P, 3);
    EXPECT_EQ(text(fenster_->controls().ltotalqso), QStringLiteral("3 QSO"));
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DK9XY"));
    EXPECT_EQ(ed(EntryFeld::eRSTr2)->text(), QStringLiteral("Z05"));
    EXPECT_EQ(fenster_->model()->eintrag().CALL().isEmpty() ||
                  fenster_->model()->eintrag().CALL() == QLatin1String("DK9XY"),
              true)
        << fenster_->model()->eintrag().CALL().toStdString();

    // The typed QSO is saved with its own fields and none of another QSO.
    ed(EntryFeld::eRSTr2)->setFocus();
    QTest::keyClick(ed(EntryFeld::eRSTr2), Qt::Key_Return);
    ASSERT_EQ(fenster_->focusWidget(), ed(EntryFeld::eZeit));
    ed(EntryFeld::eZeit)->setText(QStringLiteral("12:30"));
    QTest::keyClick(ed(EntryFeld::eZeit), Qt::Key_Return);
    ed(EntryFeld::eDatum)->setText(QStringLiteral("01.06.2024"));
    QTest::keyClick(ed(EntryFeld::eDatum), Qt::Key_Return);
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    ASSERT_EQ(qsos.size(), 4);
    const TContLog& neu = qsos.back();
    EXPECT_EQ(neu.CALL(), QStringLiteral("DK9XY"));
    EXPECT_EQ(neu.DOK1().trimmed(), QStringLiteral("Z05"));
    EXPECT_EQ(neu.lfdNummer(), 5); // the serial numbers 1, 3, 4 stay: the next is 5
    EXPECT_EQ(neu.Zeit(), 12 * 3600 + 30 * 60);
}

TEST_F(ContestLogAktionen, DeleteWithoutARowOrAnsweredNoChangesNothing)
{
    oeffne(2);
    const QStringList vorher = roh();
    // A search that lists no QSO leaves the list without a current row.
    fenster_->ZeigeLog(QStringLiteral("QQQQ"));
    ASSERT_EQ(fenster_->aktuelleRef(), 0);
    fenster_->qsoLoeschen();
    EXPECT_TRUE(meldungen.aufrufe.empty());
    fenster_->ZeigeLog();
    waehleZeile(0);
    meldungen.antworten = {false};
    qobject_cast<QPushButton*>(fenster_->controls().btnLoeschen)->setEnabled(true);
    qobject_cast<QPushButton*>(fenster_->controls().btnLoeschen)->click();
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(roh(), vorher);
}

// ---- change -----------------------------------------------------------------------------------------------------

TEST_F(ContestLogAktionen, ChangeDialogFromTheListWritesOnlyEditsAndRecounts)
{
    oeffne(3);
    QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DK9XY"));
    const QStringList vorher = roh();
    int gezeigt = 0;
    // Opened and closed without an edit (confirmed or cancelled): the stored QSO stays byte-identical.
    for (bool bestaetigt : {true, false}) {
        fenster_->dialoge().aendernDialog = [&](TContestEingabeStd2CtrlRec& r, TContestEingabeStd2Ctrl&) {
            ++gezeigt;
            EXPECT_EQ(r.eCall_s, QStringLiteral("DL1ABC"));
            return bestaetigt;
        };
        waehleZeile(0);
        QTest::keyClick(fenster_->listeAnzeige(), Qt::Key_Return);
    }
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(roh(), vorher);

    // An edit of the call: written with fresh points, and the score shows the recount.
    fenster_->dialoge().aendernDialog = [](TContestEingabeStd2CtrlRec& r, TContestEingabeStd2Ctrl&) {
        r.eCall_s = QStringLiteral("OK1ABC");
        return true;
    };
    waehleZeile(0);
    QTest::keyClick(fenster_->listeAnzeige(), Qt::Key_Return);
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    ASSERT_EQ(qsos.size(), 3);
    EXPECT_EQ(qsos[0].CALL(), QStringLiteral("OK1ABC"));
    EXPECT_NE(qsos[0].Pkt(), 2); // recomputed by the log's points function
    long long summe = 0;
    for (const TContLog& q : qsos)
        summe += q.Pkt();
    EXPECT_EQ(fenster_->model()->ZeigeBandauswertung().P, summe);
    EXPECT_EQ(listenCalls().value(0), QStringLiteral("OK1ABC"));
    EXPECT_EQ(roh().mid(1), vorher.mid(1));                           // the other QSOs untouched
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DK9XY")); // the typed QSO stays
}

TEST_F(ContestLogAktionen, AChangedMultiplierRenumbersAndRecountsTheLog)
{
    // Three QSOs typed in the window with three DOKs; the third is changed to the DOK of the first.
    oeffne(0);
    const char* doks[] = {"Z01", "Z02", "Z03"};
    for (int i = 0; i < 3; ++i) {
        uhr = uhr.addSecs(60);
        ed(EntryFeld::eCall)->setFocus();
        QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL%1ABC").arg(i + 1));
        fenster_->callTick();
        QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Return);
        ed(EntryFeld::eRSTr2)->clear();
        QTest::keyClicks(ed(EntryFeld::eRSTr2), QLatin1String(doks[i]));
        QTest::keyClick(ed(EntryFeld::eRSTr2), Qt::Key_Return);
        ed(EntryFeld::eZeit)->setText(uhr.time().toString(QStringLiteral("hh:mm")));
        QTest::keyClick(ed(EntryFeld::eZeit), Qt::Key_Return);
        ed(EntryFeld::eDatum)->setText(uhr.date().toString(QStringLiteral("dd.MM.yyyy")));
        QTest::keyClick(ed(EntryFeld::eDatum), Qt::Key_Return);
    }
    ASSERT_EQ(listenCalls().size(), 3);
    const long long vorher = fenster_->model()->ZeigeBandauswertung().M;
    bool dosetze = false;
    fenster_->dialoge().aendernDialog = [&](TContestEingabeStd2CtrlRec& r, TContestEingabeStd2Ctrl& c) {
        EXPECT_EQ(r.eRSTr2_s, QStringLiteral("Z03"));
        r.eRSTr2_s = QStringLiteral("Z01");
        dosetze = true;
        (void)c;
        return true;
    };
    waehleZeile(2);
    QTest::keyClick(fenster_->listeAnzeige(), Qt::Key_Return);
    ASSERT_TRUE(dosetze);
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    ASSERT_EQ(qsos.size(), 3);
    EXPECT_EQ(qsos[2].DOK1().trimmed(), QStringLiteral("Z01"));
    // One DOK fewer in the log: one multiplier fewer, counted from the log again.
    EXPECT_EQ(fenster_->model()->ZeigeBandauswertung().M, vorher - 1);
    EXPECT_EQ(text(fenster_->controls().ltotalmulti), QStringLiteral("%1 Multi x").arg(vorher - 1));
}

// A QSO entered late (worked before the others, typed after them) carries the last number. A change that needs
// the rebuild puts the log in the order of date and time, as the renumbering does, and the operator is told how
// many QSOs got a new number; a change that needs no rebuild keeps the numbers and tells nothing.
TEST_F(ContestLogAktionen, AChangeThatRenumbersTheLogSaysSo)
{
    vorFenster = [this] {
        speichere(QStringLiteral("DL9LATE"), tagNr(2024, 6, 1), 35000, char(rec.BandArray[0].toLatin1()),
                  QStringLiteral("SSB"), 4, 4, 4);
    };
    oeffne(3);
    ASSERT_FALSE(qsoloeschen::mitLfdNummer(rec));
    ASSERT_EQ(inhalt(), (QStringList{"1 DL1ABC", "2 DL2ABC", "3 DL3ABC", "4 DL9LATE"}));
    fenster_->dialoge().aendernDialog = nullptr; // the real dialog

    // The change dialog of a row opened with Enter in the list; the edits typed, saved with its button.
    auto aendere = [this](int zeile, std::function<void(TContestEingabeStd2Form&)> tippe) {
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TContestEingabeStd2Form*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            gesehen = true;
            tippe(*f);
            QTest::mouseClick(f->btnSpeichern, Qt::LeftButton);
        });
        waehleZeile(zeile);
        QTest::keyClick(fenster_->listeAnzeige(), Qt::Key_Return);
        EXPECT_TRUE(gesehen);
    };
    const size_t vorher = meldungen.aufrufe.size();
    // Only the name: no rebuild, the numbers stay and nothing is said.
    aendere(1, [](TContestEingabeStd2Form& f) { QTest::keyClicks(f.eName, QStringLiteral("Ute")); });
    EXPECT_EQ(inhalt(), (QStringList{"1 DL1ABC", "2 DL2ABC", "3 DL3ABC", "4 DL9LATE"}));
    EXPECT_EQ(meldungen.aufrufe.size(), vorher);

    aendere(1, [](TContestEingabeStd2Form& f) {
        f.eRSTr1->selectAll();
        QTest::keyClicks(f.eRSTr1, QStringLiteral("57"));
    });
    EXPECT_EQ(inhalt(), (QStringList{"1 DL9LATE", "2 DL1ABC", "3 DL2ABC", "4 DL3ABC"}));
    ASSERT_EQ(meldungen.aufrufe.size(), vorher + 1);
    EXPECT_EQ(meldungen.aufrufe.back().ueberschrift, QStringLiteral("Neunummerierung"));
    EXPECT_TRUE(meldungen.aufrufe.back().text.contains(QStringLiteral("4 QSOs haben eine neue Nummer")))
        << meldungen.aufrufe.back().text.toStdString();
}

// ---- correction lists -------------------------------------------------------------------------------------------

TEST_F(ContestLogAktionen, TheThreeCorrectionListsChangeAndDeleteThroughTheWindow)
{
    oeffne(3);
    QStringList titel;
    QList<int> schluessel, zeilen;
    // The search list starts with the small call search: the typed call limits the list.
    fenster_->dialoge().sucheKlein = [](TSucheQE_& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Suche"));
        f.eSuche->setText(QStringLiteral("dl2abc"));
        if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS"))
            f.grab().save(qEnvironmentVariable("TAVREL_SCREENSHOTS") + QStringLiteral("/korrektur_suche.png"));
        f.btnendepv3Click();
        return f.result();
    };
    inKorrektur = [&](TKorrekturstd& w) {
        titel << w.windowTitle();
        schluessel << w.Brow->GetCurrentKeyNr();
        zeilen << w.Brow->gridCtrl()->model()->rowCount();
        w.resize(700, 260);
        w.show();
        QCoreApplication::processEvents();
        const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS");
        if (!ziel.isEmpty()) w.grab().save(ziel + QStringLiteral("/korrektur_fenster_%1.png").arg(int(w._was)));
        if (w._was != korrektur::Variante::GanzesLog) return;
        // Enter opens the change dialog of the window for the row; the list's delete removes a QSO.
        ASSERT_TRUE(w.Brow->iAktueller());
        fenster_->dialoge().aendernDialog = [](TContestEingabeStd2CtrlRec& r, TContestEingabeStd2Ctrl&) {
            r.eName_s = QStringLiteral("Ute");
            return true;
        };
        w.Brow->OnBrowEnter();
        meldungen.antworten = {true};
        EXPECT_TRUE(w.Brow->OnDatensatz_Loeschen());
        EXPECT_EQ(w.Brow->gridCtrl()->model()->rowCount(), 2); // the list shows the log without it
    };
    fenster_->korrekturAufrufen();
    fenster_->qsoSuchenKnopf();
    fenster_->bandlogZeigen();
    EXPECT_EQ(korrekturen, (QList<int>{0, 1, 2}));
    EXPECT_EQ(schluessel, (QList<int>{13, 6, 8})); // the search list runs on the home-call key
    EXPECT_EQ(zeilen, (QList<int>{3, 1, 2}));
    EXPECT_EQ(titel.value(2), QStringLiteral("Band - Log (Ändern mit Eingabetaste oder Doppelklick)"));
    // One QSO changed (the last one, where the list stood), then deleted.
    QList<TContLog> qsos;
    ladeLogQSOs(nummer, QString(), qsos);
    ASSERT_EQ(qsos.size(), 2);
    EXPECT_EQ(listenCalls().size(), 2);
    EXPECT_EQ(fenster_->model()->ZeigeBandauswertung().Q, 2);
}

// ---- keys -------------------------------------------------------------------------------------------------------

TEST_F(ContestLogAktionen, FunctionAndAltKeysOfTheWindow)
{
    oeffne(1);
    const QString notiz = contestdienste::NotizDateiName(kopfDb->getRecKopf());
    struct Fall
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::function<void()> pruefe;
    };
    const auto korrektur = [this](int variante) {
        return [this, variante] {
            ASSERT_FALSE(korrekturen.isEmpty());
            EXPECT_EQ(korrekturen.last(), variante);
        };
    };
    const Fall faelle[] = {
        {"F1 help", Qt::Key_F1, Qt::NoModifier, [&] { EXPECT_EQ(hilfe, QList<int>{310110029}); }},
        {"F3 swallowed", Qt::Key_F3, Qt::NoModifier, [&] { EXPECT_TRUE(korrekturen.isEmpty()); }},
        {"F4 call search", Qt::Key_F4, Qt::NoModifier, korrektur(1)},
        {"F5 list mode", Qt::Key_F5, Qt::NoModifier, [&] { EXPECT_FALSE(fenster_->eingabeModus()); }},
        {"F6 note", Qt::Key_F6, Qt::NoModifier, [&] { EXPECT_TRUE(QFile::exists(notiz)) << notiz.toStdString(); }},
        {"F7 mode list", Qt::Key_F7, Qt::NoModifier, [&] { EXPECT_TRUE(fenster_->controls().listmode->isVisible()); }},
        {"F8 band list", Qt::Key_F8, Qt::NoModifier, [&] { EXPECT_TRUE(fenster_->controls().listband->isVisible()); }},
        {"F12 correction list", Qt::Key_F12, Qt::NoModifier, korrektur(0)},
        {"Alt+W correction list", Qt::Key_W, Qt::AltModifier, korrektur(0)},
        {"Alt+F12 correction list", Qt::Key_F12, Qt::AltModifier, korrektur(0)},
        {"Alt+F4 call search", Qt::Key_F4, Qt::AltModifier, korrektur(1)},
        {"Alt+F8 band list", Qt::Key_F8, Qt::AltModifier,
         [&] { EXPECT_TRUE(fenster_->controls().listband->isVisible()); }},
        {"Alt+Numpad1 to the first exchange", Qt::Key_1, Qt::AltModifier | Qt::KeypadModifier,
         [&] { EXPECT_EQ(fenster_->focusWidget(), ed(EntryFeld::eRSTr2)); }},
        {"Alt+Numpad2 to a hidden field does nothing", Qt::Key_2, Qt::AltModifier | Qt::KeypadModifier,
         [&] { EXPECT_EQ(fenster_->focusWidget(), ed(EntryFeld::eCall)); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hilfe.clear();
        korrekturen.clear();
        fenster_->eingabeVerwerfen();
        ed(EntryFeld::eCall)->setFocus();
        ASSERT_TRUE(fenster_->eingabeModus());
        QTest::keyClick(ed(EntryFeld::eCall), f.key, f.mods);
        f.pruefe();
        EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty()) << "no key reached the call edit";
    }
}

TEST_F(ContestLogAktionen, EscClosesTheBandListFirstAndAltQTogglesTheQslFlag)
{
    oeffne(0);
    QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL7ZZ"));
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F8);
    ASSERT_TRUE(fenster_->controls().listband->isVisible());
    QTest::keyClick(fenster_->controls().listband, Qt::Key_Escape);
    EXPECT_FALSE(fenster_->controls().listband->isVisible());
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL7ZZ"));
    // The log's QSL-sent default is "y": the next entry starts with it.
    TContestKopf k = kopfDb->getRecKopf();
    k.setkqslw('y');
    kopfDb->setRec(k);
    ASSERT_TRUE(kopfDb->Change());
    // With the mode list open Esc clears the entry, which closes the list too.
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F7);
    ASSERT_TRUE(fenster_->controls().listmode->isVisible());
    QTest::keyClick(fenster_->controls().listmode, Qt::Key_Escape);
    EXPECT_FALSE(fenster_->controls().listmode->isVisible());
    EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty());

    // The flag: any value but J/S/Y becomes Y, those become N.
    ed(EntryFeld::eCall)->setFocus();
    ASSERT_EQ(fenster_->model()->stand().aktqsls, 'y');
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(fenster_->model()->stand().aktqsls, 'N');
    EXPECT_EQ(text(fenster_->controls().lQSLs), QStringLiteral("QSL senden: nein"));
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(fenster_->model()->stand().aktqsls, 'Y');
    EXPECT_EQ(text(fenster_->controls().lQSLs), QStringLiteral("QSL senden: ja"));
    EXPECT_EQ(fenster_->focusWidget(), ed(EntryFeld::eCall)); // the caption "&QTH" did not take Alt+Q
}

TEST_F(ContestLogAktionen, PickedBandAndModeShowInTheirLabels)
{
    oeffne(0);
    ASSERT_GE(fenster_->controls().listband->count(), 2);
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F8);
    fenster_->controls().listband->setCurrentRow(1);
    QTest::keyClick(fenster_->controls().listband, Qt::Key_Return);
    EXPECT_EQ(text(fenster_->controls().lband), fenster_->controls().listband->item(1)->text());
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F7);
    const int m = fenster_->controls().listmode->count() - 1;
    fenster_->controls().listmode->setCurrentRow(m);
    QTest::keyClick(fenster_->controls().listmode, Qt::Key_Return);
    EXPECT_EQ(text(fenster_->controls().lMode), fenster_->controls().listmode->item(m)->text().left(6));
}

// ---- list mode --------------------------------------------------------------------------------------------------

TEST_F(ContestLogAktionen, EnteringTheListWithACallTypedAsksFirst)
{
    oeffne(1);
    QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL7ZZ"));
    meldungen.antworten = {false};
    fenster_->listeBetreten();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("Eingabe beenden?"));
    EXPECT_EQ(meldungen.aufrufe[0].text, QStringLiteral("Eingabe verwerfen und in die QSO-Liste wechseln?"));
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL7ZZ"));
    EXPECT_TRUE(fenster_->eingabeModus());
    EXPECT_EQ(fenster_->focusWidget(), ed(EntryFeld::eCall));

    meldungen.antworten = {true};
    fenster_->listeBetreten();
    EXPECT_TRUE(ed(EntryFeld::eCall)->text().isEmpty());
    EXPECT_FALSE(fenster_->eingabeModus());
    EXPECT_EQ(text(fenster_->controls().lBrowCaption), QStringLiteral("Contest-Logbuch (ESC: zurück zur Eingabe)"));
    EXPECT_FALSE(fenster_->controls().btnCleara1->isEnabled());
    EXPECT_TRUE(fenster_->controls().btnLoeschen->isEnabled());
    // Esc returns to the entry.
    QTest::keyClick(fenster_->listeAnzeige(), Qt::Key_Escape);
    EXPECT_TRUE(fenster_->eingabeModus());
    EXPECT_EQ(text(fenster_->controls().lBrowCaption), QStringLiteral("Contest-Logbuch"));
    EXPECT_FALSE(fenster_->controls().btnLoeschen->isEnabled());
}

// ---- entry-line handlers -----------------------------------------------------------------------------------------

TEST_F(ContestLogAktionen, NameIntoItsExchangeFieldAndNoBlanksInReceivedFields)
{
    regelnAendern = [](TContestRec& r) { r.ZweitRSTr = 20; };
    oeffne(0);
    ed(EntryFeld::eName)->setFocus();
    QTest::keyClicks(ed(EntryFeld::eName), QStringLiteral("Hans"));
    EXPECT_EQ(ed(EntryFeld::eRSTr2)->text(), QStringLiteral("Hans"));
    ed(EntryFeld::eRSTr2)->clear();
    ed(EntryFeld::eRSTr2)->setFocus();
    QTest::keyClicks(ed(EntryFeld::eRSTr2), QStringLiteral("Z 01"));
    EXPECT_EQ(ed(EntryFeld::eRSTr2)->text(), QStringLiteral("Z01"));
    ed(EntryFeld::eRSTr1)->setText(QStringLiteral("579"));
    QTest::mouseClick(ed(EntryFeld::eRSTr1), Qt::LeftButton);
    EXPECT_EQ(ed(EntryFeld::eRSTr1)->selectedText(), QStringLiteral("579"));
}

TEST_F(ContestLogAktionen, ATypedDigitalModeSetsItsReports)
{
    regelnAendern = [](TContestRec& r) {
        for (QString& m : r.ModeArray)
            m.clear();
        r.ModeArray[0] = QStringLiteral("DIGITAL");
    };
    oeffne(0);
    ASSERT_TRUE(ed(EntryFeld::emode)->isVisible());
    ed(EntryFeld::emode)->clear();
    ed(EntryFeld::emode)->setFocus();
    QTest::keyClicks(ed(EntryFeld::emode), QStringLiteral("FT8"));
    EXPECT_EQ(fenster_->aktuellerMode(), QStringLiteral("FT8"));
    EXPECT_EQ(ed(EntryFeld::eRSTr1)->text(), QStringLiteral("-01"));
    EXPECT_EQ(ed(EntryFeld::eRSTs1)->text(), QStringLiteral("-01"));
    EXPECT_EQ(text(fenster_->controls().lRSTs1), QStringLiteral("-01"));
}

// ---- band plan ------------------------------------------------------------------------------------------------------

TEST(ContestLogBandplan, SegmentsByContestModeAndBand)
{
    struct Fall
    {
        char16_t typ;
        const char* freq;
        const char* mode;
        char band;
        bool erwartet;
    };
    const Fall faelle[] = {
        {u'o', "3.58", "CW", 'b', false},   {u'o', "3.55", "CW", 'b', true},   {u'W', "3.58", "CW", 'b', false},
        {u'W', "3.55", "CW", 'b', true},    {u'o', "abc", "CW", 'a', false},   {u'o', "abc", "SSB", 'e', false},
        {u'o', "abc", "CW", 'd', true},     {u'o', "abc", "FM", 'b', true},    {u'o', "1.8099", "CW", 'a', true},
        {u'o', "1.8098", "CW", 'a', false}, {u'o', "1.849", "CW", 'a', true},  {u'o', "3.7", "SSB", 'b', true},
        {u'o', "3.67", "SSB", 'b', false},  {3, "7.05", "SSB", 'c', false},    {3, "7.08", "SSB", 'c', true},
        {u'z', "3.58", "CW", 'b', true},    {u'W', "28.3", "SSB", 'i', false}, {u'o', "14.2", "SSB", 'e', true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(eingabehilfen::FreqImBandplan(QChar(f.typ), QLatin1String(f.freq), QLatin1String(f.mode),
                                                QLatin1Char(f.band)),
                  f.erwartet)
            << int(f.typ) << ' ' << f.freq << ' ' << f.mode << ' ' << f.band;
}

TEST_F(ContestLogAktionen, LeavingTheCallOutsideTheBandPlanGivesTheNotice)
{
    oeffne(0);
    for (const auto& [freq, notiz] : {std::pair{"3.58", true}, std::pair{"3.55", false}}) {
        SCOPED_TRACE(freq);
        meldungen.aufrufe.clear();
        fenster_->setzeBand(QLatin1Char('b'));
        fenster_->setzeMode(QStringLiteral("CW"));
        ed(EntryFeld::eFreq)->setText(QLatin1String(freq));
        EXPECT_EQ(ed(EntryFeld::eFreq)->palette().color(QPalette::Text), notiz ? QColor(Qt::red) : QColor(0, 0, 128));
        ed(EntryFeld::eCall)->setFocus();
        QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL7ZZ"));
        QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Return);
        // The notice is in the entry line's notice label; no box takes the keys typed on.
        EXPECT_TRUE(meldungen.aufrufe.empty());
        EXPECT_EQ(text(fenster_->controls().lhinweis),
                  notiz ? QStringLiteral("Frequenzbereich verlassen: Bitte beachten Sie die "
                                         "Bandplanempfehlungen in der Contest-Ausschreibung.")
                        : QString());
        fenster_->eingabeVerwerfen();
    }
}

// ---- looks and layout -------------------------------------------------------------------------------------------

TEST(ContestLogMultiStil, LookByStateSwitchAndContestType)
{
    using eingabehilfen::multiStil;
    struct Fall
    {
        int zustand;
        bool unterstrichen;
        char16_t typ;
        QColor schrift, grund;
        bool fett, linie;
    };
    const QColor grau(0x80, 0x80, 0x80), gruen(0, 0x80, 0), rot(0xFF, 0, 0);
    const Fall faelle[] = {
        {2, true, u'o', gruen, QColor(), true, true},
        {2, false, u'o', Qt::white, QColor(0x18, 0xBE, 0x35), true, false},
        {1, true, u'o', rot, QColor(), true, true},
        {1, false, u'o', Qt::white, QColor(0xFF, 0x5E, 0x5E), true, false},
        {0, true, u'o', grau, QColor(), true, false},
        {0, false, u'o', grau, QColor(), true, false},
        {1, true, u'H', rot, QColor(), false, true},
        {2, false, u'k', Qt::white, QColor(0x18, 0xBE, 0x35), false, false},
    };
    for (const Fall& f : faelle) {
        const eingabehilfen::MultiStil s = multiStil(f.zustand, f.unterstrichen, QChar(f.typ));
        EXPECT_EQ(s.schrift, f.schrift) << f.zustand << f.unterstrichen;
        EXPECT_EQ(s.transparent, !f.grund.isValid());
        if (f.grund.isValid()) {
            EXPECT_EQ(s.hintergrund, f.grund);
        }
        EXPECT_EQ(s.fett, f.fett);
        EXPECT_EQ(s.unterstrichen, f.linie);
    }
    // The empty cell is grey whatever its state; the newer look takes the contrast colour for it.
    EXPECT_EQ(multiStil(1, false, u'o', true).schrift, grau);
    EXPECT_EQ(multiStil(0, true, u'o', false, Qt::white).schrift, QColor(Qt::white));
    EXPECT_EQ(multiStil(1, false, u'o', false, Qt::black).schrift, QColor(Qt::white));
}

TEST(ContestLogLayout, MainPanelTopsAndTheCompactButtonBar)
{
    const auto doppelt = [](int v) { return 2 * v; };
    // Exactly H(800) is the compact layout.
    const eingabehilfen::HauptLayout k = eingabehilfen::hauptLayout(1600, 1600, doppelt);
    EXPECT_EQ(k.menueTop, 10);
    EXPECT_EQ(k.auswertungTop, 10 + 40 + 10);
    EXPECT_EQ(k.logTop, 10);
    EXPECT_EQ(k.logHoehe, 1600 - 20);
    const eingabehilfen::HauptLayout g = eingabehilfen::hauptLayout(1601, 1601, doppelt);
    EXPECT_EQ(g.menueTop, 48);
    EXPECT_EQ(g.auswertungTop, 48 + 40 + 40);
    EXPECT_EQ(g.logTop, 40);
    EXPECT_EQ(g.logHoehe, 1601 - 80);

    const auto x = [](int v) { return v; };
    const eingabehilfen::LogKnopfLeiste eng = eingabehilfen::logKnopfLeiste(200, 201, x);
    EXPECT_TRUE(eng.kompakt);
    EXPECT_EQ(eng.aendernText, QStringLiteral("Aktion"));
    EXPECT_EQ(eng.aendernLinks, 5);
    EXPECT_EQ(eng.aendernBreite, 50);
    EXPECT_FALSE(eng.loeschenSichtbar);
    const eingabehilfen::LogKnopfLeiste breit = eingabehilfen::logKnopfLeiste(201, 201, x);
    EXPECT_FALSE(breit.kompakt);
    EXPECT_EQ(breit.aendernText, QStringLiteral("Ändern [ET]"));
    EXPECT_EQ(breit.aendernLinks, 20);
    EXPECT_EQ(breit.aendernBreite, 100);
}

TEST_F(ContestLogAktionen, NewerLayoutCompactsTheListButtons)
{
    setups.pv7erlaubt = true;
    oeffne(1);
    QWidget* leiste = fenster_->controls().panelbuttonslog;
    auto* aendern = qobject_cast<QPushButton*>(fenster_->controls().btnAendern);
    leiste->resize(150, 30);
    EXPECT_EQ(aendern->text(), QStringLiteral("Aktion"));
    EXPECT_TRUE(fenster_->controls().btnLoeschen->isHidden());
    QStringList aktionen;
    for (QAction* a : fenster_->controls().PopupLogschalter->actions())
        aktionen << a->text();
    EXPECT_EQ(aktionen, (QStringList{"Ändern [ET]", "Löschen [Entf]"}));
    leiste->resize(600, 30);
    EXPECT_EQ(aendern->text(), QStringLiteral("Ändern [ET]"));
    EXPECT_FALSE(fenster_->controls().btnLoeschen->isHidden());
    setups.pv7erlaubt = false;
}

TEST_F(ContestLogAktionen, NewerLayoutSearchesInTheWindowsOwnList)
{
    setups.pv7erlaubt = true;
    oeffne(3);
    auto* suche = qobject_cast<QLineEdit*>(fenster_->controls().panelsuchetop);
    ASSERT_NE(suche, nullptr);
    EXPECT_FALSE(suche->isVisible());
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F4);
    EXPECT_TRUE(korrekturen.isEmpty()); // no separate search window
    ASSERT_TRUE(suche->isVisible());
    EXPECT_EQ(fenster_->focusWidget(), suche);
    EXPECT_FALSE(fenster_->eingabeModus());
    EXPECT_TRUE(text(fenster_->controls().lBrowCaption).endsWith(QStringLiteral(" (ESC: zurück zur Eingabe)")));
    EXPECT_TRUE(fenster_->controls().btnLoeschen->isEnabled());
    QTest::keyClicks(suche, QStringLiteral("l2"));
    EXPECT_EQ(listenCalls(), QStringList{"DL2ABC"});
    const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS");
    if (!ziel.isEmpty()) fenster_->grab().save(ziel + QStringLiteral("/contestlog_suche_mitte.png"));
    // Esc closes the search first, the next Esc returns to the entry with the whole log.
    QTest::keyClick(suche, Qt::Key_Escape);
    EXPECT_FALSE(suche->isVisible());
    EXPECT_FALSE(fenster_->eingabeModus());
    QTest::keyClick(fenster_->listeAnzeige(), Qt::Key_Escape);
    EXPECT_TRUE(fenster_->eingabeModus());
    EXPECT_EQ(listenCalls().size(), 3);
    EXPECT_EQ(text(fenster_->controls().lBrowCaption), QStringLiteral("Contest-Logbuch"));
    setups.pv7erlaubt = false;
}

TEST_F(ContestLogAktionen, MultipliersShowTheirStateAndTheWindowItsLayout)
{
    oeffne(0);
    // A new DOK of the entry is marked red; without the underline switch on a red ground.
    QTest::keyClicks(ed(EntryFeld::eCall), QStringLiteral("DL1AAA"));
    fenster_->callTick();
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Return);
    QTest::keyClicks(ed(EntryFeld::eRSTr2), QStringLiteral("Z01"));
    QFocusEvent raus(QEvent::FocusOut); // leaving the exchange edit checks it without saving
    QApplication::sendEvent(ed(EntryFeld::eRSTr2), &raus);
    // The multiplier's place among the first of the scroll box.
    TMultiTafel* tafel = fenster_->multiTafel();
    ASSERT_NE(tafel, nullptr);
    int z01 = -1;
    for (int i = 0; i < 10 && z01 < 0; ++i)
        if (tafel->platz(i)->text.trimmed() == QLatin1String("Z01")) z01 = i;
    ASSERT_GE(z01, 0);
    auto platz = [&] { return tafel->platz(z01).value(); };
    EXPECT_EQ(platz().schrift, QColor(0xff, 0, 0));
    EXPECT_TRUE(platz().font.bold());
    EXPECT_TRUE(platz().font.underline());
    EXPECT_FALSE(platz().hintergrund.has_value());
    auto* box = qobject_cast<QCheckBox*>(fenster_->controls().checkboxmulti);
    box->click();
    EXPECT_EQ(platz().schrift, QColor(0xff, 0xff, 0xff));
    ASSERT_TRUE(platz().hintergrund.has_value());
    EXPECT_EQ(*platz().hintergrund, QColor(0xff, 0x5e, 0x5e));
    EXPECT_TRUE(platz().font.bold());
    EXPECT_FALSE(platz().font.underline());
    // The table paints what its places say: the place's own background, the table's own around it.
    fenster_->multisNeuAnordnen();
    const QImage bild = tafel->grab().toImage();
    const QRect r = platz().geometrie;
    EXPECT_EQ(bild.pixelColor(r.topLeft()), QColor(0xff, 0x5e, 0x5e));
    EXPECT_EQ(bild.pixelColor(r.bottomRight()), QColor(0xff, 0x5e, 0x5e));
    EXPECT_EQ(bild.pixelColor(r.topRight() + QPoint(2, 0)), tafel->palette().color(QPalette::Window));
    // A tall window keeps wider margins around its panels than a low one.
    fenster_->resize(1000, 900);
    const int oben = fenster_->controls().pFormContlogStd->layout()->contentsMargins().top();
    fenster_->resize(1000, 700);
    EXPECT_GT(oben, fenster_->controls().pFormContlogStd->layout()->contentsMargins().top());
    const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS");
    if (!ziel.isEmpty()) fenster_->grab().save(ziel + QStringLiteral("/contestlog_aktionen.png"));
}

// ---- what an operator meets: reports after a mode change, the correction list, Shift+Tab --------------------

// F7 and a mode from the list: the very next QSO carries the reports of that mode, as every later one does.
TEST_F(ContestLogAktionen, FirstQsoAfterAModeChangeByF7CarriesThatModesReports)
{
    struct Fall
    {
        const char* mode;
        const char* report;
    };
    const Fall faelle[] = {{"DIGITAL", "599"}, {"CW", "599"}, {"SSB", "59"}, {"FM", "59"}};
    oeffne(0);
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.mode);
        ed(EntryFeld::eCall)->setFocus();
        QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F7);
        ASSERT_TRUE(fenster_->controls().listmode->isVisible());
        const auto treffer = fenster_->controls().listmode->findItems(QLatin1String(f.mode), Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        fenster_->controls().listmode->setCurrentItem(treffer[0]);
        QTest::keyClick(fenster_->controls().listmode, Qt::Key_Return);
        for (int i = 0; i < 2; ++i) {
            ++nr;
            tippeQSO(QStringLiteral("DL%1XY").arg(nr), QStringLiteral("Z%1").arg(nr, 2, 10, QLatin1Char('0')));
            QList<TContLog> qsos;
            ladeLogQSOs(nummer, QString(), qsos);
            ASSERT_EQ(qsos.size(), nr);
            EXPECT_EQ(qsos.last().Mode(), QLatin1String(f.mode).left(6));
            EXPECT_EQ(TContestFkt::GetRSTs(qsos.last()).left(3).trimmed(), QLatin1String(f.report)) << "QSO " << i;
            EXPECT_EQ(TContestFkt::GetRSTr(qsos.last()).left(3).trimmed(), QLatin1String(f.report)) << "QSO " << i;
        }
    }
}

// The correction lists number the QSOs as the log does, every column has its caption, and a cancelled call
// search (F4, then Esc or "Abbrechen") shows no list at all.
TEST_F(ContestLogAktionen, CorrectionListsNumberTheQsosAndACancelledSearchShowsNone)
{
    oeffne(4);
    QStringList nummern, leereTitel;
    int spalten = 0, titelSpalten = 0;
    inKorrektur = [&](TKorrekturstd& w) {
        w.resize(900, 300);
        w.show();
        QCoreApplication::processEvents();
        nummern.clear();
        for (int i = 0; i < browliste::zeilen(w.Brow); ++i)
            nummern << browliste::zelle(w.Brow, i, 0).trimmed();
        spalten = browliste::spalten(w.Brow);
        leereTitel.clear();
        titelSpalten = 0;
        for (int c = 0; c < spalten; ++c) {
            if (browliste::anzeige(w.Brow)->isColumnHidden(c)) continue;
            ++titelSpalten;
            // A caption shows only where its column is narrow enough for the title to be seen in the window.
            if (browliste::titel(w.Brow, c).trimmed().isEmpty() || browliste::anzeige(w.Brow)->columnWidth(c) > 400)
                leereTitel << QString::number(c);
        }
    };
    struct Fall
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int suche; // the small search's result
        int variante;
    };
    const Fall faelle[] = {{"F12", Qt::Key_F12, Qt::NoModifier, 0, 0},
                           {"Alt+W", Qt::Key_W, Qt::AltModifier, 0, 0},
                           {"F4, search started", Qt::Key_F4, Qt::NoModifier, 1, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        korrekturen.clear();
        fenster_->dialoge().sucheKlein = [&f](TSucheQE_&) { return f.suche; };
        ed(EntryFeld::eCall)->setFocus();
        QTest::keyClick(ed(EntryFeld::eCall), f.key, f.mods);
        ASSERT_EQ(korrekturen, QList<int>{f.variante});
        EXPECT_EQ(nummern, (QStringList{"1", "2", "3", "4"}));
        EXPECT_GT(titelSpalten, 8);
        EXPECT_TRUE(leereTitel.isEmpty()) << leereTitel.join(QLatin1Char(',')).toStdString();
    }
    // Cancelled search: Esc in the search form, and its cancel button.
    for (const bool knopf : {false, true}) {
        SCOPED_TRACE(knopf ? "Abbrechen" : "Esc");
        korrekturen.clear();
        fenster_->dialoge().sucheKlein = [knopf](TSucheQE_& s) {
            s.show();
            if (knopf)
                s.btnAbbruchpv4->click();
            else
                QTest::keyClick(s.eSuche, Qt::Key_Escape);
            return s.result();
        };
        ed(EntryFeld::eCall)->setFocus();
        QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_F4);
        EXPECT_TRUE(korrekturen.isEmpty());
    }
}

// Shift+Tab from the call goes round to the date and time edits of the classic look, as Tab comes from them.
TEST_F(ContestLogAktionen, ShiftTabFromTheCallReachesDateAndTime)
{
    regelnAendern = [](TContestRec&) {};
    oeffne(0);
    // The log's header has date and time typed (no clock): both edits are in the entry line.
    TContestKopf k = kopfDb->getRecKopf();
    k.setDatumAuto(false);
    k.setZeitAuto(false);
    kopfDb->setRec(k);
    ASSERT_TRUE(kopfDb->Change());
    fenster_->InitContLogPrim(false);
    ASSERT_TRUE(ed(EntryFeld::eDatum)->isVisible());
    ASSERT_TRUE(ed(EntryFeld::eZeit)->isVisible());
    aktiv();
    ed(EntryFeld::eCall)->setFocus();
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), QStringLiteral("eDatumT"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), QStringLiteral("ezeitT"));
    // And forwards again: from the time to the date, from the date round to the call.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), QStringLiteral("eDatumT"));
}

// The quick-scaling dialog's window title says what it is.
TEST(SchnelleSkalierung, DialogTitleSaysWhatItIs)
{
    TLEFontscaleForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Schnelle Skalierung"));
}

} // namespace

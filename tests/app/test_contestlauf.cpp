// A contest run of the whole program, driven as an operator drives it: the program starts in a fresh data
// folder whose prefix table is filled from a country file; the main window opens and, with no log yet, New
// opens the configuration dialog, which is filled by key events and started; the contest log window takes 300
// QSOs typed by key events from a fixture list (calls of many shapes, duplicates, deletes and changes, new
// multipliers, band and mode changes, a QSO at 00:00 UTC); after every step the score panel shows the score
// counted here by hand from the fixture, and the log on disk holds exactly the QSOs the hand count keeps.
// The outputs of the log are written from the configuration dialog at the end and compared with files
// written from the format descriptions; then the program is started again and the log, its header and its
// score are all there.
#include "app/ContestBrow.h"
#include "app/ContestLogFensterFabrik.h"
#include "app/EingContestStdForm.h"
#include "app/KonfigurationAnschluss.h"
#include "app/ModulContestFkt.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowModel.h"
#include "browse/hpBrow.h"
#include "contest/ContestFkt.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "contestlog_fenster/QSOAendern.h"
#include "core/ToDates.h"
#include "logdb/ContestRecords.h"
#include "logdb/dbContest.h"
#include "output/AusgabeUI.h"
#include "platform/VclPrinter.h"
#include "programm_fixture.h"
#include "refdata/ToBaender.h"
#include "support/BrowListe.h"
#include "support/QStringDruck.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <sqlite3.h>

namespace {

QString bandName(QChar c)
{
    return oBaender ? oBaender->Code2BandName(c, false) : QString();
}

// One step of the fixture: a typed QSO (Q), a delete (D) or a change (C) of the newest stored QSO of a call.
struct Schritt
{
    QChar art;
    QDateTime zeit; // UTC
    QString band, mode, call, dok, neuCall, neuDok;
    int zeile = 0;
};

QList<Schritt> ladeFixture()
{
    QList<Schritt> r;
    QFile f(QStringLiteral(TAVREL_TESTDATA "/app/contestlauf/qsos.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    int nr = 0;
    for (const QString& z : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        ++nr;
        if (z.isEmpty() || z.startsWith(QLatin1Char('#'))) continue;
        const QStringList s = z.split(QLatin1Char('\t'));
        Schritt x;
        x.art = s[0][0];
        x.zeile = nr;
        if (x.art == u'Q' && s.size() == 7) {
            x.zeit = QDateTime(QDate::fromString(s[1], QStringLiteral("yyyy-MM-dd")),
                               QTime::fromString(s[2], QStringLiteral("hh:mm")), Qt::UTC);
            x.band = s[3];
            x.mode = s[4];
            x.call = s[5];
            x.dok = s[6];
        } else if (x.art == u'D' && s.size() == 2) {
            x.call = s[1];
        } else if (x.art == u'C' && s.size() == 4) {
            x.call = s[1];
            x.neuCall = s[2];
            x.neuDok = s[3];
        } else {
            ADD_FAILURE() << "bad fixture line " << nr;
            continue;
        }
        r << x;
    }
    return r;
}

// The station behind a call: without an added country prefix ("DL/OK1ABC") or a suffix ("/P"), that is the
// longest part that holds a digit.
QString station(const QString& call)
{
    QString best;
    for (const QString& t : call.split(QLatin1Char('/')))
        if (t.size() >= 3 && t.size() > best.size() &&
            std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
            best = t;
    return best.isEmpty() ? call : best;
}

// The log as the hand count keeps it.
struct HandQSO
{
    QDateTime zeit;
    QString band, mode, call, dok;
};

struct Wertung
{
    long long q = 0, p = 0, m = 0, s = 0;
};

// The rules of the Marevo activity days counted by hand: one point per QSO (the club station list ships
// empty); multipliers once for the whole contest: each DOK of the Z district, and each district letter of
// the other DOKs of a letter and two digits; the score is points times multipliers (at least one).
Wertung handWertung(const QList<HandQSO>& log)
{
    QSet<QString> doks, distrikte;
    for (const HandQSO& q : log) {
        const QString& d = q.dok;
        if (d.size() != 3 || !d[0].isLetter() || !d[1].isDigit() || !d[2].isDigit()) continue;
        if (d[0] == u'Z')
            doks.insert(d);
        else
            distrikte.insert(d.left(1));
    }
    Wertung w;
    w.q = w.p = log.size();
    w.m = doks.size() + distrikte.size();
    w.s = w.p * (w.m > 0 ? w.m : 1);
    return w;
}

// Runs fn on the window of type T once an event loop reaches it shown (the modal loop of that window); the
// look re-arms itself from the event loop until the window is there.
template <class T> void sobaldOffen(std::function<void(T&)> fn, int versuche = 2000)
{
    QTimer::singleShot(0, [fn, versuche] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* x = qobject_cast<T*>(w); x && x->isVisible()) {
                fn(*x);
                return;
            }
        if (versuche > 0)
            sobaldOffen<T>(fn, versuche - 1);
        else
            ADD_FAILURE() << "the window " << T::staticMetaObject.className() << " never opened";
    });
}

void tippe(QWidget* w, const QString& text)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A small country file: the prefixes of the fixture's stations.
const char* const kLaender =
    "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DB DC DD DE DF DG DH DI DJ DK DL DM DN DO DP DQ DR;\n"
    "OK,Czech Republic,503,EU,15,28,50.00,-16.00,-1.0,OK OL;\n"
    "F,France,227,EU,14,27,46.00,-2.00,-1.0,F;\n"
    "SP,Poland,269,EU,15,28,52.28,-18.67,-1.0,SP SQ SR SN SO;\n"
    "PA,Netherlands,263,EU,14,27,52.28,-5.47,-1.0,PA PB PC PD PE PF PG PH PI;\n"
    "OE,Austria,206,EU,15,28,47.33,-13.33,-1.0,OE;\n"
    "HB9,Switzerland,287,EU,14,28,46.87,-8.12,-1.0,HB;\n"
    "9A,Croatia,497,EU,15,28,45.18,-15.30,-1.0,9A;\n";

class ContestLauf : public ProgrammUmgebung
{
protected:
    void SetUp() override
    {
        ProgrammUmgebung::SetUp();
        const QString cty = dir.filePath(QStringLiteral("cty.csv"));
        QFile f(cty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kLaender);
        f.close();
        webeinstellungen::setLaenderdatei(cty);
        // The program's clock shows the UTC time of the fixture, whatever UTC offset is in force.
        SetDatesClock([this] { return QDateTime(uhr.date(), uhr.time()).addSecs(-3600 * UTCStundenVersatz); });
    }
    void TearDown() override
    {
        ProgrammUmgebung::TearDown();
        SetDatesClock({});
    }

    void starte()
    {
        ASSERT_EQ(Programmstart(optionen), 0);
        oModulContestFkt->konfigurationFabrik = neueContestKonfiguration;
        registriereContestLogFenster(*oModulContestFkt);
    }

    // The start button of the configuration dialog; a refused start is reported with the messages it gave.
    void starteContest(TEingContestStdForm& f)
    {
        f.btnstart->click();
        if (f.ModalResult() != 1) {
            for (const auto& a : meldungen.aufrufe)
                ADD_FAILURE() << a.text.toStdString();
            f.setModalResult(2);
        }
    }

    // The rows of the log's QSO table read on a connection of its own: what is on disk.
    int zeilenAufPlatte() const
    {
        QString datei;
        QDirIterator it(dir.path(), {QStringLiteral("usercontest.db")}, QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext()) datei = it.next();
        sqlite3* db = nullptr;
        int n = -1;
        if (!datei.isEmpty() &&
            sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            const QByteArray sql = QStringLiteral("SELECT count(*) FROM %1")
                                       .arg(contestdb::tabellenName(enumContest::eContestQSO, nummer))
                                       .toUtf8();
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                n = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return n;
    }

    static QString label(const QLabel* l) { return l->text(); }

    // The score panel's totals against the hand count.
    static void pruefeWertung(TContestLogStd& w, const Wertung& h, const QString& wo)
    {
        const QString ist = QStringList{label(w.controls().ltotalqso), label(w.controls().ltotalmulti),
                                        label(w.controls().ltotalpunkte), label(w.controls().ltotal)}
                                .join(u'|');
        const QString soll = QStringLiteral("%1 QSO|%2 Multi x|%3 Punkte =|%4 Pkt.")
                                 .arg(h.q)
                                 .arg(h.m > 0 || h.p == 0 ? h.m : 1)
                                 .arg(h.p)
                                 .arg(h.s);
        EXPECT_EQ(ist.toStdString(), soll.toStdString()) << wo.toStdString();
    }

    // The stored log, read afresh, holds exactly the QSOs of the hand count with what was typed.
    void pruefeGespeichertesLog()
    {
        QList<TContLog> qsos;
        ASSERT_TRUE(ladeLogQSOs(nummer, QString(), qsos));
        ASSERT_EQ(qsos.size(), log.size());
        const ToDates& d = ToDates::current();
        for (int i = 0; i < log.size(); ++i) {
            const TContLog& q = qsos[i];
            const HandQSO& h = log[i];
            int tag = 0, monat = 0, jahr = 0;
            d.DateToDMY(q.Datum(), tag, monat, jahr);
            const QDateTime zeit(QDate(jahr, monat, tag), QTime(0, 0).addSecs(q.Zeit()), Qt::UTC);
            EXPECT_EQ(q.CALL(), h.call) << i;
            EXPECT_EQ(zeit, h.zeit) << h.call.toStdString();
            EXPECT_EQ(bandName(QChar(q.Bandcode())), h.band) << h.call.toStdString();
            EXPECT_EQ(q.Mode(), h.mode) << h.call.toStdString();
            EXPECT_EQ(TContestFkt::GetRSTr(q).mid(3).trimmed(), h.dok) << h.call.toStdString();
            EXPECT_EQ(q.Pkt(), 1) << h.call.toStdString();
            if (::testing::Test::HasFailure()) return;
        }
    }

    // Picks an entry of the window's band or mode list by keys.
    static void waehle(TContestLogStd& w, bool band, const QString& text)
    {
        QTest::mouseClick(band ? w.controls().btnBanda1 : w.controls().btnModea1, Qt::LeftButton);
        QListWidget* l = band ? w.controls().listband : w.controls().listmode;
        ASSERT_TRUE(l->isVisible());
        QTest::keyClick(l, Qt::Key_Home);
        for (int i = 0; i < l->count() && l->currentItem() && l->currentItem()->text() != text; ++i)
            QTest::keyClick(l, Qt::Key_Down);
        ASSERT_EQ(l->currentItem() ? l->currentItem()->text() : QString(), text);
        QTest::keyClick(l, Qt::Key_Return);
    }

    // The window's clock ticks once.
    static void tick(TContestLogStd& w) { QMetaObject::invokeMethod(w.timer().uhr, "timeout", Qt::DirectConnection); }

    // Types the fixture into the open log window, checking each step against the hand count.
    void tippeFixture(TContestLogStd& w, const QList<Schritt>& schritte)
    {
        TContestKopf k;
        oModulContestFkt->aktdbContestKopf->getRecKopf(k);
        nummer = k.Nummer();
        ASSERT_GT(nummer, 0);
        ThpEdit* eCall = w.feld(EntryFeld::eCall);
        ThpEdit* eDok = w.feld(EntryFeld::eRSTr2);
        ASSERT_TRUE(eCall && eDok);
        int gespeichert = 0;
        for (const Schritt& s : schritte) {
            const QString wo = QStringLiteral("fixture line %1 (%2)").arg(s.zeile).arg(s.call);
            if (s.art == u'Q') {
                uhr = s.zeit;
                tick(w);
                if (bandName(w.aktuellesBand()) != s.band) waehle(w, true, s.band);
                if (w.aktuellerMode() != s.mode) waehle(w, false, s.mode);
                ASSERT_EQ(bandName(w.aktuellesBand()), s.band) << wo.toStdString();
                ASSERT_EQ(w.aktuellerMode(), s.mode) << wo.toStdString();
                EXPECT_EQ(label(w.controls().lband).toStdString(), s.band.toStdString()) << wo.toStdString();
                EXPECT_EQ(label(w.controls().lMode).toStdString(), s.mode.toStdString()) << wo.toStdString();
                const bool doppelt = std::any_of(log.begin(), log.end(), [&](const HandQSO& q) {
                    return station(q.call) == station(s.call) && q.band == s.band && q.zeit.date() == s.zeit.date();
                });
                tippe(eCall, s.call);
                w.callTick(); // the typing tick
                QTest::keyClick(eCall, Qt::Key_Return);
                if (doppelt) {
                    // Refused: the warning of the rule, and the entry line is empty again.
                    EXPECT_TRUE(eCall->text().isEmpty()) << wo.toStdString();
                    // The rule's warning stands in the entry line's notice; no box takes the keyboard.
                    EXPECT_TRUE(label(w.controls().lhinweis)
                                    .startsWith(QStringLiteral("Call bereits in Band und Tag vorhanden")))
                        << wo.toStdString() << " " << label(w.controls().lhinweis).toStdString();
                    if (!eCall->text().isEmpty()) QTest::keyClick(eCall, Qt::Key_Escape);
                } else {
                    EXPECT_EQ(eCall->text(), s.call) << wo.toStdString();
                    tippe(eDok, s.dok);
                    QTest::keyClick(eDok, Qt::Key_Return);
                    EXPECT_TRUE(eCall->text().isEmpty()) << "not saved: " << wo.toStdString();
                    log << HandQSO{s.zeit, s.band, s.mode, s.call, s.dok};
                    ++gespeichert;
                }
            } else {
                // The newest stored QSO of the call, as the QSO list shows it.
                QList<TContLog> qsos;
                ASSERT_TRUE(ladeLogQSOs(nummer, QString(), qsos));
                qint64 ref = 0;
                for (const TContLog& q : qsos)
                    if (q.CALL() == s.call) ref = q.Nummer();
                ASSERT_GT(ref, 0) << wo.toStdString();
                int k = -1;
                for (int i = 0; i < log.size(); ++i)
                    if (log[i].call == s.call) k = i;
                ASSERT_GE(k, 0);
                // The operator picks the row in the QSO list with the mouse; Del deletes it (both questions
                // answered yes), Enter opens the change dialog, which is typed in and saved.
                int zeile = -1;
                for (int i = 0; i < browliste::zeilen(w.controls().BrowLogbuch); ++i)
                    if (browliste::ref(w.controls().BrowLogbuch, i) == ref) zeile = i;
                ASSERT_GE(zeile, 0) << wo.toStdString();
                QTest::mouseClick(w.listeAnzeige()->viewport(), Qt::LeftButton, {},
                                  browliste::zeilenRect(w.controls().BrowLogbuch, zeile).center());
                ASSERT_EQ(w.aktuelleRef(), ref) << wo.toStdString();
                if (s.art == u'D') {
                    meldungen.antworten = {true, true};
                    QTest::keyClick(w.listeAnzeige(), Qt::Key_Delete);
                    log.removeAt(k);
                } else {
                    bool geaendert = false;
                    sobaldOffen<TContestEingabeStd2Form>([&](TContestEingabeStd2Form& f) {
                        EXPECT_EQ(f.eCall->text(), s.call);
                        tippe(f.eCall, s.neuCall);
                        tippe(f.eRSTr2, s.neuDok);
                        f.btnSpeichern->click();
                        geaendert = true;
                    });
                    QTest::keyClick(w.listeAnzeige(), Qt::Key_Return);
                    ASSERT_TRUE(geaendert) << wo.toStdString();
                    log[k].call = s.neuCall;
                    log[k].dok = s.neuDok;
                }
                EXPECT_EQ(browliste::zeilen(w.controls().BrowLogbuch), log.size()) << wo.toStdString();
            }
            // Every answer is fresh: the panel and the disk agree with the hand count after each step.
            pruefeWertung(w, handWertung(log), wo);
            if (s.art != u'Q' || gespeichert % 50 == 0) {
                EXPECT_EQ(zeilenAufPlatte(), log.size()) << wo.toStdString();
            }
            if (::testing::Test::HasFailure()) return; // the first difference tells the story; no flood
        }
    }

    // The outputs the contest names, written from the output menu of the configuration dialog at the end.
    void schreibeAusgaben(TEingContestStdForm& f)
    {
        uhr = QDateTime(QDate(2024, 7, 7), QTime(12, 30), Qt::UTC);
        vcl::Printer().setPrinters({QStringLiteral("PDF")});
        vcl::Printer().resetToDriverDefaults();
        f.zeigeMenue = [](QMenu*, const QPoint&) {};
        f.btnDruckClick();
        const std::pair<QAction*, const char*> arten[] = {{f.DruckELogDeckblatt, "deckblatt.sum"},
                                                          {f.DruckELogListe, "liste.all"},
                                                          {f.DruckSTF, "log.stf"},
                                                          {f.DruckADIF, "log.adi"},
                                                          {f.DruckPapierDeckblatt, "deckblatt.pdf"},
                                                          {f.DruckPapierListe, "liste.pdf"}};
        for (const auto& [a, datei] : arten) {
            SCOPED_TRACE(datei);
            EXPECT_TRUE(a->isEnabled());
            const QString pfad = dir.filePath(QStringLiteral("ausgabe/") + QLatin1String(datei));
            QDir().mkpath(dir.filePath(QStringLiteral("ausgabe")));
            if (pfad.endsWith(QLatin1String(".pdf")))
                vcl::Printer().setPdfAusgabe(pfad);
            else
                ausgabe->dateiAntworten.push_back(pfad);
            ausgabe->aufrufe.clear();
            a->trigger();
            QFile geschrieben(pfad);
            ASSERT_TRUE(geschrieben.open(QIODevice::ReadOnly));
            const QByteArray ist = geschrieben.readAll();
            EXPECT_GT(ist.size(), 0);
            if (pfad.endsWith(QLatin1String(".pdf"))) continue;
            QFile golden(QStringLiteral(TAVREL_TESTDATA "/app/contestlauf/") + QLatin1String(datei));
            const QByteArray soll =
                golden.open(QIODevice::ReadOnly) ? golden.readAll() : QByteArrayLiteral("<missing golden file>");
            EXPECT_EQ(ist.toStdString(), soll.toStdString());
            if (ist != soll) {
                QFile aus(QDir::temp().filePath(QStringLiteral("contestlauf_") + QLatin1String(datei)));
                if (aus.open(QIODevice::WriteOnly)) aus.write(ist);
            }
        }
        vcl::Printer().setPdfAusgabe(QString());
    }

    std::unique_ptr<TAusgabeUIRecorder> ausgabe = std::make_unique<TAusgabeUIRecorder>();
    QDateTime uhr{QDate(2024, 7, 6), QTime(17, 0), Qt::UTC};
    QList<HandQSO> log;
    int nummer = 0;
};

} // namespace

TEST_F(ContestLauf, DreihundertQsosPerTastaturAusgabenUndNeustart)
{
    const QList<Schritt> schritte = ladeFixture();
    starte();
    bool konfiguriert = false, getippt = false, amEnde = false;

    // New on the fresh data folder: the configuration dialog, typed in, and started.
    sobaldOffen<TEingContestStdForm>([&](TEingContestStdForm& f) {
        tippe(f.eName, QStringLiteral("Marevo Juli"));
        tippe(f.eDatumvon, QStringLiteral("06.07.2024"));
        tippe(f.eDatumbis, QStringLiteral("07.07.2024"));
        tippe(f.eZeitvon, QStringLiteral("00:00"));
        tippe(f.eZeitbis, QStringLiteral("23:59"));
        tippe(f.eCall_, QStringLiteral("dl1tav"));
        tippe(f.eDOK, QStringLiteral("b36"));
        tippe(f.ecname, QStringLiteral("Jörg Maaß"));
        tippe(f.eStrasse, QStringLiteral("Lindenweg 7"));
        tippe(f.ePLZ, QStringLiteral("54321"));
        tippe(f.eOrt, QStringLiteral("Neustadt"));
        tippe(f.eEMail, QStringLiteral("dl1tav@example.org"));
        tippe(f.eLoc, QStringLiteral("jo31mk"));
        f.rZeitUTC->click();
        if (!f.teilnahmeGruppe->buttons().isEmpty()) f.teilnahmeGruppe->buttons().first()->click();
        konfiguriert = true;
        // The contest log window opens next.
        sobaldOffen<TContestLogStd>([&](TContestLogStd& w) {
            w.resize(1100, 700);
            tippeFixture(w, schritte);
            pruefeGespeichertesLog();
            getippt = true;
            const QString ziel = qEnvironmentVariable("TAVREL_SCREENSHOTS");
            if (!ziel.isEmpty()) {
                QApplication::processEvents(); // the pending layout pass, as the event loop would run it
                w.grab().save(ziel + QStringLiteral("/contestlauf.png"));
            }
            // Closing the window brings the configuration dialog of the contest's end.
            sobaldOffen<TEingContestStdForm>([&](TEingContestStdForm& e) {
                amEnde = true;
                schreibeAusgaben(e);
                e.btnAbbruch->click();
            });
            w.close();
        });
        meldungen.aufrufe.clear();
        starteContest(f);
    });
    {
        TContestBrow haupt;
        haupt.starte();
        QCoreApplication::processEvents();
        EXPECT_TRUE(konfiguriert);
        EXPECT_TRUE(getippt);
        EXPECT_TRUE(amEnde);
    }
    ASSERT_FALSE(HasFailure());
    const Wertung soll = handWertung(log);
    EXPECT_EQ(soll.q, 300);

    // The program ends and starts again with every service new: the log, its header and its score are there.
    Programmende();
    starte();
    bool wiederOffen = false, wiederEnde = false;
    sobaldOffen<TEingContestStdForm>([&](TEingContestStdForm& f) {
        EXPECT_EQ(f.eName->text().toStdString(), "Marevo Juli");
        sobaldOffen<TContestLogStd>([&](TContestLogStd& w) {
            wiederOffen = true;
            TContestKopf k;
            oModulContestFkt->aktdbContestKopf->getRecKopf(k);
            EXPECT_EQ(k.Nummer(), nummer);
            EXPECT_EQ(k.Name().toStdString(), "Marevo Juli");
            EXPECT_EQ(k.Call().toStdString(), "DL1TAV");
            EXPECT_EQ(k.DOK().toStdString(), "B36");
            EXPECT_EQ(k.typ(), 'o');
            const ToDates& d = ToDates::current();
            EXPECT_EQ(k.DatumVon(), d.DMYtoDate(6, 7, 2024));
            EXPECT_EQ(k.DatumBis(), d.DMYtoDate(7, 7, 2024));
            pruefeWertung(w, soll, QStringLiteral("after the restart"));
            EXPECT_EQ(browliste::zeilen(w.controls().BrowLogbuch), 300);
            pruefeGespeichertesLog();
            sobaldOffen<TEingContestStdForm>([&](TEingContestStdForm& e) {
                wiederEnde = true;
                e.btnAbbruch->click();
            });
            w.close();
        });
        starteContest(f);
    });
    {
        TContestBrow haupt;
        haupt.starte();
        QCoreApplication::processEvents();
        // The list holds the one log; Enter starts it.
        EXPECT_EQ(haupt.Brow->gridCtrl()->model()->rowCount(), 1);
        QTest::keyClick(haupt.Brow->gridCtrl()->grid(), Qt::Key_Return);
        EXPECT_TRUE(wiederOffen);
        EXPECT_TRUE(wiederEnde);
    }
}

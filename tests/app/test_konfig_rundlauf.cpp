// The configuration dialog in the whole program: what the operator confirms is on disk when the dialog closes,
// and every field the dialog saves shows again as it was set after the program was ended and started anew.
#include "app/EingContestStdForm.h"
#include "app/EingContestStdFormPV7.h"
#include "app/KonfigurationAnschluss.h"
#include "app/ModulContestFkt.h"
#include "contest/ContestFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "logdb/dbContest.h"
#include "programm_fixture.h"
#include "storage/SetupRecords.h"
#include "storage/dbSetup.h"
#include "support/QStringDruck.h"
#include "support/ScopedGlobal.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <functional>
#include <sqlite3.h>

namespace {

// The record of the settings table as another process would read it from the file.
QByteArray satzAufPlatte(const QString& datei, const char* tabelle)
{
    QByteArray r;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArray("SELECT Rec FROM ") + tabelle;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            r = QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

// What the operator can set in the dialog, as the dialog shows it.
struct Werte
{
    QString name, datumVon, datumBis, zeitVon, zeitBis, dok, cname, strasse, plz, ort, land, loc, email, swl, qslw,
        qslr;
    bool datumAuto = false, zeitAuto = false, rstsFest = false, rstrFest = false, rstsNichtSperren = false,
         prefixMenue = false, ortszeit = false, utc = false;
    int teilnahme = -1;

    bool operator==(const Werte&) const = default;
};

void PrintTo(const Werte& w, std::ostream* os)
{
    *os << QStringList{w.name, w.datumVon, w.datumBis, w.zeitVon, w.zeitBis, w.dok, w.cname, w.strasse,
                       w.plz,  w.ort,      w.land,     w.loc,     w.email,   w.swl, w.qslw,  w.qslr}
               .join(QLatin1Char('|'))
               .toStdString()
        << " datumAuto=" << w.datumAuto << " zeitAuto=" << w.zeitAuto << " rstsFest=" << w.rstsFest
        << " rstrFest=" << w.rstrFest << " rstsNichtSperren=" << w.rstsNichtSperren << " prefixMenue=" << w.prefixMenue
        << " ortszeit=" << w.ortszeit << " utc=" << w.utc << " teilnahme=" << w.teilnahme;
}

Werte liesDatei(TEingContestStdForm& f)
{
    Werte w;
    w.name = f.eName->text();
    w.datumVon = f.eDatumvon->text();
    w.datumBis = f.eDatumbis->text();
    w.zeitVon = f.eZeitvon->text();
    w.zeitBis = f.eZeitbis->text();
    w.dok = f.eDOK->text();
    w.cname = f.ecname->text();
    w.strasse = f.eStrasse->text();
    w.plz = f.ePLZ->text();
    w.ort = f.eOrt->text();
    w.land = f.eLand->text();
    w.loc = f.eLoc->text();
    w.email = f.eEMail->text();
    w.swl = f.eSWL->text();
    w.qslw = f.eQSLw->text();
    w.qslr = f.eqslr->text();
    w.datumAuto = f.edatumauto->isChecked();
    w.zeitAuto = f.ezeitauto->isChecked();
    w.rstsFest = f.eaktrsts->isChecked();
    w.rstrFest = f.eaktrstr->isChecked();
    w.rstsNichtSperren = f.crstsnichtsperren->isChecked();
    w.prefixMenue = f.cPrefixmenue->isChecked();
    w.ortszeit = f.rZeitOrt->isChecked();
    w.utc = f.rZeitUTC->isChecked();
    w.teilnahme = f.teilnahmeGruppe->checkedId();
    return w;
}

void setze(TEingContestStdForm& f, const Werte& w)
{
    f.eName->setText(w.name);
    f.eDatumvon->setText(w.datumVon);
    f.eDatumbis->setText(w.datumBis);
    f.eZeitvon->setText(w.zeitVon);
    f.eZeitbis->setText(w.zeitBis);
    f.eDOK->setText(w.dok);
    f.ecname->setText(w.cname);
    f.eStrasse->setText(w.strasse);
    f.ePLZ->setText(w.plz);
    f.eOrt->setText(w.ort);
    f.eLand->setText(w.land);
    f.eLoc->setText(w.loc);
    f.eEMail->setText(w.email);
    f.eSWL->setText(w.swl);
    f.eQSLw->setText(w.qslw);
    f.eqslr->setText(w.qslr);
    for (auto [box, an] :
         {std::pair{f.edatumauto, w.datumAuto}, std::pair{f.ezeitauto, w.zeitAuto}, std::pair{f.eaktrsts, w.rstsFest},
          std::pair{f.eaktrstr, w.rstrFest}, std::pair{f.crstsnichtsperren, w.rstsNichtSperren},
          std::pair{f.cPrefixmenue, w.prefixMenue}})
        if (box->isChecked() != an) box->click();
    (w.utc ? f.rZeitUTC : f.rZeitOrt)->click();
    if (w.teilnahme >= 0 && f.teilnahmeGruppe->button(w.teilnahme) &&
        f.teilnahmeGruppe->button(w.teilnahme)->isEnabled())
        f.teilnahmeGruppe->button(w.teilnahme)->click();
}

class KonfigRundlauf : public ProgrammUmgebung
{
protected:
    void SetUp() override
    {
        ProgrammUmgebung::SetUp();
        // A clock zone one hour east of UTC: the stored offset and the zone's offset differ.
        SetDatesTimeZone(QTimeZone(3600));
    }
    void TearDown() override
    {
        beende();
        SetDatesTimeZone(QTimeZone());
        ProgrammUmgebung::TearDown();
    }
    // The program with the facade's header tables, as the main window sets them up.
    void starte()
    {
        ASSERT_EQ(Programmstart(optionen), 0);
        TPVModulContestFkt& fkt = *oModulContestFkt;
        fkt.aktdbContestKopf = new TdbContest(enumContest::eContestKopf, 0, eTreiberSQLite);
        fkt.aktdbContestKopf->Clear();
        fkt.aktdbContestKopfZus = new TdbContest(enumContest::eContestKopfZus, 0, eTreiberSQLite);
        fkt.aktdbContestKopfZus->Clear();
        fkt.konfigurationFabrik = neueContestKonfiguration;
        oContestFkt->InitContestRec(fkt.AktContestRec, fkt.aktdbContestKopf, QLatin1Char('o'), false, 1);
    }
    void beende()
    {
        if (!ProgrammLaeuft()) return;
        TPVModulContestFkt& fkt = *oModulContestFkt;
        delete fkt.aktdbContestKopf;
        delete fkt.aktdbContestKopfZus;
        fkt.aktdbContestKopf = fkt.aktdbContestKopfZus = nullptr;
        Programmende();
    }
    // Runs the dialog of the log (new: wie 0); fn sees it shown and closes it. Answers the header reference.
    int dialog(uint8_t wie, std::function<void(TEingContestStdForm&)> fn)
    {
        bool lief = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TEingContestStdForm*>(QApplication::activeModalWidget());
            if (!f) return;
            lief = true;
            fn(*f);
            if (f->ModalResult() != 1 && f->ModalResult() != 6) {
                ADD_FAILURE() << "the dialog refused to close";
                for (const auto& a : meldungen.aufrufe)
                    ADD_FAILURE() << a.text.toStdString();
                f->setModalResult(2);
            }
        });
        const int ref = oModulContestFkt->DoEingabeContestStd(wie, false, QLatin1Char('o'));
        EXPECT_TRUE(lief);
        if (ref <= 0)
            for (const auto& a : meldungen.aufrufe)
                ADD_FAILURE() << a.art.toStdString() << ": " << a.text.toStdString();
        return ref;
    }
    // Starts the program anew and positions the facade on the log with the reference ref.
    void neustart(int ref)
    {
        beende();
        starte();
        TPVModulContestFkt& fkt = *oModulContestFkt;
        ASSERT_TRUE(fkt.aktdbContestKopf->reloadRef(ref));
        fkt.SetAktContest(fkt.aktdbContestKopf->neuRecContestKopf.Nummer(), fkt.AktContestRec);
    }
    QString einstellungen() const { return dir.path() + QStringLiteral("/usereinstellungen.db"); }
    // Runs the dialog of a stored log in whichever look the settings ask for; fn gets the classic form or
    // the newer one (the other is null) and closes it.
    void dialogEinesLooks(std::function<void(TEingContestStdForm*, TEingContestStdFormPV7*)> fn)
    {
        bool lief = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            auto* k = qobject_cast<TEingContestStdForm*>(w);
            auto* n = qobject_cast<TEingContestStdFormPV7*>(w);
            if (!k && !n) return;
            lief = true;
            fn(k, n);
            ThpForm* f = k ? static_cast<ThpForm*>(k) : static_cast<ThpForm*>(n);
            if (f->ModalResult() != 1) {
                ADD_FAILURE() << "the dialog refused to close";
                for (const auto& a : meldungen.aufrufe)
                    ADD_FAILURE() << a.text.toStdString();
                f->setModalResult(2);
            }
        });
        EXPECT_GT(oModulContestFkt->DoEingabeContestStd(1, false, QLatin1Char('o')), 0);
        EXPECT_TRUE(lief);
    }
};

const Werte kErste{QStringLiteral("Aktivität Sommer"),
                   QStringLiteral("06.07.2024"),
                   QStringLiteral("07.07.2024"),
                   QStringLiteral("08:00"),
                   QStringLiteral("11:30"),
                   QStringLiteral("C33"),
                   QStringLiteral("Erika"),
                   QStringLiteral("Lindenweg 7"),
                   QStringLiteral("54321"),
                   QStringLiteral("Neustadt"),
                   QStringLiteral("Deutschland"),
                   QStringLiteral("JN49AA"),
                   QStringLiteral("erika@example.org"),
                   QStringLiteral("DE-1234"),
                   QStringLiteral("J"),
                   QStringLiteral("N"),
                   /*datumAuto*/ true,
                   /*zeitAuto*/ false,
                   /*rstsFest*/ true,
                   /*rstrFest*/ true,
                   /*rstsNichtSperren*/ false,
                   /*prefixMenue*/ true,
                   /*ortszeit*/ true,
                   /*utc*/ false,
                   /*teilnahme*/ 0};

// Every text changed and every switch turned the other way.
Werte gedreht(const Werte& a)
{
    Werte b = a;
    b.name = QStringLiteral("Aktivität Herbst");
    b.datumVon = QStringLiteral("05.10.2024");
    b.datumBis = QStringLiteral("06.10.2024");
    b.zeitVon = QStringLiteral("07:00");
    b.zeitBis = QStringLiteral("10:00");
    b.dok = QStringLiteral("Z99");
    b.cname = QStringLiteral("Otto");
    b.strasse = QStringLiteral("Am Markt 1");
    b.plz = QStringLiteral("01234");
    b.ort = QStringLiteral("Altdorf");
    b.land = QStringLiteral("Österreich");
    b.loc = QStringLiteral("JO62MM");
    b.email = QStringLiteral("otto@example.org");
    b.swl = QStringLiteral("DE-9");
    b.qslw = QStringLiteral("N");
    b.qslr = QStringLiteral("J");
    b.datumAuto = !a.datumAuto;
    b.zeitAuto = !a.zeitAuto;
    b.rstsFest = !a.rstsFest;
    b.rstrFest = !a.rstrFest;
    b.rstsNichtSperren = !a.rstsNichtSperren;
    b.prefixMenue = !a.prefixMenue;
    b.ortszeit = !a.ortszeit;
    b.utc = !a.utc;
    return b;
}

} // namespace

// "Contest starten" writes the own station data into the settings file at once: a second reader of the file
// (a program started after a crash) and a new settings object both find them while this program still runs.
TEST_F(KonfigRundlauf, StationDataAreOnDiskWhenTheDialogCloses)
{
    starte();
    oSetups->GlobCall_ = QStringLiteral("DL1ABC");
    const int ref = dialog(0, [](TEingContestStdForm& f) {
        setze(f, kErste);
        f.btnstart->click();
    });
    ASSERT_GT(ref, 0);

    const TSetupPv pv(satzAufPlatte(einstellungen(), "PVSETUP"));
    EXPECT_EQ(pv.VNName(), QStringLiteral("Erika"));
    EXPECT_EQ(pv.VStrasse(), QStringLiteral("Lindenweg 7"));
    EXPECT_EQ(pv.VOrt(), QStringLiteral("54321 Neustadt"));
    EXPECT_EQ(pv.VLand(), QStringLiteral("Deutschland"));
    EXPECT_EQ(pv.VDOK(), QStringLiteral("C33"));
    EXPECT_EQ(pv.eiglocator(), QStringLiteral("JN49AA"));
    EXPECT_EQ(pv.VEMail(), QStringLiteral("erika@example.org"));
    EXPECT_EQ(pv.SWLNr(), QStringLiteral("DE-1234"));

    ToSetups neu;
    {
        ScopedGlobal<ToSetups*> lesen(oSetups, &neu);
        dbSetup::LeseSetups();
    }
    EXPECT_EQ(neu.EigDaten.Name_, QStringLiteral("Erika"));
    EXPECT_EQ(neu.EigDaten.VOrt, QStringLiteral("54321 Neustadt"));
    EXPECT_EQ(neu.EigDaten.VDOK, QStringLiteral("C33"));
    EXPECT_EQ(neu.EigDaten.EigLoc, QStringLiteral("JN49AA"));
}

// Two rounds, the second with every switch turned: after each the program is ended and started again, and the
// dialog of the log shows exactly what was set, the clock choice included.
TEST_F(KonfigRundlauf, EveryFieldTheDialogSavesComesBackAfterARestart)
{
    starte();
    oSetups->GlobCall_ = QStringLiteral("DL1ABC");
    const int ref = dialog(0, [](TEingContestStdForm& f) {
        setze(f, kErste);
        f.btnstart->click();
    });
    ASSERT_GT(ref, 0);

    const Werte zweite = gedreht(kErste);
    Werte erwartet = kErste;
    for (int runde = 0; runde < 3; ++runde) {
        neustart(ref);
        Werte gezeigt;
        const Werte naechste = runde % 2 == 0 ? zweite : kErste;
        dialog(1, [&](TEingContestStdForm& f) {
            gezeigt = liesDatei(f);
            setze(f, naechste);
            f.btnstart->click();
        });
        EXPECT_EQ(gezeigt, erwartet) << "round " << runde;
        erwartet = naechste;
    }
}

// The look is chosen in the dialog by the keyboard and holds across a restart: the next dialog comes in the
// chosen look and offers the choice again, back to the classic one.
TEST_F(KonfigRundlauf, TheLookChosenInTheDialogHoldsAcrossARestart)
{
    starte();
    EXPECT_FALSE(oSetups->pv7erlaubt);
    oSetups->GlobCall_ = QStringLiteral("DL1ABC");
    const int ref = dialog(0, [](TEingContestStdForm& f) {
        setze(f, kErste);
        EXPECT_EQ(f.cLayoutwahl->currentIndex(), 0);
        f.cLayoutwahl->setFocus();
        QTest::keyClick(f.cLayoutwahl, Qt::Key_Down); // "neu"
        f.btnstart->click();
    });
    ASSERT_GT(ref, 0);
    EXPECT_TRUE(oSetups->pv7erlaubt);
    EXPECT_FALSE(oSetups->contestpv7erlaubt);
    // On disk at once, in the program's own settings file.
    EXPECT_TRUE(QFile::exists(Registry::keyFile(Registry::Root::CurrentUser, dbSetup::LayoutSchluessel())));

    struct Runde
    {
        int gezeigt; // the choice the dialog shows
        bool neu;    // the dialog comes in the newer look
        int taste;   // the key that changes the choice
        int danach;  // the choice after the key
        bool pv7, contestpv7;
    };
    const Runde runden[] = {
        {1, true, Qt::Key_Down, 2, true, true},
        {2, true, Qt::Key_Home, 0, false, false},
        {0, false, Qt::Key_End, 2, true, true},
    };
    for (const Runde& r : runden) {
        SCOPED_TRACE(r.gezeigt);
        neustart(ref);
        dialogEinesLooks([&](TEingContestStdForm* k, TEingContestStdFormPV7* n) {
            EXPECT_EQ(n != nullptr, r.neu);
            QComboBox* wahl = n ? n->cLayoutwahl : k->cLayoutwahl;
            EXPECT_EQ(wahl->currentIndex(), r.gezeigt);
            wahl->setFocus();
            QTest::keyClick(wahl, Qt::Key(r.taste));
            EXPECT_EQ(wahl->currentIndex(), r.danach);
            (n ? n->btnstart : k->btnstart)->click();
        });
        EXPECT_EQ(oSetups->pv7erlaubt, r.pv7);
        EXPECT_EQ(oSetups->contestpv7erlaubt, r.contestpv7);
    }
    neustart(ref);
    EXPECT_TRUE(oSetups->pv7erlaubt);
    EXPECT_TRUE(oSetups->contestpv7erlaubt);
}

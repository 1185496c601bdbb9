// The reference data's windows driven as an operator would: the DXCC choice asked by the prefix look-up, the
// locator calculator, and the prefix list with its search, pick and deletion.
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/ToSetups.h"
#include "prefix_fixture.h"
#include "refdata/ToLocator.h"
#include "refdata_fenster/KalklocForm.h"
#include "refdata_fenster/PrefAuswahlForm.h"
#include "refdata_fenster/RefdataFenster.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"
#include "ui/hpGrid.h"
#include "ui/hpPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The visible top-level window of type T (nullptr when none is open).
template <class T> T* offen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// The look's services for the tests that compare the classic and the Pv5 look.
struct Aussehen
{
    ToSetups setups;
    ToLayout layout;
    ToWinskal winskal;
    ToGrafik grafik;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    ScopedGlobal<ToLayout*> layoutGlobal{oLayout, &layout};
    ScopedGlobal<ToWinskal*> winskalGlobal{oWinskal, &winskal};
    ScopedGlobal<ToGrafik*> grafikGlobal{oGrafik, &grafik};
    ScopedGlobal<std::function<bool()>> pv5Global{uihooks::layoutPv5, uihooks::layoutPv5};
    void look(bool pv5)
    {
        uihooks::layoutPv5 = [pv5] { return pv5; };
    }
};

// ---- DXCC choice ------------------------------------------------------------------------------------------------

struct FensterQso : QsoFieldSource
{
    QString lbGet(int spalte) const override
    {
        switch (spalte) {
        case 2:
            return QStringLiteral("E51ABC");
        case 19:
            return QStringLiteral("Tom");
        case 20:
            return QStringLiteral("Rarotonga");
        default:
            return QString();
        }
    }
};

class DxccDialog : public ::testing::Test
{
protected:
    PrefixWorld world;
    TdbPrefix db{ePrefix};
    bool mm = false;
    FensterQso qso;
    ToMessagesRecorder rec;

    void SetUp() override { erstelleRefdataFenster(); }
    void TearDown() override { entferneRefdataFenster(); }
    uint8_t finde()
    {
        return db.FindePrefix(QStringLiteral("E51ABC"), day("01.06.2024"), &qso, mm, nullptr, nullptr, true);
    }
};

TEST_F(DxccDialog, KeysChooseTheCandidateAndTheAnswerIsUsed)
{
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        TPrefAuswahl* f = offen<TPrefAuswahl>();
        ASSERT_NE(f, nullptr);
        gesehen = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Auswahl DXCC"));
        EXPECT_EQ(f->lQSO1->text(), QStringLiteral("E51ABC  01.06.2024"));
        EXPECT_EQ(f->lQSO2->text(), QStringLiteral("Tom  Rarotonga"));
        ASSERT_EQ(f->tab->rowCount(), 2);
        EXPECT_EQ(f->tab->item(0, 1)->text(), QStringLiteral("E5/N"));
        EXPECT_EQ(f->tab->item(1, 1)->text(), QStringLiteral("E5/S"));
        // Nothing chosen: Enter takes nothing and the take-over button is off.
        QTest::keyClick(f, Qt::Key_Return);
        EXPECT_EQ(f->ModalResult(), vcl::mrNone);
        EXPECT_FALSE(f->btnEndepv4->isEnabled());
        // A click on the list's header chooses nothing.
        QTest::mouseClick(f->tab->horizontalHeader()->viewport(), Qt::LeftButton);
        EXPECT_EQ(f->gewaehlteZeile(), -1);
        // Down from nothing: the first; past the last: the first again; Up from the first: the last.
        QTest::keyClick(f, Qt::Key_Down);
        EXPECT_EQ(f->gewaehlteZeile(), 0);
        QTest::keyClick(f, Qt::Key_Down);
        QTest::keyClick(f, Qt::Key_Down);
        EXPECT_EQ(f->gewaehlteZeile(), 0);
        QTest::keyClick(f, Qt::Key_Up);
        EXPECT_EQ(f->gewaehlteZeile(), 1);
        EXPECT_TRUE(f->btnEndepv4->isEnabled());
        EXPECT_EQ(f->tab->item(1, 4)->background().color(), QColor(0, 0, 128));
        QTest::keyClick(f, Qt::Key_Return);
    });
    EXPECT_EQ(finde(), 0);
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(mm);
    EXPECT_EQ(db.DXCC(), QStringLiteral("E5/S"));
    EXPECT_EQ(world.eig->size(), 4); // remembered for the call
}

TEST_F(DxccDialog, EscapeAssignsNothingAndWithoutTheMenuNothingIsAsked)
{
    QTimer::singleShot(0, [&] {
        TPrefAuswahl* f = offen<TPrefAuswahl>();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key_Down);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    finde();
    EXPECT_FALSE(mm);
    EXPECT_TRUE(db.DXCC().isEmpty());
    EXPECT_EQ(world.eig->size(), 3);

    // The contest's menu switch off: no window; a window that opened anyway is closed and counted.
    world.prefix().GlobPrefixMenue = false;
    int fenster = 0;
    QTimer::singleShot(0, [&] {
        if (TPrefAuswahl* f = offen<TPrefAuswahl>()) {
            ++fenster;
            f->setModalResult(vcl::mrCancel);
        }
    });
    TdbPrefix db2(ePrefix);
    bool mm2 = false;
    EXPECT_EQ(db2.FindePrefix(QStringLiteral("E51XYZ"), day("01.06.2024"), &qso, mm2, nullptr, nullptr, true), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster, 0);
    EXPECT_EQ(db2.DXCC(), QStringLiteral("E5/N"));
}

// Both windows fit a 1366x768 screen with their buttons inside, in the classic and the Pv5 look; with
// TAVREL_SCREENSHOTS set they are saved as pictures.
TEST(RefdataFenster, WindowsFitTheSmallScreenInBothLooks)
{
    Aussehen aussehen;
    std::vector<PrefArrayEl> k;
    for (int i = 1; i <= 30; ++i)
        k.push_back({i, QStringLiteral("E5/%1").arg(i), QStringLiteral("Cook Islands"), QStringLiteral("32"),
                     QStringLiteral("62"), i == 2 ? QStringLiteral("  (deleted)") : QString()});
    for (bool pv5 : {false, true}) {
        aussehen.look(pv5);
        const QString look = pv5 ? QStringLiteral("pv5") : QStringLiteral("classic");
        TPrefAuswahl d(QStringLiteral("E5"), QString(), QString(), QString(), 0, k);
        EXPECT_LE(d.width(), 1366);
        EXPECT_LE(d.height(), 768);
        EXPECT_TRUE(d.rect().contains(d.btnabbruchpv4->geometry()));
        EXPECT_EQ(d.tab->rowCount(), 30);
        TToolsKalklocCtrl c;
        c.ErstelleForm();
        TToolsKalklocForm* f = c.form();
        EXPECT_LE(f->width(), 1366);
        EXPECT_LE(f->height(), 768);
        EXPECT_TRUE(f->rect().contains(f->btnuebernahme->geometry()));
        if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS")) {
            d.show();
            d.grab().save(QStringLiteral("/tmp/refwin-dxcc-") + look + QStringLiteral(".png"));
            f->show();
            f->grab().save(QStringLiteral("/tmp/refwin-kalkloc-") + look + QStringLiteral(".png"));
        }
    }
}

// ---- locator calculator -----------------------------------------------------------------------------------------

class Kalkloc : public ::testing::Test
{
protected:
    ToMessagesRecorder rec;
    ToLocator loc;
    ScopedGlobal<ToLocator*> locGlobal{oLocator, &loc};
    TToolKalkLocFkt fkt;
    ScopedGlobal<TToolKalkLocFkt*> fktGlobal{oToolKalkLocFkt, &fkt};
    static void tippe(QWidget* w, const QString& t)
    {
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, t);
    }
    static void druecke(ThpBitBtn* b) { QTest::keyClick(b, Qt::Key_Space); }
};

TEST_F(Kalkloc, DistanceCoordinatesAndTakeOverByKeys)
{
    TToolsKalklocCtrl c;
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
        TToolsKalklocForm* f = c.form();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Locatorberechnungen"));
        // Distance: lower case is shown in upper case.
        tippe(f->eLoc1, QStringLiteral("jo62mm"));
        EXPECT_EQ(f->eLoc1->text(), QStringLiteral("JO62MM"));
        tippe(f->eLoc2, QStringLiteral("JO31"));
        druecke(f->btnEntfernung);
        EXPECT_EQ(f->lQRB->text(), QStringLiteral("    425"));
        EXPECT_EQ(f->lBeam->text(), QStringLiteral("257,22"));
        // An invalid locator: the error, both values from 0.
        tippe(f->eLoc2, QStringLiteral("ZZ99"));
        druecke(f->btnEntfernung);
        ASSERT_EQ(rec.aufrufe.size(), 1u);
        EXPECT_EQ(rec.aufrufe[0].text, QStringLiteral("Ungültige Eingabe: Entfernung kann nicht berechnet werden."));
        EXPECT_EQ(f->lQRB->text().trimmed(), QStringLiteral("0"));
        // Locator to coordinates in notation 1, then notation 2 through the choice list.
        tippe(f->eKLoc[0], QStringLiteral("JO62MM"));
        druecke(f->btnKoordinaten[0]);
        EXPECT_EQ(f->lKBgrad1->text() + f->lKBmin1->text() + f->lKBsec1->text() + f->lbricht1->text(),
                  QStringLiteral("52 grd31 min15 secNord"));
        EXPECT_EQ(f->lKLgrad1->text() + f->lKLmin1->text() + f->lKLsec1->text() + f->llricht1->text(),
                  QStringLiteral("13 grd2 min30 secOst"));
        QTest::keyClick(f->eGradauswahl, Qt::Key_Down);
        EXPECT_EQ(f->notation(), 2);
        EXPECT_TRUE(f->Koordinaten[1]->isVisible());
        EXPECT_FALSE(f->Koordinaten[0]->isVisible());
        tippe(f->eKLoc[1], QStringLiteral("JO62MM"));
        druecke(f->btnKoordinaten[1]);
        EXPECT_EQ(f->lKBmin2->text().trimmed(), QStringLiteral("31,250 min"));
        EXPECT_EQ(f->lKLmin2->text().trimmed(), QStringLiteral("2,500 min"));
        // Back to notation 1: coordinates to locator; the take-over waits for a computed locator.
        QTest::keyClick(f->eGradauswahl, Qt::Key_Up);
        EXPECT_FALSE(f->btnuebernahme->isEnabled());
        tippe(f->esbgrad1, QStringLiteral("52"));
        tippe(f->esbmin1, QStringLiteral("31"));
        tippe(f->esbsec1, QStringLiteral("15"));
        tippe(f->eslgrad1, QStringLiteral("13"));
        tippe(f->eslmin1, QStringLiteral("2"));
        tippe(f->eslsec1, QStringLiteral("30"));
        QTest::keyClick(f->eSLRicht[0], Qt::Key_Down);
        EXPECT_EQ(f->eSLRicht[0]->currentText(), QStringLiteral("Ost"));
        druecke(f->btnSuchen[0]);
        EXPECT_EQ(f->lSLoc[0]->text(), QStringLiteral("JO62MM"));
        EXPECT_TRUE(f->btnuebernahme->isEnabled());
        geprueft = true;
        druecke(f->btnuebernahme);
    });
    EXPECT_TRUE(c.Execute());
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(c.suebernahme, QStringLiteral("JO62MM"));
    EXPECT_EQ(c.form(), nullptr); // not kept without preloads
}

TEST_F(Kalkloc, BadInputGetsAClearAnswer)
{
    TToolsKalklocCtrl c;
    QTimer::singleShot(0, [&] {
        TToolsKalklocForm* f = c.form();
        ASSERT_NE(f, nullptr);
        f->show();
        QApplication::setActiveWindow(f);
        // Letters and signs cannot be typed into a number edit; a 100-character locator is cut.
        tippe(f->esbgrad1, QStringLiteral("-9x5"));
        EXPECT_EQ(f->esbgrad1->text(), QStringLiteral("95"));
        tippe(f->eLoc1, QString(100, QLatin1Char('J')));
        EXPECT_LE(f->eLoc1->text().size(), 8);
        druecke(f->btnEntfernung);
        ASSERT_EQ(rec.aufrufe.size(), 1u);
        // Latitude 95 degrees: refused with a notice, no locator, nothing to take over.
        tippe(f->eslgrad1, QStringLiteral("13"));
        druecke(f->btnSuchen[0]);
        ASSERT_EQ(rec.aufrufe.size(), 2u);
        EXPECT_EQ(rec.aufrufe[1].art, QStringLiteral("hinweis"));
        EXPECT_TRUE(f->lSLoc[0]->text().isEmpty());
        EXPECT_FALSE(f->btnuebernahme->isEnabled());
        // 61 minutes: leaving the edit shows the notice and the focus comes back.
        f->esbmin1->setFocus();
        tippe(f->esbmin1, QStringLiteral("61"));
        f->esbsec1->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(rec.aufrufe.size(), 3u);
        EXPECT_EQ(rec.aufrufe[2].text, QStringLiteral("Minuten- und Sekundenangaben erfolgen im Bereich 0..60"));
        EXPECT_EQ(QApplication::focusWidget(), f->esbmin1);
        // An unknown locator in the coordinates: the error, the results stay.
        tippe(f->eKLoc[0], QStringLiteral(" JO62MM"));
        druecke(f->btnKoordinaten[0]);
        EXPECT_EQ(rec.aufrufe.back().text,
                  QStringLiteral("Ungültige Eingabe: Koordinaten können nicht ermittelt werden"));
        EXPECT_TRUE(f->lKBgrad1->text().isEmpty());
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(c.Execute());
    EXPECT_TRUE(c.suebernahme.isEmpty());
}

} // namespace

// ---- prefix list --------------------------------------------------------------------------------------------

#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowModel.h"
#include "browse/BrowStringGridCtrl.h"
#include "browse/hpBrow.h"
#include "browse/hpSuchPanel.h"
#include "refdata/dbPrefixSql.h"
#include "refdata_fenster/DatenPrefixListe.h"
#include "storage/SqliteConnections.h"
#include <QTableView>

namespace {

class PrefixListWindow : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    ToSetups setups;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    std::unique_ptr<ToSQLiteDriverListe> liste;
    std::optional<ScopedGlobal<ToSQLiteDriverListe*>> listeGlobal;
    ToDatPrefix dat;
    ScopedGlobal<ToDatPrefix*> datGlobal{oDatPrefix, &dat};
    ToPrefix prefix;
    ScopedGlobal<ToPrefix*> prefixGlobal{oPrefix, &prefix};
    ToLocator loc;
    ScopedGlobal<ToLocator*> locGlobal{oLocator, &loc};
    ToMessagesRecorder rec;

    void SetUp() override
    {
        setups.Dirs.DirDaten = dir.path() + QLatin1Char('/');
        setups.getEigDaten()->EigLoc = QStringLiteral("JO62MM");
        // Each test starts from no stored list settings (the key and view an earlier test left).
        Registry::setRootPaths(dir.path() + QStringLiteral("/einstellungen"), dir.path() + QStringLiteral("/maschine"));
        liste = std::make_unique<ToSQLiteDriverListe>();
        listeGlobal.emplace(oSQLiteDriverListe, liste.get());
        verbindePrefixTabellen();
        const RowSpec rows[] = {{"DL", "DL", "Germany", "", "", 0, 'H'},      {"DA", "DL", "Germany", "", "", 0, 'H'},
                                {"F", "F", "France", "", "", 0, 'H'},         {"OE", "OE", "Austria", "", "", 0, 'H'},
                                {"D9", "D4", "Cape Verde", "", "", '2', 'H'}, {"XX", "", "Nowhere", "", "", 0, 'H'}};
        for (const RowSpec& r : rows) {
            TdbPrefix db(ePrefix);
            ByteRecord b = makeRow(ePrefix, r);
            db.SetRecPrefix(b);
            db.SetLoc(QStringLiteral("JO31AA"));
            ASSERT_TRUE(db.Add(eDBAddStd));
        }
        erstelleRefdataFenster();
    }
    void TearDown() override
    {
        entferneRefdataFenster();
        listeGlobal.reset();
        liste.reset();
        Registry::setRootPaths(QString(), QString());
    }
    static QStringList spalten(ThpBrow* b)
    {
        QStringList r;
        auto* m = b->gridCtrl()->grid()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            r << m->headerData(c, Qt::Horizontal).toString();
        return r;
    }
    static QStringList zeilen(ThpBrow* b, int spalte)
    {
        QStringList r;
        auto* m = b->gridCtrl()->grid()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->data(m->index(i, spalte)).toString().trimmed();
        return r;
    }
};

TEST_F(PrefixListWindow, PickByKeysGivesPrefixAndDxccBack)
{
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
        auto* f = offen<TDatenListeForm>();
        ASSERT_NE(f, nullptr);
        ThpBrow* b = f->Brow;
        // Sorted by entity, the rows without entity left out; the columns of the entity view.
        EXPECT_EQ(spalten(b).mid(0, 3), (QStringList{"DXCC", "Land", "Land, deutsch"}));
        EXPECT_TRUE(spalten(b).contains(QStringLiteral("Entfernung")));
        EXPECT_EQ(zeilen(b, 0), (QStringList{"D4", "DL", "DL", "F", "OE"}));
        EXPECT_EQ(zeilen(b, 2),
                  (QStringList{"Kapverdische Inseln", "Deutschland", "Deutschland", "Frankreich", "Österreich"}));
        EXPECT_EQ(b->SortListItemsCount(), 2);
        QTableView* g = b->gridCtrl()->grid();
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Down);
        QTest::keyClick(g, Qt::Key_Down);
        if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS"))
            f->grab().save(QStringLiteral("/tmp/refwin-prefixliste.png"));
        geprueft = true;
        f->btnEndepv4->click();
    });
    oDatenPrefixFkt->HolePrefixPrefix(QString(), nullptr, {});
    ASSERT_TRUE(geprueft);
    QString dxcc;
    const QString pref = oDatenPrefixFkt->HolePrefixPrefixErgebnis(dxcc);
    EXPECT_EQ(dxcc, QStringLiteral("DL"));
    EXPECT_FALSE(pref.isEmpty());
    // Cancelled: nothing comes back.
    QTimer::singleShot(0, [&] { QTest::keyClick(offen<TDatenListeForm>(), Qt::Key_Escape); });
    oDatenPrefixFkt->HolePrefixPrefix(QString(), nullptr, {});
    EXPECT_TRUE(oDatenPrefixFkt->HolePrefixPrefixErgebnis(dxcc).isEmpty());
    EXPECT_TRUE(dxcc.isEmpty());
}

// The pick (the DXCC button of the QSO change dialog) opens sorted by entity: the sort box names that order
// instead of standing empty, and the other order is chosen from it with the keyboard.
TEST_F(PrefixListWindow, PickShowsItsOrderInTheSortBoxAndTakesAnother)
{
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
        auto* f = offen<TDatenListeForm>();
        ASSERT_NE(f, nullptr);
        ThpBrow* b = f->Brow;
        f->resize(900, 500);
        QComboBox* sortierung = b->comboboxSortList;
        EXPECT_TRUE(sortierung->isEnabled());
        EXPECT_EQ(sortierung->currentText(), QStringLiteral("DXCC"));
        EXPECT_EQ(b->GetCurrentKeyNr(), 14);
        sortierung->setFocus();
        QTest::keyClick(sortierung, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(sortierung->currentText(), QStringLiteral("Land"));
        EXPECT_EQ(b->GetCurrentKeyNr(), 7);
        // By country (its German name in the second column).
        EXPECT_EQ(zeilen(b, 1).mid(0, 3), (QStringList{"Österreich", "Kapverdische Inseln", "Frankreich"}));
        geprueft = true;
        QTest::keyClick(f, Qt::Key_Escape);
    });
    oDatenPrefixFkt->HolePrefixPrefix(QString(), nullptr, {});
    EXPECT_TRUE(geprueft);
}

TEST_F(PrefixListWindow, SearchBarFindsEntitiesAndSurvivesBadTerms)
{
    setups.pv7erlaubt = true;
    TDatenPrefixListeCtrl c(nullptr, false, QString(), 14, false, nullptr);
    QTimer::singleShot(0, [&] {
        TDatenListeForm* f = c.DatenListeForm;
        ASSERT_NE(f, nullptr);
        ThpSuchPanel* sp = c.BrowCtrl->panelsuchetop;
        ASSERT_NE(sp, nullptr);
        ThpBrow* b = f->Brow;
        auto suche = [&](const QString& t) {
            sp->SetEingabe(t);
            QTest::keyClick(sp->esuche, Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        // A country word (German, part of it) becomes its entity in the bar.
        suche(QStringLiteral("reich"));
        EXPECT_EQ(sp->GetEingabe(), QStringLiteral("F"));
        EXPECT_EQ(zeilen(b, 0), (QStringList{"F"}));
        suche(QStringLiteral("dl"));
        EXPECT_EQ(zeilen(b, 0), (QStringList{"DL", "DL"}));
        // A quote, wildcards or 100 characters: an empty list, no error.
        suche(QStringLiteral("D'%_"));
        EXPECT_TRUE(zeilen(b, 0).isEmpty());
        suche(QString(100, QLatin1Char('Q')));
        EXPECT_TRUE(zeilen(b, 0).isEmpty());
        // The empty term shows everything with an entity again.
        suche(QString());
        EXPECT_EQ(zeilen(b, 0).size(), 5);
        if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS"))
            f->grab().save(QStringLiteral("/tmp/refwin-prefixliste-suche.png"));
        f->btnabbruchpv4->click();
    });
    EXPECT_FALSE(c.Execute());
    EXPECT_TRUE(rec.aufrufe.empty());
}

// The classic list's commands each do something: New and Change say that prefixes come with the prefix update,
// "erweiterte Suche" asks for a term and limits the list to it (an empty term shows all again).
TEST_F(PrefixListWindow, ClassicCommandsNewChangeAndSearchAnswer)
{
    setups.pv7erlaubt = false;
    QStringList fragen;
    QStringList begriffe{QStringLiteral("reich"), QString()};
    ScopedGlobal<std::function<bool(QString&)>> frage{TDatenPrefixFkt::suchbegriffFragen, [&](QString& t) {
                                                          fragen << t;
                                                          t = begriffe.takeFirst();
                                                          return true;
                                                      }};
    TDatenPrefixListeCtrl c(nullptr, false, QString(), 14, false, nullptr);
    QTimer::singleShot(0, [&] {
        TDatenListeForm* f = c.DatenListeForm;
        ASSERT_NE(f, nullptr);
        ThpBrow* b = f->Brow;
        const int alle = int(zeilen(b, 0).size());
        ASSERT_GT(alle, 1);
        for (QAction* a : {f->mNeu, f->mAendern}) {
            SCOPED_TRACE(a->text().toStdString());
            ASSERT_TRUE(a->isVisible());
            rec.aufrufe.clear();
            a->trigger();
            ASSERT_EQ(rec.aufrufe.size(), 1u);
            EXPECT_EQ(rec.aufrufe[0].art, QStringLiteral("hinweis"));
            EXPECT_TRUE(rec.aufrufe[0].text.contains(QStringLiteral("Präfix-Update")));
            EXPECT_EQ(int(zeilen(b, 0).size()), alle); // no row changed
        }
        ASSERT_TRUE(f->btnSuchepv4->isVisible());
        f->btnSuchepv4->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(zeilen(b, 0), (QStringList{"F"}));
        f->mSuche->trigger(); // the last term is offered again; empty shows all
        QCoreApplication::processEvents();
        EXPECT_EQ(int(zeilen(b, 0).size()), alle);
        f->btnabbruchpv4->click();
    });
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(fragen, (QStringList{QString(), QStringLiteral("F")}));
}

TEST_F(PrefixListWindow, WindowFitsTheSmallScreenInBothLooks)
{
    Aussehen aussehen;
    aussehen.setups.Dirs.DirDaten = setups.Dirs.DirDaten;
    for (bool pv5 : {false, true}) {
        aussehen.look(pv5);
        TDatenPrefixListeCtrl c(nullptr, true, QString(), 14, false, nullptr);
        c.ErstelleForm(nullptr, false);
        TDatenListeForm* f = c.DatenListeForm;
        ASSERT_NE(f, nullptr);
        f->show();
        QCoreApplication::processEvents();
        EXPECT_LE(f->frameGeometry().width(), 1366);
        EXPECT_LE(f->frameGeometry().height(), 768);
        EXPECT_TRUE(f->rect().contains(f->btnEndepv4->mapTo(f, f->btnEndepv4->rect().bottomRight())));
        if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS"))
            f->grab().save(QStringLiteral("/tmp/refwin-prefixliste-") + (pv5 ? "pv5" : "classic") + ".png");
        c.DestroyForm();
    }
}

// The rows are readable in both looks when the settings gave no list and mark colours (a fresh settings record,
// or one that stored other colours only): light row backgrounds with dark text, not black rows.
TEST_F(PrefixListWindow, RowsAreLightWithDarkTextWithoutStoredListColours)
{
    Aussehen aussehen;
    aussehen.setups.Dirs.DirDaten = setups.Dirs.DirDaten;
    ScopedGlobal<TColor> c1(GlobListenColor, 0), c2(GlobListenColor2, 0), cm(GlobMarkierColor, 0),
        cs(GlobListenSchriftColor, 0);
    for (bool pv5 : {false, true}) {
        SCOPED_TRACE(pv5 ? "pv5" : "classic");
        aussehen.look(pv5);
        TDatenPrefixListeCtrl c(nullptr, true, QString(), 14, false, nullptr);
        c.ErstelleForm(nullptr, false);
        TDatenListeForm* f = c.DatenListeForm;
        ASSERT_NE(f, nullptr);
        f->show();
        QCoreApplication::processEvents();
        QTableView* g = f->Brow->gridCtrl()->grid();
        ASSERT_GE(g->model()->rowCount(), 3);
        const QImage bild = g->viewport()->grab().toImage();
        for (int zeile : {0, 1, 2}) {
            // The row's background at the right end of its widest column, where no text reaches.
            const QRect r = g->visualRect(g->model()->index(zeile, 2));
            const QColor hg = bild.pixelColor(r.right() - 3, r.center().y());
            EXPECT_GT(hg.lightness(), 150) << "row " << zeile << " " << hg.name().toStdString();
            // Its text is darker than its background.
            int dunkelste = 255;
            for (int x = r.left(); x < r.left() + r.width() / 2; ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    dunkelste = std::min(dunkelste, bild.pixelColor(x, y).lightness());
            EXPECT_LT(dunkelste, hg.lightness() - 80) << "row " << zeile;
        }
        c.DestroyForm();
    }
}

TEST_F(PrefixListWindow, DeletionAsksAndNoKeepsTheRow)
{
    TdbPrefix db(ePrefix);
    ASSERT_TRUE(db.Erste(1, eDBLimitAll));
    const QString ref = QString::number(db.autore());
    const int vorher = db.Zaehle();
    rec.antworten.push_back(false);
    EXPECT_FALSE(oDatenPrefixFkt->Loeschen(QStringList{ref}));
    ASSERT_EQ(rec.aufrufe.size(), 1u);
    EXPECT_EQ(rec.aufrufe[0].text, db.Prefix() + QStringLiteral(": Präfix löschen?"));
    EXPECT_EQ(TdbPrefix(ePrefix).Zaehle(), vorher);
    rec.antworten.push_back(true);
    EXPECT_TRUE(oDatenPrefixFkt->Loeschen(QStringList{ref, QString::number(db.autore() + 1)}));
    EXPECT_EQ(rec.aufrufe[1].text, QStringLiteral("alle selektierten Einträge löschen?"));
    EXPECT_EQ(TdbPrefix(ePrefix).Zaehle(), vorher - 2);
    EXPECT_FALSE(oDatenPrefixFkt->Loeschen(QStringList{}));
    EXPECT_EQ(rec.aufrufe.size(), 2u);
}

// The newer look's list view of the prefix list: offered beside the short and thumbnail views, its column list by
// map mode and maximised list, and its rows as painted (read back): a normal row, a range row, a row that points
// to another prefix and, for the maintainer station, the validity line.
class PrefixListView : public PrefixListWindow
{
protected:
    std::unique_ptr<TDatenPrefixListeCtrl> ctrl;
    ThpBrow* brow = nullptr;
    ThpBrowDBListeCtrl* liste = nullptr;

    void oeffne(int key, bool karte = false)
    {
        ctrl = std::make_unique<TDatenPrefixListeCtrl>(nullptr, false, QString(), key, karte, nullptr);
        ctrl->ErstelleForm(nullptr, false);
        ctrl->DatenListeForm->resize(1200, 700);
        ctrl->DatenListeForm->show();
        QCoreApplication::processEvents();
        brow = ctrl->DatenListeForm->Brow;
        liste = brow->listeCtrl();
    }
    void TearDown() override
    {
        if (ctrl) ctrl->DestroyForm();
        ctrl.reset();
        PrefixListWindow::TearDown();
    }
    void zurListe()
    {
        const int i = brow->AnsichtNamen().indexOf(brLayoutName(ebrLayoutListe1, brow->brLayoutListe1Name, {}, {}));
        ASSERT_GE(i, 0);
        brow->AnsichtChange(i);
        QCoreApplication::processEvents();
        ASSERT_EQ(brow->brLayout, ebrLayoutListe1);
    }
    qint64 ref(const char* prefix) const
    {
        TdbPrefix db(ePrefix);
        for (bool ok = db.Erste(1, eDBLimitAll); ok; ok = db.Naechste())
            if (db.Prefix() == QLatin1String(prefix)) return db.autore();
        return -1;
    }
    // The cell text and the texts painted in the row of a record, read back from a paint; empty when the row was
    // not painted.
    QStringList zeile(qint64 r)
    {
        liste->control()->grab();
        for (const TZellenArrayCtrl& z : liste->arrZellen)
            if (z.hrowID == r && size_t(z.index) < liste->gezeichneteTexte.size())
                return QStringList{z.text} + liste->gezeichneteTexte[size_t(z.index)];
        return {};
    }
    // The row's place on the painted page, -1 when it was not painted.
    int platz(qint64 r)
    {
        liste->control()->grab();
        for (const TZellenArrayCtrl& z : liste->arrZellen)
            if (z.hrowID == r) return z.index;
        return -1;
    }
};

TEST_F(PrefixListView, ColumnListsFollowMapModeAndMaximising)
{
    EXPECT_EQ(TDatenPrefixBrowCtrl::listenUeberschrift(true, false),
              QStringLiteral(" ,15,50;DXCC,20,60;Name,100,1000;"));
    EXPECT_EQ(TDatenPrefixBrowCtrl::listenUeberschrift(true, true),
              QStringLiteral(" ,15,50;DXCC,20,60;Name,100,1000;"));
    EXPECT_EQ(TDatenPrefixBrowCtrl::listenUeberschrift(false, true),
              QStringLiteral(" ,4,50;Präfix,8,100,1-10-11;DXCC,32,450,2-14;weitere Angaben,100,1000;"));
    EXPECT_EQ(TDatenPrefixBrowCtrl::listenUeberschrift(false, false),
              QStringLiteral(" ,4,50;Präfix,8,100,1-10-11;DXCC,28,350,2-14;weitere Angaben,100,1000;"));

    setups.pv7erlaubt = true;
    oeffne(14);
    // Short, thumbnail and list view; the table is not offered.
    EXPECT_EQ(brow->brLayoutSet,
              brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons) | brLayoutBit(ebrLayoutListe1));
    zurListe();
    EXPECT_EQ(brow->brLayoutListe1Ueberschrift, TDatenPrefixBrowCtrl::listenUeberschrift(false, false));
    QStringList captions;
    for (const auto& sp : liste->spalten())
        captions << sp.caption;
    EXPECT_EQ(captions, (QStringList{" ", "Präfix", "DXCC", "weitere Angaben"}));
    // Maximising widens the entity column; back again narrows it.
    brow->btnMax->setChecked(true);
    EXPECT_EQ(brow->brLayoutListe1Ueberschrift, TDatenPrefixBrowCtrl::listenUeberschrift(false, true));
    brow->btnMax->setChecked(false);
    EXPECT_EQ(brow->brLayoutListe1Ueberschrift, TDatenPrefixBrowCtrl::listenUeberschrift(false, false));
    ctrl->DestroyForm();
    ctrl.reset();

    // The map window lists only, in rows 35 high, with its own columns.
    oeffne(14, true);
    EXPECT_EQ(brow->brLayoutSet, brLayoutBit(ebrLayoutListe1));
    EXPECT_EQ(brow->brLayout, ebrLayoutListe1);
    EXPECT_EQ(brow->brLayoutListe1ItemHeight, 35);
    EXPECT_EQ(brow->brLayoutListe1Ueberschrift, TDatenPrefixBrowCtrl::listenUeberschrift(true, false));
    const QStringList dl = zeile(ref("DL"));
    ASSERT_FALSE(dl.isEmpty());
    EXPECT_EQ(dl.mid(1), (QStringList{"DL", "Germany  (Deutschland)"}));
    const QStringList da = zeile(ref("DA"));
    ASSERT_FALSE(da.isEmpty());
    EXPECT_EQ(da.mid(1), (QStringList{"DL", "Germany  (Deutschland) [DA]"}));
}

TEST_F(PrefixListView, RowsShowPrefixRangeEntityAndDetails)
{
    setups.pv7erlaubt = true;
    oeffne(14);
    zurListe();
    auto* bc = static_cast<TDatenPrefixBrowCtrl*>(ctrl->BrowCtrl);
    TdbPrefix db(ePrefix);
    ASSERT_TRUE(db.FindeAutore(int(ref("DL"))));
    const QString richtung = QStringLiteral("Richtg.:  ") +
                             bc->DoBrowGetCalcField(QStringLiteral("Richtung"), db).trimmed() + QStringLiteral(" grd");
    const QString entf = QStringLiteral("Entfg:  ") +
                         bc->DoBrowGetCalcField(QStringLiteral("Entfernung"), db).trimmed() + QStringLiteral(" km");
    ASSERT_NE(richtung, QStringLiteral("Richtg.:   grd"));
    // Not maximised: the pairs side by side; the entity is bold under this key (not readable here).
    EXPECT_EQ(zeile(ref("DL")), (QStringList{"DLDL", "DL", "DL", "Germany", "(Deutschland)", "CQ:  14", "ITU:  28",
                                             "Kontinent:  EU", "Loc:  JO31AA", "", "", richtung, entf}));
    // A range row: from its first to its last prefix.
    EXPECT_EQ(zeile(ref("D9")).mid(0, 5),
              (QStringList{"D9D4", "D2 bis D9", "D4", "Cape Verde", "(Kapverdische Inseln)"}));
    // Maximised: one text a column, the German name in brackets, the short continent label.
    brow->btnMax->setChecked(true);
    EXPECT_EQ(zeile(ref("DL")), (QStringList{"DLDL", "DL", "DL", "Germany", "(Deutschland)", "CQ:  14", "ITU:  28",
                                             "Kont.:  EU", "Loc:  JO31AA", "", richtung, entf}));
}

TEST_F(PrefixListView, MaintainerSeesRedirectionsAndTheValidityLine)
{
    setups.pv7erlaubt = true;
    setups.GlobCall_ = QString::fromLatin1(prefixliste::kPflegeCall2);
    ASSERT_TRUE(TDatenPrefixBrowCtrl::IstPflegestation());
    {
        TdbPrefix db(ePrefix);
        db.SetRecPrefix(makeRow(ePrefix, {"DR", "", "Germany", "", "DL", 0, 'H'}));
        ASSERT_TRUE(db.Add(eDBAddStd));
        db.SetRecPrefix(makeRow(ePrefix, {"Z6", "Z6", "Kosovo", "", "", 0, 'H', 0, day("21.01.2018"), day("31.12.2099"),
                                          "YU", day("20.01.2018")}));
        db.SetDXCC3(QStringLiteral("4N"));
        db.SetDXCC3Bis(day("01.01.1992"));
        ASSERT_TRUE(db.Add(eDBAddStd));
    }
    oeffne(1);
    zurListe();
    ASSERT_EQ(brow->GetCurrentKeyNr(), 1);
    const QStringList dr = zeile(ref("DR"));
    ASSERT_GE(dr.size(), 3);
    EXPECT_EQ(dr.mid(0, 3), (QStringList{"DR", "DR", "siehe DL"}));
    EXPECT_EQ(dr.back(), QString());
    const QStringList z6 = zeile(ref("Z6"));
    ASSERT_FALSE(z6.isEmpty());
    EXPECT_EQ(z6.back(), QStringLiteral("seit 21.01.2018 , bis 31.12.2099 , vorher YU bis 20.01.2018 , vorher 4N bis "
                                        "01.01.1992"));
}

// The flag cell: with the flag list on, the cell in the grid's cell colour and a red cross for a row whose text
// begins with "-"; nothing with the flag list off; the short view's cell only in its first 30 pixels.
TEST_F(PrefixListView, FlagCrossMarksRowsNoLongerValid)
{
    const auto male = [](const QString& text, bool kurz) {
        QImage bild(60, 20, QImage::Format_RGB32);
        bild.fill(QColor(0, 0, 128));
        QPainter p(&bild);
        TDatenPrefixBrowCtrl::PrefixBrowOnDrawColumnCell(p, QRect(0, 0, 60, 20), text, false, kurz);
        p.end();
        return bild;
    };
    const auto rot = [](const QImage& b, int x, int y) { return b.pixelColor(x, y) == QColor(Qt::red); };
    // Off: nothing drawn.
    ToSetupAnimation aus = setups.getAnimation();
    aus.Flaggenlist = false;
    setups.setAnimation(aus);
    EXPECT_EQ(male(QStringLiteral("-230"), false).pixelColor(10, 10), QColor(0, 0, 128));
    ToSetupAnimation a = setups.getAnimation();
    a.Flaggenlist = true;
    setups.setAnimation(a);
    const QImage kreuz = male(QStringLiteral("-230"), false);
    // From 2 pixels inside the corners (right and bottom edges counted outside the cell).
    EXPECT_TRUE(rot(kreuz, 2, 2));
    EXPECT_TRUE(rot(kreuz, 58, 18));
    EXPECT_TRUE(rot(kreuz, 2, 18));
    EXPECT_TRUE(rot(kreuz, 58, 2));
    EXPECT_FALSE(rot(kreuz, 1, 1));
    EXPECT_EQ(kreuz.pixelColor(30, 3), QColor(Qt::white));
    const QImage gueltig = male(QStringLiteral(" 230"), false);
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(gueltig.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    const QImage kurz = male(QStringLiteral("-230"), true);
    EXPECT_TRUE(rot(kurz, 28, 18));
    EXPECT_FALSE(rot(kurz, 58, 18));
    EXPECT_EQ(kurz.pixelColor(40, 10), QColor(0, 0, 128));

    // In the list: the row that is no longer valid carries the cross in its left margin, the valid one does not.
    {
        TdbPrefix db(ePrefix);
        ASSERT_TRUE(db.FindeAutore(int(ref("OE"))));
        db.SetBis(day("01.01.2000"));
        ASSERT_TRUE(db.Change());
    }
    setups.pv7erlaubt = true;
    oeffne(14);
    zurListe();
    const auto kreuzInZeile = [this](const char* prefix) {
        const int i = platz(ref(prefix));
        EXPECT_GE(i, 0) << prefix;
        const QImage bild = liste->control()->grab().toImage();
        const QRect r = liste->zellRect(i);
        int rote = 0;
        for (int x = r.left(); x < r.left() + liste->GetTextLinks(10, 80); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                rote += bild.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        return rote;
    };
    EXPECT_GT(kreuzInZeile("OE"), 10);
    EXPECT_EQ(kreuzInZeile("F"), 0);
    if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS"))
        ctrl->DatenListeForm->grab().save(QStringLiteral("/tmp/refwin-prefixliste-listenansicht.png"));

    // The short view: the cross in the cell's first 30 pixels, and the cell's text after them, whole.
    brow->ChangebrLayout(ebrLayoutKurz);
    QCoreApplication::processEvents();
    const auto zelleBild = [this](const char* prefix) {
        const int i = platz(ref(prefix));
        EXPECT_GE(i, 0) << prefix;
        return liste->control()->grab().toImage().copy(liste->zellRect(i));
    };
    const QImage oe = zelleBild("OE");
    EXPECT_TRUE(rot(oe, 2, 2));
    EXPECT_TRUE(rot(oe, 28, oe.height() - 2));
    const QImage f = zelleBild("F");
    if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS"))
        ctrl->DatenListeForm->grab().save(QStringLiteral("/tmp/refwin-prefixliste-kurz.png"));
    a.Flaggenlist = false;
    setups.setAnimation(a);
    liste->Neuzeichnen();
    const QImage fOhne = zelleBild("F");
    EXPECT_EQ(f.copy(30, 0, 30, f.height()), fOhne.copy(0, 0, 30, fOhne.height()));
}

// The classic look keeps the table with the short and thumbnail views and paints nothing of its own.
TEST_F(PrefixListView, ClassicLookKeepsTheTable)
{
    setups.pv7erlaubt = false;
    oeffne(14);
    EXPECT_EQ(brow->brLayoutSet, brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons));
    // The view the list was left in is kept (here perhaps the short view of an earlier list); never the list view.
    EXPECT_NE(brow->brLayout, ebrLayoutListe1);
    EXPECT_FALSE(brow->AnsichtNamen().contains(brLayoutName(ebrLayoutListe1, brow->brLayoutListe1Name, {}, {})));
    EXPECT_FALSE(liste && liste->OnPaintZelle);
}

// The classic look's short and thumbnail views show the list in the string grid: each record a cell with its
// pieces by the current key ("[n]" their widths), one caption, the flag number ahead with the flag list on.
TEST_F(PrefixListView, ClassicShortAndThumbnailViewsShowTheRowTextsInTheStringGrid)
{
    setups.pv7erlaubt = false;
    {
        // Austria is no longer valid.
        TdbPrefix db(ePrefix);
        ASSERT_TRUE(db.FindeAutore(int(ref("OE"))));
        db.SetBis(day("01.01.2000"));
        ASSERT_TRUE(db.Change());
    }
    ToSetupAnimation a = setups.getAnimation();
    a.Flaggenlist = false;
    setups.setAnimation(a);
    oeffne(14);
    brow->ChangebrLayout(ebrLayoutKurz);
    QCoreApplication::processEvents();
    ASSERT_TRUE(brow->stringGridAktiv());
    ThpMouseGrid* g = brow->stringGridCtrl()->grid();
    ASSERT_TRUE(g->isVisible());
    const auto texte = [g] {
        QStringList r;
        for (int row = g->FixedRows; row < g->RowCount(); ++row)
            for (int col = 0; col < g->ColCount(); ++col)
                if (!g->Cells(col, row).isEmpty()) r << g->Cells(col, row);
        return r;
    };
    const QString oe = oPrefix->PrefixDeutsch(QStringLiteral("Austria"));
    const QString kv = oPrefix->PrefixDeutsch(QStringLiteral("Cape Verde"));
    // Key 14 (DXCC): the DXCC and the country; the caption without its widths.
    EXPECT_EQ(g->Cells(0, 0).trimmed(), QStringLiteral("DXCC / Name"));
    EXPECT_TRUE(texte().contains(QStringLiteral("OE[8] ") + oe)) << texte().join(QLatin1Char('|')).toStdString();
    // Key 1 (prefix): a range row names its first and last prefix.
    brow->SetKeyNr(1);
    brow->SetLowHighKey(QString(), QString());
    brow->Wechsle_Sortierung(true);
    brow->SetAndUpdateBrowser(0, eBrowRefErste, true);
    EXPECT_EQ(g->Cells(0, 0).trimmed(), QStringLiteral("Prefix / Name"));
    EXPECT_TRUE(texte().contains(QStringLiteral("D2; 9 [8] ") + kv)) << texte().join(QLatin1Char('|')).toStdString();
    // The flag list: the ADIF number ahead, "-" for the row no longer valid.
    a.Flaggenlist = true;
    setups.setAnimation(a);
    brow->UpdateBrowserScreen();
    EXPECT_TRUE(texte().contains(QStringLiteral("-  0[0]OE[8] ") + oe)) << texte().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texte().contains(QStringLiteral("   0[0]F[8] ") + oPrefix->PrefixDeutsch(QStringLiteral("France"))));
    a.Flaggenlist = false;
    setups.setAnimation(a);
    // The thumbnails: prefix, DXCC, ADIF number, country and the key's piece; a caption of 30.
    brow->ChangebrLayout(ebrLayoutIcons);
    ASSERT_TRUE(brow->stringGridAktiv());
    EXPECT_EQ(g->Cells(0, 0).size(), 30);
    EXPECT_TRUE(texte().contains(QStringLiteral("OE[7]OE[7]   0[0]") + oe + QStringLiteral("[15]OE[8]")))
        << texte().join(QLatin1Char('|')).toStdString();
    // The table view shows the grid's columns again, without row texts.
    brow->ChangebrLayout(ebrLayoutLang);
    EXPECT_FALSE(brow->stringGridAktiv());
    RowRec rr;
    rr.Ref = int32_t(ref("OE"));
    ctrl->BrowCtrl->DoBrowBuildRow(rr);
    EXPECT_TRUE(rr.Row.isEmpty());
}

} // namespace

// ---- the newer layout's card form ----------------------------------------------------------------------------

TEST_F(Kalkloc, CardFormInAHostPanelWorksByKeys)
{
    ThpPanel host;
    TToolsKalklocCtrl c(&host);
    int uebernommen = 0;
    c.ErstelleForm([&] { ++uebernommen; });
    ASSERT_EQ(c.form(), nullptr);
    TToolsKalklocFormPV7* f = c.formPV7();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Locatorberechnungen"));
    // The page goes into the host panel, which takes its size, and fits a small screen.
    c.showform();
    EXPECT_EQ(f->panelAllgemein->parentWidget(), &host);
    EXPECT_EQ(host.size(), f->panelAllgemein->size());
    EXPECT_LE(host.width(), 1366);
    EXPECT_LE(host.height(), 768);
    host.show();
    QApplication::setActiveWindow(&host);
    EXPECT_EQ(f->CardPanelAlle->currentWidget(), f->CardWas);

    // A link with the cursor on it is underlined and blue; Enter opens its card.
    auto* link1 = f->links[0];
    EXPECT_EQ(link1->text(), QStringLiteral("Entfernung zwischen zwei Locatorfeldern"));
    link1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(link1->font().underline());
    EXPECT_EQ(link1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QTest::keyClick(link1, Qt::Key_Return);
    ASSERT_EQ(f->CardPanelAlle->currentWidget(), f->CardLocLoc);
    EXPECT_FALSE(link1->font().underline());
    tippe(f->eLoc1, QStringLiteral("jo62mm"));
    tippe(f->eLoc2, QStringLiteral("JO31"));
    druecke(f->btnEntfernung);
    EXPECT_EQ(f->lQRB->text(), QStringLiteral("    425"));
    EXPECT_EQ(f->lBeam->text(), QStringLiteral("257,22"));
    QTest::keyClick(f->imgzurueck[0], Qt::Key_Return);
    ASSERT_EQ(f->CardPanelAlle->currentWidget(), f->CardWas);

    // Locator to coordinates: all three notations from the one locator; the list switches the card shown.
    QTest::keyClick(f->links[1], Qt::Key_Space);
    ASSERT_EQ(f->CardPanelAlle->currentWidget(), f->CardLocGrad);
    tippe(f->eKLoc3, QStringLiteral("JO62MM"));
    druecke(f->btnKoordinaten3);
    EXPECT_EQ(f->lKBgrad1->text() + f->lKBmin1->text() + f->lKBsec1->text() + f->lbricht1->text(),
              QStringLiteral("52 grd31 min15 secNord"));
    EXPECT_EQ(f->lKBmin2->text().trimmed(), QStringLiteral("31,250 min"));
    EXPECT_EQ(f->lKBgrad3->text().trimmed(), QStringLiteral("52,521 grd"));
    EXPECT_EQ(f->CardPanelKoordinaten->currentWidget(), f->CardKoordinaten[0]);
    QTest::keyClick(f->eGradauswahl2, Qt::Key_Down);
    EXPECT_EQ(f->notation(), 2);
    EXPECT_EQ(f->eGradauswahl1->currentIndex(), 1); // both lists show the same notation
    EXPECT_EQ(f->CardPanelKoordinaten->currentWidget(), f->CardKoordinaten[1]);
    EXPECT_EQ(f->CardPanelSuchen->currentWidget(), f->CardSuchen[1]);
    QTest::keyClick(f->imgzurueck[2], Qt::Key_Return);

    // Coordinates to locator, offered for take-over once computed.
    QTest::keyClick(f->links[2], Qt::Key_Return);
    ASSERT_EQ(f->CardPanelAlle->currentWidget(), f->CardGradLoc);
    QTest::keyClick(f->eGradauswahl1, Qt::Key_Up);
    EXPECT_EQ(f->CardPanelSuchen->currentWidget(), f->CardSuchen[0]);
    EXPECT_FALSE(f->btnuebernahme->isEnabled());
    tippe(f->esbgrad1, QStringLiteral("52"));
    tippe(f->esbmin1, QStringLiteral("31"));
    tippe(f->esbsec1, QStringLiteral("15"));
    tippe(f->eslgrad1, QStringLiteral("13"));
    tippe(f->eslmin1, QStringLiteral("2"));
    tippe(f->eslsec1, QStringLiteral("30"));
    QTest::keyClick(f->eSLRicht[0], Qt::Key_Down);
    druecke(f->btnSuchen3);
    EXPECT_EQ(f->lSLoc3->text(), QStringLiteral("JO62MM"));
    EXPECT_EQ(c.GetErgebnis(), QStringLiteral("JO62MM"));
    ASSERT_TRUE(f->btnuebernahme->isEnabled());
    druecke(f->btnuebernahme);
    EXPECT_EQ(uebernommen, 1);
    EXPECT_EQ(c.suebernahme, QStringLiteral("JO62MM"));
    // Another notation clears the locator found.
    QTest::keyClick(f->eGradauswahl1, Qt::Key_Down);
    EXPECT_TRUE(f->lSLoc3->text().isEmpty());

    // The close button shuts the host panel; the page goes back onto its form.
    druecke(f->btnschliessen[2]);
    EXPECT_TRUE(host.isHidden());
    EXPECT_TRUE(c.hideform());
    EXPECT_EQ(f->panelAllgemein->parentWidget(), f);
    EXPECT_FALSE(c.hideform());
}

TEST_F(Kalkloc, CardFormShownByItselfClosesAsCancel)
{
    ThpPanel host;
    TToolsKalklocCtrl c(&host);
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        TToolsKalklocFormPV7* f = c.formPV7();
        ASSERT_NE(f, nullptr);
        gesehen = true;
        druecke(f->btnschliessen[0]);
    });
    EXPECT_FALSE(c.Execute());
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(c.suebernahme.isEmpty());
}

// ---- prefix list print -----------------------------------------------------------------------------------------

#include "browse/DatenBrowCtrl.h"
#include "output/PrintSS.h"
#include "output/ToolsFkt.h"
#include "output/ToolsListeDruck.h"
#include "output/ZDBrowPanel.h"
#include "platform/VclPrinter.h"

namespace {

// "Drucken" of the prefix list after a search prints the rows the list shows, not the whole prefix table.
TEST_F(PrefixListWindow, PrintAfterASearchPrintsTheRowsShown)
{
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    vcl::Printer().setPrinters({QStringLiteral("PDF")});
    vcl::Printer().setPdfAusgabe(pdf);
    vcl::Printer().resetToDriverDefaults();
    vcl::Printer().protokolliere = true;
    vcl::Printer().protokoll.clear();
    TPrintSS ps;
    ScopedGlobal<TPrintSS*> psGlobal{oPrintSS, &ps};
    TToolsFkt tools;
    ScopedGlobal<TToolsFkt*> toolsGlobal{oToolsFkt, &tools};
    ScopedGlobal<std::function<void(TDatenBrowCtrl&)>> druckHook{TDatenBrowCtrl::listenDruckHook,
                                                                 &listendruck::druckeListe};
    auto gedruckt = [](const QString& text) {
        for (const auto& t : vcl::Printer().protokoll)
            if (t.text.trimmed() == text) return true;
        return false;
    };
    for (bool pv7 : {false, true}) {
        SCOPED_TRACE(pv7 ? "neu" : "klassisch");
        setups.pv7erlaubt = pv7;
        vcl::Printer().protokoll.clear();
        QStringList begriffe{QStringLiteral("Deutschland")};
        ScopedGlobal<std::function<bool(QString&)>> frage{TDatenPrefixFkt::suchbegriffFragen, [&](QString& t) {
                                                              t = begriffe.takeFirst();
                                                              return true;
                                                          }};
        TDatenPrefixListeCtrl c(nullptr, false, QString(), 14, false, nullptr);
        bool gedrucktDialog = false;
        QTimer::singleShot(0, [&] {
            TDatenListeForm* f = c.DatenListeForm;
            ASSERT_NE(f, nullptr);
            ThpBrow* b = f->Brow;
            if (pv7) {
                ThpSuchPanel* sp = c.BrowCtrl->panelsuchetop;
                ASSERT_NE(sp, nullptr);
                sp->esuche->setFocus();
                QTest::keyClicks(sp->esuche, QStringLiteral("Deutschland"));
                QTest::keyClick(sp->esuche, Qt::Key_Return);
            } else {
                f->btnSuchepv4->click();
            }
            QCoreApplication::processEvents();
            ASSERT_EQ(zeilen(b, 0), (QStringList{"DL", "DL"}));
            b->InitAnsichtDirekt(b->brLayoutSet | brLayoutBit(ebrLayoutLang), ebrLayoutLang);
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<TToolsListeDruckForm*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->lalle->text(), QStringLiteral("Druck der angezeigten Liste"));
                gedrucktDialog = true;
                d->btnendepv4->click();
            });
            f->mDrucken->trigger();
            f->btnabbruchpv4->click();
        });
        c.Execute();
        ASSERT_TRUE(gedrucktDialog);
        EXPECT_TRUE(gedruckt(QStringLiteral("Deutschland")));
        EXPECT_FALSE(gedruckt(QStringLiteral("Frankreich")));
        EXPECT_FALSE(gedruckt(QStringLiteral("Österreich")));
        EXPECT_FALSE(gedruckt(QStringLiteral("Kapverdische Inseln")));
    }
    vcl::Printer().protokolliere = false;
    vcl::Printer().setPdfAusgabe(QString());
}

} // namespace

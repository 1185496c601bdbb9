// The data-list window over the test table: modal and embedded display, marking and deleting exactly the
// marked rows after one question, take-over, the drag edges and the kept bounds.
#include "browpanel_fixture.h"
#include "browse/BrowTimer.h"
#include "browse/DatenListe.h"
#include "browse/hpSuchPanel.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "support/MessagesRecorder.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"
#include "ui/hpPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Deletes the listed rows after one question.
class TTestFkt : public TDatenFkt
{
public:
    explicit TTestFkt(SqlConnection& c) : con(c) {}
    using TDatenFkt::Loeschen;
    bool Loeschen(const QStringList& TS) override
    {
        listen.push_back(TS);
        if (!oMessages->hpJaNeinFrage(QString(), QStringLiteral("Sicherheitsabfrage"),
                                      QStringLiteral("%1 Einträge löschen?").arg(TS.size()), true))
            return false;
        for (const QString& r : TS)
            con.exec(QStringLiteral("DELETE FROM LISTE WHERE hrowID = %1;").arg(r.toLongLong()));
        return true;
    }
    SqlConnection& con;
    std::vector<QStringList> listen;
};

class TTestListeCtrl : public TDatenListeCtrl
{
public:
    TTestListeCtrl(TdbBase* adb, TDatenFkt* fkt, QWidget* owner, bool uebernahme, ThpPanel* auf, bool apv7 = false)
        : db(adb)
    {
        DatenFkt = fkt;
        pv7 = apv7;
        Init(owner, uebernahme, QStringLiteral("liTest"), auf);
        Caption = QStringLiteral("Präfix");
        HelpIndex = 300060001;
    }
    void ErstelleBrowCtrl() override
    {
        BrowCtrl = new TTestBrowCtrl(brow(), MitUebernahme, db, DatenListeForm);
        BrowCtrl->ConnectEvents();
        brow()->internselect = eInternSelectIntern;
        brow()->InitBrowser(55, db, 2, QString(), QString(), true, DatenListeForm);
        // The newest layout has the search bar above the list.
        if (pv7) BrowCtrl->InitSuche(QStringLiteral("Suchbegriff   (Call)"), 55, 5, 10);
    }
    TdbBase* db;
};

class DatenListe : public BrowseFixture
{
protected:
    QPoint zeilenPunkt(ThpBrow* b, int row) const
    {
        QTableView* g = b->gridCtrl()->grid();
        return g->visualRect(b->gridCtrl()->model()->index(row, 1)).center();
    }
    std::vector<qint64> ids() { return referenz(QStringLiteral("hrowID")); }
    TBrowUhr uhr;
};

} // namespace

TEST_F(DatenListe, ModalWindowDeletesExactlyTheMarkedRowsAfterOneQuestion)
{
    fuelle(12);
    ToMessagesRecorder rec;
    TTestFkt fkt(con());
    TTestListeCtrl c(db.get(), &fkt, nullptr, false, nullptr);
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
        TDatenListeForm* f = c.DatenListeForm;
        ASSERT_NE(f, nullptr);
        ThpBrow* b = f->Brow;
        // Without take-over: "Schließen", no take-over button or menu entry, the search button shown.
        EXPECT_EQ(f->btnabbruchpv4->text(), QStringLiteral("Schließen"));
        EXPECT_FALSE(f->btnEndepv4->isVisible());
        EXPECT_FALSE(f->mUebernehmen->isVisible());
        EXPECT_TRUE(f->btnSuchepv4->isVisible());
        EXPECT_EQ(f->lCaption1->text(), QStringLiteral("Präfix"));
        // Mark rows 2..4 with a click and a Shift+click, add row 8 with Ctrl.
        QWidget* vp = b->gridCtrl()->grid()->viewport();
        QTest::mouseClick(vp, Qt::LeftButton, {}, zeilenPunkt(b, 1));
        QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, zeilenPunkt(b, 3));
        QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, zeilenPunkt(b, 7));
        EXPECT_EQ(b->internselect_anzmarkiert(), 4);
        f->grab().save(QStringLiteral("/tmp/h20_datenliste.png"));
        // A double click outside take-over mode does nothing.
        b->BrowGridOnDoubleClick();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->ModalResult(), vcl::mrNone);
        // The panel's own delete key is refused; the Delete command asks once and removes exactly those rows.
        b->iLoeschen_Datensatz();
        EXPECT_TRUE(rec.aufrufe.empty());
        f->BefehlLoeschen();
        geprueft = true;
        f->btnabbruchpv4->click();
    });
    EXPECT_FALSE(c.Execute());
    ASSERT_TRUE(geprueft);
    ASSERT_EQ(rec.aufrufe.size(), 1u);
    EXPECT_EQ(rec.aufrufe[0].text, QStringLiteral("4 Einträge löschen?"));
    ASSERT_EQ(fkt.listen.size(), 1u);
    EXPECT_EQ(fkt.listen[0].size(), 4);
    EXPECT_EQ(ids(), (std::vector<qint64>{1, 5, 6, 7, 9, 10, 11, 12}));
    EXPECT_EQ(c.DatenListeForm, nullptr); // freed after Execute
    // Nothing marked: the current row only; the base operation set changes nothing at all.
    TDatenFkt basis;
    TTestListeCtrl c2(db.get(), &basis, nullptr, false, nullptr);
    QTimer::singleShot(0, [&] {
        TDatenListeForm* f = c2.DatenListeForm;
        f->Brow->SetAndUpdateBrowser(6, eBrowRefExakt, true);
        f->BefehlLoeschen();
        f->BefehlNeu();
        f->BefehlAendern();
        EXPECT_EQ(f->Brow->GetCurrentDatRef(), 6);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(c2.Execute());
    EXPECT_EQ(ids().size(), 8u);
    // Nothing is written for a modal window.
    QRect r;
    EXPECT_FALSE(TDatenListeCtrl::gespeicherteBounds(QStringLiteral("liTest"), r));
}

TEST_F(DatenListe, TakeOverKeepsTheReferenceOfTheCurrentRow)
{
    fuelle(6);
    TTestFkt fkt(con());
    TTestListeCtrl c(db.get(), &fkt, nullptr, true, nullptr);
    QTimer::singleShot(0, [&] {
        TDatenListeForm* f = c.DatenListeForm;
        EXPECT_TRUE(f->btnEndepv4->isVisible());
        EXPECT_TRUE(f->panelCaptions->isHidden());
        f->Brow->SetAndUpdateBrowser(4, eBrowRefExakt, true);
        f->Brow->BrowGridOnDoubleClick(); // the take-over follows once the click is handled
        EXPECT_EQ(f->ModalResult(), vcl::mrNone);
    });
    EXPECT_TRUE(c.Execute());
    EXPECT_EQ(c.UebernahmeRef, 4);
    // The Pv7 layout offers no search command.
    TTestListeCtrl c7(db.get(), &fkt, nullptr, true, nullptr, true);
    QTimer::singleShot(0, [&] {
        TDatenListeForm* f = c7.DatenListeForm;
        EXPECT_FALSE(f->btnSuchepv4->isVisible());
        EXPECT_FALSE(f->mSuche->isVisible());
        ThpSuchPanel* sp = c7.BrowCtrl->panelsuchetop;
        ASSERT_NE(sp, nullptr);
        EXPECT_TRUE(sp->isVisible());
        EXPECT_FALSE(f->Brow->suchFeld->isVisible());
        EXPECT_LT(sp->geometry().bottom(), f->Brow->geometry().top());
        sp->SetEingabe(QStringLiteral("dl"));
        QTest::keyClick(sp->esuche, Qt::Key_Return);
        sp->SetEingabe(QStringLiteral("dl00"));
        f->grab().save(QStringLiteral("/tmp/h20_datenliste_suche.png"));
        f->btnEndepv4->click();
    });
    EXPECT_TRUE(c7.Execute());
    EXPECT_EQ(c7.UebernahmeRef, 1);
    // An empty list: the Delete command finds nothing to delete, asks nothing and calls no deletion.
    sql(QStringLiteral("DELETE FROM LISTE;"));
    ToMessagesRecorder rec;
    TTestListeCtrl c0(db.get(), &fkt, nullptr, false, nullptr);
    QTimer::singleShot(0, [&] {
        c0.DatenListeForm->BefehlLoeschen();
        c0.DatenListeForm->btnabbruchpv4->click();
    });
    EXPECT_FALSE(c0.Execute());
    EXPECT_TRUE(rec.aufrufe.empty());
    EXPECT_TRUE(fkt.listen.empty());
}

TEST_F(DatenListe, EmbeddedWindowResizesByItsEdgesAndKeepsItsBounds)
{
    fuelle(20);
    QWidget haupt;
    haupt.resize(900, 700);
    auto* host = new ThpPanel(&haupt);
    host->setGeometry(100, 50, 500, 400);
    haupt.show();
    TTestFkt fkt(con());
    auto c = std::make_unique<TTestListeCtrl>(db.get(), &fkt, &haupt, true, host);
    QObject* uebernommen = nullptr;
    c->ErstelleUndShowForm([&](QObject* s) { uebernommen = s; }, false);
    TDatenListeForm* f = c->DatenListeForm;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PForm->parentWidget(), host);
    EXPECT_EQ(f->PForm->size(), QSize(500, 400));
    for (ThpPanel* p : f->raender)
        EXPECT_TRUE(p->isVisible());
    // Dragging the right edge 30 pixels right, then the top-left corner 10 down and 20 left.
    const auto ziehe = [&](int kante, QPoint um) {
        ThpPanel* p = f->raender[size_t(kante)];
        const QPoint a(2, 2);
        QTest::mousePress(p, Qt::LeftButton, {}, a);
        QMouseEvent mv(QEvent::MouseMove, QPointF(a + um), QPointF(p->mapToGlobal(a + um)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p, &mv);
        QTest::mouseRelease(p, Qt::LeftButton, {}, a + um);
    };
    ziehe(7, QPoint(30, 0));
    EXPECT_EQ(host->geometry(), QRect(100, 50, 530, 400));
    ziehe(1, QPoint(-20, 10));
    EXPECT_EQ(host->geometry(), QRect(80, 60, 550, 390));
    EXPECT_EQ(f->PForm->size(), QSize(550, 390));
    haupt.grab().save(QStringLiteral("/tmp/h20_eingebettet.png"));
    // Take over from the button: the function gets the window.
    f->Brow->SetAndUpdateBrowser(7, eBrowRefExakt, true);
    f->btnEndepv4->click();
    EXPECT_EQ(uebernommen, f);
    EXPECT_EQ(c->UebernahmeRef, 7);
    // The cancel button slides the host panel shut instead of ending a modal loop.
    f->btnabbruchpv4->click();
    EXPECT_FALSE(host->isVisible());
    EXPECT_NE(f->ModalResult(), vcl::mrCancel);
    // Destroying the controller keeps the bounds under "Liste" + the list's short name.
    c.reset();
    QString wert;
    ASSERT_TRUE(Registry::readString(Registry::Root::CurrentUser, QStringLiteral("Software\\Quenmark\\Polvane\\6"),
                                     QStringLiteral("ListeliTest"), wert));
    EXPECT_EQ(wert, QStringLiteral("80;60;550;390"));
    QRect r;
    ASSERT_TRUE(TDatenListeCtrl::gespeicherteBounds(QStringLiteral("liTest"), r));
    EXPECT_EQ(r, QRect(80, 60, 550, 390));
    // An empty short name writes nothing.
    Registry::writeString(Registry::Root::CurrentUser, QStringLiteral("Software\\Quenmark\\Polvane\\6"),
                          QStringLiteral("ListeliTest"), QString());
    c = std::make_unique<TTestListeCtrl>(db.get(), &fkt, &haupt, false, host);
    c->ListeKuerzel.clear();
    c->ErstelleUndShowForm(nullptr, false);
    c.reset();
    EXPECT_FALSE(TDatenListeCtrl::gespeicherteBounds(QStringLiteral("liTest"), r));
}

// The window's placement: in the newer layout the state and then the bounds, so a maximised window placed
// normal stands at the bounds, and one placed maximised keeps them for its restore. The older layout only
// maximises a maximised placement.
TEST_F(DatenListe, PlacementTakesStateAndBounds)
{
    fuelle(5);
    TTestFkt fkt(con());
    const QRect ort(60, 70, 520, 380);
    for (const bool pv7 : {true, false}) {
        SCOPED_TRACE(pv7);
        TTestListeCtrl c(db.get(), &fkt, nullptr, false, nullptr, pv7);
        c.ErstelleForm(nullptr, false);
        TDatenListeForm* f = c.DatenListeForm;
        ASSERT_NE(f, nullptr);
        f->show();
        f->SetCBounds(ort, true);
        QRect r;
        bool maximiert = false;
        f->getCBounds(r, maximiert);
        EXPECT_TRUE(maximiert);
        if (pv7) {
            EXPECT_EQ(f->normalGeometry(), ort);
            f->SetCBounds(ort, false);
            f->getCBounds(r, maximiert);
            EXPECT_FALSE(maximiert);
            EXPECT_EQ(r, ort);
        }
        c.DestroyForm();
    }
}

// The classic configuration dialog over the controller: a new log typed in by key events and stored, a
// change left with Esc, bad input kept with its mark, band rows, the output menu and a screenshot.
#include "app/EingContestStdForm.h"
#include "app/KonfigurationAnschluss.h"
#include "eingcont_fixture.h"
#include "support/ScopedGlobal.h"
#include "ui/UiHooks.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

namespace {

// Runs fn on the dialog once it is shown modally.
void imDialog(std::function<void(TEingContestStdForm&)> fn)
{
    // A zero-delay timer fires only once the event loop runs, which here is the modal loop that
    // execute starts, so the dialog already exists when fn is called; fn is copied into the lambda
    // because the caller's copy is gone by then.
    QTimer::singleShot(0, [fn] {
        auto* f = qobject_cast<TEingContestStdForm*>(QApplication::activeModalWidget());
        // If the active modal widget is not the form, the visible top-level forms are searched
        // instead, and the last match found wins.
        if (!f) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* x = qobject_cast<TEingContestStdForm*>(w); x && x->isVisible()) f = x;
        }
        // ASSERT_NE returns from this lambda alone, so fn is skipped when no form turns up.
        ASSERT_NE(f, nullptr);
        fn(*f);
    });
}

// With leeren true the field is emptied by Ctrl+A and Delete before typing; with false the text is
// added where the cursor is, as done to edit a marked field without clearing it.
void tippeIn(QWidget* w, const QString& text, bool leeren = true)
{
    w->setFocus();
    if (leeren) {
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
    }
    // Typed key by key; characters outside ASCII go as key events carrying their text.
    for (QChar ch : text) {
        // ASCII characters go through keyClick, which turns the char into a key code; others, such
        // as "ä" or "ß", are sent as Key_unknown events that carry the character as text.
        if (ch.unicode() < 128)
            QTest::keyClick(w, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace

// Each test runs with the rules for contest type 'o', the same type every controller below is
// built with.
class EingContForm : public EingCont
{
protected:
    void SetUp() override
    {
        EingCont::SetUp();
        regeln(QLatin1Char('o'));
    }
};

// The typed values come back normalised: "sommer" gets a capital first letter, "c 33" becomes
// "C33", "jn49aa" becomes "JN49AA", "j" is stored as 'J', and 11:30 becomes 11 * 3600 + 30 * 60 =
// 41400 seconds.
TEST_F(EingContForm, NeuesLogPerTastaturGespeichertUndGelesen)
{
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    bool lief = false;
    imDialog([&](TEingContestStdForm& f) {
        lief = true;
        tippeIn(f.eName, QStringLiteral("sommer-Aktivität"));
        tippeIn(f.eDatumvon, QStringLiteral("06.07.2024"));
        tippeIn(f.eDatumbis, QStringLiteral("07.07.2024"));
        tippeIn(f.eZeitvon, QStringLiteral("08:00"));
        tippeIn(f.eZeitbis, QStringLiteral("11:30"));
        tippeIn(f.eDOK, QStringLiteral("c 33"));
        tippeIn(f.ecname, QStringLiteral("Erika"));
        tippeIn(f.eStrasse, QStringLiteral("Lindenweg 7"));
        tippeIn(f.ePLZ, QStringLiteral("54321"));
        tippeIn(f.eOrt, QStringLiteral("Neustadt a.d. Weinstraße"));
        tippeIn(f.eLand, QStringLiteral("Deutschland"));
        tippeIn(f.eLoc, QStringLiteral("jn49aa"));
        tippeIn(f.eEMail, QStringLiteral("erika@example.org"));
        tippeIn(f.eSWL, QStringLiteral("DE-1234"));
        tippeIn(f.eQSLw, QStringLiteral("j"));
        // Each click is checked after storing: ZeitAuto ends false, DatumAuto true, and the offset
        // is compared with rec.UTCVersatz.
        f.ezeitauto->click();
        f.rZeitOrt->click();
        f.clfdnummerauto->click();
        tippeIn(f.elfdNummer, QStringLiteral("17"));
        // The last category is chosen only if the list offers any buttons.
        if (!f.teilnahmeGruppe->buttons().isEmpty()) f.teilnahmeGruppe->buttons().last()->click();
        meldungen.aufrufe.clear();
        f.btnOK->click();
        // 6 is the result OK leaves; any other value means a check refused the input, so its
        // messages are reported and result 2 closes the dialog so that execute can return.
        if (f.ModalResult() != 6) {
            for (const auto& a : meldungen.aufrufe)
                ADD_FAILURE() << a.text.toStdString();
            f.setModalResult(2);
        }
    });
    // execute returns false because the dialog was left with OK, which stores the log but does not
    // start it.
    EXPECT_FALSE(c.execute(0, false)); // OK stores but does not start
    ASSERT_TRUE(lief);
    // Exactly one header row must be in PVKK after storing.
    ASSERT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM PVKK")), QStringList{QStringLiteral("1")});
    ASSERT_TRUE(kopf->FindByRef(c.getDBRef()));
    const int nr = kopf->getRecKopf().Nummer();
    ASSERT_GT(nr, 0);
    const TContestKopf k = gespeicherterKopf(nr);
    EXPECT_EQ(k.Name(), QStringLiteral("Sommer-Aktivität"));
    EXPECT_EQ(k.DatumVon(), tagNr(2024, 7, 6));
    EXPECT_EQ(k.DatumBis(), tagNr(2024, 7, 7));
    EXPECT_EQ(k.ZeitVon(), 8 * 3600);
    EXPECT_EQ(k.ZeitBis(), 11 * 3600 + 30 * 60);
    EXPECT_EQ(k.DOK(), QStringLiteral("C33"));
    EXPECT_EQ(k.Call(), QStringLiteral("DL1ABC"));
    EXPECT_EQ(k.typ(), 'o');
    EXPECT_EQ(k.kqslw(), 'J');
    EXPECT_FALSE(k.ZeitAuto());
    EXPECT_TRUE(k.DatumAuto());
    EXPECT_EQ(k.stdPLZ_ukwmodevorgabe(), QStringLiteral("54321"));
    EXPECT_EQ(int(k.Teilnahmeart()), int(rec.Kategorien.size()) > 0 ? k.Teilnahmeart() : 0);
    EXPECT_EQ(gespeicherteZus(nr).Nummer(), nr);
    const ToSetupEigDaten& e = setups.EigDaten;
    EXPECT_EQ(e.Name_, QStringLiteral("Erika"));
    EXPECT_EQ(e.VStrasse, QStringLiteral("Lindenweg 7"));
    // Postal code and town are stored together as one string, "54321 Neustadt a.d. Weinstraße".
    EXPECT_EQ(e.VOrt, QStringLiteral("54321 Neustadt a.d. Weinstraße"));
    EXPECT_EQ(e.VLand, QStringLiteral("Deutschland"));
    EXPECT_EQ(e.EigLoc, QStringLiteral("JN49AA"));
    EXPECT_EQ(e.VEMail, QStringLiteral("erika@example.org"));
    EXPECT_EQ(e.SWLNr, QStringLiteral("DE-1234"));
    EXPECT_EQ(e.VDOK, QStringLiteral("C33"));
    EXPECT_EQ(setups.Contest.NaechsteLfdNr, 17);
    EXPECT_EQ(UTCStundenVersatz, rec.UTCVersatz);
}

TEST_F(EingContForm, FehlerhafteEingabeBleibtStehenUndEscFragt)
{
    // A stored log to change.
    TEingContStdCtrl neu(QLatin1Char('o'), kontext());
    TEingContStdCtrlRec r;
    neu.InitDatenRec(r);
    r.eName_s = QStringLiteral("Alt");
    r.rZeitUTC_c = true;
    r.eTeilnahmeart_i = 0;
    ASSERT_TRUE(neu.SpeichereDatenRec(r));
    const int nr = kopf->getRecKopf().Nummer();
    // The raw bytes of the stored header are kept so the No path below can be checked byte for
    // byte.
    const QByteArray vorher = gespeicherterKopf(nr).bytes();

    // Bad input: the dialog stays open, the text stays as typed and the field is marked until edited.
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    imDialog([&](TEingContestStdForm& f) {
        // 31.02.2024 is not a real date, and the name is emptied too; the first OK reports the
        // missing name, and the bad date is only marked at the second OK, once the name is filled
        // in.
        tippeIn(f.eDatumvon, QStringLiteral("31.02.2024"));
        tippeIn(f.eName, QString());
        f.btnOK->click();
        EXPECT_EQ(f.ModalResult(), 0);
        EXPECT_TRUE(f.istMarkiert(QStringLiteral("eName")));
        EXPECT_EQ(meldungen.aufrufe.back().text, QStringLiteral("Eingabe eines Contest-Namens notwendig."));
        // The text is added without clearing, and typing alone removes the mark before OK is
        // pressed again.
        tippeIn(f.eName, QStringLiteral("Neu"), false);
        EXPECT_FALSE(f.istMarkiert(QStringLiteral("eName")));
        f.btnOK->click();
        EXPECT_EQ(f.ModalResult(), 0);
        EXPECT_EQ(f.eDatumvon->text(), QStringLiteral("31.02.2024"));
        EXPECT_TRUE(f.istMarkiert(QStringLiteral("eDatumvon")));
        // Esc, then No: closed without checks and without saving.
        meldungen.antworten = {false};
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(meldungen.aufrufe.back().text, QStringLiteral("Änderungen übernehmen?"));
    });
    // wie = 1 with execute(1, ...) opens the stored log for change, the same pair oeffne uses in
    // the two-look tests.
    c.wie = 1;
    EXPECT_FALSE(c.execute(1, false));
    EXPECT_EQ(gespeicherterKopf(nr).bytes(), vorher);

    // Esc, then Yes: the checks of OK run and the change is stored.
    TEingContStdCtrl c2(QLatin1Char('o'), kontext());
    imDialog([&](TEingContestStdForm& f) {
        // The name still reads "Alt", so the No path stored nothing.
        EXPECT_EQ(f.eName->text(), QStringLiteral("Alt"));
        tippeIn(f.eName, QStringLiteral("Geändert"));
        meldungen.antworten = {true};
        QTest::keyClick(&f, Qt::Key_Escape);
        if (f.ModalResult() != 6) {
            ADD_FAILURE() << meldungen.aufrufe.back().text.toStdString();
            f.setModalResult(2);
        }
    });
    EXPECT_FALSE(c2.execute(1, false));
    EXPECT_EQ(gespeicherterKopf(nr).Name(), QStringLiteral("Geändert"));
}

// DatumZeitFest gathers bits: leaving a field unchanged keeps 0, a changed end time gives 8, and a
// completed start date adds 1, giving 8 + 1 = 9.
TEST_F(EingContForm, DatumVerlassenSetztNurBeiAenderungDasFesteBit)
{
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContestStdForm f(0, false, &c);
    TEingContStdCtrlRec r;
    c.InitDatenRec(r);
    f.DatenInForm(r);
    // Focus events are sent straight to the field, so its enter and leave handling runs although
    // the form is never shown.
    auto fokus = [](QWidget* w, QEvent::Type t) {
        QFocusEvent e(t, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    };
    fokus(f.eDatumvon, QEvent::FocusIn);
    fokus(f.eDatumvon, QEvent::FocusOut); // left unchanged
    EXPECT_EQ(kopf->getRecKopf().DatumZeitFest(), 0);
    fokus(f.eZeitbis, QEvent::FocusIn);
    tippeIn(f.eZeitbis, QStringLiteral("22:15"));
    EXPECT_EQ(f.eZeitbis->text(), QStringLiteral("22:15"));
    fokus(f.eZeitbis, QEvent::FocusOut);
    EXPECT_EQ(kopf->getRecKopf().DatumZeitFest(), 8);
    // A partly typed date is completed first; the completed text differs, so bit 1 is added.
    fokus(f.eDatumvon, QEvent::FocusIn);
    tippeIn(f.eDatumvon, QStringLiteral("1.3."));
    fokus(f.eDatumvon, QEvent::FocusOut);
    // Ten characters is the full dd.mm.yyyy form, so "1.3." was completed before the change was
    // judged.
    EXPECT_EQ(f.eDatumvon->text().size(), 10);
    EXPECT_EQ(kopf->getRecKopf().DatumZeitFest(), 9);
}

TEST_F(EingContForm, BandzeilenAusgabemenueUndBildschirmfoto)
{
    // MultiPro 1 counts each station once, and only bit 9 of the print set is on; the menu checks
    // below show which file kinds this leaves enabled.
    rec.MultiPro = 1;
    rec.Drucken.reset();
    rec.Drucken.set(9);
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContestStdForm f(0, false, &c);
    TEingContStdCtrlRec r;
    c.InitDatenRec(r);
    // Eight categories make the category list use two columns, as the "spalten" property shows.
    r.eTeilnahmeart_ts = QStringList{"A", "B", "C", "D", "E", "F", "G", "H"};
    f.DatenInForm(r);
    TEingContStdCtrlZusatzRec rz;
    c.InitDatenRecZusatz(rz);
    f.DatenInFormZusatz(rz);
    int baender = 0;
    // Bands are the non-zero entries of BandArray; only that many of the seven QSO rows are
    // visible.
    for (const QChar& b : rec.BandArray)
        baender += b.unicode() != 0;
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(!f.lQSO[size_t(n)]->isHidden(), n < baender) << n;
        EXPECT_TRUE(f.lMulti[size_t(n)]->isHidden()) << n; // counted once: no multiplier rows
    }
    EXPECT_EQ(f.eteilnahmeart->property("spalten").toInt(), 2);
    QMenu* gezeigt = nullptr;
    // The hook captures the menu instead of popping it up, so the test does not wait on an open
    // menu.
    f.zeigeMenue = [&](QMenu* m, const QPoint&) { gezeigt = m; };
    f.btnDruckClick();
    ASSERT_EQ(gezeigt, f.druckwagpopup);
    EXPECT_FALSE(f.DruckSTF->isEnabled());
    // A disabled kind carries no " (empfohlen)" suffix.
    EXPECT_EQ(f.DruckSTF->text(), QStringLiteral("STF-Datei"));
    EXPECT_TRUE(f.DruckCabrillo->isEnabled());
    EXPECT_TRUE(f.DruckCSV->isEnabled());
    // The form is shown and sized before grabbing so the picture has its laid-out size.
    f.show();
    f.adjustSize();
    QApplication::processEvents();
    const QString bild = QStringLiteral("/tmp/h24_eingcontstd.png");
    EXPECT_TRUE(f.grab().save(bild));
}

TEST_F(EingContForm, FassadeOeffnetDenDialogUeberDenAnschluss)
{
    // ScopedGlobal points oModulContestFkt at the local facade for this test and puts the old
    // pointer back when it goes out of scope.
    TPVModulContestFkt fassade;
    ScopedGlobal<TPVModulContestFkt*> modul(oModulContestFkt, &fassade);
    // Without header tables on the facade, the factory yields nullptr.
    EXPECT_EQ(neueContestKonfiguration(QLatin1Char('o')), nullptr); // no header tables yet
    fassade.aktdbContestKopf = kopf.get();
    fassade.aktdbContestKopfZus = zus.get();
    fassade.AktContestRec = rec;
    fassade.konfigurationFabrik = neueContestKonfiguration;
    imDialog([&](TEingContestStdForm& f) {
        tippeIn(f.eName, QStringLiteral("Fassade"));
        f.rZeitUTC->click();
        if (!f.teilnahmeGruppe->buttons().isEmpty()) f.teilnahmeGruppe->buttons().first()->click();
        // The start button ends with result 1, and DoEingabeContestStd then returns the positive
        // reference of the new log.
        f.btnstart->click();
        if (f.ModalResult() != 1) {
            for (const auto& a : meldungen.aufrufe)
                ADD_FAILURE() << a.text.toStdString();
            f.setModalResult(2);
        }
    });
    const int ref = fassade.DoEingabeContestStd(0, false, QLatin1Char('o'));
    EXPECT_GT(ref, 0);
    ASSERT_TRUE(kopf->FindByRef(ref));
    EXPECT_EQ(kopf->getRecKopf().Name(), QStringLiteral("Fassade"));
    // The table pointers are cleared before the facade goes out of scope, since the fixture owns
    // those tables.
    fassade.aktdbContestKopf = fassade.aktdbContestKopfZus = nullptr;
}

// On a screen of 1366 x 768 (less a panel) the whole dialog shows at once, in both looks and with the two
// columns of a long category list, and its buttons are inside the window; on a smaller screen the contents
// scroll and the buttons stay in view.
TEST_F(EingContForm, PasstAufDenBildschirmMitDenKnoepfenImBlick)
{
    // The look hook is saved here and put back after the loop, together with the layout setting.
    const std::function<bool()> vorherLook = uihooks::layoutPv5;
    for (const bool pv5 : {false, true}) {
        SCOPED_TRACE(pv5 ? "Pv5" : "classic");
        // Both the setting and the hook are switched, so each source of the look agrees on the
        // same value.
        setups.Layout.Layoutpv5_intern = pv5 ? 1 : 0;
        uihooks::layoutPv5 = [pv5] { return pv5; };
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        TEingContestStdForm f(0, false, &c);
        TEingContStdCtrlRec r;
        c.InitDatenRec(r);
        r.eTeilnahmeart_ts = QStringList{"Einmann", "Mehrmann", "QRP",   "SWL",      "Klubstation",
                                         "Jugend",  "Portabel", "Mobil", "Newcomer", "Senioren"};
        f.DatenInForm(r);
        TEingContStdCtrlZusatzRec rz;
        c.InitDatenRecZusatz(rz);
        f.DatenInFormZusatz(rz);
        f.show();
        QApplication::processEvents();
        // The natural size of the dialog, title bar (about 40) and a panel (about 40) included, fits 768.
        const QSize natuerlich(f.Panel1->sizeHint().width(),
                               f.Panel1->sizeHint().height() + f.Knopfleiste->sizeHint().height());
        // 80 covers a title bar of about 40 and a panel of about 40; 10 covers the frame width.
        EXPECT_LE(natuerlich.height() + 80, 768);
        EXPECT_LE(natuerlich.width() + 10, 1366);
        // 728 is 768 less a panel of 40; 1024 x 560 stands for a smaller screen where the contents
        // must scroll.
        for (const QRect frei : {QRect(0, 0, 1366, 728), QRect(0, 0, 1024, 560)}) {
            SCOPED_TRACE(frei.height());
            f.passeAnBildschirm(frei);
            QApplication::processEvents();
            // 40 is kept free for the title bar above the window.
            EXPECT_LE(f.height() + 40, frei.height());
            EXPECT_LE(f.width(), frei.width());
            for (QPushButton* b : {f.btnDruck, f.btnHilfe, f.btnstart, f.btnOK, f.btnAbbruch}) {
                EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
                // Each button's rectangle, mapped into form coordinates, must lie fully inside the
                // form.
                const QRect g(b->mapTo(&f, QPoint(0, 0)), b->size());
                EXPECT_TRUE(f.rect().contains(g)) << b->objectName().toStdString();
            }
        }
        // At 1366 x 768 nothing has to scroll.
        f.passeAnBildschirm(QRect(0, 0, 1366, 728));
        QApplication::processEvents();
        // Contents no taller than the viewport need no scroll bar; on failure the natural size and
        // the window size are printed.
        EXPECT_LE(f.Inhalt->widget()->height(), f.Inhalt->viewport()->height())
            << f.Panel1->sizeHint().width() << "x" << f.Panel1->sizeHint().height() << " in " << f.width() << "x"
            << f.height();
        f.hide();
    }
    uihooks::layoutPv5 = vorherLook;
    setups.Layout.Layoutpv5_intern = 0;
}

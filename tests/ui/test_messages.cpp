// Message dialogs (shown offscreen and answered by timed key presses), the recorder, and the progress window.
#include "core/Fortschritt.h"
#include "core/Services.h"
#include "core/ToSetups.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "ui/Bildressourcen.h"
#include "ui/FortschrittWin.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/UiHooks.h"
#include "ui/UiStart.h"
#include "ui/Winskal.h"
#include "ui/hpBitBtn.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs f on the next active message form while it is shown modally.
void beimZeigen(std::function<void(TMeldungForm*)> f)
{
    // A zero-delay timer fires only once an event loop runs. Here that is the modal dialog's own
    // loop, so f runs while the dialog is up. If no visible message form is found, a failure is
    // recorded and f is not called.
    QTimer::singleShot(0, [f] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<TMeldungForm*>(w); m && m->isVisible()) {
                f(m);
                return;
            }
        ADD_FAILURE() << "no message form shown";
    });
}

void taste(QWidget* w, int key)
{
    // Sent to the focused child, where the dialog's buttons react to keys, and to the window
    // itself when nothing has focus. Only a key press is sent, no release.
    QWidget* ziel = w->focusWidget() ? w->focusWidget() : w;
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(ziel, &e);
}

// Appends 'x' until the text is at least breite pixels wide in font f. For breite of 0 or less, it
// returns an empty string.
QString textVonBreite(const QFont& f, int breite)
{
    QString s;
    while (QFontMetrics(f).horizontalAdvance(s) < breite)
        s += 'x';
    return s;
}

} // namespace

TEST(MessageService, QuestionDefaultsAndAnswers)
{
    ToMessagesDialoge m;
    // The fourth argument false makes "Nein" the default button, so Return answers No.
    beimZeigen([](TMeldungForm* f) {
        EXPECT_EQ(f->windowTitle(), "Abfrage");
        EXPECT_EQ(f->Label1->text(), "Abfrage:");
        EXPECT_EQ(f->hpBitBtn1->Caption(), "&Ja");
        EXPECT_EQ(f->hpBitBtn2->Caption(), "&Nein");
        EXPECT_TRUE(f->hpBitBtn2->Default());
        // 320 is the minimum width, reached when the text is short.
        EXPECT_EQ(f->width(), 320); // short text: the minimum width
        taste(f, Qt::Key_Return);
    });
    EXPECT_FALSE(m.hpJaNeinFrage("", "", "Wirklich?", false));
    // Escape, closing the window and a No all answer false.
    beimZeigen([](TMeldungForm* f) { taste(f, Qt::Key_Escape); });
    EXPECT_FALSE(m.hpJaNeinFrage("", "", "Wirklich?", true));
    beimZeigen([](TMeldungForm* f) { f->close(); });
    EXPECT_FALSE(m.hpJaNeinFrage("", "", "Wirklich?", false));
    // With the fourth argument true, "Ja" is the default button, so Return answers Yes.
    beimZeigen([](TMeldungForm* f) { taste(f, Qt::Key_Return); });
    EXPECT_TRUE(m.hpJaNeinFrage("Löschen", "Kontakt löschen", "Wirklich?", true));
    beimZeigen([](TMeldungForm* f) { f->hpBitBtn1->Click(); });
    EXPECT_TRUE(m.hpJaNeinFrage("", "", "Wirklich?", false));
}

TEST(MessageService, NoticeCheckBoxWarningAndError)
{
    ToMessagesDialoge m;
    // With false, the notice has no check box and its only button closes it.
    beimZeigen([](TMeldungForm* f) {
        EXPECT_EQ(f->windowTitle(), "Hinweis");
        EXPECT_EQ(f->Label1->text(), "Hinweis:");
        EXPECT_FALSE(f->ccheck->isVisible());
        EXPECT_EQ(f->hpBitBtn1->Caption(), QString::fromUtf8("&Schließen"));
        f->hpBitBtn1->Click();
    });
    EXPECT_FALSE(m.hpHinweis("", "", "Gespeichert.", false));
    // With true, the check box is shown, and its state becomes the return value: it is ticked and
    // the dialog is left with Escape, yet the result is true.
    beimZeigen([](TMeldungForm* f) {
        EXPECT_TRUE(f->ccheck->isVisible());
        EXPECT_EQ(f->ccheck->text(), "Meldung nicht mehr anzeigen");
        f->ccheck->setChecked(true);
        taste(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(m.hpHinweis("", "", "Gespeichert.", true));
    beimZeigen([](TMeldungForm* f) {
        EXPECT_EQ(f->hpBitBtn1->Caption(), "&Weiter");
        EXPECT_EQ(f->hpBitBtn1->hpKindPv5, bkWeiter);
        taste(f, Qt::Key_Return); // not the default button: nothing; Esc answers Cancel
        EXPECT_TRUE(f->isVisible());
        taste(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(m.hpWeiter("", "", "Weiter geht's.", false));
    // The Achtung label comes from the category passed in, here caEingabe.
    beimZeigen([&m](TMeldungForm* f) {
        EXPECT_EQ(f->windowTitle(), "Achtung");
        EXPECT_EQ(f->Label1->text(), QString::fromUtf8("Eingabedaten unvollständig!"));
        taste(f, Qt::Key_Escape);
    });
    m.hpAchtung(m.caEingabe, "Rufzeichen fehlt.");
    // An error dialog has a single Cancel button, so Escape closes it.
    beimZeigen([](TMeldungForm* f) {
        EXPECT_EQ(f->windowTitle(), "Fehler");
        EXPECT_EQ(f->Label1->text(), "Fehlermeldung:");
        EXPECT_EQ(f->hpBitBtn1->Caption(), "&Abbrechen");
        EXPECT_TRUE(f->hpBitBtn1->Cancel());
        taste(f, Qt::Key_Escape);
    });
    m.hpFehler("Datei nicht gefunden");
}

TEST(MessageService, ErrorWithInfoOpensTheAddressAndStaysOpen)
{
    ToMessagesDialoge m;
    QString geoeffnet;
    // hpGo2Internet is replaced so that the address is recorded instead of opened.
    ScopedGlobal<std::function<void(const QString&)>> go2Internet(hpGo2Internet,
                                                                  [&](const QString& s) { geoeffnet = s; });
    beimZeigen([](TMeldungForm* f) {
        EXPECT_EQ(f->hpBitBtn2->Caption(), "Mehr dazu");
        // The info button is 265 wide and sits to the right of the close button.
        EXPECT_EQ(f->hpBitBtn2->width(), 265);
        EXPECT_GT(f->hpBitBtn2->x(), f->hpBitBtn1->x());
        f->hpBitBtn2->Click();
        // The visibility check runs one event later, after the click has been handled, to show
        // that the info button does not close the dialog. The form is the timer's context, so the
        // call is dropped if the form is gone.
        QTimer::singleShot(0, f, [f] {
            EXPECT_TRUE(f->isVisible());
            f->hpBitBtn1->Click();
        });
    });
    m.hpFehlerInfo("Keine Verbindung", "Mehr dazu", "https://example.org/hilfe");
    EXPECT_EQ(geoeffnet, "https://example.org/hilfe");
}

TEST(MessageService, LongTextsWrapAndAreNeverCut)
{
    ToMessagesDialoge m;
    QFont tf("Arial");
    tf.setPixelSize(12);
    // The text is just at least 2000 pixels wide in 12-pixel Arial. The form is built directly,
    // without the modal service.
    const QString lang = textVonBreite(tf, 2000);
    {
        TMeldungForm f(TMeldungArt::Hinweis, false);
        f.setzeTexte("Hinweis", "Hinweis:", lang);
        // The label width is capped at 580. With 2000 pixels of text this gives 4 lines, so the
        // height is 100 and the form is 728 wide.
        EXPECT_EQ(f.Label2->width(), 580);
        EXPECT_EQ(f.Label2->height(), 100); // (2000 div 580 + 1) * 15 + 40
        EXPECT_EQ(f.width(), 20 + 580 + 128);
    }
    // a long deletion question of many words: the label is at least as high as the wrapped text
    QString frage;
    for (int i = 0; i < 60; ++i)
        frage += QString::fromUtf8("Soll der Kontakt Nummer %1 wirklich gelöscht werden? ").arg(i);
    beimZeigen([frage](TMeldungForm* f) {
        // Measures the real word-wrapped height at 580 pixels inside an effectively unbounded
        // rectangle. Label and form must both be at least that tall.
        const QRect noetig =
            QFontMetrics(f->Label2->font()).boundingRect(QRect(0, 0, 580, 1000000), Qt::TextWordWrap, frage);
        EXPECT_EQ(f->Label2->width(), 580);
        EXPECT_GE(f->Label2->height(), noetig.height());
        EXPECT_GE(f->height(), f->Label2->y() + noetig.height() + f->Panel2->height());
        // Makes sure the question really spans several lines, so the height checks have something
        // to catch.
        EXPECT_GT(noetig.height(), 70);
        taste(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(m.hpJaNeinFrage("", "", frage, false));
}

TEST(MessageService, ScreenReaderFormsMakeTextsFocusable)
{
    ToMessagesDialoge m;
    // The screen-reader hook is switched on; it is switched back off at the end of the test.
    hpBlinde = [] { return true; };
    beimZeigen([](TMeldungForm* f) {
        EXPECT_TRUE(f->blinde());
        // In the screen-reader variant, the message text takes Tab focus so that it can be reached
        // and read.
        EXPECT_EQ(f->Label2->focusPolicy(), Qt::TabFocus);
        taste(f, Qt::Key_Escape);
    });
    m.hpFehler("Fehler beim Lesen");
    beimZeigen([](TMeldungForm* f) {
        // The error-with-info form does not use the screen-reader variant even while the hook is
        // on.
        EXPECT_FALSE(f->blinde()); // no screen-reader variant
        f->hpBitBtn1->Click();
    });
    m.hpFehlerInfo("x", "y", "z");
    hpBlinde = [] { return false; };
}

TEST(MessageService, ScreenshotsOfTheDialogs)
{
    // Screenshots are written only when this environment variable is set; the checks run either
    // way.
    const QString dir = qEnvironmentVariable("TAVREL_SCREENSHOT_DIR");
    for (TMeldungArt art : {TMeldungArt::JaNeinFrage, TMeldungArt::Hinweis, TMeldungArt::Achtung, TMeldungArt::Fehler,
                            TMeldungArt::FehlerInfo}) {
        TMeldungForm f(art, false);
        // Only the error-with-info kind has its second button caption replaced, and only if that
        // button exists.
        if (f.hpBitBtn2 && art == TMeldungArt::FehlerInfo) f.hpBitBtn2->setCaption("Hilfe im Internet");
        f.setzeTexte(f.windowTitle(), f.Label1->text(),
                     QString::fromUtf8("Der Kontakt DL1ABC vom 05.03.2024 wird gelöscht.\rDas kann nicht rückgängig "
                                       "gemacht werden, und die Punkte werden neu berechnet."));
        f.show();
        const QImage bild = f.grab().toImage();
        // the symbol is drawn at 24, 16 and the button row is below the text
        EXPECT_NE(bild.pixelColor(24 + 15, 16 + 50), bild.pixelColor(5, 5));
        // The button's position in the form is its own y plus the panel's y, and it must lie below
        // the last line of the text label.
        EXPECT_GT(f.hpBitBtn1->y() + f.Panel2->y(), f.Label2->y() + f.Label2->height() - 1);
        if (!dir.isEmpty()) bild.save(QDir(dir).filePath(QString("meldung_%1.png").arg(int(art))));
    }
}

TEST(MessageRecorder, AnswersFromItsQueueAndRestores)
{
    ToMessagesDialoge echt;
    // The real dialogs are the service before and after the recorder's scope.
    ScopedGlobal<ToMessages*> dienst(oMessages, &echt);
    {
        // Creating the recorder makes it the global service; after the block, the previous service
        // is back.
        ToMessagesRecorder rec;
        EXPECT_EQ(oMessages, &rec);
        rec.antworten = {true};
        EXPECT_TRUE(oMessages->hpJaNeinFrage("c", "u", "f", false));
        // Answers are taken from the front of the queue. Once the queue is empty, a question
        // answers false.
        EXPECT_FALSE(oMessages->hpJaNeinFrage("c", "u", "f", false)); // queue empty: default
        oMessages->hpFehler("kaputt");
        // Every call is recorded, the error included, which makes three entries.
        ASSERT_EQ(rec.aufrufe.size(), 3u);
        EXPECT_EQ(rec.aufrufe[2].art, "fehler");
        EXPECT_EQ(rec.aufrufe[2].text, "kaputt");
    }
    EXPECT_EQ(oMessages, &echt);
}

TEST(UiStart, ServicesStartInOrderAndCoreDialogsReachTheMessageService)
{
    // The steps run in the given order. The UI message step installs the dialog service and the
    // progress window as the progress display.
    startServices({instanceStep("oWinskal", oWinskal), uiMeldungenDienst()});
    ASSERT_NE(oMessages, nullptr);
    ASSERT_NE(oWinskal, nullptr);
    EXPECT_NE(dynamic_cast<ToMessagesDialoge*>(oMessages), nullptr);
    // The logic's progress display is the progress window.
    EXPECT_NE(dynamic_cast<ToFortschrittFenster*>(fortschrittsAnzeige()), nullptr);
    {
        // Inside this block the recorder intercepts the core helpers frageJaNein and meldeFehler,
        // which shows that both go through the message service.
        ToMessagesRecorder rec;
        rec.antworten = {true};
        EXPECT_TRUE(frageJaNein("Frage", QString(), "Wirklich?", false));
        meldeFehler("Platte voll");
        ASSERT_EQ(rec.aufrufe.size(), 2u);
        EXPECT_EQ(rec.aufrufe[0].text, "Wirklich?");
        EXPECT_EQ(rec.aufrufe[1].art, "fehler");
        EXPECT_EQ(rec.aufrufe[1].text, "Platte voll");
    }
    // Stopping the services clears all three globals.
    stopServices();
    EXPECT_EQ(oMessages, nullptr);
    EXPECT_EQ(oWinskal, nullptr);
    EXPECT_EQ(fortschrittsAnzeige(), nullptr);
}

TEST(UiStart, ACallersMessageServiceIsUsedAndNotFreed)
{
    auto rec = std::make_unique<ToMessagesRecorder>();
    ToMessagesRecorder* eigener = rec.get();
    // Starting from null shows that the service in place afterwards came from the argument.
    oMessages = nullptr;
    startServices({uiMeldungenDienst(eigener)});
    EXPECT_EQ(oMessages, eigener);
    meldeFehler("Platte voll");
    // The global is cleared, but the object still belongs to rec.
    stopServices();
    EXPECT_EQ(oMessages, nullptr);
    ASSERT_EQ(eigener->aufrufe.size(), 1u); // still alive: ASan reports a use after free otherwise
    EXPECT_EQ(eigener->aufrufe[0].text, "Platte voll");
}

TEST(ProgressWindow, UpdatesKeepWhatTheyShouldAndNeverCancel)
{
    TFortschrittWinCtrl c;
    // The maximum is 100. Judging by the checks below, these options give a window without a
    // cancel button.
    c.Init(nullptr, "", QString::fromUtf8("Lese Einträge"), 100, false, false, false);
    EXPECT_TRUE(c.Execute());
    TFortschrittWinForm* f = c.form();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(f->windowTitle(), "Fortschritt");
    EXPECT_FALSE(f->Button1->isVisible());
    // Starts as true to show that each update writes false.
    bool abbruch = true;
    // An empty text keeps the text from Init.
    c.UpdateAnzeige("", 40, abbruch, 0);
    EXPECT_FALSE(abbruch);
    EXPECT_EQ(f->fortschritt->value(), 40);
    EXPECT_EQ(f->lfortschritt->text(), QString::fromUtf8("Lese Einträge"));
    c.UpdateAnzeige("Schritt 2", 0, abbruch, 0); // pos 0 keeps the bar
    EXPECT_EQ(f->fortschritt->value(), 40);
    EXPECT_EQ(f->lfortschritt->text(), "Schritt 2");
    // The last argument sets a new maximum, but it is held back while the position is 0.
    c.UpdateAnzeige("", 0, abbruch, 500); // a new maximum waits for the next position
    EXPECT_EQ(f->fortschritt->maximum(), 100);
    // A position of 300 applies the held-back maximum of 500. The -1 brings no maximum of its own.
    c.UpdateAnzeige("", 300, abbruch, -1);
    EXPECT_EQ(f->fortschritt->maximum(), 500);
    EXPECT_EQ(f->fortschritt->value(), 300);
    // a busy loop: the window keeps showing the latest state
    for (int i = 1; i <= 50; ++i)
        c.UpdateAnzeige(QString("QSO %1").arg(i), 300 + i, abbruch, 0);
    EXPECT_EQ(f->lfortschritt->text(), "QSO 50");
    const QImage bild = f->grab().toImage();
    const QString dir = qEnvironmentVariable("TAVREL_SCREENSHOT_DIR");
    if (!dir.isEmpty()) bild.save(QDir(dir).filePath("fortschritt.png"));
    f->close(); // the user closed it: it frees itself and the controller forgets it
    // Deleting with deleteLater waits for DeferredDelete events. Sending them here makes the form
    // free itself now, so form() can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c.form(), nullptr);
    // Updates after the window is gone must do nothing and still report no cancel.
    c.UpdateAnzeige("weiter", 5, abbruch, 0);
    EXPECT_FALSE(abbruch);
}

// A long run steps the window thousands of times: the bar is drawn only when it would look different, and it
// ends full.
TEST(ProgressWindow, TheBarIsDrawnOnlyWhenItChanges)
{
    TFortschrittWinCtrl c;
    c.Init(nullptr, "", "Neunummerierung", 100000, false, false, false);
    ASSERT_TRUE(c.Execute());
    TFortschrittWinForm* f = c.form();
    ASSERT_NE(f, nullptr);
    struct Zaehler : QObject
    {
        int malen = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Only counts paint events; returning false lets every paint go through.
            if (e->type() == QEvent::Paint) ++malen;
            return false;
        }
    } zaehler;
    f->fortschritt->installEventFilter(&zaehler);
    bool abbruch = false;
    // Sends 10000 updates in steps of 10 up to the maximum.
    for (int i = 10; i <= 100000; i += 10)
        c.UpdateAnzeige("", i, abbruch, 0);
    // More than 50 paints shows the bar really moves. At most the bar's pixel width plus 102 is
    // far fewer than the 10000 updates.
    EXPECT_GT(zaehler.malen, 50);
    EXPECT_LE(zaehler.malen, f->fortschritt->width() + 102);
    EXPECT_EQ(f->fortschritt->value(), 100000);
    f->fortschritt->removeEventFilter(&zaehler);
}

// The dialogs with the look pass of both looks: they show, answer as in the classic look, and the Pv5 look
// enlarges them by its 15 per cent.
TEST(MessageService, DialogsInBothLooks)
{
    // Each service the dialogs use is local and installed as a global for this test only.
    ToSetups setups;
    ToLayout layout;
    ToWinskal winskal;
    TFormBildressourcen res;
    ScopedGlobal<ToSetups*> setupsGlobal(oSetups, &setups);
    ScopedGlobal<ToLayout*> layoutGlobal(oLayout, &layout);
    ScopedGlobal<ToWinskal*> winskalGlobal(oWinskal, &winskal);
    ScopedGlobal<TFormBildressourcen*> bilder(oBildressourcen, &res);
    // A fixed 1920x1080 screen makes the sizes independent of the test machine.
    uihooks::screenSize = [](const QWidget*) { return QSize(1920, 1080); };
    const QString dir = qEnvironmentVariable("TAVREL_SCREENSHOT_DIR");
    ToMessagesDialoge m;
    for (bool pv5 : {false, true}) {
        // The look is chosen through the hook; resetDefaults at the end restores all hooks.
        uihooks::layoutPv5 = [pv5] { return pv5; };
        const QString look = pv5 ? "pv5" : "klassisch";
        // Builds a checker that keeps the dialog name and the expected panel height by value. Each
        // shown dialog is then checked and captured under its own name.
        auto pruefe = [&](const char* name, int panelHoehe) {
            return [=](TMeldungForm* f) {
                EXPECT_EQ(f->Panel2->height(), panelHoehe) << name;
                EXPECT_GE(f->width(), 320);
                // the button row lies below the text and inside the window
                EXPECT_LE(f->Panel1->y() + f->Panel2->y() + f->Panel2->height(), f->height());
                EXPECT_GE(f->Panel2->y(), f->Label2->y() + f->Label2->height() - f->Panel2->height());
                if (!dir.isEmpty()) f->grab().save(QDir(dir).filePath(QString("dialog_%1_%2.png").arg(name, look)));
            };
        };
        // The classic button panel is 66 high; enlarged by 15 per cent it is 75.9, so 76 in the
        // Pv5 look.
        const int h = pv5 ? 76 : 66;
        beimZeigen([&](TMeldungForm* f) {
            pruefe("frage", h)(f);
            EXPECT_TRUE(f->hpBitBtn2->Default());
            taste(f, Qt::Key_Escape);
        });
        // Escape on a question whose default is No gives false.
        EXPECT_FALSE(m.hpJaNeinFrage("", "", QString::fromUtf8("Soll der Kontakt DL1ABC gelöscht werden?"), false));
        beimZeigen([&](TMeldungForm* f) {
            pruefe("frage_ja", h)(f);
            taste(f, Qt::Key_Return);
        });
        EXPECT_TRUE(m.hpJaNeinFrage("Löschen", "Kontakt löschen", "Wirklich?", true));
        beimZeigen([&](TMeldungForm* f) {
            pruefe("hinweis", h)(f);
            // the check box ends left of the button
            EXPECT_LT(f->ccheck->x() + f->ccheck->width(), f->hpBitBtn1->x());
            f->ccheck->setChecked(true);
            f->hpBitBtn1->Click();
        });
        EXPECT_TRUE(m.hpHinweis("", "", QString::fromUtf8("Die Daten wurden übernommen."), true));
        beimZeigen([&](TMeldungForm* f) {
            pruefe("achtung", h)(f);
            EXPECT_EQ(f->windowTitle(), "Achtung");
            taste(f, Qt::Key_Escape);
        });
        // Uses the caUngueltig category, unlike caEingabe in the earlier test.
        m.hpAchtung(m.caUngueltig, "Der Locator ist ungültig.");
        beimZeigen([&](TMeldungForm* f) {
            pruefe("fehler", h)(f);
            EXPECT_EQ(f->hpBitBtn1->Caption(), "&Abbrechen");
            taste(f, Qt::Key_Escape);
        });
        m.hpFehler("Die Datei kann nicht geschrieben werden.");
        beimZeigen([&](TMeldungForm* f) {
            pruefe("weiter", h)(f);
            EXPECT_EQ(f->hpBitBtn1->Caption(), "&Weiter");
            f->hpBitBtn1->Click();
        });
        EXPECT_FALSE(m.hpWeiter("", "", "Weiter zur Auswertung.", false));
        beimZeigen([&](TMeldungForm* f) {
            pruefe("fehlerinfo", h)(f);
            // both buttons whole and side by side
            EXPECT_GE(f->hpBitBtn1->x(), 0);
            EXPECT_LT(f->hpBitBtn1->x() + f->hpBitBtn1->width(), f->hpBitBtn2->x());
            EXPECT_LE(f->hpBitBtn2->x() + f->hpBitBtn2->width(), f->Panel2->width());
            f->hpBitBtn1->Click();
        });
        // Closed with the first button, so no address is opened.
        m.hpFehlerInfo("Keine Verbindung zum Server.", "Hilfe im Internet", "https://example.org");
    }
    uihooks::resetDefaults();
}

// Long messages through the service, shown modally as the program shows them, on a 1366x768 screen in both
// looks: the dialog fits the screen, the button row is whole and the text ends above it.
TEST(MessageService, LongMessagesFitASmallScreenInBothLooks)
{
    ToSetups setups;
    ToLayout layout;
    ToWinskal winskal;
    TFormBildressourcen res;
    ScopedGlobal<ToSetups*> setupsGlobal(oSetups, &setups);
    ScopedGlobal<ToLayout*> layoutGlobal(oLayout, &layout);
    ScopedGlobal<ToWinskal*> winskalGlobal(oWinskal, &winskal);
    ScopedGlobal<TFormBildressourcen*> bilder(oBildressourcen, &res);
    // Both the per-widget screen size and the desktop size are fixed to a small 1366x768 screen.
    uihooks::screenSize = [](const QWidget*) { return QSize(1366, 768); };
    uihooks::desktopSize = [] { return QSize(1366, 768); };
    const QString dir = qEnvironmentVariable("TAVREL_SCREENSHOT_DIR");
    ToMessagesDialoge m;
    // 30, 40 and 50 lines, each ending in CR LF, are shown in both looks. Screenshots are taken
    // only for 40 lines.
    for (int anzahl : {30, 40, 50}) {
        QString text;
        for (int i = 1; i <= anzahl; ++i)
            text += QString("Zeile %1: Kontakt mit DL%1ABC auf 14 MHz gespeichert\r\n").arg(i);
        for (bool pv5 : {false, true}) {
            uihooks::layoutPv5 = [pv5] { return pv5; };
            const std::string fall = std::to_string(anzahl) + (pv5 ? " lines, Pv5" : " lines, classic");
            auto pruefe = [&](TMeldungForm* f, const char* name) {
                // The frame must fit the screen height, and the client area must leave 40 pixels
                // of it free.
                EXPECT_LE(f->frameGeometry().height(), 768) << fall << " " << name;
                EXPECT_LE(f->height(), 768 - 40) << fall << " " << name;
                // The button row is mapped into form coordinates so it can be compared with the
                // form's own rectangle.
                const QRect reihe(f->Panel2->mapTo(f, QPoint()), f->Panel2->size());
                EXPECT_LE(reihe.bottom(), f->height() - 1) << fall << " " << name;
                const QRect knopf(f->hpBitBtn1->mapTo(f, QPoint()), f->hpBitBtn1->size());
                EXPECT_TRUE(f->rect().contains(knopf)) << fall << " " << name;
                // If the form put the text in a scroll area, the scroll area's bottom counts;
                // otherwise the label's does.
                auto* rollen = f->findChild<QScrollArea*>();
                QWidget* text = rollen ? static_cast<QWidget*>(rollen) : f->Label2;
                const int textEnde = text->mapTo(f, QPoint(0, text->height())).y();
                EXPECT_LE(textEnde, reihe.top()) << fall << " " << name << ": text ends at " << textEnde
                                                 << ", the button row begins at " << reihe.top();
                if (!dir.isEmpty() && anzahl == 40)
                    f->grab().save(QDir(dir).filePath(QString("lang_%1_%2.png").arg(name, pv5 ? "pv5" : "klassisch")));
            };
            beimZeigen([&](TMeldungForm* f) {
                pruefe(f, "frage");
                taste(f, Qt::Key_Escape);
            });
            // Only the layout is checked here, so the answers are ignored.
            m.hpJaNeinFrage("", "", text, false);
            beimZeigen([&](TMeldungForm* f) {
                pruefe(f, "hinweis");
                taste(f, Qt::Key_Escape);
            });
            m.hpHinweis("", "", text, false);
            beimZeigen([&](TMeldungForm* f) {
                pruefe(f, "weiter");
                f->hpBitBtn1->Click();
            });
            m.hpWeiter("", "", text, false);
            beimZeigen([&](TMeldungForm* f) {
                pruefe(f, "fehler");
                taste(f, Qt::Key_Escape);
            });
            m.hpFehler(text);
        }
    }
    uihooks::resetDefaults();
}

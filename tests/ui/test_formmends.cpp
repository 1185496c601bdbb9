// Message dialogs as a user meets them: line breaks by carriage return, long paths, small screens in both looks;
// panel colours reaching their buttons; theme pictures at the glyph cell's scaled size.
#include "ui/ButtonGlyph.h"
#include "ui/FortschrittWin.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"
#include "ui/hpBitBtn.h"
#include "ui/hpForm.h"
#include "ui/hpPanel.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

struct FormTest : UiUmgebung
{
    // Lines of the label's text as it is laid out at the label's width.
    int zeilen(const QLabel* l) const
    {
        const QFontMetrics fm(l->font());
        return fm.boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text()).height() /
               fm.lineSpacing();
    }
};

const QString kPfad = "/home/operator/.local/share/Quenmark/Tavrel/export/contest_2024_cq_ww_dx_cw_dl1abc.adi";

} // namespace

TEST_F(FormTest, CarriageReturnsAreLineBreaksInBothQuestionForms)
{
    const QString text = "Die Datei ist bereits vorhanden:\r" + kPfad + "\rSoll sie ersetzt werden?";
    for (bool blinde : {false, true}) {
        TMeldungForm f(TMeldungArt::JaNeinFrage, blinde);
        f.setzeTexte("Abfrage", "Abfrage:", text);
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.Label2->text().count('\n'), 2);
        EXPECT_FALSE(f.Label2->text().contains('\r'));
        EXPECT_EQ(zeilen(f.Label2), 3) << (blinde ? "screen reader" : "normal");
        // The text area is as high as the text, and the buttons sit below it.
        const QRect noetig =
            QFontMetrics(f.Label2->font())
                .boundingRect(QRect(0, 0, f.Label2->width(), 100000), Qt::TextWordWrap, f.Label2->text());
        EXPECT_GE(f.Label2->height(), noetig.height());
        EXPECT_GE(f.hpBitBtn1->mapTo(&f, QPoint(0, 0)).y(), f.Label2->mapTo(&f, QPoint(0, 0)).y() + noetig.height());
        EXPECT_EQ(f.Label2->accessibleDescription(), text);
    }
}

TEST_F(FormTest, ALongPathWrapsInsteadOfBeingCut)
{
    const QString pfad = "/daten/" + QString(60, 'x') + "/" + QString(90, 'y') + "/" + QString(80, 'z') + ".adi";
    TMeldungForm f(TMeldungArt::Hinweis, false);
    f.setzeTexte("Hinweis", "Hinweis:", "Gespeichert in " + pfad);
    f.show();
    EXPECT_LE(f.Label2->width(), 580);
    const QRect gebraucht =
        QFontMetrics(f.Label2->font())
            .boundingRect(QRect(0, 0, f.Label2->width(), 100000), Qt::TextWordWrap, f.Label2->text());
    EXPECT_LE(gebraucht.width(), f.Label2->width());
    EXPECT_LE(gebraucht.height(), f.Label2->height());
    EXPECT_GE(zeilen(f.Label2), 3);
    QString ohne = f.Label2->text();
    ohne.remove(QChar(0x200B));
    EXPECT_EQ(ohne, "Gespeichert in " + pfad); // nothing of the text is lost
}

TEST_F(FormTest, ADialogIsFittedToASmallScreenInBothLooks)
{
    schirm = QSize(1366, 768);
    QString lang;
    for (int i = 1; i <= 120; ++i)
        lang += QString("Zeile %1: Kontakt mit DL%1ABC auf 14 MHz gespeichert\r").arg(i);
    for (bool look : {false, true})
        for (bool blinde : {false, true})
            for (TMeldungArt art : {TMeldungArt::JaNeinFrage, TMeldungArt::Hinweis, TMeldungArt::Fehler}) {
                pv5 = look;
                TMeldungForm f(art, blinde);
                f.setzeTexte("Meldung", "Ergebnis:", lang);
                f.show();
                QApplication::processEvents();
                EXPECT_LE(f.height(), 768 - 40);
                EXPECT_LE(f.width(), 1366);
                const QPoint knopf = f.hpBitBtn1->mapTo(&f, QPoint(0, 0));
                EXPECT_GE(knopf.y(), 0);
                EXPECT_LE(knopf.y() + f.hpBitBtn1->height(), f.height()) << "the button row stays visible";
                auto* rollen = f.findChild<QScrollArea*>();
                ASSERT_NE(rollen, nullptr);
                EXPECT_GT(rollen->verticalScrollBar()->maximum(), 0); // the text scrolls
                EXPECT_LE(rollen->mapTo(&f, QPoint(0, rollen->height())).y(), f.Panel2->mapTo(&f, QPoint()).y());
            }
}

TEST_F(FormTest, AButtonThatIsNotOpaqueShowsItsPanelsColour)
{
    ThpPanel p;
    p.resize(200, 100);
    p.setColor(tcolor(0x80FFFF)); // light yellow
    auto* b = new ThpBitBtn(&p);
    b->setCaption("OK");
    b->setGeometry(10, 10, 90, 30);
    auto* innen = new ThpPanel(&p);
    innen->setParentColor(true);
    innen->setGeometry(100, 50, 100, 50);
    auto* b2 = new ThpBitBtn(innen);
    b2->setGeometry(5, 5, 80, 30);
    p.show();
    const QColor gelb = toQColor(tcolor(0x80FFFF));
    EXPECT_EQ(p.palette().color(QPalette::Window), gelb);
    EXPECT_EQ(b->grab().toImage().pixelColor(0, 0), gelb);
    EXPECT_EQ(b2->grab().toImage().pixelColor(0, 0), gelb);
    p.setColor(clWhite);
    EXPECT_EQ(b2->grab().toImage().pixelColor(0, 0), QColor(Qt::white));
}

namespace {

// The bounding rectangle of the pure red pixels of a picture.
QRect roteFlaeche(const QImage& bild)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == qRgb(255, 0, 0)) r |= QRect(x, y, 1, 1);
    return r;
}

// Draws a picture and a caption with a glyph holder onto a white image of the given size; gives the caption's
// rectangle.
TRect zeichneMitBild(TButtonGlyph& g, QImage& bild, QSize groesse, const QImage& picture, const QString& caption)
{
    bild = QImage(groesse, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    TCanvas c(&bild);
    TButtonGlyph::DrawArgs a;
    a.picture = picture;
    a.caption = caption;
    return g.Draw(c, TRect{0, 0, groesse.width(), groesse.height()}, a);
}

} // namespace

TEST_F(FormTest, ThemePicturesFillTheGlyphCellAtItsScaledSize)
{
    QImage rot(40, 40, QImage::Format_ARGB32);
    rot.fill(Qt::red);
    QImage glyph(48, 24, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    for (int dpi : {96, 120, 144}) {
        winskal.dpiQuelle = [dpi] { return dpi; };
        winskal.SkalMode = dpi == 96 ? enumSkalMode::eSkalModeNone : enumSkalMode::eSkalModeWin10;
        QWidget w;
        TButtonGlyph g(&w);
        g.setGlyph(glyph);
        EXPECT_EQ(g.NumGlyphs(), 2);
        QImage bild;
        zeichneMitBild(g, bild, QSize(120, 60), rot, QStringLiteral("OK"));
        const QRect rotBereich = roteFlaeche(bild);
        const int soll = dpi * 24 / 96;
        EXPECT_EQ(rotBereich.width(), soll) << dpi;
        EXPECT_EQ(rotBereich.height(), soll) << dpi;
        EXPECT_NEAR(rotBereich.center().y(), 30, 1); // centred on the cell
    }
}

TEST_F(FormTest, APictureWithoutGlyphTakesItsPlaceBesideTheCaption)
{
    // A button kind with a theme picture but no glyph of its own: the caption stands beside the picture, not on it.
    winskal.dpiQuelle = [] { return 96; };
    winskal.SkalMode = enumSkalMode::eSkalModeNone;
    QImage rot(24, 24, QImage::Format_ARGB32);
    rot.fill(Qt::red);
    QWidget w;
    TButtonGlyph g(&w);
    QImage bild;
    const TRect text = zeichneMitBild(g, bild, QSize(150, 30), rot, QStringLiteral("Contest-Infos"));
    const QRect rotBereich = roteFlaeche(bild);
    EXPECT_EQ(rotBereich.size(), QSize(24, 24));
    EXPECT_LT(rotBereich.right(), text.Left);
}

namespace {

// Where a widget lies in its window.
QRect imFenster(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

void bildSpeichern(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TAVREL_SCREENSHOT_DIR");
    if (!dir.isEmpty()) w->grab().save(QDir(dir).filePath(name + ".png"));
}

} // namespace

// Texts of every length between one screen line and far more than a screen: in both looks the dialog fits
// 1366x768, its button row is whole and inside the window, and the text ends above the button row (it scrolls
// where it is too long) and is never cut.
TEST_F(FormTest, EveryMessageLengthKeepsItsButtonsInViewInBothLooks)
{
    schirm = QSize(1366, 768);
    for (int anzahl : {25, 35, 40, 45, 60}) {
        QString text;
        for (int i = 1; i <= anzahl; ++i)
            text += QString("Zeile %1: Kontakt mit DL%1ABC auf 14 MHz gespeichert\r").arg(i);
        for (bool look : {false, true})
            for (TMeldungArt art : {TMeldungArt::JaNeinFrage, TMeldungArt::Hinweis, TMeldungArt::Achtung,
                                    TMeldungArt::Fehler, TMeldungArt::FehlerInfo}) {
                pv5 = look;
                const std::string fall = std::to_string(anzahl) + (look ? " lines, Pv5 look, kind " : " lines, kind ") +
                                         std::to_string(int(art));
                TMeldungForm f(art, false);
                f.setzeTexte("Meldung", "Ergebnis:", text);
                f.show();
                QApplication::processEvents();
                EXPECT_LE(f.height(), 768 - 40) << fall;
                EXPECT_LE(f.width(), 1366) << fall;
                const QRect reihe = imFenster(f.Panel2);
                EXPECT_LE(reihe.bottom(), f.height() - 1) << fall;
                for (QWidget* k : {static_cast<QWidget*>(f.hpBitBtn1), static_cast<QWidget*>(f.hpBitBtn2)})
                    if (k) {
                        EXPECT_TRUE(f.rect().contains(imFenster(k))) << fall << ": a button is out of view";
                    }
                auto* rollen = f.findChild<QScrollArea*>();
                // What of the text shows: the scrolling area, or the label itself.
                const QRect sichtbar = rollen ? imFenster(rollen) : imFenster(f.Label2);
                EXPECT_LE(sichtbar.bottom(), reihe.top()) << fall << ": the text runs into the button row";
                const QRect noetig =
                    QFontMetrics(f.Label2->font())
                        .boundingRect(QRect(0, 0, f.Label2->width(), 1000000), Qt::TextWordWrap, f.Label2->text());
                EXPECT_GE(f.Label2->height(), noetig.height()) << fall << ": the text is cut";
                if (rollen && rollen->verticalScrollBar()->maximum() == 0) {
                    EXPECT_LE(f.Label2->height(), rollen->viewport()->height()) << fall;
                }
                if (anzahl == 40)
                    bildSpeichern(&f, QString("meldung40_%1_%2").arg(look ? "pv5" : "klassisch").arg(int(art)));
            }
    }
}

// A line longer than the window: the progress window widens (up to the screen) or wraps the line, so the whole
// line shows above the bar; the bar and the cancel button stay in the window, in both looks.
TEST_F(FormTest, TheProgressWindowShowsLongLinesWhole)
{
    schirm = QSize(1366, 768);
    for (bool look : {false, true})
        for (bool mitAbbruch : {false, true})
            for (int breite : {200, 773, 3000}) {
                pv5 = look;
                const std::string fall =
                    std::to_string(breite) + (look ? " px, Pv5" : " px, classic") + (mitAbbruch ? ", with cancel" : "");
                TFortschrittWinCtrl c;
                c.Init(nullptr, "Download", "Start", 100, mitAbbruch, false, false);
                c.Execute();
                TFortschrittWinForm* f = c.form();
                ASSERT_NE(f, nullptr);
                const QFontMetrics fm(f->lfortschritt->font());
                QString zeile = "/home/operator/.local/share/Tavrel/update/pv6callupd-.zip ";
                for (int i = 0; fm.horizontalAdvance(zeile) < breite; ++i)
                    zeile += QString("Block %1 ").arg(i);
                bool abbruch = false;
                c.UpdateAnzeige(zeile, 10, abbruch, 0);
                QApplication::processEvents();
                EXPECT_LE(f->width(), 1366) << fall;
                EXPECT_LE(f->height(), 768 - 40) << fall;
                const QLabel* l = f->lfortschritt;
                EXPECT_TRUE(f->rect().contains(imFenster(l))) << fall;
                const QRect noetig =
                    fm.boundingRect(QRect(0, 0, l->width(), 1000000), l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
                EXPECT_LE(noetig.width(), l->width()) << fall << ": the line is cut";
                EXPECT_LE(noetig.height(), l->height()) << fall << ": the line is cut";
                QString gezeigt = l->text();
                gezeigt.remove(QChar(0x200B));
                EXPECT_EQ(gezeigt, zeile) << fall;
                EXPECT_TRUE(f->rect().contains(imFenster(f->fortschritt))) << fall;
                EXPECT_GE(f->fortschritt->y(), l->y() + l->height()) << fall;
                EXPECT_EQ(f->Button1->isVisible(), mitAbbruch) << fall;
                if (mitAbbruch) {
                    EXPECT_TRUE(f->rect().contains(imFenster(f->Button1))) << fall;
                    EXPECT_FALSE(imFenster(f->Button1).intersects(imFenster(f->fortschritt))) << fall;
                }
                if (breite == 773)
                    bildSpeichern(
                        f, QString("fortschritt_%1%2").arg(look ? "pv5" : "klassisch", mitAbbruch ? "_abbruch" : ""));
            }
}

// The progress service: the window appears with a cancel button, keeps the rest of the program waiting, and the
// button's click is the cancel the caller reads; closing the window cancels as well.
TEST_F(FormTest, TheProgressServiceCancelsByItsButton)
{
    ToFortschrittFenster dienst;
    dienst.verzoegerungMs = 0;
    dienst.beginne("Download", "pv6prefix-.zip: 0 von 10000 Byte", 10000, true);
    EXPECT_FALSE(dienst.zeige("pv6prefix-.zip: 100 von 10000 Byte", 100, 10000));
    ASSERT_NE(dienst.fenster(), nullptr);
    TFortschrittWinForm* f = dienst.fenster()->form();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Download");
    EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(f->fortschritt->value(), 100);
    ASSERT_TRUE(f->Button1->isVisible());
    EXPECT_EQ(f->Button1->text(), "Abbrechen");
    EXPECT_FALSE(dienst.zeige("", 200, 10000));
    f->Button1->click();
    EXPECT_TRUE(dienst.zeige("", 300, 10000));
    dienst.ende();
    EXPECT_EQ(dienst.fenster(), nullptr);

    // Sizes beyond the bar's range are shown in thousandths.
    dienst.beginne("Download", "gross", 0, true);
    EXPECT_FALSE(dienst.zeige("gross", 3000000000LL, 6000000000LL));
    EXPECT_EQ(dienst.fenster()->form()->fortschritt->maximum(), 1000);
    EXPECT_EQ(dienst.fenster()->form()->fortschritt->value(), 500);
    dienst.fenster()->form()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dienst.zeige("gross", 3100000000LL, 6000000000LL));
    dienst.ende();

    // Without a cancel button nothing cancels, and before the delay no window appears.
    dienst.verzoegerungMs = 60000;
    dienst.beginne("Download", "klein", 10, false);
    EXPECT_FALSE(dienst.zeige("klein", 5, 10));
    EXPECT_EQ(dienst.fenster(), nullptr);
    dienst.ende();
}

// A window manager may make a dialog smaller than asked for (a task bar takes part of the screen): the text area
// then ends above the button row and scrolls, and grows again with the window.
TEST_F(FormTest, ADialogMadeSmallerByTheWindowManagerScrollsItsText)
{
    schirm = QSize(1366, 768);
    QString text;
    for (int i = 1; i <= 40; ++i)
        text += QString("Zeile %1: Kontakt mit DL%1ABC auf 14 MHz gespeichert\r").arg(i);
    for (bool look : {false, true})
        for (TMeldungArt art : {TMeldungArt::JaNeinFrage, TMeldungArt::Hinweis, TMeldungArt::FehlerInfo}) {
            pv5 = look;
            const std::string fall =
                std::string(look ? "Pv5 look, kind " : "classic look, kind ") + std::to_string(int(art));
            TMeldungForm f(art, false);
            f.setzeTexte("Meldung", "Ergebnis:", text);
            f.show();
            QApplication::processEvents();
            const int hoehe = f.height();
            for (int kleiner : {60, 200, 0}) {
                f.resize(f.width(), hoehe - kleiner);
                QApplication::processEvents();
                const QRect reihe = imFenster(f.Panel2);
                EXPECT_EQ(reihe.bottom(), f.height() - 1) << fall << ", " << kleiner;
                EXPECT_TRUE(f.rect().contains(imFenster(f.hpBitBtn1))) << fall << ", " << kleiner;
                auto* rollen = f.findChild<QScrollArea*>();
                QWidget* bereich = rollen ? static_cast<QWidget*>(rollen) : f.Label2;
                EXPECT_LE(imFenster(bereich).bottom(), reihe.top())
                    << fall << ", " << kleiner << " px smaller: the text runs into the button row";
                const QRect noetig =
                    QFontMetrics(f.Label2->font())
                        .boundingRect(QRect(0, 0, f.Label2->width(), 1000000), Qt::TextWordWrap, f.Label2->text());
                EXPECT_GE(f.Label2->height(), noetig.height()) << fall << ": the text is cut";
                if (kleiner == 200) {
                    ASSERT_NE(rollen, nullptr) << fall;
                    EXPECT_GT(rollen->verticalScrollBar()->maximum(), 0) << fall;
                    bildSpeichern(&f, QString("verkleinert_%1_%2").arg(look ? "pv5" : "klassisch").arg(int(art)));
                }
            }
        }
}

// A modal form in the newer layout darkens the window below while it shows; the cover goes with the form. The
// older layout shows the form alone.
TEST_F(FormTest, TheNewerLayoutDarkensTheWindowBelowAModalForm)
{
    for (bool neu : {false, true}) {
        SCOPED_TRACE(neu ? "newer layout" : "older layout");
        setups.pv7erlaubt = neu;
        QWidget unten;
        unten.resize(600, 400);
        unten.show();
        ThpForm form(&unten);
        bool bedeckt = false;
        QRect flaeche;
        QTimer::singleShot(0, &form, [&] {
            if (auto* d = unten.findChild<QWidget*>(QStringLiteral("transparentCover"))) {
                bedeckt = d->isVisible();
                flaeche = d->geometry();
            }
            form.done(1);
        });
        EXPECT_EQ(form.ShowTransparentModal(&unten), 1);
        EXPECT_EQ(bedeckt, neu);
        if (neu) EXPECT_EQ(flaeche, unten.rect());
        EXPECT_EQ(unten.findChild<QWidget*>(QStringLiteral("transparentCover")), nullptr);
    }
}

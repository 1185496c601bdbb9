// Message dialogs as a user meets them: line breaks by carriage return, long paths, small screens in both looks;
// panel colours reaching their buttons; theme pictures at the glyph cell's scaled size.
#include "ui/ButtonGlyph.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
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
        QImage bild(120, 60, QImage::Format_ARGB32);
        bild.fill(Qt::white);
        QPoint gp;
        {
            TCanvas c(&bild);
            TButtonGlyph::DrawArgs a;
            a.picture = rot;
            a.caption = "OK";
            g.Draw(c, TRect{0, 0, 120, 60}, a);
        }
        QRect rotBereich;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) == qRgb(255, 0, 0)) rotBereich |= QRect(x, y, 1, 1);
        const int soll = dpi * 24 / 96;
        EXPECT_EQ(rotBereich.width(), soll) << dpi;
        EXPECT_EQ(rotBereich.height(), soll) << dpi;
        EXPECT_NEAR(rotBereich.center().y(), 30, 1); // centred on the cell
    }
}

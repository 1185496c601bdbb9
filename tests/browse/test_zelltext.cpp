// The kept cell texts: cut and painted pixel for pixel as the font metrics cut and QPainter::drawText paints
// them, for plain, awkward and overlong texts, every alignment and narrow and low rectangles; a text used
// again is neither measured nor laid out again, and no more texts are kept than the two generations hold.
#include "browse/BrowZellText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage leeresBild()
{
    QImage b(260, 40, QImage::Format_ARGB32_Premultiplied);
    b.fill(QColor(250, 240, 230));
    return b;
}

// Paints every text into every rectangle both ways and answers the cases that differ.
int abweichungen(TBrowZellTexte& texte, const QStringList& liste, const QFont& font, std::string& erste)
{
    const int ausrichtungen[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                 Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop};
    int n = 0;
    for (const QString& s : liste) {
        const int w = QFontMetrics(font).horizontalAdvance(s);
        const int h = QFontMetrics(font).height();
        // Room for the text, exactly its width, one pixel less, very narrow, lower than the font.
        for (const QRect& r : {QRect(7, 5, 240, 30), QRect(7, 5, qMax(1, w), h + 2), QRect(7, 5, qMax(1, w - 1), h + 2),
                               QRect(3, 4, 2, 20), QRect(10, 9, 60, qMax(1, h - 5))})
            for (const int a : ausrichtungen)
                for (const Qt::TextElideMode wie : {Qt::ElideRight, Qt::ElideLeft}) {
                    QImage soll = leeresBild(), ist = leeresBild();
                    {
                        QPainter p(&soll);
                        p.setFont(font);
                        p.setPen(Qt::darkBlue);
                        p.drawText(r, a | Qt::TextSingleLine, p.fontMetrics().elidedText(s, wie, r.width()));
                    }
                    {
                        QPainter p(&ist);
                        p.setFont(font);
                        p.setPen(Qt::darkBlue);
                        texte.zeichne(p, r, a | Qt::TextSingleLine, texte.gekuerzt(p.font(), s, wie, r.width()));
                    }
                    if (soll != ist) {
                        if (n++ == 0) erste = s.left(40).toStdString() + " in " + std::to_string(r.width());
                    }
                }
        if (texte.breite(font, s) != QFontMetrics(font).horizontalAdvance(s)) {
            if (n++ == 0) erste = "width of " + s.left(40).toStdString();
        }
        if (texte.hoehe(font) != QFontMetrics(font).height()) {
            if (n++ == 0) erste = "height of the font";
        }
    }
    return n;
}

} // namespace

TEST(BrowZellTexte, CutAndPaintedExactlyAsTheFontMetricsAndDrawTextDo)
{
    const QStringList liste{QStringLiteral("DL12345ABC"),
                            QStringLiteral("e"),
                            QString(),
                            QStringLiteral(" "),
                            QStringLiteral("  vorne"),
                            QStringLiteral("hinten  "),
                            QStringLiteral("Grüße aus Köln, Öl & Fisch"),
                            QStringLiteral("fi fl ffi AV To"),
                            QStringLiteral("fff/"),
                            QStringLiteral("12.500"),
                            QStringLiteral("DL…"),
                            QStringLiteral("Tab\tText"),
                            QStringLiteral("Zeile\nzwei"),
                            QStringLiteral("אבג עברית"),
                            QStringLiteral("ab") + QChar(0x9C) + QStringLiteral("a"),
                            QString(10000, QLatin1Char('W')),
                            QStringLiteral("&Menü")};
    QFont normal = QFont(QStringLiteral("Sans Serif"), 9), fett = normal, gross = normal;
    fett.setBold(true);
    gross.setPointSize(14);
    for (const QFont& f : {normal, fett, gross}) {
        TBrowZellTexte texte;
        std::string erste;
        // Once with new texts, once more with the texts kept.
        EXPECT_EQ(abweichungen(texte, liste, f, erste), 0) << erste;
        EXPECT_GT(texte.layouts(), 0);
        EXPECT_EQ(abweichungen(texte, liste, f, erste), 0) << erste;
        // A text painted again into a column of the same width is neither measured nor laid out again.
        QImage bild = leeresBild();
        QPainter p(&bild);
        p.setFont(f);
        const auto spalte = [&] {
            for (const QString& s : liste)
                texte.zeichne(p, QRect(0, 0, 50, 20), Qt::AlignLeft | Qt::AlignVCenter,
                              texte.gekuerzt(p.font(), s, Qt::ElideRight, 50));
        };
        spalte();
        const int layouts = texte.layouts(), messungen = texte.messungen();
        spalte();
        EXPECT_EQ(texte.layouts(), layouts);
        EXPECT_EQ(texte.messungen(), messungen);
    }
}

TEST(BrowZellTexte, KeepsNoMoreThanTwoGenerationsAndKeepsWhatIsUsedAgain)
{
    TBrowZellTexte texte;
    const QFont f(QStringLiteral("Sans Serif"), 9);
    QImage bild = leeresBild();
    QPainter p(&bild);
    p.setFont(f);
    const QRect r(0, 0, 200, 30);
    for (int i = 0; i < 5 * TBrowZellTexte::kProGeneration; ++i) {
        texte.zeichne(p, r, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("immer"));
        texte.zeichne(p, r, Qt::AlignLeft | Qt::AlignVCenter, QString::number(i));
        EXPECT_LE(texte.gehalten(), 2 * TBrowZellTexte::kProGeneration);
    }
    // The text painted all along was laid out once; each number once.
    EXPECT_EQ(texte.layouts(), 1 + 5 * TBrowZellTexte::kProGeneration);
}

// The text cut last is painted next without a look-up: only when it is that very text in that very font. The same
// text cut for one font or room and painted in another font, another pen or cut for another room paints as
// drawText paints what it is given.
TEST(BrowZellTexte, ACutTextIsPaintedInThePaintersFontPenAndRoomNotInThoseItWasCutFor)
{
    const QFont normal(QStringLiteral("Sans Serif"), 9);
    QFont fett = normal, gross = normal;
    fett.setBold(true);
    gross.setPointSize(14);
    const QString s = QStringLiteral("DL12345ABC");
    struct Fall
    {
        QFont gemessen, gemalt;
        int breite, malBreite;
        QColor stift;
    };
    const Fall faelle[] = {
        {normal, fett, 40, 40, Qt::darkBlue},    {normal, gross, 40, 40, Qt::darkBlue},
        {fett, normal, 40, 40, Qt::darkBlue},    {normal, normal, 40, 40, Qt::red},
        {normal, normal, 40, 240, Qt::darkBlue}, {normal, normal, 240, 40, Qt::darkGreen},
    };
    TBrowZellTexte texte;
    for (int runde = 0; runde < 2; ++runde)
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.breite);
            // Cut s for the room and font the case measures in, then paint what comes back and, right after the
            // same cut, what that cut gives in the other room: each exactly as drawText paints it.
            const QString einmal = texte.gekuerzt(f.gemessen, s, Qt::ElideRight, f.breite);
            for (const QString& t : {einmal, QFontMetrics(f.gemalt).elidedText(s, Qt::ElideRight, f.malBreite)}) {
                texte.gekuerzt(f.gemessen, s, Qt::ElideRight, f.breite);
                const QRect r(5, 5, f.malBreite, 30);
                QImage soll = leeresBild(), ist = leeresBild();
                {
                    QPainter p(&soll);
                    p.setFont(f.gemalt);
                    p.setPen(f.stift);
                    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, t);
                }
                {
                    QPainter p(&ist);
                    p.setFont(f.gemalt);
                    p.setPen(f.stift);
                    texte.zeichne(p, r, Qt::AlignLeft | Qt::AlignVCenter, t);
                }
                EXPECT_EQ(soll, ist) << t.toStdString();
            }
        }
    // The cut form of a text is kept for the room it was cut for: another room cuts it anew.
    EXPECT_NE(texte.gekuerzt(normal, s, Qt::ElideRight, 40), texte.gekuerzt(normal, s, Qt::ElideRight, 240));
    EXPECT_EQ(texte.gekuerzt(normal, s, Qt::ElideRight, 40), QFontMetrics(normal).elidedText(s, Qt::ElideRight, 40));
}

// A text painted into a cell paints as drawText does on a painter clipped to the cell, however its ink reaches out
// of the text's rectangle or of the cell (overhanging glyphs, descenders, texts wider than the cell), also on a
// painter that is clipped already and for texts the plain drawing paints; the painter's state stays as it was.
TEST(BrowZellTexte, ATextInACellPaintsAsDrawTextClippedToTheCell)
{
    QFont normal(QStringLiteral("Sans Serif"), 9), fett = normal, gross = normal;
    fett.setBold(true);
    gross.setPointSize(14);
    const QStringList texte{QStringLiteral("jjjy"),       QStringLiteral("fff/"),           QStringLiteral("ÖÄÜ Åg"),
                            QStringLiteral("DL12345ABC"), QString(10000, QLatin1Char('W')), QStringLiteral("Tab\tText"),
                            QStringLiteral("אבג עברית")};
    const QRect zellen[] = {QRect(10, 4, 80, 24), QRect(10, 4, 14, 24), QRect(3, 2, 60, 12), QRect(0, 0, 3, 30)};
    int n = 0;
    for (const QFont& f : {normal, fett, gross}) {
        TBrowZellTexte zt;
        for (int runde = 0; runde < 2; ++runde)
            for (const QString& s : texte)
                for (const QRect& zelle : zellen)
                    for (const QRect& r : {zelle.adjusted(2, 0, -3, 0), zelle, zelle.adjusted(-6, -3, 6, 3)})
                        for (const int a : {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter})
                            for (const bool vorher : {false, true}) {
                                const QString t = QFontMetrics(f).elidedText(s, Qt::ElideRight, qMax(1, r.width()));
                                QImage soll = leeresBild(), ist = leeresBild();
                                const QRect alt(0, 0, 70, 40); // a clip the painter has before
                                {
                                    QPainter p(&soll);
                                    if (vorher) p.setClipRect(alt);
                                    p.setFont(f);
                                    p.setPen(Qt::darkBlue);
                                    p.save();
                                    p.setClipRect(zelle);
                                    p.drawText(r, a | Qt::TextSingleLine, t);
                                    p.restore();
                                    p.fillRect(QRect(0, 36, 260, 4), p.pen().color()); // what the painter has after
                                }
                                {
                                    QPainter p(&ist);
                                    if (vorher) p.setClipRect(alt);
                                    p.setFont(f);
                                    p.setPen(Qt::darkBlue);
                                    zt.zeichneIn(p, zelle, r, a, t);
                                    p.fillRect(QRect(0, 36, 260, 4), p.pen().color());
                                }
                                if (soll != ist && n++ < 5)
                                    ADD_FAILURE() << s.left(20).toStdString() << " cell " << zelle.width() << " rect "
                                                  << r.width() << " bold " << f.bold() << " size " << f.pointSize();
                            }
    }
    EXPECT_EQ(n, 0);
}

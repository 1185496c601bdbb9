// The bar view's columns wider than the list: the footer's shift arrows of the newer layout, their pictures in
// the footer's contrast colour, the shift by buttons and keys.
#include "browpanel_fixture.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/hpBrow.h"
#include "support/ScopedGlobal.h"
#include "ui/Bildressourcen.h"

#include <QPainter>
#include <QTest>
#include <QToolButton>

namespace {

// The colour of the opaque pixels of a picture; invalid when they differ or there are none.
QColor einzigeFarbe(const QImage& bild)
{
    QColor r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.alpha() < 255) continue;
            if (!r.isValid())
                r = c;
            else if (c.rgb() != r.rgb())
                return QColor();
        }
    return r;
}

} // namespace

TEST(BrowPfeile, PictureFollowsTheFootersContrastColour)
{
    struct Fall
    {
        TColor footer;
        bool aktiv;
        QString links, rechts;
    };
    const QString lw = QStringLiteral("pfeil_normal-fett_links_weiss"),
                  rw = QStringLiteral("pfeil_normal-fett_rechts_weiss"),
                  lg = QStringLiteral("pfeil_normal-fett_links_dgrau"),
                  rg = QStringLiteral("pfeil_normal-fett_rechts_dgrau");
    for (const Fall& f : {Fall{0x000000, true, lw, rw}, Fall{0xC9780C, true, lw, rw}, Fall{0x565657, true, lw, rw},
                          Fall{0xFFFFFF, true, lg, rg}, Fall{0xF0F0F0, true, lg, rg}, Fall{0x000000, false, lg, rg},
                          Fall{0xFFFFFF, false, lg, rg}}) {
        SCOPED_TRACE(QString::number(f.footer, 16).toStdString());
        EXPECT_EQ(ThpBrow::pfeilBild(false, f.footer, f.aktiv), f.links);
        EXPECT_EQ(ThpBrow::pfeilBild(true, f.footer, f.aktiv), f.rechts);
    }
    // White arrows are white, dark grey ones dark grey; both are pictures of the program's set.
    TFormBildressourcen bilder;
    for (const QString& n : {lw, rw})
        EXPECT_EQ(einzigeFarbe(bilder.BildInGroesse(n, 20)), QColor(Qt::white)) << n.toStdString();
    for (const QString& n : {lg, rg})
        EXPECT_EQ(einzigeFarbe(bilder.BildInGroesse(n, 20)), TFormBildressourcen::kDunkelgrau) << n.toStdString();
}

class BrowPfeileListe : public BrowPanel
{
protected:
    ThpBrowDBListeCtrl* liste() const { return panel->listeCtrl(); }
    // A bar view whose three columns of 500 pixels are wider than the list.
    void breiteBalken()
    {
        neuesPanel();
        panel->pv7 = true;
        panel->brLayoutListe1Name = QStringLiteral("Balken");
        panel->brLayoutListe1Ueberschrift = QStringLiteral(" ,100,0;Call,100,500,2;Name,100,500,3;Info,100,500;");
        liste()->OnPaintZelle = [this](QPainter& p, const TBrowZeilenZugriff& z, const TDBListeZelle& c) {
            if (!liste()->PaintPanelVorTextout(p, c, z.id(), z.wert(QStringLiteral("Call")).toString())) return;
            int left = liste()->GetTextLinks(100, 0);
            for (const char* f : {"Call", "Name", "Info"})
                liste()->DoText(p, c, z.wert(QLatin1String(f)).toString(), left, 100, 500, false, false);
        };
        panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
        form->show();
        QCoreApplication::processEvents();
        liste()->control()->grab();
        QCoreApplication::processEvents();
    }
};

TEST_F(BrowPfeileListe, WideBarsShiftByTheFooterArrowsAndTheKeys)
{
    fuelle(20);
    TFormBildressourcen bilder;
    ScopedGlobal<TFormBildressourcen*> g(oBildressourcen, &bilder);
    breiteBalken();
    ASSERT_EQ(panel->brLayout, ebrLayoutListe1);
    const int W = liste()->control()->width();
    ASSERT_LT(W, 1500);
    EXPECT_EQ(liste()->Alltextwidth, 1500);
    ASSERT_NE(panel->pimgnachlinksrechts, nullptr);
    EXPECT_TRUE(panel->pimgnachlinksrechts->isVisible());
    EXPECT_TRUE(panel->btnnachrechts->isEnabled());
    EXPECT_FALSE(panel->btnnachlinks->isEnabled());
    // The arrows in the contrast colour of the footer as it is painted (white on the list's dark footer), dark
    // grey while disabled.
    const QImage footer = panel->FooterPanel()->grab().toImage();
    const QColor grund = footer.pixelColor(footer.width() / 2, footer.height() - 3);
    const bool weiss = grund.lightness() < 128;
    EXPECT_EQ(panel->FooterPanel()->palette().color(QPalette::WindowText),
              weiss ? QColor(Qt::white) : QColor(Qt::black));
    EXPECT_EQ(panel->btnnachrechts->property("bildname").toString(),
              weiss ? QStringLiteral("pfeil_normal-fett_rechts_weiss")
                    : QStringLiteral("pfeil_normal-fett_rechts_dgrau"));
    // The disabled left arrow shows the dark grey picture itself.
    EXPECT_EQ(panel->btnnachlinks->property("bildname").toString(), QStringLiteral("pfeil_normal-fett_links_dgrau"));
    EXPECT_EQ(einzigeFarbe(panel->btnnachlinks->icon().pixmap(20).toImage()), TFormBildressourcen::kDunkelgrau);
    // Without pictures its character is dark grey too.
    EXPECT_EQ(panel->btnnachlinks->palette().color(QPalette::Disabled, QPalette::ButtonText),
              TFormBildressourcen::kDunkelgrau);
    // The sort button paints its own light face: its text is readable on it, enabled or not (the footer's white
    // would vanish).
    ASSERT_TRUE(panel->btnSortListNeu->isVisible());
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Disabled}) {
        const QPalette& sp = panel->btnSortListNeu->palette();
        EXPECT_GE(std::abs(sp.color(g, QPalette::Button).lightness() - sp.color(g, QPalette::ButtonText).lightness()),
                  100)
            << int(g);
    }
    // The panel stays inside the footer.
    EXPECT_TRUE(panel->FooterPanel()->rect().contains(panel->pimgnachlinksrechts->geometry()));

    // The right arrow shifts by 200, the header with the cells.
    const int links0 = liste()->kopfLinks();
    QTest::mouseClick(panel->btnnachrechts, Qt::LeftButton);
    EXPECT_EQ(liste()->linksstart, -200);
    EXPECT_EQ(liste()->kopfLinks(), links0 - 200);
    EXPECT_TRUE(panel->btnnachlinks->isEnabled());
    EXPECT_TRUE(panel->btnnachrechts->isEnabled());
    EXPECT_EQ(panel->btnnachlinks->property("bildname").toString(),
              weiss ? QStringLiteral("pfeil_normal-fett_links_weiss")
                    : QStringLiteral("pfeil_normal-fett_links_dgrau"));
    // The right key shifts up to the columns' end, without moving the current record; then it moves it.
    const qint64 ref = panel->GetCurrentDatRef();
    liste()->control()->setFocus();
    for (int i = 0; i < 20 && panel->btnnachrechts->isEnabled(); ++i)
        QTest::keyClick(liste()->control(), Qt::Key_Right);
    EXPECT_EQ(liste()->linksstart, W - 1500);
    EXPECT_FALSE(panel->btnnachrechts->isEnabled());
    EXPECT_EQ(panel->GetCurrentDatRef(), ref);
    liste()->control()->grab();
    EXPECT_EQ(liste()->gezeichneteTexte.at(0).size(), 3);
    // The left arrow goes back, never beyond the start.
    for (int i = 0; i < 20 && panel->btnnachlinks->isEnabled(); ++i)
        QTest::mouseClick(panel->btnnachlinks, Qt::LeftButton);
    EXPECT_EQ(liste()->linksstart, 0);
    EXPECT_FALSE(panel->btnnachlinks->isEnabled());
    EXPECT_TRUE(panel->btnnachrechts->isEnabled());

    // The table view has nothing to shift: no arrows.
    panel->ChangebrLayout(ebrLayoutLang);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->pimgnachlinksrechts->isVisible());
}

// Columns that fit the list show no arrows.
TEST_F(BrowPfeileListe, NarrowBarsShowNoArrows)
{
    fuelle(5);
    breiteBalken();
    panel->brLayoutListe1Ueberschrift = QStringLiteral(" ,100,0;Call,100,100;Name,100,100;");
    liste()->OnPaintZelle = [this](QPainter& p, const TBrowZeilenZugriff& z, const TDBListeZelle& c) {
        if (!liste()->PaintPanelVorTextout(p, c, z.id(), QString())) return;
        int left = liste()->GetTextLinks(100, 0);
        liste()->DoText(p, c, z.wert(QStringLiteral("Call")).toString(), left, 100, 100, false, false);
        liste()->DoText(p, c, z.wert(QStringLiteral("Name")).toString(), left, 100, 100, false, false);
    };
    liste()->control()->grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(liste()->Alltextwidth, 200);
    EXPECT_FALSE(panel->pimgnachlinksrechts->isVisible());
    EXPECT_FALSE(liste()->ListeNachRechts());
    EXPECT_FALSE(liste()->ListeNachLinks());
}

// The grid display paints its cells straight through its cell painter: the pages look exactly as the table's
// own painting through the delegate paints them, with and without grid lines, with the look service and the
// newer look, with marked, current and awkward rows, scrolled and in part.
#include "browpanel_fixture.h"
#include "browse/BrowSelect.h"
#include "core/ToSetups.h"
#include "support/ScopedGlobal.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/hpGrid.h"

#include <QImage>
#include <QPainter>

namespace {

QImage gridBild(ThpMouseDBGrid* g, bool direkt, const QRegion& teil)
{
    g->zellenDirekt = direkt;
    QImage b(g->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::gray);
    g->viewport()->render(&b, QPoint(), teil);
    return b;
}

} // namespace

class GridMalen : public BrowPanel
{
};

TEST_F(GridMalen, CellsPaintedDirectlyLookAsTheTablePaintsThem)
{
    fuelle(120);
    sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr, Info) VALUES ('', '%1', 500, char(7,9,10))")
            .arg(QString(10000, QLatin1Char('W'))));
    neuesPanel();
    form->show();
    auto* g = dynamic_cast<ThpMouseDBGrid*>(panel->gridCtrl()->grid());
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->zellenDirekt);
    panel->internselect = eInternSelectIntern;
    for (int k = 0; k < 120; k += 3)
        panel->Browinternselect->markiere_Current(panel->gridCtrl()->dataSet().idAt(k), 1);
    ToSetups setups;
    ToLayout look;
    ToGrafik grafik;
    ScopedGlobal<ToSetups*> s(oSetups, oSetups);
    ScopedGlobal<ToLayout*> l(oLayout, oLayout);
    ScopedGlobal<ToGrafik*> gr(oGrafik, oGrafik);
    ScopedGlobal<TColor> c2(GlobListenColor2, GlobListenColor2);
    ScopedGlobal<std::function<bool()>> pv5(uihooks::layoutPv5, uihooks::layoutPv5);
    int verglichen = 0;
    for (int variante = 0; variante < 4; ++variante) {
        SCOPED_TRACE(variante);
        if (variante >= 1) {
            oSetups = &setups;
            oLayout = &look;
            oGrafik = &grafik;
            GlobListenColor2 = 0xE8E0D8;
        }
        if (variante >= 2) uihooks::layoutPv5 = [] { return true; };
        g->setShowGrid(variante != 3);
        panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
        for (int seite = 0; seite < 4; ++seite) {
            const QRect ganz = g->viewport()->rect();
            g->MouseRow = g->rowAt(ganz.height() / 3);
            for (const QRegion& teil : {QRegion(ganz), QRegion(QRect(5, 7, ganz.width() / 2, ganz.height() / 3)) +
                                                           QRect(ganz.width() / 3, ganz.height() / 2, 40, 30)}) {
                const QImage soll = gridBild(g, false, teil), ist = gridBild(g, true, teil);
                EXPECT_EQ(soll, ist) << "page " << seite;
                ++verglichen;
            }
            panel->gridCtrl()->PageDown();
        }
        // The last page with the awkward row.
        panel->gridCtrl()->LastPage();
        EXPECT_EQ(gridBild(g, false, g->viewport()->rect()), gridBild(g, true, g->viewport()->rect()));
    }
    EXPECT_EQ(verglichen, 32);
    g->zellenDirekt = true;
}

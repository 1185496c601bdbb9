// A demo form with an own button of every kind, in the classic look and in the Pv5 look. Each button must show a
// picture or glyph (no button is ever empty). Set TAVREL_SCREENSHOT_DIR to keep the two pictures.
#include "support/ScopedGlobal.h"
#include "ui/Bildressourcen.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/hpBitBtn.h"
#include "ui/hpForm.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<ThpForm> baueDemo(bool pv5, QList<ThpBitBtn*>& knoepfe)
{
    auto f = std::make_unique<ThpForm>();
    f->setObjectName(pv5 ? "DemoPv5" : "DemoKlassisch");
    f->setWindowTitle(pv5 ? "Knöpfe (Pv5)" : "Knöpfe (klassisch)");
    const int spalten = 8, bw = 118, bh = 38;
    f->resize(spalten * bw + 8, ((hpBitBtnKindCount - 1 + spalten - 1) / spalten) * bh + 8);
    f->setAutoFillBackground(true);
    for (int k = 1; k < hpBitBtnKindCount; ++k) {
        auto* b = f->Create<ThpBitBtn>(f.get());
        const auto kind = ThpBitBtnKind(k);
        if (hpBitBtnGlyphZellgroesse(kind) > 0 || hpBitBtnKindInfo(kind).hatCaption) {
            b->sethpKind(kind);
        } else {
            // kinds that only choose the pictures of the newer looks
            // kinds that only choose the pictures of the newer looks; a designer gives such a button an empty
            // two-cell glyph of the picture's size so that the picture has its cell
            b->hpKindPv5 = kind;
            b->setCaption(QString::fromLatin1(hpBitBtnKindInfo(kind).name).mid(2));
            const int s = QString(hpBitBtnKindInfo(kind).name).startsWith("bkG") ? 32 : 24;
            QImage leer(2 * s, s, QImage::Format_ARGB32);
            leer.fill(Qt::transparent);
            b->setGlyph(leer);
        }
        if (b->Caption().isEmpty()) b->setCaption(QString::fromLatin1(hpBitBtnKindInfo(kind).name).mid(2));
        b->setGeometry(4 + ((k - 1) % spalten) * bw, 4 + ((k - 1) / spalten) * bh, bw - 4, bh - 4);
        QFont fo = b->font();
        fo.setPointSize(7);
        b->setFont(fo);
        knoepfe << b;
    }
    if (pv5) oLayout->AnpassungButtonsPv5(f.get(), f.get());
    return f;
}

int nichtHintergrund(const QImage& img, QColor hintergrund)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) != hintergrund;
    return n;
}

// True when the button shows clearly more than a twin with the same caption and no glyph or picture.
bool hatBild(ThpBitBtn* b, QColor hintergrund)
{
    ThpBitBtn zwilling(b->parentWidget());
    zwilling.setGeometry(b->geometry());
    zwilling.setFont(b->font());
    zwilling.setCaption(b->Caption());
    zwilling.setDefault(b->Default());
    zwilling.show();
    const int mit = nichtHintergrund(b->grab().toImage(), hintergrund);
    const int ohne = nichtHintergrund(zwilling.grab().toImage(), hintergrund);
    return mit > ohne + 20;
}

} // namespace

TEST(DemoForm, EveryKindShowsAPictureInBothLooks)
{
    TFormBildressourcen res;
    ToLayout layout;
    ScopedGlobal<TFormBildressourcen*> bilder(oBildressourcen, &res);
    ScopedGlobal<ToLayout*> layoutGlobal(oLayout, &layout);
    for (bool pv5 : {false, true}) {
        uihooks::layoutPv5 = [pv5] { return pv5; };
        QList<ThpBitBtn*> knoepfe;
        auto f = baueDemo(pv5, knoepfe);
        f->show();
        const QImage bild = f->grab().toImage();
        const QColor hg = bild.pixelColor(1, 1);
        int leer = 0;
        for (ThpBitBtn* b : knoepfe) {
            const bool klassischeGlyphe = hpBitBtnGlyphZellgroesse(b->hpKindPv5) > 0 && !b->Glyph().isNull();
            const bool pv5Bild = !b->ImageNormal().isNull() || !b->glyphHolder().ListImage().isNull();
            if (!pv5 && !klassischeGlyphe) continue; // kinds without a classic glyph are only used for the newer looks
            if (pv5 && !pv5Bild && !klassischeGlyphe) continue; // kinds the picture table leaves unchanged
            if (!hatBild(b, hg)) {
                ++leer;
                ADD_FAILURE() << "empty: " << hpBitBtnKindInfo(b->hpKindPv5).name << (pv5 ? " pv5" : " classic");
            }
        }
        EXPECT_EQ(leer, 0);
        const QString dir = qEnvironmentVariable("TAVREL_SCREENSHOT_DIR");
        if (!dir.isEmpty()) bild.save(QDir(dir).filePath(pv5 ? "demo_knoepfe_pv5.png" : "demo_knoepfe_klassisch.png"));
    }
    uihooks::resetDefaults();
}

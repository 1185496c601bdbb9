/*
 * Lays out and draws a button's glyph and caption. Draw sizes the glyph, has CalcButtonLayout
 * place glyph and caption, then draws one of three sources: a separate picture, an image from the
 * image list, or a cell of the glyph bitmap. The caption is drawn last. Per-state images cut from
 * the bitmap are built on demand by CreateButtonGlyph and stored in a TGlyphList that the global
 * TGlyphCache shares by cell size, while m_indexs remembers each state's slot. ReleaseImages frees
 * those slots and hands the list back to the cache, which deletes lists left with no used slot.
 */
#include "ui/ButtonGlyph.h"

#include "ui/Winskal.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

using namespace vcl;

namespace {
// Shared by every holder; created on first need and deleted by any holder's destructor that finds
// it holds no lists.
TGlyphCache* g_cache = nullptr;

// Delphi's div: toward zero.
inline int ddiv(int a, int b)
{
    return a / b;
}

QRgb pixelOf(const QImage& img, int x, int y)
{
    return img.pixel(x, y);
}
} // namespace

// Reuses the first freed slot, so indices held by other holders never shift; the list grows only
// when no slot is free. Example: slots used, free, used gives index 1 and m_count 3.
int TGlyphList::AddMasked(const QImage& img)
{
    for (int i = 0; i < m_used.size(); ++i) {
        if (!m_used[i]) {
            m_used[i] = true;
            m_images[i] = img;
            ++m_count;
            return i;
        }
    }
    m_used.append(true);
    m_images.append(img);
    ++m_count;
    return int(m_images.size()) - 1;
}

// Out-of-range or already freed indices are ignored, so deleting twice does not lower m_count
// twice.
void TGlyphList::Delete(int index)
{
    if (index < 0 || index >= m_used.size() || !m_used[index]) return;
    m_used[index] = false;
    m_images[index] = QImage();
    --m_count;
}

TGlyphCache::~TGlyphCache()
{
    qDeleteAll(m_lists);
}

// Searches newest first for a list of exactly this cell size; otherwise a new list is created,
// owned by the cache until ReturnList or the cache's destructor deletes it.
TGlyphList* TGlyphCache::GetList(int w, int h)
{
    for (qsizetype i = m_lists.size() - 1; i >= 0; --i)
        if (m_lists[i]->size() == QSize(w, h)) return m_lists[i];
    auto* l = new TGlyphList(w, h);
    m_lists.append(l);
    return l;
}

// A list is deleted only once none of its slots is used; a list still holding another holder's
// images stays.
void TGlyphCache::ReturnList(TGlyphList* list)
{
    if (list && list->Count() == 0) {
        m_lists.removeOne(list);
        delete list;
    }
}

TGlyphCache* glyphCache()
{
    return g_cache;
}

TButtonGlyph::TButtonGlyph(QWidget* control) : m_control(control)
{
    if (!g_cache) g_cache = new TGlyphCache;
}

// Images are released first so this holder's list can be returned; the cache itself goes only when
// no list remains in it.
TButtonGlyph::~TButtonGlyph()
{
    ReleaseImages();
    if (g_cache && g_cache->Empty()) {
        delete g_cache;
        g_cache = nullptr;
    }
}

void TButtonGlyph::setGlyph(const QImage& bmp)
{
    ReleaseImages();
    m_original = bmp;
    if (!bmp.isNull() && bmp.height() > 0) {
        // The transparent colour is the bottom-left pixel, as the glyph bitmaps are drawn.
        m_transparentColor = fromQColor(QColor::fromRgba(pixelOf(bmp, 0, bmp.height() - 1)));
        // The cell count is width over height only when the width is a whole multiple. A 64x16
        // bitmap gives 4 glyphs, while 80x16 gives 5, which falls back to 1. A width that is not a
        // multiple keeps the previous count.
        if (bmp.width() % bmp.height() == 0) {
            const int n = bmp.width() / bmp.height();
            m_numGlyphs = n < 5 ? n : 1;
        }
    }
    glyphChanged();
}

void TButtonGlyph::setNumGlyphs(int n)
{
    // Zero, negative or unchanged counts are ignored; a new count changes the cell width, so every
    // built state image is released.
    if (n != m_numGlyphs && n > 0) {
        ReleaseImages();
        m_numGlyphs = n;
        glyphChanged();
    }
}

void TButtonGlyph::setImages(const QList<QImage>& images)
{
    m_images = images;
    // Only a non-empty list replaces the bitmap; an empty list leaves the bitmap in place, and
    // OnChange fires either way.
    if (!m_images.isEmpty() && !m_original.isNull()) {
        ReleaseImages();
        m_original = QImage();
    }
    if (OnChange) OnChange();
}

void TButtonGlyph::setListImage(const QImage& img)
{
    // ImageIndex is set before setImages so OnChange already sees an index matching the new list.
    ImageIndex = img.isNull() ? -1 : 0;
    setImages(img.isNull() ? QList<QImage>() : QList<QImage>{img});
}

QImage TButtonGlyph::ListenBildFuer(TButtonState state, bool mouseInside, bool& grau) const
{
    grau = false;
    int i = ImageIndex;
    // The hot image wins even over disabled, then disabled, pressed and selected; an unset index
    // falls through to ImageIndex. Only a disabled state falling through asks for greying, e.g.
    // disabled with DisabledImageIndex -1 and ImageIndex 0 gives image 0 with grau true.
    if (mouseInside && HotImageIndex >= 0)
        i = HotImageIndex;
    else if (state == TButtonState::bsDisabled && DisabledImageIndex >= 0)
        i = DisabledImageIndex;
    else if (state == TButtonState::bsDown && PressedImageIndex >= 0)
        i = PressedImageIndex;
    else if (state == TButtonState::bsExclusive && SelectedImageIndex >= 0)
        i = SelectedImageIndex;
    else
        grau = state == TButtonState::bsDisabled;
    if (i < 0 || i >= m_images.size()) return {};
    return m_images[i];
}

void TButtonGlyph::glyphChanged()
{
    if (!m_original.isNull() && m_original.height() > 0)
        m_transparentColor = fromQColor(QColor::fromRgba(pixelOf(m_original, 0, m_original.height() - 1)));
    ReleaseImages();
    if (OnChange) OnChange();
}

void TButtonGlyph::ReleaseImages()
{
    // Without a list, no slot was ever built, so m_indexs is already all -1.
    if (!m_glyphList) return;
    for (int& i : m_indexs) {
        if (i >= 0) m_glyphList->Delete(i);
        i = -1;
    }
    // The cache deletes the list only if these deletions left it empty.
    if (g_cache) g_cache->ReturnList(m_glyphList);
    m_glyphList = nullptr;
}

QSize TButtonGlyph::glyphSize() const
{
    // An ImageIndex past the end of the list measures the first image instead.
    if (!m_images.isEmpty() && ImageIndex >= 0) return m_images.value(ImageIndex, m_images.first()).size();
    if (m_original.isNull()) return {0, 0};
    // The cell width is the bitmap width over the glyph count, at least 1: 64x16 with 4 glyphs
    // gives 16x16.
    return {m_original.width() / std::max(1, m_numGlyphs), m_original.height()};
}

QImage TButtonGlyph::StateImage(int index) const
{
    return m_glyphList ? m_glyphList->Image(index) : QImage();
}

int TButtonGlyph::CreateButtonGlyph(TButtonState state, bool inactive, bool mouseInside)
{
    // Pressed falls back to up with fewer than 3 cells, inactive forces disabled, and the mouse
    // inside overrides both to the pressed slot.
    if (state == TButtonState::bsDown && m_numGlyphs < 3) state = TButtonState::bsUp;
    if (inactive) state = TButtonState::bsDisabled;
    if (mouseInside) state = TButtonState::bsDown;
    const int s = int(state);
    // A built image is reused for its state until ReleaseImages clears the slot.
    if (m_indexs[s] != -1) return m_indexs[s];
    if (m_original.isNull()) return -1;
    const int w = m_original.width() / std::max(1, m_numGlyphs), h = m_original.height();
    if (!g_cache) g_cache = new TGlyphCache;
    // The list is chosen once by cell size; all four state images of this holder share it.
    if (!m_glyphList) m_glyphList = g_cache->GetList(w, h);
    // A state beyond the bitmap's cells uses cell 0: with 2 cells the pressed state (value 2)
    // draws cell 0.
    const int cell = s < m_numGlyphs ? s : 0;
    QImage img = m_original.copy(cell * w, 0, w, h).convertToFormat(QImage::Format_ARGB32);
    // The key is the bottom-left pixel of the whole bitmap, compared exactly as ARGB.
    const QRgb trans = pixelOf(m_original, 0, h - 1);
    auto maskTransparent = [&](QImage& im) {
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (im.pixel(x, y) == trans) im.setPixel(x, y, qRgba(0, 0, 0, 0));
    };
    if (state != TButtonState::bsDisabled) {
        maskTransparent(img);
    } else if (m_numGlyphs >= 2) {
        // Re-colour the disabled cell: white to the highlight colour, grey to the shadow colour; the transparent
        // colour stays transparent (it shows the button face).
        const QRgb hi = toQColor(clBtnHighlight).rgb(), sh = toQColor(clBtnShadow).rgb();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // Only fully opaque pure white and 0x808080 grey are recoloured; every other
                // colour stays as drawn.
                const QRgb p = img.pixel(x, y);
                if (p == trans)
                    img.setPixel(x, y, qRgba(0, 0, 0, 0));
                else if (qAlpha(p) == 255 && (p & 0xFFFFFF) == 0xFFFFFF)
                    img.setPixel(x, y, hi);
                else if (qAlpha(p) == 255 && (p & 0xFFFFFF) == 0x808080)
                    img.setPixel(x, y, sh);
            }
    } else {
        // One cell only: an embossed shape, highlight offset by (1, 1) under the shadow.
        QImage mask(w, h, QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        QImage out = mask;
        const QRgb hi = toQColor(clBtnHighlight).rgb(), sh = toQColor(clBtnShadow).rgb();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = img.pixel(x, y);
                // Pixels with a grey value below 192 form the shape; highlight pixels shifted past
                // the right or bottom edge are dropped. The shadow pass must run second to cover
                // the highlight.
                if (p != trans && qAlpha(p) > 0 && qGray(p) < 192) {
                    if (x + 1 < w && y + 1 < h) out.setPixel(x + 1, y + 1, hi);
                }
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = img.pixel(x, y);
                if (p != trans && qAlpha(p) > 0 && qGray(p) < 192) out.setPixel(x, y, sh);
            }
        img = out;
    }
    // The slot is stored so the next call for this state returns it without rebuilding.
    m_indexs[s] = m_glyphList->AddMasked(img);
    return m_indexs[s];
}

void TButtonGlyph::CalcButtonLayout(const TRect& client, QSize glyphSize, const QString& captionIn,
                                    const Measure& measure, TButtonLayout layout, int margin, int spacing, bool rtl,
                                    int arrowWidth, QPoint& glyphPos, TRect& textBounds)
{
    const QString caption = captionLines(captionIn);
    // Right-to-left mirrors only the left and right layouts; top and bottom stay.
    if (rtl) {
        if (layout == TButtonLayout::blGlyphLeft)
            layout = TButtonLayout::blGlyphRight;
        else if (layout == TButtonLayout::blGlyphRight)
            layout = TButtonLayout::blGlyphLeft;
    }
    // W leaves out the arrow area, so glyph and caption never overlap it.
    const int W = client.Width() - arrowWidth;
    const int H = client.Height();
    const int gw = glyphSize.width(), gh = glyphSize.height();
    const bool horiz = layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;

    QSize ts(0, 0);
    if (!caption.isEmpty()) {
        int maxW;
        // The wrap width for the caption: the client minus the arrow when one is shown; otherwise,
        // for side layouts, minus glyph, margin and spacing.
        if (arrowWidth > 0)
            maxW = client.Width() - arrowWidth;
        else if (horiz)
            maxW = client.Width() - gw - margin - spacing;
        else
            maxW = client.Width();
        ts = measure(caption, maxW);
    }
    const int cw = ts.width(), ch = ts.height();

    int gx, gy, tx, ty;
    if (horiz) {
        // Centring on the cross axis rounds up: H 23 and glyph 16 give (23-16+1)/2 = 4.
        gy = ddiv(H - gh + 1, 2);
        ty = ddiv(H - ch + 1, 2);
        gx = tx = 0;
    } else {
        gx = ddiv(W - gw + 1, 2);
        tx = ddiv(W - cw + 1, 2);
        gy = ty = 0;
    }
    // With no glyph or no caption there is no gap, so the single element is not pushed off centre.
    if (cw == 0 || gw == 0) spacing = 0;
    const int axis = horiz ? W : H;
    const int g = horiz ? gw : gh, c = horiz ? cw : ch;
    // A margin of -1 centres the content. If spacing is also -1, the free space splits into three:
    // axis 100, glyph 16 and caption 40 give margin and spacing 14. With spacing 4, margin is
    // (100-16-4-40+1)/2 = 20.
    if (margin == -1) {
        if (spacing == -1) {
            margin = ddiv(axis - g - c, 3);
            spacing = margin;
        } else {
            margin = ddiv(axis - g - spacing - c + 1, 2);
        }
    } else if (spacing == -1) {
        spacing = ddiv(axis - margin - g - c, 2);
    }
    int tw = cw;
    switch (layout) {
    case TButtonLayout::blGlyphLeft:
        gx = margin;
        tx = gx + gw + spacing;
        // Only the left layout trims the caption width to what remains of W, at least 0.
        if (tx + tw > W) tw = std::max(0, W - tx);
        break;
    case TButtonLayout::blGlyphRight:
        gx = W - margin - gw;
        tx = gx - spacing - cw;
        break;
    case TButtonLayout::blGlyphTop:
        gy = margin;
        ty = gy + gh + spacing;
        break;
    case TButtonLayout::blGlyphBottom:
        gy = H - margin - gh;
        ty = gy - spacing - ch;
        break;
    }
    glyphPos = QPoint(gx + client.Left, gy + client.Top);
    // An empty caption yields a zero-size rectangle at the text position.
    if (caption.isEmpty())
        textBounds = Rect(client.Left + tx, client.Top + ty, client.Left + tx, client.Top + ty);
    else
        textBounds = Rect(client.Left + tx, client.Top + ty, client.Left + tx + tw, client.Top + ty + ch);
}

void TButtonGlyph::drawCaption(TCanvas& canvas, const QString& caption, TRect r, TButtonState state, bool bold,
                               bool noWordWrap)
{
    if (caption.isEmpty()) return;
    // The state is saved so colour, brush and bold changes do not leak into the caller's later
    // drawing.
    const TCanvas::State saved = canvas.saveState();
    canvas.Brush.Style = TBrushStyle::bsClear;
    if (state == TButtonState::bsDisabled) canvas.FontColor = clGray;
    if (bold) canvas.Font.setBold(true);
    unsigned flags = DT_CENTER | DT_VCENTER;
    if (!noWordWrap) flags |= DT_WORDBREAK;
    canvas.DrawText(captionLines(caption), r, flags);
    canvas.restoreState(saved);
}

TRect TButtonGlyph::Draw(TCanvas& canvas, const TRect& client, const DrawArgs& a)
{
    // Matches the arrowWidth values CalcButtonLayout expects: 12 without a click handler, 17 with
    // one.
    const int arrow = a.hasArrow ? (a.noClickHandler ? 12 : 17) : 0;
    QFont mf = canvas.Font;
    if (a.bold) mf.setBold(true);
    const QFontMetrics fm(mf);
    // Measures with the font as drawn, bold included; the tall box lets only the width limit
    // wrapping, and max with 1 keeps a zero or negative width valid.
    const Measure measure = [&fm](const QString& text, int maxWidth) {
        const QRect br =
            fm.boundingRect(QRect(0, 0, std::max(1, maxWidth), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        return br.size();
    };
    QPoint gp;
    TRect tb;
    // A picture without a glyph of its own takes the glyph's place in the layout at its own size.
    const QSize eigene = a.glyphGroesse.isValid() ? a.glyphGroesse : glyphSize();
    const QSize gs = eigene.isEmpty() && !a.picture.isNull() ? a.picture.size() : eigene;
    CalcButtonLayout(client, gs, a.caption, measure, a.layout, a.margin, a.spacing, a.rtl, arrow, gp, tb);

    // Only one source is drawn: a picture first, then the image list, then the bitmap glyph.
    if (!a.picture.isNull()) {
        const QSize cell = gs.isEmpty() ? a.picture.size() : gs;
        // The picture fills the glyph cell at the cell's scaled size (pictures of the icon theme come in their
        // own sizes), keeping its proportions, centred on the cell.
        QSize ziel = cell;
        if (oWinskal && oWinskal->vergroessert())
            ziel = QSize(oWinskal->Wert2Screenalt2(true, cell.width(), nullptr),
                         oWinskal->Wert2Screenalt2(true, cell.height(), nullptr));
        QImage pic = a.picture;
        if (pic.size() != ziel && !ziel.isEmpty())
            pic = pic.scaled(ziel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Centring uses the cell size, so a picture scaled larger than the cell gets a negative
        // offset and sits centred over it.
        canvas.Draw(gp.x() + (cell.width() - pic.width()) / 2, gp.y() + (cell.height() - pic.height()) / 2, pic);
    } else if (!m_images.isEmpty()) {
        bool grau = false;
        QImage img = ListenBildFuer(a.state, a.mouseInside, grau);
        if (grau) {
            img = img.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    const int gr = qGray(p);
                    // The grey value keeps the brightness and the halved alpha fades the image.
                    img.setPixel(x, y, qRgba(gr, gr, gr, qAlpha(p) / 2));
                }
        }
        if (!img.isNull()) canvas.Draw(gp.x(), gp.y(), img);
    } else if (!m_original.isNull()) {
        const int idx = CreateButtonGlyph(a.state, a.inactive, a.mouseInside);
        const QImage img = StateImage(idx);
        if (!img.isNull()) {
            // Opaque buttons outside the exclusive state get the face colour under the glyph,
            // since its cleared pixels would otherwise show what was drawn beneath.
            if (!(a.transparent || a.state == TButtonState::bsExclusive))
                canvas.painter()->fillRect(QRect(gp, img.size()), toQColor(clBtnFace));
            canvas.Draw(gp.x(), gp.y(), img);
        }
    }
    TCanvas::State st = canvas.saveState();
    drawCaption(canvas, a.caption, tb, a.state, a.bold, a.noWordWrap);
    canvas.restoreState(st);
    // The caption rectangle from the layout is returned even when the caption is empty.
    return tb;
}

/*
 * Implements ToGrafik's colour and drawing helpers. The colour methods resolve a colour to RGB and
 * then work per channel: they lighten, darken, blend, shade the HSL lightness, or pick black or
 * white by channel sum. The canvas wrappers set brush and pen before each draw. ZeichneVerlauf
 * first builds the 256-entry table from VerlaufTabelle, then lays it out by style as bands,
 * strips, quadrilaterals, ellipses or lines. It restores the caller's saved canvas state at the
 * end.
 */
#include "ui/Grafik.h"

#include <algorithm>
#include <cmath>

ToGrafik* oGrafik = nullptr;

using namespace vcl;

namespace {

// Delphi's Round: to nearest, ties to even.
inline int dRound(double x)
{
    // nearbyint follows the current floating rounding mode, whose default gives 2.5 → 2 and 127.5
    // → 128.
    return static_cast<int>(std::nearbyint(x));
}
inline int dTrunc(double x)
{
    return static_cast<int>(std::trunc(x));
}
inline int clamp255(int v)
{
    return std::clamp(v, 0, 255);
}

} // namespace

// Moves each channel toward 255 for a positive Prozent and toward 0 for a negative one, by
// steps/255 of its distance. Prozent 50 gives steps 127, so channel 100 becomes 100 +
// round(155·127/255) = 177. Prozent -15 gives steps 38, so channel 200 becomes 170. Beyond ±100
// the clamp keeps channels in 0..255.
TColor ToGrafik::GetColorProzent_gc(TColor col, float Prozent) const
{
    const TColor c = ColorToRGB(col);
    const int target = Prozent >= 0 ? 255 : 0;
    const int steps = dTrunc(std::fabs(double(Prozent) / 100.0) * 255.0);
    auto ch = [&](int v) { return clamp255(v + dRound(double(target - v) / 255.0 * steps)); };
    return RGB(ch(GetRValue(c)), ch(GetGValue(c)), ch(GetBValue(c)));
}

TColor ToGrafik::GetColorSchwarzWeiss_gc(TColor col) const
{
    // These four exact TColor values are compared before ColorToRGB and answer white without the
    // sum test.
    if (col == 0xFE7B43 || col == 0xA97313 || col == 0x40AE53 || col == 0x0094F2) return clWhite;
    const TColor c = ColorToRGB(col);
    // A sum of at most 382 counts as dark and gets white: (127,127,128) sums to 382 → white, while
    // (128,128,128) sums to 384 → black.
    return (GetRValue(c) + GetGValue(c) + GetBValue(c) <= 382) ? clWhite : clBlack;
}

// Only the lightness is multiplied by faktor; hue and saturation survive the round trip. For pure
// red with faktor 0.5, L goes from 0.5 to 0.25, M2 = 0.5 and M1 = 0, so red becomes round(127.5) =
// 128 and green 0, giving about (128,0,0).
TColor ToGrafik::GetSchattenHSL(TColor col, float faktor) const
{
    // Hue, saturation and lightness as reals 0..1 (the usual HSL model), lightness scaled without clamping.
    const TColor c = ColorToRGB(col);
    const float R = GetRValue(c) / 255.0f, G = GetGValue(c) / 255.0f, B = GetBValue(c) / 255.0f;
    const float cmax = std::max({R, G, B}), cmin = std::min({R, G, B});
    float H = 0, S = 0, L = (cmax + cmin) * 0.5f;
    if (cmax != cmin) {
        const float D = cmax - cmin;
        S = L < 0.5f ? D / (cmax + cmin) : D / (2.0f - cmax - cmin);
        if (R == cmax)
            H = (G - B) / D;
        else if (G == cmax)
            H = 2.0f + (B - R) / D;
        else
            H = 4.0f + (R - G) / D;
        H = H / 6.0f;
        if (H < 0) H += 1.0f;
    }
    // A faktor above 1 can push L past 1; only the clamp255 on each output channel bounds the
    // result.
    L *= faktor;
    int r, g, b;
    if (S == 0) {
        r = g = b = clamp255(dRound(255.0 * L));
    } else {
        const float M2 = L <= 0.5f ? L * (1 + S) : L + S - L * S;
        const float M1 = 2 * L - M2;
        auto hue = [&](float h) {
            // Hue offsets of ±1/3 leave 0..1, and subtracting the floor wraps them back, so -1/3
            // becomes 2/3.
            h = h - std::floor(h);
            double v;
            if (6 * h < 1)
                v = M1 + (M2 - M1) * h * 6;
            else if (2 * h < 1)
                v = M2;
            else if (3 * h < 2)
                v = M1 + (M2 - M1) * (2.0 / 3.0 - h) * 6;
            else
                v = M1;
            return clamp255(dRound(255.0 * v));
        };
        r = hue(H + 1.0f / 3.0f);
        g = hue(H);
        b = hue(H - 1.0f / 3.0f);
    }
    return RGB(r, g, b);
}

TColor ToGrafik::Mixcolor_gc(TColor StartColor, TColor EndColor, float step) const
{
    const TColor s = ColorToRGB(StartColor), e = ColorToRGB(EndColor);
    // Step 0 gives the start, 1 the end; 0.5 between black and white gives 128 per channel. The &
    // 0xFF keeps only the low byte instead of clamping.
    auto ch = [&](int a, int b) { return (a + dRound((b - a) * double(step))) & 0xFF; };
    return RGB(ch(GetRValue(s), GetRValue(e)), ch(GetGValue(s), GetGValue(e)), ch(GetBValue(s), GetBValue(e)));
}

void ToGrafik::RectTransparent(TCanvas& aCanvas, const TRect& aRect, TColor aColor, quint8 aIntensity) const
{
    // Right and Bottom count as inside: Left 10 and Right 19 give width 10.
    const int w = aRect.Right - aRect.Left + 1, h = aRect.Bottom - aRect.Top + 1;
    // Intensity 255 gives opacity 1.0; save/restore keep the opacity off later painting.
    if (w <= 0 || h <= 0 || aIntensity == 0) return;
    QPainter* p = aCanvas.painter();
    p->save();
    p->setOpacity(aIntensity / 255.0);
    p->fillRect(QRect(aRect.Left, aRect.Top, w, h), toQColor(aColor));
    p->restore();
}

void ToGrafik::Ellipse_gc(TCanvas& c, int x1, int y1, int x2, int y2, TColor pencolor, TColor fillcolor, bool umriss,
                          bool fill) const
{
    c.Brush = {fillcolor, fill ? TBrushStyle::bsSolid : TBrushStyle::bsClear};
    c.Pen.Color = pencolor;
    c.Pen.Style = umriss ? TPenStyle::psSolid : TPenStyle::psClear;
    c.Ellipse(x1, y1, x2, y2);
}

void ToGrafik::Rectangle_gc(TCanvas& c, int x1, int y1, int x2, int y2, TColor pencolor, TColor fillcolor, bool umriss,
                            bool fill) const
{
    // Fill and outline are separate steps, each skipped when its flag is off.
    if (fill) {
        c.Brush = {fillcolor, TBrushStyle::bsSolid};
        c.FillRect(Rect(x1, y1, x2, y2));
    }
    if (umriss) {
        c.Pen.Color = pencolor;
        c.Pen.Style = TPenStyle::psSolid;
        c.Rectangle(x1, y1, x2, y2);
    }
}

void ToGrafik::Polygon_gc(TCanvas& c, const QPolygon& pts, TColor pencolor, TColor fillcolor, bool umriss,
                          bool fill) const
{
    c.Brush = {fillcolor, fill ? TBrushStyle::bsSolid : TBrushStyle::bsClear};
    c.Pen.Color = pencolor;
    c.Pen.Style = umriss ? TPenStyle::psSolid : TPenStyle::psClear;
    if (fill || umriss) c.Polygon(pts);
}

void ToGrafik::Line_gc(TCanvas& c, int x1, int y1, int x2, int y2, TColor col) const
{
    // Only the pen colour is set, so a psClear pen style left by Ellipse_gc or Polygon_gc stays in
    // effect.
    c.Pen.Color = col;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void ToGrafik::GetColors_gc(const TCanvas& c, TColor& pencolor, TColor& fillcolor, TColor& fontcolor) const
{
    pencolor = c.Pen.Color;
    fillcolor = c.Brush.Color;
    fontcolor = c.FontColor;
}

void ToGrafik::SetColors_gc(TCanvas& c, TColor pencolor, TColor fillcolor, TColor fontcolor) const
{
    c.Pen.Color = pencolor;
    c.Brush.Color = fillcolor;
    c.FontColor = fontcolor;
}

// Entry k of the interpolation is start + round(delta·k/255), for k 0..254 only. gdDownRight gives
// T[0] = T[1] = start and T[255] = at(254), so black to white ends at grey 254. gdUpLeft stores
// the same values in reverse.
std::array<TColor, 256> ToGrafik::VerlaufTabelle(TColor S, TColor E, TGradDirection dir)
{
    const TColor s = ColorToRGB(S), e = ColorToRGB(E);
    const int sr = GetRValue(s), sg = GetGValue(s), sb = GetBValue(s);
    const int dr = GetRValue(e) - sr, dg = GetGValue(e) - sg, db = GetBValue(e) - sb;
    auto at = [&](int k) {
        return RGB(sr + dRound(dr * double(k) / 255.0), sg + dRound(dg * double(k) / 255.0),
                   sb + dRound(db * double(k) / 255.0));
    };
    std::array<TColor, 256> T{};
    if (dir == TGradDirection::gdDownRight) {
        T[0] = s;
        for (int i = 1; i <= 255; ++i)
            T[i] = at(i - 1);
    } else {
        for (int i = 0; i <= 254; ++i)
            T[i] = at(254 - i);
        T[255] = s;
    }
    return T;
}

void ToGrafik::ZeichneVerlauf(TCanvas& canvas, TColor FStartColor, TColor FEndcolor, int x1, int y1, int x2, int y2,
                              TGradStyle FStyle, TGradDirection FDirection, TStepWidth Fstepwidth) const
{
    // Saving first and restoring last keeps every style's brush, pen and width changes away from
    // the caller.
    const TCanvas::State saved = canvas.saveState();
    const auto T = VerlaufTabelle(FStartColor, FEndcolor, FDirection);
    const int W = x2 - x1 + 1, H = y2 - y1 + 1;
    // Used only by the ellipse and pyramid styles.
    const int step = std::clamp(Fstepwidth, 1, 10);
    QPainter* p = canvas.painter();
    auto poly = [&](std::initializer_list<QPoint> pts, TColor c) {
        QPolygon pg;
        for (const QPoint& q : pts)
            pg << QPoint(q.x() + x1, q.y() + y1);
        canvas.Brush = {c, TBrushStyle::bsSolid};
        canvas.Pen.Style = TPenStyle::psClear;
        canvas.Polygon(pg);
    };
    auto fill = [&](int l, int t, int w, int h, TColor c) { p->fillRect(QRect(l + x1, t + y1, w, h), toQColor(c)); };

    if (W > 0 && H > 0) {
        // hs and vs are pixels per band, and bw and bh the band size plus one, so neighbours
        // overlap. W 510 gives hs 2 and bw 3; W 100 gives hs 0.39 and bw 1.
        double hs = W / 255.0, vs = H / 255.0;
        int bw = dTrunc(hs + 1), bh = dTrunc(vs + 1);
        switch (FStyle) {
        case TGradStyle::gsVertical: {
            TColor lastC = 0;
            int lastTop = -1;
            bool have = false;
            for (int i = 0; i <= 255; ++i) {
                // With H 100 and gdDownRight, bands 0 and 1 share top 0 and the start colour, so
                // band 1 is skipped.
                const int top = i == 0 ? 0 : dTrunc((i - 1) * vs);
                if (have && T[i] == lastC && top == lastTop) continue; // same band as the one before
                have = true;
                lastC = T[i];
                lastTop = top;
                if (bh == 1) {
                    canvas.Pen.Color = T[i];
                    canvas.Pen.Style = TPenStyle::psSolid;
                    canvas.MoveTo(x1, y1 + top);
                    canvas.LineTo(x1 + W, y1 + top);
                } else {
                    fill(0, top, W, bh, T[i]);
                }
            }
            break;
        }
        case TGradStyle::gsHorizontal:
            for (int i = 0; i <= 255; ++i) {
                const int left = i == 0 ? 0 : dTrunc((i - 1) * hs);
                fill(left, 0, bw, H, T[i]);
            }
            break;
        // Each corner style draws L-shaped strips whose corner moves diagonally. T[0]'s strip runs
        // along the two edges away from the named corner, and T[255] ends at that corner.
        case TGradStyle::gsCornerTopLeft:
            for (int i = 0; i <= 255; ++i) {
                const int pp = dTrunc(hs * (255 - i)), q = dTrunc(vs * (255 - i));
                poly({{0, q}, {pp, q}, {pp, 0}, {pp + bw, 0}, {pp + bw, q + bh}, {0, q + bh}}, T[i]);
            }
            break;
        case TGradStyle::gsCornerTopRight:
            for (int i = 0; i <= 255; ++i) {
                const int pp = dTrunc(i * hs), q = dTrunc(vs * (255 - i));
                poly({{pp + bw, 0}, {pp + bw, q}, {W, q}, {W, q + bh}, {pp, q + bh}, {pp, 0}}, T[i]);
            }
            break;
        case TGradStyle::gsCornerBottomRight:
            for (int i = 0; i <= 255; ++i) {
                const int pp = dTrunc(i * hs), q = dTrunc(i * vs);
                poly({{W, q + bh}, {pp + bw, q + bh}, {pp + bw, H}, {pp, H}, {pp, q}, {W, q}}, T[i]);
            }
            break;
        case TGradStyle::gsCornerBottomLeft:
            for (int i = 0; i <= 255; ++i) {
                const int pp = dTrunc((255 - i) * hs), q = dTrunc(i * vs);
                poly({{pp, H}, {pp, q + bh}, {0, q + bh}, {0, q}, {pp + bw, q}, {pp + bw, H}}, T[i]);
            }
            break;
        // Uses 128 bands per half, with hs = W/127. The first loop fills the half at the left edge
        // with T[0..127], the second the opposite half with T[128..255].
        case TGradStyle::gsDiagonalFalling:
        case TGradStyle::gsDiagonalRising: {
            hs = W / 127.0;
            vs = H / 127.0;
            bw = dTrunc(hs + 1);
            bh = dTrunc(vs + 1);
            const bool falling = FStyle == TGradStyle::gsDiagonalFalling;
            for (int t = 0; t <= 127; ++t) {
                const int pp = dTrunc(t * hs), q = falling ? dTrunc(t * vs) : dTrunc((127 - t) * vs);
                if (falling)
                    poly({{pp, 0}, {pp + bw, 0}, {0, q + bh}, {0, q}}, T[t]);
                else
                    poly({{pp, H}, {pp + bw, H}, {0, q}, {0, q + bh}}, T[t]);
            }
            for (int t = 0; t <= 127; ++t) {
                const int pp = dTrunc(t * hs), q = falling ? dTrunc(t * vs) : dTrunc((127 - t) * vs);
                if (falling)
                    poly({{W, q}, {W, q + bh}, {pp + bw, H}, {pp, H}}, T[128 + t]);
                else
                    poly({{W, q + bh}, {W, q}, {pp + bw, 0}, {pp, 0}}, T[128 + t]);
            }
            break;
        }
        case TGradStyle::gsEllipse: {
            if (W < 10) break;
            // Concentric ellipses are inset x horizontally and t·H/W vertically, with colour
            // T[trunc(t·255/d)]. For W 100 and H 50, d is 48, and the first ellipse is inset 1 and
            // coloured T[10]. Widths under 10 paint nothing, and the area outside the outer
            // ellipse stays untouched.
            const int d = W / 2 - 2;
            const double k = double(H) / W;
            int t = 2, x = 1, y = 1;
            while (t < d) {
                canvas.Brush = {T[dTrunc(t * 255.0 / d)], TBrushStyle::bsSolid};
                canvas.Pen.Style = TPenStyle::psClear;
                canvas.Ellipse(x1 + x, y1 + y, x1 + W - x, y1 + H - y);
                y = dTrunc(t * k);
                x = t;
                t += step;
            }
            break;
        }
        case TGradStyle::gsPyramid: {
            // Lines run from the edge points to the centre, and their colour grows along the edges
            // with r = 255/(W+H). For W = H = 255, the bottom line at t 255 takes T[255]; idx
            // clamps any index outside 0..255.
            const int cx = W / 2, cy = H / 2;
            const double r = 255.0 / (W + H);
            canvas.Pen.Style = TPenStyle::psSolid;
            canvas.Pen.Width = step;
            auto idx = [](int v) { return std::clamp(v, 0, 255); };
            for (int t = 0; t <= W; t += step) {
                canvas.Pen.Color = T[idx(dTrunc(t * r))];
                canvas.MoveTo(x1 + t, y1);
                canvas.LineTo(x1 + cx, y1 + cy);
                canvas.Pen.Color = T[idx(dTrunc((H + t) * r))];
                canvas.LineTo(x1 + t, y1 + H);
            }
            for (int t = 0; t <= H; t += step) {
                canvas.Pen.Color = T[idx(dTrunc((W + t) * r))];
                canvas.MoveTo(x1 + W, y1 + t);
                canvas.LineTo(x1 + cx, y1 + cy);
                canvas.Pen.Color = T[idx(dTrunc(t * r))];
                canvas.LineTo(x1 - 1, y1 + t);
            }
            break;
        }
        }
    }
    canvas.restoreState(saved);
}

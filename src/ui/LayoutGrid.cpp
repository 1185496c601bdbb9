// The layout service's grid painting: title and data cells of the string grids, data-grid cells, and the colour
// set of a data row for the owner-drawn lists. All of them follow one set of row-colour rules (ZeilenFarben).
#include "core/ToSetups.h"
#include "ui/BrowPanel.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/Winskal.h"
#include "ui/hpGrid.h"

#include <QPainter>
#include <cmath>

using namespace vcl;

namespace {

// Hands out the global oGrafik when one is set, and otherwise a default ToGrafik built once on the
// first call, so the colour helpers below work before any global graphics object exists.
const ToGrafik& grafik()
{
    static const ToGrafik g;
    return oGrafik ? *oGrafik : g;
}

// The percentage rule is GetColorProzent_gc's own; this file passes it positive values as well as
// negative ones such as -5 and -10.
TColor Prozent(TColor c, float p)
{
    return grafik().GetColorProzent_gc(c, p);
}

// Without a layout object the colour comes back unchanged; otherwise the element and part names,
// e.g. "Grid"/"Zelle", let the layout replace it.
TColor layoutCS(TColor c, const char* element, const char* teil)
{
    return oLayout ? oLayout->ColorSwitch_gc(c, QString::fromLatin1(element), QString::fromLatin1(teil)) : c;
}

// A list or mark colour of 0 is one the settings never gave (a fresh settings record, or one that stored other
// colours but not these): rows then take plain light colours, never black rows with black text.
TColor listenFarbe()
{
    return GlobListenColor != 0 ? GlobListenColor : TColor(0xFFFFFF);
}
TColor listenFarbe2()
{
    // Falls back to the first list colour, so with only one of the two colours set, every row
    // shows the same colour and no striping appears.
    return GlobListenColor2 != 0 ? GlobListenColor2 : listenFarbe();
}
TColor markierFarbe()
{
    return GlobMarkierColor != 0 ? GlobMarkierColor : TColor(0xECCAA8);
}

bool gerade(int n)
{
    // Row parity for the alternating colours; -4 counts as even and -3 as odd, because -3 % 2 is
    // -1.
    return n % 2 == 0;
}

void linie(TCanvas& c, int x1, int y1, int x2, int y2, TColor farbe)
{
    // Leaves this pen on the canvas after the call, so later outline drawing on the same canvas
    // uses it too.
    c.Pen = {farbe, 1, TPenStyle::psSolid};
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// An empty string counts as numeric, because the loop never runs; "1.234,50" passes, while "-5" or
// "1 000" fail on the sign or the space.
bool numerisch(const QString& s)
{
    for (QChar ch : s)
        if (!ch.isDigit() && ch != QLatin1Char('.') && ch != QLatin1Char(',')) return false;
    return true;
}

void textGeclippt(TCanvas& c, const TRect& clip, int x, int y, const QString& s)
{
    QPainter* p = c.painter();
    // Saving and restoring the painter keeps the clip from reaching later drawing; IntersectClip
    // also keeps any clip already in force, so the text stays inside both.
    p->save();
    p->setClipRect(clip.toQRect(), Qt::IntersectClip);
    c.TextOut(x, y, s);
    p->restore();
}

// Draws into the scratch picture (Pv5 look) and copies it onto the grid one pixel to the left, or draws directly.
template <class F> void ueberPuffer(TCanvas& canvas, const TRect& Rect, QImage* FBitmap, bool pv5, F zeichne)
{
    // Drawing goes straight onto the grid in the classic look, without a picture, or for an empty
    // cell; r is a copy, so the callback cannot change the caller's Rect.
    if (!FBitmap || !pv5 || Rect.Width() <= 0 || Rect.Height() <= 0) {
        TRect r = Rect;
        zeichne(canvas, r);
        return;
    }
    *FBitmap = QImage(Rect.Width() + 2, Rect.Height() + 1, QImage::Format_ARGB32_Premultiplied);
    FBitmap->fill(Qt::white);
    {
        // bc's scope ends before drawImage, so the drawing on the picture is finished before the
        // picture is copied onto the grid.
        TCanvas bc(FBitmap);
        bc.Font = canvas.Font;
        TRect r{0, 0, Rect.Width(), Rect.Height()};
        zeichne(bc, r);
    }
    canvas.painter()->drawImage(QRect(Rect.Left - 1, Rect.Top, Rect.Width() + 1, Rect.Height()), *FBitmap,
                                QRect(0, 0, Rect.Width() + 1, Rect.Height()));
}

// A vertical gradient of two pixels' width, rendered once per colour and height and stretched over the cell.
void verlaufStrecken(TCanvas& canvas, TVerlaufPuffer* puffer, TColor von, TColor bis, int hoehe, const TRect& ziel,
                     TColor kennung)
{
    // A zero or negative height draws nothing and leaves the cached picture as it was.
    if (hoehe <= 0) return;
    // The cache is rebuilt only when kennung or the height changes, and von and bis are not
    // checked, so a caller must pass a kennung that changes whenever those colours do; renderungen
    // counts the rebuilds.
    if (puffer->farbe != kennung || puffer->bild.height() != hoehe) {
        puffer->bild = QImage(2, hoehe, QImage::Format_ARGB32_Premultiplied);
        TCanvas vc(&puffer->bild);
        grafik().ZeichneVerlauf(vc, von, bis, 0, 0, 1, hoehe - 1, TGradStyle::gsVertical, TGradDirection::gdDownRight,
                                1);
        puffer->farbe = kennung;
        ++puffer->renderungen;
    }
    // The 2-pixel-wide picture is stretched over the whole target rectangle.
    canvas.StretchDraw(ziel, puffer->bild);
}

} // namespace

TZeilenFarben ZeilenFarben(bool pv5, const TZeilenZustand& zIn)
{
    // A copy, so that the classic look can clear mouseover without touching the caller's state.
    TZeilenZustand z = zIn;
    if (!pv5) z.mouseover = false; // the mouse changes nothing in the classic look
    TZeilenFarben f;
    const TColor hg = markierFarbe();
    TColor c = layoutCS(hg, "Grid", "ZelleHighlight");
    // plain (set next) holds only for rows that are neither current, marked nor hovered; in the
    // classic look mouseover is already false here, so plain equals !hervor.
    const bool hervor = z.current || z.marked;
    f.plain = !hervor && !z.mouseover;
    if (pv5) {
        // The hover shade applies only to rows that are hovered, not current or marked, and not
        // empty. Navy is shaded by 90 before the layout switch; any other colour goes through the
        // switch first and is then shaded by 50.
        if (z.mouseover && !hervor && !z.empty)
            c = c == clNavy ? layoutCS(Prozent(c, 90), "Grid", "ZelleHighlight")
                            : Prozent(layoutCS(c, "Grid", "ZelleHighlight"), 50);
        // The default brush, shaded -10 from c; plain and empty-hovered rows get their list
        // colours below instead.
        f.B = Prozent(c, -10);
        if (!hervor && (!z.mouseover || z.empty)) {
            // Data rows with LE take LEColor. With the grid pattern, even rows become white when
            // LEColor equals LEGridColor, otherwise LEColor shaded by 40; for example, row 4 gets
            // the pattern and row 5 keeps LEColor.
            if (z.datenbank && z.LE) {
                f.B = layoutCS(z.LEColor, "Grid", "Zelle");
                if (gerade(z.nummer) && z.LEGridmuster)
                    f.B = layoutCS(z.LEColor == z.LEGridColor ? clWhite : Prozent(z.LEColor, 40), "Grid", "Zelle");
            } else {
                // Example: row 2 takes the second list colour, row 3 the first, both through the
                // layout switch.
                f.B = layoutCS(gerade(z.nummer) ? listenFarbe2() : listenFarbe(), "Grid", "Zelle");
            }
        }
        // An empty row is never highlighted, even when it is current or marked.
        f.hervorgehoben = (hervor || z.mouseover) && !z.empty;
        if (f.hervorgehoben) {
            // Data rows show the highlight as a brush shaded from c plus a frame pen; string-grid
            // rows only flag a gradient.
            if (z.datenbank) {
                f.B = Prozent(c, 15);
                f.P = Prozent(hg, -5);
                f.mitRahmen = true;
            } else {
                f.verlauf = true;
            }
        }
    } else {
        // The classic look applies no layout switch to row colours, and LE colours only ever reach
        // even rows with the grid pattern; odd LE rows keep the list colours.
        if (!hervor) {
            f.B = gerade(z.nummer) ? listenFarbe2() : listenFarbe();
            if (z.datenbank && z.LE && z.LEGridmuster && gerade(z.nummer))
                f.B = z.LEColor == z.LEGridColor ? clWhite : Prozent(z.LEColor, 40);
        } else {
            f.B = c;
        }
        f.hervorgehoben = hervor;
    }
    f.c = c;
    // Plain rows use the global list text colour; all others use the colour
    // GetColorSchwarzWeiss_gc derives from the highlight colour c.
    TColor F = f.plain ? GlobListenSchriftColor : grafik().GetColorSchwarzWeiss_gc(c);
    F = layoutCS(F, "Grid", "ZelleText");
    // In the modern look a text colour of 0 is replaced by 0x111111 run through the layout switch,
    // using the highlight text part for current or marked rows.
    if (F == 0 && pv5)
        F = hervor ? layoutCS(0x111111, "Grid", "ZelleTextHighlight") : layoutCS(0x111111, "Grid", "ZelleText");
    f.F = F;
    return f;
}

// ---- the painting operations ---------------------------------------------------------------------------------

namespace {

// A data row (data grid or owner-drawn list) as the colour rules see it.
TZeilenZustand datenZeile(bool current, bool mouseover, bool marked, int nummer, bool LE, bool LEGridmuster,
                          TColor LEColor, TColor LEColor2, TColor LEGridColor)
{
    // Marks the state as a data row, so that the LE colours can apply; nummer is the caller's row
    // number, which decides the striping.
    TZeilenZustand z;
    z.current = current;
    z.mouseover = mouseover;
    z.marked = marked;
    z.nummer = nummer;
    z.datenbank = true;
    z.LE = LE;
    z.LEGridmuster = LEGridmuster;
    z.LEColor = LEColor;
    z.LEColor2 = LEColor2;
    z.LEGridColor = LEGridColor;
    return z;
}

} // namespace

// Each out parameter is written only in its own case: rectpencolor only for framed rows in the
// modern look, linepenstyle only in the modern look, and linepencolor in the classic look only
// when the second list colour is set. Otherwise the caller's values stay.
void ToLayoutBasis::GetColorsGridRowDB(bool current, bool mouseover, bool istmarkiert, int RowNr,
                                       TColor& rectbrushcolor, TColor& rectpencolor, TColor& linepencolor,
                                       TColor& fontcolor, TPenStyle& linepenstyle, bool LE, bool LEGridmuster,
                                       TColor LEColor, TColor LEColor2, TColor LEGridColor) const
{
    const bool pv5 = layoutPv5() || layoutTK5();
    const TZeilenFarben f = ZeilenFarben(
        pv5, datenZeile(current, mouseover, istmarkiert, RowNr, LE, LEGridmuster, LEColor, LEColor2, LEGridColor));
    rectbrushcolor = f.B;
    if (pv5 && f.mitRahmen) rectpencolor = f.P;
    fontcolor = f.F;
    if (pv5) {
        linepenstyle = TPenStyle::psSolid;
        // Matches the lines zeichneLinien draws: the mark colour shaded by 40 under plain rows,
        // the full mark colour otherwise.
        linepencolor = f.plain ? Prozent(markierFarbe(), 40) : markierFarbe();
    } else if (GlobListenColor2 != 0) {
        linepencolor = Prozent(GlobListenColor2, -10);
    }
}

namespace {

void zeichneLinien(TCanvas& c, const TRect& r, bool pv5, bool plain, bool mitOberkante)
{
    // Modern look: a left edge in the mark colour, plus a lighter bottom line at Bottom-1 for
    // plain rows only.
    if (pv5) {
        linie(c, r.Left, r.Top, r.Left, r.Bottom, markierFarbe());
        if (plain) linie(c, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1, Prozent(markierFarbe(), 40));
        return;
    }
    // The classic look draws grid lines only when a second list colour is set; they lie just
    // outside the cell at Top-1, Left-1 and Bottom.
    if (GlobListenColor2 == 0) return;
    const TColor l = Prozent(GlobListenColor2, -10);
    if (mitOberkante) linie(c, r.Left, r.Top - 1, r.Right, r.Top - 1, l);
    linie(c, r.Left - 1, r.Top - 1, r.Left - 1, r.Bottom, l);
    linie(c, r.Left, r.Bottom, r.Right, r.Bottom, l);
}

// Reads "text[n]" segments; false when the text holds none or a width is not a number (then it is plain text).
struct Segment
{
    // The text standing before the bracket.
    QString text;
    // The slot width in digit widths; 0 means a 1-pixel gap.
    int breite;
};
// Example: "Name[10]Ort[0]Rest" gives ("Name",10) and ("Ort",0) with rest "Rest". An unclosed '[',
// a non-number, or a width outside 0..1000 returns false, and a ']' without a '[' stays in the
// text.
bool leseSegmente(const QString& s, QList<Segment>& segmente, QString& rest)
{
    segmente.clear();
    int pos = 0;
    while (true) {
        const int auf = int(s.indexOf(QLatin1Char('['), pos));
        if (auf < 0) break;
        const int zu = int(s.indexOf(QLatin1Char(']'), auf));
        if (zu < 0) return false;
        bool ok = false;
        const int n = s.mid(auf + 1, zu - auf - 1).toInt(&ok);
        if (!ok || n < 0 || n > 1000) return false;
        segmente.append({s.mid(pos, auf - pos), n});
        pos = zu + 1;
    }
    rest = s.mid(pos);
    return !segmente.isEmpty();
}

} // namespace

void ToLayoutBasis::ZeichneStringGridRow(ThpMouseGrid* grid, TCanvas& canvas, TRect& Rect, int arow, int acol,
                                         QImage* FBitmap, TVerlaufPuffer* VBitmap, bool current, bool mouseover,
                                         bool mitrechtsbuendig) const
{
    const bool pv5 = layoutPv5() || layoutTK5();
    TZeilenZustand z;
    z.current = current;
    z.mouseover = mouseover;
    // The mark is read from this cell's object, not from the row, so cells of one row can differ.
    z.marked = grid->Objects(acol, arow) == 1;
    z.nummer = arow;
    // Only the modern look checks for empty rows; the loop stops at the first non-empty cell.
    if (pv5) {
        z.empty = true;
        for (int c = 0; c < grid->ColCount() && z.empty; ++c)
            z.empty = grid->Cells(c, arow).isEmpty();
    }
    // Takes the grid's font size when positive, else keeps the canvas size.
    canvas.Font.setPointSize(grid->font().pointSize() > 0 ? grid->font().pointSize() : canvas.Font.pointSize());
    const QString text = grid->Cells(acol, arow);
    const bool num = mitrechtsbuendig && numerisch(text);
    const TZeilenFarben f = ZeilenFarben(pv5, z);
    // Segmented slot drawing needs a browse panel that reports the short or icon layout.
    const bool kurz = grid->brow && grid->brow->LayoutKurzOderIcons();

    ueberPuffer(canvas, Rect, FBitmap, pv5, [&](TCanvas& c, TRect& r) {
        // In the modern look the fill reaches one pixel further right and one further down,
        // meeting the copy offset in ueberPuffer.
        TRect fuell = pv5 ? TRect{r.Left + 1, r.Top, r.Right, r.Bottom + 1} : r;
        c.Brush = {f.B, TBrushStyle::bsSolid};
        c.FillRect(fuell);
        const bool hervor = z.current || z.marked || z.mouseover;
        // Row 1 gets the gradient even when empty, as long as it is current, marked or hovered.
        if (pv5 && hervor && (!z.empty || arow == 1)) {
            // The picture is 3 pixels shorter than the cell and stretched over height-2; a
            // 20-pixel cell renders 17 pixels and stretches them to 18.
            if (VBitmap)
                verlaufStrecken(c, VBitmap, Prozent(f.c, 50), f.c, r.Height() - 3,
                                TRect{r.Left, r.Top + 1, r.Right, r.Bottom - 1}, f.c);
            else
                grafik().ZeichneVerlauf(c, Prozent(f.c, 50), f.c, r.Left, r.Top + 1, r.Right - 1, r.Bottom - 2,
                                        TGradStyle::gsVertical, TGradDirection::gdDownRight, 1);
        }
        // Row 1 draws no top edge.
        zeichneLinien(c, r, pv5, f.plain, arow != 1);
        if (grid->brow) grid->brow->internselect_ZeichneImg(c, r, arow);
        // Blank text ends the cell after the background, the lines and the row image.
        if (text.trimmed().isEmpty()) return;
        // Saved so that the text colour and clear brush do not carry over to later cells.
        const TCanvas::State gesichert = c.saveState();
        c.FontColor = f.F;
        c.Brush.Style = TBrushStyle::bsClear;
        const TRect clip{r.Left, r.Top, r.Right - 2, r.Bottom};
        const int y = r.Top + 2;
        QList<Segment> segmente;
        QString rest;
        if (kurz && leseSegmente(text, segmente, rest)) {
            // The width of "8" is the unit: with 7-pixel digits, a width of 10 gives a 70-pixel
            // slot.
            const int ziffer = c.TextWidth(QStringLiteral("8"));
            int links = r.Left, rechts = r.Right;
            bool hatSlot = false;
            for (const Segment& s : segmente) {
                // A width-0 segment adds a 1-pixel gap, and its text is not drawn.
                if (s.breite == 0) {
                    links += 1;
                    continue;
                }
                const int slotRechts = links + s.breite * ziffer;
                const TRect slot{links, r.Top, slotRechts, r.Bottom};
                if (mitrechtsbuendig && numerisch(s.text))
                    textGeclippt(c, slot, slot.Right - c.TextWidth(s.text) - 2, y, s.text);
                else
                    textGeclippt(c, slot, slot.Left + 2, y, s.text);
                rechts = slotRechts;
                hatSlot = true;
                links = slotRechts + 1;
            }
            // Right-aligned rest text ends at the last slot's right edge, or at the cell edge when
            // no slot was drawn; left-aligned rest starts after the slots.
            if (!hatSlot) rechts = r.Right;
            if (!rest.isEmpty()) {
                if (mitrechtsbuendig && numerisch(rest))
                    textGeclippt(c, clip, rechts - c.TextWidth(rest) - 2, y, rest);
                else
                    textGeclippt(c, clip, links + 2, y, rest);
            }
        } else if (num) {
            // Numbers without segments are right-aligned, 10 pixels in from the edge.
            textGeclippt(c, clip, r.Right - c.TextWidth(text) - 10, y, text);
        } else {
            textGeclippt(c, clip, r.Left + 2, y, text);
        }
        c.restoreState(gesichert);
    });
}

void ToLayoutBasis::ZeichneStringGridHeader(ThpMouseGrid* grid, TCanvas& canvas, TRect& Rect, int acol, double FScale,
                                            bool down, QImage* FBitmap, TVerlaufPuffer* VBitmap, bool HoeheAuto) const
{
    const bool pv5 = layoutPv5() || layoutTK5();
    const TColor hgEing = oSetups ? oSetups->Layout.HGColorEingFenster_gc : 0;
    TColor h = layoutCS(hgEing, "Grid", "Header");
    QString text = grid->Cells(acol, 0);
    // In the short or icon layout, only headers at column indexes above FixedCols lose their text.
    if (grid->brow && grid->brow->LayoutKurzOderIcons() && acol > grid->FixedCols) text.clear();
    if (down) h = Prozent(hgEing, 50);
    TColor pinsel = h;
    int senkung = 0;
    if (pv5) {
        // The flag is cleared, so grid lines are switched off only on the first modern-look header
        // paint.
        if (grid->horizontaleLinien) {
            grid->horizontaleLinien = false;
            grid->setShowGrid(false);
        }
        h = layoutCS(hgEing, "Grid", "Header");
        if (HoeheAuto) {
            // The header height is 24 scaled and rounded (FScale 1.25 gives 30), then passed
            // through screen scaling when present; it is reset only when it differs, to avoid
            // repeated resizing.
            const int x = int(std::nearbyint(FScale * 24));
            const int hoehe = oWinskal ? oWinskal->Wert2Screenalt2(true, x, nullptr) : x;
            if (grid->rowHeight(0) != hoehe) grid->setRowHeight(0, hoehe);
        }
        pinsel = Prozent(h, 50);
        // Text sits 3 pixels lower, below the gradient's top.
        senkung = 3;
    }
    ueberPuffer(canvas, Rect, FBitmap, pv5, [&](TCanvas& c, TRect& r) {
        c.Brush = {pinsel, TBrushStyle::bsSolid};
        c.FillRect(pv5 ? TRect{r.Left + 1, r.Top, r.Right, r.Bottom + 1} : r);
        if (pv5) {
            // Two bands are used, with separate shade values for a pressed header: S1→E1 above,
            // and S2→E2 over the last 12 pixels.
            const TColor S1 = down ? Prozent(h, 60) : Prozent(h, 100), E1 = down ? Prozent(h, 50) : Prozent(h, 90);
            const TColor S2 = down ? Prozent(h, 20) : Prozent(h, 70), E2 = down ? h : Prozent(h, 60);
            if (VBitmap) {
                const int hoehe = r.Height();
                if (VBitmap->farbe != h || VBitmap->bild.height() != hoehe) {
                    // std::max keeps the picture at least 1 pixel high for a zero-height cell.
                    VBitmap->bild = QImage(2, std::max(1, hoehe), QImage::Format_ARGB32_Premultiplied);
                    TCanvas vc(&VBitmap->bild);
                    grafik().ZeichneVerlauf(vc, S1, E1, 0, 0, 1, hoehe - 12, TGradStyle::gsVertical,
                                            TGradDirection::gdDownRight, 1);
                    grafik().ZeichneVerlauf(vc, S2, E2, 0, hoehe - 12, 1, hoehe + 2, TGradStyle::gsVertical,
                                            TGradDirection::gdDownRight, 1);
                    VBitmap->farbe = h;
                    ++VBitmap->renderungen;
                }
                c.StretchDraw(TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, VBitmap->bild);
            } else {
                grafik().ZeichneVerlauf(c, S1, E1, r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom - 14,
                                        TGradStyle::gsVertical, TGradDirection::gdDownRight, 1);
                grafik().ZeichneVerlauf(c, S2, E2, r.Left + 1, r.Bottom - 13, r.Right - 2, r.Bottom,
                                        TGradStyle::gsVertical, TGradDirection::gdDownRight, 1);
            }
            // The modern look's bottom line lies one pixel below the cell, over the filled extra
            // pixel.
            linie(c, r.Left, r.Bottom + 1, r.Right, r.Bottom + 1, Prozent(h, -10));
        }
        const TCanvas::State gesichert = c.saveState();
        TColor F = layoutCS(grafik().GetColorSchwarzWeiss_gc(h), "Grid", "HeaderText");
        // A text colour of 0 in the modern look becomes 0x111111.
        if (F == 0 && pv5) F = 0x111111;
        c.FontColor = F;
        c.Brush.Style = TBrushStyle::bsClear;
        textGeclippt(c, TRect{r.Left, r.Top, r.Right - 2, r.Bottom}, r.Left + 3, r.Top + 2 + senkung, text);
        c.restoreState(gesichert);
    });
}

// Draws only the background, the lines and the row image, then leaves font colour, bold and brush
// style set on the canvas for the text drawn after it.
void ToLayoutBasis::ZeichneDBGridRow(QObject* sender, TCanvas& canvas, TRect& Rect, QImage* FBitmap,
                                     TVerlaufPuffer* VBitmap, bool current, bool mouseover, unsigned State,
                                     bool mitrechtsbuendig, bool fett, bool LE, bool LEGridmuster, TColor LEColor,
                                     TColor LEColor2, TColor LEGridColor) const
{
    auto* grid = qobject_cast<ThpMouseDBGrid*>(sender);
    if (!grid) {
        // A control grid's panel: filled with the canvas's brush, nothing else.
        canvas.FillRect(Rect);
        return;
    }
    const bool pv5 = layoutPv5() || layoutTK5();
    // A row counts as marked through the draw-state flags or through the grid's own mark list; the
    // list is not checked for the current row.
    bool marked = (State & (gdSelected | gdRowSelected)) != 0;
    if (!marked && !current) {
        const int zeile = grid->rowAt(Rect.Top);
        if (zeile >= 0 && grid->istMarkiert(zeile)) marked = true;
    }
    // The row number comes from the pixel position: Top 60 with height 20 gives 3, an odd row; a
    // zero height gives 0.
    const int n = Rect.Height() > 0 ? Rect.Top / Rect.Height() : 0;
    const TZeilenFarben f =
        ZeilenFarben(pv5, datenZeile(current, mouseover, marked, n, LE, LEGridmuster, LEColor, LEColor2, LEGridColor));
    if (pv5 && f.mitRahmen) {
        canvas.Brush = {f.B, TBrushStyle::bsSolid};
        canvas.Pen = {f.P, 1, TPenStyle::psSolid};
        canvas.Rectangle(Rect);
    } else {
        canvas.Brush = {f.B, TBrushStyle::bsSolid};
        canvas.FillRect(pv5 ? TRect{Rect.Left + 1, Rect.Top, Rect.Right, Rect.Bottom + 1} : Rect);
    }
    zeichneLinien(canvas, Rect, pv5, f.plain, true);
    if (grid->brow) grid->brow->internselect_ZeichneImg(canvas, Rect, grid->rowAt(Rect.Top));
    // With a picture in the modern look the brush is cleared, so text drawn afterwards leaves the
    // background alone.
    if (FBitmap && pv5) canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.FontColor = f.F;
    if (fett) canvas.Font.setBold(true);
}

/*
 * Declares ToGrafik, a helper without data members whose const methods take colours and a caller's
 * canvas and return colours or draw. The gradient pair works together: ZeichneVerlauf lays out, in
 * a TGradStyle arrangement, the 256-colour table that VerlaufTabelle returns. TStepWidth spaces
 * the rings and lines of the ellipse and pyramid styles, and oGrafik is a shared instance pointer.
 */
#pragma once
// Colour toolbox of the look: lighter/darker variants of a colour, the readable text colour on a background,
// lightness shade, blend, translucent rectangle, canvas helpers and the 256-band colour gradients of title bars
// and highlighted rows.
#include "platform/VclCanvas.h"
#include "platform/VclTypes.h"

#include <QPolygon>
#include <array>

enum class TGradStyle {
    gsHorizontal,
    gsVertical,
    gsCornerTopLeft,
    gsCornerTopRight,
    gsCornerBottomRight,
    gsCornerBottomLeft,
    gsDiagonalFalling,
    gsDiagonalRising,
    gsEllipse,
    gsPyramid
};
// gdDownRight puts the start colour at table index 0, gdUpLeft at 255.
enum class TGradDirection { gdDownRight, gdUpLeft };
using TStepWidth = int; // 1..10

class ToGrafik
{
public:
    ToGrafik() = default;

    TColor GetColorProzent_gc(TColor col, float Prozent) const;
    // Forwards to GetColorProzent_gc with the same arguments.
    TColor GetColorProzent_tc(TColor col, float Prozent) const { return GetColorProzent_gc(col, Prozent); }
    TColor GetColorSchwarzWeiss_gc(TColor col) const;
    TColor GetSchattenHSL(TColor col, float faktor) const;
    TColor Mixcolor_gc(TColor StartColor, TColor EndColor, float step) const;
    // Both alpha conversions return the colour unchanged.
    TColor Color2AlphaColor(TColor c) const { return c; }
    TColor AlphaColor2Color(TColor c) const { return c; }
    void RectTransparent(vcl::TCanvas& aCanvas, const vcl::TRect& aRect, TColor aColor, quint8 aIntensity) const;

    void gallSetFontName(vcl::TCanvas& c, const QString& s) const { c.Font.setFamily(s); }
    void Ellipse_gc(vcl::TCanvas& c, int x1, int y1, int x2, int y2, TColor pencolor, TColor fillcolor, bool umriss,
                    bool fill) const;
    void Rectangle_gc(vcl::TCanvas& c, int x1, int y1, int x2, int y2, TColor pencolor, TColor fillcolor, bool umriss,
                      bool fill) const;
    // Right and Bottom become the inclusive far corner.
    void Rectangle_gc(vcl::TCanvas& c, const vcl::TRect& r, TColor pencolor, TColor fillcolor, bool umriss,
                      bool fill) const
    {
        Rectangle_gc(c, r.Left, r.Top, r.Right, r.Bottom, pencolor, fillcolor, umriss, fill);
    }
    void Polygon_gc(vcl::TCanvas& c, const QPolygon& pts, TColor pencolor, TColor fillcolor, bool umriss,
                    bool fill) const;
    void Line_gc(vcl::TCanvas& c, int x1, int y1, int x2, int y2, TColor col) const;
    void GetColors_gc(const vcl::TCanvas& c, TColor& pencolor, TColor& fillcolor, TColor& fontcolor) const;
    void SetColors_gc(vcl::TCanvas& c, TColor pencolor, TColor fillcolor, TColor fontcolor) const;

    // The 256 colours of a gradient from S to E (both resolved).
    static std::array<TColor, 256> VerlaufTabelle(TColor S, TColor E, TGradDirection dir);
    void ZeichneVerlauf(vcl::TCanvas& canvas, TColor FStartColor, TColor FEndcolor, int x1, int y1, int x2, int y2,
                        TGradStyle FStyle, TGradDirection FDirection, TStepWidth Fstepwidth) const;
};

// Defined as nullptr in Grafik.cpp.
extern ToGrafik* oGrafik;

#pragma once
// Small value types and helpers that the forms of this program expect from a desktop toolkit:
// 0x00BBGGRR colours with system colours, VCL-style rectangles, alignment and anchors, modal results,
// the Tag property and caption conventions ('&' mnemonics, '|' line breaks).
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QString>
#include <cstdint>

// A colour as the stored settings hold it: red in the lowest byte. A value with high byte 0xFF names a system
// colour (low byte = its index); high byte 0x02 marks a palette-relative colour, kept for exact comparisons.
// Signed 32 bits as the stored settings hold it (system colours are negative numbers).
using TColor = std::int32_t;
constexpr TColor tcolor(std::uint32_t v)
{
    return static_cast<TColor>(v);
}

constexpr TColor clBlack = tcolor(0x000000);
constexpr TColor clWhite = tcolor(0xFFFFFF);
constexpr TColor clGray = tcolor(0x808080);
constexpr TColor clSilver = tcolor(0xC0C0C0);
constexpr TColor clRed = tcolor(0x0000FF);
constexpr TColor clBlue = tcolor(0xFF0000);
constexpr TColor clNavy = tcolor(0x800000);
constexpr TColor clOlive = tcolor(0x008080);
constexpr TColor clFuchsia = tcolor(0xFF00FF);
constexpr TColor clNone = tcolor(0x1FFFFFFF);
constexpr TColor clDefault = tcolor(0x20000000);

constexpr TColor clSystemColor = tcolor(0xFF000000);
constexpr TColor clScrollBar = tcolor(0xFF000000);
constexpr TColor clBackground = tcolor(0xFF000001);
constexpr TColor clActiveCaption = tcolor(0xFF000002);
constexpr TColor clMenu = tcolor(0xFF000004);
constexpr TColor clWindow = tcolor(0xFF000005);
constexpr TColor clWindowFrame = tcolor(0xFF000006);
constexpr TColor clMenuText = tcolor(0xFF000007);
constexpr TColor clWindowText = tcolor(0xFF000008);
constexpr TColor clHighlight = tcolor(0xFF00000D);
constexpr TColor clHighlightText = tcolor(0xFF00000E);
constexpr TColor clBtnFace = tcolor(0xFF00000F);
constexpr TColor clBtnShadow = tcolor(0xFF000010);
constexpr TColor clGrayText = tcolor(0xFF000011);
constexpr TColor clBtnText = tcolor(0xFF000012);
constexpr TColor clBtnHighlight = tcolor(0xFF000014);
constexpr TColor cl3DDkShadow = tcolor(0xFF000015);
constexpr TColor cl3DLight = tcolor(0xFF000016);
constexpr TColor clInfoText = tcolor(0xFF000017);
constexpr TColor clInfoBk = tcolor(0xFF000018);
constexpr TColor clHotLight = tcolor(0xFF00001A);

namespace vcl {

inline bool isSystemColor(TColor c)
{
    return (std::uint32_t(c) & 0xFF000000u) == 0xFF000000u;
}

// The current RGB value of a colour: system colours through the application palette, every other value with its
// high byte stripped. The result has high byte 0.
TColor ColorToRGB(TColor c);
TColor ColorToRGB(TColor c, const QPalette& pal);

inline int GetRValue(TColor c)
{
    return int(c & 0xFF);
}
inline int GetGValue(TColor c)
{
    return int((c >> 8) & 0xFF);
}
inline int GetBValue(TColor c)
{
    return int((c >> 16) & 0xFF);
}
inline TColor RGB(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

QColor toQColor(TColor c);
TColor fromQColor(const QColor& c);

// A rectangle with exclusive right and bottom edges, as the drawing rules of the forms count them.
struct TRect
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect toQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect fromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    void Inflate(int dx, int dy)
    {
        Left -= dx;
        Top -= dy;
        Right += dx;
        Bottom += dy;
    }
    void Offset(int dx, int dy)
    {
        Left += dx;
        Right += dx;
        Top += dy;
        Bottom += dy;
    }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int l, int t, int r, int b)
{
    return {l, t, r, b};
}

// Modal results of the forms. 1 to 7 and 12 are the usual ones, 15 to 17 the program's own.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 12,
    mrWeiter = 15,
    mrZurueck = 16,
    mrEdit = 17
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

// Tag: the integer every control carries for the program's own use.
int Tag(const QObject* o);
void setTag(QObject* o, int tag);

// Caption conventions: '|' starts a new line; '&' marks the mnemonic and "&&" is a literal ampersand.
QString captionLines(const QString& caption);
// The caption without its mnemonic marks ("&&" becomes "&").
QString stripMnemonic(const QString& caption);

// Delphi's MulDiv: a * b / c rounded half away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace vcl

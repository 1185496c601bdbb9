/*
 * Converts the program's 0x00BBGGRR colour values to and from Qt colours, resolves system colours
 * through a palette, and supplies the helpers for the Tag property, caption text and MulDiv
 * rounding. toQColor passes a colour through ColorToRGB before splitting it into channels, so a
 * system colour ends up as the palette's current RGB value.
 */
#include "platform/VclTypes.h"

#include <QApplication>
#include <QVariant>
#include <cstdlib>

namespace vcl {

namespace {

// Windows system colour indexes mapped to the nearest palette role.
QColor systemColor(int index, const QPalette& pal)
{
    // The index is the low byte of a system colour. Index 25, and any index above 30, falls to the
    // default, the window colour.
    switch (index) {
    case 0:
        return pal.color(QPalette::Button); // scroll bar
    case 1:
        return pal.color(QPalette::Window); // desktop
    case 2:
        return pal.color(QPalette::Highlight); // active caption
    case 3:
        return pal.color(QPalette::Mid); // inactive caption
    case 4:
        return pal.color(QPalette::Window); // menu
    case 5:
        return pal.color(QPalette::Base); // window
    case 6:
        return pal.color(QPalette::Shadow); // window frame
    case 7:
        return pal.color(QPalette::WindowText); // menu text
    case 8:
        return pal.color(QPalette::Text); // window text
    case 9:
        return pal.color(QPalette::HighlightedText); // caption text
    case 10:
    case 11:
        return pal.color(QPalette::Mid); // borders
    case 12:
        return pal.color(QPalette::Dark); // application workspace
    case 13:
        return pal.color(QPalette::Highlight);
    case 14:
        return pal.color(QPalette::HighlightedText);
    case 15:
        return pal.color(QPalette::Button); // button face
    case 16:
        return pal.color(QPalette::Dark); // button shadow
    case 17:
        return pal.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return pal.color(QPalette::ButtonText);
    case 19:
        return pal.color(QPalette::Disabled, QPalette::WindowText);
    case 20:
        return pal.color(QPalette::Light); // button highlight
    case 21:
        return pal.color(QPalette::Shadow); // 3D dark shadow
    case 22:
        return pal.color(QPalette::Midlight); // 3D light
    case 23:
        return pal.color(QPalette::ToolTipText);
    case 24:
        return pal.color(QPalette::ToolTipBase);
    case 26:
        return pal.color(QPalette::Link); // hot light
    case 27:
    case 28:
        return pal.color(QPalette::Highlight); // caption gradients
    case 29:
        return pal.color(QPalette::Highlight); // menu highlight
    case 30:
        return pal.color(QPalette::Window); // menu bar
    default:
        return pal.color(QPalette::Window);
    }
}

} // namespace

TColor ColorToRGB(TColor c, const QPalette& pal)
{
    // Example: clBtnFace is 0xFF00000F, so index 15 picks the palette's Button colour, which
    // fromQColor packs back with high byte 0. Any other value, clNone and palette-relative colours
    // included, only loses its high byte.
    if (isSystemColor(c)) return fromQColor(systemColor(int(std::uint32_t(c) & 0xFF), pal));
    return TColor(std::uint32_t(c) & 0x00FFFFFFu);
}

TColor ColorToRGB(TColor c)
{
    // Non-system colours are answered without reading QApplication::palette(), so only system
    // colours depend on the application's palette.
    if (!isSystemColor(c)) return TColor(std::uint32_t(c) & 0x00FFFFFFu);
    return ColorToRGB(c, QApplication::palette());
}

QColor toQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor fromQColor(const QColor& c)
{
    // Alpha is dropped; only the three channels are packed.
    return RGB(c.red(), c.green(), c.blue());
}

int Tag(const QObject* o)
{
    // A null object reads as Tag 0, and so does an object never given a Tag, because an invalid
    // QVariant converts to 0.
    if (!o) return 0;
    return o->property("Tag").toInt();
}

void setTag(QObject* o, int tag)
{
    if (o) o->setProperty("Tag", tag);
}

QString captionLines(const QString& caption)
{
    QString s = caption;
    s.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return s;
}

QString stripMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // A doubled ampersand keeps one '&' and a single one is dropped, so "&Datei && Ende"
            // gives "Datei & Ende" and a trailing '&' vanishes.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    // The product is formed in 64 bits so that a * b cannot overflow before the division.
    const long long p = static_cast<long long>(a) * b;
    // Division truncates toward zero and the remainder decides the rounding. MulDiv(5, 3, 2) gives
    // p 15, q 7, r 1, and 2 >= 2 raises q to 8. MulDiv(-5, 3, 2) gives q -7, r -1, and the
    // differing signs lower it to -8.
    long long q = p / c;
    const long long r = p % c;
    // half away from zero
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(c))) q += ((p < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(q);
}

} // namespace vcl

#pragma once
// The named pictures of buttons, menus and titles. Each name stands for a picture of the desktop's icon theme
// (freedesktop names) or, where no theme icon fits, one of the program's own small SVG drawings; the size is the
// one the name ends in (12, 14, 15, 18, 24 or 32 pixels).
#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

class TFormBildressourcen
{
public:
    TFormBildressourcen();

    // The picture of that name (cached); a null image for a name without a picture.
    QImage Bild(const QString& name) const;
    bool hatBild(const QString& name) const { return !Bild(name).isNull(); }

    // The picture of that name at a pixel size (cached); names with "_weiss" are drawn white, names with "_dgrau"
    // dark grey (kDunkelgrau), names ending in "_inaktiv" greyed. A null image for a name without a picture.
    QImage BildInGroesse(const QString& name, int groesse) const;
    // A picture of the 15-pixel image list beside the right-hand panel ("webbrow-zurueck_weiss" and the like).
    QImage ListenBild15(const QString& name) const;

    // The classic two-cell glyph bitmap ("HPBB..." resources): normal and disabled cell of the given size side by
    // side, on a transparent background.
    static QImage KlassischeGlyphe(const QString& resName, int zelle);
    // The size of that bitmap, without drawing it (empty where there is none).
    static QSize KlassischeGlypheGroesse(const QString& resName, int zelle);
    // The greyed, lighter look of a picture (disabled glyph cells and menu icons).
    static QImage Ausgegraut(const QImage& bild);

    // Pixel size a picture name asks for.
    static int GroesseAusName(const QString& name);
    // Theme icon (or own drawing "svg:...") that stands for a picture name; empty for an unknown name.
    static QString QuelleFuerName(const QString& name);

    // Renders a source ("icon-name" or "svg:file:#rrggbb[:text]") at a size; never null for a known source.
    static QImage Rendere(const QString& quelle, int groesse);
    static const QColor kDunkelgrau;

private:
    mutable QHash<QString, QImage> m_cache;
};

// The one instance; made by the main window at its creation. While it is missing the button styling does nothing.
extern TFormBildressourcen* oBildressourcen;

#pragma once
// The glyph holder of the own button: lays out glyph (or picture) and caption in a client rectangle and draws
// them for a button state. The per-state images of the classic glyph live in glyph lists shared by cell size.
#include "platform/VclCanvas.h"
#include "platform/VclTypes.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <functional>

class QWidget;

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TButtonState { bsUp = 0, bsDisabled = 1, bsDown = 2, bsExclusive = 3 };

// Images of one cell size; freed slots are reused before the list grows.
class TGlyphList
{
public:
    TGlyphList(int w, int h) : m_size(w, h) {}
    int AddMasked(const QImage& img);
    void Delete(int index);
    QImage Image(int index) const { return (index >= 0 && index < m_images.size()) ? m_images[index] : QImage(); }
    int Count() const { return m_count; }
    QSize size() const { return m_size; }

private:
    QSize m_size;
    QList<QImage> m_images;
    QList<bool> m_used;
    int m_count = 0;
};

// The process-wide collection of glyph lists, at most one per cell size.
class TGlyphCache
{
public:
    ~TGlyphCache();
    TGlyphList* GetList(int w, int h);
    void ReturnList(TGlyphList* list);
    bool Empty() const { return m_lists.isEmpty(); }
    int ListCount() const { return int(m_lists.size()); }

private:
    QList<TGlyphList*> m_lists;
};

// The one cache (nullptr until the first glyph holder needs it; freed when a holder goes and it is empty).
TGlyphCache* glyphCache();

class TButtonGlyph
{
public:
    explicit TButtonGlyph(QWidget* control);
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph&) = delete;
    TButtonGlyph& operator=(const TButtonGlyph&) = delete;

    const QImage& Glyph() const { return m_original; }
    void setGlyph(const QImage& bmp);
    int NumGlyphs() const { return m_numGlyphs; }
    void setNumGlyphs(int n);
    TColor TransparentColor() const { return m_transparentColor; }
    // An image list used instead of the glyph bitmap: setting a non-empty list clears the bitmap. Each state
    // draws its own index when set: the hot image while the mouse is inside, the disabled, pressed and selected
    // images for those states, the normal image otherwise (-1: none).
    void setImages(const QList<QImage>& images);
    const QList<QImage>& Images() const { return m_images; }
    int ImageIndex = -1, DisabledImageIndex = -1, HotImageIndex = -1, PressedImageIndex = -1, SelectedImageIndex = -1;
    // The list image a state draws (null when its index is outside the list); grau: draw it greyed (the disabled
    // state without an image of its own).
    QImage ListenBildFuer(TButtonState state, bool mouseInside, bool& grau) const;
    // A single image of an image list (a list of one, index 0); a null image removes the list.
    void setListImage(const QImage& img);
    QImage ListImage() const
    {
        return ImageIndex >= 0 && ImageIndex < m_images.size() ? m_images[ImageIndex] : QImage();
    }
    std::function<void()> OnChange;

    // The glyph-list index of the image for a state, built on first use.
    int CreateButtonGlyph(TButtonState state, bool inactive, bool mouseInside);
    QImage StateImage(int index) const;
    void ReleaseImages();
    int StateIndex(TButtonState s) const { return m_indexs[int(s)]; }

    // Caption measuring: the size of a text wrapped at a width.
    using Measure = std::function<QSize(const QString& text, int maxWidth)>;
    // Places glyph and caption in the client rectangle. arrowWidth is 0, 12 (whole-button menu) or 17 (split).
    static void CalcButtonLayout(const vcl::TRect& client, QSize glyphSize, const QString& caption,
                                 const Measure& measure, TButtonLayout layout, int margin, int spacing, bool rtl,
                                 int arrowWidth, QPoint& glyphPos, vcl::TRect& textBounds);

    struct DrawArgs
    {
        QString caption;
        TButtonLayout layout = TButtonLayout::blGlyphLeft;
        int margin = -1;
        int spacing = 4;
        TButtonState state = TButtonState::bsUp;
        bool transparent = true;
        bool rtl = false;
        bool bold = false;
        bool hasArrow = false;
        bool noClickHandler = false;
        bool inactive = false;
        bool mouseInside = false;
        bool noWordWrap = false;
        QImage picture;
        // When valid: the glyph's size in place of the holder's own (a glyph whose bitmap is not drawn yet).
        QSize glyphGroesse;
    };
    // Draws glyph or picture and caption; answers the caption rectangle.
    vcl::TRect Draw(vcl::TCanvas& canvas, const vcl::TRect& client, const DrawArgs& a);
    QSize glyphSize() const;

private:
    void glyphChanged();
    void drawCaption(vcl::TCanvas& canvas, const QString& caption, vcl::TRect r, TButtonState state, bool bold,
                     bool noWordWrap);

    QWidget* m_control;
    QImage m_original;
    TGlyphList* m_glyphList = nullptr;
    int m_indexs[4] = {-1, -1, -1, -1};
    TColor m_transparentColor = clOlive;
    int m_numGlyphs = 1;
    QList<QImage> m_images;
};

#pragma once
// The own push button of every window. Choosing a kind sets caption, classic glyph, modal result and the
// Default/Cancel roles at once; in the newer looks it shows PNG pictures for normal, pressed, hovered and disabled
// state. It can open a menu (whole button or split zone), has flat, raised, round and opaque looks, an inactive
// look, multi-line captions ('|') and an automatic width.
#include "platform/VclForm.h"
#include "ui/ButtonGlyph.h"
#include "ui/hpBitBtnKinds.h"

#include <QImage>
#include <QPointer>
#include <memory>

#include <QMenu>

class ThpBitBtn : public vcl::TVclButton
{
    Q_OBJECT
public:
    explicit ThpBitBtn(QWidget* parent = nullptr);
    ~ThpBitBtn() override;

    // Reading answers bkCustom once a glyph was assigned directly since the last kind was set.
    ThpBitBtnKind hpKind();
    void sethpKind(ThpBitBtnKind k);
    ThpBitBtnKind hpKindPv5 = bkCustom;

    int hpautoWidth() const { return m_autoWidth; }
    void sethpautoWidth(int n);
    bool hpDeaktiviert() const { return m_deaktiviert; }
    void sethpDeaktiviert(bool b)
    {
        m_deaktiviert = b;
        update();
    }
    bool hpnichtTransparent() const { return m_nTransparent; }
    void sethpnichtTransparent(bool b)
    {
        m_nTransparent = b;
        update();
    }
    TColor hpnichtTransparentColor() const { return m_nTransparentColor; }
    void sethpnichtTransparentColor(TColor c)
    {
        m_nTransparentColor = c;
        update();
    }
    TColor hpnichtTransparentRahmenColor() const { return m_nTransparentRahmenColor; }
    void sethpnichtTransparentRahmenColor(TColor c)
    {
        m_nTransparentRahmenColor = c;
        update();
    }
    bool hpnichtFlat() const { return m_nFlat; }
    void sethpnichtFlat(bool b)
    {
        m_nFlat = b;
        update();
    }
    bool hpFlatround() const { return m_flatRound; }
    void sethpFlatround(bool b)
    {
        m_flatRound = b;
        update();
    }
    QMenu* hpMenue() const { return m_menu; }
    void sethpMenue(QMenu* m)
    {
        m_menu = m;
        update();
    }
    TButtonLayout Layout() const { return m_layout; }
    void setLayout(TButtonLayout l)
    {
        m_layout = l;
        update();
    }
    int Margin() const { return m_margin; }
    void setMargin(int m);
    int Spacing() const { return m_spacing; }
    void setSpacing(int s)
    {
        m_spacing = s;
        update();
    }
    const QImage& Glyph() const
    {
        glyphNachholen();
        return m_glyph.Glyph();
    }
    void setGlyph(const QImage& bmp);
    int NumGlyphs() const
    {
        glyphNachholen();
        return m_glyph.NumGlyphs();
    }
    void setNumGlyphs(int n);
    const QImage& ImageNormal() const { return m_imageNormal; }
    void setImageNormal(const QImage& img);
    const QImage& ImageDown() const { return m_imageDown; }
    void setImageDown(const QImage& img)
    {
        m_imageDown = img;
        update();
    }
    const QImage& ImageOver() const { return m_imageOver; }
    void setImageOver(const QImage& img)
    {
        m_imageOver = img;
        update();
    }
    const QImage& ImageDisabled() const { return m_imageDisabled; }
    // The image-list picture of the symbol buttons (replaces the glyph bitmap).
    void setListImage(const QImage& img)
    {
        glyphNachholen();
        m_glyph.setListImage(img);
    }
    TButtonGlyph& glyphHolder()
    {
        glyphNachholen();
        return m_glyph;
    }

    // While loading a form's stored state, setting the kind keeps a caption the button already has.
    void BeginLoad() { m_loading = true; }
    void EndLoad() { m_loading = false; }

    int hpTextWidth = 0;
    TColor sapcolor = 0xAADFFF;
    TColor sapcolorRahmen = 0xC0C0C0;
    quint8 zeigehauptuntergrund_startseiten = 0;
    bool wichtig = false, unwichtig = false, unsichtbar = false;
    bool OhnePfeil = false;
    bool hpKeinWordbreak = false;
    bool hpVirtSchrift = false;
    bool hpFlatBeiMouseover = false;
    // Font colour of the caption.
    TColor FontColor = clBtnText;

    void resethptextwidth() {}
    bool IsFocused() const;
    bool mouseInside() const { return m_mouse; }
    TButtonState buttonState() const { return m_state; }
    bool menuPressed() const { return m_mouseDownInMenue; }

    void Click() override;
    QSize sizeHint() const override;

signals:
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void leiteDeaktiviertesBildAb();
    void zeichneKanten(vcl::TCanvas& c, const vcl::TRect& r, bool selected, bool zweiterDurchgang);
    void zeichnePfeil(vcl::TCanvas& c, const vcl::TRect& r, bool split, bool hervorgehoben);
    void zeichneKante(vcl::TCanvas& c, const vcl::TRect& r, bool gedrueckt);

    // The classic glyph of a kind is drawn when it is first needed: a button whose picture of the newer looks
    // stands in its place never shows it (its paint needs only the glyph's size), nor does a hidden one.
    void glyphNachholen() const;
    // The kind whose classic glyph the holder still owes (bkCustom: none).
    mutable ThpBitBtnKind m_glyphOffen = bkCustom;
    mutable TButtonGlyph m_glyph;
    ThpBitBtnKind m_kind = bkCustom;
    TButtonLayout m_layout = TButtonLayout::blGlyphLeft;
    int m_spacing = 4;
    int m_margin = -1;
    bool m_modifiedGlyph = false;
    bool m_mouse = false;
    QPointer<QMenu> m_menu;
    bool m_mouseDownInMenue = false;
    bool m_warDown = false;
    int m_autoWidth = 0;
    bool m_deaktiviert = false;
    bool m_nTransparent = false;
    TColor m_nTransparentRahmenColor = 0;
    TColor m_nTransparentColor = 0;
    bool m_nFlat = false;
    bool m_flatRound = false;
    QImage m_imageDown, m_imageNormal, m_imageDisabled, m_imageOver;
    bool m_mouseOverControl = false;
    bool m_inClick = false;
    bool m_loading = false;
    TButtonState m_state = TButtonState::bsUp;
};

// Shows the help of a help context (the program's help viewer hooks in here). Default: nothing.
extern std::function<void(int)> hpHilfeZeigen;

// The classic glyph bitmap of a kind, loaded once per kind and shared.
QImage hpBitBtnKlassischeGlyphe(ThpBitBtnKind k);
// The size of that bitmap, known without drawing it (null when the kind has none).
QSize hpBitBtnKlassischeGlyphenGroesse(ThpBitBtnKind k);

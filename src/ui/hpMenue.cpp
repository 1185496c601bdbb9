/*
 * Draws popup menu items in the program's own colours and font. Captions carry conventions: "<h>"
 * marks a heading, a single trailing '>' marks a submenu, text after a tab is the shortcut, and
 * "-" is a separator. Icons are looked up by caption in a fixed table, and captions that name a
 * QSL mark get a coloured marker box instead. ThpMenueStil turns each QStyleOptionMenuItem into a
 * TMenueEintrag and sends measuring and drawing to either the full pair or the general pair of
 * routines; hpMenueEigenGezeichnet installs one style per menu and per submenu. Sizes are given in
 * design units converted by the form, or taken 1:1 without a form.
 */
#include "ui/hpMenue.h"

#include "core/ToSetups.h"
#include "ui/Bildressourcen.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/hpForm.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

using namespace vcl;

namespace {

const ToGrafik& grafik()
{
    // Used when oGrafik is null, so colour helpers can still be called.
    static const ToGrafik g;
    return oGrafik ? *oGrafik : g;
}

int U(ThpForm* f, int n)
{
    // Design units become screen units through the form; without a form the value is returned
    // unchanged.
    return f ? f->Wert2ScreenX(n, false, enumFontFaktor::eFontFaktorUndef) : n;
}

TColor H()
{
    // The layout's highlight colour from which the selected, checked and frame colours are
    // derived; 0 when the setups are absent.
    return oSetups ? oSetups->Layout.EingCaptionPanelColor_gc : 0;
}

QFont layoutSchrift(ThpForm* f, const QFont& basis)
{
    QFont fo = basis;
    if (oSetups && !oSetups->Layout.FontName.isEmpty()) fo.setFamily(oSetups->Layout.FontName);
    // The point size is scaled through the form as well, with the font flag set.
    if (oSetups && oSetups->Layout.FontSize > 0)
        fo.setPointSize(f ? f->Wert2ScreenX(oSetups->Layout.FontSize, true, enumFontFaktor::eFontFaktorUndef)
                          : oSetups->Layout.FontSize);
    return fo;
}

struct IconZeile
{
    // Equals the row's position in the table: MenueIconHatBild and MenueBild index the list by
    // position, so rows must stay in index order.
    int index;
    QStringList captions;
    bool bild; // the Pv5 look has a picture of its own
    const char* quelle;
};

const QList<IconZeile>& iconTabelle()
{
    // A caption may appear in more than one row, such as "Suche" in rows 3 and 45; MenueIconIndex
    // then picks the later row.
    static const QList<IconZeile> t = {
        {0, {"Neu", "Neu erstellen"}, true, "document-new"},
        {1, {"Ändern", "Ändern / Bearbeiten", "Keplerdaten"}, true, "accessories-text-editor"},
        {2, {"Löschen", "Abmelden"}, true, "edit-delete"},
        {3, {"erweiterte Suche", "Suche"}, false, "system-search"},
        {4, {"Drucken"}, true, "document-print"},
        {5, {"Übernehmen"}, true, "svg:haken:#2e7d32"},
        {6, {"DXCC-Statistik", "DXCC-Award"}, false, "svg:diagramm:#000000"},
        {7, {"Hilfe"}, true, "help-browser"},
        {8, {"Abbrechen"}, true, "process-stop"},
        {9, {"Tabelle", "Statistik"}, true, "view-grid-symbolic"},
        {10, {"HTML"}, true, "web-browser"},
        {11, {"Export", "Bild exportieren"}, true, "document-send"},
        {12,
         {"Liste", "Zoom", "Eklipsen", "Überflüge", "Bahninfos", "nur Logbuch", "Eintrag aus Liste holen"},
         true,
         "view-list-symbolic"},
        {13, {"Einstellungen", "Fenster \"Optionen\" öffnen", "Spalten"}, true, "preferences-system"},
        {14, {"Auswertung starten"}, false, "media-playback-start"},
        {15, {"Schließen"}, true, "window-close"},
        {16, {"Zurück", "zurück"}, false, "go-previous"},
        {17, {"Import", "Import Keplerdaten"}, true, "document-open"},
        {18, {"Auswahl", "Eingang"}, true, "edit-select-all"},
        {19, {"Sat.Karte", "SAT"}, true, "network-transmit-receive"},
        {20, {"Label"}, true, "svg:qsl:#000000"},
        {21, {"Karte"}, true, "applications-internet"},
        {22, {"Aktion für alle Einträge"}, false, "system-run"},
        {23, {"Runde"}, true, "view-refresh"},
        {24, {"DXCluster"}, false, "network-workgroup-symbolic"},
        {25, {"Ausschneiden"}, false, "edit-cut"},
        {26, {"Kopieren"}, true, "edit-copy"},
        {27, {"Einfügen"}, false, "edit-paste"},
        {28, {"Eingabefeld deaktivieren"}, false, "action-unavailable-symbolic"},
        {29, {"Eintrag für nächste QSO behalten"}, false, "document-save"},
        {30, {"Tabulatorreihenfolge"}, false, "go-last"},
        {31, {"Feld tauschen"}, false, "object-flip-horizontal"},
        {32, {"Rückgängig"}, false, "edit-undo"},
        {33, {"QSO-Zusatzfenster"}, false, "window-new"},
        {34, {"QuickCheck"}, false, "emblem-default"},
        {35, {"Kalender"}, true, "x-office-calendar"},
        {36, {"Webbrowser", "Webbrowser 1", "Webbrowser 2"}, false, "web-browser"},
        {37, {"EM2008", "WM-Webbrowser"}, false, "applications-internet"},
        {38, {"1.Zusatzfenster rechts"}, false, "view-dual-symbolic"},
        {39, {"2.Zusatzfenster rechts"}, false, "view-dual-symbolic"},
        {40, {"1.Zusatzfenster unten"}, false, "view-paged-symbolic"},
        {41, {"2.Zusatzfenster unten"}, false, "view-paged-symbolic"},
        {42, {"3.Zusatzfenster unten"}, false, "view-paged-symbolic"},
        {43, {"DN-Log drucken"}, true, "document-print"},
        {44, {"Kopieren für Email", "Email senden"}, true, "mail-send"},
        {45, {"Suche"}, true, "edit-find"},
    };
    return t;
}

QString ohneMnemonik(const QString& s)
{
    // Drops the tab-separated shortcut and then the mnemonic, leaving the plain label for lookups
    // and measuring.
    return stripMnemonic(s.section(QLatin1Char('\t'), 0, 0));
}

// Background, frame of a selected item and the icon strip (3 to 15 units from the left).
void zeichneGrund(TCanvas& c, const TRect& r, const TMenueFarben& fa, ThpForm* f)
{
    c.Brush = {fa.hintergrund, TBrushStyle::bsSolid};
    c.FillRect(r);
    if (fa.rahmen) {
        c.Brush = {fa.rahmenFarbe, TBrushStyle::bsSolid};
        c.FrameRect(r);
    }
    if (fa.iconStreifen) {
        c.Brush = {fa.streifenFarbe, TBrushStyle::bsSolid};
        // The icon strip runs from 3 to 15 units right of the item's left edge.
        c.FillRect(TRect{r.Left + U(f, 3), r.Top, r.Left + U(f, 15), r.Bottom});
    }
}

} // namespace

bool MenueIstKopf(const QString& caption)
{
    return caption.contains(QLatin1String("<h>"));
}

bool MenueIstUntermenue(const QString& caption)
{
    // "Farbe>" qualifies, while "a>b>" does not, because its first '>' is not its last; an empty
    // caption never qualifies.
    return caption.endsWith(QLatin1Char('>')) && caption.indexOf(QLatin1Char('>')) == caption.size() - 1;
}

QString MenueAnzeigeText(const QString& caption, bool datumZeichen)
{
    QString t = caption;
    // The heading check comes first: "Gruppe<h>Titel" shows "Titel", and a trailing '>' is removed
    // only when there is no "<h>".
    const int h = int(t.indexOf(QLatin1String("<h>")));
    if (h >= 0)
        t = t.mid(h + 3);
    else if (MenueIstUntermenue(t))
        t.chop(1);
    // Only the exact captions "Datum" and "Datum Esc" get the up or down triangle.
    if (datumZeichen) {
        if (t == QLatin1String("Datum"))
            t = QStringLiteral("Datum ") + QChar(0x25B3);
        else if (t == QLatin1String("Datum Esc"))
            t = QStringLiteral("Datum ") + QChar(0x25BD);
    }
    return t;
}

int MenueIconIndex(const QString& caption)
{
    int index = -1;
    // There is no break, so the last matching row wins.
    for (const IconZeile& z : iconTabelle())
        if (z.captions.contains(caption)) index = z.index;
    return index;
}

bool MenueIconHatBild(int index)
{
    return index >= 0 && index < iconTabelle().size() && iconTabelle()[index].bild;
}

QImage MenueBild(int index)
{
    // Null without image resources or for an index outside the table; pictures are rendered at
    // size 15.
    if (!oBildressourcen || index < 0 || index >= iconTabelle().size()) return {};
    return TFormBildressourcen::Rendere(QString::fromLatin1(iconTabelle()[index].quelle), 15);
}

QImage MenueListenBild(int index)
{
    const QImage b = MenueBild(index);
    if (b.isNull()) return b;
    // An 18 x 15 canvas with the picture shifted 1 pixel to the right and the rest transparent.
    QImage img(18, 15, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.drawImage(1, 0, b);
    return img;
}

TMenueFarben MenueFarben(const TMenueEintrag& e, bool selected, bool allg)
{
    const ToGrafik& g = grafik();
    const TColor h = H();
    const TColor M = GlobMenueTintColor;
    TMenueFarben f;
    // The general pair uses a white base. A disabled item only turns grey and is never shown as
    // selected or checked.
    if (allg) {
        f.hintergrund = clWhite;
        f.schrift = clBlack;
        f.streifenFarbe = clWhite;
        if (!e.enabled) {
            f.schrift = clGray;
        } else if (selected) {
            f.schrift = g.GetColorSchwarzWeiss_gc(h);
            f.hintergrund = g.GetColorProzent_gc(h, 30);
        } else if (e.checked) {
            f.hintergrund = g.GetColorProzent_gc(h, 50);
            f.schrift = g.GetColorSchwarzWeiss_gc(f.hintergrund);
        }
    } else {
        // The full pair tints its base with the global menu colour. The disabled font colour is
        // set last, so a disabled checked item keeps its checked background. Headings take the
        // system highlight colour.
        f.hintergrund = g.GetColorProzent_gc(M, 70);
        f.schrift = clBlack;
        f.streifenFarbe = g.GetColorProzent_gc(M, 20);
        if (selected) {
            f.schrift = g.GetColorSchwarzWeiss_gc(h);
            f.hintergrund = g.GetColorProzent_gc(h, 30);
        } else if (e.checked) {
            f.hintergrund = g.GetColorProzent_gc(h, 50);
            f.schrift = g.GetColorSchwarzWeiss_gc(f.hintergrund);
        }
        if (!e.enabled) f.schrift = (e.header || MenueIstKopf(e.caption)) ? clHighlight : clGray;
    }
    // The frame appears only on the selected item, and the icon strip is hidden while the item is
    // selected or checked.
    f.rahmen = selected;
    f.rahmenFarbe = g.GetColorProzent_gc(h, -20);
    f.iconStreifen = !selected && !e.checked;
    return f;
}

QSize GlobPopupMeasureItem(const TMenueEintrag& e, ThpForm* f)
{
    const QFontMetrics fm(layoutSchrift(f, QFont()));
    // Width is 20 units of icon space, plus the label, plus 40 units for the shortcut and arrow,
    // with at least 120 units: without a form, a 50-pixel label gives max(110, 120) = 120. The
    // shortcut text itself is not measured.
    const int w =
        std::max(U(f, 20) + fm.horizontalAdvance(MenueAnzeigeText(ohneMnemonik(e.caption))) + U(f, 40), U(f, 120));
    // Separators are 5 units high. Other items are 1.3 times the font height, rounded, so a font
    // height of 16 gives 21.
    const int h = e.caption == QLatin1String("-") ? U(f, 5) : int(std::nearbyint(1.3 * fm.height()));
    return {w, h};
}

QSize GlobPopupMeasureItemallg(const TMenueEintrag& e, ThpForm* f)
{
    const QFontMetrics fm(layoutSchrift(f, QFont()));
    // The general pair has no minimum width and no separator height.
    return {U(f, 20) + fm.horizontalAdvance(MenueAnzeigeText(ohneMnemonik(e.caption))),
            int(std::nearbyint(1.3 * fm.height()))};
}

void GlobPopupDrawItem(const TMenueEintrag& e, TCanvas& c, const TRect& r, bool Selected, ThpForm* f)
{
    // The canvas state is restored on both exits, the separator exit included.
    const TCanvas::State gesichert = c.saveState();
    const QString text = MenueAnzeigeText(ohneMnemonik(e.caption));
    const TMenueFarben fa = MenueFarben(e, Selected, false);
    zeichneGrund(c, r, fa, f);
    ZeichneMenueIcon(e, r, f, c);
    // Text starts 42 units in (2 + 40), to the right of the icon at 20 units.
    const TRect bereich{r.Left + U(f, 2) + U(f, 40), r.Top + U(f, 1), r.Right - U(f, 1), r.Bottom - U(f, 1)};
    if (text == QLatin1String("-")) {
        c.Pen = {clSilver, 1, TPenStyle::psSolid};
        // The separator line is drawn 3 units below the top, from the text area to the right edge.
        c.MoveTo(bereich.Left, r.Top + U(f, 3));
        c.LineTo(r.Right, r.Top + U(f, 3));
        c.restoreState(gesichert);
        return;
    }
    c.Font = layoutSchrift(f, c.Font);
    c.FontColor = fa.schrift;
    c.Brush.Style = TBrushStyle::bsClear;
    // Centred vertically using the height of "X".
    const int y = r.Top + (r.Height() - c.TextHeight(QStringLiteral("X"))) / 2;
    QPainter* p = c.painter();
    p->save();
    // Clipping to the text area keeps long labels off the frame.
    p->setClipRect(bereich.toQRect(), Qt::IntersectClip);
    c.TextOut(bereich.Left + U(f, 3), y, text);
    const QString kurz = e.caption.section(QLatin1Char('\t'), 1);
    // The shortcut is right-aligned, leaving 24 units for the submenu arrow.
    if (!kurz.isEmpty()) c.TextOut(r.Right - U(f, 24) - c.TextWidth(kurz), y, kurz);
    p->restore();
    if (e.untermenue || MenueIstUntermenue(e.caption)) {
        const QFont alt = c.Font;
        // The arrow glyph is drawn in Arial and the previous font restored afterwards.
        c.Font.setFamily(QStringLiteral("Arial"));
        c.TextOut(r.Right - U(f, 20), r.Top + (r.Height() - c.TextHeight(QStringLiteral("X"))) / 2,
                  QString(QChar(0x25BA)));
        c.Font = alt;
    }
    c.restoreState(gesichert);
}

void GlobPopupDrawItemallg(const TMenueEintrag& e, TCanvas& c, const TRect& r, bool Selected, ThpForm* f,
                           bool DatumZeichen)
{
    const TCanvas::State gesichert = c.saveState();
    const TMenueFarben fa = MenueFarben(e, Selected, true);
    zeichneGrund(c, r, fa, f);
    // The general pair has no icon area; text starts 3 units from the top-left corner and is not
    // centred.
    const TRect bereich{r.Left, r.Top + U(f, 1), r.Right - U(f, 1), r.Bottom - U(f, 1)};
    c.Font = layoutSchrift(f, c.Font);
    c.FontColor = fa.schrift;
    c.Brush.Style = TBrushStyle::bsClear;
    QPainter* p = c.painter();
    p->save();
    p->setClipRect(bereich.toQRect(), Qt::IntersectClip);
    c.TextOut(r.Left + U(f, 3), r.Top + U(f, 3), MenueAnzeigeText(ohneMnemonik(e.caption), DatumZeichen));
    p->restore();
    c.restoreState(gesichert);
}

bool ZeichneMenueIcon(const TMenueEintrag& e, const TRect& r, ThpForm* f, TCanvas& c)
{
    const QString caption = ohneMnemonik(e.caption);
    const int I = MenueIconIndex(caption);
    if (I >= 0) {
        // A caption found in the table draws nothing without image resources and never falls
        // through to the QSL boxes.
        if (!oBildressourcen) return false;
        const bool pv5 = oLayout && oLayout->layoutPv5();
        QImage bild;
        int y = r.Top + U(f, 2);
        // The Pv5 look centres the icon vertically and uses the row's own picture when it has one;
        // its x offset of 20 is not scaled.
        if (pv5) {
            y = r.Top + (r.Height() - c.TextHeight(QStringLiteral("X"))) / 2 + 1;
            bild = MenueIconHatBild(I) ? MenueBild(I) : MenueListenBild(I);
        } else {
            bild = MenueListenBild(I);
        }
        if (bild.isNull()) return false;
        // Disabled items get a greyed copy, except the Pv5 look's own pictures.
        if (!e.enabled && !(pv5 && MenueIconHatBild(I))) bild = TFormBildressourcen::Ausgegraut(bild);
        c.Draw(r.Left + (pv5 ? 20 : U(f, 20)), y, bild);
        return true;
    }
    // QSL marker boxes.
    if (!oSetups) return false;
    const ToSetupQSL& q = oSetups->QSL;
    const TCanvas::State gesichert = c.saveState();
    // A 15 x 15 unit box 20 units in, with a 7 x 7 unit inner square for the sent mark.
    const TRect box{r.Left + U(f, 20), r.Top + U(f, 2), r.Left + U(f, 35), r.Top + U(f, 17)};
    const TRect innen{r.Left + U(f, 24), r.Top + U(f, 6), r.Left + U(f, 31), r.Top + U(f, 13)};
    auto marke = [](const char* art, QChar z) {
        // Builds a mark caption from a kind and one character: the kind, " = ", and the character
        // between spaces inside double quotes.
        return QStringLiteral("%1 = \" %2 \"").arg(QLatin1String(art)).arg(z);
    };
    bool gezeichnet = false;
    // Five QSL slots are tried, and the first match ends the loop. The 'N' captions are checked
    // inside the loop, so they already match at slot 0. The branch order decides which one wins
    // when two mark captions coincide.
    for (int i = 0; i < 5 && !gezeichnet; ++i) {
        if (caption == marke("QSLr", q.QSLbestaetigt[i])) {
            c.Pen = {clBlack, 1, TPenStyle::psSolid};
            c.Brush = {q.QSLfarbe_gc[i], TBrushStyle::bsSolid};
            c.Rectangle(box);
            gezeichnet = true;
        } else if (caption == marke("QSLr", QLatin1Char('N'))) {
            c.Pen = {clBlack, 1, TPenStyle::psSolid};
            c.Brush.Style = TBrushStyle::bsClear;
            c.Rectangle(box);
            gezeichnet = true;
        } else if (caption == marke("QSLs", q.QSLversenden[i])) {
            c.Pen = {q.QSLfarbe_gc[i], 1, TPenStyle::psSolid};
            c.Brush.Style = TBrushStyle::bsClear;
            c.Rectangle(box);
            gezeichnet = true;
        } else if (caption == marke("QSLs", q.QSLgesendet[i]) || caption == marke("QSLs", QLatin1Char('N'))) {
            // A sent mark fills the inner square in the slot's colour, while the 'N' caption fills
            // it grey.
            const bool gesendet = caption == marke("QSLs", q.QSLgesendet[i]);
            c.Pen = {clBlack, 1, TPenStyle::psSolid};
            c.Brush.Style = TBrushStyle::bsClear;
            c.Rectangle(box);
            c.Brush = {gesendet ? q.QSLfarbe_gc[i] : clGray, TBrushStyle::bsSolid};
            c.FillRect(innen);
            gezeichnet = true;
        }
    }
    c.restoreState(gesichert);
    return gezeichnet;
}

QList<int> MenueSpaltenUmbrueche(int anzahl, int jeSpalte)
{
    QList<int> l;
    // A non-positive column size gives no breaks. With 25 items and 10 per column, the result is
    // [10, 20]; with exactly 10 items it is empty.
    if (jeSpalte <= 0) return l;
    for (int i = jeSpalte; i < anzahl; i += jeSpalte)
        l << i;
    return l;
}

// ---- the menu style -------------------------------------------------------------------------------------------

ThpMenueStil::ThpMenueStil(ThpForm* f, bool allg, bool datumZeichen) : m_form(f), m_allg(allg), m_datum(datumZeichen) {}

namespace {

TMenueEintrag eintragAus(const QStyleOptionMenuItem* mi)
{
    TMenueEintrag e;
    e.caption = mi->text;
    e.enabled = mi->state.testFlag(QStyle::State_Enabled);
    // Only checkable items can count as checked.
    e.checked = mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked;
    e.untermenue = mi->menuItemType == QStyleOptionMenuItem::SubMenu;
    // A separator with text is a section heading and is disabled; an empty one becomes the "-"
    // caption.
    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        if (mi->text.isEmpty()) {
            e.caption = QStringLiteral("-");
        } else {
            e.header = true;
            e.enabled = false; // a heading is not chosen
        }
    }
    return e;
}

} // namespace

void ThpMenueStil::drawControl(ControlElement ce, const QStyleOption* o, QPainter* p, const QWidget* w) const
{
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
    if (ce != CE_MenuItem || !mi) {
        QProxyStyle::drawControl(ce, o, p, w);
        return;
    }
    const TMenueEintrag e = eintragAus(mi);
    TCanvas c(p);
    c.Font = mi->font;
    const TRect r = TRect::fromQRect(mi->rect);
    // Disabled items are never drawn as selected.
    const bool selected = mi->state.testFlag(State_Selected) && e.enabled;
    if (m_allg) {
        // In the general pair a separator is only a white fill with no line.
        if (e.caption == QLatin1String("-")) {
            c.Brush = {clWhite, TBrushStyle::bsSolid};
            c.FillRect(r);
            return;
        }
        GlobPopupDrawItemallg(e, c, r, selected, m_form, m_datum);
    } else {
        GlobPopupDrawItem(e, c, r, selected, m_form);
    }
}

QSize ThpMenueStil::sizeFromContents(ContentsType ct, const QStyleOption* o, const QSize& s, const QWidget* w) const
{
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
    if (ct != CT_MenuItem || !mi) return QProxyStyle::sizeFromContents(ct, o, s, w);
    const TMenueEintrag e = eintragAus(mi);
    return m_allg ? GlobPopupMeasureItemallg(e, m_form) : GlobPopupMeasureItem(e, m_form);
}

int ThpMenueStil::pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const
{
    // Menu margins and the panel frame are 1 pixel, so the drawn items reach almost to the menu
    // border.
    if (m == PM_MenuHMargin || m == PM_MenuVMargin || m == PM_MenuPanelWidth) return 1;
    return QProxyStyle::pixelMetric(m, o, w);
}

void hpMenueEigenGezeichnet(QMenu* m, ThpForm* f, bool allg, bool datumZeichen)
{
    if (!m) return;
    // The style is parented to its menu, so it is deleted with it; each submenu gets its own style
    // through the recursion.
    auto* stil = new ThpMenueStil(f, allg, datumZeichen);
    stil->setParent(m);
    m->setStyle(stil);
    for (QAction* a : m->actions())
        if (a->menu()) hpMenueEigenGezeichnet(a->menu(), f, allg, datumZeichen);
}

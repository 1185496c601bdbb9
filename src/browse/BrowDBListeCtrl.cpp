// The owner-drawn list display: cell sizes by view, paging, keys, mouse, rubber band and the painting of the
// cells from the data set's row accessor.
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowSelect.h"
#include "browse/hpBrow.h"
#include "core/ProgrammFkt.h"
#include "core/ToSetups.h"
#include "platform/VirtualKeys.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/hpForm.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <cmath>

namespace {

// A text as a cell may show it: control characters as blanks, and no more than a cell can ever hold.
QString zellSicher(const QString& s)
{
    constexpr int kMax = 400;
    bool sauber = s.size() <= kMax;
    for (int i = 0; sauber && i < s.size(); ++i)
        sauber = s[i].unicode() >= 0x20 && s[i].unicode() != 0x7F;
    if (sauber) return s;
    QString r = s.left(kMax);
    for (QChar& c : r)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
    return r;
}

// Text in a rectangle, on one line, cut with "…" when too wide; never outside the rectangle.
void textIn(TBrowZellTexte& texte, QPainter& p, const QRect& r, const QString& s, Qt::Alignment a)
{
    if (r.width() < 2 || r.height() < 2) return;
    const QString t = texte.gekuerzt(p.font(), zellSicher(s), Qt::ElideRight, r.width());
    texte.zeichne(p, r, int(a | Qt::AlignVCenter | Qt::TextSingleLine), t);
}

} // namespace

TBrowListeFlaeche::TBrowListeFlaeche(ThpBrowDBListeCtrl* ctrl, QWidget* parent)
    : ThpPaintDBCtrlGrid(parent), m_ctrl(ctrl)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBrowListeFlaeche::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    m_ctrl->paint(p, e->rect());
}

void TBrowListeFlaeche::resizeEvent(QResizeEvent* e)
{
    ThpPaintDBCtrlGrid::resizeEvent(e);
    m_ctrl->ResizeBrow();
}

ThpBrowDBListeCtrl::ThpBrowDBListeCtrl(ThpBrow* o) : QObject(o), owner(o)
{
    MitColorSpalte = oSetups && oSetups->Layout.MitSpaltenColorAllg;
}

ThpBrowDBListeCtrl::~ThpBrowDBListeCtrl() = default;

void ThpBrowDBListeCtrl::InitBrow()
{
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(QStringLiteral("ThpBrowDBListeCtrl.InitBrow in"));
    DBControl = new TBrowListeFlaeche(this, owner->GridUntergrund());
    DBControl->hide();
    DBControl->installEventFilter(this);
    bool geaendert = false;
    SetDBListeHeaderPanelGroesse(true, geaendert);
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(QStringLiteral("ThpBrowDBListeCtrl.InitBrow out"));
}

int ThpBrowDBListeCtrl::skal(int v) const
{
    ThpForm* f = owner->GetSkalForm();
    return f ? f->Wert2ScreenX(v, false, enumFontFaktor::eFontFaktorUndef) : v;
}

int ThpBrowDBListeCtrl::skalHoehe(int v) const
{
    ThpForm* f = owner->GetSkalForm();
    return f ? f->Wert2ScreenX(v, false, enumFontFaktor::eFontFaktorHeight) : v;
}

void ThpBrowDBListeCtrl::SetDBListeHeaderPanelGroesse(bool grossklein, bool& resized)
{
    resized = false;
    headpanelklein = !grossklein;
    int h = skalHoehe(40);
    if (headpanelklein) {
        // Compact: one and a half compact rows when their height is known, else 30.
        h = skalHoehe(30);
        if (DefaultrowheightUnskaliert > 0) {
            double d = DefaultrowheightUnskaliert * 1.5 * LiRowheightfaktor;
            if (RowheightScale > 0.1) d *= RowheightScale;
            h = skal(int(std::nearbyint(d)));
        }
    }
    h = qMax(1, h);
    if (h == m_kopfHoehe) return;
    m_kopfHoehe = h;
    resized = true;
    ResizeBrow();
}

void ThpBrowDBListeCtrl::SetDefaultRowHeightFaktor(int h_unskaliert, double FScale, double Rowheightfaktor)
{
    const bool anders =
        h_unskaliert != DefaultrowheightUnskaliert || FScale != RowheightScale || Rowheightfaktor != LiRowheightfaktor;
    DefaultrowheightUnskaliert = h_unskaliert;
    RowheightScale = FScale;
    LiRowheightfaktor = Rowheightfaktor;
    if (!headpanelklein || !anders) return;
    bool resized = false;
    SetDBListeHeaderPanelGroesse(false, resized);
    if (!resized) ResizeBrow();
}

void ThpBrowDBListeCtrl::SetDBListeColor(TColor rectbrushcolorallg1, TColor rectpencolorallg1, TColor linepencolorallg1,
                                         TColor fontcolorallg1, TColor rectbrushcolorallg2, TColor rectpencolorallg2,
                                         TColor linepencolorallg2, TColor fontcolorallg2, TColor rectbrushcolorcurrent,
                                         TColor rectpencolorcurrent, TColor linepencolorcurrent,
                                         TColor fontcolorcurrent, TColor rectbrushcolormark, TColor rectpencolormark,
                                         TColor linepencolormark, TColor fontcolormark, bool aliniens, bool alinienw,
                                         bool mitcolorspalte)
{
    farbeAllg1 = {rectbrushcolorallg1, rectpencolorallg1, linepencolorallg1, fontcolorallg1};
    farbeAllg2 = {rectbrushcolorallg2, rectpencolorallg2, linepencolorallg2, fontcolorallg2};
    farbeCurrent = {rectbrushcolorcurrent, rectpencolorcurrent, linepencolorcurrent, fontcolorcurrent};
    farbeMark = {rectbrushcolormark, rectpencolormark, linepencolormark, fontcolormark};
    liniens = aliniens;
    linienw = alinienw;
    MitColorSpalte = mitcolorspalte;
    colorsuebergeben = true;
}

void ThpBrowDBListeCtrl::zellFarben(TDBListeZelle& c) const
{
    const bool hervor = c.aktuell || c.markiert;
    const int reihe = c.index / qMax(1, m_cols), spalte = c.index % qMax(1, m_cols);
    const enumbrLayoutInhalt l = owner->brLayout;
    // The rows of the short and list views leave their last pixel row free (for the line under them).
    c.reserveUnten = l == ebrLayoutKurz || l >= ebrLayoutListe1 ? 1 : 0;
    if (!colorsuebergeben) {
        // The list's own colours: the settings' row colours, the mark colour for the current and marked records.
        const QColor set1 = GlobListenColor ? vcl::toQColor(GlobListenColor) : QColor(Qt::white);
        const QColor set2 = GlobListenColor2 ? vcl::toQColor(GlobListenColor2) : QColor(242, 242, 242);
        bool zweiter = false;
        if (l == ebrLayoutKurz)
            zweiter = (reihe + spalte) % 2 == 1;
        else if (l >= ebrLayoutListe1)
            zweiter = c.index % 2 == 0;
        c.hinter = hervor    ? (GlobMarkierColor ? vcl::toQColor(GlobMarkierColor) : QColor(168, 202, 236))
                   : zweiter ? set2
                             : set1;
        if (c.maus && !hervor) c.hinter = c.hinter.darker(106);
        c.schrift = GlobListenSchriftColor ? vcl::toQColor(GlobListenSchriftColor) : QColor(Qt::black);
        return;
    }
    // The given sets: the marked and current records in the mark colours, the cell under the mouse in the
    // current colours, the others alternating (the short view like a chessboard); the thumbnails show the
    // current record in the current colours.
    const TDBListeFarbSatz* f = &farbeAllg1;
    if (l == ebrLayoutKurz || l >= ebrLayoutListe1) {
        if (hervor)
            f = &farbeMark;
        else if (c.index == LastIndexMouseover)
            f = &farbeCurrent;
        else if (l == ebrLayoutKurz ? (reihe + spalte) % 2 == 1 : c.index % 2 == 0)
            f = &farbeAllg2;
    } else if (c.aktuell) {
        f = &farbeCurrent;
    } else if (c.markiert) {
        f = &farbeMark;
    }
    c.hinter = vcl::toQColor(f->brush);
    // A text in its fill's own colour could not be read: it takes the colour that contrasts with the fill.
    c.schrift = vcl::toQColor(f->font == f->brush ? ToGrafik().GetColorSchwarzWeiss_gc(f->brush) : f->font);
    c.linieUnten = linienw;
    c.linienSpalten = liniens;
    c.linienFarbe = vcl::toQColor(f->linie);
}

void ThpBrowDBListeCtrl::Reinit_()
{
    if (inreinit) return;
    inreinit = true;
    // The line spacing: the list's narrow-row setting, else the large spacing of all lists.
    int e = 0;
    if (oSetups) {
        const auto& l = oSetups->Layout;
        e = owner->BrowHatEngeZeilen() ? (l.zeilenabstandAltUndLog & 0xFF) : (l.zeilenabstandgrossAllg ? 1 : 0);
    }
    const auto faktor = [](int h, double f) { return int(std::nearbyint(h * f)); };
    int w = AktListeItemWidth, h = AktListeItemHeight;
    switch (owner->brLayout) {
    case ebrLayoutKurz:
        w = 350;
        h = e == 0 ? 30 : e == 2 ? 50 : e == 3 ? 70 : 40;
        break;
    case ebrLayoutIcons:
        w = 310;
        h = 220;
        break;
    case ebrLayoutListe1:
    case ebrLayoutListe2:
    case ebrLayoutListe3: {
        const int n = owner->brLayout - ebrLayoutListe1;
        w = n == 0   ? owner->brLayoutListe1ItemWidth
            : n == 1 ? owner->brLayoutListe2ItemWidth
                     : owner->brLayoutListe3ItemWidth;
        h = n == 0   ? owner->brLayoutListe1ItemHeight
            : n == 1 ? owner->brLayoutListe2ItemHeight
                     : owner->brLayoutListe3ItemHeight;
        if (h <= 0) h = n == 0 ? 40 : 50; // a list view without a design height still shows its rows
        if (e == 0) {
            h = faktor(h, 0.85);
            if (n == 0 && !owner->BrowHatEngeZeilen()) h = faktor(h, 0.75);
        } else if (e == 2) {
            h = faktor(h, 1.2);
        } else if (e == 3) {
            h = faktor(h, 1.6);
        }
        break;
    }
    default:
        break;
    }
    // Compact rows: from the default row height and its factor.
    if (headpanelklein && DefaultrowheightUnskaliert > 0) {
        if (owner->brLayout == ebrLayoutKurz) {
            h = faktor(DefaultrowheightUnskaliert, LiRowheightfaktor);
        } else if (owner->brLayout >= ebrLayoutListe1) {
            h = DefaultrowheightUnskaliert;
            if (LiRowheightfaktor > 0) h = faktor(DefaultrowheightUnskaliert, LiRowheightfaktor);
        }
    }
    if ((owner->brLayout == ebrLayoutKurz || owner->brLayout >= ebrLayoutListe1) && RowheightScale > 0.1)
        h = faktor(h, RowheightScale);
    if (owner->browmax && (owner->brLayout == ebrLayoutKurz || owner->brLayout >= ebrLayoutListe1)) h = 24;
    AktListeItemWidth = w;
    AktListeItemHeight = h;
    ResizeBrow();
    inreinit = false;
}

void ThpBrowDBListeCtrl::ResizeBrow()
{
    if (!DBControl) return;
    const int W = DBControl->width(), H = DBControl->height();
    // The list views have a header line with the column captions.
    m_kopfH = owner->brLayout >= ebrLayoutListe1 ? m_kopfHoehe : 0;
    const int A = qMax(0, H - m_kopfH);
    if (AktListeItemWidth < 1) {
        // One full-width column; narrow panels get taller rows (the columns wrap).
        int h = qMax(1, skal(AktListeItemHeight > 0 ? AktListeItemHeight : 24));
        const int n = owner->brLayout >= ebrLayoutListe1 ? owner->brLayout - ebrLayoutListe1 : -1;
        if (n >= 0) {
            const auto& bp = owner->brLayoutListeBreakpoints[size_t(n)];
            if (bp[2] > 0 && W < bp[2]) h = 3 * h + int(std::nearbyint(0.7 * h));
            if (bp[1] > 0 && W < bp[1]) h = 2 * h + int(std::nearbyint(0.7 * h));
            if (bp[0] > 0 && W < bp[0]) h = h + int(std::nearbyint(0.7 * h));
        }
        m_cols = 1;
        m_panelW = qMax(1, W);
        m_panelH = qMax(1, h);
    } else {
        m_panelW = qMax(1, skal(AktListeItemWidth));
        m_panelH = qMax(1, skal(qMax(1, AktListeItemHeight)));
        // Narrower than one cell: still one column (its cell is cut at the control's edge).
        m_cols = qMax(1, W / m_panelW);
    }
    m_rows = qMax(1, A / m_panelH);
    DBControl->ColCount = m_cols;
    DBControl->RowCount = m_rows;
    CellcountsInitialisiert = true;
    folgeCursor();
}

int ThpBrowDBListeCtrl::maxOben() const
{
    const int n = m_ds ? m_ds->RecordCount() : 0;
    if (n <= 0) return 0;
    const int zeilen = (n + m_cols - 1) / m_cols;
    return qMax(0, zeilen - m_rows) * m_cols;
}

void ThpBrowDBListeCtrl::setzeOben(int o)
{
    o = qBound(0, o, maxOben());
    o -= o % m_cols;
    if (o != m_oben) {
        m_oben = o;
        Neuzeichnen();
    }
}

void ThpBrowDBListeCtrl::folgeCursor()
{
    const int p = m_ds ? m_ds->pos() : -1;
    int o = m_oben;
    if (p < 0) {
        o = 0;
    } else if (p < m_oben) {
        o = p - p % m_cols;
    } else if (p >= m_oben + m_cols * m_rows) {
        o = (p / m_cols - m_rows + 1) * m_cols;
    }
    setzeOben(o);
    Neuzeichnen();
}

int ThpBrowDBListeCtrl::schritt(int n)
{
    if (!m_ds || !m_ds->Active()) return 0;
    const int vorher = m_oben;
    const int bewegt = m_ds->MoveBy(n);
    // The page moves with the cursor, so that the current record keeps its place on the screen.
    setzeOben(vorher + bewegt - (vorher + bewegt) % m_cols);
    folgeCursor();
    return bewegt;
}

void ThpBrowDBListeCtrl::FirstPage()
{
    if (!m_ds) return;
    m_ds->First();
    folgeCursor();
}
void ThpBrowDBListeCtrl::LastPage()
{
    if (!m_ds) return;
    m_ds->Last();
    folgeCursor();
}
void ThpBrowDBListeCtrl::PageDown()
{
    schritt(qMax(1, m_rows - 1) * m_cols);
}
void ThpBrowDBListeCtrl::PageUp()
{
    schritt(-qMax(1, m_rows - 1) * m_cols);
}
void ThpBrowDBListeCtrl::LineDown()
{
    schritt(m_cols);
}
void ThpBrowDBListeCtrl::LineUp()
{
    schritt(-m_cols);
}
void ThpBrowDBListeCtrl::PageRight()
{
    // In the first list view the columns wider than the cell shift first.
    if (owner->brLayout != ebrLayoutIcons && ListeNachRechts()) return;
    schritt(1);
}
void ThpBrowDBListeCtrl::PageLeft()
{
    if (owner->brLayout != ebrLayoutIcons && ListeNachLinks()) return;
    schritt(-1);
}

bool ThpBrowDBListeCtrl::iProcessPostCommand(Qt::KeyboardModifiers mods, int vk)
{
    // Left and Right page sideways; Ctrl with Shift widens the marks as Shift does.
    static constexpr TBrowTastenArt kArt{.seitwaerts = true, .strgUmschaltWieUmschalt = true};
    const vcl::TShiftState st = vcl::ShiftState(mods);
    if (browTasteAusfuehren(*this, st, vcl::TKeyCode(vk), kArt)) {
        if (st & vcl::ssShift) Neuzeichnen();
        return true;
    }
    if (st & (vcl::ssShift | vcl::ssAlt | vcl::ssCtrl)) return false;
    switch (vk) {
    case vcl::VK_DELETE:
        if (DBControl && DBControl->hasFocus()) {
            owner->iLoeschen_Datensatz();
            return true;
        }
        return false;
    case vcl::VK_RETURN:
        if (owner->OnBrowEnter) {
            owner->OnBrowEnter();
            return true;
        }
        return false;
    default:
        return false;
    }
}

QRect ThpBrowDBListeCtrl::zellRect(int index) const
{
    const int c = index % m_cols, r = index / m_cols;
    return QRect(c * m_panelW, m_kopfH + r * m_panelH, m_panelW, m_panelH);
}

int ThpBrowDBListeCtrl::indexAt(int x, int y) const
{
    if (!m_ds || !CellcountsInitialisiert || x < 0 || y < m_kopfH) return -1;
    const int c = x / m_panelW, r = (y - m_kopfH) / m_panelH;
    if (c >= m_cols || r >= m_rows) return -1;
    const int p = m_oben + r * m_cols + c;
    return p < m_ds->RecordCount() ? p : -1;
}

qint64 ThpBrowDBListeCtrl::getRefFromXY(int x, int y)
{
    if (arrZellen.empty()) return -1;
    const int c = qMax(0, x) / m_panelW, r = qMax(0, y - m_kopfH) / m_panelH;
    const int index = r * m_cols + qMin(c, m_cols - 1);
    LastIndexMouseover = index;
    for (const TZellenArrayCtrl& z : arrZellen)
        if (z.index == index) return z.hrowID;
    return arrZellen.back().hrowID;
}

void ThpBrowDBListeCtrl::ErstelleArrMarkierungImBereich(int maxleft, int maxtop, int maxright, int maxbottom,
                                                        int aktleft, int akttop, int aktright, int aktbottom)
{
    arrMarkierung.clear();
    if (!m_ds || !CellcountsInitialisiert) return;
    // The cells of the page as they are painted (a list narrower than a cell still has one column of them).
    const QRect max = QRect(QPoint(maxleft, maxtop), QPoint(maxright, maxbottom)).normalized();
    const QRect akt = QRect(QPoint(aktleft, akttop), QPoint(aktright, aktbottom)).normalized();
    const int n = qMin(qMax(1, m_cols) * qMax(1, m_rows), m_ds->RecordCount() - m_oben);
    for (int i = 0; i < n; ++i) {
        const QRect r = zellRect(i);
        const qint64 id = m_ds->idAt(m_oben + i);
        if (id <= 0) continue;
        if (r.intersects(akt))
            arrMarkierung.push_back({i, id, true, QString()});
        else if (r.intersects(max))
            arrMarkierung.push_back({i, id, false, QString()});
    }
}

void ThpBrowDBListeCtrl::markiereImBand(const QRect& vorher, const QRect& jetzt)
{
    if (!m_ds || !owner->Browinternselect) return;
    const QRect beide = vorher.united(jetzt);
    ErstelleArrMarkierungImBereich(beide.left(), beide.top(), beide.right(), beide.bottom(), jetzt.left(), jetzt.top(),
                                   jetzt.right(), jetzt.bottom());
    for (const TZellenArrayCtrl& z : arrMarkierung) {
        const bool ist = owner->internselect_istmarkiert_FindRef(z.hrowID);
        if (z.mark && !ist) owner->Browinternselect->markiere_Current(z.hrowID, 1);
        if (!z.mark && ist) owner->Browinternselect->markiere_Current(z.hrowID, 0);
    }
    Neuzeichnen();
}

std::vector<ThpBrowDBListeCtrl::TSpalte> ThpBrowDBListeCtrl::spalten() const
{
    if (std::vector<TSpalte> eigene = spaltenAusUeberschrift(); !eigene.empty()) return eigene;
    std::vector<TSpalte> r;
    TBrowModel* m = owner->gridCtrl() ? owner->gridCtrl()->model() : nullptr;
    if (!m) return r;
    const auto& sp = m->spalten();
    for (size_t i = 0; i < sp.size(); ++i) {
        TSpalte s;
        s.caption = sp[i].caption;
        s.feld = sp[i].feld;
        s.rechts = sp[i].rechts;
        s.breite = qMax(0, owner->GridColWidths(int(i), false, false));
        s.key = i < owner->brCol2Key.size() ? owner->brCol2Key[i] : 0;
        r.push_back(s);
    }
    // In the list views the columns share the cell: narrow columns are widened (up to three times) so that
    // together they fill it.
    if (owner->brLayout >= ebrLayoutListe1 && !r.empty()) {
        int summe = 0;
        for (const TSpalte& s : r)
            summe += qMax(1, s.breite);
        const int platz = m_panelW - 2 * skal(4);
        if (summe > 0 && summe < platz) {
            const double f = qMin(3.0, double(platz) / summe);
            for (TSpalte& s : r)
                s.breite = int(qMax(1, s.breite) * f);
        }
    }
    return r;
}

bool ThpBrowDBListeCtrl::kopfKlick(int x, int y)
{
    if (m_kopfH <= 0 || y >= m_kopfH || y < 0) return false;
    int links = kopfLinks();
    for (const TSpalte& s : spalten()) {
        const int b = qMax(1, s.breite);
        if (x >= links && x < links + b) {
            if (s.key == 0) return false;
            for (int j = 0; j < owner->SortListItemsCount(); ++j) {
                QString l, h;
                if (owner->SortList2Key(j, l, h) == s.key) {
                    owner->sortlistitemindexmanuell = j;
                    owner->ResetBrow(j, 0, QString(), QString(), true, true);
                    return true;
                }
            }
            return false;
        }
        links += b;
    }
    return false;
}

QString ThpBrowDBListeCtrl::zellText(int pos)
{
    return zellText(pos, spalten());
}

QString ThpBrowDBListeCtrl::zeilenText(qint64 id) const
{
    if (!owner->OnBuildRow) return QString();
    RowRec rr;
    rr.Ref = int32_t(id);
    owner->OnBuildRow(rr);
    return rr.Row;
}

QString ThpBrowDBListeCtrl::zellText(int pos, const std::vector<TSpalte>& sp)
{
    if (!m_ds) return QString();
    const TBrowZeile* z = m_ds->zeile(pos);
    if (!z) return QString();
    if (QString zeile = zeilenText(z->id); !zeile.isEmpty()) return zeile;
    // Without a row text: the list's values, each in a part as wide as its column.
    QString text;
    for (size_t i = 0; i < sp.size(); ++i) {
        text += TBrowModel::zellText(m_ds->wert(pos, sp[i].feld));
        if (i + 1 < sp.size()) {
            text += QLatin1Char('[');
            text += QString::number(qBound(4, sp[i].breite / 8, 30));
            text += QLatin1Char(']');
        }
    }
    return text;
}

void ThpBrowDBListeCtrl::Neuzeichnen()
{
    if (DBControl) DBControl->update();
}

void ThpBrowDBListeCtrl::paint(QPainter& p, const QRect& bereich)
{
    const QColor grund(Qt::white);
    // The standard painting fills each cell it paints and the header fills its line: the background is
    // filled only where neither paints. A row painter of the owner paints on the filled background.
    const bool selbst = !OnPaintZelle;
    QRegion frei(bereich);
    if (!selbst) p.fillRect(bereich, grund);
    arrZellenalt.swap(arrZellen);
    arrZellen.clear();
    seiteVorbereiten(p);
    if (m_kopfH > 0) {
        kopfZeichnen(p);
        frei -= QRect(0, 0, DBControl ? DBControl->width() : 0, m_kopfH);
    }
    if (m_ds && m_ds->Active() && !m_ds->IsEmpty() && CellcountsInitialisiert) {
        const int n = m_cols * m_rows;
        const int aktuell = m_ds->pos();
        // The owner's colour sets, once for the page.
        if (OnGetColors) OnGetColors();
        for (int i = 0; i < n; ++i) {
            const int pos = m_oben + i;
            if (pos >= m_ds->RecordCount()) break;
            const TBrowZeile* z = m_ds->zeile(pos);
            if (!z) continue;
            ++zeilenZugriffe;
            TDBListeZelle c;
            c.index = i;
            c.pos = pos;
            c.rect = zellRect(i);
            c.aktuell = pos == aktuell;
            c.markiert = owner->Browinternselect && owner->internselect_istmarkiert_FindRef(z->id);
            c.maus = i == LastIndexMouseover;
            zellFarben(c);
            arrZellen.push_back({i, z->id, c.markiert, QString()});
            if (!c.rect.intersects(bereich)) continue;
            p.save();
            p.setClipRect(c.rect);
            const TBrowZeilenZugriff zz(*m_ds, *z);
            if (OnPaintZelle) {
                OnPaintZelle(p, zz, c);
            } else {
                standardZelle(p, zz, c);
                frei -= c.rect;
            }
            if (owner->Browinternselect) owner->Browinternselect->ZeichneImg(p, c.rect);
            p.restore();
        }
    }
    if (selbst)
        for (const QRect& r : frei)
            p.fillRect(r, grund);
    m_seite.spalten.clear();
}

void ThpBrowDBListeCtrl::seiteVorbereiten(QPainter& p)
{
    m_seite.spalten = spalten();
    m_seite.felder.clear();
    for (const TSpalte& s : m_seite.spalten)
        m_seite.felder.push_back(m_ds ? m_ds->feldIndex(s.feld) : -1);
    m_seite.duenn = m_seite.fett = p.font();
    m_seite.duenn.setBold(false);
    m_seite.fett.setBold(true);
    m_seite.xBreite = qMax(1, p.fontMetrics().horizontalAdvance(QLatin1Char('X')));
    m_seite.zeilenHoehe = p.fontMetrics().height();
}

QString ThpBrowDBListeCtrl::spaltenText(const TBrowZeilenZugriff& z, int pos, size_t i)
{
    const int f = m_seite.felder[i];
    return TBrowModel::zellText(f >= 0 ? z.wert(f) : m_ds->wert(pos, m_seite.spalten[i].feld));
}

void ThpBrowDBListeCtrl::kopfZeichnen(QPainter& p)
{
    const QRect kopf(0, 0, DBControl ? DBControl->width() : 0, m_kopfH);
    p.save();
    p.setClipRect(kopf);
    p.fillRect(kopf, QColor(230, 230, 230));
    p.setFont(m_seite.fett);
    p.setPen(Qt::black);
    int links = kopfLinks();
    const QFontMetrics fm(p.font());
    for (const TSpalte& s : m_seite.spalten) {
        const int b = qMax(1, s.breite);
        // A column that reaches past the list's right edge shows its caption in the part that is visible, as its
        // cells do: on two lines where one does not hold it, shortened only where two do not either.
        const QRect r(links, 0, qMin(b, kopf.width() - links) - skal(6), m_kopfH);
        const Qt::Alignment a = s.rechts ? Qt::AlignRight : Qt::AlignLeft;
        const int umbruch = int(a | Qt::AlignVCenter | Qt::TextWordWrap);
        const QRect zweiZeilen = fm.boundingRect(r, umbruch, s.caption);
        if (r.width() > 1 && fm.horizontalAdvance(s.caption) > r.width() && zweiZeilen.width() <= r.width() &&
            zweiZeilen.height() <= r.height())
            p.drawText(r, umbruch, s.caption);
        else
            textIn(m_texte, p, r, s.caption, a);
        links += b;
        if (links >= kopf.width()) break;
    }
    p.restore();
}

void ThpBrowDBListeCtrl::standardZelle(QPainter& p, const TBrowZeilenZugriff& z, const TDBListeZelle& c)
{
    const QRect r = c.rect;
    if (c.reserveUnten > 0 && !c.linieUnten) p.fillRect(r, Qt::white); // a line fills the last row otherwise
    p.fillRect(r.adjusted(0, 0, 0, -c.reserveUnten), c.hinter);
    if (owner->brLayout >= ebrLayoutListe1) spaltenBand(p, c, m_seite.spalten);
    p.setPen(c.schrift);
    const int rand = skal(4);
    const std::vector<TSpalte>& sp = m_seite.spalten;
    switch (owner->brLayout) {
    case ebrLayoutKurz: {
        // Parts ending in "]": a caption "text[n]" takes 4n percent of the cell (at most n letters X);
        // the last part the rest.
        struct TTeil
        {
            QString text;
            int n = 0;
            bool rest = false;
        };
        std::vector<TTeil> teile;
        QString zeile = zeilenText(z.id());
        if (zeile.isEmpty() && !sp.empty()) {
            // The list's values, each in a part as wide as its column. Values with brackets of their own, or
            // an empty last value, are joined and read like a row text.
            for (size_t i = 0; i < sp.size(); ++i) {
                QString v = spaltenText(z, c.pos, i);
                const bool letzter = i + 1 == sp.size();
                if (v.contains(QLatin1Char('[')) || v.contains(QLatin1Char(']')) || (letzter && v.isEmpty())) {
                    teile.clear();
                    for (size_t j = 0; j < sp.size(); ++j) {
                        zeile += spaltenText(z, c.pos, j);
                        if (j + 1 < sp.size())
                            zeile +=
                                QLatin1Char('[') + QString::number(qBound(4, sp[j].breite / 8, 30)) + QLatin1Char(']');
                    }
                    break;
                }
                teile.push_back({std::move(v), letzter ? 0 : qBound(4, sp[i].breite / 8, 30), letzter});
            }
        }
        if (!zeile.isEmpty()) {
            int ab = 0;
            for (int i = 0; i < zeile.size(); ++i)
                if (zeile[i] == QLatin1Char(']')) {
                    teile.push_back({zeile.mid(ab, i - ab + 1)});
                    ab = i + 1;
                }
            if (ab < zeile.size()) teile.push_back({zeile.mid(ab)});
            // "text[n]": the caption and n (5 without "["). The last part takes the rest of the cell; it too
            // shows only its caption when it is one ("text[n]"), the text as it stands otherwise.
            for (size_t k = 0; k < teile.size(); ++k) {
                TTeil& t = teile[k];
                t.rest = k + 1 == teile.size();
                const int auf = t.text.endsWith(QLatin1Char(']')) ? int(t.text.lastIndexOf(QLatin1Char('['))) : -1;
                if (!t.rest) t.n = auf >= 0 ? t.text.mid(auf + 1, t.text.size() - auf - 2).toInt() : 5;
                if (auf >= 0) t.text.truncate(auf);
            }
        }
        int links = skal(20) < r.width() ? skal(20) : 0;
        const int xBreite = m_seite.xBreite;
        for (size_t k = 0; k < teile.size() && links < r.width(); ++k) {
            const TTeil& t = teile[k];
            int breite = r.width() - links;
            if (!t.rest) {
                breite = qMin(int(std::nearbyint(r.width() * 4.0 * t.n / 100.0)), t.n * xBreite);
                if (t.n == 0) continue;
            }
            textIn(m_texte, p, QRect(r.left() + links, r.top(), qMin(breite - rand, r.width() - links), r.height()),
                   t.text, Qt::AlignLeft);
            links += qMax(1, breite);
        }
        break;
    }
    case ebrLayoutIcons: {
        // A picture area in the middle of the cell: the first value large, the others below.
        const QRect bild(r.left() + qMax(0, (r.width() - skal(260)) / 2),
                         r.top() + qMax(0, (r.height() - skal(200)) / 2), qMin(skal(260), r.width()),
                         qMin(skal(200), r.height()));
        p.setPen(QColor(160, 160, 160));
        p.drawRect(bild.adjusted(0, 0, -1, -1));
        p.setPen(c.schrift);
        QFont f = p.font();
        f.setPointSize(20);
        p.setFont(f);
        const QRect oben(bild.left() + rand, bild.top(), bild.width() - 2 * rand, bild.height() / 2);
        // The row text the panel builds, else the first value.
        QString erster = zeilenText(z.id());
        if (erster.isEmpty() && !sp.empty()) erster = spaltenText(z, c.pos, 0);
        textIn(m_texte, p, oben, erster, Qt::AlignHCenter);
        f.setPointSize(qMax(6, p.font().pointSize() / 2));
        p.setFont(f);
        int y = oben.bottom() + 1;
        const int zeile = p.fontMetrics().height();
        for (size_t i = 1; i < sp.size() && y + zeile <= bild.bottom(); ++i, y += zeile)
            textIn(m_texte, p, QRect(bild.left() + rand, y, bild.width() - 2 * rand, zeile), spaltenText(z, c.pos, i),
                   Qt::AlignHCenter);
        break;
    }
    default: {
        // The list views: the table's columns side by side; the second list view shows the first one bold,
        // the third a second line with the other columns.
        const bool zweiZeilen = owner->brLayout == ebrLayoutListe3 && r.height() >= 2 * m_seite.zeilenHoehe;
        int links = r.left() + rand;
        const QFont normal = p.font();
        const QFont* gesetzt = nullptr;
        bool geaendert = false;
        for (size_t i = 0; i < sp.size() && links < r.right(); ++i) {
            const int b = qMax(1, sp[i].breite);
            const QFont& f = i == 0 && owner->brLayout != ebrLayoutListe1 ? m_seite.fett : m_seite.duenn;
            if (gesetzt != &f) {
                // A font the painter has already is not set again (setting makes it a new font each time,
                // which the kept texts would have to look up anew).
                if (!(p.font() == f)) {
                    p.setFont(f);
                    geaendert = true;
                }
                gesetzt = &f;
            }
            const QString text = spaltenText(z, c.pos, i);
            if (zweiZeilen) {
                const int hz = r.height() / 2;
                if (i == 0)
                    textIn(m_texte, p, QRect(r.left() + rand, r.top(), r.width() - 2 * rand, hz), text, Qt::AlignLeft);
                else
                    textIn(m_texte, p, QRect(links, r.top() + hz, b - rand, hz), text,
                           sp[i].rechts ? Qt::AlignRight : Qt::AlignLeft);
                if (i > 0) links += b;
                continue;
            }
            textIn(m_texte, p, QRect(links, r.top(), qMin(b - rand, r.right() - links), r.height()), text,
                   sp[i].rechts ? Qt::AlignRight : Qt::AlignLeft);
            links += b;
        }
        if (geaendert) p.setFont(normal);
        break;
    }
    }
    // A line under each cell (one pixel high, filled).
    if (c.linieUnten) p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c.linienFarbe);
}

bool ThpBrowDBListeCtrl::eventFilter(QObject* o, QEvent* e)
{
    if (o != DBControl) return QObject::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        const int x = int(me->position().x()), y = int(me->position().y());
        if (e->type() == QEvent::MouseButtonPress) {
            DBControl->setFocus(Qt::MouseFocusReason);
            if (me->button() == Qt::LeftButton && kopfKlick(x, y)) return true;
            getRefFromXY(x, y);
            owner->BrowGridMouseDown(me->button(), me->modifiers(), x, y, false);
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            owner->BrowGridMouseDown(me->button(), me->modifiers(), x, y, true);
            owner->BrowGridOnDoubleClick();
        } else if (e->type() == QEvent::MouseMove) {
            const int alt = LastIndexMouseover;
            if (!arrZellen.empty()) getRefFromXY(x, y);
            if (alt != LastIndexMouseover) Neuzeichnen();
            owner->BrowGridMouseMove(me->buttons(), x, y);
        } else {
            owner->BrowGridMouseUp(me->button(), me->modifiers(), x, y);
        }
        Neuzeichnen();
        return true;
    }
    case QEvent::Leave:
        LastIndexMouseover = -1;
        Neuzeichnen();
        break;
    case QEvent::Wheel: {
        const int d = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (d < 0)
            LineDown();
        else if (d > 0)
            LineUp();
        return true;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        const int vk = vcl::VirtualKeyCode(ke);
        if (vk && owner->iProcessPostCommand(ke->modifiers(), vk)) return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

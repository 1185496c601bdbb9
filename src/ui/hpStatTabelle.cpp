/*
 * Builds the statistics panel once in the constructor, then keeps its sizes in step with the
 * owning form's scaling. The constructor creates, from top to bottom, a tab strip of 22 empty
 * pages, a caption row, the picture area and a bottom strip that holds a colour legend, a compact
 * legend and buttons. Docking for each part is set through setAlign. Every design size goes
 * through one of five scaling helpers. The event filter watches the picture area, so each of its
 * resizes reruns paintpanelresize. It also forwards mouse presses on two buttons and on the
 * compact legend as onMousedown. Button clicks go out as signals, and any tab change or resize
 * clears statgezeichnet.
 */
#include "ui/hpStatTabelle.h"

#include "platform/AlignLayout.h"
#include "platform/VclControls.h"
#include "platform/VirtualKeys.h"
#include "ui/hpBitBtn.h"
#include "ui/hpForm.h"

#include <QMouseEvent>
#include <QTabBar>

using namespace vcl;

namespace {

// The legends use these fills as follows: kGruen for the "gearbeitet" squares, full and compact;
// kRot for the five "bestätigt" squares in each legend; kBlau for the "Farben" link text.
const TColor kGruen = tcolor(0x008000);
const TColor kRot = tcolor(0x0000FF);
const TColor kBlau = tcolor(0xFF0000);

void schriftGroesse(QWidget* w, int pt)
{
    QFont f = w->font();
    // The size is clamped to 1 point because a scaled size can round down to 0, and QFont ignores
    // point sizes below 1.
    f.setPointSize(std::max(1, pt));
    w->setFont(f);
}

// Places a label at a fixed position and sizes it to its text with adjustSize. Its background is
// see-through, so the panel colour shows behind it.
QLabel* legende(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// Makes a flat coloured square used as a legend swatch; with no outer bevel, only its fill shows.
ThpPanel* quadrat(QWidget* parent, TColor c, int x, int y, int w, int h)
{
    auto* p = new ThpPanel(parent);
    p->setBevelOuter(TPanelBevel::bvNone);
    p->setColor(c);
    p->setGeometry(x, y, w, h);
    return p;
}

// Creates a right-docked button with its glyph above its caption, the given kind, and a second
// kind stored in hpKindPv5. links only sets the x position before the right alignment is applied.
ThpBitBtn* knopf(QWidget* parent, ThpBitBtnKind kind, ThpBitBtnKind pv5, const QString& caption, int links)
{
    auto* b = new ThpBitBtn(parent);
    b->sethpKind(kind);
    b->hpKindPv5 = pv5;
    if (!caption.isEmpty()) b->setCaption(caption); // otherwise the kind's caption stays
    b->setLayout(TButtonLayout::blGlyphTop);
    b->move(links, 0);
    setAlign(b, TAlign::alRight);
    return b;
}

} // namespace

// S, SH, SW, F and F0 differ only in the flag and font-factor mode they pass to the form's
// Wert2ScreenX; F and F0 pass true, the others false. Without a ThpForm owner each one returns v
// unchanged, so S(55) then gives 55.
int ThpStatTabelle::S(int v) const
{
    return m_form ? m_form->Wert2ScreenX(v, false, enumFontFaktor::eFontFaktorNo) : v;
}
int ThpStatTabelle::SH(int v) const
{
    return m_form ? m_form->Wert2ScreenX(v, false, enumFontFaktor::eFontFaktorHeight) : v;
}
int ThpStatTabelle::SW(int v) const
{
    return m_form ? m_form->Wert2ScreenX(v, false, enumFontFaktor::eFontFaktorWidth) : v;
}
int ThpStatTabelle::F(int v) const
{
    return m_form ? m_form->Wert2ScreenX(v, true, enumFontFaktor::eFontFaktorFont) : v;
}
int ThpStatTabelle::F0(int v) const
{
    return m_form ? m_form->Wert2ScreenX(v, true, enumFontFaktor::eFontFaktorNo) : v;
}

ThpStatTabelle::ThpStatTabelle(QWidget* owner) : ThpPanel(owner)
{
    // qobject_cast gives null when the owner is not a ThpForm, and then every scaling helper
    // leaves design values unscaled.
    m_form = qobject_cast<ThpForm*>(owner);
    setBevelInner(TPanelBevel::bvNone);
    setBevelOuter(TPanelBevel::bvNone);
    setParentColor(true);
    QFont fo(QStringLiteral("Arial"));
    fo.setPointSize(iFontSize2);
    setFont(fo);
    setParentFont(this, false);

    pcStat = new QTabWidget(this);
    // The tab widget serves only as a tab strip. Its pages stay empty and the statistics are drawn
    // into paintpanel below it, so the strip gets just 25 pixels.
    pcStat->setDocumentMode(true);
    pcStat->tabBar()->setExpanding(false);
    pcStat->setStyleSheet(QStringLiteral("QTabBar::tab { height: 20px; }"));
    pcStat->resize(width(), 25);
    setAlign(pcStat, TAlign::alTop);
    // A tab switch only clears statgezeichnet.
    connect(pcStat, &QTabWidget::currentChanged, this, [this] { pcStatChange(pcStat); });

    panelobensname = new ThpPanel(this);
    panelobensname->setBevelInner(TPanelBevel::bvNone);
    panelobensname->setBevelOuter(TPanelBevel::bvNone);
    panelobensname->setGeometry(0, 25, width(), 17);
    setAlign(panelobensname, TAlign::alTop);
    lStatsname = new QLabel(panelobensname);
    lStatsname->resize(lStatsname->width(), S(15));
    schriftGroesse(lStatsname, F0(10));
    lStatsname->setAlignment(Qt::AlignCenter);
    lLogname = new QLabel(panelobensname);
    lLogname->resize(lLogname->width(), S(15));
    schriftGroesse(lLogname, F0(10));
    lLogname->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The log name docks at the right, and the statistics name fills the rest of the row, centred.
    setAlign(lLogname, TAlign::alRight);
    setAlign(lStatsname, TAlign::alClient);

    paintpanel = new ThpPanel(this);
    paintpanel->setParentColor(true);
    paintpanel->setBevelInner(TPanelBevel::bvNone);
    paintpanel->setBevelOuter(TPanelBevel::bvNone);
    PaintImage = new ThpMouseImage(paintpanel);
    setAlign(PaintImage, TAlign::alClient);
    connect(PaintImage, &ThpMouseImage::OnMouseEnter, this, [this](QObject* s) { emit OnMouseEnter(s); });
    connect(PaintImage, &ThpMouseImage::OnMouseLeave, this, [this](QObject* s) { emit OnMouseLeave(s); });

    // Twelve named pages followed by Log1 to Log10 give 22 tabs. tabs holds them in the same
    // order, so a list index equals the tab index.
    const struct
    {
        const char* name;
        const char* caption;
    } tabListe[] = {{"ptabCall", "Call"},     {"ptabDXCC", "DXCC"},       {"ptabDOK", "DOK/Gebiet1"},
                    {"ptabWAE", "WAE"},       {"ptabCQ", "WAZ"},          {"ptabIOTA", "IOTA"},
                    {"ptabUSStaat", "State"}, {"ptabLocator", "Locator"}, {"ptabSpecial", "Special"},
                    {"ptabCounty", "County"}, {"ptabLDK", "LDK/Gebiet2"}, {"ptabITU", "ITU"}};
    {
        // QTabWidget reports the first added tab as a change of current index. Blocking its
        // signals keeps pcStatChange from running while the panel is only half built.
        const QSignalBlocker sperre(pcStat);
        for (const auto& t : tabListe) {
            auto* s = new QWidget;
            s->setObjectName(QString::fromLatin1(t.name));
            pcStat->addTab(s, QString::fromLatin1(t.caption));
            tabs << s;
        }
        for (int i = 1; i <= 10; ++i) {
            auto* s = new QWidget;
            s->setObjectName(QStringLiteral("ptabLog%1").arg(i));
            pcStat->addTab(s, QStringLiteral("Log%1").arg(i));
            tabs << s;
        }
    }

    // The bottom strip is 55 design pixels high when open and holds both legends and the buttons.
    panelStatUnten_ = new ThpHorizSplitView(this);
    panelStatUnten_->setPlacement(THorizSplitViewPlacement::hsvpBottom);
    panelStatUnten_->setHeight(S(55));
    panelStatUnten_->setOpenedHeight(S(55));
    panelStatUnten_->setBevelInner(TPanelBevel::bvNone);
    panelStatUnten_->setBevelOuter(TPanelBevel::bvNone);
    panelStatUnten_->setParentColor(true);

    // The bevel is created hidden and kept as beveluntenstat, so that paintpanelresize can stretch
    // it to the strip's width.
    auto* bevel = new TBevel(panelStatUnten_);
    bevel->Shape = TBevelShape::bsBottomLine;
    bevel->setGeometry(0, S(10), S(300), S(2));
    bevel->hide();
    beveluntenstat = bevel;

    // The right-docked button area holds the hidden left edge line, the full legend and the
    // right-hand button panel.
    panelbuttonsStatPv4 = new ThpMousePanel(panelStatUnten_);
    panelbuttonsStatPv4->setGeometry(S(32), S(33), S(286), panelStatUnten_->height());
    panelbuttonsStatPv4->setBevelOuter(TPanelBevel::bvNone);
    panelbuttonsStatPv4->setParentColor(true);
    setAlign(panelbuttonsStatPv4, TAlign::alRight);

    auto* rand = new TBevel(panelbuttonsStatPv4);
    rand->Shape = TBevelShape::bsLeftLine;
    rand->setGeometry(0, 0, S(3), S(53));
    setAlign(rand, TAlign::alLeft);
    rand->hide();
    panelstatuntenrandlinks = rand;

    panellegendeP = new ThpMousePanel(panelbuttonsStatPv4);
    panellegendeP->setGeometry(0, 0, S(217), S(55));
    panellegendeP->setBevelInner(TPanelBevel::bvNone);
    panellegendeP->setBevelOuter(TPanelBevel::bvNone);
    panellegendeP->setParentColor(true);
    setAlign(panellegendeP, TAlign::alLeft);
    panellegendeP->hide();
    llegendegearbeitet = legende(panellegendeP, QStringLiteral("= gearbeitet"), S(24), 2);
    // The full legend is a grid of three columns, at x 24, 112 and 200, with two rows at y 2 and
    // 16. The first cell is "gearbeitet" and the other five are "bestätigt". As a result,
    // llegendebestaetigt[0] sits in the lower row of column one, and indices 1 to 4 fill the other
    // columns top row first.
    const int bx[5] = {S(24), S(112), S(112), S(200), S(200)};
    const int by[5] = {16, 2, 16, 2, 16};
    for (int i = 0; i < 5; ++i)
        llegendebestaetigt[i] = legende(panellegendeP, QStringLiteral("= bestätigt"), bx[i], by[i]);
    plegendegearbeitet = quadrat(panellegendeP, kGruen, S(8), S(4), S(10), S(10));
    // Each square sits 16 design pixels left of its text, for example x 96 for the label at 112.
    // The squares are in the same order as the labels.
    const int qx[5] = {S(8), S(96), S(96), S(184), S(184)};
    const int qy[5] = {S(18), S(4), S(18), S(4), S(18)};
    for (int i = 0; i < 5; ++i)
        plegendebestaetigt[i] = quadrat(panellegendeP, kRot, qx[i], qy[i], S(10), S(10));
    // "Farben" is styled as a link, with the kBlau colour, an underline and a hand cursor; no
    // click handler is connected to it here.
    llegendeeinstellungen = legende(panellegendeP, QStringLiteral("Farben"), S(8), 40);
    setFontColor(llegendeeinstellungen, kBlau);
    {
        QFont f = llegendeeinstellungen->font();
        f.setPointSize(F0(8));
        f.setUnderline(true);
        llegendeeinstellungen->setFont(f);
    }
    llegendeeinstellungen->setCursor(Qt::PointingHandCursor);

    panelbuttonsStatrechtsPv4 = new ThpMousePanel(panelbuttonsStatPv4);
    panelbuttonsStatrechtsPv4->setBevelOuter(TPanelBevel::bvNone);
    panelbuttonsStatrechtsPv4->setParentColor(true);
    panelbuttonsStatrechtsPv4->resize(S(260), panelbuttonsStatrechtsPv4->height());
    setAlign(panelbuttonsStatrechtsPv4, TAlign::alRight);

    // The buttons sit at x 0, 100, 200 and 300 within the right-hand panel, and "Log Bnd/Mod"
    // starts hidden.
    btnLogListePv4 = knopf(panelbuttonsStatrechtsPv4, bkAendern, bkListe, QStringLiteral("Log alle"), 0);
    btnstatlistePv4 = knopf(panelbuttonsStatrechtsPv4, bkAendern, bkListe, QStringLiteral("Log Bnd/Mod"), S(100));
    btnstatlistePv4->hide();
    btnStatSetupPv4 = knopf(panelbuttonsStatrechtsPv4, bkOption, bkOption, QStringLiteral("Optionen"), S(200));
    // knopf keeps the kind's own caption when given an empty one, so the caption is cleared
    // afterwards; the close button shows only its glyph and tooltip.
    btnStatObenschliessen = knopf(panelbuttonsStatrechtsPv4, bkGClose, bkKClose, QString(), S(300));
    btnStatObenschliessen->setCaption(QString());
    btnStatObenschliessen->setToolTip(QStringLiteral("Statistik schließen"));
    btnStatObenschliessen->setModalResult(mrNone);
    btnStatObenschliessen->hide();
    connect(btnStatObenschliessen, &TVclButton::OnClick, this, [this] { emit onbtnStatObenschliessenClick(this); });
    // This sets the font and autowidth of the three text buttons; paintpanelresize repeats it with
    // F instead of F0.
    for (ThpBitBtn* b : {btnLogListePv4, btnstatlistePv4, btnStatSetupPv4}) {
        schriftGroesse(b, F0(9));
        b->sethpautoWidth(S(16));
    }
    // Presses on these two buttons reach eventFilter and go out as onMousedown.
    btnstatlistePv4->installEventFilter(this);
    btnStatSetupPv4->installEventFilter(this);

    // The compact legend is one row with "gearb." and five "best." entries, hidden at first;
    // presses on it also become onMousedown.
    panelstatuntenmin_ = new ThpMousePanel(panelStatUnten_);
    panelstatuntenmin_->setGeometry(0, 1, S(406), S(17));
    panelstatuntenmin_->setBevelOuter(TPanelBevel::bvNone);
    panelstatuntenmin_->setParentColor(true);
    setAlign(panelstatuntenmin_, TAlign::alTop);
    panelstatuntenmin_->hide();
    panelstatuntenmin_->installEventFilter(this);
    llegendegearbeitetk = legende(panelstatuntenmin_, QStringLiteral("gearb."), S(18), S(2));
    schriftGroesse(llegendegearbeitetk, F0(iFontSize));
    plegendegearbeitetk = quadrat(panelstatuntenmin_, kGruen, S(2), S(4), S(10), S(10));
    // Pairs are 60 design pixels apart, and each square sits 16 pixels before its text. For
    // example, i = 0 gives square 62 and text 78, and i = 4 gives square 302 and text 318.
    for (int i = 0; i < 5; ++i) {
        llegendebestaetigtk[i] = legende(panelstatuntenmin_, QStringLiteral("best."), S(78 + 60 * i), S(2));
        schriftGroesse(llegendebestaetigtk[i], F0(iFontSize));
        plegendebestaetigtk[i] = quadrat(panelstatuntenmin_, kRot, S(62 + 60 * i), S(4), S(10), S(10));
    }
    btnStatBtnMax = new ThpBitBtn(panelstatuntenmin_);
    btnStatBtnMax->sethpKind(bkKOption);
    btnStatBtnMax->hpKindPv5 = bkKOption;
    btnStatBtnMax->setCaption(QStringLiteral("Einstellungen"));
    btnStatBtnMax->setToolTip(QStringLiteral("Einstellungen"));
    btnStatBtnMax->setGeometry(S(301), 0, S(105), S(17));
    schriftGroesse(btnStatBtnMax, F0(iFontSize));
    setAlign(btnStatBtnMax, TAlign::alRight);
    connect(btnStatBtnMax, &TVclButton::OnClick, this, [this] { emit onbtnStatBtnMaxClick(this); });

    paneluntenstattrenner = new ThpPanel(panelStatUnten_);
    paneluntenstattrenner->setBevelInner(TPanelBevel::bvNone);
    paneluntenstattrenner->setBevelOuter(TPanelBevel::bvNone);
    paneluntenstattrenner->setGeometry(0, 0, S(406), 1);
    setAlign(paneluntenstattrenner, TAlign::alTop);
    paneluntenstattrenner->hide();

    // The end button is the last one in the right-hand panel, at x 368, with mrCancel and both the
    // cancel and default flags; its click goes out as onbtnEndePv4Click.
    btnEndepv4 = knopf(panelbuttonsStatrechtsPv4, bkClose, bkClose, QString(), S(368));
    btnEndepv4->sethpautoWidth(S(16));
    btnEndepv4->setModalResult(mrCancel);
    btnEndepv4->setCancel(true);
    btnEndepv4->setDefault(true);
    connect(btnEndepv4, &TVclButton::OnClick, this, [this] { emit onbtnEndePv4Click(this); });

    // This small button is created hidden in the picture area at 10,10 with size 10; only
    // paintpanelresize sets its geometry again here.
    btnaktbandmode = new ThpBitBtn(paintpanel);
    btnaktbandmode->setObjectName(QStringLiteral("btnAktBandMode"));
    btnaktbandmode->setGeometry(S(10), S(10), S(10), S(10));
    btnaktbandmode->hide();
    btnaktbandmode->sethpnichtTransparent(true);
    btnaktbandmode->sethpnichtTransparentColor(tcolor(0x800080));
    btnaktbandmode->setCaption(QString());
    btnaktbandmode->setCursor(Qt::PointingHandCursor);

    // The strip's events: the button area while open, the compact legend while closed.
    connect(panelStatUnten_, &ThpHorizSplitView::OnClosing, this, [this] {
        panelstatuntenmin_->hide();
        panelbuttonsStatPv4->hide();
    });
    connect(panelStatUnten_, &ThpHorizSplitView::OnOpening, this, [this] {
        panelstatuntenmin_->hide();
        panelbuttonsStatPv4->hide();
    });
    connect(panelStatUnten_, &ThpHorizSplitView::OnClosed, this, [this] { panelbuttonsStatPv4->hide(); });
    // While the strip opens or closes, both parts are hidden; only OnOpened shows the button area
    // again.
    connect(panelStatUnten_, &ThpHorizSplitView::OnOpened, this, [this] {
        panelstatuntenmin_->hide();
        panelbuttonsStatPv4->show();
    });

    // As the client control, paintpanel takes the space left by the top-docked rows and the bottom
    // strip.
    setAlign(paintpanel, TAlign::alClient);
    paintpanel->installEventFilter(this);

    // These are drawing margins of 2 design pixels each. paintpanelresize resets ZeilenRand,
    // AllRand and Panelrand but leaves Anzzeichen as it is.
    ZeilenRand = S(2);
    AllRand = S(2);
    Anzzeichen = 3;
    Panelrand = S(2);
}

void ThpStatTabelle::pcStatChange(QObject*)
{
    statgezeichnet = false;
}

// Runs on every resize of paintpanel via eventFilter and reapplies the design sizes: heights go
// through SH, widths and x positions through SW, and fonts through F. Because these depend on the
// form's current factors, the layout follows any change of scale the next time the picture area is
// resized.
void ThpStatTabelle::paintpanelresize(QObject*)
{
    statgezeichnet = false;
    panelStatUnten_->setHeight(SH(55));
    panelStatUnten_->setOpenedHeight(SH(55));
    // The tab height lives in the style sheet, so the sheet is rebuilt with the scaled value; for
    // example, SH(20) of 24 gives "height: 24px".
    pcStat->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(SH(20)));
    pcStat->resize(pcStat->width(), SH(25));
    panelobensname->resize(panelobensname->width(), SH(17));
    for (QLabel* l : {lStatsname, lLogname}) {
        l->resize(l->width(), SH(15));
        schriftGroesse(l, F(10));
    }
    panellegendeP->resize(SW(217), panellegendeP->height());
    llegendeeinstellungen->move(SW(8), SH(40));
    schriftGroesse(llegendeeinstellungen, F(8));
    for (ThpBitBtn* b : {btnLogListePv4, btnstatlistePv4, btnStatSetupPv4}) {
        b->sethpautoWidth(S(16));
        schriftGroesse(b, F(9));
    }
    panelstatuntenmin_->resize(panelstatuntenmin_->width(), SH(17));
    llegendegearbeitetk->move(SW(18), SH(2));
    schriftGroesse(llegendegearbeitetk, F(iFontSize));
    plegendegearbeitetk->setGeometry(SW(2), SH(4), SW(10), SH(10));
    for (int i = 0; i < 5; ++i) {
        llegendebestaetigtk[i]->move(SW(78 + 60 * i), SH(2));
        schriftGroesse(llegendebestaetigtk[i], F(iFontSize));
        plegendebestaetigtk[i]->setGeometry(SW(62 + 60 * i), SH(4), SW(10), SH(10));
    }
    // Labels 1 and 3 keep their x and go to the top row, while 2 and 4 go to the bottom row. Label
    // 0 also moves in x because it shares the first column with the "gearbeitet" text.
    llegendegearbeitet->move(SW(24), S(2));
    llegendebestaetigt[0]->move(SW(24), SH(16));
    llegendebestaetigt[1]->move(llegendebestaetigt[1]->x(), S(2));
    llegendebestaetigt[3]->move(llegendebestaetigt[3]->x(), S(2));
    llegendebestaetigt[2]->move(llegendebestaetigt[2]->x(), SH(16));
    llegendebestaetigt[4]->move(llegendebestaetigt[4]->x(), SH(16));
    // Index 0 is the "gearbeitet" square, and indices 1 to 5 are the "bestätigt" squares in label
    // order, in the same three columns as the texts.
    const int qx[6] = {8, 8, 96, 96, 184, 184};
    const int qy[6] = {4, 20, 4, 20, 4, 20};
    plegendegearbeitet->setGeometry(SW(qx[0]), SH(qy[0]), SW(10), SH(10));
    for (int i = 0; i < 5; ++i)
        plegendebestaetigt[i]->setGeometry(SW(qx[i + 1]), SH(qy[i + 1]), SW(10), SH(10));
    btnStatBtnMax->resize(SW(105), btnStatBtnMax->height());
    schriftGroesse(btnStatBtnMax, F(iFontSize));
    btnEndepv4->move(SW(368), btnEndepv4->y());
    btnEndepv4->sethpautoWidth(S(16));
    btnaktbandmode->setGeometry(S(10), S(10), S(10), S(10));
    ZeilenRand = AllRand = Panelrand = S(2);
    // Both are stretched to the bottom strip's current width.
    panelbuttonsStatPv4->resize(panelStatUnten_->width(), panelbuttonsStatPv4->height());
    beveluntenstat->resize(panelStatUnten_->width(), beveluntenstat->height());
}

bool ThpStatTabelle::eventFilter(QObject* o, QEvent* e)
{
    // A resize of paintpanel triggers the re-layout. A mouse press on the two buttons or on the
    // compact legend becomes onMousedown, with the position local to that widget.
    if (o == paintpanel && e->type() == QEvent::Resize)
        paintpanelresize(paintpanel);
    else if (e->type() == QEvent::MouseButtonPress &&
             (o == btnstatlistePv4 || o == btnStatSetupPv4 || o == panelstatuntenmin_)) {
        auto* m = static_cast<QMouseEvent*>(e);
        emit onMousedown(o, m->button(), ShiftState(m->modifiers(), m->buttons()), int(m->position().x()),
                         int(m->position().y()));
    }
    // The event is always passed on, so nothing filtered here is consumed.
    return ThpPanel::eventFilter(o, e);
}

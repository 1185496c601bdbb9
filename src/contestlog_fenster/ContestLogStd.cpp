#include "contestlog_fenster/ContestLogStd.h"

#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/hpBrow.h"
#include "contest/ContestDienste.h"
#include "contest/ContestPunkte.h"
#include "contestlog/EingabeHilfen.h"
#include "contestlog/QSOLoeschen.h"
#include "contestlog_fenster/AdifImportForm.h"
#include "contestlog_fenster/AuswertungFenster.h"
#include "contestlog_fenster/ContestLogBrowCtrl.h"
#include "contestlog_fenster/ContestLogFelder.h"
#include "contestlog_fenster/ContestLogLook.h"
#include "contestlog_fenster/EingabeHilfenFenster.h"
#include "contestlog_fenster/FontScaleCtrl.h"
#include "contestlog_fenster/KorrekturListe.h"
#include "contestlog_fenster/LogFkt.h"
#include "contestlog_fenster/MultiTafel.h"
#include "contestlog_fenster/QSOAendern.h"
#include "contestlog_fenster/QSOLoeschenFragen.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "logdb/dbContest.h"
#include "platform/VclTypes.h"
#include "refdata/ToBaender.h"
#include "refdata/ToModi.h"
#include "ui/Grafik.h"
#include "ui/Messages.h"
#include "ui/PaletteSetzen.h"
#include "ui/UiHooks.h"
#include "ui/hpBitBtn.h"
#include "ui/hpDatum.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>
using namespace contestlogfenster;

namespace {

constexpr int kMultiLabels = 1000;

// The exchange edits of both sides (the reports and what follows them).
constexpr bool istAustausch(EntryFeld f)
{
    return f >= EntryFeld::eRSTs1 && f <= EntryFeld::eRSTr4;
}

QString bandNameVon(QChar c)
{
    return oBaender ? oBaender->Code2BandName(c, false) : QString(c);
}

// The window sees every key of its controls before they do (a key it consumes never reaches the control).
// Alt keys the window acts on win over the accelerators of the captions.
class TastenVorschau : public QObject
{
public:
    explicit TastenVorschau(TContestLogStd* f) : m_f(f) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !(w == m_f || m_f->isAncestorOf(w)) || !m_f->isVisible()) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (e->type() == QEvent::ShortcutOverride) {
            const bool alt = (ke->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
            if (alt && (ke->key() == Qt::Key_Q || ke->key() == Qt::Key_W)) {
                e->accept();
                return true;
            }
            return false;
        }
        return m_f->FormKeyDown(ke->key(), ke->modifiers());
    }

private:
    TContestLogStd* m_f;
};

} // namespace

ThpEdit* TContestLogStd::feld(EntryFeld f) const
{
    if (m_datumFelder && f == EntryFeld::eDatum) return m_c.eDatumD;
    if (m_datumFelder && f == EntryFeld::eZeit) return m_c.eZeitD;
    return f < EntryFeld::Anzahl ? m_c.edits[size_t(f)] : nullptr;
}

std::optional<EntryFeld> TContestLogStd::feldVon(const QObject* o) const
{
    if (!o) return std::nullopt;
    if (o == m_c.eDatumD) return EntryFeld::eDatum;
    if (o == m_c.eZeitD) return EntryFeld::eZeit;
    for (size_t i = 0; i < kEntryFelder; ++i)
        if (o == m_c.edits[i]) return EntryFeld(i);
    return std::nullopt;
}

bool TContestLogStd::zeigt(EntryFeld f) const
{
    return m_setup.zeigt(f);
}

std::array<QLabel*, 6> TContestLogStd::punkteLabels() const
{
    return {m_c.leqso_, m_c.lqso_, m_c.lemulti_, m_c.lmulti_, m_c.lePunkte_, m_c.lPunkte_};
}

void TContestLogStd::waehleDatumFelder(bool datumFelder)
{
    m_datumFelder = datumFelder;
    // The pair not in use stays hidden; the captions lead to the pair in use.
    for (ThpEdit* e : {m_c.edits[size_t(EntryFeld::eDatum)], m_c.edits[size_t(EntryFeld::eZeit)]})
        if (datumFelder) e->hide();
    for (ThpEdit* e : {static_cast<ThpEdit*>(m_c.eDatumD), static_cast<ThpEdit*>(m_c.eZeitD)})
        if (!datumFelder) e->hide();
    m_c.leDatum->setBuddy(feld(EntryFeld::eDatum));
    m_c.lezeit->setBuddy(feld(EntryFeld::eZeit));
}

TContestLogStd::TContestLogStd(const ContestLogUmgebung& u, uint8_t startMitLive, QWidget* parent)
    : ThpForm(parent), umg(u)
{
    setObjectName(QStringLiteral("ContestLogStd"));
    m_startMitLive = startMitLive;
    // The look is chosen once: a change of the layout settings takes effect with the next window.
    m_look = Look::waehle(*this, oSetups && oSetups->pv7erlaubt, oSetups && oSetups->contestpv7erlaubt);
    m_rahmen = Rahmen::waehle(*this, oSetups && oSetups->pv7erlaubt);
    m_cluster.textzeileMoeglich = m_rahmen->clusterTextzeile();
    if (oSetups) {
        ToSetupLayout l = *oSetups->getLayout();
        if (!l.ContScaleSpeichern) {
            l.ContScalei = 100;
            oSetups->setLayout(l);
        }
    }
    TContestKopf k;
    if (umg.kopf) umg.kopf->getRecKopf(k);
    typ = QChar(k.typ());
    m_liste.rec = umg.rec;
    m_liste.typ = typ;
    m_liste.bandName = bandNameVon;
    if (k.Nummer() > 0) dbContestQSO = std::make_unique<TdbContest>(enumContest::eContestQSO, k.Nummer());
    if (umg.rec) m_rec = *umg.rec;
    baueFenster();
    InitContLogPrim(true);
    ScaleCont();
    if (dbContestQSO && umg.kopf) {
        m_regeln = std::make_unique<TContLogAlle>(k.Nummer());
        m_regeln->beep = [] { QApplication::beep(); };
        // The recount of an opening shows its progress window only when it takes a while.
        m_regeln->fortschrittNachMs = 300;
        if (umg.regelnEinrichten) umg.regelnEinrichten(*m_regeln);
        EntryModel::Umgebung mu;
        mu.rec = &m_rec;
        mu.kopf = umg.kopf;
        mu.kopfZus = umg.kopfZus;
        mu.qso = dbContestQSO.get();
        mu.regeln = m_regeln.get();
        const QString eigLoc =
            m_regeln->eigLoc ? m_regeln->eigLoc() : (oSetups ? oSetups->getEigDaten()->EigLoc : QString());
        // The club and special stations of the contest folder score as in every recount.
        m_punkte = punkteFunktion(eigLoc, m_regeln->feststationen());
        mu.punkte = m_punkte;
        mu.uhrUTC = umg.uhrUTC;
        mu.band = m_aktBand;
        mu.mode = m_aktMode;
        m_model = std::make_unique<EntryModel>(mu);
        EntryModel::Einrichtung start;
        start.zeitauto = m_setup.zeitauto;
        start.eingabeModus = m_startMitLive;
        m_model->einrichten(start);
        // The entry mode chosen in the configuration dialog (newer look): the set-up above already applied it
        // to the fields; the entry logic takes it too.
        if (m_rahmen->eingabeModi()) m_model->SchalteInLiveModus(uint8_t(m_startMitLive));
        // A log left open by a killed program gets its header summary made again before the window shows.
        m_model->logOeffnen();
        modellEinrichten();
    }
    m_tastenVorschau = std::make_unique<TastenVorschau>(this);
    qApp->installEventFilter(m_tastenVorschau.get());
}

TContestLogStd::~TContestLogStd()
{
    // Closing always completes: the work of a window destroyed without a close request runs here.
    m_imVerlassen = true; // edits losing the focus while the window goes check nothing
    if (m_tastenVorschau) qApp->removeEventFilter(m_tastenVorschau.get());
    try {
        if (m_aktiv) DoFormCloseOderHide();
    } catch (...) {
    }
    // The list goes before its table object, and tells this window nothing more while it goes.
    if (QTableView* g = listeAnzeige()) g->removeEventFilter(this);
    if (m_c.BrowLogbuch && m_c.BrowLogbuch->listeCtrl() && m_c.BrowLogbuch->listeCtrl()->control())
        m_c.BrowLogbuch->listeCtrl()->control()->removeEventFilter(this);
    BrowCtrlLog.reset();
    delete m_c.BrowLogbuch;
    m_c.BrowLogbuch = nullptr;
    dbListe.reset();
    dbContestQSO.reset();
}

void TContestLogStd::nameGetippt()
{
    // A received field that carries the name shows the typed name at once.
    const QString name = feld(EntryFeld::eName)->text();
    if (name.isEmpty()) return;
    const int arten[] = {m_rec.ZweitRSTr, m_rec.DrittRSTr, m_rec.ViertRSTr};
    for (int i = 0; i < 3; ++i)
        if (arten[i] == 20) feld(rstrFeld(i + 2))->setText(name);
}

void TContestLogStd::modeGetippt()
{
    ThpEdit* e = feld(EntryFeld::emode);
    if (!e->isVisible()) return;
    m_aktMode = e->text().left(6);
    if (m_model) m_model->modeGetippt(m_aktMode);
    // The default report of the typed mode in both report fields.
    QString r = QStringLiteral("599");
    if (oModi) oModi->Mode59(r, m_aktMode, false);
    r = r.leftJustified(3, QLatin1Char(' '), true);
    for (EntryFeld f : {EntryFeld::eRSTr1, EntryFeld::eRSTs1})
        feld(f)->setText(r);
    for (QLabel* l : {m_c.lRSTr1, m_c.lRSTs1})
        setzeText(l, r);
}

void TContestLogStd::InitContLogPrim(bool mitLayout)
{
    const TContestRec leer;
    const TContestRec& r = umg.rec ? *umg.rec : leer;
    TContestKopf k;
    TContestKopfZus z;
    if (umg.kopf) umg.kopf->getRecKopf(k);
    if (umg.kopfZus) umg.kopfZus->getRecKopfZus(z);
    ContLogSetupEingaben e;
    e.ausKopf(k, z.stdshowRSTs());
    e.eigCall = oSetups ? oSetups->GetGlobCall() : QString();
    e.bandName = bandNameVon;
    const ToDates d;
    e.heuteUTC = d.TodayUTC();
    e.jetztUTC = d.CurrentTimeUTC();
    e.pv7 = m_rahmen->eingabeModi();
    e.contestpv7 = m_look->spalten();
    e.eingabeModusAnwenden(m_startMitLive);
    ContLogSetup s = berechneContLogSetup(r, e);
    // The name/QTH switch of the operator stays as set over every pass.
    if (m_nameQthUmgeschaltet) s.nameQthUmschalten();
    m_setup = s;
    waehleDatumFelder(m_look->datumFelder());
    if (mitLayout) {
        m_aktBand = s.aktBand;
        m_aktMode = s.aktMode;
        setWindowTitle(s.fensterCaption);
        // "&&" stands for one "&" (the label has no field to lead to).
        m_c.lenter->setText(QString(s.enterStr).replace(QStringLiteral("&&"), QStringLiteral("&")));
        m_c.listband->clear();
        m_c.listband->addItems(s.bandNamen);
        m_c.listmode->clear();
        m_c.listmode->addItems(s.modes);
        // The band and mode buttons, the further buttons and the score table of the frame.
        m_rahmen->zeigeKnoepfe(s);
        // The captions the set-up data writes.
        for (const LabelDef& l : kLabels)
            if (l.feld != kKeinFeld)
                if (const std::optional<QString>& t = s.feld(l.feld).captionText) (m_c.*l.label)->setText(*t);
        m_c.lRSTsName->setText(s.sendeCaption);
        m_c.leqso_->setText(s.leqso);
        m_c.lemulti_->setText(s.lemulti);
        m_c.lePunkte_->setText(s.lePunkte);
        m_c.lMode->setText(m_aktMode);
        m_c.lband->setText(bandNameVon(m_aktBand));
        feld(EntryFeld::emode)->setText(m_aktMode);
        // The label has no field of its own: the accelerator mark is not shown.
        m_c.lQSLs->setText(eingabehilfen::qslCaption(QChar()).remove(QLatin1Char('&')));
        // The classic rows show the multipliers as labels in the entry line, the newer contest look in the grid
        // at its right.
        m_look->zeigeTeile(r.MultiSet.any());
        m_c.btnauswertunga->setVisible(r.SchalterAuswertungSichtbar);
        m_c.btnLDKDiplom->setVisible(typ == u'A');
        setzeText(m_c.lCopyright, r.copyrightcaption);
        m_c.lCopyright->setVisible(!r.copyrightcaption.isEmpty());
        // The line is laid out from its design and then widened to the panel again.
        m_entwurf.zurueck();
        m_look->ordne();
        m_entwurf.notiere(m_c.panelEingabe);
        eingabeBreiten();
        faerbe();
        clusterSchalterLook();
    }
    // The edits the set-up shows, their captions and the values in place of the edits not typed.
    for (size_t i = 0; i < kEntryFelder; ++i)
        feld(EntryFeld(i))->setVisible(s.felder[i].edit);
    for (const LabelDef& l : kLabels)
        if (l.feld != kKeinFeld) (m_c.*l.label)->setVisible(s.feld(l.feld).caption);
    m_c.lRSTsName->setVisible(s.sendeCaptionSichtbar);
    for (const WertDef& w : kWerte)
        if (w.feld != kKeinFeld) (m_c.*w.label)->setVisible(s.feld(w.feld).wert);
    m_c.lcallname->setVisible(s.callnameSichtbar);
    // Cursor order.
    QWidget* vorher = nullptr;
    for (EntryFeld f : s.tabFolge) {
        ThpEdit* e2 = feld(f);
        e2->setProperty("tag", s.feld(f).tag);
        if (vorher) setTabOrder(vorher, e2);
        vorher = e2;
    }
    // The classic order ends with the exchange: the time and the date edits follow it (as after the last
    // exchange edit with Enter); Shift+Tab from the call goes round to the last of them (FormKeyDown).
    if (m_look->zeitUndDatumAmEnde())
        for (EntryFeld f : {EntryFeld::eZeit, EntryFeld::eDatum})
            if (ThpEdit* e2 = feld(f); e2 && vorher) {
                setTabOrder(vorher, e2);
                vorher = e2;
            }
    if (m_model) modellEinrichten();
    m_look->nachSetup(mitLayout);
    m_timer.multisAnordnen->start();
    InitContLogPrimok = true;
}

void TContestLogStd::ordneEingabe()
{
    auto px = [](int n) { return n; };
    m_c.leNummer->setText(m_look->nummerCaption());
    m_c.panelEingabe->setMinimumHeight(0);
    // The places of the entry line's parts: column and row of the character grid, an offset in design units and
    // a width in columns (0: the control's own width).
    using F = EntryFeld;
    const struct
    {
        QWidget* w;
        int spalte, zeile, dy, breite;
    } plaetze[] = {
        {m_c.lenter, 68, 0, 1, 0},        {m_c.leNummer, 69, 1, 6, 0},    {m_c.lNummer, 73, 1, 2, 0},
        {m_c.leCall, 1, 1, 6, 0},         {feld(F::eCall), 7, 1, 3, 10},  {m_c.leCall2, 1, 3, 0, 0},
        {feld(F::eCall2), 7, 3, -3, 12},  {m_c.lersts, 20, 0, 6, 0},      {feld(F::eRSTs1), 20, 1, 3, 4},
        {feld(F::eRSTs2), 24, 1, 3, 5},   {feld(F::eRSTs3), 30, 1, 3, 5}, {feld(F::eRSTs4), 36, 1, 3, 5},
        {m_c.lRSTs1, 26, 1, 6, 0},        {m_c.lRSTs2_, 29, 1, 6, 0},     {m_c.lerstr, 45, 0, 6, 0},
        {feld(F::eRSTr1), 50, 1, 3, 4},   {feld(F::eRSTr2), 54, 1, 3, 6}, {feld(F::eRSTr3), 60, 1, 3, 6},
        {feld(F::eRSTr4), 67, 1, 3, 8},   {m_c.lRSTr1, 51, 1, 6, 0},      {m_c.lRSTr2_, 54, 1, 6, 0},
        {m_c.leFreq, 1, 3, 0, 0},         {feld(F::eFreq), 7, 3, -3, 14}, {m_c.leName, 22, 3, 0, 0},
        {feld(F::eName), 28, 3, -3, 14},  {m_c.leQTH, 45, 3, 0, 0},       {feld(F::eQTH), 50, 3, -3, 16},
        {m_c.leMode1, 1, 5, 0, 0},        {m_c.lMode, 7, 5, 0, 0},        {feld(F::emode), 7, 5, -4, 6},
        {m_c.leBand1, 1, 6, 8, 0},        {m_c.lband, 7, 6, 8, 0},        {m_c.leDatum, 1, 8, 0, 0},
        {feld(F::eDatum), 7, 8, -3, 10},  {m_c.lDatum, 7, 8, 0, 0},       {m_c.lezeit, 1, 9, 8, 0},
        {feld(F::eZeit), 7, 9, 5, 10},    {m_c.lZeit, 7, 9, 8, 0},        {m_c.lQSLs, 1, 10, 16, 0},
        {m_c.panelmulties, 19, 5, 0, 57}, {m_c.lRSTr2Name, 54, 0, 6, 0},  {m_c.lRSTr3Name, 60, 0, 6, 0},
        {m_c.lRSTr4Name, 67, 0, 6, 0},    {m_c.lRSTsName, 29, 0, 6, 0},   {m_c.lrstr3, 60, 1, 6, 0},
        {m_c.lrstr4, 67, 1, 6, 0},        {m_c.lqsopartner, 7, 0, 4, 0},
    };
    for (const auto& p : plaetze) {
        QWidget* w = p.w;
        w->move(px(p.spalte * kSpalte), px(p.zeile * kZeile + p.dy));
        if (p.breite > 0) w->setFixedWidth(px(p.breite * kSpalte));
        if (w == m_c.panelmulties) w->setFixedHeight(px(5 * kZeile));
        if (auto* l = qobject_cast<QLabel*>(w)) l->adjustSize();
    }
    // Exchange captions sit above their fields.
    for (const auto& u : kUeber) {
        QWidget* c = m_c.*u.cap;
        QWidget* e = feld(u.feld);
        c->move(e->x(), e->y() - px(kZeile) + px(2));
    }
    // Sent fields take the widths of the received ones.
    if (!(umg.rec && umg.rec->SWLMode)) feld(EntryFeld::eRSTs2)->setFixedWidth(feld(EntryFeld::eRSTr2)->width());
    // Values of the call check below the multiplier box.
    for (const auto& [l, spalte] :
         {std::pair{m_c.lbeam, 19}, std::pair{m_c.lqrb, 30}, std::pair{m_c.leinmulti, 45}, std::pair{m_c.lcallname, 7}})
        l->move(px(spalte * kSpalte), px((l == m_c.lcallname ? 11 : 10) * kZeile));
    QWidget* lq = m_c.lqsopartner;
    lq->move(feld(EntryFeld::eCall)->x(), feld(EntryFeld::eCall)->y() - px(kZeile) + px(2));
    m_c.leCall->move(px(kSpalte), feld(EntryFeld::eCall)->y() + px(3));
    m_c.panelEingabe->setMinimumHeight(px(12 * kZeile));
    QWidget* pm = m_c.panelmulties;
    m_c.checkboxmulti->adjustSize();
    m_c.checkboxmulti->move(pm->x(), pm->y() + pm->height() + px(2));
}

void TContestLogStd::eingabeBreiten()
{
    // The classic rows are laid out for a panel as wide as the multiplier box's right edge plus 20 units; a wider
    // panel widens them by its ratio to that (the newer contest look's columns are left alone). A narrower one
    // keeps the design: the captions keep their widths, so a narrower line would lay them over each other.
    if (m_entwurf.leer() || m_look->spalten()) return;
    m_entwurf.zurueck();
    QWidget* pm = m_c.panelmulties;
    const int entwurf = Wert2ScreenX(20) + pm->x() + pm->width();
    const double faktor = entwurf > 0 ? double(m_c.panelEingabe->width()) / entwurf : 1.0;
    if (faktor > 1.0) eingabehilfen::setzeumaufgross(m_c.panelEingabe, faktor, m_look->spalten());
    if (m_multiTafel) m_multiTafel->streckeLinks(faktor > 1.0 ? faktor : 1.0);
    // The check box under the multiplier box is not widened: it keeps to the box's left edge. The multipliers
    // flow anew in the wider box.
    m_c.checkboxmulti->move(pm->x(), m_c.checkboxmulti->y());
    // The widening starts from the design's lefts: grown fonts push their neighbours apart again.
    rueckeZeileAuseinander();
    m_timer.multisAnordnen->start();
}

void TContestLogStd::rueckeZeileAuseinander()
{
    if (m_look->skaliertBreiten()) return;
    // The lefts stay where the line was laid out while the fonts grow: a grown caption or value pushes the
    // controls beside it to the right instead of running into them (also the key hint, which keeps its size).
    QList<QWidget*> zeile;
    for (QWidget* w : m_c.panelEingabe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w != m_c.ScrollBoxMulties && w != m_c.panelrechtsmulties) zeile << w;
    rueckeAuseinander(zeile, 4, m_rueckMarken);
}

void TContestLogStd::ordneEingabePv7()
{
    // Rows and columns in design units; the sent columns close up when the QTH field is hidden.
    const int zeile1 = 20, feld1 = 40, zeile2 = 70, feld2 = 90, modeZeile = 123;
    const Pv7Spalten sp = pv7Spalten(zeigt(EntryFeld::eQTH), zeigt(EntryFeld::eRSTr2), zeigt(EntryFeld::eRSTr3),
                                     zeigt(EntryFeld::eRSTr4));
    const int* X = sp.x;
    auto setze = [](QWidget* w, int x, int y, int breite = 0) {
        if (auto* l = qobject_cast<QLabel*>(w)) l->adjustSize();
        if (breite > 0) w->setFixedWidth(breite);
        w->move(x, y);
    };
    auto rechts = [](const QWidget* w) { return w->geometry().right() + 1; };
    auto* leNummer = m_c.leNummer;
    leNummer->setText(m_look->nummerCaption());
    setze(m_c.leNummer, 20, zeile1);
    auto* lNummer = m_c.lNummer;
    lNummer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lNummer->adjustSize();
    lNummer->setMinimumWidth(leNummer->width());
    setze(m_c.lNummer, 20, leNummer->geometry().bottom() + 3);
    setze(m_c.leCall, X[1], zeile1);
    setze(feld(EntryFeld::eCall), X[1], feld1, 112);
    for (QLabel* l : {m_c.lcallname, m_c.lqsopartner, m_c.leCall2})
        setze(l, X[1], zeile2);
    setze(feld(EntryFeld::eCall2), X[1], feld2, 112);
    setze(m_c.lerstr, X[2], zeile1);
    const struct
    {
        EntryFeld feld;
        QLabel* wert;
        int spalte, breite;
    } berichte[] = {{EntryFeld::eRSTr1, m_c.lRSTr1, 2, 32}, {EntryFeld::eRSTr2, m_c.lRSTr2_, 3, 80},
                    {EntryFeld::eRSTr3, m_c.lrstr3, 4, 80}, {EntryFeld::eRSTr4, m_c.lrstr4, 5, 80},
                    {EntryFeld::eRSTs1, m_c.lRSTs1, 6, 32}, {EntryFeld::eRSTs2, m_c.lRSTs2_, 7, 80},
                    {EntryFeld::eRSTs3, nullptr, 8, 80},    {EntryFeld::eRSTs4, nullptr, 9, 80}};
    for (const auto& b : berichte) {
        setze(feld(b.feld), X[b.spalte], feld1, b.breite);
        if (b.wert) setze(b.wert, X[b.spalte], feld1 + 3);
    }
    setze(m_c.lersts, X[6], zeile1);
    setze(m_c.lRSTsName, X[7], zeile1);
    // The exchange captions stand on the caption row above their fields.
    for (const auto& u : kUeber)
        setze(m_c.*u.cap, feld(u.feld)->x(), zeile1);
    setze(m_c.leFreq, X[2], zeile2);
    // The frequency edit holds the frequency-scan switch at its right edge: room for ten characters beside it.
    setze(feld(EntryFeld::eFreq), X[2], feld2, 112);
    setze(m_c.leName, rechts(feld(EntryFeld::eFreq)) + 16, zeile2);
    setze(feld(EntryFeld::eName), rechts(feld(EntryFeld::eFreq)) + 16, feld2, 96);
    setze(m_c.leQTH, rechts(feld(EntryFeld::eName)) + 16, zeile2);
    setze(feld(EntryFeld::eQTH), rechts(feld(EntryFeld::eName)) + 16, feld2, 96);
    setze(m_c.leDatum, X[6], zeile2, 80 + 40);
    setze(feld(EntryFeld::eDatum), X[6], feld2, m_c.leDatum->width());
    setze(m_c.lDatum, X[6], feld2 + 3);
    setze(m_c.lezeit, rechts(m_c.leDatum) + 10, zeile2, 40 + 40);
    setze(feld(EntryFeld::eZeit), m_c.lezeit->x(), feld2, m_c.lezeit->width());
    setze(m_c.lZeit, m_c.lezeit->x(), feld2 + 3);
    // Mode and band at the left below the number.
    setze(m_c.leMode1, 10, modeZeile);
    setze(feld(EntryFeld::emode), rechts(m_c.leMode1) + 5, modeZeile - 3, 56);
    setze(m_c.lMode, feld(EntryFeld::emode)->x() + 5, modeZeile);
    setze(m_c.leBand1, 10, feld2);
    setze(m_c.lband, feld(EntryFeld::emode)->x() + 5, feld2);
    // Bearing, distance and the new multiplier below the call.
    setze(m_c.lbeam, X[1], feld2 + 3);
    setze(m_c.lqrb, X[1], m_c.lbeam->geometry().bottom() + 1);
    setze(m_c.lDXCCLand, X[1], m_c.lqrb->geometry().bottom() + 1);
    setze(m_c.leinmulti, X[1], m_c.lDXCCLand->geometry().bottom() + 1);
    // The separators: behind the number, mode and band, and before the sent column; as high as the panel.
    m_c.shTrenner1->move(rechts(feld(EntryFeld::emode)) + 12, 0);
    m_c.shTrenner2->move(X[6] - 20, 0);
    m_c.panelEingabe->setMinimumHeight(165);
    ordneRechtsPv7();
}

void TContestLogStd::ordneRechtsPv7()
{
    // The key hint at the bottom right corner, the QSL label above it, the multiplier grid from the right of the
    // fields to the panel's right edge, above the two.
    QWidget* lq = m_c.lQSLs;
    m_c.lenter->adjustSize();
    qobject_cast<QLabel*>(lq)->adjustSize();
    const int b = m_c.panelEingabe->width(), h = m_c.panelEingabe->height();
    m_c.lenter->move(b - 20 - m_c.lenter->width(), h - 10 - m_c.lenter->height());
    lq->move(m_c.lenter->x(), m_c.lenter->y() - lq->height());
    int rechtsFelder = 0;
    for (QWidget* w : m_c.panelEingabe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || w == m_c.lenter || w == lq || w == m_c.panelrechtsmulties || w == m_c.lhinweis ||
            w == m_c.listband || w == m_c.listmode)
            continue;
        if (w->y() < h - 10) rechtsFelder = qMax(rechtsFelder, w->geometry().right() + 1);
    }
    for (QFrame* t : {m_c.shTrenner1, m_c.shTrenner2})
        t->resize(t->width(), h);
    QWidget* pr = m_c.panelrechtsmulties;
    const int links = rechtsFelder + 20;
    pr->setGeometry(links, 10, qMax(60, b - 10 - links), qMax(40, lq->y() - 6 - 10));
}

void TContestLogStd::faerbe()
{
    const ToGrafik grafik;
    // The headings at the right take the contrast colour of the layout's input colour, the separators the
    // lighter value colour of that.
    const TColor eingabeFarbe = uihooks::eingPanelColor ? uihooks::eingPanelColor() : clWhite;
    const QColor kontrast = vcl::toQColor(grafik.GetColorSchwarzWeiss_gc(eingabeFarbe));
    const QColor wertNeu = kontrast == QColor(Qt::white) ? QColor(192, 192, 192) : QColor(128, 128, 128);
    const TColor hintergrund = oSetups ? oSetups->HintergrundColor_gc() : clBtnFace;
    QPalette pe = m_c.panelEingabe->palette();
    pe.setColor(QPalette::Window, m_look->panelFarbe());
    m_c.panelEingabe->setPalette(pe);
    QPalette pb = m_c.panelButtonsa->palette();
    pb.setColor(QPalette::Window, m_look->leistenFarbe());
    m_c.panelButtonsa->setPalette(pb);
    QPalette pp = m_c.panelpunktemultiqso->palette();
    pp.setColor(QPalette::Window, QColor(255, 255, 225));
    m_c.panelpunktemultiqso->setPalette(pp);
    auto* cap = m_c.lBrowCaption;
    cap->setText(hpbrow::TextDE_EN(QStringLiteral("Contest-Logbuch"), QStringLiteral("Contest-logbook")));
    QPalette pc = cap->palette();
    pc.setColor(QPalette::Window, QColor(0, 0, 128));
    pc.setColor(QPalette::WindowText, Qt::white);
    cap->setPalette(pc);
    // Captions teal, values navy in the classic rows (the middle look shows them bold).
    m_captionFarbe = m_look->captionFarbe();
    // The labels of the entry line: the captions and the key hint, and the values.
    QList<QPair<QLabel*, bool>> labels{{m_c.lenter, false}};
    for (const LabelDef& d : kLabels)
        labels.append({m_c.*d.label, false});
    for (const WertDef& d : kWerte)
        labels.append({m_c.*d.label, true});
    for (const auto& [l, wert] : labels) {
        QPalette p = l->palette();
        const QColor wertFarbe = m_look->wertFarbe();
        const QColor capFarbe = m_captionFarbe;
        p.setColor(QPalette::WindowText, l == m_c.lNummer ? QColor(Qt::red) : wert ? wertFarbe : capFarbe);
        palette::setze(l, p);
        QFont f = l->font();
        f.setBold(m_look->fett(l));
        l->setFont(f);
    }
    // The headings at the right and the score table below the first one in the contrast colour of the window.
    const QColor kontrastFenster = vcl::toQColor(grafik.GetColorSchwarzWeiss_gc(hintergrund));
    for (QLabel* lue : {m_c.lrechtsmultiesueberschrift, m_c.lrechtsauswertungueberschrift}) {
        if (!lue) continue; // the score at the right has no labels in the classic frame
        QPalette p = lue->palette();
        p.setColor(QPalette::WindowText, lue == m_c.lrechtsmultiesueberschrift ? kontrast : kontrastFenster);
        lue->setPalette(p);
    }
    QWidget* pra = m_c.panelrechtsauswertung;
    pra->setAutoFillBackground(true);
    QPalette ppra = pra->palette();
    ppra.setColor(QPalette::Window, vcl::toQColor(hintergrund));
    pra->setPalette(ppra);
    for (QLabel* l : pra->findChildren<QLabel*>()) {
        if (l == m_c.lrechtsauswertungueberschrift) continue;
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kontrastFenster);
        palette::setze(l, p);
    }
    for (QFrame* t : {m_c.shTrenner1, m_c.shTrenner2}) {
        QPalette p = t->palette();
        p.setColor(QPalette::WindowText, wertNeu);
        palette::setze(t, p);
    }
    // The middle look keeps the buttons on top of the entry line.
    auto* vo = qobject_cast<QVBoxLayout*>(m_c.panelObenUntergrund->layout());
    vo->removeWidget(m_c.panelButtonsa);
    vo->insertWidget(m_look->knoepfeOben() ? 0 : vo->indexOf(m_c.lhinweis) + 1, m_c.panelButtonsa);
}

void TContestLogStd::ScaleCont()
{
    if (!InitContLogPrimok) return;
    const ToSetupLayout l = oSetups ? *oSetups->getLayout() : ToSetupLayout();
    // Entry line: the unscaled state is recorded once; a font size above 10 (or a changed layout) restores it
    // and grows tops, heights and fonts by the size factor (lefts and widths only in the newer contest look).
    FontScaleAusnahmen a;
    // The multiplier labels and the grid are arranged by their own rule: the scale neither notes nor moves them.
    a.ausser << m_c.lenter << m_c.ScrollBoxMulties << m_c.panelrechtsmulties;
    if (!FontScaleCtrl->notiert()) FontScaleCtrl->NotiereEinWC(m_c.panelEingabe, a);
    const int fs = fontscale::getFSize(l.ContScaleFelder ? l.ContScalei : 100);
    if (fs > 10 || FontScaleCtrl->getGeaendert(feld(EntryFeld::eCall))) {
        const bool breiten = m_look->skaliertBreiten();
        const double af = fontscale::getAfaktor(fs);
        FontScaleCtrl->ResetEinWC(m_c.panelEingabe, true, breiten, a);
        FontScaleCtrl->SetEinWC(m_c.panelEingabe, af, breiten ? af : 0, true, breiten, a);
    }
    labelsAnpassen();
    rueckeZeileAuseinander();
    int unten = 0;
    // In the newer contest look the key hint, the QSL label and the multiplier grid keep to the panel's bottom.
    for (QWidget* w : m_c.panelEingabe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && m_look->zaehltFuerHoehe(w)) unten = qMax(unten, w->geometry().bottom());
    m_c.panelEingabe->setMinimumHeight(qMax(unten + 4, m_look->mindestHoehe()));
    // The nested layouts take the new height now, not on their next pending event.
    for (QWidget* w : {m_c.panelObenUntergrund, m_c.pFormContlogStd, static_cast<QWidget*>(this)})
        if (w->layout()) w->layout()->activate();
    const QFont lf = listenSchrift();
    m_c.BrowLogbuch->setFont(lf);
    m_c.BrowLogbuch->fussSchriftErben();
    if (QTableView* g = listeAnzeige()) {
        g->setFont(lf);
        // Set only when it changes: the header sets every row of the log to it (a large log's rows take long).
        const int hoehe = zeilenHoehe(lf);
        if (g->verticalHeader()->defaultSectionSize() != hoehe) g->verticalHeader()->setDefaultSectionSize(hoehe);
    }
    spaltenAnpassen(); // the widths of the list's font
    ganzeZeilen();
    m_leScaleAlle = (l.ContScaleAndere && l.ContScalei != 0) ? l.ContScalei / 100.0 : 1.0;
    // A green frame marks the direction the scale has been moved.
    const QString rahmen = QStringLiteral("border: 2px solid #00ff00;");
    // A style sheet drops the style's least button size: the buttons keep the size they had without one.
    for (QPushButton* b : {m_c.btnSchriftGroessera, m_c.btnSchriftKleinera})
        if (b->styleSheet().isEmpty()) b->setMinimumSize(b->sizeHint());
    m_c.btnSchriftGroessera->setStyleSheet(fontscale::rahmenGroesser(l.ContScalei) ? rahmen : QString());
    m_c.btnSchriftKleinera->setStyleSheet(fontscale::rahmenKleiner(l.ContScalei) ? rahmen : QString());
    m_timer.multisAnordnen->start();
}

QFont TContestLogStd::listenSchrift() const
{
    return listenSchrift(m_c.BrowLogbuch->font());
}

QFont TContestLogStd::listenSchrift(QFont lf)
{
    const ToSetupLayout l = oSetups ? *oSetups->getLayout() : ToSetupLayout();
    lf.setPointSize(l.ContScaleListe ? fontscale::getFSize(l.ContScalei == 0 ? 100 : l.ContScalei) : 10);
    return lf;
}

int TContestLogStd::zeilenHoehe(const QFont& f)
{
    return QFontMetrics(f).height() + 4;
}

void TContestLogStd::ganzeZeilen()
{
    QTableView* g = listeAnzeige();
    QLayout* vl = m_c.panellogbuch ? m_c.panellogbuch->layout() : nullptr;
    if (!g || !vl) return;
    const QMargins m = vl->contentsMargins();
    const int h = g->verticalHeader()->defaultSectionSize();
    // The table shows whole rows only: the height a row would be cut by stays free below the list's buttons
    // (the newer look's list arranges its rows itself).
    int rest = 0;
    if (m_c.BrowLogbuch->brLayout == ebrLayoutLang && h > 0) {
        const int frei = g->viewport()->height() + m.bottom();
        rest = frei > h ? frei % h : 0;
    }
    if (rest != m.bottom()) {
        vl->setContentsMargins(m.left(), m.top(), m.right(), rest);
        vl->activate(); // now, so the rows area does not show a cut row until the next pass of events
    }
    // The current QSO stays in view when the rows grow or the list shrinks.
    if (m_c.BrowLogbuch->brLayout == ebrLayoutLang && g->currentIndex().isValid())
        g->scrollTo(g->currentIndex(), QAbstractItemView::EnsureVisible);
}

void TContestLogStd::spalteLinksAnordnen()
{
    // The frame is as wide as the column wants to be; the column at least as high as its rows need.
    QWidget* p = m_c.panelpunktemultiqso;
    const int breite = qMax(p->minimumWidth(), p->sizeHint().width());
    if (m_spalteLinks->minimumWidth() != breite || m_spalteLinks->maximumWidth() != breite)
        m_spalteLinks->setFixedWidth(breite);
    p->setGeometry(0, 0, m_spalteLinks->width(), qMax(m_spalteLinks->height(), p->minimumSizeHint().height()));
}

void TContestLogStd::labelsAnpassen()
{
    // Labels of the entry line size themselves to their text.
    for (QLabel* lab : m_c.panelEingabe->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (lab != m_c.panelmulties) lab->adjustSize();
}

void TContestLogStd::aendereLayout(const std::function<bool(ToSetupLayout&)>& f)
{
    if (!oSetups) return;
    ToSetupLayout l = *oSetups->getLayout();
    if (!f(l)) return;
    oSetups->setLayout(l);
    ScaleCont();
}

void TContestLogStd::schriftGroesser()
{
    aendereLayout([](ToSetupLayout& l) { return fontscale::skaliereLayout(l, true), true; });
}

void TContestLogStd::schriftKleiner()
{
    aendereLayout([](ToSetupLayout& l) { return fontscale::skaliereLayout(l, false), true; });
}

void TContestLogStd::skalierungEinstellen()
{
    aendereLayout([](ToSetupLayout& l) { return ZeigeFontScaleEinstellung(l); });
}

void TContestLogStd::ZeigeLog(const QString& suchterm)
{
    if (BrowCtrlLog) {
        // New columns only when the rules changed them; the keyset is read once, by the search below.
        BrowCtrlLog->kontext = m_liste;
        if (m_c.BrowLogbuch->FDHeader != logKopfzeile(m_liste)) BrowCtrlLog->DoBrowSetHeaderFooter();
        // A term shorter than two characters lists the whole log.
        BrowCtrlLog->sucheCall(suchterm.trimmed().size() >= 2 ? suchterm : QString());
        if (BrowCtrlLog->suchterm().isEmpty()) m_anzahlQSO = m_c.BrowLogbuch->gridCtrl()->dataSet().RecordCount();
    }
    m_c.lBrowFooter->setText(logFusszeile());
    spaltenAnpassen();
    zeigePunkte();
}

QTableView* TContestLogStd::listeAnzeige() const
{
    return m_c.BrowLogbuch && m_c.BrowLogbuch->gridCtrl() ? m_c.BrowLogbuch->gridCtrl()->grid() : nullptr;
}

QWidget* TContestLogStd::listeFokus() const
{
    if (m_c.BrowLogbuch && m_c.BrowLogbuch->brLayout != ebrLayoutLang && m_c.BrowLogbuch->listeCtrl() &&
        m_c.BrowLogbuch->listeCtrl()->control())
        return m_c.BrowLogbuch->listeCtrl()->control();
    return listeAnzeige();
}

bool TContestLogStd::istListe(const QObject* o) const
{
    return o && (o == listeAnzeige() ||
                 (m_c.BrowLogbuch && m_c.BrowLogbuch->listeCtrl() && o == m_c.BrowLogbuch->listeCtrl()->control()));
}

void TContestLogStd::ZeigeNeueQSOs()
{
    // Saved QSOs get the next record numbers: they join the list's keyset at their places in date and time order
    // (the log is not read again, only the rows on the screen) and the list stands on the newest QSO.
    if (!BrowCtrlLog) return zeigePunkte();
    ThpBrowDBGridCtrl* g = m_c.BrowLogbuch->gridCtrl();
    g->neueZeilenZeigen();
    TBrowDataSet& ds = g->dataSet();
    const qint64 neueste = ds.hoechsteId();
    if (neueste > 0 && neueste != ds.Bookmark()) m_c.BrowLogbuch->SetAndUpdateBrowser(neueste, eBrowRefExakt, false);
    if (BrowCtrlLog->suchterm().isEmpty()) m_anzahlQSO = ds.RecordCount();
    spaltenAnpassen();
    zeigePunkte();
}

void TContestLogStd::zeigePunkte()
{
    if (m_model) {
        modelAnzeigen();
        return;
    }
    int qso = 0, punkte = 0;
    QList<TContLog> qsos;
    TContestKopf k;
    if (umg.kopf) umg.kopf->getRecKopf(k);
    if (k.Nummer() > 0) ladeLogQSOs(k.Nummer(), QString(), qsos);
    for (const TContLog& q : qsos)
        if (QChar(q.Bandcode()) == m_aktBand) {
            ++qso;
            punkte += q.Pkt();
        }
    m_c.lqso_->setText(QString::number(qso).rightJustified(5));
    m_c.lPunkte_->setText(QString::number(punkte).rightJustified(5));
    m_c.lmulti_->setText(QString::number(0).rightJustified(5));
    m_c.lNummer->setText(QString::number(m_anzahlQSO + 1).rightJustified(3, QLatin1Char('0')));
    labelsAnpassen();
}

void TContestLogStd::preeingabe(int wie, bool mitFokus)
{
    Q_UNUSED(wie);
    setzeEingabeModus(true);
    if (m_model) {
        m_timer.callAenderung->stop();
        m_model->preeingabe(m_aktBand, m_aktMode);
        modelAnzeigen(); // the edits hold the prepared entry before the clock reads them back
        uhrTick();
        ZeigeLog();
        if (mitFokus) feld(EntryFeld::eCall)->setFocus();
        eingabehilfen::SetRedAktControl(m_c.panelEingabe, feld(EntryFeld::eCall), m_look->fokusCaptionRot());
        return;
    }
    m_c.lqsopartner->setText(QStringLiteral("QSO-Partner"));
    for (const EditDef& d : kEdits)
        feld(d.feld)->clear();
    feld(EntryFeld::emode)->setText(m_aktMode);
    const QString rapport =
        m_aktMode == QLatin1String("CW") || m_setup.emodeSichtbar ? QStringLiteral("599") : QStringLiteral("59 ");
    if (typ != u'j') {
        feld(EntryFeld::eRSTs1)->setText(rapport.trimmed());
        feld(EntryFeld::eRSTr1)->setText(rapport.trimmed());
        m_c.lRSTs1->setText(rapport);
        m_c.lRSTr1->setText(rapport);
    }
    uhrTick();
    ZeigeLog();
    labelsAnpassen();
    if (mitFokus) feld(EntryFeld::eCall)->setFocus();
    eingabehilfen::SetRedAktControl(m_c.panelEingabe, feld(EntryFeld::eCall), m_look->fokusCaptionRot());
}

void TContestLogStd::uhrTick()
{
    if (m_model) {
        // The clock may switch the band by the contest period.
        feldInModel();
        const QChar vorher = m_model->stand().aktBand;
        m_model->timerzeitTimer();
        if (m_model->stand().aktBand != vorher) {
            m_aktBand = m_model->stand().aktBand;
            modelAnzeigen();
        }
    }
    const ToDates d;
    auto* lDatum = m_c.lDatum;
    auto* lZeit = m_c.lZeit;
    eingabehilfen::uhrFuellen(d.TodayUTC(), d.CurrentTimeUTC(), m_setup.datumauto, m_setup.zeitauto,
                              feld(EntryFeld::eDatum), lDatum, feld(EntryFeld::eZeit), lZeit);
    lDatum->adjustSize();
    lZeit->adjustSize();
}

void TContestLogStd::zeigeModal()
{
    ShowTransparentModal();
}

void TContestLogStd::showEvent(QShowEvent* e)
{
    ThpForm::showEvent(e);
    if (m_aktiv) return;
    m_aktiv = true;
    // The scale measures the list's columns in the shown window's fonts (they may differ from those the list was
    // filled with): once is enough.
    ScaleCont();
    if (!InitContLogPrimok) spaltenAnpassen();
    m_timer.uhr->start();
    feld(EntryFeld::eCall)->setFocus();
}

void TContestLogStd::spaltenAnpassen()
{
    // No column is cut: each is widened to its caption and the cells on the screen (only those are read); a
    // wider kept width stays.
    QTableView* g = listeAnzeige();
    if (!g || !g->model()) return;
    // A table the window does not show (the newer look shows its rows in the list instead) has no cells on the
    // screen: it is measured when it is shown.
    if (!g->isVisibleTo(this)) return;
    g->ensurePolished();
    const QAbstractItemModel* m = g->model();
    const int oben = std::max(0, g->rowAt(0));
    int unten = g->rowAt(std::max(0, g->viewport()->height() - 1));
    if (unten < 0) unten = std::min(m->rowCount() - 1, oben + 60);
    // Before the first showing the rows are only noted: each pass before it reads the same rows again, and the
    // widths only ever grow, so the showing measures them once with the rows then on the screen. A list not yet
    // laid out (no height) has no rows on the screen: nothing is noted for it.
    if (!m_aktiv) {
        if (g->viewport()->height() <= 0) return;
        const std::pair<int, int> zeilen{oben, unten};
        if (std::find(m_spaltenVorDemZeigen.begin(), m_spaltenVorDemZeigen.end(), zeilen) ==
            m_spaltenVorDemZeigen.end())
            m_spaltenVorDemZeigen.push_back(zeilen);
        return;
    }
    const QFontMetrics fm(g->font());
    if (m_textBreitenSchrift != g->font() || m_textBreiten.size() > 4096) {
        m_textBreiten.clear();
        m_textBreitenSchrift = g->font();
    }
    const auto breite = [&](const QString& t) {
        auto it = m_textBreiten.constFind(t);
        if (it == m_textBreiten.constEnd()) it = m_textBreiten.insert(t, fm.horizontalAdvance(t));
        return *it;
    };
    // Row by row: the cells of a row come from one text of the row.
    std::vector<int> noetig(size_t(std::max(0, m->columnCount())));
    for (int i = 0; i < int(noetig.size()); ++i)
        noetig[size_t(i)] = g->horizontalHeader()->sectionSizeHint(i);
    std::vector<std::pair<int, int>> bereiche = std::exchange(m_spaltenVorDemZeigen, {});
    bereiche.emplace_back(oben, unten);
    std::vector<bool> gemessen(size_t(std::max(0, m->rowCount())));
    for (const auto& [von, bis] : bereiche)
        for (int z = std::max(0, von); z <= bis && z < int(gemessen.size()); ++z) {
            if (gemessen[size_t(z)]) continue;
            gemessen[size_t(z)] = true;
            for (int i = 0; i < int(noetig.size()); ++i)
                noetig[size_t(i)] = std::max(noetig[size_t(i)], breite(m->data(m->index(z, i)).toString()) + 8);
        }
    for (int i = 0; i < int(noetig.size()); ++i)
        if (g->columnWidth(i) < noetig[size_t(i)]) g->setColumnWidth(i, noetig[size_t(i)]);
}

void TContestLogStd::closeEvent(QCloseEvent* e)
{
    if (m_aktiv) DoFormCloseOderHide();
    ThpForm::closeEvent(e);
}

void TContestLogStd::DoFormCloseOderHide()
{
    m_aktiv = false;
    ++m_schliessArbeiten;
    m_timer.uhr->stop();
    if (umg.kopf) {
        TContestKopf k;
        umg.kopf->getRecKopf(k);
        uint8_t b = k.stdlastcontestband_ukwmodesperren(), m = k.stdlastcontestmode_ukwdoksperren();
        if (umg.rec) letzteBandModeIndizes(*umg.rec, m_aktBand, m_aktMode, b, m);
        k.setstdlastcontestband_ukwmodesperren(b);
        k.setstdlastcontestmode_ukwdoksperren(m);
        umg.kopf->setRec(k);
        // The end of the contest work: the final recount stores the log's summary in the header, where the
        // outputs and the configuration dialog read the claimed score; then the marks are evaluated again.
        if (m_model && k.Nummer() > 0) {
            LogUmgebung lu = qsoloeschen::fuerModell(*m_model, m_rec, *umg.kopf);
            lu.mitFortschritt = m_regeln && m_regeln->mitFortschritt;
            qsoloeschen::BeendeContest(*m_model, lu);
            umg.kopf->getRecKopf(k);
            // The summary is current: the next opening need not make it again.
            EntryModel::arbeitsMarke(k, false);
            umg.kopf->setRec(k);
        }
        // The QSO list's column widths go with the header, its state (columns and view) to the registry.
        if (BrowCtrlLog && k.Nummer() > 0) {
            BrowCtrlLog->spaltenInKopf(k);
            umg.kopf->setRec(k);
        }
        if (k.Nummer() > 0)
            umg.kopf->Change(eDBChangeStd);
        else
            umg.kopf->Clear();
    }
    if (BrowCtrlLog) m_c.BrowLogbuch->speicher_in_registry();
    if (umg.kopfZus) {
        TContestKopfZus z;
        umg.kopfZus->getRecKopfZus(z);
        if (z.Nummer() > 0)
            umg.kopfZus->Change(eDBChangeStd);
        else
            umg.kopfZus->Clear();
    }
    if (oSetups) {
        ToSetupContest c = *oSetups->getContest();
        c.LogWidth = m_c.panellogbuch->width();
        oSetups->setContest(c);
    }
}

void TContestLogStd::zeigeBandListe(bool band, QWidget* anker)
{
    QListWidget* l = band ? m_c.listband : m_c.listmode;
    vorband = QApplication::focusWidget();
    if (!anker) {
        // From the keys: the list opens at the value it changes (the band or the mode of the entry line), or
        // at its caption.
        const QList<QWidget*> kandidaten = band ? QList<QWidget*>{m_c.lband, m_c.leBand1}
                                                : QList<QWidget*>{m_c.lMode, feld(EntryFeld::emode), m_c.leMode1};
        for (QWidget* w : kandidaten)
            if (w && w->isVisibleTo(this)) {
                anker = w;
                break;
            }
    }
    const int hoehe = qMin(200, 20 * int(l->count()) + 6), breite = 120;
    QPoint p = anker ? anker->mapTo(this, QPoint(0, anker->height())) : QPoint(0, 0);
    // Inside the window: above the anchor when there is no room below it.
    if (anker && p.y() + hoehe > height()) p.setY(qMax(0, p.y() - anker->height() - hoehe));
    p.setX(qBound(0, p.x(), qMax(0, width() - breite)));
    l->setGeometry(p.x(), p.y(), breite, hoehe);
    l->raise();
    l->show();
    l->setFocus();
    const QString akt = band ? bandNameVon(m_aktBand) : m_aktMode;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == akt) l->setCurrentRow(i);
}

void TContestLogStd::listeGewaehlt(bool band)
{
    QListWidget* l = band ? m_c.listband : m_c.listmode;
    QListWidgetItem* it = l->currentItem();
    l->hide();
    if (!it) return;
    if (band) {
        const int i = l->row(it);
        if (i >= 0 && i < m_setup.bandCodes.size()) m_aktBand = m_setup.bandCodes[i];
        if (m_model) {
            feldInModel();
            m_model->WechsleBand(m_aktBand);
            m_aktBand = m_model->stand().aktBand;
        }
        m_c.lband->setText(bandNameVon(m_aktBand));
        m_c.leqso_->setText(QStringLiteral("QSO ") + bandNameVon(m_aktBand));
    } else {
        m_aktMode = it->text().left(6);
        if (m_model) {
            feldInModel();
            m_model->WechsleMode(m_aktMode);
            m_aktMode = m_model->stand().aktMode;
        }
        m_c.lMode->setText(m_aktMode);
    }
    labelsAnpassen();
    zeigePunkte();
    if (vorband) vorband->setFocus();
}

bool TContestLogStd::eventFilter(QObject* o, QEvent* e)
{
    if (m_spalteLinks && ((o == m_spalteLinks && e->type() == QEvent::Resize) ||
                          (o == m_c.panelpunktemultiqso && e->type() == QEvent::LayoutRequest)))
        spalteLinksAnordnen();
    // The list lays out its rows area within its own resizing: the whole rows follow once that is done.
    if (e->type() == QEvent::Resize && listeAnzeige() && o == listeAnzeige()->viewport() && !m_zeilenFolgen) {
        m_zeilenFolgen = true;
        QTimer::singleShot(0, this, [this] {
            m_zeilenFolgen = false;
            ganzeZeilen();
        });
    }
    if (e->type() == QEvent::Show && m_aktiv && listeAnzeige() && o == listeAnzeige())
        QTimer::singleShot(0, this, [this] { spaltenAnpassen(); });
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (istListe(o)) {
            // The list's keys: Enter opens the change dialog (through the change button), Del deletes.
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                aendernKnopf();
                return true;
            }
            if (ke->key() == Qt::Key_Delete) {
                qsoLoeschen();
                return true;
            }
        }
        if (o == m_c.listband || o == m_c.listmode) {
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                listeGewaehlt(o == m_c.listband);
                return true;
            }
        }
        auto* ed = qobject_cast<ThpEdit*>(o);
        const std::optional<EntryFeld> edFeld = feldVon(ed);
        // A blank has no place in a received exchange field (except in the contest that separates by it).
        if (edFeld && *edFeld >= EntryFeld::eRSTr1 && *edFeld <= EntryFeld::eRSTr4 &&
            ke->text() == QLatin1String(" ") && typ != u'i')
            return true;
        if (edFeld && (*edFeld == EntryFeld::eCall || *edFeld == EntryFeld::eCall2) && !ke->text().isEmpty()) {
            const bool mitNull = oSetups && oSetups->getWeitere()->MitNull;
            QString text = ed->text();
            const eingabehilfen::CallTaste t = eingabehilfen::CallKeyPress(
                text, ke->text().at(0), ed->MitNull && mitNull, *edFeld == EntryFeld::eCall);
            if (t == eingabehilfen::CallTaste::Ersetzt) {
                ed->insert(text);
                return true;
            }
            if (t == eingabehilfen::CallTaste::Enter) {
                ed->setText(text);
                ed->setCursorPosition(int(text.size()));
                if (m_model)
                    feldVerlassen(*edFeld, true);
                else
                    focusNextChild();
                return true;
            }
            // A call holds letters, digits and "/" ("-", a blank and "#" become "/" and "/p" when the edit is
            // left); any other character is refused with a word in the notice line. Control keys edit.
            const QString zeichen = ke->text();
            const bool druckbar = std::all_of(zeichen.begin(), zeichen.end(),
                                              [](QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7F; });
            QString probe = zeichen;
            probe.remove(QLatin1Char('-')).remove(QLatin1Char(' ')).remove(QLatin1Char('#'));
            if (druckbar && !EntryModel::callZeichenOk(probe)) {
                QApplication::beep();
                zeigeHinweis(EntryModel::callZeichenHinweis(EntryModel::falschesCallZeichen(probe)));
                return true;
            }
        }
        if (ed && m_model && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
            if (edFeld) feldVerlassen(*edFeld, true);
            return true;
        }
    } else if (e->type() == QEvent::FocusOut && m_model && !m_imVerlassen && qobject_cast<ThpEdit*>(o)) {
        if (const std::optional<EntryFeld> f = feldVon(o)) feldVerlassen(*f, false);
    } else if (e->type() == QEvent::FocusIn && qobject_cast<ThpEdit*>(o)) {
        eingabehilfen::SetRedAktControl(m_c.panelEingabe, static_cast<QWidget*>(o), m_look->fokusCaptionRot());
        setzeEingabeModus(true);
    } else if (e->type() == QEvent::FocusIn && istListe(o)) {
        listeBetreten();
    } else if (e->type() == QEvent::MouseButtonRelease &&
               (o == feld(EntryFeld::eRSTs1) || o == feld(EntryFeld::eRSTr1))) {
        // A click in a report field selects the whole report, ready to be typed over.
        static_cast<ThpEdit*>(o)->selectAll();
    } else if (e->type() == QEvent::MouseButtonPress && o == m_c.panelEingabe) {
        panelEingabeClick();
    } else if (e->type() == QEvent::MouseButtonPress && o == m_c.lQSLs) {
        lQSLsClick();
    } else if (e->type() == QEvent::Resize && o == m_c.panelbuttonslog) {
        panelbuttonslogResize();
    } else if (e->type() == QEvent::Resize && m_c.ScrollBoxMulties && o == m_c.ScrollBoxMulties->viewport()) {
        m_timer.multisAnordnen->start();
    } else if (e->type() == QEvent::Resize && m_c.GridMulties && o == m_c.GridMulties->viewport()) {
        m_timer.multisAnordnen->start();
    } else if (e->type() == QEvent::Resize && o == m_c.panelEingabe) {
        m_look->panelGroesse();
    } else if (o == m_c.lCopyright) {
        // The maker's line: underlined under the mouse, a click opens the maker's page.
        auto* l = static_cast<QLabel*>(o);
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
            QFont f = l->font();
            f.setUnderline(e->type() != QEvent::Leave);
            l->setFont(f);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            contestdienste::AufrufInternet();
        }
    }
    if ((e->type() == QEvent::MouseMove || e->type() == QEvent::Enter || e->type() == QEvent::Leave) &&
        o->parent() == m_c.panelEingabe && (qobject_cast<ThpEdit*>(o) || qobject_cast<QLabel*>(o)))
        mausUeber(o, e->type());
    return ThpForm::eventFilter(o, e);
}

// ---- the entry through the model ----------------------------------------------------------------------------

void TContestLogStd::feldInModel()
{
    if (!m_model) return;
    EntryFelder f = m_model->felder();
    for (size_t i = 0; i < kEntryFelder; ++i)
        if (const EntryFeld e = EntryFeld(i); tauschtMitModell(e)) f[e] = feld(e)->text();
    m_model->setzeFelder(f);
    if (const std::optional<EntryFeld> fokus = feldVon(QApplication::focusWidget())) m_model->setzeFokus(*fokus);
}

bool TContestLogStd::tauschtMitModell(EntryFeld f) const
{
    return (f != EntryFeld::eDatum && f != EntryFeld::eZeit) || zeigt(f);
}

void TContestLogStd::modellEinrichten()
{
    EntryModel::Einrichtung e = m_model->einrichtung();
    for (const EditDef& d : kEdits)
        e.sichtbar.setze(d.feld, zeigt(d.feld));
    e.enterNachFolge = m_look->spalten();
    e.mitLand = m_rahmen->mitLand();
    // The notices name the fields by their captions ("&1 : DOK " gives "DOK").
    for (const LabelDef& l : kLabels) {
        if (l.feld == kKeinFeld) continue;
        QString t = (m_c.*l.label)->text().trimmed();
        if (t.size() > 4 && t.startsWith(QLatin1Char('&')) && t.mid(2, 3) == QLatin1String(" : ")) t = t.mid(5);
        e.caption[size_t(l.feld)] = t.remove(QLatin1Char('&')).trimmed();
    }
    m_model->einrichten(e);
}

void TContestLogStd::modelAnzeigen()
{
    if (!m_model) return;
    const bool vorher = m_imVerlassen;
    m_imVerlassen = true; // writing the edits is no typing
    const EntryFelder& f = m_model->felder();
    for (size_t i = 0; i < kEntryFelder; ++i) {
        const EntryFeld e = EntryFeld(i);
        if (!tauschtMitModell(e)) continue;
        ThpEdit* edit = feld(e);
        // The mode edit shows the current mode; the exchange edits are always written anew (the cursor goes to
        // the end), the others only when their text changed.
        const QString& t = e == EntryFeld::emode ? m_model->anzeige().lMode : f[e];
        if (istAustausch(e) || edit->text() != t) edit->setText(t);
    }
    m_imVerlassen = vorher;
    const EntryAnzeige& a = m_model->anzeige();
    setzeText(m_c.lqsopartner, a.lqsopartner);
    eingabehilfen::setzeTextFarbe(m_c.lqsopartner, a.lqsopartnerRot ? QColor(Qt::red) : m_captionFarbe);
    setzeText(m_c.lRSTs1, f.eRSTs[1]);
    setzeText(m_c.lRSTr1, f.eRSTr[1]);
    setzeText(m_c.lRSTs2_, a.lRSTs2_);
    setzeText(m_c.lRSTr2_, a.lRSTr2_);
    setzeText(m_c.lrstr3, a.lrstr3);
    setzeText(m_c.lrstr4, a.lrstr4);
    setzeText(m_c.lMode, a.lMode);
    setzeText(m_c.lband, a.lband);
    setzeText(m_c.lQSLs, QString(a.lQSLs).remove(QLatin1Char('&')));
    setzeText(m_c.lbeam, a.lbeam);
    setzeText(m_c.lqrb, a.lqrb);
    setzeText(m_c.lDXCCLand, a.lDXCCLand);
    setzeText(m_c.lcallname, a.lcallname);
    setzeText(m_c.leinmulti, a.leinmulti);
    QPalette pm = m_c.leinmulti->palette();
    pm.setColor(QPalette::WindowText,
                a.imgeinmulti == QLatin1String("contest-multirot") ? QColor(Qt::red) : QColor(0, 128, 0));
    palette::setze(m_c.leinmulti, pm);
    zeigeMultis();
    setzeText(m_c.lNummer, a.lNummer.rightJustified(3, QLatin1Char('0')));
    setzeText(m_c.leqso_, a.leqso_);
    setzeText(m_c.lemulti_, a.lemulti_);
    setzeText(m_c.lePunkte_, a.lePunkte_);
    setzeText(m_c.lqso_, a.lqso_.rightJustified(5));
    setzeText(m_c.lmulti_, a.lmulti_.rightJustified(5));
    setzeText(m_c.lPunkte_, a.lPunkte_.rightJustified(5));
    zeigeBandauswertung();
    setzeText(m_c.lhinweis, a.hinweis);
    QPalette ph = m_c.lhinweis->palette();
    ph.setColor(QPalette::Window,
                a.hinweis.isEmpty() ? m_c.panelEingabe->palette().color(QPalette::Window) : QColor(255, 255, 200));
    ph.setColor(QPalette::WindowText, a.hinweisFehler ? QColor(Qt::red) : QColor(128, 0, 0));
    palette::setze(m_c.lhinweis, ph);
    labelsAnpassen();
}

void TContestLogStd::zeigeHinweis(const QString& text)
{
    if (m_model) m_model->melde(text);
    setzeText(m_c.lhinweis, text);
    QPalette ph = m_c.lhinweis->palette();
    ph.setColor(QPalette::Window, QColor(255, 255, 200));
    ph.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_c.lhinweis->setPalette(ph);
}

void TContestLogStd::zeigeBandauswertung()
{
    // Rows of the model's score, silver; the current band's row yellow.
    const ScorePanel p = m_model->ZeigeBandauswertung();
    const bool sichtbar[] = {true, p.multiBlock, p.punkteBlock};
    for (int art = 0; art < 3; ++art) {
        const ContestLogControls::Block& b = m_c.bloecke[size_t(art)];
        const bool block = sichtbar[art];
        b.band->setVisible(block);
        b.kopf->setVisible(block);
        for (int n = 1; n <= 7; ++n) {
            QLabel* name = b.name[size_t(n - 1)];
            QLabel* wert = b.wert[size_t(n - 1)];
            const bool da = block && n <= int(p.zeilen.size()) && (art != 1 || p.zeilen[size_t(n - 1)].multiSichtbar);
            name->setVisible(da);
            wert->setVisible(da);
            if (!da) continue;
            const ScoreZeile& z = p.zeilen[size_t(n - 1)];
            setzeText(name, z.bandName);
            setzeText(wert, QString::number(art == 0 ? z.qso : art == 1 ? z.multi : z.punkte).rightJustified(5));
            for (QLabel* l : {name, wert})
                eingabehilfen::setzeTextFarbe(l, z.aktuell ? QColor(255, 255, 0) : QColor(192, 192, 192));
        }
    }
    setzeText(m_c.ltotalqso, p.ltotalqso);
    setzeText(m_c.ltotalmulti, p.ltotalmulti);
    setzeText(m_c.ltotalpunkte, p.ltotalpunkte);
    m_c.ltotalpunkte->setVisible(p.punkteBlock);
    setzeText(m_c.ltotal, p.ltotal);
    m_rahmen->nachBandauswertung();
}

void TContestLogStd::zeigeBandauswertungRechts()
{
    // Each label at the right takes the text and the visibility of its twin in the table at the left (which
    // may itself be hidden: its own switch counts, not its panel's).
    auto uebernimm = [](QLabel* rechts, const QLabel* links, const QString& anhang = QString()) {
        setzeText(rechts, links->text() + anhang);
        rechts->setVisible(!links->isHidden());
    };
    const QColor ueberschrift = m_c.lrechtsauswertungueberschrift->palette().color(QPalette::WindowText);
    const ContestLogControls::Block &qsoBlock = m_c.bloecke[0], &multiBlock = m_c.bloecke[1],
                                    &punkteBlock = m_c.bloecke[2];
    int zeilen = 0;
    for (size_t n = 0; n < 7; ++n) {
        QLabel* qsoLinks = qsoBlock.wert[n];
        const ContestLogControls::ZeileRechts& r = m_c.zeilenRechts[n];
        QLabel *name = r.name, *qso = r.qso, *multi = r.multi, *punkte = r.punkte;
        uebernimm(qso, qsoLinks);
        uebernimm(name, qsoBlock.name[n]);
        // The row of the current band (yellow at the left) stands on light orange.
        const bool aktuell = qsoLinks->palette().color(QPalette::WindowText) == QColor(255, 255, 0);
        for (QLabel* l : {name, qso, multi, punkte}) {
            l->setAutoFillBackground(aktuell);
            QPalette pl = l->palette();
            if (aktuell) pl.setColor(QPalette::Window, QColor(255, 184, 113));
            pl.setColor(QPalette::WindowText, aktuell ? QColor(Qt::black) : ueberschrift);
            palette::setze(l, pl);
        }
        if (!name->isHidden()) ++zeilen;
        const QLabel* multiLinks = multiBlock.wert[n];
        setzeText(multi, multiLinks->isHidden() ? QString() : multiLinks->text());
        multi->setVisible(!name->isHidden());
        uebernimm(punkte, punkteBlock.wert[n], QStringLiteral("      "));
    }
    m_c.GridPanelBandauswertung->setFixedHeight(25 + 20 * zeilen);
    m_c.kopfMultiRechts->setVisible(!multiBlock.kopf->isHidden());
    m_c.kopfPunkteRechts->setVisible(!punkteBlock.kopf->isHidden());
    // The score alone, without its unit.
    QLabel* total = m_c.ltotal;
    setzeText(m_c.ltotalb, total->text().section(QLatin1Char(' '), 0, 0));
    m_c.ltotalb->setVisible(!total->isHidden());
    for (const auto& [rechts, links] :
         {std::pair{m_c.ltotalqsob, m_c.ltotalqso}, std::pair{m_c.ltotalmultib, m_c.ltotalmulti},
          std::pair{m_c.ltotalpunkteb, m_c.ltotalpunkte}})
        uebernimm(rechts, links);
}

void TContestLogStd::callTick()
{
    m_timer.callAenderung->stop();
    if (!m_model) return;
    feldInModel();
    m_model->setzeFokus(EntryFeld::eCall);
    m_model->CallChangePrim();
    modelAnzeigen();
}

void TContestLogStd::feldVerlassen(EntryFeld f, bool enter)
{
    if (!m_model || m_imVerlassen || !feld(f)) return;
    m_imVerlassen = true;
    m_timer.callAenderung->stop();
    const bool imBandplan = f != EntryFeld::eCall || FreqImBandplan();
    feldInModel();
    m_model->setzeFokus(f);
    const bool mitCall = !m_model->felder().eCall.isEmpty();
    // Enter that jumps on to the time or the date only leaves the edit; the date (or the last field) saves.
    QWidget* weiter = enter ? naechstesFeld(f) : nullptr;
    const bool gespeichert = m_model->feldExit(f, enter && !weiter);
    // Outside the band plan: a notice in the entry line; the typing goes on.
    if (!imBandplan && m_model->anzeige().hinweis.isEmpty())
        m_model->melde(QStringLiteral("Frequenzbereich verlassen: Bitte beachten Sie die Bandplanempfehlungen in der "
                                      "Contest-Ausschreibung."));
    if (gespeichert) {
        // The stored QSO shows in the list (the entry model has prepared the next entry); the next entry starts
        // at the call edit.
        ZeigeNeueQSOs();
    }
    modelAnzeigen();
    // Enter on a refused entry: the focus goes to the edit that holds what is wrong.
    const std::optional<EntryFeld> zielFeld = m_model->anzeige().fokusZiel;
    ThpEdit* ziel = zielFeld ? feld(*zielFeld) : nullptr;
    if (enter && ziel && ziel->isVisible() && !gespeichert) {
        ziel->setFocus();
        eingabehilfen::SetRedAktControl(m_c.panelEingabe, ziel, m_look->fokusCaptionRot());
    } else if (enter) {
        // In the newer contest look Enter in the last field goes back to the first.
        if (gespeichert || m_model->felder().eCall.isEmpty() || (!weiter && m_look->enterZurueckZumCall()))
            feld(EntryFeld::eCall)->setFocus();
        else if (weiter)
            weiter->setFocus();
        else
            focusNextChild();
    } else if (f == EntryFeld::eCall && mitCall && !gespeichert && m_model->felder().eCall.isEmpty()) {
        // The call was refused (a duplicate the rule does not allow) and the entry discarded while the cursor
        // went on to another edit (Tab, a click): the new entry starts at the call edit, so that what is typed
        // next does not stay in a field of the next QSO. Queued: the focus is still moving.
        // Leaving the edit the cursor had gone on to is no step of the entry: it would clear the notice that
        // says why the call went.
        QPointer<ThpEdit> call = feld(EntryFeld::eCall);
        QMetaObject::invokeMethod(
            this,
            [this, call] {
                if (!call || !call->isVisible()) return;
                const bool vorher = std::exchange(m_imVerlassen, true);
                call->setFocus();
                m_imVerlassen = vorher;
            },
            Qt::QueuedConnection);
    }
    m_imVerlassen = false;
}

QWidget* TContestLogStd::naechstesFeld(EntryFeld f) const
{
    return m_look->naechstesFeld(f);
}

// ---- keys ------------------------------------------------------------------------------------------------------

bool TContestLogStd::funktionsTaste(int key)
{
    switch (key) {
    case Qt::Key_F4:
        qsoSuchenKnopf();
        return true;
    case Qt::Key_F5:
        zurQsoListe();
        return true;
    case Qt::Key_F6:
        m_c.btnNotiza1->click();
        return true;
    case Qt::Key_F7:
        zeigeBandListe(false, nullptr);
        return true;
    case Qt::Key_F8:
        zeigeBandListe(true, nullptr);
        return true;
    case Qt::Key_F9:
        // The name/QTH button is a part of other layouts; where it is shown a click runs it.
        if (auto* b = m_c.btnNameqtha; b && b->isVisible()) b->click();
        return true;
    default:
        return false;
    }
}

bool TContestLogStd::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    // Without a CW keyer bar the keys act on the window's buttons. Only no modifier and Alt alone act.
    if (clusterTaste(key, mods)) return true;
    const Qt::KeyboardModifiers m = mods & ~Qt::KeypadModifier;
    if (m == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Escape:
            if (m_c.listband->isVisible()) {
                m_c.listband->hide();
                if (vorband) vorband->setFocus();
            } else {
                eingabeVerwerfen();
            }
            return true;
        case Qt::Key_F1:
            hilfeZeigen();
            return true;
        case Qt::Key_F3:
            return true;
        case Qt::Key_F12:
            korrekturAufrufen();
            return true;
        case Qt::Key_F11:
            if (typ == u'P' || typ == u'5') zeigePartyauswertung();
            return true;
        default:
            return funktionsTaste(key);
        }
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && m == Qt::ShiftModifier)) return rueckwaertsVomCall();
    if (m != Qt::AltModifier) return false;
    if ((mods & Qt::KeypadModifier) && key >= Qt::Key_1 && key <= Qt::Key_3) {
        ThpEdit* e = feld(rstrFeld(key - Qt::Key_1 + 2));
        if (e->isVisible()) e->setFocus();
        return true;
    }
    switch (key) {
    case Qt::Key_Q:
        lQSLsClick();
        return true;
    case Qt::Key_W:
    case Qt::Key_F12:
        korrekturAufrufen();
        return true;
    case Qt::Key_F3:
        return true;
    case Qt::Key_F11:
        if (typ == u'P' || typ == u'5') zeigePartyauswertung();
        return true;
    default:
        return funktionsTaste(key);
    }
}

bool TContestLogStd::rueckwaertsVomCall()
{
    // Shift+Tab in the first entry edit goes round to the last one that is shown (in the classic look the
    // date, then the time); elsewhere the focus chain does it.
    QList<ThpEdit*> folge;
    for (EntryFeld f : m_setup.tabFolge)
        if (ThpEdit* e = feld(f); e->isVisible() && e->isEnabled()) folge << e;
    if (m_look->zeitUndDatumAmEnde())
        for (EntryFeld f : {EntryFeld::eZeit, EntryFeld::eDatum})
            if (ThpEdit* e = feld(f); e && e->isVisible() && e->isEnabled()) folge << e;
    if (folge.size() < 2 || QApplication::focusWidget() != folge.first()) return false;
    folge.last()->setFocus(Qt::BacktabFocusReason);
    return true;
}

void TContestLogStd::lQSLsClick()
{
    if (!m_model) return;
    m_model->QSLsUmschalten();
    setzeText(m_c.lQSLs, QString(m_model->anzeige().lQSLs).remove(QLatin1Char('&')));
    labelsAnpassen();
}

// ---- entry mode and list mode ----------------------------------------------------------------------------------

void TContestLogStd::setzeEingabeModus(bool en)
{
    m_eingabeModus = en;
    m_rahmen->eingabeModus(en);
}

void TContestLogStd::eingabeVerwerfen(bool vonKnopf)
{
    m_c.listband->hide();
    m_c.listmode->hide();
    if (!vonKnopf && m_rahmen->esc()) return;
    preeingabe(0, true);
}

void TContestLogStd::zurQsoListe()
{
    setzeEingabeModus(false);
    QWidget* g = listeFokus();
    if (g) g->setFocus();
    // The focus arrives only in an active window; the list is entered all the same.
    if (!g || QApplication::focusWidget() != g) listeBetreten();
}

void TContestLogStd::listeBetreten()
{
    if (m_imListenEintritt) return;
    m_imListenEintritt = true;
    if (feld(EntryFeld::eCall)->text().isEmpty())
        setzeEingabeModus(false);
    else
        m_rahmen->listeMitEingabe();
    m_imListenEintritt = false;
}

void TContestLogStd::panelEingabeClick()
{
    const bool warListe = !m_c.btnCleara1->isEnabled();
    setzeEingabeModus(true);
    if (warListe) m_rahmen->zurueckZurEingabe();
}

// ---- change, delete, correction lists --------------------------------------------------------------------------

qint64 TContestLogStd::aktuelleRef() const
{
    if (!BrowCtrlLog || !m_c.BrowLogbuch->iAktueller()) return 0;
    return m_c.BrowLogbuch->GetCurrentDatRef();
}

void TContestLogStd::qsoAendern()
{
    browAendernClick(aktuelleRef());
}

void TContestLogStd::aendernKnopf()
{
    if (!m_logKnopfKompakt) return qsoAendern();
    // The compact bar: the actions in the pop-up at the button's top right corner.
    QWidget* b = m_c.btnAendern;
    m_c.PopupLogschalter->popup(b->mapToGlobal(QPoint(b->width(), 0)));
}

void TContestLogStd::qsoLoeschen()
{
    const qint64 ref = aktuelleRef();
    if (ref <= 0) return;
    LoeschenPrim(ref);
    nachLogAenderung();
}

void TContestLogStd::nachLogAenderung()
{
    if (feld(EntryFeld::eCall)->text().isEmpty()) {
        preeingabe(0, false);
        return;
    }
    ZeigeLog();
    modelAnzeigen();
}

bool TContestLogStd::LoeschenPrim(qint64 ref)
{
    if (!m_model || !umg.kopf || ref <= 0) return false;
    feldInModel();
    LogUmgebung u = qsoloeschen::fuerModell(*m_model, m_rec, *umg.kopf);
    u.mitFortschritt = m_regeln && m_regeln->mitFortschritt;
    const qsoloeschen::LoeschErgebnis e = qsoloeschen::LoescheNachFrage(u, ref);
    qsoloeschen::NachLoeschen(*m_model, e);
    // The list stands on its last QSO again.
    ZeigeLog();
    return e.geloescht;
}

void TContestLogStd::browAendernClick(qint64 ref)
{
    if (!m_model || !umg.kopf || ref <= 0) return;
    TContestKopf k;
    umg.kopf->getRecKopf(k);
    // A table object of its own: the QSO being typed (the window table's buffer) is not touched.
    TdbContest tab(enumContest::eContestQSO, k.Nummer());
    if (!tab.reloadRef(ref)) return;
    feldInModel();
    TContestEingabeStd2Ctrl::Umgebung cu;
    cu.rec = &m_rec;
    cu.kopf = umg.kopf;
    cu.dbQSO = &tab;
    cu.regeln = m_regeln.get();
    cu.punkte = m_punkte;
    cu.eRSTr2 = zeigt(EntryFeld::eRSTr2);
    cu.eRSTr3 = zeigt(EntryFeld::eRSTr3);
    cu.eRSTr4 = zeigt(EntryFeld::eRSTr4);
    cu.zeigeDialog = m_dialoge.aendernDialog;
    TContestEingabeStd2Ctrl c(cu);
    if (c.Execute() == TContestEingabeStd2Ctrl::Ergebnis::geschrieben)
        qsoaendern::NachAendern(*m_model, m_rec, *umg.kopf, c.dosetze);
    nachLogAenderung();
}

void TContestLogStd::korrekturListe(int was, QChar band)
{
    if (!m_model || !umg.kopf) return;
    TKorrekturstd::Umgebung ku;
    ku.rec = &m_rec;
    ku.kopf = umg.kopf;
    ku.aendern = [this](qint64 ref) {
        browAendernClick(ref);
        ZeigeLog();
    };
    // The delete of the list leaves the entry line alone; the list's caller prepares a new entry where wanted.
    ku.loeschen = [this](qint64 ref) {
        LoeschenPrim(ref);
        return true;
    };
    ku.sucheKlein = m_dialoge.sucheKlein;
    ku.bandWahl = m_dialoge.bandWahl ? m_dialoge.bandWahl : std::function<QChar(QChar)>([this](QChar vorwahl) {
        Tstdband d(this);
        for (QChar c : m_setup.bandCodes)
            d.listband->addItem(bandNameVon(c));
        d.listband->setCurrentRow(int(m_setup.bandCodes.indexOf(vorwahl)));
        const int i = d.exec() == 1 ? d.listband->currentRow() : -1;
        return i >= 0 && i < m_setup.bandCodes.size() ? m_setup.bandCodes[i] : QChar();
    });
    TKorrekturstd w(ku, korrektur::Variante(was), band);
    // A cancelled call search ends the search there: no list of the whole log instead.
    if (w.sucheAbgebrochen()) return;
    // Shown where it was last time while the log is open.
    if (m_poskorr.isValid())
        w.setGeometry(m_poskorr);
    else
        w.resize(width(), height() * 2 / 3);
    if (m_dialoge.zeigeKorrektur)
        m_dialoge.zeigeKorrektur(w);
    else
        w.ShowTransparentModal();
    m_poskorr = w.geometry();
}

void TContestLogStd::korrekturAufrufen()
{
    m_rahmen->korrekturKnopf();
}

void TContestLogStd::qsoSuchenKnopf()
{
    m_rahmen->sucheKnopf();
}

void TContestLogStd::bandlogZeigen()
{
    korrekturListe(int(korrektur::Variante::Band), m_aktBand);
    ZeigeLog();
    eingabeVerwerfen();
}

// ---- entry-line handlers and layout --------------------------------------------------------------------------

bool TContestLogStd::FreqImBandplan() const
{
    return eingabehilfen::FreqImBandplan(typ, feld(EntryFeld::eFreq)->text(), m_aktMode, m_aktBand);
}

void TContestLogStd::multiUnterstreichungGeaendert()
{
    zeigeMultis();
}

void TContestLogStd::erzeugeMultiLabels()
{
    // Made once: the table of the places stays for the window's life and is only arranged and written afterwards.
    // Its places start in the empty look: a grey "." in a small font, bold but for the types H, k and p.
    const bool schmal = typ == u'H' || typ == u'k' || typ == u'p';
    QFont f = font();
    f.setPointSize(8);
    f.setBold(!schmal);
    m_multiTafel = new TMultiTafel(f, m_c.ScrollBoxMulties);
    m_multiTafel->setObjectName(QStringLiteral("ScrollBoxMultiesInhalt"));
    m_c.ScrollBoxMulties->setWidget(m_multiTafel);
    multisNeuAnordnen();
}

void TContestLogStd::multisNeuAnordnen()
{
    m_look->multisAnordnen();
}

void TContestLogStd::multisImGitterAnordnen()
{
    // The grid: as many cells of the contest's width as fit side by side, the last column takes the rest;
    // then the cells are written again.
    const int zelle = multiZellBreite(typ, umg.rec && umg.rec->MultiSet.test(10), m_leScaleAlle);
    const MultiGitter g = multiGitter(m_c.GridMulties->viewport()->width(), zelle);
    m_c.GridMulties->setColumnCount(g.spalten);
    for (int c = 0; c + 1 < g.spalten; ++c)
        m_c.GridMulties->setColumnWidth(c, zelle);
    m_c.GridMulties->setColumnWidth(g.spalten - 1, g.letzteBreite);
    m_c.GridMulties->setRowCount(g.zeilen);
    m_c.GridMulties->verticalHeader()->setDefaultSectionSize(kZeile + 2 + 2);
    m_gitterAlt.clear();
    zeigeMultisImGitter();
}

void TContestLogStd::multiLabelsAnordnen()
{
    if (!m_multiTafel) return;
    const int rand = 4, luecke = 4;
    // The cell width of the contest, limited by the content scale; the lines as wide as the box.
    const bool schmal = typ == u'H' || typ == u'k' || typ == u'p';
    const int spalten = (umg.rec && umg.rec->MultiSet.test(10)) ? 5 : schmal ? 4 : 3;
    const int breite = qBound(int(std::lround(m_leScaleAlle * 50)), spalten * kSpalte,
                              qMax(int(std::lround(m_leScaleAlle * 50)), int(std::lround(m_leScaleAlle * 100))));
    const int hoehe = QFontMetrics(m_multiTafel->platz(0)->font).height() + 4;
    const int box = m_c.ScrollBoxMulties->viewport()->width();
    m_multiTafel->ordne(breite, hoehe, qMax(breite + rand, box - 20), box, rand, luecke);
    m_c.ScrollBoxMulties->verticalScrollBar()->setSingleStep(hoehe);
}

void TContestLogStd::multiBaldInSicht(const QString& s)
{
    m_letzterMulti = s;
    m_timer.multiInSicht->start();
}

void TContestLogStd::multiInSichtBringen()
{
    m_timer.multiInSicht->stop();
    const QString schluessel = m_letzterMulti.left(8);
    if (schluessel.isEmpty()) return;
    m_look->multiInSicht(schluessel);
}

void TContestLogStd::zeigeMultisImGitter()
{
    if (!m_model || m_c.GridMulties->columnCount() == 0) return;
    // Cell i shows multiplier i ("." when empty) in the look of its state; the grey and the underlined looks
    // take the contrast colour of the grid. Only cells whose text or look changed are written.
    const std::vector<TMultiItem>& alle = m_model->anzeige().allMulties;
    const bool unter = m_c.checkboxmulti->isChecked();
    const QColor kontrast = vcl::toQColor(
        ToGrafik().GetColorSchwarzWeiss_gc(vcl::fromQColor(m_c.GridMulties->palette().color(QPalette::Base))));
    const int spalten = m_c.GridMulties->columnCount();
    const int zellen = qMin(kMultiLabels, spalten * m_c.GridMulties->rowCount());
    if (m_gitterAlt.size() != zellen) m_gitterAlt = QList<QPair<QString, int>>(zellen, qMakePair(QString(), -3));
    QString neu;
    for (int i = 0; i < zellen; ++i) {
        const bool da = i < int(alle.size()) && !alle[size_t(i)].s.isEmpty();
        const QString t = da ? alle[size_t(i)].s.left(8) : QStringLiteral(".");
        const int zustand = da ? alle[size_t(i)].si : 0;
        const int look = da ? zustand * 2 + (unter ? 1 : 0) : -2;
        if (da && zustand == 1 && neu.isEmpty()) neu = t;
        if (m_gitterAlt[i].first == t && m_gitterAlt[i].second == look) continue;
        m_gitterAlt[i] = qMakePair(t, look);
        const eingabehilfen::MultiStil st = eingabehilfen::multiStil(zustand, unter, typ, !da, kontrast);
        auto* it = m_c.GridMulties->item(i / spalten, i % spalten);
        if (!it) {
            it = new QTableWidgetItem;
            it->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            m_c.GridMulties->setItem(i / spalten, i % spalten, it);
        }
        it->setText(t);
        it->setForeground(st.schrift);
        it->setBackground(st.transparent ? QBrush() : QBrush(st.hintergrund));
        QFont f = m_c.GridMulties->font();
        f.setPointSize(8);
        f.setBold(st.fett);
        f.setUnderline(st.unterstrichen);
        it->setFont(f);
    }
    if (!neu.isEmpty() && neu != m_letzterMulti) multiBaldInSicht(neu);
}

void TContestLogStd::zeigeMultis()
{
    m_look->zeigeMultis();
}

void TContestLogStd::zeigeMultisAlsLabels()
{
    if (!m_model || !m_multiTafel) return;
    // Each place in the look of its multiplier's state: the log has it (green), new with this entry (red), no
    // multiplier (grey "."). Only places whose text or look changed are painted again.
    const std::vector<TMultiItem>& alle = m_model->anzeige().allMulties;
    const bool unter = m_c.checkboxmulti->isChecked();
    QString neu;
    for (int i = 0; i < TMultiTafel::kPlaetze; ++i) {
        const bool da = i < int(alle.size());
        const QString t = da ? alle[size_t(i)].s.left(8) : QStringLiteral(".");
        const int zustand = da ? alle[size_t(i)].si : 0;
        if (da && zustand == 1 && neu.isEmpty()) neu = t;
        m_multiTafel->setze(i, t, eingabehilfen::multiStil(zustand, unter, typ, !da));
    }
    // A new multiplier of the entry is brought into view.
    if (!neu.isEmpty() && neu != m_letzterMulti) multiBaldInSicht(neu);
}

// ---- the bar's further buttons -----------------------------------------------------------------------------------

void TContestLogStd::nameQthUmschalten()
{
    m_c.listmode->hide();
    m_c.listband->hide();
    m_nameQthUmgeschaltet = !m_nameQthUmgeschaltet;
    m_setup.nameQthUmschalten();
    for (const auto& [f, caption] : {std::pair{EntryFeld::eQTH, m_c.leQTH}, std::pair{EntryFeld::eName, m_c.leName},
                                     std::pair{EntryFeld::eFreq, m_c.leFreq}}) {
        feld(f)->setVisible(m_setup.zeigt(f));
        caption->setVisible(m_setup.feld(f).caption);
    }
    m_c.lcallname->setVisible(m_setup.callnameSichtbar);
    if (m_model) modellEinrichten();
    m_look->nachNameQth();
    // The cursor leaves a field that was hidden under it.
    QWidget* fw = QApplication::focusWidget();
    if (!fw || (isAncestorOf(fw) && !fw->isVisibleTo(this))) feld(EntryFeld::eCall)->setFocus();
    labelsAnpassen();
}

QList<auswertung::QSOKurz> TContestLogStd::auswertungsQSOs() const
{
    TContestKopf k;
    if (umg.kopf) umg.kopf->getRecKopf(k);
    return ladeAuswertungsQSOs(k.Nummer());
}

void TContestLogStd::zeigePartyauswertung()
{
    TContestKopf k;
    if (umg.kopf) umg.kopf->getRecKopf(k);
    auswertungfenster::Umgebung u;
    u.platz = umg.auswertungPlatz ? umg.auswertungPlatz : &m_posausw;
    u.zeige = m_dialoge.zeigeAuswertung;
    auswertungfenster::ZeigePartyauswertung(k.DatumVon(), auswertungsQSOs(), u);
}

void TContestLogStd::auswertungZeigen()
{
    if (typ == u'P' || typ == u'5') {
        zeigePartyauswertung();
    } else if (typ == u'W') {
        TContestKopf k;
        if (umg.kopf) umg.kopf->getRecKopf(k);
        auswertungfenster::Umgebung u;
        u.platz = umg.auswertungPlatz ? umg.auswertungPlatz : &m_posausw;
        u.zeige = m_dialoge.zeigeAuswertung;
        auswertungfenster::ZeigeWagauswertung(k.DatumVon(), auswertungsQSOs(), u);
        eingabeVerwerfen();
    }
}

void TContestLogStd::hilfeZeigen()
{
    if (hpHilfeZeigen) hpHilfeZeigen(kHilfeNummer);
}

void TContestLogStd::karteAufrufen()
{
    QWidget* fw = QApplication::focusWidget();
    if (const std::optional<EntryFeld> f = feldVon(fw)) feldVerlassen(*f, false);
}

void TContestLogStd::mausUeber(QObject* o, QEvent::Type t)
{
    m_look->mausUeber(o, t);
}

void TContestLogStd::resizeEvent(QResizeEvent* e)
{
    ThpForm::resizeEvent(e);
    pFormContlogStdResize();
}

void TContestLogStd::pFormContlogStdResize()
{
    if (keinresize || inpform_resize || !m_c.pFormContlogStd || !m_c.pFormContlogStd->layout()) return;
    inpform_resize = true;
    const auto h = [this](int v) { return Wert2ScreenX(v); };
    const eingabehilfen::HauptLayout l = eingabehilfen::hauptLayout(height(), height(), h);
    // The log panel keeps its left and width; its top and height follow the window's height.
    QMargins m = m_c.pFormContlogStd->layout()->contentsMargins();
    m.setTop(l.logTop);
    m.setBottom(height() - l.logTop - l.logHoehe);
    m_c.pFormContlogStd->layout()->setContentsMargins(m);
    inpform_resize = false;
}

void TContestLogStd::panelbuttonslogResize()
{
    const auto x = [this](int v) { return Wert2ScreenX(v); };
    const int hoehe = m_c.panelbuttonslog->height() - 4;
    QWidget* aendern = m_c.btnAendern;
    QWidget* loeschen = m_c.btnLoeschen;
    QWidget* band = m_c.btnBandliste;
    // The normal arrangement: change, delete and band log side by side.
    const int loeschenLinks = x(20) + x(100) + x(8);
    const int loeschenRechts = loeschenLinks + x(100);
    // The newer layout's bar becomes compact when it is too narrow for the normal arrangement.
    const eingabehilfen::LogKnopfLeiste k =
        eingabehilfen::logKnopfLeiste(m_rahmen->logKnopfRaum(loeschenRechts), loeschenRechts, x);
    m_logKnopfKompakt = k.kompakt;
    auto* b = qobject_cast<QPushButton*>(aendern);
    b->setText(k.aendernText);
    aendern->setGeometry(k.aendernLinks, 2, k.aendernBreite, hoehe);
    loeschen->setVisible(k.loeschenSichtbar);
    loeschen->setGeometry(loeschenLinks, 2, x(100), hoehe);
    const int bandLinks = (k.loeschenSichtbar ? loeschenRechts : aendern->geometry().right() + 1) + x(8);
    band->setGeometry(bandLinks, 2, x(100), hoehe);
}

void TContestLogStd::adifImportieren()
{
    if (!m_model) return;
    // The clock and the delayed call check stay still while the records pass through the entry.
    const bool uhrLief = m_timer.uhr->isActive();
    m_timer.uhr->stop();
    m_timer.callAenderung->stop();
    AdifDatei datei;
    AdifZuordnung zuordnung;
    AdifImportOptionen opt;
    const bool start = m_dialoge.adifDialog ? m_dialoge.adifDialog(datei, zuordnung, opt)
                                            : adifImportDialog(m_rec, this, datei, zuordnung, opt);
    if (start) {
        m_model->preeingabe(m_aktBand, m_aktMode);
        // The import shows its progress, with a cancel, on the progress display itself.
        AdifImport imp(*m_model, m_rec);
        const AdifImportBericht bericht = imp.importiere(datei, &zuordnung, opt);
        m_model->nachLogAenderung();
        preeingabe(0, true);
        if (oMessages) oMessages->hpHinweis(QString(), QString(), bericht.text(), false);
    }
    if (uhrLief) m_timer.uhr->start();
}

// ---- the cluster and map switches and the frequency scan -------------------------------------------------------

void TContestLogStd::clusterSchalterLook()
{
    m_rahmen->clusterLeiste();
    clusterLeisteAnordnen();
}

void TContestLogStd::clusterLeisteAnordnen()
{
    if (!m_c.panelbuttonsdxalarm) return;
    const auto x = [this](int v) { return Wert2ScreenX(v); };
    const ClusterKnopfLeiste l = clusterKnopfLeiste(m_rahmen->clusterRaum(), x);
    m_clusterKompakt = l.kompakt;
    const int hoehe = m_c.panelbuttonsdxalarm->height() - 4;
    m_c.btnMonitor->setText(l.monitorText);
    // The compact "Liste" opens the menu; it shows no choice of its own.
    m_c.btnMonitor->setCheckable(!l.kompakt);
    m_c.btnMonitor->setGeometry(l.monitorLinks, 2, l.monitorBreite, hoehe);
    m_c.btnDXSpot->setVisible(l.spotsSichtbar);
    m_c.btndxalarm->setVisible(l.spotsSichtbar);
    m_c.btnDXSpot->setGeometry(l.dxSpotLinks, 2, x(96), hoehe);
    m_c.btndxalarm->setGeometry(l.dxAlarmLinks, 2, x(96), hoehe);
    clusterHaken();
}

void TContestLogStd::clusterHaken()
{
    using L = ClusterSchalter::Liste;
    const L l = m_cluster.liste;
    m_c.menClusterMonitor->setChecked(l == L::Monitor);
    m_c.menClusterDXSpots->setChecked(l == L::DXSpots);
    m_c.menClusterAlarmSpots->setChecked(l == L::AlarmSpots);
    m_c.btnMonitor->setChecked(m_c.btnMonitor->isCheckable() && l == L::Monitor);
    m_c.btnDXSpot->setChecked(l == L::DXSpots);
    m_c.btndxalarm->setChecked(l == L::AlarmSpots);
    m_c.panelclustertext->setVisible(m_cluster.textzeile);
}

void TContestLogStd::monitorSchalten()
{
    m_cluster.Monitor();
    clusterHaken();
}

void TContestLogStd::dxSpotsSchalten()
{
    m_cluster.DXSpots();
    clusterHaken();
}

void TContestLogStd::alarmSpotsSchalten()
{
    m_cluster.AlarmSpots();
    clusterHaken();
}

void TContestLogStd::clusterTextzeileZeigen()
{
    if (!m_cluster.TX()) return;
    clusterHaken();
    m_c.eclustertext->setFocus();
}

void TContestLogStd::clusterMenueZeigen()
{
    m_c.PopupClusterschalter->popup(m_c.btnMonitor->mapToGlobal(QPoint(m_c.btnMonitor->width(), 0)));
}

bool TContestLogStd::clusterTaste(int key, Qt::KeyboardModifiers mods)
{
    if (QApplication::focusWidget() != m_c.eclustertext || key != Qt::Key_Escape ||
        (mods & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    m_c.eclustertext->setText(ClusterSchalter::escText());
    m_c.eclustertext->setCursorPosition(int(m_c.eclustertext->text().size()));
    return true;
}

void TContestLogStd::karteSpotsStehenlassen()
{
    m_c.menContestKarteSpots->setChecked(ClusterSchalter::KarteSpotsUmschalten());
}

void TContestLogStd::karteSpotsLoeschen()
{
    ClusterSchalter::KarteSpotsLoeschen();
    m_c.menContestKarteSpots->setChecked(ClusterSchalter::KarteSpots());
}

void TContestLogStd::frequenzScanSchalten()
{
    m_cluster.freqscanUmschalten();
    ThpEdit* f = feld(EntryFeld::eFreq);
    if (f->isVisible() && f->isEnabled()) f->setFocus();
}

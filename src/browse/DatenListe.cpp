// The generic list window, its controller and the operation set.
#include "browse/DatenListe.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowTimer.h"
#include "browse/hpBrow.h"
#include "browse/hpSuchPanel.h"
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/ToSetups.h"
#include "storage/DbBase.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The width in pixels of each drag edge while the edges are shown; layoutPForm reserves it on
// every side of the content, and randZiehen refuses any size under 4 * kRand = 20 pixels.
constexpr int kRand = 5;

// Stops the redrawing of a widget while the scope runs.
struct Zeichensperre
{
    // A QPointer, so the destructor does not touch a widget that was destroyed while the scope
    // ran.
    QPointer<QWidget> w;
    // Whether updates were on at the start; only then are they switched on again, so an inner lock
    // inside an outer one leaves the outer lock in force until the outer scope ends.
    bool vorher;
    explicit Zeichensperre(QWidget* aw) : w(aw), vorher(aw && aw->updatesEnabled())
    {
        if (w) w->setUpdatesEnabled(false);
    }
    ~Zeichensperre()
    {
        if (w && vorher) w->setUpdatesEnabled(true);
    }
};
} // namespace

// ---- TDatenFkt

bool TDatenFkt::Aendern(qint64, QWidget*)
{
    // The base primitives refuse, so each wrapper returns false and hands false to the
    // controller's Nach hook.
    return false;
}
bool TDatenFkt::Neu(qint64&, QWidget*)
{
    return false;
}
bool TDatenFkt::Loeschen(const QStringList&)
{
    return false;
}

// Change wrapper: a negative ref (the list command passes -1) becomes 0, and VorAendern may then
// put the reference of the record to change into aref; when it refuses, neither the primitive nor
// NachAendern runs.
bool TDatenFkt::Aendern(QWidget* aowner, TDatenBrowCtrl* BrowCtrl, qint64 ref)
{
    qint64 aref = ref >= 0 ? ref : 0;
    if (BrowCtrl && !BrowCtrl->VorAendern(aref)) return false;
    // The primitive gets the reference as VorAendern left it, and NachAendern gets the same value,
    // for example 0 → 4711 if the hook chose record 4711.
    const bool r = Aendern(aref, aowner);
    if (BrowCtrl) BrowCtrl->NachAendern(r, aref);
    return r;
}

// New wrapper: a refusing VorNeu skips both the primitive and NachNeu; otherwise aref starts at 0,
// and the primitive fills it with the new record's reference for NachNeu.
bool TDatenFkt::Neu(QWidget* aowner, TDatenBrowCtrl* BrowCtrl)
{
    if (BrowCtrl && !BrowCtrl->VorNeu()) return false;
    qint64 aref = 0;
    const bool r = Neu(aref, aowner);
    if (BrowCtrl) BrowCtrl->NachNeu(r, aref);
    return r;
}

// Delete wrapper: unlike Aendern and Neu, NachLoeschen runs even when VorLoeschen refuses, and it
// then gets false.
bool TDatenFkt::Loeschen(TDatenBrowCtrl* BrowCtrl, qint64 ref)
{
    QStringList TS;
    bool r = false;
    // Without a browse controller, only ref is deleted, passed as its decimal text.
    if (!BrowCtrl) {
        TS << QString::number(ref);
        r = Loeschen(TS);
    } else {
        if (BrowCtrl->VorLoeschen(TS)) r = Loeschen(TS);
        BrowCtrl->NachLoeschen(r);
    }
    return r;
}

// ---- TDatenListeCtrl

// The layout generation of the settings at creation.
TDatenListeCtrl::TDatenListeCtrl() : pv7(oSetups && oSetups->pv7erlaubt) {}

// The browse controller goes before the database object whose pointer it holds; the bounds are
// kept only for an embedded window whose host panel still exists and has a parent.
TDatenListeCtrl::~TDatenListeCtrl()
{
    delete BrowCtrl;
    BrowCtrl = nullptr;
    delete browdbfeld;
    browdbfeld = nullptr;
    if (aufpanel && aufpanel->parentWidget()) {
        aufpanel->AnimClose();
        QRect r;
        bool maximiert = false;
        if (DatenListeForm) DatenListeForm->getCBounds(r, maximiert);
        // Kept only for a window that is not maximised and has a shortcut; for example, a window
        // at 100,50 with a size of 800×600 writes "100;50;800;600" under "Liste" plus the
        // shortcut.
        if (DatenListeForm && !maximiert && !ListeKuerzel.isEmpty())
            Registry::writeString(
                Registry::Root::CurrentUser, kBrowRegistryKey, boundsName(ListeKuerzel),
                QStringLiteral("%1;%2;%3;%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()));
    }
    if (DatenFkt) DatenFkt->Close();
    DestroyForm();
}

// False when no value is kept, when the value does not split into exactly four parts, or when any
// part is not an integer; r is still assigned in the last case.
bool TDatenListeCtrl::gespeicherteBounds(const QString& kuerzel, QRect& r)
{
    QString s;
    if (!Registry::readString(Registry::Root::CurrentUser, kBrowRegistryKey, boundsName(kuerzel), s)) return false;
    const QStringList t = s.split(QLatin1Char(';'));
    if (t.size() != 4) return false;
    bool ok[4];
    r = QRect(t[0].toInt(&ok[0]), t[1].toInt(&ok[1]), t[2].toInt(&ok[2]), t[3].toInt(&ok[3]));
    return ok[0] && ok[1] && ok[2] && ok[3];
}

ThpBrow* TDatenListeCtrl::brow() const
{
    return DatenListeForm ? DatenListeForm->Brow : nullptr;
}

// Only sets flags and references; the window is built later by ErstelleForm. The operation set is
// opened here, its result is ignored, and it is closed in the destructor.
void TDatenListeCtrl::Init(QWidget* aOwner, bool aMitUebernahme, const QString& Kuerzel, ThpPanel* AufPanel)
{
    // The newer layout searches through the list's search panel: no Search button.
    MitNeu = MitAendern = MitLoeschen = MitDruck = true;
    MitSuche = !pv7;
    aufpanel = AufPanel;
    AOwner = aOwner;
    ListeKuerzel = Kuerzel;
    if (DatenFkt) DatenFkt->Open();
    MitUebernahme = aMitUebernahme;
}

// Any exception from creating the window, from its modal run or from PostShow counts as false, and
// the window is destroyed on every path.
bool TDatenListeCtrl::Execute()
{
    bool result = false;
    try {
        ErstelleForm(nullptr, false);
        result = DatenListeForm && DatenListeForm->ShowTransparentModal() == vcl::mrOk;
        PostShow(result);
    } catch (...) {
        result = false;
    }
    DestroyForm();
    return result;
}

void TDatenListeCtrl::ErstelleUndShowForm(std::function<void(QObject*)> Fktuebernahme, bool gross)
{
    // The host panel's parent is not redrawn until creating and showing are done, so the
    // half-built window is never painted.
    Zeichensperre sperre(aufpanel ? aufpanel->parentWidget() : nullptr);
    ErstelleForm(std::move(Fktuebernahme), gross);
    showform();
}

// The window is created only on the first call; later calls reuse it, and the Fktuebernahme passed
// then is not used. The hint, UpdateBrow and PostCreate are applied on every call.
void TDatenListeCtrl::ErstelleForm(std::function<void(QObject*)> Fktuebernahme, bool gross)
{
    // Read before the function is moved into the window, because the move leaves Fktuebernahme
    // empty.
    const bool mitFkt = bool(Fktuebernahme);
    if (!DatenListeForm) {
        DatenListeForm = new TDatenListeForm(AOwner, this, MitUebernahme, gross, Caption, std::move(Fktuebernahme));
        ErstelleBrowCtrl();
        // The picker look applies only when a take-over function was given and the browse
        // controller has a search panel (from InitSuche).
        if (mitFkt && BrowCtrl && BrowCtrl->panelsuchetop) {
            // The picker look: search panel and footer without pattern, in the colours of their parent.
            BrowCtrl->panelsuchetop->Muster = enumPaintPanelMuster::ePaintPNone;
            DatenListeForm->Brow->FooterPanel()->Muster = enumPaintPanelMuster::ePaintPNone;
            DatenListeForm->Brow->AnpassungPanels();
        }
    }
    TDatenListeForm* f = DatenListeForm;
    // The hint label stays hidden while no hint text is set; the link styling is added only when a
    // link is set as well.
    if (!HinweisUnterSchaltern.isEmpty()) {
        f->lHinweisUnterSchaltern->setText(HinweisUnterSchaltern);
        f->lHinweisUnterSchaltern->show();
        if (!LinkUnterSchaltern.isEmpty()) {
            f->lHinweisUnterSchaltern->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
            f->lHinweisUnterSchaltern->setCursor(Qt::PointingHandCursor);
        }
    }
    // Rebuilds the sort list and re-sorts, keeping the chosen sort entry.
    if (BrowCtrl) BrowCtrl->UpdateBrow();
    PostCreate();
    // Set even though nothing is shown yet; showform sets it again.
    Aktiv = true;
}

// Mirrors the controller's flags onto the window: the search button and its menu entry share
// MitSuche, the take-over button and its entry share MitUebernahme.
void TDatenListeCtrl::PostCreate()
{
    TDatenListeForm* f = DatenListeForm;
    if (!f) return;
    f->btnSuchepv4->setVisible(MitSuche);
    f->mSuche->setVisible(MitSuche);
    f->btnEndepv4->setVisible(MitUebernahme);
    f->mUebernehmen->setVisible(MitUebernahme);
    f->mNeu->setVisible(MitNeu);
    f->mAendern->setVisible(MitAendern);
    f->mLoeschen->setVisible(MitLoeschen);
    f->mDrucken->setVisible(MitDruck);
    f->mZusatz1->setVisible(MitZusatzfunktion1);
    f->mZusatz2->setVisible(MitZusatzfunktion2);
    f->mZusatz1->setText(Zusatzfunktion1caption);
    f->mZusatz2->setText(Zusatzfunktion2caption);
}

// Embedded: only PForm moves into the host panel, with the drag edges; the window itself is not
// shown, but its geometry follows the host. The event filter on the host panel keeps PForm sized
// with it.
void TDatenListeCtrl::showform()
{
    TDatenListeForm* f = DatenListeForm;
    if (!f) return;
    if (aufpanel) {
        f->PForm->setParent(aufpanel);
        f->VisibleRand(true);
        aufpanel->installEventFilter(f);
        f->setGeometry(aufpanel->geometry());
        f->PForm->setGeometry(aufpanel->rect());
        f->PForm->show();
        aufpanel->show();
    } else {
        // A window of its own gets 50-pixel side margins around the browse panel.
        f->Brow->setContentsMargins(50, 0, 50, 0);
        f->show();
    }
    Aktiv = true;
    f->Brow->AnpassungPanels();
}

// Hides nothing: it clears Aktiv and reports whether the window counted as active before.
bool TDatenListeCtrl::hideform()
{
    const bool war = Aktiv;
    Aktiv = false;
    return war;
}

// The pointer is cleared before deleting, so code reached during the deletion finds no window.
void TDatenListeCtrl::DestroyForm()
{
    if (!DatenListeForm) return;
    TDatenListeForm* f = DatenListeForm;
    DatenListeForm = nullptr;
    // An embedded window's content lives in the host panel: it goes with the window.
    if (f->PForm && f->PForm->parentWidget() != f) delete f->PForm;
    delete f;
    Aktiv = false;
}

void TDatenListeCtrl::LinkUnterSchalternClick()
{
    // Runs only when a link is set and the program has set hpGo2Internet.
    if (!LinkUnterSchaltern.isEmpty() && hpGo2Internet) hpGo2Internet(LinkUnterSchaltern);
}

void TDatenListeCtrl::Neu()
{
    // The list commands go through the operation set's wrappers, which give the browse
    // controller's hooks the record choice.
    if (DatenFkt) DatenFkt->Neu(AOwner, BrowCtrl);
}
void TDatenListeCtrl::Aendern()
{
    if (DatenFkt) DatenFkt->Aendern(AOwner, BrowCtrl, -1);
}
void TDatenListeCtrl::Loeschen()
{
    // -1 is used only when there is no browse controller; with one, VorLoeschen collects the
    // references.
    if (DatenFkt) DatenFkt->Loeschen(BrowCtrl, -1);
}
void TDatenListeCtrl::Suche()
{
    if (DatenFkt) DatenFkt->Suche(BrowCtrl);
}
void TDatenListeCtrl::Drucken()
{
    if (BrowCtrl) BrowCtrl->Zeilendruck();
}
bool TDatenListeCtrl::Uebernahme()
{
    // Stores the take-over reference in UebernahmeRef; false without a browse controller or when
    // GetRef finds no record.
    return BrowCtrl && BrowCtrl->GetRef(UebernahmeRef);
}

// ---- TDatenListeForm

TDatenListeForm::TDatenListeForm(QWidget* aowner, TDatenListeCtrl* Ctrl, bool aModeUebernahme, bool Gross,
                                 const QString& caption, std::function<void(QObject*)> aFktUebernahme)
    : ThpForm(aowner), ModeUebernahme(aModeUebernahme), ctrl(Ctrl), fCaption(caption), gross(Gross),
      FktUebernahme(std::move(aFktUebernahme))
{
    // Builds PForm, which holds the eight drag edges and pFormInner; pFormInner stacks the title
    // bar, the caption panel, the browse panel (which gets all extra height) and the button bar.
    setWindowFlag(Qt::Window);
    resize(640, 480);
    PForm = new ThpPaintPanel(this);
    PForm->setBevelOuter(TPanelBevel::bvNone);
    // Must stay in the order of the raender comment and of the lagen table in layoutPForm.
    // randZiehen reads the name: 'l' or 'r' anywhere in it, 'o' or 'u' as its first letter.
    const struct
    {
        const char* name;
        Qt::CursorShape cursor;
    } raender_[] = {{"o", Qt::SizeVerCursor}, {"ol", Qt::SizeFDiagCursor}, {"or", Qt::SizeBDiagCursor},
                    {"u", Qt::SizeVerCursor}, {"ul", Qt::SizeBDiagCursor}, {"ur", Qt::SizeFDiagCursor},
                    {"l", Qt::SizeHorCursor}, {"r", Qt::SizeHorCursor}};
    for (const auto& r : raender_) {
        auto* p = new ThpPanel(PForm);
        p->setBevelOuter(TPanelBevel::bvNone);
        p->setObjectName(QLatin1String(r.name));
        p->setCursor(r.cursor);
        // Hidden until VisibleRand(true) is called by the embedded display.
        p->hide();
        // The form filters the edges' mouse events to drag them.
        p->installEventFilter(this);
        raender.push_back(p);
    }
    pFormInner = new ThpPaintPanel(PForm);
    pFormInner->setBevelOuter(TPanelBevel::bvNone);
    auto* lay = new QVBoxLayout(pFormInner);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    panelLogCheckTitel = new ThpPanel(pFormInner);
    panelLogCheckTitel->setBevelOuter(TPanelBevel::bvNone);
    panelLogCheckTitel->setFixedHeight(33);
    panelLogCheckTitel->setStyleSheet(QStringLiteral("background: navy;"));
    lLogCheckTitel = new QLabel(panelLogCheckTitel);
    lLogCheckTitel->setStyleSheet(QStringLiteral("color: yellow; font: bold 13pt Arial;"));
    lLogCheckTitel->move(10, 6);
    lay->addWidget(panelLogCheckTitel);
    panelCaptions = new ThpPanel(pFormInner);
    panelCaptions->setBevelOuter(TPanelBevel::bvNone);
    panelCaptions->setFixedHeight(57);
    panelCaptions->setAutoFillBackground(true);
    QPalette pal = panelCaptions->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panelCaptions->setPalette(pal);
    lCaption1 = new QLabel(panelCaptions);
    QFont cf(QStringLiteral("Arial"));
    cf.setPixelSize(19);
    lCaption1->setFont(cf);
    lCaption1->move(15, 16);
    lay->addWidget(panelCaptions);
    Brow = new ThpBrow(pFormInner);
    QFont bf(QStringLiteral("Arial"));
    bf.setPixelSize(12);
    Brow->setFont(bf);
    lay->addWidget(Brow, 1);

    panelbuttonspv4 = new ThpPanel(pFormInner);
    panelbuttonspv4->setBevelOuter(TPanelBevel::bvNone);
    auto* leiste = new QHBoxLayout(panelbuttonspv4);
    leiste->setContentsMargins(8, 4, 8, 4);
    // Minimum width: the longest caption line, without the '&' marks, plus 48 pixels; for example
    // "&Abbrechen" measures as "Abbrechen".
    const auto knopf = [this](ThpBitBtnKind k, const QString& text) {
        auto* b = new ThpBitBtn(panelbuttonspv4);
        b->sethpKind(k);
        if (!text.isEmpty()) b->setText(text);
        // Room for the symbol and the longest line of the caption.
        int breite = 0;
        for (const QString& zeile : b->text().remove(QLatin1Char('&')).split(QLatin1Char('\n')))
            breite = qMax(breite, b->fontMetrics().horizontalAdvance(zeile));
        b->setMinimumWidth(breite + 48);
        return b;
    };
    // An empty text leaves the caption the button kind gave it.
    btnzusatz = knopf(bkZusatz, QString());
    btnSuchepv4 = knopf(bkSuche, QString());
    leiste->addWidget(btnzusatz);
    leiste->addWidget(btnSuchepv4);
    ProgressBar = new QProgressBar(panelbuttonspv4);
    ProgressBar->hide();
    leiste->addWidget(ProgressBar, 1);
    lHinweisUnterSchaltern = new QLabel(panelbuttonspv4);
    lHinweisUnterSchaltern->setAlignment(Qt::AlignCenter);
    lHinweisUnterSchaltern->hide();
    lHinweisUnterSchaltern->installEventFilter(this);
    leiste->addWidget(lHinweisUnterSchaltern, 1);
    leiste->addStretch();
    panelschalter = new ThpPanel(panelbuttonspv4);
    panelschalter->setBevelOuter(TPanelBevel::bvNone);
    auto* rechts = new QHBoxLayout(panelschalter);
    rechts->setContentsMargins(0, 0, 0, 0);
    btnEndepv4 = knopf(bkUebernahme, QString());
    // Moved into panelschalter, so it hides with that panel in the large layout.
    btnEndepv4->setParent(panelschalter);
    // The default button only in take-over mode; keyPressEvent relies on this for Return.
    btnEndepv4->setDefault(ModeUebernahme);
    btnabbruchpv4 = knopf(bkCancel, QStringLiteral("&Abbrechen"));
    btnabbruchpv4->setParent(panelschalter);
    rechts->addWidget(btnEndepv4);
    rechts->addWidget(btnabbruchpv4);
    leiste->addWidget(panelschalter);
    panelbuttonspv4->setFixedHeight(Wert2ScreenX(40));
    lay->addWidget(panelbuttonspv4);

    // One menu serves the extra-functions button and the grid's context menu. The two extra
    // entries stay hidden until PostCreate applies the controller's flags and captions.
    PopupIOTA = new QMenu(this);
    mUebernehmen = PopupIOTA->addAction(QStringLiteral("Übernehmen"), this, [this] { BefehlUebernahme(); });
    PopupIOTA->addSeparator();
    mNeu = PopupIOTA->addAction(QStringLiteral("Neu"), this, [this] { BefehlNeu(); });
    mAendern = PopupIOTA->addAction(QStringLiteral("Ändern"), this, [this] { BefehlAendern(); });
    mLoeschen = PopupIOTA->addAction(QStringLiteral("Löschen"), this, [this] { BefehlLoeschen(); });
    PopupIOTA->addSeparator();
    mSuche = PopupIOTA->addAction(QStringLiteral("erweiterte Suche"), this, [this] { BefehlSuche(); });
    mDrucken = PopupIOTA->addAction(QStringLiteral("Drucken"), this, [this] { BefehlDrucken(); });
    mZusatz1 = PopupIOTA->addAction(QStringLiteral("Zusatzfunktion1"), this, [this] { Zusatzfunktion(1); });
    mZusatz2 = PopupIOTA->addAction(QStringLiteral("Zusatzfunktion2"), this, [this] { Zusatzfunktion(2); });
    mZusatz1->setVisible(false);
    mZusatz2->setVisible(false);
    btnzusatz->sethpMenue(PopupIOTA);
    connect(btnzusatz, &QAbstractButton::clicked, this,
            [this] { PopupIOTA->popup(btnzusatz->mapToGlobal(QPoint(0, btnzusatz->height()))); });
    connect(btnSuchepv4, &QAbstractButton::clicked, this, [this] { BefehlSuche(); });
    connect(btnEndepv4, &QAbstractButton::clicked, this, [this] { BefehlUebernahme(); });
    connect(btnabbruchpv4, &QAbstractButton::clicked, this, [this] { BefehlAbbruch(); });
    if (QTableView* g = Brow->gridCtrl()->grid()) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& p) { PopupIOTA->popup(g->viewport()->mapToGlobal(p)); });
    }
    // Started by showEvent; the handler stops the timer, so it fires once per showing, 500 ms
    // after it.
    TimerPreload = new TBrowTimer(this, 500);
    TimerPreload->OnTimer = [this] {
        TimerPreload->stop();
        if (ctrl) ctrl->StartePreloads();
    };

    // The panel's events of the window: its own delete request is refused (deleting goes through the
    // command), the search key comes from the controller.
    Brow->OnBefore_Loesch = [] { return false; };
    Brow->OnSuchFeld2KeyStr = [this] {
        return ctrl && ctrl->BrowCtrl ? ctrl->BrowCtrl->DoBrowSuchFeld2KeyStr() : QString();
    };

    panelLogCheckTitel->hide();
    // Only in take-over mode does a double click take over, and the caption panel is hidden;
    // otherwise the cancel button becomes a Close button.
    if (ModeUebernahme) {
        Brow->OnBrowDoppelKlick = [this] { DoppelKlick(); };
        panelCaptions->hide();
    } else {
        btnabbruchpv4->hpKindPv5 = bkClose;
        btnabbruchpv4->setText(QStringLiteral("Schließen"));
    }
    // The large layout replaces the caption panel with the navy title bar and hides the take-over
    // and cancel buttons.
    if (gross) {
        lLogCheckTitel->setText(fCaption);
        lLogCheckTitel->adjustSize();
        panelLogCheckTitel->show();
        panelCaptions->hide();
        panelschalter->hide();
    }
    setWindowTitle(fCaption);
    lCaption1->setText(fCaption);
    lCaption1->adjustSize();
    setHelpIndex(ctrl ? ctrl->HelpIndex : 0);
    layoutPForm();
}

TDatenListeForm::~TDatenListeForm() = default;

void TDatenListeForm::setHelpIndex(int h)
{
    // A help index of 0 falls back to the fixed default context.
    setProperty("HelpContext", h ? h : 300060001);
}

// An embedded window scales with the form that holds it; a window without a form as parent scales
// itself.
ThpForm* TDatenListeForm::GetSkalForm()
{
    if (auto* f = qobject_cast<ThpForm*>(parentWidget())) return f->GetSkalForm();
    return this;
}

void TDatenListeForm::VisibleRand(bool b)
{
    for (ThpPanel* p : raender)
        p->setVisible(b);
    layoutPForm();
}

// While PForm belongs to the window it fills it; when embedded, the host sets its size. With the
// edges hidden r is 0, and the inner panel takes all of PForm.
void TDatenListeForm::layoutPForm()
{
    if (!PForm) return;
    if (PForm->parentWidget() == this) PForm->setGeometry(rect());
    const int W = PForm->width(), H = PForm->height();
    const bool rand = !raender.empty() && raender[0]->isVisibleTo(PForm);
    const int r = rand ? kRand : 0;
    // prando, prandol, prandor, prandu, prandul, prandur, prandl, prandr
    const QRect lagen[] = {{r, 0, W - 2 * r, r}, {0, 0, r, r},         {W - r, 0, r, r},     {r, H - r, W - 2 * r, r},
                           {0, H - r, r, r},     {W - r, H - r, r, r}, {0, r, r, H - 2 * r}, {W - r, r, r, H - 2 * r}};
    for (size_t i = 0; i < raender.size(); ++i)
        raender[i]->setGeometry(lagen[i]);
    // qMax keeps the inner panel at least one pixel wide and high.
    pFormInner->setGeometry(r, r, qMax(1, W - 2 * r), qMax(1, H - 2 * r));
}

void TDatenListeForm::resizeEvent(QResizeEvent* e)
{
    ThpForm::resizeEvent(e);
    layoutPForm();
}

void TDatenListeForm::SetCBounds(const QRect& cbounds, bool maximized)
{
    if (ctrl && ctrl->pv7) {
        // The newer layout takes the state and the bounds: a maximised window keeps them for its restore, a
        // normal one (also one maximised before) stands at them.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        setGeometry(cbounds);
        if (maximized) setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // The older layout ignores the bounds for a maximised window.
    if (maximized)
        showMaximized();
    else
        setGeometry(cbounds);
}

void TDatenListeForm::getCBounds(QRect& cbounds, bool& maximized) const
{
    cbounds = geometry();
    maximized = isMaximized();
}

// Moves the host panel when embedded, else the window. 'l' and 'o' move the left or top side; 'r'
// and 'u' grow the width or height. For example, "ol" with d=(10,-4) moves the left side 10 right
// and the top side 4 up.
void TDatenListeForm::randZiehen(const QString& kante, QPoint d)
{
    QWidget* host = PForm->parentWidget() != this ? PForm->parentWidget() : nullptr;
    QRect b = host ? host->geometry() : geometry();
    if (kante.contains(QLatin1Char('l'))) b.setLeft(b.left() + d.x());
    if (kante.contains(QLatin1Char('r'))) b.setWidth(b.width() + d.x());
    if (kante.startsWith(QLatin1Char('o'))) b.setTop(b.top() + d.y());
    if (kante.startsWith(QLatin1Char('u'))) b.setHeight(b.height() + d.y());
    // A result narrower or lower than 20 pixels leaves everything unchanged.
    if (b.width() < 4 * kRand || b.height() < 4 * kRand) return;
    if (host) {
        host->setGeometry(b);
        PForm->setGeometry(host->rect());
        layoutPForm();
    }
    // The window's geometry is set even when embedded, so it keeps matching the host as in
    // showform.
    setGeometry(b);
    Brow->AnpassungPanels();
}

bool TDatenListeForm::eventFilter(QObject* o, QEvent* e)
{
    // Keeps the embedded content filling the host panel whenever that panel is resized.
    if (ctrl && o == ctrl->aufpanel && e->type() == QEvent::Resize && PForm->parentWidget() == ctrl->aufpanel) {
        PForm->setGeometry(ctrl->aufpanel->rect());
        layoutPForm();
    }
    if (o == lHinweisUnterSchaltern && e->type() == QEvent::MouseButtonPress && ctrl) ctrl->LinkUnterSchalternClick();
    const QEvent::Type typ = e->type();
    const bool maus = typ == QEvent::MouseButtonPress || typ == QEvent::MouseMove || typ == QEvent::MouseButtonRelease;
    // Nothing is consumed: every event still goes on to ThpForm.
    for (ThpPanel* p : raender) {
        if (o != p || !maus) continue;
        // Dragging an edge of the embedded window: the host panel's shadow is off meanwhile.
        auto* me = static_cast<QMouseEvent*>(e);
        // Each move applies the offset since the last event and then moves the start, so the drag
        // follows the mouse step by step.
        QPoint& start = m_randStart;
        auto* host = qobject_cast<ThpPanel*>(PForm->parentWidget());
        if (e->type() == QEvent::MouseButtonPress) {
            start = me->globalPosition().toPoint();
            if (host) {
                // The shadow state is saved at the press and restored at the release.
                m_altshadow = host->Shadow();
                host->setShadow(false);
            }
        } else if (e->type() == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)) {
            const QPoint jetzt = me->globalPosition().toPoint();
            if (jetzt != start) {
                randZiehen(p->objectName(), jetzt - start);
                start = jetzt;
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            if (host) host->setShadow(m_altshadow);
        }
    }
    return ThpForm::eventFilter(o, e);
}

// Runs a command with the editor mode off and the button bar disabled. Danach re-enables the bar
// and focuses the grid on every exit, including an exception. Only std::exception is reported
// through oMessages; other exceptions go on to the caller.
void TDatenListeForm::befehl(const std::function<void()>& f)
{
    Brow->SetEditorModus(false);
    panelbuttonspv4->setEnabled(false);
    struct Danach
    {
        TDatenListeForm* w;
        ~Danach()
        {
            w->panelbuttonspv4->setEnabled(true);
            if (QTableView* g = w->Brow->gridCtrl()->grid()) g->setFocus();
        }
    } danach{this};
    try {
        f();
    } catch (const std::exception& ex) {
        if (oMessages) oMessages->hpFehler(QString::fromStdString(ex.what()));
    }
}

void TDatenListeForm::BefehlNeu()
{
    befehl([this] { ctrl->Neu(); });
}
void TDatenListeForm::BefehlAendern()
{
    befehl([this] { ctrl->Aendern(); });
}
void TDatenListeForm::BefehlLoeschen()
{
    befehl([this] { ctrl->Loeschen(); });
}
void TDatenListeForm::BefehlSuche()
{
    befehl([this] { ctrl->Suche(); });
}
void TDatenListeForm::BefehlDrucken()
{
    befehl([this] { ctrl->Drucken(); });
}

// Nothing happens outside take-over mode or when the controller gives no reference; otherwise the
// browse panel's data access is locked before the take-over function runs and the result is set to
// OK.
void TDatenListeForm::uebernahmePruefen(bool direkt)
{
    if (!ModeUebernahme || !ctrl || !ctrl->Uebernahme()) return; // without a current record the window stays
    Brow->Datenzugriff_gesperrt = true;
    if (direkt) {
        if (FktUebernahme) FktUebernahme(this);
        setModalResult(vcl::mrOk);
        return;
    }
    // From a double click: the take-over runs once the click has been handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (FktUebernahme) FktUebernahme(this);
            setModalResult(vcl::mrOk);
        },
        Qt::QueuedConnection);
}

void TDatenListeForm::BefehlUebernahme()
{
    uebernahmePruefen(true);
}

void TDatenListeForm::DoppelKlick()
{
    uebernahmePruefen(false);
}

void TDatenListeForm::BefehlAbbruch()
{
    // Embedded: the host panel runs its closing animation; a window of its own ends with Cancel.
    if (auto* host = qobject_cast<ThpPanel*>(PForm->parentWidget()); host && PForm->parentWidget() != this)
        host->AnimClose();
    else
        setModalResult(vcl::mrCancel);
}

void TDatenListeForm::Zusatzfunktion(int nr)
{
    if (!ctrl) return;
    // Routes the controller's progress callback to this window's bar before the extra function
    // runs.
    ctrl->OnFortschritt = [this](enumDatenListeFormFortschritt m, int a, int g, bool& abbruch) {
        Fortschritt(m, a, g, abbruch);
    };
    befehl([this, nr] { nr == 1 ? ctrl->ListeZusatzfunktion1() : ctrl->ListeZusatzfunktion2(); });
}

void TDatenListeForm::Fortschritt(enumDatenListeFormFortschritt mode, int aktuell, int gesamt, bool& abbruchangefordert)
{
    // Only sets the caller's abort flag, never clears it; closeEvent sets
    // Zusatzfunktionabbruchangefordert while the controller's InZusatzFunktion is set, and the
    // flag is not reset here.
    if (Zusatzfunktionabbruchangefordert) abbruchangefordert = true;
    switch (mode) {
    case eDatenListeFormFInit:
        // The bar runs from 0 to gesamt; for example, with gesamt 200, a Progress call with 50
        // shows 25 %.
        ProgressBar->setRange(0, gesamt);
        ProgressBar->setValue(0);
        ProgressBar->show();
        break;
    case eDatenListeFormFProgress:
        ProgressBar->setValue(aktuell);
        break;
    case eDatenListeFormFEnd:
        // The end re-reads the browse panel before hiding the bar.
        Brow->SetAndUpdateBrowser(0, eBrowRefExakt, true);
        ProgressBar->hide();
        break;
    }
}

void TDatenListeForm::keyPressEvent(QKeyEvent* e)
{
    // Escape ends with Cancel, also in the embedded display.
    if (e->key() == Qt::Key_Escape) {
        setModalResult(vcl::mrCancel);
        return;
    }
    // Return takes over only in take-over mode, where the take-over button is the default, and
    // only while that button is visible (it is hidden in the large layout).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && ModeUebernahme && btnEndepv4->Default() &&
        btnEndepv4->isVisible()) {
        btnEndepv4->click();
        return;
    }
    ThpForm::keyPressEvent(e);
}

void TDatenListeForm::closeEvent(QCloseEvent* e)
{
    // A close is refused while an extra function runs; the refusal requests the abort, which
    // Fortschritt passes on.
    if (ctrl && ctrl->InZusatzFunktion) {
        Zusatzfunktionabbruchangefordert = true;
        e->ignore();
        return;
    }
    if (ctrl) ctrl->EntfernePreloads();
    ThpForm::closeEvent(e);
}

void TDatenListeForm::showEvent(QShowEvent* e)
{
    ThpForm::showEvent(e);
    UnterdrueckeFlackern(false);
    // Restarted on every showing, so the preloads start again after each show.
    TimerPreload->start();
}

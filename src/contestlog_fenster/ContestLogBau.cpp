// The contest log window's construction: every control of the window, made once with its object name, its
// layout, its signals and the event filters the window handles.
#include "browse/BrowDBListeCtrl.h"
#include "browse/hpBrow.h"
#include "contest/ContestDienste.h"
#include "contestlog/ClusterSchalter.h"
#include "contestlog_fenster/ContestLogBrowCtrl.h"
#include "contestlog_fenster/ContestLogFelder.h"
#include "contestlog_fenster/ContestLogLook.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "contestlog_fenster/FontScaleCtrl.h"
#include "core/Messages.h"
#include "core/ToStrings.h"
#include "logdb/dbContest.h"
#include "platform/VclTypes.h"
#include "ui/hpDatum.h"
#include "ui/hpEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

using namespace contestlogfenster;

namespace {

// A page below the maker's web site in the browser.
void seiteOeffnen(const QString& pfad)
{
    if (hpGo2Internet) hpGo2Internet(contestdienste::herstellerSeite() + pfad);
}

// Hands the events of the cluster controls and of the frequency edit to the window's handlers.
class ClusterEreignisFilter : public QObject
{
public:
    explicit ClusterEreignisFilter(std::function<bool(QObject*, QEvent*)> f) : m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override { return m_f(o, e); }

private:
    std::function<bool(QObject*, QEvent*)> m_f;
};

// The frequency-scan symbol: an arrow up and an arrow down.
QIcon freqscanSymbol()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 128));
    g.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(13, 7), QPointF(3, 7)}));
    g.drawPolygon(QPolygonF({QPointF(8, 15), QPointF(13, 9), QPointF(3, 9)}));
    return QIcon(p);
}

} // namespace

template <class T> T* TContestLogStd::neu(T*& ziel, const QString& name, QWidget* parent)
{
    ziel = new T(parent);
    ziel->setObjectName(name);
    return ziel;
}

void TContestLogStd::baueFenster()
{
    resize(1000, 640);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    neu(m_c.pFormContlogStd, "pFormContlogStd", this);
    haupt->addWidget(m_c.pFormContlogStd);
    auto* v = new QVBoxLayout(m_c.pFormContlogStd);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    auto* lContestCaption = neu(m_c.lContestCaption, "lContestCaption", m_c.pFormContlogStd);
    lContestCaption->setText(QStringLiteral("Contest-Logbuch"));
    auto* panelObenUntergrund = neu(m_c.panelObenUntergrund, "panelObenUntergrund", m_c.pFormContlogStd);
    auto* vo = new QVBoxLayout(panelObenUntergrund);
    vo->setContentsMargins(0, 0, 0, 0);
    neu(m_c.panelEingabe, "panelEingabe", panelObenUntergrund);
    m_c.panelEingabe->setAutoFillBackground(true);
    m_c.panelEingabe->setMinimumHeight(12 * kZeile);

    for (const EditDef& d : kEdits) {
        ThpEdit* e = neu(m_c.edits[size_t(d.feld)], d.name, m_c.panelEingabe);
        e->setMaxLength(d.maxLen);
        e->setProperty("grossschrift", d.gross);
        e->installEventFilter(this);
        if (d.gross)
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                const int pos = e->cursorPosition();
                const QString g = ToStrings().AnsiUpperCase(t);
                if (g != t) {
                    e->setText(g);
                    e->setCursorPosition(pos);
                }
            });
    }
    // The newer contest look's date and time fields (a calendar and day steps; the time kept as typed).
    for (const auto& [ziel, name, zeit] :
         {std::tuple{&C::eDatumD, "eDatumD", false}, std::tuple{&C::eZeitD, "eZeitD", true}}) {
        auto* d = neu(m_c.*ziel, name, m_c.panelEingabe);
        d->setZeitStattDatum(zeit);
        d->setMaxLength(zeit ? 14 : 10);
        d->setProperty("grossschrift", true);
        d->installEventFilter(this);
        d->hide();
    }
    for (const LabelDef& l : kLabels) {
        QLabel* lab = neu(m_c.*l.label, l.name, m_c.panelEingabe);
        lab->setText(QString::fromUtf8(l.text));
        if (l.feld != kKeinFeld) lab->setBuddy(m_c.edits[size_t(l.feld)]);
    }
    for (const WertDef& w : kWerte)
        neu(m_c.*w.label, w.name, m_c.panelEingabe);
    neu(m_c.lenter, "lenter", m_c.panelEingabe);
    // Separator lines of the newer contest look.
    for (const auto& [ziel, name] :
         {std::pair{&C::shTrenner1, "shTrenner1"}, std::pair{&C::shTrenner2, "shTrenner2"}}) {
        auto* t = neu(m_c.*ziel, name, m_c.panelEingabe);
        t->setFrameShape(QFrame::VLine);
        t->setFrameShadow(QFrame::Plain);
        t->setFixedWidth(3);
        t->hide();
    }
    // The entry line's design font size is 10 (the number 14); scaling starts from there. The captions, the key
    // hint and the values take their look's weight with it (the colouring sets it again and so finds it set: one
    // change of each label's font instead of two).
    QSet<const QWidget*> gefaerbt{m_c.lenter};
    for (const LabelDef& l : kLabels)
        gefaerbt.insert(m_c.*l.label);
    for (const WertDef& w : kWerte)
        gefaerbt.insert(m_c.*w.label);
    for (QWidget* w : m_c.panelEingabe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont f = w->font();
        f.setPointSize(w == m_c.lNummer ? 14 : 10);
        if (gefaerbt.contains(w)) f.setBold(m_look->fett(static_cast<QLabel*>(w)));
        w->setFont(f);
    }
    // The multipliers: a scroll box of places, one per multiplier, flowing left to right (the table of the places
    // is made when a contest with multipliers shows it).
    auto* panelmulties = neu(m_c.panelmulties, "panelmulties", m_c.panelEingabe);
    panelmulties->setFrameShape(QFrame::Box);
    auto* vm = new QVBoxLayout(panelmulties);
    vm->setContentsMargins(1, 1, 1, 1);
    neu(m_c.ScrollBoxMulties, "ScrollBoxMulties", panelmulties);
    m_c.ScrollBoxMulties->setFrameShape(QFrame::NoFrame);
    m_c.ScrollBoxMulties->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_c.ScrollBoxMulties->setFocusPolicy(Qt::NoFocus);
    m_c.ScrollBoxMulties->setWidgetResizable(false);
    m_c.ScrollBoxMulties->viewport()->installEventFilter(this);
    vm->addWidget(m_c.ScrollBoxMulties);
    // The newer contest look: the multipliers reached, in a grid of cells beside the fields.
    auto* panelrechtsmulties = neu(m_c.panelrechtsmulties, "panelrechtsmulties", m_c.panelEingabe);
    auto* vr = new QVBoxLayout(panelrechtsmulties);
    vr->setContentsMargins(0, 0, 0, 0);
    vr->setSpacing(2);
    auto* lue = neu(m_c.lrechtsmultiesueberschrift, "lrechtsmultiesueberschrift", panelrechtsmulties);
    lue->setText(QStringLiteral("Erreichte Multiplikatoren"));
    vr->addWidget(lue);
    // The grid is made only for the look that shows it (the look is chosen once, before the window is built).
    if (m_look->spalten()) {
        neu(m_c.GridMulties, "GridMulties", panelrechtsmulties);
        m_c.GridMulties->horizontalHeader()->hide();
        m_c.GridMulties->verticalHeader()->hide();
        m_c.GridMulties->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_c.GridMulties->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_c.GridMulties->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_c.GridMulties->setSelectionMode(QAbstractItemView::NoSelection);
        m_c.GridMulties->setFocusPolicy(Qt::NoFocus);
        m_c.GridMulties->setWordWrap(false);
        m_c.GridMulties->viewport()->installEventFilter(this);
        vr->addWidget(m_c.GridMulties, 1);
    }
    panelrechtsmulties->hide();
    neu(m_c.checkboxmulti, "checkboxmulti", m_c.panelEingabe);
    m_c.checkboxmulti->setText(QStringLiteral("unterstrichen"));
    m_c.checkboxmulti->setChecked(true);
    m_c.checkboxmulti->setFocusPolicy(Qt::NoFocus);
    connect(m_c.checkboxmulti, &QCheckBox::clicked, this, [this] { multiUnterstreichungGeaendert(); });
    m_c.panelEingabe->installEventFilter(this);
    vo->addWidget(m_c.panelEingabe);
    // The notice line of the entry: what a check found, shown beside the typing, never in a box of its own.
    neu(m_c.lhinweis, "lhinweis", panelObenUntergrund);
    m_c.lhinweis->setWordWrap(true);
    m_c.lhinweis->setAutoFillBackground(true);
    m_c.lhinweis->setContentsMargins(6, 1, 6, 1);
    m_c.lhinweis->setFocusPolicy(Qt::NoFocus);
    m_c.lhinweis->setMinimumHeight(2 * m_c.lhinweis->fontMetrics().lineSpacing() + 4);
    vo->addWidget(m_c.lhinweis);

    // Button bar: band and mode, note, font size, end.
    neu(m_c.panelButtonsa, "panelButtonsa", panelObenUntergrund);
    m_c.panelButtonsa->setAutoFillBackground(true);
    auto* hb = new QHBoxLayout(m_c.panelButtonsa);
    hb->setContentsMargins(2, 2, 2, 2);
    auto knopf = [&](QPushButton*& ziel, const char* name, const QString& text) {
        QPushButton* b = neu(ziel, name, m_c.panelButtonsa);
        b->setText(text);
        b->setFocusPolicy(Qt::NoFocus);
        hb->addWidget(b);
        return b;
    };
    for (const auto& [ziel, n] : {std::pair{&C::btnBanda1, "btnBanda1"}, std::pair{&C::btnBanda2, "btnBanda2"}}) {
        QPushButton* b = knopf(m_c.*ziel, n, QStringLiteral("Band"));
        connect(b, &QPushButton::clicked, this, [this, b] { zeigeBandListe(true, b); });
    }
    for (const auto& [ziel, n] : {std::pair{&C::btnModea1, "btnModea1"}, std::pair{&C::btnModea2, "btnModea2"}}) {
        QPushButton* b = knopf(m_c.*ziel, n, QStringLiteral("Mode"));
        connect(b, &QPushButton::clicked, this, [this, b] { zeigeBandListe(false, b); });
    }
    connect(knopf(m_c.btnNotiza1, "btnNotiza1", QStringLiteral("Notiz")), &QPushButton::clicked, this, [this] {
        if (!umg.kopf || !dbContestQSO) return;
        TContestKopf k;
        umg.kopf->getRecKopf(k);
        contestdienste::ZeigeContestNotiz(contestdienste::NotizDateiName(k), *umg.kopf, *dbContestQSO);
        preeingabe(0, true);
    });
    connect(knopf(m_c.btnCleara1, "btnCleara1", QStringLiteral("Leer")), &QPushButton::clicked, this,
            [this] { eingabeVerwerfen(true); });
    connect(knopf(m_c.btnListea1, "btnListea1", QStringLiteral("Log")), &QPushButton::clicked, this,
            [this] { zurQsoListe(); });
    connect(knopf(m_c.btnCallsuchea1, "btnCallsuchea1", QStringLiteral("QSO suchen")), &QPushButton::clicked, this,
            [this] { qsoSuchenKnopf(); });
    connect(knopf(m_c.btnKorrektura, "btnKorrektura", QStringLiteral("Korrektur")), &QPushButton::clicked, this,
            [this] { korrekturAufrufen(); });
    connect(knopf(m_c.btnNameqtha, "btnNameqtha", QStringLiteral("Name/QTH")), &QPushButton::clicked, this,
            [this] { nameQthUmschalten(); });
    connect(knopf(m_c.btnauswertunga, "btnauswertunga", QStringLiteral("Auswertung")), &QPushButton::clicked, this,
            [this] { auswertungZeigen(); });
    connect(knopf(m_c.btnkartea1, "btnkartea1", QStringLiteral("Karte")), &QPushButton::clicked, this,
            [this] { karteAufrufen(); });
    connect(knopf(m_c.btnHilfea, "btnHilfea", QStringLiteral("Hilfe")), &QPushButton::clicked, this,
            [this] { hilfeZeigen(); });
    // Pages outside the program: the MUF map and the HF propagation forecast.
    connect(knopf(m_c.btnmuf, "btnmuf", QStringLiteral("MUF")), &QPushButton::clicked, this,
            [] { seiteOeffnen(QStringLiteral("muf/")); });
    connect(knopf(m_c.btnvocap, "btnvocap", QStringLiteral("VOCAP")), &QPushButton::clicked, this,
            [] { seiteOeffnen(QStringLiteral("hf/")); });
    hb->addStretch(1);
    auto* panelSchriftgroessea = neu(m_c.panelSchriftgroessea, "panelSchriftgroessea", m_c.panelButtonsa);
    auto* hs = new QHBoxLayout(panelSchriftgroessea);
    hs->setContentsMargins(0, 0, 10, 0);
    hb->addWidget(panelSchriftgroessea);
    for (const auto& [ziel, name, text, gr] : {std::tuple{&C::btnSchriftGroessera, "btnSchriftGroessera", "A+", true},
                                               std::tuple{&C::btnSchriftKleinera, "btnSchriftKleinera", "A-", false}}) {
        QPushButton* b = neu(m_c.*ziel, name, panelSchriftgroessea);
        b->setText(QLatin1String(text));
        b->setFocusPolicy(Qt::NoFocus);
        hs->addWidget(b);
        const bool groesser = gr;
        connect(b, &QPushButton::clicked, this, [this, groesser] { groesser ? schriftGroesser() : schriftKleiner(); });
    }
    connect(knopf(m_c.btnSkalierunga, "btnSkalierunga", QStringLiteral("Skalierung")), &QPushButton::clicked, this,
            [this] { skalierungEinstellen(); });
    connect(knopf(m_c.MenueBeenden, "MenueBeenden", QStringLiteral("Ende")), &QPushButton::clicked, this,
            [this] { close(); });
    vo->addWidget(m_c.panelButtonsa);
    v->addWidget(lContestCaption);
    v->addWidget(panelObenUntergrund);

    // Score at the left, the QSO list beside it.
    auto* panelLog = neu(m_c.panelLog, "panelLog", m_c.pFormContlogStd);
    auto* hl = new QHBoxLayout(panelLog);
    hl->setContentsMargins(0, 0, 0, 0);
    neu(m_c.panelpunktemultiqso, "panelpunktemultiqso", panelLog);
    m_c.panelpunktemultiqso->setAutoFillBackground(true);
    auto* vp = new QVBoxLayout(m_c.panelpunktemultiqso);
    // The current band's score: caption and value side by side.
    auto* ga = new QGridLayout();
    ga->setVerticalSpacing(0);
    int paar = 0;
    const struct
    {
        QLabel* C::*cap;
        const char* capName;
        QLabel* C::*wert;
        const char* wertName;
    } paare[] = {{&C::leqso_, "leqso_", &C::lqso_, "lqso_"},
                 {&C::lemulti_, "lemulti_", &C::lmulti_, "lmulti_"},
                 {&C::lePunkte_, "lePunkte_", &C::lPunkte_, "lPunkte_"}};
    for (const auto& pa : paare) {
        ga->addWidget(neu(m_c.*pa.cap, pa.capName, m_c.panelpunktemultiqso), paar, 0);
        ga->addWidget(neu(m_c.*pa.wert, pa.wertName, m_c.panelpunktemultiqso), paar++, 1, Qt::AlignRight);
    }
    vp->addLayout(ga);
    // The score table: per band the QSOs, the multipliers and the points, then the totals and the score.
    auto* panelBandauswertung = neu(m_c.panelBandauswertung, "panelBandauswertung", m_c.panelpunktemultiqso);
    panelBandauswertung->setAutoFillBackground(true);
    QPalette pa = panelBandauswertung->palette();
    pa.setColor(QPalette::Window, Qt::black);
    pa.setColor(QPalette::WindowText, QColor(192, 192, 192));
    panelBandauswertung->setPalette(pa);
    auto* g = new QGridLayout(panelBandauswertung);
    g->setContentsMargins(4, 4, 4, 4);
    g->setVerticalSpacing(0);
    g->setHorizontalSpacing(6);
    // The three blocks stand side by side (band and value columns each), the totals below them: the table is
    // no higher than eight rows plus the totals, so the window fits a small screen.
    int spalte = 0;
    const struct
    {
        const char* band;
        const char* kopf;
        const char* kopfText;
        const char* name;
        const char* wert;
    } bloecke[] = {{"Label10", "Label23", "QSO", "lQSO%1_", "leQSO%1_"},
                   {"Label11", "Label24", "Multi", "lMulti%1_", "leMulti%1_"},
                   {"Label27", "Label30_", "Punkte", "lPunkte%1_", "lePunkte%1_"}};
    for (size_t i = 0; i < std::size(bloecke); ++i) {
        const auto& b = bloecke[i];
        ContestLogControls::Block& bl = m_c.bloecke[i];
        neu(bl.band, b.band, panelBandauswertung)->setText(QStringLiteral("Band"));
        neu(bl.kopf, b.kopf, panelBandauswertung)->setText(QLatin1String(b.kopfText));
        g->addWidget(bl.band, 0, spalte);
        g->addWidget(bl.kopf, 0, spalte + 1, Qt::AlignRight);
        for (int n = 1; n <= 7; ++n) {
            g->addWidget(neu(bl.name[size_t(n - 1)], QString::fromLatin1(b.name).arg(n), panelBandauswertung), n,
                         spalte);
            g->addWidget(neu(bl.wert[size_t(n - 1)], QString::fromLatin1(b.wert).arg(n), panelBandauswertung), n,
                         spalte + 1, Qt::AlignRight);
        }
        spalte += 2;
    }
    int zeile = 8;
    neu(m_c.totalUeberschrift, "Label22", panelBandauswertung)->setText(QStringLiteral("Total"));
    g->addWidget(m_c.totalUeberschrift, zeile++, 0, 1, spalte);
    for (const auto& [ziel, n] : {std::pair{&C::ltotalqso, "ltotalqso"}, std::pair{&C::ltotalmulti, "ltotalmulti"},
                                  std::pair{&C::ltotalpunkte, "ltotalpunkte"}, std::pair{&C::ltotal, "ltotal"}})
        g->addWidget(neu(m_c.*ziel, n, panelBandauswertung), zeile++, 0, 1, spalte, Qt::AlignRight);
    vp->addWidget(panelBandauswertung);
    vp->addStretch(1);
    // QSOs of another logbook's ADIF file into this log, below the score.
    auto* btnadifimport = neu(m_c.btnadifimport, "btnadifimport", m_c.panelpunktemultiqso);
    btnadifimport->setText(QStringLiteral("Import von ADIF-Dateien"));
    btnadifimport->setFocusPolicy(Qt::NoFocus);
    vp->addWidget(btnadifimport);
    connect(btnadifimport, &QPushButton::clicked, this, [this] { adifImportieren(); });
    // As wide as its widest text needs at the current font (at least 150), so no count or total is cut.
    m_c.panelpunktemultiqso->setMinimumWidth(150);
    m_c.panelpunktemultiqso->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The column stands in a frame of its own: a window too short for the whole column (a large scale step on a
    // small screen) cuts it at its bottom instead of growing past the screen and pushing the QSO list off it.
    m_spalteLinks = new QWidget(panelLog);
    m_spalteLinks->setObjectName(QStringLiteral("panelpunktemultiqsoRahmen"));
    m_spalteLinks->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_c.panelpunktemultiqso->setParent(m_spalteLinks);
    m_spalteLinks->installEventFilter(this);
    m_c.panelpunktemultiqso->installEventFilter(this);
    hl->addWidget(m_spalteLinks);
    auto* panellogbuch = neu(m_c.panellogbuch, "panellogbuch", panelLog);
    auto* vl = new QVBoxLayout(panellogbuch);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    auto* lBrowCaption = neu(m_c.lBrowCaption, "lBrowCaption", panellogbuch);
    lBrowCaption->setAutoFillBackground(true);
    // The QSO list: the browse panel over the log's table, on a table object of its own. An SQLite table's list
    // is never a string grid: the panel makes none unless one is needed.
    m_c.BrowLogbuch = new ThpBrow(panellogbuch, true, listenSchrift(panellogbuch->font()));
    m_c.BrowLogbuch->setObjectName(QStringLiteral("BrowLogbuch"));
    TContestKopf kl;
    if (umg.kopf) umg.kopf->getRecKopf(kl);
    if (kl.Nummer() > 0) {
        dbListe = std::make_unique<TdbContest>(enumContest::eContestQSO, kl.Nummer());
        BrowCtrlLog = std::make_unique<TContestLogBrowCtrl>(m_c.BrowLogbuch, dbListe.get(), umg.kopf, this, m_liste);
        m_c.BrowLogbuch->OnBrowDoppelKlick = [this] { aendernKnopf(); };
        m_c.BrowLogbuch->OnBrowEnter = [this] { aendernKnopf(); };
        m_c.BrowLogbuch->OnDatensatz_Loeschen = [this] {
            qsoLoeschen();
            return true;
        };
        // The rows get their height before the log's rows come: set later, the header sets every row anew.
        if (QTableView* g = listeAnzeige()) g->verticalHeader()->setDefaultSectionSize(zeilenHoehe(listenSchrift()));
        try {
            BrowCtrlLog->InitBrowLayout();
        } catch (const EConstructorInvalid& e) {
            if (oMessages) oMessages->hpFehler(e.message);
        }
    }
    // Entered by a click or from the "Log" button; Tab stays in the entry line.
    for (QWidget* g :
         {static_cast<QWidget*>(listeAnzeige()),
          m_c.BrowLogbuch->listeCtrl() ? static_cast<QWidget*>(m_c.BrowLogbuch->listeCtrl()->control()) : nullptr})
        if (g) {
            g->setFocusPolicy(Qt::ClickFocus);
            g->installEventFilter(this);
        }
    // A changed height of the table's rows area keeps its rows whole.
    if (QTableView* g = listeAnzeige()) g->viewport()->installEventFilter(this);
    neu(m_c.lBrowFooter, "lBrowFooter", panellogbuch);
    // The panel shows the list's footer itself.
    if (BrowCtrlLog) m_c.lBrowFooter->hide();
    // The search line of the list (newer layout): lists the QSOs whose call contains the typed text.
    neu(m_c.panelsuchetop, "panelsuchetop", panellogbuch);
    m_c.panelsuchetop->setPlaceholderText(QStringLiteral("Call suchen"));
    m_c.panelsuchetop->hide();
    connect(m_c.panelsuchetop, &QLineEdit::textEdited, this, [this](const QString& t) { ZeigeLog(t.trimmed()); });
    // The buttons of the list: change, delete, band log.
    neu(m_c.PanelUnten, "PanelUnten", panellogbuch);
    auto* hu = new QHBoxLayout(m_c.PanelUnten);
    hu->setContentsMargins(0, 0, 0, 0);
    neu(m_c.panelbuttonslog, "panelbuttonslog", m_c.PanelUnten);
    m_c.panelbuttonslog->setMinimumHeight(30);
    m_c.panelbuttonslog->installEventFilter(this);
    hu->addWidget(m_c.panelbuttonslog, 1);
    // Beside the list's buttons: the award page (contest 'A'), the maker's line and the other programs.
    auto* btnLDKDiplom = neu(m_c.btnLDKDiplom, "btnLDKDiplom", m_c.PanelUnten);
    btnLDKDiplom->setText(QStringLiteral("LDK-Diplom"));
    btnLDKDiplom->setFocusPolicy(Qt::NoFocus);
    connect(btnLDKDiplom, &QPushButton::clicked, this, [] { seiteOeffnen(QStringLiteral("ldk/ldk.htm")); });
    hu->addWidget(btnLDKDiplom);
    auto* lCopyright = neu(m_c.lCopyright, "lCopyright", m_c.PanelUnten);
    lCopyright->setCursor(Qt::PointingHandCursor);
    lCopyright->setMouseTracking(true);
    lCopyright->installEventFilter(this);
    hu->addWidget(lCopyright);
    auto* btnweitere = neu(m_c.btnweitere, "btnweitere", m_c.PanelUnten);
    btnweitere->setText(QStringLiteral("weitere AFU-Programme"));
    btnweitere->setFocusPolicy(Qt::NoFocus);
    connect(btnweitere, &QPushButton::clicked, this, [] { contestdienste::InfoFensterProgramme(); });
    hu->addWidget(btnweitere);
    for (const auto& [ziel, n, t] : {std::tuple{&C::btnAendern, "btnAendern", "Ändern [ET]"},
                                     std::tuple{&C::btnLoeschen, "btnLoeschen", "Löschen [Entf]"},
                                     std::tuple{&C::btnBandliste, "btnBandliste", "Bandlog [F3]"}}) {
        auto* b = neu(m_c.*ziel, n, m_c.panelbuttonslog);
        b->setText(QString::fromUtf8(t));
        b->setFocusPolicy(Qt::NoFocus);
    }
    m_c.PopupLogschalter = new QMenu(this);
    m_c.PopupLogschalter->setObjectName(QStringLiteral("PopupLogschalter"));
    connect(m_c.PopupLogschalter->addAction(QStringLiteral("Ändern [ET]")), &QAction::triggered, this,
            [this] { qsoAendern(); });
    connect(m_c.PopupLogschalter->addAction(QStringLiteral("Löschen [Entf]")), &QAction::triggered, this,
            [this] { qsoLoeschen(); });
    connect(m_c.btnAendern, &QPushButton::clicked, this, [this] { aendernKnopf(); });
    connect(m_c.btnLoeschen, &QPushButton::clicked, this, [this] { qsoLoeschen(); });
    connect(m_c.btnBandliste, &QPushButton::clicked, this, [this] { bandlogZeigen(); });
    vl->addWidget(lBrowCaption);
    vl->addWidget(m_c.panelsuchetop);
    vl->addWidget(m_c.BrowLogbuch, 1);
    vl->addWidget(m_c.lBrowFooter);
    vl->addWidget(m_c.PanelUnten);
    hl->addWidget(panellogbuch, 1);
    // The newer layout's score table at the right of the list: the same rows and totals as the table at the
    // left (each label copies its twin there), the current band's row highlighted.
    auto* panelrechtsauswertung = neu(m_c.panelrechtsauswertung, "panelrechtsauswertung", panelLog);
    // Only the newer layout's frame shows it (the frame is chosen once, before the window is built): the classic
    // frame keeps the panel empty and hidden.
    if (m_rahmen->auswertungRechts()) {
        auto* vra = new QVBoxLayout(panelrechtsauswertung);
        vra->setContentsMargins(6, 0, 6, 0);
        vra->setSpacing(4);
        neu(m_c.lrechtsauswertungueberschrift, "lrechtsauswertungueberschrift", panelrechtsauswertung)
            ->setText(QStringLiteral("Contest-Auswertung"));
        vra->addWidget(m_c.lrechtsauswertungueberschrift);
        auto* gridRechts = neu(m_c.GridPanelBandauswertung, "GridPanelBandauswertung", panelrechtsauswertung);
        auto* gr = new QGridLayout(gridRechts);
        gr->setContentsMargins(0, 0, 0, 0);
        gr->setSpacing(0);
        const struct
        {
            QLabel* C::*ziel;
            const char* name;
            const char* text;
        } kopfRechts[] = {{&C::kopfBandRechts, "Label1", "Band"},
                          {&C::kopfQsoRechts, "Label2", "QSO"},
                          {&C::kopfMultiRechts, "lMultiMulti", "Multi"},
                          {&C::kopfPunkteRechts, "lmultipunkte", "Punkte      "}};
        for (int s = 0; s < 4; ++s) {
            QLabel* l = neu(m_c.*kopfRechts[s].ziel, kopfRechts[s].name, gridRechts);
            l->setText(QLatin1String(kopfRechts[s].text));
            l->setFixedHeight(25);
            l->setContentsMargins(6, 0, 6, 0); // the gaps between the columns, coloured with the row
            gr->addWidget(l, 0, s, s == 0 ? Qt::Alignment() : Qt::AlignRight);
        }
        for (int n = 1; n <= 7; ++n) {
            const QString namen[] = {QStringLiteral("lqso%1b").arg(n), QStringLiteral("leQSO%1b").arg(n),
                                     QStringLiteral("leMulti%1b").arg(n), QStringLiteral("lePunkte%1b").arg(n)};
            ContestLogControls::ZeileRechts& z = m_c.zeilenRechts[size_t(n - 1)];
            QLabel** ziele[] = {&z.name, &z.qso, &z.multi, &z.punkte};
            for (int s = 0; s < 4; ++s) {
                QLabel* l = neu(*ziele[s], namen[s], gridRechts);
                l->setFixedHeight(20);
                l->setContentsMargins(6, 0, 6, 0);
                if (s > 0) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                gr->addWidget(l, n, s);
            }
        }
        gr->setRowStretch(8, 1);
        vra->addWidget(gridRechts);
        // The totals: the caption in the left half, the numbers in the right half.
        auto* panelrechtsauswertungunteninner =
            neu(m_c.panelrechtsauswertungunteninner, "panelrechtsauswertungunteninner", panelrechtsauswertung);
        auto* hru = new QHBoxLayout(panelrechtsauswertungunteninner);
        hru->setContentsMargins(0, 0, 0, 0);
        neu(m_c.lCaptionTotal, "lCaptionTotal", panelrechtsauswertungunteninner)->setText(QStringLiteral("Total"));
        hru->addWidget(m_c.lCaptionTotal, 1, Qt::AlignTop);
        auto* vru = new QVBoxLayout();
        vru->setSpacing(0);
        for (const auto& [ziel, n] :
             {std::pair{&C::ltotalqsob, "ltotalqsob"}, std::pair{&C::ltotalmultib, "ltotalmultib"},
              std::pair{&C::ltotalpunkteb, "ltotalpunkteb"}, std::pair{&C::ltotalb, "ltotalb"}})
            vru->addWidget(neu(m_c.*ziel, n, panelrechtsauswertungunteninner), 0, Qt::AlignRight);
        QFont fs = m_c.ltotalb->font();
        fs.setBold(true);
        m_c.ltotalb->setFont(fs);
        hru->addLayout(vru, 1);
        vra->addWidget(panelrechtsauswertungunteninner);
        vra->addStretch(1);
    }
    panelrechtsauswertung->setFixedWidth(260);
    panelrechtsauswertung->hide();
    hl->addWidget(panelrechtsauswertung);
    v->addWidget(panelLog, 1);

    // Pick lists of the band and mode buttons.
    neu(m_c.listband, "listband", this);
    neu(m_c.listmode, "listmode", this);
    for (QListWidget* l : {m_c.listband, m_c.listmode}) {
        l->hide();
        l->installEventFilter(this);
        const bool band = l == m_c.listband;
        connect(l, &QListWidget::itemDoubleClicked, this, [this, band] { listeGewaehlt(band); });
    }

    FontScaleCtrl = std::make_unique<TFontScaleCtrl>(this);
    m_timer.uhr = new QTimer(this);
    m_timer.uhr->setInterval(1000);
    connect(m_timer.uhr, &QTimer::timeout, this, [this] { uhrTick(); });
    m_timer.multisAnordnen = new QTimer(this);
    m_timer.multisAnordnen->setInterval(2000);
    m_timer.multisAnordnen->setSingleShot(true);
    connect(m_timer.multisAnordnen, &QTimer::timeout, this, [this] { multisNeuAnordnen(); });
    m_timer.multiInSicht = new QTimer(this);
    m_timer.multiInSicht->setInterval(500);
    m_timer.multiInSicht->setSingleShot(true);
    connect(m_timer.multiInSicht, &QTimer::timeout, this, [this] { multiInSichtBringen(); });
    // The captions light up under the mouse.
    for (ThpEdit* e : m_c.edits)
        e->setMouseTracking(true);
    for (const LabelDef& l : kLabels)
        if (l.feld != kKeinFeld) {
            (m_c.*l.label)->setMouseTracking(true);
            (m_c.*l.label)->installEventFilter(this);
        }
    m_timer.callAenderung = new QTimer(this);
    m_timer.callAenderung->setInterval(200);
    m_timer.callAenderung->setSingleShot(true);
    connect(m_timer.callAenderung, &QTimer::timeout, this, [this] { callTick(); });
    connect(feld(EntryFeld::eCall), &QLineEdit::textChanged, this, [this] {
        if (!m_imVerlassen) m_timer.callAenderung->start();
    });
    // The frequency shows navy inside the band plan, red outside.
    connect(feld(EntryFeld::eFreq), &QLineEdit::textChanged, this, [this] {
        ThpEdit* f = feld(EntryFeld::eFreq);
        QPalette p = f->palette();
        p.setColor(QPalette::Text, vcl::toQColor(FreqImBandplan() ? 0x800000 : 0x0000FF));
        f->setPalette(p);
    });
    m_c.lQSLs->installEventFilter(this);
    connect(feld(EntryFeld::eName), &QLineEdit::textEdited, this, [this] { nameGetippt(); });
    connect(feld(EntryFeld::emode), &QLineEdit::textEdited, this, [this] { modeGetippt(); });
    baueClusterSchalter();
    setzeEingabeModus(true);
}

void TContestLogStd::baueClusterSchalter()
{
    // The switch bar beside the list's buttons: monitor, DX spots, alarm spots; then "TX" and the map menu.
    m_c.panelbuttonsdxalarm = new QWidget(m_c.PanelUnten);
    m_c.panelbuttonsdxalarm->setObjectName(QStringLiteral("panelbuttonsdxalarm"));
    m_c.panelbuttonsdxalarm->setMinimumHeight(30);
    auto knopf = [](const char* name, const QString& text, QWidget* parent) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(QLatin1String(name));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_c.btnMonitor = knopf("btnMonitor", QStringLiteral("Monitor"), m_c.panelbuttonsdxalarm);
    m_c.btnDXSpot = knopf("btnDXSpot", QStringLiteral("DX-Spots"), m_c.panelbuttonsdxalarm);
    m_c.btndxalarm = knopf("btndxalarm", QStringLiteral("Alarm-Spots"), m_c.panelbuttonsdxalarm);
    for (QPushButton* b : {m_c.btnMonitor, m_c.btnDXSpot, m_c.btndxalarm})
        b->setCheckable(true);
    connect(m_c.btnMonitor, &QPushButton::clicked, this, [this] {
        if (m_clusterKompakt)
            clusterMenueZeigen();
        else
            monitorSchalten();
    });
    connect(m_c.btnDXSpot, &QPushButton::clicked, this, [this] { dxSpotsSchalten(); });
    connect(m_c.btndxalarm, &QPushButton::clicked, this, [this] { alarmSpotsSchalten(); });
    m_c.btnTX = knopf("btnTX", QStringLiteral("TX"), m_c.PanelUnten);
    connect(m_c.btnTX, &QPushButton::clicked, this, [this] { clusterTextzeileZeigen(); });

    m_c.PopupClusterschalter = new QMenu(this);
    m_c.PopupClusterschalter->setObjectName(QStringLiteral("PopupClusterschalter"));
    m_c.menClusterMonitor = m_c.PopupClusterschalter->addAction(QStringLiteral("Monitor"));
    m_c.menClusterDXSpots = m_c.PopupClusterschalter->addAction(QStringLiteral("DX-Spots"));
    m_c.menClusterAlarmSpots = m_c.PopupClusterschalter->addAction(QStringLiteral("Alarm-Spots"));
    m_c.menClusterEinstellungen = m_c.PopupClusterschalter->addAction(QStringLiteral("Einstellungen"));
    for (QAction* a : {m_c.menClusterMonitor, m_c.menClusterDXSpots, m_c.menClusterAlarmSpots})
        a->setCheckable(true);
    // There are no cluster settings to make.
    m_c.menClusterEinstellungen->setEnabled(false);
    connect(m_c.menClusterMonitor, &QAction::triggered, this, [this] { monitorSchalten(); });
    connect(m_c.menClusterDXSpots, &QAction::triggered, this, [this] { dxSpotsSchalten(); });
    connect(m_c.menClusterAlarmSpots, &QAction::triggered, this, [this] { alarmSpotsSchalten(); });

    // The map menu: without a map only the spot setting does something.
    m_c.PopupContestKarte = new QMenu(this);
    m_c.PopupContestKarte->setObjectName(QStringLiteral("PopupContestKarte"));
    for (const char* t :
         {"Welt", "Umkreis 10000 km", "Umkreis 6000 km", "Umkreis 3000 km", "Umkreis 1000 km", "Umkreis 500 km"})
        m_c.PopupContestKarte->addAction(QLatin1String(t))->setEnabled(false);
    m_c.menContestKarteSpots = m_c.PopupContestKarte->addAction(QStringLiteral("Spots für 15min stehenlassen"));
    m_c.menContestKarteSpots->setCheckable(true);
    m_c.menContestKarteSpots->setChecked(ClusterSchalter::KarteSpots());
    connect(m_c.menContestKarteSpots, &QAction::triggered, this, [this] { karteSpotsStehenlassen(); });
    m_c.menContestKarteSpotsloeschen = m_c.PopupContestKarte->addAction(QStringLiteral("Spots löschen"));
    connect(m_c.menContestKarteSpotsloeschen, &QAction::triggered, this, [this] { karteSpotsLoeschen(); });
    m_c.PopupContestKarte->addAction(QStringLiteral("Einstellungen"))->setEnabled(false);
    m_c.btnKarteMenue_ = new QToolButton(m_c.PanelUnten);
    m_c.btnKarteMenue_->setObjectName(QStringLiteral("btnKarteMenue_"));
    m_c.btnKarteMenue_->setText(QStringLiteral("Karte"));
    m_c.btnKarteMenue_->setFocusPolicy(Qt::NoFocus);
    m_c.btnKarteMenue_->setPopupMode(QToolButton::InstantPopup);
    m_c.btnKarteMenue_->setMenu(m_c.PopupContestKarte);
    m_c.btnKarteMenue_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // The radio group "Log" / "DX-Cluster" stays hidden: no cluster list exists to switch to.
    m_c.radioDXAlarm = new QGroupBox(m_c.PanelUnten);
    m_c.radioDXAlarm->setObjectName(QStringLiteral("radioDXAlarm"));
    auto* hr = new QHBoxLayout(m_c.radioDXAlarm);
    hr->setContentsMargins(2, 0, 2, 0);
    m_c.radioDXAlarmLog = new QRadioButton(QStringLiteral("Log"), m_c.radioDXAlarm);
    m_c.radioDXAlarmCluster = new QRadioButton(QStringLiteral("DX-Cluster"), m_c.radioDXAlarm);
    m_c.radioDXAlarmLog->setChecked(true);
    hr->addWidget(m_c.radioDXAlarmLog);
    hr->addWidget(m_c.radioDXAlarmCluster);
    m_c.radioDXAlarm->hide();

    auto* hu = qobject_cast<QHBoxLayout*>(m_c.PanelUnten->layout());
    // The award button, the maker's line and the other programs' button go to the bottom of the left column,
    // around the ADIF import (the award button above it, the other two below): the row below the list keeps its
    // room for the list's buttons and the switches.
    auto* vp = qobject_cast<QVBoxLayout*>(m_c.panelpunktemultiqso->layout());
    QWidget* adif = m_c.btnadifimport;
    for (QWidget* w : std::initializer_list<QWidget*>{m_c.btnLDKDiplom, m_c.lCopyright, m_c.btnweitere}) {
        const bool versteckt = w->isHidden();
        hu->removeWidget(w);
        w->setParent(m_c.panelpunktemultiqso);
        // The maker's line wraps in the narrow column rather than widening it (and narrowing the QSO list).
        if (auto* label = qobject_cast<QLabel*>(w)) label->setWordWrap(true);
        if (w == m_c.btnLDKDiplom)
            vp->insertWidget(vp->indexOf(adif), w);
        else
            vp->addWidget(w);
        w->setHidden(versteckt);
    }
    int i = hu->indexOf(m_c.panelbuttonslog) + 1;
    hu->insertWidget(i++, m_c.panelbuttonsdxalarm, 1);
    hu->insertWidget(i++, m_c.btnTX);
    hu->insertWidget(i++, m_c.btnKarteMenue_);
    hu->insertWidget(i++, m_c.radioDXAlarm);

    // The cluster text line stands just below the list's buttons.
    m_c.panelclustertext = new QWidget(m_c.PanelUnten->parentWidget());
    m_c.panelclustertext->setObjectName(QStringLiteral("panelclustertext"));
    auto* ht = new QHBoxLayout(m_c.panelclustertext);
    ht->setContentsMargins(0, 2, 0, 2);
    m_c.eclustertext = new QLineEdit(m_c.panelclustertext);
    m_c.eclustertext->setObjectName(QStringLiteral("eclustertext"));
    m_c.btnClustertextsenden = new QPushButton(QStringLiteral("absenden"), m_c.panelclustertext);
    m_c.btnClustertextsenden->setObjectName(QStringLiteral("btnClustertextsenden"));
    m_c.btnClustertextsenden->setFocusPolicy(Qt::NoFocus);
    m_c.btnClustertextsenden->setEnabled(false);
    ht->addWidget(m_c.eclustertext, 1);
    ht->addWidget(m_c.btnClustertextsenden);
    auto* vl = qobject_cast<QVBoxLayout*>(m_c.PanelUnten->parentWidget()->layout());
    vl->insertWidget(vl->indexOf(m_c.PanelUnten) + 1, m_c.panelclustertext);
    m_c.panelclustertext->hide();

    // The frequency-scan switch inside the frequency edit, at its right edge.
    m_c.imgfreqscan = new QAction(freqscanSymbol(), QStringLiteral("Frequenz-Scan"), this);
    m_c.imgfreqscan->setObjectName(QStringLiteral("imgfreqscan"));
    feld(EntryFeld::eFreq)->addAction(m_c.imgfreqscan, QLineEdit::TrailingPosition);
    connect(m_c.imgfreqscan, &QAction::triggered, this, [this] { frequenzScanSchalten(); });

    m_clusterFilter = std::make_unique<ClusterEreignisFilter>([this](QObject* o, QEvent* e) {
        if (o == m_c.panelbuttonsdxalarm && e->type() == QEvent::Resize) {
            clusterLeisteAnordnen();
        } else if (o == m_c.eclustertext && e->type() == QEvent::FocusIn) {
            // Like the list, the text line is outside the entry: leaving a typed call asks first.
            listeBetreten();
        }
        return false;
    });
    m_c.panelbuttonsdxalarm->installEventFilter(m_clusterFilter.get());
    m_c.eclustertext->installEventFilter(m_clusterFilter.get());
}

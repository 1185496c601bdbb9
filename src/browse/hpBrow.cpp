// The browse panel: set-up, header and footer, positioning, paging, sort list, views, column state and the
// footer arrangement.
#include "browse/hpBrow.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowStringGridCtrl.h"
#include "browse/BrowTimer.h"
#include "browse/KBrowser.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/Registry.h"
#include "core/ToSetups.h"
#include "storage/DbBase.h"
#include "storage/DbTreiber.h"
#include "storage/SqliteDriver.h"
#include "ui/Bildressourcen.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/PaletteSetzen.h"
#include "ui/hpGrid.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

// Traces entry and exit of a panel operation.
struct Spur
{
    QString text;
    explicit Spur(const QString& t) : text(QStringLiteral("ThpBrow.") + t)
    {
        if (oProgrammFkt) oProgrammFkt->SQLMonitor(text + QStringLiteral(" in"));
    }
    ~Spur()
    {
        if (oProgrammFkt) oProgrammFkt->SQLMonitor(text + QStringLiteral(" out"));
    }
};
} // namespace

ThpBrow::ThpBrow(QWidget* parent, bool stringGridBeiBedarf, const std::optional<QFont>& fussSchrift)
    : ThpPaintPanel(parent)
{
    // The layout generation of the settings at creation: the newer one changes the displays, the sort
    // button's text, the footer and the row heights.
    pv7 = oSetups && oSetups->pv7erlaubt;
    setBevelOuter(TPanelBevel::bvNone);
    m_head = new ThpMousePanel(this);
    m_head->setBevelOuter(TPanelBevel::bvNone);
    m_caption = new ThpPaintPanel(m_head);
    m_caption->setBevelOuter(TPanelBevel::bvNone);
    Closebutton = new QToolButton(m_caption);
    Closebutton->setText(QStringLiteral("×"));
    Closebutton->setToolTip(QStringLiteral("Schließen der Liste"));
    Closebutton->setAutoRaise(true);
    Closebutton->hide();
    connect(Closebutton, &QToolButton::clicked, this, [this] {
        if (OnBrowCloseBtnKlick) OnBrowCloseBtnKlick();
    });
    m_gridUntergrund = new ThpPaintPanel(this);
    m_gridUntergrund->setBevelOuter(TPanelBevel::bvNone);
    m_footer = new ThpPaintPanel(this);
    m_footer->setBevelOuter(TPanelBevel::bvNone);
    if (fussSchrift) m_footer->setFont(*fussSchrift);

    m_sortLabel = new QLabel(QStringLiteral("Sortierung:"), m_footer);
    comboboxSortList = new QComboBox(m_footer);
    comboboxSortList->setPlaceholderText(QStringLiteral("Sortierung"));
    connect(comboboxSortList, &QComboBox::activated, this, [this](int) { SortListChange(); });
    btnSortListNeu = new QToolButton(m_footer);
    btnSortListNeu->setText(QStringLiteral("Sortierung"));
    btnSortListNeu->setPopupMode(QToolButton::InstantPopup);
    SortlistMenu = new QMenu(btnSortListNeu);
    btnSortListNeu->setMenu(SortlistMenu);
    btnSortListNeu->hide();
    // The look's sort button of the newer footer opens this menu too: it holds the list's entries.
    SortMenue = SortlistMenu;
    comboBoxAnsicht = new QComboBox(m_footer);
    comboBoxAnsicht->setToolTip(QStringLiteral("Ansicht"));
    comboBoxAnsicht->hide();
    connect(comboBoxAnsicht, &QComboBox::activated, this, [this](int i) { AnsichtChange(i); });
    suchFeld = new QLineEdit(m_footer);
    initSuchfeld();
    footerLabel = new QLabel(m_footer);
    // Last page, page down, line down, line up, page up, first page; each tells OnBrowScroll first.
    const struct
    {
        const char* text;
        const char* hint;
        void (ThpBrow::*aktion)();
    } knoepfe[] = {{">|", "Dateiende", &ThpBrow::LastPage},         {">>", "nächste Seite", &ThpBrow::PageDown},
                   {">", "nächster Datensatz", &ThpBrow::LineDown}, {"<", "voriger Datensatz", &ThpBrow::LineUp},
                   {"<<", "vorige Seite", &ThpBrow::PageUp},        {"|<", "Dateianfang", &ThpBrow::FirstPage}};
    for (const auto& k : knoepfe) {
        auto* b = new QToolButton(m_footer);
        b->setText(QString::fromUtf8(k.text));
        b->setToolTip(QString::fromUtf8(k.hint));
        b->setAutoRaise(true);
        const auto aktion = k.aktion;
        connect(b, &QToolButton::clicked, this, [this, aktion] {
            if (OnBrowScroll) OnBrowScroll();
            (this->*aktion)();
        });
        navButtons.push_back(b);
    }
    BrowDBGridCtrl = new ThpBrowDBGridCtrl(this);
    BrowDBGridCtrl->InitBrow();
    VertScrollBar = new QScrollBar(Qt::Vertical, m_gridUntergrund);
    VertScrollBar->setRange(0, lwVertScale);
    VertScrollBar->setSingleStep(1);
    VertScrollBar->setPageStep(1);
    VertScrollBar->setFocusPolicy(Qt::NoFocus);
    scrollvtimer = new QTimer(this);
    scrollvtimer->setSingleShot(true);
    scrollvtimer->setInterval(100);
    connect(scrollvtimer, &QTimer::timeout, this, &ThpBrow::scrollTimerAbgelaufen);
    connect(VertScrollBar, &QScrollBar::actionTriggered, this, [this](int action) {
        // A line goes to the grid at once; every other move is passed on when the bar has rested 100 ms.
        using C = ThpBrowDBGridCtrl;
        C::TScrollCode code = C::scTrack;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            code = C::scLineUp;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = C::scLineDown;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = C::scPageUp;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = C::scPageDown;
            break;
        case QAbstractSlider::SliderToMinimum:
            code = C::scTop;
            break;
        case QAbstractSlider::SliderToMaximum:
            code = C::scBottom;
            break;
        default:
            code = C::scTrack;
            break;
        }
        if (OnBrowScroll) OnBrowScroll();
        if (stringGridAktiv()) {
            // The string grid takes every move at once: a line or (thumbnails) a page, else the position.
            ThpBrowStringGridCtrl* sg = stringGrid();
            if (code == C::scLineUp)
                sg->LineUp();
            else if (code == C::scLineDown)
                sg->LineDown();
            else if (code == C::scPageUp && brLayout == ebrLayoutIcons)
                sg->PageUp();
            else if (code == C::scPageDown && brLayout == ebrLayoutIcons)
                sg->PageDown();
            else
                sg->MoveToVertPos(VertScrollBar->sliderPosition());
            return;
        }
        if (code == C::scLineUp || code == C::scLineDown) {
            int pos = VertScrollBar->sliderPosition();
            BrowDBGridCtrl->OnScroll(code, pos, VertScrollBar->maximum());
            return;
        }
        ScrollVScrollCode = code;
        ScrollVScrollPos = VertScrollBar->sliderPosition();
        scrollvtimer->start();
    });
    erzeugeEditButton();
    if (!stringGridBeiBedarf) erzeugeStringGrid(false);
    BrowDBListeCtrl = new ThpBrowDBListeCtrl(this);
    BrowDBListeCtrl->InitBrow();
    BrowDBListeCtrl->setDataSet(&BrowDBGridCtrl->dataSet());
    BrowDBGridCtrl->OnDataChange = [this] {
        if (stringGridAktiv()) return; // the bar is the string grid's
        const QSignalBlocker b(VertScrollBar);
        VertScrollBar->setValue(BrowDBGridCtrl->balkenPosition(VertScrollBar->maximum()));
        if (BrowDBListeCtrl && listeAktiv()) BrowDBListeCtrl->folgeCursor();
    };
    AnpassungPanels();
}

void ThpBrow::fussSchriftErben()
{
    if (m_footer->testAttribute(Qt::WA_SetFont)) m_footer->setFont(QFont());
}

void ThpBrow::erzeugeStringGrid(bool einpassen)
{
    // The string grid: the display of the tables of the legacy engine, of the short and thumbnail views in the
    // classic layout and of the editor mode; its keys go through the panel's key handling.
    BrowStringGridCtrl = new ThpBrowStringGridCtrl(m_gridUntergrund);
    BrowStringGridCtrl->setOwner(this);
    BrowStringGridCtrl->grid()->brow = this;
    BrowStringGridCtrl->grid()->hide();
    BrowStringGridCtrl->OnKeyDown = [this](vcl::TShiftState st, vcl::TKeyCode vk) {
        Qt::KeyboardModifiers m;
        if (st & vcl::ssShift) m |= Qt::ShiftModifier;
        if (st & vcl::ssCtrl) m |= Qt::ControlModifier;
        if (st & vcl::ssAlt) m |= Qt::AltModifier;
        return iProcessPostCommand(m, vk);
    };
    // The list's font settings made before it.
    if (m_stringGridSchrift) {
        BrowStringGridCtrl->grid()->setFont(m_stringGridSchrift->first);
        BrowStringGridCtrl->grid()->setDefaultRowHeight(m_stringGridSchrift->second);
    }
    // Made after the panel: in its place beside the scroll bar at once.
    if (einpassen) stringGridEinpassen();
}

ThpBrowStringGridCtrl* ThpBrow::stringGrid()
{
    if (!BrowStringGridCtrl) erzeugeStringGrid(true);
    return BrowStringGridCtrl;
}

ThpBrow::~ThpBrow()
{
    Browinternselect.reset();
    speicher_in_registry();
    // The string grid goes before the key browser whose page it shows.
    delete BrowStringGridCtrl;
    BrowStringGridCtrl = nullptr;
    PBrowser.reset();
    delete BrowDBListeCtrl;
    BrowDBListeCtrl = nullptr;
    delete BrowDBGridCtrl;
    BrowDBGridCtrl = nullptr;
}

ThpPanel* ThpBrow::HeadPanel()
{
    return m_head;
}

void ThpBrow::CloseBrow(bool& CanClose)
{
    CanClose = true;
    if (CloseFrage && oMessages)
        CanClose = oMessages->hpJaNeinFrage(
            QString(), QString(), QStringLiteral("Modul \"") + Caption() + QStringLiteral("\" beenden"), true);
    CloseFrage = false;
}

void ThpBrow::scrollTimerAbgelaufen()
{
    scrollvtimer->stop();
    int pos = ScrollVScrollPos;
    BrowDBGridCtrl->OnScroll(ThpBrowDBGridCtrl::TScrollCode(ScrollVScrollCode), pos, VertScrollBar->maximum());
}
QWidget* ThpBrow::eSuchFeld()
{
    return suchFeld;
}

TSqLiteDriver* ThpBrow::sqliteTreiber() const
{
    if (!dbFeld) return nullptr;
    TdbTreiber* t = dbFeld->getDB();
    return t ? t->SqLiteTreiber : nullptr;
}

enumBrowTyp ThpBrow::getBrowTyp() const
{
    // The editor mode shows the string grid, whichever view and layout: the keys go to the display that shows.
    if (forceeditormodus) return eBrowTypStringgrid;
    return ::getBrowTyp(BrowTreiberTyp, brLayout, pv7);
}

bool ThpBrow::CanCallLowBrowser() const
{
    // The engines answer at once (no call runs in the background), so a connected key browser is usable.
    return PBrowser && lwFInitDone;
}

int ThpBrow::GetCurrentKeyNr() const
{
    return PBrowser ? PBrowser->KeyNr : 0;
}

void ThpBrow::SetKeyNr(int Value)
{
    if (CanCallLowBrowser() && Value > 0) PBrowser->KeyNr = Value;
}

void ThpBrow::SetLowHighKey(const QString& ALowKey_, const QString& AHighKey_)
{
    if (!CanCallLowBrowser()) return;
    PBrowser->LowKey_ = ALowKey_;
    PBrowser->HighKey_ = AHighKey_;
}

QString ThpBrow::LowKey() const
{
    return PBrowser ? PBrowser->LowKey_ : QString();
}

QString ThpBrow::HighKey() const
{
    return PBrowser ? PBrowser->HighKey_ : QString();
}

void ThpBrow::ChangeTreiber(TdbTreiber* iTreiber)
{
    if (PBrowser) PBrowser->setTreiber(iTreiber);
}

void ThpBrow::kbEinrichten()
{
    // The rows of the key browser's page: the owner's row text, else the list's column values.
    PBrowser->BuildRow = [this](RowRec& rr) {
        if (OnBuildRow) OnBuildRow(rr);
        if (rr.Row.isEmpty()) rr.Row = spaltenZeile(rr.Ref);
    };
}

QString ThpBrow::spaltenZeile(qint64 ref)
{
    TBrowModel* m = BrowDBGridCtrl ? BrowDBGridCtrl->model() : nullptr;
    TBrowDataSet& ds = BrowDBGridCtrl->dataSet();
    TBrowZeile z;
    if (!m || m->spalten().empty() || !ds.zeileLesen(ref, z)) return QString();
    QStringList zellen;
    for (const TBrowSpalte& s : m->spalten())
        zellen << TBrowModel::zellText(ds.wert(z, s.feld));
    // A record of the short and thumbnail views is one cell: its values side by side.
    return zellen.join(brLayout == ebrLayoutKurz || brLayout == ebrLayoutIcons ? QStringLiteral("  ")
                                                                               : QStringLiteral(";"));
}

void ThpBrow::anzeigeEinrichten()
{
    // The active display is set up once for the connected key browser.
    lwFInitDone = false;
    if (stringGridAktiv() && PBrowser) {
        stringGrid()->setLayout(brLayout);
        stringGrid()->setKBrowser(PBrowser.get(), false);
    } else {
        if (BrowStringGridCtrl) BrowStringGridCtrl->setKBrowser(nullptr);
    }
    lwFInitDone = PBrowser != nullptr;
}

bool ThpBrow::ConnectLowBrowser(std::unique_ptr<TKBrowser> ABrowser, const QString& AHeader, const QString& AFooter)
{
    if (!ABrowser) return false;
    if (BrowStringGridCtrl) BrowStringGridCtrl->setKBrowser(nullptr);
    PBrowser = std::move(ABrowser);
    if (!PBrowser->BuildRow) kbEinrichten();
    lwHeader = AHeader;
    lwFooter = AFooter;
    anzeigeEinrichten();
    if (stringGridAktiv()) {
        stringGrid()->SetHeaderFooterPrim(lwHeader, lwFooter, true);
        stringGrid()->Reinit();
        footerLabel->setText(stringGrid()->lwFooter);
    }
    return true;
}

QString ThpBrow::GetCurrentKeyStr()
{
    if (!CanCallLowBrowser()) return QString();
    if (stringGridAktiv()) return PBrowser->GetCurrentKeyStr();
    return BrowDBGridCtrl->aktuellerKey();
}

int ThpBrow::GetCurrentRec() const
{
    if (!CanCallLowBrowser()) return 5;
    if (stringGridAktiv()) return const_cast<ThpBrow*>(this)->stringGrid()->GetCurrentRec();
    return BrowDBGridCtrl->GetCurrentRec();
}

void ThpBrow::UpdateBrowserScreen()
{
    if (CanCallLowBrowser() && stringGridAktiv()) stringGrid()->UpdateBrowserScreen();
}

void ThpBrow::InvalidateBrowserScreen(bool komplett)
{
    if (CanCallLowBrowser() && stringGridAktiv()) stringGrid()->InvalidateBrowserScreen(komplett);
}

void ThpBrow::RefreshBrow()
{
    UpdateBrowserScreen();
    if (!Datenzugriff_gesperrt && sqliteTreiber() && !stringGridAktiv()) BrowDBGridCtrl->refresh_Position();
}

void ThpBrow::InitBrowser(int aBrowID, TdbBase* db, int aKeyNr, const QString& LKey, const QString& HKey,
                          bool aMitSuche, ThpForm* aSkalForm, bool reinitfields, bool aMitMax, bool aMitHochrunter,
                          bool KeinTestbrlayout)
{
    Spur spur(QStringLiteral("InitBrowser"));
    int fnr = 1;
    const auto fehler = [&fnr]() {
        return EConstructorInvalid(QStringLiteral("Fehler beim Erstellen der Liste! (FNr %1)").arg(fnr));
    };
    inInitBrowser = true;
    struct Ende
    {
        bool& b;
        ~Ende() { b = false; }
    } ende{inInitBrowser};
    BrowID = aBrowID;
    SkalForm = aSkalForm;
    MitSuche = aMitSuche;
    MitMax = aMitMax;
    MitHochrunter = aMitHochrunter;
    (void)KeinTestbrlayout;
    if (!db) throw fehler();
    dbFeld = db;
    BrowTreiberTyp = db->getTreiberTyp();
    lese_aus_registry();
    fnr = 2;
    TdbTreiber* treiber = db->getDB();
    if (!treiber) throw fehler();
    fnr = 4;
    // The key browser over the table's driver, whichever it is: it holds the key number and the key range, and
    // pages the table in the string grid. An SQLite table's database displays read their own data set.
    if (BrowStringGridCtrl) BrowStringGridCtrl->setKBrowser(nullptr);
    PBrowser.reset();
    lwFInitDone = false;
    try {
        PBrowser = std::make_unique<TKBrowser>(treiber, 250, aKeyNr, LKey, HKey);
    } catch (const std::exception&) {
        throw fehler();
    }
    kbEinrichten();
    if (sqliteTreiber()) BrowDBGridCtrl->InitDataSource(reinitfields);
    fnr = 5;
    zeigeAnzeige();
    fnr = 6;
    anzeigeEinrichten();
    fnr = 9;
    InitSortList();
    fnr = 10;
    if (OnInitAnsicht) OnInitAnsicht();
    suchFeld->setVisible(MitSuche);
    AnpassungPanels();
}

void ThpBrow::SetHeaderFooter(const QString& AHeader, const QString& AFooter, const TCol2key& col2key,
                              const TbrFormat& format, const QString& sFelder, bool updateerzwingen)
{
    Spur spur(QStringLiteral("SetHeaderFooter"));
    QString kopf = AHeader;
    if (brLayout == ebrLayoutKurz) {
        // The short view shows no sizes: every part from a "[" to the next "]" goes.
        for (int a = int(kopf.indexOf(QLatin1Char('['))); a >= 0; a = int(kopf.indexOf(QLatin1Char('[')))) {
            const int z = int(kopf.indexOf(QLatin1Char(']'), a));
            kopf.remove(a, z < 0 ? kopf.size() - a : z - a + 1);
        }
    }
    const bool sg = stringGridAktiv();
    if (sqliteTreiber()) {
        // The columns of the database displays (they read their data set only while one of them shows).
        BrowDBGridCtrl->SetHeaderFooterPrim(kopf, AFooter, true, col2key, format, sFelder, updateerzwingen,
                                            !sg && !keineAktualisierung_bei_wechslesortierung);
    } else {
        brCol2Key = col2key;
        brFormat = format;
        lwHeader = kopf;
        FDFelder = QString(sFelder).remove(QLatin1Char(' '));
        FDHeader = kopf;
        lwFooter = AFooter == QString(QChar(0xFE)) ? QString() : AFooter;
    }
    if (sg && CanCallLowBrowser()) {
        // The string grid: its columns, then the page as high as the grid, built again around its current row.
        stringGrid()->SetHeaderFooterPrim(kopf, AFooter, true);
        lwFooter = stringGrid()->lwFooter;
        stringGrid()->Reinit();
    }
    footerLabel->setText(lwFooter);
    // The owner-drawn list's columns for the new key: they start unshifted.
    if (BrowDBListeCtrl) {
        if (BrowDBListeCtrl->OnGetueberschrift) BrowDBListeCtrl->OnGetueberschrift();
        BrowDBListeCtrl->linksstart = 0;
        BrowDBListeCtrl->Neuzeichnen();
    }
    AnpassungPanels();
}

void ThpBrow::SetAndUpdateBrowser(qint64 ref, enumBrowRefMode mode, bool force)
{
    if (!PBrowser) return;
    Spur spur(QStringLiteral("SetAndUpdateBrowser"));
    FensterSperre sperre(*this);
    // The key to stand on comes from the key browser's driver: the record of a positive reference, or with
    // reference 0 in exact mode the driver's current record; otherwise none.
    QString key;
    if (TdbTreiber* t = PBrowser->treiber()) {
        const int k = GetCurrentKeyNr();
        if (ref > 0) {
            if (t->trFindByRef(ref)) key = t->trBuildkeywithnumber(k);
        } else if (ref == 0 && mode == eBrowRefExakt && t->trGetWorkRefNr() > 0) {
            key = t->trBuildkeywithnumber(k);
        }
    }
    SetAndUpdateBrowserEx(key.left(50), ref < 1 ? 0 : ref, mode, force);
}

void ThpBrow::SetAndUpdateBrowserEx(const QString& key, qint64 ref, enumBrowRefMode mode, bool force)
{
    if (!CanCallLowBrowser()) return;
    if (stringGridAktiv())
        stringGrid()->SetAndUpdateBrowserEx(key, ref, mode);
    else if (sqliteTreiber())
        BrowDBGridCtrl->SetAndUpdateBrowserEx(key, ref, mode, force);
}

void ThpBrow::FirstPage()
{
    if (!CanCallLowBrowser()) return;
    if (stringGridAktiv())
        stringGrid()->FirstPage();
    else if (listeAktiv())
        BrowDBListeCtrl->FirstPage();
    else
        BrowDBGridCtrl->FirstPage();
}
void ThpBrow::LastPage()
{
    if (!CanCallLowBrowser()) return;
    if (stringGridAktiv())
        stringGrid()->LastPage();
    else if (listeAktiv())
        BrowDBListeCtrl->LastPage();
    else
        BrowDBGridCtrl->LastPage();
}
void ThpBrow::PageDown()
{
    if (!CanCallLowBrowser()) return;
    if (stringGridAktiv())
        stringGrid()->PageDown();
    else if (listeAktiv())
        BrowDBListeCtrl->PageDown();
    else
        BrowDBGridCtrl->PageDown();
}
void ThpBrow::PageUp()
{
    if (!CanCallLowBrowser()) return;
    if (stringGridAktiv())
        stringGrid()->PageUp();
    else if (listeAktiv())
        BrowDBListeCtrl->PageUp();
    else
        BrowDBGridCtrl->PageUp();
}
void ThpBrow::LineDown()
{
    if (!CanCallLowBrowser()) return;
    if (stringGridAktiv())
        stringGrid()->LineDown();
    else if (listeAktiv())
        BrowDBListeCtrl->LineDown();
    else
        BrowDBGridCtrl->LineDown();
}
void ThpBrow::LineUp()
{
    if (!CanCallLowBrowser()) return;
    if (stringGridAktiv())
        stringGrid()->LineUp();
    else if (listeAktiv())
        BrowDBListeCtrl->LineUp();
    else
        BrowDBGridCtrl->LineUp();
}

bool ThpBrow::iProcessPostCommand(Qt::KeyboardModifiers mods, int vk)
{
    if (!CanCallLowBrowser()) return false;
    const bool suchfeldEnter = vk == 13 && suchFeld->hasFocus();
    if (vk == 13 && suchfeldtimer && suchfeldtimer->isActive()) {
        // Enter acts on the row the typed text leads to: a search still waiting runs first.
        suchfeldtimer->stop();
        SuchfeldChangePrim(suchfelds);
    }
    bool r = false;
    if (stringGridAktiv())
        r = stringGrid()->iProcessPostCommand(vcl::ShiftState(mods), vcl::TKeyCode(vk));
    else if (listeAktiv())
        r = BrowDBListeCtrl->iProcessPostCommand(mods, vk);
    else
        r = BrowDBGridCtrl->iProcessPostCommand(mods, vk);
    if (r && !suchfeldEnter && !suchFeld->text().isEmpty()) {
        // A handled key empties the search field without a new search, and drops a search still waiting
        // (it would move the list back to the text typed before the key).
        if (suchfeldtimer) suchfeldtimer->stop();
        Suchfelddontchange = true;
        suchFeld->clear();
        Suchfelddontchange = false;
    }
    return r;
}
qint64 ThpBrow::GetCurrentDatRef() const
{
    if (!CanCallLowBrowser()) return 0;
    if (stringGridAktiv()) return const_cast<ThpBrow*>(this)->stringGrid()->aktuelleRef();
    return BrowDBGridCtrl->GetCurrentDatRef();
}

bool ThpBrow::GetRef(qint64& aref) const
{
    aref = 0;
    if (!iAktueller()) return false;
    // The string grid has read the current record into the driver's work record.
    aref = stringGridAktiv() ? PBrowser->treiber()->trGetWorkRefNr() : GetCurrentDatRef();
    return aref > 0;
}

bool ThpBrow::iAktueller() const
{
    TdbTreiber* t = PBrowser ? PBrowser->treiber() : nullptr;
    if (!t || !(t->SqLiteTreiber || t->trUsedRecs() > 0)) return false;
    return GetCurrentRec() == 0;
}

// ---- sort list

void ThpBrow::Sortlistitemsclear()
{
    sortList.clear();
    comboboxSortList->clear();
    SortlistMenu->clear();
}

void ThpBrow::SortlistItemsadd(const QString& s, const QString& i)
{
    // The sort menu holds the entries in every look: the look's styling may give the footer its sort button
    // after the list was filled, and the button opens this menu.
    sortList.add(s, i, pv7, true);
    comboboxSortList->addItem(sortList.comboTexte().back());
    sortMenueNeu();
}

void ThpBrow::sortMenueNeu()
{
    // Qt menus have no column breaks: the headings become sections, the entries radio items.
    SortlistMenu->clear();
    auto* gruppe = new QActionGroup(SortlistMenu);
    gruppe->setExclusive(true);
    const int gewaehlt = GetSortlistItemIndex();
    for (const TSortMenueEintrag& e : sortList.menue()) {
        if (e.ueberschrift) {
            SortlistMenu->addSection(QString(e.caption).remove(QStringLiteral("<h>")));
            continue;
        }
        QAction* a = SortlistMenu->addAction(e.caption);
        a->setCheckable(true);
        a->setData(e.tag);
        a->setChecked(e.tag == gewaehlt);
        gruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, tag = e.tag] {
            const int pos = sortList.comboPos(tag);
            comboboxSortList->setCurrentIndex(pos);
            sortButtonText(sortList.item(tag));
            sortlistitemindexmanuell = GetSortlistItemIndex();
            SortListChangePrim(true, true, true);
        });
    }
}

void ThpBrow::sortButtonText(const QString& text)
{
    btnSortListNeu->setText(pv7 && !text.isEmpty() && !text.contains(QStringLiteral("Sortieren nach:"))
                                ? QStringLiteral("Sortieren nach:|") + text
                                : text);
    // The look's sort button is one line high on the footer: it names the order alone, and gets its width.
    if (SortKnopf) {
        QString caption = text.contains(QStringLiteral("Sortieren nach:")) ? text.section(QLatin1Char('|'), 1) : text;
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (caption != SortKnopf->Caption()) {
            SortKnopf->setCaption(caption);
            if (SortKnopf->isVisibleTo(this)) AnpassungPanels();
        }
    }
}

int ThpBrow::SortListKeyNr(int i)
{
    if (sortList.comboPos(i) < 0) return -1;
    QString low, high;
    return SortList2Key(i, low, high);
}

void ThpBrow::SortListNeuOnClick()
{
    if (SortKnopf && SortKnopf->isVisible() && SortKnopf->isEnabled()) SortKnopf->Click();
}

int ThpBrow::ChangeSortlistItems(const QString& sorig, const QString& sneu)
{
    const int r = sortList.change(sorig, sneu);
    for (int p = 0; p < sortList.count(); ++p)
        comboboxSortList->setItemText(p, sortList.comboTexte()[p]);
    sortMenueNeu();
    return r;
}

int ThpBrow::GetSortlistItemIndex() const
{
    const int pos = comboboxSortList->currentIndex();
    if (pos < 0) return sortList.gruppiert() ? -1 : pos;
    return sortList.indexVonPos(pos);
}

void ThpBrow::SetSortlistItemIndex(int Value)
{
    comboboxSortList->setCurrentIndex(sortList.comboPos(Value));
    for (QAction* a : SortlistMenu->actions())
        if (a->isCheckable()) a->setChecked(a->data().toInt() == Value);
    sortButtonText(sortList.item(Value));
}

void ThpBrow::SortListChange()
{
    sortlistitemindexmanuell = GetSortlistItemIndex();
    SortListChangePrim(true, true, true);
    // In the newer layout the keys go on to the list, not to the sort control just used.
    if (pv7) {
        QWidget* daten = datenControl();
        if (daten && daten->isEnabled() && daten->isVisible() && daten->focusPolicy() != Qt::NoFocus) daten->setFocus();
    }
}

QWidget* ThpBrow::datenControl() const
{
    if (stringGridAktiv() && BrowStringGridCtrl) return BrowStringGridCtrl->grid();
    if (listeAktiv()) return BrowDBListeCtrl ? BrowDBListeCtrl->control() : nullptr;
    return BrowDBGridCtrl ? BrowDBGridCtrl->grid() : nullptr;
}

int ThpBrow::SortList2Key(int i, QString& LKey, QString& HKey)
{
    LKey.clear();
    HKey.clear();
    return OnSortList2Key ? OnSortList2Key(i, LKey, HKey) : 0;
}

void ThpBrow::SortListChangePrim(bool updatebrowser, bool resetkeys, bool aktualisierebrowser)
{
    if (!PBrowser) return;
    Spur spur(QStringLiteral("SortListChangePrim"));
    const int gewaehlt = GetSortlistItemIndex();
    QString low, high;
    const int key = SortList2Key(gewaehlt, low, high);
    if (!updatebrowser) {
        SetKeyNr(key);
    } else {
        if (key == 0) return; // the list stays as it is, the search field too
        if (!resetkeys) {
            low = LowKey();
            high = HighKey();
        }
        TSqLiteDriver* drv = sqliteTreiber();
        const bool neueSortierung =
            key != GetCurrentKeyNr() || (key == 9 && drv && drv->tabelleName() == QLatin1String("PVCI"));
        const bool bereichNeu = low != LowKey() || high != HighKey();
        // The current record, to stand on it again in the new order.
        const qint64 ref = GetCurrentDatRef();
        SetKeyNr(key);
        SetLowHighKey(low, high);
        if (neueSortierung) {
            FensterSperre sperre(*this);
            Wechsle_Sortierung(aktualisierebrowser);
            if (stringGridAktiv()) {
                SetAndUpdateBrowser(ref, eBrowRefExakt, true);
                stringGrid()->LeftHome();
            }
        } else if (bereichNeu && aktualisierebrowser) {
            SetAndUpdateBrowser(ref, eBrowRefExakt, true);
        }
    }
    Suchfelddontchange = true;
    suchFeld->clear();
    Suchfelddontchange = false;
}

void ThpBrow::Wechsle_Sortierung(bool aktualisierebrowser)
{
    keineAktualisierung_bei_wechslesortierung = !aktualisierebrowser;
    // The owner-drawn list's column table is the controller's to fill again for the new key.
    if (BrowDBListeCtrl) BrowDBListeCtrl->DBListeFelder = {};
    if (OnSetHeaderFooter) OnSetHeaderFooter();
    keineAktualisierung_bei_wechslesortierung = false;
}

void ThpBrow::ResetBrow(int sortlistindex, int aKeyNr, const QString& Lkey, const QString& HKey,
                        bool aktualisierebrowser, bool resetkeys)
{
    Spur spur(QStringLiteral("ResetBrow"));
    if (aKeyNr != 0)
        SetKeyNr(aKeyNr);
    else
        SetSortlistItemIndex(sortlistindex);
    if (!Lkey.isEmpty() || !HKey.isEmpty()) SetLowHighKey(Lkey, HKey);
    SortListChangePrim(true, resetkeys, aktualisierebrowser);
    if (!Lkey.isEmpty() || !HKey.isEmpty()) {
        SetLowHighKey(Lkey, HKey);
        SetAndUpdateBrowser(0, eBrowRefExakt, true);
    }
    UpdateBrowserScreen();
}

int ThpBrow::GetCol2KeyVis(int acol)
{
    if (brLayout != ebrLayoutLang || acol < 1 || acol > int(brCol2Key.size())) return -1;
    const int k = brCol2Key[size_t(acol - 1)];
    if (k == 0) return -1;
    const bool alt = SortList2KeyOhneAction;
    SortList2KeyOhneAction = true;
    int ergebnis = -1;
    for (int p = 0; p < sortList.count() && ergebnis < 0; ++p) {
        QString l, h;
        const int i = sortList.indexVonPos(p);
        if (SortList2Key(i, l, h) == k) ergebnis = i;
    }
    SortList2KeyOhneAction = alt;
    return ergebnis;
}

bool ThpBrow::GetCol2CurKeyVis(int acol) const
{
    if (brLayout != ebrLayoutLang || sortList.count() == 0 || acol < 0 || acol >= int(brCol2Key.size())) return false;
    return brCol2Key[size_t(acol)] == GetCurrentKeyNr();
}

void ThpBrow::InitSortList()
{
    Spur spur(QStringLiteral("InitSortList"));
    if (OnInitSortList) OnInitSortList();
    const bool mehrere = sortList.count() > 1;
    comboboxSortList->setEnabled(mehrere);
    btnSortListNeu->setEnabled(mehrere);
    if (sortList.count() == 1) SetSortlistItemIndex(sortList.indexVonPos(0));
    if (mehrere && GetSortlistItemIndex() < 0 && PBrowser) {
        // No entry chosen yet: the box names the order the list opens in instead of standing empty.
        const bool alt = SortList2KeyOhneAction;
        SortList2KeyOhneAction = true;
        const int key = GetCurrentKeyNr();
        for (int p = 0; p < sortList.count(); ++p) {
            QString l, h;
            const int i = sortList.indexVonPos(p);
            if (SortList2Key(i, l, h) == key) {
                SetSortlistItemIndex(i);
                break;
            }
        }
        SortList2KeyOhneAction = alt;
    }
    comboboxSortList->setVisible(mehrere && !mitSortMenue());
    m_sortLabel->setVisible(mehrere);
    AnpassungPanels();
}

QString ThpBrow::getSortListCaption() const
{
    QString r;
    if (mitSortMenue() && btnSortListNeu->text() != QLatin1String("Sortierung")) {
        r = btnSortListNeu->text();
        if (r.contains(QChar(0x25BC))) r = r.section(QChar(0x25BC), 0, 0).trimmed();
        if (r.contains(QStringLiteral("Sortieren nach:"))) r = r.section(QLatin1Char('|'), 1);
    }
    if (r.contains(QStringLiteral("Datum"))) {
        if (r.contains(QChar(0x25B3)))
            r = QStringLiteral("Datum");
        else if (r.contains(QChar(0x25BD)))
            r = QStringLiteral("Datum Esc");
    }
    if (r.isEmpty() && comboboxSortList->currentText() != QLatin1String("Sortierung"))
        r = comboboxSortList->currentText();
    return r;
}

// ---- views

QStringList ThpBrow::AnsichtNamen() const
{
    QStringList l;
    if ((brLayoutSet & brLayoutBit(ebrLayoutKurz)) && !blinde) l << QStringLiteral("Liste");
    if (brLayoutSet & brLayoutBit(ebrLayoutLang)) l << QStringLiteral("Details");
    if ((brLayoutSet & brLayoutBit(ebrLayoutIcons)) && !blinde) l << QStringLiteral("Miniaturansicht");
    const enumbrLayoutInhalt listen[] = {ebrLayoutListe1, ebrLayoutListe2, ebrLayoutListe3};
    for (enumbrLayoutInhalt v : listen)
        if (brLayoutSet & brLayoutBit(v))
            l << brLayoutName(v, brLayoutListe1Name, brLayoutListe2Name, brLayoutListe3Name);
    return l;
}

enumbrLayoutInhalt ThpBrow::ansichtVonName(const QString& name) const
{
    if (name == QLatin1String("Liste")) return ebrLayoutKurz;
    if (name == QLatin1String("Details")) return ebrLayoutLang;
    if (name == QLatin1String("Miniaturansicht")) return ebrLayoutIcons;
    const enumbrLayoutInhalt listen[] = {ebrLayoutListe1, ebrLayoutListe2, ebrLayoutListe3};
    for (enumbrLayoutInhalt v : listen)
        if ((brLayoutSet & brLayoutBit(v)) &&
            name == brLayoutName(v, brLayoutListe1Name, brLayoutListe2Name, brLayoutListe3Name))
            return v;
    return ebrLayoutLang;
}

void ThpBrow::ansichtListeNeu()
{
    const QSignalBlocker b(comboBoxAnsicht);
    comboBoxAnsicht->clear();
    comboBoxAnsicht->addItems(AnsichtNamen());
    const QString aktuell = brLayoutName(brLayout, brLayoutListe1Name, brLayoutListe2Name, brLayoutListe3Name);
    comboBoxAnsicht->setCurrentIndex(int(comboBoxAnsicht->findText(aktuell)));
    if (AnsichtMenue) {
        // The view menu follows the offered views.
        QStringList imMenue;
        for (QAction* a : AnsichtMenue->actions())
            if (a->isCheckable()) imMenue << a->text();
        const QStringList namen = AnsichtNamen();
        if (imMenue != namen) {
            AnsichtMenue->clear();
            auto* gruppe = new QActionGroup(AnsichtMenue);
            gruppe->setExclusive(true);
            for (int i = 0; i < namen.size(); ++i) {
                QAction* a = AnsichtMenue->addAction(namen[i]);
                a->setCheckable(true);
                gruppe->addAction(a);
                connect(a, &QAction::triggered, this, [this, i] { AnsichtChange(i); });
            }
        }
        for (QAction* a : AnsichtMenue->actions())
            if (a->isCheckable()) a->setChecked(a->text() == aktuell);
    }
    m_ansichtSichtbar = comboBoxAnsicht->count() > 1;
}

void ThpBrow::InitAnsichtDirekt(enumsetbrLayoutInhalt aset, enumbrLayoutInhalt t)
{
    brLayoutSet = aset;
    enumbrLayoutInhalt start = pv7 ? t : ebrLayoutLang;
    // The view the list was left in, when it is still offered.
    if (m_regAnsicht >= 0 && m_regAnsicht <= ebrLayoutListe3 &&
        (aset & brLayoutBit(enumbrLayoutInhalt(m_regAnsicht))) &&
        !(blinde && (m_regAnsicht == ebrLayoutKurz || m_regAnsicht == ebrLayoutIcons)))
        start = enumbrLayoutInhalt(m_regAnsicht);
    if (!(aset & brLayoutBit(start))) {
        // A start view that is not offered: the first offered one.
        for (int v = ebrLayoutLang; v <= ebrLayoutListe3; ++v)
            if (aset & brLayoutBit(enumbrLayoutInhalt(v))) {
                start = enumbrLayoutInhalt(v);
                break;
            }
    }
    if (start != brLayout) ChangebrLayout(start);
    ansichtListeNeu();
    AnpassungPanels();
}

void ThpBrow::AnsichtChange(int index)
{
    const QStringList namen = AnsichtNamen();
    if (index < 0 || index >= namen.size()) return;
    ChangebrLayout(ansichtVonName(namen[index]));
}

void ThpBrow::setAnsichtVisible(bool b)
{
    m_ansichtSichtbar = b && comboBoxAnsicht->count() > 1;
    AnpassungPanels();
}

void ThpBrow::ChangebrLayout(enumbrLayoutInhalt neu)
{
    Spur spur(QStringLiteral("ChangebrLayout (") +
              brLayoutName(neu, brLayoutListe1Name, brLayoutListe2Name, brLayoutListe3Name) + QLatin1Char(')'));
    FensterSperre sperre(*this);
    if (blinde && (neu == ebrLayoutKurz || neu == ebrLayoutIcons)) neu = ebrLayoutLang;
    // Another view ends the editor mode.
    if (forceeditormodus && neu != ebrLayoutLang) {
        editorModusAus();
        if (EditButton) EditButton->setChecked(false);
    }
    const bool anders = neu != brLayout;
    const enumBrowTyp vorher = getBrowTyp();
    // The record the list stands on stays the current one in the other display.
    const qint64 ref = GetCurrentDatRef();
    brLayout = neu;
    zeigeAnzeige();
    const bool andereAnzeige = getBrowTyp() != vorher;
    if (andereAnzeige || stringGridAktiv()) anzeigeEinrichten();
    ansichtListeNeu();
    if (anders && !inInitBrowser && dbFeld) Wechsle_Sortierung(true);
    if (andereAnzeige && !inInitBrowser && ref > 0) SetAndUpdateBrowser(ref, eBrowRefExakt, true);
    if (listeAktiv()) BrowDBListeCtrl->folgeCursor();
    AnpassungPanels();
}

void ThpBrow::zeigeAnzeige()
{
    // The active display shows: the grid, the string grid (both with the vertical scroll bar) or the owner-drawn
    // list.
    const enumBrowTyp typ = getBrowTyp();
    const bool liste = typ == eBrowTypDBliste, sg = typ == eBrowTypStringgrid;
    if (QTableView* g = BrowDBGridCtrl->grid()) g->setVisible(typ == eBrowTypDBGrid);
    VertScrollBar->setVisible(!liste);
    // A string grid not made yet is not shown.
    if (sg || BrowStringGridCtrl) {
        stringGrid()->grid()->setVisible(sg);
        BrowStringGridCtrl->VertScrollBar = sg ? VertScrollBar : nullptr;
    }
    if (!sg) {
        // The grid display's scale again.
        const QSignalBlocker b(VertScrollBar);
        VertScrollBar->setRange(0, lwVertScale);
        VertScrollBar->setValue(BrowDBGridCtrl->balkenPosition(lwVertScale));
    }
    if (TBrowListeFlaeche* c = BrowDBListeCtrl->control()) {
        c->setVisible(liste);
        if (liste) BrowDBListeCtrl->Reinit_();
    }
    if (Browinternselect) Browinternselect->LoescheImg();
}

QWidget* ThpBrow::BrowListeCtrl()
{
    return BrowDBListeCtrl ? BrowDBListeCtrl->control() : nullptr;
}

QWidget* ThpBrow::anzeigeViewport() const
{
    if (stringGridAktiv()) return BrowStringGridCtrl ? BrowStringGridCtrl->grid()->viewport() : nullptr;
    if (listeAktiv()) return BrowDBListeCtrl ? BrowDBListeCtrl->control() : nullptr;
    QTableView* g = BrowDBGridCtrl ? BrowDBGridCtrl->grid() : nullptr;
    return g ? g->viewport() : nullptr;
}

// ---- column state

void ThpBrow::speicher_in_registry()
{
    if (BrowID == 0 || !BrowDBGridCtrl) return;
    const int keyNr = GetCurrentKeyNr();
    RegArr.aktKey = uint8_t(qBound(0, keyNr, 255));
    RegArr.aktAnsicht = uint8_t(brLayout);
    if (brLayout == ebrLayoutLang && !stringGridAktiv() && keyNr >= 1 && keyNr <= TRegArr::kKeys) {
        const double fs = FScale > 0 ? FScale : 1.0;
        for (int i = 0; i < GridColCount() && i < 50; ++i)
            RegArr.Spalten[keyNr - 1][i] = int(std::lround(GridColWidths(i, false, false) / fs));
    }
    const QString text = RegArr.text(freeohnespalten);
    hpbrow::ProtokollZeile(QStringLiteral("InReg Liste") + QString::number(BrowID) + QStringLiteral(":FS(") +
                           QString::number(FScale, 'f', 0) + QLatin1Char(')') + text);
    // Kept in the registry file, so that a list shows its columns as it was left after a restart.
    Registry::writeString(Registry::Root::CurrentUser, kBrowRegistryKey, registryName(BrowID), text);
}

void ThpBrow::lese_aus_registry()
{
    RegArr.clear();
    m_regAnsicht = -1;
    if (BrowID == 0) return;
    hpbrow::ProtokollZeile(QStringLiteral("AusReg Liste") + QString::number(BrowID) + QLatin1Char(':'));
    QString text;
    if (!Registry::readString(Registry::Root::CurrentUser, kBrowRegistryKey, registryName(BrowID), text) ||
        text.isEmpty())
        return;
    const QScreen* sc = QGuiApplication::primaryScreen();
    RegArr = TRegArr::ausText(text, sc ? sc->geometry().width() / 2 : 1000);
    m_regAnsicht = RegArr.aktAnsicht;
}

int ThpBrow::GridColCount()
{
    return BrowDBGridCtrl && BrowDBGridCtrl->model() ? BrowDBGridCtrl->model()->columnCount() : 0;
}

int ThpBrow::GridColWidths(int index, bool fuerSpeichern, bool)
{
    QTableView* g = BrowDBGridCtrl ? BrowDBGridCtrl->grid() : nullptr;
    if (!g || index < 0 || index >= GridColCount()) return 0;
    if (FScale == 0) FScale = 1;
    const int w = g->columnWidth(index);
    return fuerSpeichern ? int(std::lround(w / FScale)) : w;
}

void ThpBrow::GridSetColwidths(int index, int width, bool, bool)
{
    QTableView* g = BrowDBGridCtrl ? BrowDBGridCtrl->grid() : nullptr;
    if (g && index >= 0 && index < GridColCount()) g->setColumnWidth(index, qMax(1, width));
}

void ThpBrow::GridSetFontSettingsX(const QString& fname, int fsize, unsigned)
{
    QTableView* g = BrowDBGridCtrl ? BrowDBGridCtrl->grid() : nullptr;
    if (!g) return;
    if (FScale == 0) FScale = 1;
    QFont f = g->font();
    QString name = fname;
    if (name == QLatin1String("-")) name = f.family();
    if (name.toUpper() == QLatin1String("COURIER")) name = QStringLiteral("Courier New");
    if (!name.isEmpty()) f.setFamily(name);
    if (fsize > 0) f.setPointSizeF(fsize * FScale);
    g->setFont(f);
    const int x = QFontMetrics(f).height();
    const int h = qMax(1, int(std::lround(GetRowHeightFaktor(0, false) * x)));
    g->verticalHeader()->setDefaultSectionSize(h);
    // The string grid takes the font and the row height as well (its page follows the new height).
    if (BrowStringGridCtrl) {
        ThpMouseGrid* sg = BrowStringGridCtrl->grid();
        sg->setFont(f);
        sg->setDefaultRowHeight(h);
        if (stringGridAktiv() && CanCallLowBrowser()) BrowStringGridCtrl->Reinit();
    } else {
        m_stringGridSchrift = std::pair{f, h};
    }
    // In the newer layout the short and list views' compact rows follow the height of an X in the list's font.
    if (pv7 && BrowDBListeCtrl && BrowDBListeCtrl->control() &&
        (brLayout == ebrLayoutKurz || brLayout >= ebrLayoutListe1)) {
        const int zeilenabstand = oSetups ? (oSetups->Layout.zeilenabstandAltUndLog & 0xFF) : 0;
        const bool gross = oSetups && oSetups->Layout.zeilenabstandgrossAllg;
        BrowDBListeCtrl->SetDefaultRowHeightFaktor(QFontMetrics(BrowDBListeCtrl->control()->font()).height(), FScale,
                                                   GetRowHeightFaktor(zeilenabstand, gross));
    }
}

void ThpBrow::GridSetBorderstyle(TGridBorderStyle bs)
{
    if (QTableView* g = BrowDBGridCtrl ? BrowDBGridCtrl->grid() : nullptr)
        g->setFrameShape(bs == TGridBorderStyle::bsNone ? QFrame::NoFrame : QFrame::Box);
}

// ---- look and footer

double ThpBrow::GetRowHeightFaktor(int zeilenabstand, bool grossAllg) const
{
    const int s = BrowHatEngeZeilen() ? zeilenabstand : (grossAllg ? 2 : 0);
    switch (s) {
    case 0:
        return 1.25;
    case 1:
        return 1.4;
    case 2:
        return 1.7;
    case 3:
        return 2.2;
    default:
        return 1.0;
    }
}

bool ThpBrow::BrowHatEngeZeilen() const
{
    if (!pv7) return true;
    static const int ids[] = {25, 26, 28, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 45, 47, 66, 67};
    return std::find(std::begin(ids), std::end(ids), BrowID) != std::end(ids);
}

int ThpBrow::brzBreite() const
{
    return qMax(1, QFontMetrics(font()).horizontalAdvance(QLatin1Char('X')));
}

QString ThpBrow::footerText() const
{
    return lwFooter;
}

void ThpBrow::resizeEvent(QResizeEvent* e)
{
    ThpPaintPanel::resizeEvent(e);
    // In the newer layout a run of size changes (a window dragged bigger) is laid out once, when it has
    // come to rest.
    if (pv7 && !resizeerzwingen && isVisible()) {
        if (!TimerResize) {
            TimerResize = new TBrowTimer(this, 100);
            TimerResize->OnTimer = [this] { ResizePrim(); };
        }
        TimerResize->start(100);
        return;
    }
    ResizePrim();
}

bool ThpBrow::TimerResizeEnabled() const
{
    return TimerResize && TimerResize->isActive();
}

void ThpBrow::ResizePrim()
{
    if (TimerResize) TimerResize->stop();
    if (keinresize) return;
    Spur spur(QStringLiteral("ResizePrim"));
    FensterSperre sperre(*this);
    AnpassungPanels();
}

ThpBrow::FensterSperre::FensterSperre(ThpBrow& b) : brow(b)
{
    // Only the newer layout stops the drawing, and only once for nested work.
    if (!brow.pv7 || brow.BrowWindowLocked) return;
    brow.BrowWindowLocked = true;
    brow.setUpdatesEnabled(false);
    gesperrt = true;
}

ThpBrow::FensterSperre::~FensterSperre()
{
    if (!gesperrt) return;
    brow.setUpdatesEnabled(true);
    brow.BrowWindowLocked = false;
}

namespace {
// The width a footer button asks for: its text's width for the own buttons (whose size hint is their present
// size), else its size hint.
int knopfBreite(QWidget* w)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (b && !qobject_cast<QToolButton*>(w))
        return b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 8;
    return w->sizeHint().width();
}
} // namespace

void ThpBrow::AnpassungPanels()
{
    if (inAnpassung) return;
    inAnpassung = true;
    FensterSperre sperre(*this);
    const int W = qMax(1, width()), H = qMax(1, height());
    if (pv7 && (brLayoutSet & brLayoutBit(ebrLayoutListe1))) {
        pv7FooterAnordnen(W, H);
        inAnpassung = false;
        return;
    }
    if (suchFeld->parentWidget() != m_footer) {
        // Back from the newer footer's frame.
        suchFeld->setParent(m_footer);
        suchFeld->setFrame(true);
        suchFeld->setStyleSheet(QString());
    }
    const int zeile = comboboxSortList->sizeHint().height();
    // The tool bar of the six navigation buttons at the right; it goes when the footer is too narrow for it
    // and at least a little room left of it.
    const int knopf = qMax(15, zeile - 4);
    const int links = 2, rechtsRand = 4, abstand = 8;
    const bool neuereAnordnung = mitSortMenue() || SortKnopf;
    const bool mitLeiste =
        MitHochrunter && W >= int(navButtons.size()) * knopf + rechtsRand + 60 && (W >= 200 || !neuereAnordnung);
    const int leiste = mitLeiste ? int(navButtons.size()) * knopf + rechtsRand : 0;
    const int raum = qMax(0, W - leiste - links);
    struct Platz
    {
        QWidget* w;
        int x, y, breite;
        bool sichtbar;
        int mindest; // below this width the control is dropped instead of shrunk
    };
    std::vector<Platz> plaetze;
    const bool sortSichtbar = sortList.count() > 1;
    QWidget* sortKnopf = SortKnopf ? static_cast<QWidget*>(SortKnopf.data()) : btnSortListNeu;
    QWidget* ansicht = neuereAnordnung && AnsichtKnopf ? static_cast<QWidget*>(AnsichtKnopf.data()) : comboBoxAnsicht;
    const bool ansichtZeigen = m_ansichtSichtbar && comboBoxAnsicht->count() > 1;
    int x = links, y = 2, zeilen = 1;
    const int labelB = m_sortLabel->sizeHint().width();
    const int zeileB = checkboxSuchfeldSQL->sizeHint().width();
    if (!neuereAnordnung) {
        // Older layout: sort label, sort box, view box, search field; the sizes follow the room beside the
        // tool bar.
        int sortB = 75, suchB = 60;
        if (raum > 220)
            sortB = suchB = 100;
        else if (raum > 200)
            sortB = 80, suchB = 100;
        const int ansichtB = ansichtZeigen ? qMin(110, comboBoxAnsicht->sizeHint().width()) + abstand : 0;
        bool mitLabel = sortSichtbar;
        if (labelB + sortB + ansichtB + suchB + 16 > raum) mitLabel = false;
        comboboxSortList->setEditable(!mitLabel && sortSichtbar);
        if (mitLabel) {
            plaetze.push_back({m_sortLabel, x, y + 3, labelB, true, labelB});
            x += labelB + 5;
        } else {
            plaetze.push_back({m_sortLabel, 0, 0, 0, false, 0});
        }
        plaetze.push_back({comboboxSortList, x, y, sortB, sortSichtbar, 40});
        if (sortSichtbar) x += sortB + abstand;
        plaetze.push_back({comboBoxAnsicht, x, y, ansichtB - abstand, ansichtZeigen, 50});
        x += ansichtB;
        if (MitSuche && x + suchB > raum + links && x > links) {
            // The search row moves below.
            ++zeilen;
            x = links;
            y += zeile + 2;
        }
        plaetze.push_back({suchFeld, x, y, suchB, MitSuche, 40});
        if (MitSuche) x += suchB + abstand;
        plaetze.push_back({checkboxSuchfeldSQL, x, y + 1, zeileB, zeileSichtbar(), zeileB});
        if (zeileSichtbar()) x += zeileB + abstand;
        plaetze.push_back({btnSortListNeu, 0, 0, 0, false, 0});
        if (SortKnopf) plaetze.push_back({SortKnopf.data(), 0, 0, 0, false, 0});
        if (AnsichtKnopf) plaetze.push_back({AnsichtKnopf.data(), 0, 0, 0, false, 0});
    } else {
        // Newer layout: sort label, sort menu button, view button, search field; the search field shrinks
        // first (to 60), then the label goes.
        const int knopfB = qMin(knopfBreite(sortKnopf) + 16, qMax(40, raum / 2));
        const int ansichtB = ansichtZeigen ? knopfBreite(ansicht) + 16 + abstand : 0;
        int suchB = 100;
        bool mitLabel = sortSichtbar;
        const int rest = raum - knopfB - ansichtB - (mitLabel ? labelB + 5 : 0) - abstand;
        if (rest < suchB) suchB = rest;
        if (suchB < 60) {
            suchB = 60;
            if (mitLabel && raum - knopfB - ansichtB - abstand - suchB < labelB + 5) mitLabel = false;
        }
        if (mitLabel) {
            plaetze.push_back({m_sortLabel, x, y + 3, labelB, true, labelB});
            x += labelB + 5;
        } else {
            plaetze.push_back({m_sortLabel, 0, 0, 0, false, 0});
        }
        // A list without sort entries (the contest log's QSO list) shows no sort button: it would open nothing.
        plaetze.push_back({sortKnopf, x, y, knopfB, sortSichtbar, 30});
        sortKnopf->setEnabled(sortSichtbar);
        if (sortSichtbar) x += knopfB + abstand;
        if (sortKnopf != btnSortListNeu) plaetze.push_back({btnSortListNeu, 0, 0, 0, false, 0});
        plaetze.push_back({ansicht, x, y, ansichtB - abstand, ansichtZeigen, 40});
        x += ansichtB;
        if (ansicht != comboBoxAnsicht) plaetze.push_back({comboBoxAnsicht, 0, 0, 0, false, 0});
        plaetze.push_back({suchFeld, x, y, qMax(1, suchB), MitSuche, 40});
        if (MitSuche) x += suchB + abstand;
        plaetze.push_back({checkboxSuchfeldSQL, x, y + 1, zeileB, zeileSichtbar(), zeileB});
        if (zeileSichtbar()) x += zeileB + abstand;
        plaetze.push_back({comboboxSortList, 0, 0, 0, false, 0});
    }
    const int footerH = zeilen * (zeile + 2) + 4;
    // The footer text fills what is left beside the tool bar.
    const int textB = qMax(0, W - leiste - x - (EditButtonSichtbar() ? 40 : 0));
    plaetze.push_back({footerLabel, x, y + 3, textB, !lwFooter.isEmpty() && textB > 20, 20});
    // No control reaches into the tool bar or beyond the footer: it shrinks to the room left, or goes.
    const int grenze = W - leiste - 2;
    for (Platz& p : plaetze) {
        if (!p.sichtbar) continue;
        if (p.x + p.breite > grenze) p.breite = grenze - p.x;
        if (p.breite < qMax(1, p.mindest)) p.sichtbar = false;
    }
    for (size_t i = 0; i < navButtons.size(); ++i) {
        // In creation order the buttons run from the right edge leftwards: last page rightmost.
        const int bx = W - rechtsRand - int(i + 1) * knopf;
        plaetze.push_back({navButtons[i], bx, (footerH - knopf) / 2, knopf, mitLeiste, knopf});
    }
    // The edit button: left of the tool bar, 10 apart.
    const bool edit = EditButtonSichtbar() && W - leiste - 10 - 30 >= x;
    plaetze.push_back({EditButton, W - leiste - 10 - 30, (footerH - 20) / 2, 30, edit, 30});
    for (const Platz& p : plaetze) {
        p.w->setVisible(p.sichtbar);
        if (!p.sichtbar) continue;
        const bool istKnopf = std::find(navButtons.begin(), navButtons.end(), p.w) != navButtons.end();
        p.w->setGeometry(p.x, p.y, qMax(1, p.breite),
                         p.w == m_sortLabel || p.w == footerLabel ? zeile - 6 : (istKnopf ? knopf : zeile));
    }
    for (QWidget* w : pv7FooterTeile())
        w->hide();
    platziereFlaechen(W, H, footerH);
    inAnpassung = false;
}

void ThpBrow::platziereFlaechen(int W, int H, int footerH)
{
    const int headH = m_caption->isVisible() && !m_caption->Caption().isEmpty() ? 15 : 0;
    m_head->setGeometry(0, 0, W, headH);
    m_caption->setGeometry(0, 0, W, headH);
    Closebutton->setGeometry(qMax(0, W - 14), 0, 14, 14);
    m_footer->setGeometry(0, qMax(0, H - footerH), W, footerH);
    m_gridUntergrund->setGeometry(0, headH, W, qMax(1, H - footerH - headH));
    footerpanelheight = footerH;
    const bool liste = listeAktiv();
    const int balken = VertScrollBar && !liste ? VertScrollBar->sizeHint().width() : 0;
    if (VertScrollBar && !liste)
        VertScrollBar->setGeometry(qMax(0, m_gridUntergrund->width() - balken), 0, balken, m_gridUntergrund->height());
    if (QTableView* g = BrowDBGridCtrl ? BrowDBGridCtrl->grid() : nullptr)
        g->setGeometry(0, 0, qMax(1, m_gridUntergrund->width() - balken), m_gridUntergrund->height());
    if (QWidget* c = BrowDBListeCtrl ? BrowDBListeCtrl->control() : nullptr)
        c->setGeometry(0, 0, m_gridUntergrund->width(), m_gridUntergrund->height());
    if (BrowStringGridCtrl) stringGridEinpassen();
}

void ThpBrow::stringGridEinpassen()
{
    // The string grid beside the vertical scroll bar; a changed height changes its page.
    ThpMouseGrid* sg = BrowStringGridCtrl->grid();
    const int sgBalken = stringGridAktiv() && VertScrollBar ? VertScrollBar->sizeHint().width() : 0;
    const QRect r(0, 0, qMax(1, m_gridUntergrund->width() - sgBalken), m_gridUntergrund->height());
    const bool neu = sg->geometry() != r;
    sg->setGeometry(r);
    if (neu && stringGridAktiv() && CanCallLowBrowser() && !inInitBrowser) BrowStringGridCtrl->Reinit();
}

// ---- the footer of the newer layout

bool ThpBrow::MaxErlaubt() const
{
    return MitMax && (brLayout == ebrLayoutKurz || brLayout == ebrLayoutListe1 || brLayout == ebrLayoutListe2 ||
                      brLayout == ebrLayoutListe3);
}

QList<QWidget*> ThpBrow::pv7FooterTeile() const
{
    QList<QWidget*> r;
    for (QWidget* w : {static_cast<QWidget*>(imgSuche), static_cast<QWidget*>(btnMax), static_cast<QWidget*>(btnMehr),
                       static_cast<QWidget*>(btnHoch), static_cast<QWidget*>(btnRunter),
                       static_cast<QWidget*>(shapesucheklein), static_cast<QWidget*>(pimgnachlinksrechts)})
        if (w) r << w;
    for (QToolButton* b : ansichtKnopf)
        if (b) r << b;
    return r;
}

void ThpBrow::erzeugePv7Footer()
{
    if (imgSuche) return;
    shapesucheklein = new QFrame(m_footer);
    shapesucheklein->setObjectName(QStringLiteral("shapesucheklein"));
    shapesucheklein->setStyleSheet(
        QStringLiteral("#shapesucheklein { border: 1px solid #808080; border-radius: 8px; background: white; }"));
    // A control with a style sheet keeps the font it was made in: the panel's, not the one the footer holds until
    // it follows the panel again.
    if (m_footer->testAttribute(Qt::WA_SetFont)) shapesucheklein->setFont(font());
    imgSuche = new QLabel(shapesucheklein);
    imgSuche->setObjectName(QStringLiteral("imgSuche"));
    imgSuche->setText(QStringLiteral("\u2315"));
    imgSuche->setAlignment(Qt::AlignCenter);
    imgSuche->setStyleSheet(QStringLiteral("color: #808080; background: transparent;"));
    auto knopf = [this](const char* name, const QString& text, const QString& hinweis) {
        auto* b = new QToolButton(m_footer);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hinweis);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const enumbrLayoutInhalt ansichten[4] = {ebrLayoutIcons, ebrLayoutKurz, ebrLayoutLang, ebrLayoutListe1};
    const char* namen[4] = {"btnLayoutIcons", "btnLayoutKurz", "btnLayoutTabelle", "btnLayoutBalken"};
    const QString zeichen[4] = {QStringLiteral("\u25A6"), QStringLiteral("\u2630"), QStringLiteral("\u25A4"),
                                QStringLiteral("\u25AC")};
    for (int i = 0; i < 4; ++i) {
        const enumbrLayoutInhalt a = ansichten[i];
        ansichtKnopf[i] = knopf(namen[i], zeichen[i], brLayoutName(a, brLayoutListe1Name, QString(), QString()));
        ansichtKnopf[i]->setCheckable(true);
        connect(ansichtKnopf[i], &QToolButton::clicked, this, [this, a] { ChangebrLayout(a); });
    }
    btnMax = knopf("btnMax", QStringLiteral("\u2922"), QStringLiteral("Liste maximieren"));
    btnMax->setCheckable(true);
    connect(btnMax, &QToolButton::toggled, this, [this](bool an) {
        browmax = an;
        AnpassungPanels();
        if (OnDoBrowMax) OnDoBrowMax();
    });
    btnHoch = knopf("btnHoch", QStringLiteral("\u25B2"), QStringLiteral("zu erstem Datensatz springen"));
    connect(btnHoch, &QToolButton::clicked, this, [this] { FirstPage(); });
    btnRunter = knopf("btnRunter", QStringLiteral("\u25BC"), QStringLiteral("zu letztem Datensatz springen"));
    connect(btnRunter, &QToolButton::clicked, this, [this] { LastPage(); });
    // The shift of the list view's columns: left button at the left, right button at the right of its panel.
    pimgnachlinksrechts = new QWidget(m_footer);
    pimgnachlinksrechts->setObjectName(QStringLiteral("pimgnachlinksrechts"));
    btnnachlinks = new QToolButton(pimgnachlinksrechts);
    btnnachlinks->setObjectName(QStringLiteral("btnnachlinks"));
    btnnachlinks->setText(QStringLiteral("\u276E"));
    btnnachlinks->setToolTip(QStringLiteral("Inhalt links anzeigen"));
    btnnachrechts = new QToolButton(pimgnachlinksrechts);
    btnnachrechts->setObjectName(QStringLiteral("btnnachrechts"));
    btnnachrechts->setText(QStringLiteral("\u276F"));
    btnnachrechts->setToolTip(QStringLiteral("rechts mehr anzeigen"));
    for (QToolButton* b : {btnnachlinks, btnnachrechts}) {
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(btnnachlinks, &QToolButton::clicked, this, [this] { BrowDBListeCtrl->ListeNachLinks(); });
    connect(btnnachrechts, &QToolButton::clicked, this, [this] { BrowDBListeCtrl->ListeNachRechts(); });
    btnMehr = knopf("btnMehr", QStringLiteral("\u2026"), QStringLiteral("weitere Funktionen"));
    btnMehr->setPopupMode(QToolButton::InstantPopup);
    auto* mehr = new QMenu(btnMehr);
    btnMehr->setMenu(mehr);
    // The menu holds what a narrow footer leaves out: the offered views and the two moves.
    connect(mehr, &QMenu::aboutToShow, this, [this, mehr, ansichten] {
        mehr->clear();
        for (enumbrLayoutInhalt a : ansichten)
            if (brLayoutSet & brLayoutBit(a)) {
                QAction* act = mehr->addAction(brLayoutName(a, brLayoutListe1Name, QString(), QString()));
                act->setCheckable(true);
                act->setChecked(brLayout == a);
                connect(act, &QAction::triggered, this, [this, a] { ChangebrLayout(a); });
            }
        mehr->addSeparator();
        connect(mehr->addAction(QStringLiteral("zu erstem Datensatz springen")), &QAction::triggered, this,
                [this] { FirstPage(); });
        connect(mehr->addAction(QStringLiteral("zu letztem Datensatz springen")), &QAction::triggered, this,
                [this] { LastPage(); });
    });
}

namespace {

// A footer button of the newer layout shows its named picture (and the inactive one while disabled); without
// pictures it keeps its text symbol.
void setzeFooterBild(QToolButton* b, const QString& name, const QString& inaktiv)
{
    if (!b) return;
    b->setProperty("bildname", name);
    if (!oBildressourcen) return;
    const QImage bild = oBildressourcen->BildInGroesse(name, 20);
    if (bild.isNull()) return;
    QIcon icon(QPixmap::fromImage(bild));
    if (!inaktiv.isEmpty()) {
        const QImage grau = oBildressourcen->BildInGroesse(inaktiv, 20);
        if (!grau.isNull()) icon.addPixmap(QPixmap::fromImage(grau), QIcon::Disabled);
    }
    b->setIcon(icon);
    b->setIconSize(QSize(20, 20));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
}
} // namespace

QString ThpBrow::pfeilBild(bool rechts, TColor footerfarbe, bool aktiv)
{
    const bool weiss = aktiv && ToGrafik().GetColorSchwarzWeiss_gc(footerfarbe) == TColor(0xFFFFFF);
    return QStringLiteral("pfeil_normal-fett_") + (rechts ? QStringLiteral("rechts") : QStringLiteral("links")) +
           (weiss ? QStringLiteral("_weiss") : QStringLiteral("_dgrau"));
}

void ThpBrow::pv7FooterAnordnen(int W, int H)
{
    erzeugePv7Footer();
    constexpr int footerH = 40;
    // The older footer's own controls stay hidden.
    for (QWidget* w : {static_cast<QWidget*>(m_sortLabel), static_cast<QWidget*>(comboboxSortList),
                       static_cast<QWidget*>(comboBoxAnsicht), static_cast<QWidget*>(checkboxSuchfeldSQL),
                       static_cast<QWidget*>(footerLabel)})
        w->hide();
    for (QToolButton* b : navButtons)
        b->hide();
    if (AnsichtKnopf) AnsichtKnopf->hide();
    // The colours of the owner-drawn list: its background in the list views, the footer colour in the table.
    const TColor farbe = listeAktiv() ? (oLayout ? oLayout->PV7GridCaptionpanelColor() : TColor(0xC9780C))
                                      : (oLayout ? oLayout->PV7GridFooterpanelColor() : TColor(0x565657));
    const QColor schrift = vcl::toQColor(ToGrafik().GetColorSchwarzWeiss_gc(farbe));
    QPalette p = m_footer->palette();
    p.setColor(QPalette::Window, vcl::toQColor(farbe));
    p.setColor(QPalette::WindowText, schrift);
    p.setColor(QPalette::ButtonText, schrift);
    palette::setze(m_footer, p);
    m_footer->setAutoFillBackground(true);
    // The panel paints its own colour: the pictures' contrast colour is chosen for this one.
    m_footer->setColor(farbe);
    for (QWidget* w : pv7FooterTeile())
        if (w != shapesucheklein && w != imgSuche) palette::setze(w, p);

    // The named pictures in the footer's contrast colour: white ones on a dark footer, grey ones otherwise.
    const bool weiss = schrift == QColor(Qt::white);
    const QString farbname = weiss ? QStringLiteral("_weiss") : QStringLiteral("_grau");
    const QString ug = weiss ? QStringLiteral("_weiss_weisserUG") : QStringLiteral("_grau_weisserUG");
    setzeFooterBild(btnHoch, QStringLiteral("brow_top") + farbname, QStringLiteral("brow_top_grau_inaktiv"));
    setzeFooterBild(btnRunter, QStringLiteral("brow_bottom") + farbname, QStringLiteral("brow_bottom_grau_inaktiv"));
    setzeFooterBild(btnMax, (browmax ? QStringLiteral("brow_normal") : QStringLiteral("brow_max")) + farbname,
                    QString());
    const char* ansichtBilder[4] = {"brow_layout_icons", "brow_layout_kurz", "brow_layout_tabelle",
                                    "brow_layout_balken"};
    for (int i = 0; i < 4; ++i)
        setzeFooterBild(ansichtKnopf[i], QLatin1String(ansichtBilder[i]) + ug, QString());
    if (oBildressourcen) {
        const QImage such = oBildressourcen->BildInGroesse(QStringLiteral("brow_suche_grau"), 18);
        imgSuche->setProperty("bildname", QStringLiteral("brow_suche_grau"));
        if (!such.isNull()) imgSuche->setPixmap(QPixmap::fromImage(such));
    }

    QWidget* sortKnopf = SortKnopf ? static_cast<QWidget*>(SortKnopf.data()) : btnSortListNeu;
    if (sortKnopf != btnSortListNeu) btnSortListNeu->hide();
    const Pv7Footer f = pv7Footer(W, brLayoutSet, MitSuche, true, MitHochrunter, MaxErlaubt());
    const int knopfH = 26, y = (footerH - knopfH) / 2;
    // Right to left: more, maximise, the views, down and up.
    int rechts = W - 4;
    auto rechtsSetzen = [&](QWidget* w, bool sichtbar, int breite) {
        w->setVisible(sichtbar);
        if (!sichtbar) return;
        rechts -= breite;
        w->setGeometry(rechts, y, breite, knopfH);
    };
    rechtsSetzen(btnMehr, f.mehr, 30);
    rechtsSetzen(btnMax, f.max, 30);
    btnMax->setChecked(browmax);
    const enumbrLayoutInhalt ansichten[4] = {ebrLayoutIcons, ebrLayoutKurz, ebrLayoutLang, ebrLayoutListe1};
    for (int i = 3; i >= 0; --i) {
        rechtsSetzen(ansichtKnopf[i], f.ansicht[i], 25);
        ansichtKnopf[i]->setChecked(brLayout == ansichten[i]);
    }
    rechtsSetzen(btnRunter, f.hochRunter, 20);
    rechtsSetzen(btnHoch, f.hochRunter, 20);
    rechtsSetzen(EditButton, EditButtonSichtbar(), 30);
    EditButton->setChecked(forceeditormodus);
    // The shift panel: both buttons while the columns reach beyond the list or are shifted.
    const bool schieben = BrowDBListeCtrl->linksRechtsSichtbar();
    rechtsSetzen(pimgnachlinksrechts, schieben, 40);
    if (schieben) {
        btnnachlinks->setGeometry(0, 0, 20, knopfH);
        btnnachrechts->setGeometry(20, 0, 20, knopfH);
        btnnachlinks->setEnabled(BrowDBListeCtrl->nachLinksMoeglich());
        btnnachrechts->setEnabled(BrowDBListeCtrl->nachRechtsMoeglich());
    }
    // The shift arrows: white or dark grey by the footer's colour, dark grey while a button cannot shift (the
    // picture itself, whatever look the style gives a disabled button).
    for (QToolButton* b : {btnnachlinks, btnnachrechts}) {
        setzeFooterBild(b, pfeilBild(b == btnnachrechts, farbe, b->isEnabled()), QString());
        // Without pictures the arrow characters stand in, dark grey as well while disabled.
        QPalette pp = p;
        pp.setColor(QPalette::Disabled, QPalette::ButtonText, TFormBildressourcen::kDunkelgrau);
        palette::setze(b, pp);
    }
    // Left to right: the sort button with its own width, the search image and the search field.
    int x = 4;
    const int sortB = qMin(knopfBreite(sortKnopf) + 16, qMax(40, (rechts - x) / 2));
    // A list without sort entries shows no sort button here either: it would open nothing.
    const bool sortZeigen = sortList.count() > 1;
    sortKnopf->setGeometry(x, y, sortB, knopfH);
    sortKnopf->setVisible(sortZeigen);
    sortKnopf->setEnabled(sortZeigen);
    if (sortKnopf == btnSortListNeu) {
        // The sort button paints its own light face: its text contrasts with that face, not with the footer.
        QPalette sp = p;
        const QColor text = sp.color(QPalette::Button).lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
        sp.setColor(QPalette::Active, QPalette::ButtonText, text);
        sp.setColor(QPalette::Inactive, QPalette::ButtonText, text);
        sp.setColor(QPalette::Disabled, QPalette::ButtonText, TFormBildressourcen::kDunkelgrau);
        palette::setze(btnSortListNeu, sp);
    }
    if (sortZeigen) x += sortB + 8;
    // The search image and field stand inside their rounded frame.
    const int suchB = qMin(100, rechts - 8 - x - 12 - (f.suchBild ? 34 : 8) - 6);
    const bool feld = MitSuche && suchB >= 40;
    shapesucheklein->setVisible(feld);
    imgSuche->setVisible(feld && f.suchBild);
    if (feld) {
        if (suchFeld->parentWidget() != shapesucheklein) {
            suchFeld->setParent(shapesucheklein);
            suchFeld->show();
        }
        suchFeld->setFrame(false);
        suchFeld->setStyleSheet(QStringLiteral("background: white;"));
        int innen = 8;
        if (f.suchBild) {
            imgSuche->setGeometry(innen, 2, 26, knopfH);
            innen += 26 + 2;
        }
        suchFeld->setGeometry(innen, 4, suchB, knopfH - 4);
        shapesucheklein->setGeometry(x + 12, y - 2, innen + suchB + 6, knopfH + 4);
        x = shapesucheklein->geometry().right() + 1;
    } else {
        suchFeld->hide();
    }
    // A legend of the controller fills the room between the search field and the buttons at the right.
    if (brLayoutListeLegende) {
        if (brLayoutListeLegende->parentWidget() != m_footer) brLayoutListeLegende->setParent(m_footer);
        const int links = x + 8, breite = rechts - 8 - links;
        brLayoutListeLegende->setVisible(breite > 0);
        if (breite > 0) brLayoutListeLegende->setGeometry(links, 0, breite, footerH);
    }
    platziereFlaechen(W, H, footerH);
}

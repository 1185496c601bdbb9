// The search bar of the list windows.
#include "browse/hpSuchPanel.h"
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowTimer.h"
#include "browse/hpBrow.h"
#include "core/ProgrammFkt.h"
#include "core/ToStrings.h"
#include "platform/VirtualKeys.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTableView>
#include <QToolButton>

namespace {
// Sends a trace line, prefixed with the class name, to the SQL monitor; does nothing when
// oProgrammFkt is not set.
void spurSuche(const QString& s)
{
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(QStringLiteral("ThpSuchPanel.") + s);
}

// Every comparison of search text goes through this, so the matching in passendeBegriffe ignores
// case. oStrings is used when present, otherwise Qt's own upper-casing.
QString gross(const QString& s)
{
    return oStrings ? oStrings->AnsiUpperCase(s) : s.toUpper();
}

// A term as a LIKE pattern part: the pattern characters and the escape character stand for themselves.
QString likeText(const QString& t)
{
    QString r;
    r.reserve(t.size() + 4);
    for (QChar c : t) {
        // Each LIKE wildcard and the escape character itself get a backslash in front, to match
        // the ESCAPE '\\' clause in the SQL_ builders. For example "50%_a" becomes "50\%\_a".
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

// The rounded frame of the input box; its pen follows the focus.
class TRahmen : public QWidget
{
public:
    using QWidget::QWidget;
    // rahmenFokus switches these: the palette's highlight colour at width 2 while the field is
    // focused or hovered, grey at width 1 otherwise.
    QColor stift = QColor(0xC0, 0xC0, 0xC0);
    int breite = 1;
    QColor pinsel = Qt::white;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(stift, breite));
        p.setBrush(pinsel);
        // A pen stroke is centred on the path, so the rectangle is inset by half the pen width to
        // keep the stroke inside the widget. A width of 2 gives an inset of 1 on each side.
        const qreal h = breite / 2.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(h, h, -h, -h), 8, 8);
    }
};

// The magnifier picture (drawn: the program has no picture collection here); a click searches.
class TLupe : public QWidget
{
public:
    using QWidget::QWidget;
    // Set by the ThpSuchPanel constructor to run btnsucheClick.
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        // The picture scales with the smaller side d. For a 20×32 widget, d = 20 and the circle
        // sits at (6, 11) with a diameter of 8.4. The handle runs down-left from near the circle's
        // lower-left edge, from (7.3, 18.1) to (3, 22.4).
        const int d = qMin(width(), height());
        const QRectF kreis((width() - d) / 2.0 + d * 0.30, (height() - d) / 2.0 + d * 0.25, d * 0.42, d * 0.42);
        p.drawEllipse(kreis);
        p.drawLine(QPointF(kreis.left() + kreis.width() * 0.15, kreis.bottom() - kreis.height() * 0.15),
                   QPointF(kreis.left() - d * 0.15, kreis.bottom() + d * 0.15));
    }
    // Any mouse button starts the search at press time; no release is waited for.
    void mousePressEvent(QMouseEvent*) override
    {
        if (OnClick) OnClick();
    }
};
} // namespace

// Only creates the child widgets. Their positions come from layoutPanel and layoutEingabe, and the
// suggestion list and timers exist only after InitSuche, which layoutPanel needs before it does
// anything.
ThpSuchPanel::ThpSuchPanel(QWidget* aowner) : ThpPaintPanel(aowner)
{
    setBevelOuter(TPanelBevel::bvNone);
    paneleingabe = new ThpPaintPanel(this);
    paneleingabe->setBevelOuter(TPanelBevel::bvNone);
    auto* rahmen = new TRahmen(paneleingabe);
    shaperahmen = rahmen;
    auto* lupe = new TLupe(paneleingabe);
    // imgsuche is assigned on the next line, but the lambda reads it only at click time, so it is
    // set by then.
    lupe->OnClick = [this] { btnsucheClick(imgsuche, false); };
    imgsuche = lupe;
    btnreset = new QToolButton(paneleingabe);
    btnreset->setAutoRaise(true);
    btnreset->setFocusPolicy(Qt::NoFocus);
    // When this symbol font is installed, its glyph is used on the reset button; otherwise a plain
    // multiplication sign is used.
    if (QFontDatabase::families().contains(QStringLiteral("Segoe MDL2 Assets"))) {
        QFont f(QStringLiteral("Segoe MDL2 Assets"));
        f.setBold(true);
        btnreset->setFont(f);
        btnreset->setText(QString(QChar(0xE10A)));
    } else {
        btnreset->setText(QStringLiteral("×"));
    }
    connect(btnreset, &QToolButton::clicked, this, [this] { Reset(); });
    // Stays hidden until SetCheckboxNurCaption is given a non-empty caption.
    pnur = new ThpPanel(paneleingabe);
    pnur->setBevelOuter(TPanelBevel::bvNone);
    pnur->hide();
    CheckBoxNur = new QCheckBox(pnur);
    CheckBoxNur->setToolTip(QStringLiteral("Nur Suche entsprechend der aktuellen Sortierung"));
    connect(CheckBoxNur, &QCheckBox::clicked, this, [this] {
        // The hint names what the box limits the search to; a text in the field is searched again.
        if (CheckBoxNur->isChecked())
            esuche->setPlaceholderText(QStringLiteral("Suchbegriff") + QStringLiteral("   (") +
                                       CheckBoxNur->text().section(QLatin1Char(' '), 1) + QLatin1Char(')'));
        else
            esuche->setPlaceholderText(etexthint);
        // The hint uses the caption's text after its first blank: the caption "nur Name" gives
        // "Suchbegriff   (Name)". A non-empty field is searched again with the check box as the
        // sender.
        if (!esuche->text().isEmpty() && DoOnBtnSuche) DoOnBtnSuche(CheckBoxNur);
    });
    // Never shown. It holds the caption text so SetCheckboxNurCaption can measure the width the
    // check box needs.
    lnur = new QLabel(this);
    lnur->hide();
    // The event filter on the field drives the frame highlight, OnEditEnter and the
    // Down/Escape/Return handling in eventFilter.
    esuche = new ThpEdit(paneleingabe);
    esuche->setFrame(false);
    esuche->installEventFilter(this);
    connect(esuche, &QLineEdit::textChanged, this, [this] { OnesucheChange(); });
    // Never shown (layoutEingabe hides it again). It serves as the sender object passed by DoSuche
    // and by the list and keyboard paths.
    btnsuche = new QToolButton(paneleingabe);
    btnsuche->setText(QStringLiteral(" "));
    btnsuche->hide();
    connect(btnsuche, &QToolButton::clicked, this, [this] { btnsucheClick(btnsuche, false); });
}

ThpSuchPanel::~ThpSuchPanel()
{
    // Set first so eventFilter ignores the field's events while the widgets are being torn down.
    // The browser's link is cleared only if it still points to this panel.
    inAbbau = true;
    if (Brow && Brow->ExternSuchpanel == this) Brow->ExternSuchpanel = nullptr;
    delete ListBoxSuche.data(); // its parent is the window's main panel
}

void ThpSuchPanel::InitSuche(const QString& aetexthint, QWidget* hauptpanel, int aheightprozent,
                             std::function<void(QObject*)> aDoOnBtnSuche, int aanzfrueher, int abrowid, bool aMitListe,
                             ThpBrow* brow)
{
    DoOnBtnSuche = std::move(aDoOnBtnSuche);
    // Clamped, so at most ten last-search links plus one caption label can exist.
    anzfrueher = qBound(0, aanzfrueher, 10);
    browid = abrowid;
    heightprozent = aheightprozent;
    MitListe = aMitListe;
    Brow = brow;
    // The suggestion list is parented to this main panel rather than to the search bar, so it can
    // hang below the bar over the window's content.
    hauptpanel_ = hauptpanel ? hauptpanel : parentWidget();
    if (Brow) Brow->ExternSuchpanel = this;
    etexthint = aetexthint;
    esuche->setPlaceholderText(etexthint);
    // The list and its connections are created only on the first call. Repeated InitSuche calls
    // update the settings without duplicating the signal handlers.
    if (!ListBoxSuche) {
        ListBoxSuche = new QListWidget(hauptpanel_);
        ListBoxSuche->hide();
        connect(ListBoxSuche, &QListWidget::itemClicked, this, [this] { listboxUebernahme(true); });
        connect(ListBoxSuche, &QListWidget::itemActivated, this, [this] { listboxUebernahme(false); });
        ListBoxSuche->installEventFilter(this);
    }
    // The typing timer exists only without the suggestion list. Its second argument is 2000 when a
    // browser is linked and 100 without one.
    if (!MitListe && !timersuche) {
        timersuche = new TBrowTimer(this, Brow ? 2000 : 100);
        timersuche->OnTimer = [this] { DoOnTimersuche(); };
    }
    QFont f = esuche->font();
    // Enlarges the field's font by a fifth, with a floor of 6 points. A font sized in pixels
    // reports -1 here and so ends up at 6.
    f.setPointSizeF(qMax(6.0, f.pointSizeF() * 1.2));
    esuche->setFont(f);
    // anzfrueher + 1 labels are made once. Label 0 is the plain "Letzte Suche:" caption, and
    // labels 1..anzfrueher are underlined links; anzfrueher = 3 gives 4 labels.
    if (anzfrueher > 0 && lfrueher.empty()) {
        for (int i = 0; i <= anzfrueher; ++i) {
            auto* l = new QLabel(this);
            l->setCursor(Qt::PointingHandCursor);
            if (i > 0) {
                QFont lf = l->font();
                lf.setUnderline(true);
                l->setFont(lf);
            }
            l->installEventFilter(this);
            lfrueher.push_back(l);
        }
        TimerlFrueher = new TBrowTimer(this, 5000);
        // Stops itself, so it refreshes the last-search line only once per start, made from
        // DoOnTimersuche.
        TimerlFrueher->OnTimer = [this] {
            TimerlFrueher->stop();
            refreshFrueher();
        };
    }
    refreshFrueher();
    layoutPanel();
}

QString ThpSuchPanel::GetEingabe() const
{
    return esuche->text();
}

void ThpSuchPanel::SetEingabe(const QString& s)
{
    spurSuche(QStringLiteral("SetEingabe in (") + s + QLatin1Char(')'));
    // setText fires textChanged, so OnesucheChange runs just as if the user had typed the text.
    esuche->setText(s);
    spurSuche(QStringLiteral("SetEingabe out"));
}

QStringList ThpSuchPanel::passendeBegriffe(const QStringList& sortiert, const QString& text)
{
    QStringList r;
    const QString t = gross(text);
    // An empty text yields no hits, which lets OnesucheChange hide the list.
    if (t.isEmpty()) return r;
    // From where the text would sort: the run of terms that contain it (at most 21).
    const auto start = std::lower_bound(sortiert.begin(), sortiert.end(), text, [](const QString& a, const QString& b) {
        // lower_bound needs sortiert to be sorted case-insensitively. For ["ABETA","BETA","CAB"]
        // and "be", the first loop starts at BETA and stops at CAB. The second loop then adds
        // ABETA, giving [BETA, ABETA]: terms at the text's sort position come first, other terms
        // containing it follow.
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (auto it = start; it != sortiert.end() && r.size() < 21 && gross(*it).contains(t); ++it)
        r << *it;
    for (const QString& b : sortiert) {
        if (r.size() >= 20) break;
        if (gross(b).contains(t) && !r.contains(b)) r << b;
    }
    return r;
}

void ThpSuchPanel::OnesucheChange()
{
    spurSuche(QStringLiteral("OnesucheChange in (") + esuche->text() + QLatin1Char(')'));
    // Typing holds back the last-search refresh that DoOnTimersuche scheduled.
    if (TimerlFrueher) TimerlFrueher->stop();
    if (ListBoxSuche) {
        const QStringList treffer = passendeBegriffe(tsallebegriffe, esuche->text());
        ListBoxSuche->clear();
        ListBoxSuche->addItems(treffer);
        ListBoxSuche->setVisible(!treffer.isEmpty());
        if (!treffer.isEmpty()) {
            ListBoxSuche->raise();
            // The list is made one row taller than its hits, with rows at least 13 pixels. Three
            // hits at 18-pixel rows give 72.
            ListBoxSuche->setFixedHeight((int(treffer.size()) + 1) * qMax(13, ListBoxSuche->sizeHintForRow(0)));
        }
    }
    // Each keystroke restarts the timer, so DoOnTimersuche searches only once typing pauses. The
    // term is stored here as typed, not upper-cased as in btnsucheClick.
    if (timersuche) {
        suchbegriff = esuche->text();
        timersuche->start();
    }
    spurSuche(QStringLiteral("OnesucheChange out (") + QString::number(ListBoxSuche ? ListBoxSuche->count() : 0) +
              QStringLiteral("/SB:") + suchbegriff + QLatin1Char(')'));
}

// Closes the list, cancels a pending timed search, upper-cases the term and runs DoOnBtnSuche with
// this panel as the sender, whatever sender was passed. vonFeld is true only for Return in the
// field, which then moves focus to the browser's grid.
void ThpSuchPanel::btnsucheClick(QObject* sender, bool vonFeld)
{
    spurSuche(QStringLiteral("OnbtnsucheClick in"));
    listboxsuche_clickvonmaus = false;
    if (ListBoxSuche) {
        ListBoxSuche->clear();
        ListBoxSuche->hide();
    }
    if (timersuche) timersuche->stop();
    suchbegriff = gross(esuche->text());
    spurSuche(QStringLiteral("OnbtnsucheClick /SB:") + suchbegriff);
    if (DoOnBtnSuche) DoOnBtnSuche(this);
    Q_UNUSED(sender);
    if (vonFeld && Brow && Brow->gridCtrl() && Brow->gridCtrl()->grid()) Brow->gridCtrl()->grid()->setFocus();
    refreshFrueher();
    spurSuche(QStringLiteral("OnbtnsucheClick out /SB:") + suchbegriff);
}

void ThpSuchPanel::DoSuche()
{
    btnsucheClick(btnsuche, false);
}

void ThpSuchPanel::Reset()
{
    spurSuche(QStringLiteral("OnbtnresetClick in"));
    spurSuche(QStringLiteral("OnbtnresetClick /SB:") + suchbegriff);
    if (ListBoxSuche) {
        ListBoxSuche->clear();
        ListBoxSuche->hide();
    }
    // The field is cleared before the timer is stopped, because clearing fires OnesucheChange,
    // which would restart the timer. DoOnBtnSuche then runs with an empty term.
    esuche->clear();
    if (timersuche) timersuche->stop();
    suchbegriff.clear();
    if (DoOnBtnSuche) DoOnBtnSuche(this);
    spurSuche(QStringLiteral("OnbtnresetClick out /SB:") + suchbegriff);
}

void ThpSuchPanel::DoOnTimersuche()
{
    spurSuche(QStringLiteral("DoOnTimersuche in"));
    // The timer is stopped so the search runs once. It is passed as the sender so the callback can
    // tell a timed search from a button. The last-search line is refreshed later by TimerlFrueher.
    timersuche->stop();
    if (DoOnBtnSuche) DoOnBtnSuche(timersuche);
    if (TimerlFrueher) TimerlFrueher->start();
    spurSuche(QStringLiteral("DoOnTimersuche out"));
}

void ThpSuchPanel::listboxUebernahme(bool vonMaus)
{
    QListWidgetItem* it = ListBoxSuche->currentItem();
    if (!it) return;
    suchbegriff = it->text();
    // A mouse pick puts the term into the field and runs the full search. The setText refills the
    // list, but btnsucheClick hides it again. A keyboard activation searches without touching the
    // field's text.
    if (vonMaus || listboxsuche_clickvonmaus) {
        esuche->setText(suchbegriff);
        btnsucheClick(btnsuche, false);
    } else {
        if (DoOnBtnSuche) DoOnBtnSuche(this);
        refreshFrueher();
    }
}

bool ThpSuchPanel::OnSucheKeyDown(int vk)
{
    spurSuche(QStringLiteral("OnsucheKeyDown in ") + QString::number(vk));
    bool verbraucht = false;
    if (vk == vcl::VK_DOWN && ListBoxSuche && ListBoxSuche->count() > 0) {
        // sucheoffen stays true while focus moves into the list. This keeps the field's FocusOut
        // handler in eventFilter from hiding the list it is moving into.
        sucheoffen = true;
        ListBoxSuche->setCurrentRow(0);
        suchbegriff = ListBoxSuche->item(0)->text();
        ListBoxSuche->setFocus();
        sucheoffen = false;
        if (timersuche) timersuche->start();
        verbraucht = true;
    } else if (vk == vcl::VK_ESCAPE) {
        if (ListBoxSuche) ListBoxSuche->hide();
        verbraucht = true;
    } else if (vk == vcl::VK_RETURN) {
        // Return searches and sends focus to the grid. Each handled key returns true, so
        // eventFilter keeps it from the line edit.
        btnsucheClick(esuche, true);
        verbraucht = true;
    }
    spurSuche(QStringLiteral("OnsucheKeyDown out ") + QString::number(vk));
    return verbraucht;
}

QString ThpSuchPanel::begriff(const QString& teilbegriff) const
{
    // An empty part means the stored term. The result is always upper-cased, so the SQL_ builders
    // get upper-case values.
    return gross(teilbegriff.isEmpty() ? suchbegriff : teilbegriff);
}

QString ThpSuchPanel::umlauteAusgeschrieben(const QString& t)
{
    QString r = t;
    static const struct
    {
        const char* von;
        const char* nach;
    } ersetzungen[] = {{"ä", "AE"}, {"ö", "OE"}, {"ü", "UE"}, {"ß", "SS"}, {"Ä", "AE"}, {"Ö", "OE"}, {"Ü", "UE"}};
    // Lower- and upper-case umlauts both become upper-case pairs, matching terms already
    // upper-cased by begriff: "MÜLLER" becomes "MUELLER" and "STRAßE" becomes "STRASSE".
    for (const auto& e : ersetzungen)
        r.replace(QString::fromUtf8(e.von), QLatin1String(e.nach));
    return r;
}

namespace {
// The condition for the term, and with a spelled-out variant that differs the same for it, joined with OR.
TSuchBedingung mitVariante(const QString& t, const std::function<QString()>& bedingung,
                           const std::function<QVariant(const QString&)>& wert)
{
    // The condition text is built twice when a variant exists, and each value is appended in
    // placeholder order. For "MÜLLER" with SQL_Gleich the result is "((F = ?) OR (F = ?))" with
    // the values MÜLLER and MUELLER.
    TSuchBedingung b{bedingung(), {wert(t)}};
    const QString t2 = ThpSuchPanel::umlauteAusgeschrieben(t);
    if (t2 != t) {
        b.sql = QLatin1Char('(') + b.sql + QStringLiteral(" OR ") + bedingung() + QLatin1Char(')');
        b.werte.push_back(wert(t2));
    }
    return b;
}
} // namespace

TSuchBedingung ThpSuchPanel::SQL_BeginntMit(const QString& Feld, const QString& teilbegriff) const
{
    // A real prefix test: keys whose next character sorts above "z" (umlauts, "{") are found too.
    return mitVariante(
        begriff(teilbegriff), [&] { return QLatin1Char('(') + Feld + QStringLiteral(" LIKE ? ESCAPE '\\')"); },
        [](const QString& t) { return QVariant(likeText(t) + QLatin1Char('%')); });
}

TSuchBedingung ThpSuchPanel::SQL_Enthaelt(const QString& Feld, const QString& teilbegriff) const
{
    // Wildcards on both sides; the term's own % and _ are escaped by likeText, so "A_B" matches
    // only a literal underscore.
    return mitVariante(
        begriff(teilbegriff), [&] { return QLatin1Char('(') + Feld + QStringLiteral(" LIKE ? ESCAPE '\\')"); },
        [](const QString& t) { return QVariant(QLatin1Char('%') + likeText(t) + QLatin1Char('%')); });
}

TSuchBedingung ThpSuchPanel::SQL_Gleich(const QString& Feld, const QString& teilbegriff) const
{
    // Equality uses no pattern, so the value is passed unescaped.
    return mitVariante(
        begriff(teilbegriff), [&] { return QLatin1Char('(') + Feld + QStringLiteral(" = ?)"); },
        [](const QString& t) { return QVariant(t); });
}

TSuchBedingung ThpSuchPanel::SQL_NichtLeer(const QString& Feld)
{
    // Carries no placeholder, hence an empty value list.
    return {QLatin1Char('(') + Feld + QStringLiteral(" <> '')"), {}};
}

void ThpSuchPanel::SetCheckboxNurCaption(const QString& s)
{
    // The caption becomes "nur " followed by s, and the box is made 40 pixels wider than that text
    // measured on lnur. An empty s hides the box panel.
    lnur->setText(QStringLiteral("nur") + QLatin1Char(' ') + s);
    CheckBoxNur->setText(lnur->text());
    CheckBoxNur->setFixedWidth(40 + lnur->sizeHint().width());
    pnur->setVisible(!s.isEmpty());
    pnur->raise();
    layoutEingabe();
}

bool ThpSuchPanel::Checkboxnur_checked() const
{
    return CheckBoxNur->isChecked();
}

QStringList ThpSuchPanel::frueherTexte() const
{
    QStringList r;
    // Starts at 1 to skip the caption label 0.
    for (size_t i = 1; i < lfrueher.size(); ++i)
        if (!lfrueher[i]->text().isEmpty()) r << lfrueher[i]->text();
    return r;
}

void ThpSuchPanel::refreshFrueher()
{
    if (anzfrueher <= 0 || lfrueher.empty()) return;
    // The list starts empty each time, so it holds at most the field's current text. That text
    // goes to link 1, and the caption appears only when it is non-blank.
    QStringList liste;
    if (!esuche->text().isEmpty()) {
        liste.removeAll(esuche->text());
        liste.prepend(esuche->text());
    }
    while (liste.size() > anzfrueher)
        liste.removeLast();
    for (QLabel* l : lfrueher)
        l->clear();
    for (int i = 1; i <= anzfrueher && i <= liste.size(); ++i)
        lfrueher[size_t(i)]->setText(liste[i - 1]);
    if (!liste.isEmpty() && !liste.first().trimmed().isEmpty())
        lfrueher[0]->setText(QStringLiteral("Letzte Suche") + QStringLiteral(":  "));
    layoutPanel();
}

void ThpSuchPanel::AnpassungMaxMin()
{
    if (!Brow) return;
    // The minimised layout is used only when the browser has MitMax set and is maximised.
    minimiert = Brow->MitMax && Brow->isMaximized();
    layoutPanel();
}

// Returns whether anything was closed. An open suggestion list is closed first; otherwise a
// focused field with a term or text is reset and loses focus.
bool ThpSuchPanel::CloseSuche()
{
    if (ListBoxSuche && ListBoxSuche->isVisible()) {
        ListBoxSuche->hide();
        return true;
    }
    if (!esuche->hasFocus() || (suchbegriff.isEmpty() && esuche->text().isEmpty())) return false;
    Reset();
    esuche->clearFocus();
    return true;
}

bool ThpSuchPanel::HatFocus() const
{
    return esuche->hasFocus() || (ListBoxSuche && ListBoxSuche->hasFocus());
}

void ThpSuchPanel::VisibleUndFocus(bool v)
{
    setVisible(v);
    if (v && esuche->isEnabled()) esuche->setFocus();
}

void ThpSuchPanel::rahmenFokus(bool an)
{
    // The cast holds because the constructor always makes shaperahmen a TRahmen.
    auto* r = static_cast<TRahmen*>(shaperahmen);
    r->stift = an ? palette().color(QPalette::Highlight) : QColor(0xC0, 0xC0, 0xC0);
    r->breite = an ? 2 : 1;
    r->update();
}

bool ThpSuchPanel::eventFilter(QObject* o, QEvent* e)
{
    if (o == esuche && !inAbbau) {
        switch (e->type()) {
        case QEvent::FocusIn:
            rahmenFokus(true);
            if (OnEditEnter) OnEditEnter();
            break;
        case QEvent::Enter:
            rahmenFokus(true);
            break;
        case QEvent::FocusOut:
        case QEvent::Leave:
            // Leaving with the mouse keeps the highlight while the field has focus; losing focus
            // always removes it.
            if (!esuche->hasFocus() || e->type() == QEvent::FocusOut) rahmenFokus(false);
            // The list is hidden when focus leaves the field, unless OnSucheKeyDown is moving
            // focus into the list or the list already has it.
            if (e->type() == QEvent::FocusOut && !sucheoffen && ListBoxSuche && !ListBoxSuche->hasFocus())
                ListBoxSuche->hide();
            break;
        case QEvent::KeyPress: {
            const int vk = vcl::VirtualKeyCode(static_cast<QKeyEvent*>(e));
            // Only these three keys are forwarded; the others go on to the line edit.
            if ((vk == vcl::VK_DOWN || vk == vcl::VK_ESCAPE || vk == vcl::VK_RETURN) && OnSucheKeyDown(vk)) return true;
            break;
        }
        default:
            break;
        }
    }
    if (e->type() == QEvent::KeyPress && ListBoxSuche && o == ListBoxSuche && ListBoxSuche->isVisible()) {
        const int vk = vcl::VirtualKeyCode(static_cast<QKeyEvent*>(e));
        if (vk == vcl::VK_RETURN) {
            // Return with no current row takes the first entry, puts it into the field and
            // searches.
            if (ListBoxSuche->count() > 0 && !ListBoxSuche->currentItem()) ListBoxSuche->setCurrentRow(0);
            if (ListBoxSuche->currentItem()) esuche->setText(ListBoxSuche->currentItem()->text());
            btnsucheClick(btnsuche, false);
            return true;
        }
        if (vk == vcl::VK_ESCAPE) {
            listboxsuche_clickvonmaus = false;
            ListBoxSuche->clear();
            ListBoxSuche->hide();
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonPress) {
        // A click on a last-search link searches its text.
        for (size_t i = 1; i < lfrueher.size(); ++i)
            if (o == lfrueher[i] && !lfrueher[i]->text().isEmpty()) {
                esuche->setText(lfrueher[i]->text());
                btnsucheClick(lfrueher[i], false);
                return true;
            }
    }
    // All other events go to the base class. Events from the last-search caption label 0 are never
    // treated as a link.
    return ThpPaintPanel::eventFilter(o, e);
}

void ThpSuchPanel::resizeEvent(QResizeEvent* e)
{
    ThpPaintPanel::resizeEvent(e);
    layoutPanel();
}

void ThpSuchPanel::layoutPanel()
{
    // setFixedHeight below causes a resize, which calls back here; the flag blocks that re-entry.
    // The layout waits until InitSuche has created the list.
    if (inOnSuchpanelResize || !ListBoxSuche) return;
    inOnSuchpanelResize = true;
    const int boxH = 32, oben = 4;
    const bool mitZeile = anzfrueher > 0 && !minimiert;
    // Minimised, the height is 36. Otherwise it is heightprozent percent of the main panel, at
    // least 36, and at least 100 with the last-search line. For example, 10% of 600 gives 60,
    // raised to 100 when links are shown.
    int h = minimiert ? boxH + oben
                      : qMax(boxH + oben, hauptpanel_ ? qRound(heightprozent * hauptpanel_->height() / 100.0) : 0);
    if (mitZeile) h = qMax(h, 3 * boxH + oben);
    if (h != height()) setFixedHeight(h);
    const int W = width();
    int breite = W / 2;
    if (minimiert && Brow) breite = Brow->width() / 3;
    // The box is half the panel wide. A width under 500 with a browser becomes the smaller of 500
    // and the browser's width less 40, and heightprozent 0 gives the full width. For W = 800 and a
    // browser 800 wide: 400 becomes 500, placed at x = 150.
    if (breite < 500 && Brow) breite = qMin(Brow->width() - 40, 500);
    if (heightprozent == 0) breite = W;
    breite = qMax(60, breite);
    const int links = minimiert && Brow ? Brow->x() : qMax(0, (W - breite) / 2);
    const int top = mitZeile ? oben : qMax(0, (h - boxH) / 2);
    paneleingabe->setGeometry(links, top, breite, boxH);
    layoutEingabe();
    // The drop-down list under the box, as wide as it.
    if (ListBoxSuche->parentWidget()) {
        // The list hangs at the box's lower-left corner in its parent's coordinates, no taller
        // than three quarters of the space below, but at least 20.
        const QPoint unten = paneleingabe->mapTo(ListBoxSuche->parentWidget(), QPoint(0, boxH));
        ListBoxSuche->move(unten);
        ListBoxSuche->setFixedWidth(breite);
        ListBoxSuche->setMaximumHeight(qMax(20, (ListBoxSuche->parentWidget()->height() - unten.y()) * 3 / 4));
    }
    // The last-search line below the box (beside it when minimised).
    int x = minimiert ? links + breite + 20 : links + 10;
    const int y = minimiert ? top + (boxH - 16) / 2 : top + boxH + 10;
    // Labels flow to the right with 10-pixel gaps. The caption shows only while link 1 has text,
    // and empty labels take no space.
    for (size_t i = 0; i < lfrueher.size(); ++i) {
        QLabel* l = lfrueher[i];
        l->adjustSize();
        l->move(x, y);
        l->setVisible(!l->text().isEmpty() && (i > 0 || !lfrueher[1]->text().isEmpty()));
        if (!l->text().isEmpty()) x += 10 + l->width();
    }
    inOnSuchpanelResize = false;
}

void ThpSuchPanel::layoutEingabe()
{
    const int W = paneleingabe->width(), H = paneleingabe->height();
    shaperahmen->setGeometry(0, 0, W, H);
    // The reset button sits 10 pixels in from the right edge and the magnifier 10 from the left.
    // The edit spans from x = 40 to 4 pixels before the nearest widget on the right, at least 10
    // wide. With W = 500 and no box, the edit is 426 wide; a 100-pixel box starts at 355 and
    // leaves 311.
    btnreset->setGeometry(W - 20 - 10, 0, 20, H);
    imgsuche->setGeometry(10, 0, 20, H);
    btnsuche->hide();
    int rechts = btnreset->x();
    if (pnur->isVisible()) {
        const int cb = CheckBoxNur->width();
        pnur->setGeometry(rechts - cb - 15, (H - CheckBoxNur->sizeHint().height()) / 2, cb + 10,
                          CheckBoxNur->sizeHint().height());
        CheckBoxNur->move(10, 0);
        rechts = pnur->x();
    }
    esuche->setGeometry(40, 6, qMax(10, rechts - 40 - 4), H - 8);
}

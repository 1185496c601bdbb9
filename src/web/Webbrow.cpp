/*
 * A browser panel made of a caption bar, two stacked text browsers and a button row, built for
 * embedding in other windows. Pages and pictures with http or https addresses are fetched through
 * ladeSeite, which uses the program's TInetSS download. The m_show and m_enable flags are applied
 * by AktualisiereSchalter, which places the buttons (OrdneSchalter) and then lays out the whole
 * panel (ordneLeiste); each resize repeats the layout. A navigation runs NavigateTo, then the
 * first browser's sourceChanged, then geladen, and outside code can cancel it or react through the
 * on... callbacks. The form and element tools report that nothing was found, since a text browser
 * has no forms or scripts.
 */
#include "web/Webbrow.h"

#include "core/FileFkt.h"
#include "core/Messages.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "web/InetSS.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Height in pixels of the caption bar, the button row and the separate address row, and the width
// of most buttons.
constexpr int Zeile = 22;

// A text browser that fetches http and https pages and their pictures through the panel's loader.
class Seitenbrowser : public QTextBrowser
{
public:
    // Keeps a pointer to the panel's loader rather than a copy, so a loader set later on the panel
    // is used by both browsers.
    Seitenbrowser(QWidget* parent, std::function<QByteArray(const QUrl&)>* lade) : QTextBrowser(parent), m_lade(lade)
    {
        // Links are followed inside this browser; they are not handed to the desktop's programs.
        setOpenExternalLinks(false);
        setOpenLinks(true);
    }
    QVariant loadResource(int type, const QUrl& name) override
    {
        // Only http and https go through the panel's loader; file, qrc and relative addresses use
        // QTextBrowser's own loading.
        const QString schema = name.scheme().toLower();
        if (schema != QLatin1String("http") && schema != QLatin1String("https"))
            return QTextBrowser::loadResource(type, name);
        // With no loader, an empty loader, a failed download or an empty body, an empty QVariant
        // is returned, which the browser takes as a missing resource.
        const QByteArray daten = m_lade && *m_lade ? (*m_lade)(name) : QByteArray();
        if (daten.isEmpty()) return QVariant();
        // Pages are decoded from UTF-8 into text; pictures and other resources go back as raw
        // bytes.
        if (type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource)
            return QString::fromUtf8(daten);
        return daten;
    }

private:
    std::function<QByteArray(const QUrl&)>* m_lade;
};

// Makes an auto-raised tool button, breite wide and one row high, that shows a symbol and a
// tooltip; OrdneSchalter gives it its position later.
QToolButton* knopf(QWidget* parent, const QString& hint, const QString& zeichen, int breite)
{
    auto* b = new QToolButton(parent);
    b->setToolTip(hint);
    b->setText(zeichen);
    b->setAutoRaise(true);
    b->resize(breite, Zeile);
    return b;
}

} // namespace

ThpWebbrow::ThpWebbrow(QWidget* parent) : QFrame(parent)
{
    // The default loader uses the global oInetSS when there is one, otherwise a TInetSS made for
    // this call; a failed GetInetMem gives empty bytes.
    ladeSeite = [](const QUrl& u) {
        TInetSS inet;
        QByteArray b;
        if (!(oInetSS ? *oInetSS : inet).GetInetMem(u.toString(), b, true, 0, nullptr, nullptr, 0)) return QByteArray();
        return b;
    };
    setFrameShape(QFrame::NoFrame);

    // Caption bar
    panelwebbrowseroben = new QWidget(this);
    panelwebbrowseroben->setAutoFillBackground(true);
    panelwebbrowseroben->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #000080, stop:1 #0000ff);"));
    panelwebbrowseroben->setCursor(Qt::PointingHandCursor);
    lCaptionWebbrowser = new QLabel(QStringLiteral("Webbrowser"), panelwebbrowseroben);
    lCaptionWebbrowser->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    lCaptionWebbrowser->setGeometry(8, 3, 200, 16);
    lwebbrowseraktivieren = new QLabel(QStringLiteral("aktivieren"), panelwebbrowseroben);
    lwebbrowseraktivieren->setStyleSheet(
        QStringLiteral("color: white; text-decoration: underline; background: transparent;"));
    lwebbrowseraktivieren->adjustSize();
    btnWebbrowserObenschliessen =
        knopf(panelwebbrowseroben, QStringLiteral("Webbrowser schließen"), QStringLiteral("×"), 16);
    btnWebbrowserObenschliessen->resize(16, 16);
    // A mouse press on the caption bar or its labels is caught in eventFilter and goes to
    // btnwebbrowsereditClick.
    for (QWidget* w : {static_cast<QWidget*>(panelwebbrowseroben), static_cast<QWidget*>(lCaptionWebbrowser),
                       static_cast<QWidget*>(lwebbrowseraktivieren)})
        w->installEventFilter(this);

    // Browser area with its two pages
    panelwebbrowseruntergrund = new QWidget(this);
    pages = new QStackedWidget(panelwebbrowseruntergrund);
    m_browser1 = new Seitenbrowser(pages, &ladeSeite);
    m_browser1->setObjectName(QStringLiteral("Webbrow1"));
    m_browser2 = new Seitenbrowser(pages, &ladeSeite);
    m_browser2->setObjectName(QStringLiteral("Webbrow2"));
    pages->addWidget(m_browser1);
    pages->addWidget(m_browser2);
    pages->setCurrentIndex(0);
    // FocusIn on either browser releases the browser area (see eventFilter).
    for (QTextBrowser* b : {m_browser1, m_browser2})
        b->installEventFilter(this);
    // Only the first browser's page changes reach geladen, so only they update the address box and
    // fire onDocumentComplete.
    connect(m_browser1, &QTextBrowser::sourceChanged, this, [this](const QUrl& u) { geladen(u); });

    // Toolbar
    panelbuttonswebbrowser = new QWidget(this);
    buttonzeile1 = new QWidget(panelbuttonswebbrowser);
    // The extra address row is shown only when the button row is too narrow for the address box
    // (ordneLeiste).
    buttonzeile1->hide();
    buttonzeile2 = new QWidget(panelbuttonswebbrowser);
    panelewebbrowser = new QWidget(buttonzeile2);
    btnwebbrowserzurueck = knopf(buttonzeile2, QStringLiteral("Zurück"), QStringLiteral("◀"), Zeile);
    btnwebbrowservorwaerts = knopf(buttonzeile2, QStringLiteral("Vorwärts"), QStringLiteral("▶"), Zeile);
    btnwebbrowserabbruch = knopf(buttonzeile2, QStringLiteral("Abbrechen"), QStringLiteral("■"), Zeile);
    btnwebbrowserreset = knopf(buttonzeile2, QStringLiteral("Aktualisieren"), QStringLiteral("↻"), Zeile);
    ewebbrowser = new QComboBox(panelewebbrowser);
    ewebbrowser->setEditable(true);
    // NoInsert keeps Enter from adding entries to the list; eventFilter turns Enter into a
    // navigation.
    ewebbrowser->setInsertPolicy(QComboBox::NoInsert);
    ewebbrowser->installEventFilter(this);
    // Key presses arrive at the combo box's line edit, not at the combo box, so the filter is
    // installed on the line edit.
    m_adresse = ewebbrowser->lineEdit();
    m_adresse->installEventFilter(this);
    btnwebbrowserfavoriten = knopf(buttonzeile2, QStringLiteral("Favoriten"), QStringLiteral("★"), 32);
    btnwebbrowserfavoriten->setPopupMode(QToolButton::InstantPopup);
    btnwebbrowserextern =
        knopf(buttonzeile2, QStringLiteral("großes Webbrowserfenster öffnen"), QStringLiteral("⤢"), Zeile);
    btnwebbrowsereinstellungen =
        knopf(buttonzeile2, QStringLiteral("Webbrowser-Einstellungen"), QStringLiteral("⚙"), 25);
    btnwebbrowseredit =
        knopf(buttonzeile2, QStringLiteral("Webbrowser zur Dateneingabe freigeben"), QStringLiteral("✎"), Zeile);
    BtnWebbrowserSchliessenUnten =
        knopf(buttonzeile2, QStringLiteral("Browser schliessen"), QStringLiteral("×"), Zeile);

    connect(btnwebbrowserzurueck, &QToolButton::clicked, this, [this] { Zurueck(); });
    connect(btnwebbrowservorwaerts, &QToolButton::clicked, this, [this] { Vorwaerts(); });
    connect(btnwebbrowserabbruch, &QToolButton::clicked, this, [this] { Abbrechen(); });
    // Reload first releases the browser area, then reloads the page that is showing.
    connect(btnwebbrowserreset, &QToolButton::clicked, this, [this] {
        FreigabeWebbrowser(true);
        Reload();
    });
    connect(btnwebbrowseredit, &QToolButton::clicked, this, [this] { btnwebbrowsereditClick(); });
    connect(btnwebbrowsereinstellungen, &QToolButton::clicked, this, [this] {
        if (onBtnEinstellungenClick) onBtnEinstellungenClick(this);
    });
    // Both close buttons, the one in the caption bar and the one in the button row, share the
    // single close callback.
    for (QToolButton* b : {btnWebbrowserObenschliessen, BtnWebbrowserSchliessenUnten})
        connect(b, &QToolButton::clicked, this, [this] {
            if (onBtnObenschliessenClick) onBtnObenschliessenClick(this);
        });

    // Every button is enabled at the start but the large window's.
    m_enable.abbruch = m_enable.schliessenUnten = true;
    // Applies the flags and lays out the panel once; the following resize triggers resizeEvent and
    // a second layout at 600 x 400.
    AktualisiereSchalter();
    resize(600, 400);
}

// ---- flags and layout -------------------------------------------------------------------------------------------

void ThpWebbrow::setzeFlag(bool& f, bool b)
{
    // Each change of a single flag reapplies every flag and lays out the panel again.
    f = b;
    AktualisiereSchalter();
}

void ThpWebbrow::AktualisiereSchalter()
{
    ewebbrowser->setVisible(m_show.adresse);
    btnwebbrowserzurueck->setVisible(m_show.zurueck);
    btnwebbrowservorwaerts->setVisible(m_show.vorwaerts);
    BtnWebbrowserSchliessenUnten->setVisible(m_show.schliessenUnten);
    btnwebbrowserreset->setVisible(m_show.reset);
    btnwebbrowseredit->setVisible(m_show.edit);
    btnwebbrowserextern->setVisible(m_show.extern_);
    btnwebbrowserfavoriten->setVisible(m_show.favoriten);
    btnwebbrowsereinstellungen->setVisible(m_show.einstellungen);
    // The stop button is hidden each time the flags are applied, whatever m_show holds; its
    // enabled flag is still applied below.
    btnwebbrowserabbruch->setVisible(false);
    ewebbrowser->setEnabled(m_enable.adresse);
    btnwebbrowserzurueck->setEnabled(m_enable.zurueck);
    btnwebbrowservorwaerts->setEnabled(m_enable.vorwaerts);
    btnwebbrowserabbruch->setEnabled(m_enable.abbruch);
    BtnWebbrowserSchliessenUnten->setEnabled(m_enable.schliessenUnten);
    btnwebbrowserreset->setEnabled(m_enable.reset);
    btnwebbrowseredit->setEnabled(m_enable.edit);
    btnwebbrowserextern->setEnabled(m_enable.extern_);
    btnwebbrowserfavoriten->setEnabled(m_enable.favoriten);
    btnwebbrowsereinstellungen->setEnabled(m_enable.einstellungen);
    // Visibility is set before OrdneSchalter runs, because the placement skips hidden buttons.
    panelbuttonswebbrowser->setVisible(m_show.buttons);
    OrdneSchalter();
}

void ThpWebbrow::OrdneSchalter()
{
    // From left to right: back, forward, stop, reload, favourites, settings, large window, release for input.
    int x = 0;
    // With every button shown and the stop button hidden, they land at x = 0, 22, 44, 66, 98 and
    // 123, and the last one at 145, ending at 167 before the address area starts at 188. The close
    // button is placed by ordneLeiste.
    for (QToolButton* b :
         {btnwebbrowserzurueck, btnwebbrowservorwaerts, btnwebbrowserabbruch, btnwebbrowserreset,
          btnwebbrowserfavoriten, btnwebbrowsereinstellungen, btnwebbrowserextern, btnwebbrowseredit}) {
        // isVisibleTo checks the button's own state within the row, so the placement also works
        // while the panel is not yet on screen.
        if (!b->isVisibleTo(buttonzeile2)) continue;
        b->move(x, 0);
        x += b->width();
    }
    ordneLeiste();
}

void ThpWebbrow::ordneLeiste()
{
    // setParent and setGeometry below can send resize events that lead back here; the flag stops
    // the nested run.
    if (m_inButtonsresize) return;
    m_inButtonsresize = true;
    const int breite = width();
    const bool oben = m_show.buttons;
    // With the caption hidden, the browser area starts at the top of the panel.
    const int titel = panelwebbrowseroben->isVisibleTo(this) ? Zeile : 0;
    panelwebbrowseroben->setGeometry(0, 0, breite, Zeile);
    btnWebbrowserObenschliessen->move(breite - btnWebbrowserObenschliessen->width() - 2, 3);
    lwebbrowseraktivieren->move(breite - lwebbrowseraktivieren->width() - 70, 5);

    // The close button at the far right; the address area from 188 to it.
    const bool zu = BtnWebbrowserSchliessenUnten->isVisibleTo(buttonzeile2);
    const int links = 188;
    // For width 600 with a 22-pixel close button: 600 - 188 - 8 - 22 = 382, so the address box
    // stays in the button row. For width 300: 82, under 100, so it moves to a row of its own and
    // the bar is 44 pixels high.
    const int bereich = zu ? breite - links - 8 - BtnWebbrowserSchliessenUnten->width() : breite - links - 10;
    BtnWebbrowserSchliessenUnten->move(breite - BtnWebbrowserSchliessenUnten->width(), 0);
    int hoehe = Zeile;
    if (bereich >= 100) {
        // The address box fits into the row of the buttons.
        ewebbrowser->setParent(panelewebbrowser);
        panelewebbrowser->setGeometry(links, 0, bereich, Zeile);
        ewebbrowser->setGeometry(8, 0, std::max(0, bereich - 8), 18);
        buttonzeile1->hide();
    } else {
        // Too narrow: the address box gets a row of its own above the buttons.
        ewebbrowser->setParent(buttonzeile1);
        ewebbrowser->setGeometry(8, 2, std::max(0, breite - 16), 18);
        buttonzeile1->setGeometry(0, 0, breite, Zeile);
        buttonzeile1->show();
        hoehe = 2 * Zeile;
    }
    // setParent hides a widget, so its visibility is set again from the flag.
    ewebbrowser->setVisible(m_show.adresse);
    buttonzeile2->setGeometry(0, hoehe - Zeile, breite, Zeile);
    // With the buttons hidden the bar takes no height, and the browser area reaches the bottom.
    const int leiste = oben ? hoehe : 0;
    panelbuttonswebbrowser->setGeometry(0, height() - leiste, breite, leiste);
    panelwebbrowseruntergrund->setGeometry(0, titel, breite, std::max(0, height() - titel - leiste));
    pages->setGeometry(1, 0, std::max(0, breite - 1), panelwebbrowseruntergrund->height());
    m_inButtonsresize = false;
}

void ThpWebbrow::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    ordneLeiste();
}

void ThpWebbrow::setShowButtons(bool b)
{
    setzeFlag(m_show.buttons, b);
}

// Reads the bar's real visibility rather than the stored flag.
bool ThpWebbrow::ShowButtons() const
{
    return panelbuttonswebbrowser->isVisibleTo(this);
}

// Caption visibility is not kept as a flag; it is set directly and the panel is laid out again.
void ThpWebbrow::setShowTitel(bool b)
{
    panelwebbrowseroben->setVisible(b);
    ordneLeiste();
}

bool ThpWebbrow::ShowTitel() const
{
    return panelwebbrowseroben->isVisibleTo(this);
}

void ThpWebbrow::setShowBtnSchliessen(bool b)
{
    // Needs no new layout, since ordneLeiste places this button at the right edge in any case.
    btnWebbrowserObenschliessen->setVisible(b);
}

bool ThpWebbrow::ShowBtnSchliessen() const
{
    return btnWebbrowserObenschliessen->isVisibleTo(panelwebbrowseroben);
}

// After any AktualisiereSchalter this is false, since that method hides the stop button.
bool ThpWebbrow::ShowBtnAbbruch() const
{
    return btnwebbrowserabbruch->isVisibleTo(buttonzeile2);
}

// The change is not stored in m_enable, so the next AktualisiereSchalter sets the button back to
// the flag's value.
void ThpWebbrow::setEnableBtnEinstellungen(bool b)
{
    // Acts on the button at once; the stored flag comes back with the next application of the flags.
    btnwebbrowsereinstellungen->setEnabled(b);
}

void ThpWebbrow::setpopupfavoriten(QMenu* m)
{
    btnwebbrowserfavoriten->setMenu(m);
}

QMenu* ThpWebbrow::popupfavoriten() const
{
    return btnwebbrowserfavoriten->menu();
}

bool ThpWebbrow::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type t = e->type();
    // A press on the caption is consumed after calling btnwebbrowsereditClick, so it does not
    // reach the caption widgets.
    if (t == QEvent::MouseButtonPress &&
        (o == panelwebbrowseroben || o == lCaptionWebbrowser || o == lwebbrowseraktivieren)) {
        btnwebbrowsereditClick();
        return true;
    }
    // Focus releases the browser area, but the FocusIn event still goes on to its widget.
    if (t == QEvent::FocusIn && (o == m_browser1 || o == m_browser2 || o == ewebbrowser || o == m_adresse))
        FreigabeWebbrowser(true);
    if (t == QEvent::KeyPress && o == m_adresse) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Consuming the key keeps the combo box from handling the same Enter a second time.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // One navigation for one Enter.
            NavigateTo(ewebbrowser->currentText());
            return true;
        }
    }
    return QFrame::eventFilter(o, e);
}

// ---- navigation -------------------------------------------------------------------------------------------------

QTextBrowser* ThpWebbrow::getWebbrowser1I() const
{
    // The callback can supply another browser and may give null, so callers check the result.
    return onGetWebbrowser1 ? onGetWebbrowser1() : m_browser1;
}

QTextBrowser* ThpWebbrow::getWebbrowser2I() const
{
    return onGetWebbrowser2 ? onGetWebbrowser2() : m_browser2;
}

QTextBrowser* ThpWebbrow::AktiverWebbrowser() const
{
    // Page index 1 means the second browser is showing; any other index uses the first.
    return pages->currentIndex() == 1 ? getWebbrowser2I() : getWebbrowser1I();
}

// navurl keeps the path exactly as given. The qrz.com flag and the address are taken from the path
// after EntferneStrichNull.
void ThpWebbrow::NavigateTo(const QString& pfad)
{
    navurl = pfad;
    try {
        QString p = ToStrings::current().EntferneStrichNull(pfad);
        istqrzcom = p.toLower().contains(QLatin1String("qrz.com"));
        if (p.startsWith(QLatin1String("www."))) p = QStringLiteral("http://") + p;
        QTextBrowser* b = getWebbrowser1I();
        if (!b) return;
        // A path absolute on disk, such as "/tmp/a.html", becomes a file address; anything else is
        // parsed tolerantly as an address.
        const QUrl url = QFileInfo(p).isAbsolute() ? QUrl::fromLocalFile(p) : QUrl(p, QUrl::TolerantMode);
        bool abbrechen = false;
        WebbrowProtokoll(QStringLiteral("BeforeNav1 ") + url.toString());
        // The callback can set abbrechen to stop the navigation; the protocol records both sides
        // of the call.
        if (onBeforeNavigate2) onBeforeNavigate2(this, url, abbrechen);
        WebbrowProtokoll(QStringLiteral("BeforeNav2 ") + url.toString());
        if (abbrechen) return;
        // Navigation always goes to the first browser, even while the second page is showing.
        b->setSource(url);
    } catch (...) {
        // The browser's errors end the call without a word.
    }
}

void ThpWebbrow::geladen(const QUrl& url)
{
    // Local files are shown as paths, everything else as the full address, in the address box and
    // the protocol.
    const QString adresse = url.isLocalFile() ? url.toLocalFile() : url.toString();
    WebbrowProtokoll(QStringLiteral("Navcomplete 1 ") + adresse);
    WebbrowProtokoll(QStringLiteral("Navcomplete 2 ") + adresse);
    setURL(adresse);
    WebbrowProtokoll(QStringLiteral("DocComplete1 ") + adresse);
    if (onDocumentComplete) onDocumentComplete(this, url);
    WebbrowProtokoll(QStringLiteral("DocComplete2 ") + adresse);
}

void ThpWebbrow::WebbrowProtokoll(const QString& s)
{
    // Protocol lines are written only with protokollAn set and oSetups present; any failure to
    // create the folder or open the file drops the line without notice.
    if (!protokollAn || !oSetups) return;
    const QString ordner = oSetups->getDirs().DirTemp;
    if (ordner.isEmpty() || !QDir().mkpath(ordner)) return;
    QFile f(QDir(ordner).filePath(QStringLiteral("WEBBROWPROTOKOLL.TXT")));
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Each line starts with day.month and hours:minutes, with no year, and is appended as UTF-8.
    f.write((jetzt.toString(QStringLiteral("dd.MM hh:mm ")) + s + QLatin1Char('\n')).toUtf8());
}

void ThpWebbrow::FreigabeWebbrowser(bool frei)
{
    // Calls made before the browser area exists do nothing.
    if (!panelwebbrowseruntergrund) return;
    panelwebbrowseruntergrund->setEnabled(frei);
    // The edit button stays pressed while the browser area is released.
    btnwebbrowseredit->setDown(frei);
    if (onFreigabeWebbrowser) onFreigabeWebbrowser(frei);
}

void ThpWebbrow::Reload()
{
    // Clearing navurl leaves no recorded target for the reload.
    navurl.clear();
    if (QTextBrowser* b = AktiverWebbrowser()) b->reload();
}

void ThpWebbrow::Zurueck()
{
    FreigabeWebbrowser(true);
    // While the second page is showing, Back returns to the first page instead of going back in
    // the history.
    if (pages->currentIndex() == 1) {
        pages->setCurrentIndex(0);
        return;
    }
    navurl.clear();
    if (QTextBrowser* b = AktiverWebbrowser()) b->backward();
}

void ThpWebbrow::Vorwaerts()
{
    FreigabeWebbrowser(true);
    navurl.clear();
    if (QTextBrowser* b = AktiverWebbrowser()) b->forward();
}

void ThpWebbrow::Abbrechen()
{
    // A page is loaded in one step here; a running transfer is cancelled in its progress window.
    FreigabeWebbrowser(true);
}

void ThpWebbrow::setTitle(const QString& s)
{
    lCaptionWebbrowser->setText(s);
}

void ThpWebbrow::setURL(const QString& s)
{
    ewebbrowser->setEditText(s);
}

QString ThpWebbrow::getURL() const
{
    return ewebbrowser->currentText();
}

QString ThpWebbrow::getActiveURL() const
{
    // The address comes from the first browser's source, not from the address box, which the
    // operator may have edited.
    QTextBrowser* b = getWebbrowser1I();
    if (!b) return QString();
    const QUrl u = b->source();
    return u.isLocalFile() ? u.toLocalFile() : u.toString();
}

// ---- page tools -------------------------------------------------------------------------------------------------

QVariant ThpWebbrow::getDocumentI() const
{
    return QVariant(); // no document object model
}

QVariant ThpWebbrow::getBodyI() const
{
    return QVariant();
}

int ThpWebbrow::anzFormsI() const
{
    return 0; // the text browser shows no forms
}

QVariant ThpWebbrow::getFormI(int) const
{
    return QVariant();
}

QVariant ThpWebbrow::getScriptI(int) const
{
    return QVariant(); // no scripts run here
}

QString ThpWebbrow::getDocumentTextI() const
{
    QTextBrowser* b = getWebbrowser1I();
    if (!b || b->document()->isEmpty()) return QString();
    // The text is the browser's own HTML made from its document, and is empty when nothing is
    // loaded.
    return b->toHtml();
}

QString ThpWebbrow::getInnerHTMLI(const QString&, const QString&) const
{
    return QString();
}

bool ThpWebbrow::ClickElementByIDI(const QString&, const QString&)
{
    return false;
}

void ThpWebbrow::ScrollBy(int dx, int dy)
{
    QTextBrowser* b = getWebbrowser1I();
    if (!b) return;
    // Towards the top-left corner by up to 1000 pixels first, then by (dx, dy).
    for (auto [bar, d] : {std::pair{b->horizontalScrollBar(), dx}, std::pair{b->verticalScrollBar(), dy}}) {
        bar->setValue(bar->value() - 1000);
        bar->setValue(bar->value() + d);
    }
}

bool ThpWebbrow::FindeFormElementI(uint8_t, const QString&) const
{
    return false;
}

bool ThpWebbrow::FindeElementI(uint8_t, const QString&) const
{
    return false;
}

bool ThpWebbrow::FindeElementByValueI(uint8_t, const QString&) const
{
    return false;
}

uint8_t ThpWebbrow::SetElementTextI(uint8_t, const QString&, const QString&, bool, bool)
{
    // Gives 1 for a page without forms and 3 otherwise; with anzFormsI returning 0, the result
    // here is 1.
    return anzFormsI() < 1 ? 1 : 3;
}

uint8_t ThpWebbrow::SetCheckboxI(uint8_t, const QString&, bool, bool, bool)
{
    return anzFormsI() < 1 ? 1 : 3;
}

uint8_t ThpWebbrow::ClickElementI(uint8_t, const QString&, bool, bool)
{
    return anzFormsI() < 1 ? 1 : 3;
}

void ThpWebbrow::SaveAsHTML(const QString& FileName)
{
    WebbrowProtokoll(QStringLiteral("save in ") + FileName);
    QTextBrowser* b = getWebbrowser1I();
    if (!b) return;
    WebbrowProtokoll(QStringLiteral("save ot") + FileName);
    // An empty document is reported to the operator, and no file is written.
    if (b->document()->isEmpty()) {
        if (oMessages) oMessages->hpFehler(QStringLiteral("Document not loaded!"));
        return;
    }
    // Written beside the file; an earlier file of that name stays unless the page was written whole.
    dateien::TNebenDatei f(FileName);
    // The HTML written is the browser's rendering of the page, encoded as UTF-8.
    const QByteArray html = b->toHtml().toUtf8();
    if (!f.oeffnen() || !f.schreibe(html) || !f.uebernehmen())
        if (oMessages) oMessages->hpFehler(QStringLiteral("SaveAs HTML fail!"));
}

bool ThpWebbrow::SaveAsMHT2(const QString&, const QString& AFileName, bool AShowErrorMessage)
{
    // No web archive writer here; an existing file of the target name is left as it is.
    if (AShowErrorMessage && oMessages)
        oMessages->hpFehler(QStringLiteral("Die Seite kann nicht als Webarchiv (MHT) gespeichert werden: ") +
                            QFileInfo(AFileName).completeBaseName() + QStringLiteral(".mht"));
    // Always false, whether or not a notice was shown.
    return false;
}

QString ThpWebbrow::favoritenZiel(const QString& adresse, int& aktion)
{
    // aktion stays -1 unless the address is one of the login pages below.
    aktion = -1;
    const QString cb = CallbookHost;
    const QString db = QStringLiteral("http://") + cb + QStringLiteral("/db/");
    if (adresse == QStringLiteral("http://") + MufHost + QStringLiteral("/muf/")) {
        aktion = WBC_VORNAK_LOGIN;
        return adresse;
    }
    if (adresse == QStringLiteral("http://") + cb + QStringLiteral("/callsign.htm?callsign=") ||
        adresse == db + QStringLiteral("?callsign=") || adresse == db ||
        adresse == QStringLiteral("https://") + cb + QStringLiteral("/db/")) {
        aktion = WBC_QRZ_LOGIN;
        return db;
    }
    const QString liste = RegulierungHost + QStringLiteral("/Amateurfunk/Rufzeichen.aspx");
    // The https address of the call sign list is changed to http; every other address goes back
    // unchanged.
    if (adresse == QStringLiteral("https://") + liste) return QStringLiteral("http://") + liste;
    return adresse;
}

void ThpWebbrow::ShowFavoriten(QObject* sender)
{
    FreigabeWebbrowser(true);
    // The favourite's address is the action's tooltip. A sender that is not an action ends the
    // call after the browser area has been released.
    auto* a = qobject_cast<QAction*>(sender);
    if (!a) return;
    int aktion = -1;
    const QString ziel = favoritenZiel(a->toolTip(), aktion);
    // webbrowclick changes only for the login favourites; for others it keeps its previous value.
    if (aktion >= 0) webbrowclick = enumWebbrowclick(aktion);
    NavigateTo(ziel);
}

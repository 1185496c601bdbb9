#pragma once
// The embedded web browser panel: a caption bar (title, "aktivieren" link, close button), the browser area and
// a toolbar (back, forward, stop, reload, favourites, settings, large window, release for input, close) with an
// address box. The browser is a QTextBrowser: it shows HTML and text pages, local files and pages fetched over
// http(s) through the transfer service (with its progress, cancel and time limit); it runs no scripts and has
// no document object model, so the page tools that work on forms and elements answer as not available (no
// form, nothing found). The second page, which a web browser fills with pages that open a new window, never
// opens: a text browser opens no windows.
#include <QByteArray>
#include <QFrame>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTextBrowser;
class QToolButton;

// Automatic page actions an owner's document-complete handler carries out next.
enum enumWebbrowclick : uint8_t {
    WBC_NONE,
    WBC_COPYALL,
    WBC_COPYPASTE,
    WBC_PRINT,
    WBC_PASTE,
    WBC_BNETZA_LOGIN,
    WBC_BNETZA_LOGGED,
    WBC_QRZ_LOGIN,
    WBC_QRZ_LOGIN2,
    WBC_QRZ_LOGGED,
    WBC_VORNAK_LOGIN,
    WBC_EQSL_LOGIN,
    WBC_EQSL_TESTNICKNAME,
    WBC_EQSL_INBOX,
    WBC_EQSL_TIMER,
    WBC_LOTW_DLLOGIN,
    WBC_LOTW_DLSEITE,
    WBC_LOTW_UPLOGIN,
    WBC_LOTW_UPSEITE,
    WBC_EQSL_LADECFM,
    WBC_LOTW_LOGSEITE,
    WBC_LOTW_LOGLOGIN,
    WBC_LOTW_LOGLASTMONTH,
    WBC_CLUBLOG_LOGIN,
    WBC_CLUBLOG_LOGSEITE,
    WBC_CLUBLOG_LOGLASTMONTH,
    WBC_DCL_LOGIN_LOG,
    WBC_DCL_LOGIN_ERGEBNIS,
    WBC_DCL_LOGSEITE,
    WBC_DCL_UPLOADERGEBNIS,
    WBC_ONLINELOG_LOG,
    WBC_ONLINELOG_IMPORT
};

class ThpWebbrow : public QFrame
{
    Q_OBJECT
public:
    // Hosts the favourites are mapped for.
    static inline const QString CallbookHost = QStringLiteral("www.qrz.com");
    static inline const QString MufHost = QStringLiteral("www.muf-karte.example");
    static inline const QString RegulierungHost = QStringLiteral("www.bundesnetzagentur.de");

    explicit ThpWebbrow(QWidget* parent = nullptr);

    // ---- navigation
    void NavigateTo(const QString& pfad);
    void FreigabeWebbrowser(bool frei);
    void Reload();
    void Zurueck();
    void Vorwaerts();
    void Abbrechen();
    void btnwebbrowsereditClick() { FreigabeWebbrowser(true); }
    QTextBrowser* getWebbrowser1I() const;
    QTextBrowser* getWebbrowser2I() const;
    void setTitle(const QString& s);
    void setURL(const QString& s);
    QString getURL() const;
    QString getActiveURL() const;
    bool WebbrowExternSichtbar() const { return false; }

    // ---- flags of the bars and buttons (applied at once)
    void setShowButtons(bool b);
    bool ShowButtons() const;
    void setShowTitel(bool b);
    bool ShowTitel() const;
    void setShowBtnSchliessen(bool b);
    bool ShowBtnSchliessen() const;
    void setShowBtnEinstellungen(bool b) { setzeFlag(m_show.einstellungen, b); }
    void setShowBtnFavoriten(bool b) { setzeFlag(m_show.favoriten, b); }
    void setShowBtnEdit(bool b) { setzeFlag(m_show.edit, b); }
    void setShowBtnReset(bool b) { setzeFlag(m_show.reset, b); }
    void setShowBtnVorwaerts(bool b) { setzeFlag(m_show.vorwaerts, b); }
    void setShowBtnzurueck(bool b) { setzeFlag(m_show.zurueck, b); }
    void setShoweWebbrowser(bool b) { setzeFlag(m_show.adresse, b); }
    void setShowBtnSchliessenUnten(bool b) { setzeFlag(m_show.schliessenUnten, b); }
    void setShowBtnExtern(bool b) { setzeFlag(m_show.extern_, b); }
    // The stop button stays hidden whatever is asked.
    void setShowBtnAbbruch(bool) { setzeFlag(m_show.abbruch, false); }
    bool ShowBtnExtern() const { return false; }
    bool ShowBtnAbbruch() const;
    void setEnableBtnEinstellungen(bool b);
    void setEnableBtnFavoriten(bool b) { setzeFlag(m_enable.favoriten, b); }
    void setEnableBtnEdit(bool b) { setzeFlag(m_enable.edit, b); }
    void setEnableBtnReset(bool b) { setzeFlag(m_enable.reset, b); }
    void setEnableBtnAbbruch(bool b) { setzeFlag(m_enable.abbruch, b); }
    void setEnableBtnSchliessenUnten(bool b) { setzeFlag(m_enable.schliessenUnten, b); }
    void setEnableBtnVorwaerts(bool b) { setzeFlag(m_enable.vorwaerts, b); }
    void setEnableBtnzurueck(bool b) { setzeFlag(m_enable.zurueck, b); }
    void setEnableeWebbrowser(bool b) { setzeFlag(m_enable.adresse, b); }
    void setpopupfavoriten(QMenu* m);
    QMenu* popupfavoriten() const;

    // ---- page tools
    QVariant getDocumentI() const;
    QVariant getBodyI() const;
    int anzFormsI() const;
    // Form i and script i of the page: Null, the text browser has neither.
    QVariant getFormI(int i) const;
    QVariant getScriptI(int i) const;
    QString getDocumentTextI() const;
    QString getInnerHTMLI(const QString& atag, const QString& id) const;
    bool ClickElementByIDI(const QString& atag, const QString& id);
    bool deaktiviereScript(const QString&) { return false; }
    void ScrollBy(int dx, int dy);
    bool FindeFormElementI(uint8_t FormNr, const QString& Elementname) const;
    bool FindeElementI(uint8_t FormNr, const QString& ElementName) const;
    bool FindeElementByValueI(uint8_t FormNr, const QString& ElementValue) const;
    uint8_t SetElementTextI(uint8_t FormNr, const QString& ElementName, const QString& aText, bool direkt,
                            bool mittest);
    uint8_t SetCheckboxI(uint8_t FormNr, const QString& ElementName, bool b, bool direkt, bool mittest);
    uint8_t ClickElementI(uint8_t FormNr, const QString& ElementName, bool mitTest, bool forceclick);
    void SaveAsHTML(const QString& FileName);
    bool SaveAsMHT2(const QString& AUrl, const QString& AFileName, bool AShowErrorMessage);
    // The click of a favourites entry: its hint text is the address.
    void ShowFavoriten(QObject* sender);
    // The address a favourite's address is navigated as, and the page action it sets (unchanged: -1).
    static QString favoritenZiel(const QString& adresse, int& aktion);

    // ---- protocol
    // While protokollAn is set (nothing in the program sets it), each line goes with the day and the time
    // ("dd.mm hh:mm ") to WEBBROWPROTOKOLL.TXT in the temporary folder.
    static inline bool protokollAn = false;
    static void WebbrowProtokoll(const QString& s);

    // ---- public state for the owner
    enumWebbrowclick webbrowclick = WBC_NONE;
    uint32_t webbrowclickverzoegert = 0;
    bool istqrzcom = false;
    QString navurl;
    QLabel* lwebbrowseraktivieren = nullptr;
    QString AbfrageCall;
    bool ermittleemail = false;

    // ---- events
    std::function<void(bool)> onFreigabeWebbrowser;
    std::function<void(ThpWebbrow*)> onBtnEinstellungenClick;
    std::function<void(ThpWebbrow*)> onBtnObenschliessenClick;
    std::function<void(ThpWebbrow*, const QUrl&)> onDocumentComplete;
    std::function<void(ThpWebbrow*, const QUrl&, bool& cancel)> onBeforeNavigate2;
    std::function<QTextBrowser*()> onGetWebbrowser1, onGetWebbrowser2;

    // How a page is fetched over http(s): the bytes, empty after a failure. Default: the transfer service.
    std::function<QByteArray(const QUrl&)> ladeSeite;

    // The controls, for the owner's look and for tests.
    QWidget* panelwebbrowseroben = nullptr;
    QLabel* lCaptionWebbrowser = nullptr;
    QToolButton* btnWebbrowserObenschliessen = nullptr;
    QWidget* panelwebbrowseruntergrund = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* panelbuttonswebbrowser = nullptr;
    QWidget *buttonzeile1 = nullptr, *buttonzeile2 = nullptr, *panelewebbrowser = nullptr;
    QToolButton *btnwebbrowserzurueck = nullptr, *btnwebbrowservorwaerts = nullptr, *btnwebbrowserabbruch = nullptr,
                *BtnWebbrowserSchliessenUnten = nullptr, *btnwebbrowserreset = nullptr,
                *btnwebbrowserfavoriten = nullptr, *btnwebbrowserextern = nullptr,
                *btnwebbrowsereinstellungen = nullptr, *btnwebbrowseredit = nullptr;
    QComboBox* ewebbrowser = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Flags
    {
        bool buttons = true, edit = true, extern_ = false, einstellungen = true, favoriten = true, zurueck = true,
             vorwaerts = true, abbruch = false, schliessenUnten = false, reset = true, adresse = true;
    };
    void setzeFlag(bool& f, bool b);
    void AktualisiereSchalter();
    void OrdneSchalter();
    void ordneLeiste();
    QTextBrowser* AktiverWebbrowser() const;
    void geladen(const QUrl& url);

    Flags m_show, m_enable;
    QTextBrowser* m_browser1 = nullptr;
    QTextBrowser* m_browser2 = nullptr;
    QObject* m_adresse = nullptr; // the address box's line
    bool m_inButtonsresize = false;
};

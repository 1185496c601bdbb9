#pragma once
// The main window: the list of contest logs of the program's contest type with the operations on them (new,
// start, delete), help, the updates of the prefix and call data, the maker's other programs and the end of
// the program. Everything done to a contest log goes through the list controller and the contest module
// facade.
#include "ui/hpForm.h"

#include <QChar>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QToolButton;
class QPushButton;
class ThpBrow;
class ThpBitBtn;
class ThpPanel;
class ThpPaintPanel;
class TContestBrowCtrl;

class TContestBrow : public ThpForm
{
    Q_OBJECT
public:
    explicit TContestBrow(QWidget* parent = nullptr);
    ~TContestBrow() override;

    // Shows the window; with no contest log at all, New runs once the window is shown.
    void starte();

    // Components
    ThpPaintPanel* pFormContestBrow = nullptr;
    QLabel* imgtitelsseparat = nullptr;
    QLabel* lworked = nullptr;
    QLabel* imglinks_ = nullptr;
    QLabel* Image2 = nullptr;
    ThpPanel* panelContest = nullptr;
    ThpBrow* Brow = nullptr;
    ThpPaintPanel* PanelUnten = nullptr;
    ThpPaintPanel* panelbuttonsPv4 = nullptr;
    ThpPanel* panelbuttonsrechtsPv4 = nullptr;
    ThpBitBtn* btnHilfePv4 = nullptr;
    ThpBitBtn* btnNeupv4 = nullptr;
    ThpBitBtn* btnAendernPv4 = nullptr;
    ThpBitBtn* btnKopiepv4 = nullptr;
    ThpBitBtn* btnLoeschenPv4 = nullptr;
    ThpBitBtn* btnendePv4 = nullptr;
    QToolButton* btnweitereProgs = nullptr;
    QToolButton* btnprefixupdate = nullptr;
    QToolButton* btncallupdate = nullptr;
    QPushButton* btnimportstfcabrillo = nullptr;
    QLabel* lcopyright = nullptr;
    QLabel* MenueBeenden = nullptr;
    QLabel* lhinweisupdate = nullptr;
    QLabel* lhinweisupdate2 = nullptr;
    QLabel* lCall = nullptr;
    QLabel* lUtils = nullptr;
    // The newer look: a title bar over everything and at the left the contest's title and picture above the
    // history of the earlier logs of the same contest; "Contest-Infos" in the button bar.
    ThpPanel* panelContestTitel = nullptr;
    QLabel* lAktualisierenTitel = nullptr;
    ThpPanel* panellinks = nullptr;
    QLabel* lTitelContest = nullptr;
    QLabel* pBildContest = nullptr;
    QLabel* lTitelHistory = nullptr;
    QListWidget* ControlListHistory = nullptr;
    ThpBitBtn* btninfo = nullptr;

    // Own fields
    QChar ContestTyp_;
    bool InAbgleich = false;
    bool Abgleichabbruchangefordert = false;
    bool allwindowlocked = false;
    QString lcopyrightcaption;
    QWidget* VonForm = nullptr;
    TContestBrowCtrl* ContestBrowCtrl = nullptr;
    bool keinResize = false;
    // The contest type whose history is loaded, and its lines: start date, name and record reference of each
    // earlier log, separated by ";".
    QChar lasthistorycontesttyp;
    QStringList tscontrollisthistory;
    // One line of the history of a log.
    static QString historyZeile(int datumVon, const QString& name, qint64 ref);
    // A click on a history item: the list goes to that log.
    void ControlListHistoryClick(int index);
    // Set when the start found no contest log and queued New.
    bool neuBeimStart = false;

    // Handlers
    void btnNeupv3Click(bool mitMeldung);
    void btnAendernPv3Click();
    void btnLoeschenPv3Click();
    void btnHilfePv3Click();
    void btnendepv3Click();
    void btnweitereProgsClick();
    // "Contest-Infos" (newer look): the rules of the current log's contest.
    void btninfoClick();
    void btnprefixupdateClick();
    void btncallupdateClick();
    void btnimportstfcabrilloClick();
    void BrowBrowDoppelKlick();
    // The list's own delete of its current row: goes the way of the Delete button, so the log goes with its
    // extension and QSO table. True when the row was deleted.
    bool BrowBefore_Loesch();
    // Keys of the window (Enter, F10, Escape; other keys go to the list). True when the key was used.
    bool FormKeyDown(int key, Qt::KeyboardModifiers mods);
    void PreFormDestroy();
    void pFormContestBrowResize();
    void ZeigeContestTitel(QChar c, bool vonHistory);
    ThpForm* GetSkalForm() override { return this; }
    // The newer look after a cancelled New: the list shows the logs of every contest type.
    void ZeigealleConteste();
    void ZeigeeinigeConteste() {}
    // Switches the window and its list to contest type c (#1: every type).
    void SetContestTyp(QChar c);
    // After a search of the newer look's search bar: the buttons and the side panel follow the result.
    void AktualisiereNachSuche();

    // Context help: command 1 opens the page of the map id. Answers false (the help is shown here or not at all).
    bool ApplicationHelp(int Command, int Data, bool& CallHelp);
    // The help page of a map id: "<help folder>/<id>.html".
    static QString hilfeSeite(int mapId);
    // How a help page is opened (default: the desktop's browser); tests record it.
    static std::function<void(const QString& datei)>& hilfeOeffnen();
    // Opens the help page of a map id when it exists: the program's one help, behind every help button and key.
    static void zeigeHilfe(int mapId);
    // The file chooser of the header import (default: a file dialog); answers the chosen file or empty.
    std::function<QString(const QString& frage, const QString& filter)> holeDateiname;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override {}

private:
    void baueKomponenten();
    void baueNeuenLook();
    void ladeHistory(QChar c, const QString& listCaption);
    bool neuerLook() const;
    void updateKnopf(bool prefix);
    bool m_gezeigt = false;
    bool m_neuerLook = false;
    // The window made the named pictures and frees them.
    bool m_eigeneBilder = false;
};

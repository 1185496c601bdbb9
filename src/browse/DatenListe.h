#pragma once
// The generic list window: a window with one browse panel, a button bar and a popup menu, driven by a list
// controller that shows it modally or embedded in a host panel of another window (with 5-pixel drag edges on
// every side), and dispatches New, Change, Delete, Search, Print, Take over and two extra functions. The data
// operations are a separate operation set whose wrappers run the browse controller's before and after hooks.
#include "browse/DatenBrowCtrl.h"
#include "ui/hpForm.h"

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <functional>

class QLabel;
class QMenu;
class QAction;
class QProgressBar;
class TdbBase;
class ThpBitBtn;
class ThpBrow;
class ThpPanel;
class ThpPaintPanel;
class TBrowTimer;
class TDatenListeForm;

enum enumDatenListeFormFortschritt : unsigned char {
    eDatenListeFormFInit = 0,
    eDatenListeFormFProgress = 1,
    eDatenListeFormFEnd = 2
};
using PFortschrittDatenListeForm =
    std::function<void(enumDatenListeFormFortschritt mode, int aktuell, int gesamt, bool& abbruchangefordert)>;

// The operation set of a list: the primitives (all refuse in the base) and the wrappers around them.
class TDatenFkt
{
public:
    virtual ~TDatenFkt() = default;
    // The list's own change of record aref.
    virtual bool Aendern(qint64 aref, QWidget* aowner);
    // The list's own new record; gives its reference in aref.
    virtual bool Neu(qint64& aref, QWidget* aowner);
    // The list's own deletion of the records whose references TS holds as decimal texts.
    virtual bool Loeschen(const QStringList& TS);
    virtual bool Open() { return false; }
    virtual void Close() {}
    // Wrappers: the controller's Vor hook must agree, then the primitive, then the Nach hook.
    bool Aendern(QWidget* aowner, TDatenBrowCtrl* BrowCtrl, qint64 ref);
    bool Neu(QWidget* aowner, TDatenBrowCtrl* BrowCtrl);
    bool Loeschen(TDatenBrowCtrl* BrowCtrl, qint64 ref);
    virtual void Suche(TDatenBrowCtrl*) {}
    PFortschrittDatenListeForm OnFortschritt;
};

class TDatenListeCtrl
{
public:
    TDatenListeCtrl();
    virtual ~TDatenListeCtrl();
    TDatenListeCtrl(const TDatenListeCtrl&) = delete;
    TDatenListeCtrl& operator=(const TDatenListeCtrl&) = delete;

    // A derived controller sets browdbfeld and DatenFkt before, HelpIndex and Caption after this.
    void Init(QWidget* AOwner, bool MitUebernahme, const QString& Kuerzel, ThpPanel* AufPanel);
    // Modal display; true when the window ended with OK. The window is freed afterwards in every case.
    bool Execute();
    // Embedded display in the host panel (or, without one, as a window of its own).
    void ErstelleUndShowForm(std::function<void(QObject*)> Fktuebernahme, bool gross);
    void ErstelleForm(std::function<void(QObject*)> Fktuebernahme, bool gross);
    void showform();
    bool hideform();
    void DestroyForm();
    void LinkUnterSchalternClick();

    // Called right after the window is created: a derived controller creates BrowCtrl on the window's panel.
    virtual void ErstelleBrowCtrl() {}
    virtual void PostCreate();
    virtual void PostShow(bool) {}
    virtual void Neu();
    virtual void Aendern();
    virtual void Suche();
    virtual void Loeschen();
    virtual void Drucken();
    virtual bool Uebernahme();
    virtual bool ListeZusatzfunktion1() { return false; }
    virtual bool ListeZusatzfunktion2() { return false; }
    virtual void StartePreloads() {}
    virtual void EntfernePreloads() {}

    // The registry value of a list's kept bounds ("l;t;w;h"), and its reading (false when none is kept).
    static QString boundsName(const QString& kuerzel) { return QStringLiteral("Liste") + kuerzel; }
    static bool gespeicherteBounds(const QString& kuerzel, QRect& r);
    ThpBrow* brow() const;

    TdbBase* browdbfeld = nullptr; // owned
    bool MitUebernahme = false;
    QWidget* AOwner = nullptr;
    int HelpIndex = 0;
    QString Caption;
    QPointer<TDatenListeForm> DatenListeForm;
    bool MitNeu = false, MitAendern = false, MitLoeschen = false, MitSuche = false, MitDruck = false;
    bool MitZusatzfunktion1 = false, MitZusatzfunktion2 = false;
    QString Zusatzfunktion1caption, Zusatzfunktion2caption;
    QString ListeKuerzel;
    QPointer<ThpPanel> aufpanel;
    TDatenFkt* DatenFkt = nullptr;      // not owned
    TDatenBrowCtrl* BrowCtrl = nullptr; // owned
    qint64 UebernahmeRef = 0;
    PFortschrittDatenListeForm OnFortschritt;
    bool InZusatzFunktion = false;
    QString HinweisUnterSchaltern;
    QString LinkUnterSchaltern;
    bool Aktiv = false;
    bool pv7 = false;
};

class TDatenListeForm : public ThpForm
{
    Q_OBJECT
public:
    TDatenListeForm(QWidget* aowner, TDatenListeCtrl* Ctrl, bool ModeUebernahme, bool Gross, const QString& caption,
                    std::function<void(QObject*)> FktUebernahme);
    ~TDatenListeForm() override;

    void Fortschritt(enumDatenListeFormFortschritt mode, int aktuell, int gesamt, bool& abbruchangefordert);
    void SetCBounds(const QRect& cbounds, bool maximized);
    void getCBounds(QRect& cbounds, bool& maximized) const;
    void VisibleRand(bool b);
    ThpForm* GetSkalForm() override;
    // The commands of the buttons and the menu.
    void BefehlNeu();
    void BefehlAendern();
    void BefehlLoeschen();
    void BefehlSuche();
    void BefehlDrucken();
    void BefehlUebernahme();
    void BefehlAbbruch();
    void Zusatzfunktion(int nr);
    // A double click on a row (bound only in take-over mode).
    void DoppelKlick();
    // Moves an edge of the embedded window by d (edge: o, u, l, r, ol, or, ul, ur).
    void randZiehen(const QString& kante, QPoint d);

    bool ModeUebernahme = false;
    TDatenListeCtrl* ctrl = nullptr;
    QString fCaption;
    bool Zusatzfunktionabbruchangefordert = false;
    bool gross = false;
    std::function<void(QObject*)> FktUebernahme;

    ThpPaintPanel* PForm = nullptr;
    ThpPaintPanel* pFormInner = nullptr;
    std::vector<ThpPanel*> raender; // prando, prandol, prandor, prandu, prandul, prandur, prandl, prandr
    ThpPanel* panelLogCheckTitel = nullptr;
    QLabel* lLogCheckTitel = nullptr;
    ThpPanel* panelCaptions = nullptr;
    QLabel* lCaption1 = nullptr;
    ThpBrow* Brow = nullptr;
    ThpPanel* panelbuttonspv4 = nullptr;
    ThpBitBtn* btnzusatz = nullptr;
    ThpBitBtn* btnSuchepv4 = nullptr;
    ThpPanel* panelschalter = nullptr;
    ThpBitBtn* btnEndepv4 = nullptr;
    ThpBitBtn* btnabbruchpv4 = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* lHinweisUnterSchaltern = nullptr;
    QMenu* PopupIOTA = nullptr;
    QAction *mUebernehmen = nullptr, *mNeu = nullptr, *mAendern = nullptr, *mLoeschen = nullptr, *mSuche = nullptr,
            *mDrucken = nullptr, *mZusatz1 = nullptr, *mZusatz2 = nullptr;
    TBrowTimer* TimerPreload = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void befehl(const std::function<void()>& f);
    void setHelpIndex(int h);
    void uebernahmePruefen(bool direkt);
    void layoutPForm();
    QPoint m_randStart;       // where the mouse stood at the last edge move
    bool m_altshadow = false; // the host panel's shadow before an edge drag
};

#pragma once
// The search bar above the browse panel of a list window: a rounded input box with a magnifier, the search
// field with its hint, a reset button, an optional "nur ..." check box, a drop-down list of matching known
// terms, and a line of last-search links below the box. It does not search itself: it keeps the term and calls
// its search handler on Enter, the search button or picture, a picked term, a reset, or a pause in typing
// (2 s; 100 ms without a browse panel). The list controllers turn the term into conditions with the builders
// below, whose values are always bound, never written into the SQL text.
#include "browse/hpBrow.h"
#include "ui/hpPanel.h"

#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QToolButton;
class ThpEdit;
class TBrowTimer;

// A condition on one column with the values for its "?" placeholders, in order.
struct TSuchBedingung
{
    QString sql;
    std::vector<QVariant> werte;
    bool operator==(const TSuchBedingung& o) const { return sql == o.sql && werte == o.werte; }
};

class ThpSuchPanel : public ThpPaintPanel
{
    Q_OBJECT
public:
    explicit ThpSuchPanel(QWidget* aowner = nullptr);
    ~ThpSuchPanel() override;

    // Sets the panel up for one list; the browse panel (may be none) gets this panel as its search panel.
    void InitSuche(const QString& etexthint, QWidget* hauptpanel, int heightprozent,
                   std::function<void(QObject* sender)> DoOnBtnSuche, int anzfrueher, int browid, bool MitListe,
                   ThpBrow* brow);
    QString GetEingabe() const;
    void SetEingabe(const QString& s);
    // The search button's action without a change of focus.
    void DoSuche();
    void Reset();
    // The drop-down list's and the field's key handling on the same key (for forms that route keys).
    bool OnSucheKeyDown(int vk);

    // Condition builders over the column Feld with the term teilbegriff (the current term when empty),
    // upper-cased; with umlauts or ß the spelled-out variant (ä -> AE ...) is added with OR. "%", "_" and "\"
    // in the term stand for themselves.
    TSuchBedingung SQL_BeginntMit(const QString& Feld, const QString& teilbegriff = QString()) const;
    TSuchBedingung SQL_Enthaelt(const QString& Feld, const QString& teilbegriff = QString()) const;
    TSuchBedingung SQL_Gleich(const QString& Feld, const QString& teilbegriff = QString()) const;
    static TSuchBedingung SQL_NichtLeer(const QString& Feld);
    // The term with ä, ö, ü, ß, Ä, Ö, Ü spelled out (AE, OE, UE, SS).
    static QString umlauteAusgeschrieben(const QString& t);
    // Up to 20 known terms containing the text (compared upper-cased): first the run from where the text
    // would sort, then the rest from the start.
    static QStringList passendeBegriffe(const QStringList& sortiert, const QString& text);

    void SetCheckboxNurCaption(const QString& s);
    bool Checkboxnur_checked() const;
    void AnpassungMaxMin();
    bool CloseSuche();
    bool HatFocus() const;
    void VisibleUndFocus(bool v);
    void ResetLetzteSucheSichtbar() { layoutPanel(); }
    void setOnEditEnter(std::function<void()> e) { OnEditEnter = std::move(e); }
    // The last-search line: the field's text as one link ("Letzte Suche:  " before it).
    void refreshFrueher();
    QStringList frueherTexte() const;

    QString suchbegriff;
    QStringList tsallebegriffe; // known terms, sorted, not case-sensitive (nothing fills it in this program)
    int anzfrueher = 0;
    int browid = 0;
    int heightprozent = 0;
    bool MitListe = false;
    bool minimiert = false;
    bool sucheoffen = false;
    bool listboxsuche_clickvonmaus = false;
    QString etexthint;
    QPointer<ThpBrow> Brow;
    std::function<void(QObject*)> DoOnBtnSuche;
    std::function<void()> OnEditEnter;

    ThpPaintPanel* paneleingabe = nullptr;
    QWidget* shaperahmen = nullptr;
    QWidget* imgsuche = nullptr;
    QToolButton* btnreset = nullptr;
    ThpEdit* esuche = nullptr;
    QToolButton* btnsuche = nullptr;
    ThpPanel* pnur = nullptr;
    QCheckBox* CheckBoxNur = nullptr;
    QLabel* lnur = nullptr;
    QPointer<QListWidget> ListBoxSuche;
    std::vector<QLabel*> lfrueher;
    TBrowTimer* timersuche = nullptr;
    TBrowTimer* TimerlFrueher = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void OnesucheChange();
    void btnsucheClick(QObject* sender, bool vonFeld);
    void DoOnTimersuche();
    void listboxUebernahme(bool vonMaus);
    void layoutPanel();
    void layoutEingabe();
    void rahmenFokus(bool an);
    QString begriff(const QString& teilbegriff) const;
    QWidget* hauptpanel_ = nullptr;
    bool inOnSuchpanelResize = false;
    bool inAbbau = false;
};

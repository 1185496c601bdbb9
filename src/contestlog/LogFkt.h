#pragma once
// Small dialogs of the contest log window: the quick-scaling settings ("Schnelle Skalierung"), the plan of the
// small call search and the band pick list.
#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class ThpBrow;
class ToPrefix;
struct ToSetupLayout;

// The quick-scaling dialog: four switches of the layout settings and "Skalierung entfernen" (result 6).
class TLEFontscaleForm : public QDialog
{
    Q_OBJECT
public:
    explicit TLEFontscaleForm(QWidget* parent = nullptr);
    QCheckBox *cFelder, *cListe, *cAndere, *cSpeichern;
};

// Opens the dialog over the layout settings; OK or "Skalierung entfernen" store the switches (the latter also
// the scale 100 and not keeping it); cancel stores nothing. True for OK and remove. zeige runs the dialog
// modally and returns its result (tests give their own).
bool ZeigeFontScaleEinstellung(ToSetupLayout& layout, const std::function<int(TLEFontscaleForm&)>& zeige = {});

// What the small call search does with a typed call: the list key (5 logbook, 6 contest log), the key range
// from the home call to the home call + "ZZZZZZ", and whether the logbook is searched because the typed call
// carries a prefix part of its own.
struct SucheKleinPlan
{
    int key = 0;
    QString von, bis;
    QString basis;   // home call, upper case
    QString getippt; // typed text, upper case
    bool logbuchSuche = false;
};
SucheKleinPlan planeSucheKlein(const QString& text, bool contest, ToPrefix& prefix);

// The small call search "Suche" over a list: the typed call limits the list to the QSOs of its home call
// (the key of the home call from the call to the call + "ZZZZZZ"). Search ends with 1, Esc and cancel with 2.
class TSucheQE_ : public QDialog
{
    Q_OBJECT
public:
    TSucheQE_(ThpBrow* brow, bool contest, QWidget* parent = nullptr);
    QLineEdit* eSuche;
    QPushButton *btnendepv4, *btnAbbruchpv4;
    // The search button: the list is limited and positioned; result 1.
    void btnendepv3Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ThpBrow* brow;
    bool qe_; // the list is a logbook list, not a contest list
};

// Shows the small call search over the list; zeige runs it modally and returns its result (tests give their
// own). True when the search was started; false when it was cancelled or failed (the list stays as it was).
bool ZeigeSucheKlein(ThpBrow& brow, bool contest, const std::function<int(TSucheQE_&)>& zeige = {});

// The band pick list: Enter and a double click end with 1, Esc with 2.
class Tstdband : public QDialog
{
    Q_OBJECT
public:
    explicit Tstdband(QWidget* parent = nullptr);
    QListWidget* listband;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

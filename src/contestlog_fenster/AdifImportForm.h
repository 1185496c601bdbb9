#pragma once
// The dialog "ADIF-Import": the operator picks a file, sees its field names at the left and the fields of the
// log at the right, and maps a file field onto a log field by dragging it across (or, from the keyboard, by
// choosing it at the left and pressing Enter on the log field at the right). Two check boxes switch the mode
// and band check and the date and time check on. "Start" is enabled once a field is mapped; it starts only
// when a file field is mapped onto CALL, and says so otherwise.
#include "contestlog/AdifImport.h"
#include "ui/hpForm.h"

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class ThpBitBtn;

class TContestAdifimportForm : public ThpForm
{
    Q_OBJECT
public:
    // vorgabeDatei: a file chosen before; then the file button is hidden and the file is read at once.
    TContestAdifimportForm(const TContestRec& r, const QString& vorgabeDatei = QString(), QWidget* parent = nullptr);

    // The file pick (empty: the file dialog); answers the chosen path, empty when none was chosen.
    std::function<QString()> dateiWahl;
    // Fields with the name of a log field are mapped at once (the newer layout).
    bool automatisch = false;

    // Reads a file and fills both lists.
    void ladeDatei(const QString& pfad);
    // Maps the file field adifName onto the log field in row zeile (the drop and the Enter key).
    bool ordneZu(int zeile, const QString& adifName);

    const AdifDatei& datei() const { return m_datei; }
    const AdifZuordnung& zuordnung() const { return m_zuordnung; }
    AdifImportOptionen optionen() const;

    QPushButton* btndatei = nullptr;
    ThpBitBtn *btnimportstart = nullptr, *BitBtn1 = nullptr;
    QLabel* ldatei = nullptr;
    QListWidget *ListeLinks = nullptr, *ListeRechtsLB = nullptr;
    QCheckBox *checkkeincheckModeBand = nullptr, *checkkeincheckDatumZeit = nullptr;
    QTabWidget* PageControl1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void btndateiClick();
    // Start: closes with the choice unless no file field is mapped onto CALL.
    void btnimportstartClick();
    void zeigeListen();
    const TContestRec& m_rec;
    AdifDatei m_datei;
    AdifZuordnung m_zuordnung;
    bool m_gelesen = false;
};

// Runs the dialog; true when the operator pressed Start with a file read. Then datei, zuordnung and opt hold
// what the import needs.
bool adifImportDialog(const TContestRec& r, QWidget* parent, AdifDatei& datei, AdifZuordnung& zuordnung,
                      AdifImportOptionen& opt);

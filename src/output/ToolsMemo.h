#pragma once
// The notes memo editor: a modal text window showing the caller's lines and text, or a file (a contest log just
// written). By the caller's choice it prints, saves a copy and sends the file by e-mail; OK gives the lines and
// text back and writes a shown file back as plain Windows-1252 lines with CR LF.
#include "output/ToolsFkt.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

struct TToolsMemoCtrlRec
{
    QString caption_s;
    QStringList lines;
    QString text_s;
    bool Drucken_en = false, Speichern_en = false, EMail_en = false;
    QString Dateiname_s;
    QString hinweistext;
};

class TToolsMemoCtrl;

class TToolsMemoForm : public ThpForm
{
    Q_OBJECT
public:
    TToolsMemoForm(QWidget* aowner, TToolsMemoCtrl* ctrl);
    void DatenInForm(const TToolsMemoCtrlRec& R);
    void DatenAusForm(TToolsMemoCtrlRec& R);
    // The lines of the visible view.
    QStringList sichtbareZeilen() const;

    void btnEndepv4Click();
    void btndruckpv3Click();
    void btnSpeichernPv4Click();
    void bkEMailPv4Click();

    ThpPanel* panelbuttonspv4 = nullptr;
    ThpBitBtn* btndruckpv4 = nullptr;
    ThpBitBtn* btnSpeichernPv4 = nullptr;
    ThpBitBtn* bkEMailPv4 = nullptr;
    ThpBitBtn* btnabbruchpv4 = nullptr;
    ThpBitBtn* btnEndepv4 = nullptr;
    QLabel* lhinweistext = nullptr;
    QPlainTextEdit* memo1 = nullptr;
    QTextEdit* richedit1 = nullptr;
    QString DateiName; // nothing fills it: the proposed name of "als Datei speichern" stays empty
    TToolsMemoCtrl* Ctrl = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ordne();
};

class TToolsMemoCtrl
{
public:
    TToolsMemoCtrl(QWidget* aowner, const QString& caption, const QStringList* lines, const QString& text,
                   const QString& Dateiname, bool MitSpeichern, bool MitDrucken, bool MitEMail,
                   const QString& EMailAdresse, PPosition Position, const QString& hinweistext);
    bool Execute();
    // Writes ts to Dateiname (OK); false when the file could not be written.
    bool SpeichereDatei(const QStringList& ts);
    void SpeichereAlsDatei(const QStringList& ts, const QString& idateiname);
    void SendeAlsEMail(const QStringList& ts, const QString& idateiname);
    void Drucke(QTextDocument* doc, const QString& datname);
    // The file "als Datei speichern" and "per EMail versenden" propose: the given name, else the name of the file
    // the editor shows (a written log), else the caption with ".txt", in the folder the operator chose last for
    // it, else the documents folder (the home folder when there is none), never the program's data folder.
    QString Vorschlag(const QString& idateiname) const;
    static QString Ablageordner();
    static void AblageordnerMerken(const QString& datei);

    QWidget* aowner = nullptr;
    QString caption;
    bool MitSpeichern = false, MitDrucken = false, MitEMail = false;
    QString EMailAdresse, Dateiname;
    PPosition Position = nullptr;
    std::optional<QStringList> TSSpeichern;
    QString hinweistext;
    QStringList Lines;
    QString Text;

private:
    bool SchreibeDatei(const QString& name);
    void SpeichereUndVersende(const QString& name);
    // The file the editor was opened on (Dateiname follows the save steps).
    QString m_eigeneDatei;
    void RecFuellen(TToolsMemoCtrlRec& R);
};

class TToolsMemoFkt
{
public:
    // Print dialog no. 22 (left and top margin editable), then the document over as many pages as it needs,
    // inside the margins just confirmed in the dialog.
    void Drucke(QTextDocument* doc, const QString& datname);
    void SendeEMailMitAnhang(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen);
    void SendeEMailEinfach(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen);

    // The simple mail address: subject and body percent-encoded.
    static QString mailtoAdresse(const QString& an, const QString& betreff, const QString& text);
    // Sending with an attachment through the mail program (address, subject, text, file); true when the mail
    // program was started. Registered by the web service; without it the simple mail is opened.
    static std::function<bool(const QString& an, const QString& betreff, const QString& text, const QString& datei)>
        sendMailHook;
};

extern TToolsMemoFkt* oToolsMemoFkt;

// Lines as the memo writes them: Windows-1252, CR LF after every line. False when the file cannot be written.
bool schreibeAnsiZeilen(const QString& datei, const QStringList& zeilen);
// A text file's lines (Windows-1252, CR LF or LF). Throws std::runtime_error when it cannot be read.
QStringList leseAnsiZeilen(const QString& datei);

#pragma once
// The message service's dialogs: the forms that put questions, notices, warnings and errors before the user.
// Logic calls them through the interface in core/Messages.h.
#include "core/Messages.h"
#include "platform/VclControls.h"
#include "ui/hpForm.h"
#include "ui/hpPanel.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <memory>

class ThpBitBtn;
class ToFortschrittFenster;

// The message service as dialogs on the screen.
class ToMessagesDialoge : public ToMessages
{
public:
    ToMessagesDialoge();
    ~ToMessagesDialoge() override;
    ToMessagesDialoge(const ToMessagesDialoge&) = delete;
    ToMessagesDialoge& operator=(const ToMessagesDialoge&) = delete;

    bool hpJaNeinFrage(const QString& caption, const QString& ueberschrift, const QString& frage,
                       bool vorgabe) override;
    bool hpHinweis(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool check) override;
    bool hpWeiter(const QString& caption, const QString& ueberschrift, const QString& hinweis, bool check) override;
    void hpFertig(const QString& ueberschrift, const QString& hinweis) override;
    void hpAchtung(const QString& ueberschrift, const QString& hinweis) override;
    void hpFehler(const QString& fehler) override;
    void hpFehlerInfo(const QString& fehler, const QString& titelinfo, const QString& infoort) override;
    void hpFehlerBox(const QString& text) override;
    QString hpDateiDialog(const FileDialogRequest& request) override;
    std::unique_ptr<TFortschrittAnzeige> hpFortschrittOeffnen(const QString& caption, const QString& zeile,
                                                              int progressmax, bool mitAbbruch,
                                                              bool mitGrafik) override;
    ToFortschritt& fortschritt() override;

private:
    std::unique_ptr<ToFortschrittFenster> m_fortschritt;
};

// Screen-reader forms are used while this answers true (layout setting Blinde). Default: false.
extern std::function<bool()> hpBlinde;

// ---- the dialog forms -------------------------------------------------------------------------------------------

enum class TMeldungArt { JaNeinFrage, Hinweis, Achtung, Fehler, FehlerInfo };

// One message dialog: symbol, headline, text and the button row. The screen-reader variant makes headline and
// text focusable static texts in the tab order.
class TMeldungForm : public ThpForm
{
    Q_OBJECT
public:
    TMeldungForm(TMeldungArt art, bool blinde, QWidget* parent = nullptr);

    TMeldungArt art() const { return m_art; }
    bool blinde() const { return m_blinde; }

    ThpPanel* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr; // headline (a static text in the screen-reader form)
    QLabel* Label2 = nullptr; // text (a static text in the screen-reader form)
    ThpPanel* Panel2 = nullptr;
    vcl::TBevel* Bevel1 = nullptr;
    ThpBitBtn* hpBitBtn1 = nullptr;
    ThpBitBtn* hpBitBtn2 = nullptr;
    QCheckBox* ccheck = nullptr;
    QString Infoziel;

    // Sets the texts and fits the form to them.
    void setzeTexte(const QString& caption, const QString& ueberschrift, const QString& text);
    // The fitting steps of the form (width from the text, wrapping above W(600), panel and client size).
    void passeAnText(bool mitUeberschrift);
    void ordneKnoepfe();
    int zusatzHoehe() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TMeldungArt m_art;
    bool m_blinde;
    // The scrolling text area of a form fitted to a small screen (made when first needed).
    QPointer<QScrollArea> m_textRollen;
    bool m_passeAn = false; // the form is being fitted to its text
    void erstelleTextRollen();
    // Keeps the text above the button row at the form's present height (scrolling when it does not fit).
    void begrenzeTextbereich();
    bool m_gezeigt = false;
};

// The text as a label shows it: a carriage return (alone or before a line feed) is a line break, and a word wider
// than breite (a file path) gets break opportunities, so that a word-wrapping label wraps it instead of cutting it.
QString hpUmbruchText(const QString& text, const QFontMetrics& fm, int breite);

// The symbol picture of a message kind.
QImage hpMeldungSymbol(TMeldungArt art);

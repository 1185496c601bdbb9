/*
 * Implements the tool dialog facade together with the one-line input dialog, its history file and
 * the QSO insert question. Each facade method builds a controller, runs it inside a try block and
 * turns an exception into false, 0 or an empty string. The print dialog and list print controllers
 * are kept between calls only while oSetups->preloadschecked is set, and a kept print controller
 * is dropped when the setup id changes. The line input runs Init, Execute, RecFuellen, DatenInForm
 * and the modal form in that order, then DatenAusForm, which writes the history file only after
 * OK. The insert question returns its button number from 1 to 7, or 0.
 */
#include "output/ToolsFkt.h"

#include "core/Cp1252.h"
#include "core/FileFkt.h"
#include "core/ToSetups.h"
#include "output/PrintSS.h"
#include "output/ToolsDruckDialog.h"
#include "output/ToolsListeDruck.h"
#include "output/ToolsMemo.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"
#include "web/Webbrow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <exception>

// This pointer starts as nullptr; callers reach the facade through it.
TToolsFkt* oToolsFkt = nullptr;
// The hook starts empty, and while it is empty ZeigeKalkloc shows nothing and returns an empty
// string.
std::function<bool(QString&)> TToolsFkt::kalklocHook;

namespace {

QString datenOrdner()
{
    // Without setups the result is empty, so a history file name is then just the key plus ".txt",
    // with no folder in front.
    return oSetups ? ordnerMitTrenner(oSetups->DirDaten()) : QString();
}

bool preloads()
{
    return oSetups && oSetups->preloadschecked;
}

int aktuelleSetupid()
{
    // Without setups the id is 0, which DoDruckDialog then compares with the id of the kept
    // controller.
    return oSetups ? oSetups->getSetupAllg().setupid : 0;
}

} // namespace

QString ordnerMitTrenner(const QString& d)
{
    // For example, "C:/daten" gives "C:/daten/", while "C:\daten\" and "" are returned unchanged.
    return d.isEmpty() || d.endsWith(QLatin1Char('/')) || d.endsWith(QLatin1Char('\\')) ? d : d + QLatin1Char('/');
}

// ---- history ----------------------------------------------------------------------------------------------------

QStringList ladeAuswahl(const QString& datei)
{
    QFile f(TFileBaseSS::NativeName(datei));
    // A file that is missing or cannot be read gives an empty history rather than an error.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l;
    // Splitting on LF and then cutting off a trailing CR reads both LF and CR LF files. Empty
    // lines are dropped, including the empty piece after the final line break.
    for (QByteArray zeile : f.readAll().split('\n')) {
        if (zeile.endsWith('\r')) zeile.chop(1);
        if (!zeile.isEmpty()) l << cp1252::decode(zeile);
    }
    return l;
}

bool speichereAuswahl(const QString& datei, const QStringList& eintraege)
{
    dateien::TNebenDatei f(datei);
    if (!f.oeffnen()) return false;
    for (const QString& e : eintraege)
        if (!e.isEmpty() && !f.schreibe(cp1252::encode(e) + "\r\n")) break;
    return f.uebernehmen();
}

QStringList auswahlMitNeuemWert(const QStringList& eintraege, const QString& wert)
{
    QStringList l = eintraege;
    l.removeAll(QString());
    if (wert.isEmpty()) return l;
    l.removeAll(wert);
    l.prepend(wert);
    return l;
}

// ---- facade -----------------------------------------------------------------------------------------------------

TToolsFkt::TToolsFkt() = default;

TToolsFkt::~TToolsFkt()
{
    // Releases the kept controllers, so any preloaded dialog goes away together with the facade.
    EntfernePreloads();
}

bool TToolsFkt::EingabeZeile(const QString& caption, const QString& aufforderung, QString& text,
                             const QString& EMaildatei, bool SendeZeichenKeyer, std::uint8_t KeyerSchema,
                             std::int32_t maxZeichen, const QString& AuswahlKennung)
{
    try {
        TToolsZeileEingCtrl c;
        // The dialog's parent is the application's active window, or no parent when there is no
        // application object.
        c.Init(qApp ? qApp->activeWindow() : nullptr, caption, aufforderung, text, EMaildatei, maxZeichen,
               AuswahlKennung);
        c.SendeZeichenKeyer = SendeZeichenKeyer;
        c.KeyerSchema = KeyerSchema;
        if (!c.Execute()) return false;
        // The caller's text is changed only when the dialog ends with OK.
        text = c.text;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TToolsFkt::EingabeMemo(const QString& caption, QStringList* lines, QString& text, const QString& Dateiname,
                            bool MitSpeichern, bool MitDrucken, bool MitEMail, const QString& EMailAdresse,
                            PPosition Position, const QString& hinweistext)
{
    try {
        TToolsMemoCtrl c(nullptr, caption, lines, text, Dateiname, MitSpeichern, MitDrucken, MitEMail, EMailAdresse,
                         Position, hinweistext);
        if (!c.Execute()) return false;
        // lines is optional; when it is null, only text receives the result.
        if (lines) *lines = c.Lines;
        text = c.Text;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::int32_t TToolsFkt::FrageEinfuegen(const QString& Frage)
{
    try {
        TToolsFrageEinfuegenCtrl c;
        c.Init(nullptr, Frage);
        return c.Execute();
    } catch (const std::exception&) {
        // An exception gives 0, the same answer as closing the window.
        return 0;
    }
}

bool TToolsFkt::DoDruckDialog(std::int32_t Nr, std::int32_t linksr, std::int32_t rechtsr, std::int32_t obrand,
                              std::int32_t untrand, bool oquer, const QString& afname, std::int32_t afsize,
                              TColor afcolor, unsigned afstyle)
{
    // The page parameters are reset before every run, including a run that later fails.
    if (oPrintSS) oPrintSS->resetPageParam(false);
    bool ok = false;
    try {
        // A kept controller that belongs to another setup is thrown away. For example, a
        // controller kept with id 3 is rebuilt when the current id is 5.
        if (ToolsDruckDialogCtrl && m_druckDialogSetupid != aktuelleSetupid()) ToolsDruckDialogCtrl.reset();
        // A reused controller keeps its form; InitMitDaten only replaces the presets.
        if (ToolsDruckDialogCtrl)
            ToolsDruckDialogCtrl->InitMitDaten(Nr, linksr, rechtsr, obrand, untrand, oquer, afname, afsize, afcolor,
                                               afstyle);
        else
            ToolsDruckDialogCtrl = std::make_unique<TToolsDruckDialogCtrl>(Nr, linksr, rechtsr, obrand, untrand, oquer,
                                                                           afname, afsize, afcolor, afstyle);
        m_druckDialogSetupid = aktuelleSetupid();
        ToolsDruckDialogCtrl->setupid = m_druckDialogSetupid;
        ok = ToolsDruckDialogCtrl->Execute();
    } catch (const std::exception&) {
        ok = false;
    }
    // Without preloads the controller is released after every run, whatever the result was.
    if (!preloads()) ToolsDruckDialogCtrl.reset();
    // The font is applied only after a confirmed dialog. It uses oPrintSS's values, which
    // SchriftDialog may have changed during the run.
    if (ok && oPrintSS)
        oPrintSS->setFontParam(oPrintSS->DruckFName, oPrintSS->DruckFSize, oPrintSS->DruckFStyle,
                               oPrintSS->DruckFColor);
    return ok;
}

QString TToolsFkt::ZeigeKalkloc()
{
    QString ergebnis;
    if (!kalklocHook) return ergebnis;
    try {
        QString wert;
        // Only a true answer from the hook hands over the value; a false answer leaves the result
        // empty.
        if (kalklocHook(wert)) ergebnis = wert;
    } catch (const std::exception&) {
        ergebnis.clear();
    }
    // The flag records whether preloads were on when the calculator was last shown;
    // EntferneKalkloc clears it.
    m_kalklocGehalten = preloads();
    return ergebnis;
}

void TToolsFkt::EntferneKalkloc()
{
    m_kalklocGehalten = false;
}

bool TToolsFkt::DoListeDruck(std::int32_t Nr, TZDVonBis* ZDVonBis)
{
    // A null range returns false without showing anything.
    if (!ZDVonBis) return false;
    // A new controller is built on every call, replacing any kept one, and its setup id is set
    // before Execute.
    ToolsListeDruckCtrl = std::make_unique<TToolsListeDruckCtrl>(Nr, ZDVonBis);
    ToolsListeDruckCtrl->setupID = oSetups ? oSetups->getSetupAllg().setupid : 0;
    bool ok = false;
    try {
        ok = ToolsListeDruckCtrl->Execute();
    } catch (const std::exception&) {
        ok = false;
    }
    // This is the same test as preloads(): the controller is kept only while preloads are enabled.
    if (!(oSetups && oSetups->preloadschecked)) ToolsListeDruckCtrl.reset();
    return ok;
}

void TToolsFkt::EntfernePreloads()
{
    ToolsDruckDialogCtrl.reset();
    ToolsListeDruckCtrl.reset();
    // Both kept controllers and the calculator flag are cleared together.
    EntferneKalkloc();
}

// ---- one-line input ---------------------------------------------------------------------------------------------

TToolsZeileEingForm::TToolsZeileEingForm(QWidget* aowner, TToolsZeileEingCtrl* ctrl) : ThpForm(aowner), Ctrl(ctrl)
{
    BorderStyle = TFormBorderStyle::bsDialog;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    setFont(f);
    setFixedSize(419, 107);
    lcaption = Create<QLabel>(this);
    lcaption->setText(QStringLiteral("Eingabe Text:"));
    QFont fett = f;
    fett.setBold(true);
    lcaption->setFont(fett);
    lcaption->setGeometry(12, 8, 395, 16);
    eZeile = Create<QComboBox>(this);
    eZeile->setEditable(true);
    // Typed text is never added to the list by the combo box; the history changes only through the
    // file that DatenAusForm writes.
    eZeile->setInsertPolicy(QComboBox::NoInsert);
    eZeile->setMaxVisibleItems(8);
    eZeile->setGeometry(12, 26, 395, 23);
    lcaption->setBuddy(eZeile);
    lUntereingabe = Create<QLabel>(this);
    lUntereingabe->setGeometry(12, 51, 395, 14);
    panelbuttons = Create<ThpPanel>(this);
    panelbuttons->setBevelOuter(TPanelBevel::bvNone);
    panelbuttons->setGeometry(0, 66, 419, 41);
    btnemail = Create<ThpBitBtn>(panelbuttons);
    btnemail->setCaption(QStringLiteral("EMail-Adressdatei"));
    btnemail->setGeometry(12, 4, 150, 32);
    // The e-mail button stays hidden until DatenInForm shows it because a file was given.
    btnemail->setVisible(false);
    btnOK = Create<ThpBitBtn>(panelbuttons);
    btnOK->sethpKind(bkOK);
    btnOK->setCaption(QStringLiteral("&OK"));
    btnOK->setGeometry(222, 4, 90, 32);
    btnabbruch = Create<ThpBitBtn>(panelbuttons);
    btnabbruch->sethpKind(bkCancel);
    btnabbruch->setGeometry(317, 4, 90, 32);
    connect(btnemail, &vcl::TVclButton::OnClick, this, [this] {
        if (Ctrl) Ctrl->EMailDatei();
    });
    panelwebbrowparse = Create<QWidget>(this);
    // The panel starts at x = width() + 20 (439 for the 419 px form), which puts it beyond the
    // right edge.
    panelwebbrowparse->setGeometry(width() + 20, 0, 200, 100);
    panelwebbrowparse->setEnabled(false);
    hpWebbrowParse = new ThpWebbrow(panelwebbrowparse);
    hpWebbrowParse->setObjectName(QStringLiteral("hpWebbrowParse"));
    hpWebbrowParse->setShowTitel(false);
    hpWebbrowParse->setShowButtons(false);
    hpWebbrowParse->setShowBtnSchliessen(false);
    // Each listed setter is called through a member pointer with false, which hides every bar and
    // button of the browser.
    for (auto zeige :
         {&ThpWebbrow::setShowBtnEinstellungen, &ThpWebbrow::setShowBtnFavoriten, &ThpWebbrow::setShowBtnEdit,
          &ThpWebbrow::setShowBtnReset, &ThpWebbrow::setShowBtnVorwaerts, &ThpWebbrow::setShowBtnzurueck,
          &ThpWebbrow::setShoweWebbrowser, &ThpWebbrow::setShowBtnSchliessenUnten, &ThpWebbrow::setShowBtnExtern,
          &ThpWebbrow::setShowBtnAbbruch})
        (hpWebbrowParse->*zeige)(false);
    hpWebbrowParse->setGeometry(0, 0, 200, 100);
    if (oLayout) oLayout->FormPv4(this, true, true, true, nullptr);
}

void TToolsZeileEingForm::DatenInForm(const TToolsZeileEingCtrlRec& R)
{
    setWindowTitle(R.caption_s);
    lcaption->setText(R.lcaption_s);
    btnemail->setVisible(R.mitschalteremail_b);
    // When keyer sending is on, this fixed hint replaces the caller's text below the input.
    lUntereingabe->setText(Ctrl && Ctrl->SendeZeichenKeyer
                               ? QStringLiteral("Betriebszeichen: - = Bindestrich | + = Ende")
                               : R.lUntereingabe_s);
    // A maximum of 0 or less leaves the edit's default length limit in place.
    if (R.maxzeichen_i > 0) eZeile->lineEdit()->setMaxLength(R.maxzeichen_i);
    eZeile->clear();
    if (!R.auswahlkennung_s.isEmpty()) {
        m_historienDatei = datenOrdner() + R.auswahlkennung_s + QStringLiteral(".txt");
        // The leading empty item lets the user choose a blank entry. The edit text is set only
        // after the list is filled, so loading the list cannot replace it.
        eZeile->addItem(QString());
        eZeile->addItems(ladeAuswahl(m_historienDatei));
    }
    eZeile->setEditText(R.ezeile_s);
    // The call sign taken from the prompt by RecFuellen is kept here.
    email_call = R.CallFuerEMail_s;
}

void TToolsZeileEingForm::DatenAusForm(TToolsZeileEingCtrlRec& R)
{
    R.ezeile_s = eZeile->currentText();
    R.caption_s = windowTitle();
    R.lcaption_s = lcaption->text();
    // Every item is collected, including the leading blank, which auswahlMitNeuemWert removes.
    // When saving fails, the error text names the file and whether it already existed.
    if (!R.auswahlkennung_s.isEmpty()) {
        QStringList l;
        for (int i = 0; i < eZeile->count(); ++i)
            l << eZeile->itemText(i);
        if (!speichereAuswahl(m_historienDatei, auswahlMitNeuemWert(l, R.ezeile_s)) && oMessages)
            oMessages->hpFehler(dateien::TNebenDatei::fehlerText(
                m_historienDatei, oFileBaseSS && oFileBaseSS->fileexists(m_historienDatei)));
    }
}

void TToolsZeileEingCtrl::Init(QWidget* aowner_, const QString& caption_, const QString& aufforderung_,
                               const QString& text_, const QString& SchalterEMailDatei_, std::int32_t maxZeichen,
                               const QString& AuswahlKennung)
{
    aowner = aowner_;
    caption = caption_;
    aufforderung = aufforderung_;
    text = text_;
    SchalterEMailDatei = SchalterEMailDatei_;
    maxzeichen = maxZeichen;
    auswahlkennung = AuswahlKennung;
}

void TToolsZeileEingCtrl::RecFuellen(TToolsZeileEingCtrlRec& R)
{
    R = TToolsZeileEingCtrlRec();
    // Empty caption and prompt get defaults. The default prompt is also stored back into the
    // member.
    R.caption_s = caption.isEmpty() ? QStringLiteral("Polvane") : caption;
    if (aufforderung.isEmpty()) aufforderung = QStringLiteral("Eingabe Text:");
    R.lcaption_s = aufforderung;
    R.ezeile_s = text;
    R.mitschalteremail_b = !SchalterEMailDatei.isEmpty();
    R.maxzeichen_i = maxzeichen;
    R.auswahlkennung_s = auswahlkennung;
    const QString phrase = QStringLiteral("EMail-Adresse für");
    // The text after the phrase becomes the e-mail call. For example, "EMail-Adresse für  XY1Z "
    // gives "XY1Z", and a prompt without the phrase leaves the call empty.
    const int p = int(aufforderung.indexOf(phrase));
    if (p >= 0) R.CallFuerEMail_s = aufforderung.mid(p + phrase.size()).trimmed();
}

bool TToolsZeileEingCtrl::Execute()
{
    // The form lives on the stack, so it is built again and destroyed on every Execute.
    TToolsZeileEingForm form(aowner, this);
    TToolsZeileEingCtrlRec R;
    RecFuellen(R);
    form.DatenInForm(R);
    bool ok = false;
    try {
        // Only mrOk counts as confirmed, and only then are the form read back, the history saved
        // and text replaced.
        ok = form.ShowTransparentModal() == vcl::mrOk;
        if (ok) {
            form.DatenAusForm(R);
            text = R.ezeile_s;
        }
    } catch (const std::exception&) {
        ok = false;
    }
    return ok;
}

void TToolsZeileEingCtrl::EMailDatei()
{
    // Nothing happens while hpGo2Internet is not set.
    if (hpGo2Internet) hpGo2Internet(SchalterEMailDatei);
}

// ---- insert question --------------------------------------------------------------------------------------------

TToolsFrageEinfuegenForm::TToolsFrageEinfuegenForm(QWidget* aowner) : ThpForm(aowner)
{
    setWindowTitle(QStringLiteral("Einfügen von QSOs"));
    BorderStyle = TFormBorderStyle::bsDialog;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(385, 153);
    Label2 = Create<QLabel>(this);
    Label2->setText(QStringLiteral("QSO existiert bereits im Ziellogbuch"));
    QFont fett = Label2->font();
    fett.setBold(true);
    Label2->setFont(fett);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(8, 8, 369, 18);
    Label1 = Create<QLabel>(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setGeometry(8, 28, 369, 30);
    const char* texte[7] = {"überschreiben", "alle überschreiben", "überspringen", "alle überspringen",
                            "hinzufügen",    "alle hinzufügen",    "abbrechen"};
    // Three columns with the single and the "all" choice of one kind above each other; cancel below the middle.
    for (int i = 0; i < 7; ++i) {
        auto* b = Create<ThpBitBtn>(this);
        b->setCaption(QString::fromUtf8(texte[i]));
        // The modal results follow the order of the texts: 1 is überschreiben, 2 alle
        // überschreiben and so on up to 7, abbrechen.
        b->setModalResult(i + 1);
        // Column i/2 and row i%2: i=3 ("alle überspringen") lands at x=132, y=89. The cancel
        // button below reuses the middle column's x.
        if (i < 6)
            b->setGeometry(8 + (i / 2) * 124, 58 + (i % 2) * 31, 120, 28);
        else
            b->setGeometry(132, 120, 120, 28);
        BitBtn[i] = b;
    }
    // Esc means "abbrechen".
    BitBtn[6]->setCancel(true);
    if (oLayout) oLayout->FormPv4(this, true, false, true, nullptr);
}

void TToolsFrageEinfuegenForm::reject()
{
    // Closing the window through reject answers 0, never one of the button results.
    done(0);
}

std::int32_t TToolsFrageEinfuegenCtrl::Execute()
{
    TToolsFrageEinfuegenForm form(aowner);
    form.Label1->setText(Frage);
    std::int32_t ergebnis = 0;
    try {
        ergebnis = form.ShowTransparentModal();
        // Results outside 0 to 7 become 0, and an exception also leaves 0.
        if (ergebnis < 0 || ergebnis > 7) ergebnis = 0;
    } catch (const std::exception&) {
    }
    return ergebnis;
}

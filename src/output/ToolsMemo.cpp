/*
 * Shows text in a window, either given lines or text in a plain editor, or a file's contents in a
 * rich editor, and offers print, save as file, mail and OK. The controller keeps the caption, the
 * text, the file name and the lines last confirmed. The form reads these in through a record and
 * hands its visible lines back for each button. Saving and mailing first put the lines into
 * TSSpeichern, which the write functions then use; every file is written as Windows-1252 lines
 * ending in CR LF. Printing and mailing go through the global function object, or a built-in one
 * when none exists. Mail goes either through sendMailHook with the file attached or through a
 * mailto link.
 */
#include "output/ToolsMemo.h"

#include "core/Cp1252.h"
#include "core/FileFkt.h"
#include "core/ToSetups.h"
#include "output/PrintSS.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUrl>
#include <exception>
#include <stdexcept>

TToolsMemoFkt* oToolsMemoFkt = nullptr;
// Empty until it is set elsewhere; while it is empty, mail with an attachment falls back to the
// mailto link.
std::function<bool(const QString&, const QString&, const QString&, const QString&)> TToolsMemoFkt::sendMailHook;

namespace {

QString tempOrdner()
{
    // Empty without setups, so temporary files then get a bare, relative name.
    return oSetups ? ordnerMitTrenner(oSetups->getDirs().DirTemp) : QString();
}

QString eigenesCall(bool dateiname)
{
    return oSetups ? oSetups->GetGlobCall(false, dateiname) : QString();
}

TToolsMemoFkt& memoFkt()
{
    // Used whenever no global instance exists.
    static TToolsMemoFkt standard;
    return oToolsMemoFkt ? *oToolsMemoFkt : standard;
}

} // namespace

bool schreibeAnsiZeilen(const QString& datei, const QStringList& zeilen)
{
    // The lines go into a side file, which uebernehmen then puts in place of the target.
    dateien::TNebenDatei f(datei);
    if (!f.oeffnen()) return false;
    for (const QString& z : zeilen)
        if (!f.schreibe(cp1252::encode(z) + "\r\n")) break;
    return f.uebernehmen();
}

QStringList leseAnsiZeilen(const QString& datei)
{
    QFile f(TFileBaseSS::NativeName(datei));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Datei kann nicht gelesen werden: " + datei.toStdString());
    QByteArray alles = f.readAll();
    QStringList l;
    if (alles.isEmpty()) return l;
    // One final line break is dropped, so a file ending in CR LF yields no empty last line.
    // Example: "a\r\nb\r\n" gives ["a","b"], and "a\r\n\r\n" gives ["a",""].
    if (alles.endsWith('\n')) alles.chop(1);
    for (QByteArray zeile : alles.split('\n')) {
        // Lines separated by LF alone are read as well.
        if (zeile.endsWith('\r')) zeile.chop(1);
        l << cp1252::decode(zeile);
    }
    return l;
}

// ---- form -------------------------------------------------------------------------------------------------------

TToolsMemoForm::TToolsMemoForm(QWidget* aowner, TToolsMemoCtrl* ctrl) : ThpForm(aowner), Ctrl(ctrl)
{
    setWindowTitle(QStringLiteral("Notizen"));
    resize(610, 423);
    // A fixed-pitch font, so that columns of text line up.
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSize(10);
    lhinweistext = Create<QLabel>(this);
    QFont fett = lhinweistext->font();
    fett.setBold(true);
    lhinweistext->setFont(fett);
    lhinweistext->setWordWrap(true);
    lhinweistext->setVisible(false);
    memo1 = Create<QPlainTextEdit>(this);
    memo1->setFont(courier);
    memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Watched for the Esc key, as handled in eventFilter.
    memo1->installEventFilter(this);
    richedit1 = Create<QTextEdit>(this);
    richedit1->setFont(courier);
    richedit1->setLineWrapMode(QTextEdit::NoWrap);
    // Hidden until a file is shown or a print needs it.
    richedit1->setVisible(false);

    panelbuttonspv4 = Create<ThpPanel>(this);
    panelbuttonspv4->setBevelOuter(TPanelBevel::bvNone);
    const bool pv5 = oLayout && oLayout->layoutPv5();
    btndruckpv4 = Create<ThpBitBtn>(panelbuttonspv4);
    btndruckpv4->sethpKind(bkDruck);
    btndruckpv4->setModalResult(vcl::mrNone);
    btnSpeichernPv4 = Create<ThpBitBtn>(panelbuttonspv4);
    btnSpeichernPv4->sethpKind(pv5 ? bkExport : bkSpeichernAlsDatei);
    btnSpeichernPv4->setCaption(QStringLiteral("als Datei|speichern"));
    btnSpeichernPv4->setModalResult(vcl::mrNone);
    bkEMailPv4 = Create<ThpBitBtn>(panelbuttonspv4);
    bkEMailPv4->sethpKind(pv5 ? bkExport : bkExportEMail);
    bkEMailPv4->setCaption(QStringLiteral("per EMail|versenden"));
    bkEMailPv4->setModalResult(vcl::mrNone);
    btnabbruchpv4 = Create<ThpBitBtn>(panelbuttonspv4);
    btnabbruchpv4->sethpKind(bkCancel);
    btnabbruchpv4->setCaption(QStringLiteral("&Abbrechen"));
    btnEndepv4 = Create<ThpBitBtn>(panelbuttonspv4);
    btnEndepv4->sethpKind(bkOK);
    btnEndepv4->setCaption(QStringLiteral("&OK"));
    // OK closes only after the file was written.
    btnEndepv4->setModalResult(vcl::mrNone);

    connect(btnEndepv4, &vcl::TVclButton::OnClick, this, [this] { btnEndepv4Click(); });
    connect(btndruckpv4, &vcl::TVclButton::OnClick, this, [this] { btndruckpv3Click(); });
    connect(btnSpeichernPv4, &vcl::TVclButton::OnClick, this, [this] { btnSpeichernPv4Click(); });
    connect(bkEMailPv4, &vcl::TVclButton::OnClick, this, [this] { bkEMailPv4Click(); });
    if (oLayout) oLayout->FormPv4(this, false, true, true, nullptr);
    // Places the controls for the first size; resizeEvent and DatenInForm call it again.
    ordne();
}

void TToolsMemoForm::ordne()
{
    const int w = width(), h = height();
    // Height of the button bar at the bottom of the window.
    const int leiste = 56;
    panelbuttonspv4->setGeometry(0, h - leiste, w, leiste);
    int x = 10;
    // The left buttons are 105 wide with 6 pixels between them, and a hidden button leaves no gap.
    // For example, with print hidden, the save button moves to x = 10.
    for (ThpBitBtn* b : {btndruckpv4, btnSpeichernPv4, bkEMailPv4}) {
        b->setGeometry(x, 10, 105, 36);
        if (b->isVisibleTo(this)) x += 111;
    }
    // Example at width 610: OK sits at x = 505 and Cancel at x = 404.
    btnEndepv4->setGeometry(w - 10 - 95, 10, 95, 36);
    btnabbruchpv4->setGeometry(w - 10 - 2 * 95 - 6, 10, 95, 36);
    int oben = 0;
    if (lhinweistext->isVisibleTo(this)) {
        // The height comes from heightForWidth so that the wrapped note shows in full; the editors
        // then start 10 pixels below it.
        lhinweistext->setGeometry(10, 10, w - 20, lhinweistext->heightForWidth(w - 20));
        oben = lhinweistext->y() + lhinweistext->height() + 10;
    }
    // Both editors fill the same area, and only one of them is visible.
    memo1->setGeometry(0, oben, w, h - leiste - oben);
    richedit1->setGeometry(0, oben, w, h - leiste - oben);
}

void TToolsMemoForm::resizeEvent(QResizeEvent* e)
{
    ThpForm::resizeEvent(e);
    ordne();
}

bool TToolsMemoForm::eventFilter(QObject* o, QEvent* e)
{
    // Esc in the memo closes the window like Cancel.
    if (o == memo1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        done(vcl::mrCancel);
        // Consumed, so that the editor does not handle the key as well.
        return true;
    }
    return ThpForm::eventFilter(o, e);
}

void TToolsMemoForm::DatenInForm(const TToolsMemoCtrlRec& R)
{
    btndruckpv4->setVisible(R.Drucken_en);
    btnSpeichernPv4->setVisible(R.Speichern_en);
    bkEMailPv4->setVisible(R.EMail_en);
    // A given file name shows that file in the rich editor instead of the lines or the text.
    if (!R.Dateiname_s.isEmpty()) {
        memo1->setVisible(false);
        richedit1->setVisible(true);
        richedit1->setAcceptRichText(true);
        // Read as Windows-1252 and set as plain text, although the editor accepts rich text.
        richedit1->setPlainText(leseAnsiZeilen(R.Dateiname_s).join(QLatin1Char('\n')));
    } else {
        memo1->setPlainText(R.lines.join(QLatin1Char('\n')));
        // A non-empty text replaces the lines.
        if (!R.text_s.isEmpty()) memo1->setPlainText(R.text_s);
        memo1->setVisible(true);
        richedit1->setVisible(false);
    }
    if (!R.caption_s.isEmpty()) setWindowTitle(R.caption_s);
    if (!R.hinweistext.isEmpty()) {
        lhinweistext->setText(R.hinweistext);
        lhinweistext->setVisible(true);
    }
    // Lays out again, since the note and the button visibility may have changed.
    ordne();
}

QStringList TToolsMemoForm::sichtbareZeilen() const
{
    const QString t = richedit1->isVisibleTo(this) ? richedit1->toPlainText() : memo1->toPlainText();
    // An empty editor yields no lines rather than one empty line.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void TToolsMemoForm::DatenAusForm(TToolsMemoCtrlRec& R)
{
    R.lines = sichtbareZeilen();
    // Both the lines and the text come from the visible editor.
    R.text_s = richedit1->isVisibleTo(this) ? richedit1->toPlainText() : memo1->toPlainText();
    R.Drucken_en = btndruckpv4->isVisibleTo(this);
    R.Speichern_en = btnSpeichernPv4->isVisibleTo(this);
    R.EMail_en = bkEMailPv4->isVisibleTo(this);
    R.caption_s = windowTitle();
}

void TToolsMemoForm::btnEndepv4Click()
{
    // With no file name, SpeichereDatei returns true at once, so OK closes; otherwise OK closes
    // only after the file was written.
    if (Ctrl->SpeichereDatei(sichtbareZeilen())) done(vcl::mrOk);
}

void TToolsMemoForm::btndruckpv3Click()
{
    ThpKnopfSperre sperre(panelbuttonspv4, nullptr);
    const QString t = tempOrdner() + QStringLiteral("MEMO.TMP");
    // The plain editor's text goes through a temporary Windows-1252 file into the rich editor. The
    // printout therefore shows what a saved file would hold, and the rich editor's document is
    // always what gets printed.
    if (memo1->isVisibleTo(this)) {
        if (!schreibeAnsiZeilen(t, sichtbareZeilen())) {
            if (oMessages) oMessages->hpFehler(QStringLiteral("Die Datei konnte nicht erstellt werden: ") + t);
            return;
        }
        // The memo's font family at 10 points becomes the default font of the printed document.
        QFont f(memo1->font().family());
        f.setPointSize(10);
        richedit1->document()->setDefaultFont(f);
        richedit1->setPlainText(leseAnsiZeilen(t).join(QLatin1Char('\n')));
    }
    // The temporary file name serves as the print job name; when a file is shown, the rich
    // editor's content prints as it is.
    Ctrl->Drucke(richedit1->document(), t);
}

void TToolsMemoForm::btnSpeichernPv4Click()
{
    // DateiName is the form's own member and is passed as the proposed file name.
    Ctrl->SpeichereAlsDatei(sichtbareZeilen(), DateiName);
}

void TToolsMemoForm::bkEMailPv4Click()
{
    Ctrl->SendeAlsEMail(sichtbareZeilen(), DateiName);
}

// ---- controller -------------------------------------------------------------------------------------------------

TToolsMemoCtrl::TToolsMemoCtrl(QWidget* aowner_, const QString& caption_, const QStringList* lines, const QString& text,
                               const QString& Dateiname_, bool MitSpeichern_, bool MitDrucken_, bool MitEMail_,
                               const QString& EMailAdresse_, PPosition Position_, const QString& hinweistext_)
    : aowner(aowner_), caption(caption_), MitSpeichern(MitSpeichern_), MitDrucken(MitDrucken_), MitEMail(MitEMail_),
      EMailAdresse(EMailAdresse_), Dateiname(Dateiname_), Position(Position_), hinweistext(hinweistext_), Text(text),
      m_eigeneDatei(Dateiname_)
{
    // Lines stays empty when no list is given.
    if (lines) Lines = *lines;
}

QString TToolsMemoCtrl::Ablageordner()
{
    return dateien::ablageOrdner();
}

void TToolsMemoCtrl::AblageordnerMerken(const QString& datei)
{
    dateien::ablageOrdnerMerken(datei);
}

QString TToolsMemoCtrl::Vorschlag(const QString& idateiname) const
{
    // The proposal keeps only the file name, taken from the given name or the controller's own
    // file, and puts it into the storage folder. Example: with no names and the caption "Log" it
    // gives "Log.txt" there, and a blank caption gives "Notizen.txt".
    QString name = QFileInfo(!idateiname.isEmpty() ? idateiname : m_eigeneDatei).fileName();
    if (name.isEmpty()) name = (caption.trimmed().isEmpty() ? QStringLiteral("Notizen") : caption.trimmed()) + ".txt";
    return QDir(Ablageordner()).filePath(name);
}

void TToolsMemoCtrl::RecFuellen(TToolsMemoCtrlRec& R)
{
    R.caption_s = caption;
    R.text_s = Text;
    R.Drucken_en = MitDrucken;
    R.Speichern_en = MitSpeichern;
    R.EMail_en = MitEMail;
    R.lines = Lines;
    R.Dateiname_s = Dateiname;
    R.hinweistext = hinweistext;
}

bool TToolsMemoCtrl::Execute()
{
    TToolsMemoForm form(aowner, this);
    TToolsMemoCtrlRec R;
    RecFuellen(R);
    form.DatenInForm(R); // a file that cannot be read leaves here
    // A stored position is used only when its bottom is positive; its edges are inclusive, hence
    // the +1.
    if (Position && Position->Bottom > 0)
        form.setGeometry(Position->Left, Position->Top, Position->Right - Position->Left + 1,
                         Position->Bottom - Position->Top + 1);
    bool ok = false;
    try {
        ok = form.ShowTransparentModal() == vcl::mrOk;
        if (ok) {
            form.DatenAusForm(R);
            // Lines and text are kept only after OK.
            Lines = R.lines;
            Text = R.text_s;
        }
        // The window's place is stored back after both OK and Cancel, in the same inclusive form.
        if (Position) {
            const QRect g = form.geometry();
            Position->Left = g.left();
            Position->Top = g.top();
            Position->Right = g.left() + g.width() - 1;
            Position->Bottom = g.top() + g.height() - 1;
        }
    } catch (const std::exception&) {
    }
    // Stays false when an exception leaves the modal run, since that exception is swallowed.
    return ok;
}

bool TToolsMemoCtrl::SchreibeDatei(const QString& name)
{
    // Nothing pending counts as success.
    if (!TSSpeichern) return true;
    const bool ok = schreibeAnsiZeilen(name, *TSSpeichern);
    // Pending lines are written only once, whether the write failed or not.
    TSSpeichern.reset();
    // The file is written beside an earlier one of that name, which a failure leaves as it was.
    if (!ok && oMessages)
        oMessages->hpFehler(dateien::TNebenDatei::fehlerText(name, oFileBaseSS && oFileBaseSS->fileexists(name)));
    return ok;
}

bool TToolsMemoCtrl::SpeichereDatei(const QStringList& ts)
{
    // Without a file of its own, there is nothing to write.
    if (Dateiname.isEmpty()) return true;
    TSSpeichern = ts;
    return SchreibeDatei(Dateiname);
}

void TToolsMemoCtrl::SpeichereAlsDatei(const QStringList& ts, const QString& idateiname)
{
    // Stored as the controller's file name before the user picks a target.
    Dateiname = idateiname;
    QString p = idateiname, ext;
    // A caption of exactly "CFD-Datei" proposes the own call with ".CFD" and limits the dialog to
    // that extension.
    if (caption == QStringLiteral("CFD-Datei")) {
        p = eigenesCall(true) + QStringLiteral(".CFD");
        ext = QStringLiteral("CFD");
    }
    TSSpeichern = ts;
    // Without the file service, the lines stay pending and nothing is written.
    if (!oFileBaseSS) return;
    const QString vorschlag = Vorschlag(p);
    const QString name = oFileBaseSS->SaveDateinameDlg(QString(), oFileBaseSS->ExtractFilePath(vorschlag),
                                                       oFileBaseSS->ExtractFileName(vorschlag), QString(), ext);
    // A cancelled save dialog writes nothing.
    if (name.isEmpty()) return;
    // The chosen folder becomes the folder of the next proposal.
    AblageordnerMerken(name);
    SchreibeDatei(name);
}

void TToolsMemoCtrl::SendeAlsEMail(const QStringList& ts, const QString& idateiname)
{
    TSSpeichern = ts;
    QString name;
    // Other captions ask where to store the file; a CFD file goes to the temporary folder under
    // the own call without asking.
    if (caption != QStringLiteral("CFD-Datei")) {
        if (!oFileBaseSS) return;
        const QString vorschlag = Vorschlag(idateiname);
        name = oFileBaseSS->SaveDateinameDlg(QString(), oFileBaseSS->ExtractFilePath(vorschlag),
                                             oFileBaseSS->ExtractFileName(vorschlag), QString(), QString());
        if (name.isEmpty()) return;
        AblageordnerMerken(name);
    } else {
        name = tempOrdner() + eigenesCall(true) + QStringLiteral(".CFD");
    }
    SpeichereUndVersende(name);
}

void TToolsMemoCtrl::SpeichereUndVersende(const QString& name)
{
    // Pending lines are written first; unlike SchreibeDatei, this keeps TSSpeichern.
    if (TSSpeichern && !schreibeAnsiZeilen(name, *TSSpeichern)) {
        if (oMessages)
            oMessages->hpFehler(dateien::TNebenDatei::fehlerText(name, oFileBaseSS && oFileBaseSS->fileexists(name)));
        return;
    }
    // The mail functions send this file.
    Dateiname = name;
    if (name.isEmpty() || !oMessages) return;
    // Two questions follow: whether to mail at all, and whether to use MAPI with the file attached
    // or the simple mailto link.
    if (!oMessages->hpJaNeinFrage(QStringLiteral("Dateiexport"), QStringLiteral("EMail-Versand"),
                                  QStringLiteral("Datei per EMail versenden?"), true))
        return;
    const bool mapi = oMessages->hpJaNeinFrage(
        QStringLiteral("Dateiexport"), QStringLiteral("Datei per MAPI versenden?"),
        QStringLiteral("Empfohlen \"JA\", aber: Falls diese Versandart beim ersten Versuch nicht funktioniert, "
                       "drücken Sie hier beim nächsten Mal auf \"NEIN\""),
        true);
    if (mapi)
        memoFkt().SendeEMailMitAnhang(Dateiname, EMailAdresse, false);
    else
        memoFkt().SendeEMailEinfach(Dateiname, EMailAdresse, false);
}

void TToolsMemoCtrl::Drucke(QTextDocument* doc, const QString& datname)
{
    memoFkt().Drucke(doc, datname);
}

// ---- actions ----------------------------------------------------------------------------------------------------

QString TToolsMemoFkt::mailtoAdresse(const QString& an, const QString& betreff, const QString& text)
{
    const auto enc = [](const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    return QStringLiteral("mailto:") + enc(an).replace(QStringLiteral("%40"), QStringLiteral("@")) +
           QStringLiteral("?subject=") + enc(betreff) + QStringLiteral("&body=") + enc(text);
}

namespace {

// The full file name and the address the user confirms; false when the input was cancelled.
bool mailVorbereiten(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen, QString& f,
                     QString& adresse)
{
    const QString d = oFileBaseSS ? oFileBaseSS->GetDir() : QString();
    f = Dateiname;
    // A plain name is put into the file service's current folder; a rooted path, or one that
    // already contains that folder, stays as it is.
    if (oFileBaseSS && !oFileBaseSS->IstRootDir(f) && !f.contains(d)) f = d + QLatin1Char('/') + Dateiname;
    adresse = EMailAdresse;
    // The user can change the address in the input line; cancelling, or a missing tools object,
    // stops the mail.
    if (!oToolsFkt ||
        !oToolsFkt->EingabeZeile(QStringLiteral("Datei mit EMail versenden"),
                                 QStringLiteral("An welche EMail-Adresse soll die Datei verschickt werden?"), adresse,
                                 QString(), false, 0, 0, QString()))
        return false;
    // With Ordneroffen, the file's folder is opened too, so the user can find the file.
    if (Ordneroffen && hpGo2Internet && oFileBaseSS) hpGo2Internet(oFileBaseSS->ExtractFilePath(f));
    return true;
}

} // namespace

void TToolsMemoFkt::SendeEMailMitAnhang(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen)
{
    QString f, adresse;
    if (!mailVorbereiten(Dateiname, EMailAdresse, Ordneroffen, f, adresse)) return;
    const QString betreff = QStringLiteral("Datei ") + eigenesCall(true);
    const QString text = QStringLiteral("In der Anlage dieser EMail befindet sich die Datei von ") +
                         eigenesCall(false) + QStringLiteral(".");
    if (!sendMailHook) {
        // No mail service to attach the file: the simple mail, whose text asks to attach it by hand.
        if (hpGo2Internet)
            hpGo2Internet(
                mailtoAdresse(adresse, QStringLiteral("Datei von ") + eigenesCall(false),
                              QStringLiteral("Fuegen Sie jetzt als EMail-Anlage die folgende Datei ein: ") + f));
        return;
    }
    // The hook gets the address with an "SMTP:" prefix, the subject, the text and the full file
    // path; false means no mail program started.
    if (!sendMailHook(QStringLiteral("SMTP:") + adresse, betreff, text, f) && oMessages)
        oMessages->hpFehler(QStringLiteral("Das EMail-Programm konnte nicht gestartet werden. Die Datei liegt in ") +
                            f);
}

void TToolsMemoFkt::SendeEMailEinfach(const QString& Dateiname, const QString& EMailAdresse, bool Ordneroffen)
{
    QString f, adresse;
    if (!mailVorbereiten(Dateiname, EMailAdresse, Ordneroffen, f, adresse)) return;
    // A mailto link cannot carry an attachment, so its text tells the user which file to attach.
    if (hpGo2Internet)
        hpGo2Internet(mailtoAdresse(adresse, QStringLiteral("Datei von ") + eigenesCall(false),
                                    QStringLiteral("Fuegen Sie jetzt als EMail-Anlage die folgende Datei ein: ") + f));
}

void TToolsMemoFkt::Drucke(QTextDocument* doc, const QString& datname)
{
    if (!oToolsFkt || !oPrintSS) return;
    // The user confirms printer and margins first, and a cancelled dialog prints nothing.
    if (!oToolsFkt->DoDruckDialog(22, 15, -1, 20, -1, false, QString(), 0, 0, 0)) return;
    TPrintSS& ps = *oPrintSS;
    // The margins confirmed in the dialog a moment ago.
    const vcl::TRect r{ps.konvmm2Pix(ps.DruckLRandmm, true, true), ps.konvmm2Pix(ps.DruckORandmm, false, true),
                       ps.getPageWidthPix() - ps.konvmm2Pix(ps.DruckRRandmm, true, true),
                       ps.getPageHeightPix() - ps.konvmm2Pix(ps.DruckURandmm, false, true)};
    if (!ps.BegindocPrim(datname)) {
        if (oMessages && !ps.abgebrochen())
            oMessages->hpFehler(QStringLiteral("Der Drucker konnte nicht geöffnet werden: ") + ps.getAktPrinterName());
        return;
    }
    // characterCount includes the document's closing paragraph separator, which is left out here.
    const int laenge = doc->characterCount() - 1;
    int pos = 0;
    bool erste = true;
    while (pos < laenge) {
        // Each page after the first starts with newpage.
        if (!erste) ps.newpage();
        erste = false;
        // Each call fills one page rectangle from pos on and returns the position after it. A page
        // that takes nothing ends the loop, so the loop cannot repeat forever.
        const int neu = ps.PrintRichEditIntoRect(doc, r, 0, pos, -1);
        if (neu <= pos) break;
        pos = neu;
    }
    // An empty document skips the loop, and the job is still started and ended.
    ps.Enddoc();
}

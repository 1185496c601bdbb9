/*
 * Runs a list print from a dialog, driven by a controller. The controller fills a record from the
 * range iterator, and the form shows it. When the print button is pressed, the form hands the
 * record back, and the controller writes the bounds into the iterator and starts the table print
 * through the global print object. During the row loop, each progress call updates the dialog's
 * status line and pumps the event loop, so a Cancel click sets the form's flag, which the callback
 * copies into the run's stop variable. InDruck is true only while a run lasts, and it makes Cancel
 * stop the run instead of closing the dialog.
 */
#include "output/ToolsListeDruck.h"

#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "output/DialogAblauf.h"
#include "output/PrintSS.h"
#include "output/ToolsFkt.h"
#include "ui/Layout.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <exception>

// Created on the first print by createToolsListeDruck and kept until destroyToolsListeDruck, so
// the column widths of the last run stay readable in it.
TToolsListeDruckFkt* oToolsListeDruckFkt = nullptr;

void createToolsListeDruck()
{
    // Calling it again keeps the existing object.
    if (!oToolsListeDruckFkt) oToolsListeDruckFkt = new TToolsListeDruckFkt;
}

void destroyToolsListeDruck()
{
    delete oToolsListeDruckFkt;
    // Reset so a later create builds a new object instead of reusing the deleted one.
    oToolsListeDruckFkt = nullptr;
}

// ---- the print run ----------------------------------------------------------------------------------------------

bool TToolsListeDruckFkt::DruckeListe(TZDVonBis& zd, const PFortschrittListendruck& OnFortschritt, bool Liniensenkrecht)
{
    // The column widths, the titles and the view mode all come from this browse window.
    TZDBrowse* brow = zd.brow;
    if (!brow || !brow->detailAnsicht()) {
        if (oMessages)
            oMessages->hpHinweis(QStringLiteral("Drucken"), QStringLiteral("Druck nur in der Detailansicht möglich"),
                                 QStringLiteral("Um die Liste auszudrucken, ändern Sie die Ansicht der Liste in "
                                                "\"Details\"."),
                                 false);
        return false;
    }
    bool stop = false;
    // Every progress report goes through here; the callback may set stop, which the row loop tests
    // before each row.
    auto melde = [&](enumListendruckFortschritt m, const QString& zeile) {
        if (OnFortschritt) OnFortschritt(m, zeile, stop);
    };
    TPrintSS& ps = *oPrintSS;
    melde(eListendruckFInit, QString());
    bool imDruck = false;
    try {
        ps.setFontParam(QString(), 0, ps.DruckFStyle, ps.DruckFColor);
        const double grid = brow->schriftPunkte();
        // Scale from screen pixels to printer pixels: the ratio of the print font size to the grid
        // font size, at least 0.5, times the printer's horizontal dpi (100 when the printer
        // reports none). Example: a 10 pt print font over an 8 pt grid gives 1.25, and at 600 dpi
        // s becomes 750.
        double s = grid > 0 ? ps.DruckFSize / grid : 1.0;
        if (s < 0.5) s = 0.5;
        const int dpi = ps.getAktPrinterLogpixelsX();
        s *= dpi < 1 ? 100 : dpi;
        // The job is named after the list (a PDF file of it is proposed under this name).
        imDruck = ps.BegindocPrim(zd.browheader.trimmed().isEmpty() ? QStringLiteral("Liste") : zd.browheader);
        if (!imDruck) {
            // Nothing was printed: said so, unless the operator gave no file for the PDF himself.
            if (oMessages && !ps.abgebrochen())
                oMessages->hpFehler(QStringLiteral("Der Druckauftrag konnte nicht gestartet werden: ") +
                                    ps.getAktPrinterName());
            // The end report is still sent, so the dialog enables its print button again.
            melde(eListendruckFEnd, QString());
            return false;
        }
        // Every printed row, head line and vertical line is this many printer pixels high.
        const int r = int(std::trunc(ps.getZeilenhoehe(1.1)));

        // Clearing all slots leaves the columns beyond the grid's count at zero, and linien skips
        // those.
        spalten.fill(0);
        int f = 1;
        // With the flag list shown and PVBConst positive, the first grid column is left out of the
        // head, the rows and the lines.
        if (oSetups && oSetups->getAnimation().Flaggenlist && zd.PVBConst > 0) f = 2;
        const int anzahl = std::min(brow->spaltenAnzahl(), MaxSpalten);
        const int bildschirm = std::max(1, brow->bildschirmDpi());
        int groesste = 0;
        for (int i = 1; i <= anzahl; ++i) {
            // Screen width times s, divided by the screen dpi times 1.1. Example: a 96-pixel
            // column at 96 screen dpi with s = 750 gives trunc(96 * 750 / 105.6) = 681 printer
            // pixels.
            spalten[i] = int(std::trunc(std::trunc(double(brow->spaltenBreite(i - 1))) * s / (bildschirm * 1.1)));
            if (i >= f) groesste = std::max(groesste, spalten[i]);
        }
        // When no printed column got any width, each column gets 200 printer pixels so that the
        // table still shows.
        if (groesste < 1)
            for (int i = 1; i <= anzahl; ++i)
                spalten[i] = 200;

        QString bereich;
        // Only set when a from or to bound exists, for example "Auswahlbereich : Name  A-K".
        if (!zd.VStr.isEmpty() || !zd.BStr.isEmpty())
            bereich = zd.FrageName + QStringLiteral("  ") + zd.VStr + QLatin1Char('-') + zd.BStr;

        int x = 0;
        // Each cell moves x on by its width plus a 10-pixel gap. The text is clipped to the width
        // plus 8, so it stops 2 pixels before the next column.
        auto zelle = [&](int c, const QString& text) {
            const int links = x;
            x += spalten[c] + 10;
            ps.textrectxpix(QRect(links, 0, x - 2 - links, r), links, 0, text);
        };
        auto linien = [&] {
            if (!Liniensenkrecht) return;
            int lx = 0;
            // Each line sits in the middle of a gap, 5 pixels left of where the next column
            // starts, and one also follows the last column.
            for (int c = f; c <= MaxSpalten; ++c) {
                if (spalten[c] <= 0) continue;
                lx += spalten[c] + 10;
                ps.linepix(lx - 5, ps.getAktYPix(), lx - 5, ps.getAktYPix() + r);
            }
        };
        // Prints the page head: the title with the own call, the optional range, the column titles
        // and a blank line. It runs for the first page and again on every new page.
        auto kopf = [&] {
            ps.setlnParam(0, r);
            ps.printPageNumber(true);
            const QString call = oSetups ? oSetups->GetGlobCall(true, false) : QString();
            ps.textoutxpixln(0, zd.browheader + QStringLiteral("  (") + call + QLatin1Char(')'));
            ps.textoutxpixln(0, QStringLiteral("  "));
            if (!bereich.isEmpty()) {
                ps.textoutxpixln(0, bereich);
                ps.textoutxpixln(0, QStringLiteral("  "));
                bereich.clear(); // on the first page only
            }
            x = 0;
            // A column without a title only moves x on, which keeps the later titles above their
            // data.
            for (int c = f; c <= anzahl; ++c) {
                const QString titel = brow->spaltenTitel(c - 1);
                if (!titel.isEmpty())
                    zelle(c, titel);
                else
                    x += spalten[c] + 10;
            }
            linien();
            ps.newln();
            ps.textoutxpixln(0, QStringLiteral("  "));
        };
        auto zeile = [&](const QString& row) {
            // A row that starts a new page first gets the page head printed again.
            if (ps.TestNeueSeite(2, true)) kopf();
            x = 0;
            const ToStrings& st = ToStrings::current();
            for (int c = f; c <= anzahl; ++c) {
                // Column c of the row's CSV text; an empty value leaves the cell blank but keeps
                // its width.
                const QString v = st.FindeWertCSV(c, row, true);
                if (!v.isEmpty())
                    zelle(c, v);
                else
                    x += spalten[c] + 10;
            }
            linien();
            ps.newln();
        };

        kopf();
        // Erste places the iterator on the first row; false means there is nothing to print, and
        // only the head is printed.
        bool ok = zd.Erste();
        while (ok && !stop) {
            TZDZeile rr;
            // Check sorts the current row into one of four cases: skipped and go on, skipped and
            // end, past the range, or to be printed.
            const uint8_t d = zd.Check(rr);
            if (d == TZDVonBis::eUebersprungen || d == TZDVonBis::eUebersprungenEnde) {
                melde(eListendruckFProgress1, rr.Row);
                // A skipped row only reports progress; eUebersprungenEnde also ends the loop.
                ok = d == TZDVonBis::eUebersprungen;
            } else if (d == TZDVonBis::eBereichEnde) {
                break;
            } else {
                melde(eListendruckFProgress2, rr.Row);
                // The progress call may have handled a Cancel click, so stop is tested before the
                // row is printed.
                if (stop) break;
                zeile(rr.Row);
                // Here the iterator moves on only after a printed row.
                ok = zd.Naechste();
            }
        }
    } catch (...) {
        // The job is closed and the dialog told, whatever went wrong.
        if (imDruck && ps.IsPrinting()) ps.Enddoc();
        melde(eListendruckFEnd, QString());
        // The rethrown exception reaches the form, which shows it as an error message.
        throw;
    }
    // A run stopped by Cancel also ends here and returns true, so the dialog then closes with OK.
    if (imDruck && ps.IsPrinting()) ps.Enddoc();
    melde(eListendruckFEnd, QString());
    return true;
}

// ---- the dialog -------------------------------------------------------------------------------------------------

TToolsListeDruckForm::TToolsListeDruckForm(QWidget* aowner, TToolsListeDruckCtrl* ctrl) : ThpForm(aowner), Ctrl(ctrl)
{
    // The window title says what the dialog is (its caption panel), not the class it is made of.
    setWindowTitle(QStringLiteral("Druckeinstellungen"));
    BorderStyle = TFormBorderStyle::bsDialog;
    // Title bar without close or minimize buttons, and a fixed size, because every control has
    // fixed coordinates.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(420, 330);

    auto* titel = Create<ThpPanel>(this);
    titel->setBevelOuter(TPanelBevel::bvNone);
    titel->setGeometry(0, 0, 420, 30);
    auto* ltitel = Create<QLabel>(titel);
    ltitel->setText(QStringLiteral("Druckeinstellungen"));
    QFont fett = ltitel->font();
    fett.setBold(true);
    ltitel->setFont(fett);
    ltitel->setGeometry(12, 5, 396, 20);

    auto* gBereich = Create<QGroupBox>(this);
    gBereich->setGeometry(10, 36, 400, 110);
    ldruckbereich = Create<QLabel>(gBereich);
    ldruckbereich->setText(QStringLiteral("Druckbereich"));
    ldruckbereich->setFont(fett);
    ldruckbereich->setGeometry(12, 8, 376, 20);
    lvon = Create<QLabel>(gBereich);
    lvon->setText(QStringLiteral("von"));
    lvon->setGeometry(12, 40, 40, 22);
    lbis = Create<QLabel>(gBereich);
    lbis->setText(QStringLiteral("bis"));
    lbis->setGeometry(200, 40, 40, 22);
    // The text fields and the date fields share the same places, and DatenInForm shows only one
    // pair. A positive max limits the input length: 10 for the date fields, the length RecFuellen
    // sets for date ranges.
    auto feld = [&](QLineEdit*& e, int x, int max) {
        e = Create<QLineEdit>(gBereich);
        e->setGeometry(x, 40, 140, 22);
        if (max > 0) e->setMaxLength(max);
    };
    feld(eVon, 50, 0);
    feld(eBis, 240, 0);
    feld(dvon, 50, 10);
    feld(dbis, 240, 10);
    // Text bounds turn to upper case as they are typed, and the cursor keeps its place.
    for (QLineEdit* e : {eVon, eBis})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        });
    lalle = Create<QLabel>(gBereich);
    lalle->setFont(fett);
    // Covers the from/to row; it is shown instead of the fields when the whole list or the
    // selection is printed.
    lalle->setGeometry(12, 40, 376, 22);
    lalle->hide();
    lmeldung = Create<QLabel>(gBereich);
    lmeldung->setFont(fett);
    lmeldung->setText(QStringLiteral("wird gedruckt..."));
    // The progress line below the fields, shown only while a run lasts.
    lmeldung->setGeometry(12, 76, 376, 22);
    lmeldung->hide();

    auto* gWeitere = Create<QGroupBox>(this);
    gWeitere->setTitle(QStringLiteral("weitere"));
    gWeitere->setGeometry(10, 152, 400, 90);
    eSenkrecht = Create<QCheckBox>(gWeitere);
    eSenkrecht->setText(QStringLiteral("senkrechte Linien"));
    eSenkrecht->setGeometry(12, 24, 200, 22);
    btnEinstellungen = Create<ThpBitBtn>(gWeitere);
    btnEinstellungen->sethpKind(bkGOption);
    btnEinstellungen->setCaption(QStringLiteral("Einstellungen"));
    btnEinstellungen->setGeometry(12, 50, 160, 32);

    panelbuttonspv4 = Create<ThpPanel>(this);
    panelbuttonspv4->setBevelOuter(TPanelBevel::bvNone);
    panelbuttonspv4->setGeometry(0, 256, 420, 68);
    btnabbruchpv4 = Create<ThpBitBtn>(panelbuttonspv4);
    btnabbruchpv4->sethpKind(bkCancel);
    btnabbruchpv4->setGeometry(210, 16, 95, 36);
    btnendepv4 = Create<ThpBitBtn>(panelbuttonspv4);
    btnendepv4->sethpKind(bkDruck);
    btnendepv4->setDefault(true);
    btnendepv4->setGeometry(313, 16, 95, 36);

    connect(btnendepv4, &vcl::TVclButton::OnClick, this, [this] { btnendepv3Click(); });
    connect(btnabbruchpv4, &vcl::TVclButton::OnClick, this, [this] { btnabbruchpv3Click(); });
    connect(btnEinstellungen, &vcl::TVclButton::OnClick, this, [this] {
        // Opens the printer dialog for printer, margins and font, whose print font size the run
        // later scales by.
        if (Ctrl) Ctrl->DruckDialog();
    });
    if (oLayout) oLayout->FormLayout(this, true);
    // Print is the default button and takes the focus when it is enabled.
    if (btnendepv4->isEnabled()) btnendepv4->setFocus();
}

void TToolsListeDruckForm::DatenInForm(const TToolsListeDruckCtrlRec& R)
{
    ldruckbereich->setText(R.lDruckBereich_s);
    eVon->setVisible(R.eVon_v);
    eBis->setVisible(R.eBis_v);
    dvon->setVisible(R.dVon_v);
    dbis->setVisible(R.dBis_v);
    lvon->setVisible(R.lVon_v);
    lbis->setVisible(R.lBis_v);
    eVon->setText(R.eVon_s);
    eBis->setText(R.eBis_s);
    dvon->setText(R.dVon_s);
    dbis->setText(R.dBis_s);
    lalle->setVisible(R.lalle_v);
    lalle->setText(R.lalle_s);
    eSenkrecht->setChecked(R.eSenkrecht_b);
    // Each label leads to its visible field, the date field first.
    lvon->setBuddy(R.dVon_v ? dvon : eVon);
    lbis->setBuddy(R.dBis_v ? dbis : eBis);
}

void TToolsListeDruckForm::DatenAusForm(TToolsListeDruckCtrlRec& R)
{
    R.lDruckBereich_s = ldruckbereich->text();
    // isVisibleTo returns the visibility set by DatenInForm even before the dialog is shown.
    R.eVon_v = eVon->isVisibleTo(this);
    R.eBis_v = eBis->isVisibleTo(this);
    R.dVon_v = dvon->isVisibleTo(this);
    R.dBis_v = dbis->isVisibleTo(this);
    R.lVon_v = lvon->isVisibleTo(this);
    R.lBis_v = lbis->isVisibleTo(this);
    R.eVon_s = eVon->text();
    R.eBis_s = eBis->text();
    R.dVon_s = dvon->text();
    R.dBis_s = dbis->text();
    R.lalle_v = lalle->isVisibleTo(this);
    R.lalle_s = lalle->text();
    R.eSenkrecht_b = eSenkrecht->isChecked();
}

void TToolsListeDruckForm::btnendepv3Click()
{
    TToolsListeDruckCtrlRec R;
    // The record also carries which fields are visible, and RecUebernehmen uses that to choose
    // between the date bounds and the text bounds.
    DatenAusForm(R);
    // A new run starts without the stop request of an earlier one.
    druckabbruchangefordert = false;
    bool ok = false;
    try {
        // A missing controller counts as a failed run.
        ok = Ctrl && Ctrl->DruckeListe(R, [this](enumListendruckFortschritt m, const QString& z, bool& a) {
            ZeigeFortschritt(m, z, a);
        });
    } catch (const std::exception& e) {
        if (oMessages) oMessages->hpFehler(QString::fromUtf8(e.what()));
        return;
    }
    // Only a run that printed closes the dialog. A run refused for the view mode, or a job that
    // did not start, leaves it open.
    if (ok) done(vcl::mrOk);
}

void TToolsListeDruckForm::btnabbruchpv3Click()
{
    // During a run only the flag is set, and the dialog stays open until the run ends; otherwise
    // Cancel closes it at once.
    druckabbruchangefordert = true;
    if (!(Ctrl && Ctrl->InDruck)) done(vcl::mrCancel);
}

void TToolsListeDruckForm::ZeigeFortschritt(enumListendruckFortschritt mode, const QString& zeile,
                                            bool& abbruchangefordert)
{
    // The flag is copied both before and after the event pump, because a Cancel click can be
    // handled inside processEvents.
    if (druckabbruchangefordert) abbruchangefordert = true;
    switch (mode) {
    case eListendruckFInit:
        // Disabled so that a second run cannot start while this one pumps events.
        btnendepv4->setEnabled(false);
        lmeldung->clear();
        lmeldung->show();
        break;
    case eListendruckFProgress1:
    case eListendruckFProgress2:
        // Skipped rows show in blue and rows about to be printed in red, each with its row text.
        lmeldung->setStyleSheet(mode == eListendruckFProgress1 ? QStringLiteral("color: blue")
                                                               : QStringLiteral("color: red"));
        lmeldung->setText(zeile);
        break;
    case eListendruckFEnd:
        lmeldung->hide();
        btnendepv4->setEnabled(true);
        break;
    }
    // The dialog stays responsive: the cancel button is taken while the rows are printed.
    QApplication::processEvents();
    if (druckabbruchangefordert) abbruchangefordert = true;
}

// ---- the controller ---------------------------------------------------------------------------------------------

TToolsListeDruckCtrl::TToolsListeDruckCtrl(int Nr_, TZDVonBis* zd)
{
    InitMitDaten(Nr_, zd);
}

TToolsListeDruckCtrl::~TToolsListeDruckCtrl() = default;

void TToolsListeDruckCtrl::InitMitDaten(int Nr_, TZDVonBis* zd)
{
    Nr = Nr_;
    ZDVonBis = zd;
}

// Resets R, then picks the bound fields from the iterator's type. No range, or a selection, prints
// everything shown or selected; a date range uses the date fields; any other type uses the text
// fields.
void TToolsListeDruckCtrl::RecFuellen(TToolsListeDruckCtrlRec& R)
{
    R = TToolsListeDruckCtrlRec{};
    TZDVonBis& zd = *ZDVonBis;
    // The prefix goes before the label once, however often the dialog runs.
    const QString vorn =
        hpbrow::TextDE_EN(QStringLiteral("Auswahlbereich"), QStringLiteral("range")) + QStringLiteral(" : ");
    // Example: "Name" becomes "Auswahlbereich : Name" (or the English text) on the first call and
    // stays so on later calls.
    if (!zd.FrageName.startsWith(vorn)) zd.FrageName = vorn + zd.FrageName;
    if (zd.VBTyp == eVonBisDate) zd.Laenge = 10;
    R.lDruckBereich_s = zd.FrageName;
    R.eVon_v = R.eBis_v = R.dVon_v = R.dBis_v = R.lVon_v = R.lBis_v = true;
    if (zd.VBTyp == eVonBisNone || zd.MitSelect) {
        // Without bounds, the iterator neither jumps to a start nor stops at an end.
        zd.VonSprung = false;
        zd.BisAbbruch = false;
        R.eVon_v = R.eBis_v = R.dVon_v = R.dBis_v = R.lVon_v = R.lBis_v = false;
        R.lalle_v = true;
        R.lalle_s = zd.MitSelect ? QStringLiteral("Druck der selektierten Einträge")
                                 : QStringLiteral("Druck der angezeigten Liste");
    } else if (zd.VBTyp == eVonBisDate) {
        R.dVon_s = zd.VStr;
        if (!zd.BStr.isEmpty()) R.dBis_s = zd.BStr;
        R.eVon_v = R.eBis_v = false;
    } else {
        R.eVon_s = zd.VStr;
        if (!zd.BStr.isEmpty()) R.eBis_s = zd.BStr;
        R.dVon_v = R.dBis_v = false;
    }
    // Vertical lines start unchecked every time the dialog is filled.
    R.eSenkrecht_b = false;
}

void TToolsListeDruckCtrl::RecUebernehmen(const TToolsListeDruckCtrlRec& R)
{
    TZDVonBis& zd = *ZDVonBis;
    // The visible field wins, the date field first; when neither is visible, the bound is emptied.
    zd.VStr = R.dVon_v ? R.dVon_s : R.eVon_v ? R.eVon_s : QString();
    zd.BStr = R.dBis_v ? R.dBis_s : R.eBis_v ? R.eBis_s : QString();
    if (zd.VBTyp == eVonBisDate) {
        const ToDates& d = ToDates::current();
        // An empty date bound becomes -1.
        zd.VDate = zd.VStr.trimmed().isEmpty() ? -1 : d.DateStringToDate(zd.VStr, VDefDatum);
        zd.BDate = zd.BStr.trimmed().isEmpty() ? -1 : d.DateStringToDate(zd.BStr, VDefDatum);
    } else if (zd.VBTyp == eVonBisLong) {
        const ToStrings& st = ToStrings::current();
        // An empty number bound leaves the earlier Vlong or BLong value in place.
        if (!zd.VStr.trimmed().isEmpty()) zd.Vlong = st.StrToInt(zd.VStr.trimmed());
        if (!zd.BStr.trimmed().isEmpty()) zd.BLong = st.StrToInt(zd.BStr.trimmed());
    }
}

bool TToolsListeDruckCtrl::Execute()
{
    return dialogAusfuehren<TToolsListeDruckCtrlRec>(*this, Form);
}

bool TToolsListeDruckCtrl::DruckeListe(const TToolsListeDruckCtrlRec& R, const PFortschrittListendruck& OnFortschritt)
{
    // The bounds are taken over first, so an invalid number throws before anything is printed.
    RecUebernehmen(R);
    createToolsListeDruck();
    InDruck = true;
    // Resets InDruck however the run ends, by returning or by throwing, so that Cancel closes the
    // dialog again afterwards.
    struct Ende
    {
        bool& b;
        ~Ende() { b = false; }
    } ende{InDruck};
    return oToolsListeDruckFkt->DruckeListe(*ZDVonBis, OnFortschritt, R.eSenkrecht_b);
}

void TToolsListeDruckCtrl::DruckDialog()
{
    if (oToolsFkt) oToolsFkt->DoDruckDialog(Nr, 10, 10, 10, 10, false, QString(), 9, 0, 0);
}

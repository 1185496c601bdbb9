/*
 * Serves as the widget side of the contest configuration dialog. The controller calls DatenInForm
 * and DatenInFormZusatz to copy its records into the widgets, and DatenAusForm and
 * DatenAusFormZusatz to read them back. Signal handlers forward clicks, focus changes and the
 * output menu to the controller, and uebernehmen turns an accepted input into a modal result (1
 * start, 6 accept) after the controller's checks. The flags teilnahmeclicksperre, sperrelfdhinweis
 * and startBtnNichtaktivieren stop side effects while the form is being filled. Rdummy and RZdummy
 * carry program settings through a look that has no program group.
 */
#include "app/EingContestStdBindung.h"

#include "app/FormBau.h"
#include "contest/ContestDienste.h"
#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "logdb/dbContest.h"
#include "refdata/ToBaender.h"
#include "ui/Messages.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The help map id of the dialog: its Hilfe button and F1.
constexpr int kDialogHilfeKontext = 1;

// The text of s before its first blank; empty when it holds none.
QString textVorBlank(const QString& s)
{
    const int p = int(s.indexOf(QLatin1Char(' ')));
    // indexOf gives -1 when there is no blank, so the result is empty rather than the whole text;
    // for "1234 Punkte" p is 4 and the result is "1234".
    return p < 0 ? QString() : s.left(p);
}

// Guards the numeric reads of the VHF fields: when it fails, DatenAusForm and DatenAusFormZusatz
// keep the record's stored number instead of overwriting it.
bool istZahl(const QString& s)
{
    return ToStrings::current().IstZahl(s, false);
}

int zahl(const QString& s)
{
    bool ok = false;
    // Blanks around the digits are dropped first, so " 42 " gives 42; "4x", an empty text or a
    // value beyond int range fail toInt and give 0.
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The pattern the from and to date texts are parsed with when DatenInForm decides whether live
// entry may stay selected.
const QString kDatumBild = QStringLiteral("dd.mm.yyyy");

// The program settings of the main record, which a look without them hands through unchanged.
void programmeinstellungen(const TEingContStdCtrlRec& von, TEingContStdCtrlRec& nach)
{
    // Used in both directions: DatenInForm parks the record's settings in Rdummy when
    // groupProgramm was not built, and DatenAusForm copies them back, so they survive a round trip
    // through a form without that group.
    nach.eqslw_s = von.eqslw_s;
    nach.eqslr_s = von.eqslr_s;
    nach.edatumauto_c = von.edatumauto_c;
    nach.ezeitauto_c = von.ezeitauto_c;
    nach.eaktrsts_c = von.eaktrsts_c;
    nach.eaktrstr_c = von.eaktrstr_c;
    nach.eBandauto_c = von.eBandauto_c;
    nach.eDatumauto_e = von.eDatumauto_e;
    nach.ezeitauto_e = von.ezeitauto_e;
    nach.ebandauto_e = von.ebandauto_e;
    nach.eaktrsts_e = von.eaktrsts_e;
    nach.eaktrstr_e = von.eaktrstr_e;
    nach.ebandauto_v = von.ebandauto_v;
    nach.cPrefixmenue_c = von.cPrefixmenue_c;
    nach.crstsnichtsperren_c = von.crstsnichtsperren_c;
    nach.cdoppelqso_c = von.cdoppelqso_c;
    nach.cwebabfrageLoc_c = von.cwebabfrageLoc_c;
    nach.cwebabfrageName_c = von.cwebabfrageName_c;
    nach.clfdnummerauto_c = von.clfdnummerauto_c;
    nach.cwebabfrageLoc_v = von.cwebabfrageLoc_v;
    nach.cwebabfrageName_v = von.cwebabfrageName_v;
    nach.elfdnummer_s = von.elfdnummer_s;
}

// The report options of the extension record (exchanged only when it says mitRST).
void rstVorgaben(const TEingContStdCtrlZusatzRec& von, TEingContStdCtrlZusatzRec& nach)
{
    // The same round trip as programmeinstellungen, through RZdummy, for the report options of the
    // extension record.
    nach.eaktrsts_v = von.eaktrsts_v;
    nach.eaktrstr_v = von.eaktrstr_v;
    nach.crstsnichtsperren_v = von.crstsnichtsperren_v;
    nach.eaktrsts_c = von.eaktrsts_c;
    nach.eaktrstr_c = von.eaktrstr_c;
    nach.crstsnichtsperren_c = von.crstsnichtsperren_c;
}

template <class W, class F> void fuerAlle(std::initializer_list<W*> ws, F f)
{
    // Widgets that one look does not build are null, so callers can list optional controls without
    // checking each one.
    for (W* w : ws)
        if (w) f(w);
}

} // namespace

QStringList layoutwahlTexte()
{
    // The index order matches layoutwahl_i: 0 classic, 1 newer, 2 newer with the contest windows.
    // cLayoutwahl's current index is stored as that value.
    return {QStringLiteral("klassisch"), QStringLiteral("neu"), QStringLiteral("neu, auch die Contest-Fenster")};
}

// n selects the newer look and w is the initial wie. wie changes to 1 once an input has been
// accepted, and DatenInForm shows the close button only while it is non-zero.
TEingContestStdBindung::TEingContestStdBindung(bool n, uint8_t w, bool beimEnde, TEingContStdCtrl* ctrl,
                                               QWidget* parent)
    : ThpForm(parent), wie(w), BeimEnde(beimEnde), Ctrl(ctrl), neu(n)
{
    BorderStyle = TFormBorderStyle::bsDialog;
    // The same id the Hilfe button passes to hpHilfeZeigen, so F1 and the button open the same
    // help page.
    setProperty("HelpContext", kDialogHilfeKontext);
    // Replaceable hooks: how the output menu pops up and which day counts as today for the
    // live-mode check.
    zeigeMenue = [](QMenu* m, const QPoint& p) { m->popup(p); };
    heute = [] { return ToDates::current().Today(); };
}

TEingContestStdBindung::~TEingContestStdBindung() = default;

// ---- wiring -----------------------------------------------------------------------------------------------------

void TEingContestStdBindung::verbinde()
{
    // The filter routes FocusIn and FocusOut of these edits to eventFilter. ePunktekm is null
    // unless the VHF card was built, and it is then skipped.
    fuerAlle<ThpEdit>({eDatumvon, eDatumbis, eZeitvon, eZeitbis, eLoc, ePunktekm},
                      [this](ThpEdit* e) { e->installEventFilter(this); });
    // DatenInForm blocks eDOK's signals while it sets the text, so only typing by the operator
    // reaches this handler.
    connect(eDOK, &QLineEdit::textChanged, this, [this] {
        // Contest 'U': the district answer follows the DOK typed.
        if (typ() != 'U' || !Ctrl || !Ctrl->kontext().aktdbContestKopf) return;
        TContestKopf k = Ctrl->kontext().aktdbContestKopf->getRecKopf();
        // A longer entry is cut to its first six characters before it reaches the header.
        k.setDOK(eDOK->text().left(6));
        Ctrl->kontext().aktdbContestKopf->setRec(k);
        TEingContStdCtrlZusatzRec rz;
        // The extension record is rebuilt from the header just written, so that the district
        // answer shown follows the new DOK.
        Ctrl->InitDatenRecZusatz(rz);
        DatenInFormZusatz(rz);
    });
    for (QRadioButton* rb : {rZeitOrt, rZeitUTC})
        connect(rb, &QRadioButton::clicked, this, [this] { formbau::markeLoeschen(grouputc); });
    connect(teilnahmeGruppe, &QButtonGroup::buttonClicked, this, [this] { eteilnahmeartClick(); });
    connect(btnregeln, &QPushButton::clicked, this, [this] {
        // The participation index is 0-based while the rules take the 1-based type: the third
        // button (index 2) shows the rules of type 3.
        if (Ctrl) Ctrl->zeigecontestregeln(uint8_t(teilnahmeIndex() + 1));
    });
    if (cwebabfrageName)
        connect(cwebabfrageName, &QCheckBox::clicked, this, [this] {
            if (Ctrl) Ctrl->HinweisWebabfrage();
        });
    if (clfdnummerauto)
        connect(clfdnummerauto, &QCheckBox::toggled, this, [this] {
            // The number edit is shown only when automatic numbering is off and the checkbox
            // itself is visible. The notice is skipped while DatenInForm sets the box, because it
            // raises sperrelfdhinweis.
            const bool sichtbar = !clfdnummerauto->isChecked() && !clfdnummerauto->isHidden();
            elfdNummer->setVisible(sichtbar);
            if (sichtbar && !sperrelfdhinweis) contestdienste::HinweisLfdNrAuto();
        });
    // Typing into the station text or picking a band clears the mark left by a failed check.
    connect(memogroupzusatz3, &QPlainTextEdit::textChanged, this, [this] { formbau::markeLoeschen(memogroupzusatz3); });
    if (eband) connect(eband, &QComboBox::currentIndexChanged, this, [this] { formbau::markeLoeschen(eband); });
    if (checkdok) connect(checkdok, &QCheckBox::clicked, this, [this] { checkdokClick(); });
    if (checklocmulti) connect(checklocmulti, &QCheckBox::clicked, this, [this] { checklocmultiClick(); });

    connect(btnstart, &QPushButton::clicked, this, [this] { btnstartClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnDruck, &QPushButton::clicked, this, [this] { btnDruckClick(); });
    connect(btnHilfe, &QPushButton::clicked, this, [] {
        // Only when the global help hook has been set; otherwise the button does nothing.
        if (hpHilfeZeigen) hpHilfeZeigen(kDialogHilfeKontext);
    });
    // Result 2 is neither start (1) nor accept (6), so the controller treats it as cancel.
    if (btnAbbruch) connect(btnAbbruch, &QPushButton::clicked, this, [this] { setModalResult(2); });
}

void TEingContestStdBindung::baueDruckmenue()
{
    // Items built by item() call DruckeContest with their kind and band 0. Items built by
    // eigenes() run their own handler instead: EDI may write one file per band, and CSV picks its
    // VHF variant. Each action gets an object name.
    druckwagpopup = new QMenu(this);
    druckwagpopup->setObjectName(QStringLiteral("druckwagpopup"));
    auto item = [this](const char* name, const QString& text, enumDruckContest art) {
        QAction* a = druckwagpopup->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, art] {
            // The ADIF export shows this notice first, and then the export call below runs.
            if (art == enumDruckContest::eDruckContest_ADIF)
                oMessages->hpWeiter(
                    QStringLiteral("Contest"), QStringLiteral("Exportdatei"),
                    QStringLiteral("Achtung: Bitte die Ausschreibung beachten, ob ADIF-Dateien erwünscht "
                                   "sind und akzeptiert werden."),
                    false);
            if (Ctrl) Ctrl->DruckeContest(art, QChar(0));
        });
        return a;
    };
    auto eigenes = [this](const char* name, const QString& text, void (TEingContestStdBindung::*klick)()) {
        QAction* a = druckwagpopup->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, klick] { (this->*klick)(); });
        return a;
    };
    auto trenner = [this](const char* name) {
        QAction* a = druckwagpopup->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    // The newer look says of the paper items that they print.
    const QString papier = neu ? QStringLiteral(" drucken") : QString();
    using E = enumDruckContest;
    DruckCabrillo = item("DruckCabrillo", QStringLiteral("Cabrillo-Datei (empfohlen)"), E::eDruckContest_Cabrillo);
    // Starts disabled. btnDruckClick sets every item's enabled state from the contest's Drucken
    // bits each time the menu is opened.
    DruckCabrillo->setEnabled(false);
    DruckSTF = item("DruckSTF", QStringLiteral("STF-Datei (empfohlen)"), E::eDruckContest_STF);
    DruckEDI = eigenes("DruckEDI", QStringLiteral("EDI-Datei (empfohlen)"), &TEingContestStdBindung::DruckEDIClick);
    // Separators are named like the items; N1 is among the entries that btnDruckClick hides on the
    // VHF card.
    N3 = trenner("N3");
    ELogGesamtdatei1 = item("ELogGesamtdatei1", QStringLiteral("E-Log Gesamtdatei"), E::eDruckContest_EGesamt);
    DruckELogDeckblatt = item("DruckELogDeckblatt", QStringLiteral("E-Log Deckblatt"), E::eDruckContest_ELogDeckblatt);
    DruckELogListe = item("DruckELogListe", QStringLiteral("E-Log QSO-Liste"), E::eDruckContest_EListe);
    DruckEBandliste = item("DruckEBandliste", QStringLiteral("E-Log Band-Liste"), E::eDruckContest_EBandliste);
    DruckEMultiliste = item("DruckEMultiliste", QStringLiteral("E-Log Multi-Checkliste"), E::eDruckContest_EMultiListe);
    N1 = trenner("N1");
    DruckADIF = item("DruckADIF", QStringLiteral("ADIF- Exportdatei der QSO-Liste"), E::eDruckContest_ADIF);
    DruckCSV =
        eigenes("DruckCSV", QStringLiteral("CSV- Exportdatei der QSO-Liste"), &TEingContestStdBindung::DruckCSVClick);
    N2 = trenner("N2");
    // In the newer look the paper items read, for example, "Papierlog - QSO-Liste drucken"; in the
    // classic look the suffix is empty.
    DruckPapierDeckblatt = item("DruckPapierDeckblatt", QStringLiteral("Papierlog - Deckblatt") + papier,
                                E::eDruckContest_PapierDeckblatt);
    DruckPapierListe =
        item("DruckPapierListe", QStringLiteral("Papierlog - QSO-Liste") + papier, E::eDruckContest_PapierListe);
    DruckPapierBandliste = item("DruckPapierBandliste", QStringLiteral("Papierlog - Band-Liste") + papier,
                                E::eDruckContest_PapierBandliste);
    DruckPapierMultiListe = item("DruckPapierMultiListe", QStringLiteral("Papierlog - Multi-Checkliste") + papier,
                                 E::eDruckContest_PapierMultiListe);
}

QHBoxLayout* TEingContestStdBindung::baueLayoutwahl(QWidget* parent)
{
    // The combo's items come from layoutwahlTexte, so its current index is the stored
    // layoutwahl_i. The caller places the returned row.
    cLayoutwahl = formbau::benannt(new QComboBox(parent), "cLayoutwahl");
    cLayoutwahl->addItems(layoutwahlTexte());
    auto* zeile = new QHBoxLayout;
    auto* l = formbau::label(parent, "lLayoutwahl", QStringLiteral("Layout:"));
    // With the label as buddy, the label's shortcut moves the focus into the combo.
    l->setBuddy(cLayoutwahl);
    zeile->addWidget(l);
    zeile->addWidget(cLayoutwahl, 1);
    return zeile;
}

void TEingContestStdBindung::fuelleParteifrage(QGroupBox* g)
{
    auto* v = new QVBoxLayout(g);
    Label4 = formbau::label(g, "Label4", QStringLiteral("Fühlen Sie sich als Contester?"));
    eHMja = formbau::benannt(new QRadioButton(QStringLiteral("ja"), g), "eHMja");
    eHMnein = formbau::benannt(new QRadioButton(QStringLiteral("nein"), g), "eHMnein");
    // This is only the initial state; DatenInFormZusatz sets both buttons from eHMja_c and
    // eHMnein_c.
    eHMja->setChecked(true);
    v->addWidget(Label4);
    v->addWidget(eHMja);
    v->addWidget(eHMnein);
}

void TEingContestStdBindung::fuelleStation(QGroupBox* g)
{
    auto* raster = new QGridLayout(g);
    lgroupzusatz3 = formbau::label(g, "lgroupzusatz3", QString());
    // The label, the second checkbox and the short edit start hidden; DatenInFormZusatz shows them
    // according to their _v flags.
    lgroupzusatz3->hide();
    memogroupzusatz3 = formbau::benannt(new QPlainTextEdit(g), "memogroupzusatz3");
    checkboxgroupzusatz3 =
        formbau::benannt(new QCheckBox(QStringLiteral("selbstgebauter Bausatz"), g), "checkboxgroupzusatz3");
    checkboxgroupzusatz3_2 =
        formbau::benannt(new QCheckBox(QStringLiteral("individuelles Unikat"), g), "checkboxgroupzusatz3_2");
    checkboxgroupzusatz3_2->hide();
    egroupzusatz3 = formbau::edit(g, "egroupzusatz3", 6, true);
    egroupzusatz3->hide();
    // The memo spans both columns in row 0, and the label and the short edit share row 3.
    raster->addWidget(memogroupzusatz3, 0, 0, 1, 2);
    raster->addWidget(checkboxgroupzusatz3, 1, 0, 1, 2);
    raster->addWidget(checkboxgroupzusatz3_2, 2, 0, 1, 2);
    raster->addWidget(lgroupzusatz3, 3, 0);
    raster->addWidget(egroupzusatz3, 3, 1);
}

QScrollArea* TEingContestStdBindung::rollbar(QWidget* inhalt)
{
    Inhalt = formbau::benannt(new QScrollArea(this), "Inhalt");
    Inhalt->setFrameShape(QFrame::NoFrame);
    // The contents stretch with the area. passeAnBildschirm measures the contents' size hint
    // through Inhalt to size the window.
    Inhalt->setWidgetResizable(true);
    Inhalt->setWidget(inhalt);
    return Inhalt;
}

// ---- size -------------------------------------------------------------------------------------------------------

void TEingContestStdBindung::passeAnBildschirm(const QRect& frei)
{
    // Title bar and borders of the window manager: as the frame measures them once shown, otherwise a
    // usual allowance.
    const int rahmenH = std::max(40, frameGeometry().height() - height());
    // Before the window is first shown, frame and widget size are equal, so the allowances of 40
    // and 8 pixels apply.
    const int rahmenB = std::max(8, frameGeometry().width() - width());
    const QSize inhalt = Inhalt->widget()->sizeHint();
    const int oben = Titelleiste ? Titelleiste->sizeHint().height() : 0;
    const int knoepfe = Knopfleiste->sizeHint().height();
    const int rollbalken = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int maxH = frei.height() - rahmenH;
    const int maxB = frei.width() - rahmenB;
    // A few pixels of slack keep the contents clear of the scroll area's edges.
    int h = oben + inhalt.height() + knoepfe + 8;
    int b = inhalt.width() + 8;
    // Contents higher than the room scroll: the width takes the scroll bar too.
    if (h > maxH) b += rollbalken;
    h = std::min(h, maxH);
    // The width is raised to the button bar's hint so that the buttons are not squeezed, but it
    // never exceeds the room.
    b = std::max(std::min(b, maxB), std::min(maxB, Knopfleiste->sizeHint().width()));
    resize(b, h);
    // Inside the room, frame included.
    const int x = std::clamp(this->x(), frei.left(), std::max(frei.left(), frei.left() + maxB - b));
    const int y = std::clamp(this->y(), frei.top(), std::max(frei.top(), frei.top() + maxH - h));
    move(x, y);
}

void TEingContestStdBindung::showEvent(QShowEvent* e)
{
    ThpForm::showEvent(e);
    // Showing the controls styles them (the bold group titles of the classic look); their layouts learn the new
    // sizes only from posted requests, which are handled before the window is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // availableGeometry excludes task bars and docks of that screen.
    if (QScreen* s = screen()) passeAnBildschirm(s->availableGeometry());
}

// ---- band rows and records --------------------------------------------------------------------------------------

void TEingContestStdBindung::BandZeilen()
{
    // Without a contest record and header there is nothing to place, and the rows keep their
    // state.
    if (!Ctrl || !Ctrl->kontext().aktContestRec || !Ctrl->kontext().aktdbContestKopf) return;
    const TContestRec& cr = Ctrl->rec();
    for (size_t n = 0; n < 7; ++n) {
        const int b = Ctrl->GetBandIndexZuZeile(int(n) + 1);
        // Slots 1..100 index BandArray from 0; other slots, and a code of 0, mean the row has no
        // band. All three columns are then hidden.
        const QChar code = b >= 1 && b <= 100 ? cr.BandArray[size_t(b - 1)] : QChar(0);
        const bool band = b > 0 && code.unicode() != 0;
        const QString name = band && oBaender ? oBaender->Code2BandName(code, true) : QString();
        // The multiplier column appears only for MultiPro 0 or 2 and only when multipliers are not
        // counted as points. The points column is hidden whenever multipliers are points.
        const bool multi = band && (cr.MultiPro == 0 || cr.MultiPro == 2) && !cr.MultiSindPunkte;
        const bool punkte = band && !cr.MultiSindPunkte;
        // A column's band label (the newer look has one for all three columns) and its value.
        const std::initializer_list<std::pair<QLabel*, bool>> spalten = {{lQSO[n], band},      {leQSO[n], band},
                                                                         {lMulti[n], multi},   {leMulti[n], multi},
                                                                         {lPunkte[n], punkte}, {lePunkte[n], punkte}};
        for (const auto& [l, sichtbar] : spalten)
            if (l) l->setVisible(sichtbar);
        fuerAlle<QLabel>({lQSO[n], lMulti[n], lPunkte[n]}, [&name](QLabel* l) { l->setText(name); });
    }
}

void TEingContestStdBindung::DatenInForm(const TEingContStdCtrlRec& r)
{
    // Run first, so the rows' visibility follows the current contest record before their values
    // are written.
    BandZeilen();
    eCall_->setText(r.eCall_s);
    eCall_->setEnabled(r.eCall_e);
    // A call that may not be changed is both disabled and read-only.
    eCall_->setReadOnly(!r.eCall_e);
    eSWL->setText(r.eSWL_s);
    eName->setText(r.eName_s);
    ecname->setText(r.ecname_s);
    eStrasse->setText(r.estrasse_s);
    ePLZ->setText(r.eplz_s);
    eOrt->setText(r.eort_s);
    eLand->setText(r.eLand_s);
    eEMail->setText(r.eemail_s);
    eLoc->setText(r.eLoc_s);
    // Signals are blocked so that filling the DOK does not run the contest-'U' handler, which
    // would write it straight into the header.
    eDOK->blockSignals(true);
    eDOK->setText(r.edok_s);
    eDOK->blockSignals(false);
    leDOK->setText(r.leDOK_s);
    eDatumvon->setText(r.edatumvon_s);
    eDatumbis->setText(r.edatumbis_s);
    eZeitvon->setText(r.ezeitvon_s);
    eZeitbis->setText(r.ezeitbis_s);
    if (groupProgramm) {
        eQSLw->setText(r.eqslw_s);
        eqslr->setText(r.eqslr_s);
        edatumauto->setChecked(r.edatumauto_c);
        ezeitauto->setChecked(r.ezeitauto_c);
        eaktrsts->setChecked(r.eaktrsts_c);
        eaktrstr->setChecked(r.eaktrstr_c);
        eBandauto->setChecked(r.eBandauto_c);
        edatumauto->setEnabled(r.eDatumauto_e);
        ezeitauto->setEnabled(r.ezeitauto_e);
        eBandauto->setEnabled(r.ebandauto_e);
        eaktrsts->setEnabled(r.eaktrsts_e);
        eaktrstr->setEnabled(r.eaktrstr_e);
        eBandauto->setVisible(r.ebandauto_v);
        cPrefixmenue->setChecked(r.cPrefixmenue_c);
        crstsnichtsperren->setChecked(r.crstsnichtsperren_c);
        cdoppelqso->setChecked(r.cdoppelqso_c);
        cwebabfrageLoc->setChecked(r.cwebabfrageLoc_c);
        cwebabfrageName->setChecked(r.cwebabfrageName_c);
        cwebabfrageLoc->setVisible(r.cwebabfrageLoc_v);
        cwebabfrageName->setVisible(r.cwebabfrageName_v);
        // sperrelfdhinweis keeps the toggled handler from raising the automatic-number notice
        // while the record is shown.
        sperrelfdhinweis = true;
        clfdnummerauto->setChecked(r.clfdnummerauto_c);
        elfdNummer->setVisible(!r.clfdnummerauto_c);
        sperrelfdhinweis = false;
        // An empty number is shown as "0".
        elfdNummer->setText(r.elfdnummer_s.isEmpty() ? QStringLiteral("0") : r.elfdnummer_s);
        groupProgramm->setVisible(!r.groupProgramm_notv);
    } else {
        programmeinstellungen(r, Rdummy);
    }
    rZeitOrt->setChecked(r.rZeitOrt_c);
    rZeitUTC->setChecked(r.rZeitUTC_c);
    // The newer look also hides a clock choice that cannot be changed.
    grouputc->setVisible(!r.grouputc_notv && (r.grouputc_e || !neu));
    grouputc->setEnabled(r.grouputc_e);
    rZeitOrt->setEnabled(r.rzeitort_e);
    rZeitUTC->setEnabled(r.rzeitutc_e);
    MemoImportDatei->setVisible(r.memoimportdatei_v);
    if (!r.memoimportdatei_datei.isEmpty()) {
        QFile f(r.memoimportdatei_datei);
        if (f.open(QIODevice::ReadOnly)) MemoImportDatei->setPlainText(QString::fromLatin1(f.readAll()));
    }
    if (!r.btnstart_s.isEmpty()) btnstart->setText(r.btnstart_s);
    eCallSuffix->setVisible(r.eCallSuffix_v);
    lCallsuffix->setVisible(r.lCallSuffix_v);
    eCallSuffix->setText(r.eCallsuffix_s);
    // The lock tells eteilnahmeartClick, should setting the buttons fire it, not to store anything
    // or apply the participation-type defaults.
    teilnahmeclicksperre = true;
    // Kept for DatenAusForm. The newer look hides the other types instead of disabling the field,
    // so the field's enabled state cannot report this.
    m_teilnahmeWaehlbar = r.eTeilnahmeart_e;
    setzeTeilnahme(r.eTeilnahmeart_ts, r.eTeilnahmeart_i, r.eTeilnahmeart_e);
    teilnahmeclicksperre = false;
    // The VHF card exists only when ePunktekm was built, and it is filled only for a VHF contest.
    if (ePunktekm && ukw()) {
        ePunktekm->setText(QString::number(r.punktepkm_i));
        eband->blockSignals(true);
        eband->clear();
        eband->addItems(r.tsukwbaender);
        // After clear and addItems the first item is current; a matching entry replaces it, and
        // with no match the first one stays.
        for (int i = 0; i < eband->count(); ++i)
            if (eband->itemText(i) == r.eband_s) eband->setCurrentIndex(i);
        eband->blockSignals(false);
        rEinmannUKW->setChecked(r.eeinmann_b);
        rMehrmannUKW->setChecked(!r.eeinmann_b);
        lGrossfeld->setText(r.lgrossfeld_s);
        llaender->setText(r.llaender_s);
        lgrossfeldcaption->setText(r.lgrossfeldcaption_s);
        lpunkteqso->setText(r.lpunkteqso_s);
        lverbindungen->setText(r.lverbindungen_s);
        lODX->setText(r.lodx_s);
        lgesamtentfernungUKW->setText(r.lgesamtentfernung_s);
        lgesamtpunkteukw->setText(r.lgesamtpunkte_s);
        checklocmulti->show();
        checklocmulti->setChecked(r.locmulti_b);
        checkdok->setChecked(r.checkdok_b);
        // The DOK checkbox is hidden when the call's district designation is already "DOK".
        checkdok->setVisible(!(Ctrl && Ctrl->getDOKBezeichnung(eCall_->text()) == QLatin1String("DOK")));
    }
    for (size_t n = 0; n < 7; ++n) {
        leQSO[n]->setText(r.leQSO_s[n]);
        leMulti[n]->setText(r.leMulti_s[n]);
        lePunkte[n]->setText(r.lePunkte_s[n]);
    }
    // Evaluation switches.
    fuerAlle<QLabel>({lMultiBand, lMultiMulti}, [&r](QLabel* l) { l->setEnabled(!r.KeineMultis); });
    for (size_t n = 0; n < 7; ++n)
        fuerAlle<QLabel>({lMulti[n], leMulti[n]}, [&r](QLabel* l) { l->setEnabled(!r.KeineMultis); });
    if (r.KeinePunkte) {
        fuerAlle<QLabel>({Label27, Label30}, [](QLabel* l) { l->hide(); });
        for (size_t n = 0; n < 7; ++n)
            fuerAlle<QLabel>({lPunkte[n], lePunkte[n]}, [](QLabel* l) { l->hide(); });
    }
    if (r.KeineQSOs) {
        Label10->hide();
        Label23->hide();
        for (size_t n = 0; n < 7; ++n) {
            lQSO[n]->hide();
            leQSO[n]->hide();
        }
    }
    lQSOtotal->setText(r.lQSOtotal_s);
    lMultitotal->setText(r.lMultitotal_s);
    lpunktetotal->setText(r.lpunktetotal_s);
    // The newer look shows the total points alone, without their unit.
    lpunktegesamt->setText(neu ? textVorBlank(r.lpunktegesamt_s) : r.lpunktegesamt_s);
    lpunktetotal->setVisible(r.lpunktetotal_v);
    lpunktegesamt->setVisible(r.lpunktegesamt_v);
    if (r.KeineMultisProBand) fuerAlle<QLabel>({lMultiBand, lMultiMulti}, [](QLabel* l) { l->hide(); });
    // The classic look keeps its buttons: the output kinds report missing data themselves. The newer one shows
    // those the record asks for; the close button once the log has been stored.
    if (neu) {
        btnDruck->setVisible(r.btnDruck_v);
        btnstart->setVisible(r.btnStart_v);
        btnOK->setVisible(wie != 0);
        // startBtnNichtaktivieren is raised by speichernUndZeigen, so that a re-display after
        // leaving a field does not pull the focus to a button.
        if (!startBtnNichtaktivieren) {
            if (r.btnStart_v) {
                btnstart->setDefault(true);
                btnstart->setFocus();
            } else if (wie != 0) {
                btnOK->setDefault(true);
                btnOK->setFocus();
            }
        }
        // At the end of a contest the close button reads "Beenden".
        btnOK->setText(BeimEnde ? QStringLiteral("Beenden") : QStringLiteral("Schließen"));
        ordneKnoepfe();
    }
    // Entry mode: the stored one, live entry only while the contest runs today.
    if (pqsolive) {
        QRadioButton* const modi[] = {rQSOEigen, rQSOlive, rQSONachtrag};
        // moduslive 0, 1 and 2 select own, live and later entry; any larger value falls back to
        // own entry.
        modi[r.moduslive <= 2 ? r.moduslive : 0]->setChecked(true);
        // Without the hook, today is 0.
        const int tag = heute ? heute() : 0;
        const ToDates* d = &ToDates::current();
        if (rQSOlive->isChecked()) {
            // Live entry stays only when the start date is not before today and the end date is
            // not after it. With both dates equal to today it stays; a start date of yesterday
            // switches to own entry. An empty date rules out neither case.
            const bool vorbei =
                !eDatumvon->text().isEmpty() && d->DateStringToDate(eDatumvon->text(), kDatumBild) < tag;
            const bool spaeter =
                !eDatumbis->text().isEmpty() && d->DateStringToDate(eDatumbis->text(), kDatumBild) > tag;
            if (vorbei || spaeter) rQSOEigen->setChecked(true);
        }
        // At the end of a contest the entry mode is not offered.
        pqsolive->setVisible(!BeimEnde);
    }
    // A stored choice outside 0..count-1 is clamped, so 5 selects the last item.
    cLayoutwahl->setCurrentIndex(std::clamp(r.layoutwahl_i, 0, cLayoutwahl->count() - 1));
    if (ePunktekm && ukw()) {
        // Sets the DOK caption from the checkbox that has just been filled, then starts the card's
        // map timer if there is one.
        checkdokClick();
        if (TimerInitKarte) TimerInitKarte->start();
    }
}

void TEingContestStdBindung::DatenAusForm(TEingContStdCtrlRec& r)
{
    // The date and time edits are completed first, so that the record receives the corrected texts
    // that the checks will see.
    eDatumvon->KorrekturDatumEingabe();
    eDatumbis->KorrekturDatumEingabe();
    eZeitvon->KorrekturZeitEingabe();
    eZeitbis->KorrekturZeitEingabe();
    if (groupProgramm) {
        r.eqslw_s = eQSLw->text();
        r.eqslr_s = eqslr->text();
        r.edatumauto_c = edatumauto->isChecked();
        r.ezeitauto_c = ezeitauto->isChecked();
        r.eaktrsts_c = eaktrsts->isChecked();
        r.eaktrstr_c = eaktrstr->isChecked();
        r.eBandauto_c = eBandauto->isChecked();
        r.eDatumauto_e = edatumauto->isEnabled();
        r.ezeitauto_e = ezeitauto->isEnabled();
        r.ebandauto_e = eBandauto->isEnabled();
        r.eaktrsts_e = eaktrsts->isEnabled();
        r.eaktrstr_e = eaktrstr->isEnabled();
        r.ebandauto_v = !eBandauto->isHidden();
        r.cPrefixmenue_c = cPrefixmenue->isChecked();
        r.crstsnichtsperren_c = crstsnichtsperren->isChecked();
        r.cdoppelqso_c = cdoppelqso->isChecked();
        r.cwebabfrageLoc_c = cwebabfrageLoc->isChecked();
        r.cwebabfrageName_c = cwebabfrageName->isChecked();
        r.cwebabfrageLoc_v = !cwebabfrageLoc->isHidden();
        r.cwebabfrageName_v = !cwebabfrageName->isHidden();
        r.clfdnummerauto_c = clfdnummerauto->isChecked();
        r.clfdnummerauto_v = !clfdnummerauto->isHidden();
        r.elfdnummer_s = elfdNummer->text();
        r.groupProgramm_notv = groupProgramm->isHidden();
    } else {
        // Without a program group, the settings parked in Rdummy by DatenInForm are returned
        // unchanged.
        programmeinstellungen(Rdummy, r);
    }
    r.eCall_s = eCall_->text();
    r.eCall_e = eCall_->isEnabled();
    r.eSWL_s = eSWL->text();
    r.eName_s = eName->text();
    r.ecname_s = ecname->text();
    r.estrasse_s = eStrasse->text();
    r.eplz_s = ePLZ->text();
    r.eort_s = eOrt->text();
    r.eLand_s = eLand->text();
    r.eemail_s = eEMail->text();
    r.eLoc_s = eLoc->text();
    r.edok_s = eDOK->text();
    r.leDOK_s = leDOK->text();
    r.edatumvon_s = eDatumvon->text();
    r.edatumbis_s = eDatumbis->text();
    r.ezeitvon_s = eZeitvon->text();
    r.ezeitbis_s = eZeitbis->text();
    r.rZeitOrt_c = rZeitOrt->isChecked();
    r.rZeitUTC_c = rZeitUTC->isChecked();
    r.grouputc_notv = grouputc->isHidden();
    r.grouputc_e = grouputc->isEnabled();
    r.rzeitort_e = rZeitOrt->isEnabled();
    r.rzeitutc_e = rZeitUTC->isEnabled();
    r.memoimportdatei_v = !MemoImportDatei->isHidden();
    r.btnstart_s = btnstart->text();
    r.eCallSuffix_v = !eCallSuffix->isHidden();
    r.lCallSuffix_v = !lCallsuffix->isHidden();
    r.eCallsuffix_s = eCallSuffix->text();
    // The newer look shows a fixed participation type by hiding the others instead of disabling them: the switch
    // is the one of the record shown, so that a type still to be chosen is asked for.
    r.eTeilnahmeart_e = neu ? m_teilnahmeWaehlbar : teilnahmeFeld->isEnabled();
    r.eTeilnahmeart_i = teilnahmeIndex();
    if (ePunktekm && ukw()) {
        // An entry that is not a number leaves the record's points per km as they were.
        if (istZahl(ePunktekm->text())) r.punktepkm_i = zahl(ePunktekm->text());
        r.eband_s = eband->currentText();
        r.eeinmann_b = !rMehrmannUKW->isChecked();
        r.locmulti_b = checklocmulti->isChecked();
        r.checkdok_b = checkdok->isChecked();
    }
    // The inverse of the mapping in DatenInForm: live 1, later entry 2, otherwise 0.
    if (pqsolive) r.moduslive = rQSOlive->isChecked() ? 1 : rQSONachtrag->isChecked() ? 2 : 0;
    r.layoutwahl_i = cLayoutwahl->currentIndex();
    // Only ever set to true here; for the classic look the record keeps whatever it held before.
    if (neu) r.neuesLayout = true;
}

void TEingContestStdBindung::DatenInFormZusatz(const TEingContStdCtrlZusatzRec& rz)
{
    // The groups' visibility is settled first, then the controls inside them are filled.
    zeigeZusatzgruppen(rz);
    eHMja->setVisible(rz.eHMja_v);
    eHMnein->setVisible(rz.eHMnein_v);
    eHMja->setChecked(rz.eHMja_c);
    eHMnein->setChecked(rz.eHMnein_c);
    Label4->setText(rz.label4_s);
    Label15->setText(rz.label15_s);
    Label16->setText(rz.label16_s);
    eJahre->setText(rz.ejahre_s);
    // A length of 0 or less leaves the edit's current maximum length in place.
    if (rz.ejahre_zlaenge > 0) eJahre->setMaxLength(rz.ejahre_zlaenge);
    if (!rz.memogroupzusatz3_datei.isEmpty() && QFile::exists(rz.memogroupzusatz3_datei))
        memogroupzusatz3->setPlainText(
            contestdienste::ladeTextDatei(rz.memogroupzusatz3_datei).join(QLatin1Char('\n')));
    // An explicit text in the record takes precedence over the file loaded just above.
    if (!rz.memogroupzusatz3_s.isEmpty()) memogroupzusatz3->setPlainText(rz.memogroupzusatz3_s);
    checkboxgroupzusatz3->setVisible(rz.checkboxgroupzusatz3_v);
    checkboxgroupzusatz3->setChecked(rz.checkboxgroupzusatz3_c);
    checkboxgroupzusatz3_2->setVisible(rz.checkboxgroupzusatz3_2_v);
    checkboxgroupzusatz3_2->setChecked(rz.checkboxgroupzusatz3_2_c);
    // The report options are touched only when the record carries them. Without a program group
    // they are parked in RZdummy for DatenAusFormZusatz.
    if (rz.mitRST) {
        if (groupProgramm) {
            eaktrsts->setVisible(rz.eaktrsts_v);
            eaktrstr->setVisible(rz.eaktrstr_v);
            crstsnichtsperren->setVisible(rz.crstsnichtsperren_v);
            eaktrsts->setChecked(rz.eaktrsts_c);
            eaktrstr->setChecked(rz.eaktrstr_c);
            crstsnichtsperren->setChecked(rz.crstsnichtsperren_c);
        } else {
            rstVorgaben(rz, RZdummy);
        }
    }
    rZusatz21->setChecked(rz.rZusatz21_c);
    rZusatz22->setChecked(rz.rZusatz22_c);
    rZusatz23->setChecked(rz.rZusatz23_c);
    rZusatz21->setText(rz.rZusatz21_s);
    rZusatz22->setText(rz.rZusatz22_s);
    // The newer look keeps its own caption for the third choice.
    if (!neu) rZusatz23->setText(rz.rZusatz23_s);
    rZusatz23->setVisible(rz.rZusatz23_v);
    Label12->setVisible(rz.label12_v);
    // Label13 is checked for null here because it is not built in every look.
    if (Label13) Label13->setVisible(rz.label13_v);
    eLizdatum->setText(rz.eLizDatum_s);
    lgroupzusatz3->setVisible(rz.lgroupzusatz3_v);
    egroupzusatz3->setVisible(rz.egroupzusatz3_v);
    lgroupzusatz3->setText(rz.lgroupzusatz3_s);
    egroupzusatz3->setText(rz.egroupzusatz3_s);
    // The district caption is taken from the extension only when the record says MitDOK.
    if (rz.MitDOK) leDOK->setText(rz.leDOK_s);
    if (eTRX && ukw()) {
        eTRX->setText(rz.ukw_trx_s);
        ePwr->setText(rz.ukw_pwr_s);
        eAnt->setText(rz.ukw_ant_s);
        ehoehegrund->setText(QString::number(rz.ukw_hoehegrund_i));
        ehoehenn->setText(QString::number(rz.ukw_hoehenn_i));
    }
}

void TEingContestStdBindung::DatenAusFormZusatz(TEingContStdCtrlZusatzRec& rz)
{
    // The classic look shows the groups as the record asks and hands their state back; the newer look's cards
    // follow the record and give nothing back.
    if (!neu) {
        // Only the classic look reports its group state back, so in the newer look these fields
        // keep the values of the record passed in.
        rz.GroupFrage_v = !GroupFrage->isHidden();
        rz.GroupFrage_s = GroupFrage->title();
        rz.GroupZusatz_v = !groupZusatz->isHidden();
        rz.GroupZusatz3_v = !groupzusatz3->isHidden();
        rz.GroupZusatz3_s = groupzusatz3->title();
        rz.GroupZusatz2_v = !GroupZusatz2->isHidden();
        rz.GroupboxDatum_v = !groupboxdatum->isHidden();
        rz.rZusatz23_s = rZusatz23->text();
        rz.label13_v = !Label13->isHidden();
    }
    rz.eHMja_v = !eHMja->isHidden();
    rz.eHMnein_v = !eHMnein->isHidden();
    rz.eHMja_c = eHMja->isChecked();
    rz.eHMnein_c = eHMnein->isChecked();
    rz.label4_s = Label4->text();
    rz.label15_s = Label15->text();
    rz.label16_s = Label16->text();
    rz.ejahre_s = eJahre->text();
    rz.memogroupzusatz3_s = memogroupzusatz3->toPlainText();
    rz.checkboxgroupzusatz3_v = !checkboxgroupzusatz3->isHidden();
    rz.checkboxgroupzusatz3_c = checkboxgroupzusatz3->isChecked();
    rz.checkboxgroupzusatz3_2_v = !checkboxgroupzusatz3_2->isHidden();
    rz.checkboxgroupzusatz3_2_c = checkboxgroupzusatz3_2->isChecked();
    rz.rZusatz21_c = rZusatz21->isChecked();
    rz.rZusatz22_c = rZusatz22->isChecked();
    rz.rZusatz23_c = rZusatz23->isChecked();
    rz.rZusatz21_s = rZusatz21->text();
    rz.rZusatz22_s = rZusatz22->text();
    rz.rZusatz23_v = !rZusatz23->isHidden();
    rz.label12_v = !Label12->isHidden();
    rz.eLizDatum_s = eLizdatum->text();
    rz.lgroupzusatz3_v = !lgroupzusatz3->isHidden();
    rz.egroupzusatz3_v = !egroupzusatz3->isHidden();
    rz.lgroupzusatz3_s = lgroupzusatz3->text();
    rz.egroupzusatz3_s = egroupzusatz3->text();
    rz.leDOK_s = leDOK->text();
    // Without a program group, the report options parked by DatenInFormZusatz are handed back
    // unchanged.
    if (rz.mitRST && !groupProgramm) rstVorgaben(RZdummy, rz);
    if (eTRX && ukw()) {
        rz.ukw_trx_s = eTRX->text();
        rz.ukw_pwr_s = ePwr->text();
        rz.ukw_ant_s = eAnt->text();
        // Heights that are not numbers leave the record's previous values.
        if (istZahl(ehoehegrund->text())) rz.ukw_hoehegrund_i = zahl(ehoehegrund->text());
        if (istZahl(ehoehenn->text())) rz.ukw_hoehenn_i = zahl(ehoehenn->text());
    }
}

// ---- marks ------------------------------------------------------------------------------------------------------

QWidget* TEingContestStdBindung::feld(const QString& name) const
{
    // Maps the component names used by the check rules to widgets. Both "groupteilnahmeart" and
    // "ScrollBoxTeilnahmeart" mean the participation frame. An entry whose widget was not built
    // holds null.
    const std::initializer_list<std::pair<const char*, QWidget*>> felder = {{"eName", eName},
                                                                            {"eDatumvon", eDatumvon},
                                                                            {"eDatumbis", eDatumbis},
                                                                            {"eZeitvon", eZeitvon},
                                                                            {"eZeitbis", eZeitbis},
                                                                            {"eCall_", eCall_},
                                                                            {"eDOK", eDOK},
                                                                            {"ecname", ecname},
                                                                            {"eStrasse", eStrasse},
                                                                            {"ePLZ", ePLZ},
                                                                            {"eOrt", eOrt},
                                                                            {"eLoc", eLoc},
                                                                            {"eEMail", eEMail},
                                                                            {"grouputc", grouputc},
                                                                            {"eteilnahmeart", teilnahmeFeld},
                                                                            {"groupteilnahmeart", teilnahmeRahmen},
                                                                            {"ScrollBoxTeilnahmeart", teilnahmeRahmen},
                                                                            {"elfdNummer", elfdNummer},
                                                                            {"eJahre", eJahre},
                                                                            {"memogroupzusatz3", memogroupzusatz3},
                                                                            {"eband", eband}};
    for (const auto& [n, w] : felder)
        if (name == QLatin1String(n)) return w;
    // An unknown name gives null, so markiere and fokussiere then do nothing.
    return nullptr;
}

void TEingContestStdBindung::markiere(const QString& name)
{
    if (QWidget* w = feld(name)) formbau::markieren(w);
}

void TEingContestStdBindung::fokussiere(const QString& name)
{
    QWidget* w = feld(name);
    if (!w) return;
    // The participation list takes the focus on its first button.
    if (w == teilnahmeFeld)
        for (QAbstractButton* b : teilnahmeGruppe->buttons())
            if (!b->isHidden()) {
                b->setFocus();
                return;
            }
    w->setFocus();
}

bool TEingContestStdBindung::istMarkiert(const QString& name) const
{
    return formbau::markiert(feld(name));
}

// ---- handlers ---------------------------------------------------------------------------------------------------

void TEingContestStdBindung::datumZeitVerlassen(ThpEdit* e, bool datum, const QString& beimEintritt, uint8_t bit)
{
    // The bit tells the shared handler which value was left: 1 from date, 2 to date, 4 from time,
    // 8 to time.
    formbau::datumZeitVerlassen(Ctrl, e, datum, beimEintritt, bit);
}

bool TEingContestStdBindung::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        // The text on entry is kept, so that leaving the edit can compare it with what was typed.
        if (o == eDatumvon) datumvonenter = eDatumvon->text();
        if (o == eDatumbis) datumbisenter = eDatumbis->text();
        if (o == eZeitvon) zeitvonenter = eZeitvon->text();
        if (o == eZeitbis) zeitbisenter = eZeitbis->text();
    } else if (e->type() == QEvent::FocusOut) {
        // In the newer look the date edits only complete what was typed: leaving them marks no date as fixed.
        if (o == eDatumvon) {
            if (neu)
                eDatumvon->KorrekturDatumEingabe();
            else
                datumZeitVerlassen(eDatumvon, true, datumvonenter, 1);
        }
        if (o == eDatumbis) {
            if (neu)
                eDatumbis->KorrekturDatumEingabe();
            else
                datumZeitVerlassen(eDatumbis, true, datumbisenter, 2);
        }
        if (o == eZeitvon) datumZeitVerlassen(eZeitvon, false, zeitvonenter, 4);
        if (o == eZeitbis) datumZeitVerlassen(eZeitbis, false, zeitbisenter, 8);
        // On the VHF card, leaving the locator or the points per km stores both records and shows
        // them again, so that the evaluation follows at once.
        if ((o == eLoc || o == ePunktekm) && ePunktekm && ukw()) speichernUndZeigen();
    }
    // The event is not consumed; the edits still receive it.
    return ThpForm::eventFilter(o, e);
}

void TEingContestStdBindung::speichernUndZeigen()
{
    if (!Ctrl) return;
    // The flag is lowered only after SpeichernUndInit has returned, so the re-display it triggers
    // keeps the focus where the operator is.
    startBtnNichtaktivieren = true;
    Ctrl->SpeichernUndInit();
    startBtnNichtaktivieren = false;
}

void TEingContestStdBindung::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // The key is accepted so that the base form does not close the dialog on its own. Yes runs
        // the checked accept path, and no closes with result 2.
        e->accept();
        if (oMessages->hpJaNeinFrage(QString(), QString(), QStringLiteral("Änderungen übernehmen?"), false))
            btnOKClick();
        else
            setModalResult(2);
        return;
    }
    ThpForm::keyPressEvent(e);
}

void TEingContestStdBindung::uebernehmen(bool mitPruefung, bool vonDruck, bool vonStart)
{
    // Without a controller, or with mitPruefung false, the checks are skipped and the input is
    // taken as it is.
    if (Ctrl && mitPruefung) {
        TEingContStdCtrlRec r;
        TEingContStdCtrlZusatzRec rz;
        DatenAusForm(r);
        DatenAusFormZusatz(rz);
        // A failed rule returns before any modal result is set, so the dialog stays open with the
        // offending control marked.
        if (!Ctrl->CheckEingabe(r, rz, vonDruck, vonStart, BeimEnde)) return;
        if (!Ctrl->CheckEingabeZusatz(r, rz)) return;
        // Collected entries (the controller collects them for the newer look) are listed together.
        if (!BeimEnde && Ctrl->ZeigeFehler()) {
            setModalResult(0);
            return;
        }
    }
    // wie 1 marks that an input has been accepted; DatenInForm then offers the close button.
    wie = 1;
    // A call from the output menu sets no result, so the dialog stays open while the menu is used.
    if (vonStart)
        setModalResult(1);
    else if (!vonDruck)
        setModalResult(6);
    if (Ctrl) {
        // The rules record is rebuilt from the stored header and the band rows follow it.
        Ctrl->initContestRec(wie);
        BandZeilen();
    }
}

// Accepts the input and closes with result 6. In the newer look at the end of a contest, the
// checks are skipped.
void TEingContestStdBindung::btnOKClick()
{
    // At the end of a contest the newer look closes without checks.
    uebernehmen(!(neu && BeimEnde), false, false);
}

// Checks the input fully and closes with result 1, which tells the controller to start.
void TEingContestStdBindung::btnstartClick()
{
    uebernehmen(true, false, true);
}

void TEingContestStdBindung::eteilnahmeartClick()
{
    // The index is read before any refresh, because later steps pass it on as the chosen type.
    const int index = teilnahmeIndex();
    // Only a click by the operator stores anything; a call while DatenInForm sets the buttons
    // skips straight to the refresh below.
    if (!teilnahmeclicksperre) {
        // The newer look stores the type of a new log in its header at once.
        if (neu && wie == 0 && Ctrl && Ctrl->kontext().aktdbContestKopf) {
            TdbContest& kt = *Ctrl->kontext().aktdbContestKopf;
            TContestKopf k = kt.getRecKopf();
            // The header stores the 1-based type, e.g. index 0 as type 1.
            k.setTeilnahmeart(uint8_t(index + 1));
            kt.setRec(k);
        }
        // Stores without checks and, as an output call would, without setting a modal result, so
        // the dialog stays open.
        uebernehmen(false, true, false);
    }
    formbau::markeLoeschen(teilnahmeRahmen);
    if (!Ctrl) return;
    Ctrl->initContestRec(1);
    BandZeilen();
    QString dok = leDOK->text(), dv = eDatumvon->text(), db = eDatumbis->text(), zv = eZeitvon->text(),
            zb = eZeitbis->text();
    // The controller may change the district caption, dates and times for the chosen type, and
    // they are written back into the edits.
    Ctrl->Anpassung_nach_AuswahlTeilnahmeArt(index, dok, dv, db, zv, zb, teilnahmeclicksperre);
    BandZeilen();
    leDOK->setText(dok);
    eDatumvon->setText(dv);
    eDatumbis->setText(db);
    eZeitvon->setText(zv);
    eZeitbis->setText(zb);
}

// ---- output menu ------------------------------------------------------------------------------------------------

void TEingContestStdBindung::btnDruckClick()
{
    // The input is stored with checks but without closing; the menu is built and shown afterwards.
    uebernehmen(true, true, false);
    const bool ukwKarte = ePunktekm && ukw();
    // The VHF card offers only its lists and files.
    if (ePunktekm)
        for (QAction* a :
             {DruckCabrillo, DruckSTF, DruckPapierDeckblatt, DruckELogDeckblatt, DruckELogListe, DruckEBandliste,
              DruckEMultiliste, DruckPapierBandliste, DruckPapierMultiListe, ELogGesamtdatei1, N1})
            a->setVisible(!ukwKarte);
    // Each item is enabled by its bit in the contest's Drucken set; for example, bit 4 enables
    // ADIF. Without a controller the set is empty and all these items are disabled.
    const TByteSet d = Ctrl ? Ctrl->rec().Drucken : TByteSet();
    const std::initializer_list<std::pair<QAction*, int>> bits = {{DruckELogDeckblatt, 1},
                                                                  {DruckELogListe, 2},
                                                                  {DruckSTF, 3},
                                                                  {DruckADIF, 4},
                                                                  {DruckPapierDeckblatt, 5},
                                                                  {DruckPapierListe, 6},
                                                                  {DruckPapierBandliste, 7},
                                                                  {DruckPapierMultiListe, 8},
                                                                  {DruckCabrillo, 9},
                                                                  {DruckEBandliste, 10},
                                                                  {DruckEMultiliste, 12},
                                                                  {DruckEDI, 13}};
    for (const auto& [a, bit] : bits)
        a->setEnabled(d.test(size_t(bit)));
    // A VHF contest always offers the paper QSO list, EDI and ADIF, whatever the bits say.
    if (ukwKarte)
        for (QAction* a : {DruckPapierListe, DruckEDI, DruckADIF})
            a->setEnabled(true);
    // A file the contest does not take is not recommended: its greyed item drops "(empfohlen)".
    const std::initializer_list<std::pair<QAction*, const char*>> dateien = {
        {DruckCabrillo, "Cabrillo-Datei"}, {DruckSTF, "STF-Datei"}, {DruckEDI, "EDI-Datei"}};
    for (const auto& [a, text] : dateien)
        a->setText(QString::fromLatin1(text) + (a->isEnabled() ? QStringLiteral(" (empfohlen)") : QString()));
    ELogGesamtdatei1->setEnabled(true);
    DruckCSV->setEnabled(true);
    // At the button: its top left corner, in the newer look the right end of its top edge.
    zeigeMenue(druckwagpopup, btnDruck->mapToGlobal(QPoint(neu ? btnDruck->width() : 0, 0)));
}

void TEingContestStdBindung::DruckCSVClick()
{
    // The VHF card selects the VHF variant of the CSV export.
    if (Ctrl)
        Ctrl->DruckeContest(ePunktekm && ukw() ? enumDruckContest::eDruckContest_CSV_UKW
                                               : enumDruckContest::eDruckContest_CSV,
                            QChar(0));
}

void TEingContestStdBindung::DruckEDIClick()
{
    if (!Ctrl) return;
    // Without an extension database the default extension record is used.
    TContestKopfZus zus;
    if (Ctrl->kontext().aktdbContestKopfZus) Ctrl->kontext().aktdbContestKopfZus->getRecKopfZus(zus);
    // A single EDI file is written unless this is the VHF card of a VHF contest whose extension
    // asks for band numbers and a header is present.
    if (!ePunktekm || !ukw() || !zus.ukwmitbandnr() || !Ctrl->kontext().aktdbContestKopf) {
        Ctrl->DruckeContest(enumDruckContest::eDruckContest_EDI, QChar(0));
        return;
    }
    // One file per band: at each change of the band in the order of key 11.
    const int nummer = Ctrl->kontext().aktdbContestKopf->getRecKopf().Nummer();
    std::vector<QChar> baender;
    {
        // Scoped so that the QSO table is closed before the files are written.
        TdbContest qsos(enumContest::eContestQSO, nummer, eTreiberSQLite);
        int vorher = -1;
        // Example: band codes 2, 2, 5 in key-11 order give two calls, one for band 2 and one for
        // band 5.
        for (bool ok = qsos.Erste(11, eDBLimitAll, QString()); ok; ok = qsos.Naechste(true, true)) {
            const int b = qsos.iRecContestQSO.Bandcode();
            if (b != vorher) baender.push_back(QChar(char16_t(b)));
            vorher = b;
        }
    }
    for (QChar b : baender)
        Ctrl->DruckeContest(enumDruckContest::eDruckContest_EDI, b);
}

// ---- the VHF card -----------------------------------------------------------------------------------------------

void TEingContestStdBindung::checkdokClick()
{
    // Checked, the caption is "DOK"; unchecked, it is the call's own district designation from the
    // controller.
    if (checkdok->isChecked())
        leDOK->setText(QStringLiteral("DOK"));
    else if (Ctrl)
        leDOK->setText(Ctrl->getDOKBezeichnung(eCall_->text()));
}

void TEingContestStdBindung::checklocmultiClick()
{
    const ToStrings& s = ToStrings::current();
    auto zahlAus = [&s](const QLabel* l) {
        // A label that does not hold a number counts as 0.
        try {
            return s.StrToInt(l->text().trimmed());
        } catch (const std::exception&) {
            return 0;
        }
    };
    const int punkteProKm =
        Ctrl && Ctrl->kontext().aktdbContestKopf ? Ctrl->kontext().aktdbContestKopf->getRecKopf().PunktepKm() : 0;
    // The distance is held as long long, so the products below are computed in 64 bits.
    const long long km = zahlAus(lgesamtentfernungUKW);
    // Example: 1234 km at 2 points per km with 15 multipliers gives 37020 points; unchecked, the
    // same card gives 2468.
    if (checklocmulti->isChecked()) {
        lgrossfeldcaption->setText(QStringLiteral("Gearbeitete Multi:"));
        lgesamtpunkteukw->setText(QString::number(km * punkteProKm * zahlAus(lGrossfeld)));
    } else {
        lgrossfeldcaption->setText(QStringLiteral("Gearbeitete Großfelder:"));
        lgesamtpunkteukw->setText(QString::number(km * punkteProKm));
    }
}

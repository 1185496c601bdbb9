/*
 * Builds the classic contest configuration dialog and fills in the look-specific hooks of the
 * binding. The constructor calls baue, which creates every group and control on Panel1 and
 * arranges them in three columns inside a scroll area above a fixed button row. It then calls
 * verbinde and sets the window title. Most contest-specific groups start hidden, and
 * zeigeZusatzgruppen shows them according to the control record's flags. setzeTeilnahme rebuilds
 * the participation radio buttons for each new list, and teilnahmeIndex reads the checked one back
 * by its button id.
 */
#include "app/EingContestStdForm.h"

#include "app/FormBau.h"
#include "app/Programmstart.h"
#include "ui/hpEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Makes a named group box; with fett the title is bold, and the style sheet's second rule keeps
// every control inside the box at normal weight.
QGroupBox* gruppe(QWidget* parent, const char* name, const QString& caption, bool fett = true)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    if (fett) g->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } QGroupBox * { font-weight: normal; }"));
    return g;
}
using formbau::benannt;
using formbau::label;

} // namespace

// Factory for the classic look: creates the form bound to ctrl and hands ownership to the caller.
std::unique_ptr<IEingContStdForm> klassischeEingContestForm(TEingContStdCtrl& ctrl, uint8_t wie, bool beimEnde)
{
    return std::make_unique<TEingContestStdForm>(wie, beimEnde, &ctrl);
}

TEingContestStdForm::TEingContestStdForm(uint8_t w, bool beimEnde, TEingContStdCtrl* ctrl, QWidget* parent)
    : TEingContestStdBindung(false, w, beimEnde, ctrl, parent)
{
    setObjectName(QStringLiteral("EingContestStdForm"));
    // baue must come before verbinde, because the control members stay null until baue creates
    // them.
    baue();
    verbinde();
    // Without a control object the caption is empty, and the title shows only the quotes and the
    // suffix.
    const QString dc = Ctrl ? Ctrl->rec().Druckcaption : QString();
    setWindowTitle(QLatin1Char('"') + dc + QStringLiteral("\"  Contest-Konfiguration"));
    // At the end of a contest Beenden becomes the default, starting and cancelling are hidden, and
    // the suffix is dropped: caption ABC gives "ABC" instead of "ABC"  Contest-Konfiguration.
    if (BeimEnde) {
        btnOK->setDefault(true);
        btnstart->hide();
        btnAbbruch->hide();
        setWindowTitle(QLatin1Char('"') + dc + QLatin1Char('"'));
    }
}

TEingContestStdForm::~TEingContestStdForm() = default;

void TEingContestStdForm::baue()
{
    // Shortcut that creates every edit with this form as parent and passes maxLen and upper
    // through to formbau::edit.
    auto edit = [this](const char* name, int maxLen, bool upper) { return formbau::edit(this, name, maxLen, upper); };
    auto* haupt = new QVBoxLayout(this);
    // No outer margins, so the scroll area and the button bar reach the window edges; the button
    // bar later copies the inner grid's margins instead.
    haupt->setContentsMargins(0, 0, 0, 0);
    Panel1 = benannt(new QWidget(this), "Panel1");
    // raster holds the three columns, and Panel1 becomes the scrolled content.
    auto* raster = new QGridLayout(Panel1);

    // Contest
    groupallgemein = gruppe(Panel1, "groupallgemein", QStringLiteral("Angaben zum Contest"));
    {
        auto* g = new QGridLayout(groupallgemein);
        eName = edit("eName", 25, false);
        eDatumvon = edit("eDatumvon", 10, false);
        eDatumbis = edit("eDatumbis", 10, false);
        eZeitvon = edit("eZeitvon", 5, false);
        eZeitbis = edit("eZeitbis", 5, false);
        btnregeln = benannt(new QPushButton(QStringLiteral("Regeln"), groupallgemein), "btnregeln");
        g->addWidget(label(groupallgemein, nullptr, QStringLiteral("Contestname:")), 0, 0);
        // The name spans columns 1 to 3, so the rules button sits at the far right of the first
        // row.
        g->addWidget(eName, 0, 1, 1, 3);
        g->addWidget(btnregeln, 0, 4);
        g->addWidget(label(groupallgemein, nullptr, QStringLiteral("Datum, von")), 1, 0);
        g->addWidget(eDatumvon, 1, 1);
        g->addWidget(label(groupallgemein, nullptr, QStringLiteral("bis")), 1, 2);
        g->addWidget(eDatumbis, 1, 3);
        g->addWidget(label(groupallgemein, nullptr, QStringLiteral("UTC, von")), 2, 0);
        g->addWidget(eZeitvon, 2, 1);
        g->addWidget(label(groupallgemein, nullptr, QStringLiteral("bis")), 2, 2);
        g->addWidget(eZeitbis, 2, 3);
        for (ThpEdit* e : {eDatumvon, eDatumbis, eZeitvon, eZeitbis}) {
            // Each date and time edit gets its minimum width from a sample one character longer
            // than its maximum length (11 characters for the 10-character dates, 6 for the
            // 5-character times), plus 12 pixels.
            const QString muster =
                e == eDatumvon || e == eDatumbis ? QStringLiteral("00.00.00000") : QStringLiteral("00:000");
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(muster) + 12);
        }
    }
    // Evaluation
    GroupAuswertung = gruppe(Panel1, "GroupAuswertung", QStringLiteral("Auswertung"));
    {
        auto* g = new QGridLayout(GroupAuswertung);
        Label10 = label(GroupAuswertung, "Label10", QStringLiteral("Band"), true);
        Label23 = label(GroupAuswertung, "Label23", QStringLiteral("QSO"), true);
        lMultiBand = label(GroupAuswertung, "lMultiBand", QStringLiteral("Band"), true);
        lMultiMulti = label(GroupAuswertung, "lMultiMulti", QStringLiteral("Multi"), true);
        Label27 = label(GroupAuswertung, "Label27", QStringLiteral("Band"), true);
        Label30 = label(GroupAuswertung, "Label30", QStringLiteral("Punkte"), true);
        // Row 0 is the header, and the six captions fill columns 0 to 5.
        const QList<QLabel*> kopf = {Label10, Label23, lMultiBand, lMultiMulti, Label27, Label30};
        for (int i = 0; i < kopf.size(); ++i)
            g->addWidget(kopf[i], 0, i);
        // Seven band rows fill grid rows 1 to 7. Object names count from 1, so n = 0 gives lQSO1,
        // leQSO1 and so on. The l* labels sit under the Band captions, and the le* value labels
        // are right aligned.
        for (int n = 0; n < 7; ++n) {
            const QByteArray s = QByteArray::number(n + 1);
            lQSO[n] = label(GroupAuswertung, ("lQSO" + s).constData(), QString());
            leQSO[n] = label(GroupAuswertung, ("leQSO" + s).constData(), QString());
            lMulti[n] = label(GroupAuswertung, ("lMulti" + s).constData(), QString());
            leMulti[n] = label(GroupAuswertung, ("leMulti" + s).constData(), QString());
            lPunkte[n] = label(GroupAuswertung, ("lPunkte" + s).constData(), QString());
            lePunkte[n] = label(GroupAuswertung, ("lePunkte" + s).constData(), QString());
            const QList<QLabel*> zeile = {lQSO[n], leQSO[n], lMulti[n], leMulti[n], lPunkte[n], lePunkte[n]};
            for (int i = 0; i < zeile.size(); ++i)
                g->addWidget(zeile[i], n + 1, i);
            for (QLabel* l : {leQSO[n], leMulti[n], lePunkte[n]})
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // The totals go in row 8, below the seven band rows; the overall score in row 9 spans
        // columns 3 to 5 and sits at the bottom right.
        lCaptionTotal = label(GroupAuswertung, "lCaptionTotal", QStringLiteral("Total"), true);
        lQSOtotal = label(GroupAuswertung, "lQSOtotal", QString());
        lMultitotal = label(GroupAuswertung, "lMultitotal", QString());
        lpunktetotal = label(GroupAuswertung, "lpunktetotal", QString());
        lpunktegesamt = label(GroupAuswertung, "lpunktegesamt", QString(), true);
        g->addWidget(lCaptionTotal, 8, 0);
        g->addWidget(lQSOtotal, 8, 1);
        g->addWidget(lMultitotal, 8, 2, 1, 2);
        g->addWidget(lpunktetotal, 8, 4);
        g->addWidget(lpunktegesamt, 9, 3, 1, 3, Qt::AlignRight | Qt::AlignBottom);
    }
    // Participant
    groupteilnehmer = gruppe(Panel1, "groupteilnehmer", QStringLiteral("Contest- Teilnehmer"));
    {
        auto* g = new QGridLayout(groupteilnehmer);
        // The call can be neither edited nor focused in this form.
        eCall_ = edit("eCall_", 12, true);
        eCall_->setEnabled(false);
        eCall_->setReadOnly(true);
        lCallsuffix = label(groupteilnehmer, "lCallsuffix", QStringLiteral("/"));
        eCallSuffix = edit("eCallSuffix", 12, true);
        leDOK = label(groupteilnehmer, "leDOK", QStringLiteral("DOK"));
        leDOK->setWordWrap(true);
        eDOK = edit("eDOK", 0, true);
        eSWL = edit("eSWL", 14, false);
        ecname = edit("ecname", 0, false);
        eStrasse = edit("eStrasse", 0, false);
        ePLZ = edit("ePLZ", 10, false);
        eOrt = edit("eOrt", 0, false);
        eLand = edit("eLand", 0, false);
        eLoc = edit("eLoc", 6, true);
        eEMail = edit("eEMail", 0, false);
        // z is the current row; the last widget of each row is added with z++, so the next row
        // starts one lower.
        int z = 0;
        g->addWidget(label(groupteilnehmer, nullptr, QStringLiteral("Call:")), z, 0);
        g->addWidget(eCall_, z, 1);
        g->addWidget(lCallsuffix, z, 2);
        g->addWidget(eCallSuffix, z++, 3);
        g->addWidget(leDOK, z, 0);
        g->addWidget(eDOK, z++, 1);
        g->addWidget(label(groupteilnehmer, nullptr, QStringLiteral("SWL-Nr.")), z, 0);
        g->addWidget(eSWL, z++, 1);
        g->addWidget(label(groupteilnehmer, nullptr, QStringLiteral("Name")), z, 0);
        g->addWidget(ecname, z++, 1, 1, 3);
        g->addWidget(label(groupteilnehmer, nullptr, QStringLiteral("Straße")), z, 0);
        g->addWidget(eStrasse, z++, 1, 1, 3);
        g->addWidget(label(groupteilnehmer, nullptr, QStringLiteral("PLZ+Ort")), z, 0);
        g->addWidget(ePLZ, z, 1);
        g->addWidget(eOrt, z++, 2, 1, 2);
        g->addWidget(label(groupteilnehmer, nullptr, QStringLiteral("Land")), z, 0);
        g->addWidget(eLand, z++, 1, 1, 3);
        g->addWidget(label(groupteilnehmer, nullptr, QStringLiteral("LOC")), z, 0);
        g->addWidget(eLoc, z++, 1);
        g->addWidget(label(groupteilnehmer, nullptr, QStringLiteral("eMail")), z, 0);
        g->addWidget(eEMail, z++, 1, 1, 3);
    }
    // Party question
    GroupFrage = gruppe(Panel1, "GroupFrage", QStringLiteral("Party-Frage"));
    // fuelleParteifrage fills the group. Its two HM edits stay hidden in this look, and the whole
    // group stays hidden until zeigeZusatzgruppen shows it.
    fuelleParteifrage(GroupFrage);
    eHMja->hide();
    eHMnein->hide();
    GroupFrage->hide();
    // Participation
    groupteilnahmeart = gruppe(Panel1, "groupteilnahmeart", QStringLiteral("Teilnahme"));
    {
        auto* g = new QVBoxLayout(groupteilnahmeart);
        eteilnahmeart = gruppe(groupteilnahmeart, "eteilnahmeart", QStringLiteral("Teilnahmeart   "), false);
        // The grid stays empty here; setzeTeilnahme puts the radio buttons into it.
        new QGridLayout(eteilnahmeart);
        // The button group is parented to the form rather than to a widget, so it outlives the
        // buttons that setzeTeilnahme deletes.
        teilnahmeGruppe = new QButtonGroup(this);
        // teilnahmeFeld is the inner box holding the buttons, and teilnahmeRahmen is its outer
        // frame.
        teilnahmeFeld = eteilnahmeart;
        teilnahmeRahmen = groupteilnahmeart;
        g->addWidget(eteilnahmeart);
    }
    // Program settings
    groupProgramm = gruppe(Panel1, "groupProgramm", QStringLiteral("Programm- Einstellungen"));
    {
        auto* g = new QGridLayout(groupProgramm);
        eQSLw = edit("eQSLw", 1, true);
        eqslr = edit("eqslr", 1, true);
        auto cb = [this](const char* name, const QString& t) { return benannt(new QCheckBox(t, groupProgramm), name); };
        edatumauto = cb("edatumauto", QStringLiteral("Datum automatisch setzen"));
        ezeitauto = cb("ezeitauto", QStringLiteral("Zeit automatisch setzen"));
        eaktrsts = cb("eaktrsts", QStringLiteral("RST sent mit 59(9) fest vorgeben"));
        eaktrstr = cb("eaktrstr", QStringLiteral("RST rcvd mit 59(9) fest vorgeben"));
        eBandauto = cb("eBandauto", QStringLiteral("Band automatisch entsprechend der Zeit setzen"));
        crstsnichtsperren = cb("crstsnichtsperren", QStringLiteral("RSTs nicht sperren"));
        cdoppelqso = cb("cdoppelqso", QStringLiteral("nicht gewertete Doppel-QSO in Log eintragen"));
        cdoppelqso->hide();
        cPrefixmenue =
            cb("cPrefixmenue", QStringLiteral("Menüabfrage, wenn für eine Station mehrere DXCC möglich sind"));
        cwebabfrageLoc = cb("cwebabfrageLoc", QStringLiteral("Abfrage im Web für Loc/Beam"));
        cwebabfrageName = cb("cwebabfrageName", QStringLiteral("Abfrage auch für Name, QTH"));
        clfdnummerauto = cb("clfdnummerauto", QStringLiteral("nächste lfd.Nummer automatisch"));
        // Automatic numbering is checked by default. The running-number edit is integer-typed,
        // preset to 0 and kept hidden.
        clfdnummerauto->setChecked(true);
        elfdNummer = edit("elfdNummer", 4, true);
        elfdNummer->DataType = hpeditdatatype::dtInteger;
        elfdNummer->setText(QStringLiteral("0"));
        elfdNummer->hide();
        int z = 0;
        auto* qsl = new QHBoxLayout;
        qsl->addWidget(label(groupProgramm, nullptr, QStringLiteral("Vorgaben für QSL-Druck:")));
        qsl->addWidget(label(groupProgramm, nullptr, QStringLiteral("QSL s")));
        qsl->addWidget(eQSLw);
        qsl->addWidget(label(groupProgramm, nullptr, QStringLiteral("QSL r")));
        qsl->addWidget(eqslr);
        g->addLayout(qsl, z++, 0, 1, 2);
        // The QSL row spans both columns, and each checkbox below gets its own row across both
        // columns.
        for (QCheckBox* c : {edatumauto, ezeitauto, eaktrsts, eaktrstr, eBandauto, crstsnichtsperren, cdoppelqso,
                             cPrefixmenue, cwebabfrageLoc, cwebabfrageName})
            g->addWidget(c, z++, 0, 1, 2);
        g->addWidget(clfdnummerauto, z, 0);
        g->addWidget(elfdNummer, z++, 1);
    }
    // Clock
    grouputc = gruppe(Panel1, "grouputc", QStringLiteral("Computerzeit"));
    {
        auto* g = new QVBoxLayout(grouputc);
        rZeitOrt = benannt(new QRadioButton(QStringLiteral("Computer läuft mit Ortszeit"), grouputc), "rZeitOrt");
        rZeitUTC = benannt(new QRadioButton(QStringLiteral("Computer läuft mit UTC-Zeit"), grouputc), "rZeitUTC");
        g->addWidget(rZeitOrt);
        g->addWidget(rZeitUTC);
    }
    // Number question
    groupZusatz = gruppe(Panel1, "groupZusatz", QString());
    {
        auto* g = new QGridLayout(groupZusatz);
        Label15 = label(groupZusatz, "Label15", QStringLiteral("Anzahl der Jahre seit 1.Sende-"));
        Label16 = label(groupZusatz, "Label16", QStringLiteral("genehmigung:"));
        eJahre = edit("eJahre", 4, true);
        g->addWidget(Label15, 0, 0, 1, 2);
        g->addWidget(Label16, 1, 0);
        g->addWidget(eJahre, 1, 1);
        groupZusatz->hide();
    }
    GroupZusatz2 = gruppe(Panel1, "GroupZusatz2", QStringLiteral("Wertungsgruppe"));
    {
        auto* g = new QVBoxLayout(GroupZusatz2);
        Label12 = label(GroupZusatz2, "Label12", QStringLiteral("SWL nutzen bitte die Excel-"));
        Label13 = label(GroupZusatz2, "Label13", QStringLiteral("datei des Ausschreibers."));
        rZusatz21 = benannt(new QRadioButton(QStringLiteral("S: Single = Single OP"), GroupZusatz2), "rZusatz21");
        rZusatz22 = benannt(new QRadioButton(QStringLiteral("M: Multi = Multi OP"), GroupZusatz2), "rZusatz22");
        rZusatz23 = benannt(new QRadioButton(QStringLiteral("SWL:"), GroupZusatz2), "rZusatz23");
        // Single OP is the preset choice; the SWL choice is shown but cannot be picked.
        rZusatz21->setChecked(true);
        rZusatz23->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{Label12, Label13, rZusatz21, rZusatz22, rZusatz23})
            g->addWidget(w);
        GroupZusatz2->hide();
    }
    groupzusatz3 = gruppe(Panel1, "groupzusatz3", QStringLiteral("Station"));
    fuelleStation(groupzusatz3);
    groupzusatz3->hide();
    groupboxdatum = gruppe(Panel1, "groupboxdatum", QStringLiteral("Lizenzdatum"), false);
    {
        auto* g = new QVBoxLayout(groupboxdatum);
        eLizdatum = edit("eLizdatum", 10, false);
        g->addWidget(eLizdatum);
        groupboxdatum->hide();
    }
    // The import memo starts read-only and hidden in the middle column, below the participation
    // group, which is the position importMemoLeft and importMemoTop report.
    MemoImportDatei = benannt(new QPlainTextEdit(Panel1), "MemoImportDatei");
    MemoImportDatei->setReadOnly(true);
    MemoImportDatei->hide();

    // Buttons
    auto* knoepfe = new QHBoxLayout;
    btnDruck = benannt(new QPushButton(QStringLiteral("Drucken / E-Log"), Panel1), "btnDruck");
    btnHilfe = benannt(new QPushButton(QStringLiteral("Hilfe"), Panel1), "btnHilfe");
    btnstart = benannt(new QPushButton(QStringLiteral("Contest starten"), Panel1), "btnstart");
    btnOK = benannt(new QPushButton(QStringLiteral("Beenden"), Panel1), "btnOK");
    btnAbbruch = benannt(new QPushButton(QStringLiteral("Abbrechen"), Panel1), "btnAbbruch");
    // Contest starten is the default button; autoDefault is switched off on all of them, so
    // keyboard focus never makes another button the default.
    btnstart->setDefault(true);
    for (QPushButton* b : {btnDruck, btnHilfe, btnstart, btnOK, btnAbbruch}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    btnstart->setDefault(true);
    baueDruckmenue();

    // The program's look; a changed choice holds from the next window on (the main window at the next start).
    auto* programmRaster = static_cast<QGridLayout*>(groupProgramm->layout());
    // rowCount is the next free row, so the look choice and then the folder label are appended
    // below the checkboxes across both columns.
    programmRaster->addLayout(baueLayoutwahl(groupProgramm), programmRaster->rowCount(), 0, 1, 2);
    // The contest folder, where the rules read their data files (club stations, member lists).
    lContestOrdner = label(groupProgramm, "lContestOrdner", QStringLiteral("Contest-Ordner: ") + ContestOrdner());
    lContestOrdner->setWordWrap(true);
    // The folder path can be selected and copied with the mouse but not edited.
    lContestOrdner->setTextInteractionFlags(Qt::TextSelectableByMouse);
    programmRaster->addWidget(lContestOrdner, programmRaster->rowCount(), 0, 1, 2);

    // Arrangement in three columns, so that the dialog fits a screen 768 pixels high: contest and participant
    // with the contest-specific questions; evaluation and participation; program settings and clock.
    auto spalte = [](std::initializer_list<QWidget*> ws) {
        // Each column stacks its groups and ends in a stretch, so the groups stay at the top and
        // hidden ones leave no gap.
        auto* v = new QVBoxLayout;
        for (QWidget* w : ws)
            v->addWidget(w);
        v->addStretch(1);
        return v;
    };
    // The first column holds contest and participant data followed by every contest-specific
    // group, each of which shows only when its flag asks for it.
    raster->addLayout(
        spalte({groupallgemein, groupteilnehmer, GroupFrage, groupZusatz, GroupZusatz2, groupzusatz3, groupboxdatum}),
        0, 0);
    raster->addLayout(spalte({GroupAuswertung, groupteilnahmeart, MemoImportDatei}), 0, 1);
    raster->addLayout(spalte({groupProgramm, grouputc}), 0, 2);

    // The contents scroll when a screen is still too small; the buttons stay below them, always in view.
    haupt->addWidget(rollbar(Panel1), 1);
    Knopfleiste = benannt(new QWidget(this), "Knopfleiste");
    // The button row takes the grid's left, right and bottom margins, with none on top, so the
    // buttons line up with the columns above.
    knoepfe->setContentsMargins(raster->contentsMargins().left(), 0, raster->contentsMargins().right(),
                                raster->contentsMargins().bottom());
    Knopfleiste->setLayout(knoepfe);
    haupt->addWidget(Knopfleiste);
    // Runs last, once every band label exists.
    BandZeilen();
}

// ---- what the look places ---------------------------------------------------------------------------------------

void TEingContestStdForm::setzeTeilnahme(const QStringList& items, int index, bool enabled)
{
    // The inner box's grid was created empty in baue.
    auto* g = static_cast<QGridLayout*>(eteilnahmeart->layout());
    // Buttons from the previous list are removed from the group and deleted first; deleting a
    // widget also takes it out of the grid.
    for (QAbstractButton* b : teilnahmeGruppe->buttons()) {
        teilnahmeGruppe->removeButton(b);
        delete b;
    }
    // More than seven entries use two columns, filled column by column. proSpalte is the
    // rounded-up half, so 9 entries give 5 rows and entry 7 lands in row 2, column 1. Seven or
    // fewer entries stay in one column.
    const int spalten = items.size() > 7 ? 2 : 1;
    // An empty list gives proSpalte 0, but then the loop below never runs, so nothing divides by
    // it.
    const int proSpalte = (int(items.size()) + spalten - 1) / spalten;
    for (int i = 0; i < items.size(); ++i) {
        auto* rb = new QRadioButton(items.at(i), eteilnahmeart);
        rb->setObjectName(QStringLiteral("eteilnahmeart_%1").arg(i));
        // The button id is the list index, which teilnahmeIndex reads back.
        teilnahmeGruppe->addButton(rb, i);
        g->addWidget(rb, i % proSpalte, i / proSpalte);
        // Only the entry at index is checked; an index outside the list leaves no button checked.
        rb->setChecked(i == index);
    }
    eteilnahmeart->setProperty("spalten", spalten);
    // A disabled box still shows all its buttons, but the choice cannot be changed.
    eteilnahmeart->setEnabled(enabled);
}

int TEingContestStdForm::teilnahmeIndex() const
{
    // Gives the list index of the checked button, or -1 when none is checked.
    return teilnahmeGruppe->checkedId();
}

void TEingContestStdForm::zeigeZusatzgruppen(const TEingContStdCtrlZusatzRec& rz)
{
    // Each group follows its own flag, so several can show at once in this look. Titles are taken
    // only for the party question and the station group.
    GroupFrage->setVisible(rz.GroupFrage_v);
    GroupFrage->setTitle(rz.GroupFrage_s);
    groupZusatz->setVisible(rz.GroupZusatz_v);
    groupzusatz3->setVisible(rz.GroupZusatz3_v);
    groupzusatz3->setTitle(rz.GroupZusatz3_s);
    GroupZusatz2->setVisible(rz.GroupZusatz2_v);
    groupboxdatum->setVisible(rz.GroupboxDatum_v);
}

int TEingContestStdForm::importMemoLeft() const
{
    // Coordinates are in Panel1's frame, the group's parent, and are meaningful only after the
    // layout has placed the group; this is the group's left edge.
    return groupteilnahmeart->x();
}
int TEingContestStdForm::importMemoTop() const
{
    // The group's lower edge, so whatever is placed there starts just below it.
    return groupteilnahmeart->y() + groupteilnahmeart->height();
}

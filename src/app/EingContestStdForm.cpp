#include "app/EingContestStdForm.h"

#include "app/FormBau.h"
#include "app/Programmstart.h"

#include "contest/ContestDienste.h"
#include "core/ToStrings.h"
#include "refdata/ToBaender.h"
#include "ui/Messages.h"
#include "ui/hpBitBtn.h"
#include "ui/hpEdit.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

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

QStringList layoutwahlTexte()
{
    return {QStringLiteral("klassisch"), QStringLiteral("neu"), QStringLiteral("neu, auch die Contest-Fenster")};
}

std::unique_ptr<IEingContStdForm> klassischeEingContestForm(TEingContStdCtrl& ctrl, uint8_t wie, bool beimEnde)
{
    return std::make_unique<TEingContestStdForm>(wie, beimEnde, &ctrl);
}

TEingContestStdForm::TEingContestStdForm(uint8_t w, bool beimEnde, TEingContStdCtrl* ctrl, QWidget* parent)
    : ThpForm(parent), wie(w), BeimEnde(beimEnde), Ctrl(ctrl)
{
    setObjectName(QStringLiteral("EingContestStdForm"));
    BorderStyle = TFormBorderStyle::bsDialog;
    zeigeMenue = [](QMenu* m, const QPoint& p) { m->popup(p); };
    baue();
    const QString dc = Ctrl ? Ctrl->rec().Druckcaption : QString();
    setWindowTitle(QLatin1Char('"') + dc + QStringLiteral("\"  Contest-Konfiguration"));
    if (BeimEnde) {
        btnOK->setDefault(true);
        btnstart->hide();
        btnAbbruch->hide();
        setWindowTitle(QLatin1Char('"') + dc + QLatin1Char('"'));
    }
}

TEingContestStdForm::~TEingContestStdForm() = default;

ThpEdit* TEingContestStdForm::edit(const char* name, int maxLen, bool upper)
{
    return formbau::edit(this, name, maxLen, upper);
}

void TEingContestStdForm::baue()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    Panel1 = benannt(new QWidget(this), "Panel1");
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
            e->installEventFilter(this);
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
        const QList<QLabel*> kopf = {Label10, Label23, lMultiBand, lMultiMulti, Label27, Label30};
        for (int i = 0; i < kopf.size(); ++i)
            g->addWidget(kopf[i], 0, i);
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
        connect(eDOK, &QLineEdit::textChanged, this, [this] {
            // Contest 'U': the district answer follows the DOK typed.
            if (typ() != 'U' || !Ctrl || !Ctrl->kontext().aktdbContestKopf) return;
            TContestKopf k = Ctrl->kontext().aktdbContestKopf->getRecKopf();
            k.setDOK(eDOK->text().left(6));
            Ctrl->kontext().aktdbContestKopf->setRec(k);
            TEingContStdCtrlZusatzRec rz;
            Ctrl->InitDatenRecZusatz(rz);
            DatenInFormZusatz(rz);
        });
    }
    // Party question
    GroupFrage = gruppe(Panel1, "GroupFrage", QStringLiteral("Party-Frage"));
    {
        auto* g = new QVBoxLayout(GroupFrage);
        Label4 = label(GroupFrage, "Label4", QStringLiteral("Fühlen Sie sich als Contester?"));
        eHMja = benannt(new QRadioButton(QStringLiteral("ja"), GroupFrage), "eHMja");
        eHMnein = benannt(new QRadioButton(QStringLiteral("nein"), GroupFrage), "eHMnein");
        eHMja->setChecked(true);
        eHMja->hide();
        eHMnein->hide();
        g->addWidget(Label4);
        g->addWidget(eHMja);
        g->addWidget(eHMnein);
        GroupFrage->hide();
    }
    // Participation
    groupteilnahmeart = gruppe(Panel1, "groupteilnahmeart", QStringLiteral("Teilnahme"));
    {
        auto* g = new QVBoxLayout(groupteilnahmeart);
        eteilnahmeart = gruppe(groupteilnahmeart, "eteilnahmeart", QStringLiteral("Teilnahmeart   "), false);
        new QGridLayout(eteilnahmeart);
        teilnahmeGruppe = new QButtonGroup(this);
        connect(teilnahmeGruppe, &QButtonGroup::idClicked, this, [this](int) { eteilnahmeartClick(); });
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
        for (QCheckBox* c : {edatumauto, ezeitauto, eaktrsts, eaktrstr, eBandauto, crstsnichtsperren, cdoppelqso,
                             cPrefixmenue, cwebabfrageLoc, cwebabfrageName})
            g->addWidget(c, z++, 0, 1, 2);
        g->addWidget(clfdnummerauto, z, 0);
        g->addWidget(elfdNummer, z++, 1);
        connect(cwebabfrageName, &QCheckBox::clicked, this, [this] {
            if (Ctrl) Ctrl->HinweisWebabfrage();
        });
        connect(clfdnummerauto, &QCheckBox::toggled, this, [this] {
            const bool sichtbar = !clfdnummerauto->isChecked() && !clfdnummerauto->isHidden();
            elfdNummer->setVisible(sichtbar);
            if (sichtbar && !sperrelfdhinweis) contestdienste::HinweisLfdNrAuto();
        });
    }
    // Clock
    grouputc = gruppe(Panel1, "grouputc", QStringLiteral("Computerzeit"));
    {
        auto* g = new QVBoxLayout(grouputc);
        rZeitOrt = benannt(new QRadioButton(QStringLiteral("Computer läuft mit Ortszeit"), grouputc), "rZeitOrt");
        rZeitUTC = benannt(new QRadioButton(QStringLiteral("Computer läuft mit UTC-Zeit"), grouputc), "rZeitUTC");
        g->addWidget(rZeitOrt);
        g->addWidget(rZeitUTC);
        for (QRadioButton* rb : {rZeitOrt, rZeitUTC})
            connect(rb, &QRadioButton::clicked, this, [this] { clearMark(grouputc); });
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
        rZusatz21->setChecked(true);
        rZusatz23->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{Label12, Label13, rZusatz21, rZusatz22, rZusatz23})
            g->addWidget(w);
        GroupZusatz2->hide();
    }
    groupzusatz3 = gruppe(Panel1, "groupzusatz3", QStringLiteral("Station"));
    {
        auto* g = new QGridLayout(groupzusatz3);
        lgroupzusatz3 = label(groupzusatz3, "lgroupzusatz3", QString());
        lgroupzusatz3->hide();
        memogroupzusatz3 = benannt(new QPlainTextEdit(groupzusatz3), "memogroupzusatz3");
        checkboxgroupzusatz3 =
            benannt(new QCheckBox(QStringLiteral("selbstgebauter Bausatz"), groupzusatz3), "checkboxgroupzusatz3");
        checkboxgroupzusatz3_2 =
            benannt(new QCheckBox(QStringLiteral("individuelles Unikat"), groupzusatz3), "checkboxgroupzusatz3_2");
        checkboxgroupzusatz3_2->hide();
        egroupzusatz3 = edit("egroupzusatz3", 6, true);
        egroupzusatz3->hide();
        g->addWidget(memogroupzusatz3, 0, 0, 1, 2);
        g->addWidget(checkboxgroupzusatz3, 1, 0, 1, 2);
        g->addWidget(checkboxgroupzusatz3_2, 2, 0, 1, 2);
        g->addWidget(lgroupzusatz3, 3, 0);
        g->addWidget(egroupzusatz3, 3, 1);
        connect(memogroupzusatz3, &QPlainTextEdit::textChanged, this, [this] { clearMark(memogroupzusatz3); });
        groupzusatz3->hide();
    }
    groupboxdatum = gruppe(Panel1, "groupboxdatum", QStringLiteral("Lizenzdatum"), false);
    {
        auto* g = new QVBoxLayout(groupboxdatum);
        eLizdatum = edit("eLizdatum", 10, false);
        g->addWidget(eLizdatum);
        groupboxdatum->hide();
    }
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
    btnstart->setDefault(true);
    for (QPushButton* b : {btnDruck, btnHilfe, btnstart, btnOK, btnAbbruch}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    btnstart->setDefault(true);
    connect(btnstart, &QPushButton::clicked, this, [this] { btnOKClick(btnstart); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(btnOK); });
    connect(btnAbbruch, &QPushButton::clicked, this, [this] { setModalResult(2); });
    connect(btnDruck, &QPushButton::clicked, this, [this] { btnDruckClick(); });
    connect(btnHilfe, &QPushButton::clicked, this, [] {
        if (hpHilfeZeigen) hpHilfeZeigen(1);
    });
    connect(btnregeln, &QPushButton::clicked, this, [this] {
        if (Ctrl) Ctrl->zeigecontestregeln(uint8_t(teilnahmeIndex() + 1));
    });

    // Output menu
    druckwagpopup = new QMenu(this);
    druckwagpopup->setObjectName(QStringLiteral("druckwagpopup"));
    auto item = [this](const char* name, const QString& text, enumDruckContest art) {
        QAction* a = druckwagpopup->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, art] {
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
    using E = enumDruckContest;
    DruckCabrillo = item("DruckCabrillo", QStringLiteral("Cabrillo-Datei (empfohlen)"), E::eDruckContest_Cabrillo);
    DruckCabrillo->setEnabled(false);
    DruckSTF = item("DruckSTF", QStringLiteral("STF-Datei (empfohlen)"), E::eDruckContest_STF);
    DruckEDI = item("DruckEDI", QStringLiteral("EDI-Datei (empfohlen)"), E::eDruckContest_EDI);
    druckwagpopup->addSeparator();
    ELogGesamtdatei1 = item("ELogGesamtdatei1", QStringLiteral("E-Log Gesamtdatei"), E::eDruckContest_EGesamt);
    DruckELogDeckblatt = item("DruckELogDeckblatt", QStringLiteral("E-Log Deckblatt"), E::eDruckContest_ELogDeckblatt);
    DruckELogListe = item("DruckELogListe", QStringLiteral("E-Log QSO-Liste"), E::eDruckContest_EListe);
    DruckEBandliste = item("DruckEBandliste", QStringLiteral("E-Log Band-Liste"), E::eDruckContest_EBandliste);
    DruckEMultiliste = item("DruckEMultiliste", QStringLiteral("E-Log Multi-Checkliste"), E::eDruckContest_EMultiListe);
    druckwagpopup->addSeparator();
    DruckADIF = item("DruckADIF", QStringLiteral("ADIF- Exportdatei der QSO-Liste"), E::eDruckContest_ADIF);
    DruckCSV = item("DruckCSV", QStringLiteral("CSV- Exportdatei der QSO-Liste"), E::eDruckContest_CSV);
    druckwagpopup->addSeparator();
    DruckPapierDeckblatt =
        item("DruckPapierDeckblatt", QStringLiteral("Papierlog - Deckblatt"), E::eDruckContest_PapierDeckblatt);
    DruckPapierListe = item("DruckPapierListe", QStringLiteral("Papierlog - QSO-Liste"), E::eDruckContest_PapierListe);
    DruckPapierBandliste =
        item("DruckPapierBandliste", QStringLiteral("Papierlog - Band-Liste"), E::eDruckContest_PapierBandliste);
    DruckPapierMultiListe = item("DruckPapierMultiListe", QStringLiteral("Papierlog - Multi-Checkliste"),
                                 E::eDruckContest_PapierMultiListe);

    // The program's look; a changed choice holds from the next window on (the main window at the next start).
    auto* programmRaster = static_cast<QGridLayout*>(groupProgramm->layout());
    {
        cLayoutwahl = benannt(new QComboBox(groupProgramm), "cLayoutwahl");
        cLayoutwahl->addItems(layoutwahlTexte());
        auto* zeile = new QHBoxLayout;
        auto* l = label(groupProgramm, "lLayoutwahl", QStringLiteral("Layout:"));
        l->setBuddy(cLayoutwahl);
        zeile->addWidget(l);
        zeile->addWidget(cLayoutwahl, 1);
        programmRaster->addLayout(zeile, programmRaster->rowCount(), 0, 1, 2);
    }
    // The contest folder, where the rules read their data files (club stations, member lists).
    lContestOrdner = label(groupProgramm, "lContestOrdner", QStringLiteral("Contest-Ordner: ") + ContestOrdner());
    lContestOrdner->setWordWrap(true);
    lContestOrdner->setTextInteractionFlags(Qt::TextSelectableByMouse);
    programmRaster->addWidget(lContestOrdner, programmRaster->rowCount(), 0, 1, 2);

    // Arrangement in three columns, so that the dialog fits a screen 768 pixels high: contest and participant
    // with the contest-specific questions; evaluation and participation; program settings and clock.
    auto spalte = [](std::initializer_list<QWidget*> ws) {
        auto* v = new QVBoxLayout;
        for (QWidget* w : ws)
            v->addWidget(w);
        v->addStretch(1);
        return v;
    };
    raster->addLayout(
        spalte({groupallgemein, groupteilnehmer, GroupFrage, groupZusatz, GroupZusatz2, groupzusatz3, groupboxdatum}),
        0, 0);
    raster->addLayout(spalte({GroupAuswertung, groupteilnahmeart, MemoImportDatei}), 0, 1);
    raster->addLayout(spalte({groupProgramm, grouputc}), 0, 2);

    // The contents scroll when a screen is still too small; the buttons stay below them, always in view.
    Inhalt = benannt(new QScrollArea(this), "Inhalt");
    Inhalt->setFrameShape(QFrame::NoFrame);
    Inhalt->setWidgetResizable(true);
    Inhalt->setWidget(Panel1);
    haupt->addWidget(Inhalt, 1);
    Knopfleiste = benannt(new QWidget(this), "Knopfleiste");
    knoepfe->setContentsMargins(raster->contentsMargins().left(), 0, raster->contentsMargins().right(),
                                raster->contentsMargins().bottom());
    Knopfleiste->setLayout(knoepfe);
    haupt->addWidget(Knopfleiste);
    BandZeilen();
}

void TEingContestStdForm::passeAnBildschirm(const QRect& frei)
{
    // Title bar and borders of the window manager: as the frame measures them once shown, otherwise a
    // usual allowance.
    const int rahmenH = std::max(40, frameGeometry().height() - height());
    const int rahmenB = std::max(8, frameGeometry().width() - width());
    const QSize inhalt = Panel1->sizeHint();
    const int knoepfe = Knopfleiste->sizeHint().height();
    const int rollbalken = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int maxH = frei.height() - rahmenH;
    const int maxB = frei.width() - rahmenB;
    // A few pixels of slack keep the contents clear of the scroll area's edges.
    int h = inhalt.height() + knoepfe + 8;
    int b = inhalt.width() + 8;
    // Contents higher than the room scroll: the width takes the scroll bar too.
    if (h > maxH) b += rollbalken;
    h = std::min(h, maxH);
    b = std::max(std::min(b, maxB), Knopfleiste->sizeHint().width());
    resize(b, h);
    // Inside the room, frame included.
    int x = std::clamp(this->x(), frei.left(), std::max(frei.left(), frei.left() + maxB - b));
    int y = std::clamp(this->y(), frei.top(), std::max(frei.top(), frei.top() + maxH - h));
    move(x, y);
}

void TEingContestStdForm::showEvent(QShowEvent* e)
{
    ThpForm::showEvent(e);
    if (QScreen* s = screen()) passeAnBildschirm(s->availableGeometry());
}

// ---- band rows and records --------------------------------------------------------------------------------------

void TEingContestStdForm::BandZeilen()
{
    if (!Ctrl || !Ctrl->kontext().aktContestRec || !Ctrl->kontext().aktdbContestKopf) return;
    const TContestRec& cr = Ctrl->rec();
    for (int n = 0; n < 7; ++n) {
        const int b = Ctrl->GetBandIndexZuZeile(n + 1);
        const QChar code = b >= 1 && b <= 100 ? cr.BandArray[size_t(b - 1)] : QChar(0);
        const bool band = b > 0 && code.unicode() != 0;
        const QString name = band && oBaender ? oBaender->Code2BandName(code, true) : QString();
        lQSO[n]->setText(name);
        lQSO[n]->setVisible(band);
        leQSO[n]->setVisible(band);
        const bool multi = band && (cr.MultiPro == 0 || cr.MultiPro == 2) && !cr.MultiSindPunkte;
        lMulti[n]->setText(name);
        lMulti[n]->setVisible(multi);
        leMulti[n]->setVisible(multi);
        const bool punkte = band && !cr.MultiSindPunkte;
        lPunkte[n]->setText(name);
        lPunkte[n]->setVisible(punkte);
        lePunkte[n]->setVisible(punkte);
    }
}

void TEingContestStdForm::setzeTeilnahme(const QStringList& items, int index, bool enabled)
{
    auto* g = static_cast<QGridLayout*>(eteilnahmeart->layout());
    for (QAbstractButton* b : teilnahmeGruppe->buttons()) {
        teilnahmeGruppe->removeButton(b);
        delete b;
    }
    const int spalten = items.size() > 7 ? 2 : 1;
    const int proSpalte = (int(items.size()) + spalten - 1) / spalten;
    for (int i = 0; i < items.size(); ++i) {
        auto* rb = new QRadioButton(items.at(i), eteilnahmeart);
        rb->setObjectName(QStringLiteral("eteilnahmeart_%1").arg(i));
        teilnahmeGruppe->addButton(rb, i);
        g->addWidget(rb, i % proSpalte, i / proSpalte);
        rb->setChecked(i == index);
    }
    eteilnahmeart->setProperty("spalten", spalten);
    eteilnahmeart->setEnabled(enabled);
}

int TEingContestStdForm::teilnahmeIndex() const
{
    return teilnahmeGruppe->checkedId();
}

void TEingContestStdForm::DatenInForm(const TEingContStdCtrlRec& r)
{
    BandZeilen();
    eCall_->setText(r.eCall_s);
    eCall_->setEnabled(r.eCall_e);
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
    eDOK->blockSignals(true);
    eDOK->setText(r.edok_s);
    eDOK->blockSignals(false);
    leDOK->setText(r.leDOK_s);
    eDatumvon->setText(r.edatumvon_s);
    eDatumbis->setText(r.edatumbis_s);
    eZeitvon->setText(r.ezeitvon_s);
    eZeitbis->setText(r.ezeitbis_s);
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
    sperrelfdhinweis = true;
    clfdnummerauto->setChecked(r.clfdnummerauto_c);
    elfdNummer->setVisible(!r.clfdnummerauto_c);
    sperrelfdhinweis = false;
    elfdNummer->setText(r.elfdnummer_s.isEmpty() ? QStringLiteral("0") : r.elfdnummer_s);
    groupProgramm->setVisible(!r.groupProgramm_notv);
    rZeitOrt->setChecked(r.rZeitOrt_c);
    rZeitUTC->setChecked(r.rZeitUTC_c);
    grouputc->setVisible(!r.grouputc_notv);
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
    teilnahmeclicksperre = true;
    setzeTeilnahme(r.eTeilnahmeart_ts, r.eTeilnahmeart_i, r.eTeilnahmeart_e);
    teilnahmeclicksperre = false;
    for (int n = 0; n < 7; ++n) {
        leQSO[n]->setText(r.leQSO_s[size_t(n)]);
        leMulti[n]->setText(r.leMulti_s[size_t(n)]);
        lePunkte[n]->setText(r.lePunkte_s[size_t(n)]);
    }
    // Evaluation switches.
    if (r.KeineMultis) {
        for (QWidget* w : std::initializer_list<QWidget*>{lMultiBand, lMultiMulti})
            w->setEnabled(false);
        for (int n = 0; n < 7; ++n) {
            lMulti[n]->setEnabled(false);
            leMulti[n]->setEnabled(false);
        }
    }
    if (r.KeinePunkte) {
        Label27->hide();
        Label30->hide();
        for (int n = 0; n < 7; ++n) {
            lPunkte[n]->hide();
            lePunkte[n]->hide();
        }
    }
    if (r.KeineQSOs) {
        Label10->hide();
        Label23->hide();
        for (int n = 0; n < 7; ++n) {
            lQSO[n]->hide();
            leQSO[n]->hide();
        }
    }
    lQSOtotal->setText(r.lQSOtotal_s);
    lMultitotal->setText(r.lMultitotal_s);
    lpunktetotal->setText(r.lpunktetotal_s);
    lpunktegesamt->setText(r.lpunktegesamt_s);
    lpunktetotal->setVisible(r.lpunktetotal_v);
    lpunktegesamt->setVisible(r.lpunktegesamt_v);
    if (r.KeineMultisProBand) {
        lMultiBand->hide();
        lMultiMulti->hide();
    }
    cLayoutwahl->setCurrentIndex(std::clamp(r.layoutwahl_i, 0, cLayoutwahl->count() - 1));
    // The classic look keeps the output button: the output kinds report missing data themselves.
}

void TEingContestStdForm::DatenAusForm(TEingContStdCtrlRec& r)
{
    eDatumvon->KorrekturDatumEingabe();
    eDatumbis->KorrekturDatumEingabe();
    eZeitvon->KorrekturZeitEingabe();
    eZeitbis->KorrekturZeitEingabe();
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
    r.eTeilnahmeart_e = eteilnahmeart->isEnabled();
    r.eTeilnahmeart_i = teilnahmeIndex();
    r.layoutwahl_i = cLayoutwahl->currentIndex();
}

void TEingContestStdForm::DatenInFormZusatz(const TEingContStdCtrlZusatzRec& rz)
{
    GroupFrage->setVisible(rz.GroupFrage_v);
    GroupFrage->setTitle(rz.GroupFrage_s);
    eHMja->setVisible(rz.eHMja_v);
    eHMnein->setVisible(rz.eHMnein_v);
    eHMja->setChecked(rz.eHMja_c);
    eHMnein->setChecked(rz.eHMnein_c);
    groupZusatz->setVisible(rz.GroupZusatz_v);
    Label4->setText(rz.label4_s);
    Label15->setText(rz.label15_s);
    Label16->setText(rz.label16_s);
    eJahre->setText(rz.ejahre_s);
    if (rz.ejahre_zlaenge > 0) eJahre->setMaxLength(rz.ejahre_zlaenge);
    groupzusatz3->setVisible(rz.GroupZusatz3_v);
    groupzusatz3->setTitle(rz.GroupZusatz3_s);
    if (!rz.memogroupzusatz3_datei.isEmpty() && QFile::exists(rz.memogroupzusatz3_datei))
        memogroupzusatz3->setPlainText(
            contestdienste::ladeTextDatei(rz.memogroupzusatz3_datei).join(QLatin1Char('\n')));
    if (!rz.memogroupzusatz3_s.isEmpty()) memogroupzusatz3->setPlainText(rz.memogroupzusatz3_s);
    checkboxgroupzusatz3->setVisible(rz.checkboxgroupzusatz3_v);
    checkboxgroupzusatz3->setChecked(rz.checkboxgroupzusatz3_c);
    checkboxgroupzusatz3_2->setVisible(rz.checkboxgroupzusatz3_2_v);
    checkboxgroupzusatz3_2->setChecked(rz.checkboxgroupzusatz3_2_c);
    if (rz.mitRST) {
        eaktrsts->setVisible(rz.eaktrsts_v);
        eaktrstr->setVisible(rz.eaktrstr_v);
        crstsnichtsperren->setVisible(rz.crstsnichtsperren_v);
        eaktrsts->setChecked(rz.eaktrsts_c);
        eaktrstr->setChecked(rz.eaktrstr_c);
        crstsnichtsperren->setChecked(rz.crstsnichtsperren_c);
    }
    GroupZusatz2->setVisible(rz.GroupZusatz2_v);
    rZusatz21->setChecked(rz.rZusatz21_c);
    rZusatz22->setChecked(rz.rZusatz22_c);
    rZusatz23->setChecked(rz.rZusatz23_c);
    rZusatz21->setText(rz.rZusatz21_s);
    rZusatz22->setText(rz.rZusatz22_s);
    rZusatz23->setText(rz.rZusatz23_s);
    rZusatz23->setVisible(rz.rZusatz23_v);
    Label12->setVisible(rz.label12_v);
    Label13->setVisible(rz.label13_v);
    groupboxdatum->setVisible(rz.GroupboxDatum_v);
    eLizdatum->setText(rz.eLizDatum_s);
    lgroupzusatz3->setVisible(rz.lgroupzusatz3_v);
    egroupzusatz3->setVisible(rz.egroupzusatz3_v);
    lgroupzusatz3->setText(rz.lgroupzusatz3_s);
    egroupzusatz3->setText(rz.egroupzusatz3_s);
    if (rz.MitDOK) leDOK->setText(rz.leDOK_s);
}

void TEingContestStdForm::DatenAusFormZusatz(TEingContStdCtrlZusatzRec& rz)
{
    rz.GroupFrage_v = !GroupFrage->isHidden();
    rz.GroupFrage_s = GroupFrage->title();
    rz.eHMja_v = !eHMja->isHidden();
    rz.eHMnein_v = !eHMnein->isHidden();
    rz.eHMja_c = eHMja->isChecked();
    rz.eHMnein_c = eHMnein->isChecked();
    rz.GroupZusatz_v = !groupZusatz->isHidden();
    rz.label4_s = Label4->text();
    rz.label15_s = Label15->text();
    rz.label16_s = Label16->text();
    rz.ejahre_s = eJahre->text();
    rz.GroupZusatz3_v = !groupzusatz3->isHidden();
    rz.GroupZusatz3_s = groupzusatz3->title();
    rz.memogroupzusatz3_s = memogroupzusatz3->toPlainText();
    rz.checkboxgroupzusatz3_v = !checkboxgroupzusatz3->isHidden();
    rz.checkboxgroupzusatz3_c = checkboxgroupzusatz3->isChecked();
    rz.checkboxgroupzusatz3_2_v = !checkboxgroupzusatz3_2->isHidden();
    rz.checkboxgroupzusatz3_2_c = checkboxgroupzusatz3_2->isChecked();
    rz.GroupZusatz2_v = !GroupZusatz2->isHidden();
    rz.rZusatz21_c = rZusatz21->isChecked();
    rz.rZusatz22_c = rZusatz22->isChecked();
    rz.rZusatz23_c = rZusatz23->isChecked();
    rz.rZusatz21_s = rZusatz21->text();
    rz.rZusatz22_s = rZusatz22->text();
    rz.rZusatz23_s = rZusatz23->text();
    rz.rZusatz23_v = !rZusatz23->isHidden();
    rz.label12_v = !Label12->isHidden();
    rz.label13_v = !Label13->isHidden();
    rz.GroupboxDatum_v = !groupboxdatum->isHidden();
    rz.eLizDatum_s = eLizdatum->text();
    rz.lgroupzusatz3_v = !lgroupzusatz3->isHidden();
    rz.egroupzusatz3_v = !egroupzusatz3->isHidden();
    rz.lgroupzusatz3_s = lgroupzusatz3->text();
    rz.egroupzusatz3_s = egroupzusatz3->text();
    rz.leDOK_s = leDOK->text();
}

// ---- marks ------------------------------------------------------------------------------------------------------

void TEingContestStdForm::markiere(const QString& name)
{
    if (auto* w = findChild<QWidget*>(name)) {
        formbau::markieren(w);
    }
}

void TEingContestStdForm::fokussiere(const QString& name)
{
    if (auto* w = findChild<QWidget*>(name)) {
        if (name == QLatin1String("eteilnahmeart") && !teilnahmeGruppe->buttons().isEmpty())
            teilnahmeGruppe->buttons().first()->setFocus();
        else
            w->setFocus();
    }
}

bool TEingContestStdForm::istMarkiert(const QString& name) const
{
    const auto* w = findChild<QWidget*>(name);
    return formbau::markiert(w);
}

void TEingContestStdForm::clearMark(QWidget* w)
{
    formbau::markeLoeschen(w);
}

int TEingContestStdForm::importMemoLeft() const
{
    return groupteilnahmeart->x();
}
int TEingContestStdForm::importMemoTop() const
{
    return groupteilnahmeart->y() + groupteilnahmeart->height();
}

// ---- handlers ---------------------------------------------------------------------------------------------------

void TEingContestStdForm::datumZeitVerlassen(ThpEdit* e, bool datum, const QString& beimEintritt, uint8_t bit)
{
    formbau::datumZeitVerlassen(Ctrl, e, datum, beimEintritt, bit);
}

bool TEingContestStdForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == eDatumvon) datumvonenter = eDatumvon->text();
        if (o == eDatumbis) datumbisenter = eDatumbis->text();
        if (o == eZeitvon) zeitvonenter = eZeitvon->text();
        if (o == eZeitbis) zeitbisenter = eZeitbis->text();
    } else if (e->type() == QEvent::FocusOut) {
        if (o == eDatumvon) datumZeitVerlassen(eDatumvon, true, datumvonenter, 1);
        if (o == eDatumbis) datumZeitVerlassen(eDatumbis, true, datumbisenter, 2);
        if (o == eZeitvon) datumZeitVerlassen(eZeitvon, false, zeitvonenter, 4);
        if (o == eZeitbis) datumZeitVerlassen(eZeitbis, false, zeitbisenter, 8);
    }
    return ThpForm::eventFilter(o, e);
}

void TEingContestStdForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        if (oMessages->hpJaNeinFrage(QString(), QString(), QStringLiteral("Änderungen übernehmen?"), false))
            btnOKClick(btnOK);
        else
            setModalResult(2);
        return;
    }
    ThpForm::keyPressEvent(e);
}

void TEingContestStdForm::btnOKClick(QObject* sender)
{
    if (Ctrl && sender) {
        TEingContStdCtrlRec r;
        TEingContStdCtrlZusatzRec rz;
        DatenAusForm(r);
        DatenAusFormZusatz(rz);
        if (!Ctrl->CheckEingabe(r, rz, sender == btnDruck, sender == btnstart, BeimEnde)) return;
        if (!Ctrl->CheckEingabeZusatz(r, rz)) return;
    }
    wie = 1;
    if (sender == btnstart) setModalResult(1);
    if (sender == btnOK) setModalResult(6);
    if (Ctrl) {
        Ctrl->initContestRec(wie);
        BandZeilen();
    }
}

void TEingContestStdForm::eteilnahmeartClick()
{
    if (teilnahmeclicksperre) return;
    btnOKClick(nullptr);
    clearMark(groupteilnahmeart);
    if (!Ctrl) return;
    QString dok = leDOK->text(), dv = eDatumvon->text(), db = eDatumbis->text(), zv = eZeitvon->text(),
            zb = eZeitbis->text();
    Ctrl->Anpassung_nach_AuswahlTeilnahmeArt(teilnahmeIndex(), dok, dv, db, zv, zb, teilnahmeclicksperre);
    BandZeilen();
    leDOK->setText(dok);
    eDatumvon->setText(dv);
    eDatumbis->setText(db);
    eZeitvon->setText(zv);
    eZeitbis->setText(zb);
}

void TEingContestStdForm::btnDruckClick()
{
    btnOKClick(btnDruck);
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
    if (!DruckSTF->isEnabled()) DruckSTF->setText(QStringLiteral("STF-Datei"));
    if (!DruckEDI->isEnabled()) DruckEDI->setText(QStringLiteral("EDI-Datei"));
    ELogGesamtdatei1->setEnabled(true);
    DruckCSV->setEnabled(true);
    zeigeMenue(druckwagpopup, mapToGlobal(btnDruck->pos()));
}

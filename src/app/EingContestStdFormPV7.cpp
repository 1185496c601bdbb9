/*
 * Builds the second contest configuration look: a caption bar, three columns of sections in a
 * scroll area, and a button bar without a cancel button. The constructor calls baue, then
 * verbinde, then writes the caption and calls BandZeilen. The participation list, the evaluation
 * and the extra data each live in a stacked widget with a standard card and a UKW card.
 * zeigeZusatzgruppen chooses the cards, sizes the extra-data panel and loads the evaluation
 * picture. The participation list uses twenty fixed radio buttons tagged 1 to 20, which
 * setzeTeilnahme relabels and teilnahmeIndex reads back, and closeEvent turns closing the window
 * into cancelling.
 */
#include "app/EingContestStdFormPV7.h"

#include "app/FormBau.h"
#include "contest/ContestBilder.h"
#include "contest/ContestFkt.h"
#include "logdb/dbContest.h"
#include "ui/hpEdit.h"

#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using formbau::benannt;
using formbau::label;

// A section header of the cards: bold white text on the title colour.
QLabel* kopfzeile(QWidget* parent, const char* name, const QString& text)
{
    // autoFillBackground is needed for the label to paint the palette's Window colour behind its
    // text.
    QLabel* l = label(parent, name, text, true);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0x3c, 0x5a, 0x82));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setContentsMargins(6, 3, 6, 3);
    return l;
}

} // namespace

// Factory for this look: creates the form bound to ctrl and hands ownership to the caller.
std::unique_ptr<IEingContStdForm> neueEingContestForm(TEingContStdCtrl& ctrl, uint8_t wie, bool beimEnde)
{
    return std::make_unique<TEingContestStdFormPV7>(wie, beimEnde, &ctrl);
}

TEingContestStdFormPV7::TEingContestStdFormPV7(uint8_t w, bool beimEnde, TEingContStdCtrl* ctrl, QWidget* parent)
    : TEingContestStdBindung(true, w, beimEnde, ctrl, parent)
{
    setObjectName(QStringLiteral("EingContestStdFormPV7"));
    baue();
    verbinde();
    // The window title stays empty and the caption label says what the dialog is for; only the
    // end-of-contest case sets a title.
    setWindowTitle(QString());
    // Title: the VHF contest by the log's name, the others by the contest's print caption.
    const QString dc = Ctrl && Ctrl->kontext().aktContestRec ? Ctrl->rec().Druckcaption : QString();
    if (ukw()) {
        // Without a contest header the name is empty, and the caption ends right after
        // "UKW-Contest ".
        const QString name =
            Ctrl->kontext().aktdbContestKopf ? Ctrl->kontext().aktdbContestKopf->getRecKopf().Name() : QString();
        lCaption1->setText(QStringLiteral("Konfiguration für UKW-Contest ") + name.trimmed());
    } else {
        lCaption1->setText(QStringLiteral("Konfiguration für ") + dc);
    }
    BandZeilen();
    // At the end of a contest Beenden becomes the default and the start button is hidden. The
    // title becomes the quoted print caption, for example "ABC".
    if (BeimEnde) {
        btnOK->setDefault(true);
        btnstart->hide();
        setWindowTitle(QLatin1Char('"') + dc + QLatin1Char('"'));
    }
}

TEingContestStdFormPV7::~TEingContestStdFormPV7() = default;

void TEingContestStdFormPV7::baue()
{
    using formbau::edit;
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    // No margins and no spacing, so the caption bar, scroll area and button bar join without gaps.
    haupt->setSpacing(0);

    // Title bar
    panelCaptions = benannt(new QWidget(this), "panelCaptions");
    {
        auto* h = new QHBoxLayout(panelCaptions);
        lCaption1 = kopfzeile(panelCaptions, "lCaption1", QString());
        QFont f = lCaption1->font();
        // The caption is four points larger than the normal label font.
        f.setPointSize(f.pointSize() + 4);
        lCaption1->setFont(f);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(lCaption1);
    }
    haupt->addWidget(panelCaptions);
    // Titelleiste, and Knopfleiste further down, point at this look's caption bar and button bar.
    Titelleiste = panelCaptions;

    auto* inhalt = benannt(new QWidget(this), "panelInhalt");
    // spalten lays out the three columns side by side inside the scrolled content.
    auto* spalten = new QHBoxLayout(inhalt);

    // Contest and participant
    panelAllgemein = benannt(new QWidget(inhalt), "panelAllgemein");
    {
        auto* g = new QGridLayout(panelAllgemein);
        panelCaption2 = kopfzeile(panelAllgemein, "panelCaption2", QStringLiteral("Angaben zum Contest"));
        hpPanel1 = kopfzeile(panelAllgemein, "hpPanel1", QStringLiteral("Contest-Teilnehmer"));
        eName = edit(panelAllgemein, "eName", 25, false);
        eDatumvon = edit(panelAllgemein, "edatumvon", 10, false);
        eDatumbis = edit(panelAllgemein, "eDatumBis", 10, false);
        eZeitvon = edit(panelAllgemein, "eZeitvon", 5, false);
        eZeitbis = edit(panelAllgemein, "eZeitbis", 5, false);
        // The time edits are created and get their own grid row, but start hidden in this look.
        eZeitvon->hide();
        eZeitbis->hide();
        btnregeln = benannt(new QPushButton(QStringLiteral("Regeln"), panelAllgemein), "btnregeln");
        eCall_ = edit(panelAllgemein, "eCall_", 12, true);
        eCall_->setEnabled(false);
        eCall_->setReadOnly(true);
        lCallsuffix = label(panelAllgemein, "lCallsuffix", QStringLiteral("/"));
        eCallSuffix = edit(panelAllgemein, "eCallSuffix", 12, true);
        leDOK = label(panelAllgemein, "leDOK", QStringLiteral("DOK"));
        eDOK = edit(panelAllgemein, "eDOK", 0, true);
        eSWL = edit(panelAllgemein, "eSWL", 14, false);
        ecname = edit(panelAllgemein, "ecname", 0, false);
        eStrasse = edit(panelAllgemein, "eStrasse", 0, false);
        ePLZ = edit(panelAllgemein, "ePLZ", 10, false);
        eOrt = edit(panelAllgemein, "eOrt", 0, false);
        eLand = edit(panelAllgemein, "eLand", 0, false);
        eLoc = edit(panelAllgemein, "eLoc", 6, true);
        eEMail = edit(panelAllgemein, "eEMail", 0, false);
        for (ThpEdit* e : {eDatumvon, eDatumbis})
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
        // z is the running row; the widget added with z++ ends its row.
        int z = 0;
        g->addWidget(panelCaption2, z++, 0, 1, 4);
        g->addWidget(label(panelAllgemein, nullptr, QStringLiteral("Name des Contest-Logs")), z, 0);
        // The log name spans columns 1 and 2, which leaves column 3 for the rules button.
        g->addWidget(eName, z, 1, 1, 2);
        g->addWidget(btnregeln, z++, 3);
        g->addWidget(label(panelAllgemein, nullptr, QStringLiteral("Datum")), z, 0);
        auto* datum = new QHBoxLayout;
        datum->addWidget(label(panelAllgemein, nullptr, QStringLiteral("von")));
        datum->addWidget(eDatumvon);
        datum->addWidget(label(panelAllgemein, nullptr, QStringLiteral("bis")));
        datum->addWidget(eDatumbis);
        datum->addStretch(1);
        // Both dates share one row in a nested layout, whose trailing stretch keeps them at the
        // left.
        g->addLayout(datum, z++, 1, 1, 3);
        g->addWidget(eZeitvon, z, 1);
        g->addWidget(eZeitbis, z++, 2);
        g->addWidget(hpPanel1, z++, 0, 1, 4);
        g->addWidget(label(panelAllgemein, nullptr, QStringLiteral("Call")), z, 0);
        g->addWidget(eCall_, z, 1);
        g->addWidget(lCallsuffix, z, 2, Qt::AlignRight);
        g->addWidget(eCallSuffix, z++, 3);
        g->addWidget(leDOK, z, 0);
        g->addWidget(eDOK, z, 1);
        g->addWidget(label(panelAllgemein, nullptr, QStringLiteral("SWL-Nr.")), z, 2, Qt::AlignRight);
        g->addWidget(eSWL, z++, 3);
        // Each pair gives a caption in column 0 and its edit from column 1 on; PLZ and LOC take
        // one column, and the other edits span three.
        const std::initializer_list<std::pair<const char*, ThpEdit*>> zeilen = {
            {"Name", ecname}, {"Strasse", eStrasse}, {"PLZ", ePLZ},    {"Ort", eOrt},
            {"Land", eLand},  {"LOC", eLoc},         {"eMail", eEMail}};
        for (const auto& [text, e] : zeilen) {
            g->addWidget(label(panelAllgemein, nullptr, QString::fromUtf8(text)), z, 0);
            g->addWidget(e, z++, 1, 1, e == ePLZ || e == eLoc ? 1 : 3);
        }
        grouputc = benannt(new QGroupBox(QStringLiteral("PC läuft mit"), panelAllgemein), "grouputc");
        auto* u = new QHBoxLayout(grouputc);
        rZeitOrt = benannt(new QRadioButton(QStringLiteral("Ortszeit"), grouputc), "rZeitOrt");
        rZeitUTC = benannt(new QRadioButton(QStringLiteral("UTC-Zeit"), grouputc), "rZeitUTC");
        u->addWidget(rZeitOrt);
        u->addWidget(rZeitUTC);
        g->addWidget(grouputc, z++, 0, 1, 4);
        MemoImportDatei = benannt(new QPlainTextEdit(panelAllgemein), "MemoImportDatei");
        MemoImportDatei->setReadOnly(true);
        MemoImportDatei->hide();
        g->addWidget(MemoImportDatei, z++, 0, 1, 4);
        // A stretch on the row after the last used one keeps all rows at the top.
        g->setRowStretch(z, 1);
    }

    // Middle column: entry mode, look and participation
    auto* mitte = new QVBoxLayout;
    pqsolive = benannt(new QGroupBox(QStringLiteral("Log-Führung"), inhalt), "pqsolive");
    {
        auto* v = new QVBoxLayout(pqsolive);
        rQSOEigen = benannt(new QRadioButton(QStringLiteral("meine Einstellungen verwenden"), pqsolive), "rQSOEigen");
        rQSOlive = benannt(new QRadioButton(QStringLiteral("QSOs live eintragen"), pqsolive), "rQSOlive");
        rQSONachtrag = benannt(new QRadioButton(QStringLiteral("QSOs nachtragen"), pqsolive), "rQSONachtrag");
        // Using one's own settings is the preset entry mode.
        rQSOEigen->setChecked(true);
        for (QRadioButton* rb : {rQSOEigen, rQSOlive, rQSONachtrag})
            v->addWidget(rb);
    }
    mitte->addWidget(pqsolive);
    mitte->addLayout(baueLayoutwahl(inhalt));
    // Page 0 is the standard participation list and page 1 the UKW settings; zeigeZusatzgruppen
    // switches between them.
    CardPanelTeilnahmeart = benannt(new QStackedWidget(inhalt), "CardPanelTeilnahmeart");
    {
        CardTeilnahmeartStd = benannt(new QWidget(CardPanelTeilnahmeart), "CardTeilnahmeartStd");
        auto* v = new QVBoxLayout(CardTeilnahmeartStd);
        v->setContentsMargins(0, 0, 0, 0);
        hpPanel7 = kopfzeile(CardTeilnahmeartStd, "hpPanel7", QStringLiteral("Teilnahmeart"));
        ScrollBoxTeilnahmeart = benannt(new QScrollArea(CardTeilnahmeartStd), "ScrollBoxTeilnahmeart");
        // The list widget follows the scroll area's width, so the area scrolls only vertically
        // when the buttons are taller than it.
        ScrollBoxTeilnahmeart->setWidgetResizable(true);
        auto* liste = new QWidget;
        auto* lv = new QVBoxLayout(liste);
        teilnahmeGruppe = new QButtonGroup(this);
        // Twenty radio buttons are made once and reused. Button k has tag k and group id k, is
        // stored in RadioButton[k - 1], and starts hidden until setzeTeilnahme gives it a text.
        for (int k = 1; k <= 20; ++k) {
            auto* rb = new QRadioButton(liste);
            rb->setObjectName(QStringLiteral("RadioButton%1").arg(k));
            rb->setProperty("tag", k);
            rb->hide();
            teilnahmeGruppe->addButton(rb, k);
            lv->addWidget(rb);
            RadioButton[size_t(k - 1)] = rb;
        }
        lv->addStretch(1);
        ScrollBoxTeilnahmeart->setWidget(liste);
        ScrollBoxTeilnahmeart->setMinimumHeight(150);
        // In this look a single scroll area serves as both teilnahmeFeld and teilnahmeRahmen.
        teilnahmeFeld = teilnahmeRahmen = ScrollBoxTeilnahmeart;
        v->addWidget(hpPanel7);
        v->addWidget(ScrollBoxTeilnahmeart, 1);
        CardPanelTeilnahmeart->addWidget(CardTeilnahmeartStd);

        CardTeilnahmeartUKW = benannt(new QWidget(CardPanelTeilnahmeart), "CardTeilnahmeartUKW");
        auto* g = new QGridLayout(CardTeilnahmeartUKW);
        g->setContentsMargins(0, 0, 0, 0);
        hpPanel3 = kopfzeile(CardTeilnahmeartUKW, "hpPanel3", QStringLiteral("Contest-Festlegungen"));
        // A byte-typed edit with at most three characters.
        ePunktekm = edit(CardTeilnahmeartUKW, "ePunktekm", 3, false);
        ePunktekm->DataType = hpeditdatatype::dtByte;
        eband = benannt(new QComboBox(CardTeilnahmeartUKW), "eband");
        checkdok = benannt(new QCheckBox(QStringLiteral("Exchange = DOK (DL)"), CardTeilnahmeartUKW), "checkdok");
        // DOK as the exchange is preset; the tooltip says when to clear it.
        checkdok->setChecked(true);
        checkdok->setToolTip(QStringLiteral("Wenn der Contest eine andere Gebietsangabe benötigt (z.B. Kanton oder "
                                            "ADL), dann muß hier der Haken entfernt werden"));
        rEinmannUKW = benannt(new QRadioButton(QStringLiteral("Einmann"), CardTeilnahmeartUKW), "rEinmannUKW");
        rMehrmannUKW = benannt(new QRadioButton(QStringLiteral("Mehrmann"), CardTeilnahmeartUKW), "rMehrmannUKW");
        checklocmulti = benannt(new QCheckBox(QStringLiteral("Locator-Großfelder sind Multi"), CardTeilnahmeartUKW),
                                "checklocmulti");
        checklocmulti->setToolTip(QStringLiteral(
            "Option aktivieren, wenn in der Ausschreibung festgelegt ist, dass Großfelder als Multi zählen."));
        checklocmulti->hide();
        int z = 0;
        g->addWidget(hpPanel3, z++, 0, 1, 3);
        g->addWidget(label(CardTeilnahmeartUKW, nullptr, QStringLiteral("Punkte pro km")), z, 0);
        g->addWidget(ePunktekm, z++, 1);
        g->addWidget(label(CardTeilnahmeartUKW, nullptr, QStringLiteral("Band")), z, 0);
        g->addWidget(eband, z++, 1, 1, 2);
        g->addWidget(checkdok, z++, 0, 1, 3);
        g->addWidget(label(CardTeilnahmeartUKW, nullptr, QStringLiteral("Op.-Anzahl:")), z, 0);
        g->addWidget(rEinmannUKW, z, 1);
        g->addWidget(rMehrmannUKW, z++, 2);
        g->addWidget(checklocmulti, z++, 0, 1, 3);
        // The stretch row below the settings keeps them at the top of the card.
        g->setRowStretch(z, 1);
        CardPanelTeilnahmeart->addWidget(CardTeilnahmeartUKW);
    }
    mitte->addWidget(CardPanelTeilnahmeart, 1);

    // Right column: evaluation, its picture and the extra questions
    auto* rechts = new QVBoxLayout;
    // Page 0 shows the standard evaluation and page 1 the UKW evaluation.
    CardPanelAuswertung = benannt(new QStackedWidget(inhalt), "CardPanelAuswertung");
    {
        CardAuswertungStd = benannt(new QWidget(CardPanelAuswertung), "CardAuswertungStd");
        auto* v = new QVBoxLayout(CardAuswertungStd);
        v->setContentsMargins(0, 0, 0, 0);
        PanelGesamtauswertung = benannt(new QWidget(CardAuswertungStd), "PanelGesamtauswertung");
        // tg holds the section header and the totals; the band rows sit in their own grid below
        // it.
        auto* tg = new QGridLayout(PanelGesamtauswertung);
        tg->setContentsMargins(0, 0, 0, 0);
        hpPanel2 = kopfzeile(PanelGesamtauswertung, "hpPanel2", QStringLiteral("Auswertung"));
        GridPanelBandauswertung = benannt(new QWidget(CardAuswertungStd), "GridPanelBandauswertung");
        auto* g = new QGridLayout(GridPanelBandauswertung);
        Label10 = label(GridPanelBandauswertung, "Label10", QStringLiteral("Band"), true);
        Label23 = label(GridPanelBandauswertung, "Label23", QStringLiteral("QSO"), true);
        lMultiMulti = label(GridPanelBandauswertung, "lMultiMulti", QStringLiteral("Multi"), true);
        Label30 = label(GridPanelBandauswertung, "Label30", QStringLiteral("Punkte"), true);
        // Only four columns here (band, QSO, multi, points), unlike the classic look's six.
        const QList<QLabel*> kopf = {Label10, Label23, lMultiMulti, Label30};
        for (int i = 0; i < kopf.size(); ++i)
            g->addWidget(kopf[i], 0, i);
        // The points labels take their object names from this table rather than building them like
        // the others, so their spelling stays exactly as listed.
        const char* punkteNamen[7] = {"lePunkte1", "lePunkte2", "lepunkte3", "lePunkte4",
                                      "lePunkte5", "lePunkte6", "lepunkte7"};
        for (int n = 0; n < 7; ++n) {
            const QByteArray s = QByteArray::number(n + 1);
            // Rows 1 to 7 hold the seven bands, with the values right aligned.
            lQSO[size_t(n)] = label(GridPanelBandauswertung, ("lQSO" + s).constData(), QString());
            leQSO[size_t(n)] = label(GridPanelBandauswertung, ("leQSO" + s).constData(), QString());
            leMulti[size_t(n)] = label(GridPanelBandauswertung, ("leMulti" + s).constData(), QString());
            lePunkte[size_t(n)] = label(GridPanelBandauswertung, punkteNamen[n], QString());
            const QList<QLabel*> zeile = {lQSO[size_t(n)], leQSO[size_t(n)], leMulti[size_t(n)], lePunkte[size_t(n)]};
            for (int i = 0; i < zeile.size(); ++i)
                g->addWidget(zeile[i], n + 1, i);
            for (QLabel* l : {leQSO[size_t(n)], leMulti[size_t(n)], lePunkte[size_t(n)]})
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        lCaptionTotal = label(PanelGesamtauswertung, "lCaptionTotal", QStringLiteral("Total"), true);
        lQSOtotal = label(PanelGesamtauswertung, "lQSOtotal", QString());
        lMultitotal = label(PanelGesamtauswertung, "lMultitotal", QString());
        lpunktetotal = label(PanelGesamtauswertung, "lpunktetotal", QString());
        Label13_ = label(PanelGesamtauswertung, "Label13_", QStringLiteral("Punkte"), true);
        lpunktegesamt = label(PanelGesamtauswertung, "lpunktegesamt", QString(), true);
        QFont f = lpunktegesamt->font();
        f.setPointSize(f.pointSize() + 6);
        lpunktegesamt->setFont(f);
        tg->addWidget(hpPanel2, 0, 0, 1, 4);
        tg->addWidget(lCaptionTotal, 1, 0);
        tg->addWidget(lQSOtotal, 1, 1);
        tg->addWidget(lMultitotal, 1, 2);
        tg->addWidget(lpunktetotal, 1, 3);
        // The overall score spans columns 0 to 2 and is right aligned, so it stands next to the
        // Punkte caption in column 3. Its font is six points larger than normal.
        tg->addWidget(lpunktegesamt, 2, 0, 1, 3, Qt::AlignRight);
        tg->addWidget(Label13_, 2, 3);
        panelImage = benannt(new QWidget(CardAuswertungStd), "panelImage");
        auto* ib = new QHBoxLayout(panelImage);
        ImageAuswertung_ = label(panelImage, "ImageAuswertung_", QString());
        VirtualImageAuswertung = label(panelImage, "VirtualImageAuswertung", QString());
        VirtualImageAuswertung->hide();
        // Both picture labels share one row, centred and at most 120 pixels high;
        // zeigeZusatzgruppen shows at most one of them.
        for (QLabel* l : {ImageAuswertung_, VirtualImageAuswertung}) {
            l->setAlignment(Qt::AlignCenter);
            l->setMaximumHeight(120);
            ib->addWidget(l);
        }
        v->addWidget(PanelGesamtauswertung);
        v->addWidget(GridPanelBandauswertung);
        v->addWidget(panelImage);
        v->addStretch(1);
        CardPanelAuswertung->addWidget(CardAuswertungStd);

        CardAuswertungUKW = benannt(new QWidget(CardPanelAuswertung), "CardAuswertungUKW");
        auto* u = new QGridLayout(CardAuswertungUKW);
        u->setContentsMargins(0, 0, 0, 0);
        panelKarteUKW = benannt(new QWidget(CardAuswertungUKW), "panelKarteUKW");
        hpPanel6 = kopfzeile(CardAuswertungUKW, "hpPanel6", QStringLiteral("Contest-Auswertung"));
        lgrossfeldcaption = label(CardAuswertungUKW, "lgrossfeldcaption", QStringLiteral("Gearbeitete Großfelder:"));
        lGrossfeld = label(CardAuswertungUKW, "lGrossfeld", QString());
        lpunkteqso = label(CardAuswertungUKW, "lpunkteqso", QString());
        lODX = label(CardAuswertungUKW, "lODX", QString());
        llaender = label(CardAuswertungUKW, "llaender", QString());
        lverbindungen = label(CardAuswertungUKW, "lverbindungen", QString());
        lgesamtentfernungUKW = label(CardAuswertungUKW, "lgesamtentfernungUKW", QString());
        lgesamtpunkteukw = label(CardAuswertungUKW, "lgesamtpunkteukw", QString(), true);
        u->addWidget(hpPanel6, 0, 0, 1, 2);
        // Each pair is a caption and its value label, placed in rows 1 to 7 after the header; the
        // score caption is bold like its value.
        const std::initializer_list<std::pair<QLabel*, QLabel*>> paare = {
            {lgrossfeldcaption, lGrossfeld},
            {label(CardAuswertungUKW, nullptr, QStringLiteral("Punkte pro QSO:")), lpunkteqso},
            {label(CardAuswertungUKW, nullptr, QStringLiteral("ODX:")), lODX},
            {label(CardAuswertungUKW, nullptr, QStringLiteral("Gearbeitete Länder:")), llaender},
            {label(CardAuswertungUKW, nullptr, QStringLiteral("Gültige Verbindungen:")), lverbindungen},
            {label(CardAuswertungUKW, nullptr, QStringLiteral("Gesamtentfernung")), lgesamtentfernungUKW},
            {label(CardAuswertungUKW, nullptr, QStringLiteral("Gesamtpunktzahl:"), true), lgesamtpunkteukw}};
        int z = 1;
        for (const auto& [c, w] : paare) {
            u->addWidget(c, z, 0);
            u->addWidget(w, z++, 1);
        }
        // The map area takes the row after the pairs and, through its stretch, the remaining
        // height.
        u->addWidget(panelKarteUKW, z, 0, 1, 2);
        u->setRowStretch(z, 1);
        CardPanelAuswertung->addWidget(CardAuswertungUKW);
    }
    rechts->addWidget(CardPanelAuswertung, 1);

    PanelUnten = benannt(new QWidget(inhalt), "PanelUnten");
    {
        auto* v = new QVBoxLayout(PanelUnten);
        v->setContentsMargins(0, 0, 0, 0);
        // PanelZusatz frames the extra-data cards under one header and starts hidden;
        // zeigeZusatzgruppen shows it when a card applies.
        PanelZusatz = benannt(new QWidget(PanelUnten), "PanelZusatz");
        auto* zv = new QVBoxLayout(PanelZusatz);
        zv->setContentsMargins(0, 0, 0, 0);
        hpPanel5 = kopfzeile(PanelZusatz, "hpPanel5", QStringLiteral("Weitere Angaben"));
        CardPanelZusatz = benannt(new QStackedWidget(PanelZusatz), "CardPanelZusatz");
        zv->addWidget(hpPanel5);
        zv->addWidget(CardPanelZusatz);
        // Creates a named page in CardPanelZusatz. Pages are added in call order, so
        // CardZusatzLeer is page 0 and CardZusatzUKW is the last.
        auto karte = [this](const char* name) {
            auto* w = benannt(new QWidget(CardPanelZusatz), name);
            CardPanelZusatz->addWidget(w);
            return w;
        };
        CardZusatzLeer = karte("CardZusatzLeer");
        CardZusatzStdDatum = karte("CardZusatzStdDatum");
        {
            auto* h = new QHBoxLayout(CardZusatzStdDatum);
            eLizdatum = edit(CardZusatzStdDatum, "eLizdatum", 10, false);
            h->addWidget(label(CardZusatzStdDatum, nullptr, QStringLiteral("Lizenzdatum")));
            h->addWidget(eLizdatum);
        }
        CardZusatzStdFrage = karte("CardZusatzStdFrage");
        {
            auto* h = new QVBoxLayout(CardZusatzStdFrage);
            GroupFrage = benannt(new QGroupBox(QStringLiteral("Party-Frage"), CardZusatzStdFrage), "GroupFrage_");
            fuelleParteifrage(GroupFrage);
            h->addWidget(GroupFrage);
        }
        CardZusatzStd1 = karte("CardZusatzStd1");
        {
            auto* g = new QGridLayout(CardZusatzStd1);
            Label15 = label(CardZusatzStd1, "Label15", QStringLiteral("Anzahl der Jahre seit 1.Sende-"));
            Label16 = label(CardZusatzStd1, "Label16", QStringLiteral("genehmigung:"));
            eJahre = edit(CardZusatzStd1, "eJahre", 4, true);
            g->addWidget(Label15, 0, 0, 1, 2);
            g->addWidget(Label16, 1, 0);
            g->addWidget(eJahre, 1, 1);
        }
        CardZusatzStd2 = karte("CardZusatzStd2");
        {
            auto* g = new QVBoxLayout(CardZusatzStd2);
            lWertungsgruppe = label(CardZusatzStd2, "Label27", QStringLiteral("Wertungsgruppe"), true);
            Label12 =
                label(CardZusatzStd2, "Label12", QStringLiteral("SWL nutzen bitte die Excel-datei des Ausschreibers."));
            Label12->setWordWrap(true);
            rZusatz21 = benannt(new QRadioButton(QStringLiteral("S: Single = Single OP"), CardZusatzStd2), "rZusatz21");
            rZusatz22 = benannt(new QRadioButton(QStringLiteral("M: Multi = Multi OP"), CardZusatzStd2), "rZusatz22");
            rZusatz23 = benannt(new QRadioButton(QStringLiteral("SWL:"), CardZusatzStd2), "rZusatz23");
            rZusatz21->setChecked(true);
            rZusatz23->setEnabled(false);
            for (QWidget* w :
                 std::initializer_list<QWidget*>{lWertungsgruppe, Label12, rZusatz21, rZusatz22, rZusatz23})
                g->addWidget(w);
        }
        CardZusatzStd3 = karte("CardZusatzStd3");
        {
            auto* h = new QVBoxLayout(CardZusatzStd3);
            groupzusatz3 = benannt(new QGroupBox(QStringLiteral("Station"), CardZusatzStd3), "groupzusatz3");
            fuelleStation(groupzusatz3);
            // The station memo is capped at 70 pixels high.
            memogroupzusatz3->setMaximumHeight(70);
            h->addWidget(groupzusatz3);
        }
        CardZusatzUKW = karte("CardZusatzUKW");
        {
            auto* g = new QGridLayout(CardZusatzUKW);
            eTRX = edit(CardZusatzUKW, "eTRX", 20, false);
            ePwr = edit(CardZusatzUKW, "ePwr", 10, false);
            eAnt = edit(CardZusatzUKW, "eAnt", 20, false);
            ehoehegrund = edit(CardZusatzUKW, "ehoehegrund", 4, false);
            ehoehenn = edit(CardZusatzUKW, "ehoehenn", 4, false);
            // Both height edits are integer-typed, with up to four characters each.
            ehoehegrund->DataType = hpeditdatatype::dtInteger;
            ehoehenn->DataType = hpeditdatatype::dtInteger;
            g->addWidget(label(CardZusatzUKW, nullptr, QStringLiteral("TRX")), 0, 0);
            g->addWidget(eTRX, 0, 1, 1, 2);
            g->addWidget(label(CardZusatzUKW, nullptr, QStringLiteral("Pwr")), 1, 0);
            g->addWidget(ePwr, 1, 1);
            g->addWidget(label(CardZusatzUKW, nullptr, QStringLiteral("Watt")), 1, 2);
            g->addWidget(label(CardZusatzUKW, nullptr, QStringLiteral("Ant")), 2, 0);
            g->addWidget(eAnt, 2, 1, 1, 2);
            g->addWidget(label(CardZusatzUKW, nullptr, QStringLiteral("Höhe über Grund")), 3, 0);
            g->addWidget(ehoehegrund, 3, 1);
            g->addWidget(label(CardZusatzUKW, nullptr, QStringLiteral("NN")), 4, 0);
            g->addWidget(ehoehenn, 4, 1);
        }
        v->addWidget(PanelZusatz);
        PanelZusatz->hide();
    }
    rechts->addWidget(PanelUnten);

    // Free width is shared 5:3:4 between the left, middle and right columns.
    spalten->addWidget(panelAllgemein, 5);
    spalten->addLayout(mitte, 3);
    spalten->addLayout(rechts, 4);

    // Only the columns scroll; the caption bar and button bar stay in view.
    haupt->addWidget(rollbar(inhalt), 1);

    // Button bar: there is no cancel button (Esc asks, the window's close button cancels).
    panelbuttonspv4 = benannt(new QWidget(this), "panelbuttonspv4");
    {
        auto* h = new QHBoxLayout(panelbuttonspv4);
        btnHilfe = benannt(new QPushButton(QStringLiteral("Hilfe"), panelbuttonspv4), "btnHilfe");
        btnDruck =
            benannt(new QPushButton(QStringLiteral("Log-Datei für Auswerter erstellen / drucken"), panelbuttonspv4),
                    "btnDruck");
        btnOK = benannt(new QPushButton(QStringLiteral("Beenden"), panelbuttonspv4), "btnOK");
        btnstart = benannt(new QPushButton(QStringLiteral("Contest starten"), panelbuttonspv4), "btnstart");
        // autoDefault is off on all buttons, so only the start button acts as the default.
        for (QPushButton* b : {btnHilfe, btnDruck, btnOK, btnstart})
            b->setAutoDefault(false);
        btnstart->setDefault(true);
        // Layout items in order: Hilfe, stretch, Druck, Beenden, start, trailing stretch.
        // ordneKnoepfe relies on the trailing stretch being the last item.
        h->addWidget(btnHilfe);
        h->addStretch(1);
        h->addWidget(btnDruck);
        h->addWidget(btnOK);
        h->addWidget(btnstart);
        // Takes half of the free room while a button is hidden, so that the others stand in the middle.
        h->addStretch(0);
    }
    haupt->addWidget(panelbuttonspv4);
    Knopfleiste = panelbuttonspv4;

    // A 100 ms timer whose only connection stops it again at its first timeout.
    TimerInitKarte = new QTimer(this);
    TimerInitKarte->setObjectName(QStringLiteral("TimerInitKarte"));
    TimerInitKarte->setInterval(100);
    // The map card stays empty: the timer only switches itself off.
    connect(TimerInitKarte, &QTimer::timeout, TimerInitKarte, &QTimer::stop);
    baueDruckmenue();
}

// Runs whenever the window closes, including after a button has already set a result.
void TEingContestStdFormPV7::closeEvent(QCloseEvent* e)
{
    // The window's close button cancels, unless a button has already decided.
    if (ModalResult() == 0) setModalResult(2);
    ThpForm::closeEvent(e);
}

// ---- what the look places ---------------------------------------------------------------------------------------

void TEingContestStdFormPV7::setzeTeilnahme(const QStringList& items, int index, bool enabled)
{
    // At most twenty entries fit, and any beyond that are not shown. Every button is re-enabled,
    // and those past the list are hidden with their text cleared.
    const int sichtbar = std::min<int>(20, int(items.size()));
    for (int k = 0; k < 20; ++k) {
        QRadioButton* rb = RadioButton[size_t(k)];
        rb->setVisible(k < sichtbar);
        rb->setText(k < sichtbar ? items.at(k) : QString());
        rb->setEnabled(true);
    }
    // Scrolls the list back to its top for the new entries.
    ScrollBoxTeilnahmeart->ensureVisible(0, 0);
    // Uncheck all (an exclusive group keeps one checked), then check the chosen one.
    teilnahmeGruppe->setExclusive(false);
    for (QRadioButton* rb : RadioButton)
        rb->setChecked(false);
    teilnahmeGruppe->setExclusive(true);
    // Tags start at 1, so index 0 checks RadioButton1; an index below 0 or above 19 checks none.
    // When the choice is fixed and none is checked, the loop below hides every button.
    for (QRadioButton* rb : RadioButton)
        if (rb->property("tag").toInt() == index + 1) rb->setChecked(true);
    // A fixed participation type shows only the chosen one.
    if (!enabled)
        for (QRadioButton* rb : RadioButton)
            if (!rb->isChecked()) rb->hide();
}

int TEingContestStdFormPV7::teilnahmeIndex() const
{
    // The tag of the checked button less one; -1 when none is checked.
    QAbstractButton* b = teilnahmeGruppe->checkedButton();
    // For example, RadioButton3 checked gives 2, which matches the index setzeTeilnahme received.
    return (b ? b->property("tag").toInt() : 0) - 1;
}

void TEingContestStdFormPV7::ordneKnoepfe()
{
    auto* h = static_cast<QHBoxLayout*>(panelbuttonspv4->layout());
    // The trailing stretch becomes 1 when Druck or start is hidden, so the free room splits evenly
    // between both stretches and centres the other buttons; with both shown it is 0 and the
    // buttons keep to the right.
    const bool einerFehlt = btnDruck->isHidden() || btnstart->isHidden();
    h->setStretch(h->count() - 1, einerFehlt ? 1 : 0);
}

void TEingContestStdFormPV7::zeigeZusatzgruppen(const TEingContStdCtrlZusatzRec& rz)
{
    // The card of the visible extra group, the last one winning.
    QWidget* karte = nullptr;
    // Later checks overwrite earlier ones, so priority rises from party question to years,
    // station, scoring group and licence date. If both the party question and the licence date are
    // flagged, the date card is shown, though the party title is still set.
    if (rz.GroupFrage_v) {
        karte = CardZusatzStdFrage;
        GroupFrage->setTitle(rz.GroupFrage_s);
    }
    if (rz.GroupZusatz_v) karte = CardZusatzStd1;
    if (rz.GroupZusatz3_v) {
        karte = CardZusatzStd3;
        groupzusatz3->setTitle(rz.GroupZusatz3_s);
    }
    if (rz.GroupZusatz2_v) karte = CardZusatzStd2;
    if (rz.GroupboxDatum_v) karte = CardZusatzStdDatum;
    // A UKW contest always shows the UKW cards and the extra-data panel, whatever the flags say,
    // and returns before any picture is loaded.
    if (ukw()) {
        CardPanelZusatz->setCurrentWidget(CardZusatzUKW);
        CardPanelTeilnahmeart->setCurrentWidget(CardTeilnahmeartUKW);
        CardPanelAuswertung->setCurrentWidget(CardAuswertungUKW);
        // Minimum widths go through Wert2ScreenX: 230 for UKW and 184 for the standard cards.
        PanelZusatz->setMinimumWidth(Wert2ScreenX(230));
        PanelZusatz->show();
        return;
    }
    // With no flag set, the empty card is current and the panel is hidden.
    CardPanelZusatz->setCurrentWidget(karte ? karte : CardZusatzLeer);
    PanelZusatz->setMinimumWidth(Wert2ScreenX(184));
    PanelZusatz->setVisible(karte != nullptr);
    CardPanelTeilnahmeart->setCurrentWidget(CardTeilnahmeartStd);
    CardPanelAuswertung->setCurrentWidget(CardAuswertungStd);
    // The picture of the evaluation: from the image collection, else from a file, else none.
    QString caption, bild, bildSammlung;
    // Fills in the caption, the file path and the collection name for the current contest type;
    // the caption is not used here. Without oContestFkt or Ctrl all three stay empty and no
    // picture is shown.
    if (oContestFkt && Ctrl) oContestFkt->GetListeCaptionLinksImg(Ctrl->contesttyp, caption, bild, bildSammlung, true);
    // With the extra-data panel hidden, the picture area claims a minimum width of 200 scaled
    // pixels.
    if (PanelZusatz->isHidden()) panelImage->setMinimumWidth(Wert2ScreenX(200));
    const QImage sammlung = bildSammlung.isEmpty() ? QImage() : contestBild(bildSammlung);
    // A file path is loaded only when the file exists.
    const QImage datei = bild.isEmpty() || !QFile::exists(bild) ? QImage() : contestBild(bild);
    auto zeige = [](QLabel* l, const QImage& img) {
        // Scaled to fit 200 by 110 with the aspect ratio kept; for example, 400 by 110 becomes 200
        // by 55.
        l->setPixmap(QPixmap::fromImage(img.scaled(200, 110, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        l->show();
    };
    // Both labels are hidden first, so a picture from an earlier call does not stay on screen.
    VirtualImageAuswertung->hide();
    ImageAuswertung_->hide();
    // A collection name wins even when its image fails to load: then no picture is shown and the
    // file is not tried.
    if (!bildSammlung.isEmpty()) {
        if (!sammlung.isNull()) zeige(VirtualImageAuswertung, sammlung);
    } else if (!datei.isNull()) {
        zeige(ImageAuswertung_, datei);
    }
}

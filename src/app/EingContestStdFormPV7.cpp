#include "app/EingContestStdFormPV7.h"

#include "app/EingContestStdForm.h"
#include "app/FormBau.h"
#include "app/Programmstart.h"
#include "contest/ContestBilder.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "logdb/dbContest.h"
#include "refdata/ToBaender.h"
#include "ui/Messages.h"
#include "ui/hpEdit.h"

#include <QCloseEvent>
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

using formbau::benannt;

using formbau::label;

// A section header of the cards: bold white text on the title colour.
QLabel* kopfzeile(QWidget* parent, const char* name, const QString& text)
{
    QLabel* l = label(parent, name, text, true);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0x3c, 0x5a, 0x82));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setContentsMargins(6, 3, 6, 3);
    return l;
}

// The text of s before its first blank; empty when it holds none.
QString textVorBlank(const QString& s)
{
    const int p = int(s.indexOf(QLatin1Char(' ')));
    return p < 0 ? QString() : s.left(p);
}

bool istZahl(const QString& s)
{
    return ToStrings::current().IstZahl(s, false);
}

int zahl(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

const QString kDatumBild = QStringLiteral("dd.mm.yyyy");

} // namespace

std::unique_ptr<IEingContStdForm> neueEingContestForm(TEingContStdCtrl& ctrl, uint8_t wie, bool beimEnde)
{
    return std::make_unique<TEingContestStdFormPV7>(wie, beimEnde, &ctrl);
}

TEingContestStdFormPV7::TEingContestStdFormPV7(uint8_t w, bool beimEnde, TEingContStdCtrl* ctrl, QWidget* parent)
    : ThpForm(parent), wie(w), BeimEnde(beimEnde), Ctrl(ctrl)
{
    setObjectName(QStringLiteral("EingContestStdFormPV7"));
    BorderStyle = TFormBorderStyle::bsDialog;
    zeigeMenue = [](QMenu* m, const QPoint& p) { m->popup(p); };
    heute = [] { return ToDates::current().Today(); };
    baue();
    setWindowTitle(QString());
    // Title: the VHF contest by the log's name, the others by the contest's print caption.
    const QString dc = Ctrl && Ctrl->kontext().aktContestRec ? Ctrl->rec().Druckcaption : QString();
    if (ukw()) {
        const QString name =
            Ctrl->kontext().aktdbContestKopf ? Ctrl->kontext().aktdbContestKopf->getRecKopf().Name() : QString();
        lCaption1->setText(QStringLiteral("Konfiguration für UKW-Contest ") + name.trimmed());
    } else {
        lCaption1->setText(QStringLiteral("Konfiguration für ") + dc);
    }
    BandZeilen();
    if (BeimEnde) {
        btnOK->setDefault(true);
        btnstart->hide();
        setWindowTitle(QLatin1Char('"') + dc + QLatin1Char('"'));
    }
}

TEingContestStdFormPV7::~TEingContestStdFormPV7() = default;

ThpEdit* TEingContestStdFormPV7::edit(QWidget* parent, const char* name, int maxLen, bool upper)
{
    return formbau::edit(parent, name, maxLen, upper);
}

void TEingContestStdFormPV7::baue()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);

    // Title bar
    panelCaptions = benannt(new QWidget(this), "panelCaptions");
    {
        auto* h = new QHBoxLayout(panelCaptions);
        lCaption1 = kopfzeile(panelCaptions, "lCaption1", QString());
        QFont f = lCaption1->font();
        f.setPointSize(f.pointSize() + 4);
        lCaption1->setFont(f);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(lCaption1);
    }
    haupt->addWidget(panelCaptions);

    auto* inhalt = benannt(new QWidget(this), "panelInhalt");
    auto* spalten = new QHBoxLayout(inhalt);

    // Contest and participant
    panelAllgemein = benannt(new QWidget(inhalt), "panelAllgemein");
    {
        auto* g = new QGridLayout(panelAllgemein);
        panelCaption2 = kopfzeile(panelAllgemein, "panelCaption2", QStringLiteral("Angaben zum Contest"));
        hpPanel1 = kopfzeile(panelAllgemein, "hpPanel1", QStringLiteral("Contest-Teilnehmer"));
        eName = edit(panelAllgemein, "eName", 25, false);
        edatumvon = edit(panelAllgemein, "edatumvon", 10, false);
        eDatumBis = edit(panelAllgemein, "eDatumBis", 10, false);
        eZeitvon = edit(panelAllgemein, "eZeitvon", 5, false);
        eZeitbis = edit(panelAllgemein, "eZeitbis", 5, false);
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
        for (ThpEdit* e : {edatumvon, eDatumBis})
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
        int z = 0;
        g->addWidget(panelCaption2, z++, 0, 1, 4);
        g->addWidget(label(panelAllgemein, nullptr, QStringLiteral("Name des Contest-Logs")), z, 0);
        g->addWidget(eName, z, 1, 1, 2);
        g->addWidget(btnregeln, z++, 3);
        g->addWidget(label(panelAllgemein, nullptr, QStringLiteral("Datum")), z, 0);
        auto* datum = new QHBoxLayout;
        datum->addWidget(label(panelAllgemein, nullptr, QStringLiteral("von")));
        datum->addWidget(edatumvon);
        datum->addWidget(label(panelAllgemein, nullptr, QStringLiteral("bis")));
        datum->addWidget(eDatumBis);
        datum->addStretch(1);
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
        for (QRadioButton* rb : {rZeitOrt, rZeitUTC})
            connect(rb, &QRadioButton::clicked, this, [this] { clearMark(grouputc); });
        g->addWidget(grouputc, z++, 0, 1, 4);
        MemoImportDatei = benannt(new QPlainTextEdit(panelAllgemein), "MemoImportDatei");
        MemoImportDatei->setReadOnly(true);
        MemoImportDatei->hide();
        g->addWidget(MemoImportDatei, z++, 0, 1, 4);
        g->setRowStretch(z, 1);
        for (ThpEdit* e : {edatumvon, eDatumBis, eZeitvon, eZeitbis, eLoc})
            e->installEventFilter(this);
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
        connect(btnregeln, &QPushButton::clicked, this, [this] {
            if (Ctrl) Ctrl->zeigecontestregeln(uint8_t(teilnahmeTag()));
        });
    }

    // Middle column: entry mode, look and participation
    auto* mitte = new QVBoxLayout;
    pqsolive = benannt(new QGroupBox(QStringLiteral("Log-Führung"), inhalt), "pqsolive");
    {
        auto* v = new QVBoxLayout(pqsolive);
        rQSOEigen = benannt(new QRadioButton(QStringLiteral("meine Einstellungen verwenden"), pqsolive), "rQSOEigen");
        rQSOlive = benannt(new QRadioButton(QStringLiteral("QSOs live eintragen"), pqsolive), "rQSOlive");
        rQSONachtrag = benannt(new QRadioButton(QStringLiteral("QSOs nachtragen"), pqsolive), "rQSONachtrag");
        rQSOEigen->setChecked(true);
        for (QRadioButton* rb : {rQSOEigen, rQSOlive, rQSONachtrag})
            v->addWidget(rb);
    }
    mitte->addWidget(pqsolive);
    {
        auto* zeile = new QHBoxLayout;
        cLayoutwahl = benannt(new QComboBox(inhalt), "cLayoutwahl");
        cLayoutwahl->addItems(layoutwahlTexte());
        auto* l = label(inhalt, "lLayoutwahl", QStringLiteral("Layout:"));
        l->setBuddy(cLayoutwahl);
        zeile->addWidget(l);
        zeile->addWidget(cLayoutwahl, 1);
        mitte->addLayout(zeile);
    }
    CardPanelTeilnahmeart = benannt(new QStackedWidget(inhalt), "CardPanelTeilnahmeart");
    {
        CardTeilnahmeartStd = benannt(new QWidget(CardPanelTeilnahmeart), "CardTeilnahmeartStd");
        auto* v = new QVBoxLayout(CardTeilnahmeartStd);
        v->setContentsMargins(0, 0, 0, 0);
        hpPanel7 = kopfzeile(CardTeilnahmeartStd, "hpPanel7", QStringLiteral("Teilnahmeart"));
        ScrollBoxTeilnahmeart = benannt(new QScrollArea(CardTeilnahmeartStd), "ScrollBoxTeilnahmeart");
        ScrollBoxTeilnahmeart->setWidgetResizable(true);
        auto* liste = new QWidget;
        auto* lv = new QVBoxLayout(liste);
        teilnahmeGruppe = new QButtonGroup(this);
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
        connect(teilnahmeGruppe, &QButtonGroup::buttonClicked, this,
                [this](QAbstractButton* b) { eteilnahmeartClick(b); });
        v->addWidget(hpPanel7);
        v->addWidget(ScrollBoxTeilnahmeart, 1);
        CardPanelTeilnahmeart->addWidget(CardTeilnahmeartStd);

        CardTeilnahmeartUKW = benannt(new QWidget(CardPanelTeilnahmeart), "CardTeilnahmeartUKW");
        auto* g = new QGridLayout(CardTeilnahmeartUKW);
        g->setContentsMargins(0, 0, 0, 0);
        hpPanel3 = kopfzeile(CardTeilnahmeartUKW, "hpPanel3", QStringLiteral("Contest-Festlegungen"));
        ePunktekm = edit(CardTeilnahmeartUKW, "ePunktekm", 3, false);
        ePunktekm->DataType = hpeditdatatype::dtByte;
        ePunktekm->installEventFilter(this);
        eband = benannt(new QComboBox(CardTeilnahmeartUKW), "eband");
        checkdok = benannt(new QCheckBox(QStringLiteral("Exchange = DOK (DL)"), CardTeilnahmeartUKW), "checkdok");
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
        g->setRowStretch(z, 1);
        CardPanelTeilnahmeart->addWidget(CardTeilnahmeartUKW);
        connect(checkdok, &QCheckBox::clicked, this, [this] { checkdokClick(); });
        connect(checklocmulti, &QCheckBox::clicked, this, [this] { checklocmultiClick(); });
        connect(eband, &QComboBox::currentIndexChanged, this, [this] { clearMark(eband); });
    }
    mitte->addWidget(CardPanelTeilnahmeart, 1);

    // Right column: evaluation, its picture and the extra questions
    auto* rechts = new QVBoxLayout;
    CardPanelAuswertung = benannt(new QStackedWidget(inhalt), "CardPanelAuswertung");
    {
        CardAuswertungStd = benannt(new QWidget(CardPanelAuswertung), "CardAuswertungStd");
        auto* v = new QVBoxLayout(CardAuswertungStd);
        v->setContentsMargins(0, 0, 0, 0);
        PanelGesamtauswertung = benannt(new QWidget(CardAuswertungStd), "PanelGesamtauswertung");
        auto* tg = new QGridLayout(PanelGesamtauswertung);
        tg->setContentsMargins(0, 0, 0, 0);
        hpPanel2 = kopfzeile(PanelGesamtauswertung, "hpPanel2", QStringLiteral("Auswertung"));
        GridPanelBandauswertung = benannt(new QWidget(CardAuswertungStd), "GridPanelBandauswertung");
        auto* g = new QGridLayout(GridPanelBandauswertung);
        Label10 = label(GridPanelBandauswertung, "Label10", QStringLiteral("Band"), true);
        Label23 = label(GridPanelBandauswertung, "Label23", QStringLiteral("QSO"), true);
        lMultiMulti = label(GridPanelBandauswertung, "lMultiMulti", QStringLiteral("Multi"), true);
        Label30 = label(GridPanelBandauswertung, "Label30", QStringLiteral("Punkte"), true);
        const QList<QLabel*> kopf = {Label10, Label23, lMultiMulti, Label30};
        for (int i = 0; i < kopf.size(); ++i)
            g->addWidget(kopf[i], 0, i);
        const char* punkteNamen[7] = {"lePunkte1", "lePunkte2", "lepunkte3", "lePunkte4",
                                      "lePunkte5", "lePunkte6", "lepunkte7"};
        for (int n = 0; n < 7; ++n) {
            const QByteArray s = QByteArray::number(n + 1);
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
        tg->addWidget(lpunktegesamt, 2, 0, 1, 3, Qt::AlignRight);
        tg->addWidget(Label13_, 2, 3);
        panelImage = benannt(new QWidget(CardAuswertungStd), "panelImage");
        auto* ib = new QHBoxLayout(panelImage);
        ImageAuswertung_ = label(panelImage, "ImageAuswertung_", QString());
        VirtualImageAuswertung = label(panelImage, "VirtualImageAuswertung", QString());
        VirtualImageAuswertung->hide();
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
        u->addWidget(panelKarteUKW, z, 0, 1, 2);
        u->setRowStretch(z, 1);
        CardPanelAuswertung->addWidget(CardAuswertungUKW);
    }
    rechts->addWidget(CardPanelAuswertung, 1);

    PanelUnten = benannt(new QWidget(inhalt), "PanelUnten");
    {
        auto* v = new QVBoxLayout(PanelUnten);
        v->setContentsMargins(0, 0, 0, 0);
        PanelZusatz = benannt(new QWidget(PanelUnten), "PanelZusatz");
        auto* zv = new QVBoxLayout(PanelZusatz);
        zv->setContentsMargins(0, 0, 0, 0);
        hpPanel5 = kopfzeile(PanelZusatz, "hpPanel5", QStringLiteral("Weitere Angaben"));
        CardPanelZusatz = benannt(new QStackedWidget(PanelZusatz), "CardPanelZusatz");
        zv->addWidget(hpPanel5);
        zv->addWidget(CardPanelZusatz);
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
            GroupFrage_ = benannt(new QGroupBox(QStringLiteral("Party-Frage"), CardZusatzStdFrage), "GroupFrage_");
            auto* g = new QVBoxLayout(GroupFrage_);
            Label4 = label(GroupFrage_, "Label4", QStringLiteral("Fühlen Sie sich als Contester?"));
            eHMja = benannt(new QRadioButton(QStringLiteral("ja"), GroupFrage_), "eHMja");
            eHMnein = benannt(new QRadioButton(QStringLiteral("nein"), GroupFrage_), "eHMnein");
            eHMja->setChecked(true);
            g->addWidget(Label4);
            g->addWidget(eHMja);
            g->addWidget(eHMnein);
            h->addWidget(GroupFrage_);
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
            Label27 = label(CardZusatzStd2, "Label27", QStringLiteral("Wertungsgruppe"), true);
            Label12 =
                label(CardZusatzStd2, "Label12", QStringLiteral("SWL nutzen bitte die Excel-datei des Ausschreibers."));
            Label12->setWordWrap(true);
            rZusatz21 = benannt(new QRadioButton(QStringLiteral("S: Single = Single OP"), CardZusatzStd2), "rZusatz21");
            rZusatz22 = benannt(new QRadioButton(QStringLiteral("M: Multi = Multi OP"), CardZusatzStd2), "rZusatz22");
            rZusatz23 = benannt(new QRadioButton(QStringLiteral("SWL:"), CardZusatzStd2), "rZusatz23");
            rZusatz21->setChecked(true);
            rZusatz23->setEnabled(false);
            for (QWidget* w : std::initializer_list<QWidget*>{Label27, Label12, rZusatz21, rZusatz22, rZusatz23})
                g->addWidget(w);
        }
        CardZusatzStd3 = karte("CardZusatzStd3");
        {
            auto* h = new QVBoxLayout(CardZusatzStd3);
            groupStation = benannt(new QGroupBox(QStringLiteral("Station"), CardZusatzStd3), "groupzusatz3");
            auto* g = new QGridLayout(groupStation);
            lgroupzusatz3 = label(groupStation, "lgroupzusatz3", QString());
            lgroupzusatz3->hide();
            memogroupzusatz3 = benannt(new QPlainTextEdit(groupStation), "memogroupzusatz3");
            memogroupzusatz3->setMaximumHeight(70);
            checkboxgroupzusatz3 =
                benannt(new QCheckBox(QStringLiteral("selbstgebauter Bausatz"), groupStation), "checkboxgroupzusatz3");
            checkboxgroupzusatz3_2 =
                benannt(new QCheckBox(QStringLiteral("individuelles Unikat"), groupStation), "checkboxgroupzusatz3_2");
            checkboxgroupzusatz3_2->hide();
            egroupzusatz3 = edit(groupStation, "egroupzusatz3", 6, true);
            egroupzusatz3->hide();
            g->addWidget(memogroupzusatz3, 0, 0, 1, 2);
            g->addWidget(checkboxgroupzusatz3, 1, 0, 1, 2);
            g->addWidget(checkboxgroupzusatz3_2, 2, 0, 1, 2);
            g->addWidget(lgroupzusatz3, 3, 0);
            g->addWidget(egroupzusatz3, 3, 1);
            connect(memogroupzusatz3, &QPlainTextEdit::textChanged, this, [this] { clearMark(memogroupzusatz3); });
            h->addWidget(groupStation);
        }
        CardZusatzUKW = karte("CardZusatzUKW");
        {
            auto* g = new QGridLayout(CardZusatzUKW);
            eTRX = edit(CardZusatzUKW, "eTRX", 20, false);
            ePwr = edit(CardZusatzUKW, "ePwr", 10, false);
            eAnt = edit(CardZusatzUKW, "eAnt", 20, false);
            ehoehegrund = edit(CardZusatzUKW, "ehoehegrund", 4, false);
            ehoehenn = edit(CardZusatzUKW, "ehoehenn", 4, false);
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

    spalten->addWidget(panelAllgemein, 5);
    spalten->addLayout(mitte, 3);
    spalten->addLayout(rechts, 4);

    Inhalt = benannt(new QScrollArea(this), "Inhalt");
    Inhalt->setFrameShape(QFrame::NoFrame);
    Inhalt->setWidgetResizable(true);
    Inhalt->setWidget(inhalt);
    haupt->addWidget(Inhalt, 1);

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
        for (QPushButton* b : {btnHilfe, btnDruck, btnOK, btnstart})
            b->setAutoDefault(false);
        btnstart->setDefault(true);
        h->addWidget(btnHilfe);
        h->addStretch(1);
        h->addWidget(btnDruck);
        h->addWidget(btnOK);
        h->addWidget(btnstart);
        // Takes half of the free room while a button is hidden, so that the others stand in the middle.
        h->addStretch(0);
        connect(btnstart, &QPushButton::clicked, this, [this] { btnstartClick(); });
        connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
        connect(btnDruck, &QPushButton::clicked, this, [this] { btnDruckClick(); });
        connect(btnHilfe, &QPushButton::clicked, this, [] {
            if (hpHilfeZeigen) hpHilfeZeigen(1);
        });
    }
    haupt->addWidget(panelbuttonspv4);

    TimerInitKarte = new QTimer(this);
    TimerInitKarte->setObjectName(QStringLiteral("TimerInitKarte"));
    TimerInitKarte->setInterval(100);
    // The map card stays empty: the timer only switches itself off.
    connect(TimerInitKarte, &QTimer::timeout, TimerInitKarte, &QTimer::stop);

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
    auto trenner = [this](const char* name) {
        QAction* a = druckwagpopup->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    using E = enumDruckContest;
    DruckCabrillo = item("DruckCabrillo", QStringLiteral("Cabrillo-Datei (empfohlen)"), E::eDruckContest_Cabrillo);
    DruckCabrillo->setEnabled(false);
    DruckSTF = item("DruckSTF", QStringLiteral("STF-Datei (empfohlen)"), E::eDruckContest_STF);
    DruckEDI = druckwagpopup->addAction(QStringLiteral("EDI-Datei (empfohlen)"));
    DruckEDI->setObjectName(QStringLiteral("DruckEDI"));
    connect(DruckEDI, &QAction::triggered, this, [this] { DruckEDIClick(); });
    N3 = trenner("N3");
    ELogGesamtdatei1 = item("ELogGesamtdatei1", QStringLiteral("E-Log Gesamtdatei"), E::eDruckContest_EGesamt);
    DruckELogDeckblatt = item("DruckELogDeckblatt", QStringLiteral("E-Log Deckblatt"), E::eDruckContest_ELogDeckblatt);
    DruckELogListe = item("DruckELogListe", QStringLiteral("E-Log QSO-Liste"), E::eDruckContest_EListe);
    DruckEBandliste = item("DruckEBandliste", QStringLiteral("E-Log Band-Liste"), E::eDruckContest_EBandliste);
    DruckEMultiliste = item("DruckEMultiliste", QStringLiteral("E-Log Multi-Checkliste"), E::eDruckContest_EMultiListe);
    N1 = trenner("N1");
    DruckADIF = item("DruckADIF", QStringLiteral("ADIF- Exportdatei der QSO-Liste"), E::eDruckContest_ADIF);
    DruckCSV = druckwagpopup->addAction(QStringLiteral("CSV- Exportdatei der QSO-Liste"));
    DruckCSV->setObjectName(QStringLiteral("DruckCSV"));
    connect(DruckCSV, &QAction::triggered, this, [this] { DruckCSVClick(); });
    N2 = trenner("N2");
    DruckPapierDeckblatt =
        item("DruckPapierDeckblatt", QStringLiteral("Papierlog - Deckblatt drucken"), E::eDruckContest_PapierDeckblatt);
    DruckPapierListe =
        item("DruckPapierListe", QStringLiteral("Papierlog - QSO-Liste drucken"), E::eDruckContest_PapierListe);
    DruckPapierBandliste = item("DruckPapierBandliste", QStringLiteral("Papierlog - Band-Liste drucken"),
                                E::eDruckContest_PapierBandliste);
    DruckPapierMultiListe = item("DruckPapierMultiListe", QStringLiteral("Papierlog - Multi-Checkliste drucken"),
                                 E::eDruckContest_PapierMultiListe);
}

// ---- size -------------------------------------------------------------------------------------------------------

void TEingContestStdFormPV7::passeAnBildschirm(const QRect& frei)
{
    const int rahmenH = std::max(40, frameGeometry().height() - height());
    const int rahmenB = std::max(8, frameGeometry().width() - width());
    const QSize inhalt = Inhalt->widget()->sizeHint();
    const int oben = panelCaptions->sizeHint().height();
    const int knoepfe = panelbuttonspv4->sizeHint().height();
    const int rollbalken = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int maxH = frei.height() - rahmenH;
    const int maxB = frei.width() - rahmenB;
    int h = oben + inhalt.height() + knoepfe + 8;
    int b = inhalt.width() + 8;
    if (h > maxH) b += rollbalken;
    h = std::min(h, maxH);
    b = std::max(std::min(b, maxB), std::min(maxB, panelbuttonspv4->sizeHint().width()));
    resize(b, h);
    const int x = std::clamp(this->x(), frei.left(), std::max(frei.left(), frei.left() + maxB - b));
    const int y = std::clamp(this->y(), frei.top(), std::max(frei.top(), frei.top() + maxH - h));
    move(x, y);
}

void TEingContestStdFormPV7::showEvent(QShowEvent* e)
{
    ThpForm::showEvent(e);
    if (QScreen* s = screen()) passeAnBildschirm(s->availableGeometry());
}

void TEingContestStdFormPV7::closeEvent(QCloseEvent* e)
{
    // The window's close button cancels, unless a button has already decided.
    if (ModalResult() == 0) setModalResult(2);
    ThpForm::closeEvent(e);
}

// ---- band rows and records --------------------------------------------------------------------------------------

void TEingContestStdFormPV7::BandZeilen()
{
    if (!Ctrl || !Ctrl->kontext().aktContestRec || !Ctrl->kontext().aktdbContestKopf) return;
    const TContestRec& cr = Ctrl->rec();
    for (int n = 0; n < 7; ++n) {
        const int b = Ctrl->GetBandIndexZuZeile(n + 1);
        const QChar code = b >= 1 && b <= 100 ? cr.BandArray[size_t(b - 1)] : QChar(0);
        const bool band = b > 0 && code.unicode() != 0;
        lQSO[size_t(n)]->setText(band && oBaender ? oBaender->Code2BandName(code, true) : QString());
        lQSO[size_t(n)]->setVisible(band);
        leQSO[size_t(n)]->setVisible(band);
        leMulti[size_t(n)]->setVisible(band && (cr.MultiPro == 0 || cr.MultiPro == 2) && !cr.MultiSindPunkte);
        lePunkte[size_t(n)]->setVisible(band && !cr.MultiSindPunkte);
    }
}

void TEingContestStdFormPV7::setzeTeilnahme(const QStringList& items, int index, bool enabled)
{
    const int sichtbar = std::min<int>(20, int(items.size()));
    for (int k = 0; k < 20; ++k) {
        QRadioButton* rb = RadioButton[size_t(k)];
        rb->setVisible(k < sichtbar);
        rb->setText(k < sichtbar ? items.at(k) : QString());
        rb->setEnabled(true);
    }
    ScrollBoxTeilnahmeart->ensureVisible(0, 0);
    // Uncheck all (an exclusive group keeps one checked), then check the chosen one.
    teilnahmeGruppe->setExclusive(false);
    for (QRadioButton* rb : RadioButton)
        rb->setChecked(false);
    teilnahmeGruppe->setExclusive(true);
    for (QRadioButton* rb : RadioButton)
        if (rb->property("tag").toInt() == index + 1) rb->setChecked(true);
    // A fixed participation type shows only the chosen one.
    if (!enabled)
        for (QRadioButton* rb : RadioButton)
            if (!rb->isChecked()) rb->hide();
}

int TEingContestStdFormPV7::teilnahmeTag() const
{
    QAbstractButton* b = teilnahmeGruppe->checkedButton();
    return b ? b->property("tag").toInt() : 0;
}

void TEingContestStdFormPV7::DatenInForm(const TEingContStdCtrlRec& r)
{
    // 1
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
    edatumvon->setText(r.edatumvon_s);
    eZeitvon->setText(r.ezeitvon_s);
    eDatumBis->setText(r.edatumbis_s);
    eZeitbis->setText(r.ezeitbis_s);
    // 2: what this layout does not show
    Rdummy.eqslw_s = r.eqslw_s;
    Rdummy.eqslr_s = r.eqslr_s;
    Rdummy.edatumauto_c = r.edatumauto_c;
    Rdummy.ezeitauto_c = r.ezeitauto_c;
    Rdummy.eaktrsts_c = r.eaktrsts_c;
    Rdummy.eaktrstr_c = r.eaktrstr_c;
    Rdummy.eBandauto_c = r.eBandauto_c;
    Rdummy.eDatumauto_e = r.eDatumauto_e;
    Rdummy.ezeitauto_e = r.ezeitauto_e;
    Rdummy.ebandauto_e = r.ebandauto_e;
    Rdummy.eaktrsts_e = r.eaktrsts_e;
    Rdummy.eaktrstr_e = r.eaktrstr_e;
    Rdummy.ebandauto_v = r.ebandauto_v;
    Rdummy.cPrefixmenue_c = r.cPrefixmenue_c;
    Rdummy.crstsnichtsperren_c = r.crstsnichtsperren_c;
    Rdummy.cdoppelqso_c = r.cdoppelqso_c;
    Rdummy.cwebabfrageLoc_c = r.cwebabfrageLoc_c;
    Rdummy.cwebabfrageName_c = r.cwebabfrageName_c;
    sperrelfdhinweis = true;
    Rdummy.clfdnummerauto_c = r.clfdnummerauto_c;
    sperrelfdhinweis = false;
    // 3
    rZeitOrt->setChecked(r.rZeitOrt_c);
    rZeitUTC->setChecked(r.rZeitUTC_c);
    grouputc->setVisible(!r.grouputc_notv && r.grouputc_e);
    grouputc->setEnabled(r.grouputc_e);
    rZeitOrt->setEnabled(r.rzeitort_e);
    rZeitUTC->setEnabled(r.rzeitutc_e);
    // 4
    MemoImportDatei->setVisible(r.memoimportdatei_v);
    if (!r.memoimportdatei_datei.isEmpty()) {
        QFile f(r.memoimportdatei_datei);
        if (f.open(QIODevice::ReadOnly)) MemoImportDatei->setPlainText(QString::fromLatin1(f.readAll()));
    }
    if (!r.btnstart_s.isEmpty()) btnstart->setText(r.btnstart_s);
    eCallSuffix->setVisible(r.eCallSuffix_v);
    lCallsuffix->setVisible(r.lCallSuffix_v);
    eCallSuffix->setText(r.eCallsuffix_s);
    // 5
    teilnahmeclicksperre = true;
    setzeTeilnahme(r.eTeilnahmeart_ts, r.eTeilnahmeart_i, r.eTeilnahmeart_e);
    teilnahmeclicksperre = false;
    // 6: the VHF contest's card
    if (ukw()) {
        ePunktekm->setText(QString::number(r.punktepkm_i));
        eband->blockSignals(true);
        eband->clear();
        eband->addItems(r.tsukwbaender);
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
        checkdok->setVisible(!(Ctrl && Ctrl->getDOKBezeichnung(eCall_->text()) == QLatin1String("DOK")));
    }
    // 7
    Rdummy.cwebabfrageLoc_v = r.cwebabfrageLoc_v;
    Rdummy.cwebabfrageName_v = r.cwebabfrageName_v;
    Rdummy.elfdnummer_s = r.elfdnummer_s;
    for (int n = 0; n < 7; ++n) {
        leQSO[size_t(n)]->setText(r.leQSO_s[size_t(n)]);
        leMulti[size_t(n)]->setText(r.leMulti_s[size_t(n)]);
        lePunkte[size_t(n)]->setText(r.lePunkte_s[size_t(n)]);
    }
    // 8
    lMultiMulti->setEnabled(!r.KeineMultis);
    for (QLabel* l : leMulti)
        l->setEnabled(!r.KeineMultis);
    if (r.KeinePunkte) {
        Label30->hide();
        for (QLabel* l : lePunkte)
            l->hide();
    }
    if (r.KeineQSOs) {
        Label10->hide();
        Label23->hide();
        for (int n = 0; n < 7; ++n) {
            lQSO[size_t(n)]->hide();
            leQSO[size_t(n)]->hide();
        }
    }
    // 9: the total points alone, without their unit
    lpunktegesamt->setText(textVorBlank(r.lpunktegesamt_s));
    lpunktetotal->setText(r.lpunktetotal_s);
    lMultitotal->setText(r.lMultitotal_s);
    lQSOtotal->setText(r.lQSOtotal_s);
    lpunktetotal->setVisible(r.lpunktetotal_v);
    lpunktegesamt->setVisible(r.lpunktegesamt_v);
    // 10
    if (r.KeineMultisProBand) lMultiMulti->hide();
    // 11
    btnDruck->setVisible(r.btnDruck_v);
    btnstart->setVisible(r.btnStart_v);
    btnOK->setVisible(wie != 0);
    if (!startBtnNichtaktivieren) {
        if (r.btnStart_v) {
            btnstart->setDefault(true);
            btnstart->setFocus();
        } else if (wie != 0) {
            btnOK->setDefault(true);
            btnOK->setFocus();
        }
    }
    btnOK->setText(BeimEnde ? QStringLiteral("Beenden") : QStringLiteral("Schließen"));
    // 12
    zentriereKnoepfe();
    // 13: live entry only while the contest runs today
    const int tag = heute ? heute() : 0;
    const ToDates* d = &ToDates::current();
    if (rQSOlive->isChecked()) {
        const bool vorbei = !edatumvon->text().isEmpty() && d->DateStringToDate(edatumvon->text(), kDatumBild) < tag;
        const bool spaeter = !eDatumBis->text().isEmpty() && d->DateStringToDate(eDatumBis->text(), kDatumBild) > tag;
        if (vorbei || spaeter) rQSOEigen->setChecked(true);
    }
    pqsolive->setVisible(!BeimEnde);
    cLayoutwahl->setCurrentIndex(std::clamp(r.layoutwahl_i, 0, cLayoutwahl->count() - 1));
    // 14
    if (ukw()) {
        checkdokClick();
        TimerInitKarte->start();
    }
}

void TEingContestStdFormPV7::zentriereKnoepfe()
{
    // Print or start hidden: the remaining buttons move to the middle of the bar.
    auto* h = static_cast<QHBoxLayout*>(panelbuttonspv4->layout());
    const bool einerFehlt = btnDruck->isHidden() || btnstart->isHidden();
    h->setStretch(h->count() - 1, einerFehlt ? 1 : 0);
}

void TEingContestStdFormPV7::DatenAusForm(TEingContStdCtrlRec& r)
{
    edatumvon->KorrekturDatumEingabe();
    eDatumBis->KorrekturDatumEingabe();
    eZeitvon->KorrekturZeitEingabe();
    eZeitbis->KorrekturZeitEingabe();
    // What this layout holds without showing it.
    r.eqslw_s = Rdummy.eqslw_s;
    r.eqslr_s = Rdummy.eqslr_s;
    r.edatumauto_c = Rdummy.edatumauto_c;
    r.ezeitauto_c = Rdummy.ezeitauto_c;
    r.eaktrsts_c = Rdummy.eaktrsts_c;
    r.eaktrstr_c = Rdummy.eaktrstr_c;
    r.eBandauto_c = Rdummy.eBandauto_c;
    r.eDatumauto_e = Rdummy.eDatumauto_e;
    r.ezeitauto_e = Rdummy.ezeitauto_e;
    r.ebandauto_e = Rdummy.ebandauto_e;
    r.eaktrsts_e = Rdummy.eaktrsts_e;
    r.eaktrstr_e = Rdummy.eaktrstr_e;
    r.ebandauto_v = Rdummy.ebandauto_v;
    r.cPrefixmenue_c = Rdummy.cPrefixmenue_c;
    r.crstsnichtsperren_c = Rdummy.crstsnichtsperren_c;
    r.cdoppelqso_c = Rdummy.cdoppelqso_c;
    r.cwebabfrageLoc_c = Rdummy.cwebabfrageLoc_c;
    r.cwebabfrageName_c = Rdummy.cwebabfrageName_c;
    r.clfdnummerauto_c = Rdummy.clfdnummerauto_c;
    r.cwebabfrageLoc_v = Rdummy.cwebabfrageLoc_v;
    r.cwebabfrageName_v = Rdummy.cwebabfrageName_v;
    r.elfdnummer_s = Rdummy.elfdnummer_s;
    // What it shows.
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
    r.edatumvon_s = edatumvon->text();
    r.edatumbis_s = eDatumBis->text();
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
    r.eTeilnahmeart_i = teilnahmeTag() - 1;
    if (ukw()) {
        if (istZahl(ePunktekm->text())) r.punktepkm_i = zahl(ePunktekm->text());
        r.eband_s = eband->currentText();
        r.eeinmann_b = !rMehrmannUKW->isChecked();
        r.locmulti_b = checklocmulti->isChecked();
        r.checkdok_b = checkdok->isChecked();
    }
    r.moduslive = rQSOlive->isChecked() ? 1 : rQSONachtrag->isChecked() ? 2 : 0;
    r.layoutwahl_i = cLayoutwahl->currentIndex();
    r.neuesLayout = true;
}

void TEingContestStdFormPV7::DatenInFormZusatz(const TEingContStdCtrlZusatzRec& rz)
{
    // 1: the card of the visible extra group, the last one winning
    QWidget* karte = nullptr;
    if (rz.GroupFrage_v) {
        karte = CardZusatzStdFrage;
        GroupFrage_->setTitle(rz.GroupFrage_s);
    }
    if (rz.GroupZusatz_v) karte = CardZusatzStd1;
    if (rz.GroupZusatz3_v) {
        karte = CardZusatzStd3;
        groupStation->setTitle(rz.GroupZusatz3_s);
    }
    if (rz.GroupZusatz2_v) karte = CardZusatzStd2;
    if (rz.GroupboxDatum_v) karte = CardZusatzStdDatum;
    // 2
    eHMja->setVisible(rz.eHMja_v);
    eHMnein->setVisible(rz.eHMnein_v);
    eHMja->setChecked(rz.eHMja_c);
    eHMnein->setChecked(rz.eHMnein_c);
    Label4->setText(rz.label4_s);
    Label15->setText(rz.label15_s);
    Label16->setText(rz.label16_s);
    eJahre->setText(rz.ejahre_s);
    if (rz.ejahre_zlaenge > 0) eJahre->setMaxLength(rz.ejahre_zlaenge);
    if (!rz.memogroupzusatz3_datei.isEmpty() && QFile::exists(rz.memogroupzusatz3_datei))
        memogroupzusatz3->setPlainText(
            contestdienste::ladeTextDatei(rz.memogroupzusatz3_datei).join(QLatin1Char('\n')));
    if (!rz.memogroupzusatz3_s.isEmpty()) memogroupzusatz3->setPlainText(rz.memogroupzusatz3_s);
    checkboxgroupzusatz3->setVisible(rz.checkboxgroupzusatz3_v);
    checkboxgroupzusatz3->setChecked(rz.checkboxgroupzusatz3_c);
    checkboxgroupzusatz3_2->setVisible(rz.checkboxgroupzusatz3_2_v);
    checkboxgroupzusatz3_2->setChecked(rz.checkboxgroupzusatz3_2_c);
    if (rz.mitRST) {
        RZdummy.eaktrsts_v = rz.eaktrsts_v;
        RZdummy.eaktrstr_v = rz.eaktrstr_v;
        RZdummy.crstsnichtsperren_v = rz.crstsnichtsperren_v;
        RZdummy.eaktrsts_c = rz.eaktrsts_c;
        RZdummy.eaktrstr_c = rz.eaktrstr_c;
        RZdummy.crstsnichtsperren_c = rz.crstsnichtsperren_c;
    }
    rZusatz21->setChecked(rz.rZusatz21_c);
    rZusatz22->setChecked(rz.rZusatz22_c);
    rZusatz23->setChecked(rz.rZusatz23_c);
    rZusatz21->setText(rz.rZusatz21_s);
    rZusatz22->setText(rz.rZusatz22_s);
    rZusatz23->setVisible(rz.rZusatz23_v);
    Label12->setVisible(rz.label12_v);
    eLizdatum->setText(rz.eLizDatum_s);
    lgroupzusatz3->setVisible(rz.lgroupzusatz3_v);
    egroupzusatz3->setVisible(rz.egroupzusatz3_v);
    lgroupzusatz3->setText(rz.lgroupzusatz3_s);
    egroupzusatz3->setText(rz.egroupzusatz3_s);
    if (rz.MitDOK) leDOK->setText(rz.leDOK_s);
    if (ukw()) {
        // 3
        eTRX->setText(rz.ukw_trx_s);
        ePwr->setText(rz.ukw_pwr_s);
        eAnt->setText(rz.ukw_ant_s);
        ehoehegrund->setText(QString::number(rz.ukw_hoehegrund_i));
        ehoehenn->setText(QString::number(rz.ukw_hoehenn_i));
        CardPanelZusatz->setCurrentWidget(CardZusatzUKW);
        CardPanelTeilnahmeart->setCurrentWidget(CardTeilnahmeartUKW);
        CardPanelAuswertung->setCurrentWidget(CardAuswertungUKW);
        PanelZusatz->setMinimumWidth(Wert2ScreenX(230));
        PanelZusatz->show();
        return;
    }
    // 4
    CardPanelZusatz->setCurrentWidget(karte ? karte : CardZusatzLeer);
    PanelZusatz->setMinimumWidth(Wert2ScreenX(184));
    PanelZusatz->setVisible(karte != nullptr);
    CardPanelTeilnahmeart->setCurrentWidget(CardTeilnahmeartStd);
    CardPanelAuswertung->setCurrentWidget(CardAuswertungStd);
    QString caption, bild, bildSammlung;
    if (oContestFkt && Ctrl) oContestFkt->GetListeCaptionLinksImg(Ctrl->contesttyp, caption, bild, bildSammlung, true);
    if (PanelZusatz->isHidden()) panelImage->setMinimumWidth(Wert2ScreenX(200));
    const QImage sammlung = bildSammlung.isEmpty() ? QImage() : contestBild(bildSammlung);
    const QImage datei = bild.isEmpty() || !QFile::exists(bild) ? QImage() : contestBild(bild);
    auto zeige = [](QLabel* l, const QImage& img) {
        l->setPixmap(QPixmap::fromImage(img.scaled(200, 110, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        l->show();
    };
    VirtualImageAuswertung->hide();
    ImageAuswertung_->hide();
    if (!bildSammlung.isEmpty()) {
        if (!sammlung.isNull()) zeige(VirtualImageAuswertung, sammlung);
    } else if (!datei.isNull()) {
        zeige(ImageAuswertung_, datei);
    }
}

void TEingContestStdFormPV7::DatenAusFormZusatz(TEingContStdCtrlZusatzRec& rz)
{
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
    if (rz.mitRST) {
        rz.eaktrsts_v = RZdummy.eaktrsts_v;
        rz.eaktrstr_v = RZdummy.eaktrstr_v;
        rz.crstsnichtsperren_v = RZdummy.crstsnichtsperren_v;
        rz.eaktrsts_c = RZdummy.eaktrsts_c;
        rz.eaktrstr_c = RZdummy.eaktrstr_c;
        rz.crstsnichtsperren_c = RZdummy.crstsnichtsperren_c;
    }
    if (ukw()) {
        rz.ukw_trx_s = eTRX->text();
        rz.ukw_pwr_s = ePwr->text();
        rz.ukw_ant_s = eAnt->text();
        if (istZahl(ehoehegrund->text())) rz.ukw_hoehegrund_i = zahl(ehoehegrund->text());
        if (istZahl(ehoehenn->text())) rz.ukw_hoehenn_i = zahl(ehoehenn->text());
    }
}

// ---- marks ------------------------------------------------------------------------------------------------------

namespace {

// The controller names the classic dialog's controls; a few are called otherwise here.
QString eigenerName(const QString& name)
{
    if (name == QLatin1String("eDatumvon")) return QStringLiteral("edatumvon");
    if (name == QLatin1String("eDatumbis")) return QStringLiteral("eDatumBis");
    if (name == QLatin1String("eteilnahmeart")) return QStringLiteral("ScrollBoxTeilnahmeart");
    return name;
}

} // namespace

void TEingContestStdFormPV7::markiere(const QString& name)
{
    if (auto* w = findChild<QWidget*>(eigenerName(name))) {
        formbau::markieren(w);
    }
}

void TEingContestStdFormPV7::fokussiere(const QString& name)
{
    if (auto* w = findChild<QWidget*>(eigenerName(name))) w->setFocus();
}

bool TEingContestStdFormPV7::istMarkiert(const QString& name) const
{
    const auto* w = findChild<QWidget*>(eigenerName(name));
    return formbau::markiert(w);
}

void TEingContestStdFormPV7::clearMark(QWidget* w)
{
    formbau::markeLoeschen(w);
}

// ---- handlers ---------------------------------------------------------------------------------------------------

void TEingContestStdFormPV7::datumZeitVerlassen(ThpEdit* e, bool datum, const QString& beimEintritt, uint8_t bit)
{
    formbau::datumZeitVerlassen(Ctrl, e, datum, beimEintritt, bit);
}

bool TEingContestStdFormPV7::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == eZeitvon) zeitvonenter = eZeitvon->text();
        if (o == eZeitbis) zeitbisenter = eZeitbis->text();
        if (o == edatumvon) datumvonenter = edatumvon->text();
        if (o == eDatumBis) datumbisenter = eDatumBis->text();
    } else if (e->type() == QEvent::FocusOut) {
        // The date edits only complete what was typed: leaving them marks no date as fixed in this layout.
        if (o == edatumvon) edatumvon->KorrekturDatumEingabe();
        if (o == eDatumBis) eDatumBis->KorrekturDatumEingabe();
        if (o == eZeitvon) datumZeitVerlassen(eZeitvon, false, zeitvonenter, 4);
        if (o == eZeitbis) datumZeitVerlassen(eZeitbis, false, zeitbisenter, 8);
        if ((o == eLoc || o == ePunktekm) && ukw()) speichernUndZeigen();
    }
    return ThpForm::eventFilter(o, e);
}

void TEingContestStdFormPV7::speichernUndZeigen()
{
    if (!Ctrl) return;
    startBtnNichtaktivieren = true;
    Ctrl->SpeichernUndInit();
    startBtnNichtaktivieren = false;
}

void TEingContestStdFormPV7::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        if (oMessages->hpJaNeinFrage(QString(), QString(), QStringLiteral("Änderungen übernehmen?"), false))
            btnOKClick();
        else
            setModalResult(2);
        return;
    }
    ThpForm::keyPressEvent(e);
}

void TEingContestStdFormPV7::uebernehmen(bool mitPruefung, bool vonDruck, bool vonStart)
{
    // 1, 2
    if (Ctrl && mitPruefung) {
        TEingContStdCtrlRec r;
        TEingContStdCtrlZusatzRec rz;
        DatenAusForm(r);
        DatenAusFormZusatz(rz);
        if (!Ctrl->CheckEingabe(r, rz, vonDruck, vonStart, BeimEnde)) return;
        if (!Ctrl->CheckEingabeZusatz(r, rz)) return;
        if (!BeimEnde && Ctrl->ZeigeFehler()) {
            setModalResult(0);
            return;
        }
    }
    // 3, 4
    wie = 1;
    if (vonStart)
        setModalResult(1);
    else if (!vonDruck)
        setModalResult(6);
    // 5
    if (Ctrl) {
        Ctrl->initContestRec(wie);
        BandZeilen();
    }
}

void TEingContestStdFormPV7::btnOKClick()
{
    uebernehmen(!BeimEnde, false, false);
}

void TEingContestStdFormPV7::btnstartClick()
{
    uebernehmen(true, false, true);
}

void TEingContestStdFormPV7::eteilnahmeartClick(QAbstractButton* sender)
{
    if (!sender) return;
    const int tag = sender->property("tag").toInt();
    if (!teilnahmeclicksperre) {
        if (wie == 0 && Ctrl && Ctrl->kontext().aktdbContestKopf) {
            TdbContest& kt = *Ctrl->kontext().aktdbContestKopf;
            TContestKopf k = kt.getRecKopf();
            k.setTeilnahmeart(uint8_t(tag));
            kt.setRec(k);
        }
        uebernehmen(false, true, false);
    }
    clearMark(ScrollBoxTeilnahmeart);
    if (!Ctrl) return;
    Ctrl->initContestRec(1);
    BandZeilen();
    QString dok = leDOK->text(), dv = edatumvon->text(), db = eDatumBis->text(), zv = eZeitvon->text(),
            zb = eZeitbis->text();
    Ctrl->Anpassung_nach_AuswahlTeilnahmeArt(tag - 1, dok, dv, db, zv, zb, teilnahmeclicksperre);
    BandZeilen();
    leDOK->setText(dok);
    edatumvon->setText(dv);
    eDatumBis->setText(db);
    eZeitvon->setText(zv);
    eZeitbis->setText(zb);
}

void TEingContestStdFormPV7::btnDruckClick()
{
    uebernehmen(true, true, false);
    // The VHF contest offers only its lists and files.
    for (QAction* a :
         {DruckCabrillo, DruckSTF, DruckPapierDeckblatt, DruckELogDeckblatt, DruckELogListe, DruckEBandliste,
          DruckEMultiliste, DruckPapierBandliste, DruckPapierMultiListe, ELogGesamtdatei1, N1})
        a->setVisible(!ukw());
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
    if (ukw())
        for (QAction* a : {DruckPapierListe, DruckEDI, DruckADIF})
            a->setEnabled(true);
    if (!DruckSTF->isEnabled()) DruckSTF->setText(QStringLiteral("STF-Datei"));
    if (!DruckEDI->isEnabled()) DruckEDI->setText(QStringLiteral("EDI-Datei"));
    ELogGesamtdatei1->setEnabled(true);
    DruckCSV->setEnabled(true);
    // At the right end of the button's top edge.
    zeigeMenue(druckwagpopup, btnDruck->mapToGlobal(QPoint(btnDruck->width(), 0)));
}

void TEingContestStdFormPV7::DruckCSVClick()
{
    if (Ctrl)
        Ctrl->DruckeContest(ukw() ? enumDruckContest::eDruckContest_CSV_UKW : enumDruckContest::eDruckContest_CSV,
                            QChar(0));
}

void TEingContestStdFormPV7::DruckEDIClick()
{
    if (!Ctrl) return;
    TContestKopfZus zus;
    if (Ctrl->kontext().aktdbContestKopfZus) Ctrl->kontext().aktdbContestKopfZus->getRecKopfZus(zus);
    if (!ukw() || !zus.ukwmitbandnr() || !Ctrl->kontext().aktdbContestKopf) {
        Ctrl->DruckeContest(enumDruckContest::eDruckContest_EDI, QChar(0));
        return;
    }
    // One file per band: at each change of the band in the order of key 11.
    const int nummer = Ctrl->kontext().aktdbContestKopf->getRecKopf().Nummer();
    std::vector<QChar> baender;
    {
        TdbContest qsos(enumContest::eContestQSO, nummer, eTreiberSQLite);
        int vorher = -1;
        for (bool ok = qsos.Erste(11, eDBLimitAll, QString()); ok; ok = qsos.Naechste(true, true)) {
            const int b = qsos.iRecContestQSO.Bandcode();
            if (b != vorher) baender.push_back(QChar(char16_t(b)));
            vorher = b;
        }
    }
    for (QChar b : baender)
        Ctrl->DruckeContest(enumDruckContest::eDruckContest_EDI, b);
}

void TEingContestStdFormPV7::checkdokClick()
{
    if (checkdok->isChecked())
        leDOK->setText(QStringLiteral("DOK"));
    else if (Ctrl)
        leDOK->setText(Ctrl->getDOKBezeichnung(eCall_->text()));
}

void TEingContestStdFormPV7::checklocmultiClick()
{
    const ToStrings& s = ToStrings::current();
    auto zahlAus = [&s](const QLabel* l) {
        try {
            return s.StrToInt(l->text().trimmed());
        } catch (const std::exception&) {
            return 0;
        }
    };
    const int punkteProKm =
        Ctrl && Ctrl->kontext().aktdbContestKopf ? Ctrl->kontext().aktdbContestKopf->getRecKopf().PunktepKm() : 0;
    const long long km = zahlAus(lgesamtentfernungUKW);
    if (checklocmulti->isChecked()) {
        lgrossfeldcaption->setText(QStringLiteral("Gearbeitete Multi:"));
        lgesamtpunkteukw->setText(QString::number(km * punkteProKm * zahlAus(lGrossfeld)));
    } else {
        lgrossfeldcaption->setText(QStringLiteral("Gearbeitete Großfelder:"));
        lgesamtpunkteukw->setText(QString::number(km * punkteProKm));
    }
}

#include "app/ContestBrow.h"

#include "app/ContestBrowCtrl.h"
#include "app/ModulContestFkt.h"
#include "app/Programmstart.h"
#include "browse/hpBrow.h"
#include "browse/hpSuchPanel.h"
#include "contest/ContestBilder.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "logdb/dbContest.h"
#include "platform/VirtualKeys.h"
#include "ui/Bildressourcen.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"
#include "web/UpdateDienst.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

void spur(const QString& zeile)
{
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(QStringLiteral("TContestBrow.") + zeile);
}

// The help map id of the main window's help button, and the window's own help context (F1).
constexpr int kHilfeKontext = 1;
constexpr int kFensterHilfeKontext = 310110018;

const QString kPortalSeite = QStringLiteral("https://www.tavrel.example/portal");

TColor hintergrund()
{
    return oSetups ? oSetups->HintergrundColor_gc() : clWhite;
}

void faerbe(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vcl::toQColor(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void schriftfarbe(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QColor schwarzWeiss(TColor c)
{
    return oGrafik ? vcl::toQColor(oGrafik->GetColorSchwarzWeiss_gc(c)) : QColor(Qt::black);
}

} // namespace

std::function<void(const QString&)>& TContestBrow::hilfeOeffnen()
{
    // Through the web service: when the desktop cannot show the page, the operator is told.
    static std::function<void(const QString&)> f = [](const QString& datei) {
        if (hpGo2Internet) hpGo2Internet(QUrl::fromLocalFile(datei).toString());
    };
    return f;
}

QString TContestBrow::hilfeSeite(int mapId)
{
    QString ordner = oSetups ? oSetups->getDirs().DirHilfe : QString();
    if (ordner.isEmpty()) ordner = ProgrammPfad + QStringLiteral("hilfe");
    return QDir(ordner).filePath(QString::number(mapId) + QStringLiteral(".html"));
}

TContestBrow::TContestBrow(QWidget* parent) : ThpForm(parent)
{
    spur(QStringLiteral("FormCreate in"));
    // The look is chosen once: a choice made while the window shows holds from the next start.
    m_neuerLook = oSetups && oSetups->pv7erlaubt;
    setObjectName(QStringLiteral("ContestBrow"));
    setWindowFlags(Qt::Window);
    resize(1085, 657);
    setMinimumSize(800, 600);
    setProperty("HelpContext", kFensterHilfeKontext);
    baueKomponenten();
    baueNeuenLook();
    // The named pictures of buttons, menus and titles live as long as the main window.
    if (!oBildressourcen) {
        oBildressourcen = new TFormBildressourcen;
        m_eigeneBilder = true;
    }
    if (oWinskal) Scaled = oWinskal->Skal10(this, false);

    QString caption;
    if (oContestFkt) oContestFkt->InitTypCaptionTitelImg(ContestTyp_, caption, lcopyrightcaption);
    ZeigeContestTitel(ContestTyp_, false);
    faerbe(this, oSetups ? oSetups->getLayout()->Hintergrund_gc : clWhite);
    ProgrammPfad = QDir::currentPath() + QLatin1Char('/');
    // The databases were opened by the program start; the own call is read again with the settings below.
    if (oSetups) oSetups->GlobCall_.clear();
    lUtils->setText(QString());
    lUtils->resize(0, lUtils->height());
    lCall->resize(0, lCall->height());
    move(0, 0);
    MenueBeenden->setText(hpbrow::TextDE_EN(QStringLiteral("    Beenden"), QStringLiteral("    Finish")));
    btnKopiepv4->hide();
    lCall->setText(oSetups && oSetups->GetGlobCall(false, false, nullptr).isEmpty() ? oSetups->getEigDaten()->SWLNr
                                                                                    : QString());
    faerbe(this, hintergrund());
    if (oLayout) oLayout->FormPv4(this, true, false, true, nullptr);

    ContestBrowCtrl = new TContestBrowCtrl(Brow, ContestTyp_, this, GetSkalForm());
    ContestBrowCtrl->UpdateBrow();
    ContestBrowCtrl->DoNachBtnSuche = [this] { AktualisiereNachSuche(); };
    if (oModulContestFkt) imgtitelsseparat->setText(oModulContestFkt->AktContestRec.imgtitelcaption);
    if (neuerLook()) {
        // The title bar names the list; the side panel shows the contest of the current row.
        imgtitelsseparat->setText(QStringLiteral("Contest-Logs"));
        panelContestTitel->show();
        panellinks->show();
        for (QWidget* w :
             {static_cast<QWidget*>(imgtitelsseparat), static_cast<QWidget*>(lworked), static_cast<QWidget*>(imglinks_),
              static_cast<QWidget*>(btnHilfePv4), static_cast<QWidget*>(btnendePv4)})
            w->hide();
        btnendePv4->sethpKind(bkGHome);
        btninfo->show();
        btnAendernPv4->setCaption(QStringLiteral("Contest-Log öffnen"));
        // Wide enough for their captions beside the glyph.
        for (ThpBitBtn* b : {btninfo, btnAendernPv4})
            b->resize(qMax(b->width(), b->fontMetrics().horizontalAdvance(b->Caption()) + 50), b->height());
        btnNeupv4->setCaption(QStringLiteral("Neu"));
        for (ThpBitBtn* b : {btnNeupv4, btnAendernPv4, btnendePv4})
            b->wichtig = true;
        QChar typ = ContestTyp_;
        if (Brow->iAktueller()) {
            qint64 ref = 0;
            TdbContest kopf(enumContest::eContestKopf, 0, eTreiberSQLite);
            if (Brow->GetRef(ref) && kopf.reloadRef(ref)) typ = QChar(kopf.neuRecContestKopf.typ());
        }
        ZeigeContestTitel(typ, true);
    }

    // The list's own search field in the classic look; the newer look has its search bar.
    Brow->MitSuche = !neuerLook();
    // Typing goes to the list's data control, not to a search field.
    QWidget* daten = Brow->datenControl();
    if (daten && daten->focusPolicy() != Qt::NoFocus) daten->setFocus();
    if (oLayout) oLayout->BrowserPv4(Brow);
    faerbe(pFormContestBrow, hintergrund());

    // The list area, the bottom area with its button bar and (newer look) the title bar: laid out by the layout
    // service. The group of buttons at the right of the bar takes the bar's colour.
    const TColor hg = hintergrund();
    const QColor schrift = schwarzWeiss(hg);
    panelbuttonsrechtsPv4->setColor(hg);
    panelbuttonsrechtsPv4->setBevelOuter(TPanelBevel::bvNone);
    if (oLayout)
        oLayout->AnpassungLayoutBrow(this, pFormContestBrow, panelContest, panelContestTitel, PanelUnten, Brow, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, panelbuttonsPv4,
                                     btnHilfePv4->height(), nullptr, nullptr, nullptr, nullptr, neuerLook(), false, 0);
    for (QLabel* l : {imgtitelsseparat, lworked, lcopyright, MenueBeenden})
        schriftfarbe(l, schrift);
    schriftfarbe(lhinweisupdate, schrift == QColor(Qt::black) ? QColor(Qt::darkBlue) : QColor(Qt::white));
    schriftfarbe(lhinweisupdate2, schrift == QColor(Qt::black) ? QColor(Qt::darkRed) : QColor(Qt::yellow));

    lcopyright->setText(lcopyrightcaption);
    lcopyright->setVisible(!neuerLook());
    for (QWidget* w : {static_cast<QWidget*>(btnweitereProgs), static_cast<QWidget*>(btnprefixupdate),
                       static_cast<QWidget*>(btncallupdate), static_cast<QWidget*>(lhinweisupdate),
                       static_cast<QWidget*>(lhinweisupdate2)})
        w->show();
    if (oLayout) oLayout->styleweg(this);

    // With no contest log at all the first one is created as soon as the window shows.
    if (oModulContestFkt && oModulContestFkt->aktdbContestKopf) {
        TdbContest probe(enumContest::eContestKopf, 0, eTreiberSQLite);
        neuBeimStart = !probe.Erste(probe.getHauptKeyNr(), eDBLimit1, QString());
    }
    qApp->installEventFilter(this);
    spur(QStringLiteral("FormCreate out"));
}

TContestBrow::~TContestBrow()
{
    qApp->removeEventFilter(this);
    PreFormDestroy();
    if (m_eigeneBilder) {
        delete oBildressourcen;
        oBildressourcen = nullptr;
    }
}

void TContestBrow::baueKomponenten()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    pFormContestBrow = Create<ThpPaintPanel>(this);
    pFormContestBrow->setObjectName(QStringLiteral("pFormContestBrow"));
    haupt->addWidget(pFormContestBrow);

    auto label = [this](const char* name, QWidget* eltern) {
        auto* l = Create<QLabel>(eltern);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Image2 = label("Image2", pFormContestBrow);
    imgtitelsseparat = label("imgtitelsseparat", pFormContestBrow);
    QFont f = imgtitelsseparat->font();
    f.setPointSize(22);
    f.setBold(true);
    imgtitelsseparat->setFont(f);
    imgtitelsseparat->setAlignment(Qt::AlignCenter);
    lworked = label("lworked", pFormContestBrow);
    lworked->setAlignment(Qt::AlignCenter);
    imglinks_ = label("imglinks_", pFormContestBrow);
    imglinks_->setScaledContents(true);
    lCall = label("lCall", pFormContestBrow);
    lCall->hide();
    lUtils = label("lUtils", pFormContestBrow);
    lUtils->setText(hpbrow::TextDE_EN(QStringLiteral("für"), QStringLiteral("FOR")));
    lUtils->hide();

    panelContest = Create<ThpPanel>(pFormContestBrow);
    panelContest->setObjectName(QStringLiteral("panelContest"));
    Brow = Create<ThpBrow>(panelContest);
    Brow->setObjectName(QStringLiteral("Brow"));
    PanelUnten = Create<ThpPaintPanel>(panelContest);
    PanelUnten->setObjectName(QStringLiteral("PanelUnten"));
    panelbuttonsPv4 = Create<ThpPaintPanel>(PanelUnten);
    panelbuttonsPv4->setObjectName(QStringLiteral("panelbuttonsPv4"));
    panelbuttonsrechtsPv4 = Create<ThpPanel>(panelbuttonsPv4);
    panelbuttonsrechtsPv4->setObjectName(QStringLiteral("panelbuttonsrechtsPv4"));

    auto knopf = [this](const char* name, QWidget* eltern, ThpBitBtnKind kind, const QString& caption) {
        auto* b = Create<ThpBitBtn>(eltern);
        b->setObjectName(QString::fromLatin1(name));
        b->sethpKind(kind);
        b->setCaption(caption);
        b->resize(110, 30);
        return b;
    };
    btnHilfePv4 = knopf("btnHilfePv4", panelbuttonsPv4, bkGHelp, QStringLiteral("&Hilfe"));
    btnNeupv4 = knopf("btnNeupv4", panelbuttonsrechtsPv4, bkGNeu, QStringLiteral("&Neu"));
    btnAendernPv4 = knopf("btnAendernPv4", panelbuttonsrechtsPv4, bkGStart, QStringLiteral("Starten"));
    btnKopiepv4 =
        knopf("btnKopiepv4", panelbuttonsrechtsPv4, bkGExport, QStringLiteral("in aktives Haupt-Log kopieren"));
    btnLoeschenPv4 = knopf("btnLoeschenPv4", panelbuttonsrechtsPv4, bkGLoeschen, QStringLiteral("&Löschen"));
    btnendePv4 = knopf("btnendePv4", panelbuttonsrechtsPv4, bkGClose, QStringLiteral("&Schließen"));
    connect(btnNeupv4, &ThpBitBtn::OnClick, this, [this] { btnNeupv3Click(true); });
    connect(btnAendernPv4, &ThpBitBtn::OnClick, this, [this] { btnAendernPv3Click(); });
    connect(btnLoeschenPv4, &ThpBitBtn::OnClick, this, [this] { btnLoeschenPv3Click(); });
    connect(btnHilfePv4, &ThpBitBtn::OnClick, this, [this] { btnHilfePv3Click(); });
    connect(btnendePv4, &ThpBitBtn::OnClick, this, [this] { btnendepv3Click(); });

    auto speed = [this](const char* name, const QString& text) {
        auto* b = Create<QToolButton>(pFormContestBrow);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setAutoRaise(true);
        b->hide();
        return b;
    };
    btnweitereProgs = speed("btnweitereProgs", QStringLiteral("weitere AFU-Pogramme"));
    btnprefixupdate = speed("btnprefixupdate", QStringLiteral("Präfixdatei aktualisieren"));
    btncallupdate = speed("btncallupdate", QStringLiteral("Calldatei aktualisieren"));
    connect(btnweitereProgs, &QToolButton::clicked, this, [this] { btnweitereProgsClick(); });
    connect(btnprefixupdate, &QToolButton::clicked, this, [this] { btnprefixupdateClick(); });
    connect(btncallupdate, &QToolButton::clicked, this, [this] { btncallupdateClick(); });

    lcopyright = label("lcopyright", pFormContestBrow);
    lcopyright->setCursor(Qt::PointingHandCursor);
    lcopyright->installEventFilter(this);
    Image2->setMouseTracking(true);
    Image2->installEventFilter(this);
    MenueBeenden = label("MenueBeenden", pFormContestBrow);
    MenueBeenden->setProperty("Tag", 800);
    MenueBeenden->setCursor(Qt::PointingHandCursor);
    MenueBeenden->installEventFilter(this);
    lhinweisupdate = label("lhinweisupdate", pFormContestBrow);
    lhinweisupdate->setWordWrap(true);
    lhinweisupdate->setText(
        QStringLiteral("Informieren Sie sich vor dem Contestzeitpunkt über aktualisierte Versionen dieses "
                       "Programms auf dem Internetportal ") +
        kPortalSeite);
    lhinweisupdate->hide();
    lhinweisupdate2 = label("lhinweisupdate2", pFormContestBrow);
    lhinweisupdate2->setWordWrap(true);
    lhinweisupdate2->setText(
        QStringLiteral("Installieren Sie neue Versionen immer in ein neues leeres Verzeichnis oder tauschen "
                       "Sie nur die EXE-Dateien aus."));
    lhinweisupdate2->hide();
    btnimportstfcabrillo = Create<QPushButton>(pFormContestBrow);
    btnimportstfcabrillo->setObjectName(QStringLiteral("btnimportstfcabrillo"));
    btnimportstfcabrillo->setText(QStringLiteral("Import STF, Cabrillo , ADIF, EDI"));
    btnimportstfcabrillo->hide();
    connect(btnimportstfcabrillo, &QPushButton::clicked, this, [this] { btnimportstfcabrilloClick(); });

    // The list: a double click or Enter on a row starts that log; the focus makes Start the default button.
    Brow->OnBrowDoppelKlick = [this] { BrowBrowDoppelKlick(); };
    Brow->OnBrowEnter = [this] { BrowBrowDoppelKlick(); };
}

void TContestBrow::starte()
{
    show();
    if (neuBeimStart)
        QTimer::singleShot(0, this, [this] {
            neuBeimStart = false;
            btnNeupv3Click(true);
        });
}

void TContestBrow::showEvent(QShowEvent* e)
{
    ThpForm::showEvent(e);
    if (VonForm) VonForm->hide();
    pFormContestBrowResize();
    m_gezeigt = true;
}

void TContestBrow::resizeEvent(QResizeEvent* e)
{
    ThpForm::resizeEvent(e);
    pFormContestBrowResize();
}

// ---------------------------------------------------------------------------------------------------------
// Title area and layout

void TContestBrow::ZeigeContestTitel(QChar c, bool vonHistory)
{
    lworked->hide();
    imglinks_->hide();
    lcopyrightcaption.clear();
    QString caption;
    const bool alleTypen = c == QChar(1);
    if (oContestFkt) oContestFkt->InitTypCaptionTitelImg(c, caption, lcopyrightcaption);
    if (!vonHistory) setWindowTitle(neuerLook() && alleTypen ? QString() : caption);
    QString listCaption, bild, bildPv7;
    if (oContestFkt) oContestFkt->GetListeCaptionLinksImg(c, listCaption, bild, bildPv7, true);
    if (!vonHistory && !listCaption.isEmpty()) {
        lworked->setText(listCaption);
        QFont f = lworked->font();
        f.setPointSize(12);
        lworked->setFont(f);
        // Sized by the layout of the title area (pFormContestBrowResize), in the font it has then, not when
        // it is shown.
        lworked->resize(lworked->size());
        lworked->show();
    }
    const QImage img = bild.isEmpty() ? QImage() : contestBild(bild);
    if (!img.isNull() && !neuerLook()) {
        imglinks_->setPixmap(QPixmap::fromImage(img));
        imglinks_->resize(img.size());
        imglinks_->show();
    }
    if (!neuerLook() || !vonHistory) return;
    // The side panel follows the contest of the current row: its title and picture, and, while the list shows
    // every contest type, the history of the earlier logs of that contest.
    lworked->hide();
    const bool ohneTyp = c.unicode() == 0;
    panellinks->setVisible(!ohneTyp);
    // Start and Delete only while there is a log to start or delete.
    for (ThpBitBtn* b : {btnLoeschenPv4, btnAendernPv4})
        b->setVisible(!ohneTyp && Brow->iAktueller());
    if (ohneTyp || c == lasthistorycontesttyp) return;
    lTitelContest->setText(QStringLiteral("Contest") + QStringLiteral(" : ") + listCaption);
    pBildContest->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
    const bool mitHistory = ContestTyp_.unicode() < 2;
    lTitelHistory->setVisible(mitHistory);
    ControlListHistory->setVisible(mitHistory);
    if (mitHistory) ladeHistory(c, listCaption);
    pFormContestBrowResize();
}

void TContestBrow::ZeigealleConteste()
{
    SetContestTyp(QChar(1));
}

void TContestBrow::SetContestTyp(QChar c)
{
    ContestTyp_ = c;
    ZeigeContestTitel(c, false);
    if (oContestFkt && oModulContestFkt)
        oContestFkt->InitContestRec(oModulContestFkt->AktContestRec, oModulContestFkt->aktdbContestKopf, ContestTyp_,
                                    false, 1);
    QString titel = oModulContestFkt ? oModulContestFkt->AktContestRec.imgtitelcaption : QString();
    if (c == QChar(1) || neuerLook()) titel = QStringLiteral("Contest-Logs");
    imgtitelsseparat->setText(titel);
    if (!neuerLook()) pFormContestBrowResize();
    if (ContestBrowCtrl) ContestBrowCtrl->ResetContestTyp(c);
}

void TContestBrow::AktualisiereNachSuche()
{
    // The copy button has no function and stays hidden.
    const bool mitZeile = Brow->iAktueller();
    for (QWidget* w : {static_cast<QWidget*>(btnLoeschenPv4), static_cast<QWidget*>(btnAendernPv4),
                       static_cast<QWidget*>(panellinks)})
        w->setVisible(mitZeile);
    if (!mitZeile) ZeigeContestTitel(TContestBrowCtrl::typAusFilter(Brow->GetFDFilter()), true);
    pFormContestBrowResize();
}

QString TContestBrow::historyZeile(int datumVon, const QString& name, qint64 ref)
{
    const ToDates d;
    const QString datum = datumVon > 0 ? d.DateToDateString(datumVon, QStringLiteral("dd.mm.yyyy")) : QString();
    return datum + QLatin1Char(';') + QString(name).replace(QLatin1Char(';'), QLatin1Char(',')) + QLatin1Char(';') +
           QString::number(ref);
}

void TContestBrow::ladeHistory(QChar c, const QString& listCaption)
{
    tscontrollisthistory.clear();
    lasthistorycontesttyp = c;
    lTitelHistory->setText(QStringLiteral("History meiner bisher erstellten Contest-Logs zum ") + listCaption);
    // Every header of that contest type, in the order of the headers.
    TdbContest kopf(enumContest::eContestKopf, 0, eTreiberSQLite);
    if (kopf.Erste(kopf.getHauptKeyNr(), eDBLimitAll, QString())) {
        do {
            const TContestKopf& k = kopf.neuRecContestKopf;
            if (QChar(k.typ()) == c) tscontrollisthistory << historyZeile(k.DatumVon(), k.Name(), kopf.getWorkRefNr());
        } while (kopf.Naechste(false, true));
    }
    ControlListHistory->clear();
    for (const QString& z : tscontrollisthistory) {
        const QStringList f = z.split(QLatin1Char(';'));
        auto* it = new QListWidgetItem(f.value(0).trimmed() + QStringLiteral("   ") + f.value(1).trimmed(),
                                       ControlListHistory);
        it->setData(Qt::UserRole, f.value(2).toLongLong());
    }
}

void TContestBrow::ControlListHistoryClick(int index)
{
    if (index < 0 || index >= tscontrollisthistory.size()) return;
    const qint64 ref = tscontrollisthistory[index].section(QLatin1Char(';'), 2, 2).toLongLong();
    if (ref > 0) Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true);
}

bool TContestBrow::neuerLook() const
{
    return m_neuerLook;
}

void TContestBrow::baueNeuenLook()
{
    auto label = [this](const char* name, QWidget* eltern) {
        auto* l = Create<QLabel>(eltern);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    panelContestTitel = Create<ThpPanel>(pFormContestBrow);
    panelContestTitel->setObjectName(QStringLiteral("panelContestTitel"));
    lAktualisierenTitel = label("lAktualisierenTitel", panelContestTitel);
    lAktualisierenTitel->setText(QStringLiteral("Contest-Logs"));
    QFont tf = lAktualisierenTitel->font();
    tf.setPointSize(16);
    tf.setBold(true);
    lAktualisierenTitel->setFont(tf);
    panelContestTitel->hide();
    panellinks = Create<ThpPanel>(pFormContestBrow);
    panellinks->setObjectName(QStringLiteral("panellinks"));
    auto* v = new QVBoxLayout(panellinks);
    v->setContentsMargins(10, 10, 10, 10);
    lTitelContest = label("lTitelContest", panellinks);
    lTitelContest->setWordWrap(true);
    pBildContest = label("pBildContest", panellinks);
    pBildContest->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pBildContest->setContentsMargins(55, 0, 0, 0);
    pBildContest->setMaximumHeight(220);
    lTitelHistory = label("lTitelHistory", panellinks);
    lTitelHistory->setWordWrap(true);
    ControlListHistory = Create<QListWidget>(panellinks);
    ControlListHistory->setObjectName(QStringLiteral("ControlListHistory"));
    connect(ControlListHistory, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { ControlListHistoryClick(ControlListHistory->row(it)); });
    QFont hf = lTitelHistory->font();
    QFont cf = hf;
    cf.setPointSize(hf.pointSize() + 2);
    cf.setBold(true);
    lTitelContest->setFont(cf);
    hf.setPointSize(hf.pointSize() + 2);
    lTitelHistory->setFont(hf);
    v->addWidget(lTitelContest);
    v->addWidget(pBildContest);
    v->addWidget(lTitelHistory);
    v->addWidget(ControlListHistory, 10);
    v->addStretch(1); // keeps title and picture at the top while the history is hidden
    panellinks->hide();
    btninfo = Create<ThpBitBtn>(panelbuttonsrechtsPv4);
    btninfo->setObjectName(QStringLiteral("btninfo"));
    btninfo->sethpKind(bkGInfo);
    btninfo->setCaption(QStringLiteral("Contest-Infos"));
    btninfo->resize(110, 30);
    btninfo->hide();
    connect(btninfo, &ThpBitBtn::OnClick, this, [this] { btninfoClick(); });
}

void TContestBrow::pFormContestBrowResize()
{
    if (keinResize || !pFormContestBrow || !ContestBrowCtrl) return;
    spur(QStringLiteral("pFormContestBrowResize in"));
    const bool sperren = !allwindowlocked;
    if (sperren) {
        allwindowlocked = true;
        pFormContestBrow->setUpdatesEnabled(false);
    }
    auto u = [this](int i) { return Wert2ScreenX(i); };
    const int W = pFormContestBrow->width(), H = pFormContestBrow->height();
    spur(QStringLiteral("pFormContestBrowResize paint"));

    Image2->setGeometry(0, 0, u(8), H);
    faerbe(Image2, vcl::RGB(0x50, 0x50, 0x50));
    imgtitelsseparat->adjustSize();
    lworked->adjustSize();

    // Bottom panel: the buttons Help | New, Start, Delete, Close.
    const int bh = btnHilfePv4->height();
    int knoepfe = btnHilfePv4->width() + u(10);
    for (ThpBitBtn* b : {btnNeupv4, btnAendernPv4, btnLoeschenPv4, btnendePv4})
        knoepfe += b->width() + u(4);
    const int mindestBreite = knoepfe + u(10);

    // The newer look: a title bar over the whole width, the side panel 500 units wide below it at the left.
    const bool neu = neuerLook();
    int seite = 0, titelUnten = 0;
    if (neu) {
        // The title bar keeps the height the layout service gave it.
        panelContestTitel->setGeometry(0, 0, W, panelContestTitel->height());
        titelUnten = panelContestTitel->height();
        seite = qMin(u(500), W / 3);
        // The side panel ends above the update buttons at the lower left.
        int unten = u(5);
        for (QToolButton* b : {btncallupdate, btnprefixupdate, btnweitereProgs})
            unten += b->sizeHint().height() + u(5);
        panellinks->setGeometry(u(8), titelUnten, seite - u(8), qMax(u(100), H - titelUnten - unten - u(5)));
    }
    const int titelTop = u(48);
    const int workedTop = titelTop + imgtitelsseparat->height();
    const int listTop = neu ? titelUnten + u(20) : workedTop + (lworked->isVisible() ? lworked->height() : 0) + u(10);
    // The list ends above the two hints at the bottom (in the newer look too, whose list would reach 30 units
    // above the bottom and cover them).
    const int listBottom = H - u(60);
    const bool breit = W > u(900);
    const int bildLinks = breit ? u(100) : u(32);
    const int abstand = breit ? u(30) : u(10);
    const int rechts = breit ? u(60) : u(30);

    // The picture: at most its own size, scaled down so that it ends 20 units before the list.
    QSize bild = imglinks_->isVisible() && imglinks_->pixmap().isNull() == false ? imglinks_->pixmap().size() : QSize();
    int listLeft = neu ? seite + abstand : bildLinks;
    if (bild.isValid() && !neu) {
        const int maxBreite = qMax(u(60), (W - bildLinks - rechts - mindestBreite) - abstand);
        if (bild.width() > maxBreite) bild = bild.scaled(maxBreite, bild.height(), Qt::KeepAspectRatio);
        const int maxHoehe = qMax(u(40), listBottom - listTop - u(20));
        if (bild.height() > maxHoehe) bild = bild.scaled(bild.width(), maxHoehe, Qt::KeepAspectRatio);
        const int bildTop = qMax(u(50), qMin(listTop + u(20), listBottom - bild.height()));
        imglinks_->setGeometry(bildLinks, bildTop, bild.width(), bild.height());
        listLeft = bildLinks + bild.width() + abstand;
    }
    int listWidth = W - rechts - listLeft;
    if (listWidth < mindestBreite) {
        listWidth = qMin(mindestBreite, W - u(20));
        listLeft = W - u(10) - listWidth;
    }
    panelContest->setGeometry(listLeft, listTop, listWidth, qMax(u(80), listBottom - listTop));
    // The bottom area keeps the height the layout service gave it and follows the list's width.
    const int untenH = PanelUnten->height();
    PanelUnten->setGeometry(0, panelContest->height() - untenH, listWidth, untenH);
    int suchH = 0;
    if (ThpSuchPanel* suche = ContestBrowCtrl->panelsuchetop; suche && !suche->isHidden()) {
        suche->setGeometry(0, 0, listWidth, qMin(suche->height(), (panelContest->height() - untenH) / 2));
        // The bar may take the height its box needs.
        suchH = suche->height();
    }
    Brow->setGeometry(0, suchH, listWidth, panelContest->height() - untenH - suchH);
    // The button bar at the left of the bottom area and as wide as it; its top and height are the layout's.
    panelbuttonsPv4->setGeometry(0, panelbuttonsPv4->y(), listWidth, panelbuttonsPv4->height());
    btnHilfePv4->move(0, 0);
    int x = 0;
    for (ThpBitBtn* b : {btninfo, btnNeupv4, btnAendernPv4, btnKopiepv4, btnLoeschenPv4, btnendePv4}) {
        if (b->isHidden()) continue;
        b->move(x, 0);
        x += b->width() + u(4);
    }
    panelbuttonsrechtsPv4->setGeometry(listWidth - x, 0, x, bh);

    // Title and contest name centred over the list.
    imgtitelsseparat->move(listLeft + (listWidth - imgtitelsseparat->width()) / 2, titelTop);
    lworked->move(listLeft + (listWidth - lworked->width()) / 2, workedTop);
    // The contest name under the title in the title's colour: black or white, whichever stands out on the
    // background (a light grey on the light background could hardly be read).
    schriftfarbe(lworked, schwarzWeiss(hintergrund()));

    // Lower left, bottom-up: call update, prefix update, other programs, then the product label.
    int y = H - u(5);
    for (QToolButton* b : {btncallupdate, btnprefixupdate, btnweitereProgs}) {
        b->adjustSize();
        y -= b->height();
        b->move(u(12), y);
        y -= u(5);
    }
    lcopyright->adjustSize();
    lcopyright->move(u(12), y - u(10) - lcopyright->height() + u(5));
    MenueBeenden->adjustSize();
    MenueBeenden->move(u(12), u(10));
    const int hinweisLinks = u(12) + qMax(btncallupdate->width(), btnprefixupdate->width()) + u(10);
    const int hinweisBreite = qMax(u(100), W - u(30) - hinweisLinks);
    lhinweisupdate->setGeometry(hinweisLinks, btnprefixupdate->y(), hinweisBreite, btnprefixupdate->height());
    lhinweisupdate2->setGeometry(hinweisLinks, btncallupdate->y(), hinweisBreite, btncallupdate->height());

    if (sperren) {
        pFormContestBrow->setUpdatesEnabled(true);
        allwindowlocked = false;
    }
    spur(QStringLiteral("pFormContestBrowResize out"));
}

// ---------------------------------------------------------------------------------------------------------
// Operations

void TContestBrow::btnNeupv3Click(bool mitMeldung)
{
    if (!ContestBrowCtrl) return;
    const int NewRef = ContestBrowCtrl->Neu(mitMeldung);
    Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
    if (NewRef > 0) {
        Brow->SetAndUpdateBrowser(NewRef, eBrowRefExakt, true);
        ContestBrowCtrl->Start(NewRef, true);
        // The classic look shows the configuration again for printing and export; the newer look goes back
        // to the list.
        if (!neuerLook()) ContestBrowCtrl->NachContest();
        Brow->SetAndUpdateBrowser(NewRef, eBrowRefExakt, true);
    } else if (neuerLook()) {
        // Nothing created: the list shows every contest log again.
        Brow->SetFDFilter(QString(), true);
        ZeigealleConteste();
    }
}

void TContestBrow::btnAendernPv3Click()
{
    if (!ContestBrowCtrl) return;
    ContestBrowCtrl->SchreibeSpalten();
    qint64 ref = 0;
    if (!Brow->iAktueller() || !Brow->GetRef(ref) || ref == 0) return;
    const bool ok = ContestBrowCtrl->Aendern(int(ref));
    Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true);
    if (ok) {
        ContestBrowCtrl->Start(int(ref), false);
        if (!neuerLook()) ContestBrowCtrl->NachContest();
        Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true);
    }
}

void TContestBrow::btnLoeschenPv3Click()
{
    if (!ContestBrowCtrl || !Brow->iAktueller()) return;
    qint64 ref = 0;
    if (!Brow->GetRef(ref)) return;
    ContestBrowCtrl->Loesche(int(ref));
    if (Brow->GetCurrentKeyNr() == 3)
        Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
    else
        Brow->SetAndUpdateBrowser(0, eBrowRefExakt, true);
}

bool TContestBrow::BrowBefore_Loesch()
{
    // The list deletes no header row of its own: a contest log always goes with its extension and QSO table.
    if (!ContestBrowCtrl || !Brow->iAktueller()) return false;
    qint64 ref = 0;
    if (!Brow->GetRef(ref)) return false;
    btnLoeschenPv3Click();
    TdbContest probe(enumContest::eContestKopf, 0, eTreiberSQLite);
    return !probe.FindByRef(ref);
}

void TContestBrow::btnHilfePv3Click()
{
    bool callHelp = true;
    ApplicationHelp(1, kHilfeKontext, callHelp);
}

void TContestBrow::zeigeHilfe(int mapId)
{
    const QString seite = hilfeSeite(mapId);
    if (!QFileInfo::exists(seite)) {
        // No help pages ship: the operator learns that there is none, and where one would be read from.
        if (oMessages)
            oMessages->hpHinweis(QStringLiteral("Hilfe"), QStringLiteral("Keine Hilfeseite vorhanden"),
                                 QStringLiteral("Zu diesem Fenster gibt es keine Hilfeseite.\n(Gesucht: ") +
                                     QDir::toNativeSeparators(seite) + QLatin1Char(')'),
                                 false);
        return;
    }
    if (hilfeOeffnen()) hilfeOeffnen()(seite);
}

bool TContestBrow::ApplicationHelp(int Command, int Data, bool& CallHelp)
{
    if (Command != 1) return false;
    zeigeHilfe(Data);
    CallHelp = false;
    return false;
}

void TContestBrow::btninfoClick()
{
    // The information about the contest of the current log (its rules), or of the contest the list shows.
    QChar typ = ContestTyp_;
    uint8_t teilnahmeart = 0;
    qint64 ref = 0;
    TdbContest kopf(enumContest::eContestKopf, 0, eTreiberSQLite);
    if (Brow->iAktueller() && Brow->GetRef(ref) && ref != 0 && kopf.reloadRef(ref)) {
        typ = QChar(kopf.neuRecContestKopf.typ());
        teilnahmeart = uint8_t(kopf.neuRecContestKopf.Teilnahmeart());
    }
    contestdienste::ZeigeContestRegeln(uint8_t(typ.unicode()), teilnahmeart, false);
}

void TContestBrow::btnendepv3Click()
{
    close();
}

void TContestBrow::btnweitereProgsClick()
{
    contestdienste::InfoFensterProgramme();
}

void TContestBrow::updateKnopf(bool prefix)
{
    QToolButton* knopf = prefix ? btnprefixupdate : btncallupdate;
    TUpdateDienst dienst;
    dienst.owner = this;
    dienst.knopfText = [knopf](const QString& s) {
        knopf->setText(s);
        knopf->adjustSize();
    };
    // The service leaves the caption as the outcome was: current, or the button's own after a failure.
    if (prefix)
        dienst.PrefixUpdate();
    else
        dienst.CallUpdate();
    pFormContestBrowResize();
}

void TContestBrow::btnprefixupdateClick()
{
    updateKnopf(true);
}
void TContestBrow::btncallupdateClick()
{
    updateKnopf(false);
}

void TContestBrow::btnimportstfcabrilloClick()
{
    const QString filter =
        QStringLiteral("alle Dateien (*.adi,*.cbr,*.edi,*.stf)|*.adi;*.cbr;*.edi;*.stf|ADIF-Dateien (*.adi)|*.adi|"
                       "Cabrillo-Dateien (*.cbr)|*.cbr|EDI-Dateien (*.edi)|*.edi|STF-Dateien (*.stf)|*.stf|");
    QString datei;
    if (holeDateiname) {
        datei = holeDateiname(QStringLiteral("Importdatei"), filter);
    } else {
        // The description|pattern pairs as a file dialog's filter lines.
        const QStringList teile = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        QStringList zeilen;
        for (int i = 0; i + 1 < teile.size(); i += 2)
            zeilen << teile[i] + QStringLiteral(" (") +
                          QString(teile[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
        datei = QFileDialog::getOpenFileName(this, QStringLiteral("Importdatei"), QString(),
                                             zeilen.join(QStringLiteral(";;")));
    }
    // The path is kept as it stands: the file system is case-sensitive.
    oModulContestFkt->ImportDateiname = datei;
    btnNeupv3Click(false);
    oModulContestFkt->ImportDateiname.clear();
}

void TContestBrow::BrowBrowDoppelKlick()
{
    qint64 ref = 0;
    if (Brow->GetRef(ref) && ref != 0) btnAendernPv3Click();
}

bool TContestBrow::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    ThpSuchPanel* suche = ContestBrowCtrl && neuerLook() ? ContestBrowCtrl->panelsuchetop : nullptr;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F10) &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        // Enter in the search bar searches.
        if (suche && suche->HatFocus()) return false;
        btnAendernPv4->Click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // An open search is closed first.
        if (suche && suche->CloseSuche()) return true;
        if (oMessages && oMessages->hpJaNeinFrage(windowTitle(), QString(), QStringLiteral("Programm beenden?"), false))
            close();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Events, close and destruction

bool TContestBrow::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(o);
        // Keys of this window first (not of a dialog above it).
        if (w && w->window() == this) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (FormKeyDown(ke->key(), ke->modifiers())) return true;
        }
        return false;
    }
    if (o == lcopyright) {
        if (e->type() == QEvent::MouseButtonRelease) {
            contestdienste::AufrufInternet();
            return true;
        }
        if (e->type() == QEvent::Enter) {
            QFont f = lcopyright->font();
            f.setUnderline(true);
            lcopyright->setFont(f);
        }
    } else if (o == Image2 && e->type() == QEvent::MouseMove) {
        QFont f = lcopyright->font();
        f.setUnderline(false);
        lcopyright->setFont(f);
    } else if (o == MenueBeenden) {
        if (e->type() == QEvent::MouseButtonRelease) {
            close();
            return true;
        }
        if (e->type() == QEvent::Enter) {
            MenueBeenden->setAutoFillBackground(true);
            QPalette p = MenueBeenden->palette();
            p.setColor(QPalette::Window, Qt::red);
            MenueBeenden->setPalette(p);
        } else if (e->type() == QEvent::Leave) {
            MenueBeenden->setAutoFillBackground(false);
        }
    }
    return ThpForm::eventFilter(o, e);
}

void TContestBrow::closeEvent(QCloseEvent* e)
{
    if (InAbgleich) {
        Abgleichabbruchangefordert = true;
        e->ignore();
        return;
    }
    PreFormDestroy();
    e->accept();
    hide();
    emit finished(0);
}

void TContestBrow::PreFormDestroy()
{
    if (ContestBrowCtrl) {
        ContestBrowCtrl->SchreibeSpalten();
        GlobSprache = 1;
        delete ContestBrowCtrl;
        ContestBrowCtrl = nullptr;
    }
    if (VonForm) {
        VonForm->show();
        VonForm = nullptr;
    }
}

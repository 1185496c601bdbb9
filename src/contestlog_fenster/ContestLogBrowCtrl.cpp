#include "contestlog_fenster/ContestLogBrowCtrl.h"

#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowDataSet.h"
#include "browse/hpBrow.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog_fenster/KorrekturListe.h"
#include "core/ToSetups.h"
#include "logdb/dbContest.h"
#include "ui/Winskal.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTableView>
#include <algorithm>

TContestLogBrowCtrl::TContestLogBrowCtrl(ThpBrow* Brow, TdbContest* dbContestQSO, TdbContest* kopf, ThpForm* aSkalForm,
                                         const LogListeKontext& k)
    : TDatenBrowCtrl(Brow, false, dbContestQSO, aSkalForm), kontext(k), m_kopf(kopf)
{
    if (!brow) return;
    ConnectEvents();
    brow->OnCalcFields = [this](const TBrowZeilenZugriff& z, const QString& feld) { return berechneFeld(z, feld); };
    brow->OnBrowColWidths = [this](int i) { return spaltenBreite(i); };
    // The rows of the newer look are low: one line of columns under a compact header.
    if (brow->pv7) {
        brow->brLayoutListe1ItemHeight = 30;
        if (brow->listeCtrl()) {
            bool geaendert = false;
            brow->listeCtrl()->SetDBListeHeaderPanelGroesse(false, geaendert);
        }
    }
    // The columns share the row's width: a resized list lays its header out anew, rows or none.
    if (brow->listeCtrl() && brow->listeCtrl()->control()) {
        m_breitenWaechter = std::make_unique<TListenBreitenWaechter>([this] {
            if (!zeigtListe() || brow->brLayout != ebrLayoutListe1) return;
            const QString alt = brow->brLayoutListe1Ueberschrift;
            DoDBListeUeberschrift();
            if (alt != brow->brLayoutListe1Ueberschrift) brow->listeCtrl()->control()->update();
        });
        brow->listeCtrl()->control()->installEventFilter(m_breitenWaechter.get());
    }
}

bool TListenBreitenWaechter::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Resize && m_nachher) m_nachher();
    return QObject::eventFilter(o, e);
}

TContestLogBrowCtrl::~TContestLogBrowCtrl()
{
    m_breitenWaechter.reset();
    // The widths are kept by the window's close work (speicherLogSpalten), while the header table is there.
    if (brow) {
        listenEreignisseLoesen();
        brow->OnBrowColWidths = nullptr;
    }
}

void TContestLogBrowCtrl::InitBrowLayout()
{
    if (!brow) return;
    // The log in its first key (date and time), no key range; no search field of the panel's own (the window
    // has its search line), with maximise and the up/down buttons.
    brow->InitBrowser(kBrowID, browdbFeld, 1, QString(), QString(), false, SkalForm, false, true, true, false);
    if (zeigtListe())
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    // Choosing the list view has made the columns for the key already (a change of view makes them anew): they are
    // made here only when no view change made them.
    if (brow->FDHeader != logKopfzeile(kontext)) DoBrowSetHeaderFooter();
    if (QTableView* g = brow->gridCtrl() ? brow->gridCtrl()->grid() : nullptr) g->setTabKeyNavigation(false);
    brow->gridCtrl()->bookmarkvergleichgesperrt = true;
    brow->SetAndUpdateBrowser(0, eBrowRefLetzte, false);
}

void TContestLogBrowCtrl::DoBrowSetHeaderFooter()
{
    if (!brow) return;
    const QString kopf = logKopfzeile(kontext);
    // The list's column table for this log's fields (their widths follow when the list is laid out).
    if (ThpBrowDBListeCtrl* l = brow->listeCtrl()) {
        l->DBListeFelder = {};
        const QList<LogListenFeld> felder = logListenFelder(kontext);
        for (qsizetype i = 0; i < felder.size() && i < qsizetype(l->DBListeFelder.size()); ++i) {
            TBrowDBListeFelderRec& f = l->DBListeFelder[size_t(i)];
            f.Feldname = f.OptAnzeigeName = felder[i].caption;
            f.MinAnzeigeName = logListenBreite(felder[i].nummer, kontext.rec).kurz;
            f.globcindex = felder[i].nummer;
        }
    }
    brow->SetHeaderFooter(kopf, logFusszeile(), {}, {}, korrektur::zellenFelder(kopf), false);
    if (zeigtListe()) DoDBListeUeberschrift();
}

bool TContestLogBrowCtrl::zeigtListe() const
{
    return brow && brow->pv7 && brow->listeCtrl() && !(oSetups && oSetups->getLayout()->Blinde);
}

std::vector<TContestLogBrowCtrl::ListenSpalte> TContestLogBrowCtrl::listenSpalten() const
{
    std::vector<ListenSpalte> r;
    ThpBrowDBListeCtrl* l = brow ? brow->listeCtrl() : nullptr;
    if (!l) return r;
    TarrBrowDBListeFelder& t = l->DBListeFelder;
    const int u = ThpBrowDBListeCtrl::anzahlFelder(t);
    // The widths in characters of each column (a number or a date cut at its edge reads as another one: the QSO
    // number's column holds the log's highest number and a digit's gap before the date, it stands right-aligned;
    // the date column the date's short form). A changed width makes the columns be fitted again.
    const QFontMetrics fm(l->control() ? l->control()->font() : brow->font());
    const int zeichen = std::max(1, fm.horizontalAdvance(QLatin1Char('X')));
    const auto inZeichen = [&](const QString& text) { return (fm.horizontalAdvance(text) + zeichen - 1) / zeichen; };
    const qint64 hoechste = l->dataSet() ? std::max<qint64>(1, l->dataSet()->hoechsteId()) : 1;
    for (int i = 0; i < u; ++i) {
        TBrowDBListeFelderRec& f = t[size_t(i)];
        const LogListenBreite b = logListenBreite(f.globcindex, kontext.rec);
        int minimum = b.minimum;
        if (f.globcindex == 21)
            minimum = std::max(minimum, inZeichen(QString(QString::number(hoechste).size() + 1, QLatin1Char('9'))));
        else if (f.globcindex == 22)
            minimum = std::max(minimum, inZeichen(QStringLiteral("00.00.00")));
        const int optimal = std::max(b.optimal, minimum);
        if (f.minZeichen != minimum || f.optzeichen != optimal || f.rechtsbuendig_ != b.rechts || f.mittig != b.mitte) {
            f.minZeichen = minimum;
            f.optzeichen = optimal;
            f.rechtsbuendig_ = b.rechts;
            f.mittig = b.mitte;
        }
    }
    // Fitted into the row after the margin; the column list of the first list view follows.
    const QString vorher = brow->brLayoutListe1Ueberschrift;
    int abstand = 0;
    l->BerechneDBListeFeldBreiten(l->GetTextLinks(100, 5) - l->linksstart, abstand, true);
    if (brow->brLayout != ebrLayoutListe1) brow->brLayoutListe1Ueberschrift = vorher;
    const QList<LogListenFeld> felder = logListenFelder(kontext);
    for (int i = 0; i < u; ++i) {
        const TBrowDBListeFelderRec& f = t[size_t(i)];
        ListenSpalte s;
        s.feld = i < felder.size() ? felder[i] : LogListenFeld{f.OptAnzeigeName, f.globcindex};
        s.pixel = f.aktwidth + abstand;
        s.text = f.aktwidth;
        s.rechts = f.rechtsbuendig_;
        s.mitte = f.mittig;
        // A column narrower than its caption shows the short caption.
        if (f.aktwidth < f.optAnzWidth && !f.MinAnzeigeName.isEmpty()) s.feld.caption = f.MinAnzeigeName;
        r.push_back(s);
    }
    return r;
}

void TContestLogBrowCtrl::DoDBListeUeberschrift()
{
    if (!zeigtListe() || brow->brLayout != ebrLayoutListe1) return;
    listenSpalten();
}

void TContestLogBrowCtrl::DoDBListePaintPanel(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle)
{
    ThpBrowDBListeCtrl* l = brow ? brow->listeCtrl() : nullptr;
    if (!l) return;
    // The row's stored record: the list's own position never moves for painting.
    const QByteArray bild = zeile.wert(QStringLiteral("Rec")).toByteArray();
    TContLog q(bild);
    q.setNummer(int32_t(zeile.id())); // the row id is the QSO's number
    if (!l->PaintPanelVorTextout(p, zelle, zeile.id(), q.CALL() + QString::number(q.Zeit()))) return;
    // The widths follow the row's width: after a resize the header is laid out anew (and painted again).
    const QString kopf = brow->brLayoutListe1Ueberschrift;
    const std::vector<ListenSpalte> sp = listenSpalten();
    if (kopf != brow->brLayoutListe1Ueberschrift && l->control()) l->control()->update();
    const bool callFett = oSetups && oSetups->getWeitere()->Callfett;
    int left = l->GetTextLinks(100, 5);
    for (size_t i = 0; i < sp.size(); ++i) {
        const bool letzte = i + 1 == sp.size();
        // Each text in its room, then the gap to the next column (the last one takes the rest of the row).
        const int breite = letzte ? (sp[i].rechts ? 80 : 1000) : sp[i].text;
        const Qt::Alignment ausrichtung = sp[i].mitte    ? Qt::AlignHCenter
                                          : sp[i].rechts ? Qt::AlignRight
                                                         : Qt::AlignLeft;
        l->DoText(p, zelle, logListenWert(sp[i].feld.nummer, q, kontext), left, 100, breite,
                  callFett && sp[i].feld.nummer == 24, false, ausrichtung);
        if (!letzte) left += sp[i].pixel - sp[i].text;
    }
}

int TContestLogBrowCtrl::DoBrowSortList2Key(int, QString& LKey, QString& HKey)
{
    LKey.clear();
    HKey.clear();
    return 1;
}

QStringList TContestLogBrowCtrl::titel() const
{
    QStringList r;
    const QStringList kopf = logKopfzeile(kontext).split(QLatin1Char(';'));
    for (const QString& t : kopf)
        r << t.trimmed();
    return r;
}

bool TContestLogBrowCtrl::sucheCall(const QString& term)
{
    if (!brow) return false;
    const QString t = term.trimmed();
    if (t.size() == 1) return false;
    m_suchterm = t;
    // The list is read anew: its rows' texts are built anew too, in the list's context of now.
    m_zeilen.clear();
    if (t.isEmpty())
        brow->SetFDFilter(QString(), true);
    else
        brow->SetFDFilter(QStringLiteral("(Call LIKE ? ESCAPE '\\')"), true, {QVariant(callSuchMuster(t))});
    brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true);
    return true;
}

QVariant TContestLogBrowCtrl::berechneFeld(const TBrowZeilenZugriff& z, const QString& feld)
{
    const int i = korrektur::zellenIndex(feld);
    if (i < 0) return QVariant();
    const QByteArray bild = z.wert(QStringLiteral("Rec")).toByteArray();
    auto it = m_zeilen.find(z.id());
    if (it == m_zeilen.end() || it->bild != bild) {
        TContLog q(bild);
        q.setNummer(int32_t(z.id())); // the row id is the QSO's number
        QString text = logZeilenText(q, kontext);
        if (text.startsWith(QChar(1))) text.remove(0, 1);
        // A few screens of rows are kept; past that the rows are built anew.
        if (it == m_zeilen.end() && m_zeilen.size() >= 256) m_zeilen.clear();
        it = m_zeilen.insert(z.id(), Zeile{bild, text.split(kLogZellenTrenner)});
    }
    return it->zellen.value(i);
}

int TContestLogBrowCtrl::spaltenBreite(int i)
{
    if (m_kopf && m_kopf->neuRecContestKopf.Nummer() > 0) {
        const ToSetupLayoutSpalten leer;
        const int w =
            logspalten::gespeichert(QChar(), brow ? brow->GetCurrentKeyNr() : 1, i, leer, m_kopf->neuRecContestKopf);
        if (w > 1)
            return logspalten::schirmBreite(w, brow ? brow->FScale : 1.0, [this](int v) {
                return oWinskal ? oWinskal->Wert2Screenalt(formskaliert, v, SkalForm) : v;
            });
    }
    // Nothing kept yet: the caption with its blanks, as wide as the column's text (the last caption without the
    // blanks that close the header).
    const QStringList titel = logKopfzeile(kontext).split(QLatin1Char(';'));
    QString t = titel.value(i - 1);
    if (i == titel.size()) t = t.trimmed();
    return brow ? brow->brzBreite() * (int(t.size()) + 1) : 0;
}

void TContestLogBrowCtrl::spaltenInKopf(TContestKopf& k)
{
    if (!brow) return;
    ToSetupLayoutSpalten leer;
    const int n = brow->GridColCount();
    for (int i = 1; i <= n && i <= logspalten::kKopfSpalten; ++i) {
        const int w = brow->GridColWidths(i - 1, true, formskaliert);
        logspalten::speichere(QChar(), brow->GetCurrentKeyNr(), i,
                              oWinskal ? oWinskal->Screen2Wertalt(formskaliert, w, SkalForm) : w, leer, k);
    }
}

void TContestLogBrowCtrl::speicherLogSpalten()
{
    if (!brow || !m_kopf || m_kopf->neuRecContestKopf.Nummer() < 1) return;
    TContestKopf k = m_kopf->neuRecContestKopf;
    spaltenInKopf(k);
    if (k == m_kopf->neuRecContestKopf) return;
    m_kopf->setRec(k);
    m_kopf->Change(eDBChangeStd);
}

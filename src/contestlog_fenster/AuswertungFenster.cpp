/*
 * Builds the evaluation windows. A white drawing area paints prepared chart elements. The chart
 * form asks the evaluation code for either the party chart or the hour chart. Two entry points
 * refuse a missing start day and share one remembered placement. The "Zeitangabe" dialog's control
 * loads the QSOs, runs the best-hour search and hands back the two confirmed times. The chart form
 * draws in its constructor, and the hour chart keeps its counts so warnings can follow once the
 * window has closed. The time dialog searches once, when it is first shown.
 */
#include "contestlog_fenster/AuswertungFenster.h"

#include "contestlog/ContestLogListe.h"
#include "core/Messages.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace auswertung;

// ---- drawing area ----------------------------------------------------------------------------------------------

TAuswertungZeichnung::TAuswertungZeichnung(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("panelausw"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The area is fixed at its size hint, so every chart is laid out on the same 620 by 310
    // canvas.
    setFixedSize(sizeHint());
}

void TAuswertungZeichnung::setBild(Bild b)
{
    m_bild = std::move(b);
    // Only schedules a repaint; paintEvent draws the new chart later.
    update();
}

void TAuswertungZeichnung::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Elements are painted in list order, so a later element covers an earlier one where they
    // overlap.
    for (const Element& e : m_bild.elemente) {
        // A rectangle is only filled with its colour; none of the font or text steps below apply
        // to it.
        if (e.art == Element::Art::Rechteck) {
            p.fillRect(e.r, e.farbe);
            continue;
        }
        QFont f = font();
        f.setBold(e.fett);
        p.setFont(f);
        p.setPen(e.farbe);
        const QFontMetrics fm(f);
        // Right-aligned text gets a box at least as wide as the text. For a 40-wide rect and
        // 60-wide text, the box is 60 wide and the text starts at x instead of being clipped at
        // the left. Left text is drawn at the baseline top plus ascent, so its top meets the
        // rect's top.
        if (e.rechts)
            p.drawText(QRect(e.r.x(), e.r.y(), qMax(e.r.width(), fm.horizontalAdvance(e.text)), fm.height()),
                       Qt::AlignRight | Qt::AlignTop, e.text);
        else
            p.drawText(e.r.topLeft() + QPoint(0, fm.ascent()), e.text);
    }
}

// ---- chart form ------------------------------------------------------------------------------------------------

TAuswertungForm::TAuswertungForm(bool party, QList<QSOKurz> qsos, int datumVon, QWidget* parent)
    : ThpForm(parent), m_party(party), m_qsos(std::move(qsos))
{
    setObjectName(party ? QStringLiteral("partyauswertungform") : QStringLiteral("wagauswertungform"));
    setWindowTitle(party ? QStringLiteral("Übersicht") : QStringLiteral("Auswertung / Contest-Strategie"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    panelausw = new TAuswertungZeichnung(this);
    v->addWidget(panelausw);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* h = new QHBoxLayout(Panel1);
    h->setContentsMargins(0, 4, 0, 0);
    btnOK = new QPushButton(QStringLiteral("OK"), Panel1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // OK and Escape both close with mrCancel; the callers do not read the modal result.
    connect(btnOK, &QPushButton::clicked, this, [this] { setModalResult(vcl::mrCancel); });
    if (party) {
        r1 = new QRadioButton(QStringLiteral("Ein-Jahres-Schritte"), Panel1);
        r5 = new QRadioButton(QStringLiteral("5-Jahres-Schritte"), Panel1);
        r10 = new QRadioButton(QStringLiteral("10-Jahres-Schritte"), Panel1);
        r1->setObjectName(QStringLiteral("r1"));
        r5->setObjectName(QStringLiteral("r5"));
        r10->setObjectName(QStringLiteral("r10"));
        // r1 must be checked before the first draw so ZeichneAuswertung chooses one-year steps.
        r1->setChecked(true);
        for (QRadioButton* r : {r1, r5, r10}) {
            h->addWidget(r);
            connect(r, &QRadioButton::clicked, this, [this] { ZeichneAuswertung(); });
        }
        h->addStretch(1);
        h->addWidget(btnOK); // at the bar's right edge
        ZeichneAuswertung();
    } else {
        h->addStretch(1);
        h->addWidget(btnOK); // centred
        h->addStretch(1);
        // The counts are kept on the form so zeige can read the warnings after the window has
        // closed.
        m_stunden = stundenZaehler(m_qsos, datumVon);
        panelausw->setBild(stundenBild(m_stunden, datumVon));
    }
    v->addWidget(Panel1);
    btnOK->setDefault(true);
    btnOK->setFocus();
    setFixedSize(sizeHint());
}

void TAuswertungForm::ZeichneAuswertung()
{
    // The hour chart has no step switches (r1, r5 and r10 stay null), so this returns before they
    // are read.
    if (!m_party) return;
    const Schritt s = r10->isChecked() ? Schritt::Zehn : r5->isChecked() ? Schritt::Fuenf : Schritt::Eins;
    panelausw->setBild(partyBild(partyZaehler(m_qsos, s), s));
}

void TAuswertungForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        setModalResult(vcl::mrCancel);
        return;
    }
    ThpForm::keyPressEvent(e);
}

namespace auswertungfenster {

namespace {

bool zeige(bool party, int datumVon, const QList<QSOKurz>& qsos, const Umgebung& u)
{
    // A start day of zero or less shows a warning and no window, and the caller gets false.
    if (datumVon <= 0) {
        if (oMessages)
            oMessages->hpAchtung(QStringLiteral("Eingabedaten unvollständig!"),
                                 QStringLiteral("Der Beginn des Contestes wurde nicht angegeben."));
        return false;
    }
    TAuswertungForm f(party, qsos, datumVon);
    // Both charts open where the last one was.
    if (u.platz && u.platz->width() > 0) f.move(u.platz->topLeft());
    if (u.zeige)
        u.zeige(f);
    else
        f.ShowTransparentModal();
    // The geometry is stored after the window closes, so the next chart of either kind opens where
    // this one was.
    if (u.platz) *u.platz = f.geometry();
    // The hour warnings come only after the chart has closed, and only when the message service
    // exists.
    if (!party && oMessages)
        for (const QString& w : stundenWarnungen(f.stunden()))
            oMessages->hpAchtung(QString(), w);
    return true;
}

} // namespace

bool ZeigePartyauswertung(int datumVon, const QList<QSOKurz>& qsos, const Umgebung& u)
{
    return zeige(true, datumVon, qsos, u);
}

bool ZeigeWagauswertung(int datumVon, const QList<QSOKurz>& qsos, const Umgebung& u)
{
    return zeige(false, datumVon, qsos, u);
}

} // namespace auswertungfenster

QList<QSOKurz> ladeAuswertungsQSOs(int nummer)
{
    QList<TContLog> log;
    QList<QSOKurz> r;
    // A number of zero or less, or a failed read, gives an empty list instead of an error.
    if (nummer <= 0 || !ladeLogQSOs(nummer, QString(), log)) return r;
    r.reserve(log.size());
    for (const TContLog& q : log)
        r << kurz(q);
    return r;
}

// ---- best hour -------------------------------------------------------------------------------------------------

TzeitraumeutagForm::TzeitraumeutagForm(TzeitraumeutagCtrl& ctrl, QWidget* parent) : ThpForm(parent), m_ctrl(ctrl)
{
    setObjectName(QStringLiteral("zeitraumeutagForm"));
    setWindowTitle(QStringLiteral("Zeitangabe"));
    auto* v = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout();
    auto feld = [&](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(8);
        e->setFixedWidth(90);
        l->setBuddy(e);
        zeile->addWidget(l);
        zeile->addWidget(e);
        return e;
    };
    evon = feld("evon", QStringLiteral("Zeitraum &von"));
    ebis = feld("ebis", QStringLiteral("&bis"));
    zeile->addWidget(new QLabel(QStringLiteral("Angabe hh:mm"), this));
    zeile->addStretch(1);
    v->addLayout(zeile);
    v->addWidget(new QLabel(QStringLiteral("Entscheidungshilfe:"), this));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    v->addWidget(ProgressBar1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    v->addWidget(Memo1, 1);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    // OK takes only two times of day; the caller reads them as "hh:mm:ss".
    connect(Button1, &QPushButton::clicked, this, [this] {
        // If either time is empty, the code warns and puts focus on the empty field (the start
        // field first). Otherwise both fields get the returned text, which Execute copies.
        const QString von = zeitEingabe(evon->text(), false), bis = zeitEingabe(ebis->text(), true);
        if (von.isEmpty() || bis.isEmpty()) {
            if (oMessages)
                oMessages->hpAchtung(QStringLiteral("Zeitangabe"),
                                     QStringLiteral("Bitte Beginn und Ende des Zeitraums als hh:mm angeben."));
            (von.isEmpty() ? evon : ebis)->setFocus();
            return;
        }
        evon->setText(von);
        ebis->setText(bis);
        setModalResult(vcl::mrOk);
    });
    auto* unten = new QHBoxLayout();
    unten->addStretch(1);
    unten->addWidget(Button1);
    v->addLayout(unten);
    resize(420, 480);
}

void TzeitraumeutagForm::showEvent(QShowEvent* e)
{
    ThpForm::showEvent(e);
    sucheAusfuehren();
}

void TzeitraumeutagForm::sucheAusfuehren()
{
    // The flag makes the search run once, whether it is started by the first show, a later show or
    // a test's direct call.
    if (m_gesucht) return;
    m_gesucht = true;
    // The bar only shows while the search runs, then jumps to its maximum and hides, because the
    // search gives no progress steps.
    ProgressBar1->setRange(0, 300);
    ProgressBar1->show();
    const BesteStunde b = m_ctrl.Berechne();
    QStringList zeilen;
    zeilen.reserve(BesteStunde::kFenster);
    for (int i = 0; i < BesteStunde::kFenster; ++i)
        zeilen << fensterZeile(BesteStunde::fensterStart(i), b.fensterPunkte[size_t(i)]);
    ProgressBar1->setValue(300);
    Memo1->setPlainText(zeilen.join(QLatin1Char('\n')));
    ProgressBar1->hide();
    evon->setText(zeitText(b.bestStart));
    // The proposed end is the hour's last second. For example, a start of 3600 (01:00:00) gives
    // 7199, which shows as 01:59:59.
    ebis->setText(zeitText(b.bestStart + 3599));
    evon->setFocus();
}

TzeitraumeutagCtrl::TzeitraumeutagCtrl(int nummer, QWidget* owner) : m_nummer(nummer), m_owner(owner) {}

BesteStunde TzeitraumeutagCtrl::Berechne()
{
    // A set ladeQSOs replaces the read from the log's table.
    return sucheBesteStunde(ladeQSOs ? ladeQSOs() : ladeAuswertungsQSOs(m_nummer));
}

bool TzeitraumeutagCtrl::Execute()
{
    TzeitraumeutagForm f(*this, m_owner);
    // A set zeige replaces the modal show and supplies the modal result.
    const int mr = zeige ? zeige(f) : f.ShowTransparentModal();
    // Any result other than OK leaves ErgebnisVon and ErgebnisBis as they were.
    if (mr != vcl::mrOk) return false;
    ErgebnisVon = f.evon->text();
    ErgebnisBis = f.ebis->text();
    return true;
}

/*
 * A dialog that reads an ADIF file and lets the operator map the file's field names onto the
 * fields of the contest log before an import. The file goes through adif::leseDatei into m_datei,
 * and m_zuordnung holds the two lists: file fields still unmapped on the left, log fields on the
 * right. zeigeListen copies both lists into the widgets after every change. A field is mapped by
 * dragging a left entry onto a right row or by pressing Enter in the right list, and both paths
 * run through ordneZu. Start closes the dialog only when CALL has a file field, and
 * adifImportDialog then hands out the file, the mapping and the check options.
 */
#include "contestlog_fenster/AdifImportForm.h"

#include "core/Messages.h"
#include "core/ToSetups.h"
#include "platform/VclTypes.h"
#include "ui/Layout.h"
#include "ui/hpBitBtn.h"

#include <QCheckBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TContestAdifimportForm::TContestAdifimportForm(const TContestRec& r, const QString& vorgabeDatei, QWidget* parent)
    : ThpForm(parent), m_rec(r)
{
    setObjectName(QStringLiteral("ContestAdifimportForm"));
    setWindowTitle(QStringLiteral("ADIF-Import"));
    BorderStyle = TFormBorderStyle::bsDialog;
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(12);
    setFont(schrift);
    // automatisch decides whether loading a file also runs the mapping's automatic pass. Without
    // settings it stays false.
    automatisch = oSetups && oSetups->pv7erlaubt;

    auto* v = new QVBoxLayout(this);
    auto* Label2 = new QLabel(
        QStringLiteral("Mit dieser Funktion können ADIF-Dateien anderer Logbücher eingelesen werden."), this);
    Label2->setWordWrap(true);
    v->addWidget(Label2);
    auto* hd = new QHBoxLayout;
    btndatei = new QPushButton(QStringLiteral("ADIF-Datei auswählen"), this);
    btndatei->setObjectName(QStringLiteral("btndatei"));
    btndatei->setAutoDefault(false);
    ldatei = new QLabel(this);
    ldatei->setObjectName(QStringLiteral("ldatei"));
    hd->addWidget(btndatei);
    hd->addWidget(ldatei, 1);
    v->addLayout(hd);

    PageControl1 = new QTabWidget(this);
    auto* TabSheet1 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Feldzuordnung"));
    auto* g = new QGridLayout(TabSheet1);
    auto* Label1 = new QLabel(
        QStringLiteral("Ziehen Sie mit der Maus die gewünschten Einträge aus der linken in die rechte Liste."),
        TabSheet1);
    Label1->setWordWrap(true);
    g->addWidget(Label1, 0, 0, 1, 2);
    auto* Label3 = new QLabel(QStringLiteral("Felder der ADIF-Datei"), TabSheet1);
    auto* Label4 = new QLabel(QStringLiteral("Felder im Log"), TabSheet1);
    g->addWidget(Label3, 1, 0);
    g->addWidget(Label4, 1, 1);
    ListeLinks = new QListWidget(TabSheet1);
    ListeLinks->setObjectName(QStringLiteral("ListeLinks"));
    ListeLinks->setDragEnabled(true);
    ListeLinks->setDragDropMode(QAbstractItemView::DragOnly);
    ListeRechtsLB = new QListWidget(TabSheet1);
    ListeRechtsLB->setObjectName(QStringLiteral("ListeRechtsLB"));
    ListeRechtsLB->setAcceptDrops(true);
    ListeRechtsLB->viewport()->setAcceptDrops(true);
    ListeRechtsLB->setDragDropMode(QAbstractItemView::DropOnly);
    // Both the viewport and the list get the filter because drag and drop events arrive at the
    // viewport and key presses at the list itself. eventFilter tells them apart by the object.
    ListeRechtsLB->viewport()->installEventFilter(this);
    ListeRechtsLB->installEventFilter(this);
    Label3->setBuddy(ListeLinks);
    Label4->setBuddy(ListeRechtsLB);
    g->addWidget(ListeLinks, 2, 0);
    g->addWidget(ListeRechtsLB, 2, 1);
    v->addWidget(PageControl1, 1);

    checkkeincheckModeBand = new QCheckBox(QStringLiteral("Mode/Band-Überprüfung"), this);
    checkkeincheckDatumZeit = new QCheckBox(QStringLiteral("Datum/Zeit-Überprüfung"), this);
    auto* hc = new QHBoxLayout;
    hc->addWidget(checkkeincheckModeBand);
    hc->addWidget(checkkeincheckDatumZeit);
    hc->addStretch(1);
    v->addLayout(hc);
    auto* hb = new QHBoxLayout;
    btnimportstart = new ThpBitBtn(this);
    btnimportstart->setObjectName(QStringLiteral("btnimportstart"));
    btnimportstart->setCaption(QStringLiteral("Start"));
    btnimportstart->setDefault(true);
    // Start stays disabled until a file has been read and mapped, either by the automatic pass in
    // ladeDatei or by a manual mapping in ordneZu.
    btnimportstart->setEnabled(false);
    BitBtn1 = new ThpBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("Abbruch"));
    BitBtn1->setCancel(true);
    for (ThpBitBtn* b : {btnimportstart, BitBtn1})
        b->setMinimumSize(90, 26);
    hb->addStretch(1);
    hb->addWidget(btnimportstart);
    hb->addWidget(BitBtn1);
    v->addLayout(hb);
    connect(btndatei, &QPushButton::clicked, this, [this] { btndateiClick(); });
    connect(btnimportstart, &ThpBitBtn::OnClick, this, [this] { btnimportstartClick(); });
    connect(BitBtn1, &ThpBitBtn::OnClick, this, [this] { done(vcl::mrCancel); });

    // The log's fields are listed before a file is read.
    m_zuordnung.lade(m_rec, {}, false);
    zeigeListen();
    resize(521, 426);
    if (oLayout) oLayout->FormPv4(this, true, true, true, nullptr);
    // When a file is given, the choice button is hidden, so the dialog works on that file only.
    if (!vorgabeDatei.isEmpty()) {
        btndatei->hide();
        ladeDatei(vorgabeDatei);
    }
}

AdifImportOptionen TContestAdifimportForm::optionen() const
{
    AdifImportOptionen o;
    o.modeBandCheck = checkkeincheckModeBand->isChecked();
    o.datumZeitCheck = checkkeincheckDatumZeit->isChecked();
    return o;
}

void TContestAdifimportForm::zeigeListen()
{
    ListeLinks->clear();
    ListeLinks->addItems(m_zuordnung.links);
    // The selected log field is kept across the refill and restored only if that row still exists;
    // row 5 of a list that now has 3 rows leaves nothing selected.
    const int zeile = ListeRechtsLB->currentRow();
    ListeRechtsLB->clear();
    ListeRechtsLB->addItems(m_zuordnung.rechts);
    if (zeile >= 0 && zeile < ListeRechtsLB->count()) ListeRechtsLB->setCurrentRow(zeile);
    if (ListeLinks->count() > 0) ListeLinks->setCurrentRow(0);
}

void TContestAdifimportForm::ladeDatei(const QString& pfad)
{
    m_datei = adif::leseDatei(pfad);
    // Any error text from the reader marks the file as unread. The mapping then falls back to the
    // log fields alone, as before any file, so nothing of a broken file can be mapped.
    m_gelesen = m_datei.fehler.isEmpty();
    ldatei->setText(m_gelesen ? pfad : QString());
    if (!m_gelesen) {
        m_zuordnung.lade(m_rec, {}, false);
        zeigeListen();
        btnimportstart->setEnabled(false);
        if (oMessages) oMessages->hpHinweis(QString(), QString(), m_datei.fehler, false);
        return;
    }
    // lade receives the file's field names, and its return value decides whether Start is enabled
    // right away.
    const bool auto_ = m_zuordnung.lade(m_rec, m_datei.feldnamen, automatisch);
    btnimportstart->setEnabled(auto_);
    zeigeListen();
    // An empty left list means every field of the file has been taken by a log field.
    if (m_zuordnung.links.isEmpty() && oMessages)
        oMessages->hpHinweis(QStringLiteral("Conteste"), QStringLiteral("Import"),
                             QStringLiteral("Alle Felder zugeordnet"), false);
}

void TContestAdifimportForm::btndateiClick()
{
    // dateiWahl, when set, replaces the file dialog. An empty path, as from a cancelled dialog,
    // keeps whatever file was loaded before.
    const QString pfad = dateiWahl
                             ? dateiWahl()
                             : QFileDialog::getOpenFileName(this, QStringLiteral("ADIF-Datei auswählen"), QString(),
                                                            QStringLiteral("ADIF-Datei (*.adi *.adif *.ADI *.ADIF)"));
    if (pfad.isEmpty()) return;
    ladeDatei(pfad);
}

void TContestAdifimportForm::btnimportstartClick()
{
    if (!m_gelesen) return;
    // Without a file field on CALL every record would come without a call and be refused: the operator is told
    // before anything is read, and the dialog stays open for the mapping.
    if (m_zuordnung.adifFeld(QStringLiteral("CALL")).isEmpty()) {
        if (oMessages)
            oMessages->hpHinweis(QStringLiteral("Conteste"), QStringLiteral("Import"),
                                 QStringLiteral("Dem Feld CALL im Log ist kein Feld der ADIF-Datei zugeordnet. "
                                                "Ziehen Sie das Feld mit den Rufzeichen (meist CALL) aus der linken "
                                                "Liste auf CALL in der rechten Liste."),
                                 false);
        ListeRechtsLB->setCurrentRow(0);
        return;
    }
    done(vcl::mrOk);
}

bool TContestAdifimportForm::ordneZu(int zeile, const QString& adifName)
{
    // Nothing is mapped before a file has been read, or when the mapping refuses the pair.
    if (!m_gelesen || !m_zuordnung.ordneZu(zeile, adifName)) return false;
    // The left row is remembered because zeigeListen moves it to row 0. It is then restored and
    // clamped to the list, which may have shrunk: row 4 of a list now holding 4 entries becomes
    // row 3.
    const int links = ListeLinks->currentRow();
    zeigeListen();
    ListeRechtsLB->setCurrentRow(zeile);
    if (links >= 0 && ListeLinks->count() > 0) ListeLinks->setCurrentRow(std::min(links, ListeLinks->count() - 1));
    btnimportstart->setEnabled(true);
    return true;
}

bool TContestAdifimportForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListeRechtsLB->viewport()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDragMoveEvent*>(e);
            d->setDropAction(Qt::CopyAction);
            d->accept();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            // The target is the log field under the pointer, and the file field is the current
            // item of the left list, where the drag started. A drop from any other source, or onto
            // empty space, maps nothing.
            QListWidgetItem* ziel = ListeRechtsLB->itemAt(d->position().toPoint());
            QListWidgetItem* quelle = ListeLinks->currentItem();
            if (d->source() == ListeLinks && ziel && quelle) ordneZu(ListeRechtsLB->row(ziel), quelle->text());
            // The drop is accepted and swallowed either way, so the list's own drop handling never
            // adds the dragged text as a row; the lists change only through ordneZu.
            d->setDropAction(Qt::IgnoreAction);
            d->accept();
            return true;
        }
    }
    if (o == ListeRechtsLB && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // From the keyboard: the chosen file field onto the log field under the cursor.
            // Enter here never starts the import.
            if (QListWidgetItem* quelle = ListeLinks->currentItem())
                ordneZu(ListeRechtsLB->currentRow(), quelle->text());
            return true;
        }
    }
    return ThpForm::eventFilter(o, e);
}

bool adifImportDialog(const TContestRec& r, QWidget* parent, AdifDatei& datei, AdifZuordnung& zuordnung,
                      AdifImportOptionen& opt)
{
    TContestAdifimportForm f(r, QString(), parent);
    // Any result other than 1, or a file read with an error, returns false and leaves datei,
    // zuordnung and opt unchanged.
    if (f.ShowTransparentModal() != 1 || !f.datei().fehler.isEmpty()) return false;
    datei = f.datei();
    zuordnung = f.zuordnung();
    opt = f.optionen();
    return true;
}

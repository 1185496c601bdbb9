/*
 * Shows the candidate DXCC entities of a prefix in a table and ends modally with the Nr of the one
 * taken. The constructor keeps only candidates with a DXCC, fills one row per kept candidate and
 * sizes the window. Clicks, the arrow keys and waehle share one selection index, m_gewaehlt, which
 * drives the row colours and the take-over button. nimm closes with OK only for a candidate whose
 * Nr is above 0. zeigePrefAuswahl positions the dialog, runs it and stores its position in the
 * active project.
 */
#include "refdata_fenster/PrefAuswahlForm.h"

#include "refdata/PrefixDates.h"
#include "storage/Projecte.h"
#include "storage/dbProject.h"
#include "ui/Layout.h"
#include "ui/hpBitBtn.h"
#include "ui/hpPanel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>

namespace {

enum Spalte { cNr, cDXCC, cCQ, cITU, cLand, cBemerkung, cAnzahl };

QLabel* label(QWidget* parent, ThpForm* f, const QString& text, bool fett = false)
{
    auto* l = f->Create<QLabel>(parent);
    l->setText(text);
    l->setWordWrap(true);
    if (fett) {
        QFont ft = l->font();
        ft.setBold(true);
        l->setFont(ft);
    }
    return l;
}

} // namespace

TPrefAuswahl::TPrefAuswahl(const QString& pref, const QString& call, const QString& name, const QString& qth,
                           int datumIn, const std::vector<PrefArrayEl>& kandidaten, QWidget* parent)
    : ThpForm(parent)
{
    // Candidates without a DXCC are dropped, so table row r is always m_kandidaten[r].
    for (const PrefArrayEl& el : kandidaten)
        if (!el.dxcc.isEmpty()) m_kandidaten.push_back(el);
    // A date of 0 means today's UTC date; it is shown only next to a call.
    const int datum = datumIn == 0 ? prefixdates::todayUTC() : datumIn;
    BorderStyle = TFormBorderStyle::bsDialog;
    setWindowTitle(QStringLiteral("Auswahl DXCC"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    setFont(f);

    ltext3 = label(this, this,
                   QStringLiteral("Für den Präfix stehen mehrere DXCC zur Auswahl. Durch Doppelklick auf einen der "
                                  "unteren Einträge wird dem Präfix ein DXCC zugeordnet."));
    ltext1 = label(this, this,
                   QStringLiteral("Für das aktuelle Rufzeichen stehen mehrere DXCC zur Auswahl. Durch Doppelklick "
                                  "auf einen der unteren Einträge wird dem QSO ein DXCC zugeordnet."));
    lQSO1 = label(this, this, QString(), true);
    lQSO2 = label(this, this, QString(), true);
    // With a call the QSO texts are shown and the prefix text is hidden; without one only the
    // prefix is shown.
    if (!call.isEmpty()) {
        lQSO1->setText(call + QStringLiteral("  ") + prefixdates::toString(datum));
        lQSO2->setText(name + QStringLiteral("  ") + qth);
        ltext3->hide();
    } else {
        lQSO1->setText(pref);
        ltext1->hide();
    }

    ptab = Create<ThpPanel>(this);
    ptab->setBevelOuter(TPanelBevel::bvNone);
    tab = Create<QTableWidget>(ptab);
    tab->setColumnCount(cAnzahl);
    tab->setHorizontalHeaderLabels({QStringLiteral("Nr"), QStringLiteral("DXCC"), QStringLiteral("CQ"),
                                    QStringLiteral("ITU"), QStringLiteral("Land"), QStringLiteral("Bemerkung")});
    tab->verticalHeader()->hide();
    tab->horizontalHeader()->setSectionsClickable(false);
    tab->horizontalHeader()->setHighlightSections(false);
    tab->horizontalHeader()->setStretchLastSection(true);
    tab->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tab->setSelectionMode(QAbstractItemView::NoSelection);
    tab->setFocusPolicy(Qt::NoFocus);
    tab->setShowGrid(false);
    tab->setRowCount(int(m_kandidaten.size()));
    for (int r = 0; r < int(m_kandidaten.size()); ++r) {
        const PrefArrayEl& el = m_kandidaten[size_t(r)];
        // The Nr is right-aligned and padded to two places, so 5 shows as " 5".
        const QString texte[cAnzahl] = {
            QStringLiteral("%1").arg(el.Nr, 2), el.dxcc, el.waz, el.itu, el.Country, el.Bemerk};
        for (int c = 0; c < cAnzahl; ++c) {
            auto* it = new QTableWidgetItem(texte[c]);
            if (c == cNr) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tab->setItem(r, c, it);
        }
    }
    const QFontMetrics fm(font());
    // Column widths are counted in widths of the digit 8 plus 8 pixels, so the Land column gets 25
    // digit widths.
    const int w = fm.horizontalAdvance(QLatin1Char('8'));
    const int spaltenZeichen[cAnzahl] = {4, 8, 3, 4, 25, 20};
    for (int c = 0; c < cAnzahl; ++c)
        tab->setColumnWidth(c, w * spaltenZeichen[c] + 8);
    // Row height is the font height times 1.1, rounded, plus 4: a font height of 15 gives 17 + 4 =
    // 21.
    const int zeilenH = int(fm.height() * 1.1 + 0.5) + 4;
    tab->verticalHeader()->setDefaultSectionSize(zeilenH);
    // A single click only selects; a double click selects and takes at once.
    connect(tab, &QTableWidget::cellClicked, this, [this](int r, int) { waehle(r); });
    connect(tab, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        waehle(r);
        nimm();
    });
    // The viewport filter handles clicks outside the rows (see eventFilter).
    tab->viewport()->installEventFilter(this);

    Label1 = label(this, this, QStringLiteral("Sie können auch die Pfeiltasten <hoch> und <runter> nutzen."));
    btnEndepv4 = Create<ThpBitBtn>(this);
    btnEndepv4->sethpKind(bkUebernahme);
    btnEndepv4->setModalResult(vcl::mrNone); // the take-over sets OK itself, and only for a candidate
    btnEndepv4->setEnabled(false);
    connect(btnEndepv4, &vcl::TVclButton::OnClick, this, [this] { nimm(); });
    btnabbruchpv4 = Create<ThpBitBtn>(this);
    btnabbruchpv4->sethpKind(bkCancel);
    btnabbruchpv4->setCaption(QStringLiteral("&Abbrechen"));
    btnabbruchpv4->setModalResult(vcl::mrCancel);

    // Layout: the texts on top, the table as high as its rows (at most the screen allows), the buttons below.
    const int breite = 508 + 120;
    int y = 8;
    for (QLabel* l : {ltext3, ltext1}) {
        if (l->isHidden()) continue;
        l->setGeometry(10, y, breite - 20, l->heightForWidth(breite - 20));
        y += l->height() + 4;
    }
    lQSO1->setGeometry(10, y, breite - 20, fm.height() + 2);
    y += fm.height() + 4;
    if (!call.isEmpty()) {
        lQSO2->setGeometry(10, y, breite - 20, fm.height() + 2);
        y += fm.height() + 4;
    } else {
        lQSO2->hide();
    }
    // Without a primary screen a 1366 by 768 area is assumed.
    const QRect schirm = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1366, 768);
    const int kopfH = tab->horizontalHeader()->sizeHint().height();
    // The table may use at least three rows plus the header, otherwise whatever the screen height
    // leaves after 220 pixels and the text above.
    const int maxTab = std::max(3 * zeilenH + kopfH, schirm.height() - 220 - y);
    // A short list is no taller than it needs: with header 24, rows 21 and 4 candidates that is 24
    // + 84 + 6 = 114.
    const int tabH = std::min(maxTab, kopfH + zeilenH * int(m_kandidaten.size()) + 6);
    ptab->setGeometry(10, y + 4, breite - 20, tabH);
    tab->setGeometry(0, 0, breite - 20, tabH);
    y += tabH + 10;
    Label1->setGeometry(10, y, breite - 20, fm.height() + 4);
    y += fm.height() + 10;
    // Both buttons sit flush right, 110 wide: take-over at x 390, cancel at x 508 in the 628-wide
    // window.
    btnEndepv4->setGeometry(breite - 10 - 2 * 110 - 8, y, 110, 32);
    btnabbruchpv4->setGeometry(breite - 10 - 110, y, 110, 32);
    setFixedSize(breite, y + 32 + 12);
    if (oLayout) oLayout->FormPv4(this, false, true, true, nullptr);
    // The look may have scaled the controls: the window takes what they need.
    const QRect kinder = childrenRect();
    setFixedSize(std::max(width(), kinder.right() + 11), std::max(height(), kinder.bottom() + 13));
    zeilenFarben();
}

void TPrefAuswahl::zeilenFarben()
{
    // The chosen row navy with white text, all others on the table's background with black text.
    for (int r = 0; r < tab->rowCount(); ++r) {
        const bool an = r == m_gewaehlt;
        for (int c = 0; c < tab->columnCount(); ++c) {
            QTableWidgetItem* it = tab->item(r, c);
            if (!it) continue;
            it->setBackground(an ? QBrush(QColor(0, 0, 128)) : QBrush());
            it->setForeground(an ? QBrush(Qt::white) : QBrush(Qt::black));
        }
    }
}

void TPrefAuswahl::waehle(int i)
{
    // Any index outside the rows clears the selection.
    m_gewaehlt = i >= 0 && i < tab->rowCount() ? i : -1;
    zeilenFarben();
    if (m_gewaehlt >= 0) tab->scrollToItem(tab->item(m_gewaehlt, 0));
    btnEndepv4->setEnabled(m_gewaehlt >= 0);
    // The take-over button is enabled and made the default only while a row is selected.
    btnEndepv4->setDefault(m_gewaehlt >= 0);
}

int TPrefAuswahl::gewaehlteZeile() const
{
    return m_gewaehlt;
}

int TPrefAuswahl::gewaehlterKandidat() const
{
    // Nothing selected gives 0, the same answer the dialog gives for no choice.
    return m_gewaehlt >= 0 ? m_kandidaten[size_t(m_gewaehlt)].Nr : 0;
}

void TPrefAuswahl::nimm()
{
    // Only a candidate whose Nr is above 0 ends the dialog; otherwise it stays open.
    if (gewaehlterKandidat() > 0) setModalResult(vcl::mrOk);
}

void TPrefAuswahl::keyPressEvent(QKeyEvent* e)
{
    const int n = tab->rowCount();
    switch (e->key()) {
    case Qt::Key_Down:
        // Down from the last row, or with nothing selected, goes to row 0; with no rows the key
        // does nothing.
        if (n > 0) waehle(m_gewaehlt < 0 || m_gewaehlt >= n - 1 ? 0 : m_gewaehlt + 1);
        return;
    case Qt::Key_Up:
        // Up from row 0, or with nothing selected, goes to the last row: with 3 rows, 0 becomes 2.
        if (n > 0) waehle(m_gewaehlt <= 0 ? n - 1 : m_gewaehlt - 1);
        return;
    case Qt::Key_Escape:
        setModalResult(vcl::mrCancel);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        nimm();
        return;
    default:
        ThpForm::keyPressEvent(e);
    }
}

bool TPrefAuswahl::eventFilter(QObject* o, QEvent* e)
{
    // A click between or below the rows selects nothing.
    if (o == tab->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // The press is consumed here, so the table never sees it and the current selection stays.
        if (!tab->itemAt(me->pos())) return true;
    }
    return ThpForm::eventFilter(o, e);
}

int zeigePrefAuswahl(const QString& pref, const QString& call, const QString& name, const QString& qth, int datum,
                     const std::vector<PrefArrayEl>& kandidaten)
{
    // The dialog lives on the stack, so it is freed when this function returns.
    TPrefAuswahl form(pref, call, name, qth, datum, kandidaten, QApplication::activeWindow());
    TdbProject* proj = oProjecte ? oProjecte->AktProjectNil() : nullptr;
    // A stored x position of 0 or less counts as no position kept.
    if (proj && proj->Prefposx() > 0) {
        // Kept on screen when the screens changed since.
        QRect r(QPoint(proj->Prefposx(), proj->PrefPosy()), form.size());
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect a = s->availableGeometry();
            // The upper bound never drops below the screen's edge, so clamp stays valid even for a
            // window wider than the screen: on an area 0..1365, width 628 allows left edges
            // 0..737.
            r.moveLeft(std::clamp(r.left(), a.left(), std::max(a.left(), a.right() - r.width())));
            r.moveTop(std::clamp(r.top(), a.top(), std::max(a.top(), a.bottom() - r.height())));
        }
        form.move(r.topLeft());
    }
    // Cancel and Esc give 0.
    const int nr = form.ShowTransparentModal() == vcl::mrOk ? form.gewaehlterKandidat() : 0;
    // The position is written back whether or not a candidate was taken.
    if (proj) {
        proj->setPrefposx(form.x());
        proj->setPrefPosy(form.y());
        proj->Change(eDBChangeStd, QStringLiteral("zeigePrefAuswahl"));
    }
    return nr;
}

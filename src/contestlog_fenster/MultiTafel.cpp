/*
 * Paints a fixed array of multiplier places as one widget. Each place keeps its text and look.
 * ordne works out how many places fit in a line and how high the table is, and rechteck derives
 * each place's rectangle from that flow and the left stretch factor. setze repaints only a place
 * that changed, and paintEvent draws only the lines that the paint rectangle covers. Until ordne
 * has given a width and a height, paintEvent draws nothing.
 */
#include "contestlog_fenster/MultiTafel.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <cmath>

namespace {

bool gleich(const eingabehilfen::MultiStil& a, const eingabehilfen::MultiStil& b)
{
    // The background counts only when a look is not transparent, so two transparent looks with
    // different, unused backgrounds compare equal and cause no repaint.
    return a.schrift == b.schrift && a.transparent == b.transparent &&
           (a.transparent || a.hintergrund == b.hintergrund) && a.fett == b.fett && a.unterstrichen == b.unterstrichen;
}

} // namespace

TMultiTafel::TMultiTafel(const QFont& schrift, QWidget* parent) : QWidget(parent)
{
    setFont(schrift);
    // An empty place: a grey dot in the table's font.
    eingabehilfen::MultiStil leer;
    // The empty look's text colour also becomes the palette's window text.
    leer.schrift = QColor(128, 128, 128);
    leer.fett = schrift.bold();
    QPalette p = palette();
    p.setColor(QPalette::WindowText, leer.schrift);
    setPalette(p);
    m_zellen.assign(kPlaetze, Zelle{QStringLiteral("."), leer});
}

QRect TMultiTafel::rechteck(int i) const
{
    const int links = m_rand + (i % m_proZeile) * (m_breite + m_luecke);
    return QRect(m_linksFaktor == 1.0 ? links : int(std::lround(links * m_linksFaktor)), (i / m_proZeile) * m_hoehe,
                 m_breite, m_hoehe);
}

void TMultiTafel::streckeLinks(double faktor)
{
    // An unchanged factor causes no repaint.
    if (faktor == m_linksFaktor) return;
    m_linksFaktor = faktor;
    update();
}

QFont TMultiTafel::schriftVon(const eingabehilfen::MultiStil& s) const
{
    QFont f = font();
    f.setBold(s.fett);
    f.setUnderline(s.unterstrichen);
    return f;
}

std::optional<TMultiTafel::Platz> TMultiTafel::platz(int i) const
{
    if (i < 0 || i >= kPlaetze) return std::nullopt;
    const Zelle& z = m_zellen[size_t(i)];
    Platz p;
    // Names count from 1, so place 0 is "TE1".
    p.name = QStringLiteral("TE%1").arg(i + 1);
    p.text = z.text;
    p.schrift = z.stil.schrift;
    if (!z.stil.transparent) p.hintergrund = z.stil.hintergrund;
    p.font = schriftVon(z.stil);
    p.geometrie = rechteck(i);
    return p;
}

void TMultiTafel::setze(int i, const QString& text, const eingabehilfen::MultiStil& stil)
{
    if (i < 0 || i >= kPlaetze) return;
    Zelle& z = m_zellen[size_t(i)];
    if (z.text == text && gleich(z.stil, stil)) return;
    z.text = text;
    z.stil = stil;
    // Before the first ordne there is no rectangle to repaint, and the new text appears with the
    // next paint.
    if (m_proZeile > 0 && m_hoehe > 0) update(rechteck(i));
}

void TMultiTafel::ordne(int breite, int hoehe, int zeilenBreite, int tafelBreite, int rand, int luecke)
{
    // As many places in a line as fit: the first one always, each further one when it ends within the line.
    int proZeile = 1;
    // Example: rand 4, width 30, gap 4 and zeilenBreite 110: places at 4, 38 and 72 end by 102,
    // while the next one, at 106, would end at 136, so a line holds 3.
    for (int x = rand + breite + luecke; x + breite <= zeilenBreite && proZeile < kPlaetze; x += breite + luecke)
        ++proZeile;
    const bool anders = breite != m_breite || hoehe != m_hoehe || rand != m_rand || luecke != m_luecke ||
                        proZeile != m_proZeile || m_linksFaktor != 1.0;
    m_linksFaktor = 1.0;
    m_breite = breite;
    m_hoehe = hoehe;
    m_rand = rand;
    m_luecke = luecke;
    m_proZeile = proZeile;
    // The line count rounds up: 1000 places at 3 per line give 334 lines.
    const int zeilen = (kPlaetze + proZeile - 1) / proZeile;
    resize(tafelBreite, zeilen * hoehe);
    if (anders) update();
}

QList<QRect> TMultiTafel::plaetzeMit(const QString& text) const
{
    QList<QRect> r;
    for (int i = 0; i < kPlaetze; ++i)
        if (m_zellen[size_t(i)].text == text) r << rechteck(i);
    return r;
}

void TMultiTafel::paintEvent(QPaintEvent* e)
{
    if (m_hoehe <= 0 || m_breite <= 0) return;
    // Only the lines the paint reaches: each place as a label of its own would draw itself, its background
    // filled when it has one, its text from the left, centred in its height and cut at its edges.
    QPainter p(this);
    const QRect r = e->rect();
    // von is the first place of the line holding the paint's top, and bis ends after the line
    // holding its bottom, capped at kPlaetze.
    const int von = qMax(0, r.top() / m_hoehe) * m_proZeile;
    const int bis = qMin(kPlaetze, (qMax(0, r.bottom()) / m_hoehe + 1) * m_proZeile);
    for (int i = von; i < bis; ++i) {
        const QRect platz = rechteck(i);
        // Within those lines, a place outside the paint rectangle is skipped.
        if (!platz.intersects(r)) continue;
        const Zelle& z = m_zellen[size_t(i)];
        if (!z.stil.transparent) p.fillRect(platz, z.stil.hintergrund);
        if (z.text.isEmpty()) continue;
        // The direction comes from the text itself: visualAlignment turns AlignLeft into
        // AlignRight for right-to-left text.
        const Qt::LayoutDirection richtung = z.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags = int(QStyle::visualAlignment(richtung, Qt::AlignLeft | Qt::AlignVCenter)) |
                          (richtung == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        p.setFont(schriftVon(z.stil));
        p.setPen(z.stil.schrift);
        p.drawText(platz, flags, z.text);
    }
}

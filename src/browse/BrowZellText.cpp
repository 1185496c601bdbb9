// The kept cell texts: a text is laid out once per font (QTextLayout, one line of unlimited width) and then
// placed and painted the way QPainter::drawText places a single line in a rectangle.
#include "browse/BrowZellText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

namespace {
constexpr size_t kMaxSchriften = 8;
constexpr int kAusrichtung = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom |
                             Qt::AlignVCenter | Qt::TextSingleLine;
} // namespace

bool TBrowZellTexte::einfach(const QString& s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        // U+009C separates length variants for the font metrics; from U+0590 on come the right-to-left
        // scripts, the line and paragraph separators and the surrogates. The "…" of a cut text is plain.
        if (u < 0x20 || u == 0x7F || u == 0x9C || (u >= 0x590 && u != 0x2026)) return false;
    }
    return true;
}

int TBrowZellTexte::gehalten() const
{
    int n = 0;
    for (const auto& s : m_schriften)
        n += int(s->jetzt.size() + s->vorher.size());
    return n;
}

TBrowZellTexte::Schrift& TBrowZellTexte::schrift(const QFont& f)
{
    // The fonts asked for last: an unchanged copy of one of them is that font.
    for (const auto& [font, sch] : m_zuletzt)
        if (sch && f.isCopyOf(font)) return *sch;
    const qreal h = QFontMetricsF(f).height();
    Schrift* gefunden = nullptr;
    for (const auto& s : m_schriften)
        if (s->hoehe == h && s->font == f) gefunden = s.get();
    if (!gefunden) {
        if (m_schriften.size() >= kMaxSchriften) {
            m_schriften.erase(m_schriften.begin());
            m_zuletzt = {};
        }
        auto s = std::make_unique<Schrift>();
        s->font = f;
        s->hoehe = h;
        m_schriften.push_back(std::move(s));
        gefunden = m_schriften.back().get();
    }
    m_zuletzt[1] = m_zuletzt[0];
    m_zuletzt[0] = {f, gefunden};
    return *gefunden;
}

TBrowZellTexte::Zeile& TBrowZellTexte::zeile(Schrift& sch, const QString& s)
{
    if (const auto it = sch.jetzt.constFind(s); it != sch.jetzt.cend()) return **it;
    std::shared_ptr<Zeile> z;
    if (const auto it = sch.vorher.find(s); it != sch.vorher.end()) {
        z = *it;
        sch.vorher.erase(it);
    } else {
        z = std::make_shared<Zeile>();
    }
    if (sch.jetzt.size() >= kProGeneration) {
        sch.vorher = std::move(sch.jetzt);
        sch.jetzt = {};
    }
    sch.jetzt.insert(s, z);
    return *z;
}

qreal TBrowZellTexte::gemessen(Schrift& sch, Zeile& z, const QString& s)
{
    if (z.breite < 0) {
        z.breite = QFontMetricsF(sch.font).horizontalAdvance(s);
        ++m_messungen;
    }
    return z.breite;
}

void TBrowZellTexte::auslegen(Schrift& sch, Zeile& z, const QString& s)
{
    if (z.layout) return;
    z.layout = std::make_unique<QTextLayout>(s, sch.font);
    z.layout->setCacheEnabled(true);
    QTextOption o;
    o.setTextDirection(Qt::LeftToRight);
    o.setWrapMode(QTextOption::NoWrap);
    o.setFlags(QTextOption::IncludeTrailingSpaces);
    z.layout->setTextOption(o);
    z.layout->beginLayout();
    QTextLine l = z.layout->createLine();
    if (l.isValid()) {
        l.setLineWidth(0x01000000);
        l.setPosition(QPointF(0, 0));
        z.vorschub = l.horizontalAdvance();
        z.natuerlich = l.naturalTextWidth();
        z.hoehe = l.height();
    }
    z.layout->endLayout();
    ++m_layouts;
}

void TBrowZellTexte::zeichne(QPainter& p, const QRect& r, int flags, const QString& s)
{
    flags |= Qt::TextSingleLine;
    if (s.isEmpty() || p.pen().style() == Qt::NoPen) return; // drawText paints nothing either
    if ((flags & ~kAusrichtung) != 0 || p.layoutDirection() == Qt::RightToLeft || !einfach(s)) {
        p.drawText(r, flags, s);
        return;
    }
    Schrift& sch = schrift(p.font());
    Zeile& z = zeile(sch, s);
    auslegen(sch, z, s);
    qreal xoff = 0, yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - z.hoehe;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - z.hoehe) / 2;
    if (flags & Qt::AlignRight)
        xoff = r.width() - z.vorschub;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - z.vorschub) / 2;
    // A text larger than its rectangle is clipped to it, as drawText clips it.
    const bool clip = !QRectF(r).contains(QRectF(r.x() + xoff, r.y() + yoff, z.natuerlich, z.hoehe));
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    z.layout->draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip) p.restore();
}

QString TBrowZellTexte::gekuerzt(const QFont& f, const QString& s, Qt::TextElideMode mode, int breite)
{
    if (mode == Qt::ElideNone || s.size() <= 1) return s;
    if (!einfach(s)) return QFontMetrics(f).elidedText(s, mode, breite);
    Zeile& z = zeile(schrift(f), s);
    // Cut once for each room (a text that fits comes back as it is); a text measured before that fits
    // the room needs no cutting.
    if (z.gekuerztFuer == breite && z.gekuerztWie == mode) return z.gekuerzt;
    if (z.breite >= 0 && z.breite <= breite) return s;
    z.gekuerzt = QFontMetrics(f).elidedText(s, mode, breite);
    z.gekuerztFuer = breite;
    z.gekuerztWie = mode;
    ++m_messungen;
    return z.gekuerzt;
}

int TBrowZellTexte::breite(const QFont& f, const QString& s)
{
    if (s.isEmpty()) return 0;
    if (!einfach(s)) return QFontMetrics(f).horizontalAdvance(s);
    Schrift& sch = schrift(f);
    return qRound(gemessen(sch, zeile(sch, s), s));
}

int TBrowZellTexte::hoehe(const QFont& f)
{
    Schrift& sch = schrift(f);
    if (sch.zeilenHoehe < 0) sch.zeilenHoehe = QFontMetrics(sch.font).height();
    return sch.zeilenHoehe;
}

// The kept cell texts: a text is laid out once per font (QTextLayout, one line of unlimited width) and then
// placed and painted the way QPainter::drawText places a single line in a rectangle.
#include "browse/BrowZellText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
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
            m_gekuerztZuletzt = {};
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

std::shared_ptr<TBrowZellTexte::Zeile> TBrowZellTexte::zeilePtr(Schrift& sch, const QString& s)
{
    if (const auto it = sch.jetzt.constFind(s); it != sch.jetzt.cend()) return *it;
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
    return z;
}

TBrowZellTexte::Zeile& TBrowZellTexte::zeile(Schrift& sch, const QString& s)
{
    if (const auto it = sch.jetzt.constFind(s); it != sch.jetzt.cend()) return **it;
    return *zeilePtr(sch, s);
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
        // The line's height as drawText places it: ascent and descent as they are (QTextLine::height rounds up).
        z.hoehe = l.ascent() + l.descent();
    }
    z.layout->endLayout();
    ++m_layouts;
}

const QRectF& TBrowZellTexte::tinte(Schrift& sch, Zeile& z)
{
    if (z.tinteGefragt) return z.tinte;
    z.tinteGefragt = true;
    // Where the glyphs' ink lies (wider all round for the rasterising and a bold face made up by it); unknown
    // with lines drawn through or along the text and for slanted faces (a slant the rasteriser makes up is not
    // in the glyphs' outlines).
    z.tinte = QRectF();
    bool bekannt = sch.font.style() == QFont::StyleNormal;
    for (const QGlyphRun& g : z.layout->glyphRuns()) {
        bekannt = bekannt && !g.overline() && !g.underline() && !g.strikeOut();
        const QRawFont f = g.rawFont();
        const QList<quint32> glyphen = g.glyphIndexes();
        const QList<QPointF> orte = g.positions();
        for (qsizetype i = 0; i < glyphen.size() && i < orte.size(); ++i)
            z.tinte |= f.boundingRect(glyphen[i]).translated(orte[i]);
    }
    const qreal rand = qMax<qreal>(2, z.hoehe / 6);
    z.tinte = bekannt && !z.tinte.isNull() ? z.tinte.adjusted(-rand, -rand, rand, rand) : QRectF();
    return z.tinte;
}

void TBrowZellTexte::zeichne(QPainter& p, const QRect& r, int flags, const QString& s)
{
    malen(p, r, flags, s, nullptr);
}

void TBrowZellTexte::zeichneIn(QPainter& p, const QRect& zelle, const QRect& r, int flags, const QString& s)
{
    malen(p, r, flags, s, &zelle);
}

void TBrowZellTexte::malen(QPainter& p, const QRect& r, int flags, const QString& s, const QRect* zelle)
{
    flags |= Qt::TextSingleLine;
    if (s.isEmpty() || p.pen().style() == Qt::NoPen) return; // drawText paints nothing either
    if ((flags & ~kAusrichtung) != 0 || p.layoutDirection() == Qt::RightToLeft || !einfach(s)) {
        if (zelle) {
            p.save();
            p.setClipRect(*zelle);
        }
        p.drawText(r, flags, s);
        if (zelle) p.restore();
        return;
    }
    Schrift& sch = schrift(p.font());
    // The text cut last in this font is painted next as a rule: its line is at hand without a look-up.
    Zeile& z = m_gekuerztZuletzt.zeile && m_gekuerztZuletzt.schrift == &sch && m_gekuerztZuletzt.text == s
                   ? *m_gekuerztZuletzt.zeile
                   : zeile(sch, s);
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
    const QPointF ursprung(r.x() + xoff, r.y() + yoff);
    // A text larger than its rectangle is clipped to it, as drawText clips it.
    const bool clip = !QRectF(r).contains(QRectF(ursprung, QSizeF(z.natuerlich, z.hoehe)));
    // The cell clips what reaches out of it: needed only when the text's ink (with a margin for the rasterising)
    // is not inside the cell, and not when the cell holds the text's own clip.
    const bool zellClip = zelle && (p.hasClipping() || (!(clip && zelle->contains(r)) && [&] {
                                        const QRectF& t = tinte(sch, z);
                                        return t.isNull() || !QRectF(*zelle).contains(t.translated(ursprung));
                                    }()));
    if (clip || zellClip) {
        p.save();
        if (zellClip) p.setClipRect(*zelle);
        if (clip) p.setClipRect(r, Qt::IntersectClip);
    }
    z.layout->draw(&p, ursprung);
    if (clip || zellClip) p.restore();
}

QString TBrowZellTexte::gekuerzt(const QFont& f, const QString& s, Qt::TextElideMode mode, int breite)
{
    if (mode == Qt::ElideNone || s.size() <= 1) return s;
    if (!einfach(s)) return QFontMetrics(f).elidedText(s, mode, breite);
    Schrift& sch = schrift(f);
    std::shared_ptr<Zeile> zp = zeilePtr(sch, s);
    Zeile& z = *zp;
    const auto antwort = [&](const QString& t, std::shared_ptr<Zeile> tz) {
        m_gekuerztZuletzt = {t, &sch, std::move(tz)};
        return t;
    };
    // Cut once for each room (a text that fits comes back as it is); a text measured before that fits
    // the room needs no cutting.
    if (z.gekuerztFuer == breite && z.gekuerztWie == mode)
        return antwort(z.gekuerzt, z.gekuerztGanz ? zp : z.gekuerztZeile);
    if (z.breite >= 0 && z.breite <= breite) return antwort(s, zp);
    z.gekuerzt = QFontMetrics(f).elidedText(s, mode, breite);
    z.gekuerztFuer = breite;
    z.gekuerztWie = mode;
    ++m_messungen;
    // A cut text is a text of its own (the same cut text stands for many texts of a column).
    z.gekuerztGanz = z.gekuerzt == s;
    z.gekuerztZeile = z.gekuerztGanz || !einfach(z.gekuerzt) ? nullptr : zeilePtr(sch, z.gekuerzt);
    return antwort(z.gekuerzt, z.gekuerztGanz ? zp : z.gekuerztZeile);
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

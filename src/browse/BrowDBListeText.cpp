// The owner-drawn list's columns of the first list view: the column list a browse controller writes, the text
// columns its row painter draws, and the left/right shift of columns wider than the cell.
#include "browse/BrowDBListeCtrl.h"
#include "browse/hpBrow.h"
#include "ui/hpForm.h"

#include <QFontMetrics>
#include <QMetaObject>
#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace {

// A text as a column may show it: control characters as blanks, and no more than a cell can ever hold.
QString spaltenSicher(const QString& s)
{
    constexpr int kMax = 400;
    QString r = s.left(kMax);
    for (QChar& c : r)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
    return r;
}

// A date "dd.mm.yyyy" (or its short form "dd.mm.yy"): the "." as sixth character.
bool istDatumText(const QString& s, int laenge)
{
    return s.size() == laenge && s.at(5) == QLatin1Char('.');
}

} // namespace

std::vector<ThpBrowDBListeCtrl::TSpalte> ThpBrowDBListeCtrl::spaltenAusUeberschrift() const
{
    std::vector<TSpalte> r;
    const QString& text = owner->brLayoutListe1Ueberschrift;
    if (owner->brLayout != ebrLayoutListe1 || !text.startsWith(QLatin1Char(' '))) return r;
    const int P = m_panelW;
    for (const QString& eintrag : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList t = eintrag.split(QLatin1Char(','));
        if (t.size() < 3) continue;
        TSpalte s;
        s.caption = t[0];
        const int prozent = t[1].trimmed().toInt(), breite = t[2].trimmed().toInt();
        s.breite = prozent == 100 ? breite : qMin(int(std::nearbyint(prozent * double(P) / 100.0)), skal(breite));
        s.breite = qMax(0, s.breite);
        if (t.size() > 3) {
            const QString k = t[3].trimmed();
            if (k == QLatin1String("-r"))
                s.rechts = true;
            else if (k != QLatin1String("-m"))
                s.key = k.section(QLatin1Char('-'), 0, 0).toInt();
        }
        r.push_back(s);
    }
    return r;
}

int ThpBrowDBListeCtrl::kopfLinks() const
{
    return spaltenAusUeberschrift().empty() ? skal(4) : linksstart;
}

bool ThpBrowDBListeCtrl::PaintPanelVorTextout(QPainter& p, const TDBListeZelle& zelle, qint64 aref, const QString& text)
{
    if (zelle.index == 0) {
        gezeichneteTexte.clear();
        Alltextwidth = 0;
        // Whether the shift buttons show depends on the painted width: once the paint is done, the footer is
        // laid out again when that changed.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const int jetzt =
                    (linksRechtsSichtbar() ? 1 : 0) | (nachLinksMoeglich() ? 2 : 0) | (nachRechtsMoeglich() ? 4 : 0);
                if (jetzt == m_pfeilZustand) return;
                m_pfeilZustand = jetzt;
                owner->AnpassungPanels();
            },
            Qt::QueuedConnection);
    }
    if (int(gezeichneteTexte.size()) <= zelle.index) gezeichneteTexte.resize(size_t(zelle.index) + 1);
    gezeichneteTexte[size_t(zelle.index)].clear();
    for (auto it = arrZellen.rbegin(); it != arrZellen.rend(); ++it)
        if (it->index == zelle.index) {
            it->text = text;
            break;
        }
    p.fillRect(zelle.rect, zelle.hinter);
    p.setPen(QColor(220, 220, 220));
    p.drawLine(zelle.rect.left(), zelle.rect.bottom(), zelle.rect.right(), zelle.rect.bottom());
    p.setPen(zelle.schrift);
    return aref >= 0;
}

int ThpBrowDBListeCtrl::GetTextLinks(int prozent, int maxwidth) const
{
    const int start = qMin(skal(maxwidth), int(std::nearbyint(prozent * double(m_panelW) / 100.0)));
    m_textEnde = start;
    return start + linksstart;
}

int ThpBrowDBListeCtrl::spaltenBreite(const TDBListeZelle& zelle, int prozent, int maxwidth) const
{
    return prozent == 100 ? maxwidth
                          : qMin(skal(maxwidth), int(std::nearbyint(prozent * double(zelle.rect.width()) / 100.0)));
}

void ThpBrowDBListeCtrl::textInSpalte(QPainter& p, const TDBListeZelle& zelle, const QString& text, int left, int a,
                                      bool fett, bool umbruch, Qt::Alignment ausrichtung)
{
    const int H = zelle.rect.height();
    QString s = spaltenSicher(text).trimmed();
    QFont normal = p.font();
    QFont f = normal;
    f.setBold(fett);
    p.setFont(f);
    const QFontMetrics fm = p.fontMetrics();
    const bool umbrechen = umbruch && H >= 1.8 * fm.boundingRect(QLatin1Char('X')).height();
    // A date that does not fit loses the century; still too wide with wrapping, the year goes to line 2.
    if (istDatumText(s, 10) && fm.horizontalAdvance(s) > a) {
        const QString kurz = s.left(6) + s.mid(8, 2);
        s = fm.horizontalAdvance(kurz) > a && umbrechen ? s.left(6) + QLatin1Char(' ') + s.mid(6) : kurz;
    }
    if (a > 1 && !s.isEmpty()) {
        const QRect r(zelle.rect.left() + left, zelle.rect.top(), a, H);
        p.save();
        p.setClipRect(r.intersected(zelle.rect));
        if (fm.horizontalAdvance(s) > a && umbrechen &&
            (s.contains(QLatin1Char('-')) || s.contains(QLatin1Char(' '))) && !owner->browmax) {
            s.replace(QStringLiteral("-"), QStringLiteral("- "));
            QTextOption o(ausrichtung | Qt::AlignVCenter);
            o.setWrapMode(QTextOption::WordWrap);
            p.drawText(QRectF(r), s, o);
        } else {
            p.drawText(r, int(ausrichtung | Qt::AlignVCenter | Qt::TextSingleLine), s);
        }
        p.restore();
    }
    if (zelle.index >= 0 && size_t(zelle.index) < gezeichneteTexte.size()) gezeichneteTexte[size_t(zelle.index)] << s;
    p.setFont(normal);
}

int ThpBrowDBListeCtrl::spalteBeginnen(const TDBListeZelle& zelle, int left, int prozent, int maxwidth, int& voll)
{
    voll = spaltenBreite(zelle, prozent, maxwidth);
    // The columns may reach beyond the cell (then the list shifts); what is drawn ends at the cell's edge.
    m_textEnde += qMax(0, voll);
    Alltextwidth = qMax(Alltextwidth, m_textEnde);
    return qMin(voll, zelle.rect.width() - left);
}

void ThpBrowDBListeCtrl::DoText(QPainter& p, const TDBListeZelle& zelle, const QString& text, int& left, int prozent,
                                int maxwidth, bool fett, bool umbruch, Qt::Alignment ausrichtung)
{
    const int e = prozent == 100 ? 0 : skal(10);
    int voll = 0;
    const int g = spalteBeginnen(zelle, left, prozent, maxwidth, voll);
    const int a = g - e;
    textInSpalte(p, zelle, text, left, a, fett, umbruch, ausrichtung);
    left += prozent == 100 && a < 10 ? maxwidth : g;
}

void ThpBrowDBListeCtrl::DoText2(QPainter& p, const TDBListeZelle& zelle, const QString& text1, const QString& text2,
                                 int& left, int prozent, int maxwidth, bool fett1, bool fett2, bool umbruch)
{
    const int e = prozent == 100 ? 0 : skal(10);
    int voll = 0;
    const int g = spalteBeginnen(zelle, left, prozent, maxwidth, voll);
    // The column's two halves, each with its own gap; the second ends where the column (or the cell) ends.
    const int haelfte = qMax(0, voll) / 2;
    textInSpalte(p, zelle, text1, left, qMin(haelfte, g) - e, fett1, umbruch);
    textInSpalte(p, zelle, text2, left + haelfte, g - haelfte - e, fett2, umbruch);
    left += g;
}

bool ThpBrowDBListeCtrl::nachRechtsMoeglich() const
{
    return owner->brLayout == ebrLayoutListe1 && DBControl && DBControl->width() < linksstart + Alltextwidth;
}

bool ThpBrowDBListeCtrl::nachLinksMoeglich() const
{
    return owner->brLayout == ebrLayoutListe1 && linksstart < 0;
}

bool ThpBrowDBListeCtrl::linksRechtsSichtbar() const
{
    return nachRechtsMoeglich() || linksstart < 0;
}

bool ThpBrowDBListeCtrl::ListeNachLinks()
{
    if (!nachLinksMoeglich()) return false;
    linksstart = qMin(linksstart + skal(200), 0);
    Neuzeichnen();
    owner->AnpassungPanels();
    return true;
}

bool ThpBrowDBListeCtrl::ListeNachRechts()
{
    if (!nachRechtsMoeglich()) return false;
    linksstart = qMax(linksstart - skal(200), DBControl->width() - Alltextwidth);
    Neuzeichnen();
    owner->AnpassungPanels();
    return true;
}

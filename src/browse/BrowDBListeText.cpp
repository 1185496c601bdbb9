// The owner-drawn list's columns of the first list view: the column list a browse controller writes, the text
// columns its row painter draws, and the left/right shift of columns wider than the cell.
#include "browse/BrowDBListeCtrl.h"
#include "browse/hpBrow.h"
#include "core/ToSetups.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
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
            if (k == QLatin1String("-r")) {
                s.rechts = true;
            } else if (k == QLatin1String("-m")) {
                s.mitte = true;
            } else {
                // A header click sorts by the first key; the sort column's band shows for each of them.
                s.key = k.section(QLatin1Char('-'), 0, 0).toInt();
                s.keys = k;
            }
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
    // The cell's fill (the rows of the short and list views leave their last pixel row to the list's ground), the
    // band behind the sort column, the line under the cell.
    if (zelle.reserveUnten > 0 && !zelle.linieUnten) p.fillRect(zelle.rect, Qt::white);
    p.fillRect(zelle.rect.adjusted(0, 0, 0, -zelle.reserveUnten), zelle.hinter);
    if (owner->brLayout >= ebrLayoutListe1)
        spaltenBand(p, zelle, m_seite.spalten.empty() ? spalten() : m_seite.spalten);
    if (zelle.linieUnten)
        p.fillRect(QRect(zelle.rect.left(), zelle.rect.bottom(), zelle.rect.width(), 1), zelle.linienFarbe);
    p.setPen(zelle.schrift);
    return aref >= 0;
}

void ThpBrowDBListeCtrl::spaltenBand(QPainter& p, const TDBListeZelle& zelle, const std::vector<TSpalte>& sp) const
{
    // Only in the cells of the first column of cells, and only with a colour (none for a colour of 0 outside the
    // night schemes: a black band would hide the texts).
    if (!MitColorSpalte || zelle.index % qMax(1, m_cols) != 0 || !oSetups) return;
    const bool nacht = oLayout && (oLayout->Farbschema() == enumFarbschema::eFarbschemaNachtPV5 ||
                                   oLayout->Farbschema() == enumFarbschema::eFarbschemaNachtPV7);
    TColor band = nacht ? 0 : oSetups->Layout.SpaltenColor_;
    if (band == 0 && !nacht) return;
    const ToGrafik g;
    if (zelle.aktuell || zelle.markiert) band = g.GetSchattenHSL(band, nacht ? 1.8f : 0.8f);
    const QString kn = QString::number(owner->GetCurrentKeyNr());
    const int m = skal(10) / 2;
    const int hoehe = zelle.rect.height() - zelle.reserveUnten;
    int links = kopfLinks();
    for (const TSpalte& s : sp) {
        const int breite = qMax(1, s.breite);
        // The column stands for the current key when one of its keys ("2-3") is that key.
        if (s.keys.split(QLatin1Char('-')).contains(kn)) {
            const QRect r(zelle.rect.left() + links - m, zelle.rect.top(), breite, hoehe);
            p.fillRect(r.intersected(zelle.rect), vcl::toQColor(band));
            const QRect unten(r.left(), r.top() + hoehe - 1, breite, 1);
            p.fillRect(unten.intersected(zelle.rect), vcl::toQColor(g.GetColorProzent_gc(band, 30)));
        }
        links += breite;
    }
}

int ThpBrowDBListeCtrl::anzahlFelder(const TarrBrowDBListeFelder& f)
{
    int u = 0;
    while (u < int(f.size()) && f[size_t(u)].globcindex > 0)
        ++u;
    return u;
}

void ThpBrowDBListeCtrl::BerechneDBListeFeldBreiten(int FesterPlatzAmAnfang, int& abstand, bool mitcanvas)
{
    const int P = m_panelW, F = FesterPlatzAmAnfang;
    int c = skal(7);
    if (mitcanvas && DBControl) c = QFontMetrics(DBControl->font()).horizontalAdvance(QLatin1Char('X'));
    if (c <= 0) c = qMax(1, skal(7));
    if (DBListeFelderGeswidth == P && DBListeFelderZWidth == c && DBListeFelder == DBListeFelderAlt) {
        abstand = DBListeFelderAbstand;
        return;
    }
    const int u = anzahlFelder(DBListeFelder);
    const auto rnd = [](double x) { return int(std::nearbyint(x)); };
    if (P != DBListeFelderGeswidth || u != DBListeFelderGesanz || c != DBListeFelderZWidth ||
        DBListeFelder[0].optwidth == 0) {
        for (int i = 0; i < u; ++i) {
            TBrowDBListeFelderRec& f = DBListeFelder[size_t(i)];
            if (f.optzeichen == 0) f.optzeichen = f.minZeichen;
            f.optwidth = f.optzeichen * c;
            f.minwidth = f.minZeichen * c;
            f.aktwidth = f.optwidth;
            f.optAnzWidth = c * int(f.OptAnzeigeName.size());
            f.durchgang = 0;
        }
        DBListeFelderGeswidth = P;
        DBListeFelderGesanz = u;
        DBListeFelderZWidth = c;
    }
    // The columns fit with a gap of 2n characters (n from 5 down to 1); else the gap is what is left, at least a
    // character.
    int g = c;
    const auto passt = [&]() {
        int S = 0;
        for (int i = 0; i < u; ++i)
            S += DBListeFelder[size_t(i)].aktwidth;
        for (int n = 5; n >= 1; --n)
            if (S + 2 * c * n * u <= P - F) {
                g = 2 * c * n;
                DBListeFelderAbstand = g;
                return true;
            }
        g = u > 0 ? qMax(rnd(double(P - F - S) / u), c) : c;
        DBListeFelderAbstand = g;
        return false;
    };
    // Shrinking, the last column first, by a tenth of each column's room above its minimum.
    bool fertig = passt();
    for (int j = 1; j <= 100 && !fertig; ++j) {
        bool verkleinert = false;
        for (int k = 0; k < u && !fertig; ++k) {
            int i = u - 1;
            while (i >= 0 && DBListeFelder[size_t(i)].durchgang >= j)
                --i;
            if (i < 0) break;
            TBrowDBListeFelderRec& f = DBListeFelder[size_t(i)];
            f.durchgang = j;
            const int d = rnd((f.optwidth - f.minwidth) * 10.0 / 100.0);
            if (d > 0 && f.aktwidth > f.minwidth + d) {
                f.aktwidth -= d;
                verkleinert = true;
                fertig = passt();
            }
        }
        if (!verkleinert) break;
    }
    abstand = g;
    // The column list of the first list view: the fixed space, then each column with its width and the gap.
    QString t = QStringLiteral(" ,100,") + QString::number(F) + QLatin1Char(';');
    for (int i = 0; i < u; ++i) {
        const TBrowDBListeFelderRec& f = DBListeFelder[size_t(i)];
        const bool kurz =
            f.aktwidth < f.optAnzWidth && !f.MinAnzeigeName.isEmpty() && f.MinAnzeigeName != f.OptAnzeigeName;
        QString suffix;
        if (f.mittig)
            suffix = QStringLiteral(",-m");
        else if (f.rechtsbuendig_)
            suffix = QStringLiteral(",-r");
        else if (!f.key.isEmpty())
            suffix = QLatin1Char(',') + f.key;
        t += (kurz ? f.MinAnzeigeName : f.OptAnzeigeName) + QStringLiteral(",100,") + QString::number(f.aktwidth + g) +
             suffix + QLatin1Char(';');
    }
    owner->brLayoutListe1Ueberschrift = t;
    DBListeFelderAlt = DBListeFelder;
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
    const QFont gesetzt = p.font(); // as resolved for the device, the font the metrics use
    const QFontMetrics fm = p.fontMetrics();
    const bool umbrechen = umbruch && H >= 1.8 * fm.boundingRect(QLatin1Char('X')).height();
    // A date that does not fit loses the century; still too wide with wrapping, the year goes to line 2.
    if (istDatumText(s, 10) && m_texte.breite(gesetzt, s) > a) {
        const QString kurz = s.left(6) + s.mid(8, 2);
        s = m_texte.breite(gesetzt, kurz) > a && umbrechen ? s.left(6) + QLatin1Char(' ') + s.mid(6) : kurz;
    }
    if (a > 1 && !s.isEmpty()) {
        const QRect r(zelle.rect.left() + left, zelle.rect.top(), a, H);
        // Wrapped only where the row has room for two lines: the text is measured only then.
        if (umbrechen && !owner->browmax && (s.contains(QLatin1Char('-')) || s.contains(QLatin1Char(' '))) &&
            m_texte.breite(gesetzt, s) > a) {
            s.replace(QStringLiteral("-"), QStringLiteral("- "));
            QTextOption o(ausrichtung | Qt::AlignVCenter);
            o.setWrapMode(QTextOption::WordWrap);
            p.save();
            p.setClipRect(r.intersected(zelle.rect));
            p.drawText(QRectF(r), s, o);
            p.restore();
        } else {
            // One line, clipped to the column within the cell; the texts of the rows painted before are kept.
            m_texte.zeichneIn(p, r.intersected(zelle.rect), r, int(ausrichtung | Qt::AlignVCenter | Qt::TextSingleLine),
                              s);
        }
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
    if (zelle.linienSpalten && a > 0) {
        // The separator after the column, in the middle of its gap.
        const int x = zelle.rect.left() + left + a + (e > 0 ? e : skal(10)) / 2;
        if (x < zelle.rect.right())
            p.fillRect(QRect(x, zelle.rect.top(), 1, zelle.rect.height() - zelle.reserveUnten), zelle.linienFarbe);
    }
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

// Sort list entries, menu columns and the column-state text.
#include "browse/BrowSortList.h"
#include "storage/FeldKatalog.h"

enumBrowTyp getBrowTyp(enumTreiberTyp treiber, enumbrLayoutInhalt layout, bool pv7)
{
    // Any driver other than SQLite gets the string grid. With SQLite, Details gets the DB grid,
    // List and thumbnails get the DB list only with pv7, and every other layout gets the DB list.
    if (treiber != eTreiberSQLite) return eBrowTypStringgrid;
    switch (layout) {
    case ebrLayoutLang:
        return eBrowTypDBGrid;
    case ebrLayoutKurz:
    case ebrLayoutIcons:
        return pv7 ? eBrowTypDBliste : eBrowTypStringgrid;
    default:
        return eBrowTypDBliste;
    }
}

Pv7Footer pv7Footer(int breite, enumsetbrLayoutInhalt angeboten, bool mitSuche, bool sortKnopf, bool mitHochrunter,
                    bool maxErlaubt)
{
    Pv7Footer f;
    f.suchBild = mitSuche;
    f.hochRunter = mitHochrunter;
    f.max = maxErlaubt;
    const enumbrLayoutInhalt ansichten[4] = {ebrLayoutIcons, ebrLayoutKurz, ebrLayoutLang, ebrLayoutListe1};
    // n counts how many of the four views are offered.
    int n = 0;
    for (enumbrLayoutInhalt a : ansichten)
        if (angeboten & brLayoutBit(a)) ++n;
    bool eineAnsicht = false;
    for (int i = 0; i < 4; ++i) {
        // A view button appears only when at least two of the four views are offered.
        f.ansicht[i] = n > 1 && (angeboten & brLayoutBit(ansichten[i]));
        eineAnsicht = eineAnsicht || f.ansicht[i];
    }
    // Narrow means under 500 pixels with a search, under 400 with a sort button, or under 200 in
    // any case. For example, 450 pixels with a search is narrow.
    const bool eng = (breite < 500 && mitSuche) || (breite < 400 && sortKnopf) || breite < 200;
    // This applies only when at least one view button would show.
    if (eng && eineAnsicht) {
        // Their functions stay in the more button's menu.
        f.mehr = true;
        for (bool& a : f.ansicht)
            a = false;
        f.hochRunter = false;
    }
    return f;
}

QString brLayoutName(enumbrLayoutInhalt l, const QString& liste1, const QString& liste2, const QString& liste3)
{
    switch (l) {
    case ebrLayoutLang:
        return QStringLiteral("Details");
    case ebrLayoutKurz:
        return QStringLiteral("Liste");
    case ebrLayoutIcons:
        return QStringLiteral("Miniaturansicht");
    case ebrLayoutListe1:
        return liste1;
    case ebrLayoutListe2:
        return liste2;
    default:
        return liste3;
    }
}

QString TBrowSortList::gruppenUeberschrift(QChar b)
{
    return feldkatalog::rangGruppe(b.toUpper());
}

void TBrowSortList::clear()
{
    m_combo.clear();
    m_codes.clear();
    m_menue.clear();
    m_gruppiert = false;
}

void TBrowSortList::add(const QString& s, const QString& i, bool pv7, bool mitMenue)
{
    const bool mitCode = !i.isEmpty();
    // One coded entry makes the whole list grouped.
    if (mitCode) m_gruppiert = true;
    // The number after the code's letter, so "B3" gives 3; without a code the number is -1.
    const int nummer = mitCode ? i.mid(1).toInt() : -1;
    // The combo box names the group code after the caption, so that an entry is found by its code.
    m_combo << (mitCode ? s + QLatin1Char('(') + i + QLatin1Char(')') : s);
    m_codes << nummer;
    if (!mitMenue) return;
    // n counts the menu items so far, headings included.
    const int n = int(m_menue.size());
    if (mitCode) {
        QChar letzteGruppe;
        for (auto it = m_menue.rbegin(); it != m_menue.rend(); ++it)
            if (it->ueberschrift) {
                letzteGruppe = it->gruppe;
                break;
            }
        // A heading is added whenever the code letter differs from that of the last heading, so
        // "B1", "B2", "C1" give headings B and C.
        if (m_menue.empty() || letzteGruppe != i.at(0).toUpper()) {
            TSortMenueEintrag h;
            h.ueberschrift = true;
            h.gruppe = i.at(0).toUpper();
            h.caption = (pv7 ? QStringLiteral("<h>") : QString()) + gruppenUeberschrift(h.gruppe);
            // Without pv7 a heading starts a column at item counts 9, 10, 19, 20 and so on; with
            // pv7 every heading after the first item does.
            h.neueSpalte = pv7 ? n > 0 : n > 0 && (n % 10 == 0 || n % 10 == 9);
            m_menue.push_back(h);
        }
        TSortMenueEintrag e;
        e.caption = s;
        e.tag = nummer;
        e.gruppe = i.at(0).toUpper();
        m_menue.push_back(e);
    } else {
        TSortMenueEintrag e;
        e.caption = s;
        e.tag = n;
        // In an ungrouped list a column starts at items 10, 20, and so on, unless the item before
        // already started one. n > 1 ensures that back() exists.
        e.neueSpalte = n > 1 && n % 10 == 0 && !m_menue.back().neueSpalte;
        m_menue.push_back(e);
    }
}

int TBrowSortList::comboPos(int i) const
{
    if (!m_gruppiert) return i >= 0 && i < count() ? i : -1;
    // Grouped lists are searched by code number; the answer is -1 when no entry has that number.
    return int(m_codes.indexOf(i));
}

int TBrowSortList::indexVonPos(int pos) const
{
    if (pos < 0 || pos >= count()) return -1;
    return m_gruppiert ? m_codes[pos] : pos;
}

QString TBrowSortList::item(int i) const
{
    if (!m_gruppiert) return i >= 0 && i < count() ? m_combo[i] : QString();
    // In a grouped list the menu caption with that tag is used first. Otherwise the combo text
    // before its "(" is used, for entries added without a menu item.
    for (const TSortMenueEintrag& e : m_menue)
        if (!e.ueberschrift && e.tag == i) return e.caption;
    const int p = comboPos(i);
    return p >= 0 ? m_combo[p].section(QLatin1Char('('), 0, 0) : QString();
}

int TBrowSortList::change(const QString& sorig, const QString& sneu)
{
    for (int p = 0; p < count(); ++p) {
        // Grouped texts are compared without their "(code)" suffix.
        const QString vor = m_gruppiert ? m_combo[p].section(QLatin1Char('('), 0, 0) : m_combo[p];
        if (vor != sorig) continue;
        int ergebnis = p;
        if (m_gruppiert) {
            // The entry keeps its own group code (not "(00)"), so later look-ups by code still find it.
            const QString code = m_combo[p].mid(m_combo[p].indexOf(QLatin1Char('(')));
            m_combo[p] = sneu + code;
            ergebnis = m_codes[p];
        } else {
            m_combo[p] = sneu;
        }
        // Only the first menu entry with the old caption is renamed.
        for (TSortMenueEintrag& e : m_menue)
            if (!e.ueberschrift && e.caption == sorig) {
                e.caption = sneu;
                break;
            }
        return ergebnis;
    }
    return 0;
}

QString TRegArr::text(bool ohneSpalten) const
{
    QString s = QString::number(aktKey) + QLatin1Char('-') + QString::number(aktAnsicht) + QLatin1Char('-') +
                QString::number(KurzBreite) + QLatin1Char('-');
    // With ohneSpalten only the three leading fields are returned.
    if (ohneSpalten) return s;
    // Keys 1..50 are written; keys 51..60 are not. Trailing zero widths are dropped and inner ones
    // kept, so key 1 with widths 0 and 80 gives "0-80-:-".
    for (int k = 1; k <= 50; ++k) {
        int letzte = -1;
        for (int c = 0; c < kSpalten; ++c)
            if (Spalten[k - 1][c] != 0) letzte = c;
        for (int c = 0; c <= letzte; ++c)
            s += QString::number(Spalten[k - 1][c]) + QLatin1Char('-');
        s += QStringLiteral(":-");
    }
    return s;
}

TRegArr TRegArr::ausText(const QString& s, int maxBreite)
{
    TRegArr r;
    const QStringList t = s.split(QLatin1Char('-'));
    int feld = 0, key = 1, spalte = 0;
    // The cap is at least 1.
    const int grenze = qMax(1, maxBreite);
    for (const QString& tok : t) {
        if (feld < 3) {
            // Empty tokens are skipped only among the three leading fields.
            if (tok.isEmpty()) continue;
            const int v = tok.toInt();
            if (feld == 0)
                r.aktKey = uint8_t(qBound(0, v, 255));
            else if (feld == 1)
                r.aktAnsicht = uint8_t(qBound(0, v, int(ebrLayoutListe3)));
            else
                r.KurzBreite = qBound(0, v, grenze);
            ++feld;
            continue;
        }
        // A ":" token moves on to the next key's widths.
        if (tok == QLatin1String(":")) {
            ++key;
            spalte = 0;
        } else if (!tok.isEmpty()) {
            bool ok = false;
            const int v = tok.toInt(&ok);
            // Values that fall outside the arrays are dropped, and a non-numeric token still uses
            // up a column. "2-1-120-0-80-:-" gives key 2, view 1, short width 120 (within the
            // cap), and widths 0 and 80 for key 1.
            if (ok && key <= kKeys && spalte < kSpalten) r.Spalten[key - 1][spalte] = qBound(0, v, grenze);
            ++spalte;
        }
    }
    return r;
}

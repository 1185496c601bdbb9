#pragma once
// The sort list of a browse panel (entries with optional group codes, group headings and the column breaks
// of its menu) and the panel's column state (key, view, column widths per key) with its text form.
#include "browse/BrowTypes.h"

#include <QString>
#include <QStringList>
#include <vector>

// One item of the sort menu: a heading (disabled) or an entry; tag = the number of the group code in a
// grouped list; neueSpalte = the item starts a new menu column.
struct TSortMenueEintrag
{
    QString caption;
    bool ueberschrift = false;
    int tag = 0;
    bool neueSpalte = false;
    QChar gruppe;
};

class TBrowSortList
{
public:
    void clear();
    // Adds an entry with caption s and group code i ("B3"; empty = none). pv7: headings carry "<h>" and each
    // heading starts a column.
    void add(const QString& s, const QString& i, bool pv7 = false, bool mitMenue = true);
    int count() const { return int(m_combo.size()); }
    bool gruppiert() const { return m_gruppiert; }
    // The texts of the combo box (the caption, followed by the group code in parentheses in a grouped list).
    const QStringList& comboTexte() const { return m_combo; }
    const std::vector<TSortMenueEintrag>& menue() const { return m_menue; }
    // Caption of entry i: in a grouped list the entry whose code number is i.
    QString item(int i) const;
    // The combo position of entry index i (grouped: the entry whose code number is i), -1 when none.
    int comboPos(int i) const;
    // Entry index of a combo position (grouped: its code number).
    int indexVonPos(int pos) const;
    // Renames the entry captioned sorig; answers its index, 0 when not found. A grouped entry keeps its code.
    int change(const QString& sorig, const QString& sneu);

    static QString gruppenUeberschrift(QChar buchstabe);

private:
    QStringList m_combo;
    QList<int> m_codes; // code number per combo entry, -1 in an ungrouped list
    std::vector<TSortMenueEintrag> m_menue;
    bool m_gruppiert = false;
};

// Column state of one panel.
struct TRegArr
{
    static constexpr int kKeys = 60, kSpalten = 51;
    uint8_t aktKey = 0;
    uint8_t aktAnsicht = 0;
    int32_t KurzBreite = 0;
    int32_t Spalten[kKeys][kSpalten] = {};

    void clear() { *this = TRegArr(); }
    // "aktKey-aktAnsicht-KurzBreite-", then per key 1..50 the widths up to the last one that is not 0, each
    // followed by "-", and ":-"; only the three leading fields with ohneSpalten.
    QString text(bool ohneSpalten = false) const;
    // Reads a state text; widths are capped at maxBreite (half the screen width), at least 1.
    static TRegArr ausText(const QString& s, int maxBreite);
};

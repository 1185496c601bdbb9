// The column numbering operations of the project object over the field catalogue: captions, names and rank
// codes of global column numbers, list columns, sort lists and key numbers, SQL columns and input formats.
#include "storage/dbProject.h"

#include "core/ToSetups.h"

#include <algorithm>

using namespace feldkatalog;

namespace {

// True only for these four program names; getFormatString and getSortStringmin use it to choose
// their second index table.
bool istPolvaneAlt(const QString& p)
{
    return p == QLatin1String("Polvane3") || p == QLatin1String("Polvane4") || p == QLatin1String("Polvane5") ||
           p == QLatin1String("Polvane6");
}

// The width is a minimum: 7 gives "07", 12 gives "12", and 123 stays "123".
QString zweiStellen(int i)
{
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

// A field of the logbook definition by its name, read as a number (the column-number fields are bytes or
// integers).
int llZahl(const TLLogbuchRef& ll, const char* name)
{
    // Linear search by exact name, where the first match decides. An unknown name or a field of
    // another kind gives 0, which GlobCNr2Feldindex treats as "not set".
    for (const RecordField& f : TLLogbuch::fields()) {
        if (qstrcmp(f.name, name) != 0) continue;
        switch (f.kind) {
        case FieldKind::UInt8:
            return ll.u8(f.offset);
        case FieldKind::Int32:
            return ll.i32(f.offset);
        default:
            return 0;
        }
    }
    return 0;
}

DBFeldRef dbFeld(const TLLogbuchRef& ll, int n)
{
    // Positions are 1-based: position n is the block of DBFeld::Size bytes starting at DBBlock +
    // (n-1)*Size, so n = 3 starts two blocks in. A position outside 1..52 gives a
    // default-constructed reference, which callers test with valid().
    if (n < 1 || n > 52) return DBFeldRef();
    return DBFeldRef(ll.unterfenster(TLLogbuch::Off::DBBlock + (n - 1) * DBFeld::Size, DBFeld::Size));
}

// The position (1..52) of the first data field with that name, ignoring ASCII case; 0 when none.
int dbFeldMitNamen(const TLLogbuchRef& ll, const char* name)
{
    // A null name matches nothing.
    if (!name) return 0;
    for (int n = 1; n <= 52; ++n)
        if (dbFeld(ll, n).s().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return n;
    return 0;
}

QString zusatzfeldName(TitelArt art, int nr, bool nurSichtbar)
{
    // nr 1..10 selects entry nr-1. Any art other than TitelZusatzM reads the L array. With
    // nurSichtbar, a hidden field gives an empty name, which callers take as "no caption".
    if (!oSetups || nr < 1 || nr > 10) return QString();
    const ToSetupZusatzfelder z = oSetups->getZusatzfelder();
    const ToSetupZusatzfelderRec& r = art == TitelZusatzM ? z.M[size_t(nr - 1)] : z.L[size_t(nr - 1)];
    return !nurSichtbar || r.vis ? r.Name : QString();
}

QString einstellungDOK()
{
    // Both settings read as empty while no setups object exists.
    return oSetups ? oSetups->getWeitere()->DOK : QString();
}
QString einstellungLDK()
{
    return oSetups ? oSetups->getWeitere()->LDK : QString();
}

bool filterListe(enumLbWas was)
{
    // These list kinds work on the EGB field list; GlobCNr2KeyNr_ passes the answer on as its EGB
    // flag.
    return was == eLbFiEingereicht || was == eLbFiBestaetigt || was == eLbFiGesperrt;
}

} // namespace

void TdbProject::InitProjectPV3()
{
    // Works on a copy: the initialised list takes effect only through setLBFelder.
    TLBFelderPV3_100 liste = getLBFelder(true);
    feldkatalog::InitProjectPV3(0, liste, Typ);
    setLBFelder(liste);
}

// ---- Captions ----------------------------------------------------------------------------------------------

QString TdbProject::GlobCNr2Feldname(int nr, bool logcheck, enumsetProjectFeldOptions e, bool EGB,
                                     bool GlobCUmsetzungBeiADIF)
{
    TLLogbuchRef ll = getLLP();
    if (!ll.valid()) return QString();
    const int typ = ll.DateiTyp();
    // For file type 9 the caption is sought in three steps, each tried only while r is still
    // empty: the catalogue's ADIF or SQL name, then its caption by kind, then the caption stored
    // in the field list.
    if (typ == 9) {
        if (nr == 17) return QStringLiteral("Band");
        // Column 28 is handled as 44 in both the catalogue and the field list.
        if (nr == 28) nr = 44;
        const GlobCNrEintrag* g = globCNr(nr);
        QString r;
        if (g && (e.contains(eProjectFeldADIF) || e.contains(eProjectFeldSQL))) {
            const QString adif = g->adifQuelle == AdifDOK   ? einstellungDOK()
                                 : g->adifQuelle == AdifLDK ? einstellungLDK()
                                                            : QString::fromLatin1(g->adif);
            if (!adif.isEmpty()) r = titelRegel(adif, g->adifLaenge, e);
            // When both options are given and the entry has an SQL name, that name replaces the
            // ADIF one.
            if (e.contains(eProjectFeldSQL) && g->sql) r = QString::fromLatin1(g->sql);
        }
        if (r.isEmpty() && g) {
            switch (g->titelArt) {
            case TitelText:
                r = titelRegel(QString::fromUtf16(g->titel), g->titelLaenge, e);
                break;
            case TitelLogCheck:
                // These returns end the search: the field-list step is not tried for a
                // logcheck-only or column-only entry.
                if (!logcheck) return QString();
                r = titelRegel(QString::fromUtf16(g->titel), g->titelLaenge, e);
                break;
            case TitelSpalten:
                if (!e.contains(eProjectFeldSpalten)) return QString();
                r = titelRegel(QString::fromUtf16(g->titel), g->titelLaenge, e);
                break;
            case TitelZusatzM:
            case TitelZusatzL: {
                const QString n = zusatzfeldName(g->titelArt, g->zusatzfeld, true);
                // A hidden or unnamed extra field hides the column entirely.
                if (n.isEmpty()) return QString();
                r = titelRegel(n, g->titelLaenge, e);
                break;
            }
            // No catalogue caption: the field-list step below decides.
            case TitelKeine:
                break;
            }
        }
        if (r.isEmpty()) {
            const int i = GlobCNr2LBFeldIndex(nr, EGB);
            TLBFeldRef f = i > 0 ? getLBFeldP(i, EGB) : TLBFeldRef();
            // Fields whose intern() is 1 get no caption.
            if (f.valid() && f.intern() != 1) {
                const QString cap = f.FeldName();
                int L = f.FeldLaenge();
                // With eProjectFeldMitPunkt the width is capped at 50.
                if (e.contains(eProjectFeldMitPunkt)) L = qMin(L, 50);
                // Only a caption shorter than the width goes through titelRegel. A longer or equal
                // one is used as is, or in titelSchreibweise form with eProjectFeldKlein.
                if (cap.length() < L)
                    r = titelRegel(cap, L, e);
                else
                    r = e.contains(eProjectFeldKlein) ? titelSchreibweise(cap) : cap;
            }
        }
        return r;
    }
    // Type 5 has captions only when the program is "Polvane".
    if (typ == 5) {
        if (ll.Logbuchprogramm() != QLatin1String("Polvane")) return QString();
        // Some column numbers point beyond the 49 positions of the list: they have no caption.
        const AltEintrag* a = altPosition(GlobCNr2Feldindex(nr));
        if (!a) return QString();
        // Without fixed text, the caption is the M extra field's name, visible or not.
        QString t = a->titel ? QString::fromUtf16(a->titel) : zusatzfeldName(TitelZusatzM, a->zusatzfeld, false);
        if (e.contains(eProjectFeldADIF) && a->adif) t = QString::fromLatin1(a->adif);
        // Position 6 is captioned WKD while the log defaults are in SWL mode.
        if (GlobCNr2Feldindex(nr) == 6 && getLogVorgabeP().valid() && getLogVorgabeP().swlmode())
            t = QStringLiteral("WKD");
        return titelRegel(t, a->laenge, e);
    }
    // Other types: the column number is used directly as the data-field position unless the ADIF
    // translation is asked for.
    const int n = GlobCUmsetzungBeiADIF ? GlobCNr2Feldindex(nr) : nr;
    DBFeldRef f = dbFeld(ll, n);
    if (!f.valid()) return QString();
    const QString s = f.s();
    if (s.length() < f.anz()) return titelRegel(s, f.anz(), e);
    return e.contains(eProjectFeldKlein) ? titelSchreibweise(s) : s;
}

QString TdbProject::GlobCNr2Feldrang(int nr, bool logcheck)
{
    TLLogbuchRef ll = getLLP();
    if (!ll.valid() || ll.DateiTyp() != 9) return QString();
    // Column 46 has a rank code only with logcheck.
    if (nr == 46 && !logcheck) return QString();
    const GlobCNrEintrag* g = globCNr(nr);
    return g && g->rang ? QString::fromLatin1(g->rang) : QString();
}

int TdbProject::GlobCNr2Feldindex(int nr)
{
    TLLogbuchRef ll = getLLP();
    if (!ll.valid()) return 0;
    const int typ = ll.DateiTyp();
    // Type 9 uses the column number itself, type 5 the catalogue's fixed position. Others try, in
    // order: the logbook field named by llFeld, the first data field named dbName1, then dbName2.
    // 0 means no position.
    if (typ == 9) return nr;
    const GlobCNrEintrag* g = globCNr(nr);
    if (!g) return 0;
    if (typ == 5) return g->position5;
    const int v = g->llFeld ? llZahl(ll, g->llFeld) : 0;
    if (v != 0) return v;
    if (const int p = dbFeldMitNamen(ll, g->dbName1)) return p;
    return dbFeldMitNamen(ll, g->dbName2);
}

uint8_t TdbProject::GlobCNr2Internindex(uint8_t nr)
{
    const TLBFelderPV3_100* l = getLBFelderP(true);
    if (!l) return 0;
    // Returns the first slot whose value is nr, or 0 when there is none or no list exists.
    for (int i = 1; i <= kLBFelderPV3_100; ++i)
        if (l->feld(i).Wert() == nr) return uint8_t(i);
    return 0;
}

// ---- List columns ----------------------------------------------------------------------------------------

int TdbProject::SpaltenNr2GlobCNr(int index, enumLbWas was)
{
    TLLogbuchRef ll = getLLP();
    // Without a logbook the column index maps to itself.
    if (!ll.valid()) return index;
    const int typ = ll.DateiTyp();
    // standardSpalte's 0 means "no default", so vorgabe then falls back to the index itself.
    const int d = standardSpalte(typ, index, was == eLbQSO || was == eLbQSO2);
    const auto vorgabe = [&] { return d != 0 ? d : index; };
    auto gespeichert = [&](const QByteArray& a) {
        // An empty array or a leading 0 means no saved layout, so the default applies. Otherwise
        // the byte at the 1-based index is used. Example: saved {3,7,…}, index 2 gives 7; index 60
        // against 52 bytes gives 0.
        if (a.isEmpty() || uint8_t(a[0]) == 0) return vorgabe();
        return index >= 1 && index <= a.size() ? int(uint8_t(a[index - 1])) : 0;
    };
    switch (was) {
    case eLbLog:
    case eLbLog2:
        return gespeichert(ll.LBSpaltenIndexe());
    case eLbQSO:
    case eLbQSO2:
        return gespeichert(ll.QSOSpaltenIndexe());
    case eLbQsoEing:
        return gespeichert(ll.QESpaltenIndexe());
    case eLbLabelLog:
    case eLbLabelQSO: {
        if (!oSetups) return vorgabe();
        const auto& s = oSetups->getLayout()->spalten;
        const auto& a = was == eLbLabelLog ? s.LabelLinksSpaltenIndexe : s.LabelRechtsSpaltenIndexe;
        // The label arrays of the setups are read as bytes through the same lookup.
        return gespeichert(QByteArray(reinterpret_cast<const char*>(a.data()), int(a.size())));
    }
    case eLbExpLog:
    case eLbExpQSO:
    case eLbExpQSO2: {
        // Export columns span two arrays: 1..52 in the first, 53..72 in the second. Index 55
        // therefore reads b[2].
        const QByteArray a = ll.ExportSpaltenIndexe(), b = ll.ExportSpaltenIndexe2();
        if (uint8_t(a[0]) == 0) return vorgabe();
        if (index >= 1 && index <= 52) return uint8_t(a[index - 1]);
        if (index > 52 && index <= 72) return uint8_t(b[index - 53]);
        return 0;
    }
    default:
        // Other list kinds map the index to itself.
        return index;
    }
}

void TdbProject::LoescheSpalten(enumLbWas was)
{
    TLLogbuchRef ll = getLLP();
    if (!ll.valid()) return;
    // A leading zero byte is what makes SpaltenNr2GlobCNr fall back to the defaults afterwards.
    const QByteArray leer52(52, '\0');
    switch (was) {
    case eLbLog:
    case eLbLog2:
        ll.setLBSpaltenIndexe(leer52);
        break;
    case eLbQSO:
    case eLbQSO2:
        ll.setQSOSpaltenIndexe(leer52);
        break;
    case eLbQsoEing:
        ll.setQESpaltenIndexe(leer52);
        break;
    case eLbExpLog:
    case eLbExpQSO:
    case eLbExpQSO2:
        ll.setExportSpaltenIndexe(leer52);
        // The second export array is cleared too, with the 20 bytes that hold columns 53..72.
        ll.setExportSpaltenIndexe2(QByteArray(20, '\0'));
        break;
    case eLbLabelLog:
        if (oSetups) oSetups->getLayout()->spalten.LabelLinksSpaltenIndexe.fill(0);
        break;
    case eLbLabelQSO:
        if (oSetups) oSetups->getLayout()->spalten.LabelRechtsSpaltenIndexe.fill(0);
        break;
    default:
        break;
    }
}

// ---- Sort lists and key numbers ------------------------------------------------------------------------------

QList<int> TdbProject::schluesselFelder(bool EGB)
{
    // Slot order matters: the first key field found gets key number 5, the next 6, and so on. The
    // sort-list functions below count in this order too.
    QList<int> r;
    if (const TLBFelderPV3_100* l = getLBFelderP(EGB))
        for (int i = 1; i <= kLBFelderPV3_100; ++i)
            if (l->feld(i).keylen() != 0) r << l->feld(i).Wert();
    return r;
}

void TdbProject::getSortItems(QStringList& ts, QStringList* tsi, bool LC, enumsetProjectFeldOptions e, bool EGB)
{
    ts.clear();
    if (tsi) tsi->clear();
    TLLogbuchRef ll = getLLP();
    if (!ll.valid()) return;
    if (ll.DateiTyp() == 9) {
        // The ranked form needs the pv7erlaubt switch and a tsi list to receive the rank codes.
        const bool neu = oSetups && oSetups->pv7erlaubt && tsi;
        const TLBFelderPV3_100* l = getLBFelderP(EGB);
        for (int i = 1; l && i <= kLBFelderPV3_100; ++i) {
            const TLBFeldRef f = l->feld(i);
            if (f.keylen() == 0) continue;
            const QString cap = GlobCNr2Feldname(f.Wert(), LC, e, EGB, true);
            // Key fields without a caption are left out, so list positions can differ from slot
            // order.
            if (cap.isEmpty()) continue;
            if (neu) {
                const QString rang = GlobCNr2Feldrang(f.Wert(), LC);
                // Each entry is rank letter, caption and running number, so the sort orders by
                // rank letter, then caption. Example: rank "B03", caption "Call" as 4th entry
                // gives "BCall03".
                ts << (rang.isEmpty() ? QStringLiteral("F") : rang.left(1)) + cap + zweiStellen(int(ts.size()));
            } else {
                // The numbered form shows the slot number, e.g. "(07)  Call".
                ts << (e.contains(eProjectFeldMitNr)
                           ? QStringLiteral("(") + zweiStellen(i) + QStringLiteral(")  ") + cap
                           : cap);
            }
        }
        if (neu) {
            std::sort(ts.begin(), ts.end());
            for (QString& s : ts) {
                *tsi << s.left(1) + s.right(2);
                // After sorting, tsi keeps letter plus number ("B03") and ts keeps the bare
                // caption ("Call").
                s = s.mid(1, s.length() - 3);
            }
        }
        return;
    }
    if (ll.Logbuchprogramm() != QLatin1String("Polvane")) {
        // Other programs list data-field names up to the first empty one.
        for (int n = 1; n <= 52; ++n) {
            const QString s = dbFeld(ll, n).s();
            if (s.isEmpty()) break;
            ts << (e.contains(eProjectFeldMitNr) ? QStringLiteral("(") + zweiStellen(n) + QStringLiteral(")  ") + s
                                                 : s);
        }
        return;
    }
    // Polvane has a fixed list; "Zusatz" is appended only with logcheck.
    ts << QStringLiteral("Datum") << QStringLiteral("Call") << QStringLiteral("DOK") << QStringLiteral("DXCC");
    if (LC) ts << QStringLiteral("Zusatz");
}

int TdbProject::SortlistIndex2GlobCNr_(int i, enumsetProjectFeldOptions e, bool LC, bool EGB)
{
    // Counts only captioned key fields, in slot order, so i is a position in the unranked sort
    // list. Negative i or a non-type-9 file gives 0.
    if (i < 0 || getLLP().DateiTyp() != 9) return 0;
    int n = 0;
    for (int w : schluesselFelder(EGB)) {
        if (GlobCNr2Feldname(w, LC, e, EGB, true).isEmpty()) continue;
        if (n++ == i) return w;
    }
    return 0;
}

int TdbProject::GlobCNr2SortListIndex(uint8_t nr, bool LC, bool EGB)
{
    // Inverse of SortlistIndex2GlobCNr_, judged with the Klein option; -1 when the column is no
    // captioned key field.
    if (getLLP().DateiTyp() != 9) return -1;
    int n = 0;
    for (int w : schluesselFelder(EGB)) {
        if (GlobCNr2Feldname(w, LC, {eProjectFeldKlein}, EGB, true).isEmpty()) continue;
        if (w == nr) return n;
        ++n;
    }
    return -1;
}

int TdbProject::SortlistIndex2KeyNr(int i, enumLbWas, bool& neuschluessel, bool LC, bool EGB, bool)
{
    const bool eigen = getLLP().DateiTyp() == 9;
    // neuschluessel is set before any early return.
    neuschluessel = eigen;
    if (i <= -1) return 0;
    // Other types use a fixed map: 0→1, 1→2, 2→4, 3→17, and i+1 from then on (4→5).
    if (!eigen) return i == 2 ? 4 : i == 3 ? 17 : i + 1;
    int key = 5, n = 0;
    for (int w : schluesselFelder(EGB)) {
        // key counts every key field, captioned or not, while n counts only captioned ones.
        // Example: fields A (captioned), B (none), C (captioned), i = 1 gives C, key 7.
        if (!GlobCNr2Feldname(w, LC, {}, EGB, true).isEmpty() && n++ == i) return key;
        ++key;
    }
    return 0;
}

int TdbProject::GlobCNr2KeyNr_(int nr, enumLbWas was, bool LC, bool nopv3nichtneu)
{
    const bool EGB = filterListe(was);
    bool neu = false;
    // Column → sort-list index → key number. A column that is no key field yields index -1 and
    // thus key 0.
    return SortlistIndex2KeyNr(GlobCNr2SortListIndex(uint8_t(nr), LC, EGB), was, neu, LC, EGB, nopv3nichtneu);
}

int TdbProject::GlobCNr2KeyNr_neu(int nr, bool EGB)
{
    if (getLLP().DateiTyp() != 9) return 4;
    const int p = int(schluesselFelder(EGB).indexOf(nr));
    // The key number is 5 plus the slot-order position; -1 when the column is no key field.
    return p < 0 ? -1 : 4 + p + 1;
}

int TdbProject::KeyNr2GlobCNr(uint8_t key)
{
    // Always reads the EGB list. Key 5 is the first key field; a key outside the list gives column
    // 1.
    const QList<int> f = schluesselFelder(true);
    const int i = int(key) - 5;
    return i >= 0 && i < f.size() ? f[i] : 1;
}

int TdbProject::Key2SortlistIndex(uint8_t key, bool LC, const QStringList& ts, bool EGB)
{
    // For other types this reverses SortlistIndex2KeyNr's fixed map: 4→2, 17→3, otherwise key-1.
    if (getLLP().DateiTyp() != 9) return key == 4 ? 2 : key == 17 ? 3 : int(key) - 1;
    const QList<int> f = schluesselFelder(EGB);
    const int i = int(key) - 5;
    const QString cap = i >= 0 && i < f.size() ? GlobCNr2Feldname(f[i], LC, {eProjectFeldKlein}, EGB, true) : QString();
    // Found by the last matching caption in ts.
    const int p = cap.isEmpty() ? -1 : int(ts.lastIndexOf(cap));
    if (p >= 0) return p;
    // A logcheck caption missing from ts maps to the position just past its end; everything else
    // falls back to 1.
    if (LC && cap == QLatin1String("Logcheck")) return int(ts.size());
    return 1;
}

bool TdbProject::IstSQLFeld(int nr)
{
    const enumsetProjectFeldOptions sql{eProjectFeldSQL};
    // A column counts as SQL when its SQL-form caption appears among the SQL-form sort captions,
    // or when it is in the fixed list below.
    const QString name = GlobCNr2Feldname(nr, true, sql, true, true);
    QStringList ts;
    getSortItems(ts, nullptr, true, sql, true);
    if (!name.isEmpty() && ts.contains(name)) return true;
    static const int immer[] = {12, 13, 14, 15, 16, 18, 19, 29, 44};
    return std::find(std::begin(immer), std::end(immer), nr) != std::end(immer);
}

QList<QPair<int, QString>> TdbProject::matchFelder(bool LC, enumsetProjectFeldOptions e, bool EGB, bool nurSQLFelder)
{
    QList<QPair<int, QString>> r;
    // Type 9 scans columns 1..100, other types 1..52.
    const int max = getLLP().DateiTyp() == 9 ? 100 : 52;
    for (int nr = 1; nr <= max; ++nr) {
        const QString cap = GlobCNr2Feldname(nr, LC, e, EGB, true);
        if (cap.isEmpty() || (nurSQLFelder && !IstSQLFeld(nr))) continue;
        r << qMakePair(nr, cap);
    }
    return r;
}

void TdbProject::getMatchItems(QStringList& ts, bool LC, enumsetProjectFeldOptions e, bool EGB, bool nurSQLFelder)
{
    ts.clear();
    auto felder = matchFelder(LC, e, EGB, nurSQLFelder);
    const auto text = [&](const QPair<int, QString>& f) {
        return e.contains(eProjectFeldMitNr)
                   ? QStringLiteral("(") + zweiStellen(f.first) + QStringLiteral(")  ") + f.second
                   : f.second;
    };
    // Grouping needs both the eProjectFeldMitGruppen option and the pv7erlaubt switch.
    if (!(e.contains(eProjectFeldMitGruppen) && oSetups && oSetups->pv7erlaubt)) {
        for (const auto& f : felder)
            ts << text(f);
        return;
    }
    // A field without a rank code ranks F05.
    const auto rang = [&](int nr) {
        const QString r = GlobCNr2Feldrang(nr, LC);
        return r.isEmpty() ? QStringLiteral("F05") : r;
    };
    // The stable sort keeps ascending column order within equal ranks.
    std::stable_sort(felder.begin(), felder.end(),
                     [&](const auto& a, const auto& b) { return rang(a.first) < rang(b.first); });
    QChar gruppe;
    for (const auto& f : felder) {
        const QChar g = rang(f.first).at(0);
        // A header line "<h>"+group name is emitted whenever the rank letter changes. The empty
        // start value makes the first field open a group.
        if (g != gruppe) ts << QStringLiteral("<h>") + rangGruppe(g);
        gruppe = g;
        ts << text(f);
    }
}

int TdbProject::Matchliste2GlobCNr(int matchfeldnr, bool EGB, bool nurSQLFelder)
{
    // Indexes the plain list without logcheck or options, in column order; 0 when out of range.
    const auto felder = matchFelder(false, {}, EGB, nurSQLFelder);
    return matchfeldnr >= 0 && matchfeldnr < felder.size() ? felder[matchfeldnr].first : 0;
}

void TdbProject::getMatchItemsFromIndex(QStringList& ts, enumLbWas was, bool LC, enumsetProjectFeldOptions e)
{
    ts.clear();
    const int max = getLLP().DateiTyp() == 9 ? 100 : 52;
    QList<int> gezeigt;
    for (int i = 1; i <= max; ++i) {
        const int nr = SpaltenNr2GlobCNr(i, was);
        // Columns come in saved display order; 0 entries and repeats are skipped.
        if (nr <= 0 || gezeigt.contains(nr)) continue;
        gezeigt << nr;
        const QString cap = GlobCNr2Feldname(nr, LC, e, true, true);
        if (!cap.isEmpty()) ts << cap;
    }
}

uint8_t TdbProject::getKeyLen(uint8_t nr, bool EGB)
{
    const TLBFelderPV3_100* l = getLBFelderP(EGB);
    // The key length of the first slot holding nr; 0 when none or no list exists.
    for (int i = 1; l && i <= kLBFelderPV3_100; ++i)
        if (l->feld(i).Wert() == nr) return l->feld(i).keylen();
    return 0;
}

// ---- Input formats and short sort captions ------------------------------------------------------------------

QString TdbProject::getFormatString(int index)
{
    TLLogbuchRef ll = getLLP();
    if (!ll.valid()) return QString();
    const int typ = ll.DateiTyp();
    // Type 6 has no input formats.
    if (typ == 6) return QString();
    if (typ == 5 || typ == 9) {
        const QString prog = ll.Logbuchprogramm();
        // c(n) gives n 'c' characters; a negative width counts as 0.
        const auto c = [](int n) { return QString(qMax(n, 0), QLatin1Char('c')); };
        if (prog == QLatin1String("Polvane")) {
            switch (index) {
            case 2:
                return QStringLiteral("dd.mm.yyyy");
            case 3:
            case 11:
                return QStringLiteral("hh:mm");
            case 4:
            case 12:
                return QStringLiteral("9999999.9999");
            case 22:
            case 23:
                return QStringLiteral("c");
            default: {
                // Other Polvane positions take their width from the position table.
                const AltEintrag* a = altPosition(index);
                return a ? c(a->laenge) : QString();
            }
            }
        }
        if (istPolvaneAlt(prog)) {
            switch (index) {
            case 1:
            case 83:
                return QStringLiteral("dd.mm.yyyy");
            case 28:
            case 37:
            case 44:
                return QStringLiteral("hh:mm");
            case 18:
            case 41:
                return QStringLiteral("9999999.9999");
            case 12:
            case 13:
                return QStringLiteral("c");
            default: {
                // Other positions of these programs take their width from the EGB field list; 0
                // when no slot maps.
                const int i = GlobCNr2LBFeldIndex(index, true);
                return i > 0 ? c(getLBFeldP(i, true).FeldLaenge()) : QString();
            }
            }
        }
        return QString();
    }
    DBFeldRef f = dbFeld(ll, index);
    if (!f.valid()) return QString();
    QString r = f.Format();
    const QChar t = f.typ();
    // Dates and times take a fixed format by file type, e.g. type 15 dates give "yyyymmdd". An
    // empty stored format falls back to anz() 'c' characters.
    if (t == QLatin1Char('D')) {
        r = typ == 14   ? QStringLiteral("yyyy-mm-dd")
            : typ == 15 ? QStringLiteral("yyyymmdd")
            : typ == 16 ? QStringLiteral("yymmdd")
                        : QStringLiteral("dd.mm.yyyy");
    } else if (t == QLatin1Char('T')) {
        if (typ == 7) r = QStringLiteral("hh:mm:ss");
        if (typ >= 14 && typ <= 16) r = QStringLiteral("hhmm");
    } else if (t == QLatin1Char('t') && typ == 7) {
        r = QStringLiteral("hh:mm");
    }
    return r.isEmpty() ? QString(f.anz(), QLatin1Char('c')) : r;
}

QString TdbProject::getSortStringmin(int index)
{
    TLLogbuchRef ll = getLLP();
    if (!ll.valid()) return QString();
    const int typ = ll.DateiTyp();
    if (typ == 5 || typ == 9) {
        const QString prog = ll.Logbuchprogramm();
        // Short captions exist only for the Polvane programs. Index 3 is the DOK setting, and 5
        // and 17 both read "LogCheck".
        if (prog != QLatin1String("Polvane") && !istPolvaneAlt(prog)) return QString();
        switch (index) {
        case 1:
            return QStringLiteral("Datum");
        case 2:
            return QStringLiteral("Call");
        case 3:
            return einstellungDOK();
        case 4:
            return QStringLiteral("DXCC");
        case 5:
        case 17:
            return QStringLiteral("LogCheck");
        default:
            return QString();
        }
    }
    // Other types use the data field's name at that position.
    return dbFeld(ll, index).s();
}

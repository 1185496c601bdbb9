/*
 * Shows and searches the prefix reference table. TDatenPrefixListeCtrl opens the prefix table and
 * builds a TDatenPrefixBrowCtrl. That controller registers its callbacks on the browser, sets the
 * start key and picks the views. Afterwards the browser calls back for captions, row texts,
 * calculated fields, painting, sort choices and search filters. Nearly every callback branches on
 * the current key number (aktKey), and many also on the global settings: the pv7 look, the flag
 * list and whether the own call is the maintenance station. TDatenPrefixFkt refuses manual edits,
 * deletes rows after a confirmation and runs a search dialog. It also lends the list out to pick a
 * prefix: call HolePrefixPrefix, then HolePrefixPrefixErgebnis while the list still exists, then
 * BeendeHolePrefixPrefix.
 */
#include "refdata_fenster/DatenPrefixListe.h"

#include "browse/BrowDBListeCtrl.h"
#include "browse/BrowDataSet.h"
#include "browse/hpBrow.h"
#include "browse/hpSuchPanel.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "platform/VclTypes.h"
#include "refdata/Prefixe.h"
#include "refdata/ToLocator.h"
#include "refdata/dbPrefix.h"
#include "refdata/dbPrefixSql.h"
#include "storage/DbBase.h"
#include "ui/Layout.h"
#include "ui/hpPanel.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <set>

// The shared data functions; it starts as null. Each list controller copies this pointer when it
// is constructed, so a list built while it is still null keeps a null DatenFkt.
TDatenPrefixFkt* oDatenPrefixFkt = nullptr;

namespace {

// Joins the parts of a compound key: key 14's low key is "H||1" and its search key is "H||" plus
// the term.
const QString kSep = QStringLiteral("||");

// Pads with spaces on the right up to n characters and never shortens; pad("Loc", 7) gives "Loc
// ".
QString pad(const QString& s, int n)
{
    return s.leftJustified(n, QLatin1Char(' '));
}

// Makes an SQL string literal by doubling each apostrophe; O'Neil becomes 'O''Neil'.
QString quoted(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Upper-cases character by character, so the result always has the same length as the input.
QString gross(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        c = c.toUpper();
    return r;
}

// False when no settings are loaded; otherwise the pv7 switch from the setups decides the newer
// look.
bool pv7()
{
    return oSetups && oSetups->pv7erlaubt;
}

// The flag list switch from the animation settings; false when no settings are loaded.
bool flaggenliste()
{
    return oSetups && oSetups->getAnimation().Flaggenlist;
}

bool gleichOhneFall(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "label:  value", or nothing without a value.
QString mitWert(const QString& label, const QString& wert)
{
    return wert.trimmed().isEmpty() ? QString() : label + QStringLiteral(":  ") + wert;
}

// The column a "nur" search looks at under a key; empty: no filter.
QString nurSpalte(int key)
{
    // Keys 2 and 14 share the DXCC column, keys 0 and 15 have no column, and any key not listed
    // (1, 3 or 10, for example) searches the Prefix column.
    switch (key) {
    case 2:
    case 14:
        return QStringLiteral("DXCC");
    case 4:
        return QStringLiteral("WAZ");
    case 5:
        return QStringLiteral("ITU");
    case 6:
        return QStringLiteral("Continent");
    case 7:
        return QStringLiteral("Country");
    case 8:
        return QStringLiteral("QSLBureau");
    case 9:
        return QStringLiteral("WAE");
    case 11:
        return QStringLiteral("wiePref");
    case 12:
        return QStringLiteral("DXCC2");
    case 13:
        return QStringLiteral("ADIFNr");
    case 0:
    case 15:
        return QString();
    default:
        return QStringLiteral("Prefix");
    }
}

} // namespace

// Fills each "?" that lies outside quotes with the next bound value, written as a quoted literal.
// The quote state flips at every apostrophe, so a doubled '' inside a literal leaves it unchanged.
// Placeholders beyond the number of values stay as "?". Example: sql "DXCC like ?" with the value
// DL% gives "DXCC like 'DL%'".
QString prefixliste::alsSql(const TSuchBedingung& b)
{
    QString r;
    size_t n = 0;
    bool inQuote = false;
    for (QChar c : b.sql) {
        if (c == QLatin1Char('\'')) inQuote = !inQuote;
        if (c == QLatin1Char('?') && !inQuote && n < b.werte.size()) {
            r += quoted(b.werte[n++].toString());
            continue;
        }
        r += c;
    }
    return r;
}

// ---- browse controller ------------------------------------------------------------------------------------------

TDatenPrefixBrowCtrl::TDatenPrefixBrowCtrl(ThpBrow* Brow, bool Uebernahme, const QString& aVonLoc, int Keynr,
                                           bool Karte, TdbBase* dbFeld, ThpForm* aSkalForm)
    : TDatenBrowCtrl(Brow, Uebernahme, dbFeld, aSkalForm, ebrLayoutLang), VonLoc(aVonLoc), AufKarteWin(Karte)
{
    // Kept so that the destructor knows whether the callbacks were registered on a browser.
    m_brow = Brow;
    // The browser ID: 52 for takeover, 55 for the map window, 51 otherwise; takeover wins when
    // both flags are set.
    ID = Uebernahme ? 52 : (Karte ? 55 : 51);
    ConnectEvents();
    brow->OnCalcFields = [this](const TBrowZeilenZugriff& z, const QString& feld) { return DoBrowCalcFields(z, feld); };
    // Each column as wide as its header piece is laid out (the country names 21 and 20 characters).
    brow->OnBrowColWidthsEx = [this](int, const QString& caption) {
        // Character counts per trimmed caption; a caption not listed uses its own trimmed length.
        static const QHash<QString, int> zeichen = {
            {"DXCC", 6}, {"Prefix", 7},   {"bis", 5},         {"Land", 21},    {"Land, deutsch", 20}, {"CQ", 3},
            {"IT", 3},   {"Co", 3},       {"Loc", 7},         {"WAE", 7},      {"DXCC2", 6},          {"ADIF", 5},
            {"", 1},     {"Richtung", 8}, {"Entfernung", 10}, {"QSL-Büro", 10}};
        // Width = character width × (characters + 1); for "Land" that is 22 × brzBreite.
        return brow->brzBreite() * (zeichen.value(caption.trimmed(), int(caption.trimmed().size())) + 1);
    };
    // Maximising the list changes the list view's columns.
    brow->OnDoBrowMax = [this] {
        // Rebuilds the list view header: listenUeberschrift gives the DXCC column more room when
        // the list is maximised.
        DoDBListeUeberschrift();
        if (brow->listeCtrl()) {
            // The maximised list starts drawing from its first column again.
            brow->listeCtrl()->linksstart = 0;
            brow->listeCtrl()->Neuzeichnen();
        }
    };
    // Clears any filter before the browser is set up on its key.
    brow->SetFDFilter(QString(), true);
    reinit(Keynr);
    // The views: the table, short and thumbnail views in the classic look (and for a screen reader), the short
    // and thumbnail views and the list view in the newer look; the map window only lists.
    const bool klassisch = !pv7() || oSetups->getLayout()->Blinde;
    // The map window without takeover gets a single view with 35-pixel list items: the long view
    // in the classic look, list view 1 otherwise.
    if (Karte && !Uebernahme) {
        brow->brLayoutListe1ItemHeight = 35;
        if (klassisch)
            brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
        else
            brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    } else if (klassisch) {
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons),
                                ebrLayoutLang);
    } else {
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons) | brLayoutBit(ebrLayoutListe1),
                                ebrLayoutLang);
    }
    if (pv7()) {
        // Only the pv7 look gets a search bar; the map window passes other numbers to InitSuche
        // than the normal list.
        InitSuche(QStringLiteral("Suchbegriff   (DXCC, Land, u.a.)"), 51, Karte ? 0 : 10, Karte ? 10 : 15);
    }
}

// Detaches the list events and the lambdas that capture this only when a browser was bound, so the
// browser cannot call into a destroyed controller.
TDatenPrefixBrowCtrl::~TDatenPrefixBrowCtrl()
{
    if (m_brow) {
        listenEreignisseLoesen();
        brow->OnBrowColWidthsEx = nullptr;
        brow->OnDoBrowMax = nullptr;
    }
}

TdbPrefix& TDatenPrefixBrowCtrl::buildrow()
{
    // One row object is created lazily and reused by every callback; each FindeAutore moves it, so
    // its fields hold only until the next lookup.
    if (!dbPrefixBuildrow) dbPrefixBuildrow = std::make_unique<TdbPrefix>(ePrefix);
    return *dbPrefixBuildrow;
}

int TDatenPrefixBrowCtrl::aktKey() const
{
    // Without a browser the key is 0, which no key-specific case handles and which nurSpalte maps
    // to no filter.
    return brow ? brow->GetCurrentKeyNr() : 0;
}

bool TDatenPrefixBrowCtrl::IstPflegestation()
{
    if (!oSetups) return false;
    // The own call, trimmed and upper-cased, must equal kPflegeCall2; an empty call never counts.
    const QString call = oSetups->GetGlobCall().trimmed().toUpper();
    return !call.isEmpty() && call == QLatin1String(prefixliste::kPflegeCall2);
}

void TDatenPrefixBrowCtrl::reinit(int Keynr)
{
    // Key 7 starts at "A", key 14 at "H||1", and any other key has no low bound.
    const QString low = Keynr == 7 ? QStringLiteral("A") : Keynr == 14 ? QStringLiteral("H") + kSep + "1" : QString();
    brow->InitBrowser(ID, browdbFeld, Keynr, low, QString(), !pv7(), SkalForm, false, true, true);
}

QString TDatenPrefixBrowCtrl::DoBrowGetCalcField(const QString& Fieldname, const TdbPrefix& db) const
{
    // The German name; on a maintenance station in the classic look it also shows " #ADIF:" and
    // the ADIF number.
    if (Fieldname == QLatin1String("Land, deutsch")) {
        QString s = oPrefix ? oPrefix->PrefixDeutsch(db.Country()) : db.Country();
        if (IstPflegestation() && !pv7()) s += QStringLiteral(" #ADIF:") + QString::number(db.ADIFNr());
        return s;
    }
    if (Fieldname == QLatin1String("Loc")) return db.Loc();
    if (Fieldname == QLatin1String("bis")) {
        // "bis" is empty without a start character or a prefix; start '1' with prefix "DA9" gives
        // "1-9".
        const QChar v = db.VonChar();
        if (v.isNull() || db.Prefix().isEmpty()) return QString();
        return QString(v) + QLatin1Char('-') + db.Prefix().right(1);
    }
    if (Fieldname == QLatin1String("Richtung") || Fieldname == QLatin1String("Entfernung")) {
        // The own locator, or empty when no settings are loaded.
        const QString eig = oSetups ? oSetups->getEigDaten()->EigLoc : QString();
        double entf = 0, beam = 0;
        // Empty when the row has no locator, there is no locator service, or the distance
        // calculation fails.
        if (db.Loc().trimmed().isEmpty() || !oLocator || !oLocator->LocLoc2Entf(eig, db.Loc(), entf, beam))
            return QString();
        // Direction with one decimal and a comma, e.g. 45.0 becomes " 45,0"; distance without
        // decimals, e.g. 812.6 becomes "  813".
        if (Fieldname == QLatin1String("Richtung")) return QStringLiteral("%1").arg(beam, 5, 'f', 1).replace('.', ',');
        return QStringLiteral("%1").arg(entf, 5, 'f', 0);
    }
    return QString();
}

QVariant TDatenPrefixBrowCtrl::DoBrowCalcFields(const TBrowZeilenZugriff& zeile, const QString& feld)
{
    // These three fields are filled under every key; direction and distance only under keys 2, 7,
    // 13 and 14, the keys whose headers carry those columns.
    static const QStringList immer = {QStringLiteral("Land, deutsch"), QStringLiteral("Loc"), QStringLiteral("bis")};
    const int k = aktKey();
    const bool mitRE = k == 2 || k == 7 || k == 13 || k == 14;
    if (!immer.contains(feld) && !(mitRE && (feld == QLatin1String("Richtung") || feld == QLatin1String("Entfernung"))))
        return QVariant();
    try {
        TdbPrefix& db = buildrow();
        // A row id the table no longer finds yields an empty cell.
        if (!db.FindeAutore(int(zeile.id()))) return QVariant();
        return DoBrowGetCalcField(feld, db);
    } catch (const std::exception& e) {
        // A database exception becomes a hint and an empty cell instead of leaving this callback.
        if (oMessages)
            oMessages->hpHinweis(QStringLiteral("Datenbankfehler"), QStringLiteral("Feldzugriff fehlgeschlagen"),
                                 QStringLiteral("PVPREFIX ") + QString::fromUtf8(e.what()), false);
        return QVariant();
    }
}

void TDatenPrefixBrowCtrl::DoBrowSetHeaderFooter()
{
    if (!brow) return;
    // The maintenance station gets extra columns (prefix range, QSL bureau, ADIF) under several
    // keys.
    const bool pflege = IstPflegestation();
    const QString hDX = QStringLiteral("DXCC");
    const QString hLand = pad(QStringLiteral("Land"), 21) + QLatin1Char(';') + pad(QStringLiteral("Land, deutsch"), 20);
    const QString hPB = QStringLiteral("Prefix;bis");
    const QString hCQ = QStringLiteral("CQ "), hIT = QStringLiteral("IT "), hCo = QStringLiteral("Co ");
    const QString hLoc = pad(QStringLiteral("Loc"), 7), hW = pad(QStringLiteral("WAE"), 7);
    const QString hSP = QStringLiteral(" "), hRE = QStringLiteral("Richtung;Entfernung");
    const QString hQ = QStringLiteral("QSL-Büro");
    QStringList h;
    QString footer;
    // Captions are separated by ';', one per column; keys 0 and 15 fall to default and get an
    // empty header and footer, and key 8 has no footer.
    switch (aktKey()) {
    case 2:
        h = pflege ? QStringList{hDX, hPB, hQ, hLand, hCQ, hIT, hCo, hLoc, hSP, QStringLiteral("ADIF"), hRE}
                   : QStringList{hDX, hLand, hCQ, hIT, hCo, hLoc, hRE};
        footer = QStringLiteral("DXCC");
        break;
    case 14:
        h = pflege ? QStringList{hDX, hLand, hCQ, hIT, hCo, hLoc, hSP, hRE}
                   : QStringList{hDX, hLand, hCQ, hIT, hCo, hLoc, hRE};
        footer = QStringLiteral("DXCC");
        break;
    case 3:
        h = {hPB, hSP, hDX, hLand, hCQ, hIT, hCo};
        footer = hpbrow::TextDE_EN(QStringLiteral("Auswahl Region"), QStringLiteral("Select country"));
        break;
    case 4:
        h = {hCQ, hPB, hDX, hIT, hCo, hLoc, hSP, hLand};
        footer = QStringLiteral("WAZ");
        break;
    case 5:
        h = {hIT, hPB, hDX, hCQ, hCo, hLoc, hSP, hLand};
        footer = QStringLiteral("ITU");
        break;
    case 6:
        h = {hCo, hLand, hPB, hDX, hCQ, hIT, hLoc, hSP};
        footer = hpbrow::TextDE_EN(QStringLiteral("Kontinent"), QStringLiteral("Continent"));
        break;
    case 7:
    case 13:
        h = pflege ? QStringList{hLand, hPB, hDX, hQ, hCQ, hIT, hCo, hLoc, hSP, hRE}
                   : QStringList{hLand, hDX, hCQ, hIT, hCo, hLoc, hRE};
        footer = hpbrow::TextDE_EN(QStringLiteral("Land"), QStringLiteral("Country"));
        break;
    case 8:
        h = {hPB, hDX, hCQ, hIT, hCo, hLoc, hSP, hLand};
        break;
    case 9:
        h = {hW, hPB, hDX, hCQ, hIT, hCo, hSP, hLand};
        footer = QStringLiteral("WAE");
        break;
    case 12:
        h = {QStringLiteral("DXCC2 "), hPB, hDX, hCQ, hIT, hCo, hLoc, hSP, hLand};
        footer = QStringLiteral("DXCC2");
        break;
    case 1:
    case 10:
    case 11:
        h = {hPB, hDX, hQ, hCQ, hIT, hCo, hLoc, hSP, hLand};
        footer = hPB;
        break;
    default:
        break;
    }
    QString kopf = h.join(QLatin1Char(';'));
    // The string grid's short and thumbnail views (the classic look) show one caption; the newer look's cells
    // keep the columns.
    const bool sg = brow->stringGridAktiv();
    // The short and thumbnail layouts count only while the string grid is active.
    const bool kurz = sg && brow->brLayout == ebrLayoutKurz, icons = sg && brow->brLayout == ebrLayoutIcons;
    if (kurz || icons) {
        // The short and thumbnail views: one caption (the country as one column of 30).
        const QString land = pad(QStringLiteral("Land"), 30);
        QStringList k;
        switch (aktKey()) {
        case 2:
        case 14:
            k = {hDX, land};
            break;
        case 3:
            k = {hPB, land};
            break;
        case 4:
            k = {hCQ, hPB, land};
            break;
        case 5:
            k = {hIT, hPB, land};
            break;
        case 6:
            k = {hCo, hPB, land};
            break;
        case 7:
        case 13:
        case 8:
            k = {land};
            break;
        case 9:
            k = {hW, hPB, land};
            break;
        case 12:
            k = {QStringLiteral("DXCC2 ") + hPB, land};
            break;
        case 1:
        case 10:
        case 11:
            k = {hPB, land};
            break;
        default:
            break;
        }
        kopf = k.join(QLatin1Char(' '));
    }
    // (The table view keeps its columns: its header is left as it is.)
    if (flaggenliste() && icons) kopf = QStringLiteral(" .;") + kopf;
    // Without semicolons the header becomes one caption.
    if (kurz || icons) kopf.remove(QLatin1Char(';'));
    // The short view's header names its pieces; under keys 7 and 13 it is just the footer,
    // otherwise it is padded to 40 characters.
    if (kurz) {
        // The short view names its pieces ("[n]" their widths).
        QString c;
        switch (aktKey()) {
        case 1:
        case 10:
        case 11:
            c = QStringLiteral("Prefix[8] / Name");
            break;
        case 2:
        case 14:
            c = QStringLiteral("DXCC[8] / Name");
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            c = footer + QStringLiteral("[2] / Prefix[8] / Gebiet");
            break;
        case 7:
        case 13:
            c = footer;
            break;
        case 8:
            c = footer + QStringLiteral("[8] / Gebiet");
            break;
        case 9:
        case 12:
            c = footer + QStringLiteral("[8] / Prefix[8] / Gebiet");
            break;
        default:
            c = footer + QStringLiteral(" / DXCC");
            break;
        }
        kopf = aktKey() == 7 || aktKey() == 13 ? c : pad(c, 40);
    } else if (icons) {
        // The thumbnail caption is cut or padded to exactly 30 characters.
        kopf = kopf.leftJustified(30, QLatin1Char(' '), true);
    }
    // The last argument maps captions to table fields, e.g. CQ to WAZ and Land to Country.
    brow->SetHeaderFooter(kopf, footer, {}, {},
                          QStringLiteral(".:ADIFNr;CQ:WAZ;IT:ITU;Co:Continent;Land:Country;QSL-Büro:QSLBureau;"));
}

void TDatenPrefixBrowCtrl::DoBrowBuildRow(RowRec& RR)
{
    // Only the string grid shows these texts (the newer look paints its short and thumbnail cells itself).
    if (!brow || !brow->stringGridAktiv()) return;
    const bool kurz = brow->brLayout == ebrLayoutKurz, icons = brow->brLayout == ebrLayoutIcons;
    if (!kurz && !icons) return;
    TdbPrefix& db = buildrow();
    // A row that cannot be found keeps the text it already had.
    if (!db.FindeAutore(int(RR.Ref))) return;
    const int key = aktKey();
    const bool inoff = db.InOff();
    const QString prefix = db.Prefix();
    const QChar von = db.VonChar();
    // A range needs a prefix and a start character that is a digit or a capital letter.
    const bool bereich = !prefix.isEmpty() && ((von >= QLatin1Char('0') && von <= QLatin1Char('9')) ||
                                               (von >= QLatin1Char('A') && von <= QLatin1Char('Z')));
    // The pieces: prefix (a range "DA0; 9 "), DXCC, zones, continent, menu, the German country name.
    QString P;
    if (bereich) {
        const QString v = inoff && !icons ? QLatin1Char('(') + QString(von) + QLatin1Char(')') : QString(von);
        // Example: prefix "DA9" with start '0' gives "DA0; 9 "; an inoff row outside the thumbnail
        // view gives "DA(0); 9 ".
        P = prefix.chopped(1) + v + QStringLiteral("; ") + prefix.right(1) + QLatin1Char(' ');
    } else {
        P = inoff ? QLatin1Char('(') + prefix + QLatin1Char(')') : prefix;
    }
    QString D = db.DXCC();
    if (inoff && !D.isEmpty() && !icons) D = QLatin1Char('(') + D + QLatin1Char(')');
    QString M = db.Menue();
    // The maintenance station sees the menu as "menu-Sel-ADIF".
    if (IstPflegestation()) M += QLatin1Char('-') + QString(db.Sel()) + QLatin1Char('-') + QString::number(db.ADIFNr());
    const QString G = DoBrowGetCalcField(QStringLiteral("Land, deutsch"), db);
    // A row that refers to another prefix shows "wie" and that prefix instead of the country.
    const QString T = db.wiePref().isEmpty() ? G : QStringLiteral("wie ") + db.wiePref();
    // ADIF number right-aligned: 5 becomes "  5" in A3 and "   5" in A4.
    const QString A3 = QString::number(db.ADIFNr()).rightJustified(3, QLatin1Char(' '));
    const QString A4 = QString::number(db.ADIFNr()).rightJustified(4, QLatin1Char(' '));
    // DXCC2 is cut or padded to exactly 6 characters.
    const QString X2 = db.DXCC2().leftJustified(6, QLatin1Char(' '), true);
    QString r;
    // Each "[n]" after a piece gives that piece's width in the short view.
    if (kurz) {
        switch (key) {
        case 2:
        case 14:
            r = D + QStringLiteral("[8] ") + T;
            break;
        case 3:
        case 4:
        case 5:
        case 6: {
            const QString erst = key == 3 ? M : key == 4 ? db.WAZ() : key == 5 ? db.ITU() : db.Continent();
            r = erst + QStringLiteral("[2] ") + P + QStringLiteral("[8] ") + T;
            break;
        }
        case 7:
            r = T;
            break;
        case 9:
            r = db.WAE() + QStringLiteral("[8] ") + P + QStringLiteral("[8] ") + T;
            break;
        case 12:
            r = X2 + QStringLiteral("[8] ") + P + QStringLiteral("[8] ") + T;
            break;
        case 13:
            r = A3 + QLatin1Char(';') + T;
            break;
        case 1:
        case 8:
        case 10:
        case 11:
            r = P + QStringLiteral("[8] ") + T;
            break;
        default:
            // Keys without a case (0, 15) leave the row text as it was.
            return;
        }
    } else {
        // The thumbnail row always carries prefix, DXCC, ADIF and German name, followed by one
        // key-specific piece.
        QString stueck;
        switch (key) {
        case 2:
            stueck = D + QStringLiteral("[8]");
            break;
        case 9:
            stueck = db.WAE() + QStringLiteral("[8]");
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            stueck = (key == 3   ? M
                      : key == 4 ? db.WAZ()
                      : key == 5 ? db.ITU()
                                 : db.Continent()) +
                     QStringLiteral("[2]");
            break;
        case 7:
            stueck = db.Country() + QStringLiteral("[15]");
            break;
        case 8:
        case 14:
            stueck = D + QStringLiteral("[7]");
            break;
        case 12:
            stueck = db.DXCC2() + QStringLiteral("[7]");
            break;
        case 13:
            stueck = A4 + QStringLiteral("[4]");
            break;
        case 1:
        case 10:
        case 11:
            stueck = P + QStringLiteral("[8]");
            break;
        default:
            break;
        }
        r = P + QStringLiteral("[7]") + D + QStringLiteral("[7]") + A4 + QStringLiteral("[0]") + G +
            QStringLiteral("[15]") + stueck;
    }
    // The flag number ahead (the short view of the classic look); a row no longer valid starts with "-".
    if (flaggenliste() && !icons && !pv7()) {
        r = A4 + QStringLiteral("[0]") + r;
        // A deleted row starts with '-', which makes PrefixBrowOnDrawColumnCell draw a red cross.
        if (db.IstDeleted()) r[0] = QLatin1Char('-');
    }
    RR.Row = r;
}

QString TDatenPrefixBrowCtrl::listenUeberschrift(bool karte, bool maximiert)
{
    // Each entry is a caption followed by numbers and ended by ';'. Under Präfix the key list
    // 1-10-11, and under DXCC 2-14, names the same keys under which DoBrowListePaint highlights
    // that text.
    if (karte)
        return QStringLiteral(" ,15,50;") + QStringLiteral("DXCC") + QStringLiteral(",20,60;") +
               QStringLiteral("Name") + QStringLiteral(",100,1000;");
    // Maximised, the DXCC column's numbers grow from 28,350 to 32,450.
    return QStringLiteral(" ,4,50;") + QStringLiteral("Präfix") + QStringLiteral(",8,100,1-10-11;") +
           QStringLiteral("DXCC") + (maximiert ? QStringLiteral(",32,450,2-14;") : QStringLiteral(",28,350,2-14;")) +
           QStringLiteral("weitere Angaben") + QStringLiteral(",100,1000;");
}

void TDatenPrefixBrowCtrl::DoDBListeUeberschrift()
{
    // The map flag and the maximised state pick the header.
    if (brow) brow->brLayoutListe1Ueberschrift = listenUeberschrift(AufKarteWin, brow->browmax);
}

QString TDatenPrefixBrowCtrl::flaggenText(const TdbPrefix& db)
{
    // The ADIF number right-aligned to four characters; a deleted row gets '-' as its first
    // character.
    QString t = QString::number(db.ADIFNr()).rightJustified(4, QLatin1Char(' '));
    if (db.IstDeleted()) t[0] = QLatin1Char('-');
    return t;
}

void TDatenPrefixBrowCtrl::PrefixBrowOnDrawColumnCell(QPainter& p, const QRect& rect, const QString& text, bool fokus,
                                                      bool kurz)
{
    // Without the flag list no cell is painted at all.
    if (!flaggenliste()) return;
    QRect r = rect;
    // The short view uses at most its first 30 pixels.
    if (kurz) r.setWidth(qMin(30, rect.width()));
    const TColor zelle =
        oLayout ? oLayout->ColorSwitch_gc(clWhite, QStringLiteral("Grid"), QStringLiteral("Zelle")) : clWhite;
    p.save();
    p.fillRect(r, vcl::toQColor(zelle));
    // The cross's ends lie 2 pixels inside the cell's edges (right and bottom edges counted outside it, as the
    // forms count rectangles).
    const int l = r.left() + 2, t = r.top() + 2, re = r.left() + r.width() - 2, u = r.top() + r.height() - 2;
    // The red cross marks rows whose flag text starts with '-' (deleted rows).
    if (!text.isEmpty() && text.front() == QLatin1Char('-')) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(Qt::red), 1, Qt::SolidLine));
        p.drawLine(l, t, re, u);
        p.drawLine(l, u, re, t);
    }
    if (!text.isEmpty() && fokus) {
        p.setPen(QPen(QColor(Qt::black), 1, Qt::DotLine));
        // Shrunk by one pixel so that the dotted frame stays inside the cell.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

void TDatenPrefixBrowCtrl::DoDBListePaintPanel(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle)
{
    if (!brow || !brow->listeCtrl()) return;
    // List view 1 paints its own cells.
    if (brow->brLayout == ebrLayoutListe1) {
        DoBrowListePaint(p, zeile, zelle);
        return;
    }
    // The short view carries the flag in its cells' first 30 pixels: the cell's text starts after them, so that
    // the flag hides none of it.
    if (brow->brLayout != ebrLayoutKurz || !flaggenliste()) {
        brow->listeCtrl()->standardZeichnen(p, zeile, zelle);
        return;
    }
    TDBListeZelle rest = zelle;
    // The standard text starts after min(30, width) pixels, leaving room for the flag.
    rest.rect.setLeft(zelle.rect.left() + qMin(30, zelle.rect.width()));
    brow->listeCtrl()->standardZeichnen(p, zeile, rest);
    TdbPrefix& db = buildrow();
    // An empty text paints only the background, with no cross.
    PrefixBrowOnDrawColumnCell(p, zelle.rect, db.FindeAutore(int(zeile.id())) ? flaggenText(db) : QString(), false,
                               true);
}

void TDatenPrefixBrowCtrl::DoBrowListePaint(QPainter& p, const TBrowZeilenZugriff& zeile, const TDBListeZelle& zelle)
{
    ThpBrowDBListeCtrl* liste = brow->listeCtrl();
    TdbPrefix& db = buildrow();
    // A row that cannot be found still gets its panel painted, with id -1 and no text.
    if (!db.FindeAutore(int(zeile.id()))) {
        liste->PaintPanelVorTextout(p, zelle, -1, QString());
        return;
    }
    // When the panel reports that no text is to be drawn, the row stops here.
    if (!liste->PaintPanelVorTextout(p, zelle, zeile.id(), db.Prefix() + db.DXCC())) return;
    const int key = aktKey();
    const bool flaggen = flaggenliste();
    // The text starts after the flag margin; the map window uses a narrower margin, or a wider one
    // with flags.
    int left = AufKarteWin ? (flaggen ? liste->GetTextLinks(15, 50) : liste->GetTextLinks(5, 20))
                           : liste->GetTextLinks(10, 80);
    // The flag in the row's left margin.
    if (flaggen)
        PrefixBrowOnDrawColumnCell(p, QRect(zelle.rect.left(), zelle.rect.top(), qMax(0, left), zelle.rect.height()),
                                   flaggenText(db), false, false);
    const QString country = db.Country();
    const QString deutsch = oPrefix ? oPrefix->PrefixDeutsch(country) : country;
    // The German name is shown only when it differs, ignoring case.
    const bool gleich = gleichOhneFall(deutsch, country);
    if (AufKarteWin) {
        liste->DoText(p, zelle, db.DXCC(), left, 20, 60, false, true);
        QString name = country;
        if (!gleich) name += QStringLiteral("  (") + deutsch + QLatin1Char(')');
        // Example: Germany with German name Deutschland and DXCC DL equal to its prefix gives
        // "Germany  (Deutschland)"; a prefix differing from the DXCC is appended in brackets.
        if (db.DXCC() != db.Prefix()) name += QStringLiteral(" [") + db.Prefix() + QLatin1Char(']');
        liste->DoText(p, zelle, name, left, 100, 1000, false, true);
        return;
    }
    const QString pref = db.Prefix();
    const QChar von = db.VonChar();
    QString pt = pref;
    if (!von.isNull() && !pref.isEmpty())
        pt = pref.chopped(1) + von + QLatin1Char(' ') + QStringLiteral("bis") + QLatin1Char(' ') + pref;
    // The prefix text is highlighted under keys 1, 10 and 11, the prefix sort keys.
    liste->DoText(p, zelle, pt, left, 10, 100, key == 1 || key == 10 || key == 11, true);
    if (!db.wiePref().isEmpty())
        liste->DoText(p, zelle, QStringLiteral("siehe") + QLatin1Char(' ') + db.wiePref(), left, 10, 100, false, true);
    else
        liste->DoText(p, zelle, db.DXCC(), left, 10, 100, key == 2 || key == 14, true);
    const bool landFett = key == 7 || key == 8 || key == 13;
    const bool pflege = IstPflegestation();
    const QString beam = DoBrowGetCalcField(QStringLiteral("Richtung"), db).trimmed();
    const QString entf = DoBrowGetCalcField(QStringLiteral("Entfernung"), db).trimmed();
    const QString beamText = beam.isEmpty() ? QString() : QStringLiteral("Richtg.:  ") + beam + QStringLiteral(" grd");
    const QString entfText = entf.isEmpty() ? QString() : QStringLiteral("Entfg:  ") + entf + QStringLiteral(" km");
    const QString wae = db.WAE().isEmpty() ? QString() : QStringLiteral("WAE:  ") + db.WAE();
    if (brow->browmax) {
        liste->DoText(p, zelle, country, left, 15, 200, landFett, true);
        liste->DoText(p, zelle, gleich ? QString() : QLatin1Char('(') + deutsch + QLatin1Char(')'), left, 15, 150,
                      false, true);
        liste->DoText(p, zelle, QStringLiteral("CQ:  ") + db.WAZ(), left, 10, 60, key == 4, true);
        liste->DoText(p, zelle, QStringLiteral("ITU:  ") + db.ITU(), left, 10, 60, key == 5, true);
        liste->DoText(p, zelle, QStringLiteral("Kont.:  ") + db.Continent(), left, 15, 80, key == 6, true);
        liste->DoText(p, zelle, QStringLiteral("Loc:  ") + db.Loc(), left, 15, 80, false, true);
        liste->DoText(p, zelle, wae, left, 10, 60, key == 9, true);
        // In the maximised view the maintenance station does not see direction and distance; the
        // normal view always shows them.
        if (!pflege) {
            liste->DoText(p, zelle, beamText, left, 5, 100, false, true);
            liste->DoText(p, zelle, entfText, left, 5, 100, false, true);
        }
    } else {
        if (gleich)
            liste->DoText(p, zelle, country, left, 15, 250, landFett, true);
        else
            liste->DoText2(p, zelle, country, QLatin1Char('(') + deutsch + QLatin1Char(')'), left, 15, 250, landFett,
                           false, true);
        liste->DoText2(p, zelle, mitWert(QStringLiteral("CQ"), db.WAZ()), mitWert(QStringLiteral("ITU"), db.ITU()),
                       left, 10, 100, key == 4, key == 5, true);
        liste->DoText2(p, zelle, mitWert(QStringLiteral("Kontinent"), db.Continent()),
                       mitWert(QStringLiteral("Loc"), db.Loc()), left, 20, 130, key == 6, false, true);
        liste->DoText2(p, zelle, wae, QString(), left, 10, 100, key == 9, false, true);
        liste->DoText2(p, zelle, beamText, entfText, left, 15, 200, false, false, true);
    }
    if (pflege) {
        // Day numbers become date text; a zero or negative day is skipped.
        const auto datum = [](int tag) { return ToDates::current().DateToDateString(tag, VDefDatum); };
        QStringList teile;
        if (db.seit() > 0) teile << QStringLiteral("seit ") + datum(db.seit());
        if (db.bis() > 0) teile << QStringLiteral("bis ") + datum(db.bis());
        if (!db.DXCC2().isEmpty())
            teile << QStringLiteral("vorher ") + db.DXCC2() + QStringLiteral(" bis ") + datum(db.DXCC2bis());
        if (!db.DXCC3().isEmpty())
            teile << QStringLiteral("vorher ") + db.DXCC3() + QStringLiteral(" bis ") + datum(db.DXCC3bis());
        liste->DoText(p, zelle, teile.join(QStringLiteral(" , ")), left, 100, 1000, false, true);
    }
}

void TDatenPrefixBrowCtrl::DoBrowInitSortList()
{
    brow->Sortlistitemsclear();
    // These sort lists must stay in step with the index mapping in DoBrowSortList2Key.
    if (IstPflegestation()) {
        for (const char* t : {"Prefix", "DXCC", "Menü", "CQZ", "ITU", "Kontinent", "Land", "WAE"})
            brow->SortlistItemsadd(QString::fromUtf8(t));
    } else {
        brow->SortlistItemsadd(QStringLiteral("DXCC"));
        brow->SortlistItemsadd(QStringLiteral("Land"));
    }
}

int TDatenPrefixBrowCtrl::DoBrowSortList2Key(int i, QString& LKey, QString& HKey)
{
    int key = 14;
    LKey.clear();
    HKey.clear();
    if (IstPflegestation()) {
        static const int keys[] = {1, 2, 3, 4, 5, 6, 7, 9};
        // Maintenance station: the list index selects the key; an index out of range gives key 1.
        key = i >= 0 && i < 8 ? keys[i] : 1;
    } else if (i == 1) {
        // Index 1 is "Land": key 7 from "A", the same low key that reinit uses.
        key = 7;
        LKey = QStringLiteral("A");
    } else {
        // Any other index, 0 ("DXCC") included, gives key 14 from "H||1".
        LKey = QStringLiteral("H") + kSep + QLatin1Char('1');
    }
    // Only a choice names itself in the search bar, not a look-up of the key an entry stands for.
    if (panelsuchetop && !AufKarteWin && !brow->SortList2KeyOhneAction_() && i >= 0 && i < brow->SortListItemsCount())
        panelsuchetop->SetCheckboxNurCaption(brow->SortListItems(i));
    return key;
}

QString TDatenPrefixBrowCtrl::DoBrowSuchFeld2KeyStr()
{
    const QString s = brow && brow->suchFeld ? gross(brow->suchFeld->text()) : QString();
    // Key 14's search key needs the same "H||" part as its low key.
    return aktKey() == 14 ? QStringLiteral("H") + kSep + s : s;
}

QString TDatenPrefixBrowCtrl::suchFilter(QString& s, bool nur)
{
    // Stands in when there is no search bar, so the SQL builders always have a panel.
    ThpSuchPanel leer; // the builders only read the term they are given
    ThpSuchPanel& p = panelsuchetop ? *panelsuchetop : leer;
    const bool pflege = IstPflegestation();
    const int key = aktKey();
    const QString S = gross(s);
    // Uses s as given, not upper-cased; S is the upper-cased copy.
    auto beginnt = [&](const QString& f) { return prefixliste::alsSql(p.SQL_BeginntMit(f, s)); };
    const QString nichtLeer = prefixliste::alsSql(ThpSuchPanel::SQL_NichtLeer(QStringLiteral("DXCC")));
    if (nur) {
        const QString F = nurSpalte(key);
        // A key without a column (0, 15) gives no filter, and sucheNach then leaves the browser as
        // it was.
        if (F.isEmpty()) return QString();
        QString c;
        if (key == 7) {
            c = prefixliste::alsSql(p.SQL_Enthaelt(F, s));
        } else {
            c = beginnt(F);
            // Keys 1, 3 and 10 also match later entries that share the term minus its last
            // character. Example S = "DL5": instr('DL', substr(Prefix,1,2))=1 and Prefix > 'DL5'.
            if (key == 1 || key == 3 || key == 10)
                c = QLatin1Char('(') + c + QStringLiteral(") or ((instr(") + quoted(S.left(S.size() - 1)) +
                    QStringLiteral(",substr(") + F + QStringLiteral(",1,") + QString::number(S.size() - 1) +
                    QStringLiteral("))=1) and (") + F + QLatin1Char('>') + quoted(S) + QStringLiteral("))");
        }
        // The entity condition holds for the whole term condition, not only for its last part.
        if (!pflege) c = QLatin1Char('(') + c + QStringLiteral(") and ") + nichtLeer;
        return c;
    }
    // Free search: an entity for the term, by DXCC, country or a country word.
    QString E;
    TdbPrefix such(ePrefix);
    // Entity lookup in three steps: DXCC first; then, for terms of three or more characters, a
    // country whose upper-cased name contains the term; then country words.
    if (such.FindeDXCC(s, true) == 0) {
        E = such.DXCC();
    } else if (s.size() > 2 && such.FindeCountry(s) && gross(such.Country()).contains(S)) {
        E = such.DXCC();
    } else if (s.size() > 2) {
        // English country words first, then German ones. A German match is still looked up by its
        // English word. Within one pass a later match overwrites an earlier one.
        for (int deutsch = 0; deutsch < 2 && E.isEmpty(); ++deutsch) {
            for (int i = 0; i < ToPrefix::anzahlLandWoerter(); ++i) {
                const QString en = gross(ToPrefix::landWortEnglisch(i));
                const QString wort = deutsch ? gross(ToPrefix::landWortDeutsch(i)) : en;
                if (!wort.contains(S)) continue;
                if (such.FindeCountry(en) && gross(such.Country()).contains(en)) E = such.DXCC();
            }
        }
        if (!E.isEmpty()) {
            // Only a country-word hit replaces the term with the entity's DXCC, and the caller
            // receives it through s.
            s = E;
            if (panelsuchetop) panelsuchetop->suchbegriff = E;
        }
    }
    QString PL;
    // Maintenance station: all prefixes of the entity, plus prefixes without a DXCC whose wiePref
    // is among them; the set sorts them and removes duplicates.
    if (!E.isEmpty() && pflege) {
        std::set<QString> liste;
        TdbPrefix w(ePrefix);
        for (bool ok = w.SearchDXCC(E, eDBLimitAll, eDBSearchGleich); ok && w.DXCC() == E; ok = w.Naechste())
            liste.insert(w.Prefix());
        TdbPrefix o(ePrefix);
        for (bool ok = o.Erste(2, eDBLimitAll); ok; ok = o.Naechste())
            if (o.DXCC().isEmpty() && liste.count(o.wiePref())) liste.insert(o.Prefix());
        for (const QString& e : liste)
            PL += (PL.isEmpty() ? QString() : QStringLiteral(" OR ")) + QStringLiteral("(Prefix=") + quoted(e) +
                  QLatin1Char(')');
    }
    QString c = PL.isEmpty() ? QString() : PL + QStringLiteral(" OR ");
    QStringList teile;
    for (const char* f : {"Prefix", "DXCC", "DXCC2", "WAZ", "ITU", "Continent", "WAE", "QSLBureau", "wiePref"})
        teile << beginnt(QString::fromLatin1(f));
    c += teile.join(QStringLiteral(" or "));
    // Country is searched for "contains" only for terms longer than three characters.
    if (s.size() > 3) c += QStringLiteral(" or ") + prefixliste::alsSql(p.SQL_Enthaelt(QStringLiteral("Country"), s));
    // Outside the maintenance station, and always in the map window, only rows with a DXCC are
    // kept.
    if (!pflege || AufKarteWin) c = QLatin1Char('(') + c + QStringLiteral(") and ") + nichtLeer;
    return QLatin1Char('(') + c + QLatin1Char(')');
}

void TDatenPrefixBrowCtrl::DoOnBtnSuche()
{
    sucheNach(panelsuchetop ? panelsuchetop->suchbegriff.trimmed() : QString(),
              panelsuchetop && panelsuchetop->Checkboxnur_checked());
}

QString TDatenPrefixBrowCtrl::sucheNach(QString s, bool nur)
{
    if (!brow) return s;
    // An empty term clears the filter; keys 2 and 14 are set up again to restore their low key.
    if (s.isEmpty()) {
        brow->SetFDFilter(QString(), false);
        if (aktKey() == 2 || aktKey() == 14) reinit(aktKey());
    } else {
        const QString f = suchFilter(s, nur);
        // A "nur" search with no column under the current key changes nothing.
        if (nur && f.isEmpty()) return s;
        // Clears the key range, so the filter covers the whole table.
        brow->SetLowHighKey(QString(), QString());
        brow->SetFDFilter(f, true);
        // Shows the replaced term (e.g. a DXCC found from a country word) in the search bar.
        if (panelsuchetop && s != panelsuchetop->GetEingabe().trimmed()) panelsuchetop->SetEingabe(s);
    }
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true);
    // Returns the term as searched, which may have been replaced by suchFilter.
    return s;
}

// ---- list controller --------------------------------------------------------------------------------------------

TDatenPrefixListeCtrl::TDatenPrefixListeCtrl(QWidget* AOwner, bool aMitUebernahme, const QString& aVonLoc, int Keynr,
                                             bool aKarte, ThpPanel* Aufpanel)
    : VonLoc(aVonLoc), KeyNr(Keynr), Karte(aKarte)
{
    // The list binds the table object of the storage layer; without the table it shows nothing.
    browdbfeld = oeffnePrefixTabelleDb(ePrefix).release();
    DatenFkt = oDatenPrefixFkt;
    // Read once, when the list is constructed.
    pv7 = ::pv7();
    Init(AOwner, aMitUebernahme, QStringLiteral("liPref"), Aufpanel);
    HelpIndex = 300060001;
    Caption = QStringLiteral("Präfix");
}

TDatenPrefixListeCtrl::~TDatenPrefixListeCtrl() = default;

void TDatenPrefixListeCtrl::ErstelleBrowCtrl()
{
    // Passes the table opened in the constructor and the form to the browse controller.
    BrowCtrl = new TDatenPrefixBrowCtrl(brow(), MitUebernahme, VonLoc, KeyNr, Karte, browdbfeld, DatenListeForm);
    brow()->internselect = eInternSelectIntern;
}

// ---- data operations --------------------------------------------------------------------------------------------

namespace {
void nurDurchUpdate()
{
    if (oMessages)
        oMessages->hpHinweis(QStringLiteral("Präfix"), QStringLiteral("Präfixe werden nicht von Hand gepflegt"),
                             QStringLiteral("Neue und geänderte Präfixe kommen mit dem Präfix-Update "
                                            "(\"Präfixdatei aktualisieren\" im Hauptfenster); die Liste selbst "
                                            "ändert keinen Eintrag."),
                             false);
}
} // namespace

bool TDatenPrefixFkt::Aendern(qint64, QWidget*)
{
    // Every manual change only shows this hint and returns false.
    nurDurchUpdate();
    return false;
}

bool TDatenPrefixFkt::Neu(qint64&, QWidget*)
{
    nurDurchUpdate();
    return false;
}

// Replaceable; it returns false on cancel, and the term is changed only on OK.
std::function<bool(QString&)> TDatenPrefixFkt::suchbegriffFragen = [](QString& term) {
    bool ok = false;
    const QString t = QInputDialog::getText(QApplication::activeWindow(), QStringLiteral("erweiterte Suche"),
                                            QStringLiteral("Suchbegriff (DXCC, Land, Präfix; leer: alle):"),
                                            QLineEdit::Normal, term, &ok);
    if (ok) term = t;
    return ok;
};

void TDatenPrefixFkt::Suche(TDatenBrowCtrl* BrowCtrl)
{
    auto* c = dynamic_cast<TDatenPrefixBrowCtrl*>(BrowCtrl);
    if (!c || !suchbegriffFragen) return;
    // Starts from the previous term, which may be the DXCC that a country word turned into.
    QString term = m_letzterSuchbegriff;
    if (!suchbegriffFragen(term)) return;
    // The same search as the newer look's search bar, over every column (not only the sorted one); a country
    // word is offered next time as the entity it found.
    m_letzterSuchbegriff = c->sucheNach(term.trimmed(), false);
}

bool TDatenPrefixFkt::Loeschen(const QStringList& TS)
{
    if (TS.isEmpty()) return false;
    const QString kopf = QStringLiteral("Sicherheitsabfrage");
    QString frage = QStringLiteral("alle selektierten Einträge löschen?");
    TdbPrefix db(ePrefix);
    if (TS.size() == 1) {
        // With one entry the question names its prefix; an unknown reference returns false without
        // asking.
        if (!db.FindeAutore(TS.front().toInt())) return false;
        frage = db.Prefix() + QStringLiteral(": ") + QStringLiteral("Präfix löschen?");
    }
    if (!oMessages || !oMessages->hpJaNeinFrage(QString(), kopf, frage, true)) return false;
    // Entries no longer found are skipped; the result is true once confirmed, even if nothing was
    // deleted.
    for (const QString& r : TS)
        if (db.FindeAutore(r.toInt())) db.Loesche();
    return true;
}

void TDatenPrefixFkt::HolePrefixPrefix(const QString& vloc, ThpPanel* AufPanel,
                                       std::function<void(QObject*)> FktUebernahme)
{
    // Calling again while the panel is visible only hides it and keeps the list.
    if (AufPanel && AufPanel->isVisible()) {
        AufPanel->hide();
        return;
    }
    // Any earlier list is destroyed before the new one, which opens on key 14 with takeover.
    DatenPrefixListeCtrl.reset();
    DatenPrefixListeCtrl =
        std::make_unique<TDatenPrefixListeCtrl>(QApplication::activeWindow(), true, vloc, 14, false, AufPanel);
    if (AufPanel) {
        // With a panel the list stays open, and the result is read later with
        // HolePrefixPrefixErgebnis.
        DatenPrefixListeCtrl->ErstelleUndShowForm(std::move(FktUebernahme), false);
        AufPanel->show();
        return;
    }
    // Without a panel the list runs modally; cancelling gives reference 0, and the list is then
    // destroyed.
    HoleRef = DatenPrefixListeCtrl->Execute() ? DatenPrefixListeCtrl->UebernahmeRef : 0;
    BeendeHolePrefixPrefix();
}

QString TDatenPrefixFkt::HolePrefixPrefixErgebnis(QString& dxcc)
{
    dxcc.clear();
    // A list that still exists has the newest takeover reference.
    if (DatenPrefixListeCtrl) HoleRef = DatenPrefixListeCtrl->UebernahmeRef;
    // No reference, or a row no longer found, gives an empty prefix and an empty dxcc.
    if (HoleRef <= 0) return QString();
    TdbPrefix db(ePrefix);
    if (!db.FindeAutore(int(HoleRef))) return QString();
    dxcc = db.DXCC();
    return db.Prefix();
}

void TDatenPrefixFkt::BeendeHolePrefixPrefix()
{
    // After this, HolePrefixPrefixErgebnis relies only on the stored HoleRef.
    DatenPrefixListeCtrl.reset();
}

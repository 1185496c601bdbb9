/*
 * Implements the walk of a list print. Erste picks a mode and stands on the first record, Check
 * judges the current record and builds its row, and Naechste advances in the same mode. Erste must
 * therefore run before Check and Naechste. Marked rows go first. Next come the rows the window
 * shows, used when there is no range, no logbook column, a table object and a countable window.
 * Otherwise the walk goes over the table by key: the logbook when PVBConst is set, else dbObject.
 * The destructor asks the window to redraw.
 */
#include "output/ZDVonBis.h"

#include "core/ToDates.h"
#include "core/ToStrings.h"
#include "logdb/dbQSO.h"
#include "storage/DbBase.h"

TZDVonBis::TZDVonBis(TZDBrowse* brow_, TdbProject* dbProject_, TdbBase* dbObject_, const QString& header)
    : dbProject(dbProject_), dbObject(dbObject_), brow(brow_), browheader(header)
{
    // MitSelect is fixed here; marks set later do not change how Check and Naechste treat the
    // walk.
    MitSelect = brow && brow->markiert();
}

TZDVonBis::~TZDVonBis()
{
    if (brow) brow->aktualisiere();
}

QString TZDVonBis::GetStrWert(qint64)
{
    return QString();
}

int TZDVonBis::GetLongWert(qint64)
{
    return 0;
}

int TZDVonBis::GetDatumWert(qint64)
{
    return 0;
}

TdbBase* TZDVonBis::tabelle() const
{
    // The logbook object exists only after Erste with PVBConst set; before that this returns null
    // for logbook walks.
    return PVBConst != 0 ? static_cast<TdbBase*>(dbQSO.get()) : dbObject;
}

bool TZDVonBis::markierteLaden()
{
    // Both dbObject and the logbook are reloaded to the marked reference, so Check reads that
    // record's values.
    if (!brow->markiertLaden()) return false;
    const qint64 ref = brow->tabellenRef();
    if (dbObject) dbObject->reloadRef(ref);
    if (dbQSO) dbQSO->reloadRef(ref);
    return true;
}

bool TZDVonBis::angezeigteLaden()
{
    // The count is asked again on every step; past the last shown row, or on a reference of 0 or
    // less, the walk ends.
    if (m_angezeigt < 0 || m_angezeigt >= brow->angezeigteAnzahl()) return false;
    const qint64 ref = brow->angezeigteRef(m_angezeigt);
    if (ref <= 0) return false;
    if (dbObject) dbObject->reloadRef(ref);
    return true;
}

bool TZDVonBis::Erste()
{
    // A new logbook object for every run; the one of an earlier run goes.
    if (PVBConst != 0) dbQSO = std::make_unique<TdbQSO>(dbProject, eLbLog, eDBFlushNein, QString(), eTreiberSQLite);
    if (brow && brow->markiert()) {
        const bool ok = brow->markiertErste();
        if (ok) markierteLaden();
        return ok;
    }
    GKN = brow ? brow->keyNr() : 1;
    if (GKN == 19 && PVBConst == 59) GKN = 1;
    // Without a range the print is that of the list as shown: its rows in its order, so that a filter or key
    // range of the window holds for the paper too (the table holds rows the list does not show).
    m_angezeigt = -1;
    if (brow && VBTyp == eVonBisNone && PVBConst == 0 && dbObject && brow->angezeigteAnzahl() >= 0) {
        m_angezeigt = 0;
        return angezeigteLaden();
    }
    TdbBase* t = tabelle();
    if (!t) return false;
    // Only logbook walks pass sqlzusatz to the first query.
    bool r = t->Erste(GKN, eDBLimitAll, PVBConst != 0 ? sqlzusatz : QString());
    // Without VonSprung the walk starts at the key's first record, and Check skips record by
    // record up to the lower bound.
    if (!r || !VonSprung) return r;

    const QString p = LKey.isEmpty() ? QString() : LKey + t->sqlTrenner();
    const bool isam = t->getTreiberTyp() == eTreiberIsam;
    QString key;
    bool suchen = false;
    if (VBTyp == eVonBisString && (!VStr.isEmpty() || !LKey.isEmpty())) {
        // The text bound is cut or padded to Laenge: with Laenge 5, "AB" gives "AB   " and
        // "ABCDEFG" gives "ABCDE".
        key = p + VStr.left(Laenge).leftJustified(Laenge, QLatin1Char(' '));
        suchen = true;
    } else if (VBTyp == eVonBisLong && (Vlong != 0 || !LKey.isEmpty())) {
        key = p + ToStrings::current().int2link(Vlong, isam);
        suchen = true;
    } else if (VBTyp == eVonBisDate && (VDate > 0 || !LKey.isEmpty())) {
        const ToDates& d = ToDates::current();
        if (isam)
            key = p + d.DateToSortString(VDate, true);
        else if (!LKey.isEmpty())
            key = p + d.DateToSortString(VDate, false);
        else
            key = d.DateToDateString(VDate, QStringLiteral("yyyymmdd"));
        suchen = true;
    }
    // A failed search makes Erste false, so nothing is printed.
    if (suchen) r = t->SearchPrim(key, GKN, eDBLimitAll, eDBSearchCheckedAlle, QString());
    return r;
}

uint8_t TZDVonBis::Check(TZDZeile& RR)
{
    bool drucken = true;
    bool stop = false;
    // Shown rows are printed as they are; the range tests do not apply to them.
    if (m_angezeigt >= 0) {
        RR = TZDZeile{};
        RR.Ref = brow->angezeigteRef(m_angezeigt);
        RR.Row = brow->baueZeile(RR.Ref);
        return eDrucken;
    }
    const qint64 ref = PVBConst != 0 && dbQSO ? dbQSO->getWorkRefNr()
                       : dbObject             ? dbObject->getWorkRefNr()
                       : brow                 ? brow->tabellenRef()
                                              : 0;
    if (!MitSelect) {
        TdbBase* schluessel = dbObject ? dbObject : static_cast<TdbBase*>(dbQSO.get());
        const QString k = schluessel ? schluessel->getCurrentKeyStr(uint8_t(GKN)) : QString();
        // Only the prefix of HKey's length is compared: with HKey "DL", key "DM1" ends the walk
        // and "DL9" does not.
        if (!HKey.isEmpty() && k.left(HKey.size()) > HKey) return eBereichEnde;
        // Keys below LKey are skipped, but the walk goes on.
        if (k < LKey) drucken = false;

        auto unten = [&] { drucken = false; };
        // Above the upper bound a record is skipped, and the walk ends only when BisAbbruch is
        // set.
        auto oben = [&] {
            drucken = false;
            stop = BisAbbruch;
        };
        switch (VBTyp) {
        case eVonBisString: {
            // Text bounds compare trimmed strings lexically, so "10" sorts before "9".
            const QString v = (PVBConst != 0 && dbQSO ? dbQSO->LbGet(uint8_t(PVBConst)) : GetStrWert(ref)).trimmed();
            if (!VStr.isEmpty() && v < VStr.trimmed()) unten();
            if (!BStr.isEmpty() && v > BStr.trimmed()) oben();
            break;
        }
        case eVonBisLong: {
            const int v = PVBConst != 0 && dbQSO ? dbQSO->getAutore() : GetLongWert(ref);
            // A bound of 0 leaves that side open.
            if (Vlong != 0 && v < Vlong) unten();
            if (BLong != 0 && v > BLong) oben();
            break;
        }
        case eVonBisDate: {
            int v = 0;
            if (PVBConst != 0 && dbQSO) {
                const QString s = dbQSO->LbGet(uint8_t(PVBConst)).trimmed();
                v = ToDates::current().DateStringToDate(s, VDefDatum);
            } else {
                v = GetDatumWert(ref);
            }
            if (VDate > 0 && v < VDate) unten();
            if (BDate > 0 && v > BDate) oben();
            break;
        }
        case eVonBisNone:
            break;
        }
    }
    RR = TZDZeile{};
    RR.Ref = ref;
    if (brow) RR.Row = brow->baueZeile(ref);
    // A marked row is printed whatever its values.
    if (MitSelect || drucken) return eDrucken;
    if (stop) return eBereichEnde;
    // A skipped record already moves the walk on, so the caller gets eUebersprungen with the next
    // record loaded, or eUebersprungenEnde when there is none.
    return Naechste() ? eUebersprungen : eUebersprungenEnde;
}

bool TZDVonBis::Naechste()
{
    if (MitSelect) {
        if (!brow || !brow->markiertNaechste()) return false;
        markierteLaden();
        return true;
    }
    if (m_angezeigt >= 0) {
        ++m_angezeigt;
        return angezeigteLaden();
    }
    if (PVBConst != 0) return dbQSO && dbQSO->Naechste(true, true);
    return dbObject && dbObject->Naechste(true, true);
}

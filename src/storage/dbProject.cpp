/*
 * Adds a layer over the project record base with writes that run under the object's own flush mode
 * and leave a trace line on unusual calls. It also keeps log-table slots, which are reset whenever
 * a step loads a new record or the record is cleared. Lookups build key strings whose form depends
 * on whether the driver is ISAM. Notes are separate records of a matching note kind, linked from
 * the owner through RefNotiz. The repair passes walk the whole table with Erste and Naechste and
 * rewrite records in place.
 */
#include "storage/dbProject.h"

#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "core/Tssobject.h"

void projectTrace(const QString& zeile)
{
    // Without a protocol object nothing is written; the second argument is always true.
    if (oProtSS) oProtSS->ssProt(zeile, true);
}

void projectKorrekturLauf(enumProject was, uint8_t pass, enumTreiberTyp TreiberTyp)
{
    // A temporary object with number 0 and eDBFlushNein runs the pass over its own table.
    TdbProject db(was, 0, eDBFlushNein, TreiberTyp);
    db.Korrektur(pass);
}

TdbProject::TdbProject(enumProject Typ_, uint8_t Nr, enumDBFlushMode flush_, enumTreiberTyp TreiberTyp_)
    : TdbProjectBase(Typ_, Nr, TreiberTyp_), flush(flush_)
{
}

// Saves the driver's current flush mode, sets the object's mode for the one write and then
// restores the old one, so other users of the driver keep their mode. Without a driver nothing is
// written and the result is false.
template <class F> bool TdbProject::mitFlush(F schreiben)
{
    TdbTreiber* db = getDB();
    if (!db) return false;
    const enumDBFlushMode alt = getFlushPrim(db);
    setFlushPrim(db, flush);
    const bool r = schreiben();
    setFlushPrim(db, alt);
    return r;
}

bool TdbProject::Add(const QString& vonwo)
{
    return mitFlush([&] {
        // A record with an empty name is still added; the trace line only records the call.
        if (Name().isEmpty()) projectTrace(QStringLiteral("projectadd leer ") + vonwo);
        return TdbProjectBase::Add();
    });
}

bool TdbProject::Change(enumDBChangeTyp Fast, const QString& vonwo)
{
    return mitFlush([&] {
        // A record with number 0 is still changed; it is only traced.
        if (autore() == 0) projectTrace(QStringLiteral("projectchange 0 ") + vonwo);
        return TdbProjectBase::Change(Fast);
    });
}

bool TdbProject::Loesche()
{
    return mitFlush([&] { return TdbProjectBase::Loesche(); });
}

bool TdbProject::Naechste(bool mitFindeIntern, bool mitFuelleRec)
{
    // Only a successful step clears the slots, because they belong to the record that was left;
    // after a failed step they are kept.
    const bool r = TdbProjectBase::Naechste(mitFindeIntern, mitFuelleRec);
    if (r) slots_ = Slots{};
    return r;
}

void TdbProject::Clear()
{
    TdbProjectBase::Clear();
    slots_ = Slots{};
}

void TdbProject::setLogVorgabe(const TLogVorgabe& LV)
{
    TdbProjectBase::setLogVorgabe(LV);
}

bool TdbProject::FindeNr(int i)
{
    // Only these record kinds are numbered; every other kind answers false without a search.
    switch (Typ) {
    case eProjectProject:
    case eProjectAuswertung:
    case eProjectLabelNotiz:
    case eProjectVorlageNotiz:
    case eProjectAuswertungNotiz:
    case eProjectProjectTemp:
        break;
    default:
        return false;
    }
    // The number becomes a link key whose form depends on the ISAM driver and is searched on key 1
    // with a limit of one record.
    const bool r =
        Finde(ToStrings::current().link2KeyStr(i, getTreiberTyp() == eTreiberIsam), 1, true, eDBLimit1, QString());
    // The record loaded now has its own catalogue.
    katalogVerwerfen();
    return r;
}

bool TdbProject::FindeGruppeName(const QString& Gruppe, const QString& Name, int lfdNummer)
{
    // Only label tables have this key; every other table answers false.
    if (!inL()) return false;
    const ToStrings& s = ToStrings::current();
    const bool isam = getTreiberTyp() == eTreiberIsam;
    // The group is padded or cut to 10 characters and the name to 20, then the running number is
    // added in link form, all joined by the SQL separator.
    const QString key = s.PadCut(Gruppe, 10, isam) + sqlTrenner() + s.PadCut(Name, 20, isam) + sqlTrenner() +
                        s.int2link(lfdNummer, isam);
    return Finde(key, 1, true, eDBLimit1, QString());
}

enumLEFelderLayout TdbProject::GetLEFelderLayout()
{
    TLogVorgabeRef v = getLogVorgabeP();
    // An invalid preset reads as 0, so it and any stored byte outside 1..3 give the Max layout.
    // The values match the enum as SetLEFelderLayout stores it: 1 Easy, 2 Klein, 3 Tabs.
    switch (v.valid() ? v.LogEditorLayout_b() : 0) {
    case 1:
        return eLEFelderLayoutEasy;
    case 2:
        return eLEFelderLayoutKlein;
    case 3:
        return eLEFelderLayoutTabs;
    default:
        return eLEFelderLayoutMax;
    }
}

void TdbProject::SetLEFelderLayout(enumLEFelderLayout l)
{
    TLogVorgabeRef v = getLogVorgabeP();
    if (v.valid()) v.setLogEditorLayout_b(uint8_t(l));
}

bool TdbProject::copyFrom_(TdbProjectBase* d, enumDBcopyWie wie, const QString& vonwo)
{
    if (!d) return false;
    // Only the record parts that both objects carry are copied. With no part in common, nothing
    // happens and the result is false.
    const bool projekte = inP1() && d->inP1();
    const bool labels = inL() && d->inL();
    if (!projekte && !labels) return false;
    // For an add the object is cleared first, so fields that neither part copies do not carry over
    // from the old record.
    if (wie == eDBcopyAdd) Clear();
    if (projekte) neuRecProject = d->neuRecProject;
    if (labels) neuRecLabel = d->neuRecLabel;
    katalogVerwerfen();
    if (wie == eDBcopyAdd) return Add(vonwo);
    if (wie == eDBcopyChange) return Change(eDBChangeStd, vonwo);
    // Any other mode only copies in memory and reports true without writing.
    return true;
}

namespace {
// The note kind of a record kind: evaluations PVDIPAN, label sets PVLABELN, templates PVLABENV.
bool notizArt(enumProject Typ, enumProject& art)
{
    switch (Typ) {
    case eProjectAuswertung:
        art = eProjectAuswertungNotiz;
        return true;
    case eProjectLabel:
        art = eProjectLabelNotiz;
        return true;
    case eProjectLabelVorlage:
    case eProjectLabelVorlage2:
        art = eProjectVorlageNotiz;
        return true;
    default:
        return false;
    }
}
} // namespace

QString TdbProject::getNotiz()
{
    enumProject art;
    // Kinds without notes, or a reference below 1, give an empty text.
    if (!notizArt(Typ, art) || RefNotiz() < 1) return QString();
    TdbProject n(art, 0, eDBFlushNein, getTreiberTyp());
    return n.FindeNr(RefNotiz()) ? n.SNotiz() : QString();
}

int TdbProject::setNotiz(const QString& s, bool speichern)
{
    enumProject art;
    if (!notizArt(Typ, art)) return 0;
    TdbProject n(art, 0, eDBFlushNein, getTreiberTyp());
    // An existing note is rewritten in place, and the owner's reference stays as it is.
    if (RefNotiz() >= 1 && n.FindeNr(RefNotiz())) {
        n.setSNotiz(s);
        n.Change(eDBChangeStd, QStringLiteral("setNotiz"));
        return n.autore();
    }
    // Otherwise a new note points back to the owner's number. The owner takes the new note number
    // only after the note's Add succeeds, and the owner is written as well when speichern is set.
    // A result of 0 means no note was added.
    n.Clear();
    n.neuRecNotiz.setLabelRef(autore());
    n.setSNotiz(s);
    if (!n.Add(QStringLiteral("setNotiz"))) return 0;
    setRefNotiz(n.autore());
    if (speichern) Change(eDBChangeStd, QStringLiteral("setNotiz"));
    return n.autore();
}

void TdbProject::Korrektur(uint8_t Durchgang)
{
    if (Typ == eProjectLabel && Durchgang == 1) {
        struct Umstellung
        {
            const char* programm;
            const char* alt;
            const char* neu;
        };
        static const Umstellung kUm[] = {
            {"Polvane3", "LB30", "LB60"}, {"Polvane4", "LB40", "LB60"}, {"Polvane5", "LB50", "LB60"}};
        // Each rename pair makes its own full pass. A Polvane3 record becomes Polvane6, and an
        // import file such as LB300000.DAT becomes LB600000.DAT.
        for (const Umstellung& u : kUm) {
            for (bool ok = Erste(1, eDBLimitAll, QString()); ok; ok = Naechste(false, true)) {
                TLLogbuchRef ll = getLLP();
                if (ll.Logbuchprogramm() != QLatin1String(u.programm)) continue;
                ll.setLogbuchprogramm(QStringLiteral("Polvane6"));
                QString datei = ll.ImportDatei();
                if (datei.toUpper().contains(QLatin1String(u.alt)))
                    ll.setImportDatei(datei.replace(QLatin1String(u.alt), QLatin1String(u.neu)));
                Change(eDBChangeStd, QStringLiteral("Korrektur"));
            }
        }
    } else if (Typ == eProjectLabel && Durchgang == 2) {
        for (bool ok = Erste(1, eDBLimitAll, QString()); ok; ok = Naechste(false, true)) {
            TLLogbuchRef ll = getLLP();
            // Only records of file type 7 are touched.
            if (ll.DateiTyp() != 7) continue;
            bool erster = true;
            // The 52 field descriptors of the record's DB block are read in place through byte
            // offsets. The first one named QSL_SENT stays; each later one is renamed QSL_SENT_,
            // and the record is written once per renamed field.
            for (int i = 1; i <= 52; ++i) {
                DBFeldRef f(ByteView(
                    &neuRecLabel, TRecLabel::Off::LL + TLLogbuch::Off::DBBlock + (i - 1) * DBFeld::Size, DBFeld::Size));
                if (f.s() != QLatin1String("QSL_SENT")) continue;
                if (erster) {
                    erster = false;
                    continue;
                }
                f.setS(QStringLiteral("QSL_SENT_"));
                Change(eDBChangeStd, QStringLiteral("Korrektur"));
            }
        }
    } else if (Typ == eProjectLabelBsp) {
        for (bool ok = Erste(1, eDBLimitAll, QString()); ok; ok = Naechste(false, true)) {
            TLLogbuchRef ll = getLLP();
            const QString p = ll.Logbuchprogramm();
            // Any of the three old programs becomes Polvane6 with a fixed import file.
            if (p != QLatin1String("Polvane3") && p != QLatin1String("Polvane4") && p != QLatin1String("Polvane5"))
                continue;
            ll.setLogbuchprogramm(QStringLiteral("Polvane6"));
            ll.setImportDatei(QStringLiteral("LB600000.DAT"));
            Change(eDBChangeStd, QStringLiteral("Korrektur"));
        }
    } else if (Typ == eProjectLabelVorlage) {
        // Duplicates of name and group go; the first record of each pair stays. The scan starts without a
        // previous record, so a unique template (even one with empty name and group) is never deleted.
        bool geloescht = true;
        while (geloescht) {
            geloescht = false;
            bool vorher = false;
            QString altName, altGruppe;
            // Only neighbouring records in key 1 order are compared. The break restarts the scan
            // from the first record, and the outer loop ends after a full scan that deletes
            // nothing.
            for (bool ok = Erste(1, eDBLimitAll, QString()); ok; ok = Naechste(false, true)) {
                const QString n = neuRecLabel.Name(), g = neuRecLabel.Gruppe();
                if (vorher && n == altName && g == altGruppe) {
                    if (!Loesche()) return; // a record that cannot be deleted would be met again and again
                    geloescht = true;
                    break;
                }
                vorher = true;
                altName = n;
                altGruppe = g;
            }
        }
    }
}

void TdbProject::InitProjectVonNull()
{
    if (!inP1()) return;
    neuRecProject.setExportart(0);
    // The own locator is set only when a setups object exists.
    if (oSetups) getLogVorgabePL().setAmEigLoc(oSetups->getEigDaten()->EigLoc);
    neuRecProject.setAbgleichnachimport(true);
    InitProjectPV3();
}

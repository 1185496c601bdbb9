/*
 * Reads and writes one table of the project store, whose kind (project, evaluation, label or note,
 * tested by inP1, inA, inL and inN) selects which of four byte records the object edits. Each kind
 * has an edit copy (neuRec…), which all getters and setters here use, and a current copy (iRec…)
 * of the record last read or written. reload_, Change and Add move bytes between the driver's
 * primary record from getPRec and these copies, and each calls katalogVerwerfen so the packed
 * field catalogue is built again. Fields a kind lacks read as empty, zero or false, and writes to
 * them are ignored; some evaluation settings are taken from the current project. The optional
 * projectUmfeld hooks supply the standard catalogue, the band filter, the current project and a
 * catalogue initialiser, and every use checks whether the hook is set.
 */
#include "storage/dbProjectBase.h"

#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "core/Verzeichnisse.h"
#include "storage/FeldKatalog.h"

namespace projectUmfeld {
// One Hooks instance is shared by the whole program, created on the first call through a
// function-local static; a hook left empty makes each caller in this file use its own default.
Hooks& hooks()
{
    static Hooks h;
    return h;
}
} // namespace projectUmfeld

namespace {

using PO = TRecProject::Off;
using AO = TAuswertung::Off;
using LO = TRecLabel::Off;
using NO = TRecLabelNotiz::Off;

// The default catalogue of the project list; without one wired, the same built here.
const TLBFelderPV3_100& standardKatalog()
{
    // Built once, on first use, through feldkatalog::InitProjectPV3 for the label kind, and kept
    // for the life of the program as the fallback catalogue.
    static const TLBFelderPV3_100 eigener = [] {
        TLBFelderPV3_100 l;
        feldkatalog::InitProjectPV3(0, l, eProjectLabel);
        return l;
    }();
    const auto& f = projectUmfeld::hooks().standardKatalog;
    // The hook may be unset or may return null; in both cases the catalogue built here is used.
    const TLBFelderPV3_100* k = f ? f() : nullptr;
    return k ? *k : eigener;
}

bool mitBand(int code)
{
    const auto& f = projectUmfeld::hooks().mitBand;
    // Without a hook every band code counts as included, so the statistics flags below keep
    // exactly what the record says.
    return f ? f(code) : true;
}

// Element i (from 0) of an array of short strings of capacity cap.
QString sstrElement(const ByteRecord& r, int off, int cap, int i)
{
    // Each element takes cap + 1 bytes, so with cap 12, element 2 starts at off + 26.
    return r.shortString(off + i * (cap + 1), cap);
}
void setSstrElement(ByteRecord& r, int off, int cap, int i, const QString& s)
{
    r.setShortString(off + i * (cap + 1), cap, s);
}

} // namespace

TdbProjectBase::TdbProjectBase(enumProject Typ_, uint8_t Nr, enumTreiberTyp TreiberTyp_)
    : TdbBase(TreiberTyp_), Typ(Typ_)
{
    // The table is opened only when no driver for this kind exists yet; mitopendb records that
    // this object did the opening, so the destructor closes only what it opened itself.
    if (!getDB() && oDatProject) mitopendb = oDatProject->Open({Typ}, TreiberLocal, Nr, TreiberTyp);
}

TdbProjectBase::~TdbProjectBase()
{
    // Nothing is closed when another object opened the table, which keeps a shared driver alive
    // for that object.
    if (mitopendb && oDatProject) oDatProject->Close({Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbProjectBase::getDB()
{
    // Returns null when no oDatProject exists; every method that writes checks this first.
    return oDatProject ? oDatProject->GetDB(Typ, TreiberTyp, TreiberLocal, false) : nullptr;
}

TdbProjectBase* TdbProjectBase::aktProjekt() const
{
    const auto& f = projectUmfeld::hooks().aktProject;
    TdbProjectBase* p = f ? f() : nullptr;
    // An evaluation never asks itself (nor another evaluation) for project values.
    return p && p != this && p->inP1() ? p : nullptr;
}

ByteRecord* TdbProjectBase::neuRec()
{
    // The order of the tests decides which buffer wins; a null return tells Change and Add that
    // there is nothing to write.
    if (inP1()) return &neuRecProject;
    if (inA()) return &neuRecAuswertung;
    if (inL()) return &neuRecLabel;
    if (inN()) return &neuRecNotiz;
    return nullptr;
}

ByteRecord* TdbProjectBase::iRec()
{
    // Same order as neuRec, so for every kind the current copy and the edit copy are the buffers
    // of the same record type.
    if (inP1()) return &iRecProject;
    if (inA()) return &iRecAuswertung;
    if (inL()) return &iRecLabel;
    if (inN()) return &iRecNotiz;
    return nullptr;
}

void TdbProjectBase::reload_(bool updateNeuRec, bool, bool erzwingen)
{
    // With no driver record or no buffer for this kind the method returns early, leaving both
    // copies and the catalogue as they were.
    ByteRecord* b = getPRec(erzwingen);
    ByteRecord* ir = iRec();
    if (!b || !ir) return;
    ir->assign(b->bytes());
    // When asked, the edit copy is overwritten as well, so any unsaved edits are lost.
    if (updateNeuRec) *neuRec() = *ir;
    katalogVerwerfen();
}

QString TdbProjectBase::getHauptKeyStr()
{
    const ToStrings& s = ToStrings::current();
    const bool isam = getTreiberTyp() == eTreiberIsam;
    // Projects, evaluations and notes are keyed by their autore number formatted by link2KeyStr;
    // the ISAM flag is passed on to every formatter.
    if (inP1()) return s.link2KeyStr(iRecProject.autore(), isam);
    if (inA()) return s.link2KeyStr(iRecAuswertung.autore(), isam);
    if (inN()) return s.link2KeyStr(iRecNotiz.autore(), isam);
    // A label key is three parts joined by sqlTrenner: the group padded or cut to 10 characters,
    // the name padded or cut to 20, and the running number.
    if (inL())
        return s.PadCut(iRecLabel.Gruppe(), 10, isam) + sqlTrenner() + s.PadCut(iRecLabel.Name(), 20, isam) +
               sqlTrenner() + s.int2link(iRecLabel.lfdNummer(), isam);
    return QString();
}

int TdbProjectBase::schreibLaenge() const
{
    // Projects and notes write the length held in the edit copy; every other kind returns 0.
    if (inP()) return neuRecProject.gespeicherteLaenge();
    if (inL()) {
        // A block length beyond the block is outside the layout: the whole record is written.
        const int n = neuRecLabel.gespeicherteLaenge();
        // A stored length of 0 is also taken as the full TRecLabel::Size.
        return n == 0 ? TRecLabel::Size : n;
    }
    if (inN()) return neuRecNotiz.gespeicherteLaenge();
    return 0;
}

bool TdbProjectBase::Change(enumDBChangeTyp Fast)
{
    if (!getDB()) return false;
    if (Typ == eProjectProjectPv2 || !neuRec()) return false;
    // An ISAM table must first be positioned on the current record; if it can't be found, nothing
    // is written.
    if (getTreiberTyp() == eTreiberIsam && !FindeAktuell(false)) return false;
    ByteRecord* b = getPRec(false);
    if (!b) return false;
    // The edit copy goes into the driver's record, and the current copy is updated only after
    // ChangePrim succeeds. After a failure the edits stay in the edit copy and the current copy
    // still holds the old record.
    b->assign(neuRec()->bytes());
    if (!ChangePrim(Fast, schreibLaenge())) return false;
    *iRec() = *neuRec();
    katalogVerwerfen();
    return true;
}

bool TdbProjectBase::Add()
{
    if (!getDB()) return false;
    // ClearPrim runs before the kind checks, so the driver record is cleared even when Add then
    // refuses a Pv2 project or a kind without a buffer.
    ClearPrim();
    if (Typ == eProjectProjectPv2 || !neuRec()) return false;
    ByteRecord* b = getPRec(false);
    if (!b) return false;
    b->assign(neuRec()->bytes());
    if (!AddPrim(eDBAddStd, schreibLaenge())) return false;
    // The label tables have no automatic number; every other kind takes the one the table gave.
    if (!inL()) {
        int32_t nr = 0;
        // The number is read as the int32 at byte 4 of the driver record after the insert. On
        // SQLite, a 0 there is replaced by getWorkRefNr.
        if (ByteRecord* nb = getPRec(false)) nr = nb->i32(4);
        if (nr == 0 && getTreiberTyp() == eTreiberSQLite) nr = int32_t(getWorkRefNr());
        // Writing the number into the edit copy before it is copied to the current copy lets both
        // carry the new number, so a later Change targets the added record.
        neuRec()->setI32(4, nr);
    }
    *iRec() = *neuRec();
    katalogVerwerfen();
    return true;
}

void TdbProjectBase::Clear()
{
    ClearPrim();
    katalogVerwerfen();
    LBFelderIntern.clear();
    // For Pv2 projects only the driver record, the catalogue flag and the internal list are
    // cleared; both byte copies keep their contents.
    if (Typ == eProjectProjectPv2) return;
    if (ByteRecord* r = iRec()) r->clear();
    if (ByteRecord* r = neuRec()) r->clear();
}

void TdbProjectBase::setLogVorgabe(const TLogVorgabe& LV)
{
    if (inP1())
        neuRecProject.setLogVorgabe(LV.bytes());
    else if (TdbProjectBase* p = inA() ? aktProjekt() : nullptr)
        p->setLogVorgabe(LV);
}

// ---- Identity and logbook definition ---------------------------------------------------------------------

QString TdbProjectBase::Name() const
{
    // Notes have no name field and read as empty; setName likewise ignores them.
    if (inP1()) return neuRecProject.Name();
    if (inA()) return neuRecAuswertung.Name();
    if (inL()) return neuRecLabel.Name();
    return QString();
}

void TdbProjectBase::setName(const QString& s)
{
    if (inP1()) neuRecProject.setName(s);
    if (inA()) neuRecAuswertung.setName(s);
    if (inL()) neuRecLabel.setName(s);
}

QString TdbProjectBase::Bemerkung() const
{
    if (inP1()) return neuRecProject.Bemerkung();
    if (inA()) return neuRecAuswertung.Bemerkung();
    return QString();
}

void TdbProjectBase::setBemerkung(const QString& s)
{
    if (inP1()) neuRecProject.setBemerkung(s);
    if (inA()) neuRecAuswertung.setBemerkung(s);
}

QString TdbProjectBase::abweichendesRufzeichen() const
{
    return inP1() ? neuRecProject.abweichendesRufzeichen() : QString();
}
void TdbProjectBase::setAbweichendesRufzeichen(const QString& s)
{
    if (inP1()) neuRecProject.setAbweichendesRufzeichen(s);
}

int32_t TdbProjectBase::autore() const
{
    // Taken from the edit copy, so after Add it already holds the number the table assigned.
    if (inP1()) return neuRecProject.autore();
    if (inA()) return neuRecAuswertung.autore();
    if (inL()) return neuRecLabel.autore();
    if (inN()) return neuRecNotiz.autore();
    return 0;
}

TLLogbuchRef TdbProjectBase::getLLP()
{
    if (inP1()) return neuRecProject.LLRef();
    if (inA()) return neuRecAuswertung.LLRef();
    if (inL()) return neuRecLabel.LLRef();
    return TLLogbuchRef();
}

TLLogbuch TdbProjectBase::getLL_() const
{
    QByteArray b;
    // The bytes are copied into a new TLLogbuch; use setLL to change the record.
    if (inP1()) b = neuRecProject.LL();
    if (inA()) b = neuRecAuswertung.LL();
    if (inL()) b = neuRecLabel.LL();
    return TLLogbuch(b);
}

void TdbProjectBase::setLL(const TLLogbuch& LL)
{
    if (inP1()) neuRecProject.setLL(LL.bytes());
    if (inA()) neuRecAuswertung.setLL(LL.bytes());
    if (inL()) neuRecLabel.setLL(LL.bytes());
}

namespace {
// The logbook definition of the kinds that keep counts: projects, evaluations and label sets (kind 3).
TLLogbuchRef zaehlLL(const TdbProjectBase& db)
{
    // Uses inP rather than inP1, and of the label kinds only eProjectLabel; any other kind gets an
    // empty TLLogbuchRef.
    if (db.inP()) return db.neuRecProject.LLRef();
    if (db.inA()) return db.neuRecAuswertung.LLRef();
    if (db.Typ == eProjectLabel) return db.neuRecLabel.LLRef();
    return TLLogbuchRef();
}
TLLogbuchRef zaehlLL(TdbProjectBase& db)
{
    // Same choice as the const overload; the setters below call it on a non-const object, so
    // overload resolution picks this one.
    if (db.inP()) return db.neuRecProject.LLRef();
    if (db.inA()) return db.neuRecAuswertung.LLRef();
    if (db.Typ == eProjectLabel) return db.neuRecLabel.LLRef();
    return TLLogbuchRef();
}
} // namespace

int32_t TdbProjectBase::LogbuchAnzahl() const
{
    return zaehlLL(*this).LogbuchAnzahl();
}
int32_t TdbProjectBase::QSOAnzahl() const
{
    return zaehlLL(*this).QSOAnzahl();
}
QString TdbProjectBase::LogbuchProgramm() const
{
    return zaehlLL(*this).Logbuchprogramm();
}
uint8_t TdbProjectBase::DateiTyp() const
{
    return zaehlLL(*this).DateiTyp();
}
QString TdbProjectBase::ImportDatei() const
{
    return zaehlLL(*this).ImportDatei();
}
void TdbProjectBase::setLogbuchAnzahl(int32_t i)
{
    zaehlLL(*this).setLogbuchAnzahl(i);
}
void TdbProjectBase::setQSOAnzahl(int32_t i)
{
    zaehlLL(*this).setQSOAnzahl(i);
}

int32_t TdbProjectBase::lfdNummer() const
{
    // Projects read the field through _lfdNummer; labels read their own field; other kinds give 0.
    return inP() ? neuRecProject._lfdNummer() : inL() ? neuRecLabel.lfdNummer() : 0;
}
void TdbProjectBase::setlfdNummer(int32_t i)
{
    if (inP()) neuRecProject.set_lfdNummer(i);
    if (inL()) neuRecLabel.setLfdNummer(i);
}
int32_t TdbProjectBase::DSAnzahl() const
{
    return inP() ? neuRecProject.DSAnzahl() : inL() ? neuRecLabel.DSAnzahl() : 0;
}
void TdbProjectBase::setDSAnzahl(int32_t i)
{
    if (inP()) neuRecProject.setDSAnzahl(i);
    if (inL()) neuRecLabel.setDSAnzahl(i);
}
int32_t TdbProjectBase::LBlockgroesse() const
{
    return inP() ? neuRecProject.LBlockGroesse() : inL() ? neuRecLabel.LBlockGroesse() : 0;
}
void TdbProjectBase::setLBlockgroesse(int32_t i)
{
    if (inP()) neuRecProject.setLBlockGroesse(i);
    if (inL()) neuRecLabel.setLBlockGroesse(i);
}

// ---- Entry defaults ----------------------------------------------------------------------------------------

TLogVorgabeRef TdbProjectBase::getLogVorgabeP()
{
    if (inP1()) return neuRecProject.LogVorgabeRef();
    // An evaluation uses the defaults of the current project; with no current project, or for
    // labels and notes, the reference is empty.
    if (TdbProjectBase* p = inA() ? aktProjekt() : nullptr) return p->getLogVorgabeP();
    return TLogVorgabeRef();
}

TLogBuchA2000Ref TdbProjectBase::getLogVorgabePL()
{
    TLogVorgabeRef v = getLogVorgabeP();
    if (!v.valid()) return TLogBuchA2000Ref();
    if (inP1())
        return TLogBuchA2000Ref(ByteView(&neuRecProject, PO::LogVorgabe + TLogVorgabe::Off::L_, TLogBuchA2000::Size));
    // For an evaluation, the valid reference came from the current project, so the view is taken
    // from that project's record the same way.
    return aktProjekt()->getLogVorgabePL();
}

TLogVorgabe TdbProjectBase::getLogVorgabe_()
{
    TLogVorgabeRef v = getLogVorgabeP();
    return v.valid() ? TLogVorgabe(v.bytes()) : TLogVorgabe();
}

QByteArray TdbProjectBase::QSOFelderFavoriten() const
{
    // Only the exact kind eProjectProject keeps favourites; every other kind, even other project
    // kinds, reads empty or false and ignores writes.
    return Typ == eProjectProject ? neuRecProject.LogVorgabeRef().qsofelderfavoriten() : QByteArray();
}
bool TdbProjectBase::QSOFelderFavoritenTexthint() const
{
    return Typ == eProjectProject && neuRecProject.LogVorgabeRef().qsofelderfavoritenTexthint();
}
bool TdbProjectBase::QSOFelderFavoritenInfoUnten() const
{
    return Typ == eProjectProject && neuRecProject.LogVorgabeRef().qsofelderfavoritenInfounten();
}
void TdbProjectBase::setQSOFelderFavoriten(const QByteArray& b)
{
    if (Typ == eProjectProject) neuRecProject.LogVorgabeRef().setQsofelderfavoriten(b);
}
void TdbProjectBase::setQSOFelderFavoritenTexthint(bool b)
{
    if (Typ == eProjectProject) neuRecProject.LogVorgabeRef().setQsofelderfavoritenTexthint(b);
}
void TdbProjectBase::setQSOFelderFavoritenInfounten(bool b)
{
    if (Typ == eProjectProject) neuRecProject.LogVorgabeRef().setQsofelderfavoritenInfounten(b);
}

// ---- Field catalogue ---------------------------------------------------------------------------------------

TLBFeldRef TdbProjectBase::getLBFeldP(int index, bool)
{
    const TLBFelderPV3_100& std = standardKatalog();
    // For project slots 1–50 an empty slot (Wert 0) is filled in the edit copy with the standard
    // entry, and the catalogue is dropped. A plain read can therefore change the record. For
    // example, an empty slot 12 takes standard entry 12, which Change will then write.
    if (inP() && index >= 1 && index <= 50) {
        TLBFeldRef e = neuRecProject.lbFeld(index);
        if (e.Wert() != 0) return e;
        e.assign(std.feld(index).bytes());
        katalogVerwerfen();
        return std.feld(index);
    }
    // Project slots 51–60 fall back to the standard entry without writing it into the record.
    if (inP() && index >= 51 && index <= 60) {
        TLBFeldRef e = neuRecProject.lbFeld(index);
        return e.Wert() != 0 ? e : std.feld(index);
    }
    // Evaluation slots 1–50 are returned as stored, even when empty; slots 51–60 fall back to the
    // standard entry the same way as for projects.
    if (inA() && index >= 1 && index <= 50) return neuRecAuswertung.lbFeld(index);
    if (inA() && index >= 51 && index <= 60) {
        TLBFeldRef e = neuRecAuswertung.lbFeld(index);
        return e.Wert() != 0 ? e : std.feld(index);
    }
    // Labels have no catalogue of their own; they always see the standard one, up to
    // kLBFelderPV3_100 slots. The EGB parameter is not used here.
    if (inL() && index >= 1 && index <= kLBFelderPV3_100) return std.feld(index);
    return TLBFeldRef();
}

TLBFeld TdbProjectBase::getLBFeld(int index, bool EGB)
{
    TLBFeldRef e = getLBFeldP(index, EGB);
    // Returns a copy, or a default TLBFeld when the index is out of range for this kind.
    return e.valid() ? TLBFeld(e.bytes()) : TLBFeld();
}

void TdbProjectBase::PackLBFelder(TLBFelderPV3_100& a)
{
    // Nothing is done for other kinds; the target list is left as the caller passed it.
    if (!inP()) return;
    a.clear();
    // Packed from the edit copy, so the list always shows the catalogue of the record the object holds now
    // (also one set by setLBFelder and not yet written).
    a.setRaw(0, neuRecProject.LBFelder_50());
    // Slots 51–60 are taken as one block: if slot 51 of the record is empty, all ten come from the
    // standard catalogue, starting at byte 50 * kLBFeldGroesse; otherwise all ten come from the
    // record.
    if (neuRecProject.lbFeld(51).Wert() == 0) {
        const TLBFelderPV3_100& std = standardKatalog();
        a.setRaw(50 * kLBFeldGroesse, std.raw(50 * kLBFeldGroesse, 10 * kLBFeldGroesse));
    } else {
        a.setRaw(50 * kLBFeldGroesse, neuRecProject.LBFelder_10());
    }
}

const TLBFelderPV3_100* TdbProjectBase::getLBFelderP(bool EGB)
{
    if (inP()) {
        // Built again whenever the record or its catalogue changed since, so a project switch never shows the
        // previous project's fields.
        if (!m_katalogGueltig || LBFelderIntern.feld(1).Wert() == 0) {
            PackLBFelder(LBFelderIntern);
            m_katalogGueltig = true;
        }
        // The pointer points into this object; a later call, or any change that forces a rebuild,
        // changes what it shows.
        return &LBFelderIntern;
    }
    if (inA()) {
        // Built afresh on every call: an earlier call without the award fields must not leave them without
        // their keys for a later call that asks for them.
        LBFelderIntern.clear();
        PackLBFelder(LBFelderIntern);
        // Slots 48–50: with EGB, each empty slot is filled through the initProjectPV3 hook when
        // one is set. Without EGB, the key length of each slot is set to 0.
        for (int i = 48; i <= 50; ++i) {
            if (EGB) {
                if (LBFelderIntern.feld(i).Wert() == 0 && projectUmfeld::hooks().initProjectPV3)
                    projectUmfeld::hooks().initProjectPV3(i, LBFelderIntern, Typ);
            } else {
                LBFelderIntern.feld(i).setKeylen(0);
            }
        }
        return &LBFelderIntern;
    }
    // Labels get the shared standard catalogue itself, not a copy.
    if (inL()) return &standardKatalog();
    return nullptr;
}

TLBFelderPV3_100 TdbProjectBase::getLBFelder(bool EGB)
{
    const TLBFelderPV3_100* p = getLBFelderP(EGB);
    // A copy of the list, or an empty list for kinds without a catalogue.
    return p ? *p : TLBFelderPV3_100();
}

void TdbProjectBase::setLBFelder(const TLBFelderPV3_100& liste)
{
    ByteRecord* r = inP()   ? static_cast<ByteRecord*>(&neuRecProject)
                    : inA() ? static_cast<ByteRecord*>(&neuRecAuswertung)
                            : nullptr;
    if (!r) return;
    // Projects and evaluations keep the two blocks at their own offsets. Only slots 1–60 of the
    // list are stored; the rest is dropped.
    const int off50 = inP() ? PO::LBFelder_50 : AO::LBFelder_50;
    const int off10 = inP() ? PO::LBFelder_10 : AO::LBFelder_10;
    r->setRaw(off50, liste.raw(0, 50 * kLBFeldGroesse));
    r->setRaw(off10, liste.raw(50 * kLBFeldGroesse, 10 * kLBFeldGroesse));
    // Only the edit copy changes; Change must still run to store the list.
    katalogVerwerfen();
}

int TdbProjectBase::LBFeldIndexMin() const
{
    // Any kind with a catalogue starts at 1; 0 marks a kind without one.
    return inP() || inA() || inL() ? 1 : 0;
}
int TdbProjectBase::LBFeldIndexMax() const
{
    // Projects and evaluations have 60 slots and labels 100; 0 means no catalogue, which
    // GlobCNr2LBFeldIndex tests before searching.
    return inP() || inA() ? 60 : inL() ? 100 : 0;
}

int TdbProjectBase::GlobCNr2LBFeldIndex(int wert, bool EGB)
{
    if (LBFeldIndexMax() == 0) return -1;
    // Linear search that returns the first slot whose Wert matches, e.g. 7 when slot 7 holds wert
    // 42, and -1 when none does. Because it goes through getLBFeldP, it sees the standard
    // defaults, and for a project it fills empty slots 1–50 of the edit copy along the way.
    for (int i = LBFeldIndexMin(); i <= LBFeldIndexMax(); ++i) {
        TLBFeldRef e = getLBFeldP(i, EGB);
        if (e.valid() && e.Wert() == wert) return i;
    }
    return -1;
}

// ---- Statistics flags --------------------------------------------------------------------------------------

namespace {
// Band codes passed to the mitBand hook.
constexpr int kBand33c = 120;
constexpr int kBand1p25m = 121;
} // namespace

bool TdbProjectBase::stabn33c() const
{
    bool b = false;
    // An evaluation reads the flag from the current project; with no project the record part
    // counts as false.
    if (inP())
        b = neuRecProject.stabn33c();
    else if (TdbProjectBase* p = inA() ? aktProjekt() : nullptr)
        b = p->stabn33c();
    // A band the hook excludes always reads true here, whatever the record holds.
    return b || !mitBand(kBand33c);
}
bool TdbProjectBase::stabn1p25m() const
{
    bool b = false;
    if (inP())
        b = neuRecProject.stabn1p25m();
    else if (TdbProjectBase* p = inA() ? aktProjekt() : nullptr)
        b = p->stabn1p25m();
    return b || !mitBand(kBand1p25m);
}
bool TdbProjectBase::stabcln33c() const
{
    // Only projects keep this flag; an excluded band again forces true.
    return (inP() && neuRecProject.stabcln33c()) || !mitBand(kBand33c);
}
bool TdbProjectBase::stabcln1p25m() const
{
    return (inP() && neuRecProject.stabcln1p25m()) || !mitBand(kBand1p25m);
}
bool TdbProjectBase::statalle33c() const
{
    // The reverse rule: true only when the record flag is set and the hook includes the band, so
    // an excluded band always reads false.
    return inP() && neuRecProject.statalle33c() && mitBand(kBand33c);
}
bool TdbProjectBase::statalle1p25m() const
{
    return inP() && neuRecProject.statalle1p25m() && mitBand(kBand1p25m);
}

// stabLog7..10 hold the opposite sense of stabnLog7..10.
#define TDBP_STABNLOG(N)                                                                                               \
    bool TdbProjectBase::stabnLog##N() const                                                                           \
    {                                                                                                                  \
        if (inP()) return neuRecProject.u8(PO::stabLog##N) == 0;                                                       \
        if (TdbProjectBase* p = inA() ? aktProjekt() : nullptr) return p->stabnLog##N();                               \
        return false;                                                                                                  \
    }                                                                                                                  \
    void TdbProjectBase::setStabnLog##N(bool b)                                                                        \
    {                                                                                                                  \
        if (inP()) neuRecProject.setU8(PO::stabLog##N, b ? 0 : 0xFF);                                                  \
    }
// In the four generated accessors, a zero byte reads true and any other byte reads false; setting
// writes 0 or 0xFF. Evaluations read the value from the current project, but their writes are
// ignored.
TDBP_STABNLOG(7)
TDBP_STABNLOG(8)
TDBP_STABNLOG(9)
TDBP_STABNLOG(10)
#undef TDBP_STABNLOG

QString TdbProjectBase::getStabEinzelModi(int index) const
{
    // Thirty entries of 12 characters, numbered from 1; index 3, for example, reads element 2 at
    // offset stabEinzelModi + 26. Evaluations read from the current project.
    if (index < 1 || index > 30) return QString();
    if (inP()) return sstrElement(neuRecProject, PO::stabEinzelModi, 12, index - 1);
    if (TdbProjectBase* p = inA() ? aktProjekt() : nullptr) return p->getStabEinzelModi(index);
    return QString();
}
void TdbProjectBase::setStabEinzelModi(int index, const QString& s)
{
    if (inP() && index >= 1 && index <= 30) setSstrElement(neuRecProject, PO::stabEinzelModi, 12, index - 1, s);
}
QString TdbProjectBase::getStatalleEinzelModi(int index) const
{
    // Projects only; indices outside 1–30 read empty and are ignored when set.
    return inP() && index >= 1 && index <= 30 ? sstrElement(neuRecProject, PO::statalleEinzelModi, 12, index - 1)
                                              : QString();
}
void TdbProjectBase::setStatalleEinzelModi(int index, const QString& s)
{
    if (inP() && index >= 1 && index <= 30) setSstrElement(neuRecProject, PO::statalleEinzelModi, 12, index - 1, s);
}

// ---- Flags stored with the opposite sense --------------------------------------------------------------------

bool TdbProjectBase::LEScaleFelder() const
{
    // A zero byte means true, so a record whose bytes are all zero reads every one of these flags
    // as true.
    return inP() && neuRecProject.u8(PO::nLEScaleFelder) == 0;
}
bool TdbProjectBase::LEScaleListe() const
{
    return inP() && neuRecProject.u8(PO::nLEScaleListe) == 0;
}
bool TdbProjectBase::LEScaleAndere() const
{
    return inP() && neuRecProject.u8(PO::nLEScaleAndere) == 0;
}
bool TdbProjectBase::OnlineLognurletzte() const
{
    return inP() && neuRecProject.u8(PO::nOnlineLognurletzte) == 0;
}
bool TdbProjectBase::exportft4varasubmode() const
{
    if (inP()) return neuRecProject.u8(PO::nexportft4varasubmode) == 0;
    // Evaluations keep their own byte for this flag at their own offset, with the same inverted
    // sense.
    if (inA()) return neuRecAuswertung.u8(AO::nExportFT4varaSubmode) == 0;
    return false;
}
void TdbProjectBase::setLEScaleFelder(bool b)
{
    if (inP()) neuRecProject.setU8(PO::nLEScaleFelder, b ? 0 : 0xFF);
}
void TdbProjectBase::setLEScaleListe(bool b)
{
    if (inP()) neuRecProject.setU8(PO::nLEScaleListe, b ? 0 : 0xFF);
}
void TdbProjectBase::setLEScaleAndere(bool b)
{
    if (inP()) neuRecProject.setU8(PO::nLEScaleAndere, b ? 0 : 0xFF);
}
void TdbProjectBase::setOnlineLognurletzte(bool b)
{
    if (inP()) neuRecProject.setU8(PO::nOnlineLognurletzte, b ? 0 : 0xFF);
}
void TdbProjectBase::setExportft4varasubmode(bool b)
{
    if (inP()) neuRecProject.setU8(PO::nexportft4varasubmode, b ? 0 : 0xFF);
    if (inA()) neuRecAuswertung.setU8(AO::nExportFT4varaSubmode, b ? 0 : 0xFF);
}

int TdbProjectBase::LEScaleI() const
{
    if (!inP()) return 0;
    const int v = neuRecProject.LEScaleI();
    // A stored 0 reads as 100; any other value is returned unchanged.
    return v == 0 ? 100 : v;
}
void TdbProjectBase::setLEScaleI(int i)
{
    // The value is cut to 16 bits, so 70000 is stored, and later read, as 4464.
    if (inP()) neuRecProject.setLEScaleI(int16_t(uint16_t(i)));
}

// ---- Export destination ----------------------------------------------------------------------------------

QString TdbProjectBase::exportnachadresse() const
{
    // Projects split the address across two 30-character fields that are joined on read;
    // evaluations keep a single field.
    if (inP()) return neuRecProject.exportnachadresse1() + neuRecProject.exportnachadresse2();
    if (inA()) return neuRecAuswertung.exportnachadresse();
    return QString();
}

void TdbProjectBase::setExportnachAdresse(const QString& s)
{
    if (inP()) {
        // Characters past the 60th are dropped: the first 30 go to part 1 and the next 30 to part
        // 2.
        neuRecProject.setExportnachadresse1(s.left(30));
        neuRecProject.setExportnachadresse2(s.mid(30, 30));
    }
    if (inA()) neuRecAuswertung.setExportnachadresse(s.left(60));
}

// ---- Web log services ---------------------------------------------------------------------------------------

namespace {
bool dienst3bis7(enumExternWebdb e)
{
    // Assumes the services from ClubLog to DB5 are consecutive enum values; the methods below use
    // int(e) - 3 as their element index in the per-service arrays.
    return e >= eExternWebDBClubLog && e <= eExternWebDB5;
}
} // namespace

QString TdbProjectBase::webdbcall(enumExternWebdb e) const
{
    if (!inP()) return QString();
    const TRecProject& r = neuRecProject;
    switch (e) {
    case eExternWebDBEQSL:
        return r.eqslcall_();
    case eExternWebDBLotW:
        return r.lotwcall();
    case eExternWebDBOnlineLog:
        return r.OnlineLogcall_();
    default:
        break;
    }
    if (!dienst3bis7(e)) return QString();
    const int i = int(e) - 3;
    // The call is kept in three arrays of 8, 2 and 2 characters, giving 12 in all.
    return sstrElement(r, PO::webdbcall_1, 8, i) + sstrElement(r, PO::webdbcall_2, 2, i) +
           sstrElement(r, PO::webdbcall_3, 2, i);
}

void TdbProjectBase::setwebdbcall(enumExternWebdb e, const QString& s)
{
    if (!inP()) return;
    TRecProject& r = neuRecProject;
    switch (e) {
    case eExternWebDBEQSL:
        r.setEqslcall_(s);
        return;
    case eExternWebDBLotW:
        r.setLotwcall(s);
        return;
    case eExternWebDBOnlineLog:
        r.setOnlineLogcall_(s);
        return;
    default:
        break;
    }
    if (!dienst3bis7(e)) return;
    const int i = int(e) - 3;
    // A 12-character value "ABCDEFGHIJKL" is stored as "ABCDEFGH", "IJ" and "KL"; anything past 12
    // characters is dropped.
    setSstrElement(r, PO::webdbcall_1, 8, i, s.left(8));
    setSstrElement(r, PO::webdbcall_2, 2, i, s.mid(8, 2));
    setSstrElement(r, PO::webdbcall_3, 2, i, s.mid(10, 2));
}

QString TdbProjectBase::webdbpasswort(enumExternWebdb e) const
{
    if (!inP()) return QString();
    // Only eQSL, LotW and the online log have a password field; other services read empty and are
    // ignored on write.
    switch (e) {
    case eExternWebDBEQSL:
        return neuRecProject.eqslpasswort_();
    case eExternWebDBLotW:
        return neuRecProject.lotwpasswort_();
    case eExternWebDBOnlineLog:
        return neuRecProject.OnlineLogpasswort_();
    default:
        return QString();
    }
}

void TdbProjectBase::setwebdbpasswort(enumExternWebdb e, const QString& s)
{
    if (!inP()) return;
    switch (e) {
    case eExternWebDBEQSL:
        neuRecProject.setEqslpasswort_(s);
        break;
    case eExternWebDBLotW:
        neuRecProject.setLotwpasswort_(s);
        break;
    case eExternWebDBOnlineLog:
        neuRecProject.setOnlineLogpasswort_(s);
        break;
    default:
        break;
    }
}

QString TdbProjectBase::webdbspezial(enumExternWebdb e) const
{
    if (!inP()) return QString();
    // Each of the three services has its own extra field here: a nickname, a user name or a log
    // name.
    switch (e) {
    case eExternWebDBEQSL:
        return neuRecProject.eqslnickname_();
    case eExternWebDBLotW:
        return neuRecProject.lotwusername_();
    case eExternWebDBOnlineLog:
        return neuRecProject.OnlineLogname();
    default:
        return QString();
    }
}

void TdbProjectBase::setwebdbspezial(enumExternWebdb e, const QString& s)
{
    if (!inP()) return;
    switch (e) {
    case eExternWebDBEQSL:
        neuRecProject.setEqslnickname_(s);
        break;
    case eExternWebDBLotW:
        neuRecProject.setLotwusername_(s);
        break;
    case eExternWebDBOnlineLog:
        neuRecProject.setOnlineLogname(s);
        break;
    default:
        break;
    }
}

QString TdbProjectBase::webdbqsosince(enumExternWebdb e) const
{
    // Only LotW keeps a start date; other services read empty and are ignored on write.
    return inP() && e == eExternWebDBLotW ? neuRecProject.lotwqsosince_() : QString();
}

void TdbProjectBase::setwebdbqsosince(enumExternWebdb e, const QString& s)
{
    if (inP() && e == eExternWebDBLotW) neuRecProject.setLotwqsosince_(s);
}

int32_t TdbProjectBase::webdbletztdatum(enumExternWebdb e) const
{
    if (!inP()) return 0;
    switch (e) {
    case eExternWebDBEQSL:
        return neuRecProject.eqslletztdatum_();
    case eExternWebDBLotW:
        return neuRecProject.lotwletztdatum_();
    case eExternWebDBOnlineLog:
        return neuRecProject.OnlineLogletztdatum_();
    default:
        break;
    }
    // The other services use an int32 array, 4 bytes per service; the service at index 2 lives at
    // webdbexportletztdatum + 8.
    return dienst3bis7(e) ? neuRecProject.i32(PO::webdbexportletztdatum + 4 * (int(e) - 3)) : 0;
}

void TdbProjectBase::setwebdbletztdatum(enumExternWebdb e, int32_t i)
{
    if (!inP()) return;
    switch (e) {
    case eExternWebDBEQSL:
        neuRecProject.setEqslletztdatum_(i);
        return;
    case eExternWebDBLotW:
        neuRecProject.setLotwletztdatum_(i);
        return;
    case eExternWebDBOnlineLog:
        neuRecProject.setOnlineLogletztdatum_(i);
        return;
    default:
        break;
    }
    if (dienst3bis7(e)) neuRecProject.setI32(PO::webdbexportletztdatum + 4 * (int(e) - 3), i);
}

QString TdbProjectBase::webdbexportnicht_(enumExternWebdb e) const
{
    if (inA()) {
        // Evaluations keep this field only for eQSL and LotW, and return without reading the
        // project fields.
        if (e == eExternWebDBEQSL) return neuRecAuswertung.seqslnicht();
        if (e == eExternWebDBLotW) return neuRecAuswertung.slotwnicht();
        return QString();
    }
    if (!inP()) return QString();
    switch (e) {
    case eExternWebDBEQSL:
        return neuRecProject.seqslnicht_();
    case eExternWebDBLotW:
        return neuRecProject.slotwnicht_();
    case eExternWebDBOnlineLog:
        return neuRecProject.sOnlineLognicht_();
    default:
        break;
    }
    if (!dienst3bis7(e)) return QString();
    const int i = int(e) - 3;
    const uint8_t c = neuRecProject.u8(PO::webdbexportnicht1 + i);
    // The first character sits in a one-byte array, where 0 means none, and up to three more sit
    // in a 3-character array, so the value holds at most 4 characters.
    return (c == 0 ? QString() : QString(cp1252::toChar(c))) + sstrElement(neuRecProject, PO::webdbexportnicht2, 3, i);
}

void TdbProjectBase::setwebdbexportnicht_(enumExternWebdb e, const QString& s)
{
    if (inA()) {
        if (e == eExternWebDBEQSL) neuRecAuswertung.setSeqslnicht(s);
        if (e == eExternWebDBLotW) neuRecAuswertung.setSlotwnicht(s);
        return;
    }
    if (!inP()) return;
    switch (e) {
    case eExternWebDBEQSL:
        neuRecProject.setSeqslnicht_(s);
        return;
    case eExternWebDBLotW:
        neuRecProject.setSlotwnicht_(s);
        return;
    case eExternWebDBOnlineLog:
        neuRecProject.setSOnlineLognicht_(s);
        return;
    default:
        break;
    }
    if (!dienst3bis7(e)) return;
    const int i = int(e) - 3;
    // For "abcd", 'a' is stored as a code-page byte and "bcd" in the short string; an empty value
    // stores 0 and an empty string.
    neuRecProject.setU8(PO::webdbexportnicht1 + i, s.isEmpty() ? 0 : cp1252::fromChar(s.at(0)));
    setSstrElement(neuRecProject, PO::webdbexportnicht2, 3, i, s.mid(1, 3));
}

QChar TdbProjectBase::webdbexportsent(enumExternWebdb e) const
{
    if (inA()) {
        switch (e) {
        case eExternWebDBEQSL:
            // Evaluations keep a flag character only for the three named services; any other
            // service reads as a null QChar.
            return neuRecAuswertung.cexporteqslsent();
        case eExternWebDBLotW:
            return neuRecAuswertung.cexportlotwsent();
        case eExternWebDBOnlineLog:
            return neuRecAuswertung.cexportOnlineLogsent();
        default:
            return QChar();
        }
    }
    if (!inP()) return QChar();
    switch (e) {
    case eExternWebDBEQSL:
        return neuRecProject.cexporteqslsent_();
    case eExternWebDBLotW:
        return neuRecProject.cexportlotwsent_();
    case eExternWebDBOnlineLog:
        return neuRecProject.cexportOnlineLogsent_();
    default:
        break;
    }
    // The other services keep one code-page byte each, at webdbexportsent plus the service index.
    return dienst3bis7(e) ? cp1252::toChar(neuRecProject.u8(PO::webdbexportsent + int(e) - 3)) : QChar();
}

void TdbProjectBase::setwebdbexportsent(enumExternWebdb e, QChar c)
{
    if (inA()) {
        switch (e) {
        case eExternWebDBEQSL:
            neuRecAuswertung.setCexporteqslsent(c);
            break;
        case eExternWebDBLotW:
            neuRecAuswertung.setCexportlotwsent(c);
            break;
        case eExternWebDBOnlineLog:
            neuRecAuswertung.setCexportOnlineLogsent(c);
            break;
        default:
            break;
        }
        return;
    }
    if (!inP()) return;
    switch (e) {
    case eExternWebDBEQSL:
        neuRecProject.setCexporteqslsent_(c);
        return;
    case eExternWebDBLotW:
        neuRecProject.setCexportlotwsent_(c);
        return;
    case eExternWebDBOnlineLog:
        neuRecProject.setCexportOnlineLogsent_(c);
        return;
    default:
        break;
    }
    if (dienst3bis7(e)) neuRecProject.setU8(PO::webdbexportsent + int(e) - 3, cp1252::fromChar(c));
}

namespace {
int webdbautoOffset(enumExternWebdb e)
{
    switch (e) {
    case eExternWebDBEQSL:
        return PO::eqslautoBeiEingabeImport;
    case eExternWebDBLotW:
        return PO::lotwautoBeiEingabeImport;
    case eExternWebDBOnlineLog:
        return PO::OnlineLogautoBeiEingabeImport;
    default:
        // -1 marks a service without this setting, which makes webdbauto return eWebdbAutoNicht
        // and setwebdbauto do nothing.
        return dienst3bis7(e) ? PO::webdbexportautoBeiEingabeImport + int(e) - 3 : -1;
    }
}
} // namespace

enumWebdbauto TdbProjectBase::webdbauto(enumExternWebdb e) const
{
    // Evaluations and other non-project kinds always read eWebdbAutoNicht.
    const int off = inP() ? webdbautoOffset(e) : -1;
    if (off < 0) return eWebdbAutoNicht;
    switch (neuRecProject.u8(off)) {
    case 1:
    // Both 1 and 255 read as EingabeImport; 0 and any byte not handled here read as Nicht.
    case 255:
        return eWebdbAutoEingabeImport;
    case 2:
        return eWebdbAutoEingabe;
    case 3:
        return eWebdbAutoImport;
    default:
        return eWebdbAutoNicht;
    }
}

void TdbProjectBase::setwebdbauto(enumExternWebdb e, enumWebdbauto a)
{
    const int off = inP() ? webdbautoOffset(e) : -1;
    if (off < 0) return;
    static const uint8_t code[] = {0, 2, 3, 1}; // Nicht, Eingabe, Import, EingabeImport
    // EingabeImport is written as 1, never 255, and an enum value past the table writes 0. Setting
    // Import writes 3, which reads back as Import.
    neuRecProject.setU8(off, int(a) < 4 ? code[a] : 0);
}

int TdbProjectBase::webSlot(enumExternWebdb e) const
{
    // Nine slots, 0–8: the five consecutive services take 0–4 and the named services take 5–8.
    // Bildertausch has a slot only here, not in the other per-service arrays.
    switch (e) {
    case eExternWebDBEQSL:
        return 5;
    case eExternWebDBLotW:
        return 6;
    case eExternWebDBOnlineLog:
        return 7;
    case eExternWebDBBildertausch:
        return 8;
    default:
        return dienst3bis7(e) ? int(e) - 3 : -1;
    }
}

bool TdbProjectBase::webdbprogrammende(enumExternWebdb e, uint8_t wo) const
{
    const int slot = inP() ? webSlot(e) : -1;
    if (slot < 0 || wo < 1 || wo > 3) return false;
    // Each slot has one byte, and wo 1–3 selects bits 0–2 of it; for LotW with wo 2, that is bit 1
    // of the byte at offset +6.
    return (neuRecProject.u8(PO::webdbexportProgrammende + slot) >> (wo - 1)) & 1;
}

void TdbProjectBase::setwebdbProgrammende(enumExternWebdb e, uint8_t wo, bool b)
{
    const int slot = inP() ? webSlot(e) : -1;
    if (slot < 0 || wo < 1 || wo > 3) return;
    const int off = PO::webdbexportProgrammende + slot;
    const uint8_t bit = uint8_t(1u << (wo - 1));
    const uint8_t v = neuRecProject.u8(off);
    // Only the chosen bit changes; the other bits of the slot's byte are kept.
    neuRecProject.setU8(off, b ? uint8_t(v | bit) : uint8_t(v & ~bit));
}

uint8_t TdbProjectBase::webdbprogrammendeWann(enumExternWebdb e, uint8_t wo) const
{
    const int slot = inP() ? webSlot(e) : -1;
    if (slot < 0 || wo < 1 || wo > 3) return 0;
    // Three bytes per slot, so LotW (slot 6) with wo 2 reads offset +19.
    return neuRecProject.u8(PO::webdbexportProgrammendeWann + slot * 3 + wo - 1);
}

void TdbProjectBase::setwebdbProgrammendeWann(enumExternWebdb e, uint8_t wo, uint8_t b)
{
    const int slot = inP() ? webSlot(e) : -1;
    if (slot < 0 || wo < 1 || wo > 3) return;
    neuRecProject.setU8(PO::webdbexportProgrammendeWann + slot * 3 + wo - 1, b);
}

// ---- Entry-window layout -------------------------------------------------------------------------------------

uint8_t TdbProjectBase::LEFenster2byte(enumLEFenster f)
{
    // Indexed by the enum's value; a value past the end of the table is stored as 6.
    static const uint8_t code[] = {6, 0, 1, 7, 8, 3, 2, 5, 4, 9, 10, 11, 13};
    return int(f) < int(sizeof code) ? code[f] : 6;
}

enumLEFenster TdbProjectBase::Byte2LEFenster(uint8_t b)
{
    // Bytes with no case here, such as 0, 6 and 12, all read as efNone.
    switch (b) {
    case 1:
        return efLog;
    case 2:
        return efStat;
    case 3:
        return efCluster;
    case 4:
        return efKarte;
    case 5:
        return efSat;
    case 7:
        return efRunde;
    case 8:
        return efWeitere;
    case 9:
        return efQuickCheck;
    case 10:
        return efSchnelleingabe;
    case 11:
        return efWebBrowserHaupt1;
    case 13:
        return efWebBrowserHaupt2;
    default:
        return efNone;
    }
}

int TdbProjectBase::modusOffset(int offStd, int offPapier, int offXPress, enumLELayoutMode m) const
{
    // Layout-dependent fields exist only in projects, so every other kind gets -1; the generated
    // accessors below then read efNone, false or 0 and ignore writes.
    if (!inP()) return -1;
    switch (m) {
    case eLELayoutStd:
        return offStd;
    case eLELayoutPapier:
        return offPapier;
    case eLELayoutXPress:
        return offXPress;
    }
    return -1;
}

enumLEFenster TdbProjectBase::fensterLesen(int a, int b, int c, enumLELayoutMode m) const
{
    const int off = modusOffset(a, b, c, m);
    return off < 0 ? efNone : Byte2LEFenster(neuRecProject.u8(off));
}

void TdbProjectBase::fensterSchreiben(int a, int b, int c, enumLELayoutMode m, enumLEFenster f)
{
    const int off = modusOffset(a, b, c, m);
    if (off >= 0) neuRecProject.setU8(off, LEFenster2byte(f));
}

// Each pair of generated methods picks the byte for the layout mode and converts it between byte
// code and enumLEFenster.
#define TDBP_FENSTER(GET, SET, STD, PAP, XP)                                                                           \
    enumLEFenster TdbProjectBase::GET(enumLELayoutMode m) const                                                        \
    {                                                                                                                  \
        return fensterLesen(PO::STD, PO::PAP, PO::XP, m);                                                              \
    }                                                                                                                  \
    void TdbProjectBase::SET(enumLEFenster f, enumLELayoutMode m)                                                      \
    {                                                                                                                  \
        fensterSchreiben(PO::STD, PO::PAP, PO::XP, m, f);                                                              \
    }
TDBP_FENSTER(LEAnzeigeUnten1, setLEAnzeigeUnten1, LEAnzeigeUnten1Std, LEAnzeigeUnten1Papier, LEAnzeigeUnten1XPress)
TDBP_FENSTER(LEAnzeigeUnten2, setLEAnzeigeUnten2, LEAnzeigeUnten2Std, LEAnzeigeUnten2Papier, LEAnzeigeUnten2XPress)
TDBP_FENSTER(LEAnzeigeUnten3, setLEAnzeigeUnten3, LEAnzeigeUnten3Std, LEAnzeigeUnten3Papier, LEAnzeigeUnten3XPress)
TDBP_FENSTER(LEAnzeigerechts1, setLEAnzeigerechts1, LEAnzeigerechts1Std, LEAnzeigeRechts1Papier, LEAnzeigeRechts1XPress)
TDBP_FENSTER(LEAnzeigerechts2, setLEAnzeigerechts2, LEAnzeigeRechts2Std, LEAnzeigeRechts2Papier, LEAnzeigeRechts2XPress)
#undef TDBP_FENSTER

#define TDBP_MODUS(GET, SET, T, LESE, SCHREIBE, STD, PAP, XP)                                                          \
    T TdbProjectBase::GET(enumLELayoutMode m) const                                                                    \
    {                                                                                                                  \
        const int off = modusOffset(PO::STD, PO::PAP, PO::XP, m);                                                      \
        return off < 0 ? T{} : T(neuRecProject.LESE(off));                                                             \
    }                                                                                                                  \
    void TdbProjectBase::SET(T v, enumLELayoutMode m)                                                                  \
    {                                                                                                                  \
        const int off = modusOffset(PO::STD, PO::PAP, PO::XP, m);                                                      \
        if (off >= 0) neuRecProject.SCHREIBE(off, v);                                                                  \
    }
TDBP_MODUS(splittervh_unten, setSplittervh_unten, bool, boolean, setBoolean, splittervh_untenStd,
           splittervh_untenPapier, splittervh_untenXPress)
TDBP_MODUS(LEEingabeunten, setLEEingabeunten, bool, boolean, setBoolean, LEEingabeuntenStd, LEEingabeUntenPapier,
           LEEingabeUntenXPress)
TDBP_MODUS(LEFenstereng, setLEFenstereng, bool, boolean, setBoolean, LEFensterEngStd, LEFensterEngPapier,
           LEFensterEngXPress)
TDBP_MODUS(externauto, setexternauto, uint8_t, u8, setU8, externautoStd, externautoPapier, externautoXPress)
TDBP_MODUS(externclusternichtschliessen, setexternclusternichtschliessen, uint8_t, u8, setU8,
           externclusternichtschliessenStd, externclusternichtschliessenPapier, externclusternichtschliessenXPress)
#undef TDBP_MODUS

enumLELayoutMode TdbProjectBase::aktlbmode() const
{
    if (!inP()) return eLELayoutStd;
    // A stored 2 reads as Papier and 3 as XPress; every other value, 1 included, reads as Std,
    // which the setter writes as 0.
    switch (neuRecProject.aktlbmode()) {
    case 2:
        return eLELayoutPapier;
    case 3:
        return eLELayoutXPress;
    default:
        return eLELayoutStd;
    }
}

void TdbProjectBase::setaktlbmode(enumLELayoutMode m)
{
    if (inP()) neuRecProject.setAktlbmode(m == eLELayoutPapier ? 2 : m == eLELayoutXPress ? 3 : 0);
}

// The window code numbers the element 1..20; efEingabe has code 0 and reaches no element.
uint16_t TdbProjectBase::splitterLesen(int off, enumLEFenster f, enumLELayoutMode m) const
{
    const int code = LEFenster2byte(f);
    // Only the Std layout has these arrays, with two bytes per window code; efCluster (code 3),
    // for example, uses off + 4. For every other case the result is 0 and writes are ignored.
    if (!inP() || m != eLELayoutStd || code < 1 || code > 20) return 0;
    return neuRecProject.u16(off + 2 * (code - 1));
}

void TdbProjectBase::splitterSchreiben(int off, enumLEFenster f, int wert, enumLELayoutMode m)
{
    const int code = LEFenster2byte(f);
    // The value is cut to 16 bits without a range check.
    if (!inP() || m != eLELayoutStd || code < 1 || code > 20) return;
    neuRecProject.setU16(off + 2 * (code - 1), uint16_t(wert));
}

#define TDBP_SPLITTER(GET, SET, FELD)                                                                                  \
    uint16_t TdbProjectBase::GET(enumLEFenster f, enumLELayoutMode m) const                                            \
    {                                                                                                                  \
        return splitterLesen(PO::FELD, f, m);                                                                          \
    }                                                                                                                  \
    void TdbProjectBase::SET(enumLEFenster f, int wert, enumLELayoutMode m)                                            \
    {                                                                                                                  \
        splitterSchreiben(PO::FELD, f, wert, m);                                                                       \
    }
TDBP_SPLITTER(getSplitterrechts1, setsplitterrechts1, splitterrechts1)
TDBP_SPLITTER(getSplitterrechts2, setsplitterrechts2, splitterrechts2)
TDBP_SPLITTER(getSplitterrechtsv1, setsplitterrechtsv1, splitterrechtsv1)
TDBP_SPLITTER(getSplitterrechtsv2, setsplitterrechtsv2, splitterrechtsv2)
TDBP_SPLITTER(getsplitterunten1, setsplitterunten1, splitterunten1)
TDBP_SPLITTER(getsplitterunten2, setsplitterunten2, splitterunten2)
TDBP_SPLITTER(getsplitterunten3, setsplitterunten3, splitterunten3)
TDBP_SPLITTER(getsplitteruntenv1, setsplitteruntenv1, splitteruntenv1)
TDBP_SPLITTER(getsplitteruntenv2, setsplitteruntenv2, splitteruntenv2)
TDBP_SPLITTER(getsplitteruntenv3, setsplitteruntenv3, splitteruntenv3)
#undef TDBP_SPLITTER

uint16_t TdbProjectBase::getsplitterobenunten_(enumLELayoutMode m) const
{
    // Reads 0 unless the setup allows it and the layout is Std; a stored 0 stays 0.
    if (!oSetups || !oSetups->pv7erlaubt || !inP() || m != eLELayoutStd) return 0;
    const uint16_t v = neuRecProject.splitterobenunten();
    if (v == 0) return 0;
    // Other values are clamped to 60–200, so 250 reads as 200 and 30 as 60; the setter stores the
    // value without clamping.
    return qBound<uint16_t>(60, v, 200);
}

void TdbProjectBase::setsplitterobenunten_(int wert, enumLELayoutMode m)
{
    if (inP() && m == eLELayoutStd) neuRecProject.setSplitterobenunten(uint16_t(wert));
}

// ---- Labels ----------------------------------------------------------------------------------------------

QString TdbProjectBase::drucker() const
{
    // The printer name is split across a 15-character and a 14-character field and joined on read.
    return inL() ? neuRecLabel.drucker_() + neuRecLabel.drucker2() : QString();
}

void TdbProjectBase::setdrucker(const QString& s)
{
    if (!inL()) return;
    // Characters past the 29th are dropped.
    neuRecLabel.setDrucker_(s.left(15));
    neuRecLabel.setDrucker2(s.mid(15, 14));
}

QByteArray TdbProjectBase::getLBB() const
{
    return inL() ? neuRecLabel.LBB() : QByteArray();
}
void TdbProjectBase::setLBB(const QByteArray& LBB)
{
    if (inL()) neuRecLabel.setLBB(LBB);
}
void TdbProjectBase::clearLBB()
{
    // Replaces the block with BlockGroesse zero bytes.
    if (inL()) neuRecLabel.setLBB(QByteArray(TRecLabel::BlockGroesse, '\0'));
}

int32_t TdbProjectBase::RefNotiz() const
{
    // Evaluations and labels each keep their own field; other kinds read 0.
    return inA() ? neuRecAuswertung.RefNotiz() : inL() ? neuRecLabel.RefNotiz() : 0;
}
void TdbProjectBase::setRefNotiz(int32_t i)
{
    if (inA()) neuRecAuswertung.setRefNotiz(i);
    if (inL()) neuRecLabel.setRefNotiz(i);
}

// ---- Evaluations ----------------------------------------------------------------------------------------

bool TdbProjectBase::spalteSetzen(int off, int index, int wert)
{
    // Fifty-two int16 columns, numbered from 1; index 3 writes offset off + 4.
    if (!inA() || index < 1 || index > 52) return false;
    const int o = off + 2 * (index - 1);
    const int16_t v = int16_t(uint16_t(wert));
    // Returns true only when the stored value actually changed; outside evaluations or with a bad
    // index it returns false.
    if (neuRecAuswertung.i16(o) == v) return false;
    neuRecAuswertung.setI16(o, v);
    return true;
}
bool TdbProjectBase::setVorauswahlSpalte(int i, int w)
{
    return spalteSetzen(AO::VorauswahlSpalten, i, w);
}
bool TdbProjectBase::setAuswahlSpalte(int i, int w)
{
    return spalteSetzen(AO::AuswahlSpalten, i, w);
}
bool TdbProjectBase::setEingereichtSpalte(int i, int w)
{
    return spalteSetzen(AO::EingereichtSpalten, i, w);
}
bool TdbProjectBase::setBestaetigtSpalte(int i, int w)
{
    return spalteSetzen(AO::BestaetigtSpalten, i, w);
}
bool TdbProjectBase::setGesperrtSpalte(int i, int w)
{
    return spalteSetzen(AO::GesperrtSpalten, i, w);
}

// ---- Notes ------------------------------------------------------------------------------------------------

QString TdbProjectBase::SNotiz() const
{
    if (!inN()) return QString();
    // The stored length is capped at the block size; a length of 0 or less reads as empty.
    const int n = qMin(neuRecNotiz.Laenge(), TRecLabelNotiz::BlockGroesse);
    return n <= 0 ? QString() : cp1252::decode(neuRecNotiz.raw(NO::LBB, n));
}

void TdbProjectBase::setSNotiz(const QString& s)
{
    if (!inN()) return;
    // One byte per character of the 8-bit code page; the block holds at most 60,000 of them.
    const QByteArray b = cp1252::encode(s.left(TRecLabelNotiz::BlockGroesse));
    // The length field holds the number of encoded bytes, so reads take exactly the bytes written.
    neuRecNotiz.setLaenge(int32_t(b.size()));
    neuRecNotiz.setRaw(NO::LBB, b);
}

// ---- Station call for external ADIF transfers ---------------------------------------------------------------

QString TdbProjectBase::ExternADIFStationCall(uint8_t Nr) const
{
    if (!inP()) return QString();
    QString r;
    switch (Nr) {
    case 1:
        return neuRecProject.ExternADIFStationCall1();
    case 2:
        return neuRecProject.ExternADIFStationCall2();
    case 3:
        return neuRecProject.ExternADIFStationCall3();
    case 4:
    case 5:
    case 6:
        // Calls 4–6 are looked up in oVerzeichnisse under "EXASC", the number and the project's
        // autore, e.g. "EXASC417" for call 4 of project 17.
        if (oVerzeichnisse) {
            const QString key = QStringLiteral("EXASC") + QString::number(Nr) + QString::number(neuRecProject.autore());
            oVerzeichnisse->FindePrim(key, key, r);
        }
        break;
    default:
        break;
    }
    // An empty result, or a number outside 1–6, falls back to call 1.
    return r.isEmpty() ? neuRecProject.ExternADIFStationCall1() : r;
}

void TdbProjectBase::setExternADIFStationCall(uint8_t Nr, const QString& s)
{
    if (!inP()) return;
    // Only calls 1–3 are stored here; other numbers are ignored.
    if (Nr == 1) neuRecProject.setExternADIFStationCall1(s);
    if (Nr == 2) neuRecProject.setExternADIFStationCall2(s);
    if (Nr == 3) neuRecProject.setExternADIFStationCall3(s);
}

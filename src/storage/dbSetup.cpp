#include "storage/dbSetup.h"

#include "core/OOPShell.h"
#include "core/Registry.h"
#include "core/ToDates.h"
#include "storage/DBFkt.h"
#include "storage/DbTreiber.h"
#include "storage/SqliteDriver.h"

ToDatSetup* oDatSetup = nullptr;

void createDatSetup()
{
    if (!oDatSetup) oDatSetup = new ToDatSetup();
}

void destroyDatSetup()
{
    delete oDatSetup;
    oDatSetup = nullptr;
}

namespace {

const enumSetup kSetupOeffnen[] = {enumSetup::eSetupPv, enumSetup::eSetupSd, enumSetup::eSetupTk,
                                   enumSetup::eSetupPvZus};
const enumSetup kSetupSchliessen[] = {enumSetup::eSetupPv, enumSetup::eSetupPvZus, enumSetup::eSetupTk,
                                      enumSetup::eSetupSd};

// Every setup record starts with dele (int32) and autore (int32).
constexpr int kAutoreOffset = 4;

// The autore column carries the record's automatic number as decimal text, both ways.
void setupSpalten(ByteRecord& buf, TSqliteFelder& f, bool inBuffer, TSqLiteDriver*)
{
    if (inBuffer) {
        bool ok = false;
        const int v = f.getWert(QStringLiteral("autore")).toInt(&ok);
        buf.setI32(kAutoreOffset, ok ? v : 0);
    } else {
        f.SetWert(QStringLiteral("autore"), QString::number(buf.i32(kAutoreOffset)));
    }
}

// Key 1 of the old files is the automatic number in its sortable five-byte form; other keys stay untouched.
IFDKeyStr setupIsamKey(const ByteRecord& r, uint16_t keyNr)
{
    return keyNr == 1 ? IFDKeyStr(OOPShell::LinkToKey(r.i32(kAutoreOffset))) : IFDKeyStr();
}

} // namespace

// -------------------------------------------------------------------------------------------------------------
// ToDatSetup

ToDatSetup::~ToDatSetup()
{
    for (enumSetup e : kSetupSchliessen) {
        TdbTreiber*& h = holder(e);
        TdbTreiber* keinLokaler = nullptr;
        if (h) CloseTreiber(eTreiberIsam, h, true, keinLokaler);
        delete h;
        h = nullptr;
    }
}

TdbTreiber*& ToDatSetup::holder(enumSetup was)
{
    switch (was) {
    case enumSetup::eSetupPv:
        return dbTreiberSetupPv;
    case enumSetup::eSetupPvZus:
        return dbTreiberSetupPvZus;
    case enumSetup::eSetupSd:
        return dbTreiberSetupSD;
    case enumSetup::eSetupTk:
        break;
    }
    return dbTreiberSetupTK;
}

QString ToDatSetup::GetDatName(enumSetup was)
{
    switch (was) {
    case enumSetup::eSetupPv:
        return QStringLiteral("PVSETUP");
    case enumSetup::eSetupPvZus:
        return QStringLiteral("PVSETUP2");
    case enumSetup::eSetupTk:
        return QStringLiteral("ZORINPSETP");
    case enumSetup::eSetupSd:
        return QStringLiteral("KXSETUP");
    }
    return QString();
}

int ToDatSetup::SatzGroesse(enumSetup was)
{
    switch (was) {
    case enumSetup::eSetupPv:
        return TSetupPv::Size;
    case enumSetup::eSetupPvZus:
        return TSetupPvZus::Size;
    case enumSetup::eSetupTk:
        return TSetupTk::Size;
    case enumSetup::eSetupSd:
        return TSetupSd::Size;
    }
    return 0;
}

QString ToDatSetup::Ordner(enumSetup was)
{
    if (!oSetups) return QString();
    const ToSetupDirs d = oSetups->getDirs();
    return (was == enumSetup::eSetupPv || was == enumSetup::eSetupPvZus) ? d.DirEinstellungen : d.DirDaten;
}

bool ToDatSetup::oeffne(enumSetup was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    TdbTreiber*& h = holder(was);
    ToKeys keys;
    keys.add(5, false, QStringLiteral("autore AUTOKEY"));
    const QString name = GetDatName(was);
    const int size = SatzGroesse(was);
    const uint8_t r = initTreiber(TreiberTyp, h, size, size, name, Ordner(was) + name, 1, setupIsamKey, false,
                                  eTreiberTabUserEinstellungen, eTreiberKonvertStd,
                                  {QStringLiteral("autore:longint:KEY"), QStringLiteral("Rec:BLOB:")}, setupSpalten,
                                  TreiberLocal, nullptr, &keys, nullptr);
    if (r == 0 && TreiberTyp == eTreiberIsam) {
        SetAutoKey_(h, 1, kAutoreOffset, TreiberTyp);
        InitFlush(h, true, TreiberTyp);
    }
    return r != 2;
}

bool ToDatSetup::Open__(enumsetSetup was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    for (enumSetup e : kSetupOeffnen)
        if (was.contains(e) && !oeffne(e, TreiberLocal, TreiberTyp)) return false;
    return true;
}

void ToDatSetup::Close__(enumsetSetup was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    for (enumSetup e : kSetupSchliessen)
        if (was.contains(e)) CloseTreiber(TreiberTyp, holder(e), closekomplett, TreiberLocal);
}

TdbTreiber* ToDatSetup::GetDB(enumSetup was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal, bool)
{
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TreiberLocal : holder(was);
    return t && t->trCheckTreiberTyp(TreiberTyp) ? t : nullptr;
}

bool ToDatSetup::TestOpen(enumsetSetup was)
{
    if (!oDBFkt) return false;
    TdbTreiber* dummy = oDBFkt->DummyTreiber;
    const bool r = Open__(was, dummy, eTreiberSQLite);
    Close__(was, false, dummy, eTreiberSQLite);
    return r;
}

// -------------------------------------------------------------------------------------------------------------
// TdbSetupBase

TdbSetupBase::TdbSetupBase(enumSetup Typ_, enumTreiberTyp TreiberTyp_) : TdbBase(TreiberTyp_), Typ(Typ_)
{
    if (!getDB() && oDatSetup) mitopendb = oDatSetup->Open__({Typ}, TreiberLocal, TreiberTyp);
}

TdbSetupBase::~TdbSetupBase()
{
    if (mitopendb && oDatSetup) oDatSetup->Close__({Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbSetupBase::getDB()
{
    return oDatSetup ? oDatSetup->GetDB(Typ, TreiberTyp, TreiberLocal, false) : nullptr;
}

ByteRecord& TdbSetupBase::neuRec()
{
    switch (Typ) {
    case enumSetup::eSetupPv:
        return neuRecSetupPv;
    case enumSetup::eSetupPvZus:
        return neuRecSetupPVZus;
    case enumSetup::eSetupSd:
        return neuRecSetupSD;
    case enumSetup::eSetupTk:
        break;
    }
    return neuRecSetupTK;
}

ByteRecord& TdbSetupBase::iRec()
{
    switch (Typ) {
    case enumSetup::eSetupPv:
        return iRecSetupPv;
    case enumSetup::eSetupPvZus:
        return iRecSetupPVZus;
    case enumSetup::eSetupSd:
        return iRecSetupSD;
    case enumSetup::eSetupTk:
        break;
    }
    return iRecSetupTK;
}

void TdbSetupBase::reload_(bool updateNeuRec, bool, bool erzwingen)
{
    ByteRecord* b = getPRec(erzwingen);
    if (!b) return;
    // assign() zero-fills a shorter buffer and cuts a longer one to the record's size.
    iRec().assign(b->bytes());
    if (updateNeuRec) neuRec().assign(b->bytes());
}

QString TdbSetupBase::getHauptKeyStr()
{
    const int autore = iRec().i32(kAutoreOffset);
    if (TreiberTyp == eTreiberIsam) return QString::fromLatin1(OOPShell::LinkToKey(autore));
    return QString::number(autore);
}

bool TdbSetupBase::Change(enumDBChangeTyp Fast)
{
    if (!FindeAktuell(false)) return false;
    ByteRecord* b = getPRec(false);
    if (!b) return false;
    b->assign(neuRec().bytes());
    if (!ChangePrim(Fast, 0)) return false;
    iRec() = neuRec();
    return true;
}

bool TdbSetupBase::Add()
{
    ClearPrim();
    ByteRecord* b = getPRec(false);
    if (!b) return false;
    b->assign(neuRec().bytes());
    if (!AddPrim(eDBAddStd, 0)) return false;
    // The new automatic number: the engine writes it into the buffer; SQLite gives it as the new row's id.
    int32_t autore = 0;
    if (ByteRecord* nb = getPRec(false)) autore = nb->i32(kAutoreOffset);
    if (autore == 0 && TreiberTyp == eTreiberSQLite) autore = int32_t(getWorkRefNr());
    neuRec().setI32(kAutoreOffset, autore);
    iRec() = neuRec();
    return true;
}

void TdbSetupBase::Clear()
{
    ClearPrim();
    iRec().clear();
    neuRec().clear();
}

void TdbSetupBase::setRec(const TSetupPv& r)
{
    if (Typ != enumSetup::eSetupPv) return;
    neuRecSetupPv = r;
    iRecSetupPv = r;
}

void TdbSetupBase::setRec(const TSetupPvZus& r)
{
    if (Typ != enumSetup::eSetupPvZus) return;
    neuRecSetupPVZus = r;
    iRecSetupPVZus = r;
}

void TdbSetupBase::setRec(const TSetupSd& r)
{
    if (Typ != enumSetup::eSetupSd) return;
    neuRecSetupSD = r;
    iRecSetupSD = r;
}

void TdbSetupBase::setRec(const TSetupTk& r)
{
    if (Typ != enumSetup::eSetupTk) return;
    neuRecSetupTK = r;
    iRecSetupTK = r;
}

// -------------------------------------------------------------------------------------------------------------
// Load and save

namespace setupUmfeld {
Hooks& hooks()
{
    static Hooks h;
    return h;
}
} // namespace setupUmfeld

namespace {

// The values the core services own; those of the services above come and go through the hooks.
SetupsUmfeld umfeldAusDiensten()
{
    SetupsUmfeld u;
    u.UTCStundenVersatz = UTCStundenVersatz;
    u.UTCAutomatisch = UTCAutomatisch;
    u.LokalStundenVersatz = LokalStundenVersatz;
    if (oDates) u.zeitZoneVersatzMinuten = oDates->getZeitZoneVersatz();
    return u;
}

} // namespace

namespace dbSetup {

// Reads the record of a kind and creates it (zeroed, with a new automatic number) only when the table has no
// row. Answers false when the read failed with a database error (the driver has shown it): the stored record
// is then unknown and must not be taken for an empty table.
bool ErsterSatz(TdbSetup& db)
{
    TdbTreiber* t = db.getDB();
    const TSqLiteDriver* s = t ? t->SqLiteTreiber : nullptr;
    // A table that could not be opened is no empty table either.
    if (!s) return false;
    const int fehlerVorher = s->fehlerZahl();
    if (db.Erste(0, eDBLimit1, QString())) return true;
    db.Clear();
    if (s->fehlerZahl() != fehlerVorher) return false;
    db.Add();
    return true;
}

void LeseSetups()
{
    if (!oSetups) return;
    TdbSetup pv(enumSetup::eSetupPv, eTreiberSQLite);
    oSetups->pvSatzNichtGelesen = !ErsterSatz(pv);
    TdbSetup zus(enumSetup::eSetupPvZus, eTreiberSQLite);
    oSetups->pvZusSatzNichtGelesen = !ErsterSatz(zus);

    SetupsUmfeld u = umfeldAusDiensten();
    if (setupUmfeld::hooks().vorLaden) setupUmfeld::hooks().vorLaden(u);
    RecordsNachSetups(pv.getRecPV(), zus.getRecPVZus(), *oSetups, u);

    UTCStundenVersatz = u.UTCStundenVersatz;
    UTCAutomatisch = u.UTCAutomatisch;
    LokalStundenVersatz = u.LokalStundenVersatz;
    if (setupUmfeld::hooks().nachLaden) setupUmfeld::hooks().nachLaden(u);
}

void SchreibeSetups()
{
    if (!oSetups) return;
    TdbSetup pv(enumSetup::eSetupPv, eTreiberSQLite);
    const bool pvSchreiben = !oSetups->pvSatzNichtGelesen && ErsterSatz(pv);
    TdbSetup zus(enumSetup::eSetupPvZus, eTreiberSQLite);
    const bool zusSchreiben = !oSetups->pvZusSatzNichtGelesen && ErsterSatz(zus);
    if (!pvSchreiben && !zusSchreiben) return;
    // A table that could not be opened has no record to change: its Change writes nothing.
    SetupsUmfeld u = umfeldAusDiensten();
    if (setupUmfeld::hooks().vorSpeichern) setupUmfeld::hooks().vorSpeichern(u);
    TSetupPv rec = pv.getRecPV();
    TSetupPvZus zrec = zus.getRecPVZus();
    SetupsNachRecords(*oSetups, u, rec, zrec);
    // Both records live in the settings database: they are written in one transaction, one commit (and one
    // pair of disk syncs) for the two, and a record that stands as it is adds no write.
    TdbTreiber* t = pv.getDB();
    const TSqLiteDriver* pvs = t ? t->SqLiteTreiber : nullptr;
    const TdbTreiber* tz = zus.getDB();
    const bool gemeinsam = pvSchreiben && zusSchreiben && pvs && tz && tz->SqLiteTreiber &&
                           pvs->connection() == tz->SqLiteTreiber->connection();
    if (gemeinsam) t->trStartCache(true);
    if (pvSchreiben) {
        pv.setRec(rec);
        pv.Change(eDBChangeStd);
    }
    if (zusSchreiben) {
        zus.setRec(zrec);
        zus.Change(eDBChangeStd);
    }
    if (gemeinsam) t->trEndcache(true);
}

void setupsHooksSetzen()
{
    setupsHooks::leseSetups = &LeseSetups;
    setupsHooks::schreibeSetups = &SchreibeSetups;
}

} // namespace dbSetup

namespace dbSetup {

namespace {

const QString kPv7 = QStringLiteral("pv7erlaubt");
const QString kContestPv7 = QStringLiteral("contestpv7erlaubt");

// A stored switch: the user's value when given, else the machine's; absent or unreadable means off.
bool leseSchalter(const QString& name)
{
    for (Registry::Root root : {Registry::Root::CurrentUser, Registry::Root::LocalMachine}) {
        QString v;
        if (Registry::readString(root, LayoutSchluessel(), name, v) && !v.trimmed().isEmpty())
            return v.trimmed() == QLatin1String("1");
    }
    return false;
}

} // namespace

Layoutwahl LayoutwahlAus(const ToSetups& s)
{
    if (!s.pv7erlaubt) return Layoutwahl::Klassisch;
    return s.contestpv7erlaubt ? Layoutwahl::NeuMitContest : Layoutwahl::Neu;
}

void SetzeLayoutwahl(ToSetups& s, Layoutwahl w)
{
    s.pv7erlaubt = w != Layoutwahl::Klassisch;
    s.contestpv7erlaubt = w == Layoutwahl::NeuMitContest;
}

QString LayoutSchluessel()
{
    return QStringLiteral("Software\\Quenmark\\Tavrel\\Layout");
}

void LeseLayoutSchalter()
{
    if (!oSetups) return;
    const bool pv7 = leseSchalter(kPv7);
    // The contest windows' newer look exists only inside the newer look.
    SetzeLayoutwahl(*oSetups, !pv7                        ? Layoutwahl::Klassisch
                              : leseSchalter(kContestPv7) ? Layoutwahl::NeuMitContest
                                                          : Layoutwahl::Neu);
}

bool SchreibeLayoutSchalter()
{
    if (!oSetups) return false;
    const Layoutwahl w = LayoutwahlAus(*oSetups);
    const auto text = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    const bool a =
        Registry::writeString(Registry::Root::CurrentUser, LayoutSchluessel(), kPv7, text(w != Layoutwahl::Klassisch));
    const bool b = Registry::writeString(Registry::Root::CurrentUser, LayoutSchluessel(), kContestPv7,
                                         text(w == Layoutwahl::NeuMitContest));
    return a && b;
}

} // namespace dbSetup

/*
 * Describes each project record kind to the driver layer and opens and closes its tables in a
 * fixed order. For each kind, static helpers derive the table name, folder, table group,
 * conversion type, record sizes, key list, SQLite columns, ISAM key texts and column mapping.
 * oeffne passes all of these to initTreiber, with two lambdas that capture the kind, and then runs
 * the kind's start steps, such as the autokey, the first project record or the label repair. The
 * shared holders sit in the treiber array by kind, with the temporary project kind and higher
 * values in slot 0, while SQLite callers pass their own holder. Korrektur blocks reentry and runs
 * the first label repair pass once per object.
 */
#include "storage/DatProject.h"

#include "core/OOPShell.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"

#include <QDir>
#include <optional>

ToDatProject* oDatProject = nullptr;

void createDatProject()
{
    // A second create keeps the existing object, so its open holders and its repair flag survive.
    if (!oDatProject) oDatProject = new ToDatProject();
}

void destroyDatProject()
{
    // Deleting runs the destructor, which closes every holder still open, and the reset pointer
    // lets a later create build a fresh object with the repair flag cleared.
    delete oDatProject;
    oDatProject = nullptr;
}

namespace {

constexpr int kAutore = 4; // every record kind but the label keeps its number at offset 4

// Open walks the kinds in this order, so the project table opens before evaluations and labels,
// and label templates before examples and temporary sets; eProjectProjectTemp is absent because
// eProjectProject stands for it.
const enumProject kOeffnen[] = {eProjectProject,      eProjectProjectPv2,    eProjectAuswertung,     eProjectLabel,
                                eProjectLabelVorlage, eProjectLabelVorlage2, eProjectLabelBsp,       eProjectLabelTemp,
                                eProjectLabelNotiz,   eProjectVorlageNotiz,  eProjectAuswertungNotiz};
// Close uses its own order, with the temporary labels and the examples closed before the
// templates.
const enumProject kSchliessen[] = {eProjectProject,      eProjectProjectPv2,     eProjectAuswertung,
                                   eProjectLabel,        eProjectLabelTemp,      eProjectLabelBsp,
                                   eProjectLabelVorlage, eProjectLabelVorlage2,  eProjectLabelNotiz,
                                   eProjectVorlageNotiz, eProjectAuswertungNotiz};

bool istProjekt(enumProject k)
{
    return k == eProjectProject || k == eProjectProjectPv2 || k == eProjectProjectTemp;
}
bool istLabel(enumProject k)
{
    // Relies on the enum order: every kind whose value lies between eProjectLabel and
    // eProjectLabelTemp, both included, is a label, so a new kind placed inside that range becomes
    // one.
    return k >= eProjectLabel && k <= eProjectLabelTemp;
}
bool istNotiz(enumProject k)
{
    return k >= eProjectLabelNotiz && k <= eProjectAuswertungNotiz;
}

QString zahl(qint64 v)
{
    return QString::number(v);
}
// One 8-bit character as a column text; character code 0 gives the empty text.
QString zeichen(uint8_t c)
{
    return c == 0 ? QString() : QString(cp1252::toChar(c));
}

// The link form of a number in a key of the old files.
IFDKeyStr link(int32_t v)
{
    return OOPShell::LinkToKey(v);
}
// A stored short string's bytes, padded with blanks or cut to exactly n bytes (no code page in between).
IFDKeyStr padCut(const ByteRecord& r, int off, int cap, int n)
{
    QByteArray b = r.shortBytes(off, cap).left(n);
    // Example: stored "ABC" with n 8 gives "ABC" and five blanks, and a 30-byte name with n 20
    // keeps its first 20 bytes; fixed widths keep the parts of a composite key aligned.
    if (b.size() < n) b.append(QByteArray(n - b.size(), ' '));
    return b;
}

QString ordner(enumProject was, enumTreiberTyp TreiberTyp)
{
    // Without setups the folder is empty, and oeffne then uses the bare table name as its path and
    // creates no folder.
    if (!oSetups) return QString();
    const ToSetupDirs d = oSetups->getDirs();
    switch (was) {
    case eProjectProject:
    case eProjectProjectTemp:
        // With the ISAM engine a project table lives in the settings folder, and with any other
        // driver type in the logbook folder.
        return TreiberTyp == eTreiberIsam ? d.DirEinstellungen : d.DirLogbuch;
    case eProjectProjectPv2:
        return d.DirImport;
    case eProjectAuswertung:
    case eProjectAuswertungNotiz:
        return d.DirDiplom;
    case eProjectLabelTemp:
        return d.DirTemp;
    default:
        return d.DirDaten;
    }
}

enumTreiberTabelleGruppe gruppe(enumProject was, bool temp)
{
    switch (was) {
    case eProjectProject:
    case eProjectProjectTemp:
        // The temp flag from Open puts the project table in the same group as the temporary label
        // sets.
        return temp ? eTreiberTabUserTempMem : eTreiberTabUserLogbuch;
    case eProjectProjectPv2:
        return eTreiberTabUserImport;
    case eProjectAuswertung:
    case eProjectAuswertungNotiz:
        return eTreiberTabUserDiplom2;
    case eProjectLabel:
    case eProjectLabelNotiz:
        return eTreiberTabUserLabel;
    case eProjectLabelTemp:
        return eTreiberTabUserTempMem;
    default:
        // The templates, examples and template notes fall through to here.
        return eTreiberTabLabel;
    }
}

enumDBKonvertTyp konvertTyp(enumProject was)
{
    switch (was) {
    case eProjectProject:
    case eProjectProjectTemp:
    case eProjectLabelTemp:
        return eTreiberKonvertNo;
    case eProjectLabel:
    case eProjectLabelVorlage:
    case eProjectLabelVorlage2:
    case eProjectLabelBsp:
        return eTreiberKonvertStd;
    default:
        // The older projects, the evaluations and every notes kind get the autokey conversion.
        return eTreiberKonvertAutokey;
    }
}

// Saves a global text and puts it back on every way out of the scope.
struct TextWaechter
{
    QString& ziel;
    QString alt;
    explicit TextWaechter(QString& z) : ziel(z), alt(z) {}
    // The old text is copied in the constructor and written back in the destructor, so it is
    // restored even when initTreiber throws.
    ~TextWaechter() { ziel = alt; }
};

} // namespace

QString GlobProgrammPfad;

// -------------------------------------------------------------------------------------------------------------

ToDatProject::~ToDatProject()
{
    // Each holder is closed through the ISAM path, whatever type opened it, with a throwaway local
    // holder, and is then deleted, with its slot nulled.
    for (TdbTreiber*& h : treiber) {
        TdbTreiber* keinLokaler = nullptr;
        if (h) CloseTreiber(eTreiberIsam, h, true, keinLokaler);
        delete h;
        h = nullptr;
    }
}

TdbTreiber*& ToDatProject::holder(enumProject was)
{
    // Example: eProjectProjectTemp goes to slot 0 like eProjectProject, and any value above 10
    // also lands in slot 0, which keeps the index inside the eleven slots.
    const int i = (was == eProjectProjectTemp || int(was) > 10) ? 0 : int(was);
    return treiber[size_t(i)];
}

QString ToDatProject::GetDatName(enumProject was)
{
    static const char* const namen[kAnzProjectKinds] = {"PV6PRO",   "PVPRO",     "PVDIPA",   "PVLABELS",
                                                        "PVLABELV", "PVLABELV2", "PVLABELB", "PVLTEMP",
                                                        "PVLABELN", "PVLABENV",  "PVDIPA",   "PV6PRO"};
    // A kind at or beyond kAnzProjectKinds gets an empty name and never reads past the table.
    return int(was) < kAnzProjectKinds ? QString::fromLatin1(namen[was]) : QString();
}

QString ToDatProject::TempLabelName(uint8_t Nr)
{
    // Example: Nr 7 gives PVLTEMP0007 and Nr 255 gives PVLTEMP0255, so every uint8_t fits in four
    // digits.
    return QStringLiteral("PVLTEMP%1").arg(int(Nr), 4, 10, QLatin1Char('0'));
}

int ToDatProject::SatzGroesse(enumProject was)
{
    if (istProjekt(was)) return TRecProject::Size;
    if (was == eProjectAuswertung) return TAuswertung::Size;
    if (istLabel(was)) return TRecLabel::Size;
    if (istNotiz(was)) return TRecLabelNotiz::Size;
    // Unknown kinds give 0 for both sizes.
    return 0;
}

int ToDatProject::FesterTeil(enumProject was)
{
    if (istProjekt(was)) return TRecProject::FesterTeil;
    // An evaluation has no variable block, so its fixed part is the whole record.
    if (was == eProjectAuswertung) return TAuswertung::Size;
    if (istLabel(was)) return TRecLabel::FesterTeil;
    if (istNotiz(was)) return TRecLabelNotiz::FesterTeil;
    return 0;
}

ToKeys ToDatProject::Schluessel(enumProject was)
{
    ToKeys k;
    if (istLabel(was)) {
        // The single label key is 35 characters: group 10, name 20 and 5 for the link form of the
        // number, the same width as the autore key.
        k.add(35, false, QStringLiteral("Gruppe,Name,lfdNummer"));
        return k;
    }
    if (int(was) >= kAnzProjectKinds) return k;
    // Key 1 of every other known kind is the autokey on autore, which IsamSchluessel builds from
    // the number at offset 4.
    k.add(5, false, QStringLiteral("autore AUTOKEY"));
    switch (was) {
    case eProjectProject:
    case eProjectProjectTemp:
        k.add(20, true, QStringLiteral("Name"));
        // 8 matches the cut of the import file name to 8 bytes in the ISAM key.
        k.add(8, true, QStringLiteral("LL_Importdatei"));
        k.add(20, true, QStringLiteral("Bemerkung"));
        break;
    case eProjectProjectPv2:
        k.add(20, true, QStringLiteral("Name"));
        break;
    case eProjectAuswertung:
        k.add(30, true, QStringLiteral("Name"));
        // 31 is one mark or flag byte in front of the 30-character name.
        k.add(31, true, QStringLiteral("mark,Name"));
        k.add(31, true, QStringLiteral("Kennz,Name"));
        // Three characters hold the inverted result from 000 to 100, so an ascending key lists the
        // best result first.
        k.add(3, true, QStringLiteral("Ergebnis DESC"));
        k.add(5, true, QStringLiteral("RefLBProject"));
        break;
    default:
        break;
    }
    return k;
}

QStringList ToDatProject::Spalten(enumProject was)
{
    // Each text is a name, a type and an optional KEY mark separated by colons; the named columns
    // other than Rec are those FelderZuordnen fills, and unknown kinds get no columns.
    if (istLabel(was))
        return {QStringLiteral("lfdNummer:longint:KEY"), QStringLiteral("Gruppe:string:KEY"),
                QStringLiteral("Name:string:KEY"), QStringLiteral("Rec:BLOB:")};
    if (istNotiz(was)) return {QStringLiteral("autore:longint:KEY"), QStringLiteral("Rec:BLOB:")};
    switch (was) {
    case eProjectProject:
    case eProjectProjectTemp:
        return {QStringLiteral("autore:longint:KEY"), QStringLiteral("Name:string:KEY"),
                QStringLiteral("LL_Importdatei:string:KEY"), QStringLiteral("Bemerkung:string:KEY"),
                QStringLiteral("Rec:BLOB:")};
    case eProjectProjectPv2:
        return {QStringLiteral("autore:longint:KEY"), QStringLiteral("Name:string:KEY"), QStringLiteral("Rec:BLOB:")};
    case eProjectAuswertung:
        return {QStringLiteral("autore:longint:KEY"), QStringLiteral("Name:string:KEY"),
                QStringLiteral("mark:ansichar:KEY"),  QStringLiteral("Kennz:ansichar:KEY"),
                QStringLiteral("Ergebnis:byte:KEY"),  QStringLiteral("RefLBProject:longint:KEY"),
                QStringLiteral("Bemerkung:string"),   QStringLiteral("Rec:BLOB:")};
    default:
        return {};
    }
}

IFDKeyStr ToDatProject::IsamSchluessel(enumProject was, const ByteRecord& r, uint16_t keyNr)
{
    if (istLabel(was)) {
        using O = TRecLabel::Off;
        // Example: group "A", name "Test" and number 3 give "A" padded to 10, "Test" padded to 20,
        // then the link form of 3; keyNr is ignored because labels have only one key.
        return padCut(r, O::Gruppe, 10, 10) + padCut(r, O::Name, 20, 20) + link(r.i32(O::lfdNummer));
    }
    if (keyNr == 1) return int(was) < kAnzProjectKinds ? link(r.i32(kAutore)) : IFDKeyStr();
    if (istProjekt(was)) {
        using O = TRecProject::Off;
        switch (keyNr) {
        case 2:
            return padCut(r, O::Name, 20, 20);
        case 3:
            // The older project generation has only keys 1 and 2, so keys 3 and 4 give an empty
            // key.
            if (was == eProjectProjectPv2) break;
            // The import file name lies inside the logbook part of the record, and only its first
            // 8 bytes enter the key.
            return padCut(r, O::LL + TLLogbuch::Off::ImportDatei, 255, 8);
        case 4:
            if (was == eProjectProjectPv2) break;
            return padCut(r, O::Bemerkung, 200, 20);
        default:
            break;
        }
        return IFDKeyStr();
    }
    if (was == eProjectAuswertung) {
        using O = TAuswertung::Off;
        switch (keyNr) {
        case 2:
            return padCut(r, O::Name, 100, 30);
        case 3:
            // The mark byte goes in raw, with no code page conversion, in front of the padded
            // name.
            return QByteArray(1, char(r.u8(O::Mark))) + padCut(r, O::Name, 100, 30);
        case 4:
            return QByteArray(1, char(r.u8(O::Kennz))) + padCut(r, O::Name, 100, 30);
        case 5: {
            // The result counts from 0 to 100; a larger stored value sorts as 100, so the key keeps three digits.
            const int e = qMin(int(r.u8(O::ergebnis)), 100);
            // Example: result 87 gives 13 and the key "013", while 100 gives "000" and 0 gives
            // "100".
            return QByteArray::number(100 - e).rightJustified(3, '0');
        }
        case 6:
            return link(r.i32(O::RefLBProject));
        default:
            break;
        }
    }
    return IFDKeyStr();
}

void ToDatProject::FelderZuordnen(enumProject was, ByteRecord& r, TSqliteFelder& f, bool inBuffer)
{
    // Reading a row back copies only autore, as 0 when the column text is not a number; labels
    // copy nothing.
    if (inBuffer) {
        if (istLabel(was)) return;
        bool ok = false;
        const int v = f.getWert(QStringLiteral("autore")).toInt(&ok);
        r.setI32(kAutore, ok ? v : 0);
        return;
    }
    if (istProjekt(was)) {
        using O = TRecProject::Off;
        f.SetWert(QStringLiteral("autore"), zahl(r.i32(kAutore)));
        f.SetWert(QStringLiteral("Name"), r.shortString(O::Name, 20));
        if (was != eProjectProjectPv2) {
            f.SetWert(QStringLiteral("Bemerkung"), r.shortString(O::Bemerkung, 200));
            f.SetWert(QStringLiteral("LL_Importdatei"), r.shortString(O::LL + TLLogbuch::Off::ImportDatei, 255));
        }
        // The older generation's table gets its stored length too: a row without one could not be read back.
        f.SetWert(QStringLiteral("RecSize"),
                  zahl(TRecProject::FesterTeil + qBound(0, r.i32(O::LBlockGroesse), TRecProject::BlockGroesse)));
    } else if (was == eProjectAuswertung) {
        using O = TAuswertung::Off;
        f.SetWert(QStringLiteral("autore"), zahl(r.i32(kAutore)));
        f.SetWert(QStringLiteral("Name"), r.shortString(O::Name, 100));
        f.SetWert(QStringLiteral("Ergebnis"), zahl(r.u8(O::ergebnis)));
        f.SetWert(QStringLiteral("RefLBProject"), zahl(r.i32(O::RefLBProject)));
        // A zero mark or flag byte becomes an empty column; any other byte becomes its code page
        // 1252 character.
        f.SetWert(QStringLiteral("mark"), zeichen(r.u8(O::Mark)));
        f.SetWert(QStringLiteral("Kennz"), zeichen(r.u8(O::Kennz)));
        f.SetWert(QStringLiteral("Bemerkung"), r.shortString(O::Bemerkung, 100));
    } else if (istLabel(was)) {
        using O = TRecLabel::Off;
        f.SetWert(QStringLiteral("lfdNummer"), zahl(r.i32(O::lfdNummer)));
        f.SetWert(QStringLiteral("Name"), r.shortString(O::Name, 20));
        f.SetWert(QStringLiteral("Gruppe"), r.shortString(O::Gruppe, 10));
        // The sum is taken in 64 bits so that a huge stored block size cannot overflow. A sum
        // above the record size gives 0, and a negative block size that takes it below the fixed
        // part gives the fixed part.
        const qint64 n = qint64(TRecLabel::FesterTeil) + r.i32(O::LBlockGroesse);
        f.SetWert(QStringLiteral("RecSize"), zahl(n > TRecLabel::Size ? 0 : qMax<qint64>(n, TRecLabel::FesterTeil)));
    } else if (istNotiz(was)) {
        f.SetWert(QStringLiteral("autore"), zahl(r.i32(kAutore)));
        // Unlike a label's, the notes' stored length is bounded to 0 through BlockGroesse before
        // it is added.
        f.SetWert(QStringLiteral("RecSize"),
                  zahl(TRecLabelNotiz::FesterTeil +
                       qBound(0, r.i32(TRecLabelNotiz::Off::Laenge), TRecLabelNotiz::BlockGroesse)));
    }
}

bool ToDatProject::oeffne(enumProject was, bool temp, TdbTreiber*& TreiberLocal, uint8_t Nr, enumTreiberTyp TreiberTyp)
{
    TdbTreiber*& h = holder(was);
    // The keys live on this frame, and initTreiber gets their address together with the sizes,
    // names and columns derived from the kind.
    const ToKeys keys = Schluessel(was);
    // The evaluation notes have their own table (GetDatName answers PVDIPA for them).
    QString name = was == eProjectAuswertungNotiz ? QStringLiteral("PVDIPAN") : GetDatName(was);
    QString folder = ordner(was, TreiberTyp);
    // Temporary label sets are numbered tables, and their folder is created when it does not
    // exist.
    if (was == eProjectLabelTemp) {
        name = TempLabelName(Nr);
        if (!folder.isEmpty()) QDir().mkpath(folder);
    }
    // Only for these four kinds is GlobProgrammPfad saved before initTreiber and restored right
    // after it, so no change initTreiber makes to it lasts beyond the call.
    const bool ordnerBehalten =
        was == eProjectLabel || was == eProjectLabelNotiz || was == eProjectLabelVorlage || was == eProjectLabelBsp;
    std::optional<TextWaechter> waechter;
    if (ordnerBehalten) waechter.emplace(GlobProgrammPfad);
    const enumProject k = was;
    // The lambdas capture the kind by value, so they stay usable after this frame ends.
    const uint8_t r = initTreiber(
        TreiberTyp, h, SatzGroesse(was), FesterTeil(was), name, folder + name, keys.getLen(),
        [k](const ByteRecord& rec, uint16_t nr) { return IsamSchluessel(k, rec, nr); }, false, gruppe(was, temp),
        konvertTyp(was), Spalten(was),
        [k](ByteRecord& rec, TSqliteFelder& f, bool in, TSqLiteDriver*) { FelderZuordnen(k, rec, f, in); },
        TreiberLocal, nullptr, &keys, nullptr);
    // The reset restores the text before the start steps below, not at the end of oeffne.
    waechter.reset();
    // Only 2 counts as failure; any other result still returns true, and only 0 runs the start
    // steps.
    if (r == 2) return false;
    // With SQLite the caller's holder is the one just opened; otherwise it is the shared one.
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TreiberLocal : h;
    const bool isam = TreiberTyp == eTreiberIsam;
    if (r == 0) {
        switch (was) {
        case eProjectProject:
        case eProjectProjectTemp:
            if (isam) SetAutoKey_(h, 1, kAutore, TreiberTyp);
            // After the autokey is set, a project table that is not a dummy is placed on the
            // record whose key 1 is the link of 1, or else on the first record, and both misses
            // clear the buffer.
            if (t && !t->istDummy) {
                if (!t->trFinde(1, ToStrings::current().link2KeyStr(1, isam), eDBLimit1, QString()) &&
                    !t->trErste(1, eDBLimit1, QString()))
                    t->trClear();
            }
            break;
        case eProjectProjectPv2:
        case eProjectAuswertung:
        case eProjectAuswertungNotiz:
        case eProjectLabelNotiz:
        case eProjectVorlageNotiz:
            if (isam) SetAutoKey_(h, 1, kAutore, TreiberTyp);
            break;
        case eProjectLabel:
            // InitFlush runs before the label repair.
            InitFlush(t, true, TreiberTyp);
            Korrektur(eDBKorrekturStartImmer, {eProjectLabel}, TreiberTyp, TreiberLocal);
            break;
        case eProjectLabelVorlage:
            Korrektur(eDBKorrekturStartImmer, {eProjectLabelVorlage}, TreiberTyp, TreiberLocal);
            break;
        case eProjectLabelBsp:
            Korrektur(eDBKorrekturStartImmer, {eProjectLabelBsp}, TreiberTyp, TreiberLocal);
            break;
        case eProjectLabelTemp:
            // When ISAM finds no first record, the buffer's autore is set to 0 if the holder has a
            // buffer.
            if (isam && t && !t->trErste(1, eDBLimit1, QString()))
                if (ByteRecord* b = t->trGetPRec(false)) b->setI32(kAutore, 0);
            break;
        default:
            break;
        }
    }
    return true;
}

bool ToDatProject::Open(enumsetProject was, TdbTreiber*& TreiberLocal, uint8_t Nr, enumTreiberTyp TreiberTyp)
{
    // Either project flag opens the project table, and the temporary flag opens it as
    // eProjectProjectTemp; temp reaches every kind but changes only the project table's group.
    const bool temp = was.contains(eProjectProjectTemp);
    for (enumProject e : kOeffnen) {
        const bool dabei = e == eProjectProject ? (was.contains(eProjectProject) || temp) : was.contains(e);
        if (!dabei) continue;
        if (!oeffne(e == eProjectProject && temp ? eProjectProjectTemp : e, temp, TreiberLocal, Nr, TreiberTyp))
            return false;
    }
    return true;
}

void ToDatProject::Close(enumsetProject was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp)
{
    // Nothing is closed while the database layer of that driver type is not initialised.
    if (!DBIstInitialisiert(TreiberTyp)) return;
    for (enumProject e : kSchliessen) {
        // Either project flag closes slot 0, which the temporary projects share.
        const bool dabei = e == eProjectProject ? (was.contains(eProjectProject) || was.contains(eProjectProjectTemp))
                                                : was.contains(e);
        if (dabei) CloseTreiber(TreiberTyp, holder(e), closekomplett, TreiberLocal);
    }
}

TdbTreiber* ToDatProject::GetDB(enumProject was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal, bool)
{
    // Kinds beyond the table give null before any holder is touched.
    if (int(was) >= kAnzProjectKinds) return nullptr;
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TreiberLocal : holder(was);
    return t && t->trCheckTreiberTyp(TreiberTyp) ? t : nullptr;
}

void ToDatProject::Korrektur(enumDBKorrektur eK, enumsetProject was, enumTreiberTyp TreiberTyp, TdbTreiber*&)
{
    // A call made while another is running returns at once, and the guard struct clears the flag
    // on every way out.
    if (inKorrektur) return;
    inKorrektur = true;
    struct Ende
    {
        bool& f;
        ~Ende() { f = false; }
    } ende{inKorrektur};
    // Pass 1 for labels runs at most once per object even if the table opens again. Closing or
    // updating runs pass 2 each time, and templates and examples get pass 1 on every start.
    if (was.contains(eProjectLabel) && eK == eDBKorrekturStartImmer && !labelKorrekturGelaufen) {
        labelKorrekturGelaufen = true;
        projectKorrekturLauf(eProjectLabel, 1, TreiberTyp);
    }
    if (was.contains(eProjectLabel) && (eK == eDBKorrekturClose || eK == eDBKorrekturUpdate))
        projectKorrekturLauf(eProjectLabel, 2, TreiberTyp);
    if (was.contains(eProjectLabelBsp) && eK == eDBKorrekturStartImmer)
        projectKorrekturLauf(eProjectLabelBsp, 1, TreiberTyp);
    if (was.contains(eProjectLabelVorlage) && eK == eDBKorrekturStartImmer)
        projectKorrekturLauf(eProjectLabelVorlage, 1, TreiberTyp);
}

#include "logdb/ContestRecords.h"

#include "core/Cp1252.h"
#include "core/ToDates.h"

#include <array>
#include <charconv>
#include <iterator>

namespace contestdb {

namespace {

// The decimal text of a number, as QString::number gives it, without its detour through the locale's digits.
QString zahl(qint64 v)
{
    char ziffern[24];
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, v).ptr;
    // The digits are ASCII: the short texts kept by the code page share the text of a number written a moment ago.
    return cp1252::decodeGemerkt(ziffern, qsizetype(ende - ziffern));
}

// One 8-bit character as a column text: empty for #0.
QString zeichenText(uint8_t c)
{
    // Made once per character, so that a saved QSO's one-character columns share their texts.
    static const std::array<QString, 256> texte = [] {
        std::array<QString, 256> t;
        for (int i = 1; i < 256; ++i)
            t[size_t(i)] = QString(cp1252::toChar(uint8_t(i)));
        return t;
    }();
    return texte[c];
}

const KeyDef kKopfKeys[] = {
    {"Typ,Name", 26, true}, {"Typ,DatumVon", 5, true}, {"Nummer AUTOKEY", 5, false},
    {"_InArbeit", 1, true}, {"Name", 25, true},
};

const KeyDef kContLogKeys[] = {
    {"Datum,Zeit", 8, true},
    {"Call,Datum,Zeit", 22, true},
    {"Loc,Datum,Zeit", 14, true},
    {"Nummer AUTOKEY", 5, false},
    {"DXCC", 6, true},
    {"Call", 14, true},
    {"sel", 1, true},
    {"Bandcode,wagBandNrIntern", 6, true},
    {"Bandcode,Call,Mode", 21, true},
    {"Bandcode,DXCC", 7, true},
    {"Bandcode,wagBandNr DESC", 6, true},
    {"Bandcode,wagBandNrIntern DESC", 6, true},
    {"wagNummer", 5, true},
    {"Bandcode,District", 2, true},
    {"Bandcode,SDOK", 2, true},
    {"District,SDOK", 2, true},
    {"Bandcode,SD", 2, true},
    {"DOK1,DOK2", 8, true},
    {"CMulti", 6, true},
    {"Call2", 6, true},
    {"Bandcode,DOK1,DOK2", 9, true},
    {"Bandcode,Prefix", 7, true},
    {"Bandcode,Loc", 7, true},
    {"Mode,ModeNr DESC", 6, true},
    {"Bandcode,WAZ_USStaat", 3, true},
    {"WAZ_USStaat", 2, true},
    {"Bandcode,Call2", 7, true},
    {"Prefix", 6, true},
};

QString selText(uint8_t selektiert)
{
    return selektiert == 1 ? QStringLiteral("1") : QStringLiteral(" ");
}

} // namespace

QString tabellenName(enumContest art, int nummer)
{
    // The name of the log's QSO table is asked for by every look-up of a check: the last one is kept.
    static thread_local int letzteNummer = -1;
    static thread_local QString letzterName;
    if (art == enumContest::eContestQSO || art == enumContest::eContestQSO2) {
        if (nummer != letzteNummer || letzterName.isEmpty()) {
            letzterName = QStringLiteral("PVLK") + QStringLiteral("%1").arg(nummer, 4, 10, QLatin1Char('0'));
            letzteNummer = nummer;
        }
        return letzterName;
    }
    const QString nr = QStringLiteral("%1").arg(nummer, 4, 10, QLatin1Char('0'));
    switch (art) {
    case enumContest::eContestKopf:
        return QStringLiteral("PVKK");
    case enumContest::eContestKopfZus:
        return QStringLiteral("PVKZ");
    case enumContest::eContestQSO:
    case enumContest::eContestQSO2:
        return QStringLiteral("PVLK") + nr;
    case enumContest::eContestQSO99:
        return QStringLiteral("QUMK") + nr;
    case enumContest::eContestQSOTemp:
        return QStringLiteral("PVLKTEMP");
    }
    return {};
}

int satzGroesse(enumContest art)
{
    switch (art) {
    case enumContest::eContestKopf:
        return TContestKopf::Size;
    case enumContest::eContestKopfZus:
        return TContestKopfZus::Size;
    case enumContest::eContestQSO:
    case enumContest::eContestQSO2:
    case enumContest::eContestQSOTemp:
        return TContLog::Size;
    case enumContest::eContestQSO99:
        return TContLog99::Size;
    }
    return 0;
}

QStringList spaltenListe(enumContest art)
{
    switch (art) {
    case enumContest::eContestKopf:
        return {"Typ:ansichar:KEY",   "Name:string:KEY",    "DatumVon:longint:KEY",
                "Nummer:longint:KEY", "_InArbeit:byte:KEY", "Rec:BLOB:"};
    case enumContest::eContestKopfZus:
        return {"Nummer:longint:KEY", "Rec:BLOB:"};
    case enumContest::eContestQSO:
    case enumContest::eContestQSO2:
    case enumContest::eContestQSOTemp:
        return {"Datum:longint:KEY",
                "Zeit:longint:KEY",
                "Call:string:KEY",
                "Loc:string:KEY",
                "Nummer:longint:KEY",
                "DXCC:string:KEY",
                "sel:ansichar:KEY",
                "Bandcode:ansichar:KEY",
                "wagBandNrIntern:longint:KEY",
                "Mode:string:KEY",
                "wagBandNr:longint:KEY",
                "wagNummer:longint:KEY",
                "District:ansichar:KEY",
                "SDOK:ansichar:KEY",
                "SD:ansichar:KEY",
                "DOK1:string:KEY",
                "DOK2:string:KEY",
                "CMulti:string:KEY",
                "Call2:string:KEY",
                "Prefix:string:KEY",
                "ModeNr:longint:KEY",
                "WAZ_USStaat:string:KEY",
                "DatumS:string[10]",
                "ZeitS:string[5]",
                "RSTr:string",
                "RSTs:string",
                "DOK:string",
                "Rec:BLOB:"};
    case enumContest::eContestQSO99:
        return {"Datum:longint:KEY",     "Zeit:longint:KEY",       "Call:string:KEY",
                "Loc:string:KEY",        "Nummer:longint:KEY",     "DXCC:string:KEY",
                "sel:ansichar:KEY",      "Bandcode:ansichar:KEY",  "wagBandNrIntern:longint:KEY",
                "Mode:string:KEY",       "wagBandNr:longint:KEY",  "wagNummer:longint:KEY",
                "District:ansichar:KEY", "SDOK:ansichar:KEY",      "SD:ansichar:KEY",
                "DOK1:string:KEY",       "DOK2:string:KEY",        "Call2:string:KEY",
                "Prefix:string:KEY",     "WAZ_USStaat:string:KEY", "Rec:BLOB:"};
    }
    return {};
}

QStringList KeyDef::spalten() const
{
    QStringList s;
    for (const QString& sp : QString::fromLatin1(ausdruck).split(QLatin1Char(',')))
        s << sp.trimmed();
    return s;
}

QList<KeyDef> schluessel(enumContest art)
{
    QList<KeyDef> r;
    switch (art) {
    case enumContest::eContestKopf:
        for (const KeyDef& k : kKopfKeys)
            r.append(k);
        break;
    case enumContest::eContestKopfZus:
        r.append({"Nummer", 5, false});
        break;
    case enumContest::eContestQSO:
    case enumContest::eContestQSO2:
        for (const KeyDef& k : kContLogKeys)
            r.append(k);
        break;
    case enumContest::eContestQSO99:
        for (int i = 0; i < 18; ++i)
            r.append(kContLogKeys[i]);
        break;
    case enumContest::eContestQSOTemp:
        r.append({"Nummer AUTOKEY", 5, false});
        break;
    }
    return r;
}

int hauptSchluessel(enumContest art)
{
    switch (art) {
    case enumContest::eContestKopf:
        return 3;
    case enumContest::eContestKopfZus:
        return 1;
    case enumContest::eContestQSO:
    case enumContest::eContestQSO99:
    case enumContest::eContestQSO2:
        return 4;
    case enumContest::eContestQSOTemp:
        return 1;
    }
    return 0;
}

QString spalte(const Spalten& s, const QString& name)
{
    for (const auto& p : s)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) return p.second;
    return {};
}

namespace {
// The row's number column decides the record's number; an absent or unreadable column leaves it alone.
void nummerAusSpalte(int32_t& nummer, const Spalten& s)
{
    bool ok = false;
    const int v = spalte(s, QStringLiteral("Nummer")).trimmed().toInt(&ok);
    if (ok) nummer = v;
}
} // namespace

Spalten kopfSpaltenSchreiben(const TContestKopf& k)
{
    // A stored header (number set) whose type byte is #0 is the general VHF contest "0"; a new one has none yet.
    const QString typ = (k.typ() == 0 && k.Nummer() != 0) ? QStringLiteral("0") : zeichenText(k.typ());
    return {{QStringLiteral("Nummer"), zahl(k.Nummer())},
            {QStringLiteral("DatumVon"), zahl(k.DatumVon())},
            {QStringLiteral("Typ"), typ},
            {QStringLiteral("_InArbeit"), zahl(k._InArbeit())},
            {QStringLiteral("Name"), k.Name()}};
}

void kopfSpaltenLesen(TContestKopf& k, const Spalten& s)
{
    int32_t n = k.Nummer();
    nummerAusSpalte(n, s);
    k.setNummer(n);
}

Spalten kopfZusSpaltenSchreiben(const TContestKopfZus& z)
{
    return {{QStringLiteral("Nummer"), zahl(z.Nummer())}};
}

void kopfZusSpaltenLesen(TContestKopfZus& z, const Spalten& s)
{
    int32_t n = z.Nummer();
    nummerAusSpalte(n, s);
    z.setNummer(n);
}

uint8_t sdZeichen(uint8_t district, uint8_t sdok)
{
    if (district != 0) return district;
    if (sdok != 0 && sdok != ' ') return sdok;
    return 0;
}

Spalten contLogSpaltenSchreiben(const TContLog& q)
{
    // Every saved QSO writes the same columns in the same order: the list is kept and only its texts change, so
    // a save does not allocate a new list of 27 columns (a caller that still holds the last list keeps its own
    // copy, as the list is shared on write).
    static const QString namen[] = {QStringLiteral("Datum"),       QStringLiteral("Zeit"),
                                    QStringLiteral("Nummer"),      QStringLiteral("wagBandNrIntern"),
                                    QStringLiteral("wagBandNr"),   QStringLiteral("wagNummer"),
                                    QStringLiteral("ModeNr"),      QStringLiteral("Call"),
                                    QStringLiteral("Loc"),         QStringLiteral("DXCC"),
                                    QStringLiteral("Mode"),        QStringLiteral("DOK1"),
                                    QStringLiteral("DOK2"),        QStringLiteral("CMulti"),
                                    QStringLiteral("Call2"),       QStringLiteral("Prefix"),
                                    QStringLiteral("WAZ_USStaat"), QStringLiteral("Bandcode"),
                                    QStringLiteral("District"),    QStringLiteral("SDOK"),
                                    QStringLiteral("sel"),         QStringLiteral("SD"),
                                    QStringLiteral("DatumS"),      QStringLiteral("ZeitS"),
                                    QStringLiteral("RSTr"),        QStringLiteral("RSTs"),
                                    QStringLiteral("DOK")};
    constexpr qsizetype anzahl = qsizetype(std::size(namen));
    QString werte[anzahl] = {zahl(q.Datum()),
                             zahl(q.Zeit()),
                             zahl(q.Nummer()),
                             zahl(q.wagBandNrIntern_alt()),
                             zahl(q.NrAufBand()),
                             zahl(q.lfdNummer()),
                             zahl(q.NrAufMode()),
                             q.CALL(),
                             q.LOC_(),
                             q.DXCC(),
                             q.Mode(),
                             q.DOK1(),
                             q.DOK2(),
                             q.CMulti(),
                             q.Call2(),
                             q.Prefix(),
                             q.WAZ_USStaat(),
                             zeichenText(q.Bandcode()),
                             zeichenText(q.District()),
                             zeichenText(q.SDOK()),
                             selText(q.selektiert()),
                             zeichenText(sdZeichen(q.District(), q.SDOK())),
                             datumText(q.Datum()),
                             zeitText(q.Zeit()),
                             q.RSTr(),
                             q.RSTs(),
                             q.DOK1() + q.DOK2()};
    static thread_local Spalten liste;
    if (liste.size() != anzahl) {
        liste.clear();
        for (const QString& n : namen)
            liste.append({n, QString()});
    }
    for (qsizetype i = 0; i < anzahl; ++i)
        liste[i].second = std::move(werte[i]);
    return liste;
}

void contLogSpaltenLesen(TContLog& q, const Spalten& s)
{
    int32_t n = q.Nummer();
    nummerAusSpalte(n, s);
    q.setNummer(n);
    // A QSO stored without its day number gets it back from the date text of its row.
    if (q.Datum() == 0) {
        const QString ds = spalte(s, QStringLiteral("DatumS"));
        if (!ds.isEmpty()) q.setDatum(datumAusText(ds));
    }
}

Spalten contLog99SpaltenSchreiben(const TContLog99& q)
{
    return {{QStringLiteral("Datum"), zahl(q.Datum())},
            {QStringLiteral("Zeit"), zahl(q.Zeit())},
            {QStringLiteral("Nummer"), zahl(q.Nummer())},
            {QStringLiteral("wagBandNrIntern"), zahl(q.wagBandNrIntern())},
            {QStringLiteral("wagBandNr"), zahl(q.NrAufBand())},
            {QStringLiteral("wagNummer"), zahl(q.lfdNummer())},
            {QStringLiteral("Call"), q.CALL()},
            {QStringLiteral("Loc"), q.LOC()},
            {QStringLiteral("DXCC"), q.DXCC()},
            {QStringLiteral("Mode"), q.Mode()},
            {QStringLiteral("DOK1"), q.DOK1()},
            {QStringLiteral("DOK2"), q.DOK2()},
            {QStringLiteral("Call2"), q.Call2()},
            {QStringLiteral("Prefix"), q.Prefix()},
            {QStringLiteral("WAZ_USStaat"), q.WAZ()},
            {QStringLiteral("Bandcode"), zeichenText(q.Bandcode())},
            {QStringLiteral("District"), zeichenText(q.District())},
            {QStringLiteral("SDOK"), zeichenText(q.SDOK())},
            {QStringLiteral("sel"), selText(q.selektiert())},
            {QStringLiteral("SD"), zeichenText(sdZeichen(q.District(), q.SDOK()))}};
}

void contLog99SpaltenLesen(TContLog99& q, const Spalten& s)
{
    int32_t n = q.Nummer();
    nummerAusSpalte(n, s);
    q.setNummer(n);
}

// The column texts come from the program's date helpers, which work before the global date object exists.
QString datumText(int32_t tag)
{
    // The QSOs of a log share a few days: the text of the last day asked for is kept (the date helpers hold no
    // state of their own, so the same day always gives the same text).
    static thread_local int32_t letzterTag = -1;
    static thread_local QString letzterText;
    if (tag != letzterTag || letzterText.isEmpty()) {
        letzterText = ToDates::current().DateToDateString(tag, VDefDatum);
        letzterTag = tag;
    }
    return letzterText;
}

int32_t datumAusText(const QString& s)
{
    return ToDates::current().DateStringToDate(s, VDefDatum);
}

QString zeitText(int32_t sekunden)
{
    // A time of the day is written here directly as "hh:mm"; anything else (no time, beyond a day) goes through
    // the date helpers.
    if (sekunden < 0 || sekunden >= 86400)
        return ToDates::current().TimeToTimeString(sekunden, QStringLiteral("hh:mm"));
    const int stunden = sekunden / 3600;
    const int minuten = (sekunden % 3600) / 60;
    const char text[5] = {char('0' + stunden / 10), char('0' + stunden % 10), ':', char('0' + minuten / 10),
                          char('0' + minuten % 10)};
    return QString::fromLatin1(text, 5);
}

} // namespace contestdb

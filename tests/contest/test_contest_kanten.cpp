// The edge cases of the contest definitions as one table: contest code, participation kind and header or
// station variant on the left, the expected record fields on the right.
#include "contest/ContestDefinitionen.h"
#include "contest/ContestFkt.h"
#include "logdb/ContestRecords.h"
#include "refdata/ToBaender.h"
#include "support/KopfImSpeicher.h"
#include "support/ScopedGlobal.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives TContestFkt::InitContestRec through a table of contest codes, participation kinds and
// header variants, then compares chosen fields of each resulting TContestRec with expected texts.
// Each row starts from the default Variante and changes a few fields through mit. felder copies
// the variant into a NurKopf header, fixes the environment through umgebung, builds a fresh record
// and turns its arrays, sets and flags into a map of strings. Only the keys a row names are
// compared, so a row states just the fields its edge case is about. Further tests feed whole
// headers through fuelleMitKopf to check the station file read for 'v' and the gapped DOK list of
// 'e', and they check TContestFkt::DLTeilnehmer directly. The tests that build records point the
// global band table oBaender at a local ToBaender when none is set.
struct Variante
{
    // Every row gets these defaults unless its mit lambda changes them, so expectations such as P2
    // "G01" for 'C' kind 1 come from this DOK.
    QString dok = "G01";
    // Handed to setODX as an int. The expected texts show how codes format it: 7 becomes "07" for
    // 'P' and '.', 42 becomes "00042" for 'm', 1234 stays "1234", and -1 becomes "XX", "99" or ""
    // depending on the code.
    int odx = 0;
    QString ldk = "K";
    QString plz = "50667";
    // Goes into setstdeigenbau_ukwrstsnichtsperren. For 'Z' kind 1, true gives P3 "IPA" and a
    // fourth report column, while the default false leaves P3 empty.
    bool eigenbau = false;
    // When it is left empty, setDatumVon is never called and the code decides the date: 'N' shows
    // the environment's day, while '2' leaves datumvon empty.
    QString datumVon; // empty: the header has no date
    // Several codes take only part of this name. 'r' uses the first word, and a name with a
    // leading space gives an empty P2.
    QString name = "Hannelore Musterfrau";
    QString ort = "50667 Köln";
    // Only header calls set through mit reach the record. The 'W', 'X', 't' and code 8 rows vary
    // it to test the German and foreign branches.
    QString call; // the header's call
    QString odxLoc;
    QString mloc;
    int nummer = 0;
    // A folder that does not exist, so a code that reads a station file ('v') finds none and
    // leaves its preset empty.
    QString programmOrdner = "/nicht/vorhanden/";
};

// A header table that finds no stored header and writes nothing back.
struct NurKopf : KopfImSpeicher
{
    NurKopf() { gelingt = false; }
};

// Lists the members of a TByteSet as ascending decimal numbers joined by commas. A set holding 2,
// 3, 4 and 10 gives "2,3,4,10", and an empty set gives "", which rows use to assert that no
// multiplier is set.
QString menge(const TByteSet& s)
{
    QStringList l;
    for (int i = 0; i < 256; ++i)
        if (s.test(size_t(i))) l << QString::number(i);
    return l.join(',');
}

// The fields the table checks, as texts.
QMap<QString, QString> felder(QChar code, int art, const Variante& v)
{
    TContestFkt fkt;
    // The lambda captures the variant by value, so the record sees this row's name, place and
    // folder. The call comes in a plain form with a slash and a file form with an underscore. For
    // example, 'f' builds its short file name from the file form, while code 10 uses the plain
    // form.
    fkt.umgebung = [v] {
        ContestUmgebung u;
        u.eigLoc = "JO31AB";
        u.eigName = v.name;
        u.eigOrt = v.ort;
        u.callPlain = "DL1ABC/P";
        u.callDatei = "DL1ABC_P";
        u.projektCall = "DK0PRJ";
        u.programmVerzeichnis = v.programmOrdner;
        u.heute = QDate(2024, 5, 17);
        return u;
    };
    // Language switching does nothing here, so no row depends on a language.
    fkt.setzeSprache = [](uint8_t) {};
    NurKopf t;
    // The kind is cast to uint8_t; rows use kinds 0 to 15.
    t.kopf.setTeilnahmeart(uint8_t(art));
    t.kopf.setDOK(v.dok);
    t.kopf.setODX(v.odx);
    t.kopf.setLDK(v.ldk);
    t.kopf.setstdPLZ_ukwmodevorgabe(v.plz);
    t.kopf.setstdeigenbau_ukwrstsnichtsperren(v.eigenbau);
    t.kopf.setCall(v.call);
    t.kopf.setODXLoc(v.odxLoc);
    t.kopf.setMLOC(v.mloc);
    t.kopf.setNummer(v.nummer);
    // contestdb::datumAusText parses the text into the header's date. A header year then replaces
    // the environment's year in captions and file names, for example in the 'V' kind 1 and 'f'
    // kind 4 rows.
    if (!v.datumVon.isEmpty()) t.kopf.setDatumVon(contestdb::datumAusText(v.datumVon));
    TContestRec r;
    // A new record and a new header are built on each call, so no state carries from one row to
    // the next.
    fkt.InitContestRec(r, &t, code, false, 1);

    // Empty slots of ModeArray are skipped, so "" means the code set no mode at all.
    QStringList modes;
    for (const QString& m : r.ModeArray)
        if (!m.isEmpty()) modes << m;
    // Each band is one letter. Null characters are dropped, so "kl" means exactly two bands and ""
    // means none.
    QString baender;
    for (QChar c : r.BandArray)
        if (!c.isNull()) baender += c;
    // hinweiszeilen counts lines split by CRLF: empty text gives 0 and text with one "\r\n" gives
    // 2. distriktmulti reads all 26 slots with nulls removed. nutzezus is read back from the
    // header after the call, because InitContestRec can change it, as the '7' rows show. fenster1
    // joins the first time window's date, start and end times and its up to ten band letters.
    return {
        {"modes", modes.join(',')},
        {"bands", baender},
        {"multi", menge(r.MultiSet)},
        {"druck", menge(r.Drucken)},
        {"empf", menge(r.DruckEmpfohlen)},
        {"dupe", QString::number(int(r.Callbegrenzung))},
        {"R2", QString::number(r.ZweitRSTr)},
        {"S2", QString::number(r.ZweitRSTs)},
        {"R3", QString::number(r.DrittRSTr)},
        {"S3", QString::number(r.DrittRSTs)},
        {"R4", QString::number(r.ViertRSTr)},
        {"S4", QString::number(r.ViertRSTs)},
        {"P2", r.sZweitRSTs},
        {"P3", r.sDrittRSTs},
        {"P4", r.sViertRSTs},
        {"C2", r.RST2caption},
        {"C3", r.RST3caption},
        {"C4", r.RST4caption},
        {"M1", r.cMultiName},
        {"M2", r.cmulti2name},
        {"M3", r.cmulti3name},
        {"swl", r.SWLMode ? "1" : "0"},
        {"digimode", r.Digimode},
        {"cabband", r.CabrilloBand},
        {"cabmode", r.CabrilloMode},
        {"cabpower", r.CabrilloPower},
        {"cabop", r.CabrilloOperator},
        {"cabname", r.CabrilloName},
        {"cabassi", r.CabrilloAssi},
        {"cabtrans", r.CabrilloTransmitter},
        {"cabtime", r.CabrilloTime},
        {"hinweiszeilen", r.CabrilloHinweis.isEmpty() ? "0" : QString::number(r.CabrilloHinweis.count("\r\n") + 1)},
        {"kat2kurz", r.Kategorien[1].sdatei},
        {"nutzezus", t.kopf.NutzeZus() ? "1" : "0"},
        {"lfdnr000", r.LfdNr000 ? "1" : "0"},
        {"auswertung", r.SchalterAuswertungSichtbar ? "1" : "0"},
        {"mmpb", r.MultiMalPunkteProBand ? "1" : "0"},
        {"multipro4", QString::number(r.MultiProAbweichendMulti4)},
        {"copyright", r.copyrightcaption},
        {"kat1", r.Kategorien[0].s},
        {"kat1kurz", r.Kategorien[0].sdatei},
        {"kat1ref", QString::number(r.Kategorien[0].BandBisZeitRef)},
        {"druckcaption", r.Druckcaption},
        {"datumvon", r.DatumVon},
        {"zeitbandauto", r.ZeitBandAuto ? "1" : "0"},
        {"dokmulti1", r.DOKMultiErlaubtArray[0]},
        {"distriktmulti", QString(r.DistriktMultiErlaubtArray.data(), 26).remove(QChar())},
        {"nichtmulti", r.DOKMultiNichtErlaubt},
        {"multipro", QString::number(r.MultiPro)},
        {"hilfe", QString::number(r.Hilfeindex)},
        {"fenster1", r.BandBisZeit[0].Datumvon + " " + r.BandBisZeit[0].zeitvon + "-" + r.BandBisZeit[0].zeitbis + " " +
                         QString(r.BandBisZeit[0].band.data(), 10).remove(QChar())},
    };
}

// One table row: code and kind go straight to InitContestRec. Keys that felder produces but
// erwartet leaves out are not checked.
struct Fall
{
    QChar code;
    int art;
    Variante variante;
    QMap<QString, QString> erwartet;
};

// Builds the default Variante and then applies f, so a row can write its deviations as a lambda
// and {} stands for the plain defaults.
Variante mit(std::function<void(Variante&)> f)
{
    Variante v;
    f(v);
    return v;
}

// Shared by two 'O' rows. The kind decides how much of this name becomes P2: kind 1 takes the
// first word, kind 3 takes four characters.
const QString kMaximilian = "Maximilian Mustermann";

} // namespace

// Runs every row of the table against a freshly built record.
TEST(ContestKanten, DefinitionsGiveTheExpectedFields)
{
    ToBaender eigeneTabelle;
    // Passes the existing global band table when one is set; otherwise it passes this test's own
    // table, so InitContestRec always has a table to read.
    ScopedGlobal<ToBaender*> baender(oBaender, oBaender ? oBaender : &eigeneTabelle);

    // Rows are grouped by contest code. Control characters such as QChar(10) are codes too, so
    // failures print the code as a number.
    const QList<Fall> faelle = {
        // General VHF contest and the bands by kind.
        {'0', 1, {}, {{"modes", ""}, {"bands", ""}, {"druck", "1,2,3,4,5,6,7"}, {"R2", "0"}}},
        {'V',
         0,
         {},
         {{"modes", "CW"},
          {"bands", "ab"},
          {"cabmode", "CW"},
          {"P3", "50667"},
          {"hilfe", "500010201"},
          {"druckcaption", "MVP-Contest 2024"},
          {"fenster1", "18.03.2023 13:00:00-15:00:00 b"},
          {"zeitbandauto", "1"},
          {"dokmulti1", ""}}},
        {'V', 1, mit([](Variante& v) { v.datumVon = "18.03.2023"; }), {{"druckcaption", "MVP-Contest 2023"}}},
        {'V', 6, {}, {{"modes", "SSB,CW,FM,PR"}, {"bands", "kl"}, {"R3", "6"}, {"P3", "JO31AB"}, {"cabmode", "MIXED"}}},
        {'V', 8, {}, {{"dokmulti1", "MCM"}, {"distriktmulti", "V"}, {"bands", "abkl"}}},
        {'V', 9, {}, {{"swl", "1"}, {"P2", ""}, {"P3", ""}, {"modes", "SSB,CW,DIGITAL"}}},
        {'B',
         4,
         {},
         {{"swl", "1"},
          {"bands", "bckl"},
          {"R3", "6"},
          {"P2", ""},
          {"nichtmulti", "G01"},
          {"hilfe", "500010301"},
          {"kat1ref", "1"},
          {"distriktmulti", "AP"}}},
        {'D', 0, {}, {{"R2", "7"}, {"C2", "Nr"}, {"P3", "G01"}, {"M3", "Callmulti"}, {"multi", "2,3,4,10"}}},
        {'q', 0, {}, {{"P3", "A"}, {"P4", "Hannelore"}, {"modes", "CW"}, {"bands", "b"}, {"dupe", "9"}}},
        {'q', 7, mit([](Variante& v) { v.odx = 70; }), {{"P3", "C"}, {"P4", "Hannelore/70"}, {"bands", "c"}}},
        {'H', 6, {}, {{"cabop", "MULTI-OP"}, {"S2", "7"}, {"R2", "8"}, {"P2", ""}, {"M1", "Area"}, {"M2", ""}}},
        {'H', 7, {}, {{"swl", "1"}, {"S2", "8"}, {"druck", "1,2,4,5,6,7,9,10"}}},
        {'E',
         2,
         mit([](Variante& v) { v.name = "Hannelore"; }),
         {{"P3", "Hannelore"}, {"multi", "2,3,5,9,14"}, {"empf", "5,6"}, {"bands", "kl"}, {"multipro", "1"}}},
        {'F', 3, {}, {{"cabband", "2M"}, {"R3", "6"}, {"M2", "Loc"}, {"multi", "4"}}},
        {'J', 2, {}, {{"multi", "2,3,4,5"}, {"M3", "Loc"}, {"cabband", "2M"}}},
        {'R', 0, {}, {{"modes", ""}, {"bands", ""}, {"dupe", "2"}, {"R2", "4"}}},
        {'R', 1, {}, {{"bands", "k"}, {"multi", "4,6,10"}, {"cabband", "2M"}, {"C3", "Loc"}}},
        {'R', 2, {}, {{"dupe", "0"}, {"bands", "l"}}},
        {'5', 3, {}, {{"modes", "DIGITAL"}, {"bands", "bcegijkl"}, {"P2", "50"}, {"druck", "3,4,5,6"}}},
        {'P', 1, mit([](Variante& v) { v.odx = -1; }), {{"P2", "XX"}, {"multi", ""}}},
        {'P', 1, mit([](Variante& v) { v.odx = 7; }), {{"P2", "07"}}},
        {'G', 6, {}, {{"bands", "lmnopqst"}, {"cabband", "ALL"}, {"R3", "6"}}},
        {'N', 1, {}, {{"datumvon", "17.05.2024"}, {"multi", "5"}}},
        {'S', 5, {}, {{"swl", "1"}, {"dupe", "0"}, {"cabmode", "CW"}}},
        {'T',
         9,
         {},
         {{"R2", "0"},
          {"S2", "0"},
          {"C2", ""},
          {"P2", ""},
          {"multi", ""},
          {"M1", ""},
          {"digimode", "FT4"},
          {"modes", "DIGITAL"}}},
        {'T', 7, {}, {{"dupe", "9"}, {"cabband", "ALL"}, {"bands", "mnopqs"}}},
        {'T', 1, {}, {{"dupe", "10"}, {"cabband", "80M"}, {"cabmode", "CW"}, {"digimode", ""}}},
        {'L', 9, {}, {{"cabband", "ALL"}, {"cabmode", "MIXED"}, {"multipro", "3"}}},
        {'U', 5, {}, {{"zeitbandauto", "0"}, {"P3", "JO31"}, {"multi", "4,5"}}},
        {'U', 1, {}, {{"zeitbandauto", "1"}}},
        // Kinds above the highest an entry handles: no bands, no modes.
        {'Z', 7, {}, {{"modes", ""}, {"bands", ""}, {"dupe", "8"}}},
        {'C', 6, {}, {{"modes", ""}, {"bands", ""}}},
        {'K', 9, {}, {{"modes", ""}, {"bands", ""}, {"cabband", ""}}}, // only kinds 0 to 8 set it
        {'I', 3, {}, {{"modes", ""}, {"bands", ""}}},
        {'O', 15, {}, {{"modes", ""}, {"bands", ""}}},
        {'O', 0, {}, {{"modes", "CW"}, {"bands", "cb"}}},
        // Header variants.
        {'C', 1, mit([](Variante& v) { v.dok = ""; }), {{"S2", "7"}, {"R2", "4"}, {"C2", "Nr"}, {"P2", ""}}},
        {'C', 1, {}, {{"S2", "4"}, {"C2", "DOK"}, {"P2", "G01"}, {"zeitbandauto", "1"}}},
        {'Q', 1, mit([](Variante& v) { v.dok = ""; }), {{"S2", "7"}, {"C2", "DOK"}, {"P2", ""}}},
        {'Q', 4, {}, {{"S2", "4"}, {"C2", "DOK"}, {"P2", "JO31AB"}, {"R3", "6"}, {"C3", "LOC"}, {"S3", "0"}}},
        {'Q', 1, {}, {{"kat1kurz", "A: KW SSB"}, {"P2", "G01"}}},
        {'1', 1, mit([](Variante& v) { v.dok = ""; }), {{"S3", "0"}, {"P3", ""}, {"R3", "4"}}},
        {'1', 0, {}, {{"modes", ""}, {"cabmode", ""}, {"cabpower", ""}, {"bands", "i"}, {"R2", "7"}, {"S3", "4"}}},
        {'1', 4, {}, {{"modes", "CW"}, {"cabpower", "HIGH"}, {"cabmode", "CW"}}},
        {'!', 1, mit([](Variante& v) { v.dok = ""; }), {{"P3", "NM"}}},
        {'!', 4, {}, {{"P3", "G01"}, {"modes", "CW"}, {"multi", "10,22"}}},
        {QChar(10), 1, mit([](Variante& v) { v.odx = -1; }), {{"P3", "XX"}, {"cabband", "80M"}}},
        {QChar(10), 1, mit([](Variante& v) { v.odx = 5; }), {{"P3", "05"}, {"kat1kurz", "BUG2024-DL1ABC/P"}}},
        {'f', 1, {}, {{"P3", ""}, {"kat1kurz", "HNYC2024-DL1ABC_P"}, {"cabpower", "1"}}},
        {'f',
         4,
         mit([](Variante& v) {
             // A four-digit ODX appears unpadded as P3. The header year from datumVon replaces the
             // environment's year in the short file name of the first category.
             v.odx = 1234;
             v.datumVon = "01.01.2023";
         }),
         {{"P3", "1234"}, {"kat1kurz", "HNYC2023-DL1ABC_P"}, {"swl", "1"}, {"cabpower", "4"}}},
        {'A',
         0,
         mit([](Variante& v) { v.datumVon = "03.10.2023"; }),
         {{"kat1kurz", "DTC2024-DL1ABC/P"},
          {"cabpower", "QRP"},
          {"R2", "17"},
          {"S2", "0"},
          {"P2", "K"},
          {"druckcaption", "Deutscher Telegraphie-Contest 2023"}}},
        {'A', 2, {}, {{"cabpower", "LOW"}}},
        {'Y', 5, mit([](Variante& v) { v.odx = 2; }), {{"swl", "1"}, {"modes", "CW"}, {"bands", "b"}}},
        {'Y', 3, {}, {{"swl", "0"}, {"P3", "JO31"}, {"multi", "4,5"}, {"distriktmulti", "Z"}}},
        {'O',
         1,
         mit([](Variante& v) {
             // With a five-letter DOK, 'O' fills P2 from the name; kind 1 keeps the first word
             // whole.
             v.dok = "ABCDE";
             v.name = kMaximilian;
         }),
         {{"P2", "Maximilian"}}},
        {'O',
         3,
         mit([](Variante& v) {
             // Kind 3 cuts the name to its first four characters and puts the full locator into
             // P4.
             v.dok = "ABCDE";
             v.name = kMaximilian;
         }),
         {{"P2", "Maxi"}, {"P4", "JO31AB"}}},
        {'O',
         8,
         mit([](Variante& v) {
             // Kind 8 cuts a single-word name of twelve letters to eleven characters.
             v.dok = "ABCDE";
             v.name = "Maximilianus";
         }),
         {{"P2", "Maximilianu"}}},
        {'l', 1, {}, {{"P3", "Hannelore Köln"}, {"S3", "0"}, {"cabband", "80M"}}},
        {'l',
         1,
         mit([](Variante& v) {
             // With name and place already short, the result equals the default row's "first word
             // of the name, place without its postal code", showing that both parts are trimmed.
             v.name = "Hannelore";
             v.ort = "Köln";
         }),
         {{"P3", "Hannelore Köln"}}},
        {'l', 5, {}, {{"cabband", "-"}, {"bands", ""}}},
        {'Z',
         1,
         mit([](Variante& v) { v.eigenbau = true; }),
         {{"P3", "IPA"}, {"R4", "12"}, {"S4", "0"}, {"C4", "US-State"}}},
        {'Z', 1, {}, {{"P3", ""}}},
        {'o',
         3,
         {},
         {{"swl", "1"}, {"bands", "klmnopq"}, {"dupe", "4"}, {"distriktmulti", "ABCDEFGHIKLMNOPQRSTUVWXYZ"}}},
        {'3', 2, {}, {{"swl", "1"}, {"dokmulti1", "1N"}, {"distriktmulti", "N"}}},
        {'2', 1, {}, {{"datumvon", ""}, {"P3", "JO31"}}},

        // Second block, continued.
        {'6', 0, {}, {{"cabpower", "LOW"}, {"P2", "NM"}, {"C2", ""}, {"modes", "CW"}}},
        {'6', 3, mit([](Variante& v) { v.odx = 1234; }), {{"cabpower", "QRP"}, {"P2", "1234"}}},
        {'6', 4, {}, {{"cabpower", "HIGH"}, {"kat1ref", "1"}}},
        {'7',
         0,
         {},
         {{"modes", "SSB"}, {"M2", "DIG"}, {"cabmode", "SSB"}, {"P2", ""}, {"multipro4", "1"}, {"nutzezus", "1"}}},
        {'7',
         3,
         {},
         {{"multi", "16"}, {"druck", "1,2,5,6,9,13"}, {"C3", ""}, {"R3", "6"}, {"P3", "JO31AB"}, {"M1", "DIG"}}},
        {'7', 4, {}, {{"C3", "LOC"}, {"bands", "l"}}},
        {'7', 5, {}, {{"cabname", "FRÜHJAHRS-CONTEST"}, {"cabband", "80M"}, {"modes", "CW,SSB"}}},
        {'7', 7, {}, {{"modes", ""}, {"bands", ""}, {"nutzezus", "1"}, {"cabname", "DIG QSO-PARTY"}}},
        {'8',
         0,
         {},
         {{"P3", "A"},
          {"bands", "k"},
          {"kat1kurz", "VHFUHF202405-DL1ABC_P_VHF"},
          {"kat2kurz", "VHFUHF202405-DL1ABC_P_UHF"}}},
        {'8', 7, {}, {{"P3", ""}, {"bands", ""}, {"modes", "CW"}}},
        {QChar(12), 2, {}, {{"kat2kurz", "Einsteiger-202405-DL1ABC_P_UHF"}, {"bands", "k"}}},
        {'s', 0, {}, {{"P3", "A"}, {"mmpb", "1"}}},
        {'s', 2, {}, {{"P3", "B"}}},
        {'w', 0, {}, {{"P4", "NM"}, {"cabmode", ""}, {"cabpower", ""}, {"P3", ""}}},
        {'w', 2, mit([](Variante& v) { v.odx = 3; }), {{"P4", "3"}, {"P3", "QRP"}, {"cabpower", "QRP"}}},
        {'m', 1, mit([](Variante& v) { v.odx = 42; }), {{"P2", "00042"}, {"C2", "Teiln.Nr."}}},
        {'m', 1, {}, {{"P2", ""}}},
        {'4', 1, mit([](Variante& v) { v.odx = -1; }), {{"P2", ""}, {"P3", "JO31"}, {"multipro", "1"}}},
        {'9', 0, {}, {{"cabassi", ""}, {"cabpower", ""}, {"cabop", ""}, {"modes", "CW,SSB"}}},
        {'9', 5, {}, {{"cabassi", "ASSISTED"}, {"cabpower", "QRP"}, {"cabop", "MULTI-OP"}, {"hinweiszeilen", "2"}}},
        {'a', 0, {}, {{"modes", ""}, {"bands", ""}, {"dokmulti1", "BY"}, {"distriktmulti", "R"}, {"cabband", ""}}},
        {'a', 7, {}, {{"bands", "m"}, {"cabband", "1.2G"}, {"cabmode", "MIXED"}}},
        {'a', 9, {}, {{"modes", ""}, {"bands", ""}}},
        {'b', 4, {}, {{"P3", ""}, {"C3", "Klasse"}}},
        {'b', 0, {}, {{"P3", ""}}},
        {'d', 8, {}, {{"modes", ""}, {"bands", ""}}},
        {'d', 7, {}, {{"modes", "DIGITAL"}, {"bands", "b"}}},
        // Third block.
        {'e',
         0,
         {},
         {{"modes", ""},
          {"bands", ""},
          {"kat1", "Sektion A - 144MHz"},
          {"fenster1", "22.04.2023 12:00:00-14:30:00 k"},
          {"distriktmulti", "EHIMV"},
          {"P3", "JO31"},
          {"P4", "G01"}}},
        {'h',
         7,
         {},
         {{"modes", ""},
          {"bands", ""},
          {"kat1kurz", "DK0PRJ-G01"},
          {"copyright", "Zorin RLP-Woche Version 2023-4.0 (c) 2022 Quenmark"}}},
        {'h', 1, mit([](Variante& v) { v.dok = ""; }), {{"kat1kurz", "DK0PRJ-"}}},
        {'h', 2, {}, {{"cabband", "80M"}, {"cabmode", "CW"}}},
        {'n', 2, {}, {{"bands", "b"}, {"swl", "1"}}},
        {'n', 5, {}, {{"bands", "k"}, {"swl", "1"}}},
        {'n', 6, {}, {{"bands", "l"}, {"swl", "1"}}},
        {'i', 4, {}, {{"cabop", "MULTI-OP"}}},
        {'i', 5, {}, {{"cabop", "SINGLE-OP"}}},
        {'i', 2, mit([](Variante& v) { v.odxLoc = "123"; }), {{"modes", "CW"}, {"cabmode", "CW"}, {"P2", "123"}}},
        {'W',
         1,
         mit([](Variante& v) {
             // A foreign call without a DOK gives 'W' kind 1 an empty P2, the district multiplier
             // name, multipliers 18 and 21, and a visible evaluation switch.
             v.call = "F5ABC";
             v.dok = "";
         }),
         {{"R2", "4"}, {"S2", "4"}, {"P2", ""}, {"M1", "Distrikt"}, {"multi", "18,21"}, {"auswertung", "1"}}},
        {'W',
         5,
         mit([](Variante& v) { v.call = "DL1ABC"; }),
         {{"R2", "7"}, {"S2", "0"}, {"P2", "G01"}, {"M1", "DXCC"}}},
        {'W',
         5,
         mit([](Variante& v) {
             // For 'W' kind 5, a German call without a DOK gives the placeholder "NM", while the
             // same call with the default DOK gives "G01".
             v.call = "DL1ABC";
             v.dok = "";
         }),
         {{"P2", "NM"}}},
        {'W', 8, {}, {{"hinweiszeilen", "2"}, {"cabop", "MULTI-OP"}}},
        {'X', 1, mit([](Variante& v) { v.call = "DH1ABC"; }), {{"S2", "4"}, {"P2", "G01"}}},
        {'X', 1, mit([](Variante& v) { v.call = "DJ1ABC"; }), {{"S2", "4"}}},
        {'X', 1, mit([](Variante& v) { v.call = "DI1ABC"; }), {{"S2", "7"}, {"P2", "G01"}}},
        {'X', 1, mit([](Variante& v) { v.call = "DS1ABC"; }), {{"S2", "7"}}},
        {'t', 1, mit([](Variante& v) { v.call = "D1ABC"; }), {{"S2", "7"}}},
        {'t',
         1,
         mit(
             [](Variante& v) {
                 // 't' marks a foreign call without a DOK with "NM". Code 8 below gives an empty
                 // P2 for the same header.
                 v.call = "F5ABC";
                 v.dok = "";
             }),
         {{"S2", "7"}, {"P2", "NM"}}},
        {'t', 1, mit([](Variante& v) { v.call = "F"; }), {{"S2", "4"}}},
        {QChar(8),
         1,
         mit(
             [](Variante& v) {
                 // Code 8 answers a foreign call without a DOK with an extra multiplier 22 and the
                 // LfdNr000 flag.
                 v.call = "F5ABC";
                 v.dok = "";
             }),
         {{"S2", "7"}, {"P2", ""}, {"multi", "18,21,22"}, {"lfdnr000", "1"}}},
        {QChar(8),
         1,
         mit(
             [](Variante& v) {
                 // The same foreign call with a DOK switches S2 to 4 and shows the DOK as P2.
                 v.call = "F5ABC";
                 v.dok = "X12";
             }),
         {{"S2", "4"}, {"P2", "X12"}}},
        {QChar(8),
         1,
         mit(
             [](Variante& v) {
                 // A German call without a DOK gets "NM" and adds multiplier 1 to the set.
                 v.call = "DL1ABC";
                 v.dok = "";
             }),
         {{"S2", "4"}, {"P2", "NM"}, {"multi", "1,18,21"}}},
        {QChar(8),
         5,
         mit([](Variante& v) { v.mloc = "JO40AA"; }),
         {{"P3", "JO40AA"},
          {"P2", ""},
          {"R2", "7"},
          {"multi", ""},
          {"M1", ""},
          {"dupe", "2"},
          {"druck", "1,2,4,5,6,13"}}},
        {'p', 1, {}, {{"R2", "19"}, {"S2", "0"}, {"C2", "DSW/Paddel"}}},
        {'p', 4, {}, {{"S2", "19"}, {"swl", "1"}}},
        {'p',
         3,
         mit([](Variante& v) { v.odxLoc = "4711"; }),
         {{"S2", "19"}, {"P2", "4711"}, {"C3", " Loc"}, {"multi", "5,19"}}},
        {'.', 1, mit([](Variante& v) { v.odx = 7; }), {{"P2", "07"}, {"multi", ""}}},
        {'.', 8, {}, {{"multi", "2,3,10"}, {"cabmode", "MIXED"}, {"M3", "Callmulti"}}},
        {'r',
         1,
         mit([](Variante& v) { v.name = "Anna Musterfrau"; }),
         {{"P2", "Anna"}, {"datumvon", "14.03.2024"}, {"fenster1", "14.03.2024 19:00:00-20:59:00 b"}}},
        {'r', 1, mit([](Variante& v) { v.name = "Anna"; }), {{"P2", "Anna"}}},
        {'r', 1, mit([](Variante& v) { v.name = " Anna"; }), {{"P2", ""}}},
        {QChar(6),
         1,
         mit(
             [](Variante& v) {
                 // A header date overrides the fixed date that code 6 would otherwise carry, and
                 // P2 takes only the first word of the name.
                 v.name = "Anna Musterfrau";
                 v.datumVon = "08.03.2023";
             }),
         {{"P2", "Anna"}, {"datumvon", "08.03.2023"}, {"multi", ""}}},
        {'z', 5, {}, {{"hinweiszeilen", "2"}, {"cabop", "MULTI-OP"}}},
        {'z', 1, mit([](Variante& v) { v.odx = 1; }), {{"S2", "7"}, {"P2", ""}, {"R3", "7"}, {"C3", "lfd.Nr"}}},
        {QChar(16), 3, {}, {{"modes", "DIGITAL"}, {"cabmode", "MIXED"}, {"cabband", ""}}},
        {'v', 1, {}, {{"P3", ""}, {"C3", "RIG"}, {"dupe", "0"}}},
        // Third block, continued: the international contests.
        {QChar(3), 1, mit([](Variante& v) { v.odxLoc = "EU"; }), {{"multi", "2,23"}, {"M1", "DXCC"}}},
        {QChar(3), 1, mit([](Variante& v) { v.odxLoc = "eu"; }), {{"multi", "2,3,9,14"}, {"M1", "WAE"}}},
        {QChar(3), 1, mit([](Variante& v) { v.odxLoc = "EUx"; }), {{"multi", "2,3,9,14"}, {"M1", "WAE"}}},
        {QChar(3), 1, {}, {{"multi", "2,3,9,14"}, {"M1", "WAE"}, {"cabpower", "LOW"}}},
        {QChar(3), 3, {}, {{"hinweiszeilen", "2"}, {"cabop", "MULTI-OP"}}},
        {QChar(3), 7, {}, {{"modes", "DIGITAL"}, {"cabmode", "RTTY"}}},
        {QChar(17),
         4,
         {},
         {{"R2", "5"},
          {"S2", "5"},
          {"P2", "JO31"},
          {"C2", ""},
          {"R3", "0"},
          {"S3", "0"},
          {"P3", ""},
          {"druck", "4"},
          {"cabname", "IARU-Region-1 50 MHz"},
          {"bands", "j"},
          {"modes", "MGM"},
          {"cabband", "6M"}}},
        {QChar(17), 7, {}, {{"R3", "6"}, {"P3", "JO31AB"}, {"bands", "u"}, {"cabband", "4M"}, {"C2", "lfd.Nr"}}},
        {QChar(17), 3, {}, {{"cabtime", "6-HOURS"}, {"cabop", "SINGLE-OP"}}},
        {QChar(17), 11, {}, {{"bands", ""}, {"cabband", "-"}, {"modes", ""}}},
        {QChar(15), 1, mit([](Variante& v) { v.dok = ""; }), {{"S2", "7"}}},
        {QChar(15),
         1,
         {},
         {{"S2", "99"}, {"P2", "G01"}, {"hinweiszeilen", "3"}, {"cabband", "10M"}, {"multipro", "2"}}},
        {QChar(5), 9, {}, {{"R2", "13"}, {"S2", "13"}, {"cabtrans", "TWO"}, {"cabname", "CQ-WPX CW"}}},
        {QChar(5), 4, {}, {{"R2", "7"}, {"S2", "7"}, {"cabname", "CQ-WPX SSB"}}},
        {QChar(5), 5, {}, {{"R2", "7"}, {"cabtrans", "UNLIMITED"}}},
        {QChar(2), 11, {}, {{"cabassi", "ASSISTED"}, {"cabband", "???"}, {"hinweiszeilen", "2"}, {"modes", "CW"}}},
        {QChar(2), 0, {}, {{"cabassi", "NON-ASSISTED"}, {"cabband", "ALL"}, {"hinweiszeilen", "1"}}},
        {QChar(4), 8, {}, {{"cabband", "???"}, {"hinweiszeilen", "1"}}},
        {QChar(11), 1, mit([](Variante& v) { v.odx = -1; }), {{"P2", "99"}}},
        {QChar(11), 1, mit([](Variante& v) { v.odx = 16; }), {{"P2", "16"}}},
        {QChar(11), 7, {}, {{"swl", "1"}, {"cabop", "SINGLE-OP"}}},
        {QChar(11), 5, {}, {{"cabtime", "6-HOURS"}}},
        {QChar(18), 1, {}, {{"multi", ""}, {"M1", ""}, {"dupe", "9"}}},
        {QChar(7), 7, {}, {{"hinweiszeilen", "1"}, {"cabop", "MULTI-OP"}}},
        {QChar(7), 8, {}, {{"hinweiszeilen", "0"}}},
    };

    // ASSERT_TRUE stops the test on a key felder does not produce, so a misspelt key fails at once
    // instead of being compared with an empty value. EXPECT_EQ keeps going, so one run reports
    // every mismatch with its code, kind and field.
    for (const Fall& f : faelle) {
        const auto ist = felder(f.code, f.art, f.variante);
        for (auto it = f.erwartet.begin(); it != f.erwartet.end(); ++it) {
            ASSERT_TRUE(ist.contains(it.key())) << it.key().toStdString();
            EXPECT_EQ(ist.value(it.key()).toStdString(), it.value().toStdString())
                << "code " << int(f.code.unicode()) << " kind " << f.art << " field " << it.key().toStdString();
        }
    }
}

namespace {

// Like felder, but it takes a whole header and returns the record itself, so the tests can read
// arrays that the string map leaves out. The environment sets only the folder and the day; all its
// other fields keep their defaults.
TContestRec fuelleMitKopf(QChar code, const TContestKopf& kopf, const QString& programmOrdner)
{
    TContestFkt fkt;
    fkt.umgebung = [programmOrdner] {
        ContestUmgebung u;
        u.programmVerzeichnis = programmOrdner;
        u.heute = QDate(2024, 5, 17);
        return u;
    };
    fkt.setzeSprache = [](uint8_t) {};
    NurKopf t;
    // The caller's header is copied into the table, so the tests can change kopf between calls.
    t.kopf = kopf;
    TContestRec r;
    fkt.InitContestRec(r, &t, code, false, 1);
    return r;
}

} // namespace

// The contest 'v' takes the rig preset from the first line of its station file in the program folder.
TEST(ContestKanten, StationsDateiDesMRR)
{
    // The number is right-aligned in six characters after "mrr": 5 is preceded by five spaces,
    // while 123456 fills the width exactly. The folder is prefixed as given, so it must end with a
    // slash.
    EXPECT_EQ(contestdef::stationsDateiName("/prog/", 5), "/prog/mrr     5.STN");
    EXPECT_EQ(contestdef::stationsDateiName("/prog/", 123456), "/prog/mrr123456.STN");

    ToBaender eigeneTabelle;
    ScopedGlobal<ToBaender*> baender(oBaender, oBaender ? oBaender : &eigeneTabelle);
    // A fresh folder for each run, so no earlier station file can leak into the results.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A trailing slash is needed because stationsDateiName joins folder and file name directly.
    const QString ordner = dir.path() + "/";
    TContestKopf kopf;
    // The contest number picks the station file: with 5 the record looks for the padded name shown
    // above.
    kopf.setNummer(5);

    // Missing file: empty preset, nothing reported.
    EXPECT_EQ(fuelleMitKopf(QChar(u'v'), kopf, ordner).sDrittRSTs, "");

    // WriteOnly truncates, so each call replaces the whole file. QFile closes when f goes out of
    // scope, so the bytes are on disk before the next record is built.
    auto schreibe = [&](const QByteArray& inhalt) {
        QFile f(contestdef::stationsDateiName(ordner, 5));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    // An empty file gives the same empty preset as a missing one.
    schreibe("");
    EXPECT_EQ(fuelleMitKopf(QChar(u'v'), kopf, ordner).sDrittRSTs, "");
    // Only the first line counts, and it is cut to twelve characters, including the space after
    // the second word.
    schreibe("IC-7300 mit Endstufe\r\nzweite Zeile\r\n");
    EXPECT_EQ(fuelleMitKopf(QChar(u'v'), kopf, ordner).sDrittRSTs, "IC-7300 mit ");
    // A bare LF also ends the line, and a short first line is kept whole.
    schreibe("FT-817\n");
    EXPECT_EQ(fuelleMitKopf(QChar(u'v'), kopf, ordner).sDrittRSTs, "FT-817");
    // The file is read in the Windows code page.
    schreibe("Ger\xe4t");
    EXPECT_EQ(fuelleMitKopf(QChar(u'v'), kopf, ordner).sDrittRSTs, QString::fromUtf8("Gerät"));
    // Another contest number looks for another file.
    kopf.setNummer(6);
    // The file for number 5 still exists, but number 6 looks for another name and so finds
    // nothing.
    EXPECT_EQ(fuelleMitKopf(QChar(u'v'), kopf, ordner).sDrittRSTs, "");
}

// The DOK list of 'e' has an empty twentieth place; the list is still in force and its later entries count.
TEST(ContestKanten, NordContestDokListeMitLuecke)
{
    ToBaender eigeneTabelle;
    ScopedGlobal<ToBaender*> baender(oBaender, oBaender ? oBaender : &eigeneTabelle);
    // A default header and a folder that does not exist, so only the built-in lists of 'e' fill
    // the record.
    const TContestRec r = fuelleMitKopf(QChar(u'e'), TContestKopf(), "/nicht/vorhanden/");
    // belegt ends as the index after the last filled slot, so the empty slot 19 does not lower it:
    // 89 means slot 88 is the last entry.
    int belegt = 0;
    for (int i = 0; i < 100; ++i)
        if (!r.DOKPunkteArray[size_t(i)].isEmpty()) belegt = i + 1;
    EXPECT_EQ(belegt, 89);
    EXPECT_TRUE(r.DOKPunkteArray[19].isEmpty());
    EXPECT_EQ(r.DOKPunkteArray[20], "Z78");
    EXPECT_EQ(r.DOKPunkteArray[88], "OWD30");
    // The multiplier list is the points list itself, gap included.
    EXPECT_EQ(r.DOKMultiErlaubtArray, r.DOKPunkteArray);
    EXPECT_TRUE(listeInKraft(r.DOKMultiErlaubtArray));
    EXPECT_TRUE(inListe(r.DOKMultiErlaubtArray, "Z78"));
    EXPECT_TRUE(inListe(r.DOKMultiErlaubtArray, "OWD30"));
    // The empty slot does not make "" a member; only real entries match.
    EXPECT_FALSE(inListe(r.DOKMultiErlaubtArray, ""));
    // The 26 district slots with nulls removed leave exactly the five districts that count points.
    EXPECT_EQ(QString(r.DistriktPunkteArray.data(), 26).remove(QChar()), "EHIMV");
}

// A German participant: a call beginning with "D" and a letter A-H or J-R, or a DOK of a letter and a digit.
TEST(ContestKanten, DeutscherTeilnehmer)
{
    // One case: header call, header DOK and the expected result.
    struct F
    {
        const char* call;
        const char* dok;
        bool dl;
    };
    const F faelle[] = {{"DL1ABC", "", true},    {"DA0X", "", true},   {"DR9Z", "", true},     {"DI1ABC", "", false},
                        {"DS1ABC", "", false},   {"D1ABC", "", false}, {"F5ABC", "G01", true}, {"F5ABC", "G0", false},
                        {"F5ABC", "1G0", false}, {"", "G01", false},   {"F5ABC", "GA1", false}};
    for (const F& f : faelle) {
        TContestKopf k;
        k.setCall(f.call);
        k.setDOK(f.dok);
        // DLTeilnehmer is static and looks only at the header, so no TContestFkt or band table is
        // needed here.
        EXPECT_EQ(TContestFkt::DLTeilnehmer(k), f.dl) << f.call << " " << f.dok;
    }
}

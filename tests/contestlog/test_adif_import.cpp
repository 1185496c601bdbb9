// The ADIF import into a contest log: reading the file by its tags, the field mapping, the checks, and records
// entered through the entry logic with the points and the score of typed QSOs.
#include "contest/ContestDefinitionen.h"
#include "contest/ContestFkt.h"
#include "contest/ContestPunkte.h"
#include "contest/contlog_fixture.h"
#include "contestlog/AdifImport.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/EntryModel.h"
#include "core/Cp1252.h"
#include "core/Messages.h"
#include "core/ToDates.h"
#include "output/AlleRout.h"
#include "output/LogListe.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <sqlite3.h>

namespace {

// ---- reading -------------------------------------------------------------------------------------------------

TEST(AdifLesen, RecordsAreFoundByTheirTagsAndLengths)
{
    // A header with a comment line, then three records on one line and one on two lines; a value holding "<"
    // is read by its length.
    const QByteArray text = "#export of a logbook\n<ADIF_VER:5>3.1.4 <PROGRAMID:4>Test\n<EOH>\n"
                            "<CALL:6>DL1AAA<QSO_DATE:8>20240601 <EOR><call:6>dl2bbb <eor><CALL:4>F1AB<NAME:5>a<b>c<EOR>"
                            "\n<CALL:5>OK1AA\n<TIME_ON:4>1201\n<EOR>\n";
    const AdifDatei d = adif::lese(text);
    ASSERT_EQ(d.saetze.size(), 4u);
    EXPECT_EQ(d.saetze[0].wert("CALL"), "DL1AAA");
    EXPECT_EQ(d.saetze[0].wert("QSO_DATE"), "20240601");
    EXPECT_EQ(d.saetze[1].wert("CALL"), "dl2bbb");
    EXPECT_EQ(d.saetze[2].wert("NAME"), "a<b>c");
    EXPECT_EQ(d.saetze[3].wert("TIME_ON"), "1201");
    EXPECT_EQ(d.saetze[3].nummer, 4);
    EXPECT_EQ(d.feldnamen, QStringList({"CALL", "QSO_DATE", "NAME", "TIME_ON"})); // the header's are not offered
    EXPECT_FALSE(d.letzterOhneEOR);
    for (const AdifDatensatz& s : d.saetze)
        EXPECT_TRUE(s.fehler.isEmpty()) << s.fehler.toStdString();
}

TEST(AdifLesen, BadInputIsReportedPerRecord)
{
    struct Fall
    {
        const char* text;
        const char* fehlerTeil; // in the first record's error; empty: the record is fine
    };
    const Fall faelle[] = {
        {"<CALL:3>DL1AAA <EOR><CALL:4>F1AB<EOR>", "passt nicht"}, // too short: text left before the next tag
        {"<CALL:9>DL1AAA<QSO_DATE:8>20240601<EOR><CALL:4>F1AB<EOR>", "passt nicht"}, // too long: eats the next tag
        {"<CALL>DL1AAA<EOR><CALL:4>F1AB<EOR>", "ohne Längenangabe"},
        {"<CALL:x>DL1AAA<EOR><CALL:4>F1AB<EOR>", "Länge ungültig"},
        {"<CALL:6>DL1AAA <EOR><CALL:4>F1AB<EOR>", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const AdifDatei d = adif::lese(f.text);
        ASSERT_EQ(d.saetze.size(), 2u);
        EXPECT_EQ(d.saetze[0].fehler.isEmpty(), QByteArray(f.fehlerTeil).isEmpty());
        EXPECT_TRUE(d.saetze[0].fehler.contains(QString::fromUtf8(f.fehlerTeil))) << d.saetze[0].fehler.toStdString();
        // Reading goes on: the next record is whole.
        EXPECT_EQ(d.saetze[1].wert("CALL"), "F1AB");
        EXPECT_TRUE(d.saetze[1].fehler.isEmpty());
    }
    // A length beyond the end of the file, and fields after the last end-of-record mark.
    AdifDatei d = adif::lese("<CALL:4>F1AB<EOR><CALL:40>DL1AAA");
    ASSERT_EQ(d.saetze.size(), 1u);
    EXPECT_TRUE(d.letzterOhneEOR);
    d = adif::lese("<CALL:4>F1AB<EOR><CALL:6>DL1AAA<BAND:3>20m");
    EXPECT_TRUE(d.letzterOhneEOR);
    EXPECT_EQ(d.letzterOhneEORCall, "DL1AAA");
}

// ---- broken structure ------------------------------------------------------------------------------------------

// n records of another logbook, one per line; every field with its length.
QByteArray saetzeMitNamen(int n)
{
    QByteArray t = "Export\n<ADIF_VER:5>3.1.4\n<EOH>\n";
    for (int i = 1; i <= n; ++i)
        t += QStringLiteral("<CALL:6>DL%1AAA<QSO_DATE:8>20240601<TIME_ON:4>10%2<BAND:3>40M<MODE:3>SSB"
                            "<NAME:4>OTTO<QTH:5>ESSEN<EOR>\n")
                 .arg(i % 10)
                 .arg(i, 2, 10, QLatin1Char('0'))
                 .toLatin1();
    return t;
}

// Where record nr (1-based) of text begins, and the position of its n-th occurrence of what.
qsizetype satzAnfang(const QByteArray& text, int nr)
{
    qsizetype p = text.indexOf("<EOH>") + 5;
    for (int i = 1; i < nr; ++i)
        p = text.indexOf("<EOR>", p) + 5;
    return text.indexOf('<', p);
}
qsizetype imSatz(const QByteArray& text, int nr, const QByteArray& was)
{
    return text.indexOf(was, satzAnfang(text, nr));
}

// The records the reader found, together with an incomplete last one.
int gezaehlt(const AdifDatei& d)
{
    return int(d.saetze.size()) + (d.letzterOhneEOR ? 1 : 0);
}

// The records of a text as an operator counts them: its end-of-record marks, and fields after the last one.
int datensaetzeIn(const QByteArray& t)
{
    const qsizetype kopfEnde = t.indexOf("<EOH>");
    const qsizetype ab = kopfEnde < 0 ? 0 : kopfEnde + 5;
    const int n = int(t.mid(ab).count("<EOR>"));
    const qsizetype letztes = t.lastIndexOf("<EOR>");
    const QByteArray rest = t.mid(letztes < ab ? ab : letztes + 5).trimmed();
    return n + (rest.isEmpty() ? 0 : 1);
}

// Every record the reader takes as sound is one of the file's records as written: same fields, same values.
void gesundeSindUnveraendert(const AdifDatei& d, const AdifDatei& original, const std::string& fall)
{
    for (const AdifDatensatz& s : d.saetze) {
        if (!s.fehler.isEmpty()) continue;
        const bool gleich = std::any_of(original.saetze.begin(), original.saetze.end(), [&](const AdifDatensatz& o) {
            if (o.felder.size() != s.felder.size()) return false;
            for (size_t i = 0; i < o.felder.size(); ++i)
                if (o.felder[i].name != s.felder[i].name || o.felder[i].wert != s.felder[i].wert) return false;
            return true;
        });
        EXPECT_TRUE(gleich) << fall << ": record " << s.nummer << " (" << s.wert("CALL").toStdString()
                            << ") was taken with values the file does not give it";
    }
}

// Damage to the structure of a file of ten QSOs: each damaged record is refused with its reason, the others are
// read as written, and the records the reader reports add up to the records of the damaged file (a record is what
// ends with an end-of-record mark: where a mark is lost, two QSOs are one record, refused).
TEST(AdifLesen, BrokenStructureIsRefusedAndNamed)
{
    const QByteArray heil = saetzeMitNamen(10);
    const AdifDatei original = adif::lese(heil);
    ASSERT_EQ(original.saetze.size(), 10u);
    struct Fall
    {
        const char* name;
        std::function<void(QByteArray&)> schaden;
        std::vector<int> abgewiesen; // the numbers of the refused records
        int datensaetze;             // the records of the damaged file
        const char* grund;           // part of the first refused record's reason
    };
    auto eor = [](int nr) { return [nr](QByteArray& t) { t.remove(imSatz(t, nr, "<EOR>"), 5); }; };
    const Fall faelle[] = {
        {"one <EOR> missing", eor(3), {3}, 9, "fehlt ein <EOR>"},
        {"two <EOR> missing", [eor](QByteArray& t) { eor(3)(t), eor(3)(t); }, {3}, 8, "Feld CALL kommt 3-mal vor"},
        {"NUL inside <EOR>", [](QByteArray& t) { t.insert(imSatz(t, 3, "<EOR>") + 3, '\0'); }, {3}, 9, "<EOR>"},
        {"<EOR> without its >", [](QByteArray& t) { t.remove(imSatz(t, 3, "<EOR>") + 4, 1); }, {3}, 9, "<EOR>"},
        {"<EOR> without its <", [](QByteArray& t) { t.remove(imSatz(t, 3, "<EOR>"), 1); }, {3}, 9, "<EOR>"},
        {"the first field twice, the second time after others",
         [](QByteArray& t) { t.insert(imSatz(t, 4, "<EOR>"), "<CALL:6>DL4AAA"); },
         {4},
         10,
         "Feld CALL kommt 2-mal vor"},
        {"a tag without its >", [](QByteArray& t) { t.remove(imSatz(t, 5, "<NAME:4>") + 7, 1); }, {5}, 10, "\">\""},
        {"a length that covers the next field",
         [](QByteArray& t) { t.replace(imSatz(t, 5, "<NAME:4>"), 8, "<NAME:16>"); },
         {5},
         10,
         "<QTH:5>"},
        {"a field twice", [](QByteArray& t) { t.insert(imSatz(t, 6, "<NAME:4>"), "<NAME:4>OTTO"); }, {6}, 10, "NAME"},
        {"text between records", [](QByteArray& t) { t.insert(satzAnfang(t, 7), "QSO 7: "); }, {7}, 10, "QSO 7"},
        {"a control character in a value",
         [](QByteArray& t) { t[imSatz(t, 8, "OTTO") + 1] = '\x01'; },
         {8},
         10,
         "Steuerzeichen"},
        {"a tag name with a NUL",
         [](QByteArray& t) { t.insert(imSatz(t, 9, "<QTH") + 2, '\0'); },
         {9},
         10,
         "Tag ungültig: <Q?TH:5>"},
        {"an end of header inside a record",
         [](QByteArray& t) { t.insert(imSatz(t, 2, "<MODE"), "<EOH>"); },
         {2},
         10,
         "<EOH> mitten im Datensatz (nach Feld BAND)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QByteArray text = heil;
        f.schaden(text);
        const AdifDatei d = adif::lese(text);
        EXPECT_EQ(datensaetzeIn(text), f.datensaetze);
        EXPECT_EQ(gezaehlt(d), f.datensaetze);
        EXPECT_FALSE(d.letzterOhneEOR);
        std::vector<int> abgewiesen;
        const AdifDatensatz* erster = nullptr;
        for (const AdifDatensatz& s : d.saetze)
            if (!s.fehler.isEmpty()) {
                abgewiesen.push_back(s.nummer);
                if (!erster) erster = &s;
            }
        EXPECT_EQ(abgewiesen, f.abgewiesen);
        ASSERT_NE(erster, nullptr);
        EXPECT_TRUE(erster->fehler.contains(QString::fromUtf8(f.grund))) << erster->fehler.toStdString();
        // The records after the damaged ones keep their numbers in the file, and none is taken in part.
        EXPECT_EQ(d.saetze.back().nummer, f.datensaetze);
        for (size_t i = 0; i < d.saetze.size(); ++i)
            EXPECT_EQ(d.saetze[i].nummer, int(i) + 1);
        gesundeSindUnveraendert(d, original, f.name);
    }
    // A file cut in its last record: that record is named as incomplete, with its number.
    const AdifDatei d = adif::lese(heil.left(imSatz(heil, 10, "<NAME")));
    EXPECT_EQ(gezaehlt(d), 10);
    EXPECT_TRUE(d.letzterOhneEOR);
    EXPECT_EQ(d.letzterOhneEORNummer, 10);
}

// Random damage of the kinds a broken transfer or a careless edit does (a lost or doubled character, a cut, a
// repeated field or record): whatever the damage, no record is taken with values other than the file's, and the
// reader accounts for every record of the damaged file, each once.
TEST(AdifLesen, NoDamageChangesAValueOrLosesARecordSilently)
{
    const QByteArray heil = saetzeMitNamen(10);
    const AdifDatei original = adif::lese(heil);
    ASSERT_EQ(original.saetze.size(), 10u);
    std::vector<qsizetype> anfaenge;
    for (int i = 1; i <= 10; ++i)
        anfaenge.push_back(satzAnfang(heil, i));
    std::mt19937 zufall(4711);
    auto irgendwo = [&](qsizetype von, qsizetype bis) {
        return std::uniform_int_distribution<qsizetype>(von, bis - 1)(zufall);
    };
    // The positions of a character in the records.
    auto stellen = [&](const QByteArray& t, char c) {
        std::vector<qsizetype> v;
        for (qsizetype p = anfaenge[0]; p < t.size(); ++p)
            if (t[p] == c) v.push_back(p);
        return v;
    };
    const auto kleiner = stellen(heil, '<'), groesser = stellen(heil, '>'), doppelpunkte = stellen(heil, ':');
    auto eine = [&](const std::vector<qsizetype>& v) { return v[size_t(irgendwo(0, qsizetype(v.size())))]; };
    for (int runde = 0; runde < 400; ++runde) {
        QByteArray t = heil;
        int erwartet = 10;
        std::string art;
        switch (runde % 8) {
        case 0:
            art = "drop <";
            t.remove(eine(kleiner), 1);
            break;
        case 1:
            art = "drop >";
            t.remove(eine(groesser), 1);
            break;
        case 2: {
            art = "NUL in a tag";
            const qsizetype p = eine(kleiner);
            t.insert(irgendwo(p + 1, t.indexOf('>', p) + 1), '\0');
            break;
        }
        case 3: {
            art = "other length";
            const qsizetype p = eine(doppelpunkte) + 1;
            char neu = t[p];
            while (neu == t[p])
                neu = char('0' + irgendwo(0, 10));
            t[p] = neu;
            break;
        }
        case 4: {
            art = "field twice";
            const qsizetype p = eine(kleiner);
            const qsizetype ende = t.indexOf('<', p + 1);
            if (t.mid(p, 5) == "<EOR>") continue;
            t.insert(ende, t.mid(p, ende - p));
            break;
        }
        case 5: {
            art = "record twice";
            const int nr = int(irgendwo(0, 10));
            const qsizetype p = anfaenge[size_t(nr)], ende = heil.indexOf("<EOR>", p) + 5;
            t.insert(ende, t.mid(p, ende - p));
            erwartet = 11;
            break;
        }
        case 6: {
            art = "cut";
            const qsizetype p = irgendwo(anfaenge[0], t.size());
            t.truncate(p);
            erwartet = int(std::count_if(anfaenge.begin(), anfaenge.end(), [&](qsizetype a) { return a < p; }));
            break;
        }
        case 7: {
            art = "byte of a value lost";
            const qsizetype p = eine(groesser);
            if (t.mid(p - 4, 5) == "<EOR>") continue;
            t.remove(p + 1, 1);
            break;
        }
        }
        SCOPED_TRACE(art + " in round " + std::to_string(runde));
        const AdifDatei d = adif::lese(t);
        // A damage that breaks an end-of-record mark joins two records into one.
        if (art != "record twice" && art != "cut") erwartet = datensaetzeIn(t);
        EXPECT_EQ(gezaehlt(d), erwartet) << t.toStdString();
        gesundeSindUnveraendert(d, original, art);
    }
}

// Reading takes a few looks at each byte, whatever the bytes are: the work grows with the size of the file, never
// with its square (a file of "<" with one ">" at its end, a tag that never closes, many short fields).
TEST(AdifLesen, ReadingLooksAtEachByteAFewTimes)
{
    struct Fall
    {
        const char* name;
        std::function<QByteArray(int)> text;
    };
    const Fall faelle[] = {
        {"< and one >", [](int n) { return QByteArray(n, '<') + '>'; }},
        {"a tag that never closes", [](int n) { return "<" + QByteArray(n, 'A'); }},
        {"< followed by text", [](int n) { return QByteArray("<A").repeated(n / 2) + ">"; }},
        {"short fields", [](int n) { return QByteArray("<A:1>x").repeated(n / 6); }},
        {"distinct names",
         [](int n) {
             QByteArray t;
             for (int i = 0; t.size() < n; ++i)
                 t += "<F" + QByteArray::number(i) + ":0>";
             return t;
         }},
        {"records of one field twice", [](int n) { return QByteArray("<A:0><A:0><EOR>").repeated(n / 15); }},
        {"values full of tags", [](int n) { return "<A:" + QByteArray::number(n) + ">" + QByteArray(n, '<'); }},
        {"a header without end", [](int n) { return "Export " + QByteArray("<X>").repeated(n / 3); }},
        {"lengths beyond the end", [](int n) { return QByteArray("<A:99999999>").repeated(n / 12); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (int n : {20000, 40000}) {
            const QByteArray text = f.text(n);
            const AdifDatei d = adif::lese(text);
            EXPECT_GT(d.schritte, 0);
            EXPECT_LE(d.schritte, 4 * qint64(text.size()) + 16) << text.size() << " bytes";
        }
    }
}

TEST(AdifLesen, TextIsUtf8OrWindows1252AndOnlyWhatTheLogCanStoreIsTaken)
{
    QByteArray text = "<NAME:7>J\xc3\xbcrgen<QTH:5>K\xf6ln <CALL:4>F1AB<EOR>";
    text += "<NAME:10>\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd\xd0\xbe<CALL:5>UA1AA<EOR>"; // Cyrillic: not in Windows-1252
    const AdifDatei d = adif::lese(text);
    ASSERT_EQ(d.saetze.size(), 2u);
    EXPECT_EQ(d.saetze[0].wert("NAME"), QString::fromUtf8("Jürgen"));
    EXPECT_EQ(d.saetze[0].wert("QTH"), QString::fromUtf8("Köln"));
    EXPECT_TRUE(d.saetze[0].verworfen.isEmpty());
    EXPECT_EQ(d.saetze[1].wert("NAME"), QString());
    EXPECT_EQ(d.saetze[1].verworfen, QStringList{"NAME"});
    EXPECT_EQ(d.saetze[1].wert("CALL"), "UA1AA");
}

TEST(AdifLesen, MissingAndOversizedFilesAreRefusedWithoutReading)
{
    QTemporaryDir dir;
    EXPECT_EQ(adif::leseDatei(dir.filePath("fehlt.adi")).fehler, "Datei existiert nicht");
    QFile gross(dir.filePath("gross.adi"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.resize(50LL * 1024 * 1024)); // 50 MB, sparse
    gross.close();
    const AdifDatei d = adif::leseDatei(gross.fileName());
    EXPECT_TRUE(d.fehler.contains("zu groß")) << d.fehler.toStdString();
    EXPECT_TRUE(d.saetze.empty());
}

TEST(AdifLesen, DateTimeAndSplit)
{
    const QList<QPair<QString, QString>> daten{{"20240115", "15.01.2024"}, {"19991231", "31.12.1999"},
                                               {"240115", "15.01.2024"},   {"991231", "31.12.1999"},
                                               {"20240230", ""},           {"2024011", ""},
                                               {"2024O115", ""},           {"", ""}};
    for (const auto& [ein, aus] : daten)
        EXPECT_EQ(adif::datum(ein), aus) << ein.toStdString();
    const QList<QPair<QString, QString>> zeiten{{"123456", "12:34:56"}, {"1234", "12:34:00"}, {"0000", "00:00:00"},
                                                {"2400", ""},           {"1260", ""},         {"12345", ""}};
    for (const auto& [ein, aus] : zeiten)
        EXPECT_EQ(adif::zeit(ein), aus) << ein.toStdString();
    QString a = "x", b = "y", c = "z";
    adif::teileDrei("12/AB/CD/EF", a, b, c);
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"12", "AB", "CD/EF"}));
    a = "x", b = "y", c = "z";
    adif::teileDrei("12", a, b, c);
    EXPECT_EQ(QStringList({a, b, c}), QStringList({"12", "y", "z"}));
    double mhz = 0;
    EXPECT_TRUE(adif::frequenz("14,025", mhz));
    EXPECT_DOUBLE_EQ(mhz, 14.025);
    EXPECT_FALSE(adif::frequenz("14.0x", mhz));
    EXPECT_FALSE(adif::frequenz("", mhz));
}

// ---- mapping and checks ----------------------------------------------------------------------------------

TEST(AdifZuordnungTest, AutomaticMappingAndDrops)
{
    TContestRec r;
    r.RST2caption = "DOK";
    const QStringList namen{"CALL",    "QSO_DATE", "TIME_ON",          "BAND",
                            "MODE",    "RST_SENT", "RST_RCVD",         "DARC_DOK",
                            "COMMENT", "TIME_OFF", "STATION_CALLSIGN", "PTS"};
    AdifZuordnung z;
    EXPECT_TRUE(z.lade(r, namen, true));
    EXPECT_TRUE(z.rechts.contains("DOK (DARC_DOK)"));
    EXPECT_TRUE(z.rechts.contains("CALL (CALL)"));
    EXPECT_TRUE(z.rechts.contains("FREQ")); // the file has none
    EXPECT_EQ(z.links, QStringList{"PTS"}); // never offered: the end time, the own station, the comment
    EXPECT_EQ(z.adifFeld("DOK"), "DARC_DOK");
    EXPECT_EQ(z.adifFeld("FREQ"), "");
    // Without the automatic mapping every field waits at the left; a drop maps it once.
    EXPECT_FALSE(z.lade(r, namen, false));
    EXPECT_FALSE(z.zugeordnet());
    const int call = int(z.rechts.indexOf("CALL"));
    EXPECT_TRUE(z.ordneZu(call, "CALL"));
    EXPECT_EQ(z.rechts[call], "CALL (CALL)");
    EXPECT_FALSE(z.links.contains("CALL"));
    EXPECT_FALSE(z.ordneZu(call, "MODE"));                          // a mapped field stays as it is
    EXPECT_FALSE(z.ordneZu(int(z.rechts.indexOf("MODE")), "CALL")); // CALL is no longer free
    EXPECT_TRUE(z.zugeordnet());
}

TEST(AdifPruefungen, ModeBandDateAndTime)
{
    TContestRec r;
    r.ModeArray[0] = "CW";
    r.ModeArray[1] = "DIGITAL";
    for (const auto& [mode, ok] : {std::pair{"CW", true}, std::pair{"RTTY", true}, std::pair{"FT8", true},
                                   std::pair{"SSB", false}, std::pair{"FM", false}})
        EXPECT_EQ(AdifImport::modeOK(r, mode), ok) << mode;
    r.BandArray[0] = QLatin1Char('b');
    EXPECT_TRUE(AdifImport::bandOK(r, QLatin1Char('b')));
    EXPECT_FALSE(AdifImport::bandOK(r, QLatin1Char('c')));
    EXPECT_FALSE(AdifImport::bandOK(r, QLatin1Char(' ')));

    r.DatumVon = "01.06.2024";
    r.Datumbis = "02.06.2024";
    r.zeitvon = "10:00:00";
    r.zeitbis = "12:00:00";
    const ToDates& D = ToDates::current();
    const int erster = D.DateStringToDate("01.06.2024", "dd.mm.yyyy");
    struct Fall
    {
        int tag, sek;
        bool ok;
    } faelle[] = {{erster - 1, 11 * 3600, false}, {erster, 9 * 3600 + 59 * 60, false},
                  {erster, 10 * 3600, true},      {erster, 23 * 3600, true},
                  {erster + 1, 12 * 3600, true},  {erster + 1, 12 * 3600 + 1, false},
                  {erster + 2, 0, false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(AdifImport::datumZeitOK(r, f.tag, f.sek), f.ok) << f.tag - erster << " " << f.sek;
    r.DatumVon.clear();
    r.Datumbis.clear();
    EXPECT_TRUE(AdifImport::datumZeitOK(r, erster + 400, 0)); // a contest without dates
}

// ---- the import into a log -----------------------------------------------------------------------------------

// A file of varied records for the contest of the log: calls met again on the same band and mode, on another band
// and in another mode, new and known DOKs, records by band name and by frequency, without a mode, with long
// reports and exchange strings, names, QTHs and locators, two records at the same minute, and refused ones (no
// call, a call with a character no call has, a day that does not exist, a frequency of no band, a length that
// does not fit, a lost end-of-record mark, the last record without its end). Records anfang, anfang + 1, ...
QByteArray gemischteDatei(const TContestRec& rec, int anfang)
{
    QStringList baender, modi;
    for (QChar b : rec.BandArray)
        if (!b.isNull() && baender.size() < 3) baender << QString(b);
    for (const QString& mo : rec.ModeArray)
        if (!mo.isEmpty() && modi.size() < 3) modi << mo;
    // 45 calls, each met about three times over the two files; some with "/P", one of a prefix nobody knows.
    auto call = [](int i) {
        static const char* const vorsatz[] = {"DL", "DK", "DO", "OK", "F", "ZZ"};
        QString c = QStringLiteral("%1%2%3%4")
                        .arg(QLatin1String(vorsatz[i % 6 == 5 && i != 11 ? 0 : i % 6]))
                        .arg(i % 10)
                        .arg(QChar(u'A' + i % 7))
                        .arg(QChar(u'A' + i % 13));
        return i % 11 == 4 ? c + QStringLiteral("/P") : c;
    };
    static const char* const doks[] = {"A01", "B02", "C03", "A01", "", "Z99", "B02", "D04", "J12", "E05", "A01"};
    static const char* const locs[] = {"JO31AB", "JO40CD", "JN79AB", "JO31EF", "JO62XY"};
    auto feld = [](const QString& name, const QString& wert) {
        return QStringLiteral("<%1:%2>%3").arg(name).arg(wert.toUtf8().size()).arg(wert);
    };
    QByteArray text = "Gemischt\n<ADIF_VER:5>3.1.4\n<EOH>\n";
    for (int i = 0; i < 70; ++i) {
        const int k = anfang + i;
        const int minute = 600 + k - (k % 9 == 4 ? 1 : 0); // every ninth at the minute of the one before
        QString z;
        if (k % 29 == 11)
            z += feld("CALL", QStringLiteral("DL1Ä"));
        else if (k % 17 != 5)
            z += feld("CALL", call((k * 37 + k * k % 11) % 45));
        z += feld("QSO_DATE", k % 23 == 7 ? QStringLiteral("20240631") : QStringLiteral("20240601"));
        z += feld("TIME_ON", QStringLiteral("%1%2")
                                 .arg(minute / 60 % 24, 2, 10, QLatin1Char('0'))
                                 .arg(minute % 60, 2, 10, QLatin1Char('0')));
        const QChar band = baender[k % baender.size()][0];
        if (k % 31 == 13)
            z += feld("FREQ", QStringLiteral("4000.1"));
        else if (k % 6 == 2)
            z += feld("FREQ", QString::number(oBaender->Code2Freq(band, QChar()) + 0.012, 'f', 3));
        else
            z += feld("BAND", oBaender->Code2BandName(band, true).trimmed());
        if (k % 5 != 3) z += feld("MODE", modi[(k / 3) % modi.size()]);
        z += feld("RST_SENT",
                  k % 4 == 1 ? QStringLiteral("599%1").arg(k, 3, 10, QLatin1Char('0')) : QStringLiteral("59"));
        z += feld("RST_RCVD",
                  k % 7 == 3 ? QStringLiteral("579") + QString::fromLatin1(doks[k % 11]) : QStringLiteral("57"));
        if (k % 3 != 0 && strlen(doks[k % 11])) z += feld("DARC_DOK", QString::fromLatin1(doks[k % 11]));
        if (k % 8 == 6) z += feld("SRX_STRING", QStringLiteral("%1/%2").arg(k).arg(QString::fromLatin1(doks[k % 11])));
        if (k % 10 == 4) z += feld("STX_STRING", QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')));
        if (k % 4 == 2) z += feld("NAME", QStringLiteral("Jörg %1").arg(k));
        if (k % 6 == 1) z += feld("QTH", QStringLiteral("Ort %1").arg(k));
        if (k % 3 == 1) z += feld("GRIDSQUARE", QString::fromLatin1(locs[k % 5]));
        if (k % 37 == 20) z += QStringLiteral("<COMMENT:9>kurz"); // a length that does not fit
        // The end-of-record mark of one record is lost: it and the next are refused together.
        if (k % 41 != 33) z += QStringLiteral("<EOR>");
        text += z.toUtf8() + '\n';
    }
    text += "<CALL:6>DL9ZZZ<QSO_DATE:8>20240601";
    return text;
}

class AdifImportTest : public ContLogTest
{
protected:
    void SetUp() override
    {
        ContLogTest::SetUp();
        regeln->mitFortschritt = false;
        regeln->eigLoc = [] { return QStringLiteral("JO31AA"); };
        regeln->callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
        regeln->prefixNachschlagen = [](const QString& call, int, TContLogAlle::PrefixWerte& w) {
            static const QStringList bekannt{"DL", "DK", "DO", "OK", "F"};
            for (const QString& p : bekannt)
                if (call.startsWith(p)) {
                    w.dxcc = w.wae = p == "DK" || p == "DO" ? QStringLiteral("DL") : p;
                    w.cont = "EU";
                    w.wpx = call.left(3);
                    w.prefix = p;
                    return true;
                }
            return false;
        };
        kopfUndRegeln(contest, art, rec, QDate(2024, 6, 1));
        EntryModel::Umgebung u;
        u.rec = &rec;
        u.kopf = kopfDb.get();
        u.kopfZus = zusDb.get();
        u.qso = fenster.get();
        u.regeln = regeln.get();
        u.punkte = punkteFunktion(QStringLiteral("JO31AA"),
                                  std::make_shared<const FesteStationen>(FesteStationen::ausZeilen({})));
        u.uhrUTC = [this] { return uhr; };
        u.band = rec.BandArray[0];
        u.mode = rec.ModeArray[0];
        m = std::make_unique<EntryModel>(u);
        EntryModel::Einrichtung e;
        e.zeitauto = true;
        e.sichtbar = {EntryFeld::eRSTr2};
        m->einrichten(e);
        m->preeingabe();
    }
    void TearDown() override
    {
        m.reset();
        ContLogTest::TearDown();
    }

    bool tippe(const QString& call, const QString& dok)
    {
        uhr = uhr.addSecs(60);
        m->timerzeitTimer();
        m->setzeFeld(EntryFeld::eCall, call);
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        m->eCallExit(false);
        m->setzeFokus(EntryFeld::eRSTr2);
        m->setzeFeld(EntryFeld::eRSTr2, dok);
        return m->feldExit(EntryFeld::eRSTr2, true);
    }

    QString tabelle() const { return contestdb::tabellenName(enumContest::eContestQSO, nummer); }
    int anzahl() const { return sql("SELECT count(*) FROM " + tabelle()).value(0).toInt(); }

    QList<TContLog> qsos() const
    {
        QList<TContLog> l;
        EXPECT_TRUE(ladeLogQSOs(nummer, QString(), l));
        return l;
    }
    // Every stored QSO as the bytes the log keeps of it (without its record number), in record order; with
    // ohneFreq the frequency left out as well.
    QStringList zeilen(bool ohneFreq = false) const
    {
        QStringList r;
        for (TContLog q : qsos()) {
            q.setNummer(0);
            if (ohneFreq) q.setfreq(0);
            r << QString::fromLatin1(q.bytes().toHex());
        }
        return r;
    }

    void leereLog()
    {
        ASSERT_TRUE(ausfuehren("DELETE FROM " + tabelle()));
        m->nachLogAenderung();
        m->preeingabe();
        ASSERT_EQ(anzahl(), 0);
    }

    // n QSOs DK0XYZ, DK1XYZ ... on the contest's first band from 11:00 on, with DOKs B00, B01 ...
    QByteArray dkQsos(int n) const
    {
        const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
        QByteArray text;
        for (int i = 0; i < n; ++i)
            text += QStringLiteral("<CALL:6>DK%1XYZ<QSO_DATE:8>20240601<TIME_ON:4>11%2<BAND:%3>%4<DARC_DOK:3>B0%1<EOR>")
                        .arg(i)
                        .arg(i, 2, 10, QLatin1Char('0'))
                        .arg(band.size())
                        .arg(band)
                        .toLatin1();
        return text;
    }
    AdifImportBericht importiere(const QByteArray& text, const AdifImportOptionen& opt = {},
                                 const AdifZuordnung* z = nullptr)
    {
        AdifImport imp(*m, rec);
        const AdifDatei d = adif::lese(text);
        AdifZuordnung alle;
        if (!z) {
            alle.lade(rec, d.feldnamen, true);
            z = &alle;
        }
        return imp.importiere(d, z, opt);
    }

    // Thirty QSOs typed on two bands (some duplicates refused or marked by the contest's rule).
    void tippeDreissig()
    {
        for (int i = 0; i < 30; ++i) {
            if (i == 15) m->WechsleBand(rec.BandArray[1].isNull() ? rec.BandArray[0] : rec.BandArray[1]);
            const QString call = QStringLiteral("D%1%2A%3").arg(i % 2 ? 'L' : 'K').arg(i % 7).arg(QChar(u'A' + i % 11));
            tippe(call, QStringLiteral("%1%2").arg(QChar(u'A' + i % 5)).arg(i % 4, 2, 10, QLatin1Char('0')));
        }
        m->WechsleBand(rec.BandArray[0]);
    }

    // A QSO typed as the contest's entry line asks for it.
    virtual bool tippeEinen(const QString& call) { return tippe(call, QStringLiteral("A01")); }

    // Every column of every stored row as text (blobs in hex), in the order they were stored.
    QStringList gespeicherteZeilen() const
    {
        QStringList r;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db(), ("SELECT * FROM " + tabelle() + " ORDER BY hrowID").toUtf8().constData(), -1, &st,
                               nullptr) != SQLITE_OK)
            return {QStringLiteral("<fehler>")};
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList z;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const QString name = QString::fromUtf8(sqlite3_column_name(st, i));
                if (sqlite3_column_type(st, i) == SQLITE_BLOB)
                    z << name + '=' +
                             QString::fromLatin1(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                                            sqlite3_column_bytes(st, i))
                                                     .toHex());
                else if (sqlite3_column_type(st, i) == SQLITE_NULL)
                    z << name + QStringLiteral("=<null>");
                else
                    z << name + '=' + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
            }
            r << z.join('|');
        }
        sqlite3_finalize(st);
        return r;
    }

    // The entry prepared after a run, as one line: band, mode, its numbers, the window's counters and multipliers.
    QString eintragText() const
    {
        const EntryAnzeige& a = m->anzeige();
        QString t = QStringLiteral("Eintrag %1 %2 lfd %3 band %4 mode %5 | %6 %7 %8 %9 |")
                        .arg(m->stand().aktBand)
                        .arg(m->stand().aktMode)
                        .arg(m->eintrag().lfdNummer())
                        .arg(m->eintrag().NrAufBand())
                        .arg(m->eintrag().NrAufMode())
                        .arg(a.lNummer, a.lqso_, a.lmulti_, a.lPunkte_);
        for (const TMultiItem& mi : a.allMulties)
            t += QStringLiteral(" %1:%2").arg(mi.s.trimmed()).arg(mi.si);
        return t + QLatin1Char('\n');
    }

    // Everything an import leaves behind, as text: the report, every column of every stored row, the score panel
    // and the entry prepared after the run.
    QString importErgebnis(const AdifImportBericht& b) const
    {
        QString t = QStringLiteral("Bericht: gelesen %1 uebernommen %2 anzahl").arg(b.gelesen).arg(b.uebernommen);
        int summe = b.uebernommen;
        for (int a : b.anzahl) {
            t += QStringLiteral(" %1").arg(a);
            summe += a;
        }
        EXPECT_EQ(summe, b.gelesen);
        t += QStringLiteral("\n") + b.text() + QLatin1Char('\n');
        const QStringList z = gespeicherteZeilen();
        int markiert = 0;
        for (const TContLog& q : qsos())
            markiert += q.istdoppelt() ? 1 : 0;
        t += QStringLiteral("Zeilen %1, als doppelt markiert %2\n").arg(z.size()).arg(markiert) +
             z.join(QLatin1Char('\n')) + QLatin1Char('\n');
        const ScorePanel p = m->ZeigeBandauswertung();
        t += QStringLiteral("Score Q %1 M %2 P %3 S %4\n").arg(p.Q).arg(p.M).arg(p.P).arg(p.S);
        for (const ScoreZeile& s : p.zeilen)
            t += QStringLiteral("  %1 %2 %3 %4\n").arg(s.band).arg(s.qso).arg(s.multi).arg(s.punkte);
        return t + eintragText();
    }

    // Two imports of varied files, the first into a log with a few typed QSOs, the second with both checks on and
    // another duplicate rule (one that keeps and marks) into the log the first left, compared with the result the entry
    // logic gave before its per-record work was made cheaper (data/contestlog/<name>): every column of every stored row
    // with the dupe marks, points and multiplier marks, the reports with their counts, the score and the entry prepared
    // afterwards.
    void gemischterImport(const QString& name, enumCallBegrenzung zweiteRegel)
    {
        for (const char* call : {"DL1AAA", "OK1DDD", "DK8KKK"})
            ASSERT_TRUE(tippeEinen(QString::fromLatin1(call)));
        QString ist;
        const AdifImportBericht b1 = importiere(gemischteDatei(rec, 0));
        EXPECT_GT(b1.uebernommen, 20) << b1.text().toStdString();
        ist += importErgebnis(b1);
        rec.DatumVon = QStringLiteral("01.06.2024");
        rec.Datumbis = QStringLiteral("01.06.2024");
        rec.zeitvon = QStringLiteral("10:00:00");
        rec.zeitbis = QStringLiteral("11:35:00");
        AdifImportOptionen beide;
        beide.modeBandCheck = beide.datumZeitCheck = true;
        rec.Callbegrenzung = zweiteRegel;
        const AdifImportBericht b2 = importiere(gemischteDatei(rec, 40), beide);
        EXPECT_GT(b2.uebernommen, 5) << b2.text().toStdString();
        ist += importErgebnis(b2);
        // A count of the whole log gives the score the runs left.
        const long long score = m->ZeigeBandauswertung().S;
        m->nachLogAenderung();
        m->preeingabe();
        EXPECT_EQ(m->ZeigeBandauswertung().S, score);

        QFile f(QStringLiteral(TAVREL_TESTDATA "/contestlog/") + name);
        const QString soll = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<fehlt>");
        if (ist != soll) {
            // What this run gave, to compare by eye.
            const QString ordner = QDir::tempPath() + QStringLiteral("/tavrel-adifimport");
            QDir().mkpath(ordner);
            QFile aus(ordner + QLatin1Char('/') + name);
            if (aus.open(QIODevice::WriteOnly)) aus.write(ist.toUtf8());
            ADD_FAILURE() << "the import's result differs from " << f.fileName().toStdString() << "; this run's is in "
                          << aus.fileName().toStdString();
        }
    }

    TContestRec rec;
    std::unique_ptr<EntryModel> m;
    QDateTime uhr{QDate(2024, 6, 1), QTime(10, 0, 0), Qt::UTC};
    // The contest and the participation kind of the log (set before SetUp).
    QChar contest = QLatin1Char('o');
    int art = 0;
};

// The program's own export of a typed log, imported into the emptied log, gives every QSO again with its points
// and serials, and the same score.
TEST_F(AdifImportTest, OwnExportImportsAsTyped)
{
    tippeDreissig();
    const QStringList getippt = zeilen();
    ASSERT_GE(getippt.size(), 20);
    const long long score = m->ZeigeBandauswertung().S;
    ASSERT_GT(score, 0);
    // Both ways of the writer: the report with separate serial fields, and the whole exchange in the report.
    TAlleRout rout;
    ScopedGlobal<TAlleRout*> mitRout(oAlleRout, &rout);
    TAlleRout::adifNummerVonDXCC = [](const QString&) { return QStringLiteral("230"); };
    for (const bool vollrst : {true, false}) {
        SCOPED_TRACE(vollrst);
        QByteArray text = "#ADIF-Export\n<ADIF_VER:5>3.1.4 <EOH>\n";
        const TContestKopf kopf = kopfDb->getRecKopf();
        for (const TContLog& q : qsos())
            text += cp1252::encode(rout.Liste_GetZeile_ADIF(vollrst, rec, kopf, q)) + "\r\n";
        leereLog();
        const AdifImportBericht b = importiere(text);
        EXPECT_EQ(b.gelesen, getippt.size());
        EXPECT_EQ(b.uebernommen, getippt.size()) << b.text().toStdString();
        EXPECT_EQ(zeilen(), getippt);
        EXPECT_EQ(m->ZeigeBandauswertung().S, score);
        // The entry is back on the operator's band with the next serial.
        EXPECT_EQ(m->stand().aktBand, rec.BandArray[0]);
        EXPECT_EQ(m->eintrag().lfdNummer(), getippt.size() + 1);
    }
}

// A file written by hand from the ADIF field list (records on one line and over several, lower-case tags, the
// type letters of the format) imports as if the same QSOs had been typed.
TEST_F(AdifImportTest, HandWrittenFileImportsAsTyped)
{
    const QChar b0 = rec.BandArray[0];
    const QString band = oBaender->Code2BandName(b0, true).trimmed();
    struct Q
    {
        const char* call;
        const char* dok;
    } liste[] = {{"DL1AAA", "A01"}, {"DK2BBB", "B02"}, {"DL3CCC", "A01"}, {"OK1XYZ", ""}, {"DO4DDD", "Z99"}};
    for (const Q& q : liste)
        tippe(q.call, q.dok);
    const QStringList getipptOhneFreq = zeilen(true);
    const long long score = m->ZeigeBandauswertung().S;
    ASSERT_GE(getipptOhneFreq.size(), 3);
    QByteArray text = "Written by hand\n<adif_ver:5>3.1.4\n<eoh>\n";
    const TContLog erster = qsos().value(0);
    const QString mode = erster.Mode().trimmed();
    int minute = 1;
    for (const Q& q : liste) {
        const QString zeit = QStringLiteral("10%1").arg(minute++, 2, 10, QLatin1Char('0'));
        QString z = QStringLiteral("<call:%1>%2 <qso_date:8:d>20240601 <time_on:4:t>%3 <band:%4>%5 <mode:%6>%7 ")
                        .arg(strlen(q.call))
                        .arg(q.call, zeit)
                        .arg(band.size())
                        .arg(band)
                        .arg(mode.size())
                        .arg(mode);
        const QString rs = TContestFkt::GetRSTs(erster).left(3).trimmed(),
                      rr = TContestFkt::GetRSTr(erster).left(3).trimmed();
        z += QStringLiteral("<rst_sent:%1>%2 <rst_rcvd:%3>%4 ").arg(rs.size()).arg(rs).arg(rr.size()).arg(rr);
        if (strlen(q.dok)) z += QStringLiteral("<darc_dok:%1>%2 ").arg(strlen(q.dok)).arg(q.dok);
        z += minute % 2 ? "<eor>\n" : "<eor>"; // some records share a line
        text += z.toLatin1();
    }
    leereLog();
    const AdifImportBericht b = importiere(text);
    EXPECT_EQ(b.gelesen, 5);
    EXPECT_EQ(b.uebernommen, getipptOhneFreq.size()) << b.text().toStdString();
    EXPECT_EQ(m->ZeigeBandauswertung().S, score);
    // Equal to the typed QSOs in all but the frequency, which the file did not give.
    EXPECT_EQ(zeilen(true), getipptOhneFreq);
}

TEST_F(AdifImportTest, RefusedRecordsAreCountedByTheirRealReason)
{
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    auto satz = [&](const QString& call, const QString& extra = QString(), const QString& datum = "20240601",
                    const QString& zeit = "1000") {
        QString z;
        if (!call.isEmpty()) z += QStringLiteral("<CALL:%1>%2").arg(call.size()).arg(call);
        if (!datum.isEmpty()) z += QStringLiteral("<QSO_DATE:%1>%2").arg(datum.size()).arg(datum);
        if (!zeit.isEmpty()) z += QStringLiteral("<TIME_ON:%1>%2").arg(zeit.size()).arg(zeit);
        z += QStringLiteral("<BAND:%1>%2").arg(band.size()).arg(band) + extra + "<EOR>\n";
        return z.toLatin1();
    };
    QByteArray text = satz("DL1AAA", "<DARC_DOK:3>A01") +      // taken
                      satz("", "<NAME:4>OTTO") +               // no call
                      satz("DL2BBB", "<FREQ:5>14,0x") +        // a frequency that is no number
                      satz("DL3CCC", "<FREQ:6>4000.1") +       // a frequency of no band
                      satz("DL4DDD", "", "20240631") +         // no such day
                      satz("DL5EEE", "", "20240601", "") +     // no time
                      satz("DL6FFF", "", "19991231", "0000") + // taken: an old QSO at midnight
                      "<CALL:3>DL7GGG <EOR>" +                 // a wrong length
                      satz("DL8HHH") +                         // taken
                      "<CALL:6>DL9III<QSO_DATE:8>20240601";    // no end of record
    const AdifImportBericht b = importiere(text);
    EXPECT_EQ(b.gelesen, 10);
    EXPECT_EQ(b.uebernommen, 3) << b.text().toStdString();
    EXPECT_EQ(b.anzahl[AdifImportBericht::Call], 1);
    EXPECT_EQ(b.anzahl[AdifImportBericht::Band], 2);
    EXPECT_EQ(b.anzahl[AdifImportBericht::Zeit], 2);
    EXPECT_EQ(b.anzahl[AdifImportBericht::Fehlerhaft], 1);
    EXPECT_EQ(b.anzahl[AdifImportBericht::Unvollstaendig], 1);
    EXPECT_EQ(b.anzahl[AdifImportBericht::Doppelt], 0);
    const QString t = b.text();
    EXPECT_TRUE(t.startsWith("10 Datensätze gelesen, 3 importiert, 7 abgewiesen")) << t.toStdString();
    EXPECT_TRUE(t.contains("1 fehlende oder ungültige Calls"));
    EXPECT_TRUE(t.contains("2 fehlende oder falsche Bandangaben"));
    EXPECT_TRUE(t.contains("Datensatz 3 (DL2BBB): Frequenz 14,0x ist keine Zahl"));
    EXPECT_TRUE(t.contains("Datensatz 8: Feld CALL: Länge 3 passt nicht zum Wert"));
    EXPECT_TRUE(t.contains("Datensatz 10 (DL9III): die Datei endet ohne <EOR>"));
    EXPECT_FALSE(t.contains("Calls doppelt"));
    // The stored QSOs: the old one keeps its year and its midnight time.
    EXPECT_EQ(anzahl(), 3);
    TdbContest l(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(l.FindeCall("DL6FFF"));
    EXPECT_EQ(ToDates::current().DateToDateString(l.neuRecContestQSO.Datum(), "dd.mm.yyyy"), "31.12.1999");
    EXPECT_EQ(l.neuRecContestQSO.Zeit(), 0);
}

// A refused record leaves nothing in the entry for the next one: its sent exchange, name and QTH do not reach
// the QSO saved after it.
TEST_F(AdifImportTest, ARefusedRecordLeavesNothingForTheNext)
{
    rec.DOKErlaubtArray[0] = "A01"; // only this DOK may be logged
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    const QString kopfteil =
        QStringLiteral("<QSO_DATE:8>20240601<TIME_ON:4>1000<BAND:%1>%2").arg(band.size()).arg(band);
    const QByteArray text = (QStringLiteral("<CALL:6>DL1AAA<DARC_DOK:3>B02<STX_STRING:3>777<NAME:4>OTTO<QTH:5>ESSEN") +
                             kopfteil + "<EOR>" + "<CALL:6>DL2BBB<DARC_DOK:3>A01" + kopfteil + "<EOR>")
                                .toLatin1();
    const AdifImportBericht b = importiere(text);
    EXPECT_EQ(b.uebernommen, 1) << b.text().toStdString();
    EXPECT_EQ(b.anzahl[AdifImportBericht::Abgewiesen], 1);
    EXPECT_TRUE(b.text().contains("DOK-Check")) << b.text().toStdString();
    TdbContest l(enumContest::eContestQSO, nummer);
    ASSERT_TRUE(l.FindeCall("DL2BBB"));
    EXPECT_FALSE(TContestFkt::GetRSTs(l.neuRecContestQSO).contains("777"));
    EXPECT_FALSE(l.neuRecContestQSO.NameQTH().contains("OTTO"));
    EXPECT_FALSE(l.neuRecContestQSO.NameQTH().contains("ESSEN"));
}

TEST_F(AdifImportTest, DuplicatesAndChecksAsForTypedQsos)
{
    ASSERT_TRUE(tippe("DL1AAA", "A01"));
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    auto satz = [&](const char* call, const char* mode, const char* datum, const char* zeit) {
        return QStringLiteral("<CALL:%1>%2<QSO_DATE:8>%3<TIME_ON:4>%4<BAND:%5>%6<MODE:%7>%8<DARC_DOK:3>A01<EOR>\n")
            .arg(strlen(call))
            .arg(call, datum, zeit)
            .arg(band.size())
            .arg(band)
            .arg(strlen(mode))
            .arg(mode)
            .toLatin1();
    };
    const QString mode = rec.ModeArray[0];
    const QByteArray m0 = mode.toLatin1();
    rec.ModeArray.fill(QString());
    rec.ModeArray[0] = mode; // a contest of one mode
    rec.DatumVon = "01.06.2024";
    rec.Datumbis = "01.06.2024";
    rec.zeitvon = "08:00:00";
    rec.zeitbis = "11:00:00";
    const QByteArray text = satz("DL1AAA", m0, "20240601", "1030") +    // the typed call again
                            satz("DL2BBB", "XYZ", "20240601", "1031") + // a mode the contest does not have
                            satz("DL3CCC", m0, "20240601", "0759") +    // before the start
                            satz("DL4DDD", m0, "20240601", "1100");     // at the end: taken
    AdifImportOptionen opt;
    opt.modeBandCheck = opt.datumZeitCheck = true;
    const AdifImportBericht b = importiere(text, opt);
    EXPECT_EQ(b.uebernommen + b.anzahl[AdifImportBericht::Doppelt], 2) << b.text().toStdString();
    EXPECT_EQ(b.anzahl[AdifImportBericht::Mode], 1);
    EXPECT_EQ(b.anzahl[AdifImportBericht::Zeit], 1);
    // The duplicate is treated as when typed: the rule of the contest refuses it, or keeps and marks it.
    int dl1 = 0;
    for (const TContLog& q : qsos())
        if (q.CALL() == "DL1AAA" && ++dl1 == 2) EXPECT_TRUE(q.istdoppelt());
    EXPECT_EQ(dl1, 1 + (b.anzahl[AdifImportBericht::Doppelt] == 0 ? 1 : 0));
    // Both checks off: the mode and the time pass.
    const AdifImportBericht b2 = importiere(satz("DL5EEE", "XYZ", "20240601", "0700"));
    EXPECT_EQ(b2.uebernommen, 1) << b2.text().toStdString();
}

// n QSOs DL0AA, DL1AA ... DL9AA, DL0AB ... on the contest's first band from 11:00 on, each with a DOK.
QByteArray vieleQsos(const QString& band, int n)
{
    QByteArray text = "Export\n<ADIF_VER:5>3.1.4\n<EOH>\n";
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("<CALL:5>DL%1A%2<QSO_DATE:8>20240601<TIME_ON:4>%3<BAND:%4>%5<DARC_DOK:3>B%6<EOR>\n")
                    .arg(i % 10)
                    .arg(QChar(u'A' + i / 10))
                    .arg(1100 + i / 60 * 100 + i % 60, 4, 10, QLatin1Char('0'))
                    .arg(band.size())
                    .arg(band)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .toLatin1();
    return text;
}

// Fifty QSOs with one end-of-record mark missing: the record that joins two QSOs is refused and named with both
// calls, none is lost without a word, the report's counts add up to the 49 records of the file, and the records
// after it are named by their numbers in the file.
TEST_F(AdifImportTest, AMissingEndOfRecordRefusesTheJoinedRecordAndTheCountsAddUp)
{
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    QByteArray text = vieleQsos(band, 50);
    // The end of the 17th record (DL6AB) goes; the 18th (DL7AB) runs into it.
    qsizetype p = 0;
    for (int i = 0; i < 17; ++i)
        p = text.indexOf("<EOR>", p) + 5;
    text.remove(p - 5, 5);
    // And the 30th record (DL9AC) names a frequency of no band.
    p = 0;
    for (int i = 0; i < 29; ++i)
        p = text.indexOf("<EOR>", p) + 5;
    text.insert(p - 5, "<FREQ:3>999");
    const AdifImportBericht b = importiere(text);
    EXPECT_EQ(b.gelesen, 49);
    EXPECT_EQ(b.uebernommen, 47) << b.text().toStdString();
    EXPECT_EQ(b.abgewieseneAnzahl(), 2);
    const QString t = b.text();
    EXPECT_TRUE(t.startsWith("49 Datensätze gelesen, 47 importiert, 2 abgewiesen")) << t.toStdString();
    EXPECT_TRUE(t.contains("Datensatz 17 (DL6AB, DL7AB): Feld CALL kommt 2-mal vor (fehlt ein <EOR> zwischen zwei "
                           "QSOs?)"))
        << t.toStdString();
    EXPECT_TRUE(t.contains("Datensatz 29 (DL9AC): Band unbekannt (999)")) << t.toStdString();
    EXPECT_EQ(anzahl(), 47);
    TdbContest l(enumContest::eContestQSO, nummer);
    EXPECT_FALSE(l.FindeCall("DL6AB"));
    EXPECT_FALSE(l.FindeCall("DL7AB"));
    // The records after them keep their numbers in the file.
    EXPECT_TRUE(l.FindeCall("DL8AB"));
}

// An end-of-header mark inside a record does not drop the fields before it: the record is refused whole and
// named, and the counts add up to the thirty records of the file. A second file's header between two records is
// still a header.
TEST_F(AdifImportTest, AnEndOfHeaderInsideARecordRefusesItWhole)
{
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    const QByteArray heil = vieleQsos(band, 30);
    // Where the 12th record (DL1AB) begins and where its DOK begins.
    qsizetype anfang = 0;
    for (int i = 0; i < 11; ++i)
        anfang = heil.indexOf("<EOR>", anfang) + 5;
    anfang = heil.indexOf('<', anfang);
    const qsizetype dok = heil.indexOf("<DARC_DOK", anfang);
    struct Fall
    {
        const char* name;
        qsizetype wo;
        const char* einschub;
        int uebernommen;
        const char* grund; // the line of the refused record; empty: none is refused
    };
    const Fall faelle[] = {
        {"inside a record", dok, "<EOH>", 29, "Datensatz 12 (DL1AB): <EOH> mitten im Datensatz (nach Feld BAND)"},
        {"inside a record, with a header field", dok, "<PROGRAMID:4>Test<EOH>", 29,
         "Datensatz 12 (DL1AB): <EOH> mitten im Datensatz (nach Feld PROGRAMID)"},
        {"a second file's header between two records", anfang, "Export 2\n<ADIF_VER:5>3.1.4 <PROGRAMID:4>Test\n<EOH>\n",
         30, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        leereLog();
        QByteArray text = heil;
        text.insert(f.wo, f.einschub);
        const AdifImportBericht b = importiere(text);
        const QString t = b.text();
        EXPECT_EQ(b.gelesen, 30) << t.toStdString();
        EXPECT_EQ(b.uebernommen, f.uebernommen) << t.toStdString();
        EXPECT_EQ(anzahl(), f.uebernommen);
        int summe = b.uebernommen;
        for (int a : b.anzahl)
            summe += a;
        EXPECT_EQ(summe, 30);
        EXPECT_EQ(b.abgewiesen.size(), 30 - f.uebernommen);
        EXPECT_TRUE(t.startsWith(QStringLiteral("30 Datensätze gelesen, %1 importiert").arg(f.uebernommen)))
            << t.toStdString();
        if (*f.grund) EXPECT_TRUE(t.contains(QString::fromUtf8(f.grund))) << t.toStdString();
        TdbContest l(enumContest::eContestQSO, nummer);
        EXPECT_EQ(l.FindeCall("DL1AB"), !*f.grund);
        EXPECT_TRUE(l.FindeCall("DL2AB"));
    }
}

// A value the log cannot hold whole never goes in cut or spread over the next field without a word: a name or QTH
// stored shorter is named in the report with what was stored, an exchange that does not fit refuses its record,
// and a line break inside a value refuses its record instead of carrying the rest of the line into the exchange.
TEST_F(AdifImportTest, ValuesThatDoNotFitAreNamedOrRefused)
{
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    // One field; its length counts the bytes as the file holds them (Windows-1252).
    auto feld = [](const char* name, const QString& wert) {
        const QByteArray b = cp1252::encode(wert);
        return "<" + QByteArray(name) + ":" + QByteArray::number(b.size()) + ">" + b;
    };
    const QByteArray kopf = "<CALL:6>DL1AAA<QSO_DATE:8>20240601<TIME_ON:4>1000" + feld("BAND", band);
    const int art2 = rec.ZweitRSTr;
    struct Fall
    {
        const char* name;
        QByteArray felder;
        int zweitArt; // the kind of the second exchange field; 0: the contest's
        bool uebernommen;
        QString zeile;   // in the report
        QString nameQTH; // stored; checked for a taken record
    };
    const Fall faelle[] = {
        {"a long name", feld("DARC_DOK", "A01") + feld("NAME", "Maximilian Mustermann-Lüdenscheid"), 0, true,
         "Datensatz 1 (DL1AAA): NAME \"Maximilian Mustermann-Lüdenscheid\" gespeichert als \"Maximilian Musterman\"",
         "Maximilian Musterman;"},
        {"a QTH behind a name, longer than the rest of the field",
         feld("DARC_DOK", "A01") + feld("NAME", "Anna-Lena") + feld("QTH", "Garmisch-Partenkirchen"), 0, true,
         "Datensatz 1 (DL1AAA): QTH \"Garmisch-Partenkirchen\" gespeichert als \"Garmisch-Parten\"",
         "Anna-Lena;Garmisch-Parten"},
        {"an exchange longer than its field", feld("SRX_STRING", "Grüß Gott"), 8, false,
         "Datensatz 1 (DL1AAA): Feld SRX_STRING \"Grüß Gott\" passt nicht ins Log (es bliebe \"Grüß Got\")", ""},
        {"an exchange longer than the log's exchange", feld("SRX_STRING", "A01/12345678901234567890"), 0, false,
         "Datensatz 1 (DL1AAA): Feld SRX_STRING \"A01/12345678901234567890\" passt nicht ins Log (es bliebe "
         "\"12345678901234567\")",
         ""},
        {"a line break inside the received report", feld("RST_RCVD", "59\r9") + feld("DARC_DOK", "A01"), 0, false,
         "Datensatz 1 (DL1AAA): Feld RST_RCVD: Zeilenumbruch im Wert", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        leereLog();
        rec.ZweitRSTr = f.zweitArt ? f.zweitArt : art2;
        const AdifImportBericht b = importiere(kopf + f.felder + "<EOR>\n");
        const QString t = b.text();
        EXPECT_EQ(b.gelesen, 1);
        EXPECT_EQ(b.uebernommen, f.uebernommen ? 1 : 0) << t.toStdString();
        EXPECT_EQ(b.abgewieseneAnzahl(), f.uebernommen ? 0 : 1);
        EXPECT_EQ(b.abgewiesen.size(), f.uebernommen ? 0 : 1);
        EXPECT_TRUE(t.contains(f.zeile)) << t.toStdString();
        EXPECT_EQ(anzahl(), f.uebernommen ? 1 : 0);
        if (f.uebernommen) {
            TdbContest l(enumContest::eContestQSO, nummer);
            ASSERT_TRUE(l.FindeCall("DL1AAA"));
            EXPECT_EQ(l.neuRecContestQSO.NameQTH(), f.nameQTH);
        }
    }
    rec.ZweitRSTr = art2;
}

// A long import shows its progress through the program's progress display and can be cancelled there; the
// cancelled run leaves the log as it was and says how far it had come.
TEST_F(AdifImportTest, ALongImportShowsItsProgressAndCanBeCancelled)
{
    ASSERT_TRUE(tippe("DL1AAA", "A01"));
    const QStringList vorher = zeilen();
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    const QByteArray text = vieleQsos(band, 30);
    ToFortschrittRecorder& fortschritt = meldungen.fortschrittAufrufe;
    fortschritt.beiZeige = [&](const ToFortschrittRecorder::Aufruf& a) {
        if (a.pos >= 12) fortschritt.abbrechen = true;
    };
    const AdifImportBericht b = importiere(text);
    ASSERT_EQ(fortschritt.anzahl("beginne"), 1);
    EXPECT_TRUE(fortschritt.aufrufe.front().mitAbbruch);
    EXPECT_EQ(fortschritt.aufrufe.front().max, 30);
    EXPECT_EQ(fortschritt.anzahl("ende"), 1);
    EXPECT_EQ(fortschritt.aufrufe.back().art, "ende");
    EXPECT_TRUE(b.abgebrochen);
    const QString t = b.text();
    EXPECT_TRUE(t.startsWith("Import abgebrochen: kein QSO übernommen.")) << t.toStdString();
    EXPECT_TRUE(t.contains("bei Datensatz 12 von 30")) << t.toStdString();
    EXPECT_TRUE(t.contains("die 12 bis dahin importierten QSOs wurden zurückgenommen")) << t.toStdString();
    EXPECT_EQ(zeilen(), vorher);
    EXPECT_EQ(m->eintrag().lfdNummer(), 2);

    // Run to its end, the bar goes step by step up to the last record.
    fortschritt.aufrufe.clear();
    fortschritt.beiZeige = nullptr;
    fortschritt.abbrechen = false;
    EXPECT_EQ(importiere(text).uebernommen, 30);
    qint64 zuletzt = 0;
    for (const ToFortschrittRecorder::Aufruf& a : fortschritt.aufrufe) {
        if (a.art != "zeige") continue;
        EXPECT_GE(a.pos, zuletzt);
        zuletzt = a.pos;
    }
    EXPECT_EQ(zuletzt, 30);
    EXPECT_EQ(anzahl(), 31);
}

// The import is one transaction: cancelled half-way, the log and the score are as before.
TEST_F(AdifImportTest, CancelledImportLeavesTheLogAsItWas)
{
    ASSERT_TRUE(tippe("DL1AAA", "A01"));
    const QStringList vorher = zeilen();
    const long long score = m->ZeigeBandauswertung().S;
    const QByteArray text = dkQsos(6);
    AdifImport imp(*m, rec);
    imp.fortschritt = [](int i, int n) {
        EXPECT_EQ(n, 6);
        return i == 4;
    };
    AdifZuordnung z;
    const AdifDatei d = adif::lese(text);
    z.lade(rec, d.feldnamen, true);
    const AdifImportBericht b = imp.importiere(d, &z, {});
    EXPECT_TRUE(b.abgebrochen);
    EXPECT_TRUE(b.text().startsWith("Import abgebrochen: kein QSO übernommen.")) << b.text().toStdString();
    EXPECT_EQ(zeilen(), vorher);
    EXPECT_EQ(m->ZeigeBandauswertung().S, score);
    EXPECT_EQ(m->eintrag().lfdNummer(), 2);
    // Run to its end, the same file is taken whole.
    imp.fortschritt = nullptr;
    EXPECT_EQ(imp.importiere(d, &z, {}).uebernommen, 6);
    EXPECT_EQ(anzahl(), 7);
}

// More DOKs than the database connection keeps prepared statements for: every DOK counts once, a DOK met again
// in a second file counts no more, and the score is what a count of the whole log gives.
TEST_F(AdifImportTest, ManyDistinctDoksCountOnceEach)
{
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    auto datei = [&](int erster) {
        QByteArray text;
        for (int i = 0; i < 260; ++i) {
            const QString call = QStringLiteral("DL%1X").arg(erster + i, 4, 10, QLatin1Char('0'));
            const QString dok = QStringLiteral("%1%2").arg(QChar(u'A' + i / 100)).arg(i % 100, 2, 10, QLatin1Char('0'));
            text += QStringLiteral("<CALL:%1>%2<QSO_DATE:8>20240601<TIME_ON:4>%3<BAND:%4>%5<DARC_DOK:3>%6<EOR>\n")
                        .arg(call.size())
                        .arg(call)
                        .arg(1000 + i / 60 * 100 + i % 60, 4, 10, QLatin1Char('0'))
                        .arg(band.size())
                        .arg(band, dok)
                        .toLatin1();
        }
        return text;
    };
    ASSERT_EQ(importiere(datei(0)).uebernommen, 260);
    const ScorePanel erste = m->ZeigeBandauswertung();
    EXPECT_GT(erste.M, 0);
    ASSERT_EQ(importiere(datei(5000)).uebernommen, 260);
    const ScorePanel beide = m->ZeigeBandauswertung();
    EXPECT_EQ(beide.M, erste.M);
    EXPECT_EQ(beide.Q, 2 * erste.Q);
    m->nachLogAenderung();
    m->preeingabe();
    const ScorePanel neu = m->ZeigeBandauswertung();
    EXPECT_EQ(neu.M, beide.M);
    EXPECT_EQ(neu.S, beide.S);
}

// The score, number and multiplier texts of the entry show the log as the import left it.
TEST_F(AdifImportTest, TheEntryShowsTheScoreTheImportLeft)
{
    ASSERT_TRUE(tippe("DL1AAA", "A01"));
    const QByteArray text = dkQsos(5);
    ASSERT_EQ(importiere(text).uebernommen, 5);
    const EntryAnzeige gezeigt = m->anzeige();
    m->AktualisiereMultiesUndPunkteImEditor();
    EXPECT_EQ(gezeigt.lqso_, QStringLiteral("6"));
    EXPECT_EQ(gezeigt.lqso_, m->anzeige().lqso_);
    EXPECT_EQ(gezeigt.lmulti_, m->anzeige().lmulti_);
    EXPECT_EQ(gezeigt.lPunkte_, m->anzeige().lPunkte_);
    EXPECT_EQ(gezeigt.lNummer, m->anzeige().lNummer);
    EXPECT_EQ(gezeigt.lNummer, QStringLiteral("7"));
    ASSERT_EQ(gezeigt.allMulties.size(), m->anzeige().allMulties.size());
    EXPECT_EQ(gezeigt.allMulties.size(), 2u); // the districts A and B
    for (size_t i = 0; i < gezeigt.allMulties.size(); ++i)
        EXPECT_EQ(gezeigt.allMulties[i].s, m->anzeige().allMulties[i].s);
}

// Another copy of the program stores a QSO into the log between the preparation of the entry and the import:
// the import's records follow its numbers, none is stored twice.
TEST_F(AdifImportTest, TheImportFollowsNumbersAnotherCopyStoredMeanwhile)
{
    ASSERT_TRUE(tippe("DL1AAA", "A01"));
    ASSERT_EQ(m->eintrag().lfdNummer(), 2);
    TContLog fremd = m->eintrag();
    fremd.setCALL(QStringLiteral("OK1ZZZ"));
    fremd.setZeit(fremd.Zeit() + 7);
    {
        // Its own connection on the same file.
        sqlite3* anderer = nullptr;
        ASSERT_EQ(sqlite3_open_v2(sqlite3_db_filename(db(), "main"), &anderer, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        QStringList namen, platz;
        const contestdb::Spalten spalten = contestdb::contLogSpaltenSchreiben(fremd);
        for (const auto& [name, wert] : spalten)
            if (name != QLatin1String("Nummer")) namen << name, platz << QStringLiteral("?");
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(anderer,
                                     QStringLiteral("INSERT INTO %1 (%2, Rec) VALUES (%3, ?)")
                                         .arg(tabelle(), namen.join(','), platz.join(','))
                                         .toUtf8()
                                         .constData(),
                                     -1, &st, nullptr),
                  SQLITE_OK);
        int i = 0;
        for (const auto& [name, wert] : spalten)
            if (name != QLatin1String("Nummer")) {
                const QByteArray b = wert.toUtf8();
                sqlite3_bind_text(st, ++i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            }
        const QByteArray bild = fremd.bytes();
        sqlite3_bind_blob(st, ++i, bild.constData(), int(bild.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(anderer);
    }
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    QByteArray text;
    for (const char* call : {"DL2BBB", "DL3CCC"})
        text += QStringLiteral("<CALL:6>%1<QSO_DATE:8>20240601<TIME_ON:4>1130<BAND:%2>%3<DARC_DOK:3>B02<EOR>")
                    .arg(QLatin1String(call))
                    .arg(band.size())
                    .arg(band)
                    .toLatin1();
    EXPECT_EQ(importiere(text).uebernommen, 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT Call||' '||wagNummer||' '||wagBandNr||' '||ModeNr FROM %1 "
                                 "ORDER BY wagNummer, Call")
                      .arg(tabelle())),
              (QStringList{"DL1AAA 1 1 1", "OK1ZZZ 2 2 2", "DL2BBB 3 3 3", "DL3CCC 4 4 4"}));
    EXPECT_EQ(m->eintrag().lfdNummer(), 5);
}

TEST_F(AdifImportTest, AnOversizedFileChangesNothing)
{
    QTemporaryDir tmp;
    QFile gross(tmp.filePath("gross.adi"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.resize(50LL * 1024 * 1024));
    gross.close();
    AdifImport imp(*m, rec);
    const AdifImportBericht b = imp.importiere(adif::leseDatei(gross.fileName()), nullptr, {});
    EXPECT_TRUE(b.abgebrochen);
    EXPECT_TRUE(b.text().contains("zu groß")) << b.text().toStdString();
    EXPECT_EQ(anzahl(), 0);
}

// The Hamburg contest on 2 m: DOK, DXCC and the locator square are multipliers; the locator is typed into the
// third received field.
class AdifHamburgTest : public AdifImportTest
{
protected:
    void SetUp() override
    {
        contest = QLatin1Char('J');
        art = 2;
        AdifImportTest::SetUp();
        EntryModel::Einrichtung e = m->einrichtung();
        e.sichtbar = {EntryFeld::eRSTr2, EntryFeld::eRSTr3};
        m->einrichten(e);
    }
    // A QSO as the operator types it: the call, the DOK, the locator, Enter in the locator's edit.
    bool tippeMitLoc(const QString& call, const QString& dok, const QString& loc)
    {
        uhr = uhr.addSecs(60);
        m->timerzeitTimer();
        m->setzeFeld(EntryFeld::eCall, call);
        m->setzeFokus(EntryFeld::eCall);
        m->CallChangePrim();
        m->eCallExit(false);
        m->setzeFokus(EntryFeld::eRSTr2);
        m->setzeFeld(EntryFeld::eRSTr2, dok);
        m->feldExit(EntryFeld::eRSTr2, false);
        m->setzeFokus(EntryFeld::eRSTr3);
        m->setzeFeld(EntryFeld::eRSTr3, loc);
        return m->feldExit(EntryFeld::eRSTr3, true);
    }
    bool tippeEinen(const QString& call) override
    {
        return tippeMitLoc(call, QStringLiteral("A01"), QStringLiteral("JO31AB"));
    }
};

// A typed QSO that brings a new locator square carries the locator multiplier mark ("Loc", the contest's third
// multiplier) as the same QSO imported from a file does; the list's Loc column and the outputs read it there.
TEST_F(AdifHamburgTest, TypedQsosCarryTheLocatorMarkAsImportedOnes)
{
    ASSERT_EQ(rec.cmulti3name, "Loc");
    ASSERT_TRUE(rec.MultiSet.test(5));
    struct Q
    {
        const char* call;
        const char* dok;
        const char* loc;
        const char* marke; // the locator mark the QSO carries
    } liste[] = {{"DL1AAA", "A01", "JO31AB", "JO31"},
                 {"DL2BBB", "B02", "JO40CD", "JO40"},
                 {"DL3CCC", "A01", "JO31EF", ""}, // the square again: no new multiplier
                 {"OK1XYZ", "", "JN79AB", "JN79"}};
    for (const Q& q : liste)
        ASSERT_TRUE(tippeMitLoc(q.call, q.dok, q.loc)) << q.call << " " << m->anzeige().hinweis.toStdString();
    const QList<TContLog> getippt = qsos();
    ASSERT_EQ(getippt.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(getippt[i].LOC_().trimmed(), QString::fromLatin1(liste[i].loc));
        EXPECT_EQ(getippt[i].Call2().trimmed(), QString::fromLatin1(liste[i].marke)) << liste[i].call;
    }
    const long long score = m->ZeigeBandauswertung().S;
    // The CSV list shows the mark in its Loc column.
    TAlleRout rout;
    ScopedGlobal<TAlleRout*> mitRout(oAlleRout, &rout);
    rout.Drucker = enumPrinterContest::ePrinterContest_CSV;
    const TQsoListe alle(getippt.begin(), getippt.end());
    rout.Liste_GetSpaltenbreiten(rec, alle);
    const TContestKopf kopf = kopfDb->getRecKopf();
    QStringList spalten = TListenSchreiberPapier::kopfZeilen(rout, rec, kopf, QChar()).value(0).split(';');
    for (QString& sp : spalten)
        sp = sp.trimmed();
    const qsizetype loc = spalten.indexOf("Loc");
    ASSERT_GE(loc, 0) << spalten.join('|').toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TListenSchreiberPapier::zeileText(rout, i + 1, rec, kopf, getippt[i]).split(';').value(loc).trimmed(),
                  QString::fromLatin1(liste[i].marke));

    // The same QSOs from a file.
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    QByteArray text;
    int minute = 1;
    for (const Q& q : liste) {
        text += QStringLiteral("<CALL:%1>%2<QSO_DATE:8>20240601<TIME_ON:4>10%3<BAND:%4>%5<GRIDSQUARE:6>%6")
                    .arg(strlen(q.call))
                    .arg(q.call)
                    .arg(minute++, 2, 10, QLatin1Char('0'))
                    .arg(band.size())
                    .arg(band, q.loc)
                    .toLatin1();
        if (strlen(q.dok)) text += QStringLiteral("<DARC_DOK:3>%1").arg(q.dok).toLatin1();
        text += "<EOR>\n";
    }
    leereLog();
    ASSERT_EQ(importiere(text).uebernommen, 4);
    const QList<TContLog> importiert = qsos();
    ASSERT_EQ(importiert.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(importiert[i].Call2(), getippt[i].Call2()) << liste[i].call;
    EXPECT_EQ(m->ZeigeBandauswertung().S, score);
}

// The imported result stays what the entry logic gave record by record (contest 'o': DOK and district).
TEST_F(AdifImportTest, AVariedFileGivesTheSameRowsAndScore)
{
    gemischterImport(QStringLiteral("adif_gemischt_o.txt"), enumCallBegrenzung::CallBandModeNurMeldung);
}

// The Hamburg contest: DOK, DXCC and the locator square as multipliers.
TEST_F(AdifHamburgTest, AVariedFileGivesTheSameRowsAndScore)
{
    gemischterImport(QStringLiteral("adif_gemischt_J.txt"), enumCallBegrenzung::CallBandKeineMeldung);
}

// Every contest definition: the two imports of varied files, the first with the contest's own duplicate rule, the
// second with one of the sixteen rules (each rule comes in turn over the contests, contest 'o' with its own
// special rule), compared with what the entry logic gave record by record before the import's work per record was
// made cheaper. Each contest has its part of data/contestlog/adif_alle_contests.txt: the reports, of every stored
// row what the rules decide (duplicate mark, points, serials, exchange, multiplier marks), the score and the entry
// prepared afterwards.
class AdifAlleContestsTest : public AdifImportTest, public testing::WithParamInterface<char16_t>
{
protected:
    void SetUp() override
    {
        contest = QChar(GetParam());
        AdifImportTest::SetUp();
    }

    QString kurzesErgebnis(const AdifImportBericht& b) const
    {
        QString t = QStringLiteral("Bericht: gelesen %1 uebernommen %2 anzahl").arg(b.gelesen).arg(b.uebernommen);
        for (int a : b.anzahl)
            t += QStringLiteral(" %1").arg(a);
        t += QLatin1Char('\n');
        for (const QString& z : b.abgewiesen)
            t += QStringLiteral("  ") + z + QLatin1Char('\n');
        for (const TContLog& q : qsos())
            t += QStringLiteral("%1 %2 %3 %4 %5 d%6 p%7 n%8/%9/%10 s[%11] r[%12] m[%13|%14|%15] %16 %17 %18\n")
                     .arg(q.CALL())
                     .arg(QChar(q.Bandcode()))
                     .arg(q.Mode())
                     .arg(q.Datum())
                     .arg(q.Zeit())
                     .arg(q.istdoppelt() ? 1 : 0)
                     .arg(q.Pkt())
                     .arg(q.lfdNummer())
                     .arg(q.NrAufBand())
                     .arg(q.NrAufMode())
                     .arg(TContestFkt::GetRSTs(q), TContestFkt::GetRSTr(q), q.CMulti(), q.cmulti2(), q.Call2(),
                          q.DOK1() + q.DOK2(), q.LOC_(), q.DXCC());
        const ScorePanel p = m->ZeigeBandauswertung();
        t += QStringLiteral("Score Q %1 M %2 P %3 S %4 |").arg(p.Q).arg(p.M).arg(p.P).arg(p.S);
        for (const ScoreZeile& s : p.zeilen)
            t += QStringLiteral(" %1:%2/%3/%4").arg(s.band).arg(s.qso).arg(s.multi).arg(s.punkte);
        return t + QLatin1Char('\n') + eintragText();
    }
};

std::vector<char16_t> adifContestCodes()
{
    std::vector<char16_t> v;
    for (const contestdef::ContestDefinition& d : contestdef::alleDefinitionen())
        v.push_back(d.code);
    return v;
}

TEST_P(AdifAlleContestsTest, TwoVariedFilesGiveTheSameResult)
{
    const std::vector<char16_t> codes = adifContestCodes();
    const int index = int(std::find(codes.begin(), codes.end(), GetParam()) - codes.begin());
    const QString kopf = QStringLiteral("=== contest %1 (%2)\n").arg(QChar(GetParam())).arg(int(GetParam()));
    QString ist = kopf;
    // A contest whose rules give no band or no mode (for this kind of participation) has nothing to import into.
    const bool mitBand = std::any_of(rec.BandArray.begin(), rec.BandArray.end(), [](QChar b) { return !b.isNull(); });
    const bool mitMode =
        std::any_of(rec.ModeArray.begin(), rec.ModeArray.end(), [](const QString& m) { return !m.isEmpty(); });
    if (!mitBand || !mitMode) ist += QStringLiteral("ohne Band oder Mode\n");
    for (const char* call : {"DL1AAA", "OK1DDD", "DK8KKK"})
        ist += QStringLiteral("getippt %1: %2\n").arg(QLatin1String(call)).arg(tippeEinen(QString::fromLatin1(call)));
    if (mitBand && mitMode) {
        ist += QStringLiteral("Regel %1\n").arg(int(rec.Callbegrenzung));
        ist += kurzesErgebnis(importiere(gemischteDatei(rec, 0)));
        rec.Callbegrenzung = enumCallBegrenzung(index % 16);
        ist += QStringLiteral("Regel %1\n").arg(int(rec.Callbegrenzung));
        ist += kurzesErgebnis(importiere(gemischteDatei(rec, 40)));
    }

    QFile f(QStringLiteral(TAVREL_TESTDATA "/contestlog/adif_alle_contests.txt"));
    const QString alle = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    const qsizetype von = alle.indexOf(kopf);
    const qsizetype bis = von < 0 ? -1 : alle.indexOf(QStringLiteral("=== contest "), von + kopf.size());
    const QString soll = von < 0 ? QStringLiteral("<fehlt>") : alle.mid(von, bis < 0 ? -1 : bis - von);
    if (ist != soll) {
        // What this run gave, to compare by eye (and, from the unchanged code, to make the file).
        const QString ordner = QDir::tempPath() + QStringLiteral("/tavrel-adifimport/alle");
        QDir().mkpath(ordner);
        QFile aus(ordner + QStringLiteral("/%1.txt").arg(index, 2, 10, QLatin1Char('0')));
        if (aus.open(QIODevice::WriteOnly)) aus.write(ist.toUtf8());
        ADD_FAILURE() << "the import's result for contest " << index << " differs from " << f.fileName().toStdString()
                      << "; this run's is in " << aus.fileName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Contests, AdifAlleContestsTest, testing::ValuesIn(adifContestCodes()),
                         [](const testing::TestParamInfo<char16_t>& i) {
                             const char16_t c = i.param;
                             if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
                                 return std::string("k_") + char(c);
                             if (c >= u'A' && c <= u'Z') return std::string("g_") + char(c);
                             return "Nr" + std::to_string(int(c));
                         });

} // namespace

// The files whose fields are separated by ";" (EDI records, the semicolon VHF list, the CSV list) stay
// well-formed whatever a value holds: a ";" or a line break inside a call, an exchange, a locator, a DOK, a
// mode or a name never adds a field.
#include "ausgabe_fixture.h"

#include "output/LogEDI.h"
#include "output/LogListe.h"

namespace {

struct Werte
{
    const char* call = "DL1AB";
    const char* mode = "SSB";
    const char* s = "59 001";
    const char* r = "59 014";
    const char* dok1 = "G01";
    const char* loc = "JO31AB";
    const char* nameQth = "Hans;Bonn";
    const char* multi = "G01";
};

// Builds one QSO from w with a fixed date (5 Dec 2026), time 08:00, band code 'k', km 12 and
// points 12. The two exchanges go through SetRSTs/SetRSTr, which split them into report and rest:
// the expected record in the EDI test shows "59 001" as the two fields "59;001".
TContLog qsoTrenner(const Werte& w)
{
    TContLog q;
    q.setDatum(tagNummer(2026, 12, 5));
    q.setZeit(sek(8, 0));
    q.setCALL(QString::fromLatin1(w.call));
    q.setBandcode(uint8_t('k'));
    q.setMode(QString::fromLatin1(w.mode));
    TContestFkt::SetRSTs(QString::fromLatin1(w.s), q);
    TContestFkt::SetRSTr(QString::fromLatin1(w.r), q);
    q.setDOK1(QString::fromLatin1(w.dok1));
    q.setLOC_(QString::fromLatin1(w.loc));
    q.setNameQTH(QString::fromLatin1(w.nameQth));
    q.setCMulti(QString::fromLatin1(w.multi));
    q.setkm(12);
    q.setPkt(12);
    return q;
}

// Every value with a separator of its own; the last ones with a line break.
std::vector<std::pair<const char*, Werte>> faelle()
{
    std::vector<std::pair<const char*, Werte>> v;
    // Each case starts from the default Werte and changes one field, so a failing count points at
    // that one value. The default name and QTH already holds a ";", so every case carries at least
    // that separator as well.
    auto fall = [&](const char* name, auto setze) {
        Werte w;
        setze(w);
        v.emplace_back(name, w);
    };
    fall("call", [](Werte& w) { w.call = "DL1;AB"; });
    fall("sent exchange", [](Werte& w) { w.s = "59;0;1"; });
    fall("received exchange", [](Werte& w) { w.r = "59 0;4/G;1"; });
    fall("received report", [](Werte& w) { w.r = "5;9014"; });
    fall("locator", [](Werte& w) { w.loc = "JO;1AB"; });
    fall("DOK", [](Werte& w) { w.dok1 = "G;1"; });
    fall("mode", [](Werte& w) { w.mode = "S;B"; });
    fall("name and QTH", [](Werte& w) { w.nameQth = "Hans;Bonn;Beuel"; });
    fall("multiplier", [](Werte& w) { w.multi = "G;1"; });
    fall("call with a line break", [](Werte& w) { w.call = "DL1\r\nAB"; });
    fall("locator with a line break", [](Werte& w) { w.loc = "JO\n1AB"; });
    return v;
}

// Counts the separators plus one, so "a;b;c" gives 3 and an empty line gives 1; a ";" that leaks
// out of a value raises the count.
int felder(const QString& zeile)
{
    return int(zeile.count(QLatin1Char(';'))) + 1;
}

bool einzeilig(const QString& zeile)
{
    return !zeile.contains(QLatin1Char('\r')) && !zeile.contains(QLatin1Char('\n'));
}

class TrennerTest : public AusgabeTest
{
};

} // namespace

// Each case is written with three header types ('0', 'e', '8') and with and without the DOK flag,
// six records per case; each record must keep exactly 15 fields and one line.
TEST_F(TrennerTest, EdiRecordKeepsFifteenFields)
{
    TContestKopf k0, ke, k8;
    k0.settyp(uint8_t('0'));
    ke.settyp(uint8_t('e'));
    k8.settyp(uint8_t('8'));
    for (const auto& [name, werte] : faelle()) {
        const TContLog q = qsoTrenner(werte);
        for (const TContestKopf* k : {&k0, &ke, &k8})
            for (bool mitdok : {false, true}) {
                const QString z = TEDISchreiber::record(*k, q, mitdok);
                EXPECT_EQ(felder(z), 15) << name << ": " << z.toStdString();
                EXPECT_TRUE(einzeilig(z)) << name;
            }
    }
    // The value keeps what it can: the separator becomes a comma.
    Werte w;
    w.call = "DL1;AB";
    // The record has 14 separators and so 15 fields: date as 261205, time as 0800, the call as
    // DL1,AB, the two exchanges split into 59;001 and 59;014, an empty field before the locator,
    // km 12, and four empty fields at the end.
    EXPECT_EQ(TEDISchreiber::record(k0, qsoTrenner(w), false),
              QStringLiteral("261205;0800;DL1,AB;1;59;001;59;014;;JO31AB;12;;;;"));
}

// The two variants of the line differ in length: 12 fields with the flag false, 9 with it true;
// both must hold for every case.
TEST_F(TrennerTest, SemicolonVhfListKeepsItsFields)
{
    TAlleRout& w = *oAlleRout;
    w.Drucker = enumPrinterContest::ePrinterContest_CSV_UKW;
    TContestKopf kopf;
    kopf.settyp(uint8_t('0'));
    const TContestRec rec = regeln(QLatin1Char('0'), 0, &kopf);
    for (const auto& [name, werte] : faelle()) {
        const TContLog q = qsoTrenner(werte);
        const QString ohne = w.Liste_GetZeile_CSV_UKW(rec, kopf, q, false);
        const QString mit = w.Liste_GetZeile_CSV_UKW(rec, kopf, q, true);
        EXPECT_EQ(felder(ohne), 12) << name << ": " << ohne.toStdString();
        EXPECT_EQ(felder(mit), 9) << name << ": " << mit.toStdString();
        EXPECT_TRUE(einzeilig(ohne) && einzeilig(mit)) << name;
    }
}

TEST_F(TrennerTest, CsvListLinesHaveTheFieldsOfTheColumnHead)
{
    TAlleRout& w = *oAlleRout;
    w.Drucker = enumPrinterContest::ePrinterContest_CSV;
    // The VHF contest adds the locator column, the contest with names the name and QTH column.
    for (QChar typ : {QLatin1Char('0'), QLatin1Char('l'), QLatin1Char('o')}) {
        TContestKopf kopf;
        kopf.settyp(uint8_t(typ.unicode()));
        const TContestRec rec = regeln(typ, 0, &kopf);
        TQsoListe alle;
        for (const auto& [name, werte] : faelle())
            alle.push_back(qsoTrenner(werte));
        // The column widths are taken over all the cases before the head is built, so the head and
        // the lines below are asked for with the same widths.
        w.Liste_GetSpaltenbreiten(rec, alle);
        const QStringList kopfZeilen = TListenSchreiberPapier::kopfZeilen(w, rec, kopf, QChar());
        // The head must be a single line here, because its field count is the target for every QSO
        // line.
        ASSERT_EQ(kopfZeilen.size(), 1);
        const int soll = felder(kopfZeilen[0]);
        for (const auto& [name, werte] : faelle()) {
            // The second argument is passed as 1 for every case.
            const QString z = TListenSchreiberPapier::zeileText(w, 1, rec, kopf, qsoTrenner(werte));
            EXPECT_EQ(felder(z), soll) << typ.toLatin1() << " " << name << ": " << z.toStdString();
            EXPECT_TRUE(einzeilig(z)) << name;
        }
    }
}

// The duplicate rules on a real contest log: one matrix over the 16 rule values and seven entered QSOs
// (portable and prefixed forms of stored calls among them), then the cases around the matrix: warnings once,
// the earlier QSO's time handed back, the edited QSO, contest '9', English texts. Also the next serial numbers
// and the band slot of a counter.
#include "contlog_fixture.h"
#include "core/ProgrammFkt.h"
#include "logdb/ContestQSOTabelle.h"

#include <sqlite3.h>

namespace {

using CB = enumCallBegrenzung;

const int32_t D = tagNr(2024, 6, 1);

struct Eingabe
{
    const char* call;
    char band;
    const char* mode;
    int32_t datum;
};

// The entered QSOs of the matrix, against the stored log of ContLogTest::standardLog.
const Eingabe kEingaben[] = {
    {"DL1ABC", 'e', "CW", D},        // the same call, band, mode and day
    {"DL1ABC/P", 'e', "SSB", D},     // suffixed form after the plain call
    {"DL/OK1ABC", 'e', "CW", D + 1}, // prefixed form after the plain call, another day
    {"DL1ABC", 'g', "RTTY", D + 1},  // another band and day; RTTY after CW
    {"DL3PSK", 'f', "AM", D + 1},    // AM after PSK on the same band
    {"OK1ABC", 'g', "FM", D},        // FM after SSB on the same day, another band
    {"DL/OK1ABC", 'e', "CW", D},     // prefixed form after the plain call, same band and day
};

enum Pruefung { BandMode, Band, Tag, ModeGruppe, Special, Log, Keine };

struct Regel
{
    CB regel;
    Pruefung pruefung;
    const char* erwartet; // one result per entered QSO: codes 0-3, or T/F for the Boolean checks
    bool warnt;
};

const Regel kMatrix[] = {
    {CB::CallBegrenzungKeine, Keine, "", false},
    {CB::CallBandMode, BandMode, "1000000", true},
    {CB::CallBand, Band, "1110101", true},
    {CB::CallModeCWSSBDigi, ModeGruppe, "FTTTFFT", true},
    {CB::CallSpecial, Special, "FFTTTTF", true},
    {CB::CallNichtDoppelt, Log, "1001110", true},
    {CB::CallBandTag, Keine, "", false},
    {CB::CallBandModeHinweis, BandMode, "2000000", false},
    {CB::CallBandModeNurMeldung, BandMode, "3000000", true},
    {CB::CallBandNurMeldung, Band, "3330303", true},
    {CB::CallNichtDoppeltNurMeldung, Log, "3003330", true},
    {CB::CallTag, Tag, "1000010", true},
    {CB::CallTagHinweis, Tag, "2000020", false},
    {CB::CallTagNurMeldung, Tag, "3000030", true},
    {CB::CallModeTagNurMeldung, Tag, "3000000", true},
    {CB::CallBandKeineMeldung, Band, "3330303", false},
};

class Doppelt : public ContLogTest
{
protected:
    void standardLog()
    {
        speichere("DL1ABC", D, 36000, 'e', "CW");
        speichere("OK1ABC", D, 36300, 'e', "SSB");
        speichere("DL3PSK", D, 39600, 'f', "PSK");
    }

    // All six checks for the entered QSO, as one character each in the order of Pruefung.
    QString alle(const TContestRec& r, const Eingabe& e, uint8_t typ, QString* meldung = nullptr)
    {
        eingabe().setCALL(e.call);
        eingabe().setMode(e.mode);
        eingabe().setBandcode(uint8_t(e.band));
        eingabe().setDatum(e.datum);
        QString m;
        QString s;
        s += QString::number(regeln->_prim_Check_CallBandMode_nvorhanden(e.call, uint8_t(e.band), e.mode, r, *fenster));
        s += QString::number(regeln->_prim_Check_CallBand_nvorhanden(e.call, uint8_t(e.band), r, *fenster, typ, m));
        s += QString::number(regeln->_prim_Check_CallTag_nvorhanden(e.call, e.datum, r, *fenster, typ));
        s += regeln->_prim_Check_CallModeCWSSBDigi_nvorhanden(e.call, e.mode, r, *fenster) ? 'T' : 'F';
        s += regeln->_prim_Check_CallSpecial_Tavrel_nvorhanden(e.call, uint8_t(e.band), e.datum, r, *fenster, typ)
                 ? 'T'
                 : 'F';
        s += QString::number(regeln->_prim_Check_CallDoppelt_nvorhanden(e.call, r, *fenster));
        if (meldung) *meldung = m;
        return s;
    }
};

QChar neutral(Pruefung p)
{
    return p == ModeGruppe || p == Special ? QLatin1Char('T') : QLatin1Char('0');
}

TEST_F(Doppelt, MatrixOverAllSixteenRules)
{
    standardLog();
    for (const Regel& regel : kMatrix) {
        TContestRec r;
        r.Callbegrenzung = regel.regel;
        // Rule 4 belongs to contest 'o'; every other rule is checked in another contest.
        const uint8_t typ = regel.regel == CB::CallSpecial ? 'o' : 'A';
        for (size_t i = 0; i < std::size(kEingaben); ++i) {
            SCOPED_TRACE(testing::Message()
                         << "rule " << int(regel.regel) << " entry " << i << " " << kEingaben[i].call);
            vergiss();
            beeps = 0;
            const QString s = alle(r, kEingaben[i], typ);
            bool duplikat = false;
            for (int p = BandMode; p <= Log; ++p) {
                const QChar soll = p == regel.pruefung ? QLatin1Char(regel.erwartet[i]) : neutral(Pruefung(p));
                EXPECT_EQ(s[p], soll) << "check " << p << " gives " << s.toStdString();
                if (p == regel.pruefung) duplikat = soll != neutral(Pruefung(p));
            }
            EXPECT_EQ(beeps, duplikat ? 1 : 0);
            EXPECT_EQ(regelWarnungen().size(), duplikat && regel.warnt ? 1u : 0u);
        }
    }
}

TEST_F(Doppelt, SpecialRuleOnlyInContestO)
{
    standardLog();
    TContestRec r;
    r.Callbegrenzung = CB::CallSpecial;
    for (const Eingabe& e : kEingaben)
        EXPECT_EQ(alle(r, e, 'A'), QStringLiteral("000TT0")) << e.call;
    EXPECT_EQ(beeps, 0);
}

// A call stored first with an added country prefix sorts under that prefix; the plain call, its portable
// form and another prefixed form typed later on the same band are the same station all the same.
TEST_F(Doppelt, PrefixedCallStoredFirstIsFoundByTheBandAndSpecialChecks)
{
    speichere("DL/OK1ABC", D, 36000, 'e', "CW");
    speichere("DK0AA", D, 36100, 'e', "CW");   // a call sorting between the prefixed form and the base call
    speichere("OK1ABCD", D, 36200, 'e', "CW"); // begins with the base call, another station
    const Eingabe faelle[] = {
        {"OK1ABC", 'e', "CW", D},        {"OK1ABC/P", 'e', "SSB", D},  {"F/OK1ABC", 'e', "CW", D},
        {"OK1ABC", 'g', "CW", D},        {"OK1ABC", 'e', "CW", D + 1}, {"OK1AB", 'e', "CW", D},
        {"F/OK1ABCD", 'e', "CW", D + 1},
    };
    // One character per case: the band check's code, then the special check's answer.
    const char* const erwartet[] = {"1F", "1F", "1F", "0T", "1T", "0T", "1T"};
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].call);
        TContestRec r;
        r.Callbegrenzung = CB::CallBand;
        const QString band = alle(r, faelle[i], 'A');
        r.Callbegrenzung = CB::CallSpecial;
        const QString special = alle(r, faelle[i], 'o');
        EXPECT_EQ(QString(band[Band]) + special[Special], QString::fromLatin1(erwartet[i]));
    }
    // The look-up of the prefixed forms reads a range of the log's index over the part after the "/", never
    // the whole band (a log of 100,000 QSOs is checked at every call).
    const QString tab = contestdb::tabellenName(enumContest::eContestQSO, nummer);
    const QString abfrage =
        QStringLiteral(
            "EXPLAIN QUERY PLAN SELECT Call FROM %1 WHERE (Bandcode = 'e') AND (instr(Call, '/') > 1) AND "
            "(substr(Call, instr(Call, '/') + 1) >= 'OK1ABC') AND (substr(Call, instr(Call, '/') + 1) < 'OK1ABC0')")
            .arg(tab);
    QStringList plan;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db(), abfrage.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW)
        plan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    EXPECT_TRUE(plan.join(' ').contains(tab + "_nachprefix")) << plan.join(' ').toStdString();
}

// The index behind that look-up is looked for once while the file's schema stands: a log whose index went (a
// rebuild of the table without its indexes) has it again at its next duplicate check.
TEST_F(Doppelt, ThePrefixIndexComesBackAfterItWasDropped)
{
    standardLog();
    const QString index = contestdb::tabellenName(enumContest::eContestQSO, nummer) + "_nachprefix";
    auto da = [&] {
        return sql(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = '%1'")
                       .arg(index)) == QStringList{"1"};
    };
    ContestQSOTabelle(nummer).pruefeNachPrefixIndex();
    ASSERT_TRUE(da());
    ContestQSOTabelle(nummer).pruefeNachPrefixIndex();
    ASSERT_TRUE(ausfuehren("DROP INDEX " + index));
    ASSERT_FALSE(da());
    ContestQSOTabelle(nummer).pruefeNachPrefixIndex();
    EXPECT_TRUE(da());
}

TEST_F(Doppelt, WarningTextsGermanAndEnglish)
{
    standardLog();
    TContestRec r;
    r.Callbegrenzung = CB::CallBand;
    const QString band = oBaender->Code2BandName(QLatin1Char('e'), false);
    alle(r, kEingaben[1], 'A');
    ASSERT_EQ(regelWarnungen().size(), 1u);
    EXPECT_EQ(regelWarnungen()[0].ueberschrift, QString());
    EXPECT_EQ(regelWarnungen()[0].text,
              QStringLiteral("Call bereits auf Band vorhanden: DL1ABC\r\nDL1ABC 01.06.2024 10:00 ") + band + " CW");

    vergiss();
    GlobSprache = 0;
    r.Callbegrenzung = CB::CallSpecial;
    alle(r, kEingaben[6], 'o');
    ASSERT_EQ(regelWarnungen().size(), 1u);
    EXPECT_EQ(regelWarnungen()[0].text,
              QStringLiteral("Call already exists on band and day\r\nOK1ABC 01.06.2024 10:05 ") + band + " SSB");

    // The mode-group warning names the stored QSO's base call.
    vergiss();
    GlobSprache = 1;
    r.Callbegrenzung = CB::CallModeCWSSBDigi;
    alle(r, kEingaben[5], 'A');
    ASSERT_EQ(regelWarnungen().size(), 1u);
    EXPECT_TRUE(
        regelWarnungen()[0].text.startsWith(QStringLiteral("Call bereits in Betriebsart vorhanden: OK1ABC\r\n")));
}

TEST_F(Doppelt, OnceRulesWarnOnlyWhileTheQsoIsNotMarked)
{
    standardLog();
    for (CB rule :
         {CB::CallBandModeNurMeldung, CB::CallBandNurMeldung, CB::CallNichtDoppeltNurMeldung, CB::CallTagNurMeldung}) {
        TContestRec r;
        r.Callbegrenzung = rule;
        vergiss();
        eingabe().setistdoppelt(false);
        const QString erst = alle(r, kEingaben[0], 'A');
        eingabe().setistdoppelt(true);
        const QString zweit = alle(r, kEingaben[0], 'A');
        EXPECT_EQ(erst, zweit) << int(rule);
        EXPECT_TRUE(erst.contains('3')) << int(rule);
        EXPECT_EQ(regelWarnungen().size(), 1u) << int(rule);
    }
}

TEST_F(Doppelt, Rule15HandsBackTheEarlierQsoOnlyWhenNotMarked)
{
    standardLog();
    TContestRec r;
    r.Callbegrenzung = CB::CallBandKeineMeldung;
    QString m;
    eingabe().setistdoppelt(false);
    alle(r, kEingaben[1], 'A', &m);
    EXPECT_EQ(m, QStringLiteral("01.06.2024 10:00"));
    QString unberuehrt = QStringLiteral("vorher");
    eingabe().setistdoppelt(true);
    EXPECT_EQ(regeln->_prim_Check_CallBand_nvorhanden("DL1ABC", 'e', r, *fenster, 'A', unberuehrt), 3);
    EXPECT_EQ(unberuehrt, QStringLiteral("vorher"));
    EXPECT_TRUE(regelWarnungen().empty());
}

TEST_F(Doppelt, TheEditedQsoIsNotItsOwnDuplicate)
{
    const int32_t nr = speichere("DL1ABC", D, 36000, 'e', "CW");
    TContestRec r;
    QString m;
    eingabe().setNummer(nr);
    r.Callbegrenzung = CB::CallBand;
    EXPECT_EQ(regeln->_prim_Check_CallBand_nvorhanden("DL1ABC", 'e', r, *fenster, 'A', m), 0);
    r.Callbegrenzung = CB::CallSpecial;
    EXPECT_TRUE(regeln->_prim_Check_CallSpecial_Tavrel_nvorhanden("DL1ABC", 'e', D, r, *fenster, 'o'));
    // A second QSO with that station is still found.
    speichere("DL1ABC/P", D, 37000, 'e', "SSB");
    r.Callbegrenzung = CB::CallBand;
    EXPECT_EQ(regeln->_prim_Check_CallBand_nvorhanden("DL1ABC", 'e', r, *fenster, 'A', m), 1);
    // The checks without that exclusion still see it.
    r.Callbegrenzung = CB::CallNichtDoppelt;
    EXPECT_EQ(regeln->_prim_Check_CallDoppelt_nvorhanden("DL1ABC", r, *fenster), 1);
}

TEST_F(Doppelt, ContestNineTreatsAnAddedCountryPartAsAnotherStation)
{
    speichere("DL1ABC/OE", D, 36000, 'e', "CW");
    ASSERT_EQ(TContLogAlle::basisCall("DL1ABC/OE"), QStringLiteral("DL1ABC"));
    ASSERT_NE(prefix.PrefAusCall("DL1ABC/OE"), prefix.PrefAusCall("DL1ABC"));
    TContestRec r;
    r.Callbegrenzung = CB::CallBand;
    QString m;
    EXPECT_EQ(regeln->_prim_Check_CallBand_nvorhanden("DL1ABC", 'e', r, *fenster, '9', m), 0);
    EXPECT_EQ(regeln->_prim_Check_CallBand_nvorhanden("DL1ABC", 'e', r, *fenster, 'A', m), 1);
    EXPECT_EQ(regeln->_prim_Check_CallBand_nvorhanden("DL1ABC/OE", 'e', r, *fenster, '9', m), 1);
}

TEST_F(Doppelt, TheBaseCallIsTakenFromTheTrimmedCapitalForm)
{
    // Calls already in printable ASCII capitals and calls that need trimming or capitals (also outside ASCII) give
    // the same base call as their trimmed capital form; with the prefix list the portable and country parts go.
    struct Fall
    {
        QString call, ohneListe, mitListe;
    };
    const std::vector<Fall> faelle{
        {"DL1ABC", "DL1ABC", "DL1ABC"},
        {"dl1abc", "DL1ABC", "DL1ABC"},
        {" DL1ABC ", "DL1ABC", "DL1ABC"},
        {"\tdl1abc/p\n", "DL1ABC/P", "DL1ABC"},
        {"DL1ABC/OE", "DL1ABC/OE", "DL1ABC"},
        {"Dl1aBc/oE", "DL1ABC/OE", "DL1ABC"},
        {QStringLiteral("DL1ABC\u00A0"), "DL1ABC", "DL1ABC"},
        {QStringLiteral("\u00A0dl1abc"), "DL1ABC", "DL1ABC"},
        {QStringLiteral("DL1\u00C4BC"), QStringLiteral("DL1\u00C4BC"), QString()},
        {QStringLiteral("dl1\u00E4bc"), QStringLiteral("DL1\u00C4BC"), QString()},
        {QStringLiteral("stra\u00DFe"), "STRASSE", QString()},
        {"DL1~ABC", "DL1~ABC", QString()},
        {QStringLiteral("DL1ABC\u007F"), QStringLiteral("DL1ABC\u007F"), QString()},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        // (a null mitListe: what the prefix list makes of the capital form, looked up through the list itself)
        const QString mitListe = f.mitListe.isNull() ? prefix.CallAusCall(f.ohneListe, false, nullptr) : f.mitListe;
        EXPECT_EQ(TContLogAlle::basisCall(f.call), mitListe) << f.call.toStdString();
        const ScopedGlobal<ToPrefix*> ohne{oPrefix, nullptr};
        EXPECT_EQ(TContLogAlle::basisCall(f.call), f.ohneListe) << f.call.toStdString();
    }
}

TEST_F(Doppelt, ChecksNeverMoveTheWindowsRecord)
{
    standardLog();
    ASSERT_TRUE(fenster->FindeCall("DL3PSK"));
    const qint64 ref = fenster->getWorkRefNr();
    TContestRec r;
    r.Callbegrenzung = CB::CallBand;
    alle(r, kEingaben[0], 'A');
    EXPECT_EQ(fenster->getWorkRefNr(), ref);
}

TEST_F(Doppelt, NextSerialNumbers)
{
    int maxnr = -5, band = -5, mode = -5;
    regeln->_prim_get_Maxnummern(true, 'e', "CW", maxnr, band, mode);
    EXPECT_EQ(maxnr, 1);
    EXPECT_EQ(band, 1);
    EXPECT_EQ(mode, 1);
    speichere("DL1ABC", D, 36000, 'e', "CW", 40, 7, 3);
    speichere("DL2ABC", D, 36100, 'f', "SSB", 41, 12, 9);
    speichere("DL3ABC", D, 36200, 'e', "SSB", 39, 8, 10);
    regeln->_prim_get_Maxnummern(true, 'e', "CW", maxnr, band, mode);
    EXPECT_EQ(maxnr, 42);
    EXPECT_EQ(band, 9);
    EXPECT_EQ(mode, 4);
    // A band and a mode without QSOs start at 1; without MitMaxNr the overall number is left alone.
    maxnr = 77;
    regeln->_prim_get_Maxnummern(false, 'a', "FM", maxnr, band, mode);
    EXPECT_EQ(maxnr, 77);
    EXPECT_EQ(band, 1);
    EXPECT_EQ(mode, 1);
}

TEST(ZaehlBand, SlotsByFlagAndCounting)
{
    struct Fall
    {
        uint8_t band, multiPro;
        bool flag;
        uint8_t slot;
    } faelle[] = {{'b', 0, false, 'b'}, {'b', 1, false, 'b'}, {'b', 0, true, 'b'}, {'b', 2, true, 'b'},
                  {'b', 1, true, 1},    {'b', 3, true, 1},    {'o', 3, true, 1}};
    for (const Fall& f : faelle)
        EXPECT_EQ(GetZaehlBand(f.band, f.multiPro, 'A', f.flag), f.slot) << int(f.multiPro) << f.flag;
}

} // namespace

// The configuration controller without a window: record fill, save into the header tables and settings,
// band rows, score line, contest-specific questions, checks in both modes and the output dispatcher.
#include "eingcont_fixture.h"

#include "core/ToStrings.h"
#include "support/Aenderungszaehler.h"

#include <QFile>

namespace {

// A form stand-in: hands the records through and records marks and focus.
class FormAttrappe : public IEingContStdForm
{
public:
    // The form keeps the record handed in by DatenInForm and gives the same object back from
    // DatenAusForm, so the values shown are the values read back unless bearbeite edits them in
    // between.
    TEingContStdCtrlRec r;
    TEingContStdCtrlZusatzRec rz;
    // Value that zeigeModal reports as the dialog's result; the default 2 is the result that
    // ExecuteSpeichertNurBeiStartOderOK expects to store nothing.
    int ergebnis = 2;
    // Optional hook that stands for the operator's edits: it runs inside DatenAusForm on the kept
    // records, before the main record is copied out to the controller.
    std::function<void(TEingContStdCtrlRec&, TEingContStdCtrlZusatzRec&)> bearbeite;
    // Field names passed to markiere and fokussiere, collected in call order; the check tests
    // clear marken before each case and compare it against a one-element list.
    QStringList marken, fokus;
    void DatenInForm(const TEingContStdCtrlRec& x) override { r = x; }
    void DatenInFormZusatz(const TEingContStdCtrlZusatzRec& x) override { rz = x; }
    // The edits land on the kept member r, so a later DatenAusForm call on the same form returns
    // them again.
    void DatenAusForm(TEingContStdCtrlRec& x) override
    {
        if (bearbeite) bearbeite(r, rz);
        x = r;
    }
    void DatenAusFormZusatz(TEingContStdCtrlZusatzRec& x) override { x = rz; }
    int zeigeModal() override { return ergebnis; }
    void markiere(const QString& n) override { marken << n; }
    void fokussiere(const QString& n) override { fokus << n; }
};

} // namespace

// A new log (wie left at 0) gets its presets from the own data and the rules, and a save writes
// the header, its extension and the global settings.
TEST_F(EingCont, NeuesLogFuelltVorgabenUndSpeichertInKopfZusatzUndEinstellungen)
{
    regeln(QLatin1Char('o'));
    // The rules hold times with seconds; InitDatenRec shows them as hh:mm, so "13:00:00" becomes
    // "13:00".
    rec.DatumVon = QStringLiteral("02.03.2024");
    rec.Datumbis = QStringLiteral("03.03.2024");
    rec.zeitvon = QStringLiteral("13:00:00");
    rec.zeitbis = QStringLiteral("17:00:00");
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContStdCtrlRec r;
    c.InitDatenRec(r);
    EXPECT_EQ(r.eCall_s, QStringLiteral("DL1ABC"));
    EXPECT_EQ(r.eLoc_s, QStringLiteral("JO31AB"));
    EXPECT_EQ(r.eplz_s, QStringLiteral("12345"));
    EXPECT_EQ(r.eort_s, QStringLiteral("Musterstadt"));
    EXPECT_EQ(r.edok_s, QStringLiteral("A01"));
    EXPECT_EQ(r.edatumvon_s, QStringLiteral("02.03.2024"));
    EXPECT_EQ(r.ezeitvon_s, QStringLiteral("13:00"));
    EXPECT_EQ(r.ezeitbis_s, QStringLiteral("17:00"));
    EXPECT_TRUE(r.edatumauto_c);
    EXPECT_TRUE(r.ezeitauto_c);
    EXPECT_FALSE(r.rZeitOrt_c || r.rZeitUTC_c);
    EXPECT_FALSE(r.btnDruck_v);
    EXPECT_EQ(r.btnstart_s, QStringLiteral("Contest starten"));
    // Before the first save the header buffer already carries category 'D'.
    EXPECT_EQ(kopf->getRecKopf().Kategorie(), 'D');
    EXPECT_EQ(kopf->getRecKopf().Nummer(), 0); // only the buffer so far

    // Each input below tests one save rule: "abc Test" is stored as "Abc Test", "B 12" loses its
    // space and becomes "B12", participation -1 is stored as 0, and a QSL preset "N" is stored as
    // the character 'N'.
    r.eName_s = QStringLiteral("abc Test");
    r.edok_s = QStringLiteral("B 12");
    r.eTeilnahmeart_i = -1;
    // A typed number 12000 lies outside 0 to 9999, so the settings' next serial number stays 0
    // instead of taking it.
    r.clfdnummerauto_c = false;
    r.elfdnummer_s = QStringLiteral("12000");
    r.rZeitOrt_c = true;
    r.eqslw_s = QStringLiteral("N");
    r.edatumauto_c = false;
    // Leaving the report fields unlocked is stored in the extension record as stdshowRSTs true.
    r.crstsnichtsperren_c = true;
    // With the computer set to local time, the rules' offset of -1 is what ends up in
    // UTCStundenVersatz.
    rec.UTCVersatz = -1;
    ASSERT_TRUE(c.SpeichereDatenRec(r));
    // The header gets a number above 0 only through the save; before it the buffer's number is 0.
    const int nr = kopf->getRecKopf().Nummer();
    ASSERT_GT(nr, 0);
    const TContestKopf k = gespeicherterKopf(nr);
    EXPECT_EQ(k.Name(), QStringLiteral("Abc Test"));
    EXPECT_EQ(k.DOK(), QStringLiteral("B12"));
    EXPECT_EQ(k.Teilnahmeart(), 0);
    EXPECT_EQ(k.DatumVon(), tagNr(2024, 3, 2));
    // The start time "13:00" is stored in seconds: 13 × 3600 = 46800.
    EXPECT_EQ(k.ZeitVon(), 13 * 3600);
    EXPECT_EQ(k.kqslw(), 'N');
    EXPECT_EQ(k.kqslr(), 0);
    EXPECT_FALSE(k.DatumAuto());
    // The time-auto flag is read as the raw byte at its offset in the header record, not through
    // an accessor.
    EXPECT_EQ(uint8_t(k.bytes().at(TContestKopf::Off::ZeitAuto)), 0xFF);
    EXPECT_EQ(k.typ(), 'o');
    EXPECT_EQ(k.Call(), QStringLiteral("DL1ABC"));
    // The postcode is stored in the header slot read by stdPLZ_ukwmodevorgabe.
    EXPECT_EQ(k.stdPLZ_ukwmodevorgabe(), QStringLiteral("12345"));
    EXPECT_TRUE(gespeicherteZus(nr).stdshowRSTs());
    EXPECT_EQ(setups.EigDaten.VDOK, QStringLiteral("B12"));
    EXPECT_EQ(setups.Contest.NaechsteLfdNr, 0); // 12000 is out of range
    EXPECT_EQ(UTCStundenVersatz, -1);
    // After a successful save the controller works on a stored log: wie is 1, the value the other
    // tests set by hand to reopen one.
    EXPECT_EQ(c.wie, 1);
    // The controller's database reference is the header table's work reference number.
    EXPECT_EQ(c.getDBRef(), int(kopf->getWorkRefNr()));
}

// The clock choice comes back as saved, also on a computer whose zone has no offset from UTC, where local time
// and UTC give the same offset 0.
TEST_F(EingCont, ComputerzeitKommtWieGespeichertZurueck)
{
    regeln(QLatin1Char('o'));
    rec.UTCVersatz = 0;
    // The order false, true, false checks both directions of the change, including a switch back
    // from UTC to local time on a log already saved.
    for (const bool utc : {false, true, false}) {
        SCOPED_TRACE(utc ? "UTC" : "Ortszeit");
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        TEingContStdCtrlRec r;
        c.InitDatenRec(r);
        r.rZeitUTC_c = utc;
        r.rZeitOrt_c = !utc;
        ASSERT_TRUE(c.SpeichereDatenRec(r));
        // Offset 0 comes out for both choices, so the offset cannot tell them apart;
        // UTCAutomatisch and the stored header have to.
        EXPECT_EQ(UTCStundenVersatz, 0);
        // The settings load takes the offset from the zone only for a clock on local time.
        EXPECT_EQ(UTCAutomatisch, !utc);
        // A second controller with wie 1 reads the stored log fresh, so the radio buttons must
        // come from what was saved and not from the first controller's state.
        TEingContStdCtrl c2(QLatin1Char('o'), kontext());
        c2.wie = 1;
        TEingContStdCtrlRec r2;
        c2.InitDatenRec(r2);
        EXPECT_EQ(r2.rZeitUTC_c, utc);
        EXPECT_EQ(r2.rZeitOrt_c, !utc);
    }
}

TEST_F(EingCont, NameMitUmlautBleibtUndBestehendesLogZeigtStartMitQSOs)
{
    regeln(QLatin1Char('o'));
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContStdCtrlRec r;
    c.InitDatenRec(r);
    // Unlike "abc Test" in the first test, which became "Abc Test", a name starting with an umlaut
    // is stored unchanged as "äbc".
    r.eName_s = QStringLiteral("äbc");
    r.rZeitUTC_c = true;
    // 42 lies inside 0 to 9999, so the manual serial number goes into the settings as the next
    // one.
    r.elfdnummer_s = QStringLiteral("42");
    r.clfdnummerauto_c = false;
    ASSERT_TRUE(c.SpeichereDatenRec(r));
    const int nr = kopf->getRecKopf().Nummer();
    EXPECT_EQ(gespeicherterKopf(nr).Name(), QStringLiteral("äbc"));
    EXPECT_EQ(setups.Contest.NaechsteLfdNr, 42);
    // A clock on UTC gives offset 0 whatever the rules hold.
    EXPECT_EQ(UTCStundenVersatz, 0);

    // The same log again, without QSOs: print hidden; with one QSO: the start button opens the log.
    TEingContStdCtrl c2(QLatin1Char('o'), kontext());
    // Reopening the same stored log with wie 1, while it still has no QSOs.
    c2.wie = 1;
    c2.InitDatenRec(r);
    EXPECT_FALSE(r.btnDruck_v);
    EXPECT_TRUE(r.rZeitUTC_c);
    {
        // The block ends the table object's lifetime before InitDatenRec looks at the QSO table
        // again.
        TdbContest log(enumContest::eContestQSO, nr);
        // One QSO on band 'b' at 3600 seconds, that is 01:00, on the contest day.
        qso(log, QStringLiteral("DK2XY"), tagNr(2024, 3, 2), 3600, 'b', QStringLiteral("CW"));
    }
    c2.InitDatenRec(r);
    // Once the log holds a QSO, the print button shows and the start button is relabelled to open
    // the log.
    EXPECT_TRUE(r.btnDruck_v);
    EXPECT_EQ(r.btnstart_s, QStringLiteral("Contest-Log öffnen"));
    // In the end-of-contest mode the start button is hidden altogether.
    c2.beimEnde = true;
    c2.InitDatenRec(r);
    EXPECT_FALSE(r.btnStart_v);
}

// A stored log's summary stands for the log only under the settings it was counted with: saving the dialog
// unchanged leaves it, a changed own DOK or locator marks it for a recount at the next opening.
TEST_F(EingCont, GeaenderteEinstellungenMachenDieKopfsummeUngueltig)
{
    regeln(QLatin1Char('o'));
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContStdCtrlRec r;
    c.InitDatenRec(r);
    // The first save of a new log leaves the work mark at 0.
    ASSERT_TRUE(c.SpeichereDatenRec(r));
    const int nr = kopf->getRecKopf().Nummer();
    EXPECT_EQ(gespeicherterKopf(nr)._InArbeit(), 0);

    TEingContStdCtrl c2(QLatin1Char('o'), kontext());
    c2.wie = 1;
    c2.InitDatenRec(r);
    // Saving the values just read back, with nothing changed, must not set the mark.
    ASSERT_TRUE(c2.SpeichereDatenRec(r));
    EXPECT_EQ(gespeicherterKopf(nr)._InArbeit(), 0) << "saved unchanged";

    r.edok_s = QStringLiteral("B07");
    ASSERT_TRUE(c2.SpeichereDatenRec(r));
    EXPECT_NE(gespeicherterKopf(nr)._InArbeit(), 0) << "own DOK changed";

    // The mark is cleared in the stored header so that the locator case below is judged on its own
    // and not on the earlier DOK change.
    TContestKopf k = kopf->getRecKopf();
    k.set_InArbeit(0);
    kopf->setRec(k);
    ASSERT_TRUE(kopf->Change());
    // Reading back first so that r holds the stored DOK B07; otherwise the DOK would count as
    // changed again.
    c2.InitDatenRec(r);
    r.eLoc_s = QStringLiteral("JN58TD");
    ASSERT_TRUE(c2.SpeichereDatenRec(r));
    EXPECT_NE(gespeicherterKopf(nr)._InArbeit(), 0) << "own locator changed";
}

// The log's name, the entry's presets for date, time and reports and its QSL defaults score no QSO: a change of
// these alone leaves the summary standing (a recount of a large log at the next opening would be for nothing);
// a changed contest period next to them still marks it.
TEST_F(EingCont, NameUndEingabehilfenLassenDieKopfsummeStehen)
{
    regeln(QLatin1Char('o'));
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    TEingContStdCtrlRec r;
    c.InitDatenRec(r);
    r.eName_s = QStringLiteral("Testlog 100000");
    ASSERT_TRUE(c.SpeichereDatenRec(r));
    const int nr = kopf->getRecKopf().Nummer();
    // A fresh log starts unmarked, so any mark below comes from the second save.
    ASSERT_EQ(gespeicherterKopf(nr)._InArbeit(), 0);

    TEingContStdCtrl c2(QLatin1Char('o'), kontext());
    c2.wie = 1;
    c2.InitDatenRec(r);
    // Everything changed here is a name, an entry preset or a QSL default; none of it is scored.
    r.eName_s = QStringLiteral("Testlog geaendert");
    r.edatumauto_c = !r.edatumauto_c;
    r.ezeitauto_c = !r.ezeitauto_c;
    r.eaktrstr_c = !r.eaktrstr_c;
    r.eaktrsts_c = !r.eaktrsts_c;
    r.eqslw_s = QStringLiteral("J");
    r.eqslr_s = QStringLiteral("N");
    ASSERT_TRUE(c2.SpeichereDatenRec(r));
    const TContestKopf k = gespeicherterKopf(nr);
    EXPECT_EQ(k.Name(), QStringLiteral("Testlog geaendert"));
    EXPECT_EQ(k.kqslw(), 'J');
    EXPECT_EQ(k._InArbeit(), 0) << "only the name and the entry's presets changed";

    // Reading back so that only the name and the end date differ from what is stored.
    c2.InitDatenRec(r);
    r.eName_s = QStringLiteral("Test");
    r.edatumbis_s = QStringLiteral("13.11.2023");
    ASSERT_TRUE(c2.SpeichereDatenRec(r));
    EXPECT_NE(gespeicherterKopf(nr)._InArbeit(), 0) << "the contest period changed";
}

TEST_F(EingCont, RufzeichenMitSuffixNurFuerDieFestenRufzeichen)
{
    regeln(QLatin1Char('o'));
    // Two own calls: one with a suffix of its own, and one equal to the base of the header's call
    // "RE3ZO/P".
    for (const QString& eig : {QStringLiteral("DL1ABC/P"), QStringLiteral("RE3ZO")}) {
        setups.GlobCall_ = eig;
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        TEingContStdCtrlRec r;
        // A first fill with wie 0 prepares the header buffer; its call is then replaced and read
        // again as a stored log with wie 1.
        c.InitDatenRec(r);
        TContestKopf k = kopf->getRecKopf();
        k.setCall(QStringLiteral("RE3ZO/P"));
        kopf->setRec(k);
        c.wie = 1;
        c.InitDatenRec(r);
        // Only when the settings' call equals the part before the slash is the header call split
        // into call "RE3ZO" and suffix "P"; with "DL1ABC/P" as own call the full "RE3ZO/P" stays
        // in the call field.
        if (eig == QLatin1String("RE3ZO")) {
            EXPECT_EQ(r.eCall_s, QStringLiteral("RE3ZO"));
            EXPECT_EQ(r.eCallsuffix_s, QStringLiteral("P"));
            // Saved as a new log, the call and suffix are joined again with a slash, giving
            // "RE3ZO/P".
            c.wie = 0;
            r.eName_s = QStringLiteral("x");
            ASSERT_TRUE(c.SpeichereDatenRec(r));
            EXPECT_EQ(gespeicherterKopf(kopf->getRecKopf().Nummer()).Call(), QStringLiteral("RE3ZO/P"));
        } else {
            EXPECT_EQ(r.eCall_s, QStringLiteral("RE3ZO/P"));
            EXPECT_TRUE(r.eCallsuffix_s.isEmpty());
        }
    }
}

TEST_F(EingCont, BandZeilenNachQSOsImZusatz)
{
    rec.reset();
    // Nine band slots, 0 to 8, filled with 'a' to 'i'.
    const char baender[] = "abcdefghi";
    for (int i = 0; i < 9; ++i)
        rec.BandArray[size_t(i)] = QLatin1Char(baender[i]);
    TContestKopf k;
    // The header is marked to use the extension record, which holds the per-band counts.
    k.setNutzeZus(true);
    kopf->setRec(k);
    TContestKopfZus z;
    // Slot 2 gets 10 QSOs and slot 5 gets 3; all other slots stay at 0.
    z.setdatzusQSO(2, 10);
    z.setdatzusQSO(5, 3);
    z.setdatzusMulti(2, 4);
    z.setdatzusPunkte(5, 7);
    zus->setRec(z);
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    // With nine bands, rows map to the slots that hold QSOs, in slot order: row 1 is slot 2, row 2
    // is slot 5, and rows 3 to 7 have no band and give 0.
    EXPECT_EQ(c.GetBandIndexZuZeile(1), 2);
    EXPECT_EQ(c.GetBandIndexZuZeile(2), 5);
    for (int row = 3; row <= 7; ++row)
        EXPECT_EQ(c.GetBandIndexZuZeile(row), 0) << row;
    c.wie = 1;
    TEingContStdCtrlRec r;
    c.InitDatenRec(r);
    // Counts are right-aligned to five places: 10 becomes "   10", multi 4 becomes "    4", and
    // slot 5's 7 points land in the second row.
    EXPECT_EQ(r.leQSO_s[0], QStringLiteral("   10"));
    EXPECT_EQ(r.leMulti_s[0], QStringLiteral("    4"));
    EXPECT_EQ(r.lePunkte_s[1], QStringLiteral("    7"));
    EXPECT_EQ(r.leQSO_s[2], QStringLiteral("    0")); // a row without a band adds nothing
    // Seven bands: row r is slot r.
    rec.BandArray[7] = rec.BandArray[8] = QChar(0);
    EXPECT_EQ(c.GetBandIndexZuZeile(6), 6);
}

TEST_F(EingCont, PunktzeileAusDenKopfwerten)
{
    struct Fall
    {
        // Per case: the multi count and points stored in the header, the rules' nMultiMal flag,
        // and the three score captions expected.
        int m1, p1;
        bool nMultiMal;
        QString multi, punkte, gesamt;
    };
    const Fall faelle[] = {
        {12, 340, false, QStringLiteral("12 Multi x"), QStringLiteral("340 Punkte ="), QStringLiteral("4080 Pkt.")},
        {0, 150, false, QStringLiteral("1 Multi x"), QStringLiteral("150 Punkte ="), QStringLiteral("150 Pkt.")},
        {5, 100, true, QStringLiteral("5 Multi"), QStringLiteral("100 Punkte ="), QStringLiteral("100 Pkt.")},
    };
    for (const Fall& f : faelle) {
        rec.reset();
        // The rules get a multi set entry; the multi count read back in this setup is the sixth
        // 16-bit value after wagKopf1.
        rec.MultiSet.set(2);
        rec.nMultiMal = f.nMultiMal;
        TContestKopf k;
        // The first 16-bit value after wagKopf1 is the QSO count, 20 in every case.
        k.rec().setU16(TContestKopf::Off::wagKopf1 + 0, 20);
        k.rec().setU16(TContestKopf::Off::wagKopf1 + 5 * 2, uint16_t(f.m1));
        // The points are a 32-bit value at wagKopf2.
        k.rec().setI32(TContestKopf::Off::wagKopf2, f.p1);
        kopf->setRec(k);
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        c.wie = 1;
        TEingContStdCtrlRec r;
        c.InitDatenRec(r);
        // Case one: 12 multis × 340 points = 4080. Case two: 0 multis is shown as 1, so the total
        // is 1 × 150 = 150. Case three: with nMultiMal the multi caption has no " x" and the total
        // equals the points, 100.
        EXPECT_EQ(r.lMultitotal_s, f.multi);
        EXPECT_EQ(r.lpunktetotal_s, f.punkte);
        EXPECT_EQ(r.lpunktegesamt_s, f.gesamt);
        EXPECT_EQ(r.lQSOtotal_s, QStringLiteral("20 QSO"));
        // The QSO count also fills the first band row, right-aligned to five places.
        EXPECT_EQ(r.leQSO_s[0], QStringLiteral("   20"));
    }
}

TEST_F(EingCont, ZusatzfragenSpeichernUndZeigenIhreLeerwerte)
{
    struct Fall
    {
        // Per case: contest type, stored ODX value, text shown in the extra field, text typed next
        // and the ODX value expected after saving.
        QChar typ;
        int odx;
        QString gezeigt, eingabe;
        int gespeichert;
    };
    // Type 11: a stored 3 shows as "99" and saving "99" stores -1, while 17 round-trips. Type 'q':
    // -1 shows "XX" and "7" stores 7; 7 shows "07" and "XX" stores -1. Type '6': -1 shows "NM";
    // 123 shows "123" and "0" stores -1. Type '7': -1 shows "0" and an empty field stores -1. Type
    // 'w': "56x" stores its leading digits, 56.
    const Fall faelle[] = {
        {QChar(11), 3, QStringLiteral("99"), QStringLiteral("99"), -1},
        {QChar(11), 17, QStringLiteral("17"), QStringLiteral("17"), 17},
        {QLatin1Char('q'), -1, QStringLiteral("XX"), QStringLiteral("7"), 7},
        {QLatin1Char('q'), 7, QStringLiteral("07"), QStringLiteral("XX"), -1},
        {QLatin1Char('6'), -1, QStringLiteral("NM"), QStringLiteral("NM"), -1},
        {QLatin1Char('6'), 123, QStringLiteral("123"), QStringLiteral("0"), -1},
        {QLatin1Char('7'), -1, QStringLiteral("0"), QString(), -1},
        {QLatin1Char('w'), 55, QStringLiteral("55"), QStringLiteral("56x"), 56},
    };
    for (const Fall& f : faelle) {
        TContestKopf k;
        k.settyp(uint8_t(f.typ.unicode()));
        k.setODX(f.odx);
        // Each case starts from a cleared buffer and adds a new stored header, so the ODX check
        // below reads that case's own record.
        kopf->Clear();
        kopf->setRec(k);
        ASSERT_TRUE(kopf->Add());
        TEingContStdCtrl c(f.typ, kontext());
        TEingContStdCtrlZusatzRec rz;
        c.InitDatenRecZusatz(rz);
        // For all these types the extra group is shown.
        EXPECT_TRUE(rz.GroupZusatz_v);
        EXPECT_EQ(rz.ejahre_s, f.gezeigt) << int(f.typ.unicode()) << " " << f.odx;
        rz.ejahre_s = f.eingabe;
        ASSERT_TRUE(c.SpeichereDatenRecZusatz(rz));
        EXPECT_EQ(gespeicherterKopf(kopf->getRecKopf().Nummer()).ODX(), f.gespeichert)
            << int(f.typ.unicode()) << " " << f.odx;
    }
}

TEST_F(EingCont, StationsdateiErstNachDemSpeichernMitEigenerNummer)
{
    rec.reset();
    TEingContStdCtrl c(QLatin1Char('j'), kontext());
    TEingContStdCtrlRec r;
    c.InitDatenRec(r);
    TEingContStdCtrlZusatzRec rz;
    // For type 'j' the third extra group with the station memo is shown, together with report
    // fields.
    c.InitDatenRecZusatz(rz);
    EXPECT_TRUE(rz.GroupZusatz3_v);
    EXPECT_TRUE(rz.mitRST);
    rz.memogroupzusatz3_s = QStringLiteral("FT-817, 5 W, Dipol");
    r.eName_s = QStringLiteral("QRP");
    // The main record is saved first so the header has its number; the extra save then writes the
    // memo into the station file named after that number.
    ASSERT_TRUE(c.SpeichereDatenRec(r));
    ASSERT_TRUE(c.SpeichereDatenRecZusatz(rz));
    const int nr = kopf->getRecKopf().Nummer();
    const QString datei = TEingContStdCtrl::stationsDatei('j', nr);
    // The file name is "mssprint", the log number right-aligned to six places, and ".STN"; number
    // 12 gives "mssprint    12.STN".
    EXPECT_TRUE(datei.endsWith(QStringLiteral("mssprint") + ToStrings::current().Str(nr, 6) + QStringLiteral(".STN")));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The memo text is written with a CRLF line end.
    EXPECT_EQ(f.readAll(), QByteArray("FT-817, 5 W, Dipol\r\n"));
    // No station file exists for number 0, that is, for a log that was never saved.
    EXPECT_FALSE(QFile::exists(TEingContStdCtrl::stationsDatei('j', 0)));
    EXPECT_TRUE(TEingContStdCtrl::stationsDatei('j', 12).endsWith(QStringLiteral("mssprint    12.STN")));
}

TEST_F(EingCont, TeilnahmeartUebernimmtZeitfensterAusserFestenFeldern)
{
    rec.reset();
    // Category index 1, caption "B", refers to time window 2 of the rules.
    rec.Kategorien[1].s = QStringLiteral("B");
    rec.Kategorien[1].BandBisZeitRef = 2;
    // The window has a start date, an empty end date, and times 08:00:00 to 10:00:00.
    rec.BandBisZeit[1] = {
        QStringLiteral("05.05.2024"), QString(), QStringLiteral("08:00:00"), QStringLiteral("10:00:00"), {}};
    TContestKopf k;
    k.setDatumZeitFest(4); // the start time was typed
    kopf->setRec(k);
    TEingContStdCtrl c(QChar(7), kontext());
    // Placeholder values show which outputs the call overwrites and which it leaves.
    QString dok, dv = QStringLiteral("a"), db = QStringLiteral("b"), zv = QStringLiteral("c"), zb = QStringLiteral("d");
    c.Anpassung_nach_AuswahlTeilnahmeArt(1, dok, dv, db, zv, zb, true);
    // The empty end date of the window takes the start date, so both date fields become
    // 05.05.2024.
    EXPECT_EQ(dv, QStringLiteral("05.05.2024"));
    EXPECT_EQ(db, QStringLiteral("05.05.2024"));
    // The start time keeps its typed value "c" because DatumZeitFest(4) marks it as entered by the
    // operator; the end time is still taken from the window.
    EXPECT_EQ(zv, QStringLiteral("c"));
    EXPECT_EQ(zb, QStringLiteral("10:00:00"));
    // For category 1 of type 7 the DOK caption is set to this text.
    EXPECT_EQ(dok, QStringLiteral("ITU"));
    // No category and an index past the list change nothing but the caption.
    for (int i : {-1, 7, 25}) {
        dv = QStringLiteral("x");
        c.Anpassung_nach_AuswahlTeilnahmeArt(i, dok, dv, db, zv, zb, true);
        EXPECT_EQ(dv, QStringLiteral("x"));
    }
    // The caption still changes for -1 and for an index past the list, each with its own text.
    c.Anpassung_nach_AuswahlTeilnahmeArt(-1, dok, dv, db, zv, zb, true);
    EXPECT_EQ(dok, QStringLiteral("ITU/HQ"));
    c.Anpassung_nach_AuswahlTeilnahmeArt(7, dok, dv, db, zv, zb, true);
    EXPECT_EQ(dok, QStringLiteral("IARU-HQ"));
    rec.Kategorien[1].BandBisZeitRef = 11; // no such window
    dv = QStringLiteral("x");
    c.Anpassung_nach_AuswahlTeilnahmeArt(1, dok, dv, db, zv, zb, true);
    // A category whose window reference points to no window leaves the date alone.
    EXPECT_EQ(dv, QStringLiteral("x"));
}

// ---- checks ---------------------------------------------------------------------------------------------------

namespace {
// A record filled so that every classic check passes, with the computer on local time and
// participation 0; each check case breaks one field in it.
TEingContStdCtrlRec vollerRec()
{
    TEingContStdCtrlRec r;
    r.eName_s = QStringLiteral("Test");
    r.eCall_s = QStringLiteral("DL1ABC");
    r.eplz_s = QStringLiteral("12345");
    r.eort_s = QStringLiteral("Ort");
    r.ecname_s = QStringLiteral("Hans");
    r.estrasse_s = QStringLiteral("Weg 1");
    r.eemail_s = QStringLiteral("a@b.de");
    r.eLoc_s = QStringLiteral("JO31AB");
    r.edok_s = QStringLiteral("A01");
    r.edatumvon_s = QStringLiteral("02.03.2024");
    r.edatumbis_s = QStringLiteral("02.03.2024");
    r.ezeitvon_s = QStringLiteral("13:00");
    r.ezeitbis_s = QStringLiteral("17:00");
    r.rZeitOrt_c = true;
    r.eTeilnahmeart_i = 0;
    r.eTeilnahmeart_e = true;
    r.clfdnummerauto_c = true;
    return r;
}
} // namespace

TEST_F(EingCont, PruefungenKlassischHaltenBeimErstenFehler)
{
    rec.reset();
    rec.MultiSet.set(4);
    rec.Drucken.set(9);
    struct Fall
    {
        std::function<void(TEingContStdCtrlRec&)> aendern;
        QString feld, text;
        bool druck = false;
    };
    const std::vector<Fall> faelle = {
        {[](auto& r) {
             r.eName_s.clear();
             r.eCall_s.clear();
         },
         QStringLiteral("eName"), QStringLiteral("Eingabe eines Contest-Namens notwendig.")},
        {[](auto& r) { r.eplz_s = QStringLiteral("  "); }, QStringLiteral("ePLZ"),
         QStringLiteral("Angabe der Postleitzahl notwendig.")},
        {[](auto& r) { r.eemail_s.clear(); }, QStringLiteral("eEMail"),
         QStringLiteral("Angabe der EMail-Adresse notwendig.")},
        {[](auto& r) { r.eCall_s.clear(); }, QStringLiteral("eCall_"),
         QStringLiteral("Eingabe des Rufzeichens notwendig.")},
        {[](auto& r) { r.ecname_s.clear(); }, QStringLiteral("ecname"), QStringLiteral("Eingabe des Namens notwendig."),
         true},
        {[](auto& r) { r.estrasse_s.clear(); }, QStringLiteral("eStrasse"),
         QStringLiteral("Eingabe der Straße notwendig."), true},
        {[](auto& r) { r.edatumvon_s.clear(); }, QStringLiteral("eDatumvon"),
         QStringLiteral("Eingabe eines Contest-Datums notwendig.")},
        {[](auto& r) { r.edatumbis_s = QStringLiteral("31.02.2024"); }, QStringLiteral("eDatumbis"),
         QStringLiteral("Das Contest-Datum (bis) ist kein gültiges Datum (TT.MM.JJJJ).")},
        {[](auto& r) { r.ezeitvon_s = QStringLiteral("25:00"); }, QStringLiteral("eZeitvon"),
         QStringLiteral("Die Zeit (von) ist keine gültige Uhrzeit (hh:mm).")},
        {[](auto& r) { r.rZeitOrt_c = false; }, QStringLiteral("grouputc"),
         QStringLiteral("Es wurde nicht bestimmt, ob der Computer mit Ortszeit läuft.")},
        {[](auto& r) { r.eTeilnahmeart_i = -1; }, QStringLiteral("groupteilnahmeart"),
         QStringLiteral("Sie haben keine Teilnahmeart angegeben.")},
        {[](auto& r) {
             // Both a non-number "12a" and 12000, above 9999, fail with the same message on the
             // serial number field.
             r.clfdnummerauto_c = false;
             r.elfdnummer_s = QStringLiteral("12a");
         },
         QStringLiteral("elfdNummer"),
         QStringLiteral("Die nächste laufende Nummer muss eine Zahl von 0 bis 9999 sein.")},
        {[](auto& r) {
             r.clfdnummerauto_c = false;
             r.elfdnummer_s = QStringLiteral("12000");
         },
         QStringLiteral("elfdNummer"),
         QStringLiteral("Die nächste laufende Nummer muss eine Zahl von 0 bis 9999 sein.")},
    };
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    FormAttrappe form;
    c.Form = &form;
    for (const Fall& f : faelle) {
        meldungen.aufrufe.clear();
        form.marken.clear();
        TEingContStdCtrlRec r = vollerRec();
        f.aendern(r);
        // The third argument asks for the print-only checks; the name and street cases set it and
        // fail only with it.
        EXPECT_FALSE(c.CheckEingabe(r, {}, f.druck, false, false)) << f.feld.toStdString();
        ASSERT_EQ(meldungen.aufrufe.size(), 1u) << f.feld.toStdString();
        EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("achtung"));
        EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("Eingabedaten unvollständig!"));
        EXPECT_EQ(meldungen.aufrufe[0].text, f.text);
        // Classic mode stops at the first error: one message and exactly one marked field per
        // case.
        EXPECT_EQ(form.marken, QStringList{f.feld});
    }
    // Complete input passes without a message; an empty DOK asks, and No stops on the DOK field.
    meldungen.aufrufe.clear();
    // Print checks and the DOK question both on, with every field filled: it passes silently.
    EXPECT_TRUE(c.CheckEingabe(vollerRec(), {}, true, true, false));
    EXPECT_TRUE(meldungen.aufrufe.empty());
    TEingContStdCtrlRec r = vollerRec();
    r.edok_s.clear();
    // The queued answer No to the DOK question makes the check fail.
    meldungen.antworten = {false};
    EXPECT_FALSE(c.CheckEingabe(r, {}, false, true, false));
    EXPECT_EQ(meldungen.aufrufe.back().text, QStringLiteral("Kein DOK angegeben. Trotzdem weiter?"));
    meldungen.aufrufe.clear();
    EXPECT_TRUE(c.CheckEingabe(r, {}, false, true, true)); // at the end of a contest: no DOK question
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

TEST_F(EingCont, PruefungenSammelnUndListen)
{
    rec.reset();
    rec.MultiSet.set(4);
    TEingContStdCtrl c(QLatin1Char('o'), kontext());
    // In collecting mode CheckEingabe returns true and gathers errors in Fehler instead of showing
    // them one by one.
    c.sammeln = true;
    TEingContStdCtrlRec r = vollerRec();
    r.eplz_s.clear();
    r.eort_s.clear();
    EXPECT_TRUE(c.CheckEingabe(r, {}, true, false, false));
    QStringList captions;
    for (const auto& f : c.Fehler)
        captions << f.s;
    // Empty postcode and place give three entries; the place caption appears twice.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("PLZ"), QStringLiteral("Ort"), QStringLiteral("Ort")}));
    EXPECT_TRUE(c.ZeigeFehler());
    // ZeigeFehler lists the captions after a CRLF, joined with ", ", and returns true to block the
    // save.
    EXPECT_EQ(meldungen.aufrufe.back().text, QStringLiteral("Eingabe in folgende Felder notwendig:\r\nPLZ, Ort, Ort"));

    r = vollerRec();
    r.edok_s.clear();
    EXPECT_TRUE(c.CheckEingabe(r, {}, false, true, false));
    // The list holds only this call's error, so Fehler starts empty on each check.
    ASSERT_EQ(c.Fehler.size(), 1u);
    EXPECT_EQ(c.Fehler[0].s, QStringLiteral("DOK"));
    // A missing DOK is listed but does not block: ZeigeFehler returns false.
    EXPECT_FALSE(c.ZeigeFehler()); // listed, not blocking
}

TEST_F(EingCont, ZusatzpruefungenUndDSWFrageNachDenDialogwerten)
{
    rec.reset();
    struct Fall
    {
        QChar typ;
        int teilnahme;
        bool ergebnis;
        QString text;
    };
    // Types 'P' and 'b' block with their message; type 10 and type 'i' with participation 1 show a
    // message but pass; 'i' with participation 4 and 'o' pass silently.
    const Fall faelle[] = {
        {QLatin1Char('P'), 0, false, QStringLiteral("Sie haben keine Angabe über Ihr DARC-Alter getätigt.")},
        {QChar(10), 0, true,
         QStringLiteral("Sie haben nicht das Jahr angegeben, seit dem Sie erstmalig eine halbautomatische Taste "
                        "gemeistert haben.")},
        {QLatin1Char('i'), 4, true, QString()},
        {QLatin1Char('i'), 1, true, QStringLiteral("Sie haben keine Angabe über die Naval-Mitgliedschaft getätigt.")},
        {QLatin1Char('b'), 0, false, QStringLiteral("Sie haben keine Angaben zur Station getätigt.")},
        {QLatin1Char('o'), 0, true, QString()},
    };
    for (const Fall& f : faelle) {
        meldungen.aufrufe.clear();
        TEingContStdCtrl c(f.typ, kontext());
        TEingContStdCtrlRec r = vollerRec();
        r.eTeilnahmeart_i = f.teilnahme;
        EXPECT_EQ(c.CheckEingabeZusatz(r, {}), f.ergebnis) << int(f.typ.unicode());
        if (f.text.isEmpty()) {
            EXPECT_TRUE(meldungen.aufrufe.empty());
        } else {
            ASSERT_EQ(meldungen.aufrufe.size(), 1u);
            EXPECT_EQ(meldungen.aufrufe[0].text, f.text);
        }
    }
    // 'p': category 4 asks nothing; category 1 with no number asks (default Yes); a typed number asks nothing.
    TEingContStdCtrl p(QLatin1Char('p'), kontext());
    TEingContStdCtrlRec r = vollerRec();
    TEingContStdCtrlZusatzRec rz;
    // Participation index 3 is category 4, for which no question is asked.
    r.eTeilnahmeart_i = 3;
    meldungen.aufrufe.clear();
    EXPECT_TRUE(p.CheckEingabe(r, rz, false, true, false));
    EXPECT_TRUE(meldungen.aufrufe.empty());
    r.eTeilnahmeart_i = 0;
    EXPECT_TRUE(p.CheckEingabe(r, rz, false, true, false));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_TRUE(meldungen.aufrufe[0].flag);
    meldungen.aufrufe.clear();
    // A typed number in the extra record stops the question.
    rz.ejahre_s = QStringLiteral("D123");
    EXPECT_TRUE(p.CheckEingabe(r, rz, false, true, false));
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

// ---- dialog run and output ------------------------------------------------------------------------------------

TEST_F(EingCont, ExecuteSpeichertNurBeiStartOderOK)
{
    regeln(QLatin1Char('o'));
    // Result 2 stores nothing and returns false; 6 stores a header but returns false; 1 stores and
    // returns true.
    for (int ergebnis : {2, 6, 1}) {
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        // The factory makes a new form per run; its hook sets a name and local time so the checks
        // pass.
        c.formFabrik = [ergebnis](TEingContStdCtrl&) {
            auto f = std::make_unique<FormAttrappe>();
            f->ergebnis = ergebnis;
            f->bearbeite = [](TEingContStdCtrlRec& r, TEingContStdCtrlZusatzRec&) {
                r.eName_s = QStringLiteral("Lauf");
                r.rZeitOrt_c = true;
            };
            return f;
        };
        // The row count of table PVKK before and after tells whether the run stored a header.
        const int vorher = sql(QStringLiteral("SELECT COUNT(*) FROM PVKK")).value(0).toInt();
        EXPECT_EQ(c.execute(0, false), ergebnis == 1);
        const int nachher = sql(QStringLiteral("SELECT COUNT(*) FROM PVKK")).value(0).toInt();
        EXPECT_EQ(nachher - vorher, ergebnis == 2 ? 0 : 1) << ergebnis;
        // After execute the controller holds no form any more.
        EXPECT_EQ(c.Form, nullptr);
    }
}

// A save of the dialog writes the contest database in one commit: the header, its extension, the rules record's
// write-back and the work mark together, and nothing when the operator changed nothing. What is stored is what
// the dialog held, with the mark set exactly where a scored field changed.
TEST_F(EingCont, EinSpeichernIstEinCommitUndUnveraendertKeiner)
{
    regeln(QLatin1Char('o'));
    TEingContStdCtrl erst(QLatin1Char('o'), kontext());
    erst.formFabrik = [](TEingContStdCtrl&) {
        auto f = std::make_unique<FormAttrappe>();
        f->ergebnis = 1;
        return f;
    };
    // The first run stores a new log and gives it its number.
    ASSERT_TRUE(erst.execute(0, false));
    const int nr = kopf->getRecKopf().Nummer();
    ASSERT_GT(nr, 0);
    // The dialog of a stored log looks at its QSO table, which makes the table the first time.
    ASSERT_TRUE(erst.execute(1, false));
    // The commit counter is read on the file of the user contest database connection.
    const QString datei = liste->connection(eTreiberTabUserContest)->fileName();
    // The extension's report preset as stored, so the "NameUndRstVorgabe" case can check that it
    // flipped.
    const bool rstVorher = gespeicherteZus(nr).stdshowRSTs();

    struct Fall
    {
        const char* name;
        std::function<void(TEingContStdCtrlRec&)> aendern;
        // Expected number of commits on the database file for one run of the dialog.
        quint32 commits;
        bool marke; // the summary no longer stands: the next opening counts the log
        std::function<void(const TContestKopf&, const TContestKopfZus&)> pruefe;
    };
    const Fall faelle[] = {
        {"Unveraendert", [](TEingContStdCtrlRec&) {}, 0, false, [](const TContestKopf&, const TContestKopfZus&) {}},
        {"NurDerName", [](TEingContStdCtrlRec& r) { r.eName_s = QStringLiteral("Anders"); }, 1, false,
         [](const TContestKopf& k, const TContestKopfZus&) { EXPECT_EQ(k.Name(), QStringLiteral("Anders")); }},
        {"EndeDesZeitraums", [](TEingContStdCtrlRec& r) { r.edatumbis_s = QStringLiteral("13.11.2023"); }, 1, true,
         [](const TContestKopf& k, const TContestKopfZus&) {
             EXPECT_EQ(ToDates::current().DateToDateString(k.DatumBis(), QStringLiteral("dd.mm.yyyy")),
                       QStringLiteral("13.11.2023"));
         }},
        {"RufzeichenUndDok",
         [](TEingContStdCtrlRec& r) {
             r.eCall_s = QStringLiteral("DL2XYZ");
             r.edok_s = QStringLiteral("B07");
         },
         1, true,
         [](const TContestKopf& k, const TContestKopfZus&) {
             EXPECT_EQ(k.Call(), QStringLiteral("DL2XYZ"));
             EXPECT_EQ(k.DOK(), QStringLiteral("B07"));
         }},
        // The header and its extension change together: one commit for both.
        {"NameUndRstVorgabe",
         [](TEingContStdCtrlRec& r) {
             r.eName_s = QStringLiteral("Zweiter");
             r.crstsnichtsperren_c = !r.crstsnichtsperren_c;
         },
         1, false,
         [rstVorher](const TContestKopf& k, const TContestKopfZus& z) {
             EXPECT_EQ(k.Name(), QStringLiteral("Zweiter"));
             EXPECT_NE(z.stdshowRSTs(), rstVorher);
         }},
        {"WiederUnveraendert", [](TEingContStdCtrlRec&) {}, 0, false,
         [](const TContestKopf&, const TContestKopfZus&) {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The last opening's recount has cleared the mark.
        TContestKopf k = kopf->getRecKopf();
        k.set_InArbeit(0);
        kopf->setRec(k);
        ASSERT_TRUE(kopf->Change());
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        // f is captured by reference; the factory and hook run within execute in the same
        // iteration, while f is still alive.
        c.formFabrik = [&f](TEingContStdCtrl&) {
            auto form = std::make_unique<FormAttrappe>();
            form->ergebnis = 1;
            form->bearbeite = [&f](TEingContStdCtrlRec& r, TEingContStdCtrlZusatzRec&) { f.aendern(r); };
            return form;
        };
        // Errors of earlier runs are dropped so that only this run's errors are checked.
        fehler.clear();
        const quint32 vorher = aenderungsZaehler(datei);
        EXPECT_TRUE(c.execute(1, false));
        EXPECT_EQ(aenderungsZaehler(datei) - vorher, f.commits);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
        const TContestKopf gespeichert = gespeicherterKopf(nr);
        EXPECT_EQ(gespeichert._InArbeit() != 0, f.marke);
        f.pruefe(gespeichert, gespeicherteZus(nr));
    }
}

namespace {
// Each writer call appends its name to the shared log list; the list, multi and band writers
// return false unless listeErgebnis is set for the list writer.
class AusgabeAttrappe : public IContestAusgabe
{
public:
    QStringList* log;
    bool listeErgebnis = false;
    explicit AusgabeAttrappe(QStringList* l) : log(l) {}
    bool InitDrucker(enumDruckContest) override
    {
        *log << "drucker";
        return true;
    }
    bool InitDatei(enumDruckContest, const TContestKopf&, const TContestRec&, QChar) override
    {
        *log << "datei";
        return true;
    }
    void setEnglisch(bool) override {}
    // The cover page logs its zv1 argument, which the test expects to be 3600 for the e-log cover
    // and 0 otherwise.
    void Deckblatt(const TContestRec&, const TContestKopf&, const TContestKopfZus&, int zv1, int) override
    {
        *log << QStringLiteral("deckblatt:%1").arg(zv1);
    }
    void neueSeite() override { *log << "seite"; }
    bool MultiCheckliste(const TContestRec&, const TContestKopf&) override
    {
        *log << "multi";
        return false;
    }
    bool Bandliste(const TContestRec&, const TContestKopf&, const TContestKopfZus&, int, int) override
    {
        *log << "band";
        return false;
    }
    bool Liste(const TContestRec&, const TContestKopf&, const TContestKopfZus&, int, int) override
    {
        *log << "liste";
        return listeErgebnis;
    }
    void FertigMeldung() override { *log << "fertig"; }
    void Entferne_Drucker() override { *log << "ende_drucker"; }
    void Entferne_Datei(const TContestRec&) override { *log << "ende_datei"; }
};
} // namespace

TEST_F(EingCont, AusgabeRuftDieSchreiberJeArt)
{
    using E = enumDruckContest;
    struct Fall
    {
        QChar typ;
        E art;
        QString folge;
    };
    // Every run begins with printer and file setup and ends with both being removed; only the part
    // in between differs by output kind.
    const QString rahmen = QStringLiteral("drucker datei ");
    const QString ende = QStringLiteral(" ende_drucker ende_datei");
    const Fall faelle[] = {
        {QLatin1Char('o'), E::eDruckContest_PapierKomplett, QStringLiteral("deckblatt:0 seite multi band liste")},
        {QLatin1Char('o'), E::eDruckContest_EGesamt, QStringLiteral("deckblatt:0 liste fertig")},
        {QLatin1Char('i'), E::eDruckContest_EGesamt, QStringLiteral("deckblatt:0 band fertig")},
        {QLatin1Char('o'), E::eDruckContest_PapierListe, QStringLiteral("liste")},
        {QLatin1Char('o'), E::eDruckContest_Cabrillo, QStringLiteral("liste fertig")},
        {QLatin1Char('E'), E::eDruckContest_ELogDeckblatt, QStringLiteral("deckblatt:3600")},
    };
    for (const Fall& f : faelle) {
        QStringList log;
        TEingContStdCtrl c(f.typ, kontext());
        c.ausgabeFabrik = [&log] { return std::make_unique<AusgabeAttrappe>(&log); };
        c.besteStunde = [](int, QString& von, QString& bis) {
            von = QStringLiteral("01:00:00");
            bis = QStringLiteral("02:00:00");
            return true;
        };
        c.DruckeContest(f.art, QChar(0));
        EXPECT_EQ(log.join(QLatin1Char(' ')), rahmen + f.folge + ende) << int(f.art);
    }
    // For these two kinds with type 'o', no writer runs between setup and removal.
    for (E art : {E::eDruckContest_PapierDuplikatListe, E::eDruckContest_EGesamtFunkertag}) {
        QStringList log;
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        c.ausgabeFabrik = [&log] { return std::make_unique<AusgabeAttrappe>(&log); };
        c.DruckeContest(art, QChar(0));
        // The trailing space of the frame is trimmed so the joined log matches with nothing in
        // between.
        EXPECT_EQ(log.join(QLatin1Char(' ')), rahmen.trimmed() + ende);
    }
}

TEST_F(EingCont, KopfImportUeberschreibtDieFelderUndSetztDieOptionen)
{
    regeln(QLatin1Char('o'));
    TEingContStdKontext k = kontext();
    // The header import reads this test data file.
    k.importDateiname = QStringLiteral(TAVREL_TESTDATA "/app/log1.cbr");
    TEingContStdCtrl c(QLatin1Char('o'), k);
    c.formFabrik = [](TEingContStdCtrl&) {
        auto f = std::make_unique<FormAttrappe>();
        f->ergebnis = 2;
        return f;
    };
    TEingContStdCtrlRec r;
    c.InitDatenRec(r);
    // Import values overwrite the record filled by InitDatenRec: name, postcode, end date and time
    // from the file.
    c.InitDatenRecAusImportDatei(r);
    EXPECT_EQ(r.eName_s, QStringLiteral("DL1ABC MAREVO-AKTIVITAET"));
    EXPECT_EQ(r.eplz_s, QStringLiteral("12345"));
    EXPECT_EQ(r.edatumbis_s, QStringLiteral("02.03.2024"));
    EXPECT_EQ(r.ezeitbis_s, QStringLiteral("14:22"));
    EXPECT_TRUE(r.rZeitOrt_c);
    // An import turns off the automatic date, time and prefix menu, hides the program and UTC
    // groups, and shows the import memo.
    EXPECT_FALSE(r.edatumauto_c || r.ezeitauto_c || r.cPrefixmenue_c);
    EXPECT_TRUE(r.groupProgramm_notv && r.grouputc_notv && r.memoimportdatei_v);
    EXPECT_EQ(r.btnstart_s, QStringLiteral("Contest importieren"));
    // A cancelled import run stores nothing.
    EXPECT_FALSE(c.execute(0, false));
    // The sql helper returns the row as a string list, so no stored header shows as {"0"}.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM PVKK")), QStringList{QStringLiteral("0")});
}

// The entry mode chosen last time ("meine Einstellungen", live, afterwards) comes back with the next dialog; a
// stored value that is none of them gives the own settings.
TEST_F(EingCont, EntryModeChosenLastTimeComesBack)
{
    regeln(QLatin1Char('o'));
    // Stored values 0, 1 and 2 come back as they are, and 7 falls back to 0.
    for (const auto& [gespeichert, erwartet] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{7, 0}}) {
        SCOPED_TRACE(gespeichert);
        setups.Contest.ModusLive = uint8_t(gespeichert);
        TEingContStdCtrl c(QLatin1Char('o'), kontext());
        TEingContStdCtrlRec r;
        c.InitDatenRec(r);
        EXPECT_EQ(r.moduslive, erwartet);
    }
}

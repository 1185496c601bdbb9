/*
 * Tests the mapping between the two stored setup records, TSetupPv and TSetupPvZus, and the
 * settings object ToSetups with its environment SetupsUmfeld. RecordsNachSetups loads the records
 * into the settings, and SetupsNachRecords writes them back. The two name lists give every field
 * the mapping writes, so the round-trip test can require all other bytes to stay as they were.
 * Loading also writes global colours and the language number, so the fixture clears them before
 * and after each test. The tests cover defaults for zeroed records, stored values, inverted flags,
 * length limits and the special rules the save applies.
 */
#include "core/ProgrammFkt.h"
#include "storage/SetupMapping.h"

#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The fields that the settings load and save map (every other field belongs to the suite's other programs).
const char* const kSetupPvMapped[] = {
    "HGName",
    "HGColor",
    "SchriftColor",
    "UeberschriftColor",
    "ListenColor2",
    "ListenSchriftColor",
    "CallSuffixe",
    "ProjectNr",
    "GrossKlein",
    "nflaggenindxccliste",
    "eiglocator",
    "nMitSchatten",
    "UTCDiff",
    "VRufzeichen",
    "VNName",
    "VStrasse",
    "VOrt",
    "VLand",
    "VDOK",
    "VWAZ",
    "VITU",
    "VEMail",
    "Vwww",
    "VQSLManager",
    "VExCall1",
    "VExCall2",
    "VExCall3",
    "VExCall4",
    "VMitglied1",
    "VMitglied2",
    "VMitglied3",
    "VMitglied4",
    "VMitglied5",
    "VStation1",
    "VStation2",
    "VStation3",
    "DesktopColor_",
    "MenueColor",
    "nAnimFlagge",
    "nAnimPos",
    "cwton",
    "AnzNachkomma",
    "SWLNr",
    "LocalDiff",
    "EigCallContestfreeware",
    "lexleft",
    "lextop",
    "lexheight",
    "lexwidth",
    "lexstate",
    "FStatBestaetigt",
    "FStatgearbeitet",
    "ZeigeLBName",
    "nZeigeZorinlex",
    "HauptWinTopNormal",
    "HauptWinLeftNormal",
    "HauptWinState",
    "HauptWinWidth",
    "HauptWinHeight",
    "GlobusAnimieren",
    "LastQSLsentExport",
    "StartMitEditor",
    "LastQSLsentDruck",
    "QSLsentAutoQSL",
    "CallInQSO",
    "Listencolor1",
    "utcauto",
    "vldk",
};

// The fields of the supplementary record that the load and save map.
const char* const kSetupPvZusMapped[] = {
    "ClusterKleinSpalten_",
    "ClusterGrossSpaltenVollbild",
    "WAGSpalten_",
    "WAGKorrSpalten_",
    "ClusterWAGSpalten_",
    "XMASSpalten_",
    "M1_1",
    "M2_1",
    "M3_1",
    "M4_1",
    "M5_1",
    "M6_1",
    "LabelLinksSpalten_",
    "LabelRechtsSpalten_",
    "LabelLinksSpaltenIndexe",
    "LabelRechtsSpaltenIndexe",
    "M1nvis",
    "M2nvis",
    "M3nvis",
    "M4nvis",
    "M5nvis",
    "M6nvis",
    "L1_1",
    "L2_1",
    "L3_1",
    "L4_1",
    "L5_1",
    "L6_1",
    "L1nvis",
    "L2nvis",
    "L3nvis",
    "L4nvis",
    "L5nvis",
    "L6nvis",
    "startmusik",
    "startcw",
    "EingCaptionPanelColor",
    "EingPanelColor",
    "EingSchriftColor",
    "ImportPfad",
    "ImportArt",
    "ImportDatei",
    "lbwahlSortierung",
    "hgdatenimportdatei",
    "hgdatenimportart",
    "hgdatenimportfeld",
    "dokimportdatei",
    "dokimportart",
    "dokimportfeld",
    "ldkimportdatei",
    "ldkimportart",
    "ldkimportfeld",
    "SucheIOTAFuzzy",
    "SucheCallEditFuzzy",
    "SucheLDKFuzzy",
    "SuchePrefixFuzzy",
    "UpdLetztUpd_",
    "UpdLetztCall",
    "UpdLetztPrefix",
    "UpdLetztIOTA",
    "UpdLetztDOK",
    "UpdLetztLDK",
    "UpdLetztSAT",
    "UpdLetztQSLM",
    "UpdLetztHilfe",
    "autoqslQSOEing",
    "autoqslImport",
    "autoqslFrage",
    "autoqslNeuCall",
    "AutoQSLnichtgearbeitet",
    "AutoQSLnichtbandg",
    "AutoQSLnichtbandb",
    "AutoQSLnichtbandmodeg",
    "AutoQSLnichtbandmodeb",
    "AutoqslFelder",
    "AutoqslModi",
    "AutoqslBaender",
    "auswFeldnur1",
    "auswFeldnur2",
    "auswFeldnur3",
    "auswFeldnur4",
    "auswOpnur1",
    "auswOpnur2",
    "auswOpnur3",
    "auswOpnur4",
    "auswWertnur1",
    "auswWertnur2",
    "auswWertnur3",
    "auswWertnur4",
    "auswFeldnicht1",
    "auswFeldnicht2",
    "auswFeldnicht3",
    "auswFeldnicht4",
    "auswOpnicht1",
    "auswOpnicht2",
    "auswOpnicht3",
    "auswOpnicht4",
    "auswWertnicht1",
    "auswWertnicht2",
    "auswWertnicht3",
    "auswWertnicht4",
    "nzahlrechts",
    "nMitNull",
    "ModiZus",
    "NullZeit",
    "autoqslmodialle",
    "DiagrammColors",
    "EinzelModi",
    "Druckdialogeinstellung",
    "HTMLdialogeinstellung",
    "Exportdialogeinstellungcsv",
    "CallbookName2",
    "CallbookName3",
    "CallbookName4",
    "CallbookName5",
    "CallbookParse2",
    "CallbookParse3",
    "CallbookParse4",
    "CallbookParse5",
    "CallbookReihenfolge",
    "ModeAmtor",
    "ModePactor",
    "Modefax",
    "Modesstv",
    "Modeatv",
    "ZeigeKalender",
    "nMonthKalender",
    "CallbookWeb2",
    "CallbookWeb3",
    "CallbookWeb4",
    "CallbookWeb5",
    "AllFontName",
    "AllFontSize",
    "QSLart",
    "QSLb",
    "QSLv",
    "QSLs",
    "QSLfarbe",
    "L1doc",
    "L2doc",
    "L3doc",
    "L4doc",
    "L5doc",
    "L6doc",
    "M1doc",
    "M2doc",
    "M3doc",
    "M4doc",
    "M5doc",
    "M6doc",
    "L1link",
    "L2link",
    "L3link",
    "L4link",
    "L5link",
    "L6link",
    "M1link",
    "M2link",
    "M3link",
    "M4link",
    "M5link",
    "M6link",
    "nfrageende",
    "Modertty",
    "CallSuffixe2",
    "UpdLetztBildertausch",
    "blinde",
    "eqslimporteqslssetzen",
    "eqslimportneqslrsetzen",
    "eqslimporteqslutcsetzen",
    "eqslimporteqslaendern",
    "eqslimporteqslsc",
    "eqslimporteqslrc",
    "eqslimportneqslrsttausch",
    "kalenderseitebeistart",
    "clustertabbeistart",
    "FeldListeWidth",
    "CallbookImmerueberschreiben",
    "AutoQSLNfuerkeine",
    "keineflaggendatenedit",
    "lotwimporteqslssetzen",
    "lotwimportneqslrsetzen",
    "lotwimporteqslutcsetzen",
    "lotwimporteqslaendern",
    "lotwimporteqslsc",
    "lotwimporteqslrc",
    "lotwimportneqslrsttausch",
    "qrzcom_user",
    "qrzcom_pw1",
    "nHauptfensterwegbeiLE",
    "fontscalevonwindows",
    "L7_1",
    "L8_1",
    "L9_1",
    "L10_1",
    "M7_1",
    "M8_1",
    "M9_1",
    "M10_1",
    "L7vis",
    "L8vis",
    "L9vis",
    "L10vis",
    "M7vis",
    "M8vis",
    "M9vis",
    "M10vis",
    "L7doc",
    "L8doc",
    "L9doc",
    "L10doc",
    "M7doc",
    "M8doc",
    "M9doc",
    "M10doc",
    "L7link",
    "L8link",
    "L9link",
    "L10link",
    "M7link",
    "M8link",
    "M9link",
    "M10link",
    "L1auto",
    "L2auto",
    "L3auto",
    "L4auto",
    "L5auto",
    "L6auto",
    "L7auto",
    "L8auto",
    "L9auto",
    "L10auto",
    "schnellstartleiste",
    "nGlobusZeigen",
    "DatumESC",
    "clustersplitterKarteStatHochkant",
    "clustersplitterobenuntenHochkant",
    "nLEListesofortaktualisieren",
    "L1schreibw",
    "L2schreibw",
    "L3schreibw",
    "L4schreibw",
    "L5schreibw",
    "L6schreibw",
    "L7schreibw",
    "L8schreibw",
    "L9schreibw",
    "L10schreibw",
    "M1schreibw",
    "M2schreibw",
    "M3schreibw",
    "M4schreibw",
    "M5schreibw",
    "M6schreibw",
    "M7schreibw",
    "M8schreibw",
    "M9schreibw",
    "M10schreibw",
    "nSatGrayline",
    "OnlineLogimporteqslssetzen",
    "OnlineLogimportneqslrsetzen",
    "OnlineLogimporteqslutcsetzen",
    "OnlineLogimporteqslaendern",
    "OnlineLogimporteqslsc",
    "OnlineLogimporteqslrc",
    "OnlineLogimportneqslrsttausch",
    "nLEVerzoegerung",
    "nStartInfo",
    "StartInfoDatum",
    "nQRZscroll",
    "UpdLetztDXCCFotos",
    "sQSLversendenDruck",
    "UpdLetztUpdBeta",
    "UpdLetztCallAendDatum",
    "nContScaleFelder",
    "nContScaleListe",
    "nContScaleAndere",
    "nContScaleSpeichern",
    "ContScaleI",
    "qrzcom_pw2",
};

// Builds a set of the mapped names, then compares the raw bytes of every other field of R before
// and after; ASSERT_EQ leaves this helper at the first field that differs. Counting the checked
// bytes and requiring more than 0 keeps a list that names every field from passing without
// checking anything.
template <class R, std::size_t N>
void expectUnmappedUnchanged(const R& before, const R& after, const char* const (&mapped)[N])
{
    const QSet<QString> names = [&] {
        QSet<QString> n;
        for (const char* m : mapped)
            n.insert(QString::fromLatin1(m));
        return n;
    }();
    int checked = 0;
    for (const SetupField& f : R::fields()) {
        if (names.contains(QString::fromLatin1(f.name))) continue;
        ASSERT_EQ(after.raw(f.offset, f.size), before.raw(f.offset, f.size)) << f.name;
        checked += f.size;
    }
    EXPECT_GT(checked, 0);
}

struct MappingFixture : ::testing::Test
{
    ToSetups s;
    SetupsUmfeld u;
    TSetupPv rec;
    TSetupPvZus zus;
    void SetUp() override
    {
        // Loading writes these globals, so each test starts them from 0 and leaves them at 0.
        GlobListenColor = GlobListenColor2 = GlobListenSchriftColor = GlobMarkierColor = GlobMenueTintColor = 0;
        // Returns the colour plus the percentage as an integer, so a result such as 0x02F7D2C0 +
        // 30 shows which colour and percentage were passed.
        u.colorProzent = [](TColor c, double p) { return TColor(c + int(p)); }; // recognisable stand-in
    }
    void TearDown() override
    {
        GlobListenColor = GlobListenColor2 = GlobListenSchriftColor = GlobMarkierColor = GlobMenueTintColor = 0;
        // StoredValuesLoad sets the language number to 3 before loading, so it is set back to 1
        // after every test.
        GlobSprache = 1;
    }
};

TEST_F(MappingFixture, ZeroedRecordsGiveUsableSettings)
{
    RecordsNachSetups(rec, zus, s, u);
    const ToSetupLayout& l = *s.getLayout();
    EXPECT_EQ(l.Hintergrund_gc, 0x02CF9F7F);
    EXPECT_EQ(s.getWeitere()->AnzNachkomma, 4);
    EXPECT_EQ(l.ContScalei, 100);
    EXPECT_EQ(l.FontName, "Arial");
    EXPECT_EQ(l.FontSize, 9);
    // No colours stored: the lists take the layout's defaults instead of black on black.
    EXPECT_EQ(GlobListenColor, 0xFFFFFF);
    EXPECT_EQ(GlobListenColor2, 0xEFFFFF);
    EXPECT_EQ(GlobListenSchriftColor, 0);
    // The highlight colour is the layout's default background passed through colorProzent with 30.
    EXPECT_EQ(GlobMarkierColor, 0x02F7D2C0 + 30);
    EXPECT_EQ(GlobMenueTintColor, GlobMarkierColor);
    EXPECT_EQ(u.GlobFontScaleVonWindows, 1);
    // Status colours stay when nothing is stored; the QSL kinds keep their defaults.
    EXPECT_EQ(s.FarbeStatEmpfang_gc, 0x0220BCFF);
    EXPECT_EQ(s.getQSL()->QSLart[0], "Papier");
    EXPECT_EQ(s.getQSL()->LastQSLsentExport, QChar('S'));
    EXPECT_EQ(s.getQSL()->QSLsentAutoQSL, QChar('A'));
    // Inverted flags stored as 0 switch their settings on.
    EXPECT_TRUE(l.ContScaleFelder);
    EXPECT_TRUE(s.getWeitere()->FrageEnde);
    EXPECT_TRUE(s.getAnimation().MitSchatten);
    // Extra field names stay when none are stored.
    EXPECT_EQ(s.getZusatzfelder().M[0].Name, "M1");
    EXPECT_TRUE(s.getZusatzfelder().M[0].vis);
    // The first six extra fields store an inverted flag (M1nvis) while M7 stores its visibility
    // directly (M7vis), so zero bytes make M1 visible and M7 hidden.
    EXPECT_FALSE(s.getZusatzfelder().M[6].vis);
    EXPECT_FALSE(s.pv7erlaubt || s.contestpv7erlaubt || s.preloadschecked || s.keinflackern);
}

TEST_F(MappingFixture, StoredValuesLoad)
{
    rec.setHGColor(0x112233);
    rec.setListenColor2(0x445566);
    rec.setListencolor1(0);
    rec.setListenSchriftColor(0x010101);
    rec.setDesktopColor_(0x02CD9E87); // the old standard background is replaced by the current one
    rec.setMenueColor(0x00AA00);
    rec.setFStatgearbeitet(0x123456);
    rec.setVRufzeichen("DL1ABC");
    rec.setEigCallContestfreeware("DL1ABC/P");
    // A blank or zero QSL marker falls back to 'S' and 'A', as checked at 958 and 959.
    rec.setLastQSLsentExport(' ');
    rec.setQSLsentAutoQSL(QChar(0));
    rec.setNflaggenindxccliste(false);
    rec.setUTCDiff(-1);
    rec.setLocalDiff(2);
    zus.setBlinde(true);
    zus.setNContScaleFelder(true);
    zus.setContScaleI(120);
    zus.setAllFontName("Tahoma");
    zus.setAllFontSize(11);
    zus.setM1_1("Feld1");
    zus.setM1nvis(true);
    zus.setM7vis(true);
    zus.setShortString(TSetupPvZus::Off::QSLart, 20, "Papier");
    zus.setU8(TSetupPvZus::Off::QSLb, 'J');
    zus.setU8(TSetupPvZus::Off::QSLb + 1, 'X');
    zus.setQrzcom_user("dl1abc");
    zus.setQrzcom_pw1("abcdefghijklmnopqrst");
    zus.setQrzcom_pw2("uvwxy");
    // Set to 3 before the load, which sets it to 1 (checked at 972).
    GlobSprache = 3;

    RecordsNachSetups(rec, zus, s, u);
    const ToSetupLayout& l = *s.getLayout();
    EXPECT_EQ(l.HGColorEingFenster_gc, 0x112233);
    EXPECT_EQ(GlobListenColor, 0x445566);
    EXPECT_EQ(GlobListenColor2, 0x445566); // first row colour 0: the second takes the first
    EXPECT_EQ(GlobListenSchriftColor, 0x010101);
    EXPECT_EQ(l.Hintergrund_gc, 0x02CF9F7F);
    EXPECT_EQ(l.MenueColor_gc, 0x00AA00);
    // The highlight colour follows the input window's colour: 0x112233 + 30.
    EXPECT_EQ(GlobMarkierColor, 0x112233 + 30);
    EXPECT_EQ(s.FarbeStatEmpfang_gc, 0x123456);
    EXPECT_EQ(s.FarbeStatBestaetigt_gc, 0x021DCD1D);
    EXPECT_EQ(s.getEigDaten()->VRufzeichen, "DL1ABC");
    // With these arguments, the '/' of the contest call comes back as '_': "DL1ABC/P" gives
    // "DL1ABC_P".
    EXPECT_EQ(s.GetGlobCall(false, true), "DL1ABC_P");
    EXPECT_EQ(s.getQSL()->LastQSLsentExport, QChar('S'));
    EXPECT_EQ(s.getQSL()->QSLsentAutoQSL, QChar('A'));
    EXPECT_EQ(s.getQSL()->BestaetigtZeichen, "JjYyVX");
    EXPECT_TRUE(l.Blinde);
    EXPECT_FALSE(s.getAnimation().Flaggenlist); // off in screen-reader mode
    EXPECT_FALSE(l.ContScaleFelder);
    EXPECT_EQ(l.ContScalei, 120);
    EXPECT_EQ(l.FontName, "Tahoma");
    EXPECT_EQ(l.FontSize, 11);
    EXPECT_EQ(s.getZusatzfelder().M[0].Name, "Feld1");
    EXPECT_FALSE(s.getZusatzfelder().M[0].vis);
    EXPECT_TRUE(s.getZusatzfelder().M[6].vis);
    EXPECT_EQ(u.UTCStundenVersatz, -1);
    EXPECT_EQ(u.LokalStundenVersatz, 2);
    EXPECT_EQ(GlobSprache, 1);
    EXPECT_EQ(s.getExtern()->Callbook.QRZcom_user, "dl1abc");
    // The password is pw1 followed by pw2: 20 + 5 = 25 characters.
    EXPECT_EQ(s.getExtern()->Callbook.QRZcom_pw, "abcdefghijklmnopqrstuvwxy");
}

TEST_F(MappingFixture, UtcFromTimeZoneAndRegionLabels)
{
    rec.setUtcauto(true);
    rec.setUTCDiff(5);
    u.zeitZoneVersatzMinuten = -90; // rounded towards zero
    // The surrounding spaces are trimmed before dxccFuerCall is asked, as checked at 991.
    rec.setEigCallContestfreeware(" OE1XYZ ");
    QString asked;
    u.dxccFuerCall = [&](const QString& call) {
        asked = call;
        return QStringLiteral("OE");
    };
    RecordsNachSetups(rec, zus, s, u);
    // With utcauto set, the offset comes from the time zone rather than the stored 5: -90 minutes
    // is -1.5 hours, which becomes -1.
    EXPECT_TRUE(u.UTCAutomatisch);
    EXPECT_EQ(u.UTCStundenVersatz, -1);
    EXPECT_EQ(asked, "OE1XYZ");
    EXPECT_EQ(s._GlobDOKDXCC, "OE");
    const ToSetupWeitere& w = *s.getWeitere();
    EXPECT_EQ(w.DOK, "ADL");
    EXPECT_EQ(w.DOKLang, "ADL/Gebiet1");
    EXPECT_EQ(w.LDK, "Gebiet2");
    EXPECT_EQ(w.LDKLang, "Gebiet2");

    // The next save writes the running offset.
    SetupsNachRecords(s, u, rec, zus);
    // The save writes the running offset, -1, over the stored 5.
    EXPECT_EQ(rec.UTCDiff(), -1);

    struct
    {
        const char* dxcc;
        const char* dok;
        const char* dokLang;
        const char* ldk;
    } table[] = {
        {"DL", "DOK", "DOK/Gebiet1", "LDK"},
        {"HB9", "Kanton", "Kanton/Gebiet1", "Gebiet2"},
        {"F", "Gebiet1", "Gebiet1", "Gebiet2"},
    };
    // Each DXCC sets its own region labels; DOKLang adds "/Gebiet1" to DOK, except for F, where
    // DOK is already "Gebiet1".
    for (const auto& t : table) {
        ToSetupWeitere x;
        SetzeGebietsbezeichnungen(x, t.dxcc);
        EXPECT_EQ(x.DOK, t.dok) << t.dxcc;
        EXPECT_EQ(x.DOKLang, t.dokLang) << t.dxcc;
        EXPECT_EQ(x.LDK, t.ldk) << t.dxcc;
    }
}

TEST_F(MappingFixture, SaveChangesOnlyMappedBytesAndRoundTrips)
{
    // Random stored records, as another program of the suite may have left them.
    QRandomGenerator rng(99);
    QByteArray a(TSetupPv::Size, '\0'), b(TSetupPvZus::Size, '\0');
    for (char& c : a)
        c = char(rng.bounded(256));
    for (char& c : b)
        c = char(rng.bounded(256));
    // Both records are built from random bytes with seed 99, so every unmapped field starts with
    // non-trivial content.
    rec = TSetupPv(a);
    zus = TSetupPvZus(b);

    // Load and save again without changing anything.
    RecordsNachSetups(rec, zus, s, u);
    // Copies, so that rec and zus keep the state before the save for the byte comparison.
    TSetupPv rec2 = rec;
    TSetupPvZus zus2 = zus;
    SetupsNachRecords(s, u, rec2, zus2);

    // Every field that the save does not map keeps its bytes.
    expectUnmappedUnchanged(rec, rec2, kSetupPvMapped);
    expectUnmappedUnchanged(zus, zus2, kSetupPvZusMapped);
    // Fields kept only for the suite's other programs keep their bytes too.
    EXPECT_EQ(zus2.raw(TSetupPvZus::Off::FeldListeWidth, 36), zus.raw(TSetupPvZus::Off::FeldListeWidth, 36));
    // Callbook log-in survives the save (it is kept by the suite's other programs).
    EXPECT_EQ(zus2.qrzcom_user(), zus.qrzcom_user());
    EXPECT_EQ(zus2.qrzcom_pw1(), zus.qrzcom_pw1());
    EXPECT_EQ(zus2.qrzcom_pw2(), zus.qrzcom_pw2());
    EXPECT_EQ(zus2.CallbookName3(), zus.CallbookName3());
    EXPECT_EQ(zus2.CallbookReihenfolge(), zus.CallbookReihenfolge());
    EXPECT_EQ(zus2.nQRZscroll(), zus.nQRZscroll());

    // A second load of the saved records gives the same settings.
    ToSetups s2;
    // A fresh settings object with a copy of the environment, so the second load starts from the
    // same conditions as the first.
    SetupsUmfeld u2 = u;
    RecordsNachSetups(rec2, zus2, s2, u2);
    EXPECT_EQ(s2.getEigDaten()->VOrt, s.getEigDaten()->VOrt);
    EXPECT_EQ(s2.getWeitere()->ProjectNr, s.getWeitere()->ProjectNr);
    EXPECT_EQ(s2.getLayout()->Blinde, s.getLayout()->Blinde);
    EXPECT_EQ(s2.getZusatzfelder().L[3].Name, s.getZusatzfelder().L[3].Name);
    EXPECT_EQ(s2.getExtern()->Callbook.QRZcom_pw, s.getExtern()->Callbook.QRZcom_pw);
}

TEST_F(MappingFixture, SaveWritesTheSpecialRules)
{
    // 33 characters: the first 20 go to pw1, the next 10 to pw2, and the last 3 are not stored.
    s.getExtern()->Callbook.QRZcom_pw = "123456789012345678901234567890XYZ";
    s.getLayout()->FontName.clear();
    s.getLayout()->FontSize = 0;
    zus.setAllFontName("Alt");
    zus.setAllFontSize(7);
    // 18 characters, of which the save keeps 14: "DL1ABCDEFGHIJK".
    s.GlobCall_ = "DL1ABCDEFGHIJKLMNO";
    s.getLayout()->Blinde = true;
    rec.setNflaggenindxccliste(true);
    s.getAnimation();
    ToSetupAnimation an = s.getAnimation();
    an.Flaggenlist = true;
    s.setAnimation(an);
    // The list is written into 13-byte slots starting at EinzelModi: FT8 in slot 0 and FT4 in slot
    // 1; the old "ALT" in slot 5 reads back with length 0 after the save.
    u.einzelModi = {"FT8", "FT4"};
    zus.setShortString(TSetupPvZus::Off::EinzelModi + 13 * 5, 12, "ALT");

    SetupsNachRecords(s, u, rec, zus);
    EXPECT_EQ(zus.qrzcom_pw1(), "12345678901234567890");
    EXPECT_EQ(zus.qrzcom_pw2(), "1234567890");
    EXPECT_EQ(zus.AllFontName(), "Alt"); // empty name and size 0 are not written
    EXPECT_EQ(zus.AllFontSize(), 7);
    EXPECT_EQ(rec.EigCallContestfreeware(), "DL1ABCDEFGHIJK");
    EXPECT_TRUE(rec.nflaggenindxccliste()); // not written in screen-reader mode
    EXPECT_TRUE(zus.DiagrammColors());
    // The save writes DiagrammColors as 0xFF, which reads as true.
    EXPECT_EQ(zus.u8(TSetupPvZus::Off::DiagrammColors), 0xFF);
    EXPECT_EQ(zus.shortString(TSetupPvZus::Off::EinzelModi, 12), "FT8");
    EXPECT_EQ(zus.shortString(TSetupPvZus::Off::EinzelModi + 13, 12), "FT4");
    EXPECT_EQ(zus.u8(TSetupPvZus::Off::EinzelModi + 13 * 5), 0);
    // Inverted flags: the setting on stores 0.
    EXPECT_FALSE(zus.nfrageende());
    // The settings hold no name, so the stored name comes back empty.
    EXPECT_EQ(rec.VNName(), "");
    // The extra field name is written even though it was never set: the default "M1".
    EXPECT_EQ(zus.M1_1(), "M1");
}

} // namespace

/*
 * Checks that a freshly built ToSetups carries the default values listed here in each settings
 * section, and that its accessors behave as the tests expect. Sections reached through pointer
 * getters are edited in place. getDirs, getAnimation and getZusatzfelder return copies, which
 * leave the object unchanged until a setter replaces the whole section. A few helpers are checked
 * against tables of inputs and wanted outputs. The last tests install functions into the global
 * setupsHooks to observe InitSetupAllg and ControlweicheFuerPV7, and each hook is reset to nullptr
 * before its test ends because the lambdas capture locals by reference.
 */
#include "core/ToSetups.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A new ToSetups per test, so edits made by one test never reach another.
struct SetupsFixture : ::testing::Test
{
    ToSetups s;
};

TEST_F(SetupsFixture, LayoutDefaultsAfterCreation)
{
    const ToSetupLayout& l = *s.getLayout();
    EXPECT_EQ(l.FontName, "Arial");
    EXPECT_EQ(l.FontSize, 9);
    EXPECT_FALSE(l.Blinde);
    EXPECT_EQ(l.Layoutpv5_intern, 0);
    EXPECT_TRUE(l.ZeigeZorinLex);
    // Each row carries the field name, so a mismatch report says which colour is wrong; the loop
    // below checks every row.
    struct
    {
        const char* name;
        TColor got;
        TColor want;
    } colours[] = {
        {"UeberschriftColorKlassisch_gc", l.UeberschriftColorKlassisch_gc, 0x00FFFF},
        {"HGColorEingFenster_gc", l.HGColorEingFenster_gc, 0x02F7D2C0},
        {"SchriftColor", l.SchriftColor, 0xFFFFFF},
        {"Hintergrund_gc", l.Hintergrund_gc, 0x02CF9F7F},
        {"MenueColor_gc", l.MenueColor_gc, 0x02A66C50},
        {"EingCaptionPanelColor_gc", l.EingCaptionPanelColor_gc, 0x0055BFFF},
        {"EingPanelColor_gc", l.EingPanelColor_gc, 0xFFFFFF},
        {"EingSchriftColor_gc", l.EingSchriftColor_gc, 0},
        {"SchalterColor_gc", l.SchalterColor_gc, 0xAADFFF},
        {"ListenColor1", l.ListenColor1, 0xEFFFFF},
        {"Listencolor2", l.Listencolor2, 0xFFFFFF},
        {"ListenSchriftColor", l.ListenSchriftColor, 0},
        {"Spaltencolor", l.Spaltencolor, 0},
    };
    for (const auto& c : colours)
        EXPECT_EQ(c.got, c.want) << c.name;
    // Every byte of the column table and of ColorQSO starts at zero.
    for (uint8_t b : l.spalten.WAGSpalten)
        ASSERT_EQ(b, 0);
    for (uint8_t b : l.ColorQSO)
        ASSERT_EQ(b, 0);
}

TEST_F(SetupsFixture, LooseFieldsAndSwitchesAfterCreation)
{
    EXPECT_EQ(s.FarbeStatEmpfang_gc, 0x0220BCFF);
    EXPECT_EQ(s.FarbeStatBestaetigt_gc, 0x021DCD1D);
    EXPECT_EQ(s._GlobDOKDXCC, "DL");
    EXPECT_EQ(s.globBrowColorpv5_gc, 0xE9E9E9);
    EXPECT_TRUE(s.GlobCall_.isEmpty());
    EXPECT_FALSE(s.pv7erlaubt);
    EXPECT_FALSE(s.contestpv7erlaubt);
    EXPECT_FALSE(s.preloadschecked);
    EXPECT_FALSE(s.keinflackern);
    // A new object is not yet marked initialised and has setupid 0.
    EXPECT_FALSE(s.getSetupAllg().initialisiert);
    EXPECT_EQ(s.getSetupAllg().setupid, 0);
}

TEST_F(SetupsFixture, OwnStationDirsContestAndExternDefaults)
{
    const ToSetupEigDaten& e = *s.getEigDaten();
    EXPECT_EQ(e.EigLoc, "JO62MM");
    EXPECT_DOUBLE_EQ(e.eigBreite, 52.520833);
    EXPECT_DOUBLE_EQ(e.eigLaenge, 13.0417);
    EXPECT_TRUE(e.VRufzeichen.isEmpty());
    EXPECT_TRUE(e.Name_.isEmpty());

    // getDirs returns a copy. Pointers to its twenty path fields let one loop require that all of
    // them are empty.
    const ToSetupDirs d = s.getDirs();
    const QString* paths[] = {
        &d.DirDaten,      &d.DirEinstellungen,  &d.DirLogbuch, &d.DirStatistik, &d.DirBackup,
        &d.DirHilfe,      &d.DirContest,        &d.DirExport,  &d.DirDiplom,    &d.DirWAV,
        &d.DirTemp,       &d.DirEMailQSL,       &d.DirUpdate,  &d.DirImport,    &d.DirBildertauschQSL,
        &d.DirEQSLKarten, &d.DirBildertauschOP, &d.DirEtc,     &d.DirLotW,      &d.AutobackupPfad};
    for (const QString* p : paths)
        EXPECT_TRUE(p->isEmpty());
    EXPECT_TRUE(s.DirDaten().isEmpty());

    const ToSetupContest& c = *s.getContest();
    EXPECT_EQ(c.NaechsteLfdNr, 0);
    EXPECT_EQ(c.KarteFestland_gc, 0);
    EXPECT_FALSE(c.Multiinvers);
    EXPECT_EQ(c.RechtsWidthStd, 0);

    EXPECT_TRUE(s.getExtern()->Web.asynchron);
    EXPECT_FALSE(s.getExtern()->Web.https_alle);
    EXPECT_TRUE(s.getExtern()->Callbook.QRZcom_pw.isEmpty());
}

TEST_F(SetupsFixture, WeitereDefaults)
{
    const ToSetupWeitere& w = *s.getWeitere();
    EXPECT_EQ(w.GrossKlein, 4);
    EXPECT_EQ(w.AnzNachkomma, 4);
    EXPECT_TRUE(w.FrageEnde);
    EXPECT_TRUE(w.ZahlRechts);
    EXPECT_FALSE(w.ZeigeKalender);
    EXPECT_TRUE(w.MonthKalender);
    EXPECT_EQ(w.ImportArt, 3);
    EXPECT_EQ(w.DOK, "DOK");
    EXPECT_EQ(w.DOKLang, "DOK/Gebiet1");
    EXPECT_EQ(w.LDK, "LDK");
    EXPECT_EQ(w.LDKLang, "LDK/Gebiet2");
    EXPECT_FALSE(w.MitNull);
    EXPECT_EQ(w.ProjectNr, 0);
    EXPECT_EQ(w.Upd.UpdLetztCall, 0);
    // Both dialog setting buffers already have fixed sizes after construction: 20400 and 6250
    // elements.
    EXPECT_EQ(w.HTMLdialogEinstellung.size(), 20400u);
    EXPECT_EQ(w.DruckdialogEinstellung.size(), 6250u);
}

TEST_F(SetupsFixture, ZusatzfelderQslAndAnimationDefaults)
{
    const ToSetupZusatzfelder z = s.getZusatzfelder();
    // Ten M and ten L fields, named M1..M10 and L1..L10. Only the first six of each are visible: i
    // = 5 is M6 and visible, i = 6 is M7 and hidden.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(z.M[i].Name, QStringLiteral("M%1").arg(i + 1));
        EXPECT_EQ(z.L[i].Name, QStringLiteral("L%1").arg(i + 1));
        EXPECT_EQ(z.M[i].vis, i < 6) << "M" << i + 1;
        EXPECT_EQ(z.L[i].vis, i < 6) << "L" << i + 1;
    }

    const ToSetupQSL& q = *s.getQSL();
    EXPECT_EQ(q.QSLart[0], "Papier");
    EXPECT_EQ(q.QSLart[1], "LotW");
    EXPECT_EQ(q.QSLart[2], "EQSL");
    EXPECT_TRUE(q.QSLart[3].isEmpty());
    // The first three slots joined give JLE; the fourth slot holds QChar(0).
    const QString bestaetigt = QString(q.QSLbestaetigt[0]) + q.QSLbestaetigt[1] + q.QSLbestaetigt[2];
    EXPECT_EQ(bestaetigt, "JLE");
    EXPECT_EQ(q.QSLbestaetigt[3], QChar(0));
    EXPECT_EQ(q.QSLversenden[0], QChar('J'));
    EXPECT_EQ(q.QSLversenden[1], QChar(0));
    const QString gesendet = QString(q.QSLgesendet[0]) + q.QSLgesendet[1] + q.QSLgesendet[2];
    EXPECT_EQ(gesendet, "SLE");
    EXPECT_EQ(q.QSLempfangen[0], QChar('Y'));
    EXPECT_EQ(q.QSLempfangen[1], QChar('Y'));
    EXPECT_EQ(q.QSLempfangen[2], QChar(0));
    EXPECT_EQ(q.QSLfarbe_gc[2], 0x0220BCFF);
    EXPECT_EQ(q.QSLfarbe_gc[3], 0);
    EXPECT_EQ(q.BestaetigtZeichen, "JjYyV");
    EXPECT_EQ(q.LastQSLsentExport, QChar('S'));
    EXPECT_EQ(q.LastQSLsentDruck, QChar('S'));
    EXPECT_EQ(q.QSLsentAutoQSL, QChar('A'));

    const ToSetupAnimation a = s.getAnimation();
    // All the switches listed here start true and are joined into one expectation; the next
    // expectation covers those that start false.
    EXPECT_TRUE(a.AnimPos && a.AnimFlagge && a.StartMusik && a.Flaggenlist && a.HauptfensterWegbeiLE &&
                a.GlobusZeigen && a.LEListesofortaktualisieren && a.SatGrayline && a.MitSchatten);
    EXPECT_FALSE(a.CWTon || a.StartCW || a.GlobusAnimieren || a.keineFlaggenDatenedit || a.LEVerzoegerung ||
                 a.StartmitEditor || a.nSuchfeldSQL);
    EXPECT_EQ(a.CWSpeed, 1);
}

TEST_F(SetupsFixture, PointerGettersAreLiveCopyGettersAreNot)
{
    s.getWeitere()->ProjectNr = 17;
    EXPECT_EQ(s.getWeitere()->ProjectNr, 17);
    s.getLayout()->FontSize = 12;
    EXPECT_EQ(s.getLayout()->FontSize, 12);

    ToSetupDirs d = s.getDirs();
    d.DirDaten = "/tmp/x/";
    // Editing the copy d leaves the object's DirDaten empty.
    EXPECT_TRUE(s.getDirs().DirDaten.isEmpty());

    ToSetupAnimation a = s.getAnimation();
    a.AnimPos = false;
    EXPECT_TRUE(s.getAnimation().AnimPos);

    ToSetupZusatzfelder z = s.getZusatzfelder();
    z.M[0].Name = "Feld";
    EXPECT_EQ(s.getZusatzfelder().M[0].Name, "M1");

    // A setter replaces the whole section with a copy: later changes of the argument are not seen.
    a.CWSpeed = 9;
    s.setAnimation(a);
    a.CWSpeed = 3;
    EXPECT_EQ(s.getAnimation().CWSpeed, 9);
    // AnimPos is false because a had been changed before setAnimation copied it in.
    EXPECT_FALSE(s.getAnimation().AnimPos);
}

TEST_F(SetupsFixture, ResetSetupAllgLeavesContestAlone)
{
    s.getContest()->NaechsteLfdNr = 42;
    s.getLayout()->FontName = "Courier";
    // ResetSetupAllg restores the default layout font but leaves the contest counter at 42.
    s.ResetSetupAllg();
    EXPECT_EQ(s.getContest()->NaechsteLfdNr, 42);
    EXPECT_EQ(s.getLayout()->FontName, "Arial");
}

TEST_F(SetupsFixture, GetGlobCallTrimsAndMakesFileNameForm)
{
    struct
    {
        const char* stored;
        bool unterstrich;
        const char* want;
    } cases[] = {
        {" DL1ABC/P ", true, "DL1ABC_P"},
        {" DL1ABC/P ", false, "DL1ABC/P"},
        {"OE/DL1ABC:x\\y", true, "OE_DL1ABC_x_y"},
        {"", true, ""},
        {"   ", false, ""},
    };
    // Each case runs with both first arguments, which give the same result here. Surrounding
    // blanks are trimmed, and unterstrich true turns '/', ':' and '\' into '_': "OE/DL1ABC:x\y"
    // becomes OE_DL1ABC_x_y.
    for (const auto& c : cases) {
        s.GlobCall_ = QString::fromLatin1(c.stored);
        EXPECT_EQ(s.GetGlobCall(false, c.unterstrich), QString::fromLatin1(c.want)) << c.stored;
        EXPECT_EQ(s.GetGlobCall(true, c.unterstrich), QString::fromLatin1(c.want)) << c.stored;
    }
}

TEST_F(SetupsFixture, FuncGrossKleinLeavesTextAsIs)
{
    // Every rule value tried, including 255, leaves lower case and umlauts untouched.
    for (uint8_t rule : {0, 1, 4, 255}) {
        s.getWeitere()->GrossKlein = rule;
        EXPECT_EQ(s.FuncGrossKlein("dl1abc Köln"), "dl1abc Köln");
    }
    // HintergrundColor_gc() gives the layout's Hintergrund_gc default.
    EXPECT_EQ(s.HintergrundColor_gc(), 0x02CF9F7F);
}

TEST(ToSetupsDomain, HttpsWhenAskedNoTrailingSlash)
{
    EXPECT_TRUE(ToSetups::DomainHTTPS(true, false).startsWith("https://"));
    EXPECT_TRUE(ToSetups::DomainHTTPS(true, true).startsWith("https://"));
    EXPECT_TRUE(ToSetups::DomainHTTPS(false, false).startsWith("http://"));
    // Without https, the second argument has no effect.
    EXPECT_EQ(ToSetups::DomainHTTPS(false, false), ToSetups::DomainHTTPS(false, true));
    EXPECT_FALSE(ToSetups::DomainHTTPS(true, false).endsWith('/'));
    // The same host either way.
    EXPECT_EQ(ToSetups::DomainHTTPS(true, false).mid(8), ToSetups::DomainHTTPS(false, false).mid(7));
}

TEST(ToSetupsHooks, InitSetupAllgLoadsOnlyTheSuiteKind)
{
    ToSetups s;
    int loads = 0;
    // leseSetups is a global hook; the lambda counts calls through a reference to the local loads.
    setupsHooks::leseSetups = [&] { ++loads; };
    s.InitSetupAllg(false, enumSetup::eSetupPvZus);
    s.InitSetupAllg(true, enumSetup::eSetupTk);
    EXPECT_EQ(loads, 0);
    s.InitSetupAllg(false, enumSetup::eSetupPv);
    s.InitSetupAllg(true, enumSetup::eSetupPv);
    // Only eSetupPv loads, whatever the first argument is; eSetupPvZus and eSetupTk do not.
    EXPECT_EQ(loads, 2);
    // The hook is reset before loads goes out of scope, which also sets up the null-hook case
    // checked below.
    setupsHooks::leseSetups = nullptr;
    s.InitSetupAllg(true, enumSetup::eSetupPv); // no storage layer: nothing happens
    EXPECT_EQ(loads, 2);
}

TEST(ToSetupsHooks, ControlweicheWithoutBrowseHookGivesNull)
{
    ToSetups s;
    QWidget w;
    EXPECT_EQ(s.ControlweicheFuerPV7(&w), nullptr);
    QWidget inner;
    // The hook receives the widget passed to ControlweicheFuerPV7, and its result is returned
    // unchanged. It is reset afterwards because it refers to locals.
    setupsHooks::browDBControl = [&](QObject* b) -> QObject* { return b == &w ? &inner : nullptr; };
    EXPECT_EQ(s.ControlweicheFuerPV7(&w), &inner);
    setupsHooks::browDBControl = nullptr;
}

} // namespace

// The field catalogue and the global column numbering: captions, names, key numbers, list columns and input
// formats of own logbooks (file type 9), the previous generation's fixed list (5) and foreign definitions.
#include "project_fixture.h"
#include "storage/Projecte.h"

namespace {

// Each test gets a project object of kind eProjectProject with file type 9 and the PV3 catalogue
// filled in; tests may then switch its file type and program name or write foreign field
// definitions into its logbook record, and the caption, key and list look-ups follow those
// settings.
class FeldKatalog : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        createProjecte();
        p = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p->Clear();
        // The own-logbook file type 9 is set before the catalogue is initialised; tests switch
        // later to 5 (fixed old list) or 14 (foreign definition).
        p->getLLP().setDateiTyp(9);
        p->InitProjectPV3();
    }
    void TearDown() override
    {
        // The project object is released first, while the globals made by createProjecte still
        // exist.
        p.reset();
        destroyProjecte();
        ProjectFixture::TearDown();
    }
    // A data field of the foreign definition.
    void dbFeld(int n, const QString& name, int anz, QChar typ = QLatin1Char('C'), const QString& format = QString())
    {
        // Field n counts from 1, so field 3 starts at DBBlock + 2 * DBFeld::Size; the setters
        // write into that window of p's logbook record, which is where the look-ups below find the
        // field.
        DBFeldRef f(p->getLLP().unterfenster(TLLogbuch::Off::DBBlock + (n - 1) * DBFeld::Size, DBFeld::Size));
        f.setS(name);
        f.setAnz(uint8_t(anz));
        f.setTyp(typ);
        f.setFormat(format);
    }
    std::unique_ptr<TdbProject> p;
};

using O = enumsetProjectFeldOptions;

} // namespace

// Filling with entry 0 sets every entry; label and evaluation catalogues share names but differ in
// values, e.g. entry 49 of an evaluation is "Bestätigt" with value 71.
TEST(FeldKatalogDaten, DefaultCatalogueAndTables)
{
    TLBFelderPV3_100 l, a;
    feldkatalog::InitProjectPV3(0, l, eProjectLabel);
    feldkatalog::InitProjectPV3(0, a, eProjectAuswertung);
    EXPECT_EQ(l.feld(1).FeldName(), QStringLiteral("Call"));
    EXPECT_EQ(l.feld(1).Wert(), 2);
    EXPECT_EQ(l.feld(22).FeldLaenge(), 27);
    EXPECT_EQ(l.feld(48).FeldName(), QStringLiteral("res"));
    EXPECT_EQ(l.feld(48).intern(), 1);
    EXPECT_EQ(a.feld(49).FeldName(), QStringLiteral("Bestätigt"));
    EXPECT_EQ(a.feld(49).Wert(), 71);
    EXPECT_EQ(l.feld(56).Bemerkung(), QStringLiteral("Erweiterung Notiz"));
    EXPECT_EQ(l.feld(57).Wert(), 0);
    // One entry alone leaves the others as they were.
    TLBFelderPV3_100 e;
    e.feld(3).setOptionen(77);
    feldkatalog::InitProjectPV3(3, e, eProjectProject);
    EXPECT_EQ(e.feld(3).FeldName(), QStringLiteral("UTC"));
    EXPECT_EQ(e.feld(3).Optionen(), 77);
    EXPECT_EQ(e.feld(2).Wert(), 0);

    // Column numbers beyond the old list's 49 positions have no row there.
    for (int nr : {22, 47, 49, 50}) {
        const feldkatalog::GlobCNrEintrag* g = feldkatalog::globCNr(nr);
        ASSERT_NE(g, nullptr);
        EXPECT_GT(g->position5, feldkatalog::kAltPositionen);
        EXPECT_EQ(feldkatalog::altPosition(g->position5), nullptr);
    }
    EXPECT_EQ(feldkatalog::standardSpalten(9).size(), 59u);
    EXPECT_EQ(feldkatalog::standardSpalten(5).size(), 49u);
    // An own logbook's default list starts with column 46, then column 1, as SpaltenNr2GlobCNr
    // shows below.
    EXPECT_EQ(feldkatalog::standardSpalte(9, 1, true), 46);
    EXPECT_EQ(feldkatalog::standardSpalte(9, 2, true), 1);
    EXPECT_EQ(feldkatalog::standardSpalte(5, 30, false), 29);
    // A letter after a non-letter is upper case, every other letter lower case: "QSL_VIA" gives
    // "Qsl_Via", and "#a.b" gives "#A.B".
    EXPECT_EQ(feldkatalog::titelSchreibweise(QStringLiteral("QSL_VIA")), QStringLiteral("Qsl_Via"));
    EXPECT_EQ(feldkatalog::titelSchreibweise(QStringLiteral("US-STATE #a.b")), QStringLiteral("Us-State #A.B"));
}

TEST_F(FeldKatalog, CaptionsOfAnOwnLogbook)
{
    // The DOK label becomes the ADIF caption of column 7, while the SQL caption stays "DOK".
    oSetups->getWeitere()->DOK = QStringLiteral("Distrikt");
    // L[2] is hidden, so its column 62 has no caption until vis is set; M[0] is visible and names
    // column 51.
    auto& z = oSetups->Zusatzfelder;
    z.L[2].Name = QStringLiteral("Club");
    z.L[2].vis = false;
    z.M[0].Name = QStringLiteral("Mitglied");
    z.M[0].vis = true;
    struct Fall
    {
        int nr;
        O e;
        bool logcheck;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {17, {}, false, "Band"},
        {17, {eProjectFeldADIF, eProjectFeldMitPunkt}, false, "Band"},
        {28, {}, false, "UTC"},
        {28, {eProjectFeldADIF}, false, "TIME_ON"},
        {2, {eProjectFeldMitPunkt}, false, "Call.........."},
        {19, {eProjectFeldMitPunkt}, false, "Name.............................................."},
        {8, {eProjectFeldKlein}, false, "Us-State"},
        {36, {eProjectFeldADIF, eProjectFeldKlein}, false, "Qsl_Via"},
        {2, {eProjectFeldSQL}, false, "CALL"},
        {7, {eProjectFeldSQL}, false, "DOK"},
        {7, {eProjectFeldADIF}, false, "Distrikt"},
        {83, {eProjectFeldSQL}, false, "DatumESC"},
        {83, {}, false, "Datum ESC"},
        {58, {}, false, ""},
        {58, {eProjectFeldSpalten}, false, "CN"},
        {62, {}, false, ""}, // hidden user field L3: no caption although the catalogue has "L 3"
        {51, {}, false, "Mitglied"},
        {46, {}, false, ""},
        {46, {}, true, "LogCheck"},
        {47, {}, false, ""}, // internal field
        {71, {}, false, "Bestätigt"},
        {99, {}, false, ""},
    };
    // With the dot option, Call is padded with dots to 14 characters, the key length getKeyLen
    // reports for column 2.
    for (const Fall& f : faelle)
        EXPECT_EQ(p->GlobCNr2Feldname(f.nr, f.logcheck, f.e, true, true), QString::fromUtf8(f.erwartet)) << f.nr;
    z.L[2].vis = true;
    EXPECT_EQ(p->GlobCNr2Feldname(62, false, {}, true, true), QStringLiteral("Club"));
    // Column 46 gets a rank only when the log-check flag is on.
    EXPECT_EQ(p->GlobCNr2Feldrang(2, false), QStringLiteral("A02"));
    EXPECT_EQ(p->GlobCNr2Feldrang(46, false), QString());
    EXPECT_EQ(p->GlobCNr2Feldrang(46, true), QStringLiteral("A01"));
}

TEST_F(FeldKatalog, KeysSortListAndSqlColumns)
{
    struct Fall
    {
        int nr;
        int key;
    };
    // Call, Datum and Locator are the first catalogue entries with a key length; UTC has none.
    const Fall faelle[] = {{2, 5}, {1, 6}, {6, 7}, {44, -1}, {3, 8}};
    // Call, Datum and Locator get keys 5, 6 and 7; column 3 gets 8, UTC (44) has none and gives
    // -1.
    for (const Fall& f : faelle)
        EXPECT_EQ(p->GlobCNr2KeyNr_neu(f.nr, true), f.key) << f.nr;
    EXPECT_EQ(p->KeyNr2GlobCNr(7), 6);
    // A key number no entry holds, here 200, gives column 1.
    EXPECT_EQ(p->KeyNr2GlobCNr(200), 1);

    QStringList ts;
    p->getSortItems(ts, nullptr, false, {}, true);
    ASSERT_GE(ts.size(), 3);
    EXPECT_EQ(ts.mid(0, 3), (QStringList{"Call", "Datum", "Locator"}));
    p->getSortItems(ts, nullptr, false, {eProjectFeldMitNr}, true);
    EXPECT_EQ(ts[2], QStringLiteral("(08)  Locator"));
    EXPECT_EQ(p->GlobCNr2SortListIndex(6, false, true), 2);
    EXPECT_EQ(p->SortlistIndex2GlobCNr_(2, {}, false, true), 6);
    bool neu = false;
    // Sort-list index 2 is Locator, which resolves to key 7 and sets neu; index -1 gives key 0.
    EXPECT_EQ(p->SortlistIndex2KeyNr(2, eLbLog, neu, false, true, false), 7);
    EXPECT_TRUE(neu);
    EXPECT_EQ(p->SortlistIndex2KeyNr(-1, eLbLog, neu, false, true, false), 0);
    EXPECT_EQ(p->GlobCNr2KeyNr_(6, eLbLog, false, false), 7);
    p->getSortItems(ts, nullptr, false, {eProjectFeldKlein}, true);
    EXPECT_EQ(p->Key2SortlistIndex(7, false, ts, true), 2);

    // Always-stored columns, and key columns as long as they have a key length.
    EXPECT_TRUE(p->IstSQLFeld(19));
    EXPECT_TRUE(p->IstSQLFeld(3));
    EXPECT_FALSE(p->IstSQLFeld(30));
    TLBFelderPV3_100 l = p->getLBFelder(true);
    l.feld(15).setKeylen(0); // DXCC
    p->setLBFelder(l);
    EXPECT_FALSE(p->IstSQLFeld(3));
    EXPECT_EQ(p->getKeyLen(2, true), 14);

    // Match lists: every column with a caption, or only the SQL columns, and back to the column number.
    p->getMatchItems(ts, false, {eProjectFeldMitNr}, true, false);
    ASSERT_GE(ts.size(), 3);
    EXPECT_EQ(ts.mid(0, 3), (QStringList{"(01)  Datum", "(02)  Call", "(03)  DXCC"}));
    EXPECT_EQ(p->Matchliste2GlobCNr(1, true, false), 2);
    p->getMatchItems(ts, false, {}, true, true);
    EXPECT_TRUE(ts.contains(QStringLiteral("Name")));
    EXPECT_FALSE(ts.contains(QStringLiteral("RSTs")));
    EXPECT_EQ(p->Matchliste2GlobCNr(999, true, true), 0);
    p->getMatchItemsFromIndex(ts, eLbQSO, false, {});
    EXPECT_EQ(ts.mid(0, 3), (QStringList{"Datum", "UTC", "Call"}));
    EXPECT_EQ(ts.removeDuplicates(), 0);
    EXPECT_EQ(p->GlobCNr2Internindex(44), 3);
}

TEST_F(FeldKatalog, EvaluationAwardFields)
{
    // An evaluation's packed list gets the three award fields only when asked for them.
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.Clear();
    a.getLLP().setDateiTyp(9);
    TLBFelderPV3_100 l;
    feldkatalog::InitProjectPV3(0, l, eProjectProject);
    a.setLBFelder(l);
    // Asking with true adds the award fields at entries 48 to 50; without them column 71 has no
    // key, and a key for 71 is found only for the eLbFiBestaetigt list.
    const TLBFelderPV3_100* mit = a.getLBFelderP(true);
    EXPECT_EQ(mit->feld(48).Wert(), 70);
    EXPECT_EQ(mit->feld(50).FeldName(), QStringLiteral("Gesperrt"));
    EXPECT_EQ(mit->feld(49).keylen(), 8);
    EXPECT_EQ(a.GlobCNr2KeyNr_neu(71, true), a.GlobCNr2KeyNr_neu(70, true) + 1);
    EXPECT_EQ(a.GlobCNr2KeyNr_neu(71, false), -1);
    EXPECT_GT(a.GlobCNr2KeyNr_(71, eLbFiBestaetigt, false, false), 0);
    EXPECT_EQ(a.GlobCNr2KeyNr_(71, eLbLog, false, false), 0);
    // An evaluation reads the project flags of the current project (here an empty one).
    EXPECT_FALSE(a.stabn3c());
    EXPECT_EQ(a.getStabEinzelModi(1), QString());
}

TEST_F(FeldKatalog, ListColumnsAndOtherFileTypes)
{
    // Without a stored order a QSO list starts with column 46, then the date.
    EXPECT_EQ(p->SpaltenNr2GlobCNr(1, eLbQSO), 46);
    EXPECT_EQ(p->SpaltenNr2GlobCNr(2, eLbQSO), 1);
    EXPECT_EQ(p->SpaltenNr2GlobCNr(2, eLbLog), 44);
    EXPECT_EQ(p->SpaltenNr2GlobCNr(70, eLbLog), 70);
    // The stored order holds one column number per list position: byte 0 is 2 and byte 1 is 19, so
    // position 2 gives 19 and position 3, a zero byte, gives 0 until LoescheSpalten restores the
    // default 44.
    QByteArray ord(52, '\0');
    ord[0] = 2;
    ord[1] = 19;
    p->getLLP().setLBSpaltenIndexe(ord);
    EXPECT_EQ(p->SpaltenNr2GlobCNr(2, eLbLog), 19);
    EXPECT_EQ(p->SpaltenNr2GlobCNr(3, eLbLog), 0);
    p->LoescheSpalten(eLbLog);
    EXPECT_EQ(p->SpaltenNr2GlobCNr(2, eLbLog), 44);
    EXPECT_EQ(p->SpaltenNr2GlobCNr(5, eLbFiAuswahl), 5);

    // The previous generation's fixed list.
    p->getLLP().setDateiTyp(5);
    p->getLLP().setLogbuchprogramm(QStringLiteral("Polvane"));
    struct Fall
    {
        int nr;
        O e;
        const char* erwartet;
    };
    const Fall faelle5[] = {{2, {}, "Call"}, {2, {eProjectFeldADIF}, "CALL"},
                            {44, {}, "UTC"}, {30, {}, "RSTs"},
                            {22, {}, ""},    {47, {}, ""},
                            {50, {}, ""},    {12, {eProjectFeldMitPunkt}, "Qr."}};
    for (const Fall& f : faelle5)
        EXPECT_EQ(p->GlobCNr2Feldname(f.nr, false, f.e, true, true), QString::fromUtf8(f.erwartet)) << f.nr;
    // SWL mode renames column 30 from RSTs to WKD.
    p->getLogVorgabeP().setSwlmode(true);
    EXPECT_EQ(p->GlobCNr2Feldname(30, false, {}, true, true), QStringLiteral("WKD"));
    EXPECT_EQ(p->GlobCNr2Feldindex(19), 8);
    EXPECT_EQ(p->GlobCNr2Feldrang(2, false), QString());
    EXPECT_EQ(p->GlobCNr2KeyNr_neu(2, true), 4);
    EXPECT_EQ(p->getFormatString(2), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(p->getFormatString(1), QStringLiteral("cccccccccccccc"));
    EXPECT_EQ(p->getFormatString(23), QStringLiteral("c"));
    EXPECT_EQ(p->getSortStringmin(2), QStringLiteral("Call"));
    QStringList ts;
    p->getSortItems(ts, nullptr, true, {}, true);
    EXPECT_EQ(ts, (QStringList{"Datum", "Call", "DOK", "DXCC", "Zusatz"}));
    // The same arguments give other formats once the program and file type change: 2 is a date
    // under type 5 and a text of c's under type 9.
    p->getLLP().setLogbuchprogramm(QStringLiteral("Polvane6"));
    p->getLLP().setDateiTyp(9);
    EXPECT_EQ(p->getFormatString(44), QStringLiteral("hh:mm"));
    EXPECT_EQ(p->getFormatString(18), QStringLiteral("9999999.9999"));
    EXPECT_EQ(p->getFormatString(2), QStringLiteral("cccccccccccccc"));

    // A foreign definition: its data fields, found by column-number field or by name.
    p->getLLP().setDateiTyp(14);
    p->getLLP().setLogbuchprogramm(QStringLiteral("Fremd"));
    dbFeld(1, QStringLiteral("CALL"), 12);
    dbFeld(2, QStringLiteral("QSO_DATE"), 8, QLatin1Char('D'));
    dbFeld(3, QStringLiteral("own_gridsqu"), 6);
    dbFeld(4, QStringLiteral("TIME_ON"), 4, QLatin1Char('T'));
    p->getLLP().setRufZNr(1);
    p->getLLP().setDatumNr(2);
    EXPECT_EQ(p->GlobCNr2Feldindex(2), 1);
    EXPECT_EQ(p->GlobCNr2Feldindex(42), 3);
    EXPECT_EQ(p->GlobCNr2Feldindex(44), 4);
    EXPECT_EQ(p->GlobCNr2Feldindex(19), 0);
    // The dot padding follows the data field's length of 12; the format strings follow each
    // field's type, D as a date, T as a time, C as one c per character.
    EXPECT_EQ(p->GlobCNr2Feldname(2, false, {eProjectFeldMitPunkt}, true, true), QStringLiteral("CALL........"));
    EXPECT_EQ(p->GlobCNr2Feldname(42, false, {eProjectFeldKlein}, true, true), QStringLiteral("Own_Gridsqu"));
    EXPECT_EQ(p->getFormatString(2), QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(p->getFormatString(4), QStringLiteral("hhmm"));
    EXPECT_EQ(p->getFormatString(1), QStringLiteral("cccccccccccc"));
    p->getSortItems(ts, nullptr, false, {}, true);
    EXPECT_EQ(ts, (QStringList{"CALL", "QSO_DATE", "own_gridsqu", "TIME_ON"}));
    EXPECT_EQ(p->getSortStringmin(3), QStringLiteral("own_gridsqu"));
}

// Projects, the current project and its field catalogue, the list of logs and the label repair passes.
#include "project_fixture.h"
#include "storage/Projecte.h"

namespace {

class Projecte : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        createProjecte();
    }
    void TearDown() override
    {
        destroyProjecte();
        ProjectFixture::TearDown();
    }

    // Adds a label record of a kind.
    bool neuesLabel(enumProject art, const QString& gruppe, const QString& name, int lfd,
                    const QString& programm = QString(), const QString& datei = QString())
    {
        TdbProject l(art, 0, eDBFlushNein, eTreiberSQLite);
        l.Clear();
        l.neuRecLabel.setGruppe(gruppe);
        l.neuRecLabel.setName(name);
        l.neuRecLabel.setLfdNummer(lfd);
        l.getLLP().setLogbuchprogramm(programm);
        l.getLLP().setImportDatei(datei);
        return l.Add(QStringLiteral("test"));
    }
    // The label records of a kind as "group/name/program/file" in key order.
    QStringList labels(enumProject art)
    {
        QStringList r;
        TdbProject l(art, 0, eDBFlushNein, eTreiberSQLite);
        for (bool ok = l.Erste(1, eDBLimitAll, QString()); ok; ok = l.Naechste(false, true))
            r << l.Gruppe() + QLatin1Char('/') + l.Name() + QLatin1Char('/') + l.getLLP().Logbuchprogramm() +
                     QLatin1Char('/') + l.getLLP().ImportDatei();
        return r;
    }
    // Starts a new program run for the project tables (the once-per-run repair runs again).
    void neuerLauf()
    {
        destroyProjecte();
        destroyDatProject();
        createDatProject();
        createProjecte();
    }
};

} // namespace

TEST_F(Projecte, SwitchingProjectsShowsEachProjectsCatalogue)
{
    // Project 1 renames its call field, project 2 its date field; both keep the defaults elsewhere.
    for (const char* name : {"Eins", "Zwei"}) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p.Clear();
        p.setName(QString::fromLatin1(name));
        p.getLLP().setDateiTyp(9);
        p.InitProjectPV3();
        TLBFelderPV3_100 l = p.getLBFelder(true);
        l.feld(qstrcmp(name, "Eins") == 0 ? 1 : 2).setFeldName(QString::fromLatin1(name) + QStringLiteral("Feld"));
        p.setLBFelder(l);
        ASSERT_TRUE(p.Add(QStringLiteral("test")));
    }
    ToProjecte& pr = *oProjecte;
    struct Schritt
    {
        int nr;
        const char* feld1;
        const char* feld2;
    };
    const Schritt schritte[] = {{1, "EinsFeld", "Datum"}, {2, "Call", "ZweiFeld"}, {1, "EinsFeld", "Datum"}};
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.nr);
        ASSERT_TRUE(pr.setAktProject(s.nr, false));
        const TLBFelderPV3_100* k = pr.getAktProject()->getLBFelderP(true);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->feld(1).FeldName(), QString::fromLatin1(s.feld1));
        EXPECT_EQ(k->feld(2).FeldName(), QString::fromLatin1(s.feld2));
        EXPECT_EQ(pr.getAktProject()->GlobCNr2Feldname(2, true, {}, true, true), QString::fromLatin1(s.feld1));
    }
    // A catalogue change of the edit copy shows at once too.
    TLBFelderPV3_100 l = pr.getAktProject()->getLBFelder(true);
    l.feld(1).setFeldName(QStringLiteral("Neu"));
    pr.getAktProject()->setLBFelder(l);
    ASSERT_TRUE(pr.getAktProject()->Change(eDBChangeStd, QStringLiteral("test")));
    EXPECT_EQ(pr.getAktProject()->getLBFelderP(true)->feld(1).FeldName(), QStringLiteral("Neu"));
}

TEST_F(Projecte, CurrentProjectRules)
{
    for (const char* n : {"A", "B", "C", "D", "E"})
        ASSERT_GT(neuesProjekt(QString::fromLatin1(n)), 0);
    for (int nr : {1, 2, 4}) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(nr));
        ASSERT_TRUE(p.Loesche());
    }
    ToProjecte& pr = *oProjecte;
    EXPECT_EQ(pr.getAktProject()->autore(), 3);
    EXPECT_EQ(pr.getAktProject(), pr.getAktProject());
    EXPECT_TRUE(pr.setAktProject(5, false));
    EXPECT_EQ(pr.getAktProject()->Name(), QStringLiteral("E"));
    EXPECT_FALSE(pr.setAktProject(7, false));
    EXPECT_EQ(pr.GlobAktProject, 7);

    // Writing the loaded project first, also when it is the one asked for.
    ASSERT_TRUE(pr.setAktProject(5, false));
    pr.getAktProject()->setName(QStringLiteral("Geaendert"));
    EXPECT_TRUE(pr.setAktProject(5, true));
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(5));
    EXPECT_EQ(p.Name(), QStringLiteral("Geaendert"));

    prot.zeilen.clear();
    EXPECT_TRUE(pr.setAktProject(0, false));
    EXPECT_EQ(pr.GlobAktProject, 0);
    EXPECT_EQ(prot.zeilen, QStringList{QStringLiteral("setAktProject 0")});
    EXPECT_EQ(pr.getAktProject()->autore(), 5);

    // A new service starts without a current project; a first setAktProject(0) holds the first project.
    neuerLauf();
    EXPECT_TRUE(oProjecte->setAktProject(0, false));
    EXPECT_EQ(oProjecte->getAktProject()->autore(), 3);
    oProjecte->closeAktProject();
}

TEST_F(Projecte, ListOfLogsAndLogbookByFileName)
{
    ASSERT_EQ(neuesProjekt(QStringLiteral("Anton"), QStringLiteral("LB600001.DAT")), 1);
    ASSERT_EQ(neuesProjekt(QStringLiteral("Berta"), QStringLiteral("LB600002.DAT")), 2);
    ASSERT_EQ(neuesProjekt(QStringLiteral("Cäsar"), QStringLiteral("LB500007.DAT")), 3);
    ASSERT_EQ(neuesProjekt(QStringLiteral("Ohne")), 4);
    ASSERT_TRUE(oProjecte->setAktProject(2, false));
    struct Fall
    {
        uint8_t sort;
        int index;
        const char* erste;
    };
    // Key 2 orders by name, key 1 by number: the current project's position either way.
    const Fall faelle[] = {
        {2, 1, "Anton  (LB600001.DAT)"}, {1, 1, "Anton  (LB600001.DAT)"}, {0, 1, "Anton  (LB600001.DAT)"}};
    for (const Fall& f : faelle) {
        QStringList l;
        int idx = -1;
        oProjecte->getListeLogs(l, idx, f.sort);
        ASSERT_EQ(l.size(), 4);
        EXPECT_EQ(idx, f.index) << int(f.sort);
        EXPECT_EQ(l[0], QString::fromUtf8(f.erste));
    }
    oSetups->getWeitere()->lbwahlSortierung = 2;
    QStringList l;
    int idx = -1;
    oProjecte->getListeLogs(l, idx, 0);
    EXPECT_EQ(l.last(), QStringLiteral("Ohne  ()"));
    ToProjecte::verkuerzeListeLogs(l);
    EXPECT_EQ(l[0], QStringLiteral("Anton  (0001)"));
    EXPECT_EQ(l[2], QStringLiteral("Cäsar  (LB500007.DAT)"));

    // The project without a file name matches nothing.
    EXPECT_EQ(oProjecte->GetPVLogName(QStringLiteral("C:/Log/LB600002.DAT")), QStringLiteral("Berta"));
    EXPECT_EQ(oProjecte->GetPVLogName(QStringLiteral("C:/Log/LB999999.DAT")), QString());
}

TEST_F(Projecte, TemplateRepairKeepsUniqueTemplates)
{
    // The first template in key order has empty name and group; it has no twin and stays.
    ASSERT_TRUE(neuesLabel(eProjectLabelVorlage, QString(), QString(), 1));
    ASSERT_TRUE(neuesLabel(eProjectLabelVorlage, QStringLiteral("G"), QStringLiteral("A"), 1));
    ASSERT_TRUE(neuesLabel(eProjectLabelVorlage, QStringLiteral("G"), QStringLiteral("A"), 2));
    ASSERT_TRUE(neuesLabel(eProjectLabelVorlage, QStringLiteral("G"), QStringLiteral("A"), 3));
    ASSERT_TRUE(neuesLabel(eProjectLabelVorlage, QStringLiteral("G"), QStringLiteral("B"), 1));
    // Opening the table runs the repair.
    EXPECT_EQ(labels(eProjectLabelVorlage), (QStringList{"///", "G/A//", "G/B//"}));
}

TEST_F(Projecte, LabelRepairPasses)
{
    ASSERT_TRUE(neuesLabel(eProjectLabel, QStringLiteral("G"), QStringLiteral("Drei"), 1, QStringLiteral("Polvane3"),
                           QStringLiteral("c:\\lb300012.dat")));
    ASSERT_TRUE(neuesLabel(eProjectLabel, QStringLiteral("G"), QStringLiteral("Fuenf"), 1, QStringLiteral("Polvane5"),
                           QStringLiteral("LB500003.DAT")));
    ASSERT_TRUE(neuesLabel(eProjectLabel, QStringLiteral("G"), QStringLiteral("Sechs"), 1, QStringLiteral("Polvane6"),
                           QStringLiteral("LB300001.DAT")));
    // Pass 1 ran when the table was first opened in this run (on the empty table): nothing changed yet.
    EXPECT_EQ(labels(eProjectLabel)[0], QStringLiteral("G/Drei/Polvane3/c:\\lb300012.dat"));
    neuerLauf();
    // Only "LB30" in exactly that spelling is replaced; the upper-case test only decides whether to look.
    EXPECT_EQ(labels(eProjectLabel), (QStringList{"G/Drei/Polvane6/c:\\lb300012.dat", "G/Fuenf/Polvane6/LB600003.DAT",
                                                  "G/Sechs/Polvane6/LB300001.DAT"}));
    // Opening again in the same run does not repeat pass 1.
    ASSERT_TRUE(neuesLabel(eProjectLabel, QStringLiteral("H"), QStringLiteral("Vier"), 1, QStringLiteral("Polvane4"),
                           QStringLiteral("LB400001.DAT")));
    EXPECT_EQ(labels(eProjectLabel).last(), QStringLiteral("H/Vier/Polvane4/LB400001.DAT"));

    // Pass 2: a file type 7 label keeps its first "QSL_SENT" field, later ones get "QSL_SENT_".
    {
        TdbProject l(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(l.FindeGruppeName(QStringLiteral("H"), QStringLiteral("Vier"), 1));
        TLLogbuchRef ll = l.getLLP();
        ll.setDateiTyp(7);
        for (int n : {2, 5, 9}) {
            DBFeldRef f(ll.unterfenster(TLLogbuch::Off::DBBlock + (n - 1) * DBFeld::Size, DBFeld::Size));
            f.setS(QStringLiteral("QSL_SENT"));
        }
        ASSERT_TRUE(l.Change(eDBChangeStd, QStringLiteral("test")));
    }
    TdbTreiber* kein = nullptr;
    oDatProject->Korrektur(eDBKorrekturClose, {eProjectLabel}, eTreiberSQLite, kein);
    TdbProject l(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(l.FindeGruppeName(QStringLiteral("H"), QStringLiteral("Vier"), 1));
    QStringList namen;
    for (int n : {2, 5, 9})
        namen << DBFeldRef(l.getLLP().unterfenster(TLLogbuch::Off::DBBlock + (n - 1) * DBFeld::Size, DBFeld::Size)).s();
    EXPECT_EQ(namen, (QStringList{"QSL_SENT", "QSL_SENT_", "QSL_SENT_"}));

    // Examples: every older program generation becomes the current one with the examples' file.
    ASSERT_TRUE(neuesLabel(eProjectLabelBsp, QStringLiteral("B"), QStringLiteral("Alt"), 1, QStringLiteral("Polvane4"),
                           QStringLiteral("X.DAT")));
    EXPECT_EQ(labels(eProjectLabelBsp), QStringList{QStringLiteral("B/Alt/Polvane6/LB600000.DAT")});
}

TEST_F(Projecte, NotesTracesSlotsAndFinders)
{
    // An evaluation's note lives in PVDIPAN and is found through RefNotiz.
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.Clear();
    a.setName(QStringLiteral("DLD"));
    ASSERT_TRUE(a.Add(QStringLiteral("test")));
    EXPECT_EQ(a.getNotiz(), QString());
    const int nr = a.setNotiz(QStringLiteral("erste Fassung €"), true);
    EXPECT_GT(nr, 0);
    EXPECT_EQ(a.RefNotiz(), nr);
    EXPECT_EQ(a.setNotiz(QStringLiteral("zweite Fassung"), true), nr);
    TdbProject b(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(b.FindeNr(a.autore()));
    EXPECT_EQ(b.getNotiz(), QStringLiteral("zweite Fassung"));
    EXPECT_EQ(gespeichert(QStringLiteral("userdiplom2.db"), QStringLiteral("PVDIPAN")).size(), 1);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(p.setNotiz(QStringLiteral("x"), false), 0);

    // Unusual writes leave a trace line and still write.
    prot.zeilen.clear();
    p.Clear();
    ASSERT_TRUE(p.Add(QStringLiteral("vonTest")));
    EXPECT_EQ(prot.zeilen, QStringList{QStringLiteral("projectadd leer vonTest")});
    p.neuRecProject.setAutore(0);
    p.setName(QStringLiteral("Null"));
    p.Change(eDBChangeStd, QStringLiteral("vonTest"));
    EXPECT_EQ(prot.zeilen.last(), QStringLiteral("projectchange 0 vonTest"));

    // Slots: a successful Naechste clears them, a failed one keeps them.
    ASSERT_GT(neuesProjekt(QStringLiteral("Zweites")), 0);
    TdbProject s(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(s.Erste(1, eDBLimitAll, QString()));
    s.setQsoitemindex(4);
    s.setLogitemindex(2);
    ASSERT_TRUE(s.Naechste(false, true));
    EXPECT_EQ(s.getQsoitemindex(), 0);
    s.setQso2itemindex(3);
    s.SaveLogIndexe();
    EXPECT_FALSE(s.Naechste(false, true));
    EXPECT_EQ(s.getQso2itemindex(), 3);
    s.Clear();
    EXPECT_EQ(s.getQso2itemindex(), 0);
    s.ResetLogIndexe();
    EXPECT_EQ(s.getQso2itemindex(), 3);

    TdbProject l(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    EXPECT_FALSE(l.FindeNr(1));
    EXPECT_FALSE(s.FindeGruppeName(QStringLiteral("G"), QStringLiteral("N"), 0));
}

// The project records: stored layouts, their round trip through the project tables, the table definition and
// the accessors of the project record object.
#include "project_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <functional>

namespace {

// One layout to check: its name for the trace, its field table, and the record size in bytes that
// the table must cover exactly once.
struct LayoutFall
{
    const char* name;
    std::span<const RecordField> felder;
    int size;
};

// Fills n bytes from a generator seeded with seed, so each run gets the same image; bounded(256)
// gives values 0..255, so every byte value can occur.
QByteArray zufall(int n, quint32 seed)
{
    QRandomGenerator g(seed);
    QByteArray b(n, '\0');
    for (char& c : b)
        c = char(g.bounded(256));
    return b;
}

// Linear search by name with qstrcmp; returns the first field of that name, or nullptr when none
// matches.
const RecordField* feld(std::span<const RecordField> f, const char* name)
{
    for (const RecordField& x : f)
        if (qstrcmp(x.name, name) == 0) return &x;
    return nullptr;
}

} // namespace

TEST(ProjectLayouts, EveryFieldTableCoversItsRecordOnce)
{
    const LayoutFall faelle[] = {
        {"TRecProject", TRecProject::fields(), 54699},
        {"TAuswertung", TAuswertung::fields(), 20098},
        {"TRecLabel", TRecLabel::fields(), 63317},
        {"TRecLabelNotiz", TRecLabelNotiz::fields(), 61016},
        {"TLLogbuch", TLLogbuch::fields(), 3073},
        {"TLogVorgabe", TLogVorgabe::fields(), 1585},
        {"TLogBuchA2000", TLogBuchA2000::fields(), 293},
        {"TLBFeld", TLBFeld::fields(), 120},
        {"DBFeld", DBFeld::fields(), 33},
    };
    for (const LayoutFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // One counter per byte of the record: a byte covered by two fields reaches 2, and a byte
        // no field covers stays 0.
        std::vector<int> belegt(size_t(f.size), 0);
        // Field bytes past f.size are not counted, which keeps the index inside belegt even for a
        // field that runs past the end.
        for (const RecordField& x : f.felder)
            for (int i = x.offset; i < x.offset + x.size && i < f.size; ++i)
                ++belegt[size_t(i)];
        // Passes only when all f.size counters are exactly 1, so any gap or overlap fails; for
        // DBFeld, all 33 counters must be 1.
        EXPECT_EQ(std::count(belegt.begin(), belegt.end(), 1), f.size);
        // The library's own gap check must agree with the count above.
        EXPECT_TRUE(recordlayout::lueckenlos(f.felder, f.size));
    }
    // Each size is the fixed part plus a trailing block: 14699 + 40000 = 54699 for the project,
    // 3317 + 60000 = 63317 for the label, and 1016 + 60000 = 61016 for the note.
    EXPECT_EQ(TRecProject::Size, 54699);
    EXPECT_EQ(TRecProject::FesterTeil, 14699);
    EXPECT_EQ(TRecLabel::FesterTeil, 3317);
    EXPECT_EQ(TRecLabelNotiz::FesterTeil, 1016);
}

TEST(ProjectLayouts, FieldsSitAtTheirStoredOffsets)
{
    struct Fall
    {
        std::span<const RecordField> felder;
        const char* name;
        int offset, size;
        FieldKind kind;
    };
    // Each case gives a field's expected offset, size and kind; LBB starts right at the project's
    // fixed part, 14699, and its 40000 bytes end at the record size 54699.
    const Fall faelle[] = {
        {TRecProject::fields(), "LBlockGroesse", 3102, 4, FieldKind::Int32},
        {TRecProject::fields(), "LogVorgabe", 3237, 1585, FieldKind::Record},
        {TRecProject::fields(), "Bemerkung", 11231, 201, FieldKind::String},
        {TRecProject::fields(), "splitterobenunten", 14580, 2, FieldKind::UInt16},
        {TRecProject::fields(), "cexportOnlineLogsent_", 14698, 1, FieldKind::Char8},
        {TRecProject::fields(), "LBB", 14699, 40000, FieldKind::Bytes},
        {TAuswertung::fields(), "ergebnis", 10362, 1, FieldKind::UInt8},
        {TAuswertung::fields(), "DLinien", 10767, 1, FieldKind::Bool},
        {TRecLabel::fields(), "vhoehe", 3194, 8, FieldKind::Float64},
        {TRecLabel::fields(), "lfdNummer", 3183, 4, FieldKind::Int32},
        {TRecLabelNotiz::fields(), "Laenge", 12, 4, FieldKind::Int32},
        {TLLogbuch::fields(), "SubModeNr", 3007, 1, FieldKind::UInt8},
        {TLogVorgabe::fields(), "LogEditorLayout_b", 989, 1, FieldKind::UInt8},
        {TLBFeld::fields(), "Wert", 62, 1, FieldKind::UInt8},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const RecordField* x = feld(f.felder, f.name);
        // ASSERT ends the test on a missing name, before x is dereferenced.
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->offset, f.offset);
        EXPECT_EQ(x->size, f.size);
        EXPECT_EQ(x->kind, f.kind);
    }
    // Nested layouts are reached in place: the logbook definition's file name sits at 29 of the project.
    TRecProject p;
    p.LLRef().setImportDatei(QStringLiteral("LB600012.DAT"));
    // The import file name is stored with a length prefix: the byte at 29 holds 12, the length of
    // "LB600012.DAT", and the text follows from 30.
    EXPECT_EQ(p.u8(29), 12);
    EXPECT_EQ(p.raw(30, 12), QByteArray("LB600012.DAT"));
}

TEST(ProjectLayouts, TextAndFlagRules)
{
    TRecProject p;
    p.setName(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")); // 25 characters into sstr[20]
    // Text longer than the capacity is cut off: the length byte becomes 20, and only the first 20
    // characters are kept.
    EXPECT_EQ(p.u8(TRecProject::Off::Name), 20);
    EXPECT_EQ(p.Name(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    // An empty QString stores the length 0.
    p.setName(QString());
    EXPECT_EQ(p.u8(TRecProject::Off::Name), 0);
    // A flag written as 1 by another program reads true; this program writes 255 and 0.
    p.setU8(TRecProject::Off::stabn3c, 1);
    EXPECT_TRUE(p.stabn3c());
    p.setStabn3c(true);
    // Writing true stores 0xFF rather than 1.
    EXPECT_EQ(p.u8(TRecProject::Off::stabn3c), 0xFF);
    p.setStabn3c(false);
    EXPECT_EQ(p.u8(TRecProject::Off::stabn3c), 0);
    // Characters and texts pass the 8-bit code page both ways; a character outside it is stored as '?'.
    p.setCexporteqslsent_(QChar(0x20AC));
    // U+20AC is stored as the single byte 0x80 and reads back as U+20AC.
    EXPECT_EQ(p.u8(TRecProject::Off::cexporteqslsent_), 0x80);
    EXPECT_EQ(p.cexporteqslsent_(), QChar(0x20AC));
    p.setCexportlotwsent_(QChar(0x0416));
    // U+0416 has no byte in the code page, so '?' is stored in its place.
    EXPECT_EQ(p.u8(TRecProject::Off::cexportlotwsent_), '?');
}

// ---- The tables ---------------------------------------------------------------------------------------------

TEST_F(ProjectFixture, RecordsRoundTripByteForByte)
{
    // One case: the table kind, its database file and table name, the full image size, a step that
    // sets the used length inside the random image, and the stored length that must result.
    struct Fall
    {
        enumProject kind;
        const char* datei;
        const char* tabelle;
        int size;
        std::function<void(ByteRecord&)> vorbereiten; // sets the used length of the random image
        int gespeichert;                              // stored length expected
    };
    // The stored lengths follow from the used block: a project with block size 0 stores only its
    // fixed 14699 bytes and with 1000 stores 15699; a label gives 3317 + 500 = 3817, a note 1016 +
    // 10 = 1026, and the evaluation always its full 20098.
    const Fall faelle[] = {
        {eProjectProject, "userlogbuch.db", "PV6PRO", TRecProject::Size,
         [](ByteRecord& r) { r.setI32(TRecProject::Off::LBlockGroesse, 0); }, 14699},
        {eProjectProject, "userlogbuch.db", "PV6PRO", TRecProject::Size,
         [](ByteRecord& r) { r.setI32(TRecProject::Off::LBlockGroesse, 1000); }, 15699},
        {eProjectAuswertung, "userdiplom2.db", "PVDIPA", TAuswertung::Size, [](ByteRecord&) {}, 20098},
        {eProjectLabel, "userLabel.db", "PVLABELS", TRecLabel::Size,
         [](ByteRecord& r) {
             r.setI32(TRecLabel::Off::LBlockGroesse, 500);
             r.setShortString(TRecLabel::Off::Gruppe, 10, QStringLiteral("G"));
         },
         3817},
        {eProjectLabelNotiz, "userLabel.db", "PVLABELN", TRecLabelNotiz::Size,
         [](ByteRecord& r) { r.setI32(TRecLabelNotiz::Off::Laenge, 10); }, 1026},
        {eProjectLabelNotiz, "userLabel.db", "PVLABELN", TRecLabelNotiz::Size,
         [](ByteRecord& r) { r.setI32(TRecLabelNotiz::Off::Laenge, 0); }, 1016},
    };
    // Each case gets the next seed (7, 8, ...), so the images differ from one another but repeat
    // on every run.
    quint32 seed = 7;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.tabelle) + " " + std::to_string(f.gespeichert));
        ByteRecord bild(zufall(f.size, seed++), f.size);
        f.vorbereiten(bild);
        // The bytes expected in the table are taken before Add, from the prepared image cut to the
        // stored length.
        const QByteArray wieGeschrieben = bild.bytes().left(f.gespeichert);
        int nr = 0;
        {
            // The object lives only inside this block, so the table is read after it is gone.
            TdbProject db(f.kind, 0, eDBFlushNein, eTreiberSQLite);
            ASSERT_TRUE(db.mitopendb);
            db.Clear();
            db.neuRec()->assign(bild.bytes());
            ASSERT_TRUE(db.Add(QStringLiteral("test")));
            nr = db.autore();
            // Except for labels, the number assigned by Add is put at offset 4 of the image,
            // because a read takes the number from the table's column; the stored bytes compared
            // at 178 keep whatever was there before.
            if (f.kind != eProjectLabel) bild.setI32(4, nr);
        }
        const QList<QByteArray> roh = gespeichert(QString::fromLatin1(f.datei), QString::fromLatin1(f.tabelle));
        ASSERT_FALSE(roh.isEmpty());
        EXPECT_EQ(roh.last().size(), f.gespeichert);
        EXPECT_EQ(roh.last(), wieGeschrieben);

        // Read back (the number comes from the table's column) through a new object: the stored part comes back, the
        // rest of the image is zero.
        TdbProject db(f.kind, 0, eDBFlushNein, eTreiberSQLite);
        // Labels are found through Letzte; the other kinds are found by the number Add returned.
        const bool gefunden = f.kind == eProjectLabel ? db.Letzte(1, eDBLimit1) : db.FindeNr(nr);
        ASSERT_TRUE(gefunden);
        QByteArray erwartet = bild.bytes().left(f.gespeichert);
        // The expected image is the stored part followed by zeros up to the full size; a project
        // with block size 1000 gives 15699 stored bytes and 54699 - 15699 = 39000 zeros.
        erwartet.append(QByteArray(f.size - f.gespeichert, '\0'));
        EXPECT_EQ(db.neuRec()->bytes(), erwartet);
        EXPECT_EQ(db.iRec()->bytes(), erwartet);

        // Written back unchanged, the stored image stays the same.
        ASSERT_TRUE(db.Change(eDBChangeStd, QStringLiteral("test")));
        EXPECT_EQ(gespeichert(QString::fromLatin1(f.datei), QString::fromLatin1(f.tabelle)).last(),
                  bild.bytes().left(f.gespeichert));
    }
}

TEST_F(ProjectFixture, ColumnsAndStoredLengthRules)
{
    struct Fall
    {
        int32_t blockGroesse;
        QByteArray recSize;
    };
    // A label's block beyond 60,000 bytes is outside the layout: the table marks it with RecSize 0.
    const Fall faelle[] = {{60000, "63317"}, {60001, "0"}, {0, "3317"}};
    // Each added label gets the next running number: 1, 2, 3.
    int lfd = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.blockGroesse);
        // A new object for each case, writing to PVLABELV2 in label.db, the table that the
        // following checks read.
        TdbProject db(eProjectLabelVorlage2, 0, eDBFlushNein, eTreiberSQLite);
        db.Clear();
        db.neuRecLabel.setGruppe(QStringLiteral("QSL"));
        db.neuRecLabel.setName(QStringLiteral("Karte"));
        db.neuRecLabel.setLfdNummer(lfd++);
        db.neuRecLabel.setLBlockGroesse(f.blockGroesse);
        ASSERT_TRUE(db.Add(QStringLiteral("test")));
        EXPECT_EQ(
            gespeichert(QStringLiteral("label.db"), QStringLiteral("PVLABELV2"), QStringLiteral("RecSize")).last(),
            f.recSize);
    }
    EXPECT_EQ(gespeichert(QStringLiteral("label.db"), QStringLiteral("PVLABELV2"), QStringLiteral("Gruppe")).last(),
              QByteArray("QSL"));

    // The evaluation's key columns come from the record; its remark is a plain column.
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.Clear();
    a.setName(QStringLiteral("DLD"));
    // The remark contains a non-ASCII character and must come back from its column as UTF-8 bytes.
    a.setBemerkung(QStringLiteral("Ä-Bemerkung"));
    a.setMark(QLatin1Char('x'));
    // Numbers in these columns are read back as decimal text: 42 and 12.
    a.setErgebnis(42);
    a.setRefLBProject(12);
    ASSERT_TRUE(a.Add(QStringLiteral("test")));
    EXPECT_EQ(gespeichert(QStringLiteral("userdiplom2.db"), QStringLiteral("PVDIPA"), QStringLiteral("mark")).last(),
              QByteArray("x"));
    EXPECT_EQ(
        gespeichert(QStringLiteral("userdiplom2.db"), QStringLiteral("PVDIPA"), QStringLiteral("Ergebnis")).last(),
        QByteArray("42"));
    EXPECT_EQ(
        gespeichert(QStringLiteral("userdiplom2.db"), QStringLiteral("PVDIPA"), QStringLiteral("Bemerkung")).last(),
        QStringLiteral("Ä-Bemerkung").toUtf8());
    EXPECT_EQ(
        gespeichert(QStringLiteral("userdiplom2.db"), QStringLiteral("PVDIPA"), QStringLiteral("RefLBProject")).last(),
        QByteArray("12"));
}

TEST_F(ProjectFixture, TableNamesFoldersAndOpeningOrder)
{
    // A temporary label table is named PVLTEMP followed by the number padded to four digits: 12
    // gives PVLTEMP0012, and 7 gives PVLTEMP0007.
    EXPECT_EQ(ToDatProject::TempLabelName(12), QStringLiteral("PVLTEMP0012"));
    EXPECT_EQ(ToDatProject::TempLabelName(7), QStringLiteral("PVLTEMP0007"));
    // Several kinds share a table: the evaluation note uses PVDIPA, and the temporary project uses
    // PV6PRO.
    EXPECT_EQ(ToDatProject::GetDatName(eProjectAuswertungNotiz), QStringLiteral("PVDIPA"));
    EXPECT_EQ(ToDatProject::GetDatName(eProjectLabelTemp), QStringLiteral("PVLTEMP"));
    EXPECT_EQ(ToDatProject::GetDatName(eProjectProjectTemp), QStringLiteral("PV6PRO"));
    // The enum value 12 has no table and gives an empty name.
    EXPECT_EQ(ToDatProject::GetDatName(enumProject(12)), QString());

    // The temporary label table: the temporary folder is made first; the table lives in memory.
    ASSERT_FALSE(QFileInfo::exists(oSetups->Dirs.DirTemp));
    {
        // The number 12 passed here becomes the table-name suffix checked at 260.
        TdbProject t(eProjectLabelTemp, 12, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(t.mitopendb);
        ASSERT_NE(t.getDB(), nullptr);
        EXPECT_EQ(t.getDB()->SqLiteTreiber->tabelleName(), QStringLiteral("PVLTEMP0012"));
        // Constructing the object created the temporary folder, which did not exist at 255.
        EXPECT_TRUE(QFileInfo(oSetups->Dirs.DirTemp).isDir());
    }
    // The temporary projects open PV6PRO in memory: nothing reaches the logbook file.
    {
        TdbProject t(eProjectProjectTemp, 0, eDBFlushNein, eTreiberSQLite);
        t.Clear();
        t.setName(QStringLiteral("Temp"));
        ASSERT_TRUE(t.Add(QStringLiteral("test")));
        // The in-memory table starts its numbering at 1.
        EXPECT_EQ(t.autore(), 1);
    }
    // The logbook file was never created, so the temporary project did not reach it.
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("userlogbuch.db"))));

    TdbTreiber* kein = nullptr;
    // Opening an empty set of kinds succeeds and hands out no driver.
    EXPECT_TRUE(oDatProject->Open(enumsetProject{}, kein, 0, eTreiberSQLite));
    EXPECT_EQ(kein, nullptr);
    // Asking for a driver for the value 12, which has no table, gives nullptr.
    EXPECT_EQ(oDatProject->GetDB(enumProject(12), eTreiberSQLite, kein, false), nullptr);
}

TEST_F(ProjectFixture, OpeningPositionsOnTheLowestProject)
{
    // Projects 3 and 5 (1 and 2 deleted): a new object's driver stands on project 3.
    for (const char* n : {"A", "B", "C", "D", "E"})
        ASSERT_GT(neuesProjekt(QString::fromLatin1(n)), 0);
    for (int nr : {1, 2, 4}) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(nr));
        ASSERT_TRUE(p.Loesche());
    }
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    p.reload_(true, true, false);
    // After reload_, the object stands on the lowest remaining number, 3 (project C), not on 5.
    EXPECT_EQ(p.autore(), 3);
    EXPECT_EQ(p.Name(), QStringLiteral("C"));
}

TEST(ProjectKeys, IsamKeyBuilders)
{
    TAuswertung a;
    a.setName(QStringLiteral("WAE"));
    a.setMark(QLatin1Char('M'));
    a.setRefLBProject(7);
    struct Fall
    {
        uint8_t ergebnis;
        QByteArray key5;
    };
    // The result key descends with the result; a stored value above 100 sorts as 100.
    const Fall faelle[] = {{0, "100"}, {42, "058"}, {100, "000"}, {250, "000"}};
    for (const Fall& f : faelle) {
        a.setErgebnis(f.ergebnis);
        EXPECT_EQ(ToDatProject::IsamSchluessel(eProjectAuswertung, a, 5), f.key5);
    }
    // The three-key is the mark followed by the name, padded with spaces: 'M' + "WAE" + 27 spaces
    // = 31 bytes.
    EXPECT_EQ(ToDatProject::IsamSchluessel(eProjectAuswertung, a, 3), QByteArray("MWAE") + QByteArray(27, ' '));
    EXPECT_EQ(ToDatProject::IsamSchluessel(eProjectAuswertung, a, 2).size(), 30);

    TRecLabel l;
    l.setGruppe(QStringLiteral("QSL"));
    l.setName(QStringLiteral("Karte"));
    // The label key starts with the group padded to 10 characters, followed by the name padded to
    // 20.
    EXPECT_EQ(ToDatProject::IsamSchluessel(eProjectLabel, l, 1).left(30), QByteArray("QSL       Karte               "));

    TRecProject p;
    p.LLRef().setImportDatei(QStringLiteral("LB600012.DAT"));
    // The project key is the import file name without its extension.
    EXPECT_EQ(ToDatProject::IsamSchluessel(eProjectProject, p, 3), QByteArray("LB600012"));
}

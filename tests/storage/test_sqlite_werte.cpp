// What the table object stores for the texts of its column values: every value goes in as the text the record
// mapping made, and the column's type affinity alone decides what SQLite keeps (its storage class and value).
// Each awkward text is written by every write path (the plain insert, the row append, both updates) into one
// column of each affinity, and each cell is compared, as typeof and quote(), with what these paths have always
// stored.
#include "storage_fixture.h"

#include <array>

namespace {

// The columns, one per affinity: INTEGER, TEXT, REAL, NUMERIC and none (a column without a type).
constexpr int kSpalten = 5;
const std::array<const char*, kSpalten> kSpaltenNamen = {"I", "T", "R", "N", "B"};

struct WertFall
{
    QString wert;
    std::array<const char*, kSpalten> erwartet; // typeof(col) ':' quote(col), per column
};

// The text given to every column of a row; null and empty text are told apart (see the first two cases).
QString gWert;

void werteZuordnen(ByteRecord& b, TSqliteFelder& f, bool inBuffer, TSqLiteDriver*)
{
    if (inBuffer) return;
    f.SetWert(QStringLiteral("autore"), QString::number(b.i32(0)));
    for (const char* n : kSpaltenNamen)
        f.SetWert(QString::fromLatin1(n), gWert);
}

const std::vector<WertFall>& faelle()
{
    static const std::vector<WertFall> f = {
        {QString(), {"text:''", "text:''", "text:''", "text:''", "text:''"}},
        {QStringLiteral(""), {"text:''", "text:''", "text:''", "text:''", "text:''"}},
        {QStringLiteral("7"), {"integer:7", "text:'7'", "real:7.0", "integer:7", "text:'7'"}},
        {QStringLiteral("007"), {"integer:7", "text:'007'", "real:7.0", "integer:7", "text:'007'"}},
        {QStringLiteral("-3"), {"integer:-3", "text:'-3'", "real:-3.0", "integer:-3", "text:'-3'"}},
        {QStringLiteral("+5"), {"integer:5", "text:'+5'", "real:5.0", "integer:5", "text:'+5'"}},
        {QStringLiteral("-0"), {"integer:0", "text:'-0'", "real:0.0", "integer:0", "text:'-0'"}},
        {QStringLiteral(" 7"), {"integer:7", "text:' 7'", "real:7.0", "integer:7", "text:' 7'"}},
        {QStringLiteral("7 "), {"integer:7", "text:'7 '", "real:7.0", "integer:7", "text:'7 '"}},
        {QStringLiteral("1.5"), {"real:1.5", "text:'1.5'", "real:1.5", "real:1.5", "text:'1.5'"}},
        {QStringLiteral("3.0"), {"integer:3", "text:'3.0'", "real:3.0", "integer:3", "text:'3.0'"}},
        {QStringLiteral(".5"), {"real:0.5", "text:'.5'", "real:0.5", "real:0.5", "text:'.5'"}},
        {QStringLiteral("1e3"), {"integer:1000", "text:'1e3'", "real:1000.0", "integer:1000", "text:'1e3'"}},
        {QStringLiteral("1,5"), {"text:'1,5'", "text:'1,5'", "text:'1,5'", "text:'1,5'", "text:'1,5'"}},
        {QStringLiteral("0x10"), {"text:'0x10'", "text:'0x10'", "text:'0x10'", "text:'0x10'", "text:'0x10'"}},
        {QStringLiteral("9223372036854775807"),
         {"integer:9223372036854775807", "text:'9223372036854775807'", "real:9.2233720368547758078e+18",
          "integer:9223372036854775807", "text:'9223372036854775807'"}},
        {QStringLiteral("-9223372036854775808"),
         {"integer:-9223372036854775808", "text:'-9223372036854775808'", "real:-9.2233720368547758078e+18",
          "integer:-9223372036854775808", "text:'-9223372036854775808'"}},
        {QStringLiteral("9223372036854775808"),
         {"real:9.2233720368547758078e+18", "text:'9223372036854775808'", "real:9.2233720368547758078e+18",
          "real:9.2233720368547758078e+18", "text:'9223372036854775808'"}},
        {QStringLiteral("123456789012345678901234567890"),
         {"real:1.23456789012345677879e+29", "text:'123456789012345678901234567890'", "real:1.23456789012345677879e+29",
          "real:1.23456789012345677879e+29", "text:'123456789012345678901234567890'"}},
        {QStringLiteral("DL1ABC"),
         {"text:'DL1ABC'", "text:'DL1ABC'", "text:'DL1ABC'", "text:'DL1ABC'", "text:'DL1ABC'"}},
        {QString::fromUtf8("K\xc3\xb6ln\xe2\x82\xac"),
         {"text:'K\xc3\xb6ln\xe2\x82\xac'", "text:'K\xc3\xb6ln\xe2\x82\xac'", "text:'K\xc3\xb6ln\xe2\x82\xac'",
          "text:'K\xc3\xb6ln\xe2\x82\xac'", "text:'K\xc3\xb6ln\xe2\x82\xac'"}},
        {QStringLiteral("O'Neil"),
         {"text:'O''Neil'", "text:'O''Neil'", "text:'O''Neil'", "text:'O''Neil'", "text:'O''Neil'"}},
        {QStringLiteral("NULL"), {"text:'NULL'", "text:'NULL'", "text:'NULL'", "text:'NULL'", "text:'NULL'"}},
        {QStringLiteral("  "), {"text:'  '", "text:'  '", "text:'  '", "text:'  '", "text:'  '"}},
    };
    return f;
}

// The write paths of the table object.
enum class Weg { EinfuegenSchnell, Anhaengen, AendernSchnell, AendernEinzeln };

const char* name(Weg w)
{
    switch (w) {
    case Weg::EinfuegenSchnell:
        return "insert (fast)";
    case Weg::Anhaengen:
        return "insert (row append)";
    case Weg::AendernSchnell:
        return "update (fast)";
    default:
        return "update (row edit)";
    }
}

class SqliteWerte : public StorageFixture
{
protected:
    // The table as the table object makes it, or as the statement vorher made it already.
    TSqLiteDriver* tabelle(const QString& vorher = QString())
    {
        SqlConnectionPtr con;
        liste->InitConnection(eTreiberTabUserDaten, pfad(QStringLiteral("W")), con);
        if (!con) return nullptr;
        if (!vorher.isEmpty()) con->exec(vorher);
        TSqliteFelder f;
        f.add(QStringLiteral("autore"), QStringLiteral("INTEGER"), QStringLiteral("KEY"));
        f.add(QStringLiteral("I"), QStringLiteral("INTEGER"), QString());
        f.add(QStringLiteral("T"), QStringLiteral("VARCHAR(40) COLLATE NOCASE"), QStringLiteral("KEY"));
        f.add(QStringLiteral("R"), QStringLiteral("REAL"), QString());
        f.add(QStringLiteral("N"), QStringLiteral("NUMERIC"), QString());
        f.add(QStringLiteral("B"), QString(), QString());
        f.add(QStringLiteral("Rec"), QStringLiteral("BLOB"), QString());
        auto d = std::make_unique<TSqLiteDriver>(8, con, QStringLiteral("W"), f, werteZuordnen, false, nullptr);
        d->addSortKey(QStringLiteral("autore"));
        d->setAutokey(QStringLiteral("autore"));
        d->addSortKey(QStringLiteral("T"));
        d->InitKeys();
        if (!d->InitTable(true)) return nullptr;
        drivers.push_back(std::move(d));
        return drivers.back().get();
    }

    // Writes the text by the path; answers the row's id, -1 when the write failed.
    static qint64 schreibe(TSqLiteDriver* d, Weg w, const QString& wert)
    {
        if (w == Weg::EinfuegenSchnell || w == Weg::Anhaengen) {
            gWert = wert;
            d->Clear();
            return d->Add(0, w == Weg::EinfuegenSchnell) ? d->GetWorkRefNr() : -1;
        }
        // An update: a row with other values first, then the text written over them.
        gWert = QStringLiteral("vorher");
        d->Clear();
        if (!d->Add(0, true)) return -1;
        const qint64 id = d->GetWorkRefNr();
        if (!d->getrecbyrefnr(id)) return -1;
        gWert = wert;
        d->getPRec(true)->setI32(0, int(id));
        return d->Change(0, w == Weg::AendernSchnell) ? id : -1;
    }

    // typeof and quote of every column of the row, read with plain SQL.
    static std::array<QString, kSpalten> zelle(TSqLiteDriver* d, qint64 id)
    {
        std::array<QString, kSpalten> r;
        sqlite3_stmt* st = d->connection()->prepare(
            QStringLiteral("SELECT typeof(I)||':'||quote(I), typeof(T)||':'||quote(T), typeof(R)||':'||quote(R), "
                           "typeof(N)||':'||quote(N), typeof(B)||':'||quote(B) FROM W WHERE hrowID=?1"));
        sqlite3_bind_int64(st, 1, id);
        if (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < kSpalten; ++i)
                r[size_t(i)] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        sqlite3_reset(st);
        return r;
    }

    // Writes every case through each path, alone and inside a transaction of the table object (where the bulk
    // paths write), and compares each column with the expected cell of column spalteDerErwartung[i] of the case.
    void schreibeUndVergleiche(TSqLiteDriver* d, const std::array<int, kSpalten>& spalteDerErwartung)
    {
        for (bool transaktion : {false, true}) {
            if (transaktion) d->StartCache(true);
            for (Weg w : {Weg::EinfuegenSchnell, Weg::Anhaengen, Weg::AendernSchnell, Weg::AendernEinzeln}) {
                for (const WertFall& f : faelle()) {
                    const qint64 id = schreibe(d, w, f.wert);
                    ASSERT_GT(id, 0) << name(w) << " [" << f.wert.toStdString() << "]";
                    const auto ist = zelle(d, id);
                    for (int i = 0; i < kSpalten; ++i)
                        EXPECT_EQ(ist[size_t(i)].toStdString(),
                                  std::string(f.erwartet[size_t(spalteDerErwartung[size_t(i)])]))
                            << name(w) << (transaktion ? " in a transaction" : "") << ", column "
                            << kSpaltenNamen[size_t(i)] << " [" << f.wert.toStdString() << "]";
                }
            }
            if (transaktion) d->EndCache();
        }
    }
};

// Each path alone and inside a transaction of the table object (where the bulk paths write).
TEST_F(SqliteWerte, EveryWritePathStoresTheSameClassAndValuePerAffinity)
{
    TSqLiteDriver* d = tabelle();
    ASSERT_NE(d, nullptr);
    schreibeUndVergleiche(d, {0, 1, 2, 3, 4});
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

// A table made before with other column types than the table object names (an older layout): the types the
// table has decide, as SQLite applies them. Column I has no type here (it keeps every text as text), T is an
// INTEGER column, R a NUMERIC one, N one of BLOB affinity and B a TEXT one.
TEST_F(SqliteWerte, TheTablesOwnColumnTypesDecide)
{
    TSqLiteDriver* d = tabelle(QStringLiteral("CREATE TABLE W (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL "
                                              "UNIQUE, I, T INT, R DECIMAL(10,2), N MYBLOB, B TEXT, Rec BLOB)"));
    ASSERT_NE(d, nullptr);
    // Where each column's values are found in the cases: the column of the same affinity there.
    constexpr std::array<int, kSpalten> gleicheAffinitaet = {4, 0, 3, 4, 1};
    schreibeUndVergleiche(d, gleicheAffinitaet);
    EXPECT_TRUE(rec.fehler.isEmpty()) << rec.fehler.join(QLatin1Char('\n')).toStdString();
}

// The same rows written inside one transaction (as the bulk paths write) and read back through the table object
// come out as the texts they went in as, wherever the column keeps them as text.
TEST_F(SqliteWerte, RowsWrittenInOneTransactionReadBackInTheirOrder)
{
    TSqLiteDriver* d = tabelle();
    ASSERT_NE(d, nullptr);
    std::vector<qint64> ids;
    d->StartCache(true);
    for (int runde = 0; runde < 3; ++runde)
        for (const WertFall& f : faelle()) {
            const qint64 id = schreibe(d, runde == 1 ? Weg::Anhaengen : Weg::EinfuegenSchnell, f.wert);
            ASSERT_GT(id, 0) << f.wert.toStdString();
            ids.push_back(id);
        }
    d->EndCache();
    size_t k = 0;
    for (int runde = 0; runde < 3; ++runde)
        for (const WertFall& f : faelle()) {
            const qint64 id = ids[k++];
            ASSERT_TRUE(d->getrecbyrefnr(id)) << id;
            ASSERT_NE(d->getPRec(true), nullptr) << id;
            EXPECT_EQ(d->felder().getWert(QStringLiteral("T")).toStdString(), f.wert.toStdString()) << id;
            const auto ist = zelle(d, id);
            for (int i = 0; i < kSpalten; ++i)
                EXPECT_EQ(ist[size_t(i)].toStdString(), std::string(f.erwartet[size_t(i)]))
                    << "round " << runde << ", column " << kSpaltenNamen[size_t(i)] << " [" << f.wert.toStdString()
                    << "]";
        }
}

} // namespace

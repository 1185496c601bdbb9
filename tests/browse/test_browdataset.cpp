// The keyset data set: order, lazy blocks, positioning, nearest search, refresh, notices; the range
// condition of the panel's key range (prefix ranges as real prefix tests with bound values).
#include "browse/BrowDBGridCtrl.h"
#include "browse/BrowDataSet.h"
#include "browse_fixture.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

using BrowDataSet = BrowseFixture;

namespace {
std::vector<qint64> alle(TBrowDataSet& ds)
{
    std::vector<qint64> r;
    for (int p = 0; p < ds.RecordCount(); ++p)
        r.push_back(ds.idAt(p));
    return r;
}
} // namespace

TEST_F(BrowDataSet, KeysetFollowsTheKeyOrderWithNullsAndDescendingColumns)
{
    fuelle(300);
    sql(QStringLiteral("UPDATE LISTE SET Name = NULL WHERE Nr % 7 = 0; UPDATE LISTE SET Nr = Nr % 10;"));
    TBrowDataSet ds(drv->connection());
    const struct
    {
        int key;
        const char* order;
    } faelle[] = {{1, "hrowID"}, {2, "Call,Nr,hrowID"}, {3, "Name,hrowID"}, {4, "Nr DESC,Call,hrowID"}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(f.key), drv->getAutoKey(),
                            drv->AufbauOrder(f.key, QString(), false, false)))
            << ds.fehler().toStdString();
        EXPECT_EQ(alle(ds), referenz(QString::fromLatin1(f.order))) << f.order;
    }
    // A range that matches nothing: an empty, usable data set.
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(2), QString(), QStringLiteral("LISTE_index1"),
                        QStringLiteral("Call = ?"), {QStringLiteral("XX")}));
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_EQ(ds.RecNo(), 0);
    EXPECT_TRUE(ds.Eof() && ds.Bof());
    ds.First();
    ds.Last();
    EXPECT_EQ(ds.MoveBy(5), 0);
    EXPECT_FALSE(ds.FindNearest({QStringLiteral("DL")}));
    EXPECT_EQ(ds.zeile(0), nullptr);
}

TEST_F(BrowDataSet, RowsComeInBlocksByIdAndReadingNeverMovesTheCursor)
{
    fuelle(1000);
    TBrowDataSet ds(drv->connection());
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(2), QString(), QStringLiteral("LISTE_index1")));
    EXPECT_EQ(ds.gelesenBloecke(), 0); // opening reads only the ids
    ds.setPos(10);
    const TBrowZeile* z = ds.zeile(777);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(ds.pos(), 10);
    EXPECT_EQ(z->werte[size_t(ds.feldIndex(QStringLiteral("Call")))].toString(), QStringLiteral("DL00778"));
    EXPECT_EQ(ds.wert(776, QStringLiteral("Nr")).toLongLong(), 777);
    EXPECT_EQ(ds.gelesenBloecke(), 1); // rows 750..799, one block
    EXPECT_EQ(ds.FieldValue(QStringLiteral("Call")).toString(), QStringLiteral("DL00011"));
    // A calculated field is asked of the callback with the row it belongs to.
    ds.OnCalcFields = [](const TBrowZeilenZugriff& r, const QString& feld) {
        return QVariant(feld + QLatin1Char(':') + r.wert(QStringLiteral("Call")).toString());
    };
    EXPECT_EQ(ds.wert(0, QStringLiteral("Anzeige")).toString(), QStringLiteral("Anzeige:DL00001"));
    EXPECT_EQ(ds.pos(), 10);
    // Rows fetched with the shown columns only; a column not asked for is no table column of the rows.
    ds.setFeldAuswahl({QStringLiteral("nr"), QStringLiteral("Call"), QStringLiteral("fehlt")});
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(2), QString(), QStringLiteral("LISTE_index1")));
    EXPECT_EQ(ds.feldNamen(), (QStringList{QStringLiteral("hrowID"), QStringLiteral("Nr"), QStringLiteral("Call")}));
    EXPECT_EQ(ds.wert(999, QStringLiteral("Call")).toString(), QStringLiteral("DL01000"));
    EXPECT_EQ(ds.wert(999, QStringLiteral("hrowID")).toLongLong(), 1000);
    EXPECT_EQ(ds.feldIndex(QStringLiteral("Name")), -1);
}

// The displays fetch the columns they show; a column asked for beyond them (a calculated field, a row
// painter) is fetched for the rows already held and from then on with every block.
TEST_F(BrowDataSet, RowsComeWithTheShownColumnsAndOthersWhenAskedFor)
{
    fuelle(120); // three blocks
    sql(QStringLiteral("UPDATE LISTE SET Rec = CAST('r' || Nr AS BLOB)"));
    TBrowDataSet ds(drv->connection());
    ds.setGezeigteFelder({QStringLiteral("call"), QStringLiteral("Länge")}); // "Länge" is calculated
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(2), QString(), QStringLiteral("LISTE_index1")));
    // hrowID, Call and the key's Nr.
    EXPECT_EQ(ds.geholteSpalten(), 3);
    const int name = ds.feldIndex(QStringLiteral("Name")), info = ds.feldIndex(QStringLiteral("Info"));
    ASSERT_GE(name, 0);
    ASSERT_GE(info, 0);
    const TBrowZeile* z = ds.zeile(3);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->werte[size_t(ds.feldIndex(QStringLiteral("Call")))].toString(), QStringLiteral("DL00004"));
    EXPECT_FALSE(z->werte[size_t(name)].isValid()); // not fetched
    EXPECT_EQ(ds.gelesenBloecke(), 1);
    // Asked for through the data set and through a row accessor (a calculated field reading another column).
    EXPECT_EQ(ds.wert(3, QStringLiteral("Name")).toString(), QStringLiteral("Abel"));
    ds.OnCalcFields = [](const TBrowZeilenZugriff& r, const QString&) { return r.wert(QStringLiteral("Info")); };
    EXPECT_EQ(ds.wert(7, QStringLiteral("Länge")).toString(), QStringLiteral("x"));
    EXPECT_EQ(ds.geholteSpalten(), 5);
    // The row held before has the columns now, in place; the block was not read again.
    EXPECT_EQ(z, ds.zeile(3));
    EXPECT_EQ(z->werte[size_t(name)].toString(), QStringLiteral("Abel"));
    EXPECT_EQ(z->werte[size_t(info)].toString(), QStringLiteral("x"));
    EXPECT_EQ(ds.gelesenBloecke(), 1);
    // A copy of a row held before a column is fetched gets the column's value too.
    const TBrowZeile kopie = *ds.zeile(10);
    EXPECT_EQ(ds.wertVon(kopie, ds.feldIndex(QStringLiteral("Rec"))).toByteArray(), QByteArray("r11")); // Nr 11
    // The next block comes with them.
    const TBrowZeile* weiter = ds.zeile(59);
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(weiter->werte[size_t(name)].toString(), QStringLiteral("Meier")); // Nr 60
    EXPECT_EQ(weiter->werte[size_t(info)].toString(), QStringLiteral("x"));
    // The current record's values, a row of the last, shorter block, and every column again without a choice.
    ds.setPos(119);
    EXPECT_EQ(ds.FieldValue(QStringLiteral("Nr")).toLongLong(), 120);
    EXPECT_EQ(ds.FieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Meier"));
    ds.setGezeigteFelder({});
    EXPECT_EQ(ds.geholteSpalten(), int(ds.feldNamen().size()));
}

TEST_F(BrowDataSet, PositioningByBookmarkNearestKeyAndMoves)
{
    fuelle(200);
    TBrowDataSet ds(drv->connection());
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(2), QString(), QStringLiteral("LISTE_index1")));
    EXPECT_TRUE(ds.Locate(150));
    EXPECT_EQ(ds.RecNo(), 150);
    EXPECT_EQ(ds.Bookmark(), 150);
    EXPECT_FALSE(ds.Locate(9999));
    EXPECT_EQ(ds.Bookmark(), 150);
    const struct
    {
        QStringList teile;
        qint64 id;
    } nah[] = {
        {{QStringLiteral("DL00042")}, 42},                       // exact
        {{QStringLiteral("dl00042"), QStringLiteral("43")}, 43}, // case folded, after Nr 42
        {{QStringLiteral("DL000425")}, 43},                      // between two values
        {{QStringLiteral("A")}, 1},
        {{QStringLiteral("Z")}, 200}, // after every row: the last one
    };
    for (const auto& n : nah) {
        ASSERT_TRUE(ds.FindNearest(n.teile));
        EXPECT_EQ(ds.Bookmark(), n.id) << n.teile.join(QStringLiteral("||")).toStdString();
    }
    ds.First();
    EXPECT_EQ(ds.MoveBy(-3), 0);
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.MoveBy(500), 199);
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.Bookmark(), 200);
    // Descending key: the nearest row in that order.
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(4), QString(), QStringLiteral("LISTE_index3")));
    ASSERT_TRUE(ds.FindNearest({QStringLiteral("150")}));
    EXPECT_EQ(ds.Bookmark(), 150);
    EXPECT_EQ(ds.RecNo(), 51);
}

TEST_F(BrowDataSet, RefreshKeepsTheRowAndControlsHoldTheirNotices)
{
    fuelle(100);
    TBrowDataSet ds(drv->connection());
    int changes = 0, resets = 0;
    ds.OnDataChange = [&] { ++changes; };
    ds.OnReset = [&] { ++resets; };
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(2), QString(), QStringLiteral("LISTE_index1")));
    ASSERT_TRUE(ds.Locate(60));
    ds.zeile(59);
    // Rows before it go, a row is added before it: the same row stays current at its new place.
    sql(QStringLiteral("DELETE FROM LISTE WHERE Nr <= 10; INSERT INTO LISTE (Call, Nr) VALUES ('DL00059A', 0);"));
    ds.Refresh();
    EXPECT_EQ(ds.Bookmark(), 60);
    EXPECT_EQ(ds.RecNo(), 51);
    EXPECT_EQ(ds.wert(ds.pos(), QStringLiteral("Call")).toString(), QStringLiteral("DL00060"));
    EXPECT_EQ(ds.wert(ds.pos() - 1, QStringLiteral("Call")).toString(), QStringLiteral("DL00059A"));
    // The row itself goes: the row now at its place becomes current.
    sql(QStringLiteral("DELETE FROM LISTE WHERE Nr = 60;"));
    ds.Refresh();
    EXPECT_EQ(ds.Bookmark(), 61);
    // While controls are disabled nothing is told; enabling tells once.
    changes = resets = 0;
    ds.DisableControls();
    ds.Next();
    ds.Next();
    ds.Refresh();
    EXPECT_EQ(changes + resets, 0);
    ds.EnableControls();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(BrowDataSet, TypedPrefixIsARealPrefixTestWithBoundValues)
{
    sql(QStringLiteral(
        "INSERT INTO LISTE (Call, Name, Nr) VALUES "
        "('A1','MÜLLER',1),('A2','M{',2),('A3','Mzzzzzzzz',3),('A4','Meier',4),"
        "('A5','N',5),('A6','L',6),('A7','mann',7),('A8','O''BRIEN',8),('A9','O''BRIENX',9),('B1','OB',10);"));
    const struct
    {
        const char* low;
        std::vector<qint64> ids;
    } faelle[] = {
        {"M", {7, 4, 3, 2, 1}}, // Name order (ASCII case folded): mann, Meier, Mzzzzzzzz, M{, MÜLLER
        {"O'BRIEN", {8, 9}},    // a quote is a value, not SQL
        {"Q", {}},
    };
    TBrowDataSet ds(drv->connection());
    for (const auto& f : faelle) {
        const QString low = QString::fromUtf8(f.low);
        std::vector<QVariant> werte;
        const QString w =
            ThpBrowDBGridCtrl::bereichsBedingung(drv.get(), 3, low, low + QStringLiteral("zzzzzzz"), werte);
        EXPECT_FALSE(w.contains(low)) << w.toStdString();
        ASSERT_TRUE(
            ds.Open(QStringLiteral("LISTE"), drv->sortKey(3), QString(), QStringLiteral("LISTE_index2"), w, werte))
            << ds.fehler().toStdString();
        EXPECT_EQ(alle(ds), f.ids) << f.low;
    }
    // Whole key values keep the range of key values.
    std::vector<QVariant> werte;
    const QString w =
        ThpBrowDBGridCtrl::bereichsBedingung(drv.get(), 3, QStringLiteral("L"), QStringLiteral("Meier"), werte);
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(3), QString(), QStringLiteral("LISTE_index2"), w, werte));
    EXPECT_EQ(alle(ds), (std::vector<qint64>{6, 7, 4}));
}

TEST(Praefix, NextPrefixCountsTheLastCharacterUp)
{
    EXPECT_EQ(naechsterPraefix(QStringLiteral("M")), QStringLiteral("N"));
    EXPECT_EQ(naechsterPraefix(QStringLiteral("Mz")), QStringLiteral("M{"));
    EXPECT_EQ(naechsterPraefix(QStringLiteral("MÜ")), QStringLiteral("MÝ"));
    EXPECT_EQ(naechsterPraefix(QString()), QString());
    EXPECT_EQ(naechsterPraefix(QStringLiteral("a") + QString::fromUcs4(U"\U0010FFFF")), QStringLiteral("b"));
    EXPECT_EQ(naechsterPraefix(QString(QChar(0xD7FF))), QString(QChar(0xE000)));
}

// Rows stored after the keyset was read join it at their places in every key order (NULLs, equal key values,
// descending columns, before the first and after the last row), within the filter, without the keyset being
// read again; the cursor stays on its row.
TEST_F(BrowDataSet, NewRowsJoinTheKeysetAtTheirPlacesWithoutReadingItAgain)
{
    const struct
    {
        int key;
        const char* order;
        const char* filter; // with one bound value "DL%"
    } faelle[] = {{1, "hrowID", nullptr},
                  {2, "Call,Nr,hrowID", nullptr},
                  {3, "Name,hrowID", nullptr},
                  {4, "Nr DESC,Call,hrowID", nullptr},
                  {2, "Call,Nr,hrowID", "Call LIKE ?"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.order);
        sql(QStringLiteral("DELETE FROM LISTE;"));
        fuelle(300);
        sql(QStringLiteral("UPDATE LISTE SET Name = NULL WHERE Nr % 7 = 0; UPDATE LISTE SET Nr = Nr % 10;"));
        TBrowDataSet ds(drv->connection());
        int resets = 0;
        ds.OnReset = [&] { ++resets; };
        const QString filter = f.filter ? QString::fromLatin1(f.filter) : QString();
        const std::vector<QVariant> werte =
            f.filter ? std::vector<QVariant>{QStringLiteral("DL%")} : std::vector<QVariant>{};
        ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(f.key), drv->getAutoKey(),
                            drv->AufbauOrder(f.key, QString(), false, false), filter, werte));
        const qint64 aktuell = ds.idAt(150);
        ds.setPos(150);
        ds.zeile(150);
        const int keysets = ds.gelesenKeysets(), bloecke = ds.gelesenBloecke();
        // Before the first, after the last, equal to existing rows, NULL name, and one outside the filter.
        sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr) VALUES ('AA1A', 'Aal', 9), ('ZZ9Z', 'zz', 0), "
                           "('DL00150', 'Meier', 0), ('DL00150', NULL, 0), ('DL00007', 'müller', 5), "
                           "('XX1X', 'Abel', 3);"));
        resets = 0;
        ASSERT_TRUE(ds.neueZeilenEinfuegen()) << ds.fehler().toStdString();
        EXPECT_EQ(alle(ds),
                  referenz(QString::fromLatin1(f.order), f.filter ? QStringLiteral("Call LIKE 'DL%'") : QString()));
        EXPECT_EQ(ds.Bookmark(), aktuell);
        EXPECT_EQ(ds.gelesenKeysets(), keysets);
        EXPECT_EQ(resets, 1);
        const std::vector<qint64> ids = alle(ds);
        EXPECT_EQ(ds.hoechsteId(), *std::max_element(ids.begin(), ids.end()));
        // The rows on the screen are read again, now in their new places.
        EXPECT_EQ(ds.wert(ds.pos(), QStringLiteral("hrowID")).toLongLong(), aktuell);
        EXPECT_EQ(ds.gelesenBloecke(), bloecke + 1);
        // Nothing new: nothing changes.
        ASSERT_TRUE(ds.neueZeilenEinfuegen());
        EXPECT_EQ(int(alle(ds).size()), ds.RecordCount());
        EXPECT_EQ(alle(ds),
                  referenz(QString::fromLatin1(f.order), f.filter ? QStringLiteral("Call LIKE 'DL%'") : QString()));
    }
    // A row of the selection the keyset does not hold (changed into the filter since) right after a new row: no
    // place can be told, the keyset has to be read again.
    TBrowDataSet ds(drv->connection());
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(2), QString(), QStringLiteral("LISTE_index1"),
                        QStringLiteral("Call LIKE ?"), {QStringLiteral("DL%")}));
    sql(QStringLiteral("UPDATE LISTE SET Call = 'DL99999' WHERE Call = 'ZZ9Z'; "
                       "INSERT INTO LISTE (Call, Nr) VALUES ('DL99998', 0);"));
    EXPECT_FALSE(ds.neueZeilenEinfuegen());
    ds.Refresh();
    EXPECT_EQ(alle(ds), referenz(QStringLiteral("Call,Nr,hrowID"), QStringLiteral("Call LIKE 'DL%'")));
}

namespace {
// The value of a column of every row by its id (NULL as an invalid value).
std::map<qint64, QVariant> spalte(SqlConnection& con, const QString& name)
{
    std::map<qint64, QVariant> r;
    sqlite3_stmt* st = con.prepare(QStringLiteral("SELECT hrowID, ") + name + QStringLiteral(" FROM LISTE;"));
    while (sqlite3_step(st) == SQLITE_ROW)
        r[sqlite3_column_int64(st, 0)] =
            sqlite3_column_type(st, 1) == SQLITE_NULL
                ? QVariant()
                : QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
    sqlite3_reset(st);
    return r;
}
} // namespace

// The row ids are read in pieces when places are first asked for: every way to a place (from either end, next to
// a held piece in both directions, from a row found by id or key) gives the places of a plain full read of the
// same order, also after new rows joined the keyset and after a refresh with rows deleted.
TEST_F(BrowDataSet, KeysetReadInPiecesMatchesAFullRead)
{
    const struct
    {
        const char* name;
        int key;
        const char* order;
        const char* erste; // the first key column (FindNearest)
        int zeilen;
        const char* vorher;
        const char* filter; // bound values "DL0%" and 100
        const char* filterSql;
    } faelle[] = {
        {"row ids", 1, "hrowID", nullptr, 1300, nullptr, nullptr, nullptr},
        {"equal key values", 2, "Call,Nr,hrowID", "Call", 1300,
         "UPDATE LISTE SET Call = substr(Call, 1, 5), Nr = Nr % 3", nullptr, nullptr},
        {"NULLs", 3, "Name,hrowID", "Name", 1300, "UPDATE LISTE SET Name = NULL WHERE Nr % 7 = 0", nullptr, nullptr},
        {"NULLs in a later key column", 2, "Call,Nr,hrowID", "Call", 1300,
         "UPDATE LISTE SET Call = substr(Call, 1, 6), Nr = CASE WHEN Nr % 4 = 0 THEN NULL ELSE Nr % 3 END", nullptr,
         nullptr},
        {"descending column", 4, "Nr DESC,Call,hrowID", "Nr", 1300, "UPDATE LISTE SET Nr = Nr % 10", nullptr, nullptr},
        {"filter", 2, "Call,Nr,hrowID", "Call", 1300, nullptr, "Call LIKE ? AND Nr > ?",
         "Call LIKE 'DL0%' AND Nr > 100"},
        {"empty", 2, "Call,Nr,hrowID", "Call", 0, nullptr, nullptr, nullptr},
        {"one row", 3, "Name,hrowID", "Name", 1, nullptr, nullptr, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        sql(QStringLiteral("DELETE FROM LISTE;"));
        fuelle(f.zeilen);
        if (f.vorher) sql(QString::fromLatin1(f.vorher));
        const QString order = QString::fromLatin1(f.order);
        const QString filterSql = f.filterSql ? QString::fromLatin1(f.filterSql) : QString();
        const QString filter = f.filter ? QString::fromLatin1(f.filter) : QString();
        const std::vector<QVariant> werte =
            f.filter ? std::vector<QVariant>{QStringLiteral("DL0%"), 100} : std::vector<QVariant>{};
        const auto oeffnen = [&](TBrowDataSet& ds) {
            return ds.Open(QStringLiteral("LISTE"), drv->sortKey(f.key), drv->getAutoKey(),
                           drv->AufbauOrder(f.key, QString(), false, false), filter, werte);
        };
        TBrowDataSet ds(drv->connection());
        ASSERT_TRUE(oeffnen(ds)) << ds.fehler().toStdString();
        std::vector<qint64> ref = referenz(order, filterSql);
        const int n = int(ref.size());
        ASSERT_EQ(ds.RecordCount(), n);
        EXPECT_EQ(ds.gelesenIds(), 0);
        EXPECT_EQ(ds.hoechsteId(), ref.empty() ? -1 : *std::max_element(ref.begin(), ref.end()));
        // What a list shows around the cursor, checked at every step of a walk.
        const auto pruefen = [&](const char* schritt) {
            SCOPED_TRACE(schritt);
            ASSERT_EQ(ds.RecordCount(), n);
            if (n == 0) return;
            ASSERT_GE(ds.pos(), 0);
            ASSERT_LT(ds.pos(), n);
            EXPECT_EQ(ds.Bookmark(), ref[size_t(ds.pos())]) << ds.pos();
            for (int p = std::max(0, ds.pos() - 30); p < std::min(n, ds.pos() + 30); ++p)
                ASSERT_EQ(ds.idAt(p), ref[size_t(p)]) << p;
        };
        std::mt19937 zufall(7);
        ds.Last();
        pruefen("last");
        for (int k = 0; k < 20; ++k) {
            ds.MoveBy(-50);
            pruefen("page up");
        }
        ds.First();
        pruefen("first");
        for (int k = 0; k < 12; ++k) {
            ds.MoveBy(50);
            pruefen("page down");
        }
        for (int k = 0; k < 10 && n > 0; ++k) {
            ds.setPos(int(zufall() % unsigned(n)));
            pruefen("jump");
            ds.MoveBy(k % 2 ? 300 : -300);
            pruefen("page steps");
        }
        EXPECT_EQ(alle(ds), ref);
        EXPECT_EQ(ds.idAt(-1), -1);
        EXPECT_EQ(ds.idAt(n), -1);
        // Every id by itself in a keyset holding nothing yet (its place counted), and the places around it.
        for (int i = 0; i < n; i += 7) {
            TBrowDataSet frisch(drv->connection());
            ASSERT_TRUE(oeffnen(frisch));
            ASSERT_EQ(frisch.indexOf(ref[size_t(i)]), i);
            for (int p = std::max(0, i - 3); p < std::min(n, i + 3); ++p)
                ASSERT_EQ(frisch.idAt(p), ref[size_t(p)]) << i << " " << p;
        }
        TBrowDataSet suche(drv->connection());
        ASSERT_TRUE(oeffnen(suche));
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(suche.indexOf(ref[size_t(i)]), i);
        EXPECT_EQ(suche.indexOf(999999), -1);
        if (f.filter) EXPECT_EQ(suche.indexOf(1), -1); // a row outside the filter
        // The nearest row for the leading key value of a row: the first row with that value.
        if (f.erste && n > 0) {
            const std::map<qint64, QVariant> erste = spalte(con(), QString::fromLatin1(f.erste));
            for (int i = 0; i < n; i += 11) {
                const QVariant w = erste.at(ref[size_t(i)]);
                if (w.isNull()) continue;
                TBrowDataSet nah(drv->connection());
                ASSERT_TRUE(oeffnen(nah));
                ASSERT_TRUE(nah.FindNearest({w.toString()}));
                int j = i;
                while (j > 0 && erste.at(ref[size_t(j - 1)]).toString().compare(w.toString(), Qt::CaseInsensitive) == 0)
                    --j;
                EXPECT_EQ(nah.pos(), j) << w.toString().toStdString();
                EXPECT_EQ(nah.Bookmark(), ref[size_t(j)]);
            }
        }
        // New rows before the first, in the middle (equal to a row's key values) and after the last, with pieces
        // held before and after their places and the cursor in the middle.
        const int mitte = n / 2;
        ds.setPos(mitte);
        ds.idAt(0);
        ds.idAt(n - 1);
        const qint64 aktuell = ds.Bookmark();
        const int keysets = ds.gelesenKeysets();
        sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr) VALUES ('DL0000', 'AAA', 100000), ('DL0999Z', 'zzzz', "
                           "-5), ('XX1', 'Abc', 50);"));
        // With unique key values the copy of a row goes in right after it: at a piece's first place here.
        if (n > 0)
            sql(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr) SELECT Call, Name, Nr FROM LISTE WHERE hrowID = %1;")
                    .arg(ref[size_t(n > TBrowDataSet::kStueck ? TBrowDataSet::kStueck - 1 : mitte)]));
        ASSERT_TRUE(ds.neueZeilenEinfuegen()) << ds.fehler().toStdString();
        ref = referenz(order, filterSql);
        EXPECT_EQ(ds.RecordCount(), int(ref.size()));
        EXPECT_EQ(ds.Bookmark(), n > 0 ? aktuell : ref.front());
        EXPECT_EQ(ds.gelesenKeysets(), keysets);
        EXPECT_EQ(ds.hoechsteId(), *std::max_element(ref.begin(), ref.end()));
        EXPECT_EQ(alle(ds), ref);
        for (size_t i = 0; i < ref.size(); ++i)
            ASSERT_EQ(ds.indexOf(ref[i]), int(i));
        // Another writer deletes rows: no place leaves the keyset and deleted rows read as none until Refresh,
        // which keeps the current row.
        ds.setPos(int(ref.size()) / 2);
        const qint64 bleibt = ds.Bookmark();
        sql(QStringLiteral("DELETE FROM LISTE WHERE Nr % 5 = 1 AND hrowID <> %1;").arg(bleibt));
        const std::vector<qint64> uebrig = referenz(order, filterSql);
        const std::set<qint64> da(uebrig.begin(), uebrig.end());
        for (int p = 0; p < ds.RecordCount(); ++p) {
            const qint64 id = ds.idAt(p);
            if (id >= 0 && !da.count(id)) EXPECT_EQ(ds.zeile(p), nullptr) << p;
        }
        EXPECT_EQ(ds.idAt(ds.RecordCount()), -1);
        ds.Refresh();
        EXPECT_EQ(ds.RecordCount(), int(uebrig.size()));
        EXPECT_EQ(ds.Bookmark(), bleibt);
        EXPECT_EQ(alle(ds), uebrig);
    }
}

// Opening, the end and 50 pages up, and a look-up by id with 50 pages down read only the ids they show.
TEST_F(BrowDataSet, PagingAtTheEndReadsOnlyTheIdsItShows)
{
    fuelle(20000);
    const std::vector<qint64> ref = referenz(QStringLiteral("Call,Nr,hrowID"));
    TBrowDataSet ds(drv->connection());
    ASSERT_TRUE(ds.Open(QStringLiteral("LISTE"), drv->sortKey(2), QString(), QStringLiteral("LISTE_index1")));
    EXPECT_EQ(ds.RecordCount(), 20000);
    EXPECT_EQ(ds.gelesenIds(), 0);
    ds.Last();
    for (int s = 0; s < 50; ++s) {
        ds.MoveBy(-50);
        for (int p = ds.pos(); p < ds.pos() + 50; ++p)
            ASSERT_EQ(ds.idAt(p), ref[size_t(p)]);
    }
    EXPECT_LE(ds.gelesenIds(), 3000);
    ASSERT_TRUE(ds.Locate(ref[10000]));
    EXPECT_EQ(ds.pos(), 10000);
    const qint64 vorher = ds.gelesenIds();
    for (int s = 0; s < 50; ++s) {
        ds.MoveBy(s % 2 ? 50 : -50);
        for (int p = ds.pos(); p < ds.pos() + 50; ++p)
            ASSERT_EQ(ds.idAt(p), ref[size_t(p)]);
    }
    EXPECT_LE(ds.gelesenIds() - vorher, 600);
    EXPECT_EQ(ds.gelesenKeysets(), 1);

    // Places asked for again and again (a search typed letter by letter) are answered from one read of the
    // keyset: after it no look-up reads an id, and every place is right.
    for (int i = 0; i < 3; ++i) {
        const size_t p = (size_t(i) * 7919 + 3000) % ref.size();
        ASSERT_EQ(ds.indexOf(ref[p]), int(p));
    }
    const qint64 danach = ds.gelesenIds();
    for (size_t p = 0; p < ref.size(); p += 97)
        ASSERT_EQ(ds.indexOf(ref[p]), int(p));
    EXPECT_EQ(ds.gelesenIds(), danach);
    EXPECT_EQ(ds.indexOf(999999), -1);
    EXPECT_EQ(ds.gelesenIds(), danach);
}

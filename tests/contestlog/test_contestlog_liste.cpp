// The QSO list of the contest log window on the browse panel: only the rows on the screen are read, a saved QSO
// becomes the current row without a walk of the log, and the column widths are kept per contest code.
#include "browse/BrowDataSet.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/contestlog_fenster_fixture.h"
#include "contestlog_fenster/ContestLogBrowCtrl.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "core/ToSetups.h"
#include "support/BrowListe.h"

#include <QTableView>
#include <gtest/gtest.h>

namespace {

TEST(LogSpalten, EachContestCodeKeepsItsWidthsInItsOwnArea)
{
    struct Fall
    {
        char16_t code;
        int key, spalte;
        int bereich; // 0 header, 1 WAGSpalten, 2 ClusterWAGSpalten, 3 XMASSpalten, -1 outside
        int offset;  // byte offset in the area
    };
    const Fall faelle[] = {
        {0, 1, 1, 0, 0},       {0, 7, 20, 0, 38},      {0, 1, 21, -1, 0},    {0, 1, 0, -1, 0},     {u'W', 1, 1, 1, 0},
        {u'W', 2, 3, 1, 24},   {u'W', 20, 10, 1, 398}, {u'W', 21, 1, -1, 0}, {u'W', 1, 11, -1, 0}, {255, 1, 1, 2, 0},
        {255, 10, 10, 2, 198}, {255, 11, 1, -1, 0},    {u'o', 1, 1, 3, 0},   {u'x', 3, 2, 3, 42},  {u'o', 0, 1, -1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.code) << " key " << f.key << " col " << f.spalte);
        ToSetupLayoutSpalten l;
        TContestKopf k;
        const QByteArray kopfVorher = k.bytes();
        const QChar code(f.code);
        EXPECT_EQ(logspalten::speichere(code, f.key, f.spalte, 0x1234, l, k), f.bereich >= 0);
        EXPECT_EQ(logspalten::gespeichert(code, f.key, f.spalte, l, k), f.bereich >= 0 ? 0x1234 : 0);
        auto steht = [&](const uint8_t* p, size_t n) {
            for (size_t i = 0; i < n; ++i)
                if (p[i] != 0) return int(i);
            return -1;
        };
        EXPECT_EQ(steht(l.WAGSpalten.data(), l.WAGSpalten.size()), f.bereich == 1 ? f.offset : -1);
        EXPECT_EQ(steht(l.ClusterWAGSpalten.data(), l.ClusterWAGSpalten.size()), f.bereich == 2 ? f.offset : -1);
        EXPECT_EQ(steht(l.XMASSpalten.data(), l.XMASSpalten.size()), f.bereich == 3 ? f.offset : -1);
        if (f.bereich == 0) {
            EXPECT_EQ(k.layoutBytes().i16(TContestKopf::Off::KopfSpalten_ + f.offset), 0x1234);
        } else {
            EXPECT_EQ(k.bytes(), kopfVorher);
        }
        // The little-endian 16-bit value (0x34 first).
        if (f.bereich == 1) EXPECT_EQ(l.WAGSpalten[size_t(f.offset)], 0x34);
    }
    // Widths are clamped to 0..32767.
    ToSetupLayoutSpalten l;
    TContestKopf k;
    logspalten::speichere(QChar(u'W'), 1, 1, 70000, l, k);
    EXPECT_EQ(logspalten::gespeichert(QChar(u'W'), 1, 1, l, k), 32767);
    logspalten::speichere(QChar(u'W'), 1, 1, -5, l, k);
    EXPECT_EQ(logspalten::gespeichert(QChar(u'W'), 1, 1, l, k), 0);
}

TEST(LogSpalten, ScreenWidthIsConvertedScaledAndNeverBelowTwo)
{
    const auto doppelt = [](int w) { return 2 * w; };
    EXPECT_EQ(logspalten::schirmBreite(41, 1.25, doppelt), 103);
    EXPECT_EQ(logspalten::schirmBreite(41, 1.0, nullptr), 41);
    EXPECT_EQ(logspalten::schirmBreite(0, 1.0, doppelt), 100); // nothing stored
    EXPECT_EQ(logspalten::schirmBreite(1, 1.0, nullptr), 100);
    EXPECT_EQ(logspalten::schirmBreite(2, 1.0, nullptr), 2);
    EXPECT_EQ(logspalten::schirmBreite(1, 0.4, doppelt), 100); // rounds to 1
}

class ContestLogListeTest : public ContestLogFensterTest
{
protected:
    void oeffne()
    {
        kopfUndRegeln(QLatin1Char('o'), 1, rec, QDate(2024, 6, 1));
        fenster_ =
            std::make_unique<TContestLogStd>(ContestLogUmgebung{&rec, kopfDb.get(), zusDb.get(), [this] { return uhr; },
                                                                [](TContLogAlle& r) { testRegelnEinrichten(r); }},
                                             0);
        fenster_->preeingabe(0, false);
    }
    int bloecke() const { return fenster_->controls().BrowLogbuch->gridCtrl()->dataSet().gelesenBloecke(); }
};

// Opening reads the keyset and the rows the grid shows, not the whole log; a QSO saved later joins the keyset at
// its place (the keyset is not read again), is read with the block it falls in and becomes the current row.
TEST_F(ContestLogListeTest, OpensWithOnlyTheRowsOnTheScreenAndStandsOnANewQSO)
{
    constexpr int kQSOs = 2500; // 50 blocks of rows
    for (int i = 0; i < kQSOs; ++i)
        speichere(QStringLiteral("DL%1AA").arg(i), 45000, 3600 + i * 20, 'k', QStringLiteral("SSB"), i + 1);
    oeffne();
    fenster_->resize(1000, 640);
    QTableView* g = fenster_->listeAnzeige();
    ASSERT_NE(g, nullptr);
    (void)g->grab(); // paints the rows on the screen
    ThpBrow* b = fenster_->controls().BrowLogbuch;
    EXPECT_EQ(browliste::zeilen(b), kQSOs);
    EXPECT_EQ(browliste::aktuelleZeile(b), kQSOs - 1);
    EXPECT_EQ(browliste::zelle(b, kQSOs - 1, 3), QStringLiteral("DL2499AA"));
    // The rows on the screen, read again after each refresh of the opening: a handful of blocks, not 50.
    EXPECT_LE(bloecke(), 8) << "rows of the whole log were read";
    // A QSO of an earlier time: in date and time order it falls into the first rows.
    const int32_t neu = speichere(QStringLiteral("DK0NEU"), 45000, 60, 'k', QStringLiteral("SSB"), kQSOs + 1);
    const int vorher = bloecke();
    const int keysets = b->gridCtrl()->dataSet().gelesenKeysets();
    fenster_->ZeigeNeueQSOs();
    (void)g->grab();
    EXPECT_EQ(browliste::zeilen(b), kQSOs + 1);
    EXPECT_EQ(fenster_->aktuelleRef(), neu);
    EXPECT_EQ(browliste::zelle(b, browliste::aktuelleZeile(b), 3), QStringLiteral("DK0NEU"));
    EXPECT_LE(bloecke() - vorher, 3);
    EXPECT_EQ(b->gridCtrl()->dataSet().gelesenKeysets(), keysets) << "the log's keyset was read again";
}

// A column width set by the operator is kept in the log's header and shown again when the log is opened anew.
TEST_F(ContestLogListeTest, ColumnWidthsAreKeptInTheHeaderAcrossOpenings)
{
    speichere(QStringLiteral("DL1ABC"), 45000, 3600, 'k', QStringLiteral("SSB"), 1);
    oeffne();
    QTableView* g = fenster_->listeAnzeige();
    ASSERT_GT(g->model()->columnCount(), 4);
    g->setColumnWidth(3, 321);
    fenster_->DoFormCloseOderHide();
    fenster_.reset();
    EXPECT_GT(logspalten::gespeichert(QChar(), 1, 4, ToSetupLayoutSpalten(), kopfDb->neuRecContestKopf), 1);
    oeffne();
    EXPECT_EQ(fenster_->listeAnzeige()->columnWidth(3), 321);
}

} // namespace

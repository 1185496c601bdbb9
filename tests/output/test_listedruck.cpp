// The range iterator over a test table and the list print into a PDF file, read back with pdftotext.
#include "browse/browse_fixture.h"

#include "core/Messages.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "output/PrintSS.h"
#include "output/ToolsFkt.h"
#include "output/ToolsListeDruck.h"
#include "output/ZDVonBis.h"
#include "platform/VclPrinter.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "ui/Messages.h"
#include "ui/hpBitBtn.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <optional>

namespace {

// Runs f once, from a zero-delay timer, after control returns to the event loop; in these tests
// that is inside the modal dialog's own loop. The active modal widget must be a T, or the test
// fails there; the ASSERT returns from the lambda only.
template <class T> void beimZeigen(std::function<void(T&)> f)
{
    QTimer::singleShot(0, [f] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        f(*w);
    });
}

// The browse window as the iterator and the print see it: rows built from the table, marks kept here.
class TestBrow : public TZDBrowse
{
public:
    TestBrow(TdbBase* db, std::function<QString(qint64)> zeile) : m_db(db), m_zeile(std::move(zeile)) {}
    bool markiert() override { return !marken.empty(); }
    // Resets the position so that every walk starts again at the first mark; with no marks it
    // reports none.
    bool markiertErste() override
    {
        m_pos = 0;
        return !marken.empty();
    }
    // The marks are walked in the order of marken, not in table order; this is why marks 7 and 2
    // print as DL00007, DL00002.
    bool markiertNaechste() override { return ++m_pos < marken.size(); }
    // Indexes marken without a check, so it is only valid after markiertErste returned true and
    // before markiertNaechste returned false.
    bool markiertLaden() override { return m_db->reloadRef(marken[m_pos]); }
    // Without marks, the reference comes from the table's current work row; with marks, it is the
    // current mark.
    qint64 tabellenRef() override { return marken.empty() ? m_db->getWorkRefNr() : marken[m_pos]; }
    int keyNr() override { return key; }
    QString baueZeile(qint64 ref) override { return m_zeile(ref); }
    // Only counts the calls; MarkedRows expects exactly one, after the iterator is destroyed.
    void aktualisiere() override { ++aktualisiert; }
    bool detailAnsicht() override { return detail; }
    int spaltenAnzahl() override { return int(breiten.size()); }
    // i must be below spaltenAnzahl, because breiten is indexed without a check.
    int spaltenBreite(int i) override { return breiten[size_t(i)]; }
    // value() gives an empty title for an index past the list.
    QString spaltenTitel(int i) override { return titel.value(i); }
    // These 8 points and 96 dpi, with the print font of 10 points, give the scaled widths checked
    // in PrintsHeadTitlesAndRowsWithScreenWidths.
    double schriftPunkte() override { return 8; }
    int bildschirmDpi() override { return 96; }

    std::vector<qint64> marken;
    int key = 2; // Call,Nr
    bool detail = true;
    // Screen widths in pixels, one for each column. ZeroWidthColumns sets all three to 0.
    std::vector<int> breiten{100, 100, 100};
    QStringList titel{QStringLiteral("Rufzeichen"), QStringLiteral("Name"), QStringLiteral("Nummer")};
    int aktualisiert = 0;

private:
    TdbBase* m_db;
    std::function<QString(qint64)> m_zeile;
    // The shared cursor into marken for markiertErste, markiertNaechste, markiertLaden and
    // tabellenRef.
    size_t m_pos = 0;
};

// Ranges of the test table's own kind: the call as text, the number as number.
class ListeVonBis : public TZDVonBis
{
public:
    // The list name "Testliste" shows up in the printed head as "Testliste  (DL1TAV)".
    ListeVonBis(TZDBrowse* b, TdbBase* db, std::function<QString(qint64, int)> feld)
        : TZDVonBis(b, nullptr, db, QStringLiteral("Testliste")), m_feld(std::move(feld))
    {
    }
    // Text bounds are compared with column 0, the call.
    QString GetStrWert(qint64 ref) override { return m_feld(ref, 0); }
    // Number bounds read column 2 (Nr). toInt gives 0 when the text is not a number.
    int GetLongWert(qint64 ref) override { return m_feld(ref, 2).toInt(); }

private:
    std::function<QString(qint64, int)> m_feld;
};

// Each test gets a PDF file in the fixture's folder, a printer that logs every text it draws with
// its x position, a TPrintSS installed as the global, the own call DL1TAV and ten rows.
class ListeDruck : public BrowseFixture
{
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        pdf = dir.filePath(QStringLiteral("liste.pdf"));
        vcl::Printer().setPrinters({QStringLiteral("PDF")});
        vcl::Printer().setPdfAusgabe(pdf);
        vcl::Printer().resetToDriverDefaults();
        // With logging on, xVon can find where each text was drawn. It is cleared so the log
        // starts empty for each test.
        vcl::Printer().protokolliere = true;
        vcl::Printer().protokoll.clear();
        ps = std::make_unique<TPrintSS>();
        // Held in an optional so that TearDown can remove the global before the base fixture tears
        // down.
        psGlobal.emplace(oPrintSS, ps.get());
        // A 10 point print font over the 8 point grid font is what makes the widths differ from
        // the screen widths.
        ps->DruckFSize = 10;
        setups.GlobCall_ = QStringLiteral("DL1TAV");
        // Ten rows. The tests expect their calls to be DL00001 to DL00010 in key 2 order.
        fuelle(10);
        // Row text is "Call;Name;Nr". lauf keeps only the part before the first semicolon.
        brow = std::make_unique<TestBrow>(db.get(), [this](qint64 ref) {
            return feld(ref, 0) + QLatin1Char(';') + feld(ref, 1) + QLatin1Char(';') + feld(ref, 2);
        });
    }
    void TearDown() override
    {
        // Closes a job that a failing test left open, so the next test does not start inside one.
        if (vcl::Printer().Printing()) vcl::Printer().EndDoc();
        vcl::Printer().protokolliere = false;
        vcl::Printer().setPdfAusgabe(QString());
        // Removes the print global and the browse object before the base fixture tears down the
        // table they refer to.
        psGlobal.reset();
        brow.reset();
        BrowseFixture::TearDown();
    }
    // Column 0 Call, 1 Name, 2 Nr of a row.
    QString feld(qint64 ref, int spalte)
    {
        // spalte must be 0, 1 or 2, because it indexes this array directly.
        static const char* namen[] = {"Call", "Name", "Nr"};
        sqlite3_stmt* st = con().prepare(
            QStringLiteral("SELECT %1 FROM LISTE WHERE hrowID = %2;").arg(QLatin1String(namen[spalte])).arg(ref));
        QString r;
        // Only the first result row is read. An unknown ref yields an empty string.
        if (sqlite3_step(st) == SQLITE_ROW)
            r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_reset(st);
        return r;
    }
    // Each call builds a fresh iterator, so test cases don't share range settings or position.
    std::unique_ptr<ListeVonBis> iterator()
    {
        return std::make_unique<ListeVonBis>(brow.get(), db.get(), [this](qint64 r, int s) { return feld(r, s); });
    }
    // The walk as the list print drives it: the calls of the printed rows and the code that ended it.
    std::pair<QStringList, int> lauf(TZDVonBis& zd)
    {
        QStringList gedruckt;
        // Stays -1 when Erste finds no row at all.
        int letzter = -1;
        bool ok = zd.Erste();
        while (ok) {
            TZDZeile z;
            letzter = zd.Check(z);
            // Only a printed row moves the walk on with Naechste.
            if (letzter == TZDVonBis::eDrucken) {
                gedruckt << z.Row.section(QLatin1Char(';'), 0, 0);
                ok = zd.Naechste();
            } else {
                // A skipped row continues the loop with Check alone, without Naechste. Any other
                // code, such as eBereichEnde or eUebersprungenEnde, ends the walk and is returned.
                ok = letzter == TZDVonBis::eUebersprungen;
            }
        }
        return {gedruckt, letzter};
    }
    QStringList pdfSeiten() const
    {
        // Without pdftotext this returns an empty list. The caller skips the PDF checks in that
        // case.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
        QProcess p;
        // -layout keeps the columns side by side, and "-" sends the text to standard output.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
        // Text ending in a form feed leaves an empty last piece. Dropping it makes a one-page PDF
        // count as 1.
        if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) seiten.removeLast();
        return seiten;
    }
    int xVon(const QString& text) const
    {
        // Finds the first logged draw with exactly this text, or returns -1 if that text was never
        // drawn.
        for (const auto& t : vcl::Printer().protokoll)
            if (t.text == text) return t.x;
        return -1;
    }

    QString pdf;
    std::unique_ptr<TPrintSS> ps;
    std::optional<ScopedGlobal<TPrintSS*>> psGlobal;
    ToSetups setups;
    // Declared after setups, so it is destroyed first and never points to a destroyed object.
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    std::unique_ptr<TestBrow> brow;
};

QString call(int i)
{
    // Zero-padded to five digits, for example 3 gives DL00003.
    return QStringLiteral("DL%1").arg(i, 5, 10, QLatin1Char('0'));
}

QStringList calls(int von, int bis)
{
    QStringList l;
    // Both ends are inclusive; von greater than bis gives an empty list.
    for (int i = von; i <= bis; ++i)
        l << call(i);
    return l;
}

} // namespace

TEST_F(ListeDruck, RangesOfTextAndNumberEndOrSkip)
{
    struct Fall
    {
        const char* name;
        enumVonBis typ;
        QString von, bis;
        int vlong = 0, blong = 0;
        bool bisAbbruch = false, vonSprung = false;
        QStringList erwartet;
        int ende;
    };
    // Example: with the number range 0 to 2 and end at bound, rows 1 and 2 print, then row 3 ends
    // the walk with eBereichEnde. With the range 4 to 6 without it, rows 7 to 10 are skipped up to
    // the end, giving eUebersprungenEnde.
    const Fall faelle[] = {
        {"text, end at the upper bound", eVonBisString, call(3), call(5), 0, 0, true, true, calls(3, 5),
         TZDVonBis::eBereichEnde},
        {"text, rows above skipped to the end", eVonBisString, call(3), call(5), 0, 0, false, true, calls(3, 5),
         TZDVonBis::eUebersprungenEnde},
        {"text, no jump: rows below skipped", eVonBisString, call(8), QString(), 0, 0, false, false, calls(8, 10),
         TZDVonBis::eDrucken},
        {"number", eVonBisLong, {}, {}, 4, 6, false, false, calls(4, 6), TZDVonBis::eUebersprungenEnde},
        {"number, end at the upper bound",
         eVonBisLong,
         {},
         {},
         0,
         2,
         true,
         false,
         calls(1, 2),
         TZDVonBis::eBereichEnde},
        {"no range", eVonBisNone, {}, {}, 0, 0, false, false, calls(1, 10), TZDVonBis::eDrucken},
    };
    for (const Fall& f : faelle) {
        auto zd = iterator();
        zd->VBTyp = f.typ;
        zd->VStr = f.von;
        zd->BStr = f.bis;
        zd->Vlong = f.vlong;
        zd->BLong = f.blong;
        // 7 is the length of a call such as DL00003.
        zd->Laenge = 7;
        zd->BisAbbruch = f.bisAbbruch;
        zd->VonSprung = f.vonSprung;
        const auto [gedruckt, ende] = lauf(*zd);
        EXPECT_EQ(gedruckt, f.erwartet) << f.name;
        EXPECT_EQ(ende, f.ende) << f.name;
    }
}

TEST_F(ListeDruck, DateRangeWithTheBaseValuesSkipsEveryRow)
{
    // This uses the base class, not ListeVonBis, so its own value reads apply here rather than
    // feld.
    TZDVonBis zd(brow.get(), nullptr, db.get(), QStringLiteral("Liste"));
    zd.VBTyp = eVonBisDate;
    // Only the lower date is set, parsed in the VDefDatum format. The test expects all ten rows to
    // be skipped.
    zd.VDate = ToDates::current().DateStringToDate(QStringLiteral("01.01.2026"), VDefDatum);
    const auto [gedruckt, ende] = lauf(zd);
    EXPECT_TRUE(gedruckt.isEmpty());
    EXPECT_EQ(ende, TZDVonBis::eUebersprungenEnde);
}

TEST_F(ListeDruck, MarkedRowsArePrintedInTheirOrderWithoutBounds)
{
    // refs is ordered by Nr, so refs[6] is the row of DL00007 and refs[1] is the row of DL00002.
    const std::vector<qint64> refs = referenz(QStringLiteral("Nr"));
    brow->marken = {refs[6], refs[1]};
    {
        auto zd = iterator();
        // MitSelect is already set at construction, because marks exist before the iterator is
        // built.
        EXPECT_TRUE(zd->MitSelect);
        zd->VBTyp = eVonBisString;
        zd->VStr = call(9); // would exclude both rows
        const auto [gedruckt, ende] = lauf(*zd);
        EXPECT_EQ(gedruckt, (QStringList{call(7), call(2)}));
        EXPECT_EQ(ende, TZDVonBis::eDrucken);
    }
    EXPECT_EQ(brow->aktualisiert, 1); // the window is redrawn when the iterator goes
}

TEST_F(ListeDruck, UpperKeyEndsTheWalkBeforeTheRowIsBuilt)
{
    // The key text of the fourth row, cut after its first characters, is an upper bound in key form.
    auto zd = iterator();
    // Moves to the fourth row in key order, so that its key text can be read from key 2.
    ASSERT_TRUE(zd->Erste());
    for (int i = 1; i < 4; ++i)
        ASSERT_TRUE(zd->Naechste());
    const QString k = db->getCurrentKeyStr(2);
    ASSERT_TRUE(k.startsWith(call(4))) << k.toStdString();
    auto zd2 = iterator();
    // The upper bound is the bare call, shorter than the full key text of row 4.
    zd2->HKey = call(4);
    const auto [gedruckt, ende] = lauf(*zd2);
    EXPECT_EQ(gedruckt, calls(1, 4)); // a key that begins with exactly the bound is still printed
    EXPECT_EQ(ende, TZDVonBis::eBereichEnde);
}

TEST_F(ListeDruck, PrintsHeadTitlesAndRowsWithScreenWidths)
{
    auto zd = iterator();
    zd->VBTyp = eVonBisString;
    zd->FrageName = QStringLiteral("Call");
    zd->VStr = call(3);
    zd->BStr = call(5);
    zd->Laenge = 7;
    zd->BisAbbruch = true;
    zd->VonSprung = true;
    // Row 4 gets an empty name, to check that the Nr cell after it keeps its column.
    sql(QStringLiteral("UPDATE LISTE SET Name = '' WHERE Nr = 4;"));
    std::vector<std::pair<int, QString>> fortschritt;
    TToolsListeDruckFkt fkt;
    ASSERT_TRUE(fkt.DruckeListe(
        *zd,
        [&](enumListendruckFortschritt m, const QString& z, bool&) {
            // Keeps every progress message with its text. Index 1 is the first printed row.
            fortschritt.push_back({m, z});
        },
        true));
    // Print font 10 pt over grid font 8 pt at 600 printer and 96 screen pixels per inch: 100 pixels print 710.
    EXPECT_EQ(fkt.spalten[1], 710);
    EXPECT_EQ(fkt.spalten[3], 710);
    // spalten is read from index 1 here. Index 4, after the third column, is expected to be 0.
    EXPECT_EQ(fkt.spalten[4], 0);
    ASSERT_GE(fortschritt.size(), 5u);
    EXPECT_EQ(fortschritt.front().first, eListendruckFInit);
    EXPECT_EQ(fortschritt.back().first, eListendruckFEnd);
    // The first row in the range, DL00003, with its name and number as built by baueZeile.
    EXPECT_EQ(fortschritt[1], (std::pair<int, QString>{eListendruckFProgress2, call(3) + QStringLiteral(";Öztürk;3")}));
    EXPECT_FALSE(vcl::Printer().Printing());

    // Columns 10 printer pixels apart; an empty value leaves its cell blank, the next keeps its place.
    const int l = ps->getLRandPix();
    EXPECT_EQ(xVon(QStringLiteral("Rufzeichen")), l);
    // Each column step is 710 print pixels plus a 10 pixel gap, so 720. Nummer starts at 2 × 720 =
    // 1440.
    EXPECT_EQ(xVon(QStringLiteral("Name")), l + 720);
    EXPECT_EQ(xVon(QStringLiteral("Nummer")), l + 1440);
    int nr4 = -1;
    for (const auto& t : vcl::Printer().protokoll)
        if (t.text == QLatin1String("4")) nr4 = t.x;
    // The last "4" drawn is row 4's Nr, still at the third column's x even though its name is
    // blank.
    EXPECT_EQ(nr4, l + 1440);

    // The head as drawn: title with the own call, the range, on the first page only.
    EXPECT_EQ(xVon(QStringLiteral("Testliste  (DL1TAV)")), l);
    EXPECT_EQ(xVon(QStringLiteral("Call  DL00003-DL00005")), l);
    const QStringList seiten = pdfSeiten();
    // The check comes after the drawn-text checks, so those still run without pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    ASSERT_EQ(seiten.size(), 1);
    const QString& s = seiten[0];
    // pdftotext gives runs of blanks as one.
    EXPECT_TRUE(s.contains(QStringLiteral("Testliste (DL1TAV)"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("Call DL00003-DL00005")));
    EXPECT_TRUE(s.contains(QStringLiteral("Seite")));
    for (const QString& c : calls(3, 5))
        EXPECT_TRUE(s.contains(c)) << c.toStdString();
    // DL00002 and DL00006 lie just outside the range and must not appear.
    EXPECT_FALSE(s.contains(call(2)));
    EXPECT_FALSE(s.contains(call(6)));
}

TEST_F(ListeDruck, ZeroWidthColumnsPrintTwoHundredPixelsWide)
{
    brow->breiten = {0, 0, 0};
    auto zd = iterator();
    TToolsListeDruckFkt fkt;
    // An empty progress callback is accepted.
    ASSERT_TRUE(fkt.DruckeListe(*zd, {}, false));
    EXPECT_EQ(fkt.spalten[1], 200);
    EXPECT_EQ(fkt.spalten[3], 200);
    // Zero widths become 200. Nummer is then at 2 × (200 + 10) = 420.
    EXPECT_EQ(xVon(QStringLiteral("Nummer")), ps->getLRandPix() + 420);
}

TEST_F(ListeDruck, CancelStopsBeforeTheNextRowAndEndsTheJob)
{
    auto zd = iterator();
    int zeilen = 0;
    TToolsListeDruckFkt fkt;
    ASSERT_TRUE(fkt.DruckeListe(
        *zd,
        [&](enumListendruckFortschritt m, const QString&, bool& abbruch) {
            // Cancels at the third row's progress message, so rows 1 and 2 are drawn and row 3 is
            // not.
            if (m == eListendruckFProgress2 && ++zeilen == 3) abbruch = true;
        },
        false));
    // The job is ended even when the print is cancelled.
    EXPECT_FALSE(vcl::Printer().Printing());
    EXPECT_NE(xVon(call(2)), -1);
    EXPECT_EQ(xVon(call(3)), -1); // the row about to be printed is not
}

TEST_F(ListeDruck, OnlyTheDetailViewPrints)
{
    ToMessagesRecorder meldungen;
    brow->detail = false;
    auto zd = iterator();
    TToolsListeDruckFkt fkt;
    // Without the detail view the print refuses. One message captioned "Drucken" is shown and
    // nothing is drawn.
    EXPECT_FALSE(fkt.DruckeListe(*zd, {}, false));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].caption, QStringLiteral("Drucken"));
    EXPECT_TRUE(vcl::Printer().protokoll.empty());
}

TEST_F(ListeDruck, DialogPrintsTheRangeAndKeepsItsLabelAcrossRuns)
{
    auto zd = iterator();
    zd->VBTyp = eVonBisLong;
    zd->FrageName = QStringLiteral("Nummer");
    TToolsFkt tools;
    // DoListeDruck needs the TToolsFkt global.
    ScopedGlobal<TToolsFkt*> toolsGlobal(oToolsFkt, &tools);
    ToMessagesRecorder meldungen;
    // Two runs with the same iterator: the label and the result must be the same both times.
    for (int lauf = 0; lauf < 2; ++lauf) {
        vcl::Printer().protokoll.clear();
        bool geprueft = false;
        beimZeigen<TToolsListeDruckForm>([&](TToolsListeDruckForm& f) {
            EXPECT_EQ(f.ldruckbereich->text(), QStringLiteral("Auswahlbereich : Nummer"));
            EXPECT_TRUE(f.eVon->isVisibleTo(&f));
            EXPECT_FALSE(f.dvon->isVisibleTo(&f));
            // A bound that is no number: said, nothing printed, the dialog stays.
            f.eVon->setText(QStringLiteral("x"));
            f.btnendepv4->Click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(vcl::Printer().protokoll.empty());
            f.eVon->setText(QStringLiteral("8"));
            // An empty upper bound leaves the range open at the top, so rows 8 to 10 print.
            f.eBis->setText(QString());
            f.btnendepv4->Click();
            geprueft = true;
        });
        EXPECT_TRUE(tools.DoListeDruck(3, zd.get()));
        EXPECT_TRUE(geprueft);
        // The lower bound typed into the dialog ends up in the iterator's Vlong.
        EXPECT_EQ(zd->Vlong, 8);
        EXPECT_EQ(xVon(call(7)), -1);
        EXPECT_NE(xVon(call(8)), -1);
        EXPECT_NE(xVon(call(10)), -1);
    }
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
}

TEST_F(ListeDruck, AStopRequestDoesNotOutliveItsRunInAKeptDialog)
{
    setups.preloadschecked = true;
    auto zd = iterator();
    // One controller is kept across both Execute calls, so the second run reuses the dialog of the
    // first.
    TToolsListeDruckCtrl ctrl(3, zd.get());
    // First run: cancel is pressed while it prints; the run stops and the dialog closes with OK.
    beimZeigen<TToolsListeDruckForm>([](TToolsListeDruckForm& f) {
        EXPECT_EQ(f.lalle->text(), QStringLiteral("Druck der angezeigten Liste"));
        EXPECT_TRUE(f.lalle->isVisibleTo(&f));
        // The cancel click is queued with f as context, so it runs from the event loop after the
        // OK click has started the run. Row 1 is then expected to be undrawn.
        QTimer::singleShot(0, &f, [&f] { f.btnabbruchpv4->Click(); });
        f.btnendepv4->Click();
    });
    EXPECT_TRUE(ctrl.Execute());
    EXPECT_EQ(xVon(call(1)), -1);
    EXPECT_FALSE(vcl::Printer().Printing());
    ASSERT_NE(ctrl.Form, nullptr); // kept
    // Second run in the kept dialog: every row again.
    vcl::Printer().protokoll.clear();
    // The second run has no cancel. Rows 1 and 10 must both be drawn, so the earlier stop request
    // did not carry over.
    beimZeigen<TToolsListeDruckForm>([](TToolsListeDruckForm& f) { f.btnendepv4->Click(); });
    EXPECT_TRUE(ctrl.Execute());
    EXPECT_NE(xVon(call(1)), -1);
    EXPECT_NE(xVon(call(10)), -1);
}

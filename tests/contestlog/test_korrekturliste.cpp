// The correction list: key ranges of its three variants and the column widths kept in the header.
#include "contestlog_fenster/KorrekturListe.h"
#include "contestlog_fenster/LogFkt.h"
#include "core/ToStrings.h"

#include <gtest/gtest.h>

using namespace korrektur;

// Each of the three variants is pinned to a key number, a lower and an upper bound, and a caption.
// The whole log runs on key 13, the call search on key 2 and the band list on key 8.
TEST(KorrekturListe, KeyRangeAndCaptionOfEachVariant)
{
    // The whole log's bounds are built with the current ToStrings' int2link, so the test holds
    // whatever text int2link gives for 1 and 999999999.
    const ToStrings& s = ToStrings::current();
    // No band is passed here, and the expected bounds of this variant hold no band character.
    const Schluessel log = schluesselFuer(Variante::GanzesLog, QChar(), false);
    EXPECT_EQ(log.key, 13);
    EXPECT_EQ(log.von, s.int2link(1, false));
    EXPECT_EQ(log.bis, s.int2link(999999999, false));
    // The call search starts at "A" and has an empty upper bound, so the range is open at its top.
    const Schluessel suche = schluesselFuer(Variante::CallSuche, QChar(), false);
    EXPECT_EQ(suche.key, 2);
    EXPECT_EQ(suche.von, QStringLiteral("A"));
    EXPECT_TRUE(suche.bis.isEmpty());
    // The band character 'd' becomes both bounds, so the range covers that band alone.
    const Schluessel band = schluesselFuer(Variante::Band, QLatin1Char('d'), false);
    EXPECT_EQ(band.key, 8);
    EXPECT_EQ(band.von, QStringLiteral("d"));
    EXPECT_EQ(band.bis, QStringLiteral("d"));
    EXPECT_EQ(titel(Variante::GanzesLog), QStringLiteral("QSO - Liste (ändern mit Eingabetaste oder Doppelklick)"));
    // The call search has no caption of its own; only the band list's caption differs.
    EXPECT_EQ(titel(Variante::CallSuche), titel(Variante::GanzesLog));
    EXPECT_EQ(titel(Variante::Band), QStringLiteral("Band - Log (Ändern mit Eingabetaste oder Doppelklick)"));
}

// Entry i must take the width of grid column fest + i - 1. The number of entries written is
// min(20, spalten - fest), and never below 0. For example, 25 columns with 1 fixed write all 20
// entries, 5 with 1 write 4, and 0 with 2 write none.
TEST(KorrekturListe, ColumnWidthsStayWithinTheTwentyEntriesAndTheGrid)
{
    struct Fall
    {
        // spalten is the grid's column count, fest the leading columns skipped, and geschrieben
        // the number of entries expected to change.
        int spalten, fest, geschrieben;
    };
    for (const Fall& f :
         {Fall{25, 1, 20}, Fall{21, 0, 20}, Fall{5, 1, 4}, Fall{3, 0, 3}, Fall{1, 1, 0}, Fall{0, 2, 0}}) {
        TContestKopf k;
        // Every entry is preset to 7, so an untouched entry stands apart from a written one, which
        // is 100 or more. Entries sit 2 bytes apart from KopfSpalten_, so the 20 of them span 40
        // bytes.
        for (int i = 1; i <= kSpalten; ++i)
            k.layoutBytes().setI16(TContestKopf::Off::KopfSpalten_ + (i - 1) * 2, 7);
        // The whole header is taken before the call, to prove below that only the 40 entry bytes
        // change.
        const QByteArray vorher = k.bytes();
        // hoechste stays -1 if the grid is never asked for a width.
        int hoechste = -1;
        speichereSpaltenbreiten(
            k,
            [&](int col) {
                hoechste = std::max(hoechste, col);
                // The width returned encodes the column asked for, so each stored entry shows
                // which column it came from.
                return 100 + col;
            },
            f.spalten, f.fest);
        // The grid must never be asked for a column at or past its count. For 1 column with 1
        // fixed, no column may be asked at all beyond index 0.
        EXPECT_LT(hoechste, f.spalten) << f.spalten << '/' << f.fest;
        // For example, with 5 columns and 1 fixed, entry 1 holds 101 and entry 4 holds 104, while
        // entries 5 to 20 keep 7.
        for (int i = 1; i <= kSpalten; ++i)
            EXPECT_EQ(spaltenBreite(k, i), i <= f.geschrieben ? 100 + f.fest + i - 1 : 7)
                << f.spalten << '/' << f.fest << " #" << i;
        // Nothing outside the 20 entries is touched.
        EXPECT_EQ(k.bytes().left(TContestKopf::Off::KopfSpalten_), vorher.left(TContestKopf::Off::KopfSpalten_));
        // These bytes lie after the 20 two-byte entries.
        EXPECT_EQ(k.bytes().mid(TContestKopf::Off::KopfSpalten_ + 40),
                  vorher.mid(TContestKopf::Off::KopfSpalten_ + 40));
    }
    TContestKopf k;
    // Entries are numbered 1 to 20; 0 and 21 lie outside and read as 0.
    EXPECT_EQ(spaltenBreite(k, 0), 0);
    EXPECT_EQ(spaltenBreite(k, 21), 0);
    // On the screen: converted, times the list's scale, rounded; nothing stored gives 0 (the caption rule).
    k.layoutBytes().setI16(TContestKopf::Off::KopfSpalten_ + 2, 41);
    const auto doppelt = [](int w) { return 2 * w; };
    // 41 doubles to 82, and 82 × 1.25 = 102.5, which rounds to 103.
    EXPECT_EQ(spaltenBreiteSchirm(k, 2, 1.25, doppelt), 103);
    // At scale 1.0 the doubled width 82 comes through unchanged.
    EXPECT_EQ(spaltenBreiteSchirm(k, 2, 1.0, doppelt), 82);
    // Entry 1 holds nothing, so the result is 0 even with a converter and a scale.
    EXPECT_EQ(spaltenBreiteSchirm(k, 1, 1.25, doppelt), 0);
    // An entry out of range gives 0 on the screen as well.
    EXPECT_EQ(spaltenBreiteSchirm(k, 21, 1.25, doppelt), 0);
}

// Fields are split on ';' and trimmed, and each one keeps its position in the split as its cell
// number. The empty third field is dropped, so Call still gets zelle3, and the trailing blank
// field is dropped too.
TEST(KorrekturListe, EveryColumnIsACellOfTheRowText)
{
    EXPECT_EQ(zellenFelder(QStringLiteral("Nr ; Datum ;;Call   ;") + QString(20, QLatin1Char(' '))),
              QStringLiteral("Nr:zelle0;Datum:zelle1;Call:zelle3"));
    // Only a name starting with "zelle" and followed by a number gives an index; anything else
    // gives -1.
    EXPECT_EQ(zellenIndex(QStringLiteral("zelle3")), 3);
    EXPECT_EQ(zellenIndex(QStringLiteral("Datum")), -1);
    EXPECT_EQ(zellenIndex(QStringLiteral("zellex")), -1);
    // The QChar(1) in front of the first cell is not part of cell 0, and the cells come back
    // trimmed.
    const QString zeile = QChar(1) + QStringLiteral("  1; 06.06.26; 01:00; DL1ABC  ");
    EXPECT_EQ(zeilenZelle(zeile, 0), QStringLiteral("1"));
    EXPECT_EQ(zeilenZelle(zeile, 3), QStringLiteral("DL1ABC"));
    // A cell number past the last cell gives a null QString.
    EXPECT_EQ(zeilenZelle(zeile, 9), QString());
}

#include "browse/BrowDBGridCtrl.h"
#include "browse/hpBrow.h"
#include "contest/contlog_fixture.h"

#include <QTest>

namespace {

// The fixture selects header nummer and stores two QSOs on bands 'd' and 'f'. It then wires the
// window's environment to handlers that record calls instead of opening dialogs.
class KorrekturFensterTest : public ContLogTest
{
protected:
    void SetUp() override
    {
        ContLogTest::SetUp();
        ASSERT_TRUE(kopfDb->FindeNr(nummer));
        speichere(QStringLiteral("DL1ABC"), tagNr(2026, 6, 6), 3600, 'd', QStringLiteral("CW"), 1, 1, 1);
        speichere(QStringLiteral("OK2XY"), tagNr(2026, 6, 6), 7200, 'f', QStringLiteral("SSB"), 2, 1, 1);
        // u points at this fixture's rec and kopfDb, so every window built from u must be gone
        // before the fixture is.
        u.rec = &rec;
        u.kopf = kopfDb.get();
        // Each change request is recorded by the data reference it was made for.
        u.aendern = [this](qint64 ref) { geaendert << ref; };
        // Deletion is recorded and reported as done; a later test swaps in a handler that throws.
        u.loeschen = [this](qint64 ref) {
            geloescht << ref;
            return true;
        };
        // The small call search is counted, and the search form's own result is returned without
        // showing the form.
        u.sucheKlein = [this](TSucheQE_& f) {
            ++suchen;
            return f.result();
        };
    }
    TContestRec rec;
    TKorrekturstd::Umgebung u;
    QList<qint64> geaendert, geloescht;
    int suchen = 0;
};

TEST_F(KorrekturFensterTest, TheThreeVariantsOpenOnTheirKeys)
{
    QChar gewaehlt;
    // The band chooser here keeps the band it was preselected with and returns a null QChar, so
    // the window must fall back to that preselection.
    u.bandWahl = [&](QChar vorwahl) {
        gewaehlt = vorwahl;
        return QChar(); // closed without a choice: the preselected band stays
    };
    const struct
    {
        Variante v;
        int key;
        const char* bild;
    } faelle[] = {{Variante::GanzesLog, 13, "log"}, {Variante::CallSuche, 2, "suche"}, {Variante::Band, 8, "band"}};
    for (const auto& f : faelle) {
        // Every variant is passed band 'd', but only the band list uses it as its low key.
        TKorrekturstd w(u, f.v, QLatin1Char('d'));
        EXPECT_EQ(w.Brow->GetCurrentKeyNr(), f.key);
        EXPECT_EQ(w.windowTitle(), titel(f.v));
        // The counter is reset after each window, so each window's check sees only its own
        // searches.
        EXPECT_EQ(suchen, f.v == Variante::CallSuche ? 1 : 0); // the search list starts with the small call search
        suchen = 0;
        if (f.v == Variante::Band) {
            EXPECT_EQ(gewaehlt, QLatin1Char('d'));
            EXPECT_EQ(w.Brow->LowKey(), QStringLiteral("d"));
        }
        w.resize(700, 300);
        w.show();
        QCoreApplication::processEvents();
        // A screenshot is saved only when TAVREL_SCREENSHOTS is set.
        if (qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS"))
            w.grab().save(QStringLiteral("/tmp/h27_korrektur_%1.png").arg(QLatin1String(f.bild)));
        QTest::keyClick(&w, Qt::Key_Escape);
        // Escape closes the window with modal result 2.
        EXPECT_EQ(w.ModalResult(), 2);
    }
}

TEST_F(KorrekturFensterTest, ChangeAndDeleteGoThroughTheHandlers)
{
    TKorrekturstd w(u, Variante::GanzesLog, QChar());
    w.resize(700, 300);
    w.show();
    QCoreApplication::processEvents();
    // The window needs a current row and a grid before the model can be read.
    ASSERT_TRUE(w.Brow->iAktueller());
    ASSERT_TRUE(w.Brow->gridCtrl());
    // Both QSOs are listed with the columns of the QSO list, the call under "Call".
    const QAbstractItemModel* m = w.Brow->gridCtrl()->model();
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_GE(m->columnCount(), 8);
    QStringList calls;
    // Column 3 holds the call. Row order is not fixed, so the lists are sorted before comparing.
    for (int r = 0; r < 2; ++r)
        calls << m->data(m->index(r, 3)).toString().trimmed();
    calls.sort();
    EXPECT_EQ(calls, (QStringList{"DL1ABC", "OK2XY"}));
    // Date and time as in the QSO list, not the stored day and second numbers.
    QStringList zeiten;
    for (int r = 0; r < 2; ++r)
        zeiten << m->data(m->index(r, 1)).toString().trimmed() + QLatin1Char(' ') +
                      m->data(m->index(r, 2)).toString().trimmed();
    zeiten.sort();
    EXPECT_EQ(zeiten, (QStringList{"06.06.26 01:00", "06.06.26 02:00"}));
    const qint64 ref = w.Brow->GetCurrentDatRef();
    EXPECT_GT(ref, 0);
    // Enter hands the current row's data reference to u.aendern.
    w.Brow->OnBrowEnter();
    EXPECT_EQ(geaendert, QList<qint64>{ref});
    // Deletion goes through u.loeschen with the same reference, and its true result is passed on.
    EXPECT_TRUE(w.Brow->OnDatensatz_Loeschen());
    EXPECT_EQ(geloescht, QList<qint64>{ref});
    u.loeschen = [](qint64) -> bool { throw std::runtime_error("kaputt"); };
    // A fresh window is built while the throwing deletion handler is in place.
    TKorrekturstd w2(u, Variante::GanzesLog, QChar());
    // The exception does not escape; the deletion reports false.
    EXPECT_FALSE(w2.Brow->OnDatensatz_Loeschen());
}

} // namespace

#include "browse/BrowTimer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

namespace {

// The operator types a number into the list and presses Enter at once: the change dialog opens for the QSO the
// list then shows as its current row, not for the one it stood on before the typing; on the list and in its
// search field.
TEST_F(KorrekturFensterTest, EnterAfterTypingOpensTheQsoTheListShows)
{
    // The QSOs 3 to 40 are added after the two from SetUp, so data references run from 1 to 40.
    for (int i = 3; i <= 40; ++i)
        speichere(QStringLiteral("DL%1X").arg(i), tagNr(2026, 6, 6), 3600 + i * 60, 'd', QStringLiteral("CW"), i, i, i);
    TBrowUhr uhr; // the search delay runs only when the test advances it
    // Both the grid and its search field must open the typed QSO.
    for (bool imSuchfeld : {false, true}) {
        SCOPED_TRACE(imSuchfeld ? "Suchfeld" : "Liste");
        geaendert.clear();
        TKorrekturstd w(u, Variante::GanzesLog, QChar());
        w.resize(700, 400);
        w.show();
        // The window is made active so that the key events reach the focused widget.
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
        // The list opens on the last QSO, reference 40.
        ASSERT_EQ(w.Brow->GetCurrentDatRef(), 40);
        QWidget* ziel = imSuchfeld ? static_cast<QWidget*>(w.Brow->suchFeld) : w.Brow->gridCtrl()->grid();
        ziel->setFocus();
        // Return follows the typing before the clock advances, so the delayed search has not run
        // yet.
        QTest::keyClicks(ziel, QStringLiteral("20"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The dialog must open for reference 20, not for 40, where the list stood before the
        // typing.
        EXPECT_EQ(geaendert, QList<qint64>{20});
        // The list shows the same QSO: nothing moves it afterwards.
        uhr.vergehen(1000);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Brow->GetCurrentDatRef(), 20);
    }
}

} // namespace

// The browse panel's quick search (filter and row mode, on the manual clock), the row selection by keys and
// mouse, and the deletion of the current record with its question.
#include "browpanel_fixture.h"
#include "browse/BrowTimer.h"
#include "core/Messages.h"
#include "support/MessagesRecorder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

class BrowSuche : public BrowPanel
{
protected:
    // One column of every row the list shows, in order.
    QStringList spalte(int col) const
    {
        QStringList r;
        TBrowModel* m = panel->gridCtrl()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->data(m->index(i, col)).toString();
        return r;
    }
    QStringList namen() const { return spalte(1); }
    QStringList calls() const { return spalte(0); }
    void sortiere(int eintrag)
    {
        panel->comboboxSortList->setCurrentIndex(eintrag);
        panel->SortListChange();
    }
    QPoint zeilenPunkt(int row) const
    {
        QTableView* g = panel->gridCtrl()->grid();
        return g->visualRect(panel->gridCtrl()->model()->index(row, 1)).center();
    }
    TBrowUhr uhr;
};

} // namespace

TEST_F(BrowSuche, FilterModeNarrowsAfterTheDelayAndFindsKeysAboveZ)
{
    fuelle(12);
    neuesPanel();
    sortiere(1); // Name, key 3
    ASSERT_EQ(panel->GetCurrentKeyNr(), 3);
    ASSERT_FALSE(panel->zeilenModus());
    // Two letters wait 700 ms after the last keystroke.
    panel->suchFeld->setText(QStringLiteral("m"));
    uhr.vergehen(400);
    panel->suchFeld->setText(QStringLiteral("mü"));
    uhr.vergehen(699);
    EXPECT_EQ(namen().size(), 12);
    uhr.vergehen(1);
    EXPECT_EQ(panel->LowKey(), QStringLiteral("MÜ"));
    EXPECT_EQ(panel->HighKey(), QStringLiteral("MÜzzzzzzz"));
    // "M" finds "müller" too, although "ü" sorts after "z".
    panel->suchFeld->setText(QStringLiteral("m"));
    uhr.vergehen(700);
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Meier"), QStringLiteral("Meier"), QStringLiteral("müller"),
                                    QStringLiteral("müller")}));
    EXPECT_EQ(panel->GetCurrentDatRef(), panel->gridCtrl()->dataSet().idAt(0));
    // A fifth character searches after 10 ms.
    panel->suchFeld->setText(QStringLiteral("meier"));
    uhr.vergehen(10);
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Meier"), QStringLiteral("Meier")}));
    // Clearing shows every row again at once, "Öztürk" and "zorn" included.
    panel->suchFeld->clear();
    uhr.vergehen(10);
    EXPECT_EQ(panel->LowKey(), QString());
    EXPECT_EQ(panel->HighKey(), QStringLiteral("zzzzzzz"));
    EXPECT_EQ(namen().size(), 12);
    EXPECT_TRUE(namen().contains(QStringLiteral("Öztürk")));
    // Over a numeric key an empty text sets both keys empty, a number both to it.
    sortiere(2);
    panel->suchFeld->setText(QStringLiteral("7"));
    uhr.vergehen(700);
    EXPECT_EQ(panel->LowKey(), QStringLiteral("7"));
    EXPECT_EQ(panel->HighKey(), QStringLiteral("7"));
    EXPECT_EQ(calls(), QStringList{QStringLiteral("DL00007")});
    panel->suchFeld->clear();
    uhr.vergehen(10);
    EXPECT_EQ(panel->HighKey(), QString());
    EXPECT_EQ(namen().size(), 12);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BrowSuche, SearchCharactersOfSqlAreFoundAsTheyStand)
{
    fuelle(6);
    const char* besondere[] = {"%rabatt", "_unter", "'quote", "\\back", "x%y", "x_y", "xay"};
    for (const char* n : besondere) {
        sqlite3_stmt* st = con().prepare(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr) VALUES ('X', ?, 0);"));
        sqlite3_bind_text(st, 1, n, -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    neuesPanel();
    sortiere(1);
    const struct
    {
        const char* text;
        QStringList erwartet;
    } faelle[] = {
        {"%", {QStringLiteral("%rabatt")}}, {"_", {QStringLiteral("_unter")}}, {"'", {QStringLiteral("'quote")}},
        {"\\", {QStringLiteral("\\back")}}, {"x%", {QStringLiteral("x%y")}},   {"x_", {QStringLiteral("x_y")}},
    };
    for (const auto& f : faelle) {
        panel->suchFeld->setText(QString::fromUtf8(f.text));
        uhr.vergehen(700);
        EXPECT_EQ(namen(), f.erwartet) << f.text;
    }
    panel->suchFeld->clear();
    uhr.vergehen(10);
    EXPECT_EQ(namen().size(), 13);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BrowSuche, RowModeMovesTheCursorAndClickingTheBoxSearchesAtOnce)
{
    fuelle(30);
    neuesPanel(); // Call, key 2
    form->show();
    panel->checkboxSuchfeldSQL->setChecked(true);
    ASSERT_TRUE(panel->zeilenModus());
    panel->suchFeld->setText(QStringLiteral("dl00017"));
    uhr.vergehen(10);
    EXPECT_EQ(calls().size(), 30); // the list stays whole
    EXPECT_EQ(panel->GetCurrentDatRef(), 17);
    // A text between two keys leaves the cursor on the record before the first greater key.
    panel->suchFeld->setText(QStringLiteral("dl00020x"));
    uhr.vergehen(10);
    EXPECT_EQ(panel->GetCurrentDatRef(), 20);
    // Nothing at or after the text: the cursor stays.
    panel->suchFeld->setText(QStringLiteral("ZZ"));
    uhr.vergehen(700);
    EXPECT_EQ(panel->GetCurrentDatRef(), 20);
    // An empty text in row mode does nothing.
    panel->suchFeld->clear();
    uhr.vergehen(1000);
    EXPECT_EQ(panel->GetCurrentDatRef(), 20);
    // Unchecking the box searches at once in filter mode with the last text.
    panel->suchFeld->setText(QStringLiteral("dl0001"));
    panel->checkboxSuchfeldSQL->click();
    EXPECT_FALSE(panel->suchfeldtimer->isActive());
    EXPECT_EQ(calls().size(), 10);
    // Checking it again empties the key range and positions.
    panel->checkboxSuchfeldSQL->click();
    EXPECT_EQ(calls().size(), 30);
    EXPECT_EQ(panel->GetCurrentDatRef(), 10);
    // Keys that move the list empty the field without a new search; letters stay with the field.
    QTest::keyClick(panel->suchFeld, Qt::Key_A);
    EXPECT_EQ(panel->suchFeld->text(), QStringLiteral("dl0001a"));
    QTest::keyClick(panel->suchFeld, Qt::Key_Down);
    EXPECT_EQ(panel->GetCurrentDatRef(), 11);
    EXPECT_TRUE(panel->suchFeld->text().isEmpty());
    uhr.vergehen(1000);
    EXPECT_EQ(panel->GetCurrentDatRef(), 11);
}

TEST_F(BrowSuche, DeleteAsksOnceAndRemovesTheCurrentRecord)
{
    fuelle(5);
    neuesPanel();
    form->show();
    ToMessagesRecorder rec;
    panel->SetAndUpdateBrowser(3, eBrowRefExakt, true);
    rec.antworten = {false};
    panel->iLoeschen_Datensatz();
    ASSERT_EQ(rec.aufrufe.size(), 1u);
    EXPECT_EQ(rec.aufrufe[0].art, QStringLiteral("frage"));
    EXPECT_EQ(rec.aufrufe[0].ueberschrift, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(rec.aufrufe[0].text, QStringLiteral("Löschen \"Datensatz\""));
    EXPECT_EQ(calls().size(), 5);
    rec.antworten = {true};
    panel->OnLoesch_Feld = [] { return QStringLiteral("Präfix"); };
    panel->iLoeschen_Datensatz();
    EXPECT_EQ(rec.aufrufe.back().text, QStringLiteral("Löschen \"Präfix\""));
    EXPECT_EQ(referenz(QStringLiteral("hrowID")), (std::vector<qint64>{1, 2, 4, 5}));
    EXPECT_EQ(panel->GetCurrentDatRef(), 4); // the record that followed
    // A handler that deletes by itself: the panel asks nothing.
    bool gerufen = false;
    panel->OnDatensatz_Loeschen = [&] { return gerufen = true; };
    panel->iLoeschen_Datensatz();
    EXPECT_TRUE(gerufen);
    EXPECT_EQ(rec.aufrufe.size(), 2u);
    // A refusing Before_Loesch, and an empty table: nothing at all.
    gerufen = false;
    panel->OnBefore_Loesch = [] { return false; };
    panel->iLoeschen_Datensatz();
    EXPECT_FALSE(gerufen);
    panel->OnBefore_Loesch = nullptr;
    panel->OnDatensatz_Loeschen = nullptr;
    sql(QStringLiteral("DELETE FROM LISTE;"));
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    panel->iLoeschen_Datensatz();
    EXPECT_EQ(rec.aufrufe.size(), 2u);
}

TEST_F(BrowSuche, MarksByKeysClicksAndRubberBand)
{
    fuelle(20);
    neuesPanel();
    form->show();
    panel->internselect = eInternSelectIntern;
    ThpBrowSelect& sel = *panel->Browinternselect;
    int gemeldet = 0;
    panel->OnInternselect = [&] { ++gemeldet; };
    // Down marks the row reached; Shift+Down adds; a plain Down clears first.
    panel->iProcessPostCommand(Qt::NoModifier, 40);
    EXPECT_EQ(sel.marken(), std::vector<qint64>{2});
    EXPECT_FALSE(panel->internselect_markiert()); // only the current row
    panel->iProcessPostCommand(Qt::ShiftModifier, 40);
    panel->iProcessPostCommand(Qt::ShiftModifier, 40);
    EXPECT_EQ(sel.marken(), (std::vector<qint64>{2, 3, 4}));
    EXPECT_TRUE(panel->internselect_markiert());
    EXPECT_GT(gemeldet, 0);
    // Unmarking leaves a free slot that the next mark takes.
    sel.markiere_Current(3, 0);
    EXPECT_EQ(sel.anzmarkiert(), 2);
    sel.markiere_Current(9, 2);
    EXPECT_EQ(sel.marken(), (std::vector<qint64>{2, 9, 4}));
    sel.markiere_Current(9, 1); // already marked: stays once
    EXPECT_EQ(sel.anzmarkiert(), 3);

    // Mouse: a click marks exactly that row, Shift+click the range from it, Ctrl+click toggles.
    QWidget* vp = panel->gridCtrl()->grid()->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, {}, zeilenPunkt(5));
    EXPECT_EQ(sel.marken(), std::vector<qint64>{6});
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, zeilenPunkt(2));
    EXPECT_EQ(panel->GetCurrentDatRef(), 3);
    std::vector<qint64> m = sel.marken();
    std::sort(m.begin(), m.end());
    EXPECT_EQ(m, (std::vector<qint64>{3, 4, 5, 6}));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, zeilenPunkt(4));
    m = sel.marken();
    std::sort(m.begin(), m.end());
    EXPECT_EQ(m, (std::vector<qint64>{3, 4, 6}));
    // A plain click on a marked row keeps the marks.
    QTest::mouseClick(vp, Qt::LeftButton, {}, zeilenPunkt(3));
    EXPECT_EQ(sel.anzmarkiert(), 3);
    QImage bild = form->grab().toImage();
    bild.save(QStringLiteral("/tmp/h20_marken.png"));

    // Rubber band: press on row 8, drag to row 11 marks 8..11; back to row 9 unmarks 10 and 11.
    QTest::mouseClick(vp, Qt::LeftButton, {}, zeilenPunkt(15)); // start afresh
    QTest::mousePress(vp, Qt::LeftButton, {}, zeilenPunkt(8));
    const auto ziehe = [&](int row) {
        QMouseEvent mv(QEvent::MouseMove, zeilenPunkt(row), vp->mapToGlobal(zeilenPunkt(row)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &mv);
    };
    ziehe(11);
    EXPECT_TRUE(sel.bandAktiv());
    m = sel.marken();
    std::sort(m.begin(), m.end());
    EXPECT_EQ(m, (std::vector<qint64>{9, 10, 11, 12}));
    ziehe(9);
    m = sel.marken();
    std::sort(m.begin(), m.end());
    EXPECT_EQ(m, (std::vector<qint64>{9, 10}));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, zeilenPunkt(9));
    EXPECT_FALSE(sel.bandAktiv());
    // A double click starts no band; paging clears the marks.
    sel.ErstelleImg(1, 1, true);
    EXPECT_FALSE(sel.bandAktiv());
    panel->iProcessPostCommand(Qt::ControlModifier, 36);
    EXPECT_EQ(sel.anzmarkiert(), 0);
}

// The editor mode of the browse panel in the newer layout: the edit button offered only for a list that takes
// typed cells and only in the table view, the notice once a program run, the list in the string grid paged by
// the key browser over its whole table, the cell events (start text, mask, typed text, refused cells) and the way
// back.
#include "browpanel_fixture.h"
#include "browse/BrowStringGridCtrl.h"
#include "browse/KBrowser.h"
#include "browse/hpBrow.h"
#include "core/Messages.h"
#include "support/MessagesRecorder.h"
#include "ui/hpGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

struct Eingabe
{
    int col, row;
    QString wert;
};

} // namespace

class BrowEditor : public BrowPanel
{
protected:
    void SetUp() override
    {
        BrowPanel::SetUp();
        ThpBrow::direkteingabeGezeigt() = false;
    }
    // A list in the newer layout with the table and the bar view, whose cells take typed text.
    void editierbar(bool mitEingabe = true)
    {
        neuesPanel();
        panel->pv7 = true;
        if (mitEingabe) {
            panel->OnBrowTextausZelle = [this](int col, int row, const QString& v) {
                eingaben.push_back({col, row, v});
            };
            panel->OnBrowTextinZelle = [](int col, int row) { return QStringLiteral("Z%1S%2").arg(row).arg(col); };
            panel->OnBrowTextEditmask = [](int col, int) { return col == 2 ? QStringLiteral("9999") : QString(); };
            // The number column may not be entered.
            panel->OnBrowTextSelectCell = [this](int, int, const QString& kopf) {
                gefragt << kopf;
                return kopf != QStringLiteral("Nr");
            };
        }
        panel->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1), ebrLayoutLang);
        panel->show();
        form->show();
        QCoreApplication::processEvents();
    }
    ThpMouseGrid* zellen() const { return panel->stringGridCtrl() ? panel->stringGridCtrl()->grid() : nullptr; }
    std::vector<Eingabe> eingaben;
    QStringList gefragt;
};

TEST_F(BrowEditor, TheEditButtonShowsOnlyForATypingListInTheTableView)
{
    fuelle(5);
    editierbar(false);
    EXPECT_FALSE(panel->EditButton->isVisible());
    editierbar(true);
    EXPECT_TRUE(panel->EditButton->isVisible());
    EXPECT_EQ(panel->EditButton->toolTip(), QStringLiteral("direktes Editieren in der Liste"));
    EXPECT_TRUE(panel->FooterPanel()->rect().contains(panel->EditButton->geometry()));
    panel->ChangebrLayout(ebrLayoutListe1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->EditButton->isVisible());
    panel->ChangebrLayout(ebrLayoutLang);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->EditButton->isVisible());

    // The classic footer: left of the tool bar, apart from it.
    neuesPanel();
    panel->OnBrowTextausZelle = [](int, int, const QString&) {};
    panel->show();
    panel->AnpassungPanels();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->EditButton->isVisible());
    EXPECT_TRUE(panel->FooterPanel()->rect().contains(panel->EditButton->geometry()));
    for (QToolButton* b : panel->navButtons)
        if (b->isVisible()) EXPECT_LE(panel->EditButton->geometry().right() + 10, b->geometry().left());
}

TEST_F(BrowEditor, TypingIntoTheCellsPageByPageOverTheWholeTable)
{
    fuelle(60);
    ToMessagesRecorder meldungen;
    editierbar();
    // The record each typed text is meant for: the list's current record when the text arrives.
    std::vector<qint64> fuerRef;
    panel->OnBrowTextausZelle = [this, &fuerRef](int col, int row, const QString& v) {
        eingaben.push_back({col, row, v});
        fuerRef.push_back(panel->GetCurrentDatRef());
    };
    // A list narrowed to a key range: the editor mode pages through the whole table and gives the range back after.
    panel->SetLowHighKey(QStringLiteral("DL00003"), QStringLiteral("DL00005"));
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    ASSERT_EQ(panel->gridCtrl()->dataSet().RecordCount(), 3);
    ASSERT_EQ(panel->GetCurrentDatRef(), 3);

    QTest::mouseClick(panel->EditButton, Qt::LeftButton);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("weiter"));
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("Direkteingabe"));
    EXPECT_EQ(meldungen.aufrufe[0].text, QString::fromUtf8("Bei Eingabe direkt in die Tabellenfelder führt das "
                                                           "Programm keine Überprüfungen auf Fehleingaben durch."));
    EXPECT_TRUE(panel->GetEditorModus());
    EXPECT_TRUE(panel->EditButton->isChecked());
    EXPECT_EQ(panel->getBrowTyp(), eBrowTypStringgrid);
    ThpMouseGrid* g = zellen();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(panel->gridCtrl()->grid()->isVisible());
    EXPECT_EQ(panel->datenControl(), g);
    EXPECT_EQ(panel->LowKey(), QString());
    EXPECT_EQ(panel->HighKey(), QString());
    // One page of the key browser, as high as the grid, on the record the list stood on.
    const int seite = panel->stringGridCtrl()->_lwFullPage;
    ASSERT_GT(seite, 4);
    ASSERT_LT(seite, 60);
    EXPECT_EQ(g->RowCount(), g->FixedRows + seite);
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Call"));
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("DL00003"));
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("Öztürk"));
    EXPECT_EQ(panel->GetCurrentDatRef(), 3);
    // Up on the page's first row moves the page back; Page Down a page on, over records outside the old range.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(panel->GetCurrentDatRef(), 2);
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("DL00002"));
    QTest::keyClick(g, Qt::Key_PageDown);
    EXPECT_EQ(panel->GetCurrentDatRef(), 2 + seite);
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("DL%1").arg(2 + seite, 5, 10, QLatin1Char('0')));

    // F2 opens the cell's editor with the owner's text; what is typed goes to the owner with Enter, while the
    // list stands on that row's record.
    g->setCurrentCell(3, 1);
    const qint64 zeile3 = panel->PBrowser->row(3).Ref;
    EXPECT_EQ(panel->GetCurrentDatRef(), zeile3);
    QTest::keyClick(g, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Z3S1"));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Neuer Name"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor hands its text over once the key is done
    ASSERT_EQ(eingaben.size(), 1u);
    EXPECT_EQ(eingaben[0].col, 1);
    EXPECT_EQ(eingaben[0].row, 3);
    EXPECT_EQ(eingaben[0].wert, QStringLiteral("Neuer Name"));
    EXPECT_EQ(fuerRef[0], zeile3);
    EXPECT_EQ(g->Cells(1, 3), QStringLiteral("Neuer Name"));
    EXPECT_FALSE(panel->TextausZelleChanged);

    // A text still being typed in the page's last row when Down moves the page: it goes to its own record first.
    g->setCurrentCell(seite, 1);
    const qint64 letzte = panel->PBrowser->row(seite).Ref;
    QTest::keyClick(g, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Unten"));
    QTest::keyClick(editor, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(eingaben.size(), 2u);
    EXPECT_EQ(eingaben[1].wert, QStringLiteral("Unten"));
    EXPECT_EQ(fuerRef[1], letzte);
    EXPECT_EQ(panel->GetCurrentDatRef(), letzte + 1); // then the page moved on by one record
    EXPECT_EQ(g->currentColumn(), 1);                 // in the same column

    // The number column is refused: the cursor stays; the call column may be entered.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->currentColumn(), 1);
    EXPECT_EQ(gefragt.last(), QStringLiteral("Nr"));
    QTest::keyClick(g, Qt::Key_Left);
    EXPECT_EQ(g->currentColumn(), 0);
    EXPECT_EQ(gefragt.last(), QStringLiteral("Call"));
    // Typing a letter replaces the cell's text (and is not a command of the list).
    QTest::keyClicks(g, QStringLiteral("X"));
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor hands its text over once the key is done
    ASSERT_EQ(eingaben.size(), 3u);
    EXPECT_EQ(eingaben[2].col, 0);
    EXPECT_EQ(eingaben[2].wert, QStringLiteral("X"));

    // The button again: the list as before, with its key range, on the first record of it (the mode stood
    // outside it); the notice is not shown a second time.
    QTest::mouseClick(panel->EditButton, Qt::LeftButton);
    EXPECT_FALSE(panel->GetEditorModus());
    EXPECT_FALSE(panel->EditButton->isChecked());
    EXPECT_FALSE(g->isVisible());
    EXPECT_TRUE(panel->gridCtrl()->grid()->isVisible());
    EXPECT_EQ(panel->getBrowTyp(), eBrowTypDBGrid);
    EXPECT_EQ(panel->LowKey(), QStringLiteral("DL00003"));
    EXPECT_EQ(panel->gridCtrl()->dataSet().RecordCount(), 3);
    EXPECT_EQ(panel->GetCurrentDatRef(), 3);
    panel->SetEditorModus(true);
    EXPECT_TRUE(panel->GetEditorModus());
    EXPECT_TRUE(panel->EditButton->isChecked());
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
    panel->SetEditorModus(true); // already on: nothing
    EXPECT_TRUE(panel->GetEditorModus());
    // Another view ends the mode.
    panel->ChangebrLayout(ebrLayoutListe1);
    EXPECT_FALSE(panel->GetEditorModus());
    EXPECT_FALSE(g->isVisible());
    panel->ChangebrLayout(ebrLayoutLang);
    panel->SetEditorModus(true);
    panel->SetEditorModus(false);
    EXPECT_FALSE(panel->GetEditorModus());
    EXPECT_EQ(panel->gridCtrl()->dataSet().RecordCount(), 3);
}

// The mask of a cell's editor comes from the owner.
TEST_F(BrowEditor, TheCellsMaskComesFromTheOwner)
{
    fuelle(3);
    ToMessagesRecorder meldungen;
    editierbar();
    panel->SetEditorModus(true);
    ThpMouseGrid* g = zellen();
    ASSERT_NE(g, nullptr);
    // Column 2 is refused by the owner's select event; its editor is opened directly.
    g->edit(g->model()->index(1, 2));
    auto* editor = g->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->inputMask().startsWith(QStringLiteral("9999"))) << editor->inputMask().toStdString();
}

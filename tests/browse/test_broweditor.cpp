// The editor mode of the browse panel in the newer layout: the edit button offered only for a list that takes
// typed cells and only in the table view, the notice once a program run, the list in the string grid over its
// whole table, the cell events (start text, mask, typed text, refused cells) and the way back.
#include "browpanel_fixture.h"
#include "browse/BrowStringGridCtrl.h"
#include "browse/hpBrow.h"
#include "core/Messages.h"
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

TEST_F(BrowEditor, TypingIntoTheCellsOfTheWholeTable)
{
    fuelle(12);
    ToMessagesRecorder meldungen;
    editierbar();
    // A list narrowed to a key range: the editor mode shows the whole table and gives the range back after.
    panel->SetLowHighKey(QStringLiteral("DL00003"), QStringLiteral("DL00005"));
    panel->SetAndUpdateBrowser(0, eBrowRefErste, true);
    ASSERT_EQ(panel->gridCtrl()->dataSet().RecordCount(), 3);

    QTest::mouseClick(panel->EditButton, Qt::LeftButton);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].art, QStringLiteral("weiter"));
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, QStringLiteral("Direkteingabe"));
    EXPECT_EQ(meldungen.aufrufe[0].text, QString::fromUtf8("Bei Eingabe direkt in die Tabellenfelder führt das "
                                                           "Programm keine Überprüfungen auf Fehleingaben durch."));
    EXPECT_TRUE(panel->GetEditorModus());
    EXPECT_TRUE(panel->EditButton->isChecked());
    ThpMouseGrid* g = zellen();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(panel->gridCtrl()->grid()->isVisible());
    EXPECT_EQ(panel->datenControl(), g);
    EXPECT_EQ(g->RowCount(), g->FixedRows + 12);
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Call"));
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("DL00001"));
    EXPECT_EQ(g->Cells(0, 12), QStringLiteral("DL00012"));

    // F2 opens the cell's editor with the owner's text; what is typed goes to the owner with Enter.
    g->setCurrentCell(3, 1);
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
    EXPECT_EQ(g->Cells(1, 3), QStringLiteral("Neuer Name"));
    EXPECT_FALSE(panel->TextausZelleChanged);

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
    ASSERT_EQ(eingaben.size(), 2u);
    EXPECT_EQ(eingaben[1].col, 0);
    EXPECT_EQ(eingaben[1].wert, QStringLiteral("X"));

    // The button again: the list as before, with its key range; the notice is not shown a second time.
    QTest::mouseClick(panel->EditButton, Qt::LeftButton);
    EXPECT_FALSE(panel->GetEditorModus());
    EXPECT_FALSE(panel->EditButton->isChecked());
    EXPECT_FALSE(g->isVisible());
    EXPECT_TRUE(panel->gridCtrl()->grid()->isVisible());
    EXPECT_EQ(panel->gridCtrl()->dataSet().RecordCount(), 3);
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

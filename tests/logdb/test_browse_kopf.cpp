// The browse panel over the contest headers (table PVKK): listed in the order of the chosen sort entry.
#include "browse/BrowDBGridCtrl.h"
#include "browse/DatenBrowCtrl.h"
#include "browse/hpBrow.h"
#include "contest_db_fixture.h"

#include <QImage>
#include <QWidget>

namespace {

// Browse controller for the header table: it fills the panel's sort list and ties the columns and
// sort entries to the table's keys.
class TKopfBrowCtrl : public TDatenBrowCtrl
{
public:
    using TDatenBrowCtrl::TDatenBrowCtrl;
    void DoBrowInitSortList() override
    {
        brow->Sortlistitemsclear();
        brow->SortlistItemsadd(QStringLiteral("Name"));
        brow->SortlistItemsadd(QStringLiteral("Nummer"));
    }
    // Entry 1, "Nummer", picks key 3; every other entry, "Name" at 0 included, picks key 5, the
    // key InitBrowser below opens the panel with.
    int DoBrowSortList2Key(int i, QString&, QString&) override { return i == 1 ? 3 : 5; }
    void DoBrowSetHeaderFooter() override
    {
        // Column 0 is tied to key 5 and column 1 to key 3, the same pairs the sort list uses.
        TCol2key c2k{};
        c2k[0] = 5;
        c2k[1] = 3;
        // The number is the autokey: it lives in hrowID.
        brow->SetHeaderFooter(QStringLiteral("Name;Nummer;Typ"), QStringLiteral("Conteste"), c2k, {},
                              QStringLiteral("Nummer:hrowID"));
    }
};

} // namespace

TEST_F(ContestDb, BrowsePanelListsTheContestHeaders)
{
    TdbContest kopf(enumContest::eContestKopf, 0);
    for (const char* name : {"UKW-Contest", "Fieldday", "AGCW-Party", "Marconi"}) {
        kopf.Clear();
        kopf.neuRecContestKopf.setName(name);
        kopf.neuRecContestKopf.settyp('o');
        ASSERT_TRUE(kopf.Add());
    }
    QWidget form;
    form.resize(420, 220);
    auto* brow = new ThpBrow(&form);
    brow->setGeometry(0, 0, 420, 220);
    TKopfBrowCtrl ctrl(brow, false, &kopf, nullptr);
    ctrl.ConnectEvents();
    brow->InitBrowser(0, &kopf, 5, QString(), QString(), true, nullptr);
    ctrl.UpdateBrow();
    form.show();
    TBrowModel* m = brow->gridCtrl()->model();
    ASSERT_EQ(m->rowCount(), 4);
    QStringList namen;
    for (int r = 0; r < 4; ++r)
        namen << m->data(m->index(r, 0)).toString();
    // Key 5 lists by name, so the four headers come back in alphabetical order.
    EXPECT_EQ(namen, (QStringList{"AGCW-Party", "Fieldday", "Marconi", "UKW-Contest"}));
    // Sort entry 1 means number order: the headers were added as UKW-Contest 1, Fieldday 2,
    // AGCW-Party 3 and Marconi 4, so UKW-Contest is first and the last row shows number 4.
    brow->ResetBrow(1, 0, QString(), QString(), true, true);
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), QStringLiteral("UKW-Contest"));
    EXPECT_EQ(m->data(m->index(3, 1)).toString(), QStringLiteral("4"));
    form.grab().save(QStringLiteral("/tmp/h19_kopf.png"));
}

// Sort list entries and menu columns, the column-state text, the display choice and the row height factor.
#include "browse/BrowSortList.h"
#include "browse/hpBrow.h"

#include <gtest/gtest.h>

TEST(BrowSortList, UngroupedMenuBreaksBeforeItems11And21)
{
    TBrowSortList l;
    for (int i = 1; i <= 25; ++i)
        l.add(QStringLiteral("Eintrag %1").arg(i), QString());
    ASSERT_EQ(l.menue().size(), 25u);
    std::vector<int> brueche;
    for (size_t i = 0; i < l.menue().size(); ++i)
        if (l.menue()[i].neueSpalte) brueche.push_back(int(i) + 1);
    EXPECT_EQ(brueche, (std::vector<int>{11, 21}));
    EXPECT_FALSE(l.gruppiert());
    EXPECT_EQ(l.item(3), QStringLiteral("Eintrag 4"));
}

TEST(BrowSortList, GroupedEntriesGetHeadingsAndKeepTheirCode)
{
    TBrowSortList l;
    l.add(QStringLiteral("Call"), QStringLiteral("A1"));
    l.add(QStringLiteral("Datum"), QStringLiteral("A2"));
    l.add(QStringLiteral("DOK"), QStringLiteral("D7"));
    ASSERT_TRUE(l.gruppiert());
    ASSERT_EQ(l.menue().size(), 5u);
    EXPECT_TRUE(l.menue()[0].ueberschrift);
    EXPECT_EQ(l.menue()[0].caption, QStringLiteral("Hauptfelder"));
    EXPECT_EQ(l.menue()[3].caption, QStringLiteral("Mitgliedschaften"));
    EXPECT_EQ(l.comboTexte()[2], QStringLiteral("DOK(D7)"));
    // The entry index of a grouped list is the code number.
    EXPECT_EQ(l.item(7), QStringLiteral("DOK"));
    EXPECT_EQ(l.comboPos(7), 2);
    EXPECT_EQ(l.indexVonPos(1), 2);
    // Renaming keeps the entry's own code, so it is still found by it.
    EXPECT_EQ(l.change(QStringLiteral("DOK"), QStringLiteral("DOK-Nr")), 7);
    EXPECT_EQ(l.comboTexte()[2], QStringLiteral("DOK-Nr(D7)"));
    EXPECT_EQ(l.item(7), QStringLiteral("DOK-Nr"));
    EXPECT_EQ(l.change(QStringLiteral("fehlt"), QStringLiteral("x")), 0);
    // In the Pv7 layout headings carry "<h>" and each starts a column.
    TBrowSortList p;
    p.add(QStringLiteral("Call"), QStringLiteral("A1"), true);
    p.add(QStringLiteral("QTH"), QStringLiteral("B2"), true);
    EXPECT_EQ(p.menue()[2].caption, QStringLiteral("<h>Zusatzfelder"));
    EXPECT_TRUE(p.menue()[2].neueSpalte);
}

TEST(BrowColumnState, TextRoundTrip)
{
    TRegArr r;
    r.aktKey = 3;
    r.Spalten[2][1] = 80;
    r.Spalten[2][2] = 120;
    QString soll = QStringLiteral("3-0-0-:-:-0-80-120-:-");
    for (int i = 0; i < 47; ++i)
        soll += QStringLiteral(":-");
    EXPECT_EQ(r.text(), soll);
    const TRegArr z = TRegArr::ausText(soll, 1000);
    EXPECT_EQ(z.aktKey, 3);
    EXPECT_EQ(z.Spalten[2][1], 80);
    EXPECT_EQ(z.Spalten[2][2], 120);
    EXPECT_EQ(z.text(), soll);
    EXPECT_EQ(r.text(true), QStringLiteral("3-0-0-"));
    // Widths above half the screen are capped; rubbish and surplus columns or keys are passed over.
    const TRegArr k = TRegArr::ausText(QStringLiteral("2-0-5-9999-x-7-:-"), 500);
    EXPECT_EQ(k.Spalten[0][0], 500);
    EXPECT_EQ(k.Spalten[0][2], 7);
    EXPECT_EQ(TRegArr::ausText(QString(), 500).aktKey, 0);
}

TEST(BrowTypen, DisplayChoiceAndRowHeightFactor)
{
    const struct
    {
        enumTreiberTyp t;
        enumbrLayoutInhalt l;
        bool pv7;
        enumBrowTyp soll;
    } faelle[] = {
        {eTreiberIsam, ebrLayoutLang, false, eBrowTypStringgrid},
        {eTreiberSQLite, ebrLayoutLang, false, eBrowTypDBGrid},
        {eTreiberSQLite, ebrLayoutListe1, false, eBrowTypDBliste},
        {eTreiberSQLite, ebrLayoutKurz, true, eBrowTypDBliste},
        {eTreiberSQLite, ebrLayoutKurz, false, eBrowTypStringgrid},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(getBrowTyp(f.t, f.l, f.pv7), f.soll);
    ThpBrow b;
    const double soll[] = {1.25, 1.4, 1.7, 2.2, 1.0};
    for (int s = 0; s < 5; ++s)
        EXPECT_DOUBLE_EQ(b.GetRowHeightFaktor(s, false), soll[s]);
    b.pv7 = true;
    b.BrowID = 24;
    EXPECT_FALSE(b.BrowHatEngeZeilen());
    EXPECT_DOUBLE_EQ(b.GetRowHeightFaktor(3, true), 1.7); // wide rows: spacing 2
    b.BrowID = 25;
    EXPECT_TRUE(b.BrowHatEngeZeilen());
    b.BrowID = 0; // no column state to keep
}

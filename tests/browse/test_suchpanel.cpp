// The search bar: its condition builders (bound values, run against the test table), its delays on the
// manual clock, reset, last-search line, the "nur" box and the controller's set-up of it.
#include "browpanel_fixture.h"
#include "browse/BrowTimer.h"
#include "browse/hpSuchPanel.h"
#include "ui/hpEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

class SuchPanel : public BrowPanel
{
protected:
    // The names of the rows that satisfy a condition, in hrowID order.
    QStringList treffer(const TSuchBedingung& b)
    {
        QStringList r;
        sqlite3_stmt* st = con().prepare(QStringLiteral("SELECT Name FROM LISTE WHERE ") + b.sql +
                                         QStringLiteral(" ORDER BY hrowID;"));
        EXPECT_NE(st, nullptr) << b.sql.toStdString();
        if (!st) return r;
        for (size_t i = 0; i < b.werte.size(); ++i) {
            const QByteArray v = b.werte[i].toString().toUtf8();
            sqlite3_bind_text(st, int(i + 1), v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_reset(st);
        return r;
    }
    void namen(const QStringList& n)
    {
        for (const QString& s : n) {
            sqlite3_stmt* st = con().prepare(QStringLiteral("INSERT INTO LISTE (Call, Name, Nr) VALUES ('X', ?, 0);"));
            const QByteArray v = s.toUtf8();
            sqlite3_bind_text(st, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
    }
    TBrowUhr uhr;
};

class TSuchCtrl : public TTestBrowCtrl
{
public:
    using TTestBrowCtrl::TTestBrowCtrl;
    void DoOnBtnSuche() override { begriffe << panelsuchetop->suchbegriff; }
    QStringList begriffe;
};

} // namespace

TEST_F(SuchPanel, BuildersBindTheTermAndAddTheSpelledOutUmlauts)
{
    namen({QStringLiteral("MÜLLER"), QStringLiteral("MUELLER"), QStringLiteral("Mayer"), QStringLiteral("100%"),
           QStringLiteral("1000"), QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("O'Neil"),
           QStringLiteral("C:\\x"), QStringLiteral("ABzzzzzzzz"), QStringLiteral("AB{"), QString()});
    ThpSuchPanel p;
    p.suchbegriff = QStringLiteral("Müller");
    const TSuchBedingung e = p.SQL_Enthaelt(QStringLiteral("NAME"));
    EXPECT_EQ(e.sql, QStringLiteral("((NAME LIKE ? ESCAPE '\\') OR (NAME LIKE ? ESCAPE '\\'))"));
    EXPECT_EQ(e.werte, (std::vector<QVariant>{QStringLiteral("%MÜLLER%"), QStringLiteral("%MUELLER%")}));
    EXPECT_EQ(treffer(e), (QStringList{QStringLiteral("MÜLLER"), QStringLiteral("MUELLER")}));
    // A term without umlauts gives one condition; the term argument wins over the panel's term.
    EXPECT_EQ(p.SQL_Gleich(QStringLiteral("X"), QStringLiteral("ab")),
              (TSuchBedingung{QStringLiteral("(X = ?)"), {QStringLiteral("AB")}}));
    EXPECT_EQ(ThpSuchPanel::SQL_NichtLeer(QStringLiteral("X")).sql, QStringLiteral("(X <> '')"));
    EXPECT_EQ(ThpSuchPanel::umlauteAusgeschrieben(QStringLiteral("äÖüß")), QStringLiteral("AEOEUESS"));
    // What each builder finds, with the characters of SQL and LIKE standing for themselves.
    const struct
    {
        int art; // 0 begins with, 1 contains, 2 equals
        const char* term;
        QStringList erwartet;
    } faelle[] = {
        {0, "ab", {QStringLiteral("ABzzzzzzzz"), QStringLiteral("AB{")}}, // also after "ABzzzzzzz"
        {0, "m", {QStringLiteral("MÜLLER"), QStringLiteral("MUELLER"), QStringLiteral("Mayer")}},
        {1, "%", {QStringLiteral("100%")}},
        {1, "_", {QStringLiteral("a_b")}},
        {1, "'", {QStringLiteral("O'Neil")}},
        {1, "\\", {QStringLiteral("C:\\x")}},
        {0, "100", {QStringLiteral("100%"), QStringLiteral("1000")}},
        {2, "o'neil", {QStringLiteral("O'Neil")}}, // the column compares without case
        {2, "mayer", {QStringLiteral("Mayer")}},
        {1, "", {}},
    };
    for (const auto& f : faelle) {
        const QString t = QString::fromUtf8(f.term);
        TSuchBedingung b = f.art == 0   ? p.SQL_BeginntMit(QStringLiteral("Name"), t)
                           : f.art == 1 ? p.SQL_Enthaelt(QStringLiteral("Name"), t)
                                        : p.SQL_Gleich(QStringLiteral("Name"), t);
        if (t.isEmpty()) {
            // An empty term: the panel's own term, here emptied first; "contains nothing" is every row.
            p.suchbegriff.clear();
            b = p.SQL_Enthaelt(QStringLiteral("Name"));
            EXPECT_EQ(treffer(b).size(), 12); // every row, the empty name too
            continue;
        }
        EXPECT_EQ(treffer(b), f.erwartet) << f.art << " " << f.term;
    }
    EXPECT_EQ(treffer(ThpSuchPanel::SQL_NichtLeer(QStringLiteral("Name"))).size(), 11);
}

TEST_F(SuchPanel, TypingSearchesAfterAPauseAndTheLastSearchLineFollows)
{
    fuelle(5);
    QWidget haupt;
    haupt.resize(700, 500);
    auto* fenster = new QWidget(&haupt);
    fenster->setGeometry(0, 0, 700, 500);
    panel = new ThpBrow(fenster);
    panel->setGeometry(0, 80, 700, 420);
    auto c = std::make_unique<TSuchCtrl>(panel, false, db.get(), nullptr);
    c->ConnectEvents();
    panel->InitBrowser(77, db.get(), 2, QString(), QString(), true, nullptr);
    c->UpdateBrow();
    c->InitSuche(QStringLiteral("Suchbegriff   (Call, Name)"), 77, 5, 15);
    ThpSuchPanel* sp = c->panelsuchetop;
    ASSERT_NE(sp, nullptr);
    EXPECT_FALSE(panel->MitSuche);
    EXPECT_EQ(panel->ExternSuchpanel, sp);
    EXPECT_EQ(sp->esuche->placeholderText(), QStringLiteral("Suchbegriff   (Call, Name)"));
    sp->setGeometry(0, 0, 700, 80);
    haupt.show();
    // Pauses shorter than 2 s do not search; one of 2 s searches once with the text as typed.
    sp->SetEingabe(QStringLiteral("d"));
    uhr.vergehen(1500);
    sp->SetEingabe(QStringLiteral("dl"));
    uhr.vergehen(1999);
    EXPECT_TRUE(c->begriffe.isEmpty());
    uhr.vergehen(1);
    EXPECT_EQ(c->begriffe, QStringList{QStringLiteral("dl")});
    // The last-search line is refreshed 5 s after a timer search.
    EXPECT_TRUE(sp->frueherTexte().isEmpty());
    uhr.vergehen(5000);
    EXPECT_EQ(sp->frueherTexte(), QStringList{QStringLiteral("dl")});
    EXPECT_EQ(sp->lfrueher[0]->text(), QStringLiteral("Letzte Suche:  "));
    QImage bild = haupt.grab().toImage();
    bild.save(QStringLiteral("/tmp/h20_suchpanel.png"));
    // Enter searches at once with the term upper-cased; the pending timer search is dropped.
    sp->SetEingabe(QStringLiteral("dl0"));
    QTest::keyClick(sp->esuche, Qt::Key_Return);
    EXPECT_EQ(c->begriffe.last(), QStringLiteral("DL0"));
    uhr.vergehen(3000);
    EXPECT_EQ(c->begriffe.size(), 2);
    // Reset empties field and term and searches; the line shows nothing.
    sp->Reset();
    EXPECT_EQ(c->begriffe.last(), QString());
    EXPECT_EQ(sp->GetEingabe(), QString());
    sp->refreshFrueher();
    EXPECT_TRUE(sp->frueherTexte().isEmpty());
    EXPECT_TRUE(sp->lfrueher[0]->text().isEmpty());
    // The "nur" box: its caption, the hint while checked, and a search when the field holds text.
    sp->SetCheckboxNurCaption(QStringLiteral("Call"));
    EXPECT_EQ(sp->CheckBoxNur->text(), QStringLiteral("nur Call"));
    sp->SetEingabe(QStringLiteral("x"));
    const int vorher = int(c->begriffe.size());
    sp->CheckBoxNur->click();
    EXPECT_TRUE(sp->Checkboxnur_checked());
    EXPECT_EQ(sp->esuche->placeholderText(), QStringLiteral("Suchbegriff   (Call)"));
    EXPECT_EQ(c->begriffe.size(), vorher + 1);
    // A second InitSuche re-uses the panel.
    c->InitSuche(QStringLiteral("neu"), 77, 0, 10);
    EXPECT_EQ(c->panelsuchetop, sp);
    c.reset();
    delete panel;
    panel = nullptr;
}

TEST_F(SuchPanel, WithoutBrowsePanelThePauseIs100msAndKnownTermsAreOffered)
{
    ThpSuchPanel p;
    QStringList gesucht;
    p.InitSuche(
        QStringLiteral("Suche"), nullptr, 0, [&](QObject*) { gesucht << p.suchbegriff; }, 0, 1, false, nullptr);
    p.SetEingabe(QStringLiteral("ab"));
    uhr.vergehen(100);
    EXPECT_EQ(gesucht, QStringList{QStringLiteral("ab")});
    QStringList bekannt{QStringLiteral("Abend"), QStringLiteral("Haben"), QStringLiteral("Labor"),
                        QStringLiteral("Zebra")};
    EXPECT_EQ(ThpSuchPanel::passendeBegriffe(bekannt, QStringLiteral("ab")),
              (QStringList{QStringLiteral("Abend"), QStringLiteral("Haben"), QStringLiteral("Labor")}));
    EXPECT_TRUE(ThpSuchPanel::passendeBegriffe(bekannt, QString()).isEmpty());
    // MitListe: no timer at all.
    ThpSuchPanel q;
    q.InitSuche(QString(), nullptr, 0, nullptr, 0, 2, true, nullptr);
    EXPECT_EQ(q.timersuche, nullptr);
}

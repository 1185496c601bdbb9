// The contest log window driven by key events where the entry has something to say: notices stay in the entry
// line and never take the keyboard, refused entries send the focus to the edit at fault, a full disk is told
// once; and the window's layout: it fits a small screen, the pick lists open at their labels, the score shows the
// category's bands, the list's columns are not cut, the sent exchange is shown.
#include "contest/ContestFkt.h"
#include "contest/contlog_fixture.h"
#include "contestlog/ContestLogListe.h"
#include "contestlog/contestlog_fenster_fixture.h"
#include "contestlog_fenster/ContestLogStd.h"
#include "core/ToSetups.h"
#include "refdata/ToBaender.h"
#include "support/BrowListe.h"
#include "ui/UiHooks.h"
#include "ui/hpEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

QString bandNameVon(char c)
{
    return oBaender ? oBaender->Code2BandName(QChar(c), false) : QString(QChar(c));
}

class ContestLogHinweise : public ContestLogFensterTest
{
protected:
    // A log of contest 'o' in the category art, opened in the window and shown; the clock is the test's.
    void oeffne(int art = 1)
    {
        kopfUndRegeln(QLatin1Char('o'), art, rec, QDate(2024, 6, 1));
        ContestLogUmgebung umg;
        umg.rec = &rec;
        umg.kopf = kopfDb.get();
        umg.kopfZus = zusDb.get();
        umg.uhrUTC = [this] { return uhr; };
        umg.regelnEinrichten = [this](TContLogAlle& r) { testRegelnEinrichten(r, [this] { ++beeps; }); };
        fenster_ = std::make_unique<TContestLogStd>(umg, 0);
        fenster_->preeingabe(0, false);
        fenster_->resize(1000, 640);
        fenster_->show();
        meldungen.aufrufe.clear();
    }
    QString tab() const { return contestdb::tabellenName(enumContest::eContestQSO, nummer); }
    int gespeichert() const { return sql(QStringLiteral("SELECT count(*) FROM %1").arg(tab())).value(0).toInt(); }
    QWidget* fokus() const { return fenster_->focusWidget(); }
    // Keys into whatever edit holds the focus, as the operator types them.
    void tippe(const QString& text)
    {
        ASSERT_NE(fokus(), nullptr);
        QTest::keyClicks(fokus(), text);
    }
    void enter()
    {
        ASSERT_NE(fokus(), nullptr);
        QTest::keyClick(fokus(), Qt::Key_Return);
    }
    // Picks an entry of a pick list by its text with the keys (F7 mode, F8 band).
    void waehle(QListWidget* l, int taste, const QString& text)
    {
        QTest::keyClick(fokus(), Qt::Key(taste));
        ASSERT_TRUE(l->isVisible());
        const auto treffer = l->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << text.toStdString();
        l->setCurrentItem(treffer[0]);
        QTest::keyClick(l, Qt::Key_Return);
        ASSERT_FALSE(l->isVisible());
    }
    // One QSO typed through the entry line: call, Enter, DOK, Enter, time, Enter, date, Enter.
    void qso(const QString& call, const QString& dok, const QString& zeit, const QString& datum)
    {
        ed(EntryFeld::eCall)->setFocus();
        tippe(call);
        fenster_->callTick();
        enter();
        ASSERT_EQ(fokus(), ed(EntryFeld::eRSTr2));
        ed(EntryFeld::eRSTr2)->clear();
        tippe(dok);
        enter();
        ASSERT_EQ(fokus(), ed(EntryFeld::eZeit));
        ed(EntryFeld::eZeit)->clear();
        tippe(zeit);
        enter();
        ASSERT_EQ(fokus(), ed(EntryFeld::eDatum));
        ed(EntryFeld::eDatum)->clear();
        tippe(datum);
        enter();
    }

    QDateTime uhr{QDate(2024, 6, 1), QTime(10, 0, 0), Qt::UTC};
};

// After a band change the frequency lies outside the band plan of the mode: the first QSO shows the notice in
// the entry line, and every key typed after Enter goes into the DOK edit (no box takes them).
TEST_F(ContestLogHinweise, BandPlanNoticeDoesNotSwallowTyping)
{
    oeffne(2); // "KW Lizensierte": 80 m and 40 m
    ed(EntryFeld::eCall)->setFocus();
    waehle(fenster_->controls().listmode, Qt::Key_F7, QStringLiteral("CW"));
    waehle(fenster_->controls().listband, Qt::Key_F8, bandNameVon('b'));
    ASSERT_EQ(fenster_->aktuellesBand(), QChar('b'));
    ed(EntryFeld::eFreq)->setText(QStringLiteral("7.030")); // still the 40 m frequency
    ASSERT_FALSE(fenster_->FreqImBandplan());
    ed(EntryFeld::eCall)->setFocus();
    tippe(QStringLiteral("DL1AAA"));
    fenster_->callTick();
    enter();
    tippe(QStringLiteral("Z01")); // typed on at once
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_EQ(fokus(), ed(EntryFeld::eRSTr2));
    EXPECT_EQ(ed(EntryFeld::eRSTr2)->text(), QStringLiteral("Z01"));
    EXPECT_TRUE(text(fenster_->controls().lhinweis).startsWith(QStringLiteral("Frequenzbereich verlassen")))
        << text(fenster_->controls().lhinweis).toStdString();
    // Inside the band plan the notice goes at the next step.
    ed(EntryFeld::eFreq)->setText(QStringLiteral("3.530"));
    ed(EntryFeld::eCall)->setFocus();
    enter();
    EXPECT_TRUE(text(fenster_->controls().lhinweis).isEmpty()) << text(fenster_->controls().lhinweis).toStdString();
}

// Enter in the date edit with an empty or unreadable time or date saves nothing: the notice says why and the
// focus is in the edit to correct, where Enter saves once it is right.
TEST_F(ContestLogHinweise, EmptyOrInvalidTimeOrDateIsNotSavedAndTheFocusGoesThere)
{
    oeffne();
    // The first entry has no time yet: not a midnight to save.
    EXPECT_NE(ed(EntryFeld::eZeit)->text(), QStringLiteral("00:00"));
    const struct
    {
        const char *zeit, *datum;
        EntryFeld feld;
    } faelle[] = {{"", "01.06.2024", EntryFeld::eZeit},
                  {"26:10", "01.06.2024", EntryFeld::eZeit},
                  {"10:00", "", EntryFeld::eDatum},
                  {"10:00", "32.06.2024", EntryFeld::eDatum}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.zeit) + " / " + c.datum);
        qso(QStringLiteral("DL1AAA"), QStringLiteral("Z01"), QString::fromLatin1(c.zeit), QString::fromLatin1(c.datum));
        EXPECT_EQ(gespeichert(), 0);
        EXPECT_EQ(fokus(), ed(c.feld));
        EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL1AAA"));
        EXPECT_FALSE(text(fenster_->controls().lhinweis).isEmpty());
        EXPECT_TRUE(meldungen.aufrufe.empty());
        // Corrected where the focus is, Enter saves.
        QLineEdit* e = qobject_cast<QLineEdit*>(fokus());
        ASSERT_NE(e, nullptr);
        e->clear();
        tippe(QString::fromLatin1(c.feld == EntryFeld::eZeit ? "10:00" : "01.06.2024"));
        if (fokus() == ed(EntryFeld::eZeit)) {
            enter();
            ASSERT_EQ(fokus(), ed(EntryFeld::eDatum));
        }
        enter();
        EXPECT_EQ(gespeichert(), 1);
        EXPECT_EQ(fokus(), ed(EntryFeld::eCall));
        EXPECT_TRUE(text(fenster_->controls().lhinweis).isEmpty());
        ASSERT_TRUE(ausfuehren(QStringLiteral("DELETE FROM %1").arg(tab())));
        fenster_->eingabeVerwerfen();
    }
}

// A call takes letters, digits and "/": any other typed character is refused at the key with a word in the
// notice line, so it never reaches the call edit; a pasted one keeps the QSO from being saved.
TEST_F(ContestLogHinweise, CallEditRefusesCharactersNoCallHas)
{
    oeffne();
    ed(EntryFeld::eCall)->setFocus();
    tippe(QStringLiteral("dl1;ab"));
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL1AB"));
    EXPECT_TRUE(text(fenster_->controls().lhinweis).contains(QStringLiteral("\u201E;\u201C")))
        << text(fenster_->controls().lhinweis).toStdString();
    for (const QString& zeichen :
         {QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("\u200F"), QStringLiteral("\u00E4")}) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, zeichen);
        QApplication::sendEvent(ed(EntryFeld::eCall), &k);
        EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL1AB")) << zeichen.toStdString();
    }
    EXPECT_TRUE(text(fenster_->controls().lhinweis).contains(QStringLiteral("U+00E4")))
        << text(fenster_->controls().lhinweis).toStdString();
    // "/", "-" and a blank are typed as ever; Backspace edits.
    tippe(QStringLiteral("/p"));
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Backspace);
    QTest::keyClick(ed(EntryFeld::eCall), Qt::Key_Backspace);
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL1AB"));
    // Pasted past the keys: the QSO is not saved and the focus goes back to the call.
    ed(EntryFeld::eCall)->setText(QStringLiteral("DL1\u200FAB"));
    fenster_->callTick();
    enter();
    EXPECT_EQ(fokus(), ed(EntryFeld::eCall));
    EXPECT_TRUE(text(fenster_->controls().lhinweis).contains(QStringLiteral("U+200F")))
        << text(fenster_->controls().lhinweis).toStdString();
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_EQ(gespeichert(), 0);
}

// A full disk: Enter in the date edit gives one notice saying the disk is full and the QSO is still in the entry,
// and no box of any kind; Enter again after space was freed saves the QSO.
TEST_F(ContestLogHinweise, FullDiskIsToldOnceAndEnterSavesLater)
{
    oeffne();
    qso(QStringLiteral("DL1AAA"), QStringLiteral("Z01"), QStringLiteral("10:00"), QStringLiteral("01.06.2024"));
    ASSERT_EQ(gespeichert(), 1);
    ASSERT_TRUE(ausfuehren(QStringLiteral("CREATE TABLE ballast(b BLOB)")));
    ASSERT_TRUE(ausfuehren(QStringLiteral("CREATE TRIGGER voll BEFORE INSERT ON %1 BEGIN INSERT INTO ballast "
                                          "VALUES(zeroblob(1000000)); DELETE FROM ballast; END")
                               .arg(tab())));
    const QString seiten = sql(QStringLiteral("PRAGMA page_count")).value(0);
    sql(QStringLiteral("PRAGMA max_page_count = %1").arg(seiten));
    fehler.clear();
    qso(QStringLiteral("DL2BBB"), QStringLiteral("Z02"), QStringLiteral("10:05"), QStringLiteral("01.06.2024"));
    EXPECT_EQ(gespeichert(), 1);
    EXPECT_TRUE(meldungen.aufrufe.empty());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(text(fenster_->controls().lhinweis).contains(QStringLiteral("Datenträger ist voll")))
        << text(fenster_->controls().lhinweis).toStdString();
    EXPECT_TRUE(text(fenster_->controls().lhinweis).contains(QStringLiteral("weiter in der Eingabe")));
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), QStringLiteral("DL2BBB"));
    EXPECT_EQ(fokus(), ed(EntryFeld::eDatum));
    sql(QStringLiteral("PRAGMA max_page_count = 1000000"));
    enter();
    EXPECT_EQ(gespeichert(), 2);
    EXPECT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 2);
    EXPECT_TRUE(text(fenster_->controls().lhinweis).isEmpty());
    EXPECT_EQ(fokus(), ed(EntryFeld::eCall));
}

// The window fits a 1366x768 screen (less a title bar and a panel) in the classic and the Pv5 look, with the
// list's buttons inside it.
TEST_F(ContestLogHinweise, FitsASmallScreenWithTheListButtonsInView)
{
    const auto vorher = uihooks::layoutPv5;
    for (bool pv5 : {false, true}) {
        SCOPED_TRACE(pv5 ? "Pv5" : "classic");
        uihooks::layoutPv5 = [pv5] { return pv5; };
        oeffne();
        const QSize min = fenster_->minimumSizeHint().expandedTo(fenster_->minimumSize());
        EXPECT_LE(min.height(), 768 - 70);
        EXPECT_LE(min.width(), 1366);
        fenster_->resize(1366, 768 - 70);
        QApplication::processEvents();
        EXPECT_EQ(fenster_->height(), 768 - 70);
        for (QPushButton* b : {fenster_->controls().btnAendern, fenster_->controls().btnLoeschen,
                               fenster_->controls().btnBandliste, fenster_->controls().MenueBeenden}) {
            const std::string n = b->objectName().toStdString();
            ASSERT_TRUE(b->isVisible()) << n;
            const QRect r(b->mapTo(fenster_.get(), QPoint(0, 0)), b->size());
            EXPECT_TRUE(fenster_->rect().contains(r)) << n << " at " << r.y() << "+" << r.height();
        }
        // Whatever the fonts: the score table is no higher than its eight rows of bands and five of totals.
        QWidget* tabelle = fenster_->controls().panelBandauswertung;
        const int zeile = qobject_cast<QLabel*>(fenster_->controls().bloecke[0].wert[0])->sizeHint().height();
        EXPECT_LE(tabelle->minimumSizeHint().height(), 14 * zeile + 8);
        // The totals of the score stay in view as well.
        QWidget* total = fenster_->controls().ltotal;
        EXPECT_LE(total->mapTo(fenster_.get(), QPoint(0, total->height())).y(), fenster_->height());
        fenster_.reset();
    }
    uihooks::layoutPv5 = vorher;
}

// F7 and F8 open their pick lists at the entry line's mode and band, not in the window's corner.
TEST_F(ContestLogHinweise, PickListsOpenAtTheirLabels)
{
    oeffne();
    ed(EntryFeld::eCall)->setFocus();
    for (const auto& [taste, liste, label] :
         {std::tuple{Qt::Key_F7, fenster_->controls().listmode, fenster_->controls().lMode},
          std::tuple{Qt::Key_F8, fenster_->controls().listband, fenster_->controls().lband}}) {
        QTest::keyClick(fokus(), taste);
        ASSERT_TRUE(liste->isVisible());
        QWidget* l = label;
        ASSERT_TRUE(l->isVisible()) << l->objectName().toStdString();
        const QPoint unter = l->mapTo(fenster_.get(), QPoint(0, l->height()));
        EXPECT_EQ(liste->geometry().topLeft(), unter) << l->objectName().toStdString();
        QTest::keyClick(liste, Qt::Key_Escape);
        liste->hide();
        ed(EntryFeld::eCall)->setFocus();
    }
}

// The score shows the bands of the log's category: "KW Lizensierte" shows 80 m and 40 m, no VHF band.
TEST_F(ContestLogHinweise, ScoreShowsTheBandsOfTheCategory)
{
    const struct
    {
        int art;
        QStringList baender;
    } faelle[] = {{2, {bandNameVon('b'), bandNameVon('c')}}, {1, {}}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.art);
        oeffne(c.art);
        QStringList gezeigt;
        for (int n = 1; n <= 7; ++n) {
            QLabel* l = fenster_->controls().bloecke[0].name[size_t(n - 1)];
            if (l->isVisible()) gezeigt << l->text();
        }
        if (!c.baender.isEmpty())
            EXPECT_EQ(gezeigt, c.baender);
        else
            EXPECT_EQ(gezeigt.size(), 7);
        for (int i = 0; i < fenster_->controls().listband->count(); ++i)
            EXPECT_TRUE(gezeigt.contains(fenster_->controls().listband->item(i)->text()));
        fenster_.reset();
    }
}

// The list's columns are as wide as their captions and cells when the window is first shown.
TEST_F(ContestLogHinweise, ListColumnsAreNotCut)
{
    ToSetupLayout l = *setups.getLayout();
    l.ContScaleListe = true;
    l.ContScalei = 130; // a list font other than the one it was filled with
    l.ContScaleSpeichern = true;
    setups.setLayout(l);
    speichere(QStringLiteral("DL1ABC/P"), tagNr(2024, 6, 1), 36000, 'k', QStringLiteral("SSB"), 1);
    oeffne();
    QTableView* b = fenster_->listeAnzeige();
    ASSERT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 1);
    for (int i = 0; i < browliste::spalten(fenster_->controls().BrowLogbuch); ++i) {
        SCOPED_TRACE(browliste::titel(fenster_->controls().BrowLogbuch, i).toStdString());
        EXPECT_GE(b->columnWidth(i), b->horizontalHeader()->sectionSizeHint(i));
        EXPECT_GE(b->columnWidth(i),
                  b->fontMetrics().horizontalAdvance(browliste::zelle(fenster_->controls().BrowLogbuch, 0, i)));
    }
}

// The own DOK that goes out with every QSO shows under the entry line's "DOK" caption.
TEST_F(ContestLogHinweise, SentDokIsShownInTheEntryLine)
{
    oeffne();
    QWidget* w = fenster_->controls().lRSTs2_;
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(text(fenster_->controls().lRSTs2_), QStringLiteral("G01"));
    EXPECT_TRUE(text(fenster_->controls().lRSTsName).contains(QStringLiteral("DOK")))
        << text(fenster_->controls().lRSTsName).toStdString();
}

} // namespace

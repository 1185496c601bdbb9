// The ADIF import's dialog worked from the keyboard, and the log window's import button.
#include "contestlog_fenster/AdifImportForm.h"
#include "contestlog_fenster_fixture.h"
#include "core/Messages.h"
#include "support/BrowListe.h"
#include "support/MessagesRecorder.h"
#include "ui/hpBitBtn.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QString schreibe(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    QFile f(dir.filePath(QLatin1String(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return f.fileName();
}

QStringList eintraege(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

TEST(AdifDialog, FieldsAreMappedFromTheKeyboardAndStartReturnsTheChoice)
{
    ToMessagesRecorder meldungen;
    QTemporaryDir dir;
    const QString datei = schreibe(dir, "log.adi", "<CALL:6>DL1AAA <BAND:3>40m <DARC_DOK:3>A01 <EOR>\n");
    TContestRec r;
    r.RST2caption = "DOK";
    TContestAdifimportForm f(r);
    f.automatisch = false; // the classic layout: nothing is mapped by itself
    f.dateiWahl = [&] { return datei; };
    f.show();
    EXPECT_FALSE(f.btnimportstart->isEnabled());
    EXPECT_EQ(eintraege(f.ListeRechtsLB).mid(0, 3), QStringList({"CALL", "QSO_DATE", "TIME_ON"}));

    f.btndatei->setFocus();
    QTest::keyClick(f.btndatei, Qt::Key_Space);
    EXPECT_EQ(eintraege(f.ListeLinks), QStringList({"CALL", "BAND", "DARC_DOK"}));
    EXPECT_FALSE(f.btnimportstart->isEnabled());

    // CALL at the left onto CALL at the right.
    f.ListeLinks->setFocus();
    QTest::keyClick(f.ListeLinks, Qt::Key_Home);
    f.ListeRechtsLB->setFocus();
    QTest::keyClick(f.ListeRechtsLB, Qt::Key_Home);
    QTest::keyClick(f.ListeRechtsLB, Qt::Key_Return);
    EXPECT_EQ(f.ListeRechtsLB->item(0)->text(), "CALL (CALL)");
    EXPECT_EQ(eintraege(f.ListeLinks), QStringList({"BAND", "DARC_DOK"}));
    EXPECT_TRUE(f.btnimportstart->isEnabled());
    EXPECT_TRUE(f.isVisible()); // Enter in the list maps, it does not start

    // DARC_DOK onto the contest's DOK field.
    f.ListeLinks->setFocus();
    QTest::keyClick(f.ListeLinks, Qt::Key_End);
    f.ListeRechtsLB->setFocus();
    const int dok = int(eintraege(f.ListeRechtsLB).indexOf("DOK"));
    ASSERT_GT(dok, 0);
    QTest::keyClick(f.ListeRechtsLB, Qt::Key_Home);
    for (int i = 0; i < dok; ++i)
        QTest::keyClick(f.ListeRechtsLB, Qt::Key_Down);
    QTest::keyClick(f.ListeRechtsLB, Qt::Key_Return);
    EXPECT_EQ(f.ListeRechtsLB->item(dok)->text(), "DOK (DARC_DOK)");
    // A mapped field takes no second one.
    QTest::keyClick(f.ListeRechtsLB, Qt::Key_Return);
    EXPECT_EQ(f.ListeRechtsLB->item(dok)->text(), "DOK (DARC_DOK)");
    EXPECT_EQ(eintraege(f.ListeLinks), QStringList({"BAND"}));

    f.checkkeincheckDatumZeit->setFocus();
    QTest::keyClick(f.checkkeincheckDatumZeit, Qt::Key_Space);
    QTest::keyClick(f.checkkeincheckDatumZeit, Qt::Key_Return); // Start is the default button
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 1);
    EXPECT_TRUE(f.optionen().datumZeitCheck);
    EXPECT_FALSE(f.optionen().modeBandCheck);
    EXPECT_EQ(f.zuordnung().adifFeld("DOK"), "DARC_DOK");
    EXPECT_EQ(f.datei().saetze.size(), 1u);
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

TEST(AdifDialog, AutomaticMappingAndFilesThatCannotBeRead)
{
    ToMessagesRecorder meldungen;
    QTemporaryDir dir;
    const QString datei =
        schreibe(dir, "alle.adif",
                 "<CALL:6>DL1AAA<QSO_DATE:8>20240601<TIME_ON:4>1000<BAND:3>40m<MODE:2>CW<RST_SENT:3>599"
                 "<RST_RCVD:3>599<DARC_DOK:3>A01<COMMENT:3>abc<EOR>");
    TContestRec r;
    r.RST2caption = "DOK";
    TContestAdifimportForm f(r);
    f.automatisch = true;
    QString wahl = datei;
    f.dateiWahl = [&] { return wahl; };
    f.show();
    QTest::mouseClick(f.btndatei, Qt::LeftButton);
    EXPECT_TRUE(eintraege(f.ListeLinks).isEmpty());
    EXPECT_TRUE(eintraege(f.ListeRechtsLB).contains("DOK (DARC_DOK)"));
    EXPECT_TRUE(f.btnimportstart->isEnabled());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, "Alle Felder zugeordnet");
    EXPECT_EQ(meldungen.aufrufe[0].ueberschrift, "Import");

    // A file that is gone: its notice, and Start is off again.
    wahl = dir.filePath("weg.adi");
    QTest::mouseClick(f.btndatei, Qt::LeftButton);
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[1].text, "Datei existiert nicht");
    EXPECT_FALSE(f.btnimportstart->isEnabled());
    // Abbruch returns no choice.
    f.BitBtn1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_NE(f.result(), 1);
}

// The classic layout maps nothing by itself; a file field dropped on another log field than CALL enables Start,
// but Start without a file field on CALL says so and reads nothing: the dialog stays open until CALL is mapped.
TEST(AdifDialog, StartWithoutAFieldOnCallSaysSoAndStaysOpen)
{
    ToMessagesRecorder meldungen;
    QTemporaryDir dir;
    const QString datei = schreibe(dir, "log.adi", "<CALL:6>DL1AAA <BAND:3>40m <EOR>\n");
    TContestRec r;
    TContestAdifimportForm f(r);
    f.automatisch = false;
    f.dateiWahl = [&] { return datei; };
    f.show();
    QTest::mouseClick(f.btndatei, Qt::LeftButton);
    ASSERT_EQ(eintraege(f.ListeLinks), QStringList({"CALL", "BAND"}));
    EXPECT_EQ(f.ListeRechtsLB->item(0)->text(), "CALL"); // nothing mapped by name

    // CALL at the left onto BAND at the right.
    const int band = int(eintraege(f.ListeRechtsLB).indexOf("BAND"));
    ASSERT_GT(band, 0);
    f.ListeLinks->setFocus();
    QTest::keyClick(f.ListeLinks, Qt::Key_Home);
    f.ListeRechtsLB->setFocus();
    QTest::keyClick(f.ListeRechtsLB, Qt::Key_Home);
    for (int i = 0; i < band; ++i)
        QTest::keyClick(f.ListeRechtsLB, Qt::Key_Down);
    QTest::keyClick(f.ListeRechtsLB, Qt::Key_Return);
    ASSERT_EQ(f.ListeRechtsLB->item(band)->text(), "BAND (CALL)");
    ASSERT_TRUE(f.btnimportstart->isEnabled());

    QTest::mouseClick(f.btnimportstart, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.result(), 1);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_TRUE(meldungen.aufrufe[0].text.contains("CALL")) << meldungen.aufrufe[0].text.toStdString();

    // The file read again starts the mapping afresh; CALL onto CALL, and Start closes with the choice.
    QTest::mouseClick(f.btndatei, Qt::LeftButton);
    f.ListeLinks->setFocus();
    QTest::keyClick(f.ListeLinks, Qt::Key_Home);
    f.ListeRechtsLB->setFocus();
    QTest::keyClick(f.ListeRechtsLB, Qt::Key_Home);
    QTest::keyClick(f.ListeRechtsLB, Qt::Key_Return);
    ASSERT_EQ(f.ListeRechtsLB->item(0)->text(), "CALL (CALL)");
    QTest::mouseClick(f.btnimportstart, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 1);
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
}

class AdifFensterTest : public ContestLogFensterTest
{
};

// The window's button runs the import through the entry and shows its report; the list shows the new QSOs.
TEST_F(AdifFensterTest, ImportButtonEntersTheFileAndReports)
{
    kopfUndRegeln(QLatin1Char('o'), 1, rec, QDate(2024, 6, 1));
    ContestLogUmgebung umg{&rec, kopfDb.get(), zusDb.get(), {}, {}};
    umg.uhrUTC = [this] { return uhr; };
    umg.regelnEinrichten = [this](TContLogAlle& r) { testRegelnEinrichten(r, [this] { ++beeps; }); };
    fenster_ = std::make_unique<TContestLogStd>(umg, 0);
    fenster_->preeingabe(0, false);
    fenster_->resize(1000, 640);
    fenster_->show();
    const QString band = oBaender->Code2BandName(rec.BandArray[0], true).trimmed();
    QByteArray inhalt;
    for (const char* call : {"DL1AAA", "DK2BBB", ""})
        inhalt += QStringLiteral("<CALL:%1>%2<QSO_DATE:8>20240601<TIME_ON:4>0930<BAND:%3>%4<DARC_DOK:3>A01<EOR>")
                      .arg(strlen(call))
                      .arg(QLatin1String(call))
                      .arg(band.size())
                      .arg(band)
                      .toLatin1();
    int dialoge = 0;
    fenster_->dialoge().adifDialog = [&](AdifDatei& d, AdifZuordnung& z, AdifImportOptionen&) {
        ++dialoge;
        d = adif::lese(inhalt);
        z.lade(rec, d.feldnamen, true);
        return true;
    };
    const bool uhrLief = fenster_->timer().uhr->isActive();
    auto* knopf = qobject_cast<QPushButton*>(fenster_->controls().btnadifimport);
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->text(), "Import von ADIF-Dateien");
    meldungen.aufrufe.clear();
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(dialoge, 1);
    ASSERT_FALSE(meldungen.aufrufe.empty());
    const auto& bericht = meldungen.aufrufe.back();
    EXPECT_EQ(bericht.art, "hinweis");
    EXPECT_TRUE(bericht.text.startsWith("3 Datensätze gelesen, 2 importiert, 1 abgewiesen"))
        << bericht.text.toStdString();
    EXPECT_EQ(browliste::zeilen(fenster_->controls().BrowLogbuch), 2);
    EXPECT_EQ(fenster_->timer().uhr->isActive(), uhrLief);
    EXPECT_EQ(ed(EntryFeld::eCall)->text(), "");
    EXPECT_EQ(text(fenster_->controls().ltotalqso), "2 QSO");
}

} // namespace

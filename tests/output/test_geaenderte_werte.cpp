// A value that a file cannot hold as it stands in the log is written changed, and the operator is told so once per
// written file, with the QSOs it concerns: a ";" in a file whose fields it separates (EDI, the CSV lists) becomes
// ",", a line break or another control character becomes a blank in every file. Every writer tells the same way,
// and none says anything when every value was written as it stands.
#include "ausgabe_fixture.h"

#include "core/Cp1252.h"
#include "output/LogAnzeige.h"
#include "output/LogDeckblatt.h"
#include "output/LogEDI.h"
#include "output/LogListe.h"

namespace {

using W = enumDruckContest;

TContLog qsoMit(int nr, const QString& call, const QString& nameQth = QStringLiteral("Hans;Bonn"))
{
    TContLog q;
    q.setlfdNummer(nr);
    q.setDatum(tagNummer(2026, 12, 5));
    q.setZeit(sek(8, nr));
    q.setCALL(call);
    q.setBandcode(uint8_t('k'));
    q.setMode(QStringLiteral("SSB"));
    TContestFkt::SetRSTs(QStringLiteral("59 00%1").arg(nr), q);
    TContestFkt::SetRSTr(QStringLiteral("59 01%1").arg(nr), q);
    q.setDOK1(QStringLiteral("G01"));
    q.setLOC_(QStringLiteral("JO31AB"));
    q.setDXCC(QStringLiteral("DL"));
    q.setNameQTH(nameQth);
    q.setkm(12);
    q.setPkt(12);
    return q;
}

class GeaenderteWerteTest : public AusgabeTest
{
protected:
    void SetUp() override
    {
        AusgabeTest::SetUp();
        installiereSchreiber();
        setups.Dirs.DirTemp = dir.path() + QLatin1Char('/');
    }

    // The notices of the run that name changed values.
    QStringList aenderungsHinweise() const
    {
        QStringList l;
        for (const auto& a : ui.aufrufe)
            if (a.art == QLatin1String("hinweis") && a.werte.value(2).contains(QStringLiteral("Betroffene QSOs")))
                l << a.werte.value(2);
        return l;
    }

    // One run of an output kind over the QSOs of the fixture; the written file.
    QByteArray schreibe(W art, QChar typ)
    {
        ui.aufrufe.clear();
        TContestKopf kopf;
        kopf.settyp(uint8_t(typ.unicode()));
        kopf.setCall(QStringLiteral("DL1TAV"));
        kopf.setDOK(QStringLiteral("G01"));
        const TContestRec rec = regeln(typ, 0, &kopf);
        if (art != W::eDruckContest_EGesamt) return lauf(art, rec, kopf, {});
        // The E-Log file with everything: the cover sheet, then the list.
        ui.dateiAntworten.push_back(dir.filePath(QStringLiteral("gesamt%1").arg(++laeufe)));
        TAlleRout& w = *oAlleRout;
        EXPECT_TRUE(w.InitDrucker(art));
        EXPECT_TRUE(w.InitDatei(art, kopf, rec, QChar()));
        stdrout::DruckeDeckblatt(rec, {}, kopf, {});
        stdrout::DruckeListe(rec, {}, kopf, {}, QString(), QString(), QString(), QString(), QString(), 0, false,
                             QChar());
        w.Entferne_Drucker();
        w.Entferne_Datei(rec);
        QFile f(w.DateiName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

struct Ausgabe
{
    W art;
    char typ;
    bool trennerSemikolon; // the file separates its fields by ";"
};

const Ausgabe kAusgaben[] = {
    {W::eDruckContest_EDI, '0', true},         {W::eDruckContest_EDI, 'e', true},
    {W::eDruckContest_CSV, 'o', true},         {W::eDruckContest_CSV_UKW, '0', true},
    {W::eDruckContest_Cabrillo, 'X', false},   {W::eDruckContest_STF, 'o', false},
    {W::eDruckContest_ADIF, 'X', false},       {W::eDruckContest_EListe, 'o', false},
    {W::eDruckContest_EBandliste, 'o', false}, {W::eDruckContest_EMultiListe, 'V', false},
    {W::eDruckContest_EGesamt, 'o', false},
};

} // namespace

// A call holding ";": written as "," where ";" separates the fields, with one notice that names the QSO; written
// as it stands, without a word, where it separates nothing.
TEST_F(GeaenderteWerteTest, ASeparatorInACallIsToldOncePerFileWithItsQso)
{
    for (const Ausgabe& a : kAusgaben) {
        SCOPED_TRACE(testing::Message() << "output kind " << int(a.art) << ", contest " << a.typ);
        qsos = {qsoMit(1, QStringLiteral("DL1AA")), qsoMit(2, QStringLiteral("DL1;AB")),
                qsoMit(3, QStringLiteral("OK2;C")), qsoMit(4, QStringLiteral("DL4DD"))};
        const QByteArray datei = schreibe(a.art, QLatin1Char(a.typ));
        ASSERT_FALSE(datei.isEmpty());
        const QStringList h = aenderungsHinweise();
        if (!a.trennerSemikolon) {
            EXPECT_TRUE(h.isEmpty()) << h.join(QLatin1Char('|')).toStdString();
            continue;
        }
        EXPECT_FALSE(datei.contains("DL1;AB")) << datei.constData();
        EXPECT_TRUE(datei.contains("DL1,AB")) << datei.constData();
        ASSERT_EQ(h.size(), 1);
        EXPECT_TRUE(h[0].contains(QStringLiteral("Nr. 2 DL1;AB"))) << h[0].toStdString();
        EXPECT_TRUE(h[0].contains(QStringLiteral("Nr. 3 OK2;C"))) << h[0].toStdString();
        EXPECT_FALSE(h[0].contains(QStringLiteral("DL1AA"))) << h[0].toStdString();
        EXPECT_TRUE(h[0].contains(oAlleRout->DateiName())) << h[0].toStdString();
    }
}

// A line break in a value (a call, a name and QTH): no writer lets it start a line of its own; each writes a blank
// and says so once, with the QSO.
TEST_F(GeaenderteWerteTest, ALineBreakInAValueIsToldByEveryWriter)
{
    for (const Ausgabe& a : kAusgaben) {
        SCOPED_TRACE(testing::Message() << "output kind " << int(a.art) << ", contest " << a.typ);
        // The damaged QSO comes first, so the multiplier check list (the first call of each group) shows it too.
        qsos = {qsoMit(5, QStringLiteral("DL5\nEE"), QStringLiteral("Hans\r\n;Bonn")),
                qsoMit(1, QStringLiteral("DL1AA")), qsoMit(6, QStringLiteral("DL6FF"))};
        const QByteArray datei = schreibe(a.art, QLatin1Char(a.typ));
        ASSERT_FALSE(datei.isEmpty());
        // Every line of the file ends with CR LF; no value breaks one.
        EXPECT_EQ(datei.count('\n'), datei.count("\r\n")) << datei.constData();
        EXPECT_FALSE(datei.contains("DL5\r\n") || datei.contains("DL5\n")) << datei.constData();
        const QStringList h = aenderungsHinweise();
        ASSERT_EQ(h.size(), 1) << datei.constData();
        EXPECT_TRUE(h[0].contains(QStringLiteral("Nr. 5 DL5 EE"))) << h[0].toStdString();
        EXPECT_FALSE(h[0].contains(QStringLiteral("DL1AA"))) << h[0].toStdString();
        EXPECT_TRUE(h[0].contains(oAlleRout->DateiName())) << h[0].toStdString();
    }
}

// Values written as they stand: no notice from any writer.
TEST_F(GeaenderteWerteTest, NothingIsSaidWhenEveryValueIsWrittenAsItStands)
{
    for (const Ausgabe& a : kAusgaben) {
        SCOPED_TRACE(testing::Message() << "output kind " << int(a.art) << ", contest " << a.typ);
        qsos = {qsoMit(1, QStringLiteral("DL1AA")), qsoMit(2, QStringLiteral("DL2BB"))};
        const QByteArray datei = schreibe(a.art, QLatin1Char(a.typ));
        ASSERT_FALSE(datei.isEmpty());
        EXPECT_TRUE(aenderungsHinweise().isEmpty());
        for (const auto& aufruf : ui.aufrufe)
            EXPECT_FALSE(aufruf.werte.value(2).contains(QStringLiteral("geschrieben")))
                << aufruf.werte.value(2).toStdString();
    }
}

// The notices of a run name the file the operator gets: the one the save dialog proposes (with the category's part,
// "DL1TAV-UKW.CSV" for the first category of contest 'o') and, once written, the one that was written.
TEST_F(GeaenderteWerteTest, TheNoticesNameTheProposedAndTheWrittenFile)
{
    qsos = {qsoMit(1, QStringLiteral("DL1AA")), qsoMit(2, QStringLiteral("DL1;AB"))};
    TContestKopf kopf;
    kopf.settyp(uint8_t('o'));
    kopf.setCall(QStringLiteral("DL1TAV"));
    kopf.setDOK(QStringLiteral("G01"));
    const TContestRec rec = regeln(QLatin1Char('o'), 1, &kopf);
    ASSERT_EQ(rec.Kategorien[0].sdatei, QStringLiteral("UKW"));
    ui.aufrufe.clear();
    // The operator takes the proposed name.
    const QString vorgeschlagen = dir.filePath(QStringLiteral("DL1TAV-UKW.CSV"));
    ui.dateiAntworten.push_back(vorgeschlagen);
    const QByteArray datei = lauf(W::eDruckContest_CSV, rec, kopf, {});
    ui.dateiAntworten.clear();
    ASSERT_FALSE(datei.isEmpty());
    EXPECT_EQ(oAlleRout->DateiName(), vorgeschlagen);

    QStringList hinweise;
    for (const auto& a : ui.aufrufe) {
        if (a.art == QLatin1String("speichern")) EXPECT_EQ(a.werte.value(2), QStringLiteral("DL1TAV-UKW.CSV"));
        if (a.art == QLatin1String("hinweis")) hinweise << a.werte.value(2);
    }
    ASSERT_FALSE(hinweise.isEmpty());
    EXPECT_EQ(hinweise[0], QStringLiteral("Geben Sie im folgenden Dialog an, wohin die Datei gespeichert werden soll: "
                                          "CSV - Datei DL1TAV-UKW.CSV"));
    const QStringList h = aenderungsHinweise();
    ASSERT_EQ(h.size(), 1);
    EXPECT_TRUE(h[0].endsWith(QStringLiteral("Datei: ") + vorgeschlagen)) << h[0].toStdString();
    for (const QString& t : hinweise)
        EXPECT_FALSE(t.contains(QStringLiteral("DL1TAV.CSV"))) << t.toStdString();
}

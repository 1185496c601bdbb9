// Texts the files' code page (Windows-1252) does not have are written as "?"; the operator is told so once per
// written file, with the fields that lost characters, and nothing is said when every character fits.
#include "ausgabe_fixture.h"

#include "output/LogAnzeige.h"
#include "output/LogDeckblatt.h"
#include "output/LogEDI.h"
#include "output/LogListe.h"

namespace {

class ZeichensatzTest : public AusgabeTest
{
protected:
    void SetUp() override
    {
        AusgabeTest::SetUp();
        installiereSchreiber();
        setups.Dirs.DirTemp = dir.path() + QLatin1Char('/');
        TContLog q;
        q.setDatum(tagNummer(2026, 12, 5));
        q.setZeit(sek(8, 0));
        q.setCALL(QStringLiteral("SP1ABC"));
        q.setBandcode(uint8_t('k'));
        q.setMode(QStringLiteral("SSB"));
        TContestFkt::SetRSTs(QStringLiteral("59 001"), q);
        TContestFkt::SetRSTr(QStringLiteral("59 014"), q);
        q.setLOC_(QStringLiteral("JO93AB"));
        qsos = {q};
    }

    // The notices about lost characters; each with the named fields.
    QStringList verlustHinweise() const
    {
        QStringList l;
        for (const auto& a : ui.aufrufe)
            if (a.art == QLatin1String("hinweis") && a.werte.value(2).contains(QStringLiteral("Windows-1252")))
                l << a.werte.value(2);
        return l;
    }

    // One run of the cover sheet as E-Log SUM file.
    QByteArray deckblatt(const TContestRec& rec, const TContestKopf& kopf)
    {
        ui.dateiAntworten.push_back(dir.filePath(QStringLiteral("deckblatt.sum")));
        TAlleRout& w = *oAlleRout;
        EXPECT_TRUE(w.InitDrucker(enumDruckContest::eDruckContest_ELogDeckblatt));
        EXPECT_TRUE(w.InitDatei(enumDruckContest::eDruckContest_ELogDeckblatt, kopf, rec, QChar()));
        stdrout::DruckeDeckblatt(rec, {}, kopf, TContestKopfZus());
        w.Entferne_Drucker();
        w.Entferne_Datei(rec);
        QFile f(w.DateiName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ZeichensatzTest, LostCharactersAreNamedOncePerFile)
{
    using W = enumDruckContest;
    struct Fall
    {
        W art;
        char typ;
        const char* felder; // the named fields; empty: no notice
    };
    const Fall faelle[] = {
        {W::eDruckContest_Cabrillo, 'X', "NAME, ADDRESS"},
        {W::eDruckContest_STF, 'o', "MAILADDRESS"},
        {W::eDruckContest_EDI, '0', "PAdr1, RName, RAdr1"},
        // The ADIF file and the CSV list carry no station data: nothing was lost, nothing is said.
        {W::eDruckContest_ADIF, 'X', ""},
        {W::eDruckContest_CSV, 'o', ""},
        {W::eDruckContest_ELogDeckblatt, 'o', "Name, Anschrift"},
    };
    for (bool fremd : {true, false}) {
        setups.EigDaten.Name_ = fremd ? QStringLiteral("Łukasz Nowak") : QStringLiteral("Lukas Nowak");
        setups.EigDaten.VStrasse = fremd ? QStringLiteral("ul. Żelazna 5") : QStringLiteral("ul. Zelazna 5");
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(fremd ? "foreign " : "plain ") + f.felder + " " + f.typ);
            ui.aufrufe.clear();
            TContestKopf kopf;
            kopf.settyp(uint8_t(f.typ));
            kopf.setCall(QStringLiteral("DL1TAV"));
            kopf.setDOK(QStringLiteral("G01"));
            const TContestRec rec = regeln(QLatin1Char(f.typ), 0, &kopf);
            const QByteArray datei =
                f.art == W::eDruckContest_ELogDeckblatt ? deckblatt(rec, kopf) : lauf(f.art, rec, kopf, {});
            ASSERT_FALSE(datei.isEmpty());
            const QStringList h = verlustHinweise();
            if (!fremd || !*f.felder) {
                EXPECT_TRUE(h.isEmpty()) << h.join(QLatin1Char('|')).toStdString();
                continue;
            }
            ASSERT_EQ(h.size(), 1);
            EXPECT_TRUE(h[0].contains(QStringLiteral("Betroffene Felder: ") + QString::fromLatin1(f.felder) +
                                      QLatin1Char('\n')))
                << h[0].toStdString();
            EXPECT_TRUE(h[0].contains(oAlleRout->DateiName()));
            // The file holds "?" where the characters were.
            EXPECT_TRUE(datei.contains("?UKASZ") || datei.contains("?ukasz")) << datei.constData();
        }
    }
}

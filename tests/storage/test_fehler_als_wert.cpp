// The storage layer tells the operator nothing: a change or delete the database refuses comes back as the value,
// with the database's words; the plain bool calls hand the same error to the error slot of the hooks, where the
// program decides what is told. No call of the layer opens a box.
#include "storage/storage_fixture.h"

#include <functional>

namespace {

class FehlerAlsWert : public StorageFixture
{
protected:
    // Puts the driver on the row, its record read, with a number the row does not hold yet (a change that
    // changes nothing writes nothing).
    static bool steheAuf(TSqLiteDriver* d, qint64 id)
    {
        static int nr = 100;
        if (!d->getrecbyrefnr(id)) return false;
        ByteRecord* b = d->getPRec(false);
        if (!b) return false;
        b->setI32(15, ++nr);
        return true;
    }
    // The error boxes the layer opened itself (through the message service).
    int boxen() const
    {
        int n = 0;
        for (const auto& a : rec.meldungen.aufrufe)
            if (a.art == QLatin1String("fehlerbox")) ++n;
        return n;
    }
};

TEST_F(FehlerAlsWert, ARefusedChangeOrDeleteIsAValueWithItsText)
{
    struct Fall
    {
        const char* name;
        const char* ausloeser; // the statement the trigger refuses
        // The write as a value, and the plain bool call of the same write.
        std::function<TSpeicherErgebnis(TSqLiteDriver*)> wert;
        std::function<bool(TSqLiteDriver*)> plain;
    };
    const Fall faelle[] = {
        {"Change", "UPDATE", [](TSqLiteDriver* d) { return d->aendern(0, false); },
         [](TSqLiteDriver* d) { return d->Change(0, false); }},
        {"ChangeFast", "UPDATE", [](TSqLiteDriver* d) { return d->aendern(0, true); },
         [](TSqLiteDriver* d) { return d->Change(0, true); }},
        {"Delete", "DELETE", [](TSqLiteDriver* d) { return d->loeschen(false, 0); },
         [](TSqLiteDriver* d) { return d->Loesche(false, 0); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString name = QStringLiteral("F%1").arg(int(&f - faelle));
        TSqLiteDriver* d = probe(name);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(addProbe(d, QStringLiteral("DL1ABC"), 7));
        const qint64 id = d->GetWorkRefNr();
        d->connection()->exec(QStringLiteral("CREATE TRIGGER nein BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, "
                                             "'verweigert'); END;")
                                  .arg(QLatin1String(f.ausloeser), name));
        rec.fehler.clear();
        rec.fehlerWerte.clear();
        rec.meldungen.aufrufe.clear();

        ASSERT_TRUE(steheAuf(d, id));
        const TSpeicherErgebnis e = f.wert(d);
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(e.code, TSpeicherErgebnis::Code::Schluessel);
        EXPECT_TRUE(e.text.startsWith(name + QLatin1Char(' '))) << e.text.toStdString();
        EXPECT_TRUE(e.text.contains(QLatin1String("verweigert"))) << e.text.toStdString();
        // The value alone: nobody was told.
        EXPECT_TRUE(rec.fehlerWerte.empty());
        EXPECT_TRUE(rec.meldungen.aufrufe.empty());

        // The bool call hands the same error to the error slot, and still opens no box.
        ASSERT_TRUE(steheAuf(d, id));
        EXPECT_FALSE(f.plain(d));
        ASSERT_EQ(rec.fehlerWerte.size(), 1u);
        EXPECT_EQ(rec.fehlerWerte[0].code, e.code);
        EXPECT_EQ(rec.fehlerWerte[0].text, e.text);
        EXPECT_EQ(boxen(), 0);

        // Without the trigger the same write goes through, as Ok.
        d->connection()->exec(QStringLiteral("DROP TRIGGER nein;"));
        ASSERT_TRUE(steheAuf(d, id));
        EXPECT_TRUE(f.wert(d).ok());
    }
}

TEST_F(FehlerAlsWert, AWriteThatFindsNoRowIsNoError)
{
    TSqLiteDriver* d = probe();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(addProbe(d, QStringLiteral("DL1ABC"), 7));
    const qint64 id = d->GetWorkRefNr();
    ASSERT_TRUE(d->getrecbyrefnr(id));
    d->connection()->exec(QStringLiteral("DELETE FROM PROBE;"));
    rec.fehlerWerte.clear();
    const TSpeicherErgebnis e = d->loeschen(false, 0);
    EXPECT_EQ(e.code, TSpeicherErgebnis::Code::NichtGeschrieben);
    EXPECT_TRUE(e.text.isEmpty());
    EXPECT_FALSE(d->Loesche(false, 0));
    // Nothing to tell: the slot hears nothing of it.
    EXPECT_TRUE(rec.fehlerWerte.empty());
    EXPECT_EQ(boxen(), 0);
}

TEST_F(FehlerAlsWert, WithoutAReceiverAnErrorGoesToNoBox)
{
    // A read on a table another connection dropped fails; with no error slot the layer writes to the diagnostic
    // output, never to the message service.
    TSqLiteDriver* d = probe();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(addProbe(d, QStringLiteral("DL1ABC"), 7));
    storage::hooks().fehler = nullptr;
    rec.meldungen.aufrufe.clear();
    d->connection()->exec(QStringLiteral("DROP TABLE PROBE;"));
    const int vorher = d->fehlerZahl();
    EXPECT_FALSE(d->Erste(1, false, false, QString(), QString()));
    EXPECT_GT(d->fehlerZahl(), vorher);
    EXPECT_TRUE(rec.meldungen.aufrufe.empty());
}

} // namespace

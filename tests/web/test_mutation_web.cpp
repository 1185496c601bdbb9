// Bad files for the readers of the update: damaged copies of the update info list, the prefix archive, the
// prefix and call update CSVs and the country file each end in a clear error (and the tables as they were) or
// in a sane result, never in a crash, a hang or a memory error.
#include "web_fixture.h"
#include "zip_helfer.h"

#include "support/Mutator.h"
#include "support/ScopedGlobal.h"
#include "web/Laenderdatei.h"
#include "web/Update.h"
#include "web/ZipEntpacken.h"

#include <QDirIterator>

namespace {

// The number of damaged inputs in each run; the acceptance counts at the ends of the tests are
// measured against it.
constexpr int kAnzahl = 10000;

class MutationWeb : public WebUmgebung
{
protected:
    TUpdateFkt fkt;
    // Points the global oUpdateFkt at this fixture's fkt while the fixture lives, so code that
    // reaches the update functions through the global works on fkt.
    ScopedGlobal<TUpdateFkt*> fktGlobal{oUpdateFkt, &fkt};

    void SetUp() override
    {
        WebUmgebung::SetUp();
        // The work folder must exist before the first file is written into it.
        QDir().mkpath(arbeit());
    }
    void TearDown() override
    {
        // The counting table objects are released before the base class tears down the environment
        // they read from.
        zaehlerCall.reset();
        zaehlerSpecial.reset();
        zaehlerPrefix.reset();
        WebUmgebung::TearDown();
    }
    // The trailing slash lets callers append a file name directly.
    QString arbeit() const { return dir.filePath(QStringLiteral("arbeit/")); }
    void schreibe(const QString& pfad, const QByteArray& inhalt)
    {
        QFile f(pfad);
        // Truncate ensures that a shorter damaged input leaves no tail of the previous, longer one
        // in the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }
    // The reference tables' file without waiting for the disk: thousands of imports follow. The table
    // objects that count the rows stay open for the whole run, so each count must see the rows the last
    // import wrote through its own table objects.
    void schnelleTabellen()
    {
        zaehlerPrefix = std::make_unique<TdbPrefix>(ePrefix);
        zaehlerSpecial = std::make_unique<TdbPrefix>(ePrefixSpecial);
        zaehlerCall = std::make_unique<TdbCall>(eCallHG);
        (void)zaehle(ePrefix);
        (void)zaehleCalls();
        // Turns off synchronous writes and keeps the journal in memory on the table connection,
        // giving up durability so that thousands of imports finish quickly.
        liste->connection(eTreiberTabDaten)
            ->exec(QStringLiteral("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY;"));
    }
    // Any kind other than ePrefix is counted through the special table.
    int zaehle(enumPrefix k) { return (k == ePrefix ? zaehlerPrefix : zaehlerSpecial)->Zaehle(); }
    // Yields -1 when the call table has no store; that value never equals a real count, so the
    // checks after it fail.
    int zaehleCalls() { return zaehlerCall->store() ? zaehlerCall->store()->count() : -1; }

    std::unique_ptr<TdbPrefix> zaehlerPrefix, zaehlerSpecial;
    std::unique_ptr<TdbCall> zaehlerCall;
};

// The good prefix CSV mixes the forms the reader must handle: a plain row, a comment row starting
// with ';', an empty line, a fully quoted row, a decimal comma ("10,00"), CRLF line ends, and a
// second K row without the main-row mark.
const QByteArray kPrefixCsv =
    "DL;DL;;14;28;EU;Deutschland;;JO61AA;300;0;0;0;0;10,00;;51.00;;230;;+;-60;Bem;0;;DL;H;\r\n"
    ";kommentar\r\n\r\n"
    "\"OE\";\"OE\";\"\";\"15\";\"28\";\"EU\";\"Oesterreich\";\"\";\"JN78\";\"0\";\"0\";\"0\";\"0\";\"0\";"
    "\"14\";\"\";\"47\";\"\";\"206\";\"\";\"\";\"-60\";\"\";\"0\";\"\";\"OE\";\"H\";\"\"\r\n"
    "K;K;;5;8;NA;USA;;;0;0;0;0;0;0;;0;;291;;;300;;0;;;H;\r\n"
    "W;K;;5;8;NA;USA;;;0;0;0;0;0;0;;0;;291;;;300;;0;;;;\r\n";
// Two special rows of 11 fields each; the second leaves its optional fields empty.
const QByteArray kSpecialCsv = "DA0BHV/LGT;DL;14;28;EU;Deutschland;JO61AA;alt;;Leuchtturm;DL\r\n"
                               "N2NL/MM;K;7;8;NA;USA;;;;;\r\n";

} // namespace

TEST_F(MutationWeb, UpdateInfoList)
{
    // Five items with mixed-case names, different field counts and an extra trailing field, so
    // damage can hit each kind of line.
    const QByteArray gut =
        "PV6PREFIX-;01.02.2024;35;Release\r\nPV6CALLUPD;01.02.2024;1\r\nPROGHILFEPV6;01.01.2024;0\r\n"
        "pv6sat-;05.02.2024;120\r\nPV6DOK-;31.12.2023;7;x\r\n";
    TUpdateCtrl ctrl;
    const QString datei = arbeit() + QLatin1String(updatedateien::UpdateInfoFile);
    int gewaehlt = 0;
    // Each input is split at ';' for damage; the callback returns an empty string when the outcome
    // is acceptable, and otherwise a text describing the broken rule.
    mutationsLauf(gut, 3202, kAnzahl, ';', [&](const QByteArray& e, int) -> QString {
        schreibe(datei, e);
        TUpdateCtrlRec R;
        ctrl.InitUpdateRecs(R);
        R.U.UCall.Infoname.clear(); // the call item would ask the server for its count
        meldungen->aufrufe.clear();
        fkt.werteInfoAus(R, datei, arbeit());
        // A damaged list may produce at most two messages.
        if (fehlerAnzahl() > 2) return QStringLiteral("%1 messages: %2").arg(fehlerAnzahl()).arg(alleFehler());
        for (const TUpdateRec* it : {&R.U.UPrefix, &R.U.USat, &R.U.UDOK, &R.U.UHilfe}) {
            // An item may only be chosen when it is enabled and has a size.
            if (it->checked && (!it->enabled || it->size == 0))
                return QStringLiteral("%1 chosen without a size").arg(it->Infoname);
            // A damaged date field must not grow beyond the line-length limit.
            if (it->aktuellesDatum.size() > TUpdateFkt::MaxZeilenLaenge)
                return QStringLiteral("date of %1 characters").arg(it->aktuellesDatum.size());
            // The sum of chosen items shows that most damaged lists are still read; the check
            // after the run asks for more than kAnzahl / 10 of them.
            gewaehlt += it->checked;
        }
        return QString();
    });
    EXPECT_GT(gewaehlt, kAnzahl / 10);
}

TEST_F(MutationWeb, PrefixArchive)
{
    // Three entries, one in a subfolder with 3000 bytes, give the damage both small and larger
    // entries, as well as a path, to hit.
    const QByteArray gut = machZip({{QStringLiteral("pv6prefix.csv"), kPrefixCsv},
                                    {QStringLiteral("pv6prefixs.csv"), kSpecialCsv},
                                    {QStringLiteral("info/liesmich.txt"), QByteArray(3000, 'x')}});
    const QString archiv = arbeit() + QStringLiteral("pv6prefix-.zip");
    const QString ziel = arbeit() + QStringLiteral("ziel");
    int entpackt = 0;
    // The archive is binary, so damage is applied at '\n' bytes rather than at field separators.
    mutationsLauf(gut, 3203, kAnzahl, '\n', [&](const QByteArray& e, int) -> QString {
        schreibe(archiv, e);
        // The target is emptied each round so that files from an earlier round cannot count as
        // output of this one.
        QDir(ziel).removeRecursively();
        QString fehler;
        const bool ok = zipentpacken::entpacke(archiv, ziel, fehler);
        // Nothing may land beside the target folder.
        const QStringList neben = QDir(arbeit()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& n : neben)
            if (n != QLatin1String("pv6prefix-.zip") && n != QLatin1String("ziel"))
                return QStringLiteral("left beside the target: ") + n;
        if (!ok) {
            if (fehler.isEmpty()) return QStringLiteral("refused without a reason");
            // A refused archive must leave the target empty, so a partly unpacked archive never
            // stays behind.
            if (!QDir(ziel).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                return QStringLiteral("refused archive left files in the target: ") + fehler;
            return QString();
        }
        ++entpackt;
        qint64 summe = 0;
        for (QDirIterator it(ziel, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            summe += QFileInfo(it.next()).size();
        // Even an accepted archive may not unpack more bytes in total than MaxEintragBytes.
        if (summe > zipentpacken::MaxEintragBytes) return QStringLiteral("%1 bytes unpacked").arg(summe);
        return QString();
    });
    EXPECT_GT(entpackt, 0);
}

TEST_F(MutationWeb, PrefixUpdateCsvs)
{
    schnelleTabellen();
    // A first imported row makes the "as they were" counts non-zero, so a refusal that empties the
    // tables is detected.
    ASSERT_TRUE(
        fkt.importierePrefixZeilen({QStringLiteral("K;K;;5;8;NA;USA;;;0;0;0;0;0;0;;0;;291;;;300;;0;;;H;")}, nullptr));
    const QString daten = arbeit();
    schreibe(daten + QLatin1String(updatedateien::PrefixCSV), kPrefixCsv);
    schreibe(daten + QLatin1String(updatedateien::PrefixSpecialCSV), kSpecialCsv);
    int angenommen = 0;
    int vorher = zaehle(ePrefix), vorherS = zaehle(ePrefixSpecial);
    // Both files are damaged as one input, with byte 0x01 as the boundary between them.
    mutationsLauf(kPrefixCsv + "\x01" + kSpecialCsv, 3204, kAnzahl, ';', [&](const QByteArray& e, int nr) -> QString {
        // Input nr damages one of the two files; the byte 0x01 parts them (a damage to it makes one file longer).
        const int t = int(e.indexOf('\x01'));
        // When damage removes the separator, the whole input becomes the prefix file and the
        // special file stays good.
        const QByteArray prefix = t < 0 ? e : e.left(t), special = t < 0 ? kSpecialCsv : e.mid(t + 1);
        // Odd input numbers keep the prefix file good and use the damaged special file; even
        // numbers do the reverse. For example, nr = 3 writes kPrefixCsv together with the damaged
        // special part.
        schreibe(daten + QLatin1String(updatedateien::PrefixCSV), nr % 2 ? kPrefixCsv : prefix);
        schreibe(daten + QLatin1String(updatedateien::PrefixSpecialCSV), nr % 2 ? special : kSpecialCsv);
        meldungen->aufrufe.clear();
        if (fkt.ImportierePrefixe(daten)) {
            ++angenommen;
            // An accepted import must leave neither a stored error nor a message.
            if (!fkt.letzterFehler.isEmpty() || fehlerAnzahl())
                return QStringLiteral("accepted with an error: ") + alleFehler();
            vorher = zaehle(ePrefix);
            vorherS = zaehle(ePrefixSpecial);
            // An accepted import with an empty prefix table is counted as a failure.
            if (vorher == 0) return QStringLiteral("accepted, but the prefix table is empty");
            return QString();
        }
        // A refusal must store its reason and report exactly one message.
        if (fkt.letzterFehler.isEmpty() || fehlerAnzahl() != 1)
            return QStringLiteral("refused without one clear error: ") + alleFehler();
        // After a refusal the tables are as they were.
        if (zaehle(ePrefix) != vorher || zaehle(ePrefixSpecial) != vorherS)
            return QStringLiteral("refused, but the tables changed");
        return QString();
    });
    EXPECT_GT(angenommen, 100);
}

TEST_F(MutationWeb, CallUpdateCsv)
{
    schnelleTabellen();
    // The call rows contain padding blanks, lowercase calls, a doubled blank, an HTML fragment, a
    // quoted row, rows cut short and a date without a time.
    const QByteArray gut = " dl1 abc ;Hans;b 01;jo61aa;;;;x;;dl9xx;;;;;Berlin;2024-02-02 08:00:00\r\n"
                           "Der  Vorstand ;\r\n"
                           "<tr><td>DL0HTML</td></tr>;\r\n"
                           "DK2XY;Eva;;;;;;;;;;;;;Ulm;2024-02-03 10:00:00\r\n"
                           "\"oe1zz\";\"\";;;;;;;;;;;;;;2024-01-20\r\n";
    const QString daten = arbeit();
    int angenommen = 0;
    int vorher = zaehleCalls();
    mutationsLauf(gut, 3205, kAnzahl, ';', [&](const QByteArray& e, int) -> QString {
        schreibe(daten + QLatin1String(updatedateien::CallUpdateCSV), e);
        // An upper bound on the rows in the file: CRLF counts twice, so the good input with five
        // CRLFs gives 11, which keeps the bound generous.
        const int zeilenZahl = int(e.count('\n') + e.count('\r') + 1);
        meldungen->aufrufe.clear();
        QString datum;
        if (fkt.ImportiereCalls(daten, nullptr, datum, 100, nullptr)) {
            ++angenommen;
            if (fehlerAnzahl()) return QStringLiteral("accepted with an error: ") + alleFehler();
            const int jetzt = zaehleCalls();
            // An accepted import may not lose calls or add more calls than the file has rows.
            if (jetzt < vorher || jetzt > vorher + zeilenZahl)
                return QStringLiteral("%1 calls after %2").arg(jetzt).arg(vorher);
            vorher = jetzt;
            return QString();
        }
        if (fkt.letzterFehler.isEmpty() || fehlerAnzahl() != 1)
            return QStringLiteral("refused without one clear error: ") + alleFehler();
        // A refused import must leave the call count as it was.
        if (zaehleCalls() != vorher) return QStringLiteral("refused, but the call table changed");
        return QString();
    });
    EXPECT_GT(angenommen, 100);
}

TEST_F(MutationWeb, CountryFileConverter)
{
    QFile f(QStringLiteral(TAVREL_TESTDATA "/web/cty_klein.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray gut = f.readAll();
    schnelleTabellen();
    const QString datei = arbeit() + QStringLiteral("cty.csv");
    int konvertiert = 0;
    // Country file fields are comma-separated, so damage is applied at ','.
    mutationsLauf(gut, 3206, kAnzahl, ',', [&](const QByteArray& e, int) -> QString {
        schreibe(datei, e);
        laenderdatei::Ergebnis erg;
        QString fehler;
        if (!laenderdatei::konvertiereDatei(datei, erg, fehler))
            return fehler.isEmpty() ? QStringLiteral("refused without a reason") : QString();
        ++konvertiert;
        // What the converter writes, the prefix import reads as whole rows.
        for (const QString& z : erg.prefixZeilen)
            if (z.count(QLatin1Char(';')) != 27) return QStringLiteral("prefix row without its 28 fields: ") + z;
        for (const QString& z : erg.specialZeilen)
            if (z.count(QLatin1Char(';')) != 10) return QStringLiteral("special row without its 11 fields: ") + z;
        // Only every 500th conversion goes through the full import, which keeps the run short
        // while still checking that the import accepts the converter's rows.
        if (konvertiert % 500 == 0 && !fkt.importierePrefixZeilen(erg.prefixZeilen, &erg.specialZeilen))
            return QStringLiteral("converted rows refused by the import: ") + fkt.letzterFehler;
        return QString();
    });
    EXPECT_GT(konvertiert, 100);
}

// Regression cases of the faults the damaged files showed.
TEST_F(MutationWeb, SemicolonInsideACountryFileFieldStaysInItsField)
{
    laenderdatei::Ergebnis erg;
    QString fehler;
    // Semicolons appear inside the name and inside the prefix list; they must not produce extra
    // fields.
    ASSERT_TRUE(laenderdatei::konvertiere({QStringLiteral("DL,Germ;any,230,EU,14,28,51.00,-10.00,-1.0,DL D;M =DA0;X;")},
                                          erg, fehler))
        << fehler.toStdString();
    ASSERT_EQ(erg.prefixZeilen.size(), 2);
    for (const QString& z : erg.prefixZeilen)
        EXPECT_EQ(z.count(QLatin1Char(';')), 27) << z.toStdString();
    ASSERT_EQ(erg.specialZeilen.size(), 1);
    // The exact call "=DA0;X" loses its '=' and its inner semicolon becomes a comma, so the call
    // stays in one field.
    EXPECT_TRUE(erg.specialZeilen[0].startsWith(QStringLiteral("DA0,X;"))) << erg.specialZeilen[0].toStdString();
    schnelleTabellen();
    EXPECT_TRUE(fkt.importierePrefixZeilen(erg.prefixZeilen, &erg.specialZeilen)) << fkt.letzterFehler.toStdString();
    // Both converted rows reach the prefix table.
    EXPECT_EQ(zeilen(ePrefix), 2);
}

TEST_F(MutationWeb, PrefixFileWithoutAnyRowIsRefusedAndTheTableKept)
{
    schnelleTabellen();
    ASSERT_TRUE(
        fkt.importierePrefixZeilen({QStringLiteral("K;K;;5;8;NA;USA;;;0;0;0;0;0;0;;0;;291;;;300;;0;;;H;")}, nullptr));
    meldungen->aufrufe.clear();
    // Rows that are only a comment, empty, or all-empty fields contain no prefix, so the import is
    // refused.
    EXPECT_FALSE(fkt.importierePrefixZeilen({QStringLiteral(";kommentar"), QString(), QStringLiteral(";;;")}, nullptr));
    EXPECT_EQ(fehlerAnzahl(), 1);
    EXPECT_TRUE(fkt.letzterFehler.contains(QStringLiteral("keine Präfixe"))) << fkt.letzterFehler.toStdString();
    // After the refusal the earlier K row is still the only row.
    EXPECT_EQ(zeilen(ePrefix), 1);
}

// Bad files for the readers of the reference data: damaged copies of the prefix exchange file, each line read
// as the import reads it, end in a refused line or a whole, bounded row, never in a crash.
#include "refdata/PrefixExchange.h"
#include "refdata/PrefixRecords.h"
#include "support/Mutator.h"

#include <QFile>

TEST(MutationRefdata, PrefixExchangeLines)
{
    QFile f(QStringLiteral(TAVREL_TESTDATA "/refdata/PV6PREFIX.CSV"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray gut = f.readAll();
    int gelesen = 0, abgelehnt = 0;
    mutationsLauf(gut, 3201, 10000, ';', [&](const QByteArray& e, int) -> QString {
        for (const QByteArray& line : e.split('\n')) {
            QByteArray ohneEnde = line;
            while (ohneEnde.endsWith('\r') || ohneEnde.endsWith('\n'))
                ohneEnde.chop(1);
            ByteRecord r;
            const bool ok = prefixexchange::leseZeile(line, r);
            // A row is read exactly when the line has its 28 fields.
            if (ok != (ohneEnde.count(';') == 27)) return QStringLiteral("28 fields, but read=%1").arg(ok);
            if (!ok) {
                ++abgelehnt;
                continue;
            }
            ++gelesen;
            if (r.size() != prefixrec::SizePrefix) return QStringLiteral("row of %1 bytes").arg(r.size());
            const struct
            {
                int off, cap;
            } texte[] = {{prefixrec::OffPrefix, prefixrec::CapPrefix},   {prefixrec::OffDXCC, prefixrec::CapDXCC},
                         {prefixrec::OffCountry, prefixrec::CapCountry}, {prefixrec::OffBemerk, prefixrec::CapBemerk},
                         {prefixrec::OffWAE, prefixrec::CapWAE},         {prefixrec::OffLOC, prefixrec::CapLOC}};
            for (const auto& t : texte)
                if (r.u8(t.off) > t.cap) return QStringLiteral("stored length %1 over %2").arg(r.u8(t.off)).arg(t.cap);
        }
        return QString();
    });
    // Both outcomes occur: the damages leave readable rows and refused lines.
    EXPECT_GT(gelesen, 10000);
    EXPECT_GT(abgelehnt, 1000);
}

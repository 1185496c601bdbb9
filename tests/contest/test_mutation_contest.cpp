// Bad files for the member lists of the contest folder: damaged copies of each list, read by the exchange fill
// and the learning of a save, end in a sane exchange (a value from the list, or none), never in a crash.
#include "contest/ContestFkt.h"
#include "contlog_fixture.h"
#include "core/Cp1252.h"
#include "support/Mutator.h"

#include <QFile>

namespace {

class MutationContest : public ContLogTest
{
};

struct Liste
{
    const char* datei;
    uint8_t typ;
    int zweit, dritt;
    uint8_t nr; // the member list slot the fill loads it into
};

} // namespace

TEST_F(MutationContest, MemberLists)
{
    const Liste listen[] = {{"hsc.csv", '6', 99, 0, 1},  {"naval.csv", 'i', 19, 0, 1}, {"dsw.csv", 'p', 19, 0, 1},
                            {"qcwa.csv", 'k', 19, 0, 1}, {"mrr.csv", 'v', 19, 0, 1},   {"mrr-rig.csv", 'v', 0, 99, 2},
                            {"ibfd.csv", 'n', 16, 0, 1}};
    const QByteArray gut =
        cp1252::encode(QStringLiteral("DL1ABC;Jürgen;1234;x\r\n123;DL2XYZ;Kiel\r\nDL5ABC;;OP5\r\nohne\r\n"
                                      "DK0XX;Ärger;Q12;\r\nDL3NEW;IC-7300;M-7\r\n"));
    regeln->callNachschlagen = [](enumCall, const QString&, TContLogAlle::CallDaten&) { return false; };
    int gefunden = 0;
    mutationsLauf(gut, 3207, 10000, ';', [&](const QByteArray& e, int nr) -> QString {
        const Liste& l = listen[nr % int(std::size(listen))];
        const QString pfad = dir.path() + QLatin1Char('/') + QLatin1String(l.datei);
        {
            QFile f(pfad);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QStringLiteral("cannot write the list");
            f.write(e);
        }
        regeln->tsqcwa1.reset();
        regeln->tsqcwa2.reset();
        TContestRec r;
        r.ZweitRSTr = uint8_t(l.zweit);
        r.DrittRSTr = uint8_t(l.dritt);
        TContestKopf kopf;
        kopf.settyp(l.typ);
        const QStringList zeilen = contestdienste::ladeTextDatei(pfad);
        // The calls of the list as the fill looks them up, and one that is not there.
        QStringList calls{QStringLiteral("DL9NIX")};
        for (const QString& z : zeilen.mid(0, 8))
            calls << TContLogAlle::mitgliedFeld(z, 1).left(12) << TContLogAlle::mitgliedFeld(z, 2).left(12);
        for (const QString& call : calls) {
            TContLog q;
            q.setCALL(call);
            TContestFkt::SetRSTr(QStringLiteral("599"), q);
            QString aLoc;
            regeln->TrageDOKEin(r, kopf, q, aLoc, QString());
            QString s1, s2, s3, s4;
            TContLogAlle::ZerlegeRST(TContestFkt::GetRSTr(q), s1, s2, s3, s4);
            const QString wert = l.dritt ? s3 : s2;
            if (!wert.isEmpty() && wert != QLatin1String("NM")) {
                ++gefunden;
                // A value the fill took comes from the list (the naval number with "MF" in front).
                const QString roh = wert.startsWith(QLatin1String("MF")) && l.typ == 'i' ? wert.mid(2) : wert;
                // The loaded list holds the file's lines and those learned from the saves before.
                const std::unique_ptr<QStringList>& liste = l.nr == 2 ? regeln->tsqcwa2 : regeln->tsqcwa1;
                bool inListe = false;
                for (const QString& z : liste ? *liste : zeilen)
                    inListe = inListe || z.contains(roh.trimmed());
                if (!inListe) return QStringLiteral("value %1 for %2 is not in the list").arg(wert, call);
            }
            // The learning of a save adds at most one line.
            const std::unique_ptr<QStringList>& geladen = l.nr == 2 ? regeln->tsqcwa2 : regeln->tsqcwa1;
            const qsizetype vorher = geladen ? geladen->size() : 0;
            TContLog s;
            s.setCALL(call);
            TContestFkt::SetRSTr(TContLogAlle::ErstelleRST(QStringLiteral("599"), QStringLiteral("777"),
                                                           QStringLiteral("888"), QString()),
                                 s);
            regeln->lerneMitglied(r, kopf.typ(), s);
            if (geladen && geladen->size() > vorher + 1)
                return QStringLiteral("learning added %1 lines").arg(geladen->size() - vorher);
        }
        const std::unique_ptr<QStringList>& geladen = l.nr == 2 ? regeln->tsqcwa2 : regeln->tsqcwa1;
        if (geladen && geladen->size() < zeilen.size())
            return QStringLiteral("list of %1 lines loaded as %2").arg(zeilen.size()).arg(geladen->size());
        return QString();
    });
    EXPECT_GT(gefunden, 1000);
}

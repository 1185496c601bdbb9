// Writes a contest log of type 'o' with a given number of QSOs into the contest database of an existing data
// folder, through the program's own table objects, and closes it as the log window does (the summary of every
// band in the header, the work mark cleared). The program then lists the log and opens it like any other.
//
//   bench_testlog <folder holding usercontest.db> <number of QSOs> [ohne-kopf]
//
// With "ohne-kopf" the header names no own call, DOK or locator: the operator fills them in the configuration
// dialog before the first opening (the opening then counts the log again).
//
// The folder is the contest folder of a data folder the program has started in once (the program creates
// usercontest.db there). Run it while the program is not running.
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "contest/ContestPunkte.h"
#include "contestlog/EntryModel.h"
#include "logdb/DatContest.h"
#include "logdb/dbContest.h"
#include "refdata/ToBaender.h"
#include "storage/SqliteConnections.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <cstdio>

namespace {

int32_t tagZahl(const QDate& d)
{
    return int32_t(d.toJulianDay() - QDate(1600, 1, 1).toJulianDay());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int anzahl = args.size() >= 3 ? args[2].toInt(&ok) : 0;
    const bool ohneKopf = args.size() == 4 && args[3] == QLatin1String("ohne-kopf");
    if (!ok || anzahl < 0 || args.size() > 4 || (args.size() == 4 && !ohneKopf)) {
        std::fprintf(stderr, "usage: bench_testlog <folder holding usercontest.db> <number of QSOs> [ohne-kopf]\n");
        return 2;
    }
    const QString ordner = QFileInfo(args[1]).absoluteFilePath();
    if (!QFileInfo::exists(ordner + QStringLiteral("/usercontest.db"))) {
        std::fprintf(stderr, "no usercontest.db in %s: start the program once with this data folder\n",
                     qPrintable(ordner));
        return 1;
    }
    ToSQLiteDriverListe liste;
    oSQLiteDriverListe = &liste;
    SqlConnectionPtr con;
    liste.InitConnection(eTreiberTabUserContest, ordner + QStringLiteral("/x"), con);
    if (!con) return 1;
    ToBaender baender;
    oBaender = &baender;
    ToDatContest datContest;
    oDatContest = &datContest;

    // The header: a log of contest 'o', participation 1, as the configuration dialog stores a new one.
    TdbContest kopf(enumContest::eContestKopf, 0), zus(enumContest::eContestKopfZus, 0);
    kopf.Clear();
    TContestKopf& k = kopf.neuRecContestKopf;
    k.settyp('o');
    k.setName(QStringLiteral("Testlog %1").arg(anzahl));
    if (!ohneKopf) {
        k.setCall(QStringLiteral("DL1TST"));
        k.setDOK(QStringLiteral("G01"));
        k.setMLOC(QStringLiteral("JO31AA"));
    }
    k.setTeilnahmeart(1);
    k.setDatumVon(tagZahl(QDate(2023, 11, 6)));
    k.setDatumBis(tagZahl(QDate(2023, 11, 12)));
    k.setZeitVon(0);
    k.setZeitBis(86399);
    k.setDatumAuto(true);
    k.setZeitAuto(true);
    if (!kopf.Add()) {
        std::fprintf(stderr, "the header could not be added\n");
        return 1;
    }
    const int nr = kopf.neuRecContestKopf.Nummer();
    contestdienste::TestKopfZus(0, kopf, zus);
    TContestRec rec;
    TContestFkt fkt;
    fkt.umgebung = [] { return ContestUmgebung{}; };
    fkt.setzeSprache = [](uint8_t) {};
    fkt.InitContestRec(rec, &kopf, QLatin1Char('o'), false, 1);
    QList<uint8_t> baenderDesLogs;
    for (QChar b : rec.BandArray)
        if (b >= QLatin1Char('a') && b <= QLatin1Char('z') && baenderDesLogs.size() < 3)
            baenderDesLogs << uint8_t(b.unicode());
    if (baenderDesLogs.isEmpty()) baenderDesLogs << uint8_t('e');

    // The QSOs: three bands, two modes, DOKs of every district, a new call each, a minute apart.
    TdbContest log(enumContest::eContestQSO, nr);
    {
        contestdienste::ContestTransaktion t;
        const QDateTime start(QDate(2023, 11, 6), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < anzahl; ++i) {
            log.Clear();
            TContLog& q = log.neuRecContestQSO;
            const uint8_t band = baenderDesLogs[i % baenderDesLogs.size()];
            const int aufBand = i / int(baenderDesLogs.size()) + 1;
            const QDateTime zeit = start.addSecs(qint64(i) * 5);
            q.setCALL(QStringLiteral("D%1%2%3").arg(QChar(u'A' + i % 3)).arg(i % 10).arg(i / 10, 4, 36).toUpper());
            q.setDatum(tagZahl(zeit.date()));
            q.setZeit(zeit.time().msecsSinceStartOfDay() / 1000);
            q.setBandcode(band);
            q.setMode(i % 3 ? QStringLiteral("SSB") : QStringLiteral("CW"));
            q.setlfdNummer(i + 1);
            q.setNrAufBand(aufBand);
            q.setNrAufMode(uint16_t(i / 2 + 1));
            const QString dok =
                QStringLiteral("%1%2").arg(QChar(u'A' + i % 25)).arg(i / 25 % 40, 2, 10, QLatin1Char('0'));
            q.setDOK1(dok);
            q.setDistrict(uint8_t(dok[0].toLatin1()));
            q.setDXCC(QStringLiteral("DL"));
            q.setRSTs(QStringLiteral("59 %1").arg(i + 1, 3, 10, QLatin1Char('0')));
            q.setRSTr(QStringLiteral("59 ") + dok);
            q.setPkt(1);
            if (!log.Add()) {
                std::fprintf(stderr, "QSO %d could not be added\n", i + 1);
                return 1;
            }
        }
        if (!t.commit()) {
            std::fprintf(stderr, "the QSOs could not be committed\n");
            return 1;
        }
    }

    // The close of the log window: every count made from the log, the summary into the header, the mark cleared.
    TdbContest fenster(enumContest::eContestQSO, nr);
    TContLogAlle regeln(nr);
    regeln.mitFortschritt = false;
    regeln.beep = [] {};
    EntryModel::Umgebung u;
    u.rec = &rec;
    u.kopf = &kopf;
    u.kopfZus = &zus;
    u.qso = &fenster;
    u.regeln = &regeln;
    u.punkte = punkteFunktion(QStringLiteral("JO31AA"), regeln.feststationen());
    u.uhrUTC = [] { return QDateTime::currentDateTimeUtc(); };
    u.band = QChar(baenderDesLogs[0]);
    u.mode = QStringLiteral("SSB");
    EntryModel m(u);
    m.logOeffnen();
    m.preeingabe();
    m.BerechneAlleMultiesUndAnzQSO();
    TContestKopf fertig = kopf.getRecKopf();
    EntryModel::arbeitsMarke(fertig, false);
    kopf.setRec(fertig);
    if (!kopf.Change()) {
        std::fprintf(stderr, "the header could not be written\n");
        return 1;
    }
    std::printf("log %d \"%s\": %d QSOs\n", nr, qPrintable(fertig.Name()), anzahl);
    return 0;
}

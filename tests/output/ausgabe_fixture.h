/*
 * Tests derive from this fixture and call lauf to produce one output file, then compare its bytes
 * with a file loaded by golden. SetUp fills the own station, creates the output routines, points
 * paper output at a PDF in the temporary directory and fixes the clock. The private ScopedGlobal
 * members swap the program's settings, band and mode tables, QSO reader, DXCC number lookup,
 * program folder and language for this fixture's objects. They are declared last, so they are
 * destroyed first and restore the globals before the objects they point at go away.
 */
#pragma once
// Shared pieces of the output tests: the settings with a fixed own station, the band and mode tables, the
// writer, a recorder for every dialog, a fixed clock, QSO lists handed to the drivers instead of a database,
// and one output run as the dispatcher frames it.
#include "contest/ContestFkt.h"
#include "core/ProgrammFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "output/AlleRout.h"
#include "output/AusgabeTreiber.h"
#include "output/AusgabeUI.h"
#include "platform/VclPrinter.h"
#include "refdata/ToBaender.h"
#include "refdata/ToModi.h"
#include "support/KopfImSpeicher.h"
#include "support/QStringDruck.h"
#include "support/ScopedGlobal.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

// Counts days from 1 Jan 1600 via the Julian day difference, so tagNummer(1600, 1, 2) is 1.
inline int32_t tagNummer(int y, int m, int d)
{
    return int32_t(QDate(y, m, d).toJulianDay() - QDate(1600, 1, 1).toJulianDay());
}
// Seconds since midnight: sek(9, 5) is 32700.
inline int32_t sek(int h, int m)
{
    return h * 3600 + m * 60;
}

// A header table for the rules initialisation.
using KopfTabelle = KopfImSpeicher;

class AusgabeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setups.GlobCall_ = QStringLiteral("DL1TAV");
        ToSetupEigDaten& e = setups.EigDaten;
        e.EigLoc = QStringLiteral("JO31MK");
        e.Name_ = QStringLiteral("Jörg Maaß");
        e.SWLNr = QStringLiteral("DE1234");
        e.VStrasse = QStringLiteral("Hauptstraße 5");
        e.VOrt = QStringLiteral("50667 Köln");
        e.VLand = QString();
        e.VEMail = QStringLiteral("dl1tav@example.org");
        // lauf dereferences oAlleRout, so every run must fall between this and destroyAlleRout in
        // TearDown.
        createAlleRout();
        // Paper goes into a PDF file.
        vcl::Printer().setPrinters({QStringLiteral("PDF")});
        vcl::Printer().setPdfAusgabe(dir.filePath(QStringLiteral("druck.pdf")));
        vcl::Printer().resetToDriverDefaults();
        // Every run sees the same current time; TearDown hands an empty function back.
        SetDatesClock([] { return QDateTime(QDate(2026, 12, 6), QTime(18, 5, 0)); });
    }
    void TearDown() override
    {
        destroyAlleRout();
        // A run that stopped early can leave a document open; it is ended before the PDF path is
        // cleared.
        if (vcl::Printer().Printing()) vcl::Printer().EndDoc();
        vcl::Printer().setPdfAusgabe(QString());
        SetDatesClock({});
    }

    // The rules record of a contest type as the contest definitions fill it.
    static TContestRec regeln(QChar code, int teilnahmeart, TContestKopf* kopf = nullptr)
    {
        TContestFkt fkt;
        fkt.umgebung = [] {
            ContestUmgebung u;
            u.callPlain = QStringLiteral("DL1TAV");
            u.callDatei = QStringLiteral("DL1TAV");
            u.eigLoc = QStringLiteral("JO31MK");
            u.eigName = QStringLiteral("Jörg");
            u.eigOrt = QStringLiteral("50667 Köln");
            u.heute = QDate(2026, 12, 6);
            return u;
        };
        fkt.setzeSprache = [](uint8_t) {};
        KopfTabelle t;
        if (kopf) t.kopf = *kopf;
        t.kopf.setTeilnahmeart(uint8_t(teilnahmeart));
        TContestRec r;
        // The header table carries the given header with the participation kind overwritten, and
        // its header is copied back afterwards so the caller sees what the initialisation left in
        // it.
        fkt.InitContestRec(r, &t, code, false, 1);
        if (kopf) *kopf = t.kopf;
        return r;
    }

    // The QSOs in the order of a key.
    TQsoListe sortiert(int key) const
    {
        TQsoListe v = qsos;
        auto nach = [&](auto feld) {
            // A stable sort keeps QSOs with equal keys in list order.
            std::stable_sort(v.begin(), v.end(),
                             [&](const TContLog& a, const TContLog& b) { return feld(a) < feld(b); });
        };
        switch (key) {
        case 5:
            nach([](const TContLog& q) { return q.DXCC(); });
            break;
        case 18:
            // The separator keeps DOK1 "A" with DOK2 "B" apart from DOK1 "AB" with an empty DOK2.
            nach([](const TContLog& q) { return q.DOK1() + QChar(1) + q.DOK2(); });
            break;
        case 19:
            nach([](const TContLog& q) { return q.CMulti(); });
            break;
        default:
            // A time of day stays below 100000, so the date decides first: day 5 at 3600 s gives
            // 503600.
            nach([](const TContLog& q) { return qint64(q.Datum()) * 100000 + q.Zeit(); });
            break;
        }
        return v;
    }

    // One output run framed as the dispatcher frames it; the bytes of the written file (empty when none).
    QByteArray lauf(enumDruckContest art, const TContestRec& rec, const TContestKopf& kopf, const TContestKopfZus& zus,
                    const TZeitraumVonBis& zvb = {})
    {
        using W = enumDruckContest;
        // Each run gets its own file name, queued as the answer to the file dialog.
        const QString pfad = dir.filePath(QStringLiteral("lauf%1").arg(++laeufe));
        ui.dateiAntworten.push_back(pfad);
        TAlleRout& w = *oAlleRout;
        // A failed printer or file set-up gives the empty result with no file read.
        if (!w.InitDrucker(art)) return {};
        if (!w.InitDatei(art, kopf, rec, QChar())) return {};
        w.englisch = false;
        uint8_t e = 1;
        if (art == W::eDruckContest_EMultiListe)
            e = stdrout::DruckeMultiCheckliste(rec, kopf);
        else if (art == W::eDruckContest_EBandliste)
            e = stdrout::DruckeBandliste(rec, zvb, kopf, zus);
        else
            e = stdrout::DruckeListe(rec, zvb, kopf, zus, QString(), QString(), QString(), QString(), QString(), 0,
                                     false, QChar());
        // The completion message is sent only when the driver returned 0.
        if (e == 0) w.FertigMeldung();
        w.Entferne_Drucker();
        w.Entferne_Datei(rec);
        // The file is the one the writer reports, which need not be the queued path.
        QFile f(w.DateiName());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    static QByteArray golden(const QString& name)
    {
        QFile f(QStringLiteral(TAVREL_TESTDATA "/output/") + name);
        // A missing golden file yields a marker text, so a comparison fails rather than matching
        // empty output.
        if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("<missing golden file>");
        return f.readAll();
    }

    QTemporaryDir dir;
    ToSetups setups;
    ToBaender baender;
    ToModi modi;
    TAusgabeUIRecorder ui;
    TQsoListe qsos;
    int laeufe = 0;

private:
    // The globals hold this fixture while it lives; the program's own ones come back after it.
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    ScopedGlobal<ToBaender*> baenderGlobal{oBaender, &baender};
    ScopedGlobal<ToModi*> modiGlobal{oModi, &modi};
    // The first argument is ignored; drivers get this fixture's QSO list sorted by the key.
    ScopedGlobal<decltype(stdrout::qsoLeser)> leser{stdrout::qsoLeser, [this](int, int key) { return sortiert(key); }};
    // Only DL and OK have a number; every other prefix gives an empty string.
    ScopedGlobal<std::function<QString(const QString&)>> nummern{TAlleRout::adifNummerVonDXCC, [](const QString& d) {
                                                                     if (d == QLatin1String("DL"))
                                                                         return QStringLiteral("230");
                                                                     if (d == QLatin1String("OK"))
                                                                         return QStringLiteral("503");
                                                                     return QString();
                                                                 }};
    ScopedGlobal<std::function<QString()>> ordner{TAlleRout::programmOrdner,
                                                  [this] { return dir.path() + QLatin1Char('/'); }};
    ScopedGlobal<uint8_t> sprache{GlobSprache, 1};
};

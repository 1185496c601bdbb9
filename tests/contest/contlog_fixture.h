#pragma once
// A real contest database in a temporary folder with one header and its QSO table, the call-sign service, the
// band table and a message recorder: the surroundings of the contest rules tests.
#include "contest/ContLogAlle.h"
#include "contest/ContestDienste.h"
#include "contest/ContestFkt.h"
#include "core/Messages.h"
#include "core/ProgrammFkt.h"
#include "logdb/contest_db_fixture.h"
#include "refdata/Prefixe.h"
#include "refdata/ToBaender.h"
#include "refdata/ToModi.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"

#include <QRandomGenerator>
#include <memory>

class ContLogTest : public ContestDb
{
protected:
    void SetUp() override
    {
        ContestDb::SetUp();
        contestdienste::umgebung().dirContest = [this] { return dir.path() + QLatin1Char('/'); };
        kopfDb = std::make_unique<TdbContest>(enumContest::eContestKopf, 0);
        zusDb = std::make_unique<TdbContest>(enumContest::eContestKopfZus, 0);
        kopfDb->Clear();
        kopfDb->neuRecContestKopf.setName(QStringLiteral("Marevo Juni"));
        kopfDb->neuRecContestKopf.settyp('o');
        ASSERT_TRUE(kopfDb->Add());
        nummer = kopfDb->neuRecContestKopf.Nummer();
        log = std::make_unique<TdbContest>(enumContest::eContestQSO, nummer);
        fenster = std::make_unique<TdbContest>(enumContest::eContestQSO, nummer);
        regeln = std::make_unique<TContLogAlle>(nummer);
        regeln->beep = [this] { ++beeps; };
    }
    void TearDown() override
    {
        regeln.reset();
        fenster.reset();
        log.reset();
        zusDb.reset();
        kopfDb.reset();
        GlobSprache = 1;
        ContestDb::TearDown();
    }

    // Adds a stored QSO to the log; returns its number.
    int32_t speichere(const QString& call, int32_t datum, int32_t zeit, char bc, const QString& mode, int lfd = 0,
                      int nrBand = 0, int nrMode = 0)
    {
        log->Clear();
        TContLog& q = log->neuRecContestQSO;
        q.setCALL(call);
        q.setDatum(datum);
        q.setZeit(zeit);
        q.setBandcode(uint8_t(bc));
        q.setMode(mode);
        q.setlfdNummer(lfd);
        q.setNrAufBand(nrBand);
        q.setNrAufMode(uint16_t(nrMode));
        EXPECT_TRUE(log->Add());
        return log->neuRecContestQSO.Nummer();
    }

    // The header becomes a log of type code and participation art with the own DOK G01; the rules record is
    // filled from the contest definition as of the given day.
    void kopfUndRegeln(QChar code, int art, TContestRec& rec, QDate heute)
    {
        TContestKopf k = kopfDb->getRecKopf();
        k.settyp(uint8_t(code.unicode()));
        k.setTeilnahmeart(uint8_t(art));
        k.setDOK(QStringLiteral("G01"));
        kopfDb->setRec(k);
        ASSERT_TRUE(kopfDb->Change());
        TContestFkt fkt;
        ContestUmgebung u;
        u.callPlain = u.projektCall = QStringLiteral("DL1ABC");
        u.heute = heute;
        fkt.umgebung = [u] { return u; };
        fkt.setzeSprache = [](uint8_t) {};
        rec.reset();
        fkt.InitContestRec(rec, kopfDb.get(), code, false, uint8_t(art));
    }

    // The QSO being entered in the window's table.
    TContLog& eingabe() { return fenster->neuRecContestQSO; }

    std::vector<ToMessagesRecorder::Aufruf> achtungen() const
    {
        std::vector<ToMessagesRecorder::Aufruf> r;
        for (const auto& a : meldungen.aufrufe)
            if (a.art == QLatin1String("achtung")) r.push_back(a);
        return r;
    }
    // The warnings the duplicate rules handed up (for the entry line), gathered since the last vergiss(); the
    // rules themselves show no warning.
    std::vector<ToMessagesRecorder::Aufruf> regelWarnungen()
    {
        for (const QString& t : regeln->nimmWarnungen()) {
            ToMessagesRecorder::Aufruf a;
            a.art = QStringLiteral("achtung");
            a.text = t;
            warnungen.push_back(a);
        }
        EXPECT_TRUE(achtungen().empty()) << achtungen().front().text.toStdString();
        return warnungen;
    }
    std::vector<ToMessagesRecorder::Aufruf> warnungen;
    // Forgets the messages and warnings so far (the next case of a table).
    void vergiss()
    {
        meldungen.aufrufe.clear();
        regeln->nimmWarnungen();
        warnungen.clear();
    }

    ToPrefix prefix;
    ToBaender baender;
    ScopedGlobal<ToPrefix*> prefixGlobal{oPrefix, &prefix};
    // A band table the program already has stays in place.
    ScopedGlobal<ToBaender*> baenderGlobal{oBaender, oBaender ? oBaender : &baender};
    ScopedGlobal<contestdienste::Umgebung> dienste{contestdienste::umgebung(), contestdienste::umgebung()};
    std::unique_ptr<TdbContest> kopfDb, zusDb, log, fenster;
    std::unique_ptr<TContLogAlle> regeln;
    int32_t nummer = 0;
    int beeps = 0;
};

// The multiplier counts: a mode table in place and a multiplier array to count into.
class ContLogMultiTest : public ContLogTest
{
protected:
    void SetUp() override
    {
        ContLogTest::SetUp();
        multies = std::make_unique<TMultiesArray>();
    }
    ToModi modi;
    // A mode table the program already has stays in place.
    ScopedGlobal<ToModi*> modiGlobal{oModi, oModi ? oModi : &modi};
    std::unique_ptr<TMultiesArray> multies;

    void typ(uint8_t t)
    {
        kopfDb->neuRecContestKopf.settyp(t);
        ASSERT_TRUE(kopfDb->Change());
    }

    // The pools a log of random QSOs takes its values from; locators, the second call as a multiplier and the
    // continent only where asked. Every jeLoeschen-th QSO from ersterGeloescht on is deleted again.
    struct Zufallswerte
    {
        quint32 saat = 0;
        QStringList prefixe, dxccs, doks, locs, wazs, call2s;
        int buchstaben = 4;
        bool cmulti = false, kontinent = false;
        int zuBandAltJe = 12, doppeltJe = 6;
        int ersterGeloescht = 2, jeLoeschen = 11;
    };
    void fuelleZufaellig(const Zufallswerte& w, int anzahl)
    {
        QRandomGenerator rnd(w.saat);
        auto aus = [&rnd](const QStringList& l) { return l[int(rnd.bounded(int(l.size())))]; };
        const char* modes[] = {"SSB", "CW"};
        const char bands[] = {'b', 'e', 'g'};
        QList<int32_t> nummern;
        for (int i = 0; i < anzahl; ++i) {
            log->Clear();
            TContLog& q = log->neuRecContestQSO;
            const QString dok = aus(w.doks);
            const QString prefix = aus(w.prefixe);
            q.setCALL(QStringLiteral("%1%2X").arg(prefix).arg(QChar('A' + rnd.bounded(w.buchstaben))));
            q.setPrefix(aus(w.prefixe));
            q.setDXCC(aus(w.dxccs));
            q.setDOK1(dok.left(6));
            q.setDOK2(dok.mid(6));
            // The district as a save stores it: the letter the count reads from the DOK.
            const QString d = TContLogAlle::GetDistriktBuchstabe(dok.left(6), TContestRec());
            q.setDistrict(d.isEmpty() ? 0 : uint8_t(d[0].toLatin1()));
            if (!w.locs.isEmpty()) q.setLOC_(aus(w.locs));
            q.setWAZ_USStaat(aus(w.wazs));
            const QString c2 = aus(w.call2s);
            q.setCall2(c2);
            if (w.cmulti) q.setCMulti(rnd.bounded(2) ? c2 : QString());
            q.setBandcode(uint8_t(bands[rnd.bounded(3)]));
            q.setMode(modes[rnd.bounded(2)]);
            if (w.kontinent) q.setCont(rnd.bounded(3) ? "EU" : "NA");
            q.setZuBand_alt(rnd.bounded(w.zuBandAltJe) == 0 ? 1 : 0);
            q.setistdoppelt(rnd.bounded(w.doppeltJe) == 0);
            TContestFkt::SetRSTr(rnd.bounded(4) ? "59 A01" : "59 NM", q);
            ASSERT_TRUE(log->Add());
            nummern << log->neuRecContestQSO.Nummer();
        }
        for (qsizetype i = w.ersterGeloescht; i < nummern.size(); i += w.jeLoeschen) {
            ASSERT_TRUE(log->FindByRef(nummern[i]));
            ASSERT_TRUE(log->Loesche());
        }
    }
};

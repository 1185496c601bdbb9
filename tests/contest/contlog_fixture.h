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

#include <memory>

class ContLogTest : public ContestDb
{
protected:
    void SetUp() override
    {
        ContestDb::SetUp();
        vorherPrefix = oPrefix;
        oPrefix = &prefix;
        vorherBaender = oBaender;
        if (!oBaender) oBaender = &baender;
        vorherDienste = contestdienste::umgebung();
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
        contestdienste::umgebung() = vorherDienste;
        oBaender = vorherBaender;
        oPrefix = vorherPrefix;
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

    ToPrefix prefix;
    ToBaender baender;
    ToPrefix* vorherPrefix = nullptr;
    ToBaender* vorherBaender = nullptr;
    contestdienste::Umgebung vorherDienste;
    ToMessagesRecorder meldungen;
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
        vorherModi = oModi;
        if (!oModi) oModi = &modi;
        multies = std::make_unique<TMultiesArray>();
    }
    void TearDown() override
    {
        oModi = vorherModi;
        ContLogTest::TearDown();
    }
    ToModi modi;
    ToModi* vorherModi = nullptr;
    std::unique_ptr<TMultiesArray> multies;
};

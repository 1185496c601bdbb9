#pragma once
// A contest database in a temporary folder (also the current folder, where station files go), settings,
// a message recorder and the two header tables the configuration controller works on.
#include "app/EingContStdCtrl.h"
#include "contest/ContestFkt.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "logdb/contest_db_fixture.h"
#include "refdata/ToBaender.h"
#include "support/ScopedGlobal.h"
#include "ui/Messages.h"

#include <QDir>

class EingCont : public ContestDb
{
protected:
    void SetUp() override
    {
        ContestDb::SetUp();
        vorherDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        setups.GlobCall_ = QStringLiteral("DL1ABC");
        setups.EigDaten.EigLoc = QStringLiteral("JO31AB");
        setups.EigDaten.Name_ = QStringLiteral("Hans");
        setups.EigDaten.VOrt = QStringLiteral("12345 Musterstadt");
        setups.EigDaten.VStrasse = QStringLiteral("Hauptstr. 5");
        setups.EigDaten.VDOK = QStringLiteral("A 01");
        kopf = std::make_unique<TdbContest>(enumContest::eContestKopf, 0);
        zus = std::make_unique<TdbContest>(enumContest::eContestKopfZus, 0);
    }
    void TearDown() override
    {
        kopf.reset();
        zus.reset();
        QDir::setCurrent(vorherDir);
        ContestDb::TearDown();
    }

    TEingContStdKontext kontext() { return {&rec, kopf.get(), zus.get(), QString()}; }
    // A rules record for a type as the facade fills it.
    void regeln(QChar typ)
    {
        TContestFkt f;
        f.InitContestRec(rec, kopf.get(), typ, false, 0);
    }
    // The stored header with number nr, read through a fresh table object.
    TContestKopf gespeicherterKopf(int nr)
    {
        TdbContest t(enumContest::eContestKopf, 0);
        EXPECT_TRUE(t.FindeNr(nr));
        return t.iRecContestKopf;
    }
    TContestKopfZus gespeicherteZus(int nr)
    {
        TdbContest t(enumContest::eContestKopfZus, 0);
        EXPECT_TRUE(t.FindeNr(nr));
        return t.iRecContestKopfZus;
    }

    ToSetups setups;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    ToBaender baender;
    // A band table the program already has stays in place.
    ScopedGlobal<ToBaender*> baenderGlobal{oBaender, oBaender ? oBaender : &baender};
    TContestRec rec;
    std::unique_ptr<TdbContest> kopf, zus;
    QString vorherDir;
    // The tests change the UTC offset settings: they get their values back.
    ScopedGlobal<int> utcVersatz{UTCStundenVersatz, UTCStundenVersatz};
    ScopedGlobal<bool> utcAuto{UTCAutomatisch, UTCAutomatisch};
};

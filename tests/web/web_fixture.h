/*
 * Gives every web test a temporary folder that is also the current folder, and points the globals
 * for setups, SQLite driver list, prefix data, call data and prefix at members of the fixture.
 * SetUp moves the registry roots and the data, update and temp folders into the temporary folder,
 * then connects the prefix and call tables. TearDown undoes these steps in reverse order and
 * returns to the earlier current folder. The helpers count or join the recorded messages of kind
 * "fehler" and count table rows.
 */
#pragma once
// The surroundings of the web tests: a temporary data folder as the current folder, the settings, the
// SQLite prefix and call tables, the registry in the temporary folder and a message recorder.
#include "core/Messages.h"
#include "core/Registry.h"
#include "core/ToSetups.h"
#include "refdata/Prefixe.h"
#include "refdata/dbCall.h"
#include "refdata/dbCallSql.h"
#include "refdata/dbPrefix.h"
#include "refdata/dbPrefixDat.h"
#include "refdata/dbPrefixSql.h"
#include "storage/SqliteConnections.h"
#include "support/MessagesRecorder.h"
#include "support/ScopedGlobal.h"
#include "web/WebEinstellungen.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class WebUmgebung : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString vorherOrdner;
    ToSetups setups;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    std::unique_ptr<ToSQLiteDriverListe> liste;
    // Optional because this global can only point at the driver list once SetUp has created it.
    std::optional<ScopedGlobal<ToSQLiteDriverListe*>> listeGlobal;
    ToDatPrefix dat;
    ScopedGlobal<ToDatPrefix*> datGlobal{oDatPrefix, &dat};
    ToDatCall datCall;
    ScopedGlobal<ToDatCall*> datCallGlobal{oDatCall, &datCall};
    ToPrefix prefix;
    ScopedGlobal<ToPrefix*> prefixGlobal{oPrefix, &prefix};
    std::unique_ptr<ToMessagesRecorder> meldungen;

    void SetUp() override
    {
        // The current folder is kept before switching, so TearDown can go back to it.
        vorherOrdner = QDir::currentPath();
        QDir::setCurrent(dir.path());
        Registry::setRootPaths(dir.filePath(QStringLiteral("reg-user")), dir.filePath(QStringLiteral("reg-machine")));
        // The folder settings end in a slash.
        setups.Dirs.DirDaten = dir.path() + QLatin1Char('/');
        setups.Dirs.DirUpdate = dir.path() + QStringLiteral("/update/");
        setups.Dirs.DirTemp = dir.path() + QStringLiteral("/temp/");
        liste = std::make_unique<ToSQLiteDriverListe>();
        listeGlobal.emplace(oSQLiteDriverListe, liste.get());
        verbindePrefixTabellen();
        verbindeCallTabellen();
        meldungen = std::make_unique<ToMessagesRecorder>();
        // No country file unless a test names one.
        webeinstellungen::setLaenderdatei(dir.filePath(QStringLiteral("keine-cty.csv")));
    }
    void TearDown() override
    {
        meldungen.reset();
        // The global's hold on the list is dropped before the list it points to is freed.
        listeGlobal.reset();
        liste.reset();
        Registry::setRootPaths(QString(), QString());
        QDir::setCurrent(vorherOrdner);
    }

    int fehlerAnzahl() const
    {
        int n = 0;
        for (const auto& a : meldungen->aufrufe)
            n += a.art == QLatin1String("fehler");
        return n;
    }
    QString alleFehler() const
    {
        QStringList l;
        for (const auto& a : meldungen->aufrufe)
            if (a.art == QLatin1String("fehler")) l << a.text;
        return l.join(QStringLiteral(" | "));
    }
    static int zeilen(enumPrefix k)
    {
        TdbPrefix db(k);
        return db.Zaehle();
    }
    static int calls()
    {
        TdbCall db(eCallHG);
        // Gives -1 when the call table has no store, so a missing store differs from an empty one.
        return db.store() ? db.store()->count() : -1;
    }
};

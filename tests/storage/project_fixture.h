#pragma once
// The project tables on real database files in a temporary folder: table definition, settings folders and a
// recorder of the protocol trace, all made afresh for each test.
#include "core/ToSetups.h"
#include "core/Tssobject.h"
#include "storage/dbProject.h"
#include "storage_fixture.h"
#include "support/ScopedGlobal.h"

#include <memory>
#include <optional>
#include <sqlite3.h>

// Records the lines handed to the program's protocol trace.
class ProtRecorder : public TProtSS
{
public:
    void ssProt(const QString& s, bool) override { zeilen << s; }
    QStringList zeilen;
};

class ProjectFixture : public StorageFixture
{
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        listeGlobal.emplace(oSQLiteDriverListe, liste.get());
        const QString d = dir.path() + QStringLiteral("/");
        oSetups->Dirs.DirEinstellungen = oSetups->Dirs.DirDaten = oSetups->Dirs.DirLogbuch = oSetups->Dirs.DirDiplom =
            oSetups->Dirs.DirImport = d;
        oSetups->Dirs.DirTemp = d + QStringLiteral("temp/");
        createDatProject();
        protGlobal.emplace(oProtSS, &prot); // the protocol lines of the test, not of the set-up
    }
    void TearDown() override
    {
        protGlobal.reset();
        destroyDatProject();
        projectUmfeld::hooks() = projectUmfeld::Hooks{};
        liste->SchliesseConnections(false);
        listeGlobal.reset(); // before the storage fixture removes the list
        StorageFixture::TearDown();
    }

    // The stored images of a table, read past the storage layer (ordered by row id).
    QList<QByteArray> gespeichert(const QString& datei, const QString& tabelle,
                                  const QString& spalte = QStringLiteral("Rec"))
    {
        QList<QByteArray> r;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(pfad(datei).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            const QByteArray sql = "SELECT " + spalte.toLatin1() + " FROM " + tabelle.toLatin1() + " ORDER BY hrowID";
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW)
                    r << QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return r;
    }

    // Adds a project with a name and an import file; answers its number.
    int neuesProjekt(const QString& name, const QString& datei = QString())
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p.Clear();
        p.setName(name);
        p.getLLP().setImportDatei(datei);
        return p.Add(QStringLiteral("test")) ? p.autore() : 0;
    }

    std::optional<ScopedGlobal<ToSQLiteDriverListe*>> listeGlobal;
    std::unique_ptr<ToSetups> setups = std::make_unique<ToSetups>();
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, setups.get()};
    ProtRecorder prot;
    std::optional<ScopedGlobal<TProtSS*>> protGlobal;
};

#pragma once
// The connection list: one SQLite connection per data-file group, made when the group's first table
// opens; the group's folder is that first table's folder.
#include "storage/DbTypes.h"
#include "storage/Sqlite.h"

#include <array>

class ToSQLiteDriverListe
{
public:
    ToSQLiteDriverListe() = default;
    ~ToSQLiteDriverListe();

    // The group's database file name (":memory:" for the in-memory groups).
    static QString GetDateiName(enumTreiberTabelleGruppe tab);
    // The group's standard folder (from the settings' folders or the program folder), empty when none.
    static QString GetDateiPfad(enumTreiberTabelleGruppe tab);
    // True for the groups whose file is one of the program's own in a folder of its settings or the program
    // folder (not in memory, not a file of another program's data folder).
    static bool EigeneDatei(enumTreiberTabelleGruppe tab);
    // The group's connection, made and opened at first use in the folder of DateiPfad. aconnection is
    // null when the database file cannot be created.
    void InitConnection(enumTreiberTabelleGruppe tab, const QString& DateiPfad, SqlConnectionPtr& aconnection);
    // Frees the connections; with nichtmem the three temporary in-memory groups survive.
    void SchliesseConnections(bool nichtmem);

    SqlConnectionPtr connection(enumTreiberTabelleGruppe tab) const { return m_con[tab]; }

private:
    std::array<SqlConnectionPtr, kAnzTreiberTabelleGruppen> m_con;
};

extern ToSQLiteDriverListe* oSQLiteDriverListe;

namespace storage {
// The folder part of a path, with its trailing separator (empty when the path has none).
QString ordnerTeil(const QString& pfad);
// Adds a trailing separator unless the text is empty or ends in a separator or ':'.
QString addSeparator(const QString& dir);
} // namespace storage

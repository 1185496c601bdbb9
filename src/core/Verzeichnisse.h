#pragma once
// Folder lookup: resolves named folders of the suite through a folder list. This program never loads a list,
// so every lookup hands back the folder the caller passed in.
#include <QString>
#include <QStringList>
#include <memory>

class ToVerzeichnisse
{
public:
    ToVerzeichnisse() = default;

    // Resolves the key sKennungD (German) or sKennungE (English) into verzeichnis; without a loaded list the
    // text passed in stays. Writes the protocol line "FV key/folder". Always True.
    bool FindePrim(const QString& sKennungD, const QString& sKennungE, QString& verzeichnis);

private:
    std::unique_ptr<QStringList> m_liste; // the folder list; never loaded
};

extern ToVerzeichnisse* oVerzeichnisse;

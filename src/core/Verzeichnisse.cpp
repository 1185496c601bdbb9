#include "core/Verzeichnisse.h"
#include "core/ProgrammFkt.h"

ToVerzeichnisse* oVerzeichnisse = nullptr;

bool ToVerzeichnisse::FindePrim(const QString& sKennungD, const QString& sKennungE, QString& verzeichnis)
{
    (void)sKennungE;
    // No folder list is ever loaded, so the folder passed in is the answer.
    hpbrow::ProtokollZeile(QStringLiteral("FV ") + sKennungD + QLatin1Char('/') + verzeichnis);
    return true;
}

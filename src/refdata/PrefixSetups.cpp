/*
 * Connects the settings load and save to the call-sign service: a look-up of a call's current DXCC
 * entity through a SQLite prefix table, and the copy of the call-suffix slots between the settings
 * array (from 0) and oPrefix (from 1).
 */
#include "refdata/PrefixSetups.h"

#include "refdata/Prefixe.h"
#include "refdata/dbPrefix.h"
#include "storage/SetupMapping.h"

QString prefixDxccHeute(const QString& call)
{
    if (call.trimmed().isEmpty()) return QString();
    TdbPrefix db(ePrefix, eTreiberSQLite);
    // Any non-zero result of the search counts as no match and gives the empty string, as a blank
    // call does.
    if (db.FindePrefixHeute(call, false, nullptr, nullptr, true) != 0) return QString();
    return db.DXCC();
}

void prefixInSetupsUmfeld(SetupsUmfeld& u)
{
    u.dxccFuerCall = [](const QString& call) { return prefixDxccHeute(call); };
}

void callSuffixeAusSetups(const SetupsUmfeld& u)
{
    // Without the service nothing is copied and the slots stay as they are.
    if (!oPrefix) return;
    for (int i = 0; i < ToPrefix::AnzSuffix; ++i) {
        const QByteArray& b = u.callSuffixe[size_t(i)];
        if (!b.isEmpty()) oPrefix->setCallSuffix(i + 1, TCallSuffix::fromBytes(b));
    }
}

void callSuffixeInSetups(SetupsUmfeld& u)
{
    if (!oPrefix) return;
    for (int i = 0; i < ToPrefix::AnzSuffix; ++i)
        u.callSuffixe[size_t(i)] = oPrefix->getCallSuffix(i + 1).toBytes();
}

/*
 * Creates the call-sign service and the two table registries only where the global is still null,
 * and keeps one flag per global for what it made itself. destroyPrefixServices deletes only those,
 * so globals set up elsewhere survive, and a new create after a destroy works again.
 */
#include "refdata/PrefixServices.h"

#include "refdata/Prefixe.h"
#include "refdata/dbCall.h"
#include "refdata/dbCallSql.h"
#include "refdata/dbPrefixDat.h"
#include "refdata/dbPrefixSql.h"

namespace {
bool ownPrefix = false, ownDatPrefix = false, ownDatCall = false;
}

void createPrefixServices()
{
    if (!oPrefix) {
        oPrefix = new ToPrefix;
        ownPrefix = true;
    }
    if (!oDatPrefix) {
        oDatPrefix = new ToDatPrefix;
        ownDatPrefix = true;
        // The storage link is made only for a registry created here, right after it exists.
        verbindePrefixTabellen();
    }
    if (!oDatCall) {
        oDatCall = new ToDatCall;
        ownDatCall = true;
        verbindeCallTabellen();
    }
}

void destroyPrefixServices()
{
    if (ownDatCall) {
        delete oDatCall;
        oDatCall = nullptr;
        ownDatCall = false;
    }
    if (ownDatPrefix) {
        delete oDatPrefix;
        oDatPrefix = nullptr;
        ownDatPrefix = false;
    }
    if (ownPrefix) {
        delete oPrefix;
        oPrefix = nullptr;
        ownPrefix = false;
    }
}

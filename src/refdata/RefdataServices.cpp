/*
 * Creates the four reference-data globals where they are still null and deletes them in reverse
 * order, resetting each pointer so a later create call builds fresh objects.
 */
#include "refdata/RefdataServices.h"

#include "refdata/ToBaender.h"
#include "refdata/ToLocator.h"
#include "refdata/ToModi.h"
#include "refdata/ToolKalkLocFkt.h"

void createRefdataServices()
{
    if (!oBaender) oBaender = new ToBaender();
    if (!oModi) oModi = new ToModi();
    if (!oLocator) oLocator = new ToLocator();
    if (!oToolKalkLocFkt) oToolKalkLocFkt = new TToolKalkLocFkt();
}

void destroyRefdataServices()
{
    delete oToolKalkLocFkt;
    oToolKalkLocFkt = nullptr;
    delete oLocator;
    oLocator = nullptr;
    delete oModi;
    oModi = nullptr;
    delete oBaender;
    oBaender = nullptr;
}

// The column numbering operations of the project object over the field catalogue.
#include "storage/dbProject.h"

void TdbProject::InitProjectPV3()
{
    TLBFelderPV3_100 liste = getLBFelder(true);
    feldkatalog::InitProjectPV3(0, liste, Typ);
    setLBFelder(liste);
}

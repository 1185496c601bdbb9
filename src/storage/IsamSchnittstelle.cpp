/*
 * Defines the global engine pointer and the default sequential reads, which report
 * NoSequRecPosition only when an engine is set.
 */
#include "storage/IsamSchnittstelle.h"

IsamEngine* oIsamEngine = nullptr;

void IFDriver::IFDGetFirstSequRec()
{
    if (oIsamEngine) oIsamEngine->setIFDError(isamerr::NoSequRecPosition);
}

void IFDriver::IFDGetNextSequRec()
{
    if (oIsamEngine) oIsamEngine->setIFDError(isamerr::NoSequRecPosition);
}

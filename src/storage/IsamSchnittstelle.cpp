#include "storage/IsamSchnittstelle.h"

IsamEngine* oIsamEngine = nullptr;

void IFDriver::IFDGetFirstSequRec()
{
    if (oIsamEngine) oIsamEngine->setIFDError(kSequNichtDa);
}

void IFDriver::IFDGetNextSequRec()
{
    if (oIsamEngine) oIsamEngine->setIFDError(kSequNichtDa);
}

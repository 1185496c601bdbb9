#include "storage/IsamSchnittstelle.h"

IsamEngine* oIsamEngine = nullptr;

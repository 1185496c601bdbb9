/*
 * Answers the DPI awareness questions with a fixed unaware state: no request succeeds,
 * QueryDpiAwareness gives 0 or -1, and so both awareness tests answer false.
 */
#include "platform/PerMonitorApi.h"

namespace PerMonitorApi {

int RequestedDpiAwareness = -1;

bool RequestDpiAwareness()
{
    return false;
}

int QueryDpiAwareness(bool request)
{
    if (request && !RequestDpiAwareness()) return -1;
    return 0;
}

bool IsPerMonitorDpiAware(bool request)
{
    if (request) RequestedDpiAwareness = 2;
    return QueryDpiAwareness(request) == 2;
}

bool IsSystemDpiAware(bool request)
{
    if (request) RequestedDpiAwareness = 2;
    return QueryDpiAwareness(request) == 1;
}

} // namespace PerMonitorApi

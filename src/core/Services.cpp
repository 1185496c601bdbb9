#include "core/Services.h"
#include "core/FileFkt.h"
#include "core/ProgrammFkt.h"
#include "core/ScreenSS.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "core/Tssobject.h"
#include "core/Verzeichnisse.h"

#include <map>

namespace {

std::map<ServiceSlot, ServiceStep>& steps()
{
    static std::map<ServiceSlot, ServiceStep> s;
    return s;
}

// The destroy steps of the slots that were started, in start-up order (kept from the moment of the start).
std::vector<std::function<void()>>& started()
{
    static std::vector<std::function<void()>> s;
    return s;
}

bool& isStarted()
{
    static bool b = false;
    return b;
}

// A step that creates the global instance p of class T and, on the way down, frees it and clears p.
template <class T> ServiceStep instanceStep(T*& p)
{
    return {[&p] { p = new T; },
            [&p] {
                delete p;
                p = nullptr;
            }};
}

void installCoreSteps()
{
    auto& s = steps();
    s[ServiceSlot::oDates] = instanceStep(oDates);
    s[ServiceSlot::oFileBaseSS] = instanceStep(oFileBaseSS);
    s[ServiceSlot::oProtSS] = instanceStep(oProtSS);
    s[ServiceSlot::oScreenSS] = instanceStep(oScreenSS);
    s[ServiceSlot::oVerzeichnisse] = instanceStep(oVerzeichnisse);
    s[ServiceSlot::oStrings] = instanceStep(oStrings);
    s[ServiceSlot::oProgrammFkt] = instanceStep(oProgrammFkt);
    s[ServiceSlot::oSetups] = instanceStep(oSetups);
}

struct CoreStepsInstaller
{
    CoreStepsInstaller() { installCoreSteps(); }
};

void ensureCoreSteps()
{
    static CoreStepsInstaller once;
}

} // namespace

const std::vector<ServiceSlot>& serviceStartOrder()
{
    static const std::vector<ServiceSlot> order = {
        ServiceSlot::oDates,          ServiceSlot::DpiRequest, ServiceSlot::oPaintFkt,      ServiceSlot::oGrafik,
        ServiceSlot::oFileBaseSS,     ServiceSlot::oProtSS,    ServiceSlot::oScreenSS,      ServiceSlot::oProgrammFkt,
        ServiceSlot::ButtonStyleHook, ServiceSlot::oLayout,    ServiceSlot::oVerzeichnisse, ServiceSlot::oSetups,
        ServiceSlot::oWinskal,        ServiceSlot::oMessages,  ServiceSlot::oStrings,
    };
    return order;
}

QString serviceSlotName(ServiceSlot slot)
{
    switch (slot) {
    case ServiceSlot::oDates:
        return QStringLiteral("oDates");
    case ServiceSlot::DpiRequest:
        return QStringLiteral("DpiRequest");
    case ServiceSlot::oPaintFkt:
        return QStringLiteral("oPaintFkt");
    case ServiceSlot::oGrafik:
        return QStringLiteral("oGrafik");
    case ServiceSlot::oFileBaseSS:
        return QStringLiteral("oFileBaseSS");
    case ServiceSlot::oProtSS:
        return QStringLiteral("oProtSS");
    case ServiceSlot::oScreenSS:
        return QStringLiteral("oScreenSS");
    case ServiceSlot::oProgrammFkt:
        return QStringLiteral("oProgrammFkt");
    case ServiceSlot::ButtonStyleHook:
        return QStringLiteral("ButtonStyleHook");
    case ServiceSlot::oLayout:
        return QStringLiteral("oLayout");
    case ServiceSlot::oVerzeichnisse:
        return QStringLiteral("oVerzeichnisse");
    case ServiceSlot::oSetups:
        return QStringLiteral("oSetups");
    case ServiceSlot::oWinskal:
        return QStringLiteral("oWinskal");
    case ServiceSlot::oMessages:
        return QStringLiteral("oMessages");
    case ServiceSlot::oStrings:
        return QStringLiteral("oStrings");
    }
    return QString();
}

void registerServiceStep(ServiceSlot slot, ServiceStep step)
{
    ensureCoreSteps();
    steps()[slot] = std::move(step);
}

ServiceStep serviceStep(ServiceSlot slot)
{
    ensureCoreSteps();
    auto it = steps().find(slot);
    return it == steps().end() ? ServiceStep{} : it->second;
}

void clearServiceStep(ServiceSlot slot)
{
    ensureCoreSteps();
    steps().erase(slot);
}

void resetServiceSteps()
{
    ensureCoreSteps();
    steps().clear();
    installCoreSteps();
}

void startServices()
{
    ensureCoreSteps();
    if (isStarted()) return;
    isStarted() = true;
    started().clear();
    for (ServiceSlot slot : serviceStartOrder()) {
        auto it = steps().find(slot);
        if (it == steps().end() || !it->second.create) continue;
        it->second.create();
        started().push_back(it->second.destroy);
    }
}

void stopServices()
{
    if (!isStarted()) return;
    auto& done = started();
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        if (*it) (*it)();
    done.clear();
    isStarted() = false;
}

bool servicesStarted()
{
    return isStarted();
}

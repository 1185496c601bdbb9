#pragma once
// Start-up and shutdown of the program-wide service instances, in one fixed order; shutdown runs backwards.
// The core creates its own instances here. Subsystems above the core (the forms and look services) register
// the create and destroy steps of their instances into their slots before startServices runs; a slot without
// a step is passed over.
#include <QString>
#include <functional>
#include <vector>

enum class ServiceSlot {
    oDates,
    DpiRequest, // the process DPI request: Qt scales by itself, nothing to do unless a step is registered
    oPaintFkt,
    oGrafik,
    oFileBaseSS,
    oProtSS,
    oScreenSS,
    oProgrammFkt,
    ButtonStyleHook,
    oLayout,
    oVerzeichnisse,
    oSetups,
    oWinskal,
    oMessages,
    oStrings,
};

struct ServiceStep
{
    std::function<void()> create;
    std::function<void()> destroy;
};

// The slots in start-up order.
const std::vector<ServiceSlot>& serviceStartOrder();
QString serviceSlotName(ServiceSlot slot);

// Puts a step into its slot, replacing what the slot held (the core's own steps included).
void registerServiceStep(ServiceSlot slot, ServiceStep step);
// The step a slot holds (empty when none).
ServiceStep serviceStep(ServiceSlot slot);
// Empties a slot.
void clearServiceStep(ServiceSlot slot);
// Back to the core's own steps only (the core's service instances); for tests.
void resetServiceSteps();

// Runs the create steps in start-up order; a second call without stopServices does nothing.
void startServices();
// Runs the destroy steps of the started slots in reverse order.
void stopServices();
bool servicesStarted();

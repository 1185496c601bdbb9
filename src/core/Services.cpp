/*
 * Keeps one program-wide record of a start-up. startServices runs each step's create in list
 * order, reports "+name" and keeps the step. stopServices runs the kept steps' destroy in reverse,
 * reports "-name", then clears the record so that a later start runs again.
 */
#include "core/Services.h"

namespace {

struct Lauf
{
    bool started = false;
    ServiceList steps; // the steps whose create ran, in start-up order
    ServiceObserver observer;
};

Lauf& lauf()
{
    static Lauf l;
    return l;
}

} // namespace

void startServices(ServiceList list, ServiceObserver observer)
{
    Lauf& l = lauf();
    if (l.started) return;
    l.started = true;
    l.steps.clear();
    l.observer = std::move(observer);
    for (ServiceStep& s : list) {
        if (s.create) s.create();
        if (l.observer) l.observer(QLatin1Char('+') + s.name);
        l.steps.push_back(std::move(s));
    }
}

void stopServices()
{
    Lauf& l = lauf();
    if (!l.started) return;
    for (auto it = l.steps.rbegin(); it != l.steps.rend(); ++it) {
        if (it->destroy) it->destroy();
        if (l.observer) l.observer(QLatin1Char('-') + it->name);
    }
    l.steps.clear();
    l.observer = nullptr;
    l.started = false;
}

bool servicesStarted()
{
    return lauf().started;
}

#pragma once
// Start-up and shutdown of the program-wide service instances: one ordered list of named steps, run in its
// order at start and backwards at the end. The program's start (app/Programmstart) writes the list, from the
// core's instances up to the contest subsystems; an observer is told every step that ran.
#include <QString>
#include <functional>
#include <vector>

struct ServiceStep
{
    QString name;
    std::function<void()> create;
    std::function<void()> destroy;
};
using ServiceList = std::vector<ServiceStep>;

// A step that creates the global instance p of class T and, on the way down, frees it and clears p.
template <class T> ServiceStep instanceStep(const QString& name, T*& p)
{
    return {name, [&p] { p = new T; },
            [&p] {
                delete p;
                p = nullptr;
            }};
}

// Told "+name" after a step created its instances and "-name" after it freed them.
using ServiceObserver = std::function<void(const QString& eintrag)>;

// Runs the create steps of the list in order; a second call without stopServices does nothing.
void startServices(ServiceList list, ServiceObserver observer = {});
// Runs the destroy steps of the started list in reverse order.
void stopServices();
bool servicesStarted();

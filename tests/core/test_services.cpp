/*
 * Exercises the start and stop of the program's services. A list of named steps runs its create
 * calls in list order, and an observer hears "+name" after each start and "-name" after each stop.
 * Stop undoes the started steps in reverse order. A second start or a second stop changes nothing,
 * and stop still works after the caller's list is gone.
 */
#include "core/FileFkt.h"
#include "core/ProgrammFkt.h"
#include "core/ScreenSS.h"
#include "core/Services.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/ToStrings.h"
#include "core/Tssobject.h"
#include "core/Verzeichnisse.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct ServicesFixture : ::testing::Test
{
    QStringList log;
    // Stopping in tear-down clears the global instances for the next test, even when an assertion
    // ended this one early.
    void TearDown() override { stopServices(); }
    // A step that records its create and destroy calls.
    ServiceStep record(const QString& name)
    {
        // Both lambdas capture the fixture and a copy of the name, so they write into this
        // fixture's log whenever the services call them, even after the list that held the step
        // has been destroyed.
        return {name, [this, name] { log << "create " + name; }, [this, name] { log << "destroy " + name; }};
    }
    ServiceObserver observer()
    {
        return [this](const QString& e) { log << e; };
    }
};

TEST_F(ServicesFixture, StartsInListOrderAndStopsInReverseTellingTheObserver)
{
    // The step "leer" has neither call, yet the observer still reports it in both directions.
    startServices({record("a"), record("b"), {"leer", {}, {}}, record("c")}, observer());
    EXPECT_EQ(log, (QStringList{"create a", "+a", "create b", "+b", "+leer", "create c", "+c"}));
    EXPECT_TRUE(servicesStarted());
    log.clear();
    stopServices();
    EXPECT_EQ(log, (QStringList{"destroy c", "-c", "-leer", "destroy b", "-b", "destroy a", "-a"}));
    EXPECT_FALSE(servicesStarted());
}

TEST_F(ServicesFixture, CoreInstancesLiveFromStartToStop)
{
    bool settingsExistBeforeStrings = false;
    // The probe sits between oSetups and oStrings, so it records whether list order alone makes
    // the settings exist while the strings instance does not yet.
    ServiceList list = {instanceStep("oDates", oDates),
                        instanceStep("oFileBaseSS", oFileBaseSS),
                        instanceStep("oProtSS", oProtSS),
                        instanceStep("oScreenSS", oScreenSS),
                        instanceStep("oProgrammFkt", oProgrammFkt),
                        instanceStep("oVerzeichnisse", oVerzeichnisse),
                        instanceStep("oSetups", oSetups),
                        {"probe", [&] { settingsExistBeforeStrings = oSetups != nullptr && oStrings == nullptr; }, {}},
                        instanceStep("oStrings", oStrings)};
    ASSERT_EQ(oSetups, nullptr);
    startServices(list, observer());
    ASSERT_NE(oSetups, nullptr);
    ASSERT_NE(oProgrammFkt, nullptr);
    EXPECT_NE(oDates, nullptr);
    EXPECT_NE(oFileBaseSS, nullptr);
    EXPECT_NE(oProtSS, nullptr);
    EXPECT_NE(oScreenSS, nullptr);
    EXPECT_NE(oVerzeichnisse, nullptr);
    EXPECT_NE(oStrings, nullptr);
    EXPECT_TRUE(settingsExistBeforeStrings);
    EXPECT_EQ(oSetups->getLayout()->FontName, "Arial");
    // The instance steps log nothing themselves, so the nine entries are the observer's, one for
    // each step including the probe.
    EXPECT_EQ(log.size(), 9);
    startServices(list, observer()); // a second start changes nothing
    EXPECT_EQ(log.size(), 9);
    stopServices();
    EXPECT_EQ(oSetups, nullptr);
    EXPECT_EQ(oProgrammFkt, nullptr);
    EXPECT_EQ(oDates, nullptr);
    EXPECT_EQ(oVerzeichnisse, nullptr);
    EXPECT_EQ(oStrings, nullptr);
    // Stopping adds the nine "-" events on top of the nine "+" events.
    EXPECT_EQ(log.size(), 18);
    stopServices(); // and a second stop neither
    EXPECT_EQ(log.size(), 18);
}

TEST_F(ServicesFixture, StopRunsTheStepsThatWereStartedEvenWhenTheListIsGone)
{
    {
        ServiceList list = {record("a"), record("b")};
        startServices(list);
        list.clear();
    }
    log.clear();
    stopServices();
    // Only the destroy calls appear, because this start was given no observer.
    EXPECT_EQ(log, (QStringList{"destroy b", "destroy a"}));
}

} // namespace

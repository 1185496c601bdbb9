#include "core/FileFkt.h"
#include "core/ProgrammFkt.h"
#include "core/ScreenSS.h"
#include "core/Services.h"
#include "core/ToDates.h"
#include "core/ToSetups.h"
#include "core/Tssobject.h"
#include "core/Verzeichnisse.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct ServicesFixture : ::testing::Test
{
    QStringList log;
    void SetUp() override { resetServiceSteps(); }
    void TearDown() override
    {
        stopServices();
        resetServiceSteps();
    }
    // Wraps a slot's step so that its create and destroy calls are recorded, keeping what the step did.
    void record(ServiceSlot slot, ServiceStep inner = {})
    {
        const QString name = serviceSlotName(slot);
        registerServiceStep(slot, {[this, name, inner] {
                                       log << "+" + name;
                                       if (inner.create) inner.create();
                                   },
                                   [this, name, inner] {
                                       log << "-" + name;
                                       if (inner.destroy) inner.destroy();
                                   }});
    }
};

TEST_F(ServicesFixture, OrderTableIsTheProgramsStartOrder)
{
    QStringList names;
    for (ServiceSlot s : serviceStartOrder())
        names << serviceSlotName(s);
    EXPECT_EQ(names.join(' '), "oDates DpiRequest oPaintFkt oGrafik oFileBaseSS oProtSS oScreenSS oProgrammFkt "
                               "ButtonStyleHook oLayout oVerzeichnisse oSetups oWinskal oMessages oStrings");
}

TEST_F(ServicesFixture, StartsInOrderAndStopsInReverse)
{
    // Register in a scrambled order: the slot, not the registration, decides.
    const auto& order = serviceStartOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        record(*it);
    startServices();
    QStringList expectStart, expectStop;
    for (ServiceSlot s : order)
        expectStart << "+" + serviceSlotName(s);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        expectStop << "-" + serviceSlotName(*it);
    EXPECT_EQ(log, expectStart);
    log.clear();
    stopServices();
    EXPECT_EQ(log, expectStop);
}

TEST_F(ServicesFixture, CoreInstancesLiveFromStartToStopAndEmptySlotsArePassedOver)
{
    bool settingsExistBeforeStrings = false;
    // The colour helpers exist before the settings object, the string helpers after it.
    registerServiceStep(ServiceSlot::oGrafik, {[&] { log << "grafik"; }, {}});
    registerServiceStep(ServiceSlot::oStrings, {[&] {
                                                    log << "strings";
                                                    settingsExistBeforeStrings = oSetups != nullptr;
                                                },
                                                {}});
    ASSERT_EQ(oSetups, nullptr);
    startServices();
    ASSERT_NE(oSetups, nullptr);
    ASSERT_NE(oProgrammFkt, nullptr);
    EXPECT_NE(oDates, nullptr);
    EXPECT_NE(oFileBaseSS, nullptr);
    EXPECT_NE(oProtSS, nullptr);
    EXPECT_NE(oScreenSS, nullptr);
    EXPECT_NE(oVerzeichnisse, nullptr);
    EXPECT_TRUE(settingsExistBeforeStrings);
    EXPECT_EQ(oSetups->getLayout()->FontName, "Arial");
    EXPECT_EQ(log, (QStringList{"grafik", "strings"}));
    startServices(); // a second start changes nothing
    EXPECT_EQ(log.size(), 2);
    stopServices();
    EXPECT_EQ(oSetups, nullptr);
    EXPECT_EQ(oProgrammFkt, nullptr);
    EXPECT_EQ(oDates, nullptr);
    EXPECT_EQ(oVerzeichnisse, nullptr);
    stopServices(); // and a second stop neither
}

TEST_F(ServicesFixture, StepsReplacedAfterStartStillStopWhatWasStarted)
{
    startServices();
    registerServiceStep(ServiceSlot::oSetups, {[] {}, [] {}});
    stopServices();
    EXPECT_EQ(oSetups, nullptr);
}

} // namespace

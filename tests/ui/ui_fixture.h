#pragma once
// The services the forms read (settings, layout, colour helpers, window scaling), made for one test and removed
// after it; the look and the screen size are the test's to choose.
#include "core/ToSetups.h"
#include "support/ScopedGlobal.h"
#include "ui/BrowPanel.h"
#include "ui/Grafik.h"
#include "ui/Layout.h"
#include "ui/UiHooks.h"
#include "ui/Winskal.h"

#include <QSize>
#include <gtest/gtest.h>

struct UiUmgebung : ::testing::Test
{
    ToSetups setups;
    ToLayout layout;
    ToGrafik grafik;
    ToWinskal winskal;
    ScopedGlobal<ToSetups*> setupsGlobal{oSetups, &setups};
    ScopedGlobal<ToLayout*> layoutGlobal{oLayout, &layout};
    ScopedGlobal<ToGrafik*> grafikGlobal{oGrafik, &grafik};
    ScopedGlobal<ToWinskal*> winskalGlobal{oWinskal, &winskal};
    bool pv5 = false;
    QSize schirm{1920, 1080};

    void SetUp() override
    {
        uihooks::resetDefaults();
        uihooks::layoutPv5 = [this] { return pv5; };
        uihooks::screenSize = [this](const QWidget*) { return schirm; };
        uihooks::desktopSize = [this] { return schirm; };
        winskal.dpiQuelle = [] { return 96; };
    }
    void TearDown() override
    {
        GlobListenColor = GlobListenColor2 = GlobListenSchriftColor = GlobMarkierColor = GlobMenueTintColor = 0;
        uihooks::resetDefaults();
    }
};

// A browse panel without parts; tests give it the parts they need.
struct LeereBrow : ThpBrowSchnittstelle
{
    ThpPanel* BrowPanel() override { return nullptr; }
    ThpPanel* HeadPanel() override { return nullptr; }
    ThpPaintPanel* CaptionPanel() override { return nullptr; }
    ThpPaintPanel* GridUntergrund() override { return nullptr; }
    ThpPaintPanel* FooterPanel() override { return nullptr; }
    QLabel* SortLabel() override { return nullptr; }
    QWidget* eSuchFeld() override { return nullptr; }
    void setEditorModus(bool) override {}
    void GridSetDefaultdrawing(bool) override {}
    void GridSetFontSettingsX(const QString&, int, unsigned) override {}
    void GridSetBorderstyle(TGridBorderStyle) override {}
    int GridColCount() override { return 0; }
    int GridColWidths(int, bool, bool) override { return 0; }
    void GridSetColwidths(int, int, bool, bool) override {}
    ThpForm* GetSkalForm() override { return nullptr; }
};

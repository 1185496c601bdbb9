/*
 * Checks that the screen helper takes its current width and height from the primary screen,
 * reports a whole desktop at least that large and a fixed 96 pixels per inch, starts with the main
 * window unlocked, and finds font families by name regardless of letter case.
 */
#include "core/ScreenSS.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(Screen, SizesComeFromTheScreens)
{
    TScreenSS s;
    QScreen* p = QGuiApplication::primaryScreen();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(s.currentwidth(), p->geometry().width());
    EXPECT_EQ(s.currentheight(nullptr), p->geometry().height());
    EXPECT_GE(s.alldesktopwidth(), s.currentwidth());
    EXPECT_GE(s.alldesktopheight(), s.currentheight());
    EXPECT_GT(s.currentwidth(), 0);
    EXPECT_EQ(s.pixelsperinch(), 96);
    EXPECT_FALSE(s.hauptwinlocked);
}

TEST(Screen, FontTestIgnoresLetterCase)
{
    TScreenSS s;
    EXPECT_FALSE(s.fontexists("Keine Solche Schrift 4711"));
    EXPECT_FALSE(s.fontexists(""));
    const QStringList families = QFontDatabase::families();
    // With no installed family there is no known name to look up, so the positive checks are
    // skipped rather than failed.
    if (families.isEmpty()) GTEST_SKIP() << "no fonts installed";
    EXPECT_TRUE(s.fontexists(families.first()));
    EXPECT_TRUE(s.fontexists(families.first().toUpper()));
}

} // namespace

// The splash window: its look, its animation frames and their order.
#include "ui/shell/frmSplash.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "model/programvalues.h"
#include "shell/versioninfo.h"
#include "shell/windows/qt_app.h"

namespace {

class FrmSplashTest : public testing::Test {
  protected:
    // Widgets need an application object, so it is made once, before the first test builds a
    // splash window.
    static void SetUpTestSuite() { shelltest::EnsureQtApplication(); }
};

TEST_F(FrmSplashTest, LooksAsDesigned) {
    // Fills VersionText, which the splash window puts into its label when it is built.
    BuildVersionTexts();
    ASSERT_FALSE(VersionText.empty());
    frmSplash splash;
    EXPECT_EQ(splash.objectName(), "frmSplash");
    EXPECT_EQ(splash.size(), QSize(599, 351));  // 8985 by 5265 twips
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // The window type is several bits in one field, so it is masked out and compared whole;
    // testing single bits would also match other types.
    EXPECT_EQ(splash.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);  // not in the task bar
    EXPECT_EQ(splash.lblVersion->text(), "Build " + QString::fromStdString(VersionText));
    EXPECT_EQ(splash.lblLoading->text(), "Loading...  Please Wait");
    splash.show();
    // The label carries its text but stays hidden even when the window is shown.
    EXPECT_FALSE(splash.lblLoading->isVisible());
    EXPECT_EQ(splash.Timer1->interval(), 100);
    EXPECT_TRUE(splash.Timer1->isActive());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres are whole pixels, so rounding may shift them by one.
    EXPECT_LE(std::abs(splash.geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(splash.geometry().center().y() - screen.center().y()), 1);
}

TEST_F(FrmSplashTest, AnimationCyclesThroughThirteenFrames) {
    frmSplash splash;
    // With the timer stopped, frames change through the direct calls below alone.
    splash.Timer1->stop();
    ASSERT_EQ(splash.loaderImageList.size(), 13u);
    EXPECT_EQ(splash.FrameCounter(), 0);
    QStringList keys;
    // Fifteen ticks are two more than the thirteen frames, so the last two show the wrap back to
    // A1 and A2.
    for (int tick = 0; tick < 15; ++tick) {
        splash.Timer1_Timer();
        keys << splash.CurrentFrameKey();
        // The counter is 0 before the first tick and the number of the shown frame afterwards,
        // hence the minus 1. Equal cache keys mean the same pixmap without comparing pixels.
        EXPECT_EQ(splash.loaderImage->pixmap().cacheKey(),
                  splash.loaderImageList[splash.FrameCounter() - 1].second.cacheKey());
    }
    EXPECT_EQ(keys, (QStringList{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11",
                                 "A12", "lt", "A1", "A2"}));
    // The frames differ from one another.
    EXPECT_NE(splash.loaderImageList[0].second.toImage(),
              splash.loaderImageList[1].second.toImage());
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScreensTestUtil.h"
#include "platform/screens/ScreenLibrary.h"

namespace sv {
namespace {

using screenstest::shippedAssets;

class ShippedScreensTest : public screenstest::QuietTest {};

// Every layout we ship builds, under its own class name, without a word about
// its file in the log; the demonstration screen is no longer among them.
TEST_F(ShippedScreensTest, EveryShippedLayoutBuildsCleanly) {
  int layouts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(shippedAssets() + "/screens")) {
    const std::string file = entry.path().filename().string();
    const std::string className = entry.path().stem().string();
    if (entry.path().extension() != ".xml" || className == "Theme") continue;
    SCOPED_TRACE(file);
    ++layouts;
    log::Capture capture;
    ScreenLibrary library(shippedAssets());
    auto clip = library.createClip(className);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(capture.text().find(file), std::string::npos) << capture.text();
    EXPECT_FALSE(clip->bounds().empty());
  }
  EXPECT_GE(layouts, 10);
  EXPECT_FALSE(std::filesystem::exists(shippedAssets() + "/screens/DemoPanel.xml"))
      << "the demonstration screen is gone from the game";
}

}  // namespace
}  // namespace sv

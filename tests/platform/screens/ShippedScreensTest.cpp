#include <gtest/gtest.h>

#include <string>

#include "platform/screens/ScreenLibrary.h"
#include "platform/text/TextField.h"
#include "ScreensTestUtil.h"

namespace sv {
namespace {

using screenstest::shippedAssets;

class ShippedScreensTest : public screenstest::QuietTest {};

// The demonstration screen has what the demo reaches for, and its layout is clean.
TEST_F(ShippedScreensTest, TheDemoPanelHasItsNamedPartsInPlace) {
  log::Capture capture;
  ScreenLibrary library(shippedAssets());
  auto content = library.createClip("DemoPanel");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(capture.text().find("DemoPanel.xml"), std::string::npos) << capture.text();
  EXPECT_EQ(content->name, "content");
  EXPECT_EQ(content->bounds(), (Rect{0, 0, 1280, 720}));

  DisplayObject& panel = content->child("panel");
  const Rect box = panel.bounds();
  EXPECT_NEAR(box.w, 760, 40);
  EXPECT_NEAR(box.h, 440, 40);
  EXPECT_NEAR(panel.x + box.w / 2.0, 640, 1);  // centred
  EXPECT_NEAR(panel.y + box.h / 2.0, 360, 1);

  EXPECT_EQ(panel.child<TextField>("titleText").text(), "Solvane");
  EXPECT_EQ(panel.child<TextField>("bodyText").numLines(), 2);
  const Rect logo = panel.child<Bitmap>("logo").bounds();
  EXPECT_NEAR(logo.w, 128, 16);
  EXPECT_NEAR(logo.h, 128, 16);

  struct Case {
    const char* name;
    const char* label;
    const ButtonLook& look;
  };
  const Case buttons[] = {{"startButton", "Set sail", library.theme().primary},
                          {"quitButton", "Quit", library.theme().secondary}};
  for (const Case& c : buttons) {
    SCOPED_TRACE(c.name);
    DisplayObject& button = panel.child(c.name);
    EXPECT_EQ(button.child<TextField>("label").text(), c.label);
    EXPECT_EQ(button.child<Shape>("background").fillColor, c.look.background.fill);
    // Whole inside the panel.
    const Rect b = button.bounds();
    EXPECT_GE(button.x, 0);
    EXPECT_LE(button.x + b.w, box.w);
    EXPECT_LE(button.y + b.h, box.h);
  }
}

}  // namespace
}  // namespace sv

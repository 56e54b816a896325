#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/display/Stage.h"
#include "platform/screens/ScreenLibrary.h"
#include "platform/text/TextField.h"
#include "ScreensTestUtil.h"

namespace sv {
namespace {

using screenstest::fixtureRoot;

class ButtonTest : public screenstest::QuietTest {
 protected:
  ScreenLibrary library{fixtureRoot("assets")};
};

TEST_F(ButtonTest, APressOnTheLabelReportsTheButton) {
  auto stage = std::make_shared<Stage>();
  auto clip = library.createClip("Kinds");
  ASSERT_NE(clip, nullptr);
  clip->x = 15;  // the clip need not sit at the stage's corner
  clip->y = 25;
  stage->addChild(clip);

  for (const char* name : {"buy", "back"}) {
    SCOPED_TRACE(name);
    DisplayObject& button = clip->child(name);
    const auto& label = button.child<TextField>("label");
    PointerEvent seen;
    int presses = 0;
    button.addPointerListener(PointerEventType::Down, "test", [&](const PointerEvent& e) {
      seen = e;
      ++presses;
    });
    // The middle of the label's ink line, in stage coordinates.
    const double sx = clip->x + button.x + label.x + label.width / 2.0;
    const double sy = clip->y + button.y + label.y + label.height / 2.0;
    stage->pointerDown(sx, sy);
    stage->pointerUp(sx, sy);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(seen.currentTarget, &button);
    EXPECT_EQ(seen.target, &button);

    // A press beside the button does not reach it.
    stage->pointerDown(clip->x + button.x - 5, sy);
    EXPECT_EQ(presses, 1);
  }
}

// A field that only shows words, laid over a button, hands the press on to
// it; a field the player types in, or a text laid out to be clicked, keeps it.
TEST_F(ButtonTest, AFieldOverAButtonLetsThePressThroughButAnInputKeepsIt) {
  auto stage = std::make_shared<Stage>();
  auto clip = library.createClip("Overlaid");
  ASSERT_NE(clip, nullptr);
  stage->addChild(clip);
  struct Case {
    const char* button;
    const char* field;
    bool reaches;
  } cases[] = {{"pick", "caption", true}, {"named", "entry", false}, {"under", "link", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    DisplayObject& button = clip->child(c.button);
    int presses = 0;
    button.addPointerListener(PointerEventType::Down, "test", [&](const PointerEvent&) { ++presses; });
    const double sx = button.x + 80, sy = button.y + 24;
    ASSERT_TRUE(clip->child(c.field).hitOwn(sx - clip->child(c.field).x, sy - clip->child(c.field).y))
        << "the field lies over the button's middle";
    stage->pointerDown(sx, sy);
    stage->pointerUp(sx, sy);
    EXPECT_EQ(presses, c.reaches ? 1 : 0);
  }
}

// Neither white-ish nor dark, so it is never taken for label ink.
constexpr std::uint32_t kBackdrop = 0xffff0000;

// Renders one object alone onto the backdrop, its top-left at (0, 0).
Picture renderAlone(const DisplayObject& object, int w, int h) {
  Picture pic(w, h, false, kBackdrop);
  object.render(pic, -static_cast<int>(object.x), -static_cast<int>(object.y), {}, 1.f);
  return pic;
}

TEST_F(ButtonTest, AButtonDrawsItsColourWithItsLabelInside) {
  auto clip = library.createClip("Kinds");
  ASSERT_NE(clip, nullptr);
  const auto whiteish = [](std::uint32_t p) { return std::min({redOf(p), greenOf(p), blueOf(p)}) > 200; };
  const auto darkish = [](std::uint32_t p) { return std::max({redOf(p), greenOf(p), blueOf(p)}) < 90; };
  struct Case {
    const char* name;
    std::uint32_t fill;
    std::function<bool(std::uint32_t)> isLabelInk;
  };
  const Case cases[] = {
      {"buy", 0xff0d4c53, whiteish},  // deep teal, white label
      {"back", library.theme().secondary.background.fill, darkish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DisplayObject& button = clip->child(c.name);
    const Picture pic = renderAlone(button, 160, 48);
    // The centre-left area is clear of the label and of the rounded corners.
    for (int x = 4; x < 16; ++x) EXPECT_EQ(pic.getPixel(x, 24), c.fill) << "x " << x;
    // Label ink lies in the middle of the button, and only there.
    int ink = 0, minX = 160, maxX = -1;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 160; ++x) {
        if (!c.isLabelInk(pic.getPixel(x, y))) continue;
        ++ink;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
    }
    EXPECT_GT(ink, 20);
    EXPECT_GT(minX, 30);
    EXPECT_LT(maxX, 130);
    EXPECT_NEAR((minX + maxX) / 2.0, 80, 6);
    // The corners are rounded off: the backdrop shows through.
    EXPECT_EQ(pic.getPixel(0, 0), kBackdrop);
  }
}

}  // namespace
}  // namespace sv

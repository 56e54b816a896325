/*
 * Pins down the look the screens are drawn with: the values of a default-built Theme, the style
 * names it answers to, and what a theme file can change. Most tests hold a loaded theme against a
 * fresh Theme(), so a value the file leaves out or breaks must come through equal to it. Themes
 * are loaded either directly with Theme::fromFile or by a ScreenLibrary given a fixture folder,
 * and some tests go on to build a clip and read the look off its children. Log captures are opened
 * before the load, because its complaints are written then.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/screens/ScreenLibrary.h"
#include "platform/screens/Theme.h"
#include "platform/text/TextField.h"
#include "ScreensTestUtil.h"

namespace sv {
namespace {

using screenstest::fixtureRoot;
using screenstest::lineWith;
using screenstest::shippedAssets;

class ThemeTest : public screenstest::QuietTest {};

// Uses EXPECT throughout, so one run lists each difference. Shape and button styles are compared
// whole, text styles by size, colour and bold alone.
void expectSameLook(const Theme& a, const Theme& b) {
  EXPECT_EQ(a.panel, b.panel);
  EXPECT_EQ(a.dim, b.dim);
  EXPECT_EQ(a.slot, b.slot);
  EXPECT_EQ(a.plain, b.plain);
  // The pairs hold references, so the styles are compared in place without copying them.
  const std::pair<const TextStyle&, const TextStyle&> texts[] = {
      {a.title, b.title}, {a.body, b.body}, {a.small, b.small}, {a.button, b.button}};
  for (const auto& [x, y] : texts) {
    EXPECT_EQ(x.size, y.size);
    EXPECT_EQ(x.color, y.color);
    EXPECT_EQ(x.bold, y.bold);
  }
  EXPECT_EQ(a.primary, b.primary);
  EXPECT_EQ(a.secondary, b.secondary);
  EXPECT_EQ(a.slotSize, b.slotSize);
  EXPECT_EQ(a.slotIconSize, b.slotIconSize);
}

TEST_F(ThemeTest, TheBuiltInLookIsOurs) {
  const Theme t;
  // long long takes sizes, flags and colours alike; 0xff125f78 would not fit a 32-bit int.
  struct Case {
    const char* what;
    long long actual, expected;
  };
  // Colours carry their alpha in the top byte: 0xf2 is 242 of 255, about 95 %, and 0x8c is 140 of
  // 255, about 55 %.
  const Case cases[] = {
      {"panel fill: paper at 95 %", t.panel.fill, 0xf2f4efe4},
      {"panel border: deep teal", t.panel.border, 0xff125f78},
      {"panel border width", t.panel.borderWidth, 2},
      {"panel radius", t.panel.radius, 12},
      {"dim: black at 55 %", t.dim.fill, 0x8c000000},
      {"dim border width", t.dim.borderWidth, 0},
      {"title size", t.title.size, 28},
      {"title bold", t.title.bold, 1},
      {"title colour", t.title.color, 0xff1e2a3a},
      {"body size", t.body.size, 18},
      {"body bold", t.body.bold, 0},
      {"small size", t.small.size, 14},
      {"small colour", t.small.color, 0xff1e2a3a},
      {"primary fill: deep teal", t.primary.background.fill, 0xff0d4c53},
      {"primary label: white", t.primary.labelColor, 0xffffffff},
      {"secondary label: dark", t.secondary.labelColor, 0xff1e2a3a},
      {"slot side", t.slotSize, 72},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
  // Secondary is a lighter teal-grey: brighter than primary, and greyer.
  const std::uint32_t s = t.secondary.background.fill;
  // The bound is 47 + 127 + 134 = 308, well above the 13 + 76 + 83 = 172 of the primary fill
  // 0x0d4c53.
  EXPECT_GT(redOf(s) + greenOf(s) + blueOf(s), 0x2fu + 0x7fu + 0x86u);
  // The casts let the difference go below zero when red exceeds green.
  EXPECT_LT(static_cast<int>(greenOf(s)) - static_cast<int>(redOf(s)), 0x7f - 0x2f);
  EXPECT_GT(t.primary.background.radius, 0);
}

TEST_F(ThemeTest, LooksAreFoundByStyleName) {
  const Theme t;
  // Addresses are compared because a lookup returns a pointer to the theme's own member.
  EXPECT_EQ(t.shapeStyle("panel"), &t.panel);
  EXPECT_EQ(t.shapeStyle("dim"), &t.dim);
  EXPECT_EQ(t.textStyle("small"), &t.small);
  EXPECT_EQ(t.buttonStyle("secondary"), &t.secondary);
  // Each kind of style has its own set of names, matched by case; a name outside it, or an empty
  // one, gives null.
  EXPECT_EQ(t.shapeStyle("title"), nullptr);
  EXPECT_EQ(t.textStyle("Panel"), nullptr);
  EXPECT_EQ(t.buttonStyle(""), nullptr);
}

TEST_F(ThemeTest, TheShippedThemeFileReadsCleanAndMatchesTheBuiltInLook) {
  log::Capture capture;
  const Theme shipped = Theme::fromFile(shippedAssets() + "/screens/Theme.xml");
  EXPECT_EQ(capture.text(), "");
  // Ties the file to the code: a look changed in one and not in the other fails here.
  expectSameLook(shipped, Theme());
}

TEST_F(ThemeTest, WithoutAThemeFileTheBuiltInLookHolds) {
  log::Capture capture;
  ScreenLibrary library(fixtureRoot("assets"));
  EXPECT_NE(lineWith(capture, "Theme.xml"), "") << capture.text();
  expectSameLook(library.theme(), Theme());
}

TEST_F(ThemeTest, AThemeFileOverridesValuesAndItsBrokenPartsKeepTheDefaults) {
  log::Capture capture;
  ScreenLibrary library(fixtureRoot("themed"));
  const Theme& t = library.theme();
  const Theme builtIn;
  // Overridden.
  EXPECT_EQ(t.panel.fill, 0x80ffffff);
  EXPECT_EQ(t.title.size, 32);
  EXPECT_EQ(t.title.color, 0xff102030);
  EXPECT_EQ(t.primary.background.fill, 0xffaa3300);
  EXPECT_EQ(t.primary.labelColor, 0xffffee00);
  EXPECT_EQ(t.slotSize, 80);
  // Not mentioned, or broken: built in.
  EXPECT_EQ(t.panel.border, builtIn.panel.border);
  // The title's size and colour were overridden above, so this shows that a file overrides single
  // values and not whole styles.
  EXPECT_EQ(t.title.bold, builtIn.title.bold);
  EXPECT_EQ(t.body.size, builtIn.body.size);
  EXPECT_EQ(t.panel.radius, builtIn.panel.radius);
  EXPECT_EQ(t.slotIconSize, builtIn.slotIconSize);
  EXPECT_EQ(t.secondary, builtIn.secondary);
  // Each broken piece must be quoted in the log as the file has it, on a line that also gives the
  // file and the line number.
  for (const char* logged : {"radius=\"round\"", "iconSize=\"oops\"", "no text style \"huge\"", "<sparkle"}) {
    const std::string line = lineWith(capture, logged);
    EXPECT_NE(line, "") << logged << "\n" << capture.text();
    EXPECT_NE(line.find("Theme.xml line "), std::string::npos) << line;
  }
}

TEST_F(ThemeTest, LayoutsWearTheOverriddenLook) {
  ScreenLibrary library(fixtureRoot("themed"));
  auto clip = library.createClip("Look");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->child<Shape>("panel").fillColor, 0x80ffffff);
  EXPECT_EQ(clip->child<TextField>("title").style().size, 32);
  EXPECT_EQ(clip->child("go").child<Shape>("background").fillColor, 0xffaa3300);
  EXPECT_EQ(clip->child("go").child<TextField>("label").style().color, 0xffffee00);
  EXPECT_EQ(clip->child("slot").child<Shape>("background").width, 80);
  // The icon is centred from the slot's size, so it moves when the slot grows: the built-in 72
  // would give (72 - 64) / 2 = 4.
  EXPECT_EQ(clip->child("slot").child("icon").x, 8);  // (80 - 64) / 2
}

TEST_F(ThemeTest, AThemeFileThatIsNotXmlLeavesTheWholeBuiltInLook) {
  log::Capture capture;
  ScreenLibrary library(fixtureRoot("broken-theme"));
  EXPECT_NE(lineWith(capture, "Theme.xml line"), "") << capture.text();
  expectSameLook(library.theme(), Theme());
  // The library must stay usable after the failed parse, so a layout is still built from the same
  // folder.
  auto clip = library.createClip("Look");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->child<Shape>("panel").fillColor, Theme().panel.fill);
}

}  // namespace
}  // namespace sv

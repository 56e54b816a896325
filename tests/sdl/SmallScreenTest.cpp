// A screen smaller than the stage: the window fits it, the stage scaled into
// it with bars, so every part of the dashboard is on the screen and a click
// on a button lands on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "../support/TestFolder.h"
#include "PortSave.h"
#include "sdl/SdlBackend.h"
// Last: Xlib's macros (None, Status ...) would clash with the game's names.
#include "RealWindow.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using namespace real_window;

TEST(SmallScreen, TheWindowFitsTheUsablePartOfTheScreen) {
  struct Case {
    const char* screen;
    ScreenArea usable;
    WindowBorders borders;
    ScreenArea window;
  };
  const Case cases[] = {
      {"large: the stage's size, centred", {0, 0, 1920, 1080}, {}, {320, 180, 1280, 720}},
      {"exactly the stage", {0, 0, 1280, 720}, {}, {0, 0, 1280, 720}},
      {"smaller both ways", {0, 0, 1024, 600}, {}, {0, 0, 1024, 600}},
      {"narrower only", {0, 0, 1024, 768}, {}, {0, 24, 1024, 720}},
      {"a panel on top and a frame", {0, 32, 1280, 768}, {28, 2, 2, 2}, {2, 69, 1276, 720}},
      {"a second screen to the right", {1920, 0, 1024, 600}, {}, {1920, 0, 1024, 600}},
      {"unknown: the stage's size", {0, 0, 0, 0}, {}, {0, 0, 1280, 720}},
      {"no room left beside the frame", {0, 0, 4, 4}, {10, 10, 10, 10}, {0, 0, 1280, 720}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const ScreenArea got = fittedWindow(c.usable, c.borders);
    EXPECT_EQ(got.x, c.window.x);
    EXPECT_EQ(got.y, c.window.y);
    EXPECT_EQ(got.width, c.window.width);
    EXPECT_EQ(got.height, c.window.height);
  }
}

// The dashboard's Map button, in stage pixels (assets/screens/DashboardPanel.xml).
constexpr int kMapX = 1156 + 108 / 2, kMapY = 20 + 44 / 2;
constexpr int kScreenWidth = 1024, kScreenHeight = 600;

struct Start {
  const char* name;
  bool fullScreen;  // the display option the last run left
  friend void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }
};

class SmallScreenWindow : public ::testing::TestWithParam<Start> {};

TEST_P(SmallScreenWindow, TheWholePictureIsOnTheScreenAndTheMapButtonAnswers) {
  const fs::path dir = testing_support::freshTestFolder();
  seedPortSave(dir / "data", GetParam().fullScreen);
  ASSERT_FALSE(HasFatalFailure());
  {
    VirtualDisplay display(kScreenWidth, kScreenHeight, dir);
    ASSERT_TRUE(display.ok()) << "no virtual display: is Xvfb installed (scripts/setup-deps)?";
    GameOnDisplay game(display, dir);
    const bool menu = game.waitForMenu();
    Display* d = display.x();
    const Geometry g = geometryOf(d, game.window());
    EXPECT_GE(g.x, 0);
    EXPECT_GE(g.y, 0);
    EXPECT_LE(g.x + g.width, kScreenWidth);
    EXPECT_LE(g.y + g.height, kScreenHeight);
    ASSERT_TRUE(menu) << "window at " << g.x << ", " << g.y << ", " << g.width << " x " << g.height << "\n"
                      << game.log();

    // The menu's Load, then slot 1.
    ASSERT_FALSE(game.loadFromMenu().empty()) << "the game did not load\n" << game.log();
    grab(d, game.window()).writePng(shotPath(std::string("small-screen-") + GetParam().name + ".png").string());

    // Where the window really is now, and the stage in it.
    const Geometry now = geometryOf(d, game.window());
    EXPECT_GE(now.x, 0);
    EXPECT_GE(now.y, 0);
    EXPECT_LE(now.x + now.width, kScreenWidth);
    EXPECT_LE(now.y + now.height, kScreenHeight);
    const StageBox box = stageBox(now.width, now.height);
    ASSERT_GT(box.width, 0);
    clickAt(d, now.x + box.x + kMapX * box.width / Stage::kWidth, now.y + box.y + kMapY * box.height / Stage::kHeight);
    EXPECT_FALSE(game.waitForScreen("map", 20000).empty()) << "the click missed Map\n" << game.log();
  }
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Starts, SmallScreenWindow,
                         ::testing::Values(Start{"windowed", false}, Start{"fullscreen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv

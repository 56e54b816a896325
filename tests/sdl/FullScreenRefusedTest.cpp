// A full-screen request the display does not honour: with no window manager
// the window keeps its size, and a click still lands on what is drawn under it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "../support/TestFolder.h"
#include "sdl/SdlBackend.h"
// Last: Xlib's macros (None, Status ...) would clash with the game's names.
#include "RealWindow.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using namespace real_window;

// The first start draws the menu's Exit here (no game yet: Resume, Save and
// Achievements are left out and the buttons close up), in stage pixels.
constexpr double kExitX = 295, kExitY = 453;

struct Screen {
  int width, height;
  friend void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << " x " << s.height; }
};

class FullScreenRefused : public ::testing::TestWithParam<Screen> {};

TEST_P(FullScreenRefused, AClickOnTheDrawnExitReachesIt) {
  const Screen screen = GetParam();
  const fs::path dir = testing_support::freshTestFolder();
  fs::create_directories(dir / "data");
  {
    VirtualDisplay display(screen.width, screen.height, dir);
    ASSERT_TRUE(display.ok()) << "no virtual display: is Xvfb installed (scripts/setup-deps)?";
    // The first start asks for full screen; --fullscreen asks again for this run.
    GameOnDisplay game(display, dir, {"--fullscreen"});
    ASSERT_TRUE(game.waitForMenu()) << game.log();
    Display* d = display.x();
    const Picture shown = grab(d, game.window());
    shown.writePng(shotPath("fullscreen-refused-" + std::to_string(screen.width) + ".png").string());

    // Where the stage is drawn in the window as it really is.
    const Geometry g = geometryOf(d, game.window());
    const StageBox box = stageBox(g.width, g.height);
    ASSERT_GT(box.width, 0);
    const int x = g.x + box.x + static_cast<int>(kExitX * box.width / Stage::kWidth);
    const int y = g.y + box.y + static_cast<int>(kExitY * box.height / Stage::kHeight);

    clickAt(d, x, y);
    EXPECT_EQ(game.process().exitWithin(kDeadlineMs), 0) << "the click missed Exit\n" << game.log();
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenRefused, ::testing::Values(Screen{1920, 1080}, Screen{1600, 1200}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace sv

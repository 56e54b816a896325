// A game played headless on the built assets until the player starves: the
// ending over the port district, composited as the window shows it. The
// picture is written for a person to look at (game-ending.png in
// $SOLVANE_SHOTS, or the temp folder); the checks make sure the card reads
// over the veiled world and the world still shows at its edges.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Program.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

std::string shotPath(const std::string& name) {
  const char* dir = std::getenv("SOLVANE_SHOTS");
  return ((dir ? fs::path(dir) : fs::temp_directory_path()) / name).string();
}

int brightness(std::uint32_t c) { return static_cast<int>(redOf(c) + greenOf(c) + blueOf(c)) / 3; }

TEST(GameEndingScreenshot, StarvingInThePort) {
  const fs::path dir = fs::temp_directory_path() / ("sv-" + std::to_string(::getpid()) + "-ending-shot");
  fs::remove_all(dir);
  log::setQuiet(true);
  {
    ManualClock clock;
    RuntimeOptions options;
    options.assetsDir = SOLVANE_ASSETS;
    options.dataDir = (dir / "data").string();
    options.seeded = true;
    options.seed = 9;
    Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
    HeadlessRunner runner(runtime, clock);
    startGame(runtime);
    auto* game = dynamic_cast<SVGainwright*>(runtime.stage->childAt(0));
    ASSERT_NE(game, nullptr);
    auto stepUntil = [&](auto done, int maxFrames) {
      for (int n = 0; n < maxFrames && !done(); ++n) {
        runtime.loader.waitIdle();
        runner.step(1);
      }
      return done();
    };
    ASSERT_TRUE(stepUntil([&] { return game->panel == MAINMENUPANEL; }, 3000));
    runner.step(40);
    // The new game itself, as the intro's end starts it: the port at 08:00.
    game->removeMainMenuPanel();
    game->nextIntro5();
    // The partner's first call, read to its end, and the help it ends on.
    int frames = 0;
    ASSERT_TRUE(stepUntil(
        [&] {
          const int code = game->panel == DIALOGPANEL ? (++frames % 40 == 0 ? key::Enter : key::Space)
                           : game->panel == HELPPANEL ? key::Space
                                                      : 0;
          if (code && ++frames % 20 == 0) {
            runtime.stage->keyDown(code);
            runtime.stage->keyUp(code);
          }
          return game->panel == DASHBOARDPANEL && game->dashboardWired;
        },
        6000));
    runner.step(30);
    // Starved: the face popup, and closing it ends the game.
    game->myPlayer->HP = 0;
    game->myPlayer->hunger = 0;
    game->myPlayer->moneyValue[0] = 1'234'567;
    game->showAvatarExpression("hungry");
    runner.step(10);
    game->closeExpressionNow();
    ASSERT_EQ(game->panel, GAMEENDINGPANEL);
    runner.step(40);
    ASSERT_EQ(game->gameEndingPanel->x, 0);

    const std::string path = shotPath("game-ending.png");
    ASSERT_TRUE(runner.screenshot(path)) << path;
    Picture pic;
    ASSERT_TRUE(Picture::readPng(path, pic));
    // The card's paper in the middle, light enough for the dark text.
    EXPECT_GT(brightness(pic.getPixel(640, 300)), 200) << "the card";
    // The world is veiled but not blacked out: the middle of the left edge
    // still shows the port, the corners close into night.
    const int edge = brightness(pic.getPixel(100, 420));
    EXPECT_GT(edge, 8);
    EXPECT_LT(edge, 120);
    EXPECT_LT(brightness(pic.getPixel(4, 716)), edge + 10);
    auto* life = dynamic_cast<TextField*>(game->gameEndingPanel->findChild("lifeScoreText"));
    ASSERT_TRUE(life);
    EXPECT_EQ(life->text(), std::to_string(12345 + 100 + 18000)) << "cash, bank and the start's skills";
  }
  log::setQuiet(false);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sv

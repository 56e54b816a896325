// The achievements, options and credits screens and the popup, composited
// over a game played headless on the built assets as the window shows them.
// The pictures are written for a person to look at (achievements.png,
// options.png, credits.png, achievement-popup.png in $SOLVANE_SHOTS, or the
// temp folder); the checks make sure each card reads and the faded parts fade.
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

namespace sv {
namespace {

namespace fs = std::filesystem;

std::string shotPath(const std::string& name) {
  const char* dir = std::getenv("SOLVANE_SHOTS");
  return ((dir ? fs::path(dir) : fs::temp_directory_path()) / name).string();
}

int brightness(std::uint32_t c) { return static_cast<int>(redOf(c) + greenOf(c) + blueOf(c)) / 3; }

TEST(MenuScreensScreenshot, AchievementsOptionsCreditsAndThePopup) {
  const fs::path dir = fs::temp_directory_path() / ("sv-" + std::to_string(::getpid()) + "-menu-shots");
  fs::remove_all(dir);
  log::setQuiet(true);
  {
    ManualClock clock;
    RuntimeOptions options;
    options.assetsDir = SOLVANE_ASSETS;
    options.dataDir = (dir / "data").string();
    options.seeded = true;
    options.seed = 11;
    Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
    HeadlessRunner runner(runtime, clock);
    startGame(runtime);
    auto* game = dynamic_cast<SVGainwright*>(runtime.stage->childAt(0));
    ASSERT_NE(game, nullptr);
    auto stepUntil = [&](auto done, int maxFrames) {
      for (int n = 0; n < maxFrames && !done(); ++n) runner.step(1);
      return done();
    };
    auto shoot = [&](const std::string& name, Picture& pic) {
      const std::string path = shotPath(name);
      ASSERT_TRUE(runner.screenshot(path)) << path;
      ASSERT_TRUE(Picture::readPng(path, pic));
    };
    ASSERT_TRUE(stepUntil([&] { return game->panel == MAINMENUPANEL; }, 3000));
    runner.step(40);
    game->removeMainMenuPanel();
    game->myPlayer->character = 4;
    game->nextIntro5();
    // The opening call counts as made: the meeting it asks for is pending.
    game->myPlayer->dialogHook = 997;
    ASSERT_TRUE(stepUntil([&] { return game->panel == DASHBOARDPANEL && game->dashboardWired; }, 3000))
        << "panel " << game->panel;
    runner.step(30);

    // A player some way along: two won, the rest under way.
    Achievement& a = *game->myAchievement;
    a.aFish = 640'000;
    a.aCook = 1'000'000;
    a.aScrap = 85'000;
    a.a100K = true;
    game->myPlayer->jobExperience = 212;
    game->myProfile.totalMinute = 433;
    game->myPlayer->moneyValue[0] = 12'500'000;

    game->runKeyboardUI(KeyEvent{KeyEventType::Down, key::Home});
    ASSERT_EQ(game->panel, MAINMENUPANEL);
    runner.step(40);
    game->showAchievementNow();
    runner.step(40);
    Picture pic;
    shoot("achievements.png", pic);
    EXPECT_GT(brightness(pic.getPixel(640, 90)), 200) << "the card's paper behind the title";
    ASSERT_TRUE(game->achievementPanel);
    EXPECT_DOUBLE_EQ(game->achievementPanel->findChild("icon2")->alpha, 1.0);
    EXPECT_DOUBLE_EQ(game->achievementPanel->findChild("icon1")->alpha, 0.2);

    game->runKeyboardUI(KeyEvent{KeyEventType::Down, key::Space});
    runner.step(40);
    game->showOptionNow();
    runner.step(40);
    shoot("options.png", pic);
    EXPECT_GT(brightness(pic.getPixel(640, 90)), 200);
    // The lit High button against the faded Medium one beside it.
    EXPECT_LT(brightness(pic.getPixel(915, 184)), brightness(pic.getPixel(725, 184)));
    game->gotoMainMenuFromOption(PointerEvent{});
    runner.step(40);

    game->removeMainMenuPanel();
    game->showCreditsNow();
    runner.step(60 * 12);
    shoot("credits.png", pic);
    EXPECT_GT(brightness(pic.getPixel(1040, 100)), 200) << "the faces card";
    EXPECT_LT(brightness(pic.getPixel(40, 40)), 80) << "the harbour darkened behind the roll";
    game->runKeyboardUI(KeyEvent{KeyEventType::Down, key::Space});
    runner.step(40);

    game->resumeGameNow();
    runner.step(40);
    game->myAchievement->aCEO = true;
    game->showAchievementPopup("aCEO");
    runner.step(45);
    shoot("achievement-popup.png", pic);
    EXPECT_GT(brightness(pic.getPixel(700, 600)), 200) << "the popup's card over the dashboard";
  }
  log::setQuiet(false);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sv

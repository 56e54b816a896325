// Start-up on screen: the preloader's measure, the maker's logo and the one
// run of runMovie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/PackageProgress.h"
#include "platform/screens/ScreenLibrary.h"
#include "platform/text/TextField.h"
#include "platform/time/Tween.h"

namespace sv::startup_test {
namespace {

std::string textOf(const DisplayObject& clip, const char* child) { return clip.child<TextField>(child).text(); }

TEST(ProgressPercent, RoundsHalvesUpAndStaysInRange) {
  struct Case {
    std::uint64_t loaded, total;
    int percent;
  };
  const Case cases[] = {{0, 0, 100},
                        {5, 0, 100},
                        {0, 10, 0},
                        {1, 2, 50},
                        {1, 3, 33},
                        {2, 3, 67},
                        {1, 200, 1},
                        {1, 201, 0},
                        {199, 200, 100},
                        {397, 400, 99},
                        {10, 10, 100},
                        {11, 10, 100},
                        {3000000000ull, 6000000000ull, 50}};
  for (const Case& c : cases) EXPECT_EQ(progressPercent(c.loaded, c.total), c.percent) << c.loaded << " / " << c.total;
}

// --- Preloader ---

TEST_F(StartupTest, NothingToLoadShowsOneHundredAtTheFirstFrameAndGoesOn) {
  boot();  // the assets folder is empty
  ASSERT_TRUE(game_->packageProgress);
  EXPECT_EQ(game_->packageProgress->total(), 0u);
  // The empty folder has no screens; show the real preloader layout instead.
  copyScreens();
  ScreenLibrary screens(assets_.string());
  auto shown = screens.createClip("Preloader");
  ASSERT_TRUE(shown);
  game_->preloader = shown;
  runtime_->stage->addChild(shown);

  frame();
  EXPECT_EQ(textOf(*shown, "statusText"), "100");
  EXPECT_EQ(textOf(*shown, "bytesText"), "0");
  EXPECT_EQ(shown->parent(), nullptr);
  EXPECT_FALSE(game_->preloader);
  EXPECT_FALSE(game_->packageProgress);
  EXPECT_TRUE(game_->myPlayer && game_->myUnlock && game_->myAchievement && game_->myItem && game_->myTaxiPath);
  EXPECT_NE(game_->movieTimer, 0);
}

TEST_F(StartupTest, PreloaderCountsEveryShippedFileAsItArrives) {
  copyScreens();
  for (int n = 0; n < 40; ++n) writeFile("xml/list" + std::to_string(n) + ".xml", 250 + n);
  writeFile("png/sheets/Big.png", 20000);
  writeFile("sounds/Knock.wav", 1200);
  writeFile("png/.art.stamp", 10);         // a build stamp, not game content
  writeFile("tmx/NotShipped.tmx", 50000);  // outside the measured folders
  writeFile("xml/zVanishing.xml", 333);

  std::uint64_t expected = 0;
  for (const char* folder : {"screens", "xml", "png", "sounds"})
    for (const auto& e : fs::recursive_directory_iterator(assets_ / folder))
      if (e.is_regular_file() && !e.path().filename().string().starts_with(".")) expected += e.file_size();

  log::Capture capture;
  boot();
  ASSERT_TRUE(game_->preloader);
  ASSERT_EQ(runtime_->stage->findPath("preloader"), game_->preloader.get());
  EXPECT_EQ(game_->packageProgress->total(), expected);
  // A file that goes away before it is read still counts as done (it sorts
  // last, so it is not among the first loads asked for).
  fs::remove(assets_ / "xml/zVanishing.xml");

  const auto shown = game_->preloader;
  std::vector<int> percents;
  for (int n = 0; n < 200 && game_->packageProgress; ++n) {
    frame();
    percents.push_back(std::stoi(textOf(*shown, "statusText")));
  }
  ASSERT_FALSE(game_->packageProgress);
  // Nothing arrives in the frame it was asked for.
  EXPECT_EQ(percents.front(), 0);
  EXPECT_EQ(percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_TRUE(std::any_of(percents.begin(), percents.end(), [](int p) { return p > 0 && p < 100; }));
  EXPECT_EQ(textOf(*shown, "bytesText"), std::to_string(expected));
  EXPECT_TRUE(capture.contains("zVanishing.xml"));
  EXPECT_EQ(shown->parent(), nullptr);
}

// --- The maker's logo and runMovie ---

TEST_F(StartupTest, LogoFadesInFromATenthToFullOverTwoSeconds) {
  copyScreens();
  boot();
  preloadToEnd();
  ASSERT_TRUE(game_->tallowmere);
  ASSERT_EQ(game_->tallowmere->parent(), runtime_->stage.get());
  const auto logo = game_->tallowmere->child("logo").shared_from_this();
  EXPECT_DOUBLE_EQ(logo->alpha, 0.1);

  // Each frame the fade stands where the default ease puts it at that
  // frame's time, until runMovie takes the logo away at two seconds.
  int checked = 0;
  double last = logo->alpha;
  for (int n = 0; n < 200; ++n) {
    const std::int64_t ranAt = clock_.nowMs();
    frame();
    if (!game_->tallowmere) {
      EXPECT_GE(ranAt - endMs_, 2000);
      break;
    }
    const double p = static_cast<double>(ranAt - endMs_) / 2000.0;
    EXPECT_NEAR(logo->alpha, 0.1 + 0.9 * applyEase(kDefaultEase, p), 1e-9) << "at " << ranAt - endMs_ << " ms";
    EXPECT_GE(logo->alpha, last);
    last = logo->alpha;
    ++checked;
  }
  EXPECT_FALSE(game_->tallowmere);
  EXPECT_GE(checked, 110);
  EXPECT_GT(last, 0.99);
}

struct MovieCase {
  const char* name;
  // The whole wait in one frame: the timer is due five times over.
  bool oneLongFrame;
};

class RunMovie : public StartupTest, public ::testing::WithParamInterface<MovieCase> {};

TEST_P(RunMovie, RunsOnceTwoSecondsAfterLoadingAlthoughTheTimerRepeats) {
  copyScreens();
  boot();
  preloadToEnd();
  ASSERT_NE(game_->movieTimer, 0);
  if (GetParam().oneLongFrame) {
    clock_.advance(10000);
    frame();
  } else {
    // Up to the frame that runs at two seconds or just after.
    for (bool due = false; !due;) {
      EXPECT_EQ(menuPanels(), 0) << "too early, at " << clock_.nowMs() - endMs_ << " ms";
      due = clock_.nowMs() >= endMs_ + 2000;
      frame();
    }
  }
  EXPECT_EQ(game_->movieTimer, 0);
  EXPECT_FALSE(game_->tallowmere);
  EXPECT_EQ(runtime_->stage->findPath("tallowmere"), nullptr);
  // The main menu opens once the data lists have all been tried.
  for (int n = 0; n < 60 && menuPanels() == 0; ++n) frame();
  EXPECT_EQ(menuPanels(), 1);
  // Ten more seconds: five more periods of the timer, had it not been stopped.
  for (int n = 0; n < 600; ++n) frame();
  EXPECT_EQ(menuPanels(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, RunMovie,
                         ::testing::Values(MovieCase{"FrameByFrame", false}, MovieCase{"OneLongFrame", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Lifetime ---

TEST_F(StartupTest, RecordsSomeoneAlreadyHoldsAreNotReplaced) {
  boot();
  const auto player = std::make_shared<Player>();
  game_->myPlayer = player;
  preloadToEnd();
  EXPECT_EQ(game_->myPlayer, player);
}

struct GoneCase {
  const char* name;
  int framesBeforeGoing;  // 0: while preloading; after the end: during the logo
};

class GameGoesAway : public StartupTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GameGoesAway, LeavesNothingBehindThatCallsIt) {
  copyScreens();
  writeFile("xml/Some.xml", 4000);
  boot();
  for (int n = 0; n < GetParam().framesBeforeGoing; ++n) frame();
  runtime_->stage->removeChild(*game_);
  game_.reset();
  // The handlers and the timer would run on a freed object.
  for (int n = 0; n < 300; ++n) frame();
  EXPECT_EQ(menuPanels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, GameGoesAway,
                         ::testing::Values(GoneCase{"WhilePreloading", 1}, GoneCase{"DuringTheLogo", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::startup_test

// From the logo to the main menu: what runMovie sets up, and the chain of the
// ten data lists, whole, damaged, and outlived by its game object.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <sstream>
#include <string>

#include "LoadChainFixture.h"
#include "platform/display/Stage.h"

namespace sv::startup_test {
namespace {

// --- The whole chain ---

TEST_F(LoadChainTest, LoadsTheTenShippedListsInOrderThenOpensTheMenu) {
  copyShippedLists();
  log::Capture log;
  runToMovie();
  EXPECT_EQ(menuPanels(), 0) << "the menu opened before the lists were read";

  // Each list arrives on a later frame than the one before it.
  std::array<int, 10> arrivedAt{};
  arrivedAt.fill(-1);
  for (int n = 0; n < 100 && game_->panel != MAINMENUPANEL; ++n) {
    frame();
    for (std::size_t l = 0; l < kLists.size(); ++l)
      if (arrivedAt[l] < 0 && (*game_).*kLists[l].total > 0) arrivedAt[l] = n;
  }
  ASSERT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(menuPanels(), 1);
  for (std::size_t l = 0; l < kLists.size(); ++l) {
    SCOPED_TRACE(kLists[l].file);
    const int shipped = shippedCount(kLists[l]);
    EXPECT_GT(shipped, 0);
    EXPECT_EQ((*game_).*kLists[l].total, shipped);
    EXPECT_NE((*game_).*kLists[l].doc, nullptr);
    if (l > 0) {
      EXPECT_GT(arrivedAt[l], arrivedAt[l - 1]);
    }
  }
  EXPECT_FALSE(log.contains("Could not")) << log.text();

  // Loaded once: nothing more is asked for, and the menu does not open again.
  for (int n = 0; n < 600; ++n) frame();
  EXPECT_EQ(runtime_->loader.pending(), 0u);
  EXPECT_EQ(menuPanels(), 1);
}

// --- Lists that cannot be used ---

struct BrokenCase {
  const char* name;
  const char* unparsable;  // written as text that is not one XML document
  const char* unreadable;  // removed
};

class BrokenLists : public LoadChainTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLists, CountZeroAreLoggedByNameAndTheMenuStillOpens) {
  const BrokenCase& c = GetParam();
  copyShippedLists();
  writeAsset(fs::path("xml") / c.unparsable, "<itemList><item><ID>1</ID></itemList>");
  fs::remove(assets_ / "xml" / c.unreadable);
  log::Capture log;
  runToMovie();
  ASSERT_TRUE(runToMenu());
  EXPECT_EQ(menuPanels(), 1);
  for (const ListInfo& list : kLists) {
    SCOPED_TRACE(list.file);
    const bool broken = std::string(list.file) == c.unparsable || std::string(list.file) == c.unreadable;
    EXPECT_EQ((*game_).*list.total, broken ? 0 : shippedCount(list));
    EXPECT_EQ((*game_).*list.doc == nullptr, broken);
  }
  EXPECT_TRUE(log.contains(std::string("Could not parse the XML xml/") + c.unparsable)) << log.text();
  EXPECT_TRUE(log.contains(std::string("Could not read the XML xml/") + c.unreadable)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenLists,
                         ::testing::Values(BrokenCase{"InTheMiddle", "Item.xml", "Job.xml"},
                                           // The first list, and the last one whose handler opens the menu.
                                           BrokenCase{"FirstAndLast", "Building.xml", "Recipe.xml"},
                                           BrokenCase{"LastUnparsable", "Recipe.xml", "Layout.xml"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadChainTest, WithoutAnyListTheMenuStillOpens) {
  copyScreens();
  runToMovie();
  ASSERT_TRUE(runToMenu());
  EXPECT_EQ(menuPanels(), 1);
  for (const ListInfo& list : kLists) EXPECT_EQ((*game_).*list.total, 0) << list.file;
}

// --- What runMovie sets up ---

TEST_F(LoadChainTest, RunMovieMakesWhatLivesForTheWholeRun) {
  copyShippedLists();
  log::Capture log;
  runToMovie();
  EXPECT_FALSE(game_->tallowmere);
  // No DashboardPanel layout yet: said once, and the field stays null.
  EXPECT_EQ(game_->dashboardPanel, nullptr);
  std::istringstream lines(log.text());
  int mentions = 0;
  for (std::string line; std::getline(lines, line);)
    if (line.find("DashboardPanel") != std::string::npos) ++mentions;
  EXPECT_EQ(mentions, 1) << log.text();

  ASSERT_NE(game_->animationBD, nullptr);
  EXPECT_EQ(game_->animationBD->width(), 960);
  EXPECT_EQ(game_->animationBD->height(), 840);
  EXPECT_TRUE(game_->animationBD->transparent());
  bool blank = true;
  for (int y = 0; y < 840 && blank; ++y)
    for (int x = 0; x < 960 && blank; ++x) blank = game_->animationBD->row(y)[x] == 0;
  EXPECT_TRUE(blank);
  EXPECT_EQ(game_->pngString, "Animation");
  EXPECT_NE(game_->progressBD, nullptr);

  ASSERT_NE(game_->emitterHD, nullptr);
  EXPECT_FALSE(game_->emitterHD->running());
  ASSERT_NE(game_->rendererHD, nullptr);
  EXPECT_EQ(game_->rendererHD->emitter(), game_->emitterHD);
  EXPECT_EQ(game_->rendererHD->ownBounds(), (Rect{0, 0, 1280, 600}));
  EXPECT_EQ(game_->rendererHD->x, 0);
  EXPECT_EQ(game_->rendererHD->y, 120);
  EXPECT_EQ(game_->rendererHD->parent(), nullptr);

  // Stopping an activity channel before it ever played is harmless.
  game_->tvChannel.stop();
  game_->carChannel.stop();
}

TEST_F(LoadChainTest, ADashboardWithALayoutIsMadeButNotShown) {
  copyShippedLists();
  writeAsset("screens/DashboardPanel.xml",
             "<clip class=\"DashboardPanel\" width=\"1280\" height=\"720\"><text name=\"fpsText\" x=\"10\" y=\"10\" "
             "w=\"80\" h=\"24\">0</text></clip>");
  runToMovie();
  ASSERT_NE(game_->dashboardPanel, nullptr);
  EXPECT_NE(game_->dashboardPanel->findChild("fpsText"), nullptr);
  EXPECT_EQ(game_->dashboardPanel->parent(), nullptr);
  ASSERT_TRUE(runToMenu());
  EXPECT_EQ(game_->dashboardPanel->parent(), nullptr);
}

TEST_F(LoadChainTest, TheGameLoopRunsOncePerFrameFromRunMovieOn) {
  copyShippedLists();
  boot();
  preloadToEnd();
  // Not yet during the logo.
  for (int n = 0; n < 30; ++n) frame();
  EXPECT_EQ(game_->sessionFrame, 0);
  clock_.advance(2000);
  frame();
  ASSERT_EQ(game_->movieTimer, 0);
  game_->sessionFrame = 0;
  game_->gameFPS = 1000;  // no second boundary in the way
  for (int n = 0; n < 50; ++n) frame();
  EXPECT_EQ(game_->sessionFrame, 50);
}

// --- Outlived by the game object ---

struct GoneCase {
  const char* name;
  int framesAfterMovie;  // 0: with the first load just asked for
};

class GameGoesAwayDuringTheChain : public LoadChainTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GameGoesAwayDuringTheChain, LateLoadsAndTheLoopAreDropped) {
  copyShippedLists();
  runToMovie();
  for (int n = 0; n < GetParam().framesAfterMovie; ++n) frame();
  ASSERT_NE(game_->panel, MAINMENUPANEL);
  runtime_->stage->removeChild(*game_);
  game_.reset();
  // The completions and the frame listener would run on a freed object.
  for (int n = 0; n < 60; ++n) frame();
  EXPECT_EQ(menuPanels(), 0);
  EXPECT_EQ(runtime_->loader.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, GameGoesAwayDuringTheChain,
                         ::testing::Values(GoneCase{"AtTheFirstList", 0}, GoneCase{"HalfWay", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::startup_test

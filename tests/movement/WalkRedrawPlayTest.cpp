// A new game in the port, the player walking the quay by the arrow keys: the
// world redraw keeps the last canvas as the view scrolls, and every frame
// shown must be the one a redraw from nothing would show.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "world/TileMap.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

class WalkRedrawPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    dir_ = testing_support::freshTestFolder();
    headless_ = std::make_unique<testing_support::HeadlessGame>((dir_ / "data").string(), 1);
    game_ = headless_->game();
    ASSERT_TRUE(game_);
  }
  void TearDown() override {
    game_.reset();
    headless_.reset();
    fs::remove_all(dir_);
    log::setQuiet(false);
  }

  void frame() {
    headless_->runtime->loader.waitIdle();
    headless_->runner->step(1);
  }
  template <class Done>
  bool until(Done done, int limit) {
    for (int n = 0; n < limit && !done(); ++n) frame();
    return done();
  }

  bool toPlay() {
    SVGainwright& g = *game_;
    if (!until([&] { return g.panel == MAINMENUPANEL && g.mainMenuPanel; }, 3000)) return false;
    for (int n = 0; n < 60; ++n) frame();
    g.removeMainMenuPanel();
    g.myPlayer->character = g.myPlayer->gender = g.myPlayer->cloth = 1;
    g.tileMap->loadAvatarBitmap();
    g.nextIntro5();
    g.myPlayer->dialogHook = 997;  // the partner's first call counts as made
    return until([&] { return g.panel == DASHBOARDPANEL && g.dashboardWired; }, 1500);
  }

  // The stage as this frame composites it, against the same frame with the
  // world drawn again from nothing.
  void expectFrameAsFromNothing(const std::string& when) {
    TileMap& map = *game_->tileMap;
    const Picture shown = headless_->runtime->composite();
    map.canvasBD->data();  // counts as written over: nothing of it is kept
    const int steps = game_->totalWalkFrame;  // the walker's level for its frames a step
    map.updateScreen(game_->myPlayer->gender, steps == 8 ? 2 : steps == 4 ? 3 : 1, true);
    const Picture& whole = headless_->runtime->composite();
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) differing += shown.getPixel(x, y) != whole.getPixel(x, y);
    EXPECT_EQ(differing, 0) << when;
  }

  fs::path dir_;
  std::unique_ptr<testing_support::HeadlessGame> headless_;
  std::shared_ptr<SVGainwright> game_;
};

TEST_F(WalkRedrawPlay, TheQuayScrollsPastAsIfDrawnAfreshEveryFrame) {
  ASSERT_TRUE(toPlay());
  Stage& stage = *headless_->runtime->stage;
  TileMap& map = *game_->tileMap;
  int moved = 0;
  // Along the quay and back, and a step up, each held for a while.
  for (const int key : {key::Right, key::Up, key::Left, key::Down}) {
    stage.keyDown(key);
    for (int n = 0; n < 40; ++n) {
      const int before = map.anchorOffsetX * 7 + map.anchorOffsetY + map.anchorTileX * 1000 + map.anchorTileY * 70000;
      frame();
      moved += before != map.anchorOffsetX * 7 + map.anchorOffsetY + map.anchorTileX * 1000 + map.anchorTileY * 70000;
      // Mid-step and on a tile's edge alike; the whole redraw in between does not
      // spoil the next kept one, it starts a new chain.
      if (n % 13 == 12) expectFrameAsFromNothing("key " + std::to_string(key) + ", frame " + std::to_string(n));
    }
    stage.keyUp(key);
    for (int n = 0; n < 30; ++n) frame();
  }
  expectFrameAsFromNothing("standing after the walk");
  EXPECT_GT(moved, 40);  // the view did scroll
}

}  // namespace
}  // namespace sv

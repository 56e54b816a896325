#pragma once
// A game on the headless runtime with a tile world of open ground, the player
// on it, and a small stand-in of the dashboard: the status line, the read-outs,
// the cursor clip, the stop button and the four pad buttons, wired to the
// stage the way the dashboard wires them. Frames run the real game loop.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/GameFixture.h"
#include "platform/display/Keys.h"
#include "platform/runtime/Headless.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::walk_test {

class WalkTest : public testing_support::GameFixture {
 protected:
  WalkTest() : GameFixture(9) {}

  // Pad buttons at the lower right, well below the top band.
  static constexpr double kPadX = 1100, kPadY = 560;

  void SetUp() override {
    GameFixture::SetUp();
    // The game is already in play: no start-up chain runs under the tests.
    runtime_->stage->removeFrameListener("handleProgress");
    runner_ = std::make_unique<HeadlessRunner>(*runtime_, clock_);
    std::ifstream in(std::string(SOLVANE_ASSETS) + "/xml/UIText.xml");
    std::stringstream uiText;
    uiText << in.rdbuf();
    game_->parseDataList(uiText.str(), game_->uiTextList, game_->totalUI, "UIText.xml");

    game_->tileMap = std::make_shared<TileMap>(*runtime_, runtime_->stage, game_->myPlayer, false);
    game_->tileMap->initializeTileMap();
    for (auto& row : map().tileMapLayer1) row.fill(3);

    Player& p = player();
    p.building = p.previousBuilding = SVPORT;
    p.hour = 12;
    p.minute = 0;
    p.day = 1;
    p.month = 1;
    p.year = 2004;
    p.gender = 1;
    p.endurance = 50;
    p.mind = 50;
    p.energy = 1000;
    p.hunger = 2000;
    p.hygiene = 1000;
    p.HP = 500;
    p.sickness = SICKNONE;

    buildDashboard();
    game_->panel = DASHBOARDPANEL;
    setLevel(1);
    runtime_->stage->addFrameListener("gameLoop", [g = game_.get()] { g->gameLoop(); });
  }

  void TearDown() override {
    runtime_->stage->removeFrameListener("gameLoop");
    runner_.reset();
    GameFixture::TearDown();
  }

  void buildDashboard() {
    auto clip = std::make_shared<DisplayObject>();
    clip->name = "dashboardPanel";
    for (const char* name : {"statusText", "tileYText", "tileXText"}) {
      auto field = std::make_shared<TextField>();
      field->name = name;
      field->mouseEnabled = false;
      clip->addChild(field);
    }
    auto square = [&](const char* name, double x, double y) {
      auto shape = std::make_shared<Shape>();
      shape->name = name;
      shape->width = shape->height = 64;
      shape->x = x;
      shape->y = y;
      clip->addChild(shape);
    };
    square("interaction", 1190, 410);
    square("stopButton", 1190, 300);
    square("topButton", kPadX, kPadY - 64);
    square("rightButton", kPadX + 64, kPadY);
    square("bottomButton", kPadX, kPadY + 64);
    square("leftButton", kPadX - 64, kPadY);
    game_->dashboardPanel = clip;
    Stage& stage = *runtime_->stage;
    stage.addChild(clip);
    SVGainwright* g = game_.get();
    stage.addPointerListener(PointerEventType::Down, "detectCursor",
                             [g](const PointerEvent& e) { g->detectCursor(e); });
    stage.addPointerListener(PointerEventType::Up, "releaseCursor",
                             [g](const PointerEvent& e) { g->releaseCursor(e); });
    wireKeys();
  }

  // The dashboard's key handlers: the one dispatcher steps on foot.
  void wireKeys() {
    SVGainwright* g = game_.get();
    runtime_->stage->addKeyListener(KeyEventType::Down, "runKeyboardUI",
                                    [g](const KeyEvent& e) { g->runKeyboardUI(e); });
    runtime_->stage->addKeyListener(KeyEventType::Up, "runKeyboardUp", [g](const KeyEvent& e) { g->runKeyboardUp(e); });
  }

  void setLevel(int level) {
    game_->myProfile.highPerformance = level;
    game_->applyPerformanceLevel();
  }

  Player& player() { return *game_->myPlayer; }
  TileMap& map() { return *game_->tileMap; }
  int px() { return map().creatureTileX[0]; }
  int py() { return map().creatureTileY[0]; }
  std::string text(const std::string& name) { return game_->dashboardPanel->child<TextField>(name).text(); }
  std::string uiText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryUIText(id);
    return game_->tempString1;
  }

  void placePlayer(int y, int x, int facing) {
    TileMap& m = map();
    m.creatureID[0] = TileMap::PLAYERCREATURE;
    m.creatureTileY[0] = y;
    m.creatureTileX[0] = x;
    m.direction[0] = facing;
    m.action[0] = 0;
    m.tileMapLayer4[y][x] = TileMap::PLAYERCREATURE;
    m.alignAnchorTile("setup");
  }

  // Someone standing in slot `slot`, with their mark.
  void placePerson(int slot, int y, int x, int id = 40) {
    TileMap& m = map();
    m.creatureID[slot] = id;
    m.creatureTileY[slot] = y;
    m.creatureTileX[slot] = x;
    m.direction[slot] = SOUTH;
    m.tileMapLayer4[y][x] = id;
  }

  // A path found to (y, x) and walked, as a press on the cursor starts it.
  void walkTo(int y, int x) {
    game_->targetTileY = y;
    game_->targetTileX = x;
    game_->currentTarget = 0;
    game_->pathPossible = map().findPath(py(), px(), y, x);
    ASSERT_TRUE(game_->pathPossible) << "no path to (" << y << ", " << x << ")";
    game_->interactNowYes();
    ASSERT_EQ(map().action[0], ANIMWALK);
  }

  bool walking() { return map().action[0] == ANIMWALK; }
  void frames(int n) { runner_->step(n); }
  // Frames until the walk ends, at most `limit`; the number it took.
  int walkToEnd(int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (!walking()) return n;
    }
    return -1;
  }

  void press(double x, double y) {
    runtime_->stage->pointerDown(x, y);
    runtime_->stage->pointerUp(x, y);
  }
  // The stage point at the middle of a grid tile, through the current anchor.
  double stageXOf(int column) { return (column - map().anchorTileX - 1) * 64.0 + 32; }
  double stageYOf(int row) { return (row - map().anchorTileY + 1) * 64.0 + 32; }

  std::unique_ptr<HeadlessRunner> runner_;
};

}  // namespace sv::walk_test

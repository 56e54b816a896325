/*
 * Prepares a game in which the dashboard can be opened directly, without the start-up sequence.
 * SetUp takes the base fixture's game, fills its text and layout lists, creates the clip and the
 * map, and last gives the player his condition and his tile. A test changes player() or map()
 * first and opens the panel afterwards, because the opening reads that state. Time stands still
 * until a test steps the runner or the clock, so the wiring at the end of the fade waits for that.
 * The remaining helpers read back what the clip shows and which stage listeners are attached.
 */
#pragma once
// A game on the headless runtime over the built assets, with the real
// dashboard clip, its data lists and a tile world whose grid the tests fill.
// The player stands in the port district at 08:00 with the firm's deed, so
// that no story hook fires unless a test asks for it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../engine/GameFixture.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::dashboard_test {

class DashboardTest : public testing_support::GameFixture {
 protected:
  DashboardTest() : GameFixture(20040108) {}

  void SetUp() override {
    GameFixture::SetUp();
    runner_ = std::make_unique<HeadlessRunner>(*runtime_, clock_);
    // Start-up stays where the fixture left it: no preloader, no logo, no load chain.
    runtime_->stage->removeFrameListener("handleProgress");
    if (game_->preloader) game_->preloader->removeFromParent();
    game_->parseDataList(readAsset("xml/UIText.xml"), game_->uiTextList, game_->totalUI, "xml/UIText.xml");
    game_->parseDataList(readAsset("xml/LongText.xml"), game_->longTextList, game_->totalLong, "xml/LongText.xml");
    game_->parseDataList(readAsset("xml/Layout.xml"), game_->layoutList, game_->totalLayout, "xml/Layout.xml");
    game_->dashboardPanel = runtime_->screens.createClip("DashboardPanel");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a null
    // panel.
    ASSERT_NE(game_->dashboardPanel, nullptr);
    game_->progressBD = runtime_->screens.bitmap("ProgressBD");
    game_->emitterHD = std::make_shared<RainEmitter>(runtime_->random);
    game_->rendererHD = std::make_shared<RainView>(game_->emitterHD, 1280, 600);
    game_->rendererHD->y = 120;
    game_->tileMap = std::make_shared<TileMap>(*runtime_, runtime_->stage, game_->myPlayer, false);
    game_->tileMap->initializeTileMap();
    game_->tileMap->canvasBitmap = std::make_shared<Bitmap>(std::make_shared<Picture>(64, 64, false, 0xff000000));

    Player& p = player();
    p.building = p.previousBuilding = SVPORT;
    p.year = 2004;
    p.month = 1;
    p.day = 1;
    p.hour = 8;
    p.minute = 0;
    p.character = 1;
    p.gender = 1;
    p.cloth = 1;
    p.endurance = 60;
    p.mind = 60;
    p.energy = 1000;
    p.hunger = 2000;
    p.HP = 600;
    p.morale = 500;
    p.hygiene = 1000;
    p.sickness = SICKNONE;
    p.economy = 100;
    p.season = 0;
    p.moneyType[0] = ITEMCASH;
    p.moneyValue[0] = 50000;
    p.moneyType[1] = ITEMGAINWRIGHT;
    p.moneyValue[1] = 0;
    // Floor 3 is the neutral ground that tests compare against or restore; the repair after a load
    // moves a player off floors 1 and 2 but not off 3.
    for (auto& row : game_->tileMap->tileMapLayer1) row.fill(3);
    placePlayer(19, 4, NORTH);
  }

  void TearDown() override {
    // The runner was built on the runtime, so it goes before the base class takes its own state
    // down.
    runner_.reset();
    GameFixture::TearDown();
  }

  // A file that cannot be opened gives an empty string and no error here, so a missing asset shows
  // up later, in the parsing or in a text lookup.
  static std::string readAsset(const std::string& path) {
    std::ifstream in(std::string(SOLVANE_ASSETS) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  Player& player() { return *game_->myPlayer; }
  TileMap& map() { return *game_->tileMap; }
  DisplayObject& dash() { return *game_->dashboardPanel; }
  HeadlessSound& sound() { return dynamic_cast<HeadlessSound&>(runtime_->sound()); }

  // Slot 0 and layer 4 both record where the player is and have to agree. The tile he stood on
  // before is not cleared, so a test that moves him and cares about the old tile must empty it
  // first.
  void placePlayer(int y, int x, int facing) {
    TileMap& m = map();
    m.creatureID[0] = TileMap::PLAYERCREATURE;
    m.creatureTileY[0] = y;
    m.creatureTileX[0] = x;
    m.direction[0] = facing;
    m.tileMapLayer4[y][x] = TileMap::PLAYERCREATURE;
  }

  std::string text(const std::string& name) { return dash().child<TextField>(name).text(); }
  int bar(const std::string& name) { return dash().child(name).child<Shape>("slider").width; }
  // The answer comes back through the game's tempString1, which is cleared first so that no
  // earlier lookup can pass for this one. Calling this overwrites whatever a test expected to find
  // there.
  std::string uiText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryUIText(id);
    return game_->tempString1;
  }

  // Frames of the virtual clock: 30 a second.
  void runMs(int ms) { runner_->step(ms * runtime_->stage->frameRate() / 1000 + 1); }
  // Opens the dashboard and lets its fade end.
  void openAndWire() {
    game_->runDashboardPanel();
    // 700 ms is 700 x 30 / 1000 + 1 = 22 frames, just past the fade, which the opening test finds
    // finished after 20.
    runMs(700);
  }
  bool stageWired() {
    Stage& s = *runtime_->stage;
    return s.hasKeyListener(KeyEventType::Down, "runKeyboardUI") &&
           s.hasKeyListener(KeyEventType::Up, "runKeyboardUp") &&
           s.hasPointerListener(PointerEventType::Down, "detectCursor") &&
           s.hasPointerListener(PointerEventType::Up, "releaseCursor");
  }
  // This is not the opposite of stageWired(): with only some of the four listeners attached, this
  // is true and stageWired() is false. Tests for a clean stage need this one.
  bool anyStageHandler() {
    Stage& s = *runtime_->stage;
    return s.hasKeyListener(KeyEventType::Down, "runKeyboardUI") ||
           s.hasKeyListener(KeyEventType::Up, "runKeyboardUp") ||
           s.hasPointerListener(PointerEventType::Down, "detectCursor") ||
           s.hasPointerListener(PointerEventType::Up, "releaseCursor");
  }
  // The numbers are not padded, so eight o'clock reads "8:0".
  std::string clock() { return std::to_string(player().hour) + ":" + std::to_string(player().minute); }

  std::unique_ptr<HeadlessRunner> runner_;
};

}  // namespace sv::dashboard_test

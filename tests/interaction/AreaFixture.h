#pragma once
// A game over an assets folder of its own: the shipped data lists and screen
// layouts, and whatever map files a test writes. The real dashboard comes and
// goes with every area change; frames run the real game loop; sounds are
// recorded. Without tile sheets every sheet is a placeholder, so loads finish
// within a few frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../support/TestFolder.h"
#include "../world/AreaLoadingFixture.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::areas_test {

namespace fs = std::filesystem;
using area_test::CellFn;
using area_test::plainMap;
using area_test::tmxText;

class AreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    fs::create_directories(dir_ / "assets" / "xml");
    fs::create_directories(dir_ / "assets" / "tmx");
    const fs::path shipped(SOLVANE_ASSETS);
    for (const char* list : {"Building.xml", "UIText.xml", "Job.xml", "Layout.xml"})
      fs::copy_file(shipped / "xml" / list, dir_ / "assets" / "xml" / list);
    fs::copy(shipped / "screens", dir_ / "assets" / "screens", fs::copy_options::recursive);
    log::setQuiet(std::getenv("SV_TEST_LOG") == nullptr);
    RuntimeOptions options;
    options.assetsDir = (dir_ / "assets").string();
    options.dataDir = (dir_ / "data").string();
    options.seeded = true;
    options.seed = 11;
    runtime_ =
        std::make_unique<Runtime>(clock_, std::make_unique<HeadlessSound>((shipped / "sounds").string()), options);
    runner_ = std::make_unique<HeadlessRunner>(*runtime_, clock_);
    game_ = std::make_shared<SVGainwright>(*runtime_);
    if (!game_->myPlayer) game_->myPlayer = std::make_shared<Player>();
    if (!game_->myItem) game_->myItem = std::make_shared<Item>();
    if (!game_->myAchievement) game_->myAchievement = std::make_shared<Achievement>();
    // The game is already in play: no start-up chain runs under the tests.
    runtime_->stage->removeFrameListener("handleProgress");
    if (game_->preloader) game_->preloader->removeFromParent();
    auto parse = [&](const char* list, std::unique_ptr<pugi::xml_document>& doc, int& total) {
      std::ifstream in(dir_ / "assets" / "xml" / list);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      game_->parseDataList(text, doc, total, list);
    };
    parse("Building.xml", game_->buildingXML, game_->totalBuilding);
    parse("UIText.xml", game_->uiTextList, game_->totalUI);
    parse("Job.xml", game_->jobList, game_->totalJob);
    parse("Layout.xml", game_->layoutList, game_->totalLayout);
    game_->dashboardPanel = runtime_->screens.createClip("DashboardPanel");
    ASSERT_NE(game_->dashboardPanel, nullptr);
    game_->tileMap = std::make_shared<TileMap>(*runtime_, runtime_->stage, game_->myPlayer, false);
    game_->tileMap->loadBitmapAssets();
    game_->tileMap->initializeTileMap();
    game_->myProfile.soundOn = true;
    game_->myProfile.voiceOn = true;
    game_->myProfile.highPerformance = 1;
    game_->applyPerformanceLevel();

    Player& p = player();
    p.year = 2004;
    p.month = p.day = 1;
    p.hour = 12;
    p.minute = 0;
    p.character = p.gender = p.cloth = 1;
    p.endurance = p.mind = 60;
    p.energy = 1000;
    p.hunger = 2000;
    p.HP = 600;
    p.morale = 500;
    p.hygiene = 1000;
    p.sickness = SICKNONE;
    p.economy = 100;
    p.moneyType[0] = ITEMCASH;
    p.moneyValue[0] = 50000;
    p.moneyType[1] = ITEMGAINWRIGHT;  // the firm's deed: no story call on the dashboard
    runtime_->stage->addFrameListener("gameLoop", [g = game_.get()] { g->gameLoop(); });
    settle();
  }

  void TearDown() override {
    runtime_->stage->removeFrameListener("gameLoop");
    game_.reset();
    runner_.reset();
    runtime_.reset();
    fs::remove_all(dir_);
  }

  Player& player() { return *game_->myPlayer; }
  TileMap& map() { return *game_->tileMap; }
  HeadlessSound& sound() { return dynamic_cast<HeadlessSound&>(runtime_->sound()); }

  // The day and night files of an area hold the same map.
  void writeArea(int area, const std::string& text) {
    for (int hour : {12, 0})
      std::ofstream(dir_ / "assets" / SVGainwright::mapFile(area, hour), std::ios::binary) << text;
  }

  // Frames until no load is pending, the sheets are tinted and the dashboard is wired.
  void settle(int maxFrames = 600) {
    for (int n = 0; n < maxFrames; ++n) {
      runner_->step(1);
      const bool loading = runtime_->loader.pending() != 0 || game_->pendingMapLoad.serial != 0 || map().lightCycle;
      if (!loading && (game_->panel != DASHBOARDPANEL || game_->dashboardWired)) return;
    }
    FAIL() << "the area never settled";
  }

  // Puts the player into `area` as if arriving from `from` by `token`, and lets play begin.
  void enter(int area, int from = 0, const std::string& token = "") {
    Player& p = player();
    p.building = area;
    p.previousBuilding = from == 0 ? area : from;
    game_->tempString5 = token;
    game_->removeDashboardPanel();
    map().flushTileMap();
    game_->moveToNewSector = true;
    game_->loadTMXFile();
    settle();
    ASSERT_EQ(game_->panel, DASHBOARDPANEL);
    ASSERT_TRUE(game_->dashboardWired);
  }

  void placePlayer(int y, int x, int facing) {
    TileMap& m = map();
    if (TileMap::onGrid(m.creatureTileY[0], m.creatureTileX[0]) &&
        m.tileMapLayer4[m.creatureTileY[0]][m.creatureTileX[0]] == TileMap::PLAYERCREATURE)
      m.tileMapLayer4[m.creatureTileY[0]][m.creatureTileX[0]] = 0;
    m.creatureID[0] = TileMap::PLAYERCREATURE;
    m.creatureTileY[0] = y;
    m.creatureTileX[0] = x;
    m.direction[0] = facing;
    m.action[0] = 0;
    m.tileMapLayer4[y][x] = TileMap::PLAYERCREATURE;
    m.alignAnchorTile("setup");
  }

  // What a finder leaves for a target on (y, x).
  void target(int code, int y, int x) {
    game_->currentTarget = code;
    game_->targetTileY = y;
    game_->targetTileX = x;
    game_->pathPossible = false;
  }

  int py() { return map().creatureTileY[0]; }
  int px() { return map().creatureTileX[0]; }
  bool walking() { return map().action[0] == ANIMWALK; }
  // Frames until the walk ends; false if it never does.
  bool walkToEnd(int limit = 3000) {
    for (int n = 0; n < limit; ++n) {
      runner_->step(1);
      if (!walking()) return true;
    }
    return false;
  }

  std::string status() {
    auto* field =
        game_->dashboardPanel ? dynamic_cast<TextField*>(game_->dashboardPanel->findChild("statusText")) : nullptr;
    return field ? field->text() : "<no status line>";
  }
  std::string uiText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryUIText(id);
    EXPECT_FALSE(game_->tempString1.empty()) << "UIText.xml lacks " << id;
    return game_->tempString1;
  }
  int refusals() { return sound().count("Male1NoSound"); }

  fs::path dir_;
  ManualClock clock_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HeadlessRunner> runner_;
  std::shared_ptr<SVGainwright> game_;
};

}  // namespace sv::areas_test

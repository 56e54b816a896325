#pragma once
// A game object with its tile world over an assets folder of its own, holding
// the shipped data lists and whatever map files a test writes; the tile sheets
// are absent, so every sheet is a placeholder and the chains finish at once.
// Sound is recorded, not played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "../support/TestFolder.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv::area_test {

namespace fs = std::filesystem;

using CellFn = std::function<int(int, int)>;

// A map file in the editor's layout with the three layers given cell by cell.
inline std::string tmxText(const CellFn& floor, const CellFn& wall, const CellFn& object) {
  auto csv = [](const CellFn& at) {
    std::string s = "\n";
    for (int r = 0; r < TOTALTILEROW; ++r) {
      for (int c = 0; c < TOTALTILECOL; ++c) {
        s += std::to_string(at(r, c));
        if (c < TOTALTILECOL - 1 || r < TOTALTILEROW - 1) s += ",";
      }
      s += "\n";
    }
    return s;
  };
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
      "renderorder=\"right-down\" width=\"60\" height=\"30\" tilewidth=\"64\" tileheight=\"64\" infinite=\"0\">\n";
  const char* names[3] = {"Floor", "Walls", "Objects"};
  const CellFn* layers[3] = {&floor, &wall, &object};
  for (int n = 0; n < 3; ++n)
    s += std::string(" <layer id=\"") + std::to_string(n + 1) + "\" name=\"" + names[n] +
         "\" width=\"60\" height=\"30\">\n  <data encoding=\"csv\">" + csv(*layers[n]) + "</data>\n </layer>\n";
  return s + "</map>\n";
}

// Open floor everywhere; `mark` on the floor at one corner tells two files apart.
inline std::string plainMap(int mark, const CellFn& wall = [](int, int) { return 0; },
                            const CellFn& object = [](int, int) { return 0; }) {
  return tmxText([mark](int r, int c) { return r == 0 && c == 0 ? mark : 3; }, wall, object);
}

class AreaLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    fs::create_directories(dir_ / "assets" / "xml");
    fs::create_directories(dir_ / "assets" / "tmx");
    for (const char* list : {"Building.xml", "UIText.xml", "Job.xml"})
      fs::copy_file(fs::path(SOLVANE_ASSETS) / "xml" / list, dir_ / "assets" / "xml" / list);
    log::setQuiet(true);
    RuntimeOptions options;
    options.assetsDir = (dir_ / "assets").string();
    options.dataDir = (dir_ / "data").string();
    options.seeded = true;
    options.seed = 7;
    runtime_ = std::make_unique<Runtime>(clock_, std::make_unique<HeadlessSound>(), options);
    runner_ = std::make_unique<HeadlessRunner>(*runtime_, clock_);
    game_ = std::make_shared<SVGainwright>(*runtime_);
    if (!game_->myPlayer) game_->myPlayer = std::make_shared<Player>();
    if (!game_->myItem) game_->myItem = std::make_shared<Item>();
    if (!game_->myAchievement) game_->myAchievement = std::make_shared<Achievement>();
    if (!game_->myTaxiPath) game_->myTaxiPath = std::make_shared<TaxiPath>();
    player().hour = 12;
    // Rested, fed and holding the firm's deed: no faint and no story call on the dashboard.
    player().energy = 1000;
    player().hunger = 2000;
    player().hygiene = 1000;
    player().moneyType[0] = ITEMCASH;
    player().moneyType[1] = ITEMGAINWRIGHT;
    auto parse = [&](const char* list, std::unique_ptr<pugi::xml_document>& doc, int& total) {
      std::ifstream in(dir_ / "assets" / "xml" / list);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      game_->parseDataList(text, doc, total, list);
    };
    parse("Building.xml", game_->buildingXML, game_->totalBuilding);
    parse("UIText.xml", game_->uiTextList, game_->totalUI);
    parse("Job.xml", game_->jobList, game_->totalJob);
    game_->tileMap = std::make_shared<TileMap>(*runtime_, runtime_->stage, game_->myPlayer, false);
    game_->tileMap->loadBitmapAssets();
    game_->tileMap->initializeTileMap();
    settle();
  }

  void TearDown() override {
    game_.reset();
    runner_.reset();
    runtime_.reset();
    fs::remove_all(dir_);
  }

  Player& player() { return *game_->myPlayer; }
  TileMap& map() { return *game_->tileMap; }
  HeadlessSound& sound() { return dynamic_cast<HeadlessSound&>(runtime_->sound()); }

  void writeMap(const std::string& file, const std::string& text) {
    std::ofstream(dir_ / "assets" / file, std::ios::binary) << text;
  }

  // Frames until no load is pending and the sheets are tinted.
  void settle(int maxFrames = 400) {
    for (int n = 0; n < maxFrames; ++n) {
      runner_->step(1);
      if (runtime_->loader.pending() == 0 && game_->pendingMapLoad.serial == 0 && !map().lightCycle) return;
    }
    FAIL() << "loads never settled";
  }

  // What a change of area does before it asks for the map.
  void changeArea(int area, const std::string& token) {
    game_->tempString5 = token;
    game_->removeDashboardPanel();
    map().flushTileMap();
    player().previousBuilding = player().building;
    player().building = area;
    game_->moveToNewSector = true;
    game_->loadTMXFile();
  }

  fs::path dir_;
  ManualClock clock_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HeadlessRunner> runner_;
  std::shared_ptr<SVGainwright> game_;
};

}  // namespace sv::area_test

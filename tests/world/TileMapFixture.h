#pragma once
// A tile world on a virtual clock over an assets folder of its own, holding
// small sheets of one colour each, so a test can tell which file reached which
// sheet by a pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../support/TestFolder.h"
#include "character/Player.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv::tilemap_test {

namespace fs = std::filesystem;

// A colour of its own for every sheet name, opaque and never pure black.
inline std::uint32_t colourOf(const std::string& sheetName) {
  std::uint32_t h = 2166136261u;
  for (char c : sheetName) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return 0xff000000u | (h & 0x00ffffffu) | 0x00404040u;
}

// Every sheet a tileset chain can ask for.
inline std::vector<std::string> allTilesetNames() {
  std::vector<std::string> names = {"TTileOut2", "TTileIn2"};
  std::vector<std::string> versioned = {"TTileOut1", "TTileIn1", "TOut1", "TOut2", "TOut3",
                                        "TOut4",     "TIn1",     "TIn2",  "TIn3",  "TIn4"};
  for (int n = 1; n <= 7; ++n) versioned.push_back("TBuild" + std::to_string(n));
  for (int n = 1; n <= 7; ++n) versioned.push_back("TWall" + std::to_string(n));
  for (const auto& v : versioned) {
    names.push_back(v + "Day");
    names.push_back(v + "Dark");
  }
  return names;
}

class TileMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    fs::create_directories(dir_ / "assets" / "png");
    fs::create_directories(dir_ / "data");
    log::setQuiet(true);
    player_ = std::make_shared<Player>();
    player_->building = SVSTAR;
    player_->hour = 12;
  }

  void TearDown() override {
    tileMap_.reset();
    runner_.reset();
    runtime_.reset();
    log::setQuiet(false);
    fs::remove_all(dir_);
  }

  // A sheet file of one colour; small unless a size is given.
  void writeSheet(const std::string& sheetName, int w = 8, int h = 8) {
    Picture pic(w, h, true, colourOf(sheetName));
    ASSERT_TRUE(pic.writePng((dir_ / "assets" / "png" / (sheetName + ".png")).string()));
  }
  void writeAllTilesets() {
    for (const auto& n : allTilesetNames()) writeSheet(n);
  }

  void boot(bool mobile = false) {
    RuntimeOptions options;
    options.assetsDir = (dir_ / "assets").string();
    options.dataDir = (dir_ / "data").string();
    options.seeded = true;
    runtime_ = std::make_unique<Runtime>(clock_, std::make_unique<HeadlessSound>(), options);
    runner_ = std::make_unique<HeadlessRunner>(*runtime_, clock_);
    tileMap_ = std::make_shared<TileMap>(*runtime_, runtime_->stage, player_, mobile);
    tileMap_->afterViewRedraw = [this] { ++redraws_; };
    tileMap_->afterAreaMapDrawn = [this] { ++mapDraws_; };
    tileMap_->loadBitmapAssets();
    tileMap_->initializeTileMap();
  }

  // Frames until the tileset chain has ended (the runner waits for loads).
  void runChain(int maxFrames = 40) {
    for (int n = 0; n < maxFrames && tileMap_->tilesetChainRunning(); ++n) runner_->step(1);
    ASSERT_FALSE(tileMap_->tilesetChainRunning()) << "the tileset chain did not end";
  }
  void loadArea(int building, int hour, int minute = 0, int raining = 0) {
    player_->building = building;
    player_->hour = hour;
    player_->minute = minute;
    player_->raining = raining;
    tileMap_->lightCycle = true;
    tileMap_->loadTilesetAssets(true);
    runChain();
  }

  // A pixel as the world's readers see it: a live sheet's cell is lit as it is read.
  std::uint32_t at(const std::shared_ptr<Picture>& p, int x = 0, int y = 0) const {
    return tileMap_ ? tileMap_->litSheet(p, {x, y, 1, 1}).getPixel(x, y) : p->getPixel(x, y);
  }

  fs::path dir_;
  ManualClock clock_;
  std::shared_ptr<Player> player_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HeadlessRunner> runner_;
  std::shared_ptr<TileMap> tileMap_;
  int redraws_ = 0;
  int mapDraws_ = 0;
};

}  // namespace sv::tilemap_test

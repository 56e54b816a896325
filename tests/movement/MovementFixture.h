#pragma once
// A bare tile world for the path finder and the camera: no sheets, no canvas,
// layers filled by a few strings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/TestFolder.h"
#include "character/Player.h"
#include "engine/SharedConstants.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv::movement_test {

namespace fs = std::filesystem;

class MovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    fs::create_directories(dir_ / "assets");
    log::setQuiet(true);
    RuntimeOptions options;
    options.assetsDir = (dir_ / "assets").string();
    options.dataDir = (dir_ / "data").string();
    options.seeded = true;
    runtime_ = std::make_unique<Runtime>(clock_, std::make_unique<HeadlessSound>(), options);
    player_ = std::make_shared<Player>();
    player_->building = SVSTAR;
    map_ = std::make_shared<TileMap>(*runtime_, runtime_->stage, player_, false);
    map_->initializeTileMap();
  }

  void TearDown() override {
    map_.reset();
    runtime_.reset();
    log::setQuiet(false);
    fs::remove_all(dir_);
  }

  // Rows of characters from (top, left): '#' a wall, 'o' an object, 'c' a
  // creature, 'P' the player's own mark, '~' water floor; anything else is left.
  void draw(int top, int left, const std::vector<std::string>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        const int y = top + static_cast<int>(r), x = left + static_cast<int>(c);
        ASSERT_TRUE(TileMap::onGrid(y, x)) << "drawing off the grid at (" << y << ", " << x << ")";
        switch (rows[r][c]) {
          case '#':
            map_->tileMapLayer2[y][x] = 481;
            break;
          case 'o':
            map_->tileMapLayer3[y][x] = 929;
            break;
          case 'c':
            map_->tileMapLayer4[y][x] = 5;
            break;
          case 'P':
            map_->tileMapLayer4[y][x] = TileMap::PLAYERCREATURE;
            break;
          case '~':
            map_->tileMapLayer1[y][x] = 145;
            break;
          default:
            break;
        }
      }
    }
  }

  fs::path dir_;
  ManualClock clock_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<Player> player_;
  std::shared_ptr<TileMap> map_;
};

}  // namespace sv::movement_test

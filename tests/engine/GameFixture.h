#pragma once
// A game object on a virtual clock with silent sound, in a data folder of its
// own, with the records a game has once preloading ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "../support/TestFolder.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sound/Sound.h"

namespace sv::testing_support {

class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(std::uint64_t seed) : seed_(seed) {}

  void SetUp() override {
    dir_ = freshTestFolder();
    log::setQuiet(true);
    RuntimeOptions options;
    options.assetsDir = SOLVANE_ASSETS;
    options.dataDir = (dir_ / "data").string();
    options.seeded = true;
    options.seed = seed_;
    runtime_ =
        std::make_unique<Runtime>(clock_, std::make_unique<HeadlessSound>(options.assetsDir + "/sounds"), options);
    game_ = std::make_shared<SVGainwright>(*runtime_);
    // The records are made when preloading ends; the tests start after that.
    if (!game_->myPlayer) game_->myPlayer = std::make_shared<Player>();
    if (!game_->myItem) game_->myItem = std::make_shared<Item>();
    if (!game_->myAchievement) game_->myAchievement = std::make_shared<Achievement>();
  }

  void TearDown() override {
    game_.reset();
    runtime_.reset();
    std::filesystem::remove_all(dir_);
  }

  std::uint64_t seed_;
  std::filesystem::path dir_;
  ManualClock clock_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<SVGainwright> game_;
};

}  // namespace sv::testing_support

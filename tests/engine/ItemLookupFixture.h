#pragma once
// A game object on a virtual clock with silent sound, its records made, and
// the test item list loaded into itemXML the way the load chain leaves it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sound/Sound.h"

namespace sv::testing_support {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ((std::string("sv-") + std::to_string(::getpid()) + "-") + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    log::setQuiet(true);
    RuntimeOptions options;
    options.assetsDir = SOLVANE_ASSETS;
    options.dataDir = (dir_ / "data").string();
    options.seeded = true;
    options.seed = 7;
    runtime_ =
        std::make_unique<Runtime>(clock_, std::make_unique<HeadlessSound>(options.assetsDir + "/sounds"), options);
    game_ = std::make_shared<SVGainwright>(*runtime_);
    // The records are made when preloading ends; the tests start after that.
    if (!game_->myPlayer) game_->myPlayer = std::make_shared<Player>();
    if (!game_->myItem) game_->myItem = std::make_shared<Item>();
  }

  void TearDown() override {
    game_.reset();
    runtime_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Through the load chain's own parser, as the game reads xml/Item.xml.
  void loadItemList(const std::string& file = std::string(SOLVANE_TEST_DATA) + "/xml/Item.xml") {
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    game_->parseDataList(text.str(), game_->itemXML, game_->totalItem, "xml/Item.xml");
    ASSERT_GT(game_->totalItem, 0) << file;
  }

  // Advances the virtual clock in steps of 16 ms and runs the tweens alone, so
  // that the start-up chain of the game object stays out of the way.
  void runMs(int ms) {
    for (int t = 0; t < ms; t += 16) {
      clock_.advance(16);
      runtime_->tweens.update();
    }
  }

  std::filesystem::path dir_;
  ManualClock clock_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<SVGainwright> game_;
};

}  // namespace sv::testing_support

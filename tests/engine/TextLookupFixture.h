#pragma once
// A game object on a virtual clock with silent sound, with helpers that hand
// the data lists their text the way the start-up chain does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sound/Sound.h"

namespace sv::text_lookup_test {

using Records = std::vector<std::pair<std::string, std::string>>;  // ID, text

// A text list in the shipped record form.
inline std::string textList(const std::string& root, const Records& records) {
  std::string xml = "<?xml version=\"1.0\"?>\n<" + root + ">\n";
  for (const auto& [id, text] : records) xml += "  <UI><ID>" + id + "</ID><text>" + text + "</text></UI>\n";
  return xml + "</" + root + ">\n";
}

class LookupGame : public ::testing::Test {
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
    options.seed = 3;
    runtime_ =
        std::make_unique<Runtime>(clock_, std::make_unique<HeadlessSound>(options.assetsDir + "/sounds"), options);
    game_ = std::make_shared<SVGainwright>(*runtime_);
    // The records are made when preloading ends; the tests start after that.
    if (!game_->myPlayer) game_->myPlayer = std::make_shared<Player>();
    if (!game_->myAchievement) game_->myAchievement = std::make_shared<Achievement>();
  }

  void TearDown() override {
    game_.reset();
    runtime_.reset();
    std::filesystem::remove_all(dir_);
  }

  LocalStore& achievementStore() { return runtime_->stores.open("Achievement"); }

  std::filesystem::path dir_;
  ManualClock clock_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<SVGainwright> game_;
};

}  // namespace sv::text_lookup_test

#pragma once
// A game object on a virtual clock with recorded sound, its records made, the
// test Layout and Item lists loaded the way the load chain leaves them, and an
// assets folder of its own that tests put image sheets into.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sound/Sound.h"

namespace sv::sprite_test {

namespace fs = std::filesystem;

// Every pixel of a test sheet differs from every other (for sides below
// 4096) and from those of sheets with another tag, so a copied pixel tells
// exactly which sheet and which place it came from.
constexpr std::uint32_t sheetPixel(int x, int y, int tag) {
  return argb(255, static_cast<std::uint32_t>(x & 0xff), static_cast<std::uint32_t>(y & 0xff),
              static_cast<std::uint32_t>((tag << 4) | ((x >> 8) & 3) << 2 | ((y >> 8) & 3)));
}

inline std::shared_ptr<Picture> paintedSheet(int width, int height, int tag) {
  auto sheet = std::make_shared<Picture>(width, height, true);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) sheet->setPixel(x, y, sheetPixel(x, y, tag));
  return sheet;
}

// Tags of the sheets, one per field.
enum SheetTag { kAnimation = 1, kAd, kDocument, kHelp1, kHelp2, kFurniture, kCloth, kItem, kFace, kExpression };

constexpr std::uint32_t kOld = 0xff123456;  // what a slot showed before a copy

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string id =
        (std::string("sv-") + std::to_string(::getpid()) + "-") + info->test_suite_name() + "-" + info->name();
    for (char& c : id)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / id;
    fs::remove_all(dir_);
    assets_ = dir_ / "assets";
    fs::create_directories(assets_ / "png");
    log::setQuiet(true);
    RuntimeOptions options;
    options.assetsDir = assets_.string();
    options.dataDir = (dir_ / "data").string();
    options.seeded = true;
    options.seed = 11;
    auto sound = std::make_unique<HeadlessSound>();
    sound_ = sound.get();
    runtime_ = std::make_unique<Runtime>(clock_, std::move(sound), options);
    game_ = std::make_shared<SVGainwright>(*runtime_);
    // The records are made when preloading ends; the tests start after that.
    if (!game_->myPlayer) game_->myPlayer = std::make_shared<Player>();
    if (!game_->myItem) game_->myItem = std::make_shared<Item>();
    loadList(std::string(SOLVANE_TEST_DATA) + "/sprites/Layout.xml", game_->layoutList, game_->totalLayout,
             "xml/Layout.xml");
    loadList(std::string(SOLVANE_TEST_DATA) + "/xml/Item.xml", game_->itemXML, game_->totalItem, "xml/Item.xml");
  }

  void TearDown() override {
    game_.reset();
    runtime_.reset();
    log::setQuiet(false);
    fs::remove_all(dir_);
  }

  // Through the load chain's own parser, as the game reads its lists.
  void loadList(const std::string& file, std::unique_ptr<pugi::xml_document>& list, int& total,
                const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    game_->parseDataList(text.str(), list, total, name);
    ASSERT_GT(total, 0) << file;
  }

  // Slot N made as its screen makes it, showing kOld everywhere.
  std::shared_ptr<Picture> slot(int n, int width, int height) {
    game_->createFrameSlot(n, width, height);
    auto& picture = game_->frameBD[static_cast<std::size_t>(n)];
    if (picture) picture->fill(kOld);
    return picture;
  }

  // The sheet `name` as a PNG in the assets folder.
  void shipSheet(const std::string& name, const Picture& sheet) {
    std::string error;
    ASSERT_TRUE(sheet.writePng((assets_ / "png" / (name + ".png")).string(), &error)) << error;
  }

  // Loader frames until nothing is pending: a load lands no earlier than the
  // second pump after it was asked for, and a completion may ask for more.
  void deliver(int maxPumps = 20) {
    for (int n = 0; n < maxPumps; ++n) {
      runtime_->loader.waitIdle();
      runtime_->loader.pump();
      if (runtime_->loader.pending() == 0 && n > 0) return;
    }
  }

  // Runs tweens for `ms` of virtual time.
  void runMs(int ms) {
    for (int t = 0; t < ms; t += 16) {
      clock_.advance(16);
      runtime_->tweens.update();
    }
  }

  fs::path dir_, assets_;
  ManualClock clock_;
  HeadlessSound* sound_ = nullptr;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<SVGainwright> game_;
};

}  // namespace sv::sprite_test

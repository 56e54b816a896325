#pragma once
// A game object booted on a virtual clock, in a data folder of its own, with
// either an empty assets folder or one holding the start-up screens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"

namespace sv::startup_test {

namespace fs = std::filesystem;

class StartupTest : public ::testing::Test {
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
    data_ = dir_ / "data";
    fs::create_directories(assets_);
    fs::create_directories(data_);
    log::setQuiet(true);
  }

  void TearDown() override {
    game_.reset();
    runner_.reset();
    runtime_.reset();
    log::setQuiet(false);
    fs::remove_all(dir_);
  }

  fs::path storesDir() const { return data_ / "stores"; }

  // The authored start-up screens, copied from the source tree into our assets.
  void copyScreens() {
    const fs::path source = fs::path(SOLVANE_TEST_DATA) / ".." / ".." / "assets" / "screens";
    fs::create_directories(assets_ / "screens");
    for (const char* file : {"Theme.xml", "Preloader.xml", "Tallowmere.xml", "MainMenuPanel.xml"})
      fs::copy_file(source / file, assets_ / "screens" / file, fs::copy_options::overwrite_existing);
  }

  void writeFile(const fs::path& relative, std::size_t bytes) {
    const fs::path path = assets_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
  }

  // Stores as an earlier run left them, written before the game starts.
  void seedStore(const std::string& name, const std::function<void(LocalStore&)>& fill) {
    StoreFolder folder(storesDir().string());
    LocalStore& store = folder.open(name);
    fill(store);
    ASSERT_TRUE(store.flush());
  }

  // Runs `check` on the store as a later run would read it from disk.
  void onDisk(const std::string& name, const std::function<void(const LocalStore&)>& check) {
    StoreFolder folder(storesDir().string());
    check(folder.open(name));
  }

  void boot() {
    RuntimeOptions options;
    options.assetsDir = assets_.string();
    options.dataDir = data_.string();
    options.seeded = true;
    options.seed = 3;
    auto sound = std::make_unique<HeadlessSound>();
    sound_ = sound.get();
    runtime_ = std::make_unique<Runtime>(clock_, std::move(sound), options);
    runtime_->setFullScreen = [this](bool on) { fullScreenCalls_.push_back(on); };
    runner_ = std::make_unique<HeadlessRunner>(*runtime_, clock_);
    game_ = std::make_shared<SVGainwright>(*runtime_);
    runtime_->stage->addChildAt(game_, 0);
  }

  // One frame, with every load asked for so far already read, so a test
  // sees the same frames however fast the disk is.
  void frame() {
    runtime_->loader.waitIdle();
    runner_->step(1);
  }

  // Frames until preloading has ended; remembers the clock of that frame.
  void preloadToEnd(int maxFrames = 600) {
    for (int n = 0; n < maxFrames && game_->packageProgress; ++n) {
      endMs_ = clock_.nowMs();
      frame();
    }
    ASSERT_FALSE(game_->packageProgress) << "preloading did not end";
  }

  int menuPanels() const {
    int count = 0;
    for (int n = 0; n < runtime_->stage->numChildren(); ++n)
      if (runtime_->stage->childAt(n)->name == "mainMenuPanel") ++count;
    return count;
  }

  fs::path dir_, assets_, data_;
  ManualClock clock_;
  HeadlessSound* sound_ = nullptr;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HeadlessRunner> runner_;
  std::shared_ptr<SVGainwright> game_;
  std::vector<bool> fullScreenCalls_;
  std::int64_t endMs_ = -1;
};

}  // namespace sv::startup_test

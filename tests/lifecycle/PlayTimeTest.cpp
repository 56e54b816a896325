// Leaving the game keeps the minutes played: the menu's exit, the window
// closing (the backend asks the runtime to quit) and the end of a scripted
// headless session all write Profile.totalMinute, read back as a new run would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/Program.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"
#include "platform/store/LocalStore.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

constexpr int kMinutesBefore = 41;
// At the first level the game runs 60 frames a second: a minute, with room
// for the start-up before the game loop counts.
constexpr int kMinuteOfFrames = 60 * 60 + 600;

class PlayTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("sv-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    log::setQuiet(true);
    // An earlier run's options and play time.
    StoreFolder folder((dir_ / "data" / "stores").string());
    LocalStore& profile = folder.open("Profile");
    profile.setBool("soundOn", true);
    profile.setBool("musicOn", false);
    profile.setBool("voiceOn", true);
    profile.setInt("totalMinute", kMinutesBefore);
    profile.setInt("highPerformance", 1);
    profile.setBool("dPad", false);
    profile.setBool("screen", false);
    ASSERT_TRUE(profile.flush());
  }

  void TearDown() override {
    runner_.reset();
    runtime_.reset();
    log::closeFile();
    log::setQuiet(false);
    fs::remove_all(dir_);
  }

  // The program's own start: the game object made and hooked by startGame.
  void start() {
    RuntimeOptions options;
    options.assetsDir = SOLVANE_ASSETS;
    options.dataDir = (dir_ / "data").string();
    options.seeded = true;
    options.seed = 5;
    runtime_ = std::make_unique<Runtime>(clock_, std::make_unique<HeadlessSound>(), options);
    runner_ = std::make_unique<HeadlessRunner>(*runtime_, clock_);
    startGame(*runtime_);
  }

  void run(const std::string& script) {
    std::istringstream in(script);
    std::string error;
    ASSERT_TRUE(runner_->runScript(in, &error)) << error;
  }

  // What a new run would read.
  int minutesOnDisk() const {
    StoreFolder folder((dir_ / "data" / "stores").string());
    return folder.open("Profile").getInt("totalMinute").value_or(-1);
  }

  fs::path dir_;
  ManualClock clock_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HeadlessRunner> runner_;
};

TEST_F(PlayTimeTest, TheMenusExitWritesThePlayTime) {
  start();
  run("wait " + std::to_string(kMinuteOfFrames));
  ASSERT_NE(runtime_->stage->findPath("mainMenuPanel"), nullptr);
  EXPECT_EQ(minutesOnDisk(), kMinutesBefore) << "nothing is written while playing";
  run("click mainMenuPanel.exitButton");
  EXPECT_TRUE(runtime_->quitRequested());
  EXPECT_EQ(minutesOnDisk(), kMinutesBefore + 1);
}

TEST_F(PlayTimeTest, ClosingTheWindowWritesThePlayTime) {
  start();
  run("wait " + std::to_string(2 * kMinuteOfFrames));
  runtime_->requestQuit();  // what the window backend does when it is closed
  EXPECT_EQ(minutesOnDisk(), kMinutesBefore + 2);
  // Frames after the quit (a backend finishing its loop) do not count again.
  run("wait " + std::to_string(kMinuteOfFrames));
  runtime_->requestQuit();
  EXPECT_EQ(minutesOnDisk(), kMinutesBefore + 2);
}

TEST_F(PlayTimeTest, AQuitAfterTheGameIsGoneWritesNothing) {
  start();
  run("wait " + std::to_string(kMinuteOfFrames));
  runtime_->stage->removeAllChildren();
  runtime_->requestQuit();
  EXPECT_EQ(minutesOnDisk(), kMinutesBefore);
}

TEST_F(PlayTimeTest, TheEndOfAHeadlessSessionWritesThePlayTime) {
  const fs::path script = dir_ / "session.txt";
  std::ofstream(script) << "# a minute at the menu, then the session ends\nwait " << kMinuteOfFrames << "\n";
  ProgramOptions options;
  options.headless = true;
  options.frames = 0;
  options.script = script.string();
  options.assetsDir = SOLVANE_ASSETS;
  options.dataDir = (dir_ / "data").string();
  options.seeded = true;
  options.seed = 5;
  EXPECT_EQ(runHeadless(options), 0);
  EXPECT_EQ(minutesOnDisk(), kMinutesBefore + 1);
}

}  // namespace
}  // namespace sv

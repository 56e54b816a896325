#pragma once
// A scene played by the whole program from a saved game: a new game played by
// the replay script and saved in slot 1, the slot's stores edited to the
// moment wanted, then a later run that loads slot 1 from the main menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "HeadlessGame.h"
#include "TestFolder.h"
#include "platform/core/Log.h"

namespace sv::testing_support {

// Script lines, as a player would press them.
inline void playLines(HeadlessGame& g, const std::string& lines) {
  std::istringstream in(lines);
  std::string error;
  ASSERT_TRUE(g.runner->runScript(in, &error)) << error;
}

// Frames, each after the loader's workers have delivered.
inline void framesLoaded(HeadlessGame& g, int n) {
  for (int f = 0; f < n; ++f) {
    g.runtime->loader.waitIdle();
    g.runner->step(1);
  }
}

// A new game played to the port by the replay script and saved in slot 1.
inline void saveReplayedGame(const std::string& dataDir) {
  HeadlessGame g(dataDir, 1);
  std::string error;
  ASSERT_TRUE(g.runner->runScriptFile(std::string(SOLVANE_TEST_DATA) + "/scripts/replay.txt", &error)) << error;
  ASSERT_EQ(g.game()->panel, DASHBOARDPANEL);
  playLines(g, "key Home\nwait 40\nclick mainMenuPanel.saveGameButton\nwait 40\nclick saveGamePanel.slot1\nwait 30");
  ASSERT_FALSE(g.game()->lastSaveFailed);
  g.runtime->requestQuit();
}

// From the start of a run to slot 1 loaded and play resumed.
inline void loadSlotOne(HeadlessGame& g) {
  for (int n = 0; n < 3000 && !g.runtime->stage->findPath("mainMenuPanel"); ++n) framesLoaded(g, 1);
  playLines(g, "wait 40\nclick mainMenuPanel.loadGameButton\nwait 40\nclick loadGamePanel.slot1\nwait 120");
}

// The frame of such a scene: a fresh folder for each test, the log quiet
// unless SV_TEST_LOG is set.
template <class Base = ::testing::Test>
class SavedMomentTest : public Base {
 protected:
  void SetUp() override {
    log::setQuiet(std::getenv("SV_TEST_LOG") == nullptr);
    dir_ = freshTestFolder();
  }
  void TearDown() override {
    log::setQuiet(false);
    std::filesystem::remove_all(dir_);
  }
  std::string data() const { return (dir_ / "data").string(); }
  static void play(HeadlessGame& g, const std::string& lines) { playLines(g, lines); }
  static void frames(HeadlessGame& g, int n) { framesLoaded(g, n); }
  std::filesystem::path dir_;
};

}  // namespace sv::testing_support

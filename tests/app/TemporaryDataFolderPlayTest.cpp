// A run with no home to keep games in (HOME unset or relative, no
// XDG_DATA_HOME), played as `solvane --headless` runs it: the menu and the
// save screen say that games saved now are lost, and the run's folder goes
// when the run does.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "app/Program.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessGame;

// Starts the game with an empty data folder option under a controlled environment, so it has to
// choose the folder itself, and then reads what its panels show. Expected wording comes from the
// game's own text list, so the test fixes which message appears and not how it is phrased. A last
// run with an absolute HOME gives the contrast. The inner scopes matter: each game must be
// destroyed before its folder is checked and before the environment is put back.
const std::string kReplay = std::string(SOLVANE_TEST_DATA) + "/scripts/replay.txt";

// Sets an environment variable (null: unsets it) for one scope.
class Env {
 public:
  // The old value is copied before the change, because setenv may invalidate the pointer getenv
  // returned. The name is kept as a bare pointer and must outlive the object, as the literals here
  // do.
  Env(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~Env() {
    // An empty optional means the variable was unset, which differs from set to an empty string.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A missing path and an object that is no TextField both give the "<no ...>" text, so a comparison
// fails with the path in its message.
std::string text(HeadlessGame& g, const std::string& path) {
  auto* field = dynamic_cast<TextField*>(g.runtime->stage->findPath(path));
  return field ? field->text() : "<no " + path + ">";
}

std::string uiText(HeadlessGame& g, const std::string& id) {
  // Set first so that a stale string from an earlier query cannot pass for the answer. The marker
  // holds the id, not a path, so it never equals the one from text().
  g.game()->tempString1 = "<no " + id + ">";
  g.game()->queryUIText(id);
  return g.game()->tempString1;
}

void play(HeadlessGame& g, const std::string& script) {
  std::istringstream in(script);
  std::string error;
  // A failure here leaves only this helper; the calling test runs on.
  ASSERT_TRUE(g.runner->runScript(in, &error)) << error;
}

TEST(TemporaryDataFolderPlay, TheGameSaysGamesAreNotKeptAndLeavesNoFolderBehind) {
  const fs::path dir = testing_support::freshTestFolder();
  fs::create_directories(dir / "tmp");
  log::setQuiet(true);
  // The cast gives both list elements the type const char*, without which the loop's list type
  // cannot be deduced.
  for (const char* home : {static_cast<const char*>(nullptr), "relative/home"}) {
    SCOPED_TRACE(home ? home : "HOME unset");
    const Env noXdg("XDG_DATA_HOME", nullptr), noHome("HOME", home), tmp("TMPDIR", (dir / "tmp").c_str());
    std::string folder;
    {
      HeadlessGame g("", 1);
      // Copied out because the check that the folder is gone comes after g is destroyed.
      folder = g.runtime->options.dataDir;
      ASSERT_EQ(fs::path(folder).parent_path(), dir / "tmp");
      ASSERT_TRUE(g.runtime->options.temporaryDataDir);
      // Waiting for the loader before each step keeps the step count independent of disk speed,
      // and the limit of 3000 ends the loop if the menu never comes.
      for (int n = 0; n < 3000 && !g.runtime->stage->findPath("mainMenuPanel"); ++n) {
        g.runtime->loader.waitIdle();
        g.runner->step(1);
      }
      play(g, "wait 40");
      if (const char* shots = std::getenv("SOLVANE_SHOTS")) g.runner->screenshot(std::string(shots) + "/temp-menu.png");
      EXPECT_EQ(text(g, "mainMenuPanel.tipsText"), uiText(g, "gamesNotKept"));
      // Also fails if the list has no such text, as the marker holds no "--data-dir".
      EXPECT_NE(uiText(g, "gamesNotKept").find("--data-dir"), std::string::npos);

      std::string error;
      ASSERT_TRUE(g.runner->runScriptFile(kReplay, &error)) << error;
      ASSERT_EQ(g.game()->panel, DASHBOARDPANEL);
      play(g, "key Home\nwait 40\nclick mainMenuPanel.saveGameButton\nwait 40");
      ASSERT_EQ(g.game()->panel, SAVEGAMEPANEL);
      if (const char* shots = std::getenv("SOLVANE_SHOTS")) g.runner->screenshot(std::string(shots) + "/temp-save.png");
      EXPECT_EQ(text(g, "saveGamePanel.statusText"), uiText(g, "saveNotKept"));
      play(g, "click saveGamePanel.slot1\nwait 30");
      EXPECT_FALSE(g.game()->lastSaveFailed) << "saving works for the run";
      EXPECT_TRUE(fs::exists(fs::path(folder) / "stores" / "Player.json"));
      g.runtime->requestQuit();
    }
    EXPECT_FALSE(fs::exists(folder)) << "the run's folder is left behind";
  }
  // A folder of the player's own stays, and its menu gives the usual tips.
  {
    // Absolute this time, so the data folder falls under HOME at .local/share/solvane.
    const Env noXdg("XDG_DATA_HOME", nullptr), home("HOME", (dir / "home").c_str());
    {
      HeadlessGame g("", 1);
      EXPECT_FALSE(g.runtime->options.temporaryDataDir);
      for (int n = 0; n < 3000 && !g.runtime->stage->findPath("mainMenuPanel"); ++n) {
        g.runtime->loader.waitIdle();
        g.runner->step(1);
      }
      play(g, "wait 40");
      EXPECT_NE(text(g, "mainMenuPanel.tipsText"), uiText(g, "gamesNotKept"));
      g.runtime->requestQuit();
    }
    // The log is closed before its file is looked for and the tree removed.
    log::closeFile();
    EXPECT_TRUE(fs::exists(dir / "home" / ".local" / "share" / "solvane" / "solvane.log"));
  }
  log::setQuiet(false);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sv

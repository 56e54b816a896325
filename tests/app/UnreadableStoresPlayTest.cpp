// A disk that fails one read of each store at start-up, played through the
// whole program as `solvane --headless` runs it: a data folder a player made
// (options, play time, furniture, an achievement and a saved game), a start on
// which those reads fail once, and a normal start after it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "../platform/store/StoreTestFolder.h"
#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/store/LocalStore.h"
#include "platform/store/StoreFiles.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
namespace files = store_files;
using testing_support::HeadlessGame;

const std::string kReplay = std::string(SOLVANE_TEST_DATA) + "/scripts/replay.txt";
const char* const kFiles[] = {"Profile.json", "Unlock.json", "Achievement.json", "Player.json", "Item.json"};

class UnreadableStoresPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    log::setQuiet(true);
  }
  void TearDown() override {
    files::clearReadFaults();
    log::setQuiet(false);
    fs::remove_all(dir_);
  }

  std::string dataDir() const { return (dir_ / "data").string(); }
  fs::path stores() const { return dir_ / "data" / "stores"; }

  static void play(HeadlessGame& g, const std::string& script) {
    std::istringstream in(script);
    std::string error;
    ASSERT_TRUE(g.runner->runScript(in, &error)) << error;
  }

  // Start-up to the first menu, slid in and taking keys.
  static void toMenu(HeadlessGame& g) {
    for (int n = 0; n < 3000 && !g.runtime->stage->findPath("mainMenuPanel"); ++n) {
      g.runtime->loader.waitIdle();
      g.runner->step(1);
    }
    ASSERT_NE(g.runtime->stage->findPath("mainMenuPanel"), nullptr);
    play(g, "wait 40");
  }

  static std::string text(HeadlessGame& g, const std::string& path) {
    auto* field = dynamic_cast<TextField*>(g.runtime->stage->findPath(path));
    return field ? field->text() : "<no " + path + ">";
  }

  static std::string uiText(HeadlessGame& g, const std::string& id) {
    g.game()->tempString1 = "<no " + id + ">";
    g.game()->queryUIText(id);
    return g.game()->tempString1;
  }

  // Every store file and its backup, byte for byte.
  std::map<std::string, std::string> folderBytes() const {
    std::map<std::string, std::string> bytes;
    for (const char* f : kFiles)
      for (const std::string& name : {std::string(f), std::string(f) + ".bak"})
        if (fs::exists(stores() / name)) bytes[name] = storetest::readBytes((stores() / name).string());
    return bytes;
  }

  // A picture for a person to look at, when $SOLVANE_SHOTS names a folder.
  static void shoot(HeadlessGame& g, const std::string& name) {
    if (const char* shots = std::getenv("SOLVANE_SHOTS")) g.runner->screenshot((fs::path(shots) / name).string());
  }

  fs::path dir_;
};

TEST_F(UnreadableStoresPlay, AStartThatCannotReadTheStoresLosesNothing) {
  // The player's folder: a new game played into the port and saved in slot 1,
  // a bed bought, fish caught, and hours of play, all kept on quitting.
  std::string name;
  {
    HeadlessGame g(dataDir(), 1);
    std::string error;
    ASSERT_TRUE(g.runner->runScriptFile(kReplay, &error)) << error;
    const auto game = g.game();
    ASSERT_EQ(game->panel, DASHBOARDPANEL);
    name = game->myPlayer->playerName;
    game->myUnlock->bed1 = true;
    game->saveMyUnlockData();
    game->myAchievement->aFish = 500;
    game->saveAchievement();
    play(g, "key Home\nwait 40\nclick mainMenuPanel.saveGameButton\nwait 40\nclick saveGamePanel.slot1\nwait 30");
    ASSERT_FALSE(game->lastSaveFailed);
    game->myProfile.totalMinute = 12345;
    g.runtime->requestQuit();  // the play time is written as the program ends
  }
  for (const char* f : kFiles) ASSERT_TRUE(fs::exists(stores() / f)) << f;
  const std::map<std::string, std::string> before = folderBytes();

  // Each of them fails once, as the disk hiccups at this start.
  for (const char* f : {"Profile.json", "Unlock.json", "Achievement.json", "Player.json"})
    files::failReadsOf(f, 1, EIO);
  {
    HeadlessGame g(dataDir(), 1);
    toMenu(g);
    const auto game = g.game();
    shoot(g, "unread-menu.png");
    EXPECT_EQ(text(g, "mainMenuPanel.tipsText"), uiText(g, "settingsUnread")) << "the menu says so";
    EXPECT_EQ(game->myProfile.totalMinute, 0) << "the defaults, for this run only";
    EXPECT_FALSE(game->myUnlock->bed1);

    play(g, "click mainMenuPanel.loadGameButton\nwait 40");
    ASSERT_EQ(game->panel, LOADGAMEPANEL);
    shoot(g, "unread-load.png");
    EXPECT_EQ(text(g, "loadGamePanel.name1Text"), uiText(g, "slotUnreadable"));
    EXPECT_FALSE(g.runtime->stage->findPath("loadGamePanel.empty1Text")->visible) << "not an empty slot";
    play(g, "click loadGamePanel.slot1\nwait 5");
    EXPECT_EQ(game->panel, LOADGAMEPANEL) << "nothing to load";
    EXPECT_EQ(text(g, "loadGamePanel.statusText"), uiText(g, "slotUnreadable"));
    play(g, "click loadGamePanel.closeButton\nwait 40");
    ASSERT_EQ(game->panel, MAINMENUPANEL);

    // A new game, and the save screen: slot 1 is somebody's game, so it asks.
    std::string error;
    ASSERT_TRUE(g.runner->runScriptFile(kReplay, &error)) << error;
    ASSERT_EQ(game->panel, DASHBOARDPANEL);
    game->myPlayer->playerName = "Other";  // not the game the slot holds
    play(g, "key Home\nwait 40\nclick mainMenuPanel.saveGameButton\nwait 40");
    ASSERT_EQ(game->panel, SAVEGAMEPANEL);
    EXPECT_EQ(text(g, "saveGamePanel.name1Text"), uiText(g, "slotUnreadable"));
    play(g, "click saveGamePanel.slot1\nwait 40");
    EXPECT_EQ(game->panel, CONFIRMPANEL) << "saving over it is asked first";
    shoot(g, "unread-confirm.png");
    play(g, "click confirmPanel.cancelButton\nwait 5");
    EXPECT_EQ(game->panel, SAVEGAMEPANEL);
    g.runtime->requestQuit();
  }
  const std::map<std::string, std::string> after = folderBytes();
  for (const auto& [file, bytes] : before) {
    const auto now = after.find(file);
    EXPECT_TRUE(now != after.end() && now->second == bytes) << file << " was written over";
  }

  // The next start reads it all.
  {
    HeadlessGame g(dataDir(), 1);
    toMenu(g);
    const auto game = g.game();
    EXPECT_NE(text(g, "mainMenuPanel.tipsText"), uiText(g, "settingsUnread"));
    EXPECT_GE(game->myProfile.totalMinute, 12345);
    EXPECT_TRUE(game->myUnlock->bed1);
    EXPECT_EQ(game->myAchievement->aFish, 500);
    play(g, "click mainMenuPanel.loadGameButton\nwait 40");
    EXPECT_EQ(text(g, "loadGamePanel.name1Text"), name + " (Gainwright)");
    play(g, "click loadGamePanel.slot1\nwait 120");
    EXPECT_EQ(game->currentSaveSlot, 1);
    EXPECT_EQ(game->myPlayer->playerName, name);
    EXPECT_EQ(game->panel, DASHBOARDPANEL);
  }
}

// A save of slot 1 killed between its two renames (Player new, Item old), and
// a start at which reading one of its files fails: the load screen shows the
// slot unreadable, and the next start finishes the save and loads it whole.
TEST_F(UnreadableStoresPlay, ASaveCutBetweenItsRenamesWaitsForAStartThatReadsIt) {
  // The old game in slot 1; the new one, saved in slot 2, gives the new files.
  int newWeight = 0;
  {
    HeadlessGame g(dataDir(), 1);
    std::string error;
    ASSERT_TRUE(g.runner->runScriptFile(kReplay, &error)) << error;
    const auto game = g.game();
    ASSERT_EQ(game->panel, DASHBOARDPANEL);
    game->myPlayer->playerName = "Oldgame";
    play(g, "key Home\nwait 40\nclick mainMenuPanel.saveGameButton\nwait 40\nclick saveGamePanel.slot1\nwait 30");
    ASSERT_FALSE(game->lastSaveFailed);
    game->myPlayer->playerName = "Newgame";
    game->myItem->stoveWeight[0] = game->myItem->stoveWeight[0] + 7;  // the Item halves differ too
    newWeight = game->myItem->stoveWeight[0];
    play(g, "key Home\nwait 40\nclick mainMenuPanel.saveGameButton\nwait 40\nkey Right\nwait 5\nkey Enter\nwait 30");
    ASSERT_FALSE(game->lastSaveFailed);
    ASSERT_EQ(game->currentSaveSlot, 2);
    g.runtime->requestQuit();
  }
  const std::string newPlayer = storetest::readBytes((stores() / "Player2.json").string());
  const std::string newItem = storetest::readBytes((stores() / "Item2.json").string());
  const std::string oldItem = storetest::readBytes((stores() / "Item.json").string());
  ASSERT_NE(newItem, oldItem);
  storetest::writeBytes((stores() / "Player.json").string(), newPlayer);
  storetest::writeBytes((stores() / files::pairTempFile("Item")).string(), newItem);
  storetest::writeBytes(
      (stores() / files::journalFile("Player", "Item")).string(),
      files::journalText(
          {{files::pairTempFile("Player"), "Player.json", newPlayer.size(), files::contentHash(newPlayer)},
           {files::pairTempFile("Item"), "Item.json", newItem.size(), files::contentHash(newItem)}}));

  files::failReadsOf("Player.json", 1, EIO, files::ReadStep::Read);
  {
    HeadlessGame g(dataDir(), 1);
    toMenu(g);
    const auto game = g.game();
    play(g, "click mainMenuPanel.loadGameButton\nwait 40");
    ASSERT_EQ(game->panel, LOADGAMEPANEL);
    shoot(g, "unsettled-load.png");
    EXPECT_EQ(text(g, "loadGamePanel.name1Text"), uiText(g, "slotUnreadable"));
    play(g, "click loadGamePanel.slot1\nwait 5");
    EXPECT_EQ(game->panel, LOADGAMEPANEL) << "nothing to load";
    g.runtime->requestQuit();
  }
  EXPECT_TRUE(fs::exists(stores() / files::journalFile("Player", "Item")));
  EXPECT_EQ(storetest::readBytes((stores() / files::pairTempFile("Item")).string()), newItem);
  EXPECT_EQ(storetest::readBytes((stores() / "Item.json").string()), oldItem);

  {
    HeadlessGame g(dataDir(), 1);
    toMenu(g);
    const auto game = g.game();
    play(g, "click mainMenuPanel.loadGameButton\nwait 40");
    EXPECT_EQ(text(g, "loadGamePanel.name1Text"), "Newgame (Gainwright)");
    play(g, "click loadGamePanel.slot1\nwait 120");
    EXPECT_EQ(game->panel, DASHBOARDPANEL);
    EXPECT_EQ(game->myPlayer->playerName, "Newgame");
    EXPECT_EQ(game->myItem->stoveWeight[0], newWeight);
  }
  EXPECT_EQ(storetest::readBytes((stores() / "Item.json").string()), newItem) << "the slot is wholly new";
  EXPECT_FALSE(fs::exists(stores() / files::journalFile("Player", "Item")));
}

}  // namespace
}  // namespace sv

#pragma once
// The real start-up run to the main menu over the built pictures and maps,
// with saved games written beforehand by another run on the same data folder,
// and ways to reach the load, save and confirmation screens by keys and pointer.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MainMenuFixture.h"
#include "SavedGameFixture.h"
#include "platform/store/StoreFiles.h"
#include "platform/text/TextField.h"

namespace sv::slot_screen_test {

namespace fs = std::filesystem;

// A game that would load: a new game's values with its own name, place and clock.
struct SeedGame {
  std::string name;
  int character = 1;
  int area = SVPORT;
  int tileY = 14, tileX = 34;
  int hour = 10, minute = 5;
  int day = 3, month = 2, year = 2005;
  // Anything else play would have left in the records by the moment of the save.
  std::function<void(Player&, Item&)> edit = nullptr;
};

class SlotScreenTest : public menu_test::MainMenuTest {
 protected:
  void TearDown() override {
    store_files::clearReadFaults();
    store_files::clearWriteFaults();
    MainMenuTest::TearDown();
  }
  void SetUp() override {
    MainMenuTest::SetUp();
    // Every layout; the built pictures and maps are linked, not copied.
    const fs::path built(SOLVANE_ASSETS);
    fs::copy(built / "screens", assets_ / "screens",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& entry : fs::directory_iterator(built / "png"))
      if (!fs::exists(assets_ / "png" / entry.path().filename()))
        fs::create_symlink(entry.path(), assets_ / "png" / entry.path().filename());
    fs::create_directory_symlink(built / "tmx", assets_ / "tmx");
  }

  std::string dataDir() const { return data_.string(); }

  // Every built data list and conversation file beside the menu's own, for
  // scenes that take a call or talk to someone; linked, not copied.
  void linkEveryDataFile() {
    for (const auto& entry : fs::directory_iterator(fs::path(SOLVANE_ASSETS) / "xml"))
      if (!fs::exists(assets_ / "xml" / entry.path().filename()))
        fs::create_symlink(entry.path(), assets_ / "xml" / entry.path().filename());
  }

  // Written into `slot` by an earlier run, as the player would have saved it.
  void seedSlot(int slot, const SeedGame& g) {
    saved_game_test::SecondGame earlier(dataDir());
    earlier->setPlayerData(g.character >= 4 ? 2 : 1);
    Player& p = *earlier->myPlayer;
    p.playerName = g.name;
    p.character = g.character;
    p.building = p.previousBuilding = g.area;
    p.tileY = g.tileY;
    p.tileX = g.tileX;
    p.hour = g.hour;
    p.minute = g.minute;
    p.day = g.day;
    p.month = g.month;
    p.year = g.year;
    p.moneyType[1] = ITEMGAINWRIGHT;  // the firm's deed: no story call takes the status line
    if (g.edit) g.edit(p, *earlier->myItem);
    earlier->currentSaveSlot = slot;
    earlier->saveGameNow();
    ASSERT_FALSE(earlier->lastSaveFailed);
  }

  // An earlier run's game, edited to the moment and saved into slot 1; the
  // edit may go on playing it afterwards, as that run would have.
  void seedGame(const std::function<void(SVGainwright&, Player&)>& edit,
                const std::function<void(SVGainwright&)>& after = {}) {
    saved_game_test::SecondGame earlier(dataDir());
    earlier->setPlayerData(1);
    Player& p = *earlier->myPlayer;
    p.playerName = "Wren";
    p.character = 1;
    p.month = 3;
    p.year = 2005;
    p.moneyType[1] = ITEMGAINWRIGHT;  // the firm's deed: no story call takes the status line
    p.energy = 1000;
    p.hunger = 2000;
    p.endurance = 60;
    edit(*earlier, p);
    p.previousBuilding = p.building;
    earlier->currentSaveSlot = 1;
    earlier->saveGameNow();
    ASSERT_FALSE(earlier->lastSaveFailed);
    if (after) after(*earlier);
  }

  static void hire(SVGainwright& g, Player& p, int job) {
    p.job = job;
    g.assignWorkSchedule();
    p.jobTime = 0;
    p.jobExperience = 0;
  }
  // Where and when an edited game stands.
  static void standAt(Player& p, int area, int y, int x, int facing, int day, int hour, int minute) {
    p.building = area;
    p.tileY = y;
    p.tileX = x;
    p.direction = facing;
    p.day = day;
    p.hour = hour;
    p.minute = minute;
  }

  void loadSlot1(int area) {
    bootToMenu();
    openLoadScreen();
    key(key::Enter);
    ASSERT_TRUE(runUntil([&] { return onDashboard() && game_->myPlayer->building == area; }, 10000));
  }

  std::string status() const { return text(game_->dashboardPanel.get(), "statusText"); }

  // A slot whose Player record says the game stands in no area at all.
  void seedDamagedSlot(int slot) {
    seedSlot(slot, SeedGame{"Broken"});
    StoreFolder folder((data_ / "stores").string());
    LocalStore& players = folder.open(slot == 1 ? "Player" : "Player" + std::to_string(slot));
    players.setInt("building", 4);
    ASSERT_TRUE(players.flush());
  }

  // A slot saved by an earlier run whose Player file the disk will fail to
  // read once, at this run's first look at it.
  void seedUnreadableSlot(int slot) {
    seedSlot(slot, SeedGame{"Unread"});
    store_files::failReadsOf(slot == 1 ? "Player.json" : "Player" + std::to_string(slot) + ".json", 1, EIO);
  }

  // Frames until `done` holds, at most `ms` of virtual time.
  template <class Done>
  bool runUntil(Done done, int ms = 5000) {
    for (int n = 0; n <= ms * 60 / 1000; ++n) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  bool onDashboard() const { return game_->panel == DASHBOARDPANEL && game_->dashboardWired; }

  // A bed of the area on screen with free floor to its east, where the player
  // lies down from, and room to its west to get up to; false when none.
  bool bedWithRoomBeside(int& bedY, int& bedX) const {
    const TileMap& m = *game_->tileMap;
    for (int y = 0; y < TOTALTILEROW; ++y)
      for (int x = 1; x + 1 < TOTALTILECOL; ++x) {
        const int gid = m.tileMapLayer3[y][x];
        const bool bed = gid == 1102 || gid == 1104 || gid == 1107 || gid == 1111;
        if (bed && m.tileMapLayer1[y][x + 1] != 0 && m.tileMapLayer2[y][x + 1] == 0 && m.tileMapLayer3[y][x + 1] == 0 &&
            m.tileMapLayer4[y][x + 1] == 0 && m.tileMapLayer2[y][x - 1] == 0 && m.tileMapLayer4[y][x - 1] == 0) {
          bedY = y;
          bedX = x;
          return true;
        }
      }
    return false;
  }

  // From the first menu after start-up: button 3 (load) by pointer, then the slide.
  void openLoadScreen() {
    click(3);
    ASSERT_EQ(game_->panel, LOADGAMEPANEL);
    runMs(600);
    ASSERT_TRUE(game_->slotScreenReady);
  }

  // A game under way on the dashboard (a new game), paused and the save screen opened.
  void openSaveScreenInANewGame() {
    startNewGame();
    key(key::Home);
    runMs(600);
    ASSERT_EQ(game_->panel, MAINMENUPANEL);
    click(4);
    ASSERT_EQ(game_->panel, SAVEGAMEPANEL);
    runMs(600);
    ASSERT_TRUE(game_->slotScreenReady);
  }

  // New game from the menu, through whatever creation asks, the partner's first
  // call and the help it ends on, to the wired dashboard; then, unless told
  // otherwise, the firm's deed, so that no call rings again. `eachFrame` runs
  // after every frame.
  void startNewGame(bool giveDeed = true, const std::function<void()>& eachFrame = {}) {
    key(key::Enter);
    for (int n = 0; n < 60 * 60 && !onDashboard(); ++n) {
      if ((game_->panel == CHARACTERPANEL || game_->panel == DISCLAIMPANEL) && n % 60 == 59) key(key::Enter);
      // The call is read line by line; at its menu Enter takes the lit subject.
      if (game_->panel == DIALOGPANEL && n % 20 == 19) key(n % 40 == 39 ? key::Enter : key::Space);
      if (game_->panel == HELPPANEL && n % 30 == 29) key(key::Space);
      frame();
      if (eachFrame) eachFrame();
    }
    ASSERT_TRUE(onDashboard()) << "panel " << game_->panel;
    if (giveDeed) game_->myPlayer->moneyType[1] = ITEMGAINWRIGHT;
  }

  DisplayObject* screen() const {
    return game_->panel == LOADGAMEPANEL ? game_->loadGamePanel.get() : game_->saveGamePanel.get();
  }

  std::string text(DisplayObject* clip, const std::string& child) const {
    auto* field = clip ? dynamic_cast<TextField*>(clip->findChild(child)) : nullptr;
    return field ? field->text() : "<no " + child + ">";
  }

  // The slot clips lit by the keyboard highlight.
  std::vector<int> litSlots() const {
    std::vector<int> lit;
    for (int n = 1; n <= 3; ++n) {
      DisplayObject* slot = screen() ? screen()->findChild("slot" + std::to_string(n)) : nullptr;
      if (slot && slot->colorTransform().redOffset == 50 && slot->colorTransform().blueOffset == 50) lit.push_back(n);
    }
    return lit;
  }

  // A press at the centre of a named object, dotted from the stage.
  void clickAt(const std::string& path) {
    double x = 0, y = 0;
    ASSERT_TRUE(runner_->centreOf(path, x, y)) << path;
    runtime_->stage->pointerDown(x, y);
    runtime_->stage->pointerUp(x, y);
  }

  void clickSlot(int n) {
    clickAt((game_->panel == LOADGAMEPANEL ? "loadGamePanel.slot" : "saveGamePanel.slot") + std::to_string(n));
  }

  std::string uiText(const std::string& id) {
    game_->tempString1 = "<no " + id + ">";
    game_->queryUIText(id);
    return game_->tempString1;
  }

  std::string longText(const std::string& id) {
    game_->tempString1 = "<no " + id + ">";
    game_->queryLongText(id);
    return game_->tempString1;
  }

  // A picture of the stage for a person to look at: $SOLVANE_SHOTS when set, else the temp folder.
  void shoot(const std::string& name) {
    const char* dir = std::getenv("SOLVANE_SHOTS");
    const fs::path path = (dir ? fs::path(dir) : fs::temp_directory_path()) / name;
    EXPECT_TRUE(runner_->screenshot(path.string())) << path;
  }

  std::string storedName(int slot) {
    StoreFolder folder((data_ / "stores").string());
    const auto name = folder.open(slot == 1 ? "Player" : "Player" + std::to_string(slot)).getString("playerName");
    return name ? *name : "<empty>";
  }
};

}  // namespace sv::slot_screen_test

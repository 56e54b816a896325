/*
 * Saves games to slots on disk, alters or damages the stored files, and loads them again to check
 * what comes back. A typical test saves through game_, edits a store through its own StoreFolder
 * or as raw bytes, and then loads in a SecondGame on the same data directory, so the result comes
 * from the files and not from the first game's memory. fillGame writes one of two numbered sets of
 * values, which lets a test tell the saved game from the one played since. A slot has to be in
 * currentSaveSlot before loadGameNow or saveGameNow runs, and lastLoadFailed or lastSaveFailed
 * tells afterwards how it went.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SavedGameFixture.h"
#include "platform/core/Log.h"
#include "platform/store/StoreFiles.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::saved_game_test {
namespace {

// Binary mode keeps line endings as they are on disk, so two results can be compared byte for
// byte. A file that cannot be opened reads as an empty string, without an error.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Truncating matters when the new data is shorter than the old, or the old tail would stay in the
// file. The stream is a temporary, so it is flushed and closed at the end of the statement, before
// another reader opens the file.
void writeBytes(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

// Messages are looked up in the game's own text file, so tests compare against what queryUIText
// returns and not against wording copied into the test.
std::string shippedUIText() { return readBytes(std::string(SOLVANE_ASSETS) + "/xml/UIText.xml"); }

// --- Round trips -------------------------------------------------------------

TEST_F(SavedGameTest, EveryFieldComesBackFromDisk) {
  // Slot 1 keeps its files without a number (Player.json) while the others carry theirs
  // (Player3.json), so both ways of naming are run.
  const int slots[] = {1, 2, 3};
  for (const int slot : slots) {
    SCOPED_TRACE(slot);
    saveGame(slot, 1);
    // These are copies by value because a load refills the very objects that game_ points to; a
    // pointer would end up comparing the loaded game with itself.
    const Player saved = *game_->myPlayer;
    const Item savedItems = *game_->myItem;

    // Play on in another game entirely: every field differs from the save.
    fillGame(*game_->myPlayer, *game_->myItem, 2);
    // Guards the test itself: a field with the same value in both fills would pass even if the
    // load skipped it. A field added to the list therefore needs values in fillGame that differ
    // between 1 and 2.
    for (const auto& field : playerFields())
      ASSERT_NE(valuesOf(field.cref(saved)), valuesOf(field.cref(*game_->myPlayer))) << field.name;
    for (const auto& field : itemFields())
      ASSERT_NE(valuesOf(field.cref(savedItems)), valuesOf(field.cref(*game_->myItem))) << field.name;

    // The same run, and a new run reading the files.
    game_->currentSaveSlot = slot;
    game_->loadGameNow();
    ASSERT_FALSE(game_->lastLoadFailed);
    expectSameGame(*game_->myPlayer, *game_->myItem, saved, savedItems);

    // The new run is filled with the second set before it loads, so a field that the load leaves
    // out shows up as a wrong value and cannot pass as a matching default.
    SecondGame second(dataDir());
    fillGame(*second->myPlayer, *second->myItem, 2);
    second->currentSaveSlot = slot;
    second->loadGameNow();
    ASSERT_FALSE(second->lastLoadFailed);
    expectSameGame(*second->myPlayer, *second->myItem, saved, savedItems);
  }
}

// The record objects are shared: the TileMap, for one, is handed myPlayer when it is built. A load
// that put new objects in their place would leave such holders with the old game, so the test
// compares the pointers and then reads the loaded name through the old one.
TEST_F(SavedGameTest, LoadingKeepsTheRecordObjectsAndRefillsThem) {
  saveGame(1, 1);
  const Player saved = *game_->myPlayer;
  const auto player = game_->myPlayer;
  const auto items = game_->myItem;
  fillGame(*game_->myPlayer, *game_->myItem, 2);
  game_->currentSaveSlot = 1;
  game_->loadGameNow();
  EXPECT_EQ(game_->myPlayer, player);
  EXPECT_EQ(game_->myItem, items);
  EXPECT_EQ(player->playerName, saved.playerName);
}

// Takes the raw bytes of slots 1 and 3, saves slot 2 and compares again. Of the profile, a save
// may write the play time and nothing else that was changed in memory.
TEST_F(SavedGameTest, SavingTouchesOnlyItsOwnSlotAndThePlayTime) {
  saveGame(1, 1);
  saveGame(3, 1);
  const std::string slot1 = readBytes(storesDir() + "/Player.json") + readBytes(storesDir() + "/Item.json");
  const std::string slot3 = readBytes(storesDir() + "/Player3.json") + readBytes(storesDir() + "/Item3.json");
  // The sound setting must be on disk as true first; with the false set in memory below, a save
  // that wrote the whole profile would then be noticed.
  LocalStore& profile = runtime_->stores.open("Profile");
  profile.setBool("soundOn", true);
  ASSERT_TRUE(profile.flush());

  game_->myProfile.soundOn = false;  // changed in memory only: a save must not write it
  game_->myProfile.totalMinute = 4321;
  saveGame(2, 2);

  EXPECT_EQ(readBytes(storesDir() + "/Player.json") + readBytes(storesDir() + "/Item.json"), slot1);
  EXPECT_EQ(readBytes(storesDir() + "/Player3.json") + readBytes(storesDir() + "/Item3.json"), slot3);
  // A new run reads the stores from disk, where the first run's open stores could still show
  // values that were never written.
  SecondGame second(dataDir());
  LocalStore& stored = second.runtime->stores.open("Profile");
  EXPECT_EQ(stored.getInt("totalMinute"), 4321);
  EXPECT_EQ(stored.getBool("soundOn"), true);
  EXPECT_TRUE(second.runtime->stores.open("Player2").has("noticeBoard"));
}

// On success a save takes its screen off the stage and lets go of it, returns to the dashboard and
// leaves "gameSaved" in tempString5. The failed write test near the end checks that none of this
// happens when the save does not go through.
TEST_F(SavedGameTest, ASaveHandsPlayBackWithItsMarker) {
  game_->currentTarget = 2;  // the slot number the confirmation left there
  game_->tempString5.clear();
  auto screen = std::make_shared<DisplayObject>();
  runtime_->stage->addChild(screen);
  game_->saveGamePanel = screen;
  game_->panel = SAVEGAMEPANEL;
  saveGame(2, 1);
  EXPECT_EQ(game_->saveGamePanel, nullptr);
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_EQ(game_->tempString5, "gameSaved");
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(game_->gameRunning);
}

// Everything a load should reset is first set to something else, after the save, so the expected
// values cannot be left over. No slot is chosen here: the load uses the one that saveGame left
// selected.
TEST_F(SavedGameTest, ALoadStartsTheSavedGameAfresh) {
  saveGame(1, 1);
  game_->currentTarget = ACTLEAVECITY;
  game_->lateWork = game_->workBreak = true;
  game_->napCounter = 3;
  game_->hungryCounter = 4;
  game_->moveToNewSector = true;
  game_->loadGameNow();
  EXPECT_FALSE(game_->lastLoadFailed);
  EXPECT_EQ(game_->tempString5, "gameLGainwright");
  EXPECT_FALSE(game_->moveToNewSector);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_FALSE(game_->lateWork);
  EXPECT_FALSE(game_->workBreak);
  EXPECT_EQ(game_->napCounter, 0);
  EXPECT_EQ(game_->hungryCounter, 0);
}

// Today's shift goes with the game: a reload, in a game just started, scores
// the day as it stood. A slot saved before the flags were kept loads them false.
TEST_F(SavedGameTest, TodaysShiftComesBackAndTheTaskLengthIsTheLoadedDays) {
  // job and day decide the expected task length: the clerk gets 480 on day 1, the executive 240
  // and the lawyer 120 on day 5, and day 6 gives 0. keysKept says whether the two shift flags stay
  // in the stored slot.
  struct Case {
    const char* what;
    int job, day;
    bool late, broken, keysKept;
    int wantMaxJobTime;
  };
  const Case cases[] = {
      {"a clerk's late Monday", JOBADCLERK, 1, true, false, true, 480},
      {"an executive's broken-off Friday meeting", JOBACCOUNTEXEC, 5, false, true, true, 240},
      {"a lawyer's court day, late and broken off", JOBLAWLAWYER, 5, true, true, true, 120},
      {"a Saturday has no task", JOBADCLERK, 6, true, false, true, 0},
      {"no job, no task", JOBUNEMPLOYED, 2, false, false, true, 0},
      {"a slot from before the flags were kept", JOBADCLERK, 3, true, true, false, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fillGame(*game_->myPlayer, *game_->myItem, 1);
    Player& p = *game_->myPlayer;
    // The unemployed case is given a clerk's schedule and loses the job only afterwards, so its
    // task length of 0 is checked with a schedule already assigned.
    p.job = c.job == JOBUNEMPLOYED ? JOBADCLERK : c.job;
    game_->assignWorkSchedule();
    p.job = c.job;
    p.day = c.day;
    game_->lateWork = c.late;
    game_->workBreak = c.broken;
    game_->currentSaveSlot = 1;
    // Calls saveGameNow directly, because the saveGame helper would fill the record again and lose
    // the job and day set above.
    game_->saveGameNow();
    ASSERT_FALSE(game_->lastSaveFailed);
    // Removing both keys makes the slot look like one from before the flags were kept. The flush
    // has to come before the second game opens the files.
    if (!c.keysKept) {
      StoreFolder folder(storesDir());
      LocalStore& store = folder.open("Player");
      store.remove("lateWork");
      store.remove("workBreak");
      ASSERT_TRUE(store.flush());
    }
    SecondGame second(dataDir());
    // Each flag starts as the opposite of the saved one, and 77 is not among the expected lengths,
    // so a value that the load does not set fails the checks below.
    second->lateWork = !c.late;
    second->workBreak = !c.broken;
    second->maxJobTime = 77;
    second->currentSaveSlot = 1;
    second->loadGameNow();
    ASSERT_FALSE(second->lastLoadFailed);
    // With the keys gone the flags must be false whatever was saved: the last case saves both as
    // true and expects false for both.
    EXPECT_EQ(second->lateWork, c.keysKept && c.late);
    EXPECT_EQ(second->workBreak, c.keysKept && c.broken);
    EXPECT_EQ(second->maxJobTime, c.wantMaxJobTime);
  }
}

TEST_F(SavedGameTest, LoadingLeavesTheInstallationRecordsAlone) {
  saveGame(1, 1);
  LocalStore& achievements = runtime_->stores.open("Achievement");
  achievements.setInt("aFish", 12345);
  ASSERT_TRUE(achievements.flush());
  // The bytes are taken after the flush, so the achievement value is already in them and any
  // difference later comes from the load.
  const std::string before = readBytes(storesDir() + "/Achievement.json") + readBytes(storesDir() + "/Profile.json");
  game_->loadGameNow();
  ASSERT_FALSE(game_->lastLoadFailed);
  EXPECT_EQ(readBytes(storesDir() + "/Achievement.json") + readBytes(storesDir() + "/Profile.json"), before);
}

// --- The tile world around a save and a load ----------------------------------

class SavedGameWorldTest : public SavedGameTest {
 protected:
  // The base set-up must run first, since it provides the runtime and game used here. The map
  // shares the game's player record, and a small canvas is enough because the tests look only at
  // its y position.
  void SetUp() override {
    SavedGameTest::SetUp();
    game_->tileMap = std::make_shared<TileMap>(*runtime_, runtime_->stage, game_->myPlayer, false);
    game_->tileMap->canvasBitmap = std::make_shared<Bitmap>(std::make_shared<Picture>(8, 8, false, 0xff000000));
  }
  TileMap& map() { return *game_->tileMap; }
};

// While the world holds the player, a save copies row, column and direction from creature entry 0
// into the record before writing it. The second game shows that the copied place also reached the
// disk.
TEST_F(SavedGameWorldTest, ASaveTakesThePlayersPlaceFromTheWorld) {
  fillGame(*game_->myPlayer, *game_->myItem, 1);
  map().creatureID[0] = TileMap::PLAYERCREATURE;
  map().creatureTileY[0] = 21;
  map().creatureTileX[0] = 33;
  map().direction[0] = WEST;
  saveGame(1, 1);  // fills the record again, so the place can only come from the world
  EXPECT_EQ(game_->myPlayer->tileY, 21);
  EXPECT_EQ(game_->myPlayer->tileX, 33);
  EXPECT_EQ(game_->myPlayer->direction, WEST);
  SecondGame second(dataDir());
  second->currentSaveSlot = 1;
  second->loadGameNow();
  EXPECT_EQ(second->myPlayer->tileY, 21);
  EXPECT_EQ(second->myPlayer->tileX, 33);
  EXPECT_EQ(second->myPlayer->direction, WEST);

  // An emptied world has no player to take the place from.
  map().flushTileMap();
  // With the world emptied, the record keeps what saveGame filled in, row 11 and column 41, and
  // not the 21 and 33 of the earlier save.
  saveGame(1, 1);
  EXPECT_EQ(game_->myPlayer->tileY, 11);
  EXPECT_EQ(game_->myPlayer->tileX, 41);
}

// The save moves the canvas from -80 back to 0. A load makes the same move only in some states,
// which the next test goes through.
TEST_F(SavedGameWorldTest, ASaveMovesTheCanvasBackDown) {
  map().canvasBitmap->y = -80;
  saveGame(1, 1);
  EXPECT_EQ(map().canvasBitmap->y, 0);
}

TEST_F(SavedGameWorldTest, ALoadEmptiesTheWorldAndAsksForTheSavedAreaAtItsHour) {
  // The times sit around the change of map: 18:45 asks for the day file, while 19:00 and 6:59 ask
  // for the dark one. canvasMove is what the load adds to y, so -80 stays -80 with no game running
  // or ending, and becomes 0 in the other two cases.
  struct Case {
    bool gameRunning;
    int gameEndingCounter;
    int hour, minute;
    double canvasMove;
    const char* file;
  };
  const Case cases[] = {
      {false, 0, 18, 45, 0, "tmx/SVOldDay.tmx"},   // before any game the canvas was never moved
      {true, 0, 19, 0, 80, "tmx/SVOldDark.tmx"},   // left play for the main menu
      {false, 3, 6, 59, 80, "tmx/SVOldDark.tmx"},  // after the game ending
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    fillGame(*game_->myPlayer, *game_->myItem, 1);
    game_->myPlayer->hour = c.hour;
    game_->myPlayer->minute = c.minute;
    game_->currentSaveSlot = 1;
    // Saving without the helper keeps the hour and minute just set, which saveGame would
    // overwrite.
    game_->saveGameNow();
    ASSERT_FALSE(game_->lastSaveFailed);

    fillGame(*game_->myPlayer, *game_->myItem, 2);
    game_->gameRunning = c.gameRunning;
    game_->gameEndingCounter = c.gameEndingCounter;
    map().canvasBitmap->y = -80;
    // Leaves a tile and a creature of the old world in place, so the zeros expected after the load
    // prove that it was emptied. The flush counter proves that this happened exactly once.
    map().tileMapLayer1[5][6] = 7;
    map().creatureID[3] = 42;
    const std::uint64_t flushes = map().flushCount;
    game_->loadGameNow();
    ASSERT_FALSE(game_->lastLoadFailed);
    EXPECT_EQ(map().canvasBitmap->y, -80 + c.canvasMove);
    EXPECT_EQ(map().flushCount, flushes + 1);
    EXPECT_EQ(map().tileMapLayer1[5][6], 0);
    EXPECT_EQ(map().creatureID[3], 0);
    // The load does not bring in the map itself but leaves a request for it. A serial other than 0
    // shows that a request was made, and its file and area say for what.
    EXPECT_NE(game_->pendingMapLoad.serial, 0u);
    EXPECT_EQ(game_->pendingMapLoad.file, c.file);
    EXPECT_EQ(game_->pendingMapLoad.area, SVOLD);
  }
}

// --- Summaries ---------------------------------------------------------------

TEST_F(SavedGameTest, SummariesShowEachSlotAsItIs) {
  game_->myPlayer->noticeBoard = 0;  // used all the same
  saveGame(3, 1);
  // saveGame fills the record afresh, so a zero set in memory beforehand does not last and has to
  // be written into the store. The slot must count as used because the key is there, whatever its
  // value.
  LocalStore& slot3 = runtime_->stores.open("Player3");
  slot3.setInt("noticeBoard", 0);
  ASSERT_TRUE(slot3.flush());

  // The flags start as the opposite of what is expected, so querySaveSlot has to write all three
  // of them.
  game_->saveSlot1OK = game_->saveSlot3OK = false;
  game_->saveSlot2OK = true;
  game_->querySaveSlot();
  EXPECT_FALSE(game_->saveSlot1OK);
  EXPECT_FALSE(game_->saveSlot2OK);
  EXPECT_TRUE(game_->saveSlot3OK);
  for (const int empty : {0, 1}) {
    // Summaries are indexed from 0 and slots from 1, so slot 3 is entry 2. Joining the five texts
    // checks in one go that each of them is empty.
    const auto& s = game_->slotSummaries[static_cast<std::size_t>(empty)];
    EXPECT_FALSE(s.used);
    EXPECT_EQ(s.name + s.time + s.day + s.month + s.year, "");
  }
  const auto& s = game_->slotSummaries[2];
  EXPECT_TRUE(s.used);
  EXPECT_FALSE(s.damaged);
  EXPECT_EQ(s.character, 5);
  EXPECT_EQ(s.name, game_->myPlayer->playerName + " (Gainwright)");
  EXPECT_EQ(s.time, "7:41 pm");
  EXPECT_EQ(s.day, "Sat");
  EXPECT_EQ(s.month, "Oct");
  EXPECT_EQ(s.year, std::to_string(game_->myPlayer->year));
}

// Fields are found by name, a word plus the slot number. They start as "old", so the empty second
// slot must be blanked and not just passed over. The screen lacks time2Text and the fields of slot
// 3, so the query also has to cope with names that are not there.
TEST_F(SavedGameTest, SummariesFillTheOpenScreen) {
  saveGame(1, 1);
  auto screen = std::make_shared<DisplayObject>();
  for (const char* name : {"name1Text", "time1Text", "day1Text", "month1Text", "year1Text", "name2Text"}) {
    auto field = std::make_shared<TextField>();
    field->name = name;
    field->setText("old");
    screen->addChild(field);
  }
  game_->loadGamePanel = screen;
  game_->panel = LOADGAMEPANEL;
  game_->querySaveSlot();
  auto text = [&](const char* name) { return dynamic_cast<TextField&>(screen->child(name)).text(); };
  EXPECT_EQ(text("name1Text"), game_->myPlayer->playerName + " (Gainwright)");
  EXPECT_EQ(text("time1Text"), "7:41 pm");
  EXPECT_EQ(text("day1Text"), "Sat");
  EXPECT_EQ(text("month1Text"), "Oct");
  EXPECT_EQ(text("year1Text"), std::to_string(game_->myPlayer->year));
  EXPECT_EQ(text("name2Text"), "");
}

// Hours 0 and 12 both read as 12, later hours lose 12, and minutes keep two digits: 0:05 gives
// "12:05 am" and 13:30 gives "1:30 pm". An hour or minute out of range gives an empty text.
TEST_F(SavedGameTest, TimeOfDayReadsOnATwelveHourClock) {
  struct Case {
    int hour, minute;
    const char* shown;
  };
  const Case cases[] = {{0, 0, "12:00 am"},  {0, 5, "12:05 am"},  {9, 30, "9:30 am"},   {11, 59, "11:59 am"},
                        {12, 7, "12:07 pm"}, {13, 30, "1:30 pm"}, {23, 59, "11:59 pm"}, {24, 0, ""},
                        {-1, 0, ""},         {10, 60, ""}};
  game_->saveSlotID = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    game_->slotSummaries[1].time = "stale";
    // Minutes come before hours in this call. The result goes to the summary of the slot in
    // saveSlotID, here entry 1 for slot 2, and "stale" shows whether an invalid time really blanks
    // it.
    game_->writeTimeTemp(c.minute, c.hour);
    EXPECT_EQ(game_->slotSummaries[1].time, c.shown);
  }
}

TEST_F(SavedGameTest, DaysAndMonthsAreAbbreviated) {
  struct Case {
    int day, month;
    const char *dayText, *monthText;
  };
  // Days count from 1 for Monday and months from 1 for January. The last two cases step outside
  // both ranges at either end and expect blanks, the first of them straight after a valid day and
  // month, which must not remain.
  const Case cases[] = {
      {1, 1, "Mon", "Jan"}, {4, 6, "Thu", "Jun"}, {7, 12, "Sun", "Dec"}, {0, 13, "", ""}, {8, 0, "", ""}};
  game_->saveSlotID = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayText);
    game_->writeDayMonth(c.day, c.month);
    EXPECT_EQ(game_->slotSummaries[0].day, c.dayText);
    EXPECT_EQ(game_->slotSummaries[0].month, c.monthText);
  }
}

// --- Keys a slot lacks ---------------------------------------------------------

TEST_F(SavedGameTest, MissingKeysTakeTheirNewGameValues) {
  // damage edits one stored key and expect checks what the load makes of it. The rule for a
  // missing key is the new game's value, except that HP is worked out as ten times the saved
  // endurance.
  struct Case {
    const char* what;
    const char* store;
    const char* key;
    std::function<void(LocalStore&)> damage;
    std::function<void(const Player&, const Item&, const Player& saved, const Item& savedItems)> expect;
  };
  auto removed = [](const char* key) { return [key](LocalStore& s) { s.remove(key); }; };
  const Case cases[] = {
      {"hour", "Player", "hour", removed("hour"),
       [](const Player& p, const Item&, const Player&, const Item&) { EXPECT_EQ(p.hour, 9); }},
      {"name", "Player", "playerName", removed("playerName"),
       [](const Player& p, const Item&, const Player&, const Item&) { EXPECT_EQ(p.playerName, ""); }},
      {"flag", "Player", "roomDailyOK", removed("roomDailyOK"),
       [](const Player& p, const Item&, const Player&, const Item&) { EXPECT_FALSE(p.roomDailyOK); }},
      {"money", "Player", "moneyValue", removed("moneyValue"),
       [](const Player& p, const Item&, const Player&, const Item&) {
         EXPECT_EQ(p.moneyValue, (Player::MoneySlots{50000, 10000}));
       }},
      {"HP from the saved endurance", "Player", "HP", removed("HP"),
       [](const Player& p, const Item&, const Player& saved, const Item&) { EXPECT_EQ(p.HP, saved.endurance * 10); }},
      {"short list", "Player", "NPCQuest",
       [](LocalStore& s) {
         // Five values for a longer list: they are taken in order and the remaining entries are
         // expected to be 0.
         s.setIntList("NPCQuest", {7, 6, 5, 4, 3});
       },
       [](const Player& p, const Item&, const Player&, const Item&) {
         EXPECT_EQ(p.NPCQuest, (Player::CharacterSlots{7, 6, 5, 4, 3}));
       }},
      {"long list", "Player", "recipeKnown",
       [](LocalStore& s) {
         // Entry e holds 100 + e, so index 74 must read 174. The 80 entries are more than the
         // record has room for, and the surplus must be dropped.
         std::vector<std::int32_t> many(80);
         for (std::size_t e = 0; e < many.size(); ++e) many[e] = static_cast<std::int32_t>(e) + 100;
         s.setIntList("recipeKnown", many);
       },
       [](const Player& p, const Item&, const Player&, const Item&) {
         EXPECT_EQ(p.recipeKnown[0], 100);
         EXPECT_EQ(p.recipeKnown[74], 174);
       }},
      {"the 24th character", "Player", "NPCID",
       [](LocalStore& s) {
         // Only index 23 is zeroed. The load must put NPCSAMUEL there and leave the other entries
         // as saved, so a zero in that place counts as a missing character.
         std::vector<std::int32_t> ids = *s.getIntList("NPCID");
         ids[23] = 0;
         s.setIntList("NPCID", ids);
       },
       [](const Player& p, const Item&, const Player& saved, const Item&) {
         for (std::size_t e = 0; e < 30; ++e) EXPECT_EQ(p.NPCID[e], e == 23 ? NPCSAMUEL : saved.NPCID[e]) << e;
       }},
      {"short money list", "Player", "jewelValue", [](LocalStore& s) { s.setString("jewelValue", "6000000000,7"); },
       [](const Player& p, const Item&, const Player&, const Item&) {
         // 6,000,000,000 is beyond the 32-bit limit of 2,147,483,647. Money is stored as text with
         // commas between the amounts, so it does not go through the 32-bit number lists.
         EXPECT_EQ(p.jewelValue, (Player::MoneySlots{6'000'000'000, 7}));
       }},
      {"fridges", "Item", "stashBuilding", removed("stashBuilding"),
       [](const Player&, const Item& it, const Player&, const Item&) {
         EXPECT_EQ(it.stashBuilding[0], BFLATOLDA);
         EXPECT_EQ(it.stashBuilding[19], 0);
       }},
      {"food", "Item", "foodType", removed("foodType"),
       [](const Player&, const Item& it, const Player&, const Item&) { EXPECT_EQ(it.foodType[0], ITEMCRACKER); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh save for each case keeps the damage of one case out of the next.
    saveGame(1, 1);
    const Player saved = *game_->myPlayer;
    const Item savedItems = *game_->myItem;
    {
      // The block closes this folder again before the second game opens the same files.
      StoreFolder folder(storesDir());
      LocalStore& store = folder.open(c.store);
      c.damage(store);
      ASSERT_TRUE(store.flush());
    }
    SecondGame second(dataDir());
    second->currentSaveSlot = 1;
    // A missing or short key is not damage: the slot must still be listed as used and sound before
    // it is loaded.
    second->querySaveSlot();
    EXPECT_TRUE(second->slotSummaries[0].used);
    EXPECT_FALSE(second->slotSummaries[0].damaged);
    second->loadGameNow();
    ASSERT_FALSE(second->lastLoadFailed);
    c.expect(*second->myPlayer, *second->myItem, saved, savedItems);
    // The last argument names the key that was changed, which is left out of the comparison; the
    // other fields must come back as saved.
    expectSameGame(*second->myPlayer, *second->myItem, saved, savedItems, c.key);
  }
}

// Before Maia's errand had its own key it stood in dialogHook, where it had
// written over the partner's call; such a game loads with both told apart.
TEST_F(SavedGameTest, AnOlderSlotsOneHookIsSplitIntoTheCallAndTheErrand) {
  // errand is written only when keyKept is true. Without the key, the load sorts out the single
  // hook: 201 without the deed becomes call 997 and errand 201, while 203 with the deed becomes
  // call 0 and errand 203.
  struct Case {
    const char* what;
    bool keyKept;  // the slot holds errandHook
    int hook, errand;
    bool deed;
    int hookAfter, errandAfter;
  };
  const Case cases[] = {
      {"the call owed, no errand", false, 997, 0, false, 997, 0},
      {"an errand without the deed: the call had rung and is owed", false, 201, 0, false, 997, 201},
      {"an errand with the deed: nothing owed", false, 203, 0, true, 0, 203},
      {"the wealth message stays where it is", false, 999, 0, true, 999, 0},
      {"nothing pending", false, 0, 0, false, 0, 0},
      {"a slot with the key is read as it stands", true, 997, 202, false, 997, 202},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveGame(1, 1);
    {
      StoreFolder folder(storesDir());
      LocalStore& store = folder.open("Player");
      store.setInt("dialogHook", c.hook);
      std::vector<std::int32_t> types = *store.getIntList("moneyType");
      // Every deed is first cleared from the saved list, so that c.deed alone decides whether the
      // player holds one.
      std::replace(types.begin(), types.end(), static_cast<std::int32_t>(ITEMGAINWRIGHT), 0);
      if (c.deed) types[3] = ITEMGAINWRIGHT;
      store.setIntList("moneyType", types);
      // Having the key is what tells the two kinds of slot apart. With it, 997 and 202 must come
      // back unchanged even though the player has no deed.
      if (c.keyKept)
        store.setInt("errandHook", c.errand);
      else
        store.remove("errandHook");
      ASSERT_TRUE(store.flush());
    }
    SecondGame second(dataDir());
    second->currentSaveSlot = 1;
    second->loadGameNow();
    ASSERT_FALSE(second->lastLoadFailed);
    EXPECT_EQ(second->myPlayer->dialogHook, c.hookAfter);
    EXPECT_EQ(second->myPlayer->errandHook, c.errandAfter);
  }
}

TEST_F(SavedGameTest, ASlotOfTheFirstFormatHoldsMoneyAsIntegers) {
  saveGame(1, 1);
  {
    StoreFolder folder(storesDir());
    LocalStore& player = folder.open("Player");
    LocalStore& items = folder.open("Item");
    // The first format is recognised by the lack of saveFormat. It has to go from both halves,
    // since a slot whose halves differ in format counts as damaged.
    player.remove("saveFormat");
    items.remove("saveFormat");
    player.setInt("duePay", 1234);
    player.setIntList("moneyValue", {50000, 10000, -5});
    // Both stores are written as a pair, so the slot does not end up with one half in the old
    // format and one in the new.
    ASSERT_TRUE(folder.flushTogether(player, items));
  }
  SecondGame second(dataDir());
  second->currentSaveSlot = 1;
  second->loadGameNow();
  ASSERT_FALSE(second->lastLoadFailed);
  EXPECT_EQ(second->myPlayer->duePay, 1234);
  EXPECT_EQ(second->myPlayer->moneyValue, (Player::MoneySlots{50000, 10000, -5}));
}

TEST_F(SavedGameTest, AForageSpotSavedInNoAreaTakesTheCoveFlatsTray) {
  struct Spot {
    int sector, y, x;
  };
  // Sector 0 means that the spot lies in no area. Entry 7 then takes its new game place, BFLATCOVE
  // at row 5 and column 11, while entry 8 has no such place and stays at zeros. A spot with an
  // area keeps its own values.
  struct Case {
    const char* what;
    Spot savedTray, wantTray;    // entry 7: the tray in a new game
    Spot savedSpare, wantSpare;  // entry 8: spare in a new game too
  };
  const Case cases[] = {
      {"a game saved before the tray", {0, 0, 0}, {BFLATCOVE, 5, 11}, {0, 0, 0}, {0, 0, 0}},
      {"a spot saved in an area keeps it", {SVPARK, 3, 4}, {SVPARK, 3, 4}, {SVCOVE, 7, 8}, {SVCOVE, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveGame(1, 1);
    const Item savedItems = *game_->myItem;
    {
      StoreFolder folder(storesDir());
      LocalStore& items = folder.open("Item");
      std::vector<std::int32_t> sector = *items.getIntList("mushroomSector"), y = *items.getIntList("mushroomY"),
                                x = *items.getIntList("mushroomX");
      // Sector, row and column are three parallel lists with a shared index, so a spot has to be
      // changed in all of them at once.
      for (const auto& [e, spot] : {std::pair{7, c.savedTray}, std::pair{8, c.savedSpare}}) {
        sector[e] = spot.sector;
        y[e] = spot.y;
        x[e] = spot.x;
      }
      items.setIntList("mushroomSector", sector);
      items.setIntList("mushroomY", y);
      items.setIntList("mushroomX", x);
      ASSERT_TRUE(items.flush());
    }
    SecondGame second(dataDir());
    second->currentSaveSlot = 1;
    second->loadGameNow();
    ASSERT_FALSE(second->lastLoadFailed);
    const Item& it = *second->myItem;
    for (const auto& [e, spot] : {std::pair{7, c.wantTray}, std::pair{8, c.wantSpare}}) {
      EXPECT_EQ(it.mushroomSector[e], spot.sector) << e;
      EXPECT_EQ(it.mushroomY[e], spot.y) << e;
      EXPECT_EQ(it.mushroomX[e], spot.x) << e;
    }
    // What the spots hold and the other spots' places come back as saved.
    EXPECT_EQ(it.mushroomType, savedItems.mushroomType);
    for (std::size_t e = 0; e < 7; ++e) EXPECT_EQ(it.mushroomSector[e], savedItems.mushroomSector[e]) << e;
  }
}

// --- Damaged slots -------------------------------------------------------------

TEST_F(SavedGameTest, DamagedSlotsShowSoAndNeverLoad) {
  // The case with the ferry below relies on this. If the ferry ever gets a map, the test stops
  // here and not in a case that no longer describes damage.
  ASSERT_TRUE(SVGainwright::mapFile(BFERRY, 9).empty());  // the ferry has no inside to stand in
  struct Case {
    const char* what;
    std::function<void(const std::string& stores)> damage;
  };
  // Builds a damage step that goes through the store, so the file stays readable and only its
  // content is wrong. The change is captured by value because the step runs long after this call
  // has returned.
  auto stored = [](const char* store, std::function<void(LocalStore&)> change) {
    return [store, change](const std::string& stores) {
      StoreFolder folder(stores);
      LocalStore& s = folder.open(store);
      change(s);
      ASSERT_TRUE(s.flush());
    };
  };
  auto number = [&](const char* key, int value) {
    return stored("Player", [key, value](LocalStore& s) { s.setInt(key, value); });
  };
  // Rewrites the raw bytes without going through a store, which allows content that the store
  // could not read back.
  auto file = [](const char* name, std::function<std::string(const std::string&)> change) {
    return [name, change](const std::string& stores) {
      const std::string path = stores + "/" + name;
      writeBytes(path, change(readBytes(path)));
    };
  };
  // Values just outside a range count as damage, such as hour 24 or day 0, and so does the wrong
  // type: hour held as the text "9" is refused although it could be read as a number. A missing
  // figure is damage too, unlike the missing hour in the test above, which takes its new game
  // value.
  const Case cases[] = {
      {"hour 24", number("hour", 24)},
      {"hour -1", number("hour", -1)},
      {"minute 60", number("minute", 60)},
      {"day 0", number("day", 0)},
      {"day 8", number("day", 8)},
      {"month 0", number("month", 0)},
      {"month 13", number("month", 13)},
      {"figure 0", number("character", 0)},
      {"figure 7", number("character", 7)},
      {"outfit 0", number("cloth", 0)},
      {"outfit 5", number("cloth", 5)},
      {"row 30", number("tileY", 30)},
      {"column -1", number("tileX", -1)},
      {"column 60", number("tileX", 60)},
      {"no such area", number("building", 500)},
      {"an area without an inside", number("building", BFERRY)},
      {"no such previous area", number("previousBuilding", 0)},
      {"a figure that is missing", stored("Player", [](LocalStore& s) { s.remove("character"); })},
      {"a number held as text", stored("Player", [](LocalStore& s) { s.setString("hour", "9"); })},
      {"a list held as a number", stored("Item", [](LocalStore& s) { s.setInt("foodType", 3); })},
      {"money that is not a number", stored("Player", [](LocalStore& s) { s.setString("duePay", "12abc"); })},
      {"a money list with a gap", stored("Player", [](LocalStore& s) { s.setString("moneyValue", "1,,3"); })},
      {"a format from a newer game", stored("Player", [](LocalStore& s) { s.setInt("saveFormat", 99); })},
      {"halves of different formats", stored("Item", [](LocalStore& s) { s.remove("saveFormat"); })},
      {"a shift flag held as a number", stored("Player", [](LocalStore& s) { s.setInt("workBreak", 1); })},
      {"Player file cut short", file("Player.json", [](const std::string& b) { return b.substr(0, b.size() / 2); })},
      {"Item file cut short", file("Item.json", [](const std::string& b) { return b.substr(0, 40); })},
      {"Item file of noise", file("Item.json", [](const std::string&) { return std::string("\x01\xff{]", 4); })},
      {"Player file empty", file("Player.json", [](const std::string&) { return std::string(); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveGame(1, 1);
    c.damage(storesDir());
    // With no save before it to offer, the slot can only say it is damaged.
    std::filesystem::remove(storesDir() + "/Player.json.bak");
    std::filesystem::remove(storesDir() + "/Item.json.bak");

    SecondGame second(dataDir());
    // The texts have to be loaded before the query, because the name shown for a damaged slot is
    // the slotDamaged message.
    second->loadUITextXMLData(shippedUIText());
    second->panel = LOADGAMEPANEL;
    second->querySaveSlot();
    EXPECT_TRUE(second->saveSlot1OK);
    EXPECT_TRUE(second->slotSummaries[0].used);
    EXPECT_TRUE(second->slotSummaries[0].damaged);
    // queryUIText leaves its answer in tempString1. Clearing it first and checking that it is
    // filled keeps two empty strings from passing as a match.
    second->tempString1.clear();
    second->queryUIText("slotDamaged");
    EXPECT_FALSE(second->tempString1.empty());
    EXPECT_EQ(second->slotSummaries[0].name, second->tempString1);

    // The game in memory is what it was.
    second->setPlayerData(1);
    // This name exists only in memory, so finding it afterwards proves that the refused load
    // changed nothing. The load must therefore judge the slot before it writes to the records, the
    // marker or the target.
    second->myPlayer->playerName = "Still here";
    const Player before = *second->myPlayer;
    const Item beforeItems = *second->myItem;
    second->tempString5 = "kept";
    second->currentTarget = 7;
    second->currentSaveSlot = 1;
    second->loadGameNow();
    EXPECT_TRUE(second->lastLoadFailed);
    expectSameGame(*second->myPlayer, *second->myItem, before, beforeItems);
    EXPECT_EQ(second->tempString5, "kept");
    EXPECT_EQ(second->currentTarget, 7);
    EXPECT_EQ(second->panel, LOADGAMEPANEL);

    // Saving over it makes it a slot like any other.
    fillGame(*second->myPlayer, *second->myItem, 2);
    const Player resaved = *second->myPlayer;
    second->saveGameNow();
    ASSERT_FALSE(second->lastSaveFailed);
    // A save that goes through switches to the dashboard, so the load panel has to be set again
    // before the query.
    second->panel = LOADGAMEPANEL;
    second->querySaveSlot();
    EXPECT_FALSE(second->slotSummaries[0].damaged);
    second->loadGameNow();
    EXPECT_FALSE(second->lastLoadFailed);
    EXPECT_EQ(second->myPlayer->playerName, resaved.playerName);
  }
}

TEST_F(SavedGameTest, EmptyAndInvalidSlotsLoadNothing) {
  game_->setPlayerData(2);
  const Player before = *game_->myPlayer;
  // Slot 1 is a valid number with nothing saved in it; 0, 4 and -3 are no slots at all. All four
  // must fail alike and leave the game in memory as it was.
  for (const int slot : {0, 1, 4, -3}) {
    SCOPED_TRACE(slot);
    game_->currentSaveSlot = slot;
    game_->tempString5.clear();
    game_->loadGameNow();
    EXPECT_TRUE(game_->lastLoadFailed);
    EXPECT_EQ(game_->tempString5, "");
    EXPECT_EQ(game_->myPlayer->playerName, before.playerName);
    EXPECT_EQ(game_->myPlayer->moneyValue, before.moneyValue);
  }
  for (const int slot : {0, 4}) {
    game_->currentSaveSlot = slot;
    game_->saveGameNow();
    EXPECT_TRUE(game_->lastSaveFailed);
  }
  // Player.json must be missing because a load from the empty slot 1 may not create it, the other
  // two because a refused save may not leave files behind.
  for (const char* name : {"Player.json", "Player0.json", "Player4.json"})
    EXPECT_FALSE(std::filesystem::exists(storesDir() + "/" + name)) << name;
}

// --- Failed writes -------------------------------------------------------------

TEST_F(SavedGameTest, AFailedWriteIsReportedAndKeepsTheOldGame) {
  namespace files = store_files;
  // Each entry blocks a different file that the paired write needs: the two temporary files, the
  // journal and the backup. The last one gets a folder inside it, so the blocking folder is not
  // empty and a plain remove cannot clear it away.
  const std::string blockers[] = {files::pairTempFile("Player2"), files::pairTempFile("Item2"),
                                  files::journalFile("Player2", "Item2"), files::backupFile("Item2") + "/x"};
  for (const std::string& blocker : blockers) {
    SCOPED_TRACE(blocker);
    saveGame(2, 1);
    const Player saved = *game_->myPlayer;
    const Item savedItems = *game_->myItem;
    const std::string oldFiles = readBytes(storesDir() + "/Player2.json") + readBytes(storesDir() + "/Item2.json");
    // The name of a file the save must write is taken by a folder.
    const std::string taken = storesDir() + "/" + std::filesystem::path(blocker).begin()->string();
    // An earlier save may have left a real file under this name, and a folder cannot be created
    // where a file stands.
    std::filesystem::remove(taken);
    std::filesystem::create_directories(storesDir() + "/" + blocker);

    fillGame(*game_->myPlayer, *game_->myItem, 2);
    // The status line shows the saveFailed message, so the texts must be loaded before the save is
    // tried.
    game_->loadUITextXMLData(shippedUIText());
    auto screen = std::make_shared<DisplayObject>();
    auto status = std::make_shared<TextField>();
    status->name = "statusText";
    screen->addChild(status);
    game_->saveGamePanel = screen;
    game_->panel = SAVEGAMEPANEL;
    game_->tempString5 = "gameSaved";  // left by an earlier save the dashboard has not shown yet
    game_->currentTarget = 2;
    game_->currentSaveSlot = 2;
    game_->saveGameNow();
    EXPECT_TRUE(game_->lastSaveFailed);
    EXPECT_NE(game_->tempString5, "gameSaved");
    EXPECT_EQ(game_->panel, SAVEGAMEPANEL);  // play does not resume as if saved
    EXPECT_EQ(game_->currentTarget, 2);
    EXPECT_EQ(game_->saveGamePanel, screen);  // the screen stays up and says why
    game_->tempString1.clear();
    game_->queryUIText("saveFailed");
    EXPECT_FALSE(game_->tempString1.empty());
    EXPECT_EQ(status->text(), game_->tempString1);
    EXPECT_EQ(readBytes(storesDir() + "/Player2.json") + readBytes(storesDir() + "/Item2.json"), oldFiles);

    // This run still sees the old game in the slot, as the disk has it.
    game_->querySaveSlot();
    EXPECT_EQ(game_->slotSummaries[1].name, saved.playerName + " (Gainwright)");
    // Clears the blocking folder with whatever is in it. The new run then opens the slot with
    // nothing in the way and must still find the old game, not parts of the failed save.
    std::filesystem::remove_all(taken);
    SecondGame second(dataDir());
    second->currentSaveSlot = 2;
    second->loadGameNow();
    ASSERT_FALSE(second->lastLoadFailed);
    expectSameGame(*second->myPlayer, *second->myItem, saved, savedItems);

    // Once the disk is back, the same save goes through.
    const Player retried = *game_->myPlayer;
    game_->saveGameNow();
    EXPECT_FALSE(game_->lastSaveFailed);
    EXPECT_EQ(game_->tempString5, "gameSaved");
    // A third run reads the retried game from disk, because the marker alone would not show that
    // the files were replaced.
    SecondGame third(dataDir());
    third->currentSaveSlot = 2;
    third->loadGameNow();
    EXPECT_EQ(third->myPlayer->playerName, retried.playerName);
    EXPECT_EQ(third->myPlayer->moneyValue, retried.moneyValue);
  }
}

}  // namespace
}  // namespace sv::saved_game_test

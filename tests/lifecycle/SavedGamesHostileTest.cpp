// Slots that a player edited by hand, a disk that damaged them, and what the
// slot screens may and may not do to the game while they only look.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../platform/store/StoreTestFolder.h"
#include "SavedGameFixture.h"
#include "lifecycle/SavedRanges.h"
#include "platform/core/Log.h"

namespace sv::saved_game_test {
namespace {

using storetest::readBytes;
using storetest::writeBytes;

std::string shippedUIText() { return readBytes(std::string(SOLVANE_ASSETS) + "/xml/UIText.xml"); }

// Every loaded field within the bounds a load keeps.
void expectWithinBounds(const Player& p, const Item& it) {
  auto check = [](const auto& field, const auto& record, const char* owner) {
    if (field.kind == FieldKind::Bool || field.kind == FieldKind::String) return;
    const auto [low, high] = saved_ranges::boundsOf(field.name, field.kind);
    for (const std::int64_t v : valuesOf(field.cref(record))) {
      EXPECT_GE(v, low) << owner << "." << field.name;
      EXPECT_LE(v, high) << owner << "." << field.name;
    }
  };
  for (const auto& field : playerFields()) check(field, p, "Player");
  for (const auto& field : itemFields()) check(field, it, "Item");
}

TEST_F(SavedGameTest, LookingAtSlotsThatLackKeysChangesNothingInTheGame) {
  saveGame(1, 1);
  {
    StoreFolder folder(storesDir());
    LocalStore& player = folder.open("Player");
    LocalStore& items = folder.open("Item");
    for (const char* key : {"hour", "HP", "moneyValue"}) player.remove(key);
    for (const char* key : {"trashType", "trashBuilding", "mushroomType", "mushroomSector"}) items.remove(key);
    ASSERT_TRUE(folder.flushTogether(player, items));
  }
  SecondGame second(dataDir());
  second->setPlayerData(2);
  second->i = 41;
  second->j = 42;
  const Player before = *second->myPlayer;
  const Item beforeItems = *second->myItem;
  Random draws = second.runtime->random;
  for (const int screen : {LOADGAMEPANEL, SAVEGAMEPANEL}) {
    second->panel = screen;
    second->querySaveSlot();
  }
  EXPECT_TRUE(second->slotSummaries[0].used);
  EXPECT_FALSE(second->slotSummaries[0].damaged);
  EXPECT_EQ(second->i, 41);
  EXPECT_EQ(second->j, 42);
  EXPECT_EQ(draws.next(), second.runtime->random.next()) << "the slot screens rolled the game's dice";
  expectSameGame(*second->myPlayer, *second->myItem, before, beforeItems);

  // Loading it fills the gaps with the fixed new-game tables, rolling nothing.
  second->currentSaveSlot = 1;
  second->loadGameNow();
  ASSERT_FALSE(second->lastLoadFailed);
  EXPECT_EQ(second->myPlayer->hour, 9);
  EXPECT_EQ(second->myItem->trashBuilding[0], BFASTFOODSTAR);
  EXPECT_EQ(second->myItem->trashType, Item::Bins{});
  EXPECT_EQ(second->myItem->mushroomType, Item::Spots{});
  EXPECT_EQ(second->i, 41);
}

TEST_F(SavedGameTest, ADamagedSlotStaysShownAsDamagedUntilSavedOver) {
  saveGame(1, 1);  // the slot's first save: there is nothing before it to offer
  writeBytes(storesDir() + "/Player.json", "{\"format\":1,\"val");
  for (int run = 1; run <= 2; ++run) {  // the run that finds the damage, and the next
    SCOPED_TRACE(run);
    SecondGame second(dataDir());
    second->loadUITextXMLData(shippedUIText());
    second->panel = LOADGAMEPANEL;
    second->querySaveSlot();
    EXPECT_TRUE(second->saveSlot1OK);
    EXPECT_TRUE(second->slotSummaries[0].damaged);
    EXPECT_NE(second->slotSummaries[0].name.find("damaged"), std::string::npos) << second->slotSummaries[0].name;
    second->currentSaveSlot = 1;
    second->loadGameNow();
    EXPECT_TRUE(second->lastLoadFailed);
  }
  SecondGame third(dataDir());
  fillGame(*third->myPlayer, *third->myItem, 2);
  third->currentSaveSlot = 1;
  third->saveGameNow();
  ASSERT_FALSE(third->lastSaveFailed);
  SecondGame fourth(dataDir());
  fourth->panel = LOADGAMEPANEL;
  fourth->querySaveSlot();
  EXPECT_TRUE(fourth->slotSummaries[0].used);
  EXPECT_FALSE(fourth->slotSummaries[0].damaged);
}

TEST_F(SavedGameTest, ADamagedSlotOffersTheSaveBeforeIt) {
  const std::function<void(const std::string&)> damages[] = {
      [](const std::string& stores) { writeBytes(stores + "/Item.json", "noise"); },
      [](const std::string& stores) {
        StoreFolder folder(stores);
        LocalStore& player = folder.open("Player");
        player.setInt("hour", 31);  // reads, but is no time of day
        ASSERT_TRUE(player.flush());
        // That write kept the good copy as the backup; put the one of the save before back.
        std::filesystem::copy_file(stores + "/Player.before", stores + "/Player.json.bak",
                                   std::filesystem::copy_options::overwrite_existing);
      },
  };
  for (const auto& damage : damages) {
    for (const auto& entry : std::filesystem::directory_iterator(storesDir())) std::filesystem::remove_all(entry);
    saveGame(1, 1);
    const Player first = *game_->myPlayer;
    const Item firstItems = *game_->myItem;
    saveGame(1, 2);
    std::filesystem::copy_file(storesDir() + "/Player.json.bak", storesDir() + "/Player.before");
    damage(storesDir());
    for (int run = 1; run <= 2; ++run) {
      SCOPED_TRACE(run);
      SecondGame second(dataDir());
      second->loadUITextXMLData(shippedUIText());
      second->panel = LOADGAMEPANEL;
      second->querySaveSlot();
      const auto& summary = second->slotSummaries[0];
      EXPECT_TRUE(summary.used);
      EXPECT_FALSE(summary.damaged);
      EXPECT_TRUE(summary.previous);
      second->tempString1.clear();
      second->queryUIText("slotPrevious");
      ASSERT_FALSE(second->tempString1.empty());
      EXPECT_EQ(summary.name, first.playerName + " (Gainwright)\n" + second->tempString1);
      second->currentSaveSlot = 1;
      second->loadGameNow();
      ASSERT_FALSE(second->lastLoadFailed);
      expectSameGame(*second->myPlayer, *second->myItem, first, firstItems);
    }
  }
}

TEST_F(SavedGameTest, ValuesNoGameReachesAreBroughtWithinBounds) {
  saveGame(1, 1);
  {
    StoreFolder folder(storesDir());
    LocalStore& player = folder.open("Player");
    player.setString("moneyValue", "9223372036854775807,9223372036854775807,-9223372036854775808");
    player.setInt("hunger", std::numeric_limits<std::int32_t>::min());
    player.setInt("chemPeriod", std::numeric_limits<std::int32_t>::min());
    player.setInt("endurance", 0);
    ASSERT_TRUE(player.flush());
  }
  SecondGame second(dataDir());
  second->currentSaveSlot = 1;
  log::Capture capture;
  second->loadGameNow();
  ASSERT_FALSE(second->lastLoadFailed);
  EXPECT_TRUE(capture.contains("brought within bounds: endurance, hunger, chemPeriod, moneyValue")) << capture.text();
  const Player& p = *second->myPlayer;
  EXPECT_EQ(p.moneyValue[0], 1'000'000'000'000'000);
  EXPECT_EQ(p.moneyValue[2], -1'000'000'000'000'000);
  EXPECT_EQ(p.hunger, 0);
  EXPECT_EQ(p.chemPeriod, 0);
  EXPECT_EQ(p.endurance, 1);
  expectWithinBounds(p, *second->myItem);
}

// Every saved key at the ends of what its kind can hold, then a little play
// across a new month: the load refuses the slot or keeps every value in
// bounds, and the rules run on it without a fault (the sanitizer build
// reports any overflow on the way). The sweep runs on the slot as saved, and
// again as older games left it, without keys a later version added: those
// are filled with new-game values, and none of the swept values may reach
// the sums that make them. The slot is changed in the stores in memory,
// which is what a load reads, so the sweep needs no disk.
TEST_F(SavedGameTest, EveryKeyAtItsExtremesLoadsSafelyAndPlays) {
  constexpr std::int32_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHigh = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::string> moneyTexts = {"9223372036854775807", "-9223372036854775808", "-1"};
  saveGame(1, 1);
  LocalStore& players = game_->runtime.stores.open("Player");
  LocalStore& items = game_->runtime.stores.open("Item");
  // Just before a new day, week and month, so the calendar's rules run too.
  players.setInt("day", 7);
  players.setInt("hour", 23);
  players.setInt("minute", 30);
  int refused = 0, loaded = 0;
  auto sweep = [&](LocalStore& store, auto fields) {
    for (const auto& field : fields) {
      const std::string key(field.name);
      const auto oldInt = store.getInt(key);
      const auto oldText = store.getString(key);
      const auto oldFlag = store.getBool(key);
      const auto oldList = store.getIntList(key);
      for (int extreme = 0; extreme < 3; ++extreme) {
        SCOPED_TRACE(store.name() + "." + key + " extreme " + std::to_string(extreme));
        const std::int32_t n = extreme == 0 ? kLow : extreme == 1 ? kHigh : -1;
        const std::string& money = moneyTexts[static_cast<std::size_t>(extreme)];
        switch (field.kind) {
          case FieldKind::Int:
            store.setInt(key, n);
            break;
          case FieldKind::Int64:
            store.setString(key, money);
            break;
          case FieldKind::Bool:
            store.setBool(key, extreme == 1);
            break;
          case FieldKind::String:
            store.setString(key, std::string(extreme == 1 ? 5000 : 0, 'x'));
            break;
          case FieldKind::IntArray:
            store.setIntList(key, std::vector<std::int32_t>(field.length, n));
            break;
          case FieldKind::Int64Array: {
            std::string text;
            for (std::size_t e = 0; e < field.length; ++e) text += (e ? "," : "") + money;
            store.setString(key, text);
            break;
          }
          case FieldKind::IntList:
            store.setIntList(key, {n, n});
            break;
        }
        game_->currentSaveSlot = 1;
        game_->loadGameNow();
        if (game_->lastLoadFailed) {
          ++refused;
          continue;
        }
        ++loaded;
        expectWithinBounds(*game_->myPlayer, *game_->myItem);
        for (int slice = 0; slice < 6; ++slice) {
          game_->advanceTime(TIMESLICE);
          game_->deductEnergy();
          game_->deductHunger();
          game_->deductHygiene();
          game_->deductEnergyWalk();
          game_->deductHungerWalk();
          game_->deductHygieneWalk();
        }
      }
      store.remove(key);  // a key the slot lacked goes back to lacking it
      if (oldInt) store.setInt(key, *oldInt);
      if (oldText) store.setString(key, *oldText);
      if (oldFlag) store.setBool(key, *oldFlag);
      if (oldList) store.setIntList(key, *oldList);
    }
  };
  // Each row lacks what the row before it lacked, and more.
  const struct {
    const char* what;
    std::vector<std::string> playerKeys, itemKeys;
  } slots[] = {
      {"as saved", {}, {}},
      {"saved before the errand had a key", {"errandHook"}, {}},
      {"lacking keys of each record", {"HP", "gender"}, {"stoveType"}},
  };
  for (const auto& slot : slots) {
    SCOPED_TRACE(slot.what);
    for (const std::string& key : slot.playerKeys) players.remove(key);
    for (const std::string& key : slot.itemKeys) items.remove(key);
    sweep(players, playerFields());
    sweep(items, itemFields());
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace sv::saved_game_test

// The save screen: which slot is lit, Right over all three, saving into an
// empty slot or the game's own, the overwrite question, and a failed write.
#include <cerrno>
#include <set>
#include <string>

#include "../platform/store/StoreTestFolder.h"
#include "LoadScreenFixture.h"
#include "platform/store/StoreFiles.h"

namespace sv::slot_screen_test {
namespace {

TEST_F(SlotScreenTest, SavingIntoAnEmptySlotAsksNothingAndResumesPlay) {
  seedSlot(1, SeedGame{"Older"});
  bootToMenu();
  openSaveScreenInANewGame();
  EXPECT_EQ(text(screen(), "titleText"), menu_test::shippedJobText("saveGameID"));
  EXPECT_EQ(text(screen(), "statusText"), menu_test::shippedJobText("saveMessage"));
  EXPECT_EQ(text(screen(), "name1Text"), "Older (Gainwright)");
  // After a new game slot 1 is lit; Right visits the empty slots too.
  EXPECT_EQ(litSlots(), std::vector<int>{1});
  key(key::Right);
  EXPECT_EQ(litSlots(), std::vector<int>{2});
  const double canvas = canvasY();
  game_->myPlayer->playerName = "Nova";
  game_->currentTarget = 7;
  key(key::Enter);
  EXPECT_FALSE(game_->confirmPanel) << "an empty slot is written at once";
  EXPECT_FALSE(game_->saveGamePanel);
  EXPECT_EQ(storedName(2), "Nova");
  EXPECT_EQ(storedName(1), "Older");
  EXPECT_EQ(game_->currentSaveSlot, 2);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(canvasY(), canvas + 80);
  ASSERT_TRUE(runUntil([&] { return onDashboard(); }));
  EXPECT_EQ(text(game_->dashboardPanel.get(), "statusText"), uiText("gameSaved"));
}

struct OwnSlotCase {
  const char* name;
  int ownSlot;
  std::vector<int> litAfterRights;
};

class SaveScreenOwnSlot : public SlotScreenTest, public ::testing::WithParamInterface<OwnSlotCase> {};

TEST_P(SaveScreenOwnSlot, OpensOnTheGamesOwnSlotAndSavesThereWithoutAsking) {
  const OwnSlotCase& c = GetParam();
  for (int n = 1; n <= 3; ++n) seedSlot(n, SeedGame{"Seed" + std::to_string(n)});
  bootToMenu();
  startNewGame();
  game_->currentSaveSlot = c.ownSlot;  // as after loading or saving that slot
  key(key::Home);
  runMs(600);
  click(4);
  runMs(600);
  for (int lit : c.litAfterRights) {
    EXPECT_EQ(litSlots(), std::vector<int>{lit});
    key(key::Right);
  }
  game_->myPlayer->playerName = "Mine";
  clickSlot(c.ownSlot);
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_EQ(storedName(c.ownSlot), "Mine");
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveScreenOwnSlot,
                         ::testing::Values(OwnSlotCase{"Slot1", 1, {1, 2, 3, 1}}, OwnSlotCase{"Slot2", 2, {2, 3, 1}},
                                           OwnSlotCase{"Slot3", 3, {3, 1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotScreenTest, AnotherGamesSlotAsksFirstAndCancelKeepsIt) {
  seedSlot(1, SeedGame{"Older"});
  bootToMenu();
  openSaveScreenInANewGame();
  game_->myPlayer->playerName = "Nova";
  key(key::Enter);  // slot 1 is lit and holds another game
  ASSERT_TRUE(game_->confirmPanel);
  EXPECT_EQ(game_->panel, CONFIRMPANEL);
  EXPECT_EQ(game_->currentTarget, 1);
  EXPECT_EQ(game_->saveSlotID, 1);
  EXPECT_TRUE(game_->saveGamePanel) << "the save screen stays beneath";
  runMs(600);
  EXPECT_EQ(text(game_->confirmPanel.get(), "titleText"), longText("saveTitle"));
  EXPECT_EQ(text(game_->confirmPanel.get(), "descriptionText"), longText("saveDesc"));
  clickAt("confirmPanel.cancelButton");
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_EQ(game_->panel, SAVEGAMEPANEL);
  EXPECT_EQ(storedName(1), "Older");
  EXPECT_EQ(game_->currentSaveSlot, 0);
  EXPECT_EQ(game_->currentTarget, 0);
  // The keyboard has its highlight back: Right moves on from slot 1.
  EXPECT_EQ(litSlots(), std::vector<int>{1});
  key(key::Right);
  EXPECT_EQ(litSlots(), std::vector<int>{2});
  // Asked again, yes overwrites it and makes it the game's own slot.
  clickSlot(1);
  runMs(600);
  clickAt("confirmPanel.OKButton");
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_FALSE(game_->saveGamePanel);
  EXPECT_EQ(storedName(1), "Nova");
  EXPECT_EQ(game_->currentSaveSlot, 1);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

// A slot the disk would not read this run holds a game all the same: it is
// not shown as empty, and its file is replaced only after a yes, becoming
// the slot's previous save.
TEST_F(SlotScreenTest, AnUnreadableSlotIsSavedOverOnlyAfterAYes) {
  seedUnreadableSlot(1);
  const fs::path file = storesDir() / "Player.json";
  const std::string before = storetest::readBytes(file.string());
  bootToMenu();
  openSaveScreenInANewGame();
  EXPECT_EQ(text(screen(), "name1Text"), uiText("slotUnreadable"));
  EXPECT_FALSE(screen()->child("empty1Text").visible);
  game_->myPlayer->playerName = "Nova";
  key(key::Enter);  // slot 1 is lit
  ASSERT_TRUE(game_->confirmPanel) << "asked, as over any other game";
  runMs(600);
  EXPECT_EQ(text(game_->confirmPanel.get(), "titleText"), longText("saveTitle"));
  clickAt("confirmPanel.cancelButton");
  EXPECT_EQ(game_->panel, SAVEGAMEPANEL);
  EXPECT_EQ(storetest::readBytes(file.string()), before);

  // Without the question the save is refused, and says so.
  game_->currentSaveSlot = 1;
  game_->saveGameNow();
  EXPECT_TRUE(game_->lastSaveFailed);
  EXPECT_EQ(text(screen(), "statusText"), uiText("saveFailed"));
  EXPECT_EQ(storetest::readBytes(file.string()), before);
  game_->currentSaveSlot = 0;

  clickSlot(1);
  runMs(600);
  clickAt("confirmPanel.OKButton");
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(game_->currentSaveSlot, 1);
  EXPECT_FALSE(game_->saveOverAgreed);
  EXPECT_EQ(storedName(1), "Nova");
  EXPECT_EQ(storetest::readBytes(file.string() + ".bak"), before);
}

TEST_F(SlotScreenTest, SpaceAndTheCloseButtonGoBackWithoutSaving) {
  bootToMenu();
  openSaveScreenInANewGame();
  const double canvas = canvasY();
  key(key::Space);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_FALSE(game_->saveGamePanel);
  runMs(600);
  click(4);
  runMs(600);
  clickAt("saveGamePanel.closeButton");
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(canvasY(), canvas);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(storedName(n), "<empty>");
}

// The file a save must write is taken by a folder, so the write fails.
void blockSlot(const fs::path& stores, int slot) {
  const std::string player = slot == 1 ? "Player" : "Player" + std::to_string(slot);
  fs::create_directories(stores / store_files::pairTempFile(player) / "x");
}

TEST_F(SlotScreenTest, AFailedWriteKeepsTheScreenUpAndTheSlotItsGame) {
  seedSlot(1, SeedGame{"Older"});
  bootToMenu();
  openSaveScreenInANewGame();
  game_->myPlayer->playerName = "Nova";
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "after the question" : "an empty slot");
    const int slot = asked ? 1 : 2;
    blockSlot(storesDir(), slot);
    if (asked) {
      clickSlot(1);
      runMs(600);
      key(key::Enter);
    } else {
      clickSlot(2);
    }
    EXPECT_FALSE(game_->confirmPanel);
    EXPECT_EQ(game_->panel, SAVEGAMEPANEL);
    ASSERT_TRUE(game_->saveGamePanel);
    EXPECT_EQ(text(screen(), "statusText"), uiText("saveFailed"));
    EXPECT_NE(game_->tempString5, "gameSaved");
    EXPECT_EQ(game_->currentSaveSlot, 0) << "the game still has no slot of its own";
    EXPECT_EQ(game_->currentTarget, 0);
    EXPECT_EQ(storedName(slot), asked ? "Older" : "<empty>");
    EXPECT_EQ(litSlots(), std::vector<int>{1});
    fs::remove_all(storesDir() / store_files::pairTempFile(slot == 1 ? "Player" : "Player2"));
  }
  // With the disk back, the same screen saves.
  key(key::Right);
  key(key::Enter);
  EXPECT_EQ(storedName(2), "Nova");
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

// What stopped a save is what the player reads, for each cause is mended its
// own way: the disk fails the write at the step it would, on either half of
// the slot or the save's journal, and the screen stays up with the slot as it was.
TEST_F(SlotScreenTest, AFailedSaveNamesItsCause) {
  using store_files::WriteStep;
  const std::string player = store_files::pairTempFile("Player2"), item = store_files::pairTempFile("Item2");
  const std::string journal = store_files::journalFile("Player2", "Item2");
  const struct {
    const char* what;
    std::string file;
    int error;
    WriteStep step;
    const char* text;
  } causes[] = {
      {"a read-only disk", player, EROFS, WriteStep::Create, "saveFailedReadOnly"},
      {"no permission", player, EACCES, WriteStep::Create, "saveFailedNoPermission"},
      {"an operation not permitted", item, EPERM, WriteStep::Create, "saveFailedNoPermission"},
      {"a full disk", item, ENOSPC, WriteStep::Write, "saveFailedNoRoom"},
      {"a full quota", player, EDQUOT, WriteStep::Sync, "saveFailedNoRoom"},
      {"a disk error on a record", player, EIO, WriteStep::Write, "saveFailedDiskError"},
      {"a disk error on the journal", journal, EIO, WriteStep::Sync, "saveFailedDiskError"},
      {"no file handle left", player, EMFILE, WriteStep::Create, "saveFailed"},
  };
  bootToMenu();
  openSaveScreenInANewGame();
  game_->myPlayer->playerName = "Nova";
  std::set<std::string> shown;
  for (const auto& c : causes) {
    SCOPED_TRACE(c.what);
    store_files::failWritesOf(c.file, 1, c.error, c.step);
    clickSlot(2);
    EXPECT_EQ(game_->panel, SAVEGAMEPANEL);
    ASSERT_TRUE(game_->saveGamePanel);
    EXPECT_TRUE(game_->lastSaveFailed);
    const std::string said = text(screen(), "statusText");
    EXPECT_EQ(said, uiText(c.text));
    shown.insert(said);
    EXPECT_EQ(storedName(2), "<empty>");
    EXPECT_EQ(game_->currentSaveSlot, 0);
    EXPECT_FALSE(fs::exists(storesDir() / player));
    EXPECT_FALSE(fs::exists(storesDir() / journal));
  }
  EXPECT_EQ(shown.size(), 5u) << "each cause reads its own way";
  // The disk mended, the same screen saves.
  clickSlot(2);
  EXPECT_EQ(storedName(2), "Nova");
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

// Slot 1's last save was killed between its renames in an earlier run (its
// Player file new, its Item file old, the new Item waiting beside them), and
// this start cannot open that save's journal: the slot shows "could not be
// read just now". The player saves a new game over it, and the disk may
// refuse a step: whatever it does, the screen says what happened and the
// next start finds one game whole, never the new Player with the old Item.
TEST_F(SlotScreenTest, SavingOverASlotWhoseLastSaveIsUnsettledNeverMixesIt) {
  namespace files = store_files;
  enum class Told { Saved, SavedLater, Failed, Unsettled };
  const struct Case {
    const char* what;
    bool unsettled;  // else slot 1 holds a plain game, as saved
    std::vector<storetest::DiskFault> faults;
    bool journalUnreadAgain;
    Told told;
    const char* loads;  // the name the next start loads from slot 1
  } cases[] = {
      {"the save goes through", true, {}, false, Told::Saved, "Nova"},
      {"the Player half finds no room", true, {{files::Step::Create, "Player.json.pair.tmp", ENOSPC}}, false,
       Told::Failed, "Newer"},
      {"the journal still cannot be read", true, {}, true, Told::Unsettled, "Newer"},
      {"the second rename and putting the first back both fail",
       false,
       {{files::Step::Rename, "Item.json.pair.tmp", EIO}, {files::Step::Rename, "Player.json.bak", EIO}},
       false,
       Told::SavedLater,
       "Nova"},
  };
  const int oldWeight = 5, newWeight = 11;
  struct DiskBackAfter {
    ~DiskBackAfter() { files::setStepHook({}); }
  } diskBackAfter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(storesDir());
    seedSlot(1, SeedGame{.name = "Older", .edit = [&](Player&, Item& it) { it.stoveWeight[0] = oldWeight; }});
    const std::string journal = files::journalFile("Player", "Item");
    if (c.unsettled) {
      seedSlot(2, SeedGame{.name = "Newer", .edit = [&](Player&, Item& it) { it.stoveWeight[0] = newWeight; }});
      const fs::path stores = storesDir();
      const std::string newPlayer = storetest::readBytes((stores / "Player2.json").string());
      const std::string newItem = storetest::readBytes((stores / "Item2.json").string());
      fs::copy_file(stores / "Player.json", stores / "Player.json.bak", fs::copy_options::overwrite_existing);
      fs::copy_file(stores / "Item.json", stores / "Item.json.bak", fs::copy_options::overwrite_existing);
      storetest::writeBytes((stores / "Player.json").string(), newPlayer);
      storetest::writeBytes((stores / files::pairTempFile("Item")).string(), newItem);
      storetest::writeBytes(
          (stores / journal).string(),
          files::journalText(
              {{files::pairTempFile("Player"), "Player.json", newPlayer.size(), files::contentHash(newPlayer)},
               {files::pairTempFile("Item"), "Item.json", newItem.size(), files::contentHash(newItem)}}));
      files::failReadsOf(journal, 1, EIO);
    }
    bootToMenu();
    openSaveScreenInANewGame();
    if (c.unsettled) {
      EXPECT_EQ(text(screen(), "name1Text"), uiText("slotUnreadable"));
    }
    game_->myPlayer->playerName = "Nova";
    game_->myItem->stoveWeight[0] = 23;
    key(key::Enter);  // slot 1 is lit, and holds a game: asked first
    ASSERT_TRUE(game_->confirmPanel);
    runMs(600);
    if (c.journalUnreadAgain) files::failReadsOf(journal, 1, EIO);
    storetest::failSteps(c.faults);
    key(key::Enter);
    files::setStepHook({});
    if (c.told == Told::Saved || c.told == Told::SavedLater) {
      EXPECT_FALSE(game_->lastSaveFailed);
      ASSERT_TRUE(runUntil([&] { return onDashboard(); }));
      EXPECT_EQ(status(), uiText(c.told == Told::Saved ? "gameSaved" : "gameSavedLater"));
    } else {
      EXPECT_TRUE(game_->lastSaveFailed);
      EXPECT_EQ(game_->panel, SAVEGAMEPANEL) << "the screen stays up and says why";
      const std::string said = text(screen(), "statusText");
      if (c.told == Told::Unsettled) {
        EXPECT_EQ(said, uiText("saveUnsettled"));
      } else {
        EXPECT_NE(said, uiText("saveUnsettled"));
        EXPECT_NE(said, menu_test::shippedJobText("saveMessage"));
      }
    }
    // The run ends; the next one starts from what is on disk.
    game_.reset();
    runner_.reset();
    runtime_.reset();

    // The next start finds the slot whole, and the save before it whole too.
    saved_game_test::SecondGame next(dataDir());
    next->currentSaveSlot = 1;
    next->loadGameNow();
    ASSERT_FALSE(next->lastLoadFailed);
    const std::string loaded = next->myPlayer->playerName;
    EXPECT_EQ(loaded, c.loads);
    EXPECT_EQ(next->myItem->stoveWeight[0], loaded == "Nova" ? 23 : loaded == "Newer" ? newWeight : oldWeight)
        << "the Item half of " << loaded;
    StoreFolder folder(storesDir().string());
    const auto playerBefore = folder.readBackup("Player"), itemBefore = folder.readBackup("Item");
    if (playerBefore && itemBefore) {
      const std::string name = playerBefore->getString("playerName").value_or("");
      EXPECT_EQ(itemBefore->getIntList("stoveWeight").value_or(std::vector<std::int32_t>{-1}).at(0),
                name == "Newer" ? newWeight : oldWeight)
          << "the save before, " << name;
    }
  }
}

}  // namespace
}  // namespace sv::slot_screen_test

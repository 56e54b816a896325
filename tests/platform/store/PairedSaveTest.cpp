#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../../support/Sanitized.h"
#include "StoreTestFolder.h"
#include "platform/store/LocalStore.h"
#include "platform/store/StoreFiles.h"

namespace sv {
namespace {

namespace files = store_files;
using storetest::DiskFault;
using storetest::failSteps;
using storetest::listing;
using storetest::readBytes;
using storetest::writeBytes;

class PairedSaveTest : public storetest::StoreTest {
 protected:
  // One save slot at generation `gen`, flushed together; returns the folder's files.
  void saveSlot(const std::string& where, int gen) {
    StoreFolder folder(where);
    LocalStore& player = folder.open("Player");
    LocalStore& item = folder.open("Item");
    player.setInt("gen", gen);
    item.setInt("gen", gen);
    item.setIntList("sofas", {gen, gen + 1});
    ASSERT_TRUE(folder.flushTogether(player, item));
  }
  std::pair<std::optional<int>, std::optional<int>> generations() const {
    StoreFolder folder(dir);
    EXPECT_FALSE(folder.open("Player").wasDamaged());
    EXPECT_FALSE(folder.open("Item").wasDamaged());
    return {folder.open("Player").getInt("gen"), folder.open("Item").getInt("gen")};
  }
};

TEST_F(PairedSaveTest, SavesBothAndKeepsBothBackups) {
  saveSlot(dir, 1);
  saveSlot(dir, 2);
  EXPECT_EQ(generations(), std::pair(std::optional(2), std::optional(2)));
  EXPECT_EQ(StoreFolder(dir).open("Item").getIntList("sofas"), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(listing(dir), (std::set<std::string>{"Item.json", "Item.json.bak", "Player.json", "Player.json.bak"}));
  EXPECT_NE(readBytes(file("Player.json.bak")).find("\"v\":1"), std::string::npos);
  EXPECT_NE(readBytes(file("Item.json.bak")).find("\"v\":1"), std::string::npos);
}

TEST_F(PairedSaveTest, FailureLeavesBothOld) {
  const char* blockers[] = {"Player.json.pair.tmp", "Item.json.pair.tmp", "Player+Item.commit", "Item.json.bak/x"};
  for (const char* blocker : blockers) {
    SCOPED_TRACE(blocker);
    std::filesystem::remove_all(dir);
    saveSlot(dir, 1);
    const std::string oldPlayer = readBytes(file("Player.json"));
    const std::string oldItem = readBytes(file("Item.json"));
    {
      StoreFolder folder(dir);
      // Made after the opening, whose recovery removes a folder named like a temp file.
      std::filesystem::create_directories(file(blocker));
      LocalStore& player = folder.open("Player");
      LocalStore& item = folder.open("Item");
      player.setInt("gen", 2);
      item.setInt("gen", 2);
      log::Capture capture;
      EXPECT_FALSE(folder.flushTogether(player, item));
      EXPECT_TRUE(capture.contains("stores Player and Item: not saved"));
    }
    std::filesystem::remove_all(file(std::filesystem::path(blocker).begin()->string()));
    EXPECT_EQ(readBytes(file("Player.json")), oldPlayer);
    EXPECT_EQ(readBytes(file("Item.json")), oldItem);
    for (const std::string& name : listing(dir))
      EXPECT_FALSE(name.ends_with(".tmp") || name.ends_with(".commit")) << name;
  }
}

TEST_F(PairedSaveTest, RefusesStoresOfAnotherFolder) {
  StoreFolder here(dir), there(root + "/there");
  log::Capture capture;
  EXPECT_FALSE(here.flushTogether(here.open("Player"), there.open("Item")));
  EXPECT_TRUE(capture.contains("not both saved stores"));
  EXPECT_FALSE(std::filesystem::exists(file("Player.json")));
  LocalStore& same = here.open("Options");
  same.setInt("gen", 4);
  EXPECT_TRUE(here.flushTogether(same, same));  // one store: a plain save
  EXPECT_EQ(StoreFolder(dir).open("Options").getInt("gen"), 4);
}

// The folder a crash leaves behind, built by hand from real old and new files.
TEST_F(PairedSaveTest, OpeningTheFolderFinishesOrUndoesAnInterruptedSave) {
  const std::string oldDir = root + "/old", newDir = root + "/new";
  saveSlot(oldDir, 1);
  saveSlot(newDir, 2);
  const std::string oldPlayer = readBytes(oldDir + "/Player.json"), oldItem = readBytes(oldDir + "/Item.json");
  const std::string newPlayer = readBytes(newDir + "/Player.json"), newItem = readBytes(newDir + "/Item.json");
  const std::string journal = files::journalText(
      {{files::pairTempFile("Player"), "Player.json", newPlayer.size(), files::contentHash(newPlayer)},
       {files::pairTempFile("Item"), "Item.json", newItem.size(), files::contentHash(newItem)}});
  const std::string journalName = files::journalFile("Player", "Item");

  struct Case {
    const char* moment;
    std::string player, item, playerTemp, itemTemp, journal;  // empty: no such file
    int expectedGen;
    const char* logged;
  };
  const Case cases[] = {
      {"temps half written", oldPlayer, oldItem, newPlayer, newItem.substr(0, 9), "", 1, "removed unfinished save"},
      {"journal half written", oldPlayer, oldItem, newPlayer, newItem, journal.substr(0, journal.size() / 2), 1,
       "dropped unfinished paired save"},
      {"journal written", oldPlayer, oldItem, newPlayer, newItem, journal, 2, "finished interrupted paired save"},
      {"between the renames", newPlayer, oldItem, "", newItem, journal, 2, "finished interrupted paired save"},
      {"both renamed", newPlayer, newItem, "", "", journal, 2, ""},
      {"a temp torn under a whole journal", oldPlayer, oldItem, newPlayer, newItem.substr(1), journal, 1,
       "dropped unfinished paired save"},
      {"first save of the slot, between the renames", newPlayer, "", "", newItem, journal, 2,
       "finished interrupted paired save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::pair<std::string, std::string> state[] = {{"Player.json", c.player},
                                                         {"Item.json", c.item},
                                                         {files::pairTempFile("Player"), c.playerTemp},
                                                         {files::pairTempFile("Item"), c.itemTemp},
                                                         {journalName, c.journal}};
    for (const auto& [name, bytes] : state)
      if (!bytes.empty()) writeBytes(file(name), bytes);

    log::Capture capture;
    const auto [player, item] = generations();
    EXPECT_EQ(player, c.expectedGen);
    EXPECT_EQ(item, c.expectedGen);
    EXPECT_TRUE(capture.contains(c.logged)) << capture.text();
    for (const std::string& name : listing(dir))
      EXPECT_FALSE(name.ends_with(".tmp") || name.ends_with(".commit")) << name;
    if (c.expectedGen == 2 && !c.item.empty() && !c.itemTemp.empty()) {
      EXPECT_EQ(readBytes(file("Item.json.bak")), oldItem);  // finishing a rename keeps the old file too
    }
  }
}

// Every file of a folder, by name, with its bytes.
std::map<std::string, std::string> contents(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const std::string& name : listing(dir)) out[name] = readBytes(dir + "/" + name);
  return out;
}

class InterruptedSaveTest : public PairedSaveTest {
 protected:
  void TearDown() override { files::clearReadFaults(); }
  // The folder of a save killed between its renames: Player new, Item old.
  void killedBetweenTheRenames() {
    const std::string oldDir = root + "/old", newDir = root + "/new";
    saveSlot(oldDir, 1);
    saveSlot(newDir, 2);
    const std::string newPlayer = readBytes(newDir + "/Player.json"), newItem = readBytes(newDir + "/Item.json");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    writeBytes(file("Player.json"), newPlayer);
    writeBytes(file("Item.json"), readBytes(oldDir + "/Item.json"));
    writeBytes(file(files::pairTempFile("Item")), newItem);
    writeBytes(file(files::journalFile("Player", "Item")),
               files::journalText(
                   {{files::pairTempFile("Player"), "Player.json", newPlayer.size(), files::contentHash(newPlayer)},
                    {files::pairTempFile("Item"), "Item.json", newItem.size(), files::contentHash(newItem)}}));
  }
};

// A read that fails while the save is being finished says nothing about the
// files: the start leaves them all, shows the slot unreadable, and a later
// start finishes the save whole. So does a file listed a moment before that
// then will not open (gone, a folder on its path, a link in its place), and
// one that reads shorter than it is.
TEST_F(InterruptedSaveTest, AReadFailingDuringRecoveryLeavesItForALaterStart) {
  const char* const failing[] = {"Player+Item.commit", "Player.json", "Item.json.pair.tmp"};
  struct ReadFault {
    files::ReadStep step;
    int error;
  };
  std::vector<ReadFault> faults;
  for (const files::ReadStep step : {files::ReadStep::Open, files::ReadStep::Read})
    for (const int error : {EIO, ENOSPC, EACCES}) faults.push_back({step, error});
  for (const int error : {ENOENT, ENOTDIR, ELOOP}) faults.push_back({files::ReadStep::Open, error});
  faults.push_back({files::ReadStep::Short, 0});
  for (const char* name : failing) {
    for (const auto& [step, error] : faults) {
      {
        const char* stepName = step == files::ReadStep::Open ? "open" : step == files::ReadStep::Read ? "read" : "";
        SCOPED_TRACE(std::string(name) + (step == files::ReadStep::Short ? " reads short"
                                                                          : std::string(" fails at its ") + stepName +
                                                                                ": " + std::strerror(error)));
        killedBetweenTheRenames();
        const auto before = contents(dir);
        files::failReadsOf(name, 1, error, step);
        {
          log::Capture capture;
          StoreFolder folder(dir);
          LocalStore& player = folder.open("Player");
          LocalStore& item = folder.open("Item");
          EXPECT_TRUE(player.unreadable());
          EXPECT_TRUE(item.unreadable());
          EXPECT_TRUE(player.keys().empty());
          EXPECT_TRUE(item.keys().empty());
          EXPECT_FALSE(folder.flushTogether(player, item));
          EXPECT_TRUE(capture.contains("retried at the next start")) << capture.text();
        }
        EXPECT_EQ(contents(dir), before);
        EXPECT_EQ(generations(), std::pair(std::optional(2), std::optional(2)));
        for (const std::string& left : listing(dir))
          EXPECT_FALSE(left.ends_with(".tmp") || left.ends_with(".commit")) << left;
      }
    }
  }
}

// The player may save over a slot left unsettled: that save is the one the
// next start finds, not the older one its journal promised.
TEST_F(InterruptedSaveTest, ASaveOverAnUnsettledSlotWins) {
  killedBetweenTheRenames();
  files::failReadsOf("Player.json", 1, EIO);
  {
    StoreFolder folder(dir);
    LocalStore& player = folder.open("Player");
    LocalStore& item = folder.open("Item");
    player.allowWritingOverUnreadable(true);
    item.allowWritingOverUnreadable(true);
    player.setInt("gen", 3);
    item.setInt("gen", 3);
    ASSERT_TRUE(folder.flushTogether(player, item));
  }
  EXPECT_EQ(generations(), std::pair(std::optional(3), std::optional(3)));
}

// --- Saving over a slot whose last save is unsettled -------------------------

constexpr int kKilled = 3, kRanToTheEnd = 4;

using KillPoint = std::function<bool(files::Step step, const std::string& path)>;
using Killable = std::function<void(const std::function<void()>& arm)>;

// Runs `body` in a child process that dies, as a kill leaves it, just before
// the first store step `dies` picks once the body has called `arm`. True
// when it died there, false when it ran to the end first.
bool diesAt(const KillPoint& dies, const Killable& body) {
  const pid_t child = fork();
  if (child == 0) {
    log::setQuiet(true);
    body([&dies] {
      files::setStepHook([&dies](files::Step step, const std::string& path) {
        if (dies(step, path)) _exit(kKilled);
        return 0;
      });
    });
    _exit(kRanToTheEnd);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == kKilled || WEXITSTATUS(status) == kRanToTheEnd))
      << "the child failed on its own: " << status;
  return WIFEXITED(status) && WEXITSTATUS(status) == kKilled;
}

// Killed at its store step `at`, counted from 0.
bool killedAt(int at, const Killable& body) {
  int steps = 0;
  return diesAt([at, &steps](files::Step, const std::string&) { return steps++ == at; }, body);
}

// What came before the save over the slot.
enum class Before {
  KilledBeforeItsSecondRename,  // in an earlier run; this start cannot open its journal
  HalfSavedThisRun,             // its second rename and the undo both failed, earlier in this run
  Settled,                      // a plain slot
};

class UnsettledSlotTest : public PairedSaveTest {
 protected:
  void TearDown() override {
    files::setStepHook({});
    files::clearReadFaults();
  }

  static void stamp(LocalStore& player, LocalStore& item, int gen) {
    player.setInt("gen", gen);
    item.setInt("gen", gen);
    item.setIntList("sofas", {gen, gen + 1});
  }

  // Slot saved at generations 0 and 1, then, for an earlier run's kill,
  // generation 2 killed just before the rename of its Item half.
  void earlierRuns(Before before) {
    std::filesystem::remove_all(dir);
    saveSlot(dir, 0);
    saveSlot(dir, 1);
    if (before != Before::KilledBeforeItsSecondRename) return;
    const auto secondRename = [](files::Step step, const std::string& path) {
      return step == files::Step::Rename && path.ends_with("/Item.json.pair.tmp");
    };
    ASSERT_TRUE(diesAt(secondRename, [&](const std::function<void()>& arm) {
      arm();
      StoreFolder folder(dir);
      stamp(folder.open("Player"), folder.open("Item"), 2);
      folder.flushTogether(folder.open("Player"), folder.open("Item"));
    }));
    ASSERT_TRUE(files::exists(file(files::journalFile("Player", "Item"))));
  }

  // This run, up to the save over the slot: the start (which cannot open the
  // journal of a killed save) and, for a half save, that save of generation 2.
  std::unique_ptr<StoreFolder> thisRunBefore(Before before) {
    if (before == Before::KilledBeforeItsSecondRename) files::failReadsOf(files::journalFile("Player", "Item"), 1, EIO);
    auto folder = std::make_unique<StoreFolder>(dir);
    LocalStore& player = folder->open("Player");
    LocalStore& item = folder->open("Item");
    EXPECT_EQ(player.unreadable(), before == Before::KilledBeforeItsSecondRename);
    if (before == Before::HalfSavedThisRun) {
      // Its second rename fails, and so does putting the first back.
      failSteps({{files::Step::Rename, "Item.json.pair.tmp", EIO},
                 {files::Step::Rename, "Player.json.bak", EIO}});
      stamp(player, item, 2);
      EXPECT_EQ(folder->savePair(player, item), PairSave::FinishedAtNextStart);
      files::setStepHook({});
    }
    // The player said yes to saving over what could not be read.
    player.allowWritingOverUnreadable(true);
    item.allowWritingOverUnreadable(true);
    stamp(player, item, 3);
    return folder;
  }

  using Gens = std::pair<std::optional<int>, std::optional<int>>;
  Gens backups() const {
    StoreFolder folder(dir);
    const auto player = folder.readBackup("Player");
    const auto item = folder.readBackup("Item");
    return {player ? player->getInt("gen") : std::nullopt, item ? item->getInt("gen") : std::nullopt};
  }
};

TEST_F(UnsettledSlotTest, ASaveOverItSettlesItFirstOrRefuses) {
  const std::string journal = files::journalFile("Player", "Item");
  const struct Case {
    const char* what;
    Before before;
    std::vector<DiskFault> faults;  // while saving generation 3 over the slot
    bool journalUnreadAgain;
    PairSave outcome;
    int slot;  // the generation the next start finds
    Gens backups;
  } cases[] = {
      {"killed save: the save works", Before::KilledBeforeItsSecondRename, {}, false, PairSave::Saved, 3, {2, 2}},
      {"killed save: the Player temp finds no room",
       Before::KilledBeforeItsSecondRename,
       {{files::Step::Create, "Player.json.pair.tmp", ENOSPC}},
       false,
       PairSave::NotSaved,
       2,
       {1, 1}},
      {"killed save: its journal still cannot be read", Before::KilledBeforeItsSecondRename, {}, true,
       PairSave::NotSettled, 2, {1, 1}},
      {"killed save: its rename still fails",
       Before::KilledBeforeItsSecondRename,
       {{files::Step::Rename, "Item.json.pair.tmp", EIO}},
       false,
       PairSave::NotSettled,
       2,
       {1, 1}},
      {"half saved: the retry works", Before::HalfSavedThisRun, {}, false, PairSave::Saved, 3, {2, 2}},
      {"half saved: the retry's first write finds no room",
       Before::HalfSavedThisRun,
       {{files::Step::Create, "Player.json.pair.tmp", ENOSPC}},
       false,
       PairSave::NotSaved,
       2,
       {1, 1}},
      {"half saved: its rename still fails",
       Before::HalfSavedThisRun,
       {{files::Step::Rename, "Item.json.pair.tmp", EIO}},
       false,
       PairSave::NotSettled,
       2,
       {1, 1}},
      {"plain slot: the old Item backup cannot be removed",
       Before::Settled,
       {{files::Step::Remove, "Item.json.bak", EIO}},
       false,
       PairSave::NotSaved,
       1,
       {std::nullopt, 0}},
      {"plain slot: no backup of Item can be made",
       Before::Settled,
       {{files::Step::Link, "Item.json.bak", EPERM}, {files::Step::Create, "Item.json.bak", ENOSPC}},
       false,
       PairSave::NotSaved,
       1,
       {std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    earlierRuns(c.before);
    {
      const auto folder = thisRunBefore(c.before);
      const auto before = contents(dir);
      if (c.journalUnreadAgain) files::failReadsOf(journal, 1, EIO);
      failSteps(c.faults);
      log::Capture capture;
      EXPECT_EQ(folder->savePair(folder->open("Player"), folder->open("Item")), c.outcome) << capture.text();
      files::setStepHook({});
      if (c.outcome == PairSave::NotSettled) {
        // Nothing of the unsettled save is gone, and it is still to be finished.
        EXPECT_TRUE(capture.contains("their last save could not be settled first")) << capture.text();
        const auto after = contents(dir);
        for (const auto& [name, bytes] : before) {
          if (!name.ends_with(".bak")) {
            EXPECT_EQ(after.count(name) ? after.at(name) : "<gone>", bytes) << name;
          }
        }
        EXPECT_TRUE(folder->open("Player").unreadable() || c.before == Before::HalfSavedThisRun);
      }
    }
    EXPECT_EQ(generations(), Gens(c.slot, c.slot));
    EXPECT_EQ(backups(), c.backups);
    for (const std::string& left : listing(dir))
      EXPECT_FALSE(left.ends_with(".tmp") || left.ends_with(".commit")) << left;
  }
}

// A kill at every store step of a save over an unsettled slot, and then at
// every step of the start after it: the start after that finds one save
// whole, in the slot and in its backups.
TEST_F(UnsettledSlotTest, AKillAtAnyStepOfTheSaveOrOfTheStartAfterLeavesNoMix) {
  // The sanitized build, several times slower at forking, takes the first only.
  for (const Before before : testing_support::kSanitized
                                 ? std::vector{Before::KilledBeforeItsSecondRename}
                                 : std::vector{Before::KilledBeforeItsSecondRename, Before::HalfSavedThisRun}) {
    SCOPED_TRACE(before == Before::HalfSavedThisRun ? "half saved this run" : "killed in an earlier run");
    earlierRuns(before);
    const auto earlier = contents(dir);
    auto restore = [&](const std::map<std::string, std::string>& files) {
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
      for (const auto& [name, bytes] : files) writeBytes(file(name), bytes);
    };
    int points = 0, mixed = 0, saved = 0;
    std::set<std::map<std::string, std::string>> tried;  // a start from the same files does the same
    for (int k = 0;; ++k) {
      restore(earlier);
      const bool killed = killedAt(k, [&](const std::function<void()>& arm) {
        const auto folder = thisRunBefore(before);
        arm();
        folder->savePair(folder->open("Player"), folder->open("Item"));
      });
      const auto afterSave = contents(dir);
      if (!tried.insert(afterSave).second) {
        if (!killed) break;
        continue;
      }
      for (int m = 0;; ++m) {
        SCOPED_TRACE(testing::Message() << "killed at step " << k << " of the save, " << m << " of the start after");
        restore(afterSave);
        const bool killedStart = killedAt(m, [&](const std::function<void()>& arm) {
          arm();
          StoreFolder folder(dir);
          folder.open("Player");
          folder.open("Item");
        });
        ++points;
        const Gens slot = generations(), kept = backups();
        const bool whole = slot.first && slot.first == slot.second && (*slot.first == 2 || *slot.first == 3) &&
                           (!kept.first || !kept.second || kept.first == kept.second);
        mixed += !whole;
        saved += whole && *slot.first == 3;
        EXPECT_TRUE(whole) << "slot " << slot.first.value_or(-1) << "/" << slot.second.value_or(-1) << ", backups "
                           << kept.first.value_or(-1) << "/" << kept.second.value_or(-1);
        for (const std::string& left : listing(dir))
          EXPECT_FALSE(left.ends_with(".tmp") || left.ends_with(".commit") || left.find("damaged") != std::string::npos)
              << left;
        if (!killedStart) break;
      }
      if (!killed) break;
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_GT(saved, 0);
    EXPECT_GT(points, 100);
    std::printf("unsettled slot: %d kill points, %d mixed, %d found the new save\n", points, mixed, saved);
  }
}

TEST_F(PairedSaveTest, SavesAfterRecoveryWork) {
  saveSlot(dir, 1);
  writeBytes(file(files::pairTempFile("Player")), "leftover");
  writeBytes(file(files::journalFile("Player", "Item")), "{\"format\":1,");
  saveSlot(dir, 2);
  EXPECT_EQ(generations(), std::pair(std::optional(2), std::optional(2)));
}

// --- Killing a real process in the middle of its saves -----------------------

constexpr int kPadding = 5000;  // enough that writing takes a while next to the fsyncs

// Runs in the forked child: saves ever newer generations until killed. Says
// on `ready` when its folder is open, so that the parent can time its kill
// from there, however slow starting up is (sanitizers).
[[noreturn]] void saveUntilKilled(const std::string& dir, int ready) {
  log::setQuiet(true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);  // if the parent is gone
  StoreFolder folder(dir);
  LocalStore& player = folder.open("Player");
  LocalStore& item = folder.open("Item");
  LocalStore& options = folder.open("Options");
  if (write(ready, "r", 1) != 1) _exit(1);
  int gen = player.getInt("gen").value_or(0);
  while (std::chrono::steady_clock::now() < deadline) {
    ++gen;
    const std::vector<std::int32_t> padding(kPadding, gen);
    for (LocalStore* s : {&player, &item, &options}) {
      s->setInt("gen", gen);
      s->setIntList("padding", padding);
    }
    folder.flushTogether(player, item);
    options.flush();
  }
  _exit(0);
}

// A store as a crash may leave it: absent, or whole with padding matching its gen.
std::optional<int> wholeGeneration(const LocalStore& s) {
  EXPECT_FALSE(s.wasDamaged()) << s.name();
  const auto gen = s.getInt("gen");
  if (!gen) {
    EXPECT_TRUE(s.keys().empty()) << s.name();
    return std::nullopt;
  }
  EXPECT_EQ(s.getIntList("padding"), std::vector<std::int32_t>(kPadding, *gen)) << s.name();
  return gen;
}

TEST_F(PairedSaveTest, KilledWhileSavingBothStayOldOrBothNew) {
  std::mt19937 rng(20240611);
  // The kills spread over start-up, every step of a save and the gaps between
  // saves: over a few rounds of saves as long as one takes on this machine now
  // (a few ms plain, far more under sanitizers on a busy machine).
  const auto roundStart = std::chrono::steady_clock::now();
  {
    StoreFolder probe(dir + "-probe");
    LocalStore& a = probe.open("Player");
    LocalStore& b = probe.open("Item");
    for (int round = 1; round <= 3; ++round) {
      for (LocalStore* st : {&a, &b}) st->setIntList("padding", std::vector<std::int32_t>(kPadding, round));
      probe.flushTogether(a, b);
    }
  }
  std::filesystem::remove_all(dir + "-probe");
  const auto roundUs =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - roundStart).count() / 3;
  std::uniform_int_distribution<int> delayUs(0, static_cast<int>(std::max<long long>(20000, 6 * roundUs)));
  int lastGen = 0, leftovers = 0;
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveUntilKilled(dir, ready[1]);
    close(ready[1]);
    // Every fourth kill counts from the fork, to catch the child in its own recovery.
    if (run % 4 != 0) {
      pollfd wait{ready[0], POLLIN, 0};
      poll(&wait, 1, 2000);
    }
    close(ready[0]);
    const int delay = delayUs(rng);
    const timespec pause{0, delay * 1000L};
    nanosleep(&pause, nullptr);  // a real process has to get somewhere first
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    if (std::filesystem::exists(dir))
      for (const std::string& name : listing(dir)) leftovers += name.ends_with(".tmp") || name.ends_with(".commit");

    StoreFolder folder(dir);
    const auto player = wholeGeneration(folder.open("Player"));
    const auto item = wholeGeneration(folder.open("Item"));
    wholeGeneration(folder.open("Options"));
    EXPECT_EQ(player, item);
    EXPECT_GE(player.value_or(0), lastGen);  // a crash never takes a finished save back
    lastGen = player.value_or(0);
    for (const std::string& name : listing(dir)) {
      EXPECT_FALSE(name.ends_with(".tmp") || name.ends_with(".commit")) << name;
      EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
  }
  // The test only means something if the kills landed mid-save and saves got done.
  EXPECT_GT(leftovers, 0);
  EXPECT_GT(lastGen, 0);
  std::printf("crash test: reached generation %d, %d unfinished files recovered\n", lastGen, leftovers);
}

}  // namespace
}  // namespace sv

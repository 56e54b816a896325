// The three settings stores at start-up: first run, later runs, damaged
// stores, and the writers the options, furniture and achievement screens use.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../platform/store/StoreTestFolder.h"
#include "StartupFixture.h"
#include "platform/store/StoreFiles.h"

namespace sv::startup_test {
namespace {

// Every key each store must hold, with the record field it belongs to.
template <class R>
struct Key {
  // The key as it is spelled in the store. Each row sets exactly one of the two member pointers
  // below, and which one it is also tells the key's type.
  const char* name;
  // Set for a true/false key. The helpers test this pointer first and take null to mean that the
  // key is a number.
  bool R::*flag = nullptr;
  // Used only when flag is null, so a row that left both null would make the helpers read through
  // a null member pointer.
  std::int32_t R::*number = nullptr;
};

// The comparisons also check the number of keys in the store, so a key added to the Profile store
// needs a row here or they fail. The same holds for the two tables below.
const std::vector<Key<Profile>> kProfileKeys = {
    {"soundOn", &Profile::soundOn},
    {"musicOn", &Profile::musicOn},
    {"voiceOn", &Profile::voiceOn},
    {"totalMinute", nullptr, &Profile::totalMinute},
    {"highPerformance", nullptr, &Profile::highPerformance},
    {"dPad", &Profile::dPad},
    {"screen", &Profile::screen},
};

// Three counters and five flags, which makes the 8 keys expected of a repaired Achievement store.
const std::vector<Key<Achievement>> kAchievementKeys = {
    {"aFish", nullptr, &Achievement::aFish},
    {"aCook", nullptr, &Achievement::aCook},
    {"aScrap", nullptr, &Achievement::aScrap},
    {"aCEO", &Achievement::aCEO},
    {"a100K", &Achievement::a100K},
    {"a1M", &Achievement::a1M},
    {"a10M", &Achievement::a10M},
    {"a20H", &Achievement::a20H},
};

// Twenty flags followed by ten choices, which makes the 30 keys expected of a repaired Unlock
// store. A row's position decides its test value, but seeding and checking walk the same table, so
// rows can be added or moved freely.
const std::vector<Key<Unlock>> kUnlockKeys = {
    {"tvSet1", &Unlock::tvSet1},
    {"tvSet2", &Unlock::tvSet2},
    {"tvSet3", &Unlock::tvSet3},
    {"bed1", &Unlock::bed1},
    {"bed2", &Unlock::bed2},
    {"dresser", &Unlock::dresser},
    {"kitchen1", &Unlock::kitchen1},
    {"kitchen2", &Unlock::kitchen2},
    {"kitchen3", &Unlock::kitchen3},
    {"fridge1", &Unlock::fridge1},
    {"fridge2", &Unlock::fridge2},
    {"dining1", &Unlock::dining1},
    {"art1", &Unlock::art1},
    {"desk1", &Unlock::desk1},
    {"desk2", &Unlock::desk2},
    {"exercise1", &Unlock::exercise1},
    {"exercise2", &Unlock::exercise2},
    {"exercise3", &Unlock::exercise3},
    {"toilet1", &Unlock::toilet1},
    {"toilet2", &Unlock::toilet2},
    {"tvSetChoice", nullptr, &Unlock::tvSetChoice},
    {"bedChoice", nullptr, &Unlock::bedChoice},
    {"dresserChoice", nullptr, &Unlock::dresserChoice},
    {"kitchenChoice", nullptr, &Unlock::kitchenChoice},
    {"fridgeChoice", nullptr, &Unlock::fridgeChoice},
    {"diningChoice", nullptr, &Unlock::diningChoice},
    {"artChoice", nullptr, &Unlock::artChoice},
    {"deskChoice", nullptr, &Unlock::deskChoice},
    {"exerciseChoice", nullptr, &Unlock::exerciseChoice},
    {"toiletChoice", nullptr, &Unlock::toiletChoice},
};

// A value no default has, different for every key, so a key read into the
// wrong field shows: flags alternate, numbers count up from 101.
void distinct(std::size_t index, bool& flag, std::int32_t& number) {
  // Both outputs are filled whatever the key's type, and the caller uses the one that fits. Index
  // 0 gives true and 101, index 1 gives false and 102; "tvSetChoice" at index 20 is a number and
  // gets 121.
  flag = index % 2 == 0;
  number = static_cast<std::int32_t>(101 + index);
}

// Puts the test values into a record in memory, for the test that then saves it. The store must
// afterwards pass expectDistinctStore, which works out the same values from the same row numbers.
template <class R>
void setDistinct(R& record, const std::vector<Key<R>>& keys) {
  for (std::size_t n = 0; n < keys.size(); ++n) {
    bool f;
    std::int32_t v;
    distinct(n, f, v);
    // The index and the member access bind tighter than .*, so this reads as
    // record.*(keys[n].flag).
    if (keys[n].flag)
      record.*keys[n].flag = f;
    else
      record.*keys[n].number = v;
  }
}

// The counterpart of setDistinct for a store: it writes each key with the type its row gives, as
// if an earlier run had saved it. The caller has to flush; seedStore does so.
template <class R>
void seedDistinct(LocalStore& store, const std::vector<Key<R>>& keys) {
  for (std::size_t n = 0; n < keys.size(); ++n) {
    bool f;
    std::int32_t v;
    distinct(n, f, v);
    if (keys[n].flag)
      store.setBool(keys[n].name, f);
    else
      store.setInt(keys[n].name, v);
  }
}

// Checks that each stored value arrived in its own field. Numbers differ from row to row and
// neighbouring flags differ from each other, so a mix-up between adjacent keys fails.
template <class R>
void expectDistinctRecord(const R& record, const std::vector<Key<R>>& keys) {
  for (std::size_t n = 0; n < keys.size(); ++n) {
    // Names the key in a failure message, which otherwise would show only the two values.
    SCOPED_TRACE(keys[n].name);
    bool f;
    std::int32_t v;
    distinct(n, f, v);
    if (keys[n].flag)
      EXPECT_EQ(record.*keys[n].flag, f);
    else
      EXPECT_EQ(record.*keys[n].number, v);
  }
}

template <class R>
void expectDistinctStore(const LocalStore& store, const std::vector<Key<R>>& keys) {
  // The loop finds missing or wrong keys from the table; the count finds keys the table does not
  // know.
  EXPECT_EQ(store.keys().size(), keys.size());
  for (std::size_t n = 0; n < keys.size(); ++n) {
    SCOPED_TRACE(keys[n].name);
    bool f;
    std::int32_t v;
    distinct(n, f, v);
    if (keys[n].flag)
      EXPECT_EQ(store.getBool(keys[n].name), f);
    else
      EXPECT_EQ(store.getInt(keys[n].name), v);
  }
}

// The store holds exactly the record's keys, each with the record's value.
template <class R>
void expectStoreHolds(const LocalStore& store, const std::vector<Key<R>>& keys, const R& record) {
  // Unlike expectDistinctStore, the values come from a record, so this also serves for defaults
  // and for settings a test has chosen itself.
  EXPECT_EQ(store.keys().size(), keys.size());
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    if (key.flag)
      EXPECT_EQ(store.getBool(key.name), record.*key.flag);
    else
      EXPECT_EQ(store.getInt(key.name), record.*key.number);
  }
}

// Fills a Profile store with every key of `p`.
std::function<void(LocalStore&)> holding(const Profile& p) {
  // The record is captured by value, because the returned function runs after this call has ended
  // and a reference to the parameter could dangle.
  return [p](LocalStore& s) {
    for (const auto& key : kProfileKeys)
      key.flag ? s.setBool(key.name, p.*key.flag) : s.setInt(key.name, p.*key.number);
  };
}

Profile firstRunProfile() {
  // Fields not set here, such as totalMinute and dPad, keep the value a new Profile has.
  Profile p;
  p.soundOn = true;
  p.voiceOn = true;
  p.highPerformance = 1;
  p.screen = true;
  return p;
}

// Compares field by field, so a failure names the setting that differs.
void expectProfile(const Profile& got, const Profile& want) {
  EXPECT_EQ(got.soundOn, want.soundOn);
  EXPECT_EQ(got.musicOn, want.musicOn);
  EXPECT_EQ(got.voiceOn, want.voiceOn);
  EXPECT_EQ(got.totalMinute, want.totalMinute);
  EXPECT_EQ(got.highPerformance, want.highPerformance);
  EXPECT_EQ(got.dPad, want.dPad);
  EXPECT_EQ(got.screen, want.screen);
}

// --- First run ---

TEST_F(StartupTest, FirstRunUsesTheDefaultsAndWritesAllThreeStores) {
  boot();
  expectProfile(game_->myProfile, firstRunProfile());
  // Level 1, the first-run default, stands for 60 frames a second, 16 walk frames and 8 move
  // frames.
  EXPECT_EQ(game_->gameFPS, 60);
  EXPECT_EQ(game_->totalWalkFrame, 16);
  EXPECT_EQ(game_->totalMoveFrame, 8);
  EXPECT_EQ(runtime_->stage->frameRate(), 60);
  // Comparing the whole list also proves that full screen was asked for exactly once.
  EXPECT_EQ(fullScreenCalls_, std::vector<bool>{true});
  // Only the options exist while the preloader shows.
  EXPECT_FALSE(game_->myUnlock);
  EXPECT_FALSE(game_->myPlayer);

  // The other two stores are read and written when preloading ends, so their files can only be
  // checked after this.
  preloadToEnd();
  // An ASSERT, because the checks below dereference these pointers.
  ASSERT_TRUE(game_->myPlayer && game_->myUnlock && game_->myAchievement && game_->myItem && game_->myTaxiPath);
  const Unlock noFurniture;
  const Achievement nothingYet;
  // onDisk opens the folder afresh, so the check sees the file and not what the running game holds
  // in memory.
  onDisk("Profile", [&](const LocalStore& s) { expectStoreHolds(s, kProfileKeys, firstRunProfile()); });
  onDisk("Unlock", [&](const LocalStore& s) { expectStoreHolds(s, kUnlockKeys, noFurniture); });
  onDisk("Achievement", [&](const LocalStore& s) { expectStoreHolds(s, kAchievementKeys, nothingYet); });
  // And the records match what was written.
  onDisk("Unlock", [&](const LocalStore& s) { expectStoreHolds(s, kUnlockKeys, *game_->myUnlock); });
  // Defaults written to disk and defaults held in memory could drift apart, so the records are
  // compared with the same files.
  onDisk("Achievement", [&](const LocalStore& s) { expectStoreHolds(s, kAchievementKeys, *game_->myAchievement); });
}

// --- Later runs ---

TEST_F(StartupTest, LaterRunReadsEveryStoredValueIntoItsOwnField) {
  // soundOn, voiceOn, highPerformance and screen all differ from firstRunProfile(), so a default
  // that slipped in would be noticed.
  Profile stored;
  stored.soundOn = false;
  stored.musicOn = true;
  stored.voiceOn = false;
  stored.totalMinute = 1234;
  stored.highPerformance = 3;
  stored.dPad = true;
  stored.screen = false;
  // Seeding has to come before boot(), which already reads the Profile store.
  seedStore("Profile", holding(stored));
  seedStore("Unlock", [](LocalStore& s) { seedDistinct(s, kUnlockKeys); });
  seedStore("Achievement", [](LocalStore& s) { seedDistinct(s, kAchievementKeys); });

  boot();
  expectProfile(game_->myProfile, stored);
  // The stored level 3 is applied and not just kept: 20 frames a second, 4 walk frames and 2 move
  // frames.
  EXPECT_EQ(game_->gameFPS, 20);
  EXPECT_EQ(game_->totalWalkFrame, 4);
  EXPECT_EQ(game_->totalMoveFrame, 2);
  EXPECT_EQ(fullScreenCalls_, std::vector<bool>{false});
  preloadToEnd();
  expectDistinctRecord(*game_->myUnlock, kUnlockKeys);
  expectDistinctRecord(*game_->myAchievement, kAchievementKeys);
  // Nothing was written over them.
  onDisk("Profile", [&](const LocalStore& s) { expectStoreHolds(s, kProfileKeys, stored); });
  // Checked on disk as well, since reading the right values would not rule out a start-up that
  // rewrites the stores.
  onDisk("Unlock", [](const LocalStore& s) { expectDistinctStore(s, kUnlockKeys); });
  onDisk("Achievement", [](const LocalStore& s) { expectDistinctStore(s, kAchievementKeys); });
}

// One performance level with what it must set. In each row the walk frames are twice the move
// frames.
struct LevelCase {
  int level;
  int fps, walkFrames, moveFrames;
};

class PerformanceLevel : public StartupTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PerformanceLevel, SetsFrameRateAndStepFrames) {
  const LevelCase c = GetParam();
  seedStore("Profile", [&](LocalStore& s) {
    // With "dPad" present the store counts as complete, so no defaults are filled in around the
    // level.
    s.setBool("dPad", false);
    s.setInt("highPerformance", c.level);
  });
  boot();
  EXPECT_EQ(runtime_->stage->frameRate(), c.fps);
  EXPECT_EQ(game_->gameFPS, c.fps);
  EXPECT_EQ(game_->totalWalkFrame, c.walkFrames);
  EXPECT_EQ(game_->totalMoveFrame, c.moveFrames);
  // gameFPS frames are one second of the clock the window paces by.
  const auto start = clock_.nowMs();
  // The sum has to come out at exactly 1000 ms although 60 does not divide 1000. Frames cut to 16
  // ms would give only 960.
  runner_->step(game_->gameFPS);
  EXPECT_EQ(clock_.nowMs() - start, 1000);
}

INSTANTIATE_TEST_SUITE_P(Table, PerformanceLevel,
                         ::testing::Values(LevelCase{1, 60, 16, 8}, LevelCase{2, 30, 8, 4}, LevelCase{3, 20, 4, 2}));

TEST_F(StartupTest, ProfileHoldingDPadFalseIsReadAsItStands) {
  seedStore("Profile", [](LocalStore& s) {
    s.setBool("soundOn", false);
    s.setBool("musicOn", true);
    s.setBool("voiceOn", false);
    s.setInt("totalMinute", 77);
    s.setInt("highPerformance", 2);
    // "dPad" marks a store as complete by being there, not by being true. If false were taken for
    // missing, defaults would be filled into such a store.
    s.setBool("dPad", false);
    s.setBool("screen", false);
  });
  boot();
  EXPECT_FALSE(game_->myProfile.soundOn);
  EXPECT_TRUE(game_->myProfile.musicOn);
  EXPECT_FALSE(game_->myProfile.voiceOn);
  EXPECT_EQ(game_->myProfile.totalMinute, 77);
  EXPECT_EQ(game_->myProfile.highPerformance, 2);
  EXPECT_FALSE(game_->myProfile.dPad);
  EXPECT_FALSE(game_->myProfile.screen);
  onDisk("Profile", [](const LocalStore& s) {
    EXPECT_EQ(s.getBool("soundOn"), false);
    // An unchanged file shows that reading the settings did not write defaults over them.
    EXPECT_EQ(s.getInt("totalMinute"), 77);
    EXPECT_EQ(s.getBool("screen"), false);
  });
}

TEST_F(StartupTest, WithItsSentinelAStoreLacksNoDefaultsOtherKeysReadAsOffOrZero) {
  // Only the sentinel is stored, so whatever else the record shows comes from how absent keys are
  // read.
  seedStore("Profile", [](LocalStore& s) { s.setBool("dPad", false); });
  boot();
  // A first run would have true here; with the sentinel in place the missing key reads as off.
  EXPECT_FALSE(game_->myProfile.soundOn);
  EXPECT_FALSE(game_->myProfile.voiceOn);
  EXPECT_EQ(game_->myProfile.totalMinute, 0);
  // Level 0 is no level: it goes back to the desktop's 1 (and is written),
  // but no other default is filled in.
  EXPECT_EQ(game_->myProfile.highPerformance, 1);
  onDisk("Profile", [](const LocalStore& s) {
    // Exactly two keys: the seeded sentinel and the corrected level. The other settings read as
    // off or zero but are not added to the file.
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"dPad", "highPerformance"}));
    EXPECT_EQ(s.getInt("highPerformance"), 1);
  });
}

// --- Damaged stores ---

struct DamageCase {
  // Also becomes the test's name, so it must be unique in the table and hold only characters
  // GoogleTest allows there.
  std::string name;
  // Name of the store to seed before the game starts and to read back from disk afterwards.
  std::string store;
  std::string sentinel;
  // Number of keys once the defaults are filled in: the size of that store's table, 7, 30 or 8.
  std::size_t keyCount;
  std::function<void(LocalStore&)> damage;            // what the damaged store still holds
  std::function<void(SVGainwright&)> expectRecord;    // kept values and filled defaults
  std::function<void(const LocalStore&)> expectDisk;  // the same on disk
};

class DamagedStore : public StartupTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStore, KeepsWhatItHoldsAndGainsTheMissingDefaults) {
  const DamageCase& c = GetParam();
  // Only this store is seeded; the other two start as on a first run.
  seedStore(c.store, c.damage);
  boot();
  // Needed before the record is checked, because myUnlock and myAchievement do not exist until
  // preloading ends.
  preloadToEnd();
  c.expectRecord(*game_);
  onDisk(c.store, [&](const LocalStore& s) {
    // Shows that every missing key was added, including those the case does not look at by name.
    EXPECT_EQ(s.keys().size(), c.keyCount);
    c.expectDisk(s);
  });
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedStore,
                         ::testing::Values(DamageCase{"ProfileLostItsSentinel", "Profile", "dPad", 7,
                                                      [](LocalStore& s) {
                                                        // false and level 3 are the opposite of the defaults
                                                        // true and 1, so a repair that overwrote the kept
                                                        // keys would be caught.
                                                        s.setBool("soundOn", false);
                                                        s.setInt("highPerformance", 3);
                                                        s.setInt("totalMinute", 900);
                                                      },
                                                      [](SVGainwright& g) {
                                                        EXPECT_FALSE(g.myProfile.soundOn);
                                                        EXPECT_EQ(g.myProfile.highPerformance, 3);
                                                        EXPECT_EQ(g.myProfile.totalMinute, 900);
                                                        // voiceOn and screen were not in the damaged store;
                                                        // true is their first-run default.
                                                        EXPECT_TRUE(g.myProfile.voiceOn);
                                                        EXPECT_TRUE(g.myProfile.screen);
                                                        EXPECT_FALSE(g.myProfile.dPad);
                                                        // The level that was kept is also applied: 3 means
                                                        // 20 frames a second.
                                                        EXPECT_EQ(g.gameFPS, 20);
                                                      },
                                                      [](const LocalStore& s) {
                                                        EXPECT_EQ(s.getBool("soundOn"), false);
                                                        EXPECT_EQ(s.getInt("highPerformance"), 3);
                                                        EXPECT_EQ(s.getBool("dPad"), false);
                                                        EXPECT_EQ(s.getBool("voiceOn"), true);
                                                        EXPECT_EQ(s.getBool("screen"), true);
                                                      }},
                                           // A sentinel of the wrong type cannot be read, so it counts as lost.
                                           DamageCase{"ProfileSentinelOfTheWrongType", "Profile", "dPad", 7,
                                                      [](LocalStore& s) {
                                                        // A number under a key that should hold a flag. The
                                                        // key exists, so a test for its presence alone would
                                                        // take the store as complete.
                                                        s.setInt("dPad", 5);
                                                        s.setBool("musicOn", true);
                                                      },
                                                      [](SVGainwright& g) {
                                                        EXPECT_FALSE(g.myProfile.dPad);
                                                        EXPECT_TRUE(g.myProfile.musicOn);
                                                        EXPECT_TRUE(g.myProfile.soundOn);
                                                      },
                                                      [](const LocalStore& s) {
                                                        // The flag takes the place of the number under the
                                                        // same name, which is why the store ends up with 7
                                                        // keys and not 8.
                                                        EXPECT_EQ(s.getBool("dPad"), false);
                                                        EXPECT_EQ(s.getBool("musicOn"), true);
                                                      }},
                                           DamageCase{"UnlockLostItsSentinel", "Unlock", "dresserChoice", 30,
                                                      [](LocalStore& s) {
                                                        // One flag and one choice are kept, so both types
                                                        // are covered; the other 28 keys have to be filled
                                                        // in.
                                                        s.setBool("bed2", true);
                                                        s.setInt("bedChoice", 2);
                                                      },
                                                      [](SVGainwright& g) {
                                                        EXPECT_TRUE(g.myUnlock->bed2);
                                                        EXPECT_EQ(g.myUnlock->bedChoice, 2);
                                                        EXPECT_EQ(g.myUnlock->dresserChoice, 0);
                                                        EXPECT_FALSE(g.myUnlock->bed1);
                                                      },
                                                      [](const LocalStore& s) {
                                                        // Kept values and the new sentinel must both reach
                                                        // the disk, so that the next start finds a complete
                                                        // store.
                                                        EXPECT_EQ(s.getBool("bed2"), true);
                                                        EXPECT_EQ(s.getInt("bedChoice"), 2);
                                                        EXPECT_EQ(s.getInt("dresserChoice"), 0);
                                                      }},
                                           DamageCase{"AchievementLostItsSentinel", "Achievement", "aFish", 8,
                                                      [](LocalStore& s) {
                                                        // aCook keeps its 700 while aFish, the missing
                                                        // sentinel, is filled in as 0.
                                                        s.setInt("aCook", 700);
                                                        s.setBool("aCEO", true);
                                                      },
                                                      [](SVGainwright& g) {
                                                        EXPECT_EQ(g.myAchievement->aCook, 700);
                                                        EXPECT_TRUE(g.myAchievement->aCEO);
                                                        EXPECT_EQ(g.myAchievement->aFish, 0);
                                                      },
                                                      [](const LocalStore& s) {
                                                        EXPECT_EQ(s.getInt("aCook"), 700);
                                                        EXPECT_EQ(s.getBool("aCEO"), true);
                                                        EXPECT_EQ(s.getInt("aFish"), 0);
                                                      }}),
                         [](const auto& info) { return info.param.name; });

class LevelOutOfRange : public StartupTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelOutOfRange, GoesBackToTheDesktopLevelAndIsWrittenBack) {
  seedStore("Profile", [](LocalStore& s) {
    // The sentinel is present, so any change to the store comes from the level check and not from
    // filling in defaults.
    s.setBool("dPad", true);
    s.setBool("soundOn", false);
    // GetParam is a static member, so the lambda can call it without capturing anything.
    s.setInt("highPerformance", GetParam());
  });
  // Has to exist before boot(), which logs the message looked for below.
  log::Capture capture;
  boot();
  EXPECT_EQ(game_->myProfile.highPerformance, 1);
  EXPECT_EQ(game_->gameFPS, 60);
  EXPECT_EQ(runtime_->stage->frameRate(), 60);
  EXPECT_EQ(game_->totalWalkFrame, 16);
  EXPECT_FALSE(game_->myProfile.soundOn);  // the rest stands
  EXPECT_TRUE(capture.contains("performance level " + std::to_string(GetParam())));
  // The corrected level is on disk too, so the next start does not meet the bad one again.
  onDisk("Profile", [](const LocalStore& s) { EXPECT_EQ(s.getInt("highPerformance"), 1); });
}

// 0 and 4 are the nearest numbers outside the levels 1 to 3. The two extremes would expose
// arithmetic on the level done before its range is checked.
INSTANTIATE_TEST_SUITE_P(Table, LevelOutOfRange, ::testing::Values(0, 4, 7, -3, INT_MAX, INT_MIN));

// A disk that fails one read at start-up: the store it hit plays on its
// defaults, in memory only. Neither start-up nor any later save writes over
// the player's file or its backup, the game knows to say so, and the next
// start reads every value back.
class UnreadableStore : public StartupTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The read fault is set by a free function and does not belong to the fixture. It is cleared
  // here even if a test stops early, before a later test could run into it.
  void TearDown() override {
    store_files::clearReadFaults();
    StartupTest::TearDown();
  }
};

TEST_P(UnreadableStore, PlaysOnTheDefaultsAndWritesNothingOverIt) {
  const std::string unread = GetParam();
  // All three stores get the player's values, so the two that are not hit can be shown to load
  // normally in the same start.
  Profile stored;
  stored.soundOn = false;
  stored.musicOn = true;
  stored.totalMinute = 12345;
  stored.highPerformance = 3;
  stored.dPad = true;
  seedStore("Profile", holding(stored));
  seedStore("Unlock", [](LocalStore& s) { seedDistinct(s, kUnlockKeys); });
  seedStore("Achievement", [](LocalStore& s) { seedDistinct(s, kAchievementKeys); });
  // Saved twice, so each has a backup that is the player's too.
  for (const char* name : {"Profile", "Unlock", "Achievement"}) seedStore(name, [](LocalStore&) {});
  const fs::path file = storesDir() / (unread + ".json");
  // The bytes are taken before the game runs and compared as they are, so that even a rewrite with
  // equal values in another layout would be noticed.
  const std::string bytes = storetest::readBytes(file.string());
  const std::string backup = storetest::readBytes(file.string() + ".bak");
  // Without a backup at this point, the later comparison could pass on two empty strings.
  ASSERT_FALSE(backup.empty());

  // Set after the seeding, so that the single failure falls on the game's own read. It is used up
  // by that read, and the second start below reads normally.
  store_files::failReadsOf(unread + ".json", 1, EIO);
  boot();
  preloadToEnd();
  EXPECT_TRUE(game_->settingsUnread);
  if (unread == "Profile") {
    expectProfile(game_->myProfile, firstRunProfile());
    EXPECT_EQ(game_->gameFPS, 60) << "the default level is applied";
  } else {
    // A failure in one store must not push the other stores back to their defaults.
    expectProfile(game_->myProfile, stored);
  }
  if (unread == "Unlock") {
    EXPECT_FALSE(game_->myUnlock->bed1);
    EXPECT_EQ(game_->myUnlock->dresserChoice, 0);
  } else {
    expectDistinctRecord(*game_->myUnlock, kUnlockKeys);
  }
  if (unread == "Achievement")
    EXPECT_EQ(game_->myAchievement->aFish, 0);
  else
    expectDistinctRecord(*game_->myAchievement, kAchievementKeys);

  // Everything that writes these stores in play, the quit's play time too.
  game_->myProfile.totalMinute = 7;
  // All three saves are called in every case, so the unread store is written to as well while the
  // other two still save normally.
  game_->saveProfileData();
  game_->saveMyUnlockData();
  game_->saveAchievement();
  // Only a failed Unlock save may raise this flag; trouble with the other two stores must leave it
  // off.
  EXPECT_EQ(game_->unlockSaveFailed, unread == "Unlock") << "a furniture sale is only made once it is kept";
  EXPECT_EQ(storetest::readBytes(file.string()), bytes);
  EXPECT_EQ(storetest::readBytes(file.string() + ".bak"), backup);
  // A failed read is not damage, so the file must not be set aside as a damaged one either.
  EXPECT_FALSE(fs::exists(storesDir() / (unread + ".damaged-1.json")));

  // The next start reads the player's own values.
  game_.reset();
  // The same order as in TearDown: the game and the runner were both built on the runtime, so it
  // goes last.
  runner_.reset();
  runtime_.reset();
  boot();
  preloadToEnd();
  EXPECT_FALSE(game_->settingsUnread);
  // Checked in this case only. In the other two the Profile store was readable, so the save above
  // really stored 7 minutes in it.
  if (unread == "Profile") expectProfile(game_->myProfile, stored);
  // Holds in each case: these stores were either left alone or saved with the values they already
  // had.
  expectDistinctRecord(*game_->myUnlock, kUnlockKeys);
  expectDistinctRecord(*game_->myAchievement, kAchievementKeys);
}

// Each value is the store's name, its file name without the ending, and the name of the test.
INSTANTIATE_TEST_SUITE_P(Table, UnreadableStore, ::testing::Values("Profile", "Unlock", "Achievement"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(StartupTest, AStoreThatCannotBeSavedIsLoggedAndStartUpGoesOn) {
  // A file where the stores folder should be: nothing can be written there.
  std::ofstream(storesDir()) << "not a folder";
  // The fixture creates only the data folder, so the name "stores" was still free for the plain
  // file above. The capture starts before boot(), where the Profile store is first saved.
  log::Capture capture;
  boot();
  expectProfile(game_->myProfile, firstRunProfile());
  // The settings still take effect in memory when they cannot be kept.
  EXPECT_EQ(game_->gameFPS, 60);
  preloadToEnd();
  EXPECT_TRUE(capture.contains("the store Profile could not be saved"));
  EXPECT_TRUE(capture.contains("the store Unlock could not be saved"));
  EXPECT_TRUE(capture.contains("the store Achievement could not be saved"));
  // The timer that leads to the main menu is set, so three failed saves did not stop the start-up.
  EXPECT_NE(game_->movieTimer, 0);
}

// --- Writers ---

TEST_F(StartupTest, SavesWriteEveryKeyAndFlushAtOnce) {
  boot();
  preloadToEnd();
  // soundOn, voiceOn, highPerformance and screen differ from what this first run has just written,
  // so a save that did nothing would fail the comparison.
  Profile p;
  p.soundOn = false;
  p.musicOn = true;
  p.voiceOn = false;
  p.totalMinute = 4321;
  p.highPerformance = 2;
  p.dPad = true;
  p.screen = false;
  game_->myProfile = p;
  // Gives the thirty furniture fields and the eight achievement fields a test value each, so a
  // writer that stores a field under the wrong key is found out.
  setDistinct(*game_->myUnlock, kUnlockKeys);
  setDistinct(*game_->myAchievement, kAchievementKeys);
  game_->saveProfileData();
  game_->saveMyUnlockData();
  game_->saveAchievement();
  // The game is still running here, so only what the save calls have already flushed can be read
  // from the file.
  onDisk("Profile", [&](const LocalStore& s) { expectStoreHolds(s, kProfileKeys, p); });
  onDisk("Unlock", [](const LocalStore& s) { expectDistinctStore(s, kUnlockKeys); });
  onDisk("Achievement", [](const LocalStore& s) { expectDistinctStore(s, kAchievementKeys); });
}

// --- Sound ---

TEST_F(StartupTest, PlaySoundHonoursTheSoundOption) {
  boot();
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    // Events of the pass before must go, or the second pass would still count the sound of the
    // first.
    sound_->clearEvents();
    game_->myProfile.soundOn = on;
    const SoundChannel channel = game_->playSound("MoneySound", 1);
    EXPECT_EQ(sound_->count("MoneySound"), on ? 1 : 0);
    // With sound off the call still returns a channel, one that is not playing, so callers need no
    // special case.
    EXPECT_EQ(channel.playing(), on);
    if (on) {
      // Stops the test before the next line reads an event that might not be there.
      ASSERT_EQ(sound_->events().size(), 1u);
      EXPECT_EQ(sound_->events()[0].repeats, 1);
    }
  }
}

}  // namespace
}  // namespace sv::startup_test

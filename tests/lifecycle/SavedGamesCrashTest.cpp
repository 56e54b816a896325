// A game process killed while it saves: the slot it was saving into loads
// afterwards as the game before that save or the game of that save, never as
// a mix, never as damaged.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "SavedGameFixture.h"
#include "platform/core/Log.h"

namespace sv::saved_game_test {
namespace {

// Everything a save of generation `gen` holds that tells it apart, in both
// records and in money beyond 32 bits.
void stampGeneration(Player& p, Item& it, int gen) {
  p.playerName = "Gen " + std::to_string(gen);
  p.jobExperience = gen;
  p.moneyValue[0] = 5'000'000'000 + gen;
  // These two are loaded held to 0-255, and a slow machine saves more
  // generations than that before its last kill.
  p.recipeKnown[74] = gen % 256;
  it.trashType[59] = gen % 256;
  it.stash10Weight[19] = gen;
}

// In the forked child: a fresh run of the game that saves generations
// first + 1, first + 2 ... into slot 2, telling the parent on `out` when
// each save starts ('s') and when it has returned ('d').
[[noreturn]] void saveUntilKilled(const std::string& dataDir, int firstGen, int out) {
  log::setQuiet(true);
  {
    SecondGame run(dataDir);
    fillGame(*run->myPlayer, *run->myItem, 1);
    run->currentSaveSlot = 2;
    for (int gen = firstGen + 1; gen < firstGen + 100000; ++gen) {
      stampGeneration(*run->myPlayer, *run->myItem, gen);
      if (write(out, "s", 1) != 1) _exit(1);
      run->saveGameNow();
      if (run->lastSaveFailed || write(out, "d", 1) != 1) _exit(2);
    }
  }
  _exit(0);
}

struct Reported {
  int started = 0, done = 0;
};

// Reads the child's reports until it has started `saves` saves (or is gone).
void readUntilStarted(int in, int saves, Reported& seen) {
  char c = 0;
  while (seen.started < saves) {
    pollfd wait{in, POLLIN, 0};
    if (poll(&wait, 1, 5000) <= 0 || read(in, &c, 1) != 1) return;
    (c == 's' ? seen.started : seen.done) += 1;
  }
}

void readRest(int in, Reported& seen) {
  char c = 0;
  while (read(in, &c, 1) == 1) (c == 's' ? seen.started : seen.done) += 1;
}

TEST(SavedGamesCrashTest, KilledWhileSavingTheSlotIsTheOldGameOrTheNewOne) {
  log::setQuiet(true);
  char pattern[] = "/tmp/sv-saves-crash-XXXXXX";
  const std::string root = mkdtemp(pattern);
  struct RemoveAfter {
    std::string dir;
    ~RemoveAfter() { std::filesystem::remove_all(dir); }
  } removeAfter{root};
  const std::string dataDir = root + "/data";
  std::mt19937 rng(20261226);
  // Kills are timed from the start of a save over a little more than a save
  // takes on this machine now, so they land in every step of one.
  long long saveUs = 0;
  {
    SecondGame probe(root + "/probe");
    fillGame(*probe->myPlayer, *probe->myItem, 1);
    probe->currentSaveSlot = 2;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < 3; ++n) probe->saveGameNow();
    saveUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() / 3;
  }
  std::uniform_int_distribution<int> savesBeforeKill(1, 3);
  std::uniform_int_distribution<long long> delayUs(0, std::max<long long>(2000, saveUs * 3 / 2));

  int lastGen = 0, midSave = 0;
  for (int run = 0; run < 48; ++run) {
    SCOPED_TRACE(testing::Message() << "run " << run << ", last generation " << lastGen);
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      saveUntilKilled(dataDir, lastGen, reports[1]);
    }
    close(reports[1]);

    // The kill lands at a different point of a save each run: some time
    // after the start of the first, second or third save. Every fourth run
    // it lands in start-up instead.
    Reported seen;
    if (run % 4 != 0) readUntilStarted(reports[0], savesBeforeKill(rng), seen);
    const long long delay = delayUs(rng);
    const timespec pause{static_cast<time_t>(delay / 1000000), static_cast<long>(delay % 1000000) * 1000L};
    nanosleep(&pause, nullptr);  // a real process has to get somewhere first
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    readRest(reports[0], seen);
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
    if (seen.started > seen.done) ++midSave;

    // The next run of the game finds the last finished save, or the one the
    // kill interrupted, whole in both records.
    SecondGame next(dataDir);
    next->panel = LOADGAMEPANEL;
    next->querySaveSlot();
    const int oldGen = lastGen + seen.done;
    const int newGen = lastGen + seen.started;
    if (!next->slotSummaries[1].used) {
      EXPECT_EQ(oldGen, 0) << "a finished save was lost";
      continue;
    }
    ASSERT_TRUE(next->slotSummaries[1].used);
    ASSERT_FALSE(next->slotSummaries[1].damaged);
    next->currentSaveSlot = 2;
    next->loadGameNow();
    ASSERT_FALSE(next->lastLoadFailed);
    const Player& p = *next->myPlayer;
    const Item& it = *next->myItem;
    const int gen = p.jobExperience;
    EXPECT_TRUE(gen == oldGen || gen == newGen) << gen << " is neither " << oldGen << " nor " << newGen;
    EXPECT_EQ(p.playerName, "Gen " + std::to_string(gen));
    EXPECT_EQ(p.moneyValue[0], 5'000'000'000 + gen);
    EXPECT_EQ(p.recipeKnown[74], gen % 256);
    EXPECT_EQ(it.trashType[59], gen % 256);
    EXPECT_EQ(it.stash10Weight[19], gen);
    lastGen = gen;
  }
  // The test means something only if kills landed inside saves and saves got done.
  EXPECT_GT(midSave, 0);
  EXPECT_GT(lastGen, 0);
  std::printf("saved-game crash test: generation %d reached, %d kills inside a save\n", lastGen, midSave);
}

}  // namespace
}  // namespace sv::saved_game_test

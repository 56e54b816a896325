// A scripted session played twice from the same seed ends in the same game
// state, and the checksum the headless run prints tells states apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "app/Program.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// Plays one script through the game in-process and compares runs by a 64-bit checksum of the end
// state plus a few fields read directly. The fixture's play() turns a seed and a loader worker
// count into a Run, and the tests compare those. One test goes through runHeadless instead and
// matches its output with an in-process run. The last test needs no script: it builds a bare game
// by hand and changes one value at a time.
const std::string kScript = std::string(SOLVANE_TEST_DATA) + "/scripts/replay.txt";

class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    log::setQuiet(true);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Plain copies, because the game they come from is destroyed when play() returns. The defaults
  // stay when the run ends without a game or a player.
  struct Run {
    std::uint64_t checksum = 0;
    int panel = 0, area = 0, tileY = -1, tileX = -1;
  };

  // The script played in-process as the headless program plays it, each run
  // on a data folder of its own (saved games and options are state too).
  Run play(std::uint64_t seed, int loaderThreads = 0) {
    // The counter names the folders run0, run1 and so on, so a second play() in one test never
    // meets the saves of the first.
    testing_support::HeadlessGame headless((dir_ / ("run" + std::to_string(runs_++))).string(), seed, SOLVANE_ASSETS,
                                           loaderThreads);
    Runtime& runtime = *headless.runtime;
    std::string error;
    // EXPECT, since ASSERT cannot be used in a function that returns a value. After a failed
    // script the Run is still filled in, and the callers' check of the panel stops the test.
    EXPECT_TRUE(headless.runner->runScriptFile(kScript, &error)) << error;
    Run r;
    // Taken before requestQuit, so nothing done on quitting enters the sum.
    r.checksum = gameChecksum(runtime);
    const std::shared_ptr<SVGainwright> game = headless.game();
    if (game && game->myPlayer) {
      r.panel = game->panel;
      r.area = game->myPlayer->building;
      r.tileY = game->tileMap->creatureTileY[0];
      r.tileX = game->tileMap->creatureTileX[0];
    }
    runtime.requestQuit();
    return r;
  }

  fs::path dir_;
  int runs_ = 0;
};

TEST_F(Replay, TheSameScriptAndSeedEndTheSameAndAnotherSeedDoesNot) {
  const Run first = play(5);
  // Without this, two runs that both stuck early could end with equal sums and pass.
  ASSERT_EQ(first.panel, DASHBOARDPANEL) << "the script plays into the port";
  EXPECT_EQ(first.area, SVPORT);
  // Zero is what gameChecksum gives when there is no game.
  EXPECT_NE(first.checksum, 0u);
  const Run again = play(5);
  EXPECT_EQ(again.checksum, first.checksum);
  EXPECT_EQ(again.tileY, first.tileY);
  EXPECT_EQ(again.tileX, first.tileX);
  const Run other = play(6);
  // The other seed must reach the same panel too, so that a differing sum does not merely mean the
  // script stopped elsewhere.
  ASSERT_EQ(other.panel, DASHBOARDPANEL);
  EXPECT_NE(other.checksum, first.checksum);
}

// Sheets and lists decoded side by side on many workers, or one after another
// on one: the same script and seed end in the same state.
TEST_F(Replay, TheLoadersWorkerCountChangesNothingOfTheRun) {
  const Run one = play(5, 1);
  ASSERT_EQ(one.panel, DASHBOARDPANEL);
  for (const int workers : {2, 6}) {
    SCOPED_TRACE(workers);
    const Run many = play(5, workers);
    EXPECT_EQ(many.checksum, one.checksum);
    EXPECT_EQ(many.panel, one.panel);
    EXPECT_EQ(many.tileY, one.tileY);
    EXPECT_EQ(many.tileX, one.tileX);
  }
}

TEST_F(Replay, TheHeadlessRunPrintsTheChecksumOfTheStateItEndsIn) {
  // Same script and seed as the options below, but in folder run0, while the program starts on the
  // unused folder "printed".
  const Run inProcess = play(5);
  ProgramOptions options;
  std::string error;
  ASSERT_TRUE(parseProgramOptions({"--headless", "--script", kScript, "--seed", "5", "--data-dir",
                                   (dir_ / "printed").string(), "--assets", SOLVANE_ASSETS, "--checksum"},
                                  options, error))
      << error;
  EXPECT_TRUE(options.checksum);
  ::testing::internal::CaptureStdout();
  const int code = runHeadless(options);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  char expected[40];
  // Sixteen digits with leading zeros: a sum of 0x2a prints as 000000000000002a. The line takes 9
  // + 16 + 1 characters and a terminator, 27 of the 40 bytes.
  std::snprintf(expected, sizeof expected, "checksum %016llx\n", static_cast<unsigned long long>(inProcess.checksum));
  // The whole of stdout is compared, so one extra printed line fails the test.
  EXPECT_EQ(out, expected);
}

// One field of each record, one grid cell, one creature: each changes the sum.
TEST(GameChecksum, EveryPartOfTheStateCounts) {
  log::setQuiet(true);
  ManualClock clock;
  RuntimeOptions options;
  options.assetsDir = SOLVANE_ASSETS;
  Runtime runtime(clock, std::make_unique<HeadlessSound>(), options);
  EXPECT_EQ(gameChecksum(runtime), 0u) << "no game yet";
  auto game = std::make_shared<SVGainwright>(runtime);
  runtime.stage->addChildAt(game, 0);
  game->myPlayer = std::make_shared<Player>();
  game->myItem = std::make_shared<Item>();
  game->tileMap = std::make_shared<TileMap>(runtime, runtime.stage, game->myPlayer, false);
  const std::uint64_t base = gameChecksum(runtime);
  // Two readings of an untouched game must agree, or the inequalities below would prove nothing.
  EXPECT_EQ(gameChecksum(runtime), base);
  struct Change {
    const char* what;
    void (*apply)(SVGainwright&, int);
  };
  // Each entry writes v into one place: 1 makes the change, 0 undoes it. That works only for
  // fields that start at 0, or empty for the name. Far indices such as [29][59] catch a sum that
  // reads just the start of an array.
  const Change changes[] = {
      {"a Player number", [](SVGainwright& g, int v) { g.myPlayer->hunger = v; }},
      {"the Player's name", [](SVGainwright& g, int v) { g.myPlayer->playerName = v ? "Ada" : ""; }},
      {"a Player money slot", [](SVGainwright& g, int v) { g.myPlayer->moneyValue[9] = v; }},
      {"an Item fridge slot", [](SVGainwright& g, int v) { g.myItem->stash10Type[19] = v; }},
      {"a floor tile", [](SVGainwright& g, int v) { g.tileMap->tileMapLayer1[29][59] = v; }},
      {"an occupancy mark", [](SVGainwright& g, int v) { g.tileMap->tileMapLayer4[3][4] = v; }},
      {"a creature's column", [](SVGainwright& g, int v) { g.tileMap->creatureTileX[24] = v; }},
  };
  for (const Change& c : changes) {
    c.apply(*game, 1);
    EXPECT_NE(gameChecksum(runtime), base) << c.what;
    c.apply(*game, 0);
    EXPECT_EQ(gameChecksum(runtime), base) << c.what << " put back";
  }
  // Keeps the stage from holding the game into the runtime's own destruction.
  game->removeFromParent();
}

}  // namespace
}  // namespace sv

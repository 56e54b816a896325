// Breaking off an activity: where the player gets up, what is cleared, the
// vehicle parked, and the coach who may step in at the gym.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ActivityFixture.h"
#include "platform/core/Random.h"

namespace sv::testing_support {
namespace {

// Breaks off activities and compares the player's tile, facing and pose, the map layers and the
// status line with what is expected. A test places the player with at(), row before column, sets
// the activity with start(), and then calls stopActivityNow(); the last test goes through the
// keyboard handler instead. The two driving tests start no activity, since the vehicle in use is
// what gets stopped. Table rows share one game and one map, so a row must reset whatever an
// earlier one could have left behind.
class ActivityStopTest : public ActivityFixture {};

TEST_F(ActivityStopTest, EachActivityGetsThePlayerUpItsOwnWay) {
  struct Case {
    const char* name;
    int act, building, pose, seat;
    bool ticket;
    int wantY, wantX, wantFacing, wantAction;
  };
  // The player is at (20, 20) facing east.
  const std::vector<Case> cases = {
      {"sleep: off the bed to the west", ACTSLEEP, BFLATOLDA, ANIMSLEEP, 0, false, 20, 19, EAST, 0},
      {"a seated film: west, ticket gone", ACTWATCHMOVIE, BCINEMA, ANIMWAIT, 0, true, 20, 19, EAST, 0},
      {"a film not yet paid: nowhere to get up from", ACTWATCHMOVIE, BCINEMA, 0, 0, false, 20, 20, EAST, 0},
      {"a nap on a south seat", ACTNAP, BFLATOLDA, ANIMWAIT, 929, false, 21, 20, SOUTH, 0},
      {"a nap on a north seat", ACTNAP, BFLATOLDA, ANIMWAIT, 930, false, 19, 20, NORTH, 0},
      {"yoga: west, facing north", ACTYOGASESSION, BYOGACLUB, ANIMDANCE1, 0, false, 20, 19, NORTH, 0},
      {"dance: the pose only", ACTDANCE, BDANCECLUB, ANIMDANCE1, 0, false, 20, 20, EAST, 0},
      {"a tour: back below the counter", ACTRENTHOME, BAPARTMENT, 0, 0, false, 24, 28, EAST, 0},
      {"the bus stop in the star district: north", ACTWAITBUS, SVSTAR, ANIMWAIT, 0, false, 19, 20, EAST, 0},
      {"the bus stop in the park: south", ACTWAITBUS, SVPARK, ANIMWAIT, 0, false, 21, 20, EAST, 0},
      {"TV: stays seated", ACTWATCHTV, BFLATOLDA, ANIMWAIT, 0, false, 20, 20, EAST, ANIMWAIT},
      {"an office task: south", ACTINVOICE, BADAGENCY, ANIMWORK, 0, false, 21, 20, EAST, 0},
      {"a meeting: west", ACTCLIENTMEETING, BADAGENCY, ANIMWAIT, 0, false, 20, 19, EAST, 0},
  };
  // The two film rows differ in pose and ticket: in ANIMWAIT with a ticket the player moves from
  // column 20 to 19, while with pose 0 and no ticket the player stays on (20, 20).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The seat tile lies under the player and decides both the side and the facing: 929 gives row
    // 21 facing SOUTH, 930 gives row 19 facing NORTH. Rows with 0 also wipe the seat of the row
    // before.
    map().tileMapLayer3[20][20] = c.seat;
    at(c.building, 20, 20, EAST);
    start(c.act, 4, c.pose);
    game_->ticketPurchased = c.ticket;
    // Cleared in each row, because the check below expects the stop itself to set it for the two
    // office tasks and to leave it false for the rest.
    game_->workBreak = false;
    game_->stopActivityNow();
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(game_->activityFrame, -1);
    EXPECT_FALSE(stopButton().visible);
    EXPECT_EQ(status(), ui("stopAct"));
    EXPECT_EQ(py(), c.wantY);
    EXPECT_EQ(px(), c.wantX);
    EXPECT_EQ(map().direction[0], c.wantFacing);
    // Watching TV is the one row that keeps its pose; elsewhere the action must drop to 0, even
    // where the player does not move.
    EXPECT_EQ(map().action[0], c.wantAction);
    EXPECT_EQ(map().tileMapLayer4[c.wantY][c.wantX], TileMap::PLAYERCREATURE);
    EXPECT_FALSE(game_->ticketPurchased);
    EXPECT_EQ(game_->workBreak, c.act == ACTINVOICE || c.act == ACTCLIENTMEETING);
  }
}

TEST_F(ActivityStopTest, AStepOffBarredByAWallAPersonFurnitureOrTheGridsEdgeTakesTheNextFreeSide) {
  struct Case {
    const char* name;
    int x;
    // Pairs are {y, x}, the same order as the map's indices.
    std::vector<std::pair<int, int>> walls, people, furniture;
    int wantY, wantX;
  };
  // Asked to go west from (20, x): then north, south, east; boxed in, in place.
  const std::vector<Case> cases = {
      {"a wall to the west", 20, {{20, 19}}, {}, {}, 19, 20},
      {"someone to the west", 20, {}, {{20, 19}}, {}, 19, 20},
      {"a table to the west", 20, {}, {}, {{20, 19}}, 19, 20},
      {"the grid's edge", 0, {}, {}, {}, 19, 0},
      {"west and north barred", 20, {{20, 19}}, {}, {{19, 20}}, 21, 20},
      {"only east is free", 20, {{20, 19}, {21, 20}}, {{19, 20}}, {}, 20, 21},
      {"boxed in", 20, {{20, 19}, {19, 20}}, {{20, 21}}, {{21, 20}}, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Obstacles from one row would bar sides that the next row expects free, so the three layers
    // are emptied before the player is placed.
    map().tileMapLayer2 = {};
    map().tileMapLayer3 = {};
    map().tileMapLayer4 = {};
    at(BFLATOLDA, 20, c.x, EAST);
    // Each kind of obstacle sits on its own layer, so the search for a free side has to look at
    // all three. With a wall at (20, 19) and a table at (19, 20), west and north fail and the
    // player lands south, on (21, 20).
    for (const auto& [y, x] : c.walls) map().tileMapLayer2[y][x] = 481;
    for (const auto& [y, x] : c.people) map().tileMapLayer4[y][x] = 111;
    for (const auto& [y, x] : c.furniture) map().tileMapLayer3[y][x] = 969;
    start(ACTSLEEP, 0, ANIMSLEEP);
    game_->stopActivityNow();
    EXPECT_EQ(py(), c.wantY);
    EXPECT_EQ(px(), c.wantX);
    // The facing stays EAST whichever side is taken.
    EXPECT_EQ(map().direction[0], EAST);
    EXPECT_EQ(map().action[0], 0);
    EXPECT_EQ(map().tileMapLayer4[c.wantY][c.wantX], TileMap::PLAYERCREATURE);
    for (const auto& [y, x] : c.people) EXPECT_EQ(map().tileMapLayer4[y][x], 111);
    // The old tile must lose the player's mark after a move. Boxed in, the player stays on it and
    // the mark has to remain, so that row skips the check.
    if (c.wantY != 20 || c.wantX != c.x) {
      EXPECT_EQ(map().tileMapLayer4[20][c.x], 0);
    }
  }
}

TEST_F(ActivityStopTest, StoppingWhileDrivingParksTheVehicle) {
  Player& p = player();
  p.vehicleUsed = TRANSSMALLCAR;
  at(SVSTAR, 10, 20, NORTH);
  map().action[0] = ANIMSMALLCAR;
  // No start() runs here, so the button is shown by hand; otherwise its being hidden afterwards
  // would prove nothing.
  stopButton().visible = true;
  game_->stopActivityNow();
  EXPECT_EQ(p.vehicleUsed, 0);
  EXPECT_EQ(p.smallCarY, 10);
  EXPECT_EQ(p.smallCarX, 20);
  // The car stays on the tile where it was driven, as a furniture-layer tile, and its stored
  // position matches. The driver gets out one column to the west.
  EXPECT_EQ(map().tileMapLayer3[10][20], 1025);
  EXPECT_EQ(px(), 19);
  EXPECT_FALSE(stopButton().visible);
  EXPECT_EQ(status(), ui("stopAct"));
}

TEST_F(ActivityStopTest, AParkedDriverNeverStepsOntoSomeoneBehindTheCar) {
  Player& p = player();
  p.vehicleUsed = TRANSSMALLCAR;
  at(SVSTAR, 10, 20, NORTH);
  map().action[0] = ANIMSMALLCAR;
  // Walls close the west, east and north sides, which leaves the tile behind the north-facing car,
  // three rows down at (13, 20).
  for (const auto& w : {std::pair{10, 19}, std::pair{10, 21}, std::pair{9, 20}})
    map().tileMapLayer2[w.first][w.second] = 481;
  map().tileMapLayer4[13][20] = 111;  // the last way out is taken
  game_->stopActivityNow();
  EXPECT_EQ(p.vehicleUsed, 0);
  EXPECT_EQ(map().tileMapLayer4[13][20], 111);
  // The landing tile is deliberately left open: it may be any tile but the occupied one, provided
  // it has no wall and carries the player's mark.
  EXPECT_FALSE(py() == 13 && px() == 20);
  EXPECT_EQ(map().tileMapLayer2[py()][px()], 0);
  EXPECT_EQ(map().tileMapLayer4[py()][px()], TileMap::PLAYERCREATURE);
  // Counting over the whole grid catches a stale mark left on the tile the player came from.
  int marks = 0;
  for (int y = 0; y < TOTALTILEROW; ++y)
    for (int x = 0; x < TOTALTILECOL; ++x) marks += map().tileMapLayer4[y][x] == TileMap::PLAYERCREATURE;
  EXPECT_EQ(marks, 1);
}

TEST_F(ActivityStopTest, TheGymCoachMayStepInByAttitude) {
  int keenCoached = 0;
  // One value for each band of the adjustment below: up to 20, from 21 to 80, and above 80.
  for (int attitude : {10, 50, 90}) {
    for (int seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE("attitude " + std::to_string(attitude) + ", seed " + std::to_string(seed));
      Player& p = player();
      p.attitude = attitude;
      // A coached pass leaves this at 1, so it must be reset before the next seed.
      p.randomEvent = 0;
      p.strength = 60;
      p.endurance = 60;
      p.moneyValue[0] = 100000;
      game_->panel = DASHBOARDPANEL;
      game_->dashboardPanel->visible = true;
      at(BGYMCLUB, 20, 20, SOUTH);
      start(ACTEXERCISEGYM, 0, ANIMDANCE1);
      // Seeding comes after start() and right before the stop, so that the stop begins at a known
      // point in the random sequence.
      runtime_->random.reseed(static_cast<std::uint64_t>(seed));
      // Peeking at a copy leaves the game's own generator where it was, so the stop draws the same
      // number. This holds as long as the coach's draw is the first one the stop makes.
      Random peek = runtime_->random;
      // A random value of 0.9 gives 45 + 1 = 46. That reaches 45 at attitude 50, becomes 66 at
      // attitude 90, and falls to 26 at attitude 10, where the coach stays away.
      int draw = static_cast<int>(peek.next() * 50) + 1;
      draw += attitude <= 20 ? -20 : attitude > 80 ? 20 : 0;
      game_->stopActivityNow();
      EXPECT_EQ(p.randomEvent, draw >= 45 ? 1 : 0);
      // Stated apart from the formula: a low attitude rules the coach out, since even a draw of 50
      // is reduced to 30.
      if (attitude <= 20) {
        EXPECT_EQ(p.randomEvent, 0);
      }
      if (draw >= 45) {
        EXPECT_EQ(game_->NPCIDDialog, NPCRANDOM);
        if (attitude == 90) ++keenCoached;
      }
      EXPECT_EQ(game_->activity, 0);
    }
  }
  EXPECT_GT(keenCoached, 0);  // the seeds reach the event at all
}

TEST_F(ActivityStopTest, SpaceStopsAnActivityButNotAFaintOrTheParkStall) {
  struct Case {
    const char* name;
    int act, building;
    bool stops;
  };
  for (const Case& c : {Case{"TV", ACTWATCHTV, BFLATOLDA, true}, Case{"out cold", ACTFAINTED, BFLATOLDA, false},
                        Case{"the park stall", ACTPARTTIME, SVPARK, false}}) {
    SCOPED_TRACE(c.name);
    at(c.building, 20, 20, SOUTH);
    game_->panel = DASHBOARDPANEL;
    start(c.act, 16);
    KeyEvent space;
    space.keyCode = 32;
    // The key goes through the keyboard handler, because the refusal for a faint or the park stall
    // is checked at that entry and not on stopActivityNow().
    game_->runKeyboardUI(space);
    EXPECT_EQ(game_->activity == 0, c.stops);
    // Two of the rows leave their activity running, so it is ended by hand before the next one
    // starts.
    game_->activity = 0;
  }
}

}  // namespace
}  // namespace sv::testing_support

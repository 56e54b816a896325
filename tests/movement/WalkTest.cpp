// The per-frame walker: a found path walked tile by tile with the camera, the
// facing at the end, the speeds of the three levels, the cost of walking, the
// faint, the stop request and the idle animations.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "WalkFixture.h"

namespace sv::walk_test {
namespace {

// Counts over the whole grid, so a mark left behind anywhere on the way shows up as well as a
// missing one.
int marksOf(const TileMap& m, int id) {
  int n = 0;
  for (const auto& row : m.tileMapLayer4) n += static_cast<int>(std::count(row.begin(), row.end(), id));
  return n;
}

// `around` is read by index, in the same order as the dy and dx offsets in the test; `facing` is
// the direction expected once the walk is over.
struct FacingCase {
  const char* what;
  int targetX;
  std::vector<char> around;  // north, east, south, west of the target: 'c' creature, 'o' object, '~' water
  int facing;
};

class WalkFacingTest : public WalkTest, public ::testing::WithParamInterface<FacingCase> {};

// The walk runs east along row 10, so EAST is what remains when nothing near the target claims the
// player's attention. A creature wins over an object and an object over water; between two
// creatures, east comes before south. At column 59 the creatures to the north and south are passed
// over and the step's direction stays.
TEST_P(WalkFacingTest, WalksTheFoundPathAndFacesWhatIsWorthFacing) {
  const FacingCase& c = GetParam();
  placePlayer(10, 10, NORTH);
  const int ty = 10, tx = c.targetX;
  const int dy[] = {-1, 0, 1, 0}, dx[] = {0, 1, 0, -1};
  for (int side = 0; side < 4; ++side) {
    const int y = ty + dy[side], x = tx + dx[side];
    // A target at the grid's edge has a neighbour outside it, which must not be used as an array
    // index.
    if (!TileMap::onGrid(y, x)) continue;
    // Slot 0 is the player's, so the four sides use slots 1 to 4.
    if (c.around[side] == 'c') placePerson(1 + side, y, x);
    if (c.around[side] == 'o') map().tileMapLayer3[y][x] = 940;
    if (c.around[side] == '~') map().tileMapLayer1[y][x] = 145;
  }
  walkTo(ty, tx);
  const int steps = tx - 10;
  // The walk must take exactly its steps' worth of frames, with no pause between tiles: six tiles
  // at level 1 are 6 * 16 = 96 frames.
  EXPECT_EQ(walkToEnd(), steps * game_->totalWalkFrame);
  EXPECT_EQ(py(), ty);
  EXPECT_EQ(px(), tx);
  EXPECT_EQ(map().direction[0], c.facing);
  EXPECT_EQ(map().offsetX[0], 0);
  EXPECT_EQ(map().anchorTileX, tx - 10);
  EXPECT_EQ(map().anchorOffsetX, 0);
  EXPECT_EQ(map().tileMapLayer4[ty][tx], TileMap::PLAYERCREATURE);
  EXPECT_EQ(marksOf(map(), TileMap::PLAYERCREATURE), 1);
  EXPECT_EQ(map().currentPath, steps);
}

// The `what` text becomes part of the test's name, so it must be letters and digits without
// spaces.
INSTANTIATE_TEST_SUITE_P(Ends, WalkFacingTest,
                         ::testing::Values(FacingCase{"nothing", 16, {'.', '.', '.', '.'}, EAST},
                                           FacingCase{"creatureBeforeObject", 16, {'o', '.', 'c', '.'}, SOUTH},
                                           FacingCase{"creaturesEastBeforeSouth", 16, {'.', 'c', 'c', '.'}, EAST},
                                           FacingCase{"objectBeforeWater", 16, {'~', '.', 'o', '.'}, SOUTH},
                                           FacingCase{"water", 16, {'.', '~', '.', '.'}, EAST},
                                           FacingCase{"waterNorth", 14, {'~', '.', '.', '.'}, NORTH},
                                           FacingCase{"outerRingKeepsTheStep", 59, {'c', '.', 'c', '.'}, EAST}),
                         [](const auto& info) { return std::string(info.param.what); });

// Each level takes its own frames a step and moves its own pixels a frame;
// both add up to one tile, with the camera sliding the other way.
class WalkLevelTest : public WalkTest, public ::testing::WithParamInterface<int> {};

TEST_P(WalkLevelTest, SameWalkAtEveryLevel) {
  const int level = GetParam();
  setLevel(level);
  // The levels give 16 frames of 4 pixels, 8 of 8 and 4 of 16, each making the 64 pixels of a
  // tile.
  const int perStep = 16 >> (level - 1), pixels = 4 << (level - 1);
  ASSERT_EQ(game_->totalWalkFrame, perStep);
  placePlayer(12, 20, NORTH);
  walkTo(12, 23);
  for (int n = 1; n <= 3 * perStep; ++n) {
    frames(1);
    // At level 2, frame 11 is 3 frames into the second step: offset 24, camera offset -24, column
    // 21, anchor column 11. On a step's last frame the offset returns to 0 in the same frame as
    // the column goes up.
    const int inStep = n % perStep;
    ASSERT_EQ(map().offsetX[0], inStep * pixels) << "frame " << n;
    ASSERT_EQ(map().anchorOffsetX, -inStep * pixels) << "frame " << n;
    ASSERT_EQ(px(), 20 + n / perStep) << "frame " << n;
    ASSERT_EQ(map().anchorTileX, 10 + n / perStep) << "frame " << n;
  }
  EXPECT_FALSE(walking());
  EXPECT_EQ(px(), 23);
}

INSTANTIATE_TEST_SUITE_P(Levels, WalkLevelTest, ::testing::Values(1, 2, 3));

// A level changed in the middle of a step: the step ends on the next tile,
// never overshoots it, and the camera is centred again.
struct LevelChange {
  // `framesBefore` has to be less than the old level's frames for a step, or the one-tile walk is
  // over before the level changes.
  int from, to, framesBefore;
};

class WalkLevelChangeTest : public WalkTest, public ::testing::WithParamInterface<LevelChange> {};

// From level 1 to 3 after 13 frames the offset is 52, and a further 16 pixels would make 68, past
// the tile. From 3 to 1 after 2 frames it is 32, leaving 8 frames of 4 pixels.
TEST_P(WalkLevelChangeTest, StepInProgressSettlesToTheNewLevel) {
  const LevelChange& c = GetParam();
  setLevel(c.from);
  placePlayer(12, 20, NORTH);
  walkTo(12, 21);
  frames(c.framesBefore);
  ASSERT_TRUE(walking());
  setLevel(c.to);
  int n = 0;
  // The cap ends the loop if the walk does not settle, so the test fails instead of hanging.
  while (walking() && n < 64) {
    frames(1);
    ++n;
    ASSERT_LT(std::abs(map().offsetX[0]), 64);
    ASSERT_EQ(map().anchorOffsetX, -map().offsetX[0]);
  }
  EXPECT_FALSE(walking());
  // This is already the new level's frame count: the rest of the step may not take longer than a
  // whole step there.
  EXPECT_LE(n, game_->totalWalkFrame);
  EXPECT_EQ(px(), 21);
  EXPECT_EQ(map().offsetX[0], 0);
  EXPECT_EQ(map().anchorTileX, 11);
  EXPECT_EQ(map().tileMapLayer4[12][21], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().tileMapLayer4[12][20], 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, WalkLevelChangeTest,
                         ::testing::Values(LevelChange{1, 3, 13}, LevelChange{1, 3, 5}, LevelChange{3, 1, 2},
                                           LevelChange{3, 1, 3}, LevelChange{2, 1, 7}, LevelChange{1, 2, 15}));

// Four steps are free and the fifth is charged, in whole numbers: 2 energy, 4 hunger, 1 hygiene
// and a minute. Ten steps make two charges, so energy ends at 996.
TEST_F(WalkTest, EveryFifthStepOutdoorsCostsAMinuteAndALittleOfEachNeed) {
  placePlayer(10, 5, NORTH);
  walkTo(10, 15);
  const int f = game_->totalWalkFrame;
  frames(4 * f);
  EXPECT_EQ(player().minute, 0);
  EXPECT_EQ(player().energy, 1000);
  frames(f);
  EXPECT_EQ(px(), 10);
  EXPECT_EQ(player().minute, 1);
  EXPECT_EQ(player().energy, 1000 - 100 / 50);
  EXPECT_EQ(player().hunger, 2000 - 200 / 50);
  EXPECT_EQ(player().hygiene, 1000 - 50 * 2 / 100);
  walkToEnd();
  EXPECT_EQ(px(), 15);
  EXPECT_EQ(player().minute, 2);
  EXPECT_EQ(player().energy, 1000 - 2 * 2);
}

// The counter passes five indoors without a charge or a reset, so the charge cannot depend on
// hitting five exactly. Seven steps inside and one outside cost a single minute, and the counter
// then starts again from 0.
TEST_F(WalkTest, IndoorStepsCountButCostNothingUntilTheNextStepOutside) {
  player().building = BBEACHRESORT;
  placePlayer(10, 5, NORTH);
  walkTo(10, 12);
  walkToEnd();
  EXPECT_EQ(px(), 12);
  EXPECT_EQ(player().minute, 0);
  EXPECT_EQ(player().energy, 1000);
  EXPECT_EQ(game_->walkCounter, 7);
  player().building = SVPORT;
  walkTo(10, 13);
  walkToEnd();
  EXPECT_EQ(player().minute, 1);
  EXPECT_EQ(game_->walkCounter, 0);
}

// The charges fall on steps five and ten, so the player drops at column 5 + 10 = 15 with five
// tiles of the path still to go.
TEST_F(WalkTest, ExhaustedPlayerFaintsOnTheTileReached) {
  player().energy = 4;  // two charges of 2
  placePlayer(10, 5, NORTH);
  game_->walkCounter = 0;
  walkTo(10, 20);
  walkToEnd();
  EXPECT_EQ(px(), 15);  // the tenth step spends the last energy
  EXPECT_EQ(player().energy, 0);
  EXPECT_EQ(game_->activity, ACTFAINTED);
  EXPECT_GE(game_->activityFrame, 0);
  EXPECT_EQ(text("statusText"), "Urgh...");
  EXPECT_EQ(map().action[0], 0);
  frames(5 * game_->totalWalkFrame);
  EXPECT_EQ(px(), 15);
}

TEST_F(WalkTest, PressOnTheCursorWhileWalkingStopsAfterTheCurrentTile) {
  placePlayer(10, 5, NORTH);
  // This person stands north of the tile where the walk will stop; a walk that ended there
  // normally would turn the player NORTH.
  placePerson(1, 9, 7);
  walkTo(10, 12);
  const int f = game_->totalWalkFrame;
  // One and a half steps: the player is on column 6, halfway to 7, so the tile to finish is 7.
  frames(f + f / 2);
  game_->currentTarget = 0;
  game_->interactNowYes();
  EXPECT_TRUE(game_->pleaseStopWalk);
  walkToEnd();
  EXPECT_EQ(px(), 7);
  EXPECT_EQ(map().direction[0], EAST);  // no facing rule on a stop
  EXPECT_FALSE(game_->pleaseStopWalk);
}

TEST_F(WalkTest, SomeoneSteppingIntoTheNextTileCutsTheWalk) {
  placePlayer(10, 5, NORTH);
  walkTo(10, 12);
  // Set by hand to stand for a held key, so that the cut walk can be seen to clear both.
  game_->keyPress = key::Right;
  game_->directionPress = EAST;
  // Three frames into the step from column 6 to 7. The cut must put the player back on 6 and drop
  // the partial offsets of both player and camera.
  frames(game_->totalWalkFrame + 3);
  placePerson(1, 10, 7);
  frames(1);
  EXPECT_FALSE(walking());
  EXPECT_EQ(px(), 6);
  EXPECT_EQ(map().offsetX[0], 0);
  // The anchor may be negative: near the left edge the player stays centred and the view reaches
  // past the grid.
  EXPECT_EQ(map().anchorTileX, 6 - 10);
  EXPECT_EQ(map().anchorOffsetX, 0);
  EXPECT_EQ(game_->keyPress, 0);
  EXPECT_EQ(game_->directionPress, 0);
  EXPECT_EQ(map().tileMapLayer4[10][7], 40);
}

// The tile ahead has to be looked at again on the very frame that would enter it, or the player's
// mark would overwrite the newcomer's.
TEST_F(WalkTest, SomeoneTakingTheTileOnTheLastFrameKeepsTheirMark) {
  placePlayer(10, 5, NORTH);
  walkTo(10, 6);
  frames(game_->totalWalkFrame - 1);
  placePerson(1, 10, 6);
  frames(1);
  EXPECT_FALSE(walking());
  EXPECT_EQ(px(), 5);
  EXPECT_EQ(map().tileMapLayer4[10][6], 40);
  EXPECT_EQ(map().tileMapLayer4[10][5], TileMap::PLAYERCREATURE);
}

// A stop asked of one walk never reaches the next one.
TEST_F(WalkTest, AStopRequestDiesWithTheWalkItWasMeantFor) {
  placePlayer(10, 5, NORTH);
  walkTo(10, 12);
  frames(3);
  game_->interactNowYes();
  ASSERT_TRUE(game_->pleaseStopWalk);
  // Blocking the tile cuts the walk before it reaches a tile where the stop could be used up. If
  // the request lived on, the next walk, two tiles down, would end on row 11.
  placePerson(1, 10, 6);
  frames(1);
  ASSERT_FALSE(walking());
  EXPECT_FALSE(game_->pleaseStopWalk);
  walkTo(12, 5);
  walkToEnd();
  EXPECT_EQ(py(), 12);
}

// The request is pending with no walk to use it up. Were it to outlast the flush, the new walk
// would stop at column 6 instead of 9.
TEST_F(WalkTest, AClearedGridDropsAPendingStopRequest) {
  placePlayer(10, 5, NORTH);
  game_->pleaseStopWalk = true;  // left over from the game before
  map().flushTileMap();
  for (auto& row : map().tileMapLayer1) row.fill(3);
  placePlayer(10, 5, NORTH);
  frames(1);
  EXPECT_FALSE(game_->pleaseStopWalk);
  walkTo(10, 9);
  walkToEnd();
  EXPECT_EQ(px(), 9);
}

TEST_F(WalkTest, NoCreatureMovesWhileAnotherScreenOwnsInput) {
  placePlayer(10, 5, NORTH);
  walkTo(10, 9);
  game_->panel = MAINMENUPANEL;
  // Longer than the 64 frames the four tiles need, so the walk is truly held. It is paused, not
  // dropped: it finishes once the dashboard has the input back.
  frames(100);
  EXPECT_EQ(px(), 5);
  EXPECT_EQ(map().myCurrentFrame[0], 0);
  game_->panel = DASHBOARDPANEL;
  walkToEnd();
  EXPECT_EQ(px(), 9);
}

struct IdleCase {
  const char* what;
  int action;
  std::vector<int> frames;  // the frame after each idle tick
  int actionAfter;
};

class WalkIdleTest : public WalkTest, public ::testing::WithParamInterface<IdleCase> {};

// Standing and seated figures wrap from frame 3 to 0, a turn plays once and gives way to standing,
// a punch stays on 3, and a dance runs back down after showing 3 twice.
TEST_P(WalkIdleTest, FourFrameAnimationsRunOnTheIdleTick) {
  const IdleCase& c = GetParam();
  placePlayer(10, 5, NORTH);
  placePerson(3, 4, 4);
  map().action[3] = c.action;
  const int period = game_->gameFPS / 3;
  for (std::size_t t = 0; t < c.frames.size(); ++t) {
    // Stops one frame short of the tick, so that the next single frame brings the change; `before`
    // only feeds the failure message.
    frames(period - 1);
    const int before = map().myCurrentFrame[3];
    frames(1);
    ASSERT_EQ(map().myCurrentFrame[3], c.frames[t]) << "tick " << t << " (frame was " << before << ")";
  }
  EXPECT_EQ(map().action[3], c.actionAfter);
}

INSTANTIATE_TEST_SUITE_P(Animations, WalkIdleTest,
                         ::testing::Values(IdleCase{"standing", 0, {1, 2, 3, 0, 1}, 0},
                                           IdleCase{"seated", ANIMWAIT, {1, 2, 3, 0}, ANIMWAIT},
                                           IdleCase{"turnPlaysOnce", ANIMTURN, {1, 2, 3, 0}, 0},
                                           IdleCase{"punchHolds", ANIMPUNCH, {1, 2, 3, 3, 3}, ANIMPUNCH},
                                           IdleCase{"dance", ANIMDANCE1, {1, 2, 3, 3, 2, 1, 0, 1}, ANIMDANCE1}),
                         [](const auto& info) { return std::string(info.param.what); });

// A second of frames holds three idle ticks, enough to bring the dancer to frame 3, while the
// bystander and the walk already begun stay where they were.
TEST_F(WalkTest, WhileFaintedOnlyDancersMove) {
  placePlayer(10, 5, NORTH);
  placePerson(2, 4, 4);
  placePerson(3, 6, 6);
  map().action[3] = ANIMDANCE1;
  walkTo(10, 9);
  game_->activity = ACTFAINTED;
  frames(game_->gameFPS);
  EXPECT_EQ(px(), 5);
  EXPECT_EQ(map().myCurrentFrame[0], 0);
  EXPECT_EQ(map().myCurrentFrame[2], 0);
  EXPECT_EQ(map().myCurrentFrame[3], 3);
}

}  // namespace
}  // namespace sv::walk_test

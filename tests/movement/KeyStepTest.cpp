// Stepping on foot by the arrow keys: the tile rules of a district and of a
// building, the held key walking tile after tile, the turn toward a blocked
// tile, the seated player, the grid's edge and Enter.
#include "WalkFixture.h"

namespace sv::walk_test {
namespace {

// One row of the walkability table: the four layer values of a single tile, then the answer
// expected from the district rule and from the building rule. Both rules get the same values, so a
// row can show them disagreeing.
struct TileCase {
  int floor, wall, object, occupant;
  bool outdoor, indoor;
};

TEST(WalkableTest, DistrictAndBuildingRules) {
  // Rows sit on both sides of a limit, so a range shifted by one fails: floors 128 and 141 are
  // open outdoors while 129 and 140, the ends of the run between them, are not. Indoors those
  // floors all pass and only floor 0 is refused.
  const TileCase cases[] = {
      {3, 0, 0, 0, true, true},     {2, 0, 0, 0, false, true},     {128, 0, 0, 0, true, true},
      {129, 0, 0, 0, false, true},  {140, 0, 0, 0, false, true},   {141, 0, 0, 0, true, true},
      {144, 0, 0, 0, true, true},   {145, 0, 0, 0, false, true},   {146, 0, 0, 0, false, true},
      {147, 0, 0, 0, true, true},   {241, 0, 0, 0, false, true},   {246, 0, 0, 0, false, true},
      {247, 0, 0, 0, true, true},   {257, 0, 0, 0, false, true},   {263, 0, 0, 0, true, true},
      {273, 0, 0, 0, false, true},  {278, 0, 0, 0, false, true},   {279, 0, 0, 0, true, true},
      {480, 0, 0, 0, true, true},   {481, 0, 0, 0, false, true},   {0, 0, 0, 0, false, false},
      {3, 0, 1017, 0, true, false}, {3, 0, 1016, 0, false, false}, {3, 0, 1018, 0, false, false},
      {3, 0, 929, 0, false, false}, {3, 0, 0, 40, false, false},   {3, 0, 0, 10000, false, false},
      {3, 521, 0, 0, false, false}, {3, 532, 0, 0, false, false},  {3, 533, 0, 0, false, true},
      {3, 544, 0, 0, false, true},  {3, 545, 0, 0, false, false},  {3, 725, 0, 0, false, true},
      {3, 728, 0, 0, false, true},  {3, 789, 0, 0, false, true},   {3, 792, 0, 0, false, true},
      {3, 917, 0, 0, false, true},  {3, 919, 0, 0, false, true},   {3, 920, 0, 0, false, false},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "floor " << c.floor << " wall " << c.wall << " object " << c.object
                                      << " occupant " << c.occupant);
    EXPECT_EQ(SVGainwright::outdoorWalkable(c.floor, c.wall, c.object, c.occupant), c.outdoor);
    EXPECT_EQ(SVGainwright::indoorWalkable(c.floor, c.wall, c.object, c.occupant), c.indoor);
  }
}

// Timing rests on one tile taking totalWalkFrame frames. A release never cuts a step short; the
// step under way is finished and no other follows.
TEST_F(WalkTest, HeldArrowWalksTileAfterTileAndStopsOnKeyUp) {
  placePlayer(10, 10, NORTH);
  const int f = game_->totalWalkFrame;
  runtime_->stage->keyDown(key::Right);
  EXPECT_EQ(map().direction[0], EAST);  // no separate turn before the step
  // Two whole tiles take the player from column 10 to 12, and the one extra frame is already the
  // first of the third step. That leaves f - 1 frames after the release, ending on column 13.
  frames(2 * f + 1);
  EXPECT_EQ(px(), 12);
  EXPECT_TRUE(walking());
  runtime_->stage->keyUp(key::Right);
  EXPECT_EQ(walkToEnd(), f - 1);
  EXPECT_EQ(px(), 13);
  // Time enough for three more tiles, so a repeat that outlived the release would show.
  frames(3 * f);
  EXPECT_EQ(px(), 13);
  EXPECT_EQ(py(), 10);
}

TEST_F(WalkTest, HeldArrowWalksToAWallThenFacesIt) {
  placePlayer(10, 10, SOUTH);
  map().tileMapLayer2[5][10] = 600;
  runtime_->stage->keyDown(key::Up);
  // The four tiles from row 10 to row 6 need only a third of these frames; the rest are spent with
  // the key still held against the wall on row 5.
  frames(12 * game_->totalWalkFrame);
  EXPECT_EQ(py(), 6);
  EXPECT_FALSE(walking());
  EXPECT_EQ(map().direction[0], NORTH);
  runtime_->stage->keyUp(key::Up);
}

// A key-up the dashboard did not hear (it was down, or focus went) still ends the repeat.
TEST_F(WalkTest, ReleaseNobodyHeardStillEndsTheHeldKey) {
  placePlayer(10, 10, NORTH);
  runtime_->stage->keyDown(key::Down);
  // Without this listener the key-up leaves keyPress as it was, which the check after the release
  // confirms. The held key then has to be dropped by the end of the step: one tile, row 10 to 11,
  // and keyPress back to 0.
  runtime_->stage->removeKeyListener(KeyEventType::Up, "runKeyboardUp");
  frames(game_->totalWalkFrame / 2);
  runtime_->stage->keyUp(key::Down);
  EXPECT_EQ(game_->keyPress, key::Down);
  walkToEnd();
  frames(3 * game_->totalWalkFrame);
  EXPECT_EQ(py(), 11);
  EXPECT_EQ(game_->keyPress, 0);
}

// The tile north of the player and whether a step onto it succeeds. The text in what becomes the
// test's name, so it must be unique and hold only letters, digits or underscores.
struct BlockCase {
  const char* what;
  int building;
  int floor, wall, object;
  bool creature;
  bool walks;
};

class KeyBlockTest : public WalkTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(KeyBlockTest, BlockedTileTurnsThePlayerTowardIt) {
  const BlockCase& c = GetParam();
  player().building = c.building;
  placePlayer(10, 10, SOUTH);
  map().tileMapLayer1[9][10] = c.floor;
  map().tileMapLayer2[9][10] = c.wall;
  map().tileMapLayer3[9][10] = c.object;
  if (c.creature) placePerson(4, 9, 10);
  // Set beforehand so that finding it false after a step proves the step itself cleared it.
  game_->pathPossible = true;
  game_->keyPress = key::Up;
  // Building numbers below BBEACHRESORT are handled as districts, the rest as rooms.
  if (c.building < BBEACHRESORT)
    game_->runKeyOutdoor();
  else
    game_->runKeyIndoor();
  // The player began facing south, so this holds for a refused step as well: the turn happens
  // either way.
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_EQ(walking(), c.walks);
  if (c.walks) {
    EXPECT_FALSE(game_->pathPossible);
    // A key step is a path of two entries: the tile left, with the direction, then the tile
    // entered, with -1 as its direction to end the walk.
    EXPECT_EQ(map().pathWayY[0], 10);
    EXPECT_EQ(map().pathWayX[0], 10);
    EXPECT_EQ(map().pathWayDir[0], NORTH);
    EXPECT_EQ(map().pathWayY[1], 9);
    EXPECT_EQ(map().pathWayX[1], 10);
    EXPECT_EQ(map().pathWayDir[1], -1);
    EXPECT_EQ(map().pathWayDir[2], -1);
  }
  walkToEnd();
  EXPECT_EQ(py(), c.walks ? 9 : 10);
  EXPECT_EQ(px(), 10);
}

// Some values change their answer with the place: object 1017 can be walked over in the street but
// not in a room, and floor 140 is open in a room.
INSTANTIATE_TEST_SUITE_P(Tiles, KeyBlockTest,
                         ::testing::Values(BlockCase{"street", SVPORT, 3, 0, 0, false, true},
                                           BlockCase{"streetWall", SVPORT, 3, 600, 0, false, false},
                                           BlockCase{"streetBench", SVPORT, 3, 0, 940, false, false},
                                           BlockCase{"streetWalkableObject", SVPORT, 3, 0, 1017, false, true},
                                           BlockCase{"water", SVPORT, 145, 0, 0, false, false},
                                           BlockCase{"person", SVPORT, 3, 0, 0, true, false},
                                           BlockCase{"roomFloorBlockedOutside", BBEACHRESORT, 140, 0, 0, false, true},
                                           BlockCase{"closedDoor", BBEACHRESORT, 3, 521, 0, false, false},
                                           BlockCase{"openDoor", BBEACHRESORT, 3, 533, 0, false, true},
                                           BlockCase{"roomObject", BBEACHRESORT, 3, 0, 1017, false, false},
                                           BlockCase{"noFloor", BBEACHRESORT, 0, 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

struct EdgeCase {
  int y, x, keyCode;
};

TEST_F(WalkTest, StepOffTheGridDoesNothingNotEvenATurn) {
  const EdgeCase cases[] = {{0, 10, key::Up}, {29, 10, key::Down}, {10, 0, key::Left}, {10, 59, key::Right}};
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.y << ", " << c.x << ") key " << c.keyCode);
    // The mark of the player from the previous case would otherwise stay on the grid.
    map().tileMapLayer4 = {};
    // The starting direction always differs from the arrow's, so an unwanted turn cannot go
    // unnoticed.
    placePlayer(c.y, c.x, c.keyCode == key::Up ? SOUTH : NORTH);
    const int facing = map().direction[0];
    game_->keyPress = c.keyCode;
    game_->runKeyOutdoor();
    EXPECT_FALSE(walking());
    EXPECT_EQ(map().direction[0], facing);
  }
}

struct SeatCase {
  int keyCode;
  bool blocked;
  bool walks;
};

// With the way ahead open only the side faced is taken; with it barred (a
// table in front) any arrow gets the player up beside the seat.
TEST_F(WalkTest, SeatedPlayerRisesTowardTheSideFacedOrBesideTheSeatWhenThatIsBarred) {
  const SeatCase cases[] = {{key::Up, false, true},     {key::Up, true, false},    {key::Left, false, false},
                            {key::Right, false, false}, {key::Down, false, false}, {key::Down, true, false},
                            {key::Left, true, false}};
  for (const SeatCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << c.keyCode << (c.blocked ? " blocked" : " free"));
    // Walls and occupancy marks left by the case before would change which sides are free.
    map().tileMapLayer2 = {};
    map().tileMapLayer4 = {};
    placePlayer(10, 10, NORTH);
    map().action[0] = ANIMWAIT;
    // Barring the rows above and below leaves only the sides of the seat to rise to.
    if (c.blocked) {
      map().tileMapLayer2[9][10] = 600;
      map().tileMapLayer2[11][10] = 600;
    }
    game_->keyPress = c.keyCode;
    game_->runKeyOutdoor();
    EXPECT_EQ(walking(), c.walks);
    // Three outcomes: a step forward has begun, the player stands beside the seat with action 0,
    // or is still seated.
    EXPECT_EQ(map().action[0], c.walks ? ANIMWALK : c.blocked ? 0 : ANIMWAIT);
    // Unlike a standing player at a blocked tile, a seated one is not turned by the arrow.
    EXPECT_EQ(map().direction[0], NORTH);
    // Up on the seat's west side, the first free one.
    EXPECT_EQ(px(), c.blocked ? 9 : 10);
    EXPECT_EQ(py(), 10);
    // No frame has run yet, so rising beside the seat is an immediate move that takes the
    // occupancy mark along, while a step forward still holds its starting tile.
    EXPECT_EQ(map().tileMapLayer4[10][c.blocked ? 9 : 10], TileMap::PLAYERCREATURE);
  }
}

TEST_F(WalkTest, ArrowDuringAWalkWaitsForItsEnd) {
  placePlayer(10, 10, NORTH);
  // Three tiles east, so the path has entries 0 to 3 and the last one holds column 13.
  walkTo(10, 13);
  runtime_->stage->keyDown(key::Down);
  EXPECT_EQ(map().pathWayX[3], 13);  // the found path was kept
  // Exactly the length of the walk: the held arrow's own step has begun as soon as the last tile
  // is reached, with no idle frame between.
  frames(3 * game_->totalWalkFrame);
  EXPECT_EQ(px(), 13);
  EXPECT_TRUE(walking());
  EXPECT_EQ(map().direction[0], SOUTH);
  runtime_->stage->keyUp(key::Down);
  walkToEnd();
  EXPECT_EQ(py(), 11);
  EXPECT_EQ(px(), 13);
}

TEST_F(WalkTest, EnterStartsThePreparedWalk) {
  placePlayer(10, 10, NORTH);
  game_->currentTarget = 0;
  game_->targetTileY = 12;
  game_->targetTileX = 10;
  // Arguments go row before column, source before target: two tiles straight south. The search
  // leaves its route in the map, ready for Enter.
  game_->pathPossible = map().findPath(10, 10, 12, 10);
  game_->keyPress = key::Enter;
  game_->runKeyOutdoor();
  EXPECT_TRUE(walking());
  // The prepared route is used up by starting it, and the status line now offers to cancel the
  // walk.
  EXPECT_FALSE(game_->pathPossible);
  EXPECT_EQ(text("statusText"), uiText("cancelWalk"));
  walkToEnd();
  EXPECT_EQ(py(), 12);
}

}  // namespace
}  // namespace sv::walk_test

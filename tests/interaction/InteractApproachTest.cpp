// The interaction frame: what is near enough to act on, the approach walk to
// a far target by the first reachable of its four sides, and the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AreaFixture.h"

namespace sv::areas_test {
namespace {

constexpr int kDistrictMark = 1, kBuildingMark = 2;

class InteractTest : public AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    writeArea(SVSTAR, plainMap(kDistrictMark));
    enter(SVSTAR);
  }
  // The last tile of the path in the tile world.
  std::pair<int, int> pathEnd() {
    int last = 0;
    while (last + 1 < TOTALPATH && map().pathWayY[static_cast<std::size_t>(last) + 1] != -1) ++last;
    return {map().pathWayY[static_cast<std::size_t>(last)], map().pathWayX[static_cast<std::size_t>(last)]};
  }
};

TEST_F(InteractTest, ATargetIsActedOnFromItsTileOrAnyOfItsEightNeighboursOnly) {
  struct Offset {
    int dy, dx;
    bool near;
  };
  const Offset offsets[] = {{0, 0, true},   {-1, 0, true},  {-1, 1, true}, {0, 1, true},
                            {1, 1, true},   {1, 0, true},   {1, -1, true}, {0, -1, true},
                            {-1, -1, true}, {-2, 0, false}, {0, 2, false}, {2, -2, false}};
  for (const Offset& o : offsets) {
    SCOPED_TRACE(std::to_string(o.dy) + ", " + std::to_string(o.dx));
    placePlayer(15, 30, NORTH);
    target(ACTWAIT, 15 + o.dy, 30 + o.dx);
    player().alertInteractionY = 15 + o.dy;
    player().alertInteractionX = 30 + o.dx;
    game_->interactNowYes();
    EXPECT_EQ(player().alertInteractionY, -1);
    EXPECT_EQ(player().alertInteractionX, -1);
    EXPECT_EQ(game_->nextToMe, o.near);
    // Near: the activity's row starts the wait; far: the player sets off instead.
    EXPECT_EQ(game_->activity == ACTWAIT, o.near);
    game_->activity = 0;
    game_->activityFrame = -1;
    EXPECT_EQ(walking(), !o.near);
    EXPECT_EQ(game_->currentTarget, o.near ? ACTWAIT : 0);
  }
}

TEST_F(InteractTest, TheApproachTakesTheFirstReachableSideInTheOrderNorthEastSouthWest) {
  struct Case {
    const char* what;
    int playerY, playerX, targetY, targetX;
    std::vector<std::pair<int, int>> walls;
    int sideY, sideX;
  };
  const Case cases[] = {
      {"north beats the nearer south", 15, 30, 13, 30, {}, 12, 30},
      {"row 0 has no north", 3, 30, 0, 30, {}, 0, 31},
      {"column 59 has no east", 10, 56, 10, 59, {{9, 59}}, 11, 59},
      {"a walled side is skipped", 15, 30, 13, 30, {{12, 30}}, 13, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(SVSTAR);
    for (auto [y, x] : c.walls) map().tileMapLayer2[y][x] = 700;
    placePlayer(c.playerY, c.playerX, NORTH);
    target(BBOUTIQUE, c.targetY, c.targetX);
    game_->interactNowYes();
    ASSERT_TRUE(walking());
    EXPECT_EQ(pathEnd(), std::make_pair(c.sideY, c.sideX));
    EXPECT_EQ(game_->currentTarget, 0);
    EXPECT_FALSE(game_->pathPossible);
    ASSERT_TRUE(walkToEnd());
    EXPECT_EQ(py(), c.sideY);
    EXPECT_EQ(px(), c.sideX);
  }
}

TEST_F(InteractTest, WalkingUpToAFarDoorThenActingOnItEntersTheBuilding) {
  writeArea(BBOUTIQUE, plainMap(kBuildingMark));
  // A row of shop fronts with the boutique's door in it: its north side is out of reach.
  for (int c = 0; c < TOTALTILECOL; ++c) map().tileMapLayer2[12][c] = 700;
  map().tileMapLayer2[12][35] = 510;
  placePlayer(20, 35, NORTH);
  player().hour = 12;
  target(BBOUTIQUE, 12, 35);
  game_->interactNowYes();
  ASSERT_TRUE(walking());
  EXPECT_EQ(player().building, SVSTAR);  // nothing is entered from afar
  ASSERT_TRUE(walkToEnd());
  EXPECT_EQ(py(), 13);
  EXPECT_EQ(px(), 35);

  target(BBOUTIQUE, 12, 35);  // the door offered again from beside it
  game_->interactNowYes();
  EXPECT_EQ(game_->panel, 0);
  settle();
  EXPECT_EQ(player().building, BBOUTIQUE);
  EXPECT_EQ(player().previousBuilding, SVSTAR);
  EXPECT_EQ(map().tileMapLayer1[0][0], kBuildingMark);
  int y = 0, x = 0, facing = 0;
  ASSERT_TRUE(TileMap::arrivalTile(BBOUTIQUE, SVSTAR, "", y, x, facing));
  EXPECT_EQ(py(), y);
  EXPECT_EQ(px(), x);
}

// No side to stand on: a person on the only open side is said to be in the way;
// walls and furniture alone get the no-path answer.
TEST_F(InteractTest, ATargetWithNoReachableSideIsRefused) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> walls, objects, people;
    const char* text;
  };
  const Case cases[] = {
      {"walls, an object and a person on the four sides", {{9, 30}, {10, 31}}, {{11, 30}}, {{10, 29}}, "sideTaken"},
      {"walls and objects on the four sides", {{9, 30}, {10, 31}}, {{11, 30}, {10, 29}}, {}, "cantWalk"},
      {"free sides inside a closed ring",
       {{8, 29},
        {8, 30},
        {8, 31},
        {9, 28},
        {9, 32},
        {10, 28},
        {10, 32},
        {11, 28},
        {11, 32},
        {12, 29},
        {12, 30},
        {12, 31},
        {9, 29},
        {9, 31},
        {11, 29},
        {11, 31}},
       {},
       {},
       "cantWalk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(SVSTAR);
    for (auto [y, x] : c.walls) map().tileMapLayer2[y][x] = 700;
    for (auto [y, x] : c.objects) map().tileMapLayer3[y][x] = 993;
    int slot = 1;
    for (auto [y, x] : c.people) ASSERT_TRUE(map().placeCreature(slot++, 40, y, x, SOUTH, 0));
    placePlayer(20, 30, NORTH);
    target(BBOUTIQUE, 10, 30);
    const int before = refusals();
    game_->interactNowYes();
    EXPECT_FALSE(walking());
    EXPECT_EQ(py(), 20);
    EXPECT_EQ(game_->currentTarget, 0);
    EXPECT_FALSE(game_->pathPossible);
    EXPECT_EQ(status(), uiText(c.text));
    EXPECT_EQ(refusals(), before + 1);
  }
}

TEST_F(InteractTest, ActingAgainWhileApproachingStopsTheWalkAfterTheCurrentStep) {
  placePlayer(20, 30, NORTH);
  target(BBOUTIQUE, 10, 30);
  game_->interactNowYes();
  ASSERT_TRUE(walking());
  runner_->step(3);         // partway through the first step
  game_->interactNowYes();  // the approach left the ground code
  EXPECT_TRUE(game_->pleaseStopWalk);
  ASSERT_TRUE(walkToEnd());
  EXPECT_EQ(py(), 19);
  EXPECT_EQ(px(), 30);
  EXPECT_FALSE(game_->pleaseStopWalk);
}

TEST_F(InteractTest, AtTheWheelAFarTargetIsLeftAlone) {
  placePlayer(20, 30, NORTH);
  player().vehicleUsed = TRANSSCOOTER;
  map().action[0] = ANIMSCOOTER;
  target(BBOUTIQUE, 10, 30);
  const std::string before = status();
  const int refused = refusals();
  game_->interactNowYes();
  EXPECT_FALSE(walking());
  EXPECT_EQ(py(), 20);
  EXPECT_EQ(player().building, SVSTAR);
  EXPECT_EQ(status(), before);
  EXPECT_EQ(refusals(), refused);
  EXPECT_EQ(player().alertInteractionY, -1);
}

// Free ground is walked to, by the walk a pick prepared or else by one found
// at the press (the tile the keys aim at); where no walk can start, the hint
// to cancel one is not shown and the line stays as it was.
TEST_F(InteractTest, TheGroundIsWalkedToOnlyWhenFreeAndReachable) {
  struct Case {
    const char* what;
    bool indoors;
    int wall, object;
    bool prepared, walls, walks;
    const char* text;  // null: the line as it was
  };
  const Case cases[] = {
      {"free ground, walk prepared", false, 0, 0, true, false, true, "cancelWalk"},
      {"free ground, nothing prepared", false, 0, 0, false, false, true, "cancelWalk"},
      {"free ground walled in", false, 0, 0, false, true, false, nullptr},
      {"a wall", false, 700, 0, true, false, false, "nothingPCUI"},
      {"an object", false, 0, 993, true, false, false, "nothingPCUI"},
      {"an open door indoors", true, 533, 0, false, false, true, "cancelWalk"},
      {"a closed door indoors", true, 521, 0, false, false, false, "nothingPCUI"},
  };
  writeArea(BFLATOLDA, plainMap(kBuildingMark));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.indoors)
      enter(BFLATOLDA, SVOLD, "goInsideBuilding");
    else
      enter(SVSTAR);
    placePlayer(15, 10, EAST);
    map().tileMapLayer2[15][14] = c.wall;
    map().tileMapLayer3[15][14] = c.object;
    if (c.walls)  // on all eight sides: a walk may end on a diagonal step
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dy != 0 || dx != 0) map().tileMapLayer2[15 + dy][14 + dx] = 700;
    target(0, 15, 14);
    if (c.prepared) game_->pathPossible = map().findPath(15, 10, 15, 14);
    const bool refusing = c.text && std::string(c.text) == "nothingPCUI";
    const int before = refusals();
    const std::string line = status();
    game_->interactNowYes();
    EXPECT_EQ(walking(), c.walks);
    EXPECT_EQ(status(), c.text ? uiText(c.text) : line);
    EXPECT_EQ(refusals(), before + (refusing ? 1 : 0));
    if (c.walks) {
      EXPECT_FALSE(game_->pathPossible);
      ASSERT_TRUE(walkToEnd());
      EXPECT_EQ(px(), 14);
    }
  }
}

}  // namespace
}  // namespace sv::areas_test

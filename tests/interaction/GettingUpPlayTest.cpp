// Getting up from a seat at a table on the shipped restaurant maps: a nap
// stopped or slept out, a wait left by an arrow or by a press, and each time
// the player stands on the floor beside the seat and walks out to the street.
// And a walk that ends on a diagonal step aims the cursor at the tile ahead.
#include "../navigation/NavigationFixture.h"
#include "platform/display/Keys.h"

namespace sv::navigation_test {
namespace {

class GettingUpPlay : public NavigationTest {
 protected:
  void inside(int building) {
    useArea(SVSTAR);  // the street the way out leads to
    arrive(building);
  }
  void keyTap(int code) {
    runtime_->stage->keyDown(code);
    runtime_->stage->keyUp(code);
  }
  void pressStage(double x, double y) {
    runtime_->stage->pointerDown(x, y);
    runtime_->stage->pointerUp(x, y);
  }
  // Frames until the running activity has ended; false if it never does.
  bool activityEnds(int limit = 3000) {
    for (int n = 0; n < limit && game_->activity != 0; ++n) frames(1);
    return game_->activity == 0;
  }
};

struct SeatCase {
  const char* what;
  int building;
  int seatY, seatX, fromY, fromX, facing;  // the seat, and the floor it is sat on from
  int activity;                            // what the seat offers there
  enum How { Stop, Wakes, Arrow, Press } how;
  int upY, upX;  // the floor beside the seat the player gets up onto
  int exitY, exitX;
};

void PrintTo(const SeatCase& c, std::ostream* os) { *os << c.what; }

class SeatsAtTables : public GettingUpPlay, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(SeatsAtTables, ThePlayerGetsUpOntoTheFloorBesideTheSeatAndWalksOut) {
  const SeatCase& c = GetParam();
  inside(c.building);
  player().energy = c.how == SeatCase::Wakes ? 1000 : 500;
  placePlayer(c.fromY, c.fromX, c.facing);
  game_->targetTileY = c.seatY;
  game_->targetTileX = c.seatX;
  game_->findIndoorCursor();
  ASSERT_EQ(game_->currentTarget, c.activity) << status();
  game_->interactNowYes();
  ASSERT_EQ(py(), c.seatY);
  ASSERT_EQ(px(), c.seatX);
  ASSERT_EQ(map().action[0], ANIMWAIT);

  switch (c.how) {
    case SeatCase::Stop:
      frames(150);  // a slice or two of the nap
      ASSERT_EQ(game_->activity, ACTNAP);
      key(key::Space);
      break;
    case SeatCase::Wakes:
      ASSERT_TRUE(activityEnds());
      break;
    case SeatCase::Arrow:
      ASSERT_TRUE(activityEnds());
      ASSERT_EQ(map().action[0], ANIMWAIT) << "the wait leaves the player seated";
      keyTap(key::Left);  // any arrow: the way ahead is the table
      break;
    case SeatCase::Press:
      ASSERT_TRUE(activityEnds());
      ASSERT_EQ(map().action[0], ANIMWAIT) << "the wait leaves the player seated";
      pressStage(600, 400);
      EXPECT_TRUE(game_->pathPossible) << "the press on the floor finds a walk: " << status();
      break;
  }
  EXPECT_EQ(py(), c.upY);
  EXPECT_EQ(px(), c.upX);
  EXPECT_EQ(map().tileMapLayer3[py()][px()], 0) << "the player stands on furniture";
  EXPECT_EQ(map().tileMapLayer4[py()][px()], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().tileMapLayer4[c.seatY][c.seatX], 0);
  EXPECT_NE(map().action[0], ANIMWAIT);

  // And out by the door, on foot.
  if (walking()) {
    ASSERT_TRUE(walkToEnd());
  }
  game_->targetTileY = c.exitY;
  game_->targetTileX = c.exitX;
  game_->findIndoorCursor();
  ASSERT_EQ(game_->currentTarget, SVSTAR) << status();
  game_->interactNowYes();
  ASSERT_TRUE(walking()) << "no walk to the way out: " << status();
  ASSERT_TRUE(walkToEnd());
  game_->targetTileY = c.exitY;
  game_->targetTileX = c.exitX;
  game_->findIndoorCursor();
  game_->interactNowYes();
  settle();
  EXPECT_EQ(player().building, SVSTAR) << status();
}

INSTANTIATE_TEST_SUITE_P(
    StarHill, SeatsAtTables,
    ::testing::Values(
        SeatCase{"aNapStoppedInTheMiddleSeat", BFASTFOODSTAR, 18, 2, 19, 2, NORTH, ACTNAP, SeatCase::Stop, 19, 2, 29,
                 10},
        SeatCase{"aNapSleptOutInTheMiddleSeat", BFASTFOODSTAR, 16, 2, 15, 2, SOUTH, ACTNAP, SeatCase::Wakes, 15, 2, 29,
                 10},
        SeatCase{"aNapStoppedInTheEndSeat", BFASTFOODSTAR, 18, 3, 18, 4, WEST, ACTNAP, SeatCase::Stop, 18, 4, 29, 10},
        SeatCase{"aWaitLeftByAnArrow", BBISTRO, 15, 43, 14, 43, SOUTH, ACTWAIT, SeatCase::Arrow, 14, 43, 29, 50},
        SeatCase{"aWaitLeftByAPress", BBISTRO, 17, 43, 18, 43, NORTH, ACTWAIT, SeatCase::Press, 18, 43, 29, 50}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GettingUpPlay, AWalkEndingOnADiagonalStepAimsTheCursorAtTheTileAhead) {
  inside(BFASTFOODSTAR);
  placePlayer(24, 3, NORTH);
  game_->targetTileY = 25;
  game_->targetTileX = 4;
  game_->currentTarget = 0;
  game_->pathPossible = map().findPath(24, 3, 25, 4);
  ASSERT_TRUE(game_->pathPossible);
  keyTap(key::Enter);
  ASSERT_TRUE(walking());
  ASSERT_TRUE(walkToEnd());
  ASSERT_EQ(py(), 25);
  ASSERT_EQ(px(), 4);
  ASSERT_EQ(map().direction[0], SOUTHEAST) << "nothing beside the tile to turn toward";
  EXPECT_EQ(game_->targetTileY, 26);
  EXPECT_EQ(game_->targetTileX, 5);
  EXPECT_EQ(status(), uiText("nothingPCUI"));
}

}  // namespace
}  // namespace sv::navigation_test

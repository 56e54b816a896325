// Starting a driving step: what the tile ahead lets through, the turn in
// place, the body swung behind, and the grid's edge and other people.
#include "VehicleFixture.h"

namespace sv::vehicle_test {
namespace {

struct Ahead {
  const char* what;
  int floor, wall, object, occupant;
  bool drives;
};

TEST_F(DriveTest, TheTileAheadDecidesBetweenAStepAndATurn) {
  const Ahead cases[] = {
      {"road", 3, 0, 0, 0, true},
      {"the last road floor", 480, 0, 0, 0, true},
      {"water", 145, 0, 0, 0, false},
      {"a blocked floor", 130, 0, 0, 0, false},
      {"a wall", 3, 481, 0, 0, false},
      {"an object", 3, 0, 929, 0, false},
      {"the object a walker may cross", 3, 0, 1017, 0, false},
      {"a bystander", 3, 0, 0, 42, false},
      {"a taxi", 3, 0, 0, NPCTAXI3, false},
  };
  for (const Ahead& a : cases) {
    SCOPED_TRACE(a.what);
    openRoad();
    ride(TRANSSMALLCAR, 10, 20, EAST);
    // Up: north of the head.
    map().tileMapLayer1[9][20] = a.floor;
    map().tileMapLayer2[9][20] = a.wall;
    map().tileMapLayer3[9][20] = a.object;
    if (a.occupant != 0) {
      ASSERT_TRUE(map().placeCreature(6, a.occupant, 9, 20, SOUTH, 0));
    }
    game().keyPress = 38;
    game().runKeyVehicle();
    EXPECT_EQ(map().direction[0], NORTH);
    EXPECT_EQ(map().action[0], a.drives ? ANIMMOVE : ANIMSMALLCAR);
    // Either way the body swings behind the new facing, untested.
    EXPECT_EQ(map().creatureTileY[1], 11);
    EXPECT_EQ(map().creatureTileX[1], 20);
    EXPECT_EQ(map().creatureTileY[2], 12);
    EXPECT_EQ(map().tileMapLayer4[11][20], NPCMIRROR1);
    EXPECT_EQ(map().tileMapLayer4[12][20], NPCMIRROR2);
    EXPECT_EQ(map().tileMapLayer4[10][19], 0);
    EXPECT_EQ(map().tileMapLayer4[10][18], 0);
    for (int s : {1, 2}) {
      EXPECT_EQ(map().direction[s], NORTH);
      EXPECT_EQ(map().action[s], a.drives ? ANIMMOVE : ANIMSMALLCAR);
    }
    if (a.occupant != 0) {
      EXPECT_EQ(map().tileMapLayer4[9][20], a.occupant);
    }
  }
}

TEST_F(DriveTest, ReversingDrivesIntoTheFirstBodyTileAndPutsTheBodyInFront) {
  ride(TRANSLUXURYCAR, 10, 20, EAST);
  game().keyPress = 37;
  game().runKeyVehicle();
  EXPECT_EQ(map().action[0], ANIMMOVE);
  EXPECT_EQ(map().creatureTileX[1], 21);
  EXPECT_EQ(map().creatureTileX[2], 22);
  frames(game().totalMoveFrame);
  EXPECT_EQ(map().creatureTileX[0], 19);
  EXPECT_EQ(map().creatureTileX[1], 20);
  EXPECT_EQ(map().creatureTileX[2], 21);
  EXPECT_EQ(map().tileMapLayer4[10][19], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().tileMapLayer4[10][20], NPCMIRROR1);
  EXPECT_EQ(map().tileMapLayer4[10][21], NPCMIRROR2);
  EXPECT_EQ(map().tileMapLayer4[10][22], 0);
  EXPECT_EQ(map().tileMapLayer4[10][18], 0);
}

TEST_F(DriveTest, TheSecondBodyCellBlocksAndAScooterHasNone) {
  // Pressing into the second body cell of a car is a turn.
  ride(TRANSSEDANCAR, 10, 20, NORTH);
  map().creatureTileY[1] = 10;  // the first cell swung aside: east of the head
  map().creatureTileX[1] = 21;
  map().tileMapLayer4[11][20] = 0;
  map().tileMapLayer4[10][21] = NPCMIRROR1;
  map().creatureTileY[2] = 9;
  map().tileMapLayer4[12][20] = 0;
  map().tileMapLayer4[9][20] = NPCMIRROR2;
  game().keyPress = 38;
  game().runKeyVehicle();
  EXPECT_NE(map().action[0], ANIMMOVE);

  openRoad();
  ride(TRANSSCOOTER, 10, 20, EAST);
  map().placeCreature(7, NPCMIRROR2, 3, 3, NORTH, 0);  // not the scooter's
  game().keyPress = 40;
  game().runKeyVehicle();
  EXPECT_EQ(map().action[0], ANIMMOVE);
  EXPECT_EQ(map().creatureTileY[7], 3);
  EXPECT_EQ(map().tileMapLayer4[3][3], NPCMIRROR2);
}

TEST_F(DriveTest, TowardTheGridsEdgeNothingHappens) {
  ride(TRANSSMALLCAR, 0, 20, EAST);
  game().keyPress = 38;
  game().runKeyVehicle();
  EXPECT_EQ(map().direction[0], EAST);
  EXPECT_EQ(map().action[0], ANIMSMALLCAR);
  EXPECT_EQ(map().creatureTileX[1], 19);
}

TEST_F(DriveTest, ABodyCellPastTheEdgeKeepsItsTileAndMark) {
  ride(TRANSSMALLCAR, 28, 20, EAST);
  map().tileMapLayer2[27][20] = 481;  // a wall to the north: a turn
  game().keyPress = 38;
  game().runKeyVehicle();
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_EQ(map().creatureTileY[1], 29);
  EXPECT_EQ(map().tileMapLayer4[29][20], NPCMIRROR1);
  EXPECT_EQ(map().creatureTileY[2], 28);
  EXPECT_EQ(map().creatureTileX[2], 18);
  EXPECT_EQ(map().tileMapLayer4[28][18], NPCMIRROR2);
}

// The body never lands on someone else; the key still answers: the vehicle
// faces the new way and the cursor tells what is ahead, as on foot.
TEST_F(DriveTest, ABodyTileSomeoneHoldsTurnsTheVehicleOnly) {
  ride(TRANSSEDANCAR, 10, 20, EAST);
  ASSERT_TRUE(map().placeCreature(6, 42, 12, 20, NORTH, 0));  // where the second cell would go
  status_->setText("before");
  game().targetTileY = game().targetTileX = 0;
  game().keyPress = 38;
  game().runKeyVehicle();
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_EQ(map().action[0], ANIMSEDANCAR);
  EXPECT_EQ(map().creatureTileY[0], 10);
  EXPECT_EQ(map().tileMapLayer4[12][20], 42);
  EXPECT_EQ(map().tileMapLayer4[10][19], NPCMIRROR1);
  EXPECT_EQ(map().tileMapLayer4[10][18], NPCMIRROR2);
  EXPECT_EQ(map().tileMapLayer4[11][20], 0);
  for (int s : {1, 2}) {
    EXPECT_EQ(map().direction[s], EAST);
    EXPECT_EQ(map().action[s], ANIMSEDANCAR);
  }
  EXPECT_EQ(game().targetTileY, 9);
  EXPECT_EQ(game().targetTileX, 20);
  EXPECT_NE(status_->text(), "before");
}

TEST_F(DriveTest, InputDuringAStepIsIgnored) {
  ride(TRANSSCOOTER, 10, 20, EAST);
  game().keyPress = 39;
  game().runKeyVehicle();
  frame();
  game().keyPress = 40;
  game().runKeyVehicle();
  EXPECT_EQ(map().direction[0], EAST);
  EXPECT_EQ(map().direction[1], EAST);
  frames(game().totalMoveFrame);
  EXPECT_EQ(map().creatureTileY[0], 10);
  EXPECT_EQ(map().creatureTileX[0], 21);
}

TEST_F(DriveTest, OnFootTheVehicleStepsDoNothing) {
  stand(10, 20, EAST);
  game().keyPress = 39;
  game().runKeyVehicle();
  game().directionPress = EAST;
  game().runVehicleNow();
  EXPECT_EQ(map().action[0], 0);
  EXPECT_EQ(map().direction[0], EAST);
}

}  // namespace
}  // namespace sv::vehicle_test

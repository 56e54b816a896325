// Driving: a step over totalMoveFrame frames with the body following, the
// fuel and the cost of each tile, and the empty tank.
#include "VehicleFixture.h"

namespace sv::vehicle_test {
namespace {

// Frames times pixels is one tile of 64 at each level: 8 * 8, 4 * 16 and 2 * 32.
struct Level {
  int level, frames, pixels;
};

class DriveLevelTest : public DriveTest, public ::testing::WithParamInterface<Level> {};

// Slot 0 is the rider at the head, and slots 1 and 2 are the car's body behind it. The tile
// positions and the layer change together on the last frame of the step; until then only the
// offsets move.
TEST_P(DriveLevelTest, ACarStepSlidesTheBodyWithTheHeadAndLandsItOneTileOn) {
  const Level l = GetParam();
  setLevel(l.level);
  ride(TRANSSEDANCAR, 10, 20, EAST);
  const int anchorX = map().anchorTileX;
  game().keyPress = 39;
  game().runKeyVehicle();
  // Stops one frame short of the landing, because on that frame the offsets return to zero and the
  // tiles change.
  for (int f = 1; f < l.frames; ++f) {
    frame();
    SCOPED_TRACE("frame " + std::to_string(f));
    for (int s : {0, 1, 2}) {
      EXPECT_EQ(map().action[s], ANIMMOVE);
      EXPECT_EQ(map().offsetX[s], f * l.pixels);
      EXPECT_EQ(map().offsetY[s], 0);
    }
    // The camera's offset runs against the head's, which keeps the rider at the same place on
    // screen while the map slides. On landing it becomes a whole tile in anchorTileX.
    EXPECT_EQ(map().anchorOffsetX, -f * l.pixels);
    EXPECT_EQ(map().creatureTileX[0], 20);
  }
  frame();
  EXPECT_EQ(map().creatureTileX[0], 21);
  EXPECT_EQ(map().creatureTileX[1], 20);
  EXPECT_EQ(map().creatureTileX[2], 19);
  EXPECT_EQ(map().tileMapLayer4[10][21], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().tileMapLayer4[10][20], NPCMIRROR1);
  EXPECT_EQ(map().tileMapLayer4[10][19], NPCMIRROR2);
  // The tile the tail has left must be emptied, or the car would leave a trail that blocks the
  // road.
  EXPECT_EQ(map().tileMapLayer4[10][18], 0);
  for (int s : {0, 1, 2}) {
    EXPECT_EQ(map().action[s], ANIMSEDANCAR);
    EXPECT_EQ(map().offsetX[s], 0);
    EXPECT_EQ(map().myCurrentFrame[s], 0);
  }
  EXPECT_EQ(map().anchorTileX, anchorX + 1);
  EXPECT_EQ(map().anchorOffsetX, 0);
  // With no button held the vehicle stays at rest.
  frames(2 * l.frames);
  EXPECT_EQ(map().creatureTileX[0], 21);
}

// Compares pixel positions, tile * 64 + offset, so the check also holds on the frames where one
// step ends and the next begins. At level 1 after one frame the head is at 12 * 64 - 8 = 760 and
// the first body cell at 13 * 64 - 8 = 824, exactly 64 behind.
TEST_P(DriveLevelTest, AHeldPadButtonDrivesOnWithTheBodyNeverAFrameBehind) {
  const Level l = GetParam();
  setLevel(l.level);
  ride(TRANSSMALLCAR, 12, 30, NORTH);
  game().directionPress = NORTH;
  game().successiveMove = false;
  game().runVehicleNow();
  for (int f = 1; f <= 3 * l.frames; ++f) {
    frame();
    SCOPED_TRACE("frame " + std::to_string(f));
    // The body stands one and two tiles behind the head at every frame.
    EXPECT_EQ(map().creatureTileY[1] * 64 + map().offsetY[1], map().creatureTileY[0] * 64 + map().offsetY[0] + 64);
    EXPECT_EQ(map().creatureTileY[2] * 64 + map().offsetY[2], map().creatureTileY[0] * 64 + map().offsetY[0] + 128);
  }
  EXPECT_EQ(map().creatureTileY[0], 9);
  EXPECT_EQ(map().action[0], ANIMMOVE);  // the fourth tile is under way
  // Letting go in the middle of a step does not cut it short: the head still reaches row 8 and
  // only then comes to rest.
  game().directionPress = 0;
  frames(l.frames);
  EXPECT_EQ(map().creatureTileY[0], 8);
  EXPECT_EQ(map().action[0], ANIMSMALLCAR);
  EXPECT_EQ(countOnLayer(NPCMIRROR1), 1);
  EXPECT_EQ(map().tileMapLayer4[9][30], NPCMIRROR1);
  EXPECT_EQ(map().tileMapLayer4[10][30], NPCMIRROR2);
}

INSTANTIATE_TEST_SUITE_P(Levels, DriveLevelTest, ::testing::Values(Level{1, 8, 8}, Level{2, 4, 16}, Level{3, 2, 32}));

// A level change alters both the frames in a step and the pixels in a frame, so a step begun under
// one level has to end properly under another.
TEST_F(DriveTest, AStepUnderWayCompletesWhenTheLevelChangesUnderIt) {
  for (const auto& [from, to] : {std::pair{1, 3}, std::pair{3, 1}, std::pair{2, 3}}) {
    SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
    openRoad();
    setLevel(from);
    ride(TRANSSCOOTER, 5, 5, EAST);
    game().keyPress = 39;
    game().runKeyVehicle();
    // Leaves the step one frame from its end. From level 1 to 3, seven frames have gone by when a
    // step shrinks to two, so waiting for the count to equal the new length would never end it.
    frames(game().totalMoveFrame - 1);
    setLevel(to);
    int n = 0;
    while (map().action[0] == ANIMMOVE && n < 20) {
      frame();
      ++n;
      // Seven frames at 8 pixels make 56; one more at 32 would reach 88, well past the tile, if
      // the step did not land first.
      EXPECT_LE(map().offsetX[0], 64);
    }
    EXPECT_LT(n, 20) << "the step never completed";
    EXPECT_EQ(map().creatureTileX[0], 6);
    EXPECT_EQ(map().creatureTileX[1], 5);
    EXPECT_EQ(map().offsetX[0], 0);
    EXPECT_EQ(map().anchorOffsetX, 0);
  }
}

// The fuel is a pointer to member, so one loop can set and read a different tank of the player for
// each vehicle.
struct Tank {
  int vehicle;
  std::int32_t Player::*fuel;
  int start, after;
  const char* gauge;
};

TEST_F(DriveTest, EachTileBurnsTheVehiclesFuelAndShowsWhatIsLeft) {
  const Tank tanks[] = {
      {TRANSSCOOTER, &Player::scooterFuel, 5000, 4998, "p90"},
      {TRANSSCOOTER, &Player::scooterFuel, 1001, 999, "p10"},
      {TRANSSMALLCAR, &Player::smallCarFuel, 40000, 39998, "p90"},
      {TRANSSEDANCAR, &Player::sedanCarFuel, 6003, 6000, "p10"},
      {TRANSLUXURYCAR, &Player::luxuryCarFuel, 80000, 79996, "p90"},
  };
  for (const Tank& t : tanks) {
    SCOPED_TRACE(std::to_string(t.vehicle) + " from " + std::to_string(t.start));
    openRoad();
    ride(t.vehicle, 15, 30, WEST);
    // The member named by t.fuel is picked out of the player; the dot in t.fuel binds tighter than
    // the .* operator. One tile then costs 2 for the scooter and small car, 3 for the sedan and 4
    // for the luxury car.
    player().*t.fuel = t.start;
    game().keyPress = 37;
    game().runKeyVehicle();
    frames(game().totalMoveFrame);
    EXPECT_EQ(player().*t.fuel, t.after);
    EXPECT_EQ(game().tempString3, t.gauge);
    EXPECT_EQ(map().creatureTileX[0], 29);
  }
}

TEST_F(DriveTest, TheTwentiethTileCostsAMinuteAndTheWalkingNeeds) {
  ride(TRANSSCOOTER, 20, 10, EAST);
  // Two tiles short of the cost: the first drive counts to 19 for free, the second charges and
  // restarts the count at 0, and the third shows that charging does not continue.
  game().vehicleCounter = 18;
  auto driveOne = [&] {
    game().keyPress = 39;
    game().runKeyVehicle();
    frames(game().totalMoveFrame);
  };
  driveOne();
  EXPECT_EQ(game().vehicleCounter, 19);
  EXPECT_EQ(player().minute, 0);
  EXPECT_EQ(player().energy, 1000);
  driveOne();
  EXPECT_EQ(game().vehicleCounter, 0);
  EXPECT_EQ(player().minute, 1);
  // The cost is 100 / 50 = 2, so energy falls from 1000 to 998.
  EXPECT_EQ(player().energy, 1000 - 100 / 50);
  EXPECT_LT(player().hunger, 2000);
  driveOne();
  EXPECT_EQ(game().vehicleCounter, 1);
  EXPECT_EQ(player().minute, 1);
}

TEST_F(DriveTest, SpentEnergyAtTheCostFaintsTheDriverWhereTheVehicleStands) {
  ride(TRANSSMALLCAR, 20, 10, EAST);
  // The next tile is the twentieth, and its energy cost is more than the 1 that is left. The step
  // still lands before the faint, so the car is at column 11 and remains in use.
  game().vehicleCounter = 19;
  player().energy = 1;
  game().keyPress = 39;
  game().runKeyVehicle();
  frames(game().totalMoveFrame);
  EXPECT_EQ(game().activity, ACTFAINTED);
  EXPECT_EQ(game().activityFrame, 0);
  EXPECT_EQ(map().creatureTileX[0], 11);
  EXPECT_EQ(player().vehicleUsed, TRANSSMALLCAR);
  // Out cold, nothing drives.
  game().keyPress = 39;
  game().runKeyVehicle();
  frames(2 * game().totalMoveFrame);
  EXPECT_EQ(map().creatureTileX[0], 11);
}

TEST_F(DriveTest, TheEmptyTankParksTheVehicleAndEndsAHeldDrive) {
  ride(TRANSSCOOTER, 8, 30, EAST);
  // Exactly one tile's worth for a scooter, so the tank is empty on landing at column 31 while the
  // pad button is still held.
  player().scooterFuel = 2;
  game().directionPress = EAST;
  game().successiveMove = false;
  game().runVehicleNow();
  frames(game().totalMoveFrame);
  EXPECT_EQ(player().vehicleUsed, 0);
  EXPECT_LE(player().scooterFuel, 0);
  EXPECT_EQ(status_->text(), uiText("emptyTank"));
  EXPECT_FALSE(stop_->visible);
  // Parked facing east where the head stood, its rear cell behind it.
  EXPECT_EQ(map().tileMapLayer3[8][31], 1021);
  EXPECT_EQ(map().tileMapLayer3[8][30], 1020);
  EXPECT_EQ(player().scooterY, 8);
  EXPECT_EQ(player().scooterX, 31);
  EXPECT_EQ(player().scooterDirection, EAST);
  EXPECT_EQ(slotOf(NPCMIRROR1), -1);
  EXPECT_EQ(countOnLayer(NPCMIRROR1), 0);
  // The driver stands below the rear cell, on foot.
  EXPECT_EQ(map().creatureTileY[0], 9);
  EXPECT_EQ(map().creatureTileX[0], 30);
  EXPECT_EQ(map().action[0], 0);
  EXPECT_EQ(map().tileMapLayer4[9][30], TileMap::PLAYERCREATURE);
  EXPECT_EQ(countOnLayer(TileMap::PLAYERCREATURE), 1);
  // The button still held drives nowhere.
  game().panel = DASHBOARDPANEL;
  // Long enough for three more steps, with EAST still in directionPress and the dashboard in
  // front, so only the parking itself can be what keeps the player still.
  frames(3 * game().totalMoveFrame);
  EXPECT_EQ(map().creatureTileY[0], 9);
  EXPECT_EQ(map().creatureTileX[0], 30);
}

// The tile ahead is free when the step begins, so the landing has to look at it again. Without
// that second look the car would overwrite the walker on the layer.
TEST_F(DriveTest, AWalkerCrossingDuringTheStepKeepsTheVehicleOnItsTile) {
  ride(TRANSSEDANCAR, 10, 20, EAST);
  game().keyPress = 39;
  game().runKeyVehicle();
  frames(game().totalMoveFrame - 1);
  // Placed with one frame of the step to go. The refused landing must undo the whole slide: head
  // and body keep columns 20, 19 and 18, and the rider's and camera's offsets go back to zero.
  ASSERT_TRUE(map().placeCreature(5, 42, 10, 21, NORTH, 0));
  frame();
  EXPECT_EQ(map().creatureTileX[0], 20);
  EXPECT_EQ(map().tileMapLayer4[10][21], 42);
  EXPECT_EQ(map().tileMapLayer4[10][20], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().tileMapLayer4[10][19], NPCMIRROR1);
  EXPECT_EQ(map().tileMapLayer4[10][18], NPCMIRROR2);
  EXPECT_EQ(map().action[0], ANIMSEDANCAR);
  EXPECT_EQ(map().offsetX[0], 0);
  EXPECT_EQ(map().anchorOffsetX, 0);
}

}  // namespace
}  // namespace sv::vehicle_test

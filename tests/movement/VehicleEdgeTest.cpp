// On the grid's last row, facing out of it, the body stands on the tile
// ahead when the rider turns back: it cannot swing past the edge, so the
// vehicle turns there and does not drive onto its own body. A sideways step
// swings the body round, and from there the way back is open.
#include <gtest/gtest.h>

#include "VehicleFixture.h"

namespace sv::vehicle_test {
namespace {

TEST_F(DriveTest, TurningBackAtTheLastRowNeverPutsTheRiderOnItsBody) {
  for (const int vehicle : {TRANSSCOOTER, TRANSSMALLCAR}) {
    SCOPED_TRACE(vehicle);
    openRoad();
    ride(vehicle, 29, 18, SOUTH);  // the body north of the rider: 28,18 (and 27,18)
    game().keyPress = 38;
    game().runKeyVehicle();
    EXPECT_EQ(map().direction[0], NORTH);
    EXPECT_NE(map().action[0], ANIMMOVE) << "it drove onto its own body";
    frames(40);
    EXPECT_EQ(map().creatureTileY[0], 29);
    EXPECT_EQ(map().creatureTileX[0], 18);
    EXPECT_EQ(map().tileMapLayer4[29][18], TileMap::PLAYERCREATURE);
    EXPECT_EQ(map().creatureTileY[1], 28);
    EXPECT_EQ(map().tileMapLayer4[28][18], NPCMIRROR1);

    // West along the row swings the body behind, east; then north drives.
    game().keyPress = 37;
    game().runKeyVehicle();
    EXPECT_EQ(map().action[0], ANIMMOVE);
    frames(40);
    ASSERT_EQ(map().creatureTileX[0], 17);
    game().keyPress = 38;
    game().runKeyVehicle();
    EXPECT_EQ(map().action[0], ANIMMOVE);
    frames(40);
    EXPECT_EQ(map().creatureTileY[0], 28);
    for (int s = 1; s < TOTALCREATURE; ++s) {
      if (map().creatureID[s] != 0) {
        EXPECT_FALSE(map().creatureTileY[s] == map().creatureTileY[0] &&
                     map().creatureTileX[s] == map().creatureTileX[0])
            << "slot " << s << " shares the rider's tile";
      }
    }
    game().stopActivityNow();
    frames(5);
    player().vehicleUsed = 0;
  }
}

}  // namespace
}  // namespace sv::vehicle_test

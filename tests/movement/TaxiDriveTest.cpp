// A called taxi on its route: halting for the player, the ride, honking at
// whoever is in its way, and leaving the map at the end of its drive.
#include "VehicleFixture.h"

namespace sv::vehicle_test {
namespace {

class TaxiTest : public DriveTest {
 protected:
  void call(int district) {
    player().building = district;
    game().setTaxiPath();
    map().addTaxi();
    head_ = slotOf(NPCTAXI1);
    ASSERT_GT(head_, 0);
  }
  // Frames until the head stands on (y, x) having finished its step there.
  bool driveTo(int y, int x, int limit = 2000) {
    for (int n = 0; n < limit; ++n) {
      if (map().creatureID[head_] == NPCTAXI1 && map().creatureTileY[head_] == y && map().creatureTileX[head_] == x &&
          map().myCurrentFrame[head_] == 0)
        return true;
      frame();
    }
    return false;
  }
  // The three cells stand in a line behind the head, each on its own mark.
  void expectJoined() {
    const int d = map().direction[head_];
    const int dy = d == NORTH ? -1 : d == SOUTH ? 1 : 0, dx = d == WEST ? -1 : d == EAST ? 1 : 0;
    for (int n = 0; n < 3; ++n) {
      const int s = head_ + n;
      EXPECT_EQ(map().creatureTileY[s], map().creatureTileY[head_] - n * dy) << "cell " << n;
      EXPECT_EQ(map().creatureTileX[s], map().creatureTileX[head_] - n * dx) << "cell " << n;
      EXPECT_EQ(map().tileMapLayer4[map().creatureTileY[s]][map().creatureTileX[s]], NPCTAXI1 + n);
    }
  }
  int head_ = -1;
};

TEST_F(TaxiTest, TheTaxiHaltsBesideThePlayerAndOffersTheRide) {
  stand(29, 32);  // south of the eastbound street: the taxi's right-hand side
  player().moneyValue[0] = 300;
  call(SVSTAR);
  ASSERT_TRUE(driveTo(28, 32));
  EXPECT_EQ(map().action[head_], ANIMTAXI);
  EXPECT_FALSE(game().taxiBlockOf[head_]);
  expectJoined();
  EXPECT_EQ(map().action[head_ + 1], ANIMTAXI);
  EXPECT_EQ(map().action[head_ + 2], ANIMTAXI);
  frame();
  // One slice passed for the ride, and the ride was offered at the taxi.
  EXPECT_EQ(player().minute, 15);
  EXPECT_EQ(game().targetTileY, 28);
  EXPECT_EQ(game().targetTileX, 32);
  if (game().panel == TAXIPANEL) {
    // The taxi waits while the screen is up.
    frames(10);
    EXPECT_EQ(map().creatureTileX[head_], 32);
  } else {
    // A screen that handed the input straight back declined the ride: the taxi drives on.
    frames(3 * game().totalMoveFrame);
    EXPECT_GT(map().creatureTileX[head_], 32);
    EXPECT_EQ(player().minute, 15);
  }
}

TEST_F(TaxiTest, SomeoneElseBesideTheStreetIsPassedBy) {
  stand(20, 5);
  player().moneyValue[0] = 100000;
  ASSERT_TRUE(map().placeCreature(1, 42, 29, 32, NORTH, 0));
  call(SVSTAR);
  ASSERT_TRUE(driveTo(28, 32));
  EXPECT_EQ(map().action[head_], ANIMMOVE);
  ASSERT_TRUE(driveTo(28, 34));
  EXPECT_EQ(player().minute, 0);
  EXPECT_EQ(map().tileMapLayer4[29][32], 42);
}

struct Fare {
  const char* what;
  std::int64_t cash;
  int vehicle;
};

TEST_F(TaxiTest, NoRideWithoutTheFareOrAtTheWheel) {
  const Fare cases[] = {{"299 cents", 299, 0}, {"driving a scooter", 100000, TRANSSCOOTER}};
  for (const Fare& f : cases) {
    SCOPED_TRACE(f.what);
    openRoad();
    player().minute = 0;
    if (f.vehicle != 0) {
      ride(f.vehicle, 29, 33, EAST);
    } else {
      stand(29, 32);
    }
    player().moneyValue[0] = f.cash;
    call(SVSTAR);
    ASSERT_TRUE(driveTo(28, 36));
    EXPECT_EQ(player().minute, 0);
    EXPECT_NE(game().panel, TAXIPANEL);
  }
}

TEST_F(TaxiTest, EachRouteEndsWithTheTaxiLeavingFromItsExit) {
  struct End {
    int district, y, x;
  };
  for (const End& e : {End{SVSTAR, 28, 59}, End{SVOLD, 29, 56}, End{SVSUBURB, 1, 28}, End{SVPARK, 29, 57},
                       End{SVDOWNTOWN, 1, 25}, End{SVMETRO, 15, 0}}) {
    SCOPED_TRACE(e.district);
    openRoad();
    stand(5, 5);
    call(e.district);
    ASSERT_TRUE(driveTo(e.y, e.x));
    EXPECT_EQ(map().action[head_], ANIMTAXI);
    EXPECT_TRUE(game().taxiBlockOf[head_]);
    frame();
    for (int n = 0; n < 3; ++n) EXPECT_EQ(map().creatureID[head_ + n], 0);
    EXPECT_EQ(countOnLayer(NPCTAXI1) + countOnLayer(NPCTAXI2) + countOnLayer(NPCTAXI3), 0);
    EXPECT_EQ(map().tileMapLayer4[5][5], TileMap::PLAYERCREATURE);
  }
}

TEST_F(TaxiTest, TheSuburbTaxiTurnsNorthOnTheTileListedTwice) {
  stand(5, 5);
  call(SVSUBURB);
  ASSERT_TRUE(driveTo(13, 28));
  EXPECT_EQ(map().direction[head_], NORTH);
  EXPECT_EQ(map().action[head_], ANIMMOVE);
  expectJoined();
  // Looking east first: something to the east stops it although north is clear.
  openRoad();
  stand(5, 5);
  map().tileMapLayer3[13][29] = 929;
  call(SVSUBURB);
  ASSERT_TRUE(driveTo(13, 28));
  EXPECT_EQ(map().action[head_], ANIMTAXI);
  EXPECT_TRUE(game().taxiBlockOf[head_]);
  frames(20);
  EXPECT_EQ(map().creatureTileY[head_], 13);
  map().tileMapLayer3[13][29] = 0;
  ASSERT_TRUE(driveTo(12, 28, 40));
}

TEST_F(TaxiTest, ACreatureInTheWayIsHonkedAtOnceAndAnObjectSilently) {
  stand(5, 5);
  ASSERT_TRUE(map().placeCreature(1, 42, 28, 40, NORTH, 0));
  call(SVSTAR);
  ASSERT_TRUE(driveTo(28, 39));
  EXPECT_EQ(map().action[head_], ANIMTAXI);
  frames(50);
  EXPECT_EQ(sound().count("HornSound"), 1);
  EXPECT_EQ(map().creatureTileX[head_], 39);
  EXPECT_EQ(map().tileMapLayer4[28][40], 42);
  // The way clears: on it goes.
  map().tileMapLayer4[28][40] = 0;
  map().creatureID[1] = 0;
  ASSERT_TRUE(driveTo(28, 41, 40));
  expectJoined();

  openRoad();
  sound().clearEvents();
  stand(5, 5);
  map().tileMapLayer3[28][40] = 929;
  call(SVSTAR);
  ASSERT_TRUE(driveTo(28, 39));
  frames(50);
  EXPECT_EQ(map().creatureTileX[head_], 39);
  EXPECT_EQ(sound().count("HornSound"), 0);
}

TEST_F(TaxiTest, TheFirstStepIsLookedAtTooAndNobodyIsDrivenOver) {
  // Right in front of the stand: the route's look ahead does not cover this tile.
  stand(5, 5);
  ASSERT_TRUE(map().placeCreature(1, 42, 28, 29, NORTH, 0));
  call(SVSTAR);
  frames(30);
  EXPECT_EQ(map().creatureTileX[head_], 28);
  EXPECT_EQ(map().tileMapLayer4[28][29], 42);
  EXPECT_EQ(map().offsetX[head_ + 1], 0);
  expectJoined();
}

TEST_F(TaxiTest, TwoTaxisKeepTheirOwnHalts) {
  stand(5, 5);
  player().moneyValue[0] = 300;
  ASSERT_TRUE(map().placeCreature(10, 42, 28, 40, NORTH, 0));
  call(SVSTAR);
  const int first = head_;
  ASSERT_TRUE(driveTo(28, 39));
  EXPECT_TRUE(game().taxiBlockOf[first]);
  EXPECT_EQ(sound().count("HornSound"), 1);

  // A second taxi, and the player waiting on its way.
  ASSERT_TRUE(map().placeCreature(0, TileMap::PLAYERCREATURE, 29, 33, SOUTH, 0));
  map().addTaxi();
  int second = -1;
  for (int s = 1; s < TOTALCREATURE; ++s)
    if (map().creatureID[s] == NPCTAXI1 && s != first) second = s;
  ASSERT_GT(second, 0);
  head_ = second;
  ASSERT_TRUE(driveTo(28, 33));
  EXPECT_EQ(map().action[second], ANIMTAXI);
  EXPECT_FALSE(game().taxiBlockOf[second]);
  EXPECT_TRUE(game().taxiBlockOf[first]);
  frame();
  EXPECT_EQ(player().minute, 15);
  const int horns = sound().count("HornSound");  // the taxi screen sounds it too
  // The first one still waits behind the bystander: no ride of its own, no
  // untested restart into the bystander, no second honk.
  frames(game().totalMoveFrame + 1);
  EXPECT_EQ(player().minute, 15);
  EXPECT_EQ(sound().count("HornSound"), horns);
  EXPECT_EQ(map().creatureTileX[first], 39);
  EXPECT_EQ(map().action[first], ANIMTAXI);
  for (int s : {first, first + 1, first + 2, second, second + 1, second + 2})
    EXPECT_EQ(map().tileMapLayer4[map().creatureTileY[s]][map().creatureTileX[s]], map().creatureID[s]) << s;
}

}  // namespace
}  // namespace sv::vehicle_test

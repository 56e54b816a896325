// The driving finder: free road, the pump and its price, the vehicle dealer
// and his offer, the obstacle; and the hand-over from the on-foot finder.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "CursorFixture.h"

namespace sv::cursor_test {
namespace {

constexpr int kRowAhead = 9, kColAhead = 10;  // the player stands at (10, 10) facing north

class Driving : public CursorTest {
 protected:
  // The same action value is set for every vehicle, the scooter included, so the cases differ only
  // in vehicleUsed and what the finder shows must follow from that field.
  void ride(int vehicle) {
    player().vehicleUsed = vehicle;
    map().action[0] = ANIMSMALLCAR;
  }
};

// The icon has two uses: it is the expected picture, and the lambda at the instantiation makes it
// the test's name suffix. GoogleTest needs those suffixes unique and alphanumeric, so two rows may
// not share an icon, while a textID may repeat, as it does for the three cars.
struct RoadCase {
  int vehicle;
  const char* icon;
  const char* textID;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoadCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.icon; }

// WithParamInterface adds GetParam() to a fixture that is not itself parameterised. Each row runs
// on a newly built fixture, so nothing set for one vehicle reaches the next.
class FreeRoad : public Driving, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(FreeRoad, ShowsTheVehicleAndItsSteeringHint) {
  const RoadCase& c = GetParam();
  ride(c.vehicle);
  game_->activity = ACTWAIT;
  game_->activityFrame = 0;
  // The target and the marker start with stale values, so the 0 and the -1 expected below can only
  // come from the finder clearing them.
  game_->currentTarget = ACTREFUEL;
  player().alertInteractionY = 2;
  player().alertInteractionX = 2;
  game_->showContextVehicle();
  EXPECT_EQ(game_->targetTileY, kRowAhead);
  EXPECT_EQ(game_->targetTileX, kColAhead);
  EXPECT_EQ(dashText("tileYText"), "Y:9");
  EXPECT_EQ(dashText("tileXText"), "X:10");
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon(c.icon);
  EXPECT_EQ(status(), uiText(c.textID));
  // Driving on ends nothing that runs, and leaves no marker behind on the road.
  EXPECT_EQ(game_->activity, ACTWAIT);
  EXPECT_EQ(game_->activityFrame, 0);
  EXPECT_EQ(player().alertInteractionY, -1);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, FreeRoad,
                         ::testing::Values(RoadCase{TRANSSCOOTER, "pScooter", "sPCUI"},
                                           RoadCase{TRANSSMALLCAR, "pCSmall", "cPCUI"},
                                           RoadCase{TRANSSEDANCAR, "pCSedan", "cPCUI"},
                                           RoadCase{TRANSLUXURYCAR, "pCLux", "cPCUI"}),
                         [](const auto& info) { return std::string(info.param.icon); });

struct PumpCase {
  const char* name;
  int vehicle;
  int fuel;
  int economy;
  int pumpWall;
  const char* textID;
  const char* price;  // dollars as the status line shows them
};
void PrintTo(const PumpCase& c, std::ostream* os) { *os << c.name; }

// The prices fit the missing fuel divided by ten, in cents, scaled by economy as a percentage and
// cut to whole cents. ScooterPartTank lacks 450 of 5000 units: 45 cents. The luxury car lacks
// 80000 units at 150: 8000 x 1.5 = 12000 cents, or 120.00. One missing unit comes to 0 cents, and
// such a result is shown as a whole dollar, as it is for a full tank. Walls 499 and 500 take turns
// because both must count as a pump.
const std::vector<PumpCase> kPumpCases = {
    {"SmallCarEmptyTank", TRANSSMALLCAR, 0, 100, 499, "rCarRUI", "40.00"},
    {"SmallCarFullTankCostsADollar", TRANSSMALLCAR, 40000, 100, 500, "rCarRUI", "1.00"},
    {"ScooterPartTank", TRANSSCOOTER, 4550, 100, 499, "rScooRUI", "0.45"},
    {"ScooterOneUnitShort", TRANSSCOOTER, 4999, 100, 500, "rScooRUI", "1.00"},
    {"SedanAtHighPrices", TRANSSEDANCAR, 58766, 110, 499, "rCarRUI", "1.35"},
    {"LuxuryCarPricesItsOwnTank", TRANSLUXURYCAR, 0, 150, 500, "rCarRUI", "120.00"},
    {"LuxuryCarCheapTimes", TRANSLUXURYCAR, 30000, 60, 499, "rCarRUI", "30.00"},
    {"OverFullTankIsFull", TRANSSEDANCAR, 90000, 100, 499, "rCarRUI", "1.00"},
    {"EmptiedBelowZeroIsEmpty", TRANSSMALLCAR, -6, 100, 499, "rCarRUI", "40.00"},
};

class Pump : public Driving, public ::testing::WithParamInterface<PumpCase> {};

TEST_P(Pump, OffersRefuellingAtItsPrice) {
  const PumpCase& c = GetParam();
  ride(c.vehicle);
  // Only the ridden vehicle's own tank counts: the others are empty.
  player().scooterFuel = player().smallCarFuel = player().sedanCarFuel = player().luxuryCarFuel = 0;
  if (c.vehicle == TRANSSCOOTER) player().scooterFuel = c.fuel;
  if (c.vehicle == TRANSSMALLCAR) player().smallCarFuel = c.fuel;
  if (c.vehicle == TRANSSEDANCAR) player().sedanCarFuel = c.fuel;
  if (c.vehicle == TRANSLUXURYCAR) player().luxuryCarFuel = c.fuel;
  player().economy = c.economy;
  // The wall goes in before the call because the finder reads the tile ahead at that moment; the
  // price likewise depends on the fuel and economy set above.
  map().tileMapLayer2[kRowAhead][kColAhead] = c.pumpWall;
  game_->showContextVehicle();
  EXPECT_EQ(game_->currentTarget, ACTREFUEL);
  expectIcon("pRefuel");
  EXPECT_EQ(status(), uiText(c.textID) + c.price + ".");
  // Unlike free road, which resets the marker to -1, a pump leaves it on the tile that can be
  // used.
  EXPECT_EQ(player().alertInteractionY, kRowAhead);
  EXPECT_EQ(player().alertInteractionX, kColAhead);
}

INSTANTIATE_TEST_SUITE_P(Prices, Pump, ::testing::ValuesIn(kPumpCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The slots are copied in order from index 0, and a pair {0, 0} stands for an empty slot between
// two vehicles.
struct DealerCase {
  const char* name;
  int vehicle;
  std::vector<std::pair<int, std::int64_t>> slots;  // vehicleType, vehicleValue from slot 0
  const char* textID;
  std::int64_t offer;  // cents
};
void PrintTo(const DealerCase& c, std::ostream* os) { *os << c.name; }

constexpr std::int64_t kHugeValue = 100'000'000'000'000'007;  // far past what a double holds to the cent

// Offers are cut down to whole cents: 1234567 x 0.6 = 740740.2 gives 740740. With 100 and 1000 in
// two matching slots the answer is 600, which tells the last slot apart from the first (60) and
// from the sum (660). The huge value gives 60'000'000'000'000'004.2, so its last digit survives
// only in integer arithmetic; a double near that value moves in steps of 16.
const std::vector<DealerCase> kDealerCases = {
    {"Scooter", TRANSSCOOTER, {{ITEMSCOOTER, 150000}}, "sScooUI", 90000},
    {"SmallCarOddCents", TRANSSMALLCAR, {{ITEMSMALLCAR, 1234567}}, "sSmaCarUI", 740740},
    {"SedanBesideOtherVehicles",
     TRANSSEDANCAR,
     {{ITEMSCOOTER, 999}, {ITEMSEDANCAR, 2000000}, {ITEMLUXURYCAR, 5}},
     "sSedCarUI",
     1200000},
    {"TheLastSlotWins", TRANSSMALLCAR, {{ITEMSMALLCAR, 100}, {0, 0}, {ITEMSMALLCAR, 1000}}, "sSmaCarUI", 600},
    {"LuxuryCarLargeValue", TRANSLUXURYCAR, {{ITEMLUXURYCAR, kHugeValue}}, "sLuxCarUI", 60'000'000'000'000'004},
    {"NoSlotHoldsItOffersNothing", TRANSSCOOTER, {{ITEMSMALLCAR, 50000}}, "sScooUI", 0},
};

class Dealer : public Driving, public ::testing::WithParamInterface<DealerCase> {};

TEST_P(Dealer, OffersSixTenthsOfTheValue) {
  const DealerCase& c = GetParam();
  ride(c.vehicle);
  for (std::size_t s = 0; s < c.slots.size(); ++s) {
    player().vehicleType[s] = c.slots[s].first;
    player().vehicleValue[s] = c.slots[s].second;
  }
  map().tileMapLayer4[kRowAhead][kColAhead] = NPCMANNY;
  game_->transportSellPrice = 777;  // an earlier quote must not survive
  game_->showContextVehicle();
  EXPECT_EQ(game_->currentTarget, ACTSELLTRANSPORT);
  expectIcon("pPay");
  EXPECT_EQ(game_->transportSellPrice, c.offer);
  // The expected text is built with dollarText itself, so this line checks that the offer reaches
  // the status line, not how it is formatted.
  EXPECT_EQ(status(), uiText(c.textID) + SVGainwright::dollarText(c.offer) + ".");
  EXPECT_EQ(player().alertInteractionY, kRowAhead);
}

INSTANTIATE_TEST_SUITE_P(Offers, Dealer, ::testing::ValuesIn(kDealerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// This repeats the largest offer against a literal string, so that an error inside dollarText
// shows too: 60'000'000'000'000'004 cents must read as 600000000000000.04 dollars.
TEST_F(Driving, TheLargeOfferIsExactToTheCent) {
  ride(TRANSLUXURYCAR);
  player().vehicleType[0] = ITEMLUXURYCAR;
  player().vehicleValue[0] = kHugeValue;
  map().tileMapLayer4[kRowAhead][kColAhead] = NPCMANNY;
  game_->showContextVehicle();
  EXPECT_EQ(game_->transportSellPrice, 60'000'000'000'000'004);
  EXPECT_EQ(status(), uiText("sLuxCarUI") + "600000000000000.04.");
}

TEST_F(Driving, AnythingElseAheadIsAnObstacle) {
  struct Row {
    const char* name;
    int layer, value;
  };
  // Each row alters one layer of the tile ahead and leaves the others neutral, so each kind of
  // obstacle has to be recognised by itself.
  for (const Row& r : {Row{"Wall", 2, 600}, Row{"Object", 3, 1100}, Row{"Bystander", 4, 50},
                       Row{"OwnBody", 4, NPCMIRROR1}, Row{"NoFloor", 1, 0}}) {
    SCOPED_TRACE(r.name);
    ride(TRANSSCOOTER);
    if (r.layer == 1) map().tileMapLayer1[kRowAhead][kColAhead] = r.value;
    if (r.layer == 2) map().tileMapLayer2[kRowAhead][kColAhead] = r.value;
    if (r.layer == 3) map().tileMapLayer3[kRowAhead][kColAhead] = r.value;
    if (r.layer == 4) map().tileMapLayer4[kRowAhead][kColAhead] = r.value;
    game_->currentTarget = ACTREFUEL;
    game_->showContextVehicle();
    EXPECT_EQ(game_->currentTarget, 0);
    expectIcon("pObstacle");
    // Only the icon tells of the obstacle; the status line keeps the scooter's steering hint from
    // the free road.
    EXPECT_EQ(status(), uiText("sPCUI"));
    // All rows share one game, so the tile is put back before the next. The floor returns to 3 and
    // not to 0, because a floor of 0 is itself the NoFloor obstacle.
    map().tileMapLayer1[kRowAhead][kColAhead] = 3;
    map().tileMapLayer2[kRowAhead][kColAhead] = map().tileMapLayer3[kRowAhead][kColAhead] = 0;
    map().tileMapLayer4[kRowAhead][kColAhead] = 0;
  }
}

TEST_F(Driving, AtTheGridsEdgeTheOwnTileGivesTheSteeringHint) {
  ride(TRANSSEDANCAR);
  // From row 0 the tile to the north would be row -1, outside the grid. The finder must fall back
  // to the player's own tile instead of indexing there.
  placePlayer(0, 30, NORTH);
  game_->showContextVehicle();
  EXPECT_EQ(game_->targetTileY, 0);
  EXPECT_EQ(game_->targetTileX, 30);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), uiText("cPCUI"));
}

// While a vehicle is ridden the tile in front is the driving finder's: the
// walking rules must not end the drive's activity, speak or offer a walk.
TEST_F(Driving, TheOnFootFinderHandsOverAtTheWheel) {
  ride(TRANSSMALLCAR);
  game_->activity = ACTWAIT;
  game_->activityFrame = 0;
  // Both start as true, so that the false expected for pathPossible has to come from the
  // hand-over.
  game_->pathPossible = true;
  game_->cursorShown = true;
  game_->showContextPlayer();
  EXPECT_EQ(game_->targetTileY, kRowAhead);
  EXPECT_EQ(game_->targetTileX, kColAhead);
  expectIcon("pCSmall");
  EXPECT_EQ(status(), uiText("cPCUI"));
  EXPECT_EQ(game_->activity, ACTWAIT);
  EXPECT_EQ(game_->activityFrame, 0);
  EXPECT_FALSE(game_->pathPossible);  // no walk may start from a car
  EXPECT_EQ(refusals(), 0);
}

// A bare road could be answered with a fixed hint. The pump shows that the hand-over runs the
// whole driving finder, down to the price: an empty scooter tank, 5000 units, costs 500 cents.
TEST_F(Driving, TheHandOverFindsThePumpAhead) {
  ride(TRANSSCOOTER);
  player().scooterFuel = 0;
  map().tileMapLayer2[kRowAhead][kColAhead] = 499;
  game_->showContextPlayer();
  EXPECT_EQ(game_->currentTarget, ACTREFUEL);
  EXPECT_EQ(status(), uiText("rScooRUI") + "5.00.");
}

TEST_F(Driving, OnFootTheSameTileIsBareGround) {
  // The control for the hand-over: without the vehicle the walking rules apply.
  game_->activity = ACTWAIT;
  game_->activityFrame = 0;
  game_->showContextPlayer();
  // The wait that survived the hand-over above is ended here, from the same starting values, so
  // the vehicle alone makes the difference.
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(status(), uiText("nothingPCUI"));
}

}  // namespace
}  // namespace sv::cursor_test

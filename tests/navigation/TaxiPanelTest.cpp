// The taxi screen: its slide, its destinations and fares, the keys, a ride
// that charges and arrives, and declining.
#include <algorithm>

#include "../support/Contrast.h"
#include "NavigationFixture.h"
#include "interaction/DoorTable.h"
#include "platform/display/Keys.h"
#include "world/Sides.h"

namespace sv::navigation_test {
namespace {

class TaxiPanel : public NavigationTest {
 protected:
  // The taxi halts beside the player on the dashboard and hands over.
  void hail() {
    game_->removeDashboardPanel();
    game_->showTaxiPanel();
    ASSERT_EQ(game_->panel, TAXIPANEL);
    ASSERT_NE(game_->taxiPanel, nullptr);
  }
  DisplayObject& taxi() { return *game_->taxiPanel; }
  std::string label(const navigation::TaxiDestination& d) {
    return taxi().child(d.button).child<TextField>(d.label).text();
  }
  bool litRow(int row) {
    const auto& d = navigation::taxiDestinations()[static_cast<std::size_t>(row - 1)];
    return taxi().child(d.button).colorTransform().redOffset == 50;
  }
};

TEST_F(TaxiPanel, SlidesInThenNamesEveryDestinationAtItsFareAndLightsTheFirst) {
  arrive(SVMETRO);
  const double canvasY = map().canvasBitmap->y;
  hail();
  EXPECT_EQ(taxi().x, -1280);
  EXPECT_EQ(map().canvasBitmap->y, canvasY - 80);
  EXPECT_EQ(game_->frameBitmap[1] ? game_->frameBitmap[1]->parent() : nullptr, taxi().findChild("driver"));
  // Keys during the slide choose nothing.
  const std::int64_t cash = player().moneyValue[0];
  key(key::Enter);
  key(key::Right);
  EXPECT_EQ(game_->panel, TAXIPANEL);
  EXPECT_EQ(player().moneyValue[0], cash);
  runMs(700);
  EXPECT_EQ(taxi().x, 0);
  EXPECT_TRUE(game_->taxiPanelReady);
  EXPECT_EQ(game_->highlightItem, 1);
  EXPECT_TRUE(litRow(1));
  EXPECT_EQ(taxi().child<TextField>("greetText").text(), jobText("taxiMPC"));
  EXPECT_EQ(taxi().child("noButton").child<TextField>("noText").text(), jobText("nopeID"));
  for (const auto& d : navigation::taxiDestinations()) {
    EXPECT_EQ(label(d), buildingName(d.building) + " $3.00") << d.button;
    // Read whole: "Old District Flat Block A $3.00" is set smaller, not cut at both ends.
    const auto& field = taxi().child(d.button).child<TextField>(d.label);
    EXPECT_LE(field.textWidth(), field.width) << d.button;
  }
  EXPECT_EQ(label(navigation::taxiDestinations()[5]), buildingName(BCARSHOP) + " $3.00");
}

// Each destination's label reads on its tint, and on the lit one too as the
// Right arrow lights them in turn.
TEST_F(TaxiPanel, EveryDestinationReadsLitAndUnlit) {
  arrive(SVMETRO);
  hail();
  runMs(700);
  for (int press = 0; press < 16; ++press) {
    for (const auto& d : navigation::taxiDestinations()) {
      const auto l = testing_support::legibility(taxi(), taxi().child(d.button).child<TextField>(d.label));
      ASSERT_TRUE(l.known) << d.button;
      EXPECT_GE(l.ratio, 4.5) << d.button << (taxi().child(d.button).colorTransform().redOffset ? " lit" : "");
    }
    key(key::Right);
  }
  const auto no = testing_support::legibility(taxi(), taxi().child("noButton").child<TextField>("noText"));
  EXPECT_GE(no.ratio, 4.5);
}

TEST_F(TaxiPanel, RightStepsThroughTheSixteenAndWrapsTheOtherArrowsDoNothing) {
  arrive(SVMETRO);
  hail();
  runMs(700);
  for (int press = 1; press <= 16; ++press) {
    key(key::Right);
    const int row = press % 16 + 1;
    EXPECT_EQ(game_->highlightItem, row);
    EXPECT_TRUE(litRow(row));
    EXPECT_FALSE(litRow((row + 14) % 16 + 1));
  }
  for (int code : {key::Left, key::Up, key::Down}) key(code);
  EXPECT_EQ(game_->highlightItem, 1);
  EXPECT_EQ(game_->panel, TAXIPANEL);
}

TEST_F(TaxiPanel, EnterOnTheSixthRowRidesToTheCarShopForTheLastThreeDollars) {
  useArea(SVOLD);
  arrive(SVMETRO);
  player().moneyValue[0] = 300;
  hail();
  runMs(700);
  for (int n = 0; n < 5; ++n) key(key::Right);
  const double canvasY = map().canvasBitmap->y;
  const int money = sound().count("MoneySound");
  key(key::Enter);
  EXPECT_EQ(game_->taxiPanel, nullptr);
  EXPECT_EQ(map().canvasBitmap->y, canvasY + 80);
  EXPECT_EQ(player().moneyValue[0], 0);
  EXPECT_EQ(sound().count("MoneySound"), money + 1);
  settle();
  EXPECT_EQ(player().building, SVOLD);
  EXPECT_EQ(player().previousBuilding, BCARSHOP);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(game_->dashboardWired);
  game_->targetBuilding = BCARSHOP;
  game_->findBlueCoordinate();
  EXPECT_EQ(py(), game_->sourceY);
  EXPECT_EQ(px(), game_->sourceX);
  // The fare paid is still the line shown once the dashboard has faded in and aimed its cursor.
  runMs(1000);
  EXPECT_EQ(status(), uiText("taxiPaid") + "3.00.");
  // The next step replaces it.
  key(key::Up);
  runMs(600);
  EXPECT_NE(status(), uiText("taxiPaid") + "3.00.");
}

TEST_F(TaxiPanel, APressOnADestinationRidesThereAndSpaceDeclinesBesideTheRoad) {
  useArea(SVSTAR);
  arrive(SVMETRO);
  hail();
  runMs(700);
  press(taxi().findChild("cinemaButton"));
  settle();
  EXPECT_EQ(player().building, SVSTAR);
  EXPECT_EQ(player().previousBuilding, BCINEMA);
  EXPECT_EQ(player().moneyValue[0], 50000 - 300);
  // Declining in Metro: aside from the road and the pavement the taxi halts by, standing.
  arrive(SVMETRO);
  placePlayer(14, 44, SOUTH);
  game_->setTaxiPath();
  hail();
  runMs(700);
  key(key::Space);
  EXPECT_EQ(game_->taxiPanel, nullptr);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(py(), 13);
  EXPECT_EQ(px(), 44);
  EXPECT_EQ(map().tileMapLayer4[13][44], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().tileMapLayer4[14][44], 0);
  EXPECT_EQ(map().action[0], 0);
  EXPECT_EQ(player().moneyValue[0], 50000 - 300) << "declining costs no fare";
  EXPECT_FALSE(runtime_->stage->hasKeyListener(KeyEventType::Down, "runKeyboardUI"))
      << "the taxi's key handler goes with it; the dashboard's comes back when its fade ends";
}

// At each district's stop: sit down to wait, the taxi comes and halts, the
// ride is declined, and the player stands beside the stop while the taxi drives on.
struct StopCase {
  const char* what;
  int district;
  int stopY, stopX, fromY, fromX, facing;  // the stop's seat, and the pavement it is sat on from
  int asideY, asideX;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.what; }

class TaxiDecline : public TaxiPanel, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TaxiDecline, StepsAsideBesideTheStopAndTheTaxiDrivesOn) {
  const StopCase& c = GetParam();
  arrive(c.district);
  placePlayer(c.fromY, c.fromX, c.facing);
  game_->targetTileY = c.stopY;
  game_->targetTileX = c.stopX;
  game_->findOutdoorCursor();
  ASSERT_EQ(game_->currentTarget, ACTWAITBUS) << status();
  game_->interactNowYes();
  ASSERT_EQ(py(), c.stopY);
  ASSERT_EQ(px(), c.stopX);
  for (int n = 0; n < 6000 && game_->panel != TAXIPANEL; ++n) frames(1);
  ASSERT_EQ(game_->panel, TAXIPANEL) << "no taxi halted at the stop";
  runMs(700);
  key(key::Space);
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(py(), c.asideY);
  EXPECT_EQ(px(), c.asideX);
  EXPECT_EQ(map().action[0], 0);
  EXPECT_EQ(map().tileMapLayer4[c.asideY][c.asideX], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().tileMapLayer4[c.stopY][c.stopX], 0);
  // The taxi goes on its way without the player and does not stop for them again.
  int head = -1;
  for (int s = 1; s < TOTALCREATURE; ++s)
    if (map().creatureID[s] == NPCTAXI1) head = s;
  ASSERT_GE(head, 0);
  const int taxiY = map().creatureTileY[head], taxiX = map().creatureTileX[head];
  frames(300);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(map().creatureID[head] != NPCTAXI1 || map().creatureTileY[head] != taxiY ||
              map().creatureTileX[head] != taxiX)
      << "the taxi still stands at " << taxiY << "," << taxiX;
  EXPECT_EQ(py(), c.asideY);
  EXPECT_EQ(px(), c.asideX);
}

INSTANTIATE_TEST_SUITE_P(EveryStop, TaxiDecline,
                         ::testing::Values(StopCase{"StarHill", SVSTAR, 29, 39, 29, 38, EAST, 29, 38},
                                           StopCase{"OldDistrict", SVOLD, 29, 40, 29, 39, EAST, 29, 39},
                                           StopCase{"Suburb", SVSUBURB, 20, 26, 21, 26, NORTH, 21, 26},
                                           StopCase{"AspirePark", SVPARK, 10, 55, 11, 55, NORTH, 9, 55},
                                           StopCase{"Downtown", SVDOWNTOWN, 14, 40, 13, 40, SOUTH, 13, 40},
                                           StopCase{"SouthMetro", SVMETRO, 14, 40, 13, 40, SOUTH, 13, 40}),
                         [](const auto& info) { return std::string(info.param.what); });

// Every destination of the list: the ride ends on the doorstep facing the
// door, so the cursor names the building and one Enter goes in.
class TaxiArrival : public TaxiPanel, public ::testing::WithParamInterface<int> {};

TEST_P(TaxiArrival, EndsFacingTheDoorAndOneEnterGoesIn) {
  const navigation::TaxiDestination& d = navigation::taxiDestinations()[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(d.button);
  Player& p = player();
  p.day = 2;  // a weekday, at the hour the building opens
  p.hour = 10;
  game_->targetBuilding = d.building;
  game_->buildingOpenHour = game_->buildingCloseHour = -1;
  game_->writeBuildingDayHour();
  if (game_->buildingOpenHour >= 0 && game_->buildingOpenHour < game_->buildingCloseHour)
    p.hour = std::max(game_->buildingOpenHour, 6);  // by day: the taxi's night draw is not played here
  useArea(d.district);
  useArea(d.building);
  arrive(SVMETRO);
  hail();
  runMs(700);
  press(taxi().findChild(d.button));
  settle();
  ASSERT_EQ(p.building, d.district);
  ASSERT_EQ(p.previousBuilding, d.building);
  TileMap& m = map();
  const Side* ahead = nullptr;
  for (const Side& side : kFourSides)
    if (side.direction == m.direction[0]) ahead = &side;
  ASSERT_NE(ahead, nullptr) << "facing " << m.direction[0];
  const int y = py() + ahead->dy, x = px() + ahead->dx;
  ASSERT_TRUE(TileMap::onGrid(y, x));
  EXPECT_EQ(game_->targetTileY, y);
  EXPECT_EQ(game_->targetTileX, x);
  const door_table::OutdoorDoor* door = door_table::outdoorDoorAt(m.tileMapLayer2[y][x], m.tileMapLayer3[y][x], x);
  if (SVGainwright::mapFile(d.building, p.hour).empty()) {
    // A house with no way in (the suburb house, the high school): its front, at least.
    EXPECT_EQ(door, nullptr);
    EXPECT_NE(m.tileMapLayer2[y][x], 0) << "the tile faced, " << y << "," << x << ", is no wall of its front";
    EXPECT_EQ(game_->currentTarget, 0);
    return;
  }
  ASSERT_NE(door, nullptr) << "the tile faced, " << y << "," << x << ", is no door; " << status();
  EXPECT_EQ(door->building, d.building);
  // The building is entered by the one key.
  ASSERT_EQ(game_->currentTarget, d.building) << status();
  key(key::Enter);
  settle();
  EXPECT_EQ(p.building, d.building) << status();
}

INSTANTIATE_TEST_SUITE_P(EveryDestination, TaxiArrival, ::testing::Range(0, 16), [](const auto& info) {
  return std::string(navigation::taxiDestinations()[static_cast<std::size_t>(info.param)].button);
});

TEST_F(TaxiPanel, TheNightGreetingShowsYetAWaryRiderIsDrivenAndPaysAsUsual) {
  useArea(SVOLD);
  arrive(SVMETRO);
  Player& p = player();
  p.gender = 2;
  p.character = 4;
  p.cloth = 2;
  p.hour = 5;
  p.minute = 59;
  p.attitude = 90;  // above 80: the event cannot happen
  p.randomEvent = 0;
  hail();
  runMs(700);
  EXPECT_EQ(taxi().child<TextField>("greetText").text(), jobText("taxiRape"));
  press(taxi().findChild("flatButton"));
  EXPECT_EQ(p.moneyValue[0], 50000 - 300);
  EXPECT_EQ(p.randomEvent, 0);
  settle();
  EXPECT_EQ(p.building, SVOLD);
  EXPECT_EQ(p.previousBuilding, BFLATOLDA);
  // At six the ordinary greeting.
  arrive(SVMETRO);
  p.hour = 6;
  hail();
  runMs(700);
  EXPECT_EQ(taxi().child<TextField>("greetText").text(), jobText("taxiFPC"));
}

TEST_F(TaxiPanel, TheNightEventTakesNoFareAndNoDashboardWiresItselfUnderTheConversation) {
  useArea(SVOLD);
  arrive(SVMETRO);
  Player& p = player();
  p.gender = 2;
  p.character = 4;
  p.cloth = 2;
  p.hour = 3;
  p.attitude = 0;  // the likeliest band: three rides in five
  bool happened = false;
  for (int ride = 0; ride < 20 && !happened; ++ride) {
    p.randomEvent = 0;
    p.building = SVMETRO;
    const std::int64_t cash = p.moneyValue[0];
    hail();
    runMs(700);
    press(taxi().findChild("dinerButton"));
    if (p.randomEvent == 1) {
      happened = true;
      EXPECT_EQ(p.moneyValue[0], cash);
      EXPECT_EQ(p.dialogHook, 666);
      EXPECT_EQ(game_->NPCIDDialog, NPCRANDOM);
      EXPECT_FALSE(game_->dashboardPanel->visible);
      runMs(700);
      EXPECT_FALSE(game_->dashboardWired) << "the dashboard wired itself under the conversation";
    } else {
      EXPECT_EQ(p.moneyValue[0], cash - 300);
      settle();
      arrive(SVMETRO);
    }
  }
  EXPECT_TRUE(happened);
}

}  // namespace
}  // namespace sv::navigation_test

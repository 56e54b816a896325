// Doors, parked vehicles, the ferry and the way out of a building under the cursor.
#include <fstream>
#include <sstream>
#include <string>

#include "CursorFixture.h"

namespace sv::cursor_test {
namespace {

class TargetsTest : public CursorTest {
 protected:
  void SetUp() override {
    CursorTest::SetUp();
    game_->parseDataList(readAsset("xml/Building.xml"), game_->buildingXML, game_->totalBuilding,
                         "xml/Building.xml");
    game_->parseDataList(readAsset("xml/Job.xml"), game_->jobList, game_->totalJob, "xml/Job.xml");
  }
  void aim(int y, int x) {
    game_->targetTileY = y;
    game_->targetTileX = x;
    if (player().building >= BBEACHRESORT)
      game_->findIndoorCursor();
    else
      game_->findOutdoorCursor();
  }
};

TEST_F(TargetsTest, ADoorNamesItsBuildingWithItsHours) {
  struct Case {
    int district, wall, column, building;
    const char* text;
    const char* hours;
  };
  // The door's text ends in a blank: one blank between the pieces, and a
  // place that never closes says so.
  const Case cases[] = {
      {SVSTAR, 510, 20, BBOUTIQUE, "boutiqueUI", "opens from 10:00 am to 10:00 pm every day."},
      {SVOLD, 567, 5, BFLATOLDA, "flatOUI", "opens from 8:00 am to 12:00 am every day."},   // one door id, two
      {SVOLD, 567, 20, BFLATOLDB, "flatOUI", "opens from 8:00 am to 12:00 am every day."},  // blocks by column
      {SVMETRO, 860, 30, BCITYHALL, "cHallUI", "opens from 9:00 am to 6:00 pm on weekdays."},
      {SVSTAR, 508, 12, BFASTFOODSTAR, "SFCUI", "open day and night."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(uiText(c.text).back(), ' ');
    player().building = c.district;
    map().tileMapLayer2[5][c.column] = c.wall;
    aim(5, c.column);
    EXPECT_EQ(game_->currentTarget, c.building);
    EXPECT_EQ(game_->targetBuilding, c.building);
    expectIcon("pDoor");
    EXPECT_EQ(status(), uiText(c.text) + c.hours);
    EXPECT_EQ(player().alertInteractionY, 5);
    map().tileMapLayer2[5][c.column] = 0;
  }
}

TEST_F(TargetsTest, TheTheatreAndTheBakeryOpenWithTheStory) {
  struct Case {
    int district, wall, building, year, stage;
    bool open;
  };
  const Case cases[] = {
      {SVSTAR, 538, BTHEATRE, 2004, 0, true},  {SVSTAR, 538, BTHEATRE, 2005, 4, false},
      {SVSTAR, 538, BTHEATRE, 2005, 5, true},  {SVSTAR, 538, BTHEATRE, 2005, 6, true},
      {SVOLD, 584, BBAKERY, 2004, 4, false},
      {SVOLD, 584, BBAKERY, 2004, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.building) + " " + std::to_string(c.year) + " " + std::to_string(c.stage));
    player().building = c.district;
    player().year = c.year;
    player().NPCQuest = {};
    player().NPCQuest[(c.building == BTHEATRE ? NPCMARK : NPCMADAMLUZ) - 1] = c.stage;
    map().tileMapLayer2[6][30] = c.wall;
    aim(6, 30);
    EXPECT_EQ(game_->currentTarget, c.open ? c.building : 0);
    if (!c.open) {
      expectIcon("pObstacle");
      EXPECT_EQ(status(), uiText(c.building == BTHEATRE ? "theatreNoUI" : "bakeryNoUI"));
    }
  }
}

TEST_F(TargetsTest, AParkedVehicleOffersTheRideOnlyWhereItWasLeft) {
  Player& p = player();
  p.building = SVOLD;
  p.vehicleType[3] = ITEMSEDANCAR;
  p.sedanCarSector = SVOLD;
  p.sedanCarY = 24;
  p.sedanCarX = 16;
  p.sedanCarFuel = 30000;
  map().tileMapLayer3[24][16] = 1037;  // facing south
  aim(24, 16);
  EXPECT_EQ(game_->currentTarget, ACTRIDESEDANCAR);
  expectIcon("pCSedan");
  EXPECT_EQ(status(), uiText("rSedCarUI"));

  // Empty tank: the jerry can, or only the empty-tank text.
  p.sedanCarFuel = 0;
  aim(24, 16);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), uiText("rSedCarFUI"));
  game_->myItem->consumeType[2] = ITEMGASOLINE;
  game_->myItem->consumeWeight[2] = 5000;
  aim(24, 16);
  EXPECT_EQ(game_->currentTarget, ACTJERRYSEDAN);
  EXPECT_EQ(status(), uiText("jerryUI"));

  // Curfew in the small hours.
  p.sedanCarFuel = 100;
  p.crime = 100;
  p.hour = 3;
  aim(24, 16);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), uiText("nCurfew"));
  p.crime = 0;

  // Someone else's car, and a car when the player owns none.
  map().tileMapLayer3[20][30] = 1037;
  aim(20, 30);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), uiText("rSedCarNotUI"));
  p.vehicleType = {};
  aim(20, 30);
  EXPECT_EQ(status(), uiText("rSedCarNoUI"));
}

TEST_F(TargetsTest, TheFerryAndTheWayOutOfABuilding) {
  map().tileMapLayer3[22][8] = 1202;
  aim(22, 8);
  EXPECT_EQ(game_->currentTarget, ACTLEAVECITY);
  EXPECT_EQ(game_->targetBuilding, BFERRY);
  expectIcon("pPort");

  // Inside the food court the exit floor leads to the Metro, even with someone on it.
  player().building = BSUSHI;
  map().tileMapLayer1[29][30] = 15;
  map().tileMapLayer4[29][30] = NPCSARAH;
  aim(29, 30);
  EXPECT_EQ(game_->currentTarget, SVMETRO);
  expectIcon("pDoor");
  EXPECT_EQ(status(), uiText("exitUI"));
  EXPECT_EQ(player().alertInteractionY, 29);
}

TEST_F(TargetsTest, TheMuseumsStepsLeadUpToTheMetroAndNowhereElse) {
  map().tileMapLayer1[4][5] = 4;
  map().tileMapLayer2[3][5] = 912;
  player().building = UMUSEUM;
  aim(3, 5);
  EXPECT_EQ(game_->currentTarget, SVMETRO);
  expectIcon("pDoor");
  EXPECT_EQ(status(), uiText("climbUI"));

  // The same wall in any other building is only a wall.
  player().building = BCITYHALL;
  aim(3, 5);
  EXPECT_EQ(game_->currentTarget, 0);
  expectIcon("pObstacle");
}

}  // namespace
}  // namespace sv::cursor_test

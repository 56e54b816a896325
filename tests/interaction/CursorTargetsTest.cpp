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
  };
  const Case cases[] = {
      {SVSTAR, 510, 20, BBOUTIQUE, "boutiqueUI"},
      {SVOLD, 567, 5, BFLATOLDA, "flatOUI"},  // one door id, two blocks: the column tells them apart
      {SVOLD, 567, 20, BFLATOLDB, "flatOUI"},
      {SVMETRO, 860, 30, BCITYHALL, "cHallUI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    player().building = c.district;
    map().tileMapLayer2[5][c.column] = c.wall;
    aim(5, c.column);
    EXPECT_EQ(game_->currentTarget, c.building);
    EXPECT_EQ(game_->targetBuilding, c.building);
    expectIcon("pDoor");
    EXPECT_EQ(status(), uiText(c.text) + " " + game_->tempString3 + game_->tempString4 + " " + game_->tempString2 + ".");
    EXPECT_EQ(player().alertInteractionY, 5);
    map().tileMapLayer2[5][c.column] = 0;
  }
  // The boutique's hours reach the line: "opens from 10:00 am to 10:00 pm".
  player().building = SVSTAR;
  map().tileMapLayer2[5][20] = 510;
  aim(5, 20);
  EXPECT_NE(status().find("opens from 10:00 am to 10:00 pm"), std::string::npos) << status();
}

TEST_F(TargetsTest, TheTheatreAndTheBakeryOpenWithTheStory) {
  struct Case {
    int district, wall, building, year, stage;
    bool open;
  };
  const Case cases[] = {
      {SVSTAR, 538, BTHEATRE, 2004, 0, true},  {SVSTAR, 538, BTHEATRE, 2005, 5, false},
      {SVSTAR, 538, BTHEATRE, 2005, 6, true},  {SVOLD, 584, BBAKERY, 2004, 4, false},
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

}  // namespace
}  // namespace sv::cursor_test

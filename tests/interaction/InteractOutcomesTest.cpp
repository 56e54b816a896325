// The outcome rows that change place or mode: entering a building within its
// hours, leaving by the exit, the interior doors, and mounting a parked vehicle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AreaFixture.h"
#include "engine/AreaNames.h"
#include "platform/display/DisplayObject.h"

namespace sv::areas_test {
namespace {

constexpr int kDistrictMark = 1, kBuildingMark = 2;

TEST_F(AreaTest, ABuildingIsEnteredAtAnyHourOrWithinItsOpeningHours) {
  struct Case {
    int building, hour;
    bool entered;
  };
  // The boutique keeps 10 to 22, the cake shop 8 to 18; the others never close.
  const Case cases[] = {
      {BBOUTIQUE, 10, true},  {BBOUTIQUE, 21, true},  {BBOUTIQUE, 22, false}, {BBOUTIQUE, 9, false},
      {BCAKESHOP, 18, false}, {B24HOURSHOP, 3, true}, {BFLATOLDA, 3, true},   {UMUSEUM, 23, true},
  };
  writeArea(SVSTAR, plainMap(kDistrictMark));
  for (const Case& c : cases) {
    SCOPED_TRACE(areaConstantName(c.building) + " at " + std::to_string(c.hour));
    writeArea(c.building, plainMap(kBuildingMark));
    player().hour = c.hour;
    enter(SVSTAR);
    placePlayer(13, 35, NORTH);
    target(c.building, 12, 35);
    const int before = refusals();
    game_->interactNowYes();
    if (!c.entered) {
      EXPECT_EQ(player().building, SVSTAR);
      EXPECT_EQ(game_->panel, DASHBOARDPANEL);
      EXPECT_EQ(status(), uiText("buildingClose"));
      EXPECT_EQ(refusals(), before + 1);
      EXPECT_EQ(game_->targetBuilding, c.building);  // its hours stay looked up
      continue;
    }
    EXPECT_EQ(game_->panel, 0);
    settle();
    EXPECT_EQ(player().building, c.building);
    EXPECT_EQ(player().previousBuilding, SVSTAR);
    EXPECT_EQ(map().tileMapLayer1[0][0], kBuildingMark);
    int y = 0, x = 0, facing = 0;
    ASSERT_TRUE(TileMap::arrivalTile(c.building, SVSTAR, "", y, x, facing));
    EXPECT_EQ(py(), y);
    EXPECT_EQ(px(), x);
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  }
}

TEST_F(AreaTest, TheExitTileLeadsOutToTheBuildingsDoor) {
  writeArea(SVSTAR, plainMap(kDistrictMark));
  writeArea(BBOUTIQUE,
            tmxText([](int r, int c) { return r == 29 && c == 10 ? 15
                                              : r == 0 && c == 0 ? kBuildingMark
                                                                 : 3; },
                    [](int, int) { return 0; }, [](int, int) { return 0; }));
  enter(BBOUTIQUE, SVSTAR, "goInsideBuilding");
  placePlayer(28, 10, SOUTH);
  target(SVSTAR, 29, 10);
  game_->interactNowYes();
  EXPECT_EQ(game_->panel, 0);
  EXPECT_EQ(game_->tempString5, "goOutsideBuilding");
  settle();
  EXPECT_EQ(player().building, SVSTAR);
  EXPECT_EQ(player().previousBuilding, BBOUTIQUE);
  EXPECT_EQ(py(), 13);  // the tile in front of the boutique's door
  EXPECT_EQ(px(), 35);
  EXPECT_EQ(map().direction[0], SOUTH);
}

struct Door {
  int openCode, building, y, x, closedWall;
};
const Door kDoors[] = {
    {8000, BFLATOLDA, 15, 8, 521},    {8002, BAPARTMENT, 15, 8, 713}, {8004, BCONDOMINIUM, 15, 8, 777},
    {8006, BTOWNHOUSEA, 26, 13, 532}, {8008, BFLATOLDB, 15, 51, 716}, {8010, BFLATOLDB, 19, 51, 780},
};

class DoorTest : public AreaTest {
 protected:
  // Inside the door's building, standing below the door and facing it.
  void standAt(const Door& d) {
    writeArea(d.building,
              plainMap(kBuildingMark, [&d](int r, int c) { return r == d.y && c == d.x ? d.closedWall : 0; }));
    enter(d.building, SVOLD, "goInsideBuilding");
    placePlayer(d.y + 1, d.x, NORTH);
  }
  int& wall(const Door& d) { return map().tileMapLayer2[d.y][d.x]; }
};

TEST_F(DoorTest, EachDoorOpensByTwelveAndClosesBack) {
  for (const Door& d : kDoors) {
    SCOPED_TRACE(std::to_string(d.openCode));
    standAt(d);
    const int opened = sound().count("DoorOpenSound"), closed = sound().count("DoorCloseSound");
    target(d.openCode, d.y, d.x);
    game_->interactNowYes();
    EXPECT_EQ(wall(d), d.closedWall + TileMap::openDoorOffset);
    EXPECT_EQ(sound().count("DoorOpenSound"), opened + 1);
    EXPECT_TRUE(SVGainwright::indoorWalkable(3, wall(d), 0, 0));
    target(d.openCode + 1, d.y, d.x);
    game_->interactNowYes();
    EXPECT_EQ(wall(d), d.closedWall);
    EXPECT_EQ(sound().count("DoorCloseSound"), closed + 1);
  }
}

TEST_F(DoorTest, ADoorIsLeftAloneWhenTheTileDoesNotShowWhatWasOffered) {
  const Door& home = kDoors[0];
  struct Case {
    const char* what;
    int code, y, x, wallBefore;
    bool someoneInTheDoorway;
  };
  const Case cases[] = {
      {"opening an open door", 8000, 15, 8, 533, false},
      {"closing a closed door", 8001, 15, 8, 521, false},
      {"another door's code", 8002, 15, 8, 521, false},
      {"the code on another tile", 8000, 15, 9, 521, false},
      {"closing on someone in the doorway", 8001, 15, 8, 533, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    standAt(home);
    wall(home) = c.wallBefore;
    if (c.someoneInTheDoorway) {
      ASSERT_TRUE(map().placeCreature(1, 40, 15, 8, SOUTH, 0));
    }
    target(c.code, c.y, c.x);
    game_->interactNowYes();
    EXPECT_EQ(wall(home), c.wallBefore);
    EXPECT_EQ(map().tileMapLayer2[15][9], 0);
  }
}

TEST_F(DoorTest, TheOfficeDoorGivesWayToThePartnersCallBeforeTheyHaveMet) {
  const Door& office = kDoors[4];
  standAt(office);
  player().dialogHook = 997;
  const log::Capture logged;
  target(office.openCode, office.y, office.x);
  game_->interactNowYes();
  EXPECT_EQ(wall(office), office.closedWall);
  EXPECT_TRUE(logged.contains("conversation"));
}

struct Mount {
  const char* what;
  int target, trans, pose;
  std::vector<std::pair<int, int>> cells;  // (y, x) and id of the parked picture, front first
  std::vector<int> ids;
  int facing;
  std::vector<std::pair<int, int>> tails;  // where NPCMIRROR1 (and NPCMIRROR2) stand after
};

TEST_F(AreaTest, MountingAParkedVehicleClearsItsPictureAndTheBodyFollows) {
  writeArea(SVSTAR, plainMap(kDistrictMark));
  const Mount cases[] = {
      {"small car facing east",
       ACTRIDESMALLCAR,
       TRANSSMALLCAR,
       ANIMSMALLCAR,
       {{10, 20}, {10, 19}, {10, 18}},
       {1028, 1026, 1027},
       EAST,
       {{10, 19}, {10, 18}}},
      {"luxury car facing west",
       ACTRIDELUXURYCAR,
       TRANSLUXURYCAR,
       ANIMLUXCAR,
       {{10, 20}, {10, 21}, {10, 22}},
       {1046, 1047, 1048},
       WEST,
       {{10, 21}, {10, 22}}},
      {"scooter facing north", ACTRIDESCOOTER, TRANSSCOOTER, ANIMSCOOTER, {{10, 20}}, {1019}, NORTH, {{11, 20}}},
      {"sedan facing south",
       ACTRIDESEDANCAR,
       TRANSSEDANCAR,
       ANIMSEDANCAR,
       {{10, 20}},
       {1037},
       SOUTH,
       {{9, 20}, {8, 20}}},
  };
  for (const Mount& c : cases) {
    SCOPED_TRACE(c.what);
    Player& p = player();
    p.vehicleUsed = 0;  // on foot again before the area is entered anew
    enter(SVSTAR);
    p.scooterDirection = p.smallCarDirection = p.sedanCarDirection = p.luxuryCarDirection = c.facing;
    for (std::size_t n = 0; n < c.cells.size(); ++n)
      map().tileMapLayer3[c.cells[n].first][c.cells[n].second] = c.ids[n];
    map().tileMapLayer3[10][23] = 1029;  // another vehicle nearby stays parked
    placePlayer(11, 21, NORTH);
    game_->activity = ACTWAIT;
    game_->activityFrame = 0;
    target(c.target, 10, 20);
    game_->interactNowYes();

    EXPECT_EQ(p.vehicleUsed, c.trans);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(game_->activityFrame, -1);
    for (auto [y, x] : c.cells) EXPECT_EQ(map().tileMapLayer3[y][x], 0) << y << ", " << x;
    EXPECT_EQ(map().tileMapLayer3[10][23], 1029);
    EXPECT_EQ(py(), 10);
    EXPECT_EQ(px(), 20);
    EXPECT_EQ(map().direction[0], c.facing);
    EXPECT_EQ(map().action[0], c.pose);
    EXPECT_EQ(map().tileMapLayer4[10][20], TileMap::PLAYERCREATURE);
    EXPECT_EQ(map().tileMapLayer4[11][21], 0);
    const int ids[] = {NPCMIRROR1, NPCMIRROR2};
    for (std::size_t n = 0; n < 2; ++n) {
      const bool wanted = n < c.tails.size();
      int found = 0;
      for (int s = 1; s < TOTALCREATURE; ++s)
        if (map().creatureID[s] == ids[n]) {
          ++found;
          if (!wanted) continue;
          EXPECT_EQ(std::make_pair(map().creatureTileY[s], map().creatureTileX[s]), c.tails[n]);
          EXPECT_EQ(map().action[s], c.pose);
          EXPECT_EQ(map().direction[s], c.facing);
          EXPECT_EQ(map().tileMapLayer4[c.tails[n].first][c.tails[n].second], ids[n]);
        }
      EXPECT_EQ(found, wanted ? 1 : 0) << ids[n];
    }
    EXPECT_EQ(game_->currentSoundPlaying, c.trans == TRANSSCOOTER ? SOUNDSCOOTER : SOUNDCAR);
    EXPECT_TRUE(game_->dashboardPanel->findChild("stopButton")->visible);
  }
}

TEST_F(AreaTest, AVehicleIsMountedWithoutTheBodyWhereSomeoneStandsBehindIt) {
  writeArea(SVSTAR, plainMap(kDistrictMark));
  enter(SVSTAR);
  player().scooterDirection = NORTH;
  map().tileMapLayer3[10][20] = 1019;
  ASSERT_TRUE(map().placeCreature(map().firstFreeSlot(1), 40, 11, 20, NORTH, 0));
  placePlayer(10, 21, WEST);
  target(ACTRIDESCOOTER, 10, 20);
  game_->interactNowYes();
  EXPECT_EQ(player().vehicleUsed, TRANSSCOOTER);
  EXPECT_EQ(map().tileMapLayer4[11][20], 40);
  for (int s = 1; s < TOTALCREATURE; ++s) EXPECT_NE(map().creatureID[s], NPCMIRROR1);
}

TEST_F(AreaTest, AVehicleThatIsNoLongerThereIsNotMounted) {
  writeArea(SVSTAR, plainMap(kDistrictMark));
  enter(SVSTAR);
  map().tileMapLayer3[10][20] = 1025;  // a small car, not the scooter offered
  placePlayer(11, 20, NORTH);
  target(ACTRIDESCOOTER, 10, 20);
  game_->interactNowYes();
  EXPECT_EQ(player().vehicleUsed, 0);
  EXPECT_EQ(map().tileMapLayer3[10][20], 1025);
  EXPECT_EQ(py(), 11);
}

// Beside the ferry the player is asked whether to leave; from afar they walk up first.
TEST_F(AreaTest, TheFerryAsksBeforeTheCityIsLeft) {
  writeArea(SVPORT, plainMap(5));
  enter(SVPORT);
  placePlayer(10, 10, EAST);
  map().tileMapLayer3[10][11] = 1202;
  target(ACTLEAVECITY, 10, 11);
  game_->interactNowYes();
  EXPECT_EQ(game_->panel, CONFIRMPANEL);
  EXPECT_NE(game_->confirmPanel, nullptr);
  EXPECT_TRUE(game_->gameRunning);  // nothing ends until the player says yes
}

}  // namespace
}  // namespace sv::areas_test

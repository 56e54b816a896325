// Changing area: the district links end to end through the map load, the
// vehicle rules at the links, and what happens when the new area cannot come.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AreaFixture.h"
#include "engine/AreaNames.h"
#include "platform/display/Keys.h"

namespace sv::areas_test {
namespace {

constexpr int kFromMark = 1, kToMark = 2;  // floor at (0, 0) tells the two maps apart

struct Crossing {
  int from, y, x, facing;  // the link tile walked onto, and the step's direction
  int to;
  const char* key;
  int arriveY, arriveX, arriveFacing;
};

// One of each edge, first and second lanes, and the forest path on foot.
const Crossing kCrossings[] = {
    {SVSTAR, 29, 27, SOUTH, SVSUBURB, "entrance2", 2, 27, SOUTH},
    {SVMETRO, 16, 59, EAST, SVPORT, "entrance5", 16, 2, EAST},
    {SVPARK, 0, 57, NORTH, SVOLD, "entrance5", 27, 57, NORTH},
    {SVOLD, 26, 0, WEST, SVSTAR, "entrance1", 26, 57, WEST},
    {SVCOVE, 29, 21, SOUTH, SVFOREST, "entrance1", 2, 21, SOUTH},
    {SVFOREST, 27, 0, WEST, SVPARK, "entrance2", 27, 57, WEST},
    {SVSUBURB, 15, 59, EAST, SVPARK, "entrance2", 15, 2, EAST},
    {SVDOWNTOWN, 0, 25, NORTH, SVSUBURB, "entrance3", 27, 25, NORTH},
};

TEST_F(AreaTest, CrossingALinkArrivesOnItsLaneInTheNeighbouringDistrict) {
  for (const Crossing& c : kCrossings) {
    SCOPED_TRACE(areaConstantName(c.from) + " (" + std::to_string(c.y) + ", " + std::to_string(c.x) + ")");
    writeArea(c.from, plainMap(kFromMark));
    writeArea(c.to, plainMap(kToMark));
    enter(c.from);
    placePlayer(c.y, c.x, c.facing);
    game_->napCounter = 30;
    game_->hungryCounter = 4;

    game_->runHotspot();
    // The first half: the dashboard is down and the grid empty until the map comes.
    EXPECT_EQ(game_->panel, 0);
    EXPECT_FALSE(game_->dashboardWired);
    EXPECT_EQ(map().creatureID[0], 0);
    EXPECT_EQ(player().building, c.to);
    EXPECT_EQ(player().previousBuilding, c.from);
    EXPECT_EQ(game_->currentTarget, 0);
    EXPECT_EQ(game_->tempString5, c.key);
    EXPECT_TRUE(game_->moveToNewSector);
    EXPECT_EQ(game_->napCounter, 0);
    EXPECT_EQ(game_->hungryCounter, 0);

    settle();
    EXPECT_EQ(map().tileMapLayer1[0][0], kToMark);
    EXPECT_EQ(py(), c.arriveY);
    EXPECT_EQ(px(), c.arriveX);
    EXPECT_EQ(map().direction[0], c.arriveFacing);
    EXPECT_EQ(map().tileMapLayer4[c.arriveY][c.arriveX], TileMap::PLAYERCREATURE);
    EXPECT_EQ(player().tileY, c.arriveY);
    EXPECT_EQ(player().tileX, c.arriveX);
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    EXPECT_TRUE(game_->tempString5.empty());
    EXPECT_FALSE(game_->moveToNewSector);
  }
}

TEST_F(AreaTest, AScooterDoesNotTakeTheForestPath) {
  writeArea(SVCOVE, plainMap(kFromMark));
  writeArea(SVFOREST, plainMap(kToMark));
  enter(SVCOVE);
  placePlayer(29, 21, SOUTH);
  player().vehicleUsed = TRANSSCOOTER;
  player().scooterSector = SVCOVE;
  game_->runHotspot();
  EXPECT_EQ(player().building, SVCOVE);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(py(), 29);
  EXPECT_EQ(player().scooterSector, SVCOVE);
}

TEST_F(AreaTest, ACarCrossesWithItsBodyAndItsParkingDistrictFollows) {
  writeArea(SVSTAR, plainMap(kFromMark));
  writeArea(SVOLD, plainMap(kToMark));
  enter(SVSTAR);
  Player& p = player();
  p.vehicleType[0] = ITEMSMALLCAR;
  p.vehicleUsed = TRANSSMALLCAR;
  p.smallCarSector = SVSTAR;
  p.smallCarDirection = EAST;
  placePlayer(27, 59, EAST);
  map().action[0] = ANIMSMALLCAR;
  ASSERT_TRUE(map().placeCreature(map().firstFreeSlot(1), NPCMIRROR1, 27, 58, EAST, ANIMSMALLCAR));
  ASSERT_TRUE(map().placeCreature(map().firstFreeSlot(1), NPCMIRROR2, 27, 57, EAST, ANIMSMALLCAR));

  game_->runHotspot();
  EXPECT_EQ(p.smallCarSector, SVOLD);
  settle();
  EXPECT_EQ(p.building, SVOLD);
  EXPECT_EQ(py(), 27);
  EXPECT_EQ(px(), 2);
  EXPECT_EQ(map().direction[0], EAST);
  EXPECT_EQ(map().action[0], ANIMSMALLCAR);
  EXPECT_EQ(map().tileMapLayer4[27][1], NPCMIRROR1);
  EXPECT_EQ(map().tileMapLayer4[27][0], NPCMIRROR2);
}

TEST_F(AreaTest, OnlyLinkTilesOfTheDistrictChangeTheArea) {
  writeArea(SVSTAR, plainMap(kFromMark));
  writeArea(BBOUTIQUE, plainMap(kToMark));
  struct Case {
    int area, y, x;
  };
  // An edge tile beside a lane; a Suburb link tile in Star Hill; any tile inside a building.
  const Case cases[] = {{SVSTAR, 29, 25}, {SVSTAR, 29, 29}, {SVSTAR, 14, 59}, {BBOUTIQUE, 29, 27}, {BBOUTIQUE, 27, 59}};
  for (const Case& c : cases) {
    SCOPED_TRACE(areaConstantName(c.area) + " (" + std::to_string(c.y) + ", " + std::to_string(c.x) + ")");
    enter(c.area);
    placePlayer(c.y, c.x, SOUTH);
    game_->runHotspot();
    EXPECT_EQ(player().building, c.area);
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    EXPECT_EQ(map().creatureID[0], TileMap::PLAYERCREATURE);
    EXPECT_EQ(game_->pendingMapLoad.serial, 0u);
  }
}

TEST_F(AreaTest, AnExitIntoADamagedMapReturnsThePlayerWhereTheyStood) {
  writeArea(SVSTAR, plainMap(kFromMark));
  writeArea(SVSUBURB, "<map><layer><data>1,2,3</data></layer></map>");
  enter(SVSTAR);
  placePlayer(29, 27, SOUTH);
  const log::Capture logged;
  game_->runHotspot();
  settle();
  EXPECT_TRUE(logged.contains("Could not load the map tmx/SVSuburb"));
  EXPECT_EQ(player().building, SVSTAR);
  EXPECT_EQ(map().tileMapLayer1[0][0], kFromMark);
  EXPECT_EQ(py(), 29);
  EXPECT_EQ(px(), 27);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(game_->dashboardWired);
  // Said once the dashboard is back, and not written over by its own texts.
  EXPECT_EQ(status(), uiText("areaUnavailable"));
}

TEST_F(AreaTest, AnAreaWithoutAMapIsRefusedBeforeAnythingIsTakenDown) {
  writeArea(SVSTAR, plainMap(kFromMark));
  enter(SVSTAR);
  placePlayer(13, 30, NORTH);
  game_->currentTarget = BHOTEL;
  game_->tempString5 = "goInsideBuilding";
  game_->loadNewBuilding();
  EXPECT_EQ(player().building, SVSTAR);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(game_->dashboardWired);
  EXPECT_EQ(map().tileMapLayer4[13][30], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().tileMapLayer1[0][0], kFromMark);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_TRUE(game_->tempString5.empty());
  EXPECT_EQ(status(), uiText("areaUnavailable"));
}

// A building whose map file is not among the assets: the same refusal, with
// the dashboard up throughout and no loading picture.
TEST_F(AreaTest, ABuildingWhoseMapIsNotShippedIsRefusedBeforeAnythingIsTakenDown) {
  writeArea(SVSTAR, plainMap(kFromMark));
  enter(SVSTAR);
  placePlayer(13, 35, NORTH);
  ASSERT_FALSE(SVGainwright::mapFile(BBOUTIQUE, player().hour).empty());
  ASSERT_FALSE(fs::exists(dir_ / "assets" / SVGainwright::mapFile(BBOUTIQUE, player().hour)));
  const std::uint64_t serial = game_->mapLoadSerial;
  const std::uint64_t flushes = map().flushCount;
  game_->currentTarget = BBOUTIQUE;
  game_->tempString5 = "goInsideBuilding";
  game_->loadNewBuilding();
  EXPECT_EQ(player().building, SVSTAR);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(game_->dashboardWired);
  EXPECT_NE(game_->dashboardPanel->parent(), nullptr);
  EXPECT_EQ(map().flushCount, flushes) << "the world was not emptied";
  EXPECT_EQ(game_->mapLoadSerial, serial) << "no load was asked for";
  EXPECT_EQ(map().tileMapLayer4[13][35], TileMap::PLAYERCREATURE);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_TRUE(game_->tempString5.empty());
  EXPECT_EQ(status(), uiText("areaUnavailable"));
}

TEST_F(AreaTest, PortToMetroAndBackOnTheShippedMaps) {
  for (int area : {SVPORT, SVMETRO})
    for (int hour : {12, 0})
      fs::copy_file(fs::path(SOLVANE_ASSETS) / SVGainwright::mapFile(area, hour),
                    dir_ / "assets" / SVGainwright::mapFile(area, hour), fs::copy_options::overwrite_existing);
  enter(SVPORT);
  EXPECT_EQ(py(), 19);  // the port's landing
  placePlayer(7, 0, WEST);
  game_->runHotspot();
  settle();
  ASSERT_EQ(player().building, SVMETRO);
  EXPECT_EQ(py(), 7);
  EXPECT_EQ(px(), 57);
  EXPECT_TRUE(SVGainwright::outdoorWalkable(map().tileMapLayer1[7][57], map().tileMapLayer2[7][57],
                                            map().tileMapLayer3[7][57], 0));
  placePlayer(16, 59, EAST);
  game_->runHotspot();
  settle();
  EXPECT_EQ(player().building, SVPORT);
  EXPECT_EQ(player().previousBuilding, SVMETRO);
  EXPECT_EQ(py(), 16);
  EXPECT_EQ(px(), 2);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

}  // namespace
}  // namespace sv::areas_test

namespace sv::areas_test {
namespace {

// Goes through the walker, which asks runHotspot after every tile.
TEST_F(AreaTest, AWalkEndsInTheNextDistrictOnTheFirstLinkTileItCrosses) {
  writeArea(SVSTAR, plainMap(kFromMark));
  writeArea(SVSUBURB, plainMap(kToMark));
  enter(SVSTAR);
  placePlayer(29, 23, EAST);
  target(0, 29, 30);
  game_->pathPossible = map().findPath(29, 23, 29, 30);
  ASSERT_TRUE(game_->pathPossible);
  game_->interactNowYes();
  ASSERT_TRUE(walking());
  for (int n = 0; n < 400 && player().building == SVSTAR; ++n) runner_->step(1);
  ASSERT_EQ(player().building, SVSUBURB);
  EXPECT_EQ(game_->tempString5, "entrance1");  // the third step, onto column 26
  settle();
  EXPECT_EQ(py(), 2);
  EXPECT_EQ(px(), 26);
  EXPECT_FALSE(walking());
}

}  // namespace
}  // namespace sv::areas_test

namespace sv::areas_test {
namespace {

// A short stretch of real play on the shipped maps: the port's landing, a walk
// to the Metro link, the food court's door, in and out again.
TEST_F(AreaTest, ThroughThePortToTheMetroIntoTheFoodCourtAndOut) {
  for (int area : {SVPORT, SVMETRO, BFASTFOODMETRO})
    for (int hour : {12, 0})
      fs::copy_file(fs::path(SOLVANE_ASSETS) / SVGainwright::mapFile(area, hour),
                    dir_ / "assets" / SVGainwright::mapFile(area, hour), fs::copy_options::overwrite_existing);
  player().hour = 12;
  player().minute = 0;
  player().endurance = 60;
  player().energy = 2000;
  player().hunger = 2000;
  enter(SVPORT);
  ASSERT_EQ(py(), 19);
  ASSERT_EQ(px(), 4);

  // Walk onto the Metro link by the path finder: the walk crosses on its last tile.
  auto walkTo = [&](int y, int x) {
    game_->pathPossible = map().findPath(py(), px(), y, x);
    ASSERT_TRUE(game_->pathPossible) << "no way to " << y << "," << x;
    target(0, y, x);
    game_->pathPossible = true;
    game_->interactNowYes();
    ASSERT_TRUE(walking());
  };
  walkTo(7, 0);
  for (int n = 0; n < 3000 && player().building == SVPORT; ++n) runner_->step(1);
  ASSERT_EQ(player().building, SVMETRO);
  settle();
  EXPECT_EQ(py(), 7);
  EXPECT_EQ(px(), 57);
  EXPECT_GT(player().minute, 0);  // the walk cost time

  // To the food court's door, then in.
  walkTo(14, 26);
  ASSERT_TRUE(walkToEnd());
  ASSERT_EQ(py(), 14);
  ASSERT_EQ(px(), 26);
  game_->targetTileY = 13;
  game_->targetTileX = 26;
  game_->findOutdoorCursor();
  ASSERT_EQ(game_->currentTarget, BFASTFOODMETRO);
  game_->interactNowYes();
  settle();
  ASSERT_EQ(player().building, BFASTFOODMETRO);
  EXPECT_EQ(py(), 28);
  EXPECT_EQ(px(), 10);
  EXPECT_EQ(map().direction[0], NORTH);

  // Out by the exit floor, back in front of the door.
  game_->targetTileY = 29;
  game_->targetTileX = 10;
  game_->findIndoorCursor();
  ASSERT_EQ(game_->currentTarget, SVMETRO);
  game_->interactNowYes();
  settle();
  EXPECT_EQ(player().building, SVMETRO);
  EXPECT_EQ(py(), 14);
  EXPECT_EQ(px(), 26);
  EXPECT_EQ(map().direction[0], SOUTH);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

}  // namespace
}  // namespace sv::areas_test

namespace sv::areas_test {
namespace {

// An arrow held across a district's edge walks on in the next district; one
// let go while the new area loaded does not.
TEST_F(AreaTest, AnArrowHeldAcrossTheEdgeWalksOnInTheNextDistrict) {
  writeArea(SVSTAR, plainMap(kFromMark));
  writeArea(SVSUBURB, plainMap(kToMark));
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "let go");
    enter(SVSTAR);
    placePlayer(28, 27, SOUTH);
    runtime_->stage->keyDown(key::Down);
    ASSERT_TRUE(walking());
    for (int n = 0; n < 400 && player().building == SVSTAR; ++n) runner_->step(1);
    ASSERT_EQ(player().building, SVSUBURB);
    if (!held) runtime_->stage->keyUp(key::Down);
    settle();
    ASSERT_EQ(py(), 2);
    ASSERT_EQ(px(), 27);
    EXPECT_EQ(walking(), held);
    runner_->step(120);
    EXPECT_EQ(py() > 2, held) << "row " << py();
    EXPECT_EQ(px(), 27);
    if (held) {
      runtime_->stage->keyUp(key::Down);
      ASSERT_TRUE(walkToEnd());
      const int stopped = py();
      runner_->step(60);
      EXPECT_EQ(py(), stopped) << "the walk ends once the key is up";
    }
    EXPECT_EQ(game_->keyPress, 0);
  }
}

}  // namespace
}  // namespace sv::areas_test

namespace sv::areas_test {
namespace {

// A new game whose port map is not there goes back to the menu, and the menu
// says why instead of its tip.
TEST_F(AreaTest, ANewGameWithoutItsStartMapSaysSoOnTheMenu) {
  ASSERT_FALSE(fs::exists(dir_ / "assets" / SVGainwright::mapFile(SVPORT, 8)));
  game_->removeDashboardPanel();
  game_->gameRunning = false;
  player().building = player().previousBuilding = SVPORT;
  player().hour = 8;
  game_->moveToNewSector = true;
  map().flushTileMap();
  game_->loadTMXFile();
  for (int n = 0; n < 60 && game_->panel != MAINMENUPANEL; ++n) runner_->step(1);
  ASSERT_EQ(game_->panel, MAINMENUPANEL);
  ASSERT_TRUE(game_->mainMenuPanel);
  EXPECT_EQ(game_->mainMenuPanel->child<TextField>("tipsText").text(), uiText("mapLoadFailed"));
  EXPECT_FALSE(game_->gameRunning);
}

}  // namespace
}  // namespace sv::areas_test

/*
 * Checks which map file an area and hour call for, and what the grid and the player look like once
 * that map is in. The loading tests mostly write small maps, set building, hour and token, ask for
 * the load and call settle before reading any layer, because the load completes over later frames.
 * Two flags steer a load: moveToNewSector for an arrival and dayNightCycle for a reload in place;
 * with neither set the player stays on the saved tile. The two plain tables at the start and end
 * call static functions and need no game.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AreaLoadingFixture.h"

namespace sv::area_test {
namespace {

TEST(MapFileChoice, DayAndNightByAreaAndHour) {
  struct Case {
    int area, hour;
    const char* file;
  };
  // Day runs from 7 up to and including 18, so 6 and 19 are the dark neighbours of the two limits.
  // Areas may share a file, as the bistro and the fast-food place do with BStar1, the museum has
  // one file for both times, and an area without a map gives an empty name.
  const Case cases[] = {
      {SVPORT, 6, "tmx/SVPortDark.tmx"},          {SVPORT, 7, "tmx/SVPortDay.tmx"},
      {SVPORT, 18, "tmx/SVPortDay.tmx"},          {SVPORT, 19, "tmx/SVPortDark.tmx"},
      {SVPORT, 0, "tmx/SVPortDark.tmx"},          {SVSTAR, 12, "tmx/SVStarDay.tmx"},
      {BBISTRO, 12, "tmx/BStar1Day.tmx"},         {BFASTFOODSTAR, 23, "tmx/BStar1Dark.tmx"},
      {BTOWNHOUSEB, 9, "tmx/BTownHouseADay.tmx"}, {BTOWNHOUSEB, 21, "tmx/BTownHouseADark.tmx"},
      {UMUSEUM, 3, "tmx/UMuseum.tmx"},            {UMUSEUM, 12, "tmx/UMuseum.tmx"},
      {BBAKERY, 7, "tmx/BBakeryDay.tmx"},         {BSUSHI, 19, "tmx/BMetro6Dark.tmx"},
      {BHOTEL, 12, ""},                           {BFERRY, 12, ""},
      {0, 12, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SVGainwright::mapFile(c.area, c.hour), c.file) << c.area << " at " << c.hour;
}

TEST_F(AreaLoadingTest, NewGameArrivesInThePortFacingNorth) {
  writeMap("tmx/SVPortDay.tmx", plainMap(5));
  // Going from the port to the port without a token is the new-game arrival, which the arrival
  // table below puts at row 19, column 4, facing north.
  player().building = player().previousBuilding = SVPORT;
  player().hour = 8;
  game_->moveToNewSector = true;
  map().flushTileMap();
  game_->loadTMXFile();
  settle();

  // The mark given to plainMap, which shows that the written file reached the grid.
  EXPECT_EQ(map().tileMapLayer1[0][0], 5);
  EXPECT_EQ(map().creatureID[0], TileMap::PLAYERCREATURE);
  EXPECT_EQ(map().creatureTileY[0], 19);
  EXPECT_EQ(map().creatureTileX[0], 4);
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_EQ(map().action[0], 0);
  // Layer 4 holds the creature ids by tile, so it has to agree with the position kept in the
  // creature arrays and with the one in the player.
  EXPECT_EQ(map().tileMapLayer4[19][4], TileMap::PLAYERCREATURE);
  EXPECT_EQ(player().tileY, 19);
  EXPECT_EQ(player().tileX, 4);
  EXPECT_EQ(player().direction, NORTH);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(game_->gameRunning);
  EXPECT_FALSE(game_->moveToNewSector);
  EXPECT_FALSE(map().lightCycle);
}

// The shipped port, day or night, takes a new game on its landing.
TEST_F(AreaLoadingTest, TheShippedPortTakesANewGameAtEveryHour) {
  for (const char* file : {"tmx/SVPortDay.tmx", "tmx/SVPortDark.tmx"})
    fs::copy_file(fs::path(SOLVANE_ASSETS) / file, dir_ / "assets" / file, fs::copy_options::overwrite_existing);
  for (int hour = 0; hour < 24; ++hour) {
    SCOPED_TRACE(hour);
    player().building = player().previousBuilding = SVPORT;
    player().hour = hour;
    game_->moveToNewSector = true;
    map().flushTileMap();
    game_->loadTMXFile();
    settle();
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    EXPECT_EQ(map().creatureTileY[0], 19);
    EXPECT_EQ(map().creatureTileX[0], 4);
    EXPECT_EQ(map().direction[0], NORTH);
    EXPECT_NE(map().tileMapLayer1[19][4], 0);  // standing on the quay, not in the void
    // Neither a wall nor an object may share the landing tile.
    EXPECT_EQ(map().tileMapLayer2[19][4], 0);
    EXPECT_EQ(map().tileMapLayer3[19][4], 0);
  }
}

// Each way into an area puts the player on its own tile, facing its own way.
TEST_F(AreaLoadingTest, EveryKindOfArrivalHasItsTileAndFacing) {
  struct Case {
    const char* what;
    int from, to;
    const char* token;
    int y, x, facing;
  };
  // The area left behind counts as well as the token: the same goOutsideBuilding gives row 10,
  // column 44, facing north from the museum, but row 14, column 34, facing south from the bakery.
  const Case cases[] = {
      {"district link, lane 2", SVSTAR, SVSUBURB, "entrance2", 2, 27, SOUTH},
      {"district link, lane 6", SVPORT, SVMETRO, "entrance6", 17, 57, WEST},
      {"building door", SVSTAR, BCINEMA, "goInsideBuilding", 28, 10, NORTH},
      {"museum door", SVMETRO, UMUSEUM, "goInsideBuilding", 20, 29, SOUTH},
      {"street door", UMUSEUM, SVMETRO, "goOutsideBuilding", 10, 44, NORTH},
      {"shop's street door", BBAKERY, SVOLD, "goOutsideBuilding", 14, 34, SOUTH},
      {"taxi to the high school", BHIGHSCHOOL, SVPARK, "", 23, 7, SOUTH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture leaves the clock at 12, so this is the file the loader will ask for.
    writeMap(SVGainwright::mapFile(c.to, 12), plainMap(3));
    // changeArea copies this into previousBuilding before it sets the new area, so this is where
    // the origin of the trip is set.
    player().building = c.from;
    changeArea(c.to, c.token);
    settle();
    EXPECT_EQ(player().tileY, c.y);
    EXPECT_EQ(player().tileX, c.x);
    EXPECT_EQ(player().direction, c.facing);
    EXPECT_EQ(map().tileMapLayer4[c.y][c.x], TileMap::PLAYERCREATURE);
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  }
}

TEST_F(AreaLoadingTest, ALoadedGameStandsOnItsSavedTileSeatedOnASeat) {
  // Object 930 at row 12, column 20 is the seat. The two cases differ by one column: on 20 the
  // player gets the waiting pose, on 21, with no object, pose 0.
  writeMap("tmx/BStar1Day.tmx", plainMap(3, [](int, int) { return 0; },
                                          [](int r, int c) { return r == 12 && c == 20 ? 930 : 0; }));
  struct Case {
    int y, x;
    int pose;
  };
  for (const Case c : {Case{12, 20, ANIMWAIT}, Case{12, 21, 0}}) {
    map().flushTileMap();
    player().building = BBISTRO;
    player().tileY = c.y;
    player().tileX = c.x;
    player().direction = EAST;
    game_->tempString5 = "gameLGainwright";
    // No move to a new sector: the saved tile and direction must survive the load and not be
    // replaced by an arrival tile.
    game_->moveToNewSector = false;
    game_->loadTMXFile();
    settle();
    EXPECT_EQ(map().creatureTileY[0], c.y);
    EXPECT_EQ(map().creatureTileX[0], c.x);
    EXPECT_EQ(map().direction[0], EAST);
    EXPECT_EQ(map().action[0], c.pose) << c.x;
    // The hours of the building the player stands in, for the clock.
    EXPECT_EQ(game_->targetBuilding, BBISTRO);
    EXPECT_EQ(game_->buildingOpenHour, 6);
    EXPECT_EQ(game_->buildingCloseHour, 24);
  }
}

TEST_F(AreaLoadingTest, ADriverArrivesWithTheBodyBehindOnceOnly) {
  // A sedan facing west at row 10, column 30, restored from a save in a district:
  // the pass and the load must not both add the body.
  writeMap("tmx/SVStarDay.tmx", plainMap(3));
  player().building = SVSTAR;
  player().vehicleUsed = TRANSSEDANCAR;
  player().tileY = 10;
  player().tileX = 30;
  player().direction = WEST;
  game_->moveToNewSector = false;
  map().flushTileMap();
  game_->loadTMXFile();
  settle();
  EXPECT_EQ(map().action[0], ANIMSEDANCAR);
  // The body trails opposite to the facing: heading west from column 30, it lies on columns 31 and
  // 32.
  EXPECT_EQ(map().tileMapLayer4[10][31], NPCMIRROR1);
  EXPECT_EQ(map().tileMapLayer4[10][32], NPCMIRROR2);
  int bodies = 0;
  // Slot 0 is the player, so the count starts at 1. Counting slots catches a body added twice,
  // which the grid alone would hide because both copies would mark the same tiles.
  for (int s = 1; s < TOTALCREATURE; ++s) bodies += map().creatureID[s] == NPCMIRROR1 || map().creatureID[s] == NPCMIRROR2;
  EXPECT_EQ(bodies, 2);
  EXPECT_EQ(player().sedanCarDirection, WEST);

  // Crossing a link on a scooter: only the first segment, behind the arrival tile.
  writeMap("tmx/SVOldDay.tmx", plainMap(3));
  player().vehicleUsed = TRANSSCOOTER;
  changeArea(SVOLD, "entrance1");  // from the Star: (26, 2) facing east
  settle();
  EXPECT_EQ(map().action[0], ANIMSCOOTER);
  EXPECT_EQ(map().tileMapLayer4[26][1], NPCMIRROR1);
  EXPECT_EQ(map().tileMapLayer4[26][0], 0);
  EXPECT_EQ(player().scooterDirection, EAST);
}

TEST_F(AreaLoadingTest, TheMorningReloadKeepsCreaturesAndPutsBackPaidDoors) {
  // 600 at row 20, column 1 is the paid door and 700 at row 5, column 5 an ordinary one. Both
  // files have the same walls, so only the corner marks 7 and 8 tell which of them is loaded.
  const auto walls = [](int r, int c) { return r == 20 && c == 1 ? 600 : (r == 5 && c == 5 ? 700 : 0); };
  writeMap("tmx/BChina1Dark.tmx", plainMap(7, walls));
  writeMap("tmx/BChina1Day.tmx", plainMap(8, walls));
  player().building = SVPARK;
  // Has to be set before the club is entered, since the door is expected open right after the
  // arrival.
  player().danceDailyOK = true;
  player().hour = 6;
  changeArea(BDANCECLUB, "goInsideBuilding");
  settle();
  ASSERT_EQ(map().tileMapLayer2[20][1], 612);  // the paid door opened on entry
  map().placeCreature(3, NPCSARAH, 10, 10, SOUTH, 0);
  map().creatureTileY[0] = 15;  // the player walked
  map().creatureTileX[0] = 16;
  map().tileMapLayer2[5][5] += TileMap::openDoorOffset;  // and opened a door

  // Going from 6 to 7 crosses from the dark file to the day file. The map is not flushed here,
  // unlike on a change of area, because the creatures have to stay.
  player().hour = 7;
  game_->dayNightCycle = true;
  game_->loadTMXFile();
  settle();
  EXPECT_EQ(map().tileMapLayer1[0][0], 8);   // the day file
  // The file brings back 600 and opening adds 12. A second opening on top of the first would read
  // 624.
  EXPECT_EQ(map().tileMapLayer2[20][1], 612);  // opened again, once
  EXPECT_EQ(map().tileMapLayer2[5][5], 700);   // back to the file's state
  EXPECT_EQ(map().creatureID[3], NPCSARAH);
  EXPECT_EQ(map().tileMapLayer4[10][10], NPCSARAH);
  // The player keeps the tile walked to and is not put back on the club's entry tile.
  EXPECT_EQ(map().creatureTileY[0], 15);
  EXPECT_EQ(map().creatureTileX[0], 16);
  EXPECT_FALSE(game_->dayNightCycle);
}

TEST_F(AreaLoadingTest, TheInternetCafeRoomAndKitchenAfterAReload) {
  // Both cells start at 650, so the direction of each change can be read off after the reload: 662
  // is 12 up, 638 is 12 down.
  const auto walls = [](int r, int c) { return (r == 4 && c == 2) || (r == 23 && c == 2) ? 650 : 0; };
  writeMap("tmx/BPark2Dark.tmx", plainMap(3, walls));
  writeMap("tmx/BPark2Day.tmx", plainMap(3, walls));
  player().building = SVPARK;
  player().hour = 6;
  player().roomDailyOK = true;
  changeArea(BINTERNETCAFE, "goInsideBuilding");
  settle();
  player().hour = 7;
  game_->dayNightCycle = true;
  game_->loadTMXFile();
  settle();
  EXPECT_EQ(map().tileMapLayer2[4][2], 662);
  EXPECT_EQ(map().tileMapLayer2[23][2], 638);

  // These maps have no objects at all, so whatever layer 3 holds afterwards was put there by the
  // game.
  writeMap("tmx/BApartmentDay.tmx", plainMap(3));
  writeMap("tmx/BApartmentDark.tmx", plainMap(3));
  player().building = SVPARK;
  player().hour = 18;
  // The quest array is indexed by the creature id minus one.
  player().NPCQuest[NPCSARAH - 1] = 9;
  changeArea(BAPARTMENT, "goInsideBuilding");
  settle();
  // The evening change, from the day file at 18 to the dark one at 19.
  player().hour = 19;
  game_->dayNightCycle = true;
  game_->loadTMXFile();
  settle();
  // The checked ends of row 20 fit a run of five, 1125 at column 41 to 1129 at column 45, and 1130
  // begins the row below.
  EXPECT_EQ(map().tileMapLayer3[20][41], 1125);
  EXPECT_EQ(map().tileMapLayer3[20][45], 1129);
  EXPECT_EQ(map().tileMapLayer3[21][41], 1130);
  EXPECT_EQ(map().tileMapLayer3[22][44], 1133);
}

// A damaged or missing map must not leave the player on an empty grid.
TEST_F(AreaLoadingTest, ABadMapSendsThePlayerBackWhereTheyWere) {
  writeMap("tmx/SVPortDay.tmx", plainMap(5));
  // Three cells in place of a whole grid, in a file that exists and is otherwise readable markup.
  // The Star gets no file in this test, which makes the missing case.
  writeMap("tmx/SVMetroDay.tmx", "<map><layer><data>1,2,3</data></layer></map>");
  player().building = player().previousBuilding = SVPORT;
  game_->moveToNewSector = true;
  map().flushTileMap();
  game_->loadTMXFile();
  settle();
  // Moved off the landing tile at row 19, column 4, so that a return to the place last stood on
  // can be told from a fresh arrival.
  map().creatureTileY[0] = 7;  // walked to the Metro link
  map().creatureTileX[0] = 0;
  map().direction[0] = WEST;

  struct Case {
    const char* what;
    int area;
  };
  // The second case has no setup of its own: it starts from the port, tile and facing that the
  // first recovery must have restored.
  for (const Case c : {Case{"damaged", SVMETRO}, Case{"missing", SVSTAR}}) {
    SCOPED_TRACE(c.what);
    changeArea(c.area, "entrance2");
    settle();
    EXPECT_EQ(player().building, SVPORT);
    // changeArea flushed the grid, so the port's mark can be here only if the port was loaded
    // again.
    EXPECT_EQ(map().tileMapLayer1[0][0], 5);
    EXPECT_EQ(map().creatureTileY[0], 7);
    EXPECT_EQ(map().creatureTileX[0], 0);
    EXPECT_EQ(map().direction[0], WEST);
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    EXPECT_FALSE(game_->moveToNewSector);
  }
}

// A reload still on its way when the player changes area is never applied.
TEST_F(AreaLoadingTest, OnlyTheLatestRequestIsApplied) {
  // Marks 5, 6 and 9 tell the dark port, the day port and the Metro apart.
  writeMap("tmx/SVPortDark.tmx", plainMap(5));
  writeMap("tmx/SVPortDay.tmx", plainMap(6));
  writeMap("tmx/SVMetroDay.tmx", plainMap(9));
  player().building = player().previousBuilding = SVPORT;
  player().hour = 6;
  game_->moveToNewSector = true;
  map().flushTileMap();
  game_->loadTMXFile();
  settle();
  ASSERT_EQ(map().tileMapLayer1[0][0], 5);

  player().hour = 7;
  game_->dayNightCycle = true;
  game_->loadTMXFile();  // the reload, pending
  // No settle comes in between, so the second request is made while the first is still
  // outstanding.
  changeArea(SVMETRO, "entrance4");
  settle();
  EXPECT_EQ(player().building, SVMETRO);
  EXPECT_EQ(map().tileMapLayer1[0][0], 9);
  EXPECT_EQ(map().creatureTileY[0], 15);
  EXPECT_EQ(map().creatureTileX[0], 57);
  // The dropped reload must not leave its flag behind, or a later load would start out as a day
  // and night change.
  EXPECT_FALSE(game_->dayNightCycle);
  // Further frames give a late reload the chance to land; the corner would then read 6.
  runner_->step(20);
  EXPECT_EQ(map().tileMapLayer1[0][0], 9);
}

TEST_F(AreaLoadingTest, ParkedVehiclesAndTheDistrictsOwnEdits) {
  struct Case {
    int item, facing;
    std::vector<std::pair<int, int>> cells;  // (column, gid) on row 12
  };
  // Column 20 is the saved tile, and the rest of the vehicle lies behind it. A small car facing
  // east covers 18 to 20, and one facing west 20 to 22. Facing north or south, only one tile falls
  // on the row that is checked.
  const Case cases[] = {
      {ITEMSCOOTER, NORTH, {{20, 1019}}},
      {ITEMSCOOTER, EAST, {{19, 1020}, {20, 1021}}},
      {ITEMSCOOTER, SOUTH, {{20, 1022}}},
      {ITEMSCOOTER, WEST, {{20, 1023}, {21, 1024}}},
      {ITEMSMALLCAR, EAST, {{18, 1026}, {19, 1027}, {20, 1028}}},
      {ITEMSMALLCAR, WEST, {{20, 1030}, {21, 1031}, {22, 1032}}},
      {ITEMSEDANCAR, SOUTH, {{20, 1037}}},
      {ITEMLUXURYCAR, WEST, {{20, 1046}, {21, 1047}, {22, 1048}}},
  };
  player().building = SVPARK;
  for (const Case& c : cases) {
    // Without this the tiles of the previous case would still be on row 12.
    map().flushTileMap();
    player().vehicleType = {};
    player().vehicleType[2] = c.item;
    // Each kind of vehicle gets the same place and facing, so only the item owned in slot 2 can
    // decide which tiles appear.
    for (auto [sector, y, x, dir] : {std::tuple{&Player::scooterSector, &Player::scooterY, &Player::scooterX,
                                                &Player::scooterDirection},
                                     std::tuple{&Player::smallCarSector, &Player::smallCarY, &Player::smallCarX,
                                                &Player::smallCarDirection},
                                     std::tuple{&Player::sedanCarSector, &Player::sedanCarY, &Player::sedanCarX,
                                                &Player::sedanCarDirection},
                                     std::tuple{&Player::luxuryCarSector, &Player::luxuryCarY, &Player::luxuryCarX,
                                                &Player::luxuryCarDirection}}) {
      player().*sector = SVPARK;
      player().*y = 12;
      player().*x = 20;
      player().*dir = c.facing;
    }
    map().putVehicleOnMap();
    for (const auto& [column, gid] : c.cells) EXPECT_EQ(map().tileMapLayer3[12][column], gid) << c.item;
  }
  // Ridden or parked elsewhere: not shown.
  map().flushTileMap();
  player().vehicleType = {};
  player().vehicleType[0] = ITEMSCOOTER;
  player().scooterDirection = NORTH;
  player().vehicleUsed = TRANSSCOOTER;
  map().putVehicleOnMap();
  player().vehicleUsed = 0;
  player().scooterSector = SVOLD;
  map().putVehicleOnMap();
  // One check serves both calls. The scooter's saved tile is still row 12, column 20 from the
  // loop, so drawing it in either call would have left 1019 here.
  EXPECT_EQ(map().tileMapLayer3[12][20], 0);

  // The night market after 20:00 in the dry; the empty quay before dawn.
  player().hour = 20;
  // The player is still in the park here, so this is the park's own night edit.
  player().raining = 0;
  map().putVehicleOnMap();
  EXPECT_EQ(map().tileMapLayer3[7][23], 1089);
  EXPECT_EQ(map().tileMapLayer3[7][25], 1091);
  player().building = SVPORT;
  player().hour = 6;
  // Planted by hand, since no file was loaded: the cell needs a value for its removal to show.
  map().tileMapLayer3[23][4] = 1100;
  map().putVehicleOnMap();
  EXPECT_EQ(map().tileMapLayer3[23][4], 0);
}

TEST_F(AreaLoadingTest, PlacementsThatDoNotFitAreDroppedAndLeaveNoStaleMarks) {
  // The slot one past the end, a negative slot, a row below the thirty of the grid and a negative
  // column are each refused.
  EXPECT_FALSE(map().placeCreature(TOTALCREATURE, NPCSARAH, 3, 3, NORTH, 0));
  EXPECT_FALSE(map().placeCreature(-1, NPCSARAH, 3, 3, NORTH, 0));
  EXPECT_FALSE(map().placeCreature(4, NPCSARAH, 30, 3, NORTH, 0));
  EXPECT_FALSE(map().placeCreature(4, NPCSARAH, 3, -1, NORTH, 0));
  // A refused placement must not write to the slot even though the slot number itself was valid.
  EXPECT_EQ(map().creatureID[4], 0);

  ASSERT_TRUE(map().placeCreature(4, NPCSARAH, 3, 3, NORTH, 0));
  // Slot 4 is taken over while its first creature is still on the grid at row 3, column 3.
  ASSERT_TRUE(map().placeCreature(4, NPCMIRROR1, 5, 6, EAST, ANIMSCOOTER));
  EXPECT_EQ(map().tileMapLayer4[3][3], 0);  // the old occupant's mark went with it
  EXPECT_EQ(map().tileMapLayer4[5][6], NPCMIRROR1);
  EXPECT_EQ(map().creatureTileY[4], 5);
  EXPECT_EQ(map().action[4], ANIMSCOOTER);
}

// Crossing a link keeps the lane and swaps the side. Lane 4 between the port and the Metro is on
// row 15 both ways: the port is entered at column 2 facing east, the Metro at column 57 facing
// west.
TEST(ArrivalTable, LinksMirrorTheEdgeCrossed) {
  struct Case {
    int area, from;
    const char* token;
    int y, x, facing;
  };
  const Case cases[] = {
      {SVSTAR, SVSUBURB, "entrance1", 27, 26, NORTH}, {SVSTAR, SVOLD, "entrance3", 28, 57, WEST},
      {SVOLD, SVPARK, "entrance4", 27, 56, NORTH},    {SVCOVE, SVFOREST, "entrance2", 27, 22, NORTH},
      {SVSUBURB, SVPARK, "entrance1", 14, 57, WEST},  {SVPARK, SVMETRO, "entrance6", 27, 58, NORTH},
      {SVFOREST, SVPARK, "entrance2", 27, 2, EAST},   {SVDOWNTOWN, SVMETRO, "entrance3", 17, 57, WEST},
      {SVMETRO, SVPARK, "entrance5", 2, 57, SOUTH},   {SVPORT, SVMETRO, "entrance4", 15, 2, EAST},
      {SVPORT, SVPORT, "", 19, 4, NORTH},             {SVPORT, BFERRY, "", 19, 4, NORTH},
      // A token naming no lane of the link takes its first lane.
      {SVCOVE, SVOLD, "entrance5", 17, 2, EAST},
  };
  for (const Case& c : cases) {
    // Minus one is no valid row, column or facing, so an output left unwritten fails the
    // comparison.
    int y = -1, x = -1, facing = -1;
    ASSERT_TRUE(TileMap::arrivalTile(c.area, c.from, c.token, y, x, facing)) << c.area << " from " << c.from;
    EXPECT_EQ(y, c.y) << c.area << " from " << c.from;
    EXPECT_EQ(x, c.x) << c.area << " from " << c.from;
    EXPECT_EQ(facing, c.facing) << c.area << " from " << c.from;
  }
  int y = 0, x = 0, facing = 0;
  // An unknown lane would fall back to the first one, as in the last case above, so the refusal
  // here is for the pair of areas, which has no link.
  EXPECT_FALSE(TileMap::arrivalTile(SVFOREST, SVSTAR, "entrance1", y, x, facing));
  EXPECT_FALSE(TileMap::arrivalTile(BHOTEL, SVSTAR, "goInsideBuilding", y, x, facing));
}

}  // namespace
}  // namespace sv::area_test

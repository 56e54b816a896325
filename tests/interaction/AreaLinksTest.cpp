// The district links as data: every link tile leads to a district whose
// arrival table knows its lane, the links run both ways, the tiles are open
// ground on the shipped maps, and the street doors agree with the map contract.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/AreaNames.h"
#include "engine/SVGainwright.h"
#include "interaction/AreaLinks.h"
#include "interaction/DoorTable.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"
#include "world/TmxReader.h"

namespace sv {
namespace {

using area_links::Lane;

// Flattens the lanes of area_links into single tiles, then checks each one against the lookups
// that share its data: linkTileAt for the way out, TileMap::arrivalTile for the far side, and the
// map layers for walkable ground. Two further tests hold door_table to the contract list and to a
// set of hand-picked walls, objects and columns. The link tests start from allTiles() or from the
// lanes themselves, so a changed lane reaches them without edits here, apart from the fixed
// totals.
struct Tile {
  int from, y, x, to;
  std::string key;
};

std::vector<Tile> allTiles() {
  std::vector<Tile> tiles;
  for (const Lane& lane : area_links::lanes())
    for (int along = lane.first; along <= lane.last; ++along) {
      // A lane along a row keeps y at lane.line and runs x from first to last; otherwise the roles
      // swap, with x fixed and y running. Both ends are included.
      const int y = lane.alongRow ? lane.line : along, x = lane.alongRow ? along : lane.line;
      // Keys count up with the position: with first 28 and firstKey 3, the tile at 30 gets
      // "entrance5", since 3 + 30 - 28 is 5.
      tiles.push_back({lane.from, y, x, lane.to, "entrance" + std::to_string(lane.firstKey + along - lane.first)});
    }
  return tiles;
}

TEST(AreaLinks, SeventyEightTilesEachArrivingOnItsLaneFacingIn) {
  const std::vector<Tile> tiles = allTiles();
  // The fixed total catches a lane that was lost, shortened or widened, which the checks per tile
  // below could not notice.
  ASSERT_EQ(tiles.size(), 78u);
  std::set<std::tuple<int, int, int>> seen;
  for (const Tile& t : tiles) {
    SCOPED_TRACE(areaConstantName(t.from) + " (" + std::to_string(t.y) + ", " + std::to_string(t.x) + ")");
    EXPECT_TRUE(seen.insert({t.from, t.y, t.x}).second) << "tile listed twice";
    EXPECT_GE(t.to, SVSTAR);
    EXPECT_LE(t.to, SVPORT);
    EXPECT_FALSE(SVGainwright::mapFile(t.to, 12).empty());
    // The lookup the hotspot uses finds the same tile and key.
    const area_links::LinkTile link = area_links::linkTileAt(t.from, t.y, t.x);
    EXPECT_EQ(link.to, t.to);
    EXPECT_EQ(link.key, t.key);

    // Out parameters start at values no arrival has, so a lookup that left them unset would fail
    // the comparisons below.
    int y = -1, x = -1, facing = 0;
    ASSERT_TRUE(TileMap::arrivalTile(t.to, t.from, t.key, y, x, facing)) << "no arrival row";
    // The mirrored edge, two tiles in, on the same lane.
    int wantY = t.y, wantX = t.x, wantFacing = 0;
    // The grid is 30 rows by 60 columns. Leaving at (29, 30) goes south, so the arrival is (2, 30)
    // facing SOUTH; leaving at (14, 0) arrives at (14, 57) facing WEST. Rows are tested before
    // columns, and a tile on no edge would expect facing 0.
    if (t.y == 29)
      wantY = 2, wantFacing = SOUTH;
    else if (t.y == 0)
      wantY = 27, wantFacing = NORTH;
    else if (t.x == 59)
      wantX = 2, wantFacing = EAST;
    else if (t.x == 0)
      wantX = 57, wantFacing = WEST;
    EXPECT_EQ(y, wantY);
    EXPECT_EQ(x, wantX);
    EXPECT_EQ(facing, wantFacing);
    // Never straight onto a link back, and a car's body fits behind.
    EXPECT_EQ(area_links::linkTileAt(t.to, y, x).to, 0);
    // Steps back two tiles against the facing, each comparison counting as 0 or 1: an arrival at
    // row 2 facing SOUTH gives 0, one at row 27 facing NORTH gives 29, both still on the grid.
    const int by = y - 2 * (facing == SOUTH) + 2 * (facing == NORTH);
    const int bx = x - 2 * (facing == EAST) + 2 * (facing == WEST);
    EXPECT_TRUE(TileMap::onGrid(by, bx));
  }
}

TEST(AreaLinks, EveryLinkRunsBothWaysOverTheSameLanes) {
  // (from, to) -> the lanes' positions along the edge, with their keys.
  std::map<std::pair<int, int>, std::map<int, std::string>> byPair;
  // Top and bottom edges are told apart by column, side edges by row, so the two ends of a link
  // can be compared by position alone.
  for (const Tile& t : allTiles()) byPair[{t.from, t.to}][(t.y == 0 || t.y == 29) ? t.x : t.y] = t.key;
  EXPECT_EQ(byPair.size(), 22u);  // 11 links, both ways
  for (const auto& [pair, positions] : byPair) {
    SCOPED_TRACE(areaConstantName(pair.first) + " -> " + areaConstantName(pair.second));
    const auto back = byPair.find({pair.second, pair.first});
    // Must stop the test here, because the next check dereferences the iterator.
    ASSERT_NE(back, byPair.end()) << "no way back";
    // Compares positions and keys together, so a lane has to carry the same entrance key at both
    // ends.
    EXPECT_EQ(back->second, positions);
  }
}

TEST(AreaLinks, OnlyTheForestFootpathsIntoTheForestRefuseVehicles) {
  // The equality works in both directions: a lane into the forest must be on foot only, and a lane
  // to anywhere else, including out of the forest, must not be.
  for (const Lane& lane : area_links::lanes())
    EXPECT_EQ(lane.onFootOnly, lane.to == SVFOREST)
        << areaConstantName(lane.from) << " -> " << areaConstantName(lane.to);
}

TEST(AreaLinks, LinkTilesAreOpenGroundOnTheShippedMaps) {
  log::setQuiet(true);
  // Noon and midnight are both read because mapFile depends on the hour, and a link has to be open
  // on whichever map is in use.
  for (const int district : {SVSTAR, SVOLD, SVCOVE, SVSUBURB, SVPARK, SVFOREST, SVDOWNTOWN, SVMETRO, SVPORT})
    for (const int hour : {12, 0}) {
      const std::string file = SVGainwright::mapFile(district, hour);
      TmxMap tmx;
      std::string error;
      ASSERT_TRUE(readTmxFile(std::string(SOLVANE_ASSETS) + "/" + file, tmx, error)) << error;
      for (const Tile& t : allTiles()) {
        if (t.from != district) continue;
        EXPECT_TRUE(
            SVGainwright::outdoorWalkable(tmx.layers[0][t.y][t.x], tmx.layers[1][t.y][t.x], tmx.layers[2][t.y][t.x], 0))
            << file << " (" << t.y << ", " << t.x << ")";
      }
    }
}

TEST(DoorTable, AgreesWithEveryStreetDoorOfTheMapContract) {
  std::ifstream contract(std::string(SOLVANE_ASSETS) + "/maps/contract.list");
  ASSERT_TRUE(contract.good()) << "the map contract is missing";
  int doors = 0;
  std::string line;
  while (std::getline(contract, line)) {
    std::istringstream words(line);
    std::string area, kind, tile, gid, building;
    // Blank and short lines fail the extraction; the '#' test is for remarks long enough to fill
    // five words.
    if (!(words >> area >> kind >> tile >> gid >> building) || area[0] == '#' || kind != "door") continue;
    ++doors;
    // The tile is written row,column, so "12,30" yields 30. Only the column matters to the door
    // table.
    const int column = std::stoi(tile.substr(tile.find(',') + 1));
    const door_table::OutdoorDoor* door = door_table::outdoorDoorAt(std::stoi(gid), 0, column);
    ASSERT_NE(door, nullptr) << line;
    EXPECT_EQ(areaConstantName(door->building), building) << line;
  }
  // Without the count, a contract with no door lines would pass the loop unchecked.
  EXPECT_EQ(doors, 51);  // every wall door; the museum's entrance is an object
}

TEST(DoorTable, ColumnBoundDoorsAndTheMuseum) {
  struct Case {
    int wall, object, column, building;
  };
  // Walls 567 and 764 show the column deciding: 567 is one building at 5 and another at 20, while
  // 764 is a door at 48 but not at 47. A building of 0 means no door is expected. In the last row
  // the wall door wins over the museum object.
  const Case cases[] = {
      {567, 0, 5, BFLATOLDA},
      {567, 0, 20, BFLATOLDB},
      {764, 0, 48, BAPARTMENT},
      {764, 0, 47, 0},
      {723, 0, 33, BTOWNHOUSEA},
      {723, 0, 34, 0},
      {724, 0, 34, BTOWNHOUSEB},
      {0, 1162, 7, UMUSEUM},
      {0, 1163, 8, UMUSEUM},
      {797, 0, 7, 0},
      {0, 0, 3, 0},
      {508, 1162, 4, BFASTFOODSTAR},
  };
  for (const Case& c : cases) {
    const door_table::OutdoorDoor* door = door_table::outdoorDoorAt(c.wall, c.object, c.column);
    EXPECT_EQ(door ? door->building : 0, c.building) << c.wall << "/" << c.object << " at column " << c.column;
  }
  // A set, so a building with several door rows counts once.
  std::set<int> buildings;
  for (const door_table::OutdoorDoor& d : door_table::outdoorDoors()) buildings.insert(d.building);
  EXPECT_EQ(buildings.size(), 52u);  // every building with a street door and a map
  for (int b : buildings) EXPECT_FALSE(SVGainwright::mapFile(b, 12).empty()) << areaConstantName(b);
}

}  // namespace
}  // namespace sv

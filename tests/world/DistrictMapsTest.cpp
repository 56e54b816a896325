// The nine district maps as the game walks them: from every lane a player can
// arrive on, every building's door tile, every other lane and the new-game spot
// can be reached on foot, in the Day and the Dark version alike.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/SharedConstants.h"
#include "platform/core/Log.h"
#include "world/TmxReader.h"

namespace sv {
namespace {

using Tile = std::pair<int, int>;  // (row, column)

const std::pair<int, const char*> kMaps[] = {
    {SVSTAR, "SVStar"},     {SVOLD, "SVOld"},           {SVCOVE, "SVCove"},   {SVSUBURB, "SVSuburb"}, {SVPARK, "SVPark"},
    {SVFOREST, "SVForest"}, {SVDOWNTOWN, "SVDowntown"}, {SVMETRO, "SVMetro"}, {SVPORT, "SVPort"},
};

const char* mapName(int district) {
  for (const auto& [code, name] : kMaps)
    if (code == district) return name;
  return "";
}

// A run of edge tiles that leads to the neighbouring district.
struct Lane {
  int from, to;
  bool row;  // true: tiles on row `line`, columns first-last; false: on column `line`
  int line, first, last;
};

const Lane kLanes[] = {
    {SVSTAR, SVSUBURB, true, 29, 26, 28},    {SVSTAR, SVOLD, false, 59, 26, 28},     {SVOLD, SVSTAR, false, 0, 26, 28},
    {SVOLD, SVPARK, true, 29, 28, 30},       {SVOLD, SVPARK, true, 29, 56, 58},      {SVOLD, SVCOVE, false, 59, 17, 19},
    {SVCOVE, SVOLD, false, 0, 17, 19},       {SVCOVE, SVFOREST, true, 29, 21, 22},   {SVSUBURB, SVSTAR, true, 0, 26, 28},
    {SVSUBURB, SVDOWNTOWN, true, 29, 23, 25}, {SVSUBURB, SVPARK, false, 59, 14, 15}, {SVPARK, SVOLD, true, 0, 28, 30},
    {SVPARK, SVOLD, true, 0, 56, 58},        {SVPARK, SVSUBURB, false, 0, 14, 15},   {SVPARK, SVFOREST, false, 59, 26, 27},
    {SVPARK, SVMETRO, true, 29, 31, 33},     {SVPARK, SVMETRO, true, 29, 56, 58},    {SVFOREST, SVPARK, false, 0, 26, 27},
    {SVFOREST, SVCOVE, true, 0, 21, 22},     {SVDOWNTOWN, SVSUBURB, true, 0, 23, 25}, {SVDOWNTOWN, SVMETRO, false, 59, 15, 17},
    {SVMETRO, SVDOWNTOWN, false, 0, 15, 17}, {SVMETRO, SVPARK, true, 0, 31, 33},     {SVMETRO, SVPARK, true, 0, 56, 58},
    {SVMETRO, SVPORT, false, 59, 6, 8},      {SVMETRO, SVPORT, false, 59, 15, 17},   {SVPORT, SVMETRO, false, 0, 6, 8},
    {SVPORT, SVMETRO, false, 0, 15, 17},
};

std::vector<Tile> tilesOf(const Lane& l) {
  std::vector<Tile> out;
  for (int k = l.first; k <= l.last; ++k) out.push_back(l.row ? Tile{l.line, k} : Tile{k, l.line});
  return out;
}

// Where a lane's walker arrives: the same lane, two tiles in from the facing edge.
Tile arrivalOf(const Lane& l, const Tile& crossed) {
  if (l.row) return {l.line == 29 ? 2 : 27, crossed.second};
  return {crossed.first, l.line == 59 ? 2 : 57};
}

bool walkableFloor(int f) {
  return (f >= 3 && f <= 128) || (f >= 141 && f <= 144) || (f >= 147 && f <= 240) || (f >= 247 && f <= 256) ||
         (f >= 263 && f <= 272) || (f >= 279 && f <= 480);
}

// Outdoors a person walks over ground that is not blocked, with no wall and no
// object but the fallen leaves.
bool walkable(const TmxMap& m, const Tile& t) {
  const auto [y, x] = t;
  return walkableFloor(m.layers[0][y][x]) && m.layers[1][y][x] == 0 &&
         (m.layers[2][y][x] == 0 || m.layers[2][y][x] == 1017);
}

using Reach = std::array<std::array<bool, TOTALTILECOL>, TOTALTILEROW>;

Reach reachFrom(const TmxMap& m, const Tile& start) {
  Reach seen{};
  if (!walkable(m, start)) return seen;
  std::deque<Tile> queue{start};
  seen[start.first][start.second] = true;
  while (!queue.empty()) {
    const auto [y, x] = queue.front();
    queue.pop_front();
    const Tile next[] = {{y - 1, x}, {y + 1, x}, {y, x - 1}, {y, x + 1}};
    for (const Tile& n : next) {
      if (n.first < 0 || n.first >= TOTALTILEROW || n.second < 0 || n.second >= TOTALTILECOL) continue;
      if (seen[n.first][n.second] || !walkable(m, n)) continue;
      seen[n.first][n.second] = true;
      queue.push_back(n);
    }
  }
  return seen;
}

struct Door {
  std::string id;
  Tile tile;
};

// The door tiles the map screen walks to, by district. The library has no
// district tile: no lookup ever names it.
std::vector<Door> doorsOf(const char* district) {
  pugi::xml_document doc;
  const std::string file = std::string(SOLVANE_ASSETS) + "/xml/Building.xml";
  EXPECT_TRUE(doc.load_file(file.c_str())) << file;
  std::vector<Door> out;
  for (const pugi::xml_node b : doc.document_element().children("building")) {
    const std::string id = b.child("ID").child_value();
    if (std::string(b.child("location").child_value()) != district || id == "BLIBRARY") continue;
    out.push_back({id, {b.child("sectorY").text().as_int(-1), b.child("sectorX").text().as_int(-1)}});
  }
  return out;
}

bool onGrid(const Tile& t) {
  return t.first >= 0 && t.first < TOTALTILEROW && t.second >= 0 && t.second < TOTALTILECOL;
}

TEST(DistrictMaps, FromEveryArrivalLaneEveryDoorAndEveryLaneIsReachableOnFoot) {
  log::setQuiet(true);
  const std::vector<std::pair<int, const char*>> districtNames = {
      {SVSTAR, "SVSTAR"},   {SVOLD, "SVOLD"},           {SVCOVE, "SVCOVE"},   {SVSUBURB, "SVSUBURB"}, {SVPARK, "SVPARK"},
      {SVFOREST, "SVFOREST"}, {SVDOWNTOWN, "SVDOWNTOWN"}, {SVMETRO, "SVMETRO"}, {SVPORT, "SVPORT"}};
  int laneTiles = 0;
  for (const Lane& l : kLanes) laneTiles += l.last - l.first + 1;
  ASSERT_EQ(laneTiles, 78);
  int checked = 0;
  for (const auto& [code, constant] : districtNames) {
    const std::vector<Door> doors = doorsOf(constant);
    EXPECT_FALSE(doors.empty()) << constant;
    for (const char* version : {"Day", "Dark"}) {
      const std::string file = std::string(SOLVANE_ASSETS) + "/tmx/" + mapName(code) + version + ".tmx";
      SCOPED_TRACE(file);
      TmxMap map;
      std::string error;
      ASSERT_TRUE(readTmxFile(file, map, error)) << error;
      // Where a player can arrive from a neighbour, and the lanes out.
      std::vector<Tile> arrivals, exits;
      for (const Lane& in : kLanes) {
        if (in.to != code) continue;
        for (const Tile& t : tilesOf(in)) arrivals.push_back(arrivalOf(in, t));
      }
      for (const Lane& out : kLanes)
        if (out.from == code)
          for (const Tile& t : tilesOf(out)) exits.push_back(t);
      if (code == SVPORT) arrivals.push_back({19, 4});  // a new game
      ASSERT_FALSE(arrivals.empty());
      for (const Tile& start : arrivals) {
        EXPECT_TRUE(walkable(map, start)) << "arrival " << start.first << "," << start.second;
        const Reach reach = reachFrom(map, start);
        for (const Door& d : doors) {
          ASSERT_TRUE(onGrid(d.tile)) << d.id;
          EXPECT_TRUE(reach[d.tile.first][d.tile.second])
              << d.id << "'s door tile " << d.tile.first << "," << d.tile.second << " from " << start.first << ","
              << start.second;
          ++checked;
        }
        for (const Tile& e : exits)
          EXPECT_TRUE(reach[e.first][e.second])
              << "lane tile " << e.first << "," << e.second << " from " << start.first << "," << start.second;
      }
    }
  }
  // 67 door tiles, each from every arrival of its district, in both versions.
  EXPECT_GT(checked, 1000);
  log::setQuiet(false);
}

}  // namespace
}  // namespace sv

// Every building interior that is drawn, as the game walks it: from each
// arrival tile of a building its exits, the places the player walks to and a
// side of each thing the player uses can be reached on foot, in the Day and
// the Dark version alike. The tiles come from the map's contract; maps drawn
// later are covered as they land.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/InteriorContractFile.h"
#include "engine/AreaNames.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TmxReader.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using testing_support::InteriorContractFile;
using testing_support::InteriorTile;

struct Interior {
  std::string name;                // "BMetro6"
  std::vector<std::string> files;  // below tmx/
  std::vector<std::string> areas;  // the buildings that share it
};

// The interiors of the game's own area table.
std::vector<Interior> interiors() {
  std::vector<Interior> out;
  for (int code = BBEACHRESORT; code <= BBAKERY; ++code) {
    for (int hour : {12, 0}) {
      const std::string path = SVGainwright::mapFile(code, hour);
      if (path.empty()) continue;
      const std::string file = path.substr(4);  // after "tmx/"
      std::string name = file.substr(0, file.size() - 4);
      for (const std::string version : {"Day", "Dark"})
        if (name.size() > version.size() && name.ends_with(version)) name.resize(name.size() - version.size());
      auto it = std::find_if(out.begin(), out.end(), [&](const Interior& i) { return i.name == name; });
      if (it == out.end()) it = out.insert(out.end(), Interior{name, {}, {}});
      if (std::find(it->files.begin(), it->files.end(), file) == it->files.end()) it->files.push_back(file);
      const std::string area = areaConstantName(code);
      if (std::find(it->areas.begin(), it->areas.end(), area) == it->areas.end()) it->areas.push_back(area);
    }
  }
  return out;
}

// The doors a player opens on the way: the home doors they unlock, the paid
// doors a day pass opens.
bool openedByThePlayer(const std::string& map, int y, int x) {
  static const std::vector<std::tuple<std::string, int, int>> doors = {
      {"BFlatOldA", 15, 8},  {"BApartment", 15, 8}, {"BCondo", 15, 8},  {"BTownHouseA", 26, 13},
      {"BFlatOldB", 15, 51}, {"BFlatOldB", 19, 51}, {"BChina1", 20, 1}, {"BChina1", 20, 31},
      {"BChina2", 25, 9},    {"BChina2", 25, 29},   {"BPark2", 4, 2}};
  return std::find(doors.begin(), doors.end(), std::tuple{map, y, x}) != doors.end();
}

using Reach = std::array<std::array<bool, TOTALTILECOL>, TOTALTILEROW>;

bool onGrid(int y, int x) { return y >= 0 && y < TOTALTILEROW && x >= 0 && x < TOTALTILECOL; }

bool standable(const TmxMap& m, int y, int x) {
  return SVGainwright::indoorWalkable(m.layers[0][y][x], m.layers[1][y][x], m.layers[2][y][x], 0);
}

// Step by step as the keys walk the player indoors; a closed door the player
// opens counts as open.
Reach reachFrom(const TmxMap& m, const std::string& name, int sy, int sx) {
  Reach seen{};
  const auto passable = [&](int y, int x) {
    if (standable(m, y, x)) return true;
    const int wall = m.layers[1][y][x];
    return openedByThePlayer(name, y, x) &&
           SVGainwright::indoorWalkable(m.layers[0][y][x], wall + 12, m.layers[2][y][x], 0);
  };
  if (!onGrid(sy, sx) || !passable(sy, sx)) return seen;
  std::deque<std::pair<int, int>> queue{{sy, sx}};
  seen[sy][sx] = true;
  while (!queue.empty()) {
    const auto [y, x] = queue.front();
    queue.pop_front();
    for (const auto& [ny, nx] : {std::pair{y - 1, x}, std::pair{y, x + 1}, std::pair{y + 1, x}, std::pair{y, x - 1}}) {
      if (!onGrid(ny, nx) || seen[ny][nx] || !passable(ny, nx)) continue;
      seen[ny][nx] = true;
      queue.emplace_back(ny, nx);
    }
  }
  return seen;
}

std::string at(const InteriorTile& t) { return std::to_string(t.y) + "," + std::to_string(t.x); }

TEST(InteriorMaps, FromEveryArrivalEveryExitPlaceAndThingOfTheBuildingIsReachableOnFoot) {
  log::setQuiet(true);
  const fs::path assets(SOLVANE_ASSETS);
  const std::vector<Interior> all = interiors();
  ASSERT_EQ(all.size(), 29u);  // 28 building maps and the museum
  int drawn = 0, checked = 0;
  for (const Interior& in : all) {
    const bool compiled = std::all_of(in.files.begin(), in.files.end(),
                                      [&](const std::string& f) { return fs::is_regular_file(assets / "tmx" / f); });
    if (!compiled) continue;  // still to be drawn
    ++drawn;
    SCOPED_TRACE(in.name);
    const InteriorContractFile contract =
        testing_support::readInteriorContract((assets / "maps" / (in.name + ".contract")).string());
    ASSERT_TRUE(contract.read) << in.name << " is drawn but has no contract maps/" << in.name << ".contract";
    for (const std::string& file : in.files) {
      TmxMap map;
      std::string error;
      ASSERT_TRUE(readTmxFile((assets / "tmx" / file).string(), map, error)) << error;
      for (const std::string& building : in.areas) {
        const auto b = contract.buildings.find(building);
        ASSERT_NE(b, contract.buildings.end()) << building << " has no entries in " << in.name << ".contract";
        ASSERT_FALSE(b->second.arrivals.empty()) << building << " has no arrival";
        ASSERT_FALSE(b->second.exits.empty() && b->second.wallExits.empty()) << building << " has no exit";
        for (const InteriorTile& a : b->second.arrivals) {
          const std::string from = file + ": " + building + " arriving on " + at(a);
          ASSERT_TRUE(standable(map, a.y, a.x)) << from << ": the arrival is not free floor";
          const Reach reach = reachFrom(map, in.name, a.y, a.x);
          for (const InteriorTile& t : b->second.exits) {
            EXPECT_TRUE(reach[t.y][t.x]) << from << ": the exit " << at(t) << " (line " << t.line << ")";
            ++checked;
          }
          for (const InteriorTile& t : b->second.walks) {
            EXPECT_TRUE(reach[t.y][t.x]) << from << ": " << at(t) << " (line " << t.line << ")";
            ++checked;
          }
          for (const auto* list : {&b->second.used, &b->second.wallExits})
            for (const InteriorTile& t : *list) {
              bool side = false;
              for (const auto& [ny, nx] :
                   {std::pair{t.y - 1, t.x}, std::pair{t.y, t.x + 1}, std::pair{t.y + 1, t.x}, std::pair{t.y, t.x - 1}})
                side = side || (onGrid(ny, nx) && reach[ny][nx] && standable(map, ny, nx));
              EXPECT_TRUE(side) << from << ": no side of " << at(t) << " (line " << t.line << ")";
              ++checked;
            }
        }
      }
    }
  }
  // The food court has been there from the start.
  EXPECT_GE(drawn, 1);
  EXPECT_GT(checked, 20 * drawn);
  log::setQuiet(false);
}

}  // namespace
}  // namespace sv

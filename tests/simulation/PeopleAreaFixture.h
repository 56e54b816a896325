#pragma once
// A building's shipped map in the grid and the real population pass run over
// it: who stands where, slot by slot, and whether every tile the tables use is
// free floor and a tile the map's contract names for somebody.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/InteriorContractFile.h"
#include "../support/TestFolder.h"
#include "character/Player.h"
#include "engine/AreaNames.h"
#include "engine/SVGainwright.h"
#include "interaction/Bystanders.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/runtime/Runtime.h"
#include "platform/sound/Sound.h"
#include "simulation/PeopleTables.h"
#include "world/TileMap.h"
#include "world/TmxReader.h"

namespace sv::people_test {

namespace fs = std::filesystem;

struct Who {
  int id, y, x, facing, pose = 0;
  bool operator==(const Who&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Who& w) {
  return os << "{" << w.id << " (" << w.y << ", " << w.x << ") facing " << w.facing << " pose " << w.pose << "}";
}

// "tmx/BChina1Day.tmx" -> "BChina1"; "tmx/UMuseum.tmx" -> "UMuseum".
inline std::string mapName(const std::string& file) {
  std::string name = fs::path(file).stem().string();
  for (const std::string version : {"Day", "Dark"})
    if (name.size() > version.size() && name.ends_with(version)) name.resize(name.size() - version.size());
  return name;
}

// The tiles of a map's contract where somebody stands or is talked to, per building.
inline std::map<std::string, std::set<std::pair<int, int>>> peopleTilesOfContract(const std::string& map) {
  std::map<std::string, std::set<std::pair<int, int>>> out;
  std::ifstream in(std::string(SOLVANE_ASSETS) + "/maps/" + map + ".contract");
  for (std::string raw; std::getline(in, raw);) {
    std::istringstream words(raw.substr(0, raw.find('#')));
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.size() < 4 || (w[1] != "stand" && w[1] != "walk")) continue;
    for (std::size_t k = 2; k + 1 < w.size(); ++k)
      for (const auto& tile : testing_support::tilesOfGroup(w[k])) out[w.back()].insert(tile);
  }
  return out;
}

// The doors a player opens on the way: the home doors they unlock, the paid
// doors a day pass opens.
inline bool openedByThePlayer(const std::string& map, int y, int x) {
  static const std::set<std::tuple<std::string, int, int>> doors = {
      {"BFlatOldA", 15, 8},  {"BApartment", 15, 8}, {"BCondo", 15, 8},  {"BTownHouseA", 26, 13},
      {"BFlatOldB", 15, 51}, {"BFlatOldB", 19, 51}, {"BChina1", 20, 1}, {"BChina1", 20, 31},
      {"BChina2", 25, 9},    {"BChina2", 25, 29},   {"BPark2", 4, 2}};
  return doors.count({map, y, x}) > 0;
}

// The tiles the player can walk to from the arrival, as the keys walk indoors.
inline std::set<std::pair<int, int>> reachableFrom(const TmxMap& m, const std::string& map, int sy, int sx) {
  const auto passable = [&](int y, int x) {
    if (!TileMap::onGrid(y, x)) return false;
    const int wall = m.layers[1][y][x];
    return SVGainwright::indoorWalkable(m.layers[0][y][x], wall, m.layers[2][y][x], 0) ||
           (openedByThePlayer(map, y, x) &&
            SVGainwright::indoorWalkable(m.layers[0][y][x], wall + 12, m.layers[2][y][x], 0));
  };
  std::set<std::pair<int, int>> seen;
  if (!passable(sy, sx)) return seen;
  std::vector<std::pair<int, int>> todo{{sy, sx}};
  seen.insert({sy, sx});
  while (!todo.empty()) {
    const auto [y, x] = todo.back();
    todo.pop_back();
    for (const auto& [ny, nx] : {std::pair{y - 1, x}, std::pair{y, x + 1}, std::pair{y + 1, x}, std::pair{y, x - 1}})
      if (passable(ny, nx) && seen.insert({ny, nx}).second) todo.emplace_back(ny, nx);
  }
  return seen;
}

// The first arrival tile the contract names for a building.
inline std::pair<int, int> arrivalOf(const std::string& map, const std::string& area) {
  const auto contract =
      testing_support::readInteriorContract(std::string(SOLVANE_ASSETS) + "/maps/" + map + ".contract");
  const auto it = contract.buildings.find(area);
  if (it == contract.buildings.end() || it->second.arrivals.empty()) return {-1, -1};
  return {it->second.arrivals.front().y, it->second.arrivals.front().x};
}

// The story characters (and Cecilia's stage figure, and Maia) are talked to
// face to face; a few at home answer through their own door instead.
inline bool talkedToFaceToFace(int building, int id) {
  static const std::set<std::pair<int, int>> throughTheDoor = {
      {BAPARTMENT, NPCNED}, {BAPARTMENT, NPCSARAH}, {BTOWNHOUSEA, NPCMADAMLUZ}};
  if (throughTheDoor.count({building, id})) return false;
  return (id >= 1 && id <= 24) || id == NPCCECILIA2 || id == NPCMAIA;
}

class PeopleAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    log::setQuiet(true);
    RuntimeOptions options;
    options.assetsDir = SOLVANE_ASSETS;
    options.dataDir = dir_.string();
    options.seeded = true;
    runtime_ = std::make_unique<Runtime>(clock_, std::make_unique<HeadlessSound>(), options);
    player_ = std::make_shared<Player>();
    map_ = std::make_shared<TileMap>(*runtime_, runtime_->stage, player_, false);
    Player& p = *player_;
    p.year = 2004;
    p.month = 1;
    p.day = 1;
    p.hour = 12;
    p.raining = 0;
    p.job = 0;
    p.noticeBoard = 0;
  }

  void TearDown() override {
    map_.reset();
    runtime_.reset();
    log::setQuiet(false);
    fs::remove_all(dir_);
  }

  Player& player() { return *player_; }
  TileMap& map() { return *map_; }

  // The building's shipped map for the player's hour, fresh in the grid.
  void loadShippedMap(int building) {
    ASSERT_FALSE(SVGainwright::mapFile(building, player_->hour).empty()) << "no map for " << building;
    const TmxMap& m = shippedLayers(building, player_->hour);
    map_->flushTileMap();
    map_->tileMapLayer1 = m.layers[0];
    map_->tileMapLayer2 = m.layers[1];
    map_->tileMapLayer3 = m.layers[2];
  }

  // The player walks into the building: its map is loaded and the area's
  // table runs from slot 1.
  std::vector<Who> enter(int building) {
    player_->building = building;
    loadShippedMap(building);
    if (::testing::Test::HasFatalFailure()) return {};
    map_->putCreatureTileMap(false, "", false);
    return people();
  }

  std::vector<Who> people() const {
    std::vector<Who> out;
    for (int s = 1; s < TOTALCREATURE; ++s)
      if (map_->creatureID[s] != 0)
        out.push_back(
            {map_->creatureID[s], map_->creatureTileY[s], map_->creatureTileX[s], map_->direction[s], map_->action[s]});
    return out;
  }

  static std::vector<int> ids(const std::vector<Who>& who) {
    std::vector<int> out;
    for (const Who& w : who) out.push_back(w.id);
    return out;
  }

  // Every hour of a week in every month of two years, in rain and dry, with
  // the story states the tables test: no placement is refused, each stands on
  // free floor of the shipped map (the table's own object cells excepted) and
  // on a tile the contract names for somebody in this building; a character
  // the player talks to can be come within one tile of on foot from the
  // arrival; and every cursor remark of the building stands on a tile
  // somebody fills.
  void everyPassFitsTheShippedMap(int building, const std::vector<std::function<void(Player&)>>& states) {
    const std::string map = mapName(SVGainwright::mapFile(building, 12));
    const auto contract = peopleTilesOfContract(map);
    const std::string area = areaConstantName(building);
    const auto it = contract.find(area);
    ASSERT_NE(it, contract.end()) << map << ".contract names nobody for " << area;
    std::set<std::tuple<int, int, int>> reported;
    std::set<std::pair<int, int>> filled;
    const auto [arriveY, arriveX] = arrivalOf(map, area);
    ASSERT_GE(arriveY, 0) << map << ".contract has no arrival for " << area;
    const auto reach = reachableFrom(shippedLayers(building, 12), map, arriveY, arriveX);
    for (const auto& state : states) {
      for (int year : {2004, 2005})
        for (int month = 1; month <= 12; ++month)
          for (int day = 1; day <= 7; ++day)
            for (int hour = 0; hour < 24; ++hour)
              for (int rain : {0, 1}) {
                Player& p = *player_;
                p = Player{};
                p.year = year;
                p.month = month;
                p.day = day;
                p.hour = hour;
                p.raining = rain;
                state(p);
                log::Capture capture;
                const std::vector<Who> who = enter(building);
                if (::testing::Test::HasFatalFailure()) return;
                EXPECT_FALSE(capture.contains("population: refused"))
                    << area << " " << year << "/" << month << " day " << day << " " << hour << ":00\n"
                    << capture.text();
                const TmxMap& shipped = shippedLayers(building, hour);
                for (const Who& w : who) {
                  filled.insert({w.y, w.x});
                  if (!reported.insert({w.id, w.y, w.x}).second) continue;
                  const int object = map_->tileMapLayer3[w.y][w.x];
                  const bool tableObject = object != shipped.layers[2][w.y][w.x];
                  EXPECT_TRUE(tableObject ||
                              SVGainwright::indoorWalkable(shipped.layers[0][w.y][w.x], shipped.layers[1][w.y][w.x],
                                                           shipped.layers[2][w.y][w.x], 0))
                      << area << ": " << w << " is not on free floor of " << map;
                  EXPECT_TRUE(it->second.count({w.y, w.x}))
                      << map << ".contract has no stand or walk tile for " << area << " at " << w.y << "," << w.x;
                  if (!talkedToFaceToFace(building, w.id)) continue;
                  bool near = false;
                  for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) near = near || reach.count({w.y + dy, w.x + dx}) > 0;
                  EXPECT_TRUE(near) << area << ": nobody can come within a tile of " << w << " to talk";
                }
              }
    }
    for (const bystanders::Remark& r : bystanders::remarks()) {
      if (r.area != building) continue;
      EXPECT_TRUE(filled.count({r.y, r.x}))
          << area << ": the remark " << r.jobTextID << " at " << r.y << "," << r.x << " stands where nobody is placed";
    }
  }

  // Each shipped file is read once for the whole test program.
  static const TmxMap& shippedLayers(int building, int hour) {
    static std::map<std::string, TmxMap> read;
    const std::string file = SVGainwright::mapFile(building, hour);
    auto it = read.find(file);
    if (it == read.end()) {
      TmxMap m;
      std::string error;
      EXPECT_TRUE(readTmxFile(std::string(SOLVANE_ASSETS) + "/" + file, m, error)) << error;
      it = read.emplace(file, m).first;
    }
    return it->second;
  }

  fs::path dir_;
  ManualClock clock_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<Player> player_;
  std::shared_ptr<TileMap> map_;
};

}  // namespace sv::people_test

// Every area's table of people run on the shipped maps at every hour of a
// week of every month, dry and in rain, under several story states: no
// placement is refused, each stands on free floor of the map file and on a tile
// the area's map contract keeps for people, and no two share a tile.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/InteriorContractFile.h"
#include "SimFixture.h"
#include "engine/AreaNames.h"
#include "interaction/Bystanders.h"
#include "platform/core/Log.h"
#include "simulation/PeopleTables.h"
#include "world/TmxReader.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using Tile = std::pair<int, int>;

// The tiles of a contract where people may be put: for a district its free
// ground (walk, road) and fire pits; for a building its stand and walk tiles.
struct PeopleTiles {
  bool read = false;
  std::set<Tile> tiles;
  std::set<Tile> fires;
};

std::vector<std::string> wordsOf(const std::string& raw) {
  std::istringstream in(raw.substr(0, raw.find('#')));
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

PeopleTiles districtTiles(const std::string& contractList, const std::string& mapName) {
  PeopleTiles out;
  std::ifstream in(contractList);
  out.read = static_cast<bool>(in);
  for (std::string raw; std::getline(in, raw);) {
    const std::vector<std::string> w = wordsOf(raw);
    if (w.size() < 3 || w[0] != mapName) continue;
    const bool ground = w[1] == "walk" || w[1] == "road";
    if (!ground && w[1] != "campfire") continue;
    for (std::size_t k = 2; k < w.size(); ++k)
      for (const Tile& t : testing_support::tilesOfGroup(w[k])) (ground ? out.tiles : out.fires).insert(t);
  }
  return out;
}

PeopleTiles buildingTiles(const std::string& contract, const std::string& building) {
  PeopleTiles out;
  std::ifstream in(contract);
  out.read = static_cast<bool>(in);
  for (std::string raw; std::getline(in, raw);) {
    const std::vector<std::string> w = wordsOf(raw);
    if (w.size() < 4 || (w[1] != "stand" && w[1] != "walk") || w.back() != building) continue;
    for (std::size_t k = 2; k + 1 < w.size(); ++k)
      for (const Tile& t : testing_support::tilesOfGroup(w[k])) out.tiles.insert(t);
  }
  return out;
}

// The district each district is entered from in the run, by its first lane.
int neighbourOf(int district) {
  switch (district) {
    case SVSTAR:
      return SVSUBURB;
    case SVOLD:
      return SVSTAR;
    case SVCOVE:
      return SVOLD;
    case SVSUBURB:
      return SVSTAR;
    case SVPARK:
      return SVOLD;
    case SVFOREST:
      return SVCOVE;
    case SVDOWNTOWN:
      return SVSUBURB;
    case SVMETRO:
      return SVPARK;
    default:
      return SVMETRO;
  }
}

bool hasTaxiStand(int district) {
  return district == SVSTAR || district == SVOLD || district == SVSUBURB || district == SVPARK ||
         district == SVDOWNTOWN || district == SVMETRO;
}

// A story state the tables are run under, each a case of its own.
struct Story {
  const char* caseName;
  const char* name;
  int year, quest, perception, hook;
};

constexpr std::array<Story, 4> kStories{{
    {"NewGame", "a new game", 2004, 0, 0, 0},
    {"EveryoneMet", "everyone met, no story begun", 2004, 0, 30, 997},
    {"StoriesAtStage6", "stories at stage 6", 2005, 6, 30, 999},
    {"StoriesAtStage7", "stories at stage 7", 2005, 7, 30, 0},
}};
void PrintTo(const Story& story, std::ostream* os) { *os << story.name; }

constexpr std::array<int, 6> kJobs{0, 4, JOBADCEO, JOBLAWCEO, JOBFASHIONCEO, JOBMODELCEO};
constexpr std::array<int, 4> kNotices{0, NOTICEWEED, NOTICEMETH, NOTICEEVER};

// The shipped city as the sweep reads it, once per process for all the story
// cases: each map file and each contract is read the first time it is asked for.
const TmxMap* shippedMap(const std::string& file, std::string& error) {
  static std::map<std::string, TmxMap> maps;
  auto found = maps.find(file);
  if (found == maps.end()) {
    TmxMap m;
    if (!readTmxFile((fs::path(SOLVANE_ASSETS) / file).string(), m, error)) return nullptr;
    found = maps.emplace(file, m).first;
  }
  return &found->second;
}

const PeopleTiles& contractTiles(const std::string& mapName, const std::string& areaName, bool district) {
  static std::map<std::string, PeopleTiles> read;
  auto found = read.find(mapName + " " + areaName);
  if (found == read.end()) {
    const fs::path maps = fs::path(SOLVANE_ASSETS) / "maps";
    found = read.emplace(mapName + " " + areaName,
                         district ? districtTiles((maps / "contract.list").string(), mapName)
                                  : buildingTiles((maps / (mapName + ".contract")).string(), areaName))
                .first;
  }
  return found->second;
}

class PeopleTablesTest : public testing_support::SimFixture, public testing::WithParamInterface<Story> {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    makeGrid();
  }
};

TEST_P(PeopleTablesTest, EveryTableAtEveryHourOfEveryWeekStandsOnFreeContractFloor) {
  const Story& story = GetParam();
  TileMap& grid = *game_->tileMap;
  Player& p = player();
  int areas = 0, passes = 0, placements = 0;

  for (int area = SVSTAR; area <= BBAKERY; ++area) {
    if (area > SVPORT && area < BBEACHRESORT) continue;
    const people::Table* table = people::peopleTable(area);
    if (!table) continue;
    ++areas;
    const std::string areaName = areaConstantName(area);
    SCOPED_TRACE(areaName);
    const bool district = area <= SVPORT;

    // The contract of the area's map, named as its file is without Day or Dark.
    const std::string dayFile = SVGainwright::mapFile(area, 12).substr(4);
    ASSERT_FALSE(dayFile.empty()) << "no map for " << areaName;
    std::string mapName = dayFile.substr(0, dayFile.size() - 4);
    for (const std::string version : {"Day", "Dark"})
      if (mapName.ends_with(version)) mapName.resize(mapName.size() - version.size());
    const PeopleTiles& allowed = contractTiles(mapName, areaName, district);
    ASSERT_TRUE(allowed.read) << "no contract for " << mapName;
    // Every tile the player can arrive on, by any way in: nobody may stand there.
    std::set<Tile> arrivals;
    for (int from = SVSTAR; from <= BBAKERY; ++from)
      for (const std::string token : {"entrance1", "entrance2", "entrance3", "entrance4", "entrance5", "entrance6"}) {
        int y = 0, x = 0, facing = 0;
        if (TileMap::arrivalTile(area, from, token, y, x, facing)) arrivals.insert({y, x});
      }
    ASSERT_FALSE(arrivals.empty()) << "no way into " << areaName;
    // The first fault of an area is reported, and the run goes on to the next area.
    std::string fault;

    for (int month = 1; month <= 12; ++month) {
      if (!fault.empty()) break;
      for (int day = 1; day <= 7; ++day) {
        if (!fault.empty()) break;
        for (int hour = 0; hour < 24; ++hour) {
          if (!fault.empty()) break;
          for (int raining = 0; raining <= 1; ++raining) {
            if (!fault.empty()) break;
            const std::string file = SVGainwright::mapFile(area, hour);
            std::string error;
            const TmxMap* shipped = shippedMap(file, error);
            ASSERT_NE(shipped, nullptr) << error;
            const TmxMap& m = *shipped;

            p = Player{};
            p.building = area;
            p.previousBuilding = district ? neighbourOf(area) : SVSTAR;  // into a building from anywhere
            p.year = story.year;
            p.month = month;
            p.day = day;
            p.hour = hour;
            p.raining = raining;
            p.NPCQuest.fill(story.quest);
            p.NPCPerception.fill(story.perception);
            p.dialogHook = story.hook;
            p.job = kJobs[(month + day + hour) % kJobs.size()];
            p.noticeBoard = kNotices[(day + hour) % kNotices.size()];

            grid.flushTileMap();
            grid.tileMapLayer1 = m.layers[0];
            grid.tileMapLayer2 = m.layers[1];
            grid.tileMapLayer3 = m.layers[2];
            log::Capture log;
            grid.putCreatureTileMap(true, "entrance1", true);
            ++passes;

            // Worded only for a fault: the sweep makes a quarter of a million passes a story.
            const auto when = [&] {
              return std::string(story.name) + ", month " + std::to_string(month) + " day " + std::to_string(day) +
                     " " + std::to_string(hour) + ":00" + (raining ? " in rain" : "");
            };
            if (log.contains("population: refused")) {
              fault = when() + "\n" + log.text();
              break;
            }
            std::set<Tile> taken{{grid.creatureTileY[0], grid.creatureTileX[0]}};
            for (int s = 1; s < TOTALCREATURE; ++s) {
              const int id = grid.creatureID[s];
              if (id == 0) continue;
              ++placements;
              const int y = grid.creatureTileY[s], x = grid.creatureTileX[s];
              const auto who = [&] {
                return std::to_string(id) + " at (" + std::to_string(y) + ", " + std::to_string(x) + ") in slot " +
                       std::to_string(s) + ", " + when();
              };
              if (!TileMap::onGrid(y, x)) {
                fault = who() + ": off the grid";
                break;
              }
              if (arrivals.count({y, x}) > 0) {
                fault = who() + ": the player arrives on this tile";
                break;
              }
              if (!taken.insert({y, x}).second) {
                fault = who() + ": someone already stands there";
                break;
              }
              // Free floor as the map file has it: a table may set a thing down under
              // someone it places (the city hall's event seats); a fire burns on its pit.
              const int floor = m.layers[0][y][x], wall = m.layers[1][y][x], object = m.layers[2][y][x];
              const bool onItsPit = id == NPCCAMPFIRE && allowed.fires.count({y, x}) > 0;
              const bool free = onItsPit || (district ? SVGainwright::outdoorWalkable(floor, wall, object, 0)
                                                      : SVGainwright::indoorWalkable(floor, wall, object, 0));
              if (!free) {
                fault = who() + ": not free floor in " + file + " (floor " + std::to_string(floor) + ", wall " +
                        std::to_string(wall) + ", object " + std::to_string(object) + ")";
                break;
              }
              const bool inContract =
                  allowed.tiles.count({y, x}) > 0 || (id == NPCCAMPFIRE && allowed.fires.count({y, x}) > 0);
              if (!inContract) {
                fault = who() + ": no contract line of " + mapName + " keeps this tile";
                break;
              }
            }
            if (!fault.empty()) break;
            // A taxi called now still finds its stand clear and three slots in a row.
            if (hasTaxiStand(area)) {
              grid.addTaxi();
              const int head = grid.i - 3;
              if (head < 1 || grid.creatureID[head] != NPCTAXI1 || grid.action[head] != ANIMMOVE)
                fault = "no taxi comes to the stand, " + when() + "\n" + log.text();
            }
          }
        }
      }
    }
    EXPECT_TRUE(fault.empty()) << fault;
  }
  // The nine districts and the shops, eateries and church at least.
  EXPECT_GE(areas, 9 + 22);
  EXPECT_GT(placements, passes);
}

INSTANTIATE_TEST_SUITE_P(EveryStory, PeopleTablesTest, testing::ValuesIn(kStories),
                         [](const auto& info) { return std::string(info.param.caseName); });

TEST(PeopleTables, EveryBystandersRemarkStandsWhereATablePutsSomebody) {
  int checked = 0;
  for (const bystanders::Remark& r : bystanders::remarks()) {
    const people::Table* table = people::peopleTable(r.area);
    if (!table) continue;  // an area whose people are still to come
    bool filled = false;
    for (const people::Row& row : *table)
      for (const people::Place& p : row.places) filled = filled || (p.y == r.y && p.x == r.x);
    EXPECT_TRUE(filled) << r.jobTextID << " at (" << r.y << ", " << r.x << ") of " << areaConstantName(r.area)
                        << ": nobody is ever put there";
    ++checked;
  }
  EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace sv

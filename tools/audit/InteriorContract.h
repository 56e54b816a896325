// The interior map contracts: one file per building map, maps/<Map>.contract,
// naming every tile inside that the game's rules rely on. The line format and
// the kinds are described in docs/MAPS.md ("The interior map contract").
#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audit/Audit.h"
#include "world/TmxReader.h"

namespace audit {

struct InteriorEntry {
  int line = 0;
  std::string kind;                        // band arrive exit walk stand rise object wall floor blocked
  std::vector<std::pair<int, int>> tiles;  // (row, column)
  bool hasId = false;
  int low = 0, high = 0;  // the id (or id range) of object, wall, floor and exit
  std::string building;   // an area constant of the map's row, or empty
};

struct InteriorContract {
  std::string source;  // "maps/BMetro6.contract", for the messages
  std::vector<InteriorEntry> entries;
  std::vector<std::string> errors;  // "source:line: reason"
};

// Reads one contract of `map`; a line that names another area or a building
// outside the map's row is an error with its line.
InteriorContract parseInteriorContract(std::string_view text, const std::string& source, const AreaMap& map);

// Holds both versions of the map (keyed by file name without ".tmx"; a version
// that is not there is skipped, its file is reported missing elsewhere) to the
// contract and to the rules every interior keeps. One line per problem.
std::vector<std::string> checkInteriorContract(const InteriorContract& contract, const AreaMap& map,
                                               const std::map<std::string, sv::TmxMap>& versions, Report& report);

// Every seat of both versions has its rise entry, and each rise names the tile
// the game gets up onto: free floor beside the seat, with a walk to an exit
// wherever the player can reach the seat from an arrival.
std::vector<std::string> checkSeatRises(const InteriorContract& contract, const AreaMap& map,
                                        const std::map<std::string, sv::TmxMap>& versions);

// Day and Dark block the same cells; one line per cell that differs (at most a few).
std::vector<std::string> checkDayAndDark(const AreaMap& map, const std::map<std::string, sv::TmxMap>& versions);

// Every interior map of the table found in `assets` (maps/, tmx/): a map whose
// blueprint exists must have its contract, and every contract is checked.
void checkInteriors(const std::filesystem::path& assets, const AreaTable& areas, Report& report);

// Where a person walks from (y, x) of a version of `mapName`, step by step
// north, east, south or west, through the doors the player opens on the way.
using Reach = std::array<std::array<bool, sv::TOTALTILECOL>, sv::TOTALTILEROW>;
Reach reachFrom(const sv::TmxMap& m, const std::string& mapName, int y, int x);

// Indoors a person stands on a floor that is not 0, with no wall but an open
// or walk-through door, and no object.
bool indoorFree(int floor, int wall, int object);
// The interior door families: closed, open, and the doors that always let people through.
bool isInteriorDoor(int wall);
// The ids the home furniture layout writes.
bool isHomeFurniture(int object);

}  // namespace audit

/*
 * Holds interior maps to their written contracts, which say what must stand, stay free or be
 * reachable on which tiles. Control enters at checkInteriors, which reads a map's versions,
 * compares them with each other, parses the contract and hands both to the two checks. What counts
 * as walkable rests on indoorFree; reachFrom floods outward over such tiles, from the arrivals to
 * test the contract's places and from the getting-up tiles to test the seats. Findings are
 * collected as lines of text instead of ending the run, so one bad line or map does not hide the
 * next. The checks keep pointers to parsed entries, so a contract must stay unchanged while they
 * run.
 */
#include "audit/InteriorContract.h"

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include "world/GettingUp.h"

namespace fs = std::filesystem;

namespace audit {

namespace {

// Both ends count: inRange(532, 521, 532) is true.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A closed door's id plus 12 is its open one: 521 gives 533, 713 gives 725, 777 gives 789. The
// figure check in FigureCover.cpp adds that 12 to draw the door open, so these ranges and the ones
// in openDoor have to move together.
bool closedDoor(int w) { return inRange(w, 521, 532) || inRange(w, 713, 716) || inRange(w, 777, 780); }

// The first three ranges lie 12 above those of closedDoor. 917-919 have no closed partner there,
// since 905-907 are not in its list, so they count as doors in their open form alone.
bool openDoor(int w) {
  return inRange(w, 533, 544) || inRange(w, 725, 728) || inRange(w, 789, 792) || inRange(w, 917, 919);
}

// Doors the player opens on the way: the home doors they unlock, the paid
// doors a day pass opens. Every other closed door stays shut for the walk.
struct OpenableDoor {
  // The area's name as the table has it, not a version's file name, so a door listed here opens in
  // every version of the map.
  const char* map;
  // Row first, then column, as everywhere in these checks.
  int y, x;
};
// A door moved in its map has to be moved here too. With a stale position the flood stops at the
// closed door, and what lies behind it is reported as not reachable on foot.
constexpr OpenableDoor kOpenable[] = {
    {"BFlatOldA", 15, 8},  {"BApartment", 15, 8}, {"BCondo", 15, 8},  {"BTownHouseA", 26, 13},
    {"BFlatOldB", 15, 51}, {"BFlatOldB", 19, 51}, {"BChina1", 20, 1}, {"BChina1", 20, 31},
    {"BChina2", 25, 9},    {"BChina2", 25, 29},   {"BPark2", 4, 2},
};

// Compares the position alone; whether a closed door really stands there is for the caller to
// test, as reachFrom does.
bool openable(const std::string& map, int y, int x) {
  return std::any_of(std::begin(kOpenable), std::end(kOpenable),
                     [&](const OpenableDoor& d) { return map == d.map && d.y == y && d.x == x; });
}

// The three layers' ids on one tile; 0 means the layer has nothing there.
struct Cell {
  int floor, wall, object;
};

// Layer 0 is the floor, 1 the walls, 2 the objects. The tile must be on the grid, as nothing is
// tested here.
Cell cellOf(const sv::TmxMap& m, int y, int x) { return {m.layers[0][y][x], m.layers[1][y][x], m.layers[2][y][x]}; }

bool isFree(const Cell& c) { return indoorFree(c.floor, c.wall, c.object); }

std::string describe(const Cell& c) {
  return "floor " + std::to_string(c.floor) + ", wall " + std::to_string(c.wall) + ", object " +
         std::to_string(c.object);
}

std::string tileName(int y, int x) { return std::to_string(y) + "," + std::to_string(x); }

std::string rangeName(const InteriorEntry& e) {
  return e.low == e.high ? std::to_string(e.low) : std::to_string(e.low) + "-" + std::to_string(e.high);
}

bool onGrid(int y, int x) { return y >= 0 && y < sv::TOTALTILEROW && x >= 0 && x < sv::TOTALTILECOL; }

}  // namespace

// Where a person can walk from `start`, step by step north, east, south or
// west, through the doors the player can open.
Reach reachFrom(const sv::TmxMap& m, const std::string& mapName, int sy, int sx) {
  // Begins with no tile marked, which is also the answer when the start cannot be stood on.
  Reach seen{};
  // An openable closed door lets the walk through only with floor under it and no object on it. It
  // is marked as reached although isFree refuses it, which matters to callers that need a tile to
  // stand on.
  const auto passable = [&](int y, int x) {
    const Cell c = cellOf(m, y, x);
    if (isFree(c)) return true;
    return c.floor != 0 && c.object == 0 && closedDoor(c.wall) && openable(mapName, y, x);
  };
  // A blocked or off-grid start reaches nothing, not even itself, so a caller sees a result in
  // which every tile is unreached.
  if (!onGrid(sy, sx) || !passable(sy, sx)) return seen;
  std::deque<std::pair<int, int>> queue{{sy, sx}};
  // Tiles are marked when queued, not when taken out, so a tile with several reached neighbours
  // enters the queue once and the loop ends after at most one turn per grid tile.
  seen[sy][sx] = true;
  while (!queue.empty()) {
    const auto [y, x] = queue.front();
    queue.pop_front();
    // Row y - 1 is north. Diagonals are left out, so two free tiles that touch at a corner alone
    // are not joined.
    const std::pair<int, int> next[] = {{y - 1, x}, {y, x + 1}, {y + 1, x}, {y, x - 1}};
    for (const auto& [ny, nx] : next) {
      // The grid test has to come first, because both the lookup in seen and passable index with
      // these numbers.
      if (!onGrid(ny, nx) || seen[ny][nx] || !passable(ny, nx)) continue;
      seen[ny][nx] = true;
      queue.emplace_back(ny, nx);
    }
  }
  return seen;
}

namespace {

// All four bounds are inclusive.
struct Rect {
  int y0, y1, x0, x1;
  bool holds(int y, int x) const { return y >= y0 && y <= y1 && x >= x0 && x <= x1; }
  // Sharing a single row and column is enough: rows 0-4 and 4-8 over the same columns meet, rows
  // 0-4 and 5-8 do not.
  bool meets(const Rect& o) const { return y0 <= o.y1 && o.y0 <= y1 && x0 <= o.x1 && o.x0 <= x1; }
};

Rect boundsOf(const std::vector<std::pair<int, int>>& tiles) {
  // Starts inside out, with the low bounds past the grid and the high ones at -1, so the first
  // tile sets all four. With no tiles it stays that way and holds nothing.
  Rect r{sv::TOTALTILEROW, -1, sv::TOTALTILECOL, -1};
  for (const auto& [y, x] : tiles) {
    r.y0 = std::min(r.y0, y);
    r.y1 = std::max(r.y1, y);
    r.x0 = std::min(r.x0, x);
    r.x1 = std::max(r.x1, x);
  }
  return r;
}

// The result is the key of the versions maps. checkInteriors stores under it and the checks look
// up by it, so both sides must cut the name in the same way.
std::string versionOf(const std::string& file) { return file.substr(0, file.size() - 4); }  // without ".tmx"

// False means the file could not be opened. An empty file gives true and an empty text, which
// parses to a contract without entries, and then every building is reported as lacking its band,
// arrival and exit.
bool readText(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// Uses the form that fills an error code, so a missing path or an unreadable folder gives false
// instead of an exception.
bool isRegular(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

// The one meaning of "free" that the walks, the contract kinds and the figure check share. With
// floor 1 and no object, wall 533 (an open door) is free and wall 521 (the same door closed) is
// not; any object blocks, whatever its id.
bool indoorFree(int floor, int wall, int object) { return floor != 0 && (wall == 0 || openDoor(wall)) && object == 0; }

bool isInteriorDoor(int wall) { return closedDoor(wall) || openDoor(wall); }

// An object with one of these ids must be covered by an object entry of the contract wherever it
// stands, or checkInteriorContract reports it. An id added here therefore calls for entries in the
// contracts of the maps that hold it.
bool isHomeFurniture(int o) {
  return inRange(o, 1089, 1098) || o == 939 || o == 940 || o == 943 || o == 944 || o == 1047 || o == 1048 ||
         o == 1051 || o == 1023 || o == 1009 || o == 1010 || o == 956 || o == 1021 || o == 1022 || o == 958 ||
         inRange(o, 1114, 1117) || inRange(o, 1103, 1108) || inRange(o, 1121, 1133) || o == 1030 || o == 1031 ||
         o == 1007 || o == 1008 || o == 969 || o == 979 || o == 970 || inRange(o, 1139, 1141);
}

// Reads line by line: area, kind, tiles, then values. A line with a mistake adds to the errors and
// yields no entry, while the lines after it are still read, so the entries that do come out have
// the shape the checks count on.
InteriorContract parseInteriorContract(std::string_view text, const std::string& source, const AreaMap& map) {
  InteriorContract out;
  out.source = source;
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  std::string buildings;
  for (const std::string& b : map.areas) buildings += (buildings.empty() ? "" : ", ") + b;
  while (std::getline(in, raw)) {
    // Counted before blank lines are skipped, so the numbers in the messages match the text.
    ++line;
    const std::vector<std::string> w = contractWords(raw);
    if (w.empty()) continue;
    const auto fail = [&](const std::string& why) {
      out.errors.push_back(source + ":" + std::to_string(line) + ": " + why);
    };
    if (w.size() < 3) {
      fail("needs an area, a kind and tiles");
      continue;
    }
    // The area name is repeated on every line, which catches a line copied from another map's
    // contract.
    if (w[0] != map.name) {
      fail("names area '" + w[0] + "', this is the contract of " + map.name);
      continue;
    }
    InteriorEntry e;
    e.line = line;
    e.kind = w[1];
    std::vector<std::string> values;
    bool tilesOk = true;
    int groups = 0;
    // Sorts the remaining words into tiles and values by their form alone. The loop goes on after
    // a bad group, so one line can report several, and tilesOk drops the line afterwards.
    for (std::size_t k = 2; k < w.size(); ++k) {
      if (!isTileSpec(w[k])) {
        values.push_back(w[k]);
        continue;
      }
      ++groups;
      // Once a value has been seen, a later group of tiles is refused, even if it is well formed.
      if (!values.empty()) {
        fail("tiles '" + w[k] + "' after the values; the tiles come first");
        tilesOk = false;
      } else if (!parseTiles(w[k], e.tiles)) {
        fail("bad tiles '" + w[k] + "' (row 0-29, column 0-59)");
        tilesOk = false;
      }
    }
    if (!tilesOk) continue;
    if (e.tiles.empty()) {
      fail("names no tile");
      continue;
    }
    // What follows the tiles: B; N [B]; [N] B; or nothing.
    const bool needsBuilding = e.kind == "band" || e.kind == "arrive" || e.kind == "exit" || e.kind == "walk" ||
                               e.kind == "stand" || e.kind == "rise";
    // An exit is in both groups: its building is required and its id may be left out.
    const bool takesId = e.kind == "object" || e.kind == "wall" || e.kind == "floor" || e.kind == "exit";
    if (!needsBuilding && !takesId && e.kind != "blocked") {
      fail("unknown kind '" + e.kind + "' (band arrive exit walk stand rise object wall floor blocked)");
      continue;
    }
    // blocked: nothing; band arrive walk stand: B; exit: [N] B; object wall floor: N [B].
    const std::size_t wanted = e.kind == "blocked" ? 0 : takesId && values.size() == 2 ? 2 : 1;
    // Two values pass only for kinds that take an id. An object with three falls back to a wanted
    // count of 1 and fails, and so does a walk with two.
    if (values.size() != wanted) {
      const char* form = e.kind == "blocked" ? "no value"
                         : e.kind == "exit"  ? "[an id and] a building"
                         : needsBuilding     ? "a building"
                                             : "an id and, if the thing is used, a building";
      fail("'" + e.kind + "' takes " + form + " after its tiles");
      continue;
    }
    // boundsOf draws one box round all the tiles, so two separate groups would make the band cover
    // the tiles between them as well.
    if (e.kind == "band" && groups != 1) {
      fail("a band is one rectangle of tiles");
      continue;
    }
    // checkSeatRises reads tiles[0] as the seat and tiles[1] as the landing tile without testing
    // the size, so exactly two tiles must get through here, in this order.
    if (e.kind == "rise" && (groups != 2 || e.tiles.size() != 2)) {
      fail("a rise is the seat's tile, then the tile the player gets up onto");
      continue;
    }
    // For an exit with a single value that value is the building, so its id stays unset; object,
    // wall and floor have theirs first in any case.
    const bool idGiven = (e.kind == "exit" && values.size() == 2) || (takesId && e.kind != "exit");
    if (idGiven) {
      // A span may not start at 0, since 0 on a layer stands for an empty tile.
      if (!parseSpan(values[0], 1249, e.low, e.high) || e.low == 0) {
        fail("bad id '" + values[0] + "'");
        continue;
      }
      // Ids share one number line: floors 1-480, walls 481-928, objects 929-1248.
      const int first = e.kind == "object" ? 929 : e.kind == "wall" ? 481 : 1;
      const int last = e.kind == "object" ? 1248 : e.kind == "wall" ? 928 : 480;
      // An exit's span must lie wholly among the floors or wholly among the walls. 470-490 fails
      // both halves, and has to, because the checks later tell a wall exit from a floor exit by
      // its low end alone.
      const bool exitId = e.kind == "exit" && (e.high <= 480 || (e.low >= 481 && e.high <= 928));
      if (!exitId && (e.kind == "exit" || e.low < first || e.high > last)) {
        const char* what = e.kind == "exit"     ? "a floor or a wall"
                           : e.kind == "object" ? "an object"
                           : e.kind == "wall"   ? "a wall"
                                                : "a floor";
        fail("id " + values[0] + " is not " + what + " id");
        continue;
      }
      e.hasId = true;
    }
    // The building is the last value. An object, wall or floor with an id alone keeps an empty
    // building, which later means it belongs to no band and needs no way to it.
    if (needsBuilding || values.size() == 2) {
      e.building = values.back();
      if (std::find(map.areas.begin(), map.areas.end(), e.building) == map.areas.end()) {
        fail("'" + e.building + "' is not a building of " + map.name + " (" + buildings + ")");
        continue;
      }
    }
    out.entries.push_back(std::move(e));
  }
  return out;
}

// Works in two stages: first the contract against itself (required kinds, bands, positions), then
// its entries against the tiles of every version that was read. Problems are returned, while the
// counts go straight into the report.
std::vector<std::string> checkInteriorContract(const InteriorContract& contract, const AreaMap& map,
                                               const std::map<std::string, sv::TmxMap>& versions, Report& report) {
  std::vector<std::string> problems;
  const std::string& source = contract.source;
  const auto at = [&](const InteriorEntry& e) { return source + ":" + std::to_string(e.line) + ": "; };

  // The buildings' parts of the map, and what each building must have.
  std::map<std::string, std::vector<std::pair<Rect, int>>> bands;  // building -> (rectangle, line)
  std::map<std::string, std::vector<std::pair<int, int>>> arrivals;
  // A building's kinds are noted whichever line they come from, so the loop below can ask for the
  // required ones without searching the entries again.
  std::set<std::pair<std::string, std::string>> kinds;  // (building, kind)
  for (const InteriorEntry& e : contract.entries) {
    if (!e.building.empty()) kinds.emplace(e.building, e.kind);
    if (e.kind == "band") bands[e.building].push_back({boundsOf(e.tiles), e.line});
    if (e.kind == "arrive")
      for (const auto& t : e.tiles) arrivals[e.building].push_back(t);
  }
  for (const std::string& b : map.areas)
    for (const char* kind : {"band", "arrive", "exit"})
      if (!kinds.count({b, kind}))
        problems.push_back(source + ": " + b + " has no " + kind + " entry (every building of " + map.name +
                           " needs a band, an arrival and an exit)");
  // Compares different buildings only, and each pair once. Two bands of the same building may
  // overlap, as happens when an L-shaped flat is given as two rectangles.
  for (auto a = bands.begin(); a != bands.end(); ++a)
    for (auto b = std::next(a); b != bands.end(); ++b)
      for (const auto& [ra, la] : a->second)
        for (const auto& [rb, lb] : b->second)
          if (ra.meets(rb))
            problems.push_back(source + ":" + std::to_string(lb) + ": " + b->first + "'s band overlaps " + a->first +
                               "'s band of line " + std::to_string(la));
  for (const InteriorEntry& e : contract.entries) {
    // Entries without a building have no band to lie in, and the bands themselves define the area.
    if (e.building.empty() || e.kind == "band") continue;
    const auto& own = bands[e.building];
    if (own.empty()) continue;  // reported above
    for (const auto& tile : e.tiles) {
      const auto y = tile.first, x = tile.second;  // copies: the lambda below captures them
      // A tile has to lie in one of the building's bands, not in all of them. The loop stops at
      // the first tile outside, so an entry gives one line here however many of its tiles stray.
      if (std::none_of(own.begin(), own.end(), [&](const auto& r) { return r.first.holds(y, x); })) {
        problems.push_back(at(e) + e.kind + " " + tileName(y, x) + " lies outside " + e.building + "'s band");
        break;
      }
    }
  }

  // Where a door or a piece of home furniture may stand: the wall and object entries.
  std::map<std::pair<int, int>, std::vector<const InteriorEntry*>> placed;
  for (const InteriorEntry& e : contract.entries)
    if ((e.kind == "wall" || e.kind == "object") && e.hasId)
      for (const auto& t : e.tiles) placed[t].push_back(&e);
  // Kind and id must both fit on that very tile: an entry for wall 533-544 does not allow wall 521
  // there. The answer comes from the contract alone and is the same for every version.
  const auto allowedAt = [&](int y, int x, const char* kind, int id) {
    const auto p = placed.find({y, x});
    if (p == placed.end()) return false;
    return std::any_of(p->second.begin(), p->second.end(),
                       [&](const InteriorEntry* e) { return e->kind == kind && id >= e->low && id <= e->high; });
  };

  // Entries count once per contract, but tiles count again for every version below.
  report.interiorEntries += static_cast<int>(contract.entries.size());
  for (const std::string& file : map.files) {
    const std::string version = versionOf(file);
    const auto it = versions.find(version);
    if (it == versions.end()) continue;
    const sv::TmxMap& m = it->second;
    // Reach from every arrival of every building, once per version.
    std::map<std::pair<int, int>, Reach> reach;
    // Two buildings may name the same arrival tile; the key is the tile, so its flood runs once.
    for (const auto& [b, tiles] : arrivals)
      for (const auto& t : tiles)
        if (!reach.count(t)) reach.emplace(t, reachFrom(m, map.name, t.first, t.second));
    // Every arrival of the building that is free floor must reach the place, and the first that
    // does not is named in the returned text. Empty means no complaint. That is also the answer
    // for a building without arrivals, whose lack is reported further up.
    const auto unreached = [&](const InteriorEntry& e, const std::function<bool(const Reach&)>& reaches) {
      for (const auto& a : arrivals[e.building])  // an arrival that is not free floor is reported itself
        if (isFree(cellOf(m, a.first, a.second)) && !reaches(reach.at(a)))
          return " from " + e.building + "'s arrival " + tileName(a.first, a.second);
      return std::string();
    };
    for (const InteriorEntry& e : contract.entries) {
      if (e.kind == "band") continue;
      for (const auto& tile : e.tiles) {
        const auto y = tile.first, x = tile.second;  // copies: the lambdas below capture them
        ++report.interiorTiles;
        const Cell c = cellOf(m, y, x);
        const auto inRangeOf = [&](int id) { return id >= e.low && id <= e.high; };
        std::string why;
        const auto reachable = [&](const Reach& r) { return r[y][x]; };
        // For things that are used from beside them. The neighbour must be free as well as
        // reached, because a flood also marks closed doors the player can open, and those are no
        // place to stand.
        const auto reachableSide = [&](const Reach& r) {
          const std::pair<int, int> sides[] = {{y - 1, x}, {y, x + 1}, {y + 1, x}, {y, x - 1}};
          return std::any_of(std::begin(sides), std::end(sides), [&](const auto& s) {
            return onGrid(s.first, s.second) && isFree(cellOf(m, s.first, s.second)) && r[s.first][s.second];
          });
        };
        // No walk is asked of these two: an arrival is where the walks start, and a stand entry
        // promises no more than free floor.
        if (e.kind == "arrive" || e.kind == "stand") {
          if (!isFree(c)) why = "is not free floor";
        } else if (e.kind == "walk") {
          if (!isFree(c))
            why = "is not free floor";
          else if (const std::string from = unreached(e, reachable); !from.empty())
            why = "cannot be reached on foot" + from;
        } else if (e.kind == "exit" && e.hasId && e.low >= 481) {
          // The tile of a wall exit need not be walkable, so the walk has to end on one of its
          // four sides.
          if (!inRangeOf(c.wall))
            why = "has not the way out, wall " + rangeName(e);
          else if (const std::string from = unreached(e, reachableSide); !from.empty())
            why = "has no free floor beside it that can be reached on foot" + from;
        } else if (e.kind == "exit") {
          // An exit without an id must be floor 15; one with an id brings its own span. Unlike a
          // wall exit, the player steps onto this tile, so the tile itself must be free and
          // reached.
          const int low = e.hasId ? e.low : 15, high = e.hasId ? e.high : 15;
          if (c.floor < low || c.floor > high)
            why = "is not exit floor " + (e.hasId ? rangeName(e) : std::string("15"));
          else if (!isFree(c))
            why = "is not free of walls and objects";
          else if (const std::string from = unreached(e, reachable); !from.empty())
            why = "cannot be reached on foot" + from;
        } else if (e.kind == "object") {
          // Naming a building says the object is used, and that is what adds the walk to it. With
          // an id alone its presence is enough.
          if (!inRangeOf(c.object))
            why = "has not object " + rangeName(e);
          else if (!e.building.empty())
            if (const std::string from = unreached(e, reachableSide); !from.empty())
              why = "has no free floor beside it that can be reached on foot" + from;
        } else if (e.kind == "wall") {
          if (!inRangeOf(c.wall)) why = "has not wall " + rangeName(e);
        } else if (e.kind == "floor") {
          if (!inRangeOf(c.floor)) why = "has not floor " + rangeName(e);
        } else if (e.kind == "blocked") {
          // Met by anything that is not free: a wall, an object, a closed door or a tile without
          // floor.
          if (isFree(c)) why = "can be stood on";
        }
        if (!why.empty())
          problems.push_back(at(e) + e.kind + " " + version + " " + tileName(y, x) + " " + why + " (" + describe(c) +
                             ")");
      }
    }
    // A door opens, and furniture is used, only where a rule looks for it.
    for (int y = 0; y < sv::TOTALTILEROW; ++y)
      for (int x = 0; x < sv::TOTALTILECOL; ++x) {
        // The reverse direction: the entries above ask whether the map has what the contract
        // names, this asks whether the contract names the doors and home furniture the map has.
        const Cell c = cellOf(m, y, x);
        if (isInteriorDoor(c.wall) && !allowedAt(y, x, "wall", c.wall))
          problems.push_back(source + ": tmx/" + file + " " + tileName(y, x) + " holds wall " + std::to_string(c.wall) +
                             ", a door the contract does not place there");
        if (isHomeFurniture(c.object) && !allowedAt(y, x, "object", c.object))
          problems.push_back(source + ": tmx/" + file + " " + tileName(y, x) + " holds object " +
                             std::to_string(c.object) + ", home furniture the contract does not place there");
      }
  }
  return problems;
}

// Matches seats and rise entries both ways in every version: a seat needs a rise, and a rise needs
// a seat, a landing tile the game agrees with and, if the seat can be sat on, a way out from
// there.
std::vector<std::string> checkSeatRises(const InteriorContract& contract, const AreaMap& map,
                                        const std::map<std::string, sv::TmxMap>& versions) {
  std::vector<std::string> problems;
  const std::string& source = contract.source;
  const auto at = [&](const InteriorEntry& e) { return source + ":" + std::to_string(e.line) + ": "; };
  std::map<std::pair<int, int>, const InteriorEntry*> rises;  // by the seat's tile
  std::map<std::string, std::vector<const InteriorEntry*>> exits;  // by building
  std::map<std::string, std::vector<std::pair<int, int>>> arrivals;
  for (const InteriorEntry& e : contract.entries) {
    if (e.kind == "exit") exits[e.building].push_back(&e);
    if (e.kind == "arrive") arrivals[e.building].insert(arrivals[e.building].end(), e.tiles.begin(), e.tiles.end());
    if (e.kind != "rise") continue;
    // The first rise of a seat is kept and a second is only reported, so the checks below use the
    // earlier line.
    const auto [it, fresh] = rises.emplace(e.tiles[0], &e);
    if (!fresh)
      problems.push_back(at(e) + "rise " + tileName(e.tiles[0].first, e.tiles[0].second) +
                         ": the seat has its rise on line " + std::to_string(it->second->line) + " already");
  }
  for (const std::string& file : map.files) {
    const std::string version = versionOf(file);
    const auto found = versions.find(version);
    if (found == versions.end()) continue;
    const sv::TmxMap& m = found->second;
    std::map<std::pair<int, int>, Reach> fromArrival;
    for (const auto& [b, tiles] : arrivals)
      for (const auto& t : tiles)
        if (!fromArrival.count(t)) fromArrival.emplace(t, reachFrom(m, map.name, t.first, t.second));
    // A seat the player can sit on: one of the eight tiles round it is reached from an arrival.
    const auto sitOn = [&](const std::string& building, int y, int x) {
      // Diagonal neighbours count here, unlike in the walks. An arrival that is blocked has an
      // empty flood and so never makes a seat usable.
      for (const auto& a : arrivals[building])
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if ((dy || dx) && onGrid(y + dy, x + dx) && fromArrival.at(a)[y + dy][x + dx]) return true;
      return false;
    };
    // Every seat says where the player gets up from it.
    for (int y = 0; y < sv::TOTALTILEROW; ++y)
      for (int x = 0; x < sv::TOTALTILECOL; ++x) {
        const Cell c = cellOf(m, y, x);
        if (sv::isSeatObject(c.object) && !rises.count({y, x}))
          problems.push_back(source + ": tmx/" + file + " " + tileName(y, x) + " holds seat " +
                             std::to_string(c.object) + ", which has no rise entry (the tile the player gets up onto)");
      }
    for (const auto& [seat, e] : rises) {
      const auto [sy, sx] = seat;
      const auto [ry, rx] = e->tiles[1];
      const Cell c = cellOf(m, sy, sx);
      std::string why;
      if (!sv::isSeatObject(c.object)) {
        why = "is not a seat (" + describe(c) + ")";
      } else {
        // The side the seat faces goes into the search for a landing tile.
        const int side = sv::seatFacesSouth(c.object) ? sv::SOUTH : sv::NORTH;
        // Asks the game's own rule, with the same test for free tiles as the checks, so the
        // contract's landing tile is compared with where the player will really end up.
        const sv::GettingUpTile game =
            sv::gettingUpTile(sy, sx, side, [&](int y, int x) { return isFree(cellOf(m, y, x)); });
        const Reach reach = reachFrom(m, map.name, ry, rx);
        // Any tile of an exit will do. A floor exit must be reached itself, a wall exit through
        // one of its four neighbours.
        const auto reached = [&](const InteriorEntry* exit) {
          return std::any_of(exit->tiles.begin(), exit->tiles.end(), [&](const auto& t) {
            if (!(exit->hasId && exit->low >= 481)) return reach[t.first][t.second];
            const std::pair<int, int> sides[] = {{t.first - 1, t.second}, {t.first, t.second + 1},
                                                 {t.first + 1, t.second}, {t.first, t.second - 1}};
            return std::any_of(std::begin(sides), std::end(sides), [&](const auto& n) {
              return onGrid(n.first, n.second) && reach[n.first][n.second];
            });
          });
        };
        const auto& ways = exits[e->building];
        // Tested in this order so that the message names the first cause: a blocked landing tile,
        // then a disagreement with the game, then no way out. A seat no arrival can reach is
        // spared the last test, since nobody can be stranded by it.
        if (!isFree(cellOf(m, ry, rx)))
          why = "gets up onto " + tileName(ry, rx) + ", which is not free floor (" + describe(cellOf(m, ry, rx)) + ")";
        else if (!game.found || game.y != ry || game.x != rx)
          why = "gets up onto " + tileName(ry, rx) + ", but the game gets up " +
                (game.found ? "onto " + tileName(game.y, game.x) : std::string("nowhere beside it"));
        else if (sitOn(e->building, sy, sx) && std::none_of(ways.begin(), ways.end(), reached))
          why = "gets up onto " + tileName(ry, rx) + ", from where no exit of " + e->building + " is reached on foot";
      }
      if (!why.empty()) problems.push_back(at(*e) + "rise " + version + " " + tileName(sy, sx) + " " + why);
    }
  }
  return problems;
}

// Compares two versions tile by tile. A map with any other number of files, or with a version that
// did not read, is passed over without a message.
std::vector<std::string> checkDayAndDark(const AreaMap& map, const std::map<std::string, sv::TmxMap>& versions) {
  std::vector<std::string> problems;
  if (map.files.size() != 2) return problems;
  const auto day = versions.find(versionOf(map.files[0]));
  const auto dark = versions.find(versionOf(map.files[1]));
  if (day == versions.end() || dark == versions.end()) return problems;
  int differing = 0;
  std::string first;
  for (int y = 0; y < sv::TOTALTILEROW; ++y)
    for (int x = 0; x < sv::TOTALTILECOL; ++x) {
      const Cell a = cellOf(day->second, y, x), b = cellOf(dark->second, y, x);
      // Only walkability is compared, so different ids are fine as long as both tiles are free or
      // both are blocked. A door open in one version and closed in the other does count.
      if (isFree(a) == isFree(b)) continue;
      // The scan goes row by row from the north, so the tile kept for the message is the
      // northernmost, and the westernmost in its row. The others are only counted, which keeps it
      // to one line per map.
      if (differing++ == 0)
        first =
            tileName(y, x) + " (" + map.files[0] + ": " + describe(a) + "; " + map.files[1] + ": " + describe(b) + ")";
    }
  if (differing > 0)
    problems.push_back("interior map " + map.name + ": Day and Dark block " + std::to_string(differing) +
                       " cell(s) differently, first " + first);
  return problems;
}

void checkInteriors(const fs::path& assets, const AreaTable& areas, Report& report) {
  std::set<std::string> known;
  for (const AreaMap& map : areas) {
    if (!map.interior) continue;
    // Noted before anything can skip the map, so a contract is recognised by the search at the end
    // even if its map files do not read.
    known.insert(map.name);
    std::map<std::string, sv::TmxMap> versions;
    for (const std::string& file : map.files) {
      sv::TmxMap m;
      std::string error;
      // A file that does not read is reported with the map files.
      if (isRegular(assets / "tmx" / file) && sv::readTmxFile((assets / "tmx" / file).string(), m, error))
        versions.emplace(versionOf(file), m);
    }
    // Runs before the contract is read, because a map without one is skipped below and its
    // versions should be compared all the same.
    for (std::string& p : checkDayAndDark(map, versions)) report.problems.push_back(std::move(p));
    const std::string source = "maps/" + map.name + ".contract";
    std::string text;
    if (!readText(assets / source, text)) {
      // Until its blueprint lands the map is still to come (its files are
      // reported missing); from then on its contract is required.
      if (isRegular(assets / "maps" / (map.name + ".txt")))
        report.problems.push_back("interior map " + map.name + " has no contract " + source + " (its blueprint maps/" +
                                  map.name + ".txt is there)");
      continue;
    }
    ++report.interiorContracts;
    const InteriorContract contract = parseInteriorContract(text, source, map);
    // Errors do not stop the checks; the entries that parsed still run. One bad arrive line can
    // therefore show up twice, as its own error and as a building without an arrival.
    for (const std::string& e : contract.errors) report.problems.push_back(e);
    for (std::string& p : checkInteriorContract(contract, map, versions, report))
      report.problems.push_back(std::move(p));
    for (std::string& p : checkSeatRises(contract, map, versions)) report.problems.push_back(std::move(p));
  }
  // A contract no interior of the table asks for is a typing slip in its name.
  std::error_code ec;
  // If the folder cannot be opened, the error code makes the loop run zero times instead of
  // throwing.
  for (const auto& entry : fs::directory_iterator(assets / "maps", ec)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".contract") continue;
    // The name without its extension must match an interior's exactly, so "BCondo.contract" is
    // looked up as "BCondo".
    if (!known.count(p.stem().string()))
      report.problems.push_back("maps/" + p.filename().string() + ": " + p.stem().string() +
                                " is not an interior map of the area table");
  }
}

}  // namespace audit

/*
 * Compares a fixed table of finder offers, and the tiles named in the district contract, with the
 * tile maps on disk, and returns a message per problem. For an offer, checkOffers picks the maps
 * to look in, takes the ways in from their contracts, floods the walkable tiles from there and
 * looks for a matching tile with a reached side. Street and indoor maps share this path but differ
 * in walking rules and in the contract that supplies the ways in. checkStreetSpots reuses the
 * street half. Only the constant tables outlive a call.
 */
#include "audit/OfferCheck.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "audit/InteriorContract.h"

namespace fs = std::filesystem;

namespace audit {

namespace {

// The trailing -1, -1 leaves the offer without a tile of its own, so takes() matches it by layer
// and id range. An empty `areas` means one fitting map is enough; a filled one makes checkOffers
// look for it in each named area.
Offer street(const char* row, Layer layer, int low, int high, std::vector<std::string> areas = {},
             const char* cue = "") {
  return Offer{true, row, layer, low, high, std::move(areas), cue, -1, -1};
}
Offer inside(const char* row, Layer layer, int low, int high, std::vector<std::string> areas = {},
             const char* cue = "") {
  return Offer{false, row, layer, low, high, std::move(areas), cue, -1, -1};
}
// A closed door that opens a talk when its hour and the story agree.
Offer storyDoor(const char* area, int y, int x, const char* talk) {
  // With y and x set, takes() goes by the position and isInteriorDoor, and idName by the position,
  // so the id range here does not decide a match.
  return Offer{false, "closed door", Layer::Wall, 521, 919, {area}, talk, y, x};
}

}  // namespace

const std::vector<Offer>& finderOffers() {
  // Rows with the same name and no areas are alternatives: one "basin" id standing in one map
  // satisfies all four basin rows. Rows with areas are judged one by one, so "work desk of a firm"
  // must be found in each firm named, while its 1176 row, which names none, is held on its own.
  static const std::vector<Offer> offers = {
      // The street finder.
      street("fishing water", Layer::Floor, 145, 146),
      street("fuel pump", Layer::Wall, 499, 500),
      street("food stall", Layer::Object, 1137, 1155),
      street("forage spot", Layer::Object, 1007, 1007),
      street("bus stop", Layer::Object, 1010, 1011),
      street("free bench", Layer::Object, 1012, 1013),
      // An information board opens its district's scene; Suburban and Downtown have none.
      street("notice board", Layer::Object, 1085, 1086, {"SVSTAR"}, "sStar"),
      street("notice board", Layer::Object, 1085, 1086, {"SVOLD"}, "sOld"),
      street("notice board", Layer::Object, 1085, 1086, {"SVCOVE"}, "sCove"),
      street("notice board", Layer::Object, 1085, 1086, {"SVPARK"}, "sPark"),
      street("notice board", Layer::Object, 1085, 1086, {"SVFOREST"}, "sForest"),
      street("notice board", Layer::Object, 1085, 1086, {"SVMETRO"}, "sMetro"),
      street("notice board", Layer::Object, 1085, 1086, {"SVPORT"}, "sPort"),
      street("campfire spot", Layer::Object, 1200, 1200),
      street("the ferry", Layer::Object, 1202, 1203),

      // The indoor finder.
      inside("museum notice wall", Layer::Wall, 878, 878, {"UMUSEUM"}, "sOrder1"),
      inside("museum notice wall", Layer::Wall, 879, 879, {"UMUSEUM"}, "sOrder2"),
      inside("museum notice wall", Layer::Wall, 895, 895, {"UMUSEUM"}, "sOrder3"),
      inside("museum notice wall", Layer::Wall, 896, 896, {"UMUSEUM"}, "sOrder4"),
      storyDoor("BAPARTMENT", 15, 48, "Ned's late talk at his door"),
      storyDoor("BAPARTMENT", 19, 48, "Sarah's evening talk at her door"),
      storyDoor("BTOWNHOUSEA", 26, 16, "Madam Luz's evening talk at her door"),
      storyDoor("BFLATOLDB", 15, 51, "the partner's call and the wealth messages at the office door"),
      inside("seat", Layer::Object, 929, 952),
      inside("fridge", Layer::Object, 1007, 1008),
      inside("reading desk", Layer::Object, 1009, 1012),
      inside("reading desk", Layer::Object, 1015, 1016),
      inside("counter", Layer::Object, 1017, 1018),
      inside("work desk", Layer::Object, 1019, 1019),
      inside("service counter or senior desk", Layer::Object, 1020, 1020),
      inside("game computer", Layer::Object, 1021, 1021, {"BINTERNETCAFE"}),
      inside("easel", Layer::Object, 1023, 1023),
      // The job board: where a player looks for side jobs.
      inside("notice board", Layer::Object, 1027, 1028,
             {"BFASTFOODSTAR", "BFASTFOODOLD", "BFASTFOODPARK", "BFASTFOODMETRO", "BINTERNETCAFE", "BCITYHALL"}),
      inside("basin", Layer::Object, 1031, 1031),
      inside("basin", Layer::Object, 1033, 1033),
      inside("basin", Layer::Object, 1039, 1042),
      inside("basin", Layer::Object, 1131, 1131),
      inside("exercise machine", Layer::Object, 1048, 1053, {"BGYMCLUB"}),
      inside("trash bin", Layer::Object, 1066, 1066),
      inside("mushroom spot", Layer::Object, 1068, 1068),
      inside("furniture catalogue", Layer::Object, 1087, 1087),
      inside("bed", Layer::Object, 1102, 1102),
      inside("bed", Layer::Object, 1104, 1104),
      inside("bed", Layer::Object, 1107, 1107),
      inside("bed", Layer::Object, 1111, 1111),
      inside("massage bed", Layer::Object, 1118, 1118, {"BSPA"}),
      // The shared kitchen of flat block B; the homes' kitchens are their furniture.
      inside("stove unit", Layer::Object, 1123, 1123, {"BFLATOLDB"}),
      inside("shower or bath", Layer::Object, 1139, 1143),
      inside("garden bed", Layer::Object, 1144, 1147),
      inside("venue counter", Layer::Object, 1149, 1149,
             {"BFASTFOODSTAR", "BBISTRO", "BFASTFOODOLD", "BDINER", "BFASTFOODPARK", "BFASTFOODMETRO", "BSUSHI",
              "BCAKESHOP", "B24HOURSHOP", "BBAR", "BDANCECLUB", "BSPA", "BYOGACLUB", "BGYMCLUB", "BINTERNETCAFE"}),
      inside("food counter", Layer::Object, 1154, 1154, {"BHYPERMARKET"}),
      inside("work desk of a firm", Layer::Object, 1169, 1169, {"BADAGENCY", "BLAWFIRM"}),
      inside("work desk of a firm", Layer::Object, 1173, 1173, {"BFASHIONFIRM"}),
      inside("work desk of a firm", Layer::Object, 1176, 1176),
      inside("meeting table", Layer::Object, 1179, 1180),
      inside("ticket or clerk's counter", Layer::Object, 1189, 1189,
             {"BCINEMA", "BTHEATRE", "BADAGENCY", "BLAWFIRM", "BMODELAGENCY", "BFASHIONFIRM", "BBANK"}),
      inside("clothes counter", Layer::Object, 1191, 1191, {"BSHOESHOP", "BCLOTHSHOP"}),
      inside("shop counter", Layer::Object, 1195, 1195, {"BJEWELLERY", "BBOUTIQUE", "BCOSMETIC", "BPAWNSHOP"}),
      inside("exercise mat", Layer::Object, 1047, 1047),
  };
  return offers;
}

const std::vector<UnplacedRow>& unplacedFinderRows() {
  // These rows carry a reason in place of ids. A name may also stand among the offers when part of
  // the row can be checked: "stove unit" is held to 1123 in BFLATOLDB there, and is listed here
  // for the homes.
  static const std::vector<UnplacedRow> rows = {
      {true, "bare ground", "free ground: nothing stands there"},
      {true, "door of the first shops", "the district contract places every door"},
      {true, "door of the old town, the cove and the clubs", "the district contract places every door"},
      {true, "door of the schools, homes and offices", "the district contract places every door"},
      {true, "the museum's entrance", "the district contract places every door"},
      {true, "the high school", "a front that is only named: it offers nothing"},
      {true, "parked scooter", "written where the player parks"},
      {true, "parked small car", "written where the player parks"},
      {true, "parked sedan", "written where the player parks"},
      {true, "parked luxury car", "written where the player parks"},
      {true, "soup kitchen", "written in the evening when the district is entered"},
      {true, "someone the player knows", "a person, not a tile id"},
      {true, "anyone else", "a person, not a tile id"},
      {false, "exit floor", "the interior contracts place every exit"},
      {false, "bare floor", "free floor: nothing stands there"},
      {false, "closed door",
       "a row of tiles: the story doors are held to theirs here, the homes' doors by the contracts"},
      {false, "open door", "only a way through, or a home's own door, which the interior contracts place"},
      {false, "museum way out", "the museum's contract places its ways out"},
      {false, "blocking object", "in the way: it offers nothing"},
      {false, "television screen", "written by the home's furniture, where the player puts a set"},
      {false, "dresser", "written by the home's furniture"},
      {false, "stove unit", "the homes' kitchens are written by their furniture; flat block B's is held to its map"},
      {false, "character", "a person, not a tile id"},
      {false, "bystander", "a person, not a tile id"},
  };
  return rows;
}

std::string idName(const Offer& o) {
  const char* layer = o.layer == Layer::Floor ? "floor " : o.layer == Layer::Wall ? "wall " : "object ";
  // The position is asked for first, because a story door's id range would say nothing about which
  // door is meant; the result reads "the door at 15,48".
  if (o.y >= 0) return std::string("the door at ") + std::to_string(o.y) + "," + std::to_string(o.x);
  return layer + (o.low == o.high ? std::to_string(o.low) : std::to_string(o.low) + "-" + std::to_string(o.high));
}

namespace {

bool isRegular(const fs::path& path) {
  // The error_code overload reports a failure as false instead of throwing, so a missing path
  // simply counts as no file.
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string readAll(const fs::path& path) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened yields an empty string
  // and no error, so the parsers then get empty text.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Tile = std::pair<int, int>;

// Where a way into the map meets it, and the part of the map an area keeps to.
struct Ways {
  // Start tiles of the flood, as (row, column). With none, nothing is reached and no offer on the
  // map can pass.
  std::vector<Tile> in;
  std::vector<std::pair<Tile, Tile>> bands;  // (top left, bottom right); none: the whole map
};

// Both corners belong to the band: one from (10,5) to (20,30) takes in row 20 and column 30.
// Several bands are joined, so lying in one is enough.
bool inBands(const Ways& w, int y, int x) {
  if (w.bands.empty()) return true;
  return std::any_of(w.bands.begin(), w.bands.end(), [&](const auto& b) {
    return y >= b.first.first && y <= b.second.first && x >= b.first.second && x <= b.second.second;
  });
}

// A district's ways in: the tiles below its doors and the places the buses,
// taxis and the map screen stop at, as its contract names them.
Ways districtWays(const Contract& contract, const std::string& mapName) {
  Ways w;
  for (const ContractEntry& e : contract.entries) {
    if (e.area != mapName || e.tiles.empty()) continue;
    // The player stands one row below a door, not on it: a door at 10,20 gives the way in 11,20.
    // Just the first tile of a door or sector entry is used.
    if (e.kind == "door") w.in.emplace_back(e.tiles.front().first + 1, e.tiles.front().second);
    if (e.kind == "sector") w.in.push_back(e.tiles.front());
  }
  return w;
}

// A building's ways in and its band, from its map's contract; with no
// building named, every arrival of the map.
Ways buildingWays(const InteriorContract& contract, const std::string& building) {
  Ways w;
  for (const InteriorEntry& e : contract.entries) {
    // Several buildings can share one map. Entries of the others are passed over, so that a player
    // is not taken to arrive through a neighbour's entrance.
    if (!building.empty() && e.building != building) continue;
    if (e.kind == "arrive") w.in.insert(w.in.end(), e.tiles.begin(), e.tiles.end());
    // The band counts only for a named building; without one the whole map is searched. Its first
    // tile must be the top left and its last the bottom right, since inBands compares them in that
    // order and would match nothing if they were swapped.
    if (e.kind == "band" && !building.empty()) {
      const auto [top, left] = e.tiles.front();
      const auto [bottom, right] = e.tiles.back();
      w.bands.push_back({{top, left}, {bottom, right}});
    }
  }
  return w;
}

// Layers 0, 1 and 2 are floor, wall and object, the same order takes() uses. Outdoors, a nonzero
// wall or object blocks the tile.
bool streetFree(const sv::TmxMap& m, int y, int x) {
  return outdoorFloorWalkable(m.layers[0][y][x]) && m.layers[1][y][x] == 0 && m.layers[2][y][x] == 0;
}

// Breadth-first flood from all starts at once. A start that is not free is dropped, so a blocked
// way in adds nothing to the result.
Reach streetReach(const sv::TmxMap& m, const std::vector<Tile>& from) {
  Reach seen{};
  std::deque<Tile> queue;
  for (const auto& [y, x] : from)
    if (streetFree(m, y, x) && !seen[y][x]) {
      seen[y][x] = true;
      queue.emplace_back(y, x);
    }
  while (!queue.empty()) {
    // The tile is copied out, as pop_front destroys the element that front() refers to.
    const auto [y, x] = queue.front();
    queue.pop_front();
    for (const auto& [ny, nx] : {Tile{y - 1, x}, Tile{y, x + 1}, Tile{y + 1, x}, Tile{y, x - 1}}) {
      // The bounds are tested before seen[ny][nx] is read; the order of these conditions keeps the
      // index on the map.
      if (ny < 0 || ny >= sv::TOTALTILEROW || nx < 0 || nx >= sv::TOTALTILECOL || seen[ny][nx]) continue;
      if (!streetFree(m, ny, nx)) continue;
      // Marked when queued rather than when taken out, so a tile next to several reached ones
      // enters the queue once.
      seen[ny][nx] = true;
      queue.emplace_back(ny, nx);
    }
  }
  return seen;
}

// reachFrom takes a single start and applies the map's own door rules, so each arrival gets its
// own flood and the results are joined: a tile reached from one arrival counts as reached.
Reach indoorReach(const sv::TmxMap& m, const std::string& mapName, const std::vector<Tile>& from) {
  Reach all{};
  for (const auto& [y, x] : from) {
    const Reach r = reachFrom(m, mapName, y, x);
    for (int ry = 0; ry < sv::TOTALTILEROW; ++ry)
      for (int rx = 0; rx < sv::TOTALTILECOL; ++rx) all[ry][rx] = all[ry][rx] || r[ry][rx];
  }
  return all;
}

// A story door must be an interior door at exactly its tile; another wall there does not match.
// Other offers match an id with both ends included, so 1027-1028 takes 1027 and 1028.
bool takes(const Offer& o, const sv::TmxMap& m, int y, int x) {
  const int layer = o.layer == Layer::Floor ? 0 : o.layer == Layer::Wall ? 1 : 2;
  const int id = m.layers[layer][y][x];
  if (o.y >= 0) return y == o.y && x == o.x && isInteriorDoor(id);
  return id >= o.low && id <= o.high;
}

// Whether a tile of the offer in `m` (within the ways' bands) has a free side
// the player walks to.
bool standsReachable(const Offer& o, const sv::TmxMap& m, const Reach& reach, const Ways& ways, bool outdoors) {
  for (int y = 0; y < sv::TOTALTILEROW; ++y)
    for (int x = 0; x < sv::TOTALTILECOL; ++x) {
      // The band limits where the offer's tile may stand. The side the player stands on is not
      // held to it.
      if (!inBands(ways, y, x) || !takes(o, m, y, x)) continue;
      // The offer's own tile need not be walkable, as a counter or a wall notice blocks it; one of
      // its four direct neighbours has to be reached. Diagonals do not count.
      for (const auto& [sy, sx] : {Tile{y - 1, x}, Tile{y, x + 1}, Tile{y + 1, x}, Tile{y, x - 1}}) {
        if (sy < 0 || sy >= sv::TOTALTILEROW || sx < 0 || sx >= sv::TOTALTILECOL || !reach[sy][sx]) continue;
        // Indoors the reach leads through doors the player opens, while indoorFree accepts just
        // open or walk-through ones, so the side is tested again as a place to stand. Outdoors
        // streetReach has already marked free tiles alone.
        const bool free = outdoors ? streetFree(m, sy, sx)
                                   : indoorFree(m.layers[0][sy][sx], m.layers[1][sy][sx], m.layers[2][sy][sx]);
        if (free) return true;
      }
    }
  return false;
}

}  // namespace

std::vector<std::string> checkOffers(const fs::path& assets, const AreaTable& areas, const std::vector<Offer>& offers,
                                     int& filesFound) {
  std::vector<std::string> problems;
  filesFound = 0;
  std::map<std::string, sv::TmxMap> versions;  // by file name; a file that does not read is reported elsewhere
  // Reads a map on first request and keeps it, since many offers look at the same files. The
  // pointer stays valid while further maps are added, because std::map does not move its elements.
  // A failed read gives null and is not remembered, so it is tried again next time.
  const auto version = [&](const std::string& file) -> const sv::TmxMap* {
    auto it = versions.find(file);
    if (it == versions.end()) {
      sv::TmxMap m;
      std::string error;
      if (!isRegular(assets / "tmx" / file) || !sv::readTmxFile((assets / "tmx" / file).string(), m, error))
        return nullptr;
      it = versions.emplace(file, std::move(m)).first;
    }
    return &it->second;
  };
  const Contract district = parseContract(readAll(assets / "maps" / "contract.list"), "maps/contract.list");
  std::map<std::string, InteriorContract> interiors;
  // An entry is made for each interior map, even when its contract file is absent, so the later
  // lookup by map name finds one already there.
  for (const AreaMap& map : areas)
    if (map.interior)
      interiors.emplace(map.name, parseInteriorContract(readAll(assets / "maps" / (map.name + ".contract")),
                                                        "maps/" + map.name + ".contract", map));

  // A row offered in any area stands where one of its ids stands: (found, ids) by row.
  std::map<std::pair<bool, std::string>, std::pair<bool, std::string>> anyArea;
  for (const Offer& o : offers) {
    const std::string finder = o.outdoors ? "the street finder's" : "the indoor finder's";
    const std::string what = finder + " \"" + o.row + "\" (" + idName(o) + (o.cue.empty() ? "" : ", " + o.cue) + ")";
    // The maps and the area of each that the offer is looked for in.
    std::vector<std::pair<const AreaMap*, std::string>> places;
    for (const AreaMap& map : areas) {
      // The flags have opposite senses: a street offer skips interior maps, an indoor one skips
      // the districts.
      if (map.interior == o.outdoors) continue;
      if (o.areas.empty()) {
        places.emplace_back(&map, std::string());
        continue;
      }
      // A map holding several of the named areas is listed once per area, so each is searched with
      // its own ways in and band.
      for (const std::string& a : o.areas)
        if (std::find(map.areas.begin(), map.areas.end(), a) != map.areas.end()) places.emplace_back(&map, a);
    }
    // Areas are struck off once found or reported as lacking. What is left had no map, or none of
    // its problems could be tied to a file that was read.
    std::set<std::string> missingAreas(o.areas.begin(), o.areas.end());
    bool anywhere = false;
    for (const auto& [map, area] : places) {
      const Ways ways = o.outdoors ? districtWays(district, map->name) : buildingWays(interiors[map->name], area);
      // The offer must stand in all versions of the map. A map without files starts as false, or
      // it would pass with nothing looked at.
      bool inEvery = !map->files.empty();
      std::string lacking;
      for (const std::string& file : map->files) {
        const sv::TmxMap* m = version(file);
        if (!m) {
          // An unread file prevents a pass but is not put in `lacking`, so no message claims the
          // offer is absent from a map nobody could look at.
          inEvery = false;
          continue;
        }
        // The flood is made anew for each file, as the versions may block different tiles.
        const Reach reach = o.outdoors ? streetReach(*m, ways.in) : indoorReach(*m, map->name, ways.in);
        if (standsReachable(o, *m, reach, ways, o.outdoors)) {
          // Counted per offer, place and file: a file in which ten offers are found adds ten.
          ++filesFound;
          continue;
        }
        inEvery = false;
        lacking += (lacking.empty() ? "" : ", ") + ("tmx/" + file);
      }
      if (area.empty()) {
        // One map with this id in all its versions is enough. Two ids do not make up for each
        // other: a bed 1102 in one version and 1104 in the other passes neither row.
        anywhere = anywhere || inEvery;
        continue;
      }
      // Each map holding the area is judged alone, so a version lacking the offer is reported even
      // if another map of that area has it.
      if (inEvery) {
        missingAreas.erase(area);
      } else if (!lacking.empty()) {
        problems.push_back("offer: " + what + " in " + area + " stands nowhere a player reaches it in " + lacking);
        missingAreas.erase(area);
      }
    }
    for (const std::string& a : missingAreas) problems.push_back("offer: " + what + " in " + a + " has no map with it");
    if (o.areas.empty()) {
      // The first row of a name creates the entry as (false, ""). Later rows add to it, so the
      // four beds end as "object 1102, object 1104, object 1107, object 1111" and one hit among
      // them settles all. The finder is part of the key because both finders may use the same row
      // name.
      auto& [found, ids] = anyArea[{o.outdoors, o.row}];
      found = found || anywhere;
      ids += (ids.empty() ? "" : ", ") + idName(o);
    }
  }
  // Judged after the loop, when all rows of a name have been joined, which gives one message per
  // name instead of one per id.
  for (const auto& [row, result] : anyArea)
    if (!result.first)
      problems.push_back(std::string("offer: ") + (row.first ? "the street finder's" : "the indoor finder's") + " \"" +
                         row.second + "\" (" + result.second + ") stands in no " +
                         (row.first ? "district" : "building") + " where a player reaches it");
  return problems;
}

std::vector<std::string> checkStreetSpots(const fs::path& assets, const AreaTable& areas) {
  std::vector<std::string> problems;
  const Contract contract = parseContract(readAll(assets / "maps" / "contract.list"), "maps/contract.list");
  for (const AreaMap& map : areas) {
    if (map.interior) continue;
    const Ways ways = districtWays(contract, map.name);
    for (const std::string& file : map.files) {
      sv::TmxMap m;
      std::string error;
      // A version that is missing or does not read is skipped without a message.
      if (!isRegular(assets / "tmx" / file) || !sv::readTmxFile((assets / "tmx" / file).string(), m, error)) continue;
      const Reach reach = streetReach(m, ways.in);
      for (const ContractEntry& e : contract.entries) {
        // Doors are left out because they are the ways in themselves. A sector's first tile is
        // also a start, so if free it is reached at once; its remaining tiles still have to
        // connect.
        if (e.area != map.name || (e.kind != "walk" && e.kind != "road" && e.kind != "sector")) continue;
        for (const auto& [y, x] : e.tiles)
          // A tile that is not free ground at all is the contract check's to report.
          if (streetFree(m, y, x) && !reach[y][x])
            problems.push_back("maps/contract.list:" + std::to_string(e.line) + ": " + e.kind + " " +
                               file.substr(0, file.size() - 4) + " " + std::to_string(y) + "," + std::to_string(x) +
                               " cannot be reached on foot from the district's doors");
      }
    }
  }
  return problems;
}

}  // namespace audit

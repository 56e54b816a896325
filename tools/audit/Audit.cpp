// GCC 12 warns inside <regex> itself when built with the sanitizers (Clang
// has no such warning, and would warn of the unknown name).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "audit/Audit.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "audit/InteriorContract.h"
#include "platform/picture/Picture.h"
#include "platform/screens/ScreenLibrary.h"
#include "world/TmxReader.h"

namespace fs = std::filesystem;

namespace audit {

namespace {

// What the code asks for, one row per code form. Group 1 is the name. Add a
// row when a new form appears; a literal no row matches is simply not seen.
struct Pattern {
  Kind kind;
  // The raw strings use the delimiter re because the patterns themselves contain a parenthesis
  // followed by a quote, which would end a plain raw string early.
  const char* expression;
  bool skipWhereXmlIsRead;  // the form is also pugixml's (node.child("ID"))
};
// One source literal may be matched by more than one row, and the rows are tried independently, so
// their order carries no meaning. The name must run to its closing quote without a backslash, so
// an empty literal or one with an escape matches nothing. White space in the patterns includes
// line breaks, so a call wrapped onto the next line is still found.
const Pattern kPatterns[] = {
    {Kind::UIText, R"re(\bqueryUIText\s*\(\s*"([^"\\]+)")re", false},
    {Kind::LongText, R"re(\bqueryLongText\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Journal, R"re(\bqueryJournal\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Character, R"re(\bqueryCharacter\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Immersion, R"re(\bqueryImmersion\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Job, R"re(\bqueryJob\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Building, R"re(\bqueryBuilding\s*\(\s*"([^"\\]+)")re", false},
    // The indoor finder's answers: the game first, then the text ID.
    {Kind::UIText, R"re(\b(?:sayUI|refuseUI)\s*\(\s*\w+\s*,\s*"([^"\\]+)")re", false},
    // A line left for the dashboard's next showing.
    {Kind::UIText, R"re(\bdashboardNotice\s*=\s*"([^"\\]+)")re", false},
    {Kind::Job, R"re(\b(?:sayJob|refuseJob|talkTo)\s*\(\s*\w+\s*,\s*"([^"\\]+)")re", false},
    // The picture lookups take a slot number first, except showVoucher.
    {Kind::Picture, R"re(\bshow(?:Frame|UnlockFrame|ClothFrame)\s*\(\s*[^,;"()]+,\s*"([^"\\]+)")re", false},
    {Kind::Picture, R"re(\bshowVoucher\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Sheet, R"re("png/([A-Za-z0-9_]+)\.png")re", false},
    {Kind::Sheet, R"re(\bpngString2?\s*=\s*"([^"\\]+)")re", false},
    {Kind::Map, R"re("tmx/([A-Za-z0-9_]+\.tmx)")re", false},
    {Kind::Screen, R"re(\bcreateClip\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Child, R"re((?:->|\.)findChild\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Child, R"re(->child\s*(?:<[^<>]*>)?\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Child, R"re(\.child\s*<[^<>]*>\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Child, R"re(\.child\s*\(\s*"([^"\\]+)")re", true},
    {Kind::Bitmap, R"re(\bscreens\s*\.\s*bitmap\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Sound, R"re(\bplaySound\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Sound, R"re(\bsound\s*\(\s*\)\s*\.\s*(?:play|loop)\s*\(\s*"([^"\\]+)")re", false},
    {Kind::Sound, R"re(\bloop\s*\(\s*"([^"\\]+)")re", false},
};

// Compiled on the first call and kept for the rest of the run, since building a std::regex is
// costly and scanSource goes through the whole table once per source file.
const std::vector<std::pair<Pattern, std::regex>>& compiledPatterns() {
  static const std::vector<std::pair<Pattern, std::regex>> compiled = [] {
    std::vector<std::pair<Pattern, std::regex>> out;
    for (const Pattern& p : kPatterns) out.emplace_back(p, std::regex(p.expression));
    return out;
  }();
  return compiled;
}

// Blanks out comments, keeping string literals and line breaks, so a name in
// a comment is not taken for one the code asks for.
std::string stripComments(std::string_view in) {
  // The copy keeps its length: characters are overwritten one for one, never removed. Offsets and
  // line breaks therefore stay those of the source, and scanSource relies on that to work out line
  // numbers from the stripped text.
  std::string out(in);
  // Strings and character literals need states of their own, so that the slashes in "a//b" do not
  // start a comment and a quote inside a comment does not start a string.
  enum { Code, Line, Block, String, Char } state = Code;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    const char next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == '/' && next == '/') {
          state = Line;
          // Only the first slash is blanked here; the second is met in the Line state on the next
          // round and blanked there.
          out[i] = ' ';
        } else if (c == '/' && next == '*') {
          state = Block;
          out[i] = ' ';
          out[++i] = ' ';
        } else if (c == '"') {
          state = String;
        } else if (c == '\'') {
          state = Char;
        }
        break;
      case Line:
        if (c == '\n')
          state = Code;
        else
          out[i] = ' ';
        break;
      case Block:
        if (c == '*' && next == '/') {
          out[i] = ' ';
          out[++i] = ' ';
          state = Code;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        break;
      case String:
      case Char:
        // A backslash takes the next character with it, so an escaped quote does not end the
        // literal. A bare line break does end it, which keeps an unpaired quote mark from
        // swallowing the lines below.
        if (c == '\\')
          ++i;
        else if (c == (state == String ? '"' : '\'') || c == '\n')
          state = Code;
        break;
    }
  }
  return out;
}

// Reads the whole file as raw bytes. An empty file counts as read and gives empty text: copying
// nothing sets the failure flag of the buffer, not of the input stream tested at the end.
bool readText(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return static_cast<bool>(in) || in.eof();
}

// The error_code form makes a missing or unreachable path answer false instead of throwing, so a
// gap in the assets becomes a report line and does not stop the audit.
bool isRegular(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// A data list as the game reads it: the record elements of one name directly
// under the root, in file order. `loaded` is false for a missing or broken file.
struct List {
  // Stays false until the file has parsed. A list with no records is still loaded, so callers must
  // test this flag and not whether ids is empty.
  bool loaded = false;
  std::string error;
  // One entry per record, with an empty string for a record that has no ID, so an index here is
  // also the record's position counted from 0.
  std::vector<std::string> ids;

  // The ID must be longer than the start, because the code adds something to it at run time:
  // "recipe" is met by "recipe1ID" but not by a record called just "recipe".
  bool findPrefix(const std::string& start) const {
    for (const std::string& id : ids)
      if (id.size() > start.size() && id.compare(0, start.size(), start) == 0) return true;
    return false;
  }

  // Gives the first index at or after from, or -1. A negative from counts as 0, and one past the
  // end finds nothing.
  int find(const std::string& id, int from) const {
    for (std::size_t q = static_cast<std::size_t>(std::max(from, 0)); q < ids.size(); ++q)
      if (ids[q] == id) return static_cast<int>(q);
    return -1;
  }
};

List loadList(const fs::path& path, const char* recordName) {
  List list;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (!parsed) {
    // The parser fails both for an absent file and for a malformed one; the second look at the
    // disk tells them apart. The wording is written to follow the file name in the line that
    // check() builds.
    list.error = isRegular(path) ? std::string("does not parse: ") + parsed.description() : "is missing";
    return list;
  }
  list.loaded = true;
  // Only direct children of the root count. A record without an ID is still added, since leaving
  // it out would shift the record numbers that checkOrder compares and prints.
  for (const pugi::xml_node record : doc.document_element().children(recordName))
    list.ids.emplace_back(record.child("ID").child_value());
  return list;
}

struct ListForm {
  const char* file;
  const char* record;
};

// The list each text and picture kind is looked up in.
bool listOf(Kind kind, ListForm& form) {
  // Answers false, leaving form untouched, for the kinds that are not looked up in a data list;
  // check() then tests those against files or screen layouts. A new list-backed kind needs a case
  // here.
  switch (kind) {
    case Kind::UIText:
      form = {"UIText.xml", "UI"};
      return true;
    case Kind::LongText:
      form = {"LongText.xml", "UI"};
      return true;
    case Kind::Journal:
      form = {"Journal.xml", "UI"};
      return true;
    case Kind::Character:
      form = {"Character.xml", "UI"};
      return true;
    case Kind::Immersion:
      form = {"Immersion.xml", "UI"};
      return true;
    case Kind::Job:
      form = {"Job.xml", "UI"};
      return true;
    case Kind::Building:
      form = {"Building.xml", "building"};
      return true;
    case Kind::Picture:
      form = {"Layout.xml", "layout"};
      return true;
    default:
      return false;
  }
}

// Looks at the twelve header bytes only: "RIFF" at 0, four length bytes that are skipped, "WAVE"
// at 8. A missing file or one shorter than twelve bytes is no WAV; the sound data itself is not
// examined.
bool isWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char head[12] = {};
  if (!in.read(head, sizeof head)) return false;
  return std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

std::string where(const Reference& ref) { return ref.file + ":" + std::to_string(ref.line); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Compares whole parts between the dots: with the path "slot1.icon", both "slot1" and "icon" are
// found, but "ico" is not.
bool hasChildNamed(const sv::ScreenLibrary& library, const std::string& className, const std::string& name) {
  // Paths are dotted ("slot1.icon"); a name may be reached at any depth.
  for (const std::string& path : library.childNames(className)) {
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');)
      if (part == name) return true;
  }
  return false;
}

void checkMaps(const fs::path& assets, Report& report) {
  const fs::path dir = assets / "tmx";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".tmx") files.push_back(entry.path());
  // Directory order is unspecified, so the files are sorted to give the same report on each run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    ++report.mapFiles;
    sv::TmxMap map;
    std::string error;
    if (!sv::readTmxFile(file.string(), map, error)) {
      ++report.brokenMaps;
      report.problems.push_back("broken map tmx/" + file.filename().string() + ": " + error);
      continue;
    }
    // Several tilesets may share one sheet; name each missing one once.
    std::vector<std::string> missing;
    for (const sv::TmxTileset& tileset : map.tilesets) {
      // The picture's path is taken relative to the map file's own folder. A tileset that names no
      // picture has nothing to look for.
      if (tileset.image.empty() || isRegular(file.parent_path() / tileset.image)) continue;
      if (std::find(missing.begin(), missing.end(), tileset.image) == missing.end()) missing.push_back(tileset.image);
    }
    if (missing.empty()) continue;
    // Counted once per map however many pictures it lacks. A map that could not be read has been
    // counted above and never gets here.
    ++report.brokenMaps;
    std::string line = "map tmx/" + file.filename().string() + ": tileset pictures missing:";
    for (const std::string& image : missing) line += " " + image;
    report.problems.push_back(line);
  }
}

// ---- the district map contract ----

const char* const kDistrictMaps[] = {"SVStar",   "SVOld",      "SVCove",  "SVSuburb", "SVPark",
                                     "SVForest", "SVDowntown", "SVMetro", "SVPort"};

// Takes the area name without its version: "SVCove" is known, "SVCoveDay" is not.
bool isDistrictMap(const std::string& area) {
  return std::any_of(std::begin(kDistrictMaps), std::end(kDistrictMaps), [&](const char* d) { return area == d; });
}

struct Cell {
  int floor, wall, object;
};

// The row comes first, then the column, as throughout the contract code. Nothing is range-checked
// here, so callers looking at a neighbouring tile must test it against the map's size first.
Cell cellOf(const sv::TmxMap& map, int y, int x) {
  return {map.layers[0][y][x], map.layers[1][y][x], map.layers[2][y][x]};
}

bool freeGround(const Cell& c) { return outdoorFloorWalkable(c.floor) && c.wall == 0 && c.object == 0; }

bool roadSurface(int floorId) { return floorId == 8 || floorId == 9 || floorId == 13 || (floorId >= 61 && floorId <= 64); }

std::string describe(const Cell& c) {
  return "floor " + std::to_string(c.floor) + ", wall " + std::to_string(c.wall) + ", object " +
         std::to_string(c.object);
}

// What an entry's kind asks of one tile; empty when the tile keeps to it.
std::string tileProblem(const ContractEntry& e, const sv::TmxMap& map, int y, int x) {
  // The text returned is the end of a sentence: checkContract puts the entry's kind, the map and
  // the tile before it and the tile's three ids after it. The empty string is the only sign of
  // success.
  const Cell c = cellOf(map, y, x);
  // Both ends belong to the range. low and high carry meaning only for the kinds that take an id:
  // floor, wall, object and door.
  const auto inRange = [&](int id) { return id >= e.low && id <= e.high; };
  const std::string range = e.low == e.high ? std::to_string(e.low) : std::to_string(e.low) + "-" + std::to_string(e.high);
  if (e.kind == "walk") return freeGround(c) ? "" : "is not free ground";
  if (e.kind == "road") return freeGround(c) && roadSurface(c.floor) ? "" : "is not free road";
  // Only the floor is looked at here; a wall or an object on the tile makes no difference.
  if (e.kind == "water") return outdoorFloorWalkable(c.floor) ? "can be walked on" : "";
  // Object 1017 is the one exception to the rule that an object blocks: with a walkable floor and
  // no wall, a tile holding it still counts as ground one can stand on.
  if (e.kind == "blocked") return freeGround(c) || (outdoorFloorWalkable(c.floor) && c.wall == 0 && c.object == 1017)
                                      ? "can be stood on"
                                      : "";
  if (e.kind == "floor") return inRange(c.floor) ? "" : "has not floor " + range;
  if (e.kind == "wall") return inRange(c.wall) ? "" : "has not wall " + range;
  if (e.kind == "object") return inRange(c.object) ? "" : "has not object " + range;
  if (e.kind == "sector") return freeGround(c) ? "" : "(" + e.building + "'s door tile) is not free ground";
  if (e.kind == "door") {
    if (!inRange(c.wall)) return "has not " + e.building + "'s door " + range;
    // The row test must come first: a door on the bottom row has no tile below it, and cellOf
    // would read outside the map.
    if (y + 1 >= sv::TOTALTILEROW || !freeGround(cellOf(map, y + 1, x))) return "has no free ground below the door";
    return "";
  }
  if (e.kind == "fishing") {
    if (c.floor != 145 && c.floor != 146) return "is not fishing water";
    // One free tile among the eight neighbours is enough. The tile itself is left out by the dy
    // and dx test, and neighbours beyond the map's edge are passed over before cellOf can read
    // them.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int ny = y + dy, nx = x + dx;
        if ((dy || dx) && ny >= 0 && ny < sv::TOTALTILEROW && nx >= 0 && nx < sv::TOTALTILECOL &&
            freeGround(cellOf(map, ny, nx)))
          return "";
      }
    return "has no free ground beside it to fish from";
  }
  if (e.kind == "campfire") {
    if (c.object != 1200) return "has no fire pit (object 1200)";
    // The reverse of the fishing rule: each neighbour that lies on the map must be free, and the
    // first that is not gets named. A pit in the corner at 0,0 therefore needs only 0,1, 1,0 and
    // 1,1.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int ny = y + dy, nx = x + dx;
        if ((dy || dx) && ny >= 0 && ny < sv::TOTALTILEROW && nx >= 0 && nx < sv::TOTALTILECOL &&
            !freeGround(cellOf(map, ny, nx)))
          return "has no free ground around the fire pit at " + std::to_string(ny) + "," + std::to_string(nx);
      }
    return "";
  }
  // parseContract already refuses unknown kinds, so this is reached by entries built some other
  // way, or by a kind added there without a rule here.
  return "has an unknown kind";
}

// Reads the Building list's door tiles; an ID without a number reads 0, as the game reads it.
std::map<std::string, std::pair<int, int>> readDoorTiles(const fs::path& file, bool& loaded) {
  // Keyed by building ID, each value holding the row and then the column. If an ID is repeated,
  // the last record wins.
  std::map<std::string, std::pair<int, int>> out;
  pugi::xml_document doc;
  loaded = static_cast<bool>(doc.load_file(file.c_str()));
  if (!loaded) return out;
  for (const pugi::xml_node b : doc.document_element().children("building"))
    out[b.child("ID").child_value()] = {b.child("sectorY").text().as_int(0), b.child("sectorX").text().as_int(0)};
  return out;
}

void checkContractFiles(const fs::path& assets, Report& report) {
  const fs::path file = assets / "maps" / "contract.list";
  std::map<std::string, sv::TmxMap> maps;
  for (const char* area : kDistrictMaps)
    for (const char* version : {"Day", "Dark"}) {
      const std::string name = std::string(area) + version;
      sv::TmxMap map;
      std::string error;
      // A map that is absent or cannot be read is simply left out at this point. checkMaps reports
      // the unreadable ones, and checkContract names a map that is not in the table when an entry
      // asks for it.
      if (isRegular(assets / "tmx" / (name + ".tmx")) &&
          sv::readTmxFile((assets / "tmx" / (name + ".tmx")).string(), map, error))
        maps.emplace(name, map);
    }
  std::string text;
  if (!readText(file, text)) {
    // Without district maps there is nothing to hold to it.
    if (!maps.empty()) report.problems.push_back("district map contract maps/contract.list is missing");
    return;
  }
  const Contract contract = parseContract(text, "maps/contract.list");
  // Lines that failed to parse do not stop the check; the entries that were understood are still
  // held against the maps.
  for (const std::string& e : contract.errors) report.problems.push_back(e);
  bool loaded = false;
  const auto doorTiles = readDoorTiles(assets / "xml" / "Building.xml", loaded);
  // The check goes on with an empty table, so each door and sector entry will then also report
  // that its building has no record.
  if (!loaded) report.problems.push_back("district map contract: xml/Building.xml does not load");
  for (const std::string& p : checkContract(contract, maps, doorTiles, report)) report.problems.push_back(p);
}

void checkOrder(const fs::path& assets, Report& report) {
  std::map<std::string, List> lists;
  for (const OrderRun& run : orderRuns()) {
    // Lists are cached by file name alone, so the record name of the first run decides how the
    // file is read. Runs on the same list must agree on their record name.
    auto it = lists.find(run.list);
    if (it == lists.end())
      it = lists.emplace(run.list, loadList(assets / "xml" / run.list, run.recordName.c_str())).first;
    const List& list = it->second;
    if (!list.loaded) continue;  // the missing list is reported where the code asks for it
    ++report.orderRuns;
    // Each step is searched from just after the last hit of the step before,
    // as the resuming lookups do.
    int from = 0;
    // Points into the cached list's ids, which stay put because the list is not changed once
    // loaded and map nodes do not move. It is null until a step has been found.
    const std::string* previous = nullptr;
    bool runBroken = false;
    for (const auto& step : run.steps) {
      int last = -1;
      for (const std::string& id : step) {
        // This search from the top separates an ID the list does not hold, which is only counted,
        // from one that is there but too early. Say "strID" is at record 4, so from is 5: an
        // "agiID" standing only at record 2 is found by this search, missed by the next one, and
        // reported as having to stand after record 4.
        const int first = list.find(id, 0);
        if (first < 0) {
          ++report.runIdsAbsent;
          continue;
        }
        const int hit = list.find(id, from);
        if (hit < 0) {
          // Counts broken runs, not IDs: a run with three misplaced IDs adds three problem lines
          // but only one to this number.
          if (!runBroken) ++report.orderProblems;
          runBroken = true;
          report.problems.push_back("out of order in xml/" + run.list + " (" + run.what + "): " + quoted(id) +
                                    " at record " + std::to_string(first) + " must stand after " +
                                    quoted(previous ? *previous : std::string()) + " at record " +
                                    std::to_string(from - 1));
          continue;
        }
        // The IDs of one step are all searched from the same place and may stand in any order
        // among themselves; the next step starts after the furthest of them.
        last = std::max(last, hit);
      }
      // When none of a step's IDs was found, the starting place and the previous ID stay as they
      // were, so the next step is measured against the last one that was found.
      if (last >= 0) {
        from = last + 1;
        previous = &list.ids[static_cast<std::size_t>(last)];
      }
    }
  }
}

}  // namespace

// "12" or "12-15" within [0, limit); false for anything else.
bool parseSpan(std::string_view s, int limit, int& low, int& high) {
  // On failure low and high may already have been overwritten, so callers must not use them. A
  // second dash, as in "1-2-3", is refused because the part after the first dash is not a plain
  // number.
  const auto dash = s.find('-');
  auto number = [](std::string_view t, int& out) {
    // Six digits at most, so the sum below stays under 1000000 and cannot overflow an int.
    if (t.empty() || t.size() > 6) return false;
    out = 0;
    for (char c : t) {
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    return true;
  };
  if (dash == std::string_view::npos) {
    if (!number(s, low)) return false;
    high = low;
  } else if (!number(s.substr(0, dash), low) || !number(s.substr(dash + 1), high)) {
    return false;
  }
  // Both ends are included and limit is not: with limit 30, "12-15" and "29" pass, while "15-12"
  // and "30" fail.
  return low <= high && high < limit;
}

// The comma is what separates a tile word from an id or a building name in a contract line:
// "3-4,10" is tiles, "12-15" is a range of ids.
bool isTileSpec(std::string_view s) { return s.find(',') != std::string_view::npos; }

// Expects the comma that isTileSpec looks for. "3-4,10-12" adds six tiles, row by row from 3,10 to
// 4,12. They are appended, so several words on one line add up, and nothing is added when either
// span is bad.
bool parseTiles(std::string_view s, std::vector<std::pair<int, int>>& out) {
  const auto comma = s.find(',');
  int y0, y1, x0, x1;
  if (!parseSpan(s.substr(0, comma), sv::TOTALTILEROW, y0, y1) ||
      !parseSpan(s.substr(comma + 1), sv::TOTALTILECOL, x0, x1))
    return false;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.emplace_back(y, x);
  return true;
}

// Indexed by the enum's value, so the names must keep the order of Kind, and a new kind needs its
// name at the same place. check() writes these names into its "missing ..." lines, which pending
// entries match by their start, so renaming one unhooks the entries that use it.
const char* kindName(Kind kind) {
  static const char* const names[kKindCount] = {"UIText", "LongText", "Journal", "Character", "Immersion",
                                                "Job",    "Building", "picture", "sheet",     "map",
                                                "screen", "child",    "bitmap",  "sound"};
  return names[static_cast<int>(kind)];
}

std::vector<Reference> scanSource(std::string_view text, const std::string& file) {
  const std::string code = stripComments(text);
  // Tested on the stripped text, so a mention in a comment does not count. It switches off only
  // the plain ".child(" row; the arrow and template forms are still collected in such a file.
  const bool readsXml = code.find("pugixml") != std::string::npos || code.find("pugi::") != std::string::npos;

  struct Hit {
    std::size_t offset;
    Kind kind;
    std::string name;
    bool prefix;
  };
  std::vector<Hit> hits;
  for (const auto& [pattern, re] : compiledPatterns()) {
    if (pattern.skipWhereXmlIsRead && readsXml) continue;
    for (auto m = std::sregex_iterator(code.begin(), code.end(), re); m != std::sregex_iterator(); ++m) {
      // The patterns end with the closing quote, so this is the first character after the literal.
      // White space is skipped because the rest of the expression may stand on the next line.
      std::size_t after = static_cast<std::size_t>((*m).position(0) + (*m).length(0));
      while (after < code.size() && (code[after] == ' ' || code[after] == '\n' || code[after] == '\t')) ++after;
      // A plus sign means the literal is only the beginning of a name put together at run time, as
      // in findChild("slot" + n). check() then accepts a list record or sheet that starts this
      // way.
      const bool prefix = after < code.size() && code[after] == '+';
      hits.push_back({static_cast<std::size_t>((*m).position(1)), pattern.kind, (*m)[1].str(), prefix});
    }
  }
  // The hits were gathered pattern by pattern. The running line count below needs them in source
  // order, as it only ever moves forward.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.offset < b.offset; });

  // The screens this file creates, each once, in order of first mention. The scan cannot tell
  // which of them a child lookup is made on, so each child reference carries them all.
  std::vector<std::string> screens;
  for (const Hit& h : hits)
    if (h.kind == Kind::Screen && std::find(screens.begin(), screens.end(), h.name) == screens.end())
      screens.push_back(h.name);

  std::vector<Reference> refs;
  std::size_t counted = 0;
  int line = 1;
  for (const Hit& h : hits) {
    // Adds only the line breaks between the previous hit and this one, so the text is walked once
    // and not again from the top for each hit. The line is that of the name itself, which may be
    // below the start of a wrapped call.
    line += static_cast<int>(std::count(code.begin() + static_cast<std::ptrdiff_t>(counted),
                                        code.begin() + static_cast<std::ptrdiff_t>(h.offset), '\n'));
    counted = h.offset;
    Reference ref{h.kind, h.name, file, line, {}, h.prefix};
    if (h.kind == Kind::Child) ref.screens = screens;
    refs.push_back(std::move(ref));
  }
  return refs;
}

std::vector<Reference> scanTree(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code ec;
  // With the error_code forms a root that cannot be opened yields no files, and an error on the
  // way ends the walk, without an exception in either case.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& p = it->path();
    if (it->is_regular_file(ec) && (p.extension() == ".cpp" || p.extension() == ".h")) files.push_back(p);
  }
  // Besides steady output, the order decides which place a problem names, since check() reports a
  // repeated name only at its first reference.
  std::sort(files.begin(), files.end());
  std::vector<Reference> refs;
  for (const fs::path& p : files) {
    std::string text;
    if (!readText(p, text)) continue;
    // Puts the root folder's own name in front and uses forward slashes on each platform: for the
    // root "game/src", a file "ui/Shop.cpp" below it becomes "src/ui/Shop.cpp".
    const std::string label = (root.filename() / p.lexically_relative(root)).generic_string();
    for (Reference& r : scanSource(text, label)) refs.push_back(std::move(r));
  }
  return refs;
}

Report check(const std::vector<Reference>& refs, const fs::path& assets, const AreaTable& areas) {
  Report report;
  std::map<std::string, List> lists;
  // Keeps a list that does not load from being reported again for each name looked up in it; the
  // names themselves still come out as missing.
  std::set<std::string> reportedLists;
  sv::ScreenLibrary library(assets.string());
  std::set<std::pair<Kind, std::string>> seen;

  for (const Reference& ref : refs) {
    std::string key = ref.name;
    if (ref.kind == Kind::Child) {
      // Without a screen there is no layout to search, so the name is only counted. It is left out
      // of the table of kinds altogether.
      if (ref.screens.empty()) {
        ++report.unattributedChildren;
        continue;
      }
      // The same child name can exist in one screen and be missing in another, so the screens
      // become part of the key: "icon" asked of two different sets of screens is checked twice.
      for (const std::string& s : ref.screens) key += "|" + s;
    }
    if (!seen.emplace(ref.kind, key).second) continue;
    Count& count = report.counts[static_cast<std::size_t>(ref.kind)];
    ++count.askedFor;

    bool present = false;
    // Put together before the outcome is known and extended by each branch below with the place
    // that was searched; it is used only if present stays false.
    std::string missing =
        std::string("missing ") + kindName(ref.kind) + " " + quoted(ref.prefix ? ref.name + "..." : ref.name);
    ListForm form{};
    if (listOf(ref.kind, form)) {
      auto it = lists.find(form.file);
      if (it == lists.end()) it = lists.emplace(form.file, loadList(assets / "xml" / form.file, form.record)).first;
      const List& list = it->second;
      if (!list.loaded && reportedLists.insert(form.file).second)
        report.problems.push_back(std::string("data list xml/") + form.file + " " + list.error);
      present = ref.prefix ? list.findPrefix(ref.name) : list.find(ref.name, 0) >= 0;
      missing += std::string(" in xml/") + form.file;
    } else {
      switch (ref.kind) {
        case Kind::Sheet:
        case Kind::Bitmap: {
          if (ref.prefix) {
            // A sheet named at run time: some sheet with that start must decode.
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(assets / "png", ec)) {
              const std::string file = entry.path().filename().string();
              sv::Picture picture;
              // The 4 is the length of ".png", so at least one character must stand between the
              // start and the extension: for "Face", "Face1.png" has 9 characters and passes,
              // "Face.png" has 8 and does not. The first match that decodes settles it.
              if (file.size() > ref.name.size() + 4 && file.compare(0, ref.name.size(), ref.name) == 0 &&
                  entry.path().extension() == ".png" && sv::Picture::readPng(entry.path().string(), picture, nullptr)) {
                present = true;
                break;
              }
            }
            missing += ": no png/" + ref.name + "*.png";
            break;
          }
          const fs::path png = assets / "png" / (ref.name + ".png");
          sv::Picture picture;
          std::string error;
          present = isRegular(png) && sv::Picture::readPng(png.string(), picture, &error);
          missing += isRegular(png) ? ": png/" + ref.name + ".png does not decode" : ": no png/" + ref.name + ".png";
          break;
        }
        case Kind::Map:
          // Only the file's presence is tested here; checkMaps later reads the maps in the folder
          // and reports those that do not load.
          present = isRegular(assets / "tmx" / ref.name);
          missing += ": no tmx/" + ref.name;
          break;
        case Kind::Screen:
          present = library.hasClip(ref.name);
          missing += isRegular(assets / "screens" / (ref.name + ".xml"))
                         ? ": screens/" + ref.name + ".xml does not load"
                         : ": no screens/" + ref.name + ".xml";
          break;
        case Kind::Child: {
          std::string classes;
          for (const std::string& s : ref.screens) {
            // One screen with the child is enough, since any of the file's screens may be the one
            // meant. Once it is found the other layouts are not searched, though their names still
            // go into the message.
            present = present || hasChildNamed(library, s, ref.name);
            classes += (classes.empty() ? "" : ", ") + s;
          }
          missing += " in the layouts of " + classes;
          break;
        }
        case Kind::Sound: {
          const fs::path wav = assets / "sounds" / (ref.name + ".wav");
          present = isWav(wav);
          missing +=
              isRegular(wav) ? ": sounds/" + ref.name + ".wav is not a WAV file" : ": no sounds/" + ref.name + ".wav";
          break;
        }
        default:
          break;
      }
    }
    if (present) {
      ++count.present;
    } else {
      ++count.missing;
      // The source position goes last on purpose of matching: pending entries compare the start of
      // a line, so they keep working when the reference moves to another line or file.
      report.problems.push_back(missing + " (" + where(ref) + ")");
    }
  }

  // Every file the area table can request, whether or not the code names it.
  for (const AreaMap& area : areas)
    for (const std::string& file : area.files) {
      // Shares the set with the loop above, so a map the code has already asked for, or one that
      // several rows of the table list, is counted and reported only once.
      if (!seen.emplace(Kind::Map, file).second) continue;
      Count& count = report.counts[static_cast<std::size_t>(Kind::Map)];
      ++count.askedFor;
      if (isRegular(assets / "tmx" / file)) {
        ++count.present;
        continue;
      }
      ++count.missing;
      std::string rows;
      for (const std::string& a : area.areas) rows += (rows.empty() ? "" : ", ") + a;
      report.problems.push_back("missing map " + quoted(file) + ": no tmx/" + file + " (the area table, for " + rows +
                                ")");
    }

  checkMaps(assets, report);
  checkContractFiles(assets, report);
  checkInteriors(assets, areas, report);
  checkOrder(assets, report);
  return report;
}

// The gaps are as much a part of the rule as the ranges. 145 and 146 lie in one of them, and the
// fishing check depends on those two floors not being walkable.
bool outdoorFloorWalkable(int f) {
  return (f >= 3 && f <= 128) || (f >= 141 && f <= 144) || (f >= 147 && f <= 240) || (f >= 247 && f <= 256) ||
         (f >= 263 && f <= 272) || (f >= 279 && f <= 480);
}

// Cuts the line at the first '#', then splits it on white space, which also drops the carriage
// return of a Windows line ending. A blank or comment-only line gives no words.
std::vector<std::string> contractWords(const std::string& raw) {
  std::istringstream words(raw.substr(0, raw.find('#')));
  std::vector<std::string> w;
  for (std::string t; words >> t;) w.push_back(t);
  return w;
}

// A line reads area, kind, tiles, then the values its kind takes. "SVCove door 12,30 410 Shop"
// becomes one entry with the tile 12,30, low and high both 410, and the building Shop. A faulty
// line is recorded with its number and dropped, and reading goes on with the next.
Contract parseContract(std::string_view text, const std::string& source) {
  Contract out;
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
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
    ContractEntry e;
    e.line = line;
    e.area = w[0];
    e.kind = w[1];
    if (!isDistrictMap(e.area)) {
      fail("unknown area '" + e.area + "'");
      continue;
    }
    std::vector<std::string> values;
    bool tilesOk = true;
    // Tiles and values are told apart by the comma, not by position, so only the order of the
    // values among themselves matters. The loop goes on after a bad tile word, so each one on the
    // line is reported.
    for (std::size_t k = 2; k < w.size(); ++k) {
      if (isTileSpec(w[k])) {
        if (!parseTiles(w[k], e.tiles)) {
          fail("bad tiles '" + w[k] + "' (row 0-29, column 0-59)");
          tilesOk = false;
        }
      } else {
        values.push_back(w[k]);
      }
    }
    if (!tilesOk) continue;
    if (e.tiles.empty()) {
      fail("names no tile");
      continue;
    }
    const bool takesId = e.kind == "floor" || e.kind == "wall" || e.kind == "object" || e.kind == "door";
    const bool takesBuilding = e.kind == "door" || e.kind == "sector";
    // Two values for a door, one for a sector, floor, wall or object, none for the rest. The exact
    // count is checked before values[0] and values.back() are used below, which would be out of
    // bounds on an empty list.
    const std::size_t wanted = (takesId ? 1u : 0u) + (takesBuilding ? 1u : 0u);
    if (!takesId && !takesBuilding && e.kind != "walk" && e.kind != "road" && e.kind != "water" &&
        e.kind != "blocked" && e.kind != "fishing" && e.kind != "campfire") {
      fail("unknown kind '" + e.kind + "'");
      continue;
    }
    if (values.size() != wanted) {
      fail("'" + e.kind + "' takes " + std::to_string(wanted) + " value(s) after its tiles");
      continue;
    }
    // The id is the first value. The limit is exclusive, so 1248 is the highest id accepted.
    if (takesId && !parseSpan(values[0], 1249, e.low, e.high)) {
      fail("bad id '" + values[0] + "'");
      continue;
    }
    if (takesBuilding) {
      e.building = values.back();
      // checkContract compares only the first tile of such an entry with the Building list, so a
      // second one would go unchecked there.
      if ((e.kind == "door" || e.kind == "sector") && e.tiles.size() != 1) {
        fail("a building has one door tile");
        continue;
      }
    }
    out.entries.push_back(e);
  }
  return out;
}

std::vector<std::string> checkContract(const Contract& contract, const std::map<std::string, sv::TmxMap>& maps,
                                       const std::map<std::string, std::pair<int, int>>& doorTiles, Report& report) {
  std::vector<std::string> problems;
  // Names of maps already reported as absent, so that only the first entry needing a map complains
  // about it.
  std::set<std::string> absent;
  // Where each guarded wall id may stand: door ids and the pump, by area.
  std::map<int, std::set<std::tuple<std::string, int, int>>> allowed;
  // Indexing creates the key with an empty set: these two wall ids are guarded even if no entry
  // places them, and then any occurrence is a problem.
  for (int pump : {499, 500}) allowed[pump];
  // The door ids must all be known before the next loop, because a wall entry may place a door's
  // id and stand earlier in the list than the door entry.
  for (const ContractEntry& e : contract.entries)
    if (e.kind == "door") allowed[e.low];
  // Adds the permitted places. Only entries with a single id count, since a range does not say
  // which id stands where. With door 410 at SVCove 12,30, a wall 410 at any other tile or in
  // another district is reported unless another entry places it.
  for (const ContractEntry& e : contract.entries)
    if ((e.kind == "door" || e.kind == "wall") && e.low == e.high && allowed.count(e.low))
      for (const auto& [y, x] : e.tiles) allowed[e.low].emplace(e.area, y, x);

  for (const ContractEntry& e : contract.entries) {
    ++report.contractEntries;
    const std::string where = "maps/contract.list:" + std::to_string(e.line) + ": ";
    for (const char* version : {"Day", "Dark"}) {
      const std::string name = e.area + version;
      const auto it = maps.find(name);
      if (it == maps.end()) {
        if (absent.insert(name).second) problems.push_back(where + "no map tmx/" + name + ".tmx");
        continue;
      }
      // The rule is applied to the Day and the Dark map alike, so an entry with one tile adds two
      // to the tile count when both maps are there.
      for (const auto& [y, x] : e.tiles) {
        ++report.contractTiles;
        const std::string why = tileProblem(e, it->second, y, x);
        if (!why.empty())
          problems.push_back(where + e.kind + " " + name + " " + std::to_string(y) + "," + std::to_string(x) + " " + why +
                             " (" + describe(cellOf(it->second, y, x)) + ")");
      }
    }
    if (e.kind == "door" || e.kind == "sector") {
      const auto [y, x] = e.tiles.front();
      // The Building list holds the tile in front of the door, one row below the door's wall: a
      // door at 12,30 must be listed as 13,30. A sector entry names that tile directly.
      const std::pair<int, int> want = e.kind == "door" ? std::pair{y + 1, x} : std::pair{y, x};
      const auto b = doorTiles.find(e.building);
      if (b == doorTiles.end())
        problems.push_back(where + "xml/Building.xml has no record " + e.building);
      else if (b->second != want)
        problems.push_back(where + "xml/Building.xml " + e.building + " has its door tile at " +
                           std::to_string(b->second.first) + "," + std::to_string(b->second.second) + ", the map at " +
                           std::to_string(want.first) + "," + std::to_string(want.second));
    }
  }
  // A door id anywhere else in a district would open that building from there.
  for (const auto& [name, map] : maps) {
    // Takes the version off the map's name, "SVCoveDark" and "SVCoveDay" both giving "SVCove",
    // because the permitted places are kept by area and hold for both versions.
    const std::string area = name.substr(0, name.size() - (name.ends_with("Dark") ? 4 : 3));
    for (int y = 0; y < sv::TOTALTILEROW; ++y)
      for (int x = 0; x < sv::TOTALTILECOL; ++x) {
        const int wall = map.layers[1][y][x];
        const auto a = allowed.find(wall);
        if (a != allowed.end() && !a->second.count({area, y, x}))
          problems.push_back("maps/contract.list: tmx/" + name + ".tmx " + std::to_string(y) + "," +
                             std::to_string(x) + " holds wall " + std::to_string(wall) +
                             ", a door or pump the contract does not place there");
      }
  }
  return problems;
}

std::string format(const Report& report) {
  std::ostringstream out;
  out << "content audit\n";
  out << "  kind        asked  present  missing\n";
  for (int k = 0; k < kKindCount; ++k) {
    const Count& c = report.counts[static_cast<std::size_t>(k)];
    // snprintf never writes past this size, and the widths in the format match the column headings
    // above; change them together.
    char row[96];
    std::snprintf(row, sizeof row, "  %-10s %6d %8d %8d\n", kindName(static_cast<Kind>(k)), c.askedFor, c.present,
                  c.missing);
    out << row;
  }
  out << "  map files: " << report.mapFiles << " read, " << report.brokenMaps << " broken\n";
  out << "  district map contract: " << report.contractEntries << " entries, " << report.contractTiles
      << " tiles checked\n";
  out << "  interior map contracts: " << report.interiorContracts << " read, " << report.interiorEntries << " entries, "
      << report.interiorTiles << " tiles checked\n";
  out << "  ordered runs: " << report.orderRuns << " checked, " << report.orderProblems << " out of order, "
      << report.runIdsAbsent << " run IDs not in their list yet\n";
  out << "  child names in files that create no screen (not checked): " << report.unattributedChildren << "\n";
  out << "  pending (to be delivered later): " << report.pending.size() << "\n";
  for (const std::string& p : report.pending) out << "  pending: " << p << "\n";
  out << "  problems: " << report.problems.size() << "\n";
  for (const std::string& p : report.problems) out << p << "\n";
  return out.str();
}

std::vector<std::string> readPending(const std::filesystem::path& file) {
  std::vector<std::string> entries;
  std::ifstream in(file);
  if (!in) {
    entries.push_back("");  // an empty entry matches nothing and is reported as stale
    return entries;
  }
  std::string line;
  while (std::getline(in, line)) {
    // A '#' begins a comment wherever it stands, so an entry cannot contain one.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    const auto last = line.find_last_not_of(" \t\r");
    // Only the ends are trimmed. Spaces inside stay, since applyPending compares the entry with
    // the problem text character by character.
    entries.push_back(line.substr(first, last - first + 1));
  }
  return entries;
}

void applyPending(Report& report, const std::vector<std::string>& pending) {
  std::vector<bool> used(pending.size(), false);
  std::vector<std::string> kept;
  for (std::string& problem : report.problems) {
    bool matched = false;
    // Does not stop at the first match: when two entries overlap, both are marked as used, and
    // neither is reported as stale further down.
    for (std::size_t e = 0; e < pending.size(); ++e) {
      // An entry names a problem by its start: 'missing sheet "Animation"'.
      if (!pending[e].empty() && problem.compare(0, pending[e].size(), pending[e]) == 0) {
        used[e] = matched = true;
      }
    }
    (matched ? report.pending : kept).push_back(std::move(problem));
  }
  // Entries that matched nothing become problems themselves, which keeps the pending list from
  // outliving the gaps it describes. An empty entry always ends up here.
  for (std::size_t e = 0; e < pending.size(); ++e) {
    if (!used[e]) kept.push_back("pending entry matches no problem any more, remove it: " + pending[e]);
  }
  report.problems = std::move(kept);
}

// Each run is a list of steps. The IDs inside a step may stand in any order, but each step must
// come after the one before it; checkOrder applies this. The table is built on first use and then
// shared.
const std::vector<OrderRun>& orderRuns() {
  static const std::vector<OrderRun> runs = [] {
    using Steps = std::vector<std::vector<std::string>>;
    // Makes each ID a step of its own, so the order given is strict: strID, agiID becomes two
    // steps of one ID each.
    auto single = [](std::initializer_list<const char*> ids) {
      Steps steps;
      for (const char* id : ids) steps.push_back({id});
      return steps;
    };
    std::vector<OrderRun> out;
    auto journal = [&](const char* what, Steps steps) { out.push_back({"Journal.xml", "UI", what, std::move(steps)}); };
    journal("character creation", single({"strID", "agiID", "endID", "intelID", "mindID", "charmID", "geneticID"}));
    journal("wardrobe", single({"clothID", "instructionC"}));
    // The unlocked and locked texts of one outfit share a step, so either may come first, but both
    // must stand before those of the next outfit.
    journal("wardrobe outfits", {{"officeUnlocked"},
                                 {"casualUnlocked", "casualLocked"},
                                 {"fitnessUnlocked", "fitnessLocked"},
                                 {"leatherUnlocked", "leatherLocked"}});
    journal("store and sell screen",
            {{"sClothID",  "sJewelID",  "sCosmeticID", "sHyperID",  "sCakeID", "s24HourID", "sSFCID",
              "sBistroID", "sDinerID",  "sSushiID",    "sStallID",  "sCarID",  "sMotorID",  "sDanceID",
              "sBarID",    "sPrennyID", "sRudolfoID",  "sEstateID", "sBankID", "sMutualID"},
             {"sStoreID", "sSupplyID", "sHouseID", "sAccID", "sInvestID", "sMenuID"},
             {"cartID"},
             {"sStoreDesc", "sSupplyDesc", "sHouseDesc", "sAccDesc", "sInvestDesc", "sMenuDesc"},
             {"storeKey"},
             {"tCartID"},
             {"voucherID"},
             {"bankID", "cashID"}});
    journal("fridge stash", single({"sFoodID", "sFridgeID", "invID", "sStashDesc", "recipe1ID", "stashKey"}));
    journal("stove", single({"invID", "sCookID", "sStoveID", "sStoveDesc", "recipe2ID", "stoveKey"}));
    journal("statistics screen",
            single({"statID",   "abID",     "healthID",  "statusID", "personaID", "strID",      "agiID",
                    "endID",    "intelID",  "mindID",    "charmID",  "healthSID", "recoveryID", "symptomID",
                    "chemID",   "nameID",   "geneticID", "phyID",    "visaID",    "jobID",      "homeID",
                    "wealthID", "socialID", "deterID",   "attID"}));
    journal("skills screen",
            single({"skillID",    "physicalID", "tycoonID", "museID",    "analyticID", "unarmedID", "meleeID",
                    "markmanID",  "cookID",     "fishID",   "tradeID",   "marketID",   "serviceID", "recycleID",
                    "foragingID", "fashionID",  "modelID",  "artID",     "writeID",    "seduceID",  "lawID",
                    "medicID",    "mechanicID", "investID", "computeID", "skillInfo"}));

    // The furniture screen: four pieces to a page, each page read afresh.
    const char* const pages[5][4] = {{"uTVSet1", "uTVSet2", "uTVSet3", "uBed1"},
                                     {"uBed2", "uDresser", "uKitchen1", "uKitchen2"},
                                     {"uKitchen3", "uFridge1", "uFridge2", "uDining1"},
                                     {"uArt1", "uDesk1", "uDesk2", "uExercise1"},
                                     {"uExercise2", "uExercise3", "uToilet1", "uToilet2"}};
    out.push_back({"Job.xml", "UI", "furniture screen", single({"furnitureID", "furnitureMessage1"})});
    // Each page is a run of its own, because checkOrder starts each run at the first record. The
    // order therefore binds the four pieces of a page, while the pages may stand in any order to
    // each other.
    for (int page = 0; page < 5; ++page) {
      Steps texts, pictures;
      for (const char* piece : pages[page]) {
        const std::string stem = piece;
        // For "uTVSet1" this gives uTVSet1ID, uTVSet1OK, uTVSet1H and uTVSet1W as one step: free
        // among themselves, but all before the texts of uTVSet2. The picture in Layout.xml goes by
        // the bare name and is checked in a separate run.
        texts.push_back({stem + "ID", stem + "OK", stem + "H", stem + "W"});
        pictures.push_back({stem});
      }
      const std::string what = "furniture page " + std::to_string(page + 1);
      out.push_back({"Job.xml", "UI", what, std::move(texts)});
      out.push_back({"Layout.xml", "layout", what, std::move(pictures)});
    }
    return out;
  }();
  return runs;
}

}  // namespace audit

// The content audit: what the game's code asks for by name, and whether the
// built assets hold it. The scanner reads string literals passed to the
// game's operations; the checker looks each name up in the assets folder.
#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/TmxReader.h"

namespace audit {

enum class Kind {
  UIText,
  LongText,
  Journal,
  Character,
  Immersion,
  Job,
  Building,
  Picture,  // a region of xml/Layout.xml
  Sheet,    // png/<name>.png loaded by the code
  Map,      // tmx/<file>
  Screen,   // screens/<Class>.xml
  Child,    // a named child of a screen the same file creates
  Bitmap,   // an editor bitmap, png/<Class>.png
  Sound,    // sounds/<Class>.wav
};
constexpr int kKindCount = static_cast<int>(Kind::Sound) + 1;

const char* kindName(Kind kind);

// One name the code asks for, where it first does.
struct Reference {
  Kind kind;
  std::string name;
  std::string file;
  int line = 0;
  std::vector<std::string> screens;  // Child only: the classes the same file creates
  // The literal is followed by "+": the start of names made at run time
  // ("pAvatar" + figure). At least one name with that start must exist.
  bool prefix = false;
};

// Every reference in one source text. `file` only labels the results.
std::vector<Reference> scanSource(std::string_view text, const std::string& file);

// Every reference in the .cpp and .h files below `root`, in path order.
std::vector<Reference> scanTree(const std::filesystem::path& root);

struct Count {
  int askedFor = 0;  // distinct names
  int present = 0;
  int missing = 0;
};

struct Report {
  std::array<Count, kKindCount> counts{};
  int mapFiles = 0;  // tmx files read
  int brokenMaps = 0;
  int orderRuns = 0;  // ordered runs checked
  int orderProblems = 0;
  int runIdsAbsent = 0;          // run IDs not in their list yet (the code asks for none of them)
  int unattributedChildren = 0;  // child names in files that create no screen
  int contractEntries = 0;       // entries of the district map contract checked
  int contractTiles = 0;         // tiles they name, in each version of their map
  int interiorContracts = 0;     // interior map contracts read
  int interiorEntries = 0;       // their entries checked
  int interiorTiles = 0;         // tiles they name, in each version of their map
  std::vector<std::string> problems;
  std::vector<std::string> pending;  // problems a later piece of work will close

  const Count& count(Kind kind) const { return counts[static_cast<std::size_t>(kind)]; }
  bool failed() const { return !problems.empty(); }
};

// One map of the game's area table: its name ("BMetro6"), the files the
// table requests for it at some hour, and the areas whose row names it.
struct AreaMap {
  std::string name;
  std::vector<std::string> files;  // "BMetro6Day.tmx", "BMetro6Dark.tmx"; the museum has one
  std::vector<std::string> areas;  // area constants: "BFASTFOODMETRO", "BSUSHI"
  bool interior = false;           // a building's map, held to an interior map contract
};
using AreaTable = std::vector<AreaMap>;

// Checks the references against the built assets folder (xml/, tmx/, png/,
// sounds/, screens/), every map file in tmx/, and the ordered runs of the
// data lists. With the area table, every file it can request must exist too,
// and every interior map is held to its contract (maps/<Map>.contract).
Report check(const std::vector<Reference>& refs, const std::filesystem::path& assets, const AreaTable& areas = {});

// Content that a later piece of work will deliver, one entry a line in the
// form the report uses, such as:  missing sheet "Animation"  # with the tile world
// Matching problems are listed as pending and do not fail the audit; an entry
// that no longer matches a problem is itself a problem, so the list only shrinks.
std::vector<std::string> readPending(const std::filesystem::path& file);
void applyPending(Report& report, const std::vector<std::string>& pending);

// ---- The district map contract (assets/maps/contract.list; its format is
// described at the top of that file). ----

struct ContractEntry {
  int line = 0;
  std::string area;  // the map's name, such as "SVPort"
  std::string kind;  // walk, road, water, floor, wall, object, door, sector, campfire
  std::vector<std::pair<int, int>> tiles;  // (row, column)
  int low = 0, high = 0;                   // the id (or id range) of floor, wall, object and door
  std::string building;                    // door and sector: the Building list ID
};

struct Contract {
  std::vector<ContractEntry> entries;
  std::vector<std::string> errors;  // "source:line: reason"
};

Contract parseContract(std::string_view text, const std::string& source);

// The pieces of a contract line shared by both contracts: "12" or "12-15"
// below `limit`, and a tile group "row,column" with either part a range.
bool parseSpan(std::string_view s, int limit, int& low, int& high);
// The words of one contract line, without its comment (a '#' starts one).
std::vector<std::string> contractWords(const std::string& raw);
bool isTileSpec(std::string_view s);
bool parseTiles(std::string_view s, std::vector<std::pair<int, int>>& out);

// Checks every entry against the maps (keyed by file name without ".tmx",
// such as "SVPortDay" and "SVPortDark") and the door tiles of the Building
// list (ID to sectorY, sectorX), and holds every district map to the door
// rule. Returns one line per problem; counts what it checked into `report`.
std::vector<std::string> checkContract(const Contract& contract, const std::map<std::string, sv::TmxMap>& maps,
                                       const std::map<std::string, std::pair<int, int>>& doorTiles, Report& report);

// The outdoor walking rule: floor ids a person can stand on in a district.
bool outdoorFloorWalkable(int floorId);

// The summary and one line per problem.
std::string format(const Report& report);

// An ordered run of one list: each step's IDs must stand after every ID of
// the step before (IDs of one step are alternatives of each other).
struct OrderRun {
  std::string list;  // file below xml/
  std::string recordName;
  std::string what;
  std::vector<std::vector<std::string>> steps;
};
const std::vector<OrderRun>& orderRuns();

}  // namespace audit

#pragma once
// Who stands where in each area, as data the population pass walks row by
// row. A row holds when all its tests hold; its placements then take the next
// slots and its tile edits are written where they stand.
#include <cstdint>
#include <vector>

#include "character/Player.h"

namespace sv {
class TileMap;
}

namespace sv::people {

// What a test reads.
enum class Reads : std::uint8_t {
  Hour,         // Player.hour, 0-23
  Day,          // Player.day, 1 Monday to 7 Sunday
  Month,        // Player.month, 1-12
  Year,         // Player.year
  Raining,      // Player.raining, 0 or 1
  Quest,        // Player.NPCQuest of `character` (its constant, 1-based)
  Perception,   // Player.NPCPerception of `character`
  Talk,         // Player.NPCTalk of `character`
  NoticeBoard,  // Player.noticeBoard
  Job,          // Player.job
  DialogHook,   // Player.dialogHook
  Draw,         // the table's latest random draw (TileMap::j)
};

// The value read lies in [lo, hi]; with `outside`, it does not.
struct Test {
  Reads what;
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  bool outside = false;
  std::int32_t character = 0;
};

// How a row stands to the rows before it.
enum class Link : std::uint8_t {
  Alone,      // tested on its own; also starts a new chain of exclusive rows
  Else,       // tested only when no earlier row of its chain applied
  Otherwise,  // the chain's last member: applied when no earlier one applied
};

struct Place {
  std::int32_t id;
  std::int32_t y, x;
  std::int32_t facing;
  std::int32_t pose = 0;
};

struct Edit {
  std::int32_t layer;  // 1 floor, 2 walls, 3 objects
  std::int32_t y, x;
  std::int32_t gid;
};

struct Row {
  Link link = Link::Alone;
  std::int32_t draw = 0;  // > 0: before the tests, j = int(random x draw) + 1
  std::vector<Test> tests;
  std::vector<Place> places;
  std::vector<Edit> edits;
  // A step of its own (a school's class, the vehicle body), run when the row holds.
  void (*step)(TileMap& map, const Player& player) = nullptr;
};

using Table = std::vector<Row>;

// The table of an area, or null for an area with no people. Each family of
// areas keeps its tables in a file of its own.
const Table* peopleTable(std::int32_t area);
const Table* districtPeople(std::int32_t area);    // the nine districts
const Table* shopPeople(std::int32_t area);        // shops, eateries, venues, the Old District, the church
const Table* clubPeople(std::int32_t area);        // the Cove flats and the Park's clubs and venues
const Table* schoolHomePeople(std::int32_t area);  // schools, the Park's shops and eateries, the homes
const Table* officePeople(std::int32_t area);      // the Metro's firms, bank, eateries, city hall, museum

// Walks a table into the map's slots from map.i up (simulation/Population.cpp).
// A placement past slot 24, off the grid or onto someone else's tile is
// refused with a log line, and the table goes on.
void runTable(const Table& table, TileMap& map, const Player& player);

}  // namespace sv::people

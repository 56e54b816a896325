// The population pass: who stands where once an area's map is in the grid.
// The player first (the arrival tile, or the saved tile after a load), then
// the parked vehicles, then the people of the area from slot 1 up (each
// area's table, walked row by row), then the body of the vehicle the player
// rides in a district, or the class of the hour in a school.
#include <array>
#include <string>

#include "engine/SharedConstants.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "simulation/PeopleTables.h"
#include "world/Sides.h"
#include "world/TileMap.h"
#include "world/VehicleCells.h"

namespace sv {

namespace {

struct PaidDoor {
  std::int32_t building;
  bool Player::*flag;
  int y, x;
};

// The door of each facility whose day pass opens it.
constexpr std::array<PaidDoor, 5> kPaidDoors{{{BDANCECLUB, &Player::danceDailyOK, 20, 1},
                                              {BSPA, &Player::spaDailyOK, 20, 31},
                                              {BYOGACLUB, &Player::yogaDailyOK, 25, 9},
                                              {BGYMCLUB, &Player::gymDailyOK, 25, 29},
                                              {BINTERNETCAFE, &Player::roomDailyOK, 4, 2}}};

bool isSeat(int objectGid) { return objectGid >= 929 && objectGid <= 952; }

// The value a test of a table row reads. A character index outside the
// record reads 0, as someone never met.
std::int32_t readValue(const people::Test& t, const Player& p, int draw) {
  const auto ofCharacter = [&](const auto& values) -> std::int32_t {
    const int index = t.character - 1;
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0;
  };
  switch (t.what) {
    case people::Reads::Hour:
      return p.hour;
    case people::Reads::Day:
      return p.day;
    case people::Reads::Month:
      return p.month;
    case people::Reads::Year:
      return p.year;
    case people::Reads::Raining:
      return p.raining;
    case people::Reads::Quest:
      return ofCharacter(p.NPCQuest);
    case people::Reads::Perception:
      return ofCharacter(p.NPCPerception);
    case people::Reads::Talk:
      return ofCharacter(p.NPCTalk);
    case people::Reads::NoticeBoard:
      return p.noticeBoard;
    case people::Reads::Job:
      return p.job;
    case people::Reads::DialogHook:
      return p.dialogHook;
    case people::Reads::Draw:
      return draw;
  }
  return 0;
}

bool passes(const people::Test& t, const Player& p, int draw) {
  const std::int32_t v = readValue(t, p, draw);
  return (v >= t.lo && v <= t.hi) != t.outside;
}

// The row's tests of one kind: those on the draw, or all the others.
bool rowPasses(const people::Row& row, const Player& p, int draw, bool drawTests) {
  for (const people::Test& t : row.tests)
    if ((t.what == people::Reads::Draw) == drawTests && !passes(t, p, draw)) return false;
  return true;
}

struct ParkedVehicle {
  std::int32_t item;      // the vehicle slot's item code
  std::int32_t ridden;    // the vehicleUsed value while it is ridden
  std::int32_t firstGid;  // facing north; then east (3 or 2 cells), south, west
  std::int32_t Player::*sector;
  std::int32_t Player::*y;
  std::int32_t Player::*x;
  std::int32_t Player::*facing;
};

constexpr std::array<ParkedVehicle, 4> kParked{{
    {ITEMSCOOTER, TRANSSCOOTER, 1019, &Player::scooterSector, &Player::scooterY, &Player::scooterX,
     &Player::scooterDirection},
    {ITEMSMALLCAR, TRANSSMALLCAR, 1025, &Player::smallCarSector, &Player::smallCarY, &Player::smallCarX,
     &Player::smallCarDirection},
    {ITEMSEDANCAR, TRANSSEDANCAR, 1033, &Player::sedanCarSector, &Player::sedanCarY, &Player::sedanCarX,
     &Player::sedanCarDirection},
    {ITEMLUXURYCAR, TRANSLUXURYCAR, 1041, &Player::luxuryCarSector, &Player::luxuryCarY, &Player::luxuryCarX,
     &Player::luxuryCarDirection},
}};

struct Seat {
  std::int32_t id, y, x;
};

// The class of each period: the teacher first, facing the students.
struct ClassGroup {
  std::int32_t school;
  std::int32_t fromHour, toHour;
  std::array<Seat, 4> people;  // id 0: nobody
};

constexpr std::array<ClassGroup, 16> kClasses{{
    {BBUSINESSSCHOOL, 8, 10, {{{NPCCEOAD, 20, 2}, {NPCSTUDENT1, 24, 1}, {NPCSTUDENT3, 24, 2}, {NPCSTUDENT5, 24, 5}}}},
    {BBUSINESSSCHOOL,
     11,
     13,
     {{{NPCCEOAD, 20, 10}, {NPCSTUDENT1, 24, 9}, {NPCSTUDENT3, 24, 10}, {NPCSTUDENT5, 24, 13}}}},
    {BBUSINESSSCHOOL,
     14,
     19,
     {{{NPCCEOAD, 20, 30}, {NPCSTUDENT1, 24, 26}, {NPCSTUDENT3, 24, 27}, {NPCSTUDENT5, 24, 30}}}},
    {BBUSINESSSCHOOL,
     20,
     22,
     {{{NPCCEOAD, 20, 38}, {NPCSTUDENT1, 24, 34}, {NPCSTUDENT3, 24, 35}, {NPCSTUDENT5, 24, 38}}}},
    {BLAWSCHOOL, 8, 10, {{{NPCCEOLAW, 20, 2}, {NPCSTUDENT2, 24, 1}, {NPCSTUDENT4, 24, 2}, {NPCSTUDENT5, 24, 5}}}},
    {BLAWSCHOOL, 11, 13, {{{NPCCEOLAW, 20, 10}, {NPCSTUDENT2, 24, 9}, {NPCSTUDENT4, 24, 10}, {NPCSTUDENT5, 24, 13}}}},
    {BLAWSCHOOL, 14, 19, {{{NPCCEOLAW, 20, 30}, {NPCSTUDENT2, 24, 26}, {NPCSTUDENT4, 24, 27}, {NPCSTUDENT5, 24, 30}}}},
    {BLAWSCHOOL, 20, 22, {{{NPCCEOLAW, 20, 38}, {NPCSTUDENT2, 24, 34}, {NPCSTUDENT4, 24, 35}, {NPCSTUDENT5, 24, 38}}}},
    {BARTSCHOOL, 8, 10, {{{NPCCEOMODEL, 20, 2}, {NPCSTUDENT4, 24, 1}, {NPCSTUDENT2, 24, 2}, {0, 0, 0}}}},
    {BARTSCHOOL, 11, 13, {{{NPCCEOFASHION, 20, 10}, {NPCSTUDENT1, 24, 10}, {NPCSTUDENT3, 26, 10}, {0, 0, 0}}}},
    {BARTSCHOOL, 14, 19, {{{NPCCEOFASHION, 20, 30}, {NPCSTUDENT4, 24, 26}, {NPCSTUDENT2, 24, 27}, {0, 0, 0}}}},
    {BARTSCHOOL, 20, 22, {{{NPCCEOFASHION, 20, 38}, {NPCSTUDENT5, 24, 34}, {NPCSTUDENT6, 24, 35}, {0, 0, 0}}}},
    {BTECHSCHOOL, 8, 10, {{{NPCMALEOFF4, 20, 2}, {NPCSTUDENT6, 24, 2}, {0, 0, 0}, {0, 0, 0}}}},
    {BTECHSCHOOL, 11, 16, {{{NPCRECEPTIONIST3, 20, 10}, {NPCSTUDENT2, 24, 10}, {0, 0, 0}, {0, 0, 0}}}},
    {BTECHSCHOOL, 17, 19, {{{NPCRYUKU, 20, 30}, {NPCSTUDENT6, 24, 27}, {0, 0, 0}, {0, 0, 0}}}},
    {BTECHSCHOOL, 20, 22, {{{NPCMALEOFF1, 20, 38}, {NPCSTUDENT1, 24, 34}, {0, 0, 0}, {0, 0, 0}}}},
}};

}  // namespace

bool TileMap::placeCreature(int slot, int id, int y, int x, int facing, int pose) {
  if (!validSlot(slot) || !onGrid(y, x)) {
    log::line("population: placement of " + std::to_string(id) + " at (" + std::to_string(y) + ", " +
              std::to_string(x) + ") in slot " + std::to_string(slot) + " does not fit, dropped");
    return false;
  }
  // A slot that held someone leaves no mark behind for the path finder to trip on.
  const int oldY = creatureTileY[slot], oldX = creatureTileX[slot];
  if (creatureID[slot] != 0 && onGrid(oldY, oldX) && tileMapLayer4[oldY][oldX] == creatureID[slot])
    tileMapLayer4[oldY][oldX] = 0;
  creatureID[slot] = id;
  creatureTileY[slot] = y;
  creatureTileX[slot] = x;
  direction[slot] = facing;
  action[slot] = pose;
  myCurrentFrame[slot] = 0;
  offsetY[slot] = 0;
  offsetX[slot] = 0;
  tileMapLayer4[y][x] = id;
  return true;
}

// Walks an area's table row by row into the slots from map.i up.
void people::runTable(const Table& table, TileMap& map, const Player& player) {
  bool chainApplied = false;
  for (const people::Row& row : table) {
    if (row.link == people::Link::Alone)
      chainApplied = false;
    else if (chainApplied)
      continue;
    // A draw is made only when the row's other tests hold, so the rows that
    // share it see one value.
    if (!rowPasses(row, player, map.j, false)) continue;
    if (row.draw > 0) map.j = static_cast<int>(map.runtime.random.next() * row.draw) + 1;
    if (!rowPasses(row, player, map.j, true)) continue;
    chainApplied = true;

    for (const people::Edit& e : row.edits) {
      TileMap::Layer* layer = e.layer == 1   ? &map.tileMapLayer1
                              : e.layer == 2 ? &map.tileMapLayer2
                              : e.layer == 3 ? &map.tileMapLayer3
                                             : nullptr;
      if (!layer) {
        log::line("population: a tile edit names layer " + std::to_string(e.layer) + ", skipped");
        continue;
      }
      TileMap::setCell(*layer, e.y, e.x, e.gid);
    }
    for (const people::Place& pl : row.places) {
      const std::string what =
          std::to_string(pl.id) + " at (" + std::to_string(pl.y) + ", " + std::to_string(pl.x) + ")";
      if (map.i < 1 || map.i >= TOTALCREATURE) {
        log::line("population: refused " + what + ": no creature slot left");
        continue;
      }
      // Someone already on the tile keeps it; the slot's own occupant does not count.
      const int mark = TileMap::cellAt(map.tileMapLayer4, pl.y, pl.x);
      const bool ownMark =
          map.creatureID[map.i] != 0 && map.creatureTileY[map.i] == pl.y && map.creatureTileX[map.i] == pl.x;
      if (mark != 0 && !ownMark) {
        log::line("population: refused " + what + ": the tile is taken by " + std::to_string(mark));
        continue;
      }
      if (!TileMap::onGrid(pl.y, pl.x)) {
        log::line("population: refused " + what + ": off the grid");
        continue;
      }
      map.placeCreature(map.i, pl.id, pl.y, pl.x, pl.facing, pl.pose);
      ++map.i;
    }
    if (row.step) row.step(map, player);
  }
}

void TileMap::putCreatureTileMap(bool myUpdateNewArea, const std::string& myAlleyString, bool didWeMoveToNewSector) {
  if (!myPlayer) return;
  const Player& player = *myPlayer;
  const bool district = player.building < BBEACHRESORT;

  if (myUpdateNewArea) {
    // 1. The door of a facility paid for today; the cell is fresh from the file.
    for (const PaidDoor& door : kPaidDoors) {
      if (player.building == door.building && player.*door.flag) {
        tileMapLayer2[door.y][door.x] += openDoorOffset;
        break;
      }
    }

    // 2-3. The player.
    if (didWeMoveToNewSector) {
      int y = creatureTileY[0], x = creatureTileX[0], facing = direction[0];
      if (!arrivalTile(player.building, player.previousBuilding, myAlleyString, y, x, facing))
        log::line("population: no arrival tile into area " + std::to_string(player.building) + " from " +
                  std::to_string(player.previousBuilding));
      else if (arriveFacingDoor && district && player.previousBuilding >= BBEACHRESORT)
        facing = oppositeSide(facing);  // the doorstep's facing is the one of coming out
      creatureID[0] = PLAYERCREATURE;
      creatureTileY[0] = y;
      creatureTileX[0] = x;
      direction[0] = facing;
      action[0] = 0;
    } else {
      creatureID[0] = PLAYERCREATURE;
      creatureTileY[0] = player.tileY;
      creatureTileX[0] = player.tileX;
      direction[0] = player.direction;
      const int pose = vehicle_cells::restPose(player.vehicleUsed);
      action[0] =
          player.vehicleUsed == 0 ? (isSeat(cellAt(tileMapLayer3, player.tileY, player.tileX)) ? ANIMWAIT : 0) : pose;
    }
    arriveFacingDoor = false;
    myCurrentFrame[0] = 0;
    offsetY[0] = 0;
    offsetX[0] = 0;
    if (!onGrid(creatureTileY[0], creatureTileX[0])) {
      // A saved tile off the grid (the slot checks refuse such saves) cannot stand.
      log::line("population: the player's tile is off the grid; placed at the area's corner");
      creatureTileY[0] = 0;
      creatureTileX[0] = 0;
    }

    // 4.
    if (district) putVehicleOnMap();
    // 5.
    tileMapLayer4[creatureTileY[0]][creatureTileX[0]] = PLAYERCREATURE;
  }

  // The people of the area, from slot 1; an area without a table gets none.
  i = 1;
  if (const people::Table* table = people::peopleTable(player.building)) people::runTable(*table, *this, player);

  // The closing step: the ridden vehicle's body follows in a district, the
  // class of the hour in a school.
  if (district) adjustVehicleOnMap();
  if (player.building == BBUSINESSSCHOOL || player.building == BLAWSCHOOL || player.building == BARTSCHOOL ||
      player.building == BTECHSCHOOL)
    addTeacherStudent();
}

void TileMap::addTeacherStudent() {
  i = firstFreeSlot(1);
  if (i < 0) i = TOTALCREATURE;
  if (!myPlayer) return;
  const Player& player = *myPlayer;
  const ClassGroup* group = nullptr;
  for (const ClassGroup& g : kClasses)
    if (g.school == player.building && player.hour >= g.fromHour && player.hour <= g.toHour) group = &g;
  if (!group) return;
  // Each takes the next free slot: a slot or a tile someone else holds is not taken from them.
  for (const Seat& seat : group->people) {
    if (seat.id == 0) break;
    const std::string what =
        std::to_string(seat.id) + " at (" + std::to_string(seat.y) + ", " + std::to_string(seat.x) + ")";
    const int slot = i < TOTALCREATURE ? firstFreeSlot(i) : -1;
    if (slot < 0) {
      log::line("population: refused " + what + ": no creature slot left");
      continue;
    }
    if (tileMapLayer4[seat.y][seat.x] != 0) {
      log::line("population: refused " + what + ": the tile is taken by " +
                std::to_string(tileMapLayer4[seat.y][seat.x]));
      continue;
    }
    placeCreature(slot, seat.id, seat.y, seat.x, seat.id == group->people[0].id ? SOUTH : NORTH, 0);
    i = slot + 1;
  }
}

void TileMap::putVehicleOnMap() {
  if (!myPlayer) return;
  Player& player = *myPlayer;
  for (i = 0; i < static_cast<int>(player.vehicleType.size()); ++i) {
    for (const ParkedVehicle& v : kParked) {
      if (player.vehicleType[i] != v.item || player.*v.sector != player.building || player.vehicleUsed == v.ridden)
        continue;
      const int y = player.*v.y, x = player.*v.x;
      const bool scooter = v.item == ITEMSCOOTER;
      const int east = v.firstGid + 1;  // 2 cells for the scooter, 3 for the cars
      const int south = v.firstGid + (scooter ? 3 : 4);
      const int west = south + 1;
      const int span = scooter ? 2 : 3;
      switch (player.*v.facing) {
        case NORTH:
          setCell(tileMapLayer3, y, x, v.firstGid);
          break;
        case SOUTH:
          setCell(tileMapLayer3, y, x, south);
          break;
        case EAST:
          for (int c = 0; c < span; ++c) setCell(tileMapLayer3, y, x - (span - 1) + c, east + c);
          break;
        case WEST:
          for (int c = 0; c < span; ++c) setCell(tileMapLayer3, y, x + c, west + c);
          break;
        default:
          log::line("population: a parked vehicle without a facing is not shown");
          break;
      }
    }
  }
  // The park's night market, and the empty port quay before dawn.
  if (player.building == SVPARK && player.hour >= 20 && player.raining == 0)
    for (int c = 0; c < 3; ++c) tileMapLayer3[7][23 + c] = 1089 + c;
  if (player.building == SVPORT && player.hour < 7)
    for (const int row : {20, 23, 26})
      for (int c = 3; c <= 6; ++c) tileMapLayer3[row][c] = 0;
}

void TileMap::adjustVehicleOnMap() {
  const int pose = action[0];
  if (pose < ANIMSCOOTER || pose > ANIMLUXCAR) return;
  const int facing = direction[0];
  const int segments = pose == ANIMSCOOTER ? 1 : 2;
  const std::array<int, 2> ids{NPCMIRROR1, NPCMIRROR2};
  for (int d = 1; d <= segments; ++d) {
    const vehicle_cells::Step ahead = vehicle_cells::stepOf(facing);
    if (!ahead.word) return;  // no straight facing: no body
    const int y = creatureTileY[0] - ahead.dy * d, x = creatureTileX[0] - ahead.dx * d;
    // Off the grid or onto someone, the body is left off rather than squeezed in.
    if (!onGrid(y, x) || tileMapLayer4[y][x] != 0) {
      log::line("population: refused the vehicle's body at (" + std::to_string(y) + ", " + std::to_string(x) +
                "): " + (onGrid(y, x) ? "the tile is taken" : "off the grid"));
      return;
    }
    const int slot = firstFreeSlot(i < 1 ? 1 : i);
    if (slot < 0 || !placeCreature(slot, ids[d - 1], y, x, facing, pose)) return;
    i = slot + 1;
  }
}

}  // namespace sv

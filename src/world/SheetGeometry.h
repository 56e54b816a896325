#pragma once
// Where the world draws each tile id from and how far it stands up over the
// rows north of it. The redraw (TileMapRender.cpp, TileMap.cpp) and the
// content audit's sight check read these same numbers, so what the audit
// measures is what the player sees.
#include <cstdint>

#include "world/WorldConstants.h"

namespace sv::sheets {

// The id ranges of the three layers, and the first id of every tileset the
// map files name: two floor sheets, seven wall sets of 64, four object blocks
// of 80 (the third and fourth block share one sheet).
inline constexpr std::int32_t kFloorFirst = 1, kFloorLast = 480, kFloor2First = 241;
inline constexpr std::int32_t kWallFirst = 481, kWallLast = 928, kWallSetSize = 64, kWall2First = 545;
inline constexpr std::int32_t kObjectFirst = 929, kObjectLast = 1248, kObjectBlockSize = 80;
inline constexpr std::int32_t kObject2First = 1009, kObject3First = 1089;

// A sheet cell is one tile wide. Floors are one tile tall; a wall's cell is
// four tiles and an object's three, with the bottom tile on its own tile and
// the rest drawn over the rows north of it.
inline constexpr int kFloorCellHeight = TILEHEIGHT;
inline constexpr int kWallCellHeight = 256;
inline constexpr int kObjectCellHeight = 192;
inline constexpr int kWallLift = kWallCellHeight - TILEHEIGHT;
inline constexpr int kObjectLift = kObjectCellHeight - TILEHEIGHT;

inline constexpr bool isFloor(std::int32_t gid) { return gid >= kFloorFirst && gid <= kFloorLast; }
inline constexpr bool isWall(std::int32_t gid) { return gid >= kWallFirst && gid <= kWallLast; }
inline constexpr bool isObject(std::int32_t gid) { return gid >= kObjectFirst && gid <= kObjectLast; }

// Which of a layer's sheets an id is drawn from (0 the first), and its cell there.
struct Cell {
  int sheet = -1;  // -1: outside the layer's ids, nothing drawn
  int row = 0, column = 0;
};

// Floor sheet 0 holds ids 1-240, sheet 1 the rest.
inline constexpr Cell floorCell(std::int32_t gid) {
  if (!isFloor(gid)) return {};
  const int o = gid < kFloor2First ? gid - kFloorFirst : gid - kFloor2First;
  return {gid < kFloor2First ? 0 : 1, o / 16, o % 16};
}

// The seven sets address the same cells of one sheet. Outdoors every set is
// the district's building sheet (0); indoors set 1 is the common wall sheet
// (0) and the others the building group's own (1).
inline constexpr Cell wallCell(std::int32_t gid, bool indoor) {
  if (!isWall(gid)) return {};
  const int o = (gid - kWallFirst) % kWallSetSize;
  return {indoor && gid >= kWall2First ? 1 : 0, o / 16, o % 16};
}

// Object blocks 1 and 2 have a sheet each; blocks 3 and 4 share the third (2).
inline constexpr Cell objectCell(std::int32_t gid) {
  if (!isObject(gid)) return {};
  const int o = (gid - kObjectFirst) % kObjectBlockSize;
  return {gid < kObject2First ? 0 : gid < kObject3First ? 1 : 2, o / 16, o % 16};
}

}  // namespace sv::sheets

// The taxi stand: a called taxi appears at the district's stand, head first,
// in three creature slots in a row, and drives its route from the next frame.
#include <array>
#include <string>

#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {
namespace {

struct Stand {
  int district;
  int facing;
  std::array<int, 6> cells;  // head, middle, rear as row, column pairs
};

// Each head tile and facing is the first step of the district's route.
constexpr std::array<Stand, 6> kStands{{
    {SVSTAR, EAST, {28, 28, 28, 27, 28, 26}},
    {SVOLD, EAST, {28, 2, 28, 1, 28, 0}},
    {SVPARK, SOUTH, {2, 56, 1, 56, 0, 56}},
    {SVMETRO, SOUTH, {2, 56, 1, 56, 0, 56}},
    {SVDOWNTOWN, WEST, {15, 57, 15, 58, 15, 59}},
    {SVSUBURB, NORTH, {27, 25, 28, 25, 29, 25}},
}};

}  // namespace

void TileMap::addTaxi() {
  i = firstFreeSlot(1);
  if (i < 0) i = TOTALCREATURE;
  if (!myPlayer) return;
  const Stand* stand = nullptr;
  for (const Stand& s : kStands)
    if (s.district == myPlayer->building) stand = &s;
  if (!stand) return;

  // The three cells trail one another by slot, so they need three free slots in a row.
  int head = -1;
  for (int s = 1; s + 2 < TOTALCREATURE && head < 0; ++s)
    if (creatureID[s] == 0 && creatureID[s + 1] == 0 && creatureID[s + 2] == 0) head = s;
  if (head < 0) {
    log::line("taxi: no three free creature slots in a row; no taxi comes");
    return;
  }
  // Someone standing on the stand (another taxi among them) keeps the new one away.
  for (int n = 0; n < 3; ++n) {
    const int y = stand->cells[2 * n], x = stand->cells[2 * n + 1];
    if (tileMapLayer4[y][x] != 0) {
      log::line("taxi: the stand at (" + std::to_string(y) + ", " + std::to_string(x) + ") is taken; no taxi comes");
      return;
    }
  }
  const std::array<int, 3> ids{NPCTAXI1, NPCTAXI2, NPCTAXI3};
  for (int n = 0; n < 3; ++n)
    placeCreature(head + n, ids[n], stand->cells[2 * n], stand->cells[2 * n + 1], stand->facing, ANIMMOVE);
  i = head + 3;
}

}  // namespace sv

// Story edits of who stands where in the area on screen, without a new
// population: a campfire placed, models lined up, a fighter or Madam J gone.
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

void SVGainwright::addNPC(int id, int row, int column, int facing) {
  if (!tileMap) return;
  TileMap& map = *tileMap;
  for (int slot = 1; slot < TOTALCREATURE; ++slot) {
    if (map.creatureID[slot] != 0) continue;
    // The slot keeps its pixel offsets; placeCreature bounds the tile.
    const int keepY = map.offsetY[slot], keepX = map.offsetX[slot];
    if (map.placeCreature(slot, id, row, column, facing, 0)) {
      map.offsetY[slot] = keepY;
      map.offsetX[slot] = keepX;
    }
    return;
  }
}

void SVGainwright::moveNPC(int id, int row, int column, int facing) {
  if (!tileMap) return;
  TileMap& map = *tileMap;
  for (int slot = 1; slot < TOTALCREATURE; ++slot) {
    if (map.creatureID[slot] != id) continue;
    if (!TileMap::onGrid(row, column)) {
      log::line("placement: move of " + std::to_string(id) + " off the grid, dropped");
      return;
    }
    const int keepY = map.offsetY[slot], keepX = map.offsetX[slot];
    map.placeCreature(slot, id, row, column, facing, 0);  // clears the old mark first
    map.offsetY[slot] = keepY;
    map.offsetX[slot] = keepX;
    return;
  }
}

void SVGainwright::removeNPC(int id) {
  if (!tileMap || id == TileMap::PLAYERCREATURE) return;
  TileMap& map = *tileMap;
  for (int slot = 0; slot < TOTALCREATURE; ++slot) {
    if (map.creatureID[slot] != id) continue;
    const int y = map.creatureTileY[slot], x = map.creatureTileX[slot];
    // Another creature that walked onto the tile keeps its mark.
    if (TileMap::onGrid(y, x) && map.tileMapLayer4[y][x] == id) map.tileMapLayer4[y][x] = 0;
    map.creatureID[slot] = 0;
    map.creatureTileY[slot] = 0;
    map.creatureTileX[slot] = 0;
    map.direction[slot] = 0;
    map.action[slot] = 0;
    return;
  }
}

}  // namespace sv

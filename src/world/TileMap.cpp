// The tile world's grid: sizing it once and emptying it between areas.
#include "world/TileMap.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "world/SheetGeometry.h"

namespace sv {

// Sets up and clears the arrays that the rest of the tile world reads and writes directly, and
// turns layer ids into sheet cells. The constructor only stores its references; initializeTileMap
// then gives the tables their starting values, and flushTileMap empties the layers and creature
// slots for each new area. The lookups at the end hold no state of their own and take their
// arithmetic from SheetGeometry.h.
TileMap::TileMap(Runtime& rt, std::shared_ptr<Stage> stage, std::shared_ptr<Player> player, bool mobile)
    : runtime(rt), stageRef(std::move(stage)), myPlayer(std::move(player)), mobileVersion(mobile) {
  name = "tileMap";
  // Every operation reads the shared record; a missing one would be a start-up fault.
  if (!myPlayer) {
    log::line("tile world: made without a player record, using a blank one");
    myPlayer = std::make_shared<Player>();
  }
}

TileMap::~TileMap() {
  // Loads still in flight find alive_ expired; cancelling also spares the workers.
  pngLoader.cancel();
  pngLoader2.cancel();
  for (ReadAhead& r : readAhead_) r.handle.cancel();
  if (canvasBitmap) canvasBitmap->removeFromParent();
}

void TileMap::initializeTileMap() {
  // Sized once for the whole run: a second call would wipe the area on show.
  if (initialized_) {
    log::line("tile world: initializeTileMap called twice, the second call is ignored");
    return;
  }
  initialized_ = true;
  // Zero is a real row and column, so -1 marks a view entry that names no tile.
  updateTileY.fill(-1);
  updateTileX.fill(-1);
  updateDestY.fill(-1);
  updateDestX.fill(-1);
  constexpr int rows = 14, cols = 22;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Entries run row by row, 22 to a row: with 64-pixel tiles, entry 0 lands at y 64, x -64,
      // and entry 23 (r 1, c 1) at y 128, x 0.
      updateDestY[r * cols + c] = TILEHEIGHT * (r + 1);
      updateDestX[r * cols + c] = TILEWIDTH * c - TILEWIDTH;
    }
  }
  for (Layer* layer : {&tileMapLayer1, &tileMapLayer2, &tileMapLayer3, &tileMapLayer4})
    for (auto& line : *layer) line.fill(0);
  for (auto& line : tileMapPath) line.fill(-1);
  for (int y = 0; y < TOTALTILEROW; ++y) {
    for (int x = 0; x < TOTALTILECOL; ++x) {
      tileMapRectY[y][x] = TILEHEIGHT * y;
      tileMapRectX[y][x] = TILEWIDTH * x;
    }
  }
  for (Slots* slots :
       {&creatureID, &creatureTileY, &creatureTileX, &direction, &action, &myCurrentFrame, &offsetY, &offsetX})
    slots->fill(0);
  currentPath = 0;
  pathWayY.fill(-1);
  pathWayX.fill(-1);
  pathWayDir.fill(-1);
}

void TileMap::flushTileMap() {
  ++flushCount;
  // Taken before the slots are zeroed below. A second flush with no player placed in between finds
  // slot 0 empty and marks the kept position invalid.
  flushedPlayerValid = creatureID[0] == PLAYERCREATURE && onGrid(creatureTileY[0], creatureTileX[0]);
  flushedPlayerY = creatureTileY[0];
  flushedPlayerX = creatureTileX[0];
  flushedPlayerDirection = direction[0];
  // The path, the camera, the view tables, the light and the sheets stay.
  for (Layer* layer : {&tileMapLayer1, &tileMapLayer2, &tileMapLayer3, &tileMapLayer4})
    for (auto& line : *layer) line.fill(0);
  for (Slots* slots :
       {&creatureID, &creatureTileY, &creatureTileX, &direction, &action, &myCurrentFrame, &offsetY, &offsetX})
    slots->fill(0);
}

// Only the position is checked; the value is stored as given.
bool TileMap::setCell(Layer& layer, int y, int x, int value) {
  if (!onGrid(y, x)) {
    log::line("tile world: cell (" + std::to_string(y) + ", " + std::to_string(x) + ") is off the grid, not written");
    return false;
  }
  layer[y][x] = value;
  return true;
}

// A negative start counts as 0, and one past the last slot gives -1.
int TileMap::firstFreeSlot(int from) const {
  if (from < 0) from = 0;
  for (int s = from; s < TOTALCREATURE; ++s)
    if (creatureID[s] == 0) return s;
  return -1;
}

TileMap::SheetCell TileMap::floorCell(int gid) const {
  const sheets::Cell c = sheets::floorCell(gid);
  if (c.sheet < 0) return {};
  // The result points at the member, not at the picture, so it follows a sheet that is replaced
  // later. Id 258 is 17 past 241: second sheet, row 1, column 1.
  return {c.sheet == 0 ? &tile1BD : &tile2BD, c.row, c.column};
}

TileMap::SheetCell TileMap::wallCell(int gid, bool indoor) const {
  const sheets::Cell c = sheets::wallCell(gid, indoor);
  if (c.sheet < 0) return {};
  // Id 557 is cell 12 of the second set: wall2BD indoors, wall1BD outdoors.
  return {c.sheet == 0 ? &wall1BD : &wall2BD, c.row, c.column};
}

TileMap::SheetCell TileMap::objectCell(int gid) const {
  const sheets::Cell c = sheets::objectCell(gid);
  if (c.sheet < 0) return {};
  // Ids 1090 and 1170 both give row 0, column 1 of object3BD, as the last two blocks share it.
  return {c.sheet == 0 ? &object1BD : c.sheet == 1 ? &object2BD : &object3BD, c.row, c.column};
}

}  // namespace sv

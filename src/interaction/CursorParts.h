// Small pieces the context cursor's finders share.
#pragma once
#include <string>

#include "engine/SVGainwright.h"
#include "world/TileMap.h"

namespace sv::cursor_parts {

// The steering hints of the two kinds of vehicle, desktop or phone.
inline void queryScooterHint(SVGainwright& game) {
  if (SVGainwright::mobileVersion)
    game.queryUIText("sMobUI");
  else
    game.queryUIText("sPCUI");
}
inline void queryCarHint(SVGainwright& game) {
  if (SVGainwright::mobileVersion)
    game.queryUIText("cMobUI");
  else
    game.queryUIText("cPCUI");
}

// Floor and nothing on it: no wall, object or creature.
inline bool bareGround(const TileMap& m, int y, int x) {
  return TileMap::onGrid(y, x) && m.tileMapLayer1[y][x] != 0 && m.tileMapLayer2[y][x] == 0 &&
         m.tileMapLayer3[y][x] == 0 && m.tileMapLayer4[y][x] == 0;
}

// targetTileY/X = the tile the player (or the ridden vehicle) faces, the
// player's own tile when that lies past the grid's edge; a diagonal facing
// keeps the last target. The coordinate read-outs follow.
void aimAhead(SVGainwright& game);

}  // namespace sv::cursor_parts

// The area map: the whole 30 x 60 area drawn at a quarter scale, 16 pixels a
// tile, from an atlas that holds every floor, wall and object at that scale.
#include "platform/core/Log.h"
#include "world/SheetGeometry.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kMapLeft = 160;
constexpr int kMapTop = 240;
constexpr int kAtlasSide = 1024;

}  // namespace

void TileMap::loadMap() {
  const bool day = myPlayer->hour >= 7 && myPlayer->hour <= 18;
  if (myPlayer->building >= BBEACHRESORT)
    pngString = myPlayer->building != UMUSEUM && day ? "MapInDay" : "MapInDark";
  else
    pngString = day ? "MapOutDay" : "MapOutDark";
  loadPNG();
}

void TileMap::renderMap() {
  if (!canvasBD || !backgroundBD) {
    log::line("tile world: area map asked for before the canvas was made, nothing drawn");
    mapBD.reset();
    return;
  }
  if (!mapBD) {
    log::line("tile world: area map asked for with no atlas, nothing drawn");
    return;
  }
  canvasBD->copyPixels(litSheet(backgroundBD, backgroundRect), backgroundRect, backgroundPoint);

  // The light of this moment, worked out without touching the world's own:
  // a tileset chain in flight keeps the light it started with.
  const ColorTransform worldLight = myLight;
  const double r = redMulti, g = greenMulti, b = blueMulti;
  setLight();
  mapBD->colorTransform({0, 0, kAtlasSide, kAtlasSide},
                        ColorTransform::multiply(static_cast<float>(redMulti), static_cast<float>(greenMulti),
                                                 static_cast<float>(blueMulti)));
  myLight = worldLight;
  redMulti = r, greenMulti = g, blueMulti = b;

  for (tileY = 0; tileY < TOTALTILEROW; ++tileY) {
    for (tileX = 0; tileX < TOTALTILECOL; ++tileX) {
      const int gid = tileMapLayer1[tileY][tileX];
      if (gid < 1 || gid > 480) continue;  // empty, or no floor id: the background shows
      const int o = gid <= 240 ? gid - 1 : gid - 241;
      column = (gid <= 240 ? 0 : 16) + o % 16;
      row = o / 16;
      mapTileRect.x = MAPTILEWIDTH * column;
      mapTileRect.y = MAPTILEHEIGHT * row;
      mapPoint.x = kMapLeft + MAPTILEWIDTH * tileX;
      mapPoint.y = kMapTop + MAPTILEHEIGHT * tileY;
      canvasBD->copyPixels(*mapBD, mapTileRect, mapPoint);
    }
  }
  for (tileY = 0; tileY < TOTALTILEROW; ++tileY) {
    for (tileX = 0; tileX < TOTALTILECOL; ++tileX) {
      updateMapY = kMapTop + MAPTILEHEIGHT * tileY;
      updateMapX = kMapLeft + MAPTILEWIDTH * tileX;
      if (tileMapLayer2[tileY][tileX] != 0) renderWallLayerMap();
      if (tileMapLayer3[tileY][tileX] != 0) renderObjectLayerMap();
    }
  }
  mapBD.reset();  // tinted in place: the next opening loads a fresh atlas
}

void TileMap::renderWallLayerMap() {
  if (!mapBD || !onGrid(tileY, tileX)) return;
  const int gid = tileMapLayer2[tileY][tileX];
  if (!sheets::isWall(gid)) return;
  const int set = (gid - sheets::kWallFirst) / sheets::kWallSetSize;
  const int w = (gid - sheets::kWallFirst) % sheets::kWallSetSize;
  column = 16 * (set % 4) + w % 16;
  row = 4 + 4 * (set / 4) + w / 16;
  mapWallRect.x = MAPTILEWIDTH * column;
  mapWallRect.y = 64 * row;
  // Its bottom 16 pixels on the cell, rising three cells, as the world's walls do.
  mapPoint.x = updateMapX;
  mapPoint.y = updateMapY - 48;
  canvasBD->copyPixels(*mapBD, mapWallRect, mapPoint);
}

void TileMap::renderObjectLayerMap() {
  if (!mapBD || !onGrid(tileY, tileX)) return;
  const int gid = tileMapLayer3[tileY][tileX];
  if (!sheets::isObject(gid)) return;
  const int set = (gid - sheets::kObjectFirst) / sheets::kObjectBlockSize;
  const int w = (gid - sheets::kObjectFirst) % sheets::kObjectBlockSize;
  column = 16 * set + w % 16;
  row = 16 + w / 16;
  mapObjectRect.x = MAPTILEWIDTH * column;
  mapObjectRect.y = 48 * row;
  mapPoint.x = updateMapX;
  mapPoint.y = updateMapY - 32;
  canvasBD->copyPixels(*mapBD, mapObjectRect, mapPoint);
}

}  // namespace sv

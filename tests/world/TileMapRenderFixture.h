#pragma once
// A booted tile world whose sheets are replaced by fixtures in which every
// cell is one solid colour that names its sheet, row and column, so the colour
// of a canvas pixel tells exactly which cell was drawn there.
#include <cstdint>
#include <memory>

#include "TileMapFixture.h"

namespace sv::tilemap_test {

// Sheet numbers of the fixture colours.
enum FixtureSheet {
  kNone = 0,
  kTile1 = 1,
  kTile2,
  kWall1,
  kWall2,
  kObject1,
  kObject2,
  kObject3,
  kAvatar,
  kNPC1,
  kNPC2,
  kNPC3,
  kNPC4,
  kNPC5,
};

constexpr std::uint32_t kBackground = 0xff0a0a0a;  // no fixture cell has this colour

constexpr std::uint32_t cellColour(int sheet, int row, int column) {
  return argb(255, static_cast<std::uint32_t>(16 * sheet), static_cast<std::uint32_t>(16 * row + 8),
              static_cast<std::uint32_t>(16 * column + 8));
}

inline std::shared_ptr<Picture> fixtureSheet(int sheet, int height, int cellHeight) {
  auto pic = std::make_shared<Picture>(1024, height, true, 0);
  for (int r = 0; r * cellHeight < height; ++r)
    for (int c = 0; c < 16; ++c) pic->fillRect({64 * c, cellHeight * r, 64, cellHeight}, cellColour(sheet, r, c));
  return pic;
}

class RenderTest : public TileMapTest {
 protected:
  void SetUp() override {
    TileMapTest::SetUp();
    boot();
    runner_->step(12);  // let the start-up people chain finish (its files are absent)
    TileMap& t = *tileMap_;
    t.backgroundBD = std::make_shared<Picture>(1408, 896, false, kBackground);
    t.tile1BD = fixtureSheet(kTile1, 960, 64);
    t.tile2BD = fixtureSheet(kTile2, 960, 64);
    t.wall1BD = fixtureSheet(kWall1, 1024, 256);
    t.wall2BD = fixtureSheet(kWall2, 1024, 256);
    t.object1BD = fixtureSheet(kObject1, 960, 192);
    t.object2BD = fixtureSheet(kObject2, 960, 192);
    t.object3BD = fixtureSheet(kObject3, 960, 192);
    t.avatarBD = fixtureSheet(kAvatar, 1024, 128);
    t.myNPC1BD = fixtureSheet(kNPC1, 1024, 128);
    t.myNPC2BD = fixtureSheet(kNPC2, 1024, 128);
    t.myNPC3BD = fixtureSheet(kNPC3, 1024, 128);
    t.myNPC4BD = fixtureSheet(kNPC4, 1024, 128);
    t.myNPC5BD = fixtureSheet(kNPC5, 1024, 128);
    player_->alertInteractionY = -1;
    player_->alertInteractionX = -1;
  }

  TileMap& map() { return *tileMap_; }

  // Top-left canvas pixel of a tile's cell at the current anchor and scroll.
  Point origin(int y, int x) {
    const TileMap& t = *tileMap_;
    return {64 * (x - t.anchorTileX) - 64 + t.anchorOffsetX, 64 * (y - t.anchorTileY) + 64 + t.anchorOffsetY};
  }
  std::uint32_t px(int x, int y) { return tileMap_->canvasBD->getPixel(x, y); }

  // Puts a creature in a slot, on its tile, with the occupancy mark.
  void place(int slot, int id, int y, int x, int facing = SOUTH, int act = 0, int frame = 0) {
    TileMap& t = *tileMap_;
    t.creatureID[slot] = id;
    t.creatureTileY[slot] = y;
    t.creatureTileX[slot] = x;
    t.direction[slot] = facing;
    t.action[slot] = act;
    t.myCurrentFrame[slot] = frame;
    t.tileMapLayer4[y][x] = id;
  }

  void redraw(bool creatures = true, int gender = 1, int level = 1) {
    tileMap_->updateScreen(gender, level, creatures);
  }
};

}  // namespace sv::tilemap_test

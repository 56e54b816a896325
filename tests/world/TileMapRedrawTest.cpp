// The redraw that keeps the last canvas when the view only scrolled: after
// every kind of change between two redraws, the canvas must be exactly the
// one a redraw from nothing makes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TileMapRenderFixture.h"

namespace sv::tilemap_test {
namespace {

// Pixels that differ from their neighbours, so a cell drawn a pixel off, or
// a piece left from the last redraw, shows. `alphas` picks each pixel's alpha.
std::shared_ptr<Picture> noiseSheet(int width, int height, std::uint32_t seed, bool transparent,
                                    const std::function<std::uint32_t(std::uint32_t)>& alphas) {
  auto pic = std::make_shared<Picture>(width, height, transparent, 0);
  std::uint32_t h = seed * 2654435761u + 1;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = pic->row(y);
    for (int x = 0; x < width; ++x) {
      h ^= h << 13, h ^= h >> 17, h ^= h << 5;
      row[x] = (alphas(h) << 24) | (h & 0xffffff);
    }
  }
  return pic;
}

std::uint32_t opaque(std::uint32_t) { return 255; }
// Mostly solid or clear, with soft edges between: like the object art.
std::uint32_t cutOut(std::uint32_t h) {
  const std::uint32_t pick = (h >> 24) % 8;
  return pick < 4 ? 255 : pick < 7 ? 0 : h >> 24;
}

class Redraw : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    TileMap& t = map();
    t.backgroundBD = noiseSheet(1408, 896, 1, false, opaque);
    t.tile1BD = noiseSheet(1024, 960, 2, true, opaque);
    t.tile2BD = noiseSheet(1024, 960, 3, true, cutOut);  // floors the backdrop shows through
    t.wall1BD = noiseSheet(1024, 1024, 4, true, cutOut);
    t.wall2BD = noiseSheet(1024, 1024, 5, true, cutOut);
    t.object1BD = noiseSheet(1024, 960, 6, true, cutOut);
    t.object2BD = noiseSheet(1024, 960, 7, true, cutOut);
    t.object3BD = noiseSheet(1024, 960, 8, true, cutOut);
    t.avatarBD = noiseSheet(1024, 1024, 9, true, cutOut);
    t.myNPC1BD = noiseSheet(1024, 1024, 10, true, cutOut);
    player_->building = SVPORT;
    for (int y = 0; y < TOTALTILEROW; ++y)
      for (int x = 0; x < TOTALTILECOL; ++x) {
        t.tileMapLayer1[y][x] = (y * 7 + x * 3) % 11 == 0 ? 250 : 1 + (y * 31 + x * 17) % 200;
        if ((y * 13 + x * 5) % 9 == 0) t.tileMapLayer2[y][x] = 481 + (y + x) % 60;
        if ((y * 11 + x * 7) % 7 == 0) t.tileMapLayer3[y][x] = 929 + (y * 3 + x) % 300;
      }
    t.anchorTileY = 8;
    t.anchorTileX = 20;
    place(0, TileMap::PLAYERCREATURE, 14, 30, EAST, ANIMWALK, 0);
    place(1, 1, 12, 27, SOUTH);
    place(2, 1, 15, 33, NORTH);
    t.tileMapLayer3[15][33] = 940;  // a person behind an object, facing away
  }

  // The canvas as this redraw leaves it, against a redraw that cannot keep anything.
  void expectSameAsWholeRedraw(const std::string& what) {
    redraw();
    const Picture kept = *map().canvasBD;
    map().canvasBD->data();  // counts as written over: the next redraw starts afresh
    redraw();
    const Picture& whole = *map().canvasBD;
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x)
        if (kept.getPixel(x, y) != whole.getPixel(x, y) && differing++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(differing, 0) << what << ": first at " << firstX << ", " << firstY;
  }

  // The player's step east as the walker plays it: the view scrolls with them.
  void stepEast(int frames) {
    TileMap& t = map();
    for (int f = 0; f < frames; ++f) {
      t.myCurrentFrame[0] = (t.myCurrentFrame[0] + 1) % 16;
      t.offsetX[0] += 4;
      t.anchorOffsetX -= 4;
      if (t.offsetX[0] >= 64) {
        t.tileMapLayer4[t.creatureTileY[0]][t.creatureTileX[0]] = 0;
        ++t.creatureTileX[0];
        t.tileMapLayer4[t.creatureTileY[0]][t.creatureTileX[0]] = TileMap::PLAYERCREATURE;
        t.offsetX[0] = 0;
        t.anchorOffsetX += 64;
        ++t.anchorTileX;
      }
    }
  }
};

TEST_F(Redraw, EveryChangeBetweenRedrawsEndsAsAWholeRedraw) {
  TileMap& t = map();
  redraw();
  struct Change {
    std::string what;
    std::function<void()> make;
  };
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"a step of the walk", [&] { stepEast(1); }},
      {"a walk across a tile's edge", [&] { stepEast(17); }},
      {"the view scrolled up and left", [&] { t.anchorOffsetY += 12, t.anchorOffsetX += 8; }},
      {"the view a whole tile down", [&] { ++t.anchorTileY; }},
      {"a person's next frame", [&] { t.myCurrentFrame[1] = 2; }},
      {"a person turned away from their object", [&] { t.direction[2] = SOUTH; }},
      {"a person gone", [&] { t.creatureID[1] = 0, t.tileMapLayer4[12][27] = 0; }},
      {"a floor, a wall and an object changed",
       [&] { t.tileMapLayer1[13][29] = 17, t.tileMapLayer2[16][31] = 700, t.tileMapLayer3[17][35] = 0; }},
      {"the marker shown", [&] { player_->alertInteractionY = 13, player_->alertInteractionX = 31; }},
      {"the marker moved with a scroll", [&] { player_->alertInteractionX = 32, t.anchorOffsetX -= 4; }},
      {"a sheet written to", [&] { t.avatarBD->fillRect({0, 0, 1024, 128}, 0x80ff0000); }},
      {"a sheet replaced", [&] { t.object1BD = noiseSheet(1024, 960, 11, true, cutOut); }},
      {"the canvas written to", [&] { t.canvasBD->fillRect({100, 100, 300, 300}, 0xff00ff00); }},
      {"the view past the grid's left edge", [&] { t.anchorTileX = -3, t.anchorOffsetX = -20; }},
      {"a scroll past the edge", [&] { t.anchorOffsetX += 8, t.anchorOffsetY -= 4; }},
      {"a jump across the area", [&] { t.anchorTileY = 20, t.anchorTileX = 45; }},
      {"indoors", [&] { player_->building = BBAR; }},
      {"a change of light",
       [&] {
         t.tile1CopyBD = std::make_shared<Picture>(*t.tile1BD);
         t.tile2CopyBD = std::make_shared<Picture>(*t.tile2BD);
         t.wall1CopyBD = std::make_shared<Picture>(*t.wall1BD);
         t.wall2CopyBD = std::make_shared<Picture>(*t.wall2BD);
         t.object1CopyBD = std::make_shared<Picture>(*t.object1BD);
         t.object2CopyBD = std::make_shared<Picture>(*t.object2BD);
         t.object3CopyBD = std::make_shared<Picture>(*t.object3BD);
         t.myLight = ColorTransform::multiply(0.5f, 0.6f, 0.9f);
         t.copyLighting();
       }},
      {"a scroll in that light", [&] { t.anchorOffsetY -= 8; }},
  };
  for (const Change& c : changes) {
    c.make();
    expectSameAsWholeRedraw(c.what);
  }
}

// The redraw a moment depends on is drawn the same whichever redraws came before.
TEST_F(Redraw, AWalkOfManyFramesStaysExact) {
  for (int f = 0; f < 40; ++f) {
    stepEast(1);
    if (f % 10 == 0) map().myCurrentFrame[1] = (map().myCurrentFrame[1] + 1) % 4;
    if (f == 25) map().tileMapLayer3[13][34] = 1000;
    redraw();
  }
  expectSameAsWholeRedraw("after 40 frames of walking");
}

}  // namespace
}  // namespace sv::tilemap_test

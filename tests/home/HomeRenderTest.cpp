// The furnished flat drawn through the real sheets: what the shop placed is
// what the player sees. Set SOLVANE_SHOTS to a folder to keep the picture.
#include <cstdlib>
#include <filesystem>

#include "HomeFixture.h"
#include "world/TmxReader.h"

namespace sv::home_test {
namespace {

class HomeRender : public HomeTest {
 protected:
  void draw() { map().updateScreen(player().gender, 1, true); }
  int differing(const Picture& a, const Picture& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.getPixel(x, y) != b.getPixel(x, y);
    return n;
  }
};

TEST_F(HomeRender, TheBedAndKitchenBoughtStandInTheDrawnFlat) {
  TmxMap flat;
  std::string error;
  ASSERT_TRUE(readTmxFile(std::string(SOLVANE_ASSETS) + "/tmx/BFlatOldADay.tmx", flat, error)) << error;
  TileMap& m = map();
  for (auto& row : m.tileMapLayer4) row.fill(0);
  m.tileMapLayer1 = flat.layers[0];
  m.tileMapLayer2 = flat.layers[1];
  m.tileMapLayer3 = flat.layers[2];
  player().hour = 12;
  placePlayer(9, 8, SOUTH);
  m.anchorTileY = 9 - 5;
  m.anchorTileX = 8 - 8;
  m.lightCycle = true;
  m.loadTilesetAssets(true);
  for (int n = 0; n < 80 && m.tilesetChainRunning(); ++n) runner_->step(1);
  ASSERT_FALSE(m.tilesetChainRunning());
  g().setFurniture();
  draw();
  ASSERT_NE(m.canvasBD, nullptr);
  const Picture bare = *m.canvasBD;

  Unlock& u = *g().myUnlock;
  u.bed2 = u.kitchen3 = u.fridge1 = u.tvSet2 = true;
  u.bedChoice = 2, u.kitchenChoice = 3, u.fridgeChoice = 1, u.tvSetChoice = 2;
  g().setFurniture();
  draw();
  const Picture furnished = *m.canvasBD;
  if (const char* dir = std::getenv("SOLVANE_SHOTS")) {
    EXPECT_TRUE(bare.writePng((std::filesystem::path(dir) / "home-flat-bare.png").string()));
    EXPECT_TRUE(furnished.writePng((std::filesystem::path(dir) / "home-flat-furnished.png").string()));
  }
  // Four kinds of furniture, some twenty tiles: many thousands of pixels change.
  EXPECT_GT(differing(bare, furnished), 20 * 64 * 32);
}

}  // namespace
}  // namespace sv::home_test

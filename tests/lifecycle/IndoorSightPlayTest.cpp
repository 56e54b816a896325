// Indoors the player stays in sight: a game saved in Flat Block B is loaded,
// the player takes a step south up to a wall of the office or the landing, and
// at least half of the figure still shows, by day and by night. And in the
// apartment block's corridor, over the cut-away wall of Sarah's flat, the
// kitchen her story furnishes leaves the player's feet in sight.
#include <ostream>
#include <string>

#include "LoadScreenFixture.h"
#include "world/TileMap.h"

namespace sv::slot_screen_test {
namespace {

struct Spot {
  const char* name;
  int hour;
  int y, x;  // where the step south ends
};

void PrintTo(const Spot& spot, std::ostream* out) { *out << spot.name; }

class IndoorSight : public SlotScreenTest {
 protected:
  // The pixels of the player's cell that the figure changes on the canvas.
  int shownPixels() {
    TileMap& m = *game_->tileMap;
    int cell = -1;
    for (int n = 0; n < TileMap::kViewCells && cell < 0; ++n)
      if (m.updateTileY[n] == m.creatureTileY[0] && m.updateTileX[n] == m.creatureTileX[0]) cell = n;
    if (cell < 0) return -1;
    const int left = m.updateDestX[cell] + m.anchorOffsetX, top = m.updateDestY[cell] + m.anchorOffsetY - 64;
    const auto grab = [&](bool creatures) {
      m.updateScreen(game_->myPlayer->gender, 1, creatures);
      std::vector<std::uint32_t> out;
      for (int y = top; y < top + 128; ++y)
        for (int x = left; x < left + 64; ++x) out.push_back(m.canvasBD->getPixel(x, y));
      return out;
    };
    const std::vector<std::uint32_t> without = grab(false), with = grab(true);
    int shown = 0;
    for (std::size_t i = 0; i < with.size(); ++i) shown += with[i] != without[i];
    return shown;
  }

  // The figure's pixels in the frame it stands in, on the player's sheet.
  int figurePixels() const {
    const TileMap& m = *game_->tileMap;
    const int column = m.myCurrentFrame[0], row = m.direction[0] - 1;
    int pixels = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 64; ++x) pixels += alphaOf(m.avatarBD->getPixel(64 * column + x, 128 * row + y)) != 0;
    return pixels;
  }
};

class IndoorSightPlayTest : public IndoorSight, public ::testing::WithParamInterface<Spot> {};

TEST_P(IndoorSightPlayTest, AStepSouthUpToAWallLeavesAtLeastHalfTheFigureInSight) {
  const Spot& spot = GetParam();
  seedSlot(1, SeedGame{"Ada", 1, BFLATOLDB, spot.y - 1, spot.x, spot.hour, 0});
  bootToMenu();
  openLoadScreen();
  key(key::Enter);
  ASSERT_TRUE(runUntil([&] { return onDashboard() && game_->myPlayer->building == BFLATOLDB; }, 10000));
  key(key::Down);
  ASSERT_TRUE(runUntil([&] {
    const TileMap& m = *game_->tileMap;
    return m.creatureTileY[0] == spot.y && m.action[0] == 0;
  }));
  runMs(300);
  const TileMap& m = *game_->tileMap;
  ASSERT_EQ(m.creatureTileX[0], spot.x);
  ASSERT_EQ(m.direction[0], SOUTH);
  const int figure = figurePixels();
  ASSERT_GT(figure, 1000);  // a real figure, about 100 pixels tall
  EXPECT_GE(2 * shownPixels(), figure) << spot.name;
  shoot(std::string("indoor-sight-") + spot.name + ".png");
}

// Her kitchen stands against the cut-away wall of row 19; the corridor runs
// along it, and a step south there ends with the wall at the player's feet.
TEST_F(IndoorSight, SarahsKitchenLeavesTheCorridorsFeetInSight) {
  for (const int x : {41, 43, 45}) {
    SCOPED_TRACE("column " + std::to_string(x));
    TearDown();
    SetUp();
    seedGame([&](SVGainwright&, Player& p) {
      standAt(p, BAPARTMENT, 17, x, SOUTH, 2, 12, 0);
      p.NPCQuest[NPCSARAH - 1] = 9;
    });
    loadSlot1(BAPARTMENT);
    const TileMap& m = *game_->tileMap;
    ASSERT_EQ(m.tileMapLayer3[20][x], 1125 + (x - 41)) << "the kitchen is in";
    key(key::Down);
    ASSERT_TRUE(runUntil([&] { return m.creatureTileY[0] == 18 && m.action[0] == 0; }));
    runMs(300);
    ASSERT_EQ(m.direction[0], SOUTH);
    const int figure = figurePixels();
    ASSERT_GT(figure, 1000);
    // Every pixel of the figure but the few it shares with the floor under it.
    const int shown = shownPixels();
    EXPECT_GE(100 * shown, 97 * figure) << shown << " of " << figure << " pixels shown";
    if (x == 43) shoot("indoor-sight-sarahs-kitchen.png");
  }
}

INSTANTIATE_TEST_SUITE_P(FlatBlockB, IndoorSightPlayTest,
                         ::testing::Values(Spot{"BesideTheOfficeDoorByDay", 12, 14, 50},
                                           Spot{"BesideTheOfficeDoorByNight", 22, 14, 50},
                                           Spot{"ARowFurtherNorthByNight", 22, 13, 50},
                                           Spot{"BesideTheSafeHouseDoor", 12, 18, 51}),
                         [](const ::testing::TestParamInfo<Spot>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::slot_screen_test

// Played on the shipped maps: the status lines that used to be blank. A walk
// the map screen cannot lead says why; a click-walk that ends before a clerk
// with no remark of their own still says something.
#include <sstream>
#include <string>

#include "NavigationFixture.h"
#include "interaction/Bystanders.h"

namespace sv::navigation_test {
namespace {

class SayingWhy : public NavigationTest {};

TEST_F(SayingWhy, TheTownHouseOwnersWashButtonBehindTheClosedDoorSaysWhyAndTheMapStays) {
  if (!shipped(BTOWNHOUSEA)) GTEST_SKIP() << "the town house's map is not drawn yet";
  player().home = BTOWNHOUSEA;
  arrive(BTOWNHOUSEA);
  // Below the home's closed door: the owner's wash place, (9, 9), lies behind it.
  placePlayer(27, 13, NORTH);
  ASSERT_FALSE(map().findPath(27, 13, 9, 9));
  openMap();
  runMs(700);
  ASSERT_TRUE(shown("washButton"));
  EXPECT_EQ(mapText("walkText").find_first_not_of(' '), std::string::npos);
  const int refused = refusals();
  press(mapChild("washButton"));
  EXPECT_EQ(game_->panel, MAPPANEL);
  EXPECT_EQ(mapText("walkText"), uiText("mapNoPath"));
  EXPECT_EQ(refusals(), refused + 1);
  EXPECT_EQ(py(), 27);
  EXPECT_EQ(px(), 13);
  // The screen is still there for another choice, and closes as ever.
  press(mapChild("closeButton"));
  settle();
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

TEST_F(SayingWhy, AClickWalkThatEndsBeforeAClerkWithoutARemarkStillSaysSomething) {
  if (!shipped(BCITYHALL)) GTEST_SKIP() << "the city hall's map is not drawn yet";
  player().day = 1;  // a Monday morning: the clerks are at their desks
  player().hour = 10;
  arrive(BCITYHALL);
  TileMap& m = map();
  const int dy[] = {-1, 0, 1, 0}, dx[] = {0, 1, 0, -1};
  auto person = [&](int y, int x) {
    return TileMap::onGrid(y, x) && m.tileMapLayer4[y][x] != 0 && m.tileMapLayer4[y][x] != TileMap::PLAYERCREATURE;
  };
  auto run = [&](const std::string& lines) {
    std::istringstream in(lines);
    std::string error;
    EXPECT_TRUE(runner_->runScript(in, &error)) << error;
  };
  // A clerk whose tile has no remark, and a free floor tile beside them that no one
  // else borders and that the cursor offers to walk to: a click on it, one on the cursor.
  bool walked = false;
  for (int y = 1; y < TOTALTILEROW - 1 && !walked; ++y)
    for (int x = 1; x < TOTALTILECOL - 1 && !walked; ++x) {
      if (!person(y, x) || bystanders::remarkAt(BCITYHALL, y, x)) continue;
      for (int d = 0; d < 4 && !walked; ++d) {
        const int sy = y + dy[d], sx = x + dx[d];
        if (!TileMap::onGrid(sy, sx) || m.tileMapLayer1[sy][sx] == 0 || m.tileMapLayer2[sy][sx] != 0 ||
            m.tileMapLayer3[sy][sx] != 0 || m.tileMapLayer4[sy][sx] != 0)
          continue;
        int others = 0;
        for (int e = 0; e < 4; ++e) others += person(sy + dy[e], sx + dx[e]) ? 1 : 0;
        // The player starts two tiles further out, the spot in plain view.
        const int fy = sy + 2 * (sy - y), fx = sx + 2 * (sx - x);
        if (others != 1 || !TileMap::onGrid(fy, fx) || m.tileMapLayer4[fy][fx] != 0 || !m.findPath(py(), px(), fy, fx))
          continue;
        placePlayer(fy, fx, NORTH);
        runMs(100);
        const int stageY = (sy - m.anchorTileY + 1) * TILEHEIGHT + TILEHEIGHT / 2;
        const int stageX = (sx - m.anchorTileX - 1) * TILEWIDTH + TILEWIDTH / 2;
        if (stageY < 140 || stageY > 640 || stageX < 20 || stageX > 1100 || !m.findPath(fy, fx, sy, sx)) continue;
        run("click " + std::to_string(stageX) + " " + std::to_string(stageY) + "\nwait 2\n");
        if (status() != uiText("wPCUI")) continue;
        run("click dashboardPanel.interaction\nwait 2\n");
        ASSERT_TRUE(walkToEnd());
        runMs(100);
        EXPECT_EQ(py(), sy);
        EXPECT_EQ(px(), sx);
        EXPECT_EQ(game_->targetTileY, y);
        EXPECT_EQ(game_->targetTileX, x);
        EXPECT_EQ(status(), uiText("busyNPC"));
        walked = true;
      }
    }
  EXPECT_TRUE(walked) << "no clerk without a remark could be walked up to";
}

}  // namespace
}  // namespace sv::navigation_test

// One afternoon of finding the way, played on the shipped maps and pictures:
// the map of the Old District, a building picked and walked to, in through its
// door, the map inside and a walk to the counter, out again, and a taxi across
// the city. The pictures are written for a person to look at ($SOLVANE_SHOTS,
// or the temp folder).
#include <cstdlib>
#include <filesystem>

#include "NavigationFixture.h"
#include "platform/display/Keys.h"

namespace sv::navigation_test {
namespace {

std::string shotPath(const std::string& name) {
  const char* dir = std::getenv("SOLVANE_SHOTS");
  return ((dir ? fs::path(dir) : fs::temp_directory_path()) / name).string();
}

class FindingTheWay : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    const fs::path shipped(SOLVANE_ASSETS);
    fs::copy(shipped / "png", dir_ / "assets" / "png",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    game_->animationBD = std::make_shared<Picture>(1, 1, true, 0);
    ASSERT_TRUE(Picture::readPng((shipped / "png" / "Animation.png").string(), *game_->animationBD));
  }
  void shoot(const std::string& name) {
    runner_->step(2);
    EXPECT_TRUE(runner_->screenshot(shotPath(name))) << name;
  }
  void waitForLoads() {
    for (int n = 0; n < 200 && runtime_->loader.pending() != 0; ++n) runner_->step(1);
    runner_->step(2);
  }
};

TEST_F(FindingTheWay, PickABuildingWalkInWalkToTheCounterAndTakeATaxiAcrossTheCity) {
  if (!shipped(BPAWNSHOP)) GTEST_SKIP() << "the pawn shop's map is not drawn yet";
  Player& p = player();
  p.day = 2;
  p.hour = 11;
  useArea(BPAWNSHOP);
  useArea(SVMETRO);
  arrive(SVOLD);

  // The map of the district, the pawn shop picked, and the walk to its door.
  openMap();
  waitForLoads();
  press(mapChild("old.pawnShop"));
  ASSERT_EQ(game_->targetBuilding, BPAWNSHOP);
  runMs(300);
  shoot("map-old-district.png");
  const int doorY = game_->sourceY, doorX = game_->sourceX;
  press(mapChild("walkButton"));
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);
  ASSERT_TRUE(walkToEnd());
  ASSERT_EQ(py(), doorY);
  ASSERT_EQ(px(), doorX);

  // In through the door: the shop greets the player.
  game_->targetTileY = doorY - 1;
  game_->targetTileX = doorX;
  game_->findOutdoorCursor();
  ASSERT_EQ(game_->currentTarget, BPAWNSHOP) << status();
  game_->interactNowYes();
  settle();
  ASSERT_EQ(p.building, BPAWNSHOP);
  EXPECT_EQ(status(), immersion("descPawn"));

  // The map inside, and the walk to the counter.
  openMap();
  waitForLoads();
  EXPECT_EQ(mapText("map.legend1"), "Jim");
  shoot("map-pawn-shop.png");
  press(mapChild("payButton"));
  ASSERT_EQ(game_->panel, DASHBOARDPANEL) << "no way to the counter from " << py() << "," << px();
  ASSERT_TRUE(walkToEnd());
  EXPECT_EQ(py(), 23);
  EXPECT_EQ(px(), 13);

  // Out by the map's exit, and the city map.
  openMap();
  press(mapChild("exitButton"));
  settle();
  ASSERT_EQ(p.building, SVOLD);
  EXPECT_EQ(py(), doorY);
  EXPECT_EQ(px(), doorX);
  openMap();
  key(key::End);
  ASSERT_EQ(game_->panel, CITYMAPPANEL);
  shoot("city-map.png");
  key(key::Space);
  settle();

  // The taxi, to the city hall in South Metro.
  const std::int64_t cash = p.moneyValue[0];
  game_->removeDashboardPanel();
  game_->showTaxiPanel();
  ASSERT_EQ(game_->panel, TAXIPANEL);
  runMs(700);
  waitForLoads();
  shoot("taxi.png");
  press(game_->taxiPanel->findChild("cityHallButton"));
  settle();
  EXPECT_EQ(p.building, SVMETRO);
  EXPECT_EQ(p.moneyValue[0], cash - 300);
  game_->targetBuilding = BCITYHALL;
  game_->findBlueCoordinate();
  EXPECT_EQ(py(), game_->sourceY);
  EXPECT_EQ(px(), game_->sourceX);
  openMap();
  waitForLoads();
  key(key::Right);
  runMs(300);
  shoot("map-south-metro.png");
}

}  // namespace
}  // namespace sv::navigation_test

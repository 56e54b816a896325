// The four home screens as a player sees them, written to $SOLVANE_SHOTS (or
// the temp folder) to be looked at, and checked for the pictures they copy.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "HomeFixture.h"

namespace sv::home_test {
namespace {

std::string shotPath(const std::string& name) {
  const char* dir = std::getenv("SOLVANE_SHOTS");
  return ((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name).string();
}

class HomeScreenshot : public HomeTest {
 protected:
  Picture shoot(const std::string& name) {
    Picture shot;
    const std::string file = shotPath(name);
    EXPECT_TRUE(runner_->screenshot(file));
    EXPECT_TRUE(Picture::readPng(file, shot));
    return shot;
  }
  // How many colours a region of the shot holds: a copied picture has many, bare paper a few.
  static int colours(const Picture& shot, int x, int y, int w, int h) {
    std::set<std::uint32_t> seen;
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx) seen.insert(shot.getPixel(xx, yy));
    return static_cast<int>(seen.size());
  }
  // The stage position of a named part of the open screen.
  void at(const std::string& path, int& x, int& y) {
    double cx = 0, cy = 0;
    ASSERT_TRUE(runner_->centreOf(path, cx, cy)) << path;
    x = static_cast<int>(cx), y = static_cast<int>(cy);
  }
};

TEST_F(HomeScreenshot, TheFurnitureShopShowsEachPiecesPicture) {
  g().myUnlock->bed1 = true;
  g().removeDashboardPanel();
  g().runFurniturePanel();
  slide();
  const Picture shot = shoot("home-furniture.png");
  for (int n = 1; n <= 4; ++n) {
    int x = 0, y = 0;
    at("furniturePanel.frame" + std::to_string(n), x, y);
    EXPECT_GT(colours(shot, x - 60, y - 60, 120, 120), 60) << "piece " << n;
  }
}

TEST_F(HomeScreenshot, TheWardrobeShowsTheFourOutfitsOfTheFigure) {
  player().wealthStatus = 2;
  player().cloth = 4;
  openAndWire();
  g().showChangeCloth();
  slide();
  const Picture shot = shoot("home-wardrobe.png");
  for (const char* outfit : {"casualFrame", "fitnessFrame", "leatherFrame", "officeFrame"}) {
    int x = 0, y = 0;
    at(std::string("clothPanel.") + outfit, x, y);
    EXPECT_GT(colours(shot, x - 40, y - 90, 80, 180), 40) << outfit;
  }
}

TEST_F(HomeScreenshot, TheFridgeShowsFoodFridgeAndRecipeIcons) {
  giveFood({{58, 360}, {80, 400}, {43, 1000}});
  g().stashRecord = 0;
  g().removeDashboardPanel();
  g().runStashPanel();
  slide();
  const Picture shot = shoot("home-fridge.png");
  int x = 0, y = 0;
  at("stashPanel.item1", x, y);
  EXPECT_GT(colours(shot, x - 30, y - 30, 60, 60), 8);
  at("stashPanel.recipe5", x, y);
  EXPECT_GT(colours(shot, x - 30, y - 30, 60, 60), 8);
}

TEST_F(HomeScreenshot, TheStoveShowsALoadedStove) {
  giveFood({{80, 400}, {40, 200}, {58, 360}});
  g().removeDashboardPanel();
  g().runStovePanel();
  slide();
  pressKey(key::Backspace);  // butter toast on the stove
  runMs(100);
  const Picture shot = shoot("home-stove.png");
  int x = 0, y = 0;
  at("stovePanel.stove1", x, y);
  EXPECT_GT(colours(shot, x - 30, y - 30, 60, 60), 8);
  at("stovePanel.pot", x, y);
  EXPECT_GT(colours(shot, x - 30, y - 30, 60, 60), 8);
}

}  // namespace
}  // namespace sv::home_test

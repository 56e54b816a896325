// The dashboard over the real port district at noon, composited the way the
// window shows it. The picture is written for a person to look at
// (dashboard-port.png in $SOLVANE_SHOTS, or the temp folder); the checks make sure the
// world shows through the middle and the bars frame it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "../engine/GameFixture.h"
#include "platform/runtime/Headless.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

// Where the pictures for a person go: $SOLVANE_SHOTS when set, else the temp folder.
static std::string shotPath(const std::string& name) {
  const char* dir = std::getenv("SOLVANE_SHOTS");
  return ((dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name).string();
}

namespace sv {
namespace {

class DashboardScreenshot : public testing_support::GameFixture {
 protected:
  DashboardScreenshot() : GameFixture(20040101) {}

  static std::string readAsset(const std::string& path) {
    std::ifstream in(std::string(SOLVANE_ASSETS) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(DashboardScreenshot, OverThePortDistrict) {
  HeadlessRunner runner(*runtime_, clock_);
  runtime_->stage->removeFrameListener("handleProgress");
  if (game_->preloader) game_->preloader->removeFromParent();
  game_->parseDataList(readAsset("xml/Building.xml"), game_->buildingXML, game_->totalBuilding, "xml/Building.xml");
  game_->parseDataList(readAsset("xml/UIText.xml"), game_->uiTextList, game_->totalUI, "xml/UIText.xml");
  game_->parseDataList(readAsset("xml/Layout.xml"), game_->layoutList, game_->totalLayout, "xml/Layout.xml");
  game_->parseDataList(readAsset("xml/LongText.xml"), game_->longTextList, game_->totalLong, "xml/LongText.xml");
  game_->parseDataList(readAsset("xml/Job.xml"), game_->jobList, game_->totalJob, "xml/Job.xml");
  game_->dashboardPanel = runtime_->screens.createClip("DashboardPanel");
  ASSERT_NE(game_->dashboardPanel, nullptr);
  game_->dashboardPanel->name = "dashboardPanel";
  game_->progressBD = runtime_->screens.bitmap("ProgressBD");

  Player& p = *game_->myPlayer;
  p.building = p.previousBuilding = SVPORT;
  p.hour = 12;
  p.minute = 30;
  p.day = 2;
  p.month = 1;
  p.year = 2004;
  p.character = 1;
  p.gender = 1;
  p.cloth = 1;
  p.endurance = 60;
  p.energy = 820;
  p.hunger = 1460;
  p.HP = 600;
  p.morale = 540;
  p.hygiene = 910;
  p.sickness = SICKNONE;
  p.moneyType[0] = ITEMCASH;
  p.moneyValue[0] = 50000;
  p.moneyType[1] = ITEMGAINWRIGHT;
  game_->myProfile.dPad = true;

  game_->tileMap = std::make_shared<TileMap>(*runtime_, runtime_->stage, game_->myPlayer, false);
  game_->tileMap->loadBitmapAssets();
  game_->tileMap->initializeTileMap();
  game_->moveToNewSector = true;
  game_->tileMap->flushTileMap();
  game_->loadTMXFile();
  for (int n = 0; n < 600; ++n) {
    runner.step(1);
    if (runtime_->loader.pending() == 0 && game_->pendingMapLoad.serial == 0 && !game_->tileMap->lightCycle &&
        game_->dashboardWired)
      break;
  }
  ASSERT_TRUE(game_->dashboardWired);
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);
  if (auto* status = dynamic_cast<TextField*>(game_->dashboardPanel->findChild("statusText")))
    status->setText("Welcome to the port. Click a tile to see what is there.");
  runner.step(30);

  const std::string file = shotPath("dashboard-port.png");
  ASSERT_TRUE(runner.screenshot(file));
  Picture shot;
  ASSERT_TRUE(Picture::readPng(file, shot));
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);

  // The paper bars at the top and bottom.
  auto paperish = [](std::uint32_t c) {
    const int r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
    return r > 200 && g > 190 && b > 170;
  };
  EXPECT_TRUE(paperish(shot.getPixel(700, 60)));
  EXPECT_TRUE(paperish(shot.getPixel(640, 700)));
  // The middle shows the world: many colours, none of them the paper's.
  std::set<std::uint32_t> colours;
  int paper = 0;
  for (int y = 200; y < 600; y += 10)
    for (int x = 300; x < 1100; x += 10) {
      colours.insert(shot.getPixel(x, y));
      if (paperish(shot.getPixel(x, y))) ++paper;
    }
  EXPECT_GT(colours.size(), 50u);
  EXPECT_LT(paper, 200);

  // The face popup over it: the card in the middle, the face on it.
  game_->showAvatarExpression("happy");
  runner.step(10);
  const std::string faceFile = shotPath("expression-port.png");
  ASSERT_TRUE(runner.screenshot(faceFile));
  Picture face;
  ASSERT_TRUE(Picture::readPng(faceFile, face));
  EXPECT_TRUE(paperish(face.getPixel(640, 500)));
  std::set<std::uint32_t> faceColours;
  for (int y = 210; y < 400; y += 6)
    for (int x = 550; x < 730; x += 6) faceColours.insert(face.getPixel(x, y));
  EXPECT_GT(faceColours.size(), 20u) << "a face is drawn on the card";
}

}  // namespace
}  // namespace sv

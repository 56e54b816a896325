#pragma once
// A game over the built assets with the real dashboard clip, its UI text and
// Layout lists, a tile world of open floor and an interface sheet whose every
// pixel tells where it came from, so the cursor icon names its Layout region.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "../engine/GameFixture.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::cursor_test {

// Unique for every place on a sheet below 4096 x 4096.
constexpr std::uint32_t sheetPixel(int x, int y) {
  return 0xff000000u | static_cast<std::uint32_t>(x & 0xff) << 16 | static_cast<std::uint32_t>(y & 0xff) << 8 |
         static_cast<std::uint32_t>((x >> 8) << 4 | (y >> 8));
}
constexpr std::uint32_t kOldIcon = 0xff123456;  // what the cursor showed before a finder ran

class CursorTest : public testing_support::GameFixture {
 protected:
  CursorTest() : GameFixture(1040) {}

  void SetUp() override {
    GameFixture::SetUp();
    runtime_->stage->removeFrameListener("handleProgress");
    if (game_->preloader) game_->preloader->removeFromParent();
    layoutText_ = readAsset("xml/Layout.xml");
    game_->parseDataList(readAsset("xml/UIText.xml"), game_->uiTextList, game_->totalUI, "xml/UIText.xml");
    game_->parseDataList(layoutText_, game_->layoutList, game_->totalLayout, "xml/Layout.xml");
    game_->dashboardPanel = runtime_->screens.createClip("DashboardPanel");
    ASSERT_NE(game_->dashboardPanel, nullptr);
    game_->animationBD = std::make_shared<Picture>(960, 840, true);
    for (int y = 0; y < 840; ++y)
      for (int x = 0; x < 960; ++x) game_->animationBD->setPixel(x, y, sheetPixel(x, y));
    // What the dashboard's opening prepares for the cursor icon.
    game_->frameRect = {0, 0, 80, 80};
    game_->framePoint = {0, 0};
    game_->createFrameSlot(11, 64, 64, game_->dashboardPanel->findChild("interaction"));
    game_->frameBD[11]->setPixel(0, 0, kOldIcon);

    game_->tileMap = std::make_shared<TileMap>(*runtime_, runtime_->stage, game_->myPlayer, false);
    game_->tileMap->initializeTileMap();
    for (auto& row : map().tileMapLayer1) row.fill(3);

    Player& p = player();
    p.building = SVPORT;
    p.character = 1;
    p.sickness = SICKNONE;
    p.bleeding = 0;
    p.economy = 100;
    p.alertInteractionY = p.alertInteractionX = -1;
    game_->myProfile.soundOn = true;
    game_->myProfile.voiceOn = true;
    placePlayer(10, 10, NORTH);
  }

  static std::string readAsset(const std::string& path) {
    std::ifstream in(std::string(SOLVANE_ASSETS) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  Player& player() { return *game_->myPlayer; }
  TileMap& map() { return *game_->tileMap; }
  HeadlessSound& sound() { return dynamic_cast<HeadlessSound&>(runtime_->sound()); }

  void placePlayer(int y, int x, int facing) {
    TileMap& m = map();
    if (m.creatureID[0] != 0) m.tileMapLayer4[m.creatureTileY[0]][m.creatureTileX[0]] = 0;
    m.creatureID[0] = TileMap::PLAYERCREATURE;
    m.creatureTileY[0] = y;
    m.creatureTileX[0] = x;
    m.direction[0] = facing;
    m.tileMapLayer4[y][x] = TileMap::PLAYERCREATURE;
  }

  std::string dashText(const std::string& name) {
    auto* field = dynamic_cast<TextField*>(game_->dashboardPanel->findChild(name));
    return field ? field->text() : "<no " + name + ">";
  }
  std::string status() { return dashText("statusText"); }
  std::string uiText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryUIText(id);
    EXPECT_FALSE(game_->tempString1.empty()) << "UIText.xml lacks " << id;
    return game_->tempString1;
  }

  // The first pixel of the cursor icon: the Layout region it was copied from, or kOldIcon.
  std::uint32_t iconPixel() { return game_->frameBD[11]->getPixel(0, 0); }
  std::uint32_t layoutPixel(const std::string& id) {
    pugi::xml_document doc;
    doc.load_string(layoutText_.c_str());
    for (const pugi::xml_node layout : doc.first_child().children("layout"))
      if (id == layout.child_value("ID"))
        return sheetPixel(layout.child("sourceX").text().as_int(), layout.child("sourceY").text().as_int());
    ADD_FAILURE() << "Layout.xml lacks " << id;
    return 0;
  }
  // "" means the icon must be left as it was.
  void expectIcon(const std::string& id) {
    if (id.empty())
      EXPECT_EQ(iconPixel(), kOldIcon) << "the icon should have been left as it was";
    else
      EXPECT_EQ(iconPixel(), layoutPixel(id)) << "the icon should be " << id;
  }
  int refusals() { return sound().count("Male1NoSound"); }

  std::string layoutText_;
};

}  // namespace sv::cursor_test

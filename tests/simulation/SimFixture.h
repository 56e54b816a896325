#pragma once
// A game on the headless runtime with a player standing in the world, a
// stand-in dashboard with the parts the clock and the needs write into, and
// the recorded sounds.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../engine/GameFixture.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::testing_support {

class SimFixture : public GameFixture {
 protected:
  SimFixture() : GameFixture(20040101) {}

  void SetUp() override {
    GameFixture::SetUp();
    Player& p = player();
    p.year = 2004;
    p.month = 1;
    p.day = 1;
    p.hour = 9;
    p.minute = 0;
    p.endurance = 60;
    p.mind = 60;
    p.energy = 1000;
    p.hunger = 2000;
    p.hygiene = 1000;
    p.morale = 100;
    p.HP = 600;
    p.sickness = SICKNONE;
    p.economy = 100;
    p.season = 60;
    p.building = SVSTAR;
    p.gender = 1;
    game_->myProfile.soundOn = true;
    game_->loadUITextXMLData(readAsset("xml/UIText.xml"));
  }

  Player& player() { return *game_->myPlayer; }
  HeadlessSound& sound() { return dynamic_cast<HeadlessSound&>(runtime_->sound()); }

  static std::string readAsset(const std::string& path) {
    std::ifstream in(std::string(SOLVANE_ASSETS) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A dashboard with the named parts of the real one, owning input.
  void showDashboard() {
    auto dash = std::make_shared<DisplayObject>();
    dash->name = "dashboardPanel";
    for (const char* name : {"timeText", "dayText", "monthText", "yearText", "statusText", "hungerText"})
      addText(*dash, name);
    for (const char* name : {"energy", "hunger", "hygiene", "morale", "HP"}) addBar(*dash, name);
    auto stop = std::make_shared<DisplayObject>();
    stop->name = "stopButton";
    dash->addChild(stop);
    game_->dashboardPanel = dash;
    game_->panel = DASHBOARDPANEL;
  }

  static void addText(DisplayObject& holder, const std::string& name) {
    auto field = std::make_shared<TextField>();
    field->name = name;
    holder.addChild(field);
  }

  static void addBar(DisplayObject& holder, const std::string& name) {
    auto bar = std::make_shared<DisplayObject>();
    bar->name = name;
    auto slider = std::make_shared<Shape>();
    slider->name = "slider";
    slider->width = 280;
    bar->addChild(slider);
    holder.addChild(bar);
  }

  std::string text(const std::shared_ptr<DisplayObject>& holder, const std::string& name) {
    return holder->child<TextField>(name).text();
  }
  int sliderWidth(const std::string& bar) { return game_->dashboardPanel->child(bar).child<Shape>("slider").width; }

  // The tile world with its sheets, counting each re-tint that reached the view.
  void makeWorld() {
    game_->tileMap = std::make_shared<TileMap>(*runtime_, runtime_->stage, game_->myPlayer, false);
    game_->tileMap->loadBitmapAssets();
    game_->tileMap->initializeTileMap();
    game_->tileMap->afterViewRedraw = [this] { ++retints; };
  }

  // A world without sheets, for the rules that only edit the grid.
  void makeGrid() { game_->tileMap = std::make_shared<TileMap>(*runtime_, runtime_->stage, game_->myPlayer, false); }

  void place(int slot, int id, int y, int x) {
    TileMap& map = *game_->tileMap;
    map.creatureID[slot] = id;
    map.creatureTileY[slot] = y;
    map.creatureTileX[slot] = x;
    map.direction[slot] = SOUTH;
    map.tileMapLayer4[y][x] = id;
  }

  int retints = 0;
};

}  // namespace sv::testing_support

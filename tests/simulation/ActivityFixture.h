#pragma once
// The player on an empty grid in some area, with the dashboard's parts, the
// texts the activities show, and the slice run by hand.
#include <string>

#include "SimFixture.h"
#include "platform/display/DisplayObject.h"
#include "world/TileMap.h"

namespace sv::testing_support {

class ActivityFixture : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    game_->loadImmersionXMLData(readAsset("xml/Immersion.xml"));
    game_->loadJobXMLData(readAsset("xml/Job.xml"));
    makeGrid();
    game_->tileMap->initializeTileMap();
    // Floor everywhere, indoors and out: getting up looks for floor to stand on.
    for (auto& row : map().tileMapLayer1) row.fill(3);
    showDashboard();
    game_->myProfile.voiceOn = true;
    player().character = 1;
    player().cloth = 1;
    player().genetic = 2;
    player().moneyValue[0] = 100000;
    at(BFLATOLDA, 20, 20, SOUTH);
    game_->buildingOpenHour = 8;
    game_->buildingCloseHour = 24;
    stopButton().visible = false;
  }

  TileMap& map() { return *game_->tileMap; }
  DisplayObject& stopButton() { return game_->dashboardPanel->child("stopButton"); }

  // The player alone in `area` at (y, x).
  void at(int area, int y, int x, int facing) {
    player().building = area;
    TileMap& m = map();
    TileMap::setCell(m.tileMapLayer4, m.creatureTileY[0], m.creatureTileX[0], 0);
    m.creatureID[0] = TileMap::PLAYERCREATURE;
    m.creatureTileY[0] = y;
    m.creatureTileX[0] = x;
    m.direction[0] = facing;
    m.action[0] = 0;
    m.tileMapLayer4[y][x] = TileMap::PLAYERCREATURE;
  }

  // As a starter leaves it: the code, the countdown, the pose, the ticker.
  void start(int act, int slices = 0, int pose = 0) {
    game_->activity = act;
    game_->activityTimeSlice = game_->totalTimeSlice = slices;
    game_->activityFrame = 0;
    if (pose != 0) map().action[0] = pose;
    stopButton().visible = true;
  }

  // Runs slices while the activity lasts, at most `limit`; the count run.
  int runUntilEnd(int limit = 200) {
    int n = 0;
    while (game_->activity != 0 && n < limit) {
      game_->runActivityTimeSlice();
      ++n;
    }
    return n;
  }

  void slices(int n) {
    for (int s = 0; s < n; ++s) game_->runActivityTimeSlice();
  }

  int minutes() const { return game_->myPlayer->hour * 60 + game_->myPlayer->minute; }

  std::string status() { return text(game_->dashboardPanel, "statusText"); }

  std::string ui(const std::string& id) {
    game_->tempString1.clear();
    game_->queryUIText(id);
    return game_->tempString1;
  }
  std::string job(const std::string& id) {
    game_->tempString1.clear();
    game_->queryJob(id);
    return game_->tempString1;
  }
  std::string immersion(const std::string& id) {
    game_->tempString1.clear();
    game_->queryImmersion(id);
    return game_->tempString1;
  }

  // The face the popup shows now, by its word.
  std::string face() {
    static const char* const pairs[][2] = {
        {"avaHappy", "happy"}, {"avaDis", "disappointed"}, {"avaSurp", "surprised"}, {"avaHungry", "hungry"},
        {"avaTired", "tired"}, {"avaSleep", "sleep"},      {"avaNormal", "normal"}};
    if (!game_->expressionPanel) return "";
    for (const auto& p : pairs)
      if (game_->tempString5 == p[0]) return p[1];
    return game_->tempString5;
  }

  // The popup closed, as the player does once nothing runs.
  void closeFace() {
    if (game_->expressionPanel) {
      game_->expressionPanel->removeFromParent();
      game_->expressionPanel.reset();
    }
    game_->panel = DASHBOARDPANEL;
    game_->tempString5.clear();
  }

  int py() { return map().creatureTileY[0]; }
  int px() { return map().creatureTileX[0]; }
};

}  // namespace sv::testing_support

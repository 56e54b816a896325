#pragma once
// A game object over an open district: every tile road, no walls, no objects,
// nobody about; a stand-in dashboard with the status line and the stop
// button, a recording sound system, and frames run through the creature update.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../world/AreaLoadingFixture.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::vehicle_test {

class DriveTest : public area_test::AreaLoadingTest {
 protected:
  void SetUp() override {
    AreaLoadingTest::SetUp();
    player().building = SVPORT;
    player().hour = 12;
    player().minute = 0;
    player().endurance = 50;
    player().energy = 1000;
    player().hunger = 2000;
    player().hygiene = 1000;
    game_->myProfile.soundOn = true;
    setLevel(1);
    openRoad();

    // The dashboard's two parts these rules write.
    dashboard_ = std::make_shared<DisplayObject>();
    auto status = std::make_shared<TextField>();
    status->name = "statusText";
    status_ = status.get();
    dashboard_->addChild(status);
    auto stop = std::make_shared<DisplayObject>();
    stop->name = "stopButton";
    stop_ = stop.get();
    dashboard_->addChild(stop);
    game_->dashboardPanel = dashboard_;
    game_->panel = DASHBOARDPANEL;
  }

  SVGainwright& game() { return *game_; }

  void setLevel(int level) {
    game_->myProfile.highPerformance = level;
    game_->applyPerformanceLevel();
  }

  // Every tile plain road; nobody anywhere.
  void openRoad() {
    for (int r = 0; r < TOTALTILEROW; ++r)
      for (int c = 0; c < TOTALTILECOL; ++c) {
        map().tileMapLayer1[r][c] = 3;
        map().tileMapLayer2[r][c] = map().tileMapLayer3[r][c] = map().tileMapLayer4[r][c] = 0;
      }
    for (int s = 0; s < TOTALCREATURE; ++s) map().creatureID[s] = 0;
  }

  static int rest(int vehicle) {
    return vehicle == TRANSSCOOTER ? ANIMSCOOTER : vehicle - TRANSSMALLCAR + ANIMSMALLCAR;
  }

  // The player at the wheel at (y, x), full tank, the body in slots 1 and 2.
  void ride(int vehicle, int y, int x, int facing) {
    player().vehicleUsed = vehicle;
    player().scooterFuel = SCOOTERMAXFUEL;
    player().smallCarFuel = SMALLCARMAXFUEL;
    player().sedanCarFuel = SEDANCARMAXFUEL;
    player().luxuryCarFuel = LUXURYCARMAXFUEL;
    ASSERT_TRUE(map().placeCreature(0, TileMap::PLAYERCREATURE, y, x, facing, rest(vehicle)));
    map().alignAnchorTile("setup");
    const int dy = facing == NORTH ? 1 : facing == SOUTH ? -1 : 0;
    const int dx = facing == WEST ? 1 : facing == EAST ? -1 : 0;
    ASSERT_TRUE(map().placeCreature(1, NPCMIRROR1, y + dy, x + dx, facing, rest(vehicle)));
    if (vehicle != TRANSSCOOTER) {
      ASSERT_TRUE(map().placeCreature(2, NPCMIRROR2, y + 2 * dy, x + 2 * dx, facing, rest(vehicle)));
    }
  }

  // The player on foot at (y, x).
  void stand(int y, int x, int facing = SOUTH) {
    player().vehicleUsed = 0;
    ASSERT_TRUE(map().placeCreature(0, TileMap::PLAYERCREATURE, y, x, facing, 0));
  }

  void frame() { game_->updateAgentDesktop(); }
  void frames(int n) {
    for (int f = 0; f < n; ++f) frame();
  }

  int slotOf(int id) const {
    for (int s = 0; s < TOTALCREATURE; ++s)
      if (game_->tileMap->creatureID[s] == id) return s;
    return -1;
  }
  int countOnLayer(int id) {
    int n = 0;
    for (int r = 0; r < TOTALTILEROW; ++r)
      for (int c = 0; c < TOTALTILECOL; ++c) n += map().tileMapLayer4[r][c] == id;
    return n;
  }
  std::string uiText(const std::string& id) {
    game_->tempString1 = "(missing " + id + ")";
    game_->queryUIText(id);
    return game_->tempString1;
  }

  std::shared_ptr<DisplayObject> dashboard_;
  TextField* status_ = nullptr;
  DisplayObject* stop_ = nullptr;
};

}  // namespace sv::vehicle_test

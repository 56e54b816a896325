// What the end of the opening fade does besides wiring: the story calls and
// wealth messages, and the repairs after a load or a save.
#include <gtest/gtest.h>

#include <string>

#include "DashboardFixture.h"
#include "platform/display/Keys.h"
#include "dialog/Dialog.h"

namespace sv::dashboard_test {
namespace {

// The call and the messages lead to the same meeting: while one is pending
// the other waits. Other hooks (an errand, a scene's code) do not hold them up.
TEST_F(DashboardTest, StoryHooksWaitOnlyForAPendingCallOrMessage) {
  struct Case {
    const char* what;
    bool deed;
    std::int64_t cash;
    int wealthStatus, hookBefore;
    int hookAfter;
    const char* cue;  // nullptr: no call
    int errand = 0;   // Maia's parcel carried, kept whatever rings
  };
  const Case cases[] = {
      {"a new game without the deed gets the partner's call", false, 50000, 0, 0, 997, "callMad"},
      {"the call is not repeated while it is pending", false, 50000, 0, 997, 997, nullptr},
      {"a pending message is not replaced by the call", false, 50000, 0, 999, 999, nullptr},
      {"an errand pending does not hold the call back", false, 50000, 0, 0, 997, "callMad", 201},
      {"nor does it ring the call again while it is owed", false, 50000, 0, 997, 997, nullptr, 202},
      {"the first milestone, reached at equality", true, 10'000'000, 0, 0, 999, "getSMS"},
      {"one cent short of it", true, 9'999'999, 0, 0, 0, nullptr},
      {"a milestone does not replace a pending call", true, 20'000'000, 0, 997, 997, nullptr},
      {"nor the call a milestone, with the deed gone", false, 20'000'000, 0, 999, 999, nullptr},
      {"an errand pending does not hold a milestone back", true, 20'000'000, 0, 0, 999, "getSMS", 203},
      {"nor the code of a milestone panel left open", true, 20'000'000, 0, 1000, 999, "getSMS"},
      {"the second milestone", true, 100'000'000, 1, 0, 999, "getSMS"},
      {"the first is not sent twice", true, 50'000'000, 1, 0, 0, nullptr},
      {"the third milestone", true, 1'000'000'000, 2, 0, 999, "getSMS"},
      {"no message past the last status", true, 5'000'000'000, 3, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player& p = player();
    p.moneyType[1] = c.deed ? ITEMGAINWRIGHT : 0;
    p.moneyValue[0] = c.cash;
    p.wealthStatus = c.wealthStatus;
    p.dialogHook = c.hookBefore;
    p.errandHook = c.errand;
    p.hour = 8;
    p.minute = 0;
    p.energy = 1000;
    game_->NPCIDDialog = 0;
    dash().child<TextField>("tileYText").setText("");
    dash().child<TextField>("statusText").setText("");
    log::Capture capture;
    openAndWire();
    EXPECT_EQ(p.dialogHook, c.hookAfter);
    if (c.cue) {
      // The call is a conversation over the hidden dashboard; it is hung up here.
      ASSERT_NE(game_->dialogPanel, nullptr);
      EXPECT_EQ(game_->dialogPanel->myString, c.cue);
      EXPECT_EQ(game_->panel, DIALOGPANEL);
      EXPECT_FALSE(dash().visible);
      game_->exitDialog();
      if (std::string(c.cue) == "callMad") {
        // Taken in the port, the call ends on the help, and the call stays owed.
        runMs(700);
        EXPECT_EQ(game_->panel, HELPPANEL);
        EXPECT_EQ(p.dialogHook, 997);
        runtime_->stage->keyDown(key::Space);
        runtime_->stage->keyUp(key::Space);
        runMs(700);
      }
    }
    // Call or not, the dashboard comes back aimed at the tile in front.
    EXPECT_EQ(text("tileYText"), "Y:18");
    EXPECT_FALSE(text("statusText").empty());
    if (c.cue) {
      EXPECT_EQ(game_->NPCIDDialog, NPCINVESTIGATE);
      EXPECT_EQ(clock(), "8:15") << "the call costs one slice of waiting";
      EXPECT_LT(p.energy, 1000);
    } else {
      EXPECT_FALSE(capture.contains("dialog:")) << capture.text();
      EXPECT_EQ(clock(), "8:0");
      EXPECT_EQ(p.energy, 1000);
    }
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    EXPECT_TRUE(dash().visible);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(game_->activityFrame, -1);
    EXPECT_EQ(p.errandHook, c.errand);
    game_->removeDashboardPanel();
  }
}

TEST_F(DashboardTest, NetWorthCountsEveryHoldingList) {
  Player& p = player();
  p.moneyValue[0] = 4'000'000;
  p.jewelType[0] = ITEMGOLDRING;
  p.jewelValue[0] = 3'000'000;
  p.vehicleType[2] = ITEMSCOOTER;
  p.vehicleValue[2] = 2'000'000;
  p.scrapType[9] = ITEMMETALSCRAP;
  p.scrapValue[9] = 1'000'000;
  p.jewelValue[1] = 7'000'000;  // an empty slot's value does not count
  openAndWire();
  EXPECT_EQ(game_->netWorth, 10'000'000);
  EXPECT_EQ(p.dialogHook, 999);
}

// The greeting has the status line; the cursor aims from where the player
// stands now, not at whatever was aimed at before the load.
TEST_F(DashboardTest, AfterLoadAndAfterSaveTheMarkerIsShownAndEmptied) {
  for (const char* marker : {"gameLGainwright", "gameSaved"}) {
    game_->targetTileY = 3;
    game_->targetTileX = 50;
    game_->tempString5 = marker;
    openAndWire();
    EXPECT_EQ(text("tileYText"), "Y:18") << marker;  // north of (19, 4)
    EXPECT_EQ(text("tileXText"), "X:4") << marker;
    EXPECT_EQ(game_->targetTileY, 18);
    EXPECT_EQ(text("statusText"), uiText(marker)) << marker;
    EXPECT_FALSE(uiText(marker).empty());
    EXPECT_EQ(game_->tempString5, "") << marker;
    game_->removeDashboardPanel();
  }
}

TEST_F(DashboardTest, AfterALoadAPlayerOnBlockedGroundGoesToTheRespawnTile) {
  struct Case {
    int district, floor;
    int y, x, facing;  // where the player stands afterwards
  };
  const Case cases[] = {
      {SVPARK, 2, 11, 25, SOUTH},
      {SVPORT, 1, 14, 34, SOUTH},
      {SVSTAR, 2, 20, 38, SOUTH},
      {SVPARK, 3, 5, 5, WEST},  // open ground: nobody moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.district) + " floor " + std::to_string(c.floor));
    player().building = c.district;
    map().tileMapLayer4 = {};
    map().tileMapLayer1[5][5] = c.floor;
    placePlayer(5, 5, WEST);
    game_->tempString5 = "gameLGainwright";
    openAndWire();
    EXPECT_EQ(map().creatureTileY[0], c.y);
    EXPECT_EQ(map().creatureTileX[0], c.x);
    EXPECT_EQ(map().direction[0], c.facing);
    EXPECT_EQ(map().tileMapLayer4[c.y][c.x], TileMap::PLAYERCREATURE);
    if (c.y != 5) {
      EXPECT_EQ(map().tileMapLayer4[5][5], 0);
    }
    game_->removeDashboardPanel();
    map().tileMapLayer1[5][5] = 3;
  }
}

TEST_F(DashboardTest, IndoorsTheAfterLoadFixMovesNobody) {
  player().building = BCINEMA;
  map().tileMapLayer1[5][5] = 2;
  placePlayer(5, 5, WEST);
  game_->tempString5 = "gameSaved";
  openAndWire();
  EXPECT_EQ(map().creatureTileY[0], 5);
  EXPECT_EQ(map().creatureTileX[0], 5);
}

TEST_F(DashboardTest, VehiclesParkedInsideBuildingsGoBackToTheStreet) {
  Player& p = player();
  p.vehicleType[0] = ITEMSCOOTER;
  p.scooterSector = BCINEMA;
  p.vehicleType[3] = ITEMSEDANCAR;
  p.sedanCarSector = BBISTRO;
  p.vehicleType[4] = ITEMSMALLCAR;
  p.smallCarSector = SVSTAR;  // on a street: stays
  p.smallCarY = 3;
  p.smallCarX = 7;
  p.smallCarDirection = NORTH;
  game_->tempString5 = "gameLGainwright";
  openAndWire();
  EXPECT_EQ(p.scooterSector, SVOLD);
  EXPECT_EQ(p.scooterY, 24);
  EXPECT_EQ(p.scooterX, 19);
  EXPECT_EQ(p.scooterDirection, WEST);
  EXPECT_EQ(p.sedanCarSector, SVOLD);
  EXPECT_EQ(p.sedanCarY, 24);
  EXPECT_EQ(p.sedanCarX, 16);
  EXPECT_EQ(p.sedanCarDirection, WEST);
  EXPECT_EQ(p.smallCarSector, SVSTAR);
  EXPECT_EQ(p.smallCarY, 3);
  EXPECT_EQ(p.smallCarX, 7);
}

// A load whose first opening places a call still has its positions repaired.
TEST_F(DashboardTest, TheRepairsAreMadeEvenWhenAHookFires) {
  player().moneyType[1] = 0;
  player().vehicleType[0] = ITEMSCOOTER;
  player().scooterSector = BCINEMA;
  map().tileMapLayer1[5][5] = 2;
  placePlayer(5, 5, WEST);
  game_->tempString5 = "gameLGainwright";
  openAndWire();
  EXPECT_EQ(player().dialogHook, 997);
  EXPECT_EQ(map().creatureTileY[0], 14);
  EXPECT_EQ(map().creatureTileX[0], 34);
  EXPECT_EQ(player().scooterSector, SVOLD);
  EXPECT_EQ(game_->tempString5, "");
}

}  // namespace
}  // namespace sv::dashboard_test

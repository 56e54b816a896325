// What grows indoors, played over the real assets from saved games: the
// garden beds of a home, tended until the player is too tired to go on, and
// the mushroom tray in Prenny's corner of the cove flats, picked from a game
// saved before the tray was a forage spot.
#include <functional>

#include "LoadScreenFixture.h"
#include "world/TileMap.h"

namespace sv::slot_screen_test {
namespace {

class GrowingPlayTest : public SlotScreenTest {
 protected:
  // Saved at ten in the morning standing at (y, x) of `area`, then loaded from the menu.
  void loadSavedAt(int area, int y, int x, const std::function<void(Player&, Item&)>& edit) {
    seedSlot(1, SeedGame{.name = "Ada", .area = area, .tileY = y, .tileX = x, .hour = 10, .minute = 0, .edit = edit});
    loadSlot1(area);
  }
  bool stopShown() const { return game_->dashboardPanel->child("stopButton").visible; }
  int py() const { return game_->tileMap->creatureTileY[0]; }
  int px() const { return game_->tileMap->creatureTileX[0]; }
  int object(int y, int x) const { return game_->tileMap->tileMapLayer3[y][x]; }
};

TEST_F(GrowingPlayTest, GardeningAtTheTownHouseBedsRunsUntilThePlayerIsTired) {
  loadSavedAt(BTOWNHOUSEA, 4, 9, [](Player& p, Item&) {
    p.home = BTOWNHOUSEA;
    p.direction = EAST;
    // Three quarter hours of strenuous work left in her.
    p.energy = 160;
    p.hunger = 2000;
    p.endurance = 60;
  });
  ASSERT_GE(object(3, 9), 1144);
  ASSERT_LE(object(3, 9), 1147);
  key(key::Up);  // the bed is in the way: the player turns to it
  ASSERT_EQ(game_->currentTarget, ACTGARDENING);
  EXPECT_EQ(status(), uiText("gardenUI"));
  game_->myProfile.soundOn = game_->myProfile.voiceOn = true;
  const int ticks = sound_->count("TickSound");
  key(key::Enter);
  ASSERT_EQ(game_->activity, ACTGARDENING);
  EXPECT_TRUE(stopShown());

  Player& p = *game_->myPlayer;
  ASSERT_TRUE(runUntil([&] { return p.minute == 15; }, 2000));
  EXPECT_EQ(status(), uiText("gardenAct"));
  EXPECT_EQ(p.energy, 135);  // the strenuous rate at endurance 60
  shoot("garden-tending.png");

  // Two more quarter hours bring her under 100; the next slice ends it.
  ASSERT_TRUE(runUntil([&] { return game_->activity == 0; }, 6000));
  EXPECT_EQ(p.hour, 10);
  EXPECT_EQ(p.minute, 45);
  EXPECT_EQ(p.energy, 85);
  EXPECT_EQ(status(), uiText("sGardenT"));
  EXPECT_EQ(sound_->count("TickSound"), ticks + 3);  // one a quarter hour
  EXPECT_FALSE(stopShown());
  EXPECT_EQ(py(), 4);  // gardening takes no pose: she stands where she stood
  EXPECT_EQ(px(), 9);
  runMs(700);
  EXPECT_EQ(game_->panel, EXPRESSIONPANEL);
  EXPECT_EQ(game_->tempString5, "avaTired");
  EXPECT_EQ(sound_->count("TiredMaleSound"), 1);
}

TEST_F(GrowingPlayTest, TheCoveFlatsTrayOfAnOlderSaveIsPickedAndThenEmpty) {
  loadSavedAt(BFLATCOVE, 6, 11, [](Player& p, Item& it) {
    p.direction = EAST;
    p.energy = 800;
    p.foragingSP = 0;
    p.genetic = 1;
    it.consumeType.fill(0);
    it.consumeWeight.fill(0);
    // Saved before the tray grew anything: its spare spot lay nowhere,
    // filled by the last new day all the same.
    it.mushroomSector[7] = it.mushroomY[7] = it.mushroomX[7] = 0;
    it.mushroomType[7] = ITEMRAWCRIMSON;
  });
  ASSERT_EQ(object(5, 11), 1068);
  key(key::Up);  // the tray is in the way: the player turns to it
  ASSERT_EQ(game_->currentTarget, ACTMUSHROOM);
  EXPECT_EQ(status(), uiText("mushroomUI"));
  key(key::Enter);

  const Player& p = *game_->myPlayer;
  const Item& it = *game_->myItem;
  ASSERT_TRUE(runUntil([&] { return game_->activity == 0; }, 2000));
  EXPECT_EQ(status(), uiText("findCrimson") + "500)");
  EXPECT_EQ(it.consumeType[0], ITEMRAWCRIMSON);
  EXPECT_EQ(it.consumeWeight[0], 100);  // one mushroom, as the item list weighs it
  EXPECT_EQ(p.foragingSP, 500);
  EXPECT_EQ(p.minute, 15);
  EXPECT_EQ(it.mushroomType[7], 0);
  shoot("tray-picked.png");

  // Picked: nothing grows there until the next day.
  runMs(700);
  key(key::Up);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), uiText("mushEmpty"));
}

}  // namespace
}  // namespace sv::slot_screen_test

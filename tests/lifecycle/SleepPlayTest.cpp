// A night at home, played over the real assets: a game saved in the apartment
// at 23:00 is loaded, the player steps up to a bed and presses Enter, and the
// night passes a quarter hour a second until the player wakes rested.
#include "LoadScreenFixture.h"
#include "world/TileMap.h"

namespace sv::slot_screen_test {
namespace {

class SleepPlayTest : public SlotScreenTest {};

TEST_F(SleepPlayTest, ANightInTheHomeBedEndsRestedAtTheHourTheRulesGive) {
  seedSlot(1, SeedGame{"Ada", 1, BAPARTMENT, 20, 30, 23, 0});
  bootToMenu();
  openLoadScreen();
  key(key::Enter);
  ASSERT_TRUE(runUntil([&] { return onDashboard() && game_->myPlayer->building == BAPARTMENT; }, 10000));

  TileMap& m = *game_->tileMap;
  Player& p = *game_->myPlayer;
  // The apartment is the player's home: its furniture is laid out.
  p.home = BAPARTMENT;
  game_->setFurniture();
  // A bed with free floor to its east, where the player stands facing it.
  int bedY = -1, bedX = -1;
  ASSERT_TRUE(bedWithRoomBeside(bedY, bedX)) << "the apartment has a bed with room beside it";
  p.hour = 23;
  p.minute = 0;
  p.energy = 0;
  p.hunger = 2000;
  p.endurance = 60;
  const int day = p.day;
  game_->placePlayerNow(bedY, bedX + 1, WEST, 0);
  game_->showContextPlayer();
  ASSERT_EQ(game_->currentTarget, ACTSLEEP);
  key(key::Enter);
  EXPECT_EQ(game_->activity, ACTSLEEP);
  EXPECT_EQ(m.creatureTileY[0], bedY);
  EXPECT_EQ(m.creatureTileX[0], bedX);
  EXPECT_EQ(m.action[0], ANIMSLEEP);

  // 36 energy a quarter hour: full after 28 slices, the 29th wakes the player.
  runMs(5000);
  EXPECT_EQ(game_->activity, ACTSLEEP);
  EXPECT_EQ(text(game_->dashboardPanel.get(), "statusText"), "Zzzz...");
  shoot("sleep-asleep.png");
  ASSERT_TRUE(runUntil([&] { return game_->activity == 0; }, 120000));
  EXPECT_EQ(p.energy, 1000);
  EXPECT_EQ(p.hour, 6);
  EXPECT_EQ(p.minute, 0);
  EXPECT_EQ(p.day, day % 7 + 1);
  EXPECT_EQ(p.hunger, 2000 - 28 * 25);
  EXPECT_EQ(text(game_->dashboardPanel.get(), "statusText"), uiText("wakeUpF"));
  // Off the bed: its west is the side table and the wall is north of it, so onto the floor south.
  EXPECT_EQ(m.tileMapLayer3[bedY][bedX - 1], 953);
  EXPECT_NE(m.tileMapLayer2[bedY - 1][bedX], 0);
  EXPECT_EQ(m.creatureTileY[0], bedY + 1);
  EXPECT_EQ(m.creatureTileX[0], bedX);
  EXPECT_EQ(m.tileMapLayer3[bedY + 1][bedX], 0);
  EXPECT_EQ(m.action[0], 0);
  runMs(500);
  shoot("sleep-woken.png");
}

}  // namespace
}  // namespace sv::slot_screen_test

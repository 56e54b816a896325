// A whole session played by keys over the real assets: the main menu, a new
// game, a few tiles walked, a save into slot 2, more play, back to the menu,
// and loading slot 2 finds the player on the same tile at the same time.
#include "LoadScreenFixture.h"

namespace sv::slot_screen_test {
namespace {

class PlayTest : public SlotScreenTest {
 protected:
  struct Place {
    int area, y, x, hour, minute, day;
    bool operator==(const Place&) const = default;
  };
  Place here() const {
    const Player& p = *game_->myPlayer;
    return {p.building, game_->tileMap->creatureTileY[0], game_->tileMap->creatureTileX[0], p.hour, p.minute, p.day};
  }

  // Presses the arrows until the player has walked `tiles` tiles.
  void walk(int tiles) {
    const Place start = here();
    int walked = 0;
    for (int attempt = 0; attempt < 40 && walked < tiles; ++attempt) {
      const Place before = here();
      key(attempt % 8 < 4 ? key::Right : key::Down);
      runMs(1200);
      if (here().y != before.y || here().x != before.x) ++walked;
    }
    ASSERT_EQ(walked, tiles) << "from " << start.y << "," << start.x;
  }

  // Home on the dashboard, then Right from the lit new-game button to button `n`.
  void menuButton(int n) {
    key(key::Home);
    runMs(600);
    ASSERT_EQ(game_->panel, MAINMENUPANEL);
    for (int lit = 1; lit < n; ++lit) key(key::Right);
    ASSERT_EQ(litButtons(), std::vector<int>{n});
    key(key::Enter);
    runMs(600);
  }
};

TEST_F(PlayTest, SaveQuitToTheMenuAndLoadComesBackToTheSameTileAndTime) {
  bootToMenu();
  startNewGame();
  EXPECT_EQ(game_->myPlayer->building, SVPORT);
  walk(3);
  const Place saved = here();
  EXPECT_GT(saved.minute + saved.hour * 60, 8 * 60) << "walking took game time";

  menuButton(4);  // save
  ASSERT_EQ(game_->panel, SAVEGAMEPANEL);
  key(key::Right);  // slot 1 is lit after a new game
  key(key::Enter);  // slot 2 is empty: saved at once
  ASSERT_TRUE(runUntil([&] { return onDashboard(); }));
  EXPECT_EQ(text(game_->dashboardPanel.get(), "statusText"), uiText("gameSaved"));
  EXPECT_EQ(here(), saved) << "a save does not reload the area";

  walk(2);
  ASSERT_NE(here(), saved);

  menuButton(3);  // load
  ASSERT_EQ(game_->panel, LOADGAMEPANEL);
  EXPECT_EQ(litSlots(), std::vector<int>{2}) << "the one saved game";
  key(key::Enter);
  ASSERT_TRUE(runUntil([&] { return onDashboard(); }));
  EXPECT_EQ(here(), saved);
  EXPECT_EQ(game_->currentSaveSlot, 2);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(canvasY(), 0) << "the canvas is back at its play position";
  EXPECT_EQ(text(game_->dashboardPanel.get(), "statusText"), uiText("gameLGainwright"));
  // The dashboard aims from the loaded player, not at what was aimed at before.
  const int facing = game_->tileMap->direction[0];
  const int frontY = saved.y + (facing == SOUTH) - (facing == NORTH);
  const int frontX = saved.x + (facing == EAST) - (facing == WEST);
  EXPECT_EQ(text(game_->dashboardPanel.get(), "tileYText"), "Y:" + std::to_string(frontY));
  EXPECT_EQ(text(game_->dashboardPanel.get(), "tileXText"), "X:" + std::to_string(frontX));

  // And play goes on from there.
  walk(1);
}

// There is no automatic save, so the menu's Exit asks before it throws away
// play since the last save: a no leaves the menu as it was, a yes ends the
// program with nothing written.
TEST_F(PlayTest, ExitWithPlaySinceTheLastSaveAsksFirst) {
  bootToMenu();
  startNewGame();
  walk(2);
  menuButton(8);
  ASSERT_EQ(game_->panel, CONFIRMPANEL);
  EXPECT_FALSE(runtime_->quitRequested());
  EXPECT_EQ(text(game_->confirmPanel.get(), "titleText"), longText("exitTitle"));
  EXPECT_EQ(text(game_->confirmPanel.get(), "descriptionText"), longText("exitDesc"));
  key(key::Space);  // no
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(litButtons(), std::vector<int>{8}) << "Exit stays lit";
  EXPECT_FALSE(runtime_->quitRequested());
  key(key::Enter);  // asks again
  ASSERT_EQ(game_->panel, CONFIRMPANEL);
  runMs(600);
  clickAt("confirmPanel.OKButton");
  EXPECT_TRUE(runtime_->quitRequested());
  EXPECT_EQ(storedName(1), "<empty>") << "nothing is saved";
}

// Right after a save, or after loading that save, nothing would be lost:
// Exit ends the program at once.
class ExitAfter : public PlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExitAfter, ASaveOrALoadEndsTheProgramAtOnce) {
  const bool load = GetParam();
  bootToMenu();
  startNewGame();
  walk(1);
  menuButton(4);  // save into slot 1, empty: at once
  ASSERT_EQ(game_->panel, SAVEGAMEPANEL);
  key(key::Enter);
  ASSERT_TRUE(runUntil([&] { return onDashboard(); }));
  if (load) {
    walk(2);
    menuButton(3);
    ASSERT_EQ(game_->panel, LOADGAMEPANEL);
    key(key::Enter);
    ASSERT_TRUE(runUntil([&] { return onDashboard(); }));
  }
  menuButton(8);
  EXPECT_TRUE(runtime_->quitRequested());
  EXPECT_FALSE(game_->confirmPanel);
}

INSTANTIATE_TEST_SUITE_P(Table, ExitAfter, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Loading" : "Saving"); });

}  // namespace
}  // namespace sv::slot_screen_test

// The confirmation: it blocks the screen beneath it, Enter answers yes at
// once but not the Enter that asked, Space and the buttons wait for the fade,
// and leaving the city at the ferry ends the game or returns to play.
#include "LoadScreenFixture.h"

namespace sv::slot_screen_test {
namespace {

class ConfirmTest : public SlotScreenTest {
 protected:
  // The overwrite question over the save screen of a new game: slot 1 holds "Older".
  void askOverwrite() {
    seedSlot(1, SeedGame{"Older"});
    bootToMenu();
    openSaveScreenInANewGame();
    game_->myPlayer->playerName = "Nova";
    clickSlot(1);
    ASSERT_TRUE(game_->confirmPanel);
  }

  // The ferry's question, asked from the dashboard of a new game.
  void askLeave() {
    bootToMenu();
    startNewGame();
    game_->currentTarget = ACTLEAVECITY;
    game_->showConfirm();
    ASSERT_TRUE(game_->confirmPanel);
  }
};

TEST_F(ConfirmTest, SpaceAndTheButtonsWaitForTheFadeEnterDoesNot) {
  askOverwrite();
  EXPECT_EQ(runtime_->stage->childAt(runtime_->stage->numChildren() - 1), game_->confirmPanel.get()) << "on top";
  EXPECT_EQ(game_->highlightItem, -1);
  EXPECT_EQ(sound_->count("IntrigueSound"), 1);
  runMs(200);
  key(key::Space);
  clickAt("confirmPanel.cancelButton");
  EXPECT_TRUE(game_->confirmPanel) << "no answer but Enter while it fades in";
  key(key::Enter);
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_EQ(storedName(1), "Nova");
  // The fade's end finds no question and wires nothing.
  runMs(600);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_FALSE(game_->confirmPanel);
}

TEST_F(ConfirmTest, TheScreenBeneathTakesNoPresses) {
  askOverwrite();
  for (const int wait : {0, 600}) {
    runMs(wait);
    clickAt("saveGamePanel.slot2");  // an empty slot: a press that reached it would save at once
    clickAt("saveGamePanel.closeButton");
    EXPECT_EQ(game_->panel, CONFIRMPANEL);
    EXPECT_TRUE(game_->saveGamePanel);
    EXPECT_EQ(storedName(2), "<empty>");
  }
}

TEST_F(ConfirmTest, TheEnterThatAskedDoesNotAnswer) {
  seedSlot(1, SeedGame{"Older"});
  bootToMenu();
  openSaveScreenInANewGame();
  game_->myPlayer->playerName = "Nova";
  runtime_->stage->keyDown(key::Enter);  // held: it chose slot 1 and the question opened
  ASSERT_TRUE(game_->confirmPanel);
  runMs(100);
  runtime_->stage->keyDown(key::Enter);                            // the key repeating
  game_->runKeyboardUI(KeyEvent{KeyEventType::Down, key::Enter});  // or reaching the game by any other way
  runMs(600);
  game_->runKeyboardUI(KeyEvent{KeyEventType::Down, key::Enter});
  EXPECT_TRUE(game_->confirmPanel);
  EXPECT_EQ(storedName(1), "Older");
  runtime_->stage->keyUp(key::Enter);
  key(key::Enter);  // a press of its own
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_EQ(storedName(1), "Nova");
}

TEST_F(ConfirmTest, AtTheFerryNoReturnsToPlayUnchanged) {
  askLeave();
  const Player before = *game_->myPlayer;
  const int y = game_->tileMap->creatureTileY[0], x = game_->tileMap->creatureTileX[0];
  runMs(600);
  shoot("confirm-ferry.png");
  EXPECT_EQ(text(game_->confirmPanel.get(), "titleText"), longText("leaveTitle"));
  EXPECT_EQ(text(game_->confirmPanel.get(), "descriptionText"), longText("leaveDesc"));
  // Presses on the world and the dashboard's buttons are held back.
  runtime_->stage->pointerDown(200, 400);
  runtime_->stage->pointerUp(200, 400);
  clickAt("dashboardPanel.mainMenuButton");
  runMs(1000);
  EXPECT_EQ(game_->panel, CONFIRMPANEL);
  EXPECT_EQ(game_->tileMap->creatureTileY[0], y);
  EXPECT_EQ(game_->tileMap->creatureTileX[0], x);
  key(key::Space);
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(runtime_->stage->focus(), game_->dashboardPanel.get());
  EXPECT_EQ(game_->myPlayer->hour, before.hour);
  EXPECT_EQ(game_->myPlayer->minute, before.minute);
  EXPECT_TRUE(game_->gameRunning);
}

TEST_F(ConfirmTest, AtTheFerryYesEndsTheGame) {
  askLeave();
  runMs(600);
  clickAt("confirmPanel.OKButton");
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_FALSE(game_->dashboardPanel && game_->dashboardPanel->parent()) << "the dashboard is taken down";
  EXPECT_FALSE(game_->gameRunning);
  EXPECT_EQ(game_->panel, GAMEENDINGPANEL);
}

TEST_F(ConfirmTest, AQuestionWithNoRequestIsNotAsked) {
  bootToMenu();
  startNewGame();
  for (const int request : {0, 4, ACTLEAVECITY + 1}) {
    game_->currentTarget = request;
    game_->showConfirm();
    EXPECT_FALSE(game_->confirmPanel) << request;
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  }
}

}  // namespace
}  // namespace sv::slot_screen_test

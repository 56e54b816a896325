// What the main menu's buttons and keys do: a new game, resume, exit, the
// slide-in guard and the tile canvas's position.
#include "CreationFixture.h"
#include "MainMenuFixture.h"

namespace sv::menu_test {
namespace {

using creation_test::CreationTest;

// The new-game button leads to character creation; the game itself starts
// at the intro's end (tests/lifecycle/Creation*Test.cpp).
void expectCreationOpen(SVGainwright& game, std::uint64_t serialBefore) {
  EXPECT_FALSE(game.mainMenuPanel);
  EXPECT_EQ(game.panel, CHARACTERPANEL);
  ASSERT_TRUE(game.characterPanel);
  EXPECT_NE(game.characterPanel->parent(), nullptr);
  EXPECT_EQ(game.myPlayer->character, 1);
  EXPECT_EQ(game.mapLoadSerial, serialBefore) << "no map load until the intro has run";
}

TEST_F(CreationTest, EnterAfterTheSlideOpensCharacterCreation) {
  bootToMenu();
  const std::uint64_t serial = game_->mapLoadSerial;
  key(key::Enter);
  expectCreationOpen(*game_, serial);
  EXPECT_EQ(menuPanels(), 0);
  EXPECT_FALSE(runtime_->stage->hasPointerListener(PointerEventType::Down, "startGame"));
  EXPECT_TRUE(runtime_->stage->hasKeyListener(KeyEventType::Down, "runKeyboardUI")) << "creation's own";
}

TEST_F(CreationTest, ANewGameReplacesTheRunningOne) {
  bootToMenu();
  pauseFromDashboard();
  game_->myPlayer->building = BBANK;
  game_->myPlayer->day = 5;
  game_->myItem->foodType[0] = 99;
  const std::uint64_t serial = game_->mapLoadSerial;
  click(1);
  ASSERT_EQ(game_->panel, CONFIRMPANEL);
  runMs(600);
  clickAt("confirmPanel.OKButton");
  expectCreationOpen(*game_, serial);
  confirmToIntro();
  runMs(21200);
  const Player& p = *game_->myPlayer;
  EXPECT_EQ(p.building, SVPORT);
  EXPECT_EQ(p.hour, 8);
  EXPECT_EQ(p.day, 1);
  EXPECT_NE(game_->myItem->foodType[0], 99);
  EXPECT_EQ(game_->mapLoadSerial, serial + 1);
}

// One Enter does not throw a running game away: New game asks first, and a
// no leaves the menu and the game as they were.
TEST_F(CreationTest, ANewGameOverARunningOneIsAskedFirst) {
  bootToMenu();
  pauseFromDashboard();
  game_->myPlayer->building = BBANK;
  const std::uint64_t serial = game_->mapLoadSerial;
  ASSERT_EQ(litButtons(), std::vector<int>{1});
  key(key::Enter);
  ASSERT_EQ(game_->panel, CONFIRMPANEL);
  ASSERT_TRUE(game_->confirmPanel);
  EXPECT_TRUE(game_->mainMenuPanel) << "the menu stays under the question";
  EXPECT_FALSE(game_->characterPanel);
  runMs(600);
  EXPECT_EQ(game_->confirmPanel->child<TextField>("titleText").text(),
            creation_test::shippedText("LongText.xml", "newGameTitle"));
  EXPECT_EQ(game_->confirmPanel->child<TextField>("descriptionText").text(),
            creation_test::shippedText("LongText.xml", "newGameDesc"));

  key(key::Space);  // no
  EXPECT_FALSE(game_->confirmPanel);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(litButtons(), std::vector<int>{1});
  EXPECT_EQ(game_->myPlayer->building, BBANK);
  EXPECT_EQ(game_->mapLoadSerial, serial);
  key(key::Right);
  EXPECT_EQ(litButtons(), std::vector<int>{2}) << "the menu answers keys again";

  // Asked again, and this time yes.
  key(key::Right);
  for (int n = 0; n < 6; ++n) key(key::Right);
  ASSERT_EQ(litButtons(), std::vector<int>{1});
  key(key::Enter);
  ASSERT_EQ(game_->panel, CONFIRMPANEL);
  key(key::Enter);  // yes at once, as on every question
  expectCreationOpen(*game_, serial);
  EXPECT_FALSE(game_->confirmPanel);
}

TEST_F(MainMenuTest, KeysAndClicksDuringTheSlideDoNothing) {
  runToMovie();
  ASSERT_TRUE(runToMenu());
  runMs(200);  // most of the way in, the buttons well on the stage
  ASSERT_LT(game_->mainMenuPanel->x, 0);
  const std::uint64_t serial = game_->mapLoadSerial;
  key(key::Right);
  key(key::Enter);
  click(1);
  click(8);
  EXPECT_TRUE(game_->mainMenuPanel);
  EXPECT_EQ(game_->highlightItem, 0);
  EXPECT_TRUE(litButtons().empty());
  EXPECT_EQ(game_->mapLoadSerial, serial);
  EXPECT_FALSE(runtime_->quitRequested());
  // Ready once the slide has ended: button 1 is lit and Enter acts on it.
  runMs(400);
  EXPECT_EQ(game_->mainMenuPanel->x, 0);
  EXPECT_EQ(litButtons(), std::vector<int>{1});
  key(key::Enter);
  EXPECT_FALSE(game_->mainMenuPanel) << "new game closed the menu";
  EXPECT_EQ(game_->panel, CHARACTERPANEL);
}

TEST_F(MainMenuTest, PointingAtAButtonThenRightMovesOnFromThePointedOne) {
  bootToMenu();
  pointAt(6);
  EXPECT_EQ(game_->highlightItem, 6);
  EXPECT_EQ(litButtons(), std::vector<int>{6});
  key(key::Right);
  EXPECT_EQ(game_->highlightItem, 7);
  EXPECT_EQ(litButtons(), std::vector<int>{7});
  pointAt(1);
  key(key::Right);
  EXPECT_EQ(game_->highlightItem, 3) << "resume is hidden before any game";
}

struct ExitCase {
  const char* name;
  bool byKey;
};

class MenuExit : public MainMenuTest, public ::testing::WithParamInterface<ExitCase> {};

// A running game never saved is asked about first; yes ends the program.
TEST_P(MenuExit, EndsTheProgramWithoutSavingTheRunningGame) {
  fs::copy_file(fs::path(SOLVANE_ASSETS) / "screens" / "ConfirmPanel.xml", assets_ / "screens" / "ConfirmPanel.xml",
                fs::copy_options::overwrite_existing);
  bootToMenu();
  reopenMenu(true, 100);
  if (GetParam().byKey) {
    for (int n = 0; n < 7; ++n) key(key::Right);
    ASSERT_EQ(game_->highlightItem, 8);
    key(key::Enter);
  } else {
    click(8);
  }
  ASSERT_EQ(game_->panel, CONFIRMPANEL);
  EXPECT_FALSE(runtime_->quitRequested());
  key(key::Enter);
  EXPECT_TRUE(runtime_->quitRequested());
  EXPECT_FALSE(fs::exists(storesDir() / "Player.json")) << "nothing is saved";
}

TEST_F(MainMenuTest, ExitBeforeAnyGameEndsTheProgramAtOnce) {
  bootToMenu();
  click(8);
  EXPECT_TRUE(runtime_->quitRequested());
  EXPECT_EQ(game_->confirmPanel, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, MenuExit, ::testing::Values(ExitCase{"ByClick", false}, ExitCase{"ByEnter", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The achievements, credits and options buttons open their screens
// (tests/lifecycle/MenuButtonsTest.cpp).

// --- The tile canvas: up 80 px under the menu once a game ran, back exactly once ---

enum class Before { FirstStart, Paused, Ended, PausedAfterAnEnding };
enum class Action { NewGame, Resume };

struct CanvasCase {
  const char* name;
  Before before;
  Action action;
  double underTheMenu;
};

class CanvasShift : public CreationTest, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(CanvasShift, PlayBeginsWithTheCanvasAtItsPlayPosition) {
  const CanvasCase& c = GetParam();
  bootToMenu();
  switch (c.before) {
    case Before::FirstStart:
      break;
    case Before::Paused:
      pauseFromDashboard();
      break;
    case Before::Ended:
      // The ending takes the canvas up and returns to a menu without resume.
      game_->tileMap->canvasBitmap->y -= 80;
      reopenMenu(false, 0, 1);
      break;
    case Before::PausedAfterAnEnding:
      game_->gameEndingCounter = 1;
      pauseFromDashboard();
      break;
  }
  EXPECT_EQ(canvasY(), c.underTheMenu);
  if (c.action == Action::NewGame) {
    click(1);
    if (game_->panel == CONFIRMPANEL) key(key::Enter);  // over a running game: yes
    confirmToIntro();
    runMs(21200);
    EXPECT_FALSE(game_->introPanel);
  } else {
    click(2);
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    EXPECT_FALSE(game_->mainMenuPanel);
  }
  EXPECT_EQ(canvasY(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasShift,
                         ::testing::Values(CanvasCase{"FirstGame", Before::FirstStart, Action::NewGame, 0},
                                           CanvasCase{"NewGameOverARunningGame", Before::Paused, Action::NewGame, -80},
                                           CanvasCase{"NewGameAfterAnEnding", Before::Ended, Action::NewGame, -80},
                                           CanvasCase{"NewGameOverAGameBegunAfterAnEnding", Before::PausedAfterAnEnding,
                                                      Action::NewGame, -80},
                                           CanvasCase{"Resume", Before::Paused, Action::Resume, -80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, HomeOnTheDashboardStopsTheActivityAndOpensTheMenu) {
  bootToMenu();
  game_->removeMainMenuPanel();
  game_->myPlayer->HP = 500;
  game_->runDashboardPanel();
  game_->activity = ACTSLEEP;
  game_->activityFrame = 0;
  game_->runKeyboardUI(KeyEvent{KeyEventType::Down, key::Home});
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(game_->activityFrame, -1);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  if (game_->dashboardPanel) {
    EXPECT_EQ(game_->dashboardPanel->parent(), nullptr);
  }
  EXPECT_EQ(canvasY(), -80);
  runMs(600);
  EXPECT_EQ(visibleButtons(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace sv::menu_test

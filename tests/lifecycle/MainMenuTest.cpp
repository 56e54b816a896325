// Opening the main menu: what it shows, by the state of the game, and its tip.
#include <set>

#include "MainMenuFixture.h"

namespace sv::menu_test {
namespace {

// Buttons 2, 4 and 5 are missing from the list because no game is running yet; the Running row of
// the table further down shows all eight. The text, sound and position checks all describe the
// first opening, so nothing may reopen the menu before them.
TEST_F(MainMenuTest, FirstStartShowsFiveButtonsTheNewsTipAndTheLogo) {
  bootToMenu();
  EXPECT_EQ(visibleButtons(), (std::vector<int>{1, 3, 6, 7, 8}));
  EXPECT_EQ(textOf("tipsText"), shippedJobText("gainwright"));
  EXPECT_EQ(textOf("versionText"), "SV Gainwright 1.710 Dec 20, 2024");
  EXPECT_EQ(game_->highlightItem, 1);
  EXPECT_EQ(litButtons(), std::vector<int>{1});
  EXPECT_EQ(sound_->count("PageTurnSound"), 1);
  EXPECT_EQ(game_->mainMenuPanel->x, 0);
  EXPECT_EQ(canvasY(), 0) << "the first opening finds the canvas at its play position";

  // The logo region of the advert sheet, in slot 1 inside the logo holder.
  DisplayObject* logo = game_->mainMenuPanel->findChild("logo");
  ASSERT_NE(logo, nullptr);
  // The checks after this read through the bitmap data in slot 1, so an empty slot has to end the
  // test here.
  ASSERT_TRUE(game_->frameBD[1]);
  EXPECT_EQ(game_->frameBitmap[1]->parent(), logo);
  EXPECT_EQ(game_->frameBD[1]->width(), 402);
  EXPECT_EQ(game_->frameBD[1]->height(), 122);
  EXPECT_EQ(alphaOf(game_->frameBD[1]->getPixel(56, 61)), 255u) << "the badge";
  EXPECT_GT(alphaOf(game_->frameBD[1]->getPixel(139, 57)), 0u) << "the S of the name";
}

// The sound count runs from the start of the program and is not cleared. The first opening happens
// with sound on and makes it 1; the reopening happens after the option is turned off, so a menu
// that ignored the option would make it 2.
TEST_F(MainMenuTest, TheSoundStaysOffWhenTheOptionsSaySo) {
  bootToMenu();
  game_->myProfile.soundOn = false;
  reopenMenu(false, 0);
  EXPECT_EQ(sound_->count("PageTurnSound"), 1) << "only the first opening's";
}

// One row of the visibility table: running, hp and endings go straight to reopenMenu, and shown is
// what must come out of it.
struct VisibilityCase {
  const char* name;
  bool running;
  int hp;
  int endings;
  std::vector<int> shown;  // also the order Right visits them in, from 1
};

class MenuVisibility : public MainMenuTest, public ::testing::WithParamInterface<VisibilityCase> {};

// Presses Right once for each shown button, which is one step more than reaching the last one
// needs, so the wrap is tested too. With {1, 3, 6, 7, 8} the five presses visit 3, 6, 7, 8 and 1.
TEST_P(MenuVisibility, ShowsTheButtonsOfTheGameAndRightVisitsExactlyThose) {
  const VisibilityCase& c = GetParam();
  bootToMenu();
  reopenMenu(c.running, c.hp, c.endings);
  EXPECT_EQ(visibleButtons(), c.shown);
  // The list starts with the button lit on opening, before any press, so it ends up one longer
  // than shown: {1, 3, 6, 7, 8, 1} for the first row.
  std::vector<int> visited{game_->highlightItem};
  for (std::size_t n = 0; n < c.shown.size(); ++n) {
    key(key::Right);
    // After every step exactly one button is lit, and it is the one highlightItem names; a button
    // left lit behind the step would make the list longer.
    EXPECT_EQ(litButtons(), std::vector<int>{game_->highlightItem});
    visited.push_back(game_->highlightItem);
  }
  std::vector<int> expected = c.shown;
  expected.push_back(1);  // exit wraps to new game
  EXPECT_EQ(visited, expected);
  // The shown buttons close ranks, top to bottom in number order.
  for (std::size_t n = 1; n < c.shown.size(); ++n) EXPECT_LT(button(c.shown[n - 1])->y, button(c.shown[n])->y);
  auto* card = dynamic_cast<Shape*>(game_->mainMenuPanel->findChild("card"));
  ASSERT_NE(card, nullptr);
  const DisplayObject* last = button(c.shown.back());
  // Together with the next check this keeps the card's lower edge strictly between 46 and 126
  // below the last shown button's y. With that button at y 500 the edge must fall between 546 and
  // 626, so the card has to follow the number of buttons shown.
  EXPECT_GT(card->y + card->height, last->y + 46);
  EXPECT_LT(card->y + card->height, last->y + 46 + 80) << "no empty room under the last button";
}

// Button 2, resume, needs a running game and HP above zero: the rows at 0 and -5 lose it but keep
// 4 and 5. HP alone brings nothing back, as the row after an ending has 300 and still shows the
// same five as before any game.
INSTANTIATE_TEST_SUITE_P(Table, MenuVisibility,
                         ::testing::Values(VisibilityCase{"BeforeAnyGame", false, 0, 0, {1, 3, 6, 7, 8}},
                                           VisibilityCase{"Running", true, 100, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
                                           VisibilityCase{"RunningAtZeroHP", true, 0, 0, {1, 3, 4, 5, 6, 7, 8}},
                                           VisibilityCase{"RunningBelowZeroHP", true, -5, 0, {1, 3, 4, 5, 6, 7, 8}},
                                           VisibilityCase{"AfterAnEnding", false, 300, 1, {1, 3, 6, 7, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuTest, WhileAGameRunsTheTipIsEitherReminderDrawnAtRandom) {
  bootToMenu();
  const std::set<std::string> tips{shippedJobText("saveGame"), shippedJobText("universe")};
  std::set<std::string> seen;
  // One opening shows only one of the two tips, so the menu is reopened until both have surely
  // turned up. Were the two equally likely, 24 openings would all give the same tip about once in
  // eight million runs.
  for (int n = 0; n < 24; ++n) {
    reopenMenu(true, 100);
    EXPECT_TRUE(game_->j == 1 || game_->j == 2) << game_->j;
    EXPECT_EQ(textOf("tipsText"), game_->j == 1 ? shippedJobText("saveGame") : shippedJobText("universe"));
    seen.insert(textOf("tipsText"));
  }
  // Comparing whole sets proves both that each reminder appeared and that no other tip did.
  EXPECT_EQ(seen, tips);
}

TEST_F(MainMenuTest, OpeningAgainLeavesOneMenuAndOneKeyHandler) {
  bootToMenu();
  // Called while the first menu is still up, without a teardown in between. Were the old key
  // handler to stay beside the new one, a single Right would step twice, from 1 past 3 to 6.
  game_->runMainMenuPanel();
  runMs(600);
  EXPECT_EQ(menuPanels(), 1);
  key(key::Right);
  EXPECT_EQ(game_->highlightItem, 3) << "one Right, one step";
}

TEST_F(MainMenuTest, TheTeardownLeavesNothingWired) {
  bootToMenu();
  // These two pointers keep the menu and its first button alive through the teardown, so that
  // their parent and listeners can still be asked about once the game has let go of them.
  std::shared_ptr<DisplayObject> menu = game_->mainMenuPanel;
  std::shared_ptr<DisplayObject> start = button(1)->shared_from_this();
  game_->removeMainMenuPanel();
  EXPECT_FALSE(game_->mainMenuPanel);
  EXPECT_EQ(menu->parent(), nullptr);
  EXPECT_FALSE(game_->adBD);
  EXPECT_FALSE(game_->frameBD[1]);
  EXPECT_FALSE(runtime_->stage->hasKeyListener(KeyEventType::Down, "runKeyboardUI"));
  EXPECT_FALSE(start->hasPointerListener(PointerEventType::Down, "startGame"));
  EXPECT_FALSE(start->hasPointerListener(PointerEventType::Over, "showButtonHigh"));
  EXPECT_EQ(game_->color.redOffset, 0);
  EXPECT_EQ(game_->panel, MAINMENUPANEL) << "the next screen sets it";
}

TEST_F(MainMenuTest, WithoutItsLayoutTheMenuStillStartsAGameOnEnter) {
  // The layout has to go before the program starts, and the log capture has to be in place by then
  // as well, since the message about the missing layout comes on the way to the menu.
  fs::remove(assets_ / "screens" / "MainMenuPanel.xml");
  log::Capture log;
  runToMovie();
  ASSERT_TRUE(runToMenu());
  EXPECT_FALSE(game_->mainMenuPanel);
  EXPECT_TRUE(log.contains("no MainMenuPanel layout")) << log.text();
  // Creation, the disclaimer and the intro lack their layouts here too: keys
  // still confirm and go on, and without its cards the intro starts the game.
  key(key::Enter);
  EXPECT_EQ(game_->panel, CHARACTERPANEL);
  key(key::Enter);
  EXPECT_EQ(game_->panel, DISCLAIMPANEL);
  key(key::Enter);
  EXPECT_EQ(game_->myPlayer->building, SVPORT);
  EXPECT_EQ(game_->myPlayer->HP, 700) << "figure 1 was set without the screen";
}

TEST_F(MainMenuTest, TheShippedLayoutHasEveryPartAndNoMistakes) {
  // The capture opens before the library so that complaints from loading are caught too. The two
  // bitmaps are fetched only for what they might log: the empty log at the end is their check.
  log::Capture log;
  ScreenLibrary library(SOLVANE_ASSETS);
  auto menu = library.createClip("MainMenuPanel");
  ASSERT_TRUE(menu);
  for (const char* name : kButtonNames) EXPECT_NE(menu->findChild(name), nullptr) << name;
  for (const char* name : {"logo", "versionText", "tipsText", "card"})
    EXPECT_NE(menu->findChild(name), nullptr) << name;
  library.bitmap("MainMenuBD");
  library.bitmap("AdBD");
  EXPECT_EQ(log.text(), "");
}

}  // namespace
}  // namespace sv::menu_test

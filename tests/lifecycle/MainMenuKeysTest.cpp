// The key dispatcher on the main menu, and on screens that take no keys here.
#include "MainMenuFixture.h"

namespace sv::menu_test {
namespace {

// One press of Right: the highlight before it, the game state that decides which buttons are on
// offer, and the highlight expected after it.
struct RightCase {
  int from;
  bool running;
  int hp;
  int to;
};

// The parameter is the whole table, so a single start-up serves all its rows. Each row sets the
// game state and highlight afresh and does not depend on the one before.
class MenuRight : public MainMenuTest, public ::testing::WithParamInterface<std::vector<RightCase>> {};

TEST_P(MenuRight, MovesTheHighlightByTheTable) {
  bootToMenu();
  for (const RightCase& c : GetParam()) {
    SCOPED_TRACE("from " + std::to_string(c.from) + (c.running ? " running, HP " + std::to_string(c.hp) : ""));
    game_->gameRunning = c.running;
    game_->myPlayer->HP = c.hp;
    // The old highlight is taken off before highlightItem is overwritten and the new one put on
    // after, since litButtons() below must find exactly one lit button.
    game_->removeHighMainMenu();
    game_->highlightItem = c.from;
    game_->setHighMainMenu();
    key(key::Right);
    EXPECT_EQ(game_->highlightItem, c.to);
    EXPECT_EQ(game_->keyPress, key::Right);
    // 0, 9 and -1 name no button, so for them only the number is checked.
    if (c.to >= 1 && c.to <= 8) {
      EXPECT_EQ(litButtons(), std::vector<int>{c.to}) << "the old one is unlit";
    }
  }
}

// Resume (2) is reached only in a running game with HP above 0: from 1, Right gives 2 at HP 100
// but 3 at HP 0 or -1. With no game running, 3 jumps to 6, past save and achievements; in a
// running game it goes to 4 even at HP 0. 8 wraps to 1, and numbers outside 1 to 8 stay put.
INSTANTIATE_TEST_SUITE_P(Table, MenuRight,
                         ::testing::Values(std::vector<RightCase>{{1, false, 100, 3},
                                                                  {1, true, 100, 2},
                                                                  {1, true, 0, 3},
                                                                  {1, true, -1, 3},
                                                                  {2, true, 100, 3},
                                                                  {3, false, 0, 6},
                                                                  {3, true, 0, 4},
                                                                  {4, true, 0, 5},
                                                                  {5, true, 0, 6},
                                                                  {6, false, 0, 7},
                                                                  {7, false, 0, 8},
                                                                  {8, false, 0, 1},
                                                                  {8, true, 100, 1},
                                                                  {0, false, 0, 0},
                                                                  {9, true, 100, 9},
                                                                  {-1, true, 100, -1}}));

TEST_F(MainMenuTest, NoOtherKeyActsOnTheMenu) {
  bootToMenu();
  const std::uint64_t serial = game_->mapLoadSerial;
  // The letter is cast because all elements of a braced list in a range-for must have the same
  // type.
  for (int code : {key::Left, key::Up, key::Down, key::Space, key::Tab, key::Home, key::End, key::Backspace,
                   key::Escape, static_cast<int>('A')}) {
    // key() sends a press and a release, yet keyPress is expected to hold the code afterwards: on
    // the menu the release does not clear it.
    key(code);
    EXPECT_EQ(game_->keyPress, code);
    EXPECT_EQ(game_->highlightItem, 1) << code;
  }
  EXPECT_TRUE(game_->mainMenuPanel);
  EXPECT_EQ(game_->mapLoadSerial, serial);
  EXPECT_FALSE(runtime_->quitRequested());
}

TEST_F(MainMenuTest, EnterOnAnUnknownHighlightDoesNothing) {
  bootToMenu();
  // The values just outside 1 to 8, and a negative one. They are written directly because Right
  // never leads to them.
  for (int item : {0, 9, -1}) {
    game_->highlightItem = item;
    key(key::Enter);
    EXPECT_TRUE(game_->mainMenuPanel) << item;
    EXPECT_FALSE(runtime_->quitRequested()) << item;
  }
}

class KeysWithoutABranch : public MainMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeysWithoutABranch, OnlyKeepTheKey) {
  bootToMenu();
  // Only the panel number changes; the main menu stays open beneath it. Its highlight and panel
  // can therefore reveal a key that wrongly reached the menu's branch.
  game_->panel = GetParam();
  const std::uint64_t serial = game_->mapLoadSerial;
  for (int code : {key::Enter, key::Right, key::Space, key::Home, key::Tab}) {
    game_->runKeyboardUI(KeyEvent{KeyEventType::Down, code});
    EXPECT_EQ(game_->keyPress, code);
  }
  EXPECT_EQ(game_->panel, GetParam());
  EXPECT_EQ(game_->highlightItem, 1);
  EXPECT_TRUE(game_->mainMenuPanel);
  EXPECT_EQ(game_->mapLoadSerial, serial);
  // Home on the dashboard moves the canvas to -80, so 0 shows that this branch did not run either.
  EXPECT_EQ(canvasY(), 0);
  EXPECT_FALSE(runtime_->quitRequested());
}

// LOADGAMEPANEL belongs here although the open load screen does take keys: the number alone, with
// no such screen opened, must not make a key act. 0, 99 and -3 are plain numbers beside the named
// panels.
INSTANTIATE_TEST_SUITE_P(Table, KeysWithoutABranch,
                         ::testing::Values(0, OPTIONPANEL, INTROPANEL, DIALOGPANEL, GAMEENDINGPANEL, FURNITUREPANEL,
                                           LOADGAMEPANEL, CHECKLISTPANEL, STOREPANEL, 99, -3));

TEST_F(MainMenuTest, AKeyReleaseClearsTheHeldKey) {
  bootToMenu();
  // Both handlers are called directly, so the test does not depend on which listeners the stage
  // has at this moment.
  game_->runKeyboardUI(KeyEvent{KeyEventType::Down, key::Up});
  ASSERT_EQ(game_->keyPress, key::Up);
  game_->runKeyboardUp(KeyEvent{KeyEventType::Up, key::Left});
  EXPECT_EQ(game_->keyPress, 0) << "whichever key was released";
}

// --- The dashboard while an activity runs: Space stops it, other keys are refused ---

struct BusyCase {
  const char* name;
  int keyCode;
  int area;
  int activity;
  // A stop leaves activity at 0 and activityFrame at -1; otherwise both keep their values.
  bool stops;
  // A refusal is recognised by its sound, played exactly once. A key may neither stop the activity
  // nor be refused.
  bool refused;
};

class DashboardWhileBusy : public MainMenuTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(DashboardWhileBusy, SpaceStopsOtherKeysAreRefused) {
  const BusyCase& c = GetParam();
  bootToMenu();
  game_->removeMainMenuPanel();
  // The number alone leads the dispatcher to the dashboard's keys; the dashboard itself is not
  // opened.
  game_->panel = DASHBOARDPANEL;
  game_->myPlayer->building = c.area;
  // Character 1 with the voice on fixes which refusal sound is expected, Male1NoSound. Another
  // character or a muted voice could make the count below miss it.
  game_->myPlayer->character = 1;
  game_->myProfile.voiceOn = true;
  game_->activity = c.activity;
  game_->activityFrame = 0;
  game_->runKeyboardUI(KeyEvent{KeyEventType::Down, c.keyCode});
  EXPECT_EQ(game_->activity, c.stops ? 0 : c.activity);
  EXPECT_EQ(game_->activityFrame, c.stops ? -1 : 0);
  EXPECT_EQ(sound_->count("Male1NoSound"), c.refused ? 1 : 0);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

// The two part-time rows differ only in the area: Space ends the job in SVSTAR but does nothing in
// SVPARK, not even the refusal sound. Enter is refused just as a letter is.
INSTANTIATE_TEST_SUITE_P(
    Table, DashboardWhileBusy,
    ::testing::Values(BusyCase{"SpaceStopsSleep", key::Space, SVSTAR, ACTSLEEP, true, false},
                      BusyCase{"SpaceStopsAPartTimeJobOutsideThePark", key::Space, SVSTAR, ACTPARTTIME, true, false},
                      BusyCase{"SpaceLeavesTheParkJobRunning", key::Space, SVPARK, ACTPARTTIME, false, false},
                      BusyCase{"ALetterIsRefused", 'A', SVSTAR, ACTSLEEP, false, true},
                      BusyCase{"EnterIsRefused", key::Enter, BBANK, ACTSLEEP, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::menu_test

// The main menu's achievements, credits and options buttons: each opens its
// screen by pointer and by Enter, and the menu is gone from under it.
#include <gtest/gtest.h>

#include <string>

#include "MenuScreensFixture.h"

namespace sv::menu_screens_test {
namespace {

// One row of the table. The member pointer screen names the panel field that must be filled, which
// lets one test body serve three different screens; rights is read only when byEnter is set.
struct ButtonCase {
  const char* name;
  bool gameRunning;
  int button;
  int rights;  // Right presses from new game to the button
  bool byEnter;
  int panel;
  std::shared_ptr<DisplayObject> SVGainwright::*screen;
};

class MenuButtons : public MenuScreensTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButtons, OpenTheirScreen) {
  const ButtonCase& c = GetParam();
  bootToMenu();
  // Button 5 is shown only while a game runs, so the achievements rows need this reopening before
  // they can press it.
  if (c.gameRunning) reopenMenu(true, 100);
  if (c.byEnter) {
    for (int n = 0; n < c.rights; ++n) key(key::Right);
    // Stops before Enter if the steps ended elsewhere, as Enter would then open some other
    // button's screen.
    ASSERT_EQ(game_->highlightItem, c.button);
    key(key::Enter);
  } else {
    click(c.button);
  }
  EXPECT_EQ(game_->panel, c.panel);
  EXPECT_FALSE(game_->mainMenuPanel);
  EXPECT_EQ(menuPanels(), 0);
  ASSERT_TRUE(game_.get()->*c.screen);
  // A filled field is not enough: the screen must also hang on a parent to be displayed.
  EXPECT_NE((game_.get()->*c.screen)->parent(), nullptr);
  EXPECT_FALSE(runtime_->stage->hasPointerListener(PointerEventType::Down, "startGame")) << "the menu is unwired";
}

constexpr auto kAchieve = &SVGainwright::achievementPanel;
constexpr auto kCredits = &SVGainwright::creditsPanel;
constexpr auto kOptions = &SVGainwright::optionPanel;

// The Right presses count shown buttons only. Credits is two steps away before any game (1, 3, 6)
// but five during one (1, 2, 3, 4, 5, 6), so rights must be worked out again whenever gameRunning
// changes in a row.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuButtons,
    ::testing::Values(ButtonCase{"AchievementsByClick", true, 5, 4, false, ACHIEVEPANEL, kAchieve},
                      ButtonCase{"AchievementsByEnter", true, 5, 4, true, ACHIEVEPANEL, kAchieve},
                      ButtonCase{"CreditsByClick", true, 6, 5, false, CREDITSPANEL, kCredits},
                      ButtonCase{"CreditsByEnterBeforeAnyGame", false, 6, 2, true, CREDITSPANEL, kCredits},
                      ButtonCase{"OptionsByClickBeforeAnyGame", false, 7, 3, false, OPTIONPANEL, kOptions},
                      ButtonCase{"OptionsByEnter", true, 7, 6, true, OPTIONPANEL, kOptions}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv::menu_screens_test

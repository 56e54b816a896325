// The options screen: each press of a faded button changes its option,
// applies it at once and writes the whole profile; a press of the lit one
// does nothing at all; the close button, Space and Escape go back, other keys
// do nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../support/Contrast.h"
#include "MenuScreensFixture.h"

namespace sv::menu_screens_test {
namespace {

using menu_test::shippedJobText;

// Common ground of the options tests: reach a part of the screen, press it, and read back what is
// on disk. The menu must be up before open is called, and options a test wants to start from are
// set in myProfile before that.
class OptionScreen : public MenuScreensTest {
 protected:
  void open() {
    click(7);
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_EQ(game_->panel, OPTIONPANEL);
    runMs(600);
  }
  DisplayObject* part(const std::string& name) const {
    // Null once the screen is closed or when no part has that name, however deep it is nested.
    return game_->optionPanel ? findIn(*game_->optionPanel, name) : nullptr;
  }
  // With the screen closed this gives a marker text instead of an empty one, so a check for an
  // empty status cannot pass by accident.
  std::string status() const { return textIn(game_->optionPanel, "statusText"); }
  void press(const std::string& button) { clickAt("optionPanel." + button); }
  // The profile as the next start reads it: all seven keys.
  Profile stored() {
    Profile p;
    onDisk("Profile", [&p](const LocalStore& s) {
      // The count backs up the fallbacks below: a switch missing from disk would read as false and
      // look like a real choice, while a missing number reads as -1 and stands out by itself.
      EXPECT_EQ(s.keys().size(), 7u);
      p.soundOn = s.getBool("soundOn").value_or(false);
      p.musicOn = s.getBool("musicOn").value_or(false);
      p.voiceOn = s.getBool("voiceOn").value_or(false);
      p.totalMinute = s.getInt("totalMinute").value_or(-1);
      p.highPerformance = s.getInt("highPerformance").value_or(-1);
      p.dPad = s.getBool("dPad").value_or(false);
      p.screen = s.getBool("screen").value_or(false);
    });
    return p;
  }
};

// --- Every row: a change is applied, shown, heard and written ---

struct ToggleCase {
  const char* name;
  void (*before)(Profile&);  // the options when the screen opens
  const char* button;
  const char* otherOfRow;
  // Gets both the live game and the profile read from disk, so a row can require that the change
  // took effect and that it was stored. Plain function pointers are enough because the lambdas in
  // the table capture nothing.
  bool (*applied)(const SVGainwright&, const Profile& stored);
  const char* statusID;  // "" for none
  const char* sound;     // "" for none
};

class OptionToggle : public OptionScreen, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(OptionToggle, AppliesShowsAndWritesAtOnce) {
  const ToggleCase& c = GetParam();
  bootToMenu();
  // Must come before the screen opens, so that the button to press starts out faded; a press of a
  // lit one does nothing. The call after it brings the frame rate in line with the level just set.
  c.before(game_->myProfile);
  game_->applyPerformanceLevel();
  open();
  // Changed in memory only, after the screen is up. Finding 321 on disk later proves that the
  // press wrote the whole profile and not just its own option.
  game_->myProfile.totalMinute = 321;  // goes along with every write
  // Drops what the start, the menu and the opening played, so that the events counted at the end
  // belong to this one press.
  sound_->clearEvents();
  press(c.button);
  // The chosen button in the primary look, the other in the secondary; both read.
  const Theme& theme = runtime_->screens.theme();
  EXPECT_EQ(part(c.button)->child<Shape>("background").fillColor, theme.primary.background.fill);
  EXPECT_EQ(part(c.otherOfRow)->child<Shape>("background").fillColor, theme.secondary.background.fill);
  for (const char* b : {c.button, c.otherOfRow}) {
    // The contrast is measured on the label as it stands in the screen, after the press has
    // changed the looks, and for both buttons, since either look could be the unreadable one.
    const auto l = testing_support::legibility(*game_->optionPanel, part(b)->child<TextField>("label"));
    ASSERT_TRUE(l.known) << b;
    EXPECT_GE(l.ratio, 4.5) << b;
  }
  const Profile disk = stored();
  EXPECT_EQ(disk.totalMinute, 321);
  EXPECT_TRUE(c.applied(*game_, disk));
  // A row without a status must leave the line empty; the test also keeps from looking up a text
  // under an empty name.
  EXPECT_EQ(status(), std::string(c.statusID).empty() ? std::string() : shippedJobText(c.statusID));
  // A silent row allows no sound event at all, not merely no CorrectSound. The name of the first
  // event is read only when the check fails, when there is one to read.
  if (std::string(c.sound).empty())
    EXPECT_TRUE(sound_->events().empty()) << sound_->events().front().className;
  else
    EXPECT_EQ(played(c.sound), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionToggle,
    ::testing::Values(
        ToggleCase{"LowFromHigh", [](Profile& p) { p.highPerformance = 1; }, "lowButton", "highButton",
                   [](const SVGainwright& g, const Profile& d) {
                     // The levels count downwards: 3 is the low one at 20 frames a second and 1
                     // the high one at 60. The walk and move frame counts have to change along
                     // with the rate, here to 4 and 2.
                     return d.highPerformance == 3 && g.runtime.stage->frameRate() == 20 && g.gameFPS == 20 &&
                            g.totalWalkFrame == 4 && g.totalMoveFrame == 2;
                   },
                   "lowID", "CorrectSound"},
        ToggleCase{"HighFromMedium", [](Profile& p) { p.highPerformance = 2; }, "highButton", "mediumButton",
                   [](const SVGainwright& g, const Profile& d) {
                     // Moving takes half as many frames as walking at both ends of the scale: 8 of
                     // 16 here, 2 of 4 at the low level.
                     return d.highPerformance == 1 && g.runtime.stage->frameRate() == 60 && g.gameFPS == 60 &&
                            g.totalWalkFrame == 16 && g.totalMoveFrame == 8;
                   },
                   "highID", "CorrectSound"},
        ToggleCase{"Window", [](Profile& p) { p.screen = true; }, "windowButton", "fullScreenButton",
                   [](const SVGainwright& g, const Profile& d) { return !d.screen && !g.myProfile.screen; }, "", ""},
        ToggleCase{"DirectionButtonsOn", [](Profile& p) { p.dPad = false; }, "dPadOnButton", "dPadOffButton",
                   [](const SVGainwright& g, const Profile& d) { return d.dPad && g.myProfile.dPad; }, "dPadOn",
                   "CorrectSound"},
        ToggleCase{"DirectionButtonsOff", [](Profile& p) { p.dPad = true; }, "dPadOffButton", "dPadOnButton",
                   [](const SVGainwright&, const Profile& d) { return !d.dPad; }, "dPadOff", "CorrectSound"},
        ToggleCase{"SoundOffIsSilent", [](Profile& p) { p.soundOn = true; }, "soundOffButton", "soundOnButton",
                   [](const SVGainwright&, const Profile& d) { return !d.soundOn; }, "", ""},
        ToggleCase{"SoundOnIsHeard", [](Profile& p) { p.soundOn = false; }, "soundOnButton", "soundOffButton",
                   [](const SVGainwright&, const Profile& d) { return d.soundOn; }, "", "CorrectSound"},
        // Music plays with the sound effects off: it follows its own option.
        ToggleCase{"MusicOnPlaysTheTune",
                   [](Profile& p) {
                     p.musicOn = false;
                     p.soundOn = false;
                   },
                   "musicOnButton", "musicOffButton",
                   [](const SVGainwright&, const Profile& d) { return d.musicOn && !d.soundOn; }, "", "RomanticSound"},
        ToggleCase{"MusicOff", [](Profile& p) { p.musicOn = true; }, "musicOffButton", "musicOnButton",
                   [](const SVGainwright&, const Profile& d) { return !d.musicOn; }, "", ""},
        // No figure chosen yet: no voice to play, and the choice is kept all the same.
        ToggleCase{"VoiceOnBeforeAnyGame", [](Profile& p) { p.voiceOn = false; }, "voiceOnButton", "voiceOffButton",
                   [](const SVGainwright&, const Profile& d) { return d.voiceOn; }, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionScreen, FullScreenAndBackReachTheWindow) {
  bootToMenu();
  open();
  // Cleared after opening so that only the two presses are recorded.
  fullScreenCalls_.clear();
  // The window button goes first because full screen is the lit choice after the start, and
  // pressing that one first would do nothing.
  press("windowButton");
  press("fullScreenButton");
  EXPECT_EQ(fullScreenCalls_, (std::vector<bool>{false, true}));
  EXPECT_TRUE(stored().screen);
}

TEST_F(OptionScreen, VoiceOnSpeaksForTheChosenFigure) {
  bootToMenu();
  // The voice depends on the figure, and figure 5 must answer with Female2OKSound. The voice
  // option is turned off before opening so that its On button is faded and the press counts.
  game_->myPlayer->character = 5;
  game_->myProfile.voiceOn = false;
  open();
  press("voiceOnButton");
  EXPECT_EQ(played("Female2OKSound"), 1);
}

TEST_F(OptionScreen, TheLitButtonDoesNothing) {
  bootToMenu();
  // Medium is made the lit button of its row by hand; the other five buttons pressed below are lit
  // already after the start.
  game_->myProfile.highPerformance = 2;
  game_->applyPerformanceLevel();
  open();
  EXPECT_EQ(game_->gameFPS, 30);
  // What is on disk now; an in-memory change would show if anything wrote.
  game_->myProfile.totalMinute = 999;
  // The disk still holds the older minutes while memory says 999. Any write caused by a press
  // would carry the 999 along and make the last comparison fail.
  const std::int32_t before = stored().totalMinute;
  sound_->clearEvents();
  for (const char* lit :
       {"mediumButton", "fullScreenButton", "dPadOffButton", "soundOnButton", "musicOffButton", "voiceOnButton"})
    press(lit);
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(sound_->events().empty());
  EXPECT_EQ(stored().totalMinute, before);
  EXPECT_EQ(runtime_->stage->frameRate(), 30);
}

TEST_F(OptionScreen, MusicTurnedOffLetsTheTunePlayOn) {
  bootToMenu();
  game_->myProfile.musicOn = false;
  open();
  press("musicOnButton");
  press("musicOffButton");
  // Looks for a stop of any sound, not just of the tune, among all events since the start.
  for (const SoundEvent& e : sound_->events()) EXPECT_NE(e.kind, SoundEvent::Stop) << e.className;
  // Still one: turning the music off does not start the tune again either.
  EXPECT_EQ(played("RomanticSound"), 1);
}

TEST_F(OptionScreen, LabelsKeysAndTheWayBack) {
  bootToMenu();
  open();
  EXPECT_EQ(textIn(game_->optionPanel, "titleText"), shippedJobText("optionID"));
  EXPECT_EQ(textIn(game_->optionPanel, "sfxText"), shippedJobText("sfxID"));
  EXPECT_EQ(textIn(game_->optionPanel, "voiceText"), shippedJobText("voiceID"));
  EXPECT_TRUE(part("backdrop")->visible) << "no world behind before a game";
  // Kept to show that none of the keys below changes an option behind the scenes, besides leaving
  // the screen open.
  const int level = game_->myProfile.highPerformance;
  for (int code : {key::Enter, key::Left, key::Right, key::Home, key::Tab}) {
    runtime_->stage->keyDown(code);
    runtime_->stage->keyUp(code);
  }
  EXPECT_EQ(game_->panel, OPTIONPANEL);
  EXPECT_EQ(game_->myProfile.highPerformance, level);
  clickAt("optionPanel.closeButton");
  EXPECT_FALSE(game_->optionPanel);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  // Going back must build exactly one menu, and the two listener checks after it show that the
  // options screen took its own handlers away.
  EXPECT_EQ(menuPanels(), 1);
  EXPECT_FALSE(runtime_->stage->hasPointerListener(PointerEventType::Down, "togglePerformance"));
  EXPECT_FALSE(runtime_->stage->hasPointerListener(PointerEventType::Down, "gotoMainMenuFromOption"));
}

// Space and Escape leave as the close button does, on the key a player
// presses: the stage's.
class OptionKey : public OptionScreen, public ::testing::WithParamInterface<int> {};

TEST_P(OptionKey, GoesBackToTheMenu) {
  bootToMenu();
  open();
  // Goes in through the stage and not by a direct call to the game's handler, so the test also
  // covers the wiring of the key.
  runtime_->stage->keyDown(GetParam());
  runtime_->stage->keyUp(GetParam());
  EXPECT_FALSE(game_->optionPanel);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(menuPanels(), 1);
  EXPECT_FALSE(runtime_->stage->hasPointerListener(PointerEventType::Down, "togglePerformance"));
  // The menu's own key handler is back, and only one.
  runMs(600);
  runtime_->stage->keyDown(key::Right);
  runtime_->stage->keyUp(key::Right);
  // With a handler left over from before, the single press would be taken twice and end on 6.
  EXPECT_EQ(game_->highlightItem, 3) << "Right from new game, before any game";
}

INSTANTIATE_TEST_SUITE_P(SpaceAndEscape, OptionKey, ::testing::Values(key::Space, key::Escape),
                         [](const auto& info) { return std::string(info.param == key::Space ? "Space" : "Escape"); });

TEST_F(OptionScreen, TheDirectionButtonsFollowWhenPlayResumes) {
  bootToMenu();
  // Resume is offered only in a running game with HP above zero, so without this the click on
  // button 2 further down would have nothing to press.
  game_->myPlayer->HP = 500;
  reopenMenu(true, 500);
  // Off before opening, so that the On button is faded and its press changes something.
  game_->myProfile.dPad = false;
  open();
  press("dPadOnButton");
  clickAt("optionPanel.closeButton");
  runMs(600);
  click(2);  // resume
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);
  ASSERT_TRUE(game_->dashboardPanel);
  // The dashboard is built after the choice was made, so all four buttons must take their
  // visibility from the profile and not from a press.
  for (const char* name : {"topButton", "rightButton", "bottomButton", "leftButton"}) {
    DisplayObject* pad = findIn(*game_->dashboardPanel, name);
    ASSERT_TRUE(pad) << name;
    EXPECT_TRUE(pad->visible) << name;
  }
}

}  // namespace
}  // namespace sv::menu_screens_test

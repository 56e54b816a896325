// The conversation screen on small dialog files: the advance, the subject
// menu, reactions and the perception label, and the ways a broken file or a
// late callback could once leave the player stuck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"

namespace sv::dialog_test {
namespace {

constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kHighlight = 0xff006482;

// Ned (every line not the player's is his): a greeting that waits, a scene of
// three records that waits, two subjects and Goodbye.
std::string nedFile() {
  return DialogTest::file(DialogTest::rec(1, "Ned", "sGreet", "Avatar, anything broken?", "explaining", 0) +
                          DialogTest::rec(2, "Ned", "sGreet", "I'm Ned. Avatar, is it? Avatar.", "explaining", 3) +
                          DialogTest::rec(3, "Avatar", "sGreet", "Hello, Ned.", "happy", 4) +
                          DialogTest::rec(4, "Ned", "sGreet", "Bring me what's broken.", "angry", 0, "0", "Ned+1") +
                          DialogTest::rec(5, "Avatar", "sGoodbye", "Bye, Ned.", "happy", 999999) +
                          DialogTest::rec(6, "Avatar", "sMagazine", "About the magazines.", "questioning", 7) +
                          DialogTest::rec(7, "Ned", "sMagazine", "Forty kilos, mind.", "explaining", 0));
}

TEST_F(DialogTest, TheAdvanceFollowsTheRecordsAndClosesOnTheLastOne) {
  writeDialog("Ned", nedFile());
  player().NPCPerception[NPCNED - 1] = 0;
  int exits = 0;
  talk(NPCNED);
  ASSERT_TRUE(open());
  d().onExitDialog = [this, &exits, inner = d().onExitDialog] {
    ++exits;
    inner();
  };
  struct Step {
    const char* what;
    int key;  // 0: a press on the text box
    int sequence;
    const char* line;  // nullptr: the menu is open
  };
  // A stranger meets Ned at 2; only the first "Avatar" becomes the name.
  EXPECT_EQ(line(), "I'm Ned. Robin, is it? Avatar.");
  const Step steps[] = {
      {"Space follows the line's nextSeq", key::Space, 3, "Hello, Ned."},
      {"a press on the box does the same", 0, 4, "Bring me what's broken."},
      {"Right does nothing while the menu is hidden", key::Right, 4, "Bring me what's broken."},
      {"Enter does nothing while the menu is hidden", key::Enter, 4, "Bring me what's broken."},
      {"the advance after a waiting line opens the menu", key::Space, 4, nullptr},
      {"Space with the menu open changes nothing on screen", key::Space, 0, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.key == 0)
      clickBox();
    else
      press(s.key);
    EXPECT_EQ(d().sequenceNum, s.sequence);
    if (s.line) {
      EXPECT_FALSE(menu());
      EXPECT_TRUE(d().dialogSequencePanel->visible);
      EXPECT_EQ(line(), s.line);
    } else {
      EXPECT_TRUE(menu());
      EXPECT_FALSE(d().dialogSequencePanel->visible);
    }
    // Every key press hands the focus back to the text box.
    EXPECT_EQ(runtime_->stage->focus(), d().dialogSequencePanel);
  }
  // Ned+1 on his own line: met now, an acquaintance.
  EXPECT_EQ(player().NPCPerception[NPCNED - 1], 1);
  EXPECT_EQ(d().NPCPerceptionText->text(), "Acquaintance (1)");
  // Goodbye is the only subject on: the parting line closes, and exactly once.
  EXPECT_EQ(title(1), "Goodbye");
  press(key::Enter);
  EXPECT_EQ(line(), "Bye, Ned.");
  press(key::Space);
  EXPECT_FALSE(open());
  EXPECT_EQ(exits, 1);
  press(key::Space);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(game_->dashboardPanel->visible);
}

TEST_F(DialogTest, TheMenuListsTheFlagsInSlotOrderAndCyclesByItsEntries) {
  writeDialog("Ned", nedFile());
  player().NPCPerception[NPCNED - 1] = 5;
  talk(NPCNED);
  ASSERT_TRUE(open());
  EXPECT_EQ(line(), "Robin, anything broken?");
  d().myDialogSubject.sMagazine = true;
  press(key::Space);
  ASSERT_TRUE(menu());
  EXPECT_EQ(title(1), "Magazine");
  EXPECT_EQ(title(2), "Goodbye");
  for (int n = 3; n <= 8; ++n) EXPECT_EQ(title(n), "") << n;
  EXPECT_EQ(d().statusText->text(), "Click or tap dialog subject to proceed. Right keypress to cycle.");
  struct Move {
    const char* what;
    int key;  // 0: the pointer comes over `over`
    int over;
    int highlighted;  // afterwards
  };
  const Move moves[] = {
      {"the highlight starts on title 1", -1, 0, 1},
      {"Right moves on to a title with an entry", key::Right, 0, 2},
      {"and from the last one back to 1", key::Right, 0, 1},
      {"the pointer over a blank title lights it", 0, 6, 6},
      {"Right from there goes back to 1", key::Right, 0, 1},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    if (m.key > 0) press(m.key);
    if (m.key == 0) pointTitle(m.over, PointerEventType::Over);
    EXPECT_EQ(d().highlightSubject, m.highlighted);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(titleColour(n), n == m.highlighted ? kHighlight : kBlack) << n;
  }
  // A blank title names nothing: the menu stays.
  pointTitle(6, PointerEventType::Down);
  EXPECT_TRUE(menu());
  // A press on a title chooses it at once; the part of the subject runs on to
  // a second menu, refilled: the earlier highlight is gone.
  pointTitle(2, PointerEventType::Over);
  pointTitle(1, PointerEventType::Down);
  EXPECT_EQ(line(), "About the magazines.");
  press(key::Space);
  EXPECT_EQ(line(), "Forty kilos, mind.");
  d().myDialogSubject.sMagazine = false;
  press(key::Space);
  ASSERT_TRUE(menu());
  EXPECT_EQ(title(1), "Goodbye");
  EXPECT_EQ(title(2), "");
  EXPECT_EQ(d().dialogSubjectArray[1], 0);
  EXPECT_EQ(titleColour(1), kHighlight);
  EXPECT_EQ(titleColour(2), kBlack);
}

TEST_F(DialogTest, ReactionsMoveTheLinesCharacterWithinItsBounds) {
  writeDialog("Ned", nedFile());
  player().NPCPerception[NPCNED - 1] = 30;
  talk(NPCNED);
  ASSERT_TRUE(open());
  struct Case {
    const char* what;
    const char* reaction;
    const char* character;
    int before;  // the perception of the line's character
    int after;
    int sarahAfter;  // Sarah's stays 50 unless she is the line's character
  };
  const Case cases[] = {
      {"+4 at 99 stops at 100", "Ned+4", "Ned", 99, 100, 50},
      {"+1 at 100 stays", "Ned+1", "Ned", 100, 100, 50},
      {"-4 at 2 stops at 1", "Ned-4", "Ned", 2, 1, 50},
      {"-1 at 0 gives 1", "Ned-1", "Ned", 0, 1, 50},
      {"+1 at 0 gives 1", "Ned+1", "Ned", 0, 1, 50},
      {"the line's character changes, not the named one", "Sarah+1", "Ned", 10, 11, 50},
      {"a display name with its blank is no reaction", "Madam Zue+1", "Ned", 10, 10, 50},
      {"an amount outside the four is none", "Ned+2", "Ned", 10, 10, 50},
      {"the player's own line changes nobody", "Ned+1", "Avatar", 10, 10, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().NPCPerception[NPCNED - 1] = c.before;
    player().NPCPerception[NPCSARAH - 1] = 50;
    d().decideReaction(c.reaction, c.character);
    EXPECT_EQ(player().NPCPerception[NPCNED - 1], c.after);
    EXPECT_EQ(player().NPCPerception[NPCSARAH - 1], c.sarahAfter);
  }
  // The label is the speaker's band, its value and ")".
  struct Band {
    int perception;
    const char* label;
  };
  const Band bands[] = {{0, "Stranger (0)"},        {1, "Acquaintance (1)"},   {20, "Acquaintance (20)"},
                        {21, "Ally (21)"},          {40, "Ally (40)"},         {41, "Casual Friend (41)"},
                        {60, "Casual Friend (60)"}, {61, "Close Friend (61)"}, {80, "Close Friend (80)"},
                        {81, "Love (81)"},          {100, "Love (100)"}};
  for (const Band& b : bands) {
    player().NPCPerception[NPCNED - 1] = b.perception;
    d().writeNPCPerception();
    EXPECT_EQ(d().NPCPerceptionText->text(), b.label);
  }
  // A rise flies up out of the top, a fall down out of the bottom.
  d().decideReaction("Ned+1", "Ned");
  runner_->step(180);
  EXPECT_EQ(d().NPCReaction->y, -120);
  d().decideReaction("Ned-1", "Ned");
  runner_->step(180);
  EXPECT_EQ(d().NPCReaction->y, 720);
}

TEST_F(DialogTest, AFileThatCannotBeReadEndsTheTalkAfterOneLine) {
  struct Case {
    const char* what;
    bool write;
    const char* text;
  };
  const Case cases[] = {
      {"not XML", true, "<dialogList><dialog><seq>1</seq>"},
      {"no records", true, "<dialogList/>"},
      {"no file at all", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.write)
      writeDialog("Mark", c.text);
    else
      fs::remove(dir_ / "assets" / "xml" / "Mark.xml");
    talk(NPCMARK);
    ASSERT_TRUE(open());
    EXPECT_TRUE(d().running());
    EXPECT_EQ(line(), "They have nothing to say just now.");
    EXPECT_EQ(d().statusText->text(), "Click or tap dialog box to proceed.");
    clickBox();
    EXPECT_FALSE(open());
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
    EXPECT_TRUE(game_->dashboardPanel->visible);
  }
}

TEST_F(DialogTest, AMenuWithNothingToChooseOffersAWayOut) {
  // A random scene that waits without turning anything on.
  writeDialog("Random", file(rec(1, "", "x", "You wait.", "explaining", 0)));
  talk(NPCRANDOM);
  ASSERT_TRUE(open());
  EXPECT_EQ(line(), "You wait. ");  // shown as stored, with its blank
  press(key::Space);
  ASSERT_TRUE(menu());
  EXPECT_EQ(title(1), "Goodbye");
  press(key::Enter);
  EXPECT_FALSE(open());
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

TEST_F(DialogTest, LateLoadsAndFadesOfAClosedTalkDoNothing) {
  // Closed while its files still load: nothing arrives afterwards.
  game_->startConversation(NPCSARAH, "greet", 0, false);
  ASSERT_TRUE(open());
  const std::weak_ptr<Dialog> gone = game_->dialogPanel;
  game_->exitDialog();
  EXPECT_FALSE(open());
  runner_->step(120);
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  // A flashback's overlay outlives the talk and leaves on its own.
  writeDialog("Ned", file(rec(1, "Ned", "sGreet", "Remember?", "explaining", 999999, "0", "0", "flashback")));
  player().NPCPerception[NPCNED - 1] = 5;
  talk(NPCNED);
  ASSERT_TRUE(open());
  const int before = runtime_->stage->numChildren();
  press(key::Space);
  EXPECT_FALSE(open());
  EXPECT_LT(runtime_->stage->numChildren(), before);
  runner_->step(180);
  for (int n = 0; n < runtime_->stage->numChildren(); ++n) EXPECT_NE(runtime_->stage->childAt(n)->name, "visionPanel");
}

TEST_F(DialogTest, NothingOpensOverAnOpenTalk) {
  writeDialog("Ned", nedFile());
  player().NPCPerception[NPCNED - 1] = 5;
  talk(NPCNED);
  ASSERT_TRUE(open());
  const Dialog* first = game_->dialogPanel.get();
  const int talks = player().NPCTalk[NPCSARAH - 1];
  game_->startConversation(NPCSARAH, "greet", 0, false);
  EXPECT_EQ(game_->dialogPanel.get(), first);
  EXPECT_EQ(player().NPCTalk[NPCSARAH - 1], talks);
  EXPECT_EQ(game_->panel, DIALOGPANEL);
  EXPECT_EQ(game_->NPCIDDialog, NPCNED);
  // The hidden dashboard taking the focus (its fade ending under the talk)
  // does not leave the conversation deaf to the keys.
  runtime_->stage->setFocus(game_->dashboardPanel.get());
  press(key::Space);
  EXPECT_TRUE(menu());
  EXPECT_EQ(runtime_->stage->focus(), d().dialogSequencePanel);
}

}  // namespace
}  // namespace sv::dialog_test

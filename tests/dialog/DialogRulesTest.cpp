// The screen's small rules as tables: the Topic lookups, the sound-effect
// keys' status lines and sounds, and which triggers a speaker honours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DialogFixture.h"

namespace sv::dialog_test {
namespace {

// A forward lookup takes a topic ID and leaves its text in tempString1; a reverse lookup takes the
// text and leaves the ID.
TEST_F(DialogTest, TopicLookupsGoBothWaysAndAMissLeavesTheLastResult) {
  // Slots are the character's ID minus one. At 0 Ned would be a stranger; 5 makes him an
  // acquaintance.
  player().NPCPerception[NPCNED - 1] = 5;
  talk(NPCNED);
  ASSERT_TRUE(open());
  struct Case {
    bool reverse;
    const char* query;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {false, "love", "", "Love ("},
      {false, "tapBox", "", "Click or tap dialog box to proceed."},
      {true, "Goodbye", "", "sGoodbye"},
      {true, "Pose Nude!", "", "sNude"},
      {true, "Don't Accept Offer", "", "sNightNo"},
      {false, "noSuchID", "kept", "kept"},
      {true, "", "kept", "kept"},
      {false, "Goodbye", "kept", "kept"},  // a text is no ID
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    // Seeding the result separates a miss from a hit: "noSuchID" must leave "kept" standing, not
    // clear it, while "love" must replace the empty seed with "Love (".
    d().tempString1 = c.before;
    if (c.reverse)
      d().reverseQueryTopic(c.query);
    else
      d().queryTopic(c.query);
    EXPECT_EQ(d().tempString1, c.after);
  }
}

TEST_F(DialogTest, SoundKeysSetTheStatusLineAndPlayTheirSound) {
  player().NPCPerception[NPCNED - 1] = 5;
  talk(NPCNED);
  ASSERT_TRUE(open());
  struct Case {
    const char* key;
    const char* status;  // nullptr: left as it was
    const char* sound;   // nullptr: none
  };
  const Case cases[] = {
      {"next", "Click or tap dialog box to proceed.", "NextSound"},
      {"chat", "Click or tap dialog box to proceed.", "TalkingSound"},
      {"questFail", "Quest failed (Ned).", "BadEventSound"},
      {"badEvent", "Click or tap dialog box to proceed.", "BadEventSound"},
      {"newQuest", "New quest received (Ned).", "NewQuestSound"},
      {"correct", "I'm making a progress.", "CorrectSound"},
      {"skill", "My skill or ability has been improved.", "SkillImproveSound"},
      {"flashback", nullptr, "FlashbackSound"},
      {"encounter", nullptr, "EncounterSound"},
      {"boom", "Click or tap dialog box to proceed.", nullptr},
  };
  // The status line must come out the same in both passes; only the play count depends on soundOn.
  for (const bool soundOn : {true, false}) {
    d().soundOn = soundOn;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.key) + (soundOn ? " with sound" : " without sound"));
      // A marker text, so that a row with a null status, such as "flashback", can show that the
      // line was not touched.
      d().statusText->setText("before");
      // Counted afresh for each row because sounds repeat: "questFail" and "badEvent" both play
      // BadEventSound, so only the difference of one is meaningful.
      const int played = c.sound ? sound().count(c.sound) : 0;
      const std::size_t events = sound().events().size();
      d().playSoundFX(c.key);
      EXPECT_EQ(d().statusText->text(), c.status ? c.status : "before");
      if (c.sound) {
        EXPECT_EQ(sound().count(c.sound), played + (soundOn ? 1 : 0));
      } else {
        // With no name to count, the whole event log must keep its length.
        EXPECT_EQ(sound().events().size(), events);
      }
    }
  }
}

TEST_F(DialogTest, TriggersTurnOnOnlyWhatTheSpeakerHonours) {
  struct Case {
    const char* what;
    int speaker;
    const char* fileWord;
    const char* trigger;
    int strength;
    bool on;
  };
  const Case cases[] = {
      {"Cecilia's offer", NPCCECILIA, "Cecilia", "sNightOK", 50, true},
      {"the same word elsewhere does nothing", NPCNED, "Ned", "sNightOK", 50, false},
      {"training strength below 80", NPCRANDOM, "Random", "sTrainStrength", 79, true},
      {"not at 80", NPCRANDOM, "Random", "sTrainStrength", 80, false},
      {"Goodbye anywhere", NPCRANDOM, "Random", "sGoodbye", 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The single record has next sequence 0, so it waits and the talk stays open while its flag is
    // checked.
    writeDialog(c.fileWord, file(rec(1, "Avatar", "sGreet", "Hm.", "thinking", 0, c.trigger)));
    // The index is capped at 23, so a speaker whose ID is above 24 does not index the array by
    // that ID.
    player().NPCPerception[static_cast<std::size_t>(std::min(c.speaker, 24) - 1)] = 5;
    player().strength = c.strength;
    game_->startConversation(c.speaker, "greet", 0, false);
    ASSERT_TRUE(open());
    d().myDialogSubject.sGoodbye = false;  // the trigger must turn it on itself
    // The line's trigger takes effect while the talk settles, so the flag is read only afterwards.
    settleTalk();
    EXPECT_EQ(*d().myDialogSubject.flag(c.trigger), c.on);
    // A conversation does not start over an open one, so each row must close its talk or the next
    // row would still test this speaker.
    game_->exitDialog();
  }
}

}  // namespace
}  // namespace sv::dialog_test

// The speakers without a story of their own played through their days: the
// first meeting, the day's first talk on a later day, and a later talk that
// day; Rudolfo's saddlebags open his store as the talk ends.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class EverydayStory : public StoryTest {};

TEST_F(EverydayStory, TheirDaysFromTheFirstMeeting) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;
  struct Speaker {
    const char* name;
    int npc, place, hour, daily;
  };
  const Speaker speakers[] = {{"Rudolfo", NPCRUDOLFO, SVFOREST, 10, 17},
                              {"Alonso", NPCALONSO, BLAWFIRM, 10, 3},
                              {"Naomi", NPCNAOMI, BMODELAGENCY, 10, 3},
                              {"Samuel", NPCSAMUEL, UMUSEUM, 10, 13}};
  for (const Speaker& s : speakers) EXPECT_EQ(visit(s.npc, s.place, s.hour), 2) << s.name;
  for (int days = 0; days < 3; ++days) {
    newDay();
    for (const Speaker& s : speakers) {
      SCOPED_TRACE(s.name);
      const int warmth = perceptionOf(s.npc);
      EXPECT_EQ(visit(s.npc, s.place, s.hour), s.daily);
      EXPECT_EQ(perceptionOf(s.npc), warmth + 1) << "the day's scene carries the +1";
      EXPECT_EQ(visit(s.npc, s.place, s.hour + 1), 1);
    }
  }

  talkToMenu(NPCRUDOLFO, SVFOREST, 14);
  EXPECT_EQ(choose("Buy Knives"), 13);
  EXPECT_FALSE(open()) << "the talk closes on the saddlebags";
  EXPECT_EQ(game_->shelfMode, 7) << "his store of equipment opens";
}

}  // namespace
}  // namespace sv::dialog_test

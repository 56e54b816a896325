// Sarah's story played through as a player plays it, from the first meeting
// at the cosmetic shop to the bakery standing on its own: every talk started
// the way the finder starts it, her shipped file read line by line to its
// menu, the subjects chosen there, and the clock's new days and months in
// between. Each step checks the scene that opened and what the story changed.
#include <gtest/gtest.h>

#include <string>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class SarahStory : public StoryTest {
 protected:
  int stage() { return stageOf(NPCSARAH); }
  int perception() { return perceptionOf(NPCSARAH); }
  int talkAt(int place, int hour) { return talkToMenu(NPCSARAH, place, hour); }
};

TEST_F(SarahStory, FromTheFirstMeetingToTheBakeryOfHerOwn) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;
  p.NPCPerception[NPCSARAH - 1] = 0;
  p.NPCQuest[NPCSARAH - 1] = 0;

  // Met at the cosmetic shop; the next day she remembers the player.
  EXPECT_EQ(talkAt(BCOSMETIC, 11), 2);
  leave();
  EXPECT_EQ(perception(), 1);
  newDay();
  EXPECT_EQ(talkAt(BCOSMETIC, 11), 11);
  leave();
  EXPECT_GE(perception(), 2) << "the second meeting warms her to the player";

  // With this month's trend report in hand, early in January: the idea.
  newDay();
  p.documentID[DOCTREND - 1] = 1;
  EXPECT_EQ(talkAt(BCOSMETIC, 11), 39);
  EXPECT_EQ(stage(), 1);
  leave();
  newDay();
  EXPECT_EQ(stage(), 2) << "she sleeps on it";
  EXPECT_EQ(talkAt(BCOSMETIC, 11), 47);
  EXPECT_EQ(stage(), 3);
  leave();

  // The fair's batch: refused short of the ingredients, baked with them.
  EXPECT_EQ(talkAt(BAPARTMENT, 19), 62);
  leave();
  EXPECT_EQ(stage(), 3);
  game_->putFood2(ITEMFLOUR, 35000);
  game_->putFood2(ITEMBAKING, 700);
  game_->putFood2(ITEMBUTTER, 16800);
  game_->putFood2(ITEMCHICKENEGG, 7000);
  EXPECT_EQ(talkAt(BAPARTMENT, 19), 67);
  leave();
  EXPECT_EQ(stage(), 4);
  for (int slot = 0; slot < 10; ++slot)
    EXPECT_NE(game_->myItem->foodType[slot], ITEMFLOUR) << "the flour went into the batch";

  // February: cookies from her stall at the City Hall fair.
  nextMonth();
  ASSERT_EQ(p.month, 2);
  EXPECT_EQ(stage(), 4);
  EXPECT_EQ(talkAt(BCITYHALL, 10), 71);
  leave();
  int cookies = 0;
  for (int slot = 0; slot < 10; ++slot)
    if (game_->myItem->foodType[slot] == ITEMCOOKIES) cookies += game_->myItem->foodWeight[slot];
  EXPECT_EQ(cookies, 80);

  // March: the takings shared.
  nextMonth();
  EXPECT_EQ(stage(), 5);
  const std::int64_t before = cash();
  EXPECT_EQ(talkAt(BCOSMETIC, 11), 75);
  EXPECT_EQ(cash(), before + 21000);
  EXPECT_EQ(stage(), 6);
  leave();

  // Everyday talks until she counts the player an ally.
  for (int days = 0; days < 60 && perception() < 21; ++days) {
    newDay();
    talkAt(BCOSMETIC, 11);
    leave();
  }
  ASSERT_GE(perception(), 21) << "her everyday scenes carry the player to an ally";
  newDay();
  EXPECT_EQ(stage(), 7);
  EXPECT_EQ(talkAt(BCOSMETIC, 11), 111);
  EXPECT_EQ(stage(), 8);
  leave();

  // The partnership, offered from the next talk on: refused short of $2,000, then paid.
  EXPECT_EQ(talkAt(BCOSMETIC, 12), 1);
  p.moneyValue[0] = 150000;
  choose("Home Bakery");
  EXPECT_EQ(stage(), 8);
  EXPECT_EQ(cash(), 150000);
  p.moneyValue[0] = 250000;
  choose("Home Bakery");
  EXPECT_EQ(stage(), 9);
  EXPECT_EQ(cash(), 50000);
  EXPECT_EQ(p.documentID[DOCSARAH - 1], 1);
  leave();

  // The bakery's months: accounts settled at each new month, to the last share.
  const std::int64_t share[] = {-10000, -10000, 10000, 10000, 20000, 20000, 40000, 200000};
  for (std::int64_t amount : share) {
    SCOPED_TRACE("stage " + std::to_string(stage()));
    const int odd = stage();
    talkAt(BCOSMETIC, 11);
    const std::int64_t held = cash();
    choose("Home Bakery");
    EXPECT_EQ(stage(), odd) << "nothing to settle before the month is out";
    EXPECT_EQ(cash(), held);
    leave();
    nextMonth();
    EXPECT_EQ(stage(), odd + 1);
    talkAt(BCOSMETIC, 11);
    choose("Home Bakery");
    EXPECT_EQ(cash(), held + amount);
    leave();
  }
  EXPECT_EQ(stage(), 25);
  // The bakery stands on its own: nothing left to settle, and the subject is gone.
  newDay();
  talkAt(BCOSMETIC, 11);
  EXPECT_FALSE(offers("Home Bakery"));
  leave();
}

}  // namespace
}  // namespace sv::dialog_test

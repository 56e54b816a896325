// Old Barnaby's bench played through: met in the park, the Sailor's Lamp of
// the second meeting that opens his subjects, the day's good deed with or
// without five dollars, and Matilda, his spare rod.
#include <gtest/gtest.h>

#include <algorithm>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class BarnabyStory : public StoryTest {
 protected:
  int onBench(int hour = 14) { return talkToMenu(NPCBUM, SVPARK, hour); }
  int rods() {
    const auto& e = game_->myItem->equipType;
    return static_cast<int>(std::count(e.begin(), e.end(), ITEMFISHROD));
  }
};

TEST_F(BarnabyStory, TheDonationAndTheFishingRod) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;

  EXPECT_EQ(onBench(), 2);
  EXPECT_FALSE(offers("Donate")) << "a stranger is offered nothing";
  EXPECT_FALSE(offers("Fishing"));
  leave();
  newDay();
  EXPECT_EQ(onBench(), 39);
  EXPECT_FALSE(offers("Donate")) << "the menu was set before the second meeting warmed him";
  leave();
  EXPECT_EQ(perceptionOf(NPCBUM), 2);

  // The good deed counts with or without the five dollars; once a day.
  struct Gift {
    std::int64_t cash;
    int offset;
    std::int64_t after;
  };
  for (const Gift g : {Gift{300, 0, 300}, Gift{1000, 6, 500}}) {
    SCOPED_TRACE("with " + std::to_string(g.cash) + " cents");
    newDay();
    p.moneyValue[0] = g.cash;
    const int attitude = p.attitude;
    onBench();
    ASSERT_TRUE(offers("Donate"));
    EXPECT_EQ(choose("Donate"), 10 + g.offset);
    EXPECT_EQ(cash(), g.after);
    EXPECT_EQ(p.goodDeed, 1);
    EXPECT_EQ(p.attitude, attitude + 1);
    EXPECT_FALSE(offers("Donate")) << "once a day";
    leave();
    onBench(15);
    EXPECT_FALSE(offers("Donate"));
    leave();
  }

  // The rod: short of $50, or no room in the bag, is his refusal; then sold; in a later talk he asks after
  // the catch.
  newDay();
  onBench();
  game_->myItem->equipType.fill(0);
  p.moneyValue[0] = 4000;
  EXPECT_EQ(choose("Fishing"), 29);
  EXPECT_EQ(rods(), 0);
  game_->myItem->equipType.fill(ITEMKATANA);
  p.moneyValue[0] = 10000;
  EXPECT_EQ(choose("Fishing"), 29) << "a full bag";
  EXPECT_EQ(cash(), 10000);
  game_->myItem->equipType.fill(0);
  EXPECT_EQ(choose("Fishing"), 21);
  EXPECT_EQ(rods(), 1);
  EXPECT_EQ(cash(), 5000);
  EXPECT_FALSE(offers("Fishing")) << "sold: it leaves the menu for the rest of the talk";
  leave();
  onBench();
  EXPECT_EQ(choose("Fishing"), 34);
  EXPECT_EQ(rods(), 1);
  EXPECT_EQ(cash(), 5000);
  leave();
}

}  // namespace
}  // namespace sv::dialog_test

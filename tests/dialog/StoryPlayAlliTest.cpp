// Alli's story played through: her notice-board orders, July's tournament
// plan, the crimson tea and the fee, the August week at the martial arts club
// bout by bout, and September's prize or purse. The bouts past Wednesday are
// a draw: each fork is played from the same saved evening until the draw
// falls the way the case asks.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class AlliStory : public StoryTest {
 protected:
  int stage() { return stageOf(NPCALLI); }
  int atGym() { return talkToMenu(NPCALLI, BGYMCLUB, 11); }
  void holdTea(std::initializer_list<int> batches) {
    Item& it = *game_->myItem;
    it.consumeType.fill(0);
    it.consumeWeight.fill(0);
    std::size_t n = 0;
    for (int grams : batches) {
      it.consumeType[n] = ITEMCRIMSONTEA;
      it.consumeWeight[n++] = grams;
    }
  }
  int teaHeld() { return gramsOf(game_->myItem->consumeType, game_->myItem->consumeWeight, ITEMCRIMSONTEA); }

  // Tonight's bout at the club, played from the saved evening until it opens
  // at `want` (a won or a lost scene of that night). Returns false if no draw
  // in the tries gives it.
  bool boutOpening(int want, const Player& saved, const Item& savedItems) {
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
      player() = saved;
      *game_->myItem = savedItems;
      runtime_->random.reseed(seed);
      const int opened = talkTo(NPCALLI, BMARTIALCLUB, 20);
      if (opened == want) return true;
      if (open()) leave();
    }
    return false;
  }
};

TEST_F(AlliStory, OrdersTheTeaTheTournamentAndSeptembersPrize) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;

  EXPECT_EQ(atGym(), 2);
  leave();
  EXPECT_EQ(perceptionOf(NPCALLI), 1);

  // Her orders on the notice board: refused short, paid in full.
  struct Order {
    int notice;
    const char* title;
    int food, grams;
    std::int64_t price;
    int entry;
  };
  const Order orders[] = {{NOTICEEGG, "Boiled Chicken Egg", ITEMBOILEDEGG, 6000, 6000, 11},
                          {NOTICECHICKEN, "Boiled Chicken", ITEMBOILEDCHICKEN, 6800, 10000, 18},
                          {NOTICEBEEF, "Boiled Beef", ITEMBOILEDBEEF, 4500, 12000, 26}};
  for (const Order& o : orders) {
    SCOPED_TRACE(o.title);
    newDay();
    p.noticeBoard = o.notice;  // the job taken from the board today
    atGym();
    ASSERT_TRUE(offers(o.title));
    const std::int64_t held = cash();
    game_->putFood2(o.food, o.grams - 100);
    EXPECT_EQ(choose(o.title), o.entry);
    EXPECT_EQ(cash(), held);
    game_->putFood2(o.food, 100);
    EXPECT_EQ(choose(o.title), o.entry + 3);
    EXPECT_EQ(cash(), held + o.price);
    EXPECT_EQ(gramsOf(game_->myItem->foodType, game_->myItem->foodWeight, o.food), 0);
    EXPECT_EQ(p.noticeBoard, 100) << "the job is done";
    leave();
  }

  // July, with the month's trend report: the tournament, first as a plan for
  // an acquaintance, then as an order for an ally.
  untilDate(7);
  p.documentID[DOCTREND - 1] = 1;
  EXPECT_EQ(visit(NPCALLI, BGYMCLUB, 11), 34);
  EXPECT_EQ(stage(), 1);
  setPerception(NPCALLI, 21);
  newDay();
  p.documentID[DOCTREND - 1] = 1;
  EXPECT_EQ(visit(NPCALLI, BGYMCLUB, 11), 41);
  EXPECT_EQ(stage(), 2);

  // The tea: too little, or the order split over two tins, is her short-tea
  // answer with nothing taken; the whole order in one batch and $800 is the deal.
  struct Tea {
    std::initializer_list<int> batches;
    const char* why;
  };
  const Tea shortTea[] = {{{900}, "too little"}, {{600, 600}, "split over two batches"}};
  for (const Tea& t : shortTea) {
    SCOPED_TRACE(t.why);
    newDay();
    p.moneyValue[0] = 100000;
    holdTea(t.batches);
    const int before = teaHeld();
    EXPECT_EQ(visit(NPCALLI, BGYMCLUB, 11), 205);
    EXPECT_EQ(stage(), 2);
    EXPECT_EQ(cash(), 100000);
    EXPECT_EQ(teaHeld(), before);
  }
  newDay();
  p.moneyValue[0] = 100000;
  holdTea({1020});
  const int rating = p.rating;
  EXPECT_EQ(visit(NPCALLI, BGYMCLUB, 11), 52);
  EXPECT_EQ(stage(), 3);
  EXPECT_EQ(cash(), 20000);
  EXPECT_EQ(teaHeld(), 0);
  EXPECT_EQ(p.rating, rating + 1) << "half the fee goes to the whale rescue";

  // August at the club: three heats, always hers, and a quiet Thursday.
  untilDate(8);
  EXPECT_EQ(stage(), 3);
  const int heats[][2] = {{66, 4}, {73, 5}, {82, 6}};
  for (const auto& h : heats) {
    SCOPED_TRACE("heat " + std::to_string(p.day));
    EXPECT_EQ(talkToMenu(NPCALLI, BMARTIALCLUB, 20), h[0]);
    EXPECT_EQ(stage(), h[1]);
    leave();
    EXPECT_EQ(talkToMenu(NPCALLI, BMARTIALCLUB, 21), 65) << "a second talk after the night's bout";
    leave();
    newDay();
  }
  ASSERT_EQ(p.day, 4);
  EXPECT_EQ(visit(NPCALLI, BMARTIALCLUB, 20), 65);
  EXPECT_EQ(stage(), 6);
  newDay();

  // Friday to Sunday: each night won or lost, and the September payment that follows.
  struct Ending {
    const char* name;
    int lostOn;  // day of the bout lost, 0 for none
    int lostAt, stageLost, paidAt;
    std::int64_t paid;
    int last;
  };
  const Ending endings[] = {{"champion", 0, 0, 0, 153, 690000, 13},
                            {"out in the quarter-final", 5, 103, 10, 161, 40000, 14},
                            {"out in the semi-final", 6, 121, 11, 166, 90000, 14},
                            {"runner-up", 7, 142, 12, 172, 190000, 14}};
  const Player friday = p;
  const Item fridayItems = *game_->myItem;
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    p = friday;
    *game_->myItem = fridayItems;
    const int won[][3] = {{5, 92, 7}, {6, 112, 8}, {7, 130, 9}};
    for (const auto& night : won) {
      const Player evening = p;
      const Item eveningItems = *game_->myItem;
      if (night[0] == e.lostOn) {
        ASSERT_TRUE(boutOpening(e.lostAt, evening, eveningItems));
        EXPECT_FALSE(open()) << "she walks off after a loss";
        EXPECT_EQ(stage(), e.stageLost);
        break;
      }
      ASSERT_TRUE(boutOpening(night[1], evening, eveningItems));
      EXPECT_EQ(stage(), night[2]);
      leave();
      newDay();
    }
    untilDate(9);
    const std::int64_t held = cash();
    EXPECT_EQ(visit(NPCALLI, BGYMCLUB, 11), e.paidAt);
    EXPECT_EQ(cash(), held + e.paid);
    EXPECT_EQ(stage(), e.last);
    if (e.last == 14) {
      // Next July she tries again, straight to the order.
      untilDate(7);
      p.documentID[DOCTREND - 1] = 1;
      EXPECT_EQ(visit(NPCALLI, BGYMCLUB, 11), 41);
      EXPECT_EQ(stage(), 2);
    }
  }
}

// A bout not fought still moves the week at midnight: the heats pass as won,
// a knockout night missed is lost.
TEST_F(AlliStory, AMissedBoutMovesTheWeekAtMidnight) {
  Player& p = player();
  p.month = 8;
  p.NPCPerception[NPCALLI - 1] = 21;
  struct Case {
    int stage, day, after;
  };
  const Case cases[] = {{3, 1, 4}, {4, 2, 5}, {5, 3, 6}, {6, 5, 10}, {7, 6, 11}, {8, 7, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    p.month = 8;
    p.day = c.day;
    setStage(NPCALLI, c.stage);
    newDay();
    EXPECT_EQ(stage(), c.after);
  }
}

}  // namespace
}  // namespace sv::dialog_test

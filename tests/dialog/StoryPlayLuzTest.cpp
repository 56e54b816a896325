// Madam Luz's chain of trust played through: met at the bistro, her table's
// food orders at the town house, the gifts that make a charity rating, then
// Maria, Madam Zue and Kathy Radizidev each asked in turn (each politely
// refusing below an ally, with the warmth that climbs there), and the cards.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class LuzStory : public StoryTest {
 protected:
  int stage() { return stageOf(NPCMADAMLUZ); }
};

// The three women who vouch, where each is found.
struct Voucher {
  const char* name;
  int npc, place, hour;
  int luzStage, refusal, yes;
};
constexpr Voucher kVouchers[] = {{"Maria", NPCMARIA, SVPARK, 21, 1, 56, 63},
                                 {"Madam Zue", NPCMADAMZUE, BSPA, 11, 2, 61, 69},
                                 {"Kathy Radizidev", NPCRADIZIDEV, BCITYHALL, 10, 3, 112, 118}};

TEST_F(LuzStory, TheChainOfTrustToTheCards) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;

  EXPECT_EQ(visit(NPCMADAMLUZ, BBISTRO, 9), 2);
  for (const Voucher& v : kVouchers) EXPECT_EQ(visit(v.npc, v.place, v.hour), 2) << v.name;
  newDay();
  EXPECT_EQ(visit(NPCMADAMLUZ, BBISTRO, 9), 10) << "the coffee grounds";
  EXPECT_EQ(visit(NPCMARIA, SVPARK, 21), 23);
  newDay();
  EXPECT_EQ(visit(NPCMARIA, SVPARK, 21), 29);

  // The month's report and the player's standing, at Kathy's desk.
  talkToMenu(NPCRADIZIDEV, BCITYHALL, 10);
  p.moneyValue[0] = 15000;
  EXPECT_EQ(choose("Trend Report"), 14);
  EXPECT_EQ(p.documentID[DOCTREND - 1], 0);
  EXPECT_EQ(cash(), 15000);
  p.moneyValue[0] = 30000;
  EXPECT_EQ(choose("Trend Report"), 11);
  EXPECT_EQ(p.documentID[DOCTREND - 1], 1);
  EXPECT_EQ(cash(), 10000);
  EXPECT_EQ(choose("Business Rating"), 17);
  leave();

  // Her table's orders, taken at the town house door in the evening.
  struct Order {
    int notice;
    const char* title;
    int food, grams;
    std::int64_t price;
    int entry;
  };
  const Order orders[] = {{NOTICEEEL, "Whole Eel", ITEMWHOLEEEL, 6000, 20000, 18},
                          {NOTICESTEAK, "Beef Steak", ITEMBEEFSTEAK, 4080, 10000, 24},
                          {NOTICESKEWER, "Chicken Skewer", ITEMCHICKENKEBAB, 3960, 7000, 30}};
  for (const Order& o : orders) {
    SCOPED_TRACE(o.title);
    newDay();
    p.noticeBoard = o.notice;
    talkToMenu(NPCMADAMLUZ, BTOWNHOUSEA, 20);
    ASSERT_TRUE(offers(o.title));
    const std::int64_t held = cash();
    game_->putFood2(o.food, o.grams / 2);
    EXPECT_EQ(choose(o.title), o.entry);
    EXPECT_EQ(cash(), held);
    game_->putFood2(o.food, o.grams - o.grams / 2);
    EXPECT_EQ(choose(o.title), o.entry + 3);
    EXPECT_EQ(cash(), held + o.price);
    EXPECT_EQ(gramsOf(game_->myItem->foodType, game_->myItem->foodWeight, o.food), 0);
    leave();
  }
  newDay();
  talkToMenu(NPCMADAMLUZ, BTOWNHOUSEA, 20);
  EXPECT_FALSE(offers("Whole Eel")) << "no order without its notice";
  leave();

  // The soup kitchen and the cat shelter: each gift lifts the charity rating.
  struct Gift {
    int npc, place, hour, notice;
    const char* title;
    std::int64_t cost;
    int given, refused;
  };
  const Gift gifts[] = {{NPCMARIA, SVPARK, 21, NOTICESOUP, "Soup Kitchen Donation", 114000, 11, 20},
                        {NPCRADIZIDEV, BCITYHALL, 10, NOTICECAT, "Cat Shelter Donation", 112000, 43, 53}};
  for (const Gift& g : gifts) {
    SCOPED_TRACE(g.title);
    newDay();
    p.noticeBoard = g.notice;
    talkToMenu(g.npc, g.place, g.hour);
    const int rating = p.rating;
    p.moneyValue[0] = 100000;
    EXPECT_EQ(choose(g.title), g.refused);
    EXPECT_EQ(p.rating, rating);
    EXPECT_EQ(cash(), 100000);
    p.moneyValue[0] = 120000;
    EXPECT_EQ(choose(g.title), g.given);
    EXPECT_EQ(p.rating, rating + 1);
    EXPECT_EQ(cash(), 120000 - g.cost);
    leave();
  }

  // Rich, generous and an ally: she names the three women.
  p.rating = 10;       // many more gifts
  p.wealthStatus = 1;  // the first hundred thousand
  setPerception(NPCMADAMLUZ, 21);
  newDay();
  EXPECT_EQ(visit(NPCMADAMLUZ, BBISTRO, 9), 80);
  EXPECT_EQ(stage(), 1);

  // Each woman in turn: a not-yet on every first talk below 21, its warmth the
  // way up, then her yes and Luz's next stage.
  for (const Voucher& v : kVouchers) {
    SCOPED_TRACE(v.name);
    setPerception(v.npc, 17);
    for (int days = 0; days < 10 && perceptionOf(v.npc) < 21; ++days) {
      newDay();
      const int warmth = perceptionOf(v.npc);
      EXPECT_EQ(visit(v.npc, v.place, v.hour), v.refusal);
      EXPECT_EQ(stage(), v.luzStage);
      EXPECT_EQ(perceptionOf(v.npc), warmth + 1) << "the refusal carries her +1";
      EXPECT_EQ(visit(v.npc, v.place, v.hour + 1), 1) << "a later talk is the day's greeting";
    }
    ASSERT_EQ(perceptionOf(v.npc), 21);
    newDay();
    EXPECT_EQ(visit(v.npc, v.place, v.hour), v.yes);
    EXPECT_EQ(stage(), v.luzStage + 1);
  }

  // The cards.
  newDay();
  EXPECT_EQ(visit(NPCMADAMLUZ, BBISTRO, 9), 94);
  EXPECT_EQ(stage(), 5);
  newDay();
  const int after = visit(NPCMADAMLUZ, BBISTRO, 9);
  EXPECT_NE(after, 94) << "the fortune is told once";
  EXPECT_EQ(stage(), 5);
}

}  // namespace
}  // namespace sv::dialog_test

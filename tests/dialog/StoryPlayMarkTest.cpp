// Mark's opera played through, and Jeremy's trades that run through it: the
// theatre's scrap orders, March's sign in the trend report, Cecilia's voice,
// the $3,000, the Herald's first night and June's share; then Jeremy's partner
// talk, Madam Luz's cards, Mark's ear, Darius at his back and the last deal.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "dialog/SubjectEffects.h"

namespace sv::dialog_test {
namespace {

class MarkStory : public StoryTest {
 protected:
  int mark() { return stageOf(NPCMARK); }
  int jeremy() { return stageOf(NPCJEREMY); }
};

TEST_F(MarkStory, TheOperaAndJeremysTrades) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;

  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 19), 2);
  EXPECT_EQ(visit(NPCCECILIA, BTHEATRE, 19), 2);
  EXPECT_EQ(visit(NPCJEREMY, BBUSINESSSCHOOL, 10), 2);
  EXPECT_EQ(visit(NPCMADAMLUZ, BBISTRO, 9), 2);
  EXPECT_EQ(visit(NPCDARIUS, BBOOKSHOP, 10), 2);
  newDay();
  EXPECT_EQ(visit(NPCMADAMLUZ, BBISTRO, 9), 10);

  // The theatre's scrap orders: glass for a chandelier, metal for a prow.
  struct Order {
    int notice;
    const char* title;
    int scrap, grams;
    std::int64_t price;
    int entry;
  };
  const Order orders[] = {{NOTICEGLASS, "Glass Bottle Scraps", ITEMGLASSSCRAP, 40000, 16000, 12},
                          {NOTICEMETAL, "Metal Scraps", ITEMMETALSCRAP, 2000, 4000, 19}};
  for (const Order& o : orders) {
    SCOPED_TRACE(o.title);
    newDay();
    p.noticeBoard = o.notice;
    talkToMenu(NPCMARK, BTHEATRE, 19);
    const std::int64_t held = cash();
    holdScrap(o.scrap, o.grams - 1);
    EXPECT_EQ(choose(o.title), o.entry);
    EXPECT_EQ(cash(), held);
    holdScrap(o.scrap, o.grams);
    EXPECT_EQ(choose(o.title), o.entry + 3);
    EXPECT_EQ(cash(), held + o.price);
    EXPECT_EQ(gramsOf(p.scrapType, p.scrapWeight, o.scrap), 0);
    leave();
  }

  // Without the report, March is an ordinary month at the theatre.
  untilDate(3);
  const int plain = visit(NPCMARK, BTHEATRE, 19);
  EXPECT_NE(plain, 26);
  EXPECT_EQ(mark(), 0);
  newDay();
  p.documentID[DOCTREND - 1] = 1;
  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 19), 26);
  EXPECT_EQ(mark(), 1);
  EXPECT_EQ(visit(NPCCECILIA, BTHEATRE, 19), 38) << "Cecilia takes the part herself";
  EXPECT_EQ(mark(), 2);
  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 20), 31) << "any talk";
  EXPECT_EQ(mark(), 3);
  p.moneyValue[0] = 299999;
  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 21), 1) << "only the whole sum counts";
  EXPECT_EQ(mark(), 3);
  p.moneyValue[0] = 350000;
  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 22), 44);
  EXPECT_EQ(mark(), 4);
  EXPECT_EQ(cash(), 50000);

  // The Herald's critic reviews the first night on the Thursday of March.
  untilDate(3, 4);
  EXPECT_EQ(p.news, NEWSOPERA);

  // June: sold out since spring, the player's share.
  untilDate(6);
  EXPECT_EQ(mark(), 5);
  std::int64_t held = cash();
  EXPECT_EQ(visit(NPCMARK, BTHEATRE, 19), 49);
  EXPECT_EQ(cash(), held + 672000);
  EXPECT_EQ(mark(), 6);

  // Jeremy, an ally, wants a partner and a reading first.
  setPerception(NPCJEREMY, 21);
  newDay();
  EXPECT_EQ(visit(NPCJEREMY, BBUSINESSSCHOOL, 10), 42);
  EXPECT_EQ(jeremy(), 1);
  EXPECT_EQ(visit(NPCMADAMLUZ, BBISTRO, 11), 71) << "Madam Luz reads the cards for him";
  EXPECT_EQ(jeremy(), 2);

  // Each stage that a talk moves, with what it pays; the waits are the months
  // and the favours of Mark and Darius.
  struct Step {
    int npc, place, opens, after;
    std::int64_t paid;
    bool nextMonthAfter;
  };
  const Step steps[] = {{NPCJEREMY, BBUSINESSSCHOOL, 53, 3, 10000, true},
                        {NPCJEREMY, BBUSINESSSCHOOL, 60, 5, 0, false},
                        {NPCMARK, BTHEATRE, 100, 6, 0, false},
                        {NPCJEREMY, BBUSINESSSCHOOL, 66, 7, 10000, true},
                        {NPCJEREMY, BBUSINESSSCHOOL, 72, 9, 0, false},
                        {NPCDARIUS, BBOOKSHOP, 41, 10, 0, false},
                        {NPCJEREMY, BBUSINESSSCHOOL, 82, 11, 20000, true},
                        {NPCJEREMY, BBUSINESSSCHOOL, 89, 13, 0, false},
                        {NPCJEREMY, BBUSINESSSCHOOL, 97, 14, 100000, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE("Jeremy's stage " + std::to_string(jeremy()));
    newDay();
    held = cash();
    EXPECT_EQ(visit(s.npc, s.place, s.place == BTHEATRE ? 19 : 12), s.opens);
    EXPECT_EQ(jeremy(), s.after);
    EXPECT_EQ(cash(), held + s.paid);
    if (s.nextMonthAfter) {
      if (p.day < 7) {
        newDay();
        const int waiting = visit(NPCJEREMY, BBUSINESSSCHOOL, 12);
        EXPECT_TRUE(waiting == 22 || waiting == 27 || waiting == 32 || waiting == 36 || waiting == 41)
            << "the tip needs its month: " << waiting;
        EXPECT_EQ(jeremy(), s.after);
      }
      nextMonth();
      EXPECT_EQ(jeremy(), s.after + 1);
    }
  }
  newDay();
  const int done = visit(NPCJEREMY, BBUSINESSSCHOOL, 12);
  EXPECT_TRUE(done == 22 || done == 27 || done == 32 || done == 36 || done == 41) << done;
  EXPECT_EQ(jeremy(), 14);

  // His own order: a gold bar, at a tenth over the day's price.
  newDay();
  p.noticeBoard = NOTICEGOLD;
  talkToMenu(NPCJEREMY, BBUSINESSSCHOOL, 12);
  held = cash();
  EXPECT_EQ(choose("Gold Bar"), 14);
  EXPECT_EQ(cash(), held);
  p.jewelType[0] = ITEMGOLDBAR;
  p.jewelWeight[0] = 100;
  p.jewelValue[0] = dialog::goldMarketValue(250000, p.economy);
  EXPECT_EQ(choose("Gold Bar"), 17);
  EXPECT_EQ(cash(), held + dialog::goldMarketValue(250000, p.economy) * 11 / 10);
  EXPECT_EQ(p.jewelType[0], 0);
  leave();
}

}  // namespace
}  // namespace sv::dialog_test

// Patrick's trouble, Anna's year of headlines and Prenny's kitchen played
// through: the motor shop and the notebooks, the evenings that follow his
// stage from the dance club to his mother's flat, Anna found at every dated
// event of the year, her story begun once his has ended, and Prenny's
// blessing; with Prenny's recipe lessons and her orders on the way.
#include <gtest/gtest.h>

#include <algorithm>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class PatrickStory : public StoryTest {
 protected:
  int patrick() { return stageOf(NPCPATRICK); }
  int anna() { return stageOf(NPCANNA); }
  bool knows(int recipe) {
    const auto& k = player().recipeKnown;
    return std::find(k.begin(), k.end(), recipe) != k.end();
  }
};

TEST_F(PatrickStory, TheNotebooksTheHeadlinesAndTheBlessing) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;

  EXPECT_EQ(visit(NPCPATRICK, BMOTORSHOP, 11), 2);
  EXPECT_EQ(visit(NPCANNA, BNEWSPAPER, 10), 2) << "met at her desk at the Herald";
  EXPECT_EQ(visit(NPCPRENNY, BFLATCOVE, 15), 2);
  EXPECT_EQ(visit(NPCPATRICK, BMOTORSHOP, 12), 1) << "his trouble shows on a later day";
  EXPECT_EQ(patrick(), 0);

  // Anna's year: on each dated event's day and place her first talk is the
  // event, with her +1 (the calendar comes before every other rule).
  struct Event {
    int month, day, place, opens;
  };
  const Event events[] = {
      {1, 2, SVSTAR, 7},      {1, 5, SVPARK, 15},    {2, 1, SVPARK, 19},   {2, 3, SVPARK, 24}, {3, 1, BMODELAGENCY, 41},
      {3, 5, SVFOREST, 45},   {4, 1, SVSTAR, 49},    {4, 5, SVFOREST, 55}, {5, 1, SVSTAR, 60}, {5, 5, SVFOREST, 64},
      {6, 1, SVPARK, 70},     {7, 1, BYOGACLUB, 76}, {8, 2, BBAR, 81},     {9, 1, SVPORT, 85}, {10, 3, SVFOREST, 106},
      {10, 6, SVFOREST, 111}, {11, 2, SVPORT, 119}};
  bool forestSundays[2] = {false, false};
  for (const Event& e : events) {
    SCOPED_TRACE("event " + std::to_string(e.opens));
    // Dry Sundays in the forest between the events: one of her two forest scenes.
    while (!(p.month == e.month && p.day == e.day)) {
      newDay();
      if (p.day == 7) {
        const int sunday = visit(NPCANNA, SVFOREST, 11);
        ASSERT_TRUE(sunday == 30 || sunday == 35) << sunday;
        forestSundays[sunday == 30 ? 0 : 1] = true;
      }
    }
    const int warmth = perceptionOf(NPCANNA);
    EXPECT_EQ(visit(NPCANNA, e.place, 12), e.opens);
    EXPECT_EQ(perceptionOf(NPCANNA), warmth + 1);
  }
  EXPECT_TRUE(forestSundays[0] && forestSundays[1]) << "both forest scenes came up";
  EXPECT_EQ(anna(), 0);

  // Prenny's lessons, in their order only: nothing is taught while the first
  // recipe not yet learnt lacks its ingredient.
  newDay();
  game_->putConsume(ITEMRAWLINGZHI, 1000);
  const int drawn = visit(NPCPRENNY, BFLATCOVE, 15);
  EXPECT_TRUE(drawn == 41 || drawn == 48 || drawn == 53 || drawn == 58 || drawn == 64) << drawn;
  EXPECT_FALSE(knows(ITEMLINGZHIPOWDER));
  struct Lesson {
    int ingredient;
    bool food;
    int recipe, opens;
  };
  const Lesson lessons[] = {{ITEMRAWOYSTER, true, ITEMOYSTERSOUP, 32},
                            {ITEMRAWLINGZHI, false, ITEMLINGZHIPOWDER, 35},
                            {ITEMRAWCRIMSON, false, ITEMCRIMSONPOWDER, 38}};
  for (const Lesson& l : lessons) {
    SCOPED_TRACE("lesson " + std::to_string(l.opens));
    newDay();
    if (l.food)
      game_->putFood2(l.ingredient, 300);
    else
      game_->putConsume(l.ingredient, 1000);
    EXPECT_EQ(visit(NPCPRENNY, BFLATCOVE, 15), l.opens);
    EXPECT_TRUE(knows(l.recipe));
  }

  // Her orders on the board, and her shelf of medical supplies.
  struct Order {
    int notice;
    const char* title;
    int entry;
    std::int64_t price;
  };
  const Order orders[] = {{NOTICEFABRIC, "Fabric Scraps", 15, 8000}, {NOTICELINGZHI, "Lingzhi Mushroom", 23, 20000}};
  for (const Order& o : orders) {
    SCOPED_TRACE(o.title);
    newDay();
    p.noticeBoard = o.notice;
    game_->myItem->consumeType.fill(0);
    game_->myItem->consumeWeight.fill(0);
    p.scrapType.fill(0);
    p.scrapWeight.fill(0);
    talkToMenu(NPCPRENNY, BFLATCOVE, 15);
    const std::int64_t held = cash();
    EXPECT_EQ(choose(o.title), o.entry);
    EXPECT_EQ(cash(), held);
    if (o.notice == NOTICEFABRIC) {
      p.scrapType[0] = ITEMFABRICSCRAP;
      p.scrapWeight[0] = 8000;
      p.scrapValue[0] = 8000;
    } else {
      game_->putConsume(ITEMRAWLINGZHI, 1000);
    }
    EXPECT_EQ(choose(o.title), o.entry + 3);
    EXPECT_EQ(cash(), held + o.price);
    leave();
  }
  talkToMenu(NPCPRENNY, BFLATCOVE, 16);
  EXPECT_EQ(choose("Buy Medical Supplies"), 12);
  EXPECT_FALSE(open()) << "the talk closes on her shelf";
  EXPECT_EQ(game_->shelfMode, 6) << "her store opens as the talk ends";

  // Patrick's evenings: each first talk at the place his stage sends him to.
  struct Night {
    int place, opens, after, notebook;
  };
  const Night nights[] = {{BMOTORSHOP, 10, 1, DOCMAFIA1},
                          {BDANCECLUB, 20, 2, 0},
                          {BDANCECLUB, 28, 3, 0},
                          {BDANCECLUB, 37, 4, 0},
                          {BSPA, 43, 5, 0},
                          {BSPA, 49, 6, DOCMAFIA2},
                          {BSUSHI, 54, 7, 0},
                          {SVDOWNTOWN, 59, 8, 0},
                          {BFLATCOVE, 63, 9, 0}};
  for (const Night& n : nights) {
    SCOPED_TRACE("Patrick's stage " + std::to_string(patrick()));
    newDay();
    if (n.place != BMOTORSHOP) {
      // By day at the motor shop he is only himself: no story scene there.
      const int shop = visit(NPCPATRICK, BMOTORSHOP, 11);
      EXPECT_TRUE(shop == 74 || shop == 80 || shop == 87 || shop == 94 || shop == 99) << shop;
      EXPECT_EQ(visit(NPCPATRICK, n.place, 21), 1) << "only the day's first talk moves him";
      newDay();
    }
    EXPECT_EQ(visit(NPCPATRICK, n.place, 21), n.opens);
    EXPECT_EQ(patrick(), n.after);
    if (n.notebook) {
      EXPECT_EQ(p.documentID[static_cast<std::size_t>(n.notebook - 1)], 1);
    }
  }

  // His story over, Anna's begins: an ally's first talk off the calendar.
  setPerception(NPCANNA, 21);
  newDay();
  ASSERT_NE(p.day, 7);
  EXPECT_EQ(visit(NPCANNA, BFLATOLDB, 12), 90);
  EXPECT_EQ(anna(), 1);
  newDay();
  EXPECT_EQ(visit(NPCPRENNY, BFLATCOVE, 15), 71) << "Prenny's blessing";
  EXPECT_EQ(anna(), 2);
  newDay();
  const int studio = visit(NPCANNA, BFLATOLDB, 12);
  EXPECT_TRUE(studio == 123 || studio == 130) << studio;
  EXPECT_EQ(anna(), 2);
}

}  // namespace
}  // namespace sv::dialog_test

// Britney's ghost and Ryuku's katana played through: the checkout and the
// campfire, April's light in the forest, the blade at either price (Ryuku's
// trust sets it), the night she goes in, and what she brings back. The draws
// (which ghost story, which find) are played from one saved moment until
// each case has come up.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class BritneyStory : public StoryTest {
 protected:
  int stage() { return stageOf(NPCBRITNEY); }
  void holdAluminium(int grams) {
    p().scrapType.fill(0);
    p().scrapWeight.fill(0);
    p().scrapValue.fill(0);
    if (grams == 0) return;
    p().scrapType[0] = ITEMALUSCRAP;
    p().scrapWeight[0] = grams;
    p().scrapValue[0] = grams;
  }
  int aluminium() { return gramsOf(p().scrapType, p().scrapWeight, ITEMALUSCRAP); }
  bool holdsKatana() {
    const auto& e = game_->myItem->equipType;
    return std::find(e.begin(), e.end(), ITEMKATANA) != e.end();
  }
  Player& p() { return player(); }
};

TEST_F(BritneyStory, TheGhostTheKatanaAtEitherPriceAndWhatSheFound) {
  Player& pl = player();
  pl.year = 2004;
  pl.month = 1;
  pl.day = 1;
  pl.mind = 100;

  EXPECT_EQ(visit(NPCBRITNEY, BHYPERMARKET, 10), 2);
  EXPECT_EQ(visit(NPCRYUKU, BINTERNETCAFE, 12), 2);
  newDay();
  EXPECT_EQ(visit(NPCBRITNEY, BHYPERMARKET, 10), 12) << "the second meeting asks the player to her fire";
  EXPECT_EQ(perceptionOf(NPCBRITNEY), 2);

  // By the fire every talk is a ghost story, and each ends the talk: half an
  // hour, the morale down, her +1.
  std::set<int> told;
  for (int nights = 0; nights < 20 && told.size() < 3; ++nights) {
    newDay();
    pl.morale = 500;
    const int warmth = perceptionOf(NPCBRITNEY);
    const int opened = talkToClose(NPCBRITNEY, SVFOREST, 21);
    ASSERT_TRUE(opened == 22 || opened == 35 || opened == 44) << opened;
    told.insert(opened);
    SCOPED_TRACE("ghost story " + std::to_string(opened));
    EXPECT_EQ(pl.morale, 450);
    EXPECT_EQ(clockText(), "21:45") << "the talk's quarter hour and the story's half";
    EXPECT_EQ(perceptionOf(NPCBRITNEY), warmth + 1);
  }
  EXPECT_EQ(told.size(), 3u);
  EXPECT_EQ(stage(), 0);

  // Ryuku's own job on the board: aluminium scrap.
  newDay();
  pl.noticeBoard = NOTICEALUMINIUM;
  talkToMenu(NPCRYUKU, BINTERNETCAFE, 12);
  holdAluminium(3000);
  std::int64_t held = cash();
  EXPECT_EQ(choose("Aluminium Scraps"), 14);
  EXPECT_EQ(cash(), held);
  holdAluminium(4000);
  EXPECT_EQ(choose("Aluminium Scraps"), 17);
  EXPECT_EQ(cash(), held + 8000);
  EXPECT_EQ(aluminium(), 0);
  leave();

  // April, the report in hand: the light is back and she wants a blade.
  untilDate(4);
  pl.documentID[DOCTREND - 1] = 1;
  EXPECT_EQ(visit(NPCBRITNEY, BHYPERMARKET, 10), 49);
  EXPECT_EQ(stage(), 1);

  struct Price {
    const char* name;
    int ryuku;  // Ryuku's perception of the player
    int asks, stageAsked, shortGrams, shortSeq, grams, paidSeq;
  };
  const Price prices[] = {{"a friend's price", 21, 20, 2, 3000, 37, 4000, 43},
                          {"a stranger's price", 8, 27, 3, 9000, 40, 10000, 46}};
  const Player asked = pl;
  const Item askedItems = *game_->myItem;
  for (const Price& price : prices) {
    SCOPED_TRACE(price.name);
    pl = asked;
    *game_->myItem = askedItems;
    setPerception(NPCRYUKU, price.ryuku);
    held = cash();
    EXPECT_EQ(visit(NPCRYUKU, BINTERNETCAFE, 12), price.asks);
    EXPECT_EQ(stage(), price.stageAsked);
    talkToMenu(NPCRYUKU, BINTERNETCAFE, 13);
    ASSERT_TRUE(offers("Scraps For Katana"));
    holdAluminium(price.shortGrams);
    EXPECT_EQ(choose("Scraps For Katana"), price.shortSeq);
    EXPECT_EQ(stage(), price.stageAsked);
    EXPECT_EQ(aluminium(), price.shortGrams);
    holdAluminium(price.grams + 500);
    EXPECT_EQ(choose("Scraps For Katana"), price.paidSeq);
    EXPECT_EQ(stage(), 4);
    EXPECT_EQ(aluminium(), 500);
    EXPECT_EQ(cash(), held) << "the metal is the whole price";
    leave();

    // The next day the blade is ready, and she goes into the forest with it.
    // Met that morning already, she only greets the player when the blade comes: it stays with
    // the player until the next day's talk, the one in which she takes it.
    newDay();
    EXPECT_EQ(stage(), 5);
    visit(NPCBRITNEY, BHYPERMARKET, 10);
    EXPECT_EQ(visit(NPCRYUKU, BINTERNETCAFE, 12), 49);
    EXPECT_TRUE(holdsKatana());
    EXPECT_EQ(stage(), 6);
    EXPECT_EQ(visit(NPCBRITNEY, BHYPERMARKET, 15), 1);
    EXPECT_TRUE(holdsKatana());
    EXPECT_EQ(stage(), 6);
    newDay();
    EXPECT_EQ(visit(NPCBRITNEY, BHYPERMARKET, 10), 62);
    EXPECT_FALSE(holdsKatana());
    EXPECT_EQ(stage(), 7);

    // June: back, and what she found is the player's when the talk ends.
    untilDate(6);
    EXPECT_EQ(stage(), 8);
    struct Find {
      int opens;
      int grams;
    };
    const Find finds[] = {{67, 80}, {74, 20}, {81, 0}};
    const Player back = pl;
    const Item backItems = *game_->myItem;
    game_->queryItemWeight(ITEMRAWCRIMSON);
    const int mushroom = game_->k;
    for (const Find& f : finds) {
      SCOPED_TRACE("find " + std::to_string(f.opens));
      int opened = 0;
      for (std::uint64_t seed = 1; seed < 100 && opened != f.opens; ++seed) {
        if (open()) leave();
        pl = back;
        *game_->myItem = backItems;
        runtime_->random.reseed(seed);
        opened = talkToMenu(NPCBRITNEY, BHYPERMARKET, 10);
      }
      ASSERT_EQ(opened, f.opens);
      leave();
      EXPECT_EQ(stage(), 9);
      EXPECT_EQ(gramsOf(pl.jewelType, pl.jewelWeight, ITEMGOLDNECK), f.opens == 67 ? 80 : 0);
      EXPECT_EQ(gramsOf(pl.jewelType, pl.jewelWeight, ITEMGOLDRING), f.opens == 74 ? 20 : 0);
      EXPECT_EQ(gramsOf(game_->myItem->consumeType, game_->myItem->consumeWeight, ITEMRAWCRIMSON),
                f.opens == 81 ? 4 * mushroom : 0);
    }
    EXPECT_GT(mushroom, 0);
  }

  // The forest quiet, the story can begin again next April.
  untilDate(4);
  pl.documentID[DOCTREND - 1] = 1;
  EXPECT_EQ(visit(NPCBRITNEY, BHYPERMARKET, 10), 49);
  EXPECT_EQ(stage(), 1);
}

// April only: a blade not finished in April is lost at May's first midnight,
// and a katana collected outside April ends the story there.
TEST_F(BritneyStory, TheStoryFallsBackOutsideApril) {
  Player& pl = player();
  pl.month = 5;
  struct Case {
    int stage, after;
  };
  for (const Case c : {Case{1, 0}, Case{2, 0}, Case{3, 0}, Case{6, 0}, Case{7, 7}, Case{9, 9}}) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    pl.day = 2;
    setStage(NPCBRITNEY, c.stage);
    newDay();
    EXPECT_EQ(stage(), c.after);
  }
  setPerception(NPCRYUKU, 30);
  setStage(NPCBRITNEY, 5);
  EXPECT_EQ(visit(NPCRYUKU, BINTERNETCAFE, 12), 49);
  EXPECT_EQ(stage(), 0);
  EXPECT_TRUE(holdsKatana()) << "the blade is still the player's";
}

}  // namespace
}  // namespace sv::dialog_test

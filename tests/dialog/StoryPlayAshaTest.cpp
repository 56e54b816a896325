// Asha's clinic played through: three meetings, February's idea with the
// trend report, Kathy Radizidev's condition of a charity rating of five (met
// at Maria's soup kitchen or at Kathy's own cat shelter, or already met),
// the council in March and the clinic's opening in April.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class AshaStory : public StoryTest {
 protected:
  int stage() { return stageOf(NPCASHA); }
  int atWork() { return visit(NPCASHA, BFASHIONFIRM, 11); }
  int atDesk(int hour = 10) { return visit(NPCRADIZIDEV, BCITYHALL, hour); }
};

TEST_F(AshaStory, TheClinicByEitherCharity) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;

  EXPECT_EQ(atWork(), 2);
  EXPECT_EQ(visit(NPCRADIZIDEV, BCITYHALL, 10), 2);
  EXPECT_EQ(visit(NPCMARIA, SVPARK, 21), 2);
  const int meetings[] = {10, 19, 52};
  for (int opens : meetings) {
    newDay();
    EXPECT_EQ(atWork(), opens);
  }
  EXPECT_GE(perceptionOf(NPCASHA), 3) << "the second and third meetings warm her";

  // February's first days with the report: the idea, a night's sleep, the decision.
  untilDate(2);
  p.documentID[DOCTREND - 1] = 1;
  EXPECT_EQ(atWork(), 23);
  EXPECT_EQ(stage(), 1);
  newDay();
  EXPECT_EQ(stage(), 2);
  EXPECT_EQ(atWork(), 31);
  EXPECT_EQ(stage(), 3);

  struct Path {
    const char* name;
    int rating;  // the charity rating earned before
    int npc, place, hour, notice;
    const char* gift;
  };
  const Path paths[] = {{"Maria's soup kitchen", 4, NPCMARIA, SVPARK, 21, NOTICESOUP, "Soup Kitchen Donation"},
                        {"Kathy's cat shelter", 4, NPCRADIZIDEV, BCITYHALL, 11, NOTICECAT, "Cat Shelter Donation"},
                        {"already rated", 5, 0, 0, 0, 0, nullptr}};
  const Player decided = p;
  const Item decidedItems = *game_->myItem;
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    p = decided;
    *game_->myItem = decidedItems;
    p.rating = path.rating;
    if (path.gift) {
      EXPECT_EQ(atDesk(), 22) << "Kathy asks for a rating of five";
      EXPECT_EQ(stage(), 4);
      EXPECT_EQ(atDesk(11), 1) << "nothing more until the rating is there";
      p.noticeBoard = path.notice;
      p.moneyValue[0] = 120000;
      talkToMenu(path.npc, path.place, path.hour + 1);
      choose(path.gift);
      leave();
      EXPECT_EQ(p.rating, 5);
      EXPECT_EQ(stage(), 5) << "the gift that makes five";
      EXPECT_EQ(atDesk(15), 36);
    } else {
      EXPECT_EQ(atDesk(), 30) << "the rating is already good enough";
    }
    EXPECT_EQ(stage(), 6);
    EXPECT_EQ(visit(NPCASHA, BCLOTHSHOP, 19), 37) << "any talk with her";
    EXPECT_EQ(stage(), 7);

    // March: she presents it to the council; April: the clinic opens.
    untilDate(3);
    EXPECT_EQ(stage(), 7);
    EXPECT_EQ(visit(NPCASHA, BCITYHALL, 10), 52);
    untilDate(4);
    EXPECT_EQ(stage(), 8);
    const std::int64_t held = cash();
    EXPECT_EQ(atWork(), 46);
    EXPECT_EQ(cash(), held + 40000) << "the street's collection";
    EXPECT_EQ(stage(), 9);
    newDay();
    EXPECT_EQ(atWork(), 52);
    EXPECT_EQ(stage(), 9);
  }
}

// Short of the council by March, the clinic waits for another February.
TEST_F(AshaStory, UnfinishedByMarchFallsBack) {
  Player& p = player();
  for (int from : {1, 2, 3, 4, 5, 6, 7}) {
    SCOPED_TRACE("stage " + std::to_string(from));
    p.month = 3;
    p.day = 2;
    setStage(NPCASHA, from);
    newDay();
    EXPECT_EQ(stage(), from <= 4 ? 0 : from);
  }
}

}  // namespace
}  // namespace sv::dialog_test

// Ned's evenings played through: met at the car shop, the sandy carburettor
// of the second meeting, and his magazine order, taken only in the apartment
// block where he reads late.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class NedStory : public StoryTest {};

TEST_F(NedStory, TheMagazineOrder) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;

  EXPECT_EQ(visit(NPCNED, BCARSHOP, 11), 2);
  newDay();
  EXPECT_EQ(visit(NPCNED, BCARSHOP, 11), 19);
  EXPECT_GE(perceptionOf(NPCNED), 2);

  newDay();
  p.noticeBoard = NOTICEMAGAZINE;
  talkToMenu(NPCNED, BCARSHOP, 12);
  EXPECT_FALSE(offers("Magazine")) << "the order is for his flat";
  leave();
  talkToMenu(NPCNED, BAPARTMENT, 22);
  ASSERT_TRUE(offers("Magazine"));
  const std::int64_t held = cash();
  p.scrapType[0] = ITEMMAGAZINE;
  p.scrapWeight[0] = 39000;
  p.scrapValue[0] = 3900;
  EXPECT_EQ(choose("Magazine"), 13);
  EXPECT_EQ(cash(), held);
  EXPECT_EQ(p.scrapWeight[0], 39000);
  p.scrapWeight[0] = 40000;
  p.scrapValue[0] = 4000;
  EXPECT_EQ(choose("Magazine"), 16);
  EXPECT_EQ(cash(), held + 8000);
  EXPECT_EQ(gramsOf(p.scrapType, p.scrapWeight, ITEMMAGAZINE), 0);
  EXPECT_EQ(p.noticeBoard, 100);
  leave();
}

}  // namespace
}  // namespace sv::dialog_test

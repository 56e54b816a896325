// Zach's stall played through: met at the night market, and the helper's job
// from the board, offered only in its first hour, whose talk closes on a
// four-hour shift at the stall.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class ZachStory : public StoryTest {};

TEST_F(ZachStory, TheStallHelpersShift) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;

  EXPECT_EQ(visit(NPCZACH, SVPARK, 19), 2);
  newDay();
  const int casual = visit(NPCZACH, SVPARK, 19);
  EXPECT_TRUE(casual == 20 || casual == 25 || casual == 31 || casual == 36 || casual == 39) << casual;

  newDay();
  talkToMenu(NPCZACH, SVPARK, 18);
  EXPECT_FALSE(offers("Stall Helper")) << "no job taken from the board";
  leave();
  p.noticeBoard = NOTICESTALL;
  talkToMenu(NPCZACH, SVPARK, 19);
  EXPECT_FALSE(offers("Stall Helper")) << "the shift starts at six or not at all";
  leave();
  talkToMenu(NPCZACH, SVPARK, 18);
  ASSERT_TRUE(offers("Stall Helper"));
  EXPECT_EQ(choose("Stall Helper"), 12);
  EXPECT_FALSE(open()) << "the talk closes on the shift";
  EXPECT_EQ(game_->activity, ACTPARTTIME);
  EXPECT_EQ(game_->totalTimeSlice, 16) << "four hours at the stall";
}

}  // namespace
}  // namespace sv::dialog_test

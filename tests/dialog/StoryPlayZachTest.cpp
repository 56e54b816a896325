// Zach's stall played through: met at the night market, and the helper's job
// from the board, offered only in its first hour, whose talk closes on a
// four-hour shift at the stall.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class ZachStory : public StoryTest {};

// The evening hours Zach's lines about the shift give as "till <hour>", in minutes of the day.
std::vector<int> shiftEndsSaid() {
  static const char* const kWords[] = {"one",   "two",   "three", "four", "five",   "six",
                                       "seven", "eight", "nine",  "ten",  "eleven", "midnight"};
  pugi::xml_document doc;
  const std::string path = std::string(SOLVANE_ASSETS) + "/xml/Zach.xml";
  EXPECT_TRUE(doc.load_file(path.c_str())) << path;
  std::vector<int> said;
  for (pugi::xml_node d : doc.first_child().children("dialog")) {
    if (std::string(d.child_value("topic")) != "sStall") continue;
    const std::string text = d.child_value("text");
    for (std::size_t at = text.find("till "); at != std::string::npos; at = text.find("till ", at + 1))
      for (int n = 0; n < 12; ++n)
        if (text.compare(at + 5, std::string(kWords[n]).size(), kWords[n]) == 0) said.push_back((n + 13) * 60);
  }
  return said;
}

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

  // Worked out, the shift ends when Zach said it would.
  p.energy = 1000;
  p.hunger = 2000;
  for (int n = 0; n < 60 * 40 && game_->activity == ACTPARTTIME; ++n) runner_->step(1);
  ASSERT_EQ(game_->activity, 0);
  EXPECT_EQ(p.noticeBoard, 100);
  for (int said : shiftEndsSaid()) EXPECT_EQ(said, p.hour * 60 + p.minute) << "Zach names the end of the shift";
}

}  // namespace
}  // namespace sv::dialog_test

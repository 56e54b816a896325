// Zach's stall played through: met at the night market, and the helper's job
// from the board, offered only in its first hour, whose talk closes on a
// four-hour shift at the stall.
#include <gtest/gtest.h>

#include <cctype>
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

// What Zach hands the helper to sell is what the shift at his stall teaches
// to cook: the dishes of the park stall, by the last word of their names.
TEST(ZachsStall, TheHelpersGoodsAreTheDishesTheShiftTeaches) {
  pugi::xml_document items, zach;
  ASSERT_TRUE(items.load_file((std::string(SOLVANE_ASSETS) + "/xml/Item.xml").c_str()));
  ASSERT_TRUE(zach.load_file((std::string(SOLVANE_ASSETS) + "/xml/Zach.xml").c_str()));
  std::vector<std::string> dishes;
  for (const int code :
       {ITEMBONELESSCHICKEN, ITEMCHICKENKEBAB, ITEMBEEFKEBAB, ITEMBEEFSTEAK, ITEMCHICKENBURGER2, ITEMBEEFBURGER2})
    for (pugi::xml_node i : items.first_child().children("item"))
      if (std::to_string(code) == i.child_value("ID")) {
        std::string name = i.child_value("desc");
        name = name.substr(0, name.find(':'));
        name = name.substr(name.rfind(' ') + 1);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        dishes.push_back(name);
      }
  ASSERT_EQ(dishes.size(), 6u);
  std::string said;
  for (pugi::xml_node d : zach.first_child().children("dialog"))
    if (std::string(d.child_value("topic")) == "sStall") said += std::string(d.child_value("text")) + "\n";
  for (char& c : said) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  int named = 0;
  for (const std::string& dish : dishes) named += said.find(dish) != std::string::npos;
  EXPECT_GE(named, 2) << "the stall scenes name none of the dishes the shift teaches:\n" << said;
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

// Everything a talk sells, through the shipped dialog files: bought once from
// the menu, then asked for again before the talk ends. The money moves once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class PurchaseStory : public StoryTest {};

TEST_F(PurchaseStory, AThingBoughtInATalkIsNotSoldAgainInThatTalk) {
  Player& p = player();
  struct Purchase {
    const char* what;
    int npc, place, hour;
    std::function<void()> given;
    const char* title;
    std::int64_t price;
    std::function<bool()> held;
  };
  const Purchase purchases[] = {
      {"Kathy's trend report", NPCRADIZIDEV, BCITYHALL, 10, [&] { setPerception(NPCRADIZIDEV, 5); }, "Trend Report",
       20000, [&] { return p.documentID[DOCTREND - 1] == 1; }},
      {"a share in Sarah's bakery", NPCSARAH, BCOSMETIC, 12,
       [&] {
         setPerception(NPCSARAH, 21);
         setStage(NPCSARAH, 8);
       },
       "Home Bakery", 200000, [&] { return p.documentID[DOCSARAH - 1] == 1; }},
      {"Cecilia's studio time", NPCCECILIA, BTHEATRE, 19,
       [&] {
         setPerception(NPCCECILIA, 21);
         setStage(NPCCECILIA, 1);
       },
       "Music Album", 100000, [&] { return p.documentID[DOCCECILIA - 1] == 1; }},
      {"Barnaby's rod", NPCBUM, SVPARK, 14, [&] { setPerception(NPCBUM, 5); }, "Fishing", 5000,
       [&] {
         const auto& e = game_->myItem->equipType;
         return std::count(e.begin(), e.end(), ITEMFISHROD) == 1;
       }},
  };
  for (const Purchase& c : purchases) {
    SCOPED_TRACE(c.what);
    newDay();
    c.given();
    p.moneyValue[0] = 500000;
    ASSERT_NE(talkTo(c.npc, c.place, c.hour), 0);
    // A scene of the day comes first; the next talk reaches the menu.
    if (!open() || !menu()) {
      if (open()) leave();
      talkTo(c.npc, c.place, c.hour);
    }
    ASSERT_TRUE(offers(c.title));
    choose(c.title);
    EXPECT_EQ(cash(), 500000 - c.price);
    EXPECT_TRUE(c.held());
    if (offers(c.title)) choose(c.title);
    EXPECT_EQ(cash(), 500000 - c.price) << "paid for a second time";
    EXPECT_TRUE(c.held());
    if (open()) leave();
  }
}

}  // namespace
}  // namespace sv::dialog_test

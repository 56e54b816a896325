// Damien's desk and his bar stool played through: the book of houses, the
// suburban house and the townhouse sold into the bank, a beer for each of his
// rumours, and the beach house, sold once the theatre is back in business, to
// either of the buyers the month brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "StoryFixture.h"

namespace sv::dialog_test {
namespace {

class DamienStory : public StoryTest {
 protected:
  int stage() { return stageOf(NPCDAMIEN); }
  std::int64_t bank() { return player().moneyValue[1]; }
  void holdDeed(int slot, int deed, std::int64_t value) {
    player().vehicleType[static_cast<std::size_t>(slot)] = deed;
    player().vehicleValue[static_cast<std::size_t>(slot)] = value;
    player().vehicleWeight[static_cast<std::size_t>(slot)] = 1;
  }
  bool holds(int deed) {
    const auto& v = player().vehicleType;
    return std::find(v.begin(), v.end(), deed) != v.end();
  }
  int atDesk(int hour = 11) { return talkToMenu(NPCDAMIEN, BCONDOMINIUM, hour); }
};

TEST_F(DamienStory, HousesRumoursAndTheBeachHouse) {
  Player& p = player();
  p.year = 2004;
  p.month = 1;
  p.day = 1;
  p.home = BAPARTMENT;
  p.moneyType[1] = ITEMBANKACCOUNT;
  p.moneyValue[1] = 0;

  EXPECT_EQ(visit(NPCDAMIEN, BCONDOMINIUM, 11), 2);
  newDay();
  EXPECT_EQ(visit(NPCDAMIEN, BCONDOMINIUM, 11), 20) << "the late night, and the Park bar after eight";
  EXPECT_GE(perceptionOf(NPCDAMIEN), 2);

  // At the bar a beer buys one rumour a day.
  std::set<int> rumours;
  for (int nights = 0; nights < 40 && rumours.size() < 5; ++nights) {
    newDay();
    game_->myItem->consumeType.fill(0);
    game_->myItem->consumeWeight.fill(0);
    const int before = talkToMenu(NPCDAMIEN, BBAR, 21);
    EXPECT_NE(before, 0);
    EXPECT_FALSE(offers("Offer Beer For Rumour")) << "no beer, no rumour";
    leave();
    game_->putConsume(ITEMBEER, 1000);
    talkToMenu(NPCDAMIEN, BBAR, 22);
    EXPECT_FALSE(offers("Buy House")) << "the houses are sold at the desk";
    const int told = choose("Offer Beer For Rumour");
    ASSERT_TRUE(told == 108 || told == 114 || told == 119 || told == 125 || told == 131) << told;
    rumours.insert(told);
    EXPECT_EQ(gramsOf(game_->myItem->consumeType, game_->myItem->consumeWeight, ITEMBEER), 660);
    leave();
    talkToMenu(NPCDAMIEN, BBAR, 23);
    EXPECT_FALSE(offers("Offer Beer For Rumour")) << "one a night";
    leave();
  }
  EXPECT_EQ(rumours.size(), 5u);

  // His book of houses opens as the talk ends.
  newDay();
  atDesk();
  EXPECT_EQ(choose("Buy House"), 15);
  EXPECT_FALSE(open());
  EXPECT_EQ(game_->shelfMode, 3);

  // A deed that is not the player's home sells into the bank at its value.
  struct Sale {
    const char* title;
    int deed, home, entry;
  };
  const Sale sales[] = {{"Sell Suburban House", ITEMSUBURBDEED, BSUBURBHOUSE, 65},
                        {"Sell Townhouse", ITEMTOWNDEED, BTOWNHOUSEA, 71}};
  for (const Sale& s : sales) {
    SCOPED_TRACE(s.title);
    newDay();
    holdDeed(0, s.deed, 8000000);
    p.home = s.home;
    atDesk();
    EXPECT_FALSE(offers(s.title)) << "not the roof over the player's head";
    leave();
    p.home = BAPARTMENT;
    atDesk(12);
    const std::int64_t banked = bank();
    EXPECT_EQ(choose(s.title), s.entry);
    EXPECT_EQ(bank(), banked + 8000000);
    EXPECT_FALSE(holds(s.deed));
    leave();
  }

  // The beach house waits for the theatre crowd, and for a home elsewhere.
  newDay();
  holdDeed(2, ITEMBEACHDEED, 30000000);
  atDesk();
  EXPECT_FALSE(offers("Sell Beach House")) << "the Art Theatre is still dark";
  leave();
  setStage(NPCMARK, 6);
  p.home = BBEACHHOUSE;
  atDesk(12);
  EXPECT_FALSE(offers("Sell Beach House")) << "the player lives there";
  leave();
  p.home = BAPARTMENT;
  atDesk(13);
  const std::int64_t banked = bank();
  EXPECT_EQ(choose("Sell Beach House"), 33);
  EXPECT_EQ(stage(), 1);
  EXPECT_TRUE(holds(ITEMBEACHDEED)) << "the deed stays until the sale";
  EXPECT_EQ(bank(), banked);
  leave();
  atDesk(14);
  EXPECT_FALSE(offers("Sell Beach House")) << "once on his books";
  leave();

  // The month turns: a buyer. At the bar he only drinks.
  nextMonth();
  EXPECT_EQ(stage(), 2);
  EXPECT_NE(visit(NPCDAMIEN, BBAR, 21), 43);
  EXPECT_EQ(stage(), 2);
  newDay();
  std::int64_t deedValue = 0;
  for (std::size_t n = 0; n < p.vehicleType.size(); ++n)
    if (p.vehicleType[n] == ITEMBEACHDEED) deedValue = p.vehicleValue[n];
  ASSERT_GT(deedValue, 0);
  const Player monday = p;
  const Item mondayItems = *game_->myItem;
  struct Buyer {
    int opens;
    std::int64_t tenths;
  };
  for (const Buyer b : {Buyer{43, 12}, Buyer{54, 15}}) {
    SCOPED_TRACE("the buyer at " + std::to_string(b.opens));
    int opened = 0;
    for (std::uint64_t seed = 1; seed < 100 && opened != b.opens; ++seed) {
      if (open()) leave();
      p = monday;
      *game_->myItem = mondayItems;
      runtime_->random.reseed(seed);
      opened = atDesk();
    }
    ASSERT_EQ(opened, b.opens);
    EXPECT_EQ(stage(), 3);
    EXPECT_FALSE(holds(ITEMBEACHDEED));
    EXPECT_EQ(bank(), monday.moneyValue[1] + deedValue * b.tenths / 10);
    leave();
  }
}

}  // namespace
}  // namespace sv::dialog_test

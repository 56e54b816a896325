// Everything a talk sells, buys, takes or gives, through the shipped dialog
// files: picked once from the menu, then asked for again before the talk
// ends. The money and the goods move once, and the subject leaves the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "StoryFixture.h"
#include "dialog/SubjectEffects.h"

namespace sv::dialog_test {
namespace {

// Gives the deal table below its stock: the hold helpers leave one known amount of an item, and
// the gram readers tell what a talk took from it. The rows share one player, so a row that checks
// an exact remainder must set its own stock first.
class PurchaseStory : public StoryTest {
 protected:
  // Empties every food slot before adding, because putFood2 adds to what is already held. Without
  // this, the 6000 g of eel left by one row would still be in the bag for the rows after it.
  void holdFood(int itemCode, int grams) {
    game_->myItem->foodType.fill(0);
    game_->myItem->foodWeight.fill(0);
    game_->putFood2(itemCode, grams);
  }
  // Same clearing as holdFood, for the consumable slots: the lingzhi left from Prenny's row is
  // gone before the beer for Damien's row goes in.
  void holdConsumable(int itemCode, int grams) {
    game_->myItem->consumeType.fill(0);
    game_->myItem->consumeWeight.fill(0);
    game_->putConsume(itemCode, grams);
  }
  int scrapGrams(int itemCode) { return gramsOf(player().scrapType, player().scrapWeight, itemCode); }
  int foodGrams(int itemCode) { return gramsOf(game_->myItem->foodType, game_->myItem->foodWeight, itemCode); }
  int consumableGrams(int itemCode) {
    return gramsOf(game_->myItem->consumeType, game_->myItem->consumeWeight, itemCode);
  }
};

// Runs each row of one table through the same steps: set the day's state, reach the menu, pick the
// title, check money and goods, then try the title again and check that neither has moved further.
TEST_F(PurchaseStory, WhatATalkPaysOrTakesMovesOnceAndLeavesTheMenu) {
  Player& p = player();
  struct Deal {
    const char* what;
    int npc, place, hour;
    // Runs after the new day has begun and before the wallet is set, so a row can choose its
    // notice, stage or price level but not its starting cash.
    std::function<void()> given;  // the day's state, with enough held for two
    const char* title;
    std::int64_t cashMoved;       // into the wallet; negative: paid out of it
    // Called twice, after the first pick and after the attempt at a second, so it must only read
    // state. Where goods are handed over it compares the exact remainder; "less than before" would
    // also pass if two lots had gone.
    std::function<bool()> moved;  // the goods or the story after one pick
  };
  const auto notice = [&](int npc, int code) {
    // Takes npc and code by value because this lambda outlives the call to notice that made it;
    // references to those parameters would dangle by the time the row runs.
    return [&p, this, npc, code] {
      setPerception(npc, 5);
      p.noticeBoard = code;
    };
  };
  // Worked out once at price level 100, so the gold row has to set p.economy to the same level or
  // the payment would not match.
  const std::int64_t bar = dialog::goldMarketValue(250000, 100);  // the price level of the gold row
  const Deal deals[] = {
      // Purchases.
      {"Kathy's trend report", NPCRADIZIDEV, BCITYHALL, 10, [&] { setPerception(NPCRADIZIDEV, 5); }, "Trend Report",
       -20000, [&] { return p.documentID[DOCTREND - 1] == 1; }},
      {"a share in Sarah's bakery", NPCSARAH, BCOSMETIC, 12,
       [&] {
         setPerception(NPCSARAH, 21);
         setStage(NPCSARAH, 8);
       },
       "Home Bakery", -200000, [&] { return p.documentID[DOCSARAH - 1] == 1; }},
      {"Sarah's first payout", NPCSARAH, BCOSMETIC, 12,
       [&] {
         // The loop does not clear documentID, so this row sets only warmth and stage, and follows
         // the row that buys the share.
         setPerception(NPCSARAH, 21);
         setStage(NPCSARAH, 14);
       },
       "Home Bakery", 10000, [&] { return stageOf(NPCSARAH) == 15; }},
      {"Cecilia's studio time", NPCCECILIA, BTHEATRE, 19,
       [&] {
         setPerception(NPCCECILIA, 21);
         setStage(NPCCECILIA, 1);
       },
       "Music Album", -100000, [&] { return p.documentID[DOCCECILIA - 1] == 1 && stageOf(NPCCECILIA) == 2; }},
      {"Cecilia's pressing", NPCCECILIA, BTHEATRE, 19,
       [&] {
         setPerception(NPCCECILIA, 21);
         setStage(NPCCECILIA, 5);
       },
       "Music Album", -100000, [&] { return stageOf(NPCCECILIA) == 6; }},
      {"Barnaby's rod", NPCBUM, SVPARK, 14, [&] { setPerception(NPCBUM, 5); }, "Fishing", -5000,
       [&] {
         // Counts rods rather than looking for one, so a second rod from a repeated pick would
         // give 2 and fail.
         const auto& e = game_->myItem->equipType;
         return std::count(e.begin(), e.end(), ITEMFISHROD) == 1;
       }},
      // Donations.
      {"the soup kitchen", NPCMARIA, SVPARK, 21, notice(NPCMARIA, NOTICESOUP), "Soup Kitchen Donation", -114000,
       [&] { return p.noticeBoard == 100; }},
      {"the cat shelter", NPCRADIZIDEV, BCITYHALL, 10, notice(NPCRADIZIDEV, NOTICECAT), "Cat Shelter Donation", -112000,
       [&] { return p.noticeBoard == 100; }},
      // Deliveries.
      {"Luz's eel", NPCMADAMLUZ, BTOWNHOUSEA, 20,
       [&, n = notice(NPCMADAMLUZ, NOTICEEEL)] {
         // The init-capture keeps its own copy of the closure notice returns, so the row can still
         // call it when the loop gets there.
         n();
         holdFood(ITEMWHOLEEEL, 12000);
       },
       "Whole Eel", 20000, [&] { return foodGrams(ITEMWHOLEEEL) == 6000; }},
      {"Luz's steak", NPCMADAMLUZ, BTOWNHOUSEA, 20,
       [&, n = notice(NPCMADAMLUZ, NOTICESTEAK)] {
         n();
         holdFood(ITEMBEEFSTEAK, 8160);
       },
       "Beef Steak", 10000, [&] { return foodGrams(ITEMBEEFSTEAK) == 4080; }},
      {"Luz's skewers", NPCMADAMLUZ, BTOWNHOUSEA, 20,
       [&, n = notice(NPCMADAMLUZ, NOTICESKEWER)] {
         n();
         holdFood(ITEMCHICKENKEBAB, 7920);
       },
       "Chicken Skewer", 7000, [&] { return foodGrams(ITEMCHICKENKEBAB) == 3960; }},
      {"Alli's eggs", NPCALLI, BGYMCLUB, 11,
       [&, n = notice(NPCALLI, NOTICEEGG)] {
         n();
         holdFood(ITEMBOILEDEGG, 12000);
       },
       "Boiled Chicken Egg", 6000, [&] { return foodGrams(ITEMBOILEDEGG) == 6000; }},
      {"Alli's chicken", NPCALLI, BGYMCLUB, 11,
       [&, n = notice(NPCALLI, NOTICECHICKEN)] {
         n();
         holdFood(ITEMBOILEDCHICKEN, 13600);
       },
       "Boiled Chicken", 10000, [&] { return foodGrams(ITEMBOILEDCHICKEN) == 6800; }},
      {"Alli's beef", NPCALLI, BGYMCLUB, 11,
       [&, n = notice(NPCALLI, NOTICEBEEF)] {
         n();
         holdFood(ITEMBOILEDBEEF, 9000);
       },
       "Boiled Beef", 12000, [&] { return foodGrams(ITEMBOILEDBEEF) == 4500; }},
      {"Mark's glass", NPCMARK, BTHEATRE, 19,
       [&, n = notice(NPCMARK, NOTICEGLASS)] {
         n();
         // The stack's worth has to shrink with its weight: 80000 g worth 8000, less the 40000 g
         // delivered, leaves 40000 g worth 4000.
         holdScrap(ITEMGLASSSCRAP, 80000, 8000);
       },
       "Glass Bottle Scraps", 16000, [&] { return scrapGrams(ITEMGLASSSCRAP) == 40000 && p.scrapValue[0] == 4000; }},
      {"Mark's metal", NPCMARK, BTHEATRE, 19,
       [&, n = notice(NPCMARK, NOTICEMETAL)] {
         n();
         holdScrap(ITEMMETALSCRAP, 4000, 2000);
       },
       "Metal Scraps", 4000, [&] { return scrapGrams(ITEMMETALSCRAP) == 2000 && p.scrapValue[0] == 1000; }},
      {"Ned's magazines", NPCNED, BAPARTMENT, 22,
       [&, n = notice(NPCNED, NOTICEMAGAZINE)] {
         n();
         holdScrap(ITEMMAGAZINE, 80000, 8000);
       },
       "Magazine", 8000, [&] { return scrapGrams(ITEMMAGAZINE) == 40000 && p.scrapValue[0] == 4000; }},
      {"Prenny's fabric", NPCPRENNY, BFLATCOVE, 15,
       [&, n = notice(NPCPRENNY, NOTICEFABRIC)] {
         n();
         holdScrap(ITEMFABRICSCRAP, 16000, 16000);
       },
       "Fabric Scraps", 8000, [&] { return scrapGrams(ITEMFABRICSCRAP) == 8000 && p.scrapValue[0] == 8000; }},
      {"Prenny's lingzhi", NPCPRENNY, BFLATCOVE, 15,
       [&, n = notice(NPCPRENNY, NOTICELINGZHI)] {
         n();
         holdConsumable(ITEMRAWLINGZHI, 2000);
       },
       "Lingzhi Mushroom", 20000, [&] { return consumableGrams(ITEMRAWLINGZHI) == 1000; }},
      {"Ryuku's aluminium", NPCRYUKU, BINTERNETCAFE, 12,
       [&, n = notice(NPCRYUKU, NOTICEALUMINIUM)] {
         n();
         holdScrap(ITEMALUSCRAP, 8000, 8000);
       },
       "Aluminium Scraps", 8000, [&] { return scrapGrams(ITEMALUSCRAP) == 4000 && p.scrapValue[0] == 4000; }},
      {"the katana's metal", NPCRYUKU, BINTERNETCAFE, 13,
       [&] {
         setPerception(NPCRYUKU, 21);
         // The talk is with Ryuku but the stage that moves is Britney's, from 2 to 4. No cash
         // changes hands, so the stage and the 4000 g of scrap taken are the only signs of the
         // deal.
         setStage(NPCBRITNEY, 2);
         holdScrap(ITEMALUSCRAP, 8000, 8000);
       },
       "Scraps For Katana", 0,
       [&] { return stageOf(NPCBRITNEY) == 4 && scrapGrams(ITEMALUSCRAP) == 4000 && p.scrapValue[0] == 4000; }},
      // Madam J's eight bars, worth less than the day's price of one when she
      // gave them: what is left keeps its share of that worth.
      {"Jeremy's gold", NPCJEREMY, BBUSINESSSCHOOL, 12,
       [&, n = notice(NPCJEREMY, NOTICEGOLD)] {
         n();
         // Fixes the day's gold price to the level used for bar above.
         p.economy = 100;
         p.jewelType.fill(0);
         p.jewelWeight.fill(0);
         p.jewelValue.fill(0);
         p.jewelType[0] = ITEMGOLDBAR;
         p.jewelWeight[0] = 800;
         // One bar of 100 g leaves 700 of 800 g, so 7/8 of this worth must remain, while the
         // payment is bar * 11 / 10 whatever the stack was worth.
         p.jewelValue[0] = bar / 2;
       },
       "Gold Bar", bar * 11 / 10,
       [&] { return p.jewelType[0] == ITEMGOLDBAR && p.jewelWeight[0] == 700 && p.jewelValue[0] == bar / 2 * 7 / 8; }},
      // Damien's desk and his bar stool.
      {"the suburban house", NPCDAMIEN, BCONDOMINIUM, 11,
       [&] {
         setPerception(NPCDAMIEN, 5);
         p.home = BAPARTMENT;
         p.vehicleType[0] = ITEMSUBURBDEED;
         p.vehicleValue[0] = 8000000;
         p.vehicleWeight[0] = 1;
         // With two identical deeds, a sale that cleared every matching slot would show: slot 0
         // must be empty and slot 1 untouched. The 8000000 goes to the bank account in money slot
         // 1, so the wallet does not change.
         p.vehicleType[1] = ITEMSUBURBDEED;  // a second deed to the same street
         p.vehicleValue[1] = 8000000;
         p.vehicleWeight[1] = 1;
       },
       "Sell Suburban House", 0,
       [&] { return p.moneyValue[1] == 8000000 && p.vehicleType[0] == 0 && p.vehicleType[1] == ITEMSUBURBDEED; }},
      {"a rumour", NPCDAMIEN, BBAR, 22,
       [&] {
         setPerception(NPCDAMIEN, 5);
         // One rumour costs 340 g, leaving 1660 of 2000 g; a second would leave 1320.
         holdConsumable(ITEMBEER, 2000);
       },
       "Offer Beer For Rumour", 0, [&] { return consumableGrams(ITEMBEER) == 1660; }},
  };
  for (const Deal& c : deals) {
    SCOPED_TRACE(c.what);
    newDay();
    p.moneyType[1] = ITEMBANKACCOUNT;
    // Zeroed for every row so that the house sale can be checked as an exact balance.
    p.moneyValue[1] = 0;
    c.given();
    // Covers the dearest row twice over (2 x 200000), so a repeated charge would show in the cash
    // instead of being refused for lack of money.
    p.moneyValue[0] = 500000;
    ASSERT_NE(talkTo(c.npc, c.place, c.hour), 0);
    // A scene of the day comes first; the next talk reaches the menu.
    if (!open() || !menu()) {
      if (open()) leave();
      talkTo(c.npc, c.place, c.hour);
    }
    // Fatal, unlike the checks after it: without the title on the menu the pick would prove
    // nothing, and the remaining rows are not run.
    ASSERT_TRUE(offers(c.title));
    choose(c.title);
    EXPECT_EQ(cash(), 500000 + c.cashMoved);
    EXPECT_TRUE(c.moved());
    EXPECT_FALSE(offers(c.title)) << "still offered after it was done";
    // Reached only if the check above has failed. Picking again then shows whether the deal would
    // really pay or take twice, or merely stays listed.
    if (offers(c.title)) choose(c.title);
    EXPECT_EQ(cash(), 500000 + c.cashMoved) << "paid a second time";
    EXPECT_TRUE(c.moved()) << "moved a second time";
    if (open()) leave();
  }
}

}  // namespace
}  // namespace sv::dialog_test

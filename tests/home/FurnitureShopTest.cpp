// The furniture shop: buying for cash, placing at home, paging, and the
// record "Unlock" that every game shares.
#include <optional>
#include <string>

#include "HomeFixture.h"
#include "world/TileMap.h"

namespace sv::home_test {
namespace {

class FurnitureShop : public HomeTest {
 protected:
  // The dashboard goes first, then the panel slides in, and its buttons answer only once
  // furnitureReady is set. A failed ASSERT leaves this helper but not the test that called it.
  void open() {
    g().removeDashboardPanel();
    g().runFurniturePanel();
    slide();
    ASSERT_TRUE(g().furnitureReady);
  }
  // Fetched anew on each use, because closing the shop empties furniturePanel. The fixture's
  // helpers accept the null that this then returns.
  DisplayObject* shop() { return g().furniturePanel.get(); }
  // A reference, so tests can assign to it. The amount is in cents: 123450 shows as $1234.50.
  std::int64_t& cash() { return player().moneyValue[0]; }
  // Reads the store, not g().myUnlock, so a test can tell what was saved from what the game holds
  // in memory.
  std::optional<bool> stored(const std::string& key) { return runtime_->stores.open("Unlock").getBool(key); }
  // -1 stands for a key that was never stored, which keeps it apart from a stored 0, nothing
  // placed.
  int placed(const std::string& key) { return runtime_->stores.open("Unlock").getInt(key).value_or(-1); }
  // `page` must be 1 to 5: the next button wraps from 5 to 1, so any other number would never come
  // up.
  void toPage(int page) {
    while (g().unlockPage != page) ASSERT_TRUE(press(shop(), "nextButton"));
  }
};

TEST_F(FurnitureShop, OpensOnPageOneWithTitlesCashAndEveryPieceForSale) {
  cash() = 123450;
  open();
  EXPECT_EQ(g().panel, FURNITUREPANEL);
  EXPECT_EQ(textIn(shop(), "titleText"), job("furnitureID"));
  EXPECT_EQ(textIn(shop(), "statusText"), job("furnitureMessage1"));
  EXPECT_EQ(textIn(shop(), "cashTitle"), job("cashID"));
  EXPECT_EQ(textIn(shop(), "cashText"), "$1234.50");
  EXPECT_EQ(g().unlockPage, 1);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(shownIn(shop(), "payButton" + std::to_string(n))) << n;
    EXPECT_FALSE(shownIn(shop(), "homeButton" + std::to_string(n))) << n;
  }
  EXPECT_EQ(textIn(shop(), "furniture4Text"), job("uBed1ID"));
  EXPECT_TRUE((sound().count("PageTurnSound") > 0));
}

TEST_F(FurnitureShop, NothingAnswersBeforeTheSlideEnds) {
  // The first piece on page 3 is kitchen 3. If the early calls below were answered with this old
  // page number, kitchen3 is the flag they would set.
  g().unlockPage = 3;  // what the last paged screen left
  g().removeDashboardPanel();
  g().runFurniturePanel();
  runMs(100);
  g().payStuffNow(1);
  g().putStuffNow(1);
  press(shop(), "nextButton");
  EXPECT_FALSE(g().myUnlock->kitchen3);
  EXPECT_EQ(cash(), 50000);
  EXPECT_EQ(g().unlockPage, 3);
  slide();
  EXPECT_EQ(g().unlockPage, 1);
}

TEST_F(FurnitureShop, ExactCashBuysAndIsWrittenAtOnceOneCentLessIsRefused) {
  cash() = 19999;  // the futon is $200
  open();
  ASSERT_TRUE(press(shop(), "payButton4"));
  EXPECT_EQ(cash(), 19999);
  EXPECT_FALSE(g().myUnlock->bed1);
  EXPECT_EQ(textIn(shop(), "statusText"), job("furnitureMessage3"));
  // A refused sale may leave the key missing or false; value_or accepts both as not bought.
  EXPECT_FALSE(stored("bed1").value_or(false));
  EXPECT_TRUE(shownIn(shop(), "payButton4"));

  // The shop stays open while the cash changes, so the second press shows that the price is
  // checked against the cash at the moment of buying.
  cash() = 20000;
  ASSERT_TRUE(press(shop(), "payButton4"));
  EXPECT_EQ(cash(), 0);
  EXPECT_TRUE(g().myUnlock->bed1);
  EXPECT_EQ(stored("bed1"), true);
  // 0 and not -1: the sale stored the choice too, still at nothing placed.
  EXPECT_EQ(placed("bedChoice"), 0);  // bought, not placed
  EXPECT_FALSE(shownIn(shop(), "payButton4"));
  EXPECT_TRUE(shownIn(shop(), "homeButton4"));
  EXPECT_EQ(textIn(shop(), "furniture4Text"), job("uBed1OK"));
  EXPECT_EQ(textIn(shop(), "cashText"), "$0.00");
  EXPECT_TRUE((sound().count("MoneySound") > 0));
}

TEST_F(FurnitureShop, ASaleTheStoreCannotKeepIsNotMadeAndThePlayerIsTold) {
  breakStore("Unlock");
  open();
  ASSERT_TRUE(press(shop(), "payButton1"));  // the retro TV, $500
  // The 50000 cents are exactly the price of $500, so the refusal cannot come from a lack of cash.
  // That case has its own text, furnitureMessage3.
  EXPECT_EQ(cash(), 50000);
  EXPECT_FALSE(g().myUnlock->tvSet1);
  EXPECT_TRUE(g().unlockSaveFailed);
  EXPECT_EQ(textIn(shop(), "statusText"), job("furnitureMessage4"));
  EXPECT_TRUE(shownIn(shop(), "payButton1"));
  EXPECT_FALSE(shownIn(shop(), "homeButton1"));
}

TEST_F(FurnitureShop, PagesWrapBothWays) {
  open();
  ASSERT_TRUE(press(shop(), "previousButton"));
  EXPECT_EQ(g().unlockPage, 5);
  // The piece's title is checked as well as the number, to show that the page was redrawn after
  // the wrap.
  EXPECT_EQ(textIn(shop(), "furniture4Text"), job("uToilet2ID"));
  ASSERT_TRUE(press(shop(), "nextButton"));
  EXPECT_EQ(g().unlockPage, 1);
  EXPECT_EQ(textIn(shop(), "furniture1Text"), job("uTVSet1ID"));
}

TEST_F(FurnitureShop, PlacingASecondTvShowsItAtHomeAndOffersTheFirstAgain) {
  Unlock& u = *g().myUnlock;
  u.tvSet1 = true;
  u.tvSetChoice = 1;
  cash() = 100000;
  open();
  // The ending of the text id follows the piece's state: ID for sale, OK owned but not placed, H
  // standing at home, W chosen while there is no home.
  EXPECT_EQ(textIn(shop(), "furniture1Text"), job("uTVSet1H"));
  EXPECT_FALSE(shownIn(shop(), "homeButton1"));
  ASSERT_TRUE(press(shop(), "payButton2"));
  EXPECT_EQ(u.tvSetChoice, 1);  // buying does not place
  ASSERT_TRUE(press(shop(), "homeButton2"));
  EXPECT_EQ(u.tvSetChoice, 2);
  EXPECT_EQ(placed("tvSetChoice"), 2);
  EXPECT_EQ(textIn(shop(), "furniture2Text"), job("uTVSet2H"));
  EXPECT_FALSE(shownIn(shop(), "homeButton2"));
  // A category has a single choice, so placing set 2 takes set 1 out; it stays owned and can be
  // placed again.
  EXPECT_EQ(textIn(shop(), "furniture1Text"), job("uTVSet1OK"));
  EXPECT_TRUE(shownIn(shop(), "homeButton1"));
  // The player stands in the home: its map has set 2 at once.
  EXPECT_EQ(map().tileMapLayer3[6][1], 1091);
  // The seats belong to the TV's variant: set 2 brings the wide ones, 939, where set 1 has 943.
  EXPECT_EQ(map().tileMapLayer3[8][2], 939);
}

TEST_F(FurnitureShop, APlacementWithNoHomeIsKeptForTheHomeToCome) {
  player().home = 0;
  player().building = BHYPERMARKET;
  cash() = 50000;
  open();
  toPage(2);
  ASSERT_TRUE(press(shop(), "payButton2"));  // the dresser
  ASSERT_TRUE(press(shop(), "homeButton2"));
  EXPECT_EQ(placed("dresserChoice"), 1);
  // With no home it is not said to stand in one, neither now nor on the next visit.
  EXPECT_EQ(textIn(shop(), "furniture2Text"), job("uDresserW"));
  ASSERT_TRUE(press(shop(), "closeButton"));
  open();
  // Reopening starts at page 1 again, so the dresser's page has to be looked up once more.
  EXPECT_EQ(textIn(shop(), "furniture4Text"), job("uBed1ID"));
  toPage(2);
  EXPECT_EQ(textIn(shop(), "furniture2Text"), job("uDresserW"));
  // Renting the flat later: the dresser stands there on its first stamp.
  player().home = player().building = BFLATOLDA;
  g().setFurniture();
  EXPECT_EQ(map().tileMapLayer3[6][11], 1115);
}

TEST_F(FurnitureShop, KeysDoNothingAndOnlyTheCloseButtonLeads) {
  open();
  for (const int code : {key::Space, key::Enter, key::Right, key::Backspace, key::Tab}) pressKey(code);
  EXPECT_EQ(g().panel, FURNITUREPANEL);
  EXPECT_EQ(g().unlockPage, 1);
  EXPECT_EQ(cash(), 50000);
  ASSERT_TRUE(press(shop(), "closeButton"));
  EXPECT_EQ(g().furniturePanel, nullptr);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
  // The sheet of furniture pictures is let go together with the panel.
  EXPECT_EQ(g().furnitureBD, nullptr);
}

TEST_F(FurnitureShop, BoughtFurnitureIsReadBackAtTheNextStart) {
  open();
  ASSERT_TRUE(press(shop(), "payButton4"));
  ASSERT_TRUE(press(shop(), "homeButton4"));
  *g().myUnlock = Unlock{};
  // The record in memory was just replaced by an empty one, so the bed and its choice can only
  // come from the store.
  g().loadUnlock();  // as at start-up, for whichever game comes next
  EXPECT_TRUE(g().myUnlock->bed1);
  EXPECT_EQ(g().myUnlock->bedChoice, 1);
  EXPECT_FALSE(g().myUnlock->bed2);
}

}  // namespace
}  // namespace sv::home_test

// What each buyer takes and pays, the bank's withdrawal steps, taking an offer
// back, closing that gives everything back, and the sale itself.
#include <string>

#include "TradeFixture.h"

namespace sv::trade_test {
namespace {

class Sell : public TradeTest {
 protected:
  // Takes the slot as numbered on screen, 1 to 10, while the game counts from 0. Backspace then
  // moves the selected holding into the cart; on a selected cart entry the same key takes it back.
  void offer(int holdingSlot) {
    game_->showSellerDescNow(holdingSlot - 1);
    key("Backspace");
  }
};

TEST_F(Sell, EachBuyerTakesOnlyWhatItBuys) {
  struct Case {
    const char* what;
    int building, shelf;
    int item;
    std::int64_t value;
    const char* refusal;  // null: taken
  } cases[] = {
      {"stock at the broker", BMUTUALFIRM, 1, ITEMGASSTOCK, 50000, nullptr},
      {"bank account at the broker", BMUTUALFIRM, 1, ITEMBANKACCOUNT, 500000, "noBuy"},
      {"deed at the broker", BMUTUALFIRM, 1, ITEMTOWNDEED, 500000, "noBuy"},
      {"stock at the bank", BBANK, 1, ITEMGASSTOCK, 50000, "noBank"},
      {"gold at the pawnshop", BPAWNSHOP, 2, ITEMGOLDRING, 8000, nullptr},
      {"metal scrap", BPAWNSHOP, 4, ITEMMETALSCRAP, 500, nullptr},
      {"glass scrap", BPAWNSHOP, 4, ITEMGLASSSCRAP, 100, nullptr},
      {"fabric scrap", BPAWNSHOP, 4, ITEMFABRICSCRAP, 400, "noBuy"},
      {"whole salmon", BSUSHI, 5, ITEMWHOLESALMON, 0, nullptr},
      {"whole sardine", BSUSHI, 5, ITEMWHOLESARDINE, 0, nullptr},
      {"whole mackerel", BSUSHI, 5, ITEMWHOLEMACKEREL, 0, nullptr},
      {"whole eel", BSUSHI, 5, ITEMWHOLEEEL, 0, nullptr},
      {"whole catfish", BSUSHI, 5, ITEMWHOLECATFISH, 0, "noBuy"},
      {"salmon fillet", BSUSHI, 5, ITEMSALMONFILLET, 0, "noBuy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player& p = player();
    // Emptied with the rest so that slot 3 is the sole holding besides the cash, which must stay
    // in slot 1 to take the payment.
    p.moneyType.fill(0);
    p.moneyValue.fill(0);
    p.moneyType[0] = ITEMCASH;
    p.moneyValue[0] = 1000;
    p.jewelType.fill(0);
    p.scrapType.fill(0);
    items().foodType.fill(0);
    const int slot = 2;  // holdings slot 3
    switch (c.shelf) {
      case 1:
        p.moneyType[slot] = c.item;
        p.moneyValue[slot] = c.value;
        p.moneyWeight[slot] = 100;
        break;
      case 2:
        p.jewelType[slot] = c.item;
        p.jewelValue[slot] = c.value;
        p.jewelWeight[slot] = 4;
        break;
      case 4:
        p.scrapType[slot] = c.item;
        p.scrapValue[slot] = c.value;
        p.scrapWeight[slot] = 1000;
        break;
      default:
        items().foodType[slot] = c.item;
        items().foodWeight[slot] = 3000;
        break;
    }
    openSell(c.building, c.shelf);
    // Food carries no value of its own; its price is worked out into storePrice when the screen
    // opens. The other shelves sell at the value stored with the holding.
    const std::int64_t shown = c.shelf == 5 ? items().storePrice[slot] : c.value;
    EXPECT_EQ(sell("price3Text"), trade::slotPrice(shown));
    offer(3);
    if (c.refusal) {
      EXPECT_EQ(sell("instructionText"), journal(c.refusal));
      EXPECT_EQ(items().cartType[0], 0);
      EXPECT_FALSE(sellShows("putCartButton"));
      EXPECT_FALSE(sellShows("payButton"));
      // A refusal leaves the screen open, so it is closed here; a sale closes it by itself.
      game_->gotoHomeFromSellNow();
    } else {
      EXPECT_EQ(items().cartType[0], c.item);
      EXPECT_EQ(items().cartPrice[0], shown);
      EXPECT_EQ(game_->totalCart, shown);
      // The offer leaves the holdings for the first cart slot at once, but cash moves when it is
      // paid: gold at 8000 turns 1000 into 9000.
      EXPECT_EQ(sell("price3Text"), "");
      key("Enter");
      EXPECT_EQ(p.moneyValue[0], 1000 + shown);
      EXPECT_FALSE(game_->sellPanel);
    }
    runMs(700);
  }
}

TEST_F(Sell, FishFetchTheirListPriceByWeight) {
  items().foodType[0] = ITEMWHOLESALMON;
  items().foodWeight[0] = 2500;
  // Lookups answer through game_->k. It is zeroed before each, so a miss cannot pass off an
  // earlier answer as this one.
  game_->k = 0;
  game_->queryItemPrice(ITEMWHOLESALMON);
  const std::int64_t price = game_->k;
  game_->k = 0;
  game_->queryItemWeight(ITEMWHOLESALMON);
  const std::int64_t unit = game_->k;
  ASSERT_GT(unit, 0);
  openSell(BSUSHI, 5);
  // The list price is for the list weight and scales with the grams held; the cast drops any
  // fraction of a cent. 2500.0 keeps the division from being done in whole numbers.
  EXPECT_EQ(items().storePrice[0], static_cast<std::int64_t>(price * (2500.0 / unit)));
  EXPECT_EQ(sell("store1Text"), "2500g");
  EXPECT_EQ(sell("cartTitle"), journal("chefID"));
  EXPECT_EQ(sell("titleText"), journal("sSushiID"));
  EXPECT_EQ(sell("storeTitle"), "Robin");
  EXPECT_EQ(sell("voucherText"), " ");
}

TEST_F(Sell, TheBankPaysOutInStepsAndAlwaysKeepsTheLastHundred) {
  struct Case {
    std::int64_t balance;
    int presses;
    std::int64_t withdrawn;
    const char* lastText;
  } cases[] = {
      {210000, 3, 200000, "minBank"},
      {150000, 2, 100000, "noBank"},
      {110000, 1, 100000, "sWithdraw"},
      {10000, 1, 0, "minBank"},
  };
  // Each press moves 100000 cents, and 10000 must stay. From 210000 two presses take 200000 and
  // the third is refused with 10000 left; from 150000 the second finds 50000, too little for a
  // step.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    Player& p = player();
    p.moneyValue[0] = 0;
    p.moneyType[2] = ITEMBANKACCOUNT;
    p.moneyValue[2] = c.balance;
    p.moneyWeight[2] = 1;
    openSell(BBANK, 1);
    EXPECT_EQ(sell("cartTitle"), journal("clerkID"));
    EXPECT_EQ(sell("store1Text"), "0g");
    // Selected once: the account stays in its slot while its balance shrinks, so repeated presses
    // keep acting on it.
    game_->showSellerDescNow(2);
    for (int n = 0; n < c.presses; ++n) key("Backspace");
    EXPECT_EQ(items().cartPrice[0], c.withdrawn);
    EXPECT_EQ(p.moneyValue[2], c.balance - c.withdrawn);
    EXPECT_EQ(sell("instructionText"), journal(c.lastText));
    // Taking it back returns the whole sum at once.
    if (c.withdrawn > 0) {
      game_->showBuyerDescNow(0);
      key("Backspace");
      EXPECT_EQ(p.moneyValue[2], c.balance);
      EXPECT_EQ(sell("totalText"), "$0.00");
      EXPECT_FALSE(sellShows("payButton"));
    }
    game_->gotoHomeFromSellNow();
    runMs(700);
  }
}

TEST_F(Sell, ClosingGivesEverythingBackIntoTheFirstFreeSlots) {
  Player& p = player();
  p.moneyType[4] = ITEMMUNCHYSTOCK;
  p.moneyValue[4] = 20000;
  p.moneyWeight[4] = 100;
  p.moneyType[6] = ITEMAPPLEZSTOCK;
  p.moneyValue[6] = 80000;
  p.moneyWeight[6] = 200;
  openSell(BMUTUALFIRM, 1);
  // Slot 7 is offered before slot 5, so the cart order differs from the slot order and shows which
  // one the return follows.
  offer(7);
  offer(5);
  EXPECT_EQ(p.moneyType[4], 0);
  EXPECT_EQ(p.moneyType[6], 0);
  EXPECT_EQ(game_->totalCart, 100000);
  key("Space");
  EXPECT_FALSE(game_->sellPanel);
  // Back in cart order, each into the first empty slot.
  EXPECT_EQ(p.moneyType[2], ITEMAPPLEZSTOCK);
  EXPECT_EQ(p.moneyValue[2], 80000);
  EXPECT_EQ(p.moneyWeight[2], 200);
  EXPECT_EQ(p.moneyType[3], ITEMMUNCHYSTOCK);
  for (int n = 0; n < 10; ++n) EXPECT_EQ(items().cartType[n], 0);
  // Closing without paying is no sale: no money and no trade experience.
  EXPECT_EQ(p.moneyValue[0], 50000);
  EXPECT_EQ(p.tradeSP, 0);
}

TEST_F(Sell, ASaleCostsAQuarterHourAndTeachesTrade) {
  struct Case {
    int genetic;
    int tradeBefore, tradeAfter;
    const char* gain;
  } cases[] = {{1, 0, 500, "500"}, {2, 1000, 2000, "1000"}, {1, 999800, 1000000, "500"}};
  // The gain is 500 times genetic, so 2 gives 1000. Skill stops at 1000000: 999800 + 500 is cut to
  // that, while the message still names the full 500.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.genetic);
    Player& p = player();
    p.genetic = c.genetic;
    p.tradeSP = c.tradeBefore;
    p.moneyValue[0] = 0;
    p.jewelType[0] = ITEMGOLDRING;
    p.jewelValue[0] = 250;
    p.jewelWeight[0] = 4;
    openSell(BPAWNSHOP, 2);
    EXPECT_EQ(sell("cartTitle"), journal("jimID"));
    offer(1);
    const int before = minutesOfWeek();
    key("Enter");
    EXPECT_EQ(minutesOfWeek() - before, 15);
    EXPECT_EQ(p.moneyValue[0], 250);
    EXPECT_EQ(p.tradeSP, c.tradeAfter);
    EXPECT_EQ(text("statusText"), uiText("sJewelAct") + "2.50 (Trade XP +" + c.gain + ").");
    runMs(700);
  }
}

// Money is 64-bit cents: a cart past 2^31 cents sums and pays exactly.
TEST_F(Sell, LargeSalesNeitherWrapNorRound) {
  Player& p = player();
  p.moneyValue[0] = 3'000'000'000;
  p.jewelType[0] = ITEMGOLDBAR;
  // Each bar alone is past the signed 32-bit limit of 2147483647. The odd cents at the end matter
  // too: a 32-bit float near five billion moves in steps of 512 and would lose them.
  p.jewelValue[0] = 2'500'000'001;
  p.jewelType[1] = ITEMGOLDBAR;
  p.jewelValue[1] = 2'500'000'002;
  openSell(BPAWNSHOP, 2);
  offer(1);
  offer(2);
  EXPECT_EQ(game_->totalCart, 5'000'000'003);
  EXPECT_EQ(sell("totalText"), "$50000000.03");
  key("Enter");
  EXPECT_EQ(p.moneyValue[0], 8'000'000'003);
}

TEST_F(Sell, CashOpensLitAndIsRefusedEverywhere) {
  openSell(BMUTUALFIRM, 1);
  EXPECT_EQ(game_->highlightItem, 1);
  // The first slot is cash and is lit on opening. The button is offered all the same, and the
  // refusal comes when it is pressed.
  EXPECT_TRUE(sellShows("putCartButton"));
  EXPECT_EQ(sell("store1Text"), "500g");
  key("Backspace");
  EXPECT_EQ(sell("instructionText"), journal("noBuy"));
  EXPECT_EQ(player().moneyValue[0], 50000);
  EXPECT_EQ(items().cartType[0], 0);
}

}  // namespace
}  // namespace sv::trade_test

// Units between shelf and cart, the refusals, and the payment that spends the
// seller's voucher before money and delivers into the right family.
#include <string>

#include "TradeFixture.h"

namespace sv::trade_test {
namespace {

class Cart : public TradeTest {
 protected:
  // Shelf slot n (1-10) into the cart `units` times, as a player presses Backspace.
  void put(int shelfSlot, int units = 1) {
    game_->showStoreDescNow(shelfSlot - 1);
    for (int u = 0; u < units; ++u) key("Backspace");
  }
  std::int64_t unitPrice(int item) {
    game_->k = 0;
    game_->queryItemPrice(item);
    return game_->k;
  }
};

TEST_F(Cart, UnitsGatherInOneLineAndTheTotalFollows) {
  openStore(BFASTFOODMETRO, 5);
  const std::int64_t chicken = unitPrice(ITEMFRIEDCHICKEN), cola = unitPrice(ITEMBIGCOLA);
  put(1, 3);
  put(6);
  EXPECT_EQ(items().cartType[0], ITEMFRIEDCHICKEN);
  EXPECT_EQ(items().cartPrice[0], 3 * chicken);
  EXPECT_EQ(items().cartType[1], ITEMBIGCOLA);
  EXPECT_EQ(game_->totalCart, 3 * chicken + cola);
  EXPECT_EQ(store("cart1Text"), trade::slotPrice(3 * chicken));
  EXPECT_EQ(store("totalText"), trade::totalPrice(3 * chicken + cola));
  EXPECT_TRUE(storeShows("payButton"));

  // One back: select the line again for every unit.
  game_->showCartDescNow(0);
  key("Backspace");
  EXPECT_EQ(items().cartPrice[0], 2 * chicken);
  EXPECT_FALSE(storeShows("putStoreButton"));
  key("Backspace");  // nothing selected: nothing moves
  EXPECT_EQ(items().cartPrice[0], 2 * chicken);
  for (int n = 0; n < 2; ++n) {
    game_->showCartDescNow(0);
    key("Backspace");
  }
  EXPECT_EQ(items().cartType[0], 0);
  EXPECT_EQ(store("cart1Text"), "");
  game_->showCartDescNow(1);
  key("Backspace");
  EXPECT_EQ(game_->totalCart, 0);
  EXPECT_FALSE(storeShows("payButton"));  // an empty cart cannot be paid
}

// Taken slots of the receiving family block the cart; a full cart refuses new items only.
TEST_F(Cart, TheCartStopsAtItsTenSlots) {
  struct Case {
    int heldSlots;
    bool newItemFits;
  } cases[] = {{0, true}, {8, true}, {9, false}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldSlots);
    items().foodType.fill(0);
    items().foodWeight.fill(0);
    for (int n = 0; n < c.heldSlots; ++n) {
      items().foodType[n] = ITEMCRACKER;
      items().foodWeight[n] = 100;
    }
    openStore(BDINER, 5);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(items().cartType[n], n < c.heldSlots ? 201 : 0);
    if (c.heldSlots < 10) {
      put(1, 2);  // the first item takes the last free slot, and more of it still fits
      EXPECT_EQ(items().cartType[c.heldSlots], ITEMSPAGHETTIBOLOG);
      EXPECT_EQ(items().cartPrice[c.heldSlots], 2 * unitPrice(ITEMSPAGHETTIBOLOG));
    }
    put(2);
    const bool inCart = c.heldSlots < 9 && items().cartType[c.heldSlots + 1] == ITEMSPAGHETTICARBO;
    EXPECT_EQ(inCart, c.newItemFits);
    // A cart held full by the player's own taken places names them, not the cart.
    EXPECT_EQ(store("instructionText"), journal(c.newItemFits ? "sMenuDesc" : "fullInv"));
    game_->removeStorePanel();
  }
}

TEST_F(Cart, PaymentTakesTheVoucherBeforeTheCash) {
  struct Case {
    const char* what;
    std::int64_t voucher, cash, total;
    bool paid;
    std::int64_t voucherAfter, cashAfter;
  } cases[] = {
      {"voucher covers it", 2000, 5000, 1500, true, 500, 5000},
      {"voucher and cash", 2000, 600, 2500, true, 0, 100},
      {"too little together", 2000, 400, 2500, false, 2000, 400},
      {"no voucher, exactly the cash", 0, 2500, 2500, true, 0, 0},
      {"no voucher, short", 0, 2499, 2500, false, 0, 2499},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    items().foodType.fill(0);
    player().promoSFC = c.voucher;
    player().moneyValue[0] = c.cash;
    openStore(BFASTFOODSTAR, 5);
    // A cart of the wanted total, whatever the month's prices.
    items().cartType[0] = ITEMFRIEDCHICKEN;
    items().cartPrice[0] = c.total;
    items().cartWeight[0] = 300;
    game_->totalCart = c.total;
    const int before = minutesOfWeek();
    game_->buyStuffNow();
    EXPECT_EQ(player().promoSFC, c.voucherAfter);
    EXPECT_EQ(player().moneyValue[0], c.cashAfter);
    if (c.paid) {
      EXPECT_FALSE(game_->storePanel);
      EXPECT_EQ(game_->panel, DASHBOARDPANEL);
      EXPECT_EQ(items().foodType[0], ITEMFRIEDCHICKEN);
      EXPECT_EQ(items().foodWeight[0], 300);
      EXPECT_EQ(minutesOfWeek() - before, 15);
    } else {
      ASSERT_TRUE(game_->storePanel);
      EXPECT_EQ(store("instructionText"), journal("noMoneyCart"));
      EXPECT_EQ(items().foodType[0], 0);
      EXPECT_EQ(minutesOfWeek(), before);
      game_->removeStorePanel();
    }
    game_->runDashboardPanel();
    runMs(700);
  }
}

TEST_F(Cart, TheBankTakesDepositsAndTheMutualFirmSellsBlocksOfShares) {
  player().moneyValue[0] = 350000;
  player().moneyType[2] = ITEMBANKACCOUNT;
  player().moneyValue[2] = 10000;
  player().moneyWeight[2] = 1;
  openStore(BBANK, 1);
  put(1, 2);
  // Cash, the firm's deed and the account fill money slots 1-3: the cart starts at slot 4.
  for (int n = 0; n < 3; ++n) EXPECT_EQ(items().cartType[n], 201);
  const int line = 3;
  EXPECT_EQ(items().cartType[line], ITEMBANKACCOUNT);
  EXPECT_EQ(items().cartPrice[line], 200000);
  EXPECT_EQ(items().cartWeight[line], 0);
  EXPECT_EQ(store("weight4Text"), "0s");
  key("Enter");
  EXPECT_EQ(player().moneyValue[0], 150000);
  EXPECT_EQ(player().moneyValue[2], 210000);
  EXPECT_EQ(player().moneyWeight[2], 1);

  // Two blocks of a stock already held grow its slot.
  runMs(700);
  player().moneyType[3] = ITEMMUTUALSTOCK;
  player().moneyValue[3] = 5;
  player().moneyWeight[3] = 100;
  player().moneyValue[0] = 10'000'000;
  openStore(BMUTUALFIRM, 1);
  const std::int64_t block = unitPrice(ITEMMUTUALSTOCK);
  put(3, 2);
  key("Enter");
  EXPECT_EQ(player().moneyWeight[3], 300);
  EXPECT_EQ(player().moneyValue[3], 5 + 2 * block);
  EXPECT_EQ(player().moneyValue[0], 10'000'000 - 2 * block);
}

TEST_F(Cart, DealersSellOneVehicleOfEachKindAndParkItInTheOldTown) {
  player().moneyValue[0] = 100'000'000;
  openStore(BCARSHOP, 3);
  put(1);
  put(1);  // a second unit of the same car
  EXPECT_EQ(store("instructionText"), journal("oneVehicle"));
  put(2);  // or another car
  EXPECT_EQ(store("instructionText"), journal("oneVehicle"));
  EXPECT_EQ(items().cartType[1], 0);
  key("Enter");
  EXPECT_EQ(player().vehicleType[0], ITEMSMALLCAR);
  EXPECT_EQ(player().smallCarSector, SVOLD);
  EXPECT_EQ(player().smallCarY, 24);
  EXPECT_EQ(player().smallCarX, 16);
  EXPECT_EQ(player().smallCarDirection, WEST);
  EXPECT_EQ(player().smallCarFuel, SMALLCARMAXFUEL);

  // A car of a kind already owned is refused: its parking record is the one of the car owned.
  runMs(700);
  player().smallCarX = 33;
  openStore(BCARSHOP, 3);
  put(1);
  EXPECT_EQ(store("instructionText"), journal("ownVehicle"));
  for (int n = 0; n < 10; ++n) EXPECT_NE(items().cartType[n], ITEMSMALLCAR);
  put(2);
  key("Enter");
  int smallCars = 0;
  for (int t : player().vehicleType) smallCars += t == ITEMSMALLCAR;
  EXPECT_EQ(smallCars, 1);
  EXPECT_EQ(player().vehicleType[1], ITEMSEDANCAR);
  EXPECT_EQ(player().smallCarX, 33);
  EXPECT_EQ(player().sedanCarFuel, SEDANCARMAXFUEL);

  runMs(700);
  openStore(BMOTORSHOP, 3);
  put(1);
  // The scooter on the shelf is described, as every other thing for sale is.
  game_->queryItemDesc(ITEMSCOOTER);
  EXPECT_FALSE(game_->tempString1.empty());
  EXPECT_EQ(store("descriptionText"), game_->tempString1);
  key("Enter");
  EXPECT_EQ(player().vehicleType[2], ITEMSCOOTER);
  EXPECT_EQ(player().scooterX, 19);
  EXPECT_EQ(player().scooterFuel, SCOOTERMAXFUEL);
}

TEST_F(Cart, TheEstateAgentSellsOneDeedAtATimeFromTheBankAccount) {
  player().moneyValue[0] = 100'000'000;  // cash is never used here
  player().moneyType[2] = ITEMBANKACCOUNT;
  player().moneyValue[2] = 1000;
  openStore(BCONDOMINIUM, 3);
  put(1);
  put(2);
  EXPECT_EQ(store("instructionText"), journal("oneHouse"));
  key("Enter");
  EXPECT_EQ(store("instructionText"), journal("noMoneyCart"));
  EXPECT_EQ(player().vehicleType[0], 0);

  game_->removeStorePanel();
  player().moneyValue[2] = 100'000'000;
  openStore(BCONDOMINIUM, 3);
  put(2);
  key("Enter");
  EXPECT_EQ(player().vehicleType[0], ITEMTOWNDEED);
  EXPECT_EQ(player().moneyValue[2], 100'000'000 - unitPrice(ITEMTOWNDEED));
  EXPECT_EQ(player().moneyValue[0], 100'000'000);
}

TEST_F(Cart, ScreenKeysWalkBothColumnsAndSpaceLeavesWithoutBuying) {
  player().moneyValue[0] = 50000;
  openStore(BBISTRO, 5);
  EXPECT_EQ(game_->highlightItem, 1);
  for (int n = 0; n < 9; ++n) key("Right");
  EXPECT_EQ(game_->highlightItem, 10);
  key("Right");
  EXPECT_EQ(game_->highlightItem, 11);
  for (int n = 0; n < 9; ++n) key("Right");
  EXPECT_EQ(game_->highlightItem, 20);
  key("Right");
  EXPECT_EQ(game_->highlightItem, 1);
  EXPECT_EQ(game_->storePanel->findChild("store1")->colorTransform().redOffset, 50);
  key("Backspace");
  key("Space");
  EXPECT_FALSE(game_->storePanel);
  EXPECT_EQ(player().moneyValue[0], 50000);
  EXPECT_EQ(items().foodType[0], 0);
  EXPECT_EQ(game_->color.redOffset, 0);
}

TEST_F(Cart, NothingAnswersDuringTheSlide) {
  player().building = BBISTRO;
  game_->removeDashboardPanel();
  game_->shelfMode = 5;
  game_->runStorePanel();
  runMs(200);
  key("Space");
  key("Backspace");
  EXPECT_TRUE(game_->storePanel);
  EXPECT_EQ(game_->highlightItem, -1);
  runMs(500);
  EXPECT_EQ(game_->highlightItem, 1);
  // The car dealers describe their cars as every shop describes its goods.
  game_->removeStorePanel();
  openStore(BCARSHOP, 3);
  EXPECT_TRUE(storeShows("putCartButton"));
  game_->queryItemDesc(ITEMSMALLCAR);
  EXPECT_EQ(store("descriptionText"), game_->tempString1);
}

}  // namespace
}  // namespace sv::trade_test

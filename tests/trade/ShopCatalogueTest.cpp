// Every seller of the city opens its own shelf, texts and voucher on the
// buying screen; the cove, the estate agent and the night market by rule.
#include <array>
#include <string>
#include <vector>

#include "TradeFixture.h"
#include "trade/ShopCatalogue.h"

namespace sv::trade_test {
namespace {

// What one seller is expected to show. nameID and headingID are journal keys, not the texts
// themselves; shelf lists the items from slot 1 on, ten at most.
struct Seller {
  int area;
  int shelfMode;
  const char* nameID;
  const char* headingID;
  std::vector<int> shelf;
};

// Built at the first call and shared by the two tests that walk it. The sellers whose shelf
// follows a rule, the cove, the estate agent and the night market, are left out and have tests of
// their own below.
const std::vector<Seller>& sellers() {
  static const std::vector<Seller> table = {
      {BBOUTIQUE, 7, "sClothID", "sStoreID", {ITEMUMBRELLA}},
      {BSHOESHOP, 7, "sClothID", "sStoreID", {ITEMUMBRELLA}},
      {BCLOTHSHOP, 7, "sClothID", "sStoreID", {ITEMUMBRELLA}},
      {BJEWELLERY, 2, "sJewelID", "sStoreID", {ITEMGOLDNECK, ITEMGOLDBRACELET, ITEMGOLDRING, ITEMGOLDBAR}},
      {BCOSMETIC, 6, "sCosmeticID", "sStoreID", {ITEMSOAP}},
      {BHYPERMARKET,
       5,
       "sHyperID",
       "sStoreID",
       {ITEMRICEPACKET, ITEMSTICKYPACKET, ITEMSPAGHETTIPACKET, ITEMMACARONIPACKET, ITEMVEGETABLEOIL, ITEMBOLOGNESESAUCE,
        ITEMCARBONARASAUCE, ITEMCHEESESLICE, ITEMWHOLECHICKEN, ITEMBONELESSBEEF}},
      {BCAKESHOP,
       5,
       "sCakeID",
       "sStoreID",
       {ITEMFLOUR, ITEMBUTTER, ITEMCHICKENEGG, ITEMMILK, ITEMBAKING, ITEMYEAST, ITEMSUGAR, ITEMBUTTERMILK}},
      {B24HOURSHOP,
       5,
       "s24HourID",
       "sStoreID",
       {ITEMCRACKER, ITEMSANDWICHBREAD, ITEMRAMENPACKET, ITEMSARDINECAN, ITEMPEANUTBUTTER, ITEMCOFFEEPACKET,
        ITEMTEAPACKET, ITEMCOFFEECAN, ITEMCOLACAN, ITEMENERGYCAN}},
      {BFASTFOODSTAR,
       5,
       "sSFCID",
       "sMenuID",
       {ITEMFRIEDCHICKEN, ITEMCHICKENBURGER, ITEMBEEFBURGER, ITEMCHICKENNUGGET, ITEMFRENCHFRIES, ITEMBIGCOLA,
        ITEMBIGBLACKCOFFEE}},
      {BFASTFOODOLD,
       5,
       "sSFCID",
       "sMenuID",
       {ITEMFRIEDCHICKEN, ITEMCHICKENBURGER, ITEMBEEFBURGER, ITEMCHICKENNUGGET, ITEMFRENCHFRIES, ITEMBIGCOLA,
        ITEMBIGBLACKCOFFEE}},
      {BFASTFOODPARK,
       5,
       "sSFCID",
       "sMenuID",
       {ITEMFRIEDCHICKEN, ITEMCHICKENBURGER, ITEMBEEFBURGER, ITEMCHICKENNUGGET, ITEMFRENCHFRIES, ITEMBIGCOLA,
        ITEMBIGBLACKCOFFEE}},
      {BFASTFOODMETRO,
       5,
       "sSFCID",
       "sMenuID",
       {ITEMFRIEDCHICKEN, ITEMCHICKENBURGER, ITEMBEEFBURGER, ITEMCHICKENNUGGET, ITEMFRENCHFRIES, ITEMBIGCOLA,
        ITEMBIGBLACKCOFFEE}},
      {BBISTRO,
       5,
       "sBistroID",
       "sMenuID",
       {ITEMPANCAKE, ITEMWAFFLE, ITEMCAKE, ITEMCOOKIES, ITEMBUTTERTOAST, ITEMPEANUTTOAST, ITEMSARDINESANDWICH,
        ITEMEGGSANDWICH, ITEMBLACKCOFFEESUGAR, ITEMCOFFEEMILK}},
      {BDINER,
       5,
       "sDinerID",
       "sMenuID",
       {ITEMSPAGHETTIBOLOG, ITEMSPAGHETTICARBO, ITEMMACARONICHEESE, ITEMEGGFRIEDRICE, ITEMCHICKENFRIEDRICE,
        ITEMBEEFFRIEDRICE, ITEMBLACKCOFFEESUGAR, ITEMCOFFEEMILK}},
      {BSUSHI,
       5,
       "sSushiID",
       "sMenuID",
       {ITEMSALMONMAKI, ITEMSALMONNIGIRI, ITEMSALMONSASHIMI, ITEMMACKERELMAKI, ITEMSARDINENIGIRI, ITEMEELNIGIRI,
        ITEMTEASUGAR, ITEMTEASUGARMILK}},
      {BCARSHOP, 3, "sCarID", "sStoreID", {ITEMSMALLCAR, ITEMSEDANCAR, ITEMLUXURYCAR}},
      {BMOTORSHOP, 3, "sMotorID", "sStoreID", {ITEMSCOOTER}},
      {BDANCECLUB, 6, "sDanceID", "sMenuID", {ITEMBEER, ITEMWHISKEY}},
      {BBAR, 6, "sBarID", "sMenuID", {ITEMBEER, ITEMWHISKEY}},
      {SVFOREST, 7, "sRudolfoID", "sSupplyID", {ITEMIRONPIPE, ITEMCOMBATKNIFE, ITEMCLEAVERKNIFE, ITEMMACHETE}},
      {BBANK, 1, "sBankID", "sAccID", {ITEMBANKACCOUNT}},
      {BMUTUALFIRM,
       1,
       "sMutualID",
       "sInvestID",
       {ITEMMUNCHYSTOCK, ITEMSFCSTOCK, ITEMMUTUALSTOCK, ITEMBANKSTOCK, ITEMGASSTOCK, ITEMAPPLEZSTOCK}},
  };
  return table;
}

// Fills up to the ten slots with 0, the mark of an empty slot, so a short list can be compared
// with the whole shelf and leftovers past its end show up. The list may hold at most ten items.
std::array<int, 10> padded(const std::vector<int>& items) {
  std::array<int, 10> out{};
  for (std::size_t n = 0; n < items.size(); ++n) out[n] = items[n];
  return out;
}

TEST_F(TradeTest, EverySellerOpensItsOwnShelfTextsAndPrices) {
  for (const Seller& s : sellers()) {
    // The area goes into the trace because several sellers share a name, such as the four with
    // sSFCID.
    SCOPED_TRACE(s.nameID + std::string(" in area ") + std::to_string(s.area));
    // A previous seller's leftovers on the shelf must not survive.
    items().storeType.fill(ITEMMACHETE);
    openStore(s.area, s.shelfMode);
    ASSERT_TRUE(game_->storePanel);
    EXPECT_EQ(items().storeType, padded(s.shelf));
    EXPECT_EQ(store("titleText"), journal(s.nameID));
    EXPECT_EQ(store("storeTitle"), journal(s.headingID));
    EXPECT_EQ(store("cartTitle"), journal("cartID"));
    EXPECT_EQ(store("keyboardText"), journal("storeKey"));
    EXPECT_EQ(store("totalText"), "$0.00");
    for (int n = 0; n < 10; ++n) {
      const int item = items().storeType[n];
      // A marker: if the lookup leaves k untouched the price reads -1, so a missing item is not
      // mistaken for one that costs nothing.
      game_->k = -1;
      game_->queryItemPrice(item);
      const std::int64_t price = item ? game_->k : 0;
      EXPECT_EQ(items().storePrice[n], price) << "slot " << n + 1;
      // A price of 0 is drawn as a blank line, so an empty slot and an item without a price look
      // alike here.
      EXPECT_EQ(store("price" + std::to_string(n + 1) + "Text"), price ? trade::slotPrice(price) : "");
    }
    game_->removeStorePanel();
  }
}

TEST_F(TradeTest, TheReaderFindsARowForEverySellerAndNoneElsewhere) {
  for (const Seller& s : sellers()) {
    const trade::ShopRow* row = trade::shopRow(s.area);
    ASSERT_NE(row, nullptr) << s.nameID;
    EXPECT_EQ(row->shelfMode, s.shelfMode) << s.nameID;
  }
  // These three choose their shelf by rule but still need a row.
  for (int area : {BFLATCOVE, BCONDOMINIUM, SVPARK}) EXPECT_NE(trade::shopRow(area), nullptr) << area;
  // No row is answered with null, so the result has to be checked before use. The pawnshop belongs
  // here: it appears on the selling screen, not as a seller.
  for (int area : {SVPORT, BPAWNSHOP, BHOSPITAL}) EXPECT_EQ(trade::shopRow(area), nullptr) << area;
}

TEST_F(TradeTest, VouchersAndThePayingMoneyShowOnTheirLines) {
  player().moneyValue[0] = 12345;
  // The estate agent is paid from the account, so its line shows the balance, 250000 cents or
  // $2500.00, where the others show the cash.
  player().moneyType[2] = ITEMBANKACCOUNT;
  player().moneyValue[2] = 250000;
  // Each voucher belongs to its own kind of seller: 2000 cents shows as $20.00 at the fast food
  // counter and 150 as $1.50 at the night market, while the diner shows $0.00 with both still
  // held.
  player().promoSFC = 2000;
  player().promoNight = 150;
  struct Case {
    int area, shelf;
    const char* voucher;
    const char* cashTitle;
    const char* cash;
  } cases[] = {
      {BFASTFOODMETRO, 5, "$20.00", "cashID", "$123.45"},
      {BDINER, 5, "$0.00", "cashID", "$123.45"},
      {SVPARK, 5, "$1.50", "cashID", "$123.45"},
      {BCONDOMINIUM, 3, "$0.00", "bankID", "$2500.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    openStore(c.area, c.shelf);
    EXPECT_EQ(store("voucherTitle"), journal("voucherID"));
    EXPECT_EQ(store("voucherText"), c.voucher);
    EXPECT_EQ(store("cashTitle"), journal(c.cashTitle));
    EXPECT_EQ(store("cashText"), c.cash);
    game_->removeStorePanel();
  }
}

TEST_F(TradeTest, TheCoveShelfFollowsTheNoticeBoardAndDrawsTheCrimsonTea) {
  struct Case {
    int notice;
    int slot1, slot2;
  } cases[] = {{0, ITEMBANDAGE, ITEMLINGZHITEA}, {NOTICEFABRIC, 0, ITEMLINGZHITEA}, {NOTICELINGZHI, ITEMBANDAGE, 0}};
  // A notice holds back one slot and leaves a gap: the fabric notice empties slot 1 and the
  // lingzhi notice slot 2, and the item after it does not move up.
  for (const Case& c : cases) {
    player().noticeBoard = c.notice;
    bool withTea = false, withoutTea = false;
    // At one chance in five, forty visits without the tea come to 0.8 to the power of 40, about 1
    // in 7500, so a failure by bad luck is rare.
    for (int visit = 0; visit < 40; ++visit) {
      openStore(BFLATCOVE, 6);
      EXPECT_EQ(items().storeType[0], c.slot1);
      EXPECT_EQ(items().storeType[1], c.slot2);
      (items().storeType[2] == ITEMCRIMSONTEA ? withTea : withoutTea) = true;
      EXPECT_TRUE(items().storeType[2] == 0 || items().storeType[2] == ITEMCRIMSONTEA);
      for (int n = 3; n < 10; ++n) EXPECT_EQ(items().storeType[n], 0);
      game_->removeStorePanel();
    }
    // About one visit in five has the tea: forty visits see both.
    EXPECT_TRUE(withTea && withoutTea) << c.notice;
  }
  // With the first slot held back the screen opens on it lit, with nothing to do.
  player().noticeBoard = NOTICEFABRIC;
  // The highlight goes to slot 1 even though it is empty, so the screen must cope with an item of
  // 0: no button and no description.
  openStore(BFLATCOVE, 6);
  EXPECT_EQ(game_->highlightItem, 1);
  EXPECT_FALSE(storeShows("putCartButton"));
  EXPECT_EQ(store("descriptionText"), "");
}

TEST_F(TradeTest, TheDinersShopBearsTheNameOnItsDoor) {
  openStore(BDINER, 5);
  // Cleared first, so that the check for an empty string proves the lookup by building name really
  // answered.
  game_->tempString1.clear();
  game_->queryBuilding("BDINER");
  ASSERT_FALSE(game_->tempString1.empty());
  EXPECT_EQ(store("titleText"), game_->tempString1);
}

TEST_F(TradeTest, TheEstateAgentOffersOnlyTheDeedsNotYetOwned) {
  struct Case {
    std::vector<int> owned;
    int slot1, slot2;
  } cases[] = {{{}, ITEMSUBURBDEED, ITEMTOWNDEED},
               {{ITEMSUBURBDEED}, 0, ITEMTOWNDEED},
               {{ITEMBEACHDEED, ITEMTOWNDEED}, ITEMSUBURBDEED, 0},
               {{ITEMTOWNDEED, ITEMSUBURBDEED}, 0, 0}};
  for (const Case& c : cases) {
    player().vehicleType.fill(0);
    // Owned deeds go in from slot 4 on, so finding them takes a search of the list rather than a
    // look at the first slot. The beach deed changes nothing, and a deed held back leaves its
    // shelf slot empty instead of closing the gap.
    for (std::size_t n = 0; n < c.owned.size(); ++n) player().vehicleType[n + 3] = c.owned[n];
    openStore(BCONDOMINIUM, 3);
    EXPECT_EQ(items().storeType, padded({c.slot1, c.slot2}));
    game_->removeStorePanel();
  }
}

// The stall is the one the buyer stands at, in the gaps and at the ends too.
TEST_F(TradeTest, TheNightMarketShelfIsAlwaysTheStallAtHand) {
  const auto& stalls = trade::nightStalls();
  struct Case {
    // column is where the buyer stands, target the tile aimed at. With target 0 the column alone
    // must settle the stall; in the gaps at 39 and 46 the target decides, so at 39 a target of 38
    // gives stall 1 and 40 gives stall 2.
    int column, target;
    int stall;
  } cases[] = {
      {33, 0, 0},
      {35, 0, 0},
      {36, 0, 1},
      {38, 0, 1},
      {40, 0, 2},
      {42, 0, 2},
      {43, 0, 3},
      {45, 0, 3},
      {47, 0, 4},
      {49, 0, 4},
      {50, 0, 5},
      {52, 0, 5},
      // In a gap, the stall that was targeted.
      {39, 38, 1},
      {39, 40, 2},
      {46, 45, 3},
      {46, 47, 4},
      // Past the ends, the nearest stall.
      {30, 30, 0},
      {57, 57, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    // Ten katanas left behind, so a shelf that is not refilled shows up at once.
    items().storeType.fill(ITEMKATANA);
    // Creature 0 is the buyer. Both tiles must be set before the store opens, since the shelf is
    // checked straight after.
    map().creatureTileX[0] = c.column;
    game_->targetTileX = c.target;
    openStore(SVPARK, 5);
    EXPECT_EQ(items().storeType, stalls[static_cast<std::size_t>(c.stall)].shelf);
    EXPECT_EQ(store("titleText"), journal("sStallID"));
    game_->removeStorePanel();
  }
}

}  // namespace
}  // namespace sv::trade_test

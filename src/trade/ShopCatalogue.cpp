/*
 * Answers who sells in an area and what stands on the shelf there. shopCatalogue builds one table
 * of rows on first use, and shopRow scans it for the area code it is given. A row with the Fixed
 * rule carries its own goods; rows with the other rules carry an empty shelf, which the buying
 * screen fills when it opens, for the night market through stallFor and the columns in
 * nightStalls. Both tables are function-local statics, handed out as const and never changed once
 * built, so the references and pointers callers get stay valid while the program runs.
 */
#include "trade/ShopCatalogue.h"

#include <algorithm>
#include <cstdlib>

#include "engine/SharedConstants.h"

namespace sv::trade {

namespace {

// The text groups: the shelf heading and the instruction line.
struct Group {
  const char* heading;
  const char* instruction;
};
// Both strings are Journal ids rather than finished texts; showStoreText looks them up once the
// screen has slid in.
constexpr Group kStore{"sStoreID", "sStoreDesc"};
constexpr Group kSupply{"sSupplyID", "sSupplyDesc"};
constexpr Group kHouse{"sHouseID", "sHouseDesc"};
constexpr Group kAccount{"sAccID", "sAccDesc"};
constexpr Group kInvest{"sInvestID", "sInvestDesc"};
constexpr Group kMenu{"sMenuID", "sMenuDesc"};

// Builds one table row. A shelf list shorter than ten leaves the remaining places at 0, which the
// screen treats as empty, and a longer one does not compile. paysFromBank is not a parameter and
// keeps its default of false.
ShopRow row(std::vector<int> sellers, int shelfMode, const char* nameID, Group group, std::int64_t Player::*voucher,
            std::array<int, 10> shelf, ShelfRule rule = ShelfRule::Fixed) {
  ShopRow r;
  r.sellers = std::move(sellers);
  r.shelfMode = shelfMode;
  r.nameID = nameID;
  r.headingID = group.heading;
  r.instructionID = group.instruction;
  r.voucher = voucher;
  r.shelf = shelf;
  r.rule = rule;
  return r;
}

}  // namespace

const std::vector<ShopRow>& shopCatalogue() {
  // The lambda runs once, on the first call; the language makes concurrent callers wait until that
  // initialisation is done.
  static const std::vector<ShopRow> table = [] {
    std::vector<ShopRow> t;
    // Sellers listed in one row share all of it, from the name to the voucher.
    t.push_back(row({BBOUTIQUE, BSHOESHOP, BCLOTHSHOP}, 7, "sClothID", kStore, &Player::promoCloth, {ITEMUMBRELLA}));
    t.push_back(row({BJEWELLERY}, 2, "sJewelID", kStore, &Player::promoJewellery,
                    {ITEMGOLDNECK, ITEMGOLDBRACELET, ITEMGOLDRING, ITEMGOLDBAR}));
    t.push_back(row({BCOSMETIC}, 6, "sCosmeticID", kStore, nullptr, {ITEMSOAP}));
    // The order of the goods is the order of the shelf slots, and ten is the most a row can hold.
    t.push_back(row({BHYPERMARKET}, 5, "sHyperID", kStore, &Player::promoHyperMart,
                    {ITEMRICEPACKET, ITEMSTICKYPACKET, ITEMSPAGHETTIPACKET, ITEMMACARONIPACKET, ITEMVEGETABLEOIL,
                     ITEMBOLOGNESESAUCE, ITEMCARBONARASAUCE, ITEMCHEESESLICE, ITEMWHOLECHICKEN, ITEMBONELESSBEEF}));
    t.push_back(
        row({BCAKESHOP}, 5, "sCakeID", kStore, nullptr,
            {ITEMFLOUR, ITEMBUTTER, ITEMCHICKENEGG, ITEMMILK, ITEMBAKING, ITEMYEAST, ITEMSUGAR, ITEMBUTTERMILK}));
    t.push_back(row({B24HOURSHOP}, 5, "s24HourID", kStore, nullptr,
                    {ITEMCRACKER, ITEMSANDWICHBREAD, ITEMRAMENPACKET, ITEMSARDINECAN, ITEMPEANUTBUTTER,
                     ITEMCOFFEEPACKET, ITEMTEAPACKET, ITEMCOFFEECAN, ITEMCOLACAN, ITEMENERGYCAN}));
    t.push_back(row({BFASTFOODSTAR, BFASTFOODOLD, BFASTFOODPARK, BFASTFOODMETRO}, 5, "sSFCID", kMenu, &Player::promoSFC,
                    {ITEMFRIEDCHICKEN, ITEMCHICKENBURGER, ITEMBEEFBURGER, ITEMCHICKENNUGGET, ITEMFRENCHFRIES,
                     ITEMBIGCOLA, ITEMBIGBLACKCOFFEE}));
    t.push_back(row({BBISTRO}, 5, "sBistroID", kMenu, nullptr,
                    {ITEMPANCAKE, ITEMWAFFLE, ITEMCAKE, ITEMCOOKIES, ITEMBUTTERTOAST, ITEMPEANUTTOAST,
                     ITEMSARDINESANDWICH, ITEMEGGSANDWICH, ITEMBLACKCOFFEESUGAR, ITEMCOFFEEMILK}));
    t.push_back(row({BDINER}, 5, "sDinerID", kMenu, nullptr,
                    {ITEMSPAGHETTIBOLOG, ITEMSPAGHETTICARBO, ITEMMACARONICHEESE, ITEMEGGFRIEDRICE, ITEMCHICKENFRIEDRICE,
                     ITEMBEEFFRIEDRICE, ITEMBLACKCOFFEESUGAR, ITEMCOFFEEMILK}));
    t.push_back(row({BSUSHI}, 5, "sSushiID", kMenu, nullptr,
                    {ITEMSALMONMAKI, ITEMSALMONNIGIRI, ITEMSALMONSASHIMI, ITEMMACKERELMAKI, ITEMSARDINENIGIRI,
                     ITEMEELNIGIRI, ITEMTEASUGAR, ITEMTEASUGARMILK}));
    // The shelf stays empty here because the goods depend on where the buyer stands in the market;
    // fillShopShelf copies them from a stall.
    t.push_back(row({SVPARK}, 5, "sStallID", kStore, &Player::promoNight, {}, ShelfRule::Stalls));
    t.push_back(row({BCARSHOP}, 3, "sCarID", kStore, nullptr, {ITEMSMALLCAR, ITEMSEDANCAR, ITEMLUXURYCAR}));
    t.push_back(row({BMOTORSHOP}, 3, "sMotorID", kStore, nullptr, {ITEMSCOOTER}));
    t.push_back(row({BDANCECLUB}, 6, "sDanceID", kMenu, nullptr, {ITEMBEER, ITEMWHISKEY}));
    t.push_back(row({BBAR}, 6, "sBarID", kMenu, nullptr, {ITEMBEER, ITEMWHISKEY}));
    t.push_back(row({BFLATCOVE}, 6, "sPrennyID", kSupply, nullptr, {}, ShelfRule::Cove));
    t.push_back(row({SVFOREST}, 7, "sRudolfoID", kSupply, nullptr,
                    {ITEMIRONPIPE, ITEMCOMBATKNIFE, ITEMCLEAVERKNIFE, ITEMMACHETE}));
    t.push_back(row({BCONDOMINIUM}, 3, "sEstateID", kHouse, nullptr, {}, ShelfRule::Estate));
    // This changes the row pushed last, so it has to stay directly below the estate row. A row
    // inserted between the two would be paid from the bank instead.
    t.back().paysFromBank = true;
    t.push_back(row({BBANK}, 1, "sBankID", kAccount, nullptr, {ITEMBANKACCOUNT}));
    t.push_back(row({BMUTUALFIRM}, 1, "sMutualID", kInvest, nullptr,
                    {ITEMMUNCHYSTOCK, ITEMSFCSTOCK, ITEMMUTUALSTOCK, ITEMBANKSTOCK, ITEMGASSTOCK, ITEMAPPLEZSTOCK}));
    return t;
  }();
  return table;
}

// The first row that lists the area wins, so an area code entered in two rows would only show the
// earlier one.
const ShopRow* shopRow(int area) {
  for (const ShopRow& r : shopCatalogue())
    if (std::find(r.sellers.begin(), r.sellers.end(), area) != r.sellers.end()) return &r;
  return nullptr;
}

// First and last column are both inclusive, and no two ranges overlap. Columns 39 and 46 lie
// between stalls and belong to none.
const std::array<StallRow, 6>& nightStalls() {
  static const std::array<StallRow, 6> stalls{{
      {33,
       35,
       {ITEMRAWPOTATO, ITEMRAWPOTATO2, ITEMRAWBANANA, ITEMPLANTAIN, ITEMGREENCOCONUT, ITEMRIPECOCONUT, ITEMORANGE,
        ITEMMANGO}},
      {36, 38, {ITEMCOCONUTJUICE, ITEMORANGEJUICE, ITEMMANGOJUICE}},
      {40, 42, {ITEMCHICKENKEBAB, ITEMBEEFKEBAB, ITEMBEEFSTEAK, ITEMKEBABMARINADE, ITEMSTEAKMARINADE, ITEMSKEWER}},
      {43, 45, {ITEMCHICKENBURGER2, ITEMBEEFBURGER2, ITEMCHILLISAUCE, ITEMBURGERBUN}},
      {47, 49, {ITEMBANANAFRITTER, ITEMPOTATO2FRITTER, ITEMFRIEDSTICK}},
      {50,
       52,
       {ITEMWHOLESALMON, ITEMWHOLECATFISH, ITEMWHOLESARDINE, ITEMWHOLEMACKEREL, ITEMSOYSAUCE, ITEMRICEVINEGAR,
        ITEMNORISEAWEED}},
  }};
  return stalls;
}

// The buyer's own column decides before the target does: at column 37 with target 41 the stall of
// 36 to 38 answers. At column 39, in a gap, the same target picks the stall of 40 to 42.
const StallRow& stallFor(int playerColumn, int targetColumn) {
  const auto& stalls = nightStalls();
  for (const StallRow& s : stalls)
    if (playerColumn >= s.firstColumn && playerColumn <= s.lastColumn) return s;
  for (const StallRow& s : stalls)
    if (targetColumn >= s.firstColumn && targetColumn <= s.lastColumn) return s;
  const StallRow* best = &stalls[0];
  int bestDistance = 1 << 30;
  // This pass is reached only when the buyer is outside every range, so each distance is at least
  // 1. Only a smaller distance replaces the best one, so a tie goes to the earlier stall: column
  // 39 is 1 away from both 38 and 40 and gets the stall of 36 to 38.
  for (const StallRow& s : stalls) {
    const int d = playerColumn < s.firstColumn ? s.firstColumn - playerColumn : playerColumn - s.lastColumn;
    if (d < bestDistance) {
      bestDistance = d;
      best = &s;
    }
  }
  return *best;
}

}  // namespace sv::trade

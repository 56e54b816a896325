// Short errands, each settled on its first slice: fuel at the pump, the
// notice boards, the voucher of the day, a jerry can poured into a dry tank,
// a lottery ticket and the sale of the vehicle ridden to the dealer.
#include <array>
#include <cstdint>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/screens/PanelParts.h"
#include "world/TileMap.h"

namespace sv {
namespace {

using LoopEnd = SVGainwright::LoopEnd;

// One kind of vehicle, with everything the errands need to treat all four kinds in the same code.
// It ties the transport code in vehicleUsed to the item code in vehicleType and to the activity
// that pours a can into its tank. The pointers to members pick that vehicle's own fields out of
// Player.
struct Ride {
  int trans;
  int item;
  int jerryAct;
  // Read and written as p.*(ride->fuel), in the same units as capacity, so capacity minus fuel is
  // the room left in the tank.
  std::int32_t Player::*fuel;
  int capacity;
  std::int32_t Player::*sector;
  std::int32_t Player::*y;
  std::int32_t Player::*x;
  std::int32_t Player::*facing;
  const char* refuelText;
  const char* soldText;
};

constexpr std::array<Ride, 4> kRides{{
    {TRANSSCOOTER, ITEMSCOOTER, ACTJERRYSCOO, &Player::scooterFuel, SCOOTERMAXFUEL, &Player::scooterSector,
     &Player::scooterY, &Player::scooterX, &Player::scooterDirection, "rScooRFuel", "sScooAct"},
    {TRANSSMALLCAR, ITEMSMALLCAR, ACTJERRYSMALL, &Player::smallCarFuel, SMALLCARMAXFUEL, &Player::smallCarSector,
     &Player::smallCarY, &Player::smallCarX, &Player::smallCarDirection, "rSmaCarRFuel", "sSmaCarAct"},
    {TRANSSEDANCAR, ITEMSEDANCAR, ACTJERRYSEDAN, &Player::sedanCarFuel, SEDANCARMAXFUEL, &Player::sedanCarSector,
     &Player::sedanCarY, &Player::sedanCarX, &Player::sedanCarDirection, "rSedCarRFuel", "sSedAct"},
    {TRANSLUXURYCAR, ITEMLUXURYCAR, ACTJERRYLUXURY, &Player::luxuryCarFuel, LUXURYCARMAXFUEL, &Player::luxuryCarSector,
     &Player::luxuryCarY, &Player::luxuryCarX, &Player::luxuryCarDirection, "rLuxCarRFuel", "sLuxAct"},
}};

// Null means that the player is on foot or uses something without a tank here. Refuelling then
// sells a can instead, and a sale ends with nothing sold.
const Ride* rideOf(int trans) {
  for (const Ride& r : kRides)
    if (r.trans == trans) return &r;
  return nullptr;
}

// Looks up by activity, not by the vehicle ridden, so a can is poured into the tank the chosen
// activity names even when the player is on foot.
const Ride* rideOfJerry(int act) {
  for (const Ride& r : kRides)
    if (r.jerryAct == act) return &r;
  return nullptr;
}

// In the units of the tanks. Both the price and the text after refuelling count in thousands of
// these, so a can is 5 of them.
constexpr int kJerryCan = 5000;
constexpr int kStationOpens = 6;

// The slot a bought can would go to: the one already holding fuel, else an empty one.
bool roomForFuel(const Item& it) {
  // Type 0 marks an empty slot. On foot this is asked before any money is taken, as the can is put
  // away only after it is paid for.
  for (std::size_t s = 0; s < it.consumeType.size(); ++s)
    if (it.consumeType[s] == ITEMGASOLINE || it.consumeType[s] == 0) return true;
  return false;
}

// What a day's promotion credits: cents are added to the balance that the member pointer selects,
// so 2000 adds 20 dollars.
struct Voucher {
  int promotion;
  std::int64_t Player::*balance;
  std::int64_t cents;
  const char* textID;
};

constexpr std::array<Voucher, 5> kVouchers{{
    {PROMONIGHT, &Player::promoNight, 2000, "getVouNight"},
    {PROMOCLOTH, &Player::promoCloth, 5000, "getVouCloth"},
    {PROMOJEWELLERY, &Player::promoJewellery, 10000, "getVouJewel"},
    {PROMOCINEMA, &Player::promoCinema, 2000, "getVouCin"},
    {PROMOTHEATER, &Player::promoTheater, 4000, "getVouThe"},
}};

// One row of the job board: the draws it covers, whose acquaintance it needs,
// and the notices by draw.
struct NoticeRow {
  // Both ends are part of the row.
  int lo, hi;
  int character;
  const char* textID;
  std::array<std::array<int, 2>, 3> notices;  // {last draw, notice}, the first whose draw is not past
};

// The rows cover draws 1 to 99 without gaps or overlaps, so at most one row fits a draw. A row
// with fewer than three notices repeats its last one to fill the array; the repeats are never
// reached, because the search stops at the first entry that fits.
constexpr std::array<NoticeRow, 10> kNoticeRows{{
    {1, 9, NPCMADAMLUZ, "noticeLuz", {{{2, NOTICEEEL}, {5, NOTICESTEAK}, {9, NOTICESKEWER}}}},
    {10, 19, NPCMARK, "noticeMark", {{{14, NOTICEGLASS}, {19, NOTICEMETAL}, {19, NOTICEMETAL}}}},
    {20, 29, NPCNED, "noticeNed", {{{29, NOTICEMAGAZINE}, {29, NOTICEMAGAZINE}, {29, NOTICEMAGAZINE}}}},
    {30, 39, NPCPRENNY, "noticePre", {{{34, NOTICEFABRIC}, {39, NOTICELINGZHI}, {39, NOTICELINGZHI}}}},
    {40, 49, NPCZACH, "noticeZach", {{{49, NOTICESTALL}, {49, NOTICESTALL}, {49, NOTICESTALL}}}},
    {50, 59, NPCMARIA, "noticeMaria", {{{59, NOTICESOUP}, {59, NOTICESOUP}, {59, NOTICESOUP}}}},
    {60, 69, NPCMADAMZUE, "noticeZue", {{{62, NOTICEWEED}, {65, NOTICEMETH}, {69, NOTICEEVER}}}},
    {70, 79, NPCALLI, "noticeAll", {{{72, NOTICEEGG}, {75, NOTICECHICKEN}, {79, NOTICEBEEF}}}},
    {80, 89, NPCJEREMY, "noticeJer", {{{89, NOTICEGOLD}, {89, NOTICEGOLD}, {89, NOTICEGOLD}}}},
    {90, 99, NPCRYUKU, "noticeRyu", {{{99, NOTICEALUMINIUM}, {99, NOTICEALUMINIUM}, {99, NOTICEALUMINIUM}}}},
}};

// Character codes count from 1 and the array from 0, so a character of 0 must not be passed.
int perception(const Player& p, int character) { return p.NPCPerception[static_cast<std::size_t>(character - 1)]; }

// The change is net of the 500 cent ticket, while dollarsBack is the gross prize handed to the
// talk. A prize of 50 dollars is thus 5000 - 500 = 4500 cents. The two must be altered together.
struct LotteryRow {
  int last;
  std::int64_t change;
  int dollarsBack;
};

// Ordered by last, as the first row that reaches the draw is taken. Of 100 draws, 24 win nothing,
// 50 win 1 dollar, 20 win the ticket's price back, 4 win 50 dollars and 2 win 200.
constexpr std::array<LotteryRow, 5> kLottery{{
    {24, -500, 0},
    {74, -400, 1},
    {94, 0, 5},
    {98, 4500, 50},
    {100, 19500, 200},
}};

}  // namespace

// Fills the tank of the vehicle ridden or, on foot, sells a full can. All the conditions are
// checked before time passes or money moves, so a refusal costs nothing.
void SVGainwright::runRefuelSlice() {
  Player& p = *myPlayer;
  const Ride* ride = rideOf(p.vehicleUsed);
  const bool driving = ride != nullptr;
  const int wanted = driving ? ride->capacity - p.*(ride->fuel) : kJerryCan;
  buildingOpenHour = kStationOpens;
  buildingCloseHour = 24;
  // In cents, rounded down: a can of 5000 with economy at 100 costs 5 x 1.0 x 100 = 500.
  auto price = static_cast<std::int64_t>(static_cast<double>(wanted) / 1000.0 *
                                         (static_cast<double>(p.economy) / 100.0) * 100.0);
  // A small top-up can round down to nothing: 9 units with economy at 100 come to 0.9, cut to 0,
  // and are charged as 100 cents.
  if (price == 0) price = 100;
  const bool room = driving || roomForFuel(*myItem);
  if (p.hour >= kStationOpens && wanted > 0 && p.moneyValue[0] >= price && room) {
    // Passing time and the deductions can make the player faint, which changes the activity. The
    // value kept here is how the code below notices that.
    const int act = activity;
    advanceTime(TIMESLICE);
    p.moneyValue[0] -= price;
    if (driving) {
      p.*(ride->fuel) = ride->capacity;
      showProgress(static_cast<int>(static_cast<double>(p.*(ride->fuel)) / ride->capacity * 100.0));
    } else {
      putConsume(ITEMGASOLINE, kJerryCan);
    }
    deductHunger();
    deductEnergy();
    deductHygiene();
    if (activity != act) return;  // the fuel is paid for and kept; the faint's words stand
    if (driving)
      activityEnd(ActivityEndSpec()
                      .hideStop(false)
                      .text(ride->refuelText)
                      .suffix(" " + std::to_string(p.*(ride->fuel) / 1000) + ".")
                      .sound("MoneySound"));
    else
      activityEnd(ActivityEndSpec().text("gasBought").sound("MoneySound"));
    return;
  }
  const bool hideStop = !driving;
  // The refusals are tried in this order, and only the first that applies is shown. Closing time
  // needs no test of its own, since only hours before opening are turned away.
  if (p.hour < kStationOpens)
    activityEnd(ActivityEndSpec()
                    .hideStop(hideStop)
                    .text("petrolC1")
                    .suffix(" " + std::to_string(kStationOpens) + ":00 am.")
                    .face("disappointed"));
  else if (p.moneyValue[0] < price)
    activityEnd(ActivityEndSpec().hideStop(hideStop).text("poorRefuel").face("disappointed"));
  else if (wanted <= 0)
    activityEnd(ActivityEndSpec().hideStop(hideStop).text("refuelFull"));
  else  // every consumable slot holds something else: the can is not sold
    activityEnd(ActivityEndSpec().hideStop(hideStop).text("gasNoRoom").face("disappointed"));
}

// Serves three sorts of board: a talk in buildings coded below BBEACHRESORT, an order talk in the
// museum, and the job board elsewhere, which draws one notice and keeps it in noticeBoard.
void SVGainwright::runNoticeBoardSlice() {
  Player& p = *myPlayer;
  if (p.building < BBEACHRESORT || p.building == UMUSEUM) {
    if (p.building < BBEACHRESORT) {
      runNoticeBoardTalk();
    } else {
      // The tile on the wall decides which of the four orders is discussed. Another tile, or no
      // map at all, gives 0.
      const int wall = tileMap ? TileMap::cellAt(tileMap->tileMapLayer2, targetTileY, targetTileX) : 0;
      const int order = wall == 878 ? 1 : wall == 879 ? 2 : wall == 895 ? 3 : wall == 896 ? 4 : 0;
      runMuseumOrderTalk(order);
    }
    // A board with no scene here (or a talk already open) ends the errand without a cost.
    if (activity == ACTNOTICEBOARD) activityEnd(ActivityEndSpec());
    return;
  }
  if (p.noticeBoard != 0) {
    // Today's notice is taken (or its errand done): the board has nothing new
    // until tomorrow, and looking costs nothing.
    activityEnd(ActivityEndSpec().text("noticeNoUI"));
    return;
  }
  const int act = activity;
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  deductHygiene();
  const int r = static_cast<int>(runtime.random.next() * 110) + 1;
  // The fallback notice. It stays for draws of 100 and above, which no row covers, and whenever
  // the drawn row's character is not known well enough.
  int notice = NOTICECAT;
  const char* textID = "noticeKat";
  for (const NoticeRow& row : kNoticeRows) {
    if (r < row.lo || r > row.hi) continue;
    bool known = perception(p, row.character) >= 1;
    // For this character acquaintance is not enough: the year must be 2004 or his quest must have
    // reached 6.
    if (row.character == NPCMARK)
      known = known && (p.year == 2004 || p.NPCQuest[static_cast<std::size_t>(NPCMARK - 1)] >= 6);
    // Leaves the search with the fallback in place; the draw is not passed on to another
    // character.
    if (!known) break;
    // With a draw of 74, for example, the row from 70 to 79 passes over the entry ending at 72 and
    // takes the one ending at 75, NOTICECHICKEN.
    for (const auto& n : row.notices)
      if (r <= n[0]) {
        notice = n[1];
        break;
      }
    textID = row.textID;
    break;
  }
  // Stored before the faint is checked, so the notice counts as taken even when its text is not
  // shown.
  p.noticeBoard = notice;
  if (activity != act) return;
  activityEnd(ActivityEndSpec().text(textID).sound("CorrectSound"));
}

// Credits the voucher that today's promotion stands for. A promotion that matches no row ends the
// errand before any time is spent.
void SVGainwright::runClaimVoucherSlice() {
  Player& p = *myPlayer;
  const Voucher* v = nullptr;
  for (const Voucher& row : kVouchers)
    if (row.promotion == p.promotion) v = &row;
  if (!v) {
    log::line("activity: no voucher to claim today (" + std::to_string(p.promotion) + ")");
    activityEnd(ActivityEndSpec());
    return;
  }
  const int act = activity;
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  deductHygiene();
  p.*(v->balance) = addSaturating(p.*(v->balance), v->cents);
  // Cleared along with the credit and ahead of the faint check, so the same voucher cannot be
  // claimed again after a faint.
  p.promotion = 0;
  if (activity != act) return;
  activityEnd(ActivityEndSpec().text(v->textID).sound("MoneySound"));
}

// Pours the first can found into the tank the activity names. The fuel moves before time passes,
// so a faint does not undo it.
void SVGainwright::runJerryCanSlice() {
  Player& p = *myPlayer;
  Item& it = *myItem;
  const Ride* ride = rideOfJerry(activity);
  // One past the last slot stands for no can found.
  std::size_t slot = it.consumeType.size();
  for (std::size_t s = 0; s < it.consumeType.size(); ++s)
    if (it.consumeType[s] == ITEMGASOLINE && it.consumeWeight[s] > 0) {
      slot = s;
      break;
    }
  if (!ride || slot == it.consumeType.size()) {
    log::line("activity: no jerry can of fuel to pour");
    activityEnd(ActivityEndSpec());
    return;
  }
  std::int32_t& tank = p.*(ride->fuel);
  const int room = ride->capacity - tank;
  // A can that fits is used up and its slot freed by type 0. Otherwise the rest stays in the can:
  // with room for 3000, a can of 5000 fills the tank and keeps 2000.
  if (it.consumeWeight[slot] <= room) {
    tank += it.consumeWeight[slot];
    it.consumeType[slot] = 0;
    it.consumeWeight[slot] = 0;
  } else {
    tank = ride->capacity;
    it.consumeWeight[slot] -= room;
  }
  showProgress(static_cast<int>(static_cast<double>(tank) / ride->capacity * 100.0));
  const int act = activity;
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  deductHygiene();
  if (activity != act) return;
  activityEnd(ActivityEndSpec().text("jerryAct"));
}

// Sells one ticket and settles it at once. Unlike the other errands, it passes no time and deducts
// no needs itself.
void SVGainwright::runLotterySlice() {
  Player& p = *myPlayer;
  // The largest loss in the table is 500 cents, so with this check the ticket cannot take cash
  // below zero.
  if (p.moneyValue[0] < 500) {
    activityEnd(ActivityEndSpec().text("poorLottery").face("disappointed"));
    return;
  }
  if (dialogPanel) {  // a talk already open: no ticket is sold
    activityEnd(ActivityEndSpec());
    return;
  }
  const int r = static_cast<int>(runtime.random.next() * 100) + 1;
  const LotteryRow* row = &kLottery.back();
  for (const LotteryRow& l : kLottery)
    if (r <= l.last) {
      row = &l;
      break;
    }
  // The money is settled before the talk opens; the talk is only told the prize.
  p.moneyValue[0] = addSaturating(p.moneyValue[0], row->change);
  runLotteryTalk(row->dollarsBack);
  // If the talk has left the activity as it was, the errand has to be ended here.
  if (activity == ACTLOTTERY) activityEnd(ActivityEndSpec());
}

// Sells the vehicle being ridden: its slot is emptied, the price paid, its stored position cleared
// and the map and dashboard returned to a player on foot.
void SVGainwright::runSellTransportSlice() {
  Player& p = *myPlayer;
  const Ride* ride = rideOf(p.vehicleUsed);
  if (!ride) {
    log::line("activity: nothing ridden to sell");
    activityEnd(ActivityEndSpec());
    return;
  }
  // The one vehicle ridden goes; a second of the same kind stays the player's.
  for (std::size_t s = 0; s < p.vehicleType.size(); ++s)
    if (p.vehicleType[s] == ride->item) {
      p.vehicleType[s] = 0;
      p.vehicleValue[s] = 0;
      p.vehicleWeight[s] = 0;
      break;
    }
  p.moneyValue[0] = addSaturating(p.moneyValue[0], transportSellPrice);
  showAssetGain(ITEMCASH);
  // Clears the sector, position and direction remembered for this kind of vehicle.
  p.*(ride->sector) = p.*(ride->y) = p.*(ride->x) = p.*(ride->facing) = 0;
  if (tileMap) {
    TileMap& m = *tileMap;
    m.action[0] = 0;
    m.myCurrentFrame[0] = 0;
    m.alignAnchorTile("setup");
    // Removes the two mirror creatures from the map. Entry 0 was reset separately above, so the
    // search starts at 1.
    for (int s = 1; s < TOTALCREATURE; ++s) {
      if (m.creatureID[s] != NPCMIRROR1 && m.creatureID[s] != NPCMIRROR2) continue;
      const int y = m.creatureTileY[s], x = m.creatureTileX[s];
      // The cell is cleared only if it still holds this creature's code, so that anything else now
      // recorded there is kept.
      if (TileMap::cellAt(m.tileMapLayer4, y, x) == m.creatureID[s]) TileMap::setCell(m.tileMapLayer4, y, x, 0);
      m.creatureID[s] = m.action[s] = m.direction[s] = m.myCurrentFrame[s] = 0;
    }
  }
  if (myProfile.soundOn) {
    removeAnyLoopingSound();
    checkAmbience();
  }
  // The ride pointer stays usable after this, since it points into the constant table and not at
  // the player; the closing text still needs it.
  p.vehicleUsed = 0;
  panel_parts::setVisible(dashboardPanel.get(), "stopButton", false);
  // Taken only once the sale is complete, so a faint from here on costs the player the closing
  // text but not the money.
  const int act = activity;
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  deductHygiene();
  if (activity != act) return;
  activityEnd(ActivityEndSpec().text(ride->soldText).suffix(dollarText(transportSellPrice) + "!").sound("MoneySound"));
}

}  // namespace sv

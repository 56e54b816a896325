// Housing at the letting offices: paying the rent and the bills owed, the
// hour-long tour that ends in renting a home, and moving into the townhouse
// whose deed the player holds.
#include <array>
#include <cstdint>
#include <string>

#include "engine/SVGainwright.h"
#include "home/HomeLayout.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {
namespace {

using LoopEnd = SVGainwright::LoopEnd;

// Furniture moves with the player from home to home; a first home is let with none.
std::string bareHomeNote(SVGainwright& g) {
  // Gives an empty string unless the unlock data is loaded and calls this home bare, so callers
  // can pass the result as a suffix unchecked. The text travels through the shared tempString1,
  // whose earlier content is lost.
  if (!g.myUnlock || !home::bareHome(*g.myUnlock)) return {};
  g.tempString1.clear();
  g.queryUIText("rHomeBare");
  return " " + g.tempString1;
}

// Both the balance a visitor must hold and the sum taken. The slices below test it again each
// time, so money that drops under 10000 halfway through ends the visit.
constexpr std::int64_t kMoveInFee = 10000;

struct Tour {
  int building;
  std::array<std::array<int, 2>, 4> tiles;  // after slices 1, 2 and 3, then the end
};

constexpr std::array<Tour, 3> kTours{{
    {BFLATOLDA, {{{25, 51}, {11, 51}, {11, 8}, {16, 8}}}},
    {BAPARTMENT, {{{25, 8}, {11, 48}, {11, 8}, {16, 8}}}},
    {BCONDOMINIUM, {{{25, 51}, {11, 51}, {11, 8}, {16, 8}}}},
}};

const Tour* tourOf(int building) {
  for (const Tour& t : kTours)
    if (t.building == building) return &t;
  // Null means no stops are listed for the building. The caller then leaves the avatar where it
  // stands, but the renting itself still goes through.
  return nullptr;
}

std::string amHour(int hour) { return " " + std::to_string(hour) + ":00 am."; }

// Every touring slice calls this, so the marker check keeps the sound from restarting each time.
void talkingOnce(SVGainwright& g) {
  if (!g.myProfile.soundOn || g.currentSoundPlaying == SOUNDTALKING) return;
  g.removeAnyLoopingSound();
  g.playSound("TalkingSound");
  g.currentSoundPlaying = SOUNDTALKING;
}

}  // namespace

// Settles the whole rent or bill in one slice; there is no part payment. The reference points into
// the player, so zeroing it clears the debt itself.
void SVGainwright::runPayDueSlice(bool bill) {
  Player& p = *myPlayer;
  std::int64_t& due = bill ? p.dueBill : p.dueRent;
  if (due != 0 && p.moneyValue[0] >= due && p.hour >= buildingOpenHour) {
    // The time and need calls below can change the activity, so the value from before them is kept
    // for comparison.
    const int act = activity;
    advanceTime(TIMESLICE);
    deductHunger();
    deductEnergy();
    deductHygiene();
    p.moneyValue[0] -= due;
    due = 0;
    // Paid all the same when the slice made the player faint; the faint's words stand.
    if (activity != act) return;
    activityEnd(ActivityEndSpec().hideStop(false).text(bill ? "pBillAct" : "pRentAct").sound("MoneySound"));
    return;
  }
  // Poverty is tested before the hour: with 300 due and 200 in hand at an early hour, the player
  // hears about the money, not the opening time.
  if (p.moneyValue[0] < due) {
    activityEnd(ActivityEndSpec().hideStop(false).text(bill ? "poorBill" : "poorRent").face("disappointed"));
  } else if (due == 0) {
    activityEnd(ActivityEndSpec().hideStop(false).text(bill ? "noBill" : "noRent"));
    sayNo();
  } else {
    activityEnd(ActivityEndSpec()
                    .hideStop(false)
                    .text(bill ? "pBillC" : "pRentC")
                    .suffix(amHour(buildingOpenHour))
                    .face("disappointed"));
  }
}

// Runs once per slice of the tour and repeats every condition each time, so a visitor can be
// refused midway. Only the slice that brings the counter to zero changes the home.
void SVGainwright::runRentHomeSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  // The closing hour itself already counts as closed.
  const bool open = buildingOpenHour <= p.hour && p.hour < buildingCloseHour;
  if (p.dueRent == 0 && p.dueBill == 0 && p.moneyValue[0] >= kMoveInFee && open && p.energy >= 100 && p.hunger >= 200) {
    const Tour* tour = tourOf(targetBuilding);
    activityTimeSlice -= 1;
    showActivityProgress();
    advanceTime(TIMESLICE);
    deductEnergy();
    deductHunger();
    deductHygiene();
    // A faint, or the clock putting the player out, ends the tour here: no home changes hands.
    if (activity != act) return;
    if (activityTimeSlice > 0) {
      showActivityStatus("rHomeAct");
      // Marks a tour in progress. The refusals below read it to choose their text, so each way out
      // has to clear it, as stopActivityNow also does.
      tempString4 = "checkingHouse";
      talkingOnce(*this);
      // With four slices the counter reads 3, 2, 1 here, giving stops 0, 1, 2; at 0 the code below
      // uses tile 3. A longer tour starts with negative stops, which the range check skips.
      const int stop = 3 - activityTimeSlice;  // 0, 1, 2 for a tour of four slices
      if (tour && stop >= 0 && stop <= 2) {
        const auto& t = tour->tiles[static_cast<std::size_t>(stop)];
        stepOffTo(t[0], t[1], SOUTH);
      }
      return;
    }
    if (tour) stepOffTo(tour->tiles[3][0], tour->tiles[3][1], SOUTH);
    tempString4.clear();
    currentTarget = 0;
    if (frameBD[11]) showFrame(11, "pObstacle");
    if (p.home == targetBuilding) {
      // Renting the home already held changes nothing, so nothing is charged.
      activityEnd(ActivityEndSpec().text("rHomeSame").face("happy"));
      return;
    }
    // Must be read before p.home is overwritten. A player with a home and 12000 is left with 2000;
    // one without a home keeps all 12000, though the balance was still required.
    const bool moving = p.home != 0;
    if (moving) p.moneyValue[0] -= kMoveInFee;
    p.home = targetBuilding;
    activityEnd(ActivityEndSpec()
                    .text(moving ? "rHomeDone" : "rHomeNew")
                    .suffix(bareHomeNote(*this))
                    .face("happy")
                    .sound(moving ? "MoneySound" : "CorrectSound"));
    // Ambience and furniture are refreshed only after p.home holds the new building.
    checkAmbience();
    setFurniture();
    return;
  }
  // Taken now because refuse clears the marker.
  const bool touring = tempString4 == "checkingHouse";
  auto refuse = [&](const std::string& textID, const std::string& suffix) {
    tempString4.clear();
    activityEnd(ActivityEndSpec().text(textID).suffix(suffix).face("disappointed"));
    checkAmbience();
  };
  if (p.dueRent != 0) {
    refuse("payDueRent", "");
  } else if (p.dueBill != 0) {
    refuse("payDueBill", "");
  } else if (p.moneyValue[0] < kMoveInFee) {
    refuse("noTransport", "");
  } else if (p.hour < buildingOpenHour) {
    // A tour can only start within opening hours, so an hour before opening during one means the
    // clock has run on into the next day.
    if (touring)
      refuse("rHomeLate", "");
    else
      refuse("rHomeEarly", amHour(buildingOpenHour));
  } else if (p.energy < 100 || p.hunger < 200) {
    // Tiredness wins when both needs are low. stopActivityNow writes a status of its own, so the
    // real reason has to be shown after it.
    const bool tired = p.energy < 100;
    tempString4.clear();
    stopActivityNow();
    showActivityStatus(tired ? "tired" : "hungry");
    showNeedFace(tired ? "tired" : "hungry");
    if (tired) checkAmbience();
  } else {
    // Past the closing hour the office turns the visitor away as before opening.
    refuse(touring ? "rHomeLate" : "buildingClose", "");
  }
}

// Same countdown as the rental tour, but with a fixed start at 8, no closing hour, and the fee
// charged whether or not the player had a home.
void SVGainwright::runSetHomeSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  if (p.dueRent == 0 && p.dueBill == 0 && p.moneyValue[0] >= kMoveInFee && p.hour >= 8 && p.energy >= 100 &&
      p.hunger >= 200) {
    activityTimeSlice -= 1;
    showActivityProgress();
    advanceTime(TIMESLICE);
    deductEnergy();
    deductHunger();
    deductHygiene();
    // Leaving here comes before the fee and the change of home, so an interrupted move costs only
    // time and needs.
    if (activity != act) return;
    if (activityTimeSlice > 0) {
      showActivityStatus("sHomeAct");
      talkingOnce(*this);
      return;
    }
    if (tileMap) {
      tileMap->direction[0] = SOUTH;
      tileMap->alignAnchorTile("setup");
    }
    currentTarget = 0;
    if (frameBD[11]) showFrame(11, "pObstacle");
    p.moneyValue[0] -= kMoveInFee;
    p.home = targetBuilding;
    activityEnd(ActivityEndSpec().text("sHomeDone").suffix(bareHomeNote(*this)).face("happy").sound("MoneySound"));
    checkAmbience();
    setFurniture();
    return;
  }
  auto refuse = [&](const std::string& textID) {
    activityEnd(ActivityEndSpec().text(textID).face("disappointed"));
    checkAmbience();
  };
  if (p.dueRent != 0) {
    refuse("payDueRent");
  } else if (p.dueBill != 0) {
    refuse("payDueBill");
  } else if (p.moneyValue[0] < kMoveInFee) {
    refuse("noTransport");
  } else if (p.hour < 8) {
    refuse("sHomeEarly");
  } else {
    // Debts, money and hour have been ruled out by now, so energy or hunger must be the failing
    // condition.
    const bool tired = p.energy < 100;
    stopActivityNow();
    showActivityStatus(tired ? "tired" : "hungry");
    showNeedFace(tired ? "tired" : "hungry");
    if (tired) checkAmbience();
  }
}

}  // namespace sv

// Spending on oneself: a class at one of the schools and its tuition, the
// soup kitchen's evening meal, a day at a club bought at its desk, and the
// sessions behind the paid doors.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "jobs/CareerTables.h"
#include "jobs/JobScreens.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"
#include "world/TileMap.h"

namespace sv {
namespace {

using StepOff = SVGainwright::StepOff;
using LoopEnd = SVGainwright::LoopEnd;

// Teachers and students of the schools, cleared when a class ends so the next
// period can be seated.
constexpr int kClassPeople[] = {NPCCEOAD,         NPCCEOLAW,   NPCCEOMODEL, NPCCEOFASHION, NPCMALEOFF4,
                                NPCRECEPTIONIST3, NPCMALEOFF1, NPCRYUKU,    NPCSTUDENT1,   NPCSTUDENT2,
                                NPCSTUDENT3,      NPCSTUDENT4, NPCSTUDENT5, NPCSTUDENT6};

// Describes what a desk sells: the price, the voucher that may pay for it, the door to change and
// the player flag that records the purchase.
struct Venue {
  int building;
  std::int64_t rate;
  std::int64_t Player::*balance;  // voucher balance, null where vouchers are not taken
  int promo;                      // the voucher of the day it can be claimed on
  std::int64_t claim;
  const char* paidVoucher;
  const char* paidCash;
  const char* claimText;
  int doorY, doorX;
  bool Player::*flag;
};

const Venue kVenues[] = {
    {BDANCECLUB, RATEDANCEDAILY, &Player::promoDance, PROMODANCE, 4000, "dancePayV", "dancePayC", "getVouDance", 20, 1,
     &Player::danceDailyOK},
    {BSPA, RATESPADAILY, &Player::promoSpa, PROMOSPA, 6000, "spaPayV", "spaPayC", "getVouSpa", 20, 31,
     &Player::spaDailyOK},
    {BYOGACLUB, RATEYOGADAILY, nullptr, 0, 0, "", "yogaPayCash", "", 25, 9, &Player::yogaDailyOK},
    {BGYMCLUB, RATEGYMDAILY, &Player::promoGym, PROMOGYM, 2000, "gymPayVou", "gymPayCash", "getVouGym", 25, 29,
     &Player::gymDailyOK},
    {BINTERNETCAFE, RATEROOMDAILY, nullptr, 0, 0, "", "roomPayCash", "", 4, 2, &Player::roomDailyOK},
};

// Null means the building sells no day pass; runDailyAccessSlice logs that and ends.
const Venue* venueAt(int building) {
  for (const Venue& v : kVenues)
    if (v.building == building) return &v;
  return nullptr;
}

// Buildings not listed give no right of entry, so a session there ends with the noDayPass text.
bool entryRight(const Player& p) {
  switch (p.building) {
    case BDANCECLUB:
      return p.danceDailyOK;
    case BSPA:
      return p.spaDailyOK;
    case BYOGACLUB:
      return p.yogaDailyOK;
    case BGYMCLUB:
      return p.gymDailyOK;
    default:
      return false;
  }
}

void talkingLoop(SVGainwright& g, int repeats) {
  // Leaves a talking loop that is already running alone, so the class sound is not restarted every
  // slice.
  if (!g.myProfile.soundOn || g.currentSoundPlaying == SOUNDTALKING) return;
  g.removeAnyLoopingSound();
  g.startLoopingSound(SOUNDTALKING, repeats);
}

// Turns a 24-hour value into a suffix with a leading space: 9 gives " 9:00 am." and 21 gives "
// 9:00 pm.".
std::string hourText(int hour) {
  return hour < 12 ? " " + std::to_string(hour) + ":00 am." : " " + std::to_string(hour - 12) + ":00 pm.";
}

}  // namespace

// Each slice adds time to classTime until the class is complete. Running short of morale, hunger
// or energy before that breaks it off.
void SVGainwright::runClassSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  // Both endings share this. The flag is cleared first, so nothing else tries to take the same
  // screen down again.
  auto screenOut = [this]() {
    classScheduleShown = false;
    job_screens::slideOut(*this, &SVGainwright::classSchedule, [](SVGainwright& g) { g.removeClassSchedule(); });
  };
  if (classTime < career::kClassMinutes && p.morale > 0 && p.hunger >= 200 && p.energy >= 100) {
    classTime += TIMESLICE;
    job_screens::showShare(*this, classTime, career::kClassMinutes);
    deductEnergy();
    deductHunger();
    deductHygiene();
    decreaseMorale();
    if (activity != act) return;  // fainted: its stop has taken the screen down
    if (DisplayObject* s = classSchedule.get()) job_screens::offerBonus(*this, s);
    writeClassSkill();
    talkingLoop(*this, 8);
    // The clock moves last, after the skill is written, so a class cut off by closing time still
    // keeps what this slice taught.
    advanceTime(TIMESLICE);
    // The school closed on the class: the screen goes with it.
    if (activity != act && classScheduleShown) stopActivityNow();
    return;
  }
  // Tested before the needs, so a student who finishes tired or hungry still completes the class.
  if (classTime >= career::kClassMinutes) {
    screenOut();
    showActivityStatus("aClassOK");
    stepOff(StepOff::West);
    activityEnd(ActivityEndSpec().loop(LoopEnd::OffAmbience));
    if (tileMap) {
      TileMap& m = *tileMap;
      // Slot 0 is skipped because it holds the player's own avatar.
      for (int s = 1; s < TOTALCREATURE; ++s) {
        if (std::find(std::begin(kClassPeople), std::end(kClassPeople), m.creatureID[s]) == std::end(kClassPeople))
          continue;
        // The map cell has to be cleared while the slot still knows its position; the next line
        // wipes the coordinates.
        TileMap::setCell(m.tileMapLayer4, m.creatureTileY[s], m.creatureTileX[s], 0);
        m.creatureID[s] = m.creatureTileY[s] = m.creatureTileX[s] = 0;
        m.direction[s] = m.action[s] = 0;
      }
      // Seats the next people only after the old ones have given up their slots and cells.
      m.addTeacherStudent();
    }
    return;
  }
  screenOut();
  stepOff(StepOff::West);
  // One reason is given even if several apply: morale first, then energy, then hunger. The face
  // below follows the same order.
  const char* text = p.morale <= 0 ? "boringClass" : p.energy < 100 ? "tired" : "hungry";
  const char* face = p.morale <= 0 ? "disappointed" : p.energy < 100 ? "tired" : "hungry";
  activityEnd(ActivityEndSpec().text(text).loop(LoopEnd::OffAmbience));
  showAvatarExpression(face);
}

void SVGainwright::runPayTuitionSlice() {
  // The tuition counter's rule is the school's own; the desk only ends after it.
  const int act = activity;
  payTuition();
  // payTuition may end or replace the activity itself; then it must not be ended a second time.
  if (activity == act) activityEnd(ActivityEndSpec().hideStop(false));
}

// The activity is ended before anything is decided, so each path below only has to show its
// result.
void SVGainwright::runSoupKitchenSlice() {
  Player& p = *myPlayer;
  activityEnd(ActivityEndSpec().hideStop(false));
  // One meal at a time: the flag is set only after a bowl has been stored.
  if (soupKitchenEat) {
    showActivityStatus("noSKitchen");
    showAvatarExpression("disappointed");
    return;
  }
  // Days up to 4 serve egg, 5 and 6 chicken, and later days beef.
  const int dish = p.day <= 4 ? ITEMEGGFRIEDRICE : p.day <= 6 ? ITEMCHICKENFRIEDRICE : ITEMBEEFFRIEDRICE;
  // queryItemWeight returns its answer through the shared member k, so k is cleared first and
  // copied straight after.
  k = 0;
  queryItemWeight(dish);
  const int grams = k;
  putFood2(dish, grams);
  // putFood2 reports through slotStored. Turning away here costs no time or energy and leaves the
  // meal unclaimed, so the player can make room and return.
  if (!slotStored) {
    // No room for the bowl: it stays in the pot for later tonight.
    showActivityStatus("sKitchenFull");
    showAvatarExpression("disappointed");
    return;
  }
  advanceTime(TIMESLICE);
  deductEnergy();
  deductHygiene();
  showAssetGain(dish);
  showActivityStatus("sKitchenAct");
  if (myProfile.soundOn) playSound("TickSound");
  soupKitchenEat = true;
}

// One press does one thing: it claims today's voucher or buys the pass. After a claim the player
// has to use the desk again to spend it.
void SVGainwright::runDailyAccessSlice() {
  Player& p = *myPlayer;
  const Venue* v = venueAt(p.building);
  if (!v) {
    log::line("activity: no day pass is sold in building " + std::to_string(p.building));
    activityEnd(ActivityEndSpec().hideStop(false));
    return;
  }
  if (v->balance && v->promo != 0 && p.promotion == v->promo) {
    // The saturating sum keeps a large balance from overflowing, and clearing the promotion stops
    // the same voucher from being claimed twice.
    p.*(v->balance) = addSaturating(p.*(v->balance), v->claim);
    p.promotion = 0;
    activityEnd(ActivityEndSpec().hideStop(false).text(v->claimText).sound("MoneySound"));
    return;
  }
  // Venues without vouchers count as a zero balance, which sends them down the cash path without
  // touching the null pointer.
  const std::int64_t balance = v->balance ? p.*(v->balance) : 0;
  const bool canPay = balance != 0 || p.moneyValue[0] >= v->rate;
  if (!canPay) {
    activityEnd(ActivityEndSpec().hideStop(false).text("poorSpend").face("disappointed"));
    return;
  }
  // A pass already held is not charged again, and the door below is not changed a second time.
  if (p.*(v->flag)) {
    activityEnd(ActivityEndSpec().hideStop(false));
    return;
  }
  if (balance != 0) {
    // A voucher balance smaller than the rate still buys the pass and falls to 0; the shortfall is
    // not taken from cash.
    p.*(v->balance) = balance > v->rate ? balance - v->rate : 0;
    if (myProfile.soundOn) playSound("MoneySound");
    showActivityStatus(v->paidVoucher);
  } else {
    p.moneyValue[0] -= v->rate;
    if (myProfile.soundOn) playSound("MoneySound");
    showActivityStatus(v->paidCash);
  }
  p.*(v->flag) = true;
  // The cafe's opening hour is set aside, so the room just rented is not ended
  // by it; a visit that could not pay leaves the hours alone.
  if (p.building == BINTERNETCAFE) buildingOpenHour = 0;
  // The change is relative to the tile already there, so it must run once per purchase; the flag
  // test above sees to that.
  if (tileMap && TileMap::onGrid(v->doorY, v->doorX)) tileMap->tileMapLayer2[v->doorY][v->doorX] += 12;
  activityEnd(ActivityEndSpec().hideStop(false));
  sliceCost();
}

// Serves dancing, massage, yoga and the gym. Hours, day pass, energy and hunger are checked every
// slice, and the session has no length of its own.
void SVGainwright::runClubSessionSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  if (buildingOpenHour <= p.hour && p.hour < buildingCloseHour && entryRight(p) && p.energy >= 100 && p.hunger >= 200) {
    advanceTime(TIMESLICE);
    // Gym work does not raise morale, and neither does a slice in which the clock has just ended
    // the session.
    if (activity == act && act != ACTEXERCISEGYM) increaseMorale();
    deductEnergy();
    deductHunger();
    deductHygiene();
    // The closing hour or a faint took the session over.
    if (activity != act) return;
    showActivityStatus(act == ACTDANCE         ? "danceAct"
                       : act == ACTMASSAGE     ? "massageAct"
                       : act == ACTYOGASESSION ? "exerYogaAct"
                                               : "gymAct");
    if (!myProfile.soundOn) return;
    if (act == ACTEXERCISEGYM) {
      // The machine is recognised by its tile on layer 3. Tiles 1051 to 1053 get the exercise
      // loop; any other, or no map, gets a single punch per slice.
      const int gid = tileMap ? TileMap::cellAt(tileMap->tileMapLayer3, targetTileY, targetTileX) : 0;
      if (gid >= 1051 && gid <= 1053) {
        if (currentSoundPlaying != SOUNDEXERCISE) {
          removeAnyLoopingSound();
          startLoopingSound(SOUNDEXERCISE, 8);
        }
      } else {
        playSound("PunchSound");
      }
    } else if (act == ACTYOGASESSION || act == ACTMASSAGE) {
      playSound("TickSound");
    }
    return;
  }
  // Hours are checked first, so a tired visitor outside opening times hears about the hours.
  if (p.hour < buildingOpenHour) {
    activityEnd(ActivityEndSpec().text("buildingC1").suffix(hourText(buildingOpenHour)).face("disappointed"));
  } else if (p.hour >= buildingCloseHour) {
    activityEnd(ActivityEndSpec()
                    .text("buildingC2")
                    .suffix(hourText(buildingCloseHour))
                    .face("disappointed")
                    .loop(LoopEnd::Off));
  } else {
    // Tired, hungry, or no day bought: the player gets off the mat or machine.
    if (act == ACTDANCE) {
      // Dancing uses no furniture, so only the pose is reset.
      stepOff(StepOff::PoseOnly);
    } else {
      stepOff(StepOff::West);
      // The facing is set after the step, so that the step cannot override it.
      if (act == ACTYOGASESSION && tileMap) tileMap->direction[0] = NORTH;
    }
    // With the hours ruled out, a player who is neither tired nor hungry can only be lacking the
    // day pass.
    const bool tired = p.energy < 100;
    const bool hungry = !tired && p.hunger < 200;
    activityEnd(ActivityEndSpec()
                    .text(tired    ? "tired"
                          : hungry ? "hungry"
                                   : "noDayPass")
                    .face(tired    ? "tired"
                          : hungry ? "hungry"
                                   : "disappointed")
                    .loop(LoopEnd::Off));
  }
}

}  // namespace sv

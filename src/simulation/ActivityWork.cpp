// Earning: the part-time shift at an eatery or the park stall, the day's task
// at an employer, and the desks of the pay office, the hiring office, the
// visa counter and the boss.
#include <array>
#include <cstdint>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "jobs/JobScreens.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"
#include "world/TileMap.h"

namespace sv {
namespace {

using LoopEnd = SVGainwright::LoopEnd;
using StepOff = SVGainwright::StepOff;

// Runs the slices in which the player earns or deals with an employer. The part-time shift and the
// work task repeat beat after beat, charging time and needs, until they are done, broken off or
// taken over by a faint or closing hour. Job, visa and promotion requests share runOfficeSlice,
// which counts down to a verdict and leaves refusals to refuseOfficeSlice, while collecting pay
// and quitting take a single beat. After advancing the clock, the repeating slices compare
// activity with a copy taken at the start, because the clock or the needs may have ended it. The
// string tempString4 marks a visit or task in progress.
bool fastFood(int b) { return isOneOf(b, {BFASTFOODSTAR, BFASTFOODOLD, BFASTFOODPARK, BFASTFOODMETRO}); }

// Rows must stand in rising order of their first draw, since a range has no end of its own and
// pick relies on the next row to close it.
struct Dish {
  int from;  // first draw of its range; the range runs to the next dish's
  int item;
};

// The dishes a part-time hand can pick up, by the draw 61-99.
constexpr Dish kFastFood[] = {
    {61, ITEMFRIEDCHICKEN}, {70, ITEMCHICKENBURGER}, {80, ITEMBEEFBURGER}, {90, ITEMFRENCHFRIES}};
constexpr Dish kBistro[] = {{61, ITEMSANDWICHBREAD}, {64, ITEMBURGERBUN},       {68, ITEMPANCAKE},
                            {76, ITEMWAFFLE},        {84, ITEMSARDINESANDWICH}, {92, ITEMEGGSANDWICH}};
constexpr Dish kDiner[] = {{61, ITEMBONELESSCHICKEN}, {70, ITEMSPAGHETTIBOLOG}, {75, ITEMSPAGHETTICARBO},
                           {80, ITEMMACARONICHEESE},  {85, ITEMEGGFRIEDRICE},   {90, ITEMCHICKENFRIEDRICE},
                           {95, ITEMBEEFFRIEDRICE}};
constexpr Dish kSushi[] = {{61, ITEMSUSHIRICE},      {64, ITEMSALMONFILLET}, {68, ITEMSARDINEFILLET},
                           {72, ITEMMACKERELFILLET}, {76, ITEMEELFILLET},    {80, ITEMSALMONSASHIMI},
                           {83, ITEMSALMONMAKI},     {86, ITEMSALMONNIGIRI}, {89, ITEMSARDINENIGIRI},
                           {92, ITEMMACKERELMAKI},   {95, ITEMEELNIGIRI}};
constexpr Dish kStall[] = {{61, ITEMBONELESSCHICKEN}, {70, ITEMCHICKENKEBAB},   {76, ITEMBEEFKEBAB},
                           {82, ITEMBEEFSTEAK},       {88, ITEMCHICKENBURGER2}, {94, ITEMBEEFBURGER2}};

template <std::size_t N>
int pick(const Dish (&menu)[N], int d) {
  // The last row whose start is not above the draw wins. On the diner menu a draw of 82 passes 61,
  // 70, 75 and 80 but not 85, so it gives ITEMMACARONICHEESE. A draw below the first row leaves 0.
  int item = 0;
  for (const Dish& dish : menu)
    if (d >= dish.from) item = dish.item;
  return item;
}

int partTimeDish(int building, int d) {
  // Zero means no dish, either because the draw is out of range or because the building has no
  // menu; the caller then teaches nothing.
  if (d < 61 || d > 99) return 0;
  if (fastFood(building)) return pick(kFastFood, d);
  if (building == BBISTRO) return pick(kBistro, d);
  if (building == BDINER) return pick(kDiner, d);
  if (building == BSUSHI) return pick(kSushi, d);
  if (building == SVPARK) return pick(kStall, d);
  return 0;
}

// The tile just south of the part-time counter, where a paid shift ends.
bool counterExit(int building, int& y, int& x) {
  // Set before the building is known, so after a false return y has changed and x has not; neither
  // should be used then.
  y = 2;
  if (fastFood(building))
    x = 2;
  else if (building == BBISTRO)
    x = 42;
  else if (building == BDINER)
    x = 32;
  else if (building == BSUSHI)
    x = 22;
  else
    return false;
  return true;
}

// Picks the background loop for a work task. A task code not listed here falls back to talking, so
// a new task still has a sound.
int taskLoop(int act) {
  switch (act) {
    case ACTWRITEPROPOSAL:
    case ACTREADPROPOSAL:
    case ACTRESEARCHCASE:
    case ACTPREPARECASE:
    case ACTINVOICE:
      return SOUNDTYPING;
    case ACTPREPARECLOTH:
    case ACTDESIGNCLOTH:
    case ACTSEWCLOTH:
      return SOUNDSEWING;
    case ACTPHOTOSHOOTSESSION:
    case ACTRUNAWAYSHOW:
      return SOUNDSHOOTING;
    default:
      return SOUNDTALKING;
  }
}

void loopOn(SVGainwright& g, int sound, int repeats) {
  // Slices call this on each beat. Leaving a loop alone when it is already playing keeps it from
  // starting over every time.
  if (!g.myProfile.soundOn || g.currentSoundPlaying == sound) return;
  g.removeAnyLoopingSound();
  g.startLoopingSound(sound, repeats);
}

void loopOff(SVGainwright& g) {
  if (g.myProfile.soundOn) g.removeAnyLoopingSound();
}

// The leading space joins the hour to a text that ends without one: 9 gives " 9:00 am."
std::string amHour(int hour) { return " " + std::to_string(hour) + ":00 am."; }
// Takes the hour on the 24-hour clock: 17 gives " 5:00 pm."
std::string pmHour(int hour) { return " " + std::to_string(hour - 12) + ":00 pm."; }

void jobStatus(SVGainwright& g, const std::string& id, const std::string& suffix = {}) {
  // The looked-up text comes back through the shared tempString1, so it is emptied first to keep
  // an older message out of the line.
  g.tempString1.clear();
  g.queryJob(id);
  g.writeActivityStatus(g.tempString1 + suffix);
}

// These jobs put their promotion request to the CEO rather than the hiring office, which gives
// them another text and frees them from the building's closing hour.
bool seniorRung(int job) {
  return isOneOf(job, {JOBACCOUNTMANAGER, JOBADDIRECTOR, JOBLAWLAWYER, JOBLAWPARTNER, JOBLAWDIRECTOR, JOBFASHIONDESIGN,
                       JOBFASHIONDIRECTOR, JOBSUPERMODEL, JOBMODELDIRECTOR});
}

int ceoOf(int job) {
  switch (job) {
    case JOBADCEO:
      return NPCCEOAD;
    case JOBLAWCEO:
      return NPCCEOLAW;
    case JOBFASHIONCEO:
      return NPCCEOFASHION;
    case JOBMODELCEO:
      return NPCCEOMODEL;
    default:
      // Zero tells the caller that the job is not a CEO post, so no character has to make way.
      return 0;
  }
}

}  // namespace

void SVGainwright::runPartTimeSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  // One beat of the shift, as long as slices and energy remain. Once this fails, an exhausted
  // player is dealt with before the pay, so energy at 0 costs the wages even when no slices are
  // left.
  if (activityTimeSlice > 0 && p.energy >= 1) {
    activityTimeSlice -= 1;
    showActivityProgress();
    advanceTime(TIMESLICE);
    deductHunger();
    deductEnergy();
    deductHygiene();
    // A faint or the closing hour took the shift over inside the slice.
    if (activity != act) return;
    const int gain = p.genetic == 2 ? 500 : 250;
    // The skill stops at 1000000: from 999900 a gain of 250 lands on the limit, not on 1000150.
    p.serviceSP = std::min<std::int32_t>(p.serviceSP + gain, 1000000);
    tempString1.clear();
    queryUIText(p.building == SVPARK ? "pStallAct" : "pTimeAct");  // the park stall has no tables
    writeActivityStatus(tempString1 + std::to_string(gain) + ")");
    const int d = static_cast<int>(runtime.random.next() * 100);
    // Draws of 60 or less teach nothing. The minute is read after the clock has moved, so a dish
    // can only come up on slices that end within the first quarter of an hour.
    if (d > 60 && p.minute <= 15) {
      if (const int dish = partTimeDish(p.building, d)) {
        k = dish;
        learnNewRecipe(dish);
      }
    }
    loopOn(*this, SOUNDTALKING, 20);
    return;
  }
  if (p.energy <= 0) {
    // Fainted on the floor: the shift is used up and unpaid.
    activity = ACTFAINTED;
    writeActivityStatus("Urgh...");
    // Both booking fields are cleared, as they are after a paid shift, so the lost shift cannot be
    // taken up again from them.
    p.partTimeBuilding = 0;
    p.partTimeBegin = 0;
    showAvatarExpression("sleep");
    loopOff(*this);
    panel_parts::setVisible(dashboardPanel.get(), "stopButton", false);
    return;
  }
  // The shift is done and paid.
  panel_parts::setVisible(dashboardPanel.get(), "stopButton", false);
  const bool stall = p.building == SVPARK;
  // The stall pays a flat 3200, the eateries four times PAYPARTTIME. The constant is widened first
  // so that the product is worked out in 64 bits.
  const std::int64_t pay = stall ? 3200 : std::int64_t{PAYPARTTIME} * 4;
  p.moneyValue[0] = addSaturating(p.moneyValue[0], pay);
  tempString1.clear();
  queryUIText("pTimePaid");
  writeActivityStatus(tempString1 + dollarText(pay) + "!");
  int y = 0, x = 0;
  // An eatery worker is put out in front of the counter, still facing the same way. The stall, or
  // a building without a known exit, only gets the pose reset.
  if (!stall && counterExit(p.building, y, x))
    stepOffTo(y, x, tileMap ? tileMap->direction[0] : SOUTH);
  else
    stepOff(StepOff::PoseOnly);
  showAvatarExpression("happy");
  p.partTimeBuilding = 0;
  p.partTimeBegin = 0;
  loopOff(*this);
  if (myProfile.soundOn) playSound("MoneySound");
  if (stall) {
    p.noticeBoard = 100;
    p.social += 1;
  }
  activityFrame = -1;
  activity = 0;
  checkAmbience();
}

void SVGainwright::runWorkTaskSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  if (p.jobTime < maxJobTime && p.hunger >= 200 && p.energy >= 100 && p.hour != 0) {
    // The quarter hour is booked before the clock moves on, so a slice that
    // carries the clock over midnight or to the closing hour still counts,
    // time and pay, for the day it was worked.
    p.jobTime += TIMESLICE;
    increaseDuePay();
    advanceTime(TIMESLICE);
    // Midnight or the closing hour ended the task and took the screen down.
    if (activity != act) return;
    writePunchTime();
    deductEnergy();
    deductHunger();
    deductHygiene();
    if (activity != act) return;  // fainted
    writeWorkSkill();
    if (DisplayObject* s = workSchedule.get()) {
      if (act == ACTPSYCHIATRISTSESSION)
        job_screens::hideBonuses(s);
      else
        job_screens::offerBonus(*this, s);
    }
    if (act == ACTPHOTOSHOOTSESSION && tileMap) {
      // Tested for equality so that a pose starts once, on the slice that brings jobTime to
      // exactly 60, 120 or 180. Other slices give 0 and leave the running animation alone.
      const int pose = p.jobTime == 60 ? ANIMPOSE2 : p.jobTime == 120 ? ANIMPOSE3 : p.jobTime == 180 ? ANIMPOSE4 : 0;
      if (pose != 0) {
        tileMap->action[0] = pose;
        tileMap->myCurrentFrame[0] = 0;
      }
    }
    tempString4 = "working";
    loopOn(*this, taskLoop(act), 20);
    return;
  }
  if (p.jobTime >= maxJobTime) {
    finishWorkTask();
    return;
  }
  // A break: too tired, too hungry, or a task somehow still running after
  // midnight, which would otherwise never end.
  leaveWorkSpot(act);
  // The spot is left first, using the copied code, because this call zeroes activity. The reason
  // for the break is written afterwards, tiredness ahead of hunger when both apply.
  activityEnd(ActivityEndSpec());
  if (p.energy < 100) {
    jobStatus(*this, "tiredWork");
    showAvatarExpression("tired");
  } else if (p.hunger < 200) {
    jobStatus(*this, "hungryWork");
    showAvatarExpression("hungry");
  } else {
    jobStatus(*this, "leaveOffice");
    showAvatarExpression("surprised");
  }
  workBreak = true;
  workScheduleShown = false;
  loopOff(*this);
  job_screens::slideOut(*this, &SVGainwright::workSchedule, [](SVGainwright& g) { g.removeWorkSchedule(); });
}

void SVGainwright::finishWorkTask() {
  const int act = activity;
  leaveWorkSpot(act);
  panel_parts::setVisible(dashboardPanel.get(), "stopButton", false);
  jobStatus(*this, "workDone");
  rateWorkPerformance();
  loopOff(*this);
  if (myProfile.soundOn) playSound("CorrectSound");
  workScheduleShown = false;
  job_screens::slideOut(*this, &SVGainwright::workSchedule, [](SVGainwright& g) { g.removeWorkSchedule(); });
  activityFrame = -1;
  // The finished task stays as the target. This path does not go through activityEnd, so it clears
  // the frame and activity itself.
  currentTarget = act;
  activity = 0;
  checkAmbience();
}

void SVGainwright::runCollectPaySlice() {
  Player& p = *myPlayer;
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  deductHygiene();
  // The sum stops at the limit of its type instead of wrapping round. The due pay is then zeroed,
  // so the same wages cannot be collected twice.
  p.moneyValue[0] = addSaturating(p.moneyValue[0], p.duePay);
  p.duePay = 0;
  activityEnd(ActivityEndSpec().hideStop(false));
  jobStatus(*this, "cPayAct");
  showAvatarExpression("happy");
  showAssetGain(ITEMCASH);
  if (myProfile.soundOn) playSound("MoneySound");
}

// The rows taken when an office family cannot go on. Returns true when one ended it.
bool SVGainwright::refuseOfficeSlice(int act) {
  Player& p = *myPlayer;
  const bool weekday = p.day >= 1 && p.day <= 5;
  const bool promo = act == ACTASKPROMOTION;
  const bool visa = act == ACTAPPLYWORKVISA;
  // For a senior job the limit is 24, which the hour of the day does not reach, so the closing
  // branch below never turns that request away.
  const int endHour = promo && seniorRung(p.job) ? 24 : buildingCloseHour;
  const std::string marker = visa ? "applyWorkVisa" : promo ? "askPromotion" : "applyJob";
  auto end = [&]() { activityEnd(ActivityEndSpec()); };
  // The first reason that fits is the one given: weekend, too early, too late, tired, hungry. A
  // promotion request skips the first two, so it can be made at weekends and before opening time.
  if (!promo && !weekday) {
    end();
    if (visa)
      showActivityStatus("visaW");
    else
      jobStatus(*this, "officeWeek");
    showAvatarExpression("disappointed");
  } else if (!promo && p.hour < buildingOpenHour) {
    end();
    jobStatus(*this, "officeClosed1", amHour(buildingOpenHour));
    showAvatarExpression("disappointed");
  } else if (p.hour >= endHour) {
    end();
    // runOfficeSlice sets the marker while a visit is under way. Finding it here means the desk
    // closed during the visit; without it the player came too late, and the text says so.
    if (tempString4 == marker)
      jobStatus(*this, promo ? (seniorRung(p.job) ? "HRClosing1" : "HRClosing2") : "officeClosing",
                promo && !seniorRung(p.job) ? pmHour(endHour) : "");
    else if (promo)
      showActivityStatus("nobody");
    else
      jobStatus(*this, "officeClosed2", pmHour(buildingCloseHour));
    if (tempString4 == marker) tempString4.clear();
    showAvatarExpression("disappointed");
    if (promo) loopOff(*this);
  } else if (p.energy < 100) {
    end();
    showActivityStatus("tired");
    showAvatarExpression("tired");
    loopOff(*this);
  } else if (p.hunger < 200) {
    end();
    showActivityStatus("hungry");
    showAvatarExpression("hungry");
    loopOff(*this);
  } else {
    // Nothing above applied. The caller takes this to mean that the applicant already has a job,
    // the one condition it tests that is not covered here.
    return false;
  }
  return true;
}

void SVGainwright::runOfficeSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  const bool weekday = p.day >= 1 && p.day <= 5;
  const bool senior = seniorRung(p.job);
  // These conditions must stay in step with refuseOfficeSlice. One added only here would end the
  // visit with no message and a log line about an employed applicant.
  bool go = p.hunger >= 200 && p.energy >= 100;
  if (act == ACTASKPROMOTION)
    go = go && p.hour < (senior ? 24 : buildingCloseHour);
  else
    go =
        go && weekday && buildingOpenHour <= p.hour && p.hour < buildingCloseHour && (act != ACTAPPLYJOB || p.job == 0);
  if (!go) {
    if (!refuseOfficeSlice(act)) {
      // Hired meanwhile: there is nothing left to apply for.
      log::line("activity: a job application while employed ends unheard");
      activityEnd(ActivityEndSpec());
    }
    return;
  }
  activityTimeSlice -= 1;
  showActivityProgress();
  advanceTime(TIMESLICE);
  deductEnergy();
  deductHunger();
  deductHygiene();
  if (activity != act) return;  // fainted, or the closing hour put the player out
  // While slices remain the desk only talks. A count of 1 drops to 0 in this call and goes
  // straight on to the verdict below.
  if (activityTimeSlice > 0) {
    if (act == ACTAPPLYJOB && p.economy < 180) {
      jobStatus(*this, "aJobAct");
      tempString4 = "applyJob";
      loopOn(*this, SOUNDTALKING, 8);
    } else if (act == ACTAPPLYWORKVISA) {
      showActivityStatus("wVisa3Act");
      tempString4 = "applyWorkVisa";
      loopOn(*this, SOUNDTALKING, 8);
    } else if (act == ACTASKPROMOTION && p.hour < (senior ? 24 : buildingCloseHour)) {
      jobStatus(*this, senior ? "askPromoCEO" : "askPromoHR");
      tempString4 = "askPromotion";
      loopOn(*this, SOUNDTALKING, 8);
    }
    return;
  }
  // The visit has run its course. A marker left behind would make a later refusal read as if the
  // desk had closed in the middle of it.
  tempString4.clear();
  if (act == ACTAPPLYJOB) {
    checkJobRequirement();
    // Copied before the end sequence, which may look up texts of its own and overwrite
    // tempString1. The verdict is then written last so that it stays on show.
    const std::string verdict = tempString1;
    activityEnd(ActivityEndSpec());
    writeActivityStatus(verdict);
    if (jobApplyOK) {
      assignWorkSchedule();
      showAvatarExpression("happy");
      p.jobTime = 0;
      if (myProfile.soundOn) playSound("CorrectSound");
    } else {
      showAvatarExpression("disappointed");
    }
  } else if (act == ACTAPPLYWORKVISA) {
    activityEnd(ActivityEndSpec());
    // The fee is tested before it is taken, so exactly 20000 is enough and leaves 0. The time and
    // the needs are spent whether or not the player can pay.
    if (p.moneyValue[0] >= 20000) {
      showActivityStatus("wVisaOK");
      showAvatarExpression("happy");
      p.moneyValue[0] -= 20000;
      p.workVisaPending = 7;
      if (myProfile.soundOn) playSound("MoneySound");
    } else {
      showActivityStatus("poorVisa");
      showAvatarExpression("disappointed");
    }
  } else {
    checkPromotionRequirement();
    const std::string verdict = tempString1;
    activityEnd(ActivityEndSpec());
    writeActivityStatus(verdict);
    if (jobPromotionOK) {
      showAvatarExpression("happy");
      // The job is read again here, after the requirement check, and not taken from the senior
      // flag set at the start. The achievement pops up only once, but the former CEO is removed on
      // each such promotion.
      if (const int ceo = ceoOf(p.job)) {
        if (myAchievement && !myAchievement->aCEO) {
          myAchievement->aCEO = true;
          showAchievementPopup("aCEO");
        }
        removeNPC(ceo);
      }
      assignWorkSchedule();
      if (myProfile.soundOn) playSound("CorrectSound");
    } else {
      showAvatarExpression("disappointed");
    }
  }
  // The talking loop stops before the ambience is checked, the same order that activityEnd keeps.
  loopOff(*this);
  checkAmbience();
}

void SVGainwright::runQuitJobSlice() {
  Player& p = *myPlayer;
  // Opening hour counts as open and closing hour does not: with hours of 9 to 17, quitting works
  // at 9 and at 16 but not at 17.
  if (p.day >= 1 && p.day <= 5 && buildingOpenHour <= p.hour && p.hour < buildingCloseHour) {
    advanceTime(TIMESLICE);
    deductEnergy();
    deductHunger();
    deductHygiene();
    activityEnd(ActivityEndSpec().hideStop(false));
    // Experience goes back to zero together with the job, so the next post starts without it.
    p.job = 0;
    p.jobExperience = 0;
    p.duePay = 0;  // pay not collected goes with the job
    jobStatus(*this, "qJobAct");
    if (myProfile.soundOn) playSound("BadEventSound");
    return;
  }
  // A refusal costs no time and no needs, and the job stays as it was. The activity is ended
  // first, then the reason is written.
  activityEnd(ActivityEndSpec().hideStop(false));
  if (p.day < 1 || p.day > 5)
    jobStatus(*this, "officeWeek");
  else if (p.hour < buildingOpenHour)
    jobStatus(*this, "officeClosed1", amHour(buildingOpenHour));
  else
    jobStatus(*this, "officeClosed2", pmHour(buildingCloseHour));
  showAvatarExpression("disappointed");
}

}  // namespace sv

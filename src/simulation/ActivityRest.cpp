// Rest and leisure: sleeping, napping and waiting, TV, reading and painting,
// exercise and gardening, washing, the game cafe, films and shows, games at
// home or in a rented room, and coming round after a faint.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {
namespace {

using StepOff = SVGainwright::StepOff;
using LoopEnd = SVGainwright::LoopEnd;

// Drops the fraction, so 507.9 is stored as 507 and gains are rounded down.
int stored(double value) { return static_cast<int>(value); }

// Energy back per slice of sleep, of a nap and of lying out cold.
double restGain(const Player& p) { return p.endurance / 100.0 * 7.5 * 8; }

// Sleep and nap heal too, unless the stomach is empty; the lingzhi doubles it.
void sleepGains(SVGainwright& g) {
  // With endurance 50 a slice gives back 0.5 * 7.5 * 8 = 30 energy, capped at 1000. Healing is 15
  // HP, or 30 with CHEMLINGZHI, capped at ten times endurance, here 500.
  Player& p = *g.myPlayer;
  p.energy = std::min(1000, stored(p.energy + restGain(p)));
  g.drawNeedBar("energy", p.energy, 1000, false);
  if (p.hunger != 0) {
    const double heal = p.endurance / 100.0 * 7.5 * (p.chemID == CHEMLINGZHI ? 8 : 4);
    p.HP = std::min(p.endurance * 10, stored(p.HP + heal));
    g.drawNeedBar("HP", p.HP, p.endurance * 10, false);
  }
}

void sleepLoop(SVGainwright& g, int repetitions) {
  // While the sleep sound is marked as playing, the call does nothing and the new repetition count
  // is ignored.
  if (!g.myProfile.soundOn || g.currentSoundPlaying == SOUNDSLEEP) return;
  g.removeAnyLoopingSound();
  g.startLoopingSound(SOUNDSLEEP, repetitions);
}

// Waking from sleep or a nap ends a flu whose days have run out.
void fluRecovery(SVGainwright& g) {
  Player& p = *g.myPlayer;
  // Both conditions are needed: a flu with days left continues through any number of naps. The
  // callers run this after activityEnd, so the recovery line and face come after the waking ones.
  if (p.sickness != SICKFLU || p.sicknessPeriod != 0) return;
  g.tempString1.clear();
  g.queryImmersion("fluGoneEvent");
  g.writeActivityStatus(g.tempString1);
  p.sickness = SICKNONE;
  g.showNeedFace("happy");
  if (g.myProfile.soundOn) g.playSound("CorrectSound");
}

// Waking full of energy "for the day" is a morning's line; later it is only rest.
const char* restedText(const Player& p) { return p.hour >= 4 && p.hour < 12 ? "wakeUpF" : "restedF"; }

std::string amHour(int hour) { return " " + std::to_string(hour) + ":00 am."; }
// Takes a 24-hour value, so 21 becomes " 9:00 pm.". The leading space separates it from the
// message it is appended to.
std::string pmHour(int hour) { return " " + std::to_string(hour - 12) + ":00 pm."; }

// One row holds all that differs between the paid visits, so runVenueSlice needs hardly any
// branches. The voucher is a pointer to member, which lets a row name the player balance to spend.
struct Venue {
  int act;
  std::int64_t price;
  std::int64_t Player::*voucher;  // null: cash only
  const char *payVoucher, *payCash, *now, *done, *closed;
  int seatY, seatX, pose;
  const char* sound;
};

// clang-format off
constexpr Venue kVenues[] = {
    {ACTPLAYGAMECAFE, RATEINTERNET, nullptr, "gPublicPay", "gPublicPay", "gPublicNow", "gPublicDone", "gPublicClosed",
     21, 2, ANIMWORK, "PlayGameSound"},
    {ACTWATCHMOVIE, MOVIETICKET, &Player::promoCinema, "moviePayV", "moviePayC", "movieActNow", "movieActDone",
     "movieClosed", 4, 6, ANIMWAIT, "Talking2Sound"},
    {ACTWATCHSHOW, SHOWTICKET, &Player::promoTheater, "showPayV", "showPayC", "showActNow", "showActDone",
     "showClosed", 6, 33, ANIMWAIT, "Talking2Sound"},
};
// clang-format on

}  // namespace

// Full energy is tested at the start, so the slice that reaches 1000 still counts as sleep and the
// player wakes on the next one.
void SVGainwright::runSleepSlice() {
  Player& p = *myPlayer;
  if (p.energy >= 1000) {
    stepOff(StepOff::West);
    activityEnd(ActivityEndSpec().text(restedText(p)).loop(LoopEnd::OffAmbience));
    fluRecovery(*this);
    return;
  }
  advanceTime(TIMESLICE);
  deductHunger();
  deductHygiene();
  sleepGains(*this);
  // Something in the slice took over, so its own text and sound must not be covered by the
  // snoring.
  if (activity != ACTSLEEP) return;
  writeActivityStatus("Zzzz...");
  sleepLoop(*this, 10);
}

void SVGainwright::runNapSlice() {
  Player& p = *myPlayer;
  if (p.energy >= 1000) {
    activityEnd(ActivityEndSpec().text(restedText(p)).step(StepOff::Seat).loop(LoopEnd::OffAmbience));
    fluRecovery(*this);
    return;
  }
  // Eight slices of 15 reach the limit of 120 below; full energy can end the nap sooner.
  napCounter += 15;
  advanceTime(TIMESLICE);
  deductHunger();
  deductHygiene();
  sleepGains(*this);
  if (activity != ACTNAP) return;
  writeActivityStatus("Zzz...");
  sleepLoop(*this, 10);
  if (napCounter >= 120) {
    napCounter = 0;
    activityEnd(ActivityEndSpec().text("wakeUpN").step(StepOff::Seat).loop(LoopEnd::OffAmbience).resetCursor(true));
  }
}

// Waits a single slice and then ends itself, so a longer wait takes repeated presses.
void SVGainwright::runWaitSlice() {
  showActivityStatus("waitAct");
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  deductHygiene();
  if (activity != ACTWAIT) return;  // fainted on the bench, or put out at closing time
  // Exhaustion turns the wait straight into a faint. activityEnd is skipped because the activity
  // has to go on, now as ACTFAINTED, with its frame count starting from 0.
  if (myPlayer->energy <= 0) {
    activity = ACTFAINTED;
    writeActivityStatus("Urgh...");
    showNeedFace("sleep");
    activityFrame = 0;
    return;
  }
  // The player stays seated; the next press stands them up.
  activityEnd(ActivityEndSpec().hideStop(false).sound("TickSound"));
}

// There is no slice counter here: TV, reading and painting go on until energy or hunger runs low,
// the player stops, or a slice is interrupted.
void SVGainwright::runLeisureSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  const bool tv = act == ACTWATCHTV, reading = act == ACTREADBOOK;
  // Of the three only reading moves the avatar at the end, and only TV has a looping sound to
  // switch off.
  const StepOff step = reading ? StepOff::West : StepOff::None;
  const LoopEnd loop = tv ? LoopEnd::OffAmbience : LoopEnd::None;
  if (p.energy < 100) {
    activityEnd(ActivityEndSpec().text(tv ? "TVT" : reading ? "readT" : "paintT").step(step).loop(loop).face("tired"));
    return;
  }
  // Hunger counts downward, so a high value means well fed: 200 still passes and 199 ends the
  // activity.
  if (p.hunger < 200) {
    activityEnd(ActivityEndSpec().text(tv ? "TVH" : reading ? "readH" : "paintH").step(step).loop(loop).face("hungry"));
    return;
  }
  advanceTime(TIMESLICE);
  increaseMorale();
  deductEnergy();
  deductHunger();
  deductHygiene();
  if (activity != act) return;
  if (tv) {
    showActivityStatus("wTV");
    // The loop is started only when it is not already marked as playing, so it is not cut off and
    // restarted every slice.
    if (myProfile.soundOn && currentSoundPlaying != SOUNDTV) {
      removeAnyLoopingSound();
      startLoopingSound(SOUNDTV, 8);
    }
  } else if (reading) {
    // Text ids run from read1 to read4, so the value is forced into that range: 0 uses read1 and 7
    // uses read4.
    const int talent = std::clamp(p.genetic, 1, 4);
    showActivityStatus("read" + std::to_string(talent));
    if (myProfile.soundOn) playSound("PageTurnSound");
  } else {
    showActivityStatus("paint");
    if (myProfile.soundOn) playSound("TickSound");
  }
}

// Shared by gardening and the exercise activities. Gardening ends on the spot, while exercise also
// gets the avatar off its place and switches the loop off.
void SVGainwright::runExerciseSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  const bool garden = act == ACTGARDENING;
  if (p.energy < 100) {
    if (garden)
      activityEnd(ActivityEndSpec().text("sGardenT").face("tired"));
    else
      activityEnd(ActivityEndSpec().text("sExerT").step(StepOff::West).loop(LoopEnd::OffAmbience).face("tired"));
    return;
  }
  if (p.hunger < 200) {
    if (garden)
      activityEnd(ActivityEndSpec().text("sGardenH").face("hungry"));
    else
      activityEnd(ActivityEndSpec().text("sExerH").step(StepOff::West).loop(LoopEnd::OffAmbience).face("hungry"));
    return;
  }
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  deductHygiene();
  if (activity != act) return;
  showActivityStatus(garden ? "gardenAct" : act == ACTEXERCISEHOME ? "exerHAct" : "exerAct");
  // Only sound is left to handle below, so leaving early skips nothing else.
  if (!myProfile.soundOn) return;
  if (garden) {
    playSound("TickSound");
  } else if (currentSoundPlaying != SOUNDEXERCISE) {
    removeAnyLoopingSound();
    startLoopingSound(SOUNDEXERCISE, 8);
  }
}

// Washing takes a single slice. Full hygiene is checked before the soap is touched, so a pointless
// wash uses none.
void SVGainwright::runWashSlice() {
  Player& p = *myPlayer;
  const bool shower = activity == ACTSHOWERBATH;
  if (p.hygiene >= 1000) {
    activityEnd(ActivityEndSpec().hideStop(false).text("hygieneFull"));
    sayNo();
    return;
  }
  bool soap = false;
  if (myItem) {
    Item& it = *myItem;
    // Stops at the first slot with soap, so one wash never draws on two bars.
    for (std::size_t s = 0; s < it.consumeType.size() && !soap; ++s) {
      if (it.consumeType[s] != ITEMSOAP) continue;
      soap = true;
      // Soap is taken before the clock moves, so it is spent even if the slice ends in a faint. A
      // last piece of 8 is enough for a shower: 8 - 10 = -2 empties the slot.
      it.consumeWeight[s] -= shower ? 10 : 2;
      if (it.consumeWeight[s] <= 0) it.consumeType[s] = it.consumeWeight[s] = 0;
    }
  }
  // Also reached when there is no item data at all.
  if (!soap) {
    activityEnd(ActivityEndSpec().hideStop(false).text("zeroToilet").face("disappointed"));
    return;
  }
  const int act = activity;
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  // A shower fills hygiene whatever it was; a wash adds 200 up to the cap, so 900 becomes 1000. It
  // is set before the interruption check, so the player stays clean either way.
  p.hygiene = shower ? 1000 : std::min(1000, p.hygiene + 200);
  drawNeedBar("hygiene", p.hygiene, 1000, false);
  if (activity != act) return;
  activityEnd(ActivityEndSpec().hideStop(false).text(shower ? "showerAct" : "washAct").sound("TickSound"));
}

// The first slice sells the ticket and seats the player; later ones only continue. ticketPurchased
// tells them apart, while hours, energy and hunger are checked again on every slice.
void SVGainwright::runVenueSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  const Venue* venue = nullptr;
  for (const Venue& v : kVenues)
    if (v.act == act) venue = &v;
  if (!venue) return;
  // A refusal ends the visit with no ticket left over.
  auto refuse = [&](const std::string& textID, const std::string& suffix, const std::string& face) {
    // Read before the flag is cleared, because only a seated visitor has to get up. The
    // disappointed face of the refusals over hours leaves the avatar unmoved.
    const bool seated = ticketPurchased;
    ticketPurchased = false;
    activityEnd(ActivityEndSpec()
                    .text(textID)
                    .suffix(suffix)
                    .step(seated && face != "disappointed" ? StepOff::West : StepOff::None)
                    .loop(LoopEnd::Off)
                    .face(face));
  };
  if (p.hour < buildingOpenHour) {
    refuse(venue->closed, buildingOpenHour <= 12 ? amHour(buildingOpenHour) : pmHour(buildingOpenHour), "disappointed");
    return;
  }
  if (p.hour >= buildingCloseHour) {
    refuse("buildingC2", pmHour(buildingCloseHour), "disappointed");
    return;
  }
  if (p.energy < 100) {
    refuse("tired", "", "tired");
    return;
  }
  if (p.hunger < 200) {
    refuse("hungry", "", "hungry");
    return;
  }
  if (!ticketPurchased) {
    std::int64_t* balance = venue->voucher ? &(p.*(venue->voucher)) : nullptr;
    // Any balance left pays the full price: with 100 in vouchers and a price of 150, the balance
    // drops to 0 and no cash is taken.
    const bool byVoucher = balance && *balance != 0;
    if (!byVoucher && p.moneyValue[0] < venue->price) {
      activityEnd(ActivityEndSpec().text("poorSpend").face("disappointed"));
      // The quarter hour at the desk is spent all the same.
      sliceCost();
      return;
    }
    if (byVoucher)
      *balance = std::max<std::int64_t>(0, *balance - venue->price);
    else
      p.moneyValue[0] -= venue->price;
    showActivityStatus(byVoucher ? venue->payVoucher : venue->payCash);
    // stopActivityNow also reads this flag to decide whether there is a seat to leave, so it has
    // to be set together with the seating below.
    ticketPurchased = true;
    placePlayerNow(venue->seatY, venue->seatX, NORTH, venue->pose);
    if (myProfile.soundOn) {
      playSound("MoneySound");
      if (act == ACTWATCHMOVIE) removeAnyLoopingSound();
      playSound(venue->sound);
    }
  } else {
    showActivityStatus(venue->now);
  }
  // The slice that sold the ticket counts towards the visit as well.
  activityTimeSlice -= 1;
  showActivityProgress();
  advanceTime(TIMESLICE);
  increaseMorale();
  deductEnergy();
  deductHunger();
  deductHygiene();
  // Leaves either because something interrupted the slice or because slices remain; only a
  // completed visit goes on to the happy ending.
  if (activity != act || activityTimeSlice > 0) return;
  stepOff(StepOff::West);
  ticketPurchased = false;
  activityEnd(ActivityEndSpec().text(venue->done).loop(LoopEnd::AmbienceOnly).face("happy"));
}

void SVGainwright::runPrivateGameSlice() {
  Player& p = *myPlayer;
  const int act = activity;
  // Only once seated at the computer is there a seat to get up from.
  const StepOff step = activityTimeSlice < totalTimeSlice ? StepOff::West : StepOff::None;
  if (p.energy < 100) {
    activityEnd(ActivityEndSpec().text("tired").step(step).loop(LoopEnd::Off).face("tired"));
    return;
  }
  if (p.hunger < 200) {
    activityEnd(ActivityEndSpec().text("hungry").step(step).loop(LoopEnd::Off).face("hungry"));
    return;
  }
  // Tested before the countdown, so the player is seated on the slice that begins with 4 left. The
  // seat is found relative to the avatar's tile, so seating again later would shift it once more.
  if (activityTimeSlice == 4 && tileMap) {
    placePlayerNow(tileMap->creatureTileY[0], tileMap->creatureTileX[0] + 1, NORTH, ANIMWORK);
    if (myProfile.soundOn) playSound("PlayGameSound");
    showActivityStatus("gPrivateNow");
  }
  activityTimeSlice -= 1;
  showActivityProgress();
  advanceTime(TIMESLICE);
  increaseMorale();
  deductEnergy();
  deductHunger();
  deductHygiene();
  if (activity != act || activityTimeSlice > 0) return;
  activityEnd(ActivityEndSpec().text("gPublicDone").step(StepOff::West).face("happy"));
}

// Runs slice after slice until energy reaches 200, then wakes the player and decides whether the
// wallet is gone.
void SVGainwright::runFaintedSlice() {
  Player& p = *myPlayer;
  // stopActivityNow sets the activity to 0 and the frame to -1, so both are put back or the faint
  // would end here.
  if (p.vehicleUsed != 0) {
    stopActivityNow();
    activityFrame = 0;
    activity = ACTFAINTED;
  }
  // Energy returns at the sleeping rate but HP does not heal. With endurance 50 that is 30 a
  // slice, so seven slices take 0 to 210 if nothing else changes it.
  if (p.energy < 200) {
    advanceTime(TIMESLICE);
    deductHunger();
    p.energy = std::min(1000, stored(p.energy + restGain(p)));
    drawNeedBar("energy", p.energy, 1000, false);
    writeActivityStatus("Zzzz....zzzz....");
    sleepLoop(*this, 8);
    return;
  }
  activityEnd(ActivityEndSpec().hideStop(false));
  // Out cold in a busy street, a wallet may walk off.
  const bool possible = p.randomEvent == 0 && p.economy >= 160 && p.moneyValue[0] > 10000 &&
                        isOneOf(p.building, {SVSTAR, SVOLD, SVPARK, SVMETRO});
  bool robbed = false;
  if (possible) {
    // With crime 100 and a random value of 0.5 the draw is 26. An attitude of 15 adds 20, giving
    // 46 and a theft; an attitude of 50 changes nothing, and 26 falls short of 45.
    int draw = static_cast<int>(runtime.random.next() * (p.crime / 2)) + 1;
    if (p.attitude <= 20)
      draw += 20;
    else if (p.attitude <= 40)
      draw += 10;
    else if (p.attitude > 80)
      draw -= 20;
    else if (p.attitude > 60)
      draw -= 10;
    robbed = draw >= 45;
  }
  tempString1.clear();
  if (robbed) {
    queryImmersion("walletEvent");
    // Leaves a single unit of money. Setting randomEvent blocks a second theft for as long as it
    // stays nonzero.
    p.moneyValue[0] = 1;
    p.randomEvent = 1;
  } else {
    queryUIText("fainted");
  }
  // Either branch has filled tempString1. Writing it after activityEnd lets this message and the
  // surprised face come last.
  writeActivityStatus(tempString1);
  showNeedFace("surprised");
  if (myProfile.soundOn) removeAnyLoopingSound();
}

}  // namespace sv

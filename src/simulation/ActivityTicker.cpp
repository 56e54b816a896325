// The once-a-second activity slice: one branch per family of activities, the
// common price of a quarter hour, the common end and the step off the
// furniture, and the two screens that borrow the same beat.
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/screens/PanelParts.h"
#include "platform/time/Tween.h"
#include "world/GettingUp.h"
#include "world/TileMap.h"

namespace sv {
namespace {

// Spends one beat on whatever the player is doing. runActivityTimeSlice hands it to a single
// handler chosen by the activity code, then clears leftovers if the activity ended and serves the
// credits or news panel. activityEnd zeroes the activity first and then works through its spec:
// text, step off, sound, face and new offers. The step off runs from stepOff, which picks a side,
// through stepOffBeside, which looks for a tile, to stepOffTo, which moves the player, creature 0
// of the tile map. Looked-up texts travel through the shared tempString1, so each must be used
// before the next query.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Work tasks are recognised purely by their place in the code set: an activity code numbered
// between these two counts as one, so a new code put inside the range becomes a work task too.
bool workTask(int act) { return inRange(act, ACTCLIENTMEETING, ACTSHOWMEETING); }

struct VoucherText {
  int promotion;
  const char* textID;
  const char* pictureID;
};

// One row per promotion code. voucherReveal scans the whole table without stopping, so if a code
// were repeated the last row would win; a code without a row is shown as no voucher.
constexpr VoucherText kVouchers[] = {
    {PROMOSFC, "voucherSFC", "vSFC"},
    {PROMOHYPERMART, "voucherHyper", "vHyper"},
    {PROMONIGHT, "voucherNight", "vNight"},
    {PROMOCLOTH, "voucherCloth", "vCloth"},
    {PROMOJEWELLERY, "voucherJewel", "vJewel"},
    {PROMOCINEMA, "voucherCinema", "vCinema"},
    {PROMOTHEATER, "voucherTheatre", "vTheatre"},
    {PROMOGYM, "voucherGym", "vGym"},
    {PROMOSPA, "voucherSpa", "vSpa"},
    {PROMODANCE, "voucherDance", "vDance"},
};

}  // namespace

void SVGainwright::runActivityTimeSlice() {
  // Copied because the handler may change activity; both the choice of branch and the cleanup
  // afterwards must go by the code the beat began with.
  const int act = activity;
  if (act == ACTSLEEP) {
    runSleepSlice();
  } else if (act == ACTNAP) {
    runNapSlice();
  } else if (isOneOf(act, {ACTWATCHTV, ACTREADBOOK, ACTPAINT})) {
    runLeisureSlice();
  } else if (isOneOf(act, {ACTEXERCISEFLOOR, ACTEXERCISEHOME, ACTGARDENING})) {
    runExerciseSlice();
  } else if (act == ACTSHOWERBATH || act == ACTWASHHAND) {
    runWashSlice();
  } else if (act == ACTPAYRENT) {
    runPayDueSlice(false);
  } else if (act == ACTPAYBILL) {
    runPayDueSlice(true);
  } else if (act == ACTRENTHOME) {
    runRentHomeSlice();
  } else if (act == ACTSETHOME) {
    runSetHomeSlice();
  } else if (act == ACTWAIT) {
    runWaitSlice();
  } else if (act == ACTRUMMAGETRASH) {
    runRummageSlice();
  } else if (act == ACTMUSHROOM) {
    runMushroomSlice();
  } else if (act == ACTREFUEL) {
    runRefuelSlice();
  } else if (act == ACTNOTICEBOARD) {
    runNoticeBoardSlice();
  } else if (act == ACTCLAIMVOUCHER) {
    runClaimVoucherSlice();
  } else if (inRange(act, ACTJERRYSCOO, ACTJERRYLUXURY)) {
    runJerryCanSlice();
  } else if (act == ACTLOTTERY) {
    runLotterySlice();
  } else if (act == ACTSELLTRANSPORT) {
    runSellTransportSlice();
  } else if (act == ACTPARTTIME) {
    runPartTimeSlice();
  } else if (workTask(act)) {
    runWorkTaskSlice();
  } else if (act == ACTCOLLECTPAY) {
    runCollectPaySlice();
  } else if (act == ACTAPPLYJOB) {
    runOfficeSlice();
  } else if (act == ACTAPPLYWORKVISA) {
    runOfficeSlice();
  } else if (act == ACTASKPROMOTION) {
    runOfficeSlice();
  } else if (act == ACTQUITJOB) {
    runQuitJobSlice();
  } else if (act == ACTATTENDCLASS) {
    runClassSlice();
  } else if (act == ACTPAYTUITION) {
    runPayTuitionSlice();
  } else if (act == ACTSOUPKITCHEN) {
    runSoupKitchenSlice();
  } else if (act == ACTPAYDAILYACCESS) {
    runDailyAccessSlice();
  } else if (isOneOf(act, {ACTEXERCISEGYM, ACTYOGASESSION, ACTDANCE, ACTMASSAGE})) {
    runClubSessionSlice();
  } else if (act == ACTFISHING) {
    runFishingSlice();
  } else if (isOneOf(act, {ACTPLAYGAMECAFE, ACTWATCHMOVIE, ACTWATCHSHOW})) {
    runVenueSlice();
  } else if (act == ACTPLAYGAMEPRIVATE || act == ACTPLAYGAMEHOME) {
    runPrivateGameSlice();
  } else if (act == ACTFAINTED) {
    runFaintedSlice();
  }
  // Anything else (the wait for a taxi among them) passes no time.

  // A rule of the clock that ended the activity from outside (a closing
  // building, starving) leaves nothing of it behind: no stop button on foot,
  // no paid ticket, no tour marker.
  if (act != 0 && activity == 0 && activityFrame == -1) {
    // The test above also holds when the handler itself finished through activityEnd, so a stop
    // button that its spec left alone can still be hidden here. A player in a vehicle keeps the
    // button.
    if (!myPlayer || myPlayer->vehicleUsed == 0) panel_parts::setVisible(dashboardPanel.get(), "stopButton", false);
    ticketPurchased = false;
    if (tempString4 == "checkingHouse") tempString4.clear();
  }

  if (panel == CREDITSPANEL)
    creditsPortraitCycle();
  else if (panel == NEWSPANEL)
    voucherReveal();
}

// The clock moves first, and that alone can end the activity, at a closing hour for instance.
// Nothing is checked here, so a caller with more to do must compare activity with its own copy
// afterwards.
void SVGainwright::sliceCost() {
  advanceTime(TIMESLICE);
  deductEnergy();
  deductHunger();
  deductHygiene();
}

void SVGainwright::writeActivityStatus(const std::string& text) {
  // With the stove panel up the line goes to the need status instead of the dashboard's text.
  if (panel == STOVEPANEL) {
    writeNeedStatus(text);
    return;
  }
  panel_parts::setText(dashboardPanel.get(), "statusText", text);
}

void SVGainwright::showActivityStatus(const std::string& textID, const std::string& suffix) {
  tempString1.clear();
  queryUIText(textID);
  writeActivityStatus(tempString1 + suffix);
}

void SVGainwright::activityEnd(const ActivityEndSpec& spec) {
  // Kept for the last test, since activity is zeroed at once. It has to be zeroed before the other
  // steps: offerAfterAction refuses to run while an activity is set.
  const int ended = activity;
  // 1.
  activityFrame = -1;
  activity = 0;
  // 2.
  if (spec.hidesStop) panel_parts::setVisible(dashboardPanel.get(), "stopButton", false);
  // 3.
  if (!spec.textID.empty()) showActivityStatus(spec.textID, spec.textSuffix);
  // 4.
  stepOff(spec.stepOff);
  // 5.
  switch (spec.loopEnd) {
    // The loop goes before the ambience is looked at, so the two do not overlap; with sound off
    // neither is touched.
    case LoopEnd::OffAmbience:
      if (myProfile.soundOn) {
        removeAnyLoopingSound();
        checkAmbience();
      }
      break;
    case LoopEnd::Off:
      if (myProfile.soundOn) removeAnyLoopingSound();
      break;
    case LoopEnd::AmbienceOnly:
      checkAmbience();
      break;
    case LoopEnd::None:
      break;
  }
  // 6.
  if (!spec.faceWord.empty()) showNeedFace(spec.faceWord);
  // 7.
  if (!spec.soundClass.empty() && myProfile.soundOn) playSound(spec.soundClass);
  if (spec.resetsCursor && frameBD[11]) showFrame(11, "pObstacle");
  // A work task broken off keeps the last finished task as the target, for its screen.
  if (!workTask(ended)) offerAfterAction();
}

void SVGainwright::offerAfterAction() {
  // What the cursor's tile offers now (the bin emptied, the notice taken, the
  // seat left), under the line that tells how the action went.
  if (panel != DASHBOARDPANEL || activity != 0) return;
  // Dropped before the new look-up, so that a path found before the action does not count for the
  // tile as it is now.
  pathPossible = false;
  findCursorAgain(true);
}

void SVGainwright::stepOff(StepOff variant) {
  if (!tileMap || variant == StepOff::None) return;
  TileMap& m = *tileMap;
  switch (variant) {
    case StepOff::West:
      // The four compass variants choose only where the search for a tile starts; the player goes
      // on facing the way they did.
      stepOffBeside(WEST, m.direction[0]);
      break;
    case StepOff::East:
      stepOffBeside(EAST, m.direction[0]);
      break;
    case StepOff::South:
      stepOffBeside(SOUTH, m.direction[0]);
      break;
    case StepOff::North:
      stepOffBeside(NORTH, m.direction[0]);
      break;
    case StepOff::Seat: {
      // The seat is read from the object layer under the player. Its direction serves twice, as
      // the side to rise towards and as the new facing: a south-facing seat puts the player to the
      // south of it, looking south.
      const int side =
          seatFacesSouth(TileMap::cellAt(m.tileMapLayer3, m.creatureTileY[0], m.creatureTileX[0])) ? SOUTH : NORTH;
      stepOffBeside(side, side);
      break;
    }
    case StepOff::PoseOnly:
      // The tile and the facing stay; only the pose goes back to its first standing frame.
      m.action[0] = 0;
      m.myCurrentFrame[0] = 0;
      break;
    case StepOff::None:
      break;
  }
}

void SVGainwright::stepOffBeside(int side, int facing) {
  if (!tileMap) return;
  TileMap& m = *tileMap;
  const int y = m.creatureTileY[0], x = m.creatureTileX[0];
  // Building codes below BBEACHRESORT use the outdoor walking rule. Without a player the indoor
  // rule applies.
  const bool outdoors = myPlayer && myPlayer->building < BBEACHRESORT;
  // Free floor only: the table in front of a seat, a wall or somebody is passed over for the next side.
  const GettingUpTile tile = gettingUpTile(y, x, side, [&](int ty, int tx) {
    const int floor = m.tileMapLayer1[ty][tx], wall = m.tileMapLayer2[ty][tx];
    const int object = m.tileMapLayer3[ty][tx], occupant = m.tileMapLayer4[ty][tx];
    return outdoors ? outdoorWalkable(floor, wall, object, occupant) : indoorWalkable(floor, wall, object, occupant);
  });
  if (tile.found) {
    stepOffTo(tile.y, tile.x, facing);
    return;
  }
  log::line("activity: no free tile beside (" + std::to_string(y) + ", " + std::to_string(x) +
            "); the player stands up in place");
  // Handing over the player's own tile still resets pose, facing and offsets. stepOffTo accepts a
  // tile occupied by PLAYERCREATURE, so standing up in place is not refused for that.
  stepOffTo(y, x, facing);
}

void SVGainwright::stepOffTo(int y, int x, int facing) {
  if (!tileMap) return;
  TileMap& m = *tileMap;
  const int oldY = m.creatureTileY[0], oldX = m.creatureTileX[0];
  // A step off the grid, into a wall or onto someone would lose the player or
  // hide them: they stand up where they are instead.
  const bool free = TileMap::onGrid(y, x) && m.tileMapLayer2[y][x] == 0 &&
                    (m.tileMapLayer4[y][x] == 0 || m.tileMapLayer4[y][x] == TileMap::PLAYERCREATURE);
  if (free) {
    // The old cell is emptied while the old position is still known, otherwise a second player
    // mark would stay behind on the map.
    TileMap::setCell(m.tileMapLayer4, oldY, oldX, 0);
    m.creatureTileY[0] = y;
    m.creatureTileX[0] = x;
  } else {
    log::line("activity: the step off to (" + std::to_string(y) + ", " + std::to_string(x) +
              ") is blocked; the player stands up in place");
  }
  m.direction[0] = facing;
  // Written on both paths, moved or blocked, so the occupant layer ends up agreeing with the
  // player's coordinates.
  TileMap::setCell(m.tileMapLayer4, m.creatureTileY[0], m.creatureTileX[0], TileMap::PLAYERCREATURE);
  m.action[0] = 0;
  m.myCurrentFrame[0] = 0;
  m.offsetY[0] = m.offsetX[0] = 0;
  m.alignAnchorTile("setup");
}

void SVGainwright::creditsPortraitCycle() {
  ++i;
  // Portraits change at counts 5, 10 and so on up to 55. Count 60 starts the round again with a
  // new cast and sends the roll back to its starting height.
  if (i % 5 == 0 && i < 60) showCreditsNPC();
  if (i < 60) return;
  i = 0;
  assignCreditsNPC();
  if (!creditsPanel) return;
  if (DisplayObject* roll = panel_parts::find(creditsPanel.get(), "creditsRoll")) {
    roll->y = 720;
    runtime.tweens.to(roll->shared_from_this(), TweenProperty::Y, -3200, 60000, Ease::Linear);
  }
}

void SVGainwright::voucherReveal() {
  ++newsCounter;
  // Starting from 0, the first two beats show the waiting text and the third reveals the result.
  // The counter is not reset here, so another reveal needs it put back first.
  if (newsCounter < 3) {
    tempString1.clear();
    queryImmersion("waitVoucherOK");
    panel_parts::setText(newsPanel.get(), "promotionText", tempString1);
    if (myProfile.soundOn) playSound("PageTurnSound");
    return;
  }
  activityFrame = -1;
  const int promotion = myPlayer ? myPlayer->promotion : 0;
  const VoucherText* voucher = nullptr;
  for (const VoucherText& v : kVouchers)
    if (v.promotion == promotion) voucher = &v;
  tempString1.clear();
  queryImmersion(voucher ? voucher->textID : "voucherNo");
  panel_parts::setText(newsPanel.get(), "promotionText", tempString1);
  // Without a matching row the refusal text is already up, and there is no picture to show.
  if (!voucher) {
    sayNo();
    return;
  }
  showFrame(1, voucher->pictureID);
  if (myProfile.soundOn) playSound("CorrectSound");
}

}  // namespace sv

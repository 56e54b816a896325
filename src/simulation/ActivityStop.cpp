// Breaking off whatever the player is doing: the stop button, Space, leaving
// the dashboard, or collapsing. The screens of work and class slide away, the
// avatar gets up from the furniture, a ridden vehicle is parked, and the
// ticker stops.
#include <memory>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "jobs/JobScreens.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/screens/PanelParts.h"
#include "world/TileMap.h"

namespace sv {
namespace {

using StepOff = SVGainwright::StepOff;

// Both ends are included.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Relies on the vehicle animations being numbered without a gap between these two; a new vehicle
// has to be placed inside the range.
bool vehiclePose(int action) { return inRange(action, ANIMSCOOTER, ANIMLUXCAR); }

// Where the player gets up after a work task.
StepOff workStep(int act) {
  // Tasks named in none of these tests end with a step to the west.
  if (isOneOf(act, {ACTINVOICE, ACTWRITEPROPOSAL, ACTRESEARCHCASE, ACTPHOTOSHOOTSESSION, ACTPHYSICALTRAINING}))
    return StepOff::South;
  if (act == ACTPSYCHIATRISTSESSION) return StepOff::North;
  if (act == ACTRUNAWAYSHOW || act == ACTCATWALKREHEARSAL) return StepOff::None;
  return StepOff::West;
}

// Each row holds the building and then the two coordinates, in the order stepOffTo takes them.
constexpr int kTourReturn[][3] = {{BFLATOLDA, 24, 23}, {BAPARTMENT, 24, 28}, {BCONDOMINIUM, 24, 18}};

}  // namespace

// Safe to call when nothing is going on, since activity 0 matches none of the special cases.
// Callers that want another activity, text or face must set it afterwards, as runFaintedSlice
// does.
void SVGainwright::stopActivityNow() {
  // 1.
  panel_parts::setVisible(dashboardPanel.get(), "stopButton", false);
  showActivityStatus("stopAct");
  // 2.
  if (myProfile.soundOn) removeAnyLoopingSound();
  checkAmbience();
  // 3.
  const int act = activity;
  Player* p = myPlayer.get();
  if (inRange(act, ACTCLIENTMEETING, ACTSHOWMEETING)) {
    // The flag drops at once, while the screen object stays until its slide has finished and the
    // callback removes it.
    workScheduleShown = false;
    workBreak = true;
    job_screens::slideOut(*this, &SVGainwright::workSchedule, [](SVGainwright& g) { g.removeWorkSchedule(); });
    stepOff(workStep(act));
  } else if (classScheduleShown) {
    // Lowering the flag here also tells runClassSlice that the screen is already on its way out.
    classScheduleShown = false;
    job_screens::slideOut(*this, &SVGainwright::classSchedule, [](SVGainwright& g) { g.removeClassSchedule(); });
    stepOff(StepOff::West);
  } else if (isOneOf(act, {ACTREADBOOK, ACTPLAYGAMECAFE, ACTPLAYGAMEPRIVATE, ACTPLAYGAMEHOME, ACTEXERCISEFLOOR,
                           ACTEXERCISEGYM, ACTEXERCISEHOME, ACTSLEEP, ACTMASSAGE, ACTWATCHMOVIE, ACTWATCHSHOW})) {
    // A game or a show not yet begun has no seat to leave.
    const bool seated = !isOneOf(act, {ACTPLAYGAMECAFE, ACTWATCHMOVIE, ACTWATCHSHOW}) || ticketPurchased;
    // The first slice takes the counter below its total, so an untouched counter means the player
    // has not sat down yet.
    const bool unstarted = isOneOf(act, {ACTPLAYGAMEPRIVATE, ACTPLAYGAMEHOME}) && activityTimeSlice >= totalTimeSlice;
    if (seated && !unstarted) stepOff(StepOff::West);
    ticketPurchased = false;
    if (act == ACTEXERCISEGYM && p && p->randomEvent == 0 && (p->strength < 80 || p->endurance < 80) &&
        p->moneyValue[0] >= 100000) {
      // The draw is 1 to 50. A raw 26 with attitude above 80 becomes 46 and brings the event; with
      // attitude 41 to 60 the raw draw itself must reach 45.
      int draw = static_cast<int>(runtime.random.next() * 50) + 1;
      if (p->attitude <= 20)
        draw -= 20;
      else if (p->attitude <= 40)
        draw -= 10;
      else if (p->attitude > 80)
        draw += 20;
      else if (p->attitude > 60)
        draw += 10;
      if (draw >= 45) {
        p->randomEvent = 1;
        if (dashboardPanel) dashboardPanel->visible = false;
        panel = DIALOGPANEL;
        NPCIDDialog = NPCRANDOM;
        activityFrame = -1;
        activity = 0;
        runDialogPanel("coachEvent");
      }
    }
  } else if (act == ACTYOGASESSION) {
    stepOff(StepOff::West);
    if (tileMap) tileMap->direction[0] = NORTH;
  } else if (act == ACTNAP) {
    stepOff(StepOff::Seat);
  } else if (act == ACTDANCE) {
    stepOff(StepOff::PoseOnly);
  } else if (act == ACTRENTHOME) {
    // Otherwise a later visit would be mistaken for a tour in progress.
    tempString4.clear();
    for (const auto& t : kTourReturn)
      if (p && t[0] == p->building && tileMap) stepOffTo(t[1], t[2], tileMap->direction[0]);
  } else if (act == ACTWAITBUS) {
    stepOff(p && (p->building == SVSTAR || p->building == SVOLD) ? StepOff::North : StepOff::South);
  }
  // 4.
  if (tileMap && vehiclePose(tileMap->action[0])) stopVehicle();
  // 5.
  activityFrame = -1;
  activity = 0;
  // Comes after the reset, and only when something was really stopped.
  if (act != 0) offerAfterAction();
}

}  // namespace sv

// The work schedule: the week's five tasks with their scores, today's start
// button, and while the task runs the skill bar and the bonus of the slice.
#include <array>
#include <string>

#include "engine/CodeSets.h"
#include "engine/LayoutRecords.h"
#include "engine/SVGainwright.h"
#include "jobs/CareerTables.h"
#include "jobs/JobScreens.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"

namespace sv {

namespace {

using job_screens::setText;
using job_screens::show;
using job_screens::shown;

// These two names tie the listeners added in showWorkSchedule to their removal in
// removeWorkSchedule, so both places have to use the same constant.
constexpr char kStart[] = "startWork";
constexpr char kBonus[] = "addWorkXP";

// Names the clip parts of one weekday row. The exception is titleID, which is the text record
// looked up to fill title.
struct DayRow {
  const char* title;
  const char* titleID;
  const char* work;
  const char* time;
  const char* length;
  const char* score;
  const char* button;
};
// Monday is index 0, so a day is looked up as day - 1. The same index serves jobSchedule and
// jobPerformance, and the frame slot is the index plus 2. Reordering the rows would mix up all
// three.
constexpr std::array<DayRow, 5> kDays{{
    {"mondayTitle", "mondayID", "monWorkText", "monTimeText", "monLengthText", "monScore", "monWorkButton"},
    {"tuesdayTitle", "tuesdayID", "tueWorkText", "tueTimeText", "tueLengthText", "tueScore", "tueWorkButton"},
    {"wednesdayTitle", "wednesdayID", "wedWorkText", "wedTimeText", "wedLengthText", "wedScore", "wedWorkButton"},
    {"thursdayTitle", "thursdayID", "thuWorkText", "thuTimeText", "thuLengthText", "thuScore", "thuWorkButton"},
    {"fridayTitle", "fridayID", "friWorkText", "friTimeText", "friLengthText", "friScore", "friWorkButton"},
}};

// Tasks that lose a point when workBreak is set. rateWorkPerformance names the seven elements by
// index, so a task added here counts only once it is added there too.
constexpr int kPenaltyTasks[] = {ACTPHOTOSHOOTSESSION, ACTRUNAWAYSHOW,     ACTCOURTSESSION,     ACTCLIENTMEETING,
                                 ACTACCOUNTMEETING,    ACTCREATIVEMEETING, ACTPRODUCTIONMEETING};

// A range test, so the work activity codes have to stay in one unbroken run from ACTCLIENTMEETING
// to ACTSHOWMEETING.
bool isWorkTask(int act) { return act >= ACTCLIENTMEETING && act <= ACTSHOWMEETING; }

// Prints whole hours only: 60 gives "1:00 hour", 150 gives "2:00 hours", and zero or less gives
// "0:00".
std::string lengthText(int minutes) {
  if (minutes <= 0) return "0:00";
  const int hours = minutes / 60;
  return std::to_string(hours) + ":00 " + (hours == 1 ? "hour" : "hours");
}

// Start hours are on the 24-hour clock and only the runway show is shown as an afternoon hour: a
// start of 19 reads "7:00 pm".
std::string startText(const career::Task& t) {
  if (t.work == WORKRUNAWAYSHOW) return std::to_string(t.start - 12) + ":00 pm";
  return std::to_string(t.start) + ":00 am";
}

bool isMeeting(int work) {
  return isOneOf(work, {WORKCLIENTMEETING, WORKACCOUNTMEETING, WORKCREATIVEMEETING, WORKPRODUCTIONMEETING,
                        WORKSUPPLIERMEETING, WORKRETAILMEETING, WORKSHOWMEETING});
}

// The models take their marks beside the player; a model not in today is not
// sent for. The show alone gets two spectators.
void lineUpRunway(SVGainwright& g, bool show) {
  g.moveNPC(NPCMODEL1, 6, 14, SOUTH);
  g.moveNPC(NPCMODEL2, 6, 15, SOUTH);
  g.moveNPC(NPCNAOMI, 6, 16, SOUTH);
  g.moveNPC(NPCCATWALK, 6, 11, SOUTH);
  if (!show) return;
  g.addNPC(NPCCUSTOMER7, 8, 12, EAST);
  g.addNPC(NPCCUSTOMER6, 8, 17, WEST);
}

}  // namespace

void SVGainwright::showWorkSchedule() {
  if (!myPlayer) return;
  const std::shared_ptr<DisplayObject> screen = runtime.screens.createClip("WorkSchedule");
  // Returning here leaves panel and workScheduleShown as they were, so input stays with the screen
  // that had it.
  if (!screen) {
    log::line("work: no WorkSchedule layout, the day's task waits");
    return;
  }
  const Player& p = *myPlayer;
  // 1-2.
  panel = WORKPANEL;
  workScheduleShown = true;
  workSchedule = screen;
  workSchedule->name = "workSchedule";
  job_screens::slideIn(*this, workSchedule);
  DisplayObject* s = workSchedule.get();
  // 3.
  for (const DayRow& d : kDays) {
    // queryJob leaves its answer in tempString1, which the next query overwrites. Each lookup
    // therefore has to be followed at once by the setText that uses it.
    queryJob(d.titleID);
    setText(s, d.title, tempString1);
  }
  show(s, "day", true);
  // 4.
  scoreRect = Rect{0, 0, 40, 40};
  scorePoint = Point{0, 0};
  // Slots 2 to 6 hold the score icons of Monday to Friday. They must exist before the
  // showWorkScore calls below, which skip the drawing when a day's slot is empty.
  for (int n = 0; n < 5; ++n)
    createFrameSlot(n + 2, 40, 40, job_screens::part(s, kDays[static_cast<std::size_t>(n)].score));
  // 5.
  job_screens::showDirectionPad(*this, false);
  // 6.
  for (std::size_t n = 0; n < 5; ++n) {
    const DayRow& d = kDays[n];
    // A schedule entry without a task gives null: its row then has blank work and time texts and a
    // length of "0:00".
    const career::Task* t = career::taskOf(p.jobSchedule[n]);
    if (t) {
      queryJob(t->nameID);
      setText(s, d.work, tempString1);
      setText(s, d.time, startText(*t));
      setText(s, d.length, lengthText(t->length));
    } else {
      setText(s, d.work, "");
      setText(s, d.time, "");
      setText(s, d.length, lengthText(0));
    }
    showWorkScore(static_cast<int>(n) + 1, p.jobPerformance[n]);
  }
  // 7.
  for (const DayRow& d : kDays) show(s, d.button, false);
  // Only today's button appears, and on a weekend none does. The button's visibility is also the
  // permission to start: startWorkNow and runWorkKeys both test it.
  if (p.day >= 1 && p.day <= 5) show(s, kDays[static_cast<std::size_t>(p.day - 1)].button, true);
  // 8.
  if (maxJobTime > 0) writePunchTime();
  // 9.
  queryJob("startJob");
  setText(s, "instructionText", tempString1);
  // 10-11.
  writeWorkSkill();
  // The bonuses start hidden, and addWorkXPNow pays nothing until one of them is showing.
  job_screens::hideBonuses(s);
  // 12.
  if (myProfile.soundOn) playSound("PageTurnSound");
  // 13.
  for (const DayRow& d : kDays) job_screens::onPress(*this, s, d.button, kStart, &SVGainwright::startWork);
  job_screens::wireBonuses(*this, s, kBonus, &SVGainwright::addWorkXP);
}

// Shows the skill that the player's present employer trains. Points run up to 1,000,000 and the
// bar takes a fraction, so 250,000 points fill a quarter of it. Without an employer the slider is
// hidden and the texts are emptied.
void SVGainwright::writeWorkSkill() {
  DisplayObject* s = workSchedule.get();
  const career::Employer* e = myPlayer ? career::employerOfJob(myPlayer->job) : nullptr;
  if (!s) return;
  if (!e) {
    job_screens::writeSkill(s, "", 0, "");
    show(s, "slider", false);
    return;
  }
  // Each employer record holds a pointer to the Player field it trains, so no switch over the
  // careers is needed.
  const std::int32_t points = (*myPlayer).*(e->skill);
  queryJob(e->skillLabel);
  show(s, "slider", true);
  job_screens::writeSkill(s, tempString1, points / 1000000.0, job_screens::skillValueText(points));
}

void SVGainwright::startWork(const PointerEvent&) { startWorkNow(); }

// The start button and the Enter key both end up here, so the conditions are checked here and not
// in the callers. A nonzero activity blocks a second start. With a start hour of 9, beginning at
// hour 9 is on time and at hour 10 is late, unless jobTime shows that the task was already under
// way.
void SVGainwright::startWorkNow() {
  DisplayObject* s = workSchedule.get();
  if (!s || !myPlayer || !workScheduleShown || activity != 0) return;
  Player& p = *myPlayer;
  if (p.day < 1 || p.day > 5 || !shown(s, "day") || !shown(s, kDays[static_cast<std::size_t>(p.day - 1)].button))
    return;
  const career::Task* t = career::taskOf(p.jobSchedule[static_cast<std::size_t>(p.day - 1)]);
  if (!t) return;
  // 1.
  queryJob("instJob");
  setText(dashboardPanel.get(), "statusText", tempString1);
  // 2-3. Only the hour counts, and a resumed task is never late.
  if (p.hour > t->start && p.jobTime == 0) lateWork = true;
  // 4.
  activityFrame = 0;
  // The activity code is the work code plus 100. isWorkTask, leaveWorkSpot and the rating compare
  // against these ACT codes, so the two sets have to keep that distance.
  activity = t->work + 100;
  // Remembered because the clock may pass midnight before the rating; removeWorkSchedule clears
  // it.
  workDay = p.day;
  // 5-6.
  showFrame(11, "pObstacle");
  show(dashboardPanel.get(), "stopButton", true);
  if (myProfile.soundOn) playSound("TypeSound");
  // 7.
  show(s, "day", false);
  // 8.
  const int y = targetTileY, x = targetTileX, w = t->work;
  // Desk, table and meeting places are counted from the target tile, row first; court, studio,
  // training and runway use fixed tiles. With the target at row 10, column 4, writing a proposal
  // puts the player at 10, 5, sewing at 11, 5 and reading at 9, 5 facing south. A task in none of
  // the branches leaves the player where they stand.
  if (isOneOf(w, {WORKWRITEPROPOSAL, WORKRESEARCHCASE, WORKINVOICE}))
    placePlayerNow(y, x + 1, NORTH, ANIMWORK);
  else if (isOneOf(w, {WORKSEWCLOTH, WORKPREPARECLOTH, WORKDESIGNCLOTH}))
    placePlayerNow(y + 1, x + 1, NORTH, ANIMWORK);
  else if (isOneOf(w, {WORKREADPROPOSAL, WORKPREPARECASE}))
    placePlayerNow(y - 1, x + 1, SOUTH, ANIMWORK);
  else if (isMeeting(w))
    placePlayerNow(y + 1, x, NORTH, ANIMWORK);
  else if (w == WORKPSYCHIATRISTSESSION)
    placePlayerNow(y + 2, x, NORTH, ANIMWAIT);
  else if (w == WORKCOURTSESSION)
    placePlayerNow(5, 36, NORTH, ANIMWORK);
  else if (w == WORKPHOTOSHOOTSESSION)
    placePlayerNow(6, 4, SOUTH, ANIMPOSE1);
  else if (w == WORKPHYSICALTRAINING)
    placePlayerNow(10, 5, SOUTH, ANIMDANCE1);
  else if (w == WORKRUNAWAYSHOW || w == WORKCATWALKREHEARSAL)
    placePlayerNow(6, 13, SOUTH, 0);
  if (w == WORKRUNAWAYSHOW || w == WORKCATWALKREHEARSAL) lineUpRunway(*this, w == WORKRUNAWAYSHOW);
}

void SVGainwright::addWorkXP(const PointerEvent&) { addWorkXPNow(); }

// Shared by the bonus buttons and the bonus keys. Hiding the bonuses at the end is what makes a
// second press in the same slice worth nothing.
void SVGainwright::addWorkXPNow() {
  DisplayObject* s = workSchedule.get();
  if (!s || !myPlayer) return;
  // One bonus a slice: nothing to take once the four are hidden.
  if (!job_screens::bonusShown(s)) return;
  Player& p = *myPlayer;
  if (const career::Employer* e = career::employerOfJob(p.job)) {
    // A player whose genetic value matches the employer's talent learns twice as fast. The sum is
    // capped: 999,800 points plus 500 stop at 1,000,000, a full bar.
    const int gain = p.genetic == e->talent ? 500 : 250;
    std::int32_t& skill = p.*(e->skill);
    skill = std::min<std::int32_t>(skill + gain, 1000000);
    job_screens::writeSkill(s, "XP +" + std::to_string(gain), skill / 1000000.0, job_screens::skillValueText(skill));
  }
  if (myProfile.soundOn) playSound("CorrectSound");
  job_screens::hideBonuses(s);
}

// Copies one icon from progressBD into the day's frame slot. The score itself is the index into
// the icon names, 0 to 5.
void SVGainwright::showWorkScore(int myDay, int myScore) {
  DisplayObject* s = workSchedule.get();
  if (!s || myDay < 1 || myDay > 5) return;
  // This comes before the score is checked, so the week is visible again even if no icon can be
  // drawn. After a task, which hid it in startWorkNow, this call brings it back.
  show(s, "day", true);
  static constexpr const char* kIcons[] = {"score0", "scoreE", "scoreD", "scoreC", "scoreB", "scoreA"};
  if (myScore < 0 || myScore > 5) return;
  const auto slot = static_cast<std::size_t>(myDay + 1);
  const pugi::xml_node record = findLayout(*this, kIcons[myScore], 0);
  if (!record || !progressBD || !frameBD[slot] || !placeOnRecord(record, scoreRect, "showWorkScore")) return;
  // The position comes from the layout record, but the copied size is held to the 40 by 40 of the
  // slot.
  scoreRect.w = scoreRect.h = 40;
  // Cleared first so that nothing of the day's earlier icon remains under the new one.
  frameBD[slot]->fill(0x00000000);
  frameBD[slot]->copyPixels(*progressBD, scoreRect, scorePoint);
}

// Scores the day, adds the score to the player's experience, and does both even when the schedule
// is not on screen. With the schedule up it also draws the icon and, at midnight with the task
// unfinished, ends the activity and slides the screen away.
void SVGainwright::rateWorkPerformance() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  // The day the running task was started is the day it scores, even when its
  // last slice has carried the clock past midnight.
  const int scored = isWorkTask(activity) && workDay >= 1 && workDay <= 5 ? workDay : p.day;
  if (scored < 1 || scored > 5) return;
  // 1.
  int score = p.jobTime == 0 ? 1 : p.jobTime >= maxJobTime ? 5 : 4;
  // A finished task starts from 5, a partly done one from 4 and an untouched one from 1. Half a
  // photo shoot begun late after a break gives 4 - 1 - 1 = 2. An untouched late day would fall to
  // 0 and is lifted back to 1.
  if (lateWork) --score;
  if (workBreak && isOneOf(activity, {kPenaltyTasks[0], kPenaltyTasks[1], kPenaltyTasks[2], kPenaltyTasks[3],
                                      kPenaltyTasks[4], kPenaltyTasks[5], kPenaltyTasks[6]}))
    --score;
  if (score <= 0) score = 1;
  p.jobPerformance[static_cast<std::size_t>(scored - 1)] = score;
  // 2.
  p.jobExperience += score;
  // 3.
  if (!workScheduleShown || !workSchedule) return;
  showWorkScore(scored, score);
  // With its button hidden, startWorkNow refuses to start the rated day again.
  show(workSchedule.get(), kDays[static_cast<std::size_t>(scored - 1)].button, false);
  // The shift ends at midnight as a break ends; a task done on the stroke of
  // midnight is ended as done by its caller.
  if (p.hour != 24 || p.jobTime >= maxJobTime) return;
  const int act = activity;
  leaveWorkSpot(act);
  activityFrame = -1;
  activity = 0;
  show(dashboardPanel.get(), "stopButton", false);
  queryJob("leaveOffice");
  setText(dashboardPanel.get(), "statusText", tempString1);
  showAvatarExpression("surprised");
  // If this is still set when one of the kPenaltyTasks is rated, that rating loses a point.
  workBreak = true;
  // Cleared before the slide, so that startWorkNow refuses the departing screen while it is still
  // there.
  workScheduleShown = false;
  if (myProfile.soundOn) removeAnyLoopingSound();
  job_screens::slideOut(*this, &SVGainwright::workSchedule, [](SVGainwright& g) { g.removeWorkSchedule(); });
}

// Steps the player off the place startWorkNow put them, in a direction that depends on the task.
// The two runway tasks take no step, and codes outside the work range are ignored. A new task
// needs a look at both functions.
void SVGainwright::leaveWorkSpot(int act) {
  if (isOneOf(act, {ACTINVOICE, ACTWRITEPROPOSAL, ACTRESEARCHCASE, ACTPHOTOSHOOTSESSION, ACTPHYSICALTRAINING}))
    stepOff(StepOff::South);
  else if (act == ACTPSYCHIATRISTSESSION)
    stepOff(StepOff::North);
  else if (act != ACTRUNAWAYSHOW && act != ACTCATWALKREHEARSAL && isWorkTask(act))
    stepOff(StepOff::West);
}

void SVGainwright::removeWorkSchedule() {
  // A bare pointer into workSchedule, used only for the unhooking that comes before takeDown. Keep
  // any new use of it above that call.
  DisplayObject* s = workSchedule.get();
  if (!s) return;
  // 1.
  for (int n = 2; n <= 6; ++n) removeFrameSlot(n);
  scoreRect = Rect{};
  scorePoint = Point{};
  // 2.
  for (const DayRow& d : kDays) job_screens::offPress(s, d.button, kStart);
  job_screens::unwireBonuses(s, kBonus);
  // 3.
  job_screens::takeDown(*this, &SVGainwright::workSchedule);
  workDay = 0;
  // 4.
  job_screens::showDirectionPad(*this, true);
  // 5. Input goes back only from this screen: another one opened meanwhile
  // keeps it. Under the window's close question this screen is the one a no
  // would give back: the dashboard takes its place there.
  const bool asked = closeQuestionUp();
  int& owner = asked ? closeReturnPanel : panel;
  // Kept as a value because owner is overwritten just below, while the pop-up test further down
  // still needs the old answer.
  const bool owned = owner == WORKPANEL;
  if (owned) {
    owner = DASHBOARDPANEL;
    if (asked)
      closeReturnFocus = dashboardPanel;
    else if (dashboardPanel)
      runtime.stage->setFocus(dashboardPanel.get());
  }
  // 6. Nothing pops up over a screen opened meanwhile.
  if (!owned || !myPlayer || myPlayer->jobTime < maxJobTime) return;
  Player& p = *myPlayer;
  const int task = asked ? closeReturnTarget : currentTarget;
  // Stays null for tasks that have no dialogue of their own.
  const char* cue = nullptr;
  if (isOneOf(task, {ACTWRITEPROPOSAL, ACTREADPROPOSAL, ACTINVOICE}))
    cue = "joeEvent";
  else if (isOneOf(task, {ACTRESEARCHCASE, ACTPREPARECASE}))
    cue = "alonsoEvent";
  else if (task == ACTPHOTOSHOOTSESSION)
    cue = "jamieEvent";
  if (p.gender == 2 && p.cloth == 2 && p.randomEvent == 0) {
    // If next() runs from 0 up to but not including 1, the roll is 1 to 50 and has to reach 45
    // after the shift. Attitude up to 20 then succeeds on 26 of 50 rolls, 21 to 40 on 16, and 41
    // to 60 on 6. Above 60 the best roll is 40, so the event cannot happen.
    int roll = static_cast<int>(runtime.random.next() * 50) + 1;
    if (p.attitude <= 20)
      roll += 20;
    else if (p.attitude <= 40)
      roll += 10;
    else if (p.attitude > 80)
      roll -= 20;
    else if (p.attitude > 60)
      roll -= 10;
    if (roll >= 45) {
      // A winning roll on a task without a cue opens nothing, and the happy face below is skipped
      // as well.
      if (!cue) return;
      // The test above asks for 0, so no further event is rolled while this stays set.
      p.randomEvent = 1;
      if (dashboardPanel) dashboardPanel->visible = false;
      panel = DIALOGPANEL;
      NPCIDDialog = NPCRANDOM;
      runDialogPanel(cue);
      return;
    }
  }
  showAvatarExpression("happy");
}

// Has two ways out: a running task is handed to stopActivityNow, while a schedule still waiting
// for its start just slides away. Either way nothing happens once workScheduleShown is off.
void SVGainwright::leaveWorkSchedule() {
  if (!workSchedule || !workScheduleShown) return;
  if (isWorkTask(activity)) {
    stopActivityNow();
    return;
  }
  // Waiting for the task: the player may walk away before starting it.
  workScheduleShown = false;
  queryUIText("stopAct");
  setText(dashboardPanel.get(), "statusText", tempString1);
  job_screens::slideOut(*this, &SVGainwright::workSchedule, [](SVGainwright& g) { g.removeWorkSchedule(); });
}

// Space leaves or stops, Enter starts today's task, and other keys are offered to the bonuses.
// Space is handled before the null check because it can stop an activity when no schedule is up.
void SVGainwright::runWorkKeys(int code) {
  DisplayObject* s = workSchedule.get();
  if (code == key::Space) {
    if (s && workScheduleShown && !isWorkTask(activity))
      leaveWorkSchedule();
    else
      stopActivityNow();
    return;
  }
  if (!s || !myPlayer) return;
  if (code != key::Enter) {
    job_screens::bonusKey(*this, s, code, &SVGainwright::addWorkXPNow);
    return;
  }
  // The day range has to be tested first: on day 0 or 6 the lookup in kDays would run outside the
  // array.
  if (myPlayer->day >= 1 && myPlayer->day <= 5 && shown(s, "day") &&
      shown(s, kDays[static_cast<std::size_t>(myPlayer->day - 1)].button))
    startWorkNow();
}

}  // namespace sv

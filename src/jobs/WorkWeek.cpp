// The week of tasks, the pay by the quarter hour and the lines that show it.
#include <string>

#include "engine/SVGainwright.h"
#include "jobs/CareerTables.h"
#include "jobs/JobScreens.h"
#include "platform/screens/PanelParts.h"

namespace sv {

// Loads the length of today's task into maxJobTime and its start hour into j. On a weekend, or
// without a task, both keep their former values, so a caller should check the day before relying
// on them.
void SVGainwright::setMaxJobTime() {
  if (!myPlayer) return;
  const Player& p = *myPlayer;
  if (p.day < 1 || p.day > 5) return;
  if (const career::Task* t = career::taskOf(p.jobSchedule[static_cast<std::size_t>(p.day - 1)])) {
    maxJobTime = t->length;
    j = t->start;
  }
}

// Copies the job's standard week into the player's schedule. A job without a week keeps the old
// tasks, but the five scores are cleared in either case.
void SVGainwright::assignWorkSchedule() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  if (const int* week = career::weekOf(p.job))
    for (std::size_t d = 0; d < 5; ++d) p.jobSchedule[d] = week[d];
  p.jobPerformance.fill(0);
}

// The pay depends on the activity running at the moment of the call, so call it before activity is
// reset.
void SVGainwright::increaseDuePay() {
  if (!myPlayer) return;
  myPlayer->duePay += career::slicePay(myPlayer->job, activity);
}

void SVGainwright::writePunchTime() {
  if (!myPlayer) return;
  job_screens::showShare(*this, myPlayer->jobTime, maxJobTime);
}

void SVGainwright::writeJobTitlePay() {
  if (!myPlayer) return;
  const int job = myPlayer->job;
  if (panel == STATISTICPANEL) {
    if (job < 0 || job > 20) return;
    const career::Rung* r = career::rungOf(job);
    queryJournal(r ? r->titleID : "jNo", 0);
    panel_parts::setText(statisticPanel.get(), "jobText", tempString1);
  } else if (panel == MAPPANEL) {
    if (job < 0 || job > 20) return;
    // Job 0 keeps this at zero; otherwise the sum follows the player's own five tasks.
    std::int64_t sum = 0;
    if (job != 0) {
      std::array<int, 5> week{};
      for (std::size_t d = 0; d < 5; ++d) week[d] = myPlayer->jobSchedule[d];
      sum = career::weekPay(job, week.data());
    }
    panel_parts::setText(mapPanel.get(), "monthlyRentText", "$" + dollarText(sum));
  }
}

void SVGainwright::showJobExperience() {
  if (!myPlayer) return;
  const int xp = myPlayer->jobExperience;
  const career::Rung* r = career::rungOf(myPlayer->job);
  int percent = 0;
  if (r) {
    // Each rung asks for more experience: 100% is reached at 50, 100, 200 and 400 points. At 50
    // points the rungs show 100, 50, 25 and 12, as the division drops the fraction. The figure is
    // not capped at 100.
    if (r->rung == 1)
      percent = xp * 2;
    else if (r->rung == 2)
      percent = xp;
    else if (r->rung == 3)
      percent = xp / 2;
    else
      percent = xp / 4;
  }
  panel_parts::setText(mapPanel.get(), "xpText", std::to_string(xp) + "(" + std::to_string(percent) + "%)");
}

// Returns true only when a payment was made; no school, no debt or too little money gives false.
bool SVGainwright::payTuition() {
  if (!myPlayer) return false;
  Player& p = *myPlayer;
  const career::School* s = career::schoolAt(p.building);
  if (!s) return false;
  // A reference to the player's own field, so setting it to 0 below clears the debt. The money has
  // to be deducted before that.
  std::int64_t& due = p.*(s->due);
  if (due == 0) return false;
  if (p.moneyValue[0] < due) {
    queryUIText("poorPayTut");
    panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
    showAvatarExpression("disappointed");
    return false;
  }
  // Placed after the money check, so a refused payment costs neither time nor energy.
  advanceTime(TIMESLICE);
  p.moneyValue[0] -= due;
  due = 0;
  deductHunger();
  deductEnergy();
  deductHygiene();
  queryUIText("pTuitionAct");
  panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
  if (myProfile.soundOn) playSound("MoneySound");
  return true;
}

}  // namespace sv

// The class schedule of a school: its five classes by period, the current
// one's start button, and while the class runs the skill bar and the bonus.
#include <array>
#include <string>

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

constexpr char kStart[] = "startClass";
constexpr char kBonus[] = "addClassXP";
constexpr std::array<const char*, 5> kPeriods{"8:00 am to 10:59 am", "11:00 am to 1:59 pm", "2:00 pm to 4:59 pm",
                                              "5:00 pm to 7:59 pm", "8:00 pm to 10:59 pm"};

std::string numbered(const char* stem, int n, const char* tail) { return stem + std::to_string(n) + tail; }

}  // namespace

void SVGainwright::showClassSchedule() {
  if (!myPlayer) return;
  const career::School* school = career::schoolAt(myPlayer->building);
  if (!school) {
    log::line("class: not in a school, no class schedule");
    return;
  }
  const std::shared_ptr<DisplayObject> screen = runtime.screens.createClip("ClassSchedule");
  if (!screen) {
    log::line("class: no ClassSchedule layout");
    return;
  }
  const Player& p = *myPlayer;
  // 1-2.
  panel = SCHOOLPANEL;
  classCounter = 0;
  classScheduleShown = true;
  classSchedule = screen;
  classSchedule->name = "classSchedule";
  job_screens::slideIn(*this, classSchedule, true);
  DisplayObject* s = classSchedule.get();
  show(s, "day", true);
  // 3.
  for (int n = 1; n <= 5; ++n) {
    queryJob(school->classes[n - 1].nameID);
    setText(s, numbered("class", n, "Text"), tempString1);
  }
  // 4.
  const int period = career::classPeriod(p.hour);
  classID = period ? school->classes[period - 1].code : 0;
  // 5.
  for (int n = 1; n <= 5; ++n) {
    setText(s, numbered("class", n, "TimeText"), kPeriods[static_cast<std::size_t>(n - 1)]);
    setText(s, numbered("class", n, "LengthText"), "3:00 hours");
    show(s, numbered("class", n, "Button"), n == period);
  }
  // 6.
  queryJob("startClass");
  setText(s, "instructionText", tempString1);
  // 7.
  writeClassSkill();
  // 8-9.
  classTime = period ? 60 * ((p.hour - 8) % 3) + 15 * (p.minute / 15) : 0;
  job_screens::showShare(*this, classTime, career::kClassMinutes);
  // 10.
  job_screens::showDirectionPad(*this, false);
  show(dashboardPanel.get(), "stopButton", true);
  job_screens::hideBonuses(s);
  // 11.
  if (myProfile.soundOn) playSound("PageTurnSound");
  // 12.
  for (int n = 1; n <= 5; ++n)
    job_screens::onPress(*this, s, numbered("class", n, "Button"), kStart, &SVGainwright::startClass);
  job_screens::wireBonuses(*this, s, kBonus, &SVGainwright::addClassXP);
}

void SVGainwright::writeClassSkill() {
  DisplayObject* s = classSchedule.get();
  if (!s || !myPlayer) return;
  const career::SchoolClass* c = career::classOf(classID);
  if (!c) {
    job_screens::writeSkill(s, "", 0, "");
    return;
  }
  const std::int32_t value = (*myPlayer).*(c->raises);
  queryJob(c->skillID);
  if (c->attribute)
    job_screens::writeSkill(s, tempString1, value / 100.0, std::to_string(value));
  else
    job_screens::writeSkill(s, tempString1, value / 1000000.0, job_screens::skillValueText(value));
}

void SVGainwright::startClass(const PointerEvent&) {
  if (classScheduleShown) startClassNow();
}

void SVGainwright::startClassNow() {
  DisplayObject* s = classSchedule.get();
  if (!s || !myPlayer || !classScheduleShown || activity != 0 || !shown(s, "day")) return;
  Player& p = *myPlayer;
  const career::School* school = career::schoolAt(p.building);
  const career::SchoolClass* c = career::classOf(classID);
  if (!school || !c) {
    // Outside the class periods nothing is taught: say so and charge nothing.
    queryJob("noClassNow");
    setText(dashboardPanel.get(), "statusText", tempString1);
    sayNo();
    return;
  }
  // 1.
  queryJob("instJob");
  setText(dashboardPanel.get(), "statusText", tempString1);
  // 2.
  p.*(school->due) += school->fee;
  // 3.
  activity = ACTATTENDCLASS;
  activityFrame = 0;
  // 4.
  showFrame(11, "pObstacle");
  show(dashboardPanel.get(), "stopButton", true);
  if (myProfile.soundOn) playSound("TypeSound");
  // 5.
  show(s, "day", false);
  // 6.
  placePlayerNow(c->seatY, c->seatX, NORTH, ANIMWORK);
}

void SVGainwright::addClassXP(const PointerEvent&) { addClassXPNow(); }

void SVGainwright::addClassXPNow() {
  DisplayObject* s = classSchedule.get();
  if (!s || !myPlayer) return;
  if (!job_screens::bonusShown(s)) return;
  Player& p = *myPlayer;
  // 1.
  classCounter += 15;
  if (const career::SchoolClass* c = career::classOf(classID)) {
    std::int32_t& value = p.*(c->raises);
    if (!c->attribute) {
      // 2.
      const double base = c->talent != 0 && p.genetic == c->talent ? 2000.0 : 1000.0;
      const int gain = static_cast<int>(base * (p.intelligence / 100.0));
      value = std::min<std::int32_t>(value + gain, 1000000);
      writeClassSkill();
      setText(s, "skillTitle", "XP +" + std::to_string(gain));
    } else if (classCounter >= 120) {
      // 3.
      classCounter = 0;
      value = std::min<std::int32_t>(value + 1, 100);
      const std::string title = job_screens::textOf(s, "skillTitle");
      writeClassSkill();
      setText(s, "skillTitle", title);
    }
  }
  // 4.
  if (myProfile.soundOn) playSound("CorrectSound");
  job_screens::hideBonuses(s);
}

void SVGainwright::removeClassSchedule() {
  DisplayObject* s = classSchedule.get();
  if (!s) return;
  // 1.
  for (int n = 1; n <= 5; ++n) job_screens::offPress(s, numbered("class", n, "Button"), kStart);
  job_screens::unwireBonuses(s, kBonus);
  // 2.
  job_screens::takeDown(*this, &SVGainwright::classSchedule);
  // 3.
  job_screens::showDirectionPad(*this, true);
  // 4. Only a class screen that still owns input hands it back.
  if (panel == SCHOOLPANEL) {
    panel = DASHBOARDPANEL;
    if (dashboardPanel) runtime.stage->setFocus(dashboardPanel.get());
  }
}

void SVGainwright::runClassKeys(int code) {
  if (code == key::Space) {
    stopActivityNow();
    return;
  }
  DisplayObject* s = classSchedule.get();
  if (!s) return;
  if (code != key::Enter) {
    job_screens::bonusKey(*this, s, code, &SVGainwright::addClassXPNow);
    return;
  }
  if (shown(s, "day") && classScheduleShown) startClassNow();
}

}  // namespace sv

/*
 * Builds a running game for the career tests: the journal and job lists are parsed, the dashboard
 * is put on stage, and the player gets fixed visa, intelligence and talent values. The tests then
 * drive the game through key events or scripted clicks and read the result back from the display
 * tree, where the text and visibility checks both rest on one search by name.
 */
#pragma once
// The dashboard fixture with the job and journal lists the career screens read.
#include <sstream>
#include <string>

#include "../interaction/DashboardFixture.h"
#include "platform/display/Keys.h"
#include "platform/text/TextField.h"

namespace sv::jobs_test {

class JobsTest : public dashboard_test::DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    g().parseDataList(readAsset("xml/Journal.xml"), g().journalList, g().totalJournal, "xml/Journal.xml");
    g().parseDataList(readAsset("xml/Job.xml"), g().jobList, g().totalJob, "xml/Job.xml");
    runtime_->stage->addChild(g().dashboardPanel);
    g().panel = DASHBOARDPANEL;
    player().workVisa = 2;
    player().intelligence = 50;
    player().genetic = 1;
  }

  SVGainwright& g() { return *game_; }

  // The answer comes back through the game's shared tempString1. Clearing it first keeps an
  // earlier text from passing as the answer, and the call destroys whatever a test had left there.
  std::string jobText(const std::string& id) {
    g().tempString1.clear();
    g().queryJob(id);
    return g().tempString1;
  }
  void pressKey(int code) {
    KeyEvent e;
    e.keyCode = code;
    g().runKeyboardUI(e);
  }
  bool press(DisplayObject* screen, const std::string& path) {
    double x = 0, y = 0;
    if (!screen || !runner_->centreOf(screen->name + "." + path, x, y)) return false;
    std::istringstream script("click " + std::to_string(static_cast<int>(x)) + " " +
                              std::to_string(static_cast<int>(y)));
    return runner_->runScript(script);
  }
  // Depth first, and the first match wins, so a name used twice in a tree yields one clip.
  static DisplayObject* find(DisplayObject* holder, const std::string& name) {
    if (!holder) return nullptr;
    if (DisplayObject* d = holder->findChild(name)) return d;
    for (int n = 0; n < holder->numChildren(); ++n)
      if (DisplayObject* deeper = find(holder->childAt(n), name)) return deeper;
    return nullptr;
  }
  static std::string textIn(DisplayObject* screen, const std::string& name) {
    auto* field = dynamic_cast<TextField*>(find(screen, name));
    return field ? field->text() : "<no " + name + ">";
  }
  // A missing clip counts as hidden, and a hidden parent is not noticed.
  static bool shownIn(DisplayObject* screen, const std::string& name) {
    DisplayObject* d = find(screen, name);
    return d && d->visible;
  }
  // Today's task at the office, started from the schedule.
  void employ(int job) {
    player().job = job;
    g().assignWorkSchedule();
  }
};

}  // namespace sv::jobs_test

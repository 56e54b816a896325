/*
 * Drives the journal with keys and clicks and reads back the words on its screens. SetUp loads the
 * three text lists and a known player before the dashboard is wired; a test then adjusts the
 * player, opens the journal and compares a field on the open screen with the shipped text of an
 * ID. Screens slide in and take no input until they land, so time has to be run after each change
 * of screen.
 */
#pragma once
// The journal over the dashboard fixture: the real layouts and text lists,
// opened from the dashboard as the player would.
#include <string>
#include <tuple>

#include "../interaction/DashboardFixture.h"
#include "platform/display/Keys.h"
#include "platform/screens/PanelParts.h"

namespace sv::journal_test {

class JournalTest : public dashboard_test::DashboardTest {
 public:
  // The shipped text of an ID; a missing one fails the test that reads it.
  std::string journalText(const std::string& id) { return shipped(game_->journalList, id); }
  std::string characterText(const std::string& id) { return shipped(game_->characterList, id); }
  std::string immersionText(const std::string& id) { return shipped(game_->immersionList, id); }

 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    for (const auto& [file, doc, total] :
         {std::tuple{"xml/Journal.xml", &game_->journalList, &game_->totalJournal},
          std::tuple{"xml/Character.xml", &game_->characterList, &game_->totalCharacter},
          std::tuple{"xml/Immersion.xml", &game_->immersionList, &game_->totalImmersion}})
      game_->parseDataList(readAsset(file), *doc, *total, file);
    game_->animationBD = runtime_->screens.bitmap("Animation");
    player().playerName = "Ada";
    player().genetic = 2;
    player().strength = 60;
    player().agility = 65;
    player().rating = 1;
    player().attitude = 50;
    player().workVisa = 2;
    // With the trend report held, the checklist moves past its getTrend row.
    player().documentID[DOCTREND - 1] = 1;
    openAndWire();
  }

  void key(int code) {
    runtime_->stage->keyDown(code);
    runtime_->stage->keyUp(code);
  }
  // The journal as the dashboard opens it, its slide ended.
  void openJournal() {
    key(key::Tab);
    runMs(700);
  }
  // Returns the journal panel that exists, or null once the journal is closed.
  DisplayObject* screen() {
    for (DisplayObject* clip :
         {game_->checkListPanel.get(), game_->relationshipPanel.get(), game_->statisticPanel.get(),
          game_->skillPanel.get(), game_->newsPanel.get(), game_->documentPanel.get(), game_->helpPanel.get()})
      if (clip) return clip;
    return nullptr;
  }
  // A missing screen or field gives a marked string instead of a crash, so the failed comparison
  // tells what was absent.
  std::string shown(const std::string& name) {
    DisplayObject* clip = screen();
    if (!clip) return "<no screen>";
    auto* field = dynamic_cast<TextField*>(panel_parts::find(clip, name));
    return field ? field->text() : "<no " + name + ">";
  }
  void clickOn(const std::string& name) {
    DisplayObject* part = panel_parts::find(screen(), name);
    ASSERT_NE(part, nullptr) << name;
    const Rect b = part->bounds();
    double x = b.x + b.w / 2.0, y = b.y + b.h / 2.0;
    // Bounds are local to the part, so the offsets of all its parents are added to reach stage
    // coordinates. A 40 by 20 part at the origin of a clip at (100, 50) is clicked at (120, 60).
    for (const DisplayObject* o = part; o && o != runtime_->stage.get(); o = o->parent()) {
      x += o->x;
      y += o->y;
    }
    runtime_->stage->pointerDown(x, y);
    runtime_->stage->pointerUp(x, y);
  }

 private:
  // The list must be loaded, as the pointer is followed unchecked. The first entry with the ID
  // wins.
  static std::string shipped(const std::unique_ptr<pugi::xml_document>& list, const std::string& id) {
    for (pugi::xml_node n : list->first_child().children())
      if (id == n.child_value("ID")) return n.child_value("text");
    ADD_FAILURE() << "no text " << id;
    return "<missing " + id + ">";
  }
};

}  // namespace sv::journal_test

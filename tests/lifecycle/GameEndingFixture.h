#pragma once
// The real start-up to the main menu, then a game on the dashboard that ends:
// the shipped ending screen and texts, the recorded sounds and ways to press
// the ending's close button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "MainMenuFixture.h"

namespace sv::ending_test {

namespace fs = std::filesystem;

// A text of the shipped LongText.xml, read straight from the file.
inline std::string shippedLongText(const std::string& id) {
  pugi::xml_document doc;
  const std::string path = std::string(SOLVANE_ASSETS) + "/xml/LongText.xml";
  if (!doc.load_file(path.c_str())) return "<no LongText.xml>";
  for (const pugi::xml_node& ui : doc.document_element().children("UI"))
    if (id == ui.child_value("ID")) return ui.child_value("text");
  return "<no " + id + ">";
}

class GameEndingTest : public menu_test::MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    const fs::path screens = fs::path(SOLVANE_TEST_DATA) / ".." / ".." / "assets" / "screens";
    fs::copy_file(screens / "GameEndingPanel.xml", assets_ / "screens" / "GameEndingPanel.xml",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(SOLVANE_ASSETS) / "png" / "GameEndingBD.png", assets_ / "png" / "GameEndingBD.png",
                  fs::copy_options::overwrite_existing);
  }

  // A game under way on the dashboard with the new-game holdings and skills,
  // and its dashboard taken down as every caller of the ending does.
  void playUntilTheEnd() {
    bootToMenu();
    game_->removeMainMenuPanel();
    Player& p = *game_->myPlayer;
    p.HP = 500;
    p.energy = 1000;  // awake as a new game is: the partner's call would knock a spent player out
    p.moneyType.fill(0);
    p.moneyValue.fill(0);
    p.moneyType[0] = ITEMCASH;
    p.moneyValue[0] = 50000;
    p.moneyType[1] = ITEMBANKACCOUNT;
    p.moneyValue[1] = 10000;
    for (auto* sp : {&p.unarmedSP, &p.meleeSP, &p.markmanshipSP, &p.cookingSP, &p.fishingSP, &p.tradeSP}) *sp = 300000;
    game_->runDashboardPanel();
    ASSERT_TRUE(game_->gameRunning);
    game_->removeDashboardPanel();
    sound().clearEvents();
  }

  void end(const std::string& cause) { game_->runGameEndingPanel(cause); }

  DisplayObject* ending(const char* child) const {
    return game_->gameEndingPanel ? game_->gameEndingPanel->findChild(child) : nullptr;
  }

  std::string endingText(const char* child) const {
    auto* field = dynamic_cast<TextField*>(ending(child));
    return field ? field->text() : "<no " + std::string(child) + ">";
  }

  void clickClose() {
    double x = 0, y = 0;
    ASSERT_TRUE(runner_->centreOf("gameEndingPanel.closeButton", x, y));
    runtime_->stage->pointerDown(x, y);
    runtime_->stage->pointerUp(x, y);
  }

  int endingPanels() const {
    int count = 0;
    for (int n = 0; n < runtime_->stage->numChildren(); ++n)
      if (runtime_->stage->childAt(n)->name == "gameEndingPanel") ++count;
    return count;
  }

  HeadlessSound& sound() { return *sound_; }

  int events(SoundEvent::Kind kind, const std::string& className) {
    int n = 0;
    for (const SoundEvent& e : sound().events())
      if (e.kind == kind && e.className == className) ++n;
    return n;
  }
};

}  // namespace sv::ending_test

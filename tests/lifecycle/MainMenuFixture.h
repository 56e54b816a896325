#pragma once
// The real start-up run to the main menu on a virtual clock, with the shipped
// data lists, screens and the menu's pictures, and ways to press its keys,
// point at and click its buttons.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/LoadChainFixture.h"
#include "platform/display/Keys.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::menu_test {

namespace fs = std::filesystem;

inline const std::array<const char*, 8> kButtonNames{"startGameButton", "resumeGameButton",  "loadGameButton",
                                                     "saveGameButton",  "achievementButton", "creditsButton",
                                                     "optionButton",    "exitButton"};

// A text of the shipped Job.xml, read straight from the file.
inline std::string shippedJobText(const std::string& id) {
  pugi::xml_document doc;
  const std::string path = std::string(SOLVANE_ASSETS) + "/xml/Job.xml";
  if (!doc.load_file(path.c_str())) return "<no Job.xml>";
  for (const pugi::xml_node& ui : doc.document_element().children("UI"))
    if (id == ui.child_value("ID")) return ui.child_value("text");
  return "<no " + id + ">";
}

class MainMenuTest : public startup_test::LoadChainTest {
 protected:
  void SetUp() override {
    LoadChainTest::SetUp();
    copyShippedLists();
    fs::create_directories(assets_ / "png");
    for (const char* png : {"AdBD.png", "MainMenuBD.png"})
      fs::copy_file(fs::path(SOLVANE_ASSETS) / "png" / png, assets_ / "png" / png,
                    fs::copy_options::overwrite_existing);
  }

  // Frames for `ms` of virtual time.
  void runMs(int ms) {
    for (int n = 0; n <= ms * 60 / 1000; ++n) frame();
  }

  // Start-up to the first menu, slid in and ready.
  void bootToMenu() {
    runToMovie();
    ASSERT_TRUE(runToMenu());
    runMs(600);
  }

  // The menu opened again as a caller would open it over the given game.
  void reopenMenu(bool running, int hp, int endings = 0) {
    game_->removeMainMenuPanel();
    game_->gameRunning = running;
    game_->myPlayer->HP = hp;
    game_->gameEndingCounter = endings;
    game_->runMainMenuPanel();
    runMs(600);
  }

  // A game under way on the dashboard, paused with Home.
  void pauseFromDashboard() {
    game_->removeMainMenuPanel();
    game_->myPlayer->HP = 500;
    game_->runDashboardPanel();
    ASSERT_EQ(game_->panel, DASHBOARDPANEL);
    game_->runKeyboardUI(KeyEvent{KeyEventType::Down, key::Home});
    runMs(600);
  }

  DisplayObject* button(int n) const {
    return game_->mainMenuPanel ? game_->mainMenuPanel->findChild(kButtonNames[static_cast<std::size_t>(n - 1)])
                                : nullptr;
  }

  std::vector<int> visibleButtons() const {
    std::vector<int> shown;
    for (int n = 1; n <= 8; ++n)
      if (button(n) && button(n)->visible) shown.push_back(n);
    return shown;
  }

  std::vector<int> litButtons() const {
    std::vector<int> lit;
    for (int n = 1; n <= 8; ++n) {
      if (!button(n)) continue;
      const ColorTransform& ct = button(n)->colorTransform();
      if (ct.redOffset == 50 && ct.greenOffset == 50 && ct.blueOffset == 50) lit.push_back(n);
    }
    return lit;
  }

  void key(int code) {
    runtime_->stage->keyDown(code);
    runtime_->stage->keyUp(code);
  }

  bool centre(int n, double& x, double& y) const {
    return runner_->centreOf(std::string("mainMenuPanel.") + kButtonNames[static_cast<std::size_t>(n - 1)], x, y);
  }

  void click(int n) {
    double x = 0, y = 0;
    ASSERT_TRUE(centre(n, x, y)) << "button " << n;
    runtime_->stage->pointerDown(x, y);
    runtime_->stage->pointerUp(x, y);
  }

  void pointAt(int n) {
    double x = 0, y = 0;
    ASSERT_TRUE(centre(n, x, y)) << "button " << n;
    runtime_->stage->pointerMove(x, y);
  }

  double canvasY() const { return game_->tileMap->canvasBitmap->y; }

  std::string textOf(const char* child) const {
    auto* field = dynamic_cast<TextField*>(game_->mainMenuPanel->findChild(child));
    return field ? field->text() : "<no " + std::string(child) + ">";
  }
};

}  // namespace sv::menu_test

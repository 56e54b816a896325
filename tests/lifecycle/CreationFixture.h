#pragma once
// The menu fixture with the creation, disclaimer and intro screens, the port's
// maps, the dashboard and every built picture, so a new game can be played
// from the menu's button into the port.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "MainMenuFixture.h"
#include "platform/text/TextField.h"

namespace sv::creation_test {

namespace fs = std::filesystem;

// A text of a shipped list, read straight from the file.
inline std::string shippedText(const std::string& file, const std::string& id) {
  pugi::xml_document doc;
  const std::string path = std::string(SOLVANE_ASSETS) + "/xml/" + file;
  if (!doc.load_file(path.c_str())) return "<no " + file + ">";
  for (const pugi::xml_node& ui : doc.document_element().children("UI"))
    if (id == ui.child_value("ID")) return ui.child_value("text");
  return "<no " + id + ">";
}

class CreationTest : public menu_test::MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    const fs::path screens = fs::path(SOLVANE_TEST_DATA) / ".." / ".." / "assets" / "screens";
    for (const char* file : {"CharacterPanel.xml", "DisclaimerPanel.xml", "IntroPanel.xml", "DashboardPanel.xml",
                             "ExpressionPanel.xml", "ConfirmPanel.xml"})
      fs::copy_file(screens / file, assets_ / "screens" / file, fs::copy_options::overwrite_existing);
    // Pictures and maps are read only: links are enough.
    for (const char* folder : {"png", "tmx"}) {
      fs::create_directories(assets_ / folder);
      for (const auto& entry : fs::directory_iterator(fs::path(SOLVANE_ASSETS) / folder)) {
        const fs::path link = assets_ / folder / entry.path().filename();
        if (!fs::exists(link)) fs::create_symlink(entry.path(), link);
      }
    }
  }

  // The menu's new-game button pressed by key, the creation screen opened.
  void openCreation() {
    bootToMenu();
    key(key::Enter);
    ASSERT_EQ(game_->panel, CHARACTERPANEL);
    ASSERT_TRUE(game_->characterPanel);
  }

  DisplayObject* creationChild(const std::string& path) const {
    return game_->characterPanel ? game_->characterPanel->findPath(path) : nullptr;
  }

  std::string creationText(const std::string& child) const {
    auto* field = dynamic_cast<TextField*>(creationChild(child));
    return field ? field->text() : "<no " + child + ">";
  }

  EditableTextField* nameField() const { return dynamic_cast<EditableTextField*>(creationChild("nameText")); }

  int barWidth(const std::string& bar) const {
    auto* slider = dynamic_cast<Shape*>(creationChild(bar + ".slider"));
    return slider ? slider->width : -1;
  }

  void clickAt(const std::string& dottedPath) {
    double x = 0, y = 0;
    ASSERT_TRUE(runner_->centreOf(dottedPath, x, y)) << dottedPath;
    runtime_->stage->pointerDown(x, y);
    runtime_->stage->pointerUp(x, y);
  }

  // Enter on creation and then on the disclaimer: the intro begins.
  void confirmToIntro() {
    key(key::Enter);
    ASSERT_EQ(game_->panel, DISCLAIMPANEL);
    key(key::Enter);
    ASSERT_TRUE(game_->introPanel);
  }

  // From the menu's new game (or creation, when open) through every screen
  // into play; over a running game the question is answered yes.
  void playIntoThePort() {
    if (game_->panel == MAINMENUPANEL) key(key::Enter);
    if (game_->panel == CONFIRMPANEL) {
      runMs(600);
      key(key::Enter);
    }
    ASSERT_EQ(game_->panel, CHARACTERPANEL);
    confirmToIntro();
    runMs(21200);
    ASSERT_FALSE(game_->introPanel);
    for (int n = 0; n < 300 && !(game_->panel == DASHBOARDPANEL && game_->dashboardWired); ++n) frame();
    ASSERT_EQ(game_->panel, DASHBOARDPANEL);
  }
};

}  // namespace sv::creation_test

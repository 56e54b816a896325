#pragma once
// The main menu over every built layout and picture, with ways to open the
// achievements, options and credits screens and to press their parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MainMenuFixture.h"
#include "platform/sound/Sound.h"
#include "platform/text/TextField.h"

namespace sv::menu_screens_test {

namespace fs = std::filesystem;

class MenuScreensTest : public menu_test::MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    const fs::path built(SOLVANE_ASSETS);
    for (const char* folder : {"screens", "web"})
      fs::copy(built / folder, assets_ / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& entry : fs::directory_iterator(built / "png"))
      if (!fs::exists(assets_ / "png" / entry.path().filename()))
        fs::create_symlink(entry.path(), assets_ / "png" / entry.path().filename());
  }

  // The menu up as it is over a running game.
  void menuOverAGame(int character = 1) {
    bootToMenu();
    game_->myPlayer->character = character;
    reopenMenu(true, 100);
  }

  // Whole seconds at the stage's frame rate: the game's second is that many frames.
  void runSeconds(double s) { runner_->step(static_cast<int>(s * runtime_->stage->frameRate() + 0.5)); }

  void clickAt(const std::string& dottedPath) {
    double x = 0, y = 0;
    ASSERT_TRUE(runner_->centreOf(dottedPath, x, y)) << dottedPath;
    runtime_->stage->pointerDown(x, y);
    runtime_->stage->pointerUp(x, y);
  }

  static std::string textIn(const std::shared_ptr<DisplayObject>& screen, const std::string& name) {
    if (!screen) return "<no screen>";
    auto* field = dynamic_cast<TextField*>(findIn(*screen, name));
    return field ? field->text() : "<no " + name + ">";
  }

  static DisplayObject* findIn(const DisplayObject& holder, const std::string& name) {
    if (DisplayObject* direct = holder.findChild(name)) return direct;
    for (int n = 0; n < holder.numChildren(); ++n)
      if (DisplayObject* deeper = findIn(*holder.childAt(n), name)) return deeper;
    return nullptr;
  }

  int played(const std::string& className) const { return sound_->count(className); }
};

}  // namespace sv::menu_screens_test

// The whole game started over a copy of the built assets with one shipped
// file cut short, as a broken download or a failing disk leaves it: the game
// still reaches its menu, and the menu says the files are damaged and should
// be reinstalled, in the words of UIText.xml or, with that file itself
// damaged, in the built-in ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/text/TextField.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

constexpr char kBuiltIn[] =
    "Some of the game's files are damaged, so parts of the harbour may look wrong or go missing. Reinstall the game "
    "to put it right.";

std::string shippedUIText(const std::string& id) {
  pugi::xml_document doc;
  if (!doc.load_file((fs::path(SOLVANE_ASSETS) / "xml" / "UIText.xml").c_str())) return "<no UIText.xml>";
  for (const pugi::xml_node& ui : doc.document_element().children("UI"))
    if (id == ui.child_value("ID")) return ui.child_value("text");
  return "<no " + id + ">";
}

// The built assets linked into `dir`, but for `damaged` (below the assets
// folder), copied with only its first half.
void assetsWithDamagedFile(const fs::path& dir, const std::string& damaged) {
  const fs::path built(SOLVANE_ASSETS);
  const fs::path folder = fs::path(damaged).parent_path();
  fs::create_directories(dir);
  for (const auto& top : fs::directory_iterator(built)) {
    const fs::path name = top.path().filename();
    if (damaged.empty() || name != folder) {
      fs::create_symlink(top.path(), dir / name);
      continue;
    }
    fs::create_directories(dir / name);
    for (const auto& entry : fs::directory_iterator(top.path()))
      if (entry.path().filename() != fs::path(damaged).filename())
        fs::create_symlink(entry.path(), dir / name / entry.path().filename());
  }
  if (damaged.empty()) return;
  std::ifstream in(built / damaged, std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(whole.size(), 16u) << damaged;
  std::ofstream(dir / damaged, std::ios::binary) << whole.substr(0, whole.size() / 2);
}

struct DamageCase {
  const char* name;
  std::string file;  // below the assets folder; empty: nothing damaged
  bool newGame;      // the file is first read by a new game, which falls back to the menu
  const char* shown;  // "ui": the line of UIText.xml, "builtin", or nullptr for none
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFiles : public ::testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    log::setQuiet(true);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// The line on the menu, wherever the menu put it, or nullptr.
const TextField* noticeOn(const SVGainwright& game, const Stage& stage) {
  const DisplayObject* found = game.mainMenuPanel ? game.mainMenuPanel->findChild("damagedText") : nullptr;
  if (!found) found = stage.findChild("damagedNotice");
  const auto* field = dynamic_cast<const TextField*>(found);
  for (const DisplayObject* o = field; o; o = o->parent())
    if (!o->visible) return nullptr;
  return field && field->parent() ? field : nullptr;
}

TEST_P(DamagedFiles, TheMenuSaysSoOnceTheGameIsUp) {
  const DamageCase& c = GetParam();
  const fs::path assets = dir_ / "assets";
  assetsWithDamagedFile(assets, c.file);
  testing_support::HeadlessGame headless((dir_ / "data").string(), 3, assets.string());
  const auto game = headless.game();
  ASSERT_TRUE(game);
  auto stepUntil = [&](auto done, int frames) {
    for (int n = 0; n < frames && !done(); ++n) headless.runner->step(1);
    return done();
  };
  ASSERT_TRUE(stepUntil([&] { return game->panel == MAINMENUPANEL; }, 3000));
  // The sheets of the world behind the menu are still on their way.
  headless.runner->step(120);
  if (c.newGame) {
    // New game, through creation and the disclaimer, into the port.
    headless.runtime->stage->keyDown(key::Enter);
    headless.runtime->stage->keyUp(key::Enter);
    ASSERT_TRUE(stepUntil([&] { return game->panel == CHARACTERPANEL; }, 600));
    for (int n = 0; n < 30 && game->panel != MAINMENUPANEL; ++n) {
      headless.runtime->stage->keyDown(key::Enter);
      headless.runtime->stage->keyUp(key::Enter);
      headless.runner->step(60);
    }
    ASSERT_TRUE(stepUntil([&] { return game->panel == MAINMENUPANEL; }, 600)) << "panel " << game->panel;
    headless.runner->step(60);
  }
  // For a person to look at: $SOLVANE_SHOTS when set, else the test's folder.
  const char* shots = std::getenv("SOLVANE_SHOTS");
  headless.runner->screenshot(((shots ? fs::path(shots) : dir_) / ("damaged-" + std::string(c.name) + ".png")).string());
  const TextField* notice = noticeOn(*game, *headless.runtime->stage);
  if (!c.shown) {
    EXPECT_EQ(notice, nullptr) << notice->text();
    EXPECT_TRUE(headless.runtime->damagedFiles.files().empty()) << headless.runtime->damagedFiles.files().front();
    return;
  }
  EXPECT_EQ(headless.runtime->damagedFiles.files(), std::vector<std::string>{c.file});
  ASSERT_NE(notice, nullptr) << "no word of " << c.file << " on the menu";
  EXPECT_EQ(notice->text(), std::string(c.shown) == "ui" ? shippedUIText("damagedFiles") : kBuiltIn);
  EXPECT_LE(notice->textHeight(), notice->height) << notice->text();
  EXPECT_LE(notice->textWidth(), notice->width) << notice->text();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFiles,
    ::testing::Values(DamageCase{"NothingDamagedSaysNothing", "", false, nullptr},
                      DamageCase{"ADataList", "xml/Item.xml", false, "ui"},
                      DamageCase{"TheListOfTheMenusOwnWords", "xml/UIText.xml", false, "builtin"},
                      DamageCase{"TheInterfaceSheet", "png/Animation.png", false, "ui"},
                      DamageCase{"APeopleSheet", "png/NPC3.png", false, "ui"},
                      DamageCase{"AScreenLayout", "screens/DashboardPanel.xml", false, "ui"},
                      DamageCase{"TheMenusOwnLayout", "screens/MainMenuPanel.xml", false, "ui"},
                      DamageCase{"TheMapOfTheFirstArea", "tmx/SVPortDay.tmx", true, "ui"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv

// The whole game started over a copy of the built assets with one shipped
// file cut short, emptied, overwritten with garbage or gone, as a broken
// download or a failing disk leaves it: the game still reaches its menu, and
// the menu says the files are damaged and should be reinstalled, in the words
// of UIText.xml or, with that file itself damaged, in the built-in ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "dialog/Dialog.h"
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

enum class Damage { Truncated, Empty, Garbage, Missing, FarTooLarge };

// The built assets linked into `dir`, but for `damaged` (below the assets
// folder), written as `how` leaves it.
void assetsWithDamagedFile(const fs::path& dir, const std::string& damaged, Damage how) {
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
  switch (how) {
    case Damage::Truncated:
      std::ofstream(dir / damaged, std::ios::binary) << whole.substr(0, whole.size() / 2);
      break;
    case Damage::Empty:
      std::ofstream(dir / damaged, std::ios::binary).flush();
      break;
    case Damage::Garbage: {
      std::string noise(whole.size(), '\0');
      for (std::size_t n = 0; n < noise.size(); ++n) noise[n] = static_cast<char>((n * 151 + 7) % 251);
      std::ofstream(dir / damaged, std::ios::binary) << noise;
      break;
    }
    case Damage::Missing:
      break;
    case Damage::FarTooLarge:
      // The file as shipped, run on to 256 MiB (sparse, so it takes no disk):
      // far past anything the build makes, which is then not read whole.
      std::ofstream(dir / damaged, std::ios::binary) << whole;
      fs::resize_file(dir / damaged, std::uintmax_t{256} << 20);
      break;
  }
}

// Where the damaged file is first read.
enum class Reach {
  Menu,          // on the way to the first menu
  NewGameFails,  // by a new game, which falls back to the menu
  NewGameOpens,  // by a new game, which reaches the dashboard; Home then opens the menu
  NewGameTalks,  // as NewGameOpens, with a talk in the port through its menu before Home
};

struct DamageCase {
  std::string name;
  std::string file;  // below the assets folder; empty: nothing damaged
  Damage how;
  Reach reach;
  const char* shown;  // "ui": the line of UIText.xml, "builtin", or nullptr for none
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Every kind of shipped file the game reads, each damaged in every way.
std::vector<DamageCase> damageCases() {
  struct Shipped {
    const char* name;
    const char* file;
    Reach reach;
    const char* shown;
  };
  const Shipped shipped[] = {
      {"ADataList", "xml/Item.xml", Reach::Menu, "ui"},
      {"TheListOfTheMenusOwnWords", "xml/UIText.xml", Reach::Menu, "builtin"},
      {"TheInterfaceSheet", "png/Animation.png", Reach::Menu, "ui"},
      {"APeopleSheet", "png/NPC3.png", Reach::Menu, "ui"},
      {"AScreenLayout", "screens/DashboardPanel.xml", Reach::Menu, "ui"},
      {"TheMenusOwnLayout", "screens/MainMenuPanel.xml", Reach::Menu, "ui"},
      {"TheMenusSound", "sounds/PageTurnSound.wav", Reach::Menu, "ui"},
      {"TheMapOfTheFirstArea", "tmx/SVPortDay.tmx", Reach::NewGameFails, "ui"},
      {"TheTopicList", "xml/Topic.xml", Reach::NewGameTalks, "ui"},
      {"TheFirstCallsDialogFile", "xml/Investigate.xml", Reach::NewGameOpens, "ui"},
  };
  const std::pair<const char*, Damage> damages[] = {{"CutShort", Damage::Truncated},
                                                    {"Empty", Damage::Empty},
                                                    {"Garbage", Damage::Garbage},
                                                    {"Missing", Damage::Missing}};
  std::vector<DamageCase> cases{
      {"NothingDamagedSaysNothing", "", Damage::Truncated, Reach::Menu, nullptr},
      {"NothingDamagedInANewGameSaysNothing", "", Damage::Truncated, Reach::NewGameTalks, nullptr}};
  for (const Shipped& s : shipped)
    for (const auto& [how, damage] : damages)
      cases.push_back({std::string(s.name) + how, s.file, damage, s.reach, s.shown});
  cases.push_back({"TheMenusSoundFarTooLarge", "sounds/PageTurnSound.wav", Damage::FarTooLarge, Reach::Menu, "ui"});
  cases.push_back(
      {"TheFirstCallsDialogFileFarTooLarge", "xml/Investigate.xml", Damage::FarTooLarge, Reach::NewGameOpens, "ui"});
  return cases;
}

class DamagedFiles : public ::testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    log::setQuiet(true);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// A talk, started as the finder starts it when Enter is pressed on someone
// (the port holds nobody to talk to at the start), then played with keys: the
// lines read with Space, and at the subject menu, its last title (the way
// out) chosen with Right and Enter. Every talk that reaches its menu can be
// left that way, and no label shows half of itself.
void talkThroughItsMenu(testing_support::HeadlessGame& headless, SVGainwright& game) {
  const auto press = [&](int code) {
    headless.runtime->stage->keyDown(code);
    headless.runtime->stage->keyUp(code);
  };
  int menus = 0;
  for (int talk = 0; talk < 4 && menus == 0; ++talk) {
    game.currentTarget = 10000 + NPCRUDOLFO;
    game.runConversationOutcome();
    for (int n = 0; n < 300 && game.dialogPanel && !game.dialogPanel->running(); ++n) headless.runner->step(1);
    ASSERT_TRUE(game.dialogPanel) << "no talk opened";
    for (int n = 0; n < 60 * 60 && game.dialogPanel; ++n) {
      Dialog& d = *game.dialogPanel;
      if (d.running() && n % 20 == 19) {
        const std::string label = d.NPCPerceptionText->text();
        EXPECT_TRUE(label.empty() || label.find('(') != std::string::npos) << "half a label: \"" << label << "\"";
        if (d.dialogSubjectPanel->visible) {
          ++menus;
          // The last title shown is the way out (Goodbye ends every row).
          int shown = 0;
          for (int t = 1; t <= 8; ++t) {
            const DisplayObject* title = d.dialogSubjectPanel->findChild("title" + std::to_string(t));
            const auto* text = title ? dynamic_cast<const TextField*>(title->findChild("titleText")) : nullptr;
            if (text && !text->text().empty()) shown = t;
          }
          ASSERT_GT(shown, 0) << "a menu with nothing to choose";
          for (int t = 1; t < shown; ++t) press(key::Right);
          press(key::Enter);
        } else {
          press(key::Space);
        }
      }
      headless.runner->step(1);
    }
    ASSERT_FALSE(game.dialogPanel) << "the talk could not be left";
    for (int n = 0; n < 120 && game.panel != DASHBOARDPANEL; ++n) headless.runner->step(1);
    ASSERT_EQ(game.panel, DASHBOARDPANEL);
  }
  EXPECT_GT(menus, 0) << "no talk reached its menu";
}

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
  assetsWithDamagedFile(assets, c.file, c.how);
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
  const auto press = [&](int code) {
    headless.runtime->stage->keyDown(code);
    headless.runtime->stage->keyUp(code);
  };
  if (c.reach == Reach::NewGameFails) {
    // New game, through creation and the disclaimer, into the port.
    press(key::Enter);
    ASSERT_TRUE(stepUntil([&] { return game->panel == CHARACTERPANEL; }, 600));
    for (int n = 0; n < 30 && game->panel != MAINMENUPANEL; ++n) {
      press(key::Enter);
      headless.runner->step(60);
    }
    ASSERT_TRUE(stepUntil([&] { return game->panel == MAINMENUPANEL; }, 600)) << "panel " << game->panel;
    headless.runner->step(60);
  } else if (c.reach == Reach::NewGameOpens || c.reach == Reach::NewGameTalks) {
    // New game, through creation, the partner's call (read line by line, its
    // menu answered with Enter) and the help, to the dashboard; Home pauses.
    press(key::Enter);
    for (int n = 0; n < 60 * 60 && !(game->panel == DASHBOARDPANEL && game->dashboardWired); ++n) {
      if ((game->panel == CHARACTERPANEL || game->panel == DISCLAIMPANEL) && n % 60 == 59) press(key::Enter);
      if (game->panel == DIALOGPANEL && n % 20 == 19) press(n % 40 == 39 ? key::Enter : key::Space);
      if (game->panel == HELPPANEL && n % 30 == 29) press(key::Space);
      headless.runner->step(1);
    }
    ASSERT_EQ(game->panel, DASHBOARDPANEL);
    if (c.reach == Reach::NewGameTalks) {
      ASSERT_NO_FATAL_FAILURE(talkThroughItsMenu(headless, *game));
    }
    press(key::Home);
    ASSERT_TRUE(stepUntil([&] { return game->panel == MAINMENUPANEL; }, 600)) << "panel " << game->panel;
    headless.runner->step(60);
  }
  // For a person to look at: $SOLVANE_SHOTS when set, else the test's folder.
  const char* shots = std::getenv("SOLVANE_SHOTS");
  headless.runner->screenshot(((shots ? fs::path(shots) : dir_) / ("damaged-" + c.name + ".png")).string());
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

INSTANTIATE_TEST_SUITE_P(Table, DamagedFiles, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace sv

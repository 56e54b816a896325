// Every layout of assets/screens opened as the game opens it, in a real game
// over the built assets: the start-up screens as start-up shows them, the
// rest from play by the keys or the screen's own entry. Each opened clip must
// hold every child the code reaches by name on that screen (the names the
// content audit reads in the sources). A layout in the folder that this table
// does not open fails the test, so a new screen comes with its opening. And
// every control the opened screen shows takes a press in its middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "app/Program.h"
#include "audit/Audit.h"
#include "dialog/Dialog.h"
#include "engine/SVGainwright.h"
#include "lifecycle/ConfirmRequests.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv::layouts_test {
namespace {

namespace fs = std::filesystem;

class Played;
using Opener = std::function<DisplayObject*(Played&)>;

struct Opening {
  const char* layout;  // the class, assets/screens/<layout>.xml
  const char* how;
  Opener open;
};

void PrintTo(const Opening& o, std::ostream* os) { *os << o.layout << " (" << o.how << ")"; }

// A game over the built assets, with the ways into its screens.
class Played : public ::testing::Test {
 public:
  void SetUp() override {
    dir_ = testing_support::freshTestFolder();
    log::setQuiet(std::getenv("SV_TEST_LOG") == nullptr);
    headless_ = std::make_unique<testing_support::HeadlessGame>((dir_ / "data").string(), 29);
    runtime_ = headless_->runtime.get();
    runner_ = headless_->runner.get();
    game_ = headless_->game();
  }
  void TearDown() override {
    game_.reset();
    headless_.reset();
    fs::remove_all(dir_);
  }

  SVGainwright& g() { return *game_; }
  Player& player() { return *game_->myPlayer; }

  void frame() {
    runtime_->loader.waitIdle();
    runner_->step(1);
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) frame();
  }
  template <class Done>
  bool until(Done done, int limit = 3000) {
    for (int n = 0; n < limit && !done(); ++n) frame();
    return done();
  }
  void key(int code) {
    runtime_->stage->keyDown(code);
    frame();
    runtime_->stage->keyUp(code);
  }

  // Start-up to the first menu, slid in.
  DisplayObject* toMenu() {
    if (!until([&] { return g().panel == MAINMENUPANEL && g().mainMenuPanel; })) return nullptr;
    frames(60);
    return g().mainMenuPanel.get();
  }
  // The menu's new game, then Enter on the creation screen's figure.
  DisplayObject* toCharacter() {
    if (!toMenu()) return nullptr;
    key(key::Enter);
    until([&] { return g().characterPanel != nullptr; }, 600);
    frames(60);
    return g().characterPanel.get();
  }
  DisplayObject* toDisclaimer() {
    if (!toCharacter()) return nullptr;
    key(key::Enter);
    until([&] { return g().disclaimerPanel != nullptr; }, 600);
    frames(60);
    return g().disclaimerPanel.get();
  }
  DisplayObject* toIntro() {
    if (!toDisclaimer()) return nullptr;
    key(key::Enter);
    until([&] { return g().introPanel != nullptr; }, 600);
    return g().introPanel.get();
  }
  // The intro runs into the partner's first call.
  Dialog* toCall() {
    if (!toIntro()) return nullptr;
    until([&] { return g().dialogPanel != nullptr; }, 6000);
    frames(30);
    return g().dialogPanel.get();
  }
  // A new game in play on the dashboard in the port, the first call counted as made.
  bool toPlay() {
    if (!toMenu()) return false;
    g().removeMainMenuPanel();
    player().character = player().gender = player().cloth = 1;
    g().tileMap->loadAvatarBitmap();
    g().nextIntro5();
    player().dialogHook = 997;
    if (!until([&] { return g().panel == DASHBOARDPANEL && g().dashboardWired; }, 1500)) return false;
    player().moneyType[1] = ITEMGAINWRIGHT;
    frames(30);
    return true;
  }
  // From play, Home: the menu over the running game.
  bool toPausedMenu() {
    if (!toPlay()) return false;
    key(key::Home);
    frames(60);
    return g().panel == MAINMENUPANEL;
  }
  // A screen the interaction rows open with the dashboard taken down first.
  DisplayObject* overPlay(const std::function<void()>& open, std::shared_ptr<DisplayObject> SVGainwright::*holder,
                          int settle = 60) {
    if (!toPlay()) return nullptr;
    open();
    frames(settle);
    return (g().*holder).get();
  }

  const DisplayObject* runtime_stage() const { return runtime_->stage.get(); }

 protected:
  fs::path dir_;
  std::unique_ptr<testing_support::HeadlessGame> headless_;
  Runtime* runtime_ = nullptr;
  HeadlessRunner* runner_ = nullptr;
  std::shared_ptr<SVGainwright> game_;
};

class Opened : public Played, public ::testing::WithParamInterface<Opening> {};

using G = SVGainwright;

const std::vector<Opening>& openings() {
  static const std::vector<Opening> table = {
      // Start-up, as it shows them.
      {"Preloader", "startGame: the first frames", [](Played& t) { return t.g().preloader.get(); }},
      {"Tallowmere", "start-up once preloading ends",
       [](Played& t) {
         t.until([&] { return t.g().tallowmere != nullptr; });
         return t.g().tallowmere.get();
       }},
      {"MainMenuPanel", "start-up after the logo", [](Played& t) { return t.toMenu(); }},
      {"CharacterPanel", "the menu's Enter on new game", [](Played& t) { return t.toCharacter(); }},
      {"DisclaimerPanel", "Enter on the creation screen", [](Played& t) { return t.toDisclaimer(); }},
      {"IntroPanel", "Enter on the disclaimer", [](Played& t) { return t.toIntro(); }},
      {"Dialog", "the intro's end: the partner's first call",
       [](Played& t) -> DisplayObject* {
         Dialog* d = t.toCall();
         return d ? d->clip.get() : nullptr;
       }},
      {"VisionPanel", "the first call's opening line",
       [](Played& t) -> DisplayObject* {
         Dialog* d = t.toCall();
         return d ? d->visionPanel.lock().get() : nullptr;
       }},
      {"DashboardPanel", "a new game in play",
       [](Played& t) { return t.toPlay() ? t.g().dashboardPanel.get() : nullptr; }},
      // The main menu's screens, over a running game.
      {"LoadGamePanel", "the menu's load button",
       [](Played& t) -> DisplayObject* {
         if (!t.toPausedMenu()) return nullptr;
         t.g().showLoadGameNow();
         t.frames(60);
         return t.g().loadGamePanel.get();
       }},
      {"SaveGamePanel", "the menu's save button",
       [](Played& t) -> DisplayObject* {
         if (!t.toPausedMenu()) return nullptr;
         t.g().showSaveGameNow();
         t.frames(60);
         return t.g().saveGamePanel.get();
       }},
      {"AchievementPanel", "the menu's achievements button",
       [](Played& t) -> DisplayObject* {
         if (!t.toPausedMenu()) return nullptr;
         t.g().showAchievementNow();
         t.frames(60);
         return t.g().achievementPanel.get();
       }},
      {"CreditsPanel", "the menu's credits button",
       [](Played& t) -> DisplayObject* {
         if (!t.toPausedMenu()) return nullptr;
         t.g().removeMainMenuPanel();
         t.g().showCreditsNow();
         t.frames(60);
         return t.g().creditsPanel.get();
       }},
      {"OptionPanel", "the menu's options button",
       [](Played& t) -> DisplayObject* {
         if (!t.toPausedMenu()) return nullptr;
         t.g().showOptionNow();
         t.frames(60);
         return t.g().optionPanel.get();
       }},
      // Play's own screens, by the dashboard's keys.
      {"CheckListPanel", "Tab on the dashboard",
       [](Played& t) -> DisplayObject* {
         if (!t.toPlay()) return nullptr;
         t.key(key::Tab);
         t.frames(60);
         return t.g().checkListPanel.get();
       }},
      {"AssetPanel", "Backspace on the dashboard",
       [](Played& t) -> DisplayObject* {
         if (!t.toPlay()) return nullptr;
         t.key(key::Backspace);
         t.frames(60);
         return t.g().assetPanel.get();
       }},
      {"MapPanel", "End on the dashboard",
       [](Played& t) -> DisplayObject* {
         if (!t.toPlay()) return nullptr;
         t.key(key::End);
         t.frames(60);
         return t.g().mapPanel.get();
       }},
      {"CityMapPanel", "End on the map screen",
       [](Played& t) -> DisplayObject* {
         if (!t.toPlay()) return nullptr;
         t.key(key::End);
         t.frames(60);
         t.key(key::End);
         t.frames(60);
         return t.g().cityMapPanel.get();
       }},
      // Screens the interaction rows and the rules open.
      {"TaxiPanel", "a hailed taxi",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.g().removeDashboardPanel();
               t.g().showTaxiPanel();
             },
             &G::taxiPanel);
       }},
      {"StorePanel", "a shop's counter",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.player().building = BDINER;
               t.g().removeDashboardPanel();
               t.g().shelfMode = 5;
               t.g().runStorePanel();
             },
             &G::storePanel);
       }},
      {"StashPanel", "the fridge",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.g().stashRecord = 0;
               t.g().currentTarget = ACTPUTSTASH;
               t.g().removeDashboardPanel();
               t.g().runStashPanel();
             },
             &G::stashPanel);
       }},
      {"StovePanel", "the stove",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.g().currentTarget = ACTCOOK;
               t.g().removeDashboardPanel();
               t.g().runStovePanel();
             },
             &G::stovePanel);
       }},
      {"FurniturePanel", "the furniture shop's counter",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.g().removeDashboardPanel();
               t.g().runFurniturePanel();
             },
             &G::furniturePanel);
       }},
      {"ClothPanel", "the wardrobe",
       [](Played& t) { return t.overPlay([&] { t.g().showChangeCloth(); }, &G::clothPanel); }},
      {"WorkSchedule", "the work spot of a job",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.player().building = BADAGENCY;
               t.player().hour = 9;
               t.player().job = JOBACCOUNTEXEC;
               t.g().assignWorkSchedule();
               t.g().maxJobTime = 0;
               t.g().j = 0;
               t.g().setMaxJobTime();
               t.g().showWorkSchedule();
             },
             &G::workSchedule);
       }},
      {"ClassSchedule", "a school's desk",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.player().building = BBUSINESSSCHOOL;
               t.player().hour = 17;
               t.g().showClassSchedule();
             },
             &G::classSchedule);
       }},
      {"PromotionPanel", "the employer's desk",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.player().building = BADAGENCY;
               t.player().job = JOBADCLERK;
               t.g().showAskPromotionNow();
             },
             &G::promotionPanel);
       }},
      {"ConfirmPanel", "the ferry's question",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.g().currentTarget = ACTLEAVECITY;
               t.g().showConfirm();
             },
             &G::confirmPanel);
       }},
      {"ExpressionPanel", "a need's face",
       [](Played& t) { return t.overPlay([&] { t.g().showNeedFace("happy"); }, &G::expressionPanel, 10); }},
      {"EventPanel", "a milestone reached in a conversation",
       [](Played& t) {
         return t.overPlay([&] { t.g().showMilestonePanel("w100KT", "w100KD", "w100KH"); }, &G::eventPanel, 10);
       }},
      {"AchievementPopup", "an achievement won",
       [](Played& t) { return t.overPlay([&] { t.g().showAchievementPopup("aCook"); }, &G::achievementPopup, 10); }},
      {"GameEndingPanel", "starving to death",
       [](Played& t) {
         return t.overPlay(
             [&] {
               t.g().removeDashboardPanel();
               t.g().runGameEndingPanel("starveDeath");
             },
             &G::gameEndingPanel);
       }},
  };
  return table;
}

// The journal's other six, each Tab from the one before, as the player pages.
struct JournalPage {
  const char* layout;
  int tabs;
  std::shared_ptr<DisplayObject> SVGainwright::*holder;
};
const JournalPage kJournal[] = {
    {"RelationshipPanel", 1, &G::relationshipPanel},
    {"StatisticPanel", 2, &G::statisticPanel},
    {"SkillPanel", 3, &G::skillPanel},
    {"NewsPanel", 4, &G::newsPanel},
    {"DocumentPanel", 5, &G::documentPanel},
    {"HelpPanel", 6, &G::helpPanel},
};

// Files whose screens the code makes through a table rather than by name.
const std::map<std::string, std::string> kCodeFileOf = {
    {"CheckListPanel", "journal/CheckList.cpp"},
    {"RelationshipPanel", "journal/Relationship.cpp"},
    {"StatisticPanel", "journal/Statistics.cpp"},
    {"SkillPanel", "journal/Skills.cpp"},
    {"NewsPanel", "journal/News.cpp"},
    {"DocumentPanel", "journal/Documents.cpp"},
    {"HelpPanel", "journal/Help.cpp"},
};

const std::vector<Opening>& allOpenings() {
  static const std::vector<Opening> all = [] {
    std::vector<Opening> out = openings();
    for (const JournalPage& page : kJournal)
      out.push_back({page.layout, "Tab through the journal", [page](Played& t) -> DisplayObject* {
                       if (!t.toPlay()) return nullptr;
                       t.key(key::Tab);
                       t.frames(60);
                       for (int n = 0; n < page.tabs; ++n) {
                         t.key(key::Tab);
                         t.frames(60);
                       }
                       return (t.g().*page.holder).get();
                     }});
    return out;
  }();
  return all;
}

// Names a screen is asked for to learn which screen it is, not to use them:
// the buying and selling screens have the shelf "store1", the inventory not.
const std::set<std::pair<std::string, std::string>> kProbes = {{"AssetPanel", "store1"}};

// The child names the code reaches on each screen: from the files that make
// only that one screen (or that a table gives it), and, where a file makes
// several, the names this screen's own layout declares.
std::set<std::string> boundChildren(const std::string& layout) {
  std::set<std::string> out;
  ScreenLibrary library(SOLVANE_ASSETS);
  const fs::path src = fs::path(SOLVANE_TEST_DATA) / ".." / ".." / "src";
  const auto mapped = kCodeFileOf.find(layout);
  const std::string made = "createClip(\"" + layout + "\")";
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    const std::string file = path.lexically_relative(src).generic_string();
    const bool tabled = mapped != kCodeFileOf.end() && file == mapped->second;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the files that make this screen are read for names (the scan is slow under the sanitizers).
    if (!tabled && text.find(made) == std::string::npos) continue;
    for (const audit::Reference& ref : audit::scanSource(text, file)) {
      if (ref.kind != audit::Kind::Child || ref.prefix) continue;
      const std::vector<std::string> screens = tabled ? std::vector<std::string>{layout} : ref.screens;
      if (std::find(screens.begin(), screens.end(), layout) == screens.end()) continue;
      bool declared = screens.size() == 1;
      for (const std::string& named : library.childNames(layout))
        declared = declared || named == ref.name || named.ends_with("." + ref.name);
      if (declared) out.insert(ref.name);
    }
  }
  return out;
}

// Every lookup of a name the holder lacks, while a screen is being opened:
// the holder's chain up to the stage, and the name.
struct Miss {
  std::vector<const DisplayObject*> chain;
  std::string path, name;
};
std::vector<Miss>& misses() {
  static std::vector<Miss> all;
  return all;
}
void recordMiss(const DisplayObject& holder, std::string_view name) {
  Miss m;
  m.name = name;
  for (const DisplayObject* o = &holder; o; o = o->parent()) {
    m.chain.push_back(o);
    m.path = o->name + (m.path.empty() ? "" : "." + m.path);
  }
  misses().push_back(std::move(m));
}

void namesBelow(const DisplayObject& o, std::set<std::string>& out) {
  for (int n = 0; n < o.numChildren(); ++n) {
    const DisplayObject* c = o.childAt(n);
    if (!c->name.empty()) out.insert(c->name);
    namesBelow(*c, out);
  }
}

// Where an object shows on the stage, and whether it shows at all.
bool shownOnStage(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}
Rect onStage(const DisplayObject& o) {
  Rect b = o.bounds();
  for (const DisplayObject* p = &o; p && p->parent(); p = p->parent()) {
    b.x += static_cast<int>(p->x);
    b.y += static_cast<int>(p->y);
  }
  return b;
}

// Every control of the screen the player can see (whatever answers a press)
// takes a press in its middle: nothing of the screen laid over it catches it
// first. Controls parked off the stage are not in reach and are passed over.
void everyControlTakesAPressInItsMiddle(const Opening& o, DisplayObject& clip, DisplayObject& stage) {
  int tried = 0;
  std::function<void(DisplayObject&, const std::string&)> walk = [&](DisplayObject& node, const std::string& path) {
    for (int n = 0; n < node.numChildren(); ++n) {
      DisplayObject& c = *node.childAt(n);
      const std::string here = path + "." + (c.name.empty() ? "?" : c.name);
      if (c.hasPointerListener(PointerEventType::Down) && shownOnStage(c)) {
        const Rect r = onStage(c);
        const double mx = r.x + r.w / 2.0, my = r.y + r.h / 2.0;
        if (!r.empty() && mx >= 0 && my >= 0 && mx < Stage::kWidth && my < Stage::kHeight) {
          ++tried;
          const DisplayObject* hit = stage.hitTest(mx, my);
          EXPECT_TRUE(hit && c.contains(hit))
              << o.layout << " opened by " << o.how << ": a press in the middle of " << here << " (" << mx << ", "
              << my << ") goes to " << (hit ? hit->name : std::string("nothing"));
        }
      }
      walk(c, here);
    }
  };
  walk(clip, clip.name);
  std::printf("[ layout ] %s: %d controls pressed in their middle\n", o.layout, tried);
}

// Every text field of the screen holds what the game has written in it:
// one line within its width, wrapped lines within its height (what runs
// past either is cut off). Returns the number of fields judged.
int everyFieldHoldsItsText(const std::string& what, DisplayObject& clip) {
  int judged = 0;
  std::function<void(DisplayObject&, const std::string&)> walk = [&](DisplayObject& node, const std::string& path) {
    for (int n = 0; n < node.numChildren(); ++n) {
      DisplayObject& c = *node.childAt(n);
      const std::string here = path + "." + (c.name.empty() ? "?" : c.name);
      if (auto* field = dynamic_cast<TextField*>(&c);
          field && field->text().find_first_not_of(" \n") != std::string::npos) {
        ++judged;
        if (field->style().wrap)
          EXPECT_LE(field->textHeight(), field->height)
              << what << ": " << here << " wraps to " << field->textHeight() << " px in " << field->height
              << " px: \"" << field->text() << "\"";
        else
          EXPECT_LE(field->textWidth(), field->width)
              << what << ": " << here << " is " << field->textWidth() << " px in " << field->width << " px: \""
              << field->text() << "\"";
      }
      walk(c, here);
    }
  };
  walk(clip, clip.name);
  return judged;
}

TEST_P(Opened, TheScreenOpensWithEveryChildItsCodeReaches) {
  const Opening& o = GetParam();
  misses().clear();
  DisplayObject::missingChildWatch = recordMiss;
  DisplayObject* clip = o.open(*this);
  DisplayObject::missingChildWatch = nullptr;
  ASSERT_NE(clip, nullptr) << o.layout << " did not open by " << o.how;
  // On the stage, so it is what the player sees.
  const DisplayObject* top = clip;
  while (top->parent()) top = top->parent();
  EXPECT_EQ(top, runtime_stage()) << o.layout << " is not on the stage";
  std::set<std::string> live;
  namesBelow(*clip, live);
  const std::set<std::string> names = boundChildren(o.layout);
  for (const std::string& name : names)
    EXPECT_TRUE(live.count(name)) << o.layout << " opened by " << o.how << " has no child " << name;
  // And what the code asked this screen for while opening it, and did not find.
  // (A search through the whole clip misses at every level; a name found
  // somewhere in the clip was there to be found.)
  std::set<std::string> lacking;
  for (const Miss& m : misses())
    if (std::find(m.chain.begin(), m.chain.end(), clip) != m.chain.end() && !live.count(m.name) &&
        !kProbes.count({o.layout, m.name}) && lacking.insert(m.name).second)
      ADD_FAILURE() << o.layout << " opened by " << o.how << ": " << m.path << " was asked for " << m.name
                    << ", which the clip lacks";
  everyControlTakesAPressInItsMiddle(o, *clip, *runtime_->stage);
  everyFieldHoldsItsText(std::string(o.layout) + " opened by " + o.how, *clip);
  RecordProperty("childrenChecked", static_cast<int>(names.size()));
  std::printf("[ layout ] %s: %zu children the code reaches\n", o.layout, names.size());
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, Opened, ::testing::ValuesIn(allOpenings()),
                         [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.layout); });

// The screens whose words change with the game, opened as above and filled
// by the game's own code with the longest it can put there; after each step
// every field must still hold its text.
struct Filling {
  const char* layout;
  const char* what;
  // Drives the open screen through its contents, calling `check` after each.
  std::function<void(Played&, const std::function<void(const std::string&)>& check)> fill;
};

class Filled : public Played, public ::testing::WithParamInterface<Filling> {};

void PrintTo(const Filling& f, std::ostream* os) { *os << f.layout << " (" << f.what << ")"; }

// The IDs of a shipped data list, in file order.
std::vector<std::string> shippedIDs(const char* list) {
  pugi::xml_document doc;
  const fs::path file = fs::path(SOLVANE_TEST_DATA) / ".." / ".." / "assets" / "xml" / list;
  std::vector<std::string> ids;
  if (!doc.load_file(file.c_str())) return ids;
  for (const pugi::xml_node record : doc.document_element().children())
    if (const char* id = record.child_value("ID"); *id) ids.push_back(id);
  return ids;
}

// The UI texts the game shows somewhere other than the status line: the main
// menu's tip and notice card, and the save screen's line.
const std::set<std::string> kShownOffTheStatusLine = {"settingsUnread", "gamesNotKept", "mapLoadFailed",
                                                      "damagedFiles",   "saveNotKept",  "saveFailed"};

// The status line over a new game in play: every UI text on it, and the lines
// the game makes of them, each made by the game's own rule.
void fillStatusLine(Played& t, const std::function<void(const std::string&)>& check) {
  SVGainwright& g = t.g();
  Player& p = t.player();
  const std::vector<std::string> ids = shippedIDs("UIText.xml");
  ASSERT_GT(ids.size(), 300u);
  // Alone, and followed by the longest tail of figures the game puts after a
  // line (a sale's takings and trade XP; fares, fees, hours and litres are shorter).
  const std::string figures = " $99,999,999.99 (Trade XP +999).";
  for (const std::string& id : ids) {
    if (kShownOffTheStatusLine.count(id)) continue;
    g.showActivityStatus(id);
    check(id);
    g.showActivityStatus(id, figures);
    check(id + " with figures after it");
  }
  // The job list's lines, which the work, class, taxi and errand rules put on
  // the status line; the load screen's own line stands on that screen.
  const std::vector<std::string> jobs = shippedIDs("Job.xml");
  ASSERT_GT(jobs.size(), 500u);
  for (const std::string& id : jobs) {
    if (id == "loadMessage") continue;
    for (const std::string& tail : {std::string(), figures}) {
      g.tempString1.clear();
      g.queryJob(id);
      g.writeActivityStatus(g.tempString1 + tail);
      check(id + (tail.empty() ? "" : " with figures after it"));
    }
  }
  // The lease, signed on the last slice of the tour or of the townhouse's
  // papers, with the note that the rooms are bare.
  struct Lease {
    const char* what;
    int act, building, home;
  };
  const Lease leases[] = {{"a first home rented bare", ACTRENTHOME, BFLATOLDA, 0},
                          {"a move into a rented home, bare", ACTRENTHOME, BCONDOMINIUM, BAPARTMENT},
                          {"a move into the townhouse, bare", ACTSETHOME, BTOWNHOUSEA, BFLATOLDA}};
  for (const Lease& l : leases) {
    g.myUnlock = std::make_shared<Unlock>();
    p.home = l.home;
    p.dueRent = p.dueBill = 0;
    p.moneyValue[0] = 50000;
    p.energy = 1000;
    p.hunger = 2000;
    p.endurance = 60;  // a slice's cost is the energy over this
    p.hour = 10;
    p.minute = 0;
    g.buildingOpenHour = 8;
    g.buildingCloseHour = 18;
    g.targetBuilding = l.building;
    g.activity = l.act;
    g.activityTimeSlice = 1;
    g.tempString4.clear();
    if (l.act == ACTRENTHOME)
      g.runRentHomeSlice();
    else
      g.runSetHomeSlice();
    auto* status = dynamic_cast<TextField*>(g.dashboardPanel->findChild("statusText"));
    EXPECT_EQ(p.home, l.building) << l.what << ": " << (status ? status->text() : std::string());
    check(l.what);
  }
  // The rent owed, asked for before the office opens at ten.
  p.dueRent = 5000;
  p.hour = 7;
  g.buildingOpenHour = 10;
  g.activity = ACTPAYRENT;
  g.runPayDueSlice(false);
  check("the rent asked for before ten");
  p.dueRent = 0;
  // Every recipe learnt, and each again with the book full.
  pugi::xml_document recipes;
  ASSERT_TRUE(recipes.load_file((fs::path(SOLVANE_TEST_DATA) / ".." / ".." / "assets" / "xml" / "Recipe.xml").c_str()));
  int learnt = 0;
  for (const pugi::xml_node r : recipes.document_element().children("recipe")) {
    const int dish = r.child("cookID").text().as_int();
    for (const bool full : {false, true}) {
      p.recipeKnown.fill(full ? -1 : 0);
      g.learnNewRecipe(dish);
      check(std::string("the recipe ") + r.child_value("note") + (full ? " with the book full" : ""));
    }
    ++learnt;
  }
  EXPECT_GT(learnt, 60);
}

// The checklist for every state its five lines are chosen by.
void fillCheckList(Played& t, const std::function<void(const std::string&)>& check) {
  SVGainwright& g = t.g();
  Player& p = t.player();
  const auto show = [&](const std::string& what) {
    g.showCheckListText();
    check(what);
  };
  // The objective.
  for (const int hook : {997, 0}) {
    p.dialogHook = hook;
    for (const int trend : {0, 1}) {
      p.documentID[DOCTREND - 1] = trend;
      for (const int wealth : {0, 1, 2, 3}) {
        p.wealthStatus = wealth;
        show("hook " + std::to_string(hook) + ", trend " + std::to_string(trend) + ", wealth " +
             std::to_string(wealth));
      }
    }
  }
  // Today's work, for every job and weekday, on time, late and resumed, and done;
  // a job seeker of each background; the weekend.
  for (int job = JOBADCLERK; job <= JOBTRAINEEMODEL + 4; ++job) {
    p.job = job;
    g.assignWorkSchedule();
    for (int day = 1; day <= 7; ++day) {
      p.day = day;
      for (const int hour : {6, 23})
        for (const int done : {0, 1}) {
          p.hour = hour;
          p.jobTime = done;
          show("job " + std::to_string(job) + ", day " + std::to_string(day) + " at " + std::to_string(hour) +
               (done ? ", begun" : ""));
        }
      p.jobTime = 100000;
      show("job " + std::to_string(job) + ", day " + std::to_string(day) + ", the work done");
    }
  }
  p.job = JOBUNEMPLOYED;
  p.jobTime = 0;
  for (int genetic = 1; genetic <= 4; ++genetic) {
    p.genetic = genetic;
    show("looking for work, background " + std::to_string(genetic));
  }
  // The notice board's side job, and the errand for Madam Zue.
  p.errandHook = 201;
  show("the errand for Madam Zue");
  p.errandHook = 0;
  for (const int notice : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 100}) {
    p.noticeBoard = notice;
    show("notice " + std::to_string(notice));
  }
  // The part-time shift: not found, found at each eatery, worked, gone by.
  p.hour = 6;
  p.partTimeReveal = 0;
  show("no shift found yet");
  p.partTimeReveal = 1;
  for (const int eatery : {0, BFASTFOODOLD, BBISTRO, BFASTFOODSTAR, BDINER, BFASTFOODMETRO, BSUSHI, BFASTFOODPARK}) {
    p.partTimeBuilding = eatery;
    p.partTimeBegin = 10;
    show("the shift at " + std::to_string(eatery));
  }
  p.hour = 23;
  show("the shift gone by");
  // The home: none, rent or bills owed, bare, furnished.
  p.home = 0;
  show("no home");
  p.home = BFLATOLDA;
  p.dueRent = 20000;
  show("rent owed");
  p.dueRent = 0;
  p.dueBill = 10000;
  show("bills owed");
  p.dueBill = 0;
  g.myUnlock = std::make_shared<Unlock>();
  show("a bare home");
  g.myUnlock->bed1 = true;
  g.myUnlock->bedChoice = 1;
  show("a furnished home");
}

// Every story character's page, known a little and well, at every stage of
// their story.
void fillRelationships(Played& t, const std::function<void(const std::string&)>& check) {
  Player& p = t.player();
  for (int c = NPCSARAH; c <= NPCSAMUEL; ++c)
    for (const int liking : {1, 3, 21, 60, 100})
      for (int stage = 0; stage <= 30; ++stage) {
        p.NPCPerception[static_cast<std::size_t>(c - 1)] = liking;
        p.NPCQuest[static_cast<std::size_t>(c - 1)] = stage;
        t.g().NPCIDDialog = c;
        t.g().showNPCDetail();
        check("character " + std::to_string(c) + " liked " + std::to_string(liking) + " at stage " +
              std::to_string(stage));
      }
}

// The paper on every weekday of every month, every headline in every year
// its story is told for and after, and the gauges at their widest.
void fillNews(Played& t, const std::function<void(const std::string&)>& check) {
  Player& p = t.player();
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 7; ++day) {
      p.month = month;
      p.day = day;
      t.g().showNewsText();
      check("month " + std::to_string(month) + ", weekday " + std::to_string(day));
    }
  for (int news = 0; news < 35; ++news)
    for (int year = 2004; year <= 2008; ++year) {
      p.news = news;
      p.year = year;
      p.economy = 60 + (news + year) % 2 * 120;
      p.crime = p.season = (news + year) % 2 * 100;
      t.g().showNewsText();
      check("headline " + std::to_string(news) + " in " + std::to_string(year));
    }
}

// Each skill's note, as a press on its title shows it.
void fillSkills(Played& t, const std::function<void(const std::string&)>& check) {
  DisplayObject* clip = t.g().skillPanel.get();
  ASSERT_NE(clip, nullptr);
  int notes = 0;
  std::function<void(DisplayObject&)> walk = [&](DisplayObject& node) {
    for (int n = 0; n < node.numChildren(); ++n) {
      DisplayObject& c = *node.childAt(n);
      if (c.name.size() > 5 && c.name.ends_with("Title") && c.hasPointerListener(PointerEventType::Down)) {
        PointerEvent press;
        press.currentTarget = press.target = &c;
        t.g().showSkillInfo(press);
        check("the note of " + c.name);
        ++notes;
      }
      walk(c);
    }
  };
  walk(*clip);
  EXPECT_EQ(notes, 20);
}

// The player's statistics in every state their lines are chosen by.
void fillStatistics(Played& t, const std::function<void(const std::string&)>& check) {
  Player& p = t.player();
  const auto show = [&](const std::string& what) {
    t.g().showStatisticText();
    check(what);
  };
  for (int wealth = 0; wealth <= 3; ++wealth)
    for (int rating = 1; rating <= 10; ++rating) {
      p.wealthStatus = wealth;
      p.rating = rating;
      show("wealth " + std::to_string(wealth) + ", rating " + std::to_string(rating));
    }
  for (const int trait : {0, 21, 41, 61, 81, 100}) {
    p.social = p.determination = p.attitude = trait;
    show("traits at " + std::to_string(trait));
  }
  p.bleeding = 30;
  show("bleeding");
  p.bleeding = 0;
  p.sickness = SICKFLU;
  p.sicknessPeriod = 72;
  show("the flu");
  p.sickness = 0;
  for (const int chem : {CHEMLINGZHI, CHEMCRIMSON}) {
    p.chemID = chem;
    p.chemPeriod = 1440;
    show("herb " + std::to_string(chem));
  }
  p.chemID = 0;
  for (int genetic = 1; genetic <= 4; ++genetic) {
    p.genetic = genetic;
    show("background " + std::to_string(genetic));
  }
  p.workVisaPending = 30;
  show("a visa on its way");
  p.workVisaPending = 0;
  for (int visa = 0; visa <= 3; ++visa) {
    p.workVisa = visa;
    show("visa " + std::to_string(visa));
  }
  for (int job = JOBUNEMPLOYED; job <= JOBTRAINEEMODEL + 4; ++job) {
    p.job = job;
    show("job " + std::to_string(job));
  }
  for (const int home : {0, BFLATOLDA, BAPARTMENT, BCONDOMINIUM, BTOWNHOUSEA}) {
    p.home = home;
    show("home " + std::to_string(home));
  }
}

const std::vector<Filling>& fillings() {
  static const std::vector<Filling> table = {
      {"DocumentPanel", "every paper at its last stage, every voucher",
       [](Played& t, const std::function<void(const std::string&)>& check) {
         // Nothing passes under the journal: what it shows is read at each drawing.
         Player& p = t.player();
         for (int d = 0; d < 5; ++d) p.documentID[static_cast<std::size_t>(d)] = 1;
         p.NPCQuest[NPCSARAH - 1] = 25;    // ten lines
         p.NPCQuest[NPCCECILIA - 1] = 16;  // seven
         p.NPCQuest[NPCMARK - 1] = 6;      // March's theatre line
         p.NPCQuest[NPCPATRICK - 1] = 9;   // six and four
         for (std::int64_t* balance : {&p.promoSFC, &p.promoHyperMart, &p.promoNight, &p.promoCloth,
                                       &p.promoJewellery, &p.promoCinema, &p.promoTheater, &p.promoGym, &p.promoSpa,
                                       &p.promoDance})
           *balance = 99999999;
         for (int m = 1; m <= 12; ++m) {
           p.month = m;
           p.year = 2005;
           t.g().docContentID = 1;
           t.g().showDocument();
           check("the trend report of month " + std::to_string(m));
         }
         t.g().docContentID = 0;
         for (int n = 0; n < 15; ++n) {
           t.g().searchNextDoc();
           check("item " + std::to_string(t.g().docContentID));
         }
       }},
      {"HelpPanel", "its seven pages",
       [](Played& t, const std::function<void(const std::string&)>& check) {
         for (int n = 1; n <= 7; ++n) {
           check("page " + std::to_string(t.g().helpCounter));
           t.g().nextHelpNow();
         }
       }},
      {"MapPanel", "every building's name, days and hours",
       [](Played& t, const std::function<void(const std::string&)>& check) {
         for (int b = BBEACHRESORT; b <= BBAKERY; ++b) {
           t.g().targetBuilding = b;
           t.g().writeBuildingDayHour();
           check("building " + std::to_string(b));
         }
       }},
      {"DashboardPanel", "every status line and the lines composed of them", fillStatusLine},
      {"CheckListPanel", "every line for every state it reads", fillCheckList},
      {"RelationshipPanel", "every character at every stage", fillRelationships},
      {"NewsPanel", "every day of the year and every headline", fillNews},
      {"SkillPanel", "every skill's note", fillSkills},
      {"StatisticPanel", "every state of the player's statistics", fillStatistics},
      {"ConfirmPanel", "every question it asks",
       [](Played& t, const std::function<void(const std::string&)>& check) {
         for (int request : {1, ACTLEAVECITY, confirm_requests::kNewGame, confirm_requests::kExit}) {
           t.g().currentTarget = request;
           t.g().showConfirmText();
           check("request " + std::to_string(request));
         }
       }},
      {"MainMenuPanel", "every tip",
       [](Played& t, const std::function<void(const std::string&)>& check) {
         for (int n = 0; n < 12; ++n) {
           t.g().gameRunning = n > 0;
           t.g().showNews();
           check("tip " + std::to_string(n));
         }
       }},
  };
  return table;
}

TEST_P(Filled, EveryFieldHoldsTheLongestTextTheGameWritesThere) {
  const Filling& f = GetParam();
  const auto opening = std::find_if(allOpenings().begin(), allOpenings().end(),
                                    [&](const Opening& o) { return std::string(o.layout) == f.layout; });
  ASSERT_NE(opening, allOpenings().end()) << f.layout;
  DisplayObject* clip = opening->open(*this);
  ASSERT_NE(clip, nullptr) << f.layout << " did not open by " << opening->how;
  int judged = 0;
  f.fill(*this, [&](const std::string& step) {
    judged += everyFieldHoldsItsText(std::string(f.layout) + " with " + step, *clip);
  });
  EXPECT_GT(judged, 0);
}

INSTANTIATE_TEST_SUITE_P(Longest, Filled, ::testing::ValuesIn(fillings()),
                         [](const ::testing::TestParamInfo<Filling>& info) { return std::string(info.param.layout); });

// The table against the folder: every layout there has its opening here.
TEST(LayoutTable, OpensEveryLayoutOfTheScreensFolder) {
  std::set<std::string> opened;
  for (const Opening& o : allOpenings()) EXPECT_TRUE(opened.insert(o.layout).second) << o.layout << " twice";
  const fs::path folder = fs::path(SOLVANE_TEST_DATA) / ".." / ".." / "assets" / "screens";
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".xml") files.insert(entry.path().stem().string());
  // The theme is no screen: the library reads it for every layout it builds.
  files.erase("Theme");
  ASSERT_FALSE(files.empty());
  for (const std::string& f : files) EXPECT_TRUE(opened.count(f)) << f << ".xml is opened by no test";
  for (const std::string& o : opened) EXPECT_TRUE(files.count(o)) << o << " has no layout in the folder";
  EXPECT_TRUE(fs::is_regular_file(folder / "Theme.xml"));
}

}  // namespace
}  // namespace sv::layouts_test

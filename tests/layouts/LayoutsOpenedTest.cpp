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

// Random play of the whole game from a seed, headless over the built assets:
// start-up, a new game through the partner's first call, then steps of
// walking, pointing and pressing, driving, going in and out of buildings of
// every district, talking, the screens the dashboard and the interaction rows
// open, saving and loading, and hours of waiting that carry the clock through
// days. After every step the world's rules are checked; a broken one fails
// with the seed and the step, so the run can be played again exactly.
//
// SOLVANE_SOAK_STEPS sets the steps of each seed (a long local soak), and
// SOLVANE_SOAK_SEED plays that one seed instead of the default ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/HeadlessGame.h"
#include "../support/TestFolder.h"
#include "app/Program.h"
#include "engine/AreaNames.h"
#include "engine/SVGainwright.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/runtime/Headless.h"
#include "platform/sound/Sound.h"
#include "world/TileMap.h"

namespace sv::soak_test {
namespace {

namespace fs = std::filesystem;

long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  const long n = std::strtol(v, &end, 10);
  return end && *end == '\0' && n > 0 ? n : fallback;
}

// Every area with a map, and for each building the district its door is in.
struct Area {
  int code = 0, district = 0;
};

std::vector<Area> areasWithMaps() {
  std::vector<Area> out;
  for (int d = SVSTAR; d <= SVPORT; ++d)
    if (!SVGainwright::mapFile(d, 12).empty()) out.push_back({d, d});
  pugi::xml_document doc;
  if (!doc.load_file((std::string(SOLVANE_ASSETS) + "/xml/Building.xml").c_str())) return out;
  for (int code = BBEACHRESORT; code <= BBAKERY; ++code) {
    if (SVGainwright::mapFile(code, 12).empty()) continue;
    const std::string name = areaConstantName(code);
    for (const pugi::xml_node b : doc.document_element().children("building")) {
      if (name != b.child("ID").child_value()) continue;
      for (int d = SVSTAR; d <= SVPORT; ++d)
        if (areaConstantName(d) == b.child("location").child_value()) out.push_back({code, d});
    }
  }
  return out;
}

// Every item the player and the world's stores hold, by code: what the
// carried lists, the four holdings lists (cash aside), the fridges and the
// stove hold. The shelf and cart are the open store's scratch and not counted.
using Census = std::map<int, int>;

Census census(const Player& p, const Item& it) {
  Census c;
  auto add = [&](const auto& types, std::size_t from = 0) {
    for (std::size_t n = from; n < types.size(); ++n)
      if (types[n] != 0) ++c[types[n]];
  };
  add(p.moneyType, 1);
  add(p.jewelType);
  add(p.vehicleType);
  add(p.scrapType);
  add(it.foodType);
  add(it.consumeType);
  add(it.equipType);
  add(it.stoveType);
  for (const auto* stash : {&it.stash1Type, &it.stash2Type, &it.stash3Type, &it.stash4Type, &it.stash5Type,
                            &it.stash6Type, &it.stash7Type, &it.stash8Type, &it.stash9Type, &it.stash10Type})
    add(*stash);
  return c;
}

std::string censusText(const Census& c) {
  std::ostringstream out;
  for (const auto& [code, count] : c) out << code << "x" << count << " ";
  return out.str();
}

// Screens that move items or show them but never make or spend one: a visit
// that saw only these leaves the census as it found it.
bool keepsEveryItem(int panel) {
  switch (panel) {
    case DASHBOARDPANEL:
    case MAINMENUPANEL:
    case SAVEGAMEPANEL:
    case ACHIEVEPANEL:
    case CREDITSPANEL:
    case OPTIONPANEL:
    case MAPPANEL:
    case CITYMAPPANEL:
    case CLOTHPANEL:
    case CHECKLISTPANEL:
    case RELATIONSHIPPANEL:
    case STATISTICPANEL:
    case SKILLPANEL:
    case NEWSPANEL:
    case DOCUMENTPANEL:
    case HELPPANEL:
    case STASHPANEL:
    case TAXIPANEL:
    case EXPRESSIONPANEL:
      return true;
    default:
      return false;
  }
}

class Soak : public ::testing::TestWithParam<std::uint64_t> {
 protected:
  void SetUp() override {
    seed_ = GetParam();
    rng_.seed(seed_ * 7919 + 17);
    dir_ = testing_support::freshTestFolder();
    log::setQuiet(std::getenv("SV_TEST_LOG") == nullptr);
    headless_ = std::make_unique<testing_support::HeadlessGame>((dir_ / "data").string(), seed_);
    runtime_ = headless_->runtime.get();
    runner_ = headless_->runner.get();
    game_ = headless_->game();
    areas_ = areasWithMaps();
  }

  void TearDown() override {
    game_.reset();
    headless_.reset();
    fs::remove_all(dir_);
  }

  // --- Frames and input, as a window hands them to the stage ---

  void frame() {
    runtime_->loader.waitIdle();
    runner_->step(1);
    ++frames_;
    watchFrame();
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) frame();
  }
  void key(int code, int hold = 1) {
    runtime_->stage->keyDown(code);
    frames(hold);
    runtime_->stage->keyUp(code);
  }
  void press(double x, double y) {
    runtime_->stage->pointerMove(x, y);
    runtime_->stage->pointerDown(x, y);
    frame();
    runtime_->stage->pointerUp(x, y);
  }
  bool pressNamed(const std::string& path) {
    double x = 0, y = 0;
    if (!runner_->centreOf(path, x, y)) return false;
    press(x, y);
    return true;
  }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return pick(100) < percent; }

  Player& player() { return *game_->myPlayer; }
  TileMap& map() { return *game_->tileMap; }

  bool loading() const {
    return runtime_->loader.pending() != 0 || game_->pendingMapLoad.serial != 0 ||
           (game_->tileMap && game_->tileMap->lightCycle);
  }
  bool onDashboard() const {
    return game_->panel == DASHBOARDPANEL && game_->dashboardWired && !loading() && game_->dashboardPanel &&
           game_->dashboardPanel->visible;
  }
  bool idle() const { return onDashboard() && game_->activity == 0 && game_->tileMap->action[0] == 0; }

  // Frames until the area stands still enough to act in, at most `limit`.
  void settle(int limit = 600) {
    for (int n = 0; n < limit && loading(); ++n) frame();
  }

  // --- The visible, named buttons of the screens over the world ---

  void collectButtons(const DisplayObject& o, const std::string& path, std::vector<std::string>& out) const {
    for (int n = 0; n < o.numChildren(); ++n) {
      const DisplayObject* c = o.childAt(n);
      if (!c->visible || c->alpha <= 0 || c->name.empty()) continue;
      const std::string p = path.empty() ? c->name : path + "." + c->name;
      if (c->name.size() > 6 && c->name.ends_with("Button") && c->mouseEnabled) out.push_back(p);
      if (c->mouseChildren) collectButtons(*c, p, out);
    }
  }
  std::vector<std::string> screenButtons() const {
    std::vector<std::string> out;
    // The game's own child (the world and its dashboard) is the bottom one;
    // the screens stand above it on the stage.
    const Stage& stage = *runtime_->stage;
    for (int n = 0; n < stage.numChildren(); ++n) {
      const DisplayObject* c = stage.childAt(n);
      if (c == game_.get() || !c->visible || c->name.empty()) continue;
      collectButtons(*c, c->name, out);
    }
    return out;
  }

  // --- Steps of play ---

  // A new game from the main menu, through creation and the partner's first call.
  bool newGame() {
    for (int n = 0; n < 600 && game_->panel != MAINMENUPANEL; ++n) frame();
    if (game_->panel != MAINMENUPANEL) return false;
    frames(60);
    key(key::Home);  // the lit button goes back to the first
    for (int guard = 0; guard < 8 && game_->highlightItem != 1; ++guard) key(key::Right);
    key(key::Enter);
    for (int n = 0; n < 120 * 60 && !idle(); ++n) {
      const int p = game_->panel;
      if (p == CHARACTERPANEL && n % 60 == 59) {
        for (int k = pick(6); k > 0; --k) key(key::Right);
        key(key::Enter);
      }
      if (p == DISCLAIMPANEL && n % 60 == 59) key(key::Enter);
      if (p == DIALOGPANEL && n % 20 == 19) key(n % 40 == 39 ? key::Enter : key::Space);
      if ((p == HELPPANEL || p == EXPRESSIONPANEL) && n % 30 == 29) key(key::Space);
      frame();
    }
    ++newGames_;
    return idle();
  }

  // Drives whatever screen owns input back to play: presses its keys and
  // buttons at random for a while, then looks for the way out.
  void backToPlay() {
    for (int n = 0; n < 400 && !onDashboard(); ++n) {
      const int p = game_->panel;
      panelsSeen_.insert(p);
      visitPanels_.insert(p);
      if (loading()) {
        frame();
        continue;
      }
      if (p == MAINMENUPANEL) {
        menuChoice();
        continue;
      }
      if (p == GAMEENDINGPANEL) {
        ++endings_;
        if (!pressNamed("gameEndingPanel.closeButton")) frames(30);
        continue;
      }
      if (p == LOADGAMEPANEL || p == SAVEGAMEPANEL) {
        key(key::Space);  // back to the menu, which resumes
        frames(30);
        continue;
      }
      const bool late = n > 120;
      const int roll = pick(10);
      if (roll < 4) {
        static const int keys[] = {key::Space, key::Enter, key::Left, key::Right, key::Up, key::Down, key::Tab};
        key(!late ? keys[pick(7)] : p == DIALOGPANEL && n % 2 ? key::Enter : key::Space);
      } else if (roll < 8) {
        std::vector<std::string> buttons = screenButtons();
        if (late) {
          std::erase_if(buttons, [](const std::string& b) {
            return b.find("close") == std::string::npos && b.find("exit") == std::string::npos &&
                   b.find("back") == std::string::npos && b.find("Back") == std::string::npos &&
                   b.find("leave") == std::string::npos;
          });
        }
        if (!buttons.empty()) pressNamed(buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))]);
      }
      frames(15 + pick(30));
    }
    if (!onDashboard() && game_->panel == DASHBOARDPANEL) settle(1200);
  }

  // On the main menu: resume when a game runs (now and then by way of the
  // achievements, options or credits), else a new game.
  void menuChoice() {
    frames(40);
    const bool running = game_->gameRunning && player().HP > 0;
    if (!running) {
      newGame();
      return;
    }
    const int visit = pick(10);
    const int button = visit == 0 ? 5 : visit == 1 ? 7 : visit == 2 ? 6 : 2;
    key(key::Home);
    for (int guard = 0; guard < 8 && game_->highlightItem != button; ++guard) key(key::Right);
    key(key::Enter);
    frames(60);
    if (button != 2) {
      panelsSeen_.insert(game_->panel);
      if (game_->panel == OPTIONPANEL) {
        std::vector<std::string> buttons = screenButtons();
        std::erase_if(buttons, [](const std::string& b) { return b.find("screen") != std::string::npos; });
        for (int k = 0; k < 3 && !buttons.empty(); ++k)
          pressNamed(buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))]);
        frames(20);
        if (!pressNamed("optionPanel.closeButton")) key(key::Space);
      } else {
        key(key::Space);
      }
      frames(60);
    }
  }

  void walkByKeys() {
    static const int arrows[] = {key::Left, key::Up, key::Right, key::Down};
    key(arrows[pick(4)], 10 + pick(80));
    frames(30);
  }

  // A tile shown on the stage: its centre in stage coordinates.
  bool tileOnStage(int y, int x, double& sy, double& sx) {
    const TileMap& m = map();
    sy = (y - (m.anchorTileY - 1)) * 64.0 + 32;
    sx = (x - (m.anchorTileX + 1)) * 64.0 + 32;
    return sy >= 140 && sy < 700 && sx >= 20 && sx < 1100;
  }

  // A press on a tile near the player, most often one with something on it,
  // and now and then on the cursor that then offers what is there.
  void pointAndAct(bool act) {
    const TileMap& m = map();
    const int py = m.creatureTileY[0], px = m.creatureTileX[0];
    int ty = py + pick(11) - 5, tx = px + pick(15) - 7;
    if (chance(70)) {
      std::vector<std::pair<int, int>> busy;
      for (int y = py - 5; y <= py + 5; ++y)
        for (int x = px - 7; x <= px + 7; ++x)
          if (TileMap::onGrid(y, x) && (y != py || x != px) &&
              (m.tileMapLayer3[y][x] != 0 || m.tileMapLayer4[y][x] != 0 || m.tileMapLayer2[y][x] != 0))
            busy.emplace_back(y, x);
      if (!busy.empty()) std::tie(ty, tx) = busy[static_cast<std::size_t>(pick(static_cast<int>(busy.size())))];
    }
    double sy = 0, sx = 0;
    if (!tileOnStage(ty, tx, sy, sx)) return;
    press(sx, sy);
    frames(2);
    if (act) pressNamed("dashboardPanel.interaction");
    for (int n = 0; n < 900 && onDashboard() && m.action[0] == ANIMWALK; ++n) frame();
    frames(20);
  }

  // The game's own area loading, as a taxi or a link would, onto the street
  // in front of a building's door; then in through it by pointer.
  void travel() {
    const Area& a = areas_[static_cast<std::size_t>(pick(static_cast<int>(areas_.size())))];
    Player& p = player();
    if (p.vehicleUsed != 0) return;
    areasVisited_.insert(a.code);
    game_->stopActivityNow();
    game_->currentTarget = a.district;
    game_->tempString5 = a.code == a.district ? "entrance" + std::to_string(1 + pick(6)) : "";
    if (a.code != a.district) p.building = a.code;  // leaving the building: arrive at its door
    game_->loadNewBuilding();
    settle(1200);
    backToPlay();
    if (a.code == a.district || !idle() || p.building != a.district) return;
    // The door is the tile above the one a building lets the player out on.
    const TileMap& m = map();
    double sy = 0, sx = 0;
    if (!tileOnStage(m.creatureTileY[0] - 1, m.creatureTileX[0], sy, sx)) return;
    press(sx, sy);
    frames(2);
    pressNamed("dashboardPanel.interaction");
    settle(1200);
    if (p.building == a.code) areasEntered_.insert(a.code);
  }

  // The scooter: one is bought now and then (as the dealer leaves it, parked
  // in the Old District's street), walked to and mounted by pointer, ridden
  // by the arrows and parked again by the stop button.
  void drive() {
    Player& p = player();
    if (p.vehicleUsed == 0) {
      if (std::find(p.vehicleType.begin(), p.vehicleType.end(), ITEMSCOOTER) == p.vehicleType.end()) {
        const auto free = std::find(p.vehicleType.begin(), p.vehicleType.end(), 0);
        if (free == p.vehicleType.end()) return;
        const auto n = static_cast<std::size_t>(free - p.vehicleType.begin());
        p.vehicleType[n] = ITEMSCOOTER;
        p.vehicleValue[n] = 150000;
        p.vehicleWeight[n] = 0;
        p.scooterSector = SVOLD;
        p.scooterY = 24;
        p.scooterX = 19;
        p.scooterDirection = WEST;
        p.scooterFuel = SCOOTERMAXFUEL;
      }
      if (p.building != p.scooterSector && p.scooterSector >= SVSTAR && p.scooterSector <= SVPORT) {
        game_->stopActivityNow();
        game_->currentTarget = p.scooterSector;
        game_->tempString5 = "entrance" + std::to_string(1 + pick(6));
        game_->loadNewBuilding();
        settle(1200);
        backToPlay();
      }
      if (!idle() || p.building != p.scooterSector) return;
      double sy = 0, sx = 0;
      if (!tileOnStage(p.scooterY, p.scooterX, sy, sx)) {
        // Walk towards it first: the path finder takes the player next to it.
        TileMap& m = map();
        if (m.findPath(m.creatureTileY[0], m.creatureTileX[0], p.scooterY + 1, p.scooterX)) {
          game_->targetTileY = p.scooterY + 1;
          game_->targetTileX = p.scooterX;
          game_->currentTarget = 0;
          game_->pathPossible = true;
          game_->interactNowYes();
          for (int n = 0; n < 3000 && map().action[0] == ANIMWALK; ++n) frame();
        }
        if (!tileOnStage(p.scooterY, p.scooterX, sy, sx)) return;
      }
      press(sx, sy);
      frames(2);
      pressNamed("dashboardPanel.interaction");
      for (int n = 0; n < 3000 && onDashboard() && map().action[0] == ANIMWALK; ++n) frame();
      frames(30);
      if (p.vehicleUsed == 0) return;
      ++rides_;
    }
    static const int arrows[] = {key::Left, key::Up, key::Right, key::Down};
    for (int leg = 1 + pick(4); leg > 0 && p.vehicleUsed != 0; --leg) {
      key(arrows[pick(4)], 20 + pick(120));
      frames(20);
      backToPlay();
    }
    if (chance(70) && p.vehicleUsed != 0) {
      for (int n = 0; n < 120 && map().action[0] == ANIMMOVE; ++n) frame();
      pressNamed("dashboardPanel.stopButton");
      frames(30);
    }
  }

  // Hours on a bench, a quarter hour a second, as waiting runs them.
  void waitHours(int hours) {
    for (int slice = 0; slice < hours * 4 && idle() && player().vehicleUsed == 0; ++slice) {
      game_->activity = ACTWAIT;
      game_->activityFrame = 0;
      frames(runtime_->stage->frameRate() + 1);
      for (int n = 0; n < 200 && !onDashboard(); ++n) backToPlay();
    }
  }

  // Saved into a slot from the menu, and now and then loaded back from it.
  void saveAndMaybeLoad() {
    key(key::Home);
    frames(40);
    if (game_->panel != MAINMENUPANEL) return;
    const bool load = chance(40) && saves_ > 0;
    const int button = load ? 3 : 4;
    for (int guard = 0; guard < 8 && game_->highlightItem != button; ++guard) key(key::Right);
    key(key::Enter);
    frames(50);
    const int slot = 1 + pick(3);
    for (int guard = 0; guard < 3 && game_->highlightItem != slot; ++guard) key(key::Right);
    key(key::Enter);
    for (int n = 0; n < 300 && game_->panel == CONFIRMPANEL; ++n) {
      frames(30);
      key(key::Enter);  // overwrite the older game
    }
    ++(load ? loads_ : saves_);
    for (int n = 0; n < 1200 && !onDashboard() && game_->panel != MAINMENUPANEL; ++n) frame();
  }

  void step(int n) {
    const int roll = pick(100);
    if (roll < 22) {
      walkByKeys();
    } else if (roll < 45) {
      pointAndAct(chance(60));
    } else if (roll < 55) {
      key(key::Enter);
      frames(40);
    } else if (roll < 67) {
      travel();
    } else if (roll < 75) {
      static const int screens[] = {key::End, key::Tab, key::Backspace};
      screenStep_ = true;  // nothing but the screen and what is done on it
      key(screens[pick(3)]);
      frames(40);
    } else if (roll < 80) {
      saveAndMaybeLoad();
    } else if (roll < 84) {
      screenStep_ = true;
      key(key::Home);
      frames(40);
    } else if (roll < 90) {
      waitHours(1 + pick(8));
    } else if (roll < 96) {
      drive();
    } else {
      frames(60 + pick(600));  // standing and watching the world
    }
    (void)n;
  }

  // --- The world's rules ---

  // The first rule the world breaks as it stands, empty when it keeps them all.
  std::string brokenRule() const {
    if (!game_->tileMap || !game_->myPlayer) return {};
    const TileMap& m = *game_->tileMap;
    const Player& p = *game_->myPlayer;
    std::ostringstream out;
    std::map<std::pair<int, int>, int> taken;  // tile -> slot
    for (int s = 0; s < TOTALCREATURE; ++s) {
      if (m.creatureID[s] == 0) continue;
      const int y = m.creatureTileY[s], x = m.creatureTileX[s];
      if (!TileMap::onGrid(y, x)) {
        out << "creature " << m.creatureID[s] << " in slot " << s << " is off the grid at " << y << "," << x;
        return out.str();
      }
      if (const auto [at, fresh] = taken.emplace(std::make_pair(y, x), s); !fresh) {
        out << "two creatures on " << y << "," << x << " (slot " << at->second << ": " << m.creatureID[at->second]
            << " action " << m.action[at->second] << ", slot " << s << ": " << m.creatureID[s] << " action "
            << m.action[s] << "; area " << p.building << ", riding " << p.vehicleUsed << ")";
        return out.str();
      }
    }
    for (int y = 0; y < TOTALTILEROW; ++y)
      for (int x = 0; x < TOTALTILECOL; ++x) {
        const int id = m.tileMapLayer4[y][x];
        if (id == 0) continue;
        bool owned = false;
        for (int s = 0; s < TOTALCREATURE && !owned; ++s)
          owned = m.creatureID[s] == id && m.creatureTileY[s] == y && m.creatureTileX[s] == x;
        if (!owned) {
          out << "the mark " << id << " on " << y << "," << x << " belongs to no creature standing there";
          return out.str();
        }
      }
    auto outside = [&](const char* what, std::int64_t v, std::int64_t lo, std::int64_t hi) {
      if (v >= lo && v <= hi) return false;
      out << what << " " << v << " outside " << lo << ".." << hi;
      return true;
    };
    if (outside("energy", p.energy, 0, 1000) || outside("hunger", p.hunger, 0, 2000) ||
        outside("morale", p.morale, 0, 1000) || outside("hygiene", p.hygiene, 0, 1000) ||
        outside("HP", p.HP, 0, std::max(0, p.endurance * 10)) ||
        outside("cash", p.moneyValue[0], 0, std::int64_t{1} << 50) || outside("hour", p.hour, 0, 23) ||
        outside("minute", p.minute, 0, 59) || outside("weekday", p.day, 1, 7))
      return out.str();
    for (const std::int64_t due :
         {p.dueRent, p.dueBill, p.duePay, p.businessTuitionDue, p.lawTuitionDue, p.artTuitionDue, p.techTuitionDue})
      if (outside("a due", due, 0, std::int64_t{1} << 50)) return out.str();
    for (const std::int32_t sp : {p.unarmedSP, p.meleeSP, p.cookingSP, p.fishingSP, p.tradeSP, p.marketingSP,
                                  p.serviceSP, p.recyclingSP, p.foragingSP, p.fashionSP})
      if (outside("skill points", sp, 0, 1000000)) return out.str();
    return {};
  }

  // Between steps too: the first frame on which a rule broke, kept for the step's report.
  void watchFrame() {
    if (!firstBroken_.empty() || loading() || !game_->gameRunning) return;
    if (const std::string broken = brokenRule(); !broken.empty())
      firstBroken_ = "frame " + std::to_string(frames_) + " (panel " + std::to_string(game_->panel) + "): " + broken;
  }

  std::uint64_t seed_ = 0;
  std::mt19937_64 rng_;
  fs::path dir_;
  std::unique_ptr<testing_support::HeadlessGame> headless_;
  Runtime* runtime_ = nullptr;
  HeadlessRunner* runner_ = nullptr;
  std::shared_ptr<SVGainwright> game_;
  std::vector<Area> areas_;
  long frames_ = 0;
  int newGames_ = 0, endings_ = 0, saves_ = 0, loads_ = 0, rides_ = 0, censusChecks_ = 0;
  bool screenStep_ = false;
  std::string firstBroken_;
  std::set<int> panelsSeen_, visitPanels_, areasVisited_, areasEntered_;
};

TEST_P(Soak, RandomPlayKeepsTheWorldsRules) {
  ASSERT_NE(game_, nullptr);
  ASSERT_FALSE(areas_.empty());
  ASSERT_TRUE(newGame()) << "seed " << seed_ << ": no new game reached play (panel " << game_->panel << ")";
  const long steps = envNumber("SOLVANE_SOAK_STEPS", 100);
  const int firstDay = player().day;
  int days = 0, lastDay = firstDay;
  for (long n = 0; n < steps; ++n) {
    const std::string where = "seed " + std::to_string(seed_) + " step " + std::to_string(n);
    const Census before = census(player(), *game_->myItem);
    visitPanels_.clear();
    screenStep_ = false;
    step(static_cast<int>(n));
    backToPlay();
    if (!onDashboard() && game_->panel != MAINMENUPANEL) {
      const char* shots = std::getenv("SOLVANE_SHOTS");
      const fs::path shot = (shots ? fs::path(shots) : fs::temp_directory_path()) /
                            ("soak-" + std::to_string(seed_) + "-" + std::to_string(n) + ".png");
      runner_->screenshot(shot.string());
      FAIL() << where << ": play never came back from panel " << game_->panel << " (" << shot.string() << ")";
    }
    if (!onDashboard()) {
      ASSERT_TRUE(newGame()) << where;
    }
    ASSERT_EQ(firstBroken_, "") << where;
    ASSERT_EQ(brokenRule(), "") << where;
    if (!visitPanels_.empty() &&
        std::all_of(visitPanels_.begin(), visitPanels_.end(), [](int panel) { return keepsEveryItem(panel); }) &&
        screenStep_) {
      const Census after = census(player(), *game_->myItem);
      ++censusChecks_;
      EXPECT_EQ(censusText(after), censusText(before)) << where << ": a screen made or lost an item";
    }
    // A visit to a shop's counter and nothing else: buying adds what was paid
    // for and takes nothing away; selling takes away and adds nothing.
    const std::set<int> buying{STOREPANEL}, selling{SELLPANEL};
    if (visitPanels_ == buying || visitPanels_ == selling) {
      const Census after = census(player(), *game_->myItem);
      const Census& more = visitPanels_ == buying ? after : before;
      const Census& fewer = visitPanels_ == buying ? before : after;
      ++censusChecks_;
      for (const auto& [code, count] : fewer) {
        const auto it = more.find(code);
        EXPECT_TRUE(it != more.end() && it->second >= count)
            << where << ": item " << code << (visitPanels_ == buying ? " lost at a shop: " : " made by selling: ")
            << censusText(before) << "-> " << censusText(after);
      }
    }
    if (player().day != lastDay) {
      ++days;
      lastDay = player().day;
    }
    if (HasFailure()) break;
  }
  std::printf(
      "[ soak ] seed %llu: %ld steps, %ld frames, %d day changes, %d new games, %d endings, %d saves, "
      "%d loads, %d rides, %zu panels, %zu areas reached, %zu buildings entered, %d screen visits counted, checksum "
      "%016llx\n",
      static_cast<unsigned long long>(seed_), steps, frames_, days, newGames_, endings_, saves_, loads_, rides_,
      panelsSeen_.size(), areasVisited_.size(), areasEntered_.size(), censusChecks_,
      static_cast<unsigned long long>(gameChecksum(*runtime_)));
}

std::vector<std::uint64_t> soakSeeds() {
  const long one = envNumber("SOLVANE_SOAK_SEED", 0);
  if (one > 0) return {static_cast<std::uint64_t>(one)};
  return {1, 2, 3};
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::ValuesIn(soakSeeds()));

}  // namespace
}  // namespace sv::soak_test

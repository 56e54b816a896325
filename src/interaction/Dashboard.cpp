// The in-game dashboard: the screen every other screen returns to. Opening it
// fills the clock, the needs and the icons and fades it in; the end of the fade
// wires input, repairs positions after a load or a save and runs the story hooks.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {
namespace {

constexpr int kFadeMs = 500;
constexpr double kCanvasShift = 80;
constexpr double kAssetGainParkX = -200, kAssetGainParkY = 170;

// Listener ids, shared with the other screens that attach the same handlers.
constexpr char kKeyDown[] = "runKeyboardUI";
constexpr char kKeyUp[] = "runKeyboardUp";
constexpr char kPointerDown[] = "detectCursor";
constexpr char kPointerUp[] = "releaseCursor";

using LeaveHandler = void (SVGainwright::*)(const PointerEvent&);
struct LeaveButton {
  const char* id;
  LeaveHandler handler;
};
const std::array<LeaveButton, 4> kLeaveButtons{{
    {"gotoMainMenu", &SVGainwright::gotoMainMenu},
    {"gotoCheckList", &SVGainwright::gotoCheckList},
    {"gotoAsset", &SVGainwright::gotoAsset},
    {"gotoInfoMap", &SVGainwright::gotoInfoMap},
}};

// Where a player found on blocked ground after a load is put back, by district.
struct Respawn {
  int district, row, column;
};
constexpr std::array<Respawn, 9> kRespawns{{
    {SVSTAR, 20, 38},
    {SVOLD, 15, 32},
    {SVCOVE, 15, 25},
    {SVSUBURB, 15, 29},
    {SVPARK, 11, 25},
    {SVFOREST, 15, 29},
    {SVDOWNTOWN, 14, 31},
    {SVMETRO, 14, 30},
    {SVPORT, 14, 34},
}};

// Net worth thresholds by wealthStatus 0-2, in cents.
constexpr std::array<std::int64_t, 3> kWealthSteps{10'000'000, 100'000'000, 1'000'000'000};

bool outdoors(const Player& p) { return p.building < BBEACHRESORT; }

// The four leave buttons in the order of kLeaveButtons; null where the clip lacks one.
std::array<DisplayObject*, 4> leaveButtons(const std::shared_ptr<DisplayObject>& d) {
  if (!d) return {};
  return {d->findChild("mainMenuButton"), d->findChild("journalButton"), d->findChild("assetButton"),
          d->findChild("mapButton")};
}

void setText(DisplayObject* field, const std::string& text) {
  if (auto* t = dynamic_cast<TextField*>(field)) t->setText(text);
}

std::string statusOf(DisplayObject* field) {
  auto* t = dynamic_cast<TextField*>(field);
  return t ? t->text() : std::string();
}

void shiftCanvas(SVGainwright& game, double dy) {
  if (game.tileMap && game.tileMap->canvasBitmap) game.tileMap->canvasBitmap->y += dy;
}

// The process's private memory, from the kernel's page counts; 0 where it cannot be read.
std::int64_t privateMebibytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0, resident = 0, shared = 0;
  if (!(statm >> size >> resident >> shared) || resident < shared) return 0;
  const long page = ::sysconf(_SC_PAGESIZE);
  return (resident - shared) * (page > 0 ? page : 4096) / 1'048'576;
}

void drawNeeds(SVGainwright& game) {
  const Player& p = *game.myPlayer;
  game.drawNeedBar("energy", p.energy, 1000, false);
  game.drawNeedBar("hunger", p.hunger, 2000, false);
  game.drawNeedBar("HP", p.HP, p.endurance * 10.0, false);
  game.drawNeedBar("morale", p.morale, 1000, false);
  game.drawNeedBar("hygiene", p.hygiene, 1000, false);
  setText(game.dashboardPanel ? game.dashboardPanel->findChild("hungerText") : nullptr, std::to_string(p.hunger));
  if (DisplayObject* icon = (game.dashboardPanel ? game.dashboardPanel->findChild("bleeding") : nullptr))
    icon->alpha = p.bleeding != 0 ? 1.0 : 0.1;
  if (DisplayObject* icon = (game.dashboardPanel ? game.dashboardPanel->findChild("flu") : nullptr))
    icon->alpha = p.sickness == SICKFLU ? 1.0 : 0.1;
}

// A call or message from the story: the dashboard stays on the stage, hidden,
// with its handlers, while the conversation runs; waiting is what it costs.
void startStoryCall(SVGainwright& game, int hook, const std::string& cue) {
  game.activity = ACTWAIT;
  game.activityFrame = 0;
  game.deductEnergy();
  game.deductHunger();
  game.deductHygiene();
  game.advanceTime(TIMESLICE);
  // Out cold before answering: nothing is owed yet, and it rings at a later return.
  if (game.activity == ACTFAINTED) return;
  game.myPlayer->dialogHook = hook;
  if (game.dashboardPanel) game.dashboardPanel->visible = false;
  game.panel = DIALOGPANEL;
  game.NPCIDDialog = NPCINVESTIGATE;
  game.runDialogPanel(cue);
}

bool runStoryHooks(SVGainwright& game) {
  Player& p = *game.myPlayer;
  bool hasDeed = false;
  game.netWorth = 0;
  for (std::size_t n = 0; n < p.moneyType.size(); ++n) {
    if (p.moneyType[n] != 0) game.netWorth = addSaturating(game.netWorth, p.moneyValue[n]);
    if (p.moneyType[n] == ITEMGAINWRIGHT) hasDeed = true;
  }
  for (std::size_t n = 0; n < p.jewelType.size(); ++n)
    if (p.jewelType[n] != 0) game.netWorth = addSaturating(game.netWorth, p.jewelValue[n]);
  for (std::size_t n = 0; n < p.vehicleType.size(); ++n)
    if (p.vehicleType[n] != 0) game.netWorth = addSaturating(game.netWorth, p.vehicleValue[n]);
  for (std::size_t n = 0; n < p.scrapType.size(); ++n)
    if (p.scrapType[n] != 0) game.netWorth = addSaturating(game.netWorth, p.scrapValue[n]);

  // The call and the messages both lead to the meeting in the flat: while one
  // of them is pending the other waits, or each would undo the other at every
  // opening. A hook of any other kind (an errand, a scene's code) does not
  // hold them back.
  if (p.dialogHook == 997 || p.dialogHook == 999) return false;
  if (!hasDeed) {
    startStoryCall(game, 997, "callMad");
    return true;
  }
  if (p.wealthStatus >= 0 && p.wealthStatus < static_cast<int>(kWealthSteps.size()) &&
      game.netWorth >= kWealthSteps[static_cast<std::size_t>(p.wealthStatus)]) {
    startStoryCall(game, 999, "getSMS");
    return true;
  }
  return false;
}

void respawnIfBlocked(SVGainwright& game) {
  const Player& p = *game.myPlayer;
  if (!outdoors(p) || !game.tileMap) return;
  TileMap& map = *game.tileMap;
  const int y = map.creatureTileY[0], x = map.creatureTileX[0];
  if (y < 0 || y >= TOTALTILEROW || x < 0 || x >= TOTALTILECOL) {
    log::line("dashboard: the player stands off the grid at (" + std::to_string(y) + ", " + std::to_string(x) +
              "), not repaired");
    return;
  }
  const int floor = map.tileMapLayer1[y][x];
  if (floor != 1 && floor != 2) return;
  const Respawn* spot = nullptr;
  for (const Respawn& r : kRespawns)
    if (r.district == p.building) spot = &r;
  if (!spot) {
    log::line("dashboard: district " + std::to_string(p.building) + " has no respawn tile, player left in place");
    return;
  }
  if (map.tileMapLayer4[y][x] == TileMap::PLAYERCREATURE) map.tileMapLayer4[y][x] = 0;
  map.creatureTileY[0] = spot->row;
  map.creatureTileX[0] = spot->column;
  map.direction[0] = SOUTH;
  map.tileMapLayer4[spot->row][spot->column] = TileMap::PLAYERCREATURE;
  map.action[0] = 0;
  map.myCurrentFrame[0] = 0;
  game.myPlayer->tileY = spot->row;
  game.myPlayer->tileX = spot->column;
  map.alignAnchorTile("setup");
}

// Vehicles recorded as parked inside a building go back to the street in the old town.
void parkVehiclesOutside(Player& p) {
  for (const int type : p.vehicleType) {
    if (type == ITEMSCOOTER && p.scooterSector >= BBEACHRESORT) {
      p.scooterSector = SVOLD;
      p.scooterY = 24;
      p.scooterX = 19;
      p.scooterDirection = WEST;
    }
    auto park = [](int& sector, int& row, int& column, int& facing) {
      if (sector < BBEACHRESORT) return;
      sector = SVOLD;
      row = 24;
      column = 16;
      facing = WEST;
    };
    if (type == ITEMSMALLCAR) park(p.smallCarSector, p.smallCarY, p.smallCarX, p.smallCarDirection);
    if (type == ITEMSEDANCAR) park(p.sedanCarSector, p.sedanCarY, p.sedanCarX, p.sedanCarDirection);
    if (type == ITEMLUXURYCAR) park(p.luxuryCarSector, p.luxuryCarY, p.luxuryCarX, p.luxuryCarDirection);
  }
}

void applyAfterLoadFixes(SVGainwright& game, const std::string& marker) {
  respawnIfBlocked(game);
  parkVehiclesOutside(*game.myPlayer);
  // The cursor, its icon and the tile shown are the loaded game's, not what
  // was aimed at before; the marker's greeting then has the status line.
  game.showContextPlayer();
  game.tempString1.clear();
  game.queryUIText(marker);
  setText(game.dashboardPanel ? game.dashboardPanel->findChild("statusText") : nullptr, game.tempString1);
}

// An arrow held down across an area change walks on in the new area: the
// dashboard was away while the walk crossed over, so nothing else restarts it.
void keepWalkingOnHeldKey(SVGainwright& game) {
  const int code = game.keyPress;
  if (code != key::Left && code != key::Up && code != key::Right && code != key::Down) return;
  if (!game.runtime.stage->isKeyHeld(code)) {
    game.keyPress = 0;  // let go while the dashboard could not hear it
    return;
  }
  if (game.panel != DASHBOARDPANEL || game.activity != 0 || game.myPlayer->vehicleUsed != 0) return;
  if (game.myPlayer->building < BBEACHRESORT)
    game.runKeyOutdoor();
  else
    game.runKeyIndoor();
}

// Handlers hold the game weakly: the stage may outlive it.
template <class Event>
std::function<void(const Event&)> forward(SVGainwright& game, void (SVGainwright::*handler)(const Event&)) {
  const std::weak_ptr<DisplayObject> weakSelf = game.weak_from_this();
  SVGainwright* raw = &game;
  const bool shared = !weakSelf.expired();
  return [weakSelf, raw, shared, handler](const Event& event) {
    if (shared && weakSelf.expired()) return;
    (raw->*handler)(event);
  };
}

}  // namespace

void SVGainwright::runDashboardPanel() {
  // 1.
  panel = DASHBOARDPANEL;
  gameRunning = true;
  if (!myPlayer) {
    log::line("dashboard: opened before the player record exists, nothing shown");
    return;
  }
  // Made at start-up; a layout that was missing then is tried once more.
  if (!dashboardPanel && !dashboardClipTried) {
    dashboardClipTried = true;
    dashboardPanel = runtime.screens.createClip("DashboardPanel");
    if (dashboardPanel) dashboardPanel->name = "dashboardPanel";
  }
  if (dashboardPanel) {
    // A conversation that ended in an area change left it hidden.
    dashboardPanel->visible = true;
    runtime.stage->addChild(dashboardPanel);
  } else {
    log::line("dashboard: no DashboardPanel clip; input is wired without it");
  }
  // 2.
  writeTime();
  // 3.
  drawNeeds(*this);
  // 4. A slide still running from before the close is dropped.
  if (DisplayObject* gain = (dashboardPanel ? dashboardPanel->findChild("assetGain") : nullptr)) {
    runtime.tweens.kill(*gain);
    gain->x = kAssetGainParkX;
    gain->y = kAssetGainParkY;
  }
  // 5.
  if (DisplayObject* d = dashboardPanel.get())
    for (DisplayObject* pad : {d->findChild("topButton"), d->findChild("rightButton"), d->findChild("bottomButton"),
                               d->findChild("leftButton")})
      if (pad) pad->visible = myProfile.dPad;
  // 6.
  frameRect = {0, 0, 80, 80};
  assetRect = {0, 0, 72, 72};
  progressRect = {0, 0, 60, 60};
  framePoint = assetPoint = progressPoint = {0, 0};
  if (dashboardPanel) {
    createFrameSlot(11, 64, 64, (dashboardPanel ? dashboardPanel->findChild("interaction") : nullptr));
    createFrameSlot(12, 72, 72, (dashboardPanel ? dashboardPanel->findChild("assetGain") : nullptr));
    createFrameSlot(13, 60, 60, (dashboardPanel ? dashboardPanel->findChild("progress") : nullptr));
  }
  // 7.
  showProgress(0);
  // 8.
  checkAmbience();
  // 9.
  if (myPlayer->raining == 1 && outdoors(*myPlayer)) startRain();
  // 10.
  setDefaultCursor();
  // 11.
  if (DisplayObject* stop = (dashboardPanel ? dashboardPanel->findChild("stopButton") : nullptr))
    stop->visible = myPlayer->vehicleUsed != 0;
  // 12.
  setText(dashboardPanel ? dashboardPanel->findChild("memoryText") : nullptr,
          std::to_string(privateMebibytes()) + " MB");
  // 13.
  if (tileMap) tileMap->alignAnchorTile("setup");
  // 14.
  if (myProfile.totalMinute >= 1200 && myAchievement && !myAchievement->a20H) {
    myAchievement->a20H = true;
    showAchievementPopup("a20H");
  }
  // 15. Only the fade of this opening may wire it: a close or a newer opening
  // makes this one's end stale.
  const std::uint64_t serial = ++dashboardFadeSerial;
  if (!dashboardPanel) {
    touchDashboardPanel();
    return;
  }
  dashboardPanel->alpha = 0;
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  const bool shared = !weakSelf.expired();
  runtime.tweens.to(dashboardPanel, TweenProperty::Alpha, 1.0, kFadeMs, kDefaultEase, 0,
                    [this, weakSelf, shared, serial] {
                      if (shared && weakSelf.expired()) return;
                      if (serial != dashboardFadeSerial) return;
                      touchDashboardPanel();
                    });
}

void SVGainwright::touchDashboardPanel() {
  if (!myPlayer) return;
  if (dashboardPanel && !dashboardPanel->parent()) {
    log::line("dashboard: wiring asked for while it is closed, ignored");
    return;
  }
  // 1.
  const auto buttons = leaveButtons(dashboardPanel);
  for (std::size_t n = 0; n < buttons.size(); ++n)
    if (buttons[n])
      buttons[n]->addPointerListener(PointerEventType::Down, kLeaveButtons[n].id,
                                     forward(*this, kLeaveButtons[n].handler));
  // 2.
  Stage& stage = *runtime.stage;
  stage.addKeyListener(KeyEventType::Down, kKeyDown, forward(*this, &SVGainwright::runKeyboardUI));
  stage.addKeyListener(KeyEventType::Up, kKeyUp, forward(*this, &SVGainwright::runKeyboardUp));
  stage.addPointerListener(PointerEventType::Down, kPointerDown, forward(*this, &SVGainwright::detectCursor));
  stage.addPointerListener(PointerEventType::Up, kPointerUp, forward(*this, &SVGainwright::releaseCursor));
  // 3.
  if (dashboardPanel) stage.setFocus(dashboardPanel.get());
  dashboardWired = true;

  // The token is read once and emptied before anything below can set it anew
  // (a face popup keeps its word in the same field).
  const std::string token = tempString5;
  tempString5.clear();
  // After a load or a save the positions are repaired whatever else happens.
  const bool marker = token == "gameLGainwright" || token == "gameSaved";
  if (marker) applyAfterLoadFixes(*this, token);
  // A line written while the dashboard was away reports what was just done
  // (a fare, a sale): it stands until the player moves or acts, though the
  // cursor is aimed afresh beneath it.
  DisplayObject* status = dashboardPanel ? dashboardPanel->findChild("statusText") : nullptr;
  const std::string outcome = statusOf(status);
  if (!runStoryHooks(*this) && !marker) {
    showContextPlayer();
    if (token == "goInsideBuilding") writeBuildingDescription();
    if (outcome.find_first_not_of(' ') != std::string::npos) setText(status, outcome);
  }
  // A notice left for this opening (a way that could not be taken) has the last word.
  if (!dashboardNotice.empty()) {
    queryUIText(dashboardNotice);
    dashboardNotice.clear();
    if (dashboardPanel)
      if (auto* status = dynamic_cast<TextField*>(dashboardPanel->findChild("statusText")))
        status->setText(tempString1);
  }
  keepWalkingOnHeldKey(*this);
}

void SVGainwright::removeDashboardPanel() {
  // The opening fade, if it is still running, must not wire a closed dashboard.
  ++dashboardFadeSerial;
  if (dashboardPanel) runtime.tweens.kill(*dashboardPanel, TweenProperty::Alpha);
  // 1. Whatever the weather now, the rain layer goes with the dashboard.
  if (rendererHD && dashboardPanel && rendererHD->parent() == dashboardPanel.get()) stopRain();
  // 2.
  if (myProfile.soundOn) removeAnyLoopingSound();
  // 3.
  const auto buttons = leaveButtons(dashboardPanel);
  for (std::size_t n = 0; n < buttons.size(); ++n)
    if (buttons[n]) buttons[n]->removePointerListener(PointerEventType::Down, kLeaveButtons[n].id);
  Stage& stage = *runtime.stage;
  stage.removeKeyListener(KeyEventType::Down, kKeyDown);
  stage.removeKeyListener(KeyEventType::Up, kKeyUp);
  stage.removePointerListener(PointerEventType::Down, kPointerDown);
  stage.removePointerListener(PointerEventType::Up, kPointerUp);
  // What the cursor said as the player left has no place on the way back; a
  // line written from here on reports what was done away from it.
  if (dashboardWired) setText(dashboardPanel ? dashboardPanel->findChild("statusText") : nullptr, "");
  dashboardWired = false;
  // 4.
  removeFrameSlot(11);
  removeFrameSlot(12);
  removeFrameSlot(13);
  if (dashboardPanel) {
    if (stage.focus() == dashboardPanel.get()) stage.setFocus(nullptr);
    dashboardPanel->removeFromParent();
    dashboardPanel->alpha = 1;
  }
  frameRect = assetRect = progressRect = Rect{};
  framePoint = assetPoint = progressPoint = Point{};
  // 5.
  panel = 0;
}

// --- Leaving the dashboard ---

void SVGainwright::gotoMainMenu(const PointerEvent&) { gotoMainMenuNow(); }
void SVGainwright::gotoCheckList(const PointerEvent&) { gotoCheckListNow(); }
void SVGainwright::gotoAsset(const PointerEvent&) { gotoAssetNow(); }
void SVGainwright::gotoInfoMap(const PointerEvent&) { gotoInfoMapNow(); }

void SVGainwright::gotoMainMenuNow() {
  // Nothing runs on while the menu is up.
  stopActivityNow();
  removeDashboardPanel();
  shiftCanvas(*this, -kCanvasShift);
  runMainMenuPanel();
}

void SVGainwright::gotoCheckListNow() {
  // The journal stops what the player was doing; no time passes under it.
  stopActivityNow();
  removeDashboardPanel();
  shiftCanvas(*this, -kCanvasShift);
  runCheckListPanel();
}
void SVGainwright::gotoAssetNow() {
  stopActivityNow();
  removeDashboardPanel();
  shiftCanvas(*this, -kCanvasShift);
  runAssetPanel();
}
// The map screen opens over the world where it stands: the canvas stays put.
void SVGainwright::gotoInfoMapNow() {
  stopActivityNow();
  removeDashboardPanel();
  runMapPanel();
}

// --- The campfire ---

void SVGainwright::switchLightCamp() {
  if (!tileMap) return;
  TileMap& map = *tileMap;
  const int y = targetTileY, x = targetTileX;
  if (y < 0 || y >= TOTALTILEROW || x < 0 || x >= TOTALTILECOL) {
    log::line("switchLightCamp: target (" + std::to_string(y) + ", " + std::to_string(x) + ") is off the grid");
    return;
  }
  // The lit ground, row by row; cells off the grid are skipped.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int r = y + dy, c = x + dx;
      if (r < 0 || r >= TOTALTILEROW || c < 0 || c >= TOTALTILECOL) continue;
      map.tileMapLayer1[r][c] = 308 + dy * 16 + dx + 1;
    }
  map.tileMapLayer3[y][x] = 0;
  if (map.firstFreeSlot(1) < 0) {
    log::line("switchLightCamp: every creature slot is taken, the fire is lit without its flames");
    return;
  }
  addNPC(NPCCAMPFIRE, y, x, NORTH);
}

}  // namespace sv

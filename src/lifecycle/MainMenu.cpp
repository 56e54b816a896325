// The main menu: the first screen after start-up and the pause screen of a
// running game. Every way out of it closes it.
#include <array>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "lifecycle/ConfirmRequests.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kButtons = 8;
using MenuHandler = void (SVGainwright::*)(const PointerEvent&);

struct MenuButton {
  const char* child;    // instance name in MainMenuPanel
  const char* handler;  // listener id of its pointer-down handler
  MenuHandler action;
};

// Numbered 1-8 by highlightItem, in this order.
const std::array<MenuButton, kButtons> kMenuButtons{{
    {"startGameButton", "startGame", &SVGainwright::startGame},
    {"resumeGameButton", "resumeGame", &SVGainwright::resumeGame},
    {"loadGameButton", "showLoadGame", &SVGainwright::showLoadGame},
    {"saveGameButton", "showSaveGame", &SVGainwright::showSaveGame},
    {"achievementButton", "showAchievement", &SVGainwright::showAchievement},
    {"creditsButton", "showCredits", &SVGainwright::showCredits},
    {"optionButton", "showOption", &SVGainwright::showOption},
    {"exitButton", "exitGame", &SVGainwright::exitGame},
}};

constexpr char kOverHandler[] = "showButtonHigh";
constexpr char kKeyHandler[] = "runKeyboardUI";
constexpr char kVersion[] = "SV Gainwright 1.710 Dec 20, 2024";
// What the menu says of damaged files when UIText.xml, which holds the line,
// is among them.
constexpr char kDamagedFilesText[] =
    "Some of the game's files are damaged, so parts of the harbour may look wrong or go missing. Reinstall the game "
    "to put it right.";
constexpr int kSlideMs = 500;
// Shown when the text list did not load.
constexpr char kSettingsUnreadFallback[] =
    "Your options, furniture and achievements could not be read this time. They are left as they were; for now you "
    "play on the defaults.";
constexpr char kGamesNotKeptFallback[] =
    "No home folder is set, so games saved now are lost when the game closes. To keep them, start it with "
    "--data-dir FOLDER or with HOME set.";
constexpr char kNoSavingFallback[] =
    "Games cannot be saved in the folder of your saved games. To save, start the game with --data-dir and a folder "
    "you can write to.";
constexpr int kLogoW = 402, kLogoH = 122;
constexpr double kCanvasShift = 80;

// Button n (1-8) of the open menu, or null.
DisplayObject* menuButton(const std::shared_ptr<DisplayObject>& menu, int n) {
  if (!menu || n < 1 || n > kButtons) return nullptr;
  return menu->findChild(kMenuButtons[static_cast<std::size_t>(n - 1)].child);
}

// The visible buttons close ranks so a shorter menu has no holes: each takes
// the next place of the column the layout sets out, and the card behind them
// (and its shadow) ends the same distance below the last one as the layout has it.
void stackVisibleButtons(DisplayObject& menu) {
  DisplayObject* first = menu.findChild(kMenuButtons[0].child);
  DisplayObject* second = menu.findChild(kMenuButtons[1].child);
  DisplayObject* last = menu.findChild(kMenuButtons[kButtons - 1].child);
  if (!first || !second || !last) return;
  auto* card = dynamic_cast<Shape*>(menu.findChild("card"));
  const double step = second->y - first->y;
  const double margin = card ? card->y + card->height - last->y : 0;
  double y = first->y;
  double lastY = y;
  for (const MenuButton& b : kMenuButtons) {
    DisplayObject* button = menu.findChild(b.child);
    if (!button || !button->visible) continue;
    button->y = y;
    lastY = y;
    y += step;
  }
  if (!card) return;
  const int shrink = card->height - static_cast<int>(lastY + margin - card->y);
  card->height -= shrink;
  if (auto* shadow = dynamic_cast<Shape*>(menu.findChild("cardShadow"))) shadow->height -= shrink;
}

void setText(DisplayObject* field, const std::string& text, const char* name) {
  if (auto* t = dynamic_cast<TextField*>(field))
    t->setText(text);
  else
    log::line(std::string("main menu: no text field ") + name + " to write in");
}

void shiftCanvas(SVGainwright& game, double dy) {
  if (game.tileMap && game.tileMap->canvasBitmap) game.tileMap->canvasBitmap->y += dy;
}

}  // namespace

void SVGainwright::runMainMenuPanel() {
  // Opening over an open menu would leave the old clip and its handlers behind.
  if (mainMenuPanel) removeMainMenuPanel();

  panel = MAINMENUPANEL;
  mainMenuPanel = runtime.screens.createClip("MainMenuPanel");
  if (!mainMenuPanel) {
    // Without its layout the menu can still start a game: Enter on button 1.
    log::line("main menu: no MainMenuPanel layout; keys only");
    showMainMenuText();
    showDamagedFilesNotice();
    return;
  }
  mainMenuPanel->name = "mainMenuPanel";
  mainMenuPanel->x = -1280;
  runtime.stage->addChild(mainMenuPanel);
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  runtime.tweens.to(mainMenuPanel, TweenProperty::X, 0, kSlideMs, Ease::ExpoOut, 0, [weakSelf] {
    if (const auto self = weakSelf.lock()) static_cast<SVGainwright*>(self.get())->showMainMenuText();
  });

  // Which buttons show is decided once, now.
  const bool alive = myPlayer && myPlayer->HP > 0;
  const std::array<bool, kButtons> shown{true, gameRunning && alive, true, gameRunning, gameRunning, true, true, true};
  for (int n = 1; n <= kButtons; ++n) {
    if (DisplayObject* button = menuButton(mainMenuPanel, n))
      button->visible = shown[static_cast<std::size_t>(n - 1)];
    else
      log::line(std::string("main menu: the layout has no ") + kMenuButtons[static_cast<std::size_t>(n - 1)].child);
  }
  stackVisibleButtons(*mainMenuPanel);

  // The logo: a region of the advert sheet, copied into slot 1.
  adBD = runtime.screens.bitmap("AdBD");
  DisplayObject* logo = mainMenuPanel->findChild("logo");
  createFrameSlot(1, kLogoW, kLogoH, logo);
  frameRect = Rect{0, 0, kLogoW, kLogoH};
  framePoint = Point{0, 0};
  showFrame(1, "logo");

  setText(mainMenuPanel->findChild("versionText"), kVersion, "versionText");
  showNews();
  showDamagedFilesNotice();
  if (myProfile.soundOn) playSound("PageTurnSound");
}

void SVGainwright::showNews() {
  // Once, on the first menu: the options are at their defaults, and the
  // player should hear that theirs are not lost.
  if (settingsUnread && !settingsUnreadShown && mainMenuPanel) {
    settingsUnreadShown = true;
    tempString1 = kSettingsUnreadFallback;
    queryUIText("settingsUnread");
  } else if (const WriteFault fault = runtime.stores.writable();
             (fault == WriteFault::ReadOnly || fault == WriteFault::NoPermission) && mainMenuPanel) {
    // For as long as it lasts: every save would fail, and the player should
    // know before playing, not after.
    tempString1 = kNoSavingFallback;
    if (fault == WriteFault::ReadOnly)
      queryUIText("gamesNotSavedReadOnly");
    else
      queryUIText("gamesNotSavedNoPermission");
  } else if (runtime.options.temporaryDataDir && mainMenuPanel) {
    // For as long as the run lasts: every game saved in it is lost at its end.
    tempString1 = kGamesNotKeptFallback;
    queryUIText("gamesNotKept");
  } else if (!gameRunning) {
    queryJob("gainwright");
  } else {
    j = static_cast<int>(runtime.random.next() * 2) + 1;
    queryJob(j == 1 ? "saveGame" : "universe");
  }
  if (mainMenuPanel) setText(mainMenuPanel->findChild("tipsText"), tempString1, "tipsText");
}

void SVGainwright::showDamagedFilesNotice() {
  damagedFilesShown = runtime.damagedFiles.count();
  const bool damaged = runtime.damagedFiles.any();
  std::string line;
  if (damaged) {
    const std::string kept = tempString1;
    tempString1 = kDamagedFilesText;
    queryUIText("damagedFiles");
    line = tempString1;
    tempString1 = kept;
  }
  if (mainMenuPanel) {
    for (const char* part : {"damagedShadow", "damagedCard", "damagedText"})
      if (DisplayObject* o = mainMenuPanel->findChild(part)) o->visible = damaged;
    if (damaged) setText(mainMenuPanel->findChild("damagedText"), line, "damagedText");
    return;
  }
  // The menu's own layout is among the damaged files: the line still shows,
  // in the theme's look, over the top of the stage.
  if (!damaged) return;
  if (!damagedNotice) {
    auto field = std::make_shared<TextField>();
    field->name = "damagedNotice";
    TextStyle look = runtime.screens.theme().body;
    look.bold = true;
    look.wrap = true;
    look.color = 0xfff4efe4;
    field->setStyle(look);
    field->x = 64;
    field->y = 40;
    field->width = Stage::kWidth - 128;
    field->height = 66;
    damagedNotice = field;
    runtime.stage->addChild(field);
  }
  setText(damagedNotice.get(), line, "damagedNotice");
}

void SVGainwright::showMainMenuText() {
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  auto call = [weakSelf](MenuHandler handler) {
    return [weakSelf, handler](const PointerEvent& event) {
      if (const auto self = weakSelf.lock()) (static_cast<SVGainwright*>(self.get())->*handler)(event);
    };
  };
  for (int n = 1; n <= kButtons; ++n) {
    DisplayObject* button = menuButton(mainMenuPanel, n);
    if (!button) continue;
    const MenuButton& b = kMenuButtons[static_cast<std::size_t>(n - 1)];
    button->addPointerListener(PointerEventType::Down, b.handler, call(b.action));
    button->addPointerListener(PointerEventType::Over, kOverHandler, call(&SVGainwright::showButtonHigh));
  }
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakSelf](const KeyEvent& event) {
    if (const auto self = weakSelf.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  if (mainMenuPanel) runtime.stage->setFocus(mainMenuPanel.get());
  // New game is lit, so Enter right away starts one.
  highlightItem = 1;
  setHighMainMenu();
}

void SVGainwright::setHighMainMenu() {
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  if (DisplayObject* button = menuButton(mainMenuPanel, highlightItem)) button->setColorTransform(color);
}

void SVGainwright::removeHighMainMenu() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  if (DisplayObject* button = menuButton(mainMenuPanel, highlightItem)) button->setColorTransform(color);
}

void SVGainwright::showButtonHigh(const PointerEvent& event) {
  removeHighMainMenu();
  if (event.currentTarget) {
    for (int n = 1; n <= kButtons; ++n)
      if (event.currentTarget->name == kMenuButtons[static_cast<std::size_t>(n - 1)].child) highlightItem = n;
  }
  setHighMainMenu();
}

void SVGainwright::removeMainMenuPanel() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  removeFrameSlot(1);
  adBD.reset();
  frameRect = Rect{};
  framePoint = Point{};
  for (int n = 1; n <= kButtons; ++n) {
    DisplayObject* button = menuButton(mainMenuPanel, n);
    if (!button) continue;
    button->removePointerListener(PointerEventType::Down, kMenuButtons[static_cast<std::size_t>(n - 1)].handler);
    button->removePointerListener(PointerEventType::Over, kOverHandler);
  }
  runtime.stage->removeKeyListener(KeyEventType::Down, kKeyHandler);
  if (mainMenuPanel) {
    if (runtime.stage->focus() == mainMenuPanel.get()) runtime.stage->setFocus(nullptr);
    mainMenuPanel->removeFromParent();
    mainMenuPanel.reset();
  }
  if (damagedNotice) {
    damagedNotice->removeFromParent();
    damagedNotice.reset();
  }
}

// --- The eight buttons ---

void SVGainwright::startGame(const PointerEvent&) { startGameNow(); }
void SVGainwright::resumeGame(const PointerEvent&) { resumeGameNow(); }
void SVGainwright::showLoadGame(const PointerEvent&) { showLoadGameNow(); }
void SVGainwright::showSaveGame(const PointerEvent&) { showSaveGameNow(); }
void SVGainwright::showAchievement(const PointerEvent&) { showAchievementNow(); }
void SVGainwright::showCredits(const PointerEvent&) {
  removeMainMenuPanel();
  showCreditsNow();
}
void SVGainwright::showOption(const PointerEvent&) { showOptionNow(); }
void SVGainwright::exitGame(const PointerEvent&) { exitGameNow(); }

void SVGainwright::startGameNow() {
  // A game in play is not dropped on one key: the question comes first, over
  // the menu, as for overwriting a saved game.
  if (gameRunning) {
    currentTarget = confirm_requests::kNewGame;
    showConfirm();
    return;
  }
  removeMainMenuPanel();
  // After an ending the canvas is still up; with a game running the intro's
  // end brings it down instead, so it moves back exactly once.
  if (gameEndingCounter != 0 && !gameRunning) shiftCanvas(*this, kCanvasShift);
  runCharacterPanel();
}

void SVGainwright::resumeGameNow() {
  removeMainMenuPanel();
  shiftCanvas(*this, kCanvasShift);
  runDashboardPanel();
}

void SVGainwright::exitGameNow() {
  // There is no automatic save: play since the last save is not thrown away
  // on one key. The question comes over the menu, as for a new game.
  if (unsavedChanges()) {
    currentTarget = confirm_requests::kExit;
    showConfirm();
    return;
  }
  // Through the runtime, so that the play time is written as when the
  // window is closed (its before-quit hook); the game itself is not saved.
  runtime.requestQuit();
}

// The load and save screens open in lifecycle/LoadScreen.cpp and SaveScreen.cpp,
// the achievements, options and credits in lifecycle/Achievements.cpp,
// Options.cpp and Credits.cpp.

}  // namespace sv

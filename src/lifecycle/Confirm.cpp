// The yes/no question over the screen that asked it: overwriting a saved game
// (currentTarget 1-3, from the save screen), leaving the city at the ferry
// (ACTLEAVECITY, from the dashboard), dropping the running game for a new
// one or leaving the program with it unsaved (both from the main menu). Its
// backdrop covers the whole stage, so nothing beneath can be pressed while it
// is up.
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "lifecycle/ConfirmRequests.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/text/TextField.h"

namespace sv {

namespace {

constexpr int kFadeMs = 500;
constexpr int kExitButton = 8;  // the main menu's exit, by highlightItem
constexpr char kOKHandler[] = "confirmAction";
constexpr char kCancelHandler[] = "cancelAction";
// Only while an Enter held from before the question waits to be let go.
constexpr char kEnterUpHandler[] = "confirmEnterUp";

bool saveRequest(int request) { return request >= 1 && request <= 3; }
bool newGameRequest(int request) { return request == confirm_requests::kNewGame; }
bool exitRequest(int request) { return request == confirm_requests::kExit; }
// The two asked over the main menu.
bool menuRequest(int request) { return newGameRequest(request) || exitRequest(request); }

void setText(DisplayObject* screen, const char* child, const std::string& text) {
  if (auto* field = screen ? dynamic_cast<TextField*>(screen->findChild(child)) : nullptr)
    field->setText(text);
  else
    log::line(std::string("confirmation: no text field ") + child);
}

// Hands input back to the screen beneath after a no, or after a save that failed.
void backToSaveScreen(SVGainwright& game) {
  game.panel = SAVEGAMEPANEL;
  game.currentTarget = 0;  // the slot number is no target for the world
  game.highlightItem = game.confirmReturnHighlight >= 1 && game.confirmReturnHighlight <= 3
                           ? game.confirmReturnHighlight
                           : (game.saveSlotID >= 1 && game.saveSlotID <= 3 ? game.saveSlotID : 1);
  game.setHighSaveGame();
  if (game.saveGamePanel) game.runtime.stage->setFocus(game.saveGamePanel.get());
}

// The menu under the question takes input again, the button that asked lit.
void backToMainMenu(SVGainwright& game, int lit) {
  game.currentTarget = 0;
  if (!game.mainMenuPanel) {
    game.runMainMenuPanel();
    return;
  }
  game.panel = MAINMENUPANEL;
  game.highlightItem = lit;
  game.setHighMainMenu();
  game.runtime.stage->setFocus(game.mainMenuPanel.get());
}

}  // namespace

void SVGainwright::showConfirm() {
  if (confirmPanel) {
    log::line("confirmation: already asking, the second question is dropped");
    return;
  }
  if (!saveRequest(currentTarget) && currentTarget != ACTLEAVECITY && !menuRequest(currentTarget)) {
    log::line("confirmation: nothing to ask for request " + std::to_string(currentTarget));
    return;
  }
  confirmPanel = runtime.screens.createClip("ConfirmPanel");
  if (!confirmPanel) {
    // Without the question nothing is overwritten, nobody leaves the city
    // and the game is not closed unsaved.
    log::line("confirmation: no ConfirmPanel layout, the request is dropped");
    if (saveRequest(currentTarget)) backToSaveScreen(*this);
    if (menuRequest(currentTarget)) backToMainMenu(*this, exitRequest(currentTarget) ? kExitButton : 1);
    return;
  }
  panel = CONFIRMPANEL;
  confirmPanel->name = "confirmPanel";
  confirmPanel->alpha = 0;
  runtime.stage->addChild(confirmPanel);
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  const std::weak_ptr<DisplayObject> weakPanel = confirmPanel;
  runtime.tweens.to(confirmPanel, TweenProperty::Alpha, 1.0, kFadeMs, kDefaultEase, 0, [weakSelf, weakPanel] {
    const auto self = weakSelf.lock();
    const auto asked = weakPanel.lock();
    if (!self || !asked) return;
    auto& game = static_cast<SVGainwright&>(*self);
    if (game.confirmPanel == asked) game.showConfirmText();
  });
  if (myProfile.soundOn) playSound("IntrigueSound");
  highlightItem = -1;

  // The Enter that asked the question is still down: it must not answer it too.
  confirmEnterHeld = runtime.stage->isKeyHeld(key::Enter);
  if (confirmEnterHeld)
    runtime.stage->addKeyListener(KeyEventType::Up, kEnterUpHandler, [weakSelf](const KeyEvent& event) {
      if (event.keyCode != key::Enter) return;
      if (const auto self = weakSelf.lock()) {
        auto& game = static_cast<SVGainwright&>(*self);
        game.confirmEnterHeld = false;
        game.runtime.stage->removeKeyListener(KeyEventType::Up, kEnterUpHandler);
      }
    });
}

void SVGainwright::showConfirmText() {
  if (!confirmPanel) return;
  const bool save = saveRequest(currentTarget);
  const bool newGame = newGameRequest(currentTarget);
  const bool exit = exitRequest(currentTarget);
  queryLongText(save ? "saveTitle" : newGame ? "newGameTitle" : exit ? "exitTitle" : "leaveTitle");
  setText(confirmPanel.get(), "titleText", tempString1);
  queryLongText(save ? "saveDesc" : newGame ? "newGameDesc" : exit ? "exitDesc" : "leaveDesc");
  setText(confirmPanel.get(), "descriptionText", tempString1);

  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  auto call = [weakSelf](void (SVGainwright::*method)(const PointerEvent&)) {
    return [weakSelf, method](const PointerEvent& event) {
      if (const auto self = weakSelf.lock()) (static_cast<SVGainwright*>(self.get())->*method)(event);
    };
  };
  if (DisplayObject* cancel = confirmPanel->findChild("cancelButton"))
    cancel->addPointerListener(PointerEventType::Down, kCancelHandler, call(&SVGainwright::cancelAction));
  if (DisplayObject* ok = confirmPanel->findChild("OKButton"))
    ok->addPointerListener(PointerEventType::Down, kOKHandler, call(&SVGainwright::confirmAction));
  runtime.stage->setFocus(confirmPanel.get());
  highlightItem = 0;
}

void SVGainwright::confirmAction(const PointerEvent&) {
  if (panel == CONFIRMPANEL && confirmPanel && highlightItem != -1) confirmActionNow();
}

void SVGainwright::cancelAction(const PointerEvent&) {
  if (panel == CONFIRMPANEL && confirmPanel && highlightItem != -1) cancelActionNow();
}

void SVGainwright::confirmActionNow() {
  if (!confirmPanel) return;
  const int request = currentTarget;
  removeConfirm();
  if (saveRequest(request)) {
    // The save screen owns input again, so a failed write reports there.
    panel = SAVEGAMEPANEL;
    const int before = currentSaveSlot;
    currentSaveSlot = saveSlotID;
    saveOverAgreed = true;
    saveGameNow();
    saveOverAgreed = false;
    if (lastSaveFailed) {
      currentSaveSlot = before;
      backToSaveScreen(*this);
    }
    return;
  }
  if (newGameRequest(request)) {
    // As the menu's New game does with a game running: the intro's end
    // brings the canvas down.
    currentTarget = 0;
    removeMainMenuPanel();
    runCharacterPanel();
    return;
  }
  if (exitRequest(request)) {
    currentTarget = 0;
    runtime.requestQuit();
    return;
  }
  removeDashboardPanel();
  runGameEndingPanel("leaveCity");
}

void SVGainwright::cancelActionNow() {
  if (!confirmPanel) return;
  const int request = currentTarget;
  removeConfirm();
  if (saveRequest(request)) {
    backToSaveScreen(*this);
    return;
  }
  if (menuRequest(request)) {
    backToMainMenu(*this, exitRequest(request) ? kExitButton : 1);
    return;
  }
  // Still beside the ferry, and no time has passed.
  panel = DASHBOARDPANEL;
  if (dashboardPanel) runtime.stage->setFocus(dashboardPanel.get());
}

void SVGainwright::removeConfirm() {
  confirmEnterHeld = false;
  runtime.stage->removeKeyListener(KeyEventType::Up, kEnterUpHandler);
  if (!confirmPanel) return;
  if (DisplayObject* cancel = confirmPanel->findChild("cancelButton"))
    cancel->removePointerListener(PointerEventType::Down, kCancelHandler);
  if (DisplayObject* ok = confirmPanel->findChild("OKButton"))
    ok->removePointerListener(PointerEventType::Down, kOKHandler);
  runtime.tweens.kill(*confirmPanel);
  Stage& stage = *runtime.stage;
  if (stage.focus() && confirmPanel->contains(stage.focus())) stage.setFocus(nullptr);
  confirmPanel->removeFromParent();
  confirmPanel.reset();
}

}  // namespace sv

// The yes/no question over the screen that asked it: overwriting a saved game
// (currentTarget 1-3, from the save screen), leaving the city at the ferry
// (ACTLEAVECITY, from the dashboard), dropping the running game for a new
// one or leaving the program with it unsaved (from the main menu, or over any
// screen when the window is asked to close). Its backdrop covers the whole
// stage, so nothing beneath can be pressed while it is up.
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
// The screens' own key-down handler, and the one the close question adds over
// a screen that has none (a conversation reads its keys by itself).
constexpr char kScreenKeysHandler[] = "runKeyboardUI";
constexpr char kCloseKeysHandler[] = "closeQuestionKeys";
constexpr char kCloseFocusListener[] = "closeQuestionFocus";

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

// What the close question gives back on a no, taken before removeConfirm clears it.
struct ScreenBeneath {
  int panel = -1, highlight = 0, target = 0;
  std::weak_ptr<DisplayObject> focus;
};

ScreenBeneath screenBeneath(const SVGainwright& game) {
  return {game.closeReturnPanel, game.closeReturnHighlight, game.closeReturnTarget, game.closeReturnFocus};
}

// After a no to the close question: the screen that had input takes it
// again, as it was.
void backToScreenBeneath(SVGainwright& game, const ScreenBeneath& beneath) {
  game.panel = beneath.panel;
  game.highlightItem = beneath.highlight;
  game.currentTarget = beneath.target;
  Stage& stage = *game.runtime.stage;
  // A screen that opened under the question keeps the focus it took. The key
  // that said no is still on its way to the stage's other handlers (a
  // conversation reads keys by itself): the screen has its focus back from
  // the next frame on.
  if (!stage.focus()) {
    stage.setFocus(&game);
    const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
    stage.addFrameListener(kCloseFocusListener, [weakGame, focus = beneath.focus] {
      const auto self = weakGame.lock();
      if (!self) return;
      Stage& s = *static_cast<SVGainwright&>(*self).runtime.stage;
      if (const auto back = focus.lock(); back && back->parent() && s.focus() == self.get()) s.setFocus(back.get());
      s.removeFrameListener(kCloseFocusListener);
    });
  }
}

}  // namespace

void SVGainwright::closeWindowNow() {
  // Already asking, by this close or by the menu's own Exit.
  if (closeQuestionUp() || (confirmPanel && exitRequest(currentTarget))) return;
  if (!unsavedChanges()) {
    log::line("close: nothing unsaved, the program ends");
    runtime.requestQuit();
    return;
  }
  if (confirmPanel) cancelActionNow();
  // Over the menu too: the menu's Exit question, but a no leaves its lit button where it was.
  closeRequest = confirm_requests::kExit;
  closeReturnPanel = panel;
  closeReturnHighlight = highlightItem;
  closeReturnTarget = currentTarget;
  DisplayObject* focus = runtime.stage->focus();
  closeReturnFocus = focus ? focus->weak_from_this() : std::weak_ptr<DisplayObject>();
  currentTarget = confirm_requests::kExit;
  showConfirm();
  if (!confirmPanel) return;
  // A screen that lands while it is up goes beneath it, dimmed and out of reach.
  runtime.stage->keepOnTop(confirmPanel);
  // Keys answer it from the first frame; a conversation beneath hears none.
  runtime.stage->setFocus(confirmPanel.get());
  holdCloseQuestion();
}

void SVGainwright::holdCloseQuestion() {
  if (!closeQuestionUp()) return;
  // A screen that opened beneath it (a load or a fade ending) is the one a no
  // returns to, with the target it set.
  if (panel != CONFIRMPANEL) {
    closeReturnPanel = panel;
    panel = CONFIRMPANEL;
  }
  // Its own highlight: -1 while it fades in, 0 once shown (Space and the buttons wait for that).
  const int own = runtime.tweens.isTweening(*confirmPanel) ? -1 : 0;
  if (highlightItem != own) {
    closeReturnHighlight = highlightItem;
    highlightItem = own;
  }
  if (currentTarget != confirm_requests::kExit) {
    closeReturnTarget = currentTarget;
    currentTarget = confirm_requests::kExit;
  }
  Stage& stage = *runtime.stage;
  const bool screenKeys = stage.hasKeyListener(KeyEventType::Down, kScreenKeysHandler);
  const bool ownKeys = stage.hasKeyListener(KeyEventType::Down, kCloseKeysHandler);
  if (screenKeys && ownKeys) {
    stage.removeKeyListener(KeyEventType::Down, kCloseKeysHandler);
  } else if (!screenKeys && !ownKeys) {
    const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
    stage.addKeyListener(KeyEventType::Down, kCloseKeysHandler, [weakSelf](const KeyEvent& event) {
      if (const auto self = weakSelf.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
    });
  }
}

void SVGainwright::showConfirm() {
  if (confirmPanel) {
    log::line("confirmation: already asking, the second question is dropped");
    return;
  }
  if (!closeRequest && !saveRequest(currentTarget) && currentTarget != ACTLEAVECITY && !menuRequest(currentTarget)) {
    log::line("confirmation: nothing to ask for request " + std::to_string(currentTarget));
    return;
  }
  confirmPanel = runtime.screens.createClip("ConfirmPanel");
  if (!confirmPanel) {
    // Without the question nothing is overwritten, nobody leaves the city
    // and the game is not closed unsaved.
    log::line("confirmation: no ConfirmPanel layout, the request is dropped");
    if (closeRequest) {
      const ScreenBeneath beneath = screenBeneath(*this);
      removeConfirm();
      backToScreenBeneath(*this, beneath);
    } else if (saveRequest(currentTarget)) {
      backToSaveScreen(*this);
    } else if (menuRequest(currentTarget)) {
      backToMainMenu(*this, exitRequest(currentTarget) ? kExitButton : 1);
    }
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
  const std::string question = confirmQuestion();
  const bool save = question == "save", newGame = question == "newGame", exit = question == "exit";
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

std::string SVGainwright::confirmQuestion() const {
  if (closeRequest) return "exit";  // the close's own, whatever was written beneath
  if (saveRequest(currentTarget)) return "save";
  if (newGameRequest(currentTarget)) return "newGame";
  return exitRequest(currentTarget) ? "exit" : "leave";
}

void SVGainwright::confirmAction(const PointerEvent&) {
  holdCloseQuestion();
  if (panel == CONFIRMPANEL && confirmPanel && highlightItem != -1) confirmActionNow();
}

void SVGainwright::cancelAction(const PointerEvent&) {
  holdCloseQuestion();
  if (panel == CONFIRMPANEL && confirmPanel && highlightItem != -1) cancelActionNow();
}

void SVGainwright::confirmActionNow() {
  if (!confirmPanel) return;
  const bool close = closeRequest != 0;
  const int request = currentTarget;
  removeConfirm();
  if (close) {
    // Whatever landed beneath meanwhile: the window asked to close, and yes closes it.
    runtime.requestQuit();
    return;
  }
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
  const bool close = closeRequest != 0;
  const ScreenBeneath beneath = screenBeneath(*this);
  const int request = currentTarget;
  removeConfirm();
  if (close) {
    backToScreenBeneath(*this, beneath);
    return;
  }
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
  // Nothing of the close question outlives it.
  runtime.stage->removeKeyListener(KeyEventType::Down, kCloseKeysHandler);
  closeRequest = 0;
  closeReturnPanel = -1;
  closeReturnHighlight = closeReturnTarget = 0;
  closeReturnFocus.reset();
  runtime.stage->keepOnTop(nullptr);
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

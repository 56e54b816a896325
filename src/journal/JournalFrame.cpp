/*
 * Carries a journal screen from opening to teardown and hands control from one screen to the next.
 * The open function puts the clip on the stage and, when its slide ends, calls the ready step from
 * the screens() table; that step is to finish with wire, which sets journalReady last. Until then
 * pointer handlers and journal keys do nothing. The methods journalTabTo and journalBackToPlay
 * find the current screen from panel, run its teardown, and then open the next screen or the
 * dashboard. Listeners are removed by name, so wire and close both take the names from kHandlers.
 */
#include "journal/JournalFrame.h"

#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/display/Stage.h"
#include "platform/screens/PanelParts.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv::journal {

namespace {

// Also the shortest time a new screen stays closed to input, because journalReady turns true only
// after the slide.
constexpr int kSlideMs = 500;
constexpr double kCanvasShift = 80;
// One name serves all the screens, so close can take the key listener off without knowing which
// screen added it.
constexpr char kKeyHandler[] = "runKeyboardUI";

// Rows: the screen shown; columns: where its buttons lead, then the close button.
constexpr std::array<std::array<const char*, kScreens + 1>, kScreens> kHandlers{{
    {nullptr, "gotoRelFromCheck", "gotoStatFromCheck", "gotoSkillFromCheck", "gotoNewsFromCheck", "gotoDocFromCheck",
     "gotoHelpFromCheck", "gotoDashboardFromCheck"},
    {"gotoCheckFromNPC", nullptr, "gotoStatFromNPC", "gotoSkillFromNPC", "gotoNewsFromNPC", "gotoDocFromNPC",
     "gotoHelpFromNPC", "gotoDashboardFromNPC"},
    {"gotoCheckFromStat", "gotoRelFromStat", nullptr, "gotoSkillFromStat", "gotoNewsFromStat", "gotoDocFromStat",
     "gotoHelpFromStat", "gotoDashboardFromStat"},
    {"gotoCheckFromSkill", "gotoRelFromSkill", "gotoStatFromSkill", nullptr, "gotoNewsFromSkill", "gotoDocFromSkill",
     "gotoHelpFromSkill", "gotoDashboardFromSkill"},
    {"gotoCheckFromNews", "gotoRelFromNews", "gotoStatFromNews", "gotoSkillFromNews", nullptr, "gotoDocFromNews",
     "gotoHelpFromNews", "gotoDashboardFromNews"},
    {"gotoCheckFromDoc", "gotoNPCFromDoc", "gotoStatFromDoc", "gotoSkillFromDoc", "gotoNewsFromDoc", nullptr,
     "gotoHelpFromDoc", "gotoDashboardFromDoc"},
    {"gotoCheckFromHelp", "gotoNPCFromHelp", "gotoStatFromHelp", "gotoSkillFromHelp", "gotoNewsFromHelp",
     "gotoDocFromHelp", nullptr, "gotoDashboardFromHelp"},
}};

// Does nothing while there is no map or no canvas.
void shiftCanvas(SVGainwright& game, double dy) {
  if (game.tileMap && game.tileMap->canvasBitmap) game.tileMap->canvasBitmap->y += dy;
}

}  // namespace

// The position in this table is the screen's index everywhere: the kIndex constants of the
// screens, the rows and columns of kHandlers and the Tab order all count on it. Moving an entry
// means changing those too.
const std::array<ScreenInfo, kScreens>& screens() {
  static const std::array<ScreenInfo, kScreens> all{{
      {CHECKLISTPANEL, "CheckListPanel", &SVGainwright::checkListPanel, &SVGainwright::runCheckListPanel,
       &SVGainwright::showCheckListText, &SVGainwright::removeCheckListPanel, "checkListButton"},
      {RELATIONSHIPPANEL, "RelationshipPanel", &SVGainwright::relationshipPanel, &SVGainwright::runRelationshipPanel,
       &SVGainwright::showRelText, &SVGainwright::removeRelPanel, "relationshipButton"},
      {STATISTICPANEL, "StatisticPanel", &SVGainwright::statisticPanel, &SVGainwright::runStatisticPanel,
       &SVGainwright::showStatisticText, &SVGainwright::removeStatPanel, "statisticButton"},
      {SKILLPANEL, "SkillPanel", &SVGainwright::skillPanel, &SVGainwright::runSkillPanel, &SVGainwright::showSkillText,
       &SVGainwright::removeSkillPanel, "skillButton"},
      {NEWSPANEL, "NewsPanel", &SVGainwright::newsPanel, &SVGainwright::runNewsPanel, &SVGainwright::showNewsText,
       &SVGainwright::removeNewsPanel, "newsButton"},
      {DOCUMENTPANEL, "DocumentPanel", &SVGainwright::documentPanel, &SVGainwright::runDocumentPanel,
       &SVGainwright::showDocumentText, &SVGainwright::removeDocPanel, "documentButton"},
      {HELPPANEL, "HelpPanel", &SVGainwright::helpPanel, &SVGainwright::runHelpPanel, &SVGainwright::showHelpText,
       &SVGainwright::removeHelpPanel, "helpButton"},
  }};
  return all;
}

int indexOf(int panel) {
  for (int n = 0; n < kScreens; ++n)
    if (screens()[static_cast<std::size_t>(n)].panel == panel) return n;
  return -1;
}

// The bound on `to` is one wider than on `from`, since column kScreens holds the close button. For
// example, (6, 0) gives "gotoCheckFromHelp", (6, 7) gives "gotoDashboardFromHelp" and (6, 6) gives
// nullptr.
const char* handlerName(int from, int to) {
  if (from < 0 || from >= kScreens || to < 0 || to > kScreens) return nullptr;
  return kHandlers[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
}

DisplayObject* open(SVGainwright& game, int index) {
  const ScreenInfo& info = screens()[static_cast<std::size_t>(index)];
  game.panel = info.panel;
  game.journalReady = false;
  // A reference to the game's own member, so the assignment below makes the game the owner of the
  // clip.
  std::shared_ptr<DisplayObject>& clip = game.*info.clip;
  clip = game.runtime.screens.createClip(info.clipClass);
  // On a tab change the previous screen is already torn down here, so there is nothing to fall
  // back on but play. The canvas gets the same 80 as in journalBackToPlay, and the null return
  // tells the caller to build nothing.
  if (!clip) {
    log::line(std::string("journal: no ") + info.clipClass + " layout; back to play");
    shiftCanvas(game, kCanvasShift);
    game.runDashboardPanel();
    return nullptr;
  }
  clip->name = info.clipClass;
  // Starts left of its resting place at x = 0, which the tween below brings it to.
  clip->x = -1280;
  game.runtime.stage->addChild(clip);
  // Weak pointers keep the pending callback from prolonging the life of the game or the clip; if
  // either is gone when the slide ends, nothing happens.
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  const std::weak_ptr<DisplayObject> weakClip = clip;
  const int code = info.panel;
  // The callback compares the clip as well as the panel code. Leaving a screen and coming back
  // gives the same code but a new clip, and the end of the old slide must not wake the new one
  // early.
  game.runtime.tweens.to(clip, TweenProperty::X, 0, kSlideMs, Ease::ExpoOut, 0, [weakGame, weakClip, index, code] {
    const auto self = weakGame.lock();
    const auto landed = weakClip.lock();
    if (!self || !landed) return;
    auto& g = static_cast<SVGainwright&>(*self);
    const ScreenInfo& screen = screens()[static_cast<std::size_t>(index)];
    // Only the screen still up, still owning input, comes alive.
    if (g.panel != code || (g.*screen.clip) != landed) return;
    (g.*screen.ready)();
  });
  return clip.get();
}

void listen(SVGainwright& game, DisplayObject* control, const char* name,
            void (SVGainwright::*method)(const PointerEvent&)) {
  if (!control) return;
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  control->addPointerListener(PointerEventType::Down, name, [weakGame, method](const PointerEvent& event) {
    const auto self = weakGame.lock();
    if (!self) return;
    auto& g = static_cast<SVGainwright&>(*self);
    // Tested at each press, not when the listener is added, so a control stays silent until wire
    // has finished and again once close has begun.
    if (g.journalReady) (g.*method)(event);
  });
}

void wire(SVGainwright& game, int index) {
  const ScreenInfo& info = screens()[static_cast<std::size_t>(index)];
  DisplayObject* clip = (game.*info.clip).get();
  if (!clip) return;
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  for (int to = 0; to <= kScreens; ++to) {
    // The screen's own tab has no name and is passed over, which leaves six tabs and the close
    // button.
    const char* name = handlerName(index, to);
    if (!name) continue;
    const char* button = to == kScreens ? "closeButton" : screens()[static_cast<std::size_t>(to)].tab;
    DisplayObject* control = part(clip, button);
    // A button missing from the layout costs only that one way out; the others are still attached.
    if (!control) {
      log::line(std::string("journal: ") + info.clipClass + " has no " + button);
      continue;
    }
    // Zero stands for the close button in the handler below, so no screen's panel code may be 0.
    const int target = to == kScreens ? 0 : screens()[static_cast<std::size_t>(to)].panel;
    control->addPointerListener(PointerEventType::Down, name, [weakGame, target](const PointerEvent&) {
      const auto self = weakGame.lock();
      if (!self) return;
      auto& g = static_cast<SVGainwright&>(*self);
      if (!g.journalReady) return;
      if (target == 0)
        g.journalBackToPlay();
      else
        g.journalTabTo(target);
    });
  }
  game.runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakGame](const KeyEvent& event) {
    if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  game.runtime.stage->setFocus(clip);
  // Comes last, so input is accepted only when the listeners and the focus are in place.
  game.journalReady = true;
}

// Also works on a screen that is still sliding in, whose listeners were not added yet. Each name
// in ownControls must be the one given to listen, or that listener is not the one removed.
void close(SVGainwright& game, int index, std::initializer_list<std::pair<const char*, const char*>> ownControls) {
  const ScreenInfo& info = screens()[static_cast<std::size_t>(index)];
  std::shared_ptr<DisplayObject>& clip = game.*info.clip;
  game.journalReady = false;
  Stage& stage = *game.runtime.stage;
  // Done before the clip is tested, because this listener sits on the stage and would outlive a
  // clip that is already gone.
  stage.removeKeyListener(KeyEventType::Down, kKeyHandler);
  if (!clip) return;
  for (const auto& [child, handler] : ownControls)
    if (DisplayObject* control = part(clip.get(), child))
      control->removePointerListener(PointerEventType::Down, handler);
  for (int to = 0; to <= kScreens; ++to) {
    const char* name = handlerName(index, to);
    if (!name) continue;
    const char* button = to == kScreens ? "closeButton" : screens()[static_cast<std::size_t>(to)].tab;
    if (DisplayObject* control = part(clip.get(), button)) control->removePointerListener(PointerEventType::Down, name);
  }
  // The focus is given up only if it lies within this clip, and while the clip still exists to be
  // asked.
  if (stage.focus() && clip->contains(stage.focus())) stage.setFocus(nullptr);
  // Stops a slide that is still running; it needs the clip, so it comes before the reset.
  game.runtime.tweens.kill(*clip);
  clip->removeFromParent();
  clip.reset();
}

DisplayObject* part(const DisplayObject* clip, std::string_view name) { return panel_parts::find(clip, name); }

// A child that is missing or is not a TextField is logged and left alone, so one gap in a layout
// does not stop the rest of the page.
void setText(const DisplayObject* clip, std::string_view name, const std::string& text) {
  if (auto* field = dynamic_cast<TextField*>(part(clip, name)))
    field->setText(text);
  else
    log::line("journal: no text field " + std::string(name));
}

// The width goes to the bar's child named "slider", which must be a Shape. Fractions are cut off,
// not rounded: 57.9 becomes 57, and anything not above zero becomes 0.
void setBar(const DisplayObject* clip, std::string_view barName, double width) {
  DisplayObject* bar = part(clip, barName);
  auto* slider = bar ? dynamic_cast<Shape*>(bar->findChild("slider")) : nullptr;
  if (!slider) {
    log::line("journal: no bar " + std::string(barName));
    return;
  }
  // Whole pixels on screen; a bar past its full length is drawn as it is.
  slider->width = width > 0 ? static_cast<int>(width) : 0;
}

void pageTurn(SVGainwright& game) {
  if (game.myProfile.soundOn) game.playSound("PageTurnSound");
}

}  // namespace sv::journal

namespace sv {

// The old screen must go before the new one opens. The screens share frame slot numbers and fields
// such as frameRect, so a later teardown would wipe what the new screen had just set up.
void SVGainwright::journalTabTo(int targetPanel) {
  const int from = journal::indexOf(panel);
  const int to = journal::indexOf(targetPanel);
  if (from < 0 || to < 0 || from == to) return;
  (this->*journal::screens()[static_cast<std::size_t>(from)].teardown)();
  (this->*journal::screens()[static_cast<std::size_t>(to)].open)();
}

void SVGainwright::journalBackToPlay() {
  // Taken before the teardown, and -1 makes a call from outside the journal harmless to the canvas
  // position.
  const int from = journal::indexOf(panel);
  if (from < 0) return;
  (this->*journal::screens()[static_cast<std::size_t>(from)].teardown)();
  // Moving between tabs leaves the canvas alone; only the return to play adds this 80.
  if (tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += 80;
  runDashboardPanel();
}

void SVGainwright::runJournalKey(int keyCode) {
  const int from = journal::indexOf(panel);
  // Keys during a slide are dropped, as are presses.
  if (from < 0 || !journalReady) return;
  if (keyCode == key::Tab) {
    // The remainder closes the circle: from help, index 6, (6 + 1) % 7 is 0, the checklist.
    journalTabTo(journal::screens()[static_cast<std::size_t>((from + 1) % journal::kScreens)].panel);
  } else if (keyCode == key::Space) {
    journalBackToPlay();
  } else if (keyCode == key::Left || keyCode == key::Right) {
    // The arrows page only the three screens below and do nothing on the others. They call the
    // same methods as the previous and next buttons of the relationship and help screens.
    const bool right = keyCode == key::Right;
    if (panel == RELATIONSHIPPANEL) right ? nextNPCNow() : previousNPCNow();
    if (panel == DOCUMENTPANEL) right ? searchNextDoc() : searchPreviousDoc();
    if (panel == HELPPANEL) right ? nextHelpNow() : prevHelpNow();
  }
}

}  // namespace sv

// The load screen: the three saved games with their portraits and summaries;
// choosing one replaces the game in memory and resumes it where it was saved.
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "lifecycle/SlotScreens.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace sv {

namespace {

constexpr char kSlotHandler[] = "loadGame";
constexpr char kCloseHandler[] = "gotoMainMenuFromLoad";

// A slot that holds a game this build can run.
bool loadable(const SVGainwright& game, int slot) {
  if (slot < 1 || slot > slot_screens::kSlots) return false;
  const SVGainwright::SlotSummary& s = game.slotSummaries[static_cast<std::size_t>(slot - 1)];
  return s.used && !s.damaged && !s.unreadable;
}

}  // namespace

void SVGainwright::showLoadGameNow() {
  removeMainMenuPanel();
  panel = LOADGAMEPANEL;
  slotScreenReady = false;
  loadGamePanel = runtime.screens.createClip("LoadGamePanel");
  if (!loadGamePanel) {
    log::line("load screen: no LoadGamePanel layout, back to the main menu");
    runMainMenuPanel();
    return;
  }
  loadGamePanel->name = "loadGamePanel";
  // The world shows dimmed behind a running game; before one, the harbour does.
  if (DisplayObject* backdrop = loadGamePanel->findChild("backdrop")) backdrop->visible = !gameRunning;
  slot_screens::open(*this, loadGamePanel, [](SVGainwright& game) { game.showLoadText(); });
}

void SVGainwright::showLoadText() {
  if (!loadGamePanel || panel != LOADGAMEPANEL) return;
  queryJob("loadGameID");
  slot_screens::setText(loadGamePanel.get(), "titleText", tempString1);
  queryJob("loadMessage");
  slot_screens::setText(loadGamePanel.get(), "statusText", tempString1);
  querySaveSlot();
  slot_screens::showSummaries(*this, *loadGamePanel);
  slot_screens::wire(*this, *loadGamePanel, kSlotHandler, &SVGainwright::loadGame, kCloseHandler,
                     &SVGainwright::gotoMainMenuFromLoad);
  slotScreenReady = true;
  // The first slot that can be loaded is lit; damaged ones are passed over.
  highlightItem = 0;
  for (int n = 1; n <= slot_screens::kSlots && highlightItem == 0; ++n)
    if (loadable(*this, n)) highlightItem = n;
  setHighLoadGame();
}

void SVGainwright::setHighLoadGame() {
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  slot_screens::light(loadGamePanel.get(), highlightItem, color);
}

void SVGainwright::removeHighLoadGame() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  slot_screens::light(loadGamePanel.get(), highlightItem, color);
}

void SVGainwright::stepLoadHighlight() {
  if (!loadable(*this, highlightItem)) return;
  for (int step = 1; step < slot_screens::kSlots; ++step) {
    const int next = (highlightItem - 1 + step) % slot_screens::kSlots + 1;
    if (!loadable(*this, next)) continue;
    removeHighLoadGame();
    highlightItem = next;
    setHighLoadGame();
    return;
  }
}

void SVGainwright::loadGame(const PointerEvent& event) {
  if (panel != LOADGAMEPANEL || !slotScreenReady) return;
  chooseLoadSlot(slot_screens::slotOf(event));
}

void SVGainwright::chooseLoadSlot(int slot) {
  if (slot < 1 || slot > slot_screens::kSlots || !slotSummaries[static_cast<std::size_t>(slot - 1)].used) return;
  // A refused load keeps the running game's own slot, so its next save still
  // goes where it came from.
  const int before = currentSaveSlot;
  currentSaveSlot = slot;
  loadGameNow();
  if (lastLoadFailed) currentSaveSlot = before;
}

void SVGainwright::removeLoadGame() { slot_screens::close(*this, loadGamePanel, kSlotHandler, kCloseHandler); }

void SVGainwright::gotoMainMenuFromLoad(const PointerEvent&) {
  if (panel != LOADGAMEPANEL || !slotScreenReady) return;
  removeLoadGame();
  runMainMenuPanel();
}

}  // namespace sv

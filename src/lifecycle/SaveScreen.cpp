// The save screen: the running game goes into one of the three slots, and
// play resumes on the dashboard. Another game is only replaced after a yes.
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "lifecycle/SlotScreens.h"
#include "platform/core/Log.h"

namespace sv {

namespace {

constexpr char kSlotHandler[] = "saveGame";
constexpr char kCloseHandler[] = "gotoMainMenuFromSave";
constexpr char kSaveNotKeptFallback[] =
    "A game saved now is lost when the game closes, as there is no home folder to keep it in. Start the game with "
    "--data-dir and a folder of yours, or with HOME set, to keep your games.";

}  // namespace

void SVGainwright::showSaveGameNow() {
  // The menu offers saving only with a game under way; there is nothing else to write.
  if (!gameRunning || !myPlayer || !myItem) {
    log::line("save screen: no game is running, nothing to save");
    return;
  }
  removeMainMenuPanel();
  panel = SAVEGAMEPANEL;
  // Presses are ignored while this is false: saveGame and gotoMainMenuFromSave both test it, and
  // showSaveText sets it once the summaries are shown and the buttons wired.
  slotScreenReady = false;
  saveGamePanel = runtime.screens.createClip("SaveGamePanel");
  if (!saveGamePanel) {
    log::line("save screen: no SaveGamePanel layout, back to the main menu");
    runMainMenuPanel();
    return;
  }
  saveGamePanel->name = "saveGamePanel";
  slot_screens::open(*this, saveGamePanel, [](SVGainwright& game) { game.showSaveText(); });
}

void SVGainwright::showSaveText() {
  if (!saveGamePanel || panel != SAVEGAMEPANEL) return;
  queryJob("saveGameID");
  slot_screens::setText(saveGamePanel.get(), "titleText", tempString1);
  if (runtime.options.temporaryDataDir) {
    // The fallback goes in first, so there is still a warning to show when the text list did not
    // load.
    tempString1 = kSaveNotKeptFallback;
    queryUIText("saveNotKept");
  } else {
    queryJob("saveMessage");
  }
  slot_screens::setText(saveGamePanel.get(), "statusText", tempString1);
  // Fills slotSummaries from disk, so it comes before the summaries are shown. It also reuses
  // tempString1, so the status line has to be set by now.
  querySaveSlot();
  slot_screens::showSummaries(*this, *saveGamePanel);
  slot_screens::wire(*this, *saveGamePanel, kSlotHandler, &SVGainwright::saveGame, kCloseHandler,
                     &SVGainwright::gotoMainMenuFromSave);
  slotScreenReady = true;
  // Slot 2 stays 2, while 0, for a game not yet saved, gives 1.
  highlightItem = currentSaveSlot >= 2 && currentSaveSlot <= slot_screens::kSlots ? currentSaveSlot : 1;
  setHighSaveGame();
}

void SVGainwright::setHighSaveGame() {
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  slot_screens::light(saveGamePanel.get(), highlightItem, color);
}

// Works on the current highlightItem, so it must run before that moves to another slot, or the old
// one stays lit.
void SVGainwright::removeHighSaveGame() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  slot_screens::light(saveGamePanel.get(), highlightItem, color);
}

void SVGainwright::saveGame(const PointerEvent& event) {
  if (panel != SAVEGAMEPANEL || !slotScreenReady) return;
  chooseSaveSlot(slot_screens::slotOf(event));
}

// An empty slot or the game's own is written at once. A damaged or unreadable slot counts as used,
// so it too is asked about unless it is the game's own.
void SVGainwright::chooseSaveSlot(int slot) {
  if (slot < 1 || slot > slot_screens::kSlots || !saveGamePanel) return;
  if (!slotSummaries[static_cast<std::size_t>(slot - 1)].used || slot == currentSaveSlot) {
    // A failed write leaves the game's own slot as it was, with the screen up.
    const int before = currentSaveSlot;
    // saveGameNow takes its slot from this field. On success it closes this screen and opens the
    // dashboard itself, so only a failure needs handling here.
    currentSaveSlot = slot;
    saveGameNow();
    if (lastSaveFailed) currentSaveSlot = before;
    return;
  }
  confirmReturnHighlight = highlightItem;
  // querySaveSlot left this at the last slot it read, so it is set again to the one being asked
  // about.
  saveSlotID = slot;
  currentTarget = slot;
  showConfirm();
}

// Shared by the close button and a successful saveGameNow; the handler names must match those
// given to wire.
void SVGainwright::removeSaveGame() { slot_screens::close(*this, saveGamePanel, kSlotHandler, kCloseHandler); }

void SVGainwright::gotoMainMenuFromSave(const PointerEvent&) {
  if (panel != SAVEGAMEPANEL || !slotScreenReady) return;
  removeSaveGame();
  runMainMenuPanel();
}

}  // namespace sv

// Starting a new game: the port district at 08:00 on the first day.
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {

void SVGainwright::nextIntro5() {
  // 1.
  if (introPanel) {
    runtime.tweens.kill(*introPanel);
    introPanel->removeFromParent();
    introPanel.reset();
  }
  // 2. The menu left the canvas up when a game was running; it comes down here, once.
  if (gameRunning && tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += 80;
  if (!myPlayer || !myItem) {
    log::line("new game: the records are not made yet, nothing started");
    return;
  }
  // 3. Every field of a new game; creation's choices are kept by setPlayerData.
  setPlayerData(myPlayer->gender);
  // What the game object kept of the previous game goes too: its work day,
  // its nap and hunger counts, a walk it was told to stop, the tile it aimed
  // at, and the index a forward text pass left behind.
  lateWork = false;
  workBreak = false;
  napCounter = 0;
  hungryCounter = 0;
  pleaseStopWalk = false;
  currentTarget = 0;
  targetTileY = targetTileX = 0;
  pathPossible = false;
  fastIndex = 0;
  // Nor does its last status line greet the new player.
  if (dashboardPanel)
    if (auto* status = dynamic_cast<TextField*>(dashboardPanel->findChild("statusText"))) status->setText("");
  // 4.
  updateGameAnalytics(1);
  // 5.
  moveToNewSector = true;
  // 6. The port district, as if arriving from it: the new-game spot on the quay.
  myPlayer->building = SVPORT;
  myPlayer->previousBuilding = SVPORT;
  // 7.
  myPlayer->hour = 8;
  myPlayer->minute = 0;
  // 8.
  if (tileMap) tileMap->flushTileMap();
  // 9.
  loadTMXFile();
}

}  // namespace sv

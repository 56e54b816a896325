// Starting a new game: the port district at 08:00 on the first day.
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

// Character creation, the disclaimer and the intro are not in this build yet:
// the new game starts as if the first character were confirmed at once and
// the intro had run. Without a figure and attributes the player would have
// no sheet to walk with and 0 HP.
void SVGainwright::runCharacterPanel() {
  panel = INTROPANEL;  // no screen takes keys until the dashboard does
  if (myPlayer) {
    Player& p = *myPlayer;
    p.character = 1;
    p.gender = 1;
    p.cloth = 4;
    p.genetic = 2;
    p.strength = 60;
    p.agility = 60;
    p.endurance = 70;
    p.intelligence = 60;
    p.mind = 50;
    p.charisma = 60;
  }
  currentSaveSlot = 0;
  if (tileMap) tileMap->loadAvatarBitmap();
  nextIntro5();
}

void SVGainwright::nextIntro5() {
  if (introPanel) {
    introPanel->removeFromParent();
    introPanel.reset();
  }
  // The menu left the canvas up when a game was running; it comes down here, once.
  if (gameRunning && tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += 80;
  if (!myPlayer || !myItem) {
    log::line("new game: the records are not made yet, nothing started");
    return;
  }
  // Every field of a new game; creation's choices are kept by setPlayerData.
  setPlayerData(myPlayer->gender);
  moveToNewSector = true;
  // The port district, as if arriving from it: the new-game spot on the quay.
  myPlayer->building = SVPORT;
  myPlayer->previousBuilding = SVPORT;
  myPlayer->hour = 8;
  myPlayer->minute = 0;
  if (tileMap) tileMap->flushTileMap();
  loadTMXFile();
}

}  // namespace sv

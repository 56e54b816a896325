// Acting on the current target. The ground is handled here: a press on the
// cursor while walking asks the walk to stop, and on free ground with a found
// path it starts the walk the pick prepared. Doors, counters, people and the
// rest come with the interaction work, which replaces this file.
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "simulation/PanelParts.h"
#include "world/TileMap.h"

namespace sv {

void SVGainwright::interactNowYes() {
  if (!tileMap || !myPlayer) return;
  TileMap& m = *tileMap;
  if (currentTarget != 0) {
    setDefaultCursor();
    myPlayer->alertInteractionY = -1;
    myPlayer->alertInteractionX = -1;
    log::line("interaction: target " + std::to_string(currentTarget) + " is not handled in this build yet");
    return;
  }
  if (m.action[0] == ANIMWALK) {
    pleaseStopWalk = true;
    return;
  }
  const int y = targetTileY, x = targetTileX;
  const bool ground = TileMap::onGrid(y, x) && m.tileMapLayer1[y][x] != 0 && m.tileMapLayer2[y][x] == 0 &&
                      m.tileMapLayer3[y][x] == 0 && m.tileMapLayer4[y][x] == 0;
  // The prepared path must still start where the player stands.
  const bool fromHere = m.pathWayY[0] == m.creatureTileY[0] && m.pathWayX[0] == m.creatureTileX[0] &&
                        m.pathWayDir[0] >= NORTH && m.pathWayDir[0] <= NORTHWEST;
  tempString1.clear();
  if (ground && pathPossible && fromHere && m.creatureID[0] != 0) {
    setDefaultCursor();
    m.action[0] = ANIMWALK;
    m.direction[0] = m.pathWayDir[0];
    m.myCurrentFrame[0] = 0;
    m.currentPath = 0;
    pathPossible = false;
    pleaseStopWalk = false;
    queryUIText("cancelWalk");
    panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
    return;
  }
  queryUIText(mobileVersion ? "nothingMobUI" : "nothingPCUI");
  panel_parts::setText(dashboardPanel.get(), "statusText", tempString1);
  sayNo();
}

}  // namespace sv

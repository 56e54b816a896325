// What the dashboard and the taxi hand over to screens still to come.
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

// The entry line of a building comes with the building descriptions.
void SVGainwright::writeBuildingDescription() {
  log::line("dashboard: no building descriptions yet for " + std::to_string(myPlayer ? myPlayer->building : 0));
}

// With no taxi screen to choose a ride on, the taxi is declined at once: the
// canvas comes back down and the player is back on the dashboard.
void SVGainwright::showTaxiText() {
  log::line("taxi: no taxi screen in this build yet; the ride is declined");
  removeFrameSlot(1);
  if (tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += 80;
  runDashboardPanel();
}

}  // namespace sv

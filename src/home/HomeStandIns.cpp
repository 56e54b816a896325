// The home's screens come with the household; until then each hands straight back.
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {

void SVGainwright::runFurniturePanel() {
  log::line("home: no furniture shop screen yet");
  runDashboardPanel();
}

void SVGainwright::showChangeCloth() { log::line("home: no wardrobe screen yet"); }

void SVGainwright::runStashPanel() {
  log::line("home: no fridge screen yet for stash " + std::to_string(stashRecord));
  runDashboardPanel();
}

void SVGainwright::runStovePanel() {
  log::line("home: no stove screen yet");
  runDashboardPanel();
}

}  // namespace sv

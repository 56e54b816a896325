// The shop screens come with trade; until then a till hands straight back.
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {

void SVGainwright::runStorePanel() {
  log::line("trade: no buying screen yet for shelf " + std::to_string(shelfMode));
  runDashboardPanel();
}

void SVGainwright::runSellPanel() {
  log::line("trade: no selling screen yet for shelf " + std::to_string(shelfMode));
  runDashboardPanel();
}

}  // namespace sv

// Stands in for the conversation screen until it exists. A conversation's
// start ends any activity before a frame passes; with no screen to talk on,
// the call ends at once as if the player hung up, leaving the hook pending,
// so the dashboard comes back, aimed at the tile in front, and play goes on.
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {

void SVGainwright::runDialogPanel(const std::string& cue) {
  activity = 0;
  activityFrame = -1;
  log::line("dialog: no conversation screen yet; \"" + cue + "\" with speaker " + std::to_string(NPCIDDialog) +
            " ends at once");
  if (dashboardPanel) {
    dashboardPanel->visible = true;
    runtime.stage->setFocus(dashboardPanel.get());
  }
  panel = DASHBOARDPANEL;
  // As at the end of every conversation: the cursor looks at what is in front.
  showContextPlayer();
}

}  // namespace sv

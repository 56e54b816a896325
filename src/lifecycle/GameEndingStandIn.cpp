// Stands in for the ending screen until it exists: the game is over.
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {

void SVGainwright::runGameEndingPanel(const std::string& cause) {
  panel = GAMEENDINGPANEL;
  gameRunning = false;
  log::line("game ending: \"" + cause + "\"; no ending screen in this build yet");
}

}  // namespace sv

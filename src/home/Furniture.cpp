#include "engine/SVGainwright.h"

namespace sv {

// The furniture of the player's home goes into its cells here; only the home
// is furnished, and the home's layout comes with the furniture screen.
void SVGainwright::setFurniture() {
  if (!myPlayer || myPlayer->building != myPlayer->home) return;
}

}  // namespace sv

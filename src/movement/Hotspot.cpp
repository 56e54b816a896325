// The tile the player has just walked onto. The district exits, the street
// events and the flu come with the area changes; the walker already asks here
// after every tile it completes on the dashboard.
#include "engine/SVGainwright.h"

namespace sv {

void SVGainwright::runHotspot() {}

}  // namespace sv

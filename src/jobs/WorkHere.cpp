#include "engine/SVGainwright.h"

namespace sv {

// Whether the building looked up last employs the player: five posts a firm.
void SVGainwright::checkWorkHere() {
  const int job = myPlayer ? myPlayer->job : 0;
  workHere = (job >= 1 && job <= 5 && targetBuilding == BADAGENCY) ||
             (job >= 6 && job <= 10 && targetBuilding == BLAWFIRM) ||
             (job >= 11 && job <= 15 && targetBuilding == BFASHIONFIRM) ||
             (job >= 16 && job <= 20 && targetBuilding == BMODELAGENCY);
}

}  // namespace sv

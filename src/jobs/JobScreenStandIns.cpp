// The work, class and promotion screens come with jobs and school; until then
// there is no task today and the screens only log.
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {

void SVGainwright::setMaxJobTime() {
  maxJobTime = 0;
  j = 0;
}

void SVGainwright::showClassSchedule() { log::line("jobs: no class schedule screen yet"); }

void SVGainwright::showWorkSchedule() { log::line("jobs: no work schedule screen yet"); }

void SVGainwright::showAskPromotionNow() { log::line("jobs: no promotion screen yet"); }

}  // namespace sv

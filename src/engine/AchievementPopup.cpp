#include <string>

#include "engine/SVGainwright.h"

namespace sv {

// Until the popup clip exists this does what the popup does to the game's
// state: it fetches its text (overwriting tempString1 and fastIndex, as the
// shown popup will) and stores the won achievement at once.
void SVGainwright::showAchievementPopup(const std::string& key) {
  queryJob(key);
  saveAchievement();
}

}  // namespace sv

// The per-frame game loop: play time, the one-second activity tick, the world
// and the frame meter. Seconds are counted in frames at the chosen frame rate.
#include <cstdint>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/text/TextField.h"
#include "world/TileMap.h"

namespace sv {

void SVGainwright::gameLoop() {
  holdCloseQuestion();
  reportScreen();
  // Sheets still arriving may turn out damaged after the menu has opened.
  if (panel == MAINMENUPANEL && runtime.damagedFiles.count() != damagedFilesShown) showDamagedFilesNotice();

  // Play time counts on every screen, even while the sheets are re-tinted.
  ++sessionFrame;
  if (sessionFrame >= gameFPS) {
    sessionFrame = 0;
    runGameSession();
  }

  stepRain();

  // While the tile world loads or re-tints its sheets the world stands still.
  if (tileMap && tileMap->lightCycle) {
    meterCounting = false;
    return;
  }

  // The close question holds the world as the main menu does: no slice, so
  // neither the clock nor the needs move until it is answered. The ferry's
  // question lets the slice run.
  if (activityFrame != -1 && !closeQuestionUp()) {
    ++activityFrame;
    // At least, not equal: a tick already past a new, lower gameFPS (the
    // options screen changed the level) would otherwise never fire again.
    if (activityFrame >= gameFPS) {
      activityFrame = 0;
      runActivityTimeSlice();
    }
  }

  if (panel != DASHBOARDPANEL && panel != WORKPANEL && panel != SCHOOLPANEL) {
    meterCounting = false;
    return;
  }

  if (mobileVersion)
    updateAgentMobile();
  else
    updateAgentDesktop();

  now = static_cast<int>(runtime.clock.nowMs());
  // The meter counts only the frames the world is shown: back from any other
  // screen it measures afresh from this frame, or the time away would be
  // divided among the few frames counted and read as a crawl.
  if (!meterCounting) {
    meterCounting = true;
    ticks = 0;
    last = now;
  }
  ++ticks;
  bigDelta = now - last;
  if (bigDelta >= 1000) {
    // Whole frames a second, in integers so 60 frames over 1000 ms read 60.
    myFPS = static_cast<int>(static_cast<std::int64_t>(ticks) * 1000 / bigDelta);
    if (dashboardPanel) {
      if (auto* fpsText = dynamic_cast<TextField*>(dashboardPanel->findChild("fpsText")))
        fpsText->setText(std::to_string(myFPS));
    }
    ticks = 0;
    last = now;
  }
}

void SVGainwright::runGameSession() {
  ++secondPlayTime;
  if (secondPlayTime >= 60) {
    secondPlayTime = 0;
    ++myProfile.totalMinute;
  }
}

}  // namespace sv

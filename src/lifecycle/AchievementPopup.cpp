// The popup that announces an achievement the moment it is won: it rises
// from below the stage, rests four seconds and sinks away; play goes on
// beneath it. One shows at a time, the others wait their turn.
#include <functional>
#include <memory>
#include <string>

#include "engine/LayoutRecords.h"
#include "engine/SVGainwright.h"
#include "lifecycle/Achievements.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"

namespace sv {

namespace {

constexpr int kPopupSlot = 31;
constexpr int kIcon = 80;
constexpr double kBelowStage = 740;
constexpr double kShown = 560;
constexpr int kSlideMs = 500;
constexpr int kRestMs = 4000;

// Runs `step` on the game if it and this very popup are still there.
std::function<void()> ifStillShown(SVGainwright& game, void (SVGainwright::*step)()) {
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  const std::weak_ptr<DisplayObject> weakPopup = game.achievementPopup;
  return [weakGame, weakPopup, step] {
    const auto self = weakGame.lock();
    const auto popup = weakPopup.lock();
    if (!self || !popup) return;
    auto& g = static_cast<SVGainwright&>(*self);
    if (g.achievementPopup == popup) (g.*step)();
  };
}

// Presses pass through the popup to whatever lies beneath it.
void letPressesThrough(DisplayObject& object) {
  object.mouseEnabled = false;
  for (int n = 0; n < object.numChildren(); ++n) letPressesThrough(*object.childAt(n));
}

void showPopup(SVGainwright& game, const std::string& key, const std::string& description) {
  game.achievementPopup = game.runtime.screens.createClip("AchievementPopup");
  if (!game.achievementPopup) {
    log::line("achievements: no AchievementPopup layout; " + key + " is won and kept all the same");
    return;
  }
  game.achievementPopup->name = "achievementPopup";
  game.achievementPopup->x = 0;
  game.achievementPopup->y = kBelowStage;
  letPressesThrough(*game.achievementPopup);
  game.runtime.stage->addChild(game.achievementPopup);
  game.runtime.tweens.to(game.achievementPopup, TweenProperty::Y, kShown, kSlideMs, Ease::ExpoIn, 0,
                         ifStillShown(game, &SVGainwright::slideAchievementPopup));

  game.createFrameSlot(kPopupSlot, kIcon, kIcon, panel_parts::find(game.achievementPopup.get(), "icon"));
  panel_parts::setText(game.achievementPopup.get(), "description", description);

  const int figure = game.myPlayer ? game.myPlayer->character : 1;
  const pugi::xml_node record = findLayout(game, achievements::iconID(key, figure), 0);
  // Its own copy rectangle: the furniture shop, which can be open while a
  // popup shows, keeps its cells in unlockRect.
  Rect cell{0, 0, kIcon, kIcon};
  auto& slot = game.frameBD[kPopupSlot];
  if (record && slot && game.animationBD && placeOnRecord(record, cell, "showAchievementPopup"))
    slot->copyPixels(*game.animationBD, cell, Point{0, 0});
}

}  // namespace

void SVGainwright::showAchievementPopup(const std::string& key) {
  queryJob(key);
  const std::string description = tempString1 + "100%).";
  // The record is written the moment the achievement is won, shown or not.
  saveAchievement();
  if (achievementPopup) {
    pendingPopups.emplace_back(key, description);
    return;
  }
  showPopup(*this, key, description);
}

void SVGainwright::slideAchievementPopup() {
  if (!achievementPopup) return;
  runtime.tweens.to(achievementPopup, TweenProperty::Y, kBelowStage, kSlideMs, Ease::ExpoIn, kRestMs,
                    ifStillShown(*this, &SVGainwright::removeAchievementPopup));
}

void SVGainwright::removeAchievementPopup() {
  removeFrameSlot(kPopupSlot);
  if (achievementPopup) {
    achievementPopup->removeFromParent();
    achievementPopup.reset();
  }
  if (pendingPopups.empty()) return;
  const auto [key, description] = pendingPopups.front();
  pendingPopups.erase(pendingPopups.begin());
  showPopup(*this, key, description);
}

}  // namespace sv

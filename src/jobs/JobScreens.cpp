#include "jobs/JobScreens.h"

#include <algorithm>

#include "platform/display/Keys.h"
#include "platform/screens/PanelParts.h"
#include "platform/text/TextField.h"
#include "platform/time/Tween.h"

namespace sv::job_screens {

namespace {
constexpr int kSlideMs = 500;
}  // namespace

void slideIn(SVGainwright& game, const std::shared_ptr<DisplayObject>& screen, bool easeOut) {
  screen->x = -1280;
  game.runtime.stage->addChild(screen);
  game.runtime.tweens.to(screen, TweenProperty::X, 0, kSlideMs, easeOut ? Ease::ExpoOut : Ease::ExpoIn, 0, nullptr);
}

void slideOut(SVGainwright& game, Holder holder, Step done) {
  const std::shared_ptr<DisplayObject> screen = game.*holder;
  if (!screen) return;
  game.runtime.tweens.kill(*screen, TweenProperty::X);
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  const std::weak_ptr<DisplayObject> weakScreen = screen;
  game.runtime.tweens.to(screen, TweenProperty::X, 1280, kSlideMs, Ease::ExpoIn, 0,
                         [weakGame, weakScreen, holder, done] {
                           const auto self = weakGame.lock();
                           const auto gone = weakScreen.lock();
                           if (!self || !gone) return;
                           auto& g = static_cast<SVGainwright&>(*self);
                           // A newer screen took the holder meanwhile: it is not ours to close.
                           if ((g.*holder).get() != gone.get()) return;
                           done(g);
                         });
}

void takeDown(SVGainwright& game, Holder holder) {
  std::shared_ptr<DisplayObject>& screen = game.*holder;
  if (!screen) return;
  game.runtime.tweens.kill(*screen);
  Stage& stage = *game.runtime.stage;
  if (stage.focus() && screen->contains(stage.focus())) stage.setFocus(nullptr);
  screen->removeFromParent();
  screen.reset();
}

DisplayObject* part(DisplayObject* screen, const std::string& name) { return panel_parts::find(screen, name); }

void setText(DisplayObject* screen, const std::string& name, const std::string& text) {
  panel_parts::setText(screen, name, text);
}

std::string textOf(DisplayObject* screen, const std::string& name) {
  if (auto* field = dynamic_cast<TextField*>(part(screen, name))) return field->text();
  return {};
}

void show(DisplayObject* screen, const std::string& name, bool visible) {
  panel_parts::setVisible(screen, name, visible);
}

bool shown(DisplayObject* screen, const std::string& name) {
  const DisplayObject* p = part(screen, name);
  return p && p->visible;
}

void onPress(SVGainwright& game, DisplayObject* screen, const std::string& name, const char* handler, Press method) {
  DisplayObject* p = part(screen, name);
  if (!p) return;
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  p->addPointerListener(PointerEventType::Down, handler, [weakGame, method](const PointerEvent& event) {
    if (const auto self = weakGame.lock()) (static_cast<SVGainwright*>(self.get())->*method)(event);
  });
}

void offPress(DisplayObject* screen, const std::string& name, const char* handler) {
  if (DisplayObject* p = part(screen, name)) p->removePointerListener(PointerEventType::Down, handler);
}

void showShare(SVGainwright& game, int done, int whole) { game.showProgress(whole > 0 ? done * 100 / whole : 0); }

void showDirectionPad(SVGainwright& game, bool visible) {
  if (!game.myProfile.dPad) return;
  for (const char* pad : {"leftButton", "topButton", "rightButton", "bottomButton"})
    show(game.dashboardPanel.get(), pad, visible);
}

bool bonusShown(DisplayObject* screen) {
  return std::any_of(kBonusButtons.begin(), kBonusButtons.end(), [&](const char* b) { return shown(screen, b); });
}

void hideBonuses(DisplayObject* screen) {
  for (const char* b : kBonusButtons) show(screen, b, false);
}

void offerBonus(SVGainwright& game, DisplayObject* screen) {
  hideBonuses(screen);
  const auto n = static_cast<std::size_t>(game.runtime.random.next() * 4);
  show(screen, kBonusButtons[std::min<std::size_t>(n, 3)], true);
}

void wireBonuses(SVGainwright& game, DisplayObject* screen, const char* handler, Press method) {
  for (const char* b : kBonusButtons) onPress(game, screen, b, handler, method);
}

void unwireBonuses(DisplayObject* screen, const char* handler) {
  for (const char* b : kBonusButtons) offPress(screen, b, handler);
}

void bonusKey(SVGainwright& game, DisplayObject* screen, int code, void (SVGainwright::*take)()) {
  int button = -1;
  if (code == key::Left) button = 0;
  if (code == key::Up) button = 1;
  if (code == key::Down) button = 2;
  if (code == key::Right) button = 3;
  if (button >= 0) {
    if (shown(screen, kBonusButtons[static_cast<std::size_t>(button)])) (game.*take)();
    return;
  }
  game.queryUIText(game.mobileVersion ? "stopMobUI" : "stopPCUI");
  setText(game.dashboardPanel.get(), "statusText", game.tempString1);
  game.sayNo();
}

void writeSkill(DisplayObject* screen, const std::string& title, double share, const std::string& value) {
  setText(screen, "skillTitle", title);
  setText(screen, "skillText", value);
  if (DisplayObject* bar = part(screen, "slider"))
    if (auto* fill = dynamic_cast<Shape*>(bar->findChild("slider")))
      fill->width = static_cast<int>(std::clamp(share, 0.0, 1.0) * 300);
}

std::string skillValueText(std::int32_t points) {
  return std::to_string(points) + "(" + std::to_string(points / 10000) + "%)";
}

}  // namespace sv::job_screens

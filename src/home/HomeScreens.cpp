/*
 * Carries the shared work of the home screens: bringing a clip in, reading and changing its named
 * children, wiring presses and keys, and removing it. A screen is held by a member of the game
 * named through Holder, and takeDown empties that member, which is also how an unfinished slide
 * learns that it is stale. Callbacks keep weak pointers to the game and lock them when they run.
 * Listeners are attached under a handler name, and the same name is needed to detach them.
 */
#include "home/HomeScreens.h"

#include <charconv>

#include "engine/Figures.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace sv::home_screens {

namespace {
constexpr int kSlideMs = 500;
constexpr char kKeyHandler[] = "runKeyboardUI";
}  // namespace

void slideIn(SVGainwright& game, const std::shared_ptr<DisplayObject>& screen, Holder holder, Step ready) {
  screen->x = -1280;
  game.runtime.stage->addChild(screen);
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  // The callback itself must not keep a closed screen alive. It later compares the screen with the
  // holder's, because a reopened screen fills the same member with another object.
  const std::weak_ptr<DisplayObject> weakScreen = screen;
  game.runtime.tweens.to(screen, TweenProperty::X, 0, kSlideMs, Ease::ExpoOut, 0,
                         [weakGame, weakScreen, holder, ready] {
                           const auto self = weakGame.lock();
                           const auto opened = weakScreen.lock();
                           if (!self || !opened) return;
                           auto& g = static_cast<SVGainwright&>(*self);
                           // Closed, or replaced by a newer opening, before the slide ended.
                           if ((g.*holder).get() != opened.get() || !opened->parent()) return;
                           ready(g);
                         });
}

void later(SVGainwright& game, Step step) {
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  game.runtime.timers.after(0, [weakGame, step] {
    if (const auto self = weakGame.lock()) step(static_cast<SVGainwright&>(*self));
  });
}

void takeDown(SVGainwright& game, Holder holder) {
  // A reference to the game's own member, so the reset at the end empties that member; resetting a
  // copy would leave the game holding the screen.
  std::shared_ptr<DisplayObject>& screen = game.*holder;
  if (!screen) return;
  game.runtime.tweens.kill(*screen);
  Stage& stage = *game.runtime.stage;
  // Focus is dropped while the clip is still whole and held, so the stage is not left with its
  // focus inside a removed screen.
  if (stage.focus() && screen->contains(stage.focus())) stage.setFocus(nullptr);
  screen->removeFromParent();
  screen.reset();
}

void setText(DisplayObject* screen, const std::string& child, const std::string& text) {
  if (!screen) return;
  // A missing child and a child of another type both give null from the cast, so both end in the
  // log.
  if (auto* field = dynamic_cast<TextField*>(screen->findChild(child)))
    field->setText(text);
  else
    log::line("home screen: no text field " + child);
}

std::string textOf(DisplayObject* screen, const std::string& child) {
  if (!screen) return {};
  if (auto* field = dynamic_cast<TextField*>(screen->findChild(child))) return field->text();
  return {};
}

void show(DisplayObject* screen, const std::string& child, bool visible) {
  if (!screen) return;
  if (DisplayObject* part = screen->findChild(child)) part->visible = visible;
}

bool shown(DisplayObject* screen, const std::string& child) {
  if (!screen) return false;
  const DisplayObject* part = screen->findChild(child);
  return part && part->visible;
}

void light(DisplayObject* screen, const std::string& child, const ColorTransform& color) {
  if (!screen) return;
  if (DisplayObject* part = screen->findChild(child)) part->setColorTransform(color);
}

void onPress(SVGainwright& game, DisplayObject* screen, const std::string& child, const char* handler, Press method) {
  if (!screen) return;
  DisplayObject* part = screen->findChild(child);
  if (!part) {
    log::line("home screen: no " + child + " to press");
    return;
  }
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  part->addPointerListener(PointerEventType::Down, handler, [weakGame, method](const PointerEvent& event) {
    if (const auto self = weakGame.lock()) (static_cast<SVGainwright*>(self.get())->*method)(event);
  });
}

void offPress(DisplayObject* screen, const std::string& child, const char* handler) {
  if (!screen) return;
  if (DisplayObject* part = screen->findChild(child)) part->removePointerListener(PointerEventType::Down, handler);
}

void addKeys(SVGainwright& game, DisplayObject* focus) {
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  game.runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakGame](const KeyEvent& event) {
    if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  game.runtime.stage->setFocus(focus);
}

void removeKeys(SVGainwright& game, DisplayObject* screen) {
  Stage& stage = *game.runtime.stage;
  stage.removeKeyListener(KeyEventType::Down, kKeyHandler);
  // Only focus inside this screen is cleared; focus that has moved elsewhere on the stage is kept.
  if (screen && stage.focus() && screen->contains(stage.focus())) stage.setFocus(nullptr);
}

// The whole rest of the name must be a number: with the stem "item", "item10" gives 10, while
// "item", "itemW3" and "item7b" give 0, as does a number too big for int. Callers that subtract 1
// turn that 0 into -1 and rely on a later range check.
int numberOf(const PointerEvent& event, const std::string& stem) {
  if (!event.currentTarget) return 0;
  const std::string& name = event.currentTarget->name;
  if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return 0;
  int n = 0;
  const auto result = std::from_chars(name.data() + stem.size(), name.data() + name.size(), n);
  if (result.ec != std::errc() || result.ptr != name.data() + name.size()) return 0;
  return n;
}

}  // namespace sv::home_screens

namespace sv {

void SVGainwright::showServings(DisplayObject* screen, const std::string& child, int itemCode, int grams) {
  auto* field = dynamic_cast<TextField*>(screen ? screen->findChild(child) : nullptr);
  if (!field) return;
  // An item the list lacks, or one served in 0 grams, has no servings to show.
  k = 0;
  // k is cleared first so that a value left by an earlier item cannot pass the test below.
  queryItemServing(itemCode);
  if (k <= 0) {
    field->setText("");
    return;
  }
  // Both are made double first so that part servings survive: 150 grams with k at 100 is passed on
  // as 1.5, not 1.
  figures::showRounded(field, static_cast<double>(grams) / static_cast<double>(k));
}

}  // namespace sv

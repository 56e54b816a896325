// The parts the load and save screens have in common.
#include "lifecycle/SlotScreens.h"

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace sv::slot_screens {

namespace {

// Carries a slot screen from opening to teardown. The open function puts the clip on the stage and
// slides it in, wire attaches the pointer and key listeners, and close takes all of it down again.
// Children are looked up by name, and a missing one is logged or skipped, so an incomplete layout
// still opens. The portrait frames, highlight colour and ready flag live in the game object, not
// in the clip. Pass close the same handler names as wire, because listeners are removed by name.
constexpr int kSlideMs = 500;
constexpr char kKeyHandler[] = "runKeyboardUI";

// A null screen or a slot outside 1 to kSlots gives nullptr, so callers need only test the result.
DisplayObject* slotClip(DisplayObject* screen, int slot) {
  if (!screen || slot < 1 || slot > kSlots) return nullptr;
  return screen->findChild("slot" + std::to_string(slot));
}

}  // namespace

void open(SVGainwright& game, const std::shared_ptr<DisplayObject>& screen, ScreenStep ready) {
  screen->x = -1280;
  game.runtime.stage->addChild(screen);
  // The slide's callback holds both objects weakly, so a running tween does not keep a closed
  // screen alive. The parent test covers a clip that still exists but has left the stage.
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  const std::weak_ptr<DisplayObject> weakScreen = screen;
  game.runtime.tweens.to(screen, TweenProperty::X, 0, kSlideMs, Ease::ExpoOut, 0, [weakGame, weakScreen, ready] {
    const auto self = weakGame.lock();
    const auto opened = weakScreen.lock();
    if (!self || !opened || !opened->parent()) return;
    ready(static_cast<SVGainwright&>(*self));
  });
  game.frameRect = Rect{0, 0, kPortrait, kPortrait};
  game.framePoint = Point{0, 0};
  for (int n = 1; n <= kSlots; ++n) {
    DisplayObject* holder = slotClip(screen.get(), n);
    if (!holder) log::line("slot screen: the layout has no slot" + std::to_string(n));
    game.createFrameSlot(n, kPortrait, kPortrait, holder);
  }
}

void setText(DisplayObject* screen, const std::string& childName, const std::string& text) {
  if (!screen) return;
  if (auto* field = dynamic_cast<TextField*>(screen->findChild(childName)))
    field->setText(text);
  else
    log::line("slot screen: no text field " + childName);
}

void showSummaries(SVGainwright& game, DisplayObject& screen) {
  for (int n = 1; n <= kSlots; ++n) {
    const std::string number = std::to_string(n);
    // Slots count from 1 and summaries from 0, so slot 3 reads index 2.
    if (DisplayObject* empty = screen.findChild("empty" + number + "Text"))
      empty->visible = !game.slotSummaries[static_cast<std::size_t>(n - 1)].used;
  }
}

void wire(SVGainwright& game, DisplayObject& screen, const char* slotHandler, PointerMethod onSlot,
          const char* closeHandler, PointerMethod onClose) {
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  // Wraps a member function as a listener that does nothing once the game object is gone.
  auto call = [weakGame](PointerMethod method) {
    return [weakGame, method](const PointerEvent& event) {
      if (const auto self = weakGame.lock()) (static_cast<SVGainwright*>(self.get())->*method)(event);
    };
  };
  for (int n = 1; n <= kSlots; ++n)
    if (DisplayObject* slot = slotClip(&screen, n))
      slot->addPointerListener(PointerEventType::Down, slotHandler, call(onSlot));
  if (DisplayObject* close = screen.findChild("closeButton"))
    close->addPointerListener(PointerEventType::Down, closeHandler, call(onClose));
  else
    log::line("slot screen: the layout has no closeButton; Space still goes back");
  game.runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakGame](const KeyEvent& event) {
    if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  game.runtime.stage->setFocus(&screen);
}

void light(DisplayObject* screen, int slot, const ColorTransform& color) {
  if (DisplayObject* clip = slotClip(screen, slot)) clip->setColorTransform(color);
}

int slotOf(const PointerEvent& event) {
  if (!event.currentTarget) return 0;
  const std::string& name = event.currentTarget->name;
  // The whole name must match, so "slot2" gives 2 while "slot12" gives 0.
  for (int n = 1; n <= kSlots; ++n)
    if (name == "slot" + std::to_string(n)) return n;
  return 0;
}

void close(SVGainwright& game, std::shared_ptr<DisplayObject>& screen, const char* slotHandler,
           const char* closeHandler) {
  // The game's own state is reset before the null test, so it is cleared even when no screen is
  // open.
  game.color = ColorTransform{};
  for (int n = 1; n <= kSlots; ++n) game.removeFrameSlot(n);
  game.frameRect = Rect{};
  game.framePoint = Point{};
  game.slotScreenReady = false;
  if (!screen) return;
  for (int n = 1; n <= kSlots; ++n)
    if (DisplayObject* slot = slotClip(screen.get(), n))
      slot->removePointerListener(PointerEventType::Down, slotHandler);
  if (DisplayObject* close = screen->findChild("closeButton"))
    close->removePointerListener(PointerEventType::Down, closeHandler);
  Stage& stage = *game.runtime.stage;
  stage.removeKeyListener(KeyEventType::Down, kKeyHandler);
  // Focus is dropped only if it lies within this screen; focus held elsewhere stays.
  if (stage.focus() && screen->contains(stage.focus())) stage.setFocus(nullptr);
  game.runtime.tweens.kill(*screen);
  screen->removeFromParent();
  // This is the caller's own pointer, so a second close stops at the null test above.
  screen.reset();
}

}  // namespace sv::slot_screens

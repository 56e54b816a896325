/*
 * Shows one panel over falling rain and answers the pointer and the keyboard. startDemo puts the
 * rain on the stage before the panel, so the panel lies above it, then starts the entrance tweens
 * and hooks up input. The start button, Enter and Space all lead to setSail; the quit button and
 * Escape ask the runtime to quit. Listeners and tween callbacks hold the Runtime by reference, so
 * it must outlive them.
 */
#include "app/Demo.h"

#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/rain/Rain.h"
#include "platform/text/TextField.h"

namespace sv {

namespace {

void setSail(Runtime& rt, const std::shared_ptr<DisplayObject>& content) {
  DisplayObject* panel = content->findChild("panel");
  if (!panel) return;
  auto logo = panel->findChild("logo");
  rt.sound().play("ButtonClick");
  if (logo) {
    // A hop of the logo: up quickly, then settle back.
    auto logoPtr = logo->shared_from_this();
    const double restY = logo->y;
    // The fall is started from the rise's callback because both tweens drive Y; with a rest of 100
    // the logo goes to 60, then back to 100.
    rt.tweens.to(logoPtr, TweenProperty::Y, restY - 40, 250, Ease::ExpoOut, 0, [&rt, logoPtr, restY] {
      rt.tweens.to(logoPtr, TweenProperty::Y, restY, 400, Ease::ExpoIn);
    });
  }
  if (auto* body = dynamic_cast<TextField*>(panel->findChild("bodyText"))) {
    body->setText("The tide is with you.\nThe port city of Solvane opens its gates.");
  }
}

}  // namespace

void startDemo(Runtime& rt) {
  auto content = rt.screens.createClip("DemoPanel");
  if (!content) {
    log::line("demo: the DemoPanel layout is missing");
    return;
  }
  content->name = "demoPanel";

  // Rain behind the panel, run ahead so the first frame is already wet.
  auto rain = std::make_shared<RainEmitter>(rt.random);
  auto rainView = std::make_shared<RainView>(rain, Stage::kWidth, Stage::kHeight);
  rainView->name = "rain";
  rt.stage->addChild(rainView);
  rain->start();
  rain->runAhead(2000);
  // Steps by one frame's milliseconds, 40 at 25 frames a second; the captured pointer keeps the
  // emitter alive.
  rt.stage->addFrameListener("demoRain", [rain, &rt] { rain->step(1000 / rt.stage->frameRate()); });

  rt.stage->addChild(content);
  content->alpha = 0;
  rt.tweens.to(content, TweenProperty::Alpha, 1.0, 600, Ease::Linear);
  if (DisplayObject* panel = content->findChild("panel")) {
    const double restY = panel->y;
    panel->y = restY + 60;
    rt.tweens.to(panel->shared_from_this(), TweenProperty::Y, restY, 700, Ease::ExpoOut);
  }

  // A shared pointer in the button listeners, which hang below content, would form a cycle and
  // keep the panel alive.
  std::weak_ptr<DisplayObject> weakContent = content;
  if (DisplayObject* panel = content->findChild("panel")) {
    if (DisplayObject* start = panel->findChild("startButton")) {
      start->addPointerListener(PointerEventType::Up, "setSail", [&rt, weakContent](const PointerEvent&) {
        if (auto c = weakContent.lock()) setSail(rt, c);
      });
    }
    if (DisplayObject* quit = panel->findChild("quitButton")) {
      quit->addPointerListener(PointerEventType::Up, "quit", [&rt](const PointerEvent&) { rt.requestQuit(); });
    }
  }
  rt.stage->addKeyListener(KeyEventType::Down, "demoKeys", [&rt, weakContent](const KeyEvent& e) {
    if (e.keyCode == key::Enter || e.keyCode == key::Space) {
      if (auto c = weakContent.lock()) setSail(rt, c);
    } else if (e.keyCode == key::Escape) {
      rt.requestQuit();
    }
  });
}

}  // namespace sv

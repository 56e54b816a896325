// The disclaimer, closed by a press or Enter, and the intro: a credit line and
// four story cards over 21 seconds that take no input, ending in a new game.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace sv {

namespace {

constexpr char kKeyHandler[] = "runKeyboardUI";
constexpr char kCloseHandler[] = "closeDisclaimer";
constexpr int kCreditFadeMs = 1000;
constexpr int kCardFadeMs = 500;
// When each step begins, from the intro's opening; every card fades out
// 4.5 s after its step begins, so cards 2 to 4 stand fully for 4 s.
constexpr int kStepMs[] = {0, 1000, 6000, 11000, 16000, 21000};
constexpr int kFadeOutAfterMs = 4500;

void setText(const std::shared_ptr<DisplayObject>& clip, const char* child, const std::string& text,
             const char* where) {
  if (auto* field = clip ? dynamic_cast<TextField*>(clip->findChild(child)) : nullptr)
    field->setText(text);
  else
    log::line(std::string(where) + ": no text field " + child + " to write in");
}

using Step = void (SVGainwright::*)();

// A completion that reaches the game only while it lives.
std::function<void()> callLater(SVGainwright& game, Step step) {
  const std::weak_ptr<DisplayObject> weakSelf = game.weak_from_this();
  return [weakSelf, step] {
    if (const auto self = weakSelf.lock()) (static_cast<SVGainwright*>(self.get())->*step)();
  };
}

// Milliseconds from now to `at` on the game's clock, never negative.
int msUntil(const SVGainwright& game, std::int64_t at) {
  return static_cast<int>(std::max<std::int64_t>(0, at - game.runtime.clock.nowMs()));
}

// The intro's card for the story texts, or null (and the intro goes on untimed).
std::shared_ptr<DisplayObject> descriptionCard(SVGainwright& game) {
  if (!game.introPanel) return nullptr;
  DisplayObject* card = game.introPanel->findChild("description");
  return card ? card->shared_from_this() : nullptr;
}

}  // namespace

void SVGainwright::runDisclaimerPanel() {
  panel = DISCLAIMPANEL;
  if (disclaimerPanel) disclaimerPanel->removeFromParent();
  disclaimerPanel = runtime.screens.createClip("DisclaimerPanel");
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  if (disclaimerPanel) {
    disclaimerPanel->name = "disclaimerPanel";
    runtime.stage->addChild(disclaimerPanel);
    tempString1.clear();
    queryLongText("discGainwright");
    setText(disclaimerPanel, "disclaimerText", tempString1, "disclaimer");
    disclaimerPanel->addPointerListener(PointerEventType::Down, kCloseHandler, [weakSelf](const PointerEvent& e) {
      if (const auto self = weakSelf.lock()) static_cast<SVGainwright*>(self.get())->closeDisclaimer(e);
    });
  } else {
    log::line("disclaimer: no DisclaimerPanel layout; Enter goes on");
  }
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakSelf](const KeyEvent& event) {
    if (const auto self = weakSelf.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  runtime.stage->setFocus(disclaimerPanel.get());
}

void SVGainwright::closeDisclaimer(const PointerEvent&) { closeDisclaimerNow(); }

void SVGainwright::closeDisclaimerNow() {
  // The intro keeps the disclaimer's panel code: only an open disclaimer closes.
  if (panel != DISCLAIMPANEL || introPanel) return;
  runtime.stage->removeKeyListener(KeyEventType::Down, kKeyHandler);
  if (disclaimerPanel) {
    disclaimerPanel->removePointerListener(PointerEventType::Down, kCloseHandler);
    if (runtime.stage->focus() == disclaimerPanel.get()) runtime.stage->setFocus(nullptr);
    disclaimerPanel->removeFromParent();
    disclaimerPanel.reset();
  }
  runIntroPanel();
}

void SVGainwright::runIntroPanel() {
  introStartMs = runtime.clock.nowMs();
  introPanel = runtime.screens.createClip("IntroPanel");
  if (!introPanel) {
    // Without its cards the intro has nothing to show; the game starts.
    log::line("intro: no IntroPanel layout; the new game starts at once");
    nextIntro5();
    return;
  }
  introPanel->name = "introPanel";
  runtime.stage->addChild(introPanel);
  if (DisplayObject* character = introPanel->findChild("character")) character->visible = false;
  if (const auto card = descriptionCard(*this)) card->visible = false;
  DisplayObject* producerCard = introPanel->findChild("producer");
  if (!producerCard) {
    log::line("intro: the layout has no producer card; the story cards follow at once");
    nextIntro1();
    return;
  }
  const std::shared_ptr<DisplayObject> producer = producerCard->shared_from_this();
  producer->visible = true;
  producer->alpha = 0;
  tempString1.clear();
  queryLongText("producer");
  setText(producer, "nameText", tempString1, "intro");
  runtime.tweens.to(producer, TweenProperty::Alpha, 1, kCreditFadeMs, Ease::ExpoOut, 0,
                    callLater(*this, &SVGainwright::nextIntro1));
}

// Step `n` (1-4) of the intro: the card shows `text` and fades out at its
// time, the end calling `next`. Steps 2-4 fade the card in first.
static void showIntroCard(SVGainwright& game, int n, const std::string& text, Step next) {
  if (!game.introPanel) return;
  const auto card = descriptionCard(game);
  if (!card) {
    log::line("intro: the layout has no description card; the new game starts");
    game.nextIntro5();
    return;
  }
  setText(card, "statusText", text, "intro");
  card->visible = true;
  const std::int64_t begin = game.introStartMs + kStepMs[n];
  const std::weak_ptr<DisplayObject> weakSelf = game.weak_from_this();
  const std::weak_ptr<DisplayObject> weakCard = card;
  // Delays count to the step's own time, so a late frame is made up, not carried on.
  auto fadeOut = [weakSelf, weakCard, begin, done = callLater(game, next)] {
    const auto self = weakSelf.lock();
    const auto c = weakCard.lock();
    if (!self || !c) return;
    auto& g = *static_cast<SVGainwright*>(self.get());
    g.runtime.tweens.to(c, TweenProperty::Alpha, 0, kCardFadeMs, Ease::ExpoOut, msUntil(g, begin + kFadeOutAfterMs),
                        done);
  };
  if (n == 1) {
    card->alpha = 1;
    fadeOut();
  } else {
    card->alpha = 0;
    game.runtime.tweens.to(card, TweenProperty::Alpha, 1, kCardFadeMs, Ease::ExpoOut, msUntil(game, begin), fadeOut);
  }
}

void SVGainwright::nextIntro1() {
  if (!introPanel) return;
  if (DisplayObject* producer = introPanel->findChild("producer")) producer->visible = false;
  tempString1.clear();
  queryLongText("intro1");
  showIntroCard(*this, 1, tempString1, &SVGainwright::nextIntro2);
}

void SVGainwright::nextIntro2() {
  queryLongText("intro2");
  showIntroCard(*this, 2, tempString1, &SVGainwright::nextIntro3);
}

void SVGainwright::nextIntro3() {
  queryLongText("intro3");
  showIntroCard(*this, 3, tempString1, &SVGainwright::nextIntro4);
}

void SVGainwright::nextIntro4() {
  queryLongText("intro4");
  std::string line = tempString1 + " " + (myPlayer ? myPlayer->playerName : std::string());
  queryLongText("intro5");
  line += tempString1;
  showIntroCard(*this, 4, line, &SVGainwright::nextIntro5);
}

void SVGainwright::updateGameAnalytics(int) {}

}  // namespace sv

// The achievements screen: eight icons with a progress line each, over the
// dimmed world. Paging is by keys only; both pages show the same lines.
#include "lifecycle/Achievements.h"

#include <limits>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"

namespace sv {

namespace achievements {

namespace {

// Works out how far each achievement has come and shows the results on a screen that slides in
// over the stage. The figures come from the player, profile and achievement records alone; the
// screen code only turns them into text and icon brightness. Opening sets up the icon slots,
// buttons and keys at once, but the lines are written when the slide ends. Paging goes through
// unlockPage, and closing undoes the slots, listeners and focus before the panel is let go.
template <class Types, class Values>
std::int64_t sumHeld(const Types& types, const Values& values, std::int64_t total) {
  // Types and values run side by side, and stopping at the shorter list keeps the index valid for
  // both. A type of 0 is an empty slot, whose value is ignored.
  for (std::size_t n = 0; n < types.size() && n < values.size(); ++n)
    if (types[n] != 0) total = addSaturating(total, values[n]);
  return total;
}

// Whole percent of `value` toward `goal`, in integers: the same figure as
// value / goal x 100 without the rounding slips of a fraction (290,000 g of
// fish is 29 %, not 28).
std::int64_t percentOf(std::int64_t value, std::int64_t goal) {
  // Past these limits value * 100 would overflow, so the division comes first. That costs the last
  // two digits of a percentage which is already far beyond 100 with the goals used here. The goal
  // must not be 0.
  if (value > std::numeric_limits<std::int64_t>::max() / 100 || value < std::numeric_limits<std::int64_t>::min() / 100)
    return value / goal * 100;
  // Rounds toward zero, so 999,999 of 1,000,000 is 99 and a counter reaches 100 only at its goal.
  return value * 100 / goal;
}

constexpr std::int64_t kGramGoal = 1'000'000;
constexpr std::int64_t kTopExperience = 400;
constexpr std::int64_t kMinuteGoal = 1200;
// In cents, like the values netWorth adds up: the first goal is $100,000.
constexpr std::int64_t kWorthGoals[] = {10'000'000, 100'000'000, 1'000'000'000};

}  // namespace

// Each call carries the running total into the next, so the clamp covers the whole sum and not
// just one kind of property.
std::int64_t netWorth(const Player& p) {
  std::int64_t worth = 0;
  worth = sumHeld(p.moneyType, p.moneyValue, worth);
  worth = sumHeld(p.jewelType, p.jewelValue, worth);
  worth = sumHeld(p.vehicleType, p.vehicleValue, worth);
  worth = sumHeld(p.scrapType, p.scrapValue, worth);
  return worth;
}

Progress progressOf(int slot, const Achievement& a, const Player& player, const Profile& profile) {
  Progress p;
  // Counters: the figure shows until it reaches 100; the grams light by it,
  // the play time by its flag, set only when the dashboard next shows.
  const auto counter = [&p](std::int64_t value, std::int64_t goal, const bool* flag) {
    // With 1,200 minutes played and a20H still false, won is true and lit false: the line reads
    // "100%)." beside a dimmed icon.
    p.percent = percentOf(value, goal);
    p.won = p.percent >= 100;
    p.lit = flag ? *flag : p.won;
  };
  // Flags: won by the flag alone; until then the figure is not capped.
  const auto flagged = [&p](std::int64_t value, std::int64_t goal, bool flag) {
    // $150,000 with a100K unset shows 150 percent and a dimmed icon. Once the flag is set, the
    // achievement stays won even if the money is spent again.
    p.percent = percentOf(value, goal);
    p.won = p.lit = flag;
  };
  // The case numbers must keep the order of kKeys, since the screen takes text and icon for slot n
  // from kKeys[n - 1].
  switch (slot) {
    case 1:
      counter(a.aFish, kGramGoal, nullptr);
      break;
    case 2:
      counter(a.aCook, kGramGoal, nullptr);
      break;
    case 3:
      counter(a.aScrap, kGramGoal, nullptr);
      break;
    case 4:
      flagged(player.jobExperience, kTopExperience, a.aCEO);
      break;
    case 5:
      flagged(netWorth(player), kWorthGoals[0], a.a100K);
      break;
    case 6:
      flagged(netWorth(player), kWorthGoals[1], a.a1M);
      break;
    case 7:
      flagged(netWorth(player), kWorthGoals[2], a.a10M);
      break;
    case 8:
      counter(profile.totalMinute, kMinuteGoal, &a.a20H);
      break;
    default:
      break;
  }
  return p;
}

std::string lineEnding(const Progress& p) { return p.won ? "100%)." : std::to_string(p.percent) + "%)."; }

// A figure outside 1 to 6 falls back to "aCEO1", so the ID built is one of the six.
std::string iconID(const std::string& key, int character) {
  if (key != "aCEO") return key;
  return "aCEO" + std::to_string(character >= 1 && character <= 6 ? character : 1);
}

}  // namespace achievements

namespace {

constexpr int kSlideMs = 500;
constexpr int kIcon = 80;
constexpr double kDimmed = 0.2;
// The confirmation screen looks for a key listener of this name before adding its own. Under
// another name, both would pass the same key to runKeyboardUI.
constexpr char kKeyHandler[] = "runKeyboardUI";

using PointerMethod = void (SVGainwright::*)(const PointerEvent&);

// The handler name is the key by which removeAchievePanel finds the listener again.
struct AchieveButton {
  const char* child;
  const char* handler;
  PointerMethod action;
};

const AchieveButton kButtons[] = {
    {"previousButton", "previousAchieve", &SVGainwright::previousAchieve},
    {"nextButton", "nextAchieve", &SVGainwright::nextAchieve},
    {"closeButton", "gotoMainMenuFromAchieve", &SVGainwright::gotoMainMenuFromAchieve},
};

}  // namespace

void SVGainwright::showAchievementNow() {
  removeMainMenuPanel();
  panel = ACHIEVEPANEL;
  achievementPanel = runtime.screens.createClip("AchievementPanel");
  if (!achievementPanel) {
    log::line("achievements: no AchievementPanel layout, back to the main menu");
    runMainMenuPanel();
    return;
  }
  achievementPanel->name = "achievementPanel";
  achievementPanel->x = -1280;
  runtime.stage->addChild(achievementPanel);
  // The tween and the listeners hold weak pointers, so a callback left waiting neither keeps the
  // game alive nor touches one that is gone.
  const std::weak_ptr<DisplayObject> weakGame = weak_from_this();
  const std::weak_ptr<DisplayObject> weakScreen = achievementPanel;
  runtime.tweens.to(achievementPanel, TweenProperty::X, 0, kSlideMs, Ease::ExpoOut, 0, [weakGame, weakScreen] {
    // Space may have closed the screen during the slide: nothing to fill then.
    const auto self = weakGame.lock();
    const auto screen = weakScreen.lock();
    if (!self || !screen || !screen->parent()) return;
    auto& game = static_cast<SVGainwright&>(*self);
    // If the screen was closed and opened again during the slide, the game holds a different
    // panel, and the old callback must not fill it.
    if (game.achievementPanel == screen) game.showAchieveText();
  });

  // Set before the slide ends, because showAchievePage draws only on page 1.
  unlockPage = 1;
  frameRect = Rect{0, 0, kIcon, kIcon};
  framePoint = Point{0, 0};
  for (int n = 1; n <= achievements::kCount; ++n) {
    DisplayObject* holder = panel_parts::find(achievementPanel.get(), "icon" + std::to_string(n));
    if (!holder) log::line("achievements: the layout has no icon" + std::to_string(n));
    createFrameSlot(n, kIcon, kIcon, holder);
  }

  for (const AchieveButton& b : kButtons) {
    DisplayObject* button = panel_parts::find(achievementPanel.get(), b.child);
    if (!button) {
      log::line(std::string("achievements: the layout has no ") + b.child);
      // One missing button is logged and passed over; the others still get their listeners.
      continue;
    }
    button->addPointerListener(PointerEventType::Down, b.handler, [weakGame, action = b.action](const PointerEvent& e) {
      if (const auto self = weakGame.lock()) (static_cast<SVGainwright*>(self.get())->*action)(e);
    });
  }
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakGame](const KeyEvent& event) {
    if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  runtime.stage->setFocus(achievementPanel.get());
  // The page buttons stay hidden: the pages turn by the arrow keys.
  panel_parts::setVisible(achievementPanel.get(), "previousButton", false);
  panel_parts::setVisible(achievementPanel.get(), "nextButton", false);
}

void SVGainwright::showAchieveText() {
  if (!achievementPanel) return;
  // The text arrives in the shared tempString1 and must be used before the next query replaces it.
  queryJob("achieveID");
  panel_parts::setText(achievementPanel.get(), "titleText", tempString1);
  showAchievePage();
}

void SVGainwright::showAchievePage() {
  if (!achievementPanel || !myAchievement || !myPlayer) return;
  // Page 2 keeps what page 1 drew.
  if (unlockPage == 1) {
    for (int n = 1; n <= achievements::kCount; ++n) {
      const std::string key = achievements::kKeys[static_cast<std::size_t>(n - 1)];
      const std::string number = std::to_string(n);
      // Coming back to page 1 draws into the same bitmaps, so the old icon is wiped first.
      if (frameBD[static_cast<std::size_t>(n)]) frameBD[static_cast<std::size_t>(n)]->fillRect(frameRect, 0x00000000);
      showFrame(n, achievements::iconID(key, myPlayer->character));
      const achievements::Progress p = achievements::progressOf(n, *myAchievement, *myPlayer, myProfile);
      queryJob(key);
      panel_parts::setText(achievementPanel.get(), "text" + number, tempString1 + achievements::lineEnding(p));
      if (DisplayObject* icon = panel_parts::find(achievementPanel.get(), "icon" + number))
        icon->alpha = p.lit ? 1.0 : kDimmed;
    }
  }
  // Outside the page test, so turning to page 2 sounds too although nothing is redrawn.
  if (myProfile.soundOn) playSound("PageTurnSound");
}

void SVGainwright::previousAchieve(const PointerEvent&) { previousAchieveNow(); }
void SVGainwright::nextAchieve(const PointerEvent&) { nextAchieveNow(); }

void SVGainwright::previousAchieveNow() {
  // Going back from page 1 wraps to page 2.
  unlockPage = unlockPage - 1 < 1 ? 2 : unlockPage - 1;
  showAchievePage();
}

void SVGainwright::nextAchieveNow() {
  unlockPage = unlockPage + 1 > 2 ? 1 : unlockPage + 1;
  showAchievePage();
}

void SVGainwright::removeAchievePanel() {
  for (int n = 1; n <= achievements::kCount; ++n) removeFrameSlot(n);
  frameRect = Rect{};
  framePoint = Point{};
  if (achievementPanel)
    for (const AchieveButton& b : kButtons)
      if (DisplayObject* button = panel_parts::find(achievementPanel.get(), b.child))
        button->removePointerListener(PointerEventType::Down, b.handler);
  // This listener sits on the stage and would outlive the panel, so it is removed whether or not a
  // panel exists.
  runtime.stage->removeKeyListener(KeyEventType::Down, kKeyHandler);
  if (achievementPanel) {
    // Focus is cleared only if this panel holds it, which leaves another screen's focus alone. The
    // test needs the panel pointer, so it comes before the reset.
    if (runtime.stage->focus() == achievementPanel.get()) runtime.stage->setFocus(nullptr);
    achievementPanel->removeFromParent();
    achievementPanel.reset();
  }
}

void SVGainwright::gotoMainMenuFromAchieve(const PointerEvent&) {
  // While the confirmation question is up, panel has another value and a press here does not leave
  // the screen.
  if (panel != ACHIEVEPANEL) return;
  removeAchievePanel();
  runMainMenuPanel();
}

}  // namespace sv

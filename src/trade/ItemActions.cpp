// The inventory's actions on the selected item slot: eating and drinking,
// recycling a blade into scrap, combining stacks, bandaging and making bait.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "trade/TradeScreens.h"

namespace sv {

namespace {

using trade::kSlots;

// Points into the Item's own arrays without owning them. Both pointers are null when the open tab
// has no list here, so code that may run on another tab has to test type before following it.
struct List {
  Item::Slots* type = nullptr;
  Item::Slots* weight = nullptr;
};

// Follows myItem without a test, so callers go through ready first. Tabs other than 5, 6 and 7
// give a pair of null pointers.
List itemList(SVGainwright& game) {
  Item& it = *game.myItem;
  switch (game.itemTab) {
    case 5:
      return {&it.foodType, &it.foodWeight};
    case 6:
      return {&it.consumeType, &it.consumeWeight};
    case 7:
      return {&it.equipType, &it.equipWeight};
    default:
      return {};
  }
}

// The gate for each action here: the asset screen is open, the player and items exist, and
// currentTarget is a valid slot index. The array accesses below rely on that range.
bool ready(const SVGainwright& game) {
  return game.assetPanel && game.panel == ASSETPANEL && game.myPlayer && game.myItem && game.currentTarget >= 0 &&
         game.currentTarget < kSlots;
}

// Scales value to a bar 280 wide: 500 of 1000 gives 140. The clamp keeps an out-of-range value
// inside the bar, and a slider that is not a Shape is skipped. maximum must not be zero.
void setBar(DisplayObject* screen, const char* bar, double value, double maximum) {
  auto* slider = dynamic_cast<Shape*>(trade::part(trade::part(screen, bar), "slider"));
  if (slider) slider->width = std::clamp(static_cast<int>(value / maximum * 280), 0, 280);
}

// A refusal in the screen's own text line, with the refusal voice; nothing else changes.
void refuse(SVGainwright& game, const char* journalID) {
  // The journal text arrives in tempString1, a member other queries reuse, so it is copied to the
  // screen straight away.
  game.queryJournal(journalID, 0);
  trade::setText(game.assetPanel.get(), "descriptionText", game.tempString1);
  game.sayNo();
}

// Whether `add` of item `code` would find a slot: its own stack or an empty one.
bool hasRoomFor(const Player::Slots& types, int code) {
  return std::any_of(types.begin(), types.end(), [code](int t) { return t == code || t == 0; });
}

// Type 0 is what marks a slot as free, and hasRoomFor looks for it. The weight is cleared with it
// so that no grams stay behind in a free slot.
void emptySlot(List list, int s) {
  (*list.type)[s] = 0;
  (*list.weight)[s] = 0;
}

}  // namespace

// The pointer handlers act only while their button is shown; the Now methods do the work and
// repeat the ready check, but do not look at the button.
void SVGainwright::eatFood(const PointerEvent&) {
  if (ready(*this) && trade::isShown(assetPanel.get(), "eatButton")) eatFoodNow();
}
void SVGainwright::recycleScrap(const PointerEvent&) {
  if (ready(*this) && trade::isShown(assetPanel.get(), "recycleButton")) recycleScrapNow();
}
void SVGainwright::combineStuff(const PointerEvent&) {
  if (ready(*this) && trade::isShown(assetPanel.get(), "combineButton")) combineStuffNow();
}
void SVGainwright::putBandage(const PointerEvent&) {
  if (ready(*this) && trade::isShown(assetPanel.get(), "bandageButton")) putBandageNow();
}
void SVGainwright::craftBait(const PointerEvent&) {
  if (ready(*this) && trade::isShown(assetPanel.get(), "baitButton")) craftBaitNow();
}

// Takes one serving from the selected stack, adds its calories to hunger, applies the effects of a
// drink, then redraws the slot and lets time pass. A high hunger value means full, so 2000 is
// refused.
void SVGainwright::eatFoodNow() {
  if (!ready(*this)) return;
  Player& p = *myPlayer;
  DisplayObject* screen = assetPanel.get();
  if (p.hunger >= 2000) return refuse(*this, "fullStomach");
  if (itemTab != 5 && itemTab != 6) return;
  const List list = itemList(*this);
  const int t = currentTarget;
  const int item = (*list.type)[t];
  const trade::ItemFacts facts = trade::itemFacts(*this, item);
  // Without a serving there is nothing to take a bite of, and no count to show.
  if (item == 0 || facts.serving <= 0) {
    trade::setShown(screen, "eatButton", false);
    return refuse(*this, "noServing");
  }

  // The sum is clamped in 64 bits before narrowing: hunger 1900 plus 300 calories is stored as
  // 2000, and a negative result as 0.
  p.hunger = static_cast<std::int32_t>(std::clamp<std::int64_t>(p.hunger + facts.calories, 0, 2000));
  setBar(screen, "hunger", p.hunger, 2000);
  trade::setText(screen, "hungerText", std::to_string(p.hunger));

  const bool drink = facts.food == 4 || facts.food == 5;
  if (drink) {
    // Drinks on the food tab add energy according to the item; on the other tab two teas set a
    // chem effect instead. Items not listed change neither.
    if (itemTab == 5) {
      int gain = 0;
      switch (item) {
        case ITEMBLACKCOFFEE:
        case ITEMBLACKCOFFEESUGAR:
        case ITEMCOFFEEMILK:
        case ITEMCOFFEECAN:
        case ITEMENERGYCAN:
          gain = 80;
          break;
        case ITEMTEASUGAR:
        case ITEMTEASUGARMILK:
        case ITEMCOLACAN:
          gain = 30;
          break;
        case ITEMBIGCOLA:
          gain = 60;
          break;
        case ITEMBIGBLACKCOFFEE:
          gain = 140;
          break;
        default:
          break;
      }
      p.energy += gain;
    } else if (item == ITEMLINGZHITEA) {
      // The effect and its period are assigned, not added, so a second cup restarts the count at
      // 360 and replaces whatever effect was running.
      p.chemID = CHEMLINGZHI;
      p.chemPeriod = 360;
    } else if (item == ITEMCRIMSONTEA) {
      p.chemID = CHEMCRIMSON;
      p.chemPeriod = 180;
    }
    // Energy stops at 1000: 950 plus a gain of 80 would be 1030 and is stored as 1000.
    if (p.energy > 1000) p.energy = 1000;
    setBar(screen, "energy", p.energy, 1000);
  }

  (*list.weight)[t] = static_cast<std::int32_t>(
      std::max<std::int64_t>(static_cast<std::int64_t>((*list.weight)[t]) - facts.serving, 0));
  // The weight was floored at zero above, so a last bite smaller than a serving, 30 g left of a 50
  // g serving, ends the stack and frees the slot.
  if ((*list.weight)[t] <= 0) emptySlot(list, t);
  trade::drawItemSlot(*this, t);

  queryUIText(facts.food == 2 || facts.food == 3 ? "eatUI" : "drinkUI");
  trade::setText(screen, "descriptionText", tempString1);
  playSound(facts.food == 2 || facts.food == 3 ? "EatingSound" : "CoffeeSound");
  advanceTime(TIMESLICE);
  if (p.hunger >= 2000 || (*list.type)[t] == 0) trade::setShown(screen, "eatButton", false);
}

void SVGainwright::recycleScrapNow() {
  if (!ready(*this) || itemTab != 7) return;
  Player& p = *myPlayer;
  const List list = itemList(*this);
  const int t = currentTarget;
  if ((*list.type)[t] == 0) return;
  // Scrap that has nowhere to go would take the weapon with it: keep both.
  if (!hasRoomFor(p.scrapType, ITEMMETALSCRAP)) return refuse(*this, "fullScrap");
  // Read the weight before emptySlot clears it; both the scrap's value and its amount come from
  // this copy.
  const int grams = (*list.weight)[t];
  // Dividing as double keeps the fraction until the end: 50 g gives 0.25 and then 25, where
  // integer division would give 0.
  const auto value = static_cast<std::int64_t>(static_cast<double>(grams) / 200 * 100);
  emptySlot(list, t);
  trade::drawItemSlot(*this, t);
  putScrap(ITEMMETALSCRAP, value, grams);
  showScrapTabNow();
  netWorthLine();
  trade::setShown(assetPanel.get(), "recycleButton", false);
  playSound("TrashSound");
  advanceTime(TIMESLICE);
}

// Folds each other stack of the same item into the selected slot. With 200 g selected and stacks
// of 150 g and 100 g elsewhere, the slot grows to 350 g, then 450 g, and the other two are
// emptied.
void SVGainwright::combineStuffNow() {
  if (!ready(*this)) return;
  const List list = itemList(*this);
  if (!list.type) return;
  const int t = currentTarget;
  const int item = (*list.type)[t];
  for (int s = 0; s < kSlots; ++s) {
    // The test for item 0 matters because free slots share that type and would otherwise match one
    // another.
    if (s == t || item == 0 || (*list.type)[s] != item) continue;
    // Added in 64 bits so that two large weights cannot overflow before the result is capped at
    // the 32-bit maximum.
    const std::int64_t sum = static_cast<std::int64_t>((*list.weight)[t]) + (*list.weight)[s];
    (*list.weight)[t] =
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    emptySlot(list, s);
    trade::drawItemSlot(*this, s);
    trade::drawItemSlot(*this, t);
  }
  trade::setShown(assetPanel.get(), "combineButton", false);
  playSound("ForageSound");
}

// Uses up one serving of the selected consumable and sets bleeding to 0 whatever it was before. A
// stack that reaches zero weight gives up its slot.
void SVGainwright::putBandageNow() {
  if (!ready(*this) || itemTab != 6) return;
  const List list = itemList(*this);
  const int t = currentTarget;
  if ((*list.type)[t] == 0) return;
  const trade::ItemFacts facts = trade::itemFacts(*this, (*list.type)[t]);
  (*list.weight)[t] = static_cast<std::int32_t>(
      std::max<std::int64_t>(static_cast<std::int64_t>((*list.weight)[t]) - facts.serving, 0));
  if ((*list.weight)[t] <= 0) emptySlot(list, t);
  trade::drawItemSlot(*this, t);
  myPlayer->bleeding = 0;
  trade::setShown(assetPanel.get(), "bandageButton", false);
  queryUIText("bandageUI");
  trade::setText(assetPanel.get(), "descriptionText", tempString1);
  playSound("ForageSound");
  advanceTime(TIMESLICE);
}

void SVGainwright::craftBaitNow() {
  if (!ready(*this) || itemTab != 5) return;
  const List list = itemList(*this);
  const int t = currentTarget;
  if ((*list.type)[t] != ITEMSANDWICHBREAD) return;
  const trade::ItemFacts facts = trade::itemFacts(*this, ITEMSANDWICHBREAD);
  if (facts.serving <= 0) return;
  // Bait that has nowhere to go would use up the bread for nothing: keep it.
  if (!hasRoomFor(myItem->consumeType, ITEMBAIT)) return refuse(*this, "fullConsume");
  // The cap of 2^30 makes the serving fit 32 bits before it is subtracted from the bread and
  // passed on as the weight of the bait.
  const auto serving = static_cast<std::int32_t>(std::min<std::int64_t>(facts.serving, 1 << 30));
  (*list.weight)[t] = std::max((*list.weight)[t] - serving, 0);
  if ((*list.weight)[t] <= 0) emptySlot(list, t);
  putConsume(ITEMBAIT, serving);
  showConsumeTabNow();
  playSound("ForageSound");
  advanceTime(TIMESLICE);
}

}  // namespace sv

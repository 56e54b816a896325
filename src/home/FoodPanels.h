// What the fridge and the stove show alike: a slot of food, the recipe book's
// page and what a line of it describes, the highlight on a slot; and which
// slot food moved whole into a column goes to.
#pragma once
#include <cstddef>
#include <string>

#include "engine/SVGainwright.h"

namespace sv::food_panels {

// The slot of `count` that takes food of `type`: the first that holds that
// food already, else the first empty one; -1 when every slot holds another.
template <class TypeAt>
int slotFor(int count, int type, TypeAt typeAt) {
  for (int i = 0; i < count; ++i)
    if (typeAt(i) == type) return i;
  for (int i = 0; i < count; ++i)
    if (typeAt(i) == 0) return i;
  return -1;
}

// The same for the food the player carries.
inline int carriedSlotFor(const Item& items, int type) {
  return slotFor(static_cast<int>(Item::kListSlots), type,
                 [&items](int i) { return items.foodType[static_cast<std::size_t>(i)]; });
}

// One slot: its picture in frame slot `frame`, its servings and its grams; an
// empty slot shows the empty icon and no text.
void drawFood(SVGainwright& game, DisplayObject* screen, int frame, const std::string& servings,
              const std::string& grams, int type, int weight);

// The book's page unlockPage in five frame slots from `first`: the four
// ingredients and the dish, with their grams.
void drawRecipePage(SVGainwright& game, DisplayObject* screen, int first);

// What line `position` of the page describes (1-4 the ingredients, 5 the
// dish); empty for an empty line past the second, or no page.
std::string recipeLineText(SVGainwright& game, int position);

// Lights the part named `clip` (null: none) or puts it back, in the game's
// shared colour.
void highlight(SVGainwright& game, DisplayObject* screen, const char* clip, bool on);

}  // namespace sv::food_panels

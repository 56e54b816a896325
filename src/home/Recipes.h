// The recipe book and the stove's rules that do not touch a screen: reading a
// recipe, whether what the player carries makes it, and which recipe a loaded
// stove holds.
#pragma once
#include <array>

#include "character/Item.h"
#include "character/Player.h"

namespace sv {
class SVGainwright;
}

namespace sv::home {

inline constexpr int kMarkerItem = 200;  // stove entry 4 while loaded and not cooked

struct Recipe {
  bool valid = false;  // the list has this record
  int cookID = 0;
  int cookG = 0;
  std::array<int, 4> id{};  // ingredients and tools; 0 none
  std::array<int, 4> grams{};
};

Recipe recipeAt(const SVGainwright& game, int index);  // record index of Recipe.xml
bool knows(const Player& player, int dish);
int knownCount(const Player& player);

// The pot, blender, grinder and fillet knife are always at hand, the machete
// only while it is in the equipment.
bool isTool(int item);
bool toolAtHand(const Item& items, int tool);

// The food slot that pays each ingredient (-1 for a tool or none), taken as a
// load takes them: each from the first slot that still holds enough after the
// ingredients before it. False when a food is short or a tool is missing.
bool planLoad(const Item& items, const Recipe& recipe, std::array<int, 4>& payer);

// The Item.xml food class of an item; 0 for an id the list lacks.
int foodClass(const SVGainwright& game, int item);

bool stoveEmpty(const Item& items);
// The known recipe whose ingredients stove entries 0-3 hold exactly; -1 none.
int loadedRecipe(const SVGainwright& game, const Item& items, const Player& player);

// The next known recipe after `page` (1-based, 0 before the first), wrapping;
// 0 when the book holds no known recipe at all.
int nextKnownPage(const SVGainwright& game, const Player& player, int page);

}  // namespace sv::home

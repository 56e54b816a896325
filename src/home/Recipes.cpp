/*
 * Reads recipes from the game's XML records and checks them against the player's food, equipment,
 * known dishes and stove. The searches over the book go through recipeAt, which gives an all-zero
 * recipe with valid false when the index or record is absent. An id of 0 means none in
 * ingredients, known dishes and stove entries alike. Nothing here changes the game: planLoad only
 * reports which slots would pay.
 */
#include "home/Recipes.h"

#include "engine/SVGainwright.h"

namespace sv::home {

namespace {
int field(const pugi::xml_node& record, const char* name) { return record.child(name).text().as_int(0); }
}  // namespace

Recipe recipeAt(const SVGainwright& game, int index) {
  Recipe r;
  if (index < 0 || index >= game.totalRecipe) return r;
  const pugi::xml_node record = game.dataRecord(game.recipeXML, index);
  if (!record) return r;
  r.valid = true;
  r.cookID = field(record, "cookID");
  r.cookG = field(record, "cookG");
  static constexpr const char* kIds[] = {"ing1ID", "ing2ID", "ing3ID", "ing4ID"};
  static constexpr const char* kGrams[] = {"ing1G", "ing2G", "ing3G", "ing4G"};
  for (std::size_t n = 0; n < 4; ++n) {
    r.id[n] = field(record, kIds[n]);
    // Grams are forced to 0 for an empty ingredient, whatever the record says.
    r.grams[n] = r.id[n] == 0 ? 0 : field(record, kGrams[n]);
  }
  return r;
}

bool knows(const Player& player, int dish) {
  // Unused entries of recipeKnown are 0, so without this line a blank recipe could count as known.
  if (dish == 0) return false;
  for (const int known : player.recipeKnown)
    if (known == dish) return true;
  return false;
}

int knownCount(const Player& player) {
  int n = 0;
  for (const int known : player.recipeKnown)
    if (known != 0) ++n;
  return n;
}

bool isTool(int item) {
  return item == ITEMPOT || item == ITEMBLENDER || item == ITEMGRINDER || item == ITEMFILLETKNIFE ||
         item == ITEMMACHETE;
}

bool toolAtHand(const Item& items, int tool) {
  if (tool != ITEMMACHETE) return isTool(tool);
  for (const int held : items.equipType)
    if (held == ITEMMACHETE) return true;
  return false;
}

bool planLoad(const Item& items, const Recipe& recipe, std::array<int, 4>& payer) {
  payer.fill(-1);
  if (!recipe.valid) return false;
  // Weights are spent on a copy, so the same grams cannot pay twice: from 300 g, a first 200 g
  // leaves 100, and a second 200 g must come from another slot or the plan fails. payer may be
  // partly filled when the result is false.
  Item::Slots left = items.foodWeight;
  for (std::size_t n = 0; n < 4; ++n) {
    const int id = recipe.id[n];
    if (id == 0) continue;
    if (isTool(id)) {
      if (!toolAtHand(items, id)) return false;
      continue;
    }
    // A food served from nothing, or two slots added together, is never a dish.
    if (recipe.grams[n] <= 0) return false;
    for (std::size_t s = 0; s < Item::kListSlots; ++s)
      if (items.foodType[s] == id && left[s] >= recipe.grams[n]) {
        payer[n] = static_cast<int>(s);
        left[s] -= recipe.grams[n];
        break;
      }
    if (payer[n] < 0) return false;
  }
  return true;
}

int foodClass(const SVGainwright& game, int item) {
  for (int index = 0; index < game.totalItem; ++index) {
    const pugi::xml_node record = game.dataRecord(game.itemXML, index);
    if (record && field(record, "ID") == item) return field(record, "food");
  }
  return 0;
}

bool stoveEmpty(const Item& items) {
  for (const int t : items.stoveType)
    if (t != 0) return false;
  return true;
}

int loadedRecipe(const SVGainwright& game, const Item& items, const Player& player) {
  if (items.stoveType[4] != kMarkerItem) return -1;
  for (int index = 0; index < game.totalRecipe; ++index) {
    const Recipe r = recipeAt(game, index);
    if (!r.valid || !knows(player, r.cookID)) continue;
    bool same = true;
    // Weights must match exactly, but for an unused ingredient only the 0 id is compared.
    for (std::size_t n = 0; n < 4 && same; ++n)
      same = items.stoveType[n] == r.id[n] && (r.id[n] == 0 || items.stoveWeight[n] == r.grams[n]);
    if (same) return index;
  }
  return -1;
}

int nextKnownPage(const SVGainwright& game, const Player& player, int page) {
  // One full turn at most: a book with no known dish ends on no page.
  for (int step = 0; step < game.totalRecipe; ++step) {
    // With 5 recipes, page 0 goes to 1 and page 5 wraps to 1. A starting page from 1 up is tried
    // last, so a single known dish leads back to itself.
    page = page + 1 > game.totalRecipe ? 1 : page + 1;
    if (knows(player, recipeAt(game, page - 1).cookID)) return page;
  }
  return 0;
}

}  // namespace sv::home

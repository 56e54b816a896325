/*
 * Draws food slots and recipe pages onto a screen the caller passes in and keeps no state of its
 * own: the page comes from unlockPage, while texts and colour travel through the game's shared
 * tempString1 and color.
 */
#include "home/FoodPanels.h"

#include "home/HomeScreens.h"
#include "home/Recipes.h"

namespace sv::food_panels {

void drawFood(SVGainwright& game, DisplayObject* screen, int frame, const std::string& servings,
              const std::string& grams, int type, int weight) {
  game.showItemFrame(frame, type);
  if (type == 0)
    home_screens::setText(screen, servings, "");
  else
    game.showServings(screen, servings, type, weight);
  home_screens::setText(screen, grams, type == 0 ? std::string() : std::to_string(weight) + "g");
}

void drawRecipePage(SVGainwright& game, DisplayObject* screen, int first) {
  // unlockPage counts from 1 and recipeAt from 0; without a valid recipe the ids become 0, so all
  // five slots are drawn empty.
  const home::Recipe r = home::recipeAt(game, game.unlockPage - 1);
  for (int p = 0; p < 4; ++p) {
    const int id = r.valid ? r.id[static_cast<std::size_t>(p)] : 0;
    game.showItemFrame(first + p, id);
    home_screens::setText(screen, "recipe" + std::to_string(p + 1) + "Text",
                          id == 0 ? std::string() : std::to_string(r.grams[static_cast<std::size_t>(p)]) + "g");
  }
  game.showItemFrame(first + 4, r.valid ? r.cookID : 0);
  home_screens::setText(screen, "recipe5Text", r.valid ? std::to_string(r.cookG) + "g" : std::string());
}

std::string recipeLineText(SVGainwright& game, int position) {
  const home::Recipe r = home::recipeAt(game, game.unlockPage - 1);
  if (!r.valid) return {};
  const int id = position == 5 ? r.cookID : r.id[static_cast<std::size_t>(position - 1)];
  if (position > 2 && position != 5 && id == 0) return {};
  // Cleared first, so a lookup that writes nothing gives an empty text and not the one left by an
  // earlier query.
  game.tempString1.clear();
  game.queryItemDesc(id);
  return game.tempString1;
}

void highlight(SVGainwright& game, DisplayObject* screen, const char* clip, bool on) {
  if (!clip) return;
  game.color.redOffset = game.color.greenOffset = game.color.blueOffset = on ? 50 : 0;
  home_screens::light(screen, clip, game.color);
}

}  // namespace sv::food_panels

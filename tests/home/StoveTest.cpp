// The stove: every recipe cooked from exactly what it needs and refused when
// a gram is short; loading, cooking and emptying never make or lose food.
#include <map>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "home/Recipes.h"

namespace sv::home_test {
namespace {

constexpr int kFlour = 34, kEgg = 58, kBread = 80, kButter = 40, kRice = 38;

class Stove : public HomeTest {
 protected:
  void open() {
    g().currentTarget = ACTCOOK;
    g().removeDashboardPanel();
    g().runStovePanel();
    slide();
    ASSERT_TRUE(g().stoveReady);
  }
  void close() {
    pressKey(key::Space);
    runMs(700);
  }
  DisplayObject* screen() { return g().stovePanel.get(); }
  int page(int dish) {
    for (int i = 0; i < g().totalRecipe; ++i)
      if (home::recipeAt(g(), i).cookID == dish) return i + 1;
    return 0;
  }
  // Turns the book to the recipe of `dish`, as Tab does.
  void turnTo(int dish) {
    for (int n = 0; n <= g().totalRecipe && home::recipeAt(g(), g().unlockPage - 1).cookID != dish; ++n)
      pressKey(key::Tab);
    ASSERT_EQ(home::recipeAt(g(), g().unlockPage - 1).cookID, dish);
  }
  long grams(int type) {
    long sum = 0;
    for (std::size_t i = 0; i < 10; ++i)
      if (items().foodType[i] == type) sum += items().foodWeight[i];
    for (std::size_t e = 0; e < 5; ++e)
      if (items().stoveType[e] == type) sum += items().stoveWeight[e];
    return sum;
  }
  // The food a recipe needs, one slot per item, as a player would carry it.
  std::map<int, int> needs(const home::Recipe& r) {
    std::map<int, int> out;
    for (std::size_t n = 0; n < 4; ++n)
      if (r.id[n] != 0 && !home::isTool(r.id[n])) out[r.id[n]] += r.grams[n];
    return out;
  }
  void carry(const std::map<int, int>& food) {
    items().foodType.fill(0);
    items().foodWeight.fill(0);
    std::size_t n = 0;
    for (const auto& [type, g] : food) {
      items().foodType[n] = type;
      items().foodWeight[n] = g;
      ++n;
    }
  }
  bool usesMachete(const home::Recipe& r) {
    for (const int id : r.id)
      if (id == ITEMMACHETE) return true;
    return false;
  }
};

TEST_F(Stove, EveryRecipeCooksFromExactlyWhatItNeedsAndIntoTheFoodAgain) {
  // Every dish of the book known, a machete carried for those that want one.
  for (int i = 0; i < g().totalRecipe && i < 75; ++i)
    player().recipeKnown[static_cast<std::size_t>(i)] = home::recipeAt(g(), i).cookID;
  items().equipType[3] = ITEMMACHETE;
  items().equipWeight[3] = 900;
  open();
  ASSERT_GE(g().totalRecipe, 60);
  for (int index = 0; index < g().totalRecipe; ++index) {
    const home::Recipe r = home::recipeAt(g(), index);
    SCOPED_TRACE(std::to_string(index) + ": dish " + std::to_string(r.cookID));
    carry(needs(r));
    turnTo(r.cookID);
    g().checkCookable();  // the food changed under the open screen
    ASSERT_TRUE(shownIn(screen(), "putStoveButton"));
    pressKey(key::Backspace);  // load
    for (const auto& [type, g] : needs(r)) EXPECT_EQ(grams(type), g) << "item " << type << " on the stove";
    for (std::size_t s = 0; s < 10; ++s) EXPECT_EQ(items().foodType[s], 0) << "slot " << s << " should be used up";
    EXPECT_EQ(items().stoveType[4], home::kMarkerItem);
    EXPECT_EQ(textIn(screen(), "stove5Text"), "???");
    ASSERT_TRUE(shownIn(screen(), "cookButton"));
    pressKey(key::Enter);  // cook
    EXPECT_EQ(items().stoveType[4], r.cookID);
    EXPECT_EQ(items().stoveWeight[4], r.cookG);
    for (std::size_t e = 0; e < 4; ++e) EXPECT_EQ(items().stoveType[e], 0);
    EXPECT_EQ(textIn(screen(), "stove5Text"), std::to_string(r.cookG) + "g");
    pressKey(key::Backspace);  // empty the stove into the food
    EXPECT_TRUE(home::stoveEmpty(items()));
    EXPECT_EQ(grams(r.cookID), r.cookG);
    EXPECT_EQ(items().equipType[3], ITEMMACHETE);
    ASSERT_TRUE(shownIn(screen(), "recipeButton"));
  }
}

TEST_F(Stove, EveryRecipeIsRefusedWhenOneFoodIsAGramShort) {
  for (int i = 0; i < g().totalRecipe && i < 75; ++i)
    player().recipeKnown[static_cast<std::size_t>(i)] = home::recipeAt(g(), i).cookID;
  items().equipType[0] = ITEMMACHETE;
  open();
  for (int index = 0; index < g().totalRecipe; ++index) {
    const home::Recipe r = home::recipeAt(g(), index);
    const auto need = needs(r);
    for (const auto& [shortType, shortGrams] : need) {
      SCOPED_TRACE("dish " + std::to_string(r.cookID) + " short of item " + std::to_string(shortType));
      auto food = need;
      food[shortType] = shortGrams - 1;
      carry(food);
      turnTo(r.cookID);
      g().checkCookable();
      EXPECT_FALSE(shownIn(screen(), "putStoveButton"));
      const auto before = items().foodWeight;
      g().putStoveNow();  // even called directly, a short load puts nothing on the stove
      EXPECT_TRUE(home::stoveEmpty(items()));
      EXPECT_EQ(items().foodWeight, before);
    }
  }
}

// The stove cooks from what the player carries, never from the fridge, and
// the Help page says so.
TEST_F(Stove, TheStoveTakesFoodFromTheBagNotTheFridgeAsTheHelpPageSays) {
  for (int i = 0; i < g().totalRecipe && i < 75; ++i)
    player().recipeKnown[static_cast<std::size_t>(i)] = home::recipeAt(g(), i).cookID;
  open();
  const home::Recipe r = home::recipeAt(g(), 0);
  const auto need = needs(r);
  ASSERT_LE(need.size(), 4u);
  // Every fridge of the city holds the dish's food; the bag holds none.
  carry({});
  for (std::size_t f = 0; f < items().stash1Type.size(); ++f) {
    std::size_t slot = 0;
    for (const auto& [type, grams] : need) {
      auto& types = slot == 0   ? items().stash1Type
                    : slot == 1 ? items().stash2Type
                    : slot == 2 ? items().stash3Type
                                : items().stash4Type;
      auto& weights = slot == 0   ? items().stash1Weight
                      : slot == 1 ? items().stash2Weight
                      : slot == 2 ? items().stash3Weight
                                  : items().stash4Weight;
      types[f] = type;
      weights[f] = grams;
      ++slot;
    }
  }
  turnTo(r.cookID);
  g().checkCookable();
  EXPECT_FALSE(shownIn(screen(), "putStoveButton")) << "cooked from the fridge";
  carry(need);
  g().checkCookable();
  EXPECT_TRUE(shownIn(screen(), "putStoveButton"));
  g().tempString1.clear();
  g().queryJournal("hP5Desc4", 0);
  const std::string help = g().tempString1;
  EXPECT_NE(help.find("bag"), std::string::npos) << "the Help page does not say the food comes from the bag: " << help;
}

TEST_F(Stove, AMacheteRecipeNeedsTheMacheteCarriedAndKeepsIt) {
  knowOnly({ITEMCOCONUTJUICE});
  carry({{75, 1500}});
  open();
  EXPECT_FALSE(shownIn(screen(), "putStoveButton"));
  pressKey(key::Space);
  runMs(700);
  items().equipType[5] = ITEMMACHETE;
  open();
  ASSERT_TRUE(shownIn(screen(), "putStoveButton"));
  pressKey(key::Backspace);
  pressKey(key::Enter);
  EXPECT_EQ(items().equipType[5], ITEMMACHETE);
  EXPECT_EQ(items().stoveType[4], ITEMCOCONUTJUICE);
  EXPECT_EQ(sound().count("CuttingSound"), 1);
}

TEST_F(Stove, GramsInTwoSlotsAreNotAddedTogetherAndALoadTakesFromASlotThatHasEnough) {
  // Pancakes: flour, egg, milk. 300 g of flour twice is not 500 g.
  const home::Recipe pancakes = home::recipeAt(g(), page(82) - 1);
  ASSERT_TRUE(pancakes.valid);
  knowOnly({82});
  auto food = needs(pancakes);
  const int flour = food.at(kFlour);
  food.erase(kFlour);
  carry(food);
  items().foodType[8] = kFlour, items().foodWeight[8] = flour - 1;
  items().foodType[9] = kFlour, items().foodWeight[9] = flour - 1;
  open();
  EXPECT_FALSE(shownIn(screen(), "putStoveButton"));
  pressKey(key::Space);
  runMs(700);
  // The first flour slot is short, the second has enough: the second pays.
  items().foodWeight[9] = flour + 50;
  open();
  ASSERT_TRUE(shownIn(screen(), "putStoveButton"));
  pressKey(key::Backspace);
  EXPECT_EQ(items().foodWeight[8], flour - 1);
  EXPECT_EQ(items().foodWeight[9], 50);
  EXPECT_EQ(grams(kFlour), (flour - 1) + 50 + flour);
}

TEST_F(Stove, TheSameFoodTwiceInARecipeMustBeThereTwice) {
  // A recipe of its own: 100 g of egg as ingredient 1 and again as 3.
  const std::string list =
      "<recipeList><recipe><note>Double Egg</note><cookID>104</cookID><cookG>300</cookG>"
      "<ing1ID>58</ing1ID><ing1G>100</ing1G><ing2ID>177</ing2ID><ing2G>1500</ing2G>"
      "<ing3ID>58</ing3ID><ing3G>100</ing3G><ing4ID>0</ing4ID><ing4G>0</ing4G><trigger>Avatar</trigger></recipe>"
      "</recipeList>";
  g().parseDataList(list, g().recipeXML, g().totalRecipe, "xml/Recipe.xml");
  knowOnly({104});
  carry({{kEgg, 150}});
  open();
  EXPECT_FALSE(shownIn(screen(), "putStoveButton"));
  pressKey(key::Space);
  runMs(700);
  carry({{kEgg, 200}});
  open();
  ASSERT_TRUE(shownIn(screen(), "putStoveButton"));
  pressKey(key::Backspace);
  EXPECT_EQ(items().foodType[0], 0);
  EXPECT_EQ(grams(kEgg), 200);
}

TEST_F(Stove, ADishLeftOnTheStoveIsNeverWrittenOverByALoad) {
  knowOnly({87});  // butter toast
  carry({{kBread, 80}, {kButter, 20}});
  items().stoveType[4] = 104;  // an omelette, cooked on an earlier visit and not taken
  items().stoveWeight[4] = 200;
  open();
  EXPECT_TRUE(shownIn(screen(), "putInvButton"));
  EXPECT_FALSE(shownIn(screen(), "putStoveButton"));
  EXPECT_FALSE(shownIn(screen(), "recipeButton"));
  g().putStoveNow();
  EXPECT_EQ(items().stoveType[4], 104);
  EXPECT_EQ(items().stoveWeight[4], 200);
  EXPECT_EQ(grams(kBread), 80);
  EXPECT_EQ(grams(kButter), 20);
  pressKey(key::Backspace);  // emptying comes first
  EXPECT_EQ(grams(104), 200);
  EXPECT_TRUE(shownIn(screen(), "putStoveButton"));
  EXPECT_TRUE(shownIn(screen(), "recipeButton"));
}

TEST_F(Stove, ARecipeLoadedOnAnEarlierVisitCooksThatDish) {
  knowOnly({87, 102});  // butter toast first in the book, then the fried egg
  carry({{kEgg, 60}, {45, 10}});
  open();
  turnTo(102);
  pressKey(key::Backspace);
  close();
  open();  // the book opens on butter toast
  ASSERT_EQ(home::recipeAt(g(), g().unlockPage - 1).cookID, 87);
  pressKey(key::Enter);
  EXPECT_EQ(items().stoveType[4], 102);
  EXPECT_EQ(items().stoveWeight[4], home::recipeAt(g(), page(102) - 1).cookG);
}

TEST_F(Stove, ALoadMatchingNoKnownRecipeCooksNothing) {
  knowOnly({87});
  items().stoveType = {kEgg, 0, 0, 0, home::kMarkerItem};
  items().stoveWeight = {500, 0, 0, 0, 0};
  open();
  ASSERT_TRUE(shownIn(screen(), "cookButton"));
  pressKey(key::Enter);
  EXPECT_EQ(items().stoveType[0], kEgg);
  EXPECT_EQ(items().stoveType[4], home::kMarkerItem);
  EXPECT_EQ(textIn(screen(), "instructionText"), journal("cookUnknown"));
  EXPECT_EQ(player().cookingSP, 0);
  pressKey(key::Backspace);
  EXPECT_EQ(grams(kEgg), 500);  // the egg comes back
}

TEST_F(Stove, CookingPaysPointsAndTimeAndCapsTheSkill) {
  knowOnly({87});
  carry({{kBread, 80}, {kButter, 20}});
  player().genetic = 1;
  player().cookingSP = 1000000 - 300;
  open();
  pressKey(key::Backspace);
  EXPECT_EQ(textIn(screen(), "instructionText"), journal("cookable"));
  pressKey(key::Enter);
  EXPECT_EQ(player().cookingSP, 1000000);
  EXPECT_EQ(clock(), "8:15");
  EXPECT_EQ(textIn(screen(), "instructionText"), journal("cookOK") + "1000)");
  EXPECT_EQ(g().myAchievement->aCook, 100);
  EXPECT_FALSE(shownIn(screen(), "cookButton"));
  EXPECT_FALSE(shownIn(screen(), "putStoveButton"));
  EXPECT_FALSE(shownIn(screen(), "recipeButton"));
  EXPECT_TRUE(shownIn(screen(), "putInvButton"));
  EXPECT_EQ(sound().count("CookingSound"), 1);
}

TEST_F(Stove, EmptyingIntoAFullInventoryKeepsWhatFindsNoRoom) {
  knowOnly({87});
  for (std::size_t s = 0; s < 10; ++s) items().foodType[s] = 1 + static_cast<int>(s), items().foodWeight[s] = 5;
  items().foodType[7] = 87;
  items().foodWeight[7] = 200;
  items().stoveType = {0, 0, 0, 0, 104};
  items().stoveWeight = {0, 0, 0, 0, 480};
  open();
  pressKey(key::Backspace);
  EXPECT_EQ(items().stoveType[4], 104);  // no room: it stays
  EXPECT_EQ(textIn(screen(), "instructionText"), journal("clearStove"));
  EXPECT_TRUE(shownIn(screen(), "putInvButton"));
  // A dish some slot already holds merges into it.
  items().stoveType[4] = 87;
  pressKey(key::Backspace);
  EXPECT_EQ(items().foodWeight[7], 680);
  EXPECT_TRUE(home::stoveEmpty(items()));
}

TEST_F(Stove, ClosingGivesTheDashboardItsTargetBackAndTheStoveKeepsItsEntries) {
  knowOnly({87});
  carry({{kBread, 80}, {kButter, 20}, {kRice, 400}});
  open();
  pressKey(key::Backspace);
  g().showFoodDescNow(0);  // the rice, left in slot 0
  ASSERT_EQ(items().foodType[0], kRice);
  ASSERT_EQ(g().currentTarget, 0);
  pressKey(key::Space);
  EXPECT_EQ(g().currentTarget, ACTCOOK);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
  runMs(700);
  const auto stove = items().stoveType;
  open();
  EXPECT_EQ(items().stoveType, stove);
  EXPECT_EQ(textIn(screen(), "stove5Text"), "???");
  EXPECT_TRUE(shownIn(screen(), "cookButton"));
  EXPECT_FALSE(shownIn(screen(), "recipeButton"));
}

TEST_F(Stove, APopupOpenedByCookingHandsTheInputBackToTheStove) {
  knowOnly({87});
  carry({{kBread, 80}, {kButter, 20}});
  player().hunger = 1;  // the quarter hour starves
  open();
  pressKey(key::Backspace);
  pressKey(key::Enter);
  EXPECT_EQ(items().stoveType[4], 87);  // the dish is made all the same
  ASSERT_EQ(g().panel, EXPRESSIONPANEL);
  pressKey(key::Space);  // closes the popup
  EXPECT_EQ(g().panel, STOVEPANEL);
  pressKey(key::Backspace);  // the stove's key, not the dashboard's inventory
  EXPECT_EQ(grams(87), 100);
  EXPECT_TRUE(home::stoveEmpty(items()));
}

}  // namespace
}  // namespace sv::home_test

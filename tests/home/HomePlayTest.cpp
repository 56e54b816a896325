// A day at home played on the shipped flat: buy a bed and a kitchen in the
// furniture shop and see them in the flat, put food in the fridge, cook a
// dish on the stove and eat it from the inventory.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "../interaction/AreaFixture.h"
#include "home/Recipes.h"

namespace sv::areas_test {
namespace {

class HomePlay : public AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    const fs::path shipped(SOLVANE_ASSETS);
    for (const char* list : {"Journal.xml", "Item.xml", "Recipe.xml"})
      fs::copy_file(shipped / "xml" / list, dir_ / "assets" / "xml" / list, fs::copy_options::overwrite_existing);
    auto parse = [&](const char* list, std::unique_ptr<pugi::xml_document>& doc, int& total) {
      std::ifstream in(dir_ / "assets" / "xml" / list);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      game_->parseDataList(text, doc, total, list);
    };
    parse("Journal.xml", game_->journalList, game_->totalJournal);
    parse("Item.xml", game_->itemXML, game_->totalItem);
    parse("Recipe.xml", game_->recipeXML, game_->totalRecipe);
    fs::create_directories(dir_ / "assets" / "png");
    for (const char* sheet : {"Item.png", "FurnitureBD.png"})
      fs::copy_file(shipped / "png" / sheet, dir_ / "assets" / "png" / sheet);
    for (const int hour : {12, 0}) {
      const std::string file = SVGainwright::mapFile(BFLATOLDA, hour);
      fs::copy_file(shipped / file, dir_ / "assets" / file, fs::copy_options::overwrite_existing);
    }
    game_->itemBD = runtime_->screens.bitmap("Item");
    game_->myUnlock = std::make_shared<Unlock>();
    Player& p = player();
    p.home = BFLATOLDA;
    p.moneyValue[0] = 100000;  // $1000: a futon, a fridge and a kitchenette
    p.hunger = 1200;
    p.recipeKnown.fill(0);
    p.recipeKnown[0] = 87;  // butter toast
    // The new game's fridge of this flat.
    Item& it = *game_->myItem;
    it.stashBuilding[0] = BFLATOLDA, it.stashTileY[0] = 11, it.stashTileX[0] = 6;
  }
  bool click(const std::string& path) {
    std::istringstream script("click " + path + "\nwait 2\n");
    std::string error;
    const bool ok = runner_->runScript(script, &error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }
  void key(const std::string& name) {
    std::istringstream script("key " + name + "\nwait 2\n");
    runner_->runScript(script);
  }
  int object(int y, int x) { return map().tileMapLayer3[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
  // Faces the tile above and lets the cursor name it, then interacts as Enter does.
  void useAbove(int y, int x, int expectedTarget) {
    placePlayer(y, x, NORTH);
    game_->showContextPlayer();
    ASSERT_EQ(game_->currentTarget, expectedTarget);
    game_->interactNowYes();
    runner_->step(90);  // past the slide, at any frame rate
  }
};

TEST_F(HomePlay, BuyABedSeeItInTheFlatFillTheFridgeCookAndEat) {
  enter(BFLATOLDA);
  EXPECT_EQ(object(7, 12), 0);  // no bed yet
  EXPECT_EQ(object(11, 6), 0);  // no fridge

  // The furniture shop, opened as the catalogue's counter opens it.
  placePlayer(9, 8, NORTH);
  target(ACTFURNITURE, 8, 8);
  game_->interactNowYes();
  runner_->step(90);  // past the slide, at any frame rate
  ASSERT_EQ(game_->panel, FURNITUREPANEL);
  click("furniturePanel.payButton4");  // the futon
  click("furniturePanel.homeButton4");
  EXPECT_EQ(game_->myUnlock->bedChoice, 1);
  EXPECT_EQ(object(7, 12), 1104);  // at once, the player being in the flat
  click("furniturePanel.nextButton");
  click("furniturePanel.payButton3");  // the kitchenette
  click("furniturePanel.homeButton3");
  click("furniturePanel.nextButton");
  click("furniturePanel.payButton2");  // the small fridge
  click("furniturePanel.homeButton2");
  EXPECT_EQ(player().moneyValue[0], 100000 - 20000 - 40000 - 30000);
  EXPECT_EQ(game_->myUnlock->kitchenChoice, 1);
  EXPECT_EQ(game_->myUnlock->fridgeChoice, 1);
  click("furniturePanel.closeButton");
  settle();
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(object(6, 12), 1103);
  EXPECT_EQ(object(7, 12), 1104);
  EXPECT_EQ(object(11, 3), 1121);
  EXPECT_EQ(object(11, 6), 1007);

  // Food into the fridge.
  Item& it = *game_->myItem;
  it.foodType[0] = 80, it.foodWeight[0] = 400;  // sandwich bread
  it.foodType[1] = 40, it.foodWeight[1] = 250;  // butter
  it.foodType[2] = 58, it.foodWeight[2] = 600;  // eggs
  useAbove(12, 6, ACTPUTSTASH);
  ASSERT_EQ(game_->panel, STASHPANEL);
  ASSERT_EQ(game_->stashRecord, 0);
  click("stashPanel.item3");
  click("stashPanel.putStashButton");
  EXPECT_EQ(it.stash1Type[0], 58);
  EXPECT_EQ(it.stash1Weight[0], 600);
  EXPECT_EQ(it.foodType[2], 0);
  click("stashPanel.closeButton");
  settle();
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);

  // Butter toast on the kitchenette's stove.
  useAbove(12, 3, ACTCOOK);
  ASSERT_EQ(game_->panel, STOVEPANEL);
  click("stovePanel.putStoveButton");
  click("stovePanel.cookButton");
  EXPECT_EQ(it.stoveType[4], 87);
  click("stovePanel.putInvButton");
  EXPECT_TRUE(home::stoveEmpty(it));
  int toast = -1;
  for (std::size_t s = 0; s < 10; ++s)
    if (it.foodType[s] == 87) toast = static_cast<int>(s);
  ASSERT_GE(toast, 0) << "the dish is not in the food inventory";
  EXPECT_EQ(it.foodWeight[static_cast<std::size_t>(toast)], 100);
  EXPECT_EQ(it.foodWeight[0], 320);
  EXPECT_EQ(it.foodWeight[1], 230);
  click("stovePanel.closeButton");
  settle();
  ASSERT_EQ(game_->panel, DASHBOARDPANEL);

  // And eaten, from the inventory screen.
  const int hunger = player().hunger;
  key("Backspace");
  runner_->step(90);  // past the slide, at any frame rate
  ASSERT_EQ(game_->panel, ASSETPANEL);
  game_->showItemDescNow(toast);
  key("Enter");
  EXPECT_GT(player().hunger, hunger);
  EXPECT_LT(it.foodWeight[static_cast<std::size_t>(toast)], 100);
}

}  // namespace
}  // namespace sv::areas_test

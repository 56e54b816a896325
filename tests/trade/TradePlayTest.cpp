// Played on the shipped food-court map with the real cursor and dispatcher:
// buy a meal at the fast-food tills, eat it from the inventory, then sell a
// whole fish to the sushi bar's buyer. Set SV_SHOTS to a folder to keep the
// screenshots of each screen.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "../interaction/AreaFixture.h"
#include "platform/picture/Picture.h"
#include "trade/TradeScreens.h"

namespace sv::areas_test {
namespace {

class TradePlay : public AreaTest {
 protected:
  void SetUp() override {
    AreaTest::SetUp();
    const fs::path shipped(SOLVANE_ASSETS);
    for (int hour : {12, 0}) {
      const std::string file = SVGainwright::mapFile(BFASTFOODMETRO, hour);
      fs::copy_file(shipped / file, dir_ / "assets" / file, fs::copy_options::overwrite_existing);
    }
    for (const char* list : {"Item.xml", "Journal.xml"}) {
      std::ifstream in(shipped / "xml" / list);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (std::string(list) == "Item.xml")
        game_->parseDataList(text, game_->itemXML, game_->totalItem, list);
      else
        game_->parseDataList(text, game_->journalList, game_->totalJournal, list);
    }
    auto sheet = std::make_shared<Picture>(1, 1, true, 0);
    ASSERT_TRUE(Picture::readPng((shipped / "png" / "Item.png").string(), *sheet));
    game_->itemBD = sheet;
    player().playerName = "Robin";
    player().genetic = 1;
    player().wealthStatus = 3;
  }

  void script(const std::string& lines) {
    std::istringstream in(lines);
    std::string error;
    ASSERT_TRUE(runner_->runScript(in, &error)) << error;
  }
  void shot(const std::string& name) {
    const fs::path file = dir_ / (name + ".png");
    ASSERT_TRUE(runner_->screenshot(file.string()));
    if (const char* keep = std::getenv("SV_SHOTS"))
      fs::copy_file(file, fs::path(keep) / file.filename(), fs::copy_options::overwrite_existing);
  }
  std::string textIn(const std::shared_ptr<DisplayObject>& screen, const std::string& name) {
    return trade::textOf(screen.get(), name);
  }
  int minutes() { return (player().day * 24 + player().hour) * 60 + player().minute; }
  void runMs(int ms) { runner_->step(ms * runtime_->stage->frameRate() / 1000 + 1); }
};

TEST_F(TradePlay, BuyAMealAtTheFoodCourtEatItAndSellAFishAtTheSushiBar) {
  Player& p = player();
  p.hunger = 800;
  enter(BFASTFOODMETRO);

  // Up to the tills, and the cursor offers a meal.
  placePlayer(13, 9, NORTH);
  target(0, 12, 9);
  game_->findIndoorCursor();
  ASSERT_EQ(game_->currentTarget, ACTBUYMEAL) << status();
  game_->interactNowYes();
  runMs(600);
  ASSERT_TRUE(game_->storePanel);
  ASSERT_EQ(game_->panel, STOREPANEL);
  EXPECT_EQ(textIn(game_->storePanel, "titleText"), [&] {
    game_->queryJournal("sSFCID", 0);
    return game_->tempString1;
  }());

  script("click storePanel.store1\nwait 2\nclick storePanel.putCartButton\nwait 2\n");
  ASSERT_EQ(game_->myItem->cartType[0], ITEMFRIEDCHICKEN);
  const std::int64_t price = game_->totalCart;
  ASSERT_GT(price, 0);
  shot("trade-store");
  const std::int64_t cash = p.moneyValue[0];
  const int before = minutes();
  script("click storePanel.payButton\nwait 2\n");
  EXPECT_FALSE(game_->storePanel);
  EXPECT_EQ(p.moneyValue[0], cash - price);
  EXPECT_EQ(game_->myItem->foodType[0], ITEMFRIEDCHICKEN);
  EXPECT_EQ(minutes() - before, 15);
  settle();
  // The till says what was paid, in dollars and cents, and the line outlasts the dashboard's fade-in.
  runMs(1000);
  EXPECT_EQ(status(), uiText("boughtAct") + SVGainwright::dollarText(price) + ".");
  EXPECT_EQ(SVGainwright::dollarText(price).find('.'), SVGainwright::dollarText(price).size() - 3);

  // Backspace on the dashboard: the inventory, on the food tab with the meal selected.
  script("key Backspace\n");
  runMs(600);
  ASSERT_TRUE(game_->assetPanel);
  ASSERT_EQ(game_->highlightItem, 11);
  ASSERT_TRUE(game_->assetPanel->findChild("eatButton")->visible);
  const int hunger = p.hunger;
  EXPECT_EQ(textIn(game_->assetPanel, "netWorthText"), [&] {
    game_->queryJournal("netWorth", 0);
    return game_->tempString1 + SVGainwright::dollarText(p.moneyValue[0] + p.moneyValue[1]) + ".";
  }());
  shot("trade-inventory");
  script("key Enter\nwait 2\n");
  EXPECT_GT(p.hunger, hunger);
  EXPECT_EQ(textIn(game_->assetPanel, "hungerText"), std::to_string(p.hunger));
  script("key Space\nwait 2\n");
  EXPECT_FALSE(game_->assetPanel);
  settle();

  // A salmon from the night market, sold to the sushi bar's buyer face to face.
  game_->myItem->foodType[3] = ITEMWHOLESALMON;
  game_->myItem->foodWeight[3] = 2000;
  enter(BSUSHI);
  placePlayer(7, 26, NORTH);
  target(0, 6, 26);
  game_->findIndoorCursor();
  ASSERT_EQ(game_->currentTarget, ACTSELLFISH) << status();
  game_->interactNowYes();
  runMs(600);
  ASSERT_TRUE(game_->sellPanel);
  script("click sellPanel.store4\nwait 2\nclick sellPanel.putCartButton\nwait 2\n");
  const std::int64_t value = game_->totalCart;
  EXPECT_GT(value, 0);
  shot("trade-sell");
  const std::int64_t cashBefore = p.moneyValue[0];
  script("key Enter\nwait 2\n");
  EXPECT_FALSE(game_->sellPanel);
  EXPECT_EQ(p.moneyValue[0], cashBefore + value);
  EXPECT_EQ(game_->myItem->foodType[3], 0);
  EXPECT_EQ(p.tradeSP, 500);
  // "The chef paid $16.00 (Trade XP +500).", still there once the dashboard is back and wired.
  settle();
  runMs(1000);
  EXPECT_EQ(status(), uiText("sFishAct") + SVGainwright::dollarText(value) + " (Trade XP +500).");
}

TEST_F(TradePlay, AJarOfOddServingsReadsRoundedInTheInventory) {
  // 340 g of peanut butter at 30 g a serving is 11.333...: the slot shows 11.33, whole.
  game_->myItem->foodType[2] = ITEMPEANUTBUTTER;
  game_->myItem->foodWeight[2] = 340;
  enter(BFASTFOODMETRO);
  script("key Backspace\n");
  runMs(600);
  ASSERT_TRUE(game_->assetPanel);
  EXPECT_EQ(textIn(game_->assetPanel, "item3Text"), "11.33");
  EXPECT_EQ(textIn(game_->assetPanel, "itemW3Text"), "340g");
  auto* count = dynamic_cast<TextField*>(trade::part(game_->assetPanel.get(), "item3Text"));
  ASSERT_NE(count, nullptr);
  EXPECT_LE(count->textWidth(), count->width);
  // The money tab: cash and the deed, in dollars and cents.
  EXPECT_EQ(textIn(game_->assetPanel, "asset1Text"), "$" + SVGainwright::dollarText(player().moneyValue[0]));
}

TEST_F(TradePlay, WithEveryFoodPlaceTakenTheTillSaysTheBagIsFullNotTheCart) {
  Player& p = player();
  for (int s = 0; s < 10; ++s) {
    game_->myItem->foodType[s] = ITEMPEANUTBUTTER;
    game_->myItem->foodWeight[s] = 340;
  }
  enter(BFASTFOODMETRO);
  placePlayer(13, 9, NORTH);
  target(0, 12, 9);
  game_->findIndoorCursor();
  ASSERT_EQ(game_->currentTarget, ACTBUYMEAL) << status();
  game_->interactNowYes();
  runMs(600);
  ASSERT_TRUE(game_->storePanel);
  const int refused = refusals();
  script("click storePanel.store1\nwait 2\nclick storePanel.putCartButton\nwait 2\n");
  EXPECT_EQ(game_->myItem->cartType[0], trade::kMarkerItem);
  EXPECT_EQ(textIn(game_->storePanel, "instructionText"), [&] {
    game_->queryJournal("fullInv", 0);
    return game_->tempString1;
  }());
  EXPECT_EQ(refusals(), refused + 1);
  EXPECT_EQ(p.moneyValue[0], 50000);
}

}  // namespace
}  // namespace sv::areas_test

// Eating and drinking, recycling, combining, bandaging and bait, at full and
// empty slots and with full target lists.
#include <string>

#include "TradeFixture.h"
#include "engine/Figures.h"

namespace sv::trade_test {
namespace {

class Actions : public TradeTest {
 protected:
  // The base must build the game before player() can be touched. Status 3 is past the story
  // milestones, so no story call cuts into these tests.
  void SetUp() override {
    TradeTest::SetUp();
    player().wealthStatus = 3;
  }
  // The inventory open on item tab `tab` with slot n (1-10) selected.
  void select(int tab, int slot) {
    // An open screen is kept, so a second select does not reopen it. The tab has to be one that
    // End reaches, 5 to 7, or the loop below never ends.
    if (!game_->assetPanel) openInventory();
    while (game_->itemTab != tab) key("End");
    click("assetPanel.item" + std::to_string(slot));
  }
  // Rewrites the serving size in the item list held in memory. The node r is a handle into the
  // document, so setting its text changes the list itself; an ID found nowhere changes nothing.
  void setServing(int item, const char* serving) {
    for (pugi::xml_node r : game_->itemXML->document_element().children("item"))
      if (std::string(r.child_value("ID")) == std::to_string(item)) r.child("serving").text().set(serving);
  }
};

TEST_F(Actions, EatingAndDrinkingOneServingAtATime) {
  struct Case {
    const char* what;
    int tab, item, grams, hunger, energy, chem;
    // A -1 in hungerAfter or gramsAfter means the figure is worked out from the item list instead
    // of written here.
    int hungerAfter, energyAfter, gramsAfter, chemAfter, periodAfter;
    const char* text;
  } cases[] = {
      {"fried chicken", 5, ITEMFRIEDCHICKEN, 300, 1000, 500, 0, 1450, 500, 150, 0, 0, "eatUI"},
      {"the last piece", 5, ITEMFRIEDCHICKEN, 100, 1000, 500, 0, 1450, 500, 0, 0, 0, "eatUI"},
      {"nearly full", 5, ITEMFRIEDCHICKEN, 300, 1990, 500, 0, 2000, 500, 150, 0, 0, "eatUI"},
      {"big coffee at 950", 5, ITEMBIGBLACKCOFFEE, 1000, 1000, 950, 0, 1020, 1000, 500, 0, 0, "drinkUI"},
      {"canned coffee", 5, ITEMCOFFEECAN, 250, 1000, 100, 0, 1100, 180, 0, 0, 0, "drinkUI"},
      {"juice, no energy", 5, ITEMORANGEJUICE, 1000, 1000, 100, 0, -1, 100, -1, 0, 0, "drinkUI"},
      // The tea's own quarter hour is already off its period.
      {"lingzhi over crimson", 6, ITEMLINGZHITEA, 500, 1000, 100, CHEMCRIMSON, 1020, 100, 250, CHEMLINGZHI, 345,
       "drinkUI"},
      {"crimson tea", 6, ITEMCRIMSONTEA, 255, 1000, 100, 0, 1020, 100, 0, CHEMCRIMSON, 165, "drinkUI"},
  };
  // Fried chicken feeds 450 and is eaten 150 g at a time: 1000 becomes 1450 and 300 g becomes 150
  // g. A last piece of 100 g still counts as a whole serving, and from 1990 hunger stops at 2000.
  // Energy is capped likewise, at 1000.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player& p = player();
    p.hunger = c.hunger;
    p.energy = c.energy;
    p.chemID = c.chem;
    // The old effect has 100 left. The lingzhi row must end at 345, so the new period replaces
    // what was left rather than adding to it.
    p.chemPeriod = c.chem ? 100 : 0;
    items().foodType.fill(0);
    items().consumeType.fill(0);
    auto& types = c.tab == 5 ? items().foodType : items().consumeType;
    auto& weights = c.tab == 5 ? items().foodWeight : items().consumeWeight;
    types[0] = c.item;
    weights[0] = c.grams;
    const trade::ItemFacts facts = trade::itemFacts(*game_, c.item);
    select(c.tab, 1);
    ASSERT_TRUE(assetShows("eatButton"));
    const int before = minutesOfWeek();
    key("Enter");
    EXPECT_EQ(p.hunger, c.hungerAfter >= 0 ? c.hungerAfter : std::min<int>(2000, c.hunger + facts.calories));
    EXPECT_EQ(p.energy, c.energyAfter);
    const int gramsAfter = c.gramsAfter >= 0 ? c.gramsAfter : std::max<int>(0, c.grams - facts.serving);
    EXPECT_EQ(weights[0], gramsAfter);
    EXPECT_EQ(types[0], gramsAfter > 0 ? c.item : 0);
    EXPECT_EQ(asset("item1Text"), gramsAfter > 0 ? figures::rounded(double(gramsAfter) / facts.serving) : "");
    EXPECT_EQ(asset("hungerText"), std::to_string(p.hunger));
    EXPECT_EQ(p.chemID, c.chemAfter);
    if (c.chemAfter) {
      EXPECT_EQ(p.chemPeriod, c.periodAfter);
    }
    EXPECT_EQ(asset("descriptionText"), uiText(c.text));
    EXPECT_EQ(minutesOfWeek() - before, 15);
    // After a serving the button stays while food is left and hunger is under 2000. In the nearly
    // full case 150 g remain but hunger has reached 2000, so it goes.
    EXPECT_EQ(assetShows("eatButton"), gramsAfter > 0 && p.hunger < 2000);
    key("Space");
    runMs(700);
  }
}

TEST_F(Actions, AFullStomachRefusesAndNoTimePasses) {
  player().hunger = 2000;
  items().foodType[0] = ITEMCAKE;
  items().foodWeight[0] = 500;
  select(5, 1);
  // Selecting a slot offers the button even at 2000; the refusal comes on pressing it, and costs
  // neither food nor time.
  ASSERT_TRUE(assetShows("eatButton"));
  const int before = minutesOfWeek();
  key("Enter");
  EXPECT_EQ(asset("descriptionText"), journal("fullStomach"));
  EXPECT_EQ(items().foodWeight[0], 500);
  EXPECT_EQ(minutesOfWeek(), before);
  EXPECT_TRUE(assetShows("eatButton"));
}

// An item the list gives no serving cannot be eaten: no button, and no
// division by zero if it is asked anyway.
TEST_F(Actions, AFoodWithoutServingsCannotBeEaten) {
  setServing(ITEMCAKE, "0");
  player().hunger = 1000;
  items().foodType[0] = ITEMCAKE;
  items().foodWeight[0] = 500;
  select(5, 1);
  EXPECT_FALSE(assetShows("eatButton"));
  // With no serving to divide by, the count stays blank while the weight is still drawn.
  EXPECT_EQ(asset("item1Text"), "");
  EXPECT_EQ(asset("itemW1Text"), "500g");
  // No button was offered, so the selection has not aimed currentTarget; it is set by hand and the
  // action called directly, past the missing button.
  game_->currentTarget = 0;
  const int before = minutesOfWeek();
  game_->eatFoodNow();
  EXPECT_EQ(asset("descriptionText"), journal("noServing"));
  EXPECT_EQ(player().hunger, 1000);
  EXPECT_EQ(items().foodWeight[0], 500);
  EXPECT_EQ(minutesOfWeek(), before);
}

TEST_F(Actions, RecyclingTurnsABladeIntoScrapAtHalfACentAGram) {
  struct Case {
    const char* what;
    int grams;
    std::int64_t heldScrap;  // cents of metal scrap already held, -1 none
    int scrapSlot;
    std::int64_t valueAfter;
  } cases[] = {
      {"a kilo", 1000, -1, 0, 500},
      {"58 grams", 58, -1, 0, 28},
      {"onto metal scrap held", 1000, 300, 4, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player& p = player();
    p.scrapType.fill(0);
    p.scrapValue.fill(0);
    p.scrapWeight.fill(0);
    // Slot 1 stays free while metal scrap lies in slot 5. The new scrap must join that stack, 300
    // + 500 = 800 cents, and not open a second one.
    if (c.heldScrap >= 0) {
      p.scrapType[1] = ITEMGLASSSCRAP;
      p.scrapValue[1] = 10;
      p.scrapWeight[1] = 100;
      p.scrapType[4] = ITEMMETALSCRAP;
      p.scrapValue[4] = c.heldScrap;
      p.scrapWeight[4] = 600;
    }
    items().equipType.fill(0);
    items().equipType[2] = ITEMDAGGER;
    items().equipWeight[2] = c.grams;
    select(7, 3);
    ASSERT_TRUE(assetShows("recycleButton"));
    const int before = minutesOfWeek();
    key("Enter");
    EXPECT_EQ(items().equipType[2], 0);
    EXPECT_EQ(p.scrapType[c.scrapSlot], ITEMMETALSCRAP);
    EXPECT_EQ(p.scrapValue[c.scrapSlot], c.valueAfter);
    EXPECT_EQ(game_->assetTab, 4);
    // The screen turns to the scrap tab with its first slot lit, even when the scrap went into
    // slot 5.
    EXPECT_EQ(game_->highlightItem, 1);
    EXPECT_EQ(minutesOfWeek() - before, 15);
    // The expected total is the cash plus the scrap in typed slots. In the last case that is the
    // cash plus 10 for glass and 800 for metal.
    std::int64_t worth = p.moneyValue[0];
    for (int n = 0; n < 10; ++n) worth += p.scrapType[n] ? p.scrapValue[n] : 0;
    EXPECT_EQ(asset("netWorthText"), journal("netWorth") + SVGainwright::dollarText(worth) + ".");
    key("Space");
    runMs(700);
  }
}

// Ten other kinds of scrap leave no room: the weapon stays, nothing is lost.
TEST_F(Actions, RecyclingIntoAFullScrapBagKeepsTheWeapon) {
  Player& p = player();
  // Neither a free slot nor a metal stack to join: both ways of storing the scrap are closed.
  for (int n = 0; n < 10; ++n) {
    p.scrapType[n] = ITEMGLASSSCRAP;
    p.scrapValue[n] = 100;
    p.scrapWeight[n] = 200;
  }
  items().equipType[0] = ITEMMACHETE;
  items().equipWeight[0] = 800;
  select(7, 1);
  const int before = minutesOfWeek();
  key("Enter");
  EXPECT_EQ(items().equipType[0], ITEMMACHETE);
  EXPECT_EQ(items().equipWeight[0], 800);
  EXPECT_EQ(asset("descriptionText"), journal("fullScrap"));
  for (int n = 0; n < 10; ++n) EXPECT_EQ(p.scrapType[n], ITEMGLASSSCRAP);
  EXPECT_EQ(minutesOfWeek(), before);
}

TEST_F(Actions, CombiningMergesEveryStackIntoTheSelectedOne) {
  items().foodType[1] = ITEMCAKE;
  items().foodWeight[1] = 100;
  items().foodType[4] = ITEMCAKE;
  items().foodWeight[4] = 200;
  items().foodType[7] = ITEMCAKE;
  items().foodWeight[7] = 300;
  items().foodType[3] = ITEMCRACKER;
  items().foodWeight[3] = 50;
  // Slot 5 is index 4. Its 200 g take in 100 g from slot 2 and 300 g from slot 8, making 600, and
  // the crackers between them stay.
  select(5, 5);
  const int before = minutesOfWeek();
  key("Backspace");
  EXPECT_EQ(items().foodType[1], 0);
  EXPECT_EQ(items().foodType[7], 0);
  EXPECT_EQ(items().foodWeight[4], 600);
  EXPECT_EQ(items().foodType[3], ITEMCRACKER);
  EXPECT_FALSE(assetShows("combineButton"));
  EXPECT_EQ(asset("item2Text"), "");
  EXPECT_EQ(minutesOfWeek(), before);

  // Two daggers combined and recycled make one entry for their joint weight, rounded down once.
  key("Space");
  runMs(700);
  // 301 + 300 = 601 g, at half a cent a gram 300.5 cents, kept as 300.
  items().equipType[0] = ITEMDAGGER;
  items().equipWeight[0] = 301;
  items().equipType[5] = ITEMDAGGER;
  items().equipWeight[5] = 300;
  select(7, 1);
  key("Backspace");
  EXPECT_EQ(asset("item1Text"), figures::rounded(601.0 / trade::itemFacts(*game_, ITEMDAGGER).weight));
  click("assetPanel.item1");
  key("Enter");
  EXPECT_EQ(player().scrapValue[0], 300);
  EXPECT_EQ(player().scrapWeight[0], 601);
}

TEST_F(Actions, ABandageStopsTheBleeding) {
  struct Case {
    // A bandage uses 20 g. With 10 g left the bleeding still stops, and the slot empties instead
    // of going below zero.
    int grams, gramsAfter;
  } cases[] = {{100, 80}, {20, 0}, {10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grams);
    player().bleeding = 45;
    items().consumeType[0] = ITEMBANDAGE;
    items().consumeWeight[0] = c.grams;
    select(6, 1);
    ASSERT_TRUE(assetShows("bandageButton"));
    const int before = minutesOfWeek();
    key("Enter");
    EXPECT_EQ(player().bleeding, 0);
    EXPECT_EQ(items().consumeWeight[0], c.gramsAfter);
    EXPECT_EQ(items().consumeType[0], c.gramsAfter ? ITEMBANDAGE : 0);
    EXPECT_EQ(asset("item1Text"), c.gramsAfter ? figures::rounded(c.gramsAfter / 20.0) : "");
    EXPECT_EQ(asset("descriptionText"), uiText("bandageUI"));
    // The button depends on the bleeding, not just on the stock: it goes even with 80 g left.
    EXPECT_FALSE(assetShows("bandageButton"));
    EXPECT_EQ(minutesOfWeek() - before, 15);
    key("Space");
    runMs(700);
  }
}

TEST_F(Actions, BreadBecomesBaitAmongTheConsumables) {
  const int serving = static_cast<int>(trade::itemFacts(*game_, ITEMSANDWICHBREAD).serving);
  ASSERT_GT(serving, 0);
  items().foodType[2] = ITEMSANDWICHBREAD;
  items().foodWeight[2] = serving;  // the last serving
  items().consumeType[0] = ITEMSOAP;
  items().consumeWeight[0] = 100;
  // Slot 2 is free, yet the bait must go to the stack in slot 4, which grows from 10 g by one
  // serving.
  items().consumeType[3] = ITEMBAIT;
  items().consumeWeight[3] = 10;
  select(5, 3);
  ASSERT_TRUE(assetShows("baitButton"));
  const int before = minutesOfWeek();
  click("assetPanel.baitButton");
  EXPECT_EQ(items().foodType[2], 0);
  EXPECT_EQ(items().consumeWeight[3], 10 + serving);
  EXPECT_EQ(game_->itemTab, 6);
  // The item half turns to the consumables and lights their first slot, 11, not slot 4 where the
  // bait went.
  EXPECT_EQ(game_->highlightItem, 11);
  EXPECT_EQ(minutesOfWeek() - before, 15);
}

// Ten other consumables leave no room for bait: the bread stays.
TEST_F(Actions, BaitIntoFullSuppliesKeepsTheBread) {
  for (int n = 0; n < 10; ++n) {
    items().consumeType[n] = ITEMSOAP;
    items().consumeWeight[n] = 100;
  }
  items().foodType[0] = ITEMSANDWICHBREAD;
  // Soap fills all ten supply slots and none holds bait, so the press changes no stack, tab or
  // clock.
  items().foodWeight[0] = 600;
  select(5, 1);
  const int before = minutesOfWeek();
  click("assetPanel.baitButton");
  EXPECT_EQ(items().foodWeight[0], 600);
  EXPECT_EQ(asset("descriptionText"), journal("fullConsume"));
  EXPECT_EQ(game_->itemTab, 5);
  EXPECT_EQ(minutesOfWeek(), before);
}

}  // namespace
}  // namespace sv::trade_test

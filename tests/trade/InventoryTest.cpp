// The inventory screen: its tabs, the two lines of every slot, the net worth,
// the descriptions and which action buttons a slot offers, and its keys.
#include <algorithm>
#include <string>
#include <vector>

#include "../support/Contrast.h"
#include "TradeFixture.h"

namespace sv::trade_test {
namespace {

class Inventory : public TradeTest {
 protected:
  std::string desc(int item) {
    game_->tempString1 = "<none>";
    game_->queryItemDesc(item);
    return game_->tempString1;
  }
};

TEST_F(Inventory, TheDashboardItemsButtonOpensItOnMoneyAndFood) {
  openAndWire();
  // Taken before the screen opens, because opening lifts the map canvas by 80 and closing must
  // bring it back to exactly this height.
  const double canvasY = map().canvasBitmap->y;
  double x = 0, y = 0;
  ASSERT_TRUE(runner_->centreOf("dashboardPanel.assetButton", x, y));
  script("click " + std::to_string(x) + " " + std::to_string(y) + "\n");
  runMs(600);
  ASSERT_TRUE(game_->assetPanel);
  EXPECT_EQ(game_->panel, ASSETPANEL);
  EXPECT_EQ(map().canvasBitmap->y, canvasY - 80);
  EXPECT_EQ(game_->assetTab, 1);
  EXPECT_EQ(game_->itemTab, 5);
  // One highlight number runs across both halves: 1 to 10 are the asset slots, 11 to 20 the item
  // slots. 11 is therefore the first food slot.
  EXPECT_EQ(game_->highlightItem, 11);
  EXPECT_EQ(asset("titleText"), journal("assetID"));
  EXPECT_EQ(asset("keyboardText"), journal("assetKey"));
  // The open tabs in the primary look, the others in the secondary, every
  // one of them read against its button.
  const Theme& theme = runtime_->screens.theme();
  for (const char* tab : {"moneyButton", "jewelleryButton", "vehicleButton", "scrapButton", "foodButton",
                          "consumableButton", "equipmentButton"}) {
    DisplayObject* button = game_->assetPanel->findChild(tab);
    ASSERT_NE(button, nullptr) << tab;
    const bool open = std::string(tab) == "moneyButton" || std::string(tab) == "foodButton";
    EXPECT_EQ(button->child<Shape>("background").fillColor,
              (open ? theme.primary : theme.secondary).background.fill)
        << tab;
    const auto l = testing_support::legibility(*game_->assetPanel, button->child<TextField>("label"));
    ASSERT_TRUE(l.known) << tab;
    EXPECT_GE(l.ratio, 4.5) << tab;
  }
  key("Space");
  EXPECT_FALSE(game_->assetPanel);
  EXPECT_EQ(map().canvasBitmap->y, canvasY);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
}

TEST_F(Inventory, EverySlotShowsItsTwoLines) {
  Player& p = player();
  // Money is held in cents, and cash weighs a gram for each whole dollar: 12345 shows as $123.45
  // and 123g.
  p.moneyValue[0] = 12345;
  p.moneyType[2] = ITEMBANKACCOUNT;
  p.moneyValue[2] = 50000;
  p.moneyWeight[2] = 5;  // an account is always one
  p.moneyType[3] = ITEMSFCSTOCK;
  p.moneyValue[3] = 30000;
  p.moneyWeight[3] = 150;
  p.jewelType[0] = ITEMGOLDRING;
  p.jewelValue[0] = 0;  // a value of 0 shows the icon only
  p.jewelWeight[0] = 4;
  items().foodType[0] = ITEMFRIEDCHICKEN;  // 150 g servings
  items().foodWeight[0] = 375;
  items().equipType[0] = ITEMPISTOLAMMO;  // 12 g a shot
  items().equipWeight[0] = 120;
  items().equipType[1] = ITEMDAGGER;  // counted in daggers
  items().equipWeight[1] = 600;
  openInventory();
  EXPECT_EQ(asset("asset1Text"), "$123.45");
  EXPECT_EQ(asset("assetW1Text"), "123g");
  EXPECT_EQ(asset("asset2Text"), "");  // the firm's deed is worth nothing yet
  EXPECT_EQ(asset("asset3Text"), "$500.00");
  EXPECT_EQ(asset("assetW3Text"), "1s");
  // Opening the screen corrects the stored weight itself, from 5 to 1, not just the line drawn
  // from it.
  EXPECT_EQ(p.moneyWeight[2], 1);
  EXPECT_EQ(asset("assetW4Text"), "150s");
  EXPECT_EQ(asset("item1Text"), "2.5");
  EXPECT_EQ(asset("itemW1Text"), "375g");
  EXPECT_EQ(asset("item2Text"), "");
  key("Tab");
  EXPECT_EQ(game_->assetTab, 2);
  // The ring still weighs 4 g, but a value of 0 blanks the weight line along with the price.
  EXPECT_EQ(asset("asset1Text"), "");
  EXPECT_EQ(asset("assetW1Text"), "");
  key("End");
  key("End");
  EXPECT_EQ(game_->itemTab, 7);
  // 120 g at 12 g a shot is 10 rounds; in the next slot 600 g makes 2 daggers, so one weighs about
  // 300 g.
  EXPECT_EQ(asset("item1Text"), "10");
  EXPECT_EQ(asset("item2Text"), "2");
  EXPECT_EQ(asset("itemW2Text"), "600g");
}

TEST_F(Inventory, NetWorthCountsTheFortyAssetSlotsInSixtyFourBits) {
  Player& p = player();
  p.wealthStatus = 3;  // past every milestone: no story call on the dashboard
  // The counted slots sum to 2,000,000,000 + 2,000,000,000 + 1,000,000,050 + 7 = 5,000,000,057
  // cents, shown as 50000000.57. That is past what 32 bits hold, signed or unsigned, so a narrower
  // total would give another figure.
  p.moneyValue[0] = 2'000'000'000;
  p.moneyType[5] = ITEMGASSTOCK;
  p.moneyValue[5] = 2'000'000'000;
  p.vehicleType[0] = ITEMLUXURYCAR;
  p.vehicleValue[0] = 1'000'000'050;
  p.scrapType[9] = ITEMGLASSSCRAP;
  p.scrapValue[9] = 7;
  p.jewelType[3] = 0;
  p.jewelValue[3] = 99999;  // no type: not counted
  items().foodType[0] = ITEMCAKE;
  openInventory();
  EXPECT_EQ(asset("netWorthText"), journal("netWorth") + "50000000.57.");
}

TEST_F(Inventory, DescriptionsAndTheButtonsEachSlotOffers) {
  struct Case {
    const char* what;
    int tab;
    // The item goes into slot 5 and its twin into slot 8; a twin of 0 leaves slot 8 empty. A
    // second stack of the same item is what makes combining possible.
    int item, twin;
    int bleeding;
    std::vector<const char*> buttons;
  } cases[] = {
      {"a meal", 5, ITEMFRIEDCHICKEN, 0, 0, {"eatButton"}},
      {"two stacks of bread", 5, ITEMSANDWICHBREAD, ITEMSANDWICHBREAD, 0, {"eatButton", "combineButton", "baitButton"}},
      {"raw flour", 5, ITEMFLOUR, 0, 0, {}},
      {"a bandage, not bleeding", 6, ITEMBANDAGE, 0, 0, {}},
      {"a bandage while bleeding", 6, ITEMBANDAGE, 0, 45, {"bandageButton"}},
      {"lingzhi tea", 6, ITEMLINGZHITEA, 0, 0, {"eatButton"}},
      {"two soaps", 6, ITEMSOAP, ITEMSOAP, 0, {"combineButton"}},
      {"a machete", 7, ITEMMACHETE, 0, 0, {"recycleButton"}},
      {"two iron pipes", 7, ITEMIRONPIPE, ITEMIRONPIPE, 0, {"combineButton", "recycleButton"}},
      {"an umbrella", 7, ITEMUMBRELLA, 0, 0, {}},
      {"rounds", 7, ITEMPISTOLAMMO, ITEMPISTOLAMMO, 0, {"combineButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto* list : {&items().foodType, &items().consumeType, &items().equipType}) list->fill(0);
    // These are references into the live arrays, so the writes below reach the game; copies would
    // leave the screen with empty slots.
    auto& types = c.tab == 5 ? items().foodType : c.tab == 6 ? items().consumeType : items().equipType;
    auto& weights = c.tab == 5 ? items().foodWeight : c.tab == 6 ? items().consumeWeight : items().equipWeight;
    types[4] = c.item;
    weights[4] = 300;
    types[7] = c.twin;
    weights[7] = 300;
    player().bleeding = c.bleeding;
    openInventory();
    while (game_->itemTab != c.tab) key("End");
    // A marker: selecting a slot stores its index, 4 for slot 5, in currentTarget when at least
    // one action is offered, and otherwise leaves the 9 alone.
    game_->currentTarget = 9;
    click("assetPanel.item5");
    EXPECT_EQ(game_->highlightItem, 15);
    EXPECT_EQ(asset("descriptionText"), desc(c.item));
    bool any = false;
    for (const char* b : {"eatButton", "bandageButton", "recycleButton", "combineButton", "baitButton"}) {
      // Compared as strings, since two equal literals need not share an address.
      const bool expected = std::find_if(c.buttons.begin(), c.buttons.end(),
                                         [b](const char* x) { return std::string(x) == b; }) != c.buttons.end();
      EXPECT_EQ(assetShows(b), expected) << b;
      any = any || expected;
    }
    EXPECT_EQ(game_->currentTarget, any ? 4 : 9);
    // An asset slot never offers an action, and an empty item slot nothing either.
    click("assetPanel.asset1");
    for (const char* b : {"eatButton", "bandageButton", "recycleButton", "combineButton", "baitButton"})
      EXPECT_FALSE(assetShows(b)) << b;
    // Slot 1 is empty in each case. The screen draws no description for it, although the lookup
    // has a text, "Empty", for ID 0.
    click("assetPanel.item1");
    EXPECT_EQ(asset("descriptionText"), "");
    key("Space");
    runMs(700);
  }
}

TEST_F(Inventory, AVehicleTellsWhereItStandsAndItsFuel) {
  Player& p = player();
  p.vehicleType[1] = ITEMSEDANCAR;
  p.vehicleValue[1] = 2'500'000;
  p.sedanCarSector = SVOLD;
  p.sedanCarY = 24;
  p.sedanCarX = 16;
  // Fuel is kept in thousandths of a litre: 4998 reads as 4.998 litres.
  p.sedanCarFuel = 4998;
  openInventory();
  key("Tab");
  key("Tab");
  ASSERT_EQ(game_->assetTab, 3);
  click("assetPanel.asset2");
  // The Y tile comes before the X tile. The answer lands in tempString1, which desc() overwrites,
  // so it is copied first.
  game_->findLocation(SVOLD, 24, 16);
  const std::string place = game_->tempString1;
  EXPECT_EQ(asset("descriptionText"), desc(ITEMSEDANCAR) + " " + place + journal("fuel") + " 4.998 litres.");
}

TEST_F(Inventory, TheFirmDeedSpeaksOfTheWholeFirmOnceItIsOurs) {
  // The deed lies in slot 2. Status 3 swaps its item description for a journal text; 0 and 2 keep
  // the item's own.
  for (int status : {0, 2, 3}) {
    player().wealthStatus = status;
    openInventory();
    click("assetPanel.asset2");
    EXPECT_EQ(asset("descriptionText"), status == 3 ? journal("gainwright100") : desc(ITEMGAINWRIGHT)) << status;
    key("Space");
    runMs(700);
  }
}

TEST_F(Inventory, KeysWalkTheSlotsAndTabsButtonsOnlyChangeAnotherTab) {
  openInventory();
  EXPECT_EQ(game_->highlightItem, 11);
  // Nine steps lead from 11 to 20 and the tenth wraps to 1; from there ten more pass out of the
  // asset slots and back to 11.
  for (int n = 0; n < 9; ++n) key("Right");
  EXPECT_EQ(game_->highlightItem, 20);
  key("Right");
  EXPECT_EQ(game_->highlightItem, 1);
  for (int n = 0; n < 9; ++n) key("Right");
  key("Right");
  EXPECT_EQ(game_->highlightItem, 11);
  key("Backspace");  // never closes this screen
  EXPECT_TRUE(game_->assetPanel);

  sound().clearEvents();
  click("assetPanel.moneyButton");  // already shown: nothing, no sound
  EXPECT_EQ(sound().count("PageTurnSound"), 0);
  click("assetPanel.scrapButton");
  EXPECT_EQ(game_->assetTab, 4);
  EXPECT_EQ(game_->highlightItem, 1);
  EXPECT_EQ(sound().count("PageTurnSound"), 1);
  // There are four asset tabs, so four presses go from 4 through 1, 2 and 3 back to 4.
  for (int n = 0; n < 4; ++n) key("Tab");
  EXPECT_EQ(game_->assetTab, 4);
}

TEST_F(Inventory, TheDescriptionLookupKeepsTheLastTextOnAMiss) {
  EXPECT_EQ(desc(ITEMCAKE).rfind("Cake", 0), 0u);
  EXPECT_EQ(desc(0), "Empty");
  // No item has the ID 9999, so the marker set by desc() survives.
  EXPECT_EQ(desc(9999), "<none>");
}

}  // namespace
}  // namespace sv::trade_test

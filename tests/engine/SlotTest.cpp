/*
 * Checks how goods enter and leave the game's slot lists, and how the picture of a gained item
 * slides over the dashboard. The slot cases reach six lists through one table of accessors: a test
 * sets up types and weights, calls a put, then reads slotStored, the index i and the slots. The
 * slide cases build a small dashboard by hand, call showAssetGain and move time on with runMs,
 * reading the clip's x and the pixels of picture 12. Both groups work on the game object that
 * GameTest provides, and records changed for one list stay changed for the next within a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ItemLookupFixture.h"

namespace sv {
namespace {

using testing_support::GameTest;

// One slot list seen through its arrays, so every put operation runs through
// the same cases. Value is 0 for the lists that only weigh their goods.
struct ListAccess {
  // Printed with a failure, and also the key weighsOnly compares, so renaming a list changes which
  // checks run on it.
  std::string name;
  std::function<void(SVGainwright&, int code, std::int64_t value, int weight)> put;
  // Type and weight come back by reference so that a test can write the starting state through
  // them. A type of 0 marks an empty slot.
  std::function<std::int32_t&(SVGainwright&, int slot)> type;
  std::function<std::int32_t&(SVGainwright&, int slot)> weight;
  std::function<std::int64_t(SVGainwright&, int slot)> value;
};

// The accessors look the record up through g on each call and keep no pointer to it. The explicit
// reference return types are needed: without them a lambda would return a copy, not the array
// element. Lists without values drop the value argument and read back 0.
std::vector<ListAccess> allLists() {
  auto none = [](SVGainwright&, int) -> std::int64_t { return 0; };
  return {
      {"money", [](SVGainwright& g, int c, std::int64_t v, int w) { g.putMoney(c, v, w); },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myPlayer->moneyType[s]; },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myPlayer->moneyWeight[s]; },
       [](SVGainwright& g, int s) { return g.myPlayer->moneyValue[s]; }},
      {"jewel", [](SVGainwright& g, int c, std::int64_t v, int w) { g.putJewel(c, v, w); },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myPlayer->jewelType[s]; },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myPlayer->jewelWeight[s]; },
       [](SVGainwright& g, int s) { return g.myPlayer->jewelValue[s]; }},
      {"scrap", [](SVGainwright& g, int c, std::int64_t v, int w) { g.putScrap(c, v, w); },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myPlayer->scrapType[s]; },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myPlayer->scrapWeight[s]; },
       [](SVGainwright& g, int s) { return g.myPlayer->scrapValue[s]; }},
      {"food", [](SVGainwright& g, int c, std::int64_t, int w) { g.putFood2(c, w); },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myItem->foodType[s]; },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myItem->foodWeight[s]; }, none},
      {"consume", [](SVGainwright& g, int c, std::int64_t, int w) { g.putConsume(c, w); },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myItem->consumeType[s]; },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myItem->consumeWeight[s]; }, none},
      {"equip", [](SVGainwright& g, int c, std::int64_t, int w) { g.putEquip(c, w); },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myItem->equipType[s]; },
       [](SVGainwright& g, int s) -> std::int32_t& { return g.myItem->equipWeight[s]; }, none},
  };
}

// A list whose value accessor is the constant 0 has to be named here, or the checks for 200 and
// 5000 below would fail on it.
bool weighsOnly(const ListAccess& list) { return list.name == "food" || list.name == "consume" || list.name == "equip"; }

class SlotHelpers : public GameTest {
 protected:
  SVGainwright& g() { return *game_; }
};

TEST_F(SlotHelpers, SameItemGrowsItsFirstSlot) {
  for (const auto& list : allLists()) {
    SCOPED_TRACE(list.name);
    // The item sits in slot 5 (and again in 7) with slot 1 empty: the lowest
    // slot holding it grows, slot 1 and slot 7 stay as they were.
    list.type(g(), 0) = 40;
    list.type(g(), 5) = 24;
    list.weight(g(), 5) = 1000;
    list.type(g(), 7) = 24;
    list.weight(g(), 7) = 3;
    // Two puts on a slot that starts at 1000 give 1000 + 1000 + 1000 = 3000 in weight, and 0 + 100
    // + 100 = 200 in value.
    list.put(g(), 24, 100, 1000);
    list.put(g(), 24, 100, 1000);
    EXPECT_TRUE(g().slotStored);
    EXPECT_EQ(list.weight(g(), 5), 3000);
    if (!weighsOnly(list)) {
      EXPECT_EQ(list.value(g(), 5), 200);
    }
    EXPECT_EQ(list.type(g(), 1), 0);
    EXPECT_EQ(list.weight(g(), 1), 0);
    EXPECT_EQ(list.weight(g(), 7), 3);
    // The shared index i is part of the result: it ends at 11 after a store, whichever slot was
    // used, and at 10 after a full list refuses.
    EXPECT_EQ(g().i, 11);
  }
}

TEST_F(SlotHelpers, NewItemTakesTheFirstEmptySlot) {
  for (const auto& list : allLists()) {
    SCOPED_TRACE(list.name);
    // Types become 30, 31, 32, 33 and slot 2 is then cleared. Slots 2 and 4 are now both empty, so
    // the check on slot 4 proves that the lower one is taken.
    for (int s = 0; s < 4; ++s) list.type(g(), s) = 30 + s;
    list.type(g(), 2) = 0;  // slot 2 was emptied
    list.put(g(), 6, 5000, 250);
    EXPECT_TRUE(g().slotStored);
    EXPECT_EQ(list.type(g(), 2), 6);
    EXPECT_EQ(list.weight(g(), 2), 250);
    if (!weighsOnly(list)) {
      EXPECT_EQ(list.value(g(), 2), 5000);
    }
    EXPECT_EQ(list.type(g(), 4), 0);
    EXPECT_EQ(g().i, 11);
  }
}

TEST_F(SlotHelpers, AFullListRefusesAndChangesNothing) {
  for (const auto& list : allLists()) {
    SCOPED_TRACE(list.name);
    // Codes 100 to 109 fill the list without an empty slot or a match for 79, so the put can
    // neither grow a slot nor open one.
    for (int s = 0; s < 10; ++s) {
      list.type(g(), s) = 100 + s;
      list.weight(g(), s) = s;
    }
    // Copied anew for each list, because the put that succeeds at the end of a round changes the
    // records: the money round leaves 300 in moneyValue.
    const Player playerBefore = *g().myPlayer;
    const Item itemBefore = *g().myItem;
    list.put(g(), 79, 300, 400);
    EXPECT_FALSE(g().slotStored);
    EXPECT_EQ(g().i, 10);
    for (int s = 0; s < 10; ++s) {
      EXPECT_EQ(list.type(g(), s), 100 + s);
      EXPECT_EQ(list.weight(g(), s), s);
      EXPECT_EQ(list.value(g(), s), 0);
    }
    EXPECT_EQ(g().myPlayer->moneyValue, playerBefore.moneyValue);
    EXPECT_EQ(g().myItem->foodWeight, itemBefore.foodWeight);
    // Room made again: the same call now stores.
    list.type(g(), 9) = 0;
    // Clearing the type alone frees the slot. Its old weight of 9 is still there when this call is
    // made.
    list.put(g(), 79, 300, 400);
    EXPECT_TRUE(g().slotStored);
    EXPECT_EQ(list.type(g(), 9), 79);
  }
}

TEST_F(SlotHelpers, CodesThatAreNotItemsAreRefused) {
  for (const auto& list : allLists()) {
    SCOPED_TRACE(list.name);
    // Made anew for each list, so a message logged by an earlier list cannot satisfy the check.
    log::Capture capture;
    // Code 0 is also the mark of an empty slot, so a plain search for it would match the free
    // slots.
    for (int code : {0, -1}) {
      list.put(g(), code, 100, 100);
      EXPECT_FALSE(g().slotStored);
    }
    EXPECT_EQ(list.weight(g(), 0), 0);
    EXPECT_EQ(list.value(g(), 0), 0);
    EXPECT_TRUE(capture.contains("not an item")) << capture.text();
  }
}

TEST_F(SlotHelpers, ADepositOfWeightZeroGrowsOnlyTheValue) {
  g().myPlayer->moneyType[1] = ITEMBANKACCOUNT;
  g().myPlayer->moneyValue[1] = 10000;
  g().myPlayer->moneyWeight[1] = 1;
  g().putMoney(ITEMBANKACCOUNT, 2500, 0);
  EXPECT_EQ(g().myPlayer->moneyValue[1], 12500);
  EXPECT_EQ(g().myPlayer->moneyWeight[1], 1);
}

TEST_F(SlotHelpers, StacksNeverWrap) {
  auto& p = *g().myPlayer;
  p.moneyType[0] = ITEMCASH;
  p.moneyValue[0] = 3'000'000'000;  // beyond 32 bits, still exact
  // The sum is above 4294967295, so it would not fit even an unsigned 32-bit value.
  g().putMoney(ITEMCASH, 3'000'000'000, 1);
  EXPECT_EQ(p.moneyValue[0], 6'000'000'000);
  p.moneyValue[0] = std::numeric_limits<std::int64_t>::max() - 5;
  // The exact sum would pass the 64-bit maximum by 95; the value stops at the maximum instead. The
  // weight below stops at the 32-bit maximum in the same way.
  g().putMoney(ITEMCASH, 100, 0);
  EXPECT_EQ(p.moneyValue[0], std::numeric_limits<std::int64_t>::max());
  g().myItem->foodType[0] = ITEMRAWOYSTER;
  g().myItem->foodWeight[0] = std::numeric_limits<std::int32_t>::max() - 1;
  g().putFood2(ITEMRAWOYSTER, 500);
  EXPECT_EQ(g().myItem->foodWeight[0], std::numeric_limits<std::int32_t>::max());
}

TEST_F(SlotHelpers, RemoveEquipTakesOnlyTheCamera) {
  auto& it = *g().myItem;
  it.equipType = {ITEMPHONE, ITEMCAMERA, ITEMKATANA, ITEMCAMERA};
  it.equipWeight = {100, 300, 1200, 300};
  g().removeEquip(ITEMPHONE);
  EXPECT_EQ(it.equipType[0], ITEMPHONE);
  EXPECT_EQ(it.equipWeight[0], 100);
  // One call clears both cameras, in slots 1 and 3, type and weight together. The slots are
  // emptied in place: the katana stays at index 2.
  g().removeEquip(ITEMCAMERA);
  EXPECT_EQ(it.equipType, (Item::Slots{ITEMPHONE, 0, ITEMKATANA, 0}));
  EXPECT_EQ(it.equipWeight, (Item::Slots{100, 0, 1200, 0}));
}

// --- The asset-gain slide ---

class AssetGainSlide : public GameTest {
 protected:
  void SetUp() override {
    // Must run first, since the lines below use game_ and runtime_.
    GameTest::SetUp();
    loadItemList();
    // What the dashboard makes when it opens: the clip with its assetGain
    // child at y 170, picture 12 in its holder, and the item sheet.
    dashboard_ = std::make_shared<DisplayObject>();
    gain_ = std::make_shared<DisplayObject>();
    gain_->name = "assetGain";
    gain_->y = 170;
    dashboard_->addChild(gain_);
    runtime_->stage->addChild(dashboard_);
    game_->dashboardPanel = dashboard_;
    game_->frameBD[12] = std::make_shared<Picture>(72, 72, true);
    game_->frameBitmap[12] = std::make_shared<Bitmap>(game_->frameBD[12]);
    gain_->addChild(game_->frameBitmap[12]);
    game_->assetRect = {0, 0, 72, 72};
    // Each 72 x 72 cell of the sheet is one colour made from its position.
    game_->itemBD = std::make_shared<Picture>(720, 360, true);
    for (int y = 0; y < 360; y += 72)
      for (int x = 0; x < 720; x += 72) game_->itemBD->fillRect({x, y, 72, 72}, cellColour(y, x));
  }
  // Takes y before x. Cell (216, 144) is row 3, column 2, giving red 40 and green 120. With 10
  // columns and 5 rows the largest values are 180 and 160, so each cell keeps its own colour
  // within a byte.
  static std::uint32_t cellColour(int sourceY, int sourceX) {
    return argb(255, static_cast<std::uint32_t>(sourceX / 72 * 20), static_cast<std::uint32_t>(sourceY / 72 * 40), 7);
  }
  // Reads through game_, so it cannot be used once a test has reset that pointer.
  std::uint32_t shown(int px, int py) const { return game_->frameBD[12]->getPixel(px, py); }

  // Held by the fixture so that the clip's position can still be read after the game drops its
  // panel or is itself released.
  std::shared_ptr<DisplayObject> dashboard_, gain_;
};

// Time since the call runs 250, 550, 1450 and 1800 ms. The slide arrives at 500, rests until 1500
// and is gone by 1700, so each reading falls clearly inside one phase.
TEST_F(AssetGainSlide, SlidesInRestsAndSlidesOut) {
  game_->showAssetGain(ITEMFISHROD);
  EXPECT_EQ(gain_->x, -200);
  runMs(250);
  EXPECT_GT(gain_->x, -200);
  EXPECT_LT(gain_->x, 110);
  runMs(300);  // 0.5 s in: arrived
  EXPECT_EQ(gain_->x, 110);
  runMs(900);  // resting for 1 s
  EXPECT_EQ(gain_->x, 110);
  runMs(350);  // then 0.2 s out
  EXPECT_EQ(gain_->x, -200);
  EXPECT_EQ(gain_->y, 170);
  EXPECT_EQ(runtime_->tweens.count(), 0u);
}

TEST_F(AssetGainSlide, PictureTwelveShowsTheItemsIcon) {
  game_->showAssetGain(ITEMFISHROD);  // sourceY 216, sourceX 144
  EXPECT_EQ(shown(0, 0), cellColour(216, 144));
  EXPECT_EQ(shown(71, 71), cellColour(216, 144));
  // Rect takes x first, the reverse of cellColour's order.
  EXPECT_EQ(game_->assetRect, (Rect{144, 216, 72, 72}));
  // The second of two gains in a row is the one left on the slide.
  game_->showAssetGain(ITEMSCOOTER);  // sourceY 72, sourceX 144
  EXPECT_EQ(shown(35, 35), cellColour(72, 144));
  // Code 0 finds the empty item's icon.
  game_->showAssetGain(0);
  EXPECT_EQ(shown(10, 10), cellColour(0, 0));
}

TEST_F(AssetGainSlide, AnUnknownCodeKeepsTheLastPictureAndStillSlides) {
  game_->showAssetGain(ITEMNEWSPAPER);  // sourceY 72, sourceX 432
  // Longer than the whole 1.7 s slide, so the clip is back at -200 before the unknown code is
  // shown.
  runMs(2000);
  game_->showAssetGain(999);
  EXPECT_EQ(shown(5, 5), cellColour(72, 432));
  EXPECT_EQ(gain_->x, -200);
  runMs(600);
  EXPECT_EQ(gain_->x, 110);
}

TEST_F(AssetGainSlide, ANewGainRestartsFromTheLeftEdge) {
  game_->showAssetGain(ITEMCASH);
  runMs(700);  // in and resting, its slide-out queued
  ASSERT_EQ(gain_->x, 110);
  game_->showAssetGain(ITEMNEWSPAPER);
  EXPECT_EQ(gain_->x, -200);
  // The earlier slide-out would have begun at 1.5 s; the new slide is still
  // resting at 110 then and leaves only after its own rest.
  runMs(1000);
  // This is 1.7 s after the first gain, when its slide-out would have finished at -200. The second
  // gain, started at 0.7 s, rests from 1.2 s to 2.2 s.
  EXPECT_EQ(gain_->x, 110);
  runMs(1000);
  EXPECT_EQ(gain_->x, -200);
}

TEST_F(AssetGainSlide, WithoutTheDashboardNothingHappens) {
  game_->dashboardPanel.reset();
  game_->showAssetGain(ITEMFISHROD);
  EXPECT_EQ(runtime_->tweens.count(), 0u);
  // Painted cells have alpha 255, so a pixel of 0 means no icon was copied either.
  EXPECT_EQ(shown(0, 0), 0u);
  // A dashboard clip without the child is left alone too.
  game_->dashboardPanel = std::make_shared<DisplayObject>();
  game_->showAssetGain(ITEMFISHROD);
  game_->removeAssetGain();
  EXPECT_EQ(runtime_->tweens.count(), 0u);
}

TEST_F(AssetGainSlide, ASlideOutlivingTheGameObjectDoesNotCallIntoIt) {
  game_->showAssetGain(ITEMCASH);
  game_.reset();
  runMs(2000);  // the slide-in completes with no game object to call
  // A full slide would be back at -200 by now; staying at 110 shows that the rest and slide-out
  // were never started.
  EXPECT_EQ(gain_->x, 110);
  EXPECT_EQ(runtime_->tweens.count(), 0u);
}

TEST_F(AssetGainSlide, GainsChangeNoRecord) {
  game_->myPlayer->moneyValue[0] = 50000;
  const Player before = *game_->myPlayer;
  game_->showAssetGain(ITEMCASH);
  // Runs through the slide-out as well, so a change made when a slide ends would also be caught.
  runMs(2000);
  EXPECT_EQ(game_->myPlayer->moneyValue, before.moneyValue);
  EXPECT_EQ(game_->myPlayer->moneyType, before.moneyType);
}

}  // namespace
}  // namespace sv

#include <gtest/gtest.h>

#include <vector>

#include "ItemLookupFixture.h"

namespace sv {
namespace {

using testing_support::GameTest;

class ItemLookup : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    loadItemList();
    game_->myPlayer->economy = 100;
  }
  std::int64_t price(int code, int economy) {
    game_->myPlayer->economy = economy;
    game_->k = -1;
    game_->queryItemPrice(code);
    return game_->k;
  }
};

struct PriceCase {
  int code;
  int economy;
  std::int64_t cents;
};

TEST_F(ItemLookup, PriceFollowsTheClassAndTheEconomy) {
  const std::vector<PriceCase> cases = {
      // Vehicles: dearer only in the two strongest months (scooter listed at 250000).
      {ITEMSCOOTER, 180, 300000}, {ITEMSCOOTER, 160, 275000}, {ITEMSCOOTER, 140, 250000},
      {ITEMSCOOTER, 100, 250000}, {ITEMSCOOTER, 60, 250000},
      // Gold rises with the economy (ring listed at 100000); at 140 the product
      // falls just below 116000 and is truncated.
      {ITEMGOLDRING, 180, 132000}, {ITEMGOLDRING, 160, 124000}, {ITEMGOLDRING, 140, 115999},
      {ITEMGOLDRING, 120, 108000}, {ITEMGOLDRING, 100, 100000}, {ITEMGOLDRING, 80, 92000},
      {ITEMGOLDRING, 60, 84000},
      // Steady stocks and deeds fall as it rises; 20000 x 0.94 is exact.
      {ITEMMUNCHYSTOCK, 180, 16000}, {ITEMMUNCHYSTOCK, 120, 18800}, {ITEMMUNCHYSTOCK, 60, 22400},
      {ITEMSUBURBDEED, 160, 4200000}, {ITEMSUBURBDEED, 80, 5300000},
      // Middle stocks (a block listed at 100000).
      {ITEMMUTUALSTOCK, 180, 60000}, {ITEMMUTUALSTOCK, 140, 76000}, {ITEMMUTUALSTOCK, 100, 100000},
      {ITEMMUTUALSTOCK, 60, 124000},
      // Volatile stocks swing the most.
      {ITEMGASSTOCK, 180, 8000}, {ITEMGASSTOCK, 160, 10000}, {ITEMGASSTOCK, 80, 24000},
      {ITEMGASSTOCK, 60, 28000},
      // Food classes ignore the economy.
      {ITEMBUTTERTOAST, 180, 450}, {ITEMBUTTERTOAST, 60, 450}, {ITEMORANGEJUICE, 140, 240},
      {ITEMORANGEJUICE, 80, 240},
      // Everything else is its listed price.
      {ITEMFISHROD, 180, 4000}, {ITEMFISHROD, 60, 4000}, {ITEMNEWSPAPER, 120, 100},
      // A level the month table never gives leaves the economy classes alone,
      // not the food classes.
      {ITEMGOLDRING, 110, 100000}, {ITEMGASSTOCK, 0, 20000}, {ITEMBUTTERTOAST, 110, 450},
  };
  for (const auto& c : cases) EXPECT_EQ(price(c.code, c.economy), c.cents) << "item " << c.code << " at " << c.economy;
}

struct FactCase {
  int code;
  std::int64_t weight;
  std::int64_t serving;
};

TEST_F(ItemLookup, WeightAndServingComeFromTheList) {
  const std::vector<FactCase> cases = {
      {ITEMBUTTERTOAST, 100, 50}, {ITEMORANGEJUICE, 500, 250}, {ITEMMUTUALSTOCK, 100, 0},  // block of shares
      {ITEMCASH, 1, 0},           {ITEMSCOOTER, 90000, 0},     {0, 0, 0},                  // the empty item
  };
  for (const auto& c : cases) {
    game_->k = -1;
    game_->queryItemWeight(c.code);
    EXPECT_EQ(game_->k, c.weight) << "weight of " << c.code;
    game_->k = -1;
    game_->queryItemServing(c.code);
    EXPECT_EQ(game_->k, c.serving) << "serving of " << c.code;
  }
  EXPECT_EQ(price(0, 100), 0);
}

TEST_F(ItemLookup, FirstRecordOfACodeWins) {
  EXPECT_EQ(price(ITEMUMBRELLA, 100), 1500);
  game_->queryItemWeight(ITEMUMBRELLA);
  EXPECT_EQ(game_->k, 400);
  // The scan counter ends one past the count after a hit.
  EXPECT_EQ(game_->q, game_->totalItem + 1);
}

TEST_F(ItemLookup, NumbersAreReadAsNumbersAndTruncated) {
  // weight " 2500.9 ", price "7e2", serving "12.5".
  game_->queryItemWeight(ITEMPOT);
  EXPECT_EQ(game_->k, 2500);
  EXPECT_EQ(price(ITEMPOT, 100), 700);
  game_->queryItemServing(ITEMPOT);
  EXPECT_EQ(game_->k, 12);
}

TEST_F(ItemLookup, TextThatIsNotANumberGivesZeroAndIsLogged) {
  log::Capture capture;
  EXPECT_EQ(price(ITEMBANDAGE, 100), 0);
  EXPECT_TRUE(capture.contains("price")) << capture.text();
  game_->k = 5;
  game_->queryItemWeight(ITEMBANDAGE);
  EXPECT_EQ(game_->k, 0);
  game_->queryItemServing(ITEMBANDAGE);
  EXPECT_EQ(game_->k, 10);
}

TEST_F(ItemLookup, AMissLeavesKAsItWas) {
  // ITEMGOLDNECK is of a scaled class but not in the list: its multiplier must
  // not touch the stale value either.
  for (int code : {ITEMGOLDNECK, ITEMKATANA, 999, -3}) {
    for (int economy : {60, 100, 180}) {
      game_->myPlayer->economy = economy;
      game_->k = 123457;
      game_->queryItemPrice(code);
      EXPECT_EQ(game_->k, 123457) << code << " at " << economy;
    }
    game_->queryItemWeight(code);
    EXPECT_EQ(game_->k, 123457);
    game_->queryItemServing(code);
    EXPECT_EQ(game_->k, 123457);
    EXPECT_EQ(game_->q, game_->totalItem);
  }
}

TEST_F(ItemLookup, OnlyTheCountedRecordsAreSearched) {
  // The load chain leaves the count at 0 when the list did not parse.
  game_->totalItem = 0;
  game_->k = 77;
  game_->queryItemPrice(ITEMFISHROD);
  EXPECT_EQ(game_->k, 77);
  // A count short of the fishing rod's record misses it too.
  game_->totalItem = 3;
  game_->queryItemWeight(ITEMFISHROD);
  EXPECT_EQ(game_->k, 77);
  game_->queryItemWeight(ITEMCASH);
  EXPECT_EQ(game_->k, 1);
  // A count larger than the list ends as a miss, without running past it.
  game_->totalItem = 500;
  game_->k = 77;
  game_->queryItemWeight(999);
  EXPECT_EQ(game_->k, 77);
  EXPECT_EQ(game_->q, 500);
}

TEST_F(ItemLookup, NoListLoadedIsAMiss) {
  game_->itemXML.reset();
  game_->k = 42;
  game_->queryItemPrice(ITEMCASH);
  game_->queryItemWeight(ITEMCASH);
  game_->queryItemServing(ITEMCASH);
  EXPECT_EQ(game_->k, 42);
}

}  // namespace
}  // namespace sv

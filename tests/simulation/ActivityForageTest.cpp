// Rummaging a bin, picking a forage spot and fishing: what each finds, where
// it goes, the points it earns, and a find that has nowhere to go.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "platform/core/Random.h"

namespace sv::testing_support {
namespace {

// Each test lays out bins, spots or gear in the game's own arrays, starts one activity, runs
// slices by hand and compares slots, skill points, totals, clock and status line with what was
// there before. Chance is pinned by reseeding the game's generator just before the slice that
// draws from it. The loops share one game, so a case resets what it depends on, and running totals
// and sound counts are compared as differences. A find must reach a slot before its source is
// emptied or its bait spent, and the refusal tests hold the game to that.
class ActivityForageTest : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    game_->loadItemXMLData(readAsset("xml/Item.xml"));
    clearHoldings();
  }

  Item& item() { return *game_->myItem; }
  Achievement& ach() { return *game_->myAchievement; }

  // Empties the scrap, food, consumable and equipment slots only. Bins, forage spots, skill
  // points, the clock and the achievement totals keep their values, so a looping test sets those
  // itself or takes a baseline first.
  void clearHoldings() {
    Player& p = player();
    p.scrapType.fill(0);
    p.scrapValue.fill(0);
    p.scrapWeight.fill(0);
    item().foodType.fill(0);
    item().foodWeight.fill(0);
    item().consumeType.fill(0);
    item().consumeWeight.fill(0);
    item().equipType.fill(0);
  }

  int weightOf(int code) {
    // Zeroed before the query so that an item the query knows nothing about reads as weight 0 and
    // not as a leftover from an earlier call.
    game_->k = 0;
    game_->queryItemWeight(code);
    return static_cast<int>(game_->k);
  }

  // Tries seeds in turn on a separate generator until the first draw, scaled by n and cut to an
  // integer, equals want, then gives that seed to the game. With n 100 and want 80, the first draw
  // must lie from 0.80 up to 0.81. Only the very next draw is fixed, so call it right before the
  // slice under test: any other draw in between would use it up.
  void nextDraw(int n, int want) {
    for (std::uint64_t seed = 1; seed < 200000; ++seed) {
      Random peek(seed);
      if (static_cast<int>(peek.next() * n) == want) {
        runtime_->random.reseed(seed);
        return;
      }
    }
    // FAIL returns from this helper only. The calling test goes on with the generator as it was,
    // so its later mismatches follow from this one.
    FAIL() << "no seed draws " << want << " of " << n;
  }

  // Puts a rod in equipment slot 3 and the given grams of bait in consumable slot 1. Neither is in
  // the first slot, so the activity has to search for both.
  void fishingGear(int bait) {
    item().equipType[3] = ITEMFISHROD;
    item().consumeType[1] = ITEMBAIT;
    item().consumeWeight[1] = bait;
  }
};

TEST_F(ActivityForageTest, RummagingABin) {
  struct Case {
    const char* name;
    int content;
    int genetic;
    const char* text;
    std::int64_t cents;
    int grams;
  };
  // Points depend on the genetic value and not on the item: 2 earns 1000 and the values 1, 3 and 4
  // earn 500. Cents and grams belong to the item alone, so the newspaper gives 100 cents and 1000
  // grams whoever finds it.
  const std::vector<Case> cases = {
      {"newspaper", ITEMNEWSPAPER, 1, "findNews", 100, 1000},
      {"magazine, talented", ITEMMAGAZINE, 2, "findMag", 200, 2000},
      {"aluminium", ITEMALUSCRAP, 3, "findAlu", 200, 200},
      {"glass", ITEMGLASSSCRAP, 4, "findGlass", 200, 2000},
      {"fabric", ITEMFABRICSCRAP, 2, "findFabric", 400, 400},
      {"metal", ITEMMETALSCRAP, 1, "findMetal", 100, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearHoldings();
    Player& p = player();
    p.genetic = c.genetic;
    p.recyclingSP = 100;
    p.morale = 500;
    p.scrapType[0] = ITEMGOLDBAR;  // another kind first: the find takes the next slot
    // With the other entries cleared, bin 4 is the one bin in the player's building. Bin 5 has
    // contents but building 0, so emptying it would show that the lookup ignored the building.
    item().trashBuilding.fill(0);
    item().trashBuilding[4] = BFLATOLDA;
    item().trashType[4] = c.content;
    item().trashType[5] = ITEMMAGAZINE;  // another building's bin is left alone
    // The achievement total grows from case to case and clearHoldings leaves it alone, so the
    // value before the slice is kept and only the find's own grams are expected on top.
    const int grams = ach().aScrap;
    const int before = minutes();
    const int trash = sound().count("TrashSound");
    start(ACTRUMMAGETRASH);
    EXPECT_EQ(runUntilEnd(), 1);
    const int gain = c.genetic == 2 ? 1000 : 500;
    EXPECT_EQ(p.recyclingSP, 100 + gain);
    EXPECT_EQ(p.scrapType[1], c.content);
    EXPECT_EQ(p.scrapValue[1], c.cents);
    EXPECT_EQ(p.scrapWeight[1], c.grams);
    EXPECT_EQ(ach().aScrap, grams + c.grams);
    EXPECT_EQ(item().trashType[4], 0);
    EXPECT_EQ(item().trashType[5], ITEMMAGAZINE);
    // The stored text breaks off before the number, and the activity adds the points and a closing
    // bracket: a newspaper found with genetic 1 ends in "500)".
    EXPECT_EQ(status(), ui(c.text) + std::to_string(gain) + ")");
    EXPECT_EQ(minutes() - before, 15);
    EXPECT_LT(p.morale, 500);
    EXPECT_EQ(sound().count("TrashSound"), trash + 1);
  }
}

// A bin or a spot found empty when the slice comes (picked a moment ago,
// refilled only tomorrow) is seen at a glance: no time, no need, no mood and
// no skill go on it, and nothing is found.
TEST_F(ActivityForageTest, AnEmptyBinOrSpotChargesNothingAndGivesNothing) {
  struct Case {
    const char* name;
    int act;
    const char* text;
  };
  // Both sources are laid out for both cases, so one set of checks serves either activity. Each
  // must leave the other's skill, slots and mood untouched as well as its own.
  for (const Case& c :
       {Case{"the bin", ACTRUMMAGETRASH, "trashEmpty"}, Case{"the forage spot", ACTMUSHROOM, "mushEmpty"}}) {
    SCOPED_TRACE(c.name);
    clearHoldings();
    at(SVPARK, 3, 35, NORTH);
    Player& p = player();
    p.morale = 500;
    p.energy = p.hunger = p.hygiene = 800;
    p.recyclingSP = p.foragingSP = 100;
    item().trashBuilding.fill(0);
    item().trashBuilding[0] = SVPARK;
    item().trashType.fill(0);
    item().mushroomSector[0] = SVPARK;
    item().mushroomY[0] = 2;
    item().mushroomX[0] = 35;
    // Sector and coordinates still match the target tile, so the spot is found. It is the type 0
    // that marks it as picked.
    item().mushroomType[0] = 0;
    game_->targetTileY = 2;
    game_->targetTileX = 35;
    const int before = minutes();
    start(c.act);
    EXPECT_EQ(runUntilEnd(), 1);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(minutes(), before);
    EXPECT_EQ(p.energy, 800);
    EXPECT_EQ(p.hunger, 800);
    EXPECT_EQ(p.hygiene, 800);
    EXPECT_EQ(p.morale, 500);
    EXPECT_EQ(p.recyclingSP, 100);
    EXPECT_EQ(p.foragingSP, 100);
    EXPECT_EQ(p.scrapType[0], 0);
    EXPECT_EQ(item().consumeType[0], 0);
    EXPECT_EQ(item().foodType[0], 0);
    EXPECT_EQ(status(), ui(c.text));
  }
}

// The fixture's genetic 2 earns 1000 points, and 999800 + 1000 is held at 1000000. The magazine
// joins the stack in slot 2, 200 + 200 cents and 2000 + 2000 grams, although slot 0 is free and
// comes first: a slot of the same kind is preferred to an empty one.
TEST_F(ActivityForageTest, RummagedMagazinesMergeAndPointsStopAtTheCap) {
  Player& p = player();
  p.recyclingSP = 999800;
  p.scrapType[2] = ITEMMAGAZINE;
  p.scrapValue[2] = 200;
  p.scrapWeight[2] = 2000;
  item().trashBuilding[0] = BFLATOLDA;
  item().trashType[0] = ITEMMAGAZINE;
  start(ACTRUMMAGETRASH);
  runUntilEnd();
  EXPECT_EQ(p.recyclingSP, 1000000);
  EXPECT_EQ(p.scrapValue[2], 400);
  EXPECT_EQ(p.scrapWeight[2], 4000);
  EXPECT_EQ(p.scrapType[0], 0);
}

TEST_F(ActivityForageTest, AFullInventoryLeavesEachFindWhereItWas) {
  Player& p = player();
  // The bin.
  for (std::size_t s = 0; s < p.scrapType.size(); ++s) {
    // Every slot holds another kind, so the glass can neither join a stack nor take an empty slot.
    p.scrapType[s] = ITEMGOLDBAR;
    p.scrapWeight[s] = 10;
  }
  item().trashBuilding[0] = BFLATOLDA;
  item().trashType[0] = ITEMGLASSSCRAP;
  const int grams = ach().aScrap;
  start(ACTRUMMAGETRASH);
  runUntilEnd();
  EXPECT_EQ(item().trashType[0], ITEMGLASSSCRAP);
  EXPECT_EQ(ach().aScrap, grams);
  EXPECT_EQ(status(), ui("trashNoRoom"));
  EXPECT_EQ(face(), "disappointed");
  // The popup has to go before the next activity, or its face and panel would carry over into the
  // forage part.
  closeFace();

  // The forage spot.
  at(SVPARK, 3, 35, NORTH);
  item().mushroomSector[0] = SVPARK;
  item().mushroomY[0] = 2;
  item().mushroomX[0] = 35;
  item().mushroomType[0] = ITEMRAWLINGZHI;
  game_->targetTileY = 2;
  game_->targetTileX = 35;
  for (std::size_t s = 0; s < item().consumeType.size(); ++s) {
    item().consumeType[s] = ITEMGASOLINE;
    item().consumeWeight[s] = 100;
  }
  // One slot holds a different forage find, which must not count as room for the lingzhi.
  item().consumeType[9] = ITEMRAWBEETLE;
  start(ACTMUSHROOM);
  runUntilEnd();
  EXPECT_EQ(item().mushroomType[0], ITEMRAWLINGZHI);
  EXPECT_EQ(status(), ui("mushNoRoom"));
  for (std::size_t s = 0; s < item().consumeType.size(); ++s) EXPECT_NE(item().consumeType[s], ITEMRAWLINGZHI);
  closeFace();

  // The line: the food slots are full, the fish goes back and the bait stays.
  clearHoldings();
  // The holdings were cleared just above, so scrap and consumable slots are free again and the
  // refusal can come from the food slots alone. A draw of 80 in the park is a fish, which is what
  // needs a food slot.
  for (std::size_t s = 0; s < item().foodType.size(); ++s) {
    item().foodType[s] = ITEMWHOLEEEL;
    item().foodWeight[s] = 100;
  }
  fishingGear(40);
  const int fish = ach().aFish;
  nextDraw(100, 80);
  start(ACTFISHING);
  EXPECT_EQ(runUntilEnd(), 1);
  EXPECT_EQ(status(), ui("fishNoRoom"));
  EXPECT_EQ(item().consumeWeight[1], 40);
  EXPECT_EQ(ach().aFish, fish);
  for (std::size_t s = 0; s < item().foodType.size(); ++s) EXPECT_EQ(item().foodType[s], ITEMWHOLEEEL);
}

TEST_F(ActivityForageTest, PickingAForageSpot) {
  struct Case {
    const char* name;
    int content;
    const char* text;
    bool food;
  };
  // The oyster goes to the food slots and the other three to the consumables. The checks look at
  // slot 0 of both arrays, so a find placed on the wrong side fails twice.
  const std::vector<Case> cases = {
      {"lingzhi", ITEMRAWLINGZHI, "findLingzhi", false},
      {"crimson", ITEMRAWCRIMSON, "findCrimson", false},
      {"oyster", ITEMRAWOYSTER, "findOyster", true},
      {"beetle", ITEMRAWBEETLE, "findBeetle", false},
  };
  at(SVFOREST, 14, 17, NORTH);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearHoldings();
    Player& p = player();
    p.foragingSP = 0;
    p.genetic = 2;
    item().mushroomSector[4] = SVFOREST;
    item().mushroomY[4] = 13;
    item().mushroomX[4] = 17;
    item().mushroomType[4] = c.content;
    // Spot 5 shares the sector and the column and differs in its row, 22 against 13, so the lookup
    // has to compare the whole position and not just the district.
    item().mushroomSector[5] = SVFOREST;  // another spot of the forest keeps its find
    item().mushroomY[5] = 22;
    item().mushroomX[5] = 17;
    item().mushroomType[5] = ITEMRAWOYSTER;
    game_->targetTileY = 13;
    game_->targetTileX = 17;
    const int forage = sound().count("ForageSound");
    const int before = minutes();
    start(ACTMUSHROOM);
    EXPECT_EQ(runUntilEnd(), 1);
    EXPECT_EQ(p.foragingSP, 1000);
    EXPECT_EQ(item().mushroomType[4], 0);
    EXPECT_EQ(item().mushroomType[5], ITEMRAWOYSTER);
    if (c.food) {
      EXPECT_EQ(item().foodType[0], c.content);
      EXPECT_EQ(item().foodWeight[0], weightOf(c.content));
      EXPECT_EQ(item().consumeType[0], 0);
    } else {
      EXPECT_EQ(item().consumeType[0], c.content);
      EXPECT_EQ(item().consumeWeight[0], weightOf(c.content));
      EXPECT_EQ(item().foodType[0], 0);
    }
    // weightOf gives 0 for an item without a weight, and the weight check above would then pass on
    // two zeros. This makes sure a real weight was compared.
    EXPECT_GT(weightOf(c.content), 0);
    EXPECT_EQ(status(), ui(c.text) + "1000)");
    EXPECT_EQ(minutes() - before, 15);
    EXPECT_EQ(sound().count("ForageSound"), forage + 1);
  }
}

TEST_F(ActivityForageTest, WhatBitesByDistrictAndDraw) {
  struct Case {
    const char* name;
    int district;
    int draw;    // 0-99
    int caught;  // 0 for nothing
  };
  // A draw of 0 to 70 misses and 71 to 99 bites, which is 29 chances in 100. Above that line the
  // district decides what is caught: 71 gives scrap in the old town but a mackerel in the cove,
  // and the forest gives a salmon at 75 and an eel at 97.
  const std::vector<Case> cases = {
      {"70 is no bite", SVSTAR, 70, 0},
      {"old town scrap at 71", SVOLD, 71, ITEMALUSCRAP},
      {"the cove never gives scrap", SVCOVE, 71, ITEMWHOLEMACKEREL},
      {"star sardine", SVSTAR, 80, ITEMWHOLESARDINE},
      {"port salmon", SVPORT, 95, ITEMWHOLESALMON},
      {"metro mackerel", SVMETRO, 94, ITEMWHOLEMACKEREL},
      {"park catfish at the top", SVPARK, 99, ITEMWHOLECATFISH},
      {"park scrap", SVPARK, 74, ITEMALUSCRAP},
      {"forest salmon", SVFOREST, 75, ITEMWHOLESALMON},
      {"forest eel", SVFOREST, 97, ITEMWHOLEEEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearHoldings();
    closeFace();
    Player& p = player();
    p.genetic = 1;
    p.fishingSP = 0;
    p.hour = 9;
    p.minute = 0;
    at(c.district, 20, 20, SOUTH);
    fishingGear(50);
    const int scrap = ach().aScrap, fish = ach().aFish;
    nextDraw(100, c.draw);
    start(ACTFISHING);
    // One slice and not runUntilEnd, because a miss leaves the line out and the next cast would
    // use a draw that nobody fixed.
    game_->runActivityTimeSlice();
    EXPECT_EQ(minutes(), 9 * 60 + 15);
    if (c.caught == 0) {
      EXPECT_EQ(game_->activity, ACTFISHING);
      EXPECT_EQ(status(), ui("fishAct") + " 70%.");  // "This cast felt like 70%."
      EXPECT_EQ(item().consumeWeight[1], 50);
      EXPECT_EQ(p.fishingSP, 0);
      continue;
    }
    EXPECT_EQ(game_->activity, 0);
    // Genetic 1 earns 1000 points here, while the same value earned 500 at a bin: each skill
    // favours its own genetic value. Scrap on the hook earns the same as a fish.
    EXPECT_EQ(status(), ui("findFish") + "1000)");
    EXPECT_EQ(p.fishingSP, 1000);
    EXPECT_EQ(item().consumeWeight[1], 30);  // one serving of 20
    EXPECT_FALSE(stopButton().visible);
    if (c.caught == ITEMALUSCRAP) {
      EXPECT_EQ(p.scrapType[0], ITEMALUSCRAP);
      EXPECT_EQ(p.scrapWeight[0], 200);
      EXPECT_EQ(ach().aScrap, scrap + 200);
      EXPECT_EQ(item().foodType[0], 0);
    } else {
      EXPECT_EQ(item().foodType[0], c.caught);
      EXPECT_EQ(item().foodWeight[0], weightOf(c.caught));
      // The fish total counts weight and not the number of fish, just as the scrap total does.
      EXPECT_EQ(ach().aFish, fish + weightOf(c.caught));
      EXPECT_EQ(p.scrapType[0], 0);
    }
  }
}

TEST_F(ActivityForageTest, FishingUntilABiteThenUntilTheBaitRunsOut) {
  // A seed whose first two draws miss and whose third bites.
  std::uint64_t seed = 1;
  for (; seed < 200000; ++seed) {
    Random peek(seed);
    // The three draws are taken in this order, one for each cast, so a and b stand for the two
    // misses and c for the bite. Every cast must use exactly one draw, or the three slices
    // expected below no longer fit the seed.
    const int a = static_cast<int>(peek.next() * 100), b = static_cast<int>(peek.next() * 100),
              c = static_cast<int>(peek.next() * 100);
    if (a <= 70 && b <= 70 && c >= 71) break;
  }
  runtime_->random.reseed(seed);
  Player& p = player();
  at(SVCOVE, 20, 20, SOUTH);
  fishingGear(30);  // one serving and a half
  const int fishingSound = sound().count("FishingSound");
  const int ticks = sound().count("TickSound");
  start(ACTFISHING);
  EXPECT_EQ(runUntilEnd(), 3);
  EXPECT_EQ(minutes(), 9 * 60 + 45);
  // The two empty casts tick and the one that catches does not. The fishing sound is counted once
  // for all three, so it is not started again at every cast.
  EXPECT_EQ(sound().count("TickSound"), ticks + 2);
  EXPECT_EQ(sound().count("FishingSound"), fishingSound + 1);
  EXPECT_EQ(item().consumeWeight[1], 10);
  EXPECT_NE(item().foodType[0], 0);

  // The half serving left goes with the next catch, and the slot empties.
  nextDraw(100, 90);
  start(ACTFISHING);
  EXPECT_EQ(runUntilEnd(), 1);
  // Only 10 grams are left of a serving of 20. The catch still counts, and the weight stops at 0
  // with the type cleared, so no slot is left with a negative weight or a kind without grams.
  EXPECT_EQ(item().consumeType[1], 0);
  EXPECT_EQ(item().consumeWeight[1], 0);

  // Then the line cannot be baited: refused, no time, the voice says no.
  const int before = minutes();
  const int no = sound().count("Male1NoSound");
  start(ACTFISHING);
  EXPECT_EQ(runUntilEnd(), 1);
  EXPECT_EQ(status(), ui("fishBaitNo"));
  EXPECT_EQ(minutes(), before);
  EXPECT_EQ(sound().count("Male1NoSound"), no + 1);
  // Two catches at 500 points each with the fixture's genetic 2; the refused cast added nothing.
  EXPECT_EQ(p.fishingSP, 1000);
}

TEST_F(ActivityForageTest, FishingRefusals) {
  struct Case {
    const char* name;
    bool rod, bait;
    int energy, hunger;
    const char* text;
    const char* face;
  };
  // Energy must be at least 100 and hunger at least 200, so 99 and 199 are the highest values
  // refused. Missing gear is told in the status line alone, while tiredness and hunger also open
  // the popup.
  const std::vector<Case> cases = {
      {"no rod", false, true, 1000, 2000, "fishRodNo", ""},
      {"no bait", true, false, 1000, 2000, "fishBaitNo", ""},
      {"tired", true, true, 99, 2000, "tired", "tired"},
      {"hungry", true, true, 1000, 199, "hungry", "hungry"},
  };
  at(SVPORT, 20, 20, SOUTH);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeFace();
    clearHoldings();
    if (c.rod) item().equipType[0] = ITEMFISHROD;
    if (c.bait) {
      item().consumeType[0] = ITEMBAIT;
      item().consumeWeight[0] = 40;
    }
    player().energy = c.energy;
    player().hunger = c.hunger;
    const int before = minutes();
    start(ACTFISHING);
    EXPECT_EQ(runUntilEnd(), 1);
    EXPECT_EQ(status(), ui(c.text));
    EXPECT_EQ(face(), c.face);
    EXPECT_EQ(minutes(), before);
    EXPECT_FALSE(stopButton().visible);
  }
}

TEST_F(ActivityForageTest, AFindOnTheLastOfTheEnergyIsKeptAndTheFaintStands) {
  Player& p = player();
  // A quarter hour of rummaging costs more than 5 energy, so the player faints in the very slice
  // that makes the find. A single slice is run because the faint is itself an activity and would
  // go on under runUntilEnd.
  p.energy = 5;
  item().trashBuilding[0] = BFLATOLDA;
  item().trashType[0] = ITEMNEWSPAPER;
  start(ACTRUMMAGETRASH);
  game_->runActivityTimeSlice();
  EXPECT_EQ(p.scrapType[0], ITEMNEWSPAPER);
  EXPECT_EQ(item().trashType[0], 0);
  EXPECT_EQ(game_->activity, ACTFAINTED);
  EXPECT_NE(status(), ui("findNews") + "500)");
}

}  // namespace
}  // namespace sv::testing_support

// The fridge screen: whole slots moved between a fridge and the food the
// player carries, at full and empty, the slot texts and the recipe book.
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "home/HomeScreens.h"

namespace sv::home_test {
namespace {

// Fills the ten food slots and ten fridge slots straight in the item records, opens the fridge
// screen, drives it by keys and direct calls, then compares records and shown texts. The fixture
// does the opening and hides that each fridge slot is its own array, indexed by fridge record. A
// table of cases runs the moves in both directions, while single tests take the texts, the recipe
// book, closing, separate fridges and the time before the slide ends. Backspace acts on the slot
// picked at that moment, either by the opening itself or by a show call.
constexpr int kRice = 38, kEgg = 58, kBread = 80, kMilk = 43, kButter = 40, kTea = 147, kSugar = 148;

class Fridge : public HomeTest {
 protected:
  // Takes the steps that bring the screen up and waits out its slide, because keys do nothing
  // before stashReady. Slots are filled beforehand so that the screen opens on them. The target
  // set here is the one closing has to give back.
  void open(int record = 0) {
    g().stashRecord = record;
    g().currentTarget = ACTPUTSTASH;
    g().removeDashboardPanel();
    g().runStashPanel();
    slide();
    // A failed ASSERT leaves only this helper; the calling test still goes on.
    ASSERT_TRUE(g().stashReady);
  }
  DisplayObject* screen() { return g().stashPanel.get(); }
  // Reads one slot as type and grams. Slots count from 1 and records from 0, so slot 3 of record 4
  // is stash3Type[4] and stash3Weight[4]; the member pointer tables turn the slot number into the
  // right array.
  std::pair<int, int> fridge(int slot, int record = 0) {
    const std::array<Item::Fridges Item::*, 10> t = {
        &Item::stash1Type, &Item::stash2Type, &Item::stash3Type, &Item::stash4Type, &Item::stash5Type,
        &Item::stash6Type, &Item::stash7Type, &Item::stash8Type, &Item::stash9Type, &Item::stash10Type};
    const std::array<Item::Fridges Item::*, 10> w = {
        &Item::stash1Weight, &Item::stash2Weight, &Item::stash3Weight, &Item::stash4Weight, &Item::stash5Weight,
        &Item::stash6Weight, &Item::stash7Weight, &Item::stash8Weight, &Item::stash9Weight, &Item::stash10Weight};
    const auto s = static_cast<std::size_t>(slot - 1), r = static_cast<std::size_t>(record);
    return {(items().*t[s])[r], (items().*w[s])[r]};
  }
  // Writes what fridge() reads, with the same counting; the order of both tables must match the
  // slot numbers, or type and grams land in different slots.
  void setFridge(int slot, int type, int grams, int record = 0) {
    std::array<Item::Fridges Item::*, 10> t = {
        &Item::stash1Type, &Item::stash2Type, &Item::stash3Type, &Item::stash4Type, &Item::stash5Type,
        &Item::stash6Type, &Item::stash7Type, &Item::stash8Type, &Item::stash9Type, &Item::stash10Type};
    std::array<Item::Fridges Item::*, 10> w = {
        &Item::stash1Weight, &Item::stash2Weight, &Item::stash3Weight, &Item::stash4Weight, &Item::stash5Weight,
        &Item::stash6Weight, &Item::stash7Weight, &Item::stash8Weight, &Item::stash9Weight, &Item::stash10Weight};
    const auto s = static_cast<std::size_t>(slot - 1), r = static_cast<std::size_t>(record);
    (items().*t[s])[r] = type;
    (items().*w[s])[r] = grams;
  }
  // Food and fridge grams of every item together: what a move must never change.
  long total(int type) {
    long sum = 0;
    for (std::size_t i = 0; i < 10; ++i)
      if (items().foodType[i] == type) sum += items().foodWeight[i];
    // Only record 0 is added up, so the sum is meaningful just for moves with the first fridge.
    for (int s = 1; s <= 10; ++s)
      if (fridge(s).first == type) sum += fridge(s).second;
    return sum;
  }
};

// One move with the slots before and after it. The lists may stop early, as the test pads them to
// ten with empty slots.
struct MoveCase {
  std::string name;
  std::vector<std::pair<int, int>> food;    // slots 0..
  std::vector<std::pair<int, int>> fridge;  // slots 1..
  bool take;                                // from the fridge (else into it)
  // Counts from 0 on both sides, so 1 with take set means fridge slot 2.
  int from;                                 // slot index 0-9 on its side
  std::vector<std::pair<int, int>> foodAfter;
  std::vector<std::pair<int, int>> fridgeAfter;
  const char* refusal;  // journal ID, or null
};

class FridgeMoves : public Fridge, public ::testing::WithParamInterface<MoveCase> {};

// Fills both sides, picks the source slot, presses Backspace once and compares all twenty slots,
// so a move that also disturbs a neighbour fails.
TEST_P(FridgeMoves, MoveWholeSlotsAndNeverLoseOrMakeFood) {
  const MoveCase& c = GetParam();
  // Takes its list by value, so padding leaves the shared case data unchanged; {0, 0} is an empty
  // slot.
  auto fill = [](std::vector<std::pair<int, int>> v) {
    v.resize(10, {0, 0});
    return v;
  };
  const auto food = fill(c.food), stash = fill(c.fridge);
  for (std::size_t i = 0; i < 10; ++i) {
    items().foodType[i] = food[i].first;
    items().foodWeight[i] = food[i].second;
    setFridge(static_cast<int>(i) + 1, stash[i].first, stash[i].second);
  }
  // Read from the starting lists, since the source slot is empty once the move succeeds.
  const int moving =
      c.take ? stash[static_cast<std::size_t>(c.from)].first : food[static_cast<std::size_t>(c.from)].first;
  open();
  const long before = total(moving);
  // Picks the slot explicitly: opening picks food slot 0, which is wrong for takes and for a put
  // from another slot.
  if (c.take)
    g().showStashDescNow(c.from);
  else
    g().showInvDescNow(c.from);
  ASSERT_TRUE(shownIn(screen(), c.take ? "putInvButton" : "putStashButton"));
  pressKey(key::Backspace);
  const auto foodAfter = fill(c.foodAfter), fridgeAfter = fill(c.fridgeAfter);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(items().foodType[i], foodAfter[i].first) << c.name << " food slot " << i;
    EXPECT_EQ(items().foodWeight[i], foodAfter[i].second) << c.name << " food slot " << i;
    EXPECT_EQ(fridge(static_cast<int>(i) + 1), fridgeAfter[i]) << c.name << " fridge slot " << i + 1;
  }
  // Also checks the table itself: a case whose expected grams do not add up fails here even when
  // the slots match it.
  EXPECT_EQ(total(moving), before) << c.name;
  // Moved or refused, the pick is dropped: both buttons and the description go.
  EXPECT_FALSE(shownIn(screen(), "putInvButton"));
  EXPECT_FALSE(shownIn(screen(), "putStashButton"));
  EXPECT_EQ(textIn(screen(), "descriptionText"), "");
  if (c.refusal)
    EXPECT_EQ(textIn(screen(), "instructionText"), journal(c.refusal));
  else
    EXPECT_EQ(textIn(screen(), "instructionText"), journal("sStashDesc"));
}

// Ten different items with eggs at index 3, so eggs can merge there while rice or sugar finds
// neither its own slot nor an empty one. It serves as a full fridge too.
const std::vector<std::pair<int, int>> kFullFood = {{1, 10}, {2, 10}, {3, 10}, {kEgg, 100}, {5, 10},
                                                    {6, 10}, {7, 10}, {8, 10}, {9, 10},     {10, 10}};

// A slot already holding the item wins over an empty one, even an earlier one: with eggs at index
// 2 and 6 and index 1 empty, 120 g from the fridge makes index 2 hold 60 + 120 = 180 and leaves
// the 70 at index 6.
INSTANTIATE_TEST_SUITE_P(
    Slots, FridgeMoves,
    ::testing::Values(
        MoveCase{"take_merges_into_a_full_inventory",
                 kFullFood,
                 {{kEgg, 300}},
                 true,
                 0,
                 {{1, 10}, {2, 10}, {3, 10}, {kEgg, 400}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}},
                 {},
                 nullptr},
        MoveCase{"take_into_the_first_of_two_slots_holding_it",
                 {{kRice, 10}, {0, 0}, {kEgg, 60}, {0, 0}, {0, 0}, {0, 0}, {kEgg, 70}},
                 {{0, 0}, {kEgg, 120}},
                 true,
                 1,
                 {{kRice, 10}, {0, 0}, {kEgg, 180}, {0, 0}, {0, 0}, {0, 0}, {kEgg, 70}},
                 {},
                 nullptr},
        MoveCase{"take_into_the_first_empty_slot",
                 {{kRice, 10}, {kMilk, 10}, {kTea, 10}, {0, 0}},
                 {{kBread, 450}},
                 true,
                 0,
                 {{kRice, 10}, {kMilk, 10}, {kTea, 10}, {kBread, 450}},
                 {},
                 nullptr},
        MoveCase{"take_into_a_full_inventory_is_refused",
                 kFullFood,
                 {{kRice, 300}},
                 true,
                 0,
                 kFullFood,
                 {{kRice, 300}},
                 "fullInv"},
        MoveCase{"put_into_a_full_fridge_is_refused",
                 {{kSugar, 50}},
                 kFullFood,
                 false,
                 0,
                 {{kSugar, 50}},
                 kFullFood,
                 "fullStash"},
        MoveCase{"put_merges_into_a_full_fridge",
                 {{kEgg, 50}},
                 kFullFood,
                 false,
                 0,
                 {},
                 {{1, 10}, {2, 10}, {3, 10}, {kEgg, 150}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}},
                 nullptr},
        MoveCase{"put_into_an_empty_fridge", {{0, 0}, {kButter, 250}}, {}, false, 1, {}, {{kButter, 250}}, nullptr}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(Fridge, SlotTextsAreServingsRoundedToFitAndGrams) {
  // Rice is served in 100 g: 250 g is 2.5; 1000 g of it is 10; a third more than
  // three servings is rounded to 3.33 rather than written out to the last digit.
  g().k = 0;
  // The answer comes back in the shared field k, cleared just before so that an old value cannot
  // pass for it.
  g().queryItemServing(kRice);
  const std::int64_t rice = g().k;
  ASSERT_GT(rice, 0);
  // Amounts are multiples of the serving size read above, so the expected texts hold whatever that
  // size is. The third item is one the list lacks.
  giveFood({{kRice, static_cast<int>(rice * 5 / 2)}, {kRice, static_cast<int>(rice * 10)}, {99999, 400}});
  // Integer division drops the rest: at 100 g a serving this is 333 g, shown as 3.33.
  setFridge(3, kRice, static_cast<int>(rice * 10 / 3));
  open();
  // The texts count from 1, so item1Text belongs to food slot 0.
  EXPECT_EQ(textIn(screen(), "item1Text"), "2.5");
  EXPECT_EQ(textIn(screen(), "item2Text"), "10");
  EXPECT_EQ(textIn(screen(), "stash3Text"), "3.33");
  // An item the list lacks, or one served in 0 grams, shows no servings rather than a division by zero.
  EXPECT_EQ(textIn(screen(), "item3Text"), "");
  EXPECT_EQ(textIn(screen(), "itemW1Text"), std::to_string(rice * 5 / 2) + "g");
  EXPECT_EQ(textIn(screen(), "stashW3Text"), std::to_string(rice * 10 / 3) + "g");
  // An empty slot shows blanks, not a zero or "0g".
  EXPECT_EQ(textIn(screen(), "item4Text"), "");
  EXPECT_EQ(textIn(screen(), "itemW4Text"), "");
}

TEST_F(Fridge, OpensOnFoodSlotZeroAndTheFirstKnownRecipe) {
  giveFood({{kEgg, 120}});
  // Given in the opposite order to the list, so page 1 shows that list order decides and not the
  // order of learning.
  knowOnly({102, 87});  // fried egg, butter toast: toast is the list's first record
  open();
  EXPECT_EQ(g().highlightItem, 1);
  // While the screen is open, currentTarget holds the index of the picked food slot.
  EXPECT_EQ(g().currentTarget, 0);
  EXPECT_TRUE(shownIn(screen(), "putStashButton"));
  EXPECT_EQ(g().unlockPage, 1);
  EXPECT_EQ(textIn(screen(), "recipe5Text"), "100g");
  EXPECT_EQ(textIn(screen(), "recipe3Text"), "");
  EXPECT_EQ(textIn(screen(), "recipeTitle"), journal("recipe1ID") + "2)");
  EXPECT_EQ(textIn(screen(), "titleText"), journal("sFoodID"));
  EXPECT_EQ(textIn(screen(), "keyboardText"), journal("stashKey"));
}

TEST_F(Fridge, TheBookTurnsToKnownRecipesOnlyAndEndsWhenNoneIsKnown) {
  knowOnly({102});
  open();
  const int page = g().unlockPage;
  EXPECT_GT(page, 0);
  // Counted after opening, so the difference below is the Tab press alone.
  const int turns = sound().count("PageTurnSound");
  pressKey(key::Tab);
  EXPECT_EQ(g().unlockPage, page);  // the only known dish, again
  EXPECT_EQ(sound().count("PageTurnSound"), turns + 1);
  // A book with no known dish stops after one turn, on no page, with nothing shown.
  knowOnly({});
  pressKey(key::Tab);
  EXPECT_EQ(g().unlockPage, 0);
  EXPECT_EQ(textIn(screen(), "recipe5Text"), "");
  // With no page open, asking for an ingredient's description must leave the text empty.
  g().showRecDesc1Now(5);
  EXPECT_EQ(textIn(screen(), "descriptionText"), "");
}

TEST_F(Fridge, ClosingGivesTheDashboardItsTargetBackNotASlotNumber) {
  giveFood({{kEgg, 120}, {kRice, 200}});
  open();
  g().showInvDescNow(1);  // slot 1: as a target code, that would be sleeping
  ASSERT_EQ(g().currentTarget, 1);
  pressKey(key::Space);
  EXPECT_EQ(g().stashPanel, nullptr);
  // The slot index is replaced by the target that open() set.
  EXPECT_EQ(g().currentTarget, ACTPUTSTASH);
  EXPECT_EQ(g().frameBD[21], nullptr);
  // The dashboard is checked after time has passed, when a stray action from the slot index would
  // have shown up as well.
  runMs(700);
  EXPECT_EQ(g().panel, DASHBOARDPANEL);
  EXPECT_NE(g().activity, ACTSLEEP);
}

TEST_F(Fridge, EachFridgeKeepsItsOwnFood) {
  giveFood({{kEgg, 120}});
  open(0);
  // No pick is needed, since opening has already picked food slot 0.
  pressKey(key::Backspace);  // food slot 0 into fridge 0
  pressKey(key::Space);
  runMs(700);
  // Opened with the eggs in record 0, so a screen that ignored stashRecord would show itself in
  // the checks that follow.
  open(4);  // the other flat block's fridge
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(fridge(s, 4).first, 0);
  pressKey(key::Space);
  runMs(700);
  open(0);
  EXPECT_EQ(fridge(1, 0), std::make_pair(kEgg, 120));
  EXPECT_EQ(textIn(screen(), "stashW1Text"), "120g");
}

// Repeats the opening steps by hand because open() would wait until the slide is over.
TEST_F(Fridge, NothingAnswersDuringTheSlide) {
  giveFood({{kEgg, 120}});
  g().stashRecord = 0;
  g().removeDashboardPanel();
  g().runStashPanel();
  runMs(100);
  pressKey(key::Backspace);
  // The direct call must be refused as well as the key, so the guard cannot sit in the key
  // handling alone.
  g().putStashNow();
  EXPECT_EQ(items().foodType[0], kEgg);
  EXPECT_EQ(fridge(1).first, 0);
}

}  // namespace
}  // namespace sv::home_test

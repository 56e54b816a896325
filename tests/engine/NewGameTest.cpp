/*
 * Checks what setPlayerData leaves in the player and item records at the start of a game. The
 * fixture sets the character choices. Tests that look for stale data then call dirty(), which
 * walks the two field tables and overwrites what those choices do not cover, so that an expected
 * value must come from setPlayerData itself. The order is therefore choices, dirty(),
 * setPlayerData, then the checks. Trash and forage finds are drawn at random, so they are checked
 * against sets of possible finds, or repeated with the same seed when two runs are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <set>
#include <string>
#include <vector>

#include "ItemLookupFixture.h"
#include "character/RecordFields.h"

namespace sv {
namespace {

using testing_support::GameTest;

// Declared ahead because dirty() calls it, while its definition has to follow the templates it is
// built from.
void scramble(Player& p, Item& it);

class NewGame : public GameTest {
 protected:
  // The base set-up has to run first, since the lines after it already write through game_.
  void SetUp() override {
    GameTest::SetUp();
    // What the character screen sets before the new game (figure 1).
    Player& p = *game_->myPlayer;
    p.playerName = "Robin";
    p.character = 1;
    p.gender = 1;
    p.genetic = 2;
    // The six figures from here to charisma all differ, so a figure copied into the wrong field
    // shows up as a wrong number.
    p.strength = 55;
    p.agility = 40;
    p.endurance = 70;
    p.intelligence = 50;
    p.mind = 45;
    p.charisma = 30;
    p.cloth = 4;
  }
  // Gives the live record, not a copy: writes reach the game, and values read before a
  // setPlayerData call are gone after it unless copied.
  Player& player() { return *game_->myPlayer; }
  Item& item() { return *game_->myItem; }

  // Every field an earlier game could have left behind, except what the
  // character screen sets.
  void dirty() { scramble(player(), item()); }
};

// Names the fields that dirty() must leave alone. The match is on the exact name in the field
// table, so a renamed field would be scrambled until its entry here is changed too. Gender and
// cloth are listed although setPlayerData writes them, so tests of those two must set a differing
// value themselves.
bool setByCharacterScreen(std::string_view name) {
  for (std::string_view kept : {"playerName", "character", "gender", "genetic", "strength", "agility", "endurance",
                                "intelligence", "mind", "charisma", "cloth"})
    if (name == kept) return true;
  return false;
}

// Overwrites one record through its field table. field.ref gives a variant holding a pointer for a
// single value, string or vector, and a range for a fixed array; the visitor picks the filler by
// that type.
template <class Record>
void scrambleRecord(Record& record, std::span<const FieldInfo<Record>> fields) {
  for (const auto& field : fields) {
    if (setByCharacterScreen(field.name)) continue;
    std::visit(
        [](auto ref) {
          using T = decltype(ref);
          // The bool, string and vector cases must come before the general pointer case, which
          // would match them as well. A vector is also given a length of 3, so a list that is
          // refilled but not resized is noticed.
          if constexpr (std::is_same_v<T, bool*>) *ref = true;
          else if constexpr (std::is_same_v<T, std::string*>) *ref = "left over";
          else if constexpr (std::is_same_v<T, std::vector<std::int32_t>*>) ref->assign(3, 31337);
          else if constexpr (std::is_pointer_v<T>) *ref = 31337;
          else std::fill(ref.begin(), ref.end(), 31337);
        },
        field.ref(record));
  }
}

// The reach is that of the two tables: a member missing from playerFields() or itemFields() is
// neither scrambled here nor compared by expectSameFields.
void scramble(Player& p, Item& it) {
  scrambleRecord(p, playerFields());
  scrambleRecord(it, itemFields());
}

// Any field as a list of numbers, so fields of every kind compare alike.
std::vector<std::int64_t> valuesOf(const ConstFieldRef& ref) {
  // A single value becomes a list of one, a bool 0 or 1, and a string its character codes: "Robin"
  // gives 82, 111, 98, 105, 110. Comparing two results thus compares lengths as well as contents.
  return std::visit(
      [](auto r) -> std::vector<std::int64_t> {
        using T = decltype(r);
        // As in scrambleRecord, string and vector pointers are sorted out before the general
        // pointer case, which would try to cast the whole object to one number.
        if constexpr (std::is_same_v<T, const std::string*>) return {r->begin(), r->end()};
        else if constexpr (std::is_same_v<T, const std::vector<std::int32_t>*>) return {r->begin(), r->end()};
        else if constexpr (std::is_pointer_v<T>) return {static_cast<std::int64_t>(*r)};
        else return {r.begin(), r.end()};
      },
      ref);
}

// Uses EXPECT, so one differing field does not stop the walk, and the run names each field that
// differs.
template <class Record>
void expectSameFields(const Record& a, const Record& b, std::span<const FieldInfo<Record>> fields) {
  for (const auto& field : fields) EXPECT_EQ(valuesOf(field.cref(a)), valuesOf(field.cref(b))) << field.name;
}

// One row of the table below. The reader widens its member to 64 bits, so plain ints, money
// amounts and named constants fit the same table.
struct FieldCase {
  const char* name;
  std::function<std::int64_t(const Player&)> read;
  std::int64_t value;
};

TEST_F(NewGame, PlayerStartsWithTheNewGameValues) {
  dirty();
  // dirty() skips cloth, and SetUp already gave it the expected 4. Without this 2 the row for
  // cloth would pass even if setPlayerData never wrote it.
  player().cloth = 2;
  game_->setPlayerData(1);
  // HP is 700 because SetUp gave an endurance of 70. Zeros are listed too, since after dirty() a
  // number that was not reset would read 31337.
  const std::vector<FieldCase> cases = {
      {"gender", [](const Player& p) { return p.gender; }, 1},
      {"cloth", [](const Player& p) { return p.cloth; }, 4},
      {"social", [](const Player& p) { return p.social; }, 0},
      {"attitude", [](const Player& p) { return p.attitude; }, 50},
      {"rating", [](const Player& p) { return p.rating; }, 1},
      {"playerWeight", [](const Player& p) { return p.playerWeight; }, 0},
      {"unarmedSP", [](const Player& p) { return p.unarmedSP; }, 300000},
      {"cookingSP", [](const Player& p) { return p.cookingSP; }, 300000},
      {"tradeSP", [](const Player& p) { return p.tradeSP; }, 300000},
      {"marketingSP", [](const Player& p) { return p.marketingSP; }, 0},
      {"lawSP", [](const Player& p) { return p.lawSP; }, 0},
      {"computerSP", [](const Player& p) { return p.computerSP; }, 0},
      {"energy", [](const Player& p) { return p.energy; }, 1000},
      {"hunger", [](const Player& p) { return p.hunger; }, 2000},
      {"morale", [](const Player& p) { return p.morale; }, 100},
      {"hygiene", [](const Player& p) { return p.hygiene; }, 1000},
      {"HP", [](const Player& p) { return p.HP; }, 700},
      {"sickness", [](const Player& p) { return p.sickness; }, SICKNONE},
      {"chemID", [](const Player& p) { return p.chemID; }, 0},
      {"job", [](const Player& p) { return p.job; }, JOBUNEMPLOYED},
      {"duePay", [](const Player& p) { return p.duePay; }, 0},
      {"workVisa", [](const Player& p) { return p.workVisa; }, 2},
      {"home", [](const Player& p) { return p.home; }, 0},
      {"dueRent", [](const Player& p) { return p.dueRent; }, 0},
      {"building", [](const Player& p) { return p.building; }, SVPORT},
      {"previousBuilding", [](const Player& p) { return p.previousBuilding; }, SVPORT},
      {"tileY", [](const Player& p) { return p.tileY; }, 0},
      {"alertInteractionY", [](const Player& p) { return p.alertInteractionY; }, -1},
      {"alertInteractionX", [](const Player& p) { return p.alertInteractionX; }, -1},
      {"vehicleUsed", [](const Player& p) { return p.vehicleUsed; }, 0},
      {"scooterSector", [](const Player& p) { return p.scooterSector; }, 0},
      {"luxuryCarFuel", [](const Player& p) { return p.luxuryCarFuel; }, 0},
      {"year", [](const Player& p) { return p.year; }, 2004},
      {"month", [](const Player& p) { return p.month; }, 1},
      {"day", [](const Player& p) { return p.day; }, 1},
      {"hour", [](const Player& p) { return p.hour; }, 9},
      {"minute", [](const Player& p) { return p.minute; }, 0},
      {"economy", [](const Player& p) { return p.economy; }, 100},
      {"crime", [](const Player& p) { return p.crime; }, 0},
      {"season", [](const Player& p) { return p.season; }, 60},
      {"raining", [](const Player& p) { return p.raining; }, 0},
      {"promotion", [](const Player& p) { return p.promotion; }, PROMOSFC},
      {"news", [](const Player& p) { return p.news; }, NEWSPETTYCRIME},
      {"promoDance", [](const Player& p) { return p.promoDance; }, 0},
      {"gymDailyOK", [](const Player& p) { return p.gymDailyOK; }, 0},
      {"roomDailyOK", [](const Player& p) { return p.roomDailyOK; }, 0},
      {"myDate", [](const Player& p) { return p.myDate; }, 0},
      {"thought", [](const Player& p) { return p.thought; }, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(player()), c.value) << c.name;
}

// No dirty() is needed, as it would skip these fields anyway; the values expected are the ones
// SetUp wrote.
TEST_F(NewGame, CharacterChoicesAreKept) {
  game_->setPlayerData(1);
  EXPECT_EQ(player().playerName, "Robin");
  EXPECT_EQ(player().character, 1);
  EXPECT_EQ(player().genetic, 2);
  EXPECT_EQ(player().strength, 55);
  EXPECT_EQ(player().agility, 40);
  EXPECT_EQ(player().endurance, 70);
  EXPECT_EQ(player().mind, 45);
  EXPECT_EQ(player().charisma, 30);
}

TEST_F(NewGame, HealthFollowsTheFiguresEndurance) {
  // Health is ten times endurance: 70 gives 700 and 60 gives 600. The second round runs on records
  // the first has already filled, so health must be worked out anew on each call.
  for (const auto& [endurance, hp] : std::vector<std::pair<int, int>>{{70, 700}, {60, 600}}) {
    player().endurance = endurance;
    game_->setPlayerData(2);
    EXPECT_EQ(player().HP, hp);
    // SetUp left gender at 1, so a 2 here can only come from the argument of setPlayerData.
    EXPECT_EQ(player().gender, 2);
  }
}

TEST_F(NewGame, HoldingsAreCashAndBankOnly) {
  dirty();
  game_->setPlayerData(1);
  const Player& p = player();
  // The list has ten slots and the braces name two, so the other eight are zero and the comparison
  // also proves them empty. The same holds for the shorter brace lists in the tests below.
  EXPECT_EQ(p.moneyType, (Player::Slots{ITEMCASH, ITEMBANKACCOUNT}));
  EXPECT_EQ(p.moneyValue, (Player::MoneySlots{50000, 10000}));
  EXPECT_EQ(p.moneyWeight, (Player::Slots{1, 1}));
  // Adds up the four value lists: 50000 in cash and 10000 in the bank make 60000, so a leftover in
  // jewels, vehicles or scrap would raise the sum.
  std::int64_t worth = 0;
  for (const auto* list : {&p.moneyValue, &p.jewelValue, &p.vehicleValue, &p.scrapValue})
    for (auto v : *list) worth += v;
  EXPECT_EQ(worth, 60000);
  EXPECT_EQ(std::count(p.moneyType.begin(), p.moneyType.end(), ITEMGAINWRIGHT), 0);
  for (const auto* list : {&p.jewelType, &p.jewelWeight, &p.vehicleType, &p.vehicleWeight, &p.scrapType,
                           &p.scrapWeight})
    EXPECT_EQ(*list, Player::Slots{});
}

TEST_F(NewGame, StoryCharactersDocumentsAndRecipes) {
  dirty();
  game_->setPlayerData(1);
  const Player& p = player();
  // Slots 0 to 23 hold the IDs 1 to 24 in order, and slots 24 to 29 stay 0.
  for (int slot = 0; slot < 30; ++slot) EXPECT_EQ(p.NPCID[slot], slot < 24 ? slot + 1 : 0) << slot;
  // The loop checks bare numbers; these two lines tie both ends of the run to the named constants,
  // which must stay 1 and 24.
  EXPECT_EQ(p.NPCID[0], NPCSARAH);
  EXPECT_EQ(p.NPCID[23], NPCSAMUEL);
  for (const auto* list : {&p.NPCPerception, &p.NPCTalk, &p.NPCAction, &p.NPCQuest})
    EXPECT_EQ(*list, Player::CharacterSlots{});
  EXPECT_EQ(p.documentID, decltype(p.documentID){});
  EXPECT_EQ(p.jobSchedule, Player::WorkWeek{});
  EXPECT_EQ(p.jobPerformance, Player::WorkWeek{});

  // The order counts, because each entry is compared with the slot of the same index. The 22
  // recipes fill slots 0 to 21 without a gap.
  const std::vector<int> recipes = {
      ITEMBUTTERTOAST,   ITEMPEANUTTOAST,    ITEMCOOKEDRAMEN,   ITEMCOOKEDRICE,  ITEMBOILEDEGG,
      ITEMFRIEDEGG,      ITEMSCRAMBLEDEGG,   ITEMOMELETTE,      ITEMBOILEDCHICKEN, ITEMBOILEDBEEF,
      ITEMBOILEDSALMON,  ITEMBOILEDCATFISH,  ITEMBOILEDSARDINE, ITEMBOILEDMACKEREL, ITEMBOILEDEEL,
      ITEMBOILEDPOTATO,  ITEMBOILEDPOTATO2,  ITEMBLACKCOFFEE,   ITEMBLACKCOFFEESUGAR, ITEMCOFFEEMILK,
      ITEMTEASUGAR,      ITEMTEASUGARMILK};
  // Checked before the loop, which takes its length from the list itself: a shorter list would
  // otherwise pass with fewer slots looked at.
  ASSERT_EQ(p.recipeKnown.size(), 75u);
  for (std::size_t s = 0; s < p.recipeKnown.size(); ++s)
    EXPECT_EQ(p.recipeKnown[s], s < recipes.size() ? recipes[s] : 0) << "recipe slot " << s;
}

TEST_F(NewGame, CarriedGoodsShelfAndStove) {
  dirty();
  game_->setPlayerData(1);
  const Item& it = item();
  // Type and weight are parallel lists, so slot 0 of foodWeight belongs to the cracker in slot 0
  // of foodType.
  EXPECT_EQ(it.foodType, (Item::Slots{ITEMCRACKER}));
  EXPECT_EQ(it.foodWeight, (Item::Slots{768}));
  EXPECT_EQ(it.consumeType, (Item::Slots{ITEMSOAP}));
  EXPECT_EQ(it.consumeWeight, (Item::Slots{120}));
  EXPECT_EQ(it.equipType, (Item::Slots{ITEMPHONE}));
  EXPECT_EQ(it.equipWeight, (Item::Slots{100}));
  for (const auto* list : {&it.storeType, &it.storeWeight, &it.cartType, &it.cartWeight})
    EXPECT_EQ(*list, Item::Slots{});
  EXPECT_EQ(it.storePrice, Item::MoneySlots{});
  EXPECT_EQ(it.cartPrice, Item::MoneySlots{});
  EXPECT_EQ(it.stoveType, Item::Stove{});
  EXPECT_EQ(it.stoveWeight, Item::Stove{});
}

TEST_F(NewGame, TenFridgesPlacedAndAllEmpty) {
  dirty();
  game_->setPlayerData(1);
  const Item& it = item();
  struct Fridge {
    int building, y, x;
  };
  // The position in this table is the fridge's index. BFLATOLDB has two fridges, at rows 11 and
  // 20, so the building alone does not identify one.
  const std::vector<Fridge> placed = {{BFLATOLDA, 11, 6},  {BAPARTMENT, 11, 6}, {BCONDOMINIUM, 11, 6},
                                      {BTOWNHOUSEA, 3, 6}, {BFLATOLDB, 11, 53}, {BADAGENCY, 18, 12},
                                      {BLAWFIRM, 18, 42},  {BMODELAGENCY, 10, 9}, {BFASHIONFIRM, 9, 39},
                                      {BFLATOLDB, 20, 53}};
  for (std::size_t r = 0; r < Item::kFridges; ++r) {
    // Past the ten placed fridges, building and tile must be back to zero, which dirty() had
    // overwritten.
    const Fridge want = r < placed.size() ? placed[r] : Fridge{0, 0, 0};
    EXPECT_EQ(it.stashBuilding[r], want.building) << "fridge " << r;
    EXPECT_EQ(it.stashTileY[r], want.y) << "fridge " << r;
    EXPECT_EQ(it.stashTileX[r], want.x) << "fridge " << r;
  }
  // Each list has one entry per fridge, so the contents of fridge r are spread over index r of
  // these twenty lists.
  for (const auto* slot : {&it.stash1Type, &it.stash1Weight, &it.stash2Type, &it.stash2Weight, &it.stash3Type,
                           &it.stash3Weight, &it.stash4Type, &it.stash4Weight, &it.stash5Type, &it.stash5Weight,
                           &it.stash6Type, &it.stash6Weight, &it.stash7Type, &it.stash7Weight, &it.stash8Type,
                           &it.stash8Weight, &it.stash9Type, &it.stash9Weight, &it.stash10Type, &it.stash10Weight})
    EXPECT_EQ(*slot, Item::Fridges{});
}

TEST_F(NewGame, TrashBinsArePlacedAndFilled) {
  dirty();
  game_->setPlayerData(1);
  const Item& it = item();
  // Listed by bin index, so adding or moving a bin shifts the expected building of those after it.
  const std::vector<int> bins = {
      BFASTFOODSTAR, BBOUTIQUE,     BSHOESHOP,       BCLOTHSHOP,   BJEWELLERY,   BCOSMETIC,     BBISTRO,
      BCINEMA,       BTHEATRE,      BHYPERMARKET,    BFLATOLDA,    BFLATOLDB,    BFASTFOODOLD,  BCAKESHOP,
      BDINER,        B24HOURSHOP,   BBARBERSHOP,     BPAWNSHOP,    BCARSHOP,     BMOTORSHOP,    BWORKSHOP,
      BFLATCOVE,     BDANCECLUB,    BBAR,            BSPA,         BYOGACLUB,    BGYMCLUB,      BMARTIALCLUB,
      BCLINIC,       BPHARMACY,     BBUSINESSSCHOOL, BLAWSCHOOL,   BARTSCHOOL,   BTECHSCHOOL,   BFASTFOODPARK,
      BBOOKSHOP,     BINTERNETCAFE, BCOMPUTERSHOP,   BAPARTMENT,   BCONDOMINIUM, BADAGENCY,     BLAWFIRM,
      BNEWSPAPER,    BMODELAGENCY,  BFASHIONFIRM,    BBANK,        BMUTUALFIRM,  BFASTFOODMETRO, BSUSHI,
      BCITYHALL,     UMUSEUM,       BCHURCH,         BBAKERY};
  ASSERT_EQ(bins.size(), 53u);
  // The find is rolled, so any of the six scrap kinds is accepted here. The shares for each kind
  // of building are measured in NewGameRefillTest.cpp.
  const std::set<int> scrap = {ITEMNEWSPAPER, ITEMMAGAZINE,    ITEMALUSCRAP,
                               ITEMGLASSSCRAP, ITEMFABRICSCRAP, ITEMMETALSCRAP};
  for (std::size_t b = 0; b < Item::kTrashBins; ++b) {
    if (b < bins.size()) {
      EXPECT_EQ(it.trashBuilding[b], bins[b]) << "bin " << b;
      EXPECT_TRUE(scrap.count(it.trashType[b])) << "bin " << b << " holds " << it.trashType[b];
    } else {
      EXPECT_EQ(it.trashBuilding[b], 0) << "bin " << b;
      // The refill leaves a bin with building 0 as it was, so setPlayerData has to clear the type
      // itself; otherwise the 31337 from dirty() would remain in the last seven bins.
      EXPECT_EQ(it.trashType[b], 0) << "spare bin " << b << " must stay empty";
    }
  }
}

TEST_F(NewGame, ForageSpotsArePlacedAndAllTenFilled) {
  dirty();
  game_->setPlayerData(1);
  const Item& it = item();
  EXPECT_EQ(it.mushroomSector,
            (Item::Spots{SVPARK, SVPARK, SVPARK, SVFOREST, SVFOREST, SVFOREST, SVFOREST, BFLATCOVE}));
  // Rows and columns pair up by index with the areas above: spot 0 is at row 2, column 35 of
  // SVPARK. Eight spots are placed and the last two stay zero.
  EXPECT_EQ(it.mushroomY, (Item::Spots{2, 9, 16, 4, 13, 22, 23, 5}));
  EXPECT_EQ(it.mushroomX, (Item::Spots{35, 4, 10, 10, 17, 17, 9, 11}));
  // Goes over all ten spots, not just the eight placed: unlike a spare trash bin, a spot with area
  // 0 still gets a find.
  for (std::size_t m = 0; m < Item::kForageSpots; ++m) {
    const int find = it.mushroomType[m];
    // The park and forest spots never grow crimson; the cove flats' tray and
    // the two spare spots (area 0) never grow lingzhi.
    if (m < 7)
      EXPECT_TRUE(find == ITEMRAWLINGZHI || find == ITEMRAWOYSTER || find == ITEMRAWBEETLE) << m << ": " << find;
    else
      EXPECT_TRUE(find == ITEMRAWCRIMSON || find == ITEMRAWOYSTER || find == ITEMRAWBEETLE) << m << ": " << find;
  }
}

TEST_F(NewGame, EveryFieldIsRebuiltWhateverAnEarlierGameLeft) {
  // A first game from fresh records, then one over records where every field
  // holds something else; with the same rolls both must match field by field.
  const Player characterScreen = player();
  // The same seed has to be set again right before the second call. The first call uses up rolls,
  // and without the reseed the trash and forage finds could differ for no fault of the reset.
  runtime_->random.reseed(99);
  game_->setPlayerData(1);
  // Copies are needed, because player() and item() refer to the live records that dirty() and the
  // second call overwrite.
  const Player fresh = player();
  const Item freshItem = item();

  dirty();
  runtime_->random.reseed(99);
  game_->setPlayerData(1);
  expectSameFields(fresh, player(), playerFields());
  expectSameFields(freshItem, item(), itemFields());
  // Compared with the copy taken before the first game, since a name lost in both games would
  // still match between them.
  EXPECT_EQ(player().playerName, characterScreen.playerName);
}

TEST_F(NewGame, ArraysHaveTheirLengths) {
  game_->setPlayerData(1);
  // Looked up by field name, so the test also fails when a field is missing from its table.
  const std::vector<std::pair<const char*, std::size_t>> lengths = {
      {"jobSchedule", 5},  {"jobPerformance", 5}, {"moneyType", 10},     {"scrapWeight", 10},
      {"NPCID", 30},       {"NPCQuest", 30},      {"documentID", 10},    {"recipeKnown", 75}};
  for (const auto& [name, length] : lengths) {
    const auto* field = findField(playerFields(), name);
    // Has to stop the test, because the next line dereferences the result.
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(valuesOf(field->cref(player())).size(), length) << name;
  }
  const std::vector<std::pair<const char*, std::size_t>> itemLengths = {
      {"foodType", 10},      {"cartPrice", 10},     {"stoveType", 5},      {"stashBuilding", 20},
      {"stash10Weight", 20}, {"trashBuilding", 60}, {"trashType", 60},     {"mushroomType", 10}};
  for (const auto& [name, length] : itemLengths) {
    const auto* field = findField(itemFields(), name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(valuesOf(field->cref(item())).size(), length) << name;
  }
}

// setPlayerData must refill the two records in place. Replacing them would leave pointers and
// references taken earlier, such as those from player() and item(), dangling.
TEST_F(NewGame, RecordsStayTheSameObjects) {
  const Player* player = game_->myPlayer.get();
  const Item* goods = game_->myItem.get();
  game_->setPlayerData(1);
  EXPECT_EQ(game_->myPlayer.get(), player);
  EXPECT_EQ(game_->myItem.get(), goods);
}

}  // namespace
}  // namespace sv

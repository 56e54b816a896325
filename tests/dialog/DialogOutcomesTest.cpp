// What the close of a talk does, by speaker, code and place: a table of
// named cases, each from a state to the changes, the screen that follows and
// the code left in the hook.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "world/TileMap.h"

namespace sv::dialog_test {
namespace {

// Checks what a finished talk changes by calling the game's outcome step directly, with no dialog
// panel opened. The fixture adds the item and immersion lists to the running game. close() then
// sets the three inputs, speaker, place and code, and applies the outcome. The tests read the
// results from the player, the item store, the map and the game's panel state. They all work on
// one live game per test, so a loop over several cases has to put back whatever the previous case
// touched.
class DialogOutcomesTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The base SetUp must run first, because it copies the shipped xml files into the test's
    // assets folder, where asset() looks for them.
    game_->parseDataList(asset("Item.xml"), game_->itemXML, game_->totalItem, "xml/Item.xml");
    game_->parseDataList(asset("Immersion.xml"), game_->immersionList, game_->totalImmersion, "xml/Immersion.xml");
  }
  // Reads the whole file into a string. A file that can't be opened gives an empty string, not an
  // error.
  std::string asset(const char* name) {
    std::ifstream in(dir_ / "assets" / "xml" / name);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 public:
  // game() and price() are public because the table's lambdas reach them through a plain
  // DialogOutcomesTest reference. A TEST_F body is a derived class, and C++ does not let it use
  // protected members through a reference to its base.
  SVGainwright& game() { return *game_; }
  // The query leaves its answer in the game's shared field k, so k has to be read before another
  // query overwrites it.
  std::int64_t price(int item) {
    game_->queryItemPrice(item);
    return game_->k;
  }

 protected:
  // Minutes since midnight, without the day. A difference of two readings is right only while the
  // clock stays within one day.
  int clockMinutes() { return player().hour * 60 + player().minute; }
  Item& item() { return *game_->myItem; }
  // Changes the building field without entering the place, so the loaded map stays the one SetUp
  // entered. The code goes in last but could go in any order, as nothing acts on these fields
  // before applyDialogOutcome.
  void close(int speaker, int place, int code) {
    game_->NPCIDDialog = speaker;
    player().building = place;
    player().dialogHook = code;
    game_->applyDialogOutcome();
  }
  // Character ids count from 1 and the per-character arrays from 0, so id 1 uses slot 0.
  static std::size_t who(int c) { return static_cast<std::size_t>(c - 1); }
};

// One row of the table. given prepares a fresh player and item store, and then checks them after
// the close; either may be null. codeLeft is the dialogHook expected afterwards: 0 when the
// outcome used the code up, the same code when it stays.
struct Case {
  const char* name;
  int speaker, place, code;
  std::function<void(DialogOutcomesTest&, Player&, Item&)> given;
  std::function<void(DialogOutcomesTest&, Player&, Item&)> then;
  int codeLeft;
};

TEST_F(DialogOutcomesTest, EachSpeakersCodeMakesItsChanges) {
  const std::vector<Case> cases = {
      {"Sarah's cookies take flour slot by slot and cost an hour", NPCSARAH, BAPARTMENT, 111,
       [](auto&, Player&, Item& it) {
         // The recipe takes 1000 of flour across slots: the 600 here go first and empty the slot,
         // then 400 of the 900 in slot 5, leaving 500. The 400 of egg are used up exactly.
         it.foodType[2] = ITEMFLOUR, it.foodWeight[2] = 600;
         it.foodType[5] = ITEMFLOUR, it.foodWeight[5] = 900;
         it.foodType[6] = ITEMCHICKENEGG, it.foodWeight[6] = 400;
       },
       [](auto&, Player& p, Item& it) {
         EXPECT_EQ(it.foodType[2], 0);
         EXPECT_EQ(it.foodWeight[5], 500);
         EXPECT_EQ(it.foodType[6], 0);
         bool cookies = false;
         // The slot the cookies land in is left open; one stack of exactly 800 among the first ten
         // is enough.
         for (std::size_t s = 0; s < 10; ++s) cookies |= it.foodType[s] == ITEMCOOKIES && it.foodWeight[s] == 800;
         EXPECT_TRUE(cookies);
         EXPECT_EQ(p.NPCAction[who(NPCSARAH)], 1);
       },
       0},
      {"Sarah's big order takes the goods and moves her story only", NPCSARAH, BAPARTMENT, 113,
       [](auto&, Player& p, Item& it) {
         p.NPCQuest[who(NPCSARAH)] = 3;
         it.foodType[0] = ITEMFLOUR, it.foodWeight[0] = 40000;
         it.foodType[1] = ITEMBUTTER, it.foodWeight[1] = 16800;
       },
       [](auto&, Player& p, Item& it) {
         // 35000 of the 40000 flour is taken, while the butter matches the order exactly, so its
         // slot is cleared.
         EXPECT_EQ(it.foodWeight[0], 5000);
         EXPECT_EQ(it.foodType[1], 0);
         EXPECT_EQ(p.NPCQuest[who(NPCSARAH)], 4);
         EXPECT_EQ(p.NPCAction[who(NPCSARAH)], 0);
       },
       0},
      {"Sarah at the city hall gives a bag of cookies", NPCSARAH, BCITYHALL, 114, nullptr,
       [](auto&, Player&, Item& it) { EXPECT_EQ(it.foodWeight[0], 80); }, 0},
      {"Sarah's bake outside her flat waits", NPCSARAH, BCITYHALL, 111, nullptr,
       [](auto&, Player& p, Item&) { EXPECT_EQ(p.NPCAction[who(NPCSARAH)], 0); }, 111},
      {"Cecilia's praise is capped at 1000", NPCCECILIA, SVSTAR, 115,
       [](auto&, Player& p, Item&) { p.morale = 990, p.mind = 60; },
       [](auto&, Player& p, Item&) {
         // The swing is half of mind: 990 + 30 would be 1020. The odd-mind rows below pin the
         // rounding: 500 - 27.5 = 472.5 ends as 472, whereas cutting the fall to 27 first would
         // give 473.
         EXPECT_EQ(p.morale, 1000);
         EXPECT_EQ(p.NPCAction[who(NPCCECILIA)], 1);
       },
       0},
      {"Cecilia's other code changes no morale", NPCCECILIA, SVSTAR, 117,
       [](auto&, Player& p, Item&) { p.morale = 500, p.mind = 60; },
       [](auto&, Player& p, Item&) { EXPECT_EQ(p.morale, 500); }, 0},
      {"Cecilia's scorn at an odd mind cuts the new morale, not the fall", NPCCECILIA, SVSTAR, 116,
       [](auto&, Player& p, Item&) { p.morale = 500, p.mind = 55; },
       [](auto&, Player& p, Item&) { EXPECT_EQ(p.morale, 472) << "500 - 27.5"; }, 0},
      {"Cecilia's praise at an odd mind", NPCCECILIA, SVSTAR, 115,
       [](auto&, Player& p, Item&) { p.morale = 500, p.mind = 55; },
       [](auto&, Player& p, Item&) { EXPECT_EQ(p.morale, 527) << "500 + 27.5"; }, 0},
      {"a ghost story at an odd mind", NPCBRITNEY, SVFOREST, 0,
       [](auto&, Player& p, Item&) { p.morale = 500, p.mind = 33; },
       [](auto&, Player& p, Item&) { EXPECT_EQ(p.morale, 483) << "500 - 16.5"; }, 0},
      {"Britney in the forest floors morale at 0 and leaves the code", NPCBRITNEY, SVFOREST, 117,
       [](auto&, Player& p, Item&) { p.morale = 10, p.mind = 55; },
       [](auto&, Player& p, Item&) {
         // Half of 55 would take 10 down to -17.5, so this reaches the lower limit.
         EXPECT_EQ(p.morale, 0);
         EXPECT_EQ(p.NPCAction[who(NPCBRITNEY)], 1);
       },
       117},
      {"Britney at stage 6 takes every katana in the talk of her scene", NPCBRITNEY, SVPARK, 117,
       [](DialogOutcomesTest& t, Player& p, Item& it) {
         p.NPCQuest[who(NPCBRITNEY)] = 6;
         // Stage 6 alone is not enough: the talk must also have opened at this scene. The next row
         // keeps the stage, changes the opening to 1 and expects the katana to stay.
         t.game().talkOpenedAt = dialog::kBritneyKatanaScene;
         it.equipType[1] = ITEMKATANA, it.equipWeight[1] = 3000;
         it.equipType[4] = ITEMKATANA, it.equipWeight[4] = 900;
       },
       [](auto&, Player& p, Item& it) {
         EXPECT_EQ(p.NPCQuest[who(NPCBRITNEY)], 7);
         // One sum stands in for four checks against zero, which works as long as none of these
         // fields is negative.
         EXPECT_EQ(it.equipType[1] + it.equipType[4] + it.equipWeight[1] + it.equipWeight[4], 0);
       },
       117},
      {"Britney at stage 6 greeted again, or met a second time, leaves the katana", NPCBRITNEY, SVPARK, 0,
       [](DialogOutcomesTest& t, Player& p, Item& it) {
         p.NPCQuest[who(NPCBRITNEY)] = 6;
         t.game().talkOpenedAt = 1;
         it.equipType[1] = ITEMKATANA, it.equipWeight[1] = 3000;
       },
       [](auto&, Player& p, Item& it) {
         EXPECT_EQ(p.NPCQuest[who(NPCBRITNEY)], 6);
         EXPECT_EQ(it.equipType[1], ITEMKATANA);
         EXPECT_EQ(it.equipWeight[1], 3000);
       },
       0},
      {"Britney at stage 8 gives the necklace at four times its price", NPCBRITNEY, SVPARK, 118,
       [](auto&, Player& p, Item&) { p.NPCQuest[who(NPCBRITNEY)] = 8; },
       [](DialogOutcomesTest& t, Player& p, Item&) {
         EXPECT_EQ(p.NPCQuest[who(NPCBRITNEY)], 9);
         EXPECT_EQ(p.jewelType[0], ITEMGOLDNECK);
         EXPECT_EQ(p.jewelValue[0], t.price(ITEMGOLDNECK) * 4);
         EXPECT_EQ(p.jewelWeight[0], 80);
       },
       0},
      {"Madam Zue pays an errand once", NPCMADAMZUE, SVPARK, 0,
       [](auto&, Player& p, Item&) { p.moneyValue[0] = 500, p.social = 3, p.errandHook = 202; },
       [](auto&, Player& p, Item&) {
         EXPECT_EQ(p.moneyValue[0], 10500);
         EXPECT_EQ(p.noticeBoard, 100);
         EXPECT_EQ(p.social, 4);
         // Clearing the errand is what makes the pay happen once; a second close would find no
         // parcel, like the row further down that pays nothing.
         EXPECT_EQ(p.errandHook, 0);
       },
       0},
      {"Madam Zue pays the errand and leaves the partner's call owed", NPCMADAMZUE, SVPARK, 997,
       [](auto&, Player& p, Item&) { p.moneyValue[0] = 500, p.errandHook = 201; },
       [](auto&, Player& p, Item&) {
         // Errand 201 earns the same 10000 as 202 above. The errand has its own field, so spending
         // it leaves the 997 in dialogHook alone.
         EXPECT_EQ(p.moneyValue[0], 10500);
         EXPECT_EQ(p.errandHook, 0);
       },
       997},
      {"Madam Zue without a parcel pays nothing", NPCMADAMZUE, SVPARK, 0,
       [](auto&, Player& p, Item&) { p.moneyValue[0] = 500; },
       [](auto&, Player& p, Item&) {
         EXPECT_EQ(p.moneyValue[0], 500);
         EXPECT_EQ(p.noticeBoard, 0);
       },
       0},
      {"Madam Zue's pay saturates", NPCMADAMZUE, SVPARK, 0,
       [](auto&, Player& p, Item&) { p.moneyValue[0] = INT64_MAX - 5, p.errandHook = 201; },
       [](auto&, Player& p, Item&) { EXPECT_EQ(p.moneyValue[0], INT64_MAX); }, 0},
      {"Ryuku at stage 5 outside month 4 gives four katanas and ends the line", NPCRYUKU, SVPARK, 0,
       [](auto&, Player& p, Item&) { p.NPCQuest[who(NPCBRITNEY)] = 5, p.month = 5; },
       [](DialogOutcomesTest& t, Player& p, Item& it) {
         // The weight arrives in k, as prices do, and is read two lines down with no query in
         // between.
         t.game().queryItemWeight(ITEMKATANA);
         EXPECT_EQ(it.equipType[0], ITEMKATANA);
         EXPECT_EQ(it.equipWeight[0], t.game().k * 4);
         EXPECT_EQ(p.NPCQuest[who(NPCBRITNEY)], 0);
       },
       0},
      {"Madam J's deed talk gives the gold bar and the firm deed", NPCINVESTIGATE, BFLATOLDB, 997,
       [](auto&, Player& p, Item&) { p.moneyType[0] = ITEMCASH, p.moneyType[1] = ITEMBANKACCOUNT; },
       [](DialogOutcomesTest& t, Player& p, Item&) {
         EXPECT_EQ(p.jewelValue[0], t.price(ITEMGOLDBAR) * 8);
         // Cash and the bank account fill the first two money slots, so the deed goes to the
         // third.
         EXPECT_EQ(p.moneyType[2], ITEMGAINWRIGHT);
         EXPECT_EQ(p.moneyValue[2], 100);
       },
       0},
      {"The call elsewhere waits", NPCINVESTIGATE, SVPARK, 997, nullptr,
       [](auto&, Player& p, Item&) { EXPECT_EQ(p.wealthStatus, 0); }, 997},
      {"The first milestone with every vehicle slot taken still counts", NPCINVESTIGATE, SVPARK, 1000,
       [](auto&, Player& p, Item&) { p.vehicleType.fill(7); },
       [](auto&, Player& p, Item&) {
         // The 7s are filler that leaves no room for the deed. The milestone must still count, and
         // no vehicle may be overwritten to make space.
         EXPECT_EQ(p.wealthStatus, 1);
         for (int type : p.vehicleType) EXPECT_EQ(type, 7);
       },
       1000},
      {"The first milestone gives the beach deed", NPCINVESTIGATE, SVPARK, 1000, nullptr,
       [](DialogOutcomesTest& t, Player& p, Item&) {
         EXPECT_EQ(p.vehicleType[0], ITEMBEACHDEED);
         EXPECT_EQ(p.vehicleValue[0], t.price(ITEMBEACHDEED));
       },
       1000},
      {"The third milestone", NPCINVESTIGATE, SVPARK, 1002, nullptr,
       [](auto&, Player& p, Item&) { EXPECT_EQ(p.wealthStatus, 3); }, 1002},
      {"A speaker with no table changes nothing", NPCMARK, SVPARK, 888, nullptr, nullptr, 888},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player() = Player{};
    // A new Player has lost the character ids that the fixture's SetUp filled in, so they are put
    // back for each case.
    for (int n = 0; n < 24; ++n) player().NPCID[static_cast<std::size_t>(n)] = n + 1;
    // Starting at 10:00 keeps the longest cost, an hour, well short of midnight, which
    // clockMinutes() can't cross.
    player().hour = 10, player().energy = 900, player().hunger = 1500, player().hygiene = 900;
    item() = Item{};
    // This lives on the game, not the player, so the resets above miss it; without this line the
    // katana scene would leak into later rows.
    game_->talkOpenedAt = 0;
    if (c.given) c.given(*this, player(), item());
    // Read after given, so that a case which sets the clock itself would not be counted as time
    // spent.
    const int minutes = clockMinutes();
    close(c.speaker, c.place, c.code);
    if (c.then) c.then(*this, player(), item());
    EXPECT_EQ(player().dialogHook, c.codeLeft);
    // The time cost is worked out here and not in the table, so a new row that costs time must
    // also match this condition. Sarah's bake code at the city hall, for example, expects 0
    // minutes, but in her flat 60.
    const bool costs = (c.speaker == NPCSARAH && (c.code == 111 || c.code == 112) && c.place == BAPARTMENT) ||
                       c.speaker == NPCCECILIA || (c.speaker == NPCBRITNEY && c.place == SVFOREST);
    const int expected = !costs ? 0 : c.speaker == NPCSARAH ? 60 : 30;
    EXPECT_EQ(clockMinutes() - minutes, expected);
    if (costs) {
      // Only a drop is checked, not its size.
      EXPECT_LT(player().energy, 900);
    }
  }
}

TEST_F(DialogOutcomesTest, FightersAndMadamJLeaveTheGrid) {
  struct Row {
    const char* name;
    int code, day;
    std::vector<int> gone, stay;
  };
  const std::vector<Row> rows = {
      {"bout won on day 4 removes nobody", 888, 4, {}, {NPCALLI, NPCMASKF, NPCNARAF}},
      {"bout won on day 5 removes the masked fighter", 888, 5, {NPCMASKF}, {NPCALLI, NPCNARAF}},
      {"bout lost on day 5 removes Alli only", 666, 5, {NPCALLI}, {NPCMASKF, NPCNARAF}},
      {"bout lost on day 7 removes Alli and Nara", 666, 7, {NPCALLI, NPCNARAF}, {NPCMASKF}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TileMap& m = map();
    // Slot 0 is the player's own, so the clearing starts at 1. It removes fighters left over from
    // the previous row.
    for (int s = 1; s < TOTALCREATURE; ++s) m.creatureID[s] = 0;
    game_->addNPC(NPCALLI, 3, 3, NORTH);
    game_->addNPC(NPCMASKF, 3, 4, NORTH);
    game_->addNPC(NPCNARAF, 3, 5, NORTH);
    player().day = r.day;
    close(NPCALLI, SVPARK, r.code);
    EXPECT_EQ(player().dialogHook, 0);
    // Searches by id because addNPC chooses the slot.
    auto placed = [&](int id) {
      for (int s = 1; s < TOTALCREATURE; ++s)
        if (m.creatureID[s] == id) return true;
      return false;
    };
    for (int id : r.gone) EXPECT_FALSE(placed(id)) << id;
    for (int id : r.stay) EXPECT_TRUE(placed(id)) << id;
  }
  game_->addNPC(NPCMADAMJ, 6, 6, NORTH);
  close(NPCINVESTIGATE, SVPARK, 1002);
  // The talk's speaker is NPCINVESTIGATE, but the figure that must leave the tile layer is
  // NPCMADAMJ.
  EXPECT_EQ(map().tileMapLayer4[6][6], 0);
}

TEST_F(DialogOutcomesTest, ZachsStallShiftStartsAtOnce) {
  player().noticeBoard = NOTICESTALL;
  // The opposite facing and the hidden button make sure the checks below see a change and not the
  // starting state.
  map().direction[0] = SOUTH;
  DisplayObject* stop = game_->dashboardPanel->findChild("stopButton");
  ASSERT_NE(stop, nullptr);
  stop->visible = false;
  close(NPCZACH, SVPARK, 888);
  EXPECT_EQ(player().dialogHook, 0);
  EXPECT_EQ(game_->activity, ACTPARTTIME);
  EXPECT_EQ(game_->activityTimeSlice, 16);
  EXPECT_EQ(game_->totalTimeSlice, 16);
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_TRUE(stop->visible);

  // Without the stall job the code waits.
  game_->activity = 0;
  // Same speaker, place and code as before; only the notice board differs, so it alone decides
  // whether the shift starts.
  player().noticeBoard = 0;
  close(NPCZACH, SVPARK, 888);
  EXPECT_EQ(player().dialogHook, 888);
  EXPECT_EQ(game_->activity, 0);
}

TEST_F(DialogOutcomesTest, TheShopkeepersOpenTheirShelves) {
  const std::vector<std::pair<int, int>> shops = {{NPCPRENNY, 6}, {NPCRUDOLFO, 7}, {NPCDAMIEN, 3}};
  for (auto [speaker, family] : shops) {
    SCOPED_TRACE(speaker);
    // Cleared so that the previous shop's family can't satisfy this row.
    game_->shelfMode = 0;
    close(speaker, SVPARK, 888);
    EXPECT_EQ(player().dialogHook, 0);
    EXPECT_EQ(game_->shelfMode, family);
    EXPECT_NE(game_->panel, DASHBOARDPANEL);
    // Opening a shelf leaves the dashboard, so the next speaker needs it set back.
    game_->panel = DASHBOARDPANEL;
  }
}

TEST_F(DialogOutcomesTest, AMilestoneShowsItsPanelOverThePlayUntilClosed) {
  close(NPCINVESTIGATE, SVPARK, 1001);
  EXPECT_EQ(player().wealthStatus, 2);
  EXPECT_EQ(player().dialogHook, 1001);
  ASSERT_NE(game_->eventPanel, nullptr);
  // The milestone's panel lies over play without becoming the current panel, unlike a shop's
  // shelf.
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  auto* title = dynamic_cast<TextField*>(game_->eventPanel->findChild("titleText"));
  ASSERT_NE(title, nullptr);
  game_->queryImmersion("w1MT");
  EXPECT_EQ(title->text(), game_->tempString1);
  // Without this, two empty strings would pass the comparison above.
  EXPECT_FALSE(title->text().empty());
  game_->removeEvent(PointerEvent{});
  EXPECT_EQ(game_->eventPanel, nullptr);
  EXPECT_TRUE(game_->myAchievement->a1M);
}

TEST_F(DialogOutcomesTest, TheNightTaxiDropsThePlayerAtTheCoveFree) {
  // The cove needs a map file before the ride, since the trip really loads the area.
  writeArea(SVCOVE, areas_test::plainMap(3));
  player().moneyValue[0] = 5000;
  close(NPCRANDOM, BFLATOLDB, 666);
  EXPECT_EQ(player().dialogHook, 0);
  // The ride takes frames to finish. The limit of 300 makes a ride that never arrives fail at the
  // next check instead of hanging.
  for (int n = 0; n < 300 && player().building != SVCOVE; ++n) runner_->step(1);
  EXPECT_EQ(player().building, SVCOVE);
  runner_->step(200);  // the area's map and sheets arrive
  // Slot 0 is the player, set down at row 26, column 15.
  EXPECT_EQ(map().creatureTileY[0], 26);
  EXPECT_EQ(map().creatureTileX[0], 15);
  EXPECT_EQ(player().moneyValue[0], 5000);
}

}  // namespace
}  // namespace sv::dialog_test

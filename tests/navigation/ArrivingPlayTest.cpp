// Played on the shipped maps, and once by the whole program from a saved game:
// a door or a spot picked on the map screen and walked to, then Enter. The walk
// ends facing what was picked, so the one key goes in through the door or
// starts on the bin, whatever the last step's direction and whatever else
// stands beside the tile.
#include <cstdlib>
#include <sstream>
#include <string>

#include "../support/HeadlessGame.h"
#include "../support/SavedMoment.h"
#include "NavigationFixture.h"
#include "platform/core/Log.h"
#include "platform/store/LocalStore.h"

namespace sv::navigation_test {
namespace {

class Arriving : public NavigationTest {
 protected:
  void play(const std::string& lines) {
    std::istringstream in(lines);
    std::string error;
    ASSERT_TRUE(runner_->runScript(in, &error)) << error;
  }
  // The map by its key, as the player opens it, and its layer slid in.
  void openMapByKey() { play("key End\nwait 30\n"); }
};

struct Door {
  const char* name;
  int district;
  const char* pick;  // layer.clip on the district's map
  int building;
};

// Doorsteps with something else beside them, which the walker used to turn to.
const Door kDoors[] = {
    {"TheDinerWithALitterBinEastOfItsDoorstep", SVOLD, "old.diner", BDINER},
    {"TheTwentyFourHourShopWithALitterBinWestOfIt", SVOLD, "old.twentyFour", B24HOURSHOP},
    {"TheGymWithAStreetLampWestOfIt", SVPARK, "park.gymClub", BGYMCLUB},
};

class ArrivingAtADoor : public Arriving, public ::testing::WithParamInterface<Door> {};

TEST_P(ArrivingAtADoor, EnterGoesInAtOnce) {
  const Door& d = GetParam();
  if (!shipped(d.building)) GTEST_SKIP() << "the building's map is not drawn yet";
  Player& p = player();
  p.day = 2;
  p.hour = 10;
  useArea(d.building);
  arrive(d.district);
  openMapByKey();
  play("click mapPanel." + std::string(d.pick) + "\nwait 2\nclick mapPanel.walkButton\nwait 2\n");
  ASSERT_EQ(game_->panel, DASHBOARDPANEL) << "no walk to " << d.pick;
  ASSERT_TRUE(walkToEnd());
  ASSERT_EQ(py(), game_->sourceY);
  ASSERT_EQ(px(), game_->sourceX);
  EXPECT_EQ(map().direction[0], NORTH) << "the door is above the doorstep";
  play("key Enter\nwait 2\n");
  settle();
  EXPECT_EQ(p.building, d.building) << status();
}

INSTANTIATE_TEST_SUITE_P(Doors, ArrivingAtADoor, ::testing::ValuesIn(kDoors),
                         [](const auto& info) { return std::string(info.param.name); });

// The shoe shop's bin stands west of its spot, a shelf east of it.
TEST_F(Arriving, AtTheShoeShopsBinEnterRummagesAtOnce) {
  if (!shipped(BSHOESHOP)) GTEST_SKIP() << "the shoe shop's map is not drawn yet";
  Item& it = *game_->myItem;
  it.trashBuilding[0] = BSHOESHOP;
  it.trashType[0] = ITEMCASH;
  arrive(BSHOESHOP, SVSTAR);
  openMapByKey();
  play("click mapPanel.trashButton\nwait 2\n");
  ASSERT_EQ(game_->panel, DASHBOARDPANEL) << "no walk to the bin";
  ASSERT_TRUE(walkToEnd());
  ASSERT_EQ(py(), 1);
  ASSERT_EQ(px(), 22);
  EXPECT_EQ(map().direction[0], WEST);
  EXPECT_EQ(status(), uiText("trashUI"));
  play("key Enter\nwait 2\n");
  EXPECT_EQ(game_->activity, ACTRUMMAGETRASH) << status();
}

// The whole program: a game saved, edited to a morning in the Old District one
// tile west of the diner's doorstep, with a litter bin east of it, loaded from
// the menu; the map by its key, the diner picked, Walk There, then Enter.
class ArrivingFromASavedGame : public testing_support::SavedMomentTest<> {};

TEST_F(ArrivingFromASavedGame, OneStepToTheDinerThenEnterGoesIn) {
  ASSERT_NO_FATAL_FAILURE(testing_support::saveReplayedGame(data()));
  {
    StoreFolder folder((dir_ / "data" / "stores").string());
    LocalStore& saved = folder.open("Player");
    for (const auto& [key, value] : {std::pair<const char*, int>{"building", SVOLD},
                                     {"previousBuilding", SVOLD},
                                     {"tileY", 25},
                                     {"tileX", 8},
                                     {"direction", SOUTH},
                                     {"day", 2},
                                     {"hour", 10}})
      saved.setInt(key, value);
    ASSERT_TRUE(saved.flush());
  }
  testing_support::HeadlessGame g(data(), 1);
  testing_support::loadSlotOne(g);
  const auto game = g.game();
  ASSERT_EQ(game->panel, DASHBOARDPANEL);
  ASSERT_EQ(game->myPlayer->building, SVOLD);
  TileMap& m = *game->tileMap;
  ASSERT_EQ(m.creatureTileY[0], 25);
  ASSERT_EQ(m.creatureTileX[0], 8);
  play(g, "key End\nwait 30\nclick mapPanel.old.diner\nwait 2\nclick mapPanel.walkButton\nwait 2");
  ASSERT_EQ(game->panel, DASHBOARDPANEL);
  // The step, and the dashboard's fade-in that comes back with it.
  for (int n = 0; n < 600 && (m.action[0] == ANIMWALK || !game->dashboardWired); ++n) frames(g, 1);
  ASSERT_EQ(m.creatureTileY[0], 25);
  ASSERT_EQ(m.creatureTileX[0], 9);
  EXPECT_EQ(m.direction[0], NORTH);
  play(g, "key Enter\nwait 2");
  for (int n = 0; n < 600 && game->myPlayer->building != BDINER; ++n) frames(g, 1);
  EXPECT_EQ(game->myPlayer->building, BDINER);
  g.runtime->requestQuit();
}

}  // namespace
}  // namespace sv::navigation_test

// Played on the shipped maps: a door or a spot picked on the map screen and
// walked to, then Enter. The walk ends facing what was picked, so the one key
// goes in through the door or starts on the bin, whatever the last step's
// direction and whatever else stands beside the tile.
#include <sstream>
#include <string>

#include "NavigationFixture.h"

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

}  // namespace
}  // namespace sv::navigation_test

// The outcome rows that change place or mode: entering a building within its
// hours, leaving by the exit, the interior doors, and mounting a parked vehicle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../simulation/ActivityFixture.h"
#include "AreaFixture.h"
#include "engine/AreaNames.h"
#include "platform/display/DisplayObject.h"

namespace sv::areas_test {
namespace {

// Checks what happens once a target within reach is acted on: the player changes building, a door
// tile swaps, a vehicle is mounted, a panel opens or an activity starts. The area tests write the
// maps, enter one, place the player, set a target and press through interactNowYes(); map edits
// follow enter(), since they belong to the area just entered. A change of building is checked
// after settle(), while doors and mounts are checked straight after the press. The activity tests
// skip the press and call runActivityOutcome() with the target fields filled in. The two marks sit
// in the corner tile, so reading tileMapLayer1[0][0] tells which map is loaded.
constexpr int kDistrictMark = 1, kBuildingMark = 2;

// The opening hour counts as open and the closing hour as closed: with 10 to 22, hour 10 and hour
// 21 get in, while 22 and 9 are refused. B24HOURSHOP at 3 and UMUSEUM at 23 cover the places that
// have no such limit.
TEST_F(AreaTest, ABuildingIsEnteredAtAnyHourOrWithinItsOpeningHours) {
  struct Case {
    int building, hour;
    bool entered;
  };
  // The boutique keeps 10 to 22, the cake shop 8 to 18; the others never close.
  const Case cases[] = {
      {BBOUTIQUE, 10, true},  {BBOUTIQUE, 21, true},  {BBOUTIQUE, 22, false}, {BBOUTIQUE, 9, false},
      {BCAKESHOP, 18, false}, {B24HOURSHOP, 3, true}, {BFLATOLDA, 3, true},   {UMUSEUM, 23, true},
  };
  writeArea(SVSTAR, plainMap(kDistrictMark));
  for (const Case& c : cases) {
    SCOPED_TRACE(areaConstantName(c.building) + " at " + std::to_string(c.hour));
    writeArea(c.building, plainMap(kBuildingMark));
    player().hour = c.hour;
    enter(SVSTAR);
    // Row 13 is directly below the target on row 12, so the press acts at once instead of starting
    // an approach walk. The same tile serves for every building because target() is handed the
    // building code itself.
    placePlayer(13, 35, NORTH);
    target(c.building, 12, 35);
    const int before = refusals();
    game_->interactNowYes();
    // A refusal must leave the player in the district with the dashboard still up, show the closed
    // message and count as exactly one refusal. The count is compared with the one taken before
    // the press because earlier cases may have added to it.
    if (!c.entered) {
      EXPECT_EQ(player().building, SVSTAR);
      EXPECT_EQ(game_->panel, DASHBOARDPANEL);
      EXPECT_EQ(status(), uiText("buildingClose"));
      EXPECT_EQ(refusals(), before + 1);
      EXPECT_EQ(game_->targetBuilding, c.building);  // its hours stay looked up
      continue;
    }
    // The press takes the panel down first, and the move is complete only after settle(). Checking
    // the building before that call would test a change still in progress.
    EXPECT_EQ(game_->panel, 0);
    settle();
    EXPECT_EQ(player().building, c.building);
    EXPECT_EQ(player().previousBuilding, SVSTAR);
    EXPECT_EQ(map().tileMapLayer1[0][0], kBuildingMark);
    int y = 0, x = 0, facing = 0;
    // The expected tile comes from the same lookup that takes the destination and the place the
    // player came from, so it needs no column in the table. It is asserted because y and x start
    // at 0 and would mean nothing if the lookup failed.
    ASSERT_TRUE(TileMap::arrivalTile(c.building, SVSTAR, "", y, x, facing));
    EXPECT_EQ(py(), y);
    EXPECT_EQ(px(), x);
    EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  }
}

TEST_F(AreaTest, TheExitTileLeadsOutToTheBuildingsDoor) {
  writeArea(SVSTAR, plainMap(kDistrictMark));
  // Builds the interior by hand because the exit needs its own floor tile: 15 at (29, 10), the
  // mark in the corner and 3 elsewhere. The other two layers are empty, so nothing blocks the
  // player at (28, 10).
  writeArea(BBOUTIQUE,
            tmxText([](int r, int c) { return r == 29 && c == 10 ? 15
                                              : r == 0 && c == 0 ? kBuildingMark
                                                                 : 3; },
                    [](int, int) { return 0; }, [](int, int) { return 0; }));
  enter(BBOUTIQUE, SVSTAR, "goInsideBuilding");
  placePlayer(28, 10, SOUTH);
  target(SVSTAR, 29, 10);
  game_->interactNowYes();
  EXPECT_EQ(game_->panel, 0);
  // The direction of the move is recorded at the press, so it is checked before settle(), while
  // the change of area is still pending.
  EXPECT_EQ(game_->tempString5, "goOutsideBuilding");
  settle();
  EXPECT_EQ(player().building, SVSTAR);
  EXPECT_EQ(player().previousBuilding, BBOUTIQUE);
  EXPECT_EQ(py(), 13);  // the tile in front of the boutique's door
  EXPECT_EQ(px(), 35);
  EXPECT_EQ(map().direction[0], SOUTH);
}

// One interior door. openCode is the target code that opens it and openCode + 1 the one that
// closes it; closedWall is its layer 2 tile when shut, and the open tile is that value plus
// TileMap::openDoorOffset.
struct Door {
  int openCode, building, y, x, closedWall;
};
// Other tests pick entries by position, kDoors[0] as the plain door and kDoors[4] as the office
// door, so new rows belong at the end. BFLATOLDB appears twice, with its two doors told apart by
// code and tile.
const Door kDoors[] = {
    {8000, BFLATOLDA, 15, 8, 521},    {8002, BAPARTMENT, 15, 8, 713}, {8004, BCONDOMINIUM, 15, 8, 777},
    {8006, BTOWNHOUSEA, 26, 13, 532}, {8008, BFLATOLDB, 15, 51, 716}, {8010, BFLATOLDB, 19, 51, 780},
};

// Puts the player at a single closed door in a freshly written building. Because standAt() writes
// and enters the area again, a door left open by the previous case does not carry over; a test
// that wants another starting state must change the wall after calling it.
class DoorTest : public AreaTest {
 protected:
  // Inside the door's building, standing below the door and facing it.
  void standAt(const Door& d) {
    writeArea(d.building,
              plainMap(kBuildingMark, [&d](int r, int c) { return r == d.y && c == d.x ? d.closedWall : 0; }));
    enter(d.building, SVOLD, "goInsideBuilding");
    placePlayer(d.y + 1, d.x, NORTH);
  }
  // Returns a reference into the map, so a test can both read the door tile and overwrite it.
  int& wall(const Door& d) { return map().tileMapLayer2[d.y][d.x]; }
};

TEST_F(DoorTest, EachDoorOpensByTwelveAndClosesBack) {
  for (const Door& d : kDoors) {
    SCOPED_TRACE(std::to_string(d.openCode));
    standAt(d);
    // Sounds add up over the loop, so the counts are taken anew for each door and compared as
    // differences.
    const int opened = sound().count("DoorOpenSound"), closed = sound().count("DoorCloseSound");
    target(d.openCode, d.y, d.x);
    game_->interactNowYes();
    EXPECT_EQ(wall(d), d.closedWall + TileMap::openDoorOffset);
    EXPECT_EQ(sound().count("DoorOpenSound"), opened + 1);
    // A changed picture is not enough: the opened tile must also count as walkable. For the first
    // door that is 521 + 12 = 533.
    EXPECT_TRUE(SVGainwright::indoorWalkable(3, wall(d), 0, 0));
    // There is no standAt() in between, so this press acts on the door the first one opened and
    // must bring back the exact closed tile.
    target(d.openCode + 1, d.y, d.x);
    game_->interactNowYes();
    EXPECT_EQ(wall(d), d.closedWall);
    EXPECT_EQ(sound().count("DoorCloseSound"), closed + 1);
  }
}

// An offer can be out of date by the time it is acted on, so the code, the tile and the wall found
// there must agree before anything changes. The player stands at (16, 8), which makes (15, 9) a
// diagonal neighbour: that case is refused for its tile and not for distance.
TEST_F(DoorTest, ADoorIsLeftAloneWhenTheTileDoesNotShowWhatWasOffered) {
  const Door& home = kDoors[0];
  struct Case {
    const char* what;
    int code, y, x, wallBefore;
    bool someoneInTheDoorway;
  };
  const Case cases[] = {
      {"opening an open door", 8000, 15, 8, 533, false},
      {"closing a closed door", 8001, 15, 8, 521, false},
      {"another door's code", 8002, 15, 8, 521, false},
      {"the code on another tile", 8000, 15, 9, 521, false},
      {"closing on someone in the doorway", 8001, 15, 8, 533, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    standAt(home);
    // standAt() leaves the door closed at 521, so the cases that need it open overwrite it with
    // 533 here. Done any earlier, entering the area would undo it.
    wall(home) = c.wallBefore;
    if (c.someoneInTheDoorway) {
      ASSERT_TRUE(map().placeCreature(1, 40, 15, 8, SOUTH, 0));
    }
    target(c.code, c.y, c.x);
    game_->interactNowYes();
    EXPECT_EQ(wall(home), c.wallBefore);
    // Guards the neighbouring tile too: a code acted on at (15, 9) must not write a door picture
    // where there was none.
    EXPECT_EQ(map().tileMapLayer2[15][9], 0);
  }
}

// With dialogHook at 997 the office door starts a conversation instead of opening. The player ends
// on row 12, three above the door's row 15, and the hook keeps its value, so opening the call does
// not by itself count as having had it.
TEST_F(DoorTest, TheOfficeDoorGivesWayToThePartnersCallBeforeTheyHaveMet) {
  const Door& office = kDoors[4];
  standAt(office);
  player().dialogHook = 997;
  target(office.openCode, office.y, office.x);
  game_->interactNowYes();
  EXPECT_EQ(wall(office), office.closedWall);
  // The partner's call opens instead, with the player three rows north, facing it.
  EXPECT_NE(game_->dialogPanel, nullptr);
  EXPECT_EQ(game_->NPCIDDialog, NPCINVESTIGATE);
  EXPECT_EQ(game_->panel, DIALOGPANEL);
  EXPECT_EQ(map().creatureTileY[0], 12);
  EXPECT_EQ(map().creatureTileX[0], 51);
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_EQ(player().dialogHook, 997);
}

// One parked vehicle and the state expected after mounting it. cells and ids run in parallel, and
// tails lists the tiles behind the front one, nearest first: facing east from (10, 20) they are
// (10, 19) and (10, 18). The parked picture may cover fewer tiles than the body does, as with the
// sedan facing south, which has one cell and two tails.
struct Mount {
  const char* what;
  int target, trans, pose;
  std::vector<std::pair<int, int>> cells;  // (y, x) and id of the parked picture, front first
  std::vector<int> ids;
  int facing;
  std::vector<std::pair<int, int>> tails;  // where NPCMIRROR1 (and NPCMIRROR2) stand after
};

TEST_F(AreaTest, MountingAParkedVehicleClearsItsPictureAndTheBodyFollows) {
  writeArea(SVSTAR, plainMap(kDistrictMark));
  const Mount cases[] = {
      {"small car facing east",
       ACTRIDESMALLCAR,
       TRANSSMALLCAR,
       ANIMSMALLCAR,
       {{10, 20}, {10, 19}, {10, 18}},
       {1028, 1026, 1027},
       EAST,
       {{10, 19}, {10, 18}}},
      {"luxury car facing west",
       ACTRIDELUXURYCAR,
       TRANSLUXURYCAR,
       ANIMLUXCAR,
       {{10, 20}, {10, 21}, {10, 22}},
       {1046, 1047, 1048},
       WEST,
       {{10, 21}, {10, 22}}},
      {"scooter facing north", ACTRIDESCOOTER, TRANSSCOOTER, ANIMSCOOTER, {{10, 20}}, {1019}, NORTH, {{11, 20}}},
      {"sedan facing south",
       ACTRIDESEDANCAR,
       TRANSSEDANCAR,
       ANIMSEDANCAR,
       {{10, 20}},
       {1037},
       SOUTH,
       {{9, 20}, {8, 20}}},
  };
  for (const Mount& c : cases) {
    SCOPED_TRACE(c.what);
    Player& p = player();
    p.vehicleUsed = 0;  // on foot again before the area is entered anew
    enter(SVSTAR);
    // All four direction fields get the same value so that the loop need not know which one
    // belongs to the vehicle being mounted.
    p.scooterDirection = p.smallCarDirection = p.sedanCarDirection = p.luxuryCarDirection = c.facing;
    for (std::size_t n = 0; n < c.cells.size(); ++n)
      map().tileMapLayer3[c.cells[n].first][c.cells[n].second] = c.ids[n];
    map().tileMapLayer3[10][23] = 1029;  // another vehicle nearby stays parked
    // Diagonal to the vehicle's front at (10, 20) and clear of the tiles in every case's tails, so
    // the player's old position does not get in the way of the body.
    placePlayer(11, 21, NORTH);
    // A wait is left running on purpose, to show that mounting ends it: the activity must drop to
    // 0 and its frame to -1.
    game_->activity = ACTWAIT;
    game_->activityFrame = 0;
    target(c.target, 10, 20);
    game_->interactNowYes();

    EXPECT_EQ(p.vehicleUsed, c.trans);
    EXPECT_EQ(game_->activity, 0);
    EXPECT_EQ(game_->activityFrame, -1);
    for (auto [y, x] : c.cells) EXPECT_EQ(map().tileMapLayer3[y][x], 0) << y << ", " << x;
    EXPECT_EQ(map().tileMapLayer3[10][23], 1029);
    EXPECT_EQ(py(), 10);
    EXPECT_EQ(px(), 20);
    EXPECT_EQ(map().direction[0], c.facing);
    EXPECT_EQ(map().action[0], c.pose);
    // Layer 4 records who stands where, so the player must appear on the front tile and vanish
    // from (11, 21). A leftover entry would keep an empty tile occupied.
    EXPECT_EQ(map().tileMapLayer4[10][20], TileMap::PLAYERCREATURE);
    EXPECT_EQ(map().tileMapLayer4[11][21], 0);
    const int ids[] = {NPCMIRROR1, NPCMIRROR2};
    for (std::size_t n = 0; n < 2; ++n) {
      // A scooter has one tail, so for it NPCMIRROR1 must be found once and NPCMIRROR2 not at all.
      // The continue below keeps an unexpected second part from reading past the end of tails; the
      // count after the loop still reports it.
      const bool wanted = n < c.tails.size();
      int found = 0;
      for (int s = 1; s < TOTALCREATURE; ++s)
        if (map().creatureID[s] == ids[n]) {
          ++found;
          if (!wanted) continue;
          EXPECT_EQ(std::make_pair(map().creatureTileY[s], map().creatureTileX[s]), c.tails[n]);
          EXPECT_EQ(map().action[s], c.pose);
          EXPECT_EQ(map().direction[s], c.facing);
          EXPECT_EQ(map().tileMapLayer4[c.tails[n].first][c.tails[n].second], ids[n]);
        }
      EXPECT_EQ(found, wanted ? 1 : 0) << ids[n];
    }
    EXPECT_EQ(game_->currentSoundPlaying, c.trans == TRANSSCOOTER ? SOUNDSCOOTER : SOUNDCAR);
    EXPECT_TRUE(game_->dashboardPanel->findChild("stopButton")->visible);
  }
}

// The scooter faces north at (10, 20), so its body would go on (11, 20), where somebody already
// stands. Mounting still succeeds, but the body is left out and the other person keeps the tile.
TEST_F(AreaTest, AVehicleIsMountedWithoutTheBodyWhereSomeoneStandsBehindIt) {
  writeArea(SVSTAR, plainMap(kDistrictMark));
  enter(SVSTAR);
  player().scooterDirection = NORTH;
  map().tileMapLayer3[10][20] = 1019;
  ASSERT_TRUE(map().placeCreature(map().firstFreeSlot(1), 40, 11, 20, NORTH, 0));
  placePlayer(10, 21, WEST);
  target(ACTRIDESCOOTER, 10, 20);
  game_->interactNowYes();
  EXPECT_EQ(player().vehicleUsed, TRANSSCOOTER);
  EXPECT_EQ(map().tileMapLayer4[11][20], 40);
  for (int s = 1; s < TOTALCREATURE; ++s) EXPECT_NE(map().creatureID[s], NPCMIRROR1);
}

// The offered code is checked against the picture on the tile, so a mismatch leaves the player on
// foot, in place, and the other vehicle untouched.
TEST_F(AreaTest, AVehicleThatIsNoLongerThereIsNotMounted) {
  writeArea(SVSTAR, plainMap(kDistrictMark));
  enter(SVSTAR);
  map().tileMapLayer3[10][20] = 1025;  // a small car, not the scooter offered
  placePlayer(11, 20, NORTH);
  target(ACTRIDESCOOTER, 10, 20);
  game_->interactNowYes();
  EXPECT_EQ(player().vehicleUsed, 0);
  EXPECT_EQ(map().tileMapLayer3[10][20], 1025);
  EXPECT_EQ(py(), 11);
}

// Beside the ferry the player is asked whether to leave; from afar they walk up first.
TEST_F(AreaTest, TheFerryAsksBeforeTheCityIsLeft) {
  writeArea(SVPORT, plainMap(5));
  enter(SVPORT);
  // One tile west of the target, so the question comes up directly, with no approach walk to
  // finish first.
  placePlayer(10, 10, EAST);
  map().tileMapLayer3[10][11] = 1202;
  target(ACTLEAVECITY, 10, 11);
  game_->interactNowYes();
  EXPECT_EQ(game_->panel, CONFIRMPANEL);
  EXPECT_NE(game_->confirmPanel, nullptr);
  EXPECT_TRUE(game_->gameRunning);  // nothing ends until the player says yes
}

}  // namespace
}  // namespace sv::areas_test

// ---- The rows that start an activity or open a screen ----

namespace sv::testing_support {
namespace {

class ActivityRowsTest : public ActivityFixture {
 protected:
  // Goes straight to the outcome without the reach test or the approach walk, which is why callers
  // can stand at (20, 20) and act on (10, 10).
  void row(int code, int y, int x) {
    game_->currentTarget = code;
    game_->targetTileY = y;
    game_->targetTileX = x;
    game_->runActivityOutcome();
  }
};

// Each row gives the tile, facing, pose and countdown an activity starts with. Facing depends on
// both activity and seat: seat 949 turns a nap north but a wait south. The position may be offset
// from the target, as with TV at (12, 10), or unrelated to it, as with the diner's counter at (6,
// 35).
TEST_F(ActivityRowsTest, TimedActivitiesPoseThePlayerAndStartTheTicker) {
  struct Case {
    const char* name;
    int code, building, seat;
    int wantY, wantX, wantFacing, wantPose, wantSlices;
    bool stop;
  };
  // The target is (10, 10); the player stands at (20, 20) facing east.
  const std::vector<Case> cases = {
      {"a bed", ACTSLEEP, BFLATOLDA, 0, 10, 10, SOUTH, ANIMSLEEP, 0, true},
      {"a nap on seat 949 faces north", ACTNAP, BFLATOLDA, 949, 10, 10, NORTH, ANIMWAIT, 0, true},
      {"a nap on seat 929 faces south", ACTNAP, BFLATOLDA, 929, 10, 10, SOUTH, ANIMWAIT, 0, true},
      {"a wait on seat 949 faces south", ACTWAIT, BBOUTIQUE, 949, 10, 10, SOUTH, ANIMWAIT, 0, false},
      {"a wait on seat 952 faces north", ACTWAIT, BBOUTIQUE, 952, 10, 10, NORTH, ANIMWAIT, 0, false},
      {"a bench outdoors faces south", ACTWAIT, SVSTAR, 1013, 10, 10, SOUTH, ANIMWAIT, 0, false},
      {"dancing, one row below the dancer", ACTDANCE, BDANCECLUB, 0, 11, 10, NORTH, ANIMDANCE1, 0, true},
      {"TV, two rows below the set", ACTWATCHTV, BFLATOLDA, 0, 12, 10, NORTH, ANIMWAIT, 0, true},
      {"reading, down and right of the desk", ACTREADBOOK, BFLATOLDA, 0, 11, 11, NORTH, ANIMWORK, 0, true},
      {"a mat", ACTEXERCISEFLOOR, BFLATOLDA, 0, 10, 10, SOUTH, ANIMDANCE1, 0, true},
      {"a massage", ACTMASSAGE, BSPA, 0, 10, 10, SOUTH, ANIMMASSAGE, 0, true},
      {"painting does not move", ACTPAINT, BFLATOLDA, 0, 20, 20, EAST, 0, 0, true},
      {"gardening does not move", ACTGARDENING, BFLATOLDA, 0, 20, 20, EAST, 0, 0, true},
      {"the tour counts down four", ACTRENTHOME, BFLATOLDA, 0, 20, 20, EAST, 0, 4, true},
      {"a film counts down six", ACTWATCHMOVIE, BCINEMA, 0, 20, 20, EAST, 0, 6, true},
      {"the diner's part-time counter", ACTPARTTIME, BDINER, 0, 6, 35, NORTH, 0, 16, true},
      {"paying the rent has no stop", ACTPAYRENT, BFLATOLDA, 0, 20, 20, EAST, 0, 0, false},
      {"a shower has no stop", ACTSHOWERBATH, BFLATOLDA, 0, 20, 20, EAST, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_->activity = 0;
    game_->activityFrame = -1;
    game_->activityTimeSlice = game_->totalTimeSlice = 0;
    // A value other than 0, so that the nap's reset of the counter can be seen.
    game_->napCounter = 45;
    stopButton().visible = false;
    // Written even when the seat is 0, so that the seat of the previous case does not linger under
    // the target.
    map().tileMapLayer3[10][10] = c.seat;
    at(c.building, 20, 20, EAST);
    row(c.code, 10, 10);
    EXPECT_EQ(game_->activity, c.code);
    EXPECT_EQ(game_->activityFrame, 0);
    EXPECT_EQ(py(), c.wantY);
    EXPECT_EQ(px(), c.wantX);
    EXPECT_EQ(map().direction[0], c.wantFacing);
    EXPECT_EQ(map().action[0], c.wantPose);
    EXPECT_EQ(map().tileMapLayer4[c.wantY][c.wantX], TileMap::PLAYERCREATURE);
    // The total and the remaining slices start out equal, 6 and 6 for a film, and both are 0 for
    // activities without a countdown.
    EXPECT_EQ(game_->totalTimeSlice, c.wantSlices);
    EXPECT_EQ(game_->activityTimeSlice, c.wantSlices);
    EXPECT_EQ(stopButton().visible, c.stop);
    if (c.code == ACTNAP) {
      EXPECT_EQ(game_->napCounter, 0);
    }
  }
}

// Tries one row that opens a store and one that starts an activity, both while asleep. Watching TV
// would have moved the player to row 12, so staying on row 20 shows that the outcome stopped
// before touching the position.
TEST_F(ActivityRowsTest, NothingStartsOrOpensOverARunningActivity) {
  player().energy = 500;
  start(ACTSLEEP, 0, ANIMSLEEP);
  game_->shelfMode = 0;
  row(ACTBUYFOOD, 10, 10);
  row(ACTWATCHTV, 10, 10);
  EXPECT_EQ(game_->activity, ACTSLEEP);
  EXPECT_EQ(game_->shelfMode, 0);
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_EQ(py(), 20);
}

// Claiming adds 3000 to what is already held, 500 becoming 3500, and clears the promotion so that
// it cannot be claimed twice. The claim uses up the action, so the till does not open on the same
// press.
TEST_F(ActivityRowsTest, TheVoucherOfTheDayIsClaimedAtTheTillInsteadOfOpeningIt) {
  Player& p = player();
  at(BHYPERMARKET, 20, 20, NORTH);
  p.promotion = PROMOHYPERMART;
  p.promoHyperMart = 500;
  game_->shelfMode = 0;
  const int money = sound().count("MoneySound");
  row(ACTBUYTOILET, 19, 20);
  EXPECT_EQ(p.promoHyperMart, 3500);
  EXPECT_EQ(p.promotion, 0);
  EXPECT_EQ(status(), ui("getVouHyper"));
  EXPECT_EQ(game_->shelfMode, 0);  // no store opened
  EXPECT_EQ(sound().count("MoneySound"), money + 1);

  // At a fast-food till the hypermarket's voucher is no claim.
  at(BFASTFOODPARK, 20, 20, NORTH);
  p.promotion = PROMOHYPERMART;
  p.promoSFC = 0;
  game_->claimVoucherOfTheDay();
  EXPECT_EQ(p.promotion, PROMOHYPERMART);
  // The same till with its own promotion: now the claim succeeds, which shows that the one before
  // was turned down for the kind of voucher and not for the place.
  p.promotion = PROMOSFC;
  EXPECT_TRUE(game_->claimVoucherOfTheDay());
  EXPECT_EQ(p.promoSFC, 2000);
  EXPECT_EQ(status(), ui("getVouSFC"));
}

// Opening hours follow the same bounds as for entering: with 9 to 18, hour 7 is too early and 18
// already too late. jobTime is 0 in all the cases, yet Saturday gives the weekend text and not the
// one for finished work, so the weekend takes precedence.
TEST_F(ActivityRowsTest, WorkAndPromotionRefusals) {
  struct Case {
    const char* name;
    int code, day, hour, economy, open, close;
    const char* wantText;  // Job text, or UI text when it starts with '@'
    const char* wantSuffix;
    const char* wantFace;
  };
  const std::vector<Case> cases = {
      {"no work on a Saturday", ACTWORK, 6, 10, 100, 9, 18, "noWorkWeekend", "", "disappointed"},
      {"today's work is done", ACTWORK, 2, 10, 100, 9, 18, "workDone", "", "happy"},
      {"no promotion on a Sunday", ACTASKPROMOTION, 7, 10, 100, 9, 18, "promoWeek", "", "disappointed"},
      {"a frozen economy", ACTASKPROMOTION, 3, 10, 180, 9, 18, "noPromoFroz", "", "disappointed"},
      {"before the office opens", ACTASKPROMOTION, 3, 7, 100, 9, 18, "@buildingC1", " 9:00 am.", "disappointed"},
      {"after it closes", ACTASKPROMOTION, 3, 18, 100, 9, 18, "promoLate", "", "disappointed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes the face left by the previous case, so that the one checked below comes from this
    // refusal.
    closeFace();
    Player& p = player();
    p.day = c.day;
    p.hour = c.hour;
    p.economy = c.economy;
    p.jobTime = 0;
    game_->buildingOpenHour = c.open;
    game_->buildingCloseHour = c.close;
    at(BADAGENCY, 20, 20, NORTH);
    row(c.code, 19, 20);
    const std::string want = c.wantText[0] == '@' ? ui(c.wantText + 1) : job(c.wantText);
    // An empty lookup could match an empty status line and let the case pass without any message,
    // so the text itself is checked first.
    EXPECT_FALSE(want.empty());
    EXPECT_EQ(status(), want + c.wantSuffix);
    EXPECT_EQ(face(), c.wantFace);
    EXPECT_EQ(game_->activity, 0);
  }
}

// The wait differs from the timed activities in that the clock stands still: after ten slices it
// still reads 9:00, or 540 minutes. Exactly one taxi must be on the map, and the path is asserted
// non-null before its tiles are read. The creature scan starts at slot 1 because slot 0 is the
// player.
TEST_F(ActivityRowsTest, ABusStopCallsTheTaxiAndTheWaitPassesNoTime) {
  at(SVSTAR, 13, 30, NORTH);
  row(ACTWAITBUS, 12, 30);
  EXPECT_EQ(game_->activity, ACTWAITBUS);
  EXPECT_EQ(map().action[0], ANIMWAIT);
  EXPECT_EQ(map().direction[0], SOUTH);
  EXPECT_TRUE(stopButton().visible);
  ASSERT_NE(game_->myTaxiPath, nullptr);
  EXPECT_FALSE(game_->myTaxiPath->tileY.empty());
  int taxis = 0;
  for (int s = 1; s < TOTALCREATURE; ++s)
    if (map().creatureID[s] == NPCTAXI1) ++taxis;
  EXPECT_EQ(taxis, 1);
  slices(10);
  EXPECT_EQ(minutes(), 9 * 60);
  // Stopping the wait gets the player up off the bench, to the north in this district.
  game_->stopActivityNow();
  EXPECT_EQ(py(), 11);
  EXPECT_EQ(game_->activity, 0);
}

}  // namespace
}  // namespace sv::testing_support

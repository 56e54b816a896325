// A press on the world: the tile it picks through the camera anchor, the
// cursor placed on it, the walk test, the refusals, and the seated player
// standing up first without ever taking another creature's tile.
#include "WalkFixture.h"

namespace sv::walk_test {
namespace {

// The anchor is set by hand after the player is placed, so the tile arithmetic starts from row 5,
// column 10 wherever the player stands. A press at (x, y) is expected to pick row anchorTileY - 1
// + y / 64 and column anchorTileX + 1 + x / 64, in whole division.
class PointerTest : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    placePlayer(12, 25, NORTH);
    map().anchorTileY = 5;
    map().anchorTileX = 10;
  }
  DisplayObject& cursor() { return game_->dashboardPanel->child("interaction"); }
};

TEST_F(PointerTest, PressPicksTheTileThroughTheAnchorAndPutsTheCursorOnIt) {
  press(600, 400);
  // 400 / 64 is 6 and 600 / 64 is 9, so the row is 4 + 6 = 10 and the column 11 + 9 = 20. The
  // world point keeps the remainders (656 and 1304), while the cursor snaps to the corner of the
  // tile on screen, 9 * 64 and 6 * 64.
  EXPECT_EQ(game_->targetTileY, 10);
  EXPECT_EQ(game_->targetTileX, 20);
  EXPECT_EQ(game_->worldY, 4 * 64 + 400);
  EXPECT_EQ(game_->worldX, 11 * 64 + 600);
  EXPECT_EQ(cursor().x, 576);
  EXPECT_EQ(cursor().y, 384);
  EXPECT_EQ(text("tileYText"), "Y:10");
  EXPECT_EQ(text("tileXText"), "X:20");
  EXPECT_TRUE(game_->pathPossible);
  // Entry 0 of the path is the tile the player stands on, not the first step, so index n is the
  // tile reached after n steps.
  EXPECT_EQ(map().pathWayY[0], 12);
  EXPECT_EQ(map().pathWayX[0], 25);
  EXPECT_FALSE(game_->cursorShown);
}

TEST_F(PointerTest, PressOnTheTopBandDoesNothing) {
  game_->targetTileY = 3;
  game_->targetTileX = 4;
  press(600, 127);
  EXPECT_EQ(game_->targetTileY, 3);
  EXPECT_EQ(game_->targetTileX, 4);
  // One pixel lower is the first row of pixels that counts: 128 / 64 is 2, which gives row 4 + 2 =
  // 6.
  press(600, 128);
  EXPECT_EQ(game_->targetTileY, 6);
  EXPECT_EQ(game_->targetTileX, 20);
}

TEST_F(PointerTest, PressBeyondTheGridKeepsTheOldTarget) {
  press(600, 400);
  // With this anchor each press leaves the grid on one axis only. The first picks row 24 + 4 = 28
  // but column 51 + 15 = 66; the second picks column 51 + 4 = 55 but row 24 + 10 = 34.
  map().anchorTileX = 50;
  map().anchorTileY = 25;
  press(1000, 300);  // past the last column
  EXPECT_EQ(game_->targetTileY, 10);
  EXPECT_EQ(game_->targetTileX, 20);
  EXPECT_EQ(cursor().x, 576);
  EXPECT_EQ(cursor().y, 384);
  press(300, 700);  // past the last row
  EXPECT_EQ(game_->targetTileY, 10);
  EXPECT_EQ(game_->targetTileX, 20);
}

struct FloorCase {
  int building, floor;
  bool searched;
};

// The same floor number can be refused in one area and searched in another, as 140 is here, so the
// area belongs to each case.
TEST_F(PointerTest, BlockedStreetFloorsAreRefusedWithoutASearch) {
  const FloorCase cases[] = {{SVPORT, 129, false}, {SVPORT, 135, false}, {SVPORT, 140, false},     {SVPORT, 2, false},
                             {SVPORT, 145, false}, {SVPORT, 141, true},  {BBEACHRESORT, 140, true}};
  for (const FloorCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.building << " floor " << c.floor);
    player().building = c.building;
    map().tileMapLayer1[10][20] = c.floor;
    map().tileMapPath[0][0] = 77;  // the search writes every cell
    // Starts true so that a refusal has to clear it; a value left over from the case before would
    // prove nothing.
    game_->pathPossible = true;
    game_->setDefaultCursor();  // else the press lands on the cursor left on that tile
    press(600, 400);
    EXPECT_EQ(map().tileMapPath[0][0] != 77, c.searched);
    EXPECT_EQ(game_->pathPossible, c.searched);
  }
}

TEST_F(PointerTest, PressWhileWalkingLeavesTheWalkAlone) {
  walkTo(12, 28);
  frames(2);
  // Both marks would change if the press started a new search: the flag could be reset and the 77
  // overwritten.
  game_->pathPossible = true;
  map().tileMapPath[0][0] = 77;
  press(600, 400);
  EXPECT_TRUE(game_->pathPossible);
  EXPECT_EQ(map().tileMapPath[0][0], 77);
  // The walk from column 25 to 28 has its last tile at index 3, so the old path is still whole.
  EXPECT_EQ(map().pathWayX[3], 28);
  walkToEnd();
  EXPECT_EQ(px(), 28);
}

TEST_F(PointerTest, PressDuringAnActivityShowsTheStopHintAndPicksNothing) {
  game_->activity = ACTWAIT;
  press(600, 400);
  EXPECT_EQ(game_->targetTileY, 0);
  EXPECT_EQ(text("statusText"), uiText("stopPCUI"));
  press(1190 + 32, 300 + 32);  // the stop button
  EXPECT_EQ(game_->activity, 0);
}

TEST_F(PointerTest, PressWhileRidingPicksNoTile) {
  player().vehicleUsed = TRANSSCOOTER;
  press(600, 400);
  EXPECT_EQ(game_->targetTileY, 0);
  EXPECT_EQ(game_->targetTileX, 0);
}

TEST_F(PointerTest, RidingThePadDrivesAndStopParksBetweenTiles) {
  // The first stop comes while a step is under way and must leave the rider mounted. Only once the
  // step has landed does the second stop park the scooter.
  player().vehicleUsed = TRANSSCOOTER;
  player().scooterFuel = SCOOTERMAXFUEL;
  map().action[0] = ANIMSCOOTER;
  game_->successiveMove = true;
  press(kPadX + 32, kPadY - 32);  // topButton
  EXPECT_EQ(map().action[0], ANIMMOVE);
  EXPECT_EQ(map().direction[0], NORTH);
  EXPECT_FALSE(game_->successiveMove);
  press(1190 + 32, 300 + 32);  // stop, in the middle of the tile
  EXPECT_EQ(player().vehicleUsed, TRANSSCOOTER);
  // The bound of 40 frames keeps a step that never ends from hanging the test; the assertion after
  // the loop then reports it.
  for (int n = 0; n < 40 && map().action[0] == ANIMMOVE; ++n) frames(1);
  ASSERT_NE(map().action[0], ANIMMOVE);
  press(1190 + 32, 300 + 32);
  EXPECT_EQ(player().vehicleUsed, 0);
}

TEST_F(PointerTest, OtherScreensIgnorePresses) {
  game_->panel = MAINMENUPANEL;
  press(600, 400);
  EXPECT_EQ(game_->targetTileY, 0);
  game_->panel = WORKPANEL;
  game_->workScheduleShown = true;
  press(600, 400);
  EXPECT_EQ(game_->targetTileY, 0);
}

// The seat is in column 25 at row y. The text in what becomes the test's name, so it may hold only
// letters, digits and underscores.
struct StandCase {
  const char* what;
  int y, facing;
  bool personBeyond;
  int rowAfter, colAfter;
};

class StandUpTest : public PointerTest, public ::testing::WithParamInterface<StandCase> {};

TEST_P(StandUpTest, SeatedPlayerRisesTowardTheFacingWhenThatTileIsFreeElseBesideTheSeat) {
  const StandCase& c = GetParam();
  map().tileMapLayer4 = {};
  placePlayer(c.y, 25, c.facing);
  map().action[0] = ANIMWAIT;
  // Only the north and south cases use this tile. For a sideways facing it is computed but no
  // person is put there.
  const int beyond = c.facing == NORTH ? c.y - 1 : c.y + 1;
  if (c.personBeyond) placePerson(5, beyond, 25);
  press(600, 400);
  EXPECT_EQ(map().action[0], 0);
  EXPECT_EQ(py(), c.rowAfter);
  EXPECT_EQ(px(), c.colAfter);
  EXPECT_EQ(map().direction[0], c.facing);
  EXPECT_EQ(map().tileMapLayer4[c.rowAfter][c.colAfter], TileMap::PLAYERCREATURE);
  // The sideways case rises on the seat's own tile, which must stay marked as the player's; in the
  // others the seat's tile must be given up.
  if (c.rowAfter != c.y || c.colAfter != 25) {
    EXPECT_EQ(map().tileMapLayer4[c.y][25], 0);
  }
  if (c.personBeyond) {
    EXPECT_EQ(map().tileMapLayer4[beyond][25], 40);
  }
  // No clamping at the edges: for topEdge the anchor row becomes -5, and the press then picks row
  // -6 + 6 = 0, the player's own row.
  EXPECT_EQ(map().anchorTileY, c.rowAfter - 5);
  EXPECT_EQ(map().anchorTileX, c.colAfter - 10);
  // The press is read through the re-centred camera.
  EXPECT_EQ(game_->targetTileY, (map().anchorTileY - 1) + 400 / 64);
}

// Off the grid or someone in front: up beside the seat, on its west.
INSTANTIATE_TEST_SUITE_P(Seats, StandUpTest,
                         ::testing::Values(StandCase{"north", 12, NORTH, false, 11, 25},
                                           StandCase{"south", 12, SOUTH, false, 13, 25},
                                           StandCase{"sideways", 12, EAST, false, 12, 25},
                                           StandCase{"topEdge", 0, NORTH, false, 0, 24},
                                           StandCase{"bottomEdge", 29, SOUTH, false, 29, 24},
                                           StandCase{"someoneThere", 12, SOUTH, true, 12, 24}),
                         [](const auto& info) { return std::string(info.param.what); });

// The whole pointer walk: a press picks the ground, a press on the cursor
// walks there; and the help's page on walking says so.
TEST_F(PointerTest, PickThenPressTheCursorWalksThere) {
  press(600, 400);
  ASSERT_TRUE(game_->pathPossible);
  ASSERT_EQ(game_->currentTarget, 0);
  EXPECT_FALSE(walking()) << "the first press only places the cursor";
  EXPECT_EQ(py(), 12);
  EXPECT_EQ(px(), 25);
  std::ifstream in(std::string(SOLVANE_ASSETS) + "/xml/Journal.xml");
  std::stringstream journal;
  journal << in.rdbuf();
  game_->parseDataList(journal.str(), game_->journalList, game_->totalJournal, "Journal.xml");
  // Emptied first, since queryJournal leaves its text here and the checks must not read an older
  // one.
  game_->tempString1.clear();
  game_->queryJournal("hP1Desc1", 0);
  const std::string help = game_->tempString1;
  EXPECT_NE(help.find("click the cursor to walk"), std::string::npos) << help;
  EXPECT_EQ(help.find("and you walk there"), std::string::npos) << help;
  // Aims at the middle of the 64-pixel cursor. This second press starts the walk, and the cursor
  // leaves the map for x 1190.
  press(cursor().x + 32, cursor().y + 32);
  EXPECT_TRUE(walking());
  EXPECT_EQ(cursor().x, 1190);
  walkToEnd();
  EXPECT_EQ(py(), 10);
  EXPECT_EQ(px(), 20);
}

}  // namespace
}  // namespace sv::walk_test

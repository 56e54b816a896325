// The on-foot finders: bare ground in every state, the obstacle answer, the
// tile in front of the player, and the marker that follows the target.
#include <ostream>
#include <string>
#include <vector>

#include "CursorFixture.h"

namespace sv::cursor_test {
namespace {

// Sets up a player, a target tile and some leftover state, runs a finder, and reads back the
// target, the status line, the icon, the marker and the activity. The bare-ground tests aim the
// finders directly, while the front-tile tests go through showContextPlayer, which picks the
// target from the player's position and facing. Leftovers such as ACTWAIT are planted first, so
// that a finder which changes nothing fails. The fixture supplies open floor, a player at (10, 10)
// facing north and an icon in a known old colour.
struct GroundCase {
  const char* name;
  int bleeding;
  int sickness;
  bool walking;
  bool pathPossible;
  int vehicleUsed;
  bool pointerPick;
  const char* textID;
  const char* icon;  // "" left as it was
  int refusals;      // refusal voices played
};
// Makes GoogleTest print the case name in failures instead of the raw bytes of the struct.
void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

// The rows spell out an order of precedence: bleeding beats sickness, sickness beats a walk in
// progress, and that beats the path result. BleedingOutranksFlu sets the first three at once and
// still expects "bleedUI". With no path, a vehicle gives "vecDPad" even for a pointer pick; on
// foot the pointer gets a spoken refusal and the keys a silent hint.
const std::vector<GroundCase> kGroundCases = {
    {"Bleeding", 30, SICKNONE, false, true, 0, true, "bleedUI", "", 0},
    {"BleedingOutranksFlu", 30, SICKFLU, true, true, 0, true, "bleedUI", "", 0},
    {"Sick", 0, SICKFLU, true, true, 0, true, "sickUI", "", 0},
    {"WalkInProgress", 0, SICKNONE, true, true, 0, true, "cancelWalk", "pObstacle", 0},
    {"PathFound", 0, SICKNONE, false, true, 0, true, "wPCUI", "pWalk", 0},
    {"PathFoundAtTheWheel", 0, SICKNONE, false, true, TRANSSEDANCAR, false, "wPCUI", "pWalk", 0},
    {"NoPathAtTheWheel", 0, SICKNONE, false, false, TRANSSCOOTER, true, "vecDPad", "pObstacle", 0},
    {"PointerPickNoPath", 0, SICKNONE, false, false, 0, true, "cantWalk", "pObstacle", 1},
    {"KeyPickNoPath", 0, SICKNONE, false, false, 0, false, "nothingPCUI", "pObstacle", 0},
};

class BareGround : public CursorTest, public ::testing::WithParamInterface<std::tuple<GroundCase, bool>> {};

TEST_P(BareGround, NamesTheGroundAndEndsTheActivity) {
  const auto& [c, outdoors] = GetParam();
  Player& p = player();
  // The outdoor and indoor finders must give the same answers, so only the place and the finder
  // called differ.
  p.building = outdoors ? SVPORT : BFASTFOODSTAR;
  p.bleeding = c.bleeding;
  p.sickness = c.sickness;
  p.vehicleUsed = c.vehicleUsed;
  p.alertInteractionY = 4;
  p.alertInteractionX = 5;
  // Slot 0 of the creature arrays is the player.
  map().action[0] = c.walking ? ANIMWALK : 0;
  game_->activity = ACTWATCHTV;
  game_->activityFrame = 0;
  game_->currentTarget = ACTWAIT;
  game_->pathPossible = c.pathPossible;
  // The finder tells a pointer pick from a key pick by whether the cursor is shown.
  game_->cursorShown = c.pointerPick;
  // Open floor in the fixture and away from the player, so nothing but the case's own state can
  // affect the answer.
  game_->targetTileY = 12;
  game_->targetTileX = 30;

  if (outdoors)
    game_->findOutdoorCursor();
  else
    game_->findIndoorCursor();

  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), uiText(c.textID));
  expectIcon(c.icon);
  EXPECT_EQ(refusals(), c.refusals);
  EXPECT_EQ(game_->activity, 0);
  // An ended activity has frame -1, not 0, which is why frame 0 was set above.
  EXPECT_EQ(game_->activityFrame, -1);
  EXPECT_EQ(p.alertInteractionY, -1);
  EXPECT_EQ(p.alertInteractionX, -1);
  // The finder decides; it moves no one.
  EXPECT_EQ(map().creatureTileY[0], 10);
  EXPECT_EQ(map().creatureTileX[0], 10);
}

// Nine cases with two places each make 18 tests.
INSTANTIATE_TEST_SUITE_P(States, BareGround, ::testing::Combine(::testing::ValuesIn(kGroundCases), ::testing::Bool()),
                         [](const auto& info) {
                           // Test names must be unique within the suite, so the place is appended,
                           // as in "PathFoundOutdoors" and "PathFoundIndoors".
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Outdoors" : "Indoors");
                         });

TEST_F(CursorTest, BareGroundStopsTheLoopOnlyWithSoundOn) {
  for (const bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    game_->myProfile.soundOn = soundOn;
    game_->tvChannel = runtime_->sound().loop("TVSound");
    game_->currentSoundPlaying = SOUNDTV;
    game_->activity = ACTWATCHTV;
    game_->activityFrame = 0;
    game_->targetTileY = 12;
    game_->targetTileX = 30;
    game_->findOutdoorCursor();
    // With sound off the finder leaves both the loop and its record alone, though the activity
    // itself ends in either case.
    EXPECT_EQ(game_->currentSoundPlaying, soundOn ? 0 : SOUNDTV);
    EXPECT_EQ(game_->tvChannel.playing(), !soundOn);
    EXPECT_EQ(game_->activity, 0);
    // The sound-off pass leaves the loop playing, so it is stopped by hand.
    game_->tvChannel.stop();
  }
}

// The counterpart of the test above: sound is on here too, but with no activity to end, the finder
// must not touch a loop that belongs to the surroundings.
TEST_F(CursorTest, BareGroundWithoutActivityLeavesTheAmbienceLoop) {
  game_->cityAmbience1Channel = runtime_->sound().loop("CityAmbience1Loop");
  game_->currentSoundPlaying = SOUNDCITYAMBIENCE1;
  game_->activity = 0;
  game_->targetTileY = 12;
  game_->targetTileX = 30;
  game_->findOutdoorCursor();
  EXPECT_EQ(game_->currentSoundPlaying, SOUNDCITYAMBIENCE1);
  EXPECT_TRUE(game_->cityAmbience1Channel.playing());
}

// The tile in front of the player, targeted by a step or a turn.
struct FrontCase {
  const char* name;
  int y, x, facing;      // where the player stands and faces
  // Layers 1 to 4 pick the tileMapLayer to write. NoFloor writes 0 to layer 1, taking away the
  // floor the fixture laid.
  int layer, value;      // what lies on the tile in front (layer 0: nothing)
  int targetY, targetX;  // the tile the finder must look at
  const char* textID;  // null: an empty line
  const char* icon;
};
void PrintTo(const FrontCase& c, std::ostream* os) { *os << c.name; }

// A step changes row, column or both: NORTHEAST from (10, 10) is (9, 11). Where the step would
// leave the 30 by 60 grid the target falls back to the player's own tile, so NORTHEAST from (0,
// 59), which would be (-1, 60), stays at (0, 59) as a whole instead of sliding along one edge.
const std::vector<FrontCase> kFrontCases = {
    {"BareGroundNorth", 10, 10, NORTH, 0, 0, 9, 10, "nothingPCUI", "pObstacle"},
    {"BareGroundEast", 10, 10, EAST, 0, 0, 10, 11, "nothingPCUI", "pObstacle"},
    {"BareGroundSouth", 10, 10, SOUTH, 0, 0, 11, 10, "nothingPCUI", "pObstacle"},
    {"BareGroundWest", 10, 10, WEST, 0, 0, 10, 9, "nothingPCUI", "pObstacle"},
    {"Wall", 10, 10, EAST, 2, 600, 10, 11, "nothingPCUI", "pObstacle"},
    {"Object", 10, 10, SOUTH, 3, 1100, 11, 10, "nothingPCUI", "pObstacle"},
    {"Creature", 10, 10, WEST, 4, 50, 10, 9, "busyNPC", "pObstacle"},  // a passer-by with no remark
    {"NoFloor", 10, 10, NORTH, 1, 0, 9, 10, "nothingPCUI", "pObstacle"},
    {"OffGridNorthTargetsOwnTile", 0, 20, NORTH, 0, 0, 0, 20, "nothingPCUI", "pObstacle"},  // the player alone
    {"OffGridEastTargetsOwnTile", 15, 59, EAST, 0, 0, 15, 59, "nothingPCUI", "pObstacle"},
    {"OffGridSouthTargetsOwnTile", 29, 3, SOUTH, 0, 0, 29, 3, "nothingPCUI", "pObstacle"},
    {"OffGridWestTargetsOwnTile", 7, 0, WEST, 0, 0, 7, 0, "nothingPCUI", "pObstacle"},
    {"DiagonalNorthEastTargetsTheCorner", 10, 10, NORTHEAST, 0, 0, 9, 11, "nothingPCUI", "pObstacle"},
    {"DiagonalSouthEastTargetsTheCorner", 10, 10, SOUTHEAST, 0, 0, 11, 11, "nothingPCUI", "pObstacle"},
    {"DiagonalSouthWestTargetsTheCorner", 10, 10, SOUTHWEST, 3, 1100, 11, 9, "nothingPCUI", "pObstacle"},
    {"DiagonalNorthWestTargetsTheCorner", 10, 10, NORTHWEST, 0, 0, 9, 9, "nothingPCUI", "pObstacle"},
    {"OffGridDiagonalTargetsOwnTile", 0, 59, NORTHEAST, 0, 0, 0, 59, "nothingPCUI", "pObstacle"},
};

class InFront : public CursorTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(InFront, TargetsAndDescribesTheTile) {
  const FrontCase& c = GetParam();
  // Clears the player's old tile on layer 4 before marking the new one, so no second player is
  // left at (10, 10) to be found as a creature.
  placePlayer(c.y, c.x, c.facing);
  const int ty = c.targetY, tx = c.targetX;
  if (c.layer == 1) map().tileMapLayer1[ty][tx] = c.value;
  if (c.layer == 2) map().tileMapLayer2[ty][tx] = c.value;
  if (c.layer == 3) map().tileMapLayer3[ty][tx] = c.value;
  if (c.layer == 4) map().tileMapLayer4[ty][tx] = c.value;
  // An earlier target, which every facing replaces.
  game_->targetTileY = 25;
  game_->targetTileX = 40;
  game_->pathPossible = true;  // a path from an earlier pick must not turn into a walk hint
  game_->currentTarget = ACTWAIT;
  player().alertInteractionY = 3;
  player().alertInteractionX = 3;

  game_->showContextPlayer();

  EXPECT_EQ(game_->targetTileY, ty);
  EXPECT_EQ(game_->targetTileX, tx);
  EXPECT_EQ(dashText("tileYText"), "Y:" + std::to_string(ty));
  EXPECT_EQ(dashText("tileXText"), "X:" + std::to_string(tx));
  // Looking ahead is no pick for a walk, so the earlier path must be dropped along with the
  // earlier target.
  EXPECT_FALSE(game_->pathPossible);
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(status(), c.textID ? uiText(c.textID) : "");
  expectIcon(c.icon);
  EXPECT_EQ(player().alertInteractionY, -1);
  EXPECT_EQ(player().alertInteractionX, -1);
  EXPECT_EQ(refusals(), 0);  // turning toward a tile never speaks
}

INSTANTIATE_TEST_SUITE_P(Tiles, InFront, ::testing::ValuesIn(kFrontCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CursorTest, AnObstacleLeavesTheRunningActivity) {
  // The tile north of the player's starting place, which showContextPlayer will target.
  map().tileMapLayer3[9][10] = 1100;
  game_->activity = ACTWATCHTV;
  game_->activityFrame = 0;
  game_->showContextPlayer();
  // Unlike bare ground, which ends the activity, an obstacle in front only changes the hint.
  EXPECT_EQ(game_->activity, ACTWATCHTV);
  EXPECT_EQ(game_->activityFrame, 0);
}

TEST_F(CursorTest, ObstacleHintFollowsHowThePlayerMoves) {
  struct Row {
    int vehicle;
    const char* textID;
  };
  // On foot, scooter and car have separate texts; the three car sizes share one.
  for (const Row& r : {Row{0, "nothingPCUI"}, Row{TRANSSCOOTER, "sPCUI"}, Row{TRANSSMALLCAR, "cPCUI"},
                       Row{TRANSSEDANCAR, "cPCUI"}, Row{TRANSLUXURYCAR, "cPCUI"}}) {
    SCOPED_TRACE(r.textID);
    player().vehicleUsed = r.vehicle;
    game_->currentTarget = ACTREFUEL;
    // Restores the old colour on each pass, or the icon drawn for the previous row would satisfy
    // the check.
    game_->frameBD[11]->setPixel(0, 0, kOldIcon);
    game_->showObstacle();
    EXPECT_EQ(game_->currentTarget, 0);
    EXPECT_EQ(status(), uiText(r.textID));
    expectIcon("pObstacle");
  }
}

TEST_F(CursorTest, MarkerFollowsTheTargetAtTheFindersEnd) {
  game_->targetTileY = 6;
  game_->targetTileX = 44;
  // Any target other than 0 would do; the marker is placed on the target tile and withdrawn to -1
  // once the target is 0.
  game_->currentTarget = BCINEMA;
  game_->showInteractionMarker();
  EXPECT_EQ(player().alertInteractionY, 6);
  EXPECT_EQ(player().alertInteractionX, 44);
  game_->currentTarget = 0;
  game_->showInteractionMarker();
  EXPECT_EQ(player().alertInteractionY, -1);
  EXPECT_EQ(player().alertInteractionX, -1);
}

TEST_F(CursorTest, OffGridTargetIsAnObstacleNotACrash) {
  // One step past each edge: valid rows are 0 to 29 and valid columns 0 to 59.
  for (const auto& [y, x] : {std::pair{-1, 5}, std::pair{30, 5}, std::pair{5, -1}, std::pair{5, 60}}) {
    game_->targetTileY = y;
    game_->targetTileX = x;
    game_->currentTarget = ACTWAIT;
    game_->findOutdoorCursor();
    EXPECT_EQ(game_->currentTarget, 0);
    EXPECT_EQ(status(), uiText("nothingPCUI"));
    game_->findIndoorCursor();
    EXPECT_EQ(game_->currentTarget, 0);
  }
}

TEST_F(CursorTest, MissingTextLeavesAnEmptyLineNotTheLastOne) {
  // A list whose only entry is "other", so the lookup of the ground text finds nothing.
  game_->parseDataList("<UITextList><UI><ID>other</ID><text>Other</text></UI></UITextList>", game_->uiTextList,
                       game_->totalUI, "xml/UIText.xml");
  // queryUIText leaves its result in tempString1, so a failed lookup could otherwise show this
  // older message.
  game_->tempString1 = "You bought a fish.";
  game_->targetTileY = 12;
  game_->targetTileX = 30;
  game_->findOutdoorCursor();
  EXPECT_EQ(status(), "");
}

TEST_F(CursorTest, WithoutTheDashboardTheFindersStillDecide) {
  // Slot 11 draws on the panel's "interaction" child, so it goes before the panel does.
  game_->removeFrameSlot(11);
  game_->dashboardPanel.reset();
  map().tileMapLayer2[9][10] = 600;
  game_->currentTarget = ACTWAIT;
  game_->showContextPlayer();
  // Only game state is checked from here on, because status() and expectIcon() read the panel and
  // the slot just removed.
  EXPECT_EQ(game_->currentTarget, 0);
  EXPECT_EQ(game_->targetTileY, 9);
  EXPECT_EQ(player().alertInteractionY, -1);
}

}  // namespace
}  // namespace sv::cursor_test

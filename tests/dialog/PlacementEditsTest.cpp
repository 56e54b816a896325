// Who stands where after a talk: adding, moving and removing placed characters
// keeps the slots and the occupancy marks in step.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "world/TileMap.h"

namespace sv::dialog_test {
namespace {

class PlacementEditsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    TileMap& m = map();
    for (int s = 1; s < TOTALCREATURE; ++s)
      if (m.creatureID[s] != 0) m.placeCreature(s, 0, 0, 0, 0, 0);
    for (auto& row : m.tileMapLayer4) row.fill(0);
  }
  int mark(int y, int x) { return map().tileMapLayer4[y][x]; }
};

TEST_F(PlacementEditsTest, AddFillsTheFirstEmptySlotAndKeepsItsOffsets) {
  TileMap& m = map();
  game_->addNPC(NPCALLI, 5, 6, NORTH);
  game_->addNPC(NPCNARAF, 7, 8, EAST);
  game_->addNPC(NPCMADAMJ, 9, 10, SOUTH);
  ASSERT_EQ(m.creatureID[3], NPCMADAMJ);
  m.myCurrentFrame[2] = 5;
  m.offsetY[2] = 11;
  m.offsetX[2] = -7;
  game_->removeNPC(NPCNARAF);
  EXPECT_EQ(m.creatureID[2], 0);
  EXPECT_EQ(mark(7, 8), 0);
  EXPECT_EQ(m.myCurrentFrame[2], 5);  // the removal leaves frame and offsets
  EXPECT_EQ(m.offsetY[2], 11);

  // Onto a marked tile: the mark is replaced, the other keeps its slot.
  game_->addNPC(NPCBOXER1F, 5, 6, WEST);
  EXPECT_EQ(m.creatureID[2], NPCBOXER1F);
  EXPECT_EQ(m.myCurrentFrame[2], 0);
  EXPECT_EQ(m.offsetY[2], 11);
  EXPECT_EQ(m.offsetX[2], -7);
  EXPECT_EQ(m.direction[2], WEST);
  EXPECT_EQ(mark(5, 6), NPCBOXER1F);
  EXPECT_EQ(m.creatureID[1], NPCALLI);

  // A tile off the grid places nobody.
  game_->addNPC(NPCMASKF, 30, 2, NORTH);
  game_->addNPC(NPCMASKF, 2, -1, NORTH);
  for (int s = 1; s < TOTALCREATURE; ++s) EXPECT_NE(m.creatureID[s], NPCMASKF);

  // With every slot taken nothing happens.
  for (int s = 4; s < TOTALCREATURE; ++s) m.placeCreature(s, 500 + s, 20, s, NORTH, 0);
  game_->addNPC(NPCBOBOF, 1, 1, NORTH);
  EXPECT_EQ(mark(1, 1), 0);
}

TEST_F(PlacementEditsTest, MoveAndRemoveActOnTheLowestSlotOnly) {
  TileMap& m = map();
  game_->addNPC(NPCALLI, 5, 6, NORTH);
  game_->addNPC(NPCALLI, 8, 9, NORTH);
  m.action[1] = 3;
  m.myCurrentFrame[1] = 4;
  game_->moveNPC(NPCALLI, 5, 6, SOUTH);  // in place: pose and frame back to standing
  EXPECT_EQ(m.action[1], 0);
  EXPECT_EQ(m.myCurrentFrame[1], 0);
  EXPECT_EQ(mark(5, 6), NPCALLI);

  game_->moveNPC(NPCALLI, 12, 13, EAST);
  EXPECT_EQ(mark(5, 6), 0);
  EXPECT_EQ(mark(12, 13), NPCALLI);
  EXPECT_EQ(m.creatureTileY[2], 8);

  game_->moveNPC(NPCALLI, 40, 13, EAST);  // off the grid: stays
  EXPECT_EQ(m.creatureTileY[1], 12);

  game_->removeNPC(NPCALLI);
  EXPECT_EQ(m.creatureID[1], 0);
  EXPECT_EQ(m.creatureID[2], NPCALLI);
  EXPECT_EQ(mark(12, 13), 0);
  EXPECT_EQ(mark(8, 9), NPCALLI);
}

TEST_F(PlacementEditsTest, AnIdNotPlacedChangesNothingAndAnotherMarkStays) {
  TileMap& m = map();
  game_->addNPC(NPCMADAMJ, 4, 4, NORTH);
  const auto before = m.tileMapLayer4;
  game_->moveNPC(NPCNARAF, 6, 6, NORTH);
  game_->removeNPC(NPCNARAF);
  EXPECT_EQ(m.tileMapLayer4, before);

  // Someone else now stands on Madam J's tile: leaving does not wipe their mark.
  m.tileMapLayer4[4][4] = NPCALLI;
  game_->removeNPC(NPCMADAMJ);
  EXPECT_EQ(m.creatureID[1], 0);
  EXPECT_EQ(mark(4, 4), NPCALLI);
}

}  // namespace
}  // namespace sv::dialog_test

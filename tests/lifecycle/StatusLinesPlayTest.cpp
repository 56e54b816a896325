// What the player reads, played over the real assets from saved games: the
// checklist of a clerk hired late on a Monday morning; the line after getting
// up from a wait by an arrow, after an evening nap taken at full energy, over
// Maia once she has handed over her parcel, and at a bistro seat whose one
// free side a customer stands on; the exit mat as the help describes it; and
// the lease on a first home, read whole on the status line.
#include <string>

#include "LoadScreenFixture.h"
#include "world/TileMap.h"

namespace sv::slot_screen_test {
namespace {

class StatusLinesPlayTest : public SlotScreenTest {
 protected:
  std::string journalText(const std::string& id) {
    game_->tempString1 = "<no " + id + ">";
    game_->queryJournal(id, 0);
    return game_->tempString1;
  }
  std::string jobText(const std::string& id) const { return menu_test::shippedJobText(id); }
  std::string page(const std::string& child) const { return text(game_->checkListPanel.get(), child); }
  TextField& statusField() const { return game_->dashboardPanel->child<TextField>("statusText"); }
  // Nothing of the line runs past its field: one line within the width, or
  // its wrapped lines within the height.
  static bool holdsItsText(const TextField& f) {
    return f.style().wrap ? f.textHeight() <= f.height : f.textWidth() <= f.width;
  }
  int py() const { return game_->tileMap->creatureTileY[0]; }
  // An arrow toward something that stands there turns the player to it.
  void face(int arrow) {
    key(arrow);
    runMs(100);
  }
  // Sat down by Enter on what the cursor offers, then a slice of it run out.
  void sitOutASlice(int act) {
    ASSERT_EQ(game_->currentTarget, act) << status();
    key(key::Enter);
    ASSERT_EQ(game_->activity, act);
    ASSERT_TRUE(runUntil([&] { return game_->activity == 0; }, 3000));
  }
};

TEST_F(StatusLinesPlayTest, TheChecklistOfAClerkHiredAtElevenOnAMonday) {
  seedGame([](SVGainwright& g, Player& p) {
    standAt(p, BADAGENCY, 11, 14, NORTH, 1, 11, 16);
    hire(g, p, JOBADCLERK);
    p.noticeBoard = NOTICEGOLD;  // a notice read at a job board, Radizidev not yet met
    p.home = BFLATOLDA;          // rented bare: no furniture was ever bought
    p.dueRent = 0;
    p.dueBill = 0;
  });
  loadSlot1(BADAGENCY);
  ASSERT_EQ(game_->myPlayer->NPCPerception[NPCRADIZIDEV - 1], 0);
  key(key::Tab);
  runMs(700);
  ASSERT_EQ(game_->panel, CHECKLISTPANEL);
  EXPECT_EQ(page("fullJobText"),
            journalText("wBigTree") + " 9:00 am today. " + journalText("wLate") + " " + journalText("wDeskCle"));
  EXPECT_EQ(page("noticeText"), journalText("notice17"));
  EXPECT_EQ(page("home1Text"), journalText("bareHome"));
  shoot("checklist-hired-late.png");
}

TEST_F(StatusLinesPlayTest, GettingUpFromAWaitByAnArrowEndsTheWaitsLine) {
  seedGame([](SVGainwright&, Player& p) { standAt(p, BBISTRO, 14, 43, NORTH, 2, 15, 0); });
  loadSlot1(BBISTRO);
  face(key::Down);  // the seat, with the table beyond it
  sitOutASlice(ACTWAIT);
  ASSERT_EQ(status(), uiText("waitAct"));
  ASSERT_EQ(game_->tileMap->action[0], ANIMWAIT);
  key(key::Left);
  runMs(100);
  EXPECT_NE(game_->tileMap->action[0], ANIMWAIT);
  EXPECT_NE(status(), uiText("waitAct")) << "up on the floor, and still watching the world go by";
}

TEST_F(StatusLinesPlayTest, ANapAtFullEnergyAtEightInTheEveningSaysNothingOfTheDayAhead) {
  seedGame([](SVGainwright&, Player& p) {
    standAt(p, BFASTFOODSTAR, 19, 2, SOUTH, 2, 20, 0);
    p.energy = 1000;
  });
  loadSlot1(BFASTFOODSTAR);
  face(key::Up);
  sitOutASlice(ACTNAP);
  EXPECT_NE(status(), uiText("wakeUpF")) << "no day lies ahead at 8 pm";
  EXPECT_EQ(status(), uiText("restedF"));
  EXPECT_EQ(game_->myPlayer->hour, 20);
}

TEST_F(StatusLinesPlayTest, MaiaWithTheParcelHandedOverPointsToTheDelivery) {
  seedGame([](SVGainwright&, Player& p) {
    standAt(p, BFLATCOVE, 28, 24, NORTH, 2, 15, 0);
    p.noticeBoard = NOTICEWEED;
    p.errandHook = 201;  // she has given the parcel over; Madam Zue waits for it
  });
  loadSlot1(BFLATCOVE);
  TileMap& m = *game_->tileMap;
  ASSERT_EQ(m.tileMapLayer4[16][43], NPCMAIA);
  // Beside her, facing away, then an arrow toward her.
  const struct {
    int dy, dx, away, toward;
  } sides[] = {{1, 0, SOUTH, key::Up}, {0, -1, WEST, key::Right}, {0, 1, EAST, key::Left}, {-1, 0, NORTH, key::Down}};
  bool placed = false;
  for (const auto& s : sides) {
    const int y = 16 + s.dy, x = 43 + s.dx;
    if (m.tileMapLayer2[y][x] != 0 || m.tileMapLayer3[y][x] != 0 || m.tileMapLayer4[y][x] != 0) continue;
    game_->placePlayerNow(y, x, s.away, 0);
    face(s.toward);
    placed = true;
    break;
  }
  ASSERT_TRUE(placed) << "no free side beside Maia";
  EXPECT_EQ(game_->currentTarget, 10000 + NPCMAIA);
  EXPECT_EQ(status(), jobText("maiaGaveUI"));
}

// A bistro seat between its neighbours and the table, picked with the pointer
// while a customer stands on the one floor tile beside it: the person is in
// the way, no door is shut.
TEST_F(StatusLinesPlayTest, ASeatWhoseOnlyFreeSideIsTakenSaysSomeoneIsInTheWay) {
  seedGame([](SVGainwright&, Player& p) { standAt(p, BBISTRO, 11, 43, SOUTH, 2, 15, 0); });
  loadSlot1(BBISTRO);
  TileMap& m = *game_->tileMap;
  const int seatY = 15, seatX = 43;
  ASSERT_NE(m.tileMapLayer3[seatY][seatX], 0) << "the seat";
  ASSERT_NE(m.tileMapLayer3[seatY + 1][seatX], 0) << "the table before it";
  ASSERT_NE(m.tileMapLayer3[seatY][seatX - 1], 0) << "the seat to its west";
  ASSERT_NE(m.tileMapLayer3[seatY][seatX + 1], 0) << "the seat to its east";
  int slot = 1;
  while (slot < 25 && m.creatureID[slot] != 0) ++slot;
  ASSERT_LT(slot, 25);
  ASSERT_TRUE(m.placeCreature(slot, NPCCUSTOMER1, seatY - 1, seatX, SOUTH, 0));

  const double stageY = seatY * 64.0 + 32 - (m.anchorTileY - 1) * 64.0;
  const double stageX = seatX * 64.0 + 32 - (m.anchorTileX + 1) * 64.0;
  runtime_->stage->pointerDown(stageX, stageY);
  runtime_->stage->pointerUp(stageX, stageY);
  ASSERT_EQ(game_->targetTileY, seatY);
  ASSERT_EQ(game_->targetTileX, seatX);
  ASSERT_EQ(game_->currentTarget, ACTWAIT) << status();
  key(key::Enter);
  EXPECT_EQ(py(), 11) << "no walk";
  EXPECT_NE(status(), uiText("cantWalk"));
  EXPECT_EQ(status(), uiText("sideTaken"));
}

// The help's word on leaving a building: the exit mat leads out only when
// Enter is pressed on it, facing out, or facing it from the floor inside.
TEST_F(StatusLinesPlayTest, TheExitMatLeadsOutOnEnterAsTheHelpSays) {
  seedGame([](SVGainwright&, Player& p) { standAt(p, BFLATOLDA, 28, 30, SOUTH, 2, 15, 0); });
  loadSlot1(BFLATOLDA);
  key(key::Down);  // onto the mat
  ASSERT_TRUE(runUntil([&] { return py() == 29 && game_->tileMap->action[0] == 0; }, 2000));
  runMs(1000);
  EXPECT_EQ(game_->myPlayer->building, BFLATOLDA) << "standing on the mat is not leaving";
  key(key::Enter);
  EXPECT_TRUE(runUntil([&] { return onDashboard() && game_->myPlayer->building == SVOLD; }, 5000));
}

// Renting a first home at Flat A's counter: the lease line and the note that
// the rooms are bare are read to the end, not cut at the stop button.
TEST_F(StatusLinesPlayTest, TheLeaseOnABareFirstHomeIsReadWhole) {
  seedGame([](SVGainwright&, Player& p) {
    standAt(p, BFLATOLDA, 24, 23, WEST, 2, 10, 0);
    p.home = 0;
    p.moneyValue[0] = 20000;
  });
  loadSlot1(BFLATOLDA);
  face(key::Up);  // the letting counter
  ASSERT_EQ(game_->currentTarget, ACTRENTHOME) << status();
  key(key::Enter);
  ASSERT_TRUE(runUntil([&] { return game_->activity == 0; }, 8000));
  ASSERT_EQ(game_->myPlayer->home, BFLATOLDA);
  EXPECT_EQ(status(), uiText("rHomeNew") + " " + uiText("rHomeBare"));
  const TextField& f = statusField();
  EXPECT_TRUE(holdsItsText(f)) << f.textWidth() << " px wide, " << f.textHeight() << " px tall in a field of "
                               << f.width << " x " << f.height << ": \"" << f.text() << "\"";
  shoot("lease-bare-home.png");
}

}  // namespace
}  // namespace sv::slot_screen_test

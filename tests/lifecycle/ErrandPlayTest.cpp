// Madam Zue's errand in a game whose player has not yet gone to meet the
// partner, played over the real assets: a new game, then the spa, the parcel
// from Maia in the cove flats and back to the spa, each talk opened with Enter
// in front of the speaker and read with Space. The errand is paid, and the
// partner's call, still owed throughout, rings once, at the start.
#include "LoadScreenFixture.h"
#include "dialog/Dialog.h"
#include "world/TileMap.h"

namespace sv::slot_screen_test {
namespace {

class ErrandPlayTest : public SlotScreenTest {
 protected:
  // The conversations' files too: the topic list and every speaker's lines.
  void SetUp() override {
    SlotScreenTest::SetUp();
    linkEveryDataFile();
  }

  // Each frame notes a partner's call that begins ringing.
  void watch() {
    const bool ringing = game_->dialogPanel && game_->dialogPanel->myString == "callMad";
    if (ringing && !inCall_) ++calls_;
    inCall_ = ringing;
  }
  void watchedMs(int ms) {
    for (int n = 0; n <= ms * 60 / 1000; ++n) {
      frame();
      watch();
    }
  }

  // Through a door to the area, and on until its dashboard is wired, or a
  // call rings over it.
  void goTo(int area) {
    game_->currentTarget = area;
    game_->loadNewBuilding();
    const auto arrived = [&] {
      return game_->myPlayer->building == area && (onDashboard() || game_->panel == DIALOGPANEL);
    };
    for (int n = 0; n < 600 && !arrived(); ++n) watchedMs(16);
    ASSERT_TRUE(arrived()) << "panel " << game_->panel;
  }

  // In front of the one standing at (y, x) facing south, Enter, and the talk
  // read with Space to its close; at a menu, Right to "Goodbye" and Enter.
  // Returns the record the talk opened at.
  int talkTo(int npc, int y, int x) {
    game_->placePlayerNow(y + 1, x, NORTH, 0);
    game_->showContextPlayer();
    EXPECT_EQ(game_->currentTarget, 10000 + npc) << "nobody to talk to at " << y << "," << x;
    key(key::Enter);
    watchedMs(1500);
    if (!game_->dialogPanel) return 0;
    const int opened = game_->dialogPanel->sequenceNum;
    for (int n = 0; n < 200 && game_->dialogPanel; ++n) {
      Dialog& d = *game_->dialogPanel;
      if (d.dialogSubjectPanel && d.dialogSubjectPanel->visible) {
        for (int r = 0; r < 8 && title(d, d.highlightSubject) != "Goodbye"; ++r) key(key::Right);
        key(key::Enter);
      } else {
        key(key::Space);
      }
      watchedMs(400);
    }
    EXPECT_EQ(game_->dialogPanel, nullptr) << "the talk never closed";
    watchedMs(1500);
    return opened;
  }
  static std::string title(Dialog& d, int n) {
    auto* field =
        dynamic_cast<TextField*>(d.dialogSubjectPanel->child("title" + std::to_string(n)).findChild("titleText"));
    return field ? field->text() : "";
  }

  int calls_ = 0;
  bool inCall_ = false;
};

TEST_F(ErrandPlayTest, MaiasParcelCarriedWhileThePartnersCallIsOwedIsPaidAndTheCallRingsOnce) {
  bootToMenu();
  startNewGame(false, [this] { watch(); });
  Player& p = *game_->myPlayer;
  ASSERT_EQ(calls_, 1) << "a new game begins with the partner's call";
  ASSERT_EQ(p.dialogHook, 997);
  // Madam J is left waiting: the day goes on at the spa instead.
  p.hour = 12;
  p.minute = 0;
  p.energy = 1000;
  p.hunger = 2000;
  p.hygiene = 1000;

  ASSERT_NO_FATAL_FAILURE(goTo(BSPA));
  EXPECT_EQ(talkTo(NPCMADAMZUE, 21, 47), 2) << "the first meeting, where she tells of Maia";
  p.noticeBoard = NOTICEWEED;  // her herbs, drawn at the board

  ASSERT_NO_FATAL_FAILURE(goTo(BFLATCOVE));
  EXPECT_EQ(talkTo(NPCMAIA, 16, 43), 73) << "Maia hands over the herbs";
  EXPECT_EQ(p.errandHook, 201);
  EXPECT_EQ(p.dialogHook, 997) << "the call is still owed";

  const std::int64_t cash = p.moneyValue[0];
  ASSERT_NO_FATAL_FAILURE(goTo(BSPA));
  EXPECT_EQ(calls_, 1) << "coming back to the dashboard rang the call again";
  EXPECT_EQ(talkTo(NPCMADAMZUE, 21, 47), 14) << "the herbs delivered";
  EXPECT_EQ(p.moneyValue[0], cash + 10000) << "a hundred dollars for the errand";
  EXPECT_EQ(p.errandHook, 0);
  EXPECT_EQ(p.noticeBoard, 100);

  // Maia has nothing more to hand out, and the partner still waits in her flat.
  ASSERT_NO_FATAL_FAILURE(goTo(BFLATCOVE));
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(p.dialogHook, 997);
  EXPECT_EQ(p.errandHook, 0);
}

}  // namespace
}  // namespace sv::slot_screen_test

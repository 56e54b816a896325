// Opening, wiring and closing the dashboard, what it shows and its ways out.
#include <gtest/gtest.h>

#include <string>

#include "DashboardFixture.h"

namespace sv::dashboard_test {
namespace {

TEST_F(DashboardTest, OpensFadingAndIsWiredOnlyWhenTheFadeEnds) {
  game_->runDashboardPanel();
  EXPECT_EQ(game_->panel, DASHBOARDPANEL);
  EXPECT_TRUE(game_->gameRunning);
  EXPECT_EQ(dash().parent(), runtime_->stage.get());
  EXPECT_DOUBLE_EQ(dash().alpha, 0.0);
  EXPECT_FALSE(anyStageHandler());

  // 400 ms steps 13 frames, still inside the fade, and the 200 ms below add 7 more, which carry it
  // past the end. Both sides of the moment of wiring are checked this way.
  runMs(400);
  EXPECT_FALSE(anyStageHandler()) << "input is not wired during the fade";
  EXPECT_FALSE(dash().child("mainMenuButton").hasPointerListener(PointerEventType::Down, "gotoMainMenu"));

  runMs(200);
  EXPECT_DOUBLE_EQ(dash().alpha, 1.0);
  EXPECT_TRUE(stageWired());
  EXPECT_TRUE(game_->dashboardWired);
  EXPECT_EQ(runtime_->stage->focus(), &dash());
  const std::pair<const char*, const char*> buttons[] = {{"mainMenuButton", "gotoMainMenu"},
                                                         {"journalButton", "gotoCheckList"},
                                                         {"assetButton", "gotoAsset"},
                                                         {"mapButton", "gotoInfoMap"}};
  for (const auto& [child, id] : buttons)
    EXPECT_TRUE(dash().child(child).hasPointerListener(PointerEventType::Down, id)) << child;
}

// A full bar is 280 pixels wide. Energy 1000 fills it, while hunger 1000 gives 140, so hunger runs
// to 2000; morale 250 of 1000 gives 70. Hygiene 1 would be 0.28 of a pixel and is cut to 0.
TEST_F(DashboardTest, ClockAndNeedBarsShowThePlayer) {
  Player& p = player();
  p.hour = 14;
  p.minute = 5;
  p.day = 3;
  p.month = 2;
  p.energy = 1000;
  p.hunger = 1000;
  p.HP = 600;  // endurance 60 x 10: full
  p.morale = 250;
  p.hygiene = 1;
  game_->runDashboardPanel();
  EXPECT_EQ(text("timeText"), "2:05 pm");
  EXPECT_EQ(text("dayText"), "Wed");
  EXPECT_EQ(text("monthText"), "Feb");
  EXPECT_EQ(text("yearText"), "2004");
  EXPECT_EQ(bar("energy"), 280);
  EXPECT_EQ(bar("hunger"), 140);
  EXPECT_EQ(bar("HP"), 280);
  EXPECT_EQ(bar("morale"), 70);
  EXPECT_EQ(bar("hygiene"), 0);
  EXPECT_EQ(text("hungerText"), "1000");
}

TEST_F(DashboardTest, ConditionIconsAreLitOnlyWhileTheyApply) {
  struct Case {
    int bleeding, sickness;
    double bleedingAlpha, fluAlpha;
  };
  // The four rows cover both conditions in all combinations, so neither icon can depend on the
  // other. Bleeding 15 and 30 light it equally: the amount does not set the brightness.
  const Case cases[] = {
      {0, SICKNONE, 0.1, 0.1}, {30, SICKNONE, 1.0, 0.1}, {0, SICKFLU, 0.1, 1.0}, {15, SICKFLU, 1.0, 1.0}};
  for (const Case& c : cases) {
    player().bleeding = c.bleeding;
    player().sickness = c.sickness;
    game_->runDashboardPanel();
    EXPECT_DOUBLE_EQ(dash().child("bleeding").alpha, c.bleedingAlpha) << c.bleeding;
    EXPECT_DOUBLE_EQ(dash().child("flu").alpha, c.fluAlpha) << c.sickness;
    // Each pass closes the panel, so that the next opening reads the changed player afresh.
    game_->removeDashboardPanel();
  }
}

TEST_F(DashboardTest, DirectionPadFollowsTheOptionAndStopFollowsTheRide) {
  struct Case {
    bool dPad;
    int vehicleUsed;
  };
  // Each setting of the pad is tried on foot and in a vehicle, which shows that the pad ignores
  // the ride and the stop button ignores the option.
  for (const Case& c : {Case{true, 0}, Case{false, 0}, Case{false, TRANSSCOOTER}, Case{true, TRANSSEDANCAR}}) {
    game_->myProfile.dPad = c.dPad;
    player().vehicleUsed = c.vehicleUsed;
    game_->runDashboardPanel();
    for (const char* pad : {"topButton", "rightButton", "bottomButton", "leftButton"})
      EXPECT_EQ(dash().child(pad).visible, c.dPad) << pad;
    EXPECT_EQ(dash().child("stopButton").visible, c.vehicleUsed != 0) << c.vehicleUsed;
    game_->removeDashboardPanel();
  }
}

TEST_F(DashboardTest, OpeningPlacesTheSlotsTheCursorAndTheGainCard) {
  // Both clips are moved away from their places first, so the positions below can only come from
  // the opening.
  dash().child("assetGain").x = 110;
  dash().child("interaction").x = 40;
  game_->runDashboardPanel();
  EXPECT_EQ(dash().child("assetGain").x, -200);
  EXPECT_EQ(dash().child("assetGain").y, 170);
  EXPECT_EQ(dash().child("interaction").x, 1190);
  EXPECT_EQ(dash().child("interaction").y, 410);
  const std::pair<int, const char*> slots[] = {{11, "interaction"}, {12, "assetGain"}, {13, "progress"}};
  for (const auto& [slot, holder] : slots) {
    ASSERT_NE(game_->frameBitmap[slot], nullptr) << slot;
    EXPECT_EQ(game_->frameBitmap[slot]->parent(), &dash().child(holder)) << slot;
  }
  EXPECT_EQ(game_->frameBD[11]->width(), 64);
  EXPECT_EQ(game_->frameBD[12]->width(), 72);
  EXPECT_EQ(game_->frameBD[13]->width(), 60);
  EXPECT_EQ(game_->frameRect.w, 80);
  EXPECT_EQ(game_->tempString3, "p0");
  // The amount of memory differs from run to run, so only the unit is checked.
  EXPECT_NE(text("memoryText").find(" MB"), std::string::npos);
}

TEST_F(DashboardTest, ClosingTakesEverythingDown) {
  // Rain and sound are switched on so that the closing has something to remove; on a dry, silent
  // dashboard those checks would pass without proving anything.
  player().raining = 1;
  game_->myProfile.soundOn = true;
  openAndWire();
  ASSERT_EQ(game_->rendererHD->parent(), &dash());
  // Opening may already have started a sound, and a second one is started only when it has not.
  // The assertion below then guarantees that the 0 expected after closing is a change.
  if (game_->currentSoundPlaying == 0) game_->startLoopingSound(SOUNDCITYAMBIENCE1, 0);
  ASSERT_NE(game_->currentSoundPlaying, 0);

  game_->removeDashboardPanel();
  EXPECT_EQ(game_->panel, 0);
  EXPECT_EQ(dash().parent(), nullptr);
  EXPECT_FALSE(anyStageHandler());
  EXPECT_FALSE(dash().child("mapButton").hasPointerListener(PointerEventType::Down, "gotoInfoMap"));
  for (int slot : {11, 12, 13}) {
    EXPECT_EQ(game_->frameBD[slot], nullptr) << slot;
    EXPECT_EQ(game_->frameBitmap[slot], nullptr) << slot;
  }
  EXPECT_EQ(game_->rendererHD->parent(), nullptr);
  EXPECT_FALSE(game_->emitterHD->running());
  EXPECT_EQ(game_->currentSoundPlaying, 0);
  EXPECT_NE(runtime_->stage->focus(), &dash());
}

TEST_F(DashboardTest, RainShowsAtOnceOutdoorsAndNeverIndoors) {
  player().raining = 1;
  game_->runDashboardPanel();
  EXPECT_EQ(game_->rendererHD->parent(), &dash());
  // Later children are drawn over earlier ones, so the last index means on top.
  EXPECT_EQ(dash().childIndex(*game_->rendererHD), dash().numChildren() - 1) << "the rain lies on top";
  EXPECT_GT(game_->emitterHD->count(), 100u) << "run ahead so the view opens full of rain";
  // And it keeps falling, frame by frame.
  const std::uint64_t before = game_->emitterHD->changes();
  const float firstDrop = game_->emitterHD->particles().front().y;
  // The loop is driven by hand here: twelve steps of 17 ms make 204 ms. More than five changes are
  // required, not one for each step, since the drops need not move on every pass.
  for (int frame = 0; frame < 12; ++frame) {
    clock_.advance(17);
    game_->gameLoop();
  }
  EXPECT_GT(game_->emitterHD->changes(), before + 5) << "the drops stand still in the air";
  EXPECT_NE(game_->emitterHD->particles().front().y, firstDrop);
  game_->removeDashboardPanel();

  // It is still raining, so the building is the only thing that differs from the first opening.
  player().building = BCINEMA;
  game_->runDashboardPanel();
  EXPECT_EQ(game_->rendererHD->parent(), nullptr);
}

// A close during the fade must not let the fade's end wire a dashboard that is
// gone, nor start a call in the middle of the next area's load.
TEST_F(DashboardTest, CloseDuringTheFadeCancelsTheWiring) {
  player().moneyType[1] = 0;  // no deed: a wiring would place the partner's call
  game_->runDashboardPanel();
  // 200 ms is 7 frames, well inside the fade. The 1000 ms after the close run far beyond the point
  // where it would have ended, so a callback left behind would have fired by then.
  runMs(200);
  game_->removeDashboardPanel();
  runMs(1000);
  EXPECT_FALSE(anyStageHandler());
  EXPECT_FALSE(game_->dashboardWired);
  EXPECT_EQ(player().dialogHook, 0);
  EXPECT_EQ(clock(), "8:0");

  // Opened again, it is wired once, by its own fade.
  openAndWire();
  EXPECT_TRUE(stageWired());
  // The partner's call sets the hook to 997 and moves the clock on by a quarter of an hour. That
  // is why the hook of 0 and the "8:0" above prove that no call was placed.
  EXPECT_EQ(player().dialogHook, 997);
  EXPECT_EQ(clock(), "8:15");
}

TEST_F(DashboardTest, TheMainMenuButtonLeavesWithTheCanvasUp) {
  openAndWire();
  log::Capture capture;
  double x = 0, y = 0;
  // The click goes through the stage at the button's real position, so hit testing and wiring are
  // tested along with the handler. The assertion stops the test before it could click at (0, 0).
  ASSERT_TRUE(runner_->centreOf("dashboardPanel.mainMenuButton", x, y));
  EXPECT_LT(y, 128);
  runtime_->stage->pointerDown(x, y);
  runtime_->stage->pointerUp(x, y);
  EXPECT_EQ(game_->panel, MAINMENUPANEL);
  EXPECT_EQ(dash().parent(), nullptr);
  // The map's canvas has to be moved up to -80 when the dashboard gives way to another panel; the
  // journal's way out is held to the same value.
  EXPECT_EQ(map().canvasBitmap->y, -80);
  EXPECT_NE(game_->mainMenuPanel, nullptr);
}

TEST_F(DashboardTest, TheJournalButtonTakesTheDashboardDownForTheChecklist) {
  // The Items and Map buttons have their own tests (tests/trade, tests/navigation).
  openAndWire();
  double x = 0, y = 0;
  ASSERT_TRUE(runner_->centreOf("dashboardPanel.journalButton", x, y));
  EXPECT_LT(y, 128);
  runtime_->stage->pointerDown(x, y);
  runtime_->stage->pointerUp(x, y);
  EXPECT_EQ(game_->panel, CHECKLISTPANEL);
  EXPECT_EQ(dash().parent(), nullptr);
  EXPECT_EQ(map().canvasBitmap->y, -80);
  EXPECT_NE(game_->checkListPanel, nullptr);
}

TEST_F(DashboardTest, TwentyHoursOfPlayWinTheAchievementOnce) {
  // Twenty hours are 20 x 60 = 1200 minutes, so 1199 lies just below the limit and 1200 meets it
  // exactly. The check belongs to the opening itself: no frame is stepped before the result is
  // read.
  game_->myProfile.totalMinute = 1199;
  game_->runDashboardPanel();
  EXPECT_FALSE(game_->myAchievement->a20H);
  game_->removeDashboardPanel();
  game_->myProfile.totalMinute = 1200;
  game_->runDashboardPanel();
  EXPECT_TRUE(game_->myAchievement->a20H);
}

TEST_F(DashboardTest, ACampfireLightsItsGroundAndAddsItsFlames) {
  game_->targetTileY = 10;
  game_->targetTileX = 20;
  map().tileMapLayer3[10][20] = 1200;
  game_->switchLightCamp();
  // The lit tiles form a 3 by 3 block whose rows lie 16 apart: 292 + 16 x dy + dx. The centre is
  // 292 + 16 + 1 = 309.
  const int lit[3][3] = {{292, 293, 294}, {308, 309, 310}, {324, 325, 326}};
  for (int dy = 0; dy < 3; ++dy)
    for (int dx = 0; dx < 3; ++dx) EXPECT_EQ(map().tileMapLayer1[9 + dy][19 + dx], lit[dy][dx]) << dy << "," << dx;
  // Row 8 is two above the fire, just outside the block, and keeps its plain floor.
  EXPECT_EQ(map().tileMapLayer1[8][20], 3);
  EXPECT_EQ(map().tileMapLayer3[10][20], 0);
  EXPECT_EQ(map().creatureID[1], NPCCAMPFIRE);
  EXPECT_EQ(map().direction[1], NORTH);
  // The flames are a creature, so the slot and layer 4 must both name them.
  EXPECT_EQ(map().tileMapLayer4[10][20], NPCCAMPFIRE);

  // On the grid's corner only the cells on the grid are lit.
  game_->targetTileY = 0;
  game_->targetTileX = 0;
  game_->switchLightCamp();
  // The fire's own tile still gets the centre, 309, and (1, 1) gets the lower right tile, 292 + 32
  // + 2 = 326: the block is clipped at the edge, not shifted onto the grid.
  EXPECT_EQ(map().tileMapLayer1[0][0], 309);
  EXPECT_EQ(map().tileMapLayer1[1][1], 326);
  EXPECT_EQ(map().creatureID[2], NPCCAMPFIRE);

  // With every slot taken the ground is lit and nobody is added.
  for (int slot = 1; slot < TOTALCREATURE; ++slot)
    if (map().creatureID[slot] == 0) map().creatureID[slot] = 100;
  game_->targetTileY = 20;
  game_->targetTileX = 30;
  game_->switchLightCamp();
  EXPECT_EQ(map().tileMapLayer1[20][30], 309);
  // Layer 4 stays 0 because no slot was free: a mark there would stand for a creature that does
  // not exist.
  EXPECT_EQ(map().tileMapLayer4[20][30], 0);
}

}  // namespace
}  // namespace sv::dashboard_test

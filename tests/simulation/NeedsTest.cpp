/*
 * Pins the arithmetic and the side effects of charging energy, hunger, hygiene and morale, for a
 * slice of an activity and for walking. Endurance or mind sets the size of a charge, and for some
 * needs the activity or flu changes it. Going below zero has consequences: energy leads to
 * fainting, hunger to lost health and often to the end of the activity. The calls also write to
 * the panel that is up, so tests that read texts or bars first build a dashboard or a stove.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimFixture.h"
#include "platform/core/Log.h"

namespace sv::testing_support {
namespace {

class NeedsTest : public SimFixture {
 protected:
  // The query leaves its answer in tempString1, which is cleared first so that an older text
  // cannot pass for the result. Calling this overwrites whatever the game held there.
  std::string uiText(const std::string& id) {
    game_->tempString1.clear();
    game_->queryUIText(id);
    return game_->tempString1;
  }
};

struct EnergyCase {
  int endurance, activity;
  bool flu;
  int charge;
};

// The base charge is 750 over endurance, or 1500 over it for the more tiring activities, cut to a
// whole number. Flu doubles the charge after the cut: endurance 60 gives 12.5, cut to 12, then 24
// and not 25. Endurance 70 likewise gives 10 and then 20, not 21.
TEST_F(NeedsTest, EnergyChargeByEnduranceClassAndFlu) {
  const std::vector<EnergyCase> cases = {
      {60, 0, false, 12},
      {60, ACTCOOK, false, 25},
      {60, 0, true, 24},
      {60, ACTCOOK, true, 50},
      {70, 0, false, 10},
      {70, ACTDANCE, false, 21},
      {70, 0, true, 20},
      {100, ACTWATCHTV, false, 7},
      {100, ACTPARTTIME, false, 15},
      {100, ACTSHOWERBATH, true, 30},
      {60, ACTRUMMAGETRASH, false, 25},
  };
  for (const EnergyCase& c : cases) {
    player().endurance = c.endurance;
    player().sickness = c.flu ? SICKFLU : SICKNONE;
    player().energy = 1000;
    game_->activity = c.activity;
    game_->deductEnergy();
    EXPECT_EQ(player().energy, 1000 - c.charge) << c.endurance << " " << c.activity << " " << c.flu;
  }
}

struct SliceCase {
  int endurance, activity, start, expected;
};

// Here the remainder is cut, not the charge. Endurance 70 costs 1500 / 70 = 21.43, and 2000 -
// 21.43 = 1978.57 is stored as 1978; cutting the charge first would give 1979. Cooking does not
// raise the cost: endurance 100 still pays 15.
TEST_F(NeedsTest, HungerPerSliceIsCutTowardZero) {
  for (const SliceCase& c :
       std::vector<SliceCase>{{60, 0, 2000, 1975}, {70, 0, 2000, 1978}, {100, ACTCOOK, 2000, 1985}, {70, 0, 21, 0}}) {
    player().endurance = c.endurance;
    player().hunger = c.start;
    player().HP = 600;
    game_->activity = c.activity;
    game_->deductHunger();
    EXPECT_EQ(player().hunger, c.expected) << c.endurance << " from " << c.start;
    EXPECT_EQ(player().HP, 600);  // 21 - 21.43 stores 0: not below 0, no starving yet
  }
}

// Three rates show in the rows. At endurance 60 an idle slice costs 12.5, so 987.5 is stored as
// 987, and cooking costs 25. Rummaging costs 50 at endurance 100, and at endurance 60 it costs
// more than the 30 left, so the value stops at 0.
TEST_F(NeedsTest, HygienePerSliceByClass) {
  const std::vector<SliceCase> cases = {
      {60, 0, 1000, 987},
      {60, ACTCOOK, 1000, 975},
      {60, ACTSHOWERBATH, 1000, 987},
      {60, ACTRUMMAGETRASH, 30, 0},
      {70, 0, 1000, 989},
      {70, ACTGARDENING, 1000, 978},
      {100, ACTRUMMAGETRASH, 1000, 950},
  };
  for (const SliceCase& c : cases) {
    player().endurance = c.endurance;
    player().hygiene = c.start;
    game_->activity = c.activity;
    game_->deductHygiene();
    EXPECT_EQ(player().hygiene, c.expected) << c.endurance << " " << c.activity;
  }
}

struct MoraleCase {
  int mind, activity;
  bool gain;
  int start, expected;
};

// The amounts fit a quarter of mind or an eighth of it, by activity, with the result cut toward
// zero. Mind 60 gains 15 from a massage, but 7.5 from a book, which turns 100 into 107; in class
// it loses 7.5, which leaves 92. Work gains nothing. Results stay within 0 and 1000, and a gain
// even brings a stored 1005 down to 1000.
TEST_F(NeedsTest, MoraleByMindAndClass) {
  const std::vector<MoraleCase> cases = {
      {50, ACTWATCHTV, true, 100, 106}, {60, ACTREADBOOK, true, 100, 107},    {70, ACTWATCHMOVIE, true, 100, 117},
      {60, ACTMASSAGE, true, 100, 115}, {60, ACTWORK, true, 100, 100},        {60, ACTWATCHTV, true, 1000, 1000},
      {60, 0, true, 1005, 1000},        {60, ACTATTENDCLASS, false, 100, 92}, {70, ACTRUMMAGETRASH, false, 100, 91},
      {60, 0, false, 100, 85},          {60, ACTWATCHTV, false, 10, 0},
  };
  for (const MoraleCase& c : cases) {
    player().mind = c.mind;
    player().morale = c.start;
    game_->activity = c.activity;
    if (c.gain)
      game_->increaseMorale();
    else
      game_->decreaseMorale();
    EXPECT_EQ(player().morale, c.expected) << c.mind << " " << c.activity << " gain " << c.gain;
  }
}

// The last three fields are the values left after one walking charge of each need, starting from
// energy 1000, hunger 2000 and hygiene 1000.
struct WalkCase {
  int endurance, mind;
  bool flu;
  int energy, hunger, hygiene;
};

// Energy and hunger go by endurance, hygiene by mind. The first two rows share endurance 60, yet
// mind 50 loses 1 hygiene where mind 60 loses 2. Flu raises the energy cost from 2 to 4 and leaves
// hunger at 1996.
TEST_F(NeedsTest, WalkingChargesAreCutTowardZero) {
  const std::vector<WalkCase> cases = {
      {60, 60, false, 998, 1996, 998},
      {60, 50, true, 996, 1996, 999},
      {100, 70, false, 999, 1998, 998},
      {70, 60, false, 998, 1997, 998},
  };
  for (const WalkCase& c : cases) {
    player().endurance = c.endurance;
    player().mind = c.mind;
    player().sickness = c.flu ? SICKFLU : SICKNONE;
    player().energy = 1000;
    player().hunger = 2000;
    player().hygiene = 1000;
    game_->deductEnergyWalk();
    game_->deductHungerWalk();
    game_->deductHygieneWalk();
    EXPECT_EQ(player().energy, c.energy) << c.endurance;
    EXPECT_EQ(player().hunger, c.hunger) << c.endurance;
    EXPECT_EQ(player().hygiene, c.hygiene) << c.mind;
  }
}

// The walking charge is larger than the 1 energy left, yet it only stops at 0. Activity 0 with
// frame -1 is the idle state, so no faint has begun.
TEST_F(NeedsTest, WalkingNeverFaintsAndStopsAtZero) {
  player().energy = 1;
  game_->deductEnergyWalk();
  EXPECT_EQ(player().energy, 0);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(game_->activityFrame, -1);
}

// ---- Fainting ----

TEST_F(NeedsTest, EnergyAtExactlyZeroDoesNotFaintTheNextChargeDoes) {
  showDashboard();
  player().energy = 12;
  game_->activity = ACTREADBOOK;
  game_->activityFrame = 0;
  game_->deductEnergy();
  EXPECT_EQ(player().energy, 0);
  EXPECT_EQ(game_->activity, ACTREADBOOK);

  game_->deductEnergy();
  EXPECT_EQ(player().energy, 0);
  EXPECT_EQ(game_->activity, ACTFAINTED);
  EXPECT_EQ(game_->activityFrame, 0);
  EXPECT_EQ(text(game_->dashboardPanel, "statusText"), "Urgh...");
  EXPECT_EQ(game_->tempString5, "sleep");
  EXPECT_EQ(sliderWidth("energy"), 0);
  EXPECT_FALSE(game_->dashboardPanel->child("stopButton").visible);
}

// The current panel decides where the message and the bar are written. Cooking costs more than the
// 5 energy left, so one charge is enough to faint.
TEST_F(NeedsTest, FaintingAtTheStoveWritesOnTheStove) {
  auto stove = std::make_shared<DisplayObject>();
  addText(*stove, "instructionText");
  addBar(*stove, "energy");
  game_->stovePanel = stove;
  game_->panel = STOVEPANEL;
  player().energy = 5;
  game_->activity = ACTCOOK;
  game_->deductEnergy();
  EXPECT_EQ(game_->activity, ACTFAINTED);
  EXPECT_EQ(text(stove, "instructionText"), "Urgh...");
  EXPECT_EQ(stove->child("energy").child<Shape>("slider").width, 0);
}

// ---- Starving and bleeding ----

TEST_F(NeedsTest, StarvingCostsHealthAndEndsTheActivity) {
  showDashboard();
  player().hunger = 10;
  player().HP = 600;
  game_->activity = ACTREADBOOK;
  game_->activityFrame = 0;
  game_->ticketPurchased = true;
  game_->deductHunger();
  EXPECT_EQ(player().hunger, 0);
  EXPECT_EQ(player().HP, 590);
  EXPECT_EQ(game_->activity, 0);
  EXPECT_EQ(game_->activityFrame, -1);
  EXPECT_FALSE(game_->ticketPurchased);
  EXPECT_EQ(text(game_->dashboardPanel, "statusText"), uiText("starve"));
  EXPECT_EQ(game_->tempString5, "hungry");
  EXPECT_EQ(sliderWidth("HP"), 590 * 280 / 600);
  EXPECT_EQ(text(game_->dashboardPanel, "hungerText"), "0");
}

// Sleep, a nap and a faint are the exceptions to starving ending the activity. Health still drops
// by 10, but the activity, its frame, the status text and tempString5 keep their values.
TEST_F(NeedsTest, StarvingAsleepGoesOnSleepingWithoutAWord) {
  showDashboard();
  for (int act : {ACTSLEEP, ACTNAP, ACTFAINTED}) {
    player().hunger = 0;
    player().HP = 100;
    game_->activity = act;
    game_->activityFrame = 7;
    game_->tempString5 = "none";
    game_->deductHunger();
    EXPECT_EQ(player().HP, 90) << act;
    EXPECT_EQ(game_->activity, act);
    EXPECT_EQ(game_->activityFrame, 7);
    EXPECT_EQ(game_->tempString5, "none");
    EXPECT_EQ(text(game_->dashboardPanel, "statusText"), "");
  }
}

// Walking charges come far more often than slices, so hungryCounter spreads the cost: 14 starving
// charges only count up, the 15th takes 10 health and sets the counter back to 0.
TEST_F(NeedsTest, StarvingOnFootCostsHealthEveryFifteenthCharge) {
  showDashboard();
  player().hunger = 0;
  player().HP = 600;
  for (int n = 0; n < 14; ++n) game_->deductHungerWalk();
  EXPECT_EQ(player().HP, 600);
  EXPECT_EQ(game_->hungryCounter, 14);
  game_->deductHungerWalk();
  EXPECT_EQ(player().HP, 590);
  EXPECT_EQ(game_->hungryCounter, 0);
  EXPECT_EQ(text(game_->dashboardPanel, "statusText"), uiText("starve"));
  EXPECT_EQ(game_->tempString5, "hungry");
}

// A slice's hunger charge is hunger alone: a wound neither runs down nor
// costs health with it, fed or starving, and starving keeps its own ten.
TEST_F(NeedsTest, TheSliceHungerChargeLeavesAWoundAlone) {
  showDashboard();
  struct Case {
    int hunger, bleeding, HP;
  };
  // A wound of 46 is one step above 45, where walking would cost 50 health, so it would show at
  // once if a slice ran the wound down. The rows with hunger 10 starve and lose just the 10.
  const Case cases[] = {{2000, 60, 600}, {2000, 46, 600}, {2000, 15, 600}, {10, 60, 590}, {10, 30, 590}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hunger) + " " + std::to_string(c.bleeding));
    player().hunger = c.hunger;
    player().bleeding = c.bleeding;
    player().HP = 600;
    game_->activity = ACTREADBOOK;
    game_->activityFrame = 0;
    game_->deductHunger();
    EXPECT_EQ(player().bleeding, c.bleeding);
    EXPECT_EQ(player().HP, c.HP);
    if (c.hunger > 100) {
      EXPECT_EQ(game_->activity, ACTREADBOOK) << "fed, the activity goes on";
    }
    game_->closeExpressionNow();
  }
}

// Each walking charge takes 1 off the wound. From 47 to 46 nothing else happens; from 46 to 45 the
// mark is reached and health falls from 600 to 550.
TEST_F(NeedsTest, AWoundOnFootCostsFiftyAtTheMarkWithItsText) {
  showDashboard();
  player().bleeding = 47;
  player().HP = 600;
  game_->deductHungerWalk();
  EXPECT_EQ(player().HP, 600);
  game_->deductHungerWalk();
  EXPECT_EQ(player().bleeding, 45);
  EXPECT_EQ(player().HP, 550);
  EXPECT_EQ(text(game_->dashboardPanel, "statusText"), uiText("bleed"));
  EXPECT_EQ(game_->tempString5, "hungry");
}

// ---- Bars and damaged records ----

TEST_F(NeedsTest, BarsFollowTheValueOverItsMaximum) {
  showDashboard();
  player().hunger = 1000;
  player().hygiene = 500;
  player().morale = 250;
  game_->deductHunger();    // 1000 - 25 = 975
  game_->deductHygiene();   // 500 - 12.5 = 487
  game_->decreaseMorale();  // 250 - 15 = 235
  EXPECT_EQ(sliderWidth("hunger"), 975 * 280 / 2000);
  EXPECT_EQ(text(game_->dashboardPanel, "hungerText"), "975");
  EXPECT_EQ(sliderWidth("hygiene"), 487 * 280 / 1000);
  EXPECT_EQ(sliderWidth("morale"), 235 * 280 / 1000);
}

// Both panels exist, but only the one named by panel is written to. The dashboard's hunger text
// stays empty although the dashboard was built.
TEST_F(NeedsTest, TheStoveScreenKeepsItsOwnHungerBar) {
  auto stove = std::make_shared<DisplayObject>();
  addBar(*stove, "hunger");
  addText(*stove, "hungerText");
  game_->stovePanel = stove;
  showDashboard();
  game_->panel = STOVEPANEL;
  player().hunger = 1000;
  game_->deductHunger();
  EXPECT_EQ(text(stove, "hungerText"), "975");
  EXPECT_EQ(text(game_->dashboardPanel, "hungerText"), "");
}

// Dividing by an endurance of 0 is avoided by using 1. Hunger then pays 1500 and falls from 2000
// to 500. The first energy charge leaves 250 of 1000, and the second goes below 0 and faints.
TEST_F(NeedsTest, AZeroEnduranceIsCountedAsOne) {
  log::Capture capture;
  player().endurance = 0;
  player().energy = 1000;
  player().hunger = 2000;
  game_->deductHunger();
  game_->deductEnergy();  // 750 a slice
  game_->deductEnergy();
  EXPECT_EQ(player().hunger, 500);
  EXPECT_EQ(game_->activity, ACTFAINTED);
  EXPECT_TRUE(capture.contains("endurance 0"));
}

// With the map up there is no dashboard or stove to write to, so the calls must manage without
// their widgets. Only the slice costs health, 50 to 40; the one walking charge merely adds to the
// counter.
TEST_F(NeedsTest, NoScreenUpChangesOnlyTheRecord) {
  game_->panel = MAPPANEL;
  player().hunger = 0;
  player().HP = 50;
  game_->deductHunger();
  game_->deductHungerWalk();
  game_->deductEnergy();
  EXPECT_EQ(player().HP, 40);
}

}  // namespace
}  // namespace sv::testing_support

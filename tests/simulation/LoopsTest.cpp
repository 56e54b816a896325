/*
 * Checks which background loop checkAmbience picks and how starting and removing loops keep the
 * tracked code, the channels and the recorded sound events in step. The shared state is
 * currentSoundPlaying, where 0 means that nothing is tracked: starting a loop sets it, and removal
 * goes by it to stop the right channel and then clears it. A test sets up the player record and
 * the ground tile, makes the call, and compares the code with the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimFixture.h"
#include "platform/core/Log.h"

namespace sv::testing_support {
namespace {

class LoopsTest : public SimFixture {
 protected:
  // The grid has to exist before the player is placed on it, and standOn later writes to the same
  // cell, 5,5, so the ground it sets is the ground under the player.
  void SetUp() override {
    SimFixture::SetUp();
    makeGrid();
    place(0, TileMap::PLAYERCREATURE, 5, 5);
  }
  void standOn(int gid) { game_->tileMap->tileMapLayer1[5][5] = gid; }

  // The classes started since the last clear, in order.
  std::vector<std::string> started() {
    std::vector<std::string> names;
    // Stops are skipped because replacing or removing a loop also records events, and the tests
    // here compare only what began.
    for (const SoundEvent& e : sound().events())
      if (e.kind != SoundEvent::Stop) names.push_back(e.className);
    return names;
  }
};

// One row of inputs and the loop they should give. A code of 0 goes with an empty loop name and
// means that no sound may start.
struct AmbienceCase {
  int building, hour, day, raining, crime, vehicle, ground;
  const char* loop;  // "" for silence
  int code;
};

TEST_F(LoopsTest, AmbienceByPlaceHourWeatherCrimeAndGround) {
  // Neighbouring rows differ in little so that they pin a boundary or a priority. Crime 100 brings
  // the police loop at 21 but not at 19, rain wins over crime 100 in SVPORT, and a vehicle wins
  // over rain in SVPARK. Indoors the hour decides: BHYPERMARKET is silent at 7 and plays at 8,
  // BDANCECLUB is silent at 15 and plays at 16.
  const std::vector<AmbienceCase> cases = {
      {SVSTAR, 3, 1, 0, 0, 0, 10, "", 0},
      {SVSTAR, 3, 1, 0, 0, 0, 100, "ShoreAmbienceLoop", SOUNDSHORE},
      {SVPORT, 6, 1, 0, 0, 0, 3, "ShoreAmbienceLoop", SOUNDSHORE},
      {SVSTAR, 21, 1, 0, 100, 0, 10, "PoliceSound", SOUNDPOLICE},
      {SVSTAR, 19, 1, 0, 100, 0, 10, "CityAmbience1Loop", SOUNDCITYAMBIENCE1},
      {SVOLD, 12, 1, 0, 0, 0, 30, "CityAmbience1Loop", SOUNDCITYAMBIENCE1},
      {SVOLD, 12, 1, 0, 0, 0, 300, "CityAmbience2Loop", SOUNDCITYAMBIENCE2},
      {SVOLD, 20, 1, 0, 0, 0, 300, "CityAmbience1Loop", SOUNDCITYAMBIENCE1},
      {SVMETRO, 20, 1, 0, 80, 0, 1, "CityAmbience3Loop", SOUNDCITYAMBIENCE3},
      {SVPORT, 12, 1, 1, 100, 0, 10, "CityRainLoop", SOUNDCITYRAIN},
      {SVPARK, 12, 1, 1, 0, TRANSSEDANCAR, 10, "CarSound", SOUNDCAR},
      {SVFOREST, 12, 1, 0, 0, TRANSSMALLCAR, 1, "CarSound", SOUNDCAR},
      {SVFOREST, 12, 1, 0, 0, TRANSSCOOTER, 1, "ScooterSound", SOUNDSCOOTER},
      {SVCOVE, 12, 1, 1, 0, 0, 1, "CityRainLoop", SOUNDCITYRAIN},
      {SVCOVE, 2, 1, 0, 0, 0, 141, "ShoreAmbienceLoop", SOUNDSHORE},
      {SVFOREST, 18, 1, 0, 0, 0, 1, "ForestAmbience1Loop", SOUNDFORESTAMBIENCE1},
      {SVFOREST, 21, 1, 0, 100, 0, 1, "ForestAmbience2Loop", SOUNDFORESTAMBIENCE2},
      {BBANK, 10, 6, 0, 0, 0, 0, "", 0},
      {BCITYHALL, 18, 2, 0, 0, 0, 0, "", 0},
      {BADAGENCY, 9, 5, 0, 0, 0, 0, "OfficeLoop", SOUNDOFFICE},
      {BLAWSCHOOL, 8, 6, 0, 0, 0, 0, "OfficeLoop", SOUNDOFFICE},
      {BTECHSCHOOL, 7, 2, 0, 0, 0, 0, "", 0},
      {BHYPERMARKET, 8, 3, 1, 0, 0, 0, "MallLoop", SOUNDMALL},
      {BHYPERMARKET, 7, 3, 0, 0, 0, 0, "", 0},
      {BDANCECLUB, 16, 3, 0, 0, 0, 0, "DanceLoop", SOUNDDANCE},
      {BDANCECLUB, 15, 3, 0, 0, 0, 0, "", 0},
      {BSUSHI, 23, 3, 0, 0, 0, 0, "RestaurantLoop", SOUNDRESTAURANT},
      {BFLATOLDA, 12, 3, 0, 0, 0, 0, "", 0},
      {UMUSEUM, 12, 3, 0, 0, 0, 0, "", 0},
  };
  for (const AmbienceCase& c : cases) {
    Player& p = player();
    p.building = c.building;
    p.hour = c.hour;
    p.day = c.day;
    p.raining = c.raining;
    p.crime = c.crime;
    p.vehicleUsed = c.vehicle;
    standOn(c.ground);
    // A silent row leaves the tracked code untouched, so without this reset the code of the row
    // before would survive and fail the check for 0.
    game_->currentSoundPlaying = 0;
    sound().clearEvents();
    game_->checkAmbience();
    const std::string where = std::to_string(c.building) + " at " + std::to_string(c.hour);
    EXPECT_EQ(game_->currentSoundPlaying, c.code) << where;
    if (c.code == 0) {
      EXPECT_TRUE(started().empty()) << where;
    } else {
      // An assertion that ends the test, since the next line reads the last event and needs one to
      // be there.
      ASSERT_EQ(started(), std::vector<std::string>{c.loop}) << where;
      EXPECT_EQ(sound().events().back().repeats, 9) << where;  // ten plays in all
    }
  }
}

// BFLATOLDA has no ambience, as the table above shows. A loop begun by an activity, here the
// television, must therefore stay tracked when the ambience is checked, or a later removal would
// not find it.
TEST_F(LoopsTest, NoRuleLeavesTheTrackedCodeAsItWas) {
  player().building = BFLATOLDA;
  game_->currentSoundPlaying = SOUNDTV;
  game_->checkAmbience();
  EXPECT_EQ(game_->currentSoundPlaying, SOUNDTV);
}

// Hour 12 on ground 10 starts the city loop in the removal test below, so the silence here comes
// from the setting alone. The code must stay 0 as well: a loop that never began must not be
// tracked.
TEST_F(LoopsTest, WithSoundOffNothingStarts) {
  game_->myProfile.soundOn = false;
  player().hour = 12;
  standOn(10);
  game_->checkAmbience();
  game_->startLoopingSound(SOUNDSLEEP, 10);
  EXPECT_EQ(game_->currentSoundPlaying, 0);
  EXPECT_TRUE(sound().events().empty());
}

TEST_F(LoopsTest, RemovingStopsExactlyTheTrackedLoop) {
  game_->sleepChannel = game_->playSound("SleepSound", 5);  // untracked, left to run out
  player().hour = 12;
  standOn(10);
  game_->checkAmbience();
  ASSERT_EQ(game_->currentSoundPlaying, SOUNDCITYAMBIENCE1);
  // The id is read before the removal because a removed background loop's handle goes back to id
  // 0, leaving nothing to compare the stop event with.
  const std::uint64_t street = game_->cityAmbience1Channel.id();
  sound().clearEvents();

  game_->removeAnyLoopingSound();
  ASSERT_EQ(sound().events().size(), 1u);
  EXPECT_EQ(sound().events()[0].kind, SoundEvent::Stop);
  EXPECT_EQ(sound().events()[0].channelId, street);
  EXPECT_TRUE(game_->sleepChannel.playing());
  EXPECT_EQ(game_->cityAmbience1Channel.id(), 0u);  // a background is dropped
  EXPECT_EQ(game_->currentSoundPlaying, 0);
}

// Unlike a background loop, whose handle returns to id 0, the television's handle keeps its id
// after the stop and merely no longer plays. The second argument counts plays while the event
// counts repeats, so 8 is recorded as 7.
TEST_F(LoopsTest, AnActivityLoopIsStoppedButKept) {
  game_->startLoopingSound(SOUNDTV, 8);
  ASSERT_EQ(game_->currentSoundPlaying, SOUNDTV);
  EXPECT_EQ(sound().events().back().repeats, 7);
  const std::uint64_t tv = game_->tvChannel.id();
  game_->removeAnyLoopingSound();
  EXPECT_FALSE(game_->tvChannel.playing());
  EXPECT_EQ(game_->tvChannel.id(), tv);
  EXPECT_EQ(sound().events().back().kind, SoundEvent::Stop);
  EXPECT_EQ(sound().events().back().channelId, tv);
}

TEST_F(LoopsTest, RemovingWithNothingTrackedChangesNothing) {
  game_->removeAnyLoopingSound();
  EXPECT_TRUE(sound().events().empty());
  EXPECT_EQ(game_->currentSoundPlaying, 0);
}

// No loop has code 9, so there is no channel to stop. The code still has to return to 0, or the
// game would go on tracking a sound that does not exist.
TEST_F(LoopsTest, AnUnknownTrackedCodeIsClearedWithALogLine) {
  log::Capture capture;
  game_->currentSoundPlaying = 9;
  game_->removeAnyLoopingSound();
  EXPECT_EQ(game_->currentSoundPlaying, 0);
  EXPECT_TRUE(capture.contains("code 9"));
}

// The class is chosen when the loop starts, so the gender can change between two starts. The list
// keeps the order: gender 2 gives the female sound first, then gender 1 the male one.
TEST_F(LoopsTest, ExerciseLoopFollowsTheGender) {
  player().gender = 2;
  game_->startLoopingSound(SOUNDEXERCISE, 8);
  player().gender = 1;
  game_->removeAnyLoopingSound();
  game_->startLoopingSound(SOUNDEXERCISE, 8);
  EXPECT_EQ(started(), (std::vector<std::string>{"ExerciseFemaleSound", "ExerciseMaleSound"}));
}

TEST_F(LoopsTest, EveryLoopClassIsAGeneratedSound) {
  // The headless recorder checks each class against the built sounds folder.
  log::Capture capture;
  // The list leaves out 0, which means nothing tracked, and 9, which the test above uses as an
  // unknown code. A new loop code has to be added here by hand to be checked.
  for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
    game_->startLoopingSound(code, 1);
    EXPECT_EQ(game_->currentSoundPlaying, code);
    game_->removeAnyLoopingSound();
  }
  // Exercise has a class for each gender and one pass of the loop starts only one of them, so it
  // is started again with gender 2.
  player().gender = 2;
  game_->startLoopingSound(SOUNDEXERCISE, 1);
  EXPECT_FALSE(capture.contains("missing")) << capture.text();
}

}  // namespace
}  // namespace sv::testing_support

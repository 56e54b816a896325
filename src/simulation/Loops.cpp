// The one tracked looping sound and the choice of the place's background.
#include <initializer_list>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {
namespace {

// Picks the background that fits the player's building, hour, weather, vehicle and floor, and
// starts or stops loops through one tracked code. checkAmbience hands the player and the floor
// tile to ambienceFor and passes a nonzero answer to startLoopingSound, which finds the sound's
// class and channel member in the loop table. The shared state is currentSoundPlaying: starting
// writes it, and removeAnyLoopingSound reads it to know which channel to stop. Starting does not
// stop the loop already running, so a change of sound needs the removal first, while the old code
// is still on record.
struct LoopSound {
  int code;
  const char* className;
  SoundChannel SVGainwright::*channel;
  bool background;  // made anew at each start, dropped when stopped
};

// Exercise is chosen by the player's gender when it starts; both share one channel.
constexpr LoopSound kLoops[] = {
    {SOUNDCITYAMBIENCE1, "CityAmbience1Loop", &SVGainwright::cityAmbience1Channel, true},
    {SOUNDCITYAMBIENCE2, "CityAmbience2Loop", &SVGainwright::cityAmbience2Channel, true},
    {SOUNDCITYAMBIENCE3, "CityAmbience3Loop", &SVGainwright::cityAmbience3Channel, true},
    {SOUNDCITYRAIN, "CityRainLoop", &SVGainwright::cityRainChannel, true},
    {SOUNDOFFICE, "OfficeLoop", &SVGainwright::officeChannel, true},
    {SOUNDRESTAURANT, "RestaurantLoop", &SVGainwright::restaurantChannel, true},
    {SOUNDMALL, "MallLoop", &SVGainwright::mallChannel, true},
    {SOUNDDANCE, "DanceLoop", &SVGainwright::danceChannel, true},
    {SOUNDCAR, "CarSound", &SVGainwright::carChannel, false},
    {SOUNDSCOOTER, "ScooterSound", &SVGainwright::scooterChannel, false},
    {SOUNDTYPING, "TypingSound", &SVGainwright::typingChannel, false},
    {SOUNDSHOOTING, "ShootingSound", &SVGainwright::shootingChannel, false},
    {SOUNDTALKING, "TalkingSound", &SVGainwright::talkingChannel, false},
    {SOUNDSEWING, "SewingSound", &SVGainwright::sewingChannel, false},
    {SOUNDSLEEP, "SleepSound", &SVGainwright::sleepChannel, false},
    {SOUNDTV, "TVSound", &SVGainwright::tvChannel, false},
    {SOUNDEXERCISE, "ExerciseMaleSound", &SVGainwright::exerciseChannel, false},
    {SOUNDPOLICE, "PoliceSound", &SVGainwright::policeChannel, true},
    {SOUNDFORESTAMBIENCE1, "ForestAmbience1Loop", &SVGainwright::forestAmbience1Channel, true},
    {SOUNDFORESTAMBIENCE2, "ForestAmbience2Loop", &SVGainwright::forestAmbience2Channel, true},
    {SOUNDSHORE, "ShoreAmbienceLoop", &SVGainwright::shoreAmbienceChannel, true},
};

// The result points into the constant table, so it stays valid for the whole run; null means the
// code has no row there.
const LoopSound* findLoop(int code) {
  for (const LoopSound& loop : kLoops)
    if (loop.code == code) return &loop;
  return nullptr;
}

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool shoreGround(int gid) { return gid == 3 || inRange(gid, 93, 128) || inRange(gid, 141, 144); }

bool cityDayGround(int gid) {
  return inRange(gid, 8, 20) || inRange(gid, 29, 48) || inRange(gid, 61, 64) || inRange(gid, 77, 80);
}

// Evening keeps every day tile and adds more: tile 300 gives SOUNDCITYAMBIENCE2 at 12 but
// SOUNDCITYAMBIENCE1 at 21.
bool cityEveningGround(int gid) {
  return cityDayGround(gid) || inRange(gid, 295, 304) || inRange(gid, 311, 320) || inRange(gid, 327, 393) ||
         inRange(gid, 401, 409) || inRange(gid, 417, 425);
}

// The floor under the player; 0 (no set) when there is no world or slot 0 is off the grid.
int groundUnderPlayer(const TileMap* map) {
  if (!map) return 0;
  // The layer is addressed by Y first, then X; slot 0 is the player's.
  return TileMap::cellAt(map->tileMapLayer1, map->creatureTileY[0], map->creatureTileX[0]);
}

// The background for the place as it stands, 0 for silence.
int ambienceFor(const Player& p, int ground) {
  const int h = p.hour;
  const bool street = isOneOf(p.building, {SVSTAR, SVOLD, SVSUBURB, SVPARK, SVDOWNTOWN, SVMETRO, SVPORT});
  const bool wild = p.building == SVCOVE || p.building == SVFOREST;
  if (street || wild) {
    // The order of these tests is the priority: riding or driving hides the rain, and rain hides
    // the ground and the hour. A scooter in the rain at noon therefore gives SOUNDSCOOTER.
    if (p.vehicleUsed == TRANSSCOOTER) return SOUNDSCOOTER;
    if (isOneOf(p.vehicleUsed, {TRANSSMALLCAR, TRANSSEDANCAR, TRANSLUXURYCAR})) return SOUNDCAR;
    if (p.raining == 1) return SOUNDCITYRAIN;
    if (wild) {
      if (shoreGround(ground)) return SOUNDSHORE;
      return inRange(h, 7, 18) ? SOUNDFORESTAMBIENCE1 : SOUNDFORESTAMBIENCE2;
    }
    // Tested before the ground, so at crime 100 the police are heard from 20 to 23 even on shore
    // tiles. One point less, 99, falls through to the ordinary evening choice.
    if (inRange(h, 20, 23) && p.crime == 100) return SOUNDPOLICE;
    if (inRange(h, 7, 18)) {
      if (shoreGround(ground)) return SOUNDSHORE;
      return cityDayGround(ground) ? SOUNDCITYAMBIENCE1 : SOUNDCITYAMBIENCE2;
    }
    if (inRange(h, 19, 23)) {
      if (shoreGround(ground)) return SOUNDSHORE;
      return cityEveningGround(ground) ? SOUNDCITYAMBIENCE1 : SOUNDCITYAMBIENCE3;
    }
    // Only hours 0 to 6 get here, when the streets are silent away from the shore.
    return shoreGround(ground) ? SOUNDSHORE : 0;
  }
  // Both ends count: hour 17 on day 5 still sounds, hour 18 or day 6 is silent.
  if (isOneOf(p.building, {BADAGENCY, BLAWFIRM, BNEWSPAPER, BMODELAGENCY, BFASHIONFIRM, BBANK, BMUTUALFIRM, BCITYHALL}))
    return inRange(h, 9, 17) && inRange(p.day, 1, 5) ? SOUNDOFFICE : 0;
  if (isOneOf(p.building, {BBUSINESSSCHOOL, BLAWSCHOOL, BARTSCHOOL, BTECHSCHOOL}))
    return inRange(h, 8, 23) ? SOUNDOFFICE : 0;
  if (p.building == BHYPERMARKET) return inRange(h, 8, 23) ? SOUNDMALL : 0;
  if (p.building == BDANCECLUB) return inRange(h, 16, 23) ? SOUNDDANCE : 0;
  if (isOneOf(p.building, {BFASTFOODSTAR, BBISTRO, BFASTFOODOLD, BDINER, BFASTFOODPARK, BFASTFOODMETRO, BSUSHI}))
    return inRange(h, 8, 23) ? SOUNDRESTAURANT : 0;
  return 0;
}

}  // namespace

void SVGainwright::removeAnyLoopingSound() {
  if (currentSoundPlaying != 0) {
    const LoopSound* loop = findLoop(currentSoundPlaying);
    if (loop) {
      SoundChannel& channel = this->*(loop->channel);
      channel.stop();
      // Only a background channel is emptied; the others keep their stopped channel until the next
      // start overwrites it.
      if (loop->background) channel = SoundChannel{};
    } else {
      log::line("loops: no looping sound has the code " + std::to_string(currentSoundPlaying) + ", nothing stopped");
    }
  }
  // Cleared even for an unknown code, so the same failed lookup is not repeated at the next call.
  currentSoundPlaying = 0;
}

void SVGainwright::startLoopingSound(int soundCode, int repetitions) {
  if (!myProfile.soundOn) return;
  const LoopSound* loop = findLoop(soundCode);
  if (!loop) {
    log::line("loops: no looping sound has the code " + std::to_string(soundCode) + ", nothing started");
    return;
  }
  std::string className = loop->className;
  // Without a player record the female sound is chosen, as for any gender other than 1.
  if (soundCode == SOUNDEXERCISE && (!myPlayer || myPlayer->gender != 1)) className = "ExerciseFemaleSound";
  // The platform counts the plays after the first.
  this->*(loop->channel) = playSound(className, repetitions > 1 ? repetitions - 1 : 0);
  currentSoundPlaying = soundCode;
}

void SVGainwright::checkAmbience() {
  if (!myProfile.soundOn) return;
  if (!myPlayer) {
    log::line("loops: ambience asked for before the player record exists");
    return;
  }
  const int code = ambienceFor(*myPlayer, groundUnderPlayer(tileMap.get()));
  // Ten plays become a repeat count of 9. Code 0 starts nothing and also stops nothing: a loop
  // already running plays on until it is removed.
  if (code != 0) startLoopingSound(code, 10);
}

}  // namespace sv

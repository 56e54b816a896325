/*
 * Maps each sound's name to the function that synthesises it and to a flag saying whether it
 * loops, and turns an entry into finished samples. A caller takes an entry from the table, by
 * lookup or by walking it, and hands it to render, which runs the generator and then applies the
 * finishing steps common to all entries. Generators therefore choose their own length and inner
 * balance, while clean-up, edge fades and final level are decided in one place.
 */
#include <algorithm>

#include "soundgen/Synth.h"

namespace synth {

// The table is built on the first call and the same vector is returned from then on, so references
// and pointers to its entries stay good while the program runs. Each row gives name, loop flag and
// generator in that order.
const std::vector<SoundClass>& catalog() {
  static const std::vector<SoundClass> all = {
      // Interface.
      {"ButtonClick", false, fx::buttonClick},
      {"TypeSound", false, fx::typeSound},
      {"TickSound", false, fx::tickSound},
      {"PageTurnSound", false, fx::pageTurnSound},
      {"NextSound", false, fx::nextSound},
      // Kitchen and home.
      {"CookingSound", false, fx::cookingSound},
      {"CuttingSound", false, fx::cuttingSound},
      {"BlenderSound", false, fx::blenderSound},
      {"StirSound", false, fx::stirSound},
      {"CoffeeSound", false, fx::coffeeSound},
      {"EatingSound", false, fx::eatingSound},
      {"TrashSound", false, fx::trashSound},
      {"KnockSound", false, fx::knockSound},
      {"DoorOpenSound", false, fx::doorOpenSound},
      {"DoorCloseSound", false, fx::doorCloseSound},
      // Outdoors and play.
      {"HornSound", false, fx::hornSound},
      {"FishingSound", false, fx::fishingSound},
      {"ForageSound", false, fx::forageSound},
      {"PlayGameSound", false, fx::playGameSound},
      {"MoneySound", false, fx::moneySound},
      {"PunchSound", false, fx::punchSound},
      {"FaintSound", false, fx::faintSound},
      {"ShotgunSound", false, fx::shotgunSound},
      {"FlashbackSound", false, fx::flashbackSound},
      {"EncounterSound", false, fx::encounterSound},
      // Engines and work.
      {"CarSound", true, fx::carSound},
      {"ScooterSound", true, fx::scooterSound},
      {"TypingSound", true, fx::typingSound},
      {"ShootingSound", true, fx::shootingSound},
      {"SewingSound", true, fx::sewingSound},
      // The player's voices.
      {"Male1OKSound", false, voice::male1OK},
      {"Male2OKSound", false, voice::male2OK},
      {"Male3OKSound", false, voice::male3OK},
      {"Female1OKSound", false, voice::female1OK},
      {"Female2OKSound", false, voice::female2OK},
      {"Female3OKSound", false, voice::female3OK},
      {"Male1NoSound", false, voice::male1No},
      {"Male2NoSound", false, voice::male2No},
      {"Male3NoSound", false, voice::male3No},
      {"Female1NoSound", false, voice::female1No},
      {"Female2NoSound", false, voice::female2No},
      {"Female3NoSound", false, voice::female3No},
      {"TiredMaleSound", false, voice::tiredMale},
      {"TiredFemaleSound", false, voice::tiredFemale},
      {"GrrMaleSound", false, voice::grrMale},
      {"GrrFemaleSound", false, voice::grrFemale},
      {"FemaleScreamSound", false, voice::femaleScream},
      {"CatSound", false, voice::cat},
      {"Talking2Sound", false, voice::talking2},
      // Activity loops with voices.
      {"TalkingSound", true, voice::talking},
      {"SleepSound", true, voice::sleep},
      {"TVSound", true, voice::tv},
      {"ExerciseMaleSound", true, voice::exerciseMale},
      {"ExerciseFemaleSound", true, voice::exerciseFemale},
      // Places.
      {"CityAmbience1Loop", true, ambience::city1},
      {"CityAmbience2Loop", true, ambience::city2},
      {"CityAmbience3Loop", true, ambience::city3},
      {"CityRainLoop", true, ambience::cityRain},
      {"PoliceSound", true, ambience::police},
      {"OfficeLoop", true, ambience::office},
      {"RestaurantLoop", true, ambience::restaurant},
      {"MallLoop", true, ambience::mall},
      {"DanceLoop", true, ambience::dance},
      {"ForestAmbience1Loop", true, ambience::forest1},
      {"ForestAmbience2Loop", true, ambience::forest2},
      {"ShoreAmbienceLoop", true, ambience::shore},
      // Stings, jingles and music.
      {"CorrectSound", false, music::correct},
      {"IntrigueSound", false, music::intrigue},
      {"BadEventSound", false, music::badEvent},
      {"SkillImproveSound", false, music::skillImprove},
      {"DramaticSound", false, music::dramatic},
      {"NewQuestSound", false, music::newQuest},
      {"QuestCompleteSound", false, music::questComplete},
      {"VictorySound", false, music::victory},
      {"Eerie1Loop", true, music::eerie1},
      {"RomanticSound", true, music::romantic},
  };
  return all;
}

// Scans linearly for an exact, case-sensitive match and returns null if there is none: "TickSound"
// is found, "ticksound" is not. If two rows shared a name, the later one could not be reached from
// here.
const SoundClass* findSound(const std::string& name) {
  // Must stay a reference: the result points into this vector, and a local copy would leave it
  // dangling.
  const auto& all = catalog();
  const auto it = std::find_if(all.begin(), all.end(), [&](const SoundClass& s) { return name == s.name; });
  return it == all.end() ? nullptr : &*it;
}

Buffer render(const SoundClass& sound) {
  Buffer b = sound.make();
  // Runs before the mean is taken, as a single NaN would make the sum NaN and spread to every
  // sample.
  for (float& s : b)
    if (!std::isfinite(s)) s = 0;  // a runaway filter must not poison the file
  // Has to precede the fades: with a mean of 0.1, an edge already faded to 0 would be shifted to
  // -0.1 and start with a step.
  removeDc(b);
  // Loops are left unfaded, since a fade would dip to silence at every repeat.
  if (!sound.loop) fadeEdges(b, 0.002, 0.02);
  // Levelling follows the fades because they can lower the peak: TickSound's attack tops out at
  // 0.5 ms, where the 2 ms fade-in passes only about 0.15.
  snd::normalise(b, 0.8f);
  return b;
}

}  // namespace synth

#pragma once
// The game's sound classes and the synth behind each one.
#include <string>
#include <vector>

#include "soundgen/Dsp.h"

namespace synth {

struct SoundClass {
  const char* name;  // the class name, also the file name without ".wav"
  bool loop;         // played with repetitions: the end must run on into the start
  Buffer (*make)();
};

// Every sound the game creates by name, in one table.
const std::vector<SoundClass>& catalog();
const SoundClass* findSound(const std::string& name);

// Makes the samples, smooths the edges of one-shots and normalises the peak to 0.8.
Buffer render(const SoundClass& sound);

// Shared by the families: a murmur of unintelligible voices (Voices.cpp).
Buffer babble(double seconds, int speakers, std::uint64_t seed, double brightness = 1.0);
// A single struck metal or glass partial group, for coins, chimes and clinks (Effects.cpp).
Buffer ping(double baseHz, double seconds, double tau, std::uint64_t seed);
// One keystroke (Effects.cpp).
Buffer keystroke(std::uint64_t seed, double weight);

// Families (one function per class).
namespace fx {
Buffer buttonClick();
Buffer typeSound();
Buffer tickSound();
Buffer cookingSound();
Buffer cuttingSound();
Buffer blenderSound();
Buffer stirSound();
Buffer hornSound();
Buffer fishingSound();
Buffer trashSound();
Buffer forageSound();
Buffer playGameSound();
Buffer moneySound();
Buffer coffeeSound();
Buffer eatingSound();
Buffer pageTurnSound();
Buffer punchSound();
Buffer faintSound();
Buffer knockSound();
Buffer doorOpenSound();
Buffer doorCloseSound();
Buffer nextSound();
Buffer shotgunSound();
Buffer flashbackSound();
Buffer encounterSound();
// Activity loops.
Buffer carSound();
Buffer scooterSound();
Buffer typingSound();
Buffer shootingSound();
Buffer sewingSound();
}  // namespace fx

namespace voice {
Buffer male1OK();
Buffer male2OK();
Buffer male3OK();
Buffer female1OK();
Buffer female2OK();
Buffer female3OK();
Buffer male1No();
Buffer male2No();
Buffer male3No();
Buffer female1No();
Buffer female2No();
Buffer female3No();
Buffer tiredMale();
Buffer tiredFemale();
Buffer grrMale();
Buffer grrFemale();
Buffer femaleScream();
Buffer cat();
// Loops.
Buffer talking();
Buffer talking2();
Buffer sleep();
Buffer tv();
Buffer exerciseMale();
Buffer exerciseFemale();
}  // namespace voice

namespace ambience {
Buffer city1();
Buffer city2();
Buffer city3();
Buffer cityRain();
Buffer police();
Buffer office();
Buffer restaurant();
Buffer mall();
Buffer dance();
Buffer forest1();
Buffer forest2();
Buffer shore();
}  // namespace ambience

namespace music {
Buffer correct();
Buffer intrigue();
Buffer badEvent();
Buffer skillImprove();
Buffer dramatic();
Buffer newQuest();
Buffer questComplete();
Buffer victory();
Buffer eerie1();
Buffer romantic();
}  // namespace music

}  // namespace synth

// The sound generator: every class the game asks for exists, sounds like something, fits in
// range, loops without a click, and comes out the same every time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "soundgen/Synth.h"
#include "soundgen/Wav.h"

namespace {

using synth::Buffer;

// Every sound class the game creates by name, and whether it is played looped.
struct Expected {
  const char* name;
  bool loop;
};
// This list and the catalogue are held equal in both directions below, so a sound added to or
// dropped from one needs the same change in the other.
const Expected kExpected[] = {
    // Made at start-up.
    {"TypeSound", false},
    {"TickSound", false},
    {"CookingSound", false},
    {"CuttingSound", false},
    {"BlenderSound", false},
    {"StirSound", false},
    {"CarSound", true},
    {"ScooterSound", true},
    {"HornSound", false},
    {"TypingSound", true},
    {"ShootingSound", true},
    {"SewingSound", true},
    {"TalkingSound", true},
    {"Talking2Sound", false},
    {"SleepSound", true},
    {"TVSound", true},
    {"FishingSound", false},
    {"TrashSound", false},
    {"ForageSound", false},
    {"ExerciseMaleSound", true},
    {"ExerciseFemaleSound", true},
    {"PlayGameSound", false},
    {"MoneySound", false},
    {"CoffeeSound", false},
    {"EatingSound", false},
    {"CorrectSound", false},
    {"Male1OKSound", false},
    {"Male2OKSound", false},
    {"Male3OKSound", false},
    {"Female1OKSound", false},
    {"Female2OKSound", false},
    {"Female3OKSound", false},
    {"Male1NoSound", false},
    {"Male2NoSound", false},
    {"Male3NoSound", false},
    {"Female1NoSound", false},
    {"Female2NoSound", false},
    {"Female3NoSound", false},
    {"PageTurnSound", false},
    {"IntrigueSound", false},
    {"PunchSound", false},
    {"BadEventSound", false},
    {"SkillImproveSound", false},
    {"TiredMaleSound", false},
    {"TiredFemaleSound", false},
    {"FaintSound", false},
    {"GrrMaleSound", false},
    {"GrrFemaleSound", false},
    {"KnockSound", false},
    {"DoorOpenSound", false},
    {"DoorCloseSound", false},
    // Places, started with repetitions.
    {"CityAmbience1Loop", true},
    {"CityAmbience2Loop", true},
    {"CityAmbience3Loop", true},
    {"CityRainLoop", true},
    {"PoliceSound", true},
    {"OfficeLoop", true},
    {"RestaurantLoop", true},
    {"MallLoop", true},
    {"DanceLoop", true},
    {"ForestAmbience1Loop", true},
    {"ForestAmbience2Loop", true},
    {"ShoreAmbienceLoop", true},
    // Music of the credits, the ending and the options screen.
    {"Eerie1Loop", true},
    {"RomanticSound", true},
    // The conversation screen's effects (the others of its seventeen are above).
    {"NextSound", false},
    {"DramaticSound", false},
    {"NewQuestSound", false},
    {"QuestCompleteSound", false},
    {"VictorySound", false},
    {"FlashbackSound", false},
    {"FemaleScreamSound", false},
    {"ShotgunSound", false},
    {"CatSound", false},
    {"EncounterSound", false},
    // The demonstration screen.
    {"ButtonClick", false},
};

// Rendered once for the whole run: the synths are the slow part.
const Buffer& rendered(const synth::SoundClass& s) {
  // References into a std::map stay valid when more entries are added, so a test can hold two
  // rendered sounds at once. The name is the only key.
  static std::map<std::string, Buffer> cache;
  auto it = cache.find(s.name);
  if (it == cache.end()) it = cache.emplace(s.name, synth::render(s)).first;
  return it->second;
}

double peakOf(const Buffer& b) {
  double p = 0;
  // A NaN never compares greater, so it leaves the peak as it was. That is why finiteness is
  // checked separately.
  for (float x : b) p = std::max(p, static_cast<double>(std::fabs(x)));
  return p;
}

// Works on the half-open range from..to, with the end cut to the buffer's length. An empty range
// gives 0 rather than a division by zero.
double rmsOf(const Buffer& b, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  to = std::min(to, b.size());
  if (to <= from) return 0;
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(b[i]) * b[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// How a loop joins: the step and the change of slope from the last sample into the first,
// against the largest of each inside the loop. A join no rougher than the loop's own
// roughest moment cannot be heard as a click.
struct Join {
  double step, maxStep, bend, maxBend;
};
Join joinOf(const Buffer& b) {
  const std::size_t n = b.size();
  // Reads the buffer as a ring. The remainder of a negative number is negative in C++, so n is
  // added before the second remainder: with n = 100, -1 becomes 99. The buffer must not be empty.
  auto at = [&](long i) {
    return static_cast<double>(
        b[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))]);
  };
  // The slope may only turn at the sample after the join (a cut at a zero crossing), so
  // both bends that span the join count.
  Join j{std::fabs(at(0) - at(-1)), 0,
         std::max(std::fabs(at(0) - 2 * at(-1) + at(-2)), std::fabs(at(1) - 2 * at(0) + at(-1))), 0};
  // Starting at 2 keeps i - 2 inside the buffer, so the join itself never raises the limits it is
  // measured against.
  for (long i = 2; i < static_cast<long>(n); ++i) {
    j.maxStep = std::max(j.maxStep, std::fabs(at(i) - at(i - 1)));
    j.maxBend = std::max(j.maxBend, std::fabs(at(i) - 2 * at(i - 1) + at(i - 2)));
  }
  return j;
}
bool joinsCleanly(const Buffer& b) {
  const Join j = joinOf(b);
  // The factor 1.001 leaves room for rounding. The fixed limit of 0.25 is there for loops with
  // hard jumps of their own, whose largest step would otherwise excuse an equally large one at the
  // join.
  return j.step <= j.maxStep * 1.001 && j.bend <= j.maxBend * 1.001 && j.step < 0.25;
}

// The pitch of a voiced stretch by autocorrelation over 70-1200 Hz.
double pitchOf(const Buffer& b, std::size_t from, std::size_t to) {
  double best = 0;
  int bestLag = 0;
  // A lag is a period in samples, so the highest pitch gives the shortest lag. At 44100 samples a
  // second the search runs from 36 to 630.
  for (int lag = static_cast<int>(synth::kRate / 1200); lag <= static_cast<int>(synth::kRate / 70); ++lag) {
    double c = 0, e = 0;
    for (std::size_t i = from; i + static_cast<std::size_t>(lag) < to; ++i) {
      c += static_cast<double>(b[i]) * b[i + static_cast<std::size_t>(lag)];
      e += static_cast<double>(b[i + static_cast<std::size_t>(lag)]) * b[i + static_cast<std::size_t>(lag)];
    }
    // Only the energy of the delayed part is divided out, so the score still grows with the length
    // of the overlap. For a steady tone the lags of one, two and three periods match equally well,
    // and the shortest has the longest overlap, which favours the true pitch over its half or
    // third.
    const double r = e > 0 ? c / std::sqrt(e) : 0;
    // Starting from 0 with a strict comparison ignores lags that correlate negatively and keeps
    // the shorter lag on a tie.
    if (r > best) {
      best = r;
      bestLag = lag;
    }
  }
  // No lag is found in silence or in a range too short to overlap, and the result is then 0. A lag
  // of 441 at 44100 samples a second gives 100 Hz.
  return bestLag ? synth::kRate / bestLag : 0;
}

// Counts sign changes per sample, with zero taken as positive. A tone of f Hz crosses twice a
// cycle, so it gives about 2f divided by the sample rate. The range must be non-empty and lie
// inside the buffer, as nothing is clamped here.
double zeroCrossingRate(const Buffer& b, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += (b[i - 1] < 0) != (b[i] < 0);
  return static_cast<double>(crossings) / static_cast<double>(to - from);
}

const synth::SoundClass& sound(const char* name) {
  const synth::SoundClass* s = synth::findSound(name);
  // A fatal assertion cannot be used in a function that returns a value, so a missing name is
  // recorded as a failure and a silent stand-by is returned. It is static because the caller
  // receives a reference.
  EXPECT_NE(s, nullptr) << name;
  static const synth::SoundClass none{"none", false, [] { return Buffer(1000, 0.0f); }};
  return s ? *s : none;
}

// The table.

TEST(SoundCatalog, HasEveryClassTheGameCreatesWithItsLoopFlag) {
  for (const Expected& e : kExpected) {
    const synth::SoundClass* s = synth::findSound(e.name);
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(s, nullptr) << "missing " << e.name;
    EXPECT_EQ(s->loop, e.loop) << e.name;
  }
}

TEST(SoundCatalog, HoldsNothingElseAndNoNameTwice) {
  std::set<std::string> expected, seen;
  for (const Expected& e : kExpected) expected.insert(e.name);
  for (const auto& s : synth::catalog()) {
    EXPECT_TRUE(seen.insert(s.name).second) << "twice: " << s.name;
    EXPECT_TRUE(expected.count(s.name)) << "unexpected: " << s.name;
  }
  // Each catalogue name was found in the list above, so equal counts mean that none is missing. A
  // name entered twice in the list would also show here, since the set holds it once.
  EXPECT_EQ(seen.size(), std::size(kExpected));
}

TEST(SoundCatalog, UnknownNameFindsNothing) {
  EXPECT_EQ(synth::findSound("NoSuchSound"), nullptr);
  EXPECT_EQ(synth::findSound(""), nullptr);
}

// Every class renders.

TEST(SoundRender, EverySoundIsAudibleAndNormalised) {
  for (const auto& s : synth::catalog()) {
    SCOPED_TRACE(s.name);
    const Buffer& b = rendered(s);
    ASSERT_FALSE(b.empty());
    // Has to be asked apart from the peak, which passes over NaN.
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](float x) { return std::isfinite(x); }));
    EXPECT_NEAR(peakOf(b), 0.8, 1e-4);
    EXPECT_GT(rmsOf(b), 0.02);  // a lone spike normalised to 0.8 would not pass
  }
}

// The two ranges meet at 2.0 seconds without overlapping: exactly 2.0 is long enough for a loop
// and already too long for an effect.
TEST(SoundRender, EffectsAreShortAndLoopsLastSeconds) {
  for (const auto& s : synth::catalog()) {
    SCOPED_TRACE(s.name);
    const double seconds = static_cast<double>(rendered(s).size()) / synth::kRate;
    if (s.loop) {
      EXPECT_GE(seconds, 2.0);
      EXPECT_LE(seconds, 12.0);
    } else {
      EXPECT_GE(seconds, 0.03);
      EXPECT_LT(seconds, 2.0);
    }
  }
}

// An effect is played from rest and back to rest, so a first or last sample far from zero would be
// heard as a click. The limit of 0.01 is an eightieth of the normalised peak of 0.8. Loops are
// left out because their ends meet each other.
TEST(SoundRender, EffectsStartAndEndInSilence) {
  for (const auto& s : synth::catalog()) {
    if (s.loop) continue;
    SCOPED_TRACE(s.name);
    const Buffer& b = rendered(s);
    EXPECT_LT(std::fabs(b.front()), 0.01);
    EXPECT_LT(std::fabs(b.back()), 0.01);
  }
}

TEST(SoundRender, SameCallGivesTheSameSamples) {
  for (const auto& s : synth::catalog()) {
    SCOPED_TRACE(s.name);
    // The right side comes from the cache and the left is rendered anew, compared sample by sample
    // without tolerance. Random state carried over from one rendering to the next would show up
    // here.
    EXPECT_EQ(synth::render(s), rendered(s));
  }
}

// Loops.

TEST(SoundLoop, JoinCheckTellsAWholeCycleFromACutOne) {
  // The argument is the number of cycles in the whole buffer, so only a whole number brings the
  // wave back to where it began.
  auto tone = [](double cycles) {
    Buffer b(44100);
    for (std::size_t i = 0; i < b.size(); ++i)
      b[i] = static_cast<float>(0.8 * std::sin(synth::kTwoPi * cycles * static_cast<double>(i) / b.size()));
    return b;
  };
  EXPECT_TRUE(joinsCleanly(tone(440)));
  // Half a cycle over ends near zero, so the step, about 0.05, is no larger than the tone's own.
  // The slope turns round, though: the bend is about 0.10 against 0.003 inside the tone, and only
  // that test catches it.
  EXPECT_FALSE(joinsCleanly(tone(440.5)));
  // A quarter cycle over ends near the crest, and the fall from 0.8 to 0 fails on the step alone.
  EXPECT_FALSE(joinsCleanly(tone(440.25)));
}

TEST(SoundLoop, EveryLoopRunsOnFromItsEndIntoItsStart) {
  for (const auto& s : synth::catalog()) {
    if (!s.loop) continue;
    SCOPED_TRACE(s.name);
    // These are the conditions of joinsCleanly(), written out so that a failure shows which one
    // broke and by how much.
    const Join j = joinOf(rendered(s));
    EXPECT_LE(j.step, j.maxStep * 1.001);
    EXPECT_LE(j.bend, j.maxBend * 1.001);
    EXPECT_LT(j.step, 0.25);
  }
}

TEST(SoundLoop, CrossfadeMakesNoiseSeamless) {
  synth::Noise n(5);
  // White noise has no period to cut at, so the join depends on the crossfade alone. The source is
  // 10000 samples longer than the loop to give the fade something to blend in.
  Buffer longer(30000);
  for (float& x : longer) x = static_cast<float>(n.white());
  const Buffer loop = synth::loopCrossfade(longer, 20000);
  ASSERT_EQ(loop.size(), 20000u);
  // The join is exactly the step the original took at that point.
  EXPECT_FLOAT_EQ(loop.back(), longer[19999]);
  // The loop ends on sample 19999 and starts again on what was sample 20000, so two neighbours of
  // the original meet at the join.
  EXPECT_NEAR(loop.front(), longer[20000], 1e-3);
  // Past the fade the loop is the original.
  EXPECT_EQ(loop[15000], longer[15000]);
}

TEST(SoundLoop, WrappedEventsFoldRoundTheEnd) {
  Buffer loop(100, 0.0f);
  synth::addWrapped(loop, Buffer(10, 1.0f), 95);
  // Ten samples from 95 cover 95-99 and then 0-4. Positions 5 and 94 are the nearest outside and
  // must stay untouched.
  EXPECT_EQ(loop[99], 1.0f);
  EXPECT_EQ(loop[0], 1.0f);
  EXPECT_EQ(loop[4], 1.0f);
  EXPECT_EQ(loop[5], 0.0f);
  EXPECT_EQ(loop[94], 0.0f);
  // A negative start counts back from the end, so three samples from -1 land on 99, 0 and 1. They
  // are added to the ones already there, which gives 3.
  synth::addWrapped(loop, Buffer(3, 2.0f), -1);
  EXPECT_EQ(loop[99], 3.0f);
  EXPECT_EQ(loop[1], 3.0f);
}

// Voices.

struct VoiceCase {
  const char* ok;
  const char* no;
  bool female;
};
const VoiceCase kVoices[] = {
    {"Male1OKSound", "Male1NoSound", false},    {"Male2OKSound", "Male2NoSound", false},
    {"Male3OKSound", "Male3NoSound", false},    {"Female1OKSound", "Female1NoSound", true},
    {"Female2OKSound", "Female2NoSound", true}, {"Female3OKSound", "Female3NoSound", true},
};

// The voiced middle of a syllable.
double voicePitch(const Buffer& b) { return pitchOf(b, b.size() * 3 / 10, b.size() * 5 / 10); }

TEST(SoundVoice, MenSpeakLowWomenHighEachFigureApart) {
  std::vector<double> pitches;
  for (const VoiceCase& v : kVoices) {
    SCOPED_TRACE(v.ok);
    const double yes = voicePitch(rendered(sound(v.ok)));
    const double no = voicePitch(rendered(sound(v.no)));
    if (v.female) {
      EXPECT_GT(yes, 160);
      EXPECT_GT(no, 160);
    } else {
      EXPECT_LT(yes, 160);
      EXPECT_LT(no, 160);
    }
    EXPECT_GT(yes, 70);
    EXPECT_LT(yes, 320);
    // Only the "yes" pitches are compared between figures.
    pitches.push_back(yes);
  }
  // Once sorted, the closest pitches are neighbours, so checking neighbours covers all the pairs.
  // Beside a voice at 100 Hz the next one must lie above 104.
  std::sort(pitches.begin(), pitches.end());
  for (std::size_t i = 1; i < pitches.size(); ++i)
    EXPECT_GT(pitches[i] / pitches[i - 1], 1.04) << "two figures share a pitch";
}

TEST(SoundVoice, YesEndsInAHissNoInAVowel) {
  for (const VoiceCase& v : kVoices) {
    SCOPED_TRACE(v.ok);
    const Buffer& yes = rendered(sound(v.ok));
    const Buffer& no = rendered(sound(v.no));
    // The last fifth: the /s/ of "yes" crosses zero many times faster than the /u/ of "no".
    const double yesTail = zeroCrossingRate(yes, yes.size() * 75 / 100, yes.size() * 92 / 100);
    const double noTail = zeroCrossingRate(no, no.size() * 60 / 100, no.size() * 80 / 100);
    // At 44100 samples a second 0.15 corresponds to a tone of about 3300 Hz and 0.08 to one of
    // about 1760 Hz, which leaves a wide gap between hiss and vowel.
    EXPECT_GT(yesTail, 0.15);
    EXPECT_LT(noTail, 0.08);
  }
}

// The file.

TEST(SoundWav, WritesMonoSixteenBitPcmThatReadsBack) {
  const auto path = std::filesystem::temp_directory_path() / ("soundgen_test_" + std::to_string(::getpid()) + ".wav");
  const Buffer samples = {0.0f, 0.5f, -0.5f, 1.5f, -2.0f};
  ASSERT_TRUE(snd::writeWav(path.string(), samples));
  std::ifstream f(path, std::ios::binary);
  // The extra brackets round the first argument stop the line from being read as the declaration
  // of a function.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Removed before the assertions, since a fatal one would leave the function and the file behind.
  std::filesystem::remove(path);
  // A header of 44 bytes and two bytes a sample make 54 here. It is fatal because the reads below
  // index into the bytes unchecked.
  ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
  auto u32 = [&](std::size_t o) {
    // Lowest byte first. The top byte is made unsigned before the shift, as it could otherwise run
    // into the sign bit of an int.
    return bytes[o] | bytes[o + 1] << 8 | bytes[o + 2] << 16 | static_cast<std::uint32_t>(bytes[o + 3]) << 24;
  };
  auto s16 = [&](std::size_t o) { return static_cast<std::int16_t>(bytes[o] | bytes[o + 1] << 8); };
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  // The RIFF size leaves out the eight bytes of the tag and of the size itself, so it is 46 for
  // this file of 54.
  EXPECT_EQ(u32(4), 36u + 2 * samples.size());
  EXPECT_EQ(s16(22), 1);       // mono
  EXPECT_EQ(u32(24), 44100u);  // rate
  EXPECT_EQ(s16(34), 16);      // bits
  EXPECT_EQ(u32(40), 2 * samples.size());
  // Half of 32767 is 16383.5, which may be rounded either way, hence the tolerance of 1 below.
  const std::int16_t want[] = {0, 16384, -16384, 32767, -32767};  // out of range clips
  for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(s16(44 + 2 * i), want[i], 1) << i;
}

TEST(SoundWav, UnwritablePathReportsFailure) {
  // The folder does not exist, so the file cannot be opened and the call must say so by its
  // result.
  EXPECT_FALSE(snd::writeWav("/nonexistent-folder/x/y.wav", Buffer(10, 0.1f)));
}

}  // namespace

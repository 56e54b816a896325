// Voices: a small formant synthesizer (harmonic glottal source through a cascade of
// vocal-tract resonances) that says the player's "yes" and "no", sighs, growls, screams,
// meows, snores and murmurs.
#include <vector>

#include "soundgen/Synth.h"

namespace synth {

namespace {

// One point of an utterance; every value glides linearly to the next point.
struct Key {
  double t;            // seconds (scaled by the speaker's tempo)
  double pitch;        // multiple of the speaker's pitch
  double f1, f2, f3;   // formants of an adult male tract, scaled by the speaker
  double voice;        // voiced amplitude
  double breath;       // aspiration through the tract
  double hiss;         // fricative noise in front of the teeth (s, sh)
};

struct Speaker {
  double hz;              // speaking pitch
  double formantScale;    // shorter tracts resonate higher
  double tempo = 1.0;     // > 1 speaks slower
  double rough = 0.0;     // growl: amplitude flutter of the voice
  double cutoff = 5000;   // highest harmonic of the source
  std::uint64_t seed = 1;
};

// Vowel formants (adult male).
struct Vowel {
  double f1, f2, f3;
};
constexpr Vowel kA{730, 1090, 2440}, kE{530, 1840, 2480}, kI{270, 2290, 3010}, kO{570, 840, 2410},
    kU{300, 870, 2240}, kUh{640, 1190, 2390}, kAe{660, 1720, 2410}, kEr{490, 1350, 1690};
constexpr Vowel kVowels[] = {kA, kE, kI, kO, kU, kUh, kAe, kEr};

Key at(double t, double pitch, Vowel v, double voice, double breath = 0.02, double hiss = 0) {
  return {t, pitch, v.f1, v.f2, v.f3, voice, breath, hiss};
}

Buffer speak(const std::vector<Key>& keys, const Speaker& sp) {
  if (keys.empty()) return {};
  const double length = keys.back().t * sp.tempo + 0.03;
  Buffer out = blank(length);
  Noise noise(sp.seed), jitterNoise(sp.seed * 7 + 3);
  OnePole jitter(8);
  Resonator r1, r2, r3, r4;
  Biquad teeth, teeth2;  // two stages keep the /s/ in its 4-9 kHz band
  teeth.bandpass(6000 * std::sqrt(sp.formantScale), 1.4);
  teeth2.bandpass(6500 * std::sqrt(sp.formantScale), 1.4);
  double phase = 0, roughPhase = 0;
  std::size_t k = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i) / sp.tempo;
    while (k + 1 < keys.size() && keys[k + 1].t <= t) ++k;
    const Key& a = keys[k];
    const Key& b = keys[std::min(k + 1, keys.size() - 1)];
    const double span = b.t - a.t;
    const double u = span > 0 ? std::clamp((t - a.t) / span, 0.0, 1.0) : 0.0;
    auto mix = [u](double x, double y) { return x + (y - x) * u; };

    const double wobble = 1 + 0.012 * std::sin(kTwoPi * 5.3 * timeOf(i)) + 0.02 * jitter.lowpass(jitterNoise.white());
    const double hz = sp.hz * mix(a.pitch, b.pitch) * wobble;
    phase += hz / kRate;
    // Harmonics at 1/n (glottal roll-off with lip radiation), by the recurrence
    // sin(n x) = 2 cos x sin((n-1) x) - sin((n-2) x); the top one fades in and out smoothly.
    phase -= std::floor(phase);
    const double x = kTwoPi * phase, twoCos = 2 * std::cos(x);
    double prev = 0, cur = std::sin(x), source = 0;
    for (int n = 1; n * hz < sp.cutoff + hz; ++n) {
      const double fade = std::clamp((sp.cutoff - n * hz) / hz + 1, 0.0, 1.0);
      source += cur / n * fade;
      const double next = twoCos * cur - prev;
      prev = cur;
      cur = next;
    }
    double voice = mix(a.voice, b.voice);
    if (sp.rough > 0) {
      roughPhase += (hz / 4) / kRate;  // a subharmonic flutter reads as a growl
      voice *= 1 - sp.rough * (0.5 + 0.5 * std::sin(kTwoPi * roughPhase));
    }
    const double n0 = noise.white();
    const double excitation = source * voice + n0 * mix(a.breath, b.breath) * 1.5;
    const double s = sp.formantScale;
    if (i % 8 == 0) {  // formants glide slowly; retuning every few samples is plenty
      r1.set(mix(a.f1, b.f1) * s, 90);
      r2.set(mix(a.f2, b.f2) * s, 110);
      r3.set(mix(a.f3, b.f3) * s, 170);
      r4.set(3500 * s, 250);
    }
    const double tract = r4.process(r3.process(r2.process(r1.process(excitation))));
    const double fricative = teeth2.process(teeth.process(noise.white())) * mix(a.hiss, b.hiss) * 5;
    out[i] = static_cast<float>(tract + fricative);
  }
  return out;
}

// The player figures: three men and three women, each with their own pitch, tract and pace.
const Speaker kFigures[6] = {
    {108, 1.00, 1.00, 0, 5000, 11}, {128, 0.95, 0.92, 0, 5000, 12}, {96, 1.04, 1.08, 0, 5000, 13},
    {205, 1.16, 0.96, 0, 6000, 14}, {238, 1.20, 0.90, 0, 6000, 15}, {182, 1.12, 1.04, 0, 6000, 16},
};

// "yes": a glide from /j/ into an open /e/, falling pitch, ending in a clear /s/.
Buffer yes(int figure) {
  const std::vector<Key> keys = {
      at(0.00, 1.18, kI, 0.0), at(0.03, 1.18, kI, 0.7), at(0.09, 1.14, {330, 2150, 2900}, 0.9),
      at(0.17, 1.05, kE, 1.0), at(0.27, 0.92, kE, 0.85), at(0.31, 0.86, kE, 0.0, 0.05, 0.15),
      at(0.34, 0.86, kE, 0.0, 0.0, 0.5), at(0.44, 0.86, kE, 0.0, 0.0, 0.45), at(0.50, 0.86, kE, 0.0, 0.0, 0.0),
  };
  return speak(keys, kFigures[figure]);
}

// "no": a hummed /n/ opening into the /ou/ diphthong, falling firmly.
Buffer no(int figure) {
  constexpr Vowel nasal{260, 1500, 2500};
  const std::vector<Key> keys = {
      at(0.00, 1.2, nasal, 0.0), at(0.03, 1.2, nasal, 0.35), at(0.09, 1.18, nasal, 0.4),
      at(0.12, 1.15, kO, 1.0), at(0.26, 1.0, {500, 880, 2400}, 0.95), at(0.38, 0.84, kU, 0.6),
      at(0.46, 0.8, kU, 0.0),
  };
  return speak(keys, kFigures[figure]);
}

// An out-breath "haaah" after an in-breath: tiredness.
Buffer sigh(const Speaker& sp) {
  const std::vector<Key> keys = {
      at(0.00, 1.0, kI, 0.0, 0.0), at(0.12, 1.0, kI, 0.0, 0.25), at(0.32, 1.0, kI, 0.0, 0.2),
      at(0.40, 1.0, kA, 0.0, 0.05), at(0.48, 1.05, kA, 0.05, 0.7), at(0.62, 1.0, kA, 0.4, 0.6),
      at(0.95, 0.82, kUh, 0.3, 0.55), at(1.20, 0.75, kUh, 0.05, 0.3), at(1.35, 0.75, kUh, 0.0, 0.0),
  };
  return speak(keys, sp);
}

// A closed-mouth growl "mmrrgh".
Buffer growl(const Speaker& sp) {
  constexpr Vowel hum{250, 1200, 2300};
  const std::vector<Key> keys = {
      at(0.00, 0.95, hum, 0.0), at(0.05, 0.95, hum, 0.5, 0.05), at(0.18, 1.0, kEr, 1.0, 0.1),
      at(0.45, 1.05, kEr, 1.0, 0.15), at(0.62, 0.9, kUh, 0.6, 0.2), at(0.72, 0.85, kUh, 0.0, 0.05),
  };
  return speak(keys, sp);
}

// One unintelligible syllable: onset consonant, vowel, and a little pitch accent.
void syllable(std::vector<Key>& keys, double& t, double pitch, Noise& n) {
  const Vowel v = kVowels[static_cast<int>(n.uniform() * 8) % 8];
  const int onset = static_cast<int>(n.uniform() * 4);
  const double len = n.range(0.09, 0.2);
  t += 0.02;  // every onset ramps up from the silence before it, never steps
  if (onset == 0) {  // plosive: silence, then a burst
    keys.push_back(at(t, pitch, v, 0.0, 0.0));
    keys.push_back(at(t + 0.03, pitch, v, 0.0, 0.3, 0.1));
    t += 0.04;
  } else if (onset == 1) {  // nasal
    keys.push_back(at(t, pitch, {260, 1500, 2500}, 0.35));
    t += 0.05;
  } else if (onset == 2) {  // fricative
    keys.push_back(at(t, pitch, v, 0.0, 0.0, 0.35));
    t += 0.06;
  }
  const double accent = pitch * n.range(0.92, 1.12);
  keys.push_back(at(t, accent, v, 0.9));
  keys.push_back(at(t + len, accent * 0.94, v, 0.8));
  t += len + 0.02;
  keys.push_back(at(t, accent * 0.92, v, 0.0));
}

// A phrase of several syllables with falling intonation, from `start` until `end`.
std::vector<Key> phrase(double start, double end, Noise& n) {
  std::vector<Key> keys = {at(0, 1.0, kUh, 0.0), at(start, 1.0, kUh, 0.0)};
  double t = start;
  while (t < end) {
    const double progress = (t - start) / std::max(end - start, 0.1);
    syllable(keys, t, 1.12 - 0.25 * progress, n);
    if (n.uniform() < 0.15) t += n.range(0.1, 0.25);  // a breath between words
  }
  return keys;
}

// Two people taking turns in conversation over `seconds`.
Buffer conversation(double seconds, std::uint64_t seed, const Speaker& first, const Speaker& second) {
  Buffer b = blank(seconds + 0.5);
  Noise n(seed);
  double t = 0.0;
  bool turn = false;
  while (t < seconds) {
    const double len = n.range(0.8, 1.6);
    Speaker sp = turn ? second : first;
    sp.seed = seed + static_cast<std::uint64_t>(t * 1000);
    Noise words(sp.seed);
    const Buffer line = speak(phrase(0.0, len, words), sp);
    addSeconds(b, line, t);
    t += len + n.range(0.15, 0.35);
    turn = !turn;
  }
  return b;
}

}  // namespace

Buffer babble(double seconds, int speakers, std::uint64_t seed, double brightness) {
  Buffer b = blank(seconds);
  Noise n(seed);
  for (int s = 0; s < speakers; ++s) {
    const bool woman = n.uniform() < 0.5;
    Speaker sp{woman ? n.range(180, 250) : n.range(95, 140), woman ? 1.17 : 1.0, n.range(0.9, 1.15), 0, 3500 * brightness,
               seed * 31 + static_cast<std::uint64_t>(s)};
    Noise words(sp.seed);
    double t = n.range(0.0, 0.8);
    while (t < seconds) {
      const double len = n.range(0.7, 1.8);
      const Buffer line = speak(phrase(0.0, len, words), sp);
      addSeconds(b, line, t, n.range(0.5, 1.0));
      t += len + n.range(0.3, 1.2);
    }
  }
  // Voices across a room: the walls soften the top end.
  OnePole room(1800 * brightness);
  for (float& x : b) x = static_cast<float>(room.lowpass(x));
  return b;
}

namespace voice {

Buffer male1OK() { return yes(0); }
Buffer male2OK() { return yes(1); }
Buffer male3OK() { return yes(2); }
Buffer female1OK() { return yes(3); }
Buffer female2OK() { return yes(4); }
Buffer female3OK() { return yes(5); }
Buffer male1No() { return no(0); }
Buffer male2No() { return no(1); }
Buffer male3No() { return no(2); }
Buffer female1No() { return no(3); }
Buffer female2No() { return no(4); }
Buffer female3No() { return no(5); }

Buffer tiredMale() { return sigh({112, 1.0, 1.0, 0, 5000, 21}); }
Buffer tiredFemale() { return sigh({215, 1.17, 0.95, 0, 6000, 22}); }
Buffer grrMale() { return growl({92, 0.98, 1.0, 0.7, 5000, 23}); }
Buffer grrFemale() { return growl({175, 1.15, 0.95, 0.6, 6000, 24}); }

Buffer femaleScream() {
  const std::vector<Key> keys = {
      at(0.00, 0.9, kAe, 0.0, 0.2), at(0.06, 1.0, kAe, 1.0, 0.3), at(0.3, 1.15, kA, 1.0, 0.3),
      at(0.8, 1.1, kA, 0.9, 0.3), at(1.05, 0.85, kA, 0.4, 0.3), at(1.2, 0.8, kA, 0.0, 0.05),
  };
  return speak(keys, {1050, 1.3, 1.0, 0.1, 9000, 31});
}

Buffer cat() {
  // "m-i-a-ow": a small tract, high pitch rising then falling.
  const std::vector<Key> keys = {
      at(0.00, 0.85, {300, 1600, 3000}, 0.0), at(0.04, 0.9, {300, 1600, 3000}, 0.5),
      at(0.12, 1.0, {420, 2300, 3200}, 1.0), at(0.32, 1.25, {850, 1500, 2800}, 1.0),
      at(0.55, 1.0, {600, 1000, 2600}, 0.8), at(0.72, 0.8, {420, 900, 2500}, 0.0),
  };
  return speak(keys, {560, 1.45, 1.0, 0, 9000, 32});
}

Buffer talking() {
  const double seconds = 5.0;
  return loopCrossfade(conversation(seconds, 41, {118, 1.0, 1.0, 0, 4500, 0}, {210, 1.16, 0.95, 0, 5000, 0}),
                       samplesFor(seconds));
}

Buffer talking2() {
  Buffer b = conversation(1.2, 42, {195, 1.18, 0.9, 0, 5000, 0}, {132, 0.97, 1.0, 0, 4500, 0});
  b.resize(samplesFor(1.7));
  return b;
}

Buffer sleep() {
  // One breath cycle: a fluttering snore on the way in, a long soft breath out.
  const double seconds = 4.4;
  Buffer b = blank(seconds);
  const std::vector<Key> in = {
      at(0.0, 1.0, {420, 1000, 2300}, 0.0, 0.0), at(0.3, 1.0, {420, 1000, 2300}, 0.5, 0.2),
      at(1.0, 1.1, {400, 950, 2300}, 0.8, 0.3), at(1.5, 1.0, {400, 950, 2300}, 0.0, 0.05),
  };
  addWrappedSeconds(b, speak(in, {32, 1.0, 1.0, 0.3, 1800, 51}), 0.0, 1.0);
  const std::vector<Key> out = {
      at(0.0, 1.0, kUh, 0.0, 0.0), at(0.3, 1.0, kUh, 0.0, 0.25), at(1.2, 1.0, {500, 1100, 2400}, 0.0, 0.15),
      at(1.9, 1.0, kUh, 0.0, 0.0),
  };
  addWrappedSeconds(b, speak(out, {100, 1.0, 1.0, 0, 3000, 52}), 1.7, 0.7);
  return b;
}

Buffer tv() {
  // A presenter and a guest through a small speaker, a jingle under them, a little hiss.
  const double seconds = 5.0, over = 0.5;
  Buffer b = conversation(seconds + over, 61, {125, 1.0, 0.9, 0, 5000, 0}, {200, 1.17, 0.9, 0, 5000, 0});
  b.resize(samplesFor(seconds + over));
  Noise n(62);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double chord = (sine(midiHz(57) * t) + sine(midiHz(61) * t) + sine(midiHz(64) * t)) * 0.025;
    b[i] = static_cast<float>(b[i] + chord + 0.01 * n.white());
  }
  Biquad low, high;
  low.lowpass(3800, 0.8);
  high.highpass(280, 0.8);
  for (float& x : b) x = static_cast<float>(high.process(low.process(x)));
  return loopCrossfade(b, samplesFor(seconds));
}

namespace {
// One repetition of exertion: the effort grunt, the out-breath, the in-breath.
Buffer exercise(const Speaker& sp) {
  const double seconds = 3.2;
  Buffer b = blank(seconds);
  for (int rep = 0; rep < 2; ++rep) {
    Speaker s = sp;
    s.seed += static_cast<std::uint64_t>(rep);
    const std::vector<Key> grunt = {
        at(0.0, 1.0, kUh, 0.0, 0.1), at(0.04, 1.05, kUh, 1.0, 0.3), at(0.22, 0.95, kUh, 0.8, 0.35),
        at(0.32, 0.85, kUh, 0.0, 0.25), at(0.55, 0.85, kUh, 0.0, 0.2), at(0.7, 0.85, kUh, 0.0, 0.0),
        at(0.95, 1.0, kI, 0.0, 0.0), at(1.1, 1.0, kI, 0.0, 0.15), at(1.35, 1.0, kI, 0.0, 0.0),
    };
    addWrappedSeconds(b, speak(grunt, s), 0.1 + rep * 1.6);
  }
  return b;
}
}  // namespace

Buffer exerciseMale() { return exercise({115, 1.0, 1.0, 0.2, 5000, 71}); }
Buffer exerciseFemale() { return exercise({225, 1.17, 1.0, 0.15, 6000, 72}); }

}  // namespace voice
}  // namespace synth

// Background loops of places: streets, rain, sirens, offices, eateries, the mall, the club,
// the forest and the shore. Beds are rendered long and folded; events are folded round the
// loop, so every loop runs on from its end into its start.
#include "soundgen/Synth.h"

namespace synth {

namespace {

// A car going by: tyre roar swelling and fading, the engine's pitch dropping as it passes.
Buffer carPass(double seconds, double engineHz, std::uint64_t seed) {
  Buffer b = blank(seconds);
  Noise n(seed);
  Biquad tyres;
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double x = (t / seconds) * 2 - 1;  // -1 approaching .. 1 gone
    const double near = 1 / (1 + 9 * x * x);
    tyres.bandpass(500 + 1500 * near, 0.8);
    phase += engineHz * (1 - 0.12 * std::tanh(3 * x)) / kRate;
    b[i] = static_cast<float>((tyres.process(n.white()) * 0.9 + 0.25 * softSaw(phase, 6)) * near);
  }
  return b;
}

// Low city hum: distant traffic as brown-ish noise.
Buffer cityBed(double seconds, double level, std::uint64_t seed) {
  OnePole low(180), lower(60);
  return loopBed(seconds, 1.0, [&](double, Noise& n) {
    const double x = n.white();
    return (low.lowpass(x) * 2.0 + lower.lowpass(x) * 3.0) * level;
  }, seed);
}

Buffer distantHorn(std::uint64_t seed) {
  Buffer b = blank(0.4);
  Noise n(seed);
  const double hz = n.range(380, 460);
  Biquad far;
  far.lowpass(1200, 0.7);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    b[i] = static_cast<float>(far.process(square(hz * t, 0.45) + square(hz * 1.2 * t, 0.4)) * adsr(t, 0.01, 0.02, 1, 0.05, 0.35));
  }
  return b;
}

// One bird phrase: a few whistled notes that sweep in pitch.
Buffer birdCall(std::uint64_t seed) {
  Noise n(seed);
  const int notes = 2 + static_cast<int>(n.uniform() * 5);
  const double base = n.range(2500, 4500);
  const double len = n.range(0.05, 0.14);
  const double sweep = n.range(-0.5, 0.6);
  Buffer b = blank(notes * (len + 0.05) + 0.05);
  for (int k = 0; k < notes; ++k) {
    double phase = 0;
    const double hz = base * n.range(0.85, 1.2);
    for (std::size_t i = 0; i < samplesFor(len); ++i) {
      const double t = timeOf(i);
      phase += hz * (1 + sweep * t / len + 0.05 * std::sin(kTwoPi * 40 * t)) / kRate;
      const std::size_t at = samplesFor(k * (len + 0.05)) + i;
      if (at < b.size()) b[at] += static_cast<float>(sine(phase) * bump(t, 0, len));
    }
  }
  return b;
}

// A cricket's chirp: a few pulses of a 4.5 kHz tone.
Buffer cricketChirp(double hz, std::uint64_t) {
  Buffer b = blank(0.12);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double pulses = std::max(0.0, std::sin(kTwoPi * 30 * t));
    b[i] = static_cast<float>(sine(hz * t) * pulses * bump(t, 0, 0.12));
  }
  return b;
}

// Folds a babble of `speakers` into a loop.
Buffer crowd(double seconds, int speakers, std::uint64_t seed, double brightness) {
  return loopCrossfade(babble(seconds + 1.0, speakers, seed, brightness), samplesFor(seconds));
}

Buffer footstep(std::uint64_t seed) {
  Noise n(seed);
  Buffer b = blank(0.08);
  Biquad f;
  f.bandpass(n.range(900, 1500), 1.5);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    b[i] = static_cast<float>(f.process(n.white()) * strike(t, 0.002, 0.015) + 0.3 * sine(120 * t) * strike(t, 0.002, 0.02));
  }
  return b;
}

}  // namespace

namespace ambience {

Buffer city1() {
  // Busy day street: steady traffic, cars passing close, a horn down the road.
  const double seconds = 8.0;
  Buffer b = cityBed(seconds, 0.35, 1001);
  const double passes[] = {0.2, 2.1, 3.6, 5.5, 6.9};
  for (int k = 0; k < 5; ++k) addWrappedSeconds(b, carPass(2.6, 55 + 12 * k, 1010 + static_cast<std::uint64_t>(k)), passes[k], 0.55);
  addWrappedSeconds(b, distantHorn(1020), 4.7, 0.15);
  mixInto(b, crowd(seconds, 3, 1030, 0.8), 0.25);
  return b;
}

Buffer city2() {
  // A quieter daytime street: a car now and then, people, birds in the trees.
  const double seconds = 8.0;
  Buffer b = cityBed(seconds, 0.2, 1101);
  addWrappedSeconds(b, carPass(3.0, 60, 1110), 1.0, 0.4);
  addWrappedSeconds(b, carPass(3.2, 70, 1111), 5.2, 0.3);
  for (int k = 0; k < 4; ++k) addWrappedSeconds(b, birdCall(1120 + static_cast<std::uint64_t>(k)), 0.7 + k * 1.9, 0.05);
  mixInto(b, crowd(seconds, 2, 1130, 0.8), 0.3);
  return b;
}

Buffer city3() {
  // Evening street: low hum, one car far off, crickets in the gardens.
  const double seconds = 8.0;
  Buffer b = cityBed(seconds, 0.15, 1201);
  addWrappedSeconds(b, carPass(4.0, 50, 1210), 2.0, 0.2);
  for (int k = 0; k < 20; ++k) addWrappedSeconds(b, cricketChirp(4400, 0), k * 0.4, 0.05);
  for (int k = 0; k < 8; ++k) addWrappedSeconds(b, cricketChirp(4900, 0), 0.17 + k * 1.0, 0.03);
  return b;
}

Buffer cityRain() {
  // Steady rain: a wash of drops on every surface, single drops close by, gutters rumbling.
  const double seconds = 6.0;
  Biquad wash;
  wash.bandpass(2500, 0.5);
  OnePole rumble(120);
  Buffer b = loopBed(seconds, 1.0, [&](double, Noise& n) {
    const double x = n.white();
    return wash.process(x) * 0.8 + rumble.lowpass(x) * 1.2;
  }, 1301);
  Noise n(1302);
  for (int k = 0; k < 90; ++k) {
    Buffer drop = blank(0.02);
    const double hz = n.range(2000, 6000);
    for (std::size_t i = 0; i < drop.size(); ++i) {
      const double t = timeOf(i);
      drop[i] = static_cast<float>(sine(hz * t) * strike(t, 0.0005, 0.003));
    }
    addWrappedSeconds(b, drop, n.range(0, seconds), n.range(0.1, 0.35));
  }
  return b;
}

Buffer police() {
  // A siren a few streets away: a slow wail, its carrier and sweep both whole cycles of the loop.
  const double seconds = 6.0, wail = 1.0 / 2.0;  // one rise and fall every two seconds
  const double carrier = loopHz(700, seconds), depth = 260;
  Buffer siren = blank(seconds);
  for (std::size_t i = 0; i < siren.size(); ++i) {
    const double t = timeOf(i);
    const double cycles = carrier * t + depth / (kTwoPi * wail) * (1 - std::cos(kTwoPi * wail * t));
    siren[i] = static_cast<float>(softSaw(cycles, 5) * (0.85 + 0.15 * std::sin(kTwoPi * t / seconds)));
  }
  Biquad far;
  far.lowpass(1400, 0.7);
  filterPeriodic(siren, [&far](double x) { return far.process(x); });
  Buffer b = cityBed(seconds, 0.3, 1401);
  mixInto(b, siren, 0.35);
  return b;
}

Buffer office() {
  // Open-plan office: air conditioning, colleagues talking low, keyboards, a phone far off.
  const double seconds = 8.0;
  OnePole air(400);
  Buffer b = loopBed(seconds, 1.0, [&air](double, Noise& n) { return air.lowpass(n.white()) * 0.5; }, 1501);
  mixInto(b, crowd(seconds, 4, 1502, 0.9), 0.5);
  Noise n(1503);
  double at = 0;
  int k = 0;
  while (at < seconds) {
    addWrappedSeconds(b, keystroke(1600 + static_cast<std::uint64_t>(k), 1.0), at, 0.3);
    at += n.range(0.08, 0.2) + (k % 12 == 11 ? 1.1 : 0.0);
    ++k;
  }
  Buffer ring = blank(1.0);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const double t = timeOf(i);
    const double trill = square(20 * t) > 0 ? sine(950 * t) : sine(1180 * t);
    ring[i] = static_cast<float>(trill * adsr(t, 0.01, 0.05, 1, 0.05, 0.9));
  }
  Biquad far;
  far.lowpass(1500, 0.7);
  for (float& x : ring) x = static_cast<float>(far.process(x));
  addWrappedSeconds(b, ring, 5.0, 0.06);
  return b;
}

Buffer restaurant() {
  // A full eatery: many tables talking, cutlery on plates, a plate set down.
  const double seconds = 8.0;
  Buffer b = crowd(seconds, 7, 1601, 1.0);
  Noise n(1602);
  for (int k = 0; k < 22; ++k) addWrappedSeconds(b, ping(n.range(3000, 6000), 0.3, 0.04, 1610 + static_cast<std::uint64_t>(k)), n.range(0, seconds), n.range(0.04, 0.12));
  for (int k = 0; k < 3; ++k) addWrappedSeconds(b, ping(n.range(900, 1400), 0.5, 0.1, 1650 + static_cast<std::uint64_t>(k)), n.range(0, seconds), 0.1);
  return b;
}

Buffer mall() {
  // A big hall: a crowd softened by distance, footsteps on stone, quiet music from the speakers.
  const double seconds = 8.0;
  Buffer b = crowd(seconds, 10, 1701, 0.6);
  Noise n(1702);
  for (int k = 0; k < 26; ++k) addWrappedSeconds(b, footstep(1710 + static_cast<std::uint64_t>(k)), k * 0.3 + n.range(0, 0.05), 0.06);
  // Two bars of soft chords, each note a whole number of cycles in the loop.
  const double chords[2][3] = {{60, 64, 67}, {57, 60, 64}};
  Buffer pad = blank(seconds);
  for (std::size_t i = 0; i < pad.size(); ++i) {
    const double t = timeOf(i);
    const double w = 0.5 - 0.5 * std::cos(kTwoPi * t / seconds);  // crossfades the two chords round the loop
    double s = 0;
    for (int c = 0; c < 3; ++c) {
      s += (1 - w) * sine(loopHz(midiHz(chords[0][c]), seconds) * t);
      s += w * sine(loopHz(midiHz(chords[1][c]), seconds) * t);
    }
    pad[i] = static_cast<float>(s);
  }
  mixInto(b, pad, 0.03);
  return b;
}

Buffer dance() {
  // Four bars of club music at 120 beats a minute: kick, hats, clap, bass and chord stabs.
  const double seconds = 8.0, beat = 0.5;
  Buffer b = blank(seconds);
  Buffer kick = blank(0.35), hat = blank(0.06), clap = blank(0.2);
  {
    double phase = 0;
    for (std::size_t i = 0; i < kick.size(); ++i) {
      const double t = timeOf(i);
      phase += (45 + 120 * std::exp(-t / 0.03)) / kRate;
      kick[i] = static_cast<float>(sine(phase) * strike(t, 0.001, 0.12));
    }
    Noise n(1801);
    Biquad hp, bp;
    hp.highpass(7000, 0.7);
    bp.bandpass(1500, 1.2);
    for (std::size_t i = 0; i < hat.size(); ++i) hat[i] = static_cast<float>(hp.process(n.white()) * expDecay(timeOf(i), 0.012));
    for (std::size_t i = 0; i < clap.size(); ++i) {
      const double t = timeOf(i);
      const double bursts = expDecay(t, 0.004) + expDecay(t - 0.01, 0.004) * (t > 0.01) + expDecay(t - 0.02, 0.04) * (t > 0.02);
      clap[i] = static_cast<float>(bp.process(n.white()) * bursts);
    }
  }
  const double bassNotes[4] = {33, 33, 36, 31};  // A1 A1 C2 G1, one a bar
  const double stabs[4][3] = {{57, 60, 64}, {57, 60, 64}, {60, 64, 67}, {55, 59, 62}};
  for (int bar = 0; bar < 4; ++bar) {
    for (int q = 0; q < 4; ++q) {
      const double t = (bar * 4 + q) * beat;
      addWrappedSeconds(b, kick, t, 1.0);
      addWrappedSeconds(b, hat, t + beat / 2, 0.35);
      if (q % 2 == 1) addWrappedSeconds(b, clap, t, 0.45);
    }
    for (int e = 0; e < 8; ++e) {
      Buffer note = blank(0.22);
      const double hz = midiHz(bassNotes[bar] + (e % 2 ? 12 : 0));
      for (std::size_t i = 0; i < note.size(); ++i) {
        const double t = timeOf(i);
        note[i] = static_cast<float>(softSaw(hz * t, 6) * adsr(t, 0.005, 0.05, 0.6, 0.03, 0.22));
      }
      addWrappedSeconds(b, note, (bar * 4 + e * 0.5) * beat + 0.0, 0.4);
    }
    Buffer stab = blank(0.3);
    for (std::size_t i = 0; i < stab.size(); ++i) {
      const double t = timeOf(i);
      double s = 0;
      for (double m : stabs[bar]) s += softSaw(midiHz(m) * t, 5);
      stab[i] = static_cast<float>(s * strike(t, 0.004, 0.08));
    }
    addWrappedSeconds(b, stab, (bar * 4 + 1.5) * beat, 0.2);
    addWrappedSeconds(b, stab, (bar * 4 + 3.5) * beat, 0.2);
  }
  return b;
}

Buffer forest1() {
  // The forest by day: leaves in a light wind and many birds.
  const double seconds = 8.0;
  Biquad rustle, leaves;
  rustle.bandpass(1200, 0.4);
  leaves.highpass(3000, 0.7);
  Buffer b = loopBed(seconds, 1.0, [&](double t, Noise& n) {
    const double swell = 0.5 + 0.5 * std::sin(kTwoPi * t / seconds * 2);
    return (rustle.process(n.white()) * 0.6 + leaves.process(n.white()) * 0.1) * swell;
  }, 1901);
  Noise n(1903);
  for (int k = 0; k < 11; ++k) addWrappedSeconds(b, birdCall(1910 + static_cast<std::uint64_t>(k)), n.range(0, seconds), n.range(0.15, 0.4));
  return b;
}

Buffer forest2() {
  // The forest at night: crickets all round, an owl calling, a breath of wind.
  const double seconds = 8.0;
  Biquad rustle;
  rustle.bandpass(700, 0.5);
  Buffer b = loopBed(seconds, 1.0, [&](double, Noise& n) { return rustle.process(n.white()) * 0.15; }, 2001);
  for (int k = 0; k < 32; ++k) addWrappedSeconds(b, cricketChirp(4300, 0), k * 0.25, 0.25);
  for (int k = 0; k < 10; ++k) addWrappedSeconds(b, cricketChirp(5100, 0), 0.11 + k * 0.8, 0.15);
  auto hoot = [](double len) {
    Buffer h = blank(len);
    double phase = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
      const double t = timeOf(i);
      phase += (380 - 30 * t / len) / kRate;
      h[i] = static_cast<float>(sine(phase) * adsr(t, 0.05, 0.05, 0.9, 0.12, len));
    }
    return h;
  };
  addWrappedSeconds(b, hoot(0.35), 2.0, 0.6);
  addWrappedSeconds(b, hoot(0.25), 2.55, 0.5);
  addWrappedSeconds(b, hoot(0.5), 2.95, 0.6);
  return b;
}

Buffer shore() {
  // Waves rolling in and washing back, two to a loop, and a gull.
  const double seconds = 8.0;
  OnePole distant(500);  // the sea further out, a low steady wash
  Buffer b = loopBed(seconds, 1.0, [&distant](double, Noise& n) { return distant.lowpass(n.white()) * 0.12; }, 2101);
  for (int w = 0; w < 2; ++w) {
    Buffer wave = blank(5.5);
    Noise n(2110 + static_cast<std::uint64_t>(w));
    Biquad surf;
    OnePole body(300);
    for (std::size_t i = 0; i < wave.size(); ++i) {
      const double t = timeOf(i);
      const double rise = t < 1.2 ? std::pow(t / 1.2, 2) : std::exp(-(t - 1.2) / 1.4);
      surf.bandpass(500 + 2500 * rise, 0.6);
      const double x = n.white();
      wave[i] = static_cast<float>((surf.process(x) * 0.9 + body.lowpass(x) * 1.5) * rise * (t < 5.3 ? 1 : (5.5 - t) / 0.2));
    }
    addWrappedSeconds(b, wave, w * 4.0, 1.0);
  }
  Buffer gull = blank(0.9);
  double gullPhase = 0;
  for (std::size_t i = 0; i < gull.size(); ++i) {
    const double t = timeOf(i);
    const double call = bump(t, 0, 0.3) + bump(t, 0.35, 0.25) + bump(t, 0.65, 0.22);
    gullPhase += (1500 - 500 * std::fmod(t, 0.3) / 0.3) / kRate;
    gull[i] = static_cast<float>(softSaw(gullPhase, 4) * call);
  }
  addWrappedSeconds(b, gull, 5.0, 0.05);
  return b;
}

}  // namespace ambience
}  // namespace synth

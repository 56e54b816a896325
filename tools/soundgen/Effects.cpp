// Short effects (clicks, kitchen, doors, coins ...) and the engine and work loops.
#include "soundgen/Synth.h"

namespace synth {

namespace {

// Band-passed noise burst with the given envelope function of time.
template <typename Env>
Buffer noiseBurst(double seconds, double centre, double q, std::uint64_t seed, Env env) {
  Buffer b = blank(seconds);
  Noise n(seed);
  Biquad f;
  f.bandpass(centre, q);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(f.process(n.white()) * env(timeOf(i)));
  return b;
}

// A decaying low tone whose pitch drops: thuds, knocks and body blows.
Buffer thud(double seconds, double hzFrom, double hzTo, double tau, double sweepTau) {
  Buffer b = blank(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    phase += (hzTo + (hzFrom - hzTo) * std::exp(-t / sweepTau)) / kRate;
    b[i] = static_cast<float>(sine(phase) * strike(t, 0.002, tau));
  }
  return b;
}

// A wooden knock: a resonant body at two modes plus a short noisy contact.
Buffer woodHit(double body, double tau, std::uint64_t seed) {
  Buffer b = blank(0.25);
  Noise n(seed);
  Biquad contact;
  contact.bandpass(body * 6, 1.5);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double e = strike(t, 0.001, tau);
    b[i] = static_cast<float>(0.7 * sine(body * t) * e + 0.35 * sine(body * 2.3 * t) * strike(t, 0.001, tau * 0.5) +
                              0.5 * contact.process(n.white()) * expDecay(t, 0.006));
  }
  return b;
}

// The mechanical click of a latch or shutter.
Buffer click(double hz, double tau, std::uint64_t seed) {
  Buffer b = blank(tau * 8);
  Noise n(seed);
  Biquad f;
  f.bandpass(hz, 3);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    b[i] = static_cast<float>((f.process(n.white()) * 1.6 + 0.4 * sine(hz * 0.7 * t)) * expDecay(t, tau));
  }
  return b;
}

}  // namespace

Buffer ping(double baseHz, double seconds, double tau, std::uint64_t seed) {
  // Inharmonic partials of a small metal disc, each with its own decay.
  static const double ratios[] = {1.0, 1.59, 2.14, 2.65, 3.9};
  Buffer b = blank(seconds);
  Noise n(seed);
  double detune[5];
  for (double& d : detune) d = n.range(0.985, 1.015);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    double s = 0;
    for (int p = 0; p < 5; ++p) s += sine(baseHz * ratios[p] * detune[p] * t) * strike(t, 0.0008, tau / (1 + 0.6 * p)) / (1 + 0.5 * p);
    b[i] = static_cast<float>(s);
  }
  fadeEdges(b, 0, 0.03);
  return b;
}

Buffer keystroke(std::uint64_t seed, double weight) {
  Noise n(seed);
  const double pitch = n.range(0.85, 1.15);
  Buffer b = blank(0.07);
  Biquad top;
  top.bandpass(3200 * pitch, 2.5);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    // The key's plastic tick, then the bottoming thock a moment later.
    const double tick = top.process(n.white()) * expDecay(t, 0.003);
    const double thock = sine(420 * pitch * weight * t) * strike(t - 0.012, 0.001, 0.012) * 0.6;
    b[i] = static_cast<float>(tick + thock);
  }
  return b;
}

namespace fx {

Buffer buttonClick() {
  Buffer s = blank(0.09);
  Noise n(12345);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = timeOf(i);
    const double tone = sine(1750 * t) * std::exp(-t * 60) + 0.5 * sine(2630 * t) * std::exp(-t * 90);
    s[i] = static_cast<float>(0.6 * tone + 0.4 * n.white() * std::exp(-t * 300));
  }
  return s;
}

Buffer typeSound() {
  Buffer b = blank(0.12);
  addAt(b, keystroke(7, 1.0), 0);
  return b;
}

Buffer tickSound() {
  Buffer b = blank(0.06);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    b[i] = static_cast<float>(sine(2400 * t) * strike(t, 0.0005, 0.006) + 0.4 * sine(5200 * t) * expDecay(t, 0.002));
  }
  return b;
}

Buffer pageTurnSound() {
  // A sheet lifts (rising swish), slides over and settles with a soft flap.
  Buffer b = blank(0.45);
  Noise n(21), crinkle(22);
  Biquad f;
  OnePole flutter(40);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    f.bandpass(2500 + 3500 * std::sin(kPi * std::min(t / 0.4, 1.0)), 0.9);
    const double grain = 0.6 + 0.8 * std::fabs(flutter.lowpass(crinkle.white() * 6));
    const double env = bump(t, 0.0, 0.32) + 0.6 * bump(t, 0.27, 0.14);
    b[i] = static_cast<float>(f.process(n.white()) * env * grain);
  }
  return b;
}

Buffer nextSound() {
  // A soft rounded pop with a little upward glide.
  Buffer b = blank(0.16);
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    phase += (700 + 500 * (1 - std::exp(-t / 0.02))) / kRate;
    b[i] = static_cast<float>((sine(phase) + 0.2 * sine(phase * 2)) * strike(t, 0.004, 0.04));
  }
  return b;
}

Buffer cookingSound() {
  // Oil sizzle: bright hiss that breathes, peppered with spitting pops.
  Buffer b = blank(1.6);
  Noise n(31), pops(32);
  Biquad hiss;
  hiss.highpass(3000, 0.7);
  OnePole breathe(3);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double swell = 0.6 + 0.4 * std::fabs(breathe.lowpass(n.white() * 8));
    b[i] = static_cast<float>(hiss.process(n.white()) * 0.35 * swell * adsr(t, 0.08, 0.1, 1, 0.3, 1.6));
  }
  for (int k = 0; k < 40; ++k) addAt(b, click(pops.range(2500, 6000), 0.0015, 100 + k), static_cast<long>(pops.range(0.02, 1.4) * kRate), pops.range(0.2, 0.7));
  return b;
}

Buffer cuttingSound() {
  // Three knife chops on a board: blade snick then the board's knock.
  Buffer b = blank(0.95);
  for (int k = 0; k < 3; ++k) {
    const double at = 0.02 + k * 0.28;
    addSeconds(b, click(5500, 0.003, 40 + k), at, 0.6);
    addSeconds(b, woodHit(260 - 15 * k, 0.03, 44 + k), at + 0.004, 0.9);
  }
  return b;
}

Buffer blenderSound() {
  // The motor spins up, whines with the blade load wobbling, then spins down.
  Buffer b = blank(1.7);
  Noise n(51);
  Biquad body, grit;
  body.bandpass(900, 1.2);
  grit.bandpass(2500, 1.5);
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double spin = std::min(t / 0.25, 1.0) * (t > 1.45 ? std::exp(-(t - 1.45) / 0.12) : 1.0);
    const double hz = 60 + 230 * spin + 12 * std::sin(kTwoPi * 7 * t) * spin;
    phase += hz / kRate;
    const double motor = softSaw(phase, 12);
    b[i] = static_cast<float>((body.process(motor) * 1.5 + 0.3 * grit.process(n.white())) * spin);
  }
  return b;
}

Buffer stirSound() {
  // A spoon circling a pot: scrape strokes with a ring of the pot at each turn.
  Buffer b = blank(1.3);
  Noise n(61);
  Biquad scrape;
  scrape.bandpass(1800, 2);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double stroke = 0.5 + 0.5 * std::sin(kTwoPi * 2.4 * t);
    b[i] = static_cast<float>(scrape.process(n.white()) * stroke * stroke * 0.5 * adsr(t, 0.05, 0.1, 1, 0.2, 1.3));
  }
  for (int k = 0; k < 3; ++k) addSeconds(b, ping(1900 + 90 * k, 0.5, 0.12, 62 + k), 0.1 + k * 0.42, 0.25);
  return b;
}

Buffer coffeeSound() {
  // The pump's buzz, then steam hiss with a gurgle as the cup fills.
  Buffer b = blank(1.8);
  Noise n(71), bubbles(72);
  Biquad hiss, gurgle;
  hiss.highpass(2500, 0.7);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double pump = (softSaw(50 * t, 20) + 0.5 * square(100 * t) * 0.3) * adsr(t, 0.02, 0.1, 0.8, 0.1, 1.1) * 0.5;
    gurgle.bandpass(300 + 250 * std::fabs(std::sin(kTwoPi * 9 * t + 2 * std::sin(kTwoPi * 3.1 * t))), 5);
    const double steam = hiss.process(n.white()) * bump(t, 0.7, 1.1) * 0.4;
    const double flow = gurgle.process(bubbles.white()) * bump(t, 0.5, 1.3) * 1.2;
    b[i] = static_cast<float>(pump + steam + flow);
  }
  return b;
}

Buffer eatingSound() {
  // Bites of something crisp: each a crackling burst of grains, lower and softer as it is chewed.
  Buffer b = blank(1.0);
  Noise n(81);
  for (int bite = 0; bite < 4; ++bite) {
    const double at = 0.02 + bite * 0.23;
    const double weight = 1.0 - bite * 0.18;
    for (int g = 0; g < 14; ++g) {
      const double offset = n.range(0, 0.09);
      addSeconds(b, click(n.range(1200, 4200) * weight, n.range(0.001, 0.004), 200 + bite * 20 + g), at + offset, n.range(0.3, 0.8) * weight);
    }
    addSeconds(b, thud(0.12, 160, 90, 0.03, 0.02), at, 0.35 * weight);
  }
  return b;
}

Buffer trashSound() {
  // Rubbish tumbles into the bin (rustle and knocks), then the lid clanks shut.
  Buffer b = blank(0.95);
  Noise n(91);
  addAt(b, noiseBurst(0.5, 2200, 0.8, 92, [](double t) { return bump(t, 0, 0.45) * (0.6 + 0.4 * std::sin(kTwoPi * 23 * t)); }), 0, 0.5);
  for (int k = 0; k < 5; ++k) addSeconds(b, woodHit(n.range(140, 260), 0.04, 93 + k), n.range(0.05, 0.4), n.range(0.3, 0.6));
  addSeconds(b, thud(0.3, 220, 120, 0.06, 0.03), 0.6, 0.6);
  addSeconds(b, ping(620, 0.35, 0.08, 99), 0.6, 0.45);
  return b;
}

Buffer forageSound() {
  // Hands pushing through leaves and twigs: rustle bursts and the odd snap.
  Buffer b = blank(1.0);
  Noise n(101);
  for (int k = 0; k < 4; ++k) {
    const double at = k * 0.22 + n.range(0, 0.04);
    const double len = n.range(0.16, 0.26);
    addSeconds(b, noiseBurst(len, n.range(2800, 4200), 0.7, 102 + k, [len](double t) { return bump(t, 0, len) * (0.4 + 0.6 * std::fabs(std::sin(kTwoPi * 37 * t))); }), at, 0.6);
  }
  addSeconds(b, click(1800, 0.004, 110), 0.48, 0.7);
  return b;
}

Buffer hornSound() {
  // Two slightly detuned buzzy tones, as a car horn's pair of horns.
  Buffer b = blank(0.55);
  Biquad tone;
  tone.lowpass(2500, 0.9);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double s = square(415 * t, 0.45) + square(498 * t, 0.42);
    b[i] = static_cast<float>(tone.process(s) * adsr(t, 0.01, 0.05, 0.9, 0.04, 0.55));
  }
  return b;
}

Buffer fishingSound() {
  // A plop: the bubble's rising ring, the splash, and a few drops falling back.
  Buffer b = blank(0.8);
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    phase += (380 + 900 * (1 - std::exp(-t / 0.05))) / kRate;
    b[i] = static_cast<float>(sine(phase) * strike(t, 0.002, 0.06));
  }
  addAt(b, noiseBurst(0.35, 1400, 0.6, 121, [](double t) { return strike(t, 0.004, 0.07); }), 0, 0.6);
  Noise n(122);
  for (int k = 0; k < 4; ++k) {
    Buffer drop = blank(0.08);
    double p = 0;
    const double f0 = n.range(900, 1600);
    for (std::size_t i = 0; i < drop.size(); ++i) {
      const double t = timeOf(i);
      p += (f0 + 1500 * t / 0.08) / kRate;
      drop[i] = static_cast<float>(sine(p) * strike(t, 0.001, 0.015));
    }
    addSeconds(b, drop, n.range(0.25, 0.6), 0.25);
  }
  return b;
}

Buffer playGameSound() {
  // Console bleeps: a quick square-wave arpeggio with a final blip.
  Buffer b = blank(0.6);
  const double notes[] = {72, 76, 79, 84, 88};
  for (int k = 0; k < 5; ++k) {
    Buffer note = blank(0.1);
    const double hz = midiHz(notes[k]);
    for (std::size_t i = 0; i < note.size(); ++i) {
      const double t = timeOf(i);
      note[i] = static_cast<float>(square(hz * t, 0.25) * adsr(t, 0.002, 0.03, 0.6, 0.02, 0.09) * 0.5);
    }
    addSeconds(b, note, k * 0.085, 1.0);
  }
  return b;
}

Buffer moneySound() {
  // Coins dropping onto a counter: a handful of bright pings and a register bell.
  Buffer b = blank(0.85);
  Noise n(131);
  double at = 0.0;
  for (int k = 0; k < 7; ++k) {
    addSeconds(b, ping(n.range(2600, 4200), 0.45, 0.09, 132 + k), at, n.range(0.5, 1.0));
    at += n.range(0.03, 0.08);
  }
  addSeconds(b, ping(1568, 0.5, 0.2, 150), 0.36, 0.8);
  return b;
}

Buffer punchSound() {
  // Body blow: a heavy low thump with a slap of skin on top.
  Buffer b = thud(0.38, 180, 55, 0.07, 0.03);
  addAt(b, noiseBurst(0.1, 1500, 0.7, 161, [](double t) { return strike(t, 0.001, 0.012); }), 0, 1.4);
  return b;
}

Buffer faintSound() {
  // Falling whoosh: the air's band sweeps down with a sinking tone under it.
  Buffer b = blank(1.3);
  Noise n(171);
  Biquad air;
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double fall = std::exp(-t / 0.45);
    air.bandpass(300 + 3500 * fall, 1.4);
    phase += (90 + 700 * fall) / kRate;
    const double env = adsr(t, 0.15, 0.2, 0.8, 0.5, 1.3);
    b[i] = static_cast<float>((air.process(n.white()) * 0.9 + 0.35 * tri(phase)) * env);
  }
  addSeconds(b, thud(0.25, 120, 60, 0.06, 0.03), 1.0, 0.6);
  return b;
}

Buffer knockSound() {
  // Three knocks on a wooden door.
  Buffer b = blank(0.75);
  const double at[] = {0.0, 0.2, 0.4};
  for (int k = 0; k < 3; ++k) addSeconds(b, woodHit(170 + 10 * (k == 1), 0.05, 181 + k), at[k], k == 2 ? 1.0 : 0.9);
  return b;
}

Buffer doorOpenSound() {
  // The latch clicks, then the hinge creaks as the door swings.
  Buffer b = blank(1.0);
  addAt(b, click(2400, 0.004, 191), 0, 0.8);
  Noise n(192);
  Resonator r1, r2;
  r1.set(700, 120);
  r2.set(1900, 200);
  double phase = 0;
  for (std::size_t i = static_cast<std::size_t>(0.08 * kRate); i < b.size(); ++i) {
    const double t = timeOf(i) - 0.08;
    // Stick-slip friction: a pulse train whose rate wanders as the hinge binds.
    const double hz = 95 + 60 * std::sin(kTwoPi * 1.3 * t) + 25 * std::sin(kTwoPi * 4.7 * t + 1) + 8 * n.white();
    const double prev = phase;
    phase += hz / kRate;
    const double pulse = std::floor(phase) != std::floor(prev) ? 1.0 : 0.0;
    const double y = r2.process(r1.process(pulse * 40));
    b[i] += static_cast<float>(y * adsr(t, 0.08, 0.2, 0.7, 0.25, 0.88) * 0.5);
  }
  return b;
}

Buffer doorCloseSound() {
  // The door meets its frame (a deep thud) and the latch snaps home.
  Buffer b = thud(0.5, 140, 70, 0.09, 0.04);
  addAt(b, noiseBurst(0.15, 600, 0.7, 201, [](double t) { return strike(t, 0.001, 0.025); }), 0, 0.8);
  addSeconds(b, click(2600, 0.004, 202), 0.03, 0.6);
  return b;
}

Buffer shotgunSound() {
  // A blast: a crack of broadband noise over a deep boom, then a slap-back off the buildings.
  Buffer b = blank(1.3);
  Buffer boom = thud(0.6, 110, 40, 0.12, 0.05);
  Buffer crack = noiseBurst(0.5, 1200, 0.35, 211, [](double t) { return strike(t, 0.0005, 0.05); });
  Buffer blast = boom;
  mixInto(blast, crack, 1.6);
  addAt(b, blast, 0);
  addSeconds(b, blast, 0.23, 0.3);
  addSeconds(b, blast, 0.47, 0.12);
  return b;
}

Buffer flashbackSound() {
  // Memory shimmer: a swelling reversed whoosh into a rising harp glissando.
  Buffer b = blank(1.8);
  addAt(b, noiseBurst(0.9, 3000, 0.5, 221, [](double t) { return std::pow(t / 0.9, 3) * (t < 0.9); }), 0, 0.6);
  const double scale[] = {62, 65, 69, 72, 74, 77, 81, 84, 86};
  for (int k = 0; k < 9; ++k) {
    Buffer pluck = blank(0.9);
    const double hz = midiHz(scale[k]);
    for (std::size_t i = 0; i < pluck.size(); ++i) {
      const double t = timeOf(i);
      pluck[i] = static_cast<float>((sine(hz * t) + 0.3 * sine(2 * hz * t)) * strike(t, 0.003, 0.35));
    }
    addSeconds(b, pluck, 0.65 + k * 0.07, 0.35);
  }
  return b;
}

Buffer encounterSound() {
  // Someone appears: a sudden clustered chord stab over a low hit, ringing off.
  Buffer b = blank(1.3);
  const double chord[] = {50, 56, 61, 62};
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    double s = 0;
    for (double note : chord) s += softSaw(midiHz(note) * t * (1 + 0.002 * std::sin(kTwoPi * 5 * t)), 8);
    b[i] = static_cast<float>(s * strike(t, 0.005, 0.35) * 0.25);
  }
  mixInto(b, thud(0.6, 90, 45, 0.15, 0.05), 0.8);
  return b;
}

// Loops.

Buffer carSound() {
  // A four-cylinder at a steady cruise: firing pulses at 36 Hz through the exhaust's
  // resonance, with road roar. Every tone repeats a whole number of times in 3 s.
  const double seconds = 3.0;
  Buffer tone = blank(seconds);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    const double t = timeOf(i);
    const double wobble = 1 + 0.08 * std::sin(kTwoPi * (1.0 / seconds) * 2 * t);
    double s = 0;
    for (int h = 1; h <= 14; ++h) s += std::sin(kTwoPi * 36 * h * t) / (h * (1 + 0.08 * h * h)) * (h % 2 ? 1.0 : 0.7);
    tone[i] = static_cast<float>(s * wobble);
  }
  Biquad road;
  road.lowpass(450, 0.7);
  Buffer roar = loopBed(seconds, 0.5, [&road](double, Noise& n) { return road.process(n.white()) * 0.6; }, 231);
  mixInto(tone, roar);
  return tone;
}

Buffer scooterSound() {
  // A small two-stroke: a raspy 95 Hz buzz, brighter than a car, with a little rattle.
  const double seconds = 2.0;
  Buffer tone = blank(seconds);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    const double t = timeOf(i);
    double s = 0;
    for (int h = 1; h <= 24; ++h) s += std::sin(kTwoPi * 95 * h * t + 0.3 * h) / (h * (1 + 0.02 * h * h));
    const double throb = 0.85 + 0.15 * std::sin(kTwoPi * 6 * t);
    tone[i] = static_cast<float>(s * throb);
  }
  Biquad rasp;
  rasp.bandpass(1800, 1.5);
  Buffer rattle = loopBed(seconds, 0.4, [&rasp](double t, Noise& n) {
    return rasp.process(n.white()) * (0.5 + 0.5 * std::sin(kTwoPi * 95 * t)) * 0.5;
  }, 241);
  mixInto(tone, rattle);
  return tone;
}

Buffer typingSound() {
  // Office typing: bursts of keystrokes, a space bar now and then, folded round the loop.
  const double seconds = 4.0;
  Buffer b = blank(seconds);
  Noise n(251);
  double at = 0;
  int k = 0;
  while (at < seconds) {
    const bool space = (k % 6) == 5;
    addWrappedSeconds(b, keystroke(300 + static_cast<std::uint64_t>(k), space ? 0.6 : 1.0), at, space ? 0.9 : n.range(0.5, 0.8));
    at += n.range(0.07, 0.16) + ((k % 17) == 16 ? 0.35 : 0.0);
    ++k;
  }
  return b;
}

Buffer shootingSound() {
  // A photo shoot: camera shutters (click-clack of the mirror and curtain), the odd
  // burst of frames, and the flash recharging with a faint whine.
  const double seconds = 4.0;
  Buffer b = blank(seconds);
  auto shutter = [](std::uint64_t seed) {
    Buffer s = blank(0.12);
    addAt(s, click(3500, 0.003, seed), 0, 1.0);
    addSeconds(s, click(2200, 0.005, seed + 1), 0.045, 0.8);
    return s;
  };
  const double shots[] = {0.1, 0.9, 1.05, 1.2, 2.3, 3.2};
  for (int k = 0; k < 6; ++k) addWrappedSeconds(b, shutter(400 + 2 * static_cast<std::uint64_t>(k)), shots[k]);
  Buffer whine = blank(0.9);
  for (std::size_t i = 0; i < whine.size(); ++i) {
    const double t = timeOf(i);
    whine[i] = static_cast<float>(sine((3000 + 2000 * t / 0.9) * t) * bump(t, 0, 0.9) * 0.05);
  }
  addWrappedSeconds(b, whine, 1.4);
  addWrappedSeconds(b, whine, 3.35);
  return b;
}

Buffer sewingSound() {
  // A sewing machine: the needle's fast clatter over the motor hum, in runs of stitching.
  const double seconds = 3.0;
  Buffer b = blank(seconds);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    // Runs of stitching: two runs per loop, the motor easing between them.
    const double run = 0.35 + 0.65 * std::pow(0.5 - 0.5 * std::cos(kTwoPi * 2 * t / seconds), 0.5);
    b[i] = static_cast<float>(softSaw(100 * t, 10) * 0.15 * run);
  }
  const double stitch = 1.0 / 16;  // 48 stitches in the loop
  for (int k = 0; k < 48; ++k) {
    const double at = k * stitch;
    const double run = 0.35 + 0.65 * std::pow(0.5 - 0.5 * std::cos(kTwoPi * 2 * at / seconds), 0.5);
    addWrappedSeconds(b, click(2800, 0.0025, 500 + static_cast<std::uint64_t>(k)), at, 0.6 * run);
    addWrappedSeconds(b, woodHit(320, 0.01, 600 + static_cast<std::uint64_t>(k)), at + 0.02, 0.35 * run);
  }
  return b;
}

}  // namespace fx
}  // namespace synth

// Jingles, stings and the two music loops. Loops place every note with wrap-round, so a
// note still ringing at the end carries on at the start.
#include "soundgen/Synth.h"

namespace synth {

namespace {

// A bell: a few inharmonic partials, the higher ones dying first.
Buffer bell(double note, double seconds, double tau = 0.6) {
  const double hz = midiHz(note);
  Buffer b = blank(seconds);
  const double partials[][2] = {{1.0, 1.0}, {2.0, 0.5}, {2.76, 0.3}, {5.4, 0.15}};
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    double s = 0;
    for (const auto& p : partials) s += p[1] * sine(hz * p[0] * t) * strike(t, 0.002, tau / p[0]);
    b[i] = static_cast<float>(s);
  }
  fadeEdges(b, 0, 0.04);
  return b;
}

// A brass-like note: a sawtooth whose brightness opens with the attack.
Buffer brass(double note, double seconds, double vibrato = 0.0) {
  const double hz = midiHz(note);
  Buffer b = blank(seconds);
  Biquad tone;
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double env = adsr(t, 0.03, 0.1, 0.8, 0.08, seconds);
    tone.lowpass(400 + 3000 * env, 0.9);
    phase += hz * (1 + vibrato * std::sin(kTwoPi * 5.5 * t) * std::min(t / 0.3, 1.0)) / kRate;
    b[i] = static_cast<float>(tone.process(softSaw(phase, 14)) * env);
  }
  return b;
}

// A soft electric-piano note (two-operator FM).
Buffer epiano(double note, double seconds, double tau = 0.9) {
  const double hz = midiHz(note);
  Buffer b = blank(seconds);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double index = 1.2 * expDecay(t, 0.25);
    const double env = strike(t, 0.005, tau) * (t > seconds - 0.05 ? (seconds - t) / 0.05 : 1.0);
    b[i] = static_cast<float>(std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * hz * t)) * env);
  }
  return b;
}

// A string-like pad note with slow bowing.
Buffer pad(double note, double seconds, double tremolo = 0.0) {
  const double hz = midiHz(note);
  Buffer b = blank(seconds);
  OnePole soft(1200);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double s = softSaw(hz * t, 8) + softSaw(hz * 1.004 * t, 8);
    const double trem = 1 - tremolo * (0.5 + 0.5 * std::sin(kTwoPi * 11 * t));
    b[i] = static_cast<float>(soft.lowpass(s) * adsr(t, 0.15, 0.2, 0.8, 0.3, seconds) * trem);
  }
  return b;
}

Buffer timpani(double note, double seconds) {
  const double hz = midiHz(note);
  Buffer b = blank(seconds);
  Noise n(static_cast<std::uint64_t>(note * 100));
  OnePole felt(600);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    b[i] = static_cast<float>((sine(hz * t) + 0.5 * sine(hz * 1.5 * t) * expDecay(t, 0.2)) * strike(t, 0.003, 0.5) +
                              felt.lowpass(n.white()) * expDecay(t, 0.03));
  }
  fadeEdges(b, 0, 0.04);
  return b;
}

struct Note {
  double at, note, length, gain;
};

template <typename Voice>
void play(Buffer& into, const std::vector<Note>& notes, Voice voice, bool wrap) {
  for (const Note& n : notes) {
    const Buffer b = voice(n.note, n.length);
    if (wrap) addWrappedSeconds(into, b, n.at, n.gain);
    else addSeconds(into, b, n.at, n.gain);
  }
}

}  // namespace

namespace music {

Buffer correct() {
  // "Ding-ding": two bell notes rising a fifth.
  Buffer b = blank(0.9);
  addSeconds(b, bell(84, 0.8, 0.5), 0.0, 0.8);
  addSeconds(b, bell(91, 0.75, 0.5), 0.11, 1.0);
  return b;
}

Buffer intrigue() {
  // "Hmm?": a trembling low minor chord and a questioning upward semitone on top.
  Buffer b = blank(1.4);
  for (double n : {45.0, 48.0, 52.0}) addAt(b, pad(n, 1.35, 0.5), 0, 0.35);
  addSeconds(b, bell(76, 0.5, 0.3), 0.05, 0.5);
  addSeconds(b, bell(77, 0.9, 0.5), 0.45, 0.6);
  return b;
}

Buffer badEvent() {
  // The sad trombone: three falling notes and a long wobbling fourth.
  Buffer b = blank(1.8);
  play(b, {{0.0, 58, 0.3, 1}, {0.32, 57, 0.3, 1}, {0.64, 56, 0.3, 1}, {0.96, 55, 0.8, 1}},
       [](double n, double len) { return brass(n, len, len > 0.5 ? 0.02 : 0.0); }, false);
  return b;
}

Buffer skillImprove() {
  // A rising fanfare arpeggio that lands on a bright chord.
  Buffer b = blank(1.4);
  play(b, {{0.0, 72, 0.16, 0.8}, {0.12, 76, 0.16, 0.8}, {0.24, 79, 0.16, 0.8}}, [](double n, double l) { return brass(n, l); }, false);
  play(b, {{0.36, 84, 0.9, 0.7}, {0.36, 79, 0.9, 0.5}, {0.36, 76, 0.9, 0.5}}, [](double n, double l) { return brass(n, l); }, false);
  addSeconds(b, bell(96, 0.9, 0.4), 0.36, 0.3);
  return b;
}

Buffer dramatic() {
  // "Dun, dun, dunnn": three low brass hits with timpani, the last held.
  Buffer b = blank(1.9);
  const Note hits[] = {{0.0, 50, 0.25, 1}, {0.3, 51, 0.25, 1}, {0.62, 47, 1.2, 1}};
  for (const Note& h : hits) {
    addSeconds(b, brass(h.note, h.length), h.at, 0.7);
    addSeconds(b, brass(h.note + 12, h.length), h.at, 0.4);
    addSeconds(b, timpani(h.note - 12, 0.9), h.at, 0.8);
  }
  return b;
}

Buffer newQuest() {
  // A bright rising call of bells: something new to do.
  Buffer b = blank(1.2);
  play(b, {{0.0, 74, 0.8, 0.7}, {0.1, 81, 0.8, 0.7}, {0.2, 86, 0.9, 0.8}, {0.3, 90, 0.8, 0.4}},
       [](double n, double l) { return bell(n, l, 0.45); }, false);
  return b;
}

Buffer questComplete() {
  // A short jingle resolving onto a major chord.
  Buffer b = blank(1.7);
  play(b, {{0.0, 67, 0.4, 0.8}, {0.12, 72, 0.4, 0.8}, {0.24, 76, 0.4, 0.8}, {0.36, 79, 0.6, 0.8}},
       [](double n, double l) { return epiano(n, l, 0.4); }, false);
  play(b, {{0.55, 60, 1.1, 0.6}, {0.55, 64, 1.1, 0.6}, {0.55, 67, 1.1, 0.6}, {0.55, 72, 1.1, 0.6}},
       [](double n, double l) { return epiano(n, l, 0.6); }, false);
  addSeconds(b, bell(84, 1.0, 0.5), 0.55, 0.4);
  return b;
}

Buffer victory() {
  // The winner's fanfare: three quick calls and a long chord.
  Buffer b = blank(1.9);
  play(b, {{0.0, 67, 0.14, 0.9}, {0.16, 67, 0.14, 0.9}, {0.32, 67, 0.14, 0.9}, {0.5, 72, 1.3, 1.0},
           {0.5, 76, 1.3, 0.6}, {0.5, 79, 1.3, 0.6}},
       [](double n, double l) { return brass(n, l, l > 1 ? 0.01 : 0); }, false);
  addSeconds(b, timpani(48, 1.2), 0.5, 0.6);
  return b;
}

Buffer eerie1() {
  // Eight slow seconds in A minor: a breathing drone, a music-box line that never quite
  // settles, and a tritone shadow under it.
  const double seconds = 8.0;
  Buffer b = blank(seconds);
  const double droneA = loopHz(110, seconds), droneA2 = loopHz(110.5, seconds), droneE = loopHz(164.8, seconds);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double breathe = 0.7 + 0.3 * std::sin(kTwoPi * t / seconds);
    b[i] = static_cast<float>((sine(droneA * t) + sine(droneA2 * t) + 0.6 * tri(droneE * t)) * 0.18 * breathe);
  }
  play(b, {{0.0, 81, 1.6, 0.5}, {1.0, 84, 1.6, 0.45}, {2.0, 83, 1.6, 0.45}, {3.0, 75, 2.0, 0.5},
           {4.0, 81, 1.6, 0.5}, {5.0, 77, 1.6, 0.45}, {6.0, 76, 1.6, 0.45}, {7.0, 75, 2.0, 0.4}},
       [](double n, double l) { return bell(n, l, 0.9); }, true);
  play(b, {{3.0, 51, 2.5, 0.25}, {7.0, 51, 2.5, 0.2}}, [](double n, double l) { return pad(n, l, 0.2); }, true);
  return b;
}

Buffer romantic() {
  // Eight gentle seconds: C, A minor, F, G on a soft piano, broken chords under a simple tune.
  const double seconds = 8.0;
  Buffer b = blank(seconds);
  const double chords[4][3] = {{48, 55, 64}, {45, 52, 60}, {41, 48, 57}, {43, 50, 59}};
  std::vector<Note> accompaniment;
  for (int c = 0; c < 4; ++c) {
    const double bar = c * 2.0;
    accompaniment.push_back({bar, chords[c][0], 2.0, 0.5});
    for (int k = 0; k < 3; ++k) accompaniment.push_back({bar + 0.5 + k * 0.5, chords[c][k % 3 + 0] + 12 * (k == 2), 1.2, 0.3});
  }
  play(b, accompaniment, [](double n, double l) { return epiano(n, l, 1.0); }, true);
  const std::vector<Note> tune = {{0.0, 76, 0.9, 0.5}, {1.0, 79, 0.9, 0.5}, {2.0, 81, 0.9, 0.5}, {3.0, 79, 0.5, 0.4},
                                  {3.5, 76, 0.5, 0.4}, {4.0, 77, 0.9, 0.5}, {5.0, 76, 0.5, 0.4}, {5.5, 74, 0.5, 0.4},
                                  {6.0, 74, 0.9, 0.5}, {7.0, 71, 0.9, 0.4}};
  play(b, tune, [](double n, double l) { return epiano(n, l, 0.8); }, true);
  return b;
}

}  // namespace music
}  // namespace synth

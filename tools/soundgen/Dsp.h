#pragma once
// Small synthesis toolkit: oscillators, envelopes, filters, noise and mixing helpers.
// Everything is deterministic; noise comes from explicitly seeded generators.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "soundgen/Wav.h"

namespace synth {

using Buffer = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;
constexpr double kRate = snd::kRate;

inline std::size_t samplesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}
inline Buffer blank(double seconds) { return Buffer(samplesFor(seconds), 0.0f); }
inline double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }
inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// xorshift64*: fast, good enough for audio, identical on every platform.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  double uniform() {  // [0, 1)
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
  }
  double white() { return uniform() * 2.0 - 1.0; }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  std::uint64_t state_;
};

// Oscillators of a phase measured in cycles.
inline double sine(double cycles) { return std::sin(kTwoPi * cycles); }
inline double tri(double cycles) {
  const double p = cycles - std::floor(cycles);
  return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}
inline double saw(double cycles) { return 2 * (cycles - std::floor(cycles)) - 1; }
inline double square(double cycles, double duty = 0.5) {
  return (cycles - std::floor(cycles)) < duty ? 1.0 : -1.0;
}
// A band-limited sawtooth-like tone: the first `harmonics` partials at 1/n.
inline double softSaw(double cycles, int harmonics) {
  double s = 0;
  for (int n = 1; n <= harmonics; ++n) s += std::sin(kTwoPi * cycles * n) / n;
  return s * 0.55;
}

// Envelopes.
inline double expDecay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }
// Linear attack, exponential decay: a struck or plucked shape.
inline double strike(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}
// Attack, hold, release over a note of `length` seconds (linear ramps, raised-cosine edges).
inline double adsr(double t, double attack, double decay, double sustain, double release,
                   double length) {
  if (t < 0 || t > length) return 0;
  double v;
  if (t < attack) v = 0.5 - 0.5 * std::cos(kPi * t / attack);
  else if (t < attack + decay) v = 1.0 - (1.0 - sustain) * (t - attack) / decay;
  else v = sustain;
  const double tail = length - t;
  if (tail < release) v *= 0.5 - 0.5 * std::cos(kPi * tail / release);
  return v;
}
// A smooth bump from 0 up to 1 and back over [start, start + length].
inline double bump(double t, double start, double length) {
  if (t < start || t > start + length) return 0;
  return 0.5 - 0.5 * std::cos(kTwoPi * (t - start) / length);
}

// One-pole low-pass (and its high-pass complement).
class OnePole {
 public:
  explicit OnePole(double cutoff = 1000) { setCutoff(cutoff); }
  void setCutoff(double hz) { a_ = std::exp(-kTwoPi * std::clamp(hz, 1.0, kRate * 0.45) / kRate); }
  double lowpass(double x) { return y_ = (1 - a_) * x + a_ * y_; }
  double highpass(double x) { return x - lowpass(x); }

 private:
  double a_ = 0, y_ = 0;
};

// RBJ biquad; coefficients may be reset every sample for sweeps.
class Biquad {
 public:
  void lowpass(double f, double q) { design(f, q, 0); }
  void highpass(double f, double q) { design(f, q, 1); }
  void bandpass(double f, double q) { design(f, q, 2); }  // 0 dB peak
  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  void design(double f, double q, int kind) {
    const double w = kTwoPi * std::clamp(f, 10.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    if (kind == 0) {
      b0_ = (1 - c) / 2 / a0;
      b1_ = (1 - c) / a0;
      b2_ = b0_;
    } else if (kind == 1) {
      b0_ = (1 + c) / 2 / a0;
      b1_ = -(1 + c) / a0;
      b2_ = b0_;
    } else {
      b0_ = alpha / a0;
      b1_ = 0;
      b2_ = -alpha / a0;
    }
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
  }
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Two-pole resonator with unity gain at 0 Hz, the building block of a cascade formant filter.
class Resonator {
 public:
  void set(double f, double bandwidth) {
    const double r = std::exp(-kPi * bandwidth / kRate);
    b_ = 2 * r * std::cos(kTwoPi * std::min(f, kRate * 0.45) / kRate);
    c_ = -r * r;
    a_ = 1 - b_ - c_;
  }
  double process(double x) {
    const double y = a_ * x + b_ * y1_ + c_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double a_ = 1, b_ = 0, c_ = 0, y1_ = 0, y2_ = 0;
};

// Mixing. `addAt` drops what falls outside; `addWrapped` folds it round, for loops.
inline void addAt(Buffer& into, const Buffer& what, long start, double gain = 1) {
  for (std::size_t i = 0; i < what.size(); ++i) {
    const long at = start + static_cast<long>(i);
    if (at >= 0 && at < static_cast<long>(into.size())) into[static_cast<std::size_t>(at)] += static_cast<float>(what[i] * gain);
  }
}
inline void addWrapped(Buffer& into, const Buffer& what, long start, double gain = 1) {
  const long n = static_cast<long>(into.size());
  if (n == 0) return;
  for (std::size_t i = 0; i < what.size(); ++i) {
    const long at = ((start + static_cast<long>(i)) % n + n) % n;
    into[static_cast<std::size_t>(at)] += static_cast<float>(what[i] * gain);
  }
}
inline void addSeconds(Buffer& into, const Buffer& what, double at, double gain = 1) {
  addAt(into, what, static_cast<long>(std::lround(at * kRate)), gain);
}
inline void addWrappedSeconds(Buffer& into, const Buffer& what, double at, double gain = 1) {
  addWrapped(into, what, static_cast<long>(std::lround(at * kRate)), gain);
}
inline void mixInto(Buffer& into, const Buffer& what, double gain = 1) { addAt(into, what, 0, gain); }

// Folds a signal rendered longer than the loop into `loopLength` samples: the overhang is
// crossfaded (equal power, for uncorrelated material such as noise) into the head, so the
// last sample runs straight on into the first one.
inline Buffer loopCrossfade(const Buffer& longer, std::size_t loopLength) {
  if (longer.size() <= loopLength) return longer;
  Buffer out(longer.begin(), longer.begin() + static_cast<long>(loopLength));
  const std::size_t fade = std::min(longer.size() - loopLength, loopLength);
  for (std::size_t i = 0; i < fade; ++i) {
    const double w = (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * kPi / 2;
    out[i] = static_cast<float>(longer[i] * std::sin(w) + longer[loopLength + i] * std::cos(w));
  }
  return out;
}

// A loop of `seconds` from a generator f(t, noise) rendered `overhang` seconds longer and folded.
template <typename F>
Buffer loopBed(double seconds, double overhang, F&& f, std::uint64_t seed) {
  Buffer longer = blank(seconds + overhang);
  Noise n(seed);
  for (std::size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<float>(f(timeOf(i), n));
  return loopCrossfade(longer, samplesFor(seconds));
}

// The nearest frequency that repeats a whole number of times in `seconds`.
inline double loopHz(double hz, double seconds) { return std::max(1.0, std::round(hz * seconds)) / seconds; }

// Runs a filter over a periodic signal until it settles, so the output is periodic too.
template <typename Filter>
void filterPeriodic(Buffer& b, Filter&& f) {
  for (int pass = 0; pass < 2; ++pass)
    for (float& x : b) {
      const double y = f(static_cast<double>(x));
      if (pass == 1) x = static_cast<float>(y);
    }
}

// Short raised-cosine fades so a one-shot neither starts nor stops with a step.
inline void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
  const std::size_t fi = std::min(samplesFor(inSeconds), b.size());
  const std::size_t fo = std::min(samplesFor(outSeconds), b.size());
  for (std::size_t i = 0; i < fi; ++i) b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fi)));
  for (std::size_t i = 0; i < fo; ++i)
    b[b.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fo)));
}

// Removes any constant offset (keeps loop joins centred and peaks honest).
inline void removeDc(Buffer& b) {
  if (b.empty()) return;
  double sum = 0;
  for (float s : b) sum += s;
  const double mean = sum / static_cast<double>(b.size());
  for (float& s : b) s = static_cast<float>(s - mean);
}

}  // namespace synth

// Picture hot paths against the obvious baselines. Each "ours" benchmark also
// times its baseline right after its own run (best of several, same process)
// and reports the quotient as the counter "x_baseline": 1.0 means as fast as
// the baseline, 2.0 twice as slow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "platform/core/Lanes.h"
#include "platform/core/Random.h"
#include "platform/picture/Picture.h"

#ifdef SOLVANE_HAVE_SDL
#include <SDL.h>
#endif

namespace sv {
namespace {

std::uint32_t randomWord(Random& rng) { return static_cast<std::uint32_t>(rng.next() * 4294967296.0); }

// The seed alone decides the content, so two benchmarks that pass the same size and seed work on
// equal pixels. The words go straight into the buffer, so the alpha byte is random as well, even
// when `transparent` is false.
Picture noise(int w, int h, bool transparent, std::uint64_t seed) {
  Random rng(seed);
  Picture p(w, h, transparent);
  for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i) p.data()[i] = randomWord(rng);
  return p;
}

// Sprite-like alpha: long opaque and empty runs with a few soft edge pixels
// between them, which is what characters and props on the world canvas look like.
Picture spriteLike(int w, int h, std::uint64_t seed) {
  Random rng(seed);
  Picture p(w, h);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = p.row(y);
    int x = 0;
    while (x < w) {
      // About seven runs in ten are opaque and the rest empty. Each row starts a new run, and `x <
      // w` cuts the last one off at the right edge.
      const bool opaque = rng.next() < 0.7;
      // 16 to 127 pixels: a draw of 0.5 gives 16 + 56 = 72.
      const int run = 16 + static_cast<int>(rng.next() * 112);
      for (int i = 0; i < run && x < w; ++i, ++x) row[x] = (randomWord(rng) & 0xffffff) | (opaque ? 0xff000000u : 0u);
      const int edge = 1 + static_cast<int>(rng.next() * 3);
      // One to three edge pixels with alpha from 1 to 254, never 0 or 255, so alphaMix counts each
      // of them as partial.
      for (int i = 0; i < edge && x < w; ++i, ++x)
        row[x] = (randomWord(rng) & 0xffffff) | ((1 + static_cast<std::uint32_t>(rng.next() * 254)) << 24);
    }
  }
  return p;
}

// Reports what the sprite is made of, since the cost of a blend can depend on it. Each comparison
// adds 0 or 1, and partial is what remains, so the three shares sum to 1. The picture must not be
// empty, as `n` is the divisor.
void alphaMix(benchmark::State& state, const Picture& p) {
  double opaque = 0, clear = 0;
  const std::size_t n = static_cast<std::size_t>(p.width()) * p.height();
  for (std::size_t i = 0; i < n; ++i) {
    opaque += alphaOf(p.data()[i]) == 255;
    clear += alphaOf(p.data()[i]) == 0;
  }
  state.counters["opaque_share"] = opaque / n;
  state.counters["clear_share"] = clear / n;
  state.counters["partial_share"] = 1 - (opaque + clear) / n;
}

// Best wall time of `reps` runs, in seconds.
template <class F>
double bestOf(int reps, F&& run) {
  // Higher than any real run, so the first one replaces it. The minimum is kept because other work
  // on the machine can only make a run slower.
  double best = 1e9;
  for (int i = 0; i < reps; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

constexpr int kReps = 30;

// ---- 1. replace copy of 1024 x 1024 ----

void BM_Picture_CopyReplace_1024(benchmark::State& state) {
  const Picture src = noise(1024, 1024, true, 1);
  Picture dst(1024, 1024);
  // One lambda serves both the timed loop and the quotient, so the two measure the same work.
  // DoNotOptimize and ClobberMemory make the compiler treat the written pixels as used; without
  // them it could drop the copy.
  const auto ours = [&] {
    dst.copyPixels(src, src.bounds(), {0, 0});
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  };
  for (auto _ : state) ours();
  const std::size_t bytes = static_cast<std::size_t>(1024) * 1024 * 4;
  const auto baseline = [&] {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  };
  // Both sides are timed afresh here, after the state loop, so these runs do not enter the
  // reported time. 0.6 ms against 0.5 ms gives 1.2.
  state.counters["x_baseline"] = bestOf(kReps, ours) / bestOf(kReps, baseline);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Picture_CopyReplace_1024)->Unit(benchmark::kMicrosecond);

// The memcpy as a row of its own, with the same seed and size as the copy above, so absolute times
// can be compared too.
void BM_Baseline_Memcpy_1024(benchmark::State& state) {
  const Picture src = noise(1024, 1024, true, 1);
  Picture dst(1024, 1024);
  const std::size_t bytes = static_cast<std::size_t>(1024) * 1024 * 4;
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Baseline_Memcpy_1024)->Unit(benchmark::kMicrosecond);

// ---- 2. alpha drawing 1280 x 720 onto an opaque canvas ----

void BM_Picture_DrawAlpha_1280x720(benchmark::State& state) {
  const Picture sprite = spriteLike(1280, 720, 2);
  Picture canvas = noise(1280, 720, false, 3);
  // The canvas is not reset between passes, so each one draws over the result of the last.
  const auto ours = [&] {
    canvas.drawPixels(sprite, sprite.bounds(), {0, 0});
    benchmark::DoNotOptimize(canvas.data());
    benchmark::ClobberMemory();
  };
  for (auto _ : state) ours();
  alphaMix(state, sprite);
  // One pass is 0.9216 Mpixels, and kIsRate divides the total by the elapsed time: 1000 passes in
  // half a second show as 1843.2.
  state.counters["Mpixels/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1280 * 720 / 1e6, benchmark::Counter::kIsRate);
#ifdef SOLVANE_HAVE_SDL
  // A canvas of its own from the same seed, so SDL starts from the pixels ours started from.
  Picture sdlCanvas = noise(1280, 720, false, 3);
  // The surface borrows the sprite's buffer without copying it, so the picture must outlive it.
  // The const_cast is there because SDL takes a plain pointer; the blit only reads its source. The
  // pitch of 1280 * 4 relies on rows lying back to back.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(sprite.data()), 1280, 720, 32,
                                                      1280 * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* d =
      SDL_CreateRGBSurfaceWithFormatFrom(sdlCanvas.data(), 1280, 720, 32, 1280 * 4, SDL_PIXELFORMAT_ARGB8888);
  // Without both surfaces the row still reports its own time, just no x_baseline.
  if (s && d) {
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    const auto baseline = [&] {
      SDL_BlitSurface(s, nullptr, d, nullptr);
      benchmark::DoNotOptimize(sdlCanvas.data());
      benchmark::ClobberMemory();
    };
    state.counters["x_baseline"] = bestOf(kReps, ours) / bestOf(kReps, baseline);
  }
  // Frees only the surface, not the pixels, which belong to the Picture; a null surface is
  // ignored.
  SDL_FreeSurface(s);
  SDL_FreeSurface(d);
#endif
}
BENCHMARK(BM_Picture_DrawAlpha_1280x720)->Unit(benchmark::kMicrosecond);

#ifdef SOLVANE_HAVE_SDL
void BM_Baseline_SdlBlitBlend_1280x720(benchmark::State& state) {
  const Picture sprite = spriteLike(1280, 720, 2);
  Picture canvas = noise(1280, 720, false, 3);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(sprite.data()), 1280, 720, 32,
                                                      1280 * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormatFrom(canvas.data(), 1280, 720, 32, 1280 * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s || !d) {
    state.SkipWithError(SDL_GetError());
  } else {
    // SDL takes the blend mode from the source surface.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
      SDL_BlitSurface(s, nullptr, d, nullptr);
      benchmark::DoNotOptimize(canvas.data());
      benchmark::ClobberMemory();
    }
    state.counters["Mpixels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1280 * 720 / 1e6, benchmark::Counter::kIsRate);
  }
  SDL_FreeSurface(s);
  SDL_FreeSurface(d);
}
BENCHMARK(BM_Baseline_SdlBlitBlend_1280x720)->Unit(benchmark::kMicrosecond);
#endif

// ---- 3. one translucent colour over 1280 x 720, like a dimmer ----
// The baseline is the general path: drawing a picture filled with the colour.

void BM_Picture_BlendFill_1280x720(benchmark::State& state) {
  Picture canvas = noise(1280, 720, false, 5);
  // 0x59 is 89, and 89 / 255 is about 0.35.
  const std::uint32_t dim = 0x59000000;  // black at 35 %
  const auto ours = [&] {
    canvas.blendFillRect(canvas.bounds(), dim, 0.95f);
    benchmark::DoNotOptimize(canvas.data());
    benchmark::ClobberMemory();
  };
  for (auto _ : state) ours();
  state.counters["Mpixels/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1280 * 720 / 1e6, benchmark::Counter::kIsRate);
  // Filled once outside the lambda, so the baseline pays for the drawing but not for making the
  // picture. The same 0.95f goes to both sides.
  const Picture solid(1280, 720, true, dim);
  const auto baseline = [&] {
    canvas.drawPixels(solid, solid.bounds(), {0, 0}, 0.95f);
    benchmark::DoNotOptimize(canvas.data());
    benchmark::ClobberMemory();
  };
  state.counters["x_baseline"] = bestOf(kReps, ours) / bestOf(kReps, baseline);
}
BENCHMARK(BM_Picture_BlendFill_1280x720)->Unit(benchmark::kMicrosecond);

// ---- 4. colour multiplier over 1024 x 1024 (baseline: memcpy) ----

void BM_Picture_ColorMultiply_1024(benchmark::State& state) {
  // 1: eight-pixel lanes where the processor has them; 0: the four-pixel lanes every x86-64 has.
  lanes::wideAllowed() = state.range(0) != 0;
  state.SetLabel(state.range(0) ? "wide lanes" : "narrow lanes");
  Picture p = noise(1024, 1024, true, 4);
  // Alternate two multipliers so the values never collapse to zero.
  const ColorTransform darker = ColorTransform::multiply(0.5f, 0.75f, 0.9f);
  // Nearly undoes `darker`: 0.5 * 2 = 1, 0.75 * 1.33 = 0.9975 and 0.9 * 1.1 = 0.99.
  const ColorTransform lighter = ColorTransform::multiply(2.f, 1.33f, 1.1f);
  // Captured by reference, so the alternation carries on from the timed loop into bestOf, whose 30
  // runs take each multiplier 15 times.
  bool flip = false;
  const auto ours = [&] {
    p.colorTransform(flip ? lighter : darker);
    flip = !flip;
    benchmark::DoNotOptimize(p.data());
    benchmark::ClobberMemory();
  };
  for (auto _ : state) ours();
  // Against a memcpy of the same bytes, timed in the same run.
  Picture dst(1024, 1024);
  const auto baseline = [&] {
    std::memcpy(dst.data(), p.data(), static_cast<std::size_t>(1024) * 1024 * 4);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  };
  state.counters["x_baseline"] = bestOf(kReps, ours) / bestOf(kReps, baseline);
  state.counters["Mpixels/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1024 * 1024 / 1e6, benchmark::Counter::kIsRate);
  // The switch outlives this benchmark, so it is turned back on; otherwise whatever runs after the
  // narrow case would stay on narrow lanes.
  lanes::wideAllowed() = true;
}
BENCHMARK(BM_Picture_ColorMultiply_1024)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv

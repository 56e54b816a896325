/*
 * Simulates falling drops and paints them as short streaks. The constructor makes the settings
 * usable once, and the stepping and drawing code relies on the ranges that gives. Elapsed time is
 * cut into sub-steps, each of which adds new drops, moves them all and removes those outside the
 * kill rectangle, while drawing only reads the drops. A change counter joins the two sides: the
 * view puts it in its stamp, so the stage is drawn again after the rain has moved.
 */
#include "platform/rain/Rain.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace sv {

namespace {

constexpr int kSubStepMs = 16;
// After a few seconds the rain is in its steady state; a longer step (a
// stalled frame, a careless runAhead) would only burn time catching up.
constexpr int kMaxStepMs = 10000;
// A typo in birthsPerSecond must not eat the memory.
constexpr std::size_t kMaxParticles = 20000;
// Drawing visits this many pixels per drop at most, so the limit bounds the cost of a frame.
constexpr int kMaxDropLength = 256;

// Replaces what cannot be used with the default, saying so once.
RainSettings sanitized(RainSettings s) {
  const RainSettings d;
  bool bad = false;
  // This has to come before the range checks: NaN compares false with everything and would pass
  // through them unchanged.
  const auto finite = [&](float& v, float fallback) {
    if (!std::isfinite(v)) {
      v = fallback;
      bad = true;
    }
  };
  finite(s.lineX0, d.lineX0);
  finite(s.lineY0, d.lineY0);
  finite(s.lineX1, d.lineX1);
  finite(s.lineY1, d.lineY1);
  finite(s.velocityX, d.velocityX);
  finite(s.velocityY, d.velocityY);
  finite(s.accelX, d.accelX);
  finite(s.accelY, d.accelY);
  finite(s.birthsPerSecond, d.birthsPerSecond);
  finite(s.velocityJitter, d.velocityJitter);
  finite(s.maxSpeed, d.maxSpeed);
  finite(s.alphaMin, d.alphaMin);
  finite(s.alphaMax, d.alphaMax);
  const auto atLeast = [&](auto& v, auto low) {
    if (v < low) {
      v = low;
      bad = true;
    }
  };
  atLeast(s.birthsPerSecond, 0.f);
  atLeast(s.velocityJitter, 0.f);
  if (s.maxSpeed < 0.f) {  // 0 is a frozen rain; below that is a mistake
    s.maxSpeed = d.maxSpeed;
    bad = true;
  }
  atLeast(s.dropLength, 1);
  if (s.dropLength > kMaxDropLength) {
    s.dropLength = kMaxDropLength;
    bad = true;
  }
  if (s.velocityJitter > 1.f) {  // a factor below zero would send drops upwards
    s.velocityJitter = 1.f;
    bad = true;
  }
  const auto unit = [&](float& v) {
    if (v < 0.f || v > 1.f) {
      v = std::clamp(v, 0.f, 1.f);
      bad = true;
    }
  };
  unit(s.alphaMin);
  unit(s.alphaMax);
  if (s.alphaMin > s.alphaMax) {
    std::swap(s.alphaMin, s.alphaMax);
    bad = true;
  }
  if (bad) log::line("rain: unusable settings were replaced by defaults or clamped");
  return s;
}

// Scales both components by one factor, so the direction stays. With a limit of 250, a velocity of
// (300, 400) has speed 500 and becomes (150, 200).
void clampSpeed(Particle& p, float maxSpeed) {
  const float speed = std::hypot(p.vx, p.vy);
  if (speed > maxSpeed) {
    const float k = speed > 0.f ? maxSpeed / speed : 0.f;
    p.vx *= k;
    p.vy *= k;
  }
}

// The left and top edges count as inside, the right and bottom ones do not. A NaN coordinate fails
// the comparisons and so counts as outside.
bool inside(const Rect& r, float x, float y) {
  return x >= static_cast<float>(r.x) && y >= static_cast<float>(r.y) && x < static_cast<float>(r.x + r.w) &&
         y < static_cast<float>(r.y + r.h);
}

// Works in float because an unsigned difference would wrap when `to` is the smaller: from 200 to
// 100 at 0.25 gives 175.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, float a) {
  return static_cast<std::uint32_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * a));
}

// Source-over of one colour at alpha `a` onto a non-premultiplied pixel. An
// opaque target keeps alpha 255.
void blend(std::uint32_t& dst, std::uint32_t rgb, float a, bool transparentTarget) {
  const std::uint32_t r = redOf(rgb), g = greenOf(rgb), b = blueOf(rgb);
  if (!transparentTarget) {
    dst = argb(255, mix(redOf(dst), r, a), mix(greenOf(dst), g, a), mix(blueOf(dst), b, a));
    return;
  }
  // The colour is weighted by both alphas and divided by the resulting one. Over a fully
  // transparent pixel the drop's colour therefore comes out unchanged, not darkened by whatever
  // the pixel held.
  const float da = alphaOf(dst) / 255.f;
  const float outA = a + da * (1.f - a);
  // Both sides are fully transparent here, and the division below would be by zero.
  if (outA <= 0.f) return;
  const auto channel = [&](std::uint32_t d, std::uint32_t s) {
    const float v = (static_cast<float>(s) * a + static_cast<float>(d) * da * (1.f - a)) / outA;
    return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  dst = argb(static_cast<std::uint32_t>(std::lround(outA * 255.f)), channel(redOf(dst), r),
             channel(greenOf(dst), g), channel(blueOf(dst), b));
}

}  // namespace

// The generator is kept by reference and must outlive the emitter. No drops are born until start()
// is called.
RainEmitter::RainEmitter(Random& random, RainSettings settings)
    : random_(random), settings_(sanitized(settings)) {}

void RainEmitter::clear() {
  // Clearing an empty emitter changes nothing on screen, so it must not cause a redraw.
  if (!particles_.empty()) ++changes_;
  particles_.clear();
  birthCredit_ = 0;
}

void RainEmitter::step(int ms) {
  ms = std::min(ms, kMaxStepMs);
  // Counted once per call, before the sub-steps, because the last drops may die during them and
  // that too must be redrawn.
  if (ms > 0 && (running_ || !particles_.empty())) ++changes_;
  while (ms > 0) {
    const int dt = std::min(ms, kSubStepMs);
    subStep(dt);
    ms -= dt;
  }
}

void RainEmitter::subStep(int ms) {
  if (running_) {
    // Whole births per sub-step, the remainder carried, so that the count
    // follows time exactly however the frames fall.
    birthCredit_ += static_cast<double>(settings_.birthsPerSecond) * ms;
    // Credit is in thousandths of a birth. At 420 births per second a 16 ms sub-step adds 6720:
    // six drops are born and 720 is carried, so the next one reaches 7440 and bears seven.
    while (birthCredit_ >= 1000.0) {
      // Credit is spent even when the particle limit blocks the birth, so no backlog bursts out
      // once drops die.
      birthCredit_ -= 1000.0;
      if (particles_.size() < kMaxParticles) spawn();
    }
  }

  const float dt = static_cast<float>(ms) / 1000.f;
  for (Particle& p : particles_) {
    // Velocity is updated and limited before the position, so no drop moves further than maxSpeed
    // allows in a sub-step.
    p.vx += settings_.accelX * dt;
    p.vy += settings_.accelY * dt;
    clampSpeed(p, settings_.maxSpeed);
    p.x += p.vx * dt;
    p.y += p.vy * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return !inside(settings_.killRect, p.x, p.y); });
}

// Takes three random numbers in a fixed order: place, speed, alpha. Changing their number or order
// changes the rain a given seed produces.
void RainEmitter::spawn() {
  const auto rnd = [this] { return static_cast<float>(random_.next()); };
  const RainSettings& s = settings_;
  Particle p;
  const float t = rnd();
  p.x = s.lineX0 + (s.lineX1 - s.lineX0) * t;
  p.y = s.lineY0 + (s.lineY1 - s.lineY0) * t;
  // One factor serves both components, so jitter varies the speed but not the slant. With a jitter
  // of 0.2, a draw of 0.75 gives 1.1.
  const float factor = 1.f + s.velocityJitter * (2.f * rnd() - 1.f);
  p.vx = s.velocityX * factor;
  p.vy = s.velocityY * factor;
  clampSpeed(p, s.maxSpeed);
  p.alpha = s.alphaMin + (s.alphaMax - s.alphaMin) * rnd();
  particles_.push_back(p);
}

void RainEmitter::render(Picture& target, Rect area, Point origin) const {
  render(target, area, origin, ColorTransform{}, 1.f);
}

void RainEmitter::render(Picture& target, Rect area, Point origin, const ColorTransform& ct, float alpha) const {
  // Clipping to the target as well as the area keeps the direct row writes below within the
  // picture.
  const Rect clip = area.intersect(target.bounds());
  // Written as a negated test so that a NaN alpha also draws nothing.
  if (clip.empty() || particles_.empty() || !(alpha > 0.f)) return;
  const std::uint32_t color = ct.isIdentity() ? settings_.color : ct.apply(settings_.color);
  const float colorAlpha = alphaOf(color) / 255.f * std::min(alpha, 1.f);
  const bool transparent = target.transparent();
  const int length = settings_.dropLength;

  for (const Particle& p : particles_) {
    const float a = colorAlpha * p.alpha;
    if (a <= 0.f) continue;
    // The tail points against the velocity. Stepping one pixel along the
    // major axis visits each pixel of the streak once; a drop at rest
    // trails straight up.
    float dx = -p.vx, dy = -p.vy;
    // Dividing by the larger component makes that axis advance exactly one pixel per step. A
    // velocity of (-90, 820) gives steps of about (0.11, -1).
    const float major = std::max(std::abs(dx), std::abs(dy));
    if (major > 0.f) {
      dx /= major;
      dy /= major;
    } else {
      dx = 0.f;
      dy = -1.f;
    }
    const float hx = p.x + static_cast<float>(origin.x);
    const float hy = p.y + static_cast<float>(origin.y);
    for (int i = 0; i < length; ++i) {
      // A plain cast rounds towards zero and would put -0.5 in column 0; floor puts it in column
      // -1.
      const int px = static_cast<int>(std::floor(hx + dx * static_cast<float>(i)));
      const int py = static_cast<int>(std::floor(hy + dy * static_cast<float>(i)));
      // Skips the pixel and goes on, since the tail can lie inside the clip while the head is
      // already outside.
      if (!clip.contains(px, py)) continue;
      blend(target.row(py)[px], color, a, transparent);
    }
  }
}

RainView::RainView(std::shared_ptr<RainEmitter> emitter, int width, int height)
    : emitter_(std::move(emitter)), width_(std::max(width, 0)), height_(std::max(height, 0)) {
  mouseEnabled = false;
  if (!emitter_) log::line("rain: a RainView was made without an emitter; it draws nothing");
  if (width < 0 || height < 0) {
    log::line("rain: a RainView of " + std::to_string(width) + " x " + std::to_string(height) +
              " was made; negative sides count as 0");
  }
}

// Runtime::composite() compares these values with those of the last drawing, so anything that
// alters the view's look must be pushed here.
void RainView::stampOwn(std::vector<std::uint64_t>& out) const {
  out.push_back(reinterpret_cast<std::uintptr_t>(emitter_.get()));
  out.push_back(emitter_ ? emitter_->changes() : 0);
  // Packs both sides into one value, the width in the upper 32 bits.
  out.push_back((std::uint64_t{static_cast<std::uint32_t>(width_)} << 32) | static_cast<std::uint32_t>(height_));
}

// The origin serves twice: it places the clipping rectangle and shifts the drops, so the emitter's
// (0, 0) falls on the view's top left corner.
void RainView::drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const {
  if (!emitter_) return;
  emitter_->render(target, {originX, originY, width_, height_}, {originX, originY}, ct, alpha);
}

}  // namespace sv

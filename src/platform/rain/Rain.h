#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/picture/ColorTransform.h"
#include "platform/picture/Geometry.h"
#include "platform/picture/Picture.h"

namespace sv {

// How the rain falls. Units are pixels and seconds. The defaults are a steady
// city rain over the 1280 x 720 view, slanting a little to the left.
struct RainSettings {
  // Drops are born at random points of this line (above the top edge, and
  // wide enough on the right that the slant still covers the whole view).
  float lineX0 = -40.f, lineY0 = -24.f, lineX1 = 1400.f, lineY1 = -24.f;
  float birthsPerSecond = 420.f;
  float velocityX = -90.f, velocityY = 820.f;
  float velocityJitter = 0.2f;  // each drop's speed is scaled by 1 +/- this
  float accelX = 0.f, accelY = 600.f;
  float maxSpeed = 1100.f;
  float alphaMin = 0.15f, alphaMax = 0.45f;
  std::uint32_t color = 0xffb4c4d4;
  int dropLength = 18;  // pixels of streak behind each drop
  Rect killRect{-120, -60, 1640, 800};  // a drop that leaves it is gone
};

struct Particle {
  float x = 0, y = 0;    // the head of the streak
  float vx = 0, vy = 0;  // pixels per second
  float alpha = 1;
};

// A particle rain: drops are born on a line, fall under their velocity and
// acceleration, and die when they leave the kill rectangle. The same Random
// seed and the same steps give the same drops.
class RainEmitter {
 public:
  explicit RainEmitter(Random& random, RainSettings settings = {});

  const RainSettings& settings() const { return settings_; }

  // stop() only stops births: the drops already falling finish their fall.
  void start() { running_ = true; }
  void stop() { running_ = false; }
  bool running() const { return running_; }

  // Advances by `ms` in sub-steps of at most 16 ms.
  void step(int ms);
  // Fills the view before it is first shown.
  void runAhead(int ms) { step(ms); }

  std::size_t count() const { return particles_.size(); }
  // Grows with every step that moved, bore or cleared drops.
  std::uint64_t changes() const { return changes_; }
  const std::vector<Particle>& particles() const { return particles_; }
  void clear();

  // Draws each drop as a streak of dropLength pixels trailing behind it, blended
  // by its alpha, with the emitter's (0, 0) at `origin` and only inside `area`
  // of the target.
  void render(Picture& target, Rect area, Point origin) const;
  // Same, with a colour transform and an extra alpha (for display objects).
  void render(Picture& target, Rect area, Point origin, const ColorTransform& ct, float alpha) const;

 private:
  void subStep(int ms);
  void spawn();

  Random& random_;
  RainSettings settings_;
  bool running_ = false;
  double birthCredit_ = 0;  // births owed, times 1000 (births/s times ms)
  std::uint64_t changes_ = 0;
  std::vector<Particle> particles_;
};

// Shows an emitter in a width x height rectangle of the display tree. It is
// not mouse-enabled, so presses go to whatever lies beneath the rain.
class RainView : public DisplayObject {
 public:
  RainView(std::shared_ptr<RainEmitter> emitter, int width, int height);

  const std::shared_ptr<RainEmitter>& emitter() const { return emitter_; }

  Rect ownBounds() const override { return {0, 0, width_, height_}; }
  void drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const override;
  void stampOwn(std::vector<std::uint64_t>& out) const override;

 private:
  std::shared_ptr<RainEmitter> emitter_;
  int width_;
  int height_;
};

}  // namespace sv

#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/display/DisplayObject.h"

namespace sv {

enum class Ease { Linear, ExpoOut, ExpoIn };

// Panels and buttons slide in fast and settle, so that is what a tween does
// unless asked otherwise.
constexpr Ease kDefaultEase = Ease::ExpoOut;

enum class TweenProperty { X, Y, Alpha };

// Progress p in [0, 1] mapped through the curve; 0 and 1 map exactly to 0 and 1.
double applyEase(Ease ease, double p);

// Moves x, y and alpha of display objects over time. Values depend only on the
// clock, never on how many frames ran, so a slow frame never slows a tween.
//
// A tween dies without its completion when a newer tween takes one of its
// properties (the rest keep animating), or when its object is destroyed or
// removed from its parent after the tween was made.
class Tweener {
 public:
  explicit Tweener(const Clock& clock);
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // One tween of one or several properties of one object, with one completion.
  // The start values are read when the delay ends, so a queued tween starts
  // from wherever the object is by then.
  void to(const std::shared_ptr<DisplayObject>& object, std::initializer_list<std::pair<TweenProperty, double>> targets,
          int durationMs, Ease ease = kDefaultEase, int delayMs = 0, std::function<void()> onComplete = {});
  void to(const std::shared_ptr<DisplayObject>& object, TweenProperty p, double target, int durationMs,
          Ease ease = kDefaultEase, int delayMs = 0, std::function<void()> onComplete = {});

  void kill(const DisplayObject& object);  // all its tweens, completions not fired
  // As if a newer tween took p: that tween's completion is cancelled, its other properties carry on.
  void kill(const DisplayObject& object, TweenProperty p);
  bool isTweening(const DisplayObject& object) const;

  // Call once per frame; reads clock.nowMs(). Completions run from here and may
  // start or kill tweens and remove or destroy objects.
  void update();
  std::size_t count() const;

 private:
  struct Track {
    TweenProperty property;
    double from = 0;
    double to = 0;
  };
  struct Tween {
    std::weak_ptr<DisplayObject> object;
    const DisplayObject* identity = nullptr;  // for kill(); trusted only while object lives
    std::uint64_t removalCount = 0;
    std::vector<Track> tracks;
    std::int64_t startMs = 0;  // when the delay ends
    int durationMs = 0;
    Ease ease = kDefaultEase;
    bool started = false;
    bool dead = false;
    std::function<void()> onComplete;  // emptied when a newer tween takes a property
  };

  static bool stillValid(const Tween& t);
  static bool belongsTo(const Tween& t, const DisplayObject& object);
  // Marks the tween dead once it has nothing left to do.
  static void loseProperty(Tween& t, TweenProperty p);
  void prune();

  const Clock& clock_;
  std::vector<std::unique_ptr<Tween>> tweens_;  // creation order; pointers stay put while the vector grows
  bool updating_ = false;
};

}  // namespace sv

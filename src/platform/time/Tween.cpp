/*
 * Animates position and alpha of display objects against a clock. to() checks a request, takes its
 * properties away from older tweens of the same object and appends the new tween; update() then
 * writes the values and runs completions. Tweens end by being marked dead, and prune() erases them
 * only outside the update loop, because a completion may call to() or kill() while that loop walks
 * the vector by index. Objects are held weakly, so a tween never keeps its object alive between
 * updates.
 */
#include "platform/time/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace sv {
namespace {

bool knownEase(Ease e) { return e == Ease::Linear || e == Ease::ExpoOut || e == Ease::ExpoIn; }

bool knownProperty(TweenProperty p) {
  return p == TweenProperty::X || p == TweenProperty::Y || p == TweenProperty::Alpha;
}

// Returns a reference so that update() can both read the start value and write the new one through
// it.
double& field(DisplayObject& object, TweenProperty p) {
  switch (p) {
    case TweenProperty::X: return object.x;
    case TweenProperty::Y: return object.y;
    case TweenProperty::Alpha: return object.alpha;
  }
  return object.alpha;  // unreachable: to() lets only known properties in
}

std::string label(const DisplayObject& object) { return object.name.empty() ? "(unnamed)" : object.name; }

}  // namespace

double applyEase(Ease ease, double p) {
  p = std::clamp(p, 0.0, 1.0);
  switch (ease) {
    case Ease::Linear: return p;
    // At p = 1 the formula alone gives 1 - 2^-10, about 0.999, just short of the target, hence the
    // exact case. Halfway it is already at 1 - 2^-5, about 0.97.
    case Ease::ExpoOut: return p == 1.0 ? 1.0 : 1.0 - std::exp2(-10.0 * p);
    // The mirror case: at p = 0 the formula would give 2^-10 and the object would jump a little at
    // the start.
    case Ease::ExpoIn: return p == 0.0 ? 0.0 : std::exp2(10.0 * (p - 1.0));
  }
  return p;
}

Tweener::Tweener(const Clock& clock) : clock_(clock) {}

void Tweener::to(const std::shared_ptr<DisplayObject>& object, TweenProperty p, double target, int durationMs,
                 Ease ease, int delayMs, std::function<void()> onComplete) {
  to(object, {{p, target}}, durationMs, ease, delayMs, std::move(onComplete));
}

void Tweener::to(const std::shared_ptr<DisplayObject>& object,
                 std::initializer_list<std::pair<TweenProperty, double>> targets, int durationMs, Ease ease,
                 int delayMs, std::function<void()> onComplete) {
  if (!object) {
    log::line("tween: no object to tween, ignored");
    return;
  }
  const std::string who = label(*object);
  if (durationMs < 0) {
    log::line("tween of " + who + ": negative duration " + std::to_string(durationMs) + ", using 0");
    durationMs = 0;
  }
  if (delayMs < 0) {
    log::line("tween of " + who + ": negative delay " + std::to_string(delayMs) + ", using 0");
    delayMs = 0;
  }
  if (!knownEase(ease)) {
    log::line("tween of " + who + ": unknown ease, using the default");
    ease = kDefaultEase;
  }

  auto tween = std::make_unique<Tween>();
  for (const auto& target : targets) {
    const auto property = target.first;  // a plain copy: lambdas below capture it
    const auto value = target.second;
    if (!knownProperty(property)) {
      log::line("tween of " + who + ": unknown property, skipped");
      continue;
    }
    if (!std::isfinite(value)) {
      log::line("tween of " + who + ": target is not a number, skipped");
      continue;
    }
    auto same = std::find_if(tween->tracks.begin(), tween->tracks.end(),
                             [&](const Track& t) { return t.property == property; });
    if (same != tween->tracks.end())
      same->to = value;  // listed twice: the last one counts
    else
      tween->tracks.push_back({property, 0, value});
  }

  // Whatever this tween moves, older tweens of the object stop moving.
  for (auto& old : tweens_) {
    // The new tween is not in the list yet, so it cannot take properties from itself. Older tweens
    // lose them now, even if the new one still has a delay to wait out.
    if (old->dead || !belongsTo(*old, *object)) continue;
    for (const Track& t : tween->tracks) loseProperty(*old, t.property);
  }

  tween->object = object;
  tween->identity = object.get();
  // A later removal changes the object's count, and the mismatch tells update() and stillValid()
  // to give the tween up.
  tween->removalCount = object->removalCount();
  tween->startMs = clock_.nowMs() + delayMs;
  tween->durationMs = durationMs;
  tween->ease = ease;
  tween->onComplete = std::move(onComplete);
  // A tween whose targets were all skipped is queued too; it moves nothing, but its completion
  // still runs when its time is over.
  tweens_.push_back(std::move(tween));
  prune();
}

// Marking is enough even during an update: the loop skips dead tweens, so a completion can kill
// one that is still to come in the same pass.
void Tweener::kill(const DisplayObject& object) {
  for (auto& t : tweens_)
    if (belongsTo(*t, object)) t->dead = true;
  prune();
}

void Tweener::kill(const DisplayObject& object, TweenProperty p) {
  for (auto& t : tweens_)
    if (!t->dead && belongsTo(*t, object)) loseProperty(*t, p);
  prune();
}

// Tweens still waiting out their delay count as well. stillValid() is asked because a tween whose
// object was removed is not marked dead until the next update.
bool Tweener::isTweening(const DisplayObject& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->dead && belongsTo(*t, object) && stillValid(*t); });
}

std::size_t Tweener::count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead && stillValid(*t); }));
}

void Tweener::update() {
  if (updating_) {
    log::line("tween: update() called from a completion, ignored");
    return;
  }
  {
    updating_ = true;
    struct Reset {  // also on a throwing completion
      bool& flag;
      ~Reset() { flag = false; }
    } reset{updating_};
    const std::int64_t now = clock_.nowMs();
    // Tweens made by completions during this loop sit past `n` and wait for the next update.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Tween& t = *tweens_[i];
      if (t.dead) continue;
      std::shared_ptr<DisplayObject> object = t.object.lock();
      if (!object || object->removalCount() != t.removalCount) {
        t.dead = true;
        continue;
      }
      if (now < t.startMs) continue;
      if (!t.started) {
        t.started = true;
        for (Track& track : t.tracks) track.from = field(*object, track.property);
      }
      const std::int64_t elapsed = now - t.startMs;
      // A duration of 0 is finished on the first update from startMs on, so the division below
      // never divides by 0.
      const bool finished = elapsed >= t.durationMs;
      const double eased = finished ? 1.0 : applyEase(t.ease, static_cast<double>(elapsed) / t.durationMs);
      // A linear move from 100 to 200 over 400 ms stands at 100 + 100 * 0.25 = 125 after 100 ms.
      // The last step writes the target itself, free of rounding.
      for (const Track& track : t.tracks)
        field(*object, track.property) = finished ? track.to : track.from + (track.to - track.from) * eased;
      if (!finished) continue;

      // Marked before the completion runs, so that isTweening() and count() called from it no
      // longer see this tween, and a completion that throws is not run again.
      t.dead = true;
      auto done = std::exchange(t.onComplete, {});
      object.reset();  // the completion may drop the last owner
      if (done) done();
    }
  }
  // The block above has ended and Reset has cleared updating_; inside it prune() would return
  // without erasing. If a completion throws, this is skipped and the dead tweens wait for a later
  // prune().
  prune();
}

bool Tweener::stillValid(const Tween& t) {
  auto object = t.object.lock();
  return object && object->removalCount() == t.removalCount;
}

bool Tweener::belongsTo(const Tween& t, const DisplayObject& object) {
  // A new object may reuse a destroyed one's address, so the address alone proves nothing.
  return t.identity == &object && !t.object.expired();
}

// A tween that does not move p keeps its completion; one that does loses it, even if other tracks
// remain. With x and y tweened, losing x leaves y moving to its target, with nothing called at the
// end.
void Tweener::loseProperty(Tween& t, TweenProperty p) {
  auto it = std::find_if(t.tracks.begin(), t.tracks.end(), [&](const Track& k) { return k.property == p; });
  if (it == t.tracks.end()) return;
  t.tracks.erase(it);
  t.onComplete = {};
  if (t.tracks.empty()) t.dead = true;
}

void Tweener::prune() {
  if (updating_) return;  // indices are in use
  std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

}  // namespace sv

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/core/Clock.h"

namespace sv {

// Repeating and one-shot timers driven by the clock. A repeating timer keeps
// its own beat: after a long frame it fires once for every interval that went
// by, so a game clock built on it never drifts.
class TimerQueue {
 public:
  explicit TimerQueue(const Clock& clock);
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  int every(int intervalMs, std::function<void()> tick);  // repeating, returns id > 0
  int after(int delayMs, std::function<void()> fire);     // one-shot, returns id > 0
  void stop(int id);                                       // unknown / already stopped ids are fine

  // Fires what is due, in order of due time then id. Ticks may start and stop
  // timers, themselves included; a timer made during an update first fires on
  // a later one.
  void update();

 private:
  struct Timer {
    std::int64_t dueMs = 0;
    int intervalMs = 0;  // 0: one-shot
    std::shared_ptr<std::function<void()>> fn;  // shared so a tick may stop its own timer
  };

  int add(std::int64_t dueMs, int intervalMs, std::function<void()> fn);

  const Clock& clock_;
  std::map<int, Timer> timers_;
  std::set<std::pair<std::int64_t, int>> schedule_;  // (due ms, id)
  int nextId_ = 1;
  bool updating_ = false;
};

}  // namespace sv

#include "platform/time/Timer.h"

#include <string>

#include "platform/core/Log.h"

namespace sv {

TimerQueue::TimerQueue(const Clock& clock) : clock_(clock) {}

int TimerQueue::every(int intervalMs, std::function<void()> tick) {
  if (intervalMs <= 0) {
    // Zero would fire forever within one update.
    log::line("timer: interval " + std::to_string(intervalMs) + " ms is not positive, using 1 ms");
    intervalMs = 1;
  }
  return add(clock_.nowMs() + intervalMs, intervalMs, std::move(tick));
}

int TimerQueue::after(int delayMs, std::function<void()> fire) {
  if (delayMs < 0) {
    log::line("timer: negative delay " + std::to_string(delayMs) + " ms, using 0");
    delayMs = 0;
  }
  return add(clock_.nowMs() + delayMs, 0, std::move(fire));
}

int TimerQueue::add(std::int64_t dueMs, int intervalMs, std::function<void()> fn) {
  const int id = nextId_++;
  if (!fn) {
    // The caller still gets an id it may stop; there is just nothing to run.
    log::line("timer " + std::to_string(id) + ": no function, never fires");
    return id;
  }
  timers_[id] = Timer{dueMs, intervalMs, std::make_shared<std::function<void()>>(std::move(fn))};
  schedule_.emplace(dueMs, id);
  return id;
}

void TimerQueue::stop(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  schedule_.erase({it->second.dueMs, id});
  timers_.erase(it);
}

void TimerQueue::update() {
  if (updating_) {
    log::line("timer: update() called from a tick, ignored");
    return;
  }
  updating_ = true;
  struct Reset {  // also on a throwing tick
    bool& flag;
    ~Reset() { flag = false; }
  } reset{updating_};

  const std::int64_t now = clock_.nowMs();
  const int firstNewId = nextId_;
  for (;;) {
    // The earliest due entry among the timers that existed when this update began.
    auto next = schedule_.begin();
    while (next != schedule_.end() && next->first <= now && next->second >= firstNewId) ++next;
    if (next == schedule_.end() || next->first > now) break;

    const auto [due, id] = *next;
    schedule_.erase(next);
    Timer& timer = timers_.at(id);
    std::shared_ptr<std::function<void()>> fn = timer.fn;
    if (timer.intervalMs > 0) {
      // Rescheduled before the tick runs so the tick may stop it; a long frame
      // leaves the next due time in the past and the loop catches up.
      timer.dueMs = due + timer.intervalMs;
      schedule_.emplace(timer.dueMs, id);
    } else {
      timers_.erase(id);
    }
    (*fn)();
  }
}

}  // namespace sv

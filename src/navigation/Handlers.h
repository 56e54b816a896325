// Pointer and key handlers of the navigation screens: each holds the game
// weakly, since the stage may outlive it.
#pragma once
#include <functional>
#include <memory>

#include "engine/SVGainwright.h"

namespace sv::navigation {

template <class Event>
std::function<void(const Event&)> call(SVGainwright& game, void (SVGainwright::*handler)(const Event&)) {
  const std::weak_ptr<DisplayObject> weakSelf = game.weak_from_this();
  SVGainwright* raw = &game;
  const bool shared = !weakSelf.expired();
  return [weakSelf, raw, shared, handler](const Event& event) {
    if (shared && weakSelf.expired()) return;
    (raw->*handler)(event);
  };
}

}  // namespace sv::navigation

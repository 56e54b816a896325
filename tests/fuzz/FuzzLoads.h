#pragma once
// Lets the loader run dry between inputs: what a target asked for (and what
// those deliveries ask for in turn) is delivered, and loads whose owner is
// gone are let go, so nothing an input queued is still held by the next one.
#include "platform/loader/AssetLoader.h"

namespace sv::fuzz {

inline void settleLoads(AssetLoader& loader) {
  // A load is delivered two pumps after it was asked for, an orphan let go
  // then too: two pumps in a row with nothing pending leave nothing behind.
  for (int quiet = 0; quiet < 2;) {
    loader.waitIdle();
    loader.pump();
    quiet = loader.pending() > 0 ? 0 : quiet + 1;
  }
}

}  // namespace sv::fuzz

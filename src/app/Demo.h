#pragma once
#include "platform/runtime/Runtime.h"

namespace sv {

// The demonstration screen shown until the game's own start-up exists: a
// laid-out panel with a picture, texts and buttons that fade, tween and
// play a sound, proving the whole path through either backend.
void startDemo(Runtime& runtime);

}  // namespace sv

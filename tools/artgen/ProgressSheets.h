// The editor bitmaps drawn by artgen: the progress sheet (progress ring, day
// scores, conversation reactions), the tile world's loading picture and the
// backdrop of the world canvas.
#pragma once
#include "platform/picture/Picture.h"

namespace items {

constexpr int kProgressW = 960, kProgressH = 140;
constexpr int kLoadingW = 1280, kLoadingH = 720;
constexpr int kBackdropW = 1408, kBackdropH = 896;

sv::Picture drawProgressBD();
sv::Picture drawLoadingBD();
sv::Picture drawBackgroundBD();
sv::Picture drawBackgroundDarkBD();
sv::Picture drawBackgroundInBD();
sv::Picture drawBackgroundInDarkBD();

}  // namespace items

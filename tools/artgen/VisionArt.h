// The conversation's flashback picture: a remembered morning on the quay,
// faded like an old photograph, laid over the talk while it fades out.
#pragma once
#include "platform/picture/Picture.h"

namespace items {

constexpr int kVisionW = 840, kVisionH = 480;

sv::Picture drawVision0BD();

}  // namespace items

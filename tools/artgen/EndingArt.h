// The ending screen's veil: laid over the world where the game ended.
#pragma once
#include "platform/picture/Picture.h"

namespace endingart {

constexpr int kVeilW = 1280, kVeilH = 720;

sv::Picture drawGameEndingBD();

}  // namespace endingart

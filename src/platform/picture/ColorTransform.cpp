/*
 * Recolours one packed pixel: splits it into four channels, puts each through the shared PixelMath
 * rule and repacks them.
 */
#include "platform/picture/ColorTransform.h"

#include "platform/picture/PixelMath.h"

namespace sv {

// Every channel, alpha included, follows clamp(trunc(c * mul + off), 0, 255).
std::uint32_t ColorTransform::apply(std::uint32_t p) const {
  using pixel::transformChannel;
  const std::uint32_t a = transformChannel(p >> 24, alphaMultiplier, alphaOffset);
  const std::uint32_t r = transformChannel((p >> 16) & 0xff, redMultiplier, redOffset);
  const std::uint32_t g = transformChannel((p >> 8) & 0xff, greenMultiplier, greenOffset);
  const std::uint32_t b = transformChannel(p & 0xff, blueMultiplier, blueOffset);
  // The clamp keeps each value within 8 bits, so no channel spills into its neighbour.
  return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace sv

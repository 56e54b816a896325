/*
 * Turns packed 32-bit colours into other packed colours, one channel at a time, and hashes
 * coordinates into repeatable noise. Channel results of shade and lerp go through clampByte, so an
 * extreme factor or blend position saturates instead of spilling into a neighbouring channel.
 */
#include "artgen/Colour.h"

#include <algorithm>
#include <cmath>

#include "platform/picture/Picture.h"

namespace art {

using sv::alphaOf;
using sv::argb;
using sv::blueOf;
using sv::greenOf;
using sv::redOf;

std::uint32_t clampByte(double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }

Color rgb(std::uint32_t hex) { return 0xff000000u | (hex & 0xffffffu); }

Color withAlpha(Color c, int alpha) { return (c & 0xffffffu) | (static_cast<Color>(std::clamp(alpha, 0, 255)) << 24); }

Color shade(Color c, double f) {
  // With f = 1.25 a channel of 100 becomes 100 + 155 * 0.25 = 138.75, stored as 139; 255 stays
  // 255.
  auto ch = [f](std::uint32_t v) { return clampByte(f <= 1 ? v * f : v + (255 - v) * (f - 1)); };
  return argb(alphaOf(c), ch(redOf(c)), ch(greenOf(c)), ch(blueOf(c)));
}

Color lerp(Color a, Color b, double t) {
  auto ch = [t](std::uint32_t u, std::uint32_t v) { return clampByte(u + (static_cast<double>(v) - u) * t); };
  return argb(ch(alphaOf(a), alphaOf(b)), ch(redOf(a), redOf(b)), ch(greenOf(a), greenOf(b)), ch(blueOf(a), blueOf(b)));
}

double hash01(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffffu) / 16777216.0;
}

}  // namespace art

// Colour arithmetic and hash noise shared by every painter of the art tool.
#pragma once
#include <cstdint>

namespace art {

using Color = std::uint32_t;  // 0xAARRGGBB

// The scooter's paint (0xRRGGBB): its icon, the showroom's and the one parked in the street agree.
inline constexpr std::uint32_t kScooterPaint = 0xd83a2a;

std::uint32_t clampByte(double v);  // rounded, then held to 0-255
Color rgb(std::uint32_t hex);       // 0xRRGGBB, opaque
Color withAlpha(Color c, int alpha);
// Below 1 darkens, above 1 lightens towards white; alpha is kept.
Color shade(Color c, double f);
Color lerp(Color a, Color b, double t);
// Hash noise in [0, 1): the same arguments always give the same value.
double hash01(int x, int y, int seed);

}  // namespace art

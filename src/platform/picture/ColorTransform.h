#pragma once
#include <cstdint>

namespace sv {

// Per-channel multiplier and offset, applied as  c' = clamp(c * mul + off).
// Display objects hold one by value: assigning copies it, so changing the
// original afterwards changes nothing that was already applied.
struct ColorTransform {
  float redMultiplier = 1.f;
  float greenMultiplier = 1.f;
  float blueMultiplier = 1.f;
  float alphaMultiplier = 1.f;
  float redOffset = 0.f;
  float greenOffset = 0.f;
  float blueOffset = 0.f;
  float alphaOffset = 0.f;

  static ColorTransform multiply(float r, float g, float b) { return {r, g, b, 1.f, 0, 0, 0, 0}; }
  static ColorTransform offset(float r, float g, float b) { return {1.f, 1.f, 1.f, 1.f, r, g, b, 0}; }

  bool isIdentity() const {
    return redMultiplier == 1.f && greenMultiplier == 1.f && blueMultiplier == 1.f && alphaMultiplier == 1.f &&
           redOffset == 0.f && greenOffset == 0.f && blueOffset == 0.f && alphaOffset == 0.f;
  }

  // The transform that applies `inner` first and then this one (a parent's
  // transform concatenated over a child's).
  ColorTransform concat(const ColorTransform& inner) const {
    ColorTransform r;
    r.redMultiplier = redMultiplier * inner.redMultiplier;
    r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    r.redOffset = inner.redOffset * redMultiplier + redOffset;
    r.greenOffset = inner.greenOffset * greenMultiplier + greenOffset;
    r.blueOffset = inner.blueOffset * blueMultiplier + blueOffset;
    r.alphaOffset = inner.alphaOffset * alphaMultiplier + alphaOffset;
    return r;
  }

  // Applies to one 0xAARRGGBB pixel.
  std::uint32_t apply(std::uint32_t argb) const;

  bool operator==(const ColorTransform&) const = default;
};

}  // namespace sv

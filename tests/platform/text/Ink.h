#pragma once
// Helpers for the text tests: draw a field onto a black canvas and look at
// where its ink went. Glyph shapes differ between font versions, so the tests
// compare ink boxes, colours and sums, never exact glyph pixels.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/picture/Picture.h"
#include "platform/text/TextField.h"

namespace sv::texttest {

constexpr std::uint32_t kBlack = 0xff000000;

struct Ink {
  int minX = INT_MAX;
  int minY = INT_MAX;
  int maxX = -1;  // inclusive
  int maxY = -1;
  int pixels = 0;
  long long sum = 0;  // brightest channel over every inked pixel
  std::uint32_t brightest = 0;

  bool any() const { return pixels > 0; }
  int width() const { return any() ? maxX - minX + 1 : 0; }
  int height() const { return any() ? maxY - minY + 1 : 0; }
};

inline std::uint32_t brightestChannel(std::uint32_t p) { return std::max({redOf(p), greenOf(p), blueOf(p)}); }

inline Ink inkOf(const Picture& pic, std::uint32_t background = kBlack) {
  Ink ink;
  for (int y = 0; y < pic.height(); ++y) {
    for (int x = 0; x < pic.width(); ++x) {
      const std::uint32_t p = pic.getPixel(x, y);
      if (p == background) continue;
      ink.minX = std::min(ink.minX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxX = std::max(ink.maxX, x);
      ink.maxY = std::max(ink.maxY, y);
      ++ink.pixels;
      ink.sum += brightestChannel(p);
      if (brightestChannel(p) > brightestChannel(ink.brightest)) ink.brightest = p;
    }
  }
  return ink;
}

inline bool samePixels(const Picture& a, const Picture& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.data(), a.data() + static_cast<std::size_t>(a.width()) * a.height(), b.data());
}

inline Picture drawn(const TextField& field, int canvasW, int canvasH, Point origin = {}, float alpha = 1.f,
                     const ColorTransform& ct = {}) {
  Picture canvas(canvasW, canvasH, false, kBlack);
  field.drawOwn(canvas, origin.x, origin.y, ct, alpha);
  return canvas;
}

// Opaque white text, the easiest ink to measure.
inline TextStyle whiteStyle(int size = 18) {
  TextStyle s;
  s.size = size;
  s.color = 0xffffffff;
  return s;
}

}  // namespace sv::texttest

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"

namespace sv {
namespace {

// A rounded rectangle [x0, x1) x [y0, y1) with corner radius r.
struct RoundRect {
  double x0, y0, x1, y1, r;

  bool empty() const { return x1 <= x0 || y1 <= y0; }

  // How much of the pixel whose centre is (px, py) lies inside, 0..1, from
  // the signed distance to the edge. Straight edges on whole pixels give
  // exactly 0 or 1, so only the corners are softened.
  float coverage(double px, double py) const {
    if (empty()) return 0.f;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double qx = std::abs(px - cx) - ((x1 - x0) / 2 - r);
    const double qy = std::abs(py - cy) - ((y1 - y0) / 2 - r);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    const double d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
    return static_cast<float>(std::clamp(0.5 - d, 0.0, 1.0));
  }
};

struct Premul {
  float a, r, g, b;  // premultiplied, 0..255
};

Premul premul(std::uint32_t c, float cover) {
  const float a = static_cast<float>(alphaOf(c)) * cover;
  const float k = a / 255.f;
  return {a, static_cast<float>(redOf(c)) * k, static_cast<float>(greenOf(c)) * k, static_cast<float>(blueOf(c)) * k};
}

// Fill inside the inner edge, border in the ring between inner and outer.
std::uint32_t shade(std::uint32_t fill, std::uint32_t border, float outer, float inner) {
  const Premul f = premul(fill, inner);
  const Premul b = premul(border, std::max(outer - inner, 0.f));
  const float a = f.a + b.a;
  if (a < 0.5f) return 0;
  const float k = 255.f / a;
  const auto ch = [&](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v * k, 0.f, 255.f))); };
  return argb(static_cast<std::uint32_t>(std::lround(std::min(a, 255.f))), ch(f.r + b.r), ch(f.g + b.g), ch(f.b + b.b));
}

}  // namespace

void Shape::drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const {
  if (width <= 0 || height <= 0) return;
  const int half = std::min(width, height) / 2;
  const int radius = std::clamp(cornerRadius, 0, half);
  const int bw = std::clamp(borderWidth, 0, half + 1);
  const RoundRect outer{0, 0, double(width), double(height), double(radius)};
  const RoundRect inner{double(bw), double(bw), double(width - bw), double(height - bw),
                        double(std::max(radius - bw, 0))};

  // Only the part over the target is computed. Rows between the top and
  // bottom bands (corners, border) are all alike, so one serves them all.
  const int x0 = std::max(0, -originX), x1 = std::min(width, target.width() - originX);
  const int y0 = std::max(0, -originY), y1 = std::min(height, target.height() - originY);
  if (x1 <= x0 || y1 <= y0) return;
  const int band = std::max(radius, bw);
  Picture row(x1 - x0, 1);
  int filledFor = -1;  // the row index whose pixels are in `row`
  for (int j = y0; j < y1; ++j) {
    const bool middle = j >= band && j < height - band;
    const int key = middle ? band : j;
    if (key != filledFor) {
      const double py = key + 0.5;
      std::uint32_t* out = row.row(0);
      for (int i = x0; i < x1; ++i) {
        const double px = i + 0.5;
        out[i - x0] = shade(fillColor, borderColor, outer.coverage(px, py),
                            bw > 0 ? inner.coverage(px, py) : outer.coverage(px, py));
      }
      filledFor = key;
    }
    target.drawPixels(row, row.bounds(), {originX + x0, originY + j}, ct, alpha);
  }
}

}  // namespace sv

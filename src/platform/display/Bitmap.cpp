#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/DisplayDetail.h"
#include "platform/display/DisplayObject.h"

namespace sv {
namespace {

using display_detail::kMaxCoordinate;
using display_detail::logOnce;

bool gReportedScale = false;

// The drawn size of one side; 0 for a scale we cannot draw.
int scaledSide(int side, double scale) {
  if (!std::isfinite(scale) || scale < 0) {
    logOnce(gReportedScale, "Bitmap: a scale that is negative or not finite draws nothing");
    return 0;
  }
  return static_cast<int>(std::lround(std::min(side * scale, kMaxCoordinate)));
}

// Bilinear mixing works on premultiplied colour so that transparent
// neighbours do not bleed their (invisible) colour into the edge.
struct Premul {
  float a = 0, r = 0, g = 0, b = 0;
};

Premul premul(std::uint32_t p) {
  const float a = static_cast<float>(alphaOf(p));
  const float k = a / 255.f;
  return {a, static_cast<float>(redOf(p)) * k, static_cast<float>(greenOf(p)) * k, static_cast<float>(blueOf(p)) * k};
}

std::uint32_t unpremul(const Premul& c) {
  const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(c.a, 0.f, 255.f)));
  if (a == 0) return 0;
  const float k = 255.f / c.a;
  const auto ch = [&](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v * k, 0.f, 255.f))); };
  return argb(a, ch(c.r), ch(c.g), ch(c.b));
}

Premul lerp(const Premul& p, const Premul& q, float t) {
  return {p.a + (q.a - p.a) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
}

// Where the centre of destination pixel i falls in the source, in source pixels.
double sourceCentre(int i, int srcSide, int dstSide) { return (i + 0.5) * srcSide / dstSide; }

std::uint32_t sampleNearest(const Picture& src, double u, double v) {
  const int sx = std::clamp(static_cast<int>(std::floor(u)), 0, src.width() - 1);
  const int sy = std::clamp(static_cast<int>(std::floor(v)), 0, src.height() - 1);
  return src.row(sy)[sx];
}

std::uint32_t sampleBilinear(const Picture& src, double u, double v) {
  const double fx = std::clamp(u - 0.5, 0.0, src.width() - 1.0);
  const double fy = std::clamp(v - 0.5, 0.0, src.height() - 1.0);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, src.width() - 1), y1 = std::min(y0 + 1, src.height() - 1);
  const auto tx = static_cast<float>(fx - x0), ty = static_cast<float>(fy - y0);
  const Premul top = lerp(premul(src.row(y0)[x0]), premul(src.row(y0)[x1]), tx);
  const Premul bottom = lerp(premul(src.row(y1)[x0]), premul(src.row(y1)[x1]), tx);
  return unpremul(lerp(top, bottom, ty));
}

}  // namespace

Rect Bitmap::ownBounds() const {
  if (!picture || picture->disposed()) return {};
  return {0, 0, scaledSide(picture->width(), scaleX), scaledSide(picture->height(), scaleY)};
}

void Bitmap::drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const {
  if (!picture || picture->disposed()) return;
  const Picture& src = *picture;
  if (scaleX == 1.0 && scaleY == 1.0) {
    target.drawPixels(src, src.bounds(), {originX, originY}, ct, alpha);
    return;
  }
  const Rect size = ownBounds();
  if (size.empty()) return;
  // Only the part that lands on the target is sampled, one row at a time, so
  // a huge scale costs no more than the screen it covers.
  const int x0 = std::max(0, -originX), x1 = std::min(size.w, target.width() - originX);
  const int y0 = std::max(0, -originY), y1 = std::min(size.h, target.height() - originY);
  if (x1 <= x0 || y1 <= y0) return;
  Picture row(x1 - x0, 1);
  std::vector<double> us(static_cast<std::size_t>(x1 - x0));
  for (int i = x0; i < x1; ++i) us[static_cast<std::size_t>(i - x0)] = sourceCentre(i, src.width(), size.w);
  for (int j = y0; j < y1; ++j) {
    const double v = sourceCentre(j, src.height(), size.h);
    std::uint32_t* out = row.row(0);
    for (std::size_t i = 0; i < us.size(); ++i)
      out[i] = smoothing ? sampleBilinear(src, us[i], v) : sampleNearest(src, us[i], v);
    target.drawPixels(row, row.bounds(), {originX + x0, originY + j}, ct, alpha);
  }
}

}  // namespace sv

#include "platform/picture/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/picture/PixelMath.h"

namespace sv {
namespace {

using pixel::div255;
using pixel::mul255;

using pixel::kMaxPixels;
using pixel::kMaxSide;

constexpr std::uint32_t kAlpha = 0xff000000u;

// A copy rectangle after clipping against both pictures.
struct Span {
  int sx, sy, dx, dy, w, h;
};

// Clips `r` to the source first (a negative start moves the landing point
// with it), then the landing rectangle to the target. 64-bit maths so that
// extreme rectangles cannot overflow.
std::optional<Span> clipSpan(int srcW, int srcH, Rect r, Point dest, int dstW, int dstH) {
  long long sx = r.x, sy = r.y, w = r.w, h = r.h, dx = dest.x, dy = dest.y;
  if (w <= 0 || h <= 0) return std::nullopt;
  if (sx < 0) {
    dx -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    dy -= sy;
    h += sy;
    sy = 0;
  }
  w = std::min(w, srcW - sx);
  h = std::min(h, srcH - sy);
  if (dx < 0) {
    sx -= dx;
    w += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy -= dy;
    h += dy;
    dy = 0;
  }
  w = std::min(w, dstW - dx);
  h = std::min(h, dstH - dy);
  if (w <= 0 || h <= 0) return std::nullopt;
  return Span{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(dx),
              static_cast<int>(dy), static_cast<int>(w),  static_cast<int>(h)};
}

// A region clipped to a w x h picture, in 64-bit so huge rectangles cannot wrap.
Rect clipRegion(Rect r, int w, int h) {
  const long long x0 = std::max<long long>(r.x, 0), y0 = std::max<long long>(r.y, 0);
  const long long x1 = std::min<long long>(static_cast<long long>(r.x) + r.w, w);
  const long long y1 = std::min<long long>(static_cast<long long>(r.y) + r.h, h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

// Alpha 0..1 as an 8-bit factor; NaN counts as invisible.
std::uint32_t alphaFactor(float alpha) {
  if (!(alpha > 0.f)) return 0;
  if (alpha >= 1.f) return 255;
  return static_cast<std::uint32_t>(std::lround(alpha * 255.f));
}

// s over an opaque d with coverage a; two channels per multiply. Exact for
// a = 0 (gives d) and a = 255 (gives s) as well.
inline std::uint32_t mixOpaque(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
  const std::uint32_t ia = 255 - a;
  std::uint32_t rb = (s & 0xff00ff) * a + (d & 0xff00ff) * ia + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  const std::uint32_t g = div255(((s >> 8) & 0xff) * a + ((d >> 8) & 0xff) * ia);
  return kAlpha | rb | (g << 8);
}

// s (colour only, coverage a in 1..254) over d whose alpha da is in 1..254.
// Works on the exact out alpha times 255^2 so that colours are weighted
// without a rounded intermediate.
inline std::uint32_t mixOver(std::uint32_t s, std::uint32_t d, std::uint32_t a, std::uint32_t da) {
  const std::uint32_t ws = a * 255;
  const std::uint32_t wd = da * (255 - a);
  const std::uint32_t total = ws + wd;
  const std::uint32_t half = total / 2;
  const auto channel = [&](int shift) {
    return ((((s >> shift) & 0xff) * ws + ((d >> shift) & 0xff) * wd + half) / total) << shift;
  };
  return (div255(total) << 24) | channel(16) | channel(8) | channel(0);
}

// Sprites are long runs of solid and empty pixels with a few soft edges, so
// the common cases are settled four pixels at a time before any maths.
constexpr int kBlock = 4;

inline bool allSolid(const std::uint32_t* s) { return (s[0] & s[1] & s[2] & s[3]) >= kAlpha; }
inline bool allClear(const std::uint32_t* s) { return (s[0] | s[1] | s[2] | s[3]) < 0x01000000u; }

// Draws a row onto an opaque target: every source pixel's alpha, times a8.
void blendRowOpaque(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a8) {
  if (a8 == 255) {
    int i = 0;
    for (; i + kBlock <= n; i += kBlock) {
      if (allSolid(s + i)) {
        std::memcpy(d + i, s + i, kBlock * sizeof(std::uint32_t));
        continue;
      }
      if (allClear(s + i)) continue;
      // A mixed block is an edge: blend all four without branching, which
      // is exact for alpha 0 and 255 too.
      for (int k = i; k < i + kBlock; ++k) d[k] = mixOpaque(s[k], d[k], s[k] >> 24);
    }
    for (; i < n; ++i) d[i] = mixOpaque(s[i], d[i], s[i] >> 24);
    return;
  }
  int i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    if (allClear(s + i)) continue;
    for (int k = i; k < i + kBlock; ++k) d[k] = mixOpaque(s[k], d[k], mul255(s[k] >> 24, a8));
  }
  for (; i < n; ++i) d[i] = mixOpaque(s[i], d[i], mul255(s[i] >> 24, a8));
}

// One pixel onto a transparent target with the full "over" rule.
inline std::uint32_t over(std::uint32_t p, std::uint32_t q, std::uint32_t a) {
  if (a == 0) return q;
  if (a == 255) return p | kAlpha;
  const std::uint32_t da = q >> 24;
  if (da == 0) return (p & 0xffffff) | (a << 24);
  if (da == 255) return mixOpaque(p, q, a);
  return mixOver(p, q, a, da);
}

void blendRowOver(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a8) {
  int i = 0;
  if (a8 == 255) {
    for (; i + kBlock <= n; i += kBlock) {
      if (allSolid(s + i)) {
        std::memcpy(d + i, s + i, kBlock * sizeof(std::uint32_t));
        continue;
      }
      if (allClear(s + i)) continue;
      for (int k = i; k < i + kBlock; ++k) d[k] = over(s[k], d[k], s[k] >> 24);
    }
    for (; i < n; ++i) d[i] = over(s[i], d[i], s[i] >> 24);
    return;
  }
  for (; i < n; ++i) d[i] = over(s[i], d[i], mul255(s[i] >> 24, a8));
}

void blendRow(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t a8, bool opaqueTarget) {
  if (opaqueTarget)
    blendRowOpaque(d, s, n, a8);
  else
    blendRowOver(d, s, n, a8);
}

}  // namespace

Picture::Picture(int width, int height, bool transparent, std::uint32_t fill) : transparent_(transparent) {
  const long long area = static_cast<long long>(width) * height;
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide || area > kMaxPixels) {
    log::line("Picture: refusing size " + std::to_string(width) + "x" + std::to_string(height) + ", made it 0x0");
    return;
  }
  if (area == 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(area), transparent ? fill : fill | kAlpha);
}

std::uint32_t Picture::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return row(y)[x];
}

void Picture::setPixel(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  row(y)[x] = transparent_ ? argb : argb | kAlpha;
}

void Picture::copyPixels(const Picture& src, Rect srcRect, Point dest) {
  const auto span = clipSpan(src.width_, src.height_, srcRect, dest, width_, height_);
  if (!span) return;
  if (&src == this) {
    // Overlapping source and target: work from a snapshot of the source.
    Picture snapshot(span->w, span->h);
    snapshot.copyPixels(src, {span->sx, span->sy, span->w, span->h}, {0, 0});
    copyPixels(snapshot, snapshot.bounds(), {span->dx, span->dy});
    return;
  }
  const auto bytes = static_cast<std::size_t>(span->w) * sizeof(std::uint32_t);
  if (transparent_ || !src.transparent_) {
    // Plain replacement; an opaque source has alpha 255 already. Full-width
    // rows of equally wide pictures are one contiguous block.
    if (span->w == width_ && span->w == src.width_) {
      std::memcpy(row(span->dy), src.row(span->sy), bytes * static_cast<std::size_t>(span->h));
      return;
    }
    for (int y = 0; y < span->h; ++y)
      std::memcpy(row(span->dy + y) + span->dx, src.row(span->sy + y) + span->sx, bytes);
    return;
  }
  for (int y = 0; y < span->h; ++y)
    blendRowOpaque(row(span->dy + y) + span->dx, src.row(span->sy + y) + span->sx, span->w, 255);
}

void Picture::drawPixels(const Picture& src, Rect srcRect, Point dest, float alpha) {
  if (std::isnan(alpha)) {
    log::line("Picture::drawPixels: alpha is NaN, nothing drawn");
    return;
  }
  const std::uint32_t a8 = alphaFactor(alpha);
  if (a8 == 0) return;
  const auto span = clipSpan(src.width_, src.height_, srcRect, dest, width_, height_);
  if (!span) return;
  if (&src == this) {
    Picture snapshot(span->w, span->h);
    snapshot.copyPixels(src, {span->sx, span->sy, span->w, span->h}, {0, 0});
    drawPixels(snapshot, snapshot.bounds(), {span->dx, span->dy}, alpha);
    return;
  }
  for (int y = 0; y < span->h; ++y)
    blendRow(row(span->dy + y) + span->dx, src.row(span->sy + y) + span->sx, span->w, a8, !transparent_);
}

void Picture::drawPixels(const Picture& src, Rect srcRect, Point dest, const ColorTransform& ct, float alpha) {
  if (ct.isIdentity()) return drawPixels(src, srcRect, dest, alpha);
  if (!pixel::isFinite(ct)) {
    log::line("Picture::drawPixels: colour transform is not finite, drawn without it");
    return drawPixels(src, srcRect, dest, alpha);
  }
  if (std::isnan(alpha)) {
    log::line("Picture::drawPixels: alpha is NaN, nothing drawn");
    return;
  }
  const std::uint32_t a8 = alphaFactor(alpha);
  if (a8 == 0) return;
  const auto span = clipSpan(src.width_, src.height_, srcRect, dest, width_, height_);
  if (!span) return;
  if (&src == this) {
    Picture snapshot(span->w, span->h);
    snapshot.copyPixels(src, {span->sx, span->sy, span->w, span->h}, {0, 0});
    drawPixels(snapshot, snapshot.bounds(), {span->dx, span->dy}, ct, alpha);
    return;
  }
  const pixel::ChannelTables tables(ct);
  // Transform a chunk of the source row into a small buffer, then blend it.
  constexpr int kChunk = 256;
  std::uint32_t buffer[kChunk];
  for (int y = 0; y < span->h; ++y) {
    const std::uint32_t* s = src.row(span->sy + y) + span->sx;
    std::uint32_t* d = row(span->dy + y) + span->dx;
    for (int x = 0; x < span->w; x += kChunk) {
      const int n = std::min(kChunk, span->w - x);
      for (int i = 0; i < n; ++i) buffer[i] = tables.apply(s[x + i]);
      blendRow(d + x, buffer, n, a8, !transparent_);
    }
  }
}

void Picture::colorTransform(Rect region, const ColorTransform& ct) {
  if (!pixel::isFinite(ct)) {
    log::line("Picture::colorTransform: colour transform is not finite, pixels left as they were");
    return;
  }
  const Rect r = clipRegion(region, width_, height_);
  if (r.empty() || ct.isIdentity()) return;
  const pixel::ChannelTables tables(ct);
  for (int y = r.y; y < r.y + r.h; ++y) {
    std::uint32_t* p = row(y) + r.x;
    for (int i = 0; i < r.w; ++i) p[i] = (p[i] & kAlpha) | tables.colour(p[i]);
  }
}

void Picture::fillRect(Rect region, std::uint32_t argb) {
  const Rect r = clipRegion(region, width_, height_);
  if (r.empty()) return;
  const std::uint32_t value = transparent_ ? argb : argb | kAlpha;
  for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(row(y) + r.x, r.w, value);
}

void Picture::dispose() {
  std::vector<std::uint32_t>().swap(pixels_);
  width_ = 0;
  height_ = 0;
}

}  // namespace sv

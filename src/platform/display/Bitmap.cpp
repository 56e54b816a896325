#include <algorithm>
#include <cmath>
#include <cstdint>
#include <list>
#include <memory>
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

inline Premul premul(std::uint32_t p) {
  const float a = static_cast<float>(alphaOf(p));
  const float k = a / 255.f;
  return {a, static_cast<float>(redOf(p)) * k, static_cast<float>(greenOf(p)) * k, static_cast<float>(blueOf(p)) * k};
}

// lround for 0..255: a float plus one half is exact in double, so truncating
// it rounds halves up just as lround does, without the library call.
inline std::uint32_t roundByte(float v) { return static_cast<std::uint32_t>(static_cast<double>(v) + 0.5); }

inline std::uint32_t unpremul(const Premul& c) {
  const auto a = roundByte(std::clamp(c.a, 0.f, 255.f));
  if (a == 0) return 0;
  const float k = 255.f / c.a;
  const auto ch = [&](float v) { return roundByte(std::clamp(v * k, 0.f, 255.f)); };
  return argb(a, ch(c.r), ch(c.g), ch(c.b));
}

inline Premul lerp(const Premul& p, const Premul& q, float t) {
  return {p.a + (q.a - p.a) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
}

// Where the centre of destination pixel i falls in the source, in source pixels.
double sourceCentre(int i, int srcSide, int dstSide) { return (i + 0.5) * srcSide / dstSide; }

// What one destination column or row reads from the source: the nearest
// pixel, or the two neighbours and the weight between them.
struct Tap {
  int nearest, first, second;
  float t;
};

Tap tapFor(int i, int srcSide, int dstSide) {
  const double u = sourceCentre(i, srcSide, dstSide);
  const double f = std::clamp(u - 0.5, 0.0, srcSide - 1.0);
  const int first = static_cast<int>(f);
  return {std::clamp(static_cast<int>(std::floor(u)), 0, srcSide - 1), first, std::min(first + 1, srcSide - 1),
          static_cast<float>(f - first)};
}

// Resamples the destination rectangle `part` of the scaled picture (size w x
// h) into `out`, which is part.w x part.h. Taps are worked out per column
// and per row once, not per pixel.
void resample(const Picture& src, int w, int h, bool smoothing, Rect part, Picture& out) {
  std::vector<Tap> columns(static_cast<std::size_t>(part.w));
  for (int i = 0; i < part.w; ++i) columns[static_cast<std::size_t>(i)] = tapFor(part.x + i, src.width(), w);
  for (int j = 0; j < part.h; ++j) {
    const Tap rowTap = tapFor(part.y + j, src.height(), h);
    std::uint32_t* o = out.row(j);
    if (!smoothing) {
      const std::uint32_t* s = src.row(rowTap.nearest);
      for (int i = 0; i < part.w; ++i) o[i] = s[columns[static_cast<std::size_t>(i)].nearest];
      continue;
    }
    const std::uint32_t* top = src.row(rowTap.first);
    const std::uint32_t* bottom = src.row(rowTap.second);
    for (int i = 0; i < part.w; ++i) {
      const Tap& c = columns[static_cast<std::size_t>(i)];
      const Premul upper = lerp(premul(top[c.first]), premul(top[c.second]), c.t);
      const Premul lower = lerp(premul(bottom[c.first]), premul(bottom[c.second]), c.t);
      o[i] = unpremul(lerp(upper, lower, rowTap.t));
    }
  }
}

// Scaled copies of pictures, so that a bitmap that stays as it is costs one
// plain draw a frame instead of a resampling. An entry is valid while its
// picture is alive, unchanged (same version) and wanted at the same size and
// smoothing; the oldest entries go once there are too many or too big.
class ScaledCache {
 public:
  // The whole scaled picture, from the cache or made now; nullptr when it is
  // too big to keep (the caller then samples just the part it needs).
  const Picture* get(const std::shared_ptr<Picture>& source, int w, int h, bool smoothing) {
    if (w > kMaxEntrySide || h > kMaxEntrySide || static_cast<long long>(w) * h > kMaxEntryPixels) return nullptr;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!it->matches(source, w, h, smoothing)) continue;
      entries_.splice(entries_.begin(), entries_, it);
      return &entries_.front().scaled;
    }
    // Copies of this picture from before its last change can never be used again.
    entries_.remove_if([&](const Entry& e) { return e.expiredOrStale(source); });
    Entry fresh{source, source.get(), source->version(), w, h, smoothing, Picture(w, h)};
    resample(*source, w, h, smoothing, {0, 0, w, h}, fresh.scaled);
    entries_.push_front(std::move(fresh));
    trim();
    return &entries_.front().scaled;
  }

 private:
  // A full-screen picture's worth per entry, a few screens' worth in all.
  static constexpr int kMaxEntrySide = 4096;
  static constexpr long long kMaxEntryPixels = 1280LL * 720;
  static constexpr long long kMaxTotalPixels = 4 * kMaxEntryPixels;
  static constexpr std::size_t kMaxEntries = 32;

  struct Entry {
    std::weak_ptr<Picture> owner;
    const Picture* source;  // identity, with `owner` telling that it is still the same object
    std::uint64_t version;
    int w, h;
    bool smoothing;
    Picture scaled;

    bool sameSource(const std::shared_ptr<Picture>& p) const {
      return source == p.get() && !owner.owner_before(p) && !p.owner_before(owner);
    }
    bool matches(const std::shared_ptr<Picture>& p, int width, int height, bool smooth) const {
      return sameSource(p) && version == p->version() && w == width && h == height && smoothing == smooth;
    }
    bool expiredOrStale(const std::shared_ptr<Picture>& p) const {
      return owner.expired() || (sameSource(p) && version != p->version());
    }
  };

  void trim() {
    long long total = 0;
    std::size_t count = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
      total += static_cast<long long>(it->w) * it->h;
      ++count;
      // The newest entry always stays: it is the one being drawn.
      if (it != entries_.begin() && (total > kMaxTotalPixels || count > kMaxEntries)) {
        it = entries_.erase(it);
        continue;
      }
      ++it;
    }
  }

  std::list<Entry> entries_;
};

// Drawing happens on one thread at a time per stage; a cache per thread needs no locking.
ScaledCache& scaledCache() {
  thread_local ScaledCache cache;
  return cache;
}

}  // namespace

void Bitmap::stampOwn(std::vector<std::uint64_t>& out) const {
  out.push_back(picture ? picture->serial() : 0);
  out.push_back(picture ? picture->version() : 0);
  out.push_back(smoothing ? 1 : 0);
  out.push_back(display_detail::bitsOf(scaleX));
  out.push_back(display_detail::bitsOf(scaleY));
}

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
  const int x0 = std::max(0, -originX), x1 = std::min(size.w, target.width() - originX);
  const int y0 = std::max(0, -originY), y1 = std::min(size.h, target.height() - originY);
  if (x1 <= x0 || y1 <= y0) return;
  const Rect part{x0, y0, x1 - x0, y1 - y0};
  if (const Picture* scaled = scaledCache().get(picture, size.w, size.h, smoothing)) {
    target.drawPixels(*scaled, part, {originX + x0, originY + y0}, ct, alpha);
    return;
  }
  // Too big to keep: only the part that lands on the target is sampled, a
  // strip of rows at a time, so a huge scale costs no more than the screen
  // it covers.
  constexpr int kStripRows = 16;
  Picture strip(part.w, std::min(part.h, kStripRows));
  for (int y = part.y; y < part.y + part.h; y += kStripRows) {
    const Rect rows{part.x, y, part.w, std::min(kStripRows, part.y + part.h - y)};
    resample(src, size.w, size.h, smoothing, rows, strip);
    target.drawPixels(strip, {0, 0, rows.w, rows.h}, {originX + rows.x, originY + rows.y}, ct, alpha);
  }
}

}  // namespace sv

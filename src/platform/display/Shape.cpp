#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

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

// lround for 0..255: a float plus one half is exact in double, so truncating
// it rounds halves up just as lround does, without the library call.
std::uint32_t roundByte(float v) { return static_cast<std::uint32_t>(static_cast<double>(v) + 0.5); }

// Fill inside the inner edge, border in the ring between inner and outer.
std::uint32_t shade(std::uint32_t fill, std::uint32_t border, float outer, float inner) {
  const Premul f = premul(fill, inner);
  const Premul b = premul(border, std::max(outer - inner, 0.f));
  const float a = f.a + b.a;
  if (a < 0.5f) return 0;
  const float k = 255.f / a;
  const auto ch = [&](float v) { return roundByte(std::clamp(v * k, 0.f, 255.f)); };
  return argb(roundByte(std::min(a, 255.f)), ch(f.r + b.r), ch(f.g + b.g), ch(f.b + b.b));
}

}  // namespace

// What a shape's look fixes: its size, colours, border and radius.
struct Shape::EdgeColours {
  int width = 0, height = 0, borderWidth = 0, cornerRadius = 0;
  std::uint32_t fillColor = 0, borderColor = 0;
  std::vector<std::uint32_t> quarter;  // the corner quarter, as ShapePainter::mirrored keeps it
  std::vector<bool> known;
  std::vector<std::uint32_t> band;  // colourAt(band, j) for each row j
  std::vector<bool> bandKnown;
  // The pieces painted pixel by pixel, by the part of the shape they cover.
  struct Patch {
    Rect part;
    Picture picture;
  };
  std::vector<Patch> patches;

  bool matches(const Shape& s) const {
    return width == s.width && height == s.height && borderWidth == s.borderWidth && cornerRadius == s.cornerRadius &&
           fillColor == s.fillColor && borderColor == s.borderColor;
  }
};

namespace {

// The colour of each pixel of a shape, and how to draw it in few pieces.
//
// Let `band` be the larger of the corner radius and the border width. A
// pixel column at least `band` from both sides cuts the straight top and
// bottom edges only, so its colour depends on the row alone, and likewise a
// row at least `band` from the top and bottom. The middle columns and rows
// are therefore drawn as plain colour, and only what lies near the corners
// is worked out pixel by pixel; the shape is mirror-symmetric, so that work
// is done for one quarter and shared by all four.
class ShapePainter {
 public:
  ShapePainter(const Shape& s, Shape::EdgeColours& kept, Picture& target, int originX, int originY,
               const ColorTransform& ct, float alpha)
      : shape_(s), kept_(kept), target_(target), originX_(originX), originY_(originY), ct_(ct), alpha_(alpha) {
    const int half = std::min(s.width, s.height) / 2;
    const int radius = std::clamp(s.cornerRadius, 0, half);
    border_ = std::clamp(s.borderWidth, 0, half + 1);
    outer_ = {0, 0, double(s.width), double(s.height), double(radius)};
    inner_ = {double(border_), double(border_), double(s.width - border_), double(s.height - border_),
              double(std::max(radius - border_, 0))};
    band_ = std::max(radius, border_);
    // One more than the band: the middle rows take their edge colours from row band_.
    quarterW_ = std::min(band_ + 1, (s.width + 1) / 2);
    quarterH_ = std::min(band_ + 1, (s.height + 1) / 2);
  }

  void draw() {
    // Only the part over the target is drawn.
    visible_ =
        Rect{-originX_, -originY_, target_.width(), target_.height()}.intersect({0, 0, shape_.width, shape_.height});
    if (visible_.empty()) return;
    Piece rows[3], cols[3];
    const int rowCount = split(shape_.height, rows), colCount = split(shape_.width, cols);
    for (const Piece& r : std::span(rows, rowCount)) {
      for (const Piece& c : std::span(cols, colCount)) {
        const Rect part = Rect{c.begin, r.begin, c.end - c.begin, r.end - r.begin}.intersect(visible_);
        if (part.empty()) continue;
        if (c.middle && r.middle) {
          fill(part, bandColour(band_));
        } else if (c.middle) {
          for (int j = part.y; j < part.y + part.h; ++j) fill({part.x, j, part.w, 1}, bandColour(j));
        } else {
          paint(part, r.middle);
        }
      }
    }
  }

 private:
  struct Piece {
    int begin, end;
    bool middle;
  };

  // Near edge, middle, far edge of a side; with no room for a middle the
  // whole side is one piece, worked out pixel by pixel.
  int split(int side, Piece out[3]) const {
    if (2 * band_ >= side) {
      out[0] = {0, side, false};
      return 1;
    }
    out[0] = {0, band_, false};
    out[1] = {band_, side - band_, true};
    out[2] = {side - band_, side, false};
    return 3;
  }

  std::uint32_t colourAt(int i, int j) const {
    const double px = i + 0.5, py = j + 0.5;
    const float outer = outer_.coverage(px, py);
    return shade(shape_.fillColor, shape_.borderColor, outer, border_ > 0 ? inner_.coverage(px, py) : outer);
  }

  static constexpr long long kMaxKept = 1 << 16;

  // colourAt(band_, j): the colour of row j in the middle columns.
  std::uint32_t bandColour(int j) {
    if (shape_.height > kMaxKept) return colourAt(band_, j);
    if (kept_.band.empty()) {
      kept_.band.assign(static_cast<std::size_t>(shape_.height), 0);
      kept_.bandKnown.assign(kept_.band.size(), false);
    }
    const auto k = static_cast<std::size_t>(j);
    if (!kept_.bandKnown[k]) {
      kept_.band[k] = colourAt(band_, j);
      kept_.bandKnown[k] = true;
    }
    return kept_.band[k];
  }

  // The colour of (i, j), kept for the quarter the pixel mirrors into. A
  // huge rounded shape is mostly off the target, so its quarter is not kept.
  std::uint32_t mirrored(int i, int j) {
    const int qi = std::min(i, shape_.width - 1 - i), qj = std::min(j, shape_.height - 1 - j);
    if (static_cast<long long>(quarterW_) * quarterH_ > kMaxKept) return colourAt(qi, qj);
    if (kept_.quarter.empty()) {
      kept_.quarter.assign(static_cast<std::size_t>(quarterW_) * quarterH_, 0);
      kept_.known.assign(kept_.quarter.size(), false);
    }
    const std::size_t k = static_cast<std::size_t>(qj) * quarterW_ + qi;
    if (!kept_.known[k]) {
      kept_.quarter[k] = colourAt(qi, qj);
      kept_.known[k] = true;
    }
    return kept_.quarter[k];
  }

  void fill(Rect part, std::uint32_t colour) {
    target_.blendFillRect({originX_ + part.x, originY_ + part.y, part.w, part.h}, colour, ct_, alpha_);
  }

  // Pixel by pixel; rows that are all alike (the middle ones) are worked out once.
  // A piece is kept for the next frame: the same part of the same shape is
  // the same picture.
  void paint(Rect part, bool rowsAlike) {
    const Point at{originX_ + part.x, originY_ + part.y};
    for (const auto& kept : kept_.patches) {
      if (kept.part == part) {
        target_.drawPixels(kept.picture, kept.picture.bounds(), at, ct_, alpha_);
        return;
      }
    }
    Picture patch = painted(part, rowsAlike);
    target_.drawPixels(patch, patch.bounds(), at, ct_, alpha_);
    // A shape shows a handful of pieces; one sliding across the edge of the
    // target makes new ones every frame, so the oldest give way.
    constexpr std::size_t kMaxPatches = 12;
    constexpr long long kMaxPatchPixels = 1 << 16;
    if (static_cast<long long>(part.w) * part.h > kMaxPatchPixels) return;
    if (kept_.patches.size() >= kMaxPatches) kept_.patches.erase(kept_.patches.begin());
    kept_.patches.push_back({part, std::move(patch)});
  }

  Picture painted(Rect part, bool rowsAlike) {
    Picture patch(part.w, part.h);
    for (int j = 0; j < part.h; ++j) {
      std::uint32_t* out = patch.row(j);
      if (rowsAlike && j > 0) {
        std::copy_n(patch.row(0), part.w, out);
        continue;
      }
      // Every middle row has the colours of the first one, band_.
      const int y = rowsAlike ? band_ : part.y + j;
      for (int i = 0; i < part.w; ++i) out[i] = mirrored(part.x + i, y);
    }
    return patch;
  }

  const Shape& shape_;
  Shape::EdgeColours& kept_;
  Picture& target_;
  int originX_, originY_;
  const ColorTransform& ct_;
  float alpha_;
  RoundRect outer_{}, inner_{};
  int border_ = 0, band_ = 0, quarterW_ = 0, quarterH_ = 0;
  Rect visible_;
};

}  // namespace

void Shape::stampOwn(std::vector<std::uint64_t>& out) const {
  out.push_back((std::uint64_t{static_cast<std::uint32_t>(width)} << 32) | static_cast<std::uint32_t>(height));
  out.push_back((std::uint64_t{fillColor} << 32) | borderColor);
  out.push_back((std::uint64_t{static_cast<std::uint32_t>(borderWidth)} << 32) |
                static_cast<std::uint32_t>(cornerRadius));
}

void Shape::drawOwn(Picture& target, int originX, int originY, const ColorTransform& ct, float alpha) const {
  if (width <= 0 || height <= 0) return;
  if (!edges_ || !edges_->matches(*this)) {
    edges_ = std::make_shared<EdgeColours>();
    edges_->width = width;
    edges_->height = height;
    edges_->borderWidth = borderWidth;
    edges_->cornerRadius = cornerRadius;
    edges_->fillColor = fillColor;
    edges_->borderColor = borderColor;
  }
  ShapePainter(*this, *edges_, target, originX, originY, ct, alpha).draw();
}

}  // namespace sv

#pragma once
// How well a text field reads where it stands: the colour of its words
// against what is drawn beneath them, as the contrast ratio of the two
// relative luminances (1 : 1 for the same colour, 21 : 1 for black on white).
// What lies beneath is worked out from the shapes painted before the field
// under a few points of its first line, with their alpha and colour
// transforms; under a picture, or under too little cover (the world through
// a dimmer), the ground is unknown and the field is not judged.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"

namespace sv::testing_support {

inline double channelLuminance(std::uint32_t argb, int shift) {
  const double c = ((argb >> shift) & 0xffu) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(std::uint32_t argb) {
  return 0.2126 * channelLuminance(argb, 16) + 0.7152 * channelLuminance(argb, 8) +
         0.0722 * channelLuminance(argb, 0);
}

inline double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Legibility {
  bool known = false;
  double ratio = 0;  // the worst of the points tried
  std::uint32_t ink = 0, ground = 0;
};

namespace contrast_detail {

struct Painted {
  const DisplayObject* object;
  double x, y;  // its origin, in the root's coordinates
  double alpha;
  ColorTransform ct;
};

inline void paintOrder(const DisplayObject& o, double x, double y, double alpha, const ColorTransform& ct,
                       std::vector<Painted>& out) {
  out.push_back({&o, x, y, alpha, ct});
  for (int n = 0; n < o.numChildren(); ++n) {
    const DisplayObject& c = *o.childAt(n);
    paintOrder(c, x + c.x, y + c.y, alpha * c.alpha, ct.concat(c.colorTransform()), out);
  }
}

// Whether `shape` shows whenever `field` does: nothing hidden between it and
// the nearest holder the two share.
inline bool showsWith(const DisplayObject& shape, const DisplayObject& field) {
  for (const DisplayObject* o = &shape; o; o = o->parent()) {
    if (o->contains(&field)) return true;
    if (!o->visible) return false;
  }
  return true;
}

inline std::uint32_t mix(std::uint32_t top, double a, std::uint32_t under) {
  std::uint32_t out = 0xff000000u;
  for (int shift : {16, 8, 0}) {
    const double t = (top >> shift) & 0xffu, u = (under >> shift) & 0xffu;
    out |= static_cast<std::uint32_t>(std::lround(t * a + u * (1 - a))) << shift;
  }
  return out;
}

}  // namespace contrast_detail

// `field` under `root`, judged as it would show: hidden holders of its own
// are taken as shown, as the game shows them, and the root as fully in.
inline Legibility legibility(const DisplayObject& root, const TextField& field) {
  using namespace contrast_detail;
  std::vector<Painted> order;
  // The root as it stands once it has slid or faded in: at its place, whole.
  paintOrder(root, 0, 0, 1.0, root.colorTransform(), order);
  const auto self = std::find_if(order.begin(), order.end(), [&](const Painted& p) { return p.object == &field; });
  if (self == order.end()) return {};

  // A few points along the first line of ink.
  const int lines = std::max(field.numLines(), 1);
  const double lineH = std::min<double>(field.height, field.textHeight() > 0 ? field.textHeight() / lines
                                                                             : field.style().size * 1.25);
  std::string text = field.text();
  const bool blank = text.find_first_not_of(" \n") == std::string::npos;
  const double inkW = std::min<double>(field.width, blank ? 60 : (lines > 1 ? field.width : field.textWidth()));
  double x0 = self->x;
  if (field.style().align == TextAlign::Center) x0 += (field.width - inkW) / 2;
  if (field.style().align == TextAlign::Right) x0 += field.width - inkW;
  const double y = self->y + lineH / 2;

  Legibility worst;
  worst.known = true;
  worst.ratio = 99;
  for (const double x : {x0 + 3, x0 + inkW / 2, x0 + inkW - 3}) {
    std::uint32_t ground = 0xff000000u;
    double cover = 0;
    for (auto it = order.begin(); it != self; ++it) {
      if (!showsWith(*it->object, field)) continue;
      const Rect b = it->object->ownBounds();
      if (b.empty() || x < it->x + b.x || y < it->y + b.y || x >= it->x + b.x + b.w || y >= it->y + b.y + b.h)
        continue;
      if (const auto* shape = dynamic_cast<const Shape*>(it->object)) {
        const std::uint32_t fill = it->ct.apply(shape->fillColor);
        const double a = ((fill >> 24) / 255.0) * it->alpha;
        if (a <= 0) continue;
        const double known = a + cover * (1 - a);
        ground = mix(fill, a / known, ground);
        cover = known;
      } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(it->object); bitmap && bitmap->picture) {
        cover = 0;  // a picture: its colours are its own
      }
    }
    if (cover < 0.9) return {};
    const std::uint32_t color = self->ct.apply(field.style().color);
    const std::uint32_t ink = mix(color, ((color >> 24) / 255.0) * self->alpha, ground);
    const double ratio = contrast(ink, ground);
    if (ratio < worst.ratio) worst = {true, ratio, ink, ground};
  }
  return worst;
}

}  // namespace sv::testing_support

#pragma once
#include <cstdint>
#include <vector>

#include "platform/picture/Picture.h"

namespace art {

// Small anti-aliased drawing helpers over sv::Picture. Every shape is drawn by
// coverage: pixels on an edge blend by the fraction of them the shape covers.
struct Vec {
  double x = 0;
  double y = 0;
};

void blend(sv::Picture& pic, int x, int y, std::uint32_t argb, double coverage);
void fillCircle(sv::Picture& pic, double cx, double cy, double r, std::uint32_t argb);
void fillPolygon(sv::Picture& pic, const std::vector<Vec>& points, std::uint32_t argb);
void fillRoundRect(sv::Picture& pic, double x, double y, double w, double h, double r, std::uint32_t argb);
// Vertical gradient from `top` to `bottom` over a rectangle.
void fillGradient(sv::Picture& pic, int x, int y, int w, int h, std::uint32_t top, std::uint32_t bottom);
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);

}  // namespace art

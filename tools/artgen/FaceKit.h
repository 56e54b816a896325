// Small drawing kit of the faces and the interface sheet: analytic ellipses
// and strokes (fast enough for 200-pixel faces), the outline pass of the art
// direction and an area resampler that shrinks faces into portraits.
#pragma once
#include <cstdint>
#include <vector>

#include "artgen/Draw.h"
#include "platform/picture/Picture.h"

namespace art::kit {

using Rgb = std::uint32_t;  // 0xRRGGBB

std::uint32_t argbOf(Rgb rgb, int alpha = 255);
// Below 1 darkens, above 1 lightens towards white; keeps alpha.
std::uint32_t shaded(std::uint32_t argb, double f);
// The one-pixel outline colour: the darkest shade of the thing's own colour.
std::uint32_t outlineOf(std::uint32_t argb);

void ellipse(sv::Picture& pic, double cx, double cy, double rx, double ry, std::uint32_t argb);
// A polyline `width` pixels wide with round ends and joins, blended once per pixel.
void stroke(sv::Picture& pic, const std::vector<Vec>& pts, double width, std::uint32_t argb);
// Points along an ellipse from angle a0 to a1 (degrees; 0 is right, 90 down).
std::vector<Vec> arc(double cx, double cy, double rx, double ry, double a0, double a1, int steps = 24);
// Outlines every opaque edge against transparency with the darkest shade of
// the neighbouring colour (only inside `r`).
void outline(sv::Picture& pic, sv::Rect r);
// A soft shadow under an icon's shape: its silhouette, offset to the lower right.
void dropShadow(sv::Picture& pic, sv::Rect r, int dx, int dy, int alpha);
// `src` region `r` averaged down (or up) to w x h, alpha-weighted.
sv::Picture resample(const sv::Picture& src, sv::Rect r, int w, int h);

}  // namespace art::kit

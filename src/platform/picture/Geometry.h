/*
 * Integer points and half-open rectangles: x 0 with w 10 covers 0 to 9.
 */
#pragma once

namespace sv {

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  Rect intersect(const Rect& o) const {
    const int x0 = x > o.x ? x : o.x;
    const int y0 = y > o.y ? y : o.y;
    const int x1 = (x + w) < (o.x + o.w) ? (x + w) : (o.x + o.w);
    const int y1 = (y + h) < (o.y + o.h) ? (y + h) : (o.y + o.h);
    // Touching rectangles count as disjoint; the empty result keeps x0 and y0, so test it with
    // empty(), not against Rect{}.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace sv

// Drawing kit of the indoor sheets (floors, walls, furniture). A brush is
// clipped to one sheet cell and paints the day picture and, on a second layer,
// what glows at night. Noise is a fixed-seed hash, so the same source always
// writes the same bytes; only small shapes take 4 x 4 coverage, so a whole
// sheet draws in a few milliseconds.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "artgen/Colour.h"
#include "platform/picture/Picture.h"

namespace indoor {

using art::clampByte;
using art::Color;
using art::hash01;
using art::lerp;
using art::rgb;
using art::shade;
using art::withAlpha;
// The outline colour of a thing: the darkest shade of its own colour.
Color darkest(Color c);

struct Sheet {
  sv::Picture day;
  sv::Picture lit;  // what glows at night, laid over the darkened day picture
  Sheet(int w, int h) : day(w, h, true, 0), lit(w, h, true, 0) {}
};

// The Dark version: the day picture darker and bluer, with the lit layer over it.
sv::Picture nightOf(const Sheet& sheet);

class Brush {
 public:
  Brush(Sheet& sheet, int ox, int oy, int w, int h) : s_(sheet), ox_(ox), oy_(oy), w_(w), h_(h) {}
  int w() const { return w_; }
  int h() const { return h_; }

  void px(int x, int y, Color c, double cover = 1.0);
  void set(int x, int y, Color c);  // replaces, alpha included
  Color at(int x, int y) const;
  void rect(int x, int y, int w, int h, Color c);
  void hline(int x, int y, int w, Color c) { rect(x, y, w, 1, c); }
  void vline(int x, int y, int h, Color c) { rect(x, y, 1, h, c); }
  void frame(int x, int y, int w, int h, Color c);
  void gradient(int x, int y, int w, int h, Color top, Color bottom);
  void ellipse(double cx, double cy, double rx, double ry, Color c);
  void polygon(const std::vector<std::pair<double, double>>& pts, Color c);
  // Lightness speckle over a rectangle, for wood, plaster and fabric.
  void grain(int x, int y, int w, int h, double amount, int seed, int stretch = 1);

  // A standing box seen slightly from the front: a lit top of `depth` rows
  // over a front of `height` rows whose bottom edge is at `base`, a darker
  // right side and a one-pixel outline in the box's darkest shade. A piece of
  // a longer thing leaves out the side that joins its neighbour.
  void box(int x, int base, int w, int height, int depth, Color c, bool leftEdge = true, bool rightEdge = true);
  // Soft shadow on the floor, to the lower right of a standing thing.
  void shadow(double cx, double cy, double rx, double ry);

  // Night layer only.
  void glowRect(int x, int y, int w, int h, Color c);
  void glowEllipse(double cx, double cy, double rx, double ry, Color c);

 private:
  Sheet& s_;
  int ox_, oy_, w_, h_;
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
};

}  // namespace indoor

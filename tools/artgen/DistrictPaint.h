// Drawing kit of the district sheets: a brush clipped to one sheet cell that
// paints the day picture and, beside it, a layer of what is lit at night.
// Everything is deterministic (hash noise with fixed seeds) and works on whole
// pixels except small shapes, which take 4 x 4 coverage, so a sheet draws fast.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "artgen/Colour.h"
#include "platform/picture/Picture.h"

namespace district {

using art::clampByte;
using art::Color;
using art::hash01;
using art::lerp;
using art::rgb;
using art::shade;
using art::withAlpha;

// The one-pixel outline colour of a thing: the darkest shade of its own colour.
Color darkest(Color c);

// Smooth value noise in [0, 1) that repeats every `period` pixels, so floor
// cells tile without seams.
double tileNoise(int x, int y, int period, int seed);

// The day picture and the night light of one sheet.
struct Sheet {
  sv::Picture day;
  sv::Picture lit;
  Sheet(int w, int h) : day(w, h, true, 0), lit(w, h, true, 0) {}
};

// The Dark version: the day picture darker and bluer, with the lit layer over it.
sv::Picture nightOf(const Sheet& sheet);

// A brush over one cell (or a wider scratch area); coordinates are relative to
// the cell and every pixel outside it is dropped.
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
  void frame(int x, int y, int w, int h, Color c);  // one-pixel rectangle outline
  void gradient(int x, int y, int w, int h, Color top, Color bottom);
  void ellipse(double cx, double cy, double rx, double ry, Color c);
  void polygon(const std::vector<std::pair<double, double>>& pts, Color c);
  // Noise-speckled fill: `amount` of lightness variation, per-pixel grain.
  void grain(int x, int y, int w, int h, double amount, int seed);

  // Night light: painted on the lit layer only.
  void glowRect(int x, int y, int w, int h, Color c);
  void glowEllipse(double cx, double cy, double rx, double ry, Color c);

  // Short capitals in a 3 x 5 pixel font, centred on cx.
  void text(std::string_view s, int cx, int y, int scale, Color c, bool lit = false);
  static int textWidth(std::string_view s, int scale);

  // A standing block lit from the upper left: lighter top band, darker right side, outline.
  void block(int x, int y, int w, int h, Color base, int topBand = 0);
  // Soft shadow on the ground, offset to the lower right.
  void shadow(double cx, double cy, double rx, double ry);
  // Outline every opaque edge against transparency inside the cell.
  void outline();

 private:
  Sheet& s_;
  int ox_, oy_, w_, h_;
};

// Common pieces of the look.
void bricks(Brush& b, int x, int y, int w, int h, Color brick, Color mortar, int seed);
void planks(Brush& b, int x, int y, int w, int h, Color wood, int plank, bool vertical, int seed);
void slabs(Brush& b, int x, int y, int w, int h, Color stone, int size, int seed);
void window(Brush& b, int x, int y, int w, int h, Color frameColor, bool mullions);
void door(Brush& b, int x, int y, int w, int h, Color wood, bool glass);
void foliage(Brush& b, double cx, double cy, double r, Color green, int seed);
void awning(Brush& b, int x, int y, int w, int h, Color a, Color c2);

// The painters of the three kinds of district sheet. `sheetName` is the name
// without Day or Dark; `name` and `gid` are the catalogue entry of the cell.
void paintFloor(Brush& b, const std::string& name, int gid);
void paintPlainGround(Brush& b, int gid);
void paintFront(Brush& b, const std::string& sheetName, const std::string& name, int gid);
void paintObject(Brush& b, const std::string& sheetName, const std::string& name, int gid);
// Objects that span two or three cells draw once on a wide scratch and are
// cut into cells; `part` is the cell index from the left and `parts` the count.
bool multiCellObject(const std::string& name, int& part, int& parts, std::string& whole);
void paintWideObject(Brush& b, const std::string& sheetName, const std::string& whole, int gid);

}  // namespace district

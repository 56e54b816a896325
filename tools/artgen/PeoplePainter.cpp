/*
 * Paints game people, a scooter rider and a campfire into cells of a picture sheet, building them
 * from ellipses, capsules and polygons. A person's look, action, facing and frame become a
 * Skeleton of joint positions, and the draw functions then hang limbs, clothes, hair and face on
 * those joints. Canvas rasterises each shape with soft edges, and for solid parts adds light and
 * an outline, blending onto what is already in the cell. There is no depth sorting, so the order
 * of the draw calls decides what covers what. The cell must be cleared first, because blending
 * builds on the pixels it finds there.
 */
#include "artgen/PeoplePainter.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "artgen/DistrictPaint.h"

namespace art::people {
namespace {

constexpr double kPi = 3.14159265358979323846;

using district::Color;

struct Vec {
  double x = 0, y = 0;
};

// Source-over onto a sheet that starts transparent.
void blend(sv::Picture& pic, int x, int y, Color color, double coverage) {
  if (coverage <= 0) return;
  const double sa = sv::alphaOf(color) / 255.0 * std::min(1.0, coverage);
  const Color d = pic.getPixel(x, y);
  const double da = sv::alphaOf(d) / 255.0;
  const double oa = sa + da * (1 - sa);
  // Guards the division by oa in ch; it is reached when both the colour and the pixel are fully
  // transparent.
  if (oa <= 0) return;
  auto ch = [&](std::uint32_t s, std::uint32_t dv) {
    return static_cast<std::uint32_t>(std::lround((s * sa + dv * da * (1 - sa)) / oa));
  };
  pic.setPixel(x, y, sv::argb(static_cast<std::uint32_t>(std::lround(oa * 255)), ch(sv::redOf(color), sv::redOf(d)),
                              ch(sv::greenOf(color), sv::greenOf(d)), ch(sv::blueOf(color), sv::blueOf(d))));
}

Color opaque(Rgb c) { return district::rgb(c); }

// A shape primitive in the painter's own coordinates, with optional clip lines.
struct Prim {
  enum Kind { Ellipse, Capsule, Poly } kind = Ellipse;
  double ax = 0, ay = 0, bx = 0, by = 0, r = 0;  // ellipse: centre and radii (bx, by); capsule: ends and radius
  std::vector<Vec> pts;
  // The clip lines start so far out that they cut nothing. They belong to the shape itself, so a
  // clipped edge is lit and outlined like a natural one.
  double xMin = -1e9, xMax = 1e9, yMin = -1e9, yMax = 1e9;

  bool inside(double x, double y) const {
    if (x < xMin || x > xMax || y < yMin || y > yMax) return false;
    switch (kind) {
      case Ellipse: {
        // Both radii must be non-zero, as they are divisors here.
        const double dx = (x - ax) / bx, dy = (y - ay) / by;
        return dx * dx + dy * dy <= 1;
      }
      case Capsule: {
        const double vx = bx - ax, vy = by - ay, wx = x - ax, wy = y - ay;
        const double len = vx * vx + vy * vy;
        // t is the nearest point on the segment, held to its ends so that the caps come out round.
        // When both ends coincide, len is 0 and t stays 0, which turns the capsule into a circle
        // of radius r.
        const double t = len > 0 ? std::clamp((wx * vx + wy * vy) / len, 0.0, 1.0) : 0.0;
        const double dx = wx - t * vx, dy = wy - t * vy;
        return dx * dx + dy * dy <= r * r;
      }
      case Poly: {
        bool in = false;
        // Even-odd test: each edge crossed to the right of the point flips the answer. The last
        // point is joined to the first, so callers don't repeat it. An edge is used only if its
        // ends lie on different sides of y, which also keeps the divisor from being 0.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
          if ((pts[i].y > y) != (pts[j].y > y) &&
              x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            in = !in;
        return in;
      }
    }
    return false;
  }
  void bounds(double& x0, double& y0, double& x1, double& y1) const {
    switch (kind) {
      case Ellipse:
        x0 = ax - bx, x1 = ax + bx, y0 = ay - by, y1 = ay + by;
        break;
      case Capsule:
        x0 = std::min(ax, bx) - r, x1 = std::max(ax, bx) + r, y0 = std::min(ay, by) - r, y1 = std::max(ay, by) + r;
        break;
      case Poly:
        // Starts inside out so that the first point sets all four limits. With no points the box
        // stays inverted, and Canvas::draw takes that as nothing to paint.
        x0 = y0 = 1e9, x1 = y1 = -1e9;
        for (const Vec& p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        break;
    }
    // Trimming to the clip lines keeps the box tight. If the clip lines miss the shape altogether,
    // the box turns inside out.
    x0 = std::max(x0, xMin), x1 = std::min(x1, xMax), y0 = std::max(y0, yMin), y1 = std::min(y1, yMax);
  }
};

Prim ellipse(double cx, double cy, double rx, double ry) {
  Prim p;
  p.kind = Prim::Ellipse, p.ax = cx, p.ay = cy, p.bx = rx, p.by = ry;
  return p;
}
Prim capsule(double ax, double ay, double bx, double by, double r) {
  Prim p;
  p.kind = Prim::Capsule, p.ax = ax, p.ay = ay, p.bx = bx, p.by = by, p.r = r;
  return p;
}
Prim poly(std::vector<Vec> pts) {
  Prim p;
  p.kind = Prim::Poly, p.pts = std::move(pts);
  return p;
}
// Replaces both limits on this axis and leaves the other axis alone, so clipX and clipY can be
// nested. Pass -1e9 or 1e9 for a side that should stay open.
Prim clipY(Prim p, double yMin, double yMax) {
  p.yMin = yMin, p.yMax = yMax;
  return p;
}
Prim clipX(Prim p, double xMin, double xMax) {
  p.xMin = xMin, p.xMax = xMax;
  return p;
}

using Shape = std::vector<Prim>;

// A drawing area on a sheet: the cell (or two side by side), with the
// painter's coordinates mirrored when the figure faces west. Light stays on the
// upper left whichever way the figure faces, because it is worked out on the
// sheet, after the mirror.
class Canvas {
 public:
  // Keeps a reference to the picture, which must outlive the canvas. x0 and y0 are the top left
  // corner on the sheet; all drawing coordinates are relative to it and are cut off at w and h, so
  // a figure can't spill into a neighbouring cell.
  Canvas(sv::Picture& pic, int x0, int y0, int w, int h, bool mirror)
      : pic_(pic), x0_(x0), y0_(y0), w_(w), h_(h), mirror_(mirror) {}

  // Writes transparent pixels directly instead of blending, since blending a transparent colour
  // would leave the old picture in place.
  void clear() {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) pic_.setPixel(x0_ + x, y0_ + y, 0);
  }

  // Flat translucent fill, no light and no outline: shadows and glows.
  void flat(const Shape& s, Color c) { draw(s, c, false, false); }
  // A solid part: lit from the upper left, outlined in its darkest shade.
  void part(const Shape& s, Rgb c) { draw(s, opaque(c), true, true); }
  // Primitives passed together in one Shape merge into one silhouette with no outline between
  // them; separate calls give each its own outline. That is why a whole arm is one Shape but the
  // hand is another.
  void part(const Prim& p, Rgb c) { part(Shape{p}, c); }
  // Small details (eyes, mouths, stripes): solid, no outline.
  void detail(const Shape& s, Rgb c) { draw(s, opaque(c), false, false); }
  void detail(const Prim& p, Rgb c) { detail(Shape{p}, c); }

 private:
  bool in(const Shape& s, double sx, double sy) const {
    // Only the lookup is mirrored: on a 64 wide cell, sheet position 20 reads the painter's 44.
    // Sampling and lighting stay in sheet coordinates.
    const double lx = mirror_ ? w_ - sx : sx;
    for (const Prim& p : s)
      if (p.inside(lx, sy)) return true;
    return false;
  }

  // Works in two passes: the first measures coverage and light for each pixel in the box, the
  // second paints. They can't be merged, because the outline needs the coverage of neighbours to
  // the right and below.
  void draw(const Shape& s, Color color, bool light, bool outline) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Prim& p : s) {
      double a = 0, b = 0, c = 0, d = 0;
      p.bounds(a, b, c, d);
      x0 = std::min(x0, a), y0 = std::min(y0, b), x1 = std::max(x1, c), y1 = std::max(y1, d);
    }
    // An empty shape, or one clipped away entirely, leaves the limits inverted and ends here.
    if (x1 < x0 || y1 < y0) return;
    // The ends swap as well as flip: 10 to 20 on a 64 wide cell becomes 44 to 54. The pair is
    // built from the old values before either is overwritten.
    if (mirror_) std::tie(x0, x1) = std::make_pair(w_ - x1, w_ - x0);
    // The margin of 2 leaves room for the outline, which lies one pixel outside the shape. The
    // clamp to the cell comes after it, so parts at the border lose their outline there.
    const int bx0 = std::max(0, static_cast<int>(std::floor(x0)) - 2);
    const int by0 = std::max(0, static_cast<int>(std::floor(y0)) - 2);
    const int bx1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)) + 2);
    const int by1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)) + 2);
    if (bx1 < bx0 || by1 < by0) return;
    const int bw = bx1 - bx0 + 1, bh = by1 - by0 + 1;
    std::vector<float> cover(static_cast<std::size_t>(bw * bh), 0.f), lit(cover.size(), 1.f);
    for (int y = by0; y <= by1; ++y)
      for (int x = bx0; x <= bx1; ++x) {
        int hits = 0;
        double f = 0;
        for (int sy = 0; sy < 3; ++sy)
          for (int sx = 0; sx < 3; ++sx) {
            // Nine sample points at the centres of a 3 by 3 grid give ten levels of coverage, from
            // 0 to 9 ninths.
            const double px = x + (sx + 0.5) / 3.0, py = y + (sy + 0.5) / 3.0;
            if (!in(s, px, py)) continue;
            ++hits;
            if (!light) continue;
            // Light comes from asking whether a shifted point is still inside the shape. In a box
            // from x 10 to 30, samples right of 26.8 darken and those left of 12 brighten. The
            // dark test goes first, so a part narrower than 3.2 is dark all over. The whole Shape
            // is tested, so inner seams between its primitives cast no shade.
            if (!in(s, px + 3.2, py + 1.0)) f += 0.74;       // the side away from the light
            else if (!in(s, px - 2.0, py - 2.2)) f += 1.16;  // the edge that catches it
            else f += 1.0;
          }
        const std::size_t k = static_cast<std::size_t>((y - by0) * bw + (x - bx0));
        cover[k] = hits / 9.f;
        // Rounded forms: a little lighter on the left of each part than on its right.
        const double across = bw > 6 ? (x - bx0) / static_cast<double>(bw) : 0.5;
        // Averages the light over the samples that hit, then tilts it from 1.1 at the left of the
        // box towards 0.9 at the right. Six plain and three dark samples give 8.22 / 9 = 0.913;
        // three quarters of the way across this becomes 0.913 * 0.95 = 0.868.
        if (hits) lit[k] = static_cast<float>(light ? f / hits * (1.1 - 0.2 * across) : 1.0);
      }
    const Color edge = district::darkest(color);
    auto at = [&](int x, int y) {
      // Neighbours beyond the box count as empty, so the second pass needs no special case at its
      // border.
      if (x < bx0 || x > bx1 || y < by0 || y > by1) return 0.f;
      return cover[static_cast<std::size_t>((y - by0) * bw + (x - bx0))];
    };
    for (int y = by0; y <= by1; ++y)
      for (int x = bx0; x <= bx1; ++x) {
        const float c = at(x, y);
        if (outline) {
          const float around = std::max({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
          // The edge colour goes down wherever a neighbour is covered more than this pixel: just
          // outside the shape and on its soft rim. The fill is then blended over it, so a half
          // covered rim pixel ends up as a mix of both, with no transparent gap between outline
          // and fill.
          if (around > c) blend(pic_, x0_ + x, y0_ + y, edge, around);
        }
        if (c > 0) {
          const std::size_t k = static_cast<std::size_t>((y - by0) * bw + (x - bx0));
          blend(pic_, x0_ + x, y0_ + y, district::shade(color, lit[k]), c);
        }
      }
  }

  sv::Picture& pic_;
  int x0_, y0_, w_, h_;
  bool mirror_;
};

struct P {
  double x = 0, y = 0;
};
P lerpP(P a, P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Where the parts of a figure are, in the painter's coordinates (facing west
// is drawn as east, mirrored).
struct Skeleton {
  bool profile = false;  // seen from the side, facing right
  bool back = false;     // seen from behind
  P head;
  double headR = 13;
  double shoulderY = 51, hipY = 80;
  double cx = 32;            // middle of the body at the hips
  // Kept apart from cx so that the torso can lean: moving only chestX sways the shoulders while
  // the hips stay put.
  double chestX = 32;        // middle of the body at the shoulders
  double shoulderW = 12, waistW = 10, hipW = 10.5;
  // Index 0 is the limb on the left of the painter's coordinates and 1 the one on the right. In
  // profile, drawFigure treats 0 as the far limb and 1 as the near one.
  P shoulder[2], elbow[2], hand[2];
  P hip[2], knee[2], foot[2];
  bool legsHidden = false;   // seated seen from behind
  bool armsBehind = false;   // arms reaching forward, seen from behind
  bool closedEyes = false;
};

// Limbs thicken with the square root of girth while the body widths in standing() grow in step
// with it: a girth of 1.44 makes the body 1.44 times as wide but the limbs only 1.2 times.
double legRadius(const Look& l) { return (l.gender == Gender::Female ? 3.7 : 4.3) * std::sqrt(l.girth); }
double armRadius(const Look& l) { return (l.gender == Gender::Female ? 3.0 : 3.5) * std::sqrt(l.girth); }

// The figure standing still: feet on the tile, head high over the row above.
Skeleton standing(const Look& l, bool profile, bool back) {
  Skeleton k;
  k.profile = profile;
  k.back = back;
  const bool f = l.gender == Gender::Female;
  const double feet = 119;
  // Heights are measured upwards from the feet, so a taller person grows up the cell and stays on
  // the ground. A man of height 1 has his head at 119 - 87 = 32, shoulders at 50 and hips at 79;
  // height 1.1 lifts the head to 23.3.
  auto up = [&](double v) { return feet - v * l.height; };
  k.head = {32, up(f ? 86 : 87)};
  k.headR = f ? 12.6 : 13.2;
  k.shoulderY = up(f ? 67 : 69);
  k.hipY = up(f ? 40 : 40);
  const double g = l.girth;
  k.shoulderW = (f ? 10 : 12.5) * g;
  k.waistW = (f ? 7.8 : 10.5) * g;
  k.hipW = (f ? 10.5 : 10) * g;
  // A body is narrower from the side. This must come before the joints are placed, since the front
  // view's arms are set out from shoulderW.
  if (profile) k.shoulderW *= 0.72, k.waistW *= 0.74, k.hipW *= 0.76;
  const double legX = profile ? 1.5 : 5.2 * g;
  for (int s = 0; s < 2; ++s) {
    const double side = s == 0 ? -1 : 1;
    if (profile) {
      k.shoulder[s] = {32 + side * 0.5, k.shoulderY + 2};
      k.elbow[s] = {32 + side * 0.5 + 1, k.shoulderY + 14};
      k.hand[s] = {33 + side * 0.5, k.shoulderY + 26};
    } else {
      k.shoulder[s] = {32 + side * (k.shoulderW - 2.5), k.shoulderY + 2.5};
      k.elbow[s] = {32 + side * (k.shoulderW + 0.5), k.shoulderY + 14};
      k.hand[s] = {32 + side * (k.shoulderW + 0.5), k.shoulderY + 26};
    }
    k.hip[s] = {32 + side * legX, k.hipY};
    k.knee[s] = {32 + side * legX, (k.hipY + feet) / 2};
    k.foot[s] = {32 + side * legX * (profile ? 1 : 1.05), feet - 2};
  }
  return k;
}

// Moves the upper body (head, torso, arms) by (dx, dy).
void shiftUpper(Skeleton& k, double dx, double dy) {
  k.head.x += dx, k.head.y += dy;
  k.shoulderY += dy;
  k.chestX += dx;
  for (int s = 0; s < 2; ++s)
    for (P* p : {&k.shoulder[s], &k.elbow[s], &k.hand[s]}) p->x += dx, p->y += dy;
}
void shiftAll(Skeleton& k, double dx, double dy) {
  shiftUpper(k, dx, dy);
  k.hipY += dy;
  k.cx += dx;
  for (int s = 0; s < 2; ++s)
    for (P* p : {&k.hip[s], &k.knee[s], &k.foot[s]}) p->x += dx, p->y += dy;
}

// Both points are absolute, so call this after any shift of the body; a later shiftUpper would
// move the arm again.
void setArm(Skeleton& k, int s, P elbow, P hand) {
  k.elbow[s] = elbow;
  k.hand[s] = hand;
}

// Starts from the standing figure and changes only what the action needs. In most actions the body
// is shifted first and the arms are then set from the shifted shoulders, so swapping those steps
// would detach hands from the body.
Skeleton skeletonFor(const Look& l, Action a, Facing facing, int frame) {
  const bool profile = facing == Facing::East || facing == Facing::West;
  const bool back = facing == Facing::North;
  Skeleton k = standing(l, profile, back);
  const double sy = k.shoulderY;
  // Brings any frame number into 0 to 3, negative ones too: -1 % 4 is -1 in C++, and adding 4
  // makes it 3.
  const int f4 = ((frame % 4) + 4) % 4;
  switch (a) {
    case Action::Stand: {
      const double breath[4] = {0, -0.6, -1.1, -0.5};
      shiftUpper(k, 0, breath[f4]);
      // The hands have already moved with the shoulders and get 0.4 of the breath on top: in frame
      // 2 the shoulders rise 1.1 and the hands 1.54.
      for (int s = 0; s < 2; ++s) k.hand[s].y += breath[f4] * 0.4;
      break;
    }
    case Action::Walk: {
      // One full cycle of two steps takes twelve frames. At frame 3 the sine is 1: in profile foot
      // 0 is furthest forward at 40.5, foot 1 furthest back at 23.5, and the body is raised by
      // 1.4. Frame 9 is the same with the feet exchanged.
      const double t = 2 * kPi * (((frame % 12) + 12) % 12) / 12.0;
      const double sw = std::sin(t);
      const double bob = -std::abs(std::sin(t)) * 1.4;
      if (profile) {
        const double reach = 8.5;
        k.foot[0].x = 32 + reach * sw, k.foot[1].x = 32 - reach * sw;
        // The cosine is the speed of the swing, so a foot is lifted only while it travels forward
        // and stays on the ground while it moves back.
        k.foot[0].y -= 3 * std::max(0.0, std::cos(t)), k.foot[1].y -= 3 * std::max(0.0, -std::cos(t));
        for (int s = 0; s < 2; ++s) {
          // The knee is worked out again after the foot has moved, halfway down the leg and pushed
          // 2.2 forward so that it bends the right way.
          k.knee[s] = lerpP(k.hip[s], k.foot[s], 0.5);
          k.knee[s].x += 2.2;
        }
        // Each hand swings against the foot of the same index, as in a natural walk.
        k.hand[0].x = 33 - 7 * sw, k.hand[1].x = 33 + 7 * sw;
        k.elbow[0].x = 32.5 - 3.5 * sw, k.elbow[1].x = 32.5 + 3.5 * sw;
        k.hand[0].y -= std::abs(sw) * 2, k.hand[1].y -= std::abs(sw) * 2;
      } else {
        k.foot[0].y -= 4 * std::max(0.0, sw), k.knee[0].y -= 2 * std::max(0.0, sw);
        k.foot[1].y -= 4 * std::max(0.0, -sw), k.knee[1].y -= 2 * std::max(0.0, -sw);
        k.hand[0].y += 3 * sw, k.hand[1].y -= 3 * sw;
        k.elbow[0].y += 1.5 * sw, k.elbow[1].y -= 1.5 * sw;
      }
      // The bob comes last and leaves knees and feet out, so the hips rise over feet that keep
      // their place on the ground.
      shiftUpper(k, 0, bob);
      k.hipY += bob;
      for (int s = 0; s < 2; ++s) k.hip[s].y += bob;
      break;
    }
    case Action::Sit: {
      // Hips down on the seat; thighs come towards the viewer.
      const double drop = 13;
      shiftUpper(k, 0, drop);
      k.hipY += drop;
      for (int s = 0; s < 2; ++s) {
        const double side = s == 0 ? -1 : 1;
        k.hip[s].y += drop;
        k.knee[s] = {k.hip[s].x + side * 0.8, k.hip[s].y + 8};
        // The feet go to a fixed height instead of dropping with the hips. For a man of height 1
        // the hips go from 79 to 92, the knees to 100, and the feet are at 117.
        k.foot[s] = {k.hip[s].x + side * 1.2, 117};
        setArm(k, s, {32 + side * (k.shoulderW + 1), k.shoulderY + 13}, {32 + side * 7, k.hipY - 1});
      }
      // From behind, the thighs point away from the viewer, so drawFigure leaves the legs out and
      // a skirt's hem is drawn shorter.
      if (back) k.legsHidden = true;
      const double nod[4] = {0, 0, -0.8, -0.8};
      k.head.y += nod[f4];
      break;
    }
    case Action::Work: {
      const double busy[4] = {0, -2, 0, 1};
      for (int s = 0; s < 2; ++s) {
        const double side = s == 0 ? -1 : 1;
        // The second hand runs two frames behind the first, so they take turns: 0, -2, 0, 1
        // against 0, 1, 0, -2.
        const double b = s == 0 ? busy[f4] : busy[(f4 + 2) % 4];
        if (back) {
          setArm(k, s, {32 + side * (k.shoulderW + 2.5), sy + 11 + b * 0.5}, {32 + side * 6, sy + 14 + b});
          // Tells drawFigure to paint the arms before the torso, so that the back covers them.
          k.armsBehind = true;
        } else {
          setArm(k, s, {32 + side * (k.shoulderW + 1.5), sy + 13}, {32 + side * 6.5, sy + 17 + b});
        }
      }
      break;
    }
    case Action::Dance: {
      const double sway[4] = {0, 2.5, 0, -2.5};
      const double bob[4] = {0, -2, 0, -2};
      shiftUpper(k, sway[f4], bob[f4]);
      // The hips follow at half the sway, which bends the torso instead of sliding it sideways.
      k.cx += sway[f4] * 0.5;
      const double sw = k.shoulderW;
      const double hy = k.head.y;
      for (int s = 0; s < 2; ++s) {
        const double side = s == 0 ? -1 : 1;
        const double x = k.chestX;
        // Frame 0 raises both arms, frame 1 the left with the right on the hip, frame 3 the other
        // way round, and frame 2 stretches both out to the sides.
        const bool up = f4 == 0 || (f4 == 1 && s == 0) || (f4 == 3 && s == 1);
        if (f4 == 2) setArm(k, s, {x + side * (sw + 7), k.shoulderY + 2}, {x + side * (sw + 14), k.shoulderY - 2});
        else if (up) setArm(k, s, {x + side * (sw + 4), k.shoulderY - 8}, {x + side * (sw + 3), hy - 12});
        else setArm(k, s, {x + side * (sw + 5), k.shoulderY + 10}, {x + side * (k.hipW - 1), k.hipY - 3});
      }
      // The foot on the side the body sways to is lifted, with its knee turned outwards.
      if (f4 == 1) k.foot[1].y -= 4, k.knee[1].y -= 2, k.knee[1].x += 2;
      if (f4 == 3) k.foot[0].y -= 4, k.knee[0].y -= 2, k.knee[0].x -= 2;
      break;
    }
    case Action::Guard: {
      const double bob[4] = {0, -1.5, -2.5, -1};
      shiftAll(k, 0, bob[f4]);
      for (int s = 0; s < 2; ++s) {
        const double side = s == 0 ? -1 : 1;
        const double jab = (f4 == 2 && s == 1) ? -3 : 0;
        if (profile) setArm(k, s, {33 + 2 * side, k.shoulderY + 10}, {40 + 3 * side + (f4 == 2 ? 6 : 0), k.head.y + 10});
        else setArm(k, s, {32 + side * (k.shoulderW + 2), k.shoulderY + 11}, {32 + side * 6, k.head.y + 12 + jab});
        k.foot[s].x += side * 2.5, k.knee[s].x += side * 2;
        // Takes the bob back out of the feet, which shiftAll moved along with everything else, so
        // the boxer bounces on planted feet.
        k.foot[s].y -= bob[f4];
      }
      break;
    }
    case Action::Pose1:
    case Action::Pose2:
    case Action::Pose3:
    case Action::Pose4: {
      const double sway[4] = {0, 0.6, 1.0, 0.5};
      shiftUpper(k, sway[f4], -sway[f4] * 0.5);
      // Read after the sway, so the arms set below follow the body. The feet are not swayed.
      const double x = k.chestX, ys = k.shoulderY, sw = k.shoulderW;
      auto onHip = [&](int s) {
        const double side = s == 0 ? -1 : 1;
        setArm(k, s, {x + side * (sw + 7), ys + 11}, {32 + side * (k.waistW + 1), k.hipY - 5});
      };
      if (a == Action::Pose1) {
        onHip(0), onHip(1);
        k.foot[1].x -= 3;  // one foot crossed in front
      } else if (a == Action::Pose2) {
        for (int s = 0; s < 2; ++s) {
          const double side = s == 0 ? -1 : 1;
          setArm(k, s, {x + side * (sw + 6), ys - 9}, {x + side * (sw + 9), k.head.y - 17});
        }
        k.foot[0].x -= 2, k.foot[1].x += 2;
      } else if (a == Action::Pose3) {
        // This hand looks as if it is behind the head because drawFigure paints arm 0 before the
        // head in each view.
        setArm(k, 0, {x - sw - 8, ys - 9}, {k.head.x - 8, k.head.y - 6});  // hand behind the head
        onHip(1);
        k.foot[0].x += 3;
      } else {
        for (int s = 0; s < 2; ++s) {
          const double side = s == 0 ? -1 : 1;
          // Each hand crosses to the other side of the chest, which folds the arms. The right arm
          // is painted second and lies on top.
          setArm(k, s, {x + side * (sw + 1.5), ys + 13}, {x - side * 5, ys + 12});  // arms folded
        }
        k.foot[0].x -= 2.5, k.foot[1].x += 2.5;
      }
      break;
    }
    // These two are painted lying down by paintSleeper and paintMassaged, so no standing pose is
    // needed; if asked, this returns the plain standing figure.
    case Action::Sleep:
    case Action::Massage:
      break;
  }
  return k;
}

// --- The parts --------------------------------------------------------------

Rgb mixRgb(Rgb a, Rgb b, double t) { return district::lerp(opaque(a), opaque(b), t) & 0xffffffu; }
Rgb darker(Rgb c, double f) { return district::shade(opaque(c), f) & 0xffffffu; }

Rgb sleeveColor(const Look& l) { return l.jacket ? l.jacketColor : l.top; }

// A far arm is darkened to 0.84, which keeps it apart from the body and the near arm when they
// overlap.
void drawArm(Canvas& cv, const Look& l, const Skeleton& k, int s, bool far) {
  const double r = armRadius(l);
  const double f = far ? 0.84 : 1.0;
  const Rgb sleeve = darker(sleeveColor(l), f), skin = darker(l.skin, f);
  const P a = k.shoulder[s], e = k.elbow[s], h = k.hand[s];
  if (l.shortSleeves && !l.jacket) {
    cv.part(Shape{capsule(a.x, a.y, e.x, e.y, r * 0.9), capsule(e.x, e.y, h.x, h.y, r * 0.85)}, skin);
    // A short sleeve is painted over a bare arm, covering 60% of the way to the elbow and slightly
    // thicker than the arm so that no skin shows at its sides. A jacket overrides short sleeves.
    const P m = lerpP(a, e, 0.6);
    cv.part(capsule(a.x, a.y, m.x, m.y, r + 0.3), sleeve);
    (void)m;
  } else {
    cv.part(Shape{capsule(a.x, a.y, e.x, e.y, r), capsule(e.x, e.y, h.x, h.y, r * 0.92)}, sleeve);
  }
  if (l.extra == Extra::Gloves) cv.part(ellipse(h.x, h.y, 5, 4.6), darker(0xc0282a, f));
  else cv.part(ellipse(h.x, h.y + 0.5, r * 0.95, r * 1.05), skin);
}

void drawLeg(Canvas& cv, const Look& l, const Skeleton& k, int s, bool far) {
  const double r = legRadius(l);
  const double f = far ? 0.84 : 1.0;
  const P h = k.hip[s], n = k.knee[s], ft = k.foot[s];
  const P ankle = {ft.x, ft.y - 2};
  // Skirts and dresses count as bare too; their cloth is added later by drawLowerGarment, over the
  // legs.
  const bool bare = l.lower != Lower::Trousers;
  const Rgb legColor = darker(bare ? l.skin : l.bottom, f);
  cv.part(Shape{capsule(h.x, h.y, n.x, n.y, r), capsule(n.x, n.y, ankle.x, ankle.y, r * 0.88)}, legColor);
  if (l.lower == Lower::Shorts) {
    const P m = lerpP(h, n, 0.8);
    cv.part(capsule(h.x, h.y - 1, m.x, m.y, r + 0.9), darker(l.bottom, f));
  }
  // From the side the shoe is longer and moved forward so that the toes point ahead of the ankle.
  const double fx = k.profile ? ft.x + 2.5 : ft.x;
  cv.part(ellipse(fx, ft.y, k.profile ? 6 : 4.6, 3.2), darker(l.shoes, f));
}

Shape torsoShape(const Skeleton& k, double extraW = 0) {
  const double x = k.chestX, c = k.cx, ys = k.shoulderY, yh = k.hipY;
  // The waist sits 62% of the way down, centred between chest and hips. In Dance frame 1 the chest
  // is at 34.5 and the hips at 33.25, so the waist falls at 33.875 and the sides bend smoothly.
  const double yw = ys + (yh - ys) * 0.62;
  const double sw = k.shoulderW + extraW, ww = k.waistW + extraW, hw = k.hipW + extraW;
  return Shape{poly({{x - sw + 3, ys - 1.5},
                     {x + sw - 3, ys - 1.5},
                     {x + sw, ys + 3},
                     {(x + c) / 2 + ww, yw},
                     {c + hw, yh + 1},
                     {c - hw, yh + 1},
                     {(x + c) / 2 - ww, yw},
                     {x - sw, ys + 3}})};
}

void drawLowerGarment(Canvas& cv, const Look& l, const Skeleton& k) {
  if (l.lower != Lower::Skirt && l.lower != Lower::Dress) return;
  const Rgb c = l.lower == Lower::Dress ? l.top : l.bottom;
  // The hem follows knee 0, ending 3 below it, so it rises and falls with the seated and walking
  // poses. The waist starts 5 above the hips, where the torso painted afterwards covers the join.
  const double top = k.hipY - 5, hem = k.knee[0].y + (k.legsHidden ? -4 : 3);
  const double hw = k.hipW + 0.5, flare = k.profile ? 3 : 4.5;
  cv.part(poly({{k.cx - hw, top}, {k.cx + hw, top}, {k.cx + hw + flare, hem}, {k.cx - hw - flare, hem}}), c);
}

// Clothes are layered from the inside out: trousers, top, tie, jacket, then whatever is worn or
// carried over them. A new garment has to go in at its place in that order.
void drawTorso(Canvas& cv, const Look& l, const Skeleton& k) {
  const Rgb topColor = l.top;
  Shape torso = torsoShape(k);
  if (l.lower == Lower::Trousers || l.lower == Lower::Shorts) {
    // The waistband and seat of the trousers show below the top.
    cv.part(poly({{k.cx - k.hipW, k.hipY - 6}, {k.cx + k.hipW, k.hipY - 6}, {k.cx + k.hipW + 0.5, k.hipY + 4},
                  {k.cx - k.hipW - 0.5, k.hipY + 4}}),
            l.bottom);
    // The top stops 2 above the hips while the trouser band runs from 6 above to 4 below, so the
    // two overlap by 4 and no gap can open between them. torsoShape returns a single polygon,
    // which is why element 0 is the whole torso.
    torso = Shape{clipY(torso[0], -1e9, k.hipY - 2)};
  }
  cv.part(torso, topColor);
  const double x = k.chestX, ys = k.shoulderY;
  if (l.tie && !k.back && !k.profile)
    cv.part(poly({{x - 1.6, ys + 1}, {x + 1.6, ys + 1}, {x + 2.4, ys + 18}, {x, ys + 21}, {x - 2.4, ys + 18}}),
            l.tieColor);
  if (l.jacket) {
    const double hemY = l.longCoat ? k.knee[0].y + 4 : k.hipY + 2;
    const double sw = k.shoulderW + 0.8, hw = k.hipW + (l.longCoat ? 3 : 1);
    if (k.back || k.profile) {
      cv.part(poly({{x - sw + 3, ys - 1.5}, {x + sw - 3, ys - 1.5}, {x + sw, ys + 3}, {k.cx + hw, hemY},
                    {k.cx - hw, hemY}, {x - sw, ys + 3}}),
              l.jacketColor);
    } else {
      // Open at the front: two panels with the top showing between them.
      for (int s = 0; s < 2; ++s) {
        // The panels start 2.5 from the middle and part to 3.5 at the hem. The tie is at most 2.4
        // to each side, so it fits in the opening.
        const double side = s == 0 ? -1 : 1;
        cv.part(poly({{x + side * (sw - 3), ys - 1.5}, {x + side * 2.5, ys - 1}, {k.cx + side * 3.5, hemY},
                      {k.cx + side * hw, hemY}, {x + side * sw, ys + 3}}),
                l.jacketColor);
      }
    }
  }
  if (l.extra == Extra::Apron && !k.back) {
    // From the side only a narrow strip shows, moved 3 towards the front of the body.
    const double w = k.profile ? 4 : k.waistW - 2.5;
    const double ax = k.profile ? k.cx + 3 : k.cx;
    cv.part(poly({{ax - w + 2, ys + 6}, {ax + w - 2, ys + 6}, {ax + w + 1, k.hipY + 14}, {ax - w - 1, k.hipY + 14}}),
            l.extraColor);
  }
  if (l.extra == Extra::Backpack) {
    // The pack itself shows from behind and, in profile, behind the back. From the front only the
    // two shoulder straps are visible.
    if (k.back) cv.part(ellipse(x, ys + 14, k.shoulderW - 2, 12), l.extraColor);
    else if (k.profile) cv.part(ellipse(x - k.shoulderW - 3, ys + 13, 5, 11), l.extraColor);
    else
      for (int s = 0; s < 2; ++s) {
        const double side = s == 0 ? -1 : 1;
        cv.detail(capsule(x + side * (k.shoulderW - 4), ys, x + side * (k.shoulderW - 3), ys + 16, 1.3),
                  darker(l.extraColor, 0.8));
      }
  }
  if (l.camera && !k.back) {
    cv.detail(capsule(x - k.shoulderW + 3, ys + 1, x + 2, ys + 18, 0.7), 0x1e1e1e);
    cv.part(Shape{poly({{x - 1, ys + 15}, {x + 8, ys + 15}, {x + 8, ys + 22}, {x - 1, ys + 22}})}, 0x2a2a2e);
    cv.detail(ellipse(x + 3.5, ys + 18.5, 2, 2), 0x8ab0c8);
  }
  // The shawl's point hangs 22 below the shoulders at the back but only 14 at the front.
  if (l.extra == Extra::Shawl)
    cv.part(poly({{x - k.shoulderW - 2, ys + 4}, {x - k.shoulderW + 3, ys - 3}, {x + k.shoulderW - 3, ys - 3},
                  {x + k.shoulderW + 2, ys + 4}, {x + 4, ys + (k.back ? 22 : 14)}, {x - 4, ys + (k.back ? 22 : 14)}}),
            l.extraColor);
}

// Draws the hair that hangs behind the head. It has to go down before drawHead, which covers its
// middle and leaves the lengths showing around and below. Styles without such hair draw nothing
// here.
void drawHairBack(Canvas& cv, const Look& l, const Skeleton& k) {
  const P h = k.head;
  const double r = k.headR;
  const Rgb c = l.hairColor;
  switch (l.hair) {
    case HairStyle::Long:
    case HairStyle::Wavy:
      if (k.profile) cv.part(poly({{h.x - r + 1, h.y - 4}, {h.x + 1, h.y - 4}, {h.x - 1, h.y + 22}, {h.x - r - 2, h.y + 20}}), c);
      else cv.part(Shape{ellipse(h.x, h.y + 6, r + 2.5, r + 12)}, c);
      break;
    case HairStyle::Bob:
      cv.part(Shape{clipY(ellipse(h.x - (k.profile ? 2 : 0), h.y + 1, r + 2.2, r + 3), -1e9, h.y + 10)}, c);
      break;
    case HairStyle::Ponytail:
      if (k.profile) cv.part(capsule(h.x - r + 1, h.y - 3, h.x - r - 4, h.y + 13, 3.6), c);
      else if (k.back) cv.part(capsule(h.x, h.y, h.x, h.y + 20, 3.8), c);
      break;
    default:
      break;
  }
}

void drawHairFront(Canvas& cv, const Look& l, const Skeleton& k) {
  const P h = k.head;
  const double r = k.headR;
  const Rgb c = l.hairColor;
  // The hard hat replaces everything else on the head: the early return skips hair, cap and
  // headband.
  if (l.hardHat) {
    cv.part(Shape{clipY(ellipse(h.x, h.y - 3, r + 1.5, r + 0.5), -1e9, h.y - 4)}, 0xf0b428);
    cv.part(Shape{ellipse(h.x + (k.profile ? 3 : 0), h.y - 4, r + (k.profile ? 4 : 3), 2.3)}, 0xf0b428);
    return;
  }
  if (k.back) {
    // Seen from behind the hair covers the head.
    switch (l.hair) {
      case HairStyle::Bald:
        break;
      case HairStyle::Curly: {
        Shape s{clipY(ellipse(h.x, h.y - 1, r + 1, r + 0.5), -1e9, h.y + 8)};
        for (int i = 0; i < 7; ++i) {
          // Seven curls in steps of 36 degrees, from 162 to 378. With y pointing down, they run
          // from just below the middle on the left, over the crown at 270 degrees (i = 3), to the
          // same height on the right.
          const double t = kPi * (0.9 + i * 1.2 / 6);
          s.push_back(ellipse(h.x + std::cos(t) * r * 0.95, h.y - 1 - std::sin(t) * -r * 0.9, 4.6, 4.6));
        }
        cv.part(s, c);
        break;
      }
      case HairStyle::Hood:
        cv.part(Shape{ellipse(h.x, h.y, r + 3, r + 2.5)}, l.top);
        break;
      default:
        // A cropped cut ends 6 below the middle of the head, other styles at 9, so more of the
        // nape shows under the crop.
        cv.part(Shape{clipY(ellipse(h.x, h.y - 0.5, r + 1, r + 0.6), -1e9, h.y + (l.hair == HairStyle::Crop ? 6 : 9))}, c);
        break;
    }
    if (l.hair == HairStyle::Bun) cv.part(ellipse(h.x, h.y - r + 1, 5.5, 5), c);
    if (l.hair == HairStyle::Cap) cv.part(Shape{clipY(ellipse(h.x, h.y - 3, r + 1.4, r - 2), -1e9, h.y - 2)}, l.extraColor);
    if (l.extra == Extra::Headband) cv.detail(Shape{clipY(ellipse(h.x, h.y - 4, r + 1.2, r), h.y - 6, h.y - 3)}, l.extraColor);
    return;
  }
  // Pieces are collected in one Shape so that fringe, curls, spikes and bun come out as one mass
  // of hair with a single outline.
  Shape s;
  const double dx = k.profile ? -2.5 : 0;  // profile: the hair sits back on the head
  switch (l.hair) {
    case HairStyle::Bald:
      // A bald head seen from the side keeps a small patch at the back, cut on both axes. From the
      // front s stays empty and no hair is painted.
      if (k.profile) s.push_back(clipX(clipY(ellipse(h.x, h.y, r + 0.6, r), h.y - 2, h.y + 4), -1e9, h.x - r + 4));
      break;
    case HairStyle::Crop:
      s.push_back(clipY(ellipse(h.x + dx * 0.6, h.y - 4, r + 0.6, r - 3.5), -1e9, h.y - 4));
      break;
    case HairStyle::Spiky:
      s.push_back(clipY(ellipse(h.x + dx * 0.6, h.y - 4, r + 0.8, r - 3), -1e9, h.y - 3));
      for (int i = 0; i < 5; ++i) {
        // Five spikes spread evenly over the head: with a radius of 13 they stand 5.5 apart, from
        // 11 left of the middle to 11 right. Their bases are 8 wide, so neighbours overlap without
        // gaps.
        const double x = h.x - r + 2 + i * (2 * r - 4) / 4 + dx;
        s.push_back(poly({{x - 4, h.y - r + 3}, {x + 4, h.y - r + 3}, {x + 1, h.y - r - 5}}));
      }
      break;
    case HairStyle::Curly:
      s.push_back(clipY(ellipse(h.x + dx, h.y - 4, r + 1, r - 3), -1e9, h.y - 2));
      for (int i = 0; i < 7; ++i) {
        // Seven curls in steps of 30 degrees from 180 to 360, which is left to right over the top
        // because y points down.
        const double t = kPi * (1.0 + i / 6.0);
        s.push_back(ellipse(h.x + dx + std::cos(t) * (r - 1), h.y - 4 + std::sin(t) * (r - 3), 4.4, 4.2));
      }
      break;
    case HairStyle::Hood:
      break;
    default:  // Short, Long, Bob, Ponytail, Bun, Wavy, Cap: a fringe over the forehead
      s.push_back(clipY(ellipse(h.x + dx, h.y - 3.5, r + 1, r - 2), -1e9, h.y - 3));
      // In profile this fills in the back of the head, cut off 3 behind the middle to leave the
      // face free.
      if (k.profile) s.push_back(clipX(clipY(ellipse(h.x, h.y - 1, r + 1, r + 0.5), -1e9, h.y + 4), -1e9, h.x - 3));
      else if (l.hair == HairStyle::Long || l.hair == HairStyle::Wavy || l.hair == HairStyle::Bob)
        for (int side = -1; side <= 1; side += 2)
          s.push_back(capsule(h.x + side * (r - 1.5), h.y - 4, h.x + side * (r - 0.5), h.y + 9, 3.2));
      break;
  }
  if (l.hair == HairStyle::Bun) s.push_back(ellipse(h.x + dx * 1.5, h.y - r - 0.5, 5.5, 5));
  if (!s.empty()) cv.part(s, c);
  if (l.hair == HairStyle::Cap) {
    // The cap goes over the hair and is a little wider, so hair shows only below its edge. The
    // brim is painted last, reaching forward in profile.
    cv.part(Shape{clipY(ellipse(h.x + dx, h.y - 3.5, r + 1.4, r - 1.5), -1e9, h.y - 3.5)}, l.extraColor);
    if (k.profile) cv.part(capsule(h.x + 2, h.y - 4, h.x + r + 6, h.y - 3.5, 1.8), darker(l.extraColor, 0.85));
    else cv.part(ellipse(h.x, h.y - 3.5, r - 1, 2.6), darker(l.extraColor, 0.85));
  }
  // Cutting an ellipse slightly wider than the head to a slice 3 high gives a band that follows
  // the head's curve.
  if (l.extra == Extra::Headband) cv.detail(Shape{clipY(ellipse(h.x + dx * 0.3, h.y - 4, r + 1.2, r), h.y - 7.5, h.y - 4.5)}, l.extraColor);
}

// Works from the head's centre and radius alone, so the same features fit standing, seated and
// sleeping figures. Details go on in order, and later ones cover earlier ones.
void drawFace(Canvas& cv, const Look& l, const Skeleton& k) {
  const P h = k.head;
  const double r = k.headR;
  const Rgb eye = 0x2a1e1e, lip = mixRgb(l.skin, 0x9a3a3a, 0.45), brow = darker(l.hairColor, 0.8);
  if (k.profile) {
    const double ex = h.x + r * 0.45;
    if (k.closedEyes) cv.detail(capsule(ex - 1.5, h.y + 2, ex + 1.5, h.y + 2, 0.6), eye);
    else cv.detail(ellipse(ex, h.y + 1.5, 1.3, 2.1), eye);
    cv.detail(capsule(ex - 2, h.y - 2.5, ex + 1.5, h.y - 3, 0.7), brow);
    cv.detail(capsule(h.x + r * 0.5, h.y + 7.2, h.x + r * 0.8, h.y + 7, 0.6), lip);
    if (l.mask) cv.detail(Shape{clipY(ellipse(h.x + 2, h.y, r + 0.5, r), h.y - 2, h.y + 4)}, 0x1e1e24);
    if (l.extra == Extra::Glasses) {
      cv.detail(capsule(h.x - 3, h.y, ex, h.y + 0.5, 0.5), 0x2a2a2a);
      cv.part(ellipse(ex + 0.5, h.y + 1.5, 2.8, 2.4), 0xd8e8f0);
      // The lens has just covered the eye, so a smaller one is painted on top of it.
      cv.detail(ellipse(ex, h.y + 1.5, 1.1, 1.7), eye);
    }
    if (l.extra == Extra::Beard) cv.part(Shape{clipY(ellipse(h.x + 3, h.y + 4, r - 2, r - 3), h.y + 4, 1e9)}, l.hairColor);
    return;
  }
  for (int side = -1; side <= 1; side += 2) {
    const double ex = h.x + side * r * 0.36;
    if (k.closedEyes) {
      cv.detail(capsule(ex - 1.8, h.y + 2.2, ex + 1.8, h.y + 2.2, 0.6), eye);
    } else {
      cv.detail(ellipse(ex, h.y + 1.5, 1.5, 2.2), eye);
      // The glint is on the left of both eyes, not mirrored between them, so that it matches a
      // light from the upper left.
      cv.detail(ellipse(ex - 0.5, h.y + 0.7, 0.55, 0.55), 0xffffff);
    }
    cv.detail(capsule(ex - 2, h.y - 2.6 - side * 0.2, ex + 2, h.y - 2.6 + side * 0.2, 0.7), brow);
    // The blush needs flat because it is translucent: the alpha of 0x40 is about a quarter, and
    // part and detail always paint solid colours.
    if (l.gender == Gender::Female) cv.flat(Shape{ellipse(h.x + side * r * 0.55, h.y + 5, 2.4, 1.4)}, 0x40e06060);
  }
  cv.detail(capsule(h.x - 2.2, h.y + 7.3, h.x + 2.2, h.y + 7.3, 0.75), lip);
  if (l.mask) cv.detail(Shape{clipY(ellipse(h.x, h.y, r + 0.5, r), h.y - 2, h.y + 4)}, 0x1e1e24);
  if (l.extra == Extra::Glasses) {
    for (int side = -1; side <= 1; side += 2) {
      const double ex = h.x + side * r * 0.36;
      cv.detail(ellipse(ex, h.y + 1.5, 3.1, 2.7), 0x2a2a2a);
      cv.detail(ellipse(ex, h.y + 1.5, 2.2, 1.8), 0xd8e8f0);
      cv.detail(ellipse(ex, h.y + 1.5, 1.1, 1.6), eye);
    }
    cv.detail(capsule(h.x - 1.5, h.y + 1, h.x + 1.5, h.y + 1, 0.5), 0x2a2a2a);
  }
  if (l.extra == Extra::Beard) {
    cv.part(Shape{clipY(ellipse(h.x, h.y + 4, r - 0.5, r - 2), h.y + 3.5, 1e9)}, l.hairColor);
    // The beard starts 3.5 below the middle of the head and hides the mouth, so the lips are
    // painted again over it.
    cv.detail(capsule(h.x - 2.2, h.y + 6.5, h.x + 2.2, h.y + 6.5, 0.7), lip);
  }
}

void drawHead(Canvas& cv, const Look& l, const Skeleton& k) {
  const P h = k.head;
  const double r = k.headR;
  // Neck first, then the head over it.
  cv.part(capsule(k.chestX, h.y + r - 3, k.chestX, k.shoulderY + 1, 3.6), darker(l.skin, 0.92));
  if (l.extra == Extra::Scarf) {
    // Painted between neck and head, so the chin rests on the scarf.
    cv.part(capsule(k.chestX - 6, k.shoulderY - 1, k.chestX + 6, k.shoulderY - 1, 3.2), l.extraColor);
    if (!k.back) cv.part(capsule(k.chestX + 3, k.shoulderY, k.chestX + 4.5, k.shoulderY + 14, 2.2), l.extraColor);
  }
  Shape head{ellipse(h.x, h.y, r * 0.96, r)};
  // Nose and ears join the head in one Shape, so no outline separates them from the face.
  if (k.profile) head.push_back(ellipse(h.x + r * 0.9, h.y + 3, 2.4, 2.2));  // nose
  else if (!k.back)
    for (int side = -1; side <= 1; side += 2) head.push_back(ellipse(h.x + side * r * 0.95, h.y + 2, 2.2, 3));
  // The hood is larger than the head and painted before it, which leaves a rim around the face.
  // From behind, drawHairFront covers the head with it instead.
  if (l.hair == HairStyle::Hood && !k.back) cv.part(Shape{ellipse(h.x, h.y - 1, r + 3, r + 2.5)}, l.top);
  cv.part(head, l.skin);
  if (!k.back) drawFace(cv, l, k);
  // The hair comes after the face so that a fringe can fall over the brow.
  drawHairFront(cv, l, k);
}

void shadowUnder(Canvas& cv, double cx, double cy, double rx, double ry) {
  cv.flat(Shape{ellipse(cx + 4, cy + 1.5, rx, ry)}, 0x38000000);
  // The second, smaller ellipse deepens the middle: the outer ring has an alpha of about 22%, and
  // where the two overlap it reaches about 34%.
  cv.flat(Shape{ellipse(cx + 3, cy + 1, rx * 0.7, ry * 0.7)}, 0x28000000);
}

// Paints back to front, which differs with the view. Moving a call changes what hides what, for
// example whether an arm lies over the torso or behind it.
void drawFigure(Canvas& cv, const Look& l, const Skeleton& k) {
  if (k.profile) {
    // Far limbs first and a shade darker, then the body, then the near ones.
    drawHairBack(cv, l, k);
    drawArm(cv, l, k, 0, true);
    drawLeg(cv, l, k, 0, true);
    drawLeg(cv, l, k, 1, false);
    drawLowerGarment(cv, l, k);
    drawTorso(cv, l, k);
    drawHead(cv, l, k);
    drawArm(cv, l, k, 1, false);
    return;
  }
  if (!k.back) drawHairBack(cv, l, k);
  // Legs come before the skirt and torso so that their upper ends disappear under the clothes.
  if (!k.legsHidden)
    for (int s = 0; s < 2; ++s) drawLeg(cv, l, k, s, false);
  drawLowerGarment(cv, l, k);
  // Arms reaching away from the viewer are shaded as far ones and hidden by the back; otherwise
  // they lie over the torso.
  if (k.armsBehind)
    for (int s = 0; s < 2; ++s) drawArm(cv, l, k, s, true);
  drawTorso(cv, l, k);
  if (!k.armsBehind)
    for (int s = 0; s < 2; ++s) drawArm(cv, l, k, s, false);
  // From behind, long hair falls over clothes and arms, so here it waits until they are done.
  if (k.back) drawHairBack(cv, l, k);
  drawHead(cv, l, k);
}

// Asleep under a blanket, head up the cell on the pillow.
void paintSleeper(Canvas& cv, const Look& l, int frame) {
  const double breath[4] = {0, -0.8, -1.4, -0.6};
  const double b = breath[((frame % 4) + 4) % 4];
  Skeleton k = standing(l, false, false);
  // The standing skeleton is used only to give the hair and face functions a head to work with; no
  // torso or limbs are drawn from it.
  k.head = {32, 42};
  k.headR = 12.5;
  k.shoulderY = 58;
  k.closedEyes = true;
  drawHairBack(cv, l, k);
  Look noNeck = l;
  // Glasses and beard stay on in bed. Other extras are dropped, so that drawHairFront adds no
  // headband.
  noNeck.extra = l.extra == Extra::Glasses || l.extra == Extra::Beard ? l.extra : Extra::None;
  cv.part(Shape{ellipse(32, 42, k.headR * 0.96, k.headR)}, l.skin);
  drawFace(cv, noNeck, k);
  drawHairFront(cv, noNeck, k);
  const Rgb quilt = 0x5a7ab8;
  // Covers the lower ends of the hair. Only the top edge moves with the breath, by up to 1.4; the
  // foot of the quilt stays at 118.
  cv.part(Shape{poly({{11, 56 + b}, {53, 56 + b}, {54, 118}, {10, 118}})}, quilt);
  cv.part(Shape{poly({{11, 56 + b}, {53, 56 + b}, {53, 63 + b}, {11, 63 + b}})}, 0xe8ecf2);  // the sheet turned over
  cv.detail(Shape{capsule(18, 84 + b * 0.5, 46, 86 + b * 0.5, 0.7)}, darker(quilt, 0.8));
  cv.part(ellipse(40, 66 + b, 3.4, 3.2), l.skin);  // a hand on the sheet
  // The Zs rise and fade through the four frames.
  const int f = ((frame % 4) + 4) % 4;
  for (int z = 0; z < 2; ++z) {
    // The second Z is larger and sits 6 to the right and 10 higher. Each frame moves both 0.8
    // right and 2.5 up, so the first goes from (46, 30) to (48.4, 22.5) before it starts again.
    const double s = 2.4 + z * 1.0, zx = 46 + z * 6 + f * 0.8, zy = 30 - z * 10 - f * 2.5;
    const Shape zz{capsule(zx - s, zy - s, zx + s, zy - s, 0.75), capsule(zx + s, zy - s, zx - s, zy + s, 0.75),
                   capsule(zx - s, zy + s, zx + s, zy + s, 0.75)};
    cv.part(zz, 0xf4f4fa);
  }
}

// Face down on the massage table, a towel over the hips.
void paintMassaged(Canvas& cv, const Look& l, int frame) {
  const double press[4] = {0, 0.8, 1.6, 0.8};
  // The upper back sinks by up to 1.6 under the hands while the edge at 92 stays still, so the
  // body seems to give way.
  const double p = press[((frame % 4) + 4) % 4];
  const bool f = l.gender == Gender::Female;
  const double sw = f ? 12 : 14;
  for (int s = -1; s <= 1; s += 2)
    cv.part(Shape{capsule(32 + s * (sw + 1), 56 + p, 32 + s * (sw + 2), 92, 3.4), ellipse(32 + s * (sw + 2), 94, 3.2, 3.6)},
            darker(l.skin, 0.95));
  cv.part(Shape{poly({{32 - sw + 2, 51 + p}, {32 + sw - 2, 51 + p}, {32 + sw, 58 + p}, {32 + sw - 3, 92}, {32 - sw + 3, 92},
                      {32 - sw, 58 + p}})},
          l.skin);
  if (f) cv.detail(Shape{capsule(32 - sw + 2, 68 + p, 32 + sw - 2, 68 + p, 1.1)}, 0x3a2a4a);
  for (int s = -1; s <= 1; s += 2) cv.part(capsule(32 + s * 5, 110, 32 + s * 5.5, 121, 3.8), l.skin);
  // Comes after back and legs because it has to cover the lower back, from 84, and the tops of the
  // legs, which start at 110.
  cv.part(Shape{poly({{32 - sw - 1, 84}, {32 + sw + 1, 84}, {32 + sw + 2, 114}, {32 - sw - 2, 114}})}, 0xf2f0ea);
  cv.detail(Shape{capsule(32 - sw, 88, 32 + sw, 88, 0.9)}, 0x6ab0b8);
  // Seen from behind, so drawHairFront covers the whole head with hair and no face is needed. The
  // head moves at half the pressure.
  Skeleton k = standing(l, false, true);
  k.head = {32, 40 + p * 0.5};
  k.headR = 12;
  k.shoulderY = 52;
  k.chestX = 32;
  cv.part(Shape{ellipse(32, k.head.y, k.headR * 0.96, k.headR)}, l.skin);
  Look hair = l;
  // Keeps a headband from being drawn on someone lying on the table.
  hair.extra = Extra::None;
  drawHairFront(cv, hair, k);
}

}  // namespace

// x0 and y0 are the top left corner of a cell 64 wide and 128 high, which is wiped and repainted
// completely. West is the east picture mirrored. Any frame number will do: Walk repeats after 12
// frames, the other actions after 4.
void paintPerson(sv::Picture& sheet, int x0, int y0, const Look& look, Action action, Facing facing, int frame) {
  Canvas cv(sheet, x0, y0, 64, 128, facing == Facing::West);
  // Positions around x = 32 in the poses rely on this width of 64, as its middle is also the axis
  // of the mirror.
  cv.clear();
  if (action == Action::Sleep) return paintSleeper(cv, look, frame);
  if (action == Action::Massage) return paintMassaged(cv, look, frame);
  const Skeleton k = skeletonFor(look, action, facing, frame);
  if (action != Action::Sit) shadowUnder(cv, 32, 118, k.profile ? 12 : 15, 4.5);  // a seat casts its own
  drawFigure(cv, look, k);
}

// North and south fill one cell of 64 by 128, but east and west take two side by side. For those
// the cell to the right of x0 must be free, since it is cleared too.
void paintScooterRider(sv::Picture& sheet, int x0, int y0, const Look& look, Facing facing) {
  const Rgb body = 0xd8412e, dark = 0x2a2a2e, tyre = 0x26262a;
  if (facing == Facing::North || facing == Facing::South) {
    Canvas cv(sheet, x0, y0, 64, 128, false);
    cv.clear();
    shadowUnder(cv, 32, 118, 15, 5);
    const bool back = facing == Facing::North;
    // Takes the seated body and then replaces legs and arms, so that the feet rest at 108 and the
    // hands reach the handlebar at 74.
    Skeleton k = skeletonFor(look, Action::Sit, facing, 0);
    k.legsHidden = back;
    for (int s = 0; s < 2; ++s) {
      const double side = s == 0 ? -1 : 1;
      k.foot[s] = {32 + side * 9, 108};
      k.knee[s] = {32 + side * 9, 96};
      setArm(k, s, {32 + side * (k.shoulderW + 3), k.shoulderY + 10}, {32 + side * 17, 74});
    }
    cv.part(ellipse(32, 114, 4.5, 7.5), tyre);
    cv.part(Shape{ellipse(32, 98, 15, 10)}, body);  // the rear body under the seat
    if (back) {
      drawFigure(cv, look, k);
      cv.part(capsule(13, 74, 51, 74, 1.8), dark);
      // The bar was painted over the figure, so the hands are added again to look closed around
      // it.
      for (int s = 0; s < 2; ++s) cv.part(ellipse(32 + (s ? 17 : -17), 74, 3.2, 3.4), look.skin);
      cv.part(Shape{poly({{22, 98}, {42, 98}, {40, 110}, {24, 110}})}, body);
      cv.detail(Shape{ellipse(32, 104, 4, 2.2)}, 0xff6a5a);  // tail light
    } else {
      drawFigure(cv, look, k);
      // Painted after the rider, so it hides the inner sides of the legs behind it.
      cv.part(Shape{poly({{24, 82}, {40, 82}, {37, 112}, {27, 112}})}, body);  // the front shield
      cv.part(capsule(13, 74, 51, 74, 1.8), dark);
      for (int s = 0; s < 2; ++s) cv.part(ellipse(32 + (s ? 17 : -17), 74, 3.2, 3.4), look.skin);
      cv.part(ellipse(32, 88, 3.6, 3.2), 0xfff0b0);  // headlight
    }
    return;
  }
  // Side view over two cells, drawn facing east and mirrored for west.
  Canvas cv(sheet, x0, y0, 128, 128, facing == Facing::West);
  cv.clear();
  shadowUnder(cv, 70, 118, 40, 5);
  // The wheels come before the body so that it covers their tops.
  cv.part(ellipse(42, 112, 8, 8), tyre);
  cv.part(ellipse(100, 112, 8, 8), tyre);
  cv.detail(Shape{ellipse(42, 112, 3, 3), ellipse(100, 112, 3, 3)}, 0xb8b8c0);
  cv.part(Shape{ellipse(48, 100, 20, 10), poly({{52, 102}, {92, 104}, {92, 110}, {52, 110}})}, body);
  cv.part(Shape{capsule(94, 108, 88, 72, 4.2)}, body);  // the steering column
  cv.part(ellipse(95, 84, 2.6, 3), 0xfff0b0);
  Look rider = look;
  Skeleton k = standing(rider, true, false);
  const double drop = 22;
  shiftUpper(k, 0, drop);
  k.hipY += drop;
  // Shifts the rider to the scooter's seat within the double cell. Hips, legs and arms are given
  // fixed places below, so this matters mainly for head, shoulders and chest.
  shiftAll(k, 18, 0);
  // Puts the chest at 53 and the head at 54, ahead of the hips at 52, so the rider leans slightly
  // forward. The loop below reads chestX, so this has to come first.
  k.chestX += 3, k.head.x += 4;
  for (int s = 0; s < 2; ++s) {
    k.hip[s] = {52, k.hipY};
    // The near leg is 1.5 further forward, which lets a little of the far leg show. Both hands
    // share one point on the handlebar.
    k.knee[s] = {68 + s * 1.5, k.hipY - 2};
    k.foot[s] = {74 + s * 1.5, 104};
    k.shoulder[s] = {k.chestX, k.shoulderY + 2};
    setArm(k, s, {k.chestX + 9, k.shoulderY + 12}, {84, 71});
  }
  k.cx = 52;
  // The seat goes in before the figure, so the rider covers it and sits on top.
  cv.part(Shape{poly({{32, 90}, {60, 90}, {60, 95}, {32, 95}})}, dark);  // seat
  drawFigure(cv, rider, k);
  cv.part(capsule(84, 71, 90, 70, 1.8), dark);  // handlebar grip
}

// Fills one cell of 64 by 128. Glow, stones, logs and embers are the same in each frame; flames,
// the light around them and the sparks change over four frames.
void paintCampfire(sv::Picture& sheet, int x0, int y0, int frame) {
  Canvas cv(sheet, x0, y0, 64, 128, false);
  cv.clear();
  const int f = ((frame % 4) + 4) % 4;
  cv.flat(Shape{ellipse(32, 102, 30, 14)}, 0x30ffa040);  // the glow on the ground
  for (int i = 0; i < 9; ++i) {
    // Nine stones 40 degrees apart on an ellipse 17 wide and 8 high each way, which makes the ring
    // look flat on the ground.
    const double t = 2 * kPi * i / 9;
    cv.part(ellipse(32 + std::cos(t) * 17, 104 + std::sin(t) * 8, 4.4, 3.4), i % 2 ? 0x8a8680 : 0x9c978e);
  }
  cv.part(capsule(18, 108, 44, 98, 3.2), 0x6a4428);
  cv.part(capsule(20, 98, 46, 108, 3.2), 0x7a4e2e);
  cv.detail(Shape{ellipse(32, 104, 9, 3.5)}, 0xffb040);  // embers
  const double hgt[4] = {34, 40, 31, 38}, lean[4] = {-2, 1.5, 2.5, -1};
  auto flame = [&](double cx, double base, double w, double h, double tip) {
    std::vector<Vec> pts;
    for (int i = 0; i <= 24; ++i) {
      const double t = kPi * i / 24;
      pts.push_back({cx - w * std::cos(t), base - std::sin(t) * w * 0.6});
    }
    // The tip is the last point; the polygon test joins it to the first one, which closes the
    // flame's second side.
    pts.push_back({cx + tip, base - h});
    return poly(pts);
  };
  cv.flat(Shape{ellipse(32 + lean[f], 86, 18, 22)}, 0x28ffc060);
  // Three flames share one base, each smaller and brighter than the one before and painted over
  // it. In frame 1 their tips are at 64, 75.2 and 87.2, leaning 1.5, 1.2 and 0.75, so they bend
  // together.
  cv.part(flame(32, 104, 12, hgt[f], lean[f]), 0xe8562a);
  cv.detail(Shape{flame(32, 104, 8.5, hgt[f] * 0.72, lean[f] * 0.8)}, 0xf6a030);
  cv.detail(Shape{flame(32, 104, 5, hgt[f] * 0.42, lean[f] * 0.5)}, 0xfff0a0);
  for (int s = 0; s < 3; ++s) {
    // Each spark climbs 7 a frame and wraps within a range of 20, between 70 and 51; the 11 per
    // spark keeps them at different heights. The first goes 70, 63, 56, 69. The odd and even term
    // makes them jump 3 sideways from frame to frame.
    const double sx = 24 + s * 8 + ((f + s) % 2) * 3, sy = 70 - ((f * 7 + s * 11) % 20);
    cv.detail(Shape{ellipse(sx, sy, 1.1, 1.1)}, 0xffd070);
  }
}

}  // namespace art::people

/*
 * Paints one character's face in a given mood and places it on a sheet. settingOf() turns the mood
 * into numbers and flags for eyes, brows, mouth and marks, while Face takes its colours and head
 * size from the look. paintFace() calls the parts from back to front on a transparent cell of
 * their own; each part simply covers what lies below it, so the order of the calls is the depth
 * order. The outline runs over the finished cell, which is then copied to the sheet.
 */
#include "artgen/FacePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "artgen/FaceKit.h"

namespace art::faces {

using people::Extra;
using people::Gender;
using people::HairStyle;
using people::Look;
using kit::arc;
using kit::ellipse;
using kit::shaded;
using kit::stroke;

namespace {

constexpr double kCx = 100;  // head centre
constexpr double kCy = 86;
// Rest positions of the features in cell pixels, y growing downwards. The eyes sit at x 81 and
// 119, mirrored about the head centre; moods shift brows and irises from here.
constexpr double kEyeY = 92;
constexpr double kEyeDx = 19;
constexpr double kBrowY = 76;
constexpr double kMouthY = 122;

std::uint32_t C(std::uint32_t rgb) { return kit::argbOf(rgb); }
std::uint32_t S(std::uint32_t rgb, double f) { return shaded(C(rgb), f); }

void roundRect(sv::Picture& p, double x, double y, double w, double h, double r, std::uint32_t c) {
  fillRoundRect(p, x, y, w, h, r, c);
}

// Joins two runs of points into one path, in order. For a polygon the second run has to start near
// the end of the first, or the edges cross.
std::vector<Vec> operator+(std::vector<Vec> a, const std::vector<Vec>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// How the eyes, brows and mouth of a mood are set.
enum class EyeKind { Open, ClosedUp, ClosedDown, Squeeze };
// Smile is the kind that reads Setting::curve, Flat the one that reads tilt, and O shrinks when zz
// is set.
enum class MouthKind { Smile, Open, Grin, Gritted, Flat, O, Smirk, Wavy, Hungry };

// Positive offsets lower the brow. Angry has inner 8 and outer -4, which puts the nose end at y 84
// and the outer end at 72.
struct Brow {
  double inner = 0, outer = 0, arch = 2;  // y offsets from the rest line; arch lifts the middle
};

// The defaults give open eyes and a slight smile, so settingOf() states little more than what
// differs from that.
struct Setting {
  EyeKind eyes = EyeKind::Open;
  // At scale 1 the eye is 14 pixels high from y 85, so a share of 0.5 brings the lid to y 92.
  double lidInner = 0.1, lidOuter = 0.1;  // share of the eye the upper lid covers
  double lidLower = 0;                     // share the lower lid pushes up (a squint)
  double scale = 1;                        // eye size
  // Radius in pixels. It must not exceed 7 * scale, half the eye's height, or the clamps in eye()
  // get a lower bound above the upper one.
  double iris = 5;
  // Shift of the iris in pixels, limited in eye() so that it stays within the white.
  double lookX = 0, lookY = 0;
  // Left and right as seen in the picture: left goes with side -1.
  Brow left, right;
  MouthKind mouth = MouthKind::Smile;
  double curve = 3;  // smile (+) or frown (-) of a line mouth
  // Lowers the left end of a flat mouth and raises the right one by the same amount: 3 gives y 125
  // and 119.
  double tilt = 0;
  // Flags for extras drawn on top, mostly by marks(). The bags are drawn by eye(), and only under
  // open eyes.
  bool blush = false, vein = false, sweat = false, drool = false, zz = false, dots = false, bags = false;
};

// A mood without a case would return the defaults, which equal Calm.
Setting settingOf(Mood mood) {
  Setting s;
  switch (mood) {
    case Mood::Calm:
      s.left = s.right = {0, 0, 2};
      break;
    case Mood::Happy:
      s.eyes = EyeKind::ClosedUp, s.left = s.right = {-3, -1, 3}, s.mouth = MouthKind::Open, s.blush = true;
      break;
    case Mood::Grin:
      s.lidInner = s.lidOuter = 0.2, s.lidLower = 0.3, s.left = {-2, 0, 3}, s.right = {-5, -3, 3},
      s.mouth = MouthKind::Grin, s.blush = true;
      break;
    case Mood::Angry:
      // The lid and the brow both drop towards the nose, which makes the glare; Sad slopes its
      // lids and brows the other way.
      s.lidInner = 0.5, s.lidOuter = 0.12, s.left = s.right = {8, -4, 0}, s.mouth = MouthKind::Gritted, s.vein = true;
      break;
    case Mood::Annoyed:
      s.lidInner = s.lidOuter = 0.48, s.lookX = 3, s.left = s.right = {4, 0, 0}, s.mouth = MouthKind::Flat, s.tilt = 3;
      break;
    case Mood::Afraid:
      // Lids at 0 make eye() draw a curved lash line instead of a lid, and the small iris in an
      // enlarged eye leaves white all round.
      s.lidInner = s.lidOuter = 0, s.scale = 1.2, s.iris = 3.5, s.left = s.right = {-7, 2, 1}, s.mouth = MouthKind::Wavy,
      s.sweat = true;
      break;
    case Mood::Surprised:
      s.lidInner = s.lidOuter = 0, s.scale = 1.25, s.iris = 4, s.left = s.right = {-10, -8, 4}, s.mouth = MouthKind::O;
      break;
    case Mood::Sad:
      // The mouth stays a Smile; the negative curve turns that line into a frown.
      s.lidInner = 0.05, s.lidOuter = 0.45, s.lookY = 2, s.left = s.right = {-5, 4, 1}, s.curve = -4;
      break;
    case Mood::Thinking:
      s.lookX = 3, s.lookY = -2, s.left = {1, 1, 1}, s.right = {-6, -5, 4}, s.mouth = MouthKind::Flat, s.tilt = -2,
      s.dots = true;
      break;
    case Mood::Refusing:
      s.eyes = EyeKind::ClosedDown, s.left = s.right = {4, -2, 0}, s.mouth = MouthKind::Flat;
      break;
    case Mood::Scheming:
      s.lidInner = 0.45, s.lidOuter = 0.35, s.lookX = -3, s.left = {-6, -4, 3}, s.right = {5, 1, 0},
      s.mouth = MouthKind::Smirk;
      break;
    case Mood::Hungry:
      s.lidInner = 0.1, s.lidOuter = 0.3, s.lookY = 2, s.left = s.right = {-4, 2, 1}, s.mouth = MouthKind::Hungry,
      s.drool = true;
      break;
    case Mood::Tired:
      s.lidInner = s.lidOuter = 0.58, s.lookY = 1, s.left = s.right = {2, 3, 0}, s.mouth = MouthKind::Flat,
      s.bags = true;
      break;
    case Mood::Asleep:
      // The O mouth comes out small here because zz is set as well.
      s.eyes = EyeKind::ClosedDown, s.left = s.right = {2, 2, 1}, s.mouth = MouthKind::O, s.zz = true;
      break;
    case Mood::Breathless:
      s.eyes = EyeKind::Squeeze, s.left = s.right = {-4, 1, 1}, s.mouth = MouthKind::Open, s.sweat = true,
      s.blush = true;
      break;
    case Mood::Explaining:
      s.lookX = -2, s.left = {-4, -2, 3}, s.right = {-2, -1, 2}, s.mouth = MouthKind::Open;
      break;
  }
  return s;
}

// Holds references to the picture, the look and the extras, so all three must outlive it.
struct Face {
  sv::Picture& p;
  const Look& look;
  const FaceExtras& extras;
  // Half width and half height of the head. Hair, ears and beard are measured from them, so they
  // follow when the size changes.
  double rx, ry;
  // The dark partners of skin and hair serve the side away from the light and the parts lying
  // behind.
  std::uint32_t skin, skinDark, hair, hairDark, line;

  Face(sv::Picture& pic, const Look& l, const FaceExtras& e)
      : p(pic), look(l), extras(e),
        rx(l.gender == Gender::Male ? 47 : 44), ry(l.gender == Gender::Male ? 55 : 53),
        skin(C(l.skin)), skinDark(S(l.skin, 0.84)), hair(C(l.hairColor)), hairDark(S(l.hairColor, 0.8)),
        line(mix(kit::outlineOf(C(l.skin)), 0xff2a1a18, 0.5)) {}

  // Hair behind the head and shoulders.
  void backHair() {
    switch (look.hair) {
      case HairStyle::Long:
        roundRect(p, 50, 52, 100, 126, 30, hairDark);
        break;
      case HairStyle::Wavy:
        roundRect(p, 50, 52, 100, 118, 30, hairDark);
        // Lobes every 18 pixels, from y 86 to 158, break up the straight sides of the block.
        for (int i = 0; i < 5; ++i) {
          ellipse(p, 52, 86 + i * 18, 12, 11, hairDark);
          ellipse(p, 148, 86 + i * 18, 12, 11, hairDark);
        }
        break;
      case HairStyle::Bob:
        roundRect(p, 47, 44, 106, 100, 34, hairDark);
        break;
      case HairStyle::Ponytail:
        ellipse(p, 154, 84, 14, 36, hairDark);
        // The hair tie takes the headband's colour when one is worn.
        ellipse(p, 146, 58, 7, 7, C(look.extra == Extra::Headband ? look.extraColor : 0xc8553d));
        break;
      case HairStyle::Bun:
        // The bun spans y 12 to 48; the head is painted later and covers its lower part.
        ellipse(p, kCx, 30, 21, 18, hair);
        ellipse(p, kCx - 6, 25, 8, 5, S(look.hairColor, 1.25));
        break;
      case HairStyle::Curly:
        // The ring runs from 130 degrees over the top to 410, that is 50, and so leaves the chin
        // side open.
        if (look.gender == Gender::Female)
          for (const Vec& v : arc(kCx, 96, rx + 10, ry + 10, 130, 410, 16)) ellipse(p, v.x, v.y, 15, 15, hairDark);
        break;
      case HairStyle::Hood:
        ellipse(p, kCx, 90, rx + 18, ry + 18, S(look.top, 0.78));
        break;
      default:
        break;
    }
  }

  void shoulders() {
    const std::uint32_t top = C(look.top);
    const bool jacket = look.jacket;
    const std::uint32_t outer = jacket ? C(look.jacketColor) : top;
    // The dark block is 18 pixels wider than the light one over it, which leaves a shaded strip on
    // the right.
    roundRect(p, 24, 158, 152, 70, 32, shaded(outer, 0.8));
    roundRect(p, 24, 158, 134, 70, 32, outer);
    if (jacket) {
      fillPolygon(p, {{80, 157}, {120, 157}, {100, 200}}, top);  // the shirt in the opening
      stroke(p, {{82, 158}, {97, 200}}, 2.5, shaded(outer, 0.6));
      stroke(p, {{118, 158}, {103, 200}}, 2.5, shaded(outer, 0.6));
      // The collar belongs to the jacket branch, so longCoat has no effect without a jacket. The
      // neck is painted later and covers the inner ends.
      if (look.longCoat) {  // a raised collar
        fillPolygon(p, {{70, 150}, {86, 138}, {92, 168}, {68, 172}}, shaded(outer, 0.92));
        fillPolygon(p, {{130, 150}, {114, 138}, {108, 168}, {132, 172}}, shaded(outer, 0.78));
      }
    }
    if (look.tie) {
      const std::uint32_t tie = C(look.tieColor);
      fillPolygon(p, {{95, 168}, {105, 168}, {108, 194}, {100, 200}, {92, 194}}, tie);
      roundRect(p, 94, 158, 12, 11, 3, shaded(tie, 0.85));
    }
    const std::uint32_t ex = C(look.extraColor);
    // Only extras that lie on the clothes are handled here. The scarf, beard, glasses and headband
    // wait for later methods, because neck, head or hair would cover them.
    switch (look.extra) {
      case Extra::Shawl:
        fillPolygon(p, {{24, 174}, {70, 156}, {100, 180}, {130, 156}, {176, 174}, {176, 200}, {24, 200}}, ex);
        // The fringe starts climb 4 pixels for every 12 to the right, roughly following the
        // shawl's sloping edge.
        for (int i = 0; i < 4; ++i)
          stroke(p, {{30.0 + i * 12, 178.0 - i * 4}, {30.0 + i * 12, 200}}, 2, shaded(ex, 0.7));
        break;
      case Extra::Apron:
        stroke(p, {{72, 160}, {80, 200}}, 7, ex);
        stroke(p, {{128, 160}, {120, 200}}, 7, ex);
        roundRect(p, 78, 182, 44, 30, 4, ex);
        break;
      case Extra::Backpack:
        stroke(p, {{60, 162}, {64, 200}}, 11, ex);
        stroke(p, {{140, 162}, {136, 200}}, 11, shaded(ex, 0.82));
        break;
      default:
        break;
    }
  }

  // Comes after shoulders() so that the throat lies over the clothes, and before head(), which
  // hides its upper end.
  void neck() {
    roundRect(p, 84, 116, 32, 50, 10, skinDark);
    ellipse(p, kCx, 130, 22, 9, S(look.skin, 0.7));  // the chin's shadow on the neck
    // Without a jacket the neckline is widened by a patch of skin.
    if (!look.jacket) ellipse(p, kCx, 160, 18, 8, skinDark);
    if (look.extra == Extra::Scarf) {
      const std::uint32_t ex = C(look.extraColor);
      roundRect(p, 74, 146, 52, 20, 10, ex);
      roundRect(p, 104, 156, 17, 42, 6, shaded(ex, 0.85));
      stroke(p, {{80, 156}, {120, 156}}, 2, shaded(ex, 0.7));
    }
  }

  void head() {
    // Ears, then the head shaded dark on the right, lit from the upper left.
    ellipse(p, kCx - rx + 2, 96, 8, 12, skin);
    ellipse(p, kCx + rx - 2, 96, 8, 12, skinDark);
    ellipse(p, kCx, kCy, rx, ry, skinDark);
    // The light ellipse touches the dark one at the left and at the top. Being smaller by 4 and 3
    // and shifted by as much, it leaves a shaded crescent 8 pixels wide on the right and 6 at the
    // bottom.
    ellipse(p, kCx - 4, kCy - 3, rx - 4, ry - 3, skin);
    // Drawn before the eyes, which then show on top of the band.
    if (look.mask) roundRect(p, kCx - rx + 2, 78, 2 * rx - 4, 27, 12, 0xff1e1e26);
    // Nose.
    stroke(p, {{102, 98}, {105, 108}, {99, 110}}, 2.5, S(look.skin, 0.7));
    ellipse(p, 98, 104, 2.5, 3, shaded(skin, 1.15));
  }

  // Must come between head() and mouth(): it covers the jaw, and the mouth is painted over it.
  void beard() {
    if (look.extra != Extra::Beard) return;
    std::vector<Vec> pts = arc(kCx, kCy, rx + 1, ry + 2, 8, 172, 24);
    for (const Vec& v : std::vector<Vec>{{58, 104}, {74, 114}, {100, 112}, {126, 114}, {142, 104}}) pts.push_back(v);
    std::reverse(pts.end() - 5, pts.end());
    fillPolygon(p, pts, hair);
    fillPolygon(p, {{82, 121}, {92, 113}, {100, 116}, {108, 113}, {118, 121}, {100, 119}}, hairDark);
    ellipse(p, kCx, kMouthY + 1, 14, 7, shaded(hairDark, 0.8));  // the mouth's gap in the beard
  }

  // side is -1 for the eye on the picture's left and 1 for the other. Multiplying x offsets by it
  // mirrors the drawing, with negative multiples pointing to the nose.
  void eye(double ex, int side, const Setting& s) {
    const double ey = kEyeY;
    const std::uint32_t dark = 0xff2a1e1a;
    // The closed kinds return at once, so lid shares, iris, bags and the age lines beside the eye
    // count for open eyes only.
    switch (s.eyes) {
      case EyeKind::ClosedUp:
        // Angles 200 to 340 pass through 270, the top, so the line bulges upwards; the next case
        // runs through 90 and sags.
        stroke(p, arc(ex, ey + 3, 8, 6, 200, 340, 10), 3.2, dark);
        return;
      case EyeKind::ClosedDown:
        stroke(p, arc(ex, ey - 2, 8, 5, 20, 160, 10), 3.2, dark);
        stroke(p, {{ex + side * 8, ey + 1}, {ex + side * 11, ey - 1}}, 2, dark);
        return;
      case EyeKind::Squeeze:
        stroke(p, {{ex - side * 7, ey - 5}, {ex + side * 5, ey}, {ex - side * 7, ey + 5}}, 3.2, dark);
        return;
      case EyeKind::Open:
        break;
    }
    const double erx = 9 * s.scale, ery = 7 * s.scale;
    ellipse(p, ex, ey, erx + 1.5, ery + 1.5, dark);
    ellipse(p, ex, ey, erx, ery, 0xfffbf7f0);
    // At scale 1 with an iris of 5 the limit is 9 - 5 - 1 = 3 sideways and 7 - 5 = 2 up or down. A
    // larger look value changes nothing.
    const double ix = ex + std::clamp(s.lookX, -(erx - s.iris - 1), erx - s.iris - 1);
    const double iy = ey + std::clamp(s.lookY, -(ery - s.iris), ery - s.iris);
    ellipse(p, ix, iy, s.iris, s.iris, 0xff4a3424);
    ellipse(p, ix, iy, s.iris * 0.5, s.iris * 0.5, 0xff140e0c);
    ellipse(p, ix - s.iris * 0.4, iy - s.iris * 0.45, 1.6, 1.6, 0xffffffff);
    // Lids: skin drawn over the eye down to the lid line, inner end towards the nose.
    const double inX = ex - side * (erx + 2), outX = ex + side * (erx + 2);
    const double top = ey - ery - 2;
    // Angry, with 0.5 and 0.12, gets 85 + 7 = 92 at the nose end and 85 + 1.68 = 86.68 at the
    // outer end.
    const double inY = ey - ery + 2 * ery * s.lidInner, outY = ey - ery + 2 * ery * s.lidOuter;
    if (s.lidInner > 0.02 || s.lidOuter > 0.02) {
      // The patch starts above the eye's dark rim, which would otherwise remain visible over the
      // lid.
      fillPolygon(p, {{inX, top - 2}, {outX, top - 2}, {outX, outY}, {inX, inY}}, skin);
      stroke(p, {{inX + side * 1.5, inY}, {outX - side * 1.5, outY}}, 3, dark);
    } else {
      stroke(p, arc(ex, ey, erx + 0.5, ery + 0.5, 200, 340, 10), 3, dark);
    }
    if (s.lidLower > 0) {
      // Grin's share of 0.3 lifts the edge from y 99 to 94.8.
      const double ly = ey + ery - 2 * ery * s.lidLower;
      fillPolygon(p, {{inX, ey + ery + 3}, {outX, ey + ery + 3}, {outX, ly}, {inX, ly}}, skin);
      stroke(p, {{inX + side * 2, ly}, {outX - side * 2, ly}}, 1.6, S(look.skin, 0.7));
    }
    if (s.bags) stroke(p, arc(ex, ey + 4, 8, 6, 30, 150, 8), 2, S(look.skin, 0.72));
    // The same threshold adds the folds beside the mouth in mouth().
    if (extras.age > 0.5) {
      stroke(p, {{outX + side * 1, ey - 1}, {outX + side * 5, ey - 4}}, 1.4, S(look.skin, 0.74));
      stroke(p, {{outX + side * 1, ey + 2}, {outX + side * 5, ey + 4}}, 1.4, S(look.skin, 0.74));
    }
  }

  void brow(double ex, int side, const Brow& b) {
    // The brow reaches 9 pixels towards the nose and 12 outwards from the eye's centre.
    const double inX = ex - side * 9, outX = ex + side * 12;
    const double inY = kBrowY + b.inner, outY = kBrowY + b.outer;
    // The middle lies 40 percent of the way down from the higher end, then rises by arch. For
    // Angry that is 72 + 12 * 0.4 - 0 = 76.8.
    const double midY = std::min(inY, outY) + (std::max(inY, outY) - std::min(inY, outY)) * 0.4 - b.arch;
    std::uint32_t c = shaded(hair, 0.72);
    // With these two styles the brow colour comes from the look directly, and a hair colour of 0
    // is replaced by a brown.
    if (look.hair == HairStyle::Bald || look.hair == HairStyle::Hood) c = S(look.hairColor == 0 ? 0x3a2a1e : look.hairColor, 0.8);
    stroke(p, {{inX, inY}, {(inX + outX) / 2, midY}, {outX, outY}}, 5, c);
  }

  void mouth(const Setting& s) {
    const double y = kMouthY;
    const std::uint32_t lip = mix(kit::outlineOf(skin), 0xff8a3030, 0.45);
    const std::uint32_t inside = 0xff5a1a22;
    const std::uint32_t teeth = 0xfffaf6ee;
    // A parabola of 13 points from left to right, centred on yy in height: c = 3 at 122 puts the
    // ends at 120.5 and the middle at 123.5. A negative c bends it the other way.
    auto curve = [&](double w, double c, double yy) {
      std::vector<Vec> pts;
      for (int i = 0; i <= 12; ++i) {
        const double t = -1 + i / 6.0;
        pts.push_back({kCx + w * t, yy + c * (1 - t * t) - c / 2});
      }
      return pts;
    };
    switch (s.mouth) {
      case MouthKind::Smile:
        stroke(p, curve(13, s.curve, y), 3.2, lip);
        break;
      case MouthKind::Open:
      case MouthKind::Grin: {
        const double w = s.mouth == MouthKind::Grin ? 20 : 15, d = s.mouth == MouthKind::Grin ? 11 : 14;
        std::vector<Vec> pts = curve(w, -3, y - 3);
        // The lower lip runs back from right to left so that the polygon closes. Its middle lies
        // at y - 4.5 + d, which is 131.5 for Open and 128.5 for Grin.
        for (int i = 12; i >= 0; --i) {
          const double t = -1 + i / 6.0;
          pts.push_back({kCx + w * t, y - 4.5 + d * (1 - t * t)});
        }
        fillPolygon(p, pts, inside);
        // The teeth are 2 pixels narrower on each side, so the dark inside shows at the corners.
        std::vector<Vec> tp = curve(w - 2, -3, y - 3);
        for (int i = 12; i >= 0; --i) tp.push_back({kCx + (w - 2) * (-1 + i / 6.0), y + (s.mouth == MouthKind::Grin ? 4 : 1)});
        fillPolygon(p, tp, teeth);
        // The tongue's lower end, 128 + 3.5, just meets the middle of the lower lip.
        if (s.mouth == MouthKind::Open) ellipse(p, kCx, y + d - 8, w * 0.45, 3.5, 0xffd0606a);
        else for (int i = -2; i <= 2; ++i) stroke(p, {{kCx + i * 7, y - 2}, {kCx + i * 7, y + 4}}, 1, 0xffc8beb0);
        // The lip line comes last to cover the edges of the teeth and the tongue.
        stroke(p, pts, 2, lip);
        break;
      }
      case MouthKind::Gritted:
        roundRect(p, kCx - 14, y - 5, 28, 11, 4, teeth);
        stroke(p, {{kCx - 14, y + 0.5}, {kCx + 14, y + 0.5}}, 1.2, 0xffb0a898);
        for (int i = -1; i <= 1; ++i) stroke(p, {{kCx + i * 7, y - 4}, {kCx + i * 7, y + 5}}, 1.2, 0xffb0a898);
        // stroke() doesn't close a path, so the first point is repeated at the end.
        stroke(p, {{kCx - 16, y + 4}, {kCx - 14, y - 5}, {kCx + 14, y - 5}, {kCx + 16, y + 4}, {kCx + 14, y + 6},
                   {kCx - 14, y + 6}, {kCx - 16, y + 4}},
               2.2, lip);
        break;
      case MouthKind::Flat:
        stroke(p, {{kCx - 11, y + s.tilt}, {kCx + 11, y - s.tilt}}, 3.2, lip);
        break;
      case MouthKind::O:
        ellipse(p, kCx, y + 1, s.zz ? 5 : 8, s.zz ? 5 : 10, lip);
        ellipse(p, kCx, y + 1, s.zz ? 3 : 6, s.zz ? 3 : 8, inside);
        break;
      case MouthKind::Smirk:
        stroke(p, {{kCx - 12, y + 1}, {kCx, y + 1}, {kCx + 9, y - 2}, {kCx + 14, y - 6}}, 3.2, lip);
        break;
      case MouthKind::Wavy:
        ellipse(p, kCx, y + 2, 12, 5, inside);
        stroke(p, {{kCx - 14, y + 2}, {kCx - 9, y - 1}, {kCx - 4, y + 2}, {kCx + 1, y - 1}, {kCx + 6, y + 2},
                   {kCx + 11, y - 1}, {kCx + 14, y + 1}},
               2.6, lip);
        break;
      case MouthKind::Hungry:
        ellipse(p, kCx, y + 2, 10, 8, lip);
        ellipse(p, kCx, y + 2, 8, 6, inside);
        ellipse(p, kCx, y + 5, 5, 3, 0xffd0606a);
        break;
    }
    if (extras.age > 0.5) {
      stroke(p, {{80, 108}, {78, 118}, {82, 126}}, 1.4, S(look.skin, 0.74));
      stroke(p, {{120, 108}, {122, 118}, {118, 126}}, 1.4, S(look.skin, 0.74));
    }
  }

  // The hair over the forehead: an outer arc over the head and a hairline back.
  void frontHair() {
    // The hair stands 4 pixels out from the head all round.
    const double R = rx + 4, Ry = ry + 4;
    // The arc runs from the left over the top to the right, so a hairline must be listed from
    // right to left. Ends such as 168 and 372 lie 12 degrees below the arc's centre line.
    auto cap = [&](double a0, double a1, std::vector<Vec> hairline) {
      std::vector<Vec> pts = arc(kCx, kCy - 2, R, Ry, a0, a1, 28) + hairline;
      fillPolygon(p, pts, hair);
    };
    switch (look.hair) {
      case HairStyle::Short:
        cap(168, 372, {{142, 80}, {136, 62}, {116, 54}, {92, 58}, {70, 58}, {60, 70}, {56, 84}});
        break;
      case HairStyle::Crop:
        cap(172, 368, {{140, 72}, {130, 52}, {100, 46}, {70, 52}, {60, 72}});
        break;
      case HairStyle::Spiky: {
        std::vector<Vec> pts = arc(kCx, kCy - 2, R, Ry, 170, 190, 2);
        for (int a = 195; a <= 345; a += 10) {
          // Integer division alternates the reach: 195 gives 19, odd, a tip 20 pixels out; 205
          // gives 20, even, a notch 4 pixels out.
          const double r = (a / 10) % 2 ? 20 : 4;
          const double t = a * 3.14159265358979 / 180;
          pts.push_back({kCx + (R + r) * std::cos(t), kCy - 2 + (Ry + r) * std::sin(t)});
        }
        pts = pts + arc(kCx, kCy - 2, R, Ry, 350, 370, 2);
        pts = pts + std::vector<Vec>{{142, 78}, {134, 60}, {124, 68}, {114, 54}, {104, 66}, {92, 54},
                                     {82, 66}, {70, 58}, {62, 74}};
        fillPolygon(p, pts, hair);
        break;
      }
      case HairStyle::Bald:
        ellipse(p, 82, 52, 14, 8, 0x50ffffff);
        // Styles that return here skip the shared gleam at the end of the method.
        return;
      case HairStyle::Curly:
        cap(172, 368, {{140, 76}, {126, 60}, {100, 56}, {74, 60}, {60, 76}});
        for (const Vec& v : arc(kCx, kCy - 6, rx + 2, ry - 2, 168, 372, 14)) ellipse(p, v.x, v.y, 12, 12, hair);
        for (const Vec& v : arc(kCx - 3, kCy - 10, rx - 6, ry - 10, 200, 340, 7))
          ellipse(p, v.x, v.y, 5, 4, shaded(hair, 1.2));
        return;
      case HairStyle::Long:
        // The dip to y 54 between two points at 50 forms the centre parting.
        cap(172, 368, {{138, 100}, {132, 66}, {104, 50}, {100, 54}, {96, 50}, {68, 66}, {62, 100}});
        // These strands fall in front of the shoulders, the right one darker because it is away
        // from the light.
        roundRect(p, 48, 84, 16, 84, 8, hair);
        roundRect(p, 136, 84, 16, 84, 8, hairDark);
        break;
      case HairStyle::Wavy:
        cap(172, 368, {{140, 96}, {138, 70}, {120, 56}, {90, 62}, {70, 74}, {62, 100}});
        for (int i = 0; i < 4; ++i) {
          ellipse(p, 54, 96 + i * 18, 9, 10, hair);
          ellipse(p, 146, 96 + i * 18, 9, 10, hairDark);
        }
        break;
      case HairStyle::Bob:
        cap(172, 368, {{142, 104}, {140, 70}, {120, 66}, {100, 69}, {80, 66}, {60, 70}, {58, 104}});
        break;
      case HairStyle::Ponytail:
      case HairStyle::Bun:
        cap(172, 368, {{142, 82}, {134, 58}, {100, 48}, {66, 58}, {58, 82}});
        break;
      case HairStyle::Hood:
        // The rim of the hood's opening, drawn over the larger shape that backHair() put behind
        // the head.
        stroke(p, arc(kCx, 90, rx + 8, ry + 9, 150, 390, 32), 15, S(look.top, 0.92));
        return;
      case HairStyle::Cap: {
        // The hairline is a plain edge at y 66 because the dome covers the hair above it.
        cap(168, 372, {{142, 80}, {136, 66}, {60, 66}, {56, 84}});
        const std::uint32_t c = C(look.extraColor);
        std::vector<Vec> dome = arc(kCx, 66, R + 1, 36, 180, 360, 24);
        fillPolygon(p, dome, c);
        // Starts 2 pixels above the dome's base so that no gap shows, and reaches down to y 80,
        // over brows at their rest line.
        fillPolygon(p, arc(kCx, 64, R - 2, 16, 0, 180, 20), shaded(c, 0.78));  // the peak, seen from the front
        ellipse(p, kCx - 14, 44, 10, 5, shaded(c, 1.2));
        return;
      }
    }
    // The mask lowers the opaque colour's alpha to 0x99, so the gleam at the upper left lets the
    // hair show through.
    stroke(p, arc(kCx - 4, kCy - 6, rx - 8, ry - 8, 215, 258, 8), 5, shaded(hair, 1.3) & 0x99ffffff);
  }

  // Called after frontHair() so that glasses and headband lie over the hair.
  void accessories() {
    if (look.extra == Extra::Glasses) {
      for (int side : {-1, 1}) {
        const double ex = kCx + side * kEyeDx;
        ellipse(p, ex, kEyeY, 13, 10, 0x30ffffff);
        stroke(p, arc(ex, kEyeY, 13, 10, 0, 360, 32), 3, 0xff2a2a34);
      }
      stroke(p, {{94, 90}, {100, 88}, {106, 90}}, 2.5, 0xff2a2a34);
    }
    if (look.extra == Extra::Headband)
      stroke(p, arc(kCx, 104, rx + 1, 50, 197, 343, 24), 9, C(look.extraColor));
  }

  void marks(const Setting& s) {
    if (s.blush) {
      ellipse(p, 74, 110, 9, 5, 0x50e05a5a);
      ellipse(p, 126, 110, 9, 5, 0x50e05a5a);
    }
    if (s.vein)
      for (const auto& [a0, a1] : {std::pair{180, 260}, std::pair{270, 350}, std::pair{0, 80}, std::pair{90, 170}}) {
        // Each arc's centre lies 7 pixels from the mark's centre, in the direction of the middle
        // angle. Turned by 180 degrees with a radius of 5, the arc bulges back to within 2 pixels
        // of that centre.
        const double t = (a0 + a1) / 2.0 * 3.14159265358979 / 180;
        stroke(p, arc(140 + 7 * std::cos(t), 50 + 7 * std::sin(t), 5, 5, a0 + 180, a1 + 180, 6), 3, 0xffd0302a);
      }
    // A triangle standing on the disc's widest line forms the drop; y is the disc's centre and the
    // tip lies 2.2 radii above it.
    auto drop = [&](double x, double y, double r) {
      fillPolygon(p, {{x, y - r * 2.2}, {x + r, y}, {x - r, y}}, 0xff9ad0f0);
      ellipse(p, x, y, r, r, 0xff9ad0f0);
      ellipse(p, x - r * 0.35, y - r * 0.2, r * 0.3, r * 0.35, 0xffe8f6ff);
    };
    if (s.sweat) {
      drop(150, 68, 6);
      // Squeezed eyes bring a second, smaller drop on the other side.
      if (s.eyes == EyeKind::Squeeze) drop(56, 60, 4.5);
    }
    if (s.drool) drop(110, 138, 3.5);
    if (s.zz) {
      auto z = [&](double x, double y, double sz) {
        // One path of four points draws the whole letter, its thickness scaling with its size.
        stroke(p, {{x, y}, {x + sz, y}, {x, y + sz}, {x + sz, y + sz}}, sz / 5, 0xff2f7f86);
      };
      z(146, 40, 16);
      z(170, 20, 11);
    }
    if (s.dots) {
      ellipse(p, 152, 50, 3.5, 3.5, 0xffa8b4bc);
      ellipse(p, 162, 38, 4.5, 4.5, 0xffa8b4bc);
      ellipse(p, 175, 24, 6, 6, 0xffa8b4bc);
    }
    // Painted last, so the instrument lies in front of the clothes.
    if (extras.guitar) {
      stroke(p, {{150, 200}, {188, 112}}, 10, 0xff6a3a1e);
      for (int i = 0; i < 4; ++i) stroke(p, {{159.0 - i * 3.5, 180.0 - i * 8}, {167.0 - i * 3.5, 183.0 - i * 8}}, 1.2, 0xffd8c8a0);
      roundRect(p, 180, 98, 14, 22, 4, 0xff4a2a16);
      ellipse(p, 150, 206, 30, 20, 0xffc8802a);
    }
  }
};

}  // namespace

// x0 and y0 give the cell's upper left corner on the sheet.
void paintFace(sv::Picture& sheet, int x0, int y0, const Look& look, Mood mood, const FaceExtras& extras) {
  // A cell of its own lets the outline pass see transparency around this face, whatever the sheet
  // already holds next to it.
  sv::Picture cell(kFace, kFace, true, 0);
  Face f(cell, look, extras);
  const Setting s = settingOf(mood);
  f.backHair();
  f.shoulders();
  f.neck();
  f.head();
  f.beard();
  for (int side : {-1, 1}) {
    const double ex = kCx + side * kEyeDx;
    f.eye(ex, side, s);
    // The brow must follow the eye, because the skin of the lid reaches up to about y 81 and would
    // cut into a low brow.
    f.brow(ex, side, side < 0 ? s.left : s.right);
  }
  f.mouth(s);
  f.frontHair();
  f.accessories();
  f.marks(s);
  // Runs after all the painting, so marks beside the head, such as drops and dots, get their
  // contour too, and overlapping parts get none between them.
  kit::outline(cell, cell.bounds());
  sheet.copyPixels(cell, cell.bounds(), {x0, y0});
}

}  // namespace art::faces

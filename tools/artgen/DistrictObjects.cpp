// Outdoor objects: 64 x 192 cells whose bottom 64 pixels sit on the tile.
// Things wider than a tile are drawn whole on a scratch and cut into cells.
#include <algorithm>
#include <cmath>

#include "artgen/DistrictPaint.h"
#include "platform/core/Log.h"

namespace district {

namespace {

// Cells are 192 high and their bottom 64 rows start at y 128, so the ground line at 172 lies 44
// rows into the tile. The 20 rows below it leave room for shadows, wheels and pools of light;
// moving it shifts only the parts written relative to it, not the many fixed y values in the
// painters.
constexpr int kGround = 172;  // where a standing thing meets the ground

// The glow calls write to the separate night light picture, so the halo and the pool are absent
// from the day picture. Only the hood, pane and post are painted for both.
void lamp(Brush& b) {
  b.shadow(36, kGround + 4, 10, 4);
  const Color iron = rgb(0x3a4452);
  b.rect(28, kGround - 6, 9, 8, iron);  // foot
  b.rect(30, 44, 5, kGround - 44, iron);
  b.vline(31, 44, kGround - 44, shade(iron, 1.5));
  b.polygon({{20, 40}, {44, 40}, {38, 28}, {26, 28}}, iron);  // lantern hood
  b.rect(24, 40, 16, 12, rgb(0xfff0b8));
  b.rect(36, 40, 4, 12, rgb(0xe8d090));
  b.hline(22, 52, 20, iron);
  // The halo spans x 2 to 62 and so fits a 64-pixel cell. Its strength starts at 210 in the middle
  // and fades to nothing at the rim; the opaque glowRect below then replaces it over the pane.
  b.glowEllipse(32, 46, 30, 26, withAlpha(rgb(0xffd27a), 210));
  b.glowRect(24, 40, 16, 12, rgb(0xfff4c8));
  b.glowEllipse(32, kGround + 2, 32, 16, withAlpha(rgb(0xffc868), 150));  // pool of light on the pavement
}

// The seed is passed through to foliage(), so a given seed gives the same crown on every run and
// other seeds shuffle the clumps.
void tree(Brush& b, int seed) {
  b.shadow(38, kGround + 2, 24, 8);
  const Color bark = rgb(0x6a4a30);
  b.polygon({{26, kGround + 2}, {38, kGround + 2}, {36, 100}, {28, 100}}, bark);
  // The height of kGround - 98 from a start at y 100 ends the shaded strip at kGround + 2, level
  // with the foot of the trunk polygon.
  b.rect(33, 100, 4, kGround - 98, shade(bark, 0.75));
  // Drawn last so that the crown covers the top of the trunk: a radius of 29 around y 74 reaches
  // down to about 103, while the trunk starts at 100.
  foliage(b, 32, 74, 29, rgb(0x4e9a3e), seed);
}

// Builds the tree from four triangles, each wider and lower than the one before. The trunk is
// painted first and runs from 150 to 174, so only about ten rows show below the lowest tier.
void pine(Brush& b) {
  b.shadow(38, kGround + 2, 18, 7);
  b.rect(28, 150, 8, kGround - 148, rgb(0x5a3e28));
  const Color g = rgb(0x2e6a3a);
  for (int k = 0; k < 4; ++k) {
    // The tiers start at y 14, 46, 78 and 110 and are 54 high, so each overlaps the one above by
    // 22 rows and is painted over it. The half width grows from 12 to 27, which keeps the widest
    // tier between x 5 and 59.
    const double top = 14 + k * 32, bottom = top + 54, half = 12 + k * 5;
    // The full triangle in the dark tone is left showing as a thin rim by the slightly smaller one
    // on top. The third polygon then lightens just the left half.
    b.polygon({{32, top}, {32 + half, bottom}, {32 - half, bottom}}, darkest(g));
    b.polygon({{32, top + 2}, {31 + half, bottom - 1}, {33 - half, bottom - 1}}, shade(g, 0.85));
    b.polygon({{32, top + 2}, {32, bottom - 1}, {33 - half, bottom - 1}}, shade(g, 1.1));
  }
}

// A radius of 21 around y 152 puts the bottom of the leaves at about the ground line, so no stem
// is needed.
void bush(Brush& b, int seed) {
  b.shadow(36, kGround, 22, 7);
  foliage(b, 32, 152, 21, rgb(0x5a9a40), seed);
}

void planter(Brush& b, bool rustic) {
  b.shadow(36, kGround + 2, 24, 6);
  const Color box = rustic ? rgb(0x9a7a58) : rgb(0xb8a890);
  b.block(10, 146, 44, 28, box, 5);
  // Seven flowers stand 5.6 pixels apart from x 15 to 48.6. Every second one is 3 pixels higher,
  // and the four petal colours repeat from the fifth flower on.
  for (int i = 0; i < 7; ++i) {
    static const Color petals[] = {rgb(0xe8506a), rgb(0xf6c544), rgb(0xf4f0e0), rgb(0xb06ad8)};
    b.ellipse(15 + i * 5.6, 144, 4, 4, rgb(0x4a8a3a));
    b.ellipse(15 + i * 5.6, 140 - (i % 2) * 3, 3, 3, petals[i % 4]);
  }
}

void litterbin(Brush& b) {
  b.shadow(36, kGround + 2, 14, 5);
  const Color c = rgb(0x3a7a5a);
  // The top band is 0 here because the two ellipses that follow draw the rim and the dark opening
  // over the upper edge.
  b.block(22, 138, 20, 36, c, 0);
  b.ellipse(32, 138, 11, 4, shade(c, 1.2));
  b.ellipse(32, 138, 8, 2.5, rgb(0x1e2a22));
  for (int x = 25; x < 38; x += 4) b.vline(x, 144, 26, shade(c, 0.85));
}

void forage(Brush& b, int seed) {
  // A low berry bush with mushrooms at its foot.
  b.shadow(34, kGround, 20, 6);
  foliage(b, 30, 156, 16, rgb(0x4a8a3a), seed);
  // The second argument of hash01 separates the draws: 1 gives the x offset and 2 the y offset.
  // Using the same number for both would line the berries up on a diagonal.
  for (int k = 0; k < 6; ++k) b.ellipse(22 + hash01(k, 1, seed) * 18, 148 + hash01(k, 2, seed) * 14, 2.2, 2.2, rgb(0x6a2a8a));
  for (int k = 0; k < 3; ++k) {
    // The mushrooms stand at x 38, 45 and 52, with the middle one 3 pixels higher. The casts below
    // are there because rect and px work on whole pixels while ellipse takes fractions.
    const double x = 38 + k * 7, y = 170 - (k % 2) * 3;
    b.rect(static_cast<int>(x) - 1, static_cast<int>(y) - 4, 3, 6, rgb(0xf0e8d8));
    b.ellipse(x, y - 5, 4.5, 3, rgb(0xc8502a));
    b.px(static_cast<int>(x) - 1, static_cast<int>(y) - 6, rgb(0xf4efe4));
  }
}

void leaves(Brush& b, int seed) {
  // Lies flat on the ground, so no shadow and no outline.
  static const Color tones[] = {rgb(0xd8882a), rgb(0xc0502a), rgb(0xe8b840), rgb(0x9a6a2a)};
  // With hash01 values from 0 to 1 the leaves fall between x 6 and 58 and y 134 and 186, inside
  // the 64 rows that lie on the tile. The tones go round in turn, so they stay evenly mixed
  // whatever the seed.
  for (int k = 0; k < 26; ++k) {
    const double x = 6 + hash01(k, 1, seed) * 52, y = 134 + hash01(k, 2, seed) * 52;
    const Color c = tones[k % 4];
    b.ellipse(x, y, 3.2, 2, c);
    b.px(static_cast<int>(x) - 1, static_cast<int>(y) - 1, shade(c, 1.25));
  }
}

// Paints from the inside out: ash, two crossed logs, then the stones, so that the ring lies over
// whatever it meets. paintObject returns straight after this call, so it gets no outline.
void campfireSpot(Brush& b) {
  b.ellipse(32, kGround - 8, 22, 10, rgb(0x4a4038));
  b.ellipse(32, kGround - 8, 14, 6, rgb(0x6a625a));
  b.polygon({{16, kGround - 14}, {46, kGround - 4}, {44, kGround}, {14, kGround - 10}}, rgb(0x7a5434));
  b.polygon({{18, kGround - 2}, {48, kGround - 12}, {50, kGround - 8}, {20, kGround + 2}}, rgb(0x8a603a));
  for (int k = 0; k < 9; ++k) {
    // Nine stones are spaced 40 degrees apart. The sine is scaled by 12 and the cosine by 24,
    // which flattens the circle into a ring seen at a slant; stone 0 sits at x 56, y 164.
    const double t = k * 6.2832 / 9;
    const double x = 32 + std::cos(t) * 24, y = kGround - 8 + std::sin(t) * 12;
    b.ellipse(x, y, 4.5, 3.5, rgb(0x8a8680));
    b.ellipse(x - 1, y - 1, 2, 1.5, rgb(0xb8b4ac));
  }
}

// The last return serves any kind not listed above it. Of the kinds isVehicle() accepts, that is
// only "luxcar", so a new vehicle kind gets the dark paint until it has a line here.
Color vehicleColor(const std::string& kind) {
  if (kind == "scooter") return rgb(art::kScooterPaint);
  if (kind == "smallcar") return rgb(0xf2c230);
  if (kind == "sedan") return rgb(0x2e6ab0);
  if (kind == "taxi") return rgb(0xf0a818);
  return rgb(0x34343e);
}

// A car seen from its side and a little from above; the head points right
// unless `left`.
void carSide(Brush& b, const std::string& kind, bool left) {
  // The car is laid out from the brush width, so the brush must span the whole vehicle and not one
  // cell. At a width of 192 a smallcar runs from x 22 to 170, a sedan from 12 to 180 and the other
  // kinds from 6 to 186.
  const int W = b.w();
  const Color body = vehicleColor(kind);
  const int margin = kind == "smallcar" ? 22 : (kind == "sedan" ? 12 : 6);
  const double x0 = margin, x1 = W - margin, len = x1 - x0;
  // Positions along the car are fractions, so one set of shapes serves both directions. For a
  // sedan on a 192-wide brush, X(0.2) is 45.6 facing right and 146.4 facing left.
  auto X = [&](double t) { return left ? x1 - t * len : x0 + t * len; };  // t from tail to head
  b.shadow(W / 2.0 + 4, kGround + 4, len / 2 + 4, 8);
  // The roof line lies at 138 - roofH, so it is at y 114 for a luxcar and at 108 for the rest. The
  // glass and the taxi sign are placed from the same value and follow it.
  const double roofH = kind == "luxcar" ? 24 : 30;
  // Lower body, then the cabin with its glass.
  b.polygon({{X(0), 140}, {X(0.02), 174}, {X(0.98), 174}, {X(1), 146}, {X(0.8), 138}}, body);
  b.polygon({{X(0.2), 138}, {X(0.28), 138 - roofH}, {X(0.66), 138 - roofH}, {X(0.8), 138}}, shade(body, 0.9));
  // The panes start 3 rows below the roof line and end 2 rows above the body. The stretch from
  // 0.45 to 0.49 between the two is left as the door pillar.
  b.polygon({{X(0.25), 136}, {X(0.31), 141 - roofH}, {X(0.45), 141 - roofH}, {X(0.45), 136}}, rgb(0x8cbcd0));
  b.polygon({{X(0.49), 136}, {X(0.49), 141 - roofH}, {X(0.64), 141 - roofH}, {X(0.75), 136}}, rgb(0x7aaac0));
  b.polygon({{X(0.03), 142}, {X(0.97), 148}, {X(0.97), 152}, {X(0.03), 146}}, shade(body, 1.25));  // light on the flank
  // rect wants its left edge and a positive width, but X() runs backwards when the car faces left.
  // Taking the smaller of the two ends gives the left edge in both directions.
  b.rect(static_cast<int>(std::min(X(0.02), X(0.98))), 166, static_cast<int>(len * 0.96), 6, shade(body, 0.7));
  if (kind == "luxcar") b.polygon({{X(0.02), 158}, {X(0.98), 158}, {X(0.98), 160}, {X(0.02), 160}}, rgb(0xd8dce0));
  // The wheels come after the body because their upper halves overlap it. They are centred on its
  // lower edge at y 174 and reach 11 pixels below.
  for (double t : {0.18, 0.82}) {
    b.ellipse(X(t), 174, 11, 11, rgb(0x22242a));
    b.ellipse(X(t), 174, 5, 5, rgb(0xb0b4ba));
  }
  if (kind == "taxi") {  // the roof sign and the chequered band
    // The sign is 7 high and starts at 131 - roofH, so it rests exactly on the roof line at 138 -
    // roofH.
    b.rect(static_cast<int>(std::min(X(0.4), X(0.54))), static_cast<int>(131 - roofH), static_cast<int>(len * 0.14), 7,
           rgb(0xfaf4dc));
    // Ten dashes start every 8 percent of the length and are 4 percent long. Alternating between y
    // 154 and 157 makes two rows with offset gaps, hence the chequers.
    for (int c = 0; c < 10; ++c)
      b.rect(static_cast<int>(std::min(X(0.1 + c * 0.08), X(0.14 + c * 0.08))), 154 + (c % 2) * 3,
             static_cast<int>(len * 0.04), 3, rgb(0x22242a));
  }
  b.ellipse(X(0.985), 150, 3, 3, rgb(0xfff4c8));  // headlight
  b.ellipse(X(0.015), 150, 2.5, 3, rgb(0xd02a2a));
}

// A car seen from behind (north) or from the front (south), long up the screen.
void carEnd(Brush& b, const std::string& kind, bool north) {
  // Everything is placed from the half width and the top edge, centred on x 32. A smallcar covers
  // x 9 to 55 and starts at y 92; the largest size covers 5 to 59 and starts at 78.
  const Color body = vehicleColor(kind);
  const double hw = kind == "smallcar" ? 23 : (kind == "sedan" ? 25 : 27);
  const double top = kind == "smallcar" ? 92 : (kind == "sedan" ? 84 : 78);
  b.shadow(36, kGround + 2, hw + 4, 8);
  // The wheels must be painted before the body, which then hides all but one pixel column of each.
  // For a smallcar the left wheels start at x 8 and the body at 9.
  for (double wy : {top + 16, kGround - 16.0})  // wheels peeping out at the sides
    for (double wx : {32 - hw - 1, 32 + hw - 3}) b.rect(static_cast<int>(wx), static_cast<int>(wy), 4, 12, rgb(0x22242a));
  b.polygon({{32 - hw, top + 10}, {32 - hw + 4, top}, {32 + hw - 4, top}, {32 + hw, top + 10}, {32 + hw, kGround},
             {32 - hw, kGround}},
            body);
  // The shaded strip covers the right 45 percent of the half width. Both values are cut to whole
  // pixels, so it ends just inside the body: for a sedan it covers x 45 to 56, where the body ends
  // at 57.
  b.rect(static_cast<int>(32 + hw * 0.55), static_cast<int>(top + 8), static_cast<int>(hw * 0.45), static_cast<int>(kGround - top - 8),
         shade(body, 0.8));
  // Roof between two glass panes; the pane towards the viewer is larger.
  const double L = kGround - top;
  // The panes are placed as fractions of the car's length. A sedan is 88 long from y 84, so going
  // north they start at about 96 and 133; going south both sit a little higher. The roof panel
  // fills what lies between them.
  const double glassA = top + L * (north ? 0.14 : 0.12), glassB = top + L * (north ? 0.56 : 0.5);
  const int gx = static_cast<int>(32 - hw + 5), gw = static_cast<int>(hw * 2 - 10);
  b.rect(gx, static_cast<int>(glassA), gw, static_cast<int>(L * 0.1), rgb(0x7aaac0));
  b.rect(gx, static_cast<int>(glassA + L * 0.1), gw, static_cast<int>(glassB - glassA - L * 0.1), shade(body, 1.12));
  b.rect(gx - 1, static_cast<int>(glassB), gw + 2, static_cast<int>(L * 0.18), rgb(0x8cbcd0));
  // The colour is a partly transparent white, which px blends over the glass, so the left half of
  // the pane looks lighter without losing its tint.
  b.hline(gx, static_cast<int>(glassB) + 2, gw / 2, 0x70ffffff);
  b.rect(static_cast<int>(32 - hw), kGround - 14, static_cast<int>(hw * 2), 6, shade(body, 0.65));
  // Red lamps mark the rear, seen when the car drives north; pale ones mark the front. Whatever is
  // not north counts as the front.
  const Color lampCol = north ? rgb(0xd02a2a) : rgb(0xfff4c8);
  b.rect(static_cast<int>(32 - hw + 2), kGround - 22, 8, 5, lampCol);
  b.rect(static_cast<int>(32 + hw - 10), kGround - 22, 8, 5, lampCol);
  b.rect(24, kGround - 21, 16, 5, rgb(0xe8e8e0));  // number plate
  // The sign starts at 0.14 of the length below glassA while the upper pane is only 0.1 high, so
  // it stands on the roof panel and clear of the glass.
  if (kind == "taxi") b.rect(26, static_cast<int>(glassA + L * 0.14), 12, 6, rgb(0xfaf4dc));  // roof sign
}

// Holds two pictures. For "n" and "s" it uses fixed positions for one 64-pixel cell; otherwise it
// scales to the brush width like carSide. In that second picture only "w" faces left, so any other
// direction is drawn facing right.
void scooter(Brush& b, const std::string& dir) {
  const Color body = vehicleColor("scooter");
  if (dir == "n" || dir == "s") {
    b.shadow(35, kGround + 2, 10, 5);
    b.ellipse(32, kGround - 4, 5, 8, rgb(0x22242a));
    b.block(25, 124, 14, 44, body, 4);
    b.rect(27, 130, 10, 18, rgb(0x2a2a2a));  // seat
    // Going north the handlebar is at the far end, at y 116, with a red light; going south it is
    // at the near end, at y 150, with a pale one.
    b.rect(18, dir == "n" ? 116 : 150, 28, 4, rgb(0x3a3a3a));  // handlebar
    b.ellipse(32, dir == "n" ? 118 : 158, 3, 3, dir == "n" ? rgb(0xd02a2a) : rgb(0xfff4c8));
    return;
  }
  const bool left = dir == "w";
  const int W = b.w();
  // Same idea as in carSide, with a fixed margin of 20 at both ends. On a brush 128 wide, t runs
  // from x 20 to 108, or back from 108 to 20 when facing left.
  auto X = [&](double t) { return left ? W - 20 - t * (W - 40) : 20 + t * (W - 40); };
  b.shadow(W / 2.0 + 4, kGround + 3, (W - 40) / 2.0 + 6, 6);
  for (double t : {0.08, 0.92}) {
    b.ellipse(X(t), kGround - 6, 10, 10, rgb(0x22242a));
    b.ellipse(X(t), kGround - 6, 4, 4, rgb(0xb0b4ba));
  }
  b.polygon({{X(0), 150}, {X(0.55), 152}, {X(0.7), kGround - 8}, {X(0.05), kGround - 8}}, body);
  b.polygon({{X(0.05), 142}, {X(0.5), 142}, {X(0.5), 150}, {X(0.05), 150}}, rgb(0x2a2a2a));
  b.polygon({{X(0.78), 110}, {X(0.86), 110}, {X(0.98), kGround - 8}, {X(0.86), kGround - 8}}, body);
  b.polygon({{X(0.7), 108}, {X(0.95), 108}, {X(0.95), 112}, {X(0.7), 112}}, rgb(0x3a3a3a));
  b.ellipse(X(0.93), 124, 3, 3, rgb(0xfff4c8));
}

void bench(Brush& b, bool rustic) {
  const Color wood = rustic ? rgb(0xa08060) : rgb(0xb8743c), iron = rgb(0x3a4452);
  const int W = b.w();
  b.shadow(W / 2.0 + 4, kGround + 2, W / 2.0 - 4, 7);
  // The legs are 6 wide, so W - 18 leaves the same 12 pixels on the right as on the left, and W /
  // 2 - 3 centres the middle one. The seat is painted later and covers their tops.
  for (int x : {12, W / 2 - 3, W - 18}) b.rect(x, 150, 6, kGround - 148, iron);
  for (int k = 0; k < 3; ++k) b.block(6, 122 + k * 8, W - 12, 6, wood, 0);  // back
  b.block(4, 148, W - 8, 10, wood, 3);  // seat
}

void busStop(Brush& b) {
  const int W = b.w();
  // The glass is only partly opaque, so the shadow painted before it shows through the back panel.
  // Steel and poster are solid and go on top.
  const Color steel = rgb(0x8a96a4), glass = withAlpha(rgb(0xbcdce8), 150);
  b.shadow(W / 2.0 + 6, kGround + 2, W / 2.0 - 6, 8);
  b.rect(10, 64, W - 20, kGround - 64, glass);  // back panel
  b.frame(10, 64, W - 20, kGround - 64, darkest(steel));
  b.rect(12, 92, 40, 56, rgb(0xf0c040));  // timetable poster
  b.text("BUS", 32, 100, 2, rgb(0x1e2a3a));
  for (int k = 0; k < 5; ++k) b.hline(16, 118 + k * 5, 32, rgb(0x8a6a2a));
  // An opaque light replaces the darkened day pixel in nightOf(), so by night the poster becomes
  // one evenly lit panel.
  b.glowRect(12, 92, 40, 56, rgb(0xffe8a0));
  for (int x : {8, W - 14}) b.block(x, 54, 6, kGround - 52, steel, 0);
  b.block(2, 48, W - 4, 10, rgb(0x2e6a8a), 3);  // roof
  b.block(20, 148, W - 40, 8, rgb(0xb8743c), 2);  // seat
  b.glowRect(4, 58, W - 8, 3, rgb(0xfff4c8));
}

void noticeBoard(Brush& b, bool rustic) {
  const int W = b.w();
  const Color wood = rustic ? rgb(0x8a6a4a) : rgb(0x7a5434);
  b.shadow(W / 2.0 + 4, kGround + 2, W / 2.0 - 8, 6);
  for (int x : {12, W - 18}) b.block(x, 90, 6, kGround - 88, wood, 0);
  b.block(6, 84, W - 12, 70, wood, 0);
  b.rect(10, 90, W - 20, 58, rgb(0xc8a070));  // cork
  // The grain has to be applied before the papers go up, as it changes every painted pixel in its
  // area and would speckle them too.
  b.grain(10, 90, W - 20, 58, 0.2, 33);
  static const Color papers[] = {rgb(0xf4efe4), rgb(0xf6e08a), rgb(0xbfe0f0), rgb(0xf4c8c8)};
  for (int k = 0; k < 8; ++k) {
    // Papers are laid out four to a row on a grid of 26 pixels and nudged by up to 6 across and 4
    // down. At 18 by 20 they still cannot touch, since 18 + 6 and 20 + 4 are both below 26. The
    // fixed seed 9 gives the same board on every run.
    const int x = 14 + (k % 4) * 26 + static_cast<int>(hash01(k, 1, 9) * 6), y = 94 + (k / 4) * 26 + static_cast<int>(hash01(k, 2, 9) * 4);
    b.rect(x, y, 18, 20, papers[k % 4]);
    for (int l = 0; l < 3; ++l) b.hline(x + 3, y + 5 + l * 4, 12, rgb(0x8a8a90));
    b.px(x + 9, y + 1, rgb(0xd02a2a));
  }
  b.polygon({{2, 86}, {W / 2.0, 70}, {W - 2.0, 86}}, shade(wood, 0.8));
  b.glowEllipse(W / 2.0, 120, W / 2.0, 40, withAlpha(rgb(0xffd27a), 70));
}

void soupKitchen(Brush& b) {
  const int W = b.w();
  b.shadow(W / 2.0 + 6, kGround + 2, W / 2.0 - 8, 8);
  // The poles start at y 80, inside the awning's rows 66 to 84, and the table is painted later
  // too, so both hide the ends and joins of the poles.
  for (int x : {8, W - 14, W / 2 - 3}) b.block(x, 80, 6, kGround - 78, rgb(0x8a96a4), 0);
  awning(b, 2, 66, W - 4, 18, rgb(0x2f7f86), rgb(0xf4efe4));
  b.block(10, 136, W - 20, 36, rgb(0xe8e0d0), 4);  // table with its cloth
  b.rect(10, 154, W - 20, 16, rgb(0x2f7f86));
  for (int k = 0; k < 3; ++k) {  // pots with steam
    // The pots stand at x 36, 96 and 156, fixed positions that are symmetric only on a brush 192
    // wide.
    const double x = 36 + k * 60;
    b.block(static_cast<int>(x) - 14, 116, 28, 22, rgb(0x9aa4ae), 3);
    b.ellipse(x, 116, 14, 4, rgb(0x6a747e));
    b.ellipse(x, 116, 11, 3, rgb(0xc88a3a));
    // Three faint puffs climb 6 pixels at a time and drift 4 to the right, from y 104 to 92. Being
    // translucent, they let the awning and poles show through.
    for (int s = 0; s < 3; ++s) b.ellipse(x - 4 + s * 4, 104 - s * 6, 4, 4, 0x60ffffff);
  }
  b.text("SOUP", W / 2, 158, 2, rgb(0xf4efe4));
  b.glowEllipse(W / 2.0, 130, W / 2.0, 30, withAlpha(rgb(0xffc868), 110));
}

// One row describes one variety of stall: a1 and a2 are the alternating stripes of the awning and
// goods picks a case of the switch in stall().
struct StallLook {
  Color a1, a2;
  int goods;  // 0 fruit, 1 bread, 2 fish, 3 flowers, 4 hot food
};

void stall(Brush& b, int gid, bool rustic) {
  static const StallLook looks[] = {{rgb(0xe03c2c), rgb(0xf4efe4), 0}, {rgb(0x2a8a4a), rgb(0xf4efe4), 3},
                                    {rgb(0x2e6ab0), rgb(0xf4efe4), 2}, {rgb(0xe8a030), rgb(0xfff4dc), 1},
                                    {rgb(0x8a3ab0), rgb(0xf4efe4), 4}, {rgb(0x38a8a8), rgb(0xf4efe4), 0}};
  // The gid chooses the variety and must be 1137 or above, as a negative difference would leave a
  // negative remainder. 1137 picks row 0, 1142 row 5 and 1143 row 0 again.
  const StallLook& s = looks[(gid - 1137) % 6];
  const Color wood = rustic ? rgb(0xa08868) : rgb(0xb8743c);
  b.shadow(36, kGround + 2, 26, 7);
  for (int x : {6, 52}) b.block(x, 86, 5, kGround - 84, shade(wood, 0.8), 0);
  awning(b, 2, 76, 60, 16, s.a1, s.a2);
  b.block(4, 140, 56, 32, wood, 5);
  for (int k = 0; k < 6; ++k) {
    const double x = 10 + k * 9, y = 136;
    switch (s.goods) {
      case 0: b.ellipse(x, y, 4.5, 4.5, k % 2 ? rgb(0xf0a030) : rgb(0xd83a2a)); break;
      case 1: b.ellipse(x, y, 5, 3.5, rgb(0xd09a50)); break;
      case 2: b.ellipse(x, y, 5, 2.5, rgb(0xa8b8c8)); break;
      case 3: b.ellipse(x, y - 2, 4, 4, k % 2 ? rgb(0xe8506a) : rgb(0xf6e060)); break;
      default: b.ellipse(x, y, 4, 3, rgb(0x9a5a2a)); b.ellipse(x, y - 8, 3, 3, 0x50ffffff); break;
    }
  }
  b.glowEllipse(32, 100, 10, 8, withAlpha(rgb(0xffd27a), 230));  // a lantern under the awning
  b.ellipse(32, 100, 4, 4, rgb(0xf0d8a0));
  // glowEllipse keeps the stronger light at each pixel, so this small bright spot wins only close
  // to the middle and the wider halo of strength 230 takes over around it.
  b.glowEllipse(32, 100, 5, 5, rgb(0xfff4c8));
}

void museum(Brush& b) {
  const int W = b.w();
  const Color stone = rgb(0xe8e2d4);
  b.rect(0, 60, W, kGround - 60, rgb(0xd8d0c0));
  b.polygon({{0, 60}, {W / 2.0, 24}, {static_cast<double>(W), 60}}, stone);
  b.polygon({{10, 56}, {W / 2.0, 32}, {W - 10.0, 56}}, shade(stone, 0.88));
  b.rect(0, 60, W, 10, shade(stone, 1.05));
  b.text("MUSEUM", W / 2, 62, 1, rgb(0x5a5a5a));
  for (int k = 0; k < 5; ++k) {
    // Columns stand at x 6, 32, 58, 84 and 110, and the last ends at 120, which suits a brush 128
    // wide. They are kGround - 86 high from y 72 and so end at 158, where the steps begin.
    const int x = 6 + k * 26;
    b.rect(x, 72, 10, kGround - 86, stone);
    b.rect(x + 7, 72, 3, kGround - 86, shade(stone, 0.8));
    b.frame(x, 72, 10, kGround - 86, darkest(shade(stone, 0.8)));
  }
  // On a 128-wide brush the doorway covers x 48 to 80 and is painted over the lower part of the
  // middle column, so it has to come after the loop.
  b.rect(W / 2 - 16, 104, 32, kGround - 118, rgb(0x5a3a26));
  b.glowRect(W / 2 - 14, 106, 28, kGround - 122, rgb(0xffc060));
  // Three steps of 5 rows each start at y 158, 163 and 168. Each is 6 percent darker than the one
  // above it.
  for (int k = 0; k < 3; ++k) b.block(0, kGround - 14 + k * 5, W, 5, shade(stone, 1.0 - k * 0.06), 0);
}

void ferry(Brush& b) {
  // Bow to the left, moored along the quay.
  const int W = b.w();
  const Color hull = rgb(0x2e5a8a);
  b.polygon({{4, 130}, {W - 4.0, 124}, {W - 8.0, 172}, {24, 172}}, hull);
  b.polygon({{4, 130}, {W - 4.0, 124}, {W - 4.0, 132}, {8, 138}}, rgb(0xf4efe4));
  b.block(44, 88, 64, 38, rgb(0xf4efe4), 4);  // cabin
  b.block(54, 70, 36, 20, rgb(0xe8e2d4), 3);  // bridge
  for (int k = 0; k < 5; ++k) {
    b.rect(50 + k * 11, 98, 7, 10, rgb(0x7aaac0));
    b.glowRect(50 + k * 11, 98, 7, 10, rgb(0xffd27a));
  }
  b.rect(60, 74, 24, 8, rgb(0x7aaac0));
  b.block(98, 52, 10, 24, rgb(0xe03c2c), 2);  // funnel
  for (int k = 0; k < 6; ++k) b.ellipse(30 + k * 16, 150, 3, 3, rgb(0xd8e4f0));  // portholes
  // Starts at x 24 and is W - 32 wide, so it ends at W - 8 and matches the two lower corners of
  // the hull polygon.
  b.rect(24, 166, W - 32, 6, shade(hull, 0.7));
}

void bollard(Brush& b) {
  b.shadow(36, kGround + 2, 12, 5);
  const Color iron = rgb(0x3a3e46);
  b.block(24, 146, 16, 26, iron, 0);
  b.ellipse(32, 146, 11, 5, shade(iron, 1.3));
  b.ellipse(32, 145, 8, 3, shade(iron, 1.6));
}

void crates(Brush& b, int seed) {
  b.shadow(38, kGround + 2, 24, 7);
  const Color wood = rgb(0xb8843c);
  b.block(6, 136, 30, 36, wood, 5);
  b.block(30, 142, 28, 30, shade(wood, 0.9), 5);
  b.block(14, 104, 30, 32, shade(wood, 1.05), 5);
  for (int k = 0; k < 3; ++k) {
    // These corners repeat the three blocks painted above, so moving a crate means changing both
    // places. The seed only shifts the slat by 0, 1 or 2 rows.
    const int x = k == 0 ? 6 : k == 1 ? 30 : 14, y = k == 0 ? 136 : k == 1 ? 142 : 104;
    b.hline(x + 2, y + 12 + seed % 3, 26, shade(wood, 0.7));
  }
}

void barrel(Brush& b) {
  b.shadow(36, kGround + 2, 13, 5);
  const Color c = rgb(0x2e6a9a);
  b.block(21, 134, 22, 38, c, 0);
  b.ellipse(32, 134, 11, 4, shade(c, 1.3));
  b.hline(21, 146, 22, shade(c, 0.7));
  b.hline(21, 160, 22, shade(c, 0.7));
}

void container(Brush& b, int gid) {
  static const Color colours[] = {rgb(0xc0502a), rgb(0x2e7a9a), rgb(0x3a8a4a), rgb(0xd8a22a)};
  // Neighbouring gids get different paint and the colours repeat after four. Both container names
  // lead here, so the gid is all that tells them apart.
  const Color c = colours[gid % 4];
  b.shadow(40, kGround + 4, 30, 8);
  b.block(2, 92, 60, 80, c, 8);
  for (int x = 8; x < 60; x += 8) b.vline(x, 102, 66, shade(c, 0.78));  // ribs
  b.rect(28, 104, 2, 62, shade(c, 0.6));
  b.rect(34, 104, 2, 62, shade(c, 0.6));
}

void boat(Brush& b) {
  // A small fishing boat lying on the water, bow to the left.
  const int W = b.w();
  const Color hull = rgb(0xe8e2d4);
  b.polygon({{2, 150}, {W - 6.0, 146}, {W - 10.0, 176}, {20, 176}}, rgb(0x2e5a8a));
  b.polygon({{2, 150}, {W - 6.0, 146}, {W - 6.0, 154}, {6, 158}}, hull);
  b.block(60, 118, 34, 30, rgb(0xf4efe4), 3);
  b.rect(66, 124, 8, 8, rgb(0x7aaac0));
  b.rect(80, 124, 8, 8, rgb(0x7aaac0));
  // One strip of light from x 66 to 88 covers both windows and the 6 pixels of wall between them.
  b.glowRect(66, 124, 22, 8, rgb(0xffd27a));
  b.rect(40, 70, 3, 78, rgb(0x6a4a30));  // mast
  b.polygon({{43, 74}, {58, 112}, {43, 112}}, rgb(0xe03c2c));
}

void buoy(Brush& b) {
  // Uses one flat dark ellipse in place of shadow(), which would shift the shade to the lower
  // right as for something standing on land.
  b.ellipse(32, kGround, 14, 5, 0x40000000);
  b.polygon({{22, kGround}, {42, kGround}, {36, 136}, {28, 136}}, rgb(0xe03c2c));
  b.rect(24, 150, 16, 6, rgb(0xf4efe4));
  b.rect(30, 120, 4, 16, rgb(0x3a3e46));
  b.ellipse(32, 118, 5, 5, rgb(0xf6c544));
  b.glowEllipse(32, 118, 10, 10, rgb(0xffd27a));
}

void fountain(Brush& b) {
  const int W = b.w();
  const Color stone = rgb(0xd8d0c0);
  b.shadow(W / 2.0 + 6, kGround + 2, W / 2.0 - 4, 10);
  b.ellipse(W / 2.0, 150, W / 2.0 - 4, 22, darkest(stone));
  b.ellipse(W / 2.0, 149, W / 2.0 - 6, 20, stone);
  b.ellipse(W / 2.0, 147, W / 2.0 - 14, 14, rgb(0x4aa8c8));
  b.ellipse(W / 2.0 - 10, 144, 10, 4, rgb(0x8ad0e8));
  // Painted after the water so that the pillar stands in the basin, and before the upper bowl,
  // which covers its top.
  b.rect(W / 2 - 5, 100, 10, 46, stone);
  b.ellipse(W / 2.0, 100, 16, 6, stone);
  for (int k = 0; k < 5; ++k) b.ellipse(W / 2.0 - 12 + k * 6, 92 - (k % 2) * 6, 2.5, 5, rgb(0xbfe8f4));
  // Has the same centre and radii as the water ellipse, so the night light stays on the water.
  b.glowEllipse(W / 2.0, 147, W / 2.0 - 14, 14, withAlpha(rgb(0x8ad0ff), 120));
}

void gravestone(Brush& b, int gid) {
  b.shadow(36, kGround + 2, 14, 5);
  // The remainder gives three tones of stone, with factors 0.90, 0.98 and 1.06.
  const Color stone = shade(rgb(0x9a9a92), 0.9 + (gid % 3) * 0.08);
  b.rect(20, 128, 24, 44, stone);
  b.ellipse(32, 128, 12, 10, stone);
  b.rect(38, 124, 6, 48, shade(stone, 0.8));
  b.hline(26, 140, 12, shade(stone, 0.6));
  b.hline(26, 146, 12, shade(stone, 0.6));
  b.ellipse(24, kGround - 2, 6, 3, rgb(0x4a8a3a));
}

void parasol(Brush& b) {
  b.shadow(40, kGround + 2, 26, 8);
  b.rect(31, 70, 3, kGround - 70, rgb(0xf4efe4));
  for (int k = 0; k < 6; ++k) {
    // Six wedges cover the half turn from 180 to 360 degrees, sharing the tip at (32, 56). The
    // sine is negative there and the two minus signs cancel, so the rim rises from y 76 at the
    // sides to 68 in the middle. The first wedge runs from (2, 76) to about (6, 72).
    const double a0 = 3.1416 + k * 3.1416 / 6, a1 = a0 + 3.1416 / 6;
    b.polygon({{32, 56}, {32 + std::cos(a0) * 30, 76 - std::sin(a0) * -8}, {32 + std::cos(a1) * 30, 76 - std::sin(a1) * -8}},
              k % 2 ? rgb(0xf4efe4) : rgb(0xe8506a));
  }
}

void picnic(Brush& b) {
  const int W = b.w();
  const Color wood = rgb(0xa87a4a);
  b.shadow(W / 2.0 + 6, kGround + 2, W / 2.0 - 8, 9);
  b.block(8, 132, W - 16, 12, wood, 3);
  b.block(12, 156, W - 24, 7, shade(wood, 0.9), 2);
  for (int x : {16, W - 22}) b.rect(x, 144, 6, 28, shade(wood, 0.75));
}

void statue(Brush& b) {
  b.shadow(38, kGround + 2, 20, 6);
  const Color stone = rgb(0xd8d0c0), bronze = rgb(0x5a8a7a);
  b.block(14, 140, 36, 32, stone, 5);
  b.rect(26, 84, 12, 56, bronze);
  b.ellipse(32, 76, 8, 9, bronze);
  b.polygon({{38, 92}, {52, 70}, {54, 74}, {40, 100}}, bronze);  // a raised arm
  b.rect(35, 84, 3, 56, shade(bronze, 0.75));
}

void rock(Brush& b, int seed) {
  b.shadow(38, kGround + 2, 24, 7);
  const Color c = rgb(0x8a8478);
  b.polygon({{8, kGround}, {14, 138}, {30, 124}, {48, 130}, {58, kGround}}, c);
  b.polygon({{14, 138}, {30, 124}, {34, 140}, {18, 150}}, shade(c, 1.25));
  // Only the moss depends on the seed; the shape of the rock is fixed.
  for (int k = 0; k < 5; ++k) b.ellipse(18 + hash01(k, 1, seed) * 30, 150 + hash01(k, 2, seed) * 16, 3, 2, rgb(0x6a9a4a));
}

void logPile(Brush& b) {
  b.shadow(36, kGround + 2, 28, 6);
  const Color bark = rgb(0x6a4a30);
  b.rect(4, 150, 56, 20, bark);
  b.hline(4, 152, 56, shade(bark, 1.3));
  b.ellipse(58, 160, 6, 10, rgb(0xc8a070));
  b.ellipse(58, 160, 3, 6, rgb(0xa07a4a));
}

void tent(Brush& b) {
  b.shadow(40, kGround + 2, 28, 8);
  const Color canvas = rgb(0xe08a2a);
  b.polygon({{4, kGround}, {32, 108}, {60, kGround}}, canvas);
  b.polygon({{32, 108}, {60, kGround}, {46, kGround}}, shade(canvas, 0.78));
  b.polygon({{24, kGround}, {32, 136}, {40, kGround}}, rgb(0x4a2a1a));
  b.glowEllipse(32, 156, 10, 12, rgb(0xffb050));
}

void crane(Brush& b) {
  // A dockside crane: a steel tower with its jib reaching up out of the cell.
  const Color steel = rgb(0xe0a22a);
  b.shadow(40, kGround + 2, 26, 8);
  b.rect(10, 160, 44, 12, rgb(0x5a5a5a));
  b.rect(16, 20, 6, 140, steel);
  b.rect(42, 20, 6, 140, steel);
  // Eight braces, one every 18 rows from y 28 to 154, join the inner sides of the two legs at x 22
  // and 42. Each drops 16 rows on the way across and is 3 thick.
  for (int y = 28; y < 160; y += 18) {
    b.polygon({{22, static_cast<double>(y)}, {42, y + 16.0}, {42, y + 19.0}, {22, y + 3.0}}, shade(steel, 0.8));
  }
  b.rect(6, 8, 54, 12, steel);
  b.rect(40, 20, 16, 14, rgb(0x3a4a5a));  // cab
  b.rect(44, 24, 8, 6, rgb(0x7aaac0));
  b.glowRect(44, 24, 8, 6, rgb(0xffd27a));
  b.vline(12, 20, 70, rgb(0x2a2a2a));  // the cable and its hook
  b.rect(10, 90, 5, 6, rgb(0x2a2a2a));
  b.glowEllipse(8, 10, 6, 6, rgb(0xff5050));
}

// Returns the text between the first and second dot, or up to the end when there is one dot:
// "sedan.e.tail1" and "sedan.e" both give "e". A name without a dot gives an empty string, which
// matches no direction.
std::string dirOf(const std::string& name) {
  const auto a = name.find('.');
  if (a == std::string::npos) return "";
  const auto b = name.find('.', a + 1);
  return name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// Without a dot find() returns npos and substr then yields the whole name, so plain names such as
// "lamp" pass through unchanged.
std::string kindOf(const std::string& name) { return name.substr(0, name.find('.')); }

bool isVehicle(const std::string& kind) {
  return kind == "scooter" || kind == "smallcar" || kind == "sedan" || kind == "luxcar" || kind == "taxi";
}

}  // namespace

// Tells whether a name is one cell of a wider object, and if so which cell from the left, out of
// how many, and under which name the whole is painted. When it returns false the three outputs are
// left as they were, so callers must not read them.
bool multiCellObject(const std::string& name, int& part, int& parts, std::string& whole) {
  struct Row {
    const char* name;
    const char* whole;
    int part, parts;
  };
  // Fixed objects are looked up by their full cell name. The whole names must match the branches
  // in paintWideObject(), or that function only writes a log line.
  static const Row rows[] = {{"busstop1", "busstop", 0, 2},  {"busstop2", "busstop", 1, 2},
                             {"bench1", "bench", 0, 2},      {"bench2", "bench", 1, 2},
                             {"noticeboard1", "noticeboard", 0, 2}, {"noticeboard2", "noticeboard", 1, 2},
                             {"soupkitchen1", "soupkitchen", 0, 3}, {"soupkitchen2", "soupkitchen", 1, 3},
                             {"soupkitchen3", "soupkitchen", 2, 3}, {"museum1", "museum", 0, 2},
                             {"museum2", "museum", 1, 2},     {"ferry1", "ferry", 0, 2},
                             {"ferry2", "ferry", 1, 2},       {"boat1", "boat", 0, 2},
                             {"boat2", "boat", 1, 2},         {"fountain1", "fountain", 0, 2},
                             {"fountain2", "fountain", 1, 2}, {"picnic1", "picnic", 0, 2},
                             {"picnic2", "picnic", 1, 2}};
  for (const Row& r : rows)
    if (name == r.name) {
      whole = r.whole;
      part = r.part;
      parts = r.parts;
      return true;
    }
  // Only vehicles facing east or west are split. Those facing north or south return false here and
  // fit in one cell, where paintObject() draws them.
  const std::string kind = kindOf(name), dir = dirOf(name);
  if (!isVehicle(kind) || (dir != "e" && dir != "w")) return false;
  // East: the tail is left of the head; west: the head is leftmost.
  parts = kind == "scooter" ? 2 : 3;
  // Dropping the tail suffix makes every cell of a vehicle report the same whole, for example
  // "sedan.e".
  whole = kind + "." + dir;
  const bool tail2 = name.ends_with(".tail2"), tail1 = name.ends_with(".tail1"), tail = name.ends_with(".tail");
  // For "sedan.e" the suffixes .tail2, .tail1 and none give parts 0, 1 and 2. A scooter has two
  // cells, so "scooter.e.tail" is part 0 and "scooter.e" part 1. Going west the order is reversed,
  // with the head as part 0.
  if (dir == "e") part = tail2 ? 0 : (tail1 || tail) ? (parts == 3 ? 1 : 0) : parts - 1;
  else part = tail2 ? 2 : (tail1 || tail) ? 1 : 0;
  return true;
}

// Paints a complete wide object across the brush, under the name multiCellObject() returned in
// whole. The gid appears only in the log message. It does not call outline(), unlike
// paintObject(), and an unknown name leaves the brush untouched.
void paintWideObject(Brush& b, const std::string& sheetName, const std::string& whole, int gid) {
  const bool rustic = sheetName == "TOut4";
  const std::string kind = kindOf(whole), dir = dirOf(whole);
  if (kind == "scooter") scooter(b, dir);
  else if (isVehicle(kind)) carSide(b, kind, dir == "w");
  else if (whole == "busstop") busStop(b);
  else if (whole == "bench") bench(b, rustic);
  else if (whole == "noticeboard") noticeBoard(b, rustic);
  else if (whole == "soupkitchen") soupKitchen(b);
  else if (whole == "museum") museum(b);
  else if (whole == "ferry") ferry(b);
  else if (whole == "boat") boat(b);
  else if (whole == "fountain") fountain(b);
  else if (whole == "picnic") picnic(b);
  else sv::log::line("artgen: no picture for wide district object '" + whole + "' (" + std::to_string(gid) + ")");
}

// Paints an object that fits one cell. The gid serves as seed or variety, so the same cell looks
// the same on each run. A car with any direction but "n" is drawn from the front, and leaves and
// campfirespot return early to skip the outline.
void paintObject(Brush& b, const std::string& sheetName, const std::string& name, int gid) {
  const bool rustic = sheetName == "TOut4";
  const std::string kind = kindOf(name), dir = dirOf(name);
  if (name == "lamp") lamp(b);
  else if (name == "tree") tree(b, gid);
  else if (name == "pine") pine(b);
  else if (name == "bush") bush(b, gid);
  else if (name == "planter") planter(b, rustic);
  else if (name == "litterbin") litterbin(b);
  else if (name == "forage") forage(b, gid);
  else if (name == "leaves") return leaves(b, gid);
  else if (name == "campfirespot") return campfireSpot(b);
  else if (name == "stall") stall(b, gid, rustic);
  else if (name == "bollard") bollard(b);
  else if (name == "crates") crates(b, gid);
  else if (name == "barrel") barrel(b);
  else if (name == "container" || name == "container2") container(b, gid);
  else if (name == "buoy") buoy(b);
  else if (name == "gravestone") gravestone(b, gid);
  else if (name == "parasol") parasol(b);
  else if (name == "statue") statue(b);
  else if (name == "rock") rock(b, gid);
  else if (name == "log") logPile(b);
  else if (name == "tent") tent(b);
  else if (name == "crane") crane(b);
  else if (kind == "scooter") scooter(b, dir);
  else if (isVehicle(kind)) carEnd(b, kind, dir == "n");
  else {
    // An unknown name still gets a visible crate, so a gap shows up in the picture as well as in
    // the log.
    sv::log::line("artgen: no picture for district object '" + name + "', drawing a crate");
    b.shadow(36, kGround + 2, 18, 6);
    b.block(14, 136, 36, 36, rgb(0xb8743c), 6);
  }
  // Has to be the last step, because outline() derives the rim from the pixels already painted.
  b.outline();
}

}  // namespace district

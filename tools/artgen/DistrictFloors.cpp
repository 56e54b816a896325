// District ground: flat 64 x 64 cells that tile seamlessly with their
// neighbours (noise repeats every 64 pixels).
#include <algorithm>
#include <cmath>

#include "artgen/DistrictPaint.h"
#include "platform/core/Log.h"

namespace district {

namespace {

// Two noises move the brightness factor around 1: tileNoise for patches and a per-pixel hash for
// grain. The hash term lies in [-0.5, 0.5), so a grainAmt of 0.12 shifts the factor by at most
// 0.06. It covers the whole cell, so callers run it first and add their details afterwards.
void ground(Brush& b, Color base, double soft, double grainAmt, int seed) {
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double n = tileNoise(x, y, 64, seed) - 0.5, g = hash01(x, y, seed + 11) - 0.5;
      b.set(x, y, shade(base, 1 + n * soft + g * grainAmt));
    }
}

void grass(Brush& b, int seed, bool flowers) {
  ground(b, rgb(0x6aa84f), 0.25, 0.12, 40);
  for (int k = 0; k < 70; ++k) {  // blades, lighter tips
    // y stays within 0-61 so that the darker pixel at y + 1 still falls inside the cell.
    const int x = static_cast<int>(hash01(k, 1, seed) * 64), y = static_cast<int>(hash01(k, 2, seed) * 62);
    b.set(x, y, rgb(0x8cc864));
    b.set(x, y + 1, rgb(0x4f8a3a));
  }
  if (flowers)
    for (int k = 0; k < 9; ++k) {
      // Centres from 4 to 60 with a radius of 2.2 keep whole flowers inside the cell, so none is
      // cut off at a seam.
      const double x = 4 + hash01(k, 3, seed) * 56, y = 4 + hash01(k, 4, seed) * 56;
      static const Color petals[] = {rgb(0xf4f0e0), rgb(0xf6c544), rgb(0xe86a8a), rgb(0xb08ae0)};
      b.ellipse(x, y, 2.2, 2.2, petals[k % 4]);
      b.set(static_cast<int>(x), static_cast<int>(y), rgb(0xf6d860));
    }
}

void water(Brush& b, Color base, int seed, bool ripples, bool deep) {
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double n = tileNoise(x, y, 64, seed) - 0.5;
      // The phase makes two full turns over 64 columns and four over 64 rows, so the waves run on
      // into the next cell; the noise only bends them.
      const double wave = std::sin((x + y * 2) * 6.2832 / 32 + n * 4);
      Color c = shade(base, 1 + n * 0.15 + wave * (deep ? 0.04 : 0.06));
      if (wave > 0.93) c = shade(c, 1.25);
      b.set(x, y, c);
    }
  if (ripples) {
    for (int r = 6; r <= 18; r += 6)
      for (int a = 0; a < 90; ++a) {
        const double t = a * 6.2832 / 90;
        b.px(static_cast<int>(32 + std::cos(t) * r), static_cast<int>(32 + std::sin(t) * r * 0.55), 0x70ffffff);
      }
  }
}

void asphalt(Brush& b) { ground(b, rgb(0x56585e), 0.12, 0.16, 8); }

void stones(Brush& b, Color base, int size, int seed) { slabs(b, 0, 0, 64, 64, base, size, seed); }

void cobbles(Brush& b, Color base, int seed) {
  b.rect(0, 0, 64, 64, shade(base, 0.55));
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 9; ++col) {
      // Even rows put column 0 at x = 0 and column 8 at x = 64: two halves of one stone that meet
      // across the seam. That is why there are nine columns, and why the shade hashes col % 8,
      // giving both halves the same tone.
      const double cx = col * 8 + (row % 2) * 4, cy = row * 8 + 4;
      const Color c = shade(base, 0.85 + hash01(col % 8, row, seed) * 0.3);
      b.ellipse(cx, cy, 3.6, 3.3, c);
      b.ellipse(cx - 1, cy - 1, 1.6, 1.4, shade(c, 1.2));
    }
}

void sandGround(Brush& b, Color base, int seed, int pebbles) {
  ground(b, base, 0.18, 0.14, seed);
  for (int k = 0; k < pebbles; ++k) {
    const double x = 3 + hash01(k, 5, seed) * 58, y = 3 + hash01(k, 6, seed) * 58;
    const Color c = shade(rgb(0xa09a90), 0.8 + hash01(k, 7, seed) * 0.5);
    b.ellipse(x, y, 1.6 + hash01(k, 8, seed) * 1.6, 1.3 + hash01(k, 9, seed), c);
  }
}

void marker(Brush& b) {
  // Drawn over what is beneath it, so it keeps transparency: golden corners
  // and a soft ring that read on every ground, lit at night too.
  const Color gold = rgb(0xffd24a), edge = darkest(rgb(0xffd24a));
  b.ellipse(32, 32, 24, 24, withAlpha(gold, 70));
  b.ellipse(32, 32, 21, 21, 0x00000000);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Adding 0.5 measures from pixel centres, which keeps the ring symmetric about the middle of
      // the cell.
      const double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
      if (d > 20 && d < 24) b.set(x, y, withAlpha(gold, 150));
    }
  for (int sx = 0; sx < 2; ++sx)
    for (int sy = 0; sy < 2; ++sy) {
      // Each corner gets an L of two bars. The 8 pixel offset moves a bar to the outer side in the
      // right and bottom corners, so all four brackets leave the same 4 pixel margin.
      const int x = sx ? 50 : 4, y = sy ? 50 : 4;
      b.rect(x, y + (sy ? 8 : 0), 10, 2, edge);
      b.rect(x + (sx ? 8 : 0), y, 2, 10, edge);
      b.rect(x + 1, y + (sy ? 8 : 0), 8, 1, gold);
      b.rect(x + (sx ? 8 : 0), y + 1, 1, 8, gold);
    }
  // Copies each visible pixel into the glow with its own colour and alpha. This has to come last,
  // because it reads back what the steps above have painted.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (sv::alphaOf(b.at(x, y))) b.glowRect(x, y, 1, 1, b.at(x, y));
}

void evening(Brush& b, Color base, int size, int seed, bool lamp) {
  stones(b, base, size, seed);
  // A warm pool of lamplight on the stones.
  if (lamp)
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // The squared falloff gives alpha 70 in the middle and 17 at 17 pixels out, where d is
        // 0.5. At the middle of a cell edge it has already rounded down to 0, so a lit cell shows
        // no hard border beside an unlit one.
        const double d = std::hypot(x - 32.0, y - 32.0) / 34;
        if (d < 1) b.px(x, y, withAlpha(rgb(0xffc868), static_cast<int>(70 * (1 - d) * (1 - d))));
      }
}

void campfire(Brush& b, int gid) {
  // A 3 x 3 patch: ash and scorched earth darkening towards the middle cell.
  const int o = gid - 292;
  // The patch takes three ids from each of three rows of a sheet 16 ids wide. Id 309 gives o = 17,
  // so cy = 1 and cx = 1, the middle cell.
  const int cy = o / 16, cx = o % 16;  // 0-2 each
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Distance is taken from the centre of the whole 192 pixel patch, not of this cell, so the
      // nine cells share one gradient. Patch corners lie about 136 pixels out, giving d above 1;
      // lerp does not limit its position, hence the clamp.
      const double gx = cx * 64 + x - 96, gy = cy * 64 + y - 96;
      const double d = std::hypot(gx, gy) / 110;
      const double n = tileNoise((cx * 64 + x) & 63, (cy * 64 + y) & 63, 64, 91) - 0.5;
      Color c = lerp(rgb(0x3e3428), rgb(0x8a7350), std::clamp(d + n * 0.3, 0.0, 1.0));
      b.set(x, y, shade(c, 1 + (hash01(x, y, gid) - 0.5) * 0.15));
    }
  if (o == 17) {  // the middle: a ring of stones
    for (int k = 0; k < 10; ++k) {
      const double t = k * 6.2832 / 10;
      const double x = 32 + std::cos(t) * 20, y = 32 + std::sin(t) * 17;
      b.ellipse(x + 1, y + 1.5, 5, 4, 0x50000000);
      b.ellipse(x, y, 5, 4, rgb(0x8a8680));
      b.ellipse(x - 1, y - 1, 2.5, 2, rgb(0xb0aca4));
    }
  }
}

}  // namespace

void paintPlainGround(Brush& b, int gid) {
  // Cells nothing names: plain pale paving, so a stray id still looks like ground.
  stones(b, rgb(0xb8b2a6), 32, 500 + gid % 3);
}

// Matches the name against one branch after another, and the first match paints the cell and
// returns. Branches with a fixed seed give the same picture for every id; the others use gid to
// vary pattern, tone or detail. A name that matches nothing is logged and painted as plain ground,
// so a cell is not left blank.
void paintFloor(Brush& b, const std::string& name, int gid) {
  if (name == "marker") return marker(b);
  if (name == "deepwater") return water(b, rgb(0x1e5f8a), 1, false, true);
  if (name == "cliff") {
    ground(b, rgb(0x8a8078), 0.4, 0.1, 2);
    for (int k = 0; k < 6; ++k) b.hline(0, 6 + k * 10 + static_cast<int>(hash01(k, 0, 2) * 4), 64, rgb(0x5a524c));
    return;
  }
  if (name == "sand") return sandGround(b, rgb(0xe6cf98), 3, 3);
  if (name == "deck") {
    planks(b, 0, 0, 64, 64, rgb(0x9a7650), 16, true, 4);
    for (int y = 6; y < 64; y += 32) b.rect(7, y, 2, 2, rgb(0x4a3a2a));  // nail heads
    return;
  }
  if (name == "quay") {
    ground(b, rgb(0xa8a6a0), 0.14, 0.12, 5);
    b.rect(0, 58, 64, 6, rgb(0xe8c23a));  // the yellow edge line of the quay
    b.hline(0, 58, 64, rgb(0xf6d860));
    return;
  }
  if (name == "gravel") return sandGround(b, rgb(0xb4aa98), 6, 26);
  if (name == "concrete") {
    ground(b, rgb(0xbab6ae), 0.1, 0.1, 7);
    // Joints go on the bottom and right edges only; the neighbouring cells supply the other two,
    // which keeps each joint one pixel wide.
    b.hline(0, 63, 64, rgb(0x9a968e));  // expansion joints
    b.vline(63, 0, 64, rgb(0x9a968e));
    return;
  }
  if (name == "road") return asphalt(b);
  if (name == "roadline") {
    asphalt(b);
    // Columns 4-19 and 32-51 come out white; 20-31 and 52-59 get the flat asphalt colour as the
    // gaps between dashes.
    for (int x = 4; x < 60; ++x) b.rect(x, 30, 1, 4, x % 32 < 20 ? rgb(0xf2efe4) : rgb(0x56585e));
    return;
  }
  if (name == "pavement") return stones(b, rgb(0xc4beb2), 32, 10);
  if (name == "plaza") return stones(b, rgb(0xd8c8a8), 16, 11);
  if (name == "kerb") {
    stones(b, rgb(0xa8a49c), 16, 12);
    b.rect(0, 56, 64, 8, rgb(0x7c7870));
    b.hline(0, 56, 64, rgb(0xd0ccc4));
    return;
  }
  if (name == "crossing") {
    asphalt(b);
    // Stripes start at 2, 18, 34 and 50. The 4 pixels left after the last one and the 2 before the
    // next cell's first make the same 6 pixel gap as inside the cell.
    for (int x = 2; x < 64; x += 16) b.rect(x, 0, 10, 64, rgb(0xeeeae0));
    return;
  }
  if (name == "cobbles") return cobbles(b, rgb(0xa89478), 14);
  if (name == "pavementworn") {
    stones(b, rgb(0xb0a898), 32, 15);
    b.grain(0, 0, 64, 64, 0.25, 15);
    return;
  }
  if (name == "citypaving") {
    stones(b, rgb(0xbcb6aa), 32, gid);
    const int x = 8 + (gid % 4) * 12;
    b.rect(x, 26, 12, 12, rgb(0x5a5854));  // drain grate
    for (int i = 1; i < 12; i += 3) b.vline(x + i, 27, 10, rgb(0x2e2c2a));
    return;
  }
  if (name == "cityground") {
    static const Color tones[] = {rgb(0xc4beb2), rgb(0xb6b0a4), rgb(0xcfc4ae), rgb(0xa9a69e)};
    stones(b, tones[gid % 4], (gid % 3 == 0) ? 16 : 32, gid);
    return;
  }
  if (name == "grass") return grass(b, 49, false);
  if (name == "flowergrass") return grass(b, 50, true);
  if (name == "dirtpath") return sandGround(b, rgb(0xa47c52), 51, 6);
  if (name == "forestfloor") {
    ground(b, rgb(0x5a4a30), 0.3, 0.15, 52);
    for (int k = 0; k < 40; ++k) {  // needles
      const int x = static_cast<int>(hash01(k, 1, 52) * 60), y = static_cast<int>(hash01(k, 2, 52) * 62);
      b.hline(x, y, 4, rgb(0x8a6a38));
    }
    return;
  }
  if (name == "parking") {
    asphalt(b);
    // Ids 61 to 64 put the line on the left, right, top and bottom edge; any other id leaves bare
    // asphalt.
    const int side = gid - 61;  // which edge carries the bay line
    const Color line = rgb(0xf0ece0);
    if (side == 0) b.rect(0, 0, 3, 64, line);
    if (side == 1) b.rect(61, 0, 3, 64, line);
    if (side == 2) b.rect(0, 0, 64, 3, line);
    if (side == 3) b.rect(0, 61, 64, 3, line);
    return;
  }
  if (name == "steps") {
    for (int k = 0; k < 4; ++k) {
      // The factor falls from 1.05 to 0.93, so each step down is slightly darker than the one
      // above it.
      const Color c = shade(rgb(0xc8c0b0), 1.05 - k * 0.04);
      b.rect(0, k * 16, 64, 16, c);
      b.hline(0, k * 16, 64, shade(c, 1.2));
      b.rect(0, k * 16 + 12, 64, 4, shade(c, 0.75));
    }
    b.grain(0, 0, 64, 64, 0.1, gid);
    return;
  }
  // Dividing by 5.0 keeps the fraction; an integer division would give 0 each time. Id 13 blends
  // 0.6 of the way to the second sand and gets 4 + 5 = 9 pebbles.
  if (name == "shore") return sandGround(b, lerp(rgb(0xe0c890), rgb(0xcab48a), (gid % 5) / 5.0), gid, 4 + gid % 8);
  if (name == "water") return water(b, rgb(0x2c9ab0), 129, false, false);
  if (name == "wetsand") {
    sandGround(b, rgb(0xc4a878), gid, 2);
    for (int x = 0; x < 64; ++x) {
      // One full sine wave spans the 64 columns, so the foam leaves the cell at about the height
      // it entered; gid shifts its phase.
      const int y = 12 + static_cast<int>(std::sin(x * 6.2832 / 64 + gid) * 3);
      b.hline(x, y, 1, 0xa0ffffff);
    }
    return;
  }
  if (name == "fishwater") return water(b, rgb(0x2a8ea8), 145, false, false);
  if (name == "fishwater2") return water(b, rgb(0x2a8ea8), 145, true, false);
  if (name == "blockedground1") {
    grass(b, gid, false);
    foliage(b, 32, 32, 26, rgb(0x3f7a34), gid);
    return;
  }
  if (name == "blockedground2") {
    sandGround(b, rgb(0x9a9086), gid, 0);
    for (int k = 0; k < 4; ++k) {
      const double x = 12 + hash01(k, 1, gid) * 40, y = 12 + hash01(k, 2, gid) * 40, r = 7 + hash01(k, 3, gid) * 6;
      b.ellipse(x + 2, y + 2, r, r * 0.8, 0x50000000);
      b.ellipse(x, y, r, r * 0.8, rgb(0x7e7870));
      b.ellipse(x - r * 0.3, y - r * 0.3, r * 0.45, r * 0.35, rgb(0xa8a29a));
    }
    return;
  }
  if (name == "blockedground3") {
    ground(b, rgb(0x6a4a30), 0.2, 0.15, gid);
    b.rect(0, 0, 64, 5, rgb(0xb4aa98));  // stone border
    b.rect(0, 59, 64, 5, rgb(0xa09684));
    // Two rows of five plants; adding gid to the index rotates the petal colours from cell to
    // cell.
    for (int k = 0; k < 10; ++k) {
      const double x = 6 + (k % 5) * 13, y = 16 + (k / 5) * 22;
      b.ellipse(x, y + 4, 5, 4, rgb(0x4a8a3a));
      static const Color petals[] = {rgb(0xe8506a), rgb(0xf6c544), rgb(0xf4f0e0), rgb(0xb06ad8)};
      b.ellipse(x, y, 3.5, 3.5, petals[(k + gid) % 4]);
    }
    return;
  }
  // Only the prefix is tested; which of the nine cells gets painted follows from gid, not from the
  // rest of the name.
  if (name.rfind("campfire.", 0) == 0) return campfire(b, gid);
  if (name == "eveningground1") return evening(b, rgb(0x9c9488), 32, gid, gid % 2 == 0);
  if (name == "eveningground2") return evening(b, rgb(0xb4a48a), 16, gid, gid % 3 == 0);
  if (name == "eveningground3") return evening(b, lerp(rgb(0x8c8880), rgb(0xa8a090), (gid % 4) / 4.0), 32, gid, gid % 5 == 0);
  if (name == "eveningground4") return evening(b, rgb(0xa88c6c), 16, gid, gid % 2 == 1);
  if (name == "eveningground5") return evening(b, rgb(0xc0b090), 32, gid, gid % 3 == 1);
  sv::log::line("artgen: no picture for district floor '" + name + "', drawing plain ground");
  paintPlainGround(b, gid);
}

}  // namespace district

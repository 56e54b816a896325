// The home's screen pictures: the furniture shop's sheet FurnitureBD (each piece
// as it stands in a flat, cut from the indoor object sheets and set on a patch
// of floor) and the wardrobe's sheet Cloth (each figure in each outfit, drawn
// large by the same painter as the walking sheets).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "artgen/BuildingSheets.h"
#include "artgen/Draw.h"
#include "artgen/PeopleSheets.h"
#include "artgen/Sheets.h"

namespace {

using Cells = std::vector<std::tuple<int, int, int>>;  // (row, column, object id)

struct Piece {
  int sheetRow, sheetColumn;  // its 150 x 150 cell on FurnitureBD
  Cells cells;                // as the piece stands in the Old District flat
};

// In the order of the Layout list's furniture entries.
const std::vector<Piece>& pieces() {
  static const std::vector<Piece> all = {
      {0, 0, {{6, 2, 1089}, {6, 3, 1090}, {8, 2, 943}, {8, 3, 944}}},                              // uTVSet1
      {0, 1, {{6, 1, 1091}, {6, 2, 1092}, {6, 3, 1093}, {6, 4, 1094}, {8, 2, 939}, {8, 3, 940}}},  // uTVSet2
      {0, 2, {{6, 1, 1095}, {6, 2, 1096}, {6, 3, 1097}, {6, 4, 1098}, {8, 2, 939}, {8, 3, 940}}},  // uTVSet3
      {0, 3, {{6, 12, 1103}, {7, 12, 1104}}},                                                      // uBed1
      {0, 4, {{6, 12, 1105}, {6, 13, 1106}, {7, 12, 1107}, {7, 13, 1108}}},                        // uBed2
      {0, 5, {{6, 11, 1115}}},                                                                     // uDresser
      {1, 0, {{11, 3, 1121}, {11, 4, 1030}, {11, 5, 1031}}},                                       // uKitchen1
      {1, 1, {{11, 3, 1122}, {11, 4, 1123}, {11, 5, 1124}}},                                       // uKitchen2
      {1,
       2,
       {{11, 1, 1125},
        {11, 2, 1126},
        {11, 3, 1127},
        {11, 4, 1128},
        {11, 5, 1129},
        {12, 1, 1130},
        {13, 2, 1131},
        {13, 3, 1132},
        {13, 4, 1133}}},                                   // uKitchen3
      {1, 3, {{11, 6, 1007}}},                             // uFridge1
      {1, 4, {{11, 6, 1008}}},                             // uFridge2
      {1, 5, {{13, 5, 969}, {13, 6, 979}, {13, 7, 970}}},  // uDining1
      {2, 0, {{6, 6, 1023}}},                              // uArt1
      {2, 1, {{6, 7, 1009}, {6, 8, 1010}, {7, 8, 956}}},   // uDesk1
      {2, 2, {{6, 7, 1021}, {6, 8, 1022}, {7, 8, 958}}},   // uDesk2
      {2, 3, {{7, 5, 1047}}},                              // uExercise1
      {2, 4, {{7, 5, 1048}}},                              // uExercise2
      {2, 5, {{7, 5, 1051}}},                              // uExercise3
      {3, 0, {{13, 13, 1140}, {13, 14, 1141}}},            // uToilet1
      {3, 1, {{13, 13, 1139}}},                            // uToilet2
  };
  return all;
}

constexpr int kTile = 64, kRise = 128, kObjectH = 192;

// Premultiplied average of `samples` x `samples` points per target pixel:
// `src` region (sx, sy, sw, sh) drawn into `dst` at (dx, dy) as dw x dh.
void drawScaled(const sv::Picture& src, double sx, double sy, double sw, double sh, sv::Picture& dst, int dx, int dy,
                int dw, int dh) {
  constexpr int samples = 4;
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      double a = 0, r = 0, g = 0, b = 0;
      for (int j = 0; j < samples; ++j)
        for (int i = 0; i < samples; ++i) {
          const double fx = sx + (x + (i + 0.5) / samples) * sw / dw - 0.5;
          const double fy = sy + (y + (j + 0.5) / samples) * sh / dh - 0.5;
          // Bilinear between the four neighbours, so an enlarged figure stays smooth.
          const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
          const double tx = fx - x0, ty = fy - y0;
          for (int q = 0; q < 4; ++q) {
            const int px = x0 + (q & 1), py = y0 + (q >> 1);
            const double w = ((q & 1) ? tx : 1 - tx) * ((q >> 1) ? ty : 1 - ty);
            if (px < 0 || py < 0 || px >= src.width() || py >= src.height() || w <= 0) continue;
            const std::uint32_t c = src.getPixel(px, py);
            const double ca = ((c >> 24) & 0xff) / 255.0 * w;
            a += ca;
            r += ((c >> 16) & 0xff) * ca;
            g += ((c >> 8) & 0xff) * ca;
            b += (c & 0xff) * ca;
          }
        }
      const double n = samples * samples;
      if (a <= 0) continue;
      const auto channel = [&](double v) { return static_cast<std::uint32_t>(std::clamp(v / a, 0.0, 255.0)); };
      const std::uint32_t alpha = static_cast<std::uint32_t>(std::clamp(a / n * 255.0, 0.0, 255.0));
      art::blend(dst, dx + x, dy + y, (0xffu << 24) | (channel(r) << 16) | (channel(g) << 8) | channel(b),
                 alpha / 255.0);
    }
}

// The box of pixels that are not transparent; empty when there are none.
bool opaqueBounds(const sv::Picture& pic, int& x0, int& y0, int& x1, int& y1) {
  x0 = pic.width(), y0 = pic.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x)
      if ((pic.getPixel(x, y) >> 24) > 8) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  return x1 >= x0;
}

const sv::Picture& objectSheet(int gid) {
  static const std::array<sv::Picture, 3> sheets = {indoor::drawSheet("TIn1Day"), indoor::drawSheet("TIn2Day"),
                                                    indoor::drawSheet("TIn3Day")};
  const int block = std::min((gid - 929) / 80, 2);
  return sheets[static_cast<std::size_t>(block)];
}

sv::Picture drawFurnitureBD() {
  sv::Picture sheet(900, 600, true, 0);
  for (const Piece& p : pieces()) {
    int r0 = 99, c0 = 99, r1 = 0, c1 = 0;
    for (const auto& [r, c, id] : p.cells)
      r0 = std::min(r0, r), c0 = std::min(c0, c), r1 = std::max(r1, r), c1 = std::max(c1, c);
    const int cols = c1 - c0 + 1, rows = r1 - r0 + 1;
    // The piece on its patch of floorboards, with a tile of floor around it.
    sv::Picture scene((cols + 1) * kTile, rows * kTile + kRise + kTile / 2, true, 0);
    const double fx = kTile / 2.0, fy = kRise, fw = cols * kTile, fh = rows * kTile;
    art::fillRoundRect(scene, fx + 6, fy + 8, fw, fh, 10, 0x40000000);
    art::fillRoundRect(scene, fx, fy, fw, fh, 10, 0xff8a5a36);
    art::fillRoundRect(scene, fx + 2, fy + 2, fw - 4, fh - 4, 8, 0xffc8935e);
    for (int line = 1; line * 16 < fh; ++line)
      scene.blendFillRect({static_cast<int>(fx) + 4, static_cast<int>(fy) + line * 16, static_cast<int>(fw) - 8, 1},
                          0xff9a6a40, 0.45f);
    for (int row = r0; row <= r1; ++row)
      for (const auto& [r, c, id] : p.cells) {
        if (r != row) continue;
        const int o = (id - 929) % 80;
        const sv::Picture& src = objectSheet(id);
        scene.drawPixels(src, {(o % 16) * kTile, (o / 16) * kObjectH, kTile, kObjectH},
                         {static_cast<int>(fx) + (c - c0) * kTile, static_cast<int>(fy) + (r - r0) * kTile - kRise});
      }
    int x0, y0, x1, y1;
    if (!opaqueBounds(scene, x0, y0, x1, y1)) continue;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    const double scale = std::min(136.0 / w, 136.0 / h);
    const int dw = std::max(1, static_cast<int>(w * scale)), dh = std::max(1, static_cast<int>(h * scale));
    const int cx = p.sheetColumn * 150, cy = p.sheetRow * 150;
    drawScaled(scene, x0, y0, w, h, sheet, cx + (150 - dw) / 2, cy + (150 - dh) / 2, dw, dh);
  }
  return sheet;
}

// Row r, column c of the 8 x 3 grid: figure 2r + c / 4 + 1, outfit c % 4 + 1.
sv::Picture drawCloth() {
  namespace people = art::people;
  sv::Picture sheet(800, 600, true, 0);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 8; ++column) {
      const int figure = 2 * row + column / 4 + 1, cloth = column % 4 + 1;
      sv::Picture cell(64, 128, true, 0);
      people::paintPerson(cell, 0, 0, people::avatarLook(figure, cloth), people::Action::Stand, people::Facing::South,
                          0);
      int x0, y0, x1, y1;
      if (!opaqueBounds(cell, x0, y0, x1, y1)) continue;
      const int w = x1 - x0 + 1, h = y1 - y0 + 1;
      const double scale = std::min(184.0 / h, 92.0 / w);
      const int dw = static_cast<int>(w * scale), dh = static_cast<int>(h * scale);
      const int ox = column * 100, oy = row * 200;
      // A soft shadow on the floor, to the lower right as the light falls.
      std::vector<art::Vec> shadow;
      for (int k = 0; k < 48; ++k) {
        const double t = 2 * 3.14159265358979 * k / 48;
        shadow.push_back({ox + 54 + 30 * std::cos(t), oy + 191 + 6 * std::sin(t)});
      }
      art::fillPolygon(sheet, shadow, 0x38000000);
      drawScaled(cell, x0, y0, w, h, sheet, ox + (100 - dw) / 2, oy + 194 - dh, dw, dh);
    }
  return sheet;
}

}  // namespace

void addHomeSheets(SheetTable& table) {
  table["FurnitureBD"] = drawFurnitureBD;
  table["Cloth"] = drawCloth;
}

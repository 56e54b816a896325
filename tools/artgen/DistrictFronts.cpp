// District building sheets: fronts 64 x 256 standing on their tile (the bottom
// 64 pixels), one material and palette per sheet, a door for every entrance.
#include <algorithm>
#include <cmath>

#include "artgen/DistrictPaint.h"
#include "platform/core/Log.h"

namespace district {

namespace {

// Selects the wall painter in wallBody. It also decides smaller things elsewhere: Timber gets a
// darker plinth, Brick a lintel over the window, Panels a grey fence and, on a tall building,
// curtain glass.
enum class Material { Render, Brick, Clapboard, Panels, Timber };

struct Front {
  Material material;
  Color wall, trim, roof, doorWood;
  // A smaller value means a taller building: 4 leaves 252 of the 256 rows for it. The cornice and
  // upper windows are placed relative to top, while doors and signs use fixed rows because they
  // belong to the ground.
  int top;  // first row of the building; everything above is sky
};

// One look per building sheet. TBuild3 serves the cove and the forest, TBuild4
// the suburb and downtown, so those two mix both palettes.
Front frontOf(const std::string& sheet) {
  // Sheet names must match exactly; any other name silently gets the Timber look in the last line.
  // Two entries are recognised again by their values in upperWindow: the wall colour of TBuild5
  // and the low top of TBuild6.
  if (sheet == "TBuild1") return {Material::Render, rgb(0xf2b27c), rgb(0xf6ecd8), rgb(0xb4503c), rgb(0x3a7ac0), 24};
  if (sheet == "TBuild2") return {Material::Brick, rgb(0xa8503a), rgb(0xd27a48), rgb(0x8a3a28), rgb(0x5a3a26), 24};
  if (sheet == "TBuild3") return {Material::Clapboard, rgb(0xcdbb9a), rgb(0x38a8a8), rgb(0x4c5e3a), rgb(0x6a4a30), 28};
  if (sheet == "TBuild4") return {Material::Panels, rgb(0xd0dce6), rgb(0x8a9aa8), rgb(0x5c6670), rgb(0x6e9cc0), 16};
  if (sheet == "TBuild5") return {Material::Render, rgb(0xb2cc92), rgb(0xf2ead2), rgb(0x3e6a3a), rgb(0x7a5434), 24};
  if (sheet == "TBuild6") return {Material::Panels, rgb(0x808898), rgb(0xc4ccd6), rgb(0x3c4250), rgb(0x2a3240), 4};
  return {Material::Timber, rgb(0x8e7e6a), rgb(0x2e6a8a), rgb(0x9a4a2a), rgb(0x4a5a66), 28};
}

// The same sheet name always gives the same seed, so fronts from one sheet share their wall
// texture. The cast to unsigned char makes the result independent of whether char is signed, and
// the mask keeps it within 0-65535. For "a" it is 7 * 31 + 97 = 314.
int seedOf(const std::string& s) {
  std::uint32_t h = 7;
  for (char c : s) h = h * 31 + static_cast<unsigned char>(c);
  return static_cast<int>(h & 0xffff);
}

void wallBody(Brush& b, const Front& f, int seed) {
  // The wall fills the rows between the 14 of the cornice and the plinth at 244. With top = 24
  // that is y0 = 38 and h = 206. h also divides the darkening below, whose alpha climbs from 0 to
  // 39, so top must stay below 230.
  const int y0 = f.top + 14, h = 244 - y0;
  switch (f.material) {
    case Material::Render:
      b.rect(0, y0, 64, h, f.wall);
      for (int y = y0; y < 244; ++y)
        for (int x = 0; x < 64; ++x) b.set(x, y, shade(f.wall, 1 + (tileNoise(x, y & 63, 64, seed) - 0.5) * 0.08));
      b.grain(0, y0, 64, h, 0.06, seed);
      break;
    case Material::Brick: bricks(b, 0, y0, 64, h, f.wall, rgb(0xd8c8b0), seed); break;
    case Material::Clapboard: planks(b, 0, y0, 64, h, f.wall, 8, false, seed); break;
    case Material::Panels: slabs(b, 0, y0, 64, h, f.wall, 32, seed); break;
    case Material::Timber: planks(b, 0, y0, 64, h, f.wall, 8, true, seed); break;
  }
  // Light from the upper left: the wall darkens a little towards the ground.
  for (int y = y0; y < 244; ++y) b.rect(0, y, 64, 1, withAlpha(0, (y - y0) * 40 / h));
}

// Run this after wallBody: the last 3 rows it touches lie on the wall, and the wall fill would
// wipe out that shadow.
void cornice(Brush& b, const Front& f) {
  b.rect(0, f.top, 64, 14, f.trim);
  b.hline(0, f.top + 1, 64, shade(f.trim, 1.25));
  b.rect(0, f.top + 10, 64, 4, shade(f.trim, 0.78));
  b.rect(0, f.top + 14, 64, 3, 0x40000000);  // its shadow on the wall
  b.hline(0, f.top, 64, darkest(f.roof));
}

// Fills the bottom 12 rows, 244-255, starting exactly where wallBody stops.
void plinth(Brush& b, const Front& f) {
  const Color stone = f.material == Material::Timber ? rgb(0x6a6258) : rgb(0x9a948a);
  b.rect(0, 244, 64, 12, stone);
  b.hline(0, 244, 64, shade(stone, 1.25));
  b.hline(0, 255, 64, darkest(stone));
}

void upperWindow(Brush& b, const Front& f, int y) {
  // Of the looks in frontOf only TBuild6 passes, with Panels and top = 4; TBuild4 is Panels too
  // but starts at 16. The two bands sit at their own offsets from top, so the row passed in is
  // ignored here.
  if (f.material == Material::Panels && f.top < 10) {
    // Towers: a band of curtain glass.
    (void)y;
    window(b, 4, f.top + 22, 56, 40, f.trim, true);
    window(b, 4, f.top + 74, 56, 40, f.trim, true);
    return;
  }
  window(b, 18, y, 28, 40, f.trim, true);
  if (f.material == Material::Brick) b.rect(16, y - 4, 32, 4, shade(f.trim, 0.9));  // lintel
  // The wall colour serves as the mark of the sheet. Changing it in frontOf without changing it
  // here makes the flower boxes disappear, with no error.
  if (f.wall == rgb(0xb2cc92)) {  // park: flower box under the window
    b.rect(16, y + 42, 32, 6, rgb(0x8a5a34));
    for (int i = 0; i < 6; ++i) b.ellipse(19 + i * 5, y + 41, 2.5, 2.5, i % 2 ? rgb(0xe8506a) : rgb(0xf6c544));
  }
}

// The base that the door, window and facade painters start from. It covers the full height of the
// building, so everything else must be drawn after it.
void bareFront(Brush& b, const Front& f, int seed) {
  wallBody(b, f, seed);
  cornice(b, f);
  plinth(b, f);
}

// One row of the door table. What the colours do depends on kind: signs use a1 for the board and
// a2 for the letters, while homes, grand fronts and churches also take a1 for the door itself.
struct DoorLook {
  const char* name;
  const char* label;
  Color a1, a2;  // awning stripes, or the sign board for a plain door
  // The switch in paintDoor sends every value outside 0-4 to the club look.
  int kind;      // 0 shop, 1 home, 2 grand, 3 church, 4 office, 5 club
};

// paintFront searches this from the top by exact name, so the first of two equal names would win.
// Label length matters: up to six letters are drawn at double size on a sign board, longer ones at
// single size.
const DoorLook kDoors[] = {
    {"door.fastfoodstar", "SFC", rgb(0xe03c2c), rgb(0xf6c544), 0},
    {"door.boutique", "BOUTIQUE", rgb(0xd04a8a), rgb(0xf6e8f0), 0},
    {"door.shoeshop", "SHOES", rgb(0x2a8a7a), rgb(0xf4efe4), 0},
    {"door.clothshop", "CLOTHES", rgb(0x6a4ab0), rgb(0xf4efe4), 0},
    {"door.jewellery", "JEWELS", rgb(0x1e2a3a), rgb(0xd8b450), 0},
    {"door.cosmetic", "BEAUTY", rgb(0xf08aa8), rgb(0xfff0f4), 0},
    {"door.bistro", "BISTRO", rgb(0x2f6a3a), rgb(0xf4efe4), 0},
    {"door.cinema", "CINEMA", rgb(0xb01e2e), rgb(0xf6c544), 5},
    {"door.theatre", "THEATRE", rgb(0x7a1e3a), rgb(0xd8b450), 2},
    {"door.hypermarket", "MARKET", rgb(0x1e6ab0), rgb(0xf6c544), 0},
    {"door.flatold", "FLATS", rgb(0x5a3a26), rgb(0xd8c8b0), 1},
    {"door.fastfoodold", "SFC", rgb(0xe03c2c), rgb(0xf6c544), 0},
    {"door.cakeshop", "CAKES", rgb(0xf0a0b8), rgb(0xfff4e8), 0},
    {"door.diner", "DINER", rgb(0x2aa0b0), rgb(0xf4efe4), 5},
    {"door.24hourshop", "24H", rgb(0x2a9a4a), rgb(0xf4efe4), 5},
    {"door.barbershop", "BARBER", rgb(0xc82a2a), rgb(0xf4f4f4), 0},
    {"door.pawnshop", "PAWN", rgb(0x8a6a2a), rgb(0xe8d8a0), 0},
    {"door.carshop", "CARS", rgb(0x2a4a8a), rgb(0xe8ecf0), 4},
    {"door.motorshop", "MOTO", rgb(0x3a3a3a), rgb(0xf0a030), 4},
    {"door.bakery", "BAKERY", rgb(0xc88a3a), rgb(0xf8ecd0), 0},
    {"door.church", "", rgb(0x7a6a58), rgb(0xd8c8b0), 3},
    {"door.flatcove", "FLATS", rgb(0x38a8a8), rgb(0xf4efe4), 1},
    {"door.danceclub", "DANCE", rgb(0x8a2ab0), rgb(0xf050c0), 5},
    {"door.bar", "BAR", rgb(0x6a3a1e), rgb(0xf6b040), 5},
    {"door.spa", "SPA", rgb(0x6ab0b0), rgb(0xf4fbf8), 4},
    {"door.yogaclub", "YOGA", rgb(0xe08a40), rgb(0xfcf0dc), 4},
    {"door.gymclub", "GYM", rgb(0x303a48), rgb(0xf05030), 4},
    {"door.martialclub", "DOJO", rgb(0xa02020), rgb(0xf4efe4), 4},
    {"door.businessschool", "BUSINESS", rgb(0x1e3a6a), rgb(0xf4efe4), 2},
    {"door.lawschool", "LAW SCHOOL", rgb(0x5a2a2a), rgb(0xf4efe4), 2},
    {"door.artschool", "ART SCHOOL", rgb(0xd05a2a), rgb(0xf4efe4), 2},
    {"door.techschool", "TECH", rgb(0x2a5a8a), rgb(0xf4efe4), 2},
    {"door.fastfoodpark", "SFC", rgb(0xe03c2c), rgb(0xf6c544), 0},
    {"door.bookshop", "BOOKS", rgb(0x3a5a2a), rgb(0xf0e4c8), 0},
    {"door.internetcafe", "NET CAFE", rgb(0x2a7ab0), rgb(0xe8f4fc), 5},
    {"door.computershop", "COMPUTERS", rgb(0x404a58), rgb(0x60c0f0), 4},
    {"door.apartment", "APARTMENTS", rgb(0x5a4a3a), rgb(0xe8dcc4), 1},
    {"door.highschool", "HIGH SCHOOL", rgb(0x3a4a6a), rgb(0xf4efe4), 2},
    {"door.townhousea", "1", rgb(0x3a6a9a), rgb(0xf4efe4), 1},
    {"door.townhouseb", "2", rgb(0x9a3a4a), rgb(0xf4efe4), 1},
    {"door.condominium", "RESIDENCE", rgb(0x4a5a6a), rgb(0xe8ecf0), 4},
    {"door.adagency", "ADVERTISING", rgb(0xf05a2a), rgb(0xfcfcfc), 4},
    {"door.lawfirm", "LAW FIRM", rgb(0x2a2a3a), rgb(0xd8b450), 4},
    {"door.newspaper", "NEWS", rgb(0x1e1e1e), rgb(0xf4f4f4), 4},
    {"door.modelagency", "MODELS", rgb(0xc03a8a), rgb(0xfcfcfc), 4},
    {"door.fashionfirm", "FASHION", rgb(0x1e1e2a), rgb(0xe8c0d8), 4},
    {"door.bank", "BANK", rgb(0x1e4a3a), rgb(0xd8b450), 2},
    {"door.mutualfirm", "FUNDS", rgb(0x1e3a5a), rgb(0xd8e4f0), 4},
    {"door.fastfoodmetro", "SFC", rgb(0xe03c2c), rgb(0xf6c544), 0},
    {"door.sushi", "SUSHI", rgb(0x2a2a2a), rgb(0xe84a3a), 5},
    {"door.cityhall", "CITY HALL", rgb(0x5a5a5a), rgb(0xf0ece0), 2},
    // Places that cannot be entered still show a front a player recognises.
    {"front.resort", "RESORT", rgb(0x2a8ab0), rgb(0xfcf4e0), 2},
    {"front.hotel", "HOTEL", rgb(0x6a2a4a), rgb(0xd8b450), 2},
    {"front.gasstation", "FUEL", rgb(0xe03c2c), rgb(0xf4efe4), 0},
    {"front.factory", "FACTORY", rgb(0x4a4a4a), rgb(0xe8d8a0), 4},
    {"front.asylum", "ASYLUM", rgb(0x5a6a5a), rgb(0xe8e4d8), 2},
    {"front.lighthouse", "", rgb(0xc83a2a), rgb(0xf4efe4), 1},
    {"front.cottage", "", rgb(0x3a7a8a), rgb(0xf4efe4), 1},
    {"front.house", "", rgb(0x8a5a3a), rgb(0xf4efe4), 1},
    {"front.office", "OFFICES", rgb(0x3a4a5a), rgb(0xe8ecf0), 4},
    {"front.clinic", "CLINIC", rgb(0x2a8a5a), rgb(0xf4f4f4), 4},
    {"front.pharmacy", "PHARMACY", rgb(0x2aa04a), rgb(0xf4f4f4), 0},
    {"front.tower", "PLAZA", rgb(0x2a3240), rgb(0xc4ccd6), 4},
    {"front.hospital", "HOSPITAL", rgb(0xc82a2a), rgb(0xf4f4f4), 4},
    {"front.police", "POLICE", rgb(0x1e3a7a), rgb(0xf4f4f4), 4},
    {"front.warehouse", "CARGO", rgb(0x8a4a2a), rgb(0xf0e0c0), 4},
    {"front.terminal", "FERRY", rgb(0x1e5a8a), rgb(0xf4efe4), 2},
    {"front.harbour", "HARBOUR", rgb(0x2e6a8a), rgb(0xf4efe4), 4},
};

void signBoard(Brush& b, int y, const DoorLook& d, bool lit) {
  // BISTRO has six letters and gets scale 2, BOUTIQUE has eight and gets scale 1. The board is 16
  // or 11 rows high to suit, which leaves 3 rows above and below letters 10 or 5 rows tall. Its
  // width stops at 60 to stay inside the 64 pixel front.
  const int scale = std::string_view(d.label).size() <= 6 ? 2 : 1;
  const int tw = Brush::textWidth(d.label, scale);
  const int w = std::min(60, tw + 8), h = scale == 2 ? 16 : 11;
  const int x = 32 - w / 2;
  b.rect(x, y, w, h, darkest(d.a1));
  b.rect(x + 1, y + 1, w - 2, h - 2, d.a1);
  b.hline(x + 1, y + 1, w - 2, shade(d.a1, 1.3));
  b.text(d.label, 32, y + (h - 5 * scale) / 2, scale, d.a2, lit);
}

// Paints the bare front, then the entrance for the kind on top of it. Every door ends at row 244,
// for example 190 + 54 or 186 + 58, so it stands on the plinth; a new kind should keep that sum.
void paintDoor(Brush& b, const Front& f, const DoorLook& d, int seed) {
  bareFront(b, f, seed);
  switch (d.kind) {
    case 0:  // shop: upper window, sign, striped awning, glass door beside a display
      upperWindow(b, f, f.top + 40);
      signBoard(b, 142, d, true);
      awning(b, 4, 162, 56, 12, d.a1, d.a2);
      door(b, 18, 190, 28, 54, f.doorWood, true);
      break;
    case 1:  // home: plain wooden door under a little porch roof
      upperWindow(b, f, f.top + 40);
      b.rect(12, 172, 40, 6, f.roof);
      b.hline(12, 172, 40, shade(f.roof, 1.3));
      b.rect(12, 178, 40, 2, 0x40000000);
      door(b, 20, 186, 24, 58, d.a1, false);
      // Labels of one or two characters, such as the house numbers 1 and 2, are drawn at double
      // size; an empty label draws no letters.
      b.text(d.label, 32, 160, std::string_view(d.label).size() <= 2 ? 2 : 1, rgb(0xf4efe4));
      b.glowEllipse(32, 182, 16, 8, withAlpha(rgb(0xffc868), 200));  // porch light
      b.rect(31, 180, 3, 3, rgb(0xfff0c0));
      break;
    case 2:  // grand: columns, a pediment and a wide double door
      upperWindow(b, f, f.top + 40);
      signBoard(b, 132, d, false);
      b.polygon({{4, 168}, {32, 150}, {60, 168}}, rgb(0xe8e2d4));
      b.rect(4, 168, 56, 5, rgb(0xd8d0c0));
      // The columns cover 6-11 and 52-57, equally far from both sides, and run from under the beam
      // at 173 down to the plinth at 244.
      for (int cx : {6, 52}) {
        b.rect(cx, 173, 6, 71, rgb(0xeae4d8));
        b.rect(cx + 4, 173, 2, 71, rgb(0xc0b8aa));
        b.frame(cx, 173, 6, 71, darkest(rgb(0xc0b8aa)));
      }
      door(b, 18, 186, 28, 58, d.a1, true);
      break;
    case 3: {  // church: arched wooden door and a round window
      b.ellipse(32, f.top + 56, 14, 14, darkest(f.trim));
      b.ellipse(32, f.top + 56, 12, 12, rgb(0x7a5ab0));
      b.ellipse(31, f.top + 55, 5, 5, rgb(0xe8b040));
      b.glowEllipse(32, f.top + 56, 12, 12, rgb(0xffc060));
      // The arch is a circle whose lower half disappears into a rectangle of the same width.
      // Repeating the circle 2 pixels smaller in the door colour leaves a dark rim, and the door
      // then fills the space between.
      b.ellipse(32, 190, 16, 16, darkest(d.a1));
      b.rect(16, 190, 32, 54, darkest(d.a1));
      b.ellipse(32, 190, 14, 14, d.a1);
      door(b, 18, 190, 28, 54, d.a1, false);
      break;
    }
    case 4:  // office: glass doors under a flat canopy, name over it
      upperWindow(b, f, f.top + 40);
      signBoard(b, 148, d, true);
      b.rect(6, 176, 52, 5, f.trim);
      b.hline(6, 176, 52, shade(f.trim, 1.3));
      b.rect(6, 181, 52, 2, 0x50000000);
      door(b, 16, 188, 32, 56, rgb(0x6a7480), true);
      break;
    default: {  // club and late shops: bright sign that glows at night
      upperWindow(b, f, f.top + 40);
      signBoard(b, 150, d, true);
      // The glow covers rows 148-167, a little more than the board's height. The sign is drawn
      // once more afterwards so that it ends up on top of whatever the glow adds there.
      b.glowRect(6, 148, 52, 20, withAlpha(d.a2, 90));
      signBoard(b, 150, d, true);
      door(b, 18, 186, 28, 58, shade(d.a1, 0.8), true);
      break;
    }
  }
}

// Both pump tiles share the canopy, island and pump; left only moves the supporting post to the
// outer side and chooses the hose or the lettering. The canopy spans all 64 columns, so two tiles
// side by side read as one roof. No sheet palette is used, so pumps look alike in every district.
void pump(Brush& b, bool left) {
  // A fuel pump on its island, under the edge of the canopy.
  b.rect(0, 60, 64, 10, rgb(0xe03c2c));
  b.hline(0, 60, 64, rgb(0xf07060));
  b.rect(0, 70, 64, 3, 0x50000000);
  b.rect(left ? 4 : 50, 70, 8, 176, rgb(0xd0d4d8));
  b.rect(left ? 9 : 55, 70, 3, 176, rgb(0xa0a4a8));
  b.shadow(34, 244, 22, 8);
  // Drawn after the post, whose foot runs down to row 245, so the island hides most of its end.
  b.rect(6, 236, 52, 12, rgb(0xb0aca4));
  b.hline(6, 236, 52, rgb(0xd8d4cc));
  b.block(18, 150, 28, 88, rgb(0xe8e4dc), 6);
  b.rect(20, 158, 20, 14, rgb(0x1e2a3a));
  b.rect(22, 160, 16, 10, rgb(0x60d080));
  b.glowRect(22, 160, 16, 10, rgb(0x80ff9a));
  b.rect(18, 180, 28, 10, rgb(0xe03c2c));
  if (left) {
    b.rect(44, 196, 5, 14, rgb(0x2a2a2a));  // nozzle and hose
    b.vline(46, 210, 22, rgb(0x2a2a2a));
  } else {
    b.text("FUEL", 32, 96, 2, rgb(0xf4efe4), true);
  }
  b.glowRect(0, 60, 64, 10, rgb(0xff7060));
  b.outline();
}

}  // namespace

// "facade.4" is the facade again in wall set 4: the same picture.
static std::string plainWallName(const std::string& name) {
  // The suffix must be exactly one character from 2 to 7. "facade.4" has its dot at 6 and size 8,
  // so it passes; "door.bar" has its dot at 4 and fails the length test. Testing the length first
  // also guarantees that name[dot + 1] exists.
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot + 2 != name.size() || name[dot + 1] < '2' || name[dot + 1] > '7') return name;
  const std::string base = name.substr(0, dot);
  // Only these walls drop their suffix; any other base keeps its full name and is looked up that
  // way.
  for (const char* plain : {"facade", "facadewindow", "roofedge", "fence", "hedgewall", "shopwindow"})
    if (base == plain) return base;
  return name;
}

// Reduces the wall name to its plain form, takes palette and seed from the sheet, then paints by
// name. Names without a branch of their own are looked up in kDoors, and one that is missing there
// too is logged and gets a bare front. gid matters only in that last case.
void paintFront(Brush& b, const std::string& sheetName, const std::string& wallName, int gid) {
  const std::string name = plainWallName(wallName);
  const Front f = frontOf(sheetName);
  const int seed = seedOf(sheetName);
  if (name == "facade") {
    bareFront(b, f, seed);
    b.rect(58, f.top + 17, 3, 227, shade(f.trim, 0.8));  // downpipe
    b.vline(60, f.top + 17, 227, darkest(f.trim));
  } else if (name == "facadewindow") {
    bareFront(b, f, seed);
    upperWindow(b, f, f.top + 40);
    window(b, 18, 168, 28, 44, f.trim, true);
  } else if (name == "roofedge") {
    // Rows of round-ended roof tiles, lighter towards the ridge, over an eave.
    b.rect(0, f.top, 64, 250 - f.top, shade(f.roof, 0.7));
    // Rows of tiles are 12 apart and stop before the eave at 244. With top = 24 they start at 28
    // and end at 232, which makes 18 rows.
    for (int row = 0; f.top + 4 + row * 12 < 244; ++row) {
      const int y = f.top + 4 + row * 12;
      const Color c = shade(f.roof, 1.18 - 0.3 * row * 12 / (244.0 - f.top));
      // Odd rows start at -5, half a tile to the left, so the joints are staggered and the left
      // edge shows a cut tile, not a gap.
      for (int x = (row % 2) * -5; x < 64; x += 10) {
        b.rect(x + 1, y, 8, 8, c);
        b.ellipse(x + 5, y + 8, 4, 3, c);
        b.vline(x + 8, y, 9, shade(c, 0.8));
        b.hline(x + 1, y, 6, shade(c, 1.15));
      }
    }
    b.rect(0, f.top, 64, 5, shade(f.roof, 0.8));  // ridge
    b.hline(0, f.top + 1, 64, shade(f.roof, 1.3));
    // The eave comes after the tiles because their round ends can pass row 244: with top = 28 the
    // last row starts at 236 and reaches 247.
    b.rect(0, 244, 64, 12, f.trim);
    b.hline(0, 244, 64, shade(f.trim, 1.25));
    b.hline(0, 255, 64, darkest(f.trim));
  } else if (name == "fence") {
    const Color wood = f.material == Material::Panels ? rgb(0x9aa4ae) : rgb(0xe8e0cc);
    b.rect(0, 212, 64, 5, wood);
    b.rect(0, 232, 64, 5, wood);
    // Pickets 8 wide every 16 pixels, starting at 4, leave 4 free columns at either end, so the 8
    // pixel gap continues into the next fence tile.
    for (int x = 4; x < 64; x += 16) b.block(x, 196, 8, 56, wood, 0);
    b.outline();
  } else if (name == "hedgewall") {
    b.rect(0, 140, 64, 112, rgb(0x3e7a34));
    // Fourteen clumps fill rows of four, with two left for the last row. Odd rows move 10 pixels
    // right to break up the columns, and seed + k gives every clump its own seed.
    for (int k = 0; k < 14; ++k)
      foliage(b, (k % 4) * 20 + 2 + (k / 4 % 2) * 10, 146 + (k / 4) * 28.0, 14, rgb(0x4a8a3c), seed + k);
    b.rect(0, 236, 64, 16, 0x30000000);
    b.outline();
  } else if (name == "shopwindow") {
    bareFront(b, f, seed);
    upperWindow(b, f, f.top + 40);
    awning(b, 2, 160, 60, 12, f.trim, rgb(0xf4efe4));
    window(b, 6, 180, 52, 56, f.trim, false);
    // Four items at x = 12, 23, 34 and 45 stay within the window's 6-57, and must follow the
    // window call or the glass would cover them.
    for (int i = 0; i < 4; ++i) b.rect(12 + i * 11, 216, 8, 18, shade(rgb(0xd07040), 0.8 + i * 0.1));  // goods
  } else if (name == "pump1" || name == "pump2") {
    pump(b, name == "pump1");
  } else {
    // Comparing a std::string with the table's char pointer compares the text, not the address.
    const auto* d = std::find_if(std::begin(kDoors), std::end(kDoors), [&](const DoorLook& l) { return name == l.name; });
    if (d != std::end(kDoors)) {
      paintDoor(b, f, *d, seed);
    } else {
      sv::log::line("artgen: no picture for district wall '" + name + "', drawing a plain front");
      // Adding gid to the sheet's seed varies the wall texture between ids that have no picture.
      bareFront(b, f, seed + gid);
    }
  }
  b.outline();
}

}  // namespace district

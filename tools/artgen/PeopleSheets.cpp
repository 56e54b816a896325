/*
 * Turns creature ids and player outfits into finished picture sheets by choosing a Look for each
 * person and handing it to paintPerson cell by cell. A sheet name enters through drawPeopleSheet,
 * which goes either to the NPC path, where blockOf gives the place and lookOf the clothes of each
 * id, or to the avatar path, where the position in the name list gives figure and outfit. Nothing
 * is kept between calls: looks come from constant tables, the story character data and a hash of
 * the id. addPeopleSheets ties each name to a function that draws its sheet on demand.
 */
#include "artgen/PeopleSheets.h"

#include <algorithm>
#include <array>

#include "artgen/DistrictPaint.h"
#include "artgen/Sheets.h"
#include "platform/core/Log.h"

namespace art::people {
namespace {

// A sheet holds 1024 / 64 = 16 columns and 1024 / 128 = 8 rows, so with four frames per person it
// has room for 4 x 8 = 32 blocks.
constexpr int kCellW = 64, kCellH = 128, kSheetSize = 1024;
constexpr int kCecilia2 = 31;   // Cecilia in her stage dress
constexpr int kCampfire = 125;  // drawn like a person, four frames of flame

// Fixed-seed choices, so every build draws the same crowd.
int pick(int id, int salt, int n) { return static_cast<int>(district::hash01(id, salt, 7331) * n) % n; }

// Crowd looks index these tables through pick, so reordering or resizing one changes the people
// already drawn. The count passed to pick must not exceed the table's size; a smaller count limits
// the choice to the first entries.
constexpr std::array<Rgb, 7> kSkins = {0xf4d4bc, 0xf0c4a0, 0xe0ac84, 0xc89068, 0xa8704a, 0x8a5a3c, 0x6e4630};
constexpr std::array<Rgb, 7> kHairs = {0x1e1614, 0x3a2a1e, 0x6a4426, 0xa0582a, 0xd8b060, 0x8a8478, 0x2a1e16};
constexpr std::array<Rgb, 10> kTops = {0x4a7ab0, 0xc8553d, 0x5a9a5a, 0xe0a040, 0x8a5ab0, 0x3aa0a0,
                                       0xd06a8a, 0x6a6a78, 0xe8e0cc, 0x9a6a3a};
constexpr std::array<Rgb, 5> kBottoms = {0x3d4a66, 0x2a2a30, 0x6a5a46, 0x4a5a78, 0x8a7a5a};

// Builds a passer-by from the id alone. Each trait uses its own salt so that the choices don't
// move together, for instance a skin tone always coming with the same hair colour; a new trait
// needs a salt not used here or in the functions below. Hair is drawn from the list of the gender
// passed in, so changing the gender afterwards does not redraw it.
Look crowd(int id, Gender g) {
  Look l;
  l.gender = g;
  l.skin = kSkins[pick(id, 1, 7)];
  l.hairColor = kHairs[pick(id, 2, 7)];
  static constexpr HairStyle male[] = {HairStyle::Short, HairStyle::Crop, HairStyle::Spiky, HairStyle::Curly,
                                       HairStyle::Bald};
  static constexpr HairStyle female[] = {HairStyle::Long, HairStyle::Bob, HairStyle::Ponytail, HairStyle::Bun,
                                         HairStyle::Wavy, HairStyle::Curly};
  l.hair = g == Gender::Male ? male[pick(id, 3, 5)] : female[pick(id, 3, 6)];
  l.top = kTops[pick(id, 4, 10)];
  l.bottom = kBottoms[pick(id, 5, 5)];
  l.shoes = pick(id, 6, 3) == 0 ? 0xe8e4dc : 0x2a2420;
  l.shortSleeves = pick(id, 7, 2) == 0;
  l.lower = g == Gender::Female && pick(id, 8, 3) == 0 ? Lower::Skirt : Lower::Trousers;
  // With a hash from 0 to 1 this gives heights of 0.94 to 1.03 and, on the next line, girths of
  // 0.92 to 1.12, inside the ranges Look names.
  l.height = 0.94 + district::hash01(id, 9, 7331) * 0.09;
  l.girth = 0.92 + district::hash01(id, 10, 7331) * 0.2;
  return l;
}

// Odd ids are male and even ids female, unless a later rule in lookOf says otherwise.
Gender byParity(int id) { return id % 2 ? Gender::Male : Gender::Female; }

// Starts from the crowd look, so face and build still vary by id, then replaces the clothes. The
// suit colour serves both jacket and trousers or skirt; callers change single fields on the result
// afterwards.
Look office(int id, Gender g, Rgb suit) {
  Look l = crowd(id, g);
  l.top = g == Gender::Male ? 0xf0f0ec : kTops[pick(id, 11, 10)];
  l.jacket = true;
  l.jacketColor = suit;
  l.bottom = suit;
  l.shortSleeves = false;
  l.shoes = 0x1e1a18;
  l.lower = g == Gender::Female ? Lower::Skirt : Lower::Trousers;
  // A count of 7 leaves out the last three entries of kTops, among them the cream that would
  // hardly show against the white shirt.
  if (g == Gender::Male) l.tie = true, l.tieColor = kTops[pick(id, 12, 7)];
  return l;
}

}  // namespace

// Story characters are finished in the first branch and return there, so the id rules further down
// apply only to everybody else. Those begin as a crowd look, which the switch and then the range
// checks partly or wholly replace.
Look lookOf(int id) {
  if (const StoryCharacter* c = storyCharacter(id)) {
    Look l;
    l.gender = c->gender;
    l.skin = c->skin;
    l.hair = c->hair;
    l.hairColor = c->hairColor;
    l.top = c->signature;
    l.bottom = c->second;
    l.lower = c->lower;
    l.extra = c->extra;
    l.shoes = 0x2a2420;
    // By default the signature colour is the top and the second colour the bottom; some extras
    // below share them out differently, while others only add a colour of their own.
    switch (c->extra) {
      case Extra::Jacket:
        // The second colour goes to the jacket, so the bottom takes a darker shade of it to stay
        // distinct. The mask keeps just the 24 bits that an Rgb holds.
        l.jacket = true, l.jacketColor = c->second, l.bottom = district::shade(district::rgb(c->second), 0.8) & 0xffffff;
        break;
      // Here the signature colour moves to the coat, as the largest area seen, and the top
      // underneath takes the second colour.
      case Extra::Coat:
        l.jacket = true, l.longCoat = true, l.jacketColor = c->signature, l.top = c->second;
        break;
      case Extra::Tie:
        l.top = 0xf0f0ec, l.jacket = true, l.jacketColor = c->signature, l.tie = true, l.tieColor = 0xb0302a;
        break;
      case Extra::Scarf: l.extraColor = id == 1 ? 0xe8b040 : 0xb02a2a; break;
      case Extra::Shawl: l.extraColor = 0xd0a040; break;
      case Extra::Headband: l.extraColor = 0xf4f4f0, l.shortSleeves = true, l.shoes = 0xf0f0f0; break;
      case Extra::Apron: l.extraColor = 0x8a6a4a; break;
      case Extra::Backpack: l.extraColor = 0xe06a2a, l.shortSleeves = true, l.shoes = 0xe8e4dc; break;
      case Extra::Gloves: l.shortSleeves = true, l.girth = 1.12; break;
      default: break;
    }
    // Runs after the switch, so a character with a cap gets this colour even if the extra has
    // already set extraColor.
    if (c->hair == HairStyle::Cap) l.extraColor = 0xe06a2a;
    if (id == 11) l.girth = 1.1, l.height = 0.95;   // Old Barnaby, stooped in a big coat
    if (id == 12) l.height = 0.96;
    if (id == 16) l.height = 1.03;
    if (id == 19) l.shortSleeves = true, l.shoes = 0xe8e4dc;  // a football shirt
    return l;
  }
  Look l = crowd(id, byParity(id));
  // A case sets only what differs. Fields it leaves alone, hair and lower garment included, keep
  // what crowd chose for the gender given by parity.
  switch (id) {
    // Calls lookOf again with another id to keep her face and hair the same as in her usual look.
    // The nested call has no case of its own here, so it goes no deeper.
    case kCecilia2: l = lookOf(3), l.top = 0x1e1e28, l.lower = Lower::Dress; break;  // her stage dress
    case 34: l.gender = Gender::Female, l.hair = HairStyle::Ponytail, l.top = 0x1e1e24, l.bottom = 0x1e1e24,
             l.mask = true; break;
    case 35: case 36: case 38: l.gender = Gender::Female, l.hair = id == 35 ? HairStyle::Bob : HairStyle::Long; break;
    case 37: l.gender = Gender::Male, l.extra = Extra::Glasses, l.top = 0xf0f0ec, l.jacket = true,
             l.jacketColor = 0x5a2a3a; break;  // the jeweller
    case 41: l.gender = Gender::Male, l.camera = true, l.top = 0x2a2a30, l.hair = HairStyle::Cap, l.extraColor = 0x3a3a44; break;
    case 42: l.gender = Gender::Female, l.hair = HairStyle::Ponytail, l.top = 0xe8343a, l.bottom = 0x1e1e28,
             l.shortSleeves = true, l.shoes = 0xf0f0f0, l.extra = Extra::Headband, l.extraColor = 0xf0f0f0; break;
    case 43: case 44: l.gender = Gender::Female, l.lower = Lower::Dress, l.top = id == 43 ? 0xf4f0f0 : 0x1e1e24,
                      l.height = 1.05, l.girth = 0.9, l.hair = HairStyle::Bun; break;
    case 45: case 46: case 47: case 48:
      l.gender = id % 2 ? Gender::Female : Gender::Male;
      // The index is id - 45, so the four case labels must stay consecutive and match the four
      // colours: 47 gives index 2, the yellow.
      l.top = std::array<Rgb, 4>{0xf04aa0, 0x3ac8e0, 0xf0d040, 0x9a4ae0}[static_cast<std::size_t>(id - 45)];
      l.shortSleeves = true;
      break;
    case 49: case 50: case 51: case 52:  // a street gang in leather
      l.gender = Gender::Male, l.jacket = true, l.jacketColor = 0x2a2220, l.top = kTops[pick(id, 13, 4)],
      l.bottom = 0x2a3040, l.hair = id % 2 ? HairStyle::Spiky : HairStyle::Hood, l.shoes = 0x1e1814, l.girth = 1.1;
      break;
    case 53: case 54: case 55:
      l.gender = Gender::Female, l.hair = HairStyle::Ponytail, l.shortSleeves = true, l.lower = Lower::Shorts,
      l.top = id == 53 ? 0x2a5ab0 : (id == 54 ? 0xb02a2a : 0x1e1e24), l.bottom = 0x1e1e28,
      l.extra = id == 55 ? Extra::Headband : Extra::Gloves, l.extraColor = 0xf0f0f0;
      break;
    case 56: l.gender = Gender::Female, l.hair = HairStyle::Bun, l.hairColor = 0xc0c0c8, l.lower = Lower::Dress,
             l.top = 0x2a4a3a, l.extra = Extra::Shawl, l.extraColor = 0xe8dcc0; break;
    case 57: l.gender = Gender::Male, l.extra = Extra::Backpack, l.extraColor = 0x6a7a3a, l.top = 0x8a7a5a,
             l.hair = HairStyle::Curly, l.hairColor = 0x6a4426; break;  // the wanderer
    case 58: l.gender = Gender::Male, l.top = 0xf4f2ea, l.bottom = 0xf4f2ea, l.lower = Lower::Shorts,
             l.shortSleeves = true; break;  // wrapped in a bath towel
    case 65: case 66: l.gender = id == 65 ? Gender::Female : Gender::Male, l.height = 1.05, l.girth = 0.9,
                      l.top = id == 65 ? 0xe8e0d0 : 0x1e1e24, l.jacket = id == 66, l.jacketColor = 0x1e1e24,
                      l.lower = id == 65 ? Lower::Dress : Lower::Trousers; break;
    case 67: l = office(id, Gender::Male, 0x3a3a44); break;
    case 68: case 69: case 70: l = office(id, Gender::Female, 0x2f7f86), l.jacket = false; break;
    case 71: case 72: l = office(id, id == 71 ? Gender::Male : Gender::Female, 0x4a4a58); break;
    case 89: l = office(id, Gender::Male, 0x1e1e28), l.tieColor = 0xd8342c, l.hairColor = 0x8a8478; break;
    case 90: l = office(id, Gender::Male, 0x1f2f5a), l.extra = Extra::Glasses; break;
    case 91: l = office(id, Gender::Female, 0x6a2aa8), l.hair = HairStyle::Bob; break;
    case 92: l = office(id, Gender::Female, 0x1e1e24), l.hair = HairStyle::Long, l.height = 1.04; break;
    default: break;
  }
  // None of the ids in the ranges from here on has a case in the switch, and the ranges don't
  // overlap, so each check starts from the plain crowd look. The suits rotate by id % 4: 73 takes
  // entry 1 and 76 takes entry 0.
  if (id >= 73 && id <= 80) l = office(id, Gender::Male, std::array<Rgb, 4>{0x3a4a66, 0x4a4a50, 0x5a4a3a, 0x2a3448}[id % 4]);
  if (id >= 81 && id <= 88) l = office(id, Gender::Female, std::array<Rgb, 4>{0x3a4a66, 0x6a3a4a, 0x4a5a4a, 0x2a2a30}[id % 4]);
  if (id >= 97 && id <= 102) {  // cashiers in the shop's apron
    l.extra = Extra::Apron, l.extraColor = 0x2f7f86, l.top = 0xf0ece0, l.shortSleeves = true;
  }
  // Multiplying keeps the variation from crowd, where a fixed value would make the whole group
  // equally tall.
  if (id >= 103 && id <= 108) l.extra = Extra::Backpack, l.extraColor = kTops[pick(id, 14, 10)], l.height *= 0.97;
  if (id >= 117 && id <= 122) {  // tourists: sun hats, shorts and cameras
    l.hair = HairStyle::Cap, l.extraColor = 0xf0e0a0, l.lower = Lower::Shorts, l.shortSleeves = true,
    l.camera = id % 2 == 1, l.top = std::array<Rgb, 3>{0xf0a0c0, 0x80d0e0, 0xf8e070}[id % 3];
  }
  if (id == 123 || id == 124) l.top = 0x8a6a3a, l.bottom = 0x5a4a36, l.extra = Extra::Scarf, l.extraColor = 0xb06a3a;
  if (id >= 129 && id <= 132) {  // workers: helmet and high-visibility vest
    l.gender = Gender::Male, l.hardHat = true, l.hair = HairStyle::Short, l.lower = Lower::Trousers, l.top = 0xf0a030,
    l.bottom = 0x3d4a66, l.shoes = 0x5a3a22, l.girth = 1.1;
  }
  if (id >= 133 && id <= 138) {  // teenagers: hoods and caps
    // Of the six ids, 135 and 138 get hoods, 133 and 136 caps, and 134 and 137 keep their crowd
    // hair.
    l.hair = id % 3 == 0 ? HairStyle::Hood : (id % 3 == 1 ? HairStyle::Cap : l.hair);
    l.extraColor = kTops[pick(id, 15, 10)], l.height *= 0.93, l.shoes = 0xe8e4dc;
  }
  return l;
}

// Combines a fixed body with an outfit. The casual colour of a figure returns as its headband in
// the fitness outfit and as its tie in the male office outfit.
Look avatarLook(int figure, int cloth) {
  struct Figure {
    Gender g;
    Rgb skin;
    HairStyle hair;
    Rgb hairColor;
    Rgb casual;
  };
  // The order must match the figure codes in avatarSheetNames, M1 to M3 and then F1 to F3, because
  // drawPeopleSheet derives the figure number from the position in that list.
  static constexpr std::array<Figure, 6> figures = {{
      {Gender::Male, 0xf0c8a8, HairStyle::Short, 0x6a4426, 0x3a7fc0},
      {Gender::Male, 0xc08a60, HairStyle::Spiky, 0x1e1612, 0xd8663a},
      {Gender::Male, 0x8a5a3c, HairStyle::Crop, 0x1a1210, 0x4e9a50},
      {Gender::Female, 0xf4d4bc, HairStyle::Long, 0xd8a850, 0xe06a8a},
      {Gender::Female, 0xd0a07a, HairStyle::Ponytail, 0x3a2416, 0x48a8a0},
      {Gender::Female, 0x9a6444, HairStyle::Bun, 0x1e1410, 0xf0c040},
  }};
  // Numbers outside 1 to 6 are clamped to the nearest figure, so the index stays within the table.
  const Figure& f = figures[static_cast<std::size_t>(std::clamp(figure, 1, 6) - 1)];
  Look l;
  l.gender = f.g;
  l.skin = f.skin;
  l.hair = f.hair;
  l.hairColor = f.hairColor;
  const bool male = f.g == Gender::Male;
  switch (cloth) {
    case 1:  // casual: a bright tee and jeans
      l.top = f.casual, l.bottom = 0x3d5a88, l.shoes = 0xe8e4dc, l.shortSleeves = true;
      break;
    case 2:  // fitness
      l.top = male ? 0x2a2a30 : 0x8a5ad0, l.bottom = male ? 0x3a4a66 : 0x2a2a38, l.shoes = 0xf4f4f4,
      l.shortSleeves = true, l.lower = male ? Lower::Shorts : Lower::Trousers, l.extra = Extra::Headband,
      l.extraColor = f.casual;
      break;
    case 3:  // leather
      l.top = male ? 0xe8e4da : 0xa02a3a, l.jacket = true, l.jacketColor = 0x2e2420, l.bottom = 0x2a3040,
      l.shoes = 0x1e1814;
      break;
    // Every cloth number other than 1 to 3 ends here, not just 4. The bottom copies jacketColor,
    // so it has to come after it in the chain.
    default:  // office
      l.top = 0xf4f4f0, l.jacket = true, l.jacketColor = male ? 0x2a3448 : 0x3a3a4a, l.bottom = l.jacketColor,
      l.shoes = 0x1e1a18, l.lower = male ? Lower::Trousers : Lower::Skirt, l.tie = male, l.tieColor = f.casual;
      break;
  }
  return l;
}

// On false, sheet and block are left untouched, so callers must test the result first. Otherwise
// ids run in groups of 32: 33 is sheet 2, block 0, and 125 is sheet 4, block 28.
bool blockOf(int id, int& sheet, int& block) {
  const bool drawn = (id >= 1 && id <= 24) || (id >= 31 && id <= 58) || (id >= 65 && id <= 92) ||
                     (id >= 97 && id <= 125) || (id >= 129 && id <= 138);
  if (!drawn) return false;
  sheet = 1 + (id - 1) / 32;
  block = (id - 1) % 32;
  // Only the first sheet departs from the plain order. Ids 10 to 22 fill blocks 8 to 20 and 9
  // takes block 21, so with 23 at block 22 no two ids share a block.
  if (sheet == 1) {
    if (id == 9) block = 21;  // Zach's block; the ids after him move up one
    else if (id >= 10 && id <= 22) block = id - 2;
  }
  return true;
}

std::vector<std::string> peopleSheetNames() { return {"NPC1", "NPC2", "NPC3", "NPC4", "NPC5"}; }

// Four outfits follow each figure in the order of avatarLook's cloth numbers: D is 1, F 2, L 3 and
// O 4. Changing either order would put the wrong person under a name.
std::vector<std::string> avatarSheetNames() {
  std::vector<std::string> names;
  for (const char* figure : {"M1", "M2", "M3", "F1", "F2", "F3"})
    for (const char* cloth : {"D", "F", "L", "O"}) names.push_back(std::string("Avatar") + figure + cloth);
  return names;
}

namespace {

void cell(sv::Picture& pic, int column, int row, const Look& l, Action a, Facing f, int frame) {
  paintPerson(pic, column * kCellW, row * kCellH, l, a, f, frame);
}

// Four frames of a person standing (or, for the dancers and boxers, doing
// what they are there for: the renderer shows only these cells for people).
void personBlock(sv::Picture& pic, int block, int id) {
  // Four blocks fit side by side, each four columns wide: block 21 starts at column 4 in row 5.
  const int col = 4 * (block % 4), row = block / 4;
  if (id == kCampfire) {
    for (int fr = 0; fr < 4; ++fr) paintCampfire(pic, (col + fr) * kCellW, row * kCellH, fr);
    return;
  }
  const Look l = lookOf(id);
  Action a = Action::Stand;
  if (id >= 45 && id <= 48) a = Action::Dance;
  // The action depends on the id and not on the Look, so a new boxer or dancer has to be added
  // here as well as in lookOf.
  if (id == 53 || id == 54 || id == 55 || id == 15) a = Action::Guard;
  for (int fr = 0; fr < 4; ++fr) cell(pic, col + fr, row, l, a, Facing::South, fr);
}

sv::Picture drawNpc(int n) {
  sv::Picture pic(kSheetSize, kSheetSize, true, 0);
  // Sheet n covers ids 32 * (n - 1) + 1 to 32 * n, so n = 2 runs from 33 to 64. Ids that blockOf
  // rejects leave their four cells unpainted.
  for (int id = 32 * (n - 1) + 1; id <= 32 * n; ++id) {
    int sheet = 0, block = 0;
    if (blockOf(id, sheet, block) && sheet == n) personBlock(pic, block, id);
  }
  // Creatures on this sheet end at id 138, block 9, in row 2, which leaves rows 5 to 7 free. An id
  // of 149 or more would fall in block 20 or later, and the cells painted here would replace it.
  if (n == 5) {
    // The player's massage and photo-shoot cells, shared by every figure.
    Look man = avatarLook(1, 4), woman = avatarLook(4, 4);
    // Both start from the office outfit and lose the jacket, which leaves a white shirt for him
    // and a red dress for her.
    man.jacket = false, man.tie = false, man.top = 0xf4f4f0, man.bottom = 0x22262e;
    woman.jacket = false, woman.lower = Lower::Dress, woman.top = 0xc8324a;
    for (int fr = 0; fr < 4; ++fr) {
      cell(pic, fr, 5, avatarLook(1, 1), Action::Massage, Facing::South, fr);
      cell(pic, 4 + fr, 5, avatarLook(4, 1), Action::Massage, Facing::South, fr);
    }
    const Action poses[4] = {Action::Pose1, Action::Pose2, Action::Pose3, Action::Pose4};
    for (int p = 0; p < 4; ++p)
      for (int fr = 0; fr < 4; ++fr) {
        // Each pose takes four columns, so the four together fill the row: frame 2 of the third
        // pose is column 10.
        cell(pic, 4 * p + fr, 6, man, poses[p], Facing::South, fr);
        cell(pic, 4 * p + fr, 7, woman, poses[p], Facing::South, fr);
      }
  }
  return pic;
}

sv::Picture drawAvatar(const Look& l) {
  sv::Picture pic(kSheetSize, kSheetSize, true, 0);
  // The position in this array is the row on the sheet, so the order is part of the layout. Each
  // row holds 4 standing and 12 walking frames, exactly 16 columns.
  const Facing rows[4] = {Facing::North, Facing::East, Facing::South, Facing::West};
  for (int r = 0; r < 4; ++r) {
    for (int fr = 0; fr < 4; ++fr) cell(pic, fr, r, l, Action::Stand, rows[r], fr);
    for (int w = 0; w < 12; ++w) cell(pic, 4 + w, r, l, Action::Walk, rows[r], w);
  }
  for (int fr = 0; fr < 4; ++fr) {
    cell(pic, fr, 4, l, Action::Sit, Facing::North, fr);
    cell(pic, fr, 5, l, Action::Sit, Facing::South, fr);
    cell(pic, fr, 6, l, Action::Work, Facing::North, fr);
    cell(pic, fr, 7, l, Action::Work, Facing::South, fr);
    cell(pic, 4 + fr, 4, l, Action::Dance, Facing::South, fr);
    cell(pic, 4 + fr, 7, l, Action::Sleep, Facing::South, fr);
  }
  // The scooter: north 8, east tail 9 and head 10, south 11, west head 12 and tail 13.
  paintScooterRider(pic, 8 * kCellW, 4 * kCellH, l, Facing::North);
  // Riders facing east or west are two cells wide, which is why the next one starts at column 11
  // and not 10.
  paintScooterRider(pic, 9 * kCellW, 4 * kCellH, l, Facing::East);
  paintScooterRider(pic, 11 * kCellW, 4 * kCellH, l, Facing::South);
  paintScooterRider(pic, 12 * kCellW, 4 * kCellH, l, Facing::West);
  return pic;
}

}  // namespace

sv::Picture drawPeopleSheet(const std::string& name) {
  for (int n = 1; n <= 5; ++n)
    if (name == "NPC" + std::to_string(n)) return drawNpc(n);
  const auto avatars = avatarSheetNames();
  // Undoes the nesting of the name list: "AvatarF2L" is at index 18, so figure 18 / 4 + 1 = 5 and
  // cloth 18 % 4 + 1 = 3, leather.
  for (std::size_t i = 0; i < avatars.size(); ++i)
    if (name == avatars[i]) return drawAvatar(avatarLook(static_cast<int>(i / 4) + 1, static_cast<int>(i % 4) + 1));
  sv::log::line("artgen: \"" + name + "\" is not a people sheet");
  return sv::Picture();
}

}  // namespace art::people

// Registers a function per name and draws nothing yet. The lambda copies the name because the
// lists it comes from are gone once the loop ends. An entry already in the table under the same
// name is replaced.
void addPeopleSheets(SheetTable& table) {
  for (const auto& names : {art::people::peopleSheetNames(), art::people::avatarSheetNames()})
    for (const auto& name : names) table[name] = [name] { return art::people::drawPeopleSheet(name); };
}

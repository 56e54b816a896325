/*
 * Draws the interface sheet in three bands, icons on top, then cards, then map figures, and
 * reports the rectangle of each picture under its ID. The painter and the region list walk the
 * same ID lists with the same grid arithmetic, so pictures and rectangles agree only while both
 * change together. A card's kind picks its path: people become framed portraits cut to the card's
 * window, achievements become a medal with an emblem on top. The registering function at the end
 * only stores drawing functions by sheet name, so nothing is painted until one of them is called.
 */
#include "artgen/InterfaceSheets.h"

#include <cmath>

#include "artgen/DistrictPaint.h"
#include "artgen/FaceKit.h"
#include "artgen/FaceSheets.h"
#include "artgen/PeopleSheets.h"
#include "artgen/Sheets.h"

namespace art::ui {

namespace {

using kit::shaded;
using people::Look;

constexpr int kCard = 80;     // portraits and achievement icons
constexpr int kFigureW = 40;  // map figures
constexpr int kFigureH = 80;
constexpr int kCardsY = 192;  // the 80-pixel rows start below three rows of icons
// The 44 cards take four rows of 12, and 192 + 4 x 80 = 512. There is room for 48; a 49th would
// share its place with the map figures. The 24 figures, 40 pixels each, fill the 960-pixel width
// in one row.
constexpr int kFiguresY = 512;

// The 80 x 80 pictures in sheet order, 12 a row.
enum class Card { Story, Player, Blank, Fish, Cook, Scrap, Ceo, Money, Hours };
struct CardEntry {
  const char* id;
  Card kind;
  int n = 0;  // story character, player figure or money level
};

const std::vector<CardEntry>& cards() {
  // The position in this list sets the place on the sheet, while the number only selects who is
  // drawn: pAsha stands twelfth but is story character 22, and pMadam stands twenty-second but is
  // character 12. An entry put in the middle shifts all later cards.
  static const std::vector<CardEntry> all = {
      {"pSarah", Card::Story, 1},  {"pLuz", Card::Story, 2},     {"pCec", Card::Story, 3},
      {"pMark", Card::Story, 4},   {"pBrit", Card::Story, 5},    {"pNed", Card::Story, 6},
      {"pPatrick", Card::Story, 7}, {"pPren", Card::Story, 8},   {"pZach", Card::Story, 9},
      {"pMar", Card::Story, 10},   {"pBum", Card::Story, 11},    {"pAsha", Card::Story, 22},
      {"pAlli", Card::Story, 13},  {"pJer", Card::Story, 14},    {"pDar", Card::Story, 15},
      {"pRyu", Card::Story, 16},   {"pRud", Card::Story, 17},    {"pDam", Card::Story, 18},
      {"pAlo", Card::Story, 19},   {"pAnna", Card::Story, 20},   {"pNaomi", Card::Story, 21},
      {"pMadam", Card::Story, 12}, {"pKath", Card::Story, 23},   {"pSam", Card::Story, 24},
      {"pBlank", Card::Blank},     {"pAvatar1", Card::Player, 1}, {"pAvatar2", Card::Player, 2},
      {"pAvatar3", Card::Player, 3}, {"pAvatar4", Card::Player, 4}, {"pAvatar5", Card::Player, 5},
      {"pAvatar6", Card::Player, 6}, {"aFish", Card::Fish},      {"aCook", Card::Cook},
      {"aScrap", Card::Scrap},     {"aCEO1", Card::Ceo, 1},      {"aCEO2", Card::Ceo, 2},
      {"aCEO3", Card::Ceo, 3},     {"aCEO4", Card::Ceo, 4},      {"aCEO5", Card::Ceo, 5},
      {"aCEO6", Card::Ceo, 6},     {"a100K", Card::Money, 1},    {"a1M", Card::Money, 2},
      {"a10M", Card::Money, 3},    {"a20H", Card::Hours},
  };
  return all;
}

// The map figures in sheet order: figure 1-3 male, 4-6 female, four outfits each.
const char* const kOutfits[] = {"Casual", "Fitness", "Leather", "Office"};
// Both numbers count from 1, so figure 4 in outfit 2 gives "f1Fitness". There is no range check:
// figure must be 1 to 6 and cloth 1 to 4.
std::string figureId(int figure, int cloth) {
  const char* stem[] = {"m1", "m2", "m3", "f1", "f2", "f3"};
  return std::string(stem[figure - 1]) + kOutfits[cloth - 1];
}

// Blends a 74 x 74 picture into a card's window only: shoulders must not
// spill over the frame.
void windowed(sv::Picture& card, const sv::Picture& inside) {
  // A scratch mask with the same rectangle and corner radius as the tinted area in emptyCard. If
  // one changes, the other must follow, or pictures will cover the border or leave a gap.
  sv::Picture window(kCard, kCard, true, 0);
  fillRoundRect(window, 3, 3, 74, 74, 8, 0xffffffff);
  for (int y = 0; y < inside.height(); ++y)
    for (int x = 0; x < inside.width(); ++x) {
      const std::uint32_t c = inside.getPixel(x, y);
      // The mask's alpha becomes a share from 0 to 1, so a pixel outside the rounded corners gets
      // 0 and leaves the card as it was.
      const double cover = sv::alphaOf(window.getPixel(x + 3, y + 3)) / 255.0;
      if (sv::alphaOf(c)) blend(card, x + 3, y + 3, c, cover);
    }
}

sv::Picture emptyCard(std::uint32_t border, std::uint32_t tint) {
  sv::Picture card(kCard, kCard, true, 0);
  // The border is 78 pixels wide and the tint 74, laid over it two pixels further in, which leaves
  // a two-pixel frame.
  fillRoundRect(card, 1, 1, 78, 78, 10, border);
  fillRoundRect(card, 3, 3, 74, 74, 8, tint);
  return card;
}

// A 200 x 200 face shrunk into a framed card tinted with the person's colour.
sv::Picture portrait(const Look& look, const faces::FaceExtras& extras, std::uint32_t tint) {
  sv::Picture card = emptyCard(0xff125f78, tint);
  // Darkens the lower half from clear to about a fifth black. It is laid before the face, so it
  // shades the background and not the person.
  fillGradient(card, 3, 40, 74, 37, 0x00000000, 0x30000000);
  sv::Picture face(faces::kFace, faces::kFace, true, 0);
  faces::paintFace(face, 0, 0, look, faces::Mood::Calm, extras);
  // Takes a 156-pixel square out of the 200-pixel face and shrinks it to the window's 74, a little
  // under half size.
  windowed(card, kit::resample(face, {22, 18, 156, 156}, 74, 74));
  return card;
}

std::uint32_t tintOf(people::Rgb signature) { return mix(kit::argbOf(signature), 0xfff4efe4, 0.62); }

// An empty place: a grey bust on a grey card.
sv::Picture blankCard() {
  sv::Picture card = emptyCard(0xff8a9aa4, 0xffe4e0d8);
  sv::Picture bust(74, 74, true, 0);
  // The shoulders reach row 91 of a 74-pixel picture, so their lower rounded corners fall outside
  // and the bust ends flat at the window's edge.
  fillRoundRect(bust, 11, 51, 52, 40, 20, 0xffc4c0b8);
  kit::ellipse(bust, 37, 33, 15, 17, 0xffc4c0b8);
  windowed(card, bust);
  return card;
}

// A medal: a gold rim, a coloured face and a ribbon; the emblem goes on top.
void medal(sv::Picture& c, std::uint32_t face) {
  // The ribbon tails come first so that the rim covers their upper ends. The discs then go from
  // large to small, each leaving a ring of the one below; emblems are placed around the centre
  // (40, 38).
  fillPolygon(c, {{22, 48}, {36, 56}, {28, 78}, {20, 72}, {14, 76}}, 0xff2f7f86);
  fillPolygon(c, {{58, 48}, {44, 56}, {52, 78}, {60, 72}, {66, 76}}, 0xff125f78);
  kit::ellipse(c, 41, 39, 34, 34, 0x40101828);
  kit::ellipse(c, 40, 38, 34, 34, 0xffb88a2a);
  kit::ellipse(c, 39, 37, 31, 31, 0xffe8b83a);
  kit::ellipse(c, 40, 38, 26, 26, face);
  kit::ellipse(c, 38, 35, 23, 23, shaded(face, 1.12));
}

void label(sv::Picture& c, const std::string& text, int y, std::uint32_t color, int scale = 2) {
  // The text brush draws on a Sheet, not on a Picture, so the words are painted on a scratch sheet
  // of card size. The loop below then carries over just the day pixels that are not transparent,
  // replacing what lies under them.
  district::Sheet s(kCard, kCard);
  district::Brush b(s, 0, 0, kCard, kCard);
  b.text(text, 40, y, scale, color);
  for (int yy = 0; yy < kCard; ++yy)
    for (int xx = 0; xx < kCard; ++xx)
      if (const std::uint32_t px = s.day.getPixel(xx, yy); sv::alphaOf(px)) c.setPixel(xx, yy, px);
}

sv::Picture achievement(const CardEntry& e) {
  sv::Picture c(kCard, kCard, true, 0);
  switch (e.kind) {
    case Card::Fish:
      medal(c, 0xff5ab0d8);
      fillPolygon(c, {{50, 38}, {62, 28}, {60, 38}, {62, 48}}, 0xff2a7898);
      kit::ellipse(c, 36, 38, 17, 10, 0xfff4efe4);
      kit::ellipse(c, 36, 41, 12, 4, 0xffbfe4f0);
      kit::ellipse(c, 25, 35, 2.5, 2.5, 0xff1e2a3a);
      break;
    case Card::Cook:  // a chef's hat
      medal(c, 0xffd8663a);
      kit::ellipse(c, 30, 30, 10, 10, 0xfffaf8f2);
      kit::ellipse(c, 50, 30, 10, 10, 0xfffaf8f2);
      kit::ellipse(c, 40, 24, 12, 12, 0xfffaf8f2);
      fillRoundRect(c, 28, 30, 24, 22, 3, 0xfffaf8f2);
      fillRoundRect(c, 28, 46, 24, 6, 2, 0xffe0d8c8);
      break;
    case Card::Scrap: {  // a cog
      medal(c, 0xff6a7a86);
      std::vector<Vec> cog;
      for (int i = 0; i < 32; ++i) {
        // The radius changes after every two points, so 32 points make eight teeth: points 0 and 1
        // lie at 19, points 2 and 3 at 14, and so on round the circle.
        const double a = i * 3.14159265358979 / 16, r = (i / 2) % 2 ? 14 : 19;
        cog.push_back({40 + r * std::cos(a), 38 + r * std::sin(a)});
      }
      fillPolygon(c, cog, 0xffc8d0d6);
      // The hub repeats the medal's grey to look like a hole through the cog.
      kit::ellipse(c, 40, 38, 6, 6, 0xff6a7a86);
      break;
    }
    case Card::Ceo: {  // the player's own face in a suit, crowned by the title
      medal(c, 0xff2a3448);
      sv::Picture face(faces::kFace, faces::kFace, true, 0);
      faces::paintFace(face, 0, 0, people::avatarLook(e.n, 4), faces::Mood::Happy);
      // Outfit 4 is the office one. The 44-pixel face placed at 18 is centred on column 40, and
      // the gold title plate painted after it overlaps the top of the head.
      const sv::Picture small = kit::resample(face, {30, 22, 140, 140}, 44, 44);
      c.drawPixels(small, small.bounds(), {18, 18});
      fillRoundRect(c, 22, 4, 36, 14, 4, 0xffe8b83a);
      label(c, "CEO", 6, 0xff5a3a10);
      break;
    }
    case Card::Money: {  // stacked coins and the sum
      medal(c, e.n == 1 ? 0xffb8703a : (e.n == 2 ? 0xff8a9aa8 : 0xffc89a2a));
      // Four, five or six coins for levels 1 to 3. Each sits five pixels above the last and is
      // drawn later, so the upper coin overlaps the lower; the darker ellipse one pixel down forms
      // its edge.
      for (int i = 0; i < 3 + e.n; ++i) {
        kit::ellipse(c, 40, 50 - i * 5, 14, 5, 0xffb88a2a);
        kit::ellipse(c, 40, 49 - i * 5, 13, 4, 0xfff0c850);
      }
      label(c, e.n == 1 ? "100K" : (e.n == 2 ? "1M" : "10M"), 14, 0xfffaf8f2);
      break;
    }
    case Card::Hours:  // a clock at twenty hours
      medal(c, 0xff2f7f86);
      kit::ellipse(c, 40, 40, 18, 18, 0xfffaf8f2);
      kit::stroke(c, {{40, 40}, {40, 27}}, 3, 0xff1e2a3a);
      // The hand points 9 right and 5 down, about 119 degrees from the top, which is four o'clock
      // and so 20 hours on a 12-hour face.
      kit::stroke(c, {{40, 40}, {49, 45}}, 3, 0xff1e2a3a);
      label(c, "20H", 12, 0xfffaf8f2);
      break;
    default:
      break;
  }
  // Runs after the switch so that the outline follows the finished shape, with ribbon, emblem and
  // label included.
  kit::outline(c, c.bounds());
  return c;
}

sv::Picture cardPicture(const CardEntry& e) {
  switch (e.kind) {
    case Card::Story:
      // The number must belong to an existing story character, because the returned pointer is
      // used without a test.
      return portrait(faces::storyLook(e.n), faces::storyExtras(e.n),
                      tintOf(people::storyCharacter(e.n)->signature));
    case Card::Player: {
      // Players have no signature colour here, so the card takes its tint from the top they wear
      // in outfit 1.
      const Look look = people::avatarLook(e.n, 1);
      return portrait(look, {}, tintOf(look.top));
    }
    case Card::Blank:
      return blankCard();
    default:
      return achievement(e);
  }
}

// A map figure: the player's standing sprite cell, cropped to the figure and shrunk.
sv::Picture mapFigure(int figure, int cloth) {
  sv::Picture cell(64, 128, true, 0);
  people::paintPerson(cell, 0, 0, people::avatarLook(figure, cloth), people::Action::Stand, people::Facing::South, 0);
  // The crop is 52 x 104, the same one-to-two shape as the 40 x 80 result, so the figure is not
  // stretched.
  return kit::resample(cell, {6, 24, 52, 104}, kFigureW, kFigureH);
}

}  // namespace

const std::vector<Region>& animationRegions() {
  static const std::vector<Region> all = [] {
    std::vector<Region> r;
    const auto& icons = iconIds();
    for (std::size_t i = 0; i < icons.size(); ++i)
      r.push_back({icons[i], static_cast<int>(i % 15) * kIcon, static_cast<int>(i / 15) * kIcon, kIcon, kIcon});
    // Index 13, pJer, lands in column 1 of row 1, at x 80 and y 192 + 80 = 272.
    for (std::size_t i = 0; i < cards().size(); ++i)
      r.push_back({cards()[i].id, static_cast<int>(i % 12) * kCard, kCardsY + static_cast<int>(i / 12) * kCard, kCard,
                   kCard});
    // Figure 4 in outfit 2 is number 13 of the row counted from 0, so its x is 520.
    for (int figure = 1; figure <= 6; ++figure)
      for (int cloth = 1; cloth <= 4; ++cloth)
        r.push_back({figureId(figure, cloth), ((figure - 1) * 4 + cloth - 1) * kFigureW, kFiguresY, kFigureW, kFigureH});
    return r;
  }();
  return all;
}

sv::Picture drawAnimationSheet() {
  sv::Picture sheet(kSheetW, kSheetH, true, 0);
  const auto& icons = iconIds();
  for (std::size_t i = 0; i < icons.size(); ++i) {
    sv::Picture icon(kIcon, kIcon, true, 0);
    // The result is not looked at: an ID without a painter leaves its cell transparent, though its
    // region is still listed.
    paintIcon(icon, icons[i]);
    sheet.copyPixels(icon, icon.bounds(), {static_cast<int>(i % 15) * kIcon, static_cast<int>(i / 15) * kIcon});
  }
  for (std::size_t i = 0; i < cards().size(); ++i) {
    const sv::Picture card = cardPicture(cards()[i]);
    sheet.copyPixels(card, card.bounds(),
                     {static_cast<int>(i % 12) * kCard, kCardsY + static_cast<int>(i / 12) * kCard});
  }
  for (int figure = 1; figure <= 6; ++figure)
    for (int cloth = 1; cloth <= 4; ++cloth) {
      const sv::Picture fig = mapFigure(figure, cloth);
      sheet.copyPixels(fig, fig.bounds(), {((figure - 1) * 4 + cloth - 1) * kFigureW, kFiguresY});
    }
  return sheet;
}

}  // namespace art::ui

void addInterfaceSheets(SheetTable& table) {
  table["Animation"] = [] { return art::ui::drawAnimationSheet(); };
  // Each function keeps its own copy of the name, since the lists looped over here are gone by the
  // time it is called. A name already in the table gets its entry replaced.
  for (const auto& names : {art::faces::faceSheetNames(), art::faces::expressionSheetNames()})
    for (const auto& name : names) table[name] = [name] { return art::faces::drawFaceSheet(name); };
}

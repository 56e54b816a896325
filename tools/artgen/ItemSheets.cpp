// Each item's painter and parameters, in the order of xml/Item.xml (one icon
// cell per record, row by row), and the sheet drawn from them.
#include "artgen/ItemSheets.h"

#include "artgen/ProgressSheets.h"
#include "artgen/Sheets.h"
#include "artgen/VisionArt.h"

namespace items {

namespace {
using K = Kind;
// code, kind, v, w, n, colours a, b, c (0xRRGGBB) — what they mean is the kind's.
const std::vector<ItemArt> kArt = {
    {0, K::Empty},
    {1, K::Cash},
    {2, K::Passbook},
    // Deeds: v the pictured place; a the seal, b the picture, c the ribbon.
    {3, K::Deed, 0, 0, 0, 0xc8302a, 0x125f78, 0x2f7f86},
    // Shares: v the company's letter; a the border ink, b the chart; n 1 for a falling chart.
    {4, K::Stock, 'M', 0, 0, 0xd8783a, 0x4f9a4a},
    {5, K::Stock, 'S', 0, 0, 0xc8302a, 0x4f9a4a},
    {6, K::Stock, 'F', 0, 0, 0x6a4a9a, 0x4f9a4a},
    {7, K::Stock, 'B', 0, 0, 0x24568a, 0x4f9a4a},
    {8, K::Stock, 'G', 0, 1, 0x3a8a6a, 0xc8302a},
    {9, K::Stock, 'A', 0, 0, 0x5a5e66, 0x4f9a4a},
    {10, K::Deed, 1, 0, 0, 0x8a2a6a, 0xd8486a, 0xd8486a},
    {11, K::Deed, 2, 0, 0, 0x8a2a2a, 0x2f7f86, 0xf0b83a},
    {12, K::Deed, 3, 0, 0, 0xc8302a, 0xd88a5a, 0x4f9a4a},
    {13, K::Deed, 4, 0, 0, 0x24568a, 0x3aa8c8, 0x3aa8c8},
    {14, K::Deed, 5, 0, 0, 0x5a3a28, 0xb8583a, 0x125f78},
    {15, K::Deed, 6, 0, 0, 0xc8302a, 0xe8a83a, 0xe8a83a},
    {16, K::Scooter, 0, 0, 0, art::kScooterPaint},
    // Cars: v 0 small, 1 sedan, 2 luxury.
    {17, K::Car, 0, 0, 0, 0xe8c23a},
    {18, K::Car, 1, 0, 0, 0x3a6ab8},
    {19, K::Car, 2, 0, 0, 0x2a2a34},
    {20, K::Gold, 0},
    {21, K::Gold, 1},
    {22, K::Gold, 2},
    {23, K::Gold, 3},
    {24, K::Paper, 0},
    {25, K::Paper, 1},
    {26, K::Scrap, 0},
    {27, K::Scrap, 1},
    {28, K::Scrap, 2},
    {29, K::Scrap, 3},
    // Bags: v the contents' look; a the contents, b the seal strip.
    {30, K::Baggie, 0, 0, 0, 0x5a9a3a, 0x3a8a4a},
    {31, K::Baggie, 1, 0, 0, 0xf8f8f4, 0x3a8ac8},
    {32, K::Baggie, 2, 0, 0, 0x9a6a3a, 0xd8c89a},
    {33, K::Baggie, 3, 0, 0, 0xc8e0ec, 0xc8302a},
    // Packets: v what the window shows, w 1 for a tall packet; a body, b label, c contents.
    {34, K::Packet, 0, 0, 0, 0xf0e8d8, 0x4f9a4a, 0xe0b04a},
    {35, K::Packet, 1, 0, 0, 0xd8382a, 0xf4e8c8, 0xe8c060},
    {36, K::Packet, 2, 1, 0, 0x3a6ab8, 0xf4efe4, 0xe8c060},
    {37, K::Packet, 3, 0, 0, 0xf0c030, 0x24568a, 0xf0d070},
    {38, K::Packet, 4, 0, 0, 0xf4f0e8, 0xc8302a, 0xd8d4c8},
    {39, K::Packet, 4, 0, 0, 0x6ab84a, 0xf4efe4, 0xd8d4c8},
    {40, K::Produce, 8, 0, 0, 0xf7e08a, 0x3a8ac8},
    // Jars: a contents, b lid, c label.
    {41, K::Jar, 0, 0, 0, 0xe8d8a8, 0xf0c030, 0xc8302a},
    {42, K::Box, 4, 0, 0, 0xc8302a, 0xf4efe4, 0xf0d898},
    // Cartons: v what the front shows; a body, b print.
    {43, K::Carton, 8, 0, 0, 0xf8f8f4, 0x3a8ac8},
    {44, K::Carton, 8, 0, 0, 0xf8f8f4, 0x4f9a4a},
    // Bottles: v shape; a glass, b cap, c label.
    {45, K::Bottle, 0, 0, 0, 0xe8c84a, 0x4f9a4a, 0xf4efe4},
    {46, K::Jar, 0, 0, 0, 0xb07438, 0xc8302a},
    {47, K::Jar, 0, 0, 0, 0xb8321e, 0x4f9a4a},
    {48, K::Jar, 0, 0, 0, 0xf3e6c0, 0x2a2a30, 0xf0c030},
    {49, K::Box, 3, 0, 0, 0x3a8ac8, 0xf4efe4, 0xf6c83a},
    {50, K::Jar, 0, 0, 0, 0xe07a2a, 0x3a6ab8},
    {51, K::Jar, 0, 0, 0, 0x5a2e1a, 0x8a5a2a, 0xe8c060},
    {52, K::Bottle, 1, 0, 0, 0xd8302a, 0x4f9a4a, 0xf4efe4},
    {53, K::Bottle, 1, 0, 0, 0x3a2418, 0xc8302a, 0xf0c030},
    {54, K::Box, 2, 0, 0, 0x8a5a2a, 0xf0c030, 0xc89a5a},
    {55, K::Bottle, 0, 0, 0, 0xf0e0b0, 0xf4f4f0, 0x2f7f86},
    {56, K::Produce, 9, 0, 0, 0x2a3a2a},
    {57, K::Carton, 9, 0, 0, 0x8a5a3a, 0xf4efe4},
    {58, K::Produce, 7, 0, 0, 0xf0d8b8, 0xb8a888},
    {59, K::Meat, 0},
    {60, K::Meat, 1},
    {61, K::Meat, 2},
    // Fish: v pattern (0 plain, 1 spots, 2 stripes, 3 whiskers, 4 eel), w length; a back, b belly.
    {62, K::Fish, 1, 66, 0, 0x8a9aa8, 0xf0b8a8},
    // Fillets: w length, n how many; a flesh, b skin.
    {63, K::Fillet, 0, 50, 1, 0xf08a5a, 0xa8b0b8},
    {64, K::Fish, 3, 60, 0, 0x6a6050, 0xc8c0a8},
    {65, K::Fish, 0, 36, 0, 0x4a7aa8, 0xe0e8f0},
    {66, K::Fillet, 0, 26, 3, 0xd8a8a0, 0x7a8a98},
    {67, K::Fish, 2, 54, 0, 0x3a8a7a, 0xe8ecf0},
    {68, K::Fillet, 0, 40, 2, 0xe8c8b0, 0x3a6a8a},
    {69, K::Fish, 4, 0, 0, 0x4a5a2a, 0xc8c890},
    {70, K::Fillet, 0, 52, 2, 0xd8b890, 0x3a3a2a},
    // Produce: v the thing; a its colour, b a second colour.
    {71, K::Produce, 10, 0, 0, 0xc89a5a, 0xc8a878},
    {72, K::Produce, 11, 0, 0, 0xb8483a, 0x8a7a5a},
    {73, K::Produce, 0, 0, 0, 0xf6d23a, 0x5a4a2a},
    {74, K::Produce, 1, 0, 0, 0x9ab83a, 0x3a3a1a},
    {75, K::Produce, 2, 0, 0, 0x6ab83a, 0x8a7a3a},
    {76, K::Produce, 3, 0, 0, 0x8a5a2a, 0x5a3a1a},
    {77, K::Produce, 4, 0, 0, 0xf0902a, 0xc8302a},
    {78, K::Produce, 5, 0, 0, 0xf0b83a, 0x4f9a4a},
    {79, K::Produce, 6, 0, 0, 0x8a8478, 0xd8d0c0},
    {80, K::Produce, 13, 0, 0, 0xb8783a, 0xf4e4c0},
    {81, K::Produce, 14, 0, 0, 0xd8943a, 0xfaf4e0},
    // Dishes: v vessel (0 plate, 1 bowl, 2 pot, 3 none, 4 rice tub), w the food, n a count;
    // a, b, c the food's colours.
    {82, K::Dish, 0, 0, 0, 0xe0a860, 0x8a4a1a},
    {83, K::Dish, 0, 1, 0, 0xe2b05a},
    {84, K::Dish, 0, 2, 0, 0xf2d58a, 0xfaf6ee, 0xd8303a},
    {85, K::Box, 0, 0, 0, 0xe8a83a, 0xc8302a, 0xf0d898},
    {86, K::Produce, 15, 0, 0, 0xc98b4a, 0x4a2a1a},
    {87, K::Dish, 0, 4, 0, 0xc8843a, 0xf7e08a},
    {88, K::Dish, 0, 4, 0, 0xc8843a, 0xa86a30},
    {89, K::Dish, 0, 5, 0, 0xf3e1b5, 0x8fa3b0},
    {90, K::Dish, 0, 5, 0, 0xf3e1b5, 0xf6e27a},
    {91, K::Dish, 1, 6, 0, 0xf1d27a, 0xc8843a, 0xf6e2a0},
    {92, K::Dish, 0, 6, 0, 0xf0d07a, 0xb8321e},
    {93, K::Dish, 0, 6, 0, 0xf0d07a, 0xf6eed0, 0xd87a7a},
    {94, K::Dish, 1, 7, 0, 0xf2b93a, 0xe39a20, 0xf6d870},
    {95, K::Dish, 1, 7, 0, 0xf8f6ee, 0xe8e4d8, 0xf0ece0},
    {96, K::Dish, 1, 7, 0, 0xf4eedc, 0xffffff, 0x5a9a3a},
    {97, K::Dish, 4, 7, 0, 0xfaf8f0, 0xe8e0d0, 0x2a2a2a},
    {98, K::Dish, 0, 7, 0, 0xe8c77a, 0xf6d83a, 0x5aa83a},
    {99, K::Dish, 0, 7, 0, 0xd9b26a, 0xf6e6c8, 0x5aa83a},
    {100, K::Dish, 0, 7, 0, 0xc99a5a, 0x6a3018, 0x5aa83a},
    {101, K::Dish, 0, 8},
    {102, K::Dish, 0, 9},
    {103, K::Dish, 0, 10, 0, 0xf6d84a},
    {104, K::Dish, 0, 11, 0, 0xf2c840, 0xf6e6a0},
    {105, K::Dish, 1, 25, 0, 0xf0d8b0, 0xe8c870},
    {106, K::Dish, 0, 12, 3, 0xc8782a},
    {107, K::Dish, 3, 13, 0, 0xe0a050, 0xd89a40, 0x6ab84a},
    {108, K::Dish, 3, 13, 0, 0xe0a050, 0xd89a40, 0xd8302a},
    {109, K::Dish, 0, 12, 6, 0xe0a040, 0, 0xd8302a},
    {110, K::Dish, 0, 14, 0, 0xe0a860, 0x5aa83a},
    {111, K::Dish, 1, 25, 0, 0x8a4a2a, 0xa86a3a},
    {112, K::Dish, 0, 15, 0, 0x8a3e1e},
    {113, K::Dish, 3, 13, 0, 0xe0a050, 0x6a3418, 0xf6c83a},
    {114, K::Dish, 3, 13, 0, 0xe0a050, 0x6a3418, 0xd8302a},
    {115, K::Dish, 0, 14, 0, 0x7a3a1e, 0xf4ece0},
    {116, K::Dish, 1, 25, 0, 0xf2a58a, 0xe8d8b0},
    {117, K::Dish, 0, 16, 1, 0xd87a4a, 0xf0a878},
    {118, K::Dish, 0, 17, 0, 0xf58a5a},
    {119, K::Dish, 0, 18, 0, 0xf58a5a},
    {120, K::Dish, 0, 19, 0, 0xf58a5a},
    {121, K::Dish, 1, 25, 0, 0xb8a88a, 0xd8c8a0},
    {122, K::Dish, 0, 16, 1, 0xb8782e, 0xd8a050},
    {123, K::Dish, 1, 25, 0, 0xa8b4c0, 0xe0dcc8},
    {124, K::Dish, 0, 16, 3, 0xc89040, 0xe0b060},
    {125, K::Dish, 0, 19, 0, 0xa8b4c0},
    {126, K::Dish, 1, 25, 0, 0xc0c8b8, 0xe8e0c8},
    {127, K::Dish, 0, 16, 1, 0xc8963a, 0xe8c070},
    {128, K::Dish, 0, 18, 0, 0x8a9aa8},
    {129, K::Dish, 2, 25, 0, 0x6a5a3a, 0xb89a6a},
    {130, K::Dish, 0, 21, 0, 0x8a4a1e},
    {131, K::Dish, 0, 19, 0, 0x7a4a22, 0x2a2a2a},
    {132, K::Dish, 0, 24, 0, 0xe8d08a},
    {133, K::Dish, 3, 20, 0, 0xf6d05a, 0xd8302a},
    {134, K::Dish, 0, 22, 1, 0xd8963a},
    {135, K::Dish, 0, 24, 0, 0xe88a3a},
    {136, K::Dish, 0, 22, 0, 0xc8742a},
    {137, K::Dish, 0, 21, 0, 0xe0a848},
    {138, K::Can, 1, 0, 0, 0x8a9aa8, 0xc8d0d8},
    {139, K::Dish, 1, 23, 0, 0xf0e6c8, 0x8a8478, 0x5a9a3a},
    {146, K::Packet, 5, 0, 0, 0x5a3a22, 0xf0c030, 0x3a2418},
    {147, K::Box, 1, 0, 0, 0x3a8a4a, 0xf4efe4, 0xc8302a},
    {148, K::Packet, 6, 0, 0, 0xf4f0e8, 0xd8486a, 0xf8f8f8},
    // Cups: v 0 mug, 1 lidded paper cup, 2 cup with a straw, 3 tumbler, 4 teacup;
    // a drink, b cup, c a fruit slice, n 1 for a sugar cube.
    {149, K::Cup, 0, 0, 0, 0x3a2418, 0xf4f4f0},
    {150, K::Cup, 0, 0, 1, 0x3a2418, 0x2f7f86},
    {151, K::Cup, 0, 0, 0, 0xc8945a, 0xd8584a},
    {152, K::Cup, 4, 0, 0, 0xc8782a, 0xf4f4f0},
    {153, K::Cup, 4, 0, 0, 0xd8b088, 0x3a8ac8},
    {154, K::Cup, 2, 0, 0, 0xc8302a, 0xf4f4f0},
    {155, K::Cup, 1, 0, 0, 0x8a5a3a, 0xf4f0e8},
    // Cans: a body, b stripe; v 1 an opened flat tin.
    {156, K::Can, 0, 0, 0, 0x6a3e22, 0xf0d8b0},
    {157, K::Can, 0, 0, 0, 0xd8302a, 0xf4f4f0},
    {158, K::Can, 0, 0, 0, 0x2a2a30, 0x9ae03a},
    {159, K::Produce, 12, 0, 0, 0x6ab83a, 0x3a8ac8},
    {160, K::Cup, 3, 0, 0, 0xf0902a, 0, 0xf6b84a},
    {161, K::Cup, 3, 0, 0, 0xf6c23a, 0, 0x4f9a4a},
    {162, K::Bottle, 2, 0, 0, 0x7a4a1e, 0xe8c23a, 0x3a6ab8},
    {163, K::Bottle, 3, 0, 0, 0xc87a2a, 0x2a2a30, 0xf4ead2},
    // Mushrooms: v 0 bracket, 1 capped; a cap, b stem.
    {164, K::Mushroom, 0, 0, 0, 0x8a3a1e, 0xc8a070},
    {165, K::Mushroom, 1, 0, 0, 0xb8182a, 0xf4e8d8},
    {166, K::Jar, 0, 0, 0, 0x8a4a2a, 0xf4f4f0, 0xd8c89a},
    {167, K::Jar, 0, 0, 0, 0xb8283a, 0xe8c23a, 0xf4ead2},
    {168, K::Cup, 4, 0, 0, 0x7a3a1e, 0xb8784a},
    {169, K::Cup, 4, 0, 0, 0xa8182a, 0x3a3a40},
    // Tools: v the thing.
    {170, K::Tool, 0},
    {171, K::Tool, 1},
    {172, K::Tool, 2},
    {173, K::Tool, 3},
    {174, K::Tool, 4},
    {175, K::Tool, 5},
    {176, K::Tool, 6},
    {177, K::Tool, 7},
    {178, K::Tool, 8},
    {179, K::Tool, 9},
    {180, K::Tool, 12},
    // Blades: v the shape, w blade length, n width; a steel, b grip.
    {181, K::Blade, 0, 38, 5, 0xd8dce4, 0x2f7f86},
    {182, K::Blade, 1, 26, 8, 0xc8ccd4, 0x5a3a22},
    {183, K::Blade, 2, 32, 9, 0x9aa0a8, 0x2a2a30},
    {184, K::Blade, 3, 30, 14, 0xb8bcc4, 0x8a5a2a},
    {185, K::Blade, 5, 40, 11, 0xa8acb4, 0x3a2a22},
    {186, K::Blade, 4, 50, 5, 0xe8ecf0, 0x2a2a5a},
    // Guns: v the model; a metal, b grip or stock.
    {187, K::Gun, 0, 0, 0, 0x3a3e46, 0x5a3a22},
    {188, K::Gun, 1, 0, 0, 0x2a2e36, 0x3a3e46},
    {189, K::Gun, 2, 0, 0, 0x3a3e46, 0x8a5a2a},
    {190, K::Gun, 3, 0, 0, 0x4a4e56, 0x6a4222},
    // Ammunition boxes: n rounds shown; a box, b band, c brass.
    {191, K::Box, 5, 0, 5, 0x3a5a3a, 0xf0c030, 0xd8a83a},
    {192, K::Box, 5, 0, 8, 0x5a3a2a, 0xf0c030, 0xd8a83a},
    {193, K::Box, 5, 0, 4, 0xc8302a, 0xf4efe4, 0xd8302a},
    {194, K::Box, 5, 0, 3, 0x2a3a5a, 0xd8d8d8, 0xd8a83a},
    {195, K::Tool, 10},
    {196, K::Tool, 11},
    // The stove's loaded mark and the cart's taken mark.
    {200, K::Tool, 13},
    {201, K::Tool, 14},
};
}  // namespace

const std::vector<ItemArt>& itemArt() { return kArt; }

bool iconCell(int code, int& x, int& y) {
  for (std::size_t i = 0; i < kArt.size(); ++i)
    if (kArt[i].code == code) {
      x = static_cast<int>(i % kGrid) * kIcon;
      y = static_cast<int>(i / kGrid) * kIcon;
      return true;
    }
  return false;
}

sv::Picture drawItemSheet() {
  district::Sheet sheet(kSheet, kSheet);
  for (std::size_t i = 0; i < kArt.size(); ++i) {
    district::Brush b(sheet, static_cast<int>(i % kGrid) * kIcon, static_cast<int>(i / kGrid) * kIcon, kIcon, kIcon);
    paintItem(b, kArt[i]);
  }
  return std::move(sheet.day);
}

}  // namespace items

void addItemSheets(SheetTable& table) {
  table["Item"] = items::drawItemSheet;
  table["ProgressBD"] = items::drawProgressBD;
  table["Vision0BD"] = items::drawVision0BD;
  table["LoadingBD"] = items::drawLoadingBD;
  table["BackgroundBD"] = items::drawBackgroundBD;
  table["BackgroundDarkBD"] = items::drawBackgroundDarkBD;
  table["BackgroundInBD"] = items::drawBackgroundInBD;
  table["BackgroundInDarkBD"] = items::drawBackgroundInDarkBD;
}

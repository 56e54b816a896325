#pragma once
// What the buying, selling and inventory screens share: the number formats,
// the slide-in, the handlers keyed by name and the slot pictures.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/SVGainwright.h"

namespace sv::trade {

inline constexpr int kMarkerItem = 201;  // the picture of a cart slot that is taken
inline constexpr int kSlots = 10;
inline constexpr int kSlideMs = 500;
inline constexpr double kCanvasShift = 80;

// "$12.50": dollars and two-digit cents, as the price of a slot.
std::string slotPrice(std::int64_t cents);
// A total or a balance, written as a slot's price is.
std::string totalPrice(std::int64_t cents);
// The shortest text that reads back as the same double: 2.5, 3.3333333333333335, 500.
std::string realText(double value);

DisplayObject* part(DisplayObject* screen, const std::string& name);
void setText(DisplayObject* screen, const std::string& name, const std::string& text);
std::string textOf(DisplayObject* screen, const std::string& name);
void setShown(DisplayObject* screen, const std::string& name, bool shown);
bool isShown(DisplayObject* screen, const std::string& name);
void light(DisplayObject* screen, const std::string& name, const ColorTransform& color);
// The highlight of the two shelves both trade screens share: 1-10 the shelf ("store1"...),
// 11-20 the cart ("item1"...); lit with the colour's offsets set to `offset`.
void lightHighlight(DisplayObject* screen, int highlightItem, ColorTransform& color, int offset);
// A picked slot of a trade screen: its picture in slot 21, the one move it
// offers (into the cart from the shelf, back out of the cart) and its
// description, or nothing for an empty slot. Sets currentTarget for a full one.
void showPickedSlot(SVGainwright& game, DisplayObject* screen, int slot, int item, bool fromShelf);

using ScreenStep = void (*)(SVGainwright&);
using PointerMethod = void (SVGainwright::*)(const PointerEvent&);

// On the stage at x -1280, sliding to 0; `ready` runs at the end only while
// this very clip is still open and still the game's screen for `panelCode`.
void slideIn(SVGainwright& game, const std::shared_ptr<DisplayObject>& screen, int panelCode, ScreenStep ready);
// One pointer-down handler per named part, keyed by the handler's name.
void listen(SVGainwright& game, DisplayObject* screen, const std::string& name, const char* handler,
            PointerMethod method);
void unlisten(DisplayObject* screen, const std::string& name, const char* handler);
void listenKeys(SVGainwright& game, DisplayObject& screen);
void unlistenKeys(SVGainwright& game, DisplayObject& screen);
// 0-9 from the pressed part's name ("store1" .. "store10" for stem "store"), -1 otherwise.
int slotOf(const PointerEvent& event, const std::string& stem);

// Pictures first..last, 72 x 72, each into the named holder (the numbered stem).
void makeSlotPictures(SVGainwright& game, DisplayObject& screen);
void dropSlotPictures(SVGainwright& game, int last);

// The pieces of every item record the screens read.
struct ItemFacts {
  bool found = false;
  std::int64_t serving = 0, weight = 0, calories = 0, food = 0;
};
ItemFacts itemFacts(const SVGainwright& game, int itemCode);

// Item slot s of the inventory's list shown: icon, count (servings, shots or
// units) and grams; both lines blank for an empty slot or one of no weight.
void drawItemSlot(SVGainwright& game, int s);

}  // namespace sv::trade

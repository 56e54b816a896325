// The parts the buying, selling and inventory screens have in common.
#include "trade/TradeScreens.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Figures.h"
#include "engine/ItemRecords.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/screens/PanelParts.h"
#include "platform/text/TextField.h"

namespace sv::trade {

namespace {

// The key listener is added and removed by this one name, whichever screen asks for it.
constexpr char kKeyHandler[] = "runKeyboardUI";

}  // namespace

std::string slotPrice(std::int64_t cents) { return "$" + SVGainwright::dollarText(cents); }

std::string totalPrice(std::int64_t cents) { return slotPrice(cents); }

std::string realText(double value) {
  // Infinity and NaN have no decimal form, so they give an empty text.
  if (!std::isfinite(value)) return "";
  if (value == 0) return "0";  // never "-0"
  char buffer[64];
  // Without a format, to_chars picks the shortest text that reads back as the same value, which
  // can be an exponent even for a round number: 100000 comes out as 1e+05 and goes on to the fixed
  // form below.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // Plain decimals only: 1e+21 and 1e-07 read as numbers nobody writes.
  if (text.find('e') == std::string::npos) return text;
  // A value whose plain form does not fit in 64 characters, such as 1e300, fails here and keeps
  // its exponent text.
  const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return fixed.ec == std::errc{} ? std::string(buffer, fixed.ptr) : text;
}

DisplayObject* part(DisplayObject* screen, const std::string& name) { return panel_parts::find(screen, name); }

void setText(DisplayObject* screen, const std::string& name, const std::string& text) {
  // The cast gives null both for a missing part and for one that is not a text field. Either case
  // is logged and skipped; without a screen nothing is logged.
  if (auto* field = dynamic_cast<TextField*>(part(screen, name)))
    field->setText(text);
  else if (screen)
    log::line("trade screen: no text field " + name);
}

std::string textOf(DisplayObject* screen, const std::string& name) {
  auto* field = dynamic_cast<TextField*>(part(screen, name));
  return field ? field->text() : std::string();
}

void setShown(DisplayObject* screen, const std::string& name, bool shown) {
  if (DisplayObject* p = part(screen, name)) p->visible = shown;
}

// A missing part counts as hidden, so a layout that lacks a button does not permit its action.
bool isShown(DisplayObject* screen, const std::string& name) {
  DisplayObject* p = part(screen, name);
  return p && p->visible;
}

void light(DisplayObject* screen, const std::string& name, const ColorTransform& color) {
  if (DisplayObject* p = part(screen, name)) p->setColorTransform(color);
}

// Writes the offset into the caller's colour and applies it to one slot: 1 to 10 are store1 to
// store10, and 11 to 20 are item1 to item10, so 13 lights item3. An offset of 0 puts the highlight
// out. Numbers outside 1 to 20 light nothing, though the colour is still changed.
void lightHighlight(DisplayObject* screen, int highlightItem, ColorTransform& color, int offset) {
  color.redOffset = color.greenOffset = color.blueOffset = offset;
  if (highlightItem >= 1 && highlightItem <= 10)
    light(screen, "store" + std::to_string(highlightItem), color);
  else if (highlightItem >= 11 && highlightItem <= 20)
    light(screen, "item" + std::to_string(highlightItem - 10), color);
}

// Puts the picked item in the preview and offers the one move open to it: into the cart from the
// shelf, or back from the cart. Item 0 clears the preview, the description and both buttons.
void showPickedSlot(SVGainwright& game, DisplayObject* screen, int slot, int item, bool fromShelf) {
  // An empty slot leaves currentTarget at the earlier pick. Both buttons are hidden then, so the
  // handlers do not act on the old index.
  if (item != 0) game.currentTarget = slot;
  game.showItemFrame(21, item);
  setShown(screen, "putCartButton", item != 0 && fromShelf);
  setShown(screen, "putStoreButton", item != 0 && !fromShelf);
  std::string text;
  if (item != 0) {
    game.queryItemDesc(item);
    text = game.tempString1;
  }
  setText(screen, "descriptionText", text);
}

void slideIn(SVGainwright& game, const std::shared_ptr<DisplayObject>& screen, int panelCode, ScreenStep ready) {
  // The starting place lies left of the final x of 0, and the screen is on the stage from the
  // first moment of the slide.
  screen->x = -1280;
  game.runtime.stage->addChild(screen);
  // The callback holds weak references, so a running slide keeps neither the game nor the screen
  // alive.
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  const std::weak_ptr<DisplayObject> weakScreen = screen;
  game.runtime.tweens.to(screen, TweenProperty::X, 0, kSlideMs, Ease::ExpoOut, 0,
                         [weakGame, weakScreen, panelCode, ready] {
                           const auto self = weakGame.lock();
                           const auto opened = weakScreen.lock();
                           // The panel code alone would not tell two openings of the same screen
                           // apart. The replaced clip has lost its parent, so its callback ends
                           // here.
                           if (!self || !opened || !opened->parent()) return;
                           auto& g = static_cast<SVGainwright&>(*self);
                           // A screen that was closed, or replaced, during its slide is not wired.
                           if (g.panel != panelCode) return;
                           ready(g);
                         });
}

// Wires a named part to a member function of the game. The handler name identifies the listener,
// and unlisten needs the same one to take it off.
void listen(SVGainwright& game, DisplayObject* screen, const std::string& name, const char* handler,
            PointerMethod method) {
  DisplayObject* target = part(screen, name);
  if (!target) {
    if (screen) log::line("trade screen: no " + name + " to wire");
    return;
  }
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  // The event is passed on because slotOf reads the slot from the part that was pressed.
  target->addPointerListener(PointerEventType::Down, handler, [weakGame, method](const PointerEvent& event) {
    if (const auto self = weakGame.lock()) (static_cast<SVGainwright*>(self.get())->*method)(event);
  });
}

void unlisten(DisplayObject* screen, const std::string& name, const char* handler) {
  if (DisplayObject* target = part(screen, name)) target->removePointerListener(PointerEventType::Down, handler);
}

// Keys are heard on the stage rather than on the screen, so removing the screen does not silence
// them; unlistenKeys has to be called as well.
void listenKeys(SVGainwright& game, DisplayObject& screen) {
  const std::weak_ptr<DisplayObject> weakGame = game.weak_from_this();
  game.runtime.stage->addKeyListener(KeyEventType::Down, kKeyHandler, [weakGame](const KeyEvent& event) {
    if (const auto self = weakGame.lock()) static_cast<SVGainwright*>(self.get())->runKeyboardUI(event);
  });
  game.runtime.stage->setFocus(&screen);
}

void unlistenKeys(SVGainwright& game, DisplayObject& screen) {
  Stage& stage = *game.runtime.stage;
  stage.removeKeyListener(KeyEventType::Down, kKeyHandler);
  // Focus is given up only when it lies within the closing screen; a holder elsewhere keeps it.
  if (stage.focus() && screen.contains(stage.focus())) stage.setFocus(nullptr);
}

// Turns the name of a pressed part into its slot: with the stem "store", store10 gives 9. Whole
// names are compared, so store1 is not mistaken for store10. A name that does not fit gives -1,
// which the callers reject.
int slotOf(const PointerEvent& event, const std::string& stem) {
  if (!event.currentTarget) return -1;
  const std::string& name = event.currentTarget->name;
  for (int n = 1; n <= kSlots; ++n)
    if (name == stem + std::to_string(n)) return n - 1;
  return -1;
}

void makeSlotPictures(SVGainwright& game, DisplayObject& screen) {
  // 1-10 the left column, 11-20 the right one, 21 the preview where a screen has one.
  const bool store = part(&screen, "store1") != nullptr;
  const std::string left = store ? "store" : "asset";
  for (int n = 1; n <= 2 * kSlots; ++n) {
    const std::string name = n <= kSlots ? left + std::to_string(n) : "item" + std::to_string(n - kSlots);
    DisplayObject* holder = part(&screen, name);
    if (!holder) log::line("trade screen: the layout has no " + name);
    if (holder) holder->mouseChildren = false;
    game.createFrameSlot(n, 72, 72, holder);
  }
  if (store) game.createFrameSlot(21, 72, 72, part(&screen, "transfer"));
  game.itemRect = Rect{0, 0, 72, 72};
  game.itemPoint = Point{0, 0};
}

// last has to reach the highest slot that was made: 21 where makeSlotPictures added the preview,
// 20 where it did not.
void dropSlotPictures(SVGainwright& game, int last) {
  for (int n = 1; n <= last; ++n) game.removeFrameSlot(n);
  game.itemRect = Rect{};
  game.itemPoint = Point{};
}

// A code the item list lacks returns the default facts with found still unset, so callers can go
// on without a record.
ItemFacts itemFacts(const SVGainwright& game, int itemCode) {
  int scan = 0;
  const pugi::xml_node record = findItemRecord(game.itemXML.get(), game.totalItem, itemCode, scan);
  ItemFacts facts;
  if (!record) return facts;
  facts.found = true;
  facts.serving = itemField(record, "serving");
  facts.weight = itemField(record, "weight");
  facts.calories = itemField(record, "calories");
  facts.food = itemField(record, "food");
  return facts;
}

// Draws slot s, counted from 0, of the inventory screen. itemTab 5 reads the food, 6 the
// consumables, and any other value the equipment.
void drawItemSlot(SVGainwright& game, int s) {
  DisplayObject* screen = game.assetPanel.get();
  const Item& it = *game.myItem;
  const Item::Slots* types = game.itemTab == 5 ? &it.foodType : game.itemTab == 6 ? &it.consumeType : &it.equipType;
  const Item::Slots* weights = game.itemTab == 5   ? &it.foodWeight
                               : game.itemTab == 6 ? &it.consumeWeight
                                                   : &it.equipWeight;
  const int type = (*types)[s];
  const int grams = (*weights)[s];
  const std::string n = std::to_string(s + 1);
  game.showItemFrame(s + 11, type);
  // An item with no grams left loses both texts, although its frame has already been set.
  if (type == 0 || grams == 0) {
    setText(screen, "item" + n + "Text", "");
    setText(screen, "itemW" + n + "Text", "");
    return;
  }
  const ItemFacts facts = itemFacts(game, type);
  const bool ammunition =
      type == ITEMPISTOLAMMO || type == ITEMSMGAMMO || type == ITEMSHOTGUNSHELL || type == ITEMRIFLEAMMO;
  // The count shown is grams divided by this unit: the serving for food, consumables and
  // ammunition, the item's weight for other equipment. With 600 g and a unit of 200 the count is
  // 3. The division is done in doubles, so a fraction reaches showRounded.
  const std::int64_t unit = game.itemTab != 7 || ammunition ? facts.serving : facts.weight;
  // An item the list gives no serving or unit weight has no count to show.
  if (unit > 0)
    figures::showRounded(dynamic_cast<TextField*>(part(screen, "item" + n + "Text")),
                         static_cast<double>(grams) / static_cast<double>(unit));
  else
    setText(screen, "item" + n + "Text", "");
  setText(screen, "itemW" + n + "Text", std::to_string(grams) + "g");
}

}  // namespace sv::trade

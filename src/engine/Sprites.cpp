// Sprite lookups and scratch pictures: a named region of an image sheet copied
// into one of the 32 numbered slots that screens show their pictures in.
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>

#include "engine/ItemRecords.h"
#include "engine/LayoutRecords.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {
namespace {

constexpr int kSlots = 32;
// No sheet of ours is anywhere near this; a larger corner is damage in the list.
constexpr int kMaxSheetCoordinate = 1 << 16;
// The largest picture a screen shows is the full stage.
constexpr int kMaxSlotSide = 2048;

bool validSlot(int slot, const char* who) {
  if (slot >= 0 && slot < kSlots) return true;
  log::line(std::string(who) + ": slot " + std::to_string(slot) + " does not exist, nothing copied");
  return false;
}

// A corner read from a data list: a whole, non-negative number or nothing.
bool readCoordinate(const pugi::xml_node& record, const char* field, int& out) {
  const char* text = record.child(field).child_value();
  const char* end = text + std::strlen(text);
  // Hand-written lists may pad a number with spaces or line breaks.
  while (text < end && std::isspace(static_cast<unsigned char>(*text))) ++text;
  while (end > text && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
  int value = 0;
  const auto [stop, error] = std::from_chars(text, end, value);
  if (error != std::errc{} || stop != end || stop == text || value < 0 || value > kMaxSheetCoordinate) return false;
  out = value;
  return true;
}

void copyInto(const std::shared_ptr<Picture>& sheet, const Rect& rect, const std::shared_ptr<Picture>& slot,
              const Point& point, const char* who) {
  if (!sheet || !slot) {
    log::line(std::string(who) + (sheet ? ": the slot's picture" : ": the sheet") + " does not exist, nothing copied");
    return;
  }
  slot->copyPixels(*sheet, rect, point);
}

}  // namespace

pugi::xml_node findLayout(SVGainwright& game, const std::string& pictureID, int first) {
  for (game.q = first < 0 ? 0 : first; game.q < game.totalLayout; ++game.q) {
    const pugi::xml_node record = game.dataRecord(game.layoutList, game.q);
    const pugi::xml_node id = record.child("ID");
    if (id && pictureID == id.child_value()) return record;
  }
  return {};
}

bool placeOnRecord(const pugi::xml_node& record, Rect& rect, const char* who) {
  int x = 0;
  int y = 0;
  if (!readCoordinate(record, "sourceX", x) || !readCoordinate(record, "sourceY", y)) {
    log::line(std::string(who) + ": \"" + record.child("ID").child_value() +
              "\" has no usable sourceX/sourceY, nothing copied");
    return false;
  }
  rect.x = x;
  rect.y = y;
  return true;
}

void SVGainwright::createFrameSlot(int slot, int width, int height, DisplayObject* holder) {
  if (!validSlot(slot, "createFrameSlot")) return;
  if (width <= 0 || height <= 0 || width > kMaxSlotSide || height > kMaxSlotSide) {
    log::line("createFrameSlot: slot " + std::to_string(slot) + " asked at " + std::to_string(width) + " x " +
              std::to_string(height) + ", not made");
    return;
  }
  // A screen that takes a slot still held gets a fresh one; the old holder goes.
  removeFrameSlot(slot);
  const auto n = static_cast<std::size_t>(slot);
  frameBD[n] = std::make_shared<Picture>(width, height, true, 0x00000000);
  frameBitmap[n] = std::make_shared<Bitmap>(frameBD[n]);
  frameBitmap[n]->smoothing = !mobileVersion;
  if (holder) holder->addChild(frameBitmap[n]);
}

void SVGainwright::removeFrameSlot(int slot) {
  if (!validSlot(slot, "removeFrameSlot")) return;
  const auto n = static_cast<std::size_t>(slot);
  if (frameBitmap[n]) frameBitmap[n]->removeFromParent();
  frameBitmap[n].reset();
  frameBD[n].reset();
}

void SVGainwright::showFrame(int slot, const std::string& pictureID) {
  if (!validSlot(slot, "showFrame")) return;
  // Slots 0 and 21-31 never take a Layout picture.
  if (slot == 0 || slot > 20) return;
  const pugi::xml_node record = findLayout(*this, pictureID, 0);
  if (!record) return;

  // Slots 5-20 always copy from the interface sheet; the low slots are the
  // screens that also show adverts, documents and help pages.
  std::shared_ptr<Picture> sheet;
  if (slot >= 5) {
    sheet = animationBD;
  } else {
    const std::string bitmap = record.child("bitmap").child_value();
    if (bitmap == "animation")
      sheet = animationBD;
    else if (bitmap == "ad" && slot == 1)
      sheet = adBD;
    else if (bitmap == "document" && slot <= 2)
      sheet = documentBD;
    else if (bitmap == "help1")
      sheet = help1BD;
    else if (bitmap == "help2")
      sheet = help2BD;
    else
      return;
  }
  if (!placeOnRecord(record, frameRect, "showFrame")) return;
  copyInto(sheet, frameRect, frameBD[static_cast<std::size_t>(slot)], framePoint, "showFrame");
}

void SVGainwright::showVoucher(const std::string& pictureID) {
  const pugi::xml_node record = findLayout(*this, pictureID, 0);
  if (!record || !placeOnRecord(record, voucherRect, "showVoucher")) return;
  copyInto(adBD, voucherRect, frameBD[1], voucherPoint, "showVoucher");
}

void SVGainwright::showItemFrame(int slot, int itemCode) {
  if (!validSlot(slot, "showItemFrame") || slot == 0) return;
  const pugi::xml_node record = findItemRecord(itemXML.get(), totalItem, itemCode, q);
  if (!record || !placeOnRecord(record, itemRect, "showItemFrame")) return;
  copyInto(itemBD, itemRect, frameBD[static_cast<std::size_t>(slot)], itemPoint, "showItemFrame");
}

void SVGainwright::showUnlockFrame(int slot, const std::string& pictureID) {
  if (!validSlot(slot, "showUnlockFrame") || slot < 1 || slot > 6) return;
  // The furniture pages stand in the list in page order, so each picture is
  // looked for after the one before it.
  const pugi::xml_node record = findLayout(*this, pictureID, fastIndex);
  if (!record) return;
  fastIndex = q;
  if (!placeOnRecord(record, unlockRect, "showUnlockFrame")) return;
  copyInto(furnitureBD, unlockRect, frameBD[static_cast<std::size_t>(slot)], unlockPoint, "showUnlockFrame");
}

void SVGainwright::showClothFrame(int slot, const std::string& pictureID) {
  if (!validSlot(slot, "showClothFrame") || slot < 1 || slot > 4) return;
  const pugi::xml_node record = findLayout(*this, pictureID, 0);
  if (!record || !placeOnRecord(record, clothRect, "showClothFrame")) return;
  copyInto(clothBD, clothRect, frameBD[static_cast<std::size_t>(slot)], clothPoint, "showClothFrame");
}

}  // namespace sv

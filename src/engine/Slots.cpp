#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/ItemRecords.h"
#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {
namespace {

// Stacks never wrap: a sum past the type's range stays at its end.
template <class T>
T saturatingAdd(T a, T b) {
  if (b > 0 && a > std::numeric_limits<T>::max() - b) return std::numeric_limits<T>::max();
  if (b < 0 && a < std::numeric_limits<T>::min() - b) return std::numeric_limits<T>::min();
  return a + b;
}

// One list of ten slots: the type array and the amount arrays that grow with it.
// Each amount is a pair of the array it grows and what is added.
// `i` is the game's shared loop counter: 10 after a miss, 11 after a hit.
template <class Types, class... Amounts>
bool putIntoList(int& i, int itemCode, Types& types, Amounts... amounts) {
  const int slots = static_cast<int>(types.size());
  for (i = 0; i < slots; ++i) {
    if (types[i] == itemCode) {
      ((amounts.first[i] = saturatingAdd(amounts.first[i], amounts.second)), ...);
      i = slots;
      ++i;
      return true;
    }
  }
  for (i = 0; i < slots; ++i) {
    if (types[i] == 0) {
      types[i] = itemCode;
      ((amounts.first[i] = amounts.second), ...);
      i = slots;
      ++i;
      return true;
    }
  }
  return false;
}

bool realItem(const void* list, int itemCode, const char* operation) {
  if (list == nullptr) {
    log::line(std::string(operation) + ": no game records yet, nothing added");
    return false;
  }
  if (itemCode >= 1) return true;
  // Code 0 would "merge" into an empty slot and leave goods without an item.
  log::line(std::string(operation) + ": item code " + std::to_string(itemCode) + " is not an item, nothing added");
  return false;
}

// Value arrays of Player hold 64-bit cents, weights 32-bit grams (or shares).
using Cents = std::pair<Player::MoneySlots&, std::int64_t>;
using PlayerGrams = std::pair<Player::Slots&, std::int32_t>;
using ItemGrams = std::pair<Item::Slots&, std::int32_t>;

}  // namespace

void SVGainwright::putMoney(int itemCode, std::int64_t value, int weight) {
  slotStored = realItem(myPlayer.get(), itemCode, "putMoney") &&
               putIntoList(i, itemCode, myPlayer->moneyType, Cents{myPlayer->moneyValue, value},
                           PlayerGrams{myPlayer->moneyWeight, weight});
}

void SVGainwright::putJewel(int itemCode, std::int64_t value, int weight) {
  slotStored = realItem(myPlayer.get(), itemCode, "putJewel") &&
               putIntoList(i, itemCode, myPlayer->jewelType, Cents{myPlayer->jewelValue, value},
                           PlayerGrams{myPlayer->jewelWeight, weight});
}

void SVGainwright::putScrap(int itemCode, std::int64_t value, int weight) {
  slotStored = realItem(myPlayer.get(), itemCode, "putScrap") &&
               putIntoList(i, itemCode, myPlayer->scrapType, Cents{myPlayer->scrapValue, value},
                           PlayerGrams{myPlayer->scrapWeight, weight});
}

void SVGainwright::putFood2(int itemCode, int weight) {
  slotStored = realItem(myItem.get(), itemCode, "putFood2") &&
               putIntoList(i, itemCode, myItem->foodType, ItemGrams{myItem->foodWeight, weight});
}

void SVGainwright::putConsume(int itemCode, int weight) {
  slotStored = realItem(myItem.get(), itemCode, "putConsume") &&
               putIntoList(i, itemCode, myItem->consumeType, ItemGrams{myItem->consumeWeight, weight});
}

void SVGainwright::putEquip(int itemCode, int weight) {
  slotStored = realItem(myItem.get(), itemCode, "putEquip") &&
               putIntoList(i, itemCode, myItem->equipType, ItemGrams{myItem->equipWeight, weight});
}

void SVGainwright::removeEquip(int itemCode) {
  // Only the camera is ever taken back.
  if (itemCode != ITEMCAMERA || !myItem) return;
  for (i = 0; i < static_cast<int>(myItem->equipType.size()); ++i) {
    if (myItem->equipType[i] == itemCode) {
      myItem->equipType[i] = 0;
      myItem->equipWeight[i] = 0;
    }
  }
}

void SVGainwright::showAssetGain(int itemCode) {
  DisplayObject* clip = dashboardPanel ? dashboardPanel->findChild("assetGain") : nullptr;
  if (clip == nullptr) return;

  const pugi::xml_node record = findItemRecord(itemXML.get(), totalItem, itemCode, q);
  // A code the list lacks keeps the last gain's picture and still slides it.
  if (record && itemBD && frameBD[12]) {
    assetRect = {static_cast<int>(itemField(record, "sourceX")), static_cast<int>(itemField(record, "sourceY")), 72,
                 72};
    frameBD[12]->copyPixels(*itemBD, assetRect, assetPoint);
  }

  // A newer gain restarts the slide at once; the earlier one's pending
  // slide-out is replaced by this one's.
  const std::shared_ptr<DisplayObject> gain = clip->shared_from_this();
  gain->x = -200;
  // The clip may outlive the game object; its completion must not call into it then.
  const std::weak_ptr<DisplayObject> self = weak_from_this();
  const bool shared = !self.expired();
  runtime.tweens.to(gain, TweenProperty::X, 110, 500, Ease::ExpoIn, 0, [this, self, shared] {
    if (shared && self.expired()) return;
    removeAssetGain();
  });
}

void SVGainwright::removeAssetGain() {
  DisplayObject* clip = dashboardPanel ? dashboardPanel->findChild("assetGain") : nullptr;
  if (clip == nullptr) return;
  runtime.tweens.to(clip->shared_from_this(), TweenProperty::X, -200, 200, Ease::ExpoIn, 1000);
}

}  // namespace sv

// The buying screen: the seller's shelf on the left, a ten-slot cart on the
// right, one unit at a time between them, and the payment that takes the seller's
// voucher before money and delivers the goods into the family in shelfMode.
#include <memory>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "trade/ShopCatalogue.h"
#include "trade/TradeScreens.h"
#include "world/TileMap.h"

namespace sv {

namespace {

using trade::kMarkerItem;
using trade::kSlots;

// Listeners are removed by these names, so showStoreText and removeStorePanel have to use the same
// constant for the same part.
constexpr char kStoreSlotHandler[] = "showStoreDesc";
constexpr char kCartSlotHandler[] = "showCartDesc";
constexpr char kPutCartHandler[] = "putCart";
constexpr char kPutStoreHandler[] = "putStore";
constexpr char kPayHandler[] = "buyStuff";
constexpr char kCloseHandler[] = "gotoHomeFromStore";

// Layout names count from 1 and the arrays from 0, so index 0 of the stem "store" is store1.
std::string numbered(const char* stem, int index) { return stem + std::to_string(index + 1); }

bool isVehicle(int item) { return isOneOf(item, {ITEMSCOOTER, ITEMSMALLCAR, ITEMSEDANCAR, ITEMLUXURYCAR}); }
bool isDeed(int item) { return isOneOf(item, {ITEMSUBURBDEED, ITEMBEACHDEED, ITEMTOWNDEED}); }

// The family a purchase goes into, as the cart mirrors it; null for any other shelfMode.
const Player::Slots* receivingTypes(const SVGainwright& game) {
  // The result points into the live records, not at a copy, so it shows which places are taken at
  // the moment it is read.
  const Player& p = *game.myPlayer;
  const Item& it = *game.myItem;
  switch (game.shelfMode) {
    case 1:
      return &p.moneyType;
    case 2:
      return &p.jewelType;
    case 3:
      return &p.vehicleType;
    case 5:
      return &it.foodType;
    case 6:
      return &it.consumeType;
    case 7:
      return &it.equipType;
    default:
      return nullptr;
  }
}

// The bank account's slot: the last one holding it, -1 without one.
int bankSlot(const Player& p) {
  int found = -1;
  for (int s = 0; s < kSlots; ++s)
    if (p.moneyType[s] == ITEMBANKACCOUNT) found = s;
  return found;
}

// Mode 1 goods carry the suffix s and the goods of the other modes g, so 200 reads as 200s or
// 200g.
std::string quantityText(const SVGainwright& game, std::int64_t quantity) {
  return std::to_string(quantity) + (game.shelfMode == 1 ? "s" : "g");
}

// What the player is told when every place of the family a purchase goes into is taken.
const char* fullPlacesText(int shelfMode) {
  // Mode 5, the food family, has no case of its own and takes the default text.
  switch (shelfMode) {
    case 1:
      return "noRoomMoney";
    case 2:
      return "noRoomJewel";
    case 3:
      return "noRoomVehicle";
    case 6:
      return "noRoomConsume";
    case 7:
      return "noRoomEquip";
    default:
      return "fullInv";
  }
}

// Reports a refusal in the instruction line and leaves cart and balances alone. The lookup starts
// from 0 because fastIndex already stands past the header texts once the screen is filled.
void refuse(SVGainwright& game, const char* journalID) {
  game.queryJournal(journalID, 0);
  trade::setText(game.storePanel.get(), "instructionText", game.tempString1);
  game.sayNo();
}

// Guards the pointer handlers and the keys. highlightItem is -1 from runStorePanel until
// showStoreText sets it at the end of the slide, so a screen that is still moving accepts no
// input.
bool screenOpen(const SVGainwright& game) {
  return game.storePanel && game.panel == STOREPANEL && game.highlightItem != -1 && game.myPlayer && game.myItem;
}

}  // namespace

// Opens the screen in two stages: the empty layout is created and starts to slide here, and
// showStoreText fills and wires it when the slide ends. A missing record or layout leads back to
// the dashboard instead.
void SVGainwright::runStorePanel() {
  if (!myPlayer || !myItem) {
    log::line("store: no game records, back to the dashboard");
    runDashboardPanel();
    return;
  }
  // A screen opened over an earlier one replaces it.
  if (storePanel) removeStorePanel();
  // Set before slideIn, whose callback compares panel with the code it was given and skips
  // showStoreText when they differ.
  panel = STOREPANEL;
  storePanel = runtime.screens.createClip("StorePanel");
  if (!storePanel) {
    log::line("store: no StorePanel layout, back to the dashboard");
    runDashboardPanel();
    return;
  }
  storePanel->name = "storePanel";
  highlightItem = -1;
  trade::slideIn(*this, storePanel, STOREPANEL, [](SVGainwright& game) { game.showStoreText(); });
  trade::setText(storePanel.get(), "descriptionText", "");
  totalCart = 0;
  trade::makeSlotPictures(*this, *storePanel);
  // Visibility doubles as permission: the handlers and the keys test isShown before they act, so a
  // hidden button also blocks its key.
  for (const char* button : {"putCartButton", "putStoreButton", "payButton"})
    trade::setShown(storePanel.get(), button, false);
  trade::setShown(storePanel.get(), "closeButton", true);
  playSound("PageTurnSound");
}

// Fills storeType from the row of the building the player is in. Prices and quantities are looked
// up afterwards, by showStoreText.
void SVGainwright::fillShopShelf() {
  Item& it = *myItem;
  const trade::ShopRow* row = trade::shopRow(myPlayer->building);
  // Cleared before the null check, so an area without a seller does not show the goods of the shop
  // visited before.
  it.storeType.fill(0);
  if (!row) {
    log::line("store: nobody sells in area " + std::to_string(myPlayer->building) + ", the shelf is empty");
    return;
  }
  switch (row->rule) {
    case trade::ShelfRule::Fixed:
      it.storeType = row->shelf;
      break;
    case trade::ShelfRule::Cove: {
      // noticeBoard holds a single value, so it can take one of the first two goods off the shelf
      // but not both.
      it.storeType[0] = myPlayer->noticeBoard == NOTICEFABRIC ? 0 : ITEMBANDAGE;
      it.storeType[1] = myPlayer->noticeBoard == NOTICELINGZHI ? 0 : ITEMLINGZHITEA;
      // Turns the random number into a whole one counted from 1: 0.785 gives 79 and no tea, 0.795
      // gives 80 and puts the tea out. The draw is repeated whenever the shelf is filled, so
      // opening the screen again can change the third slot.
      const int draw = static_cast<int>(runtime.random.next() * 100) + 1;
      it.storeType[2] = draw >= 80 ? ITEMCRIMSONTEA : 0;
      break;
    }
    case trade::ShelfRule::Estate: {
      // Deeds are kept among the vehicles, since both are sold in mode 3, so ownership is looked
      // up there.
      auto owned = [&](int deed) {
        for (int t : myPlayer->vehicleType)
          if (t == deed) return true;
        return false;
      };
      it.storeType[0] = owned(ITEMSUBURBDEED) ? 0 : ITEMSUBURBDEED;
      it.storeType[1] = owned(ITEMTOWNDEED) ? 0 : ITEMTOWNDEED;
      break;
    }
    case trade::ShelfRule::Stalls: {
      // Without a map the column is -1, outside every stall, and stallFor falls back on the target
      // column or the nearest stall.
      const int column = tileMap ? tileMap->creatureTileX[0] : -1;
      it.storeType = trade::stallFor(column, targetTileX).shelf;
      break;
    }
  }
}

void SVGainwright::showStoreText() {
  if (!storePanel || panel != STOREPANEL) return;
  DisplayObject* screen = storePanel.get();
  Player& p = *myPlayer;
  Item& it = *myItem;
  const trade::ShopRow* row = trade::shopRow(p.building);

  // One forward pass through the Journal list: each text stands after the one before.
  fastIndex = 0;
  // Each lookup is given the place where fastIndex stands, which ties the calls below to the order
  // of the list. A new text has to be added at its place in that order.
  auto header = [&](const char* id, const char* child) {
    queryJournal(id, fastIndex);
    trade::setText(screen, child, tempString1);
    ++fastIndex;
  };
  header(row ? row->nameID : "", "titleText");
  header(row ? row->headingID : "", "storeTitle");
  header("cartID", "cartTitle");
  header(row ? row->instructionID : "", "instructionText");
  header("storeKey", "keyboardText");
  header("tCartID", "totalTitle");
  trade::setText(screen, "totalText", trade::totalPrice(totalCart));
  header("voucherID", "voucherTitle");
  // voucher is a pointer to a member of Player, so this reads the current balance. A seller that
  // takes no voucher shows zero.
  trade::setText(screen, "voucherText", trade::totalPrice(row && row->voucher ? p.*(row->voucher) : 0));
  const bool condominium = p.building == BCONDOMINIUM;
  header(condominium ? "bankID" : "cashID", "cashTitle");
  const int bank = bankSlot(p);
  // The condominium shows the bank account, or zero without one; everywhere else the figure is the
  // cash in moneyValue[0], which buyStuffNow also charges.
  trade::setText(screen, "cashText",
                 trade::totalPrice(condominium ? (bank >= 0 ? p.moneyValue[bank] : 0) : p.moneyValue[0]));

  // The shelf has to be filled before the loop below, which looks up prices by the codes in
  // storeType.
  fillShopShelf();
  for (int s = 0; s < kSlots; ++s) {
    const int item = it.storeType[s];
    showItemFrame(s + 1, item);
    it.storePrice[s] = 0;
    it.storeWeight[s] = 0;
    if (item != 0) {
      // An item the list lacks is priced at nothing rather than at the last lookup.
      k = 0;
      queryItemPrice(item);
      it.storePrice[s] = k;
      k = 0;
      queryItemWeight(item);
      it.storeWeight[s] = static_cast<std::int32_t>(k);
    }
    // A price of zero leaves both texts blank, although the frame has already been set to the
    // item.
    const bool priced = it.storePrice[s] != 0;
    trade::setText(screen, numbered("price", s) + "Text", priced ? trade::slotPrice(it.storePrice[s]) : "");
    trade::setText(screen, numbered("store", s) + "Text", priced ? quantityText(*this, it.storeWeight[s]) : "");
  }

  // The cart mirrors the family place by place: a taken place gets the marker, a free one 0. With
  // places 0 and 2 taken, the first purchase lands in cart slot 1, and place 1 is then free to
  // receive it.
  if (const Player::Slots* family = receivingTypes(*this)) {
    for (int s = 0; s < kSlots; ++s) {
      it.cartType[s] = (*family)[s] != 0 ? kMarkerItem : 0;
      it.cartPrice[s] = 0;
      it.cartWeight[s] = 0;
      showItemFrame(s + 11, it.cartType[s]);
    }
  }
  for (int s = 0; s < kSlots; ++s) {
    trade::setText(screen, numbered("cart", s) + "Text", "");
    trade::setText(screen, numbered("weight", s) + "Text", "");
  }

  // Wired only after the arrays are filled, so a click cannot act on codes or prices left from an
  // earlier visit.
  for (int s = 0; s < kSlots; ++s) {
    trade::listen(*this, screen, numbered("store", s), kStoreSlotHandler, &SVGainwright::showStoreDesc);
    trade::listen(*this, screen, numbered("item", s), kCartSlotHandler, &SVGainwright::showCartDesc);
  }
  trade::listen(*this, screen, "putCartButton", kPutCartHandler, &SVGainwright::putCart);
  trade::listen(*this, screen, "putStoreButton", kPutStoreHandler, &SVGainwright::putStore);
  trade::listen(*this, screen, "payButton", kPayHandler, &SVGainwright::buyStuff);
  trade::listen(*this, screen, "closeButton", kCloseHandler, &SVGainwright::gotoHomeFromStore);
  trade::listenKeys(*this, *screen);

  // Zero is outside the highlight range, so the removal inside showStoreDescNow touches no slot;
  // being other than -1, it also opens the screen to input.
  highlightItem = 0;
  showStoreDescNow(0);
}

void SVGainwright::showStoreDesc(const PointerEvent& event) {
  const int slot = trade::slotOf(event, "store");
  if (screenOpen(*this) && slot >= 0) showStoreDescNow(slot);
}

// Takes a slot from 0 to 9 and records it in highlightItem as 1 to 10. The old highlight goes out
// before the number changes, because removeHighItemStore finds its slot through highlightItem.
void SVGainwright::showStoreDescNow(int slot) {
  if (!storePanel || slot < 0 || slot >= kSlots) return;
  DisplayObject* screen = storePanel.get();
  const int item = myItem->storeType[slot];
  trade::showPickedSlot(*this, screen, slot, item, true);
  removeHighItemStore();
  highlightItem = slot + 1;
  setHighItemStore();
  playSound("TypeSound");
}

void SVGainwright::showCartDesc(const PointerEvent& event) {
  const int slot = trade::slotOf(event, "item");
  if (screenOpen(*this) && slot >= 0) showCartDescNow(slot);
}

void SVGainwright::showCartDescNow(int slot) {
  if (!storePanel || slot < 0 || slot >= kSlots) return;
  DisplayObject* screen = storePanel.get();
  // A marker counts as empty here, so a blocked place shows no description and offers no button.
  const int item = myItem->cartType[slot] == kMarkerItem ? 0 : myItem->cartType[slot];
  trade::showPickedSlot(*this, screen, slot, item, false);
  removeHighItemStore();
  // Cart slots follow the shelf in the shared numbering: slot 0 is 11 and slot 9 is 20.
  highlightItem = slot + 11;
  setHighItemStore();
  playSound("TypeSound");
}

void SVGainwright::setHighItemStore() { trade::lightHighlight(storePanel.get(), highlightItem, color, 50); }

void SVGainwright::removeHighItemStore() { trade::lightHighlight(storePanel.get(), highlightItem, color, 0); }

// The pointer handlers only check that the screen is open and their button visible. The work is in
// the Now methods, which runStoreKeys calls as well.
void SVGainwright::putCart(const PointerEvent&) {
  if (screenOpen(*this) && trade::isShown(storePanel.get(), "putCartButton")) putCartNow();
}

void SVGainwright::putStore(const PointerEvent&) {
  if (screenOpen(*this) && trade::isShown(storePanel.get(), "putStoreButton")) putStoreNow();
}

void SVGainwright::buyStuff(const PointerEvent&) {
  if (screenOpen(*this) && trade::isShown(storePanel.get(), "payButton")) buyStuffNow();
}

// Adds one unit of the picked shelf item to the cart. It surveys the cart, applies the limits and
// only then writes, so a refusal leaves the lines and the total as they were.
void SVGainwright::putCartNow() {
  if (!storePanel || currentTarget < 0 || currentTarget >= kSlots) return;
  Item& it = *myItem;
  const Player& p = *myPlayer;
  const int item = it.storeType[currentTarget];
  if (item == 0) return;
  const std::int64_t price = it.storePrice[currentTarget];
  const std::int32_t quantity = it.storeWeight[currentTarget];
  const bool dealer = isOneOf(p.building, {BMOTORSHOP, BCARSHOP});
  const bool condominium = p.building == BCONDOMINIUM;

  bool full = true, bagFull = false, vehicleInCart = false, deedInCart = false;
  int holding = -1;
  for (int s = 0; s < kSlots; ++s) {
    const int c = it.cartType[s];
    if (c == 0) full = false;
    if (c == kMarkerItem) bagFull = true;
    // An item has one line in the cart: a further unit joins the line found here, even when no
    // slot is free.
    if (c == item && holding < 0) holding = s;
    if (dealer && isVehicle(c)) vehicleInCart = true;
    if (condominium && isDeed(c)) deedInCart = true;
  }
  // One vehicle of each kind: a second scooter or a second car of a kind
  // already owned would share, and lose, the one parking record of its kind.
  if (dealer && isVehicle(item)) {
    for (int owned : p.vehicleType)
      if (owned == item) return refuse(*this, "ownVehicle");
  }

  int slot = holding;
  if (holding < 0) {
    // A cart slot stands blocked over each taken place of the family: then it is the
    // player's own places that ran out, and putting something back would not help.
    if (full) return refuse(*this, bagFull ? fullPlacesText(shelfMode) : "fullCart");
    if (vehicleInCart) return refuse(*this, "oneVehicle");
    if (deedInCart) return refuse(*this, "oneHouse");
    // full is false at this point, so the scan is certain to stop at a free slot.
    for (slot = 0; slot < kSlots && it.cartType[slot] != 0; ++slot) {
    }
    it.cartType[slot] = item;
    it.cartPrice[slot] = price;
    // A bank account line keeps the quantity 0 whatever the shelf says; adding and removing units
    // leave it alone too.
    it.cartWeight[slot] = item == ITEMBANKACCOUNT ? 0 : quantity;
  } else {
    if (vehicleInCart) return refuse(*this, "oneVehicle");
    if (deedInCart) return refuse(*this, "oneHouse");
    // Price and quantity stop at their largest values instead of wrapping round. The quantity is
    // summed in 64 bits first, so the limit is applied to the true sum.
    it.cartPrice[slot] = addSaturating(it.cartPrice[slot], price);
    if (item != ITEMBANKACCOUNT)
      it.cartWeight[slot] = static_cast<std::int32_t>(
          std::min<std::int64_t>(static_cast<std::int64_t>(it.cartWeight[slot]) + quantity, INT32_MAX));
  }

  DisplayObject* screen = storePanel.get();
  showItemFrame(slot + 11, item);
  trade::setText(screen, numbered("cart", slot) + "Text", trade::slotPrice(it.cartPrice[slot]));
  trade::setText(screen, numbered("weight", slot) + "Text", quantityText(*this, it.cartWeight[slot]));
  totalCart = addSaturating(totalCart, price);
  trade::setText(screen, "totalText", trade::totalPrice(totalCart));
  // The picked item and its button stay as they are, so pressing again adds another unit.
  trade::setShown(screen, "payButton", true);
  playSound("TypeSound");
}

// Takes one unit off the picked line. With a unit price of 300, a line at 900 drops to 600, while
// a line at 300 goes whole and frees its slot.
void SVGainwright::putStoreNow() {
  if (!storePanel || currentTarget < 0 || currentTarget >= kSlots) return;
  Item& it = *myItem;
  const int slot = currentTarget;
  const int item = it.cartType[slot];
  if (item == 0 || item == kMarkerItem) return;
  std::int64_t unitPrice = 0;
  std::int32_t unitQuantity = 0;
  // The unit figures come from the shelf, since a cart line stores only the sums of its units.
  for (int s = 0; s < kSlots; ++s) {
    if (it.storeType[s] == item) {
      unitPrice = it.storePrice[s];
      unitQuantity = it.storeWeight[s];
      break;
    }
  }
  DisplayObject* screen = storePanel.get();
  // The line's own price is what comes off the total when it goes whole, so
  // the total always stays the sum of the lines.
  std::int64_t taken = unitPrice;
  if (it.cartPrice[slot] > unitPrice) {
    it.cartPrice[slot] -= unitPrice;
    if (item != ITEMBANKACCOUNT) it.cartWeight[slot] -= unitQuantity;
    trade::setText(screen, numbered("cart", slot) + "Text", trade::slotPrice(it.cartPrice[slot]));
    trade::setText(screen, numbered("weight", slot) + "Text", quantityText(*this, it.cartWeight[slot]));
  } else {
    taken = it.cartPrice[slot];
    it.cartType[slot] = 0;
    it.cartPrice[slot] = 0;
    it.cartWeight[slot] = 0;
    showItemFrame(slot + 11, 0);
    trade::setText(screen, numbered("cart", slot) + "Text", "");
    trade::setText(screen, numbered("weight", slot) + "Text", "");
  }
  totalCart -= taken;
  trade::setText(screen, "totalText", trade::totalPrice(totalCart));
  // Preview and button are cleared even when units remain, so the line has to be picked again
  // before the next unit can go back.
  showItemFrame(21, 0);
  trade::setShown(screen, "putStoreButton", false);
  trade::setText(screen, "descriptionText", "");
  if (totalCart <= 0) trade::setShown(screen, "payButton", false);
  playSound("TypeSound");
}

// Takes the payment, delivers the cart and then closes the screen and lets time pass. Each branch
// checks the whole total before it touches a balance, so a refusal charges nothing and the screen
// stays open.
void SVGainwright::buyStuffNow() {
  if (!storePanel) return;
  Player& p = *myPlayer;
  Item& it = *myItem;
  const trade::ShopRow* row = trade::shopRow(p.building);
  std::int64_t& cash = p.moneyValue[0];

  // Cash does not count here: without a bank account the purchase is refused however much cash
  // there is.
  if (row && row->paysFromBank) {
    const int bank = bankSlot(p);
    if (bank < 0 || totalCart > p.moneyValue[bank]) return refuse(*this, "noMoneyCart");
    p.moneyValue[bank] -= totalCart;
  } else if (row && row->voucher) {
    std::int64_t& balance = p.*(row->voucher);
    // Voucher and cash are judged together, and the saturating sum keeps two large balances from
    // overflowing.
    if (totalCart > addSaturating(cash, balance)) return refuse(*this, "noMoneyCart");
    if (balance != 0) {
      // A shortfall is carried over as a negative number: a voucher of 30 against a total of 50
      // becomes -20, cash loses 20 and the voucher ends at 0. A voucher of 80 ends at 30 and cash
      // is untouched.
      balance -= totalCart;
      if (balance < 0) {
        cash += balance;
        balance = 0;
      }
    } else {
      cash -= totalCart;
    }
  } else {
    if (totalCart > cash) return refuse(*this, "noMoneyCart");
    cash -= totalCart;
  }

  for (int s = 0; s < kSlots; ++s) {
    const int item = it.cartType[s];
    // A marker only stands over a place that was already taken; it is not a purchase.
    if (item == 0 || item == kMarkerItem) continue;
    switch (shelfMode) {
      case 1:
        putMoney(item, it.cartPrice[s], it.cartWeight[s]);
        break;
      case 2:
        putJewel(item, it.cartPrice[s], it.cartWeight[s]);
        break;
      case 3: {
        // The purchase goes to the first free place, whatever cart slot it stood in.
        int v = 0;
        while (v < kSlots && p.vehicleType[v] != 0) ++v;
        if (v == kSlots) {
          // The cart offers a slot only over a free one; a record edited since cannot lose the goods silently.
          log::line("store: no free vehicle slot for item " + std::to_string(item));
          break;
        }
        p.vehicleType[v] = item;
        p.vehicleValue[v] = it.cartPrice[s];
        p.vehicleWeight[v] = it.cartWeight[s];
        auto park = [&](std::int32_t& sector, std::int32_t& y, std::int32_t& x, std::int32_t& direction,
                        std::int32_t& fuel, int column, int fullTank) {
          sector = SVOLD;
          y = 24;
          x = column;
          direction = WEST;
          fuel = fullTank;
        };
        // Each kind has one parking record, which the purchase overwrites: same sector and row, a
        // full tank, column 19 for the scooter and 16 for the cars. Deeds match none of these and
        // need only their place in the family.
        if (item == ITEMSCOOTER)
          park(p.scooterSector, p.scooterY, p.scooterX, p.scooterDirection, p.scooterFuel, 19, SCOOTERMAXFUEL);
        else if (item == ITEMSMALLCAR)
          park(p.smallCarSector, p.smallCarY, p.smallCarX, p.smallCarDirection, p.smallCarFuel, 16, SMALLCARMAXFUEL);
        else if (item == ITEMSEDANCAR)
          park(p.sedanCarSector, p.sedanCarY, p.sedanCarX, p.sedanCarDirection, p.sedanCarFuel, 16, SEDANCARMAXFUEL);
        else if (item == ITEMLUXURYCAR)
          park(p.luxuryCarSector, p.luxuryCarY, p.luxuryCarX, p.luxuryCarDirection, p.luxuryCarFuel, 16,
               LUXURYCARMAXFUEL);
        break;
      }
      case 5:
        // The cart slot was open because this same place was free, so the goods go straight in. If
        // the place has been taken since, they are handed to putFood2 instead of overwriting what
        // is there. Modes 6 and 7 work the same way.
        if (it.foodType[s] == 0) {
          it.foodType[s] = item;
          it.foodWeight[s] = it.cartWeight[s];
        } else {
          putFood2(item, it.cartWeight[s]);
        }
        break;
      case 6:
        if (it.consumeType[s] == 0) {
          it.consumeType[s] = item;
          it.consumeWeight[s] = it.cartWeight[s];
        } else {
          putConsume(item, it.cartWeight[s]);
        }
        break;
      case 7:
        if (it.equipType[s] == 0) {
          it.equipType[s] = item;
          it.equipWeight[s] = it.cartWeight[s];
        } else {
          putEquip(item, it.cartWeight[s]);
        }
        break;
      default:
        log::line("store: shelfMode " + std::to_string(shelfMode) + " receives nothing");
        break;
    }
  }

  playSound("MoneySound");
  // Kept aside for the status line, which is written only after the screen has closed and the
  // dashboard has started.
  const std::int64_t paid = totalCart;
  removeStorePanel();
  runDashboardPanel();
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  deductHygiene();
  // The text lookups share tempString1, so what an earlier one left there is cleared before this
  // text is fetched.
  tempString1.clear();
  queryUIText("boughtAct");
  writeActivityStatus(tempString1 + dollarText(paid) + ".");
}

// Takes down what opening and wiring set up. The shared colour and the frame slots are reset even
// when no screen exists; the rest needs the screen. Nothing is opened in its place, so callers
// that leave the shop go on to runDashboardPanel.
void SVGainwright::removeStorePanel() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  trade::dropSlotPictures(*this, 21);
  if (!storePanel) return;
  DisplayObject* screen = storePanel.get();
  for (int s = 0; s < kSlots; ++s) {
    trade::unlisten(screen, numbered("store", s), kStoreSlotHandler);
    trade::unlisten(screen, numbered("item", s), kCartSlotHandler);
  }
  trade::unlisten(screen, "putCartButton", kPutCartHandler);
  trade::unlisten(screen, "putStoreButton", kPutStoreHandler);
  trade::unlisten(screen, "payButton", kPayHandler);
  trade::unlisten(screen, "closeButton", kCloseHandler);
  trade::unlistenKeys(*this, *screen);
  // The slide may still be running when another opening replaces this screen, so it is stopped
  // before the clip is detached.
  runtime.tweens.kill(*screen);
  screen->removeFromParent();
  storePanel.reset();
}

// Leaves without buying. Nothing is charged before buyStuffNow, so the cart can simply be dropped.
void SVGainwright::gotoHomeFromStore(const PointerEvent&) {
  if (!screenOpen(*this)) return;
  removeStorePanel();
  runDashboardPanel();
}

void SVGainwright::runStoreKeys(int code) {
  if (!screenOpen(*this)) return;
  DisplayObject* screen = storePanel.get();
  if (code == key::Right) {
    // highlightItem is one more than its slot, so used as a slot it means the next one: 3 stands
    // for slot 2 and moves to slot 3, highlighted as 4. From 10 the walk crosses to the cart, and
    // from 20 it returns to the shelf.
    if (highlightItem >= 1 && highlightItem <= 9)
      showStoreDescNow(highlightItem);
    else if (highlightItem == 10)
      showCartDescNow(0);
    else if (highlightItem >= 11 && highlightItem <= 19)
      showCartDescNow(highlightItem - 10);
    else if (highlightItem == 20)
      showStoreDescNow(0);
  } else if (code == key::Backspace) {
    // showPickedSlot shows at most one of these two buttons, so one key can serve both directions.
    if (trade::isShown(screen, "putCartButton"))
      putCartNow();
    else if (trade::isShown(screen, "putStoreButton"))
      putStoreNow();
  } else if (code == key::Enter) {
    if (trade::isShown(screen, "payButton")) buyStuffNow();
  } else if (code == key::Space) {
    removeStorePanel();
    runDashboardPanel();
  }
}

}  // namespace sv

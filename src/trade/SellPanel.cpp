// The selling screen: the player's ten slots of one family on the left, the
// buyer's cart on the right. Offers leave the holdings at once and live in the
// cart until the sale pays them or closing gives them back.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/CodeSets.h"
#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "trade/TradeScreens.h"

namespace sv {

namespace {

using trade::kSlots;

// Money values are in hundredths of a dollar, as amountText shows, so one step is 1,000 dollars
// and the floor 100 dollars.
constexpr std::int64_t kWithdrawStep = 100000;
constexpr std::int64_t kBankFloor = 10000;  // always left in the account

// Each handler is registered under one of these names in showSellText and removed under the same
// name in removeSellPanel, so the two must stay in step.
constexpr char kSellerSlotHandler[] = "showSellerDesc";
constexpr char kBuyerSlotHandler[] = "showBuyerDesc";
constexpr char kPutBuyerHandler[] = "putBuyer";
constexpr char kPutSellerHandler[] = "putSeller";
constexpr char kSellHandler[] = "sellStuff";
constexpr char kCloseHandler[] = "gotoHomeFromSell";

// Slots count from 0 in the arrays but from 1 in the clip's child names: stem "price" with index 0
// gives "price1".
std::string numbered(const char* stem, int index) { return stem + std::to_string(index + 1); }

// The three arrays of the family on screen; for food the value is the sale
// value the screen keeps in storePrice.
struct Family {
  std::int32_t* type = nullptr;
  std::int64_t* value = nullptr;
  std::int32_t* amount = nullptr;
};

// Returns raw pointers into the arrays of Player and Item, so the result must not outlive either
// object, and both must exist before the call. A shelfMode not listed gives three null pointers,
// which callers detect through type.
Family familyOf(SVGainwright& game) {
  Player& p = *game.myPlayer;
  Item& it = *game.myItem;
  switch (game.shelfMode) {
    case 1:
      return {p.moneyType.data(), p.moneyValue.data(), p.moneyWeight.data()};
    case 2:
      return {p.jewelType.data(), p.jewelValue.data(), p.jewelWeight.data()};
    case 4:
      return {p.scrapType.data(), p.scrapValue.data(), p.scrapWeight.data()};
    case 5:
      return {it.foodType.data(), it.storePrice.data(), it.foodWeight.data()};
    default:
      return {};
  }
}

// The bank account is the one holding sold in steps instead of whole, so putting, taking back and
// closing each branch on this test.
bool atBank(const SVGainwright& game) { return game.shelfMode == 1 && game.myPlayer->building == BBANK; }

std::string amountText(const SVGainwright& game, int slot, std::int64_t value, std::int32_t amount) {
  // The cash counts whole dollars, in grams of notes.
  if (game.shelfMode == 1 && slot == 0) return std::to_string(value / 100) + "g";
  return std::to_string(amount) + (game.shelfMode == 1 ? "s" : "g");
}

// Redraws one holdings slot from the arrays, so call it after they change. Slot s uses picture
// frame s + 1; the cart's frames start at 11.
void drawHolding(SVGainwright& game, int s) {
  DisplayObject* screen = game.sellPanel.get();
  const Family f = familyOf(game);
  if (!f.type) return;
  game.showItemFrame(s + 1, f.type[s]);
  if (f.type[s] != 0) {
    trade::setText(screen, numbered("price", s) + "Text", trade::slotPrice(f.value[s]));
    trade::setText(screen, numbered("store", s) + "Text", amountText(game, s, f.value[s], f.amount[s]));
  } else {
    trade::setText(screen, numbered("price", s) + "Text", "");
    trade::setText(screen, numbered("store", s) + "Text", "");
  }
}

// What the place takes from holdings slot `slot`; the refusal's Journal ID otherwise.
const char* refusalFor(const SVGainwright& game, int slot) {
  // A null result means the offer is accepted; otherwise the caller shows the journal entry with
  // the returned ID. The slot is used as an index unchecked, so it must already be in range.
  const Player& p = *game.myPlayer;
  const Item& it = *game.myItem;
  switch (game.shelfMode) {
    case 1: {
      const int type = p.moneyType[slot];
      if (p.building == BMUTUALFIRM)
        return isOneOf(type,
                       {ITEMMUNCHYSTOCK, ITEMSFCSTOCK, ITEMMUTUALSTOCK, ITEMBANKSTOCK, ITEMGASSTOCK, ITEMAPPLEZSTOCK})
                   ? nullptr
                   : "noBuy";
      if (p.building == BBANK) {
        if (type != ITEMBANKACCOUNT) return "noBank";
        // A withdrawal must leave the floor behind. A balance of 110000 passes and ends at 10000;
        // 109999 is refused with "noBank", and 10000 or less with "minBank".
        if (p.moneyValue[slot] >= kWithdrawStep + kBankFloor) return nullptr;
        return p.moneyValue[slot] <= kBankFloor ? "minBank" : "noBank";
      }
      return "noBuy";
    }
    case 2:
      return nullptr;
    case 4:
      return p.scrapType[slot] == ITEMFABRICSCRAP ? "noBuy" : nullptr;
    case 5:
      if (p.building != BSUSHI) return "noBuy";
      return isOneOf(it.foodType[slot], {ITEMWHOLESALMON, ITEMWHOLESARDINE, ITEMWHOLEMACKEREL, ITEMWHOLEEEL}) ? nullptr
                                                                                                              : "noBuy";
    default:
      return "noBuy";
  }
}

// A highlightItem of -1 means the screen is still being set up, so clicks and keys are ignored
// until showSellText has filled it in.
bool screenOpen(const SVGainwright& game) {
  return game.sellPanel && game.panel == SELLPANEL && game.highlightItem != -1 && game.myPlayer && game.myItem;
}

// Every filled cart slot back into the holdings; the cart ends empty.
void giveCartBack(SVGainwright& game) {
  // Only the arrays change here: totalCart and the pictures are left alone, because both callers
  // go on to remove the panel.
  Player& p = *game.myPlayer;
  Item& it = *game.myItem;
  const Family f = familyOf(game);
  for (int c = 0; c < kSlots; ++c) {
    if (it.cartType[c] == 0) continue;
    if (atBank(game)) {
      for (int s = 0; s < kSlots; ++s) {
        if (p.moneyType[s] == ITEMBANKACCOUNT) {
          // At the bank the cart holds money taken from the account, so it is added back to the
          // balance instead of filling a free slot.
          p.moneyValue[s] = addSaturating(p.moneyValue[s], it.cartPrice[c]);
          break;
        }
      }
    } else if (f.type) {
      // Items return to the first free slot, which need not be the one they came from.
      int s = 0;
      while (s < kSlots && f.type[s] != 0) ++s;
      if (s < kSlots) {
        f.type[s] = it.cartType[c];
        f.value[s] = it.cartPrice[c];
        f.amount[s] = it.cartWeight[c];
      } else {
        log::line("sell: no free slot to give item " + std::to_string(it.cartType[c]) + " back");
      }
    }
    it.cartType[c] = 0;
    it.cartPrice[c] = 0;
    it.cartWeight[c] = 0;
  }
}

}  // namespace

void SVGainwright::runSellPanel() {
  // The null tests have to come first, since familyOf follows both pointers. A shelfMode without a
  // family also ends at the dashboard.
  if (!myPlayer || !myItem || !familyOf(*this).type) {
    log::line("sell: nothing to sell in shelfMode " + std::to_string(shelfMode) + ", back to the dashboard");
    runDashboardPanel();
    return;
  }
  // Opening the screen while it is already up returns the offers first. Otherwise showSellText
  // would zero the cart with the player's goods still in it.
  if (sellPanel) {
    giveCartBack(*this);
    removeSellPanel();
  }
  panel = SELLPANEL;
  sellPanel = runtime.screens.createClip("StorePanel");
  if (!sellPanel) {
    log::line("sell: no StorePanel layout, back to the dashboard");
    runDashboardPanel();
    return;
  }
  sellPanel->name = "sellPanel";
  // Set before the slide starts, this keeps screenOpen false. showSellText, handed to slideIn as
  // its callback, later raises it to 0 and so opens the screen to input.
  highlightItem = -1;
  trade::slideIn(*this, sellPanel, SELLPANEL, [](SVGainwright& game) { game.showSellText(); });
  trade::setText(sellPanel.get(), "descriptionText", "");
  totalCart = 0;
  trade::makeSlotPictures(*this, *sellPanel);
  for (const char* button : {"putCartButton", "putStoreButton", "payButton"})
    trade::setShown(sellPanel.get(), button, false);
  playSound("PageTurnSound");
}

void SVGainwright::showSellText() {
  // As a callback this can run once the panel has been closed or replaced, so it checks that its
  // own screen is still current.
  if (!sellPanel || panel != SELLPANEL) return;
  DisplayObject* screen = sellPanel.get();
  Player& p = *myPlayer;
  Item& it = *myItem;

  // Queries leave their text in tempString1, where the next one overwrites it, so each result is
  // copied to its child at once.
  auto text = [&](const char* id, const char* child) {
    queryJournal(id, 0);
    trade::setText(screen, child, tempString1);
  };
  switch (p.building) {
    case BPAWNSHOP:
      text("sPawnID", "titleText");
      break;
    case BSUSHI:
      text("sSushiID", "titleText");
      break;
    case BBANK:
      text("sBankID", "titleText");
      break;
    case BMUTUALFIRM:
      text("sMutualID", "titleText");
      break;
    default:
      break;
  }
  trade::setText(screen, "storeTitle", p.playerName);
  switch (shelfMode) {
    case 1:
      text(p.building == BBANK ? "clerkID" : "brokerID", "cartTitle");
      break;
    case 2:
      text("jimID", "cartTitle");
      break;
    case 4:
      text("recycleID", "cartTitle");
      break;
    case 5:
      text("chefID", "cartTitle");
      break;
    default:
      break;
  }
  text(p.building == BBANK ? "sWithdraw" : p.building == BMUTUALFIRM ? "sSellStock" : "sSellDesc", "instructionText");
  text("sellKey", "keyboardText");
  // The clip is the buying screen's: here its pay button sells.
  queryJournal("sellLabel", 0);
  trade::setText(trade::part(screen, "payButton"), "label", tempString1);
  text("tCartID", "totalTitle");
  trade::setText(screen, "totalText", trade::totalPrice(totalCart));
  for (const char* child : {"voucherTitle", "voucherText", "cashTitle", "cashText"}) trade::setText(screen, child, " ");

  // Food has no stored sale value, so it is worked out here before drawHolding reads storePrice. A
  // price of 600 for a unit of 300 g makes 150 g worth 300. An item whose unit weight is 0 is
  // worth 0, which avoids dividing by zero.
  for (int s = 0; s < kSlots; ++s) {
    if (shelfMode == 5) {
      it.storePrice[s] = 0;
      if (it.foodType[s] != 0) {
        // Both queries answer through the member k. It is cleared before each one, so a leftover
        // from the previous query cannot pass for a result.
        k = 0;
        queryItemPrice(it.foodType[s]);
        const std::int64_t price = k;
        k = 0;
        queryItemWeight(it.foodType[s]);
        const std::int64_t unit = k;
        it.storePrice[s] =
            unit == 0 ? 0
                      : static_cast<std::int64_t>(static_cast<double>(price) *
                                                  (static_cast<double>(it.foodWeight[s]) / static_cast<double>(unit)));
      }
    }
    drawHolding(*this, s);
  }

  // The cart starts out empty, matching the totalCart of 0 set in runSellPanel. The two must
  // agree, because the sale pays totalCart and not a fresh sum of the slots.
  for (int s = 0; s < kSlots; ++s) {
    it.cartType[s] = 0;
    it.cartPrice[s] = 0;
    it.cartWeight[s] = 0;
    showItemFrame(s + 11, 0);
    trade::setText(screen, numbered("cart", s) + "Text", "");
    trade::setText(screen, numbered("weight", s) + "Text", "");
  }

  for (int s = 0; s < kSlots; ++s) {
    trade::listen(*this, screen, numbered("store", s), kSellerSlotHandler, &SVGainwright::showSellerDesc);
    trade::listen(*this, screen, numbered("item", s), kBuyerSlotHandler, &SVGainwright::showBuyerDesc);
  }
  trade::listen(*this, screen, "putCartButton", kPutBuyerHandler, &SVGainwright::putBuyer);
  trade::listen(*this, screen, "putStoreButton", kPutSellerHandler, &SVGainwright::putSeller);
  trade::listen(*this, screen, "payButton", kSellHandler, &SVGainwright::sellStuff);
  trade::listen(*this, screen, "closeButton", kCloseHandler, &SVGainwright::gotoHomeFromSell);
  trade::listenKeys(*this, *screen);

  // Moves off -1 first, so that showSellerDescNow clears highlight 0 rather than -1 before it
  // lights slot 1.
  highlightItem = 0;
  showSellerDescNow(0);
}

void SVGainwright::showSellerDesc(const PointerEvent& event) {
  const int slot = trade::slotOf(event, "store");
  if (screenOpen(*this) && slot >= 0) showSellerDescNow(slot);
}

// Picks a holdings slot by its index from 0 and stores it as highlightItem 1 to 10. The old
// highlight has to be removed before highlightItem changes, since removal works on whichever
// number is stored there.
void SVGainwright::showSellerDescNow(int slot) {
  if (!sellPanel || slot < 0 || slot >= kSlots) return;
  DisplayObject* screen = sellPanel.get();
  const Family f = familyOf(*this);
  trade::showPickedSlot(*this, screen, slot, f.type ? f.type[slot] : 0, true);
  removeHighItemSell();
  highlightItem = slot + 1;
  setHighItemSell();
  playSound("TypeSound");
}

void SVGainwright::showBuyerDesc(const PointerEvent& event) {
  const int slot = trade::slotOf(event, "item");
  if (screenOpen(*this) && slot >= 0) showBuyerDescNow(slot);
}

void SVGainwright::showBuyerDescNow(int slot) {
  if (!sellPanel || slot < 0 || slot >= kSlots) return;
  DisplayObject* screen = sellPanel.get();
  trade::showPickedSlot(*this, screen, slot, myItem->cartType[slot], false);
  removeHighItemSell();
  // Cart slots take the numbers 11 to 20, so one member tells which side is selected as well as
  // which slot: 13 is the cart's third place.
  highlightItem = slot + 11;
  setHighItemSell();
  playSound("TypeSound");
}

void SVGainwright::setHighItemSell() { trade::lightHighlight(sellPanel.get(), highlightItem, color, 50); }

void SVGainwright::removeHighItemSell() { trade::lightHighlight(sellPanel.get(), highlightItem, color, 0); }

// These pointer handlers require both an open screen and a visible button. The Now methods do not
// test the button, so runSellKeys makes the same visibility check before calling them.
void SVGainwright::putBuyer(const PointerEvent&) {
  if (screenOpen(*this) && trade::isShown(sellPanel.get(), "putCartButton")) putBuyerNow();
}

void SVGainwright::putSeller(const PointerEvent&) {
  if (screenOpen(*this) && trade::isShown(sellPanel.get(), "putStoreButton")) putSellerNow();
}

void SVGainwright::sellStuff(const PointerEvent&) {
  if (screenOpen(*this) && trade::isShown(sellPanel.get(), "payButton")) sellStuffNow();
}

// Moves the offer in holdings slot currentTarget into the cart and adds its value to totalCart.
// The goods leave the arrays at once, so the same slot cannot be offered twice.
void SVGainwright::putBuyerNow() {
  if (!sellPanel || currentTarget < 0 || currentTarget >= kSlots) return;
  DisplayObject* screen = sellPanel.get();
  Player& p = *myPlayer;
  Item& it = *myItem;
  const Family f = familyOf(*this);
  const int slot = currentTarget;
  if (!f.type || f.type[slot] == 0) return;

  if (const char* refusal = refusalFor(*this, slot)) {
    trade::setShown(screen, "putCartButton", false);
    // A refusal leaves earlier offers standing, so the pay button is hidden only when the cart has
    // no value.
    if (totalCart <= 0) trade::setShown(screen, "payButton", false);
    queryJournal(refusal, 0);
    trade::setText(screen, "instructionText", tempString1);
    sayNo();
    return;
  }

  // Each press moves one step into cart slot 0 and leaves the put button shown. From 350000, three
  // presses bring the cart to 300000 and the account to 50000; a fourth is refused by refusalFor,
  // as less than a step plus the floor remains.
  if (atBank(*this)) {
    it.cartType[0] = ITEMBANKACCOUNT;
    it.cartPrice[0] = addSaturating(it.cartPrice[0], kWithdrawStep);
    it.cartWeight[0] = p.moneyWeight[slot];
    showItemFrame(11, ITEMBANKACCOUNT);
    trade::setText(screen, "cart1Text", trade::slotPrice(it.cartPrice[0]));
    trade::setText(screen, "weight1Text", std::to_string(it.cartWeight[0]) + "s");
    totalCart = addSaturating(totalCart, kWithdrawStep);
    trade::setText(screen, "totalText", trade::totalPrice(totalCart));
    p.moneyValue[slot] -= kWithdrawStep;
    trade::setText(screen, numbered("price", slot) + "Text", trade::slotPrice(p.moneyValue[slot]));
  } else {
    int c = 0;
    while (c < kSlots && it.cartType[c] != 0) ++c;
    if (c == kSlots) return;  // cannot happen: holdings and cart share ten places
    // The cart must be filled before the holdings slot is zeroed below, because f points at the
    // live arrays and not at a copy.
    it.cartType[c] = f.type[slot];
    it.cartPrice[c] = f.value[slot];
    it.cartWeight[c] = f.amount[slot];
    showItemFrame(c + 11, it.cartType[c]);
    trade::setText(screen, numbered("cart", c) + "Text", trade::slotPrice(it.cartPrice[c]));
    trade::setText(screen, numbered("weight", c) + "Text",
                   std::to_string(it.cartWeight[c]) + (shelfMode == 1 ? "s" : "g"));
    totalCart = addSaturating(totalCart, it.cartPrice[c]);
    trade::setText(screen, "totalText", trade::totalPrice(totalCart));
    f.type[slot] = 0;
    f.value[slot] = 0;
    f.amount[slot] = 0;
    drawHolding(*this, slot);
    showItemFrame(21, 0);
    trade::setShown(screen, "putCartButton", false);
    trade::setText(screen, "descriptionText", "");
  }
  trade::setShown(screen, "payButton", true);
  playSound("TypeSound");
}

// Undoes an offer: here currentTarget is a cart slot, not a holdings slot. Its value leaves
// totalCart and the goods go to the first free place.
void SVGainwright::putSellerNow() {
  if (!sellPanel || currentTarget < 0 || currentTarget >= kSlots) return;
  DisplayObject* screen = sellPanel.get();
  Player& p = *myPlayer;
  Item& it = *myItem;
  const int c = currentTarget;
  if (it.cartType[c] == 0) return;
  const Family f = familyOf(*this);

  if (atBank(*this)) {
    for (int s = 0; s < kSlots; ++s) {
      if (p.moneyType[s] == ITEMBANKACCOUNT) {
        // The cart's whole sum returns in one go: three steps put in one by one, 300000 together,
        // go back to the account with a single press.
        p.moneyValue[s] = addSaturating(p.moneyValue[s], it.cartPrice[c]);
        drawHolding(*this, s);
        break;
      }
    }
  } else {
    int s = 0;
    while (s < kSlots && f.type[s] != 0) ++s;
    if (s == kSlots) return;  // cannot happen: holdings and cart share ten places
    f.type[s] = it.cartType[c];
    f.value[s] = it.cartPrice[c];
    f.amount[s] = it.cartWeight[c];
    drawHolding(*this, s);
  }
  // Must come before the slot is cleared, since the amount to subtract is read from it.
  totalCart -= it.cartPrice[c];
  trade::setText(screen, "totalText", trade::totalPrice(totalCart));
  it.cartType[c] = 0;
  it.cartPrice[c] = 0;
  it.cartWeight[c] = 0;
  showItemFrame(c + 11, 0);
  trade::setText(screen, numbered("cart", c) + "Text", "");
  trade::setText(screen, numbered("weight", c) + "Text", "");
  showItemFrame(21, 0);
  trade::setShown(screen, "putStoreButton", false);
  if (totalCart <= 0) trade::setShown(screen, "payButton", false);
  trade::setText(screen, "descriptionText", "");
  playSound("TypeSound");
}

// The goods already left the holdings when they were offered, so selling just empties the cart and
// adds totalCart to money slot 0. The panel is then closed, time passes, and experience and the
// activity line follow.
void SVGainwright::sellStuffNow() {
  if (!sellPanel) return;
  Player& p = *myPlayer;
  Item& it = *myItem;
  it.cartType.fill(0);
  it.cartPrice.fill(0);
  it.cartWeight.fill(0);
  p.moneyValue[0] = addSaturating(p.moneyValue[0], totalCart);
  playSound("MoneySound");
  // The family and the total are copied before the panel goes and the dashboard opens, so the
  // activity line below describes this sale even if those members change meanwhile.
  const int family = shelfMode;
  const std::int64_t sold = totalCart;
  removeSellPanel();
  runDashboardPanel();
  advanceTime(TIMESLICE);
  deductHunger();
  deductEnergy();
  deductHygiene();
  const int gain = p.genetic == 2 ? 1000 : 500;
  // Added in 64 bits and capped at one million: 999800 plus 500 is stored as 1000000. The activity
  // line still reports the full gain.
  p.tradeSP = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{p.tradeSP} + gain, 1000000));
  switch (family) {
    case 1:
      queryUIText("sStockAct");
      break;
    case 2:
      queryUIText("sJewelAct");
      break;
    case 4:
      queryUIText("recycleAct");
      break;
    case 5:
      queryUIText("sFishAct");
      break;
    default:
      break;
  }
  writeActivityStatus(tempString1 + dollarText(sold) + " (Trade XP +" + std::to_string(gain) + ").");
}

void SVGainwright::gotoHomeFromSell(const PointerEvent&) {
  if (screenOpen(*this)) gotoHomeFromSellNow();
}

// Closing without a sale. The cart has to be returned before the dashboard takes over, because the
// offered goods exist nowhere else.
void SVGainwright::gotoHomeFromSellNow() {
  if (!sellPanel) return;
  giveCartBack(*this);
  removeSellPanel();
  runDashboardPanel();
}

// Color offsets and slot pictures are reset even without a panel; the rest needs the clip.
// Listeners and tweens are removed while the clip still exists, and the pointer is released last
// because screen is a raw pointer to the same object.
void SVGainwright::removeSellPanel() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  trade::dropSlotPictures(*this, 21);
  if (!sellPanel) return;
  DisplayObject* screen = sellPanel.get();
  for (int s = 0; s < kSlots; ++s) {
    trade::unlisten(screen, numbered("store", s), kSellerSlotHandler);
    trade::unlisten(screen, numbered("item", s), kBuyerSlotHandler);
  }
  trade::unlisten(screen, "putCartButton", kPutBuyerHandler);
  trade::unlisten(screen, "putStoreButton", kPutSellerHandler);
  trade::unlisten(screen, "payButton", kSellHandler);
  trade::unlisten(screen, "closeButton", kCloseHandler);
  trade::unlistenKeys(*this, *screen);
  runtime.tweens.kill(*screen);
  screen->removeFromParent();
  sellPanel.reset();
}

// Keyboard route to the same Now methods. Backspace moves the picked item to the other side,
// depending on which put button is shown, Enter sells, and Space closes and gives the cart back.
void SVGainwright::runSellKeys(int code) {
  if (!screenOpen(*this)) return;
  DisplayObject* screen = sellPanel.get();
  if (code == key::Right) {
    // highlightItem counts from 1 and the show methods from 0, so passing it unchanged already
    // selects the next slot: highlight 3 is slot 2, and 3 is its neighbor. From 10 the walk enters
    // the cart, and from 20 it wraps to the first holdings slot.
    if (highlightItem >= 1 && highlightItem <= 9)
      showSellerDescNow(highlightItem);
    else if (highlightItem == 10)
      showBuyerDescNow(0);
    else if (highlightItem >= 11 && highlightItem <= 19)
      showBuyerDescNow(highlightItem - 10);
    else if (highlightItem == 20)
      showSellerDescNow(0);
  } else if (code == key::Backspace) {
    if (trade::isShown(screen, "putCartButton"))
      putBuyerNow();
    else if (trade::isShown(screen, "putStoreButton"))
      putSellerNow();
  } else if (code == key::Enter) {
    if (trade::isShown(screen, "payButton")) sellStuffNow();
  } else if (code == key::Space) {
    gotoHomeFromSellNow();
  }
}

}  // namespace sv

// The inventory screen: one of the four asset lists on the left, one of the
// three item lists on the right, the net worth, the time, two need bars, the
// selected slot's description and the action buttons that apply to it.
#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "engine/CodeSets.h"
#include "engine/ItemRecords.h"
#include "engine/SVGainwright.h"
#include "engine/Saturating.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Keys.h"
#include "trade/TradeScreens.h"
#include "world/TileMap.h"

namespace sv {

namespace {

using trade::kSlots;

// The handler names are shared by showAssetText, which adds the listeners, and removeAssetPanel,
// which takes them off, so both sides must name the same handler.
constexpr char kCloseHandler[] = "gotoDashboardFromAsset";
constexpr char kAssetSlotHandler[] = "showAssetDesc";
constexpr char kItemSlotHandler[] = "showItemDesc";

// Each tab has two entry points: onPress answers the pointer and goes through the checks of
// pressTab, while draw shows the tab at once and without a sound.
struct Tab {
  const char* button;
  const char* handler;
  void (SVGainwright::*onPress)(const PointerEvent&);
  void (SVGainwright::*draw)();
};
// The order matters: a tab's number is its index plus one, with 1 to 4 the asset lists and 5 to 7
// the item lists. markTabs, pressTab and runAssetKeys all index by that rule, so a tab moved here
// must move there too.
const Tab kTabs[7] = {
    {"moneyButton", "showMoneyTab", &SVGainwright::showMoneyTab, &SVGainwright::showMoneyTabNow},
    {"jewelleryButton", "showJewelTab", &SVGainwright::showJewelTab, &SVGainwright::showJewelTabNow},
    {"vehicleButton", "showVehicleTab", &SVGainwright::showVehicleTab, &SVGainwright::showVehicleTabNow},
    {"scrapButton", "showScrapTab", &SVGainwright::showScrapTab, &SVGainwright::showScrapTabNow},
    {"foodButton", "showFoodTab", &SVGainwright::showFoodTab, &SVGainwright::showFoodTabNow},
    {"consumableButton", "showConsumeTab", &SVGainwright::showConsumeTab, &SVGainwright::showConsumeTabNow},
    {"equipmentButton", "showEquipTab", &SVGainwright::showEquipTab, &SVGainwright::showEquipTabNow},
};

struct Action {
  const char* button;
  const char* handler;
  void (SVGainwright::*onPress)(const PointerEvent&);
};
// Selecting any slot first hides all of these, and showItemDescNow then shows those that fit the
// item.
const Action kActions[5] = {
    {"eatButton", "eatFood", &SVGainwright::eatFood},
    {"bandageButton", "putBandage", &SVGainwright::putBandage},
    {"recycleButton", "recycleScrap", &SVGainwright::recycleScrap},
    {"combineButton", "combineStuff", &SVGainwright::combineStuff},
    {"baitButton", "craftBait", &SVGainwright::craftBait},
};

// Slots count from 0 in the code but from 1 in the layout, so numbered("asset", 0) gives "asset1".
std::string numbered(const char* stem, int index) { return stem + std::to_string(index + 1); }

bool isRecyclable(int item) {
  return isOneOf(item, {ITEMIRONPIPE, ITEMDAGGER, ITEMCOMBATKNIFE, ITEMCLEAVERKNIFE, ITEMMACHETE});
}

// A full bar is 280 wide: an energy of 500 out of 1000 gives 140. Values below zero or above the
// maximum are clamped to the ends, and a bar without a slider shape is passed over.
void setBar(DisplayObject* screen, const char* bar, double value, double maximum) {
  auto* slider = dynamic_cast<Shape*>(trade::part(trade::part(screen, bar), "slider"));
  if (!slider || maximum <= 0) return;
  slider->width = std::clamp(static_cast<int>(value / maximum * 280), 0, 280);
}

// True once the screen can take input. runAssetPanel sets assetTab to 0 and the first drawn tab
// makes it nonzero, so presses and keys that come before showAssetText has filled the screen are
// ignored.
bool screenWired(const SVGainwright& game) {
  return game.assetPanel && game.panel == ASSETPANEL && game.assetTab != 0 && game.myPlayer && game.myItem;
}

}  // namespace

// Builds the screen with its pictures, time and need bars, and leaves the lists and listeners to
// showAssetText, which is handed to the slide as a callback. If the records or the layout are
// missing it returns to the dashboard, with the canvas moved by the same shift as on a normal
// close.
void SVGainwright::runAssetPanel() {
  if (!myPlayer || !myItem) {
    log::line("inventory: no game records, back to the dashboard");
    if (tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += trade::kCanvasShift;
    runDashboardPanel();
    return;
  }
  // A panel still open is taken down properly first, so its listeners, tween and pictures do not
  // outlive it.
  if (assetPanel) removeAssetPanel();
  panel = ASSETPANEL;
  assetPanel = runtime.screens.createClip("AssetPanel");
  if (!assetPanel) {
    log::line("inventory: no AssetPanel layout, back to the dashboard");
    if (tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += trade::kCanvasShift;
    runDashboardPanel();
    return;
  }
  assetPanel->name = "assetPanel";
  trade::slideIn(*this, assetPanel, ASSETPANEL, [](SVGainwright& game) { game.showAssetText(); });
  trade::makeSlotPictures(*this, *assetPanel);
  writeTime();
  const Player& p = *myPlayer;
  DisplayObject* screen = assetPanel.get();
  setBar(screen, "energy", p.energy, 1000);
  setBar(screen, "hunger", p.hunger, 2000);
  trade::setText(screen, "hungerText", std::to_string(p.hunger));
  // Zero in assetTab and itemTab means no list has been drawn yet; screenWired relies on this.
  currentTarget = 0;
  assetTab = 0;
  itemTab = 0;
  for (const Action& a : kActions) trade::setShown(screen, a.button, false);
  playSound("PageTurnSound");
}

// Fills in the texts, draws the first tab on each side and only then connects the buttons and
// keys. The panel is tested again because this runs as a callback and the screen may have been
// closed or replaced by then.
void SVGainwright::showAssetText() {
  if (!assetPanel || panel != ASSETPANEL) return;
  DisplayObject* screen = assetPanel.get();
  // queryJournal leaves its text in tempString1, which the next query overwrites, so each text is
  // put on the screen before another is asked for.
  queryJournal("assetID", 0);
  trade::setText(screen, "titleText", tempString1);
  netWorthLine();
  queryJournal("assetKey", 0);
  trade::setText(screen, "keyboardText", tempString1);
  // With no slot marked, the first call of removeHighItemInv has nothing to unlight.
  highlightItem = 0;
  showMoneyTabNow();
  showFoodTabNow();

  trade::listen(*this, screen, "closeButton", kCloseHandler, &SVGainwright::gotoDashboardFromAsset);
  for (const Tab& t : kTabs) trade::listen(*this, screen, t.button, t.handler, t.onPress);
  for (int s = 0; s < kSlots; ++s) {
    trade::listen(*this, screen, numbered("asset", s), kAssetSlotHandler, &SVGainwright::showAssetDesc);
    trade::listen(*this, screen, numbered("item", s), kItemSlotHandler, &SVGainwright::showItemDesc);
  }
  for (const Action& a : kActions) trade::listen(*this, screen, a.button, a.handler, a.onPress);
  trade::listenKeys(*this, *screen);
  showItemDescNow(0);
}

// Adds up the values of the occupied slots in the money, jewel, vehicle and scrap lists; a value
// left in a slot of type 0 does not count. The item lists on the right are not part of the sum.
void SVGainwright::netWorthLine() {
  const Player& p = *myPlayer;
  std::int64_t sum = 0;
  for (const auto* list : {&p.moneyType, &p.jewelType, &p.vehicleType, &p.scrapType}) {
    // The list's address tells which value array belongs to it, so a list added to the loop needs
    // its own case here, or it would be paired with the scrap values.
    const Player::MoneySlots& values = list == &p.moneyType     ? p.moneyValue
                                       : list == &p.jewelType   ? p.jewelValue
                                       : list == &p.vehicleType ? p.vehicleValue
                                                                : p.scrapValue;
    for (int s = 0; s < kSlots; ++s)
      if ((*list)[s] != 0) sum = addSaturating(sum, values[s]);
  }
  queryJournal("netWorth", 0);
  trade::setText(assetPanel.get(), "netWorthText",
                 tempString1 + dollarText(sum) + ".");
}

namespace {

// The open tab of tabs first..last in the primary look, the others in the
// secondary, as the journal's tabs show theirs.
void markTabs(SVGainwright& game, int first, int last, int open) {
  const Theme& theme = game.runtime.screens.theme();
  for (int t = first; t <= last; ++t)
    if (DisplayObject* b = trade::part(game.assetPanel.get(), kTabs[t - 1].button))
      applyButtonLook(*b, t == open ? theme.primary : theme.secondary);
}

// Shows one asset list: marks its tab, picks its three parallel arrays and writes ten-slot rows of
// frame, value and weight. assetTab is set first because showAssetDescNow, called at the end,
// reads it to choose the list.
void drawAssetTab(SVGainwright& game, int tab) {
  DisplayObject* screen = game.assetPanel.get();
  Player& p = *game.myPlayer;
  game.assetTab = tab;
  markTabs(game, 1, 4, tab);
  Player::Slots* types = nullptr;
  Player::MoneySlots* values = nullptr;
  Player::Slots* weights = nullptr;
  switch (tab) {
    case 1:
      types = &p.moneyType;
      values = &p.moneyValue;
      weights = &p.moneyWeight;
      break;
    case 2:
      types = &p.jewelType;
      values = &p.jewelValue;
      weights = &p.jewelWeight;
      break;
    case 3:
      types = &p.vehicleType;
      values = &p.vehicleValue;
      weights = &p.vehicleWeight;
      break;
    default:
      types = &p.scrapType;
      values = &p.scrapValue;
      weights = &p.scrapWeight;
      break;
  }
  // Drawing the money tab also writes to the player's record: a bank account slot gets the weight
  // 1 before the weights are shown.
  if (tab == 1)
    for (int s = 0; s < kSlots; ++s)
      if (p.moneyType[s] == ITEMBANKACCOUNT && p.moneyWeight[s] != 1) p.moneyWeight[s] = 1;
  for (int s = 0; s < kSlots; ++s) {
    game.showItemFrame(s + 1, (*types)[s]);
    const std::int64_t value = (*values)[s];
    // An empty slot, or one whose value is 0, has its two texts cleared, so nothing remains from
    // the tab shown before.
    if ((*types)[s] == 0 || value == 0) {
      trade::setText(screen, numbered("asset", s) + "Text", "");
      trade::setText(screen, numbered("assetW", s) + "Text", "");
      continue;
    }
    trade::setText(screen, numbered("asset", s) + "Text", "$" + SVGainwright::dollarText(value));
    // The first money slot derives its weight from its value, so 2500 shows as "25g". The other
    // money slots show the stored weight with an "s", and the other three tabs show it in grams.
    std::string second;
    if (tab == 1)
      second = s == 0 ? std::to_string(value / 100) + "g" : std::to_string((*weights)[s]) + "s";
    else
      second = std::to_string((*weights)[s]) + "g";
    trade::setText(screen, numbered("assetW", s) + "Text", second);
  }
  // A new list starts with its first slot selected, which also replaces the description of the old
  // one.
  game.showAssetDescNow(0);
}

// Shows one item list. itemTab must be set before the selection at the end, since showItemDescNow
// uses it to choose the list and the actions on offer.
void drawItemTab(SVGainwright& game, int tab) {
  game.itemTab = tab;
  markTabs(game, 5, 7, tab);
  for (int s = 0; s < kSlots; ++s) trade::drawItemSlot(game, s);
  game.showItemDescNow(0);
}

}  // namespace

// The seven functions ending in Now draw without a sound or a test for the open tab, which lets
// showAssetText call them while the screen is still being filled. Each does nothing when there is
// no panel.
void SVGainwright::showMoneyTabNow() {
  if (assetPanel) drawAssetTab(*this, 1);
}
void SVGainwright::showJewelTabNow() {
  if (assetPanel) drawAssetTab(*this, 2);
}
void SVGainwright::showVehicleTabNow() {
  if (assetPanel) drawAssetTab(*this, 3);
}
void SVGainwright::showScrapTabNow() {
  if (assetPanel) drawAssetTab(*this, 4);
}
void SVGainwright::showFoodTabNow() {
  if (assetPanel) drawItemTab(*this, 5);
}
void SVGainwright::showConsumeTabNow() {
  if (assetPanel) drawItemTab(*this, 6);
}
void SVGainwright::showEquipTabNow() {
  if (assetPanel) drawItemTab(*this, 7);
}

namespace {

// A tab button redraws only a tab that is not already shown.
void pressTab(SVGainwright& game, int tab) {
  if (!screenWired(game)) return;
  // The two sides keep their open tab separately, so a press on tab 6 is compared with itemTab and
  // leaves the asset side alone.
  const int shown = tab <= 4 ? game.assetTab : game.itemTab;
  if (shown == tab) return;
  const auto draw = kTabs[tab - 1].draw;  // one step: the sanitizer misreads a call on an indexed member
  (game.*draw)();
  game.playSound("PageTurnSound");
}

}  // namespace

void SVGainwright::showMoneyTab(const PointerEvent&) { pressTab(*this, 1); }
void SVGainwright::showJewelTab(const PointerEvent&) { pressTab(*this, 2); }
void SVGainwright::showVehicleTab(const PointerEvent&) { pressTab(*this, 3); }
void SVGainwright::showScrapTab(const PointerEvent&) { pressTab(*this, 4); }
void SVGainwright::showFoodTab(const PointerEvent&) { pressTab(*this, 5); }
void SVGainwright::showConsumeTab(const PointerEvent&) { pressTab(*this, 6); }
void SVGainwright::showEquipTab(const PointerEvent&) { pressTab(*this, 7); }

// Lights the slot named by highlightItem, one number for both sides: 1 to 10 are the asset slots
// and 11 to 20 the item slots. For example, 13 lights "item3". Any other value, such as 0, lights
// nothing.
void SVGainwright::setHighItemInv() {
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  if (highlightItem >= 1 && highlightItem <= 10)
    trade::light(assetPanel.get(), numbered("asset", highlightItem - 1), color);
  else if (highlightItem >= 11 && highlightItem <= 20)
    trade::light(assetPanel.get(), numbered("item", highlightItem - 11), color);
}

// Puts the marked slot back to its normal colour. It reads highlightItem, so it must run before
// that is given a new value, or the old slot would stay lit.
void SVGainwright::removeHighItemInv() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  if (highlightItem >= 1 && highlightItem <= 10)
    trade::light(assetPanel.get(), numbered("asset", highlightItem - 1), color);
  else if (highlightItem >= 11 && highlightItem <= 20)
    trade::light(assetPanel.get(), numbered("item", highlightItem - 11), color);
}

// The pointer's way into showAssetDescNow: it finds the slot from the event, refuses a negative
// one and adds the sound.
void SVGainwright::showAssetDesc(const PointerEvent& event) {
  const int slot = trade::slotOf(event, "asset");
  if (!screenWired(*this) || slot < 0) return;
  showAssetDescNow(slot);
  playSound("TypeSound");
}

// Selects an asset slot: describes what it holds and moves the highlight there. The action buttons
// are hidden because they apply to the item lists.
void SVGainwright::showAssetDescNow(int slot) {
  if (!assetPanel || slot < 0 || slot >= kSlots) return;
  DisplayObject* screen = assetPanel.get();
  const Player& p = *myPlayer;
  for (const Action& a : kActions) trade::setShown(screen, a.button, false);
  const Player::Slots& types = assetTab == 1   ? p.moneyType
                               : assetTab == 2 ? p.jewelType
                               : assetTab == 3 ? p.vehicleType
                                               : p.scrapType;
  const int type = types[slot];
  std::string description;
  if (type == 0) {
    description.clear();
  } else if (assetTab == 1 && type == ITEMGAINWRIGHT && p.wealthStatus == 3) {
    // At wealthStatus 3 this money item shows a journal text in place of its item description.
    queryJournal("gainwright100", 0);
    description = tempString1;
  } else if (assetTab == 3 && isOneOf(type, {ITEMSCOOTER, ITEMSMALLCAR, ITEMSEDANCAR, ITEMLUXURYCAR})) {
    struct Where {
      std::int32_t sector, y, x, fuel;
    };
    // Each vehicle keeps its place and fuel in fields of its own on the player, so the item code
    // decides which set is read.
    const Where w = type == ITEMSCOOTER    ? Where{p.scooterSector, p.scooterY, p.scooterX, p.scooterFuel}
                    : type == ITEMSMALLCAR ? Where{p.smallCarSector, p.smallCarY, p.smallCarX, p.smallCarFuel}
                    : type == ITEMSEDANCAR ? Where{p.sedanCarSector, p.sedanCarY, p.sedanCarX, p.sedanCarFuel}
                                           : Where{p.luxuryCarSector, p.luxuryCarY, p.luxuryCarX, p.luxuryCarFuel};
    queryItemDesc(type);
    // The item's text is copied out now because findLocation and the next journal query both reuse
    // tempString1.
    description = tempString1 + " ";
    findLocation(w.sector, w.y, w.x);
    description += tempString1;
    queryJournal("fuel", 0);
    // Fuel is stored in thousandths of a litre, so 12500 stands for 12.5 litres.
    description += tempString1 + " " + trade::realText(w.fuel / 1000.0) + " litres.";
  } else {
    queryItemDesc(type);
    description = tempString1;
  }
  trade::setText(screen, "descriptionText", description);
  // The order is fixed: unlight the old slot, change the number, light the new one.
  removeHighItemInv();
  highlightItem = slot + 1;
  setHighItemInv();
}

void SVGainwright::showItemDesc(const PointerEvent& event) {
  const int slot = trade::slotOf(event, "item");
  if (!screenWired(*this) || slot < 0) return;
  showItemDescNow(slot);
  playSound("TypeSound");
}

// Selects an item slot, describes it and shows the buttons for what can be done with it. The
// choice depends on the open tab, the item type, its record and whether the same list holds a
// second one.
void SVGainwright::showItemDescNow(int slot) {
  if (!assetPanel || slot < 0 || slot >= kSlots) return;
  DisplayObject* screen = assetPanel.get();
  const Item& it = *myItem;
  for (const Action& a : kActions) trade::setShown(screen, a.button, false);
  const Item::Slots& types = itemTab == 5 ? it.foodType : itemTab == 6 ? it.consumeType : it.equipType;
  const int type = types[slot];
  if (type == 0) {
    trade::setText(screen, "descriptionText", "");
  } else {
    queryItemDesc(type);
    trade::setText(screen, "descriptionText", tempString1);
  }
  // Combining needs a second slot of the same list with the same type; the slot itself and empty
  // slots do not count.
  bool twin = false;
  for (int s = 0; s < kSlots; ++s)
    if (s != slot && type != 0 && types[s] == type) twin = true;
  const trade::ItemFacts facts = trade::itemFacts(*this, type);
  // Something without servings cannot be eaten, so it offers no eat button.
  const bool edible = facts.found && facts.serving > 0;
  bool any = false;
  auto offer = [&](const char* button) {
    trade::setShown(screen, button, true);
    any = true;
  };
  if (type != 0) {
    if (itemTab == 5) {
      // Food must have servings and also a food value of at least 2 to be offered for eating. On
      // the consumables tab the two teas need servings alone.
      if (edible && facts.food >= 2) offer("eatButton");
      if (twin) offer("combineButton");
      if (type == ITEMSANDWICHBREAD) offer("baitButton");
    } else if (itemTab == 6) {
      if (twin) offer("combineButton");
      if (type == ITEMBANDAGE && myPlayer->bleeding != 0) offer("bandageButton");
      if (edible && isOneOf(type, {ITEMLINGZHITEA, ITEMCRIMSONTEA})) offer("eatButton");
    } else if (itemTab == 7) {
      if (twin) offer("combineButton");
      if (isRecyclable(type)) offer("recycleButton");
    }
  }
  // currentTarget moves only when the slot offers an action; selecting an empty slot or one
  // without actions leaves it as it was.
  if (any) currentTarget = slot;
  removeHighItemInv();
  // Item slots follow the ten asset slots in the shared numbering, so slot 0 becomes 11.
  highlightItem = slot + 11;
  setHighItemInv();
}

// Hands the description back in tempString1, which is written only when a record with this code is
// found.
void SVGainwright::queryItemDesc(int itemCode) {
  const pugi::xml_node record = findItemRecord(itemXML.get(), totalItem, itemCode, q);
  if (record) tempString1 = record.child_value("desc");
}

// Undoes what runAssetPanel and showAssetText set up. The colour offsets and slot pictures are
// cleared even without a panel; the rest needs the screen, which is released last because each
// earlier step still uses it.
void SVGainwright::removeAssetPanel() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  trade::dropSlotPictures(*this, 20);
  if (!assetPanel) return;
  DisplayObject* screen = assetPanel.get();
  trade::unlisten(screen, "closeButton", kCloseHandler);
  for (const Tab& t : kTabs) trade::unlisten(screen, t.button, t.handler);
  for (int s = 0; s < kSlots; ++s) {
    trade::unlisten(screen, numbered("asset", s), kAssetSlotHandler);
    trade::unlisten(screen, numbered("item", s), kItemSlotHandler);
  }
  for (const Action& a : kActions) trade::unlisten(screen, a.button, a.handler);
  trade::unlistenKeys(*this, *screen);
  // A slide may still be running when the screen closes, so its tween is stopped before the object
  // goes.
  runtime.tweens.kill(*screen);
  screen->removeFromParent();
  assetPanel.reset();
}

void SVGainwright::gotoDashboardFromAsset(const PointerEvent&) {
  // Once the panel is gone this test fails, so a repeated press cannot shift the canvas a second
  // time.
  if (!screenWired(*this)) return;
  removeAssetPanel();
  if (tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += trade::kCanvasShift;
  runDashboardPanel();
}

// The keyboard's way through the screen: Tab and End turn the tabs, Right moves the selection,
// Enter and Backspace run an offered action and Space closes.
void SVGainwright::runAssetKeys(int code) {
  if (!screenWired(*this)) return;
  DisplayObject* screen = assetPanel.get();
  switch (code) {
    case key::Tab: {
      // The tab number counts from 1 and the table from 0, so assetTab already is the index of the
      // next tab: 1 draws tab 2, and 4 % 4 = 0 goes back to tab 1.
      const auto next = kTabs[assetTab % 4].draw;  // one step: the sanitizer misreads a call on an indexed member
      (this->*next)();
      playSound("PageTurnSound");
      break;
    }
    case key::End: {
      // The same turn within tabs 5 to 7: 5 gives index 5, which is tab 6, and 7 gives index 4,
      // which is tab 5.
      const auto next = kTabs[4 + (itemTab - 5 + 1) % 3].draw;
      (this->*next)();
      playSound("PageTurnSound");
      break;
    }
    // highlightItem counts from 1 and the slots from 0, so passing it on selects the following
    // slot: 3 selects "asset4". The selection runs from the last asset slot into the items and
    // from 20 back to the first asset.
    case key::Right:
      if (highlightItem >= 1 && highlightItem <= 9)
        showAssetDescNow(highlightItem);
      else if (highlightItem == 10)
        showItemDescNow(0);
      else if (highlightItem >= 11 && highlightItem <= 19)
        showItemDescNow(highlightItem - 10);
      else if (highlightItem == 20)
        showAssetDescNow(0);
      break;
    // Runs the first action on show in the order eat, recycle, bandage. The buttons' visibility is
    // the test, so a key cannot start an action the selected slot does not offer.
    case key::Enter:
      if (trade::isShown(screen, "eatButton"))
        eatFoodNow();
      else if (trade::isShown(screen, "recycleButton"))
        recycleScrapNow();
      else if (trade::isShown(screen, "bandageButton"))
        putBandageNow();
      break;
    case key::Backspace:
      if (trade::isShown(screen, "combineButton")) combineStuffNow();
      break;
    case key::Space:
      // This releases the object that screen points to, so screen must not be used after it.
      removeAssetPanel();
      if (tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += trade::kCanvasShift;
      runDashboardPanel();
      break;
    default:
      break;
  }
}

}  // namespace sv

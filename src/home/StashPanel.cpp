// The fridge screen: one fridge's ten slots beside the food the player
// carries, whole slots moved either way, and a page of the recipe book.
#include <array>
#include <string>
#include <string_view>

#include "engine/SVGainwright.h"
#include "home/FoodPanels.h"
#include "home/HomeScreens.h"
#include "home/Recipes.h"
#include "platform/core/Log.h"

namespace sv {

namespace {

using home_screens::offPress;
using home_screens::onPress;
using home_screens::setText;
using home_screens::show;

constexpr char kStashDesc[] = "showStashDesc";
constexpr char kInvDesc[] = "showInvDesc";
constexpr char kRecDesc[] = "showRecDesc1";
constexpr char kPutInv[] = "putInv";
constexpr char kPutStash[] = "putStash";
constexpr char kRecipe[] = "nextRecipe1";
constexpr char kClose[] = "gotoHomeFromStash";
constexpr int kIcon = 72;
constexpr int kFridgeSlot = 1, kFoodSlot = 11, kPreview = 21, kRecipeSlot = 22;

using Column = Item::Fridges Item::*;
constexpr std::array<Column, 10> kTypes = {&Item::stash1Type, &Item::stash2Type, &Item::stash3Type, &Item::stash4Type,
                                           &Item::stash5Type, &Item::stash6Type, &Item::stash7Type, &Item::stash8Type,
                                           &Item::stash9Type, &Item::stash10Type};
constexpr std::array<Column, 10> kWeights = {
    &Item::stash1Weight, &Item::stash2Weight, &Item::stash3Weight, &Item::stash4Weight, &Item::stash5Weight,
    &Item::stash6Weight, &Item::stash7Weight, &Item::stash8Weight, &Item::stash9Weight, &Item::stash10Weight};

std::string n(const char* stem, int number) { return stem + std::to_string(number); }

bool recordOk(const SVGainwright& g) {
  return g.myItem && g.stashRecord >= 0 && g.stashRecord < static_cast<int>(Item::kFridges);
}
std::int32_t& fridgeType(SVGainwright& g, int s) {
  return ((*g.myItem).*kTypes[static_cast<std::size_t>(s)])[static_cast<std::size_t>(g.stashRecord)];
}
std::int32_t& fridgeWeight(SVGainwright& g, int s) {
  return ((*g.myItem).*kWeights[static_cast<std::size_t>(s)])[static_cast<std::size_t>(g.stashRecord)];
}

void drawFridgeSlot(SVGainwright& g, int s) {
  food_panels::drawFood(g, g.stashPanel.get(), kFridgeSlot + s, n("stash", s + 1) + "Text", n("stashW", s + 1) + "Text",
                        fridgeType(g, s), fridgeWeight(g, s));
}
void drawFoodSlot(SVGainwright& g, int s) {
  const auto i = static_cast<std::size_t>(s);
  food_panels::drawFood(g, g.stashPanel.get(), kFoodSlot + s, n("item", s + 1) + "Text", n("itemW", s + 1) + "Text",
                        g.myItem->foodType[i], g.myItem->foodWeight[i]);
}

const char* highlightClip(int number, std::string& name) {
  if (number >= 1 && number <= 10)
    name = n("item", number);
  else if (number >= 11 && number <= 20)
    name = n("stash", number - 10);
  else if (number >= 21 && number <= 25)
    name = n("recipe", number - 20);
  else
    return nullptr;
  return name.c_str();
}

// One slot of either column described: its picture and text, the one button
// that moves it to the other column, and the highlight on it.
void describeStashSlot(SVGainwright& g, int slot, int type, int highlight, std::string_view moveButton) {
  DisplayObject* s = g.stashPanel.get();
  const bool held = type != 0;
  if (held) g.currentTarget = slot;
  g.showItemFrame(kPreview, type);
  show(s, "putInvButton", held && moveButton == "putInvButton");
  show(s, "putStashButton", held && moveButton == "putStashButton");
  if (held) g.queryItemDesc(type);
  setText(s, "descriptionText", held ? g.tempString1 : std::string());
  g.removeHighItemStash();
  g.highlightItem = highlight;
  g.setHighItemStash();
  if (g.myProfile.soundOn) g.playSound("TypeSound");
}

}  // namespace

void SVGainwright::runStashPanel() {
  std::shared_ptr<DisplayObject> screen = runtime.screens.createClip("StashPanel");
  if (!screen || !recordOk(*this) || !myPlayer) {
    log::line("fridge: no StashPanel layout or no fridge record " + std::to_string(stashRecord) + ", back to play");
    runDashboardPanel();
    return;
  }
  homeEntryTarget = currentTarget;
  panel = STASHPANEL;
  stashReady = false;
  stashPanel = screen;
  stashPanel->name = "stashPanel";
  home_screens::slideIn(*this, stashPanel, &SVGainwright::stashPanel, [](SVGainwright& g) { g.showStashText(); });
  DisplayObject* s = stashPanel.get();
  setText(s, "descriptionText", "");
  itemRect = Rect{0, 0, kIcon, kIcon};
  itemPoint = Point{0, 0};
  for (int i = 1; i <= 10; ++i) {
    createFrameSlot(kFridgeSlot + i - 1, kIcon, kIcon, s->findChild(n("stash", i)));
    createFrameSlot(kFoodSlot + i - 1, kIcon, kIcon, s->findChild(n("item", i)));
  }
  createFrameSlot(kPreview, kIcon, kIcon, s->findChild("transfer"));
  for (int p = 1; p <= 5; ++p) createFrameSlot(kRecipeSlot + p - 1, kIcon, kIcon, s->findChild(n("recipe", p)));
  show(s, "putInvButton", false);
  show(s, "putStashButton", false);
}

void SVGainwright::showStashText() {
  if (!stashPanel || panel != STASHPANEL || !recordOk(*this) || !myPlayer) return;
  DisplayObject* s = stashPanel.get();
  // 1. One forward pass over the journal.
  queryJournal("sFoodID", 0);
  setText(s, "titleText", tempString1);
  queryJournal("sFridgeID", fastIndex + 1);
  setText(s, "stashTitle", tempString1);
  queryJournal("invID", fastIndex + 1);
  setText(s, "itemTitle", tempString1);
  queryJournal("sStashDesc", fastIndex + 1);
  setText(s, "instructionText", tempString1);
  queryJournal("recipe1ID", fastIndex + 1);
  setText(s, "recipeTitle", tempString1 + std::to_string(home::knownCount(*myPlayer)) + ")");
  queryJournal("stashKey", fastIndex + 1);
  setText(s, "keyboardText", tempString1);
  // 2-3.
  for (int i = 0; i < 10; ++i) {
    drawFridgeSlot(*this, i);
    drawFoodSlot(*this, i);
  }
  // 4.
  for (int i = 1; i <= 10; ++i) {
    onPress(*this, s, n("stash", i), kStashDesc, &SVGainwright::showStashDesc);
    onPress(*this, s, n("item", i), kInvDesc, &SVGainwright::showInvDesc);
  }
  for (int p = 1; p <= 5; ++p) onPress(*this, s, n("recipe", p), kRecDesc, &SVGainwright::showRecDesc1);
  onPress(*this, s, "putInvButton", kPutInv, &SVGainwright::putInv);
  onPress(*this, s, "putStashButton", kPutStash, &SVGainwright::putStash);
  onPress(*this, s, "recipeButton", kRecipe, &SVGainwright::nextRecipe1);
  onPress(*this, s, "closeButton", kClose, &SVGainwright::gotoHomeFromStash);
  home_screens::addKeys(*this, s);
  stashReady = true;
  // 5-6.
  highlightItem = 0;
  showInvDescNow(0);
  unlockPage = 0;
  nextRecipe1Now();
}

void SVGainwright::showStashDesc(const PointerEvent& event) {
  if (stashReady) showStashDescNow(home_screens::numberOf(event, "stash") - 1);
}
void SVGainwright::showInvDesc(const PointerEvent& event) {
  if (stashReady) showInvDescNow(home_screens::numberOf(event, "item") - 1);
}
void SVGainwright::showRecDesc1(const PointerEvent& event) {
  if (stashReady) showRecDesc1Now(home_screens::numberOf(event, "recipe"));
}
void SVGainwright::putInv(const PointerEvent&) {
  if (stashReady && home_screens::shown(stashPanel.get(), "putInvButton")) putInvNow();
}
void SVGainwright::putStash(const PointerEvent&) {
  if (stashReady && home_screens::shown(stashPanel.get(), "putStashButton")) putStashNow();
}
void SVGainwright::nextRecipe1(const PointerEvent&) {
  if (stashReady) nextRecipe1Now();
}
void SVGainwright::gotoHomeFromStash(const PointerEvent&) {
  if (stashReady) gotoHomeFromStashNow();
}

void SVGainwright::showStashDescNow(int slot) {
  if (!stashReady || slot < 0 || slot > 9) return;
  describeStashSlot(*this, slot, fridgeType(*this, slot), slot + 11, "putInvButton");
}

void SVGainwright::showInvDescNow(int slot) {
  if (!stashReady || slot < 0 || slot > 9) return;
  describeStashSlot(*this, slot, myItem->foodType[static_cast<std::size_t>(slot)], slot + 1, "putStashButton");
}

void SVGainwright::showRecDesc1Now(int position) {
  if (!stashReady || position < 1 || position > 5) return;
  setText(stashPanel.get(), "descriptionText", food_panels::recipeLineText(*this, position));
  removeHighItemStash();
  highlightItem = position + 20;
  setHighItemStash();
  if (myProfile.soundOn) playSound("TypeSound");
}

void SVGainwright::setHighItemStash() {
  std::string name;
  food_panels::highlight(*this, stashPanel.get(), highlightClip(highlightItem, name), true);
}

void SVGainwright::removeHighItemStash() {
  std::string name;
  food_panels::highlight(*this, stashPanel.get(), highlightClip(highlightItem, name), false);
}

void SVGainwright::putInvNow() {
  if (!stashReady || currentTarget < 0 || currentTarget > 9) return;
  DisplayObject* s = stashPanel.get();
  const int from = currentTarget;
  std::int32_t& type = fridgeType(*this, from);
  std::int32_t& weight = fridgeWeight(*this, from);
  Item& it = *myItem;
  if (type != 0) {
    const int to = food_panels::carriedSlotFor(it, type);
    if (to < 0) {
      queryJournal("fullInv", 0);
      setText(s, "instructionText", tempString1);
      sayNo();
    } else {
      const auto t = static_cast<std::size_t>(to);
      it.foodType[t] = type;
      it.foodWeight[t] += weight;
      type = 0;
      weight = 0;
      drawFoodSlot(*this, to);
      drawFridgeSlot(*this, from);
      if (myProfile.soundOn) playSound("TypeSound");
    }
  }
  showItemFrame(kPreview, 0);
  show(s, "putInvButton", false);
  setText(s, "descriptionText", "");
}

void SVGainwright::putStashNow() {
  if (!stashReady || currentTarget < 0 || currentTarget > 9) return;
  DisplayObject* s = stashPanel.get();
  const int from = currentTarget;
  Item& it = *myItem;
  std::int32_t& type = it.foodType[static_cast<std::size_t>(from)];
  std::int32_t& weight = it.foodWeight[static_cast<std::size_t>(from)];
  if (type != 0) {
    const int to = food_panels::slotFor(10, type, [this](int i) { return fridgeType(*this, i); });
    if (to < 0) {
      queryJournal("fullStash", 0);
      setText(s, "instructionText", tempString1);
      sayNo();
    } else {
      fridgeType(*this, to) = type;
      fridgeWeight(*this, to) += weight;
      type = 0;
      weight = 0;
      drawFridgeSlot(*this, to);
      drawFoodSlot(*this, from);
      if (myProfile.soundOn) playSound("TypeSound");
    }
  }
  showItemFrame(kPreview, 0);
  show(s, "putStashButton", false);
  setText(s, "descriptionText", "");
}

void SVGainwright::nextRecipe1Now() {
  if (!stashReady || !myPlayer) return;
  unlockPage = home::nextKnownPage(*this, *myPlayer, unlockPage);
  food_panels::drawRecipePage(*this, stashPanel.get(), kRecipeSlot);
  if (myProfile.soundOn) playSound("PageTurnSound");
}

void SVGainwright::removeStashPanel() {
  color = ColorTransform{};
  for (int slot = 1; slot <= 26; ++slot) removeFrameSlot(slot);
  itemRect = Rect{};
  itemPoint = Point{};
  if (DisplayObject* s = stashPanel.get()) {
    for (int i = 1; i <= 10; ++i) {
      offPress(s, n("stash", i), kStashDesc);
      offPress(s, n("item", i), kInvDesc);
    }
    for (int p = 1; p <= 5; ++p) offPress(s, n("recipe", p), kRecDesc);
    offPress(s, "putInvButton", kPutInv);
    offPress(s, "putStashButton", kPutStash);
    offPress(s, "recipeButton", kRecipe);
    offPress(s, "closeButton", kClose);
    home_screens::removeKeys(*this, s);
  }
  home_screens::takeDown(*this, &SVGainwright::stashPanel);
  stashReady = false;
  // A slot index left here would read as a target code on the dashboard
  // (slot 1 is sleeping): the fridge stays the target instead.
  currentTarget = homeEntryTarget;
}

void SVGainwright::gotoHomeFromStashNow() {
  if (!stashPanel) return;
  removeStashPanel();
  runDashboardPanel();
}

void SVGainwright::runStashKeys(int code) {
  if (!stashReady) return;
  DisplayObject* s = stashPanel.get();
  if (code == key::Right) {
    const int h = highlightItem;
    if (h >= 1 && h <= 9)
      showInvDescNow(h);
    else if (h == 10)
      showStashDescNow(0);
    else if (h >= 11 && h <= 19)
      showStashDescNow(h - 10);
    else if (h == 20)
      showRecDesc1Now(1);
    else if (h >= 21 && h <= 24)
      showRecDesc1Now(h - 19);
    else
      showInvDescNow(0);
  } else if (code == key::Backspace) {
    if (home_screens::shown(s, "putInvButton"))
      putInvNow();
    else if (home_screens::shown(s, "putStashButton"))
      putStashNow();
  } else if (code == key::Tab) {
    nextRecipe1Now();
  } else if (code == key::Space) {
    gotoHomeFromStashNow();
  }
}

}  // namespace sv

// The fridge screen: one fridge's ten slots beside the food the player
// carries, whole slots moved either way, and a page of the recipe book.
#include <array>
#include <string>
#include <string_view>

#include "engine/SVGainwright.h"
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
// First frame slot of each group: 1 to 10 fridge, 11 to 20 carried food, 21 the preview, 22 to 26
// the recipe page. Highlight numbers are a separate scheme in which food comes before the fridge,
// so the two must not be mixed.
constexpr int kFridgeSlot = 1, kFoodSlot = 11, kPreview = 21, kRecipeSlot = 22;

using Column = Item::Fridges Item::*;
// Each fridge slot is its own array with one entry per fridge, so slot s of the open fridge is
// array s at index stashRecord. kWeights must list the slots in the same order, or a food would be
// paired with another slot's weight.
constexpr std::array<Column, 10> kTypes = {&Item::stash1Type, &Item::stash2Type, &Item::stash3Type, &Item::stash4Type,
                                           &Item::stash5Type, &Item::stash6Type, &Item::stash7Type, &Item::stash8Type,
                                           &Item::stash9Type, &Item::stash10Type};
constexpr std::array<Column, 10> kWeights = {
    &Item::stash1Weight, &Item::stash2Weight, &Item::stash3Weight, &Item::stash4Weight, &Item::stash5Weight,
    &Item::stash6Weight, &Item::stash7Weight, &Item::stash8Weight, &Item::stash9Weight, &Item::stash10Weight};

std::string n(const char* stem, int number) { return stem + std::to_string(number); }

// The two accessors below index with stashRecord directly, so this has to hold before either is
// called. The screen does not open without it.
bool recordOk(const SVGainwright& g) {
  return g.myItem && g.stashRecord >= 0 && g.stashRecord < static_cast<int>(Item::kFridges);
}
// Returns a reference into the player's data, so assigning to the result changes the fridge
// itself. s runs from 0 to 9.
std::int32_t& fridgeType(SVGainwright& g, int s) {
  return ((*g.myItem).*kTypes[static_cast<std::size_t>(s)])[static_cast<std::size_t>(g.stashRecord)];
}
std::int32_t& fridgeWeight(SVGainwright& g, int s) {
  return ((*g.myItem).*kWeights[static_cast<std::size_t>(s)])[static_cast<std::size_t>(g.stashRecord)];
}

// One slot's picture and two texts; an empty slot shows the empty icon and no text.
void drawSlot(SVGainwright& g, int frame, const std::string& servings, const std::string& grams, int type, int weight) {
  DisplayObject* s = g.stashPanel.get();
  g.showItemFrame(frame, type);
  if (type == 0)
    setText(s, servings, "");
  else
    g.showServings(s, servings, type, weight);
  setText(s, grams, type == 0 ? std::string() : std::to_string(weight) + "g");
}
void drawFridgeSlot(SVGainwright& g, int s) {
  drawSlot(g, kFridgeSlot + s, n("stash", s + 1) + "Text", n("stashW", s + 1) + "Text", fridgeType(g, s),
           fridgeWeight(g, s));
}
void drawFoodSlot(SVGainwright& g, int s) {
  const auto i = static_cast<std::size_t>(s);
  drawSlot(g, kFoodSlot + s, n("item", s + 1) + "Text", n("itemW", s + 1) + "Text", g.myItem->foodType[i],
           g.myItem->foodWeight[i]);
}

// Turns a highlight number into a child's name: 3 gives "item3", 12 gives "stash2" and 23 gives
// "recipe3". Any other number, such as the 0 set at opening, gives null and means that nothing is
// lit. The returned pointer belongs to name and lasts no longer than it does.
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

// The shared page step of both books, drawn into five frame slots from `first`.
void drawRecipePage(SVGainwright& g, DisplayObject* screen, int first) {
  // unlockPage counts from 1. Page 0, used when no dish is known, becomes index -1, which yields
  // an invalid recipe and so a blank page.
  const home::Recipe r = home::recipeAt(g, g.unlockPage - 1);
  for (int p = 0; p < 4; ++p) {
    const int id = r.valid ? r.id[static_cast<std::size_t>(p)] : 0;
    g.showItemFrame(first + p, id);
    setText(screen, n("recipe", p + 1) + "Text",
            id == 0 ? std::string() : std::to_string(r.grams[static_cast<std::size_t>(p)]) + "g");
  }
  g.showItemFrame(first + 4, r.valid ? r.cookID : 0);
  setText(screen, "recipe5Text", r.valid ? std::to_string(r.cookG) + "g" : std::string());
}

// One slot of either column described: its picture and text, the one button
// that moves it to the other column, and the highlight on it.
void describeStashSlot(SVGainwright& g, int slot, int type, int highlight, std::string_view moveButton) {
  DisplayObject* s = g.stashPanel.get();
  const bool held = type != 0;
  // An empty slot leaves the earlier target in place, but both move buttons are then hidden below,
  // so no press or key can start a move from it.
  if (held) g.currentTarget = slot;
  g.showItemFrame(kPreview, type);
  // At most one of the two buttons is ever visible. currentTarget holds only a slot index from 0
  // to 9, so the visible button is what tells which column that index belongs to.
  show(s, "putInvButton", held && moveButton == "putInvButton");
  show(s, "putStashButton", held && moveButton == "putStashButton");
  if (held) g.queryItemDesc(type);
  setText(s, "descriptionText", held ? g.tempString1 : std::string());
  // The old highlight must be cleared before highlightItem changes, because the clearing finds its
  // clip through that number.
  g.removeHighItemStash();
  g.highlightItem = highlight;
  g.setHighItemStash();
  if (g.myProfile.soundOn) g.playSound("TypeSound");
}

}  // namespace

void SVGainwright::runStashPanel() {
  std::shared_ptr<DisplayObject> screen = runtime.screens.createClip("StashPanel");
  // These checks come before any game state is changed, so a failed opening returns to the
  // dashboard with currentTarget and panel as they were.
  if (!screen || !recordOk(*this) || !myPlayer) {
    log::line("fridge: no StashPanel layout or no fridge record " + std::to_string(stashRecord) + ", back to play");
    runDashboardPanel();
    return;
  }
  // currentTarget is about to be reused for slot indexes, so the dashboard's value is kept here
  // until removeStashPanel puts it back.
  homeEntryTarget = currentTarget;
  panel = STASHPANEL;
  // Stays false during the slide. The handlers and the key routine return at once until
  // showStashText has filled the screen and set it to true.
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
  // Checked again because the slide takes time, during which the panel or the fridge record may
  // have changed.
  if (!stashPanel || panel != STASHPANEL || !recordOk(*this) || !myPlayer) return;
  DisplayObject* s = stashPanel.get();
  // 1. One forward pass over the journal.
  queryJournal("sFoodID", 0);
  setText(s, "titleText", tempString1);
  // Each later query starts one past the entry found before it, so these calls must keep the order
  // of the journal; moved out of order, a query would start beyond its own key.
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
  // Must be set before the calls below, since showInvDescNow and nextRecipe1Now do nothing while
  // it is false.
  stashReady = true;
  // 5-6.
  highlightItem = 0;
  // Picks the first carried slot. highlightItem was just set to 0, so clearing the previous
  // highlight touches no clip.
  showInvDescNow(0);
  // 0 stands before the first page, so the step that follows opens the book at its first known
  // recipe.
  unlockPage = 0;
  nextRecipe1Now();
}

void SVGainwright::showStashDesc(const PointerEvent& event) {
  // A name without a number gives 0 and so slot -1, which the range check in showStashDescNow
  // rejects.
  if (stashReady) showStashDescNow(home_screens::numberOf(event, "stash") - 1);
}
void SVGainwright::showInvDesc(const PointerEvent& event) {
  if (stashReady) showInvDescNow(home_screens::numberOf(event, "item") - 1);
}
void SVGainwright::showRecDesc1(const PointerEvent& event) {
  if (stashReady) showRecDesc1Now(home_screens::numberOf(event, "recipe"));
}
void SVGainwright::putInv(const PointerEvent&) {
  // The visible button marks a held fridge slot as picked; without that test currentTarget could
  // refer to the other column.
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
  // Fridge slots are highlights 11 to 20, so slot 0 is 11; the carried slots below use slot + 1.
  describeStashSlot(*this, slot, fridgeType(*this, slot), slot + 11, "putInvButton");
}

void SVGainwright::showInvDescNow(int slot) {
  if (!stashReady || slot < 0 || slot > 9) return;
  describeStashSlot(*this, slot, myItem->foodType[static_cast<std::size_t>(slot)], slot + 1, "putStashButton");
}

void SVGainwright::showRecDesc1Now(int position) {
  if (!stashReady || position < 1 || position > 5) return;
  const home::Recipe r = home::recipeAt(*this, unlockPage - 1);
  std::string text;
  if (r.valid) {
    const int id = position == 5 ? r.cookID : r.id[static_cast<std::size_t>(position - 1)];
    // Positions 3 and 4 show no text when they are empty, while 1, 2 and the dish at 5 are looked
    // up whatever their id. tempString1 is cleared first so that text from an earlier query cannot
    // appear as the description.
    if (position <= 2 || position == 5 || id != 0) {
      tempString1.clear();
      queryItemDesc(id);
      text = tempString1;
    }
  }
  setText(stashPanel.get(), "descriptionText", text);
  removeHighItemStash();
  // Positions 1 to 5 become highlights 21 to 25. currentTarget and the move buttons are left
  // alone, so a slot picked earlier can still be moved while a recipe is being read.
  highlightItem = position + 20;
  setHighItemStash();
  if (myProfile.soundOn) playSound("TypeSound");
}

void SVGainwright::setHighItemStash() {
  std::string name;
  if (!highlightClip(highlightItem, name)) return;
  // Adds 50 to red, green and blue, which brightens the clip. The transform is a shared member, so
  // removeHighItemStash writes zeros to it before applying it again.
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  home_screens::light(stashPanel.get(), name, color);
}

void SVGainwright::removeHighItemStash() {
  std::string name;
  if (!highlightClip(highlightItem, name)) return;
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  home_screens::light(stashPanel.get(), name, color);
}

void SVGainwright::putInvNow() {
  if (!stashReady || currentTarget < 0 || currentTarget > 9) return;
  DisplayObject* s = stashPanel.get();
  const int from = currentTarget;
  std::int32_t& type = fridgeType(*this, from);
  std::int32_t& weight = fridgeWeight(*this, from);
  Item& it = *myItem;
  if (type != 0) {
    // The first slot already holding this food is preferred, and an empty one is taken only if
    // there is none. With 500 g in the fridge and 300 g carried, the carried slot ends at 800 g
    // and no new slot is used.
    int to = -1;
    for (std::size_t i = 0; i < Item::kListSlots && to < 0; ++i)
      if (it.foodType[i] == type) to = static_cast<int>(i);
    for (std::size_t i = 0; i < Item::kListSlots && to < 0; ++i)
      if (it.foodType[i] == 0) to = static_cast<int>(i);
    // With no matching and no empty slot nothing moves: the fridge keeps its food and the
    // instruction line shows the reason.
    if (to < 0) {
      queryJournal("fullInv", 0);
      setText(s, "instructionText", tempString1);
      sayNo();
    } else {
      const auto t = static_cast<std::size_t>(to);
      it.foodType[t] = type;
      // Adding serves both cases, because a move sets the weight it leaves behind to 0 together
      // with the type.
      it.foodWeight[t] += weight;
      // type and weight refer to the fridge's own entries, so they are cleared only after being
      // copied, and both slots are drawn after that.
      type = 0;
      weight = 0;
      drawFoodSlot(*this, to);
      drawFridgeSlot(*this, from);
      if (myProfile.soundOn) playSound("TypeSound");
    }
  }
  // Runs after a refused move too. Hiding the button means the slot has to be picked again before
  // another move, so a repeated press cannot act on a stale target.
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
    // The same choice as in putInvNow with the columns exchanged: first the fridge slot that holds
    // this food, then the first empty one, and otherwise a refusal that leaves both sides
    // unchanged.
    int to = -1;
    for (int i = 0; i < 10 && to < 0; ++i)
      if (fridgeType(*this, i) == type) to = i;
    for (int i = 0; i < 10 && to < 0; ++i)
      if (fridgeType(*this, i) == 0) to = i;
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
  // Wraps after the last known recipe. A player who knows none gets page 0, and the page is then
  // drawn blank.
  unlockPage = home::nextKnownPage(*this, *myPlayer, unlockPage);
  drawRecipePage(*this, stashPanel.get(), kRecipeSlot);
  if (myProfile.soundOn) playSound("PageTurnSound");
}

void SVGainwright::removeStashPanel() {
  color = ColorTransform{};
  // Covers the ten fridge, ten food, one preview and five recipe frames made at opening. A new
  // group of frames would need this bound raised.
  for (int slot = 1; slot <= 26; ++slot) removeFrameSlot(slot);
  itemRect = Rect{};
  itemPoint = Point{};
  // The listeners go while the screen is still held; after takeDown this raw pointer could no
  // longer be used. Each name must match the one given to onPress in showStashText.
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
  // takeDown empties stashPanel, so a second call ends here and does not open the dashboard twice.
  if (!stashPanel) return;
  // Must come before the dashboard opens, because it restores the currentTarget that the slots
  // overwrote.
  removeStashPanel();
  runDashboardPanel();
}

void SVGainwright::runStashKeys(int code) {
  if (!stashReady) return;
  DisplayObject* s = stashPanel.get();
  if (code == key::Right) {
    // Right walks the ten food slots, the ten fridge slots and the five recipe positions, then
    // starts again. The slot calls take an index from 0, so highlight 9 passes 9 and reaches the
    // tenth food slot, and 11 passes 1 for the second fridge slot. Recipe positions count from 1,
    // so 21 passes 2.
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
    // Backspace moves the picked slot in whichever direction its visible button offers, and does
    // nothing when neither is shown.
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

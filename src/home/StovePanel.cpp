// The stove: the food the player carries, the one stove of the game and the
// recipe book side by side. A recipe is loaded onto an empty stove from what
// is there, cooked into its dish, and the stove emptied back into the food.
#include <algorithm>
#include <array>
#include <string>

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
using home_screens::shown;

// The same constant goes to onPress when the panel is wired and to offPress when it comes down, so
// each handler is removed under the name it was added with.
constexpr char kFoodDesc[] = "showFoodDesc";
constexpr char kStoveDesc[] = "showStoveDesc";
constexpr char kRecDesc[] = "showRecDesc2";
constexpr char kCookware[] = "showCookware";
constexpr char kPutFood[] = "putFood";
constexpr char kPutStove[] = "putStove";
constexpr char kCook[] = "cookFood";
constexpr char kRecipe[] = "nextRecipe2";
constexpr char kClose[] = "gotoHomeFromStove";
constexpr int kIcon = 72;
// One numbering serves both the frame slots and highlightItem: 1-10 food, 11-15 stove, 16-20
// recipe, 21 pot, 22 knife. highlightClip, describe's callers, runStoveKeys and the loop in
// removeStovePanel repeat these numbers as literals, so moving a range means changing them all.
constexpr int kFoodSlot = 1, kStoveSlot = 11, kRecipeSlot = 16, kPotSlot = 21, kKnifeSlot = 22;

// Builds the layout's clip names, which count from 1: n("item", 3) gives "item3", and with "Text"
// added, the field "item3Text".
std::string n(const char* stem, int number) { return stem + std::to_string(number); }

// Takes a zero-based slot, while clips and frame slots count from 1: s = 0 draws frame slot 1 and
// writes to "item1Text" and "itemW1Text". Type 0 means the slot is empty, and both texts are then
// blanked.
void drawFood(SVGainwright& g, int s) {
  DisplayObject* screen = g.stovePanel.get();
  const auto i = static_cast<std::size_t>(s);
  const int type = g.myItem->foodType[i], weight = g.myItem->foodWeight[i];
  g.showItemFrame(kFoodSlot + s, type);
  if (type == 0)
    setText(screen, n("item", s + 1) + "Text", "");
  else
    g.showServings(screen, n("item", s + 1) + "Text", type, weight);
  setText(screen, n("itemW", s + 1) + "Text", type == 0 ? std::string() : std::to_string(weight) + "g");
}

void drawStove(SVGainwright& g, int e) {
  DisplayObject* screen = g.stovePanel.get();
  const auto i = static_cast<std::size_t>(e);
  const int type = g.myItem->stoveType[i];
  g.showItemFrame(kStoveSlot + e, type);
  std::string text;
  if (type == home::kMarkerItem && e == 4)
    text = "???";
  else if (type != 0)
    text = std::to_string(g.myItem->stoveWeight[i]) + "g";
  setText(screen, n("stove", e + 1) + "Text", text);
}

// Type and weight are zeroed together, because putFoodNow adds to the weight of a slot it finds
// empty and the stove follows the same convention. The redraw keeps the picture in step with the
// data.
void clearEntry(SVGainwright& g, int e) {
  g.myItem->stoveType[static_cast<std::size_t>(e)] = 0;
  g.myItem->stoveWeight[static_cast<std::size_t>(e)] = 0;
  drawStove(g, e);
}

// Turns a highlight number into a clip name: 13 gives "stove3", 20 gives "recipe5". A number
// outside 1-22 returns null and leaves name untouched, which is how the first highlight after
// opening, when highlightItem is 0, has nothing to unlight.
const char* highlightClip(int number, std::string& name) {
  if (number >= 1 && number <= 10)
    name = n("item", number);
  else if (number >= 11 && number <= 15)
    name = n("stove", number - 10);
  else if (number >= 16 && number <= 20)
    name = n("recipe", number - 15);
  else if (number == 21)
    name = "pot";
  else if (number == 22)
    name = "knife";
  else
    return nullptr;
  // The pointer refers to the caller's string and is valid only while that string lives unchanged.
  return name.c_str();
}

// The order matters: removeHighItemStove reads the old highlightItem, so it has to run before the
// new number is stored, and setHighItemStove after it. Swapped, the old clip would stay lit.
void describe(SVGainwright& g, int newHighlight) {
  g.removeHighItemStove();
  g.highlightItem = newHighlight;
  g.setHighItemStove();
  if (g.myProfile.soundOn) g.playSound("TypeSound");
}

// The dishes listed by name are decided first; the food class is asked only for the rest, where
// class 4 is stirred and everything else gets the general cooking sound.
const char* cookSound(SVGainwright& g, int dish) {
  switch (dish) {
    case ITEMBONELESSCHICKEN:
    case ITEMSALMONFILLET:
    case ITEMSARDINEFILLET:
    case ITEMMACKERELFILLET:
    case ITEMEELFILLET:
    case ITEMCOCONUTJUICE:
      return "CuttingSound";
    case ITEMCOCONUTMILK:
    case ITEMORANGEJUICE:
    case ITEMMANGOJUICE:
      return "BlenderSound";
    default:
      break;
  }
  return home::foodClass(g, dish) == 4 ? "StirSound" : "CookingSound";
}

}  // namespace

void SVGainwright::runStovePanel() {
  std::shared_ptr<DisplayObject> screen = runtime.screens.createClip("StovePanel");
  if (!screen || !myItem || !myPlayer) {
    log::line("stove: no StovePanel layout, back to play");
    runDashboardPanel();
    return;
  }
  // Browsing the slots overwrites currentTarget, so the value the panel was entered with is kept
  // here for removeStovePanel to put back.
  homeEntryTarget = currentTarget;
  // 1-2.
  panel = STOVEPANEL;
  // Stays false until showStoveText has drawn and wired the panel. The pointer handlers, the keys
  // and the actions behind them test it, so none of them works on a half-built screen.
  stoveReady = false;
  stovePanel = screen;
  stovePanel->name = "stovePanel";
  home_screens::slideIn(*this, stovePanel, &SVGainwright::stovePanel, [](SVGainwright& g) { g.showStoveText(); });
  DisplayObject* s = stovePanel.get();
  // 3-5.
  writeTime();
  drawNeedBar("energy", myPlayer->energy, 1000, true);
  drawNeedBar("hunger", myPlayer->hunger, 2000, true);
  setText(s, "hungerText", std::to_string(myPlayer->hunger));
  setText(s, "descriptionText", "");
  // 6.
  itemRect = Rect{0, 0, kIcon, kIcon};
  itemPoint = Point{0, 0};
  // Frame slots are bound to their clips here; showStoveText later fills them by number through
  // showItemFrame.
  for (int i = 1; i <= 10; ++i) createFrameSlot(kFoodSlot + i - 1, kIcon, kIcon, s->findChild(n("item", i)));
  for (int e = 1; e <= 5; ++e) createFrameSlot(kStoveSlot + e - 1, kIcon, kIcon, s->findChild(n("stove", e)));
  for (int p = 1; p <= 5; ++p) createFrameSlot(kRecipeSlot + p - 1, kIcon, kIcon, s->findChild(n("recipe", p)));
  createFrameSlot(kPotSlot, kIcon, kIcon, s->findChild("pot"));
  createFrameSlot(kKnifeSlot, kIcon, kIcon, s->findChild("knife"));
  // 7.
  for (const char* b : {"putInvButton", "putStoveButton", "cookButton", "recipeButton"}) show(s, b, false);
}

void SVGainwright::showStoveText() {
  // This is reached through the callback given to slideIn, so it checks again that the stove is
  // still the current panel and its data is there.
  if (!stovePanel || panel != STOVEPANEL || !myItem || !myPlayer) return;
  DisplayObject* s = stovePanel.get();
  // 8.
  queryJournal("invID", 0);
  // Each query leaves its answer in tempString1, which is copied out before the next one. The
  // later calls start from fastIndex + 1, a position carried over from the call before, so they
  // depend on their order.
  setText(s, "itemTitle", tempString1);
  queryJournal("sCookID", fastIndex + 1);
  setText(s, "titleText", tempString1);
  queryJournal("sStoveID", fastIndex + 1);
  setText(s, "stoveTitle", tempString1);
  queryJournal("sStoveDesc", fastIndex + 1);
  setText(s, "instructionText", tempString1);
  queryJournal("recipe2ID", fastIndex + 1);
  // The number of known recipes and a closing bracket are appended, so the journal text has to
  // supply the opening bracket.
  setText(s, "recipeTitle", tempString1 + std::to_string(home::knownCount(*myPlayer)) + ")");
  queryJournal("stoveKey", fastIndex + 1);
  setText(s, "keyboardText", tempString1);
  // 9-10.
  for (int i = 0; i < 10; ++i) drawFood(*this, i);
  for (int e = 0; e < 5; ++e) drawStove(*this, e);
  // 11.
  const Item& it = *myItem;
  // The stove's content lives in myItem and outlasts the panel, so the buttons follow what is
  // found there. Empty: only the recipe button. Loaded but uncooked: put back and cook. Finished
  // dish: only put back. The load button is left to checkCookable.
  show(s, "putInvButton", !home::stoveEmpty(it));
  show(s, "cookButton", it.stoveType[4] == home::kMarkerItem);
  show(s, "recipeButton", home::stoveEmpty(it));
  // 12.
  showItemFrame(kPotSlot, ITEMPOT);
  showItemFrame(kKnifeSlot, ITEMFILLETKNIFE);
  // 13.
  for (int i = 1; i <= 10; ++i) onPress(*this, s, n("item", i), kFoodDesc, &SVGainwright::showFoodDesc);
  for (int e = 1; e <= 5; ++e) onPress(*this, s, n("stove", e), kStoveDesc, &SVGainwright::showStoveDesc);
  for (int p = 1; p <= 5; ++p) onPress(*this, s, n("recipe", p), kRecDesc, &SVGainwright::showRecDesc2);
  onPress(*this, s, "pot", kCookware, &SVGainwright::showCookware);
  onPress(*this, s, "knife", kCookware, &SVGainwright::showCookware);
  onPress(*this, s, "putInvButton", kPutFood, &SVGainwright::putFood);
  onPress(*this, s, "putStoveButton", kPutStove, &SVGainwright::putStove);
  onPress(*this, s, "cookButton", kCook, &SVGainwright::cookFood);
  onPress(*this, s, "recipeButton", kRecipe, &SVGainwright::nextRecipe2);
  onPress(*this, s, "closeButton", kClose, &SVGainwright::gotoHomeFromStove);
  home_screens::addKeys(*this, s);
  // Must come before the calls below: showFoodDescNow and nextRecipe2Now return at once while this
  // is false, and the panel would open without a highlight or a recipe.
  stoveReady = true;
  // 14-15.
  highlightItem = 0;
  showFoodDescNow(0);
  // Page 0 stands before the first page, so the call below searches for a known recipe from the
  // start of the book. It also ends in checkCookable, which settles the load button.
  unlockPage = 0;
  nextRecipe2Now();
}

// Clip numbers count from 1. Food and stove handlers subtract 1 to get an array index, so "item3"
// becomes slot 2, while the recipe handler passes its number on unchanged. The range check sits in
// the called method.
void SVGainwright::showFoodDesc(const PointerEvent& event) {
  if (stoveReady) showFoodDescNow(home_screens::numberOf(event, "item") - 1);
}
void SVGainwright::showStoveDesc(const PointerEvent& event) {
  if (stoveReady) showStoveDescNow(home_screens::numberOf(event, "stove") - 1);
}
void SVGainwright::showRecDesc2(const PointerEvent& event) {
  if (stoveReady) showRecDesc2Now(home_screens::numberOf(event, "recipe"));
}
void SVGainwright::showCookware(const PointerEvent& event) {
  if (stoveReady && event.currentTarget) showCookwareNow(event.currentTarget->name == "knife" ? 1 : 0);
}
// The button's visibility is part of the rule: a click counts only while the button is shown, and
// runStoveKeys applies the same test before it calls the same method.
void SVGainwright::putFood(const PointerEvent&) {
  if (stoveReady && shown(stovePanel.get(), "putInvButton")) putFoodNow();
}
void SVGainwright::putStove(const PointerEvent&) {
  if (stoveReady && shown(stovePanel.get(), "putStoveButton")) putStoveNow();
}
void SVGainwright::cookFood(const PointerEvent&) {
  if (stoveReady && shown(stovePanel.get(), "cookButton")) cookFoodNow();
}
void SVGainwright::nextRecipe2(const PointerEvent&) {
  if (stoveReady && shown(stovePanel.get(), "recipeButton")) nextRecipe2Now();
}
void SVGainwright::gotoHomeFromStove(const PointerEvent&) {
  if (stoveReady) gotoHomeFromStoveNow();
}

void SVGainwright::showFoodDescNow(int slot) {
  if (!stoveReady || slot < 0 || slot > 9) return;
  const int type = myItem->foodType[static_cast<std::size_t>(slot)];
  std::string text;
  if (type != 0) {
    // currentTarget moves only to a filled slot. An empty one still takes the highlight and blanks
    // the description.
    currentTarget = slot;
    queryItemDesc(type);
    text = tempString1;
  }
  setText(stovePanel.get(), "descriptionText", text);
  describe(*this, slot + 1);
}

void SVGainwright::showStoveDescNow(int entry) {
  if (!stoveReady || entry < 0 || entry > 4) return;
  const int type = myItem->stoveType[static_cast<std::size_t>(entry)];
  std::string text;
  // The marker and ITEMBLACKCOFFEESUGAR are handled like an empty entry: no description, and
  // currentTarget keeps its value.
  if (type != 0 && type != ITEMBLACKCOFFEESUGAR && type != home::kMarkerItem) {
    currentTarget = entry;
    queryItemDesc(type);
    text = tempString1;
  }
  setText(stovePanel.get(), "descriptionText", text);
  describe(*this, entry + 11);
}

// Positions 1-4 are the ingredients and 5 is the dish. unlockPage counts from 1 and recipeAt from
// 0, hence the subtraction; without a valid recipe the text is blank but the highlight still
// moves.
void SVGainwright::showRecDesc2Now(int position) {
  if (!stoveReady || position < 1 || position > 5) return;
  const home::Recipe r = home::recipeAt(*this, unlockPage - 1);
  std::string text;
  if (r.valid) {
    const int id = position == 5 ? r.cookID : r.id[static_cast<std::size_t>(position - 1)];
    // Positions 1, 2 and 5 are looked up whatever their id; 3 and 4 may be unused, and an id of 0
    // there gives a blank text.
    if (position <= 2 || position == 5 || id != 0) {
      // Cleared first so that a query that writes nothing cannot show the previous description.
      tempString1.clear();
      queryItemDesc(id);
      text = tempString1;
    }
  }
  setText(stovePanel.get(), "descriptionText", text);
  describe(*this, position + 15);
}

void SVGainwright::showCookwareNow(int tool) {
  if (!stoveReady || tool < 0 || tool > 1) return;
  tempString1.clear();
  queryItemDesc(tool == 0 ? ITEMPOT : ITEMFILLETKNIFE);
  setText(stovePanel.get(), "descriptionText", tempString1);
  describe(*this, tool + 21);
}

void SVGainwright::setHighItemStove() {
  std::string name;
  if (!highlightClip(highlightItem, name)) return;
  // color is a shared member that removeHighItemStove sets back to zero offsets and
  // removeStovePanel resets entirely.
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  home_screens::light(stovePanel.get(), name, color);
}

void SVGainwright::removeHighItemStove() {
  std::string name;
  if (!highlightClip(highlightItem, name)) return;
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  home_screens::light(stovePanel.get(), name, color);
}

void SVGainwright::checkCookable() {
  if (!stovePanel || !myItem) return;
  // Loading is offered only on an empty stove, so a dish waiting there, or a
  // load not yet cooked, is never written over.
  std::array<int, 4> payer{};
  // The page test comes first, so recipeAt is not asked for index -1. Only the yes or no of
  // planLoad is used here; putStoveNow makes its own plan from the food as it is at that moment.
  const bool cookable = unlockPage > 0 && home::stoveEmpty(*myItem) &&
                        home::planLoad(*myItem, home::recipeAt(*this, unlockPage - 1), payer);
  show(stovePanel.get(), "putStoveButton", cookable);
}

void SVGainwright::putStoveNow() {
  if (!stoveReady || !home::stoveEmpty(*myItem)) return;
  const home::Recipe r = home::recipeAt(*this, unlockPage - 1);
  std::array<int, 4> payer{};
  // All of it or nothing: each food from a slot that holds enough of it.
  if (!home::planLoad(*myItem, r, payer)) {
    checkCookable();
    return;
  }
  Item& it = *myItem;
  // Only the four ingredient entries are filled here; an id of 0 is an unused place in the recipe
  // and leaves its entry empty.
  for (int e = 0; e < 4; ++e) {
    const auto ie = static_cast<std::size_t>(e);
    if (r.id[ie] == 0) continue;
    it.stoveType[ie] = r.id[ie];
    it.stoveWeight[ie] = r.grams[ie];
    // A negative payer means no food slot pays for this entry: it goes on the stove and nothing is
    // deducted. Otherwise a slot with 500 g paying 200 g keeps 300 g.
    if (payer[ie] >= 0) {
      const auto s = static_cast<std::size_t>(payer[ie]);
      it.foodWeight[s] -= r.grams[ie];
      // A slot used up gives up its type as well, so it counts as empty: 200 g paying 200 g
      // becomes type 0, weight 0.
      if (it.foodWeight[s] <= 0) {
        it.foodType[s] = 0;
        it.foodWeight[s] = 0;
      }
      drawFood(*this, payer[ie]);
    }
    drawStove(*this, e);
  }
  // 5-8.
  it.stoveType[4] = home::kMarkerItem;
  drawStove(*this, 4);
  DisplayObject* s = stovePanel.get();
  queryJournal("cookable", 0);
  setText(s, "instructionText", tempString1);
  show(s, "putStoveButton", false);
  show(s, "recipeButton", false);
  show(s, "cookButton", true);
  if (myProfile.soundOn) playSound("CorrectSound");
}

void SVGainwright::cookFoodNow() {
  // Only a marked load can be cooked, so a finished dish in entry 4 is not cooked a second time.
  if (!stoveReady || myItem->stoveType[4] != home::kMarkerItem) return;
  DisplayObject* s = stovePanel.get();
  // The dish is the recipe that was loaded, whichever page the book shows:
  // a stove loaded on an earlier visit opens on the first known recipe.
  const int index = home::loadedRecipe(*this, *myItem, *myPlayer);
  // Refused before anything is cleared, so the load stays on the stove and can still be put back.
  if (index < 0) {
    queryJournal("cookUnknown", 0);
    setText(s, "instructionText", tempString1);
    sayNo();
    return;
  }
  // No subtraction here: loadedRecipe gives an index for recipeAt, not a page number like
  // unlockPage.
  const home::Recipe r = home::recipeAt(*this, index);
  Item& it = *myItem;
  // 1-2.
  for (int e = 0; e < 4; ++e) clearEntry(*this, e);
  it.stoveType[4] = r.cookID;
  it.stoveWeight[4] = r.cookG;
  // 3-6.
  testAchCook(r.cookG);
  drawStove(*this, 4);
  if (myProfile.soundOn) playSound(cookSound(*this, r.cookID));
  // 7.
  show(s, "cookButton", false);
  show(s, "putInvButton", true);
  // 8-9.
  const int points = myPlayer->genetic == 1 ? 1000 : 500;
  // Capped at one million: 999,800 with 500 added stays at 1,000,000. The text below names the
  // full award even when the cap cut it.
  myPlayer->cookingSP = std::min(1000000, myPlayer->cookingSP + points);
  queryJournal("cookOK", 0);
  setText(s, "instructionText", tempString1 + std::to_string(points) + ")");
  // 10. A need used up here writes its own text over the one above.
  deductEnergy();
  deductHunger();
  deductHygiene();
  advanceTime(TIMESLICE);
}

void SVGainwright::putFoodNow() {
  if (!stoveReady) return;
  Item& it = *myItem;
  for (int e = 0; e < 5; ++e) {
    const auto ie = static_cast<std::size_t>(e);
    const int type = it.stoveType[ie];
    if (type == 0) continue;
    // Tools and the marker are simply cleared and take no food slot.
    if (home::isTool(type) || type == home::kMarkerItem) {
      clearEntry(*this, e);
      continue;
    }
    int to = -1;
    // A slot already holding the same food is preferred, and the first empty one is taken only if
    // there is none. The test on to ends each search at its first hit and skips the second loop
    // after a match.
    for (std::size_t i = 0; i < Item::kListSlots && to < 0; ++i)
      if (it.foodType[i] == type) to = static_cast<int>(i);
    for (std::size_t i = 0; i < Item::kListSlots && to < 0; ++i)
      if (it.foodType[i] == 0) to = static_cast<int>(i);
    if (to < 0) continue;  // no room: it stays on the stove
    const auto t = static_cast<std::size_t>(to);
    it.foodType[t] = type;
    // Adding works for both cases because an empty slot has weight 0: 200 g onto 300 g gives 500
    // g, onto an empty slot 200 g.
    it.foodWeight[t] += it.stoveWeight[ie];
    drawFood(*this, to);
    clearEntry(*this, e);
    checkCookable();
  }
  DisplayObject* s = stovePanel.get();
  // If something found no room, the put-back button is left as it was, so the player can free a
  // slot and try again.
  if (home::stoveEmpty(it)) {
    show(s, "putInvButton", false);
    show(s, "recipeButton", true);
    checkCookable();  // the load is offered again now that the stove is free
    if (myProfile.soundOn) playSound("TypeSound");
  } else {
    queryJournal("clearStove", 0);
    setText(s, "instructionText", tempString1);
    sayNo();
  }
  // Hidden in both cases, since the loop has cleared any marker and what remains can no longer be
  // cooked as a load.
  show(s, "cookButton", false);
}

void SVGainwright::nextRecipe2Now() {
  if (!stoveReady || !myPlayer) return;
  // The search starts from the current page, and the result is again a page counted from 1.
  unlockPage = home::nextKnownPage(*this, *myPlayer, unlockPage);
  const home::Recipe r = home::recipeAt(*this, unlockPage - 1);
  DisplayObject* s = stovePanel.get();
  for (int p = 0; p < 4; ++p) {
    const int id = r.valid ? r.id[static_cast<std::size_t>(p)] : 0;
    showItemFrame(kRecipeSlot + p, id);
    setText(s, n("recipe", p + 1) + "Text",
            id == 0 ? std::string() : std::to_string(r.grams[static_cast<std::size_t>(p)]) + "g");
  }
  showItemFrame(kRecipeSlot + 4, r.valid ? r.cookID : 0);
  setText(s, "recipe5Text", r.valid ? std::to_string(r.cookG) + "g" : std::string());
  // The load button depends on the page shown, so it is decided anew after every turn.
  checkCookable();
  if (myProfile.soundOn) playSound("PageTurnSound");
}

void SVGainwright::removeStovePanel() {
  color = ColorTransform{};
  // Covers every slot made in runStovePanel: 10 food, 5 stove, 5 recipe, pot and knife.
  for (int slot = 1; slot <= 22; ++slot) removeFrameSlot(slot);
  itemRect = Rect{};
  itemPoint = Point{};
  // The handlers and keys come off while the clip still exists; takeDown follows.
  if (DisplayObject* s = stovePanel.get()) {
    for (int i = 1; i <= 10; ++i) offPress(s, n("item", i), kFoodDesc);
    for (int e = 1; e <= 5; ++e) offPress(s, n("stove", e), kStoveDesc);
    for (int p = 1; p <= 5; ++p) offPress(s, n("recipe", p), kRecDesc);
    offPress(s, "pot", kCookware);
    offPress(s, "knife", kCookware);
    offPress(s, "putInvButton", kPutFood);
    offPress(s, "putStoveButton", kPutStove);
    offPress(s, "cookButton", kCook);
    offPress(s, "recipeButton", kRecipe);
    offPress(s, "closeButton", kClose);
    home_screens::removeKeys(*this, s);
  }
  home_screens::takeDown(*this, &SVGainwright::stovePanel);
  stoveReady = false;
  // A slot index left here would read as a target code on the dashboard.
  currentTarget = homeEntryTarget;
}

void SVGainwright::gotoHomeFromStoveNow() {
  // Tests the panel rather than stoveReady. The stove is taken down first, so currentTarget is
  // restored before the dashboard is built.
  if (!stovePanel) return;
  removeStovePanel();
  runDashboardPanel();
}

void SVGainwright::runStoveKeys(int code) {
  if (!stoveReady) return;
  DisplayObject* s = stovePanel.get();
  if (code == key::Right) {
    // The highlight counts from 1 and the food and stove methods from 0, so passing h moves one
    // step on: 9 gives slot 9, highlight 10; 10 gives stove entry 0, highlight 11; 15 gives recipe
    // position 1, highlight 16. From 22, or from no highlight, it goes to the first food slot.
    const int h = highlightItem;
    if (h >= 1 && h <= 9)
      showFoodDescNow(h);
    else if (h >= 10 && h <= 14)
      showStoveDescNow(h - 10);
    else if (h >= 15 && h <= 19)
      showRecDesc2Now(h - 14);
    else if (h == 20)
      showCookwareNow(0);
    else if (h == 21)
      showCookwareNow(1);
    else
      showFoodDescNow(0);
  } else if (code == key::Backspace) {
    // One key serves both directions, and emptying the stove comes before loading it when both
    // buttons are shown.
    if (shown(s, "putInvButton"))
      putFoodNow();
    else if (shown(s, "putStoveButton"))
      putStoveNow();
  } else if (code == key::Tab) {
    if (shown(s, "recipeButton")) nextRecipe2Now();
  } else if (code == key::Enter) {
    if (shown(s, "cookButton")) cookFoodNow();
  } else if (code == key::Space) {
    gotoHomeFromStoveNow();
  }
}

}  // namespace sv

// The furniture shop: twenty pieces on five pages, bought for cash and placed
// in the home. What is bought and placed is kept for every game at once.
#include <string>

#include "engine/SVGainwright.h"
#include "home/HomeLayout.h"
#include "home/HomeScreens.h"
#include "platform/core/Log.h"

namespace sv {

namespace {

using home_screens::offPress;
using home_screens::onPress;
using home_screens::setText;
using home_screens::show;

// A listener goes on and comes off under the same key, so showFurnitureText and
// removeFurniturePanelNow must agree on it; the four pay buttons share kPay and the four place
// buttons kPut.
constexpr char kPrev[] = "prevFurniturePage";
constexpr char kNext[] = "nextFurniturePage";
constexpr char kPay[] = "payStuff";
constexpr char kPut[] = "putStuff";
constexpr char kClose[] = "removeFurniturePanel";
constexpr int kCell = 150;

std::string slotName(const char* stem, int slot) { return stem + std::to_string(slot); }

void writeCash(SVGainwright& g) {
  if (!g.myPlayer) return;
  setText(g.furniturePanel.get(), "cashText", "$" + SVGainwright::dollarText(g.myPlayer->moneyValue[0]));
}

// The item in slot 1-4 of the page shown; null outside the catalogue.
const home::CatalogueItem* itemAt(int page, int slot) {
  if (page < 1 || page > home::kShopPages || slot < 1 || slot > home::kItemsPerPage) return nullptr;
  // Pages and slots count from 1, the catalogue from 0: page 2, slot 3 gives (2 - 1) * 4 + 3 - 1 =
  // 6.
  return &home::furnitureCatalogue()[static_cast<std::size_t>((page - 1) * home::kItemsPerPage + slot - 1)];
}

// The ending of a placed piece's text: it stands in the home, or waits for one.
const char* atHomeText(const Player& p) { return p.home != 0 ? "H" : "W"; }

}  // namespace

// Opens the shop in two steps: this one builds the screen with its buttons hidden, and
// showFurnitureText, handed to slideIn, fills in the texts, attaches the handlers and draws page
// 1. Until then furnitureReady is false, and paging, paying and placing are refused.
void SVGainwright::runFurniturePanel() {
  std::shared_ptr<DisplayObject> screen = runtime.screens.createClip("FurniturePanel");
  if (!screen) {
    log::line("furniture shop: no FurniturePanel layout, back to play");
    runDashboardPanel();
    return;
  }
  panel = FURNITUREPANEL;
  furnitureReady = false;
  furniturePanel = screen;
  furniturePanel->name = "furniturePanel";
  home_screens::slideIn(*this, furniturePanel, &SVGainwright::furniturePanel,
                        [](SVGainwright& g) { g.showFurnitureText(); });
  furnitureBD = runtime.screens.bitmap("FurnitureBD");
  unlockRect = Rect{0, 0, kCell, kCell};
  unlockPoint = Point{0, 0};
  for (int n = 1; n <= home::kItemsPerPage; ++n)
    createFrameSlot(n, kCell, kCell, furniturePanel->findChild(slotName("furniture", n)));
  // Nothing answers before the first page is drawn: the pay and place buttons
  // would act on whatever page the last paged screen left.
  for (int n = 1; n <= home::kItemsPerPage; ++n) {
    show(furniturePanel.get(), slotName("payButton", n), false);
    show(furniturePanel.get(), slotName("homeButton", n), false);
  }
  writeCash(*this);
}

void SVGainwright::showFurnitureText() {
  if (!furniturePanel || panel != FURNITUREPANEL) return;
  DisplayObject* screen = furniturePanel.get();
  // While this panel is open, queryJob searches forward from fastIndex and leaves it on the record
  // it finds, so texts read in one pass must be asked for in list order. A miss changes neither
  // fastIndex nor tempString1, and the previous text would be shown again.
  fastIndex = 0;
  queryJob("furnitureID");
  setText(screen, "titleText", tempString1);
  queryJob("furnitureMessage1");
  setText(screen, "statusText", tempString1);
  fastIndex = 0;
  queryJob("cashID");
  setText(screen, "cashTitle", tempString1);
  onPress(*this, screen, "previousButton", kPrev, &SVGainwright::prevFurniturePage);
  onPress(*this, screen, "nextButton", kNext, &SVGainwright::nextFurniturePage);
  for (int n = 1; n <= home::kItemsPerPage; ++n) {
    onPress(*this, screen, slotName("payButton", n), kPay, &SVGainwright::payStuff);
    onPress(*this, screen, slotName("homeButton", n), kPut, &SVGainwright::putStuff);
  }
  onPress(*this, screen, "closeButton", kClose, &SVGainwright::removeFurniturePanel);
  furnitureReady = true;
  // The recipe book pages with the same counter, so a value left there must not carry over.
  unlockPage = 1;
  showFurniturePage();
}

void SVGainwright::prevFurniturePage(const PointerEvent&) {
  if (!furnitureReady || panel != FURNITUREPANEL) return;
  // Wraps round: page 1 goes back to page 5, as nextFurniturePage goes from 5 to 1.
  unlockPage = unlockPage <= 1 ? home::kShopPages : unlockPage - 1;
  showFurniturePage();
}

void SVGainwright::nextFurniturePage(const PointerEvent&) {
  if (!furnitureReady || panel != FURNITUREPANEL) return;
  unlockPage = unlockPage >= home::kShopPages ? 1 : unlockPage + 1;
  showFurniturePage();
}

void SVGainwright::showFurniturePage() {
  if (!furniturePanel || !myUnlock) return;
  DisplayObject* screen = furniturePanel.get();
  fastIndex = 0;
  for (int n = 1; n <= home::kItemsPerPage; ++n) {
    const home::CatalogueItem* item = itemAt(unlockPage, n);
    if (!item) continue;
    if (frameBD[static_cast<std::size_t>(n)]) frameBD[static_cast<std::size_t>(n)]->fill(0x00000000);
    showUnlockFrame(n, std::string(item->name));
    ++fastIndex;
  }
  // The picture pass moved fastIndex; the text search has to begin at record 0 again and then runs
  // forward in slot order.
  fastIndex = 0;
  for (int n = 1; n <= home::kItemsPerPage; ++n) {
    const home::CatalogueItem* item = itemAt(unlockPage, n);
    if (!item) continue;
    const bool owned = home::owns(*myUnlock, *item);
    const bool placed = home::atHome(*myUnlock, *item);
    // The ending picks the text by state: ID for a piece not owned, OK for one owned but not
    // placed, H or W for a placed one. The buttons follow the same states, so a placed piece shows
    // neither.
    queryJob(std::string(item->name) + (!owned ? "ID" : placed ? atHomeText(*myPlayer) : "OK"));
    setText(screen, slotName("furniture", n) + "Text", tempString1);
    show(screen, slotName("payButton", n), !owned);
    show(screen, slotName("homeButton", n), owned && !placed);
  }
  if (myProfile.soundOn) playSound("PageTurnSound");
}

void SVGainwright::payStuff(const PointerEvent& event) { payStuffNow(home_screens::numberOf(event, "payButton")); }

void SVGainwright::putStuff(const PointerEvent& event) { putStuffNow(home_screens::numberOf(event, "homeButton")); }

// Sells in a fixed order: mark the piece as owned, save, and take the cash only after the save
// succeeded. Either refusal leaves cash and ownership as they were.
void SVGainwright::payStuffNow(int slot) {
  if (!furnitureReady || panel != FURNITUREPANEL || !myPlayer || !myUnlock) return;
  const home::CatalogueItem* item = itemAt(unlockPage, slot);
  if (!item || home::owns(*myUnlock, *item)) return;  // only a piece for sale is bought
  DisplayObject* screen = furniturePanel.get();
  std::int64_t& cash = myPlayer->moneyValue[0];
  fastIndex = 0;  // the page's texts left the search further on
  // Exact money is enough: with 500 in cash, a piece priced 500 is sold and leaves 0.
  if (cash < item->price) {
    queryJob("furnitureMessage3");
    setText(screen, "statusText", tempString1);
    sayNo();
    return;
  }
  const home::FurnitureCategory& category = home::furnitureCategories()[static_cast<std::size_t>(item->category)];
  // Variants count from 1 and the category's member pointers from 0, so variant 2 uses entry 1;
  // owned then refers straight to the flag in myUnlock.
  bool& owned = myUnlock.get()->*(category.owned[static_cast<std::size_t>(item->variant - 1)]);
  owned = true;
  saveMyUnlockData();
  if (unlockSaveFailed) {
    // Furniture that would be gone at the next start is not sold: the cash stays.
    owned = false;
    queryJob("furnitureMessage4");
    setText(screen, "statusText", tempString1);
    sayNo();
    return;
  }
  cash -= item->price;
  show(screen, slotName("payButton", slot), false);
  queryJob(std::string(item->name) + "OK");
  setText(screen, slotName("furniture", slot) + "Text", tempString1);
  show(screen, slotName("homeButton", slot), true);
  writeCash(*this);
  if (myProfile.soundOn) playSound("MoneySound");
}

void SVGainwright::putStuffNow(int slot) {
  if (!furnitureReady || panel != FURNITUREPANEL || !myUnlock) return;
  const home::CatalogueItem* item = itemAt(unlockPage, slot);
  if (!item || !home::owns(*myUnlock, *item) || home::atHome(*myUnlock, *item)) return;
  DisplayObject* screen = furniturePanel.get();
  const home::FurnitureCategory& category = home::furnitureCategories()[static_cast<std::size_t>(item->category)];
  // A category holds a single choice, so writing the new variant displaces the old one without a
  // separate step; the replaced piece stays owned.
  myUnlock.get()->*(category.choice) = item->variant;
  fastIndex = 0;
  queryJob(std::string(item->name) + atHomeText(*myPlayer));
  setText(screen, slotName("furniture", slot) + "Text", tempString1);
  show(screen, slotName("homeButton", slot), false);
  // The variant it replaces, when it is on this page, is offered again.
  for (int n = 1; n <= home::kItemsPerPage; ++n) {
    const home::CatalogueItem* other = itemAt(unlockPage, n);
    // With one choice per category, the other owned pieces of it on this page are all unplaced
    // now, so each gets the OK text and its button back.
    if (n == slot || !other || other->category != item->category || !home::owns(*myUnlock, *other)) continue;
    fastIndex = 0;
    queryJob(std::string(other->name) + "OK");
    setText(screen, slotName("furniture", n) + "Text", tempString1);
    show(screen, slotName("homeButton", n), true);
  }
  if (myProfile.soundOn) playSound("TypeSound");
  // Saved after the choice is written, so the record includes it. Unlike in payStuffNow, a failed
  // save is not undone here; no cash has changed hands.
  saveMyUnlockData();
  if (unlockSaveFailed) {
    // It stands at home for this run; the player is told it will not last.
    fastIndex = 0;
    queryJob("furnitureMessage5");
    setText(screen, "statusText", tempString1);
  }
  // The loaded map still carries the earlier choice; this stamps its furniture cells anew, and
  // changes nothing when the player's building is not one of the four homes.
  setFurniture();
}

void SVGainwright::removeFurniturePanel(const PointerEvent&) {
  if (!furnitureReady || panel != FURNITUREPANEL) return;
  removeFurniturePanelNow();
}

// Listeners come off before takeDown, while the screen can still be reached through
// furniturePanel. The dashboard is started last, once the shop's slots, sheet and ready flag are
// cleared.
void SVGainwright::removeFurniturePanelNow() {
  for (int n = 1; n <= home::kItemsPerPage; ++n) removeFrameSlot(n);
  furnitureBD.reset();
  unlockRect = Rect{};
  unlockPoint = Point{};
  if (DisplayObject* screen = furniturePanel.get()) {
    offPress(screen, "previousButton", kPrev);
    offPress(screen, "nextButton", kNext);
    for (int n = 1; n <= home::kItemsPerPage; ++n) {
      offPress(screen, slotName("payButton", n), kPay);
      offPress(screen, slotName("homeButton", n), kPut);
    }
    offPress(screen, "closeButton", kClose);
  }
  home_screens::takeDown(*this, &SVGainwright::furniturePanel);
  furnitureReady = false;
  runDashboardPanel();
}

}  // namespace sv

// The wardrobe at the home dresser: four outfits drawn for the player's
// figure, opened by wealth. It lies over the dashboard, which stays beneath.
#include <array>
#include <string>

#include "engine/SVGainwright.h"
#include "home/HomeScreens.h"
#include "platform/core/Log.h"
#include "world/TileMap.h"

namespace sv {

namespace {

using home_screens::offPress;
using home_screens::onPress;
using home_screens::setText;
using home_screens::show;

constexpr char kChange[] = "changeCloth";
constexpr char kClose[] = "gotoHomeCloth";
constexpr int kWidth = 100, kHeight = 200;

struct Outfit {
  const char* clip;
  const char* button;
  const char* text;
  const char* open;
  const char* locked;  // null: always open
  const char* status;
  const char* suffix;
  int wealth;  // the wealth status that opens it
};
// By Player.cloth - 1.
constexpr std::array<Outfit, 4> kOutfits = {{
    {"casual", "casualButton", "casualText", "casualUnlocked", "casualLocked", "cClothUI", "Casual", 1},
    {"fitness", "fitnessButton", "fitnessText", "fitnessUnlocked", "fitnessLocked", "fClothUI", "Fitness", 2},
    {"leather", "leatherButton", "leatherText", "leatherUnlocked", "leatherLocked", "lClothUI", "Leather", 3},
    {"office", "officeButton", "officeText", "officeUnlocked", nullptr, "oClothUI", "Office", 0},
}};
constexpr const char* kSets[] = {"M1", "M2", "M3", "F1", "F2", "F3"};

bool isOpen(const Player& p, const Outfit& o) { return p.wealthStatus >= o.wealth; }

}  // namespace

void SVGainwright::showChangeCloth() {
  if (!myPlayer) return;
  std::shared_ptr<DisplayObject> screen = runtime.screens.createClip("ClothPanel");
  if (!screen) {
    log::line("wardrobe: no ClothPanel layout, the dresser stays shut");
    return;
  }
  // 1-2. Over the dashboard, which keeps its handlers; keys come through its own.
  panel = CLOTHPANEL;
  clothReady = false;
  clothPanel = screen;
  clothPanel->name = "clothPanel";
  home_screens::slideIn(*this, clothPanel, &SVGainwright::clothPanel, [](SVGainwright& g) { g.showClothArt(); });
  DisplayObject* s = clothPanel.get();
  // 3.
  queryJournal("clothID", 0);
  setText(s, "titleText", tempString1);
  queryJournal("instructionC", fastIndex + 1);
  setText(s, "instructionText", tempString1);
  // 4. Blank until the sheet arrives; the loader drops a sheet that comes after the close.
  clothBD = std::make_shared<Picture>(800, 600, true, 0x00000000);
  pngString = "Cloth";
  loadPNG();
  // 5.
  clothRect = Rect{0, 0, kWidth, kHeight};
  clothPoint = Point{0, 0};
  for (int n = 1; n <= 4; ++n)
    createFrameSlot(n, kWidth, kHeight, s->findChild(kOutfits[static_cast<std::size_t>(n - 1)].clip));
  // 6. One pass: office first, then casual, fitness and leather.
  const Player& p = *myPlayer;
  fastIndex = -1;
  for (const int cloth : {4, 1, 2, 3}) {
    const Outfit& o = kOutfits[static_cast<std::size_t>(cloth - 1)];
    const bool open = isOpen(p, o);
    queryJournal(open || !o.locked ? o.open : o.locked, fastIndex + 1);
    setText(s, o.text, tempString1);
    show(s, o.button, open && p.cloth != cloth);
  }
  // 8-9.
  if (myProfile.soundOn) playSound("PageTurnSound");
  runtime.stage->setFocus(s);
}

void SVGainwright::showClothArt() {
  if (!clothPanel || panel != CLOTHPANEL || !myPlayer) return;
  const int figure = myPlayer->character;
  if (figure >= 1 && figure <= 6) {
    for (int n = 1; n <= 4; ++n) {
      if (frameBD[static_cast<std::size_t>(n)]) frameBD[static_cast<std::size_t>(n)]->fill(0x00000000);
      showClothFrame(n, std::string("c") + kSets[figure - 1] + kOutfits[static_cast<std::size_t>(n - 1)].suffix);
    }
  }
  if (clothReady) return;  // a sheet that arrived late only redraws the pictures
  // The buttons answer from here on, so nothing acts on a half-drawn wardrobe.
  DisplayObject* s = clothPanel.get();
  for (const Outfit& o : kOutfits) onPress(*this, s, o.button, kChange, &SVGainwright::changeCloth);
  onPress(*this, s, "closeButton", kClose, &SVGainwright::gotoHomeCloth);
  clothReady = true;
  highlightItem = 1;
  setHighCloth();
}

void SVGainwright::setHighCloth() {
  if (highlightItem < 1 || highlightItem > 4) return;
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  home_screens::light(clothPanel.get(), kOutfits[static_cast<std::size_t>(highlightItem - 1)].clip, color);
}

void SVGainwright::removeHighCloth() {
  if (highlightItem < 1 || highlightItem > 4) return;
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  home_screens::light(clothPanel.get(), kOutfits[static_cast<std::size_t>(highlightItem - 1)].clip, color);
}

void SVGainwright::changeCloth(const PointerEvent& event) {
  if (!clothReady || panel != CLOTHPANEL || !myPlayer || !event.currentTarget) return;
  for (std::size_t n = 0; n < kOutfits.size(); ++n)
    if (event.currentTarget->name == kOutfits[n].button) {
      // After the press has bubbled: with the dashboard's input back at once,
      // the same press would also reach its world handler and pick a tile.
      const std::shared_ptr<DisplayObject> screen = clothPanel;
      home_screens::later(*this, [screen, n](SVGainwright& g) {
        if (g.clothPanel != screen || !g.clothReady || g.panel != CLOTHPANEL || !g.myPlayer) return;
        g.myPlayer->cloth = static_cast<int>(n) + 1;
        g.changeClothNow();
      });
      return;
    }
}

void SVGainwright::changeClothNow() {
  if (!clothPanel || panel != CLOTHPANEL || !myPlayer) return;
  const int cloth = myPlayer->cloth;
  if (cloth < 1 || cloth > 4) return;
  // 1.
  queryUIText(kOutfits[static_cast<std::size_t>(cloth - 1)].status);
  if (dashboardPanel) setText(dashboardPanel.get(), "statusText", tempString1);
  // 2. A need used up here opens the face popup, which then owns the input.
  deductHunger();
  deductEnergy();
  deductHygiene();
  // 3-5.
  if (myProfile.soundOn) playSound("TickSound");
  if (tileMap) tileMap->loadAvatarBitmap();
  removeClothPanel();
  // 6.
  if (panel == CLOTHPANEL) {
    panel = DASHBOARDPANEL;
    if (dashboardPanel) runtime.stage->setFocus(dashboardPanel.get());
  }
  // 7.
  advanceTime(TIMESLICE);
}

void SVGainwright::gotoHomeCloth(const PointerEvent&) {
  if (!clothReady || panel != CLOTHPANEL) return;
  const std::shared_ptr<DisplayObject> screen = clothPanel;
  home_screens::later(*this, [screen](SVGainwright& g) {
    if (g.clothPanel == screen && g.clothReady) g.gotoHomeClothNow();
  });
}

void SVGainwright::gotoHomeClothNow() {
  if (!clothPanel || panel != CLOTHPANEL) return;
  removeClothPanel();
  panel = DASHBOARDPANEL;
  if (dashboardPanel) runtime.stage->setFocus(dashboardPanel.get());
}

void SVGainwright::removeClothPanel() {
  color = ColorTransform{};
  for (int n = 1; n <= 4; ++n) removeFrameSlot(n);
  clothBD.reset();
  clothRect = Rect{};
  clothPoint = Point{};
  if (DisplayObject* s = clothPanel.get()) {
    for (const Outfit& o : kOutfits) offPress(s, o.button, kChange);
    offPress(s, "closeButton", kClose);
  }
  home_screens::takeDown(*this, &SVGainwright::clothPanel);
  clothReady = false;
}

void SVGainwright::runClothKeys(int code) {
  if (!clothReady || !myPlayer) return;  // nothing acts while the wardrobe slides in
  if (code == key::Right) {
    if (highlightItem < 1 || highlightItem > 4) return;
    removeHighCloth();
    highlightItem = highlightItem % 4 + 1;
    setHighCloth();
  } else if (code == key::Enter) {
    if (highlightItem < 1 || highlightItem > 4) return;
    if (!home_screens::shown(clothPanel.get(), kOutfits[static_cast<std::size_t>(highlightItem - 1)].button)) return;
    myPlayer->cloth = highlightItem;
    changeClothNow();
  } else if (code == key::Space) {
    gotoHomeClothNow();
  }
}

}  // namespace sv

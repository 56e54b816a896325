// The taxi screen: sixteen fixed destinations at a flat fare. A ride charges
// the fare and carries the player to the destination's door through the
// ordinary area change; declining steps the player aside so the taxi drives on.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/AreaNames.h"
#include "engine/Figures.h"
#include "engine/SVGainwright.h"
#include "navigation/Handlers.h"
#include "navigation/NavigationTables.h"
#include "platform/core/Log.h"
#include "platform/display/Keys.h"
#include "platform/text/TextField.h"
#include "world/GettingUp.h"
#include "world/TileMap.h"

namespace sv {

namespace {

constexpr int kSlideMs = 500;
// Added back to the map canvas's y when the taxi screen is given up. removeTaxiPanel does it for
// an open screen, showTaxiText for one that has no clip; a single exit must go through only one of
// them, or the map ends up another 80 off.
constexpr double kCanvasShift = 80;
// The listener names: removeTaxiPanel takes the handlers off by the same names openTaxiPanel
// registered them under, so both must use these constants.
constexpr char kKeyDown[] = "runKeyboardUI";
constexpr char kDest[] = "gotoDest";
constexpr char kNo[] = "closeTaxiPanel";

// A null parent, a missing child or a child that is no TextField is passed over silently, so one
// absent field does not stop the rest of the screen from being filled.
void setText(DisplayObject* parent, const char* child, const std::string& text) {
  if (!parent) return;
  if (auto* field = dynamic_cast<TextField*>(parent->findChild(child))) field->setText(text);
}

// True only in hours before 6. It is read twice, for the greeting and again when the ride starts;
// once gotoDestNow sets randomEvent to 1 it stays false for as long as that value stands.
bool nightEvent(const Player& p) { return p.gender == 2 && p.randomEvent == 0 && p.cloth == 2 && p.hour < 6; }

// Rows count from 1, as highlightItem does, so row 1 is element 0 of the table. Outside 1 to 16
// the result is null and the highlight methods do nothing.
DisplayObject* destinationButton(DisplayObject* screen, int row) {
  if (!screen || row < 1 || row > 16) return nullptr;
  return screen->findChild(navigation::taxiDestinations()[static_cast<std::size_t>(row - 1)].button);
}

}  // namespace

// Called by showTaxiPanel once panel is TAXIPANEL: the clip, its slide and its handlers.
void SVGainwright::openTaxiPanel() {
  // Stays false until showTaxiText has finished, so keys pressed during the slide are dropped. The
  // pointer handlers do not read it.
  taxiPanelReady = false;
  taxiPanel = runtime.screens.createClip("TaxiPanel");
  if (!taxiPanel) {
    log::line("taxi: no TaxiPanel layout, the ride is declined");
    return;
  }
  taxiPanel->name = "taxiPanel";
  taxiPanel->x = -1280;
  runtime.stage->addChild(taxiPanel);
  // The slide's callback runs later, when this object or the clip may be gone, so it holds both
  // weakly. An object not owned by a shared_ptr has an expired weak pointer from the start;
  // `shared` records that, so it is not taken for one already destroyed.
  const std::weak_ptr<DisplayObject> weakSelf = weak_from_this();
  const std::weak_ptr<DisplayObject> opening = taxiPanel;
  SVGainwright* raw = this;
  const bool shared = !weakSelf.expired();
  runtime.tweens.to(taxiPanel, TweenProperty::X, 0, kSlideMs, Ease::ExpoOut, 0, [raw, weakSelf, shared, opening] {
    if (shared && weakSelf.expired()) return;
    const auto screen = opening.lock();
    // If the screen was closed and reopened within the slide, the callback of the first clip must
    // not fill in the second before its own slide ends.
    if (!screen || screen != raw->taxiPanel || !screen->parent()) return;
    raw->showTaxiText();
  });
  if (DisplayObject* driver = taxiPanel->findChild("driver"))
    if (frameBitmap[1]) driver->addChild(frameBitmap[1]);
  for (const navigation::TaxiDestination& d : navigation::taxiDestinations())
    if (DisplayObject* button = taxiPanel->findChild(d.button))
      button->addPointerListener(PointerEventType::Down, kDest, navigation::call(*this, &SVGainwright::gotoDest));
  if (DisplayObject* no = taxiPanel->findChild("noButton"))
    no->addPointerListener(PointerEventType::Down, kNo, navigation::call(*this, &SVGainwright::closeTaxiPanel));
  runtime.stage->addKeyListener(KeyEventType::Down, kKeyDown, navigation::call(*this, &SVGainwright::runKeyboardUI));
}

// The queries hand their text back through the shared member tempString1. It is cleared before
// each one so nothing carries over, and must be read before the next query.
void SVGainwright::showTaxiText() {
  if (!myPlayer) return;
  if (!taxiPanel) {
    // No screen to choose on: the taxi is declined at once.
    removeFrameSlot(1);
    // removeTaxiPanel is not called on this path, so the canvas shift is undone here.
    if (tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += kCanvasShift;
    panel = 0;
    runDashboardPanel();
    return;
  }
  const Player& p = *myPlayer;
  DisplayObject* screen = taxiPanel.get();
  // 1.
  tempString1.clear();
  if (p.gender == 1)
    queryJob(mobileVersion ? "taxiMMob" : "taxiMPC");
  else if (nightEvent(p))
    queryJob("taxiRape");
  else
    queryJob(mobileVersion ? "taxiFMob" : "taxiFPC");
  setText(screen, "greetText", tempString1);
  // 2.
  tempString1.clear();
  queryJob("nopeID");
  setText(screen->findChild("noButton"), "noText", tempString1);
  // 3.
  for (const navigation::TaxiDestination& d : navigation::taxiDestinations()) {
    tempString1.clear();
    queryBuilding(areaConstantName(d.building));
    DisplayObject* button = screen->findChild(d.button);
    // A building name "X" with the fare of 300 cents reads "X $3.00".
    setText(button, d.label, tempString1 + " " + navigation::money(navigation::kTaxiFare));
    // A long name and its fare are set a little smaller rather than cut at both ends.
    figures::shrinkToFit(button ? dynamic_cast<TextField*>(button->findChild(d.label)) : nullptr);
  }
  // 4.
  runtime.stage->setFocus(screen);
  // Must be set before setHighTaxi, which lights whichever row this names.
  highlightItem = 1;
  setHighTaxi();
  taxiPanelReady = true;
}

void SVGainwright::setHighTaxi() {
  color.redOffset = color.greenOffset = color.blueOffset = 50;
  if (DisplayObject* button = destinationButton(taxiPanel.get(), highlightItem)) button->setColorTransform(color);
}

// Works on the row highlightItem names now, so it must be called before that changes; otherwise
// the old button stays lit.
void SVGainwright::removeHighTaxi() {
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  if (DisplayObject* button = destinationButton(taxiPanel.get(), highlightItem)) button->setColorTransform(color);
}

void SVGainwright::gotoDest(const PointerEvent& event) {
  if (panel != TAXIPANEL || !myPlayer || !event.currentTarget) return;
  for (const navigation::TaxiDestination& d : navigation::taxiDestinations()) {
    if (event.currentTarget->name != d.button) continue;
    // gotoDestNow takes no arguments: the choice is left in building and currentTarget before the
    // call, here and in runTaxiPanelKey.
    myPlayer->building = d.building;
    currentTarget = d.district;
    gotoDestNow();
    return;
  }
}

void SVGainwright::gotoDestNow() {
  if (!myPlayer) return;
  Player& p = *myPlayer;
  // 1.
  removeTaxiPanel();
  runDashboardPanel();
  activity = 0;
  activityFrame = -1;
  // 2.
  if (nightEvent(p)) {
    // A roll from 1 to 50, shifted by attitude and then compared with 40. Up to attitude 20, rolls
    // of 21 and more pass (30 in 50); up to 40, rolls from 31 (20 in 50); up to 60, rolls from 41
    // (10 in 50). Above 60 even a 50 becomes 40 or less, so the event cannot happen.
    int r = static_cast<int>(runtime.random.next() * 50) + 1;
    if (r > 50) r = 50;
    if (p.attitude <= 20)
      r += 20;
    else if (p.attitude <= 40)
      r += 10;
    else if (p.attitude <= 60)
      r += 0;
    else if (p.attitude <= 80)
      r -= 10;
    else
      r -= 20;
    if (r > 40) {
      // 3. The dashboard just opened must not wire itself, nor run its story
      // checks, under the conversation; the move at its end brings it back.
      ++dashboardFadeSerial;
      if (dashboardPanel) {
        runtime.tweens.kill(*dashboardPanel, TweenProperty::Alpha);
        dashboardPanel->visible = false;
      }
      p.randomEvent = 1;
      p.dialogHook = 666;
      p.vehicleUsed = 0;
      panel = DIALOGPANEL;
      NPCIDDialog = NPCRANDOM;
      runDialogPanel("rapeEvent");
      // Leaves before the fare is charged and before loadNewBuilding is called.
      return;
    }
  }
  // 4.
  tempString1.clear();
  queryUIText("taxiPaid");
  writeNeedStatus(tempString1 + dollarText(navigation::kTaxiFare) + ".");
  p.moneyValue[0] -= navigation::kTaxiFare;
  playSound("MoneySound");
  loadNewBuilding();
  // Set down at the door from the street: facing it, so that one Enter goes in.
  if (tileMap && pendingMapLoad.serial != 0) tileMap->arriveFacingDoor = true;
}

void SVGainwright::closeTaxiPanel(const PointerEvent&) { closeTaxiPanelNow(); }

void SVGainwright::closeTaxiPanelNow() {
  if (!myPlayer) return;
  // 1.
  removeTaxiPanel();
  runDashboardPanel();
  // 2. Aside onto free ground beside where the player waited, so the taxi can drive on.
  if (tileMap) {
    TileMap& m = *tileMap;
    const int y = m.creatureTileY[0], x = m.creatureTileX[0];
    // Off the taxi's road, and off the pavement beside it ahead, where the taxi would halt again.
    const TaxiPath* path = myTaxiPath.get();
    // The shortest of the three route lists, so that no index runs past one of them. Without a
    // route it is 0 and inTheWay rejects nothing.
    const std::size_t entries =
        path ? std::min({path->tileY.size(), path->tileX.size(), path->direction.size()}) : 0;
    // The route entry the taxi stands on. It stays 0 when no taxi is found on the route, and then
    // the pavement along the whole route is ruled out.
    std::size_t ahead = 0;
    for (int s = 1; s < TOTALCREATURE && ahead == 0; ++s)
      if (m.creatureID[s] == NPCTAXI1)
        for (std::size_t e = 0; e < entries && ahead == 0; ++e)
          if (path->tileY[e] == m.creatureTileY[s] && path->tileX[e] == m.creatureTileX[s]) ahead = e;
    // With ahead at 4, an EAST entry 6 at (10, 5) blocks (10, 5) and the tile below it, (11, 5).
    // Entry 2 is already behind the taxi, so it blocks only its own road tile.
    const auto inTheWay = [&](int ty, int tx) {
      for (std::size_t e = 0; e < entries; ++e) {
        int sy = path->tileY[e], sx = path->tileX[e];
        if (sy == ty && sx == tx) return true;
        if (e < ahead) continue;
        // The passenger's side of the taxi.
        switch (path->direction[e]) {
          case NORTH:
            ++sx;
            break;
          case EAST:
            ++sy;
            break;
          case SOUTH:
            --sx;
            break;
          case WEST:
            --sy;
            break;
          default:
            break;
        }
        if (sy == ty && sx == tx) return true;
      }
      return false;
    };
    const int facing = m.direction[0];
    // The search needs one of the four directions, so any other value falls back to SOUTH;
    // stepOffTo still receives the original facing.
    const int side = facing >= NORTH && facing <= WEST ? facing : SOUTH;
    GettingUpTile aside;
    if (TileMap::onGrid(y, x))
      aside = gettingUpTile(y, x, side, [&](int ty, int tx) {
        return outdoorWalkable(m.tileMapLayer1[ty][tx], m.tileMapLayer2[ty][tx], m.tileMapLayer3[ty][tx],
                               m.tileMapLayer4[ty][tx]) &&
               !inTheWay(ty, tx);
      });
    if (!aside.found)
      log::line("taxi: no free tile beside (" + std::to_string(y) + ", " + std::to_string(x) +
                ") off the road; the player stays");
    // 3. Standing, with the camera back on the player.
    stepOffTo(aside.found ? aside.y : y, aside.found ? aside.x : x, facing);
  }
}

// Both ways out, riding and declining, call this first. It undoes what openTaxiPanel set up, and
// the clip is released only after its listeners, focus and tween have been dealt with.
void SVGainwright::removeTaxiPanel() {
  taxiPanelReady = false;
  // 1.
  color.redOffset = color.greenOffset = color.blueOffset = 0;
  removeFrameSlot(1);
  avatarRect = Rect{};
  avatarPoint = Point{};
  // 2.
  if (tileMap && tileMap->canvasBitmap) tileMap->canvasBitmap->y += kCanvasShift;
  // 3.
  Stage& stage = *runtime.stage;
  if (taxiPanel) {
    for (const navigation::TaxiDestination& d : navigation::taxiDestinations())
      if (DisplayObject* button = taxiPanel->findChild(d.button))
        button->removePointerListener(PointerEventType::Down, kDest);
    if (DisplayObject* no = taxiPanel->findChild("noButton")) no->removePointerListener(PointerEventType::Down, kNo);
    // Focus inside the clip is dropped before the clip leaves the stage, so the stage does not
    // keep pointing at a removed object.
    if (stage.focus() && taxiPanel->contains(stage.focus())) stage.setFocus(nullptr);
    runtime.tweens.kill(*taxiPanel);
    taxiPanel->removeFromParent();
  }
  stage.removeKeyListener(KeyEventType::Down, kKeyDown);
  taxiPanel.reset();
  keyPress = 0;
  // 4. The taxi drives on along its route.
  if (tileMap) {
    TileMap& m = *tileMap;
    for (int slot = 0; slot < TOTALCREATURE; ++slot) {
      if (m.creatureID[slot] != NPCTAXI1) continue;
      // The taxi is moved as up to three consecutive slots, starting at the one with its ID; the
      // second bound stops at the end of the creature arrays.
      for (int part = slot; part < slot + 3 && part < TOTALCREATURE; ++part) {
        m.action[part] = ANIMMOVE;
        m.myCurrentFrame[part] = 0;
      }
    }
  }
}

void SVGainwright::runTaxiPanelKey(int code) {
  // Until the slide has ended no destination is lit: keys wait for it.
  if (!taxiPanel || !taxiPanelReady || !myPlayer) return;
  switch (code) {
    case key::Right:
      if (highlightItem < 1 || highlightItem > 16) return;
      removeHighTaxi();
      // Wraps round: 15 goes to 16, and 16 back to 1. The old row is unlit before this line and
      // the new one lit after it.
      highlightItem = highlightItem == 16 ? 1 : highlightItem + 1;
      setHighTaxi();
      break;
    case key::Enter: {
      // Checked before the table is indexed with highlightItem - 1.
      if (highlightItem < 1 || highlightItem > 16) return;
      const navigation::TaxiDestination& d =
          navigation::taxiDestinations()[static_cast<std::size_t>(highlightItem - 1)];
      myPlayer->building = d.building;
      currentTarget = d.district;
      gotoDestNow();
      break;
    }
    case key::Space:
      closeTaxiPanelNow();
      break;
    default:
      break;
  }
}

}  // namespace sv
